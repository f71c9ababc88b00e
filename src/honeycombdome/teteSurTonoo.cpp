// The cut of a head on the tonoo: where each edge goes into the ring's
// cylinder, and the saw cut moved along the rafter until the end only
// touches the ring; the better cuts are sought in teteInclinee.cpp and
// teteContreVoisin.cpp.

#include "tetesTonoo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace calculDome {

// How near each edge ever comes to the ring within one rafter's length
// past the lattice (0 for an edge that goes in), each at the angle
// auPlusPres where it comes nearest the axis: no cut leaves that edge's
// corner nearer.
std::array<double, 4> ecartsForces(const geometrieChevron &g, double rayonTonoo,
                                   const double auPlusPres[4])
{
    std::array<double, 4> ecarts;
    for (int arete = 0; arete < 4; ++arete)
        ecarts[arete] =
            std::max(0.0, g.point(arete, auPlusPres[arete]).rayonHorizontal() - rayonTonoo);
    return ecarts;
}

// v turned by angle about the unit axis k.
vecteurDouble tournerAutourDe(const vecteurDouble &v, const vecteurDouble &k, double angle)
{
    return std::cos(angle) * v + std::sin(angle) * produitVectoriel(k, v)
           + (1.0 - std::cos(angle)) * produitScalaire(k, v) * k;
}

// Lays a head of two cuts: the edges from the first one given to the last,
// every other, end at their angles on the tonoo's cuts, the crease at pli;
// what lies on those cuts reaches as low and as high as those corners and
// the crease.
void poserTetePliee(geometrieChevron &g, const double angles[4], int premiereArete,
                    const vecteurDouble pli[2])
{
    g.pliHaut.present = true;
    g.plusBasSurTonoo = std::numeric_limits<double>::infinity();
    g.plusHautSurTonoo = -std::numeric_limits<double>::infinity();
    for (int arete = premiereArete; arete < 4; arete += 1 + premiereArete) {
        g.anglesHaut[arete] = angles[arete];
        g.coinsHaut[arete] = g.point(arete, angles[arete]);
        g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, g.coinsHaut[arete].z);
        g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, g.coinsHaut[arete].z);
    }
    for (int face = 0; face < 2; ++face) {
        g.pliHaut.points[face] = pli[face];
        g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, pli[face].z);
        g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, pli[face].z);
    }
}

} // namespace calculDome

using namespace calculDome;

