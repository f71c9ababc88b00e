#include "chevronCourbe.h"
#include "dessins.h"
#include "outilsDessin.h"

#include <QPainterPath>

#include <cmath>

using namespace dessin;

namespace {

// The crease of an end of two saw cuts on one face: half-way along its cut
// line, standing out of it by `saillie` towards the end of the board.
void plier(ExtremiteChevron &e, bool gauche, double saillie)
{
    const QPointF coupe = e.interieur - e.exterieur;
    const double longueur = std::hypot(coupe.x(), coupe.y());
    QPointF dehors(-coupe.y() / longueur, coupe.x() / longueur);
    if ((dehors.x() < 0.0) != gauche)
        dehors = -dehors;
    e.plie = true;
    e.pli = 0.5 * (e.exterieur + e.interieur) + saillie * dehors;
}

// Names the creases of an end of two saw cuts, VP and WP followed by the
// end's letter: the one nearer the end of the board outside, the other
// inside the rafter.
void nommerPlis(QPainter &p, const ExtremiteChevron &v, const ExtremiteChevron &w, bool gauche,
                const QString &bout, const RepereChevron &repere, double taille)
{
    const QFont f = police(taille, true, true);
    const double sens = gauche ? -1.0 : 1.0;
    const bool vDehors = (v.pli.x() - w.pli.x()) * sens > 0.0;
    etiquette(p, repere.ecran(v.pli), QStringLiteral("VP") + bout,
              QPointF(vDehors ? sens : -sens, 0.0), f);
    etiquette(p, repere.ecran(w.pli), QStringLiteral("WP") + bout,
              QPointF(vDehors ? -sens : sens, 0.0), f, couleurCachee);
}

} // namespace

// A rafter type of the honeycomb dome on its plank, seen from the front:
// V corners on the visible face, W corners on the hidden one. The rafter of
// the row below arrives on face V along the lines s and q, the rafter of the
// row above starts on face W along m and n. O lies on the plank's upper edge
// above the arcs' centre Ce, O2 one rafter depth lower. A right-leaning
// rafter has its side AB on the sill plate, a left-leaning one on the crown
// ring (tonoo). An end of two saw cuts (pliA for end A, pliD for end D)
// shows where they meet on each face.
QImage dessinerDomeChevronDeFace(bool pencheAGauche, bool pliA, bool pliD)
{
    QImage image = nouvelleImage(526, 145);
    QPainter p(&image);
    preparer(p);

    const ChevronCourbe chevron(660.0, 46.0);
    const RepereChevron repere(QPointF(263.0, 21.0));
    const double angleCoupe = 10.0;
    const double bout = 196.0;
    const double biseau = 15.0;
    CoinsChevron coins = coinsPenches(chevron, bout, biseau, angleCoupe, pencheAGauche);
    const double saillie = 9.0;
    if (pliA) {
        plier(coins.vGauche, true, saillie);
        plier(coins.wGauche, true, saillie);
    }
    if (pliD) {
        plier(coins.vDroite, false, saillie);
        plier(coins.wDroite, false, saillie);
    }

    const Planche planche = dessinerChevronSurPlanche(p, chevron, coins, repere);
    const double yBas = planche.b.y();

    // Axis through O, O2 and on down to the arcs' centre.
    axeMilieu(p, repere, 5, yBas - 10);
    fleche(p, repere.ecran(QPointF(0, yBas - 6)), repere.ecran(QPointF(0, yBas - 21)), 6,
           couleurRepere);

    const double sens = pencheAGauche ? -1.0 : 1.0;
    const TraitTrace s = traitTraverse(chevron, sens * 31.0, sens * 27.0, yBas);
    const TraitTrace q = traitTraverse(chevron, sens * 47.0, sens * 43.0, yBas);
    const TraitTrace m = traitTraverse(chevron, -sens * 31.0, -sens * 27.0, yBas);
    const TraitTrace n = traitTraverse(chevron, -sens * 47.0, -sens * 43.0, yBas);
    const double taille = 10.5;
    dessinerTrait(p, s, repere, QStringLiteral("s"), false, !pencheAGauche, taille);
    dessinerTrait(p, q, repere, QStringLiteral("q"), false, pencheAGauche, taille);
    dessinerTrait(p, m, repere, QStringLiteral("m"), true, pencheAGauche, taille);
    dessinerTrait(p, n, repere, QStringLiteral("n"), true, !pencheAGauche, taille);

    const QFont f = police(taille, true, true);
    etiquette(p, repere.ecran(QPointF(0, 0)), QStringLiteral("O"), QPointF(0, -1), f);
    etiquette(p, repere.ecran(QPointF(0, chevron.rayonInt() - chevron.rayonExt())),
              QStringLiteral("O2"), QPointF(0, 1.1), f);
    texte(p, repere.ecran(QPointF(5, yBas - 15)), QStringLiteral("vers Ce"),
          Qt::AlignLeft | Qt::AlignVCenter, f);

    nommerCoinsChevron(p, planche, coins, repere, taille);
    if (pliA)
        nommerPlis(p, coins.vGauche, coins.wGauche, true, QStringLiteral("A"), repere, taille);
    if (pliD)
        nommerPlis(p, coins.vDroite, coins.wDroite, false, QStringLiteral("D"), repere, taille);

    legende(p, QPointF(263, 138),
            pencheAGauche
                ? QStringLiteral("Chevron penché à gauche : AB côté tonoo, CD côté sablière ; "
                                 "V devant, W derrière (pointillés)")
                : QStringLiteral("Chevron penché à droite : AB côté sablière, CD côté tonoo ; "
                                 "V devant, W derrière (pointillés)"),
            10.5);
    return image;
}

