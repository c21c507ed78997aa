// A caption on the window: plain text, word-wrapped, aligned left, right or centred.
#pragma once

#include "platform/ui/Control.h"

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

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Align align_ = Align::Left;
    bool wrap_ = true;
    bool vcenter_ = false;
};

} // namespace tz
