#include "domenidabeille.h"

#include <QMatrix4x4>
#include <QObject>
#include <QVector4D>

#include <algorithm>
#include <array>
#include <cmath>

#include "complexe.h"
#include "geometrie.h"

using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

// Far more rows than any dome of the form's ranges needs; a recurrence that
// has not reached the sill by then never will.
constexpr int nombreMaximumRangees = 2000;

// The four corners of one rafter end, in the order of typeChevronDome's
// CoinEmpreinte: top face 1, inner face 1, top face 2, inner face 2.
using Extremite = std::array<QVector3D, 4>;

bool estFini(double v)
{
    return std::isfinite(v);
}

bool estFini(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool estFini(const QQuaternion &q)
{
    return std::isfinite(q.scalar()) && estFini(q.vector());
}

bool estNul(const QVector3D &v)
{
    return v.x() == 0.0f && v.y() == 0.0f && v.z() == 0.0f;
}

double rayonHorizontal(const QVector3D &v)
{
    return std::sqrt(double(v.x()) * v.x() + double(v.y()) * v.y());
}

Extremite extremiteContrePlan(const typeChevronDome &t, const QVector3D &point,
                              const QVector3D &normalePlan)
{
    return {intersectionDroiteSphere(t.milieuFace1, t.normale, point, normalePlan, t.centreArcFace1,
                                     t.rayonExtrados),
            intersectionDroiteSphere(t.milieuFace1, t.normale, point, normalePlan, t.centreArcFace1,
                                     t.rayonIntrados),
            intersectionDroiteSphere(t.milieuFace2, t.normale, point, normalePlan, t.centreArcFace2,
                                     t.rayonExtrados),
            intersectionDroiteSphere(t.milieuFace2, t.normale, point, normalePlan, t.centreArcFace2,
                                     t.rayonIntrados)};
}

// Where one edge of the rafter (the circle of radius rayon about centre in
// the face plane through point) meets the tonoo cylinder. The solver looks
// for the crossing next to the plane x = rayonCylindre, which a rafter far
// from azimuth 0 may never reach: the crossing is solved in a frame turned
// about the axis by azimut, where the crossing should lie near azimuth 0.
// (0, 0, 0) when there is no crossing.
QVector3D coupeCylindre(double rayonCylindre, double rayon, const QVector3D &centre,
                        const QVector3D &point, const QVector3D &normale, double azimut)
{
    const QVector3D X =
        intersectionQuartique(rayonCylindre, rayon, tournerAutourZ(centre, -azimut),
                              tournerAutourZ(point, -azimut), tournerAutourZ(normale, -azimut));
    return estNul(X) ? X : tournerAutourZ(X, azimut);
}

// How far p lies from the rafter: from the nearest of its two ends and its
// node.
double distanceAuChevron(const typeChevronDome &t, const QVector3D &p)
{
    return std::min({(p - t.extremiteBas).length(), (p - t.noeudMilieu).length(),
                     (p - t.extremiteHaut).length()});
}

double azimutDe(const QVector3D &p)
{
    return std::atan2(double(p.y()), double(p.x()));
}

// The four corners of the upper end against the tonoo cylinder, each sought
// first next to the azimuth of the rafter's upper end, then next to the
// corners of the same end already found. A crossing farther from the
// rafter than the rafter is long is not on the rafter: the corner is not
// found.
Extremite extremiteContreCylindre(const typeChevronDome &t, double rayonCylindre)
{
    const double longueur = double((t.extremiteHaut - t.extremiteBas).length());
    const QVector3D centres[4] = {t.centreArcFace1, t.centreArcFace1, t.centreArcFace2,
                                  t.centreArcFace2};
    const QVector3D points[4] = {t.milieuFace1, t.milieuFace1, t.milieuFace2, t.milieuFace2};
    const double rayons[4] = {t.rayonExtrados, t.rayonIntrados, t.rayonExtrados, t.rayonIntrados};
    auto coupe = [&](int c, double azimut) {
        const QVector3D X =
            coupeCylindre(rayonCylindre, rayons[c], centres[c], points[c], t.normale, azimut);
        return distanceAuChevron(t, X) <= longueur ? X : QVector3D();
    };
    Extremite e;
    for (int c = 0; c < 4; ++c)
        e[c] = coupe(c, azimutDe(t.extremiteHaut));
    for (int c = 0; c < 4; ++c)
        for (int autre = 0; autre < 4 && estNul(e[c]); ++autre)
            if (!estNul(e[autre]))
                e[c] = coupe(c, azimutDe(e[autre]));
    return e;
}

// Where the four corners of an end go: end A to VA, VB, WA, WB, end D to
// VD, VC, WD, WC.
const typeChevronDome::Coin *placesExtremite(bool extremiteA)
{
    using T = typeChevronDome;
    static const T::Coin places[2][4] = {{T::VD, T::VC, T::WD, T::WC},
                                         {T::VA, T::VB, T::WA, T::WB}};
    return places[extremiteA ? 1 : 0];
}

void poserExtremite(typeChevronDome &t, const Extremite &e, bool extremiteA)
{
    const typeChevronDome::Coin *places = placesExtremite(extremiteA);
    for (int c = 0; c < 4; ++c)
        t.coins3D[places[c]] = e[c];
}

Extremite lireExtremite(const typeChevronDome &t, bool extremiteA)
{
    const typeChevronDome::Coin *places = placesExtremite(extremiteA);
    Extremite e;
    for (int c = 0; c < 4; ++c)
        e[c] = t.coins3D[places[c]];
    return e;
}

// The point of the face line through a and b at the ordinate y of the board.
// A line whose two points coincide is a footprint that does not exist (no
// neighbour on that side) and stays at the origin; a line square to the
// board edges keeps the x of its points.
QVector3D pointTrait(const QVector3D &a, const QVector3D &b, double y)
{
    if (a.y() == b.y())
        return QVector3D();
    if (a.x() == b.x())
        return QVector3D(a.x(), float(y), a.z());
    return pointDroiteAHauteur(a, b, y);
}

// A rafter runs from its lower end through its node to its upper end along
// the shorter arc of its circle; a rafter whose node lies on the longer arc
// would be more than half a circle, which no board holds.
bool arcTaillable(const typeChevronDome &t)
{
    const QVector3D bas = t.extremiteBas - t.centreArc;
    const QVector3D noeud = t.noeudMilieu - t.centreArc;
    const QVector3D haut = t.extremiteHaut - t.centreArc;
    const double total = angleEntreVecteurs(bas, haut);
    const double parties = angleEntreVecteurs(bas, noeud) + angleEntreVecteurs(noeud, haut);
    return std::fabs(parties - total) < 1e-3;
}

// The board rectangle holds every corner of the rafter drawn on it. A rafter
// whose two end cuts cross has its intrados chord running backwards, and the
// board laid along that chord does not hold it.
bool planchePorteChevron(const typeChevronDome &t)
{
    const float marge = 1e-4f;
    const QVector3D &A = t.rectangle[0];
    const QVector3D &C = t.rectangle[2];
    for (const QVector3D &c : t.coins)
        if (c.x() < -marge || c.x() > C.x() + marge || c.y() < -marge || c.y() > A.y() + marge)
            return false;
    return C.x() > 0.0f && A.y() > 0.0f;
}

// Every corner lies on its face and on its edge's arc. A cut solved
// against a plane that only grazes the rafter gives a point off the arc,
// from which no board can be drawn.
bool coinsSurLeursArcs(const typeChevronDome &t)
{
    using T = typeChevronDome;
    for (int c = T::VA; c <= T::WD; ++c) {
        const bool face1 = c <= T::VD;
        const bool extrados = c == T::VA || c == T::VD || c == T::WA || c == T::WD;
        const QVector3D &centre = face1 ? t.centreArcFace1 : t.centreArcFace2;
        const QVector3D &milieu = face1 ? t.milieuFace1 : t.milieuFace2;
        const double rayon = extrados ? t.rayonExtrados : t.rayonIntrados;
        if (!(std::fabs((t.coins3D[c] - centre).length() - rayon) <= 1e-3 * (1.0 + rayon))
            || !(std::fabs(QVector3D::dotProduct(t.normale, t.coins3D[c] - milieu)) <= 1e-3))
            return false;
    }
    return true;
}

// Signed angle of p about the axis `normale` through centre, from the
// direction of the rafter's node.
double angleSurArc(const typeChevronDome &t, const QVector3D &centre, const QVector3D &p)
{
    const QVector3D origine = (t.noeudMilieu - t.centreArc).normalized();
    const QVector3D v = p - centre;
    return std::atan2(double(QVector3D::dotProduct(t.normale, QVector3D::crossProduct(origine, v))),
                      double(QVector3D::dotProduct(origine, v)));
}

// Where the line through a1 and a2 comes nearest the line through b1 and
// b2: their crossing, for two lines of one plane.
QVector3D croisementDroites(const QVector3D &a1, const QVector3D &a2, const QVector3D &b1,
                            const QVector3D &b2)
{
    const QVector3D u = a2 - a1, v = b2 - b1, w = a1 - b1;
    const double uu = QVector3D::dotProduct(u, u), uv = QVector3D::dotProduct(u, v);
    const double vv = QVector3D::dotProduct(v, v), uw = QVector3D::dotProduct(u, w);
    const double vw = QVector3D::dotProduct(v, w);
    const double s = (uv * vw - vv * uw) / (uu * vv - uv * uv);
    return a1 + float(s) * u;
}

// Each of the four edges of the piece, measured along its arc from the
// lower-end corner to the upper-end corner, must not be negative. Where
// the two end cuts cross inside the board, the edge beyond their crossing
// runs backwards: the piece is what the cuts leave, so both corners of that
// edge move to the crossing and the edge has length 0. False when both
// edges of a face run backwards: nothing is left between the cuts.
bool garderCeQueLaissentLesCoupes(typeChevronDome &t)
{
    using T = typeChevronDome;
    const double sens =
        angleSurArc(t, t.centreArc, t.extremiteHaut) > angleSurArc(t, t.centreArc, t.extremiteBas)
            ? 1.0
            : -1.0;
    const bool basEstA = t.pencheAGauche == 0;
    struct Face
    {
        QVector3D centre;
        T::Coin extradosA, intradosA, intradosD, extradosD;
    };
    const Face faces[2] = {{t.centreArcFace1, T::VA, T::VB, T::VC, T::VD},
                           {t.centreArcFace2, T::WA, T::WB, T::WC, T::WD}};
    for (const Face &f : faces) {
        auto longueur = [&](T::Coin a, T::Coin d, double rayon) {
            const double angleA = angleSurArc(t, f.centre, t.coins3D[a]);
            const double angleD = angleSurArc(t, f.centre, t.coins3D[d]);
            return sens * rayon * (basEstA ? angleD - angleA : angleA - angleD);
        };
        const bool extradosInverse = longueur(f.extradosA, f.extradosD, t.rayonExtrados) < 0.0;
        const bool intradosInverse = longueur(f.intradosA, f.intradosD, t.rayonIntrados) < 0.0;
        if (extradosInverse && intradosInverse)
            return false;
        if (!extradosInverse && !intradosInverse)
            continue;
        const QVector3D croisement =
            croisementDroites(t.coins3D[f.extradosA], t.coins3D[f.intradosA],
                              t.coins3D[f.extradosD], t.coins3D[f.intradosD]);
        if (!estFini(croisement))
            return false;
        const T::Coin a = extradosInverse ? f.extradosA : f.intradosA;
        const T::Coin d = extradosInverse ? f.extradosD : f.intradosD;
        t.coins3D[a] = croisement;
        t.coins3D[d] = croisement;
    }
    return true;
}

bool typeFini(const typeChevronDome &t)
{
    const QVector3D points[] = {
        t.noeudMilieu,     t.extremiteBas, t.extremiteHaut,  t.milieuFace1,    t.milieuFace2,
        t.centreArc,       t.normale,      t.centreArcFace1, t.centreArcFace2, t.centreArcPlanche,
        t.translationPose, t.pointO,       t.pointO2};
    for (const QVector3D &p : points)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.coins3D)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.empreinteHaut3D)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.empreinteBas3D)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.coins)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.rectangle)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.traits)
        if (!estFini(p))
            return false;
    const double valeurs[] = {t.rayonExtrados,   t.rayonIntrados,    t.retombeePlanche,
                              t.longueurPlanche, t.epaisseurPlanche, t.angleTracageA,
                              t.angleTracageD,   t.angleCoupeA,      t.angleCoupeD};
    for (double v : valeurs)
        if (!estFini(v))
            return false;
    return estFini(t.rotationPose);
}

} // namespace

