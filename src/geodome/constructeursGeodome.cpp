#include "constructeursGeodome.h"

#include "geometrie.h"

#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

namespace {

piece3D *pieceFacettee(maillage3D *maillage)
{
    piece3D *piece = new piece3D(maillage);
    piece->lissage = 0;
    return piece;
}

// One faceted piece made of the triangles of a part.
piece3D *pieceDesTriangles(maillage3D *maillage, const triangleGeodome *debut,
                           const triangleGeodome *fin)
{
    piece3D *piece = pieceFacettee(maillage);
    for (const triangleGeodome *t = debut; t != fin; ++t)
        piece->ajouterTriangle(t->a, t->b, t->c, t->normale, t->ab, t->bc, t->ca);
    return piece;
}

triangleGeodome triangleNormal(const QVector3D &a, const QVector3D &b, const QVector3D &c, bool ab,
                               bool bc, bool ca)
{
    return {a, b, c, QVector3D::normal(a, b, c), ab, bc, ca};
}

// The side vector of a strut along D: square to D, and chosen again when the
// strut's third axis would point straight down.
QVector3D vecteurLateral(const QVector3D &D)
{
    const double dx = D.x(), dy = D.y(), dz = D.z();
    const bool xNul = std::abs(dx) < 0.001, zNul = std::abs(dz) < 0.001;
    QVector3D U;
    if (!xNul)
        U = QVector3D(float(-dy / dx), 1, 0);
    else if (!zNul)
        U = QVector3D(0, 1, float(-dy / dz));
    else
        U = QVector3D(1, 0, 0);
    const QVector3D W = QVector3D::crossProduct(D, U).normalized();
    if (std::abs(W.x()) < 0.0001f && std::abs(W.y()) < 0.0001f && std::abs(W.z() + 1) < 0.0001f) {
        if (!xNul)
            U = QVector3D(float((-dy - dz) / dx), 1, 1);
        else if (!zNul)
            U = QVector3D(0, -1, float(dy / dz));
        else
            U = QVector3D(-1, 0, 0);
    }
    // On a strut shorter than the thresholds' millimetre along x and z, the
    // last choices lean on D by up to its own length: U is made square to D
    // again (a vector already square to it only loses its rounding), so that
    // the strut's frame stays a rotation and its section round its axis.
    const double carre = dx * dx + dy * dy + dz * dz;
    if (!(carre > 0))
        return U;
    const double ux = U.x(), uy = U.y(), uz = U.z();
    const double rapport = (ux * dx + uy * dy + uz * dz) / carre;
    return QVector3D(float(ux - rapport * dx), float(uy - rapport * dy), float(uz - rapport * dz));
}

} // namespace

triangleGeodome triangleFace(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    return triangleNormal(a, b, c, true, true, true);
}

std::array<triangleGeodome, trianglesParMontant> trianglesMontant(const QVector3D &p1,
                                                                  const QVector3D &p2)
{
    const QVector3D D = p2 - p1;
    const float L = D.length();
    // A strut shorter than its two end pyramids keeps its prism between
    // its end points.
    const float retrait = std::min(0.15f, L / 3);
    const QVector3D U = vecteurLateral(D);
    const QVector3D Dn = D.normalized(), Un = U.normalized(),
                    Wn = QVector3D::crossProduct(D, U).normalized();
    const QMatrix4x4 repere(Dn.x(), Un.x(), Wn.x(), 0, Dn.y(), Un.y(), Wn.y(), 0, Dn.z(), Un.z(),
                            Wn.z(), 0, 0, 0, 0, 1);
    const QQuaternion q = quaternionDepuisMatrice(repere);
    QVector3D s[3], e[3];
    for (int k = 0; k < 3; ++k) {
        const double theta = k * geometrie::DEUX_PI / 3;
        const float cy = float(0.05 * std::cos(theta)), cz = float(0.05 * std::sin(theta));
        s[k] = tournerParQuaternion(QVector3D(retrait, cy, cz), q) + p1;
        e[k] = tournerParQuaternion(QVector3D(L - retrait, cy, cz), q) + p1;
    }
    // Wire lines: the edges from each apex and round each end by the end
    // triangles, the long edges by the sides.
    std::array<triangleGeodome, trianglesParMontant> t;
    for (int k = 0; k < 3; ++k) {
        const int suivant = (k + 1) % 3;
        t[4 * k] = triangleNormal(p1, s[suivant], s[k], true, true, false);
        t[4 * k + 1] = triangleNormal(p2, e[k], e[suivant], true, true, false);
        t[4 * k + 2] = triangleNormal(s[k], s[suivant], e[suivant], false, true, false);
        t[4 * k + 3] = {s[k], e[suivant], e[k], t[4 * k + 2].normale, false, false, false};
    }
    return t;
}

std::array<triangleGeodome, trianglesParNoeud> trianglesNoeud(float x, float y, float z)
{
    const float d = 0.1f;
    const QVector3D q[6] = {{x + d, y, z}, {x - d, y, z}, {x, y + d, z},
                            {x, y, z + d}, {x, y - d, z}, {x, y, z - d}};
    static const int sommets[trianglesParNoeud][3] = {{0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 2},
                                                      {1, 4, 3}, {1, 3, 2}, {1, 2, 5}, {1, 5, 4}};
    std::array<triangleGeodome, trianglesParNoeud> t;
    for (int k = 0; k < trianglesParNoeud; ++k)
        t[k] = triangleFace(q[sommets[k][0]], q[sommets[k][1]], q[sommets[k][2]]);
    return t;
}

construireFaceTriangle::construireFaceTriangle(maillage3D *maillage, const QVector3D &a,
                                               const QVector3D &b, const QVector3D &c)
{
    const triangleGeodome t = triangleFace(a, b, c);
    pieces.append(pieceDesTriangles(maillage, &t, &t + 1));
}

construireMontant::construireMontant(maillage3D *maillage, const QVector3D &p1, const QVector3D &p2)
{
    const auto t = trianglesMontant(p1, p2);
    pieces.append(pieceDesTriangles(maillage, t.data(), t.data() + t.size()));
}

construireSommet::construireSommet(maillage3D *maillage, float x, float y, float z)
{
    const auto t = trianglesNoeud(x, y, z);
    pieces.append(pieceDesTriangles(maillage, t.data(), t.data() + t.size()));
}
