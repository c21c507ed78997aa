// Making the controls of the game's windows at their design places (twips) with their design
// looks: the main window and the panels that join it build through these.
#pragma once

#include "media/ItemStore.h"
#include "platform/Colors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"

namespace tz::building
{

inline const QColor TitleBlue = fromBgr(0x7B4E35);
inline const QColor NoticeBlue = fromBgr(0xC78523);

inline Label* label(QWidget* parent, const QString& name, int l, int t, int w, int h, double points = 8.25,
                    bool bold = false)
{
    auto* c = new Label(parent, name);
    c->setTwGeometry(l, t, w, h);
    c->setFontSpec(QStringLiteral("Arial"), points, bold);
    return c;
}

inline Image* image(QWidget* parent, const QString& name, int l, int t, int w, int h,
                    const QString& picture = {})
{
    auto* c = new Image(parent, name);
    c->setTwGeometry(l, t, w, h);
    if (!picture.isEmpty())
        c->setLibraryPicture(picture);
    return c;
}

inline Panel* panel(QWidget* parent, const QString& name, int l, int t, int w, int h, const QColor& back)
{
    auto* c = new Panel(parent, name);
    c->setTwGeometry(l, t, w, h);
    c->setBackColor(back);
    return c;
}

// An embedded picture item ("BARWHTMP", "TUBEWHT1") as a control's picture.
inline void itemPicture(Control* c, const QString& item)
{
    if (const auto bytes = ItemStore::load(item))
        c->setPicture(item.toUpper(), QImage::fromData(*bytes));
}

// A button: a caption over its face picture.
inline Label* button(QWidget* parent, const QString& name, const QString& faceName, Image*& face, int l,
                     int t, int w, int h, double points = 6.75, bool bold = false)
{
    face = image(parent, faceName, l, t, w, h, QStringLiteral("ImgWhtbig"));
    auto* c = label(parent, name, l, t, w, h, points, bold);
    c->setAlign(Label::Align::Center);
    c->setVCenter(true);
    c->setWordWrap(false);
    c->setForeColor(TitleBlue);
    c->setCursor(Qt::PointingHandCursor);
    c->setFace(face);
    return c;
}

// The white rounded card a side panel of the game window stands on, left at `left` and `width` wide.
inline Shape* roundedBackground(QWidget* panel, const QString& name, int left, int width)
{
    auto* s = new Shape(panel, name, Shape::Kind::RoundedRectangle);
    s->setTwGeometry(left, 120, width, 5550);
    s->setBorder(QColor(0xC0, 0xC8, 0xD8), 1);
    s->setTransparent(false);
    s->setBackColor(Qt::white);
    return s;
}

// The border round a side panel of the game window, `width` wide.
inline Shape* panelBorder(QWidget* panel, const QString& name, int width)
{
    auto* s = new Shape(panel, name, Shape::Kind::Rectangle);
    s->setTwGeometry(0, 0, width, 5775);
    s->setBorder(QColor(0x90, 0x9C, 0xB8), 3);
    return s;
}

// The strip along the top of a board window (its bar, icon, title and close picture) and the bar
// along its bottom, alike on both boards.
inline void titleStrip(QWidget* window, int stripWidth, Panel*& PicTopBrdr, Image*& ImgTop, Image*& ImgIcoTtl,
                       Label*& LblPeriodTtl, Image*& ImgCloseWndw, Image*& ImgBottom)
{
    PicTopBrdr = panel(window, QStringLiteral("PicTopBrdr"), 0, 0, stripWidth, 300, QColor(0xE8, 0xEC, 0xF4));
    ImgTop = image(PicTopBrdr, QStringLiteral("ImgTop"), 0, 0, 4800, 300, QStringLiteral("ImgBarWht1"));
    ImgIcoTtl =
        image(PicTopBrdr, QStringLiteral("ImgIcoTtl"), 60, 30, 240, 240, QStringLiteral("Form1.ImgIcoTtl"));
    LblPeriodTtl = label(PicTopBrdr, QStringLiteral("LblPeriodTtl"), 360, 60, 4160, 240, 8.25, true);
    LblPeriodTtl->setForeColor(TitleBlue);
    LblPeriodTtl->setWordWrap(false);
    ImgCloseWndw =
        image(PicTopBrdr, QStringLiteral("ImgCloseWndw"), 4600, 60, 165, 165, QStringLiteral("ImgXoutA"));
    ImgCloseWndw->setCursor(Qt::PointingHandCursor);
    ImgBottom = image(window, QStringLiteral("ImgBottom"), 0, 2700, 4800, 75, QStringLiteral("ImgBarWht1"));
}

// Adds f to a control's mouse-move handler, after what it did already.
inline void alsoOnMove(Control* c, std::function<void()> f)
{
    auto prev = c->onMouseMove;
    c->onMouseMove = [prev, f](const MouseInfo& m) {
        if (prev)
            prev(m);
        f();
    };
}

// Adds f to a control's leave handler, after what it did already.
inline void alsoOnLeave(Control* c, std::function<void()> f)
{
    auto prev = c->onMouseLeave;
    c->onMouseLeave = [prev, f] {
        if (prev)
            prev();
        f();
    };
}

} // namespace tz::building
