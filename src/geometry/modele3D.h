#ifndef MODELE3D_H
#define MODELE3D_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>
#include <vector>

// What the 3D classes of all structures share. Each holds two piece lists,
// each on its own mesh store, cut into consecutive groups: one group per
// builder call, with its size and its colour code (a palette index).

// Colours the pieces one builder made, then moves them into `liste` as a new
// group of code `code`; the list owns them from then on.
void ajouterGroupe(QList<piece3D *> &liste, QVector<int> &tailles, QVector<int> &codes,
                   QList<piece3D *> &pieces, const QColor &couleur, int code);

// Where a model keeps its pieces: pieces are stored in blocks, so that
// adding one costs no allocation of its own, and they live as long as the
// reserve. Pointers to them stay valid.
class reservePieces
{
public:
    reservePieces() = default;
    reservePieces(const reservePieces &) = delete;
    reservePieces &operator=(const reservePieces &) = delete;
    // The blocks are kept for the next reserves (see blocsLibres).
    ~reservePieces();

    // A piece that draws the same geometry as `modele` (same store, same
    // ranges, same shading mode), with the identity matrix and the default
    // colour.
    piece3D *copier(const piece3D &modele);
    // Copies of the pieces a builder made, which are then deleted: the
    // reserve holds them instead.
    QList<piece3D *> adopter(QList<piece3D *> &construites);
    // Copies of pieces already built, on the same store: each copy draws
    // the same vertices, normals, triangles and wire lines as its model
    // (nothing is added to the store). A model that places many copies of
    // one part builds it once and copies it: the copies are what the
    // builder would have made again.
    QList<piece3D *> dupliquer(const QList<piece3D *> &modeles);

private:
    // Empty blocks, with their room, left by reserves that are gone. A
    // structure's model is rebuilt whole at every change of the form, and a
    // large one holds hundreds of thousands of pieces: taking the room the
    // previous model left spares the system handing out tens of megabytes of
    // fresh memory, page after page, at every rebuild. Only a bounded number
    // of blocks is kept. Models are built and destroyed on the interface's
    // thread only.
    static std::vector<std::vector<piece3D>> &blocsLibres();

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

// Hands on a piece of OBJ text made of whole lines; false when it could not
// be written.
using ecrivainLignes = std::function<bool(const QString &lignes)>;

// The same text as texteObjModele, handed to ecrire in chunks of whole
// lines, whatever the model's size; false as soon as a chunk could not be
// written.
bool ecrireObjModele(const listeObj &premiere, const listeObj &seconde,
                     const ecrivainLignes &ecrire);

// One piece list of a model on its mesh store, as the model draws it.
struct listeDessinee
{
    const maillage3D *maillage;
    const QList<piece3D *> *pieces;
};

// The box along the model's axes round every vertex of a model, placed by
// its piece's matrix; empty for a model with no vertex.
struct boiteEnglobante
{
    QVector3D bas;
    QVector3D haut;
    bool vide = true;

    // Widens the box to hold p.
    void ajouter(const QVector3D &p);
};

// A sphere holding every vertex of a model, placed by its piece's matrix,
// centred in its box; radius 0 for a model with no vertex.
struct sphereEnglobante
{
    QVector3D centre;
    float rayon = 0.0f;
};

// How a piece is best looked at, in the model's frame: the outward normal
// of its largest plane face and the direction of its long side in that
// face, two perpendicular unit vectors, with its bounding sphere. Both
// vectors are null for a model with no triangle.
struct cadragePiece
{
    QVector3D normale;
    QVector3D longueur;
    sphereEnglobante sphere;
};

// What a 3D view asks of the model of any structure: its piece lists as
// drawn, its OBJ text, and where it lies for the camera. A model is built
// whole by its constructor from the calculation it reads, and drawn as
// those lists show it.
class modele3D
{
public:
    virtual ~modele3D() = default;

    // The piece lists, each on its own store, in drawing order.
    virtual QVector<listeDessinee> listesDessinees() const = 0;
    // The Wavefront OBJ body of the model, pieces placed as drawn.
    virtual QString texteObj() const = 0;
    // The same text handed to ecrire in chunks of whole lines, for models
    // whose text is too large for one string; false when a chunk could not
    // be written.
    virtual bool ecrireObj(const ecrivainLignes &ecrire) const;
    // Draws every list with the arrays of its store: wire lines when
    // filaire, else filled triangles.
    virtual void dessiner(bool filaire) const;
    // The box round every vertex drawn.
    virtual boiteEnglobante boite() const;
    // The sphere round every vertex drawn.
    virtual sphereEnglobante sphere() const;
    // The framing of the model's largest plane face (see cadragePiece).
    virtual cadragePiece cadrage() const;
    // Whether the model holds its drawing in the form OpenGL draws, and
    // draws it itself at every frame: a view then makes no buffers of it.
    virtual bool tientSonDessin() const;
};

// A model turned into few draw calls: every vertex drawn, placed by its
// piece's matrix (piece after piece, list after list), and for each colour,
// in the order the colours first appear, a run of triangle indices and a
// run of wire-line indices into those vertices, in the pieces' order. The
// same triangles and lines as the pieces draw, under the same colours,
// with the box round those vertices: the model's box, found in the same
// pass.
struct geometrieGroupee
{
    struct lot
    {
        float couleur[4];
        std::size_t debutFaces = 0, nombreFaces = 0;
        std::size_t debutLignes = 0, nombreLignes = 0;
    };
    // Six floats per vertex: its position, then its normal.
    std::vector<float> sommets;
    std::vector<GLuint> faces;
    std::vector<GLuint> lignes;
    std::vector<lot> lots;
    boiteEnglobante boite;
};

geometrieGroupee grouperParCouleur(const modele3D &modele);

// The common shape of the structures' 3D models: two piece lists, each on
// its own mesh store, with their group sizes and colour codes, drawn and
// written as OBJ text together. A structure's 3D class derives from it
// (after QObject), builds its pieces in its constructor and adds each
// builder's pieces as one group. The pieces live in the model's reserve,
// the two stores are the model's own.
class modeleDeuxListes : public modele3D
{
public:
    modeleDeuxListes(const modeleDeuxListes &) = delete;
    modeleDeuxListes &operator=(const modeleDeuxListes &) = delete;

    // List 1, then list 2.
    QVector<listeDessinee> listesDessinees() const override;
    QString texteObj() const override;
    bool ecrireObj(const ecrivainLignes &ecrire) const override;

    // true: each kind of piece gets its own colour; false: every piece gets
    // couleurUnie and colour code 0.
    bool couleursDistinctes;
    // What the model shows; its meaning is the structure's.
    int modeVue;
    // The piece, type or row shown by a detail view.
    int selection;
    QColor couleurUnie;    // palette colour 0
    QColor couleurPoutres; // palette colour 0: beams and rings
    QList<piece3D *> listePieces1;
    QList<piece3D *> listePieces2;
    maillage3D *maillage1;
    maillage3D *maillage2;
    QVector<int> taillesGroupes1;
    QVector<int> taillesGroupes2;
    QVector<int> codesCouleurs1;
    QVector<int> codesCouleurs2;

protected:
    modeleDeuxListes(bool couleursDistinctes, int modeVue, int selection);
    ~modeleDeuxListes() override;

    // Moves one builder's pieces into list 1 or 2 as a group: with the
    // kind's own colour and code when colours are distinct, else with
    // couleurUnie and code 0.
    void ajouterGroupe(int liste, QList<piece3D *> &pieces, const QColor &couleur, int code);

    // Holds every piece of both lists.
    reservePieces reserve;
};

#endif
