// The Convert command through the real window: box texts, link HTML, the targets a click opens,
// and events dispatched during a long decode (a nested click, a close).
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "convert/address.h"
#include "convert/runtime.h"
#include "fake_opener.h"
#include "gbk.h"
#include "ui/open/open_target.h"
#include "ui/qt/events_hook.h"
#include "ui/qt/fatal_error.h"
#include "ui/qt/gbk_codec.h"
#include "ui/qt/link_box_widget.h"
#include "ui/qt/main_window.h"
#include "window_controls.h"

using namespace korimbo;
using korimbo::test::FakeOpener;
using korimbo::test::opened;

namespace {

// cleanup requires this to be 0 after every test, so any error box shown during a test fails it.
int errorBoxes = 0;
void CountErrorBox(std::string_view, std::string_view)
{
    ++errorBoxes;
}

// A clock that runs a second per reading: the events hook dispatches on every call.
std::int64_t fastNow = 0;
// Starts at 0 and is never reset, so readings keep rising across all tests.
std::int64_t FastClock()
{
    return fastNow += 1'000'000;
}

// Runs once from inside the decode, then hands on to the Qt events hook.
std::function<void()> duringDecode;
// The hook InstallQtEventsHook put in place, as returned by SetPendingEventsHook; TestHook calls
// it with no null check, so it must be set before any decode runs.
PendingEventsHook qtHook = nullptr;
void TestHook()
{
    if (duringDecode) {
        // Moved out and cleared first so a nested command, which reaches this hook again, does not
        // run the action a second time.
        auto action = std::move(duringDecode);
        duringDecode = nullptr;
        action();
    }
    // Always passes on to the Qt hook, which delivers the clicks and close that the action posted
    // while the decode is still running.
    qtHook();
}

QString LongThunderLink()
{
    // The link forms are ASCII, so Latin-1 gives the same characters.
    return QString::fromLatin1(
        ConvertAddress(AnsiText("http://a/" + std::string(200'000, 'x')), OutputKind::ThunderLink).c_str());
}

void PostClick(QWidget *button)
{
    const QPointF centre = QRectF(button->rect()).center();
    // Posted, not sent: the events wait in the queue until the hook dispatches them inside the
    // decode, which makes the click nested. The press reports the left button held; the release
    // reports none held, as after a real release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            button, new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

} // namespace

class ConvertUiTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // Order matters: InstallQtEventsHook must come before SetPendingEventsHook so the hook
        // returned and chained by TestHook is the Qt one. With the window's fatal-error handler, a
        // fatal error shows an error box and is counted.
        SetDesktopOpener(&FakeOpener);
        SetErrorBoxHook(&CountErrorBox);
        SetFatalErrorHandler(&ReportFatalErrorInWindow);
        InstallQtEventsHook(&FastClock);
        qtHook = SetPendingEventsHook(&TestHook);
    }
    void init()
    {
        opened.clear();
        // A new, exposed window per test, so clicks and screen grabs reach a real window and
        // nothing from an earlier conversion remains.
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        // An action set but never run must not fire in the next test. The window may already be
        // gone (the close test); then the QPointer is null and delete does nothing.
        duringDecode = nullptr;
        delete window.data();
        QCOMPARE(errorBoxes, 0);
    }

    void workedExamples_data();
    void workedExamples();
    void utf8Links_data();
    void utf8Links();
    void clickOpensExactlyTheOutputBoxText();
    void sameInputTwiceGivesTheSame();
    void nestedClickDuringALongDecode();
    void closeDuringALongDecode();
    void aNewResultShowsItsStart();

  private:
    QPushButton *Button() const { return test::ConvertButton(window); }
    void Convert(const QString &input)
    {
        // mouseClick sends press and release directly, so the whole command has run when Convert
        // returns.
        test::EditBox(window, 1)->setText(input);
        QTest::mouseClick(Button(), Qt::LeftButton);
    }
    // A QPointer so a window that deletes itself on close reads as null instead of dangling.
    QPointer<MainWindow> window;
};

void ConvertUiTest::workedExamples_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("boxes"); // 编辑框2 to 编辑框5
    QTest::addColumn<QStringList>("html");  // 简单超文本框1 to 4, UTF-8 here, GBK in the box
    const QString real = QStringLiteral("http://a/b.rar");
    const QString thunder = QStringLiteral("thunder://QUFodHRwOi8vYS9iLnJhclpa");
    const QString flashGet = QStringLiteral("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&1926");
    const QString whirlwind = QStringLiteral("qqdl://aHR0cDovL2EvYi5yYXI=");
    // Only the FlashGet href needs escaping, for its '&'; the other hrefs are the box texts
    // unchanged.
    const QStringList workedHtml{
        QStringLiteral("<a href=\"http://a/b.rar\">直接下载</a>"),
        QStringLiteral("<a href=\"thunder://QUFodHRwOi8vYS9iLnJhclpa\">迅雷下载</a>"),
        QStringLiteral("<a href=\"Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&amp;1926\">快车下载</a>"),
        QStringLiteral("<a href=\"qqdl://aHR0cDovL2EvYi5yYXI=\">旋风下载</a>")};
    const QStringList worked{real, thunder, flashGet, whirlwind};
    QTest::newRow("real address") << real << worked << workedHtml;
    QTest::newRow("thunder link") << thunder << worked << workedHtml;
    QTest::newRow("FlashGet link") << flashGet << worked << workedHtml;
    const QString failed = QStringLiteral("转换失败");
    // A null QString is empty input; every box then shows 转换失败 and every link points at it.
    QTest::newRow("empty") << QString() << QStringList{failed, failed, failed, failed}
                           << QStringList{QStringLiteral("<a href=\"转换失败\">直接下载</a>"),
                                          QStringLiteral("<a href=\"转换失败\">迅雷下载</a>"),
                                          QStringLiteral("<a href=\"转换失败\">快车下载</a>"),
                                          QStringLiteral("<a href=\"转换失败\">旋风下载</a>")};
    // Quote and angle brackets stay in edit box 2 but are escaped in its href; the link forms are
    // used unchanged.
    QTest::newRow("quote and angle brackets")
        << QStringLiteral("http://a\" ><a href=\"x")
        << QStringList{QStringLiteral("http://a\" ><a href=\"x"),
                       QStringLiteral("thunder://QUFodHRwOi8vYSIgPjxhIGhyZWY9InhaWg=="),
                       QStringLiteral("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hIiA+PGEgaHJlZj0ieFtGTEFTSEdFVF0=&1926"),
                       QStringLiteral("qqdl://aHR0cDovL2EiID48YSBocmVmPSJ4")}
        << QStringList{
               QStringLiteral("<a href=\"http://a&quot; &gt;&lt;a href=&quot;x\">直接下载</a>"),
               QStringLiteral("<a href=\"thunder://QUFodHRwOi8vYSIgPjxhIGhyZWY9InhaWg==\">迅雷下载</a>"),
               QStringLiteral("<a "
                              "href=\"Flashget://"
                              "W0ZMQVNIR0VUXWh0dHA6Ly9hIiA+PGEgaHJlZj0ieFtGTEFTSEdFVF0=&amp;1926\">快车下载</a>"),
               QStringLiteral("<a href=\"qqdl://aHR0cDovL2EiID48YSBocmVmPSJ4\">旋风下载</a>")};
    // The address is GBK-encoded before conversion, so its link forms differ from those of the
    // UTF-8 bytes in utf8Links_data.
    QTest::newRow("Chinese address")
        << QStringLiteral("http://a/中文.rar")
        << QStringList{QStringLiteral("http://a/中文.rar"), QStringLiteral("thunder://QUFodHRwOi8vYS/W0M7ELnJhclpa"),
                       QStringLiteral("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL9bQzsQucmFyW0ZMQVNIR0VUXQ==&1926"),
                       QStringLiteral("qqdl://aHR0cDovL2Ev1tDOxC5yYXI=")}
        << QStringList{
               QStringLiteral("<a href=\"http://a/中文.rar\">直接下载</a>"),
               QStringLiteral("<a href=\"thunder://QUFodHRwOi8vYS/W0M7ELnJhclpa\">迅雷下载</a>"),
               QStringLiteral(
                   "<a href=\"Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL9bQzsQucmFyW0ZMQVNIR0VUXQ==&amp;1926\">快车下载</a>"),
               QStringLiteral("<a href=\"qqdl://aHR0cDovL2Ev1tDOxC5yYXI=\">旋风下载</a>")};
    // A character GBK cannot hold reaches the core as "?".
    QTest::newRow("unencodable character")
        << QStringLiteral("http://a/\U0001F600.rar")
        << QStringList{QStringLiteral("http://a/?.rar"), QStringLiteral("thunder://QUFodHRwOi8vYS8/LnJhclpa"),
                       QStringLiteral("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hLz8ucmFyW0ZMQVNIR0VUXQ==&1926"),
                       QStringLiteral("qqdl://aHR0cDovL2EvPy5yYXI=")}
        << QStringList{
               QStringLiteral("<a href=\"http://a/?.rar\">直接下载</a>"),
               QStringLiteral("<a href=\"thunder://QUFodHRwOi8vYS8/LnJhclpa\">迅雷下载</a>"),
               QStringLiteral(
                   "<a href=\"Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hLz8ucmFyW0ZMQVNIR0VUXQ==&amp;1926\">快车下载</a>"),
               QStringLiteral("<a href=\"qqdl://aHR0cDovL2EvPy5yYXI=\">旋风下载</a>")};
}

void ConvertUiTest::utf8Links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("real"); // what 真实地址 shows and 直接下载 opens
    // 中文 shows as characters, while the emoji and the Korean syllable show as %XX escapes; the
    // last row mixes both.
    QTest::newRow("Chinese") << QStringLiteral("thunder://QUFodHRwOi8vYS/kuK3mlocucmFyWlo=")
                             << QStringLiteral("http://a/中文.rar");
    QTest::newRow("emoji") << QStringLiteral("thunder://QUFodHRwOi8vYS/wn5iALnJhclpa")
                           << QStringLiteral("http://a/%F0%9F%98%80.rar");
    QTest::newRow("Korean syllable") << QStringLiteral("qqdl://aHR0cDovL2Ev7ZWcLnJhcg==")
                                     << QStringLiteral("http://a/%ED%95%9C.rar");
    QTest::newRow("Chinese and emoji") << QStringLiteral("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL+S4reaWh/"
                                                         "CfmIAucmFyW0ZMQVNIR0VUXQ==&1926")
                                       << QStringLiteral("http://a/中文%F0%9F%98%80.rar");
}

// A link of a UTF-8 address: 真实地址 shows the address, 直接下载 opens exactly that, and the
// links, built from the same bytes, are those of the UTF-8 address.
void ConvertUiTest::utf8Links()
{
    QFETCH(QString, link);
    QFETCH(QString, real);
    Convert(link);
    QCOMPARE(test::EditBox(window, 2)->text(), real);
    // The link is ASCII, so its UTF-8 bytes are its AnsiText; boxes 3 to 5 must equal the forms
    // made from the link itself, meaning the decoded bytes are re-encoded unchanged.
    const AnsiText given(link.toStdString());
    for (const OutputKind kind : {OutputKind::ThunderLink, OutputKind::FlashGetLink, OutputKind::WhirlwindLink})
        QCOMPARE(test::EditBox(window, static_cast<int>(IndexOf(kind)) + 2)->text(),
                 QString::fromLatin1(ConvertAddress(given, kind).c_str()));
    opened.clear();
    LinkBoxWidget *box = test::LinkBox(window, 1);
    // The first run's rectangle is in the link box's coordinates; it is mapped to the window and
    // clicked 2 pixels inside its top-left corner.
    const Rect area = box->Logic().Runs().at(0).box;
    // Press and release go to the window handle at window coordinates, as a real click would.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, box->mapTo(window, QPoint(area.x + 2, area.y + 2)));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, box->mapTo(window, QPoint(area.x + 2, area.y + 2)));
    // The opener receives the GBK bytes of the shown text: for 中文 its GBK encoding, for escaped
    // rows the ASCII escapes as they are.
    QCOMPARE(opened, std::vector<std::string>{test::Gbk(real.toStdString())});
}

void ConvertUiTest::workedExamples()
{
    QFETCH(QString, input);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, html);
    Convert(input);
    // The input box keeps what was typed; only boxes 2 to 5 change.
    QCOMPARE(test::EditBox(window, 1)->text(), input);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(test::EditBox(window, i + 2)->text(), boxes[i]);
        // Link box contents are GBK bytes, so the UTF-8 expectation goes through Gbk.
        QCOMPARE(test::LinkBox(window, i + 1)->Logic().Content(), test::Gbk(html[i].toStdString()));
    }
}

