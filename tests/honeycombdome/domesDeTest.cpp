/*
 * Supplies dome parameters to the tests and examines the domes computed from them. A set starts
 * from the defaults of its type, takes the values a test asks for, and goes through corrige, which
 * replaces diameters or a radius that the program's own checks refuse. appliquer then hands it to
 * a domenidabeille, whose results resultatsDefectueux and plusCourteArete inspect.
 * tableDesExtremes feeds data-driven tests with sets at the limits of the input ranges.
 */
#include "domesDeTest.h"

#include "domenidabeille.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

ParametresDome ParametresDome::defauts(int typeDome)
{
    ParametresDome p;
    p.typeDome = typeDome;
    return p;
}

// Half the straight line between the foot and the top of the profile, in metres; no arc through
// both ends can have a smaller radius. The sablière's thickness is in centimetres, hence the
// division by 100. With diameters 9 and 3, height 4.2 and thickness 20, the sides are 3 and 4, the
// chord 5 and the result 2.5.
double demiCordeDome(const parametresDome &p)
{
    return 0.5
           * std::sqrt(std::pow(p.diametreSol * 0.5 - p.diametreTonoo * 0.5, 2)
                       + std::pow(p.epaisseurSabliere / 100 - p.hauteur, 2));
}

// Works on a copy and in a fixed order: the ground diameter, then the tonoo against that corrected
// ground, then the radius, whose half chord depends on both. For a half chord of 2.5 a refused
// radius becomes 2.55.
ParametresDome ParametresDome::corrige() const
{
    ParametresDome p = *this;
    const verificationDome sol = verificationDiametresDome(p, true);
    // 99.99 is the largest value the tables below use for a diameter, so a correction cannot go
    // past it.
    if (!sol.accepte)
        p.diametreSol = std::min(99.99, sol.correction);
    const verificationDome tonoo = verificationDiametresDome(p, false);
    if (!tonoo.accepte)
        p.diametreTonoo = std::max(0.0, tonoo.correction);
    // The radius 5 cm above half the chord, where the domes of these tests
    // were chosen; the tab sets the nearest radius that builds (tested
    // through the window).
    if (!verificationRayonDome(p).accepte)
        p.rayonCourbure = std::min(99.99, std::round((demiCordeDome(p) + 0.05) * 100) / 100);
    return p;
}

// Short form for the values that tests vary most; the remaining ones are the defaults of the type.
ParametresDome dome(int type, double hauteur, double sol, double tonoo, double rayon, int losanges,
                    double decalage)
{
    const ParametresDome d = ParametresDome::defauts(type);
    return domeComplet(type, hauteur, sol, tonoo, rayon, losanges, d.diagonaleDernierLosange,
                       d.epaisseurChevron, d.retombeeChevron, d.epaisseurTonoo, d.retombeeTonoo,
                       d.epaisseurSabliere, decalage, d.distanceNoeudTonoo);
}

// The arguments are matched by position and nearly all are doubles, so two swapped values compile
// without a word. The result may differ from what was asked, since it passes through corrige.
ParametresDome domeComplet(int type, double hauteur, double sol, double tonoo, double rayon,
                           int losanges, double diagonale, double epaisseurChevron,
                           double retombeeChevron, double epaisseurTonoo, double retombeeTonoo,
                           double epaisseurSabliere, double decalage, double distanceNoeudTonoo)
{
    ParametresDome p = ParametresDome::defauts(type);
    p.hauteur = hauteur;
    p.diametreSol = sol;
    p.diametreTonoo = tonoo;
    p.rayonCourbure = rayon;
    p.nombreLosanges = losanges;
    p.diagonaleDernierLosange = diagonale;
    p.epaisseurChevron = epaisseurChevron;
    p.retombeeChevron = retombeeChevron;
    p.epaisseurTonoo = epaisseurTonoo;
    p.retombeeTonoo = retombeeTonoo;
    p.epaisseurSabliere = epaisseurSabliere;
    p.decalageNoeud = decalage;
    p.distanceNoeudTonoo = distanceNoeudTonoo;
    return p.corrige();
}

// Passes the values as they stand: a caller that changes a field afterwards has to call corrige
// again.
void ParametresDome::appliquer(domenidabeille &d) const
{
    d.setParametres(*this);
}

