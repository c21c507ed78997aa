// Shapes and lines drawn on a window. Like the window's drawn decorations they take no mouse
// events: the pointer goes through them to what lies beneath.
#pragma once

#include "platform/ui/Control.h"

namespace tz
{

class Shape : public Control
{
    Q_OBJECT
  public:
    enum class Kind { Rectangle, RoundedRectangle, Oval };
    Shape(QWidget* parent, const QString& name, Kind kind = Kind::Rectangle);
    void setKind(Kind k);
    Kind kind() const { return kind_; }
    void setBorder(const QColor& color, int widthPx);
    QColor borderColor() const { return border_; }
    // Filled with the back colour unless transparent.
    bool readProperty(const QString& prop, QString& out) const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Kind kind_;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

// A straight line from (x1, y1) to (x2, y2), in twips of the containing control.
class Line : public Control
{
    Q_OBJECT
  public:
    Line(QWidget* parent, const QString& name);
    void setEnds(int x1, int y1, int x2, int y2);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setColor(const QColor& c) { setForeColor(c); }
    bool readProperty(const QString& prop, QString& out) const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

} // namespace tz