void ConvertUiTest::clickOpensExactlyTheOutputBoxText()
{
    // Characters the link HTML escapes never change what a link opens. The real address with a
    // double quote is one that may not be opened at all; its three links still open.
    const std::pair<QString, int> cases[] = {{QStringLiteral("http://a\" ><a href=\"x"), 1},
                                             {QStringLiteral("http://a/x==&1926&amp;"), 0}};
    for (const auto &[input, refusedBox] : cases) {
        opened.clear();
        Convert(input);
        std::vector<std::string> expected;
        for (int number = 1; number <= 4; ++number) {
            LinkBoxWidget *box = test::LinkBox(window, number);
            const Rect link = box->Logic().Runs().at(0).box;
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                              box->mapTo(window, QPoint(link.x + 2, link.y + 2)));
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                                box->mapTo(window, QPoint(link.x + 2, link.y + 2)));
            // A refused click adds nothing to opened, so expected skips that box; each other link
            // opens the GBK bytes of edit box number + 1.
            if (number != refusedBox)
                expected.push_back(ToGbk(test::EditBox(window, number + 1)->text()));
        }
        QCOMPARE(opened, expected);
    }
}

void ConvertUiTest::sameInputTwiceGivesTheSame()
{
    Convert(QStringLiteral("qqdl://aHR0cDovL2EvYi5yYXI="));
    QStringList first;
    for (int number = 2; number <= 5; ++number)
        first << test::EditBox(window, number)->text();
    // Link box 5 is not written by the command; its content is saved to check that a second
    // conversion leaves it alone.
    const std::string fixed = test::LinkBox(window, 5)->Logic().Content();
    Convert(QStringLiteral("qqdl://aHR0cDovL2EvYi5yYXI="));
    for (int number = 2; number <= 5; ++number)
        QCOMPARE(test::EditBox(window, number)->text(), first[number - 2]);
    // One run means the new link replaced the old one rather than being added to it.
    QCOMPARE(test::LinkBox(window, 1)->Logic().Runs().size(), std::size_t(1)); // only the new link
    QCOMPARE(test::LinkBox(window, 5)->Logic().Content(), fixed);
}

