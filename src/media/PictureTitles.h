// The titles and credit lines of the 84 built-in puzzle pictures, in English and French. The title is
// the thumbnail's tooltip and the chooser's header; the credit line is shown on the board while the
// picture is in play.
#pragma once

#include <QString>

namespace tz
{

inline constexpr int PictureCount = 84;
inline constexpr int PicturesPerPage = 42;

struct PictureTitle {
    QString titleEn, titleFr, creditEn, creditFr;
};

// Picture `number` (1..84); an entry of empty texts outside that range.
const PictureTitle& pictureTitle(int number);
// The title or the credit line in the language of the flag (0 English, -1 French).
QString pictureTitleText(int number, qint16 languageFlag);
QString pictureCreditText(int number, qint16 languageFlag);

} // namespace tz
