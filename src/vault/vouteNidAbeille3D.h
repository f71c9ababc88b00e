#ifndef VOUTENIDABEILLE3D_H
#define VOUTENIDABEILLE3D_H

#include "maillage3D.h"
#include "modele3D.h"
#include "piece3D.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQuaternion>
#include <QString>
#include <QVector>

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
class vouteNidAbeille3D : public QObject
{
public:
    vouteNidAbeille3D(QObject *parent, const vouteNidAbeille *calcul, bool couleursDistinctes,
                      int modeVue, int selection);
    ~vouteNidAbeille3D() override;

    // Draws both lists, wire lines when filaire, else filled triangles.
    void dessiner(bool filaire) const;
    // The Wavefront OBJ body of the model, pieces placed as drawn.
    QString texteObj() const;

    bool couleursDistinctes;
    int modeVue;
    int selection;
    QColor couleurUnie;
    QColor couleurPoutres;
    QColor couleurChevronsDroite;
    QColor couleurChevronsGauche;
    QVector<QColor> couleursTypes;
    const vouteNidAbeille *calcul;
    QList<piece3D *> listePieces1;
    QList<piece3D *> listePieces2;
    maillage3D *maillage1;
    maillage3D *maillage2;
    QVector<int> taillesGroupes1;
    QVector<int> taillesGroupes2;
    QVector<int> codesCouleurs1;
    QVector<int> codesCouleurs2;

private:
    // Holds every piece of both lists.
    reservePieces reserve;

    // Turns that place the board frame of the standard rafter in the vault.
    struct orientations
    {
        QQuaternion demiTour;      // half turn about y
        QQuaternion quartDeTour;   // quarter turn about y, +x onto +z
        QQuaternion penchesDroite; // board frame onto the right-leaning rafter
        QQuaternion penchesGauche; // board frame onto the left-leaning rafter
    };

    void construireModele();
    void construireVoute(const orientations &o);
    void construirePoutres(const orientations &o);
    void construireChevrons(const orientations &o, bool pencheAGauche);
    void construireTronques(const orientations &o, bool pencheAGauche);

    // Moves one builder's pieces into list 1 or 2 as a group, with the
    // kind's own colour and code when colours are distinct.
    void ajouterGroupe(int liste, QList<piece3D *> &pieces, const QColor &couleur, int code);
    // The entry of the type colours and the colour code of truncated type t.
    int entreeCouleurType(int t) const;
};

#endif
