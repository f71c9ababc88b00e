// The rafter ends and their cuts: where an edge crosses a cutting plane or
// a neighbour's board, the feet cut on the rafter below and the sill, the
// heads cut on the rafter above (the tonoo's cut is in teteSurTonoo.cpp),
// and the piece the two cuts leave.

#include "chevronDome.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

#include "geometrie.h"

namespace calculDome {

double passagePlan(const geometrieChevron &g, int arete, const planCoupe &plan, bool entrant,
                   double reference)
{
    return traverseePlan(g, arete, plan.normale).passage(g, arete, plan, entrant, reference);
}

// Where the edge meets a neighbour: where it goes into the neighbour's
// board, through either face, as its angle rises (upper end) or falls
// (lower end, entrant): the crossing next to reference, or, from a depart
// that is a number, the first one above it. A rafter meets its neighbour
// on the face turned towards it, which is the other face where the lattice
// brings it from the far side. Not a number when the edge misses both.
double passageVoisin(const geometrieChevron &g, int arete, const voisinCoupe &voisin, bool entrant,
                     double reference, double depart, double fin, int &faceAtteinte)
{
    double proche = std::nan(""), premier = std::nan("");
    int faceProche = -1, facePremier = -1;
    for (int face = 0; face < 2; ++face) {
        const vecteurDouble &point = voisin.faces[face], &autre = voisin.faces[1 - face];
        const vecteurDouble dehors = produitScalaire(voisin.normale, point - autre) >= 0.0
                                         ? voisin.normale
                                         : -1.0 * voisin.normale;
        const double angle = passagePlan(g, arete, planCoupe{point, dehors}, entrant, reference);
        // Just past that angle the edge lies between the two faces: a
        // millionth of a radian on, no more than 10 micrometres along the
        // edge, which for a nearly straight rafter of a radius of
        // kilometres a millionth would carry through the whole neighbour.
        const double pas = std::min(1e-6, 1e-5 / g.rayon(arete)) * (entrant ? -1.0 : 1.0);
        const vecteurDouble suite = g.point(arete, angle + pas);
        if (!(produitScalaire(dehors, suite - point) < 0.0
              && produitScalaire(dehors, suite - autre) > 0.0))
            continue;
        if (!(std::fabs(angle - reference) >= std::fabs(proche - reference))) {
            proche = angle;
            faceProche = face;
        }
        const double suivant =
            depart
            + std::fmod(std::fmod(angle - depart, 2.0 * piExact) + 2.0 * piExact, 2.0 * piExact);
        if (suivant <= fin && !(suivant >= premier)) {
            premier = suivant;
            facePremier = face;
        }
    }
    faceAtteinte = estFini(premier) ? facePremier : faceProche;
    return estFini(premier) ? premier : proche;
}

// Where the crease of two cutting planes meets face `face` of the rafter:
// the point common to the three planes.
vecteurDouble pliSurFace(const geometrieChevron &g, int face, const planCoupe &premier,
                         const planCoupe &second)
{
    const vecteurDouble &n1 = g.normale, &n2 = premier.normale, &n3 = second.normale;
    const vecteurDouble n23 = produitVectoriel(n2, n3);
    const double d1 = produitScalaire(n1, g.milieuFace[face]);
    const double d2 = produitScalaire(n2, premier.point), d3 = produitScalaire(n3, second.point);
    return (1.0 / produitScalaire(n1, n23))
           * (d1 * n23 + d2 * produitVectoriel(n3, n1) + d3 * produitVectoriel(n1, n2));
}

double plusPresDeLAxe(const contour &polygone, const vecteurDouble &normale)
{
    const int n = polygone.size();
    if (n >= 3 && std::fabs(normale.z) > 1e-12) {
        const vecteurDouble axe(0.0, 0.0, produitScalaire(normale, polygone[0]) / normale.z);
        bool dedans = true;
        for (int i = 0; i < n && dedans; ++i) {
            const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
            const vecteurDouble &c = polygone[(i + 2) % n];
            dedans = produitScalaire(produitVectoriel(b - a, axe - a), normale)
                         * produitScalaire(produitVectoriel(b - a, c - a), normale)
                     >= 0.0;
        }
        if (dedans)
            return 0.0;
    }
    // On each edge, its point nearest the axis; the least distance among
    // those whose squares do not lie clearly above the least.
    contour proches(n);
    double moindre = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(-(a.x * dx + a.y * dy) / l2, 0.0, 1.0) : 0.0;
        proches[i] = vecteurDouble(a.x + t * dx, a.y + t * dy, 0.0);
        moindre = std::min(moindre, carreHorizontal(proches[i]));
    }
    double plusPres = std::numeric_limits<double>::infinity();
    for (const vecteurDouble &p : proches)
        if (carreHorizontal(p) <= auDelaDuCarre(moindre))
            plusPres = std::min(plusPres, p.rayonHorizontal());
    return plusPres;
}

