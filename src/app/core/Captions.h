// The fixed captions and tooltips of the main window and of the about panel, in English and French,
// side by side. The language pass writes them all at once.
#pragma once

#include <QString>
#include <vector>

namespace tz
{

struct CaptionText {
    enum class Field { Caption, Tooltip };
    const char* window;  // "Form1" or "Form2"
    const char* control; // "LblBegin", "LblDifficulty(0)"
    Field field;
    const char* en;
    const char* fr;
};

// Every fixed text the language pass sets.
const std::vector<CaptionText>& fixedCaptions();

// The ten texts of the box list (level 1 to 10).
QString boxListText(int level, qint16 languageFlag);

// The game title pair of the left panel for the selected game ("Tazzle", "Paires", "Puzzle").
struct GameTitle {
    QString title;
    QString subtitle;
};
GameTitle gameTitle(const QString& activeGame, qint16 languageFlag);

// The maker's texts of the start window: the legal warning and the one-line notice.
QString legalWarning(qint16 languageFlag);
QString legalNotice(qint16 languageFlag);

} // namespace tz