namespace {

// Whether p lies nearer the axis than r: p.rayonHorizontal() < r.
bool dansLeCylindre(const vecteurDouble &p, double r)
{
    const double c = carreHorizontal(p), rr = r * r;
    if (r > 0.0 && auDelaDuCarre(c) < rr)
        return true;
    if (r >= 0.0 && c > auDelaDuCarre(rr))
        return false;
    return p.rayonHorizontal() < r;
}

// Whether p lies nearer the axis than q: p.rayonHorizontal() <
// q.rayonHorizontal().
bool plusPresDeLAxeQue(const vecteurDouble &p, const vecteurDouble &q)
{
    const double cp = carreHorizontal(p), cq = carreHorizontal(q);
    if (auDelaDuCarre(cp) < cq)
        return true;
    if (cp > auDelaDuCarre(cq))
        return false;
    return p.rayonHorizontal() < q.rayonHorizontal();
}

// The samples along an edge between two angles, a multiple of 16.
constexpr int echantillons = 256;

// The horizontal distances from the axis of the edge at the angles
// depart + (fin - depart) * i / echantillons, i from 0 to echantillons,
// each within the bound returned of rayonHorizontal at g.point, which
// takes a sine and a cosine: here the sines and cosines of every
// sixteenth angle and of the sixteen steps after it give the others by
// the sum of angles. The bound is fifty times what the rounding of both
// ways and of the angles themselves may part them by.
double distancesApprochees(const geometrieChevron &g, int arete, double depart, double fin,
                           double (&distances)[echantillons + 1])
{
    const double etendue = fin - depart;
    double cosPas[16], sinPas[16];
    for (int j = 0; j < 16; ++j) {
        const double d = etendue * j / echantillons;
        cosPas[j] = std::cos(d);
        sinPas[j] = std::sin(d);
    }
    const vecteurDouble &c = g.centreFace[arete / 2];
    const double r = g.rayon(arete);
    for (int k = 0; k <= echantillons; k += 16) {
        const double a = depart + etendue * k / echantillons;
        const double ca = std::cos(a), sa = std::sin(a);
        for (int j = 0; j < 16 && k + j <= echantillons; ++j) {
            const double co = ca * cosPas[j] - sa * sinPas[j];
            const double si = sa * cosPas[j] + ca * sinPas[j];
            const double x = c.x + r * (co * g.u.x + si * g.v.x);
            const double y = c.y + r * (co * g.u.y + si * g.v.y);
            distances[k + j] = std::sqrt(x * x + y * y);
        }
    }
    return 1e-13 * (c.longueur() + std::fabs(r) * (g.u.longueur() + g.v.longueur()))
           * (2.0 + std::fabs(depart) + std::fabs(fin));
}

// The first angle from depart towards fin where the edge crosses the
// vertical cylinder of radius rayon about the axis, in or out; not a
// number when it stays on one side down to fin. A sample whose distance,
// within its bound, lies clearly on the side of the start is passed.
double passageCylindre(const geometrieChevron &g, int arete, double rayon, double depart,
                       double fin)
{
    auto dedans = [&](double angle) { return dansLeCylindre(g.point(arete, angle), rayon); };
    const bool auDepart = dedans(depart);
    const int pas = echantillons;
    double approchees[echantillons + 1];
    const double borne = distancesApprochees(g, arete, depart, fin, approchees);
    double avant = depart;
    for (int i = 1; i <= pas; ++i) {
        const double angle = depart + (fin - depart) * i / pas;
        const bool duCoteDuDepart =
            auDepart ? approchees[i] < rayon - borne : approchees[i] > rayon + borne;
        if (!duCoteDuDepart && dedans(angle) != auDepart) {
            double apres = angle;
            for (int b = 0; b < 60; ++b) {
                const double milieu = 0.5 * (avant + apres);
                (dedans(milieu) == auDepart ? avant : apres) = milieu;
            }
            return 0.5 * (avant + apres);
        }
        avant = angle;
    }
    return std::nan("");
}

// The angle between depart and fin where the edge comes nearest the axis.
double plusPresDuCylindre(const geometrieChevron &g, int arete, double depart, double fin)
{
    const int pas = echantillons;
    // The first sample nearest the axis, among those whose distances,
    // within their bound, do not lie clearly beyond the least.
    double approchees[echantillons + 1];
    const double borne = distancesApprochees(g, arete, depart, fin, approchees);
    const double moindre = *std::min_element(approchees, approchees + pas + 1);
    double meilleur = std::nan(""), plusPres = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= pas; ++i) {
        if (approchees[i] > moindre + 2.0 * borne)
            continue;
        const double angle = depart + (fin - depart) * i / pas;
        const double r = g.point(arete, angle).rayonHorizontal();
        if (r < plusPres) {
            plusPres = r;
            meilleur = angle;
        }
    }
    // Golden-section search about the best sample.
    double a = std::max(depart, meilleur - (fin - depart) / pas);
    double b = std::min(fin, meilleur + (fin - depart) / pas);
    for (int i = 0; i < 60; ++i) {
        const double c = b - 0.6180339887498949 * (b - a), d = a + 0.6180339887498949 * (b - a);
        if (plusPresDeLAxeQue(g.point(arete, c), g.point(arete, d)))
            b = d;
        else
            a = c;
    }
    return 0.5 * (a + b);
}

// The first angle from depart towards fin where the edge goes into the
// vertical cylinder of radius rayon from outside: before the point where
// it comes nearest the axis, when that point is inside; that point, from
// depart, is auPlusPres. An edge that starts inside it (a foot nearer the
// axis than the ring, far below it) goes in only after it has come out.
// Not a number when it never goes in.
double entreeCylindre(const geometrieChevron &g, int arete, double rayon, double depart, double fin,
                      double auPlusPres)
{
    if (dansLeCylindre(g.point(arete, depart), rayon)) {
        const double sortie = passageCylindre(g, arete, rayon, depart, fin);
        if (!estFini(sortie))
            return sortie;
        depart = sortie + 1e-9 * (fin > depart ? 1.0 : -1.0);
        auPlusPres = plusPresDuCylindre(g, arete, depart, fin);
    }
    if (!dansLeCylindre(g.point(arete, auPlusPres), rayon))
        return std::nan("");
    return passageCylindre(g, arete, rayon, depart, auPlusPres);
}

