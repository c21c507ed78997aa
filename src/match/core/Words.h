// A text of the board in both languages. The board keeps what it shows in both, so that switching
// the language at any moment shows the same message in the other language.
#pragma once

#include "platform/Texts.h"

#include <QString>

namespace tz
{

struct Words {
    QString en;
    QString fr;

    static Words of(const char* en, const char* fr) { return {QString::fromUtf8(en), QString::fromUtf8(fr)}; }
    // The same text (a number, a name) in both languages.
    static Words same(const QString& t) { return {t, t}; }
    QString in(qint16 languageFlag) const { return pick(languageFlag, en, fr); }
    bool isEmpty() const { return en.isEmpty() && fr.isEmpty(); }
    Words operator+(const Words& o) const { return {en + o.en, fr + o.fr}; }
    bool operator==(const Words& o) const = default;
};

// Fills each language left empty in `part` from `text`.
inline void fillEmpty(Words& part, const Words& text)
{
    if (part.en.isEmpty())
        part.en = text.en;
    if (part.fr.isEmpty())
        part.fr = text.fr;
}

} // namespace tz
