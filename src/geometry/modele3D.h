#ifndef MODELE3D_H
#define MODELE3D_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>

// What the 3D classes of all structures share. Each holds two piece lists,
// each on its own mesh store, cut into consecutive groups: one group per
// builder call, with its size and its colour code (a palette index).

// Colours the pieces one builder made, then moves them into `liste` as a new
// group of code `code`; the list owns them from then on.
void ajouterGroupe(QList<piece3D *> &liste, QVector<int> &tailles, QVector<int> &codes,
                   QList<piece3D *> &pieces, const QColor &couleur, int code);

// Draws the pieces of one list, filled or as wire lines, with the arrays of
// their store.
void dessinerPieces(const maillage3D &maillage, const QList<piece3D *> &pieces, bool filaire);

// One piece list of a model, as its OBJ text reads it.
struct listeObj
{
    const QList<piece3D *> &pieces;
    const maillage3D &maillage;
    const QVector<int> &tailles;
    const QVector<int> &codes;
};

// The Wavefront OBJ body of a model: the placed vertices and normals of the
// first store, one object per group ("o objetN", "usemtl couleurC") and one
// group per piece ("g partN_J", "s P" for a smooth piece, its triangles),
// then the same for the second list, its objects numbered on and its
// vertex indices shifted by the first store's vertex count. Indices count
// from 1 at the first vertex line. Lines end with "\n"; an empty model gives
// an empty text. A coordinate that is not a finite number is written as 0,
// so that no line of the file is unreadable.
QString texteObjModele(const listeObj &premiere, const listeObj &seconde);

#endif
