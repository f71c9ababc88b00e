#ifndef MAILLAGE3D_H
#define MAILLAGE3D_H

#include <QVector3D>
#include <QVector>
#include <qopengl.h>

// The mesh store shared by the pieces of one piece list: triangle indices,
// wire-line indices, vertex positions and one normal per vertex. It only
// grows; the pieces that live in it hold ranges of these lists. Indices are
// 32-bit, so a store of a large structure never wraps its vertex numbers.
class maillage3D
{
public:
    // Three entries per triangle, in drawing order.
    QVector<GLuint> faces;
    // Two entries per wire edge.
    QVector<GLuint> lignes;
    QVector<QVector3D> sommets;
    // Same count and order as sommets.
    QVector<QVector3D> normales;

    // Hands the vertex and normal arrays to OpenGL; enables no client state.
    void chargerTableaux() const;
    // Normalises every normal in place (a null normal stays null).
    void finaliser();
    // Appends a vertex of its own and its index to faces; returns the index.
    int ajouterSommetFacette(const QVector3D &sommet, const QVector3D &normale);
    // Reuses the newest vertex from index depuis on that equals sommet
    // (adding normale to its normal), or appends a new one; appends the
    // index to faces. Returns (index, 1 if appended else 0, 0); the index
    // is exact in the float up to 2^24, the entry appended to faces always.
    QVector3D ajouterSommetLisse(const QVector3D &sommet, const QVector3D &normale, int depuis);
};

#endif
