#include "TextContrast.h"

#include "platform/Contrast.h"
#include "platform/ui/Form.h"
#include "platform/ui/Ground.h"
#include "platform/ui/Stage.h"

namespace tz
{

QStringList unreadableTexts(Stage& stage, const Form& window)
{
    QStringList found;
    if (!window.isVisible())
        return found;
    // Painted as the player sees it first: every caption on show takes its ink.
    stage.snapshot();
    QImage ground;
    {
        const TextsHidden noTexts;
        ground = stage.snapshot();
    }
    for (const QString& name : window.controlNames()) {
        const Control* c = window.control(name);
        // A notice line between its moments at full contrast fades on purpose; it is measured there.
        if (!c || !c->isVisible() || c->textBox().isEmpty() || c->colourFading())
            continue;
        const QRect box(c->mapTo(&stage, c->textBox().topLeft()), c->textBox().size());
        // A caption covered where its letters stand (by a window in front, a panel) is not seen.
        const Control* top = stage.controlAt(box.center());
        if (top != c && !c->isAncestorOf(top))
            continue;
        const QColor colour = c->paintedInk();
        if (!colour.isValid())
            continue;
        const double worst = worstContrast(colour, rowsUnder(ground, box));
        const double needed = neededContrast(c->textType());
        if (worst < needed)
            found << QStringLiteral("%1 %2 < %3 (ink %4)")
                         .arg(name)
                         .arg(worst, 0, 'f', 2)
                         .arg(needed, 0, 'f', 1)
                         .arg(colour.name());
    }
    return found;
}

} // namespace tz