// The least horizontal distance from the axis over a flat convex polygon
// (its corners in order around it): the distance squared is convex, so
// the least lies on an edge, unless the polygon holds the point where its

// The saw cut on the tonoo of one head: where its edges go into the ring,
// the chord's normal, the side of the rafter above it keeps, and the saw
// cut of a normal moved until the end only touches the ring.
class contactTonoo
{
public:
    contactTonoo(geometrieChevron &g, double rayonTonoo, const voisinCoupe *voisin,
                 const double surVoisin[4])
        : g(g),
          rayonTonoo(rayonTonoo),
          voisin(voisin),
          surVoisin(surVoisin)
          // The head reaches the ring within one rafter's length beyond the
          // lattice's end, or not at all.
          ,
          fin(g.angleHaut + (g.angleHaut - g.angleBas))
    {}

    bool entrer();
    vecteurDouble normaleDeLaCorde() const;
    void poserCoteVoisin();
    double contact(const vecteurDouble &normale);
    coupeTonoo auContact(const vecteurDouble &normale);
    void poserLaCoupe();

    // Where each edge comes nearest the axis, from its foot.
    double auPlusPres[4];
    planCoupe coteVoisin;
    int faceVoisin = 0;

private:
    double ecart(const traverseesPlan &plans, double s);
    std::pair<double, double> traverser(const traverseesPlan &plans, double e0, double pas,
                                        double sens);

    geometrieChevron &g;
    const double rayonTonoo;
    const voisinCoupe *voisin;
    const double *surVoisin;
    const double fin;
    double entrees[4];
    vecteurDouble points[4], milieu, pied;
    // The end on the last saw cut tried: where it cuts the edges, which
    // edges end on it, its outline and its lowest and highest points.
    double angles[4];
    bool surPlan[4];
    contour boutSurCoupe;
    double plusBas = std::numeric_limits<double>::infinity(), plusHaut = -plusBas;
    // The edges in their order round the end, and the end where each stops
    // on the rafter above.
    static constexpr int tour[4] = {0, 1, 3, 2};
    contour surLeVoisin;
};

// Where each edge goes into the ring. An edge that passes beside the ring
// (a rafter that grazes it) gives its point nearest the axis; a head none
// of whose edges goes into the ring never reaches it: false.
bool contactTonoo::entrer()
{
    int aretesEntrantes = 0;
    for (int arete = 0; arete < 4; ++arete) {
        auPlusPres[arete] = plusPresDuCylindre(g, arete, g.anglesBas[arete], fin);
        entrees[arete] =
            entreeCylindre(g, arete, rayonTonoo, g.anglesBas[arete], fin, auPlusPres[arete]);
        aretesEntrantes += estFini(entrees[arete]);
        if (!estFini(entrees[arete]))
            entrees[arete] = auPlusPres[arete];
        if (!estFini(entrees[arete]))
            return false;
        points[arete] = g.point(arete, entrees[arete]);
        milieu = milieu + 0.25 * points[arete];
        pied = pied + 0.25 * g.coinsBas[arete];
    }
    return aretesEntrantes > 0;
}

vecteurDouble contactTonoo::normaleDeLaCorde() const
{
    vecteurDouble m = produitVectoriel(points[0] - points[3], points[1] - points[2]).normalise();
    if (produitScalaire(m, pied - milieu) < 0.0)
        m = -1.0 * m;
    return m;
}

// The rafter above keeps this side of its face nearer the foot.
void contactTonoo::poserCoteVoisin()
{
    if (voisin) {
        faceVoisin = std::fabs(produitScalaire(voisin->normale, pied - voisin->faces[0]))
                             < std::fabs(produitScalaire(voisin->normale, pied - voisin->faces[1]))
                         ? 0
                         : 1;
        coteVoisin.point = voisin->faces[faceVoisin];
        coteVoisin.normale = produitScalaire(voisin->normale, pied - coteVoisin.point) >= 0.0
                                 ? voisin->normale
                                 : -1.0 * voisin->normale;
    }
    if (voisin)
        for (int i = 0; i < 4; ++i)
            surLeVoisin.append(g.point(tour[i], surVoisin[tour[i]]));
}

