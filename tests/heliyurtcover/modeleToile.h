#ifndef MODELETOILE_H
#define MODELETOILE_H

#include <QString>
#include <QStringList>

class toileHeliyourte;

// An independent model of the heli-yurt cover, built from the cone alone:
// the roof laid flat is the ring between the eave and crown circles, at
// each radius the angles from the first edge (lowered by the closing seam's
// allowance) over the cone's developed angle to the second edge; where that
// sweep passes a whole turn the roof covers the plane twice. The checks
// read only the cut list of a computed cover.

// A cover as the window feeds it: the frame's values, the crown from the
// frame calculation, the cover's own values.
struct casToile
{
    int pente = 30;
    double diametre = 8.0;
    int nombrePans = 16;
    double largeurLaize = 2.5;
    int orientation = 0;
    double decalage = 0.0;
    int typeCouture = 0;
    double largeurCouture = 1.5;

    QString nom() const;
};

// The crown diameter that the frame calculation gives for these values
// (0 when the frame cannot be built).
double diametreTonooDuCadre(const casToile &c);

// The crown diameter of the frame's geometry, D tan(pi / n), whether or not
// the frame's pieces can be cut with the form's default sections: the cover
// is checked over every crown a frame can have. Where the frame is built it
// is the frame calculation's own crown.
double diametreTonooGeometrique(const casToile &c);

struct modeleToile
{
    explicit modeleToile(const casToile &c, double diametreTonoo);

    double surplus = 0;      // a
    double largeurUtile = 0; // w
    double rayonExterieur = 0;
    double rayonInterieur = 0;
    double hauteurSecond = 0;  // the second edge's height before the turn
    double hauteurPremier = 0; // the first edge's, lowered by 2a
    double angleCone = 0;      // 2 pi cos(slope)
    double orientation = 0;

    // Whether the roof can be laid flat at all: a crown circle that the
    // first edge meets, and a sweep under a whole turn at the eave.
    bool constructible() const;
    // How many layers of roof lie over the point of the plan (0, 1 or 2).
    int couches(double x, double y) const;
    // Area of the roof, a doubled part counted twice, by integration over
    // the radius.
    double aire() const;
    // The distance from the point to the nearest line where the layer count
    // may change (the two circles, the two edges).
    double distanceAuxBords(double x, double y) const;
    // The roof's angular sweep at radius r, from the first edge to the
    // second; past a whole turn the roof lies twice over itself.
    double balayage(double r) const;
    // The largest radius at which the roof lies twice over itself (the end
    // of the closing seam's allowance on the start of the roof), 0 when it
    // nowhere does.
    double rayonDoubleCouche() const;
    // The area of that doubled part, by integration over the radius.
    double aireDoubleCouche() const;
    // How far from the crown circle the lines of the two straight edges
    // cross: positive outside it (the roof then lies twice over itself
    // there), negative inside.
    double ecartCroisementBords() const;
};

// How many random points of the plan, away from every boundary, lie under
// fewer pieces than the roof has layers there, and under more; half the
// points are drawn in the disc where the roof lies twice over itself.
struct comptageCouches
{
    int vus = 0;
    int manque = 0;
    int deTrop = 0;
    int vusDoubles = 0;
    int manqueDoubles = 0;
};
comptageCouches compterCouches(const toileHeliyourte &t, const casToile &c, double diametreTonoo,
                               int echantillons);

// Every fault the checks find on a computed cover, one short line each
// starting with the fault's key ("laize", "tonoo", "simple", "aire",
// "couverture", "lettre", "refus", "nombre").
QStringList defautsToile(const toileHeliyourte &t, const casToile &c, double diametreTonoo,
                         int echantillons);

#endif
