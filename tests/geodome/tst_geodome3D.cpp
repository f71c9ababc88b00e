#include "lanceurTests.h"

#include "constructeursGeodome.h"
#include "geodome.h"
#include "geodome3D.h"
#include "palette.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

// The geodesic 3D model: pieces per display mode, their colours and codes,
// closed parts facing out, the OBJ text read back by a real OBJ reader, the
// drawn model holding the pieces' very triangles, and every strut on its
// edge up to the highest frequencies.
class tst_geodome3D : public QObject
{
    Q_OBJECT
private slots:
    void piecesParMode_data();
    void piecesParMode();
    void couleursDistinctes();
    void sommetSansType();
    void sabliereSansMontantSeul();
    void montantsFermes_data();
    void montantsFermes();
    void noeudFerme();
    void objLuParUnLecteur_data();
    void objLuParUnLecteur();
    void dessinDesPieces_data();
    void dessinDesPieces();
    void montantsSurLeurArete_data();
    void montantsSurLeurArete();
};

namespace {

// Volume enclosed by the triangles of a piece (positive when they face out).
double volume(const piece3D &p)
{
    const maillage3D &m = *p.maillage;
    double v = 0;
    for (GLuint t = p.debutFaces; t < p.debutFaces + p.nombreFaces; t += 3) {
        const QVector3D a = m.sommets[m.faces[t]], b = m.sommets[m.faces[t + 1]],
                        c = m.sommets[m.faces[t + 2]];
        v += QVector3D::dotProduct(a, QVector3D::crossProduct(b, c)) / 6.0;
    }
    return v;
}

geodome calcul(int a, int mode, double hauteur = 4.2)
{
    parametresGeodome p;
    p.frequenceA = a;
    p.modeAffichage = mode;
    p.hauteur = hauteur;
    geodome g;
    g.setParametres(p);
    return g;
}

} // namespace

void tst_geodome3D::piecesParMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("faces");
    QTest::addColumn<bool>("aretes");
    QTest::addColumn<bool>("sommets");
    QTest::newRow("Faces") << 0 << true << false << false;
    QTest::newRow("Arêtes") << 1 << false << true << false;
    QTest::newRow("Sommets") << 2 << false << false << true;
    QTest::newRow("Faces + Arêtes") << 3 << true << true << false;
    QTest::newRow("Faces + Sommets") << 4 << true << false << true;
    QTest::newRow("Arêtes + Sommets") << 5 << false << true << true;
    QTest::newRow("Tout") << 6 << true << true << true;
    QTest::newRow("hors liste") << 7 << false << false << false;
}

// Two triangles per face (outward then inward), a strut per edge, a node
// per vertex, in that order, one group each.
void tst_geodome3D::piecesParMode()
{
    QFETCH(int, mode);
    QFETCH(bool, faces);
    QFETCH(bool, aretes);
    QFETCH(bool, sommets);
    const geodome g = calcul(3, mode);
    piecesGeodome3D modele(&g, false, 0, 0);
    const int F = faces ? g.faces.size() : 0, E = aretes ? g.aretes.size() : 0,
              V = sommets ? g.sommets.size() : 0;
    QCOMPARE(modele.listePieces1.size(), 2 * F + E + V);
    QVERIFY(modele.listePieces2.isEmpty());
    QCOMPARE(modele.taillesGroupes1, QVector<int>(2 * F + E + V, 1));
    QCOMPARE(modele.maillage1->sommets.size(), 6 * F + 36 * E + 24 * V);
    if (faces) {
        const faceGeo &f = g.faces[0];
        const piece3D &dehors = *modele.listePieces1[0], &dedans = *modele.listePieces1[1];
        const QVector3D centre(g.centreSphere[0], g.centreSphere[1], g.centreSphere[2]);
        const QVector3D p0(g.sommets[f.sommets[0]].x, g.sommets[f.sommets[0]].y,
                           g.sommets[f.sommets[0]].z);
        QVERIFY(QVector3D::dotProduct(modele.maillage1->normales[dehors.premierSommet], p0 - centre)
                > 0);
        QVERIFY(QVector3D::dotProduct(modele.maillage1->normales[dedans.premierSommet], p0 - centre)
                < 0);
    }
    if (aretes)
        QCOMPARE(modele.listePieces1[2 * F]->nombreSommets, GLuint(36));
    if (sommets)
        QCOMPARE(modele.listePieces1.last()->nombreSommets, GLuint(24));
    for (const piece3D *p : modele.listePieces1) {
        QCOMPARE(p->lissage, 0);
        QCOMPARE(p->couleur[0], float(couleurPalette(0).redF()));
    }
    QCOMPARE(modele.codesCouleurs1, QVector<int>(2 * F + E + V, 0));
}

