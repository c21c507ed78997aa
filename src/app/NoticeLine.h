// The notice line of the main window: the short text on the options panel (LblNoAllow) and the
// long line under the board (Lblinfo), shown and faded by the notice timer.
#pragma once

#include "app/WindowPanel.h"
#include "app/core/NoticeFade.h"
#include "platform/ModelValues.h"

#include <functional>

namespace tz
{

class Form;
class Game;
class Label;

class NoticeLine : public WindowPanel
{
  public:
    // shortLine and infoLine belong to the window; playEffect plays the fade's effects.
    NoticeLine(Game& game, Form& window, Label* shortLine, Label* infoLine,
               std::function<void(const QString&)> playEffect);

    // Shows a notice; while one fades it goes on with the new texts. An empty infoText leaves the
    // long line as it is.
    void show(NoticeScheme scheme, const QString& shortText, const QString& infoText = {});
    bool running() const { return fade_.running(); }
    // The long line goes, unless a notice is fading on it.
    void hideInfoLineIfIdle();
    NoticeFade& fade() { return fade_; }
    void windowUnloading() override;

  private:
    NoticeFade fade_;
    Label* short_;
    Label* info_;
    ModelValues::Group values_;
};

} // namespace tz