domenidabeille::domenidabeille() = default;

void domenidabeille::setParametres(int typeDome, double hauteur, double diametreSol,
                                   double diametreTonoo, double rayonCourbure, int nombreLosanges,
                                   double diagonaleDernierLosange, double epaisseurChevron,
                                   double retombeeChevron, double epaisseurTonoo,
                                   double retombeeTonoo, double epaisseurSabliere,
                                   double decalageNoeud, double distanceNoeudTonoo)
{
    parametresDome p;
    p.typeDome = typeDome;
    p.hauteur = hauteur;
    p.diametreSol = diametreSol;
    p.diametreTonoo = diametreTonoo;
    p.rayonCourbure = rayonCourbure;
    p.nombreLosanges = nombreLosanges;
    p.diagonaleDernierLosange = diagonaleDernierLosange;
    p.epaisseurChevron = epaisseurChevron;
    p.retombeeChevron = retombeeChevron;
    p.epaisseurTonoo = epaisseurTonoo;
    p.retombeeTonoo = retombeeTonoo;
    p.epaisseurSabliere = epaisseurSabliere;
    p.decalageNoeud = decalageNoeud;
    p.distanceNoeudTonoo = distanceNoeudTonoo;
    setParametres(p);
}

void domenidabeille::setParametres(const parametresDome &p)
{
    hauteur = p.hauteur;
    diametreSol = p.diametreSol;
    diametreTonoo = p.diametreTonoo;
    typeDome = p.typeDome;
    diametreInterieurSabliere = p.diametreSol - 0.2;
    rayonCourbure = p.rayonCourbure;
    nombreLosanges = p.nombreLosanges;
    epaisseurChevron = p.epaisseurChevron / 100.0;
    retombeeChevron = p.retombeeChevron / 100.0;
    epaisseurTonoo = p.epaisseurTonoo / 100.0;
    retombeeTonoo = p.retombeeTonoo / 100.0;
    epaisseurSabliere = p.epaisseurSabliere / 100.0;
    decalageNoeud = p.decalageNoeud / 100.0;
    diagonaleDernierLosange = p.diagonaleDernierLosange / 100.0;
    distanceNoeudTonoo = p.distanceNoeudTonoo / 100.0;
    calculer();
}

