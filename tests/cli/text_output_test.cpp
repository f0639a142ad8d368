/*
 * Runs the converter with addresses given as arguments and checks its text output. A single --to
 * form gives one line per input. No form, or "all", gives four labelled lines per input with an
 * empty line between inputs. Empty or unrecognised inputs print the failure text and end with
 * status 1. Results holding a line break or a control character are left out and reported on
 * standard error. Expected text is built from the kExamples table, whose four forms of one address
 * must each convert to the other three.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flat_json.h"
#include "tool.h"

using namespace korimbo::testing;

namespace {

// Every form of every example, as inputs.
std::vector<std::string> AllExampleForms()
{
    // Four inputs per example, in the order real, thunder, flashget, qqdl;
    // EachFormOfEachExampleGivesEveryForm counts on exactly four per example.
    std::vector<std::string> inputs;
    for (const Example &example : kExamples)
        inputs.insert(inputs.end(), {example.real, example.thunder, example.flashget, example.qqdl});
    return inputs;
}

std::string Block(const Example &example)
{
    // The layout of one input in all-forms output: four labelled lines in the order real, thunder,
    // flashget, qqdl, each ended by "\n".
    return "real: " + example.real + "\nthunder: " + example.thunder + "\nflashget: " + example.flashget +
           "\nqqdl: " + example.qqdl + "\n";
}

} // namespace

TEST(TextOutput, EachFormOfEachExampleGivesEveryForm)
{
    const std::vector<std::string> inputs = AllExampleForms();
    // Pointers to members let one loop pick the expected field for each --to value; for example
    // "thunder" reads example.thunder.
    const std::vector<std::pair<std::string, std::string Example::*>> forms{{"real", &Example::real},
                                                                            {"thunder", &Example::thunder},
                                                                            {"flashget", &Example::flashget},
                                                                            {"qqdl", &Example::qqdl}};
    for (const auto &[to, member] : forms) {
        std::vector<std::string> args{"--to", to};
        args.insert(args.end(), inputs.begin(), inputs.end());
        const ProcessResult result = RunTool(args);
        std::string expected;
        for (const Example &example : kExamples) {
            // Whichever of its four forms is given, an example yields the same result, so each
            // example's chosen form appears four times in a row.
            for (int input = 0; input < 4; ++input)
                expected += example.*member + "\n";
        }
        EXPECT_EQ(result.out, expected) << "--to " << to;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitStatus, 0);
    }
}

TEST(TextOutput, AllFormsPrintLabelledBlocksSeparatedByAnEmptyLine)
{
    // Blocks are separated, not ended, by an empty line: two inputs give one extra "\n" between
    // the blocks and none after the last.
    const std::string expected = Block(kExamples[0]) + "\n" + Block(kExamples[1]);
    // Giving no option and giving "--to all" must print the same text.
    for (const std::vector<std::string> &options : {std::vector<std::string>{}, {"--to", "all"}}) {
        std::vector<std::string> args = options;
        args.insert(args.end(), {kExamples[0].thunder, kExamples[1].qqdl});
        const ProcessResult result = RunTool(args);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.exitStatus, 0);
    }
}

TEST(TextOutput, EmptyAndUnrecognisedInputsPrintTheFailureTextAndEndWithStatusOne)
{
    // " http://x" is not trimmed, and "ftp://h/http://x" holds a prefix it does not begin with.
    const ProcessResult result = RunTool({"--to", "real", "http://a/b.rar", " http://x", "", "ftp://h/http://x"});
    const std::string failed(kFailed);
    // Each failing input still takes its own line, printed as the failure text, so output lines
    // stay matched one for one with inputs.
    EXPECT_EQ(result.out, "http://a/b.rar\n" + failed + "\n" + failed + "\n" + failed + "\n");
    EXPECT_EQ(result.exitStatus, 1);
    const std::vector<std::string> messages = SplitLines(result.err);
    ASSERT_EQ(messages.size(), 3u) << result.err;
    EXPECT_EQ(messages[0].rfind("korimbo-convert: argument 2: not recognised", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1].rfind("korimbo-convert: argument 3: empty input", 0), 0u) << messages[1];
    EXPECT_EQ(messages[2].rfind("korimbo-convert: argument 4: not recognised", 0), 0u) << messages[2];

    // In the all-forms layout, an unrecognised input fills every labelled line with the failure
    // text.
    const ProcessResult block = RunTool({" http://x"});
    EXPECT_EQ(block.out,
              "real: " + failed + "\nthunder: " + failed + "\nflashget: " + failed + "\nqqdl: " + failed + "\n");
    EXPECT_EQ(block.exitStatus, 1);
}

TEST(TextOutput, AResultHoldingALineBreakIsReportedNotSplitAcrossLines)
{
    // A plain address is its own real address; its links are Base64 and always fit a line.
    for (const std::string address : {"a\nb", "a\rb", "a\r"}) {
        // A plain address is its own real address, so asking for the real form would print the
        // line break. That input's line is left out entirely, unlike an unrecognised input, which
        // prints the failure text.
        const ProcessResult real = RunTool({"--to", "real", "http://a/b.rar", address, "http://c/d.rar"});
        EXPECT_EQ(real.out, "http://a/b.rar\nhttp://c/d.rar\n");
        EXPECT_NE(real.err.find("argument 2: real address holds a line break"), std::string::npos) << real.err;
        EXPECT_EQ(real.exitStatus, 1);

        const ProcessResult link = RunTool({"--to", "qqdl", address});
        // One line and status 0: only text that would be printed as it is gets refused.
        EXPECT_EQ(SplitLines(link.out).size(), 1u);
        EXPECT_EQ(link.exitStatus, 0) << link.err;
    }
}

// A decoded address can hold what a terminal takes for a command: a title change, a screen clear,
// a clipboard write (OSC 52). Text output prints no such result and names the first control
// character on standard error; JSON carries the address whole, C0 controls escaped.
TEST(TextOutput, AResultHoldingAControlCharacterIsReportedNotPrinted)
{
    struct Case
    {
        const char *charset;
        std::string address; // UTF-8
        std::string named;   // the code point in the message
    };
    // The first case holds a title change, a screen clear and a clipboard write, yet the message
    // names only the first control, U+001B. A tab counts as a control too.
    const Case cases[] = {
        {"GBK", "http://a/\x1B]0;PWNED\x07\x1B[2J\x1B]52;c;ZWNobyBoaQ==\x07", "U+001B"},
        {"GBK", "http://a/\x07.rar", "U+0007"},
        {"GBK", "http://a/b\tc.rar", "U+0009"},
        {"GBK", "http://a/\x7F.rar", "U+007F"},
        {"GBK", "http://a/\xE4\xB8\xAD\x1B[2J", "U+001B"},
        // C1 controls, in UTF-8 output; C2 A0 (a no-break space) is none.
        {"utf-8", "http://a/\xC2\xA0\xC2\x85.rar", "U+0085"},
        {"latin1",
         "http://a/\xC2\x9B"
         "2J",
         "U+009B"},
    };
    for (const Case &test : cases) {
        // The link is built under the same charset that later decodes it, so both directions go
        // through the same conversion.
        const std::string link = RunTool({"--charset", test.charset, "--to", "qqdl", test.address}).out;
        ASSERT_EQ(link.rfind("qqdl://", 0), 0u) << test.address;
        // Drops the "\n" that ends the printed line.
        const std::string qqdl = link.substr(0, link.size() - 1);
        // Decoded from a link, and given as it is.
        for (const std::string &input : {qqdl, test.address}) {
            const ProcessResult text =
                RunTool({"--charset", test.charset, "--to", "real", "http://a/b.rar", input, "http://c/d.rar"});
            // The inputs on both sides still print, so a refused result removes only its own line.
            EXPECT_EQ(text.out, "http://a/b.rar\nhttp://c/d.rar\n") << test.named;
            EXPECT_EQ(text.err, "korimbo-convert: argument 2: real address holds the control character " + test.named +
                                    ", which text output does not print (use --format json)\n");
            EXPECT_EQ(text.exitStatus, 1);
        }
        // In the all-forms layout one refused form drops the whole block, so with a single input
        // nothing is printed and the status is 1.
        const ProcessResult all = RunTool({"--charset", test.charset, qqdl});
        EXPECT_EQ(all.out, "") << test.named;
        EXPECT_EQ(all.exitStatus, 1);

        const ProcessResult json = RunTool({"--charset", test.charset, "--format", "json", qqdl});
        EXPECT_EQ(json.exitStatus, 0) << json.err;
        // JSON escapes C0 controls, so none of BEL, tab or ESC may appear as a raw byte in the
        // output.
        EXPECT_EQ(json.out.find_first_of(std::string("\x07\x09\x1B", 3)), std::string::npos) << json.out;
        const std::optional<FlatObject> object = ParseFlatObject(json.out.substr(0, json.out.size() - 1));
        ASSERT_TRUE(object.has_value()) << json.out;
        // Field 2 of the object holds the real address, and after unescaping it must equal the
        // address byte for byte.
        EXPECT_EQ(std::get<std::string>((*object)[2].second), test.address);
    }
}
