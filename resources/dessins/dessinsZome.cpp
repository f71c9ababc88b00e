#include "dessins.h"
#include "outilsDessin.h"

#include <QPainterPath>
#include <QtMath>

using namespace dessin;

namespace {

const double epaisseur = 9.0;  // thickness of a rafter in the frame drawings

QPointF intersection(const QPointF &a, const QPointF &da, const QPointF &b, const QPointF &db)
{
    const double det = da.x() * db.y() - da.y() * db.x();
    const double t = ((b.x() - a.x()) * db.y() - (b.y() - a.y()) * db.x()) / det;
    return a + da * t;
}

// The polygon moved inwards by 'retrait' (the corners given clockwise on
// screen).
QPolygonF retrait(const QPolygonF &contour, double distance)
{
    const int n = contour.size();
    QPolygonF resultat;
    for (int i = 0; i < n; ++i) {
        const QPointF a = contour[(i + n - 1) % n], b = contour[i], c = contour[(i + 1) % n];
        const QPointF d1 = unitaire(b - a), d2 = unitaire(c - b);
        const QPointF n1(-d1.y(), d1.x()), n2(-d2.y(), d2.x());
        resultat << intersection(a + n1 * distance, d1, b + n2 * distance, d2);
    }
    return resultat;
}

// A frame of rafters along the polygon's sides: each rafter runs on to the
// outer outline at one end and butts against the next one at the other.
void dessinerCadre(QPainter &p, const QPolygonF &exterieur)
{
    const QPolygonF interieur = retrait(exterieur, epaisseur);
    QPainterPath cadre;
    cadre.addPolygon(exterieur);
    cadre.addPolygon(interieur);
    cadre.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(couleurBois);
    p.drawPath(cadre);
    p.setPen(stylo(couleurBoisFonce, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(exterieur);
    p.drawPolygon(interieur);
    const int n = exterieur.size();
    p.setPen(stylo(couleurBoisFonce, 1.0));
    for (int i = 0; i < n; ++i) {
        const QPointF d = unitaire(interieur[i] - interieur[(i + n - 1) % n]);
        const QPointF e = unitaire(exterieur[(i + 1) % n] - exterieur[i]);
        p.drawLine(interieur[i], intersection(interieur[i], d, exterieur[i], e));
    }
}

// A brace between two opposite inner corners of the frame, its ends cut to
// points that fit into the corners.
QPolygonF entretoise(const QPointF &pointe1, const QPointF &pointe2, const QPointF &cote1a,
                     const QPointF &cote1b, const QPointF &cote2a, const QPointF &cote2b,
                     double largeur)
{
    const QPointF u = unitaire(pointe2 - pointe1);
    const QPointF n(-u.y(), u.x());
    const QPointF g = pointe1 + n * (largeur / 2), dr = pointe1 - n * (largeur / 2);
    QPolygonF barre;
    barre << pointe1 << intersection(g, u, pointe1, cote1a - pointe1)
          << intersection(g, u, pointe2, cote2a - pointe2) << pointe2
          << intersection(dr, u, pointe2, cote2b - pointe2)
          << intersection(dr, u, pointe1, cote1b - pointe1);
    return barre;
}

void titre(QPainter &p, const QPointF &centre, const QString &t)
{
    texte(p, centre, t, Qt::AlignHCenter | Qt::AlignVCenter, police(12, true, true),
          couleurBoisFonce);
}

// A rafter drawn flat with its ends: a band along y = haut .. haut + largeur
// from x = gauche to x = droite, each end cut at the given angle from the
// band's lower edge (degrees; 90 for a square end).
QPolygonF planche(double gauche, double droite, double haut, double largeur, double angleGauche,
                  double angleDroite)
{
    const double bas = haut + largeur;
    const double retraitGauche = largeur / qTan(qDegreesToRadians(angleGauche));
    const double retraitDroite = largeur / qTan(qDegreesToRadians(angleDroite));
    return QPolygonF() << QPointF(gauche + retraitGauche, haut) << QPointF(droite - retraitDroite, haut)
                       << QPointF(droite, bas) << QPointF(gauche, bas);
}

void dessinerPlanche(QPainter &p, const QPolygonF &contour)
{
    p.setPen(stylo(couleurBoisFonce, 1.4));
    p.setBrush(couleurBois);
    p.drawPolygon(contour);
}

} // namespace

// A rhombus frame of four identical rafters L1 with its vertical brace L2
// (or horizontal brace L3); beside it one rafter with the blade tilt of its
// end cut, and the brace L2 with its pointed ends of angle alpha1.
QImage dessinerZomeLosange()
{
    QImage image = nouvelleImage(358, 320);
    QPainter p(&image);
    preparer(p);

    const QPointF haut(92, 38), droite(158, 162), bas(92, 286), gauche(26, 162);
    const QPolygonF losange = QPolygonF() << haut << droite << bas << gauche;
    dessinerCadre(p, losange);
    const QPolygonF interieur = retrait(losange, epaisseur);

    const QPolygonF verticale = entretoise(interieur[0], interieur[2], interieur[3], interieur[1],
                                           interieur[3], interieur[1], epaisseur);
    p.setPen(stylo(couleurBoisFonce, 1.2));
    p.setBrush(couleurBois.darker(108));
    p.drawPolygon(verticale);
    const QPolygonF horizontale = entretoise(interieur[3], interieur[1], interieur[0], interieur[2],
                                             interieur[0], interieur[2], epaisseur);
    p.setPen(stylo(couleurCachee, 1.1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(horizontale);

    const QFont f = police(13, true, true);
    const QFont fa = police(12, true, true);
    cote(p, gauche, haut, 12, QStringLiteral("L1"), f);
    texte(p, QPointF(100, 110), QStringLiteral("L2"), Qt::AlignLeft | Qt::AlignVCenter, f,
          couleurBoisFonce);
    texte(p, QPointF(58, 152), QStringLiteral("L3"), Qt::AlignHCenter | Qt::AlignVCenter, f,
          couleurCachee);
    const double demiAngle = qRadiansToDegrees(qAtan2(droite.x() - haut.x(), droite.y() - haut.y()));
    arcAngle(p, haut, 34, 270 - demiAngle, 2 * demiAngle, QString(), fa, 0);
    texte(p, QPointF(haut.x(), haut.y() - 13), QStringLiteral("alpha1"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    arcAngle(p, bas, 34, 90 - demiAngle, 2 * demiAngle, QString(), fa, 0);
    texte(p, QPointF(bas.x(), bas.y() + 14), QStringLiteral("alpha1"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);

    // One rafter, seen on its edge: one end square, the other cut with the
    // saw blade tilted; its faces measure L1 and the raw length.
    titre(p, QPointF(268, 40), QStringLiteral("1 chevron (x 4)"));
    const double angleLame = qAbs(90.0 - 2 * demiAngle);
    const QPolygonF chevron = planche(196, 344, 84, 20, 90, 90 - angleLame);
    dessinerPlanche(p, chevron);
    cote(p, chevron[3], chevron[2], -10, QStringLiteral("longueur brute"), police(11, false, true));
    cote(p, chevron[0], chevron[1], 10, QStringLiteral("L1"), f);
    p.setPen(stylo(couleurCote, 0.8, Qt::DashLine));
    p.drawLine(chevron[2], chevron[2] + QPointF(0, -32));
    arcAngle(p, chevron[2], 26, 90, angleLame, QString(), fa, 0);
    texte(p, QPointF(296, 136), QStringLiteral("inclinaison lame"), Qt::AlignHCenter | Qt::AlignVCenter,
          police(11, true, true), couleurCote);
    fleche(p, QPointF(346, 130), QPointF(350, 96), 6, couleurCote, 1.0);

    // The brace with its pointed ends.
    titre(p, QPointF(268, 196), QStringLiteral("contreventement L2"));
    const double demiPointe = qDegreesToRadians(demiAngle);
    const double longueurPointe = (epaisseur + 5) / 2 / qTan(demiPointe);
    const double y = 236, demi = (epaisseur + 5) / 2;
    const QPolygonF barre = QPolygonF() << QPointF(196, y) << QPointF(196 + longueurPointe, y - demi)
                                        << QPointF(344 - longueurPointe, y - demi) << QPointF(344, y)
                                        << QPointF(344 - longueurPointe, y + demi)
                                        << QPointF(196 + longueurPointe, y + demi);
    dessinerPlanche(p, barre);
    cote(p, QPointF(196, y), QPointF(344, y), -16, QStringLiteral("L2 (pointe à pointe)"),
         police(11, false, true));
    arcAngle(p, QPointF(196, y), 30, -demiAngle, 2 * demiAngle, QString(), fa, 0);
    texte(p, QPointF(222, y - 22), QStringLiteral("alpha1"), Qt::AlignHCenter | Qt::AlignVCenter, fa,
          couleurCote);

    legende(p, QPointF(179, 310),
            QStringLiteral("Losange : 4 chevrons L1 ; contreventement L2 ou L3"), 11);
    return image;
}

// A triangle frame of the bottom row: two rafters L1 and L'1 on a base
// rafter L3; beside it the two side rafters with their end cuts alpha1 at the
// top and alpha2 at the bottom, and the base rafter with its end cuts alpha.
QImage dessinerZomeTriangle()
{
    QImage image = nouvelleImage(358, 320);
    QPainter p(&image);
    preparer(p);

    const QPointF sommet(92, 40), droite(166, 262), gauche(18, 262);
    const QPolygonF triangle = QPolygonF() << sommet << droite << gauche;
    dessinerCadre(p, triangle);

    const QFont f = police(13, true, true);
    const QFont fa = police(12, true, true);
    cote(p, gauche, sommet, 12, QStringLiteral("L1"), f);
    cote(p, sommet, droite, 12, QStringLiteral("L'1"), f);
    cote(p, droite, gauche, 12, QStringLiteral("L3"), f);
    const double angleBase = qRadiansToDegrees(qAtan2(droite.y() - sommet.y(), droite.x() - sommet.x()));
    const double angleSommet = 180 - 2 * angleBase;
    arcAngle(p, sommet, 40, 270 - angleSommet / 2, angleSommet, QString(), fa, 0);
    texte(p, QPointF(sommet.x(), sommet.y() + 56), QStringLiteral("alpha1"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    arcAngle(p, gauche, 40, 0, angleBase, QString(), fa, 0);
    texte(p, surDirection(gauche, angleBase / 2, 58), QStringLiteral("alpha2"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    arcAngle(p, droite, 40, 180 - angleBase, angleBase, QString(), fa, 0);
    texte(p, surDirection(droite, 180 - angleBase / 2, 58), QStringLiteral("alpha2"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);

    // The side rafters: the top end butts at the apex (angle alpha1 with the
    // rafter's edge), the foot stands on the base rafter (alpha2).
    titre(p, QPointF(270, 38), QStringLiteral("L1 = L'1 (x 2)"));
    const QPolygonF cote1 = planche(196, 348, 68, 20, angleBase, angleSommet);
    dessinerPlanche(p, cote1);
    cote(p, cote1[3], cote1[2], -10, QStringLiteral("L1"), f);
    arcAngle(p, cote1[3], 28, 0, angleBase, QString(), fa, 0);
    texte(p, QPointF(cote1[3].x() + 10, cote1[3].y() + 36), QStringLiteral("alpha2"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    arcAngle(p, cote1[2], 28, 180 - angleSommet, angleSommet, QString(), fa, 0);
    texte(p, QPointF(cote1[2].x() - 14, cote1[2].y() + 36), QStringLiteral("alpha1"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);

    // The base rafter, its two ends cut at alpha.
    titre(p, QPointF(270, 176), QStringLiteral("L3 (x 1)"));
    const QPolygonF base = planche(196, 348, 204, 20, angleBase, angleBase);
    dessinerPlanche(p, base);
    cote(p, base[3], base[2], -10, QStringLiteral("L3"), f);
    arcAngle(p, base[3], 28, 0, angleBase, QString(), fa, 0);
    texte(p, QPointF(base[3].x() + 12, base[3].y() + 36), QStringLiteral("alpha"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    arcAngle(p, base[2], 28, 180 - angleBase, angleBase, QString(), fa, 0);
    texte(p, QPointF(base[2].x() - 12, base[2].y() + 36), QStringLiteral("alpha"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);

    legende(p, QPointF(179, 310), QStringLiteral("Triangle : L1, L'1 et L3 ; alpha2 = alpha"), 11);
    return image;
}
