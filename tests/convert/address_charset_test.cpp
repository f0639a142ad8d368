#include "convert/address_charset.h"

#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace korimbo {
namespace {

using test::Raw;

struct CharsetCase
{
    const char *name;
    std::string bytes;
    AddressCharset expected;
};

class AddressCharsetRow : public testing::TestWithParam<CharsetCase>
{
};

// Each row also inside an address, as links carry it: ASCII around the bytes changes nothing.
TEST_P(AddressCharsetRow, ReadsAsExpected)
{
    const CharsetCase &c = GetParam();
    EXPECT_EQ(AddressCharsetOf(c.bytes), c.expected) << test::Hex(c.bytes);
    EXPECT_EQ(AddressCharsetOf("http://a/" + c.bytes + ".rar"), c.expected) << test::Hex(c.bytes);
}

constexpr auto kUtf8 = AddressCharset::Utf8;
constexpr auto kGbk = AddressCharset::Gbk;

INSTANTIATE_TEST_SUITE_P(
    Rows, AddressCharsetRow,
    testing::Values(
        // UTF-8 addresses of Chinese, Korean and emoji names.
        CharsetCase{"utf8Chinese", Raw({0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}), kUtf8},         // 中文
        CharsetCase{"utf8Hangul", Raw({0xED, 0x95, 0x9C}), kUtf8},                            // 한
        CharsetCase{"utf8Emoji", Raw({0xF0, 0x9F, 0x98, 0x80}), kUtf8},                       // 😀
        CharsetCase{"utf8WithTwoByteCharacters", Raw({0xC3, 0xA9, 0xE4, 0xB8, 0xAD}), kUtf8}, // é中
        CharsetCase{"utf8RareIdeographBesideCommonOne", Raw({0xF0, 0xA0, 0x80, 0x80, 0xE4, 0xB8, 0xAD}), kUtf8},
        // GBK names, among them those that are valid UTF-8.
        CharsetCase{"gbkChinese", Raw({0xD6, 0xD0, 0xCE, 0xC4}), kGbk},                // 中文
        CharsetCase{"gbkShuo", Raw({0xCB, 0xB5}), kGbk},                               // 说, U+02F5 in UTF-8
        CharsetCase{"gbkRareIdeographOnly", Raw({0xF0, 0xA4, 0xB5, 0xBD}), kGbk},      // 黏到, U+24D7D in UTF-8
        CharsetCase{"gbkEmptyPlane", Raw({0xD0, 0xA1, 0xF1, 0xB7, 0xB6, 0xA5}), kGbk}, // 小穹顶, U+77DA5
        // UTF-8 holding only two-byte characters, or characters no text holds.
        CharsetCase{"utf8TwoByteOnly", Raw({0xC3, 0xA9}), kGbk},                                       // é
        CharsetCase{"c1Control", Raw({0xC2, 0x80, 0xE4, 0xB8, 0xAD}), kGbk},                           // U+0080 中
        CharsetCase{"privateUse", Raw({0xEE, 0x80, 0x80, 0xE4, 0xB8, 0xAD}), kGbk},                    // U+E000 中
        CharsetCase{"noncharacter", Raw({0xEF, 0xBF, 0xBE, 0xE4, 0xB8, 0xAD}), kGbk},                  // U+FFFE 中
        CharsetCase{"supplementaryPrivateUse", Raw({0xF3, 0xB0, 0x80, 0x80, 0xE4, 0xB8, 0xAD}), kGbk}, // U+F0000
        // Invalid UTF-8: cut short, overlong, a surrogate, beyond U+10FFFF, a stray continuation.
        CharsetCase{"cutShort", Raw({0xE4, 0xB8}), kGbk},
        CharsetCase{"overlong", Raw({0xE0, 0x80, 0xAF, 0xE4, 0xB8, 0xAD}), kGbk},
        CharsetCase{"surrogate", Raw({0xED, 0xA0, 0x80, 0xE4, 0xB8, 0xAD}), kGbk},
        CharsetCase{"beyondUnicode", Raw({0xF4, 0x90, 0x80, 0x80, 0xE4, 0xB8, 0xAD}), kGbk},
        CharsetCase{"strayContinuation", Raw({0xB8, 0xE4, 0xB8, 0xAD}), kGbk}, CharsetCase{"ascii", "b", kGbk},
        CharsetCase{"empty", "", kGbk}),
    [](const auto &info) { return std::string(info.param.name); });

// Every two-byte GBK character, the 21,791 defined ones among them, read alone or inside an
// address: none is taken for UTF-8, which needs three bytes for any character that counts.
TEST(AddressCharset, EveryOneCharacterGbkNameReadsAsGbk)
{
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string name = Raw({lead, trail});
            ASSERT_EQ(AddressCharsetOf(name), AddressCharset::Gbk) << test::Hex(name);
            ASSERT_EQ(AddressCharsetOf("http://a/" + name + ".rar"), AddressCharset::Gbk) << test::Hex(name);
        }
    }
}

TEST(AddressCharset, EscapesTheCharactersThatAreNotKept)
{
    const auto bmpOnly = [](char32_t code) { return code < 0x10000 && (code < 0xAC00 || code > 0xD7A3); };
    struct Case
    {
        std::string utf8, expected;
    };
    const Case cases[] = {
        {"http://a/\xE4\xB8\xAD\xE6\x96\x87.rar", "http://a/\xE4\xB8\xAD\xE6\x96\x87.rar"}, // 中文 kept
        {"http://a/\xF0\x9F\x98\x80.rar", "http://a/%F0%9F%98%80.rar"},                     // 😀
        {"http://a/\xED\x95\x9C\xE4\xB8\xAD.rar", "http://a/%ED%95%9C\xE4\xB8\xAD.rar"},    // 한中
        {"http://a/%20\xFF", "http://a/%20%FF"}, // a byte that is no UTF-8 alone; ASCII as it is
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EscapeUtf8Characters(c.utf8, bmpOnly), c.expected) << test::Hex(c.utf8);
    // ASCII is kept whatever `kept` says.
    EXPECT_EQ(EscapeUtf8Characters("a b%", [](char32_t) { return false; }), "a b%");
}

} // namespace
} // namespace korimbo
