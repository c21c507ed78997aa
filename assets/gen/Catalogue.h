// Where the generator puts what it makes: embedded items (exact bytes, looked up by upper-case
// name) and library pictures (PNG, looked up by their window-library name such as "ImgBlubig1" or
// "ImgMeeny(12)"). The generator's main writes them under its output folder and lists them in a
// resource file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <mutex>
#include <vector>

namespace tzgen
{

class Catalogue
{
  public:
    explicit Catalogue(QString outDir) : outDir_(std::move(outDir)) {}

    // An embedded item, stored as NAME (upper case) with its bytes unchanged. Thread-safe.
    void addItem(const QString& name, const QByteArray& bytes);
    // A library picture, stored as PNG under its library name. Thread-safe.
    void addLibraryPicture(const QString& name, const QImage& image);
    // Any other data file the game reads (for example a text table), under data/. Thread-safe.
    void addData(const QString& fileName, const QByteArray& bytes);

    // Writes the resource list that packages everything added. Returns false on a write error.
    bool writeResourceList(const QString& qrcPath) const;
    bool ok() const { return ok_; }

  private:
    void write(const QString& relPath, const QByteArray& bytes);

    QString outDir_;
    mutable std::mutex mutex_;
    std::vector<QString> files_; // relative to outDir_
    bool ok_ = true;
    bool changed_ = false; // an item was written anew in this run
};

} // namespace tzgen
