#ifndef CHEVRONDOME_H
#define CHEVRONDOME_H

// What the files of the dome's calculation share while a rafter's ends are
// cut: its geometry in double precision, a neighbour it is cut against, a
// cutting plane, and where an edge crosses a plane or a neighbour. Only the
// calculation's own files include it.

#include "domenidabeille.h"

#include <QQuaternion>
#include <QVarLengthArray>
#include <QVector3D>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

#include "vecteurDouble.h"

namespace calculDome {

// The true value of pi, for the angles that only the geometry reads.
constexpr double piExact = 3.141592653589793;

// The deepest overlap between two rafters that a built dome may keep, in
// metres. Two rafters are refused once a point of one is found deeper in
// the other than that less 0.01 mm (a search that had to settle the depth
// exactly at the limit would not end); the depth of a refusal is sought to
// within 0.05 mm.
constexpr double chevauchementAdmis = 5e-4;
constexpr double chevauchementCertain = chevauchementAdmis - 1e-5;
constexpr double precisionChevauchement = 5e-5;

inline bool estFini(double v)
{
    return std::isfinite(v);
}

inline bool estFini(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

inline bool estFini(const QQuaternion &q)
{
    return std::isfinite(q.scalar()) && estFini(q.vector());
}

// The representative of the angle a nearest to reference.
inline double anglePres(double a, double reference)
{
    return a - 2.0 * piExact * std::round((a - reference) / (2.0 * piExact));
}

} // namespace calculDome

// One rafter type in double precision while its ends are cut: its circle
// and faces, and each of its four edges (top face 1, inner face 1, top face
// 2, inner face 2) as the circle of its face about the face's arc centre,
// by the angle about the normal from the direction of the node, the angle
// rising from the lower end towards the upper end.
struct domenidabeille::geometrieChevron
{
    vecteurDouble noeud, bas, haut, centre, normale;
    vecteurDouble milieuFace[2], centreFace[2];
    double rayonExtrados = 0.0, rayonIntrados = 0.0;
    vecteurDouble u, v;
    double angleBas = 0.0, angleHaut = 0.0;
    // The angle of each edge's lower and upper corner, and the corners.
    double anglesBas[4] = {}, anglesHaut[4] = {};
    vecteurDouble coinsBas[4], coinsHaut[4];
    // Where the neighbours' faces meet the edges, before the sill or the
    // tonoo may stop them sooner: the neighbours' footprints.
    vecteurDouble croisementsBas[4], croisementsHaut[4];
    int aretesSurSabliere = 0, aretesSurTonoo = 0;
    // An end of two flat saw cuts: where its crease meets face 1 and face
    // 2; its top edges end on the first cut, its inner edges on the second.
    struct pli
    {
        bool present = false;
        vecteurDouble points[2];
        // The types of the rafters the two cuts bear on, -1 for the tonoo.
        int contre[2] = {-1, -1};
    };
    pli pliBas, pliHaut;
    // The edges that the sill top stops, and those that the saw cut on the
    // tonoo stops.
    bool surSabliere[4] = {}, surTonoo[4] = {};
    // The heights of the lowest and highest points of the end on that saw
    // cut.
    double plusBasSurTonoo = std::numeric_limits<double>::infinity();
    double plusHautSurTonoo = -std::numeric_limits<double>::infinity();
    // The planes that cut the foot, their normals towards the head: the
    // face of the rafter below that the edges meet, the sill top.
    QVector<std::pair<vecteurDouble, vecteurDouble>> coupesPied;
    bool impossible = false;
    // A head that never goes into the tonoo's circle.
    bool tonooManque = false;
    // How far couperMieuxSurTonoo and couperSurTonooEtVoisin may tilt the
    // cuts of a head on the tonoo from the chord's saw cut (none: the
    // chord's cut is kept), and how far the cuts they kept are tilted.
    double inclinaisonPermise = std::numeric_limits<double>::infinity();
    double inclinaisonRetenue = 0.0;
    // Whether each of the two cuts of a head on the tonoo alone need only
    // leave the edges it ends running forwards from the foot, and whether
    // the cuts kept cross the other's edges before it.
    bool seulesSesAretes = true;
    bool aretesCroisees = false;
    // Whether the cuts of a head on the tonoo are also sought from starts
    // spread over their tilts, and whether its cuts are left more than a
    // centimetre off the ring beyond the edges' course.
    bool departsEparpilles = false;
    bool auDelaDuCentimetre = false;

