#ifndef CONSTRUCTEURSCHEVRONS_H
#define CONSTRUCTEURSCHEVRONS_H

#include "maillage3D.h"
#include "piece3D.h"
#include "vouteNidAbeille.h"

#include <QList>

// Builders of the vault's curved rafters, in the board frame of the
// standard rafter: x along the board, y up, the top face at z = +e/2 and
// the hidden face at z = -e/2, the arcs centred on (0, -rayonExtrados) of
// the exact record. The arcs' points are worked out in double precision
// from the exact radii, in the board frame, whose coordinates stay within
// the board (the radii reach kilometres on flat vaults, where a single
// precision radius is off by half a millimetre); only the stored vertices
// are single precision. Each makes six smooth pieces, as the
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
                            const vouteNidAbeille::standardExact &exact, bool pencheAGauche);
    QList<piece3D *> pieces;
};

// One rafter of a truncated type: the cut solid, its walls drawn from one
// section of the type to the next, so that every vertex of the piece, those
// between the faces included, is a vertex of the drawing; a left-leaning
// type is drawn as the mirror image.
class construireChevronTronque
{
public:
    construireChevronTronque(maillage3D *maillage, const vouteNidAbeille::standardExact &exact,
                             const typeChevronTronque &type);
    QList<piece3D *> pieces;
};

#endif
