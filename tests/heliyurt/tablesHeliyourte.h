#ifndef TABLESHELIYOURTE_H
#define TABLESHELIYOURTE_H

// What several heli-yurt tests share: the table of the form's extremes and
// the search for an unsound result.
#include "heliyourte.h"

#include <QMetaType>
#include <QString>
#include <QVector>

Q_DECLARE_METATYPE(parametresHeliyourte)

namespace tablesHeliyourte {

// A _data table (column "parametres") of the form's values at the ends of
// their boxes: diameters 1 and 50 m, pans 3, 5, 16 and 50, slopes 5 and 80
// degrees, wall heights 0.5 and 10 m, every timber box at its minimum or at
// its maximum.
void extremes();

// A frame whose posts are crowded by the crosses of both their pans (1 m
// across on walls of 0.5 m, 8 pans, 60°, poles and crosses of 1 cm, the
// cross ends then fitting upright B's gap): upright B's
// middle piece would be negative and upright C's lower mortise reaches
// its notch, while the poles and upright A can be made: the frame is
// refused for its uprights B and C.
parametresHeliyourte postesEncombres();

// A frame of the form's starting values but for its size, pans, slope
// and pole thickness.
parametresHeliyourte cadre(double diametre, double mur, int pans, int pente, double epaisseur);

// The grid of frames of the pieces' test: diameters 1 to 50 m, walls of
// 0.5, 2 and 6 m, 5 to 50 pans, slopes 5 to 80°, poles of 1.5, 3 and 6 cm,
// the top overhang in the middle of its bounds for a crown drop of 10 cm;
// 5,040 frames, the form's defaults otherwise.
QVector<parametresHeliyourte> grilleDesPieces();

// The first result that is not a finite number, or a frame refused without
// a reason; empty when every result is sound.
QString defautDuCalcul(const heliyourte &h);

} // namespace tablesHeliyourte

#endif
