#include "lanceurTests.h"

#include "constructeursGeodome.h"
#include "geodome.h"
#include "geodome3D.h"
#include "palette.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

// The geodesic 3D model: pieces per display mode, their colours and codes,
// closed parts facing out, and the OBJ text read back by a real OBJ reader.
class tst_geodome3D : public QObject
{
    Q_OBJECT
private slots:
    void piecesParMode_data();
    void piecesParMode();
    void couleursDistinctes();
    void sommetSansType();
    void montantsFermes_data();
    void montantsFermes();
    void noeudFerme();
    void objLuParUnLecteur_data();
    void objLuParUnLecteur();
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
    QVERIFY(lecteur.waitForFinished(120000));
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

ENREGISTRER_TEST(tst_geodome3D)

#include "tst_geodome3D.moc"
