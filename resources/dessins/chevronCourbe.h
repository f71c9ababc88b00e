#ifndef CHEVRONCOURBE_H
#define CHEVRONCOURBE_H

#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// A curved rafter laid flat on its plank, as the vault and dome pictures
// show it: board frame with x along the plank, y upwards, the plank's top
// line on y = 0 touched by the outer arc (extrados) in the middle, both arcs
// centred on (0, -rayonExterieur).
struct ExtremiteChevron
{
    QPointF exterieur; // corner on the outer arc (VA, VD, WA, WD)
    QPointF interieur; // corner on the plank-bottom side (VB, VC, WB, WC)
    // An end of two saw cuts: where they meet on this face, between the two
    // corners.
    bool plie = false;
    QPointF pli;
};

class ChevronCourbe
{
public:
    ChevronCourbe(double rayonExterieur, double epaisseurRadiale);

    double rayonExt() const { return rayonExterieur; }
    double rayonInt() const { return rayonInterieur; }
    QPointF centre() const { return QPointF(0.0, -rayonExterieur); }
    QPointF surArc(double rayon, double x) const;

    // End cut starting on the outer arc at abscissa xExterieur; the cut
    // leans by angleCoupe degrees from the plank's y axis, toward the middle
    // of the board when positive. 'gauche' is the low-x end.
    ExtremiteChevron extremite(double xExterieur, double angleCoupe, bool gauche) const;

    // Outline of one face between its two ends, through their creases, as a
    // closed polygon in board coordinates.
    QPolygonF contour(const ExtremiteChevron &gauche, const ExtremiteChevron &droite) const;

private:
    double rayonExterieur;
    double rayonInterieur;
};

// Board coordinates to screen: the board's (0, 0) sits at 'origine'.
class RepereChevron
{
public:
    explicit RepereChevron(const QPointF &origine)
        : origineEcran(origine)
    {}
    QPointF ecran(const QPointF &b) const
    {
        return QPointF(origineEcran.x() + b.x(), origineEcran.y() - b.y());
    }
    QPolygonF ecran(const QPolygonF &polygone) const;

private:
    QPointF origineEcran;
};

// The eight corners of a rafter, for one lean: V is the visible face, W the
// hidden one.
struct CoinsChevron
{
    ExtremiteChevron vGauche, vDroite, wGauche, wDroite;
};

// The corners of a rafter cut at both ends by angleCoupe: one face ends
// 'bout' from the middle, the other 'bout + biseau'. Leaning to the right,
// the hidden face W reaches farther at the low-x end and the visible face V
// at the high-x end; leaning to the left, the other way round.
CoinsChevron coinsPenches(const ChevronCourbe &chevron, double bout, double biseau,
                          double angleCoupe, bool pencheAGauche);

// The middle line of the board, dash-dotted, from yHaut down to yBas (board
// coordinates).
void axeMilieu(QPainter &p, const RepereChevron &repere, double yHaut, double yBas);

// Draws the plank rectangle, the hidden face (dashed), then the visible face
// (filled, solid) and returns the plank's corners A, B, C, D in board
// coordinates.
struct Planche
{
    QPointF a, b, c, d;
};
Planche dessinerChevronSurPlanche(QPainter &p, const ChevronCourbe &chevron,
                                  const CoinsChevron &coins, const RepereChevron &repere);

// Names the plank corners and the eight rafter corners; V labels in black,
// W labels in the hidden-face colour.
void nommerCoinsChevron(QPainter &p, const Planche &planche, const CoinsChevron &coins,
                        const RepereChevron &repere, double taillePolice);

// A line traced across the board (from the plank's top line to its bottom
// line) where a neighbouring rafter's face meets it; returns its crossings
// with the top line, the outer arc, the inner arc and the bottom line.
struct TraitTrace
{
    QPointF haut, extrados, intrados, bas;
};
TraitTrace traitTraverse(const ChevronCourbe &chevron, double xHaut, double xBas, double yBas);
void dessinerTrait(QPainter &p, const TraitTrace &trait, const RepereChevron &repere,
                   const QString &prefixe, bool cache, bool etiquettesAGauche, double taillePolice);

#endif
