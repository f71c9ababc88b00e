#ifndef SOLIDEDECOUPE_H
#define SOLIDEDECOUPE_H

#include "decoupeFace.h"
#include "vecteurDouble.h"

#include <QVector>

// A curved rafter as a solid, in its board frame (x along the board, y
// across it, z across its thickness): the ring between the inner and the
// outer arc, from one face to the other, cut by planes. Its walls on the
// arcs are square to the faces, so that the piece at any height z is one
// face of the ring cut by the planes' traces at that height; between the
// heights of the piece's vertices (where a plane crosses an edge that runs
// across the thickness, where two planes meet on an arc or a third plane)
// and of the heights where a plane's trace touches an arc, every corner of
// that section runs along one edge of the solid. Double precision.
namespace solideDecoupe {

// The points where a x + b y + c z + d >= 0 are kept.
struct plan
{
    double a = 0, b = 0, c = 0, d = 0;
    int etiquette = 0;
};

// The plane through three points, keeping the side of `dedans`.
plan planPar(const vecteurDouble &p, const vecteurDouble &q, const vecteurDouble &r,
             const vecteurDouble &dedans, int etiquette);

// A part of the solid between two heights in which its section keeps the
// same run of edges: the sections at increasing heights, the first and the
// last at those two heights. The sections between are there where a corner
// on an arc moves along it, from one height to the next, by an angle whose
// chord would leave the arc by more than the `ecartArc` asked for; every
// corner moves straight from one section to the next.
struct tranche
{
    QVector<double> hauteurs;
    QVector<decoupeFace::face> sections;
};

struct solide
{
    // False when a section of the solid is not one piece that an outline
    // of corners draws (decoupeFace::face::traceable).
    bool traceable = true;
    // From the lowest up; empty when nothing is kept.
    QVector<tranche> tranches;
};

// The ring about `centre` between the radii rInterieur and rExterieur, from
// height -demiEpaisseur to +demiEpaisseur, cut by the planes; the edges of
// its sections are labelled by the planes' etiquettes.
solide decouper(decoupeFace::point2 centre, double rInterieur, double rExterieur,
                double demiEpaisseur, const QVector<plan> &plans, double ecartArc);

} // namespace solideDecoupe

#endif
