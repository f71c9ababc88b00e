#include "genresChevrons.h"

#include <QObject>

#include <algorithm>
#include <iterator>

namespace {

constexpr const char *imageDroitCoupeBas = ":/images/vna/vnaDroitCoupeBas";
constexpr const char *imageDroitCoupeHaut = ":/images/vna/vnaDroitCoupeHaut";
constexpr const char *imageDeuxBouts = ":/images/vna/vnaCoupeDeuxBouts";
constexpr const char *imageGaucheCoupeHaut = ":/images/vna/vnaGaucheCoupeHaut";
constexpr const char *imageGaucheCoupeBas = ":/images/vna/vnaGaucheCoupeBas";

const proprietesGenre genres[] = {
    {droiteBasRiveGauche, false, bordCoupe::riveGauche, bordCoupe::aucun, cleGenre::colonne,
     imageDroitCoupeBas,
     QT_TR_NOOP("Ce sont des chevrons penchés à droite et juste coupés sur leur bas au niveau de "
                "la rive gauche"),
     nullptr},
    {droiteBasSabliere, false, bordCoupe::sabliere, bordCoupe::aucun, cleGenre::rangee,
     imageDroitCoupeBas,
     QT_TR_NOOP("Ce sont des chevrons penchés à droite et juste coupés sur leur bas au niveau de "
                "la sablière"),
     nullptr},
    {droiteHautRiveDroite, false, bordCoupe::aucun, bordCoupe::riveDroite, cleGenre::colonne,
     imageDroitCoupeHaut,
     QT_TR_NOOP("Ce sont des chevrons penchés à droite et juste coupés sur leur haut au niveau "
                "de la rive droite"),
     nullptr},
    {droiteHautFaitiere, false, bordCoupe::aucun, bordCoupe::faitiere, cleGenre::rangee,
     imageDroitCoupeHaut,
     QT_TR_NOOP("Ce sont des chevrons penchés à droite et juste coupés sur leur haut au niveau "
                "de la faitière"),
     nullptr},
    {droiteCoinHautGauche, false, bordCoupe::riveGauche, bordCoupe::faitiere, cleGenre::propre,
     imageDeuxBouts,
     QT_TR_NOOP("Ce sont des chevrons penchés à droite et coupés à leurs deux bouts par la "
                "faitière et la rive gauche. Ils vont donc dans le coin en haut à gauche"),
     QT_TR_NOOP("C'est un chevron penché à droite et coupé à ses deux bouts par la faitière et "
                "la rive gauche. Il va donc dans le coin en haut à gauche")},
    {droiteCoinBasDroit, false, bordCoupe::sabliere, bordCoupe::riveDroite, cleGenre::propre,
     imageDeuxBouts,
     QT_TR_NOOP("Ce sont des chevrons penchés à droite et coupés à leurs deux bouts par la rive "
                "droite et la sablière. Ils vont donc dans le coin en bas à droite"),
     QT_TR_NOOP("C'est un chevron penché à droite et coupé à ses deux bouts par la rive droite "
                "et la sablière. Il va donc dans le coin en bas à droite")},
    {gaucheHautRiveGauche, true, bordCoupe::aucun, bordCoupe::riveGauche, cleGenre::colonne,
     imageGaucheCoupeHaut,
     QT_TR_NOOP("Ce sont des chevrons penchés à gauche et juste coupés sur leur haut au niveau "
                "de la rive gauche"),
     nullptr},
    {gaucheBasSabliere, true, bordCoupe::sabliere, bordCoupe::aucun, cleGenre::rangee,
     imageGaucheCoupeBas,
     QT_TR_NOOP("Ce sont des chevrons penchés à gauche et juste coupés sur leur bas au niveau de "
                "la sablière"),
     nullptr},
    {gaucheBasRiveDroite, true, bordCoupe::riveDroite, bordCoupe::aucun, cleGenre::colonne,
     imageGaucheCoupeBas,
     QT_TR_NOOP("Ce sont des chevrons penchés à gauche et juste coupés sur leur bas au niveau de "
                "la rive droite"),
     nullptr},
    {gaucheHautFaitiere, true, bordCoupe::aucun, bordCoupe::faitiere, cleGenre::rangee,
     imageGaucheCoupeHaut,
     QT_TR_NOOP("Ce sont des chevrons penchés à gauche et juste coupés sur leur haut au niveau "
                "de la faitière"),
     nullptr},
    {gaucheCoinBasGauche, true, bordCoupe::sabliere, bordCoupe::riveGauche, cleGenre::propre,
     imageDeuxBouts,
     QT_TR_NOOP("Ce sont des chevrons penchés à gauche et coupés à leurs deux bouts par la rive "
                "gauche et la sablière. Ils vont donc dans le coin en bas à gauche"),
     QT_TR_NOOP("C'est un chevron penché à gauche et coupé à ses deux bouts par la rive gauche "
                "et la sablière. Il va donc dans le coin en bas à gauche")},
    {gaucheCoinHautDroit, true, bordCoupe::riveDroite, bordCoupe::faitiere, cleGenre::propre,
     imageDeuxBouts,
     QT_TR_NOOP("Ce sont des chevrons penchés à gauche et coupés à leurs deux bouts par la "
                "faitière et la rive droite. Ils vont donc dans le coin en haut à droite"),
     QT_TR_NOOP("C'est un chevron penché à gauche et coupé à ses deux bouts par la faitière et "
                "la rive droite. Il va donc dans le coin en haut à droite")},
};

const proprietesGenre aucun = {genreAucun,       false,   bordCoupe::aucun, bordCoupe::aucun,
                               cleGenre::propre, nullptr, nullptr,          nullptr};

} // namespace

const proprietesGenre *debutGenres()
{
    return std::begin(genres);
}

const proprietesGenre *finGenres()
{
    return std::end(genres);
}

const proprietesGenre &proprietes(int genre)
{
    const auto trouve =
        std::find_if(std::begin(genres), std::end(genres),
                     [genre](const proprietesGenre &p) { return p.genre == genre; });
    return trouve == std::end(genres) ? aucun : *trouve;
}

QString phraseGenre(int genre, int nombre)
{
    const proprietesGenre &p = proprietes(genre);
    const char *phrase = nombre == 1 && p.phraseUn ? p.phraseUn : p.phrase;
    return phrase ? QObject::tr(phrase) : QString();
}
