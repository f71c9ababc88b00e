#include "dessins.h"
#include "outilsDessin.h"

#include <QPainterPath>

using namespace dessin;

// The fabric of the heli-yurt: the wall cloth with its hems, and the roof
// with its pieces and the foot band.

namespace {

const QColor couleurToile(236, 222, 190);
const QColor couleurToileFonce(150, 120, 70);
const QColor couleurCorde(170, 40, 40);

// A cord seen end on inside a hem: a small red disc.
void cordelette(QPainter &p, const QPointF &centre)
{
    p.setPen(stylo(couleurCorde, 1.2));
    p.setBrush(couleurCorde);
    p.drawEllipse(centre, 4.0, 4.0);
    p.setBrush(Qt::NoBrush);
}

} // namespace

QImage dessinerToileMur()
{
    QImage image = nouvelleImage(243, 565);
    QPainter p(&image);
    preparer(p);
    const QFont f = police(13);
    const QFont fg = police(13, true);

    // Wall lattice between the floor and the top of the wall, in section.
    const double xMur = 150, hautMur = 110, basMur = 455;
    p.setPen(stylo(couleurBoisFonce, 1.5));
    p.setBrush(couleurBois);
    p.drawRect(QRectF(xMur, hautMur, 14, basMur - hautMur));
    // Roof pole leaving the top of the wall, and the floor under it.
    QPolygonF perche;
    perche << QPointF(xMur + 14, hautMur) << QPointF(xMur - 60, hautMur - 60)
           << QPointF(xMur - 52, hautMur - 70) << QPointF(xMur + 22, hautMur - 10);
    p.drawPolygon(perche);
    p.drawRect(QRectF(xMur - 10, basMur, 90, 16));
    p.setBrush(Qt::NoBrush);
    texte(p, QPointF(xMur + 40, basMur + 30), QStringLiteral("plancher"),
          Qt::AlignHCenter | Qt::AlignTop, f);
    texte(p, QPointF(xMur - 56, hautMur - 74), QStringLiteral("perche"),
          Qt::AlignHCenter | Qt::AlignBottom, f);

    // The wall cloth outside the lattice: 15 cm above the wall's top for the
    // upper hem, 25 cm under the floor for the lower one, a cord in each.
    const double xToile = xMur - 8;
    const double haut = hautMur - 38, bas = basMur + 70;
    p.setPen(stylo(couleurToileFonce, 4));
    p.drawLine(QPointF(xToile, haut + 10), QPointF(xToile, bas - 10));
    QPainterPath ourletHaut;
    ourletHaut.moveTo(xToile, haut + 10);
    ourletHaut.arcTo(QRectF(xToile, haut, 20, 20), 180, -180);
    ourletHaut.lineTo(xToile + 20, haut + 26);
    p.drawPath(ourletHaut);
    QPainterPath ourletBas;
    ourletBas.moveTo(xToile, bas - 10);
    ourletBas.arcTo(QRectF(xToile, bas - 20, 20, 20), 180, 180);
    ourletBas.lineTo(xToile + 20, bas - 26);
    p.drawPath(ourletBas);
    cordelette(p, QPointF(xToile + 10, haut + 10));
    cordelette(p, QPointF(xToile + 10, bas - 10));

    cote(p, QPointF(xToile - 6, haut), QPointF(xToile - 6, hautMur), -34, QStringLiteral("15 cm"),
         f);
    cote(p, QPointF(xToile - 6, hautMur), QPointF(xToile - 6, basMur), -34,
         QStringLiteral("hauteur des murs"), f);
    cote(p, QPointF(xToile - 6, basMur), QPointF(xToile - 6, bas), -34, QStringLiteral("25 cm"), f);
    texte(p, QPointF(xToile + 30, haut + 6), QStringLiteral("ourlet et"),
          Qt::AlignLeft | Qt::AlignVCenter, f);
    texte(p, QPointF(xToile + 30, haut + 22), QStringLiteral("cordelette"),
          Qt::AlignLeft | Qt::AlignVCenter, f);
    texte(p, QPointF(xToile + 30, bas - 16), QStringLiteral("ourlet et"),
          Qt::AlignLeft | Qt::AlignVCenter, f);
    texte(p, QPointF(xToile + 30, bas), QStringLiteral("cordelette"),
          Qt::AlignLeft | Qt::AlignVCenter, f);
    texte(p, QPointF(xMur + 40, (hautMur + basMur) / 2), QStringLiteral("mur"),
          Qt::AlignLeft | Qt::AlignVCenter, fg);
    legende(p, QPointF(121.5, 548), QStringLiteral("Toile du mur, en coupe"), 13);
    return image;
}

