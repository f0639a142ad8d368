#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text between GBK (code page 936, as Windows maps it: 0x80 is the euro sign) and Unicode, through
// the operating system: iconv on POSIX systems (text_conversion_posix.cpp), the code page functions
// on Windows (text_conversion_windows.cpp, which also converts UTF-16: text_conversion_windows.h).
namespace korimbo {

// The GBK bytes as UTF-8; nothing when they are not all GBK characters (a byte that begins none, a
// lead byte at the end or before a byte that cannot follow it, a code GBK leaves unassigned).
// Throws AllocationFailure when the result cannot be had.
std::optional<std::string> Utf8FromGbk(std::string_view gbk);

} // namespace korimbo
