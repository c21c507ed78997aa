/*
 * Chooses and lays out the screen backdrop behind a game window. chooseBackdrop draws from a
 * Random the window's tag, what fills the holder (a picture name or a plain colour), the
 * decoration kind and side, 24 distinct thumbnails for picture decorations, and a layout number.
 * BackdropState carries markers between calls: a plain choice stays plain, and a corner mode is
 * read and then cleared. layoutAction turns the layout number into hiding, a ring or an
 * arrangement; ring places 24 decorations around a 7 by 7 grid, and arrange fits them into the
 * screen margins around the window, hiding those that don't fit.
 */
#include "scenery/core/Backdrop.h"
#include "scenery/core/OneOf.h"

#include "platform/Twips.h"

#include <initializer_list>

namespace tz::scenery
{

namespace
{

QString s(const char* t)
{
    return QString::fromLatin1(t);
}
QString chx(int i)
{
    return QStringLiteral("ImgChxBack(%1)").arg(i);
}

// The draw is clamped into 1..n before indexing, so each table's length must equal form3Count for
// its family; for example Gold with r = 3 gives chx(6), "ImgChxBack(6)".
QString form3Picture(Family f, int r)
{
    switch (f) {
    case Family::Blue:
        return chx(std::array{1, 2, 3, 6}[size_t(qBound(1, r, 4) - 1)]);
    case Family::Purple:
        return chx(std::array{1, 2, 4, 6}[size_t(qBound(1, r, 4) - 1)]);
    case Family::White:
        return chx(std::array{1, 2, 3, 4, 6}[size_t(qBound(1, r, 5) - 1)]);
    case Family::Gold:
        return chx(std::array{5, 6, 6, 5}[size_t(qBound(1, r, 4) - 1)]);
    case Family::Pink:
        return chx(std::array{1, 6, 6, 1}[size_t(qBound(1, r, 4) - 1)]);
    case Family::Orange:
        return QStringLiteral("ImgTubeOrng%1").arg(std::array{1, 2, 2, 3, 1, 3}[size_t(qBound(1, r, 6) - 1)]);
    case Family::Green:
        return QStringLiteral("ImgTubeGrn%1").arg(std::array{1, 2, 2, 1}[size_t(qBound(1, r, 4) - 1)]);
    }
    // Reached only for a Family value outside the switch's cases.
    return chx(1);
}

int form3Count(Family f)
{
    switch (f) {
    case Family::Orange:
        return 6;
    case Family::White:
        return 5;
    default:
        return 4;
    }
}

// The tiled square for a "BacksTiled" backdrop; empty when the family gives none.
QString tiledSquare(Random& random, const BackdropInputs& in, bool& plainInstead)
{
    // Redraws at most 32 times while the name equals the board's own face square, so a source that
    // keeps repeating it still ends, returning that same square.
    const auto pickDistinct = [&](int n, auto nameOf) {
        QString name = nameOf(random.draw(n));
        // A board with a face square of its own never tiles its backdrop with the same square.
        for (int tries = 0; !in.ownFaceSquare.isEmpty() && name == in.ownFaceSquare && tries < 32; ++tries)
            name = nameOf(random.draw(n));
        return name;
    };
    switch (in.family) {
    case Family::Blue:
        return pickDistinct(7, [](int r) {
            static const char* const t[] = {"ImgSqBlu1", "ImgSqBlu2", "ImgSqBlu3", "ImgSqBlu4",
                                            "ImgSqChr",  "ImgSqSlvr", "ImgSqWht"};
            return s(t[qBound(1, r, 7) - 1]);
        });
    case Family::White:
        return pickDistinct(6, [](int r) {
            return s(oneOf(r, {1, 4}) ? "ImgSqChr" : oneOf(r, {2, 6}) ? "ImgSqSlvr" : "ImgSqWht");
        });
    case Family::Orange:
        return pickDistinct(8, [](int r) {
            return s(oneOf(r, {1, 4})   ? "ImgSqOrng"
                     : oneOf(r, {5, 7}) ? "ImgSqTang"
                     : oneOf(r, {2, 8}) ? "ImgSqSlvr"
                                        : "ImgSqWht");
        });
    case Family::Pink:
        return pickDistinct(4, [](int r) { return s(oneOf(r, {1, 3}) ? "ImgSqPnk" : "ImgSqWht"); });
    // Gold without a round face gives no square and asks the caller for a plain colour instead; it
    // is the only case that sets plainInstead.
    case Family::Gold:
        if (in.roundFace)
            return s("ImgSqGold");
        plainInstead = true;
        return {};
    // Purple and Green draw once and decide from the face inputs rather than through pickDistinct;
    // an empty result leaves the choice without a holder picture.
    case Family::Purple: {
        const int r = random.draw(6);
        if (in.roundFace) {
            if (in.faceColour == QLatin1String("Pink"))
                return s(r >= 3 ? "ImgSqPnk" : "ImgSqWht");
            if (in.faceColour == QLatin1String("Blue"))
                return s(r >= 3 ? "ImgSqPpl" : "ImgSqWht");
            return {};
        }
        if (in.ownFaceSquare == QLatin1String("ImgSqWht"))
            return s(r >= 4 ? "ImgSqPnk" : "ImgSqPpl");
        return s("ImgSqWht");
    }
    case Family::Green: {
        const int r = random.draw(5);
        if (in.roundFace)
            return r >= 4 ? s("ImgSqGrn") : r <= 2 ? s("ImgSqWht") : QString();
        if (in.ownFaceSquare == QLatin1String("ImgSqGrn"))
            return s("ImgSqWht");
        if (in.ownFaceSquare == QLatin1String("ImgSqWht"))
            return s("ImgSqGrn");
        return {};
    }
    }
    return {};
}

} // namespace

BackdropChoice chooseBackdrop(Random& random, const BackdropInputs& in, BackdropState& state)
{
    BackdropChoice c;
    // For example k = 6 gives "Tubes" only for Orange or Green; for other families it falls to
    // "Form3Pix", as k = 3, 7, 11 and 15 always do.
    const int k = random.draw(15);
    if (oneOf(k, {1, 2, 8, 13}))
        c.windowTag = s("Backs");
    else if (oneOf(k, {4, 5, 9, 10, 12, 14}) ||
             (k == 6 && (in.family == Family::Orange || in.family == Family::Green)))
        c.windowTag = s("Tubes");
    else
        c.windowTag = s("Form3Pix");

    if (c.windowTag == QLatin1String("Tubes")) {
        const int r = random.draw(7);
        c.holder = HolderSource::Picture;
        // Four of seven draws take the prepared tube source; without prepared tubes every draw
        // takes ImgTube1.
        c.holderPicture = s(oneOf(r, {1, 2, 5, 7}) && in.tubesPrepared ? "OPBsource" : "ImgTube1");
    } else if (c.windowTag == QLatin1String("Form3Pix")) {
        c.holder = HolderSource::Picture;
        c.holderPicture = form3Picture(in.family, random.draw(form3Count(in.family)));
    } else {
        const int r = random.draw(8);
        // Three of eight draws give a plain colour; the marker written here is what the check
        // below turns into the window's tag.
        if (oneOf(r, {2, 5, 7})) {
            c.holder = HolderSource::PlainColour;
            state.sourceMarker = s("BacksNoTile");
        } else {
            state.sourceMarker = s("BacksTiled");
        }
    }
    // A plain backdrop left by an earlier choice keeps later choices untiled.
    if (state.sourceMarker == QLatin1String("BacksNoTile") ||
        state.sourceMarker == QLatin1String("BacksTiled"))
        c.windowTag = state.sourceMarker;

    if (c.windowTag == QLatin1String("BacksTiled")) {
        // The tiled marker is consumed here, so only "BacksNoTile", which this function never
        // clears, carries into later calls; Gold's plain fallback changes the tag but leaves the
        // marker empty.
        state.sourceMarker.clear();
        bool plain = false;
        const QString square = tiledSquare(random, in, plain);
        if (plain) {
            c.holder = HolderSource::PlainColour;
            c.holderPicture.clear();
            c.windowTag = s("BacksNoTile");
        } else if (!square.isEmpty()) {
            c.holder = HolderSource::Picture;
            c.holderPicture = square;
            // The square is remembered only for these four families; being neither tag, it never
            // makes the next call tiled.
            if (in.family == Family::Blue || in.family == Family::White || in.family == Family::Orange ||
                in.family == Family::Pink)
                state.sourceMarker = square;
        }
    }

    // A "Fresh" corner mode forces picture decorations and is cleared before returning, so it acts
    // on one call only.
    const bool fresh = state.cornerMode == QLatin1String("Fresh");
    const int d = random.draw(12);
    // Of twelve draws three give Buttons, three Backs and six Pix.
    c.decorationKind = s(oneOf(d, {3, 5, 11}) ? "Buttons" : oneOf(d, {1, 7, 9}) ? "Backs" : "Pix");
    if ((c.decorationKind == QLatin1String("Backs") && in.roundFace) ||
        c.windowTag == QLatin1String("BacksTiled") || fresh)
        c.decorationKind = s("Pix");

    if (c.decorationKind == QLatin1String("Buttons")) {
        c.decorationSide = 18;
    } else if (c.decorationKind == QLatin1String("Backs")) {
        const int side = random.draw(10);
        c.decorationSide = oneOf(side, {7, 10})  ? 36
                           : oneOf(side, {2, 9}) ? 32
                           : oneOf(side, {1, 5}) ? 28
                           : oneOf(side, {4, 6}) ? 24
                                                 : 20;
    } else {
        const int side = random.draw(8);
        c.decorationSide = oneOf(side, {2, 7})   ? 60
                           : oneOf(side, {1, 5}) ? 50
                           : oneOf(side, {4, 6}) ? 40
                                                 : 30;
        // Index t marks thumbnail t as taken, for t in 1..thumbnailCount; drawing 24 distinct ones
        // needs thumbnailCount to be at least 24.
        QVector<bool> used(in.thumbnailCount + 1, false);
        for (int i = 0; i < 24; ++i) {
            int t = random.draw(in.thumbnailCount);
            // A scripted source may repeat itself for ever; past a bound the next unused one serves.
            for (int tries = 0; used[t] && tries < 1000; ++tries)
                t = random.draw(in.thumbnailCount);
            // Linear probe with wrap-around: with 84 thumbnails a taken 84 moves on to 1.
            while (used[t])
                t = t % in.thumbnailCount + 1;
            used[t] = true;
            c.thumbnails << t;
        }
    }

    // The overrides apply in order: a strip layout's 1 replaces BacksNoTile's 2, and a hidden
    // board surface turns any layout above 1 into 12, the ring.
    c.layout = random.draw(11);
    if (c.windowTag == QLatin1String("BacksNoTile"))
        c.layout = 2;
    if (in.stripLayout)
        c.layout = 1;
    if (c.layout > 1 && in.boardSurfaceHidden)
        c.layout = 12;
    if (fresh)
        state.cornerMode.clear();
    return c;
}

LayoutAction layoutAction(int layout)
{
    if (oneOf(layout, {1, 4, 9}))
        return LayoutAction::Hide;
    if (layout == 12)
        return LayoutAction::Ring;
    return LayoutAction::Arrange;
}

// Equal gaps around seven squares per side, numbered clockwise from the top-left corner: 1 to 7
// along the top, 8 to 13 down the right, 14 to 19 back along the bottom, 20 to 24 up the left.
// With W = 740 and side 60, gx = (740 - 420) / 8 = 40, so the lefts are 40, 140, ... 640.
void ring(int W, int H, Decorations& d)
{
    const int side = roundEven(d[1].width);
    const int gx = roundEven((W - 7.0 * side) / 8.0);
    const int gy = roundEven((H - 7.0 * side) / 8.0);
    const auto x = [&](int i) { return double(gx + i * (side + gx)); };
    const auto y = [&](int j) { return double(gy + j * (side + gy)); };
    const auto put = [&](int n, int i, int j) {
        d[size_t(n)].left = x(i);
        d[size_t(n)].top = y(j);
    };
    for (int i = 0; i <= 6; ++i)
        put(1 + i, i, 0);
    for (int j = 1; j <= 6; ++j)
        put(7 + j, 6, j);
    for (int i = 5; i >= 0; --i)
        put(14 + (5 - i), i, 6);
    for (int j = 5; j >= 1; --j)
        put(20 + (5 - j), 0, j);
}

namespace
{

// Numbers the decorations differently from ring: 1 to 7 are the top row, 8 to 14 the bottom row,
// 15 to 19 the left column and 20 to 24 the right column, with 1, 7, 8 and 14 as corners.
struct Arranger {
    Decorations& d;
    double W, H, w, h;

