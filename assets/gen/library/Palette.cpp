// The colours of the scenery families.
#include "Palette.h"

#include "Art.h"

#include <QHash>

namespace tzgen
{

// Looks the key up in a table built on the first call; C++ runs that static initialisation only
// once, even when several threads call tone. Keys must match exactly, including case. Entries
// without a finish get Finish::Jelly from Tone's default.
Tone tone(const QString& key)
{
    static const QHash<QString, Tone> tones = {
        {"Blu1", {QColor(45, 112, 228)}},
        {"Blu2", {QColor(38, 158, 212)}},
        {"Blu3", {QColor(64, 128, 178)}},
        {"Blu4", {QColor(118, 176, 246)}},
        {"Blu5", {QColor(62, 122, 206)}},
        {"Gld1", {QColor(196, 152, 40), Finish::Metal}},
        {"Gld2", {QColor(226, 186, 64), Finish::Metal}},
        {"Grn1", {QColor(64, 148, 56)}},
        {"Grn2", {QColor(104, 188, 84)}},
        {"Orng1", {QColor(232, 138, 44)}},
        {"Orng2", {QColor(222, 98, 58)}},
        {"Orng3", {QColor(168, 72, 48)}},
        {"Pink1", {QColor(196, 86, 128)}},
        {"Pink2", {QColor(234, 118, 176)}},
        {"Ppl1", {QColor(156, 98, 168)}},
        {"Ppl2", {QColor(118, 82, 150)}},
        {"Ppl3", {QColor(112, 132, 218)}},
        {"Chr", {QColor(176, 182, 192), Finish::Metal}},
        {"Slvr", {QColor(196, 198, 204), Finish::Metal}},
        {"Wht", {QColor(240, 243, 248), Finish::Pearl}},
        {"Wht2", {QColor(222, 226, 234), Finish::Pearl}},
        {"Red", {QColor(188, 28, 44)}},
        {"Tang", {QColor(250, 152, 28)}},
    };
    // A key not in the table gives mid grey with the Jelly finish.
    return tones.value(key, Tone{QColor(128, 128, 128)});
}

// Holds twenty variants. Each toneKey is a key of tone()'s table, so none of them falls back to
// grey. The order of this list is the order in which addCloseButtons adds the close buttons.
const std::vector<ButtonVariant>& buttonVariants()
{
    // Text, accent and panel colours are the scenery's own; the buttons are painted to carry them.
    static const std::vector<ButtonVariant> v = {
        {"ImgBlubig1", "EXITBLU1", "Blu1", QColor(192, 255, 255), QColor(62, 126, 252),
         QColor(130, 203, 255)},
        {"ImgBlubig2", "EXITBLU2", "Blu2", QColor(255, 255, 255), QColor(75, 164, 204), QColor(98, 217, 255)},
        {"ImgBlubig3", "EXITBLU3", "Blu3", QColor(192, 255, 255), QColor(72, 141, 183),
         QColor(108, 193, 250)},
        {"ImgBlubig4", "EXITBLU4", "Blu4", QColor(128, 128, 128), QColor(125, 179, 249),
         QColor(138, 211, 252)},
        {"ImgBlubig5", "EXITBLU5", "Blu5", QColor(192, 255, 255), QColor(69, 130, 210),
         QColor(128, 191, 255)},
        {"ImgChrbig", "EXITCHR", "Chr", QColor(128, 128, 128), QColor(139, 139, 139), QColor(231, 231, 231)},
        {"ImgSlvrbig", "EXITSLVR", "Slvr", QColor(128, 128, 128), QColor(156, 156, 156),
         QColor(249, 249, 249)},
        {"ImgOrngbig1", "EXITORNG1", "Orng1", QColor(255, 255, 192), QColor(211, 131, 58),
         QColor(253, 198, 142)},
        {"ImgOrngbig2", "EXITORNG2", "Orng2", QColor(255, 255, 128), QColor(183, 88, 60),
         QColor(254, 157, 122)},
        {"ImgOrngbig3", "EXITORNG3", "Orng3", QColor(255, 255, 128), QColor(158, 70, 50),
         QColor(187, 89, 60)},
        {"ImgGldbig1", "EXITGLD1", "Gld1", QColor(255, 255, 128), QColor(147, 127, 56), QColor(178, 150, 67)},
        {"ImgGldbig2", "EXITGLD2", "Gld2", QColor(255, 255, 192), QColor(181, 155, 58),
         QColor(254, 231, 119)},
        {"ImgPnkbig1", "EXITPINK1", "Pink1", QColor(255, 224, 192), QColor(173, 82, 113),
         QColor(254, 154, 182)},
        {"ImgPnkbig2", "EXITPINK2", "Pink2", QColor(255, 255, 192), QColor(212, 98, 150),
         QColor(255, 175, 217)},
        {"ImgPplbig1", "EXITPPL1", "Ppl1", QColor(255, 224, 192), QColor(151, 98, 154),
         QColor(236, 168, 217)},
        {"ImgPplbig2", "EXITPPL2", "Ppl2", QColor(255, 192, 255), QColor(127, 84, 140),
         QColor(188, 214, 249)},
        {"ImgPplbig3", "EXITPPL3", "Ppl3", QColor(255, 255, 255), QColor(121, 139, 225),
         QColor(194, 212, 248)},
        {"ImgGrnbig1", "EXITGRN1", "Grn1", QColor(192, 255, 192), QColor(79, 135, 72), QColor(162, 242, 143)},
        {"ImgGrnbig2", "EXITGRN2", "Grn2", QColor(0, 128, 0), QColor(101, 175, 90), QColor(162, 242, 143)},
        {"ImgWhtbig", "EXITWHT", "Wht", QColor(128, 128, 128), QColor(179, 176, 185), QColor(247, 254, 255)},
    };
    return v;
}

// Chooses the colour to blend with the tone's base by the caption's brightness. A text luminance
// of 150 or more (a light caption) blends the accent with weight 0.35. A darker caption blends the
// panel with weight 0.3. closeButton uses the result as its body colour.
QColor buttonBase(const ButtonVariant& v)
{
    if (art::luminance(v.text) >= 150)
        return art::mix(v.accent, tone(v.toneKey).base, 0.35);
    return art::mix(v.panel, tone(v.toneKey).base, 0.3);
}

} // namespace tzgen
