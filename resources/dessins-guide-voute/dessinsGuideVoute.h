#ifndef DESSINSGUIDEVOUTE_H
#define DESSINSGUIDEVOUTE_H

#include <QImage>

// The pictures of the vault's construction guide, each drawn at the size at
// which the guide shows it.

// The template rafter traced on its plank, with its tracing angle alpha and
// the points farthest from its middle.
QImage dessinerGuideAngleTracage();
// The bevel omega of a rafter end, on the plank and across its thickness.
QImage dessinerGuideAngleCoupe();
// The edge rafters' feet on the top of the sill plate: interval and angle.
QImage dessinerGuideArriveeSabliere();
// Edge rafters fixed on the sill plate, blocked by wedges.
QImage dessinerGuideFixationSabliere();
// A nail-laminated curved edge beam and the edge rafters along it.
QImage dessinerGuideRives();
// Edge rafters fixed on the ridge beam, blocked by wedges.
QImage dessinerGuideFixationFaitiere();
// The edge rafters' tops on the side of the ridge beam: interval and angle.
QImage dessinerGuideArriveeFaitiere();
// A node: the two butt joints at the node offset, their screws and bolts.
QImage dessinerGuideAssemblage();

#endif
