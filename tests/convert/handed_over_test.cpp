/*
 * HandedOverForm takes a link as another program passed it and returns it repaired. The tests show
 * the kinds of repair: the scheme prefix is rewritten in one fixed letter case; the escapes %2B,
 * %2F, %3D and %20 are undone in the Base64 text only; and one trailing "/" is dropped when it
 * would be a lone last character of a group. Input without one of the three schemes followed by
 * "://" at the very start comes back unchanged. Both instantiations feed the one parameterized
 * test below, so each row is a separate named test.
 */
#include "convert/handed_over.h"

#include <gtest/gtest.h>

namespace korimbo {
namespace {

// One row: the text handed over and the exact text HandedOverForm must return.
struct HandedOverCase
{
    const char *name;
    std::string given, expected;
};

class HandedOverRow : public testing::TestWithParam<HandedOverCase>
{
};

// The whole returned string is compared, so a change of case or of any byte outside the repaired
// parts fails the row.
TEST_P(HandedOverRow, Repairs)
{
    EXPECT_EQ(HandedOverForm(GetParam().given), GetParam().expected);
}

// 48 characters, twelve complete groups ending in "==", so a "/" written straight after it is a
// lone 49th character and is dropped, as in slashEndingTheFlashGetBase64.
const std::string kFlashGetBody = "W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==";

// Groups are counted on Base64 characters only: in escapeThenSlash, %2F becomes "/" after 24
// characters, which makes it a lone 25th and drops it, while the "/" in base64EndingInSlash is the
// 16th and completes a group.
INSTANTIATE_TEST_SUITE_P(
    Links, HandedOverRow,
    testing::Values(
        // The prefix in any letter case; nothing else changes case.
        HandedOverCase{"lowerCaseFlashGet", "flashget://" + kFlashGetBody + "&1926",
                       "Flashget://" + kFlashGetBody + "&1926"},
        HandedOverCase{"upperCaseFlashGet", "FLASHGET://" + kFlashGetBody + "&1926",
                       "Flashget://" + kFlashGetBody + "&1926"},
        HandedOverCase{"upperCaseThunder", "THUNDER://QUFodHRwOi8vYS9iLnJhclpa", "thunder://QUFodHRwOi8vYS9iLnJhclpa"},
        HandedOverCase{"mixedCaseWhirlwind", "QqDl://aHR0cDovL2EvYi5yYXI=", "qqdl://aHR0cDovL2EvYi5yYXI="},
        // The "/" that the Windows shell appends: a lone last character carries no byte.
        HandedOverCase{"slashAfterPadding", "thunder://QUFodHRwOi8vYS/kuK3mlocucmFyWlo=/",
                       "thunder://QUFodHRwOi8vYS/kuK3mlocucmFyWlo="},
        HandedOverCase{"slashAfterWholeGroups", "thunder://QUFodHRwOi8vYS9iLnJhclpa/",
                       "thunder://QUFodHRwOi8vYS9iLnJhclpa"},
        HandedOverCase{"slashCountedWithoutSpaces", "thunder://QUFo dHRw\r\nOi8vYS9iLnJhclpa/",
                       "thunder://QUFo dHRw\r\nOi8vYS9iLnJhclpa"},
        HandedOverCase{"slashBehindFlashGetSuffix", "flashget://" + kFlashGetBody + "&1926/",
                       "Flashget://" + kFlashGetBody + "&1926"},
        HandedOverCase{"slashesBehindFlashGetSuffix", "Flashget://" + kFlashGetBody + "&1926//",
                       "Flashget://" + kFlashGetBody + "&1926//"},
        HandedOverCase{"slashEndingTheFlashGetBase64", "Flashget://" + kFlashGetBody + "/&1926",
                       "Flashget://" + kFlashGetBody + "&1926"},
        // A "/" that completes a group is Base64 ("http://a/x/?"); so is the second of a group.
        HandedOverCase{"base64EndingInSlash", "qqdl://aHR0cDovL2EveC8/", "qqdl://aHR0cDovL2EveC8/"},
        HandedOverCase{"slashSecondOfAGroup", "qqdl://aHR0cDovL2Ev//", "qqdl://aHR0cDovL2Ev//"},
        HandedOverCase{"onlyOneSlashDropped", "qqdl://aHR0cDovL2EveC8//", "qqdl://aHR0cDovL2EveC8/"},
        // Escapes that browsers write: only these four, in the Base64 text only.
        HandedOverCase{"escapedPlusAndEquals", "thunder://QUFo%2B%2Bz%3D%3d", "thunder://QUFo++z=="},
        HandedOverCase{"escapedPlusLowerCase", "thunder://QUFo%2bAB", "thunder://QUFo+AB"},
        HandedOverCase{"escapedSlashAndSpace", "qqdl://aHR0%2FcDov%20L2Ev", "qqdl://aHR0/cDov L2Ev"},
        HandedOverCase{"otherEscapeKept", "thunder://QUFo%41dHRw", "thunder://QUFo%41dHRw"},
        HandedOverCase{"cutEscapeKept", "thunder://QUFo%2", "thunder://QUFo%2"},
        HandedOverCase{"escapeThenSlash", "THUNDER://QUFodHRwOi8vYS9iLnJhclpa%2F",
                       "thunder://QUFodHRwOi8vYS9iLnJhclpa"},
        HandedOverCase{"flashGetSuffixNotUnescaped", "flashget://W0ZM%2BQ==&19%2B26", "Flashget://W0ZM+Q==&19%2B26"},
        // Other suffixes, and none: only the prefix is repaired.
        HandedOverCase{"otherFlashGetSuffix", "flashget://" + kFlashGetBody + "&yinbing1986",
                       "Flashget://" + kFlashGetBody + "&yinbing1986"},
        HandedOverCase{"flashGetWithoutSuffix", "flashget://" + kFlashGetBody, "Flashget://" + kFlashGetBody},
        HandedOverCase{"prefixAlone", "Thunder://", "thunder://"}),
    [](const auto &info) { return std::string(info.param.name); });

// A leading space or a scheme without "//" is enough for a link to be left as it is.
INSTANTIATE_TEST_SUITE_P(Unchanged, HandedOverRow,
                         testing::Values(HandedOverCase{"webAddress", "http://a/b/", "http://a/b/"},
                                         HandedOverCase{"escapedWebAddress", "http://a/%2B/", "http://a/%2B/"},
                                         HandedOverCase{"ftp", "ftp://x/", "ftp://x/"},
                                         HandedOverCase{"ed2k", "ed2k://|file|a|1|h|/", "ed2k://|file|a|1|h|/"},
                                         HandedOverCase{"noScheme", "a/b.rar/", "a/b.rar/"},
                                         HandedOverCase{"linkNotAtTheStart", " thunder://QUFo/", " thunder://QUFo/"},
                                         HandedOverCase{"schemeWithoutSlashes", "THUNDER:QUFo", "THUNDER:QUFo"},
                                         HandedOverCase{"chinese", "http://a/\xE4\xB8\xAD/", "http://a/\xE4\xB8\xAD/"},
                                         HandedOverCase{"empty", "", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace korimbo
