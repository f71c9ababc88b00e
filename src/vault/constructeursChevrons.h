#ifndef CONSTRUCTEURSCHEVRONS_H
#define CONSTRUCTEURSCHEVRONS_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QList>

class vouteNidAbeille;

// Builders of the vault's curved rafters, in the board frame of the
// standard rafter: x along the board, y up, the top face at z = +e/2 and
// the hidden face at z = -e/2, the arcs centred on the calculation's
// centreDessus and centreDessous. Each makes the six smooth pieces of the
// curved-beam assembly, from the right end (C-D) to the left end (A-B),
// and leaves them, not owned, in `pieces`. They read the calculation
// through its point packs only.

// The standard rafter, right-leaning or left-leaning (its mirror image in
// the plane z = 0).
class construireChevronCourbe
{
public:
    construireChevronCourbe(maillage3D *maillage, const vouteNidAbeille *calcul, bool pencheAGauche);
    QList<piece3D *> pieces;
};

// One rafter of truncated type `type` (an index of an existing type; from
// nombreTypesDroite on, the left-leaning types): the standard rafter's
// arcs, each with the angular extent its cut corners leave.
class construireChevronTronque
{
public:
    construireChevronTronque(maillage3D *maillage, const vouteNidAbeille *calcul, int type);
    QList<piece3D *> pieces;
};

#endif