// The profile and the rows, then one rafter type per row and its board. The
// computation stops at the first stage that cannot be built, leaving every
// result empty or zero.
void domenidabeille::calculer()
{
    reinitialiserResultats();
    if (nombreLosanges < 1 || !(hauteur > epaisseurSabliere) || !(diametreTonoo < diametreSol)
        || !(diametreTonoo >= 0.0)) {
        abandonner(ParametresImpossibles);
        return;
    }
    if (!calculerProfil()) {
        abandonner(ProfilImpossible);
        return;
    }
    // A profile that goes over its top before it comes back in to the
    // crown edge is built when its rows work out; when they do not, that
    // profile is the reason, which a larger radius flattens.
    if (!calculerAnglesRangees()) {
        abandonner(angleTonoo > PI_SUR_2 ? ProfilTropHaut : RangeesImpossibles);
        return;
    }
    if (!calculerRangees()) {
        abandonner(ChevronsImpossibles);
        return;
    }
    const EtatGeometrie etatChevrons = calculerTypesChevrons();
    if (etatChevrons != GeometrieValide) {
        abandonner(etatChevrons);
        return;
    }
    if (!resultatsFinis()) {
        abandonner(ChevronsImpossibles);
        return;
    }
    etat = GeometrieValide;
}

void domenidabeille::reinitialiserResultats()
{
    centreProfil = QVector2D();
    centreProfil3D = QVector3D();
    angleSabliere = 0.0;
    angleTonoo = 0.0;
    angleArc = 0.0;
    longueurArc = 0.0;
    demiPasAngulaire = 0.0;
    pasAngulaire = 0.0;
    anglesRangees.clear();
    rangees.clear();
    typesDeChevrons.clear();
    etat = GeometrieValide;
}

// Nothing of a computation that failed is kept: the results are those of a
// dome without profile, and the sill ring keeps the setter's inner diameter.
// The reason is that of the stage that failed.
void domenidabeille::abandonner(EtatGeometrie etatFinal)
{
    const double rayonDonne = rayonCourbure;
    reinitialiserResultats();
    rayonCourbure = estFini(rayonDonne) ? rayonDonne : 0.0;
    diametreInterieurSabliere = std::max(0.0, diametreSol - 0.2);
    etat = etatFinal;
}

bool domenidabeille::calculerProfil()
{
    const QVector2D sabliereDroite(float(diametreSol / 2.0), float(epaisseurSabliere));
    const QVector2D bordTonoo(float(diametreTonoo / 2.0), float(hauteur));
    const QVector2D sabliereGauche(float(-diametreSol / 2.0), float(epaisseurSabliere));

    if (typeDome == 0)
        rayonCourbure = rayonCercle3Points2D(sabliereDroite, bordTonoo, sabliereGauche);
    if (!estFini(rayonCourbure) || !(rayonCourbure > 0.0))
        return false;

    const QVector2D c1 = centreArcRayonPlus(bordTonoo, sabliereDroite, rayonCourbure);
    const QVector2D c2 = centreArcRayonMoins(bordTonoo, sabliereDroite, rayonCourbure);
    centreProfil = c2.x() > c1.x() ? c1 : c2;
    const double cx = centreProfil.x();
    const double cz = centreProfil.y();

    angleSabliere =
        std::atan((double(sabliereDroite.y()) - cz) / (double(sabliereDroite.x()) - cx));
    angleTonoo = angleDroite2D(centreProfil, bordTonoo);
    angleArc = angleTonoo - angleSabliere;
    pasAngulaire = DEUX_PI / double(nombreLosanges);
    demiPasAngulaire = pasAngulaire * 0.5;
    longueurArc = angleArc * rayonCourbure;
    centreProfil3D = QVector3D(centreProfil.x(), 0.0f, centreProfil.y());

    return estFini(cx) && estFini(cz) && estFini(angleSabliere) && estFini(angleTonoo)
           && angleArc > 0.0;
}

// Row angles from the crown down: the first two node rows from the crown
// distances, then each rafter continued in its plane to the next meridian,
// until a row falls below the sill edge. A recurrence whose angles stop
// decreasing, or are not numbers, never reaches the sill: the rows fail.
bool domenidabeille::calculerAnglesRangees()
{
    const double R = rayonCourbure;
    const double h = demiPasAngulaire;
    const double p = pasAngulaire;

    anglesRangees.append(0.0);
    anglesRangees.append(angleTonoo - distanceNoeudTonoo / R);
    anglesRangees.append(anglesRangees[1] - diagonaleDernierLosange / (2.0 * R));
    if (!estFini(anglesRangees[2]) || anglesRangees[2] < angleSabliere)
        return false;

    for (int i = 3;; ++i) {
        const QVector3D P1 = pointSurface(anglesRangees[i - 2], p);
        const QVector3D P2 = pointSurface(anglesRangees[i - 1], h);
        const QVector3D U = P2 - P1;
        const QVector3D W = centreMeridien(h) - P2;
        const double angle = coupe(P2, QVector3D::crossProduct(U, W));
        if (!estFini(angle) || !(angle < anglesRangees[i - 1]))
            return false;
        anglesRangees.append(angle);
        if (angleSabliere > angle)
            break;
        if (anglesRangees.size() >= nombreMaximumRangees)
            return false;
    }

    const QVector3D P1 = pointSurface(anglesRangees[1], -h);
    const QVector3D P2 = pointSurface(anglesRangees[2], -p);
    const QVector3D U = P2 - P1;
    const QVector3D W = centreMeridien(-h) - P1;
    anglesRangees[0] = coupe(P1, QVector3D::crossProduct(U, W));
    return estFini(anglesRangees[0]);
}

