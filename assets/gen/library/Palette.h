// The colours of the scenery families. Every skin picture of one colour (button picture, button face,
// box face, bar, tube, close button, board back) takes its colour from here, so a family looks alike
// wherever it appears.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace tzgen
{

enum class Finish { Jelly, Metal, Pearl };

struct Tone {
    QColor base;
    Finish finish = Finish::Jelly;
};

// A tone by its short key: "Blu1".."Blu5", "Gld1", "Gld2", "Grn1", "Grn2", "Orng1".."Orng3", "Pink1",
// "Pink2", "Ppl1".."Ppl3", "Chr", "Slvr", "Wht", "Wht2", "Red", "Tang".
Tone tone(const QString& key);

// One button variant of a scenery: the button picture, its close button and the colours the scenery
// paints around it (text on the button, accent, panel).
struct ButtonVariant {
    QString picture;  // "ImgBlubig1"
    QString exitItem; // "EXITBLU1"
    QString toneKey;  // "Blu1"
    QColor text, accent, panel;
};

const std::vector<ButtonVariant>& buttonVariants();

// The body colour of a button picture: deep enough for a light caption, light for a dark caption.
QColor buttonBase(const ButtonVariant& v);

} // namespace tzgen
