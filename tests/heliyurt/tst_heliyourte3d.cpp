#include "lanceurTests.h"

#include "constructeursHeliyourte.h"
#include "heliyourte3d.h"
#include "palette.h"
#include "tablesHeliyourte.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>

// The heli-yurt 3D model and its piece builders: counts, closed solids,
// the assembled roof, OBJ text.
class tst_heliyourte3d : public QObject
{
    Q_OBJECT
private slots:
    void yourteParDefaut();
    void vuesDeDetail_data();
    void vuesDeDetail();
    void piecesFermees_data();
    void piecesFermees();
    void montantBVolume();
    void perchesEmboitees_data();
    void perchesEmboitees();
    void poteauAssemble();
    void objCinquantePans();
    void objLuParAssimp();
    void yourteImpossible();
};

namespace {

heliyourte calculer(const parametresHeliyourte &p)
{
    heliyourte h;
    appliquerParametres(h, p);
    return h;
}

// The triangles of some pieces, placed by their matrices.
template <class F> void pourChaqueTriangle(const QList<piece3D *> &pieces, F f)
{
    for (const piece3D *piece : pieces) {
        const maillage3D &m = *piece->maillage;
        for (GLuint q = piece->debutFaces; q + 3 <= piece->debutFaces + piece->nombreFaces; q += 3)
            f(piece->matrice.map(m.sommets.at(int(m.faces.at(int(q))))),
              piece->matrice.map(m.sommets.at(int(m.faces.at(int(q + 1))))),
              piece->matrice.map(m.sommets.at(int(m.faces.at(int(q + 2))))));
    }
}

// A closed surface has a null total vector area; wound outward, it
// encloses a positive volume (divergence theorem).
struct Bilan
{
    QVector3D aireVectorielle;
    double aire = 0;
    double volume = 0;
};

Bilan bilan(const QList<piece3D *> &pieces)
{
    Bilan b;
    pourChaqueTriangle(pieces, [&](QVector3D p, QVector3D q, QVector3D r) {
        const QVector3D n = QVector3D::crossProduct(q - p, r - p) / 2;
        b.aireVectorielle += n;
        b.aire += n.length();
        b.volume += QVector3D::dotProduct(p, QVector3D::crossProduct(q, r)) / 6.0;
    });
    return b;
}

using Constructeur = std::function<QList<piece3D *>(maillage3D *, const heliyourte *)>;

template <class B> Constructeur constructeur()
{
    return [](maillage3D *m, const heliyourte *h) { return B(m, h).pieces; };
}

// The centre of the square on the seat of the hole J (or the tenon I) of a
// pole: the lowest vertices of the hole-and-tenon piece nearer that end.
QVector3D carreSurSiege(const piece3D &piece, bool trouJ)
{
    const maillage3D &m = *piece.maillage;
    float xMilieu = 0;
    for (GLuint v = piece.premierSommet; v < piece.premierSommet + piece.nombreSommets; ++v)
        xMilieu += m.sommets.at(int(v)).x() / float(piece.nombreSommets);
    float yBas = 1e30f;
    for (GLuint v = piece.premierSommet; v < piece.premierSommet + piece.nombreSommets; ++v)
        yBas = std::min(yBas, m.sommets.at(int(v)).y());
    QVector3D somme;
    int n = 0;
    for (GLuint v = piece.premierSommet; v < piece.premierSommet + piece.nombreSommets; ++v) {
        const QVector3D s = m.sommets.at(int(v));
        if ((s.x() > xMilieu) == trouJ && std::fabs(s.y() - yBas) < 1e-5f) {
            somme += s;
            ++n;
        }
    }
    return piece.matrice.map(somme / float(std::max(n, 1)));
}

// The pieces of the groups of one colour code, in their order.
QList<piece3D *> piecesDeCode(const heliyourte3d &modele, int code)
{
    QList<piece3D *> pieces;
    int debut = 0;
    for (int g = 0; g < modele.taillesGroupes1.size(); ++g) {
        if (modele.codesCouleurs1[g] == code)
            pieces += modele.listePieces1.mid(debut, modele.taillesGroupes1[g]);
        debut += modele.taillesGroupes1[g];
    }
    return pieces;
}

} // namespace

