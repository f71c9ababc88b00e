#ifndef TETESTONOO_H
#define TETESTONOO_H

// What the searches of the cuts of a head on the tonoo share: a saw cut
// moved until it touches the ring, the tilts it is tried at, and the head
// of two cuts they lay. Only the calculation's own files include it.

#include "chevronDome.h"

#include <array>
#include <functional>
#include <map>
#include <utility>

namespace calculDome {

// A saw cut on the tonoo moved until it touches the ring: its plane, its
// normal towards the foot, the angles where it cuts the four edges (or
// where the rafter above stops them first), and the end it leaves on it:
// its outline on the cut, less what the foot's cuts and the rafter above
// take.
struct coupeTonoo
{
    bool trouvee = false;
    planCoupe plan;
    double angles[4] = {};
    contour bout;
};

// The saw cut of a normal that touches the ring.
using coupeAuContact = std::function<coupeTonoo(const vecteurDouble &normale)>;

// How near each edge ever comes to the ring within one rafter's length
// past the lattice (0 for an edge that goes in), each at the angle
// auPlusPres where it comes nearest the axis: no cut leaves that edge's
// corner nearer.
std::array<double, 4> ecartsForces(const geometrieChevron &g, double rayonTonoo,
                                   const double auPlusPres[4]);

// v turned by angle about the unit axis k.
vecteurDouble tournerAutourDe(const vecteurDouble &v, const vecteurDouble &k, double angle);

// The trials of a cut at two tilts, each worked once and given again when
// its tilts are asked for anew.
template <typename Essai> class essaisParInclinaison
{
public:
    template <typename Travail> Essai operator()(double a, double b, const Travail &travail)
    {
        const auto connu = essais.find({a, b});
        if (connu != essais.end())
            return connu->second;
        const Essai e = travail(a, b);
        essais.emplace(std::pair{a, b}, e);
        return e;
    }

private:
    std::map<std::pair<double, double>, Essai> essais;
};

// Lays a head of two cuts: the edges from the first one given to the last,
// every other, end at their angles on the tonoo's cuts, the crease at pli;
// what lies on those cuts reaches as low and as high as those corners and
// the crease.
void poserTetePliee(geometrieChevron &g, const double angles[4], int premiereArete,
                    const vecteurDouble pli[2]);

// A head on the tonoo alone whose saw cut leaves a corner more than a
// centimetre farther off the ring than its edge's own course forces (an
// edge that passes beside the ring leaves its corner at least as far off
// it as it comes nearest) is cut better.
// Each cut tried is the saw cut of the one-cut head tilted about the
// rafter's normal (which shifts it between the top and the inner edges)
// and about the depth of the board (between face 1 and face 2), then moved
// until it touches the ring. The one cut that leaves the least is kept
// when it leaves no more than the centimetre; otherwise the head is two
// cuts, a first for its top edges and a second for its inner edges, each
// touching the ring, meeting in a crease across the board from face 1 to
// face 2. The wood kept is what either cut keeps, so each must keep the
// whole end out of the ring on its own, and need only leave the edges it
// ends running forwards from the foot (the other cut may cross the other
// edges before it: they are the other cut's); the pair that leaves the
// least at its corners and crease is kept, when it does better than the
// one cut.
// No cut is tilted further than g.inclinaisonPermise about either axis.
// auPlusPres: where each edge comes nearest the axis (see ecartsForces).
void couperMieuxSurTonoo(geometrieChevron &g, double rayonTonoo, const vecteurDouble &normaleCoupe,
                         const double auPlusPres[4], const coupeAuContact &auContact);

// A head cut by the rafter above and by the tonoo whose one saw cut leaves
// more than a centimetre off the ring beyond what the edges' course forces,
// at its corners on the cut or where the rafter above stops the cut,
// whichever of its edges that rafter stops, is two flat cuts meeting in a
// crease: the first along the face of the rafter above, where the top edges
// end, the second on the tonoo, where the inner edges end, tilted as a head
// on the tonoo alone is (about the rafter's normal, then about the board's
// depth) and moved until it touches the ring. The wood kept is what both
// keep. A tilt fits where the top edges meet the rafter above before the
// saw cut and the inner edges the saw cut first, running forwards from the
// foot, and the crease lies on each face between the arcs, on the kept side
// of the foot's cuts and within the board of the rafter above, between its
// arcs and past its foot, so that each cut bears on what it is cut against.
// From the untilted cut, or where it does not fit from the best of a fan
// of tilts, the tilt that leaves the least beyond the edges' course is
// sought, then, where that is within the centimetre, the one that leaves
// the least gap itself while keeping it so; it is kept where it leaves less
// than the one cut both beyond the edges' course and in all, the gap in
// all by a millimetre at least unless it is within the centimetre. Where
// the tilt so found is not kept within the centimetre, the best tilts of
// the fan are tried too, and then the one saw cut itself tilted, each edge
// still ending on whichever of it and the rafter above it meets first:
// kept as a tilt of two cuts is, the better of the two wins. No cut is
// tilted further than g.inclinaisonPermise about either axis.
// auPlusPres: where each edge comes nearest the axis (see ecartsForces).
void couperSurTonooEtVoisin(geometrieChevron &g, double rayonTonoo,
                            const vecteurDouble &normaleCoupe, const planCoupe &coteVoisin,
                            int faceVoisin, const geometrieChevron &dessus, int typeDessus,
                            const double surVoisin[4], const double auPlusPres[4],
                            const coupeAuContact &auContact);

} // namespace calculDome

#endif
