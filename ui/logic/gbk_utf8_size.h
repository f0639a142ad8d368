#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The characters of a GBK text (code page 936, as Windows and glibc's iconv map it) and the room
// they take in UTF-8, without converting them: the opening rule counts what the desktop openers
// will make of a target at every move of the pointer.
namespace korimbo {

// The number of bytes (1 or 2) of the GBK character that begins at `at`: a byte below 0x80 alone,
// 0x80 (the euro sign) alone, a lead byte 0x81 to 0xFE with a second byte 0x40 to 0xFE other than
// 0x7F. 0 when the bytes there are no character: a byte 0xFF, a lead byte at the end or without
// a valid second byte, or a code that GBK leaves unassigned (Windows maps those to private use,
// iconv does not convert them).
std::size_t GbkCharacterLength(std::string_view gbk, std::size_t at);

// The number of UTF-8 bytes of one GBK character, as GbkCharacterLength delimits it.
std::size_t GbkCharacterUtf8Size(std::string_view character);

// The number of UTF-8 bytes of the GBK text; nothing when it holds bytes that are no character.
std::optional<std::size_t> GbkUtf8Size(std::string_view gbk);

} // namespace korimbo