    double rayon(int arete) const { return arete % 2 == 0 ? rayonExtrados : rayonIntrados; }
    vecteurDouble point(int arete, double angle) const
    {
        return centreFace[arete / 2] + rayon(arete) * (std::cos(angle) * u + std::sin(angle) * v);
    }
    double angleDe(const vecteurDouble &p) const
    {
        const vecteurDouble d = p - centre;
        return std::atan2(produitScalaire(d, v), produitScalaire(d, u));
    }
};

// A neighbour, between the planes of its two faces.
struct domenidabeille::voisinCoupe
{
    vecteurDouble faces[2], normale;
    // The neighbour itself, where its arcs bound what bears on it, and its
    // type.
    const geometrieChevron *chevron = nullptr;
    int type = -1;
};

// The heads cut in one computation, by type and by how their cuts were
// sought (how far they may tilt, whether each cut need only leave its own
// edges, whether from spread starts): a reckoning sought again with other
// tilts finds each head whose search is unchanged as it came out, the head
// depending only on its own rafter and the foot of the rafter above.
struct domenidabeille::memoireTetes
{
    std::map<std::tuple<int, double, bool, bool>, geometrieChevron> tetes;
};

namespace calculDome {

using geometrieChevron = domenidabeille::geometrieChevron;
using voisinCoupe = domenidabeille::voisinCoupe;

// A cutting plane, its normal pointing to the side where the rafter is
// kept.
struct planCoupe
{
    vecteurDouble point, normale;
};

// The corners of a flat polygon in order around it, held without an
// allocation up to sixteen.
constexpr int coinsSansAllocation = 16;
using contour = QVarLengthArray<vecteurDouble, coinsSansAllocation>;

// An edge's circle against the cutting planes of one normal: what does not
// depend on the plane's point, worked once where many parallel planes are
// tried.
struct traverseePlan
{
    double a = 0.0, b = 0.0, l = 0.0, direction = 0.0;

    traverseePlan() = default;
    traverseePlan(const geometrieChevron &g, int arete, const vecteurDouble &normale)
    {
        const double r = g.rayon(arete);
        a = r * produitScalaire(normale, g.u);
        b = r * produitScalaire(normale, g.v);
        l = std::hypot(a, b);
        direction = std::atan2(b, a);
    }

    // passagePlan for a plane of the normal this was worked for.
    double passage(const geometrieChevron &g, int arete, const planCoupe &plan, bool entrant,
                   double reference) const
    {
        const double k = produitScalaire(plan.normale, g.centreFace[arete / 2] - plan.point);
        if (!(std::fabs(k) <= l))
            return std::nan("");
        const double ecart = std::acos(-k / l);
        return anglePres(direction + (entrant ? -ecart : ecart), reference);
    }
};

// The four edges against the cutting planes of one normal.
struct traverseesPlan
{
    vecteurDouble normale;
    traverseePlan aretes[4];

    traverseesPlan(const geometrieChevron &g, const vecteurDouble &n)
        : normale(n)
    {
        for (int arete = 0; arete < 4; ++arete)
            aretes[arete] = traverseePlan(g, arete, n);
    }
};

// Where an edge enters (entrant) or leaves the kept side of the cutting
// plane as its angle rises: the one angle of the circle where it does so,
// taken next to reference. Not a number when the edge's circle misses the
// plane.
double passagePlan(const geometrieChevron &g, int arete, const planCoupe &plan, bool entrant,
                   double reference);

// Where the edge meets a neighbour: where it goes into the neighbour's
// board, through either face, as its angle rises (upper end) or falls
// (lower end, entrant): the crossing next to reference, or, from a depart
// that is a number, the first one above it. A rafter meets its neighbour
// on the face turned towards it, which is the other face where the lattice
// brings it from the far side. Not a number when the edge misses both.
double passageVoisin(const geometrieChevron &g, int arete, const voisinCoupe &voisin, bool entrant,
                     double reference, double depart, double fin, int &faceAtteinte);

// Where the crease of two cutting planes meets face `face` of the rafter:
// the point common to the three planes.
vecteurDouble pliSurFace(const geometrieChevron &g, int face, const planCoupe &premier,
                         const planCoupe &second);

// Horizontal distances from the axis compared by their squares, which take
// no root: two squares clearly apart give distances apart the same way as
// rayonHorizontal gives them, its rounding and theirs being far finer than
// the margin; only nearer ones are compared by rayonHorizontal itself.
inline double carreHorizontal(const vecteurDouble &p)
{
    return p.x * p.x + p.y * p.y;
}

// The square above which a square lies clearly farther than c.
inline double auDelaDuCarre(double c)
{
    return c + (1e-10 * c + 1e-300);
}

// The least horizontal distance from the axis over a flat convex polygon
// (its corners in order around it): the distance squared is convex, so
// the least lies on an edge, unless the polygon holds the point where its
// plane meets the axis. Infinite for an empty polygon.
double plusPresDeLAxe(const contour &polygone, const vecteurDouble &normale);

// The part of a convex polygon on the kept side of a cutting plane.
contour coteGarde(const contour &polygone, const planCoupe &plan);

} // namespace calculDome

#endif
