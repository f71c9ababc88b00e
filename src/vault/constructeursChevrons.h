#ifndef CONSTRUCTEURSCHEVRONS_H
#define CONSTRUCTEURSCHEVRONS_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QList>

struct chevronStandard;
struct typeChevronTronque;

// Builders of the vault's curved rafters, in the board frame of the
// standard rafter: x along the board, y up, the top face at z = +e/2 and
// the hidden face at z = -e/2, the arcs centred on the calculation's
// centreDessus and centreDessous. Each makes the six smooth pieces of the
// curved-beam assembly, from the right end (C-D) to the left end (A-B),
// and leaves them, not owned, in `pieces`. They read the calculation's
// records of the standard rafter and of the truncated type.

// The standard rafter, right-leaning or left-leaning (its mirror image in
// the plane z = 0).
class construireChevronCourbe
{
public:
    construireChevronCourbe(maillage3D *maillage, const chevronStandard &chevron,
                            bool pencheAGauche);
    QList<piece3D *> pieces;
};

// One rafter of a truncated type: the standard rafter's arcs, each with the
// angular extent its cut corners leave; a left-leaning type is drawn as the
// mirror image.
class construireChevronTronque
{
public:
    construireChevronTronque(maillage3D *maillage, const chevronStandard &chevron,
                             const typeChevronTronque &type);
    QList<piece3D *> pieces;
};

#endif