QImage dessinerToileVue()
{
    QImage image = nouvelleImage(600, 400);
    QPainter p(&image);
    preparer(p);
    const QFont f = police(13);

    // The yurt from the side: walls, the roof cone up to the crown.
    const double gauche = 110, droite = 490, sol = 350, hautMur = 235;
    const double sommet = 95, demiTonoo = 40, milieu = 300;
    p.setPen(stylo(couleurBoisFonce, 1.5));
    p.setBrush(QColor(245, 238, 220));
    p.drawRect(QRectF(gauche, hautMur, droite - gauche, sol - hautMur));
    // Roof pieces: strips one fabric width apart, their lines horizontal.
    QPolygonF toit;
    toit << QPointF(gauche - 20, hautMur + 6) << QPointF(milieu - demiTonoo, sommet)
         << QPointF(milieu + demiTonoo, sommet) << QPointF(droite + 20, hautMur + 6);
    p.setBrush(couleurToile);
    p.setPen(stylo(couleurToileFonce, 2));
    p.drawPolygon(toit);
    p.setPen(stylo(couleurToileFonce, 1, Qt::DashLine));
    for (int k = 1; k < 4; ++k) {
        const double y = sommet + k * (hautMur + 6 - sommet) / 4.0;
        const double u = (y - sommet) / (hautMur + 6 - sommet);
        p.drawLine(QPointF(milieu - demiTonoo - u * (milieu - demiTonoo - gauche + 20), y),
                   QPointF(milieu + demiTonoo + u * (droite + 20 - milieu - demiTonoo), y));
    }
    // The crown and the foot band with its cord.
    p.setPen(stylo(couleurBoisFonce, 2));
    p.setBrush(couleurBois);
    p.drawRect(QRectF(milieu - demiTonoo - 4, sommet - 12, 2 * demiTonoo + 8, 12));
    p.setBrush(QColor(220, 200, 160));
    p.setPen(stylo(couleurToileFonce, 2));
    QPolygonF bande;
    bande << QPointF(gauche - 20, hautMur + 6) << QPointF(droite + 20, hautMur + 6)
          << QPointF(droite + 12, hautMur + 30) << QPointF(gauche - 12, hautMur + 30);
    p.drawPolygon(bande);
    p.setBrush(Qt::NoBrush);
    cordelette(p, QPointF(gauche - 8, hautMur + 26));
    cordelette(p, QPointF(droite + 8, hautMur + 26));

    fleche(p, QPointF(70, 150), QPointF(milieu - 120, 170), 9, couleurCote);
    texte(p, QPointF(66, 140), QStringLiteral("morceaux de toit"),
          Qt::AlignHCenter | Qt::AlignBottom, f);
    fleche(p, QPointF(430, 60), QPointF(milieu + demiTonoo, sommet - 8), 9, couleurCote);
    texte(p, QPointF(434, 56), QStringLiteral("tonoo"), Qt::AlignLeft | Qt::AlignBottom, f);
    fleche(p, QPointF(540, 300), QPointF(droite - 40, hautMur + 20), 9, couleurCote);
    texte(p, QPointF(556, 304), QStringLiteral("bande de bas de toit"),
          Qt::AlignRight | Qt::AlignTop, f);
    texte(p, QPointF(556, 322), QStringLiteral("(environ 25 cm)"), Qt::AlignRight | Qt::AlignTop,
          f);
    fleche(p, QPointF(40, 300), QPointF(gauche - 10, hautMur + 28), 9, couleurCote);
    texte(p, QPointF(40, 304), QStringLiteral("cordelette"), Qt::AlignHCenter | Qt::AlignTop, f);
    texte(p, QPointF(milieu, 300), QStringLiteral("murs"), Qt::AlignHCenter | Qt::AlignVCenter, f);
    legende(p, QPointF(300, 385), QStringLiteral("Toile du toit et bande de bas de toit"), 13);
    return image;
}
