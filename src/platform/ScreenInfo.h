// The screen size the game measures, in pixels. The game reads the desktop's screen; the scenario
// runner and tests set the size they want to play on. Whoever lays windows out by the screen hears
// when that size changes (the desktop's screen resized or replaced, or a new size set).
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

namespace tz
{

class ScreenWatch;

class ScreenInfo
{
  public:
    static QSize sizePx();
    static void setOverride(QSize px); // an empty size goes back to the real screen
    // -1 when wider than 800 and taller than 600, 0 when at most 800 wide and at most 600 tall,
    // otherwise the previous value is kept.
    static qint16 largeScreen(qint16 previous);
    // Says sizeChanged once for each change of sizePx().
    static ScreenWatch& watch();
};

class ScreenWatch : public QObject
{
    Q_OBJECT
  signals:
    void sizeChanged(QSize px);

  private:
    friend class ScreenInfo;
    ScreenWatch();
    // Says the size when it differs from the one said last.
    void check();
    void followDesktop();
    void followPrimaryScreen();
    QSize said_;
    QPointer<QObject> followed_;
    QMetaObject::Connection screenResized_;
};

} // namespace tz
