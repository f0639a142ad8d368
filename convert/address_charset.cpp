#include "convert/address_charset.h"

namespace korimbo {
namespace {

// The code point of the UTF-8 character at `at` and its length in bytes; length 0 when the bytes
// there are no valid UTF-8 character (a stray continuation byte, an overlong form, a surrogate, a
// code point above U+10FFFF, a character cut short).
struct Utf8Character
{
    char32_t code = 0;
    std::size_t length = 0;
};

Utf8Character ReadUtf8(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0, lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        code = code << 6 | (byte(i) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

// Characters that no real text holds.
bool NeverInText(char32_t code)
{
    return (code >= 0x80 && code <= 0x9F) ||                        // C1 controls
           (code >= 0xE000 && code <= 0xF8FF) ||                    // private use
           (code >= 0xFDD0 && code <= 0xFDEF) ||                    // noncharacters
           (code & 0xFFFE) == 0xFFFE ||                             // noncharacters U+xFFFE, U+xFFFF
           (code >= 0x40000 && code <= 0xDFFFF) || code >= 0xF0000; // empty planes, private use
}

// Characters that GBK bytes seldom pair up into: three-byte characters and plane 1.
bool CountsAsUtf8(char32_t code)
{
    return code >= 0x800 && code <= 0x1FFFF;
}

} // namespace

AddressCharset AddressCharsetOf(std::string_view bytes)
{
    bool evidence = false;
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const Utf8Character c = ReadUtf8(bytes, at);
        if (c.length == 0 || NeverInText(c.code))
            return AddressCharset::Gbk;
        evidence = evidence || CountsAsUtf8(c.code);
        at += c.length;
    }
    return evidence ? AddressCharset::Utf8 : AddressCharset::Gbk;
}

std::string EscapeUtf8Characters(std::string_view utf8, const std::function<bool(char32_t)> &kept)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character c = ReadUtf8(utf8, at);
        const std::size_t length = c.length == 0 ? 1 : c.length;
        if (c.length != 0 && (c.code < 0x80 || kept(c.code))) {
            out.append(utf8, at, length);
        } else {
            for (std::size_t i = at; i < at + length; ++i) {
                const auto byte = static_cast<unsigned char>(utf8[i]);
                out += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
            }
        }
        at += length;
    }
    return out;
}

} // namespace korimbo
