/*
 * Finds dome values that can be built when the entered ones are refused. One table of boxes, each
 * joining a range and its decimals to a phrase, a reader and a writer, tells the search what it
 * may change. causeRefusDome judges each candidate, an empty text meaning that the dome is built.
 * The same table finds the boxes that differ between two sets of values, and the radius correction
 * searches a single box with the others held fixed.
 */
#include "issuesDome.h"

#include "domenidabeille.h"

#include <QObject>

#include <cmath>

namespace {

using champ = champIssue<parametresDome>;

// The trials a search may make (a dome takes from a tenth of a millisecond
// to a few): beyond, the way out is the one from the form's starting
// values.
constexpr int essaisIssueDome = 1500;

// A box holding the double field `membre`.
champ boite(double minimum, double maximum, int decimales, double parametresDome::*membre,
            QString (*phrase)(const QString &))
{
    // The member pointer is captured by value because both lambdas outlive this call inside the
    // returned box.
    return {{minimum, maximum, decimales, phrase},
            [membre](const parametresDome &p) { return p.*membre; },
            [membre](parametresDome &p, double v) { p.*membre = v; }};
}

QString phraseLosanges(const QString &v)
{
    return v + QStringLiteral(" ") + QObject::tr("losanges par rangée");
}
QString phraseDiagonale(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une diagonale du dernier losange de"), v, " cm");
}
QString phraseRayon(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un rayon de courbure de"), v, " m");
}
QString phraseDecalage(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un décalage du noeud de"), v, " cm");
}
QString phraseDistanceTonoo(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une distance noeud / tonoo de"), v, " cm");
}
QString phraseRetombeeChevron(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une retombée des chevrons de"), v, " cm");
}
QString phraseEpaisseurChevron(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une épaisseur des chevrons de"), v, " cm");
}
QString phraseHauteur(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une hauteur de"), v, " m");
}
QString phraseDiametreSol(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un diamètre au sol de"), v, " m");
}
QString phraseDiametreTonoo(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un diamètre du tonoo de"), v, " m");
}
QString phraseSabliere(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une épaisseur de la sablière de"), v, " cm");
}

} // namespace

QVector<champIssue<parametresDome>> boitesIssueDome(int typeDome)
{
    // The count is an int, so it cannot go through boite, which takes a pointer to a double;
    // writing it truncates, 31.9 being stored as 31.
    QVector<champ> boites{
        {{1, 50, 0, phraseLosanges},
         [](const parametresDome &p) { return double(p.nombreLosanges); },
         [](parametresDome &p, double v) { p.nombreLosanges = int(v); }},
        boite(1, 400, 1, &parametresDome::diagonaleDernierLosange, phraseDiagonale)};
    // The order from here on is matched by index in boitesChangeesDome: index 2 is the radius for
    // type 1 but the node offset for type 0. A box added or moved here needs the same change in
    // the names there.
    if (typeDome != 0)
        boites << boite(0, 99.99, 2, &parametresDome::rayonCourbure, phraseRayon);
    boites << boite(0, 100, 1, &parametresDome::decalageNoeud, phraseDecalage)
           << boite(0, 100, 1, &parametresDome::distanceNoeudTonoo, phraseDistanceTonoo)
           << boite(0.1, 500, 1, &parametresDome::retombeeChevron, phraseRetombeeChevron)
           << boite(0.1, 100, 1, &parametresDome::epaisseurChevron, phraseEpaisseurChevron)
           << boite(0, 99.99, 2, &parametresDome::hauteur, phraseHauteur)
           << boite(0, 99.99, 2, &parametresDome::diametreSol, phraseDiametreSol)
           << boite(0, 99.99, 2, &parametresDome::diametreTonoo, phraseDiametreTonoo)
           << boite(0.1, 500, 1, &parametresDome::epaisseurSabliere, phraseSabliere);
    return boites;
}

QString causeRefusDome(const parametresDome &p)
{
    // The flag only selects which diameter the correction moves, and only the text is read here,
    // so its value does not affect the result.
    if (!verificationDiametresDome(p, true).accepte)
        return verificationDiametresDome(p, true).texte;
    // The title is returned rather than the text, which quotes a bound that varies with the
    // candidate.
    if (p.typeDome != 0 && !verificationRayonDome(p).accepte)
        return verificationRayonDome(p).titre;
    return domenidabeille::causeDuRefus(p);
}

QStringList boitesChangeesDome(const parametresDome &avant, const parametresDome &apres)
{
    QStringList noms{QObject::tr("le nombre de losanges"),
                     QObject::tr("la diagonale du dernier losange")};
    if (avant.typeDome != 0)
        noms << QObject::tr("le rayon de courbure");
    noms << QObject::tr("le décalage du noeud") << QObject::tr("la distance noeud / tonoo")
         << QObject::tr("la retombée des chevrons") << QObject::tr("l'épaisseur des chevrons")
         << QObject::tr("la hauteur") << QObject::tr("le diamètre au sol")
         << QObject::tr("le diamètre du tonoo") << QObject::tr("l'épaisseur de la sablière");
    // The type of avant settles both the names and the boxes; the type itself has no box, so a
    // change of it goes unreported.
    const QVector<champ> boites = boitesIssueDome(avant.typeDome);
    QStringList changees;
    for (int i = 0; i < boites.size(); ++i)
        if (boites[i].lire(avant) != boites[i].lire(apres))
            changees << noms[i];
    return changees;
}

double rayonCorrigeDome(const parametresDome &p)
{
    // Set only on refusal: for values the check accepts, correction stays 0.0 and the climb below
    // would start from there. With the form's defaults and a radius of 2, the bound is 2.90.
    const double borne = verificationRayonDome(p).correction;
    // The spherical dome takes its radius from its profile, not the box.
    if (p.typeDome == 0)
        return borne;
    const champ rayon = boite(0, 99.99, 2, &parametresDome::rayonCourbure, phraseRayon);
    // Each trial writes its radius into a copy, so p keeps its values; rayon and p are captured by
    // reference and must outlive recherche.
    rechercheIssue recherche({rayon.boite}, {borne}, [&](const QVector<double> &v) {
        parametresDome q = p;
        rayon.ecrire(q, v[0]);
        return causeRefusDome(q);
    });
    // Each radius of the box from the bound up, as far as a metre; beyond,
    // the search of a box, which steps on farther.
    const double pas = rayon.boite.pas();
    for (int i = 0; i <= 100; ++i) {
        const double r = rayon.boite.valeur(borne + i * pas);
        // Past 99.99 the box can hold no larger radius, so climbing further is pointless.
        if (r > rayon.boite.maximum)
            return borne;
        if (recherche.construit({r}))
            return r;
    }
    const double depart = rayon.boite.valeur(borne + 100 * pas);
    const double r =
        recherche.chercher(0, {depart}, 1, [&](double x) { return recherche.construit({x}); });
    // A result that is not finite means no radius was found, and the bound is the fallback as in
    // the loop.
    return std::isfinite(r) ? r : borne;
}

issueParametres<parametresDome> chercherIssueDome(const parametresDome &p)
{
    parametresDome depart;
    // The type decides which boxes exist and which checks run, so the starting values must share
    // it; the default of 1 would be wrong for a spherical dome.
    depart.typeDome = p.typeDome;
    return chercherIssue<parametresDome>(boitesIssueDome(p.typeDome), p, causeRefusDome, depart,
                                         essaisIssueDome);
}
