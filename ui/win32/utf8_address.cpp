#include "ui/win32/utf8_address.h"

#include "convert/address_charset.h"
#include "text/text_conversion_windows.h"

namespace korimbo {

std::wstring WideFromUtf8ForGbk(std::string_view utf8)
{
    const std::wstring wide = WideFromUtf8(utf8);
    // Most addresses go there and back whole; only the others are looked at character by character.
    if (WideFromGbk(GbkFromWide(wide)) == wide)
        return wide;
    const auto heldByGbk = [](char32_t code) {
        std::wstring character;
        if (code >= 0x10000) {
            character += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            character += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            character += static_cast<wchar_t>(code);
        }
        return WideFromGbk(GbkFromWide(character)) == character;
    };
    return WideFromUtf8(EscapeUtf8Characters(utf8, heldByGbk));
}

} // namespace korimbo
