#ifndef DECOUPEFACE_H
#define DECOUPEFACE_H

#include <QVector>

// One face of a curved rafter laid in its board plane, cut by straight
// lines: the part of the ring between the inner and the outer arc (one
// centre) that every half-plane keeps. Double precision throughout.
namespace decoupeFace {

struct point2
{
    double x = 0, y = 0;
};

// The half-plane a x + b y + c >= 0, and what bounds the face along it.
struct demiPlan
{
    double a = 0, b = 0, c = 0;
    int etiquette = 0;
};

// The half-plane of the points on the side of `dedans` of the line through
// p and q.
demiPlan demiPlanPar(point2 p, point2 q, point2 dedans, int etiquette);

// The face once cut, in the corners of the rafter's outline: its outer arc
// runs from D down the board to A, its inner arc from B up to C; the
// straight edges of the lower end run from A to B through the corners
// `bas`, those of the upper end from D to C through `haut`. An arc the cuts
// remove whole leaves its two corners at one point: A = D on the
// outline's corner farthest from the centre, B = C on the nearest.
struct face
{
    // Nothing of the face is kept.
    bool vide = true;
    // False when the kept part is not one piece bounded by at most one
    // stretch of each arc (no outline of corners can draw it).
    bool traceable = true;
    point2 A, B, C, D;
    bool extrados = false, intrados = false;
    QVector<point2> bas, haut;
    // The label of each straight edge of the lower end (from A to B) and of
    // the upper end (from D to C): one more than the corners between.
    QVector<int> etiquettesBas, etiquettesHaut;
};

// The ring about `centre` between the radii rInterieur and rExterieur, cut
// by the half-planes. The lines along which the face is cut are labelled
// by the half-planes' etiquettes.
face decouper(point2 centre, double rInterieur, double rExterieur,
              const QVector<demiPlan> &demiPlans);

} // namespace decoupeFace

#endif
