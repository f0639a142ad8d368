/*
 * Implements the byte-counted, 1-based text operations on AnsiText. Each function reads its
 * arguments through bytes() as string_views and builds a new AnsiText. RemoveAllSpaces and
 * ReplaceSubtext walk the bytes themselves and use IsLeadByte to step over two-byte characters
 * whole, so they only remove or match on character boundaries. FindText hands the search to
 * detail::FindInBytes and turns its 0-based offset into a 1-based position. ConcatText joins its
 * parts through JoinViews, which checks the total length before allocating.
 */
#include "tests/support/text_ops.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "convert/buffer.h"
#include "tests/support/joined.h"

namespace korimbo {
namespace {

bool IsLeadByte(char byte)
{
    // The byte is compared as unsigned because char may be signed, where 0xB0 would read as -80.
    return static_cast<unsigned char>(byte) >= 0x80;
}

} // namespace

int TextLength(const AnsiText &text)
{
    return static_cast<int>(text.bytes().size());
}

AnsiText TextLeft(const AnsiText &text, int n)
{
    if (n <= 0)
        return {};
    // substr clamps the count to the bytes that remain, so "abc" with n = 100 gives "abc".
    return AnsiText(text.bytes().substr(0, static_cast<std::size_t>(n)));
}

AnsiText TextRight(const AnsiText &text, int n)
{
    if (n <= 0)
        return {};
    const std::string_view bytes = text.bytes();
    // Clamping first keeps bytes.size() - count from wrapping below zero.
    const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(n));
    return AnsiText(bytes.substr(bytes.size() - count));
}

int FindText(const AnsiText &text, const AnsiText &what)
{
    const std::size_t found = detail::FindInBytes(text.bytes(), what.bytes());
    // The 0-based offset becomes 1-based; for example, "abc" in "xxabc" is found at offset 2 and
    // reported as 3.
    return found == std::string_view::npos ? -1 : static_cast<int>(found) + 1;
}

AnsiText RemoveAllSpaces(const AnsiText &text)
{
    const std::string_view in = text.bytes();
    // The output is never longer than the input, so a buffer of the input's size is filled by
    // index and then trimmed to `written`.
    std::string out = detail::MakeBuffer(in.size());
    std::size_t written = 0;
    for (std::size_t i = 0; i < in.size();) {
        const char byte = in[i];
        if (!IsLeadByte(byte)) {
            if (byte != ' ')
                out[written++] = byte;
            ++i;
        } else if (i + 1 == in.size()) {
            break; // a lone lead byte at the end is dropped
        } else {
            const char trail = in[i + 1];
            // The trail byte is kept with its lead even when it is 0x20, so B0 20 20 becomes B0
            // 20.
            if (byte != '\xA1' || trail != '\xA1') { // A1 A1 is the full-width space
                out[written++] = byte;
                out[written++] = trail;
            }
            i += 2;
        }
    }
    out.resize(written);
    return AnsiText(std::move(out));
}

AnsiText ReplaceSubtext(const AnsiText &text, const AnsiText &subtext, const AnsiText &replacement)
{
    const std::string_view in = text.bytes();
    const std::string_view sub = subtext.bytes();
    const std::string_view with = replacement.bytes();
    // The text comes back unchanged for an empty subtext and for an empty text.
    if (in.empty() || sub.empty())
        return text;
    std::string out;
    std::size_t i = 0;
    out.reserve(in.size());
    // The loop runs while a whole subtext still fits. A shorter tail is appended untouched below,
    // so with "\r\n" the text 61 B0 keeps its final B0, while a one-byte subtext reaches that lead
    // byte and drops it.
    while (in.size() - i >= sub.size()) {
        // The match is tried before the lead-byte check, so a subtext that starts with a lead byte
        // can match on a boundary.
        if (in.compare(i, sub.size(), sub) == 0) {
            out.append(with);
            i += sub.size();
        } else if (IsLeadByte(in[i])) {
            if (i + 1 == in.size()) {
                i = in.size(); // a lone lead byte at the end is dropped
                break;
            }
            // Copying both bytes means no match starts on a trail byte; for example, the CR in B0
            // 0D 0A is never matched.
            out.append(in.substr(i, 2));
            i += 2;
        } else {
            out.push_back(in[i++]);
        }
    }
    out.append(in.substr(i));
    return AnsiText(std::move(out));
}

int CharCodeAt(const AnsiText &text, int position)
{
    const std::string_view bytes = text.bytes();
    // The subtraction is done in long long so that position INT_MIN minus 1 cannot overflow.
    const long long index = static_cast<long long>(position) - 1;
    if (index < 0 || index >= static_cast<long long>(bytes.size()))
        return 0;
    // Going through signed char makes bytes of 0x80 and above negative; for example, 0xB0 gives
    // -80.
    return static_cast<signed char>(bytes[static_cast<std::size_t>(index)]);
}

int CharCodeAt(const AnsiText &text)
{
    return CharCodeAt(text, 1);
}

AnsiText CharFromCode(std::uint8_t code)
{
    const char byte = static_cast<char>(code);
    // The result is built from a one-byte view; the tests expect code 0 to give the empty text.
    return AnsiText(std::string_view(&byte, 1));
}

int CompareText(const AnsiText &a, const AnsiText &b)
{
    const std::string_view x = a.bytes();
    const std::string_view y = b.bytes();
    const std::size_t common = std::min(x.size(), y.size());
    // memcmp compares unsigned bytes. It is skipped when either view is empty, so it is never
    // called with a zero count.
    const int order = common == 0 ? 0 : std::memcmp(x.data(), y.data(), common);
    if (order != 0)
        return order < 0 ? -1 : 1;
    if (x.size() == y.size())
        return 0;
    return x.size() < y.size() ? -1 : 1;
}

namespace detail {

AnsiText ConcatViews(std::initializer_list<std::string_view> parts)
{
    // JoinViews throws AllocationFailure when the joined length would exceed kMaxLength.
    return AnsiText(JoinViews(parts));
}

} // namespace detail
} // namespace korimbo
