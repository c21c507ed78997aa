// A window of the game: a panel placed on the stage at its screen position (twips), with a
// caption, its controls and timers registered by name ("LblBegin", "ImgFlip(7)") so that the
// windows and the scenario runner can reach them.
#pragma once

#include "platform/ui/Control.h"

#include <QHash>
#include <QList>
#include <QPointer>

namespace tz
{

class Stage;
class Timer;

class Form : public Control
{
    Q_OBJECT
  public:
    Form(Stage& stage, const QString& name);
    ~Form() override;

    Stage& stage() const { return stage_; }

    void setTwGeometry(int left, int top, int width, int height) override;
    void setVisible(bool visible) override;

    // Centres the window on the screen; raiseBy (0.21 for 21 %) then lifts it by that share of its
    // top offset, to the nearest twip.
    void centreOnScreen(double raiseBy = 0.0);

    // The window's load handler (after it is made) and unload handler (before it is released).
    virtual void load() {}
    virtual void unload() {}

    Control* control(const QString& name) const;
    Timer* timer(const QString& name) const;
    QStringList controlNames() const;
    void registerControl(Control* c);
    void unregisterControl(Control* c);
    void registerTimer(Timer* t);
    // The control that paints a part of that name (see Control::hasPart), or null.
    Control* partHost(const QString& part) const;
    void registerPartHost(Control* host);

    bool readProperty(const QString& prop, QString& out) const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Stage& stage_;
    QHash<QString, Control*> controls_;
    QHash<QString, Timer*> timers_;
    QList<QPointer<Control>> partHosts_;
};

} // namespace tz
