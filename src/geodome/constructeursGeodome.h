#ifndef CONSTRUCTEURSGEODOME_H
#define CONSTRUCTEURSGEODOME_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QList>
#include <QVector3D>
#include <array>

// The geodesic dome's parts, as flat triangles and as pieces. Each part is
// one list of triangles in building order; its builder, of the shape shared
// by all builders, makes one faceted piece of them on the mesh store it is
// given and leaves it in `pieces`, which the pieces model colours and takes
// over. The drawn model writes the same triangles straight into its own
// drawing data.

// One flat triangle of a part: its corners, turning counter-clockwise seen
// from the side it faces, its unit normal, and which of its sides a-b, b-c,
// c-a are wire lines.
struct triangleGeodome
{
    QVector3D a, b, c;
    QVector3D normale;
    bool ab, bc, ca;
};

// The triangle a-b-c of a face, all three sides as wire lines.
triangleGeodome triangleFace(const QVector3D &a, const QVector3D &b, const QVector3D &c);

// A strut from p1 to p2: a triangular prism of circumradius 0.05 from 0.15
// after p1 to 0.15 before p2 (a third of the way from each end on a strut
// shorter than 0.45), closed at each end by a pyramid whose apex is the end
// point: for k = 0, 1, 2 the end triangles (p1, s[k+1], s[k]) and
// (p2, e[k], e[k+1]), then the side (s[k], s[k+1], e[k+1], e[k]) as the
// triangles of its corners 0-1-2 and 0-2-3 under the normal of the first.
// Each edge of the solid is a wire line once.
constexpr int trianglesParMontant = 12;
std::array<triangleGeodome, trianglesParMontant> trianglesMontant(const QVector3D &p1,
                                                                  const QVector3D &p2);

// A node: the octahedron of half-diagonal 0.1 about (x, y, z), all sides as
// wire lines.
constexpr int trianglesParNoeud = 8;
std::array<triangleGeodome, trianglesParNoeud> trianglesNoeud(float x, float y, float z);

// The face triangle a-b-c: 3 vertices.
class construireFaceTriangle
{
public:
    construireFaceTriangle(maillage3D *maillage, const QVector3D &a, const QVector3D &b,
                           const QVector3D &c);
    QList<piece3D *> pieces;
};

// The strut from p1 to p2: 36 vertices.
class construireMontant
{
public:
    construireMontant(maillage3D *maillage, const QVector3D &p1, const QVector3D &p2);
    QList<piece3D *> pieces;
};

// The node about (x, y, z): 24 vertices.
class construireSommet
{
public:
    construireSommet(maillage3D *maillage, float x, float y, float z);
    QList<piece3D *> pieces;
};

#endif
