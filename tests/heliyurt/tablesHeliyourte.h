#ifndef TABLESHELIYOURTE_H
#define TABLESHELIYOURTE_H

// What several heli-yurt tests share: the table of the form's extremes and
// the search for an unsound result.
#include "heliyourte.h"

#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(parametresHeliyourte)

namespace tablesHeliyourte {

// A _data table (column "parametres") of the form's values at the ends of
// their boxes: diameters 1 and 50 m, pans 3, 5, 16 and 50, slopes 5 and 80
// degrees, wall heights 0.5 and 10 m, every timber box at its minimum or at
// its maximum.
void extremes();

// The first result that is not a finite number, or a frame refused without
// a reason; empty when every result is sound.
QString defautDuCalcul(const heliyourte &h);

} // namespace tablesHeliyourte

#endif