// The row records, from the sill up, with their shifted nodes and crossing
// points. Rows 1 and 2 are worked first: row 2's crossing is provisional
// until its own turn comes.
bool domenidabeille::calculerRangees()
{
    const int nombre = anglesRangees.size();
    const double h = demiPasAngulaire;

    rangees = QVector<rangeeDome>(nombre);
    for (int k = 0; k < nombre; ++k) {
        rangees[k].angleNoeud = anglesRangees[nombre - 1 - k];
        rangees[k].azimutNoeud = 0.0;
    }

    {
        const QVector3D A = pointSurface(rangees[2].angleNoeud, 0.0);
        const QVector3D B = pointSurface(rangees[1].angleNoeud, h);
        rangees[2].azimutCroisement = decalage(B - A, centreMeridien(0.0) - A);

        const double e = rangees[2].azimutCroisement;
        const QVector3D P1 = pointSurface(rangees[1].angleNoeud, h + e);
        const QVector3D P2 = pointSurface(rangees[2].angleNoeud, e);
        rangees[2].angleCroisement =
            coupe(P2, QVector3D::crossProduct(P2 - P1, centreMeridien(e) - P2));
    }

    calculerRangee(1);

    // Row 1's crossing point. Without node offset the two rafters meet at
    // the node itself (the plane of the construction would be the meridian
    // plane, which has no trace to cut).
    {
        const double d1 = rangees[1].decalageAzimutal;
        if (d1 == 0.0) {
            rangees[1].angleCroisement = rangees[1].angleNoeud;
        } else {
            const QVector3D P1 = pointSurface(rangees[1].angleNoeudDecale, 2.0 * d1);
            const QVector3D P2 = pointSurface(rangees[1].angleNoeud, d1);
            rangees[1].angleCroisement =
                coupe(P2, QVector3D::crossProduct(P2 - P1, centreMeridien(d1) - P2));
        }
        rangees[1].azimutCroisement = d1;
    }

    for (int k = 2; k <= nombre - 2; ++k) {
        if (!calculerNoeudsRangee(k))
            return false;
        calculerRangee(k);
    }
    if (!calculerNoeudsRangee(nombre - 1))
        return false;
    calculerRangee(0);

    typesDeChevrons = QVector<typeChevronDome>(nombre);
    return true;
}

// The shifted node of row k: where the rafters of the row above end below.
void domenidabeille::calculerRangee(int k)
{
    const double h = demiPasAngulaire;
    rangeeDome &r = rangees[k];

    const QVector3D A = pointSurface(r.angleNoeud, 0.0);
    const QVector3D W = centreMeridien(0.0) - A;
    QVector3D U;
    if (k > 1) {
        const rangeeDome &dessous = rangees[k - 1];
        U = pointSurface(dessous.angleNoeudDecale, h - dessous.decalageAzimutal) - A;
    } else {
        const rangeeDome &dessus = rangees[k + 1];
        U = A - pointSurface(dessus.angleCroisement, h - dessus.azimutCroisement);
    }

    const double d = decalage(U, W);
    r.decalageAzimutal = d;

    const QVector3D X = pointSurface(r.angleNoeud, d);
    QVector3D Q;
    if (k > 1) {
        const rangeeDome &dessous = rangees[k - 1];
        Q = pointSurface(dessous.angleNoeudDecale, dessous.decalageAzimutal - h - d);
    } else {
        const rangeeDome &dessus = rangees[k + 1];
        Q = pointSurface(dessus.angleCroisement, h - dessus.azimutCroisement + d);
    }
    r.angleNoeudDecale = coupe(X, QVector3D::crossProduct(Q - X, centreMeridien(d) - X));
}

// The crossing point of row k: where the planes of two rafters that start at
// the shifted nodes of row k - 1 cross on the dome surface, the crossing
// nearest the node M of row k. Its meridian angle and its azimuth are taken
// about the axis of the dome. Without node offset both rafters run through
// M itself. False when the planes give no crossing at all.
bool domenidabeille::calculerNoeudsRangee(int k)
{
    const double h = demiPasAngulaire;
    const double p = pasAngulaire;
    const double R = rayonCourbure;
    const double cx = centreProfil.x();
    const double cz = centreProfil.y();
    const rangeeDome &rj = rangees[k - 1];
    rangeeDome &rk = rangees[k];
    const double dj = rj.decalageAzimutal;

    if (dj == 0.0) {
        rk.angleCroisement = rk.angleNoeud;
        rk.azimutCroisement = 0.0;
        return true;
    }

    const QVector3D N0 = pointSurface(rj.angleNoeud, 0.0);
    const QVector3D A = pointSurface(rj.angleNoeudDecale, -dj);
    const QVector3D B = pointSurface(rj.angleNoeudDecale, p - dj);
    const QVector3D M = pointSurface(rk.angleNoeud, h);
    const QVector3D N1 = QVector3D::crossProduct(A - N0, centreMeridien(0.0) - N0);
    const QVector3D N2 = QVector3D::crossProduct(M - B, centreMeridien(h) - M);

    // Each plane as x = e + a y + b z, then their common line as
    // y = r + q z, x = xs + xm z.
    const double a1 = -double(N1.y()) / N1.x();
    const double b1 = -double(N1.z()) / N1.x();
    const double e1 = double(QVector3D::dotProduct(N0, N1)) / N1.x();
    const double a2 = -double(N2.y()) / N2.x();
    const double b2 = -double(N2.z()) / N2.x();
    const double e2 = double(QVector3D::dotProduct(M, N2)) / N2.x();
    const double q = (b1 - b2) / (a2 - a1);
    const double r = (e1 - e2) / (a2 - a1);
    const double xm = b1 + q * a1;
    const double xs = e1 + a1 * r;

    // The line meets the surface (rho - cx)^2 + (z - cz)^2 = R^2.
    const double A2 = xm * xm + q * q;
    const double B2 = 2.0 * (xs * xm + r * q);
    const double C2 = xs * xs + r * r;
    const double K2 = A2 + 1.0;
    const double K1 = B2 - 2.0 * cz;
    const double K0 = C2 + cz * cz + cx * cx - R * R;
    const double cx2 = 4.0 * cx * cx;
    const QVector<complexe> racines =
        resoudreQuartique(K2 * K2, 2.0 * K2 * K1, K1 * K1 + 2.0 * K2 * K0 - cx2 * A2,
                          2.0 * K1 * K0 - cx2 * B2, K0 * K0 - cx2 * C2);

    QVector<QVector3D> points;
    QVector<double> distances;
    double meilleure = 90000.0;
    for (const complexe &racine : racines) {
        const double z = racine.partieReelle();
        const QVector3D X(float(xs + xm * z), float(r + q * z), float(z));
        const double distance = (X - M).length();
        points.append(X);
        distances.append(distance);
        if (distance < meilleure)
            meilleure = distance;
    }
    bool trouve = false;
    for (int i = 0; i < points.size(); ++i) {
        if (distances[i] != meilleure)
            continue;
        const QVector3D &X = points[i];
        const QVector3D meridien(float(rayonHorizontal(X)), 0.0f, X.z());
        rk.angleCroisement = angleDroite(centreProfil3D, meridien);
        rk.azimutCroisement = angleEntrePoints2D(QVector3D(), X, M);
        trouve = true;
    }
    return trouve;
}

