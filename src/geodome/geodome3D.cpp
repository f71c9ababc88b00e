#include "geodome3D.h"

#include "constructeursGeodome.h"
#include "palette.h"

namespace {

constexpr int nombreCouleursPalette = 76;

// What each part adds to the store: vertices (one per triangle corner) and
// wire-line indices (two per side).
struct tailleMaillage
{
    int sommets;
    int lignes;
};
constexpr tailleMaillage tailleFace = {3, 6};
constexpr tailleMaillage tailleMontant = {36, 60};
constexpr tailleMaillage tailleNoeud = {24, 48};

} // namespace

geodome3D::geodome3D(QObject *parent, const geodome *calcul, bool couleursDistinctes, int modeVue,
                     int selection)
    : QObject(parent),
      modeleDeuxListes(couleursDistinctes, modeVue, selection),
      calcul(calcul)
{
    construireModele();
}

void geodome3D::construireModele()
{
    const proprietesModeAffichage mode = proprietesMode(calcul->modeAffichage);
    // A large dome holds millions of vertices: the store takes its room at
    // once rather than growing by copies.
    const qint64 faces = mode.faces ? 2 * calcul->faces.size() : 0;
    const qint64 montants = mode.aretes ? calcul->aretes.size() : 0;
    const qint64 noeuds = mode.sommets ? calcul->sommets.size() : 0;
    const qint64 sommets = faces * tailleFace.sommets + montants * tailleMontant.sommets
                           + noeuds * tailleNoeud.sommets;
    const qint64 lignes =
        faces * tailleFace.lignes + montants * tailleMontant.lignes + noeuds * tailleNoeud.lignes;
    maillage1->sommets.reserve(int(sommets));
    maillage1->normales.reserve(int(sommets));
    maillage1->faces.reserve(int(sommets));
    maillage1->lignes.reserve(int(lignes));
    listePieces1.reserve(int(faces + montants + noeuds));
    taillesGroupes1.reserve(int(faces + montants + noeuds));
    codesCouleurs1.reserve(int(faces + montants + noeuds));
    if (mode.faces)
        construireFaces();
    if (mode.aretes)
        construireMontants();
    if (mode.sommets)
        construireNoeuds();
    maillage1->finaliser();
    maillage2->finaliser();
}

// One piece as one group, in the colour of its type (-1: no type, the plain colour).
void geodome3D::ajouterPieces(QList<piece3D *> &construites, int type)
{
    QList<piece3D *> pieces = reserve.adopter(construites);
    if (type < 0)
        ajouterGroupe(1, pieces, couleurUnie, 0);
    else
        ajouterGroupe(1, pieces, couleurPalette(type), type % nombreCouleursPalette);
}

void geodome3D::construireFaces()
{
    const QVector<sommetGeo> &s = calcul->sommets;
    for (const faceGeo &f : calcul->faces) {
        const QVector3D p0 = positionSommet(s[f.sommets[0]]), p1 = positionSommet(s[f.sommets[1]]),
                        p2 = positionSommet(s[f.sommets[2]]);
        construireFaceTriangle dehors(maillage1, p0, p1, p2);
        construireFaceTriangle dedans(maillage1, p0, p2, p1);
        ajouterPieces(dehors.pieces, f.type);
        ajouterPieces(dedans.pieces, f.type);
    }
}

void geodome3D::construireMontants()
{
    const QVector<sommetGeo> &s = calcul->sommets;
    for (const arete &a : calcul->aretes) {
        construireMontant montant(maillage1, positionSommet(s[a.sommet1]),
                                  positionSommet(s[a.sommet2]));
        ajouterPieces(montant.pieces, a.type);
    }
}

void geodome3D::construireNoeuds()
{
    for (const sommetGeo &v : calcul->sommets) {
        construireSommet noeud(maillage1, v.x, v.y, v.z);
        ajouterPieces(noeud.pieces, v.numTypeSommet);
    }
}
