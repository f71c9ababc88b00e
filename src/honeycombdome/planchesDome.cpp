// What a builder reads of each rafter type: its record in single
// precision (corners, creases, which surfaces cut its ends, how it stands
// off the tonoo), the footprints its neighbours leave on it, and its
// board: the rectangle it is cut from, its traits and its cut angles.

#include "solideChevron.h"

#include <QMatrix4x4>
#include <QVector4D>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometrie.h"

using geometrie::PI_SUR_2;
using namespace calculDome;

namespace {

// Where the four corners of an end go: end A to VA, VB, WA, WB, end D to
// VD, VC, WD, WC, in the order top face 1, inner face 1, top face 2, inner
// face 2.
const typeChevronDome::Coin *placesExtremite(bool extremiteA)
{
    using T = typeChevronDome;
    static const T::Coin places[2][4] = {{T::VD, T::VC, T::WD, T::WC},
                                         {T::VA, T::VB, T::WA, T::WB}};
    return places[extremiteA ? 1 : 0];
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

// The board rectangle holds every corner and crease of the rafter drawn on
// it.
bool planchePorteChevron(const typeChevronDome &t)
{
    const float marge = 1e-4f;
    const QVector3D &A = t.rectangle[0];
    const QVector3D &C = t.rectangle[2];
    auto dehors = [&](const QVector3D &c) {
        return c.x() < -marge || c.x() > C.x() + marge || c.y() < -marge || c.y() > A.y() + marge;
    };
    for (const QVector3D &c : t.coins)
        if (dehors(c))
            return false;
    for (const typeChevronDome::pliExtremite &pli : t.plis)
        if (pli.present && (dehors(pli.face1) || dehors(pli.face2)))
            return false;
    return C.x() > 0.0f && A.y() > 0.0f;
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
    for (const typeChevronDome::pliExtremite &pli : t.plisExtremites)
        if (!estFini(pli.face1) || !estFini(pli.face2))
            return false;
    for (const typeChevronDome::pliExtremite &pli : t.plis)
        if (!estFini(pli.face1) || !estFini(pli.face2))
            return false;
    const double valeurs[] = {
        t.rayonExtrados,    t.rayonIntrados,    t.retombeePlanche,   t.longueurPlanche,
        t.epaisseurPlanche, t.angleTracageA,    t.angleTracageD,     t.angleCoupeA,
        t.angleCoupeD,      t.angleTracagePliA, t.angleTracagePliD,  t.angleCoupePliA,
        t.angleCoupePliD,   t.jeuTonoo,         t.descenteSousTonoo, t.depassementTonoo};
    for (double v : valeurs)
        if (!estFini(v))
            return false;
    return estFini(t.rotationPose);
}

// How far outside a rafter's wood a neighbour's corner may lie and still
// be marked on it: a tenth of a millimetre, far finer than a pencil line.
constexpr double surLeBois = 1e-4;

// The footprint that the end of `voisin` leaves on the face of `porteur`,
// which stands turned by `tour` about the axis from where voisin's
// geometry lies: where voisin's four edges cross that face (`croisements`,
// in voisin's position) and the corners they end at. The points are
// written into `empreinte` in porteur's position; `traces` receives, for
// voisin's edges (top face 1, inner face 1, top face 2, inner face 2),
// whether its corner is traced: its edge ends on that face (`surLePorteur`)
// and the corner lies in porteur's wood; then, for voisin's face 1 and
// face 2, whether its line is: that face's end bears on porteur's wood
// somewhere along it, which it does at a traced corner or, the corners
// lying in the air beyond porteur's arcs, between them.
void tracerEmpreinte(const domenidabeille::solideChevron &porteur,
                     const domenidabeille::solideChevron &voisin, double tour,
                     const vecteurDouble (&croisements)[4], const vecteurDouble (&coins)[4],
                     const bool (&surLePorteur)[4], QVector3D (&empreinte)[4], bool (&traces)[6])
{
    auto dansLesDeux = [&](const vecteurDouble &x) {
        return voisin.profondeur(x) >= -surLeBois
               && porteur.profondeur(x.tourneAutourZ(-tour)) >= -surLeBois;
    };
    for (int arete = 0; arete < 4; ++arete) {
        traces[arete] = surLePorteur[arete] && dansLesDeux(coins[arete]);
        empreinte[arete] =
            (traces[arete] ? coins[arete] : croisements[arete]).tourneAutourZ(-tour).enSimple();
    }
    const int pas = 256;
    for (int face = 0; face < 2; ++face) {
        const vecteurDouble &haut = croisements[2 * face], &bas = croisements[2 * face + 1];
        bool porte = traces[2 * face] || traces[2 * face + 1];
        for (int i = 0; i <= pas && !porte; ++i)
            porte = dansLesDeux(haut + (double(i) / pas) * (bas - haut));
        traces[4 + face] = porte;
    }
}

// The frame of a board: x along the chord it runs along, z across the
// board's thickness, the corners in double precision in the order of
// coins3D, and the turn from the dome frame to the board's.
struct repereDePlanche
{
    vecteurDouble coinsExacts[8];
    bool cordeFace1 = false;
    vecteurDouble uxExact, uyExact, uzExact;
    QQuaternion rotation;

    repereDePlanche(const typeChevronDome &t, const domenidabeille::geometrieChevron &g);
    QVector3D versPlanche(const vecteurDouble &X) const
    {
        return QVector3D(float(produitScalaire(X, uxExact)), float(produitScalaire(X, uyExact)),
                         float(produitScalaire(X, uzExact)));
    }
};

repereDePlanche::repereDePlanche(const typeChevronDome &t,
                                 const domenidabeille::geometrieChevron &g)
{
    using T = typeChevronDome;
    const bool basEstA = t.pencheAGauche == 0;
    for (int arete = 0; arete < 4; ++arete) {
        coinsExacts[placesExtremite(basEstA)[arete]] = g.coinsBas[arete];
        coinsExacts[placesExtremite(!basEstA)[arete]] = g.coinsHaut[arete];
    }
    const vecteurDouble &P0 = g.noeud;
    cordeFace1 = (coinsExacts[T::VB] - P0).longueur() > (coinsExacts[T::WB] - P0).longueur();
    // The board runs along the intrados chord of that face; where the two
    // end cuts cross on the intrados, that chord has shrunk to a point and
    // the board runs along the longest chord of the face, the extrados one.
    vecteurDouble corde = cordeFace1 ? coinsExacts[T::VC] - coinsExacts[T::VB]
                                     : coinsExacts[T::WC] - coinsExacts[T::WB];
    const vecteurDouble cordeExtrados = cordeFace1 ? coinsExacts[T::VD] - coinsExacts[T::VA]
                                                   : coinsExacts[T::WD] - coinsExacts[T::WA];
    if (corde.longueur() < 1e-3 * cordeExtrados.longueur())
        corde = cordeExtrados;
    uzExact = t.pencheAGauche == 0 ? -1.0 * g.normale : g.normale;
    uxExact = (corde - produitScalaire(corde, uzExact) * uzExact).normalise();
    uyExact = produitVectoriel(uzExact, uxExact);
    const QVector3D ux = uxExact.enSimple(), uy = uyExact.enSimple(), uz = uzExact.enSimple();
    QMatrix4x4 M;
    M.setColumn(0, QVector4D(ux, 0.0f));
    M.setColumn(1, QVector4D(uy, 0.0f));
    M.setColumn(2, QVector4D(uz, 0.0f));
    M.setColumn(3, QVector4D(0.0f, 0.0f, 0.0f, 1.0f));
    rotation = quaternionDepuisMatrice(M.inverted());
    rotation.normalize();
}

// Each point of the board drawn: its corners, the creases of its ends and
// the footprints' points.
template <typename Faire> void pourChaquePoint(typeChevronDome &t, const Faire &faire)
{
    using T = typeChevronDome;
    for (QVector3D &c : t.coins)
        faire(c);
    for (T::pliExtremite &pli : t.plis)
        if (pli.present) {
            faire(pli.face1);
            faire(pli.face2);
        }
    for (int l : {T::s1, T::s2, T::q1, T::q2, T::n1, T::n2, T::m1, T::m2})
        faire(t.traits[l]);
}

// The corners, the creases and the footprints' points on the board.
void porterSurLaPlanche(typeChevronDome &t, const domenidabeille::geometrieChevron &g,
                        const repereDePlanche &repere)
{
    using T = typeChevronDome;
    const bool basEstA = t.pencheAGauche == 0;
    for (int c = 0; c < 8; ++c)
        t.coins[c] = repere.versPlanche(repere.coinsExacts[c]);
    // The creases of the ends of two saw cuts, on either face.
    for (int e = 0; e < 2; ++e) {
        t.plis[e].present = t.plisExtremites[e].present;
        t.plis[e].contre[0] = t.plisExtremites[e].contre[0];
        t.plis[e].contre[1] = t.plisExtremites[e].contre[1];
        const bool basEstCetteExtremite = (e == T::extremiteA) == basEstA;
        const domenidabeille::geometrieChevron::pli &pli =
            basEstCetteExtremite ? g.pliBas : g.pliHaut;
        t.plis[e].face1 = pli.present ? repere.versPlanche(pli.points[0]) : QVector3D();
        t.plis[e].face2 = pli.present ? repere.versPlanche(pli.points[1]) : QVector3D();
    }
    QVector3D *traits = t.traits;
    auto versPlanche = [&repere](const QVector3D &p) {
        return repere.versPlanche(vecteurDouble(p));
    };
    traits[T::s1] = versPlanche(t.empreinteBas3D[T::extradosFace1]);
    traits[T::s2] = versPlanche(t.empreinteBas3D[T::intradosFace1]);
    traits[T::q1] = versPlanche(t.empreinteBas3D[T::extradosFace2]);
    traits[T::q2] = versPlanche(t.empreinteBas3D[T::intradosFace2]);
    traits[T::n1] = versPlanche(t.empreinteHaut3D[T::extradosFace1]);
    traits[T::n2] = versPlanche(t.empreinteHaut3D[T::intradosFace1]);
    traits[T::m1] = versPlanche(t.empreinteHaut3D[T::extradosFace2]);
    traits[T::m2] = versPlanche(t.empreinteHaut3D[T::intradosFace2]);
}

// Re-levelling: when the intrados corner of end D on the other face lies
// below the chord (and beyond its start), the board is turned in its plane
// about the chord's start until that corner comes up to the chord; the
// placement turns it back. The turn back, and how far it moves the board's
// origin.
std::pair<QQuaternion, QVector3D> releverLaPlanche(typeChevronDome &t, bool cordeFace1,
                                                   QVector3D &Ce)
{
    using T = typeChevronDome;
    QVector3D *coins = t.coins;
    QQuaternion releve;
    QVector3D decalageReleve;
    const QVector3D pivot = cordeFace1 ? coins[T::VB] : coins[T::WB];
    const QVector3D bas = coins[T::WC].y() > coins[T::VC].y() ? coins[T::VC] : coins[T::WC];
    if (bas.y() < pivot.y() && bas.x() > pivot.x()) {
        const double theta =
            std::atan((double(pivot.y()) - bas.y()) / (double(bas.x()) - pivot.x()));
        pourChaquePoint(t, [&](QVector3D &p) { p = tournerAutourZCentre(p, theta, pivot); });
        Ce = tournerAutourZCentre(Ce, theta, pivot);
        releve = QQuaternion::fromAxisAndAngle(0.0f, 0.0f, 1.0f, float(-radiansVersDegres(theta)));
        decalageReleve = tournerAutourZ(pivot, theta) - pivot;
    }
    return {releve, decalageReleve};
}

// The rectangle holds every corner: where an edge shrinks to the crossing
// of its two end cuts, a corner of one end can lie beyond those of the
// other.
void poserLeRectangle(typeChevronDome &t, const QVector3D &Ce)
{
    using T = typeChevronDome;
    const QVector3D *coins = t.coins;
    const float zr = coins[T::VA].z();
    const float xmin = std::min(minimumX4(coins[T::VA], coins[T::VB], coins[T::WA], coins[T::WB]),
                                minimumX4(coins[T::VC], coins[T::VD], coins[T::WC], coins[T::WD]));
    const float xmax = std::max(maximumX4(coins[T::VC], coins[T::VD], coins[T::WC], coins[T::WD]),
                                maximumX4(coins[T::VA], coins[T::VB], coins[T::WA], coins[T::WB]));
    const float ymin = std::min(minimumY4(coins[T::VB], coins[T::VC], coins[T::WB], coins[T::WC]),
                                minimumY4(coins[T::VA], coins[T::VD], coins[T::WA], coins[T::WD]));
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
    for (const QVector3D &c : t.coins)
        ymax = std::max(ymax, c.y());
    // A crease lies between its end's top and inner corners, its x beyond
    // them where it cuts into the board's end; one that stands out beyond
    // an end's inner corner along the arc can lie below the intrados
    // chord.
    float xminPlis = xmin, xmaxPlis = xmax, yminPlis = ymin;
    for (const T::pliExtremite &pli : t.plis)
        if (pli.present)
            for (const QVector3D &p : {pli.face1, pli.face2}) {
                xminPlis = std::min(xminPlis, p.x());
                xmaxPlis = std::max(xmaxPlis, p.x());
                yminPlis = std::min(yminPlis, p.y());
            }
    QVector3D *rect = t.rectangle;
    rect[T::rectA] = QVector3D(xminPlis, ymax, zr);
    rect[T::rectB] = QVector3D(xminPlis, yminPlis, zr);
    rect[T::rectC] = QVector3D(xmaxPlis, yminPlis, zr);
    rect[T::rectD] = QVector3D(xmaxPlis, ymax, zr);
}

// The footprints' lines carried to the board's two edges; what a builder
// does not trace stays at the origin: a line's points are carried through
// both footprint points first.
void tracerLesTraits(typeChevronDome &t)
{
    using T = typeChevronDome;
    QVector3D *traits = t.traits;
    const double yA = t.rectangle[T::rectA].y();
    traits[T::s3] = pointTrait(traits[T::s1], traits[T::s2], 0.0);
    traits[T::q3] = pointTrait(traits[T::q1], traits[T::q2], 0.0);
    traits[T::m3] = pointTrait(traits[T::m1], traits[T::m2], 0.0);
    traits[T::n3] = pointTrait(traits[T::n1], traits[T::n2], 0.0);
    traits[T::s0] = pointTrait(traits[T::s1], traits[T::s2], yA);
    traits[T::q0] = pointTrait(traits[T::q1], traits[T::q2], yA);
    traits[T::m0] = pointTrait(traits[T::m1], traits[T::m2], yA);
    traits[T::n0] = pointTrait(traits[T::n1], traits[T::n2], yA);
    for (int l = 0; l < 16; ++l)
        if (!t.traitsTraces[l])
            traits[l] = QVector3D();
}

// Each saw cut of an end: its line on face 1 against the board's edge
// (tracing) and its plane against the board's face (bevel). An end of two
// cuts has the first from its top corner to its crease, the second from
// the crease to its inner corner.
void mesurerLesCoupes(typeChevronDome &t)
{
    using T = typeChevronDome;
    const QVector3D *coins = t.coins;
    auto tracage = [](const QVector3D &debut, const QVector3D &fin, const QVector3D &bord) {
        return angleEntreVecteurs(bord, fin - debut);
    };
    auto biais = [](const QVector3D &a, const QVector3D &b) {
        return angleEntreVecteurs(QVector3D(0.0f, 0.0f, 1.0f), QVector3D::crossProduct(a, b))
               - PI_SUR_2;
    };
    const QVector3D versD(1.0f, 0.0f, 0.0f), versA(-1.0f, 0.0f, 0.0f);
    const T::pliExtremite &pliA = t.plis[T::extremiteA], &pliD = t.plis[T::extremiteD];
    // Where the first cut of each end stops on face 1 and face 2: its inner
    // corners, or its crease.
    const QVector3D finA1 = pliA.present ? pliA.face1 : coins[T::VB];
    const QVector3D finA2 = pliA.present ? pliA.face2 : coins[T::WB];
    const QVector3D finD1 = pliD.present ? pliD.face1 : coins[T::VC];
    const QVector3D finD2 = pliD.present ? pliD.face2 : coins[T::WC];
    t.angleTracageA = tracage(coins[T::VA], finA1, versD);
    t.angleTracageD = tracage(coins[T::VD], finD1, versA);
    t.angleCoupeA = biais(coins[T::VA] - finA1, finA2 - finA1);
    t.angleCoupeD = biais(finD2 - finD1, coins[T::VD] - finD1);
    t.angleTracagePliA = pliA.present ? tracage(pliA.face1, coins[T::VB], versD) : 0.0;
    t.angleTracagePliD = pliD.present ? tracage(pliD.face1, coins[T::VC], versA) : 0.0;
    t.angleCoupePliA =
        pliA.present ? biais(pliA.face1 - coins[T::VB], coins[T::WB] - coins[T::VB]) : 0.0;
    t.angleCoupePliD =
        pliD.present ? biais(coins[T::WC] - coins[T::VC], pliD.face1 - coins[T::VC]) : 0.0;
}

} // namespace

// The type's record from its double-precision geometry: the defining
// points, faces and arcs, the corners of its ends (the lower end is end A
// for an even row), the footprints it leaves on its neighbours, and which
// surfaces cut its ends.
void domenidabeille::enregistrerType(const geometrieChevron &g, typeChevronDome &t) const
{
    t.noeudMilieu = g.noeud.enSimple();
    t.extremiteBas = g.bas.enSimple();
    t.extremiteHaut = g.haut.enSimple();
    t.milieuFace1 = g.milieuFace[0].enSimple();
    t.milieuFace2 = g.milieuFace[1].enSimple();
    t.rayonExtrados = g.rayonExtrados;
    t.rayonIntrados = g.rayonIntrados;
    t.centreArc = g.centre.enSimple();
    t.normale = g.normale.enSimple();
    t.centreArcFace1 = g.centreFace[0].enSimple();
    t.centreArcFace2 = g.centreFace[1].enSimple();
    const bool basEstA = t.pencheAGauche == 0;
    const typeChevronDome::Coin *placesBas = placesExtremite(basEstA);
    const typeChevronDome::Coin *placesHaut = placesExtremite(!basEstA);
    for (int arete = 0; arete < 4; ++arete) {
        t.coins3D[placesBas[arete]] = g.coinsBas[arete].enSimple();
        t.coins3D[placesHaut[arete]] = g.coinsHaut[arete].enSimple();
    }
    for (const auto &[pli, extremiteA] :
         {std::pair{&g.pliBas, basEstA}, std::pair{&g.pliHaut, !basEstA}}) {
        typeChevronDome::pliExtremite &p =
            t.plisExtremites[extremiteA ? typeChevronDome::extremiteA
                                        : typeChevronDome::extremiteD];
        p.present = pli->present;
        p.contre[0] = pli->contre[0];
        p.contre[1] = pli->contre[1];
        p.face1 = pli->present ? pli->points[0].enSimple() : QVector3D();
        p.face2 = pli->present ? pli->points[1].enSimple() : QVector3D();
    }
    t.aretesSurSabliere = g.aretesSurSabliere;
    t.aretesSurTonoo = g.aretesSurTonoo;
    // The corners of the cut on the tonoo, as the piece keeps them.
    t.jeuTonoo = 0.0;
    t.descenteSousTonoo = 0.0;
    t.depassementTonoo = 0.0;
    for (int arete = 0; arete < 4; ++arete)
        if (g.surTonoo[arete])
            t.jeuTonoo =
                std::max(t.jeuTonoo, g.coinsHaut[arete].rayonHorizontal() - 0.5 * diametreTonoo);
    // The crease counts where the second cut bears on the tonoo; a head of
    // two cuts against rafters leaves no gap at the ring.
    if (g.pliHaut.present && g.pliHaut.contre[1] < 0)
        for (const vecteurDouble &p : g.pliHaut.points)
            t.jeuTonoo = std::max(t.jeuTonoo, p.rayonHorizontal() - 0.5 * diametreTonoo);
    // The end of a head cut on the tonoo alone by one saw cut is the
    // quadrilateral of its corners, by two the two quadrilaterals between
    // its corners and its crease; where the rafter above cuts the head too,
    // the part of the end on the saw cut reaches between the corners, where
    // that rafter's face crosses it.
    double plusBas = std::numeric_limits<double>::infinity(), plusHaut = -plusBas;
    for (int arete = 0; arete < 4; ++arete)
        if (g.surTonoo[arete]) {
            plusBas = std::min(plusBas, g.coinsHaut[arete].z);
            plusHaut = std::max(plusHaut, g.coinsHaut[arete].z);
        }
    if ((g.aretesSurTonoo > 0 && g.aretesSurTonoo < 4) || g.pliHaut.present) {
        plusBas = std::min(plusBas, g.plusBasSurTonoo);
        plusHaut = std::max(plusHaut, g.plusHautSurTonoo);
    }
    if (g.aretesSurTonoo > 0) {
        t.descenteSousTonoo = std::max(0.0, hauteur - retombeeTonoo - plusBas);
        t.depassementTonoo = std::max(0.0, plusHaut - hauteur);
    }
    if (g.aretesSurTonoo > 0)
        t.troncature = 1;
    else if (g.aretesSurSabliere > 0)
        t.troncature = 2;
    else
        t.troncature = 0;
}

// The footprints between kept types k and k + 1: the head of k on face 1
// of k + 1, the foot of k + 1 on face 2 of k, which bears on it turned next
// to it. An edge ends on that face unless the sill or the tonoo stops it
// first, or it is the inner edge of an end of two saw cuts, which ends on
// the second cut, against another rafter or the tonoo.
void domenidabeille::enregistrerEmpreintes(const QVector<geometrieChevron> &geometries, int k)
{
    using T = typeChevronDome;
    const geometrieChevron &dessous = geometries[k], &dessus = geometries[k + 1];
    const solideChevron solideDessous(dessous), solideDessus(dessus);
    bool teteSurDessus[4], piedSurDessous[4];
    for (int arete = 0; arete < 4; ++arete) {
        const bool interieure = arete % 2 == 1;
        teteSurDessus[arete] = !dessous.surTonoo[arete] && !(interieure && dessous.pliHaut.present);
        piedSurDessous[arete] =
            !dessus.surSabliere[arete] && !(interieure && dessus.pliBas.present);
    }
    bool traces[6];
    // The flags of a footprint's traits, named in the order of traces: its
    // four points, then the two ends of each face's line, which are traced
    // with that line.
    auto noter = [&traces](typeChevronDome &t, const std::array<T::Trait, 8> &traits) {
        for (int i = 0; i < 8; ++i)
            t.traitsTraces[traits[i]] = traces[i < 4 ? i : 4 + i % 2];
    };
    typeChevronDome &typeDessus = typesDeChevrons[k + 1];
    tracerEmpreinte(solideDessus, solideDessous, 0.0, dessous.croisementsHaut, dessous.coinsHaut,
                    teteSurDessus, typeDessus.empreinteBas3D, traces);
    noter(typeDessus, {T::s1, T::s2, T::q1, T::q2, T::s0, T::q0, T::s3, T::q3});
    typeChevronDome &typeDessous = typesDeChevrons[k];
    const double tour = estPair(k + 1) ? -pasAngulaire : pasAngulaire;
    tracerEmpreinte(solideDessous, solideDessus, tour, dessus.croisementsBas, dessus.coinsBas,
                    piedSurDessous, typeDessous.empreinteHaut3D, traces);
    noter(typeDessous, {T::n1, T::n2, T::m1, T::m2, T::n0, T::m0, T::n3, T::m3});
}

// The board of a rafter type: the piece laid flat, its chord along x, then
// moved so that the rectangle it is cut from starts at the origin.
void domenidabeille::calculerPlanche(typeChevronDome &t, const geometrieChevron &g) const
{
    using T = typeChevronDome;
    const repereDePlanche repere(t, g);
    porterSurLaPlanche(t, g, repere);
    QVector3D Ce = repere.versPlanche(g.centre);
    const QQuaternion qPose = repere.rotation.normalized();
    const auto [releve, decalageReleve] = releverLaPlanche(t, repere.cordeFace1, Ce);
    t.rotationPose = qPose.conjugated() * releve;
    poserLeRectangle(t, Ce);
    const QVector3D B = t.rectangle[T::rectB];
    t.translationPose = B + decalageReleve;
    pourChaquePoint(t, [&B](QVector3D &p) { p -= B; });
    Ce -= B;
    for (QVector3D &c : t.rectangle)
        c -= B;
    t.centreArcPlanche = Ce;
    tracerLesTraits(t);
    const double yA = t.rectangle[T::rectA].y();
    t.pointO = QVector3D(Ce.x(), float(yA), 0.0f);
    t.pointO2 = QVector3D(Ce.x(), float(yA - retombeeChevron), 0.0f);
    mesurerLesCoupes(t);
    t.longueurPlanche = t.rectangle[T::rectC].length();
    t.retombeePlanche = t.rectangle[T::rectA].length();
    t.epaisseurPlanche = epaisseurChevron;
}

// The boards of the kept types; false where a board does not hold its
// rafter.
bool domenidabeille::poserLesPlanches(const QVector<geometrieChevron> &geometries)
{
    for (int k = 0; k < geometries.size(); ++k) {
        calculerPlanche(typesDeChevrons[k], geometries[k]);
        if (!planchePorteChevron(typesDeChevrons[k]))
            return false;
    }
    return true;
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
