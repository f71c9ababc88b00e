/*
 * Draws the pictures of the vault's construction guide, each function filling one image of fixed
 * size and returning it. The tracing and bevel pictures take their rafter from ChevronCourbe in
 * board coordinates, y upwards, and pass it through RepereChevron to the screen; the others
 * compute directly in pixels, y downwards. Directions are in degrees, counter-clockwise on screen,
 * so 270 points down. The two arrival pictures share one drawing routine and the two fixing
 * pictures another, each told on which side of the beam the rafters lie. Shapes are painted back
 * to front, so the order of the calls decides what covers what.
 */
#include "chevronCourbe.h"
#include "dessins.h"
#include "outilsDessin.h"

#include <QPainterPath>
#include <QtMath>

#include <cmath>

using namespace dessin;

namespace {

const QColor couleurCale(196, 150, 90);
// Paler than the other wood, for rafters seen beyond a beam or behind the main subject, so that
// the part being explained stands out.
const QColor couleurBoisLointain(236, 224, 200);
const QColor couleurMetal(95, 100, 110);

// Built on each call and not kept as a constant like the colours: namespace constants are
// initialised before main runs, while a QFont needs the QGuiApplication to exist.
QFont policeEtiquette()
{
    return police(11, true, true);
}

QFont policeNote()
{
    return police(11, false, true);
}

// A label joined by a thin line to the point it names.
void renvoi(QPainter &p, const QPointF &point, const QPointF &ancre, const QString &t,
            Qt::Alignment alignement, const QColor &couleur = couleurBoisFonce)
{
    // The save and restore keep the leader's thin pen from leaking into whatever the caller draws
    // next; the other helpers here that set a pen or brush do the same.
    p.save();
    p.setPen(stylo(couleurRepere.darker(120), 0.8));
    p.drawLine(point, ancre);
    p.restore();
    pointMarque(p, point, 1.6, couleurRepere.darker(140));
    // Moves the text 3 pixels off the end of the line, to the left for right-aligned text and to
    // the right for left-aligned text. Centred text stays on the anchor. Callers pass only the
    // horizontal alignment, since the vertical centring is added below.
    const double ecart = (alignement & Qt::AlignRight)  ? -3.0
                         : (alignement & Qt::AlignLeft) ? 3.0
                                                        : 0.0;
    texte(p, ancre + QPointF(ecart, 0), t, alignement | Qt::AlignVCenter, policeNote(), couleur);
}

// Closed outline with a dark edge and a fill, used for wood parts throughout. A later piece covers
// an earlier one where they overlap, and several pictures count on that to hide ends and joints.
void piece(QPainter &p, const QPolygonF &contour, const QColor &fond = couleurBois)
{
    p.save();
    p.setPen(stylo(couleurBoisFonce, 1.3));
    p.setBrush(fond);
    p.drawPolygon(contour);
    p.restore();
}

// A board seen face on: the band of width `largeur` about the segment a-b.
QPolygonF bande(const QPointF &a, const QPointF &b, double largeur)
{
    // Steps half the width to each side along the normal. For a = (0, 0), b = (10, 0) and a width
    // of 4, n is (0, 2) and the corners are (0, 2), (10, 2), (10, -2) and (0, -2). The two points
    // must differ, or the segment has no direction.
    const QPointF u = unitaire(b - a);
    const QPointF n(-u.y() * largeur / 2, u.x() * largeur / 2);
    return QPolygonF() << a + n << b + n << b - n << a - n;
}

// A screw seen through the wood: the shank dashed from its head.
void vis(QPainter &p, const QPointF &tete, const QPointF &pointe)
{
    p.save();
    p.setPen(stylo(couleurMetal.darker(120), 1.6, Qt::DashLine));
    p.drawLine(tete, pointe);
    // The head is painted after the shank so that its filled disc hides the start of the dashes.
    p.setPen(stylo(couleurMetal.darker(120), 1.1));
    p.setBrush(QColor(200, 204, 210));
    p.drawEllipse(tete, 3.0, 3.0);
    p.restore();
}

// Where the line through a along da meets the line through b along db. The directions need not be
// unit vectors, but they must not be parallel, since det would then be zero. The point is found on
// the first line: a = (0, 0), da = (1, 0), b = (5, -2), db = (0, 1) give det 1, t 5 and the point
// (5, 0).
QPointF croisementDroites(const QPointF &a, const QPointF &da, const QPointF &b, const QPointF &db)
{
    const double det = da.x() * db.y() - da.y() * db.x();
    const double t = ((b.x() - a.x()) * db.y() - (b.y() - a.y()) * db.x()) / det;
    return a + da * t;
}

// Sweep from direction a to direction b (degrees, counter-clockwise on
// screen), the short way round.
double ecartAngle(double a, double b)
{
    // fmod keeps the sign of b - a, so e lies strictly between -360 and 360, and one turn at most
    // brings it into the range above -180 up to and including 180. From 350 to 10 the difference
    // -340 becomes 20; from 270 to 248 it stays -22, a clockwise sweep.
    double e = std::fmod(b - a, 360.0);
    if (e > 180)
        e -= 360;
    if (e <= -180)
        e += 360;
    return e;
}

// Left unfilled so that the corner it surrounds stays visible. The same ring serves as the key in
// the tracing picture's legend.
void cerclerPoint(QPainter &p, const QPointF &point)
{
    p.save();
    p.setPen(stylo(couleurAccent, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(point, 5.5, 5.5);
    p.restore();
}

} // namespace

// Shows a whole right-leaning rafter on its plank, with the tracing angle marked at both ends of
// the visible face and rings around the corners that the template must keep. The plank and rafter
// go down first, then the angles and rings, and the corner names last so that they stay readable.
QImage dessinerGuideAngleTracage()
{
    QImage image = nouvelleImage(400, 177);
    QPainter p(&image);
    preparer(p);

    const ChevronCourbe chevron(560.0, 54.0);
    const RepereChevron repere(QPointF(200.0, 24.0));
    const double angleCoupe = 22.0;
    // The false stands for a right lean, which makes the hidden face the longer one at the low-x
    // end and the visible face the longer one at the high-x end, each reaching 150 + 14 = 164 from
    // the middle. The list of ringed corners depends on this choice and must be swapped if the
    // lean changes.
    const CoinsChevron coins = coinsPenches(chevron, 150.0, 14.0, angleCoupe, false);
    const Planche planche = dessinerChevronSurPlanche(p, chevron, coins, repere);

    // Middle line of the board through O1.
    axeMilieu(p, repere, 5, planche.b.y() - 4);
    etiquette(p, repere.ecran(QPointF(0, 0)), QStringLiteral("O1"), QPointF(0.8, -1),
              police(10.5, true, true));

    // Tracing angle of the lower end: between the plank's width (vertical)
    // and the cut line VA-VB of the top face.
    const QPointF va = repere.ecran(coins.vGauche.exterieur);
    // The angle is measured from the converted points, not taken from angleCoupe, so the arc keeps
    // to the cut line even if the rafter's dimensions are changed.
    const QPointF vb = repere.ecran(coins.vGauche.interieur);
    p.save();
    p.setPen(stylo(couleurCote, 1.0, Qt::DashDotLine));
    p.drawLine(va, QPointF(va.x(), repere.ecran(planche.b).y()));
    p.restore();
    // The sweep starts at 270, the plumb line down the plank's width, and its sign follows the
    // cut: a line running at 292 degrees gives +22, and the mirrored one at the other end, at 248,
    // gives -22. Both arcs therefore open towards their own cut line with the same starting
    // direction.
    const double ecartBas = ecartAngle(270, angleEcran(va, vb));
    arcAngle(p, va, 34, 270, ecartBas, QString(), police(14, true), 0);
    texte(p, va + QPointF(30, 34), QStringLiteral("α"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(15, true), couleurCote);
    // The same angle at the upper end, mirrored.
    const QPointF vd = repere.ecran(coins.vDroite.exterieur);
    const QPointF vc = repere.ecran(coins.vDroite.interieur);
    p.save();
    p.setPen(stylo(couleurCote, 1.0, Qt::DashDotLine));
    p.drawLine(vd, QPointF(vd.x(), repere.ecran(planche.b).y()));
    p.restore();
    const double ecartHaut = ecartAngle(270, angleEcran(vd, vc));
    arcAngle(p, vd, 34, 270, ecartHaut, QString(), police(14, true), 0);
    texte(p, vd + QPointF(-30, 34), QStringLiteral("α"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(15, true), couleurCote);

    // The template keeps the outline that reaches farthest from the middle:
    // W at the lower end, V at the upper end here.
    for (const QPointF &loin : {coins.wGauche.exterieur, coins.wGauche.interieur,
                                coins.vDroite.exterieur, coins.vDroite.interieur})
        cerclerPoint(p, repere.ecran(loin));

    nommerCoinsChevron(p, planche, coins, repere, 11);

    legende(
        p, QPointF(200, 142),
        QStringLiteral("α : angle de traçage des bouts, mesuré depuis la largeur de la planche"),
        11);
    // Repeats the ring beside the text, as the key to the marked corners.
    const QPointF rond(44, 161);
    cerclerPoint(p, rond);
    texte(p, rond + QPointF(10, 0),
          QStringLiteral("points les plus loin du centre, à marquer sur le gabarit"),
          Qt::AlignLeft | Qt::AlignVCenter, policeNote(), QColor(60, 60, 60), false);
    return image;
}

// Two views of one rafter end, parted by a line at x = 200: on the left the end as it lies on the
// plank, on the right a section through the thickness, where the bevel between the faces V and W
// shows as the angle omega.
QImage dessinerGuideAngleCoupe()
{
    QImage image = nouvelleImage(400, 162);
    QPainter p(&image);
    preparer(p);
    const QFont titre = police(10.5, true, true);
    const QFont noms = policeEtiquette();

    // Left: the lower end on the plank, seen from above.
    texte(p, QPointF(98, 10), QStringLiteral("vue de dessus"), Qt::AlignHCenter | Qt::AlignVCenter,
          titre, couleurBoisFonce, false);
    {
        p.save();
        // The plank routine draws a complete rafter, so the clip keeps just its low-x end in the
        // left half. It has to be lifted before the white strip and the labels, which are not
        // meant to be cut by it.
        p.setClipRect(QRectF(0, 18, 186, 110));
        const ChevronCourbe chevron(560.0, 46.0);
        // The 172 is the rafter's reach, 158 + 14, so its farthest end comes about 30 pixels from
        // the image's left edge. It has to follow if either length passed to coinsPenches changes.
        const RepereChevron repere(QPointF(30 + 172, 30.0));
        const CoinsChevron coins = coinsPenches(chevron, 158.0, 14.0, 14.0, false);
        const Planche planche = dessinerChevronSurPlanche(p, chevron, coins, repere);
        p.restore();
        const double xCassure = 182;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Wipes the last few pixels before the clip's edge, from 182 to 186, so that the break
        // line drawn next ends the board in place of a straight cut.
        p.drawRect(QRectF(xCassure, 18, 18, 110));
        p.restore();
        cassure(p, QPointF(xCassure, repere.ecran(planche.a).y() - 3),
                QPointF(xCassure, repere.ecran(planche.b).y() + 3), 3);
        etiquette(p, repere.ecran(coins.vGauche.exterieur), QStringLiteral("VA"),
                  QPointF(0.3, -1.1), noms);
        etiquette(p, repere.ecran(coins.vGauche.interieur), QStringLiteral("VB"), QPointF(0.9, 0.6),
                  noms);
        etiquette(p, repere.ecran(coins.wGauche.exterieur), QStringLiteral("WA"), QPointF(-1, 0.2),
                  noms, couleurCachee);
        etiquette(p, repere.ecran(coins.wGauche.interieur), QStringLiteral("WB"), QPointF(-0.7, 1),
                  noms, couleurCachee);
        texte(p, QPointF(98, 120), QStringLiteral("le trait W (caché) est décalé"),
              Qt::AlignHCenter | Qt::AlignVCenter, policeNote(), couleurCachee);
    }

    // Right: the same end cut across the board's thickness.
    texte(p, QPointF(305, 10), QStringLiteral("coupe dans l'épaisseur"),
          Qt::AlignHCenter | Qt::AlignVCenter, titre, couleurBoisFonce, false);
    const double omega = 22.0;
    const double yV = 58, yW = 100;
    const QPointF va(262, yV);
    // WA lies left of VA by the thickness times the tangent of omega: 42 × tan 22° is about 17, so
    // x goes from 262 to about 245. The hidden face is the longer one here, as in the left view.
    const QPointF wa(va.x() - (yW - yV) * qTan(qDegreesToRadians(omega)), yW);
    const double xFin = 384;
    piece(p, QPolygonF() << va << QPointF(xFin, yV) << QPointF(xFin, yW) << wa);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Covers the section's closing edge at the right, since the board goes on past the picture;
    // the break line then takes its place.
    p.drawRect(QRectF(xFin - 2, yV - 4, 20, yW - yV + 8));
    p.restore();
    cassure(p, QPointF(xFin - 2, yV - 3), QPointF(xFin - 2, yW + 3), 3);

    // The saw blade along the cut, tilted by omega, on the side cut away.
    const QPointF leLong = unitaire(va - wa);
    // leLong runs from WA up to VA, and this normal to it points up and to the left, away from the
    // kept wood. The blade is 5 wide with its axis 3 off the cut, which leaves half a pixel
    // between blade and board.
    const QPointF versDechet(leLong.y(), -leLong.x());
    const QPolygonF lame =
        bande(wa - leLong * 8 + versDechet * 3, va + leLong * 42 + versDechet * 3, 5);
    p.save();
    p.setPen(stylo(couleurMetal, 1.0));
    p.setBrush(QColor(190, 195, 205, 220));
    p.drawPolygon(lame);
    p.restore();
    texte(p, va + leLong * 42 + QPointF(10, 3), QStringLiteral("lame inclinée de ω"),
          Qt::AlignLeft | Qt::AlignVCenter, policeNote(), couleurMetal.darker(130));

    p.save();
    p.setPen(stylo(couleurCote, 1.0, Qt::DashDotLine));
    p.drawLine(va, QPointF(va.x(), yW + 6));
    p.restore();
    // The arc starts on the cut line, at 270 - 22 = 248 degrees, and sweeps up to the plumb line
    // at 270.
    arcAngle(p, va, 30, 270 - omega, omega, QString(), police(14, true), 0);
    texte(p, va + QPointF(12, 30), QStringLiteral("ω"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(15, true), couleurCote);

    etiquette(p, va, QStringLiteral("VA"), QPointF(0.5, -1.2), noms);
    etiquette(p, wa, QStringLiteral("WA"), QPointF(-1.2, 0.6), noms, couleurCachee);
    texte(p, QPointF(336, yV - 8), QStringLiteral("face V (dessus)"),
          Qt::AlignHCenter | Qt::AlignVCenter, policeNote(), couleurBoisFonce, false);
    texte(p, QPointF(336, yW + 10), QStringLiteral("face W (cachée)"),
          Qt::AlignHCenter | Qt::AlignVCenter, policeNote(), couleurCachee, false);
    // An offset of 0 keeps the dimension on its two points, inside the board and just short of the
    // break.
    cote(p, QPointF(xFin - 16, yW), QPointF(xFin - 16, yV), 0, QStringLiteral("e"),
         police(11, true));

    p.save();
    p.setPen(stylo(couleurRepere, 0.8));
    p.drawLine(QPointF(200, 20), QPointF(200, 128));
    p.restore();
    legende(p, QPointF(200, 146),
            QStringLiteral("ω : angle de coupe du bout (biseau), à régler sur la scie"), 11);
    return image;
}

namespace {

// The edge rafters where they meet a beam: the beam is a band, each rafter
// leaves on it the footprint of its thickness, slanted by the arrival angle,
// one every interval; the rafters themselves go on beyond the band on the
// side they come from (above the band, or below it when `parDessous`).
void dessinerArrivees(QPainter &p, const QRectF &poutre, bool parDessous, const QString &nomAngle,
                      const QString &nomIntervalle)
{
    // The slant seen on the beam, in degrees from its length. pente is the rise for one pixel
    // sideways, about 2.48 here, so over a beam 38 high a rafter shifts by about 15 pixels between
    // the two edges.
    const double angle = 68.0;
    const double pente = qTan(qDegreesToRadians(angle));
    const double h = poutre.height();
    // Length along the beam of a rafter 10 thick crossing it aslant: 10 / sin 68° is about 10.8.
    const double epaisseur = 10.0 / qSin(qDegreesToRadians(angle));
    const double pas = 76.0;
    const double longueurDehors = 40.0;
    QVector<double> pieds; // x of each rafter's left trace on the beam's lower edge
    // A foot is kept only if its slanted trace also ends 6 pixels before the beam's right end.
    // With a beam from 12 to 388 the feet fall at 58, 134, 210 and 286; the next, at 362, would
    // run too far.
    for (double x = poutre.left() + 46; x + epaisseur + h / pente < poutre.right() - 6; x += pas)
        pieds << x;

    p.save();
    p.setPen(stylo(couleurBoisFonce, 1.4));
    p.setBrush(QColor(226, 200, 150));
    p.drawRect(poutre);
    p.restore();

    const QPointF montee(1.0 / pente, -1.0); // along a rafter, one pixel up per step
    for (double x : pieds) {
        const QPointF basGauche(x, poutre.bottom());
        const QPointF basDroite(x + epaisseur, poutre.bottom());
        // montee rises one pixel per unit, so multiplying it by the beam's height lands exactly on
        // the upper edge.
        const QPointF hautGauche = basGauche + montee * h;
        const QPointF hautDroite = basDroite + montee * h;
        // The rafter beyond the beam, toward where it comes from.
        const QPointF dehors = unitaire(montee) * longueurDehors;
        QPolygonF suite;
        if (parDessous)
            suite << basGauche << basDroite << basDroite - dehors << basGauche - dehors;
        else
            suite << hautGauche << hautDroite << hautDroite + dehors << hautGauche + dehors;
        // The pale continuation is painted before the footprint, so the footprint's darker outline
        // stays whole along the edge they share.
        p.save();
        p.setPen(stylo(couleurBoisFonce.lighter(250), 1.0));
        p.setBrush(couleurBoisLointain);
        p.drawPolygon(suite);
        p.restore();
        piece(p, QPolygonF() << basGauche << basDroite << hautDroite << hautGauche);
    }

    // The interval between two rafters, along the beam.
    const QFont f = police(11, true, true);
    // The dimension spans the third and fourth rafters, hence the need for four feet.
    if (pieds.size() >= 4) {
        const double yCote = parDessous ? poutre.top() : poutre.bottom();
        // Measured on the edge that the rafters do not leave from, where there is room. On the
        // upper edge the traces have already moved right by h / pente, so the starting point moves
        // with them; the sign of the offset puts the dimension outside the beam.
        const double xA = parDessous ? pieds[2] + h / pente : pieds[2];
        cote(p, QPointF(xA, yCote), QPointF(xA + pas, yCote), parDessous ? 14 : -14, nomIntervalle,
             f);
    }

    // The arrival angle, between the beam's length and a rafter's face.
    if (!pieds.isEmpty()) {
        // The corner is taken on the free edge: the first footprint's upper left corner when the
        // rafters go down, its lower right corner otherwise. The sweep goes from 180 to 248 in the
        // first case and from 0 to 68 in the second, which is the same angle seen from the
        // opposite side.
        const QPointF sommet = parDessous ? QPointF(pieds[0] + h / pente, poutre.top())
                                          : QPointF(pieds[0] + epaisseur, poutre.bottom());
        const double depart = parDessous ? 180.0 : 0.0;
        arcAngle(p, sommet, 26, depart, parDessous ? angle : angle, QString(), f, 0);
        const QPointF surArc = surDirection(sommet, depart + angle / 2, 26);
        const QPointF ancre = parDessous ? QPointF(sommet.x() - 34, poutre.top() - 16)
                                         : QPointF(sommet.x() + 34, poutre.bottom() + 18);
        renvoi(p, surArc, ancre, nomAngle, parDessous ? Qt::AlignRight : Qt::AlignLeft,
               couleurCote);
    }
}

} // namespace

// The rafters leave upwards from the sill, and their 40-pixel ends climb about 37, from y = 50 to
// y = 13. The band below the beam stays free for the interval, the angle's name and the legend.
QImage dessinerGuideArriveeSabliere()
{
    QImage image = nouvelleImage(400, 140);
    QPainter p(&image);
    preparer(p);
    dessinerArrivees(p, QRectF(12, 50, 376, 38), false, QStringLiteral("angle d'arrivée"),
                     QStringLiteral("intervalle"));
    legende(p, QPointF(200, 130),
            QStringLiteral("sablière vue de dessus : pieds des chevrons de bord penchés à droite"),
            11);
    return image;
}

// The same drawing with the rafters coming from below the ridge beam, so the interval and the
// angle's name move above it and the rafter ends hang down to about y = 117, over the legend.
QImage dessinerGuideArriveeFaitiere()
{
    QImage image = nouvelleImage(400, 140);
    QPainter p(&image);
    preparer(p);
    dessinerArrivees(p, QRectF(12, 42, 376, 38), true, QStringLiteral("angle"),
                     QStringLiteral("intervalle horizontal"));
    legende(p, QPointF(200, 131),
            QStringLiteral("faîtière vue de côté : bouts des chevrons de bord penchés à droite"),
            11);
    return image;
}

namespace {

// Edge rafters fixed on a beam, seen from outside the vault: each rafter end
// is screwed on the beam, and wedges screwed on the beam on both sides of
// it stop it sliding along the beam. The beam is under the rafters, or over
// them when `dessous` is false.
void dessinerFixation(QPainter &p, const QRectF &poutre, bool chevronsAuDessus,
                      const QString &nomPoutre)
{
    const double angle = 58.0;
    const QPointF u = surDirection(QPointF(0, 0), angle, 1.0); // up along a rafter
    const double largeur = 15.0;
    const double longueur = 78.0;
    // Height of the contact line between beam and rafters. Together with sensVersPoutre, which
    // points from that line into the beam, it lets one set of steps serve both positions.
    const double face = chevronsAuDessus ? poutre.top() : poutre.bottom();
    const QPointF sensVersPoutre = chevronsAuDessus ? QPointF(0, 1) : QPointF(0, -1);

    p.save();
    p.setPen(stylo(couleurBoisFonce, 1.4));
    p.setBrush(QColor(226, 200, 150));
    p.drawRect(poutre);
    p.restore();

    // Rafters leaning right: from their feet on the sill plate they rise to
    // the right, from their tops against the ridge they fall to the left.
    const QList<double> milieux =
        chevronsAuDessus ? QList<double>{104.0, 190.0} : QList<double>{126.0, 206.0};
    QVector<QPointF> tetesVis, cales, milieuxChevrons;
    for (double x : milieux) {
        const QPointF pied(x, face);
        const QPointF n(-u.y(), u.x());
        // The rafter: its end lies on the beam's face.
        const QPointF cote1 = croisementDroites(pied + n * (largeur / 2), u, pied, QPointF(1, 0));
        // Each long side of the rafter is extended to the beam's face, so the end is cut flat
        // against it. The slant widens the end from 15 to 15 / sin 58°, about 17.7, with half on
        // each side of pied.
        const QPointF cote2 = croisementDroites(pied - n * (largeur / 2), u, pied, QPointF(1, 0));
        const QPointF loin = chevronsAuDessus ? u * longueur : -u * longueur;
        piece(p, QPolygonF() << cote1 << cote2 << cote2 + loin << cote1 + loin);
        const double gauche = qMin(cote1.x(), cote2.x());
        const double droite = qMax(cote1.x(), cote2.x());

        // Wedges: a triangle in the acute angle, a block on the other side.
        const double hCale = 11.0;
        const QPointF versRafter = -sensVersPoutre * hCale;
        // A rafter rising to the right closes its acute angle on the right when it stands on the
        // beam, and on the left when it hangs from it.
        const bool aiguADroite = chevronsAuDessus;
        QPolygonF triangle, bloc;
        if (aiguADroite) {
            // Finds where the wedge's outer edge, 11 from the beam, meets the rafter's side, about
            // 6.9 further along. The wedge thus lies flush against the leaning wood; it has four
            // corners, 24 long on the beam and about 17 on the outer edge.
            const QPointF hautFace = croisementDroites(QPointF(droite, face) + versRafter,
                                                       QPointF(1, 0), QPointF(droite, face), u);
            triangle << QPointF(droite, face) << QPointF(droite + 24, face)
                     << QPointF(droite + 24, face) + versRafter << hautFace;
            // The block's upper corner follows the same slant on the other side, so it leaves no
            // gap under the rafter.
            const QPointF hautGauche = croisementDroites(QPointF(gauche, face) + versRafter,
                                                         QPointF(1, 0), QPointF(gauche, face), u);
            bloc << QPointF(gauche - 22, face) << QPointF(gauche, face) << hautGauche
                 << QPointF(gauche - 22, face) + versRafter;
        } else {
            // The mirrored case: versRafter now points down, and following the rafter down moves
            // the corner to the left.
            const QPointF basFace = croisementDroites(QPointF(gauche, face) + versRafter,
                                                      QPointF(1, 0), QPointF(gauche, face), u);
            triangle << QPointF(gauche, face) << QPointF(gauche - 24, face)
                     << QPointF(gauche - 24, face) + versRafter << basFace;
            const QPointF basDroite = croisementDroites(QPointF(droite, face) + versRafter,
                                                        QPointF(1, 0), QPointF(droite, face), u);
            bloc << QPointF(droite + 22, face) << QPointF(droite, face) << basDroite
                 << QPointF(droite + 22, face) + versRafter;
        }
        piece(p, triangle, couleurCale);
        piece(p, bloc, couleurCale);
        // The block is 11 deep, so its centre is 5.5 from the beam's face and a screw reaching 16
        // further goes about 10.5 into the beam. The wedge's screw ends at the same depth.
        const QPointF milieuBloc = bloc.boundingRect().center();
        vis(p, milieuBloc - sensVersPoutre * 1.0, milieuBloc + sensVersPoutre * 16);
        const QPointF milieuTriangle = triangle.boundingRect().center();
        vis(p, milieuTriangle, milieuTriangle + sensVersPoutre * 16);

        // The rafter's own screw, driven slantwise through its end.
        const QPointF teteVis = (cote1 + cote2) / 2 + (chevronsAuDessus ? u : -u) * 24;
        // The head sits on the rafter's axis 24 from its end, while the tip goes straight into the
        // beam 12 past the contact point, so the screw runs steeper than the rafter.
        vis(p, teteVis, (cote1 + cote2) / 2 + sensVersPoutre * 12);
        // The points are kept and named after the loop, so no leader is covered by the second
        // rafter or its wedges. The labels index up to the second entry, so milieux needs at least
        // two values.
        tetesVis << teteVis;
        cales << (chevronsAuDessus ? milieuTriangle : milieuBloc);
        milieuxChevrons << (cote1 + cote2) / 2 + (chevronsAuDessus ? u : -u) * 52;
    }

    texte(p, QPointF(poutre.left() + 8, poutre.center().y()), nomPoutre,
          Qt::AlignLeft | Qt::AlignVCenter, police(11, true, true), couleurBoisFonce);
    if (chevronsAuDessus) {
        renvoi(p, milieuxChevrons[0], milieuxChevrons[0] + QPointF(-28, -4),
               QStringLiteral("chevron de bord"), Qt::AlignRight);
        renvoi(p, tetesVis[0], QPointF(tetesVis[0].x() + 46, tetesVis[0].y() - 14),
               QStringLiteral("vis"), Qt::AlignHCenter);
        renvoi(p, cales[1], QPointF(cales[1].x() + 10, cales[1].y() - 28), QStringLiteral("cale"),
               Qt::AlignHCenter);
    } else {
        renvoi(p, milieuxChevrons[0], QPointF(milieuxChevrons[0].x() - 8, 128),
               QStringLiteral("chevron de bord"), Qt::AlignHCenter);
        renvoi(p, tetesVis[1], QPointF(tetesVis[1].x() + 26, tetesVis[1].y() + 26),
               QStringLiteral("vis"), Qt::AlignHCenter);
        renvoi(p, cales[0], QPointF(cales[0].x() + 4, cales[0].y() + 30), QStringLiteral("cale"),
               Qt::AlignHCenter);
    }
}

} // namespace

// The beam is near the bottom of the image, and the rafters above it end around y = 30.
QImage dessinerGuideFixationSabliere()
{
    QImage image = nouvelleImage(250, 141);
    QPainter p(&image);
    preparer(p);
    dessinerFixation(p, QRectF(6, 96, 238, 28), true, QStringLiteral("sablière"));
    return image;
}

// Here the beam is at the top, and the rafters hang to about y = 112, which leaves the strip below
// them for the name of the edge rafter.
QImage dessinerGuideFixationFaitiere()
{
    QImage image = nouvelleImage(250, 141);
    QPainter p(&image);
    preparer(p);
    dessinerFixation(p, QRectF(6, 16, 238, 30), false, QStringLiteral("faîtière"));
    return image;
}

// Builds the beam in polar coordinates about one centre, angles from 8 degrees at the sill to 84
// at the ridge. The beam comes first, then its joints, the rafter stubs and the interval; the sill
// and ridge follow to cover the beam's ends, and an inset explains how the boards are nailed
// together.
QImage dessinerGuideRives()
{
    QImage image = nouvelleImage(250, 273);
    QPainter p(&image);
    preparer(p);

    // The right half of the vault seen from its end: the edge beam follows
    // the arc from the sill plate (bottom right) to the ridge (top left).
    const QPointF centre(10, 260);
    const double rExt = 190, rInt = 160;
    const double debut = 8, fin = 84;
    auto surArc = [&](double r, double a) { return surDirection(centre, a, r); };
    auto arc = [&](double r, double a1, double a2) {
        QPolygonF l;
        // Approximates the arc by 60 straight segments. Swapping the two angles gives the same
        // points in reverse, which the beam's outline needs.
        for (int i = 0; i <= 60; ++i)
            l << surArc(r, a1 + (a2 - a1) * i / 60);
        return l;
    };
    // Goes along the outer arc and comes back along the inner one, so the points form a single
    // closed band that does not cross itself.
    QPolygonF rive = arc(rExt, debut, fin);
    for (const QPointF &q : arc(rInt, fin, debut))
        rive << q;
    piece(p, rive);

    // Nail-laminated: short boards, the joints of the row behind (dashed)
    // halfway between those of the front row.
    const double pasJoints = 26.0;
    p.save();
    p.setPen(stylo(couleurBoisFonce, 1.3));
    // Front joints fall at 34 and 60 degrees and hidden ones at 21, 47 and 73. Stopping 4 degrees
    // before the ridge avoids a sliver of board at the end.
    for (double a = debut + pasJoints; a < fin - 4; a += pasJoints)
        p.drawLine(surArc(rExt, a), surArc(rInt, a));
    p.setPen(stylo(couleurCachee, 1.1, Qt::DashLine));
    for (double a = debut + pasJoints / 2; a < fin - 4; a += pasJoints)
        p.drawLine(surArc(rExt, a), surArc(rInt, a));
    p.restore();

    // The edge rafters of one type meet the beam one interval apart along
    // the arc.
    const double pasChevrons = 11.0;
    const double premier = debut + 8;
    for (double a = premier; a < fin - 5; a += pasChevrons) {
        const QPointF q = surArc(rInt, a);
        // Unit tangent to the arc at angle a; with versCentre it gives each stub its own axes, 8
        // wide and 20 long, starting on the inner arc and pointing at the centre. The angles run
        // from 16 to 71 in steps of 11, which makes six stubs.
        const QPointF t = surDirection(QPointF(0, 0), a - 90, 1.0);
        const QPointF versCentre = -surDirection(QPointF(0, 0), a, 1.0);
        piece(p,
              QPolygonF() << q - t * 4 << q + t * 4 << q + t * 4 + versCentre * 20
                          << q - t * 4 + versCentre * 20,
              couleurBoisLointain);
        pointMarque(p, q, 2.0, couleurAccent.darker(120));
    }
    {
        // These two angles, 38 and 49, are those of the third and fourth stubs. The dimension arc
        // runs 10 outside the beam, and the dotted lines carry it back through the beam to the
        // feet on the inner arc.
        const double a1 = premier + 2 * pasChevrons, a2 = premier + 3 * pasChevrons;
        const double r = rExt + 10;
        p.save();
        p.setPen(stylo(couleurCote, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(arc(r, a1, a2));
        p.drawLine(surArc(rExt + 2, a1), surArc(r + 4, a1));
        p.drawLine(surArc(rExt + 2, a2), surArc(r + 4, a2));
        p.setPen(stylo(couleurCote, 0.8, Qt::DotLine));
        p.drawLine(surArc(rInt, a1), surArc(rExt, a1));
        p.drawLine(surArc(rInt, a2), surArc(rExt, a2));
        p.restore();
        pointeFleche(p, surArc(r, (a1 + a2) / 2), surArc(r, a1), 6, couleurCote);
        pointeFleche(p, surArc(r, (a1 + a2) / 2), surArc(r, a2), 6, couleurCote);
        texte(p, surArc(r + 4, (a1 + a2) / 2) + QPointF(4, -2), QStringLiteral("intervalle"),
              Qt::AlignLeft | Qt::AlignVCenter, police(11, true, true), couleurCote);
    }

    // The sill plate and the ridge at the two ends of the beam.
    const QPointF bas = surArc(rExt, debut);
    // The beam's end is cut along a radius, so its inner corner lies about 4 pixels lower than the
    // outer one and drops below the plate's top. Painting the plate afterwards hides that corner
    // and makes the beam look seated on it.
    piece(p,
          QPolygonF() << QPointF(bas.x() - 56, bas.y() + 1) << QPointF(bas.x() + 6, bas.y() + 1)
                      << QPointF(bas.x() + 6, bas.y() + 13) << QPointF(bas.x() - 56, bas.y() + 13),
          QColor(226, 200, 150));
    texte(p, QPointF(bas.x() - 25, bas.y() + 7), QStringLiteral("sablière"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(10, true, true), couleurBoisFonce, false);
    const QPointF haut = surArc(rExt, fin);
    piece(p,
          QPolygonF() << QPointF(haut.x() - 14, haut.y() - 2) << QPointF(haut.x() - 2, haut.y() - 2)
                      << QPointF(haut.x() - 2, haut.y() + 36)
                      << QPointF(haut.x() - 14, haut.y() + 36),
          QColor(226, 200, 150));
    renvoi(p, QPointF(haut.x() - 8, haut.y() + 4), QPointF(haut.x() + 20, haut.y() - 26),
           QStringLiteral("faîtière"), Qt::AlignLeft);

    renvoi(p, surArc((rExt + rInt) / 2, 62), QPointF(64, 164), QStringLiteral("rive"),
           Qt::AlignHCenter);
    // The leader starts 12 inside the inner arc, so it lands on the second stub.
    renvoi(p, surArc(rInt - 12, premier + pasChevrons), QPointF(84, 220),
           QStringLiteral("chevrons de bord"), Qt::AlignHCenter);

    // Inset: the rows of boards nailed on each other, joints staggered.
    const QRectF cadre(140, 24, 104, 30);
    texte(p, QPointF(cadre.center().x(), cadre.top() - 10), QStringLiteral("lamellé cloué"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(11, true, true), couleurBoisFonce, false);
    const double hRangee = 10;
    for (int rangee = 0; rangee < 3; ++rangee) {
        const double y = cadre.top() + rangee * hRangee;
        // Every other row starts half a board, 26 of 52, further left. The minimum and maximum
        // below trim the boards to the frame: the middle row becomes pieces of 26, 52 and 26, so
        // its joints fall halfway between those of its neighbours.
        const double decalage = rangee % 2 == 0 ? 0 : 26;
        for (double x = cadre.left() - decalage; x < cadre.right(); x += 52) {
            const double x1 = qMax(cadre.left(), x), x2 = qMin(cadre.right(), x + 52);
            piece(p, QPolygonF() << QPointF(x1, y) << QPointF(x2, y) << QPointF(x2, y + hRangee)
                                 << QPointF(x1, y + hRangee));
        }
    }
    for (double x : {cadre.left() + 14, cadre.left() + 64}) {
        p.save();
        p.setPen(stylo(couleurMetal, 1.4));
        // The nails go down 26 from the top of the frame, through two rows of 10 and into the
        // third, and stand clear of the joints.
        p.drawLine(QPointF(x, cadre.top() - 3), QPointF(x, cadre.top() + 2.6 * hRangee));
        p.drawLine(QPointF(x - 3, cadre.top() - 3), QPointF(x + 3, cadre.top() - 3));
        p.restore();
    }
    legende(p, QPointF(cadre.center().x(), cadre.bottom() + 10), QStringLiteral("joints décalés"),
            11);
    legende(p, QPointF(cadre.center().x(), cadre.bottom() + 22),
            QStringLiteral("d'une rangée à l'autre"), 11);
    return image;
}

// The upper part shows a node with its offset d, the lower part a bolted variant in section. Both
// butting rafters are painted before the through rafter, so the latter lies on top and its faces
// close the joints.
QImage dessinerGuideAssemblage()
{
    QImage image = nouvelleImage(199, 223);
    QPainter p(&image);
    preparer(p);

    // A node seen from outside the vault: the through rafter, and the two
    // rafters that butt against its faces at the two ends of the node offset.
    const QPointF centre(100, 78);
    const QPointF u = surDirection(QPointF(0, 0), 50, 1.0);  // along the through rafter
    const QPointF n(-u.y(), u.x());                          // across it
    const QPointF v = surDirection(QPointF(0, 0), 130, 1.0); // a butting rafter, outward
    const double demiLargeur = 9.0;
    const double decalage = 40.0;

    auto chevronAboute = [&](const QPointF &pied, const QPointF &direction, double cote) {
        // Here cote is a sign, -1 or 1, that picks the face of the through rafter, and it hides
        // the dimension function of the same name inside this lambda. The rafter's two sides are
        // extended to that face, so its end is cut along the through rafter.
        const QPointF m(-direction.y(), direction.x());
        const QPointF faceChevron = centre + n * (cote * demiLargeur);
        const QPointF e1 = croisementDroites(pied + m * demiLargeur, direction, faceChevron, u);
        const QPointF e2 = croisementDroites(pied - m * demiLargeur, direction, faceChevron, u);
        piece(p, QPolygonF() << e1 << e1 + direction * 70 << e2 + direction * 70 << e2);
    };
    // The two feet lie 20 on each side of the node's centre along the through rafter, which gives
    // the offset of 40. Moving one alone would put the centre out of the middle of the two arrows.
    const QPointF joint1 = centre - u * (decalage / 2);
    const QPointF joint2 = centre + u * (decalage / 2);
    chevronAboute(joint1, v, -1.0);
    chevronAboute(joint2, -v, 1.0);
    piece(p, bande(centre - u * 80, centre + u * 80, 2 * demiLargeur));

    // Screws through the through rafter into the end of each butting one.
    const QPointF depuis1 = joint1 + n * demiLargeur * 1.0;
    const QPointF depuis2 = joint2 - n * demiLargeur * 1.0;
    vis(p, depuis1 - v * 0.0, depuis1 + v * 34);
    vis(p, depuis2, depuis2 - v * 34);

    // The node offset between the two joints.
    p.save();
    p.setPen(stylo(couleurRepere, 0.9, Qt::DashDotLine));
    p.drawLine(centre - u * 76, centre + u * 76);
    p.restore();
    // Two arrows leaving the centre stand for one dimension with a head at each joint.
    fleche(p, centre, joint1, 6, couleurCote, 1.4);
    fleche(p, centre, joint2, 6, couleurCote, 1.4);
    pointMarque(p, joint1, 2.4, couleurCote);
    pointMarque(p, joint2, 2.4, couleurCote);
    texte(p, centre + n * (demiLargeur + 12) - u * 6, QStringLiteral("d"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(16, true), couleurCote);
    texte(p, QPointF(100, 153), QStringLiteral("d : décalage du noeud"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(11, true, true), couleurCote.darker(110),
          false);
    renvoi(p, depuis1 + v * 26, QPointF(36, 128), QStringLiteral("vis en bout"), Qt::AlignHCenter);

    // Under strong loads: threaded rod, nuts and toothed washers.
    const double yTige = 184;
    const double x1 = 34, x2 = 166;
    p.save();
    p.setPen(stylo(couleurMetal, 2.6));
    p.drawLine(QPointF(x1, yTige), QPointF(x2, yTige));
    p.setPen(stylo(QColor(230, 232, 236), 0.8));
    // Short slanted strokes every 4 pixels suggest the thread.
    for (double x = x1 + 2; x < x2 - 2; x += 4)
        p.drawLine(QPointF(x, yTige - 1.3), QPointF(x + 2, yTige + 1.3));
    p.restore();
    // Painted over the rod, so that just its two ends show outside the wood.
    piece(p, QPolygonF() << QPointF(62, yTige - 11) << QPointF(138, yTige - 11)
                         << QPointF(138, yTige + 11) << QPointF(62, yTige + 11));
    for (double x : {50.0, 150.0}) {
        // Points from the nut towards the wood, so one set of offsets draws both ends.
        const double sens = x < 100 ? 1.0 : -1.0;
        // Toothed washer against the wood, then the nut.
        const double xRondelle = x + sens * 9;
        p.save();
        p.setPen(stylo(couleurMetal, 1.0));
        p.setBrush(QColor(200, 204, 210));
        QPolygonF dents;
        // Nine points, 3 apart, alternate between two depths to make the teeth on the wood side;
        // the two points added afterwards close the flat back. On the left the teeth reach x =
        // 61.5, just short of the wood at 62.
        for (int k = 0; k <= 8; ++k) {
            const double y = yTige - 12 + k * 3;
            dents << QPointF(xRondelle + sens * (k % 2 == 0 ? 0 : 2.5), y);
        }
        dents << QPointF(xRondelle - sens * 2, yTige + 12)
              << QPointF(xRondelle - sens * 2, yTige - 12);
        p.drawPolygon(dents);
        p.setBrush(QColor(170, 175, 185));
        p.drawRect(QRectF(x - 5, yTige - 8, 10, 16));
        p.restore();
    }
    texte(p, QPointF(100, yTige), QStringLiteral("chevrons"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(9.5, false, true), couleurBoisFonce);
    legende(p, QPointF(100, 206), QStringLiteral("si fortes charges : tige filetée,"), 11);
    legende(p, QPointF(100, 218), QStringLiteral("écrous, rondelles crantées"), 11);
    return image;
}
