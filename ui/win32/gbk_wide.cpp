/*
 * Converts text between UTF-16 and either GBK (code page 936) or UTF-8, using each Windows
 * conversion call twice: once to measure, once to fill. Every result string is made by Blank, so a
 * length the string type cannot hold ends in FatalAllocationError. WideFromUtf8ForGbk builds on
 * the other conversions and escapes only what GBK would lose.
 */
#include "ui/win32/gbk_wide.h"

#include <windows.h>

#include "convert/address_charset.h"
#include "convert/runtime.h"

namespace korimbo {
namespace {

constexpr UINT kGbk = 936;

// A string of `count` zero characters; more than the string type can hold is a failed allocation
// too (on 32-bit Windows a std::wstring holds less than 2^29 characters).
template <typename String> String Blank(std::size_t count)
{
    using Char = typename String::value_type;
    if (count > String().max_size())
        FatalAllocationError(static_cast<unsigned long long>(count) * sizeof(Char));
    return String(count, Char{});
}

std::wstring ToWide(UINT codePage, std::string_view bytes)
{
    // Empty text is answered at once, without a call that asks to convert zero bytes.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    // With no buffer the call returns the number of UTF-16 units needed; a result of zero or less
    // means failure, which gives an empty string.
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide = Blank<std::wstring>(static_cast<std::size_t>(length));
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string FromWide(UINT codePage, std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string bytes = Blank<std::string>(static_cast<std::size_t>(length));
    WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

} // namespace

std::wstring WideBuffer(std::size_t count)
{
    return Blank<std::wstring>(count);
}

std::wstring WideFromGbk(std::string_view gbk)
{
    return ToWide(kGbk, gbk);
}

std::wstring WideFromUtf8(std::string_view utf8)
{
    return ToWide(CP_UTF8, utf8);
}

std::string GbkFromWide(std::wstring_view wide)
{
    return FromWide(kGbk, wide);
}

std::string Utf8FromWide(std::wstring_view wide)
{
    return FromWide(CP_UTF8, wide);
}

std::wstring WideFromUtf8ForGbk(std::string_view utf8)
{
    const std::wstring wide = WideFromUtf8(utf8);
    // Most addresses go there and back whole; only the others are looked at character by character.
    if (WideFromGbk(GbkFromWide(wide)) == wide)
        return wide;
    const auto heldByGbk = [](char32_t code) {
        std::wstring character;
        // A character above U+FFFF becomes a surrogate pair: for U+1F600, 0xF600 >> 10 = 0x3D
        // gives 0xD83D, and 0xF600 & 0x3FF = 0x200 gives 0xDE00.
        if (code >= 0x10000) {
            character += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            character += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            character += static_cast<wchar_t>(code);
        }
        // A character that GBK cannot hold comes back as "?", so it differs from the original.
        return WideFromGbk(GbkFromWide(character)) == character;
    };
    return WideFromUtf8(EscapeUtf8Characters(utf8, heldByGbk));
}

} // namespace korimbo