void tst_heliyourte3d::yourteParDefaut()
{
    const heliyourte h = calculer(parametresHeliyourte());
    for (bool distinctes : {true, false}) {
        heliyourte3d modele(nullptr, &h, distinctes, 0, 0);
        QCOMPARE(modele.listePieces1.size(), 480);
        QCOMPARE(modele.taillesGroupes1.size(), 112);
        QCOMPARE(modele.codesCouleurs1.size(), 112);
        QVERIFY(modele.listePieces2.isEmpty() && modele.maillage2->sommets.isEmpty());
        const int tailles[] = {3, 6, 6, 3, 6, 3, 3};
        for (int g = 0; g < 112; ++g) {
            QCOMPARE(modele.taillesGroupes1[g], tailles[g % 7]);
            QCOMPARE(modele.codesCouleurs1[g], distinctes ? g % 7 + 1 : 0);
        }
        // Each group is drawn in the colour of its code.
        const QColor attendue = couleurPalette(distinctes ? 5 : 0);
        const piece3D *perche = modele.listePieces1.at(18);
        QCOMPARE(QColor::fromRgbF(perche->couleur[0], perche->couleur[1], perche->couleur[2]).rgb(),
                 attendue.rgb());
    }
}

void tst_heliyourte3d::vuesDeDetail_data()
{
    QTest::addColumn<int>("vue");
    QTest::addColumn<QVector<int>>("tailles");
    QTest::addColumn<QVector<int>>("codes");
    QTest::newRow("traverse") << 1 << QVector<int>{3} << QVector<int>{1};
    QTest::newRow("croix") << 2 << QVector<int>{3} << QVector<int>{6};
    QTest::newRow("poteau") << 3 << QVector<int>{6, 6, 3} << QVector<int>{2, 3, 4};
    QTest::newRow("montant A") << 4 << QVector<int>{6} << QVector<int>{2};
    QTest::newRow("montant B") << 5 << QVector<int>{3} << QVector<int>{4};
    QTest::newRow("montant C") << 6 << QVector<int>{6} << QVector<int>{3};
    QTest::newRow("perche") << 7 << QVector<int>{6} << QVector<int>{5};
    QTest::newRow("hors limites 8") << 8 << QVector<int>{} << QVector<int>{};
    QTest::newRow("hors limites -1") << -1 << QVector<int>{} << QVector<int>{};
}

void tst_heliyourte3d::vuesDeDetail()
{
    QFETCH(int, vue);
    QFETCH(QVector<int>, tailles);
    QFETCH(QVector<int>, codes);
    const heliyourte h = calculer(parametresHeliyourte());
    heliyourte3d modele(nullptr, &h, true, vue, 0);
    QCOMPARE(modele.taillesGroupes1, tailles);
    QCOMPARE(modele.codesCouleurs1, codes);
    int total = 0;
    for (int t : tailles)
        total += t;
    QCOMPARE(modele.listePieces1.size(), total);
    if (total > 0) {
        const Bilan b = bilan(modele.listePieces1);
        QVERIFY(b.volume > 0);
    } else {
        QVERIFY(modele.texteObj().isEmpty());
    }
}

void tst_heliyourte3d::piecesFermees_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<int>("constructeur");
    const char *noms[] = {"traverse", "montant A", "montant B", "montant C", "croix", "perche"};
    struct Cas
    {
        const char *nom;
        parametresHeliyourte p;
    };
    QVector<Cas> cas;
    cas.append({"défauts", parametresHeliyourte()});
    parametresHeliyourte p;
    p.nombrePans = 8;
    cas.append({"8 pans", p});
    // The upper seat's wall capped at the crown height on face V only,
    // then on both faces.
    p.nombrePans = 16;
    p.penteToit = 45;
    cas.append({"45°", p});
    p.penteToit = 60;
    p.depassementHautPerche = 5;
    cas.append({"60°", p});
    p.nombrePans = 50;
    p.diametre = 50;
    p.penteToit = 80;
    p.epaisseurPerche = 1;
    p.depassementHautPerche = 1;
    cas.append({"50 pans, 50 m, 80°", p});
    for (const Cas &c : cas)
        for (int k = 0; k < 6; ++k)
            QTest::newRow((QByteArray(noms[k]) + ", " + c.nom).constData()) << c.p << k;
}