// How far the end on the saw cut of normal `plans.normale` at offset s
// along it stays outside the cylinder (negative inside it; infinite when
// the rafter above takes the whole end).
double contactTonoo::ecart(const traverseesPlan &plans, double s)
{
    const vecteurDouble &normale = plans.normale;
    const planCoupe plan{milieu + s * normale, normale};
    contour bout(4);
    for (int i = 0; i < 4; ++i) {
        const int arete = tour[i];
        const double a = plans.aretes[arete].passage(g, arete, plan, false, entrees[arete]);
        if (!estFini(a))
            return std::nan("");
        bout[i] = g.point(arete, a);
        angles[arete] = a;
        surPlan[arete] = !(voisin && surVoisin[arete] < a);
        if (!surPlan[arete])
            angles[arete] = surVoisin[arete];
    }
    double plusPres = std::numeric_limits<double>::infinity();
    // Only what the foot's cuts leave of the end counts.
    for (const auto &coupe : g.coupesPied)
        bout = coteGarde(bout, planCoupe{coupe.first, coupe.second});
    if (voisin) {
        // The end is the saw cut on this side of the rafter above, and
        // that rafter's face on this side of the saw cut.
        bout = coteGarde(bout, coteVoisin);
        const contour contreVoisin = coteGarde(surLeVoisin, plan);
        if (!contreVoisin.isEmpty())
            plusPres = plusPresDeLAxe(contreVoisin, coteVoisin.normale);
    }
    if (!bout.isEmpty())
        plusPres = std::min(plusPres, plusPresDeLAxe(bout, normale));
    boutSurCoupe = bout;
    plusBas = std::numeric_limits<double>::infinity();
    plusHaut = -plusBas;
    for (const vecteurDouble &p : bout) {
        plusBas = std::min(plusBas, p.z);
        plusHaut = std::max(plusHaut, p.z);
    }
    return plusPres - rayonTonoo;
}

// From offset 0 along sens, in steps that double, to the first offset
// where the end lies on the other side of the cylinder than at 0, with the
// last offset on the same side. A step that takes the cut off an edge (the
// cut moved past the head) is halved back: the touch may lie short of it.
// Not a number when no offset crosses.
std::pair<double, double> contactTonoo::traverser(const traverseesPlan &plans, double e0,
                                                  double pas, double sens)
{
    const bool dedansAuDepart = e0 < 0.0;
    double atteint = 0.0, enjambee = pas;
    for (int i = 0; i < 200 && enjambee > 1e-7; ++i) {
        const double s = atteint + sens * enjambee;
        const double e = ecart(plans, s);
        if (std::isnan(e)) {
            enjambee *= 0.5;
        } else if ((e < 0.0) == dedansAuDepart) {
            atteint = s;
            enjambee *= 2.0;
        } else {
            return std::pair{atteint, s};
        }
    }
    return std::pair{atteint, std::nan("")};
}

// The offset along `normale` at which the end on that saw cut only touches
// the ring, ecart's results left at it: not a number where the cut does
// not bring the head to the ring, infinite where the rafter above takes
// the whole end.
double contactTonoo::contact(const vecteurDouble &normale)
{
    const traverseesPlan plans(g, normale);
    // A bracket [dedans, dehors] of offsets, the end inside the ring at
    // the first and not at the second, then halved down to the touch.
    double dedans, dehors;
    const double e0 = ecart(plans, 0.0);
    if (!std::isfinite(e0))
        return e0;
    const double pas = std::max(std::fabs(e0), 1e-4);
    if (e0 < 0.0) {
        std::tie(dedans, dehors) = traverser(plans, e0, pas, 1.0);
    } else {
        std::tie(dehors, dedans) = traverser(plans, e0, pas, -1.0);
        // An end that stays off the cylinder however far in the saw cut
        // goes keeps it where the edges go in.
        if (std::isnan(dedans))
            dehors = 0.0;
    }
    if (!(ecart(plans, dehors) >= 0.0))
        return std::nan("");
    if (ecart(plans, dedans) < 0.0)
        for (int i = 0; i < 60; ++i) {
            const double s = 0.5 * (dedans + dehors);
            // Two offsets next to each other have no other between
            // them: the bracket can narrow no more.
            if (s == dedans || s == dehors)
                break;
            (ecart(plans, s) < 0.0 ? dedans : dehors) = s;
        }
    ecart(plans, dehors);
    // An edge that comes nearest the axis only at the end of that reach
    // is still on its way in: out of reach.
    if (!std::all_of(angles, angles + 4, [&](double a) { return a < fin - 1e-9; }))
        return std::nan("");
    return dehors;
}