// A second click while the first decodes runs the whole command nested; the first then finishes
// its decode and goes on with the input as it is now.
void ConvertUiTest::nestedClickDuringALongDecode()
{
    const QString longLink = LongThunderLink();
    // Runs once inside the long decode: it changes the input and posts a click, which the Qt hook
    // delivers, running the command nested.
    duringDecode = [this] {
        test::EditBox(window, 1)->setText(QStringLiteral("http://x/y"));
        PostClick(Button());
    };
    Convert(longLink);
    // Only TestHook clears duringDecode before cleanup, so null here proves the hook was reached
    // during the decode.
    QVERIFY(!duringDecode); // the decode did dispatch events
    const QString longAddress = QStringLiteral("http://a/") + QString(200'000, QLatin1Char('x'));
    QCOMPARE(test::EditBox(window, 2)->text(), longAddress);
    QCOMPARE(test::EditBox(window, 3)->text(), QStringLiteral("thunder://QUFodHRwOi8veC95Wlo="));
    QCOMPARE(test::EditBox(window, 5)->text(), QStringLiteral("qqdl://aHR0cDovL3gveQ=="));
    // The long address is ASCII, so its UTF-8 and GBK bytes agree and only the label needs Gbk.
    QCOMPARE(test::LinkBox(window, 1)->Logic().Content(),
             "<a href=\"" + longAddress.toStdString() + "\">" + test::Gbk("直接下载</a>"));
    QCOMPARE(test::LinkBox(window, 2)->Logic().Content(),
             test::Gbk("<a href=\"thunder://QUFodHRwOi8veC95Wlo=\">迅雷下载</a>"));
}

void ConvertUiTest::closeDuringALongDecode()
{
    // Queued, so the close happens only when the hook dispatches events inside the decode.
    duringDecode = [this] { QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection); };
    Convert(LongThunderLink());
    QVERIFY(!duringDecode);
    // QTRY_VERIFY processes events until the QPointer goes null or time runs out; cleanup then
    // deletes nothing and checks that no error box was counted.
    QTRY_VERIFY(window.isNull()); // closed and deleted; the command stopped without an error box
}

