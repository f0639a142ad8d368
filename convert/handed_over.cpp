#include "convert/handed_over.h"

#include <string_view>

#include "convert/link_forms.h"

namespace korimbo {
namespace {

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (AsciiLower(text[i]) != AsciiLower(prefix[i]))
            return false;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = AsciiLower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The character that "%XY" at `at` stands for, when it is one of the four that browsers escape in
// Base64 text; 0 otherwise.
char EscapedCharacter(std::string_view text, std::size_t at)
{
    if (text.size() - at < 3 || text[at] != '%')
        return 0;
    const int high = HexDigit(text[at + 1]), low = HexDigit(text[at + 2]);
    if (high < 0 || low < 0)
        return 0;
    const char c = static_cast<char>(high * 16 + low);
    return c == '+' || c == '/' || c == '=' || c == ' ' ? c : 0;
}

// Undoes the escapes in text[begin, end); returns where the Base64 text ends now.
std::size_t Unescape(std::string &text, std::size_t begin, std::size_t end)
{
    std::size_t out = begin;
    for (std::size_t in = begin; in < end;) {
        if (const char c = EscapedCharacter(std::string_view(text).substr(0, end), in)) {
            text[out++] = c;
            in += 3;
        } else {
            text[out++] = text[in++];
        }
    }
    text.erase(out, end - out);
    return out;
}

// Drops a final "/" of text[begin, end) that would stand alone in the last group of four.
void DropLoneSlash(std::string &text, std::size_t begin, std::size_t end)
{
    if (end == begin || text[end - 1] != '/')
        return;
    std::size_t length = 0;
    for (std::size_t i = begin; i < end; ++i)
        length += text[i] != ' ' && text[i] != '\r' && text[i] != '\n';
    if (length % 4 == 1)
        text.erase(end - 1, 1);
}

} // namespace

std::string HandedOverForm(std::string text)
{
    for (const OutputKind kind : {OutputKind::ThunderLink, OutputKind::FlashGetLink, OutputKind::WhirlwindLink}) {
        const std::string_view prefix = Traits(kind).prefix;
        if (!StartsWithIgnoringCase(text, prefix))
            continue;
        text.replace(0, prefix.size(), prefix);
        // A link with a suffix ("&1926") has its Base64 text up to the first "&".
        const bool hasSuffix = !Traits(kind).suffix.empty();
        const std::size_t suffix = hasSuffix ? text.find('&', prefix.size()) : std::string::npos;
        // The one "/" the shell appends behind the suffix goes; a text that ends in more than one
        // "/" did not come that way and is left as it is, so a repaired text needs no second repair.
        if (suffix != std::string::npos && text.back() == '/' && text[text.size() - 2] != '/')
            text.pop_back();
        const std::size_t end = Unescape(text, prefix.size(), suffix == std::string::npos ? text.size() : suffix);
        DropLoneSlash(text, prefix.size(), end);
        break;
    }
    return text;
}

} // namespace korimbo
