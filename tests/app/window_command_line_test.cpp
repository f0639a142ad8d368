/*
 * Checks ParseWindowCommandLine against a table of argument lists, each read with or without the
 * link options, plus the help, usage and version texts of the window program. Every table row
 * becomes one named test case and goes through the same three checks. Those checks are the action
 * chosen, whether the address is the first argument, and whether a problem text is given exactly
 * for a usage error.
 */
#include "app/window_command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korimbo_config.h"

namespace korimbo {
namespace {

using Action = WindowCommandLine::Action;

// One row: the arguments after the program name, whether the link options exist, and what the
// parse must give.
struct Case
{
    const char *name;
    std::vector<std::string> args;
    LinkOptions links;
    Action action;
    // When true, the address must be reported at position 0 of args.
    bool hasAddress;
};

// The rows set down the edges of the parser. An empty string and a lone dash count as addresses,
// -h is not a short form of --help, and --help=all is refused. The link options are a usage error
// where LinkOptions::Without applies.
const Case kCases[] = {
    {"Nothing", {}, LinkOptions::Without, Action::Start, false},
    {"ThunderLink", {"thunder://QUFodHRwOi8vYS9iLnJhclpa"}, LinkOptions::Without, Action::Start, true},
    {"AddressWithSpaces", {"http://a/b c.rar"}, LinkOptions::With, Action::Start, true},
    {"EmptyArgument", {""}, LinkOptions::Without, Action::Start, true},
    {"LoneDash", {"-"}, LinkOptions::Without, Action::Start, true},
    {"Help", {"--help"}, LinkOptions::Without, Action::Help, false},
    {"Version", {"--version"}, LinkOptions::With, Action::Version, false},
    {"RegisterLinks", {"--register-links"}, LinkOptions::With, Action::RegisterLinks, false},
    {"UnregisterLinks", {"--unregister-links"}, LinkOptions::With, Action::UnregisterLinks, false},
    {"RegisterLinksWhereUnknown", {"--register-links"}, LinkOptions::Without, Action::UsageError, false},
    {"UnknownLongOption", {"--verbose"}, LinkOptions::With, Action::UsageError, false},
    {"UnknownShortOption", {"-h"}, LinkOptions::Without, Action::UsageError, false},
    {"HelpWithValue", {"--help=all"}, LinkOptions::Without, Action::UsageError, false},
    {"QtOption", {"-platform"}, LinkOptions::Without, Action::UsageError, false},
    {"TwoAddresses", {"http://a/1", "http://a/2"}, LinkOptions::Without, Action::UsageError, false},
    {"HelpAndMore", {"--help", "x"}, LinkOptions::Without, Action::UsageError, false},
    // A link split by quotes on a Windows command line must not smuggle in an option.
    {"SplitLinkWithOption", {"thunder://x", "--register-links"}, LinkOptions::With, Action::UsageError, false},
};

// Empty fixture; TestWithParam only provides GetParam for the table row.
class ParseWindowCommandLineTest : public testing::TestWithParam<Case>
{
};

TEST_P(ParseWindowCommandLineTest, ReadsTheArguments)
{
    const Case &c = GetParam();
    const WindowCommandLine command = ParseWindowCommandLine(c.args, c.links);
    EXPECT_EQ(command.action, c.action);
    // address is an optional position in args, not a copy of the text. Every row with an address
    // has a single argument, so the position is 0.
    EXPECT_EQ(command.address, c.hasAddress ? std::optional<std::size_t>(0) : std::nullopt);
    // A problem text must be set for a usage error and for no other action.
    EXPECT_EQ(command.problem.empty(), c.action != Action::UsageError);
}

// The lambda names each instance after its row, so row names must stay unique and use only
// characters gtest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Cases, ParseWindowCommandLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(WindowCommandLineTest, UsageErrorsNameTheProblem)
{
    EXPECT_EQ(ParseWindowCommandLine(std::vector<std::string>{"--verbose"}, LinkOptions::With).problem,
              "unrecognized option '--verbose'");
    EXPECT_EQ(ParseWindowCommandLine(std::vector<std::string>{"a", "b"}, LinkOptions::With).problem,
              "more than one argument");
    // WindowUsageText puts the program name before the problem and then adds the short usage line,
    // each ending in a newline.
    EXPECT_EQ(WindowUsageText("more than one argument"),
              "korimbo: more than one argument\nUsage: korimbo [--help | --version | ADDRESS]\n");
}

TEST(WindowCommandLineTest, HelpNamesTheLinkOptionsOnlyWhereTheyExist)
{
    const std::string with = WindowHelpText(LinkOptions::With);
    const std::string without = WindowHelpText(LinkOptions::Without);
    EXPECT_NE(with.find("--register-links"), std::string::npos);
    EXPECT_NE(with.find("--unregister-links"), std::string::npos);
    // A single search for -register-links rules out the --register-links option in the help
    // without the link options.
    EXPECT_EQ(without.find("-register-links"), std::string::npos);
    for (const std::string &text : {with, without}) {
        // rfind starting at position 0 tests that the text begins with the usage line.
        EXPECT_EQ(text.rfind("Usage: korimbo [ADDRESS]\n", 0), 0u);
        EXPECT_EQ(text.back(), '\n');
    }
}

TEST(WindowCommandLineTest, VersionNamesTheProjectVersion)
{
    // The version line is the program name, the project name in parentheses and KORIMBO_VERSION,
    // ending in a newline.
    EXPECT_EQ(WindowVersionText(), "korimbo (Korimbo) " KORIMBO_VERSION "\n");
}

} // namespace
} // namespace korimbo
