#include "dessins.h"
#include "outilsDessin.h"

#include <QtMath>

using namespace dessin;

// A face type of the geodesic dome: side 0 (L1) as the base, side 1 (L2) on
// the right, side 2 (L3) on the left; Alpha 1 between sides 0 and 2, Alpha 2
// between sides 0 and 1, Alpha3 between sides 1 and 2, and the height H over
// side 0 that helps to trace the face.
QImage dessinerGeodomeFace()
{
    QImage image = nouvelleImage(428, 325);
    QPainter p(&image);
    preparer(p);

    const QPointF gauche(58, 258), droite(370, 258), sommet(232, 58);
    const QPointF pied(sommet.x(), gauche.y());
    p.setPen(stylo(couleurBoisFonce, 1.0));
    p.setBrush(QColor(250, 240, 220));
    p.drawPolygon(QPolygonF() << gauche << droite << sommet);
    p.setPen(stylo(couleurBoisFonce, 3.0));
    p.drawLine(gauche, droite);
    p.setPen(stylo(QColor(40, 110, 60), 3.0));
    p.drawLine(droite, sommet);
    p.setPen(stylo(couleurCachee, 3.0));
    p.drawLine(gauche, sommet);

    // Height over side 0.
    p.setPen(stylo(couleurRepere, 1.2, Qt::DashLine));
    p.drawLine(sommet, pied);
    p.setPen(stylo(couleurRepere, 1.0));
    p.drawPolyline(QPolygonF() << pied + QPointF(0, -10) << pied + QPointF(10, -10)
                               << pied + QPointF(10, 0));
    const QFont f = police(15, true, true);
    texte(p, QPointF(sommet.x() + 8, (sommet.y() + pied.y()) / 2 + 20), QStringLiteral("H"),
          Qt::AlignLeft | Qt::AlignVCenter, f, couleurRepere.darker(140));

    const QFont fc = police(14, true, true);
    cote(p, droite, gauche, 18, QStringLiteral("L1 (côté 0)"), fc, couleurBoisFonce);
    cote(p, sommet, droite, 16, QStringLiteral("L2 (côté 1)"), fc, QColor(40, 110, 60));
    cote(p, gauche, sommet, 16, QStringLiteral("L3 (côté 2)"), fc, couleurCachee);

    const double a1 = angleEcran(gauche, sommet);
    const double a2 = 180.0 - angleEcran(droite, sommet);
    arcAngle(p, gauche, 42, 0, a1, QString(), f, 0);
    arcAngle(p, droite, 42, 180 - a2, a2, QString(), f, 0);
    arcAngle(p, sommet, 34, 180 + a1, 180 - a1 - a2, QString(), f, 0);
    texte(p, surDirection(gauche, a1 / 2, 70), QStringLiteral("Alpha 1"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, couleurCote);
    texte(p, surDirection(droite, 180 - a2 / 2, 70), QStringLiteral("Alpha 2"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, couleurCote);
    texte(p, QPointF(sommet.x() - 36, sommet.y() + 58), QStringLiteral("Alpha3"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, couleurCote);

    legende(p, QPointF(214, 312), QStringLiteral("Type Arêtes : côté 0 -> côté 1 -> côté 2"), 13);
    return image;
}

// An edge (strut) between two connectors on the sphere: its length, and the
// end angle Beta between the strut and the sphere's tangent plane at its
// ends, which is the tilt of the saw for the end cuts.
QImage dessinerGeodomeArete()
{
    QImage image = nouvelleImage(461, 119);
    QPainter p(&image);
    preparer(p);

    const double rayon = 520.0;
    const QPointF centre(230.0, 22.0 + rayon);
    const double demiCorde = 150.0;
    const double y = centre.y() - qSqrt(rayon * rayon - demiCorde * demiCorde);
    const QPointF n1(centre.x() - demiCorde, y), n2(centre.x() + demiCorde, y);
    const double beta = qRadiansToDegrees(qAsin(demiCorde / rayon));

    // The sphere.
    p.setPen(stylo(couleurRepere, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), 66 * 16,
              48 * 16);
    texte(p, QPointF(405, 30), QStringLiteral("sphère"), Qt::AlignLeft | Qt::AlignVCenter,
          police(12, false, true), couleurRepere.darker(130), false);

    // The strut, its ends cut along the radii of the sphere.
    const QPointF r1 = unitaire(centre - n1), r2 = unitaire(centre - n2);
    const double e = 6.0;
    auto surBord = [](const QPointF &n, const QPointF &r, double yBord) {
        return n + r * ((yBord - n.y()) / r.y());
    };
    const QPolygonF barre = QPolygonF() << surBord(n1, r1, y - e) << surBord(n2, r2, y - e)
                                        << surBord(n2, r2, y + e) << surBord(n1, r1, y + e);
    p.setPen(stylo(couleurBoisFonce, 1.4));
    p.setBrush(couleurBois);
    p.drawPolygon(barre);
    p.setPen(stylo(couleurRepere, 0.9, Qt::DashDotLine));
    p.drawLine(n1, n2);
    p.drawLine(n1 - r1 * 14, n1 + r1 * 30);
    p.drawLine(n2 - r2 * 14, n2 + r2 * 30);
    for (const QPointF &n : {n1, n2}) {
        p.setPen(stylo(couleurBoisFonce, 1.4));
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(n, 4.5, 4.5);
    }

    // Tangents and the end angles.
    const QPointF t1(r1.y(), -r1.x()), t2(-r2.y(), r2.x());
    p.setPen(stylo(couleurCote, 1.0, Qt::DashLine));
    p.drawLine(n1 - t1 * 40, n1 + t1 * 70);
    p.drawLine(n2 - t2 * 40, n2 + t2 * 70);
    const QFont f = police(14, true);
    arcAngle(p, n1, 56, 0, beta, QString(), f, 0);
    arcAngle(p, n2, 56, 180 - beta, beta, QString(), f, 0);
    texte(p, surDirection(n1, beta / 2, 70), QStringLiteral("β"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, couleurCote);
    texte(p, surDirection(n2, 180 - beta / 2, 70), QStringLiteral("β"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, couleurCote);

    cote(p, n2, n1, 18, QStringLiteral("Longueur"), police(13, true, true), couleurBoisFonce);
    legende(p, QPointF(230, 108),
            QStringLiteral("Beta : angle de bout ; Rapport Longueur = Longueur / diamètre"), 11.5);
    return image;
}
