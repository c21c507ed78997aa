// Catches the player's presses on a few windows for a while: a press anywhere on one of them runs
// the catcher's action and goes no further, whether the control under it takes presses or not (a
// disabled control would neither take a press nor pass it up). A click hurries a board's opening
// stages this way.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

namespace tz
{

class PressCatcher : public QObject
{
    Q_OBJECT
  public:
    explicit PressCatcher(std::function<void()> onPress);
    ~PressCatcher() override;

    // From now on a press on any of these windows or their controls runs the action instead.
    void arm(std::initializer_list<QWidget*> windows);
    // Presses reach the windows again.
    void disarm();
    bool armed() const { return !windows_.empty(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> onPress_;
    std::vector<QPointer<QWidget>> windows_;
};

} // namespace tz
