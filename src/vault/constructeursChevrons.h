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
// centreDessus and centreDessous. Each makes six smooth pieces, as the
// curved-beam assembly does: the front and back faces, the walls on the
// inner and on the outer arc, the right end (C-D) and the left end (A-B);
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

// One rafter of a truncated type: the cut solid, its walls drawn from one
// section of the type to the next, so that every vertex of the piece, those
// between the faces included, is a vertex of the drawing; a left-leaning
// type is drawn as the mirror image.
class construireChevronTronque
{
public:
    construireChevronTronque(maillage3D *maillage, const chevronStandard &chevron,
                             const typeChevronTronque &type);
    QList<piece3D *> pieces;
};

#endif