// To be called from a test's _data function, whose rows it adds under the column "p". It gives 2 x
// 3 x 2 x 5 x 3 = 180 combinations, then 2 x 10 x 2 = 40 rows with a single value at a limit.
void tableDesExtremes()
{
    QTest::addColumn<ParametresDome>("p");
    struct Diametres
    {
        const char *nom;
        double sol, tonoo;
    };
    // The pairs run from an almost pointlike dome to the widest one. The last leaves only 0.25 m
    // between the two radii, which makes the profile nearly vertical once the height is large.
    const Diametres diametres[] = {{"D 9 T 3", 9, 3},
                                   {"D 0.01 T 0", 0.01, 0},
                                   {"D 0.5 T 0", 0.5, 0},
                                   {"D 99.99 T 0", 99.99, 0},
                                   {"D 99.99 T 99.49", 99.99, 99.49}};
    for (int type : {0, 1})
        for (int losanges : {1, 31, 50})
            for (double decalage : {0.0, 100.0})
                for (const Diametres &dt : diametres)
                    for (double hauteur : {0.0, 5.0, 99.99}) {
                        ParametresDome p = ParametresDome::defauts(type);
                        p.nombreLosanges = losanges;
                        p.decalageNoeud = decalage;
                        p.diametreSol = dt.sol;
                        p.diametreTonoo = dt.tonoo;
                        p.hauteur = hauteur;
                        // The row is named after the values requested, while its data are the
                        // corrected ones; the two can differ when reading a failure.
                        QTest::addRow("type %d, %d losanges, décalage %g, %s, H %g", type, losanges,
                                      decalage, dt.nom, hauteur)
                            << p.corrige();
                    }

    // One box at a time at its minimum and maximum, the others at their
    // defaults.
    struct Borne
    {
        const char *nom;
        // A pointer to member, so that one loop can write a different field for each entry.
        double ParametresDome::*champ;
        double minimum, maximum;
    };
    const Borne bornes[] = {{"diagonale", &ParametresDome::diagonaleDernierLosange, 1, 400},
                            {"épaisseur chevron", &ParametresDome::epaisseurChevron, 0.1, 100},
                            {"retombée chevron", &ParametresDome::retombeeChevron, 0.1, 500},
                            {"épaisseur tonoo", &ParametresDome::epaisseurTonoo, 0.1, 1000},
                            {"retombée tonoo", &ParametresDome::retombeeTonoo, 0.1, 100},
                            {"épaisseur sablière", &ParametresDome::epaisseurSabliere, 0.1, 500},
                            {"distance noeud tonoo", &ParametresDome::distanceNoeudTonoo, 0, 100},
                            {"rayon", &ParametresDome::rayonCourbure, 0, 99.99},
                            {"diamètre tonoo", &ParametresDome::diametreTonoo, 0, 99.99},
                            {"diamètre sol", &ParametresDome::diametreSol, 0, 99.99}};
    for (int type : {0, 1})
        for (const Borne &borne : bornes)
            for (double valeur : {borne.minimum, borne.maximum}) {
                // Starts again from the defaults for each row, so that limits do not add up from
                // one row to the next.
                ParametresDome p = ParametresDome::defauts(type);
                p.*borne.champ = valeur;
                QTest::addRow("type %d, %s %g", type, borne.nom, valeur) << p.corrige();
            }
}

namespace {

QString defaut(const char *nom)
{
    return QString::fromUtf8(nom);
}

bool fini(double v)
{
    return std::isfinite(v);
}

// The components are floats, so a double too large for a float shows up here as infinite.
bool fini(const QVector3D &v)
{
    return fini(v.x()) && fini(v.y()) && fini(v.z());
}

} // namespace

// Length of the shortest of the plank's four curved edges, each being its radius times the angle
// between its ends. The result is signed: radius 5 with angles 1.2 and 0.8 gives 2.0, and ends
// that have crossed give a negative length.
double plusCourteArete(const typeChevronDome &t)
{
    const QVector3D &c = t.centreArcPlanche;
    // Angle about the arc's centre in the xy plane. atan2 jumps at the negative x axis, so the
    // difference of two angles is right only for an edge that does not cross it.
    auto angle = [&](const QVector3D &p) {
        return std::atan2(double(p.y()) - c.y(), double(p.x()) - c.x());
    };
    using T = typeChevronDome;
    struct Arete
    {
        T::Coin a, d;
        double rayon;
    };
    // Edges from A to D follow the outer radius and those from B to C the inner one, for V and W
    // alike.
    const Arete aretes[4] = {{T::VA, T::VD, t.rayonExtrados},
                             {T::VB, T::VC, t.rayonIntrados},
                             {T::WA, T::WD, t.rayonExtrados},
                             {T::WB, T::WC, t.rayonIntrados}};
    double plusCourte = std::numeric_limits<double>::infinity();
    // std::min keeps its first argument when the second is not a number, so such an edge is
    // ignored here; resultatsDefectueux is what reports it.
    for (const Arete &arete : aretes)
        plusCourte =
            std::min(plusCourte, arete.rayon * (angle(t.coins[arete.a]) - angle(t.coins[arete.d])));
    return plusCourte;
}

