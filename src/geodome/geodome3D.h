#ifndef GEODOME3D_H
#define GEODOME3D_H

#include "geodome.h"
#include "modele3D.h"

#include <QObject>
#include <memory>
#include <vector>

// The parts of the geodesic dome as pieces, built once from the
// calculation, which they read and never change. By the calculation's
// display mode: each face as two triangles (outward, then inward), each
// edge as a strut, each vertex as a node, in that order, one group per
// piece, all on the first mesh store; the second list stays empty.
// Colour codes: 0 for every piece without distinct colours; else the
// face, edge or vertex type's index, taken modulo the 76 palette colours so
// that every material the OBJ text names exists. A vertex without a vertex
// type gets the plain colour and code 0. modeVue and selection are kept; the
// model does not read them. The drawn model writes its OBJ text from these
// pieces.
class piecesGeodome3D : public modeleDeuxListes
{
public:
    piecesGeodome3D(const geodome *calcul, bool couleursDistinctes, int modeVue, int selection);
    ~piecesGeodome3D() override = default;

    const geodome *calcul;

private:
    void construireModele();
    void construireFaces();
    void construireMontants();
    void construireNoeuds();
    void ajouterPieces(QList<piece3D *> &construites, int type);
};

// The drawable 3D model of the geodesic dome, the one the view shows: the
// triangles of the same parts, in the same colours, held once, in the form
// OpenGL draws them. Every vertex is written where its colour's run lies
// (the colours in the order they first appear, the parts in the pieces'
// order within a run), with its normal in 16-bit steps: at the largest
// domes this is tens of millions of vertices, which neither a mesh store
// nor a second copy in the GL server could hold beside it. The wire lines
// are made run by run as they are drawn. The model holds no piece lists:
// its OBJ text is that of its pieces, built for the text and then let go.
class geodome3D : public QObject, public modele3D
{
public:
    geodome3D(QObject *parent, const geodome *calcul, bool couleursDistinctes, int modeVue,
              int selection);
    ~geodome3D() override = default;

    QVector<listeDessinee> listesDessinees() const override;
    QString texteObj() const override;
    bool ecrireObj(const ecrivainLignes &ecrire) const override;
    // Every run of one colour, under its material, from the model's own
    // arrays: wire lines when filaire, else filled triangles.
    void dessiner(bool filaire) const override;
    bool tientSonDessin() const override;
    // The box round the vertices drawn.
    boiteEnglobante boite() const override;
    // The pieces of the same parts, as the OBJ text writes them.
    std::unique_ptr<piecesGeodome3D> construirePieces() const;

    const geodome *calcul;
    bool couleursDistinctes;
    int modeVue;
    int selection;

    // One vertex as drawn: its position, then its unit normal times 32767.
    struct sommetDessine
    {
        float position[3];
        GLshort normale[3];
        GLshort bourrage;
    };
    // The vertices of one colour: from premier on, those of its face
    // triangles, then of its struts, then of its nodes.
    struct lot
    {
        float couleur[4];
        qint64 premier = 0;
        qint64 taille = 0; // vertices
        qint64 faces = 0, montants = 0, noeuds = 0;
    };
    // Memory of the vertices, taken in large pages (see geodome3D.cpp).
    struct liberation
    {
        void operator()(sommetDessine *p) const;
    };
    std::unique_ptr<sommetDessine[], liberation> sommets;
    qint64 nombreSommets = 0;
    std::vector<lot> lots;

private:
    template <class F> void pourChaquePart(F f) const;
    void ecrireSommets(std::vector<qint64> &curseurs);
    void dessinerLignes(const lot &l) const;
};

#endif
