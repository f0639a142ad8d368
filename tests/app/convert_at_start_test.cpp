// The Qt window started with an address: the address is in 原始地址 before the window is shown,
// and the Convert command has filled the boxes once it is shown.
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "ui/qt/link_box_widget.h"
#include "ui/qt/main_window.h"

using korimbo::MainWindow;

// Each row added by showsTheConvertedForms_data runs showsTheConvertedForms once. QtTest pairs the
// two slots through the _data suffix.
class ConvertAtStartTest : public QObject
{
    Q_OBJECT

  private slots:
    void showsTheConvertedForms_data();
    void showsTheConvertedForms();
};

void ConvertAtStartTest::showsTheConvertedForms_data()
{
    // forms holds the expected text of each output box, indexed by what IndexOf gives each kind.
    // The check right after show reads forms[0] as the real address box.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("thunder link")
        << QStringLiteral("thunder://QUFodHRwOi8vYS9iLnJhclpa")
        << QStringList{QStringLiteral("http://a/b.rar"), QStringLiteral("thunder://QUFodHRwOi8vYS9iLnJhclpa"),
                       QStringLiteral("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL2IucmFyW0ZMQVNIR0VUXQ==&1926"),
                       QStringLiteral("qqdl://aHR0cDovL2EvYi5yYXI=")};
    // The text becomes GBK as typed text does: the links hold the Base64 of D6 D0 for 中.
    QTest::newRow("Chinese real address")
        << QStringLiteral("http://a/中.rar")
        << QStringList{QStringLiteral("http://a/中.rar"), QStringLiteral("thunder://QUFodHRwOi8vYS/W0C5yYXJaWg=="),
                       QStringLiteral("Flashget://W0ZMQVNIR0VUXWh0dHA6Ly9hL9bQLnJhcltGTEFTSEdFVF0=&1926"),
                       QStringLiteral("qqdl://aHR0cDovL2Ev1tAucmFy")};
    // A null QString stands for an empty argument. The conversion then fails, and all four boxes
    // hold the same 转换失败 text.
    QTest::newRow("empty argument") << QString()
                                    << QStringList{QStringLiteral("转换失败"), QStringLiteral("转换失败"),
                                                   QStringLiteral("转换失败"), QStringLiteral("转换失败")};
}

void ConvertAtStartTest::showsTheConvertedForms()
{
    QFETCH(QString, address);
    QFETCH(QStringList, forms);
    QPointer<MainWindow> window = new MainWindow;
    // ConvertAtStart only fills the input box at this point. The empty real address box checked
    // next shows that the conversion waits for the window to be shown.
    window->ConvertAtStart(address);
    QCOMPARE(window->InputBox()->text(), address);
    QVERIFY2(window->OutputBox(korimbo::OutputKind::RealAddress)->text().isEmpty(),
             "nothing is converted before the window is shown");

    window->show();
    // QTRY_COMPARE keeps processing events until the box matches or its timeout passes, because
    // the conversion runs from the event loop after show returns. Once it matches, the loop below
    // compares the other boxes without waiting.
    QTRY_COMPARE(window->OutputBox(korimbo::OutputKind::RealAddress)->text(), forms[0]);
    for (const korimbo::OutputKind kind : korimbo::kAllKinds)
        QCOMPARE(window->OutputBox(kind)->text(), forms[static_cast<qsizetype>(korimbo::IndexOf(kind))]);
    QCOMPARE(window->InputBox()->text(), address);
    for (const korimbo::OutputKind kind : korimbo::kAllKinds)
        QVERIFY2(!window->LinkBox(kind)->Logic().Content().empty(), "the link boxes hold their links");
    window->close();
}

// QTEST_MAIN gives the test a full application, which showing a window needs. The .moc include
// supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(ConvertAtStartTest)
#include "convert_at_start_test.moc"