// Describes the first defect found, or returns an empty string. Finite values are checked before
// signs and ranges, because a comparison with NaN is false and would let it through.
QString resultatsDefectueux(const domenidabeille &d)
{
    const double valeurs[] = {d.rayonCourbure,   d.angleSabliere,    d.angleTonoo,   d.angleArc,
                              d.longueurArc,     d.demiPasAngulaire, d.pasAngulaire, d.volume(),
                              d.surfaceDeToit(), d.surfaceAuSol()};
    for (double v : valeurs)
        if (!fini(v))
            return defaut("valeur du profil non finie");
    // The flat centre is given a zero z so that the vector test can serve for it too.
    if (!fini(QVector3D(d.centreProfil.x(), d.centreProfil.y(), 0)) || !fini(d.centreProfil3D))
        return defaut("centre du profil non fini");
    if (!fini(d.diametreInterieurSabliere) || d.diametreInterieurSabliere < 0)
        return defaut("diamètre intérieur de la sablière");
    if (d.volume() < 0 || d.surfaceDeToit() < 0 || d.surfaceAuSol() < 0)
        return defaut("volume ou surface négatif");
    // Rows can share a type, so there are at most as many types as rows; zero is accepted and
    // leaves the loop on types with nothing to do.
    if (d.nombreTypesChevrons() < 0 || d.nombreTypesChevrons() > d.rangees.size())
        return defaut("nombre de types");
    for (double a : d.anglesRangees)
        if (!fini(a))
            return defaut("angle de rangée");
    for (const rangeeDome &r : d.rangees)
        for (double v : {r.angleNoeud, r.angleNoeudDecale, r.angleCroisement, r.azimutNoeud,
                         r.decalageAzimutal, r.azimutCroisement})
            if (!fini(v))
                return defaut("rangée");
    QVector<typeChevronDome> types;
    d.typesChevrons(types);
    for (const typeChevronDome &t : types) {
        if (t.troncature < 0 || t.troncature > 2 || (t.pencheAGauche != 0 && t.pencheAGauche != 1))
            return defaut("code de type");
        for (double v :
             {t.rayonExtrados, t.rayonIntrados, t.retombeePlanche, t.longueurPlanche,
              t.epaisseurPlanche, t.angleTracageA, t.angleTracageD, t.angleCoupeA, t.angleCoupeD})
            if (!fini(v))
                return defaut("valeur de type");
        // Zero is refused here, unlike for the volume and surfaces: a plank without radius, depth
        // or length cannot be drawn.
        if (t.rayonIntrados <= 0 || t.retombeePlanche <= 0 || t.longueurPlanche <= 0)
            return defaut("dimension de type");
        // All the points go into one list for a single check. The quaternion has four components,
        // so its scalar part travels as the x of an extra point.
        QVector<QVector3D> points{
            t.noeudMilieu,      t.extremiteBas,          t.extremiteHaut,
            t.milieuFace1,      t.milieuFace2,           t.centreArc,
            t.normale,          t.centreArcFace1,        t.centreArcFace2,
            t.centreArcPlanche, t.translationPose,       t.pointO,
            t.pointO2,          t.rotationPose.vector(), QVector3D(t.rotationPose.scalar(), 0, 0)};
        for (const QVector3D &p : t.coins3D)
            points << p;
        for (const QVector3D &p : t.empreinteHaut3D)
            points << p;
        for (const QVector3D &p : t.empreinteBas3D)
            points << p;
        for (const QVector3D &p : t.coins)
            points << p;
        for (const QVector3D &p : t.rectangle)
            points << p;
        for (const QVector3D &p : t.traits)
            points << p;
        for (const QVector3D &p : points)
            if (!fini(p))
                return defaut("point de type");
    }
    return QString();
}
