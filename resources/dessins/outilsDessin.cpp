/*
 * Paints the basic elements of technical drawings with a QPainter: text, labels, arrows, dimension
 * lines, angle arcs and break marks. The larger helpers are built from the smaller ones: a
 * dimension line uses arrows and text, and a label uses a dot and text. Apart from preparer, whose
 * hints stay set, the painting helpers leave the caller's pen, brush and transform as they found
 * them. Angles given to the arc and direction helpers run counter-clockwise although screen y
 * grows downwards, hence the negated y terms. Two small classes keep state between calls: the
 * label boxes already taken, and the sections of a broken scale.
 */
#include "outilsDessin.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

namespace dessin {

// Constants at namespace scope are local to their source file by default; the extern declarations
// in the header, included above, are what make these visible elsewhere.
const QColor couleurBois(244, 226, 188);
const QColor couleurBoisFonce(40, 30, 20);
const QColor couleurCachee(40, 90, 170);
const QColor couleurCote(170, 40, 30);
const QColor couleurRepere(120, 120, 120);
const QColor couleurAccent(230, 120, 0);

// A new QImage holds uninitialised pixels, so the fill is required. The format has alpha, so a
// transparent fond gives a transparent background.
QImage nouvelleImage(int largeur, int hauteur, const QColor &fond)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(fond);
    return image;
}

