#ifndef ZOME3D_H
#define ZOME3D_H

#include "modele3D.h"
#include "piece3D.h"
#include "zome.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QVector>

// The drawable 3D model of the zome, built once from the calculation, which
// it reads through its parameters, its profile and its inner rows and
// never changes. View modes: 0 the whole zome, as flat panels for the bar
// method or as rafter frames for the rhombus method; 1 the frame of the row
// `selection` alone, tilted as in the zome with its reference point at the
// origin (rhombus method only). Any other mode, a row out of the frames
// built, or a zome that the calculation could not build gives an empty
// model.
//
// Panels: each face twice, wound both ways (the view culls back faces):
// the front panels in the first list, the back ones in the second, one
// group of one piece each, the zome centred on its mid-height. Frames: the
// even rows and the row of triangles in the first list, the odd rows in the
// second, one group of four pieces per frame. Without distinct colours every
// group has palette colour 0 and code 0; with them row i has the code and
// colour 3 + i, the sixteen row colours repeating from row 16 on.
class zome3D : public QObject, public modeleDeuxListes
{
public:
    zome3D(QObject *parent, const zome *calcul, bool couleursDistinctes, int modeVue,
           int selection);
    ~zome3D() override = default;

    // The palette index of row i's colour with distinct colours.
    static int codeRangee(int i);

    // A frame is a flat lattice of deep, thin rafters: the row view looks
    // squarely at the frame's plane (the largest single face would be a
    // rafter's side), its longer diagonal, or for a triangle the longer of
    // its base and height, as the long side. The whole zome is framed as
    // any model.
    cadragePiece cadrage() const override;

    const zome *calcul;

private:
    void construireModele();
    void construirePanneaux(const QVector<anneauZome> &profil, int n, int r);
    void construireCadres(const QVector<rangeeZome> &rangees, int n, int r);
    void construireCadreSeul(const QVector<rangeeZome> &rangees, int r);
    // The frame of row i on `maillage`, in its own frame.
    QList<piece3D *> construireCadre(maillage3D *maillage, const rangeeZome &rangee, bool triangle);
    void ajouterRangee(int liste, QList<piece3D *> &pieces, int i);

    // The row view's frame in its own frame: its plane's normal (+z) and
    // its long side, before the row's orientation turns them.
    QVector3D normaleCadre;
    QVector3D longueurCadre;
};

#endif
