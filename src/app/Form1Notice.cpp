// The notice line of the main window: the short text on the options panel and the long line under
// the board, shown and faded by the notice timer.
#include "app/Form1.h"

#include "platform/Colors.h"

namespace tz {

void Form1::wireNotice()
{
    notice_->onEffect = [this](const QString& effect) { playEffect(effect); };
    notice_->onColour = [this](const QColor& c) {
        for (Label* l : {LblNoAllow, Lblinfo}) {
            if (l->shown())
                l->setForeColor(c);
        }
    };
    notice_->onEnd = [this] {
        Lblinfo->hide();
        LblNoAllow->hide();
        LblNoAllow->setForeColor(fromBgr(0xC78523));
        Lblinfo->setForeColor(Qt::black);
    };
}

void Form1::ShowNotice(NoticeScheme scheme, const QString& shortText, const QString& infoText)
{
    LblNoAllow->setCaption(shortText);
    if (!infoText.isEmpty())
        Lblinfo->setCaption(infoText);
    if (!notice_->begin(scheme))
        return;  // a notice is fading: it goes on with the new texts
    const QColor c = noticeTextColour(scheme);
    LblNoAllow->setForeColor(c);
    LblNoAllow->show();
    if (!infoText.isEmpty()) {
        Lblinfo->setForeColor(c);
        Lblinfo->show();
    }
}

}  // namespace tz
