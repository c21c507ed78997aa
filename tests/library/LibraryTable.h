// What the game expects to find: every scenery item with its size, and every picture of the windows'
// image library with its size. Arrays are written with their indexes; "Window.Control" names are
// design-time pictures of a window other than the hidden library.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace tzlibtest
{

// One name the store or library must hold, with the pixel size its picture must have; the tests
// compare against these entries.
struct Expected {
    QString name;
    QSize size;
};

inline QStringList split(const char* names)
{
    // Splits on single spaces and keeps empty parts, so each name list needs exactly one space
    // between names: a doubled or trailing space would add an empty name. Adjacent literals below
    // therefore end with a space whenever a name follows in the next literal.
    return QString::fromLatin1(names).split(QLatin1Char(' '));
}

inline void addAll(std::vector<Expected>& out, const char* names, QSize size)
{
    // Every name in the list gets the same size.
    for (const QString& n : split(names))
        out.push_back({n, size});
}

inline void addArray(std::vector<Expected>& out, const char* array, int first, int last, QSize size)
{
    // The range is inclusive and each entry is named "Array(i)": first 2 and last 9 give
    // ImgBtnz(2) to ImgBtnz(9), eight entries. A first above last adds nothing.
    for (int i = first; i <= last; ++i)
        out.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i), size});
}

// The JPEG items of the scenery.
inline std::vector<Expected> sceneryItems()
{
    std::vector<Expected> out;
    // Board backs are 30 wide and 18 high.
    addAll(out,
           "BCKBLU1 BCKBLU2 BCKBLU3 BCKBLU4 BCKGLD2 BCKGLD3 BCKGLD4 BCKGRN1 BCKGRN2 BCKGRN3 BCKGRN4 BCKORNG1 "
           "BCKORNG2 BCKPINK1 BCKPPL1 BCKPPL2 BCKPPL4 BCKRED1 BCKRED2 BCKRED3 BCKSLVR1 BCKSLVR2 BCKSLVR3 "
           "BCKSLVR5",
           QSize(30, 18));
    addAll(
        out,
        "EXITBLU1 EXITBLU2 EXITBLU3 EXITBLU4 EXITBLU5 EXITCHR EXITGLD1 EXITGLD2 EXITGRN1 EXITGRN2 EXITORNG1 "
        "EXITORNG2 EXITORNG3 EXITPINK1 EXITPINK2 EXITPPL1 EXITPPL2 EXITPPL3 EXITSLVR EXITWHT",
        QSize(11, 11));
    // Scenery tubes stand upright, 18 wide and 420 high.
    addAll(out,
           "TUBEBLU1 TUBEBLU2 TUBEGLD1 TUBEGLD2 TUBEGRN1 TUBEGRN2 TUBEORNG1 TUBEORNG2 TUBEORNG3 TUBEPINK "
           "TUBEPPL1 "
           "TUBEPPL2 TUBESLVR TUBEWHT1 TUBEWHT2",
           QSize(18, 420));
    // The side bar is 22 wide and 770 high, while the library bars are 770 by 22.
    out.push_back({QStringLiteral("BARWHTMP"), QSize(22, 770)});
    return out;
}

inline const char* const kTubePairs =
    "TUBEBLU1:ImgTubeBlu1 TUBEBLU2:ImgTubeBlu2 TUBEGLD1:ImgTubeGld1 TUBEGLD2:ImgTubeGld2 "
    "TUBEGRN1:ImgTubeGrn1 "
    "TUBEGRN2:ImgTubeGrn2 TUBEORNG1:ImgTubeOrng1 TUBEORNG2:ImgTubeOrng2 TUBEORNG3:ImgTubeOrng3 "
    "TUBEPINK:ImgTubePink TUBEPPL1:ImgTubePpl1 TUBEPPL2:ImgTubePpl2 TUBESLVR:ImgTubeSlvr "
    "TUBEWHT1:ImgTubeWht1 "
    "TUBEWHT2:ImgTubeWht2";

