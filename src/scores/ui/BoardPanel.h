// What the score board and the rules panel share: both are 5540-twip panels of Form2 shown over the
// main board, which ignores the mouse while one is up, and both close from their close image or
// their background.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "scores/core/ScoreTexts.h"

#include <functional>
#include <vector>

namespace tz
{

// What a panel needs from the game around it.
struct PanelHost {
    Form& window; // Form2
    std::function<qint16()> language;
    std::function<void(const QString&)> effect;
    std::function<void(bool)> setBoardEnabled; // the main board takes the mouse or not
    std::function<void()> placeOverBoard;      // Form2 centred over the board's boxes
    std::function<void()> hideBoardBanner;     // the board's Labelshowform2
    std::function<void()> hideOtherPanels;     // the about panel and the other panel of Form2
};

class BoardPanel
{
  public:
    explicit BoardPanel(PanelHost host) : host_(std::move(host)) {}
    virtual ~BoardPanel() = default;

    Panel* frame() const { return frame_; }
    bool showing() const;
    void close();

  protected:
    // The panel, its background picture and its close image: both close the panel when clicked.
    void attach(Panel* frame, Image* background, Image* closeImage);
    // Disables the board, dresses the panel and Form2, places them over the board and shows them.
    void showOverBoard(const QString& windowCaption);
    void applyTexts(const std::vector<PanelText>& texts, qint16 language);

    PanelHost host_;
    Panel* frame_ = nullptr;
    Image* background_ = nullptr;
    Image* close_ = nullptr;
};

} // namespace tz
