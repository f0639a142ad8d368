/*
 * Checks WideFromUtf8ForGbk row by row: each UTF-8 address must give the expected wide text, and
 * that text must come back unchanged through GbkFromWide and WideFromGbk. Characters GBK has stay
 * as they are, while an emoji, a Hangul syllable or U+FFFD become percent escapes of their UTF-8
 * bytes.
 */
#include "ui/win32/utf8_address.h"

#include <string>

#include <gtest/gtest.h>

#include "text/text_conversion_windows.h"

namespace korimbo {
namespace {

struct Utf8Case
{
    const char *name;
    std::string utf8;
    // The whole expected result, compared exactly.
    std::wstring shown;
};

class WideFromUtf8ForGbkRow : public testing::TestWithParam<Utf8Case>
{
};

// What the Win32 view shows for an address that reads as UTF-8: GbkFromWide of it loses nothing.
TEST_P(WideFromUtf8ForGbkRow, ShowsWhatReadsBackAsGbk)
{
    const Utf8Case &c = GetParam();
    const std::wstring shown = WideFromUtf8ForGbk(c.utf8);
    EXPECT_EQ(shown, c.shown);
    // A character GBK lacks would not survive this round trip, which is why such characters must
    // come out escaped.
    EXPECT_EQ(WideFromGbk(GbkFromWide(shown)), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WideFromUtf8ForGbkRow,
    testing::Values(Utf8Case{"chinese", "http://a/\xE4\xB8\xAD\xE6\x96\x87.rar", L"http://a/\u4E2D\u6587.rar"},
                    Utf8Case{"pinyinAndEuro", "\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD", L"\u00E9\u20AC\u4E2D"},
                    Utf8Case{"emoji", "http://a/\xF0\x9F\x98\x80.rar", L"http://a/%F0%9F%98%80.rar"},
                    Utf8Case{"korean", "http://a/\xED\x95\x9C\xE4\xB8\xAD.rar", L"http://a/%ED%95%9C\u4E2D.rar"},
                    Utf8Case{"replacementCharacter", "\xEF\xBF\xBD\xE4\xB8\xAD", L"%EF%BF%BD\u4E2D"},
                    Utf8Case{"empty", "", L""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace korimbo
