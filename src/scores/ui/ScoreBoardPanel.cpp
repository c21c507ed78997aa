/*
 * Builds the score board inside FrameHighScores: a title, two column headers, and for each level a
 * level label, a name label and a points label in each column, stored in vectors indexed by level
 * number. show writes each row's name through scoreBoardRowName and shrinks that name's type until
 * it fits, then fills in the points from a ScoreBook. It applies the one-time 160-twip shift on
 * the first opening and shows the board through BoardPanel. applyLanguage rewrites the fixed texts
 * and the level captions, and sets the window caption only while the board is up. fill on its own
 * refreshes just the points.
 */
#include "scores/ui/ScoreBoardPanel.h"

#include "platform/Texts.h"
#include "platform/Twips.h"

#include <QFontMetrics>

namespace tz
{

namespace
{
constexpr int Shift = 160; // the first opening moves the inner controls this far right and down
constexpr int FirstRowTop = 760;
constexpr int RowStep = 440;
constexpr int PairsColumn = 2600; // the PAIRS column starts this far right of the TAZZLE column

Image* makeImage(QWidget* parent, const char* name, const char* picture, int l, int t, int w, int h)
{
    auto* img = new Image(parent, QString::fromLatin1(name));
    img->setTwGeometry(l, t, w, h);
    img->setLibraryPicture(QString::fromLatin1(picture));
    return img;
}

Label* makeLabel(QWidget* parent, const QString& name, int l, int t, int w, int h, const char* font,
                 double points, bool bold, Label::Align align = Label::Align::Left)
{
    auto* lbl = new Label(parent, name);
    lbl->setTwGeometry(l, t, w, h);
    lbl->setFontSpec(QString::fromLatin1(font), points, bold);
    lbl->setAlign(align);
    return lbl;
}

// A long name takes smaller type so that it stays whole in its row (down to 6 points).
double namePoints(const QString& name, int widthTw)
{
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    // Sizes drop by 0.25 from 8.25 and the first whose width fits is returned. If 8.25 is too wide
    // and 8.0 fits, the answer is 8.0. If nothing down to 6.25 fits, 6 is returned without being
    // measured.
    for (double points = 8.25; points > 6; points -= 0.25) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).horizontalAdvance(name) <= twipsToPx(widthTw))
            return points;
    }
    return 6;
}

QString indexed(const char* name, int n)
{
    // indexed("LblTazzleLvl", 3) gives "LblTazzleLvl(3)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n);
}
} // namespace

ScoreBoardPanel::ScoreBoardPanel(PanelHost host) : BoardPanel(std::move(host))
{
    Form& w = host_.window;
    FrameHighScores = new Panel(&w, QStringLiteral("FrameHighScores"));
    // The frame is created hidden and shows only through showOverBoard.
    FrameHighScores->setTwGeometry(3000, 2000, 5540, 5540);
    FrameHighScores->hide();
    Panel* f = FrameHighScores;

    ImgFrameHSBckpic = makeImage(f, "ImgFrameHSBckpic", "Form2.ImgFrameHSBckpic", 0, 0, 5540, 5540);
    // Layout places; the board's first opening moves them into place.
    ImgScoreBoardBck = makeImage(f, "ImgScoreBoardBck", "Form2.ImgScoreBoardBck", 0, 700, 5220, 4500);
    Shape1 = new Shape(f, QStringLiteral("Shape1"));
    Shape1->setTwGeometry(0, 700, 5220, 4500);
    Shape1->setBorder(QColor(0x35, 0x4E, 0x7B), 1);
    Line1_0 = new Line(f, QStringLiteral("Line1(0)"));
    Line1_0->setEnds(2600, 800, 2600, 4270);
    Line1_0->setColor(QColor(0x35, 0x4E, 0x7B));

    ImgSBtitle = makeImage(f, "ImgSBtitle", "Form2.ImgSBtitle", 140, 100, 4700, 360);
    ScoreBoardTitle = makeLabel(f, QStringLiteral("ScoreBoardTitle"), 140, 100, 4700, 360, "Arial", 14.25,
                                true, Label::Align::Center);
    ScoreBoardTitle->setVCenter(true);
    LblTazzleMG = makeLabel(f, QStringLiteral("LblTazzleMG"), 0, 470, 2600, 220, "Arial", 8.25, true,
                            Label::Align::Center);
    LblPairsMG = makeLabel(f, QStringLiteral("LblPairsMG"), PairsColumn, 470, 2620, 220, "Arial", 8.25, true,
                           Label::Align::Center);

    for (auto* v :
         {&LblTazzleLvl, &LblPairsLvl, &LblTazzleName, &LblPairsName, &LblTazzleScore, &LblPairsScore})
        v->fill(nullptr, 11);
    for (int n = 1; n <= ScoreBook::Levels; ++n) {
        // Rows are 440 twips apart. Level 3, for example, starts at 760 + 2 × 440 = 1640.
        const int top = FirstRowTop + (n - 1) * RowStep;
        for (int col = 0; col < 2; ++col) {
            // The PAIRS column repeats the TAZZLE layout 2600 twips to the right. Inside a column,
            // the level label starts at +80, the name at +840 and the points at +2100.
            const int x = col * PairsColumn;
            const bool tazzle = col == 0;
            Label* level = makeLabel(f, indexed(tazzle ? "LblTazzleLvl" : "LblPairsLvl", n), x + 80, top, 760,
                                     400, "Arial", 8.25, true);
            Label* name = makeLabel(f, indexed(tazzle ? "LblTazzleName" : "LblPairsName", n), x + 840, top,
                                    1260, 400, "Courier New", 8.25, true);
            Label* points = makeLabel(f, indexed(tazzle ? "LblTazzleScore" : "LblPairsScore", n), x + 2100,
                                      top, 440, 400, "Arial", 9, false, Label::Align::Right);
            // Every points cell starts with the unset text until fill writes the book's bests.
            points->setCaption(scoreBoardPoints(0));
            (tazzle ? LblTazzleLvl : LblPairsLvl)[n] = level;
            (tazzle ? LblTazzleName : LblPairsName)[n] = name;
            (tazzle ? LblTazzleScore : LblPairsScore)[n] = points;
        }
    }
    ImgHideScores = new Image(f, QStringLiteral("ImgHideScores"));
    attach(FrameHighScores, ImgFrameHSBckpic, ImgHideScores);
}

