/*
 * Builds the rules panel from rulesTexts. Each caption entry becomes a label. The entries at
 * positions 0 and TazzleRulesCount are column titles, entries before TazzleRulesCount go to the
 * TAZZLE column and the rest go to PAIRS. Tooltip entries make no label. layoutColumns picks one
 * rule font size for both columns and stacks each column's rules downward from RulesTop. It runs
 * at construction, after every language change, and once more on the first show, when shifted_
 * adds the 160-twip offset.
 */
#include "scores/ui/RulesPanel.h"

#include "platform/Colors.h"
#include "platform/Texts.h"
#include "platform/Twips.h"

#include <QFontMetrics>

namespace tz
{

namespace
{
constexpr int Shift = 160; // the first opening moves the labels this far right and down
constexpr int TitleTop = 140;
constexpr int TitleHeight = 300;
constexpr int RulesTop = 520;
constexpr int RulesBottom = 5180; // before the shift: the panel is 5540 high
constexpr int Gap = 60;
struct Column {
    int left;
    int width;
};
constexpr Column TazzleColumn{40, 2460};
constexpr Column PairsColumn{2650, 2500};
const QColor TitleBlue = fromBgr(0x7B4E35);

// The height in twips a rule takes in a column at a font size.
int ruleHeight(const QString& text, const QFont& font, int widthTw)
{
    const QFontMetrics m(font);
    // The rectangle is 100000 twips tall so that only the column width limits wrapping. The extra
    // pixel is added before converting back to twips.
    const QRect r = m.boundingRect(QRect(0, 0, twipsToPx(widthTw), 100000), Qt::TextWordWrap, text);
    return pxToTwips(r.height() + 1);
}
} // namespace

RulesPanel::RulesPanel(PanelHost host, Panel* frameInstruct, Image* background) : BoardPanel(std::move(host))
{
    Panel* f = frameInstruct;
    background->setLibraryPicture(QStringLiteral("Form2.ImgFrameInstrBckpic"));
    ImgInstructBck = new Image(f, QStringLiteral("ImgInstructBck"));
    ImgInstructBck->setTwGeometry(0, 0, 5220, 5220);
    ImgInstructBck->setLibraryPicture(QStringLiteral("Form2.ImgInstructBck"));
    Line3 = new Line(f, QStringLiteral("Line3"));
    Line3->setEnds(2570, 490, 2570, 4110);
    Line3->setColor(TitleBlue);
    const auto& texts = rulesTexts();
    for (int i = 0; i < int(texts.size()); ++i) {
        if (texts[i].field != PanelText::Field::Caption)
            continue;
        auto* lbl = new Label(f, QString::fromLatin1(texts[i].control));
        // Whether a label is a title depends on the entry's position in the whole list, tooltip
        // entries included.
        const bool title = i == 0 || i == TazzleRulesCount;
        lbl->setFontSpec(QStringLiteral("Arial"), title ? 9.75 : 8.25, title);
        if (title) {
            lbl->setAlign(Label::Align::Center);
            lbl->setForeColor(TitleBlue);
        }
        (i < TazzleRulesCount ? tazzleColumn : pairsColumn) << lbl;
    }
    ImgHideInstruct = new Image(f, QStringLiteral("ImgHideInstruct"));
    // The close image must exist before attach, which sets its geometry, picture and click
    // handler.
    attach(frameInstruct, background, ImgHideInstruct);
    layoutColumns();
}

void RulesPanel::layoutColumns()
{
    const int offset = shifted_ ? Shift : 0;
    // The largest type that fits both columns in either language.
    double points = 8.25;
    // Sizes are tried from largest to smallest. If none of them fits, points keeps the last one
    // tried, 6.5.
    for (double p : {8.25, 7.5, 7.0, 6.5}) {
        points = p;
        bool fits = true;
        // Both columns must fit at the same size, so one shared type size is chosen for the two of
        // them.
        for (const auto* column : {&tazzleColumn, &pairsColumn}) {
            const int width = column == &tazzleColumn ? TazzleColumn.width : PairsColumn.width;
            int bottom = RulesTop;
            // The font comes from the first rule label, so each column needs its title plus at
            // least one rule.
            QFont font = column->at(1)->font();
            font.setPointSizeF(p);
            // Each rule adds its wrapped height plus Gap. For example, six rules of 400 twips give
            // 520 + 6 × 460 = 3280, which becomes 3220 once the trailing gap is removed, well
            // within 5180.
            for (int i = 1; i < column->size(); ++i)
                bottom += ruleHeight(column->at(i)->caption(), font, width) + Gap;
            // The fit test uses unshifted coordinates, matching RulesBottom, which is also
            // measured before the shift.
            fits = fits && bottom - Gap <= RulesBottom;
        }
        if (fits)
            break;
    }
    for (const auto* column : {&tazzleColumn, &pairsColumn}) {
        const Column c = column == &tazzleColumn ? TazzleColumn : PairsColumn;
        // Titles keep their own size and a fixed 300-twip height. Only the rules take the chosen
        // size.
        column->at(0)->setTwGeometry(c.left + offset, TitleTop + offset, c.width, TitleHeight);
        int top = RulesTop;
        for (int i = 1; i < column->size(); ++i) {
            Label* rule = column->at(i);
            rule->setFontSpec(QStringLiteral("Arial"), points);
            // Heights are measured again with each label's real font, so the layout matches
            // exactly what was tested.
            const int h = ruleHeight(rule->caption(), rule->font(), c.width);
            rule->setTwGeometry(c.left + offset, top + offset, c.width, h);
            top += h + Gap;
        }
    }
}

void RulesPanel::show()
{
    if (!shifted_) {
        // shifted_ is set before layoutColumns so the labels take the offset. The background and
        // the divider line then move by the same 160 twips (2570 becomes 2730, 490 becomes 650).
        shifted_ = true;
        layoutColumns();
        ImgInstructBck->moveTw(160, 160);
        Line3->setEnds(2730, 650, 2730, 4270);
    }
    showOverBoard(QStringLiteral("Instructions Tazzle"));
}

void RulesPanel::applyLanguage(qint16 language)
{
    applyTexts(rulesTexts(), language);
    // New captions change the wrapped heights, so the columns are restacked and may take a
    // different size.
    layoutColumns();
}

} // namespace tz
