// korimbo-convert's entry function in a locale whose encoding writes the characters of links as
// other bytes (EBCDIC, code page 37): a link built from the real address is then converted like
// any other text before it is shown, instead of being written as it is built. POSIX only: the
// test needs iconv's IBM037.
#include "cli/run.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/charset.h"

namespace korimbo {
namespace {

std::string Ebcdic(const std::string &ascii)
{
    std::optional<CharsetConverter> converter = CharsetConverter::Open("ASCII", "IBM037");
    std::string out;
    if (!converter || converter->Convert(ascii, out))
        ADD_FAILURE() << "iconv cannot write \"" << ascii << "\" in IBM037";
    return out;
}

std::string Contents(std::FILE *file)
{
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    return text;
}

struct RunCase
{
    const char *name;
    const char *form; // --to
    std::string input, output;
};

class RunInEbcdic : public testing::TestWithParam<RunCase>
{
};

TEST_P(RunInEbcdic, BuiltLinksAreConvertedBeforeTheyAreShown)
{
    const RunCase &c = GetParam();
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const std::vector<std::string> args{"--to", c.form, Ebcdic(c.input)};
    EXPECT_EQ(RunConvert(args, "IBM037", -1, out, err), 0) << Contents(err);
    EXPECT_EQ(Contents(out), Ebcdic(c.output) + "\n");
    std::fclose(out);
    std::fclose(err);
}

const std::string kReal = "http://a/b.rar";
const std::string kThunder = "thunder://QUFodHRwOi8vYS9iLnJhclpa";
const std::string kFlashGet = "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&1926";
const std::string kQqdl = "qqdl://aHR0cDovL2EvYi5yYXI=";

INSTANTIATE_TEST_SUITE_P(Forms, RunInEbcdic,
                         testing::Values(RunCase{"ThunderFromReal", "thunder", kReal, kThunder},
                                         RunCase{"FlashGetFromQqdl", "flashget", kQqdl, kFlashGet},
                                         RunCase{"QqdlFromThunder", "qqdl", kThunder, kQqdl},
                                         RunCase{"RealFromFlashGet", "real", kFlashGet, kReal},
                                         RunCase{"OwnForm", "thunder", kThunder, kThunder}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace korimbo
