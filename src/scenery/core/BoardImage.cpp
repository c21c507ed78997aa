/*
 * Makes the random choices behind a match board's image and turns them into geometry and picture
 * names. A source, a mode, a photograph number and a margin are each decided by whether a draw
 * falls in fixed value lists, and big boxes on high levels draw again. boxesRect and imageRect
 * turn the board's box area into the image rectangle in twips for the chosen mode. frameThickness
 * maps that width to a tube frame thickness, and framePicture names the frame picture from the
 * face colour and a draw. Nothing is kept between calls, and each choice takes its draws from the
 * caller's Random in the order written.
 */
#include "scenery/core/BoardImage.h"
#include "scenery/core/OneOf.h"

#include <initializer_list>

namespace tz::scenery
{

// None and any value outside the switch return an empty string, which the header gives as the name
// for no mode.
QString modeName(ImageMode m)
{
    switch (m) {
    case ImageMode::One:
        return QStringLiteral("One");
    case ImageMode::Two:
        return QStringLiteral("Two");
    case ImageMode::Three:
        return QStringLiteral("Three");
    case ImageMode::None:
        break;
    }
    return {};
}

ImageSource chooseImageSource(Random& random, bool tubesPrepared, bool xtiled)
{
    // Without the prepared tube pictures only the back can serve, and no draw is taken.
    if (!tubesPrepared)
        return ImageSource::Back;
    // With the tubes spanning the frame, the back is never chosen: a draw of 1, 3 or 6 out of 7
    // gives the tubes, and any other value gives a photograph.
    if (xtiled)
        return oneOf(random.draw(7), {1, 3, 6}) ? ImageSource::Tubes : ImageSource::Photo;
    // Out of 11, a draw of 1, 3 or 9 gives the tubes and 2, 5 or 7 the back; every other value
    // gives a photograph.
    const int d = random.draw(11);
    if (oneOf(d, {1, 3, 9}))
        return ImageSource::Tubes;
    if (oneOf(d, {2, 5, 7}))
        return ImageSource::Back;
    return ImageSource::Photo;
}

ImageMode chooseImageMode(Random& random, bool photo, int boxSize, int boardLevel)
{
    const int d = random.draw(photo ? 12 : 9);
    ImageMode m = oneOf(d, {1, 3, 7})       ? ImageMode::One
                  : oneOf(d, {2, 4, 9, 10}) ? ImageMode::Two
                                            : ImageMode::Three;
    // Big boxes (960 above level 2, 720 above level 3) discard the first result, after it has
    // taken its draw, and draw again out of 6. Then 1, 2 or 4 gives One and anything else Three,
    // so mode Two never comes out there.
    if ((boxSize == 960 && boardLevel > 2) || (boxSize == 720 && boardLevel > 3))
        m = oneOf(random.draw(6), {1, 2, 4}) ? ImageMode::One : ImageMode::Three;
    return m;
}

int choosePhoto(Random& random)
{
    // Each listed draw is moved up by one, so some numbers never come out and some come from two
    // draws. A draw of 3 returns 4 and a draw of 4 returns 5, so 3 is never returned, 5 comes from
    // draws 4 and 5, and the same holds for 6, 10, 13, 16 and 18.
    int e = random.draw(42);
    if (oneOf(e, {3, 4, 6, 7, 10, 13, 16, 18}))
        ++e;
    return e;
}

int chooseMargin(Random& random, int boxSize, int boardLevel)
{
    const int d = random.draw(9);
    // Any draw outside the four pairs falls back to boardLevel + 2, only a few twips, e.g. 5 on
    // level 3.
    int m = oneOf(d, {4, 6})   ? 600
            : oneOf(d, {3, 8}) ? 480
            : oneOf(d, {2, 5}) ? 360
            : oneOf(d, {1, 7}) ? 240
                               : boardLevel + 2;
    // Boxes that are small for their level take a second draw, which doubles the margin on 2, 4 or
    // 5. For example, 480 boxes on level 2 with a first draw of 3 give 480, and a second draw of 4
    // makes that 960.
    if ((boxSize == 480 && boardLevel < 6) || (boxSize == 720 && boardLevel < 4) ||
        (boxSize == 960 && boardLevel == 1)) {
        if (oneOf(random.draw(6), {2, 4, 5}))
            m *= 2;
    }
    return m;
}

QRect boxesRect(const BoxArea& a, bool useFirstBoxSize)
{
    const int w = useFirstBoxSize ? a.firstBox.width() : a.boxWidth;
    const int h = useFirstBoxSize ? a.firstBox.height() : a.boxHeight;
    const int n = a.perSide;
    // Separated boxes add a gap between neighbours only, none after the last: 3 boxes of 400 with
    // a gap of 20 span 3 × 420 − 20 = 1240.
    const int width = a.separated ? (w + a.gap) * n - a.gap : n * w;
    const int height = a.separated ? (h + a.gap) * n - a.gap : n * h;
    return QRect(a.firstBox.topLeft(), QSize(width, height));
}

QRect imageRect(ImageMode m, const BoxArea& a, int margin)
{
    switch (m) {
    case ImageMode::One:
        return boxesRect(a, true);
    case ImageMode::Two: {
        const QRect r = boxesRect(a, false);
        // The margin is split around the boxes: 600 moves the left and top out by 300 and adds 600
        // to each size. An odd 601 puts 300 on the left and 301 on the right.
        return QRect(r.left() - margin / 2, r.top() - margin / 2, r.width() + margin, r.height() + margin);
    }
    case ImageMode::Three:
        return QRect(-20, -20, a.frame.width() + 40, a.frame.height() + 40);
    case ImageMode::None:
        break;
    }
    return {};
}

int frameThickness(int W)
{
    // Narrow bounds are exclusive and wide ones inclusive. Below 1000 gives 0, and 2000 falls
    // below 2100 and gives 80. 3800 itself matches no narrow row and returns 0, while 3801 goes to
    // the wide table and gets 100.
    if (W <= 3800) {
        static const struct {
            int below, t;
        } narrow[] = {{1000, 0},   {1600, 60},  {1700, 70},  {2100, 80},  {2200, 90},
                      {2400, 100}, {2500, 110}, {2700, 120}, {2900, 130}, {3100, 140},
                      {3200, 150}, {3500, 160}, {3600, 170}, {3700, 180}, {3800, 200}};
        for (const auto& r : narrow)
            if (W < r.below)
                return r.t;
        return 0; // exactly 3800
    }
    static const struct {
        int upTo, t;
    } wide[] = {{4000, 100}, {4200, 110}, {4600, 120}, {4900, 130}, {5300, 140},
                {5400, 150}, {5900, 160}, {6400, 170}, {7000, 180}};
    for (const auto& r : wide)
        if (W <= r.upTo)
            return r.t;
    return 0;
}

QString framePicture(const QString& colour, bool bigger, int r)
{
    QString name;
    // Sets name to a when the draw is in first, else to b, so each colour splits draws 1..6 three
    // and three between its two pictures.
    const auto pick = [&](std::initializer_list<int> first, const char* a, const char* b) {
        name = QString::fromLatin1(oneOf(r, first) ? a : b);
    };
    // Blue spreads draws 1–2, 3–4 and 5 upward over three pictures, and Red always takes one
    // picture. Any colour not named here, White included, falls to the white and silver pictures,
    // in an order that differs between the size classes.
    if (colour == QLatin1String("Blue"))
        name = QStringLiteral("ImgxTubeBlu%1").arg(r <= 2 ? 1 : r <= 4 ? 2 : 3);
    else if (colour == QLatin1String("Gold"))
        bigger ? pick({1, 2, 5}, "ImgxTubeGld1", "ImgxTubeGld2")
               : pick({1, 3, 4}, "ImgxTubeGld1", "ImgxTubeGld2");
    else if (colour == QLatin1String("Orange"))
        bigger ? pick({1, 3, 6}, "ImgxTubeOrng1", "ImgxTubeOrng2")
               : pick({1, 2, 4}, "ImgxTubeOrng1", "ImgxTubeOrng2");
    else if (colour == QLatin1String("Pink"))
        bigger ? pick({2, 3, 6}, "ImgxTubePink1", "ImgxTubePink2")
               : pick({2, 4, 6}, "ImgxTubePink1", "ImgxTubePink2");
    else if (colour == QLatin1String("Purple"))
        bigger ? pick({3, 4, 5}, "ImgxTubePpl1", "ImgxTubePpl2")
               : pick({1, 5, 6}, "ImgxTubePpl1", "ImgxTubePpl2");
    else if (colour == QLatin1String("Green"))
        bigger ? pick({2, 5, 6}, "ImgxTubeGrn1", "ImgxTubeGrn2")
               : pick({1, 2, 5}, "ImgxTubeGrn1", "ImgxTubeGrn2");
    else if (colour == QLatin1String("Red"))
        name = QStringLiteral("ImgxTubeRed1");
    else if (bigger)
        name = QString::fromLatin1(r <= 2 ? "ImgxTubeWht1" : r <= 4 ? "ImgxTubeWht2" : "ImgxTubeSlvr1");
    else
        name = QString::fromLatin1(r <= 2 ? "ImgxTubeSlvr1" : r <= 4 ? "ImgxTubeWht1" : "ImgxTubeWht2");
    // The smaller class adds an sm suffix to the same base name, e.g. Gold, smaller, draw 3 gives
    // ImgxTubeGld1sm.
    return bigger ? name : name + QStringLiteral("sm");
}

QString levelAnnouncement(bool tazzle, int n, int p, bool french)
{
    const QString N = QString::number(n), P = QString::number(p);
    // For Tazzle, levels 1 to 3 state the needed points and that as many hazards as the level
    // number mean failure. Later levels drop the points and ask for similar images on consecutive
    // clicks.
    if (tazzle) {
        if (n == 1)
            return french ? QStringLiteral("Niveau ") + N + QStringLiteral(" tout prêt. Besoin ") + P +
                                QStringLiteral(" pts pour succès sur ce niveau 1 Risque, c'est la fin")
                          : QStringLiteral("Level ") + N + QStringLiteral(" ready now. Need ") + P +
                                QStringLiteral(" Points for success in this level. 1 Hazard, game over");
        if (n <= 3)
            return french ? QStringLiteral("Niveau ") + N + QStringLiteral(" tout prêt. Besoin ") + P +
                                QStringLiteral(" pts pour succès sur ce niveau ") + N +
                                QStringLiteral(" Risques, échouer.")
                          : QStringLiteral("Level ") + N + QStringLiteral(" ready now. Need ") + P +
                                QStringLiteral(" Points for success in this level. ") + N +
                                QStringLiteral(" Hazards = Failure");
        return french ? QStringLiteral("Niveau ") + N +
                            QStringLiteral(
                                " tout prêt. Trouver des images analogues consécutif pour plus de points")
                      : QStringLiteral(" Level ") + N +
                            QStringLiteral(
                                " ready now. Find similar images on consecutive clicks for the most points.");
    }
    // For Pairs, levels 1 to 3 state the needed points. Later levels ask for identical images and,
    // as in Tazzle, leave p unused.
    if (n <= 3)
        return french ? QStringLiteral("Niveau ") + N + QStringLiteral(" tout prêt. Besoin ") + P +
                            QStringLiteral(" pts pour succès sur ce niveau Trouver les Paires !")
                      : QStringLiteral("Level ") + N + QStringLiteral(" ready now. Need ") + P +
                            QStringLiteral(" Points for success in this level. Find the pairs now !");
    return french ? QStringLiteral("Niveau ") + N +
                        QStringLiteral(
                            " tout prêt. Trouver des images identiques consécutif pour plus de points.")
                  : QStringLiteral(" Level ") + N +
                        QStringLiteral(
                            " ready now. Find identical images on consecutive clicks for the most points.");
}

} // namespace tz::scenery
