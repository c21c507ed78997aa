/*
 * Works out the update window's look from a board's controls and the game's shared draws. The
 * board's pictures and colours are copied first. Random draws then come in a fixed order: the
 * background only when tubes are prepared, then the smiley's set and element. The message colour
 * comes from the tube's rows, or else from the last back.
 */
#include "scenery/core/UpdateDressing.h"

#include <QStringList>

namespace tz::scenery
{

namespace
{
bool is(const QString& s, const char* text)
{
    return s == QLatin1String(text);
}
} // namespace

// Each branch sets the tube's default and lets a family and variant row replace it; a tube no
// branch names gives nothing.
std::optional<QColor> tubeMessageColour(const BoardLook& b, int n, int t, bool* titleAndButtonWhite)
{
    const QString& tube = b.tubeName;
    const QString& f = b.family;
    const QColor text = b.textColour, accent = b.accentColour;
    std::optional<QColor> c;
    // Each tube's rows in order; a later one replaces an earlier one.
    if (is(tube, "TUBEBLU1")) {
        c = accent;
        if (is(f, "Blue") && t == 1 && n == 4)
            c = text;
    } else if (is(tube, "TUBEBLU2")) {
        c = text;
        if (is(f, "Blue") && t == 2 && n == 4) {
            c = QColor(Qt::white);
            if (titleAndButtonWhite)
                *titleAndButtonWhite = true;
        }
    } else if (is(tube, "TUBEGLD1") || is(tube, "TUBEGLD2")) {
        c = accent;
    } else if (is(tube, "TUBEGRN1") || is(tube, "TUBEGRN2")) {
        // Green rows hold only in the Green family, for t 1 or 2 on TUBEGRN1 and t 3 up on
        // TUBEGRN2. There n 1 or 4 gives the accent, n 2 or 3 the text, and any other n nothing.
        const bool rowHolds = is(f, "Green") && (is(tube, "TUBEGRN1") ? t <= 2 : t >= 3);
        if (rowHolds && (n == 1 || n == 4))
            c = accent;
        else if (rowHolds && (n == 2 || n == 3))
            c = text;
    } else if (is(tube, "TUBEORNG1")) {
        c = text;
    } else if (is(tube, "TUBEORNG2") || is(tube, "TUBEORNG3")) {
        c = text;
        if (is(f, "Orange") && t == 2)
            c = accent;
    } else if (is(tube, "TUBEPINK")) {
        c = accent;
        if (is(f, "Pink") && t <= 3 && n == 2)
            c = text;
        else if (is(f, "Pink") && t <= 3 && n == 3)
            c = QColor(Qt::white);
    } else if (is(tube, "TUBEPPL1")) {
        c = accent;
    } else if (is(tube, "TUBEPPL2")) {
        c = text;
    } else if (is(tube, "TUBESLVR")) {
        c = text;
        if ((is(f, "Orange") && t == 3) || (is(f, "Pink") && t == 4) || is(f, "Purple"))
            c = accent;
    } else if (is(tube, "TUBEWHT1")) {
        c = accent;
        if ((is(f, "Blue") && t == 3 && n == 4) || (is(f, "White") && t == 2 && n >= 2))
            c = text;
    } else if (is(tube, "TUBEWHT2")) {
        c = accent;
        if (is(f, "White") && t == 3 && n >= 2)
            c = text;
    }
    return c;
}

UpdateLook dressUpdateWindow(const BoardLook& b, const SharedLook& shared, Random& random)
{
    UpdateLook look;
    look.closePicture = QStringLiteral("ImgXoutA");
    look.iconPicture = b.buttonPicture;
    look.titleBar = b.barPicture;
    look.titleColour = b.titleColour;
    look.lineColour = b.panelColour;
    look.buttonFace = b.playFace;
    look.buttonCaption = b.playCaption;

    if (shared.tubesPrepared) {
        // The draw is spent even when a cross-tiled tube forces 6, so the smiley's draws keep
        // their place in the sequence; 1, 4 and 6 choose the tube tile.
        int r = random.draw(6);
        if (b.tubesCrossTiled)
            r = 6;
        look.tubeBackground = r == 1 || r == 4 || r == 6;
    }
    look.iconTag = look.tubeBackground ? QStringLiteral("Tubes") : QString();

    if (look.tubeBackground) {
        bool white = false;
        look.messageColour = tubeMessageColour(b, shared.buttonVariant, shared.tubeVariant, &white);
        // Set only by TUBEBLU2 on a Blue board with t 2 and n 4.
        if (white) {
            look.titleColour = Qt::white;
            look.buttonCaption = Qt::white;
        }
    } else if (shared.lastBack) {
        static const QStringList paleBacks = {QStringLiteral("BCKBLU3"),  QStringLiteral("BCKGRN3"),
                                              QStringLiteral("BCKGRN4"),  QStringLiteral("BCKPINK1"),
                                              QStringLiteral("BCKSLVR1"), QStringLiteral("BCKSLVR2"),
                                              QStringLiteral("BCKSLVR3"), QStringLiteral("BCKSLVR5")};
        // With no readable last back the colour stays unset.
        look.messageColour = paleBacks.contains(*shared.lastBack) ? QColor(Qt::white) : b.textColour;
    }

    // A draw of 1 or 2 out of 4 takes the ImgHRABL set, so each set comes half the time.
    if (random.draw(4) <= 2)
        look.smileyPicture = QStringLiteral("ImgHRABL(%1)").arg(random.draw(36));
    else
        look.smileyPicture = QStringLiteral("ImgHRA(%1)").arg(random.draw(63));
    return look;
}

} // namespace tz::scenery
