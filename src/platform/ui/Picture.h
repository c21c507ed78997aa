// Pictures and panels: an Image shows a picture (stretched to its size unless told otherwise),
// with or without a single-line border round it; a Panel is a container of other controls with a
// background colour, an optional picture and an optional border.
#pragma once

#include "platform/ui/Control.h"

namespace tz
{

class Image : public Control
{
    Q_OBJECT
  public:
    Image(QWidget* parent, const QString& name);

    enum class BorderStyle { None, Single };
    // The border is one screen pixel wide (whole device pixels on a HiDPI screen), drawn over the
    // picture's outermost pixels so the image keeps its place and size.
    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return borderColor_; }

    // Also "borderstyle" ("none" or "single") and "bordercolor".
    bool readProperty(const QString& prop, QString& out) const override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    BorderStyle borderStyle_ = BorderStyle::None;
    QColor borderColor_ = Qt::black;
};

class Panel : public Control
{
    Q_OBJECT
  public:
    Panel(QWidget* parent, const QString& name);
    void setBorder(const QColor& color, int widthPx);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor borderColor_;
    int borderWidth_ = 0;
};

} // namespace tz
