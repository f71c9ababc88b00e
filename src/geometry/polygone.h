#ifndef POLYGONE_H
#define POLYGONE_H

#include <QPointF>
#include <QVector>

// Closed plane polygons given by their corners in order, the last joined
// to the first.
namespace polygone {

// Whether p lies inside (even-odd rule; a point on the outline may fall
// either way).
bool contient(const QVector<QPointF> &coins, QPointF p);

// Distance from p to the nearest edge, positive inside, negative outside.
double distanceSignee(const QVector<QPointF> &coins, QPointF p);

// A point inside nearly as far from the outline as the farthest one (its
// pole of inaccessibility): no point is farther than (1 + part) times its
// distance. It is where a label stands clear of the outline however curved
// or hooked the polygon. Square cells are split, the most promising first,
// until none can hold a farther point; the work is bounded, and a polygon
// of no extent gives its first corner.
QPointF poleInaccessibilite(const QVector<QPointF> &coins, double part);

} // namespace polygone

#endif
