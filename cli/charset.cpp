#include "cli/charset.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "convert/address.h"
#include "convert/base64.h"

namespace korimbo {
namespace {

// Every character that a built link holds: the Base64 alphabet, its padding, and the characters of
// the forms' prefixes and suffixes.
std::string LinkCharacters()
{
    std::string characters = std::string(kBase64Alphabet) + "=";
    for (const OutputKind kind : kAllKinds)
        characters.append(Traits(kind).prefix).append(Traits(kind).suffix);
    return characters;
}

bool IsAscii(std::string_view text)
{
    // Eight bytes at a time: the high bits of all bytes gathered in one word.
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        high |= word;
    }
    if (i < text.size() && text.size() >= 8) {
        // The last eight bytes, some of them seen already.
        std::uint64_t word;
        std::memcpy(&word, text.data() + text.size() - 8, 8);
        high |= word;
    } else {
        for (; i < text.size(); ++i)
            high |= static_cast<unsigned char>(text[i]);
    }
    return (high & 0x8080808080808080u) == 0;
}

// The name with its letters in upper case and only its letters and digits: "iso_2022-jp" becomes
// "ISO2022JP".
std::string Letters(std::string_view name)
{
    std::string letters;
    for (const char c : name) {
        if (c >= 'a' && c <= 'z')
            letters.push_back(static_cast<char>(c - 'a' + 'A'));
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            letters.push_back(c);
    }
    return letters;
}

// Whether the name is a code page number after one of the prefixes iconv and Windows give them
// ("CP50220", "windows-50220", "IBM-930", "x-cp50227"), and that code page is stateful: the
// ISO-2022 ones (50220-50229), HZ (52936), UTF-7 (65000), and IBM's EBCDIC code pages that shift
// between single and double bytes with SO and SI.
bool NamesStatefulCodePage(const std::string &letters)
{
    static constexpr unsigned kStateful[] = {50220, 50221, 50222, 50225, 50227, 50229, 52936, 65000, 930,
                                             933,   935,   937,   939,   1364,  1371,  1388,  1390,  1399};
    for (const std::string_view prefix : {"CP", "WINDOWS", "IBM", "CSIBM", "XCP"}) {
        if (letters.size() <= prefix.size() || letters.size() > prefix.size() + 5 || !letters.starts_with(prefix))
            continue;
        unsigned number = 0;
        for (const char c : std::string_view(letters).substr(prefix.size())) {
            if (c < '0' || c > '9')
                return false;
            number = number * 10 + static_cast<unsigned>(c - '0');
        }
        return std::find(std::begin(kStateful), std::end(kStateful), number) != std::end(kStateful);
    }
    return false;
}

// Whether the name stands for an encoding that switches between character sets with escape or
// shift sequences, under any of its names and spellings: ISO-2022-* (and csISO2022JP, ...), HZ,
// UTF-7, and the code pages of such encodings.
bool NamesStatefulCharset(std::string_view name)
{
    const std::string letters = Letters(name);
    return letters.find("ISO2022") != std::string::npos || letters.find("UTF7") != std::string::npos ||
           letters.starts_with("HZ") || letters.find("HZGB") != std::string::npos || NamesStatefulCodePage(letters);
}

std::string AsciiBytes()
{
    std::string bytes;
    for (int c = 1; c < 0x80; ++c)
        bytes.push_back(static_cast<char>(c));
    return bytes;
}

// Whether the text converts to exactly itself.
bool KeepsText(CharsetConverter &converter, std::string_view text)
{
    std::string out;
    return !converter.Convert(text, out) && out == text;
}

} // namespace

CharsetConverter::CharsetConverter(EnginePointer engine) noexcept : engine_(std::move(engine)) {}

std::optional<CharsetConverter> CharsetConverter::Open(const std::string &from, const std::string &to)
{
    EnginePointer engine = OpenEngine(from, to);
    if (!engine)
        return std::nullopt;
    std::optional<CharsetConverter> converter(CharsetConverter(std::move(engine)));
    converter->keepsAscii_ = KeepsText(*converter, AsciiBytes());
    return converter;
}

std::optional<CharsetFault> CharsetConverter::Convert(std::string_view in, std::string &out)
{
    // Addresses and links are mostly ASCII; they need no conversion when ASCII stays as it is.
    if (keepsAscii_ && IsAscii(in)) {
        out.assign(in);
        return std::nullopt;
    }
    return ConvertWithEngine(in, out);
}

bool CharsetConverter::PassesThrough(std::string_view in) const
{
    return keepsAscii_ && IsAscii(in);
}

std::optional<CharsetFault> CharsetConverter::Convert(std::string_view in, std::string &room, std::string_view &result)
{
    if (keepsAscii_ && IsAscii(in)) {
        result = in;
        return std::nullopt;
    }
    std::optional<CharsetFault> fault = ConvertWithEngine(in, room);
    result = room;
    return fault;
}

std::variant<LinkCharsets, std::string> OpenLinkCharsets(const std::string &localeName, const std::string &linkName)
{
    // Decided by the name, before the system's converter is opened: converting a stranger's text
    // into such an encoding is where converters have had their worst faults, and its escape and
    // shift sequences would put ESC, SO or SI into links.
    if (NamesStatefulCharset(linkName))
        return "charset '" + linkName + "' is stateful: it switches character sets with escape or shift " +
               "sequences (as ISO-2022, HZ and UTF-7 do), which links cannot carry";
    std::optional<CharsetConverter> toLink = CharsetConverter::Open(localeName, linkName);
    std::optional<CharsetConverter> fromLink = CharsetConverter::Open(linkName, localeName);
    if (!toLink || !fromLink)
        return "unknown charset '" + linkName + "' (or no conversion between it and " + localeName + ")";
    const std::string linkCharacters = LinkCharacters();
    std::optional<CharsetConverter> fromAscii = CharsetConverter::Open("ASCII", linkName);
    std::optional<CharsetConverter> toAscii = CharsetConverter::Open(linkName, "ASCII");
    if (!fromAscii || !toAscii || !KeepsText(*fromAscii, linkCharacters) || !KeepsText(*toAscii, linkCharacters))
        return "charset '" + linkName + "' cannot carry links: it does not keep ASCII letters, digits and " +
               "punctuation as the same single bytes";

    std::optional<std::string> failureText;
    if (std::optional<CharsetConverter> fromGbk = CharsetConverter::Open("GBK", localeName)) {
        std::string text;
        if (!fromGbk->Convert(ConversionFailedText.bytes(), text))
            failureText = std::move(text);
    }
    const bool linksShowAsIs = KeepsText(*fromLink, linkCharacters);
    return LinkCharsets{localeName,
                        linkName,
                        std::move(*toLink),
                        std::move(*fromLink),
                        std::move(failureText),
                        linksShowAsIs,
                        Letters(localeName) == "UTF8"};
}

} // namespace korimbo
