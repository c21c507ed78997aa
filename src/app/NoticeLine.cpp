/*
 * Drives the two notice labels from a NoticeFade. show() sets the texts and starts the fade in a
 * scheme, the fade's colour callback recolours whichever labels are shown, and its end callback
 * hides both labels and restores their resting colours. The fade's timer is registered with the
 * window and stopped in windowUnloading, which also clears the three notice values the constructor
 * publishes by name.
 */
#include "app/NoticeLine.h"

#include "app/Game.h"
#include "platform/Colors.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace tz
{

NoticeLine::NoticeLine(Game& game, Form& window, Label* shortLine, Label* infoLine,
                       std::function<void(const QString&)> playEffect)
    : fade_(game.clock(), game.random()), short_(shortLine), info_(infoLine), values_(game.values())
{
    window.registerTimer(&fade_.timer());
    fade_.onEffect = std::move(playEffect);
    fade_.onColour = [this](const QColor& c) {
        // Between its moments at full contrast the notice fades as it is told; there it reads.
        const bool fading = fade_.level() > 0;
        for (Label* l : {short_, info_}) {
            if (l->shown()) {
                l->setColourFading(fading);
                l->setForeColor(c);
            }
        }
    };
    fade_.onEnd = [this] {
        info_->hide();
        short_->hide();
        short_->setColourFading(false);
        info_->setColourFading(false);
        short_->setForeColor(fromBgr(0xC78523));
        info_->setForeColor(Qt::black);
    };
    auto number = [this](const char* name, std::function<int()> get) {
        values_.add(QString::fromLatin1(name),
                    [get]() -> std::optional<QString> { return QString::number(get()); });
    };
    number("NoticeLevel", [this] { return fade_.level(); });
    number("NoticePattern", [this] { return fade_.pattern(); });
    number("NoticeCycles", [this] { return fade_.cycles(); });
}

// The short caption is always replaced, but the long one only when infoText is given.
void NoticeLine::show(NoticeScheme scheme, const QString& shortText, const QString& infoText)
{
    short_->setCaption(shortText);
    if (!infoText.isEmpty())
        info_->setCaption(infoText);
    fade_.begin(scheme);
    // Right after begin(), fading is switched off and the scheme's colour is applied directly, so
    // the texts show in that colour until the fade's next onColour call.
    const QColor c = noticeTextColour(scheme);
    short_->setColourFading(false);
    info_->setColourFading(false);
    short_->setForeColor(c);
    short_->show();
    // With an empty infoText the long line keeps both its colour and its visibility.
    if (!infoText.isEmpty()) {
        info_->setForeColor(c);
        info_->show();
    }
}

void NoticeLine::hideInfoLineIfIdle()
{
    if (!fade_.running())
        info_->hide();
}

void NoticeLine::windowUnloading()
{
    fade_.timer().stop();
    values_.clear();
}

} // namespace tz
