/*
 * Paints four small images in fixed pixel coordinates: an arrow, a licence badge, a logo and an
 * icon tile. Each function creates its image, prepares a painter on it, draws back to front and
 * returns the image, so changing an image's size means moving its shapes as well. The logo and the
 * tile share one dome motif, which takes its base centre, radius and stroke width from the caller
 * and derives the spacing of its rafters from the radius.
 */
#include "dessins.h"
#include "outilsDessin.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

using namespace dessin;

namespace {

// The program's motif: a small timber dome, a half disc of crossing rafters
// standing on its sill plate.
void dessinerDomeLattis(QPainter &p, const QPointF &centreBase, double rayon, double epaisseurTrait)
{
    QPainterPath dome;
    dome.moveTo(centreBase + QPointF(-rayon, 0));
    // Qt counts arc angles counter-clockwise from three o'clock, so a start of 180 with a sweep of
    // -180 runs from the left end over the top to the right end. The path already stands at the
    // left end, so no joining line is added, and closing it gives the flat base.
    dome.arcTo(QRectF(centreBase.x() - rayon, centreBase.y() - rayon, 2 * rayon, 2 * rayon), 180,
               -180);
    dome.closeSubpath();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 200, 140));
    p.drawPath(dome);
    // The rafters are drawn longer than the dome and rely on this clip to stop at its edge. The
    // restore lifts it before the outline and the sill, which reach outside the half disc and
    // would be cut.
    p.setClipPath(dome);
    p.setPen(stylo(QColor(120, 70, 30), epaisseurTrait));
    // Two families of rafters leaning each way, as in a honeycomb frame.
    const int nombre = 7;
    for (int i = -nombre; i <= nombre; ++i) {
        // With a radius of 32 the rafters stand 10 pixels apart.
        const double x = centreBase.x() + i * rayon / 3.2;
        p.drawLine(QPointF(x - rayon, centreBase.y() + 2),
                   QPointF(x + rayon * 0.35, centreBase.y() - rayon * 1.4));
        p.drawLine(QPointF(x + rayon, centreBase.y() + 2),
                   QPointF(x - rayon * 0.35, centreBase.y() - rayon * 1.4));
    }
    p.restore();

    p.save();
    p.setPen(stylo(QColor(90, 50, 20), epaisseurTrait * 1.8));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, unlike arcTo.
    p.drawArc(QRectF(centreBase.x() - rayon, centreBase.y() - rayon, 2 * rayon, 2 * rayon), 0,
              180 * 16);
    p.setPen(stylo(QColor(70, 40, 15), epaisseurTrait * 2.6));
    p.drawLine(centreBase + QPointF(-rayon - epaisseurTrait * 2, 0),
               centreBase + QPointF(rayon + epaisseurTrait * 2, 0));
    p.restore();
}

} // namespace

// The icon of the tool-box pages: an arrow pointing at the page's content.
QImage dessinerFlecheBoiteOutils()
{
    QImage image = nouvelleImage(16, 16, Qt::transparent);
    QPainter p(&image);
    preparer(p);
    QPolygonF fleche;
    fleche << QPointF(1.5, 5.5) << QPointF(8, 5.5) << QPointF(8, 2) << QPointF(14.5, 8)
           << QPointF(8, 14) << QPointF(8, 10.5) << QPointF(1.5, 10.5);
    p.setPen(QPen(QColor(150, 70, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 153, 0));
    p.drawPolygon(fleche);
    return image;
}

// The badge of the licence under which the heli-yurt concept is published
// (Creative Commons, attribution, non-commercial, share-alike).
QImage dessinerBadgeLicence()
{
    QImage image = nouvelleImage(88, 31, Qt::transparent);
    QPainter p(&image);
    preparer(p);
    p.setPen(QPen(QColor(30, 30, 30), 1.0));
    p.setBrush(QColor(70, 70, 70));
    // The half-pixel inset puts the one-pixel border exactly on the image's outermost pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, 87, 30), 3, 3);
    p.setPen(QPen(QColor(30, 30, 30), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15.5, 15.5), 12, 12);
    texte(p, QPointF(15.5, 15.5), QStringLiteral("cc"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(13, true), Qt::black, false);
    texte(p, QPointF(58, 10.5), QStringLiteral("BY-NC-SA"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(10.5, true, true), Qt::white, false);
    texte(p, QPointF(58, 22.5), QStringLiteral("3.0 FR"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(9, false, true), QColor(230, 230, 230), false);
    return image;
}

// The program's logo: its name beside the timber dome motif.
QImage dessinerLogo()
{
    QImage image = nouvelleImage(220, 91, Qt::white);
    QPainter p(&image);
    preparer(p);
    dessinerDomeLattis(p, QPointF(41, 64), 32, 1.3);
    const QString nom = QStringLiteral("Vizudiradi");
    const double largeurDisponible = 130.0;
    double taille = 30.0;
    // Shrinks the name by steps of 0.5 until it fits the width in the font at hand; at 12 the loop
    // stops even if the name is still too wide.
    while (taille > 12.0
           && QFontMetricsF(police(taille, true)).horizontalAdvance(nom) > largeurDisponible)
        taille -= 0.5;
    texte(p, QPointF(82, 40), nom, Qt::AlignLeft | Qt::AlignVCenter, police(taille, true),
          QColor(90, 50, 20), false);
    p.setPen(QPen(QColor(230, 130, 0), 2.0));
    p.drawLine(QPointF(83, 55), QPointF(82 + largeurDisponible, 55));
    texte(p, QPointF(82 + largeurDisponible / 2, 67), QStringLiteral("charpentes légères"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(11.5, false, true), QColor(90, 70, 50),
          false);
    return image;
}

// The application icon: the timber dome motif on a rounded tile.
QImage dessinerIconeApplication()
{
    QImage image = nouvelleImage(64, 64, Qt::transparent);
    QPainter p(&image);
    preparer(p);
    p.setPen(QPen(QColor(160, 110, 50), 1.5));
    p.setBrush(QColor(255, 246, 228));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 11, 11);
    dessinerDomeLattis(p, QPointF(32, 47), 25, 1.6);
    return image;
}