// Distinct colours: each piece in its type's colour; past the 76 palette
// colours (frequency 20 has more face types) the codes wrap with the colours.
void tst_geodome3D::couleursDistinctes()
{
    const geodome g = calcul(20, 6);
    QVERIFY(g.typesFaces.size() > 76);
    piecesGeodome3D modele(&g, true, 0, 0);
    QVector<int> types;
    for (const faceGeo &f : g.faces)
        types << f.type << f.type;
    for (const arete &a : g.aretes)
        types << a.type;
    for (const sommetGeo &s : g.sommets)
        types << s.numTypeSommet;
    QCOMPARE(modele.listePieces1.size(), types.size());
    for (int k = 0; k < types.size(); ++k) {
        QCOMPARE(modele.codesCouleurs1[k], types[k] % 76);
        const QColor c = couleurPalette(modele.codesCouleurs1[k]);
        QCOMPARE(modele.listePieces1[k]->couleur[1], float(c.greenF()));
        QCOMPARE(couleurPalette(types[k]), c);
    }
}

// The sill lays five ears of the icosahedron 2V flat: the model holds the
// 40 faces, the 65 struts that bound them and the 26 connectors, none of
// the 10 ear struts nor of their 5 tips; every strut piece stands on a
// side of a face.
void tst_geodome3D::sabliereSansMontantSeul()
{
    parametresGeodome p;
    p.frequenceA = 2;
    p.hauteur = 5.25;
    p.sabliereHorizontale = 1;
    p.modeAffichage = int(ModeAffichageGeodome::Tout);
    geodome g;
    g.setParametres(p);
    QCOMPARE(g.faces.size(), 40);
    QCOMPARE(g.aretes.size(), 65);
    QCOMPARE(g.sommets.size(), 26);
    piecesGeodome3D modele(&g, false, 0, 0);
    QCOMPARE(modele.listePieces1.size(), 2 * 40 + 65 + 26);
    std::set<std::pair<int, int>> cotes;
    for (const faceGeo &f : g.faces)
        for (int k = 0; k < 3; ++k)
            cotes.insert(std::minmax(f.sommets[k], f.sommets[(k + 1) % 3]));
    for (const arete &a : g.aretes)
        QVERIFY(cotes.count({a.sommet1, a.sommet2}));
}

// A single point above the ground has no neighbour and no vertex type: its
// node gets the plain colour and code 0, nothing else is built.
void tst_geodome3D::sommetSansType()
{
    parametresGeodome p;
    p.diametre = 100;
    p.hauteur = 0.5;
    geodome g;
    g.setParametres(p);
    QCOMPARE(g.sommets.size(), 1);
    QCOMPARE(g.sommets[0].numTypeSommet, -1);
    QVERIFY(g.typesSommets.isEmpty());
    piecesGeodome3D modele(&g, true, 0, 0);
    QCOMPARE(modele.listePieces1.size(), 1);
    QCOMPARE(modele.codesCouleurs1, QVector<int>{0});
    QCOMPARE(modele.listePieces1[0]->couleur[0], float(couleurPalette(0).redF()));
}

void tst_geodome3D::montantsFermes_data()
{
    QTest::addColumn<QVector3D>("p1");
    QTest::addColumn<QVector3D>("p2");
    QTest::newRow("oblique") << QVector3D(0.3f, -0.2f, 1) << QVector3D(1.1f, 0.6f, 1.7f);
    QTest::newRow("vers -x") << QVector3D(2, 1, 1) << QVector3D(1, 1, 1);
    QTest::newRow("vertical") << QVector3D(0, 0, 0) << QVector3D(0, 0, 2);
    QTest::newRow("selon y") << QVector3D(0, 0, 0) << QVector3D(0, -1.5f, 0);
    QTest::newRow("selon z et y") << QVector3D(0, 0, 0) << QVector3D(0, 1, -1);
}

// A strut is a closed prism between two pyramids, facing out, its ends
// on the two points: its volume from its triangles.
void tst_geodome3D::montantsFermes()
{
    QFETCH(QVector3D, p1);
    QFETCH(QVector3D, p2);
    maillage3D maillage;
    construireMontant montant(&maillage, p1, p2);
    QCOMPARE(montant.pieces.size(), 1);
    std::unique_ptr<piece3D> piece(montant.pieces[0]);
    QCOMPARE(piece->nombreSommets, GLuint(36));
    const double L = (p2 - p1).length();
    const double aire = 3 * std::sqrt(3.0) / 4 * 0.05 * 0.05;
    const double attendu = aire * (L - 0.3) + 2 * aire * 0.15 / 3;
    QVERIFY2(std::abs(volume(*piece) - attendu) < 1e-6,
             qPrintable(QString::number(volume(*piece))));
    for (const QVector3D &s : maillage.sommets) {
        const QVector3D relatif = s - p1;
        const double le_long = QVector3D::dotProduct(relatif, (p2 - p1).normalized());
        const double rayon = (relatif - le_long * (p2 - p1).normalized()).length();
        QVERIFY(le_long > -1e-5 && le_long < L + 1e-5);
        QVERIFY(rayon < 0.05 + 1e-5);
    }
}

