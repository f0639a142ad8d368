/*
 * These are the byte-set helpers that the step-by-step reference uses. Each reads a ByteSet
 * through its bytes() view and returns a new set or a single byte. ElementAt passes every index
 * through detail::CheckIndex first, so an index out of range ends in FatalRuntimeError and never
 * reaches memory.
 */
#include "tests/support/byte_ops.h"

#include "convert/buffer.h"
#include "convert/runtime.h"
#include "tests/support/joined.h"

namespace korimbo {

int BytesLength(const ByteSet &set)
{
    return static_cast<int>(set.bytes().size());
}

ByteSet BytesLeft(const ByteSet &set, int n)
{
    if (n <= 0)
        return {};
    // substr stops at the end, so asking for 7 of 5 bytes gives all 5.
    return ByteSet(set.bytes().substr(0, static_cast<std::size_t>(n)));
}

ByteSet BlankBytes(int n)
{
    if (n <= 0)
        return {};
    return ByteSet(detail::MakeBuffer(static_cast<std::size_t>(n)));
}

ByteSet ToBytes(const AnsiText &text)
{
    return ByteSet(text.bytes());
}

AnsiText ToText(const ByteSet &set)
{
    return AnsiText(set.bytes());
}

std::uint8_t ElementAt(const ByteSet &set, int index)
{
    detail::CheckIndex(index, set.bytes().size());
    // Converts the 1-based index to an offset: index 3 of three bytes reads offset 2.
    return static_cast<std::uint8_t>(set.bytes()[static_cast<std::size_t>(index - 1)]);
}

std::uint8_t &ElementAt(ByteSet &set, int index)
{
    detail::CheckIndex(index, set.bytes().size());
    // The set is not const, so neither are the bytes its view shows.
    auto *bytes = reinterpret_cast<std::uint8_t *>(const_cast<char *>(set.bytes().data()));
    return bytes[static_cast<std::size_t>(index - 1)];
}

namespace detail {

void CheckIndex(int index, std::size_t length)
{
    // The lower bound is tested first, so index 0 on an empty set reports code 4, not 1.
    if (index < 1)
        FatalRuntimeError(4, "数组成员引用下标必须大于等于1");
    // The index is at least 1 here, so the cast keeps its value.
    if (static_cast<std::size_t>(index) > length)
        FatalRuntimeError(1, "数组成员引用下标超出定义范围");
}

ByteSet ConcatByteViews(std::initializer_list<std::string_view> parts)
{
    return ByteSet(JoinViews(parts));
}

} // namespace detail
} // namespace korimbo
