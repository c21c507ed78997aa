// The score board of Form2 (FrameHighScores): a TAZZLE and a PAIRS column, a row per level with the
// name of the player who made the best of that level and its points.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "scores/core/ScoreBook.h"
#include "scores/ui/BoardPanel.h"

#include <QVector>

namespace tz
{

class ScoreBoardPanel : public BoardPanel
{
  public:
    explicit ScoreBoardPanel(PanelHost host);

    // Fills the rows from the book and shows the board over the main board. nameBoxText is what the
    // name box holds, playerName the name the game keeps (the name of the rows with no best yet).
    void show(const ScoreBook& book, const QString& nameBoxText, const QString& playerName);
    void fill(const ScoreBook& book);
    void applyLanguage(qint16 language);

    Panel* FrameHighScores;
    Image* ImgFrameHSBckpic;
    Image* ImgScoreBoardBck;
    Image* ImgSBtitle;
    Label* ScoreBoardTitle;
    Label* LblTazzleMG;
    Label* LblPairsMG;
    Shape* Shape1;
    Line* Line1_0;
    Image* ImgHideScores;
    // Index 0 is unused: rows are levels 1 to 10.
    QVector<Label*> LblTazzleLvl, LblPairsLvl, LblTazzleName, LblPairsName, LblTazzleScore, LblPairsScore;

  private:
    void firstOpeningLayout();
    bool shifted_ = false;
};

} // namespace tz
