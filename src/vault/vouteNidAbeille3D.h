#ifndef VOUTENIDABEILLE3D_H
#define VOUTENIDABEILLE3D_H

#include "modele3D.h"
#include "piece3D.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQuaternion>
#include <QVector>

#include <functional>

class vouteNidAbeille;

// The drawable 3D model of the honeycomb vault, built once from the
// calculation, which it reads through its point packs and never changes.
// View modes: 0 the whole vault, 1 one left-leaning rafter, 2 one
// right-leaning rafter, 3 the truncated rafter type `selection`; any other
// mode, a selection that is no existing type, or a vault that the
// calculation could not build gives an empty model.
//
// The pieces are held in two lists, each on its own mesh store, cut into
// groups (one per builder call: 2 pieces for a box, 6 for an edge beam or a
// rafter) with one colour code each, a palette index: 0 for the beams (and
// every piece without distinct colours), 1 the right-leaning rafters, 2 the
// left-leaning ones, 3 + t the truncated type t, taken modulo the 16 type
// colours. Each piece shows the palette colour of its group's code.
class vouteNidAbeille3D : public QObject, public modeleDeuxListes
{
public:
    vouteNidAbeille3D(QObject *parent, const vouteNidAbeille *calcul, bool couleursDistinctes,
                      int modeVue, int selection);
    ~vouteNidAbeille3D() override = default;

    QColor couleurChevronsDroite;
    QColor couleurChevronsGauche;
    QVector<QColor> couleursTypes;
    const vouteNidAbeille *calcul;

private:
    // Turns that place the board frame of the standard rafter in the vault.
    struct orientations
    {
        QQuaternion demiTour;      // half turn about y
        QQuaternion quartDeTour;   // quarter turn about y, +x onto +z
        QQuaternion penchesDroite; // board frame onto the right-leaning rafter
        QQuaternion penchesGauche; // board frame onto the left-leaning rafter
    };

    // Where the rafters of one lean stand on the vault's grid of nodes, in
    // double precision.
    struct grilleChevrons
    {
        double pasProfondeur;
        double z;             // depth of the lean's first node
        double decalageAngle; // the left-leaning nodes stand half a step further along the arc
        double pasAngulaire;
        double angleSabliere;
        double rayon;
        double cx, cy;      // centre of the arc
        QVector3D descente; // down by half the height
        bool deuxMoities;   // mirror copies on the other half
        QQuaternion penche; // board frame onto a rafter of this lean at the first node
    };

    void construireModele();
    void construireVoute(const orientations &o);
    void construirePoutres(const orientations &o);
    void construireChevrons(const orientations &o, bool pencheAGauche);
    void construireTronques(const orientations &o, bool pencheAGauche);

    grilleChevrons grille(const orientations &o, bool pencheAGauche) const;
    // One copy of a rafter at arc index a and depth index b on store 1, with
    // its mirror copy on store 2 when the vault has two halves. The first
    // copy on each store is built by `construire`, whose pieces are kept in
    // `premiers` (one list per store); the later ones duplicate them.
    void placerCopie(const grilleChevrons &g, const orientations &o, int a, int b,
                     QList<piece3D *> (&premiers)[2],
                     const std::function<QList<piece3D *>(maillage3D *)> &construire,
                     const QColor &couleur, int code);
    // The entry of the type colours and the colour code of truncated type t.
    int entreeCouleurType(int t) const;
};

#endif