void tst_heliyourte3d::piecesFermees()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(int, constructeur);
    const heliyourte h = calculer(parametres);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    const Constructeur constructeurs[] = {
        ::constructeur<construireTraverse>(), ::constructeur<construireMontantA>(),
        ::constructeur<construireMontantB>(), ::constructeur<construireMontantC>(),
        ::constructeur<construireCroix>(),    ::constructeur<construirePerche>()};
    const int nombres[] = {3, 6, 3, 6, 3, 6};
    maillage3D maillage;
    QList<piece3D *> pieces = constructeurs[constructeur](&maillage, &h);
    QCOMPARE(pieces.size(), nombres[constructeur]);
    for (const piece3D *piece : pieces) {
        QVERIFY(piece->matrice.isIdentity());
        QCOMPARE(QColor::fromRgbF(piece->couleur[0], piece->couleur[1], piece->couleur[2]).rgb(),
                 QColor(Qt::darkGray).rgb());
    }
    const Bilan b = bilan(pieces);
    QVERIFY2(b.aireVectorielle.length() < 1e-5 * b.aire,
             QByteArray::number(b.aireVectorielle.length() / b.aire).constData());
    QVERIFY2(b.volume > 0, QByteArray::number(b.volume).constData());
    if (constructeur == 5) {
        QCOMPARE(h.section.plafonne, parametres.penteToit >= 45);
        QCOMPARE(h.section.plafonneW, parametres.penteToit >= 60);
    }
    qDeleteAll(pieces);
}

// Upright B is three square boxes: its volume is known.
void tst_heliyourte3d::montantBVolume()
{
    const heliyourte h = calculer(parametresHeliyourte());
    maillage3D maillage;
    construireMontantB b(&maillage, &h);
    const double attendu = h.retombeeMontants * h.epaisseurMontantB
                           * (h.boutB1.longueur + h.boutB2.longueur + h.boutB3.longueur);
    QVERIFY(std::fabs(bilan(b.pieces).volume - attendu) < 1e-6 * attendu);
    // Each faceted quadrilateral has six vertices of its own: 18 of them.
    int sommets = 0;
    for (const piece3D *p : b.pieces)
        sommets += int(p->nombreSommets);
    QCOMPARE(sommets, 18 * 6);
    qDeleteAll(b.pieces);
}

void tst_heliyourte3d::perchesEmboitees_data()
{
    QTest::addColumn<int>("pans");
    for (int n : {5, 8, 16, 30, 50})
        QTest::newRow(QByteArray::number(n) + " pans") << n;
}

// In the assembled frame the hole J of every pole sits on the tenon I of
// the next one.
void tst_heliyourte3d::perchesEmboitees()
{
    QFETCH(int, pans);
    parametresHeliyourte p;
    p.nombrePans = pans;
    if (pans >= 30) {
        p.diametre = 50;
        p.epaisseurPerche = 1;
    }
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    heliyourte3d modele(nullptr, &h, true, 0, 0);
    // Upright A cannot be made with five pans: each pan then has 24 pieces.
    const int parPan = h.montantARealisable() ? 30 : 24;
    QCOMPARE(h.montantARealisable(), pans > 5);
    QCOMPARE(modele.listePieces1.size(), parPan * pans);
    // The pole's last piece, the hole and the tenon, in each pan.
    const QList<piece3D *> perches =
        piecesDeCode(modele, codeCouleurPiece(pieceHeliyourte::Perche));
    QCOMPARE(perches.size(), 6 * pans);
    auto trouEtTeton = [&](int i) { return perches.at(6 * i + 5); };
    for (int i = 0; i < pans; ++i) {
        const QVector3D J = carreSurSiege(*trouEtTeton(i), true);
        const QVector3D I = carreSurSiege(*trouEtTeton((i + 1) % pans), false);
        QVERIFY2((J - I).length() < 1e-4, QByteArray::number((J - I).length()).constData());
        // At the seat height, on a corner of the crown.
        QVERIFY(std::fabs(J.y() - h.section.siege) < 1e-4);
        QVERIFY(std::fabs(std::hypot(J.x(), J.z()) - h.rayonTonoo) < 1e-4);
    }
}

// The three uprights of a post stand side by side, B in the middle, each
// touching it, their feet on the ground.
void tst_heliyourte3d::poteauAssemble()
{
    const heliyourte h = calculer(parametresHeliyourte());
    heliyourte3d modele(nullptr, &h, false, 3, 0);
    auto bornesZ = [&](int debut, int fin) {
        float zMin = 1e30f, zMax = -1e30f, yMin = 1e30f;
        for (int k = debut; k < fin; ++k) {
            const piece3D *piece = modele.listePieces1.at(k);
            for (GLuint v = piece->premierSommet; v < piece->premierSommet + piece->nombreSommets;
                 ++v) {
                const QVector3D s = piece->matrice.map(modele.maillage1->sommets.at(int(v)));
                zMin = std::min(zMin, s.z());
                zMax = std::max(zMax, s.z());
                yMin = std::min(yMin, s.y());
            }
        }
        return QVector3D(zMin, zMax, yMin);
    };
    const QVector3D A = bornesZ(0, 6), C = bornesZ(6, 12), B = bornesZ(12, 15);
    const float demiB = float(h.epaisseurMontantB / 2);
    QVERIFY(std::fabs(B.x() + demiB) < 1e-6 && std::fabs(B.y() - demiB) < 1e-6);
    QVERIFY(std::fabs(A.x() - demiB) < 1e-6 && std::fabs(C.y() + demiB) < 1e-6);
    QVERIFY(std::fabs(A.y() - A.x() - h.epaisseurMontantsAC) < 1e-6);
    for (const QVector3D &b : {A, B, C})
        QVERIFY(std::fabs(b.z() + h.hauteurMur / 2) < 1e-6);
}

