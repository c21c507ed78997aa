// Page 1 (pictures 1 to 42): the credit line is the title followed by " - Photo courtesy " and the
// source. Page 2 (43 to 84), the park series: the credit line is the source line alone.
#include "media/PictureTitles.h"

#include "platform/Texts.h"

#include <array>

namespace tz
{

namespace
{

// A credited source's name in English and French, held as plain literal pointers so the constants
// below can be built at compile time.
struct Source {
    const char* en;
    const char* fr;
};

// The three sources sourceOf picks from: the first for pictures 1 to 12, the second for 13 to 42,
// and the third for the park series, 43 to 84.
constexpr Source kLandscapes{"Orvanto Studio", "Studio Orvanto"};
constexpr Source kSky{"Orvanto Observatory", "Observatoire Orvanto"};
constexpr Source kParks{"Orvanto Studio - National Parks Series", "Studio Orvanto - Série Parcs Nationaux"};

struct Entry {
    const char* en;
    const char* fr;
};

// One English and French title per picture, in picture order: entry k - 1 is picture k, and the
// trailing numbers mark every fifth entry. A list longer than PictureCount does not compile.
constexpr std::array<Entry, PictureCount> kTitles{{
    {"Turquoise Lake Below the Peaks", "Lac Turquoise au Pied des Pics"}, // 1
    {"Canyon Rims at Noon", "Rebords du Canyon à Midi"},
    {"Sunset on the Sea Cliffs", "Coucher de Soleil sur les Falaises"},
    {"Morning Mist in the Pines", "Brume Matinale dans les Pins"},
    {"Mesas at Dusk", "Mesas au Crépuscule"}, // 5
    {"Autumn Shore", "Rive d'Automne"},
    {"Patchwork Fields", "Champs en Courtepointe"},
    {"Falls in the Gorge", "Chute dans la Gorge"},
    {"Glacier Tongue", "Langue du Glacier"},
    {"Palm Beach Lagoon", "Lagon des Palmiers"}, // 10
    {"Northern Lights over the Lake", "Aurores Boréales sur le Lac"},
    {"Alpine Meadow in Bloom", "Prairie Alpine en Fleurs"},
    {"Heart of the Red Cloud", "Cœur du Nuage Rouge"},
    {"Grand Spiral", "Grande Spirale"},
    {"Dark Lanes of the Milky Way", "Sentiers Sombres de la Voie Lactée"}, // 15
    {"Seven Sisters in Blue Veils", "Sept Sœurs en Voiles Bleus"},
    {"The Ring of a Dying Star", "L'Anneau d'une Étoile Mourante"},
    {"Pillars of Dust", "Piliers de Poussière"},
    {"Galaxy on Edge", "Galaxie de Profil"},
    {"The Ringed Giant", "Le Géant aux Anneaux"}, // 20
    {"Crown of the Eclipse", "Couronne de l'Éclipse"},
    {"Blue Reflection Nebula", "Nébuleuse Bleue par Réflexion"},
    {"Veil of a Supernova", "Voile d'une Supernova"},
    {"Stars Beyond Counting", "Étoiles à Perte de Vue"},
    {"Tilted Spiral", "Spirale Inclinée"}, // 25
    {"Globular Swarm", "Essaim Globulaire"},
    {"Comet over the Hills", "Comète sur les Collines"},
    {"Rose of Glowing Gas", "Rose de Gaz Lumineux"},
    {"Storms of the Banded Giant", "Tempêtes du Géant Rayé"},
    {"Earthrise over the Craters", "Lever de Terre sur les Cratères"}, // 30
    {"Barred Spiral", "Spirale Barrée"},
    {"Copper Moon", "Lune Cuivrée"},
    {"Dark Bay in the Red Curtain", "Baie Sombre dans le Rideau Rouge"},
    {"Butterfly Nebula", "Nébuleuse du Papillon"},
    {"Galaxies in a Tug of War", "Galaxies en Lutte"}, // 35
    {"Surface of the Sun", "Surface du Soleil"},
    {"The Red Planet", "La Planète Rouge"},
    {"Jewel Box Cluster", "Amas de l'Écrin"},
    {"Tangled Filaments", "Filaments Enchevêtrés"},
    {"Nursery of Stars", "Pouponnière d'Étoiles"}, // 40
    {"The Deep Field", "Le Champ Profond"},
    {"Milky Way Arch", "Arche de la Voie Lactée"},
    {"Geyser at Midday", "Geyser à Midi"},
    {"River Meanders in the Valley", "Méandres de la Rivière dans la Vallée"},
    {"Prismatic Spring from the Air", "Source Prismatique vue du Ciel"}, // 45
    {"Falls of the Yellow Canyon", "Chutes du Canyon Jaune"},
    {"Bison Herd at Dusk", "Troupeau de Bisons au Crépuscule"},
    {"Lodgepole Pine Forest", "Forêt de Pins Tordus"},
    {"Stone Arch", "Arche de Pierre"},
    {"Still Mountain Lake", "Lac de Montagne Paisible"}, // 50
    {"Travertine Terraces", "Terrasses de Travertin"},
    {"Algae Patterns in the Run-off", "Motifs d'Algues dans l'Écoulement"},
    {"Geyser at Sunset", "Geyser au Coucher du Soleil"},
    {"Bubbling Mud Pots", "Marmites de Boue Bouillonnantes"},
    {"Bull Elk on the Ridge", "Wapiti sur la Crête"}, // 55
    {"River Between the Geysers", "Rivière entre les Geysers"},
    {"Yellow Canyon Walls", "Parois du Canyon Jaune"},
    {"Deep Blue Pool", "Bassin d'un Bleu Profond"},
    {"Fireweed after the Fire", "Épilobes après l'Incendie"},
    {"Wolf Howling at the Moon", "Loup Hurlant à la Lune"}, // 60
    {"Winter Eruption", "Éruption d'Hiver"},
    {"Misty Lake at Dawn", "Lac Brumeux à l'Aube"},
    {"Arch under the Stars", "Arche sous les Étoiles"},
    {"Rainbow in the Spray", "Arc-en-Ciel dans les Embruns"},
    {"Valley of Wildflowers", "Vallée des Fleurs Sauvages"}, // 65
    {"Bear at the Rapids", "Ours aux Rapides"},
    {"Rainbow Funnel Pool", "Bassin Entonnoir Arc-en-Ciel"},
    {"Golden Aspens", "Trembles Dorés"},
    {"Geyser by Night", "Geyser la Nuit"},
    {"Steaming Sulphur Slope", "Pente de Soufre Fumante"}, // 70
    {"Spires at Sundown", "Flèches au Coucher du Soleil"},
    {"Eagle over the Lake", "Aigle au-dessus du Lac"},
    {"Terraces at Evening", "Terrasses au Soir"},
    {"Pebble Shore", "Rive de Galets"},
    {"Tiny Terraces of Colour", "Petites Terrasses de Couleur"}, // 75
    {"Basin of Many Vents", "Bassin aux Mille Évents"},
    {"Pronghorn on the Plain", "Antilopes dans la Plaine"},
    {"Arch at Sunset", "Arche au Coucher du Soleil"},
    {"Forest Cascade", "Cascade en Forêt"},
    {"Steam in the Winter Valley", "Vapeur dans la Vallée d'Hiver"}, // 80
    {"Ghost Trees", "Arbres Fantômes"},
    {"Cone Geyser", "Geyser à Cône"},
    {"Ribbon Falls", "Chute en Ruban"},
    {"Moose in the Marsh", "Orignal dans le Marais"},
}};

// Which source a picture's credit names, chosen by its number alone.
Source sourceOf(int number)
{
    // Every picture past the first page comes from the park series, so 43 and 84 both give the
    // park source.
    if (number > PicturesPerPage)
        return kParks;
    // On the first page the split falls at 12: picture 12 gives the landscape source and picture
    // 13 the sky source.
    return number <= 12 ? kLandscapes : kSky;
}

// Makes every PictureTitle once, turning the literals into QString as UTF-8, which the accented
// French texts need.
std::array<PictureTitle, PictureCount> build()
{
    std::array<PictureTitle, PictureCount> out;
    // k runs over picture numbers from 1, so each array index is k - 1.
    for (int k = 1; k <= PictureCount; ++k) {
        const Entry& e = kTitles[size_t(k - 1)];
        const Source s = sourceOf(k);
        PictureTitle& t = out[size_t(k - 1)];
        t.titleEn = QString::fromUtf8(e.en);
        t.titleFr = QString::fromUtf8(e.fr);
        // First-page credits join the title, the phrase and the source: picture 13's English
        // credit is its title, then " - Photo courtesy ", then the sky source's English name.
        // Park-series credits name only the source, so pictures 43 to 84 all share one credit
        // line.
        if (k <= PicturesPerPage) {
            t.creditEn = t.titleEn + QStringLiteral(" - Photo courtesy ") + QString::fromUtf8(s.en);
            t.creditFr = t.titleFr + QStringLiteral(" - Photo courtoisie ") + QString::fromUtf8(s.fr);
        } else {
            t.creditEn = QString::fromUtf8(s.en);
            t.creditFr = QString::fromUtf8(s.fr);
        }
    }
    return out;
}

} // namespace

const PictureTitle& pictureTitle(int number)
{
    // Built on the first call and kept for the program's life; C++ runs this first initialisation
    // only once, even when several threads call at the same moment. The references handed out stay
    // valid from then on.
    static const std::array<PictureTitle, PictureCount> table = build();
    // Four empty strings, returned for any number outside 1..PictureCount, such as 0, -3 or 85, so
    // the table is never indexed out of range.
    static const PictureTitle none;
    if (number < 1 || number > PictureCount)
        return none;
    // After the check above, number - 1 lies in 0..83.
    return table[size_t(number - 1)];
}

QString pictureTitleText(int number, qint16 languageFlag)
{
    const PictureTitle& t = pictureTitle(number);
    // An out-of-range number gives an empty title in either language.
    return pick(languageFlag, t.titleEn, t.titleFr);
}

QString pictureCreditText(int number, qint16 languageFlag)
{
    const PictureTitle& t = pictureTitle(number);
    // The same lookup as the title; for a park picture the credit holds only the source, without
    // the title.
    return pick(languageFlag, t.creditEn, t.creditFr);
}

} // namespace tz
