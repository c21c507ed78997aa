// The hidden image library: the close-box pictures, and later the button faces, bars, tubes and
// the match games' picture sets. It never shows; other windows take pictures from it.
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"

namespace tz {

class Game;

class FrmPeriod : public Form {
    Q_OBJECT
public:
    static constexpr const char* WindowName = "FrmPeriod";
    explicit FrmPeriod(Game& game);

    Image* ImgXoutA;  // the close box
    Image* ImgXoutB;  // the close box under the pointer

    // The button-face animation: its name and the button it plays on ("TazzleNow", "OpenNow");
    // both "NA" while none plays.
    QString AnimationName = QStringLiteral("NA");
    QString AnimationTarget = QStringLiteral("NA");
};

}  // namespace tz
