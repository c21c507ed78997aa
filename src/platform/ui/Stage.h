// The one top-level window of the game. It has no frame of the system's own (the game draws its
// title strip and close box) and hosts every game window as a child panel at its screen position.
// It is exactly as large as the windows on show: the small start window at first, the whole screen
// once the full-screen backdrop shows. Z-order, showing and enabling of the windows are the game's.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

namespace tz
{

class Control;
class Form;

class Stage : public QWidget
{
    Q_OBJECT
  public:
    Stage();
    // Windows still on the stage (one released but not yet gone, say) go before the stage's own
    // lists do.
    ~Stage() override;
    void addForm(Form* f);
    void removeForm(Form* f);
    // Fits the stage to the windows on show and places each at its screen position.
    void relayout();
    // The screen position (pixels) of the stage's top-left corner.
    QPoint origin() const { return origin_; }
    // The stage's hit test: the control a pointer at pos (stage pixels) is over, as the player's
    // mouse would find it (the topmost one shown; shapes and lines let the pointer through), or
    // null over nothing.
    Control* controlAt(QPoint pos) const;
    // What the player sees: the windows on show, composed as on the screen.
    QImage snapshot();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QList<Form*> forms_;
    QPoint origin_;
    bool relayingOut_ = false;
};

} // namespace tz
