// The language pass over one window: each fixed caption and tooltip of the window in the language.
#pragma once

#include <QtGlobal>

namespace tz
{
class Form;
void applyFixedCaptions(Form& window, qint16 languageFlag);
} // namespace tz
