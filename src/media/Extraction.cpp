/*
 * Decodes a picture item for the main board or the puzzle board and hands it to that board's
 * targets. The purpose set on a board's slot decides the item's use, and each extraction consumes
 * it, so setPurpose (and setTargets) must come before ExtractPictureMain or ExtractPicturePuzz.
 * kPurposes ties each purpose to its text, temp file, substitute and serving routines. A picture
 * that fails to decode is replaced once by a substitute, fixed or drawn at random. Items are read
 * through the ItemSource, ItemStore::load by default.
 */
#include "media/Extraction.h"

#include "media/ItemStore.h"
#include "platform/DataFolder.h"

#include <QBuffer>
#include <QImageReader>

namespace tz
{

namespace
{

struct PurposeInfo {
    ExtractionPurpose purpose;
    const char* text;
    const char* tempFile;
    const char* substitute; // fixed substitute; empty for the photographs, drawn at random
    // Xpuzz34 is served only by the main routine; Xpuzz84, Xpuzz76 and Smpuz84 only by the puzzle
    // routine; the other four by both.
    bool main, puzz;        // which routine serves it
};

constexpr PurposeInfo kPurposes[] = {
    {ExtractionPurpose::PixChx, "pixchx", "\\OVXpix.tmp", "BCKSLVR5", true, true},
    {ExtractionPurpose::PixTube, "pixtube", "\\OVXpix.tmp", "TUBEWHT2", true, true},
    {ExtractionPurpose::BarWhtMp, "BARWHTMP", "\\OVXpix.tmp", "BARWHTMP", true, true},
    {ExtractionPurpose::XitChx, "xitchx", "\\OVXpix.tmp", "EXITWHT", true, true},
    {ExtractionPurpose::Xpuzz34, "XPUZZ34", "\\OVXpuzz.tmp", "", true, false},
    {ExtractionPurpose::Xpuzz84, "XPUZZ84", "\\OVXpuzz.tmp", "", false, true},
    {ExtractionPurpose::Xpuzz76, "XPUZZ76", "\\OVXpuzz.tmp", "", false, true},
    {ExtractionPurpose::Smpuz84, "SMPUZ84", "\\OVXpuzz.tmp", "", false, true},
};

// Linear search; None, or any purpose without a row, gives nullptr.
const PurposeInfo* infoOf(ExtractionPurpose purpose)
{
    for (const PurposeInfo& p : kPurposes)
        if (p.purpose == purpose)
            return &p;
    return nullptr;
}

// Our items are small pictures; anything claiming more pixels than this is not one of them.
constexpr qint64 kMaxPixels = 4096 * 4096;

// Every board other than Main uses slot 1.
size_t slot(ExtractionBoard board)
{
    return board == ExtractionBoard::Main ? 0 : 1;
}

} // namespace

QString purposeText(ExtractionPurpose purpose)
{
    const PurposeInfo* p = infoOf(purpose);
    return p ? QString::fromLatin1(p->text) : QString();
}

// Matching is exact and case-sensitive against the table's texts, so "PIXCHX" gives None.
ExtractionPurpose purposeFromText(const QString& text)
{
    for (const PurposeInfo& p : kPurposes)
        if (text == QLatin1String(p.text))
            return p.purpose;
    return ExtractionPurpose::None;
}

QString pictureTempPath(ExtractionPurpose purpose)
{
    const PurposeInfo* p = infoOf(purpose);
    return p ? DataFolder::file(QString::fromLatin1(p->tempFile)) : QString();
}

// A null ItemSource falls back to ItemStore::load.
Extraction::Extraction(Random& random, ItemSource items)
    : random_(random), items_(items ? std::move(items) : ItemSource(&ItemStore::load))
{
}

void Extraction::setPurpose(ExtractionBoard board, ExtractionPurpose purpose)
{
    purposes_[slot(board)] = purpose;
}

ExtractionPurpose Extraction::purpose(ExtractionBoard board) const
{
    return purposes_[slot(board)];
}

void Extraction::setTargets(ExtractionBoard board, ExtractionTargets* targets)
{
    targets_[slot(board)] = targets;
}

std::optional<QByteArray> Extraction::LoadResourceBytes(const QString& name) const
{
    return items_(name);
}

ExtractionResult Extraction::ExtractPictureMain(QString& name, QString& path)
{
    return extract(ExtractionBoard::Main, name, path);
}

ExtractionResult Extraction::ExtractPicturePuzz(QString& name, QString& path)
{
    return extract(ExtractionBoard::Puzz, name, path);
}

ExtractionResult Extraction::extract(ExtractionBoard board, QString& name, QString& path)
{
    const ExtractionPurpose purpose = purposes_[slot(board)];
    ExtractionResult result;
    result.purpose = purpose;
    const PurposeInfo* info = infoOf(purpose);
    if (!info)
        return result; // nothing asked: nothing read, nothing loaded
    // Cleared before the routine check, so a purpose asked of the wrong board is dropped, not left
    // for the other routine.
    purposes_[slot(board)] = ExtractionPurpose::None;
    if (!(board == ExtractionBoard::Main ? info->main : info->puzz))
        return result; // the other board's purpose: this routine has no image for it

    // name and path are in-out: on substitution both are overwritten, telling the caller which
    // item was used and its temp file.
    QImage picture = decode(name);
    if (picture.isNull()) {
        // One substitute, tried once: if it fails as well the board keeps what it showed.
        name = substituteName(board, purpose);
        path = pictureTempPath(purpose);
        result.substituted = true;
        picture = decode(name);
        if (picture.isNull())
            return result;
    }
    deliver(board, purpose, picture);
    result.loaded = true;
    result.picture = picture;
    return result;
}

QImage Extraction::decode(const QString& name) const
{
    // A missing or empty item decodes to a null image.
    const std::optional<QByteArray> bytes = items_(name);
    if (!bytes || bytes->isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The header's size is checked before any pixels are read: 4096 x 4096 is accepted, 4097 x
    // 4096 refused, and an unreadable header gives an invalid size.
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    QImage picture;
    if (!reader.read(&picture))
        return {};
    return picture;
}

QString Extraction::substituteName(ExtractionBoard board, ExtractionPurpose purpose)
{
    const PurposeInfo* info = infoOf(purpose);
    // No null check is needed: extract only calls this after infoOf found the purpose.
    if (info->substitute[0] != '\0')
        return QString::fromLatin1(info->substitute);
    // Photographs are drawn from a range of 42 on the main board and 84 on the puzzle board;
    // Smpuz84 takes the SMPUZ family, every other purpose XPUZZ.
    const int range = board == ExtractionBoard::Main ? 42 : 84;
    const QString family =
        purpose == ExtractionPurpose::Smpuz84 ? QStringLiteral("SMPUZ") : QStringLiteral("XPUZZ");
    return family + QString::number(random_.draw(range));
}

void Extraction::deliver(ExtractionBoard board, ExtractionPurpose purpose, const QImage& picture) const
{
    ExtractionTargets* t = targets_[slot(board)];
    // Without targets nothing is handed over, yet extract still reports the picture as loaded.
    if (!t)
        return;
    switch (purpose) {
    case ExtractionPurpose::PixChx:
        t->loadPicSource(picture);
        break;
    case ExtractionPurpose::PixTube:
        t->loadTubes(picture);
        break;
    case ExtractionPurpose::BarWhtMp:
        t->loadSideBars(picture);
        break;
    case ExtractionPurpose::XitChx:
        t->loadCloseButton(picture);
        break;
    // Xpuzz34 (main) and Xpuzz76 (puzzle) both replace the board picture.
    case ExtractionPurpose::Xpuzz34:
    case ExtractionPurpose::Xpuzz76:
        t->loadBoardPicture(picture);
        break;
    case ExtractionPurpose::Xpuzz84:
        t->loadChosenPicture(picture);
        break;
    case ExtractionPurpose::Smpuz84: // the caller shows the thumbnail itself, from the result
    case ExtractionPurpose::None:
        break;
    }
}

} // namespace tz
