#pragma once

#include <string>
#include <string_view>

#include "text/text_conversion.h"

// Text between code pages and UTF-16, the text of Windows' controls and wide functions. Every
// conversion gives a text and says whether it was exact; the caller decides what an inexact one
// is worth (shown as it came out, or refused). A result that cannot be had throws
// AllocationFailure.
namespace korimbo {

inline constexpr unsigned kGbkCodePage = 936;
inline constexpr unsigned kUtf8CodePage = 65001;

// A conversion's result, and whether every character of the source found its exact counterpart.
template <class Text> struct Converted
{
    Text text;
    bool exact = true;
};

// Bytes of `codePage` as UTF-16. A byte sequence that is no character of the code page becomes
// U+FFFD (a code the code page leaves unassigned, the private-use character Windows maps it to),
// and the result is inexact.
Converted<std::wstring> WideFromBytes(unsigned codePage, std::string_view bytes);

// UTF-16 as bytes of `codePage`. A character the code page has no exact place for becomes its
// default character ("?"), never a look-alike chosen by best fit; in UTF-8, a lone surrogate is
// written as its own three bytes (ED A0 80 to ED BF BF), which no UTF-8 reader accepts. Either
// makes the result inexact.
Converted<std::string> BytesFromWide(unsigned codePage, std::wstring_view wide);

// The results alone, for text that is shown as it comes out: GBK and UTF-8 to and from UTF-16.
inline std::wstring WideFromGbk(std::string_view gbk)
{
    return WideFromBytes(kGbkCodePage, gbk).text;
}
inline std::string GbkFromWide(std::wstring_view wide)
{
    return BytesFromWide(kGbkCodePage, wide).text;
}
inline std::wstring WideFromUtf8(std::string_view utf8)
{
    return WideFromBytes(kUtf8CodePage, utf8).text;
}
inline std::string Utf8FromWide(std::wstring_view wide)
{
    return BytesFromWide(kUtf8CodePage, wide).text;
}

} // namespace korimbo
