#include "ui/logic/gbk_utf8_size.h"

#include <algorithm>

namespace korimbo {
namespace {

// A block of two-byte codes: every lead byte from `leadFirst` to `leadLast` with every second
// byte from `trailFirst` to `trailLast`.
struct Block
{
    unsigned char leadFirst, leadLast, trailFirst, trailLast;

    bool Holds(unsigned lead, unsigned trail) const
    {
        return lead >= leadFirst && lead <= leadLast && trail >= trailFirst && trail <= trailLast;
    }
};

// The codes that GBK leaves unassigned: its three user-defined areas and the gaps in its rows of
// symbols. Windows maps them to the Private Use Area, glibc's iconv refuses them.
constexpr Block kUnassigned[] = {
    {0xA1, 0xA7, 0x40, 0xA0}, {0xAA, 0xAF, 0xA1, 0xFE}, {0xF8, 0xFE, 0xA1, 0xFE}, {0xFE, 0xFE, 0x50, 0xA0},
    {0xD7, 0xD7, 0xFA, 0xFE}, {0xA2, 0xA2, 0xAB, 0xB0}, {0xA2, 0xA2, 0xE3, 0xE4}, {0xA2, 0xA2, 0xEF, 0xF0},
    {0xA2, 0xA2, 0xFD, 0xFE}, {0xA4, 0xA4, 0xF4, 0xFE}, {0xA5, 0xA5, 0xF7, 0xFE}, {0xA6, 0xA6, 0xB9, 0xC0},
    {0xA6, 0xA6, 0xD9, 0xDF}, {0xA6, 0xA6, 0xEC, 0xED}, {0xA6, 0xA6, 0xF3, 0xF3}, {0xA6, 0xA6, 0xF6, 0xFE},
    {0xA7, 0xA7, 0xC2, 0xD0}, {0xA7, 0xA7, 0xF2, 0xFE}, {0xA8, 0xA8, 0x96, 0xA0}, {0xA8, 0xA8, 0xBC, 0xBC},
    {0xA8, 0xA8, 0xBF, 0xBF}, {0xA8, 0xA8, 0xC1, 0xC4}, {0xA8, 0xA8, 0xEA, 0xFE}, {0xA9, 0xA9, 0x58, 0x58},
    {0xA9, 0xA9, 0x5B, 0x5B}, {0xA9, 0xA9, 0x5D, 0x5F}, {0xA9, 0xA9, 0x89, 0x95}, {0xA9, 0xA9, 0x97, 0xA3},
    {0xA9, 0xA9, 0xF0, 0xFE},
};

// The GBK characters below U+0800, which take two UTF-8 bytes: a few Latin-1 signs, the spacing
// accents, Greek, Cyrillic and the pinyin letters. Every other two-byte character takes three.
constexpr Block kTwoUtf8Bytes[] = {
    {0xA1, 0xA1, 0xA4, 0xA7}, {0xA1, 0xA1, 0xC0, 0xC2}, {0xA1, 0xA1, 0xE3, 0xE3}, {0xA1, 0xA1, 0xE8, 0xE8},
    {0xA1, 0xA1, 0xEC, 0xEC}, {0xA6, 0xA6, 0xA1, 0xB8}, {0xA6, 0xA6, 0xC1, 0xD8}, {0xA7, 0xA7, 0xA1, 0xC1},
    {0xA7, 0xA7, 0xD1, 0xF1}, {0xA8, 0xA8, 0x40, 0x42}, {0xA8, 0xA8, 0xA1, 0xBB}, {0xA8, 0xA8, 0xBD, 0xBE},
    {0xA8, 0xA8, 0xC0, 0xC0},
};

template <std::size_t N> bool InBlocks(const Block (&blocks)[N], unsigned lead, unsigned trail)
{
    return std::any_of(std::begin(blocks), std::end(blocks),
                       [lead, trail](const Block &block) { return block.Holds(lead, trail); });
}

unsigned Byte(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

} // namespace

std::size_t GbkCharacterLength(std::string_view gbk, std::size_t at)
{
    const unsigned lead = Byte(gbk, at);
    if (lead <= 0x80)
        return 1;
    if (lead == 0xFF || at + 1 >= gbk.size())
        return 0;
    const unsigned trail = Byte(gbk, at + 1);
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
        return 0;
    // The ideographs of lead bytes 0x81 to 0xA0 and 0xB0 to 0xF7 are all assigned (but for D7FA-D7FE).
    const bool mayBeUnassigned = (lead >= 0xA1 && lead <= 0xAF) || lead == 0xD7 || lead >= 0xF8;
    return mayBeUnassigned && InBlocks(kUnassigned, lead, trail) ? 0 : 2;
}

std::size_t GbkCharacterUtf8Size(std::string_view character)
{
    const unsigned lead = Byte(character, 0);
    if (lead < 0x80)
        return 1;
    if (character.size() == 1) // 0x80, the euro sign U+20AC
        return 3;
    return lead >= 0xA1 && lead <= 0xA8 && InBlocks(kTwoUtf8Bytes, lead, Byte(character, 1)) ? 2 : 3;
}

std::optional<std::size_t> GbkUtf8Size(std::string_view gbk)
{
    std::size_t size = 0;
    for (std::size_t at = 0; at < gbk.size();) {
        const std::size_t length = GbkCharacterLength(gbk, at);
        if (length == 0)
            return std::nullopt;
        size += GbkCharacterUtf8Size(gbk.substr(at, length));
        at += length;
    }
    return size;
}

} // namespace korimbo
