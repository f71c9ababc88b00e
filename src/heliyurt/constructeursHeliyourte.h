#ifndef CONSTRUCTEURSHELIYOURTE_H
#define CONSTRUCTEURSHELIYOURTE_H

#include "heliyourte.h"
#include "maillage3D.h"
#include "piece3D.h"

#include <QList>

// Builders of the heli-yurt frame's six piece kinds, of the shape shared by
// all builders: the constructor makes the part's pieces on the mesh store it
// is given, from the calculation (read only), and leaves them in `pieces`,
// dark grey and identity-placed; the 3D model places, colours and takes them
// over. Faces are wound counter-clockwise seen from outside the wood; the
// face pieces are smooth, the walls faceted; in wireframe every edge of the
// solid is drawn once.

// The cross-bar, its V face at z = +t/2 and its W face at z = -t/2, x = 0
// in the middle of the V face's length, y = 0 at the top of its tenons.
// Three pieces: V face, W face, walls.
class construireTraverse
{
public:
    construireTraverse(maillage3D *maillage, const heliyourte *calcul);
    QList<piece3D *> pieces;
};

// Upright A: x across the board (long edge at +w/2), y along it with the
// foot at minus half the wall height, the outer face at z = +t/2. Six
// pieces: outer face, inner face, outer walls, the walls of its lower,
// upper and cross-bar holes (slanted through the board).
class construireMontantA
{
public:
    construireMontantA(maillage3D *maillage, const heliyourte *calcul);
    QList<piece3D *> pieces;
};

// Upright B: its three pieces one above the other, placed like A and C.
// Three pieces: outer faces, inner faces, walls. A piece of B with no
// positive length adds nothing.
class construireMontantB
{
public:
    construireMontantB(maillage3D *maillage, const heliyourte *calcul);
    QList<piece3D *> pieces;
};

// Upright C, placed like A, its cut-outs square. Six pieces: front face,
// back face, outer walls, the walls of its lower mortise, notch and upper
// mortise.
class construireMontantC
{
public:
    construireMontantC(maillage3D *maillage, const heliyourte *calcul);
    QList<piece3D *> pieces;
};

// A cross element: x along the board, the middle of its length and depth
// at the origin, the front face at z = +e/2. Three pieces: front face, back
// face, walls.
class construireCroix
{
public:
    construireCroix(maillage3D *maillage, const heliyourte *calcul);
    QList<piece3D *> pieces;
};

// A roof pole from the calculation's section points, centred on the middle
// of its wall end and top end (the calculation's centrePercheX and
// centrePercheY), face W at z = e/2, face V at z = 3e/2. Six pieces: face
// W, face V, walls, the lower seat round the hole J, the upper seat round
// the tenon I, the hole's pocket and the tenon.
class construirePerche
{
public:
    construirePerche(maillage3D *maillage, const heliyourte *calcul);
    QList<piece3D *> pieces;
};

#endif
