// Pictures and panels: an Image shows a picture (stretched to its size unless told otherwise); a
// Panel is a container of other controls with a background colour, an optional picture and an
// optional border.
#pragma once

#include "platform/ui/Control.h"

namespace tz
{

class Image : public Control
{
    Q_OBJECT
  public:
    Image(QWidget* parent, const QString& name);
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
