// Colours as the forms store them: &H00BBGGRR& (blue in the high byte).
#pragma once

#include <QColor>
#include <QString>

namespace tz
{

inline QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline quint32 toBgr(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// "&H00C78523&" for RGB(35, 133, 199).
inline QString bgrText(const QColor& c)
{
    return QStringLiteral("&H") + QStringLiteral("%1").arg(toBgr(c), 8, 16, QLatin1Char('0')).toUpper() +
           QLatin1Char('&');
}

// The desktop's button-face grey that panels take when they are "reset to the system colour".
inline QColor buttonFace()
{
    return fromBgr(0xF0F0F0);
}

} // namespace tz
