// Picture extraction: a board asks for an embedded picture by name, saying what it is for; the
// picture is decoded from the item store and handed to the images of that purpose. An item that
// cannot be used is replaced once by its substitute (a fixed scenery piece, or a random photograph);
// when the substitute fails too, the extraction ends and nothing is loaded.
//
// Pictures are decoded straight from memory and no temporary file is written: nothing reads those
// files. The routines still hand back the game's temporary path with a substitute, as callers see it,
// and a thumbnail ("SMPUZ84") comes back in the result for the caller to show.
#pragma once

#include "platform/Random.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace tz
{

// What an extraction is for. The board keeps it as a text in a hidden image's tag: "pixchx",
// "pixtube", "BARWHTMP", "xitchx", "XPUZZ34", "XPUZZ84", "XPUZZ76", "SMPUZ84"; empty between
// extractions. The texts are labels only: "XPUZZ84" does not name the picture extracted.
enum class ExtractionPurpose { None, PixChx, PixTube, BarWhtMp, XitChx, Xpuzz34, Xpuzz84, Xpuzz76, Smpuz84 };

QString purposeText(ExtractionPurpose purpose);
// The purpose of a tag text; None for an empty or unknown text (the texts are compared exactly).
ExtractionPurpose purposeFromText(const QString& text);
// The temporary file the game names for a purpose: "\OVXpuzz.tmp" for photographs and thumbnails,
// "\OVXpix.tmp" for scenery pieces, in the game's folder; empty for None.
QString pictureTempPath(ExtractionPurpose purpose);

// The board that asks: Form1 calls ExtractPictureMain, FormPuzzBoard ExtractPicturePuzz.
enum class ExtractionBoard { Main, Puzz };

// The images a board loads. A window implements the calls of the purposes it asks for.
class ExtractionTargets
{
  public:
    virtual ~ExtractionTargets() = default;
    // "pixchx": picSource, cleared first; PictureTile and picSource then work in pixels.
    virtual void loadPicSource(const QImage&) {}
    // "pixtube": ImgTube1, then the same picture into ImgTube2.
    virtual void loadTubes(const QImage&) {}
    // "BARWHTMP": ImgLeft, then the same picture into ImgRight.
    virtual void loadSideBars(const QImage&) {}
    // "xitchx": ImgXoutA.
    virtual void loadCloseButton(const QImage&) {}
    // "XPUZZ34" (Form1) and "XPUZZ76" (FormPuzzBoard): the picture behind the board, ImgBckPic.
    virtual void loadBoardPicture(const QImage&) {}
    // "XPUZZ84": the chooser's chosen picture, Frm2PuzzPix.Image1.
    virtual void loadChosenPicture(const QImage&) {}
};

struct ExtractionResult {
    ExtractionPurpose purpose = ExtractionPurpose::None; // None: the board asked for nothing
    bool loaded = false;      // a picture was decoded and handed to the purpose's images
    bool substituted = false; // the asked item failed and the substitute was tried
    QImage picture;           // what was loaded; for "SMPUZ84" the thumbnail the caller shows
};

class Extraction
{
  public:
    // Where item bytes come from: the embedded store unless told otherwise.
    using ItemSource = std::function<std::optional<QByteArray>(const QString& name)>;

    explicit Extraction(Random& random, ItemSource items = {});

    // The board's purpose (Form1's ImgBolt2 tag, FormPuzzBoard's ImgBolt1 tag); each routine clears
    // its board's purpose when it ends.
    void setPurpose(ExtractionBoard board, ExtractionPurpose purpose);
    ExtractionPurpose purpose(ExtractionBoard board) const;
    // The board's images; none (nullptr) while its window is not loaded.
    void setTargets(ExtractionBoard board, ExtractionTargets* targets);

    // The bytes of an item, looked up without regard to case; nothing when the name is unknown.
    std::optional<QByteArray> LoadResourceBytes(const QString& name) const;

    // Both take the item name and the temporary path and, when the substitute is used, hand back its
    // name and the standard temporary path in them. Substitute photographs: "XPUZZ" + 1..42 on the
    // main board, "XPUZZ" or "SMPUZ" + 1..84 on the puzzle board.
    ExtractionResult ExtractPictureMain(QString& name, QString& path);
    ExtractionResult ExtractPicturePuzz(QString& name, QString& path);

  private:
    ExtractionResult extract(ExtractionBoard board, QString& name, QString& path);
    QImage decode(const QString& name) const;
    QString substituteName(ExtractionBoard board, ExtractionPurpose purpose);
    void deliver(ExtractionBoard board, ExtractionPurpose purpose, const QImage& picture) const;

    Random& random_;
    ItemSource items_;
    std::array<ExtractionPurpose, 2> purposes_{ExtractionPurpose::None, ExtractionPurpose::None};
    std::array<ExtractionTargets*, 2> targets_{nullptr, nullptr};
};

} // namespace tz
