/*
 * Runs the tool with malformed, reordered and repeated options to pin down how the command line is
 * read. Usage errors exit with status 2, print a two-line message and convert nothing. --help and
 * --version print to standard output, and values may follow as the next argument or after '='. A
 * later --to overrides an earlier one, and '--' ends options.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korimbo_config.h"
#include "tool.h"

using namespace korimbo::testing;

TEST(Options, UsageErrorsEndWithStatusTwoAndConvertNothing)
{
    const std::vector<std::vector<std::string>> cases{
        {"--bogus"},
        {"-x"},
        {"--To", "real"},
        {"--to"},
        {"--to", "nope"},
        {"--to="},
        {"--to", "Real"},
        {"--format", "xml"},
        {"--format"},
        {"--charset"},
        {"--charset", "NOPE"},
        {"--charset", "UTF-16"},
        {"--charset="},
        {"--charset=GBK//TRANSLIT"},
        {"--help=yes"},
        {"--version=1"},
        {"--from-browser=yes"},
        {"--bogus", "--help"},
    };
    // args is taken by copy because an address is appended. Standard input also holds it, so
    // neither an argument nor a line may be converted.
    for (std::vector<std::string> args : cases) {
        const std::string shown = args.front() + (args.size() > 1 ? " " + args[1] : "");
        args.push_back(kExamples[0].real);
        const ProcessResult result = RunTool(args, kExamples[0].real + "\n");
        EXPECT_EQ(result.exitStatus, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        // rfind from position 0 serves as a prefix test.
        EXPECT_EQ(result.err.rfind("korimbo-convert: ", 0), 0u) << shown << ": " << result.err;
        EXPECT_TRUE(result.err.ends_with("\nTry 'korimbo-convert --help'.\n")) << shown << ": " << result.err;
        // Exactly the message line and the --help hint.
        EXPECT_EQ(SplitLines(result.err).size(), 2u) << result.err;
    }
}

TEST(Options, HelpAndVersionGoToStandardOutput)
{
    // --help ends option reading, so the later --bogus and the address before it are ignored. In
    // the error cases, a --bogus before --help still fails.
    const ProcessResult help = RunTool({"http://a", "--help", "--bogus"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: korimbo-convert [OPTION]... [ADDRESS]...\n", 0), 0u) << help.out;
    for (const std::string option :
         {"--to=FORM", "--format=FORMAT", "--charset=NAME", "--from-browser", "--help", "--version", "Exit"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const ProcessResult version = RunTool({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "korimbo-convert (Korimbo) " KORIMBO_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(Options, ValuesFollowAsNextArgumentOrAfterEquals)
{
    const Example &example = kExamples[0];
    const std::vector<std::vector<std::string>> cases{
        {"--to", "qqdl", example.thunder},
        {"--to=qqdl", example.thunder},
        {example.thunder, "--to", "qqdl"},
        {"--to", "real", "--to=qqdl", example.thunder},
        {"--charset", "GBK", "--format=text", "--to", "qqdl", example.thunder},
    };
    for (const std::vector<std::string> &args : cases) {
        const ProcessResult result = RunTool(args);
        EXPECT_EQ(result.out, example.qqdl + "\n") << args.front();
        EXPECT_EQ(result.exitStatus, 0);
    }
}

TEST(Options, DoubleDashEndsOptionsAndASingleDashIsAnAddress)
{
    // The lone "-" before "--" is an address, not standard input. After "--", even "--to", "--"
    // and "-x" are printed back as addresses.
    const ProcessResult result = RunTool({"--to", "real", "-", "--", "--to", "--", "-x"});
    EXPECT_EQ(result.out, "-\n--to\n--\n-x\n");
    EXPECT_EQ(result.exitStatus, 0) << result.err;
}