// The sill ring of the honeycomb dome seen from above: a ring assembled from
// pieces, its outer and inner radii, and the feet of the first rafters fixed
// on it at regular intervals, the rafters leaning in turn to the right and to
// the left.
QImage dessinerDomeSabliere()
{
    QImage image = nouvelleImage(250, 273);
    QPainter p(&image);
    preparer(p);

    const QPointF centre(125.0, 133.0);
    const double rayonExterieur = 95.0, rayonInterieur = 76.0;
    const int chevrons = 12;
    const double pas = 360.0 / chevrons;
    // The feet stand half a step off the vertical, so that two of them lie
    // level at the top of the ring.
    const double premierPied = 90.0 - pas / 2;
    const QFont petite = police(10.5), titre = police(11.0, true);

    // The ring, filled between its two circles.
    QPainterPath anneau;
    anneau.addEllipse(centre, rayonExterieur, rayonExterieur);
    anneau.addEllipse(centre, rayonInterieur, rayonInterieur);
    anneau.setFillRule(Qt::OddEvenFill);
    p.fillPath(anneau, couleurBois);
    p.setPen(stylo(couleurBoisFonce, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rayonExterieur, rayonExterieur);
    p.drawEllipse(centre, rayonInterieur, rayonInterieur);

    // The joints between the pieces of the ring, half-way between feet.
    p.setPen(stylo(couleurBoisFonce, 0.9));
    for (int k = 1; k < chevrons; k += 2) {
        const double a = premierPied + (k + 0.5) * pas;
        p.drawLine(surDirection(centre, a, rayonInterieur),
                   surDirection(centre, a, rayonExterieur));
    }

    // The feet of the first rafters on the outer edge, every other one
    // leaning the other way, each rising towards the dome's inside.
    QVector<QPointF> pieds;
    for (int k = 0; k < chevrons; ++k) {
        const double a = premierPied + k * pas;
        const QPointF pied = surDirection(centre, a, rayonExterieur);
        pieds << pied;
        const double penche = (k % 2 == 0) ? 16.0 : -16.0;
        const QPointF haut = surDirection(pied, a + 180.0 + penche, 24.0);
        p.setPen(stylo(couleurAccent, 4.0));
        p.drawLine(pied, haut);
        pointMarque(p, pied, 2.4, couleurBoisFonce);
    }

    // Centre and radii.
    p.setPen(stylo(couleurRepere, 0.8, Qt::DashDotLine));
    p.drawLine(QPointF(centre.x() - 8, centre.y()), QPointF(centre.x() + 8, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 8), QPointF(centre.x(), centre.y() + 8));
    pointMarque(p, centre, 2.0, couleurRepere);
    texte(p, centre + QPointF(-4, 12), QStringLiteral("centre"), Qt::AlignRight, petite,
          couleurRepere);

    // Both radii run between two feet.
    const double angleExterieur = premierPied + 2.5 * pas;
    fleche(p, centre, surDirection(centre, angleExterieur, rayonExterieur), 6, couleurCote, 1.1);
    texte(p, surDirection(centre, angleExterieur, 40.0) + QPointF(14, -10),
          QStringLiteral("rayon extérieur"), Qt::AlignHCenter | Qt::AlignBottom, petite,
          couleurCote);

    const double angleInterieur = premierPied + 7.5 * pas;
    fleche(p, centre, surDirection(centre, angleInterieur, rayonInterieur), 6, couleurCote, 1.1);
    texte(p, surDirection(centre, angleInterieur, 38.0) + QPointF(8, 0),
          QStringLiteral("rayon intérieur"), Qt::AlignLeft | Qt::AlignVCenter, petite, couleurCote);

    // The interval between two neighbouring feet, measured along the chord
    // between them, above the two feet that lie level at the top.
    cote(p, pieds[1], pieds[0], 14.0, QStringLiteral("intervalle"), petite, couleurCote);

    // A legend for the feet, then the title.
    p.setPen(stylo(couleurAccent, 4.0));
    p.drawLine(QPointF(14, 247), QPointF(28, 247));
    texte(p, QPointF(33, 247), QStringLiteral("pied d'un chevron de la 1re rangée"),
          Qt::AlignLeft | Qt::AlignVCenter, petite);
    texte(p, QPointF(125.0, 268.0), QStringLiteral("Sablière vue de dessus"),
          Qt::AlignHCenter | Qt::AlignBottom, titre);
    p.end();
    return image;
}
