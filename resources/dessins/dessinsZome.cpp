#include "dessins.h"
#include "outilsDessin.h"

#include <QPainterPath>
#include <QtMath>

using namespace dessin;

namespace {

const double epaisseur = 9.0; // thickness of a rafter in the frame drawings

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
    return QPolygonF() << QPointF(gauche + retraitGauche, haut)
                       << QPointF(droite - retraitDroite, haut) << QPointF(droite, bas)
                       << QPointF(gauche, bas);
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
    const double demiAngle =
        qRadiansToDegrees(qAtan2(droite.x() - haut.x(), droite.y() - haut.y()));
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
    texte(p, QPointF(296, 136), QStringLiteral("inclinaison lame"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(11, true, true), couleurCote);
    fleche(p, QPointF(346, 130), QPointF(350, 96), 6, couleurCote, 1.0);

    // The brace with its pointed ends.
    titre(p, QPointF(268, 196), QStringLiteral("contreventement L2"));
    const double demiPointe = qDegreesToRadians(demiAngle);
    const double longueurPointe = (epaisseur + 5) / 2 / qTan(demiPointe);
    const double y = 236, demi = (epaisseur + 5) / 2;
    const QPolygonF barre = QPolygonF()
                            << QPointF(196, y) << QPointF(196 + longueurPointe, y - demi)
                            << QPointF(344 - longueurPointe, y - demi) << QPointF(344, y)
                            << QPointF(344 - longueurPointe, y + demi)
                            << QPointF(196 + longueurPointe, y + demi);
    dessinerPlanche(p, barre);
    cote(p, QPointF(196, y), QPointF(344, y), -16, QStringLiteral("L2 (pointe à pointe)"),
         police(11, false, true));
    arcAngle(p, QPointF(196, y), 30, -demiAngle, 2 * demiAngle, QString(), fa, 0);
    texte(p, QPointF(222, y - 22), QStringLiteral("alpha1"), Qt::AlignHCenter | Qt::AlignVCenter,
          fa, couleurCote);

    legende(p, QPointF(179, 310),
            QStringLiteral("Losange : 4 chevrons L1 ; contreventement L2 ou L3"), 11);
    return image;
}

// A triangle frame of the bottom row: two rafters L1 and L1' on a base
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
    cote(p, sommet, droite, 12, QStringLiteral("L1'"), f);
    cote(p, droite, gauche, 12, QStringLiteral("L3"), f);
    const double angleBase =
        qRadiansToDegrees(qAtan2(droite.y() - sommet.y(), droite.x() - sommet.x()));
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
    // rafter's edge), the foot stands on the base rafter (alpha2). L1' runs on
    // to the apex past the top of L1, so it is the longer of the two.
    titre(p, QPointF(270, 38), QStringLiteral("L1 et L1' (x 1 chacun)"));
    const QPolygonF cote1 = planche(196, 318, 54, 20, angleBase, angleSommet);
    dessinerPlanche(p, cote1);
    cote(p, cote1[3], cote1[2], -10, QStringLiteral("L1"), f);
    const QPolygonF cote2 = planche(196, 348, 104, 20, angleBase, angleSommet);
    dessinerPlanche(p, cote2);
    cote(p, cote2[3], cote2[2], -10, QStringLiteral("L1'"), f);
    arcAngle(p, cote2[3], 28, 0, angleBase, QString(), fa, 0);
    texte(p, QPointF(cote2[3].x() + 10, cote2[3].y() + 30), QStringLiteral("alpha2"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    arcAngle(p, cote2[2], 28, 180 - angleSommet, angleSommet, QString(), fa, 0);
    texte(p, QPointF(cote2[2].x() - 14, cote2[2].y() + 30), QStringLiteral("alpha1"),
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

    legende(p, QPointF(179, 310), QStringLiteral("Triangle : L1, L1' et L3 ; alpha2 = alpha"), 11);
    return image;
}

namespace {

// A nut on a rod: a small block across the rod at `centre`, the rod running
// along `u`.
void ecrou(QPainter &p, const QPointF &centre, const QPointF &u, double taille)
{
    const QPointF n(-u.y(), u.x());
    QPolygonF bloc;
    bloc << centre + u * (taille * 0.35) + n * taille << centre - u * (taille * 0.35) + n * taille
         << centre - u * (taille * 0.35) - n * taille << centre + u * (taille * 0.35) - n * taille;
    p.setPen(stylo(QColor(60, 60, 60), 1.0));
    p.setBrush(QColor(150, 150, 150));
    p.drawPolygon(bloc);
}

void tige(QPainter &p, const QPolygonF &trace)
{
    p.setPen(stylo(QColor(70, 70, 70), 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(trace);
}

} // namespace

// Two rhombus frames seen end-on along their shared edge: one rafter of
// each, in section, touching at their inner corners, the frames making the
// angle beta on the inside; a threaded rod bent to that angle runs through
// both, held by a nut at each end.
QImage dessinerZomeAngle()
{
    QImage image = nouvelleImage(208, 143);
    QPainter p(&image);
    preparer(p);
    const double beta = 150.0;
    const double penteDeg = (180.0 - beta) / 2.0;
    const double pente = qDegreesToRadians(penteDeg);
    const double c = qCos(pente), s = qSin(pente);
    const QPointF K(104, 66);
    const double e = 22, t = 40;
    // Along each frame's inner face, away from the joint, and across it
    // towards the outside.
    const QPointF uG(-c, s), uD(c, s), hG(-s, -c), hD(s, -c);
    for (const auto &[u, h] : {std::make_pair(uG, hG), std::make_pair(uD, hD)}) {
        QPolygonF section;
        section << K << K + u * e << K + u * e + h * t << K + h * t;
        dessinerPlanche(p, section);
    }
    // The rod at mid-depth through both rafters, bent on the bisector.
    const QPointF milieuG = K + hG * (t / 2), milieuD = K + hD * (t / 2);
    const QPointF coude(K.x(), K.y() - (t / 2) / c);
    QPolygonF trace;
    trace << milieuG + uG * (e + 14) << coude << milieuD + uD * (e + 14);
    tige(p, trace);
    ecrou(p, milieuG + uG * (e + 4), uG, 6);
    ecrou(p, milieuD + uD * (e + 4), uD, 6);

    p.setPen(stylo(couleurRepere, 0.8, Qt::DashLine));
    p.drawLine(K, K + uG * 100);
    p.drawLine(K, K + uD * 100);
    const QFont fa = police(12, true, true);
    arcAngle(p, K, 44, -penteDeg, -beta, QString(), fa, 0);
    texte(p, QPointF(K.x(), K.y() + 58), QStringLiteral("beta"),
          Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    const QPointF bout = milieuD + uD * (e + 14);
    texte(p, QPointF(204, 12), QStringLiteral("tige filetée coudée"),
          Qt::AlignRight | Qt::AlignVCenter, police(10, false, true), QColor(70, 70, 70));
    fleche(p, QPointF(184, 19), bout + QPointF(2, -4), 5, QColor(70, 70, 70), 0.9);
    return image;
}

// The top of a timber zome seen from above: the rhombus frames of the first
// row meeting at the apex, each shared edge held by two threaded rods.
QImage dessinerZomeSommet()
{
    QImage image = nouvelleImage(601, 502);
    QPainter p(&image);
    preparer(p);
    const int n = 9;
    const QPointF centre(300, 236);
    const double rayonCotes = 150, rayonBas = 215;
    auto point = [&](double rayon, double angle) {
        return centre + QPointF(qCos(angle), -qSin(angle)) * rayon;
    };
    const double pas = M_PI / n;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * i * pas + M_PI / 2;
        // Clockwise on screen from the apex: apex, left side, bottom, right side.
        QPolygonF losange;
        losange << centre + unitaire(point(rayonBas, a) - centre) * 6 << point(rayonCotes, a + pas)
                << point(rayonBas, a) << point(rayonCotes, a - pas);
        dessinerCadre(p, losange);
    }
    // Two rods across each edge that two frames share.
    for (int i = 0; i < n; ++i) {
        const double a = 2 * i * pas + M_PI / 2 + pas;
        const QPointF bout = point(rayonCotes, a);
        const QPointF u = unitaire(bout - centre);
        const QPointF travers(-u.y(), u.x());
        for (double f : {0.4, 0.75}) {
            const QPointF m = centre + (bout - centre) * f;
            QPolygonF trace;
            trace << m - travers * 16 << m + travers * 16;
            tige(p, trace);
            ecrou(p, m - travers * 14, travers, 4);
            ecrou(p, m + travers * 14, travers, 4);
        }
    }
    const QFont f = police(14, true, true);
    texte(p, QPointF(80, 36), QStringLiteral("sommet"), Qt::AlignHCenter | Qt::AlignVCenter, f,
          couleurCote);
    fleche(p, QPointF(100, 46), centre + QPointF(-6, -6), 7, couleurCote, 1.2);
    texte(p, QPointF(470, 36), QStringLiteral("losange de la rangée n°1"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, couleurBoisFonce);
    fleche(p, QPointF(460, 48), point(rayonCotes, M_PI / 2 - 2 * pas) + QPointF(8, -4), 7,
           couleurBoisFonce, 1.2);
    const QPointF rod = centre + (point(rayonCotes, M_PI / 2 - 5 * pas) - centre) * 0.75;
    texte(p, QPointF(520, 440), QStringLiteral("tiges filetées"),
          Qt::AlignHCenter | Qt::AlignVCenter, f, QColor(70, 70, 70));
    fleche(p, QPointF(500, 430), rod + QPointF(6, 6), 7, QColor(70, 70, 70), 1.2);
    legende(p, QPointF(300, 484),
            QStringLiteral(
                "Le haut d'un zome en losanges : la rangée n°1 assemblée par des tiges filetées"),
            12);
    return image;
}

// What the columns of the bar method's table measure: on a rhombus and on a
// triangle, the angle Alpha at the ends of the horizontal diagonal, the
// angle Beta at the top, and the two diagonals.
QImage dessinerZomeMethode0()
{
    QImage image = nouvelleImage(693, 400);
    QPainter p(&image);
    preparer(p);
    const QFont fa = police(14, true, true);
    const QFont fd = police(12, false, true);

    auto contour = [&](const QPolygonF &forme) {
        p.setPen(stylo(couleurBoisFonce, 2.4));
        p.setBrush(couleurBois);
        p.drawPolygon(forme);
    };
    auto diagonale = [&](const QPointF &a, const QPointF &b) {
        p.setPen(stylo(couleurRepere, 1.2, Qt::DashLine));
        p.drawLine(a, b);
    };

    // The rhombus.
    const QPointF haut(175, 40), droite(265, 200), bas(175, 360), gauche(85, 200);
    contour(QPolygonF() << haut << droite << bas << gauche);
    diagonale(gauche, droite);
    diagonale(haut, bas);
    titre(p, QPointF(175, 386), QStringLiteral("LOSANGE"));
    const double demiBeta = angleEcran(haut, droite) - angleEcran(haut, bas);
    arcAngle(p, haut, 42, 270 - qAbs(demiBeta), 2 * qAbs(demiBeta), QString(), fa, 0);
    texte(p, haut + QPointF(24, 56), QStringLiteral("Beta"), Qt::AlignLeft | Qt::AlignVCenter, fa,
          couleurCote);
    const double demiAlpha = qAbs(angleEcran(gauche, haut));
    arcAngle(p, gauche, 38, -demiAlpha, 2 * demiAlpha, QStringLiteral("Alpha"), fa, 62);
    texte(p, QPointF(186, 206), QStringLiteral("diagonale horizontale"),
          Qt::AlignLeft | Qt::AlignTop, fd, couleurRepere);
    texteTourne(p, QPointF(163, 290), -90, QStringLiteral("diagonale verticale"), fd,
                couleurRepere);

    // The triangle: its base is the horizontal diagonal, its height the
    // vertical one.
    const QPointF sommet(520, 90), baseD(630, 330), baseG(410, 330), pied(520, 330);
    contour(QPolygonF() << sommet << baseD << baseG);
    diagonale(sommet, pied);
    titre(p, QPointF(520, 386), QStringLiteral("TRIANGLE"));
    const double angleBase = angleEcran(baseG, sommet);
    arcAngle(p, baseG, 44, 0, angleBase, QStringLiteral("Alpha"), fa, 70);
    const double demiSommet = 90 - angleBase;
    arcAngle(p, sommet, 46, 270 - demiSommet, 2 * demiSommet, QString(), fa, 0);
    texte(p, sommet + QPointF(24, 62), QStringLiteral("Beta"), Qt::AlignLeft | Qt::AlignVCenter, fa,
          couleurCote);
    texte(p, QPointF(520, 338), QStringLiteral("diagonale horizontale (base)"),
          Qt::AlignHCenter | Qt::AlignTop, fd, couleurRepere);
    texteTourne(p, QPointF(508, 250), -90, QStringLiteral("diagonale verticale (hauteur)"), fd,
                couleurRepere);
    return image;
}

// A zome's profile from the apex to the ground, three faces: each makes
// the angle Omega, at its upper end, with a horizontal line towards the
// axis.
QImage dessinerZomeOmega()
{
    QImage image = nouvelleImage(308, 390);
    QPainter p(&image);
    preparer(p);
    // Faces sloping 37, 75 and 128 degrees below the horizontal outwards;
    // the half section of the zome between them and the axis shaded.
    const double pentes[] = {37, 75, 128};
    const double longueurs[] = {140, 120, 100};
    QPolygonF profil;
    profil << QPointF(96, 60);
    for (int i = 0; i < 3; ++i)
        profil << surDirection(profil.last(), -pentes[i], longueurs[i]);
    QPolygonF coupe = profil;
    coupe << QPointF(96, profil.last().y());
    p.setPen(Qt::NoPen);
    p.setBrush(couleurBois.lighter(106));
    p.drawPolygon(coupe);
    const double sol = profil.last().y();
    p.setPen(stylo(couleurRepere, 1.0, Qt::DashDotLine));
    p.drawLine(QPointF(96, 20), QPointF(96, 372));
    texte(p, QPointF(100, 364), QStringLiteral("axe"), Qt::AlignLeft | Qt::AlignVCenter,
          police(11, false, true), couleurRepere);
    p.setPen(stylo(couleurRepere, 1.0));
    p.drawLine(QPointF(20, sol), QPointF(300, sol));
    const QPointF etiquettes[] = {QPointF(-28, 50), QPointF(-44, 40), QPointF(-66, 16)};
    const QFont fa = police(13, true, true);
    for (int i = 0; i < 3; ++i) {
        const QPointF haut = profil[i], bas = profil[i + 1];
        p.setPen(stylo(couleurBoisFonce, 5.0));
        p.drawLine(haut, bas);
        p.setPen(stylo(couleurCote, 0.9, Qt::DashLine));
        p.drawLine(haut, haut + QPointF(-54, 0));
        p.drawLine(haut, haut + QPointF(30, 0));
        const double omega = 180 - pentes[i];
        arcAngle(p, haut, 24, 180, omega, QString(), fa, 0);
        texte(p, haut + etiquettes[i], QStringLiteral("Omega %1").arg(i + 1),
              Qt::AlignHCenter | Qt::AlignVCenter, fa, couleurCote);
    }
    legende(p, QPointF(154, 384),
            QStringLiteral("Omega : angle de chaque rangée avec l'horizontale"), 11);
    return image;
}
