/*
 * Unit tests of address conversion. ClassifyInput sorts an input by the prefix it begins with,
 * ReadAddress decodes a link into its real address using a buffer the caller gives, and FormOf
 * gives any of the four output forms from that result. ConvertAddress does both steps on an
 * AnsiText. The parameterised rows check that both paths give the same four forms, including edge
 * cases where markers are stripped by length or a prefix is not at the start. Random round trips
 * and LinkLength check that links made by BuildLink decode back and that their length is predicted
 * exactly.
 */
#include "convert/address.h"

#include <random>

#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace korimbo {
namespace {

using test::Raw;
using enum OutputKind;

// Every failed conversion returns this text, so the rows compare against it to spot failures.
const AnsiText kFailed = ConversionFailedText;

// The link of form `kind` built from `address`, as a text.
AnsiText Link(OutputKind kind, const AnsiText &address)
{
    // BuildLink writes into a string the caller owns; wrapping it here lets the tests compare
    // AnsiText values.
    std::string link;
    BuildLink(kind, address.bytes(), link);
    return AnsiText(link);
}

// The real address that ReadAddress finds in `input`.
AnsiText RealOf(const AnsiText &input)
{
    // The real address is copied into an AnsiText before decoded, the buffer handed to
    // ReadAddress, goes out of scope.
    std::string decoded;
    return AnsiText(ReadAddress(input.bytes(), decoded).real);
}

struct RowCase
{
    const char *name;
    AnsiText input;
    // The expected forms in IndexOf order: real, thunder, flashget, whirlwind.
    std::array<AnsiText, 4> row; // indexed by OutputKind
};

class ConvertAddressRow : public testing::TestWithParam<RowCase>
{
};

TEST_P(ConvertAddressRow, GivesEachForm)
{
    const RowCase &c = GetParam();
    std::string decoded, link;
    // One ReadAddress result and one link buffer serve all four kinds, so FormOf is checked while
    // reusing both, next to ConvertAddress on the same input.
    const AddressSource source = ReadAddress(c.input.bytes(), decoded);
    for (const OutputKind kind : kAllKinds) {
        EXPECT_EQ(ConvertAddress(c.input, kind), c.row[IndexOf(kind)]) << "kind " << IndexOf(kind);
        EXPECT_EQ(FormOf(source, kind, link), c.row[IndexOf(kind)].bytes()) << "kind " << IndexOf(kind);
    }
    // An input counts as recognised exactly when its real form is not the failure text. The one
    // exception is the failure text given as input, which is an ordinary plain address and
    // converts to itself.
    EXPECT_EQ(Recognised(source.form), c.row[IndexOf(RealAddress)] != kFailed || c.input == kFailed);
}

const AnsiText kReal = "http://a/b.rar";
const AnsiText kThunder = "thunder://QUFodHRwOi8vYS9iLnJhclpa";
// The FlashGet link ends in "&" and a suffix. Decoding ignores everything from the "&" on, so the
// "&abc" row still reads as kReal.
const AnsiText kFlashGet = "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&1926";
const AnsiText kWhirlwind = "qqdl://aHR0cDovL2EvYi5yYXI=";
// Two non-ASCII bytes in the path check that links carry bytes as they are, with no charset
// change, both when built and when decoded.
const AnsiText kGbkReal(Raw({'h', 't', 't', 'p', ':', '/', '/', 'a', '/', 0xD6, 0xD0, '.', 'r', 'a', 'r'}));

// Whichever of the four forms is given, the result is the same row, so every form converts to
// every other. The GBK rows show the same for an address with non-ASCII bytes.
INSTANTIATE_TEST_SUITE_P(WorkedExample, ConvertAddressRow,
                         testing::Values(RowCase{"fromReal", kReal, {kReal, kThunder, kFlashGet, kWhirlwind}},
                                         RowCase{"fromThunder", kThunder, {kReal, kThunder, kFlashGet, kWhirlwind}},
                                         RowCase{"fromFlashGet", kFlashGet, {kReal, kThunder, kFlashGet, kWhirlwind}},
                                         RowCase{"fromWhirlwind", kWhirlwind, {kReal, kThunder, kFlashGet, kWhirlwind}},
                                         RowCase{"gbkAddress",
                                                 kGbkReal,
                                                 {kGbkReal, "thunder://QUFodHRwOi8vYS/W0C5yYXJaWg==",
                                                  "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL9bQLnJhcltGTEFTSEdFVF0=&1926",
                                                  "qqdl://aHR0cDovL2Ev1tAucmFy"}},
                                         RowCase{"gbkFromThunder",
                                                 "thunder://QUFodHRwOi8vYS/W0C5yYXJaWg==",
                                                 {kGbkReal, "thunder://QUFodHRwOi8vYS/W0C5yYXJaWg==",
                                                  "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL9bQLnJhcltGTEFTSEdFVF0=&1926",
                                                  "qqdl://aHR0cDovL2Ev1tAucmFy"}}),
                         [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConvertAddressRow,
    testing::Values(
        RowCase{"empty", "", {kFailed, kFailed, kFailed, kFailed}},
        RowCase{"bareThunderPrefix",
                "thunder://",
                {"", "thunder://", "Flashget://W0ZMQVNIR0VUXVtGTEFTSEdFVF0=&1926", "qqdl://"}},
        // Lower-case "flashget://" is none of the markers: a plain address.
        RowCase{"lowerCaseFlashGet",
                "flashget://abc",
                {"flashget://abc", "thunder://QUFmbGFzaGdldDovL2FiY1pa",
                 "Flashget://W0ZMQVNIR0VUXWZsYXNoZ2V0Oi8vYWJjW0ZMQVNIR0VUXQ==&1926", "qqdl://Zmxhc2hnZXQ6Ly9hYmM="}},
        RowCase{"leadingSpace", " http://x", {kFailed, kFailed, kFailed, kFailed}},
        RowCase{"markerInsideFtp", "ftp://h/http://x", {kFailed, kFailed, kFailed, kFailed}},
        RowCase{"markerInHttpsQuery", "https://h/?u=http://x", {kFailed, kFailed, kFailed, kFailed}},
        // A link given without its "=" decodes to the same address; its own box keeps it as typed.
        RowCase{"whirlwindWithoutPad",
                "qqdl://aHR0cDovL2EvYi5yYXI",
                {kReal, kThunder, kFlashGet, "qqdl://aHR0cDovL2EvYi5yYXI"}},
        RowCase{"flashGetOtherSuffix",
                "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&abc",
                {kReal, kThunder, "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&abc", kWhirlwind}},
        RowCase{"thunderWithSpaces",
                "thunder://QUFo dHRwOi8v YS9iLnJhclpa",
                {kReal, "thunder://QUFo dHRwOi8v YS9iLnJhclpa", kFlashGet, kWhirlwind}},
        // The markers are stripped by length, whatever they are.
        RowCase{"thunderWithoutMarkers",
                "thunder://aHR0cDovL2EvYi5yYXI=",
                {"tp://a/b.r", "thunder://aHR0cDovL2EvYi5yYXI=",
                 "Flashget://W0ZMQVNIR0VUXXRwOi8vYS9iLnJbRkxBU0hHRVRd&1926", "qqdl://dHA6Ly9hL2Iucg=="}},
        RowCase{"flashGetAmpersandRightAfterPrefix",
                "Flashget://&1926",
                {"", "thunder://QUFaWg==", "Flashget://&1926", "qqdl://"}},
        RowCase{"httpBeforeThunder",
                "http://x/thunder://y",
                {"http://x/thunder://y", "thunder://QUFodHRwOi8veC90aHVuZGVyOi8veVpa",
                 "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly94L3RodW5kZXI6Ly95W0ZMQVNIR0VUXQ==&1926",
                 "qqdl://aHR0cDovL3gvdGh1bmRlcjovL3k="}},
        // "http://" hidden behind a lead byte is not found, so the text is plain.
        RowCase{"markerOnSecondByte",
                AnsiText(Raw({0xB0, 'h', 't', 't', 'p', ':', '/', '/'})),
                {AnsiText(Raw({0xB0, 'h', 't', 't', 'p', ':', '/', '/'})), "thunder://QUGwaHR0cDovL1pa",
                 "Flashget://W0ZMQVNIR0VUXbBodHRwOi8vW0ZMQVNIR0VUXQ==&1926", "qqdl://sGh0dHA6Ly8="}},
        RowCase{"theFailureTextItself",
                ConversionFailedText,
                {ConversionFailedText, "thunder://QUHXqru7yqew3Fpa",
                 "Flashget://W0ZMQVNIR0VUXdequ7vKp7DcW0ZMQVNIR0VUXQ==&1926", "qqdl://16q7u8qnsNw="}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ConvertAddress, KindOutsideTheFourFails)
{
    // Values above or below the four kinds give the failure text instead of a form.
    for (const int kind : {4, -1, 1000})
        EXPECT_EQ(ConvertAddress(kThunder, static_cast<OutputKind>(kind)), kFailed) << kind;
}

TEST(ReadAddress, TellsAFailureFromAnAddressThatReadsLikeOne)
{
    std::string decoded;
    // Empty and unrecognised inputs are failures. The failure text itself reads as a plain address
    // whose real address is itself, so only the form tells a failure from an input that looks like
    // one.
    EXPECT_FALSE(Recognised(ReadAddress("", decoded).form));
    EXPECT_FALSE(Recognised(ReadAddress(" http://x", decoded).form));
    const AddressSource lookalike = ReadAddress(ConversionFailedText.bytes(), decoded);
    EXPECT_TRUE(Recognised(lookalike.form));
    EXPECT_EQ(lookalike.real, ConversionFailedText.bytes());
}

// Asked for one form, ReadAddress decodes a link only when that form needs its real address: a link
// asked for in its own form is the input as typed.
TEST(ReadAddress, ForOneFormDecodesOnlyWhatThatFormNeeds)
{
    // decoded starts non-empty so that leftover content cannot pass for a result.
    std::string decoded = "left over", link;
    const AddressSource own = ReadAddress(kThunder.bytes(), decoded, ThunderLink);
    EXPECT_EQ(own.form, InputForm::Thunder);
    // Asked for its own form, a thunder link is not decoded: real stays empty and FormOf gives the
    // input unchanged.
    EXPECT_TRUE(own.real.empty());
    EXPECT_EQ(FormOf(own, ThunderLink, link), kThunder.bytes());
    for (const OutputKind other : {RealAddress, FlashGetLink, WhirlwindLink}) {
        const AddressSource source = ReadAddress(kThunder.bytes(), decoded, other);
        EXPECT_EQ(source.real, kReal.bytes()) << IndexOf(other);
        // For each other kind the link is decoded, and FormOf must give that kind's entry from the
        // worked example.
        EXPECT_EQ(FormOf(source, other, link),
                  (std::array{kReal, kThunder, kFlashGet, kWhirlwind}[IndexOf(other)].bytes()));
    }
    // A plain address is its own real address, whatever form is asked for.
    EXPECT_EQ(ReadAddress(kReal.bytes(), decoded, WhirlwindLink).real, kReal.bytes());
}

struct ClassifyCase
{
    const char *name;
    AnsiText input;
    InputForm form;
};

class ClassifyInputTable : public testing::TestWithParam<ClassifyCase>
{
};

TEST_P(ClassifyInputTable, TestsPrefixesInOrder)
{
    EXPECT_EQ(ClassifyInput(GetParam().input.bytes()), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassifyInputTable,
                         testing::Values(ClassifyCase{"empty", "", InputForm::Empty},
                                         ClassifyCase{"https", "https://x", InputForm::Plain},
                                         ClassifyCase{"http", "http://x", InputForm::Http},
                                         ClassifyCase{"thunder", "thunder://x", InputForm::Thunder},
                                         ClassifyCase{"flashGet", "Flashget://x", InputForm::FlashGet},
                                         ClassifyCase{"whirlwind", "qqdl://x", InputForm::Whirlwind},
                                         ClassifyCase{"upperCaseThunder", "Thunder://x", InputForm::Plain},
                                         ClassifyCase{"markerLater", "x qqdl://", InputForm::Unrecognised}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReadAddress, ShortLinksGiveTheEmptyAddress)
{
    // Bodies no longer than their markers give the empty address, not a failure.
    EXPECT_EQ(RealOf("thunder://QUFaWg=="), AnsiText()); // "AAZZ": nothing between the markers
    EXPECT_EQ(RealOf("thunder://QUE="), AnsiText());
    EXPECT_EQ(RealOf("Flashget://W0ZMQVNIR0VUXQ=="), AnsiText());
    EXPECT_EQ(RealOf("qqdl://"), AnsiText());
    // Without any "&", all the text after the prefix is decoded.
    EXPECT_EQ(RealOf("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ=="), kReal);
}

TEST(Links, DecodeBackToAnyAddressWithoutZeroBytes)
{
    // A fixed seed keeps the inputs the same on every run. Lengths run from 0 to 79 and bytes from
    // 1 to 255; zero is left out because an input ends at its first zero byte.
    std::mt19937 random(1926);
    for (int round = 0; round < 300; ++round) {
        std::string raw(random() % 80, '\0');
        for (char &byte : raw)
            byte = static_cast<char>(1 + random() % 255);
        const AnsiText address(raw);
        for (const OutputKind kind : {ThunderLink, FlashGetLink, WhirlwindLink})
            ASSERT_EQ(RealOf(Link(kind, address)), address) << IndexOf(kind) << ": " << test::Hex(raw);
        // ConvertAddress, going from a thunder link to the real form, must also give the address
        // back.
        ASSERT_EQ(ConvertAddress(Link(ThunderLink, address), RealAddress), address) << test::Hex(raw);
    }
}

struct SourceCase
{
    const char *name;
    std::string input; // may hold a zero byte
    InputForm form;
    std::string real;
};

class ReadAddressTable : public testing::TestWithParam<SourceCase>
{
};

TEST_P(ReadAddressTable, ClassifiesAndFindsTheRealAddress)
{
    // Starting decoded as "left over" checks that ReadAddress does not depend on an empty buffer.
    std::string decoded = "left over";
    const AddressSource source = ReadAddress(GetParam().input, decoded);
    EXPECT_EQ(source.form, GetParam().form);
    EXPECT_EQ(source.real, GetParam().real);
    EXPECT_EQ(source.input, std::string_view(GetParam().input).substr(0, GetParam().input.find('\0')));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAddressTable,
    testing::Values(SourceCase{"empty", "", InputForm::Empty, ""},
                    SourceCase{"plain", "ftp://h/a", InputForm::Plain, "ftp://h/a"},
                    SourceCase{"thunder", std::string(kThunder.bytes()), InputForm::Thunder, "http://a/b.rar"},
                    SourceCase{"flashGet", std::string(kFlashGet.bytes()), InputForm::FlashGet, "http://a/b.rar"},
                    SourceCase{"whirlwind", std::string(kWhirlwind.bytes()), InputForm::Whirlwind, "http://a/b.rar"},
                    SourceCase{"unrecognised", "x http://", InputForm::Unrecognised, ""},
                    // The input ends at its first zero byte, as a text does.
                    SourceCase{"zeroEndsInput", std::string("qqdl://aHR0cDovL2EvYi5yYXI=\0junk", 32),
                               InputForm::Whirlwind, "http://a/b.rar"},
                    SourceCase{"zeroBeforeMarker", std::string("a\0http://", 9), InputForm::Plain, "a"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FormOf, ViewsTheInputOrTheRealAddressAndBuildsTheOtherLinks)
{
    std::string decoded, link = "left over";
    const AddressSource source = ReadAddress(kThunder.bytes(), decoded);
    // For the real form and the input's own link, FormOf returns views of source.real and
    // source.input, as the equal data pointers show. Only the other links are built into link.
    EXPECT_EQ(FormOf(source, RealAddress, link).data(), source.real.data());
    EXPECT_EQ(FormOf(source, ThunderLink, link).data(), source.input.data());
    EXPECT_EQ(FormOf(source, FlashGetLink, link), kFlashGet.bytes());
    // A built link is left in the buffer that was passed in.
    EXPECT_EQ(link, kFlashGet.bytes());
    EXPECT_EQ(FormOf(source, WhirlwindLink, link), kWhirlwind.bytes());
    // An unknown kind, or a source that was not recognised, gives the failure text.
    EXPECT_EQ(FormOf(source, static_cast<OutputKind>(4), link), kFailed.bytes());
    EXPECT_EQ(FormOf(ReadAddress(" http://x", decoded), RealAddress, link), kFailed.bytes());

    // BuildsLink is true only where FormOf must build text. For a thunder input that means
    // flashget and whirlwind, because the real address and the thunder link are views. Empty input
    // builds nothing.
    const std::array<bool, 4> built{false, false, true, true};
    for (const OutputKind kind : kAllKinds)
        EXPECT_EQ(BuildsLink(source, kind), built[IndexOf(kind)]) << IndexOf(kind);
    EXPECT_FALSE(BuildsLink(source, static_cast<OutputKind>(4)));
    EXPECT_FALSE(BuildsLink(ReadAddress("", decoded), ThunderLink));
}

TEST(LinkLength, CountsPrefixBase64TextAndSuffix)
{
    // Sizes 0 to 3 cover every remainder modulo 3, so each Base64 padding case is checked for
    // every kind, whatever fixed bytes that kind adds.
    for (const std::size_t size : {0, 1, 2, 3, 14, 100}) {
        const AnsiText address(std::string(size, 'a'));
        for (const OutputKind kind : {ThunderLink, FlashGetLink, WhirlwindLink})
            EXPECT_EQ(LinkLength(kind, size), Link(kind, address).bytes().size()) << IndexOf(kind) << ": " << size;
    }
}

} // namespace
} // namespace korimbo