    Decoration& at(int n) { return d[size_t(n)]; }
    void hide(int from, int to)
    {
        for (int n = from; n <= to; ++n)
            at(n).visible = false;
    }
    void setTops(int from, int to, double v)
    {
        for (int n = from; n <= to; ++n)
            at(n).top = v;
    }
    void setLefts(int from, int to, double v)
    {
        for (int n = from; n <= to; ++n)
            at(n).left = v;
    }
    // Rows against the top and bottom edges.
    void rowMove()
    {
        // The top row's old offset is added to the bottom row, so centred rows with tops 30 and
        // 630 end at 0 and 660.
        const int a = roundEven(at(1).top);
        setTops(1, 7, 0);
        at(8).top += a;
        setTops(9, 14, at(8).top);
    }
    // Columns against the left and right edges.
    void columnMove()
    {
        // Left column and left corners go to 0; the right column and right corners move right by
        // the same amount.
        const int b = roundEven(at(1).left);
        at(1).left = 0;
        setLefts(15, 19, 0);
        at(8).left = 0;
        at(7).left += b;
        setLefts(20, 24, at(7).left);
        at(14).left = at(7).left;
    }
    // Both rows spread over the full width.
    void spreadRows()
    {
        // With W = 740 and w = 60 the gap is 40, giving lefts 40, 140, ... 640; the bottom row
        // copies them.
        const int g = roundEven((W - 7 * w) / 8);
        at(1).left = g;
        for (int n = 2; n <= 7; ++n)
            at(n).left = at(n - 1).left + w + g;
        for (int n = 8; n <= 14; ++n)
            at(n).left = at(n - 7).left;
    }
    // Both columns spread over the full height, corners included.
    void spreadColumns()
    {
        // The corners of each column share the first and last tops; columns 15 to 19 and 20 to 24
        // fill the five places between.
        const int g = roundEven((H - 7 * h) / 8);
        at(1).top = g;
        at(7).top = g;
        for (int n = 15; n <= 19; ++n)
            at(n).top = (n == 15 ? at(1).top : at(n - 1).top) + h + g;
        at(8).top = at(19).top + h + g;
        at(14).top = at(8).top;
        for (int n = 20; n <= 24; ++n)
            at(n).top = (n == 20 ? at(7).top : at(n - 1).top) + h + g;
    }
};

} // namespace

void arrange(Random& random, const ArrangeInputs& in, BackdropState& state, Decorations& d)
{
    Arranger a{d, double(in.screenWidth), double(in.screenHeight), double(roundEven(d[1].width)),
               double(roundEven(d[1].height))};
    // On a small screen a pending reset hides every decoration and consumes the request, leaving
    // the corner mode as it was.
    if (!in.largeScreen && state.resetRequest == QLatin1String("resetnow")) {
        a.hide(1, 24);
        state.resetRequest.clear();
        return;
    }
    const double W = a.W, H = a.H, w = a.w, h = a.h;

    // A window top under 30 twips or a decoration as tall as the top margin leaves no room for
    // rows, so the middle row pieces are hidden.
    bool vBad = in.windowTopTw < 30;
    const int M = vBad ? 0 : twipsToPx(in.windowTopTw);
    if (h >= M) {
        vBad = true;
        a.hide(2, 6);
        a.hide(9, 13);
    }
    bool hBad = in.windowLeftTw < 30;
    const int N = hBad ? 0 : twipsToPx(in.windowLeftTw);
    if (w >= N) {
        hBad = true;
        a.hide(15, 24);
    }
    // With neither margin usable the corners go too, so all 24 are hidden.
    if (vBad && hBad) {
        for (int n : {1, 7, 8, 14})
            a.at(n).visible = false;
    }

    // Rows are centred in the top margin and in a bottom margin of the same height: M = 100, h =
    // 40, H = 700 give tops 30 and 630.
    if (!vBad) {
        a.setTops(1, 7, M / 2.0 - h / 2);
        a.setTops(8, 14, (H - M) + (M / 2.0 - h / 2));
    }
    // The side columns' lefts, centred in the side margins.
    const auto columnsInMargins = [&] {
        const double left = roundEven(N / 2.0 - w / 2);
        a.at(1).left = left;
        a.setLefts(15, 19, left);
        a.at(8).left = left;
        a.at(7).left = (W - N) + (N / 2.0 - w / 2);
        a.setLefts(20, 24, a.at(7).left);
        a.at(14).left = a.at(7).left;
    };
    if (!vBad && hBad) {
        a.spreadRows();
        if (oneOf(random.draw(5), {2, 4}))
            a.rowMove();
    }
    if (!hBad && vBad) {
        a.spreadColumns();
        columnsInMargins();
        if (oneOf(random.draw(5), {2, 4}))
            a.columnMove();
    }
    if (!hBad && !vBad) {
        columnsInMargins();
        // The row pieces step evenly from corner 1 to corner 7: lefts 30 and 630 give a step of
        // 100.
        const int stepX = roundEven((W - (roundEven(a.at(1).left) + roundEven(W - a.at(7).left))) / 6);
        for (int n = 2; n <= 6; ++n)
            a.at(n).left = a.at(n - 1).left + stepX;
        for (int n = 9; n <= 13; ++n)
            a.at(n).left = a.at(n - 7).left;
        const int stepY = roundEven((H - (roundEven(a.at(1).top) + roundEven(H - a.at(8).top))) / 6);
        for (int n = 15; n <= 19; ++n)
            a.at(n).top = (n == 15 ? a.at(1).top : a.at(n - 1).top) + stepY;
        for (int n = 20; n <= 24; ++n)
            a.at(n).top = a.at(n - 5).top;

        // One draw of 21 picks which moves apply; several sets overlap, so a single value can
        // combine row, column and spreading moves.
        const int v = random.draw(21);
        if (oneOf(v, {7, 11, 19}))
            state.cornerMode = random.draw(6) <= 3 ? QStringLiteral("no1") : QStringLiteral("no2");
        if (oneOf(v, {1, 3, 4, 9})) {
            a.rowMove();
            a.columnMove();
        }
        // The rows go to the edges and the side columns are pushed outward, while the corner
        // pieces keep their places.
        if (oneOf(v, {2, 7, 10, 14, 17})) {
            a.rowMove();
            const int b = roundEven(a.at(1).left);
            a.setLefts(15, 19, 0);
            a.at(20).left += b;
            a.setLefts(21, 24, a.at(20).left);
        }
        if (oneOf(v, {5, 8, 11, 18, 19})) {
            a.columnMove();
            const int t = roundEven(a.at(1).top);
            a.setTops(2, 6, 0);
            a.at(9).top += t;
            a.setTops(10, 13, a.at(9).top);
        }
        if (oneOf(v, {1, 7, 11, 13, 15, 17, 19, 20}))
            a.spreadRows();
        if (oneOf(v, {3, 7, 11, 14, 18, 20})) {
            a.spreadColumns();
            // Here the corners rise to the top edge and the bottom corners take the bottom row's
            // top.
            if (v == 14 || (oneOf(v, {7, 11}) && state.cornerMode == QLatin1String("no1"))) {
                a.at(1).top = 0;
                a.at(7).top = 0;
                a.at(8).top = a.at(9).top;
                a.at(14).top = a.at(9).top;
            }
        }
    }
    // The corner mode set above lives only within this call.
    state.cornerMode.clear();
}

} // namespace tz::scenery
