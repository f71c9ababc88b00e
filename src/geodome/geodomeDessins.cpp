// The figures of one face type (its triangle with side lengths and angles)
// and of one vertex type (its connector seen from outside, one spoke per
// edge), in palette colour of each type.

#include "geodome.h"

#include "geometrie.h"
#include "palette.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace {

// A width of 0 gives Qt's cosmetic pen, one pixel wide at any scale; the square cap carries a line
// half its width past both end points.
QPen stylo(const QColor &couleur, int largeur)
{
    return QPen(QBrush(couleur), largeur, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Opens the painter on a white device; a figure draws antialiased, a blank does not.
void peindreFond(QPainter &peintre, bool lisse)
{
    peintre.setRenderHint(QPainter::Antialiasing, lisse);
    peintre.setPen(stylo(Qt::white, 0));
    peintre.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    peintre.drawRect(peintre.window());
}

// Replaces the white pen and brush that peindreFond leaves set. The pen in the colour of type i
// then serves the label and the connector's circle, until the caller sets another.
void debuterFigure(QPainter &peintre, int i)
{
    peindreFond(peintre, true);
    peintre.setPen(stylo(couleurPalette(i), 3));
    peintre.setBrush(Qt::NoBrush);
}

// The type label, "f3" or "s12", in the label font; two-digit labels start further left.
void etiquetteType(QPainter &peintre, const QString &texte, double x, double y)
{
    // The save and restore pair keeps the large label font away from the side and angle texts
    // drawn later.
    peintre.save();
    QFont police(QStringLiteral("lucida"), 18, 75, false);
    peintre.setFont(police);
    peintre.drawText(QPoint(int(x), int(y)), texte);
    peintre.restore();
}

QString centimetresTexte(double metres)
{
    return QString::number(metres * 100, 'f', 1);
}

QString degresTexte(double radians)
{
    return QString::number(radiansVersDegres(radians), 'f', 1) + QStringLiteral("°");
}

// A side label drawn along its side: origin at the side's middle, turned by `angle` degrees.
void texteTourne(QPainter &peintre, double x, double y, double angle, const QString &texte)
{
    peintre.save();
    // Moving before turning makes the side's middle the pivot. The text then starts 55 units
    // before that middle along the side, with its baseline 12 units above it.
    peintre.translate(x, y);
    peintre.rotate(angle);
    peintre.drawText(QPoint(-55, -12), texte);
    peintre.restore();
}

} // namespace

// dessinerFace and dessinerSommet read no other member than these three lists, so the returned
// object can draw each figure without the rest of the calculation.
geodome geodome::typesSeuls() const
{
    geodome types;
    types.typesAretes = typesAretes;
    types.typesFaces = typesFaces;
    types.typesSommets = typesSommets;
    return types;
}

void geodome::dessinerFace(QPaintDevice *device, int i) const
{
    QPainter peintre(device);
    // An index outside the type list still paints the device, as a plain white blank, so the
    // caller gets no leftover content.
    if (i < 0 || i >= typesFaces.size()) {
        peindreFond(peintre, false);
        return;
    }
    debuterFigure(peintre, i);
    const double cx = peintre.window().width() / 2.0, cy = peintre.window().height() / 2.0;
    const typeFace &t = typesFaces[i];
    const int t0 = t.typesCotes[0], t1 = t.typesCotes[1], t2 = t.typesCotes[2];
    const double L0 = typesAretes[t0].longueur, L1 = typesAretes[t1].longueur,
                 L2 = typesAretes[t2].longueur;
    const double h = t.hauteurFace;
    etiquetteType(peintre, QStringLiteral("f") + QString::number(i), i <= 9 ? cx - 14 : cx - 22,
                  cy + 5);

    // The longest side is drawn 250 units long and the others keep their proportion to it. With
    // three sides of 1 m and h = 0.866, the base runs from cx - 125 to cx + 125, yb is cy + 93.25
    // and the apex lies at (cx, cy - 123.25).
    const double Lmax = std::max({L0, L1, L2});
    const double x0 = cx - 125 * L0 / Lmax;
    const double x1 = x0 + 250 * L0 / Lmax;
    const double yb = cy + 125 * h / Lmax - 15;
    // angle1 sits at the left end of the base, between L0 and L2, so L2 * cos(angle1) is the
    // distance from there to the foot of the apex. An obtuse angle1 gives a negative cosine and
    // puts the apex left of x0.
    const double xa = x0 + 250 * L2 * std::cos(t.angle1) / Lmax;
    const double ya = yb - 250 * h / Lmax;

    peintre.setPen(stylo(couleurPalette(t0), 2));
    peintre.drawLine(QPoint(int(x0), int(yb)), QPoint(int(x1), int(yb)));
    peintre.drawText(QPoint(int((x0 + x1) / 2 - 55), int(yb + 20)),
                     QStringLiteral("a") + QString::number(t0) + QStringLiteral(" L1 = ")
                         + centimetresTexte(L0) + QStringLiteral(" cm"));
    peintre.setPen(stylo(couleurPalette(t1), 2));
    peintre.drawLine(QPoint(int(x1), int(yb)), QPoint(int(xa), int(ya)));
    // With y growing downwards a positive rotation turns clockwise: plus angle2 follows the right
    // side, which falls from the apex, and minus angle1 below follows the left side, which climbs
    // to it.
    texteTourne(peintre, (x1 + xa) / 2, (yb + ya) / 2, radiansVersDegres(t.angle2),
                QStringLiteral("a") + QString::number(t1) + QStringLiteral(" L2 = ")
                    + centimetresTexte(L1) + QStringLiteral(" cm"));
    peintre.setPen(stylo(couleurPalette(t2), 2));
    peintre.drawLine(QPoint(int(x0), int(yb)), QPoint(int(xa), int(ya)));
    texteTourne(peintre, (x0 + xa) / 2, (yb + ya) / 2, -radiansVersDegres(t.angle1),
                QStringLiteral("a") + QString::number(t2) + QStringLiteral(" L3 = ")
                    + centimetresTexte(L2) + QStringLiteral(" cm"));

    // The two base angles are written 35 units from their corner along its bisector; the right one
    // is moved 35 more to the left so that its text stays inside the triangle.
    peintre.setPen(stylo(Qt::black, 2));
    peintre.drawText(
        QPoint(int(x0 + 35 * std::cos(t.angle1 / 2)), int(yb - 35 * std::sin(t.angle1 / 2) + 2)),
        degresTexte(t.angle1));
    peintre.drawText(QPoint(int(x1 - 35 * std::cos(t.angle2 / 2) - 35),
                            int(yb - 35 * std::sin(t.angle2 / 2) + 2)),
                     degresTexte(t.angle2));
    peintre.drawText(QPoint(int(xa - 17), int(ya + 49)), degresTexte(t.angle3));
}

void geodome::dessinerSommet(QPaintDevice *device, int i) const
{
    QPainter peintre(device);
    if (i < 0 || i >= typesSommets.size()) {
        peindreFond(peintre, false);
        return;
    }
    debuterFigure(peintre, i);
    const double cx = peintre.window().width() / 2.0, cy = peintre.window().height() / 2.0;
    const typeSommet &t = typesSommets[i];
    peintre.drawEllipse(QRect(int(cx - 30), int(cy - 30), 60, 60));
    etiquetteType(peintre, QStringLiteral("s") + QString::number(i), i <= 9 ? cx - 15 : cx - 23,
                  cy + 9);

    // The longest edge round the vertex sets the scale of the spokes. With no edge Lmax stays 0,
    // but the loop below does not run and nothing is divided by it.
    double Lmax = 0;
    for (int e : t.typesAretesAutour)
        Lmax = std::max(Lmax, typesAretes[e].longueur);
    const int n = t.typesAretesAutour.size();
    // The first spoke points left, and as y grows downwards a growing theta turns clockwise on the
    // screen. Six angles of 60° put the spokes at 180°, 240°, 300°, 360°, 420° and 480°.
    double theta = geometrie::PI;
    for (int j = 0; j < n; ++j) {
        const int e = t.typesAretesAutour[j];
        const double L = typesAretes[e].longueur;
        // Spokes start 35 units from the centre, just outside the circle of radius 30, and the
        // longest ends at 135.
        const double r = 100 * L / Lmax;
        peintre.setPen(stylo(couleurPalette(e), 2));
        peintre.drawLine(
            QPoint(int(cx + 35 * std::cos(theta)), int(cy + 35 * std::sin(theta))),
            QPoint(int(cx + (35 + r) * std::cos(theta)), int(cy + (35 + r) * std::sin(theta))));
        // The edge name stands two thirds of the way along its spoke, turned by 0.15 radian so
        // that the line does not cross it.
        const double rEtiquette = 35 + 100 * L / (1.5 * Lmax);
        peintre.drawText(QPoint(int(cx + rEtiquette * std::cos(theta + 0.15) - 8),
                                int(cy + rEtiquette * std::sin(theta + 0.15) + 5)),
                         QStringLiteral("a") + QString::number(e));
        const bool dernier = j == n - 1;
        // Entry j of the angle and face lists lies between spokes j and j + 1.
        const bool angleConnu = j < t.anglesAlpha.size() && j < t.typesFacesAutour.size();
        // A border type has no sector after its last spoke, whereas a complete one still needs the
        // angle and face that close the ring.
        if (dernier && !t.complet)
            break;
        if (!angleConnu)
            continue;
        const double alpha = t.anglesAlpha[j];
        const int f = t.typesFacesAutour[j];
        const double phi = theta + alpha / 2;
        // A gap between two struts shows its angle in black and no face.
        peintre.setPen(f < 0 ? stylo(Qt::black, 2) : stylo(couleurPalette(f), 2));
        peintre.drawText(
            QPoint(int(cx + 55 * std::cos(phi) - 15), int(cy + 55 * std::sin(phi) + 8)),
            degresTexte(alpha));
        if (f >= 0)
            peintre.drawText(
                QPoint(int(cx + 130 * std::cos(phi) - 8), int(cy + 130 * std::sin(phi) + 5)),
                QStringLiteral("f") + QString::number(f));
        // The sum of the angles so far places the next spoke, so the entries must be taken in ring
        // order.
        if (!dernier)
            theta += alpha;
    }
}
