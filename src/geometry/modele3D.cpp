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

// The vertex and normal lines of one store, each vertex placed by the piece
// that holds it; vertices that no piece covers keep their stored values.
void ajouterSommets(QString &texte, const listeObj &liste)
{
    QVector<QVector3D> sommets = liste.maillage.sommets;
    QVector<QVector3D> normales = liste.maillage.normales;
    for (const piece3D *piece : liste.pieces) {
        const QMatrix4x4 &m = piece->matrice;
        const int fin = int(piece->premierSommet + piece->nombreSommets);
        for (int w = int(piece->premierSommet); w < fin && w < sommets.size(); ++w) {
            sommets[w] = m.map(liste.maillage.sommets.at(w));
            normales[w] = m.mapVector(liste.maillage.normales.at(w));
        }
    }
    for (const QVector3D &s : qAsConst(sommets))
        ajouterLigneVecteur(texte, "v", s);
    for (const QVector3D &n : qAsConst(normales))
        ajouterLigneVecteur(texte, "vn", n);
}

// The objects, groups and triangles of one list; returns the next object
// number.
int ajouterObjets(QString &texte, const listeObj &liste, int premierObjet, int decalage)
{
    const QString barres = QStringLiteral("//");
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
            const GLuint fin = piece->debutFaces + piece->nombreFaces;
            for (GLuint q = piece->debutFaces; q + 3 <= fin; q += 3) {
                texte += QStringLiteral("f");
                for (GLuint k = 0; k < 3; ++k) {
                    const QString indice =
                        QString::number(qint64(liste.maillage.faces.at(int(q + k))) + decalage + 1);
                    texte += QLatin1Char(' ') + indice + barres + indice;
                }
                texte += QLatin1Char('\n');
            }
        }
        premierePiece = finGroupe;
    }
    return objet;
}

} // namespace

QString texteObjModele(const listeObj &premiere, const listeObj &seconde)
{
    QString texte;
    ajouterSommets(texte, premiere);
    const int objets = ajouterObjets(texte, premiere, 0, 0);
    ajouterSommets(texte, seconde);
    ajouterObjets(texte, seconde, objets, premiere.maillage.sommets.size());
    return texte;
}