// The user scrolled an output box to the end of a long link; the next, shorter (but still too
// wide) result shows its start on the screen, as it would in a box that was never scrolled.
void ConvertUiTest::aNewResultShowsItsStart()
{
    // 3000 characters are far wider than box 3, so the End key scrolls its view to the tail.
    Convert(QStringLiteral("http://a/") + QString(3000, QLatin1Char('x')));
    QLineEdit *box = test::EditBox(window, 3);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    // Focus leaves box 3 before the next result is set; qWait processes events so pending paints
    // reach the screen.
    test::ConvertButton(window)->setFocus();
    QTest::qWait(20);
    Convert(QStringLiteral("http://a/b") + QString(80, QLatin1Char('y')));
    QTest::qWait(20);
    // What the screen shows, not a fresh paint of the widget.
    const QRect area(box->mapTo(window, QPoint(0, 0)), box->size());
    // grabWindow copies pixels from the screen at the box's place, so a view still scrolled to the
    // old tail would show here.
    const QImage shown =
        window->screen()->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    // The reference is a new line edit with the same geometry, font and text, parented to the
    // window so it takes the same style, with its cursor at 0 so it shows the start.
    QLineEdit fresh(window);
    fresh.setGeometry(box->geometry());
    fresh.setFont(box->font());
    fresh.setText(box->text());
    fresh.setCursorPosition(0);
    // Both images go to RGB32 so different pixel formats of the two grabs cannot fail the
    // comparison.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), fresh.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Creates the QApplication and runs the private slots: initTestCase once, then init and cleanup
// around each test, each data function feeding its test row by row.
QTEST_MAIN(ConvertUiTest)
#include "convert_ui_test.moc"
