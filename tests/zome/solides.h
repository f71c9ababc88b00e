#ifndef SOLIDES_H
#define SOLIDES_H

#include "piece3D.h"

#include <QList>
#include <QMap>
#include <QVector3D>
#include <QVector>
#include <array>

// What a set of pieces encloses, read from their triangles as drawn (each
// vertex placed by its piece's matrix).
namespace solides {

using Triangle = std::array<QVector3D, 3>;

inline QVector<Triangle> triangles(const QList<piece3D *> &pieces)
{
    QVector<Triangle> resultat;
    for (const piece3D *p : pieces) {
        const maillage3D &m = *p->maillage;
        for (GLuint q = p->debutFaces; q + 3 <= p->debutFaces + p->nombreFaces; q += 3)
            resultat.append({p->matrice.map(m.sommets[int(m.faces[int(q)])]),
                             p->matrice.map(m.sommets[int(m.faces[int(q + 1)])]),
                             p->matrice.map(m.sommets[int(m.faces[int(q + 2)])])});
    }
    return resultat;
}

// True when every edge of every triangle is met as often in the opposite
// direction: the triangles close one or more solids, consistently wound.
// Points closer than `tolerance` are one point (the same vertex worked out
// along two roads); triangles of no area (a quadrilateral with a straight
// angle) are skipped.
inline bool ferme(const QVector<Triangle> &faces, float tolerance = 1e-5f)
{
    QVector<QVector3D> points;
    auto indice = [&](const QVector3D &p) {
        for (int i = points.size() - 1; i >= 0; --i)
            if ((points[i] - p).length() <= tolerance)
                return i;
        points.append(p);
        return points.size() - 1;
    };
    QMap<QPair<int, int>, int> aretes;
    for (const Triangle &t : faces) {
        if (QVector3D::crossProduct(t[1] - t[0], t[2] - t[0]).length() < 1e-10f)
            continue;
        const int k[3] = {indice(t[0]), indice(t[1]), indice(t[2])};
        for (int i = 0; i < 3; ++i) {
            const int a = k[i], b = k[(i + 1) % 3];
            if (a == b)
                continue;
            aretes[qMakePair(a, b)] += 1;
            aretes[qMakePair(b, a)] -= 1;
        }
    }
    for (int n : aretes)
        if (n != 0)
            return false;
    return true;
}

// The enclosed volume by the divergence theorem: positive when the faces
// look outwards.
inline double volume(const QVector<Triangle> &faces)
{
    double v = 0.0;
    for (const Triangle &t : faces)
        v += double(QVector3D::dotProduct(t[0], QVector3D::crossProduct(t[1], t[2]))) / 6.0;
    return v;
}

} // namespace solides

#endif
