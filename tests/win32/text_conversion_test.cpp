// The text conversions through Windows' code page functions: one rule for each direction, whatever
// the system's ANSI code page.
#include "text/text_conversion_windows.h"

#include <string>

#include <gtest/gtest.h>

namespace korimbo {
namespace {

// An inexact result holds what Windows substitutes, which depends on the code page's tables: the
// rows give the text up to the first substitute.
struct ToWideCase
{
    const char *name;
    unsigned codePage;
    std::string bytes;
    std::wstring wide; // the whole text when exact, its start otherwise
    bool exact;
};

class WideFromBytesTable : public testing::TestWithParam<ToWideCase>
{
};

TEST_P(WideFromBytesTable, SubstitutesWhatIsNoCharacterAndSaysSo)
{
    const Converted<std::wstring> result = WideFromBytes(GetParam().codePage, GetParam().bytes);
    EXPECT_EQ(result.exact, GetParam().exact);
    if (GetParam().exact) {
        EXPECT_EQ(result.text, GetParam().wide);
    } else {
        EXPECT_TRUE(result.text.starts_with(GetParam().wide));
        EXPECT_GT(result.text.size(), GetParam().wide.size()) << "the substitute is there";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WideFromBytesTable,
                         testing::Values(ToWideCase{"Empty", kGbkCodePage, "", L"", true},
                                         ToWideCase{"GbkChinese", kGbkCodePage, "a\xD6\xD0\xCE\xC4", L"a\x4E2D\x6587",
                                                    true},
                                         ToWideCase{"GbkEuro", kGbkCodePage, "\x80", L"\x20AC", true},
                                         ToWideCase{"GbkLoneLeadByte", kGbkCodePage, "a\xD6", L"a", false},
                                         ToWideCase{"GbkByteFF", kGbkCodePage, "\xFF", L"", false},
                                         ToWideCase{"Utf8", kUtf8CodePage, "a\xE4\xB8\xAD", L"a\x4E2D", true},
                                         ToWideCase{"Utf8Broken", kUtf8CodePage, "a\xE4\xB8", L"a", false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct FromWideCase
{
    const char *name;
    unsigned codePage;
    std::wstring wide;
    std::string bytes; // the whole text when exact, its start otherwise
    bool exact;
};

class BytesFromWideTable : public testing::TestWithParam<FromWideCase>
{
};

// What has no exact place in GBK is written as its default character "?", never as a look-alike.
TEST_P(BytesFromWideTable, WritesWhatHasNoExactPlaceAsTheDefaultCharacter)
{
    const Converted<std::string> result = BytesFromWide(GetParam().codePage, GetParam().wide);
    EXPECT_EQ(result.exact, GetParam().exact);
    if (GetParam().exact || GetParam().codePage == kUtf8CodePage) {
        EXPECT_EQ(result.text, GetParam().bytes);
    } else {
        ASSERT_TRUE(result.text.starts_with(GetParam().bytes));
        const std::string rest = result.text.substr(GetParam().bytes.size());
        EXPECT_FALSE(rest.empty());
        EXPECT_EQ(rest.find_first_not_of('?'), std::string::npos) << rest;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BytesFromWideTable,
    testing::Values(FromWideCase{"Empty", kGbkCodePage, L"", "", true},
                    FromWideCase{"GbkChinese", kGbkCodePage, L"a\x4E2D\x6587", "a\xD6\xD0\xCE\xC4", true},
                    // An emoji and a Hangul syllable have no place in GBK; neither is written as a
                    // character that merely looks like it.
                    FromWideCase{"GbkEmoji", kGbkCodePage, L"a\xD83D\xDE00", "a", false},
                    FromWideCase{"GbkHangul", kGbkCodePage, L"\xD55C", "", false},
                    FromWideCase{"GbkCapitalAGrave", kGbkCodePage, L"\x00C0", "", false},
                    FromWideCase{"Utf8Pair", kUtf8CodePage, L"\xD83D\xDE00", "\xF0\x9F\x98\x80", true},
                    // A lone surrogate keeps its own three bytes, which a UTF-8 reader then refuses.
                    FromWideCase{"Utf8LoneSurrogate", kUtf8CodePage, L"a\xD800", "a\xED\xA0\x80", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Utf8FromGbk, GivesNothingForBytesThatAreNotGbk)
{
    EXPECT_EQ(Utf8FromGbk("http://a/\xD6\xD0"), std::optional<std::string>("http://a/\xE4\xB8\xAD"));
    EXPECT_EQ(Utf8FromGbk("http://a/\xD6"), std::nullopt);
}

} // namespace
} // namespace korimbo
