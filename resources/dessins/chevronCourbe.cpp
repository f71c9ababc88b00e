/*
 * Builds the outline of a curved rafter and paints it on its plank, with corner names and traced
 * lines. Lengths are in the rafter's own axes: x runs from its middle, y points up, and the outer
 * arc's crown is at (0, 0), which puts the centre of the arcs at (0, -rayonExterieur).
 * coinsPenches turns cut distances into the corners of the visible face V and the hidden face W.
 * dessinerChevronSurPlanche draws both faces and returns the plank, still in the rafter's axes,
 * which nommerCoinsChevron then needs.
 */
#include "chevronCourbe.h"

#include "outilsDessin.h"

#include <QtMath>

using namespace dessin;

// The inner radius is computed from the parameter, not the member, so it does not depend on the
// order in which members are initialised.
ChevronCourbe::ChevronCourbe(double rayonExterieur_, double epaisseurRadiale)
    : rayonExterieur(rayonExterieur_),
      rayonInterieur(rayonExterieur_ - epaisseurRadiale)
{}

// Takes the upper point of the circle at x: with an outer radius of 100, surArc(100, 60) is (60,
// -20). For x beyond the radius the root is held at 0, so the point is level with the centre but
// off the circle.
QPointF ChevronCourbe::surArc(double rayon, double x) const
{
    return QPointF(x, -rayonExterieur + qSqrt(qMax(0.0, rayon * rayon - x * x)));
}

ExtremiteChevron ChevronCourbe::extremite(double xExterieur, double angleCoupe, bool gauche) const
{
    ExtremiteChevron e;
    e.exterieur = surArc(rayonExterieur, xExterieur);
    const double a = qDegreesToRadians(angleCoupe);
    // Unit vector down the cut, leaning towards the middle for a positive angle. Its length of 1
    // makes t a distance and the quadratic's leading factor 1.
    const QPointF direction((gauche ? 1.0 : -1.0) * qSin(a), -qCos(a));
    // The cut line meets the inner circle: solve |P + t d - c| = r for the
    // smallest positive t.
    const QPointF w = e.exterieur - centre();
    const double b = QPointF::dotProduct(w, direction);
    const double c = QPointF::dotProduct(w, w) - rayonInterieur * rayonInterieur;
    // With radii 100 and 80, xExterieur 0 and angle 0, b is -100 and c is 3600, so t is 100 - 80 =
    // 20. A cut that misses the inner circle ends at its point nearest the centre.
    const double t = -b - qSqrt(qMax(0.0, b * b - c));
    e.interieur = e.exterieur + direction * t;
    return e;
}

// Appends 49 points at even angle steps, both ends included. The angles are not unwrapped, so the
// arc must not cross the negative x direction from the centre; this holds while both points lie
// above the centre.
static void ajouterArc(QPolygonF &contour, const QPointF &centre, double rayon, const QPointF &de,
                       const QPointF &a)
{
    const double angleDe = qAtan2(de.y() - centre.y(), de.x() - centre.x());
    const double angleA = qAtan2(a.y() - centre.y(), a.x() - centre.x());
    const int pas = 48;
    for (int i = 0; i <= pas; ++i) {
        const double t = angleDe + (angleA - angleDe) * i / pas;
        contour << centre + QPointF(qCos(t), qSin(t)) * rayon;
    }
}

// Goes once around: the inner arc runs backwards so that the outline does not cross itself. The
// cuts are the straight joins between the arcs, and a fold point bends its join in two.
QPolygonF ChevronCourbe::contour(const ExtremiteChevron &gauche,
                                 const ExtremiteChevron &droite) const
{
    QPolygonF c;
    ajouterArc(c, centre(), rayonExterieur, gauche.exterieur, droite.exterieur);
    if (droite.plie)
        c << droite.pli;
    ajouterArc(c, centre(), rayonInterieur, droite.interieur, gauche.interieur);
    if (gauche.plie)
        c << gauche.pli;
    c << gauche.exterieur;
    return c;
}

QPolygonF RepereChevron::ecran(const QPolygonF &polygone) const
{
    QPolygonF resultat;
    for (const QPointF &point : polygone)
        resultat << ecran(point);
    return resultat;
}

// Both faces have the same span, shifted by the bevel. With bout 100, biseau 10 and a lean to the
// left, V runs from -110 to 100 and W from -100 to 110, which is why the right end reuses the left
// distances crosswise.
CoinsChevron coinsPenches(const ChevronCourbe &chevron, double bout, double biseau,
                          double angleCoupe, bool pencheAGauche)
{
    const double vGauche = pencheAGauche ? bout + biseau : bout;
    const double wGauche = pencheAGauche ? bout : bout + biseau;
    CoinsChevron coins;
    coins.vGauche = chevron.extremite(-vGauche, angleCoupe, true);
    coins.wGauche = chevron.extremite(-wGauche, angleCoupe, true);
    coins.vDroite = chevron.extremite(wGauche, angleCoupe, false);
    coins.wDroite = chevron.extremite(vGauche, angleCoupe, false);
    return coins;
}

