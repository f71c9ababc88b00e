#include "modele3D.h"

#include "geometrie.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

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

// Pieces per block of a reserve.
constexpr std::size_t tailleBloc = 1024;
// Blocks kept for later reserves: room for the largest vault's main view
// and some more.
constexpr std::size_t nombreMaximalBlocsLibres = 640;

} // namespace

std::vector<std::vector<piece3D>> &reservePieces::blocsLibres()
{
    // Never destroyed, so that a reserve that outlives the others at the
    // program's end still finds it.
    static auto *libres = new std::vector<std::vector<piece3D>>;
    return *libres;
}

reservePieces::~reservePieces()
{
    std::vector<std::vector<piece3D>> &libres = blocsLibres();
    for (std::vector<piece3D> &bloc : blocs) {
        if (libres.size() >= nombreMaximalBlocsLibres)
            break;
        bloc.clear();
        libres.push_back(std::move(bloc));
    }
}

piece3D *reservePieces::copier(const piece3D &modele)
{
    // Blocks never grow past their first capacity, so no piece ever moves.
    if (blocs.empty() || blocs.back().size() == tailleBloc) {
        std::vector<std::vector<piece3D>> &libres = blocsLibres();
        if (libres.empty()) {
            blocs.emplace_back();
            blocs.back().reserve(tailleBloc);
        } else {
            blocs.push_back(std::move(libres.back()));
            libres.pop_back();
        }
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

namespace {

// The first index and the number of indices that a piece draws.
GLuint debutTrace(const piece3D &piece, bool filaire)
{
    return filaire ? piece.debutLignes : piece.debutFaces;
}

GLuint nombreTrace(const piece3D &piece, bool filaire)
{
    return filaire ? piece.nombreLignes : piece.nombreFaces;
}

// Whether piece b, drawn right after piece a, can be drawn in a's call: same
// store, the very same matrix and colour, and its indices right after a's.
bool prolonge(const piece3D &a, GLuint finA, const piece3D &b, bool filaire)
{
    return b.maillage == a.maillage && debutTrace(b, filaire) == finA
           && std::memcmp(b.couleur, a.couleur, sizeof a.couleur) == 0
           && std::memcmp(b.matrice.constData(), a.matrice.constData(), 16 * sizeof(float)) == 0;
}

} // namespace

void dessinerPieces(const maillage3D &maillage, const QList<piece3D *> &pieces, bool filaire)
{
    maillage.chargerTableaux();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // A whole vault has hundreds of thousands of pieces; each copy of a
    // rafter is a run of pieces with one matrix and one colour over
    // consecutive indices. Each run is drawn by one call, and the material is
    // set only where the colour changes: the same triangles or lines, in the
    // same order, under the same state, so the same frame with far fewer calls.
    const GLenum primitive = filaire ? GL_LINES : GL_TRIANGLES;
    const float *couleurCourante = nullptr;
    const int n = pieces.size();
    for (int p = 0; p < n;) {
        const piece3D &premiere = *pieces.at(p++);
        const GLuint debut = debutTrace(premiere, filaire);
        GLuint fin = debut + nombreTrace(premiere, filaire);
        if (fin == debut)
            continue;
        // Pieces with nothing to draw never end a run.
        for (; p < n; ++p) {
            const piece3D &suivante = *pieces.at(p);
            if (nombreTrace(suivante, filaire) == 0)
                continue;
            if (!prolonge(premiere, fin, suivante, filaire))
                break;
            fin += nombreTrace(suivante, filaire);
        }
        if (!couleurCourante
            || std::memcmp(premiere.couleur, couleurCourante, sizeof premiere.couleur) != 0) {
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, premiere.couleur);
            couleurCourante = premiere.couleur;
        }
        const QVector<GLuint> &indices =
            filaire ? premiere.maillage->lignes : premiere.maillage->faces;
        glPushMatrix();
        glMultMatrixf(premiere.matrice.constData());
        glDrawElements(primitive, GLsizei(fin - debut), GL_UNSIGNED_INT,
                       indices.constData() + debut);
        glPopMatrix();
    }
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

// The longest text written: a string of the toolkit holds a little more
// than a thousand million characters, and a model whose text would not fit
// gives no text rather than ending the program.
constexpr int tailleMaximale = 1000000000;
// The text handed on at a time when a model is written chunk by chunk.
constexpr int tailleTroncon = 8 << 20;

// Writes n in decimal digits at c; returns the end of the digits.
char *ecrireEntier(char *c, qint64 n)
{
    char chiffres[24];
    int k = 0;
    const bool negatif = n < 0;
    quint64 reste = negatif ? quint64(-(n + 1)) + 1 : quint64(n);
    do {
        chiffres[k++] = char('0' + reste % 10);
        reste /= 10;
    } while (reste > 0);
    if (negatif)
        *c++ = '-';
    while (k > 0)
        *c++ = chiffres[--k];
    return c;
}

// Where the OBJ text goes: lines gather in `texte`; with a writer, every
// time it passes a chunk's size the text is handed on and emptied (its room
// kept), so that a model of any size is written without holding its whole
// text; without one, the text is the whole result, up to its largest size.
struct sortieObj
{
    QString texte;
    const ecrivainLignes *ecrire = nullptr;

    // Hands a full chunk on; false when the writer failed, or the whole
    // text grew past its largest size.
    bool avancer()
    {
        if (!ecrire)
            return texte.size() <= tailleMaximale;
        if (texte.size() < tailleTroncon)
            return true;
        return terminer();
    }

    // Hands the rest on; false when the writer failed.
    bool terminer()
    {
        if (!ecrire)
            return true;
        const bool ecrit = texte.isEmpty() || (*ecrire)(texte);
        texte.resize(0);
        return ecrit;
    }
};

// The vertex lines, then the normal lines, of the pieces of one list; false
// when the text grows past its largest size.
bool ajouterSommets(sortieObj &sortie, const listeObj &liste)
{
    const QVector<QVector3D> &sommets = liste.maillage.sommets;
    const QVector<QVector3D> &normales = liste.maillage.normales;
    for (const piece3D *piece : liste.pieces) {
        const int fin = int(piece->premierSommet + piece->nombreSommets);
        for (int w = int(piece->premierSommet); w < fin; ++w)
            ajouterLigneVecteur(sortie.texte, "v", piece->matrice.map(sommets.at(w)));
        if (!sortie.avancer())
            return false;
    }
    for (const piece3D *piece : liste.pieces) {
        const int fin = int(piece->premierSommet + piece->nombreSommets);
        for (int w = int(piece->premierSommet); w < fin; ++w)
            ajouterLigneVecteur(sortie.texte, "vn", piece->matrice.mapVector(normales.at(w)));
        if (!sortie.avancer())
            return false;
    }
    return true;
}

// The objects, groups and triangles of one list, whose first vertex line
// has the number premierIndice, the first object the number `objet`, which
// is left at the next object number; false when the text grows past its
// largest size.
bool ajouterObjets(sortieObj &sortie, const listeObj &liste, int &objet, qint64 premierIndice)
{
    qint64 indicePiece = premierIndice;
    int premierePiece = 0;
    for (int g = 0; g < liste.tailles.size(); ++g, ++objet) {
        sortie.texte += QStringLiteral("o objet") + QString::number(objet) + QLatin1Char('\n');
        sortie.texte += QStringLiteral("usemtl couleur") + QString::number(liste.codes.value(g))
                        + QLatin1Char('\n');
        const int finGroupe = std::min(premierePiece + liste.tailles.at(g), liste.pieces.size());
        for (int p = premierePiece, partie = 1; p < finGroupe; ++p, ++partie) {
            const piece3D *piece = liste.pieces.at(p);
            sortie.texte += QStringLiteral("g part") + QString::number(objet) + QLatin1Char('_')
                            + QString::number(partie) + QLatin1Char('\n');
            if (piece->lissage == 1)
                sortie.texte += QStringLiteral("s ") + QString::number(p + 1) + QLatin1Char('\n');
            const qint64 decalage = indicePiece - qint64(piece->premierSommet);
            const GLuint fin = piece->debutFaces + piece->nombreFaces;
            for (GLuint q = piece->debutFaces; q + 3 <= fin; q += 3) {
                // "f a//a b//b c//c", composed in place: a whole vault has
                // millions of these lines.
                char ligne[96];
                char *c = ligne;
                *c++ = 'f';
                for (GLuint k = 0; k < 3; ++k) {
                    const qint64 indice = qint64(liste.maillage.faces.at(int(q + k))) + decalage;
                    *c++ = ' ';
                    c = ecrireEntier(c, indice);
                    *c++ = '/';
                    *c++ = '/';
                    c = ecrireEntier(c, indice);
                }
                *c++ = '\n';
                sortie.texte += QLatin1String(ligne, int(c - ligne));
            }
            indicePiece += piece->nombreSommets;
            if (!sortie.avancer())
                return false;
        }
        premierePiece = finGroupe;
    }
    return true;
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

namespace {

// The estimated length of a model's OBJ text: vertex and normal lines of
// some 33 characters, triangle lines of some 50.
qint64 estimationTexte(const listeObj &premiere, const listeObj &seconde)
{
    qint64 estimation = 0;
    for (const listeObj *liste : {&premiere, &seconde})
        for (const piece3D *piece : liste->pieces)
            estimation += qint64(piece->nombreSommets) * 66 + qint64(piece->nombreFaces) * 17 + 24;
    return estimation;
}

bool ecrireListes(sortieObj &sortie, const listeObj &premiere, const listeObj &seconde)
{
    int objet = 0;
    return ajouterSommets(sortie, premiere) && ajouterObjets(sortie, premiere, objet, 1)
           && ajouterSommets(sortie, seconde)
           && ajouterObjets(sortie, seconde, objet, 1 + nombreSommetsEcrits(premiere))
           && sortie.terminer();
}

} // namespace

QString texteObjModele(const listeObj &premiere, const listeObj &seconde)
{
    // Room for the whole text at once: a whole vault's text runs to
    // hundreds of millions of characters, which growing step by step would
    // copy over and over.
    sortieObj sortie;
    sortie.texte.reserve(int(std::min<qint64>(estimationTexte(premiere, seconde), tailleMaximale)));
    if (ecrireListes(sortie, premiere, seconde))
        return sortie.texte;
    return QString();
}

bool ecrireObjModele(const listeObj &premiere, const listeObj &seconde,
                     const ecrivainLignes &ecrire)
{
    sortieObj sortie;
    sortie.ecrire = &ecrire;
    sortie.texte.reserve(
        int(std::min<qint64>(estimationTexte(premiere, seconde), tailleTroncon + 4096)));
    return ecrireListes(sortie, premiere, seconde);
}

modeleDeuxListes::modeleDeuxListes(bool couleursDistinctes, int modeVue, int selection)
    : couleursDistinctes(couleursDistinctes),
      modeVue(modeVue),
      selection(selection),
      couleurUnie(couleurPalette(0)),
      couleurPoutres(couleurPalette(0)),
      maillage1(new maillage3D),
      maillage2(new maillage3D)
{}

// The pieces go with the reserve that holds them.
modeleDeuxListes::~modeleDeuxListes()
{
    delete maillage1;
    delete maillage2;
}

void modeleDeuxListes::ajouterGroupe(int liste, QList<piece3D *> &pieces, const QColor &couleur,
                                     int code)
{
    const QColor &c = couleursDistinctes ? couleur : couleurUnie;
    const int codeGroupe = couleursDistinctes ? code : 0;
    if (liste == 1)
        ::ajouterGroupe(listePieces1, taillesGroupes1, codesCouleurs1, pieces, c, codeGroupe);
    else
        ::ajouterGroupe(listePieces2, taillesGroupes2, codesCouleurs2, pieces, c, codeGroupe);
}

QVector<listeDessinee> modeleDeuxListes::listesDessinees() const
{
    return {{maillage1, &listePieces1}, {maillage2, &listePieces2}};
}

QString modeleDeuxListes::texteObj() const
{
    return texteObjModele({listePieces1, *maillage1, taillesGroupes1, codesCouleurs1},
                          {listePieces2, *maillage2, taillesGroupes2, codesCouleurs2});
}

bool modeleDeuxListes::ecrireObj(const ecrivainLignes &ecrire) const
{
    return ecrireObjModele({listePieces1, *maillage1, taillesGroupes1, codesCouleurs1},
                           {listePieces2, *maillage2, taillesGroupes2, codesCouleurs2}, ecrire);
}

// A model that writes its text whole hands it on in one piece.
bool modele3D::ecrireObj(const ecrivainLignes &ecrire) const
{
    const QString texte = texteObj();
    return texte.isEmpty() || ecrire(texte);
}

bool modele3D::tientSonDessin() const
{
    return false;
}

void modele3D::dessiner(bool filaire) const
{
    for (const listeDessinee &liste : listesDessinees())
        dessinerPieces(*liste.maillage, *liste.pieces, filaire);
}

namespace {

// Calls f with every vertex drawn, placed by its piece's matrix.
template <class F> void pourChaqueSommet(const modele3D &modele, F f)
{
    for (const listeDessinee &liste : modele.listesDessinees()) {
        const QVector<QVector3D> &sommets = liste.maillage->sommets;
        for (const piece3D *piece : *liste.pieces) {
            const int fin = int(piece->premierSommet + piece->nombreSommets);
            for (int w = int(piece->premierSommet); w < fin; ++w)
                f(piece->matrice.map(sommets.at(w)));
        }
    }
}

// The unit normal (b - a) x (c - a) of every triangle drawn, with twice its
// area and its first corner, all placed by the piece's matrix.
template <class F> void pourChaqueTriangle(const modele3D &modele, F f)
{
    for (const listeDessinee &liste : modele.listesDessinees()) {
        const QVector<QVector3D> &sommets = liste.maillage->sommets;
        const QVector<GLuint> &faces = liste.maillage->faces;
        for (const piece3D *piece : *liste.pieces) {
            const GLuint fin = piece->debutFaces + piece->nombreFaces;
            for (GLuint q = piece->debutFaces; q + 3 <= fin; q += 3) {
                const QVector3D a = piece->matrice.map(sommets.at(int(faces.at(int(q)))));
                const QVector3D b = piece->matrice.map(sommets.at(int(faces.at(int(q + 1)))));
                const QVector3D c = piece->matrice.map(sommets.at(int(faces.at(int(q + 2)))));
                const QVector3D produit = QVector3D::crossProduct(b - a, c - a);
                const float aire = produit.length();
                if (aire > 0.0f && std::isfinite(aire))
                    f(produit / aire, aire, a);
            }
        }
    }
}

// The normal of the largest plane face: triangles are gathered by their
// plane (normal to a thousandth, offset to a tenth of a millimetre), and the
// plane of the largest total area wins; between two planes of the same
// area (the two sides of a board) the one facing +z, where the camera of a
// detail view stands, then +y, then +x.
QVector3D normaleFaceMaitresse(const modele3D &modele)
{
    struct face
    {
        double aire = 0.0;
        QVector3D somme;
    };
    std::map<std::array<long long, 4>, face> faces;
    pourChaqueTriangle(modele, [&faces](const QVector3D &n, float aire, const QVector3D &a) {
        const std::array<long long, 4> cle = {
            std::llround(n.x() * 1000.0), std::llround(n.y() * 1000.0),
            std::llround(n.z() * 1000.0),
            std::llround(double(QVector3D::dotProduct(n, a)) * 10000.0)};
        face &f = faces[cle];
        f.aire += double(aire);
        f.somme += aire * n;
    });
    QVector3D meilleure;
    double aireMeilleure = 0.0;
    auto avant = [](const QVector3D &n, const QVector3D &m) {
        return std::make_tuple(n.z(), n.y(), n.x()) > std::make_tuple(m.z(), m.y(), m.x());
    };
    for (const auto &entree : faces) {
        const face &f = entree.second;
        const QVector3D n = f.somme.normalized();
        const double ecart = f.aire - aireMeilleure;
        if (ecart > 1e-6 * f.aire || (std::fabs(ecart) <= 1e-6 * f.aire && avant(n, meilleure))) {
            meilleure = n;
            aireMeilleure = f.aire;
        }
    }
    return meilleure;
}

// The direction of the long side of the vertices seen along n: the one
// across the narrowest width of their shadow on the plane normal to n,
// searched by half degrees then refined to a hundredth of a degree. Of its
// two senses, the one that leaves n x longueur, the piece's up on screen,
// pointing up (+y); when that is level, the one along +x, else +y, +z.
QVector3D directionLongue(const modele3D &modele, const QVector3D &n)
{
    // Any unit vector across n, then the one across both.
    const QVector3D axe = std::fabs(n.x()) < 0.9f ? QVector3D(1, 0, 0) : QVector3D(0, 1, 0);
    const QVector3D e1 = QVector3D::crossProduct(axe, n).normalized();
    const QVector3D e2 = QVector3D::crossProduct(n, e1);
    std::vector<std::pair<double, double>> ombre;
    pourChaqueSommet(modele, [&](const QVector3D &p) {
        ombre.emplace_back(double(QVector3D::dotProduct(p, e1)),
                           double(QVector3D::dotProduct(p, e2)));
    });
    auto largeur = [&ombre](double angle) {
        const double c = std::cos(angle), s = std::sin(angle);
        double bas = HUGE_VAL, haut = -HUGE_VAL;
        for (const auto &p : ombre) {
            const double t = p.first * c + p.second * s;
            bas = std::min(bas, t);
            haut = std::max(haut, t);
        }
        return haut - bas;
    };
    auto plusEtroit = [&largeur](double debut, double pas, int nombre) {
        double meilleur = debut, plusPetite = HUGE_VAL;
        for (int k = 0; k < nombre; ++k) {
            const double angle = debut + k * pas;
            const double l = largeur(angle);
            if (l < plusPetite - 1e-9) {
                plusPetite = l;
                meilleur = angle;
            }
        }
        return meilleur;
    };
    const double pasLarge = geometrie::PI / 360.0, pasFin = geometrie::PI / 18000.0;
    double angle = plusEtroit(0.0, pasLarge, 360);
    angle = plusEtroit(angle - pasLarge, pasFin, 101);
    // The width is measured across angle: the long side lies a quarter turn on.
    const double c = std::cos(angle + geometrie::PI_SUR_2),
                 s = std::sin(angle + geometrie::PI_SUR_2);
    const QVector3D longueur = (float(c) * e1 + float(s) * e2).normalized();
    const QVector3D haut = QVector3D::crossProduct(n, longueur);
    const float seuil = 1e-3f;
    const bool renverser = std::fabs(haut.y()) > seuil       ? haut.y() < 0.0f
                           : std::fabs(longueur.x()) > seuil ? longueur.x() < 0.0f
                           : std::fabs(longueur.y()) > seuil ? longueur.y() < 0.0f
                                                             : longueur.z() < 0.0f;
    return renverser ? -longueur : longueur;
}

} // namespace

void boiteEnglobante::ajouter(const QVector3D &p)
{
    if (vide) {
        bas = haut = p;
        vide = false;
        return;
    }
    bas = QVector3D(std::min(bas.x(), p.x()), std::min(bas.y(), p.y()), std::min(bas.z(), p.z()));
    haut =
        QVector3D(std::max(haut.x(), p.x()), std::max(haut.y(), p.y()), std::max(haut.z(), p.z()));
}

boiteEnglobante modele3D::boite() const
{
    boiteEnglobante b;
    pourChaqueSommet(*this, [&b](const QVector3D &p) { b.ajouter(p); });
    return b;
}

sphereEnglobante modele3D::sphere() const
{
    // The middle of the box round the vertices, and the farthest of them.
    const boiteEnglobante b = boite();
    sphereEnglobante s;
    if (b.vide)
        return s;
    s.centre = (b.bas + b.haut) * 0.5f;
    pourChaqueSommet(
        *this, [&s](const QVector3D &p) { s.rayon = std::max(s.rayon, (p - s.centre).length()); });
    return s;
}

cadragePiece modele3D::cadrage() const
{
    cadragePiece c;
    c.sphere = sphere();
    c.normale = normaleFaceMaitresse(*this);
    if (!c.normale.isNull())
        c.longueur = directionLongue(*this, c.normale);
    return c;
}

geometrieGroupee grouperParCouleur(const modele3D &modele)
{
    geometrieGroupee g;
    const QVector<listeDessinee> listes = modele.listesDessinees();
    std::size_t nombreSommets = 0;
    for (const listeDessinee &liste : listes)
        for (const piece3D *piece : *liste.pieces)
            nombreSommets += piece->nombreSommets;
    g.sommets.reserve(nombreSommets * 6);

    // The indices of each colour, gathered apart, then laid end to end.
    struct indicesCouleur
    {
        std::vector<GLuint> faces, lignes;
    };
    std::vector<indicesCouleur> parCouleur;
    std::size_t courant = 0;
    for (const listeDessinee &liste : listes) {
        const maillage3D &maillage = *liste.maillage;
        for (const piece3D *piece : *liste.pieces) {
            if (piece->nombreSommets == 0)
                continue;
            // Pieces of a colour come in long runs: the last colour first.
            if (courant >= g.lots.size()
                || std::memcmp(g.lots[courant].couleur, piece->couleur, sizeof piece->couleur)
                       != 0) {
                courant = 0;
                while (
                    courant < g.lots.size()
                    && std::memcmp(g.lots[courant].couleur, piece->couleur, sizeof piece->couleur)
                           != 0)
                    ++courant;
                if (courant == g.lots.size()) {
                    g.lots.emplace_back();
                    std::copy(std::begin(piece->couleur), std::end(piece->couleur),
                              g.lots.back().couleur);
                    parCouleur.emplace_back();
                }
            }
            // The piece's own vertices, placed, from index base on.
            const GLuint base = GLuint(g.sommets.size() / 6);
            const int fin = int(piece->premierSommet + piece->nombreSommets);
            for (int w = int(piece->premierSommet); w < fin; ++w) {
                const QVector3D p = piece->matrice.map(maillage.sommets.at(w));
                const QVector3D n = piece->matrice.mapVector(maillage.normales.at(w));
                g.sommets.insert(g.sommets.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
                g.boite.ajouter(p);
            }
            const GLuint decalage = base - piece->premierSommet;
            indicesCouleur &indices = parCouleur[courant];
            for (GLuint q = piece->debutFaces; q < piece->debutFaces + piece->nombreFaces; ++q)
                indices.faces.push_back(maillage.faces.at(int(q)) + decalage);
            for (GLuint q = piece->debutLignes; q < piece->debutLignes + piece->nombreLignes; ++q)
                indices.lignes.push_back(maillage.lignes.at(int(q)) + decalage);
        }
    }
    for (std::size_t k = 0; k < g.lots.size(); ++k) {
        geometrieGroupee::lot &lot = g.lots[k];
        lot.debutFaces = g.faces.size();
        lot.nombreFaces = parCouleur[k].faces.size();
        g.faces.insert(g.faces.end(), parCouleur[k].faces.begin(), parCouleur[k].faces.end());
        lot.debutLignes = g.lignes.size();
        lot.nombreLignes = parCouleur[k].lignes.size();
        g.lignes.insert(g.lignes.end(), parCouleur[k].lignes.begin(), parCouleur[k].lignes.end());
        parCouleur[k] = indicesCouleur();
    }
    return g;
}
