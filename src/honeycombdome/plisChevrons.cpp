// Ends of two saw cuts against the wood beyond a neighbour's end: a rafter
// end cut on a neighbour's face where that face runs on past the
// neighbour's own end into the rafter that end is cut against.

#include "chevronDome.h"

#include <algorithm>
#include <cmath>

#include "geometrie.h"

using namespace calculDome;

namespace {

// A rafter's wood, turned about the axis from where its geometry lies.
struct boisChevron
{
    const geometrieChevron *g = nullptr;
    double tour = 0.0;
    int type = -1;

    // How far x lies inside the rafter's wood in its plane: between its
    // arcs and, along them, between the corners of its two ends; negative
    // outside. Or, sousLExtrados false, how far it lies inside the wood or
    // above it, beyond the extrados.
    double dansLePlan(const vecteurDouble &x, bool sousLExtrados = true) const
    {
        const vecteurDouble q = x.tourneAutourZ(-tour) - g->centre;
        const double px = produitScalaire(q, g->u), py = produitScalaire(q, g->v);
        const double r = std::hypot(px, py), a = std::atan2(py, px);
        const double debut = *std::min_element(g->anglesBas, g->anglesBas + 4);
        const double fin = *std::max_element(g->anglesHaut, g->anglesHaut + 4);
        const double dedans = std::min({r - g->rayonIntrados, r * (a - debut), r * (fin - a)});
        return sousLExtrados ? std::min(dedans, g->rayonExtrados - r) : dedans;
    }
    // The plane of its face that holds its end's corner `coin` (of the
    // face it cuts that end on), its normal towards `garde`.
    planCoupe face(const vecteurDouble &coin, const vecteurDouble &garde) const
    {
        const vecteurDouble n = g->normale.tourneAutourZ(tour);
        const vecteurDouble f0 = g->milieuFace[0].tourneAutourZ(tour);
        const vecteurDouble f1 = g->milieuFace[1].tourneAutourZ(tour);
        const vecteurDouble &f =
            std::fabs(produitScalaire(n, coin - f0)) < std::fabs(produitScalaire(n, coin - f1))
                ? f0
                : f1;
        return planCoupe{f, produitScalaire(n, garde - f) >= 0.0 ? n : -1.0 * n};
    }
};

// The tonoo ring, from its foot up: its radius and the height of its foot.
struct tonooDuDome
{
    double rayon = 0.0, pied = 0.0;

