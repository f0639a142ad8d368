// The locale decides the encoding of the text read and written, and iconv lists the charsets:
// POSIX only.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <iconv.h>

#include <gtest/gtest.h>

#include "tool.h"

using namespace korimbo::testing;

TEST(Charset, TheCLocaleReadsAndWritesUtf8)
{
    const std::vector<std::string> cLocale{"LC_ALL=C"};
    EXPECT_EQ(RunTool({"--to", "thunder", kExamples[1].real}, {}, cLocale).out, kExamples[1].thunder + "\n");
    EXPECT_EQ(RunTool({"--to", "real", kExamples[1].qqdl}, {}, cLocale).out, kExamples[1].real + "\n");
    EXPECT_EQ(RunTool({"--to", "real", ""}, {}, cLocale).out, std::string(kFailed) + "\n");
}

namespace {

// Every name that `iconv -l` lists (aliases included), without the "//" it ends some with.
std::vector<std::string> IconvNames()
{
    std::string list;
    if (std::FILE *pipe = ::popen("iconv -l", "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            list.append(buffer, got);
        ::pclose(pipe);
    }
    for (char &c : list)
        c = c == ',' ? ' ' : c;
    std::vector<std::string> names;
    std::istringstream words(list);
    for (std::string name; words >> name;)
        names.push_back(name.substr(0, name.find('/')));
    return names;
}

// The UTF-8 text in `charset`, with the closing shift a stateful charset adds; nothing when it
// cannot be converted.
std::optional<std::string> Encode(iconv_t cd, const std::string &utf8)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in = utf8;
    std::string out(64, '\0');
    char *inPtr = in.data();
    std::size_t inLeft = in.size();
    char *outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// Whether iconv writes the charset with a state kept between characters, found by trying it: a
// character written twice in one go is not the character written twice on its own (the shift into
// its set comes once, a byte-order mark once), or the character holds ESC, SO or SI.
bool ConvertsStatefully(const std::string &charset)
{
    const iconv_t cd = iconv_open(charset.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    bool stateful = false;
    for (const std::string probe : {"A", "\xE4\xB8\xAD", "\xE3\x82\xA2", "\xED\x95\x9C", "\xD0\x96", "\xC3\xA9"}) {
        const std::optional<std::string> once = Encode(cd, probe);
        const std::optional<std::string> twice = Encode(cd, probe + probe);
        if (once && twice && (*twice != *once + *once || once->find_first_of("\x1B\x0E\x0F") != std::string::npos))
            stateful = true;
    }
    iconv_close(cd);
    return stateful;
}

} // namespace

// Whatever name this system's iconv knows a stateful charset by, korimbo-convert refuses it as a
// usage error. The charsets are found by how iconv writes them, not by their names.
TEST(Charset, EveryStatefulCharsetThatIconvKnowsIsRefused)
{
    std::vector<std::string> stateful;
    for (const std::string &name : IconvNames()) {
        if (ConvertsStatefully(name))
            stateful.push_back(name);
    }
    EXPECT_NE(std::find(stateful.begin(), stateful.end(), "ISO-2022-CN-EXT"), stateful.end());
    for (const std::string &name : stateful) {
        const ProcessResult result = RunTool({"--charset", name, "--to", "qqdl", "http://a/b.rar"});
        EXPECT_EQ(result.out, "") << name;
        EXPECT_EQ(result.exitStatus, 2) << name << ": " << result.err;
    }
}
