#include "ui/qt/gbk_codec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include "convert/address_charset.h"

namespace korimbo {

std::string ToGbk(const QString &text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromGbk(std::string_view gbk)
{
    // The decoder keeps a lead byte at the very end to itself, waiting for its second byte; a
    // line feed after the text flushes it as U+FFFD and is then cut off again.
    QByteArray bytes(gbk.data(), static_cast<qsizetype>(gbk.size()));
    bytes.append('\n');
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    text.chop(1);
    return text;
}

QString FromUtf8ForGbk(std::string_view utf8)
{
    const auto size = static_cast<qsizetype>(utf8.size());
    const QString text = QString::fromUtf8(utf8.data(), size);
    // Most addresses go there and back whole; only the others are looked at character by character.
    if (FromGbk(ToGbk(text)) == text)
        return text;
    const auto heldByGbk = [](char32_t code) {
        const QString character = QString::fromUcs4(&code, 1);
        return FromGbk(ToGbk(character)) == character;
    };
    const std::string escaped = EscapeUtf8Characters(utf8, heldByGbk);
    return QString::fromUtf8(escaped.data(), static_cast<qsizetype>(escaped.size()));
}

} // namespace korimbo
