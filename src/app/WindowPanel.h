// A panel of a window with a class of its own: it builds its controls into the window (they
// register by name as any control does), keeps its own handlers and state, and hears the window's
// moments. A part adds a panel to a window it does not own by registering a factory with the game
// (Game::registerPanel): the window makes every registered panel when it is made, so the window's
// class is not edited for it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tz
{

class WindowPanel
{
  public:
    virtual ~WindowPanel() = default;

    // The window's load handler has run.
    virtual void windowLoaded() {}
    // The language pass: captions in the language given (0 English, -1 French).
    virtual void applyLanguage(qint16 languageFlag) { Q_UNUSED(languageFlag); }
    // PLAY opened the game window.
    virtual void playPressed() {}
    // The window's unload handler runs: stop timers, let go of what the panel holds.
    virtual void windowUnloading() {}
};

} // namespace tz
