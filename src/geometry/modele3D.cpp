#include "modele3D.h"

#include <algorithm>
#include <cmath>

void ajouterGroupe(QList<piece3D *> &liste, QVector<int> &tailles, QVector<int> &codes,
                   QList<piece3D *> &pieces, const QColor &couleur, int code)
{
    colorerPieces(pieces, couleur);
    tailles.append(pieces.size());
    codes.append(code);
    liste.append(pieces);
    pieces.clear();
}

namespace {

// A new piece drawing the geometry of `modele`, untransformed and uncoloured.
piece3D memeGeometrie(const piece3D &modele)
{
    piece3D copie(modele.maillage);
    copie.lissage = modele.lissage;
    copie.debutFaces = modele.debutFaces;
    copie.nombreFaces = modele.nombreFaces;
    copie.premierSommet = modele.premierSommet;
    copie.nombreSommets = modele.nombreSommets;
    copie.debutLignes = modele.debutLignes;
    copie.nombreLignes = modele.nombreLignes;
    return copie;
}

} // namespace

QList<piece3D *> dupliquerPieces(const QList<piece3D *> &modeles)
{
    QList<piece3D *> copies;
    copies.reserve(modeles.size());
    for (const piece3D *modele : modeles)
        copies.append(new piece3D(memeGeometrie(*modele)));
    return copies;
}

piece3D *reservePieces::copier(const piece3D &modele)
{
    // Blocks never grow past their first capacity, so no piece ever moves.
    constexpr std::size_t taille = 1024;
    if (blocs.empty() || blocs.back().size() == taille) {
        blocs.emplace_back();
        blocs.back().reserve(taille);
    }
    // Copied whole, then given back the new piece's matrix and colour: the
    // reserve may hold hundreds of thousands of pieces.
    static maillage3D vide;
    static const piece3D neuve(&vide);
    blocs.back().push_back(modele);
    piece3D &copie = blocs.back().back();
    copie.matrice = neuve.matrice;
    std::copy(std::begin(neuve.couleur), std::end(neuve.couleur), std::begin(copie.couleur));
    return &copie;
}

QList<piece3D *> reservePieces::adopter(QList<piece3D *> &construites)
{
    QList<piece3D *> pieces = dupliquer(construites);
    qDeleteAll(construites);
    construites.clear();
    return pieces;
}

QList<piece3D *> reservePieces::dupliquer(const QList<piece3D *> &modeles)
{
    QList<piece3D *> copies;
    copies.reserve(modeles.size());
    for (const piece3D *modele : modeles)
        copies.append(copier(*modele));
    return copies;
}

void dessinerPieces(const maillage3D &maillage, const QList<piece3D *> &pieces, bool filaire)
{
    maillage.chargerTableaux();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (const piece3D *piece : pieces)
        piece->dessiner(filaire);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}

namespace {

void ajouterCoordonnee(QString &texte, float valeur)
{
    texte += QLatin1Char(' ');
    texte += QString::number(std::isfinite(valeur) ? double(valeur) : 0.0, 'f', 6);
}

void ajouterLigneVecteur(QString &texte, const char *entete, const QVector3D &v)
{
    texte += QLatin1String(entete);
    ajouterCoordonnee(texte, v.x());
    ajouterCoordonnee(texte, v.y());
    ajouterCoordonnee(texte, v.z());
    texte += QLatin1Char('\n');
}

// The vertex lines, then the normal lines, of the pieces of one list.
void ajouterSommets(QString &texte, const listeObj &liste)
{
    const QVector<QVector3D> &sommets = liste.maillage.sommets;
    const QVector<QVector3D> &normales = liste.maillage.normales;
    for (const piece3D *piece : liste.pieces) {
        const int fin = int(piece->premierSommet + piece->nombreSommets);
        for (int w = int(piece->premierSommet); w < fin; ++w)
            ajouterLigneVecteur(texte, "v", piece->matrice.map(sommets.at(w)));
    }
    for (const piece3D *piece : liste.pieces) {
        const int fin = int(piece->premierSommet + piece->nombreSommets);
        for (int w = int(piece->premierSommet); w < fin; ++w)
            ajouterLigneVecteur(texte, "vn", piece->matrice.mapVector(normales.at(w)));
    }
}

// The objects, groups and triangles of one list, whose first vertex line
// has the number premierIndice; returns the next object number.
int ajouterObjets(QString &texte, const listeObj &liste, int premierObjet, qint64 premierIndice)
{
    const QString barres = QStringLiteral("//");
    qint64 indicePiece = premierIndice;
    int premierePiece = 0;
    int objet = premierObjet;
    for (int g = 0; g < liste.tailles.size(); ++g, ++objet) {
        texte += QStringLiteral("o objet") + QString::number(objet) + QLatin1Char('\n');
        texte += QStringLiteral("usemtl couleur") + QString::number(liste.codes.value(g)) +
                 QLatin1Char('\n');
        const int finGroupe = std::min(premierePiece + liste.tailles.at(g), liste.pieces.size());
        for (int p = premierePiece, partie = 1; p < finGroupe; ++p, ++partie) {
            const piece3D *piece = liste.pieces.at(p);
            texte += QStringLiteral("g part") + QString::number(objet) + QLatin1Char('_') +
                     QString::number(partie) + QLatin1Char('\n');
            if (piece->lissage == 1)
                texte += QStringLiteral("s ") + QString::number(p + 1) + QLatin1Char('\n');
            const qint64 decalage = indicePiece - qint64(piece->premierSommet);
            const GLuint fin = piece->debutFaces + piece->nombreFaces;
            for (GLuint q = piece->debutFaces; q + 3 <= fin; q += 3) {
                texte += QLatin1Char('f');
                for (GLuint k = 0; k < 3; ++k) {
                    const QString indice =
                        QString::number(qint64(liste.maillage.faces.at(int(q + k))) + decalage);
                    texte += QLatin1Char(' ') + indice + barres + indice;
                }
                texte += QLatin1Char('\n');
            }
            indicePiece += piece->nombreSommets;
        }
        premierePiece = finGroupe;
    }
    return objet;
}

// Number of vertex lines of one list.
qint64 nombreSommetsEcrits(const listeObj &liste)
{
    qint64 n = 0;
    for (const piece3D *piece : liste.pieces)
        n += piece->nombreSommets;
    return n;
}

} // namespace

QString texteObjModele(const listeObj &premiere, const listeObj &seconde)
{
    QString texte;
    ajouterSommets(texte, premiere);
    const int objets = ajouterObjets(texte, premiere, 0, 1);
    ajouterSommets(texte, seconde);
    ajouterObjets(texte, seconde, objets, 1 + nombreSommetsEcrits(premiere));
    return texte;
}
