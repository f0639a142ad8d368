/*
 * Checks --from-browser, which repairs links as browsers and the shell hand them over: an
 * upper-case scheme, a trailing slash, or %2F. Each case goes in both as an argument and as a line
 * of standard input. The repaired text then stands as the input, and without the option a text is
 * converted as given.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool.h"

using namespace korimbo::testing;

namespace {

// The FlashGet body shared by two cases, which differ only in the case of the scheme and a
// trailing slash.
const std::string kFlashGetBody = "W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==";

struct Case
{
    std::string given, real;
};

// Links as browsers, the Windows shell and pages hand them over.
const std::vector<Case> kCases{
    {"flashget://" + kFlashGetBody + "&1926", kExamples[0].real},
    {"FLASHGET://" + kFlashGetBody + "&1926/", kExamples[0].real},
    {"thunder://QUFodHRwOi8vYS9iLnJhclpa/", kExamples[0].real},
    {"THUNDER://QUFodHRwOi8vYS/kuK3mlocucmFyWlo=/", "http://a/\xE4\xB8\xAD\xE6\x96\x87.rar"},
    {"qqdl://aHR0cDovL2Ev1tAucmFy%2F", kExamples[1].real},
    {"http://a/b/", "http://a/b/"},
};

} // namespace

TEST(FromBrowser, RepairsArgumentsAndLines)
{
    // Both runs must give the same expected lines, in the order of kCases.
    std::vector<std::string> args{"--from-browser", "--to", "real"};
    std::string lines, expected;
    for (const Case &c : kCases) {
        args.push_back(c.given);
        lines += c.given + "\n";
        expected += c.real + "\n";
    }
    const ProcessResult fromArguments = RunTool(args);
    EXPECT_EQ(fromArguments.out, expected);
    EXPECT_EQ(fromArguments.exitStatus, 0) << fromArguments.err;
    const ProcessResult fromInput = RunTool({"--from-browser", "--to", "real"}, lines);
    EXPECT_EQ(fromInput.out, expected);
    EXPECT_EQ(fromInput.exitStatus, 0) << fromInput.err;
}

// The repaired text is the input: its own form comes back repaired.
TEST(FromBrowser, TheRepairedTextIsTheInput)
{
    const ProcessResult result =
        RunTool({"--from-browser", "--format", "json", "flashget://" + kFlashGetBody + "&1926/"});
    // The "input" field equals kExamples[0].flashget, the repaired form, and not the lower-case,
    // slash-ended text passed.
    EXPECT_EQ(result.out, "{\"input\": \"" + kExamples[0].flashget + "\", \"ok\": true, \"real\": \"" +
                              kExamples[0].real + "\", \"thunder\": \"" + kExamples[0].thunder +
                              "\", \"flashget\": \"" + kExamples[0].flashget + "\", \"qqdl\": \"" + kExamples[0].qqdl +
                              "\"}\n");
    EXPECT_EQ(result.exitStatus, 0) << result.err;
}

// Without the option, a text is converted as it stands: a lower-case flashget:// is a plain address.
TEST(FromBrowser, OnlyOnRequest)
{
    const std::string link = "flashget://" + kFlashGetBody + "&1926";
    const ProcessResult result = RunTool({"--to", "real", link});
    EXPECT_EQ(result.out, link + "\n");
    EXPECT_EQ(result.exitStatus, 0) << result.err;
}