// The part of a convex polygon on the kept side of a cutting plane.
contour coteGarde(const contour &polygone, const planCoupe &plan)
{
    const int n = polygone.size();
    QVarLengthArray<double, coinsSansAllocation> distances(n);
    bool toutGarde = true;
    for (int i = 0; i < n; ++i) {
        distances[i] = produitScalaire(plan.normale, polygone[i] - plan.point);
        toutGarde = toutGarde && distances[i] >= 0.0;
    }
    if (toutGarde)
        return polygone;
    contour garde;
    for (int i = 0; i < n; ++i) {
        const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
        const double da = distances[i], db = distances[(i + 1) % n];
        if (da >= 0.0)
            garde.append(a);
        if ((da >= 0.0) != (db >= 0.0))
            garde.append(a + (da / (da - db)) * (b - a));
    }
    return garde;
}

} // namespace calculDome

using namespace calculDome;

namespace {

// Where the line through a1 and a2 comes nearest the line through b1 and
// b2: their crossing, for two lines of one plane.
vecteurDouble croisementDroites(const vecteurDouble &a1, const vecteurDouble &a2,
                                const vecteurDouble &b1, const vecteurDouble &b2)
{
    const vecteurDouble u = a2 - a1, v = b2 - b1, w = a1 - b1;
    const double uu = produitScalaire(u, u), uv = produitScalaire(u, v);
    const double vv = produitScalaire(v, v), uw = produitScalaire(u, w);
    const double vw = produitScalaire(v, w);
    const double s = (uv * vw - vv * uw) / (uu * vv - uv * uv);
    return a1 + s * u;
}

// Edges of one end that go into a neighbour through both of its faces
// leave that neighbour across the end: no straight cut holds it.
bool deuxFacesAtteintes(const int faces[4])
{
    return std::any_of(faces, faces + 4, [&](int f) { return f >= 0 && f != faces[0]; });
}

} // namespace

// The lower end of type k, edge by edge. It butts against face 2 of the
// type below turned next to it: each edge stops at the first surface it
// meets, that neighbour's face or, where the edge is already under the
// sill there, the sill top; the sill cuts the feet of every row but the
// top one, and all of the sill row's. Where the neighbour's face misses an
// edge, the end cannot be cut.
void domenidabeille::couperPied(QVector<geometrieChevron> &geometries, int k) const
{
    const int n = geometries.size();
    const double S = epaisseurSabliere;
    const planCoupe sabliere{vecteurDouble(0.0, 0.0, S), vecteurDouble(0.0, 0.0, 1.0)};
    const double tour = estPair(k) ? -pasAngulaire : pasAngulaire;
    geometrieChevron &g = geometries[k];
    int faces[4] = {-1, -1, -1, -1};
    for (int arete = 0; arete < 4; ++arete) {
        double bas;
        if (k == 0) {
            bas = passagePlan(g, arete, sabliere, true, g.angleBas);
            ++g.aretesSurSabliere;
            g.surSabliere[arete] = true;
        } else {
            const geometrieChevron &dessous = geometries[k - 1];
            const voisinCoupe voisin{{dessous.milieuFace[0].tourneAutourZ(tour),
                                      dessous.milieuFace[1].tourneAutourZ(tour)},
                                     dessous.normale.tourneAutourZ(tour)};
            bas = passageVoisin(g, arete, voisin, true, g.angleBas, std::nan(""), std::nan(""),
                                faces[arete]);
            g.croisementsBas[arete] = g.point(arete, bas);
            if (k < n - 1 && g.croisementsBas[arete].z < S) {
                const double surSabliere = passagePlan(g, arete, sabliere, true, bas);
                bas =
                    surSabliere + 2.0 * piExact * std::ceil((bas - surSabliere) / (2.0 * piExact));
                ++g.aretesSurSabliere;
                g.surSabliere[arete] = true;
            }
        }
        if (!estFini(bas))
            g.impossible = true;
        g.anglesBas[arete] = bas;
        g.coinsBas[arete] = g.point(arete, bas);
    }
    if (deuxFacesAtteintes(faces))
        g.impossible = true;
    if (g.aretesSurSabliere > 0)
        g.coupesPied.append({sabliere.point, sabliere.normale});
    if (k > 0 && faces[0] >= 0) {
        const geometrieChevron &dessous = geometries[k - 1];
        const vecteurDouble face = dessous.milieuFace[faces[0]].tourneAutourZ(tour);
        const vecteurDouble autre = dessous.milieuFace[1 - faces[0]].tourneAutourZ(tour);
        const vecteurDouble normale = dessous.normale.tourneAutourZ(tour);
        g.coupesPied.append(
            {face, produitScalaire(normale, face - autre) >= 0.0 ? normale : -1.0 * normale});
    }
}

