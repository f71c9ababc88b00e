/*
 * Holds a constant table of the kinds of cut rafter and answers from it. One row ties a kind to
 * its lean, the boundaries that cut its lower and upper ends, an image and its sentences. A kind's
 * row is found by its number, and the kind for a set of cuts by scoring the rows of one lean. The
 * sentence functions start from that row and build their own wording where the real cuts differ
 * from those of the kind. Sets of cuts travel as bit masks made with masqueBord.
 */
#include "genresChevrons.h"

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Qt resource paths, shared between rows: the image depends on the lean and on the end that is
// cut, while a rafter cut at both ends has the same image for either lean.
constexpr const char *imageDroitCoupeBas = ":/images/vna/vnaDroitCoupeBas";
constexpr const char *imageDroitCoupeHaut = ":/images/vna/vnaDroitCoupeHaut";
constexpr const char *imageDeuxBouts = ":/images/vna/vnaCoupeDeuxBouts";
constexpr const char *imageGaucheCoupeHaut = ":/images/vna/vnaGaucheCoupeHaut";
constexpr const char *imageGaucheCoupeBas = ":/images/vna/vnaGaucheCoupeBas";

// Row order matters: genreDesCoupes keeps the earlier of two rows that score the same. Rows cut by
// a rive are keyed by column, those cut by the sablière or the faitière by row, and the corner
// kinds by themselves; only these last have a singular sentence. QT_TR_NOOP merely marks the text,
// which is translated when a sentence is asked for.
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

// The answer for a number that is not in the table. It stays outside genres, so walking from
// debutGenres to finGenres never meets it.
const proprietesGenre aucun = {genreAucun,       false,   bordCoupe::aucun, bordCoupe::aucun,
                               cleGenre::propre, nullptr, nullptr,          nullptr};

} // namespace

const proprietesGenre *debutGenres()
{
    return std::begin(genres);
}

// One past the last row, not to be dereferenced.
const proprietesGenre *finGenres()
{
    return std::end(genres);
}

// Never fails: an unknown number gives the row `aucun`, whose texts and image are null, so callers
// must allow for null there. The reference stays valid, as both the table and `aucun` are static.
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
    // A kind without a singular sentence keeps the plural one even for a single rafter.
    const char *phrase = nombre == 1 && p.phraseUn ? p.phraseUn : p.phrase;
    return phrase ? QObject::tr(phrase) : QString();
}

namespace {

int coupesDuGenre(const proprietesGenre &p)
{
    // Merges both ends into one mask, so which end a boundary cuts is lost.
    int masque = 0;
    for (bordCoupe bord : {p.bas, p.haut})
        if (bord != bordCoupe::aucun)
            masque |= masqueBord(bord);
    return masque;
}

int nombreDeBits(int masque)
{
    int n = 0;
    // Each turn clears the lowest set bit: 6 (110) becomes 4 (100), then 0, which counts 2.
    for (; masque; masque &= masque - 1)
        ++n;
    return n;
}

// The boundaries of a set of cuts, as the sentences name them: "a", "a et
// b", "a, b et c".
QString nomsDesBords(int coupes)
{
    // This order, not that of the bits, sets the order of the names in the sentence.
    static const std::pair<bordCoupe, const char *> noms[] = {
        {bordCoupe::sabliere, QT_TR_NOOP("la sablière")},
        {bordCoupe::faitiere, QT_TR_NOOP("la faitière")},
        {bordCoupe::riveGauche, QT_TR_NOOP("la rive gauche")},
        {bordCoupe::riveDroite, QT_TR_NOOP("la rive droite")}};
    QStringList liste;
    for (const auto &n : noms)
        if (coupes & masqueBord(n.first))
            liste << QObject::tr(n.second);
    // Needs at least one boundary in the mask, since takeLast must not be called on an empty list;
    // phraseCoupes calls this only for a nonzero mask.
    const QString dernier = liste.takeLast();
    return liste.isEmpty() ? dernier
                           : liste.join(QStringLiteral(", ")) + QStringLiteral(" ")
                                 + QObject::tr("et") + QStringLiteral(" ") + dernier;
}

} // namespace

// Picks the kind that shares the most boundaries with the cuts, then the one with the fewest
// boundaries the cuts lack. For a right-leaning rafter cut by the rive gauche and the sablière, no
// row has both; droiteBasRiveGauche and droiteBasSabliere each score 1 shared and 0 extra, and the
// first in the table wins.
genreTronque genreDesCoupes(bool pencheAGauche, int coupes)
{
    const proprietesGenre *choisi = nullptr;
    // Starting at -1 lets the first row of the right lean be taken even with nothing shared, so
    // `choisi` is set: the table has rows for both leans.
    int meilleurCommun = -1, meilleurEnTrop = 0;
    for (const proprietesGenre &p : genres) {
        if (p.pencheAGauche != pencheAGauche)
            continue;
        const int siennes = coupesDuGenre(p);
        const int commun = nombreDeBits(siennes & coupes);
        const int enTrop = nombreDeBits(siennes & ~coupes);
        if (commun > meilleurCommun || (commun == meilleurCommun && enTrop < meilleurEnTrop)) {
            choisi = &p;
            meilleurCommun = commun;
            meilleurEnTrop = enTrop;
        }
    }
    return choisi->genre;
}

// Describes the real cuts when the kind is only the nearest match. With droiteBasRiveGauche,
// several rafters and a lower end cut by the rive gauche and the sablière, it gives "Ce sont des
// chevrons penchés à droite et coupés sur leur bas par la sablière et la rive gauche".
QString phraseCoupes(int genre, int coupesBas, int coupesHaut, int nombre)
{
    const proprietesGenre &p = proprietes(genre);
    // The kind's own sentence serves when its boundaries are exactly the cuts of both ends
    // together, and for an unknown kind, where it is empty.
    if (p.genre == genreAucun || coupesDuGenre(p) == (coupesBas | coupesHaut))
        return phraseGenre(genre, nombre);
    const bool un = nombre == 1;
    QString phrase =
        un ? (p.pencheAGauche ? QObject::tr("C'est un chevron penché à gauche et coupé")
                              : QObject::tr("C'est un chevron penché à droite et coupé"))
           : (p.pencheAGauche ? QObject::tr("Ce sont des chevrons penchés à gauche et coupés")
                              : QObject::tr("Ce sont des chevrons penchés à droite et coupés"));
    // One part for each end that is cut, lower end first, joined by "et" when there are two.
    QStringList bouts;
    if (coupesBas)
        bouts << (un ? QObject::tr("sur son bas par") : QObject::tr("sur leur bas par"))
                     + QStringLiteral(" ") + nomsDesBords(coupesBas);
    if (coupesHaut)
        bouts << (un ? QObject::tr("sur son haut par") : QObject::tr("sur leur haut par"))
                     + QStringLiteral(" ") + nomsDesBords(coupesHaut);
    return phrase + QStringLiteral(" ")
           + bouts.join(QStringLiteral(" ") + QObject::tr("et") + QStringLiteral(" "));
}
