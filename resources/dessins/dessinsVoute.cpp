#include "chevronCourbe.h"
#include "dessins.h"
#include "outilsDessin.h"

#include <QtMath>

using namespace dessin;

namespace {

const int largeurChevron = 526;
const int hauteurChevron = 145;
const double taillePoints = 10.5;

} // namespace

// The standard rafter on its plank, seen from the front: the V corners are
// on the visible face, the W corners on the hidden one; a left-leaning
// rafter is the mirror image of a right-leaning one, so its faces swap and
// the marks of the neighbouring rafter go to the other side of O1.
QImage dessinerVouteChevronDeFace(bool pencheAGauche)
{
    QImage image = nouvelleImage(largeurChevron, hauteurChevron);
    QPainter p(&image);
    preparer(p);

    const ChevronCourbe chevron(640.0, 50.0);
    const RepereChevron repere(QPointF(263.0, 26.0));
    const double angleCoupe = 12.0;
    const double bout = 200.0;
    const double biseau = 15.0;
    const CoinsChevron coins = coinsPenches(chevron, bout, biseau, angleCoupe, pencheAGauche);

    const Planche planche = dessinerChevronSurPlanche(p, chevron, coins, repere);
    const double yBas = planche.b.y();
    axeMilieu(p, repere, 6, yBas - 4);

    // The two faces of the rafter that stops against the node at O1 cross
    // the visible face along these lines.
    const double sens = pencheAGauche ? -1.0 : 1.0;
    const TraitTrace s = traitTraverse(chevron, sens * 32.0, sens * 27.0, yBas);
    const TraitTrace q = traitTraverse(chevron, sens * 47.0, sens * 42.0, yBas);
    dessinerTrait(p, s, repere, QStringLiteral("s"), false, !pencheAGauche, taillePoints);
    dessinerTrait(p, q, repere, QStringLiteral("q"), false, pencheAGauche, taillePoints);

    const QFont f = police(taillePoints, true, true);
    const double cote = pencheAGauche ? 1.0 : -1.0;
    etiquette(p, repere.ecran(QPointF(0, 0)), QStringLiteral("O1"), QPointF(cote * 0.7, -1), f);
    etiquette(p, repere.ecran(QPointF(0, chevron.rayonInt() - chevron.rayonExt())),
              QStringLiteral("O2"), QPointF(cote, 0), f);
    etiquette(p, repere.ecran(QPointF(0, yBas)), QStringLiteral("O3"), QPointF(cote * 0.7, 1), f);

    nommerCoinsChevron(p, planche, coins, repere, taillePoints);

    legende(p, QPointF(263, 136),
            pencheAGauche
                ? QStringLiteral("Chevron penché à gauche : V devant (trait plein), W derrière "
                                 "(pointillés), origine en B")
                : QStringLiteral("Chevron penché à droite : V devant (trait plein), W derrière "
                                 "(pointillés), origine en B"),
            10.5);
    return image;
}

