/*
 * Checks the command lines that BrowserCommandLine builds from a registered browser command and a
 * target address, and the cases where it gives nothing. The table cases expect a placeholder, with
 * its quotes when it has them, to be dropped and a space plus the quoted target to be appended.
 * Without a placeholder, only that suffix is added. Trailing backslashes are doubled, while a
 * quote or control character in the target yields no line. A second test checks that the length
 * limit counts the terminating zero and doubled backslashes.
 */
#include "ui/open/browser_command.h"

#include <gtest/gtest.h>

namespace korimbo {
namespace {

struct CommandCase
{
    const char *name;
    std::wstring registered;
    std::wstring target;
    std::optional<std::wstring> line;
};

class BrowserCommand : public testing::TestWithParam<CommandCase>
{
};

TEST_P(BrowserCommand, BuildsAQuotedLine)
{
    const CommandCase &c = GetParam();
    EXPECT_EQ(BrowserCommandLine(c.registered, c.target), c.line);
}

// A quoted "%1" is preferred over a bare one: in QuotedPlaceholderWins the bare %1 stays and only
// the quoted one is replaced, which leaves the two spaces.
const CommandCase kCommandCases[] = {
    {"QuotedPlaceholder", LR"("C:\Program Files\B\b.exe" -- "%1")", L"http://a/b c",
     LR"("C:\Program Files\B\b.exe" --  "http://a/b c")"},
    {"BarePlaceholder", L"b.exe %1", L"http://x/", LR"(b.exe  "http://x/")"},
    {"QuotedPlaceholderWins", LR"(b.exe -x %1 "%1")", L"u:1", LR"(b.exe -x %1  "u:1")"},
    {"NoPlaceholder", L"b.exe", L"http://x/", LR"(b.exe "http://x/")"},
    {"SpacesCannotAddArguments", L"b.exe %1", L"http://x/ --evil=1", LR"(b.exe  "http://x/ --evil=1")"},
    {"Unicode", L"b.exe %1", L"http://a/中文.rar", L"b.exe  \"http://a/中文.rar\""},
    {"InnerBackslashesStay", L"b.exe %1", LR"(http://a\b\\c)", LR"(b.exe  "http://a\b\\c")"},
    {"TrailingBackslashDoubled", L"b.exe %1", LR"(http://a/b\)", LR"(b.exe  "http://a/b\\")"},
    {"TrailingBackslashesDoubled", L"b.exe %1", LR"(http://a/b\\)", LR"(b.exe  "http://a/b\\\\")"},
    {"QuoteInTargetIsNotRun", L"b.exe %1", LR"(http://x/" --evil)", std::nullopt},
    {"ControlCharacterIsNotRun", L"b.exe %1", L"http://x/\r\nc", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Lines, BrowserCommand, testing::ValuesIn(kCommandCases),
                         [](const testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

// The line and its zero must fit the 520-unit buffer; one more and nothing is run. Doubled
// backslashes count.
TEST(BrowserCommandLine, FitsTheBufferOrIsNotRun)
{
    const std::wstring command = L"b.exe"; // line = command + ' ' + '"' + target + '"'
    // With capacity C, the target gets C - 9 units, so the line is 5 + 3 + (C - 9) = C - 1 units
    // and, with its zero, exactly C.
    const std::wstring fits(kBrowserCommandCapacity - 1 - command.size() - 3, L'x');
    const auto line = BrowserCommandLine(command, fits);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->size() + 1, kBrowserCommandCapacity);
    EXPECT_EQ(BrowserCommandLine(command, fits + L"x"), std::nullopt);
    // The same length, but the trailing backslash is doubled, which makes the line one unit too
    // long.
    EXPECT_EQ(BrowserCommandLine(command, fits.substr(1) + L"\\"), std::nullopt);
    // A 600-unit command alone cannot fit, whatever the target.
    EXPECT_EQ(BrowserCommandLine(std::wstring(600, L'c'), L"u:1"), std::nullopt);
}

} // namespace
} // namespace korimbo