// One rafter type per row, with its end cuts against the neighbouring
// rafters, the sill top and the tonoo cylinder; the types inside the tonoo
// opening are removed, then the sill ring's inner diameter and the boards
// follow from the kept types.
domenidabeille::EtatGeometrie domenidabeille::calculerTypesChevrons()
{
    const int n = rangees.size();
    const double p = pasAngulaire;
    const double rayonTonoo = 0.5 * diametreTonoo;
    const float S = float(epaisseurSabliere);
    const QVector3D pointSabliere(2.0f, 3.0f, S);
    const QVector3D normaleSabliere = QVector3D(0.0001f, 0.0001f, 1.0f).normalized();

    typesDeChevrons = QVector<typeChevronDome>(n);
    for (int i = 0; i < n; ++i) {
        calculerPointsDefinition(i);
        calculerCercleEtFaces(i);
        if (!estFini(typesDeChevrons[i].rayonExtrados) || !estFini(typesDeChevrons[i].normale))
            return ChevronsImpossibles;
        if (!(typesDeChevrons[i].rayonIntrados > 0.0))
            return RetombeeTropGrande;
        if (!arcTaillable(typesDeChevrons[i]))
            return ChevronsImpossibles;
    }

    // Upper end of type k against face 1 of type k + 1, which keeps the end
    // as its lower footprint.
    auto extremiteHautContreVoisin = [&](int k) {
        typeChevronDome &t = typesDeChevrons[k];
        typeChevronDome &dessus = typesDeChevrons[k + 1];
        const Extremite e = extremiteContrePlan(t, dessus.milieuFace1, dessus.normale);
        poserExtremite(t, e, !estPair(k));
        for (int c = 0; c < 4; ++c)
            dessus.empreinteBas3D[c] = e[c];
    };
    // Lower end of type k against face 2 of type k - 1 turned next to it; the
    // end, turned back, is the upper footprint of type k - 1.
    auto extremiteBasContreVoisin = [&](int k) {
        typeChevronDome &t = typesDeChevrons[k];
        const double tour = estPair(k) ? -p : p;
        const typeChevronDome voisin = tournerTypeChevron(typesDeChevrons[k - 1], tour);
        const Extremite e = extremiteContrePlan(t, voisin.milieuFace2, voisin.normale);
        poserExtremite(t, e, estPair(k));
        for (int c = 0; c < 4; ++c)
            typesDeChevrons[k - 1].empreinteHaut3D[c] = tournerAutourZ(e[c], -tour);
    };

    extremiteHautContreVoisin(0);
    poserExtremite(typesDeChevrons[0],
                   extremiteContrePlan(typesDeChevrons[0], pointSabliere, normaleSabliere), true);

    for (int k = 1; k <= n - 2; ++k) {
        extremiteHautContreVoisin(k);
        extremiteBasContreVoisin(k);
        typeChevronDome &t = typesDeChevrons[k];
        const bool basEstA = estPair(k);

        const Extremite bas = lireExtremite(t, basEstA);
        if (std::any_of(bas.begin(), bas.end(), [S](const QVector3D &c) { return c.z() < S; })) {
            poserExtremite(t, extremiteContrePlan(t, pointSabliere, normaleSabliere), basEstA);
            t.troncature = 2;
        }
        const Extremite haut = lireExtremite(t, !basEstA);
        if (std::any_of(haut.begin(), haut.end(), [rayonTonoo](const QVector3D &c) {
                return rayonHorizontal(c) < rayonTonoo;
            })) {
            poserExtremite(t, extremiteContreCylindre(t, rayonTonoo), !basEstA);
            t.troncature = 1;
        }
    }

    poserExtremite(typesDeChevrons[n - 1],
                   extremiteContreCylindre(typesDeChevrons[n - 1], rayonTonoo), !estPair(n - 1));
    typesDeChevrons[n - 1].troncature = 1;
    extremiteBasContreVoisin(n - 1);

    // The types inside the tonoo opening are the top ones, down to the first
    // whose lower end lies outside the tonoo circle. Lower down, a dome that
    // bulges out above a narrower sill can bring the feet of a row nearer
    // the axis than the tonoo's radius: that row is not in the opening, and
    // removing it would leave a gap in the lattice.
    for (int k = n - 1; k >= 1; --k) {
        const Extremite bas = lireExtremite(typesDeChevrons[k], estPair(k));
        if (!std::any_of(bas.begin(), bas.end(), [rayonTonoo](const QVector3D &c) {
                return rayonHorizontal(c) < rayonTonoo;
            }))
            break;
        typesDeChevrons[k].troncature = 3;
    }
    typesDeChevrons.erase(
        std::remove_if(typesDeChevrons.begin(), typesDeChevrons.end(),
                       [](const typeChevronDome &t) { return t.troncature == 3; }),
        typesDeChevrons.end());

    // A cylinder cut that found no point leaves its corner at the origin.
    for (const typeChevronDome &t : typesDeChevrons)
        for (const QVector3D &c : t.coins3D)
            if (estNul(c))
                return TonooInaccessible;

    for (typeChevronDome &t : typesDeChevrons) {
        if (!coinsSurLeursArcs(t))
            return ChevronsImpossibles;
        if (!garderCeQueLaissentLesCoupes(t))
            return ChevronTropCourt;
    }

    // The sill ring is made just wide enough for the lowest rafters: those of
    // the first kept type and, when there is one, of the second.
    const QVector3D O(0.0f, 0.0f, S);
    const typeChevronDome &premier = typesDeChevrons[0];
    using T = typeChevronDome;
    float plusPetit =
        std::min((premier.coins3D[T::VB] - O).length(), (premier.coins3D[T::WB] - O).length());
    if (typesDeChevrons.size() > 1) {
        const typeChevronDome &second = typesDeChevrons[1];
        plusPetit = std::min({plusPetit, (second.coins3D[T::VC] - O).length(),
                              (second.coins3D[T::WC] - O).length()});
    }
    diametreInterieurSabliere = 2.0 * double(plusPetit);

    for (typeChevronDome &t : typesDeChevrons) {
        calculerPlanche(t);
        if (!planchePorteChevron(t))
            return ChevronTropCourt;
    }
    return GeometrieValide;
}

