/*
 * Walks the whole fixed-caption table. For each entry whose window matches this window's name, it
 * sets the named control's caption or tooltip in the chosen language; entries naming a control the
 * window lacks are skipped.
 */
#include "app/CaptionPass.h"

#include "app/core/Captions.h"
#include "platform/Texts.h"
#include "platform/ui/Form.h"

namespace tz
{

void applyFixedCaptions(Form& window, qint16 languageFlag)
{
    const QByteArray windowName = window.name().toLatin1();
    for (const CaptionText& t : fixedCaptions()) {
        if (windowName != t.window)
            continue;
        Control* c = window.control(QString::fromLatin1(t.control));
        if (!c)
            continue;
        const QString text = pick(languageFlag, t.en, t.fr);
        if (t.field == CaptionText::Field::Caption)
            c->setCaption(text);
        else
            c->setToolTip(text);
    }
}

} // namespace tz