namespace {

// The roof seen from outside, developed flat: sill plate at the bottom,
// ridge at the top, edge beams on the sides, with the lattice of rafters
// and the rafters of the picture's kind highlighted; their parts beyond the
// boundary, which are cut away, are dashed.
struct ChevronSchema
{
    QPointF milieu;
    bool pencheAGauche;
};

void dessinerSchemaToiture(QPainter &p, const QRectF &cadre, const QString &titre,
                           const QVector<ChevronSchema> &chevrons)
{
    const double beta = qDegreesToRadians(35.0);
    const QPointF montantDroit(qSin(beta), -qCos(beta));
    const QPointF montantGauche(-qSin(beta), -qCos(beta));

    p.save();
    p.setClipRect(cadre);
    p.setPen(stylo(QColor(205, 180, 140), 1.0));
    const double pas = 22.0;
    for (double x = cadre.left() - cadre.height(); x < cadre.right() + cadre.height(); x += pas) {
        const QPointF bas(x, cadre.bottom());
        p.drawLine(bas, bas + montantDroit * cadre.height() * 1.6);
        p.drawLine(bas + QPointF(pas / 2, 0),
                   bas + QPointF(pas / 2, 0) + montantGauche * cadre.height() * 1.6);
    }
    p.restore();

    p.save();
    p.setPen(stylo(couleurBoisFonce, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cadre);
    p.restore();

    const QFont f = police(9.5, false, true);
    const QColor gris(70, 70, 70);
    texte(p, QPointF(cadre.center().x(), cadre.top() - 7), QStringLiteral("faîtière"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, gris, false);
    texte(p, QPointF(cadre.center().x(), cadre.bottom() + 9), QStringLiteral("sablière"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, gris, false);
    p.save();
    p.translate(cadre.left() - 10, cadre.center().y());
    p.rotate(-90);
    texte(p, QPointF(0, 0), QStringLiteral("rive gauche"), Qt::AlignHCenter | Qt::AlignVCenter, f,
          gris, false);
    p.restore();
    p.save();
    p.translate(cadre.right() + 10, cadre.center().y());
    p.rotate(90);
    texte(p, QPointF(0, 0), QStringLiteral("rive droite"), Qt::AlignHCenter | Qt::AlignVCenter, f,
          gris, false);
    p.restore();

    const double demiLongueur = 20.0;
    const QRegion dehors =
        QRegion(QRect(0, 0, 1000, 1000)).subtracted(QRegion(cadre.toAlignedRect()));
    for (const ChevronSchema &c : chevrons) {
        const QPointF u = c.pencheAGauche ? montantGauche : montantDroit;
        const QPointF bas = c.milieu - u * demiLongueur;
        const QPointF haut = c.milieu + u * demiLongueur;
        p.save();
        p.setClipRegion(dehors);
        p.setPen(stylo(couleurAccent, 1.6, Qt::DashLine));
        p.drawLine(bas, haut);
        p.setClipRect(cadre);
        p.setPen(stylo(couleurAccent, 4.0));
        p.drawLine(bas, haut);
        p.restore();
    }

    texte(p, QPointF(cadre.center().x(), cadre.top() - 20), titre,
          Qt::AlignHCenter | Qt::AlignVCenter, police(10, true, true), couleurAccent.darker(140));
}

} // namespace

// One truncated rafter type: the standard board with one or both ends cut
// again along the sill plate, the ridge or an edge beam. The part cut away
// is dotted; the plank A B C D is the truncated rafter's own. Beside it, the
// place in the roof of the rafters that get this picture.
QImage dessinerVouteChevronTronque(CoupeChevronTronque coupe)
{
    QImage image = nouvelleImage(largeurChevron, hauteurChevron);
    QPainter p(&image);
    preparer(p);

    const QRectF cadre(16, 30, 104, 86);
    QVector<ChevronSchema> schema;
    QString titre;
    QString texteLegende;
    bool coupeGauche = false;
    bool coupeDroite = false;
    switch (coupe) {
    case CoupeChevronTronque::DroitBas:
        titre = QStringLiteral("penché à droite");
        schema = {{QPointF(cadre.left() + 58, cadre.bottom() + 2), false},
                  {QPointF(cadre.left() - 1, cadre.top() + 44), false}};
        texteLegende =
            QStringLiteral("Chevron penché à droite coupé en bas (sablière ou rive gauche)");
        coupeGauche = true;
        break;
    case CoupeChevronTronque::DroitHaut:
        titre = QStringLiteral("penché à droite");
        schema = {{QPointF(cadre.left() + 46, cadre.top() - 2), false},
                  {QPointF(cadre.right() + 1, cadre.top() + 44), false}};
        texteLegende =
            QStringLiteral("Chevron penché à droite coupé en haut (faîtière ou rive droite)");
        coupeDroite = true;
        break;
    case CoupeChevronTronque::GaucheHaut:
        titre = QStringLiteral("penché à gauche");
        schema = {{QPointF(cadre.left() + 58, cadre.top() - 2), true},
                  {QPointF(cadre.left() - 1, cadre.top() + 44), true}};
        texteLegende =
            QStringLiteral("Chevron penché à gauche coupé en haut (faîtière ou rive gauche)");
        coupeGauche = true;
        break;
    case CoupeChevronTronque::GaucheBas:
        titre = QStringLiteral("penché à gauche");
        schema = {{QPointF(cadre.left() + 46, cadre.bottom() + 2), true},
                  {QPointF(cadre.right() + 1, cadre.top() + 44), true}};
        texteLegende =
            QStringLiteral("Chevron penché à gauche coupé en bas (sablière ou rive droite)");
        coupeDroite = true;
        break;
    case CoupeChevronTronque::DeuxBouts:
        titre = QStringLiteral("chevrons des coins");
        schema = {{QPointF(cadre.left() + 6, cadre.top() + 8), false},
                  {QPointF(cadre.right() - 6, cadre.bottom() - 8), false},
                  {QPointF(cadre.left() + 6, cadre.bottom() - 8), true},
                  {QPointF(cadre.right() - 6, cadre.top() + 8), true}};
        texteLegende = QStringLiteral("Chevron coupé à ses deux bouts (coins de la voûte)");
        coupeGauche = true;
        coupeDroite = true;
        break;
    }
    dessinerSchemaToiture(p, cadre, titre, schema);

    const ChevronCourbe chevron(560.0, 48.0);
    const RepereChevron repere(QPointF(335.0, 26.0));
    const double angleCoupe = 12.0;
    const double bout = 150.0;
    const double biseau = 14.0;
    const CoinsChevron standard = coinsPenches(chevron, bout, biseau, angleCoupe, false);

    // The new cuts lean the other way, as on a left-leaning rafter.
    const CoinsChevron coupes = coinsPenches(chevron, 96.0, 20.0, -14.0, true);
    CoinsChevron coins = standard;
    if (coupeGauche) {
        coins.vGauche = coupes.vGauche;
        coins.wGauche = coupes.wGauche;
    }
    if (coupeDroite) {
        coins.vDroite = coupes.vDroite;
        coins.wDroite = coupes.wDroite;
    }

    p.save();
    p.setPen(stylo(couleurRepere, 1.0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(repere.ecran(chevron.contour(standard.vGauche, standard.vDroite)));
    p.restore();

    const Planche planche = dessinerChevronSurPlanche(p, chevron, coins, repere);
    nommerCoinsChevron(p, planche, coins, repere, taillePoints);

    const QFont petite = police(9, false, true);
    if (coupeGauche)
        texte(p, repere.ecran(QPointF(-bout - 6, -30)), QStringLiteral("coupé"),
              Qt::AlignHCenter | Qt::AlignVCenter, petite, couleurRepere.darker(130));
    if (coupeDroite)
        texte(p, repere.ecran(QPointF(bout + 8, -30)), QStringLiteral("coupé"),
              Qt::AlignHCenter | Qt::AlignVCenter, petite, couleurRepere.darker(130));

    legende(p, QPointF(335, 137), texteLegende, 10.5);
    return image;
}

// The rhombus of the lattice: its vertical diagonal runs up the slope of the
// roof, and beta is the angle between that diagonal and each rafter.
QImage dessinerVouteAngleBeta()
{
    QImage image = nouvelleImage(150, 150, Qt::transparent);
    QPainter p(&image);
    preparer(p);

    const double beta = 35.0;
    const QPointF bas(75, 120);
    const double demiDiagonale = 48.0;
    const double demiLargeur = demiDiagonale * qTan(qDegreesToRadians(beta));
    const QPointF haut(75, bas.y() - 2 * demiDiagonale);
    const QPointF gauche(75 - demiLargeur, bas.y() - demiDiagonale);
    const QPointF droite(75 + demiLargeur, bas.y() - demiDiagonale);

    // Rafters: each side of the rhombus runs on past the vertices, as in
    // the lattice.
    p.setPen(stylo(QColor(205, 180, 140), 6.0));
    const QPointF u1 = unitaire(droite - bas);
    const QPointF u2 = unitaire(gauche - bas);
    p.drawLine(bas - u1 * 14, droite + u1 * 14);
    p.drawLine(bas - u2 * 14, gauche + u2 * 14);
    p.drawLine(gauche - u1 * 14, haut + u1 * 14);
    p.drawLine(droite - u2 * 14, haut + u2 * 14);
    p.setPen(stylo(couleurBoisFonce, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF() << bas << droite << haut << gauche);

    p.setPen(stylo(couleurRepere, 1.0, Qt::DashDotLine));
    p.drawLine(bas + QPointF(0, 8), haut - QPointF(0, 10));
    fleche(p, haut - QPointF(0, 4), haut - QPointF(0, 16), 6, couleurRepere);
    texte(p, QPointF(82, haut.y() - 12), QStringLiteral("pente"), Qt::AlignLeft | Qt::AlignVCenter,
          police(10, false, true), couleurRepere.darker(140));

    const QFont grec = police(16, true);
    arcAngle(p, bas, 24, 90 - beta, beta, QString(), grec, 0);
    arcAngle(p, bas, 24, 90, beta, QString(), grec, 0);
    texte(p, surDirection(bas, 90 - beta / 2, 35), QStringLiteral("β"),
          Qt::AlignHCenter | Qt::AlignVCenter, grec, couleurCote);
    texte(p, surDirection(bas, 90 + beta / 2, 35), QStringLiteral("β"),
          Qt::AlignHCenter | Qt::AlignVCenter, grec, couleurCote);

    texte(p, QPointF(75, 140), QStringLiteral("angle losange Beta"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(10.5, true, true), couleurBoisFonce);
    return image;
}

// A node of the lattice: the through rafter, and the two rafters that butt
// against it one on each side; their joints stand at the two ends of the
// node, a segment of length d (the node offset) along the through rafter.
QImage dessinerVouteDecalageNoeud()
{
    QImage image = nouvelleImage(150, 150, Qt::transparent);
    QPainter p(&image);
    preparer(p);

    const QPointF centre(74, 64);
    const QPointF u = unitaire(surDirection(QPointF(0, 0), 52, 1));  // along the through rafter
    const QPointF n(-u.y(), u.x());                                  // towards its lower right face
    const QPointF v = unitaire(surDirection(QPointF(0, 0), 128, 1)); // a butting rafter, outwards
    const double demiLargeur = 7.0;
    const double decalage = 44.0;

    auto intersection = [](const QPointF &a, const QPointF &da, const QPointF &b,
                           const QPointF &db) {
        const double det = da.x() * db.y() - da.y() * db.x();
        const double t = ((b.x() - a.x()) * db.y() - (b.y() - a.y()) * db.x()) / det;
        return a + da * t;
    };
    auto bande = [&](const QPolygonF &contour) {
        p.setPen(stylo(couleurBoisFonce, 1.3));
        p.setBrush(couleurBois);
        p.drawPolygon(contour);
    };
    // A butting rafter: its end lies on the face of the through rafter.
    auto chevronAbouté = [&](const QPointF &pied, const QPointF &direction, double cote) {
        const QPointF m(-direction.y(), direction.x());
        const QPointF face = centre + n * (cote * demiLargeur);
        const QPointF e1 = intersection(pied + m * demiLargeur, direction, face, u);
        const QPointF e2 = intersection(pied - m * demiLargeur, direction, face, u);
        bande(QPolygonF() << e1 << e1 + direction * 62 << e2 + direction * 62 << e2);
    };

    const QPointF bout1 = centre - u * (decalage / 2);
    const QPointF bout2 = centre + u * (decalage / 2);
    chevronAbouté(bout1, v, -1.0);
    chevronAbouté(bout2, -v, 1.0);
    bande(QPolygonF() << centre - u * 72 + n * demiLargeur << centre + u * 72 + n * demiLargeur
                      << centre + u * 72 - n * demiLargeur << centre - u * 72 - n * demiLargeur);

    p.setPen(stylo(couleurRepere, 0.9, Qt::DashDotLine));
    p.drawLine(bout1, bout1 + v * 60);
    p.drawLine(bout2, bout2 - v * 60);
    p.drawLine(centre - u * 70, centre + u * 70);

    fleche(p, centre, bout1, 6, couleurCote, 1.4);
    fleche(p, centre, bout2, 6, couleurCote, 1.4);
    pointMarque(p, bout1, 2.4, couleurCote);
    pointMarque(p, bout2, 2.4, couleurCote);
    texte(p, centre - n * (demiLargeur + 11) + u * 5, QStringLiteral("d"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(16, true), couleurCote);

    texte(p, QPointF(75, 140), QStringLiteral("d : décalage du noeud"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(10.5, true, true), couleurBoisFonce);
    return image;
}
