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

std::optional<QString> readSiteVersion(const QByteArray& page)
{
    if (page.size() > Network::PageLimit)
        return std::nullopt;
    const QString text = QString::fromUtf8(page);
    const QString key = QStringLiteral("PackVer");
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        const qsizetype end = at + key.size();
        if ((at > 0 && wordChar(text[at - 1])) || (end < text.size() && wordChar(text[end])))
            continue;
        // One separator character follows the key; the value runs to the next "<".
        const qsizetype from = end + 1;
        if (from > text.size())
            return std::nullopt;
        QString value = text.mid(from, ValueSpan);
        const qsizetype tag = value.indexOf(QLatin1Char('<'));
        if (tag >= 0)
            value.truncate(tag);
        value = value.trimmed();
        if (!looksLikeVersion(value))
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

} // namespace tz