// Every picture of the image library.
inline std::vector<Expected> libraryPictures()
{
    std::vector<Expected> out;
    const QSize match(64, 64);
    // All five arrays share the 64 x 64 size; ImgDoMeeny3 holds only indexes 20 and 21.
    addArray(out, "ImgHRABL", 0, 36, match);
    addArray(out, "ImgHRA", 0, 63, match);
    addArray(out, "ImgMeeny", 0, 42, match);
    addArray(out, "ImgDoMeeny", 0, 41, match);
    addArray(out, "ImgDoMeeny3", 20, 21, match);

    addAll(
        out,
        "ImgBlubig1 ImgBlubig2 ImgBlubig3 ImgBlubig4 ImgBlubig5 ImgChrbig ImgSlvrbig ImgOrngbig1 ImgOrngbig2 "
        "ImgOrngbig3 ImgGldbig1 ImgGldbig2 ImgPnkbig1 ImgPnkbig2 ImgPplbig1 ImgPplbig2 ImgPplbig3 ImgGrnbig1 "
        "ImgGrnbig2 ImgWhtbig",
        QSize(96, 32));
    const QSize face(80, 40);
    // ImgBtnz holds indexes 0, 2 to 9, 14 to 17 and 29 to 68, which makes 1 + 8 + 4 + 40 = 53
    // entries. Indexes 1, 10 to 13 and 18 to 28 are not expected.
    addArray(out, "ImgBtnz", 0, 0, face);
    addArray(out, "ImgBtnz", 2, 9, face);
    addArray(out, "ImgBtnz", 14, 17, face);
    addArray(out, "ImgBtnz", 29, 68, face);
    addAll(out, "ImgXoutA ImgXoutB", QSize(16, 16));

    addAll(out,
           "ImgSqBlu1 ImgSqBlu2 ImgSqBlu3 ImgSqBlu4 ImgSqChr ImgSqSlvr ImgSqWht ImgSqPnk ImgSqPpl ImgSqGrn "
           "ImgSqGold ImgSqOrng ImgSqTang ImgRoundBlu1 ImgRoundBlu2 ImgRoundGld1 ImgRoundGld2 ImgRoundPink "
           "ImgRoundRuby ImgRoundWht",
           QSize(70, 70));

    // frmRotate.ImgFirst carries a window prefix, so it is a design-time picture of that window,
    // listed here at the bar size.
    addAll(out,
           "ImgBarBlu1 ImgBarBlu2 ImgBarGold1 ImgBarGold2 ImgBarOrng1 ImgBarOrng2 ImgBarOrng3 ImgBarPink "
           "ImgBarPpl1 ImgBarPpl2 ImgBarGrn ImgBarWht1 ImgBarWht2 frmRotate.ImgFirst",
           QSize(770, 22));
    // Only the text after the colon is kept: "TUBEBLU1:ImgTubeBlu1" gives ImgTubeBlu1. These
    // pictures are 420 by 18, the scenery tube size turned on its side.
    for (const QString& pair : split(kTubePairs))
        out.push_back({pair.section(QLatin1Char(':'), 1), QSize(420, 18)});
    // Each of the 17 suffixes adds two entries: ImgxTube<suffix> at 320 x 320 and
    // ImgxTube<suffix>sm at 180 x 180, 34 in all.
    for (const QString& f :
         split("Blu1 Blu2 Blu3 Gld1 Gld2 Orng1 Orng2 Pink1 Pink2 Ppl1 Ppl2 Grn1 Grn2 Wht1 Wht2 "
               "Slvr1 Red1")) {
        out.push_back({QStringLiteral("ImgxTube") + f, QSize(320, 320)});
        out.push_back({QStringLiteral("ImgxTube") + f + QStringLiteral("sm"), QSize(180, 180)});
    }
    const QSize chx[] = {{79, 79}, {150, 150}, {200, 200}, {100, 100}, {200, 100}, {200, 100}};
    // The indexes run from 1 to 6, not from 0, and each takes its own size from chx: ImgChxBack(5)
    // is 200 x 100.
    for (int i = 0; i < 6; ++i)
        out.push_back({QStringLiteral("ImgChxBack(%1)").arg(i + 1), chx[i]});

    const struct {
        const char* name;
        int w, h;
    } windows[] = {
        {"Form1.ImgIcoTtl", 16, 16},
        {"Form1.Image1", 64, 64},
        {"Form1.Image2", 320, 60},
        {"Form1.ImgCDtime", 69, 69},
        {"Form1.ImgCancel", 60, 20},
        {"Form1.ImgBolt", 16, 16},
        {"Form1.ImgBolt1", 16, 16},
        {"Form1.ImgBolt2", 16, 16},
        {"Form1.ImgLtsPlay", 90, 31},
        {"Form2.ImgFrameAboutBckpic", 197, 215},
        {"Form2.ImgNow", 200, 196},
        {"Form2.ImgAbtTop", 184, 20},
        {"Form2.ImgUpdater", 150, 22},
        {"Form2.ImgUpdater2", 150, 22},
        {"Form2.ImgInstructBck", 348, 348},
        {"Form2.ImgFrameInstrBckpic", 369, 369},
        {"Form2.ImgScoreBoardBck", 348, 300},
        {"Form2.ImgFrameHSBckpic", 369, 369},
        {"Form2.ImgSBtitle", 330, 34},
        {"frmUpdate.ImgUpdater", 89, 33},
        {"frmUpdate.ImgSmily", 32, 32},
        {"frmUpdate.ImgRedPyer", 16, 16},
        {"frmUpdate.ImgBack", 320, 225},
        {"Frm2PuzzPix.ImgVaImageBck", 397, 475},
        {"Form3.picSource", 200, 200},
        {"Form3.newstar(0)", 32, 32},
    };
    // Window names are pushed as written, prefix included.
    for (const auto& w : windows)
        out.push_back({QString::fromLatin1(w.name), QSize(w.w, w.h)});
    return out;
}

} // namespace tzlibtest
