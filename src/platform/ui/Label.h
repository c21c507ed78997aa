// A caption on the window: plain text, word-wrapped, aligned left, right or centred. A button's
// caption knows the face picture under it: it keeps clear of the face's sides (its type steps down
// a little where a long caption would touch them). Every caption reads over what is behind it.
#pragma once

#include "platform/ui/Control.h"

#include <QPointer>

namespace tz
{

class Label : public Control
{
    Q_OBJECT
  public:
    enum class Align { Left, Right, Center };
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    void setAlign(Align a);
    void setWordWrap(bool on);
    // Centres the text vertically (button captions over their faces).
    void setVCenter(bool on);
    // The face picture this caption stands on (a button's); null for none.
    void setFace(const Control* face);

    // The pixels kept clear between a button caption and its sides.
    static constexpr int ButtonMarginPx = 4;

    // Besides the control's properties, `room`: the fewest pixels between the caption as painted and
    // the label's free sides (both for a centred caption, the right one for a caption set left,
    // the left one for one set right); negative when the caption is cut.
    bool readProperty(const QString& prop, QString& out) const override;
    QRect textBox() const override;
    QFont textType() const override { return paintFont(); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int paintFlags() const;
    // The font the caption is painted in: a button caption's type steps down (to three quarters
    // of its size at most) until the caption, in bold, keeps its margins.
    QFont paintFont() const;

    Align align_ = Align::Left;
    bool wrap_ = true;
    bool vcenter_ = false;
    QPointer<const Control> face_;
};

} // namespace tz
