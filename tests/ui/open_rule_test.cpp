#include "ui/logic/open_rule.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "euro_target.h"
#include "gbk.h"

namespace korimbo {
namespace {

struct TargetCase
{
    const char *name;
    std::string target;
    std::optional<std::string> opened; // what reaches the desktop; nothing when refused
};

class OpenRule : public testing::TestWithParam<TargetCase>
{
};

TEST_P(OpenRule, OpensOnlyDownloadAddresses)
{
    const TargetCase &c = GetParam();
    EXPECT_EQ(OpenableForm(c.target), c.opened);
    EXPECT_EQ(IsOpenableTarget(c.target), c.opened.has_value());
}

std::optional<std::string> Same(const std::string &target)
{
    return target;
}

const std::optional<std::string> kRefused = std::nullopt;

const TargetCase kTargetCases[] = {
    // The download schemes, in any letter case, opened as they stand.
    {"Http", "http://a/b.rar", Same("http://a/b.rar")},
    {"UpperCase", "HTTP://A/B", Same("HTTP://A/B")},
    {"Https", "https://a/b?x=1&y=2", Same("https://a/b?x=1&y=2")},
    {"Ftp", "ftp://h/a.iso", Same("ftp://h/a.iso")},
    {"Thunder", "thunder://QUFodHRwOi8vYS9iLnJhclpa", Same("thunder://QUFodHRwOi8vYS9iLnJhclpa")},
    {"FlashGet", "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&1926",
     Same("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&1926")},
    {"Whirlwind", "qqdl://aHR0cDovL2EvYi5yYXI=", Same("qqdl://aHR0cDovL2EvYi5yYXI=")},
    {"Ed2k", "ed2k://|file|a|1|h|/", Same("ed2k://|file|a|1|h|/")},
    {"Magnet", "magnet:?xt=urn:btih:0123456789abcdef&dn=a", Same("magnet:?xt=urn:btih:0123456789abcdef&dn=a")},
    {"GbkAddress", test::Gbk("http://a/中文.rar"), Same(test::Gbk("http://a/中文.rar"))},
    // A space cannot split the target: web addresses carry it as %20, other targets are refused.
    {"HttpSpace", "http://a/b c d.rar", Same("http://a/b%20c%20d.rar")},
    {"FtpSpace", "FTP://h/a b", Same("FTP://h/a%20b")},
    {"ThunderSpace", "thunder://QUFo dHRw", kRefused},
    {"MagnetSpace", "magnet:?xt=a b", kRefused},
    {"SpaceArgument", "qqdl://x --evil", kRefused},
    // Schemes that start programs, reach local files or run script.
    {"File", "file:///etc/passwd", kRefused},
    {"Shell", "shell:AppsFolder\\x!App", kRefused},
    {"SearchMs", "search-ms:query=x", kRefused},
    {"MsMsdt", "ms-msdt:/id x", kRefused},
    {"MsSettings", "ms-settings:", kRefused},
    {"JavaScript", "javascript:alert(1)", kRefused},
    {"Data", "data:text/html,x", kRefused},
    {"Smb", "smb://host/share", kRefused},
    {"Mailto", "mailto:x@example.com", kRefused},
    {"SchemeWithDownloadPrefix", "https-evil://a", kRefused},
    {"SchemeWithDownloadSuffix", "xhttp://a", kRefused},
    // Paths and other texts that are no address.
    {"DrivePath", R"(C:\Windows\System32\cmd.exe)", kRefused},
    {"UncPath", R"(\\host\share)", kRefused},
    {"AbsolutePath", "/usr/bin/xterm", kRefused},
    {"ConversionFailed", test::Gbk("转换失败"), kRefused},
    {"Empty", "", kRefused},
    {"NoScheme", "://a", kRefused},
    {"LeadingSpace", " http://a", kRefused},
    // Bytes that could end a quoted argument or a line.
    {"Quote", "thunder://x\" --evil \"", kRefused},
    {"QuoteInWebAddress", "http://a\" --gpu-launcher=\"calc\" --", kRefused},
    {"CarriageReturn", "http://a/\rb", kRefused},
    {"LineFeed", "http://a/\nb", kRefused},
    {"Tab", "http://a/\tb", kRefused},
    {"Delete", "http://a/\x7F", kRefused},
    {"Zero", std::string("http://a/\0b", 11), kRefused},
    // Characters that Windows may hand to a handler reading the ANSI command line as '"' and
    // spaces (every one of them is tried in every scheme below): web addresses carry them
    // percent-encoded, other targets are refused.
    {"BestFitArguments", test::Gbk("ed2k://|file|a＂　--evil　＂|1|h|/"), kRefused},
    {"BestFitArgumentsInWebAddress", test::Gbk("http://a/＂　--evil　＂"),
     Same("http://a/%EF%BC%82%E3%80%80--evil%E3%80%80%EF%BC%82")},
    // Curly quotes are in every ANSI code page, so no best fit rewrites them.
    {"CurlyQuotes", test::Gbk("ed2k://|file|“中”.rar|1|h|/"), Same(test::Gbk("ed2k://|file|“中”.rar|1|h|/"))},
    // B0 A3 A2 A1 is 埃ⅰ: the bytes of ＂ (A3 A2) across two characters are no ＂.
    {"BestFitBytesAcrossCharacters", test::Gbk("ed2k://|file|埃ⅰ|1|h|/"), Same(test::Gbk("ed2k://|file|埃ⅰ|1|h|/"))},
    // A final backslash would escape the quote that closes "%1"; elsewhere it is a plain character.
    {"FinalBackslash", "thunder://x\\", kRefused},
    {"FinalBackslashInMagnet", "magnet:?xt=urn:btih:0123&dn=a\\", kRefused},
    {"FinalBackslashInWebAddress", "http://a/b\\", Same("http://a/b%5C")},
    {"FinalBackslashesInWebAddress", "ftp://h/a\\\\", Same("ftp://h/a\\%5C")},
    {"InnerBackslash", "ed2k://|file|a\\b|1|h|/", Same("ed2k://|file|a\\b|1|h|/")},
    // 誠 is D5 5C: its second byte is the backslash's, but the desktop gets one UTF-16 unit or one
    // UTF-8 character, never a backslash.
    {"FinalSecondByte5C", test::Gbk("thunder://x誠"), Same(test::Gbk("thunder://x誠"))},
    {"FinalSecondByte5CInWebAddress", test::Gbk("http://a/誠"), Same(test::Gbk("http://a/誠"))},
    // Bytes that are no GBK text would not convert for the desktop.
    {"Euro", "http://a/\x80", Same("http://a/\x80")},
    {"ByteFF", "http://a/\xFF", kRefused},
    {"LeadByteAtTheEnd", "http://a/\xD6", kRefused},
    {"BadSecondByte", "http://a/\xD6\x30", kRefused},
    {"UnassignedCode", "http://a/\xAA\xA1", kRefused},
};

// Every character of kBestFitCharacters, written here on its own: its code point, the character,
// and its UTF-8 bytes percent-encoded.
struct BestFitCase
{
    const char *codePoint;
    std::string utf8;
    std::string encoded;
};

const BestFitCase kBestFitCases[] = {
    {"00A8", "¨", "%C2%A8"},     {"02D9", "˙", "%CB%99"},     {"2033", "″", "%E2%80%B3"},  {"2572", "╲", "%E2%95%B2"},
    {"3000", "　", "%E3%80%80"}, {"3003", "〃", "%E3%80%83"}, {"301D", "〝", "%E3%80%9D"}, {"301E", "〞", "%E3%80%9E"},
    {"309B", "゛", "%E3%82%9B"}, {"309C", "゜", "%E3%82%9C"}, {"FE49", "﹉", "%EF%B9%89"}, {"FE4A", "﹊", "%EF%B9%8A"},
    {"FE4B", "﹋", "%EF%B9%8B"}, {"FE4C", "﹌", "%EF%B9%8C"}, {"FE68", "﹨", "%EF%B9%A8"}, {"FF02", "＂", "%EF%BC%82"},
    {"FF3C", "＼", "%EF%BC%BC"}, {"FFE3", "￣", "%EF%BF%A3"}, {"FFE5", "￥", "%EF%BF%A5"},
};

// The table, and each best-fit character inside an eD2k, magnet, Thunder and web target.
std::vector<TargetCase> AllTargetCases()
{
    std::vector<TargetCase> cases(std::begin(kTargetCases), std::end(kTargetCases));
    static std::vector<std::string> names; // the rows keep pointers to their names
    names.reserve(4 * std::size(kBestFitCases));
    for (const BestFitCase &c : kBestFitCases) {
        const std::pair<const char *, std::string> refusedIn[] = {
            {"Ed2k", "ed2k://|file|a" + c.utf8 + "b|1|h|/"},
            {"Magnet", "magnet:?xt=urn:btih:0123&dn=a" + c.utf8 + "b"},
            {"Thunder", "thunder://QUFo" + c.utf8 + "ZZ"},
        };
        for (const auto &[scheme, target] : refusedIn) {
            names.push_back(std::string("BestFitU") + c.codePoint + "In" + scheme);
            cases.push_back({names.back().c_str(), test::Gbk(target), kRefused});
        }
        names.push_back(std::string("BestFitU") + c.codePoint + "InHttp");
        cases.push_back(
            {names.back().c_str(), test::Gbk("http://a/" + c.utf8 + "b.rar"), Same("http://a/" + c.encoded + "b.rar")});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, OpenRule, testing::ValuesIn(AllTargetCases()),
                         [](const testing::TestParamInfo<TargetCase> &info) { return info.param.name; });

// Where a program argument is limited (Linux: 128 KiB with its zero), a longer target would not
// arrive: it gets no hand pointer and does not open. GBK characters count as the UTF-8 bytes they
// become (three for 中, two for α), spaces and best-fit characters as their percent-encoding.
TEST(OpenRule, RefusesTargetsLongerThanAnArgumentCanHold)
{
    if (kMaxTargetUtf8Bytes == std::numeric_limits<std::size_t>::max())
        GTEST_SKIP() << "no limit on this platform";
    const std::string prefix = "http://a/";
    const std::string longest = prefix + std::string(kMaxTargetUtf8Bytes - prefix.size(), 'x');
    EXPECT_TRUE(IsOpenableTarget(longest));
    EXPECT_FALSE(IsOpenableTarget(longest + "x"));
    const std::string chinese = test::Gbk("中"); // three bytes in UTF-8
    EXPECT_TRUE(IsOpenableTarget(longest.substr(0, longest.size() - 3) + chinese));
    EXPECT_FALSE(IsOpenableTarget(longest.substr(0, longest.size() - 2) + chinese));
    EXPECT_TRUE(IsOpenableTarget(longest.substr(0, longest.size() - 3) + " "));
    EXPECT_FALSE(IsOpenableTarget(longest.substr(0, longest.size() - 2) + " "));
    const std::string quote = test::Gbk("＂"); // "%EF%BC%82" in a web address
    EXPECT_TRUE(IsOpenableTarget(longest.substr(0, longest.size() - 9) + quote));
    EXPECT_FALSE(IsOpenableTarget(longest.substr(0, longest.size() - 8) + quote));
    const std::string alpha = test::Gbk("α"); // two bytes in UTF-8
    EXPECT_TRUE(IsOpenableTarget(longest.substr(0, longest.size() - 2) + alpha));
    EXPECT_FALSE(IsOpenableTarget(longest.substr(0, longest.size() - 1) + alpha));
}

// The count is that of the UTF-8 the desktop gets, also where GBK and UTF-8 sizes part ways most.
TEST(OpenRule, CountsTheEuroSignAsTheThreeBytesItBecomes)
{
    if (kMaxTargetUtf8Bytes == std::numeric_limits<std::size_t>::max())
        GTEST_SKIP() << "no limit on this platform";
    EXPECT_TRUE(IsOpenableTarget(test::EuroTarget(kMaxTargetUtf8Bytes)));
    EXPECT_FALSE(IsOpenableTarget(test::EuroTarget(kMaxTargetUtf8Bytes + 1)));
    std::string tooLong = "http://a/"; // 87,383 bytes of GBK, 174,757 of UTF-8
    for (int i = 0; i < 43687; ++i)
        tooLong += "\x80"
                   "a";
    EXPECT_FALSE(IsOpenableTarget(tooLong));
}

} // namespace
} // namespace korimbo
