#ifndef HELIYOURTE3D_H
#define HELIYOURTE3D_H

#include "heliyourte.h"
#include "modele3D.h"

#include <QObject>
#include <QQuaternion>
#include <QVector3D>

// What a heli-yurt view shows, by its view index.
enum class vueHeliyourte {
    Yourte = 0,   // the whole frame
    Traverse = 1, // one cross-bar
    Croix = 2,    // one cross element
    Poteau = 3,   // one post: uprights A, C and B together
    MontantA = 4,
    MontantB = 5,
    MontantC = 6,
    Perche = 7
};

// The piece kinds of the frame, in the order each pan adds them.
enum class pieceHeliyourte {
    Traverse,
    MontantA,
    MontantC,
    MontantB,
    Perche,
    PremiereCroix,
    SecondeCroix
};
// The palette colour of a kind when colours are distinct.
int codeCouleurPiece(pieceHeliyourte piece);

// What a view shows: one piece kind alone, or (pieceSeule false) the whole
// frame or the post, built piece kind by piece kind.
struct proprietesVueHeliyourte
{
    bool pieceSeule;
    pieceHeliyourte piece;
};
const proprietesVueHeliyourte &proprietesVue(vueHeliyourte vue);

// The drawable 3D model of the heli-yurt frame for one view, built once
// from the calculation, which it only reads. View 0 stands the frame on
// the plane y = 0 around the y axis: for each pan its cross-bar, uprights
// A, C and B, roof pole and two cross elements, one group each (3, 6, 6,
// 3, 6, 3, 3 pieces). The detail views show their piece about the origin;
// the post view its three uprights side by side. A frame that cannot be
// built, or a view index outside 0 to 7, gives an empty model; an upright
// that the texts refuse is neither drawn nor counted in a group. Every piece
// is in the first list; the second stays empty.
class heliyourte3d : public QObject, public modeleDeuxListes
{
public:
    heliyourte3d(QObject *parent, const heliyourte *calcul, bool couleursDistinctes, int modeVue,
                 int selection);
    ~heliyourte3d() override = default;

    const heliyourte *calcul;

private:
    void construireModele();
    void construireYourte();
    void construirePoteau();
    // The pieces one builder makes for that kind, kept in the reserve.
    QList<piece3D *> construirePieces(pieceHeliyourte piece);
    // Places the pieces of one kind where that kind stands in pan `pan`.
    void placerDansPan(QList<piece3D *> &pieces, pieceHeliyourte piece, int pan) const;
    void placerCroix(QList<piece3D *> &pieces, double plan, double inclinaison,
                     double hauteurReference, double profondeur, double hauteur) const;
    void ajouter(QList<piece3D *> &pieces, pieceHeliyourte piece);
};

#endif
