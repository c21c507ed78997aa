#include "update/core/VersionPage.h"

#include "update/core/Network.h"

#include <QRegularExpression>

namespace tz
{

namespace
{
constexpr int ValueSpan = 50;
constexpr int VersionMax = 16;

bool wordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}
} // namespace

bool looksLikeVersion(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return !text.isEmpty() && text.size() <= VersionMax && shape.match(text).hasMatch();
}

namespace
{
// The value of a field: the key as a whole word, one separator character after it, then the text up
// to the next "<" (at most span characters), blanks removed. The first whole-word match counts.
std::optional<QString> readField(const QByteArray& page, const QString& key, int span = ValueSpan)
{
    if (page.size() > Network::PageLimit)
        return std::nullopt;
    const QString text = QString::fromUtf8(page);
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        const qsizetype end = at + key.size();
        if ((at > 0 && wordChar(text[at - 1])) || (end < text.size() && wordChar(text[end])))
            continue;
        const qsizetype from = end + 1;
        if (from > text.size())
            return std::nullopt;
        QString value = text.mid(from, span);
        const qsizetype tag = value.indexOf(QLatin1Char('<'));
        if (tag >= 0)
            value.truncate(tag);
        return value.trimmed();
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> readSiteVersion(const QByteArray& page)
{
    const auto value = readField(page, QStringLiteral("PackVer"));
    if (!value || !looksLikeVersion(*value))
        return std::nullopt;
    return value;
}

std::optional<QByteArray> readSiteChecksum(const QByteArray& page)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const auto value = readField(page, QStringLiteral("PackSha256"), 80);
    if (!value || !hex.match(*value).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(value->toLatin1());
}

} // namespace tz
