#ifndef MODELEHELIYOURTE_H
#define MODELEHELIYOURTE_H

// An independent model of the heli-yurt roof pole, written from the
// geometry of the frame rather than from the calculation's stages, and the
// plane checks that tell whether a piece can be cut. The tests compare the
// calculation's refusals and outlines with it.
#include "heliyourte.h"

#include <QPointF>
#include <QVector>
#include <QtGlobal>

namespace modeleHeliyourte {

// The roof pole in its vertical plane (x horizontal from the wall end
// toward the crown, y the height), double precision. Every margin is
// positive when the pole can be cut.
struct perche
{
    double T = 0;        // slope of the pole's edges
    double g = 0;        // inclination of the pole's edges
    double X = 0;        // run from the post to the crown corner (tenon I)
    double u = 0;        // half the length of each seat on face V
    double c = 0;        // crown side (from I to the hole J)
    double C = 0;        // board depth the margins are taken at
    double CSieges = 0;  // the depth at which the lower seat ends on the lower edge
    double siege = 0;    // height of both seats
    double couronne = 0; // crown height
    double xV6 = 0;      // where the upper edge reaches the crown height
    double xV3 = 0;      // end of the lower seat, on the lower edge
    double xV4 = 0;      // foot of the top end
    // Upper seat's end and lower seat's start, on face V then face W.
    double finSiegeHaut[2] = {0, 0};
    double debutSiegeBas[2] = {0, 0};
    // The upper seat's wall reaches past the crown height on that face:
    // the wall stops at the crown height and the top cut meets it.
    bool plafonne[2] = {false, false};

    double margeSieges(int face) const { return debutSiegeBas[face] - finSiegeHaut[face]; }
    // Height of the foot step's lower corner above the board's lower edge.
    double margePied = 0;
    // The depth that brings the lower edge down to the foot step.
    double retombeeNecessairePied = 0;
    // The top end: its foot below the crown height, and past where the
    // upper outline reaches the crown height on both faces.
    double margeBoutHautY = 0;
    double margeBoutHautX = 0;
    // The top end stands past the lower seat's end (the overhang itself).
    double margeDepassement = 0;
    // The foot's step before the upper seat, its cut on the lower edge
    // before the lower seat.
    double margePiedSiegeHaut = 0;
    double margePiedSiegeBas = 0;
    // The lower seat reaches past the crossing pole: zero at the seats'
    // own depth, never negative.
    double margeSiegeBas = 0;
    // The mortise of the cross-bar in upright C is no wider than the post.
    double margeMortaise = 0;

    // The least depth for which the seats, the foot's step and the top end
    // hold, and the depth at which the foot's cut on the lower edge reaches
    // the lower seat: the poles can be cut with a board between the two.
    double retombeeMinimale = 0;
    double retombeeMaximale = 0;

    double margeMinimale() const;
    // Positive when some board depth cuts the pole: the margins that no
    // depth changes, and the room between the least and the deepest board.
    double margeTaillable() const;
};

// The pole cut from a board of depth `retombee` (m); by default the least
// depth that cuts it, at which the margin that sets that depth is zero.
perche modelePerche(const parametresHeliyourte &p, double retombee = qQNaN());

// True when the segments ab and cd share a point.
bool segmentsSeCoupent(QPointF a, QPointF b, QPointF c, QPointF d);
// A closed outline that does not cross or touch itself (consecutive equal
// points are taken once) and encloses a positive area.
bool polygoneSimple(const QVector<QPointF> &points);
// Every point within the rectangle [x0, x1] x [y0, y1], give or take tol.
bool dansRectangle(const QVector<QPointF> &points, double x0, double x1, double y0, double y1,
                   double tol);

// The faces of the calculation's pole in its board frame, as traced on the
// board: face 0 is V, 1 is W; V6 is left out of a face whose upper seat
// stops at the crown height.
QVector<QPointF> contourFacePerche(const heliyourte &h, int face, bool plafonne);

} // namespace modeleHeliyourte

#endif
