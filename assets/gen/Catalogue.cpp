#include "Catalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace tzgen
{

void Catalogue::write(const QString& relPath, const QByteArray& bytes)
{
    const QString full = outDir_ + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(full).absolutePath());
    // Leave an unchanged file alone so that the packaging step sees nothing new.
    QFile old(full);
    bool same = false;
    if (old.open(QIODevice::ReadOnly))
        same = old.readAll() == bytes;
    bool written = same;
    if (!same) {
        QSaveFile f(full);
        written = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    }
    std::lock_guard lock(mutex_);
    if (!written)
        ok_ = false;
    if (!same)
        changed_ = true;
    files_.push_back(relPath);
}

void Catalogue::addItem(const QString& name, const QByteArray& bytes)
{
    write(QStringLiteral("items/") + name.toUpper(), bytes);
}

void Catalogue::addLibraryPicture(const QString& name, const QImage& image)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    write(QStringLiteral("library/") + name + QStringLiteral(".png"), png);
}

void Catalogue::addData(const QString& fileName, const QByteArray& bytes)
{
    write(QStringLiteral("data/") + fileName, bytes);
}

bool Catalogue::writeResourceList(const QString& qrcPath) const
{
    std::vector<QString> files;
    {
        std::lock_guard lock(mutex_);
        files = files_;
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    QByteArray x = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& f : files) {
        // JPEG, PNG and MIDI data are compressed already or tiny; zlib would only slow start-up.
        x += "  <file compress=\"0\" alias=\"" + f.toUtf8() + "\">" +
             (outDir_ + QLatin1Char('/') + f).toUtf8() + "</file>\n";
    }
    x += "</qresource>\n</RCC>\n";
    // The list is written only when it or an item changed: an unchanged list is what tells the
    // build that nothing needs packing again.
    {
        std::lock_guard lock(mutex_);
        QFile old(qrcPath);
        if (!changed_ && old.open(QIODevice::ReadOnly) && old.readAll() == x)
            return true;
    }
    QSaveFile out(qrcPath);
    return out.open(QIODevice::WriteOnly) && out.write(x) == x.size() && out.commit();
}

} // namespace tzgen
