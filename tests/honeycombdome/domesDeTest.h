#ifndef DOMESDETEST_H
#define DOMESDETEST_H

#include <QMetaType>
#include <QString>

#include "parametresDome.h"

class domenidabeille;

// The dome tab's values as the main window passes them to the calculation.
struct ParametresDome : parametresDome
{
    static ParametresDome defauts(int typeDome);
    // The values after the main window's checks, with the corrections their
    // boxes keep: the crown narrower than the ground, the radius at least
    // half the chord from sill to crown.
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
