#ifndef PARAMETRESDOME_H
#define PARAMETRESDOME_H

#include <QMetaType>
#include <QString>

class domenidabeille;

// The dome tab's values in the widgets' units, as the main window passes
// them to the calculation.
struct ParametresDome
{
    int typeDome = 1;
    double hauteur = 5;
    double diametreSol = 9;
    double diametreTonoo = 3;
    double rayonCourbure = 4;
    int nombreLosanges = 31;
    double diagonale = 30;
    double epaisseurChevron = 4;
    double retombeeChevron = 20;
    double epaisseurTonoo = 10;
    double retombeeTonoo = 20;
    double epaisseurSabliere = 4;
    double decalage = 6;
    double distanceNoeudTonoo = 15;

    static ParametresDome defauts(int typeDome);
    // The values after the main window's checks: the crown narrower than the
    // ground, the radius at least half the chord from sill to crown.
    ParametresDome corrige() const;
    void appliquer(domenidabeille &d) const;
};
Q_DECLARE_METATYPE(ParametresDome)

// A _data table of the form's extremes, corrected as the main window would.
void tableDesExtremes();

// The first result that is not a number, infinite, or a negative count;
// empty when every result is sound.
QString resultatsDefectueux(const domenidabeille &d);

#endif
