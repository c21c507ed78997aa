// Every text of the game exists in English and in French, side by side where it is used.
#pragma once

#include <QString>

namespace tz
{

// The game's language flag: 0 English, -1 French.
enum : qint16 { English = 0, French = -1 };

inline QString pick(qint16 languageFlag, const char* en, const char* fr)
{
    return QString::fromUtf8(languageFlag == French ? fr : en);
}

inline QString pick(qint16 languageFlag, const QString& en, const QString& fr)
{
    return languageFlag == French ? fr : en;
}

} // namespace tz
