/*
 * Drives RunConvertCommand against FakeWindow, a window of plain arrays, and checks what lands in
 * the four output boxes and the four link boxes. Table rows cover each input form of one address,
 * empty input, HTML-special characters and a GBK Chinese address. The other tests pin the
 * command's order of steps: the input box is read once per output form, and each link is built
 * from its output box as read back after writing. A fixture swaps in a pending-events hook so a
 * long decode can close the window or start a nested run mid-command. A death test checks that an
 * allocation failure ends the process.
 */
#include "ui/logic/convert_command.h"

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "convert/runtime.h"
#include "gbk.h"
#include "ui/logic/html_reader.h"
#include "ui/logic/link_html.h"

namespace korimbo {
namespace {

using test::Gbk;
using enum OutputKind;

// A window of plain values, its boxes numbered as their names (编辑框1 to 编辑框5, 简单超文本框1
// to 简单超文本框4) number them; the test can step in when an edit box is read.
class FakeWindow : public ConvertWindow
{
  public:
    // Setting open to false during a decode makes the command write nothing at all, as the close
    // test checks through writes.
    bool IsOpen() const override { return open; }
    // The input is edit box 1, so boxes[1]; going through Read lets onRead see every input read.
    AnsiText ReadInputBox() const override { return Read(1); }
    AnsiText ReadOutputBox(OutputKind kind) const override { return Read(EditBoxNumber(kind)); }
    // Each write stores text and charset in the slot of the kind's edit box and counts toward
    // writes.
    void WriteOutputBox(OutputKind kind, const AnsiText &text, AddressCharset charset) override
    {
        boxes.at(EditBoxNumber(kind)) = text;
        charsets.at(EditBoxNumber(kind)) = charset;
        ++writes;
    }
    void SetLinkBoxContent(OutputKind kind, const ByteSet &html) override
    {
        // Link boxes sit one below their edit boxes: kind index 0 goes to links[1] and edit box 2.
        // The HTML is kept as a std::string so tests compare or parse its bytes directly.
        links.at(IndexOf(kind) + 1) = std::string(html.bytes());
        ++writes;
    }

    bool open = true;
    // Slot 0 is never used, so each index equals its box number; slot 1 is the input.
    std::array<AnsiText, 6> boxes; // edit boxes 1 to 5
    std::array<AddressCharset, 6> charsets{};
    std::array<std::string, 5> links; // link boxes 1 to 4
    int writes = 0;
    // Called with the box number before each read returns; a test can change any box here to find
    // where in the command's order a read happens.
    std::function<void(int)> onRead;

