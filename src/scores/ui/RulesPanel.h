// The rules panel of Form2 (FrameInstruct): the rules of TAZZLE and of PAIRS in two columns.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "scores/ui/BoardPanel.h"

#include <QVector>

namespace tz
{

class RulesPanel : public BoardPanel
{
  public:
    // The panel and its background picture are Form2's own (the picture's tag carries the board
    // switch marker); the rules are laid out inside them.
    RulesPanel(PanelHost host, Panel* frameInstruct, Image* background);

    void show();
    // Sets the texts in a language and stacks each column so that it fits the panel.
    void applyLanguage(qint16 language);

    Image* ImgInstructBck;
    Image* ImgHideInstruct;
    Line* Line3;
    QVector<Label*> tazzleColumn; // LblHelpTazzle, then its rules
    QVector<Label*> pairsColumn;  // LblHelpPairs, then its rules

  private:
    void layoutColumns();
    bool shifted_ = false;
};

} // namespace tz
