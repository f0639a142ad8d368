/*
 * Runs the converter with lines on standard input and checks three things. Each line must become
 * one input with only its final "\n" or "\r\n" removed. Lines must give the same output and status
 * as the same inputs given as arguments. Each answer must appear before the next line is written.
 * RunTool writes a whole input at once, while ChildProcess keeps the pipe open so that lines can
 * be written and answers read one at a time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert/address.h"
#include "flat_json.h"
#include "tool.h"

using namespace korimbo;
using namespace korimbo::testing;

namespace {

// The "input" of each JSON object: exactly what the line held.
std::vector<std::string> InputsSeen(const std::string &out)
{
    // With JSON output each line is one object, and the value of its first field is taken as the
    // input echoed back. A line that does not parse fails the test and is skipped, so the list
    // comes back shorter and the caller's comparison fails as well.
    std::vector<std::string> inputs;
    for (const std::string &line : SplitLines(out)) {
        const std::optional<FlatObject> object = ParseFlatObject(line);
        EXPECT_TRUE(object.has_value()) << line;
        if (object)
            inputs.push_back(std::get<std::string>(object->front().second));
    }
    return inputs;
}

} // namespace

TEST(StandardInput, EachLineIsOneInputWithOnlyItsLineEndRemoved)
{
    struct Case
    {
        std::string input;
        std::vector<std::string> lines;
    };
    // Only a final "\r\n" or "\n" is removed. A lone "\r" stays, so "a\r\r\n" gives "a\r" and
    // "x\r" gives "x\r". A last line without a line end still counts, and empty input gives no
    // lines at all.
    const std::vector<Case> cases{
        {"http://x\r\nhttp://y\n", {"http://x", "http://y"}},
        {"http://x\nhttp://y", {"http://x", "http://y"}},
        {"http://x\n\nhttp://y\n", {"http://x", "", "http://y"}},
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a\r\r\n", {"a\r"}},
        {"a\rb\n", {"a\rb"}},
        {"x\r", {"x\r"}},
        {" http://x \t\n", {" http://x \t"}},
        {"a\x1a"
         "b\n\x1a\n",
         {"a\x1a"
          "b",
          "\x1a"}}, // Ctrl+Z is a byte like any other
    };
    for (const Case &test : cases) {
        const ProcessResult result = RunTool({"--format", "json"}, test.input);
        EXPECT_EQ(InputsSeen(result.out), test.lines) << "input \"" << test.input << "\"";
        bool allRecognised = true;
        for (const std::string &line : test.lines)
            allRecognised &= Recognised(ClassifyInput(line));
        EXPECT_EQ(result.exitStatus, allRecognised ? 0 : 1) << test.input;
    }
}

TEST(StandardInput, LinesConvertAsArgumentsDo)
{
    std::vector<std::string> inputs{"", " http://x"};
    for (const Example &example : kExamples)
        inputs.insert(inputs.end(), {example.real, example.thunder, example.flashget, example.qqdl});
    std::string lines;
    // Ending each line with "\r\n" checks that the carriage return is removed; otherwise no line
    // would match its argument.
    for (const std::string &input : inputs)
        lines += input + "\r\n";
    for (const std::string format : {"text", "json"}) {
        const ProcessResult fromArguments = RunTool([&] {
            std::vector<std::string> args{"--format", format};
            args.insert(args.end(), inputs.begin(), inputs.end());
            return args;
        }());
        const ProcessResult fromInput = RunTool({"--format", format}, lines);
        EXPECT_EQ(fromInput.out, fromArguments.out);
        EXPECT_EQ(fromInput.exitStatus, 1);
        EXPECT_NE(fromInput.err.find("line 1: empty input"), std::string::npos) << fromInput.err;
        EXPECT_NE(fromInput.err.find("line 2: not recognised"), std::string::npos) << fromInput.err;
    }
}

TEST(StandardInput, EachAnswerIsWrittenBeforeTheNextLineIsAwaited)
{
    // Fed line by line through a pipe, the program answers each line while input stays open.
    ChildProcess child(KORIMBO_CONVERT_PATH, {"--to", "qqdl"}, kUtf8Locale);
    for (const Example &example : kExamples) {
        child.Write(example.thunder + "\n");
        // Each answer is read before the next line is written, so a program that held its output
        // until input closed would give nothing to this read.
        EXPECT_EQ(child.ReadLine(60000), example.qqdl + "\n");
    }
    const ProcessResult result = child.Finish();
    // Every answer was already taken by ReadLine, so nothing is left for Finish to collect.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.exitStatus, 0);
}