void tst_geodome3D::noeudFerme()
{
    maillage3D maillage;
    construireSommet noeud(&maillage, 1, 2, 3);
    std::unique_ptr<piece3D> piece(noeud.pieces[0]);
    QCOMPARE(piece->nombreSommets, GLuint(24));
    QVERIFY(std::abs(volume(*piece) - 4.0 / 3 * 0.001) < 1e-7);
}

void tst_geodome3D::objLuParUnLecteur_data()
{
    QTest::addColumn<int>("frequence");
    QTest::addColumn<bool>("distinctes");
    QTest::newRow("defaut") << 3 << false;
    QTest::newRow("frequence 9, couleurs distinctes") << 9 << true;
}

// The OBJ text read by assimp: it loads, every index is within the vertex
// lines, one mesh per piece and every triangle read.
void tst_geodome3D::objLuParUnLecteur()
{
    QFETCH(int, frequence);
    QFETCH(bool, distinctes);
    const geodome g = calcul(frequence, 6);
    piecesGeodome3D modele(&g, distinctes, 0, 0);
    if (frequence == 9)
        QVERIFY(modele.maillage1->sommets.size() > 65536);
    const QString texte = modele.texteObj();

    int sommets = 0, plusGrand = 0, triangles = 0;
    for (const QStringRef &ligne : texte.splitRef(QLatin1Char('\n'))) {
        if (ligne.startsWith(QLatin1String("v ")))
            ++sommets;
        else if (ligne.startsWith(QLatin1String("f "))) {
            ++triangles;
            for (const QStringRef &coin : ligne.mid(2).split(QLatin1Char(' '))) {
                const int indice = coin.left(coin.indexOf(QLatin1Char('/'))).toInt();
                QVERIFY(indice >= 1);
                plusGrand = std::max(plusGrand, indice);
            }
        }
    }
    QCOMPARE(sommets, modele.maillage1->sommets.size());
    QCOMPARE(plusGrand, sommets);
    QCOMPARE(triangles, modele.maillage1->faces.size() / 3);

    const QString assimp = QStandardPaths::findExecutable(QStringLiteral("assimp"));
    if (assimp.isEmpty())
        QFAIL("assimp (assimp-utils) is needed to read the OBJ text back");
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath(QStringLiteral("geodome.obj")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(texte.toLatin1());
    fichier.close();
    QProcess lecteur;
    lecteur.start(assimp, {QStringLiteral("info"), fichier.fileName(), QStringLiteral("-vds")});
    QVERIFY(lecteur.waitForFinished(-1));
    const QString sortie =
        QString::fromLocal8Bit(lecteur.readAllStandardOutput() + lecteur.readAllStandardError());
    QVERIFY2(lecteur.exitCode() == 0, qPrintable(sortie.right(400)));
    const auto valeur = [&sortie](const char *nom) {
        const QRegularExpression motif(QStringLiteral("\\n%1:\\s+(\\d+)").arg(QLatin1String(nom)));
        return motif.match(sortie).captured(1).toInt();
    };
    QCOMPARE(valeur("Faces"), triangles);
    QCOMPARE(valeur("Meshes"), modele.listePieces1.size());
}

void tst_geodome3D::dessinDesPieces_data()
{
    QTest::addColumn<int>("frequence");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("distinctes");
    for (int mode = 0; mode <= 7; ++mode)
        QTest::addRow("frequence 3, mode %d", mode) << 3 << mode << false;
    QTest::newRow("frequence 3, Tout, couleurs distinctes") << 3 << 6 << true;
    QTest::newRow("frequence 20, Tout, couleurs distinctes") << 20 << 6 << true;
    QTest::newRow("frequence 9, Arêtes + Sommets") << 9 << 5 << false;
}

// The drawn model holds the pieces' triangles as the grouped drawing of the
// pieces has them: the same runs of colour in the same order, the same
// corners in the same order, each normal to its 16-bit step.
void tst_geodome3D::dessinDesPieces()
{
    QFETCH(int, frequence);
    QFETCH(int, mode);
    QFETCH(bool, distinctes);
    const geodome g = calcul(frequence, mode);
    const geodome3D dessin(nullptr, &g, distinctes, 0, 0);
    const geometrieGroupee attendu = grouperParCouleur(*dessin.construirePieces());
    QCOMPARE(dessin.lots.size(), attendu.lots.size());
    QCOMPARE(std::size_t(dessin.nombreSommets), attendu.sommets.size() / 6);
    double pireNormale = 0;
    for (std::size_t l = 0; l < attendu.lots.size(); ++l) {
        const geometrieGroupee::lot &lot = attendu.lots[l];
        const geodome3D::lot &lotDessine = dessin.lots[l];
        QVERIFY(std::equal(lot.couleur, lot.couleur + 4, lotDessine.couleur));
        QCOMPARE(std::size_t(lotDessine.taille), lot.nombreFaces);
        // The pieces' triangles of one colour are laid out in drawing order.
        for (std::size_t q = 0; q < lot.nombreFaces; ++q) {
            const std::size_t w = attendu.faces[lot.debutFaces + q];
            const geodome3D::sommetDessine &v = dessin.sommets[std::size_t(lotDessine.premier) + q];
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(v.position[c], attendu.sommets[6 * w + c]);
                pireNormale = std::max(
                    pireNormale, std::abs(v.normale[c] / 32767.0 - attendu.sommets[6 * w + 3 + c]));
            }
        }
        QCOMPARE(
            std::size_t(lotDessine.faces * 3 + lotDessine.montants * 36 + lotDessine.noeuds * 24),
            std::size_t(lotDessine.taille));
    }
    QVERIFY2(pireNormale <= 0.5 / 32767 + 1e-7, qPrintable(QString::number(pireNormale)));
}

