// The chooser's file view: the drive, folder and file lists, the clicked file's width, height and
// size with the piece check, and its preview.
#include "puzzle/Frm2PuzzPix.h"

#include "app/Building.h"
#include "app/Game.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "puzzle/FormPuzzBoard.h"

#include <cmath>

namespace tz
{

using building::image;
using building::label;

// Builds the file view's controls on FramePuzzleOps, all placed in twips and all left hidden for
// showFileView to reveal. Image2's box (3801, 2001, 1838 square) lies one twip inside Shape4's
// 1840 square at 3800, 2000, so the grey frame line stays visible round the preview.
void Frm2PuzzPix::buildFileView()
{
    ImgVaImageBck = image(FramePuzzleOps, QStringLiteral("ImgVaImageBck"), 0, 240, 5955, 7125,
                          QStringLiteral("Frm2PuzzPix.ImgVaImageBck"));
    ImgVaImageBck->hide();
    // The backdrop is lowered so the lists and labels created after it are drawn over it.
    ImgVaImageBck->lower();
    Dir1 = new ListBox(FramePuzzleOps, QStringLiteral("Dir1"));
    Dir1->setTwGeometry(60, 280, 2920, 3015);
    File1 = new ListBox(FramePuzzleOps, QStringLiteral("File1"));
    File1->setTwGeometry(3000, 280, 2840, 1650);
    Drive1 = new ComboBox(FramePuzzleOps, QStringLiteral("Drive1"));
    Drive1->setTwGeometry(60, 3360, 2920, 315);
    Shape4 = new Shape(FramePuzzleOps, QStringLiteral("Shape4"));
    Shape4->setTwGeometry(3800, 2000, 1840, 1840);
    Shape4->setBorder(fromBgr(0x808080), 1);
    Image2 = image(FramePuzzleOps, QStringLiteral("Image2"), 3801, 2001, 1838, 1838);
    LabelWidth = label(FramePuzzleOps, QStringLiteral("LabelWidth"), 3060, 2080, 645, 375, 6.75, false);
    LabelHeight = label(FramePuzzleOps, QStringLiteral("LabelHeight"), 3060, 2520, 645, 375, 6.75, false);
    LabelISize = label(FramePuzzleOps, QStringLiteral("LabelISize"), 2980, 2960, 820, 375, 6.75, false);
    for (Label* l : {LabelWidth, LabelHeight, LabelISize}) {
        l->setAlign(Label::Align::Center);
        l->setWordWrap(true);
        l->setForeColor(building::TitleBlue);
    }
    // Image2 is hidden along with the rest, but showFileView brings it back only when it already
    // holds a picture.
    for (Control* c : std::initializer_list<Control*>{Dir1, File1, Drive1, Shape4, Image2, LabelWidth,
                                                      LabelHeight, LabelISize})
        c->hide();
}

// Dereferences the pointers set by buildFileView, so that must have run first.
void Frm2PuzzPix::wireFileView()
{
    Drive1->onClick = [this] { driveChosen(); };
    Dir1->onClick = [this] { folderChosen(); };
    File1->onClick = [this] { fileClicked(); };
}

void Frm2PuzzPix::showFileView()
{
    game_.sound().playEffect(QStringLiteral("ZelSPass2"));
    // aboutTick reads this flag to bring the file view back rather than the library, and
    // pointAtFile refuses to work without it.
    fileView_ = true;
    FramePuzzPixChx->hide();
    ImgVaImageBck->show();
    LblChoixPuzPix->setCaption(pick(game_.state.LanguageFlag,
                                    "Find a picture of your own in the folders below",
                                    "Trouvez une image à vous dans les dossiers ci-dessous"));
    placeButtons(true);
    // Volumes come and go between two visits, and so do pictures: the view opens listing what the
    // folder it shows holds now (the home folder, if that folder has gone).
    files_.refreshVolumes();
    // If the folder remembered from the last visit cannot be opened, the home folder is listed
    // instead.
    if (!files_.openFolder(files_.folder()))
        files_.openHome();
    // The drive list is filled before the folder lists, so both show the folder just opened.
    fillDriveList();
    fillFolderLists();
    for (Control* c :
         std::initializer_list<Control*>{Dir1, File1, Drive1, Shape4, LabelWidth, LabelHeight, LabelISize})
        c->show();
    // A decode failure in ShowPreview clears the picture, so such a file leaves the preview hidden
    // here too.
    Image2->setVisible(!Image2->picture().isNull());
    drawBorder(true);
    // The window and its frame get the same size, 5910 by 4300 twips, before the window is placed
    // over the board.
    resizeTw(5910, 4300);
    FramePuzzleOps->resizeTw(5910, 4300);
    placeOverBoard();
}

void Frm2PuzzPix::fillDriveList()
{
    // When the current folder is on no listed volume, volumeIndex is negative and the box is left
    // with no text.
    Drive1->clear();
    for (const Volume& v : files_.volumes())
        Drive1->addItem(v.name);
    const int i = files_.volumeIndex();
    if (i >= 0)
        Drive1->setText(files_.volumes()[i].name);
}

void Frm2PuzzPix::fillFolderLists()
{
    Dir1->setItems(files_.folderLines());
    Dir1->select(files_.folderIndex());
    File1->setItems(files_.pictureFiles());
    // The file chosen stays selected while its folder is shown.
    if (parentFolder(ownFilePath_) == files_.folder())
        File1->select(
            files_.pictureFiles().indexOf(ownFilePath_.mid(ownFilePath_.lastIndexOf(QLatin1Char('/')) + 1)));
    Dir1->setToolTip(files_.folder());
}

void Frm2PuzzPix::driveChosen()
{
    const int i = Drive1->listIndex();
    // Guards against no selection (-1) and against an index past a volume list that has shrunk.
    if (i < 0 || i >= files_.volumes().size())
        return;
    // The name is taken before the loop, so every retry's question names the same drive.
    const QString drive = files_.volumes()[i].name;
    // Retries until the volume opens or the player declines. On a refusal the home folder is
    // opened and the drive list is refilled, so the box no longer shows the drive that failed.
    while (!files_.openVolume(i)) {
        game_.sound().playEffect(QStringLiteral("ZelPTYBox2"));
        // The question exists in English only.
        if (!game_.ask().yesNo(QStringLiteral("Error"), QStringLiteral("The drive ") + drive +
                                                            QStringLiteral(" is not ready! Try again?"))) {
            files_.openHome();
            fillDriveList();
            break;
        }
    }
    // Runs after either outcome, so the lists always show the folder that is open now.
    fillFolderLists();
}

void Frm2PuzzPix::folderChosen()
{
    if (!files_.openFolderEntry(Dir1->listIndex()))
        // A folder that went away or may not be read: the lists show what is there now.
        game_.sound().playEffect(QStringLiteral("ZelPTYBox2"));
    // The drive list is refilled too, so its text follows the volume of whatever folder is now
    // open.
    fillDriveList();
    fillFolderLists();
}

void Frm2PuzzPix::fileClicked()
{
    const qint16 lang = game_.state.LanguageFlag;
    const QString name = File1->text();
    if (name.isEmpty())
        return;
    // The list stays disabled through every retry and the question, and is enabled again after
    // either way out of the loop.
    File1->setEnabled(false);
    for (;;) {
        // Set on every try, so it stays "drive" even when the player gives up on the file.
        program_.ChoiceSource = QStringLiteral("drive");
        LblChoixPuzPix->setCaption(lang == French
                                       ? QString::fromUtf8("Choix pour le Casse-Tête --> ") + name
                                       : name + QStringLiteral(" <-- will be used for the Puzzle"));
        const PictureFileView::FileRead read = files_.readFile(name);
        if (read.ok) {
            // Kept so that fillFolderLists can select this file again whenever its folder is
            // shown.
            ownFilePath_ = read.path;
            Image2->tag = read.path;
            game_.sound().playEffect(QStringLiteral("ZelOpsNext"));
            // The file's size is checked against the puzzle before the preview is drawn. A picture
            // that does not fit still gets its preview.
            ShowFileInfo(read.info);
            ShowPreview(read.path);
            break;
        }
        game_.sound().playEffect(QStringLiteral("ZelPTYBox2"));
        if (!game_.ask().yesNo(
                pick(lang, "Error", "Erreur"),
                pick(lang, "That File is not ready! Try again?", "Ce Fichier est pas pret! Essai encore?"))) {
            // Nothing of this file can be used: BEGIN asks for another picture.
            noImageGood_ = true;
            // The same marker that ShowFileInfo sets for a picture that does not fit.
            LblChoixPuzPix->tag = QStringLiteral("ImageNoGood");
            Image2->hide();
            break;
        }
    }
    File1->setEnabled(true);
}

void Frm2PuzzPix::ShowFileInfo(const PictureInfo& info)
{
    const qint16 lang = game_.state.LanguageFlag;
    // The tag is cleared before each new file's figures are written.
    LabelISize->tag.clear();
    LabelWidth->setCaption(widthLabelText(lang, info.width));
    LabelHeight->setCaption(heightLabelText(lang, info.height));
    LabelISize->setCaption(sizeLabelText(lang, info.fileSize));
    LabelISize->setToolTip(QStringLiteral("bytes"));
    const int columns = program_.PuzzleColumns;
    const int rows = program_.PuzzleRows;
    const PictureFit fit = checkPictureForPuzzle(info, columns, rows);
    // Only Fits clears the flag. For Fits the header keeps the "will be used" text set by
    // fileClicked. TooSmall names the piece count: 4 columns by 3 rows gives tooSmallHeader 12.
    noImageGood_ = fit != PictureFit::Fits;
    if (fit == PictureFit::TooSmall)
        LblChoixPuzPix->setCaption(tooSmallHeader(lang, columns * rows));
    else if (fit == PictureFit::TooLarge)
        LblChoixPuzPix->setCaption(pick(lang, "Choose an image for the Puzzle once again Please",
                                        "Choisir une image pour le Casse-Tête encore une fois S.V.P."));
    LblChoixPuzPix->tag = noImageGood_ ? QStringLiteral("ImageNoGood") : QString();
}

void Frm2PuzzPix::ShowPreview(const QString& path)
{
    // Hidden first, so a decode failure leaves no stale preview on show.
    Image2->hide();
    const int frameW = Shape4->twWidth(), frameH = Shape4->twHeight();
    QSize natural;
    // The decode is asked for the frame's size in pixels, and natural receives the picture's own
    // size.
    const QImage picture = files_.decode(path, QSize(twipsToPx(frameW), twipsToPx(frameH)), &natural);
    if (picture.isNull()) {
        // No preview and no message: BEGIN will refuse what cannot be loaded.
        Image2->clearPicture();
        return;
    }
    Image2->setPicture(path, picture);
    Image2->setStretch(true);
    int w = pxToTwips(natural.width()), h = pxToTwips(natural.height());
    // A picture smaller than the frame is shown at its own size and centred. A larger one is
    // fitted to the frame height minus 2, and then, if still too wide, to the frame width minus 1.
    // For example, take an 800×400 picture in the 1840 frame: h = 1838 and w = 3676, which is too
    // wide, so w = 1839 and h = lround(919.5) = 920.
    if (w >= frameW || h >= frameH) {
        h = frameH - 2;
        w = int(std::lround(double(natural.width()) / natural.height() * h));
        if (w > frameW - 2) {
            w = frameW - 1;
            h = int(std::lround(double(natural.height()) / natural.width() * w));
        }
    }
    // This centres the preview in the frame. For the 1839×920 case that gives left 3800 + 0 and
    // top 2000 + 460. The max(…, 1) keeps each side at least one twip.
    Image2->setTwGeometry(Shape4->twLeft() + (frameW - w) / 2, Shape4->twTop() + (frameH - h) / 2,
                          std::max(w, 1), std::max(h, 1));
    Image2->show();
    Image2->raise();
}

// Returns false with the reason in why in three cases: the view is not on show, the folder cannot
// be opened, or the name is not listed. On success the file's line is selected in File1.
bool Frm2PuzzPix::pointAtFile(const QString& path, QString& why)
{
    if (!fileView_ || isHidden()) {
        why = QStringLiteral("the chooser's file view is not on show");
        return false;
    }
    const QString folder = parentFolder(path);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // On failure the lists are left as they were.
    if (!files_.openFolder(folder)) {
        why = QStringLiteral("the folder %1 cannot be opened").arg(folder);
        return false;
    }
    fillDriveList();
    fillFolderLists();
    // An exact match on the file name. A miss leaves the lists showing the newly opened folder.
    const int index = File1->items().indexOf(name);
    if (index < 0) {
        why = QStringLiteral("%1 is not in the file list (%2)")
                  .arg(name, File1->items().join(QStringLiteral(", ")));
        return false;
    }
    File1->setListIndex(index);
    return true;
}

} // namespace tz
