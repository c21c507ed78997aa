/*
 * Looks up embedded items, library pictures and data files under the resource folders ":/items",
 * ":/library" and ":/data", calling registerItemsBlob before each lookup. Item names are trimmed
 * and upper-cased, while library and data names are used exactly as given.
 */
#include "media/ItemStore.h"

#include "ItemsBlob.h"

#include <QDir>
#include <QResource>

namespace tz
{

namespace
{

std::optional<QByteArray> readResource(const QString& path)
{
    registerItemsBlob();
    QResource r(path);
    if (!r.isValid())
        return std::nullopt;
    if (r.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), int(r.size()));
    return r.uncompressedData();
}

QStringList listDir(const QString& dir)
{
    registerItemsBlob();
    QStringList out = QDir(dir).entryList(QDir::Files, QDir::Name);
    return out;
}

} // namespace

std::optional<QByteArray> ItemStore::load(const QString& name)
{
    const QString key = name.trimmed().toUpper();
    // A name holding a slash is refused, so it cannot reach outside ":/items"; an empty or blank
    // name gives nothing.
    if (key.isEmpty() || key.contains(QLatin1Char('/')))
        return std::nullopt;
    return readResource(QStringLiteral(":/items/") + key);
}

bool ItemStore::exists(const QString& name)
{
    return load(name).has_value();
}

QStringList ItemStore::names()
{
    return listDir(QStringLiteral(":/items"));
}

QImage ItemStore::libraryPicture(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    const auto bytes = readResource(QStringLiteral(":/library/") + name + QStringLiteral(".png"));
    if (!bytes)
        return {};
    return QImage::fromData(*bytes, "PNG");
}

bool ItemStore::hasLibraryPicture(const QString& name)
{
    registerItemsBlob();
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           QResource(QStringLiteral(":/library/") + name + QStringLiteral(".png")).isValid();
}

QStringList ItemStore::libraryNames()
{
    QStringList out;
    for (const QString& f : listDir(QStringLiteral(":/library")))
        out << f.chopped(4);
    return out;
}

std::optional<QByteArray> ItemStore::data(const QString& fileName)
{
    if (fileName.contains(QLatin1Char('/')))
        return std::nullopt;
    return readResource(QStringLiteral(":/data/") + fileName);
}

} // namespace tz