// The upper end of kept type k, once the types inside the tonoo opening are
// gone. The highest kept type has nothing above it but the tonoo, which
// cuts its whole head. The others butt against face 1 of the type above:
// each edge stops where it meets that face, unless that lies inside the
// tonoo circle (the sill row excepted), and then the head is cut on the
// tonoo as well. Where the neighbour's face misses an edge, the end cannot
// be cut.
void domenidabeille::couperTete(QVector<geometrieChevron> &geometries, int k, int gardes,
                                bool chercherMieux) const
{
    geometrieChevron &g = geometries[k];
    const double rayonTonoo = 0.5 * diametreTonoo;
    const double etendue = g.angleHaut - g.angleBas;
    if (k == gardes - 1) {
        couperSurTonoo(g, nullptr, nullptr, chercherMieux);
        return;
    }
    const geometrieChevron &dessus = geometries[k + 1];
    const voisinCoupe voisin{
        {dessus.milieuFace[0], dessus.milieuFace[1]}, dessus.normale, &dessus, k + 1};
    int faces[4] = {-1, -1, -1, -1};
    double surVoisin[4];
    bool tonooAtteint = false;
    for (int arete = 0; arete < 4; ++arete) {
        surVoisin[arete] = passageVoisin(g, arete, voisin, false, g.angleHaut, g.anglesBas[arete],
                                         g.angleHaut + etendue, faces[arete]);
        g.croisementsHaut[arete] = g.point(arete, surVoisin[arete]);
        if (!estFini(surVoisin[arete]))
            g.impossible = true;
        tonooAtteint =
            tonooAtteint || (k > 0 && g.croisementsHaut[arete].rayonHorizontal() < rayonTonoo);
        g.anglesHaut[arete] = surVoisin[arete];
        g.coinsHaut[arete] = g.croisementsHaut[arete];
    }
    if (deuxFacesAtteintes(faces))
        g.impossible = true;
    if (tonooAtteint && !g.impossible)
        couperSurTonoo(g, &voisin, surVoisin, chercherMieux);
}

// Each of the four edges of the piece, from its lower-end corner to its
// upper-end corner, must not run backwards. Where the two end cuts cross
// inside the board, the edge beyond their crossing does: the piece is what
// the cuts leave, so both corners of that edge move to the crossing of the
// two end lines of that face and the edge has length 0. False when both
// edges of a face run backwards: nothing is left between the cuts.
bool domenidabeille::garderCeQueLaissentLesCoupes(geometrieChevron &g)
{
    for (int face = 0; face < 2; ++face) {
        const int extrados = 2 * face, intrados = 2 * face + 1;
        const bool extradosInverse = g.anglesHaut[extrados] < g.anglesBas[extrados];
        const bool intradosInverse = g.anglesHaut[intrados] < g.anglesBas[intrados];
        if (extradosInverse && intradosInverse)
            return false;
        if (!extradosInverse && !intradosInverse)
            continue;
        const vecteurDouble croisement =
            croisementDroites(g.coinsBas[extrados], g.coinsBas[intrados], g.coinsHaut[extrados],
                              g.coinsHaut[intrados]);
        if (!croisement.estFini())
            return false;
        const int arete = extradosInverse ? extrados : intrados;
        g.coinsBas[arete] = croisement;
        g.coinsHaut[arete] = croisement;
    }
    return true;
}
