#ifndef CONSTRUCTEURSZOME_H
#define CONSTRUCTEURSZOME_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QList>
#include <QVector3D>

// Builders of the zome's solids, of the shape shared by all builders: the
// constructor makes the part's pieces on the mesh store it is given and
// leaves them in `pieces`, dark grey at identity placement, which the 3D
// model places, colours and takes over. Every face is a quadrilateral whose
// four edges are wire lines, wound counter-clockwise seen from outside.

// One flat face of the bar method, corners a, b, c, d in the model's frame:
// one faceted piece, seen from the side where its corners run
// counter-clockwise.
class construirePanneau
{
public:
    construirePanneau(maillage3D *maillage, const QVector3D &a, const QVector3D &b,
                      const QVector3D &c, const QVector3D &d);
    QList<piece3D *> pieces;
};

// A rhombus frame of four rafters lying in z = 0 .. e, centred on the
// origin, its vertical diagonal on y: outer diagonals V (vertical) and H
// (horizontal), inner ones v and h. Each rafter runs along one side past
// the corner that follows it counter-clockwise and butts against the inner
// face of the one before. Four smooth pieces: upper faces, lower faces,
// outer faces with the corner ends, inner faces with the butt ends.
class construireChevronZome
{
public:
    construireChevronZome(maillage3D *maillage, double V, double H, double e, double v, double h);
    QList<piece3D *> pieces;
};

// A triangle frame of three rafters lying in z = 0 .. e, standing on the x
// axis, its apex on +y: outer height T and base B, inner apex height t,
// inner base b on the base line, base rafter s wide. The left rafter's top
// is cut along the right rafter's inner face; the right rafter reaches the
// apex; the base rafter lies between their feet. Four smooth pieces, as for
// the rhombus.
class construireChevronZomeTronque
{
public:
    construireChevronZomeTronque(maillage3D *maillage, double T, double B, double e, double t,
                                 double b, double s);
    QList<piece3D *> pieces;
};

#endif
