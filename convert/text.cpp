#include "convert/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "convert/buffer.h"
#include "convert/runtime.h"

namespace korimbo {
namespace {

bool IsLeadByte(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80;
}

std::uint64_t Load64(const char *p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

AnsiText::AnsiText(const char *zeroTerminated)
    : AnsiText(zeroTerminated ? std::string_view(zeroTerminated) : std::string_view())
{
}

AnsiText::AnsiText(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    bytes_ = detail::MakeBuffer(bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

AnsiText::AnsiText(std::string &&bytes)
{
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    if (bytes.size() > detail::kMaxLength)
        throw AllocationFailure(bytes.size());
    bytes_ = std::move(bytes);
}

namespace detail {

std::size_t FindInBytes(std::string_view haystack, std::string_view needle)
{
    if (needle.empty())
        return haystack.empty() ? std::string_view::npos : 0;
    // Candidates come from a plain byte search; a candidate counts only when the character walk
    // lands on it, so a match never starts on the second byte of a two-byte character.
    std::size_t boundary = 0;
    for (std::size_t candidate = haystack.find(needle); candidate != std::string_view::npos;
         candidate = haystack.find(needle, candidate + 1)) {
        // Eight bytes at a time while none of them is a lead byte.
        while (boundary + 8 <= candidate && (Load64(haystack.data() + boundary) & 0x8080808080808080u) == 0)
            boundary += 8;
        while (boundary < candidate)
            boundary += IsLeadByte(haystack[boundary]) ? 2 : 1;
        if (boundary == candidate)
            return candidate;
    }
    return std::string_view::npos;
}

AnsiText AdoptText(std::string &&bytes)
{
    if (bytes.size() > kMaxLength)
        throw AllocationFailure(bytes.size());
    AnsiText text;
    text.bytes_ = std::move(bytes);
    return text;
}

} // namespace detail
} // namespace korimbo
