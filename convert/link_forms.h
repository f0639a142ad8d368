#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The four forms of a download address and everything Korimbo knows about each: one table, read by
// the conversion, by korimbo-convert and by the window.
namespace korimbo {

// The four forms, in the order the window's boxes and korimbo-convert's output list them.
enum class OutputKind : std::int32_t {
    RealAddress = 0,
    ThunderLink = 1,
    FlashGetLink = 2,
    WhirlwindLink = 3,
};

inline constexpr std::array<OutputKind, 4> kAllKinds{OutputKind::RealAddress, OutputKind::ThunderLink,
                                                     OutputKind::FlashGetLink, OutputKind::WhirlwindLink};

// The position of the form in kAllKinds, for arrays indexed by form.
constexpr std::size_t IndexOf(OutputKind kind)
{
    return static_cast<std::size_t>(kind);
}

// One form. A link is prefix + Base64(front + address + back) + suffix; the real address has no
// prefix, markers or suffix.
struct FormTraits
{
    std::string_view prefix; // case-sensitive: "thunder://", "Flashget://", "qqdl://"
    std::string_view front;  // the markers around the address inside the Base64 text
    std::string_view back;
    std::string_view suffix;      // after the Base64 text: "&1926"
    std::string_view name;        // korimbo-convert's name: --to NAME, the JSON key, the text label
    std::string_view description; // how messages call it: "Thunder link"
    std::string_view linkCaption; // the caption of its link in the window, in GBK: 迅雷下载
};

inline constexpr std::array<FormTraits, 4> kFormTraits{{
    {"", "", "", "", "real", "real address", "\xD6\xB1\xBD\xD3\xCF\xC2\xD4\xD8"},                  // 直接下载
    {"thunder://", "AA", "ZZ", "", "thunder", "Thunder link", "\xD1\xB8\xC0\xD7\xCF\xC2\xD4\xD8"}, // 迅雷下载
    {"Flashget://", "[FLASHGET]", "[FLASHGET]", "&1926", "flashget", "FlashGet link",
     "\xBF\xEC\xB3\xB5\xCF\xC2\xD4\xD8"},                                                         // 快车下载
    {"qqdl://", "", "", "", "qqdl", "Whirlwind (qqdl) link", "\xD0\xFD\xB7\xE7\xCF\xC2\xD4\xD8"}, // 旋风下载
}};

// The traits of form `kind`.
constexpr const FormTraits &Traits(OutputKind kind)
{
    return kFormTraits[IndexOf(kind)];
}

// The prefix of plain web addresses, which an input may begin with instead of a link prefix.
inline constexpr std::string_view kHttpPrefix = "http://";

} // namespace korimbo
