#ifndef DOMESDETEST_H
#define DOMESDETEST_H

#include <QMetaType>
#include <QString>

#include "parametresDome.h"

class domenidabeille;
struct typeChevronDome;

// The dome tab's values as the main window passes them to the calculation.
struct ParametresDome : parametresDome
{
    static ParametresDome defauts(int typeDome);
    // The values after the main window's checks, with the corrections their
    // boxes keep: the crown narrower than the ground, the radius at least
    // half the chord from sill to crown (5 cm above it).
    ParametresDome corrige() const;
    void appliquer(domenidabeille &d) const;
};
Q_DECLARE_METATYPE(ParametresDome)

// Half the chord from the sill edge to the crown edge, as the radius check
// takes it.
double demiCordeDome(const parametresDome &p);

// A dome of the given type, height, ground and tonoo diameters (m), radius
// (m), rhombi and node offset (cm), the other values at the form's
// defaults, corrected as the main window would.
ParametresDome dome(int type, double hauteur, double sol, double tonoo, double rayon, int losanges,
                    double decalage);

// A dome of the given type, height, ground and tonoo diameters (m),
// radius (m) and rhombi, and the tab's eight values in centimetres in their
// boxes' order: the last rhombus's diagonal, the rafters' thickness and
// depth, the tonoo's thickness and depth, the sill's thickness, the node
// offset and the node / tonoo distance; corrected as the main window would.
ParametresDome domeComplet(int type, double hauteur, double sol, double tonoo, double rayon,
                           int losanges, double diagonale, double epaisseurChevron,
                           double retombeeChevron, double epaisseurTonoo, double retombeeTonoo,
                           double epaisseurSabliere, double decalage, double distanceNoeudTonoo);

// A _data table of the form's extremes, corrected as the main window would.
void tableDesExtremes();

// The shortest of the four edges of a rafter type's piece on its board:
// each edge's length along its arc about the board's arc centre, from its
// end-A corner to its end-D corner; negative for an edge that runs
// backwards.
double plusCourteArete(const typeChevronDome &t);

// The first result that is not a number, infinite, or a negative count;
// empty when every result is sound.
QString resultatsDefectueux(const domenidabeille &d);

#endif