// The three points that fix the rafter of row i: its middle node and its
// ends on the rows below and above.
void domenidabeille::calculerPointsDefinition(int i)
{
    const int n = rangees.size();
    const double hs = demiPasAngulaire;
    const double p = pasAngulaire;
    const double cx = centreProfil.x();
    const double cz = centreProfil.y();
    const QVector<rangeeDome> &r = rangees;
    typeChevronDome &t = typesDeChevrons[i];

    if (i == 0) {
        t.pencheAGauche = 0;
        t.troncature = 2;
        t.noeudMilieu = pointSurface(r[0].angleNoeud, r[0].azimutNoeud);
        t.extremiteHaut = pointSurface(r[1].angleCroisement, hs - r[1].azimutCroisement);
        const QVector3D Q1 = pointSurface(r[0].angleNoeud, -hs);
        const QVector3D Q2 = pointSurface(r[1].angleNoeudDecale, r[1].decalageAzimutal - p);
        const QVector3D V1 = Q2 - Q1;
        const QVector3D V2 =
            QVector3D(float(cx * std::cos(-hs)), float(cx * std::sin(-hs)), float(cz)) - Q1;
        t.extremiteBas = pointSurface(coupe(Q1, QVector3D::crossProduct(V1, V2)), -hs);
        return;
    }

    const bool pair = estPair(i);
    t.pencheAGauche = pair ? 0 : 1;
    if (pair) {
        t.noeudMilieu = pointSurface(r[i].angleNoeud, r[i].azimutNoeud);
        t.extremiteBas = pointSurface(r[i - 1].angleNoeudDecale, r[i - 1].decalageAzimutal - hs);
    } else {
        t.noeudMilieu = pointSurface(r[i].angleNoeud, r[i].azimutNoeud + hs);
        t.extremiteBas = pointSurface(r[i - 1].angleNoeudDecale, p - r[i - 1].decalageAzimutal);
    }

    if (i == n - 1) {
        t.troncature = 1;
        const QVector3D Q1 = pointSurface(r[n - 2].angleNoeudDecale, p - r[n - 2].decalageAzimutal);
        const QVector3D Q2 = pointSurface(r[n - 1].angleNoeud, hs + r[n - 1].azimutNoeud);
        const QVector3D V1 = Q2 - Q1;
        const QVector3D V2 =
            QVector3D(float(cx * std::cos(hs)), float(cx * std::sin(hs)), float(cz)) - Q2;
        t.extremiteHaut = pointSurface(coupe(Q2, QVector3D::crossProduct(V1, V2)), pair ? hs : 0.0);
    } else {
        t.troncature = 0;
        t.extremiteHaut =
            pair ? pointSurface(r[i + 1].angleCroisement, hs - r[i + 1].azimutCroisement)
                 : pointSurface(r[i + 1].angleCroisement, r[i + 1].azimutCroisement);
    }
}

// The rafter's circle, its plane and its two side faces; face 1 is the one
// turned towards the sill.
void domenidabeille::calculerCercleEtFaces(int i)
{
    typeChevronDome &t = typesDeChevrons[i];
    t.rayonExtrados = rayonCercle3Points(t.noeudMilieu, t.extremiteBas, t.extremiteHaut);
    t.rayonIntrados = t.rayonExtrados - retombeeChevron;
    t.centreArc = centreCercle3Points(t.noeudMilieu, t.extremiteBas, t.extremiteHaut);
    t.normale =
        QVector3D::crossProduct(t.extremiteHaut - t.extremiteBas, t.centreArc - t.noeudMilieu)
            .normalized();

    const QVector3D d = (float(epaisseurChevron) / 2.0f) * t.normale;
    const float signe = estPair(i) ? 1.0f : -1.0f;
    t.milieuFace1 = t.noeudMilieu - signe * d;
    t.milieuFace2 = t.noeudMilieu + signe * d;
    t.centreArcFace1 = t.centreArc - signe * d;
    t.centreArcFace2 = t.centreArc + signe * d;
}

