#ifndef CONSTRUCTEURSGEODOME_H
#define CONSTRUCTEURSGEODOME_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QList>
#include <QVector3D>

// Builders of the geodesic dome's parts, of the shape shared by all
// builders: the constructor makes one faceted piece on the mesh store it is
// given and leaves it in `pieces`, which the 3D model colours and takes over.

// The triangle a-b-c, facing the side from which it turns counter-clockwise,
// with its three sides as wire lines: 3 vertices.
class construireFaceTriangle
{
public:
    construireFaceTriangle(maillage3D *maillage, const QVector3D &a, const QVector3D &b,
                           const QVector3D &c);
    QList<piece3D *> pieces;
};

// A strut from p1 to p2: a triangular prism of circumradius 0.05 from 0.15
// after p1 to 0.15 before p2, closed at each end by a pyramid whose apex is
// the end point: 36 vertices.
class construireMontant
{
public:
    construireMontant(maillage3D *maillage, const QVector3D &p1, const QVector3D &p2);
    QList<piece3D *> pieces;
};

// A node: the octahedron of half-diagonal 0.1 about (x, y, z): 24 vertices.
class construireSommet
{
public:
    construireSommet(maillage3D *maillage, float x, float y, float z);
    QList<piece3D *> pieces;
};

#endif
