#ifndef GEODOME3D_H
#define GEODOME3D_H

#include "geodome.h"
#include "modele3D.h"

#include <QObject>

// The drawable 3D model of the geodesic dome, built once from the
// calculation, which it reads and never changes. By the calculation's
// display mode: each face as two triangles (outward, then inward), each
// edge as a strut, each vertex as a node, in that order, one group per
// piece, all on the first mesh store; the second list stays empty.
// Colour codes: 0 for every piece without distinct colours; else the
// face, edge or vertex type's index, taken modulo the 76 palette colours so
// that every material the OBJ text names exists. A vertex without a vertex
// type gets the plain colour and code 0. modeVue and selection are kept for
// the view; the model does not read them.
class geodome3D : public QObject, public modeleDeuxListes
{
public:
    geodome3D(QObject *parent, const geodome *calcul, bool couleursDistinctes, int modeVue,
              int selection);
    ~geodome3D() override = default;

    const geodome *calcul;

private:
    void construireModele();
    void construireFaces();
    void construireMontants();
    void construireNoeuds();
    void ajouterPieces(QList<piece3D *> &construites, int type);
};

#endif