// Lays the rafter flat on its board: x along the intrados chord from end A
// to end D, y towards the extrados, face 1 at z = 0; the board's corner B
// at the origin. rotationPose and translationPose put a board point back
// into the dome: dome point = rotationPose (board point + translationPose).
void domenidabeille::calculerPlanche(typeChevronDome &t) const
{
    using T = typeChevronDome;
    const QVector3D P0 = t.noeudMilieu;
    const bool cordeFace1 = (t.coins3D[T::VB] - P0).length() > (t.coins3D[T::WB] - P0).length();
    const QVector3D ux = cordeFace1 ? (t.coins3D[T::VC] - t.coins3D[T::VB]).normalized()
                                    : (t.coins3D[T::WC] - t.coins3D[T::WB]).normalized();
    const QVector3D uz = t.pencheAGauche == 0 ? -t.normale : t.normale;
    const QVector3D uy = QVector3D::crossProduct(uz, ux).normalized();
    QMatrix4x4 M;
    M.setColumn(0, QVector4D(ux, 0.0f));
    M.setColumn(1, QVector4D(uy, 0.0f));
    M.setColumn(2, QVector4D(uz, 0.0f));
    M.setColumn(3, QVector4D(0.0f, 0.0f, 0.0f, 1.0f));
    QQuaternion q = quaternionDepuisMatrice(M.inverted());
    q.normalize();

    QVector3D *coins = t.coins;
    QVector3D *traits = t.traits;
    for (int c = 0; c < 8; ++c)
        coins[c] = tournerParQuaternion(t.coins3D[c], q);
    traits[T::s1] = tournerParQuaternion(t.empreinteBas3D[T::extradosFace1], q);
    traits[T::s2] = tournerParQuaternion(t.empreinteBas3D[T::intradosFace1], q);
    traits[T::q1] = tournerParQuaternion(t.empreinteBas3D[T::extradosFace2], q);
    traits[T::q2] = tournerParQuaternion(t.empreinteBas3D[T::intradosFace2], q);
    traits[T::n1] = tournerParQuaternion(t.empreinteHaut3D[T::extradosFace1], q);
    traits[T::n2] = tournerParQuaternion(t.empreinteHaut3D[T::intradosFace1], q);
    traits[T::m1] = tournerParQuaternion(t.empreinteHaut3D[T::extradosFace2], q);
    traits[T::m2] = tournerParQuaternion(t.empreinteHaut3D[T::intradosFace2], q);
    QVector3D Ce = tournerParQuaternion(t.centreArc, q);
    const QQuaternion qPose = q.normalized();

    // Re-levelling: when the intrados corner of end D on the other face lies
    // below the chord (and beyond its start), the board is turned in its
    // plane about the chord's start until that corner comes up to the chord;
    // the placement turns it back.
    QQuaternion releve;
    QVector3D decalageReleve;
    const QVector3D pivot = cordeFace1 ? coins[T::VB] : coins[T::WB];
    const QVector3D bas = coins[T::WC].y() > coins[T::VC].y() ? coins[T::VC] : coins[T::WC];
    if (bas.y() < pivot.y() && bas.x() > pivot.x()) {
        const double theta =
            std::atan((double(pivot.y()) - bas.y()) / (double(bas.x()) - pivot.x()));
        for (int c = 0; c < 8; ++c)
            coins[c] = tournerAutourZCentre(coins[c], theta, pivot);
        for (int l : {T::s1, T::s2, T::q1, T::q2, T::n1, T::n2, T::m1, T::m2})
            traits[l] = tournerAutourZCentre(traits[l], theta, pivot);
        Ce = tournerAutourZCentre(Ce, theta, pivot);
        releve = QQuaternion::fromAxisAndAngle(0.0f, 0.0f, 1.0f, float(-radiansVersDegres(theta)));
        decalageReleve = tournerAutourZ(pivot, theta) - pivot;
    }
    t.rotationPose = qPose.conjugated() * releve;

    const float zr = coins[T::VA].z();
    const float xmin = minimumX4(coins[T::VA], coins[T::VB], coins[T::WA], coins[T::WB]);
    const float xmax = maximumX4(coins[T::VC], coins[T::VD], coins[T::WC], coins[T::WD]);
    const float ymin = minimumY4(coins[T::VB], coins[T::VC], coins[T::WB], coins[T::WC]);
    float ymax;
    if (Ce.x() > xmax)
        ymax = std::max(coins[T::VD].y(), coins[T::WD].y());
    else if (Ce.x() < xmin)
        ymax = std::max(coins[T::VA].y(), coins[T::WA].y());
    else
        ymax = float(double(Ce.y()) + t.rayonExtrados);
    // The corners come out of single-precision cuts a fraction of a
    // millimetre off their arc; the board is never narrower than its highest
    // corner.
    ymax = std::max({ymax, coins[T::VA].y(), coins[T::WA].y(), coins[T::VD].y(), coins[T::WD].y()});
    QVector3D *rect = t.rectangle;
    rect[T::rectA] = QVector3D(xmin, ymax, zr);
    rect[T::rectB] = QVector3D(xmin, ymin, zr);
    rect[T::rectC] = QVector3D(xmax, ymin, zr);
    rect[T::rectD] = QVector3D(xmax, ymax, zr);

    const QVector3D B = rect[T::rectB];
    t.translationPose = B + decalageReleve;
    for (int c = 0; c < 8; ++c)
        coins[c] -= B;
    for (int l : {T::s1, T::s2, T::q1, T::q2, T::m1, T::m2, T::n1, T::n2})
        traits[l] -= B;
    Ce -= B;
    for (int c = 0; c < 4; ++c)
        rect[c] -= B;
    t.centreArcPlanche = Ce;

    // The footprints of a missing neighbour stay at the origin.
    auto sansEmpreinte = [](const QVector3D(&empreinte)[4]) {
        return std::all_of(std::begin(empreinte), std::end(empreinte),
                           [](const QVector3D &c) { return estNul(c); });
    };
    if (sansEmpreinte(t.empreinteBas3D))
        for (int l : {T::s1, T::s2, T::q1, T::q2})
            traits[l] = QVector3D();
    if (sansEmpreinte(t.empreinteHaut3D))
        for (int l : {T::n1, T::n2, T::m1, T::m2})
            traits[l] = QVector3D();

    const double yA = rect[T::rectA].y();
    traits[T::s3] = pointTrait(traits[T::s1], traits[T::s2], 0.0);
    traits[T::q3] = pointTrait(traits[T::q1], traits[T::q2], 0.0);
    traits[T::m3] = pointTrait(traits[T::m1], traits[T::m2], 0.0);
    traits[T::n3] = pointTrait(traits[T::n1], traits[T::n2], 0.0);
    traits[T::s0] = pointTrait(traits[T::s1], traits[T::s2], yA);
    traits[T::q0] = pointTrait(traits[T::q1], traits[T::q2], yA);
    traits[T::m0] = pointTrait(traits[T::m1], traits[T::m2], yA);
    traits[T::n0] = pointTrait(traits[T::n1], traits[T::n2], yA);

    t.pointO = QVector3D(Ce.x(), float(yA), 0.0f);
    t.pointO2 = QVector3D(Ce.x(), float(yA - retombeeChevron), 0.0f);

    t.angleTracageA = angleEntreVecteurs(QVector3D(1.0f, 0.0f, 0.0f), coins[T::VB] - coins[T::VA]);
    t.angleTracageD = angleEntreVecteurs(coins[T::VC] - coins[T::VD], QVector3D(-1.0f, 0.0f, 0.0f));
    t.angleCoupeA = angleEntreVecteurs(QVector3D(0.0f, 0.0f, 1.0f),
                                       QVector3D::crossProduct(coins[T::VA] - coins[T::VB],
                                                               coins[T::WB] - coins[T::VB]))
                    - PI_SUR_2;
    t.angleCoupeD = angleEntreVecteurs(QVector3D(0.0f, 0.0f, 1.0f),
                                       QVector3D::crossProduct(coins[T::WC] - coins[T::VC],
                                                               coins[T::VD] - coins[T::VC]))
                    - PI_SUR_2;

    t.longueurPlanche = rect[T::rectC].length();
    t.retombeePlanche = rect[T::rectA].length();
    t.epaisseurPlanche = epaisseurChevron;
}

bool domenidabeille::resultatsFinis() const
{
    const double valeurs[] = {
        rayonCourbure, angleSabliere,    angleTonoo,   angleArc,
        longueurArc,   demiPasAngulaire, pasAngulaire, diametreInterieurSabliere};
    for (double v : valeurs)
        if (!estFini(v))
            return false;
    for (double a : anglesRangees)
        if (!estFini(a))
            return false;
    for (const rangeeDome &r : rangees) {
        const double champs[] = {r.angleNoeud,  r.angleNoeudDecale, r.angleCroisement,
                                 r.azimutNoeud, r.decalageAzimutal, r.azimutCroisement};
        for (double v : champs)
            if (!estFini(v))
                return false;
    }
    for (const typeChevronDome &t : typesDeChevrons)
        if (!typeFini(t))
            return false;
    return estFini(volume()) && estFini(surfaceDeToit());
}

bool domenidabeille::geometrieValide() const
{
    return etat == GeometrieValide;
}

domenidabeille::EtatGeometrie domenidabeille::etatGeometrie() const
{
    return etat;
}

