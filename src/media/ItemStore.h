// The game's embedded items: every picture, effect and tune travels inside the program under an
// upper-case name and is asked for in any case ("ZelOpsNext" finds "ZELOPSNEXT"). The windows'
// image library ("ImgBlubig1", "ImgMeeny(12)") is kept alongside.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace tz
{

class ItemStore
{
  public:
    // The bytes of an item, unchanged; nothing when the name is unknown. The bytes point into the
    // program's read-only data (no copy is made).
    static std::optional<QByteArray> load(const QString& name);
    static bool exists(const QString& name);
    // Every item name, upper case, sorted.
    static QStringList names();

    // A picture of the image library by its exact library name; a null image when unknown.
    static QImage libraryPicture(const QString& name);
    static bool hasLibraryPicture(const QString& name);
    static QStringList libraryNames();

    // A data file made by the generator (for example a table of texts); nothing when unknown.
    static std::optional<QByteArray> data(const QString& fileName);
};

} // namespace tz
