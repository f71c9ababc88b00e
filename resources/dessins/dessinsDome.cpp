#include "chevronCourbe.h"
#include "dessins.h"
#include "outilsDessin.h"

using namespace dessin;

// A rafter type of the honeycomb dome on its plank, seen from the front:
// V corners on the visible face, W corners on the hidden one. The rafter of
// the row below arrives on face V along the lines s and q, the rafter of the
// row above starts on face W along m and n. O lies on the plank's upper edge
// above the arcs' centre Ce, O2 one rafter depth lower. A right-leaning
// rafter has its side AB on the sill plate, a left-leaning one on the crown
// ring (tonoo).
QImage dessinerDomeChevronDeFace(bool pencheAGauche)
{
    QImage image = nouvelleImage(526, 145);
    QPainter p(&image);
    preparer(p);

    const ChevronCourbe chevron(660.0, 46.0);
    const RepereChevron repere(QPointF(263.0, 21.0));
    const double angleCoupe = 10.0;
    const double bout = 196.0;
    const double biseau = 15.0;
    const double vGauche = pencheAGauche ? bout + biseau : bout;
    const double wGauche = pencheAGauche ? bout : bout + biseau;
    CoinsChevron coins;
    coins.vGauche = chevron.extremite(-vGauche, angleCoupe, true);
    coins.wGauche = chevron.extremite(-wGauche, angleCoupe, true);
    coins.vDroite = chevron.extremite(wGauche, angleCoupe, false);
    coins.wDroite = chevron.extremite(vGauche, angleCoupe, false);

    const Planche planche = dessinerChevronSurPlanche(p, chevron, coins, repere);
    const double yBas = planche.b.y();

    // Axis through O, O2 and on down to the arcs' centre.
    p.save();
    p.setPen(stylo(couleurRepere, 0.9, Qt::DashDotLine));
    p.drawLine(repere.ecran(QPointF(0, 5)), repere.ecran(QPointF(0, yBas - 10)));
    p.restore();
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

    texte(p, QPointF(263, 138),
          pencheAGauche ? QStringLiteral("Chevron penché à gauche : AB côté tonoo, CD côté sablière ; "
                                         "V devant, W derrière (pointillés)")
                        : QStringLiteral("Chevron penché à droite : AB côté sablière, CD côté tonoo ; "
                                         "V devant, W derrière (pointillés)"),
          Qt::AlignHCenter | Qt::AlignVCenter, police(10.5, false, true), QColor(60, 60, 60), false);
    return image;
}