void axeMilieu(QPainter &p, const RepereChevron &repere, double yHaut, double yBas)
{
    p.save();
    p.setPen(stylo(couleurRepere, 0.9, Qt::DashDotLine));
    p.drawLine(repere.ecran(QPointF(0, yHaut)), repere.ecran(QPointF(0, yBas)));
    p.restore();
}

Planche dessinerChevronSurPlanche(QPainter &p, const ChevronCourbe &chevron,
                                  const CoinsChevron &coins, const RepereChevron &repere)
{
    const QPointF tous[8] = {coins.vGauche.exterieur, coins.vGauche.interieur,
                             coins.vDroite.exterieur, coins.vDroite.interieur,
                             coins.wGauche.exterieur, coins.wGauche.interieur,
                             coins.wDroite.exterieur, coins.wDroite.interieur};
    // The corners give the sides and the bottom, as both arcs are lowest at their ends. They
    // cannot give the top: the crown rises to y = 0 between them, so the plank's upper edge is set
    // there.
    double xmin = tous[0].x(), xmax = tous[0].x(), ymin = tous[0].y();
    for (const QPointF &c : tous) {
        xmin = qMin(xmin, c.x());
        xmax = qMax(xmax, c.x());
        ymin = qMin(ymin, c.y());
    }
    Planche planche;
    planche.a = QPointF(xmin, 0.0);
    planche.b = QPointF(xmin, ymin);
    planche.c = QPointF(xmax, ymin);
    planche.d = QPointF(xmax, 0.0);

    p.save();
    p.setPen(stylo(couleurRepere, 1.0));
    p.setBrush(QColor(250, 247, 240));
    p.drawPolygon(QPolygonF() << repere.ecran(planche.a) << repere.ecran(planche.b)
                              << repere.ecran(planche.c) << repere.ecran(planche.d));

    // Visible face filled first, hidden face seen through it, then the
    // visible outline on top.
    const QPolygonF faceV = repere.ecran(chevron.contour(coins.vGauche, coins.vDroite));
    p.setPen(Qt::NoPen);
    p.setBrush(couleurBois);
    p.drawPolygon(faceV);
    p.setPen(stylo(couleurCachee, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(repere.ecran(chevron.contour(coins.wGauche, coins.wDroite)));
    p.setPen(stylo(couleurBoisFonce, 1.5));
    p.drawPolygon(faceV);
    p.restore();
    return planche;
}

void nommerCoinsChevron(QPainter &p, const Planche &planche, const CoinsChevron &coins,
                        const RepereChevron &repere, double taillePolice)
{
    PlaceurEtiquettes placeur(police(taillePolice, true, true));
    const QColor couleurPlanche = couleurRepere.darker(140);
    // These directions are in screen axes, where y grows downwards: a negative y puts the letter
    // above its point.
    const QPointF gaucheHaut(-1, -0.6), gaucheBas(-1, 0.6), droiteHaut(1, -0.6), droiteBas(1, 0.6);

    placeur.placer(p, repere.ecran(planche.a), QStringLiteral("A"), {gaucheHaut}, couleurPlanche);
    placeur.placer(p, repere.ecran(planche.b), QStringLiteral("B"), {gaucheBas}, couleurPlanche);
    placeur.placer(p, repere.ecran(planche.c), QStringLiteral("C"), {droiteBas}, couleurPlanche);
    placeur.placer(p, repere.ecran(planche.d), QStringLiteral("D"), {droiteHaut}, couleurPlanche);

    struct Coin
    {
        QPointF point;
        QString nom;
        bool cache;
    };
    // For each end: the outer-arc corner nearer the end of the board is named
    // outside, the other one above; the plank-bottom corners below, the left
    // one to the left.
    auto nommerBout = [&](const Coin &ext1, const Coin &ext2, const Coin &int1, const Coin &int2,
                          bool gauche) {
        const double sens = gauche ? -1.0 : 1.0;
        // The sign makes a larger value mean farther from the middle at either end. On the left,
        // outer corners at -110 and -100 give -10 * -1 = 10, so the first is outside. At equal x
        // the second one is taken as outside.
        const bool premierDehors = (ext1.point.x() - ext2.point.x()) * sens > 0;
        const Coin &dehors = premierDehors ? ext1 : ext2;
        const Coin &dedans = premierDehors ? ext2 : ext1;
        placeur.placer(p, repere.ecran(dehors.point), dehors.nom,
                       {QPointF(sens, 0.3), QPointF(sens, -0.9), QPointF(-sens, 0.6)},
                       dehors.cache ? couleurCachee : Qt::black);
        placeur.placer(p, repere.ecran(dedans.point), dedans.nom,
                       {QPointF(-sens * 0.2, -1), QPointF(-sens, 0.6), QPointF(-sens, -0.6)},
                       dedans.cache ? couleurCachee : Qt::black);
        const bool premierAGauche = int1.point.x() < int2.point.x();
        const Coin &aGauche = premierAGauche ? int1 : int2;
        const Coin &aDroite = premierAGauche ? int2 : int1;
        placeur.placer(p, repere.ecran(aGauche.point), aGauche.nom,
                       {QPointF(-0.55, 1), QPointF(0.55, 1), QPointF(-1, 0), QPointF(0.3, -1.2)},
                       aGauche.cache ? couleurCachee : Qt::black);
        placeur.placer(p, repere.ecran(aDroite.point), aDroite.nom,
                       {QPointF(0.55, 1), QPointF(-0.55, 1), QPointF(1, 0), QPointF(-0.3, -1.2)},
                       aDroite.cache ? couleurCachee : Qt::black);
    };
    nommerBout({coins.vGauche.exterieur, QStringLiteral("VA"), false},
               {coins.wGauche.exterieur, QStringLiteral("WA"), true},
               {coins.vGauche.interieur, QStringLiteral("VB"), false},
               {coins.wGauche.interieur, QStringLiteral("WB"), true}, true);
    nommerBout({coins.vDroite.exterieur, QStringLiteral("VD"), false},
               {coins.wDroite.exterieur, QStringLiteral("WD"), true},
               {coins.vDroite.interieur, QStringLiteral("VC"), false},
               {coins.wDroite.interieur, QStringLiteral("WC"), true}, false);
}

static QPointF croisementCercle(const QPointF &a, const QPointF &b, const QPointF &centre,
                                double rayon)
{
    // Crossing of the segment's line with the circle, the one nearer a.
    const QPointF d = unitaire(b - a);
    const QPointF w = a - centre;
    const double pb = QPointF::dotProduct(w, d);
    const double c = QPointF::dotProduct(w, w) - rayon * rayon;
    // Both roots are signed distances from a and are not limited to the segment, so the crossing
    // may lie before a or beyond b. If the line misses the circle, both fall on its point nearest
    // the centre.
    const double t = -pb - qSqrt(qMax(0.0, pb * pb - c));
    const double t2 = -pb + qSqrt(qMax(0.0, pb * pb - c));
    return a + d * (qAbs(t) < qAbs(t2) ? t : t2);
}

TraitTrace traitTraverse(const ChevronCourbe &chevron, double xHaut, double xBas, double yBas)
{
    TraitTrace trait;
    trait.haut = QPointF(xHaut, 0.0);
    trait.bas = QPointF(xBas, yBas);
    // Each crossing is sought from its own end of the line. For a vertical line at x = 60 and an
    // outer radius of 100, the distances from the top are 20 and 180, and 20 gives y = -20. The
    // bottom end must be nearer to the inner arc than to the far side of its circle.
    trait.extrados = croisementCercle(trait.haut, trait.bas, chevron.centre(), chevron.rayonExt());
    trait.intrados = croisementCercle(trait.bas, trait.haut, chevron.centre(), chevron.rayonInt());
    return trait;
}

void dessinerTrait(QPainter &p, const TraitTrace &trait, const RepereChevron &repere,
                   const QString &prefixe, bool cache, bool etiquettesAGauche, double taillePolice)
{
    const QColor couleur = cache ? couleurCachee : couleurAccent.darker(130);
    p.save();
    p.setPen(stylo(couleur, 1.2, cache ? Qt::DashLine : Qt::SolidLine));
    p.drawLine(repere.ecran(trait.haut), repere.ecran(trait.bas));
    p.restore();
    const QFont f = police(taillePolice, true, true);
    const double cote = etiquettesAGauche ? -1.0 : 1.0;
    // The suffixes 0 to 3 follow the line downwards: top end, outer arc, inner arc, bottom end.
    etiquette(p, repere.ecran(trait.haut), prefixe + QStringLiteral("0"), QPointF(cote * 0.6, -1),
              f, couleur);
    // Lowered by nine tenths of the font size, 9 for a size of 10, which separates this label from
    // the 0 label where the outer arc runs close to the top end.
    etiquette(p, repere.ecran(trait.extrados) + QPointF(0, taillePolice * 0.9),
              prefixe + QStringLiteral("1"), QPointF(cote, 0), f, couleur, 0);
    pointMarque(p, repere.ecran(trait.extrados), 1.8, couleur);
    etiquette(p, repere.ecran(trait.intrados), prefixe + QStringLiteral("2"), QPointF(cote, 0), f,
              couleur);
    etiquette(p, repere.ecran(trait.bas), prefixe + QStringLiteral("3"), QPointF(cote * 0.6, 1), f,
              couleur);
}