// The saw cut of normal `normale` that touches the ring, where its plane
// cuts the four edges.
coupeTonoo contactTonoo::auContact(const vecteurDouble &normale)
{
    coupeTonoo coupe;
    const double s = contact(normale);
    coupe.trouvee = std::isfinite(s);
    coupe.plan = planCoupe{milieu + s * normale, normale};
    for (int arete = 0; arete < 4; ++arete)
        coupe.angles[arete] = angles[arete];
    coupe.bout = boutSurCoupe;
    return coupe;
}

// The head ends on the saw cut last tried.
void contactTonoo::poserLaCoupe()
{
    g.aretesSurTonoo = 0;
    g.plusBasSurTonoo = plusBas;
    g.plusHautSurTonoo = plusHaut;
    for (int arete = 0; arete < 4; ++arete) {
        g.anglesHaut[arete] = angles[arete];
        g.coinsHaut[arete] = g.point(arete, angles[arete]);
        g.surTonoo[arete] = surPlan[arete];
        g.aretesSurTonoo += surPlan[arete];
    }
}

} // namespace

// The cut of a head on the tonoo: one flat saw cut. Its plane is parallel
// to the chord plane of the four points where the edges go into the ring's
// cylinder, and moved along the rafter until the end only touches the
// ring: the point of the end nearest the axis lies on the cylinder, no
// wood inside it, and the corners stand off it by the chord's depth (the
// gap kept in jeuTonoo). Where the rafter above cuts the head too, each
// edge stops at whichever of the two cuts it meets first, and the end on
// the saw cut is the part of it on this side of that rafter. A head on the
// tonoo alone whose corners that cut leaves more than a centimetre off the
// ring is cut better (couperMieuxSurTonoo), and so is a head that the
// rafter above cuts too (couperSurTonooEtVoisin).
void domenidabeille::couperSurTonoo(geometrieChevron &g, const voisinCoupe *voisin,
                                    const double surVoisin[4], bool chercherMieux) const
{
    const double rayonTonoo = 0.5 * diametreTonoo;
    contactTonoo tonoo(g, rayonTonoo, voisin, surVoisin);
    if (!tonoo.entrer()) {
        g.tonooManque = true;
        return;
    }
    const vecteurDouble m = tonoo.normaleDeLaCorde();
    tonoo.poserCoteVoisin();
    // A saw cut that misses an edge does not bring the head to the ring:
    // nor does a head of two, each of whose cuts would have to.
    const double decalageCoupe = tonoo.contact(m);
    if (std::isnan(decalageCoupe)) {
        g.tonooManque = true;
        return;
    }
    // The rafter above takes the whole end, outside the cylinder.
    if (std::isinf(decalageCoupe))
        return;
    tonoo.poserLaCoupe();
    if (!chercherMieux || !(g.inclinaisonPermise > 0.0))
        return;
    const coupeAuContact auContact = [&tonoo](const vecteurDouble &normale) {
        return tonoo.auContact(normale);
    };
    if (!voisin)
        couperMieuxSurTonoo(g, rayonTonoo, m, tonoo.auPlusPres, auContact);
    else if (voisin->chevron && g.aretesSurTonoo < 4)
        couperSurTonooEtVoisin(g, rayonTonoo, m, tonoo.coteVoisin, tonoo.faceVoisin,
                               *voisin->chevron, voisin->type, surVoisin, tonoo.auPlusPres,
                               auContact);
}
