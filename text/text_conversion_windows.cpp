// Text conversions through Windows' code page functions, whatever the system's ANSI code page.
#include "text/text_conversion_windows.h"

#include <windows.h>

#include <climits>

#include "convert/runtime.h"
#include "convert/utf8.h"

namespace korimbo {
namespace {

// A string of `count` characters; more than the string type can hold (on 32-bit Windows a
// std::wstring holds less than 2^29) is a failed allocation too.
template <typename String> String Blank(std::size_t count)
{
    using Char = typename String::value_type;
    if (count > String().max_size())
        throw AllocationFailure(static_cast<unsigned long long>(count) * sizeof(Char));
    return String(count, Char{});
}

// MultiByteToWideChar into `out`; false when the bytes are not all characters and `flags` asked
// for that to fail.
bool ToWide(UINT codePage, DWORD flags, std::string_view bytes, std::wstring &out)
{
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    out = Blank<std::wstring>(static_cast<std::size_t>(length));
    return MultiByteToWideChar(codePage, flags, bytes.data(), size, out.data(), length) == length;
}

// UTF-16 as UTF-8, a lone surrogate written as a code point of its own.
Converted<std::string> Utf8FromWideText(std::wstring_view wide)
{
    Converted<std::string> result;
    std::string &out = result.text;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t code = static_cast<char16_t>(wide[i]);
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<char16_t>(wide[i + 1]) - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code < 0xE000) {
            result.exact = false;
        }
        AppendUtf8(out, code);
    }
    return result;
}

} // namespace

Converted<std::wstring> WideFromBytes(unsigned codePage, std::string_view bytes)
{
    Converted<std::wstring> result;
    if (bytes.empty())
        return result;
    // The functions take lengths as int; every text of Korimbo's is shorter.
    if (bytes.size() > INT_MAX)
        throw AllocationFailure(static_cast<unsigned long long>(bytes.size()) * sizeof(wchar_t));
    if (!ToWide(codePage, MB_ERR_INVALID_CHARS, bytes, result.text)) {
        // Not all characters: converted again the way Windows substitutes what is not.
        result.exact = false;
        if (!ToWide(codePage, 0, bytes, result.text))
            result.text.clear();
    }
    return result;
}

Converted<std::string> BytesFromWide(unsigned codePage, std::wstring_view wide)
{
    if (codePage == kUtf8CodePage)
        return Utf8FromWideText(wide);
    Converted<std::string> result;
    if (wide.empty())
        return result;
    if (wide.size() > INT_MAX)
        throw AllocationFailure(static_cast<unsigned long long>(wide.size()) * 2);
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &usedDefault);
    if (length <= 0) {
        result.exact = false;
        return result;
    }
    result.text = Blank<std::string>(static_cast<std::size_t>(length));
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, result.text.data(), length, nullptr,
                        &usedDefault);
    result.exact = !usedDefault;
    return result;
}

std::optional<std::string> Utf8FromGbk(std::string_view gbk)
{
    const Converted<std::wstring> wide = WideFromBytes(kGbkCodePage, gbk);
    if (!wide.exact)
        return std::nullopt;
    return BytesFromWide(kUtf8CodePage, wide.text).text;
}

} // namespace korimbo