void preparer(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont police(double taillePixels, bool gras, bool condensee)
{
    QFont f(condensee ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    // Qt rejects pixel sizes of zero or less, so 0.3, which rounds to 0, becomes 1. Sizing in
    // pixels also matters to the helpers below: pixelSize() returns -1 for a font set in points.
    f.setPixelSize(qMax(1, qRound(taillePixels)));
    f.setBold(gras);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPen stylo(const QColor &couleur, double largeur, Qt::PenStyle style)
{
    // Dash patterns are counted in pen widths: for a 2 pixel pen, {4.0, 2.5} means 8 on and 5 off.
    // The round caps add half a width to each end of a dash, so the visible gap is 3 pixels.
    QPen pen(couleur, largeur, style, Qt::RoundCap, Qt::RoundJoin);
    if (style == Qt::DashLine)
        pen.setDashPattern({4.0, 2.5});
    else if (style == Qt::DotLine)
        pen.setDashPattern({1.0, 2.0});
    else if (style == Qt::DashDotLine)
        pen.setDashPattern({7.0, 2.5, 1.5, 2.5});
    return pen;
}

// Turns an anchor into the left end of the baseline, where addText starts. Capital height is used
// rather than the full font height, so capitals and digits look centred. For a text 40 wide with
// capitals 10 high, centred both ways on (100, 50), the result is (80, 55). Without a vertical
// centre or top flag, the anchor lies on the baseline.
static QPointF origineTexte(const QPointF &ancre, const QString &t, Qt::Alignment alignement,
                            const QFont &f)
{
    const QFontMetricsF m(f);
    const double largeurTexte = m.horizontalAdvance(t);
    double x = ancre.x();
    if (alignement & Qt::AlignHCenter)
        x -= largeurTexte / 2.0;
    else if (alignement & Qt::AlignRight)
        x -= largeurTexte;
    double y = ancre.y();
    const double hauteurCapitale = m.capHeight();
    if (alignement & Qt::AlignVCenter)
        y += hauteurCapitale / 2.0;
    else if (alignement & Qt::AlignTop)
        y += hauteurCapitale;
    return QPointF(x, y);
}

void texte(QPainter &p, const QPointF &ancre, const QString &t, Qt::Alignment alignement,
           const QFont &f, const QColor &couleur, bool halo)
{
    QPainterPath chemin;
    chemin.addText(origineTexte(ancre, t, alignement, f), f, t);
    p.save();
    if (halo) {
        // The stroke straddles the outline and the fill then covers its inner half, so the halo
        // must come first. At 16 pixels the stroke is 4 wide and 2 show outside the letters.
        const double largeurHalo = qMax(2.0, f.pixelSize() / 4.0);
        p.strokePath(chemin,
                     QPen(Qt::white, largeurHalo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.fillPath(chemin, couleur);
    p.restore();
}

void legende(QPainter &p, const QPointF &centre, const QString &t, double taillePixels)
{
    texte(p, centre, t, Qt::AlignHCenter | Qt::AlignVCenter, police(taillePixels, false, true),
          QColor(60, 60, 60), false);
}

void texteTourne(QPainter &p, const QPointF &centre, double angleDegres, const QString &t,
                 const QFont &f, const QColor &couleur)
{
    p.save();
    // Moving the origin before turning makes the rotation happen about centre; the reverse order
    // would swing the text around the old origin.
    p.translate(centre);
    p.rotate(angleDegres);
    texte(p, QPointF(0, 0), t, Qt::AlignHCenter | Qt::AlignVCenter, f, couleur);
    p.restore();
}

void pointMarque(QPainter &p, const QPointF &point, double rayon, const QColor &couleur)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawEllipse(point, rayon, rayon);
    p.restore();
}

void etiquette(QPainter &p, const QPointF &point, const QString &nom, const QPointF &direction,
               const QFont &f, const QColor &couleur, double rayonPoint)
{
    // A radius of zero or less draws the name without a dot.
    if (rayonPoint > 0)
        pointMarque(p, point, rayonPoint, couleur);
    const QFontMetricsF m(f);
    const double demiLargeur = m.horizontalAdvance(nom) / 2.0;
    const double demiHauteur = m.capHeight() / 2.0;
    const double ecart = qMax(2.0, f.pixelSize() / 5.0);
    // A component of 0 centres the name on that axis; 1 or -1 pushes it clear of the point. With a
    // half width of 15 and a 10 pixel font, direction (1, 0) from (100, 100) puts the centre at x
    // = 117 and the left edge at 102. PlaceurEtiquettes::boite repeats this computation and must
    // change with it.
    const QPointF centre(point.x() + direction.x() * (demiLargeur + ecart),
                         point.y() + direction.y() * (demiHauteur + ecart));
    texte(p, centre, nom, Qt::AlignHCenter | Qt::AlignVCenter, f, couleur);
}

PlaceurEtiquettes::PlaceurEtiquettes(const QFont &f)
    : policeEtiquettes(f)
{}

// Blocks an area that labels should avoid. It affects later calls to placer, not labels already
// drawn.
void PlaceurEtiquettes::reserver(const QRectF &zone)
{
    occupees.append(zone);
}

QRectF PlaceurEtiquettes::boite(const QPointF &point, const QString &nom,
                                const QPointF &direction) const
{
    const QFontMetricsF m(policeEtiquettes);
    const double demiLargeur = m.horizontalAdvance(nom) / 2.0;
    const double demiHauteur = m.capHeight() / 2.0;
    const double ecart = qMax(2.0, policeEtiquettes.pixelSize() / 5.0);
    const QPointF centre(point.x() + direction.x() * (demiLargeur + ecart),
                         point.y() + direction.y() * (demiHauteur + ecart));
    // One extra pixel above and below keeps stacked labels from touching.
    return QRectF(centre.x() - demiLargeur, centre.y() - demiHauteur - 1, 2 * demiLargeur,
                  2 * demiHauteur + 2);
}

// The directions are tried in order of preference and the list must not be empty. If none is free,
// the first is used despite the overlap. The chosen box is recorded in either case, so the order
// of calls decides which labels get their preferred side.
void PlaceurEtiquettes::placer(QPainter &p, const QPointF &point, const QString &nom,
                               const QVector<QPointF> &directions, const QColor &couleur,
                               double rayonPoint)
{
    QPointF choisie = directions.first();
    for (const QPointF &direction : directions) {
        const QRectF zone = boite(point, nom, direction);
        bool libre = true;
        for (const QRectF &autre : occupees)
            libre = libre && !zone.intersects(autre);
        if (libre) {
            choisie = direction;
            break;
        }
    }
    occupees.append(boite(point, nom, choisie));
    etiquette(p, point, nom, choisie, policeEtiquettes, couleur, rayonPoint);
}

double longueur(const QPointF &v)
{
    return qSqrt(v.x() * v.x() + v.y() * v.y());
}

// A zero vector gives (0, 0) instead of a division by zero, so an arrow between identical points
// has no direction and its head collapses to nothing.
QPointF unitaire(const QPointF &v)
{
    const double l = longueur(v);
    return l > 0 ? v / l : QPointF(0, 0);
}

void pointeFleche(QPainter &p, const QPointF &depuis, const QPointF &vers, double taille,
                  const QColor &couleur)
{
    const QPointF u = unitaire(vers - depuis);
    const QPointF n(-u.y(), u.x());
    QPolygonF pointe;
    // The tip lies exactly on vers and the base is 0.76 times as wide as the head is long. For a
    // head of 10 pointing right at (50, 20), the base corners are (40, 23.8) and (40, 16.2).
    pointe << vers << vers - u * taille + n * taille * 0.38
           << vers - u * taille - n * taille * 0.38;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawPolygon(pointe);
    p.restore();
}

void fleche(QPainter &p, const QPointF &depuis, const QPointF &vers, double taille,
            const QColor &couleur, double largeur)
{
    p.save();
    p.setPen(stylo(couleur, largeur));
    const QPointF u = unitaire(vers - depuis);
    // The shaft stops inside the head, 0.6 of its length short of the tip; otherwise the round
    // line end would show past the point.
    p.drawLine(depuis, vers - u * taille * 0.6);
    p.restore();
    pointeFleche(p, depuis, vers, taille, couleur);
}

void cote(QPainter &p, const QPointF &a, const QPointF &b, double decalage, const QString &t,
          const QFont &f, const QColor &couleurDemandee)
{
    // The default argument is an invalid QColor, which stands for the usual dimension colour.
    const QColor couleur = couleurDemandee.isValid() ? couleurDemandee : couleurCote;
    const QPointF u = unitaire(b - a);
    // For a line running right, n points up the screen, so a positive decalage puts the dimension
    // above it. With decalage 20, the extension lines run from 2 to 23 pixels above the points;
    // signe mirrors this for a negative value.
    const QPointF n(u.y(), -u.x());
    const QPointF a2 = a + n * decalage;
    const QPointF b2 = b + n * decalage;
    const double signe = decalage >= 0 ? 1.0 : -1.0;
    p.save();
    p.setPen(stylo(couleur, 0.8));
    p.drawLine(a + n * signe * 2.0, a2 + n * signe * 3.0);
    p.drawLine(b + n * signe * 2.0, b2 + n * signe * 3.0);
    p.restore();
    const double taille = qMax(5.0, f.pixelSize() * 0.55);
    // Two arrows leave the middle in opposite directions and together form the whole dimension
    // line.
    fleche(p, (a2 + b2) / 2.0, a2, taille, couleur, 0.9);
    fleche(p, (a2 + b2) / 2.0, b2, taille, couleur, 0.9);
    // Folds the angle into -90 to 90 so that the text is not upside down: a line running left, at
    // 180, gives 0, and 135 gives -45.
    double angle = qRadiansToDegrees(qAtan2(u.y(), u.x()));
    if (angle > 90.0)
        angle -= 180.0;
    if (angle < -90.0)
        angle += 180.0;
    const QFontMetricsF m(f);
    const QPointF centre = (a2 + b2) / 2.0 + n * signe * (m.capHeight() / 2.0 + 3.0);
    p.save();
    p.translate(centre);
    p.rotate(angle);
    texte(p, QPointF(0, 0), t, Qt::AlignHCenter | Qt::AlignVCenter, f, couleur);
    p.restore();
}

double angleEcran(const QPointF &a, const QPointF &b)
{
    return qRadiansToDegrees(qAtan2(-(b.y() - a.y()), b.x() - a.x()));
}

// Inverse of angleEcran: 90 degrees and a length of 10 from (0, 0) give (0, -10), straight up, and
// angleEcran of that segment is 90 again.
QPointF surDirection(const QPointF &origine, double angleDegres, double l)
{
    const double a = qDegreesToRadians(angleDegres);
    return origine + QPointF(qCos(a) * l, -qSin(a) * l);
}

void arcAngle(QPainter &p, const QPointF &sommet, double rayon, double angleDepart, double etendue,
              const QString &t, const QFont &f, double rayonTexte, const QColor &couleurDemandee)
{
    const QColor couleur = couleurDemandee.isValid() ? couleurDemandee : couleurCote;
    QPainterPath arc;
    // Starts the path on the arc itself. Without it, arcTo would first draw a line from (0, 0) to
    // the arc. A negative etendue sweeps clockwise, and the text still falls on the bisector.
    arc.arcMoveTo(QRectF(sommet.x() - rayon, sommet.y() - rayon, 2 * rayon, 2 * rayon),
                  angleDepart);
    arc.arcTo(QRectF(sommet.x() - rayon, sommet.y() - rayon, 2 * rayon, 2 * rayon), angleDepart,
              etendue);
    p.save();
    p.setPen(stylo(couleur, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.restore();
    if (!t.isEmpty())
        texte(p, surDirection(sommet, angleDepart + etendue / 2.0, rayonTexte), t,
              Qt::AlignHCenter | Qt::AlignVCenter, f, couleur);
}

// The two points must differ, as the normal is divided by their distance. From (0, 0) to (0, 100)
// with amplitude 5, the line runs from y = -8 to 108, swinging to x = -5 at y = 43 and x = 5 at y
// = 57.
void cassure(QPainter &p, const QPointF &haut, const QPointF &bas, double amplitude)
{
    const QPointF u = bas - haut;
    const QPointF n = QPointF(-u.y(), u.x()) / longueur(u) * amplitude;
    QPolygonF zigzag;
    zigzag << haut - u * 0.08 << haut + u * 0.35 << haut + u * 0.43 + n << haut + u * 0.57 - n
           << haut + u * 0.65 << bas + u * 0.08;
    p.save();
    p.setPen(stylo(couleurBoisFonce, 1.3));
    p.drawPolyline(zigzag);
    p.restore();
}

EchelleBrisee::EchelleBrisee(double origineEcran, double echelle, double ecart)
    : origine(origineEcran),
      pixelsParUnite(echelle),
      ecartTroncons(ecart)
{}

// Sections are expected in increasing order, because x() takes the first one whose end reaches the
// value.
void EchelleBrisee::ajouterTroncon(double debut, double fin)
{
    debuts.append(debut);
    fins.append(fin);
}

// Adds up the widths and gaps of the earlier sections. With origin 10, scale 2, gap 15 and
// sections [0, 50] and [200, 260], the second starts at 10 + 100 + 15 = 125 and ends at 245.
double EchelleBrisee::debutEcran(int troncon) const
{
    double x = origine;
    for (int i = 0; i < troncon; ++i)
        x += (fins[i] - debuts[i]) * pixelsParUnite + ecartTroncons;
    return x;
}

double EchelleBrisee::finEcran(int troncon) const
{
    return debutEcran(troncon) + (fins[troncon] - debuts[troncon]) * pixelsParUnite;
}

double EchelleBrisee::debutTroncon(int troncon) const
{
    return debuts[troncon];
}

double EchelleBrisee::finTroncon(int troncon) const
{
    return fins[troncon];
}

int EchelleBrisee::nombreTroncons() const
{
    return debuts.size();
}

double EchelleBrisee::x(double valeur) const
{
    for (int i = 0; i < debuts.size(); ++i) {
        // A value between two sections is measured back from the next one: in the example above,
        // 195 gives 125 - 10 = 115, inside the gap. The last section also takes values beyond its
        // end, continuing at the same scale. With no section at all, the origin is returned.
        if (valeur <= fins[i] || i == debuts.size() - 1)
            return debutEcran(i) + (valeur - debuts[i]) * pixelsParUnite;
    }
    return origine;
}

} // namespace dessin
