// Text crossing the control boundary: Unicode in the controls, GBK in the program.
#include <QtTest>

#include "ui/qt/gbk_codec.h"

using namespace korimbo;

// Each `_data` slot adds one row per case, and QtTest runs the slot of the same name without the
// suffix once per row, reading the columns back with QFETCH by the names given to addColumn.
class GbkCodecTest : public QObject
{
    Q_OBJECT

  private slots:
    void toGbk_data();
    void toGbk();
    void fromGbk_data();
    void fromGbk();
    void fromUtf8ForGbk_data();
    void fromUtf8ForGbk();
};

void GbkCodecTest::toGbk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("gbk");
    QTest::newRow("ASCII") << QStringLiteral("http://a/b.rar") << QByteArray("http://a/b.rar");
    // Each of these four Chinese characters takes two bytes, so the expected GBK is eight bytes.
    QTest::newRow("Chinese") << QStringLiteral("转换失败") << QByteArray("\xD7\xAA\xBB\xBB\xCA\xA7\xB0\xDC");
    // The literal is split after the space's two bytes because a hex escape takes every hex digit
    // after it, and "\xA1b" would be read as one escape.
    QTest::newRow("full-width space") << QStringLiteral("a\u3000b")
                                      << QByteArray("a\xA1\xA1"
                                                    "b");
    QTest::newRow("euro sign") << QStringLiteral("\u20AC") << QByteArray("\x80");
    // A character outside GBK becomes one '?', even though this one is two UTF-16 units, so the
    // result is three bytes.
    QTest::newRow("emoji becomes ?") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    // 0xD800 is a high surrogate with no low surrogate after it.
    QTest::newRow("lone surrogate becomes ?") << (QString(QChar(0xD800)) + QLatin1Char('x')) << QByteArray("?x");
    QTest::newRow("empty") << QString() << QByteArray();
}

void GbkCodecTest::toGbk()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, gbk);
    // ToGbk returns a std::string, which is wrapped as a QByteArray so that QCOMPARE can compare
    // it with the column and print both values on a mismatch.
    QCOMPARE(QByteArray::fromStdString(ToGbk(text)), gbk);
}

void GbkCodecTest::fromGbk_data()
{
    QTest::addColumn<QByteArray>("gbk");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << QByteArray("\xD7\xAA\xBB\xBB") << QStringLiteral("转换");
    // The second byte 0x30 is not taken into the broken pair: only the lead byte becomes U+FFFD,
    // and 0x30 still reads as '0'.
    QTest::newRow("bad second byte") << QByteArray("a\x81\x30"
                                                   "b")
                                     << QStringLiteral("a\uFFFD0b");
    // A lead byte with nothing after it becomes one U+FFFD and is not dropped.
    QTest::newRow("lead byte at the end") << QByteArray("ab\xB0") << QStringLiteral("ab\uFFFD");
    QTest::newRow("lone lead byte only") << QByteArray("\xD7") << QStringLiteral("\uFFFD");
    // Code page 936 as Windows maps it: 0xFF is a private-use character, so it survives a round trip.
    QTest::newRow("0xFF") << QByteArray("\xFF") << QStringLiteral("\uF8F5");
    QTest::newRow("empty") << QByteArray() << QString();
}

void GbkCodecTest::fromGbk()
{
    QFETCH(QByteArray, gbk);
    QFETCH(QString, text);
    QCOMPARE(FromGbk(gbk.toStdString()), text);
}

void GbkCodecTest::fromUtf8ForGbk_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << QByteArray("http://a/\xE4\xB8\xAD\xE6\x96\x87.rar")
                             << QStringLiteral("http://a/中文.rar");
    QTest::newRow("pinyin and the euro sign, which GBK holds")
        << QByteArray("\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD") << QStringLiteral("é€中");
    QTest::newRow("emoji") << QByteArray("http://a/\xF0\x9F\x98\x80.rar")
                           << QStringLiteral("http://a/%F0%9F%98%80.rar");
    QTest::newRow("Korean syllable") << QByteArray("http://a/\xED\x95\x9C\xE4\xB8\xAD.rar")
                                     << QStringLiteral("http://a/%ED%95%9C中.rar");
    // U+FFFD is percent-encoded like the other characters in these rows, as its three UTF-8 bytes
    // EF BF BD.
    QTest::newRow("replacement character") << QByteArray("\xEF\xBF\xBD\xE4\xB8\xAD") << QStringLiteral("%EF%BF%BD中");
    QTest::newRow("empty") << QByteArray() << QString();
}

// What the view shows reads back as GBK without loss, and as the same text.
void GbkCodecTest::fromUtf8ForGbk()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QString, text);
    const QString shown = FromUtf8ForGbk(utf8.toStdString());
    QCOMPARE(shown, text);
    // Every character the view shows must go through ToGbk and back unchanged, so characters
    // outside GBK can only appear as percent escapes.
    QCOMPARE(FromGbk(ToGbk(shown)), shown);
}

// These slots create no widgets, so the tests run without a QApplication.
QTEST_APPLESS_MAIN(GbkCodecTest)
#include "gbk_codec_test.moc"