    // Whether the flat convex polygon of normal `normale` reaches inside
    // the ring, above its foot.
    bool atteint(const contour &polygone, const vecteurDouble &normale) const
    {
        const contour haut = coteGarde(
            polygone, planCoupe{vecteurDouble(0.0, 0.0, pied), vecteurDouble(0.0, 0.0, 1.0)});
        return !haut.isEmpty() && plusPresDeLAxe(haut, normale) < rayon;
    }
};

// An end of a rafter cut on the face of a neighbour (premier) at a point
// beyond that neighbour's end, where the wood is not the neighbour's but
// that of the rafter its end is cut against (bois, whose face is second):
// where an inner edge goes into that wood before it reaches the
// neighbour's face, deeper than a built dome may keep, the end is two saw
// cuts meeting in a crease across the board. The first is the cut on the
// neighbour's face, which the top edges keep; the second is cut against
// the other rafter: through the crease point where the two faces cross on
// the face of this rafter whose inner edge goes into that wood, and the
// inner corners on that rafter's face. Where only one inner edge does, the
// second cut turns about its line on that face to the point of the
// neighbour's face at the same depth on the other face, the crease's point
// there, and stops the other inner edge. Made only where the crease lies
// between the arcs, inside the neighbour's wood and, of the other rafter,
// inside its wood or above it, beyond its extrados: there the second cut
// runs on above that rafter and touches nothing, while the first still
// bears on the neighbour. So each cut bears on the face it is cut against;
// made too only where the second cut leaves the top corners and where
// neither cut reaches into the tonoo; true when made.
bool plierContreLeBois(geometrieChevron &g, bool tete, const planCoupe &premier,
                       const boisChevron &voisin, const boisChevron &bois,
                       const planCoupe &secondDonne, const tonooDuDome &tonoo)
{
    auto versLeNoeud = [&](const vecteurDouble &point, const vecteurDouble &normale) {
        return planCoupe{point, produitScalaire(normale, g.noeud - point) >= 0.0 ? normale
                                                                                 : -1.0 * normale};
    };
    const planCoupe second = versLeNoeud(secondDonne.point, secondDonne.normale);
    double(&angles)[4] = tete ? g.anglesHaut : g.anglesBas;
    vecteurDouble(&coins)[4] = tete ? g.coinsHaut : g.coinsBas;
    geometrieChevron::pli &pli = tete ? g.pliHaut : g.pliBas;
    // Where each inner edge meets the other rafter's face, when it does
    // before the neighbour's, and whether it then goes into that wood
    // deeper than a built dome may keep.
    bool dansLeBois[2] = {false, false};
    double surSecond[2];
    for (int face = 0; face < 2; ++face) {
        const int exterieure = 2 * face, interieure = 2 * face + 1;
        const double a = passagePlan(g, interieure, second, !tete, angles[interieure]);
        if (!estFini(a) || (tete ? a >= angles[interieure] : a <= angles[interieure]))
            continue;
        surSecond[face] = a;
        dansLeBois[face] = bois.dansLePlan(g.point(interieure, a)) > chevauchementAdmis
                           && produitScalaire(second.normale, coins[interieure] - second.point)
                                  < -chevauchementAdmis;
        // The top edges stay on the neighbour's face.
        if (!(produitScalaire(second.normale, coins[exterieure] - second.point) >= 0.0))
            return false;
    }
    if (!dansLeBois[0] && !dansLeBois[1])
        return false;
    vecteurDouble plis[2], interieurs[2] = {coins[1], coins[3]};
    for (int face = 0; face < 2; ++face) {
        if (!dansLeBois[face])
            continue;
        plis[face] = pliSurFace(g, face, premier, second);
        interieurs[face] = g.point(2 * face + 1, surSecond[face]);
        const double r = (plis[face] - g.centreFace[face]).longueur();
        if (!plis[face].estFini() || !(r > g.rayonIntrados && r < g.rayonExtrados)
            || !(voisin.dansLePlan(plis[face]) >= -chevauchementAdmis)
            || !(bois.dansLePlan(plis[face], false) >= -chevauchementAdmis))
            return false;
    }
    planCoupe coupe = second;
    if (!dansLeBois[0] || !dansLeBois[1]) {
        // The crease crosses the board at the same depth on the other face,
        // on the neighbour's face there; that inner edge stops on the
        // second cut.
        const int f = dansLeBois[0] ? 0 : 1, autre = 1 - f;
        const double r = (plis[f] - g.centreFace[f]).longueur();
        const vecteurDouble &depart = coins[2 * autre + 1];
        const vecteurDouble pas = coins[2 * autre] - depart, d = depart - g.centreFace[autre];
        const double a = produitScalaire(pas, pas), b = produitScalaire(pas, d);
        const double t = (-b + std::sqrt(b * b - a * (produitScalaire(d, d) - r * r))) / a;
        plis[autre] = depart + t * pas;
        coupe = versLeNoeud(
            plis[f], produitVectoriel(interieurs[f] - plis[f], plis[autre] - plis[f]).normalise());
        const double surCoupe = passagePlan(g, 2 * autre + 1, coupe, !tete, angles[2 * autre + 1]);
        if (!(t > 0.0 && t < 1.0) || !coupe.normale.estFini() || !estFini(surCoupe)
            || (tete ? surCoupe >= angles[2 * autre + 1] : surCoupe <= angles[2 * autre + 1]))
            return false;
        if (!(voisin.dansLePlan(plis[autre]) >= -chevauchementAdmis))
            return false;
        surSecond[autre] = surCoupe;
        interieurs[autre] = g.point(2 * autre + 1, surCoupe);
        for (int face = 0; face < 2; ++face)
            if (!(produitScalaire(coupe.normale, coins[2 * face] - coupe.point) >= 0.0))
                return false;
    }
    // Neither cut may reach into the tonoo.
    const contour premiere = {coins[0], plis[0], plis[1], coins[2]};
    const contour seconde = {plis[0], interieurs[0], interieurs[1], plis[1]};
    if (tonoo.atteint(premiere, premier.normale) || tonoo.atteint(seconde, coupe.normale))
        return false;
    for (int face = 0; face < 2; ++face) {
        const int interieure = 2 * face + 1;
        angles[interieure] = surSecond[face];
        coins[interieure] = interieurs[face];
    }
    pli.present = true;
    pli.points[0] = plis[0];
    pli.points[1] = plis[1];
    pli.contre[0] = voisin.type;
    pli.contre[1] = bois.type;
    return true;
}

} // namespace

