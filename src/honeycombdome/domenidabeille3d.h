#ifndef DOMENIDABEILLE3D_H
#define DOMENIDABEILLE3D_H

#include "domenidabeille.h"
#include "modele3D.h"
#include "piece3D.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QVector>

// The drawable 3D model of the honeycomb dome, built once from the
// calculation, which it reads through its ring data and its rafter types
// and never changes. View modes: 0 the whole dome, its sill ring, its tonoo
// and every rafter of every type around the dome; 1 one rafter of the type
// `selection`, its board centred on the origin. Any other mode, a selection
// that is no existing type, or a dome that the calculation could not build
// gives an empty model.
//
// The model frame is the dome's (z up, the ground at z = 0) moved down by
// half the height. The pieces are held in two lists, each on its own mesh
// store: the rings and the rafters that lean to the right in the first, the
// rafters that lean to the left in the second. Each list is cut into groups
// (one per builder call: 4 pieces for a ring, 6 for a rafter) with one
// colour code each, a palette index: 0 for the rings and for every piece
// without distinct colours, else the rafter type's index.
class domenidabeille3d : public QObject, public modeleDeuxListes
{
public:
    domenidabeille3d(QObject *parent, const domenidabeille *calcul, bool couleursDistinctes,
                     int modeVue, int selection);
    ~domenidabeille3d() override = default;

    const domenidabeille *calcul;

private:
    void construireModele();
    void construireDome(const anneauxDome &anneaux, const QVector<typeChevronDome> &types);
    void construireChevronSeul(const typeChevronDome &type);
};

#endif
