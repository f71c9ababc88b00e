#ifndef PIECE3D_H
#define PIECE3D_H

#include "maillage3D.h"

#include <QColor>
#include <QList>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>
#include <QVector>

// One drawable piece: contiguous ranges of triangle indices, wire-line
// indices and vertices in a mesh store shared with the other pieces of its
// list, with its own colour, transform and shading mode. A piece receives
// all its geometry before the next piece is created on the same store.
class piece3D
{
public:
    // An empty piece whose ranges start at the store's current ends.
    explicit piece3D(maillage3D *maillage);

    // Adds the triangle a-b-c; a null normale asks for the computed normal
    // (b - a) x (c - a), normalised. Each true flag makes that edge a wire line.
    void ajouterTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c,
                         const QVector3D &normale, bool ab, bool bc, bool ca);
    // Adds the planar quadrilateral a-b-c-d as the triangles a-b-c and a-c-d
    // with the normal of a-b-c; the diagonal a-c is never a wire line.
    void ajouterQuadrilatere(const QVector3D &a, const QVector3D &b, const QVector3D &c,
                             const QVector3D &d, bool ab, bool bc, bool cd, bool da);
    // Both multiply matrice on the right: the transform applied last acts
    // first on the piece's vertices.
    void translater(const QVector3D &v);
    void tournerQuaternion(QQuaternion q);
    // Draws the triangles, or the wire lines when filaire, with the arrays of
    // the piece's store already handed to OpenGL.
    void dessiner(bool filaire) const;

    GLuint debutFaces;
    GLuint nombreFaces;
    GLuint premierSommet;
    GLuint debutLignes;
    GLuint nombreLignes;
    GLuint nombreSommets;
    float couleur[4];
    QMatrix4x4 matrice;
    // 1 smooth (equal vertices shared inside the piece, normals summed until
    // the store is finalised), 0 faceted (every triangle has its own vertices).
    // Read at every addition, so it is set before the first one.
    int lissage;
    maillage3D *maillage;

private:
    // Appends the wire line between two vertex indices.
    void ajouterLigne(GLuint debut, GLuint fin);
};

// Red, green, blue and alpha of c in 0..1.
void couleurVersTableau(float *tableau, const QColor &c);
// The points with every z lowered by d: the far face of a board from its near face.
QVector<QVector3D> extruder(const QVector<QVector3D> &points, double d);
void translaterPieces(QList<piece3D *> &pieces, const QVector3D &v);
void tournerPiecesQuaternion(QList<piece3D *> &pieces, QQuaternion q);
void colorerPieces(QList<piece3D *> &pieces, const QColor &c);
// Number of straight segments by which curved pieces approximate an arc.
int nombreSegmentsArc();

#endif