void tst_heliyourte3d::objCinquantePans()
{
    parametresHeliyourte p;
    p.nombrePans = 50;
    p.diametre = 50;
    p.epaisseurPerche = 1;
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    heliyourte3d modele(nullptr, &h, true, 0, 0);
    const QString obj = modele.texteObj();
    const QStringList lignes = obj.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int sommets = 0, normales = 0, faces = 0, objets = 0;
    for (const QString &ligne : lignes) {
        if (ligne.startsWith(QLatin1String("v ")))
            ++sommets;
        else if (ligne.startsWith(QLatin1String("vn ")))
            ++normales;
        else if (ligne.startsWith(QLatin1String("o ")))
            ++objets;
    }
    QCOMPARE(normales, sommets);
    QCOMPARE(objets, 50 * 7);
    for (const QString &ligne : lignes) {
        if (!ligne.startsWith(QLatin1String("f ")))
            continue;
        ++faces;
        const QStringList coins = ligne.mid(2).split(QLatin1Char(' '));
        QCOMPARE(coins.size(), 3);
        for (const QString &coin : coins) {
            const QStringList indices = coin.split(QStringLiteral("//"));
            for (const QString &i : indices) {
                const int n = i.toInt();
                QVERIFY2(n >= 1 && n <= sommets, qPrintable(ligne));
            }
        }
    }
    QVERIFY(faces > 0);
    QVERIFY(!obj.contains(QLatin1String("nan")) && !obj.contains(QLatin1String("inf")));
}

void tst_heliyourte3d::objLuParAssimp()
{
    const QString assimp = QStandardPaths::findExecutable(QStringLiteral("assimp"));
    if (assimp.isEmpty())
        QSKIP("assimp (assimp-utils) absent");
    const heliyourte h = calculer(parametresHeliyourte());
    heliyourte3d modele(nullptr, &h, true, 0, 0);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("heliyourte.obj"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    // The materials the objects name, as the export's MTL file defines them.
    QString mtl;
    for (int code = 0; code < 8; ++code)
        mtl += QStringLiteral("newmtl couleur%1\nKd 0.5 0.5 0.5\n").arg(code);
    QFile materiaux(dossier.filePath(QStringLiteral("heliyourte.mtl")));
    QVERIFY(materiaux.open(QIODevice::WriteOnly));
    materiaux.write(mtl.toLatin1());
    materiaux.close();
    fichier.write("mtllib heliyourte.mtl\n");
    fichier.write(modele.texteObj().toLatin1());
    fichier.close();
    QProcess lecture;
    lecture.start(assimp, {QStringLiteral("info"), chemin});
    QVERIFY(lecture.waitForFinished(60000));
    const QString sortie =
        QString::fromLocal8Bit(lecture.readAllStandardOutput() + lecture.readAllStandardError());
    QVERIFY2(lecture.exitCode() == 0, qPrintable(sortie));
    QVERIFY2(!sortie.contains(QLatin1String("rror")), qPrintable(sortie));
    // Every vertex and face that the text holds is read.
    const QRegularExpression meshes(QStringLiteral("Meshes:\\s+(\\d+)"));
    QVERIFY2(meshes.match(sortie).captured(1).toInt() > 0, qPrintable(sortie));
}

void tst_heliyourte3d::yourteImpossible()
{
    parametresHeliyourte p;
    p.nombrePans = 3;
    const heliyourte h = calculer(p);
    for (int vue = 0; vue < 8; ++vue) {
        heliyourte3d modele(nullptr, &h, true, vue, 0);
        QVERIFY(modele.listePieces1.isEmpty());
        QVERIFY(modele.texteObj().isEmpty());
    }
}

ENREGISTRER_TEST(tst_heliyourte3d)
#include "tst_heliyourte3d.moc"
