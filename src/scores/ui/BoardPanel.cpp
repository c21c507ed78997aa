/*
 * Shared machinery of the two Form2 panels. attach wires the close image and the background so
 * that a click on either one calls close. showOverBoard turns the main board's mouse off, hides
 * Form2's other panels, sizes and dresses Form2 and the panel, places them over the board and
 * shows them. close undoes this and gives the mouse back to the board. attach must run before any
 * other member, because every one of them dereferences frame_, background_ or close_.
 */
#include "scores/ui/BoardPanel.h"

#include "platform/Colors.h"
#include "platform/Texts.h"

namespace tz
{

namespace
{
constexpr int PanelSize = 5540;
constexpr int WindowSize = 5530;
const QString CloseFace = QStringLiteral("ImgXoutA");
} // namespace

void BoardPanel::attach(Panel* frame, Image* background, Image* closeImage)
{
    frame_ = frame;
    background_ = background;
    close_ = closeImage;
    // The close image sits at the panel's top right, and showOverBoard moves it back to this same
    // spot each time.
    close_->setTwGeometry(5150, 210, 240, 240);
    close_->setLibraryPicture(CloseFace);
    close_->setCursor(Qt::PointingHandCursor);
    close_->onClick = [this] { close(); };
    background_->onClick = [this] { close(); };
}

bool BoardPanel::showing() const
{
    // Form2 also hosts other panels, so the panel counts as showing only when both its frame and
    // the window are shown.
    return frame_->shown() && host_.window.shown();
}

void BoardPanel::showOverBoard(const QString& windowCaption)
{
    // The board stops taking the mouse before Form2 changes, so it stays off for as long as a
    // panel is up.
    host_.setBoardEnabled(false);
    host_.hideOtherPanels();
    background_->moveTw(0, 0);
    // Lowering the background keeps the panel's other controls above it, and raising the close
    // image keeps it clickable on top.
    background_->lower();
    close_->moveTw(5150, 210);
    close_->raise();
    close_->setLibraryPicture(CloseFace);
    host_.window.setBackColor(buttonFace());
    frame_->setBackColor(buttonFace());
    frame_->setTwGeometry(0, 0, PanelSize, PanelSize);
    host_.window.resizeTw(WindowSize, WindowSize);
    frame_->show();
    // Placing happens after the window is resized and the frame is shown, so the centring works
    // from the final size.
    host_.placeOverBoard();
    host_.window.setCaption(windowCaption);
    host_.window.show();
    host_.window.setEnabled(true);
    host_.window.raise();
    host_.effect(QStringLiteral("ZelMNU"));
}

void BoardPanel::close()
{
    host_.effect(QStringLiteral("ZelZoomCrd"));
    host_.window.hide();
    frame_->hide();
    host_.hideBoardBanner();
    host_.setBoardEnabled(true);
    if (close_->pictureName() != CloseFace)
        close_->setLibraryPicture(CloseFace);
}

void BoardPanel::applyTexts(const std::vector<PanelText>& texts, qint16 language)
{
    for (const PanelText& t : texts) {
        // Controls are looked up by name in Form2. An entry whose control does not exist is
        // skipped without effect.
        Control* c = host_.window.control(QString::fromLatin1(t.control));
        if (!c)
            continue;
        const QString text = pick(language, t.en, t.fr);
        if (t.field == PanelText::Field::Caption)
            c->setCaption(text);
        else
            c->setToolTip(text);
    }
}

} // namespace tz
