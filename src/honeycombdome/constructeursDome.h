#ifndef CONSTRUCTEURSDOME_H
#define CONSTRUCTEURSDOME_H

#include "domenidabeille.h"
#include "maillage3D.h"
#include "piece3D.h"

#include <QList>

// Builders of the honeycomb dome's timber parts, of the shape shared by all
// builders: the constructor makes the part's pieces on the mesh store it is
// given and leaves them in `pieces`, which the 3D model places, colours and
// takes over.

// A flat ring about the z axis filling z from 0 to `hauteur` between the
// two radii: the sill ring at the foot of the dome and the tonoo at its
// top. Four smooth pieces (top face, bottom face, inner cylinder, outer
// cylinder) of 40 quadrilaterals each; the first ring point lies on the +y
// axis and the points run towards +x. The wireframe shows the four circles.
class construireAnneau
{
public:
    construireAnneau(maillage3D *maillage, double rayonInterieur, double rayonExterieur,
                     double hauteur);
    QList<piece3D *> pieces;
};

// One rafter of a rafter type as a curved board, in the board-plane
// coordinates of the type: face 1 (corners VA ... VD) in the plane z = 0,
// face 2 (WA ... WD) at z = -epaisseurPlanche, the intrados and extrados
// arcs about the board's arc centre Ce running from end D to end A. Six
// smooth pieces of the curved-beam assembly: face 1, face 2, intrados,
// extrados, the cut at end D, the cut at end A.
class construireChevronDome
{
public:
    construireChevronDome(maillage3D *maillage, typeChevronDome type);
    QList<piece3D *> pieces;
};

#endif
