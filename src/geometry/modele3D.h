#ifndef MODELE3D_H
#define MODELE3D_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>
#include <vector>

// What the 3D classes of all structures share. Each holds two piece lists,
// each on its own mesh store, cut into consecutive groups: one group per
// builder call, with its size and its colour code (a palette index).

// Colours the pieces one builder made, then moves them into `liste` as a new
// group of code `code`; the list owns them from then on.
void ajouterGroupe(QList<piece3D *> &liste, QVector<int> &tailles, QVector<int> &codes,
                   QList<piece3D *> &pieces, const QColor &couleur, int code);

// Copies of pieces already built, on the same store: each copy is a new
// piece that draws the same vertices, normals, triangles and wire lines as
// its model (the ranges are shared, nothing is added to the store), with
// the same shading mode, the identity matrix and the default colour. A
// model that places many copies of one part builds it once and copies it:
// the copies are what the builder would have made again.
QList<piece3D *> dupliquerPieces(const QList<piece3D *> &modeles);

// Where a model that holds very many pieces keeps them: pieces are stored
// in blocks, so that adding one costs no allocation of its own, and they
// live as long as the reserve. Pointers to them stay valid.
class reservePieces
{
public:
    // A piece that draws the same geometry as `modele` (same store, same
    // ranges, same shading mode), with the identity matrix and the default
    // colour.
    piece3D *copier(const piece3D &modele);
    // Copies of the pieces a builder made, which are then deleted: the
    // reserve holds them instead.
    QList<piece3D *> adopter(QList<piece3D *> &construites);
    QList<piece3D *> dupliquer(const QList<piece3D *> &modeles);

private:
    std::vector<std::vector<piece3D>> blocs;
};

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

// The Wavefront OBJ body of a model: for the first list, the vertices of
// its pieces placed by their matrices, piece after piece in list order,
// then their normals turned likewise; one object per group ("o objetN",
// "usemtl couleurC") and one group per piece ("g partN_J", "s P" for a
// smooth piece, its triangles); then the same for the second list, its
// objects numbered on and its indices following the first list's vertices.
// Indices count from 1 at the first vertex line, so a copy that shares its
// model's geometry is written with vertices of its own. A piece's
// triangles use its own vertices only, as every builder makes them. Lines
// end with "\n"; an empty model gives an empty text, and so does a model
// too large for one text (beyond a thousand million characters). A
// coordinate that is not a finite number is written as 0, so that no line
// of the file is unreadable.
QString texteObjModele(const listeObj &premiere, const listeObj &seconde);

#endif
