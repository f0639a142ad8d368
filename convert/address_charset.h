#pragma once

#include <functional>
#include <string>
#include <string_view>

// Which charset the bytes of an address decoded from a link read in. Links are built from GBK
// bytes, but sites whose pages are UTF-8 wrap UTF-8 addresses; shown as GBK, those would be
// nonsense, and the nonsense would be what 直接下载 opens.
namespace korimbo {

enum class AddressCharset { Gbk, Utf8 };

// Utf8 when the bytes are valid UTF-8 that holds at least one character of three bytes
// (U+0800 to U+FFFF, every CJK character among them) or one of the emoji and symbols of
// U+10000 to U+1FFFF, and no character that real text never holds: no C1 control
// (U+0080 to U+009F), private-use character, noncharacter, or code point of the empty planes 4 to
// 13. Gbk otherwise, as for ASCII and for UTF-8 with only two-byte characters ("é"), which GBK
// text often looks like ("说" is CB B5, U+02F5 in UTF-8). The rarely used ideographs of
// U+20000 and above may appear but do not count as evidence: common GBK characters pair up into
// them.
AddressCharset AddressCharsetOf(std::string_view bytes);

// The UTF-8 text with each character for which `kept` is false written as the percent escapes of
// its UTF-8 bytes ("😀" as "%F0%9F%98%80"), as a web address carries it; ASCII is always kept.
// A byte that is no part of a valid UTF-8 character is escaped on its own.
std::string EscapeUtf8Characters(std::string_view utf8, const std::function<bool(char32_t)> &kept);

} // namespace korimbo
