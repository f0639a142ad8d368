#include "ui/logic/open_rule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "convert/address_charset.h"
#include "convert/utf8.h"
#include "korimbo_config.h"
#include "ui/logic/gbk_utf8_size.h"

namespace korimbo {

const std::size_t kMaxTargetUtf8Bytes = KORIMBO_MAX_TARGET_UTF8_BYTES > 0 ? KORIMBO_MAX_TARGET_UTF8_BYTES
                                                                          : std::numeric_limits<std::size_t>::max();

namespace {

char ToLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the list holds `scheme`, compared without regard to letter case.
template <std::size_t N> bool Holds(const std::array<std::string_view, N> &list, std::string_view scheme)
{
    return std::any_of(list.begin(), list.end(), [scheme](std::string_view entry) {
        return entry.size() == scheme.size() && std::equal(entry.begin(), entry.end(), scheme.begin(),
                                                           [](char e, char c) { return e == ToLowerAscii(c); });
    });
}

// The entry of kBestFitCharacters for the two-byte GBK character, or nullptr.
const BestFitCharacter *FindBestFit(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (lead < 0xA1 || lead > 0xA9) // all of them are symbols of these rows
        return nullptr;
    const auto *found = std::find_if(kBestFitCharacters.begin(), kBestFitCharacters.end(),
                                     [character](const BestFitCharacter &entry) { return entry.gbk == character; });
    return found == kBestFitCharacters.end() ? nullptr : found;
}

// The code point as percent-encoded UTF-8 ("%EF%BC%82").
std::string PercentEncodeUtf8(char32_t code)
{
    std::string utf8;
    AppendUtf8(utf8, code);
    return EscapeUtf8Characters(utf8, [](char32_t) { return false; });
}

// Goes through the target character by character and hands each piece of its form to
// `put(piece, utf8Bytes)`: the character itself, or what stands for it. False as soon as a
// character refuses the target. `encodes` says whether the scheme takes percent-encoding.
template <class Put> bool ForEachPiece(std::string_view target, bool encodes, Put put)
{
    for (std::size_t at = 0; at < target.size();) {
        const char c = target[at];
        const bool ascii = static_cast<unsigned char>(c) < 0x80;
        const std::size_t length = ascii ? 1 : GbkCharacterLength(target, at);
        if (length == 0)
            return false;
        const std::string_view character = target.substr(at, length);
        at += length;
        if (ascii && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '"'))
            return false;
        // A space splits an unquoted %1; a final backslash escapes the quote that closes "%1".
        const bool space = c == ' ';
        if (space || (c == '\\' && at == target.size())) {
            if (!encodes)
                return false;
            put(space ? "%20" : "%5C", 3);
            continue;
        }
        if (const BestFitCharacter *bestFit = length == 2 ? FindBestFit(character) : nullptr) {
            if (!encodes)
                return false;
            const std::string encoded = PercentEncodeUtf8(bestFit->codePoint);
            put(encoded, encoded.size());
            continue;
        }
        put(character, ascii ? 1 : GbkCharacterUtf8Size(character));
    }
    return true;
}

// Whether the target's scheme is one that Korimbo opens; `encodes` receives whether it takes
// percent-encoding.
bool OpensScheme(std::string_view target, bool &encodes)
{
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view scheme = target.substr(0, colon);
    encodes = Holds(kPercentEncodingSchemes, scheme);
    return Holds(kOpenableSchemes, scheme);
}

} // namespace

// Decided without building the form: the pointer asks at every move, over targets of any length.
bool IsOpenableTarget(std::string_view target)
{
    bool encodes = false;
    if (!OpensScheme(target, encodes))
        return false;
    // Counted as the desktop opener converts it, so that every target that passes arrives.
    std::size_t utf8Bytes = 0;
    return ForEachPiece(target, encodes, [&utf8Bytes](std::string_view, std::size_t size) { utf8Bytes += size; }) &&
           utf8Bytes <= kMaxTargetUtf8Bytes;
}

std::optional<std::string> OpenableForm(std::string_view target)
{
    if (!IsOpenableTarget(target))
        return std::nullopt;
    bool encodes = false;
    OpensScheme(target, encodes);
    std::string form;
    form.reserve(target.size());
    ForEachPiece(target, encodes, [&form](std::string_view piece, std::size_t) { form += piece; });
    return form;
}

} // namespace korimbo