// The ends of kept type k cut on a neighbour's face beyond that
// neighbour's end, where they would run into the rafter that end is cut
// against, made of two saw cuts (plierContreLeBois). The head is cut on
// type k + 1, whose foot is cut on the next rafter of this ring; the foot
// on the type below turned next to it, whose foot is cut on type k - 2 and
// whose head on the next rafter of this ring. `avant` holds the ends of
// one saw cut, so that no mend depends on another.
void domenidabeille::plierLesBoutsDansLeBois(QVector<geometrieChevron> &geometries,
                                             const QVector<geometrieChevron> &avant, int k,
                                             int gardes) const
{
    geometrieChevron &g = geometries[k];
    const tonooDuDome tonoo{0.5 * diametreTonoo, hauteur - retombeeTonoo};
    auto tour = [&](int i) { return estPair(i) ? -pasAngulaire : pasAngulaire; };
    // The face of the cut that stops an end on a rafter, as couperPied
    // records it: the last of the foot's cuts.
    auto coupeDuPied = [](const geometrieChevron &x, double angle) {
        const auto &c = x.coupesPied.last();
        return planCoupe{c.first.tourneAutourZ(angle), c.second.tourneAutourZ(angle)};
    };
    if (k + 1 < gardes && g.aretesSurTonoo == 0 && !g.pliHaut.present) {
        const geometrieChevron &dessus = avant[k + 1];
        const boisChevron voisin{&dessus, 0.0, k + 1};
        const planCoupe premier = voisin.face(g.coinsHaut[0], g.noeud);
        if (dessus.aretesSurSabliere == 0 && !dessus.coupesPied.isEmpty()) {
            const planCoupe pied = coupeDuPied(dessus, 0.0);
            plierContreLeBois(g, true, premier, voisin, boisChevron{&avant[k], tour(k + 1), k},
                              pied, tonoo);
        }
    }
    if (k >= 2 && g.aretesSurSabliere == 0 && !g.pliBas.present && !g.coupesPied.isEmpty()) {
        const geometrieChevron &dessous = avant[k - 1];
        const boisChevron voisin{&dessous, tour(k), k - 1};
        const planCoupe premier{g.coupesPied.last().first, g.coupesPied.last().second};
        bool plie = false;
        if (dessous.aretesSurSabliere == 0 && !dessous.coupesPied.isEmpty())
            plie = plierContreLeBois(g, false, premier, voisin,
                                     boisChevron{&avant[k - 2], tour(k - 1) + tour(k), k - 2},
                                     coupeDuPied(dessous, tour(k)), tonoo);
        if (!plie && dessous.aretesSurTonoo == 0 && !dessous.pliHaut.present) {
            const boisChevron suivant{&avant[k], tour(k), k};
            plierContreLeBois(g, false, premier, voisin, suivant,
                              suivant.face(dessous.coinsHaut[0].tourneAutourZ(tour(k)), g.noeud),
                              tonoo);
        }
    }
}