void ScoreBoardPanel::firstOpeningLayout()
{
    if (shifted_)
        return;
    shifted_ = true;
    // Only the inner controls move by the offset. The background keeps its place at 0,0, and the
    // close image is placed by showOverBoard. The line and the inner background are set directly
    // to their unshifted positions plus 160.
    QList<Control*> inner{ImgSBtitle, ScoreBoardTitle, LblTazzleMG, LblPairsMG, Shape1};
    for (const auto* v :
         {&LblTazzleLvl, &LblPairsLvl, &LblTazzleName, &LblPairsName, &LblTazzleScore, &LblPairsScore})
        for (int n = 1; n <= ScoreBook::Levels; ++n)
            inner << (*v)[n];
    for (Control* c : inner)
        c->moveTw(c->twLeft() + Shift, c->twTop() + Shift);
    // 2600 + 160 = 2760 and 800 + 160 = 960, so the line keeps its length.
    Line1_0->setEnds(2760, 960, 2760, 4430);
    ImgScoreBoardBck->moveTw(160, 860);
}

void ScoreBoardPanel::fill(const ScoreBook& book)
{
    for (int n = 1; n <= ScoreBook::Levels; ++n) {
        LblTazzleScore[n]->setCaption(scoreBoardPoints(book.best(MatchGame::Tazzle, n)));
        LblPairsScore[n]->setCaption(scoreBoardPoints(book.best(MatchGame::Pairs, n)));
    }
}

void ScoreBoardPanel::show(const ScoreBook& book, const QString& nameBoxText, const QString& playerName)
{
    const qint16 lang = host_.language();
    // The current player's name is worked out once and handed to every row that has no best yet.
    const QString current = scoreBoardName(nameBoxText, playerName, lang);
    for (int n = 1; n <= ScoreBook::Levels; ++n) {
        for (const MatchGame g : {MatchGame::Tazzle, MatchGame::Pairs}) {
            const QString name = scoreBoardRowName(book.best(g, n), book.bestName(g, n), current, lang);
            Label* row = (g == MatchGame::Tazzle ? LblTazzleName : LblPairsName)[n];
            row->setCaption(name);
            // Each row's type is chosen against that row's own width, so a long name shrinks only
            // its own row.
            row->setFontSpec(QStringLiteral("Courier New"), namePoints(name, row->twWidth()), true);
        }
    }
    fill(book);
    // The shift is applied before showOverBoard, so even the first showing already appears with
    // the moved controls.
    firstOpeningLayout();
    showOverBoard(pick(lang, "Tazzle High-Scores", "Tazzle Pointages"));
}

void ScoreBoardPanel::applyLanguage(qint16 language)
{
    applyTexts(scoreBoardTexts(), language);
    for (int n = 1; n <= ScoreBook::Levels; ++n) {
        LblTazzleLvl[n]->setCaption(scoreBoardLevel(n, language));
        LblPairsLvl[n]->setCaption(scoreBoardLevel(n, language));
    }
    // While the board is hidden, its caption is left for show to set on the next opening.
    if (showing())
        host_.window.setCaption(pick(language, "Tazzle High-Scores", "Tazzle Pointages"));
}

} // namespace tz
