// Texts, sizes and names at the end of a puzzle.
#include "PuzzleCompletion.h"

#include "platform/Texts.h"
#include "platform/Twips.h"

#include <algorithm>

namespace tz
{

// Each table row holds a text and its label width in twips and in pixels. English picks by (draw -
// 1) % 3 and French through frenchOf: t = 5 gives the second English text and, as frenchOf[5] = 2,
// the third French one.
Congratulation congratulation(qint16 languageFlag, int t)
{
    struct Entry {
        const char* text;
        int twipsWidth, pixelWidth;
    };
    static const Entry english[] = {
        {"Congratulations ! Job well Done. Puzzle Complete.", 3100, 206},
        {"The Puzzle is Complete. You were Successful. Congratulations !", 3880, 259},
        {"Nicely Done. Puzzle Complete. Congratulations !", 3080, 205},
    };
    static const Entry french[] = {
        {"Casse-Tête Réussi. Voilà qui est fait. Félicitations !", 3160, 210},
        {"Félicitations ! Puzzle en Entier Beau Travail.", 2860, 191},
        {"Bien Réussi. Félicitations ! Puzzle Complété.", 2860, 191},
    };
    // English: 1 and 4, 2 and 5, 3 and 6 share a text. French: 1 and 3, 2 and 6, 4 and 5.
    static const int frenchOf[7] = {0, 0, 1, 0, 2, 2, 1};
    // Out-of-range draws take the first or last text instead of reading past the tables, so
    // frenchOf[0] is never read.
    const int draw = std::clamp(t, 1, 6);
    const Entry& e = languageFlag == French ? french[frenchOf[draw]] : english[(draw - 1) % 3];
    // Every label is 1080 twips or 72 pixels high, 15 twips per pixel; only the width follows the
    // text.
    return {QString::fromUtf8(e.text), QSize(e.twipsWidth, 1080), QSize(e.pixelWidth, 72)};
}

QString completionMessage(qint16 languageFlag, int v, bool builtInPicture)
{
    const int draw = std::clamp(v, 1, 6);
    if (languageFlag == French) {
        // French openings go by pairs of draws (2 and 5, 3 and 6, 1 and 4); the closing depends
        // only on whether the picture can be saved.
        const char* opening = draw == 2 || draw == 5   ? "Félicitations ! Casse-Tête Réussi. "
                              : draw == 3 || draw == 6 ? "Félicitations ! Casse-Tête terminé. "
                                                       : "Beau Travail. Casse-Tête en entier. ";
        return QString::fromUtf8(opening) + QString::fromUtf8(builtInPicture
                                                                  ? "Sauver cette image ou débuter un autre."
                                                                  : "Click plus haut pour débuter un autre.");
    }
    // Draws 2 and 6 always take the successful opening, and 4 and 5 use Puzzle Completed only for
    // the player's own picture. Everything else is Puzzle is Complete, so v = 4 with a built-in
    // picture gives that opening plus the save hint.
    const bool successful = draw == 2 || draw == 6;
    QString opening;
    if (successful)
        opening = "Congratulations ! Successful puzzle. ";
    else if (!builtInPicture && (draw == 4 || draw == 5))
        opening = "Congratulations ! Puzzle Completed. ";
    else
        opening = "Puzzle is Complete. Congratulations ! ";
    return opening + (builtInPicture ? "Save this image or play another puzzle."
                                     : "Click above to play another puzzle.");
}

QString completionSound(int u)
{
    // Draws 2 and 3 give the crowd; 1, 4 and any other value, unclamped, give ZelEndT1.
    return u == 2 || u == 3 ? QStringLiteral("ZelFO2Crwd") : QStringLiteral("ZelEndT1");
}

QSize finishedPictureSize(QSize pictureTwips, QSize frameTwips)
{
    const double w = pictureTwips.width(), h = pictureTwips.height();
    // A zero or negative side, or a picture that already fits the frame, comes back unchanged.
    if (w <= 0 || h <= 0 || (w <= frameTwips.width() && h <= frameTwips.height()))
        return pictureTwips;
    // Shrunk by the share of its longer side that is too much; on a frame that is not square the
    // other side may still be too large, and then that side decides.
    double f = w >= h ? (w - frameTwips.width()) / w : (h - frameTwips.height()) / h;
    // Both sides shrink by the same share f, so the proportions stay. A 6000 x 3000 picture in a
    // 4800 x 4000 frame gives f = 1200 / 6000 = 0.2 and 4800 x 2400. A 4000 x 3600 picture in 5000
    // x 3000 takes f = 600 / 3600 from its height, giving about 3333 x 3000.
    f = std::max({f, (w - frameTwips.width()) / w, (h - frameTwips.height()) / h});
    return QSize(roundEven(w - f * w), roundEven(h - f * h));
}

QString proposedSaveName(const QString& title)
{
    return title.isEmpty() ? QString() : title + ".png";
}

// Endings are matched in list order without regard to case, and the path keeps the player's
// spelling. "Sunset.JPG" stays as it is and is written as JPEG; "Sunset.gif" becomes
// "Sunset.gif.png" as PNG.
std::optional<SavedPictureName> savedPictureName(const QString& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    static const struct {
        const char* ending;
        const char* format;
    } kinds[] = {{".png", "PNG"}, {".bmp", "BMP"}, {".jpg", "JPEG"}, {".jpeg", "JPEG"}};
    for (const auto& k : kinds) {
        if (chosen.endsWith(QLatin1String(k.ending), Qt::CaseInsensitive))
            return SavedPictureName{chosen, k.format};
    }
    return SavedPictureName{chosen + ".png", "PNG"};
}

} // namespace tz
