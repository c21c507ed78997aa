// The fixed texts of the score board and of the rules panel, English and French side by side, and
// the notice that says results cannot be kept.
#pragma once

#include "platform/FileWriter.h"

#include <QString>
#include <vector>

namespace tz
{

struct PanelText {
    enum class Field { Caption, Tooltip };
    const char* control; // a control of Form2: "LblHelpTazzle", "ImgHideScores"
    Field field;
    const char* en;
    const char* fr;
};

// The rules panel: the TAZZLE column first (its title and six rules), then the PAIRS column.
const std::vector<PanelText>& rulesTexts();
inline constexpr int TazzleRulesCount = 7;

// The score board's titles and tooltips (the level and name labels are filled by the board).
const std::vector<PanelText>& scoreBoardTexts();

// "Level  3" / "Niveau  3"
QString scoreBoardLevel(int level, qint16 language);
// A best level points cell: "000" until a best is set.
QString scoreBoardPoints(int points);
// The current player's name, or "PLAYER NAME" / "NOM JOUEUR" while the name box holds none.
QString scoreBoardName(const QString& nameBoxText, const QString& playerName, qint16 language);
// The name on a row: the player who made its best; "PLAYER NAME" / "NOM JOUEUR" for a best whose
// maker is not known (kept before the names were); the current name (as scoreBoardName gives it)
// on a row with no best yet, which is the player's to take.
QString scoreBoardRowName(int best, const QString& bestName, const QString& currentName, qint16 language);

// Said once on the notice line when a best or a saved campaign cannot be written, with why.
QString unkeptNotice(qint16 language);
QString unkeptInfo(qint16 language, WriteProblem why);

} // namespace tz