void tst_geodome3D::montantsSurLeurArete_data()
{
    QTest::addColumn<int>("solide");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    const char *noms[] = {"tétraèdre", "octaèdre", "icosaèdre"};
    for (int solide = 0; solide < 3; ++solide)
        for (const auto &f :
             {std::make_pair(2, 0), std::make_pair(7, 0), std::make_pair(30, 0),
              std::make_pair(99, 0), std::make_pair(33, 33), std::make_pair(45, 20)})
            QTest::addRow("%s (%d,%d)", noms[solide], f.first, f.second)
                << solide << f.first << f.second;
}

// Every vertex of every strut of the drawn whole sphere lies within the
// strut's half-section (0.05) of its edge's axis and between the edge's
// ends, measured from the calculation's end points in double precision:
// struts in every direction, near-half-turn frames included.
void tst_geodome3D::montantsSurLeurArete()
{
    QFETCH(int, solide);
    QFETCH(int, a);
    QFETCH(int, b);
    parametresGeodome p;
    p.solideBase = solide;
    p.frequenceA = a;
    p.frequenceB = b;
    p.hauteur = 2 * p.diametre;
    p.modeAffichage = 1;
    geodome g;
    g.setParametres(p);
    const geodome3D dessin(nullptr, &g, false, 0, 0);
    QCOMPARE(dessin.nombreSommets, qint64(36) * g.aretes.size());
    // Rounding of float coordinates a few metres from the origin.
    const double tolerance = 1e-5;
    double pireRayon = 0, pireDepassement = 0;
    for (int k = 0; k < g.aretes.size(); ++k) {
        const sommetGeo &s1 = g.sommets[g.aretes[k].sommet1], &s2 = g.sommets[g.aretes[k].sommet2];
        const double d[3] = {double(s2.x) - s1.x, double(s2.y) - s1.y, double(s2.z) - s1.z};
        const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        for (int w = 0; w < 36; ++w) {
            const float *v = dessin.sommets[std::size_t(36 * k + w)].position;
            const double r[3] = {v[0] - double(s1.x), v[1] - double(s1.y), v[2] - double(s1.z)};
            const double le_long = (r[0] * d[0] + r[1] * d[1] + r[2] * d[2]) / L;
            const double c[3] = {r[1] * d[2] - r[2] * d[1], r[2] * d[0] - r[0] * d[2],
                                 r[0] * d[1] - r[1] * d[0]};
            const double rayon = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / L;
            pireRayon = std::max(pireRayon, rayon - 0.05);
            pireDepassement = std::max({pireDepassement, -le_long, le_long - L});
        }
    }
    QVERIFY2(pireRayon <= tolerance, qPrintable(QString::number(pireRayon)));
    QVERIFY2(pireDepassement <= tolerance, qPrintable(QString::number(pireDepassement)));
}

ENREGISTRER_TEST(tst_geodome3D)

#include "tst_geodome3D.moc"