  private:
    // Kind indexes 0 to 3 map to edit boxes 2 to 5.
    static std::size_t EditBoxNumber(OutputKind kind) { return IndexOf(kind) + 2; }
    AnsiText Read(std::size_t number) const
    {
        // onRead runs before the box is fetched, so a change it makes to the box being read is
        // what this read returns.
        if (onRead)
            onRead(static_cast<int>(number));
        return boxes.at(number);
    }
};

// Strings are UTF-8 in the source; the input goes through Gbk for the window, and outputs come
// back through Utf8 for comparing.
struct CommandCase
{
    const char *name;
    std::string input;               // UTF-8
    std::array<std::string, 4> out;  // edit boxes 2 to 5, UTF-8
    std::array<std::string, 4> html; // link boxes 1 to 4, UTF-8
};

class ConvertCommandRows : public testing::TestWithParam<CommandCase>
{
};

TEST_P(ConvertCommandRows, FillsBoxesAndLinks)
{
    const CommandCase &c = GetParam();
    FakeWindow window;
    // The window holds GBK bytes, so the UTF-8 row text is converted first.
    window.boxes[1] = AnsiText(Gbk(c.input));
    RunConvertCommand(window);
    EXPECT_EQ(window.boxes[1], AnsiText(Gbk(c.input))); // the input is never written
    for (int i = 0; i < 4; ++i) {
        // out[i] and html[i] follow kind order, so edit box i + 2 and link box i + 1.
        EXPECT_EQ(test::Utf8(window.boxes[static_cast<std::size_t>(i + 2)].bytes()), c.out[static_cast<std::size_t>(i)])
            << "edit box " << i + 2;
        EXPECT_EQ(test::Utf8(window.links[static_cast<std::size_t>(i + 1)]), c.html[static_cast<std::size_t>(i)])
            << "link box " << i + 1;
    }
}

const char kThunder[] = "thunder://QUFodHRwOi8vYS9iLnJhclpa";
const char kFlashGet[] = "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&1926";
const char kWhirlwind[] = "qqdl://aHR0cDovL2EvYi5yYXI=";

// Only the FlashGet link contains '&', so only its href changes: "&1926" becomes "&amp;1926".
const std::array<std::string, 4> kWorkedHtml{
    R"(<a href="http://a/b.rar">直接下载</a>)",
    R"(<a href="thunder://QUFodHRwOi8vYS9iLnJhclpa">迅雷下载</a>)",
    R"(<a href="Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&amp;1926">快车下载</a>)",
    R"(<a href="qqdl://aHR0cDovL2EvYi5yYXI=">旋风下载</a>)",
};

// Empty input gives 转换失败 in every box, and every link points at that text. In the Injection row
// the quote and angle brackets stay as typed in edit box 2 but are escaped in the direct link's
// href, while the three link forms are used unchanged.
const CommandCase kCommandCases[] = {
    {"RealAddress", "http://a/b.rar", {"http://a/b.rar", kThunder, kFlashGet, kWhirlwind}, kWorkedHtml},
    {"ThunderLink", kThunder, {"http://a/b.rar", kThunder, kFlashGet, kWhirlwind}, kWorkedHtml},
    {"FlashGetLink", kFlashGet, {"http://a/b.rar", kThunder, kFlashGet, kWhirlwind}, kWorkedHtml},
    {"WhirlwindLink", kWhirlwind, {"http://a/b.rar", kThunder, kFlashGet, kWhirlwind}, kWorkedHtml},
    {"Empty",
     "",
     {"转换失败", "转换失败", "转换失败", "转换失败"},
     {R"(<a href="转换失败">直接下载</a>)", R"(<a href="转换失败">迅雷下载</a>)", R"(<a href="转换失败">快车下载</a>)",
      R"(<a href="转换失败">旋风下载</a>)"}},
    {"Injection",
     R"(http://a" ><a href="x)",
     {R"(http://a" ><a href="x)", "thunder://QUFodHRwOi8vYSIgPjxhIGhyZWY9InhaWg==",
      "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hIiA+PGEgaHJlZj0ieFtGTEFTSEdFVF0=&1926",
      "qqdl://aHR0cDovL2EiID48YSBocmVmPSJ4"},
     {R"(<a href="http://a&quot; &gt;&lt;a href=&quot;x">直接下载</a>)",
      R"(<a href="thunder://QUFodHRwOi8vYSIgPjxhIGhyZWY9InhaWg==">迅雷下载</a>)",
      R"(<a href="Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hIiA+PGEgaHJlZj0ieFtGTEFTSEdFVF0=&amp;1926">快车下载</a>)",
      R"(<a href="qqdl://aHR0cDovL2EiID48YSBocmVmPSJ4">旋风下载</a>)"}},
    {"ChineseAddress",
     "http://a/中文.rar",
     {"http://a/中文.rar", "thunder://QUFodHRwOi8vYS/W0M7ELnJhclpa",
      "Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL9bQzsQucmFyW0ZMQVNIR0VUXQ==&1926", "qqdl://aHR0cDovL2Ev1tDOxC5yYXI="},
     {R"(<a href="http://a/中文.rar">直接下载</a>)", R"(<a href="thunder://QUFodHRwOi8vYS/W0M7ELnJhclpa">迅雷下载</a>)",
      R"(<a href="Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL9bQzsQucmFyW0ZMQVNIR0VUXQ==&amp;1926">快车下载</a>)",
      R"(<a href="qqdl://aHR0cDovL2Ev1tDOxC5yYXI=">旋风下载</a>)"}},
};

// The row name becomes the test name suffix, e.g.
// WorkedExamples/ConvertCommandRows.FillsBoxesAndLinks/Empty.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ConvertCommandRows, testing::ValuesIn(kCommandCases),
                         [](const testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

// Every link box target reads back as exactly the text of its output box.
TEST(ConvertCommand, TargetsAreTheOutputBoxTexts)
{
    // Parsing each link must give back the literal box text, so input that already contains the
    // entity "&amp;" has to be escaped again rather than passed through.
    for (const char *input : {R"(http://a" ><a href="x)", "http://a/b&amp;c<d>", "http://a/x==&1926"}) {
        FakeWindow window;
        window.boxes[1] = input;
        RunConvertCommand(window);
        for (int kind = 0; kind < 4; ++kind) {
            const HtmlDocument document = ReadLinkHtml(window.links[static_cast<std::size_t>(kind + 1)]);
            // Exactly one target: an escaped quote must not open a second anchor.
            ASSERT_EQ(document.targets.size(), 1u) << input << " kind " << kind;
            EXPECT_EQ(document.targets[0], window.boxes[static_cast<std::size_t>(kind + 2)].bytes());
        }
    }
}

// Only an address decoded from a link is shown as UTF-8, and only when it reads as UTF-8; typed
// text is never read again in another charset.
TEST(ConvertCommand, ShowsADecodedAddressInItsCharset)
{
    const std::string utf8Address = "http://a/\xE4\xB8\xAD\xE6\x96\x87.rar"; // 中文 in UTF-8
    struct Case
    {
        const char *name;
        AnsiText input;
        AddressCharset real;
    };
    // Only the two UTF-8 link inputs report Utf8; typed bytes stay Gbk even when they are valid
    // UTF-8.
    const Case cases[] = {
        {"UTF-8 Thunder link", "thunder://QUFodHRwOi8vYS/kuK3mlocucmFyWlo=", AddressCharset::Utf8},
        {"UTF-8 Whirlwind link", "qqdl://aHR0cDovL2Ev5Lit5paHLnJhcg==", AddressCharset::Utf8},
        {"GBK Thunder link", "thunder://QUFodHRwOi8vYS/W0M7ELnJhclpa", AddressCharset::Gbk},
        {"typed bytes that read as UTF-8", AnsiText(utf8Address), AddressCharset::Gbk},
        {"unrecognised", "x thunder://QUFo", AddressCharset::Gbk},
    };
    for (const Case &c : cases) {
        FakeWindow window;
        window.boxes[1] = c.input;
        RunConvertCommand(window);
        EXPECT_EQ(window.charsets[2], c.real) << c.name;
        for (std::size_t box = 3; box <= 5; ++box)
            EXPECT_EQ(window.charsets[box], AddressCharset::Gbk) << c.name << " box " << box;
        // Each UTF-8 input yields a thunder and a qqdl text equal to the two link inputs above, so
        // the decoded bytes are re-encoded as they are, not converted to GBK first.
        if (c.real == AddressCharset::Utf8) {
            // The bytes are as decoded; the links carry them unchanged.
            EXPECT_EQ(window.boxes[2].bytes(), utf8Address) << c.name;
            EXPECT_EQ(window.boxes[3], "thunder://QUFodHRwOi8vYS/kuK3mlocucmFyWlo=") << c.name;
            EXPECT_EQ(window.boxes[5], "qqdl://aHR0cDovL2Ev5Lit5paHLnJhcg==") << c.name;
        }
    }
}

TEST(ConvertCommand, ReadsTheInputAfreshForEachForm)
{
    FakeWindow window;
    const std::array<const char *, 4> inputs{"http://a/1", "http://a/2", "http://a/3", "http://a/4"};
    int inputReads = 0;
    // Each read of box 1 swaps in the next address before returning, so the k-th read yields
    // inputs[k], and a fifth read would make at() throw. Four reads, with each kind's result
    // matching its own input, show that one read is made per form in kind order.
    window.onRead = [&](int number) {
        if (number == 1)
            window.boxes[1] = inputs.at(static_cast<std::size_t>(inputReads++));
    };
    RunConvertCommand(window);
    EXPECT_EQ(inputReads, 4);
    for (const OutputKind kind : kAllKinds)
        EXPECT_EQ(window.boxes[IndexOf(kind) + 2], ConvertAddress(inputs[IndexOf(kind)], kind));
}

TEST(ConvertCommand, LinksComeFromTheOutputBoxesAsReadBack)
{
    FakeWindow window;
    window.boxes[1] = "http://a/b.rar";
    // By the first read of box 2, FlashGet box 4 is already written; replacing it here shows its
    // link is built from what is read back, not from the text just written.
    window.onRead = [&](int number) {
        if (number == 2) // the first read-back: someone typed into box 4 meanwhile
            window.boxes[4] = "typed";
    };
    RunConvertCommand(window);
    EXPECT_EQ(window.links[3], Gbk(R"(<a href="typed">快车下载</a>)"));
}

// A thunder link long enough that its decode calls the events hook many times.
AnsiText LongThunderLink()
{
    // 200,000 characters make the later decode reach the events hook several times; this encode
    // runs before any hookAction is set.
    return ConvertAddress(AnsiText("http://a/" + std::string(200'000, 'x')), ThunderLink);
}

std::function<void()> hookAction;
void RunHookAction()
{
    if (hookAction) {
        // Moved out and cleared before running, so the action runs once and a nested
        // RunConvertCommand that reaches the hook again finds it empty.
        auto action = std::move(hookAction);
        hookAction = nullptr;
        action();
    }
}

class ConvertDuringDecode : public testing::Test
{
  protected:
    // The destructor restores the previous hook and drops an action never run, so nothing carries
    // into the next test.
    ConvertDuringDecode() { previous_ = SetPendingEventsHook(&RunHookAction); }
    ~ConvertDuringDecode() override
    {
        SetPendingEventsHook(previous_);
        hookAction = nullptr;
    }

  private:
    PendingEventsHook previous_;
};

TEST_F(ConvertDuringDecode, ClosingStopsTheCommandWithoutTouchingControls)
{
    FakeWindow window;
    window.boxes[1] = LongThunderLink();
    // The close happens during the first decode, before any box is written, and writes stays 0.
    hookAction = [&] { window.open = false; };
    RunConvertCommand(window);
    EXPECT_EQ(window.writes, 0);
}

TEST_F(ConvertDuringDecode, NestedRunWinsForTheFormsBeforeTheInterruptedOne)
{
    FakeWindow window;
    const AnsiText longLink = LongThunderLink();
    window.boxes[1] = longLink;
    hookAction = [&] {
        window.boxes[1] = "http://x/y"; // typed, then "转换" clicked again
        RunConvertCommand(window);
    };
    RunConvertCommand(window);
    // The outer run finished its decode (kind 0) after the nested run, then read the new input.
    EXPECT_EQ(window.boxes[2], ConvertAddress(longLink, RealAddress));
    for (const OutputKind kind : {ThunderLink, FlashGetLink, WhirlwindLink})
        EXPECT_EQ(window.boxes[IndexOf(kind) + 2], ConvertAddress("http://x/y", kind));
    // Each link follows its box as read back: link 1 the long address, link 2 the nested input's
    // thunder form.
    EXPECT_EQ(window.links[1], std::string(LinkHtml(window.boxes[2], RealAddress).bytes()));
    EXPECT_EQ(window.links[2], std::string(LinkHtml(ConvertAddress("http://x/y", ThunderLink), ThunderLink).bytes()));
}

// Memory the conversion cannot have is the window's fatal error: the error box names the size and
// the program ends with status -1.
TEST(ConvertCommand, AFailedAllocationIsTheFatalErrorNamingItsSize)
{
    class NoMemoryWindow : public FakeWindow
    {
      public:
        // 3221225472 is 3 × 2^30, more than a signed 32-bit int holds, so the expected message
        // checks that the full size is printed.
        AnsiText ReadInputBox() const override { throw AllocationFailure(3221225472u); }
    };
    NoMemoryWindow window;
    // EXPECT_EXIT runs the command in a child process; status -1 shows as 255 in the low eight
    // bits, and the pattern is matched against the child's stderr.
    EXPECT_EXIT(RunConvertCommand(window), testing::ExitedWithCode(255), "错误信息：分配 3221225472 字节内存失败!");
}

} // namespace
} // namespace korimbo
