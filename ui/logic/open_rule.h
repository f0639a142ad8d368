#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a link box may hand to the desktop. Every target came from a stranger's text (a link on a
// web page decodes to whatever its author chose), so this is the one place that decides, for every
// platform, for the hand pointer, the underline and the press alike.
namespace korimbo {

// The download schemes Korimbo opens, in lower case; the scheme of a target (the letters before
// its first ":") is compared without regard to case. Packagers: every scheme added here reaches
// whatever program the desktop has registered for it, with text that a stranger chose. Schemes
// that start programs or reach local files (file:, shell:, search-ms:, ms-msdt:, smb:, javascript:,
// data:, ...) must never be added.
inline constexpr std::array<std::string_view, 8> kOpenableSchemes{
    "http", "https", "ftp", "thunder", "flashget", "qqdl", "ed2k", "magnet",
};

// Schemes whose addresses mean the same with a character written percent-encoded: a space as
// "%20", a final '\' as "%5C", a character of kBestFitCharacters as its UTF-8 bytes ("%EF%BC%82").
inline constexpr std::array<std::string_view, 3> kPercentEncodingSchemes{"http", "https", "ftp"};

// A GBK character that Windows may hand on as an ASCII character that targets must not hold.
struct BestFitCharacter
{
    char32_t codePoint;
    std::string_view gbk;
};

// The GBK characters that Windows may turn into '"', '\', a space or a control character. A
// handler that reads its command line through the ANSI API (GetCommandLineA, a C main's argv) on a
// Windows whose code page lacks one of them gets it by "best fit" as that ASCII character: a
// fullwidth quotation mark in an address registered as "%1" would end the quoted argument there, an
// ideographic space would split it. Korimbo hands targets on as Unicode but cannot choose how a
// handler reads them, so these are refused like their ASCII look-alikes. The list holds every GBK
// character whose compatibility decomposition (NFKC) holds one of those (spacing accents decompose
// to a space and the accent, which best fit drops), and the ones best fit maps there without NFKC
// saying so: double primes and the ditto mark to '"', the fullwidth yen sign to the yen sign's byte
// 0x5C (the backslash) of the Japanese code page 932. tools/best-fit-characters derives it and
// checks this list against it.
inline constexpr std::array<BestFitCharacter, 19> kBestFitCharacters{{
    {U'\u00A8', "\xA1\xA7"}, // diaeresis
    {U'\u02D9', "\xA8\x42"}, // dot above
    {U'\u2033', "\xA1\xE5"}, // double prime
    {U'\u2572', "\xA8\x76"}, // box drawings light diagonal upper left to lower right
    {U'\u3000', "\xA1\xA1"}, // ideographic space
    {U'\u3003', "\xA1\xA8"}, // ditto mark
    {U'\u301D', "\xA8\x94"}, // reversed double prime quotation mark
    {U'\u301E', "\xA8\x95"}, // double prime quotation mark
    {U'\u309B', "\xA9\x61"}, // katakana-hiragana voiced sound mark
    {U'\u309C', "\xA9\x62"}, // katakana-hiragana semi-voiced sound mark
    {U'\uFE49', "\xA9\x68"}, // dashed overline
    {U'\uFE4A', "\xA9\x69"}, // centreline overline
    {U'\uFE4B', "\xA9\x6A"}, // wavy overline
    {U'\uFE4C', "\xA9\x6B"}, // double wavy overline
    {U'\uFE68', "\xA9\x85"}, // small reverse solidus
    {U'\uFF02', "\xA3\xA2"}, // fullwidth quotation mark
    {U'\uFF3C', "\xA3\xDC"}, // fullwidth reverse solidus
    {U'\uFFE3', "\xA3\xFE"}, // fullwidth macron
    {U'\uFFE5', "\xA3\xA4"}, // fullwidth yen sign
}};

// The longest target this platform can hand on, in UTF-8 bytes: on Linux a program argument holds
// at most 128 KiB with its terminating zero; elsewhere there is no such limit.
extern const std::size_t kMaxTargetUtf8Bytes;

// The text to hand to the desktop for `target` (GBK bytes), or nothing when it must not be opened.
// A target is opened only when its scheme is one of kOpenableSchemes, its bytes are GBK characters
// (GbkCharacterLength), and it holds no double quote, no byte below 0x20 and no 0x7F: so it cannot close a quoted "%1"
// on a handler's command line or smuggle a line break. Three more things could do that, and are written percent-encoded
// in kPercentEncodingSchemes and refused elsewhere rather than guessed at: a space, which splits an unquoted %1; a
// final '\', which would escape the quote that closes "%1"; and a character of kBestFitCharacters. A GBK character
// whose second byte is 0x5C stays as it is: it reaches the desktop as one UTF-16 unit or one UTF-8 character, never as
// a backslash. A target whose form takes more than kMaxTargetUtf8Bytes in UTF-8 would not arrive and is refused too.
// Otherwise the target is returned unchanged.
std::optional<std::string> OpenableForm(std::string_view target);

// Whether OpenableForm gives something: the link shows the hand pointer and opens when pressed.
// Cheap: it builds nothing.
bool IsOpenableTarget(std::string_view target);

} // namespace korimbo
