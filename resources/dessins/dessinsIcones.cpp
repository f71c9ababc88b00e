// The icons of the 3D view's two buttons: a cube shown by its twelve edges
// (the three hidden ones dashed), and the same cube as a shaded solid.

#include "dessins.h"
#include "outilsDessin.h"

#include <QPainter>
#include <QPolygonF>
#include <QVector3D>

namespace {

const int taille = 64;

// Oblique view of the cube [-1, 1]^3: the front face (z = +1) square on,
// the back face shifted up and to the right, so that the hidden corner
// (-1, -1, -1) falls inside the front face.
QPointF projeter(const QVector3D &p)
{
    const double echelle = 18.0;
    const double recul = 0.6 * (1.0 - p.z());
    const double u = p.x() + recul - 0.6;
    const double v = -p.y() - recul + 0.6;
    return QPointF(taille / 2.0 + echelle * u, taille / 2.0 + echelle * v);
}

// Corner i of the cube: bit 0 gives x, bit 1 y, bit 2 z.
QPointF coin(int i)
{
    return projeter(QVector3D(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
}

QPolygonF face(int a, int b, int c, int d)
{
    return QPolygonF({coin(a), coin(b), coin(c), coin(d)});
}

} // namespace

QImage dessinerIconeFilaire()
{
    QImage image = dessin::nouvelleImage(taille, taille, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Corner 0 (-1, -1, -1), at the back bottom left, is the hidden one.
    const int cachees[3][2] = {{0, 1}, {0, 2}, {0, 4}};
    QPen tirets(QColor(40, 70, 140), 2.2, Qt::DashLine, Qt::RoundCap);
    tirets.setDashPattern({2.0, 1.6});
    p.setPen(tirets);
    for (const auto &arete : cachees)
        p.drawLine(coin(arete[0]), coin(arete[1]));
    const int visibles[9][2] = {{1, 3}, {1, 5}, {2, 3}, {2, 6}, {4, 5},
                                {4, 6}, {3, 7}, {5, 7}, {6, 7}};
    p.setPen(QPen(QColor(10, 30, 90), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto &arete : visibles)
        p.drawLine(coin(arete[0]), coin(arete[1]));
    for (int i = 1; i < 8; ++i) {
        p.setBrush(QColor(10, 30, 90));
        p.drawEllipse(coin(i), 1.2, 1.2);
    }
    return image;
}

QImage dessinerIconePlein()
{
    QImage image = dessin::nouvelleImage(taille, taille, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 40, 10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Top (y = +1), front (z = +1) and right (x = +1) faces, lit from the top left.
    p.setBrush(QColor(246, 200, 120));
    p.drawPolygon(face(2, 3, 7, 6));
    p.setBrush(QColor(212, 140, 50));
    p.drawPolygon(face(4, 5, 7, 6));
    p.setBrush(QColor(150, 88, 24));
    p.drawPolygon(face(1, 3, 7, 5));
    return image;
}
