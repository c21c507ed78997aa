// The controls the game's windows are made of: labels, pictures, panels, shapes, lines, option
// buttons, text boxes and drop-down lists. Each keeps its place and size in twips exactly as the
// window gives them (15 twips = 1 pixel), a caption, a tag its window uses as state, its own
// enabled switch, its font styles and colours, and the name of the picture it shows; the window
// reacts to its clicks and mouse moves through plain handlers.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace tz
{

class Form;

struct MouseInfo {
    Qt::MouseButton button = Qt::NoButton;
    int x = 0; // twips inside the control
    int y = 0;
};

class Control : public QWidget
{
    Q_OBJECT
  public:
    Control(QWidget* parent, const QString& name);
    ~Control() override;

    const QString& name() const { return name_; }
    // The window this control belongs to (itself for a window).
    Form* form() const;

    // Place and size in twips, relative to the containing control (a window: to the screen).
    int twLeft() const { return left_; }
    int twTop() const { return top_; }
    int twWidth() const { return width_; }
    int twHeight() const { return height_; }
    void setTwLeft(int v) { setTwGeometry(v, top_, width_, height_); }
    void setTwTop(int v) { setTwGeometry(left_, v, width_, height_); }
    void setTwWidth(int v) { setTwGeometry(left_, top_, v, height_); }
    void setTwHeight(int v) { setTwGeometry(left_, top_, width_, v); }
    void moveTw(int left, int top) { setTwGeometry(left, top, width_, height_); }
    void resizeTw(int width, int height) { setTwGeometry(left_, top_, width, height); }
    virtual void setTwGeometry(int left, int top, int width, int height);

    QString caption() const { return caption_; }
    virtual void setCaption(const QString& text);

    // The control's own enabled switch (a disabled window leaves it as it is).
    bool ownEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    bool shown() const { return !isHidden(); }

    bool bold() const { return font().bold(); }
    bool italic() const { return font().italic(); }
    bool underline() const { return font().underline(); }
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setFontSpec(const QString& family, double points, bool bold = false);

    QColor foreColor() const { return fore_; }
    QColor backColor() const { return back_; }
    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);
    // The caption colour while the control is switched off (grey unless a face needs another to stay
    // readable).
    void setDisabledForeColor(const QColor& c);
    // A caption is painted in its colour when that reads over what is behind it, else in the nearest
    // colour of its hue that does (platform/Contrast.h). While a caption fades in or out its colour
    // is painted as given; at full strength it reads like any other.
    void setColourFading(bool on);
    bool colourFading() const { return fading_; }
    // Transparent controls paint no background of their own.
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }

    // The picture shown and the name it is known by ("ImgXoutA", "XPUZZ7"); empty when none.
    const QString& pictureName() const { return pictureName_; }
    const QImage& picture() const { return picture_; }
    void setPicture(const QString& name, const QImage& image);
    // A picture of the image library by its name; the control keeps its picture if none is found.
    bool setLibraryPicture(const QString& name);
    void clearPicture();
    // Copies another control's picture and its name ("ImgTop takes ImgBottom's picture").
    void takePicture(const Control& other) { setPicture(other.pictureName_, other.picture_); }
    void setStretch(bool on);
    // A picture shown faintly, as a watermark behind other controls (1 = fully).
    void setPictureOpacity(qreal opacity);

    QString tag;

    // Where library pictures come from (the game's item store); set once at start.
    static std::function<QImage(const QString&)> libraryPictureLoader;

    std::function<void()> onClick;
    std::function<void(const MouseInfo&)> onMouseMove;
    std::function<void(const MouseInfo&)> onMouseDown;
    std::function<void(const MouseInfo&)> onMouseUp;
    // The pointer left the control (however fast it moved, and also when it left the window).
    std::function<void()> onMouseLeave;

    // What the control paints under its caption: its background and its picture.
    void paintGround(class QPainter& p);
    // The box the caption's letters take (control pixels; empty for a control that writes none) and
    // the type they are written in.
    virtual QRect textBox() const { return {}; }
    virtual QFont textType() const { return font(); }
    // The colour the caption was last painted in (invalid before its first painting).
    QColor paintedInk() const { return ink_; }
    // The veil laid under the caption's letters where no colour reads over the ground alone
    // (invalid for none).
    QColor veil() const { return veil_; }

    // A property by the name the scenario scripts use (caption, visible, left, picture ...); empty
    // optional text when the control has no such property.
    virtual bool readProperty(const QString& prop, QString& out) const;

    // Parts: things a control paints itself that the player sees as objects of their own (the
    // pieces on a puzzle's canvas), named like controls ("Picture1(7)"). The control says whether
    // it has a part, which part shows at a point (control pixels, the topmost; empty for none),
    // where a press lands on a part, and the part's properties.
    virtual bool hasPart(const QString&) const { return false; }
    virtual QString partAt(QPoint) const { return {}; }
    virtual bool partShown(const QString&) const { return false; }
    virtual QPoint partPoint(const QString&) const { return {}; }
    virtual bool readPartProperty(const QString&, const QString&, QString&) const { return false; }

  signals:
    void geometryChangedTw();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    MouseInfo mouseInfo(const QMouseEvent* e) const;

    // Shared painting: background, picture, then what the kind adds.
    void paintBackground(class QPainter& p);
    void paintPicture(class QPainter& p);
    QColor textColor() const;
    // The colour the caption is painted in: textColor() made readable over the ground under its
    // letters for its type. Kept for scripts as `inkcolor`.
    QColor ink() const;
    // The veil under the letters, if the last ink needed one; part of the ground the caption shows on.
    void paintVeil(class QPainter& p) const;
    // A control that paints its own pixels names what it shows without handing over a picture.
    void setPictureName(const QString& name) { pictureName_ = name; }

  private:
    QString name_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QString caption_;
    QColor fore_ = Qt::black;
    QColor disabledFore_ = QColor(0x80, 0x80, 0x80);
    QColor back_ = Qt::white;
    mutable QColor ink_;
    mutable QColor veil_;
    bool fading_ = false;
    bool transparent_ = true;
    bool stretch_ = true;
    qreal pictureOpacity_ = 1.0;
    QString pictureName_;
    QImage picture_;
    bool pressed_ = false;
};

} // namespace tz
