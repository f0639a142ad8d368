#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// AnsiText: the GBK bytes of an address or a link, as the window's boxes and the conversion pass
// them around.
namespace korimbo {

class AnsiText;
namespace detail {
// The bytes as a text without looking for a zero byte: for bytes known to hold none. Throws
// AllocationFailure for a length above 2^31 - 1.
AnsiText AdoptText(std::string &&bytes);

// The 0-based position of the first occurrence of `needle` in `haystack` (which holds no zero byte)
// that starts on a GBK character boundary, a byte of 0x80 or above forming one character with the
// byte after it; npos when there is none, and for an empty needle in an empty haystack. An empty
// needle is found at 0 otherwise.
std::size_t FindInBytes(std::string_view haystack, std::string_view needle);
} // namespace detail

// GBK text: a run of non-zero bytes, at most 2^31 - 1 of them. The empty text also stands for a
// missing one. Constructors that cannot have the memory throw AllocationFailure.
class AnsiText
{
  public:
    AnsiText() = default;
    // From a zero-terminated string; nullptr gives the empty text.
    AnsiText(const char *zeroTerminated);
    // From raw bytes: the text ends before the first zero byte, if there is one.
    explicit AnsiText(std::string_view bytes);
    explicit AnsiText(std::string &&bytes);

    std::string_view bytes() const noexcept { return bytes_; }
    const char *c_str() const noexcept { return bytes_.c_str(); }
    bool empty() const noexcept { return bytes_.empty(); }

    friend bool operator==(const AnsiText &, const AnsiText &) = default;
    friend AnsiText detail::AdoptText(std::string &&bytes);

  private:
    std::string bytes_;
};

} // namespace korimbo
