#pragma once

#include <cstddef>
#include <string>

// Result buffers for the core's operations: every text and byte set is at most 2^31 - 1 bytes
// long, and a buffer that cannot be had throws AllocationFailure naming its size.
namespace korimbo::detail {

inline constexpr std::size_t kMaxLength = 0x7fffffff;

// A string of `size` zero bytes; throws AllocationFailure when it cannot be had or `size` is above
// kMaxLength.
std::string MakeBuffer(std::size_t size);

// Grows `out` beyond its capacity; throws AllocationFailure when it cannot.
void GrowBuffer(std::string &out, std::size_t size);

// Grows or shrinks `out` to `size` bytes, keeping its memory; the bytes it gains are zero. A size
// it cannot have throws AllocationFailure.
inline void ResizeBuffer(std::string &out, std::size_t size)
{
    if (size <= out.capacity())
        out.resize(size);
    else
        GrowBuffer(out, size);
}

} // namespace korimbo::detail