QString domenidabeille::messageGeometrie() const
{
    switch (etat) {
    case GeometrieValide:
        return QString();
    case ParametresImpossibles:
        return QObject::tr(
            "Le dôme ne peut pas être construit : il faut au moins un losange par rangée, "
            "une hauteur supérieure à l'épaisseur de la sablière et un tonoo moins large que "
            "le sol");
    case ProfilImpossible:
        return QObject::tr(
            "Le profil du dôme ne peut pas relier la sablière au tonoo avec ce rayon de "
            "courbure");
    case ProfilTropHaut:
        return QObject::tr(
            "Avec ce rayon de courbure, le profil du dôme monte plus haut que le tonoo : "
            "augmentez le rayon de courbure");
    case RangeesImpossibles:
        return QObject::tr(
            "Les rangées de losanges ne descendent pas jusqu'à la sablière : modifiez la "
            "diagonale du dernier losange, la distance noeud / tonoo ou le nombre de losanges");
    case RetombeeTropGrande:
        return QObject::tr(
            "La retombée des chevrons dépasse le rayon de courbure des chevrons : réduisez "
            "la retombée");
    case TonooInaccessible:
        return QObject::tr(
            "Les chevrons du haut n'atteignent pas le tonoo : les losanges sont trop plats, "
            "augmentez la diagonale du dernier losange ou le nombre de losanges");
    case ChevronTropCourt:
        return QObject::tr(
            "Un type de chevron est trop court pour être taillé, ses deux coupes se croisent : "
            "modifiez la diagonale du dernier losange ou la distance noeud / tonoo");
    case ChevronsImpossibles:
        return QObject::tr(
            "Les chevrons ne peuvent pas être taillés avec ces valeurs : vérifiez le nombre "
            "de losanges, la diagonale du dernier losange, le décalage du noeud et la "
            "retombée des chevrons");
    }
    return QString();
}

double domenidabeille::volume() const
{
    if (!geometrieValide())
        return 0.0;
    const double R = rayonCourbure;
    const double cx = centreProfil.x();
    const double as = angleSabliere;
    const double at = angleTonoo;
    const double rayonSol = diametreSol / 2.0;
    const double S = epaisseurSabliere;
    return PI * rayonSol * rayonSol * S + PI * R * cx * cx * (std::sin(at) - std::sin(as))
           + PI * cx * R * R
                 * ((std::sin(at) * std::cos(at) + at) - (std::sin(as) * std::cos(as) + as))
           + PI * R * R * R / 3.0
                 * ((std::cos(at) * std::cos(at) * std::sin(at) + 2.0 * std::sin(at))
                    - (std::cos(as) * std::cos(as) * std::sin(as) + 2.0 * std::sin(as)));
}

double domenidabeille::surfaceDeToit() const
{
    if (!geometrieValide())
        return 0.0;
    const double R = rayonCourbure;
    const double cx = centreProfil.x();
    return DEUX_PI * R * R * (std::sin(angleTonoo) - std::sin(angleSabliere))
           + DEUX_PI * R * cx * (angleTonoo - angleSabliere) + PI * diametreSol * epaisseurSabliere;
}

double domenidabeille::surfaceAuSol() const
{
    return (diametreSol / 2.0) * (diametreSol / 2.0) * PI;
}

QVector3D domenidabeille::pointSurface(double angleMeridien, double azimut) const
{
    const double r = rayonCourbure * std::cos(angleMeridien) + centreProfil.x();
    return QVector3D(float(r * std::cos(azimut)), float(r * std::sin(azimut)),
                     float(rayonCourbure * std::sin(angleMeridien) + centreProfil.y()));
}

int domenidabeille::nombreTypesChevrons() const
{
    return typesDeChevrons.size();
}

int domenidabeille::chevronPencheAGauche(int i) const
{
    if (i < 0 || i >= typesDeChevrons.size())
        return 0;
    return typesDeChevrons[i].pencheAGauche;
}

void domenidabeille::typesChevrons(QVector<typeChevronDome> &resultat) const
{
    resultat.clear();
    resultat = typesDeChevrons;
}

anneauxDome domenidabeille::anneaux() const
{
    anneauxDome a;
    a.diametreSol = float(diametreSol);
    a.epaisseurSabliere = float(epaisseurSabliere);
    a.diametreInterieurSabliere = float(diametreInterieurSabliere);
    a.diametreTonoo = float(diametreTonoo);
    a.epaisseurTonoo = float(epaisseurTonoo);
    a.retombeeTonoo = float(retombeeTonoo);
    a.nombreLosanges = float(nombreLosanges);
    a.hauteur = float(hauteur);
    return a;
}

void domenidabeille::donneesAnneaux(QVector<QVector3D> &resultat) const
{
    const anneauxDome a = anneaux();
    resultat.append(QVector3D(a.diametreSol, a.epaisseurSabliere, a.diametreInterieurSabliere));
    resultat.append(QVector3D(a.diametreTonoo, a.epaisseurTonoo, a.retombeeTonoo));
    resultat.append(QVector3D(a.nombreLosanges, a.hauteur, 0.0f));
}

typeChevronDome domenidabeille::tournerTypeChevron(typeChevronDome modele, double angle) const
{
    typeChevronDome tourne;
    tourne.milieuFace1 = tournerAutourZ(modele.milieuFace1, angle);
    tourne.milieuFace2 = tournerAutourZ(modele.milieuFace2, angle);
    tourne.normale = tournerAutourZ(modele.normale, angle);
    tourne.centreArcFace1 = tournerAutourZ(modele.centreArcFace1, angle);
    tourne.centreArcFace2 = tournerAutourZ(modele.centreArcFace2, angle);
    tourne.rayonExtrados = modele.rayonExtrados;
    tourne.rayonIntrados = modele.rayonIntrados;
    return tourne;
}

QVector3D domenidabeille::centreMeridien(double azimut) const
{
    const double cx = centreProfil.x();
    return QVector3D(float(cx * std::cos(azimut)), float(cx * std::sin(azimut)), centreProfil.y());
}

// Meridian angle, in the plane of azimuth 0, where the plane through point
// with the given normal cuts the profile circle.
double domenidabeille::coupe(QVector3D point, QVector3D normale) const
{
    const QVector3D Q = intersectionPlanCercle(point, normale, centreProfil3D, rayonCourbure);
    // The plane's trace crosses the circle twice, at Q, the crossing of
    // larger x, and at its mirror image about the foot of the centre on the
    // trace. Where the profile goes over its top before it comes back in to
    // the crown edge, the rows near the crown lie on the inner side of the
    // circle and the crossing of larger x is the far one: the cut is then
    // the one next to the point turned into the meridian plane.
    const QVector3D trace(normale.x(), 0.0f, normale.z());
    const double carre = double(trace.lengthSquared());
    if (angleTonoo > PI_SUR_2 && carre > 0.0) {
        const double ecart = (double(QVector3D::dotProduct(trace, centreProfil3D))
                              - double(QVector3D::dotProduct(normale, point)))
                             / carre;
        const QVector3D pied = centreProfil3D - float(ecart) * trace;
        const QVector3D autre = 2.0f * pied - Q;
        const QVector3D reference(float(rayonHorizontal(point)), 0.0f, point.z());
        if (estFini(autre) && (autre - reference).lengthSquared() < (Q - reference).lengthSquared())
            return angleDroite(centreProfil3D, autre);
    }
    return angleDroite(centreProfil3D, Q);
}

// The node offset turned into an azimuth shift, by the slant of the rafter
// plane spanned by u and w.
double domenidabeille::decalage(QVector3D u, QVector3D w) const
{
    return std::sin(angleEntreVecteurs(QVector3D::crossProduct(u, w), QVector3D(0.0f, 1.0f, 0.0f)))
           * decalageNoeud / (2.0 * rayonCourbure);
}
