#pragma once

#include <string>
#include <string_view>

// ByteSet: a byte string that may hold zero bytes, such as the HTML a link box is given.
namespace korimbo {

// A run of bytes, zero bytes included, at most 2^31 - 1 of them. The empty set also stands for a
// missing one. Constructors that cannot have the memory throw AllocationFailure.
class ByteSet
{
  public:
    ByteSet() = default;
    explicit ByteSet(std::string_view bytes);
    explicit ByteSet(std::string &&bytes);

    std::string_view bytes() const noexcept { return bytes_; }

    friend bool operator==(const ByteSet &, const ByteSet &) = default;

  private:
    std::string bytes_;
};

} // namespace korimbo
