#include "lanceurTests.h"

#include "geometrie.h"
#include "solides.h"
#include "zome.h"
#include "zome3D.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <memory>

// The zome's 3D model: panels, frames, the row view, colours and OBJ text.
class tst_zome3D : public QObject
{
    Q_OBJECT
private slots:
    void panneauxParDefaut();
    void panneauxFermentLeZome_data();
    void panneauxFermentLeZome();
    void cadresParDefaut();
    void cadresFermesEtEnPlace_data();
    void cadresFermesEtEnPlace();
    void normalesTourneesDansObj();
    void rangeesEgalesAOrdre();
    void vueRangee_data();
    void vueRangee();
    void chevronsMesuresSurLeCadre_data();
    void chevronsMesuresSurLeCadre();
    void normalesObjUnitaires_data();
    void normalesObjUnitaires();
    void couleursAuDelaDeSeizeRangees();
    void zomeImpossible();
    void extremes_data();
    void extremes();
};

namespace {

using geometrie::PI;

zome zomeDe(int methode, int n, double k, double l, int r, double e = 4.0, double t = 20.0)
{
    zome z;
    z.setParametres(methode, n, k, l, r, e, t);
    return z;
}

std::unique_ptr<zome3D> modele(const zome &z, bool couleurs, int vue, int selection = 0)
{
    return std::make_unique<zome3D>(nullptr, &z, couleurs, vue, selection);
}

// The pieces of group g of a list.
QList<piece3D *> groupe(const QList<piece3D *> &pieces, const QVector<int> &tailles, int g)
{
    int debut = 0;
    for (int i = 0; i < g; ++i)
        debut += tailles[i];
    return pieces.mid(debut, tailles[g]);
}

// Lines of an OBJ text starting with `debut`.
int compterLignes(const QString &texte, const QString &debut)
{
    int n = 0;
    for (const QStringRef &ligne : texte.splitRef(QLatin1Char('\n')))
        if (ligne.startsWith(debut))
            ++n;
    return n;
}

// Every number of every line is finite, every normal a unit direction
// (none left at zero by a face of no area), every face index within the
// vertex count, and as many normals as vertices.
void verifierObj(const QString &texte)
{
    int sommets = 0, normales = 0;
    const QVector<QStringRef> lignes = texte.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QStringRef &ligne : lignes) {
        if (ligne.startsWith(QLatin1String("v ")) || ligne.startsWith(QLatin1String("vn "))) {
            const bool normale = ligne.startsWith(QLatin1String("vn "));
            (normale ? normales : sommets) += 1;
            const QVector<QStringRef> valeurs = ligne.split(QLatin1Char(' '));
            QCOMPARE(valeurs.size(), 4);
            double carre = 0.0;
            for (int i = 1; i < 4; ++i) {
                bool ok = false;
                const double x = valeurs[i].toDouble(&ok);
                QVERIFY(ok && std::isfinite(x));
                carre += x * x;
            }
            if (normale)
                QVERIFY2(std::fabs(std::sqrt(carre) - 1.0) < 1e-3, qPrintable(ligne.toString()));
        }
    }
    QCOMPARE(normales, sommets);
    for (const QStringRef &ligne : lignes)
        if (ligne.startsWith(QLatin1String("f "))) {
            const QVector<QStringRef> coins = ligne.mid(2).split(QLatin1Char(' '));
            QCOMPARE(coins.size(), 3);
            for (const QStringRef &c : coins) {
                const int i = c.left(c.indexOf(QLatin1Char('/'))).toInt();
                QVERIFY(i >= 1 && i <= sommets);
            }
        }
}

// One rafter of a frame as drawn, read from its lower face (the frame's
// second piece, each face a quadrilateral a, b, c, d split into a-b-c and
// a-c-d), brought back into the frame's own plane.
struct chevronDessine
{
    double longueur = 0.0; // its longest edge: its outer edge from cut to cut
    double brute = 0.0;    // its extent along that edge: the board it is cut from
    QVector3D centre;
    QVector3D axe;
};

QVector<chevronDessine> chevronsDessines(const zome3D &m, const QQuaternion &orientation)
{
    QVector<chevronDessine> chevrons;
    const QVector<solides::Triangle> dessous = solides::triangles({m.listePieces1[1]});
    const QQuaternion retour = orientation.conjugated();
    for (int q = 0; q + 1 < dessous.size(); q += 2) {
        const QVector3D coins[4] = {
            retour.rotatedVector(dessous[q][0]), retour.rotatedVector(dessous[q][1]),
            retour.rotatedVector(dessous[q][2]), retour.rotatedVector(dessous[q + 1][2])};
        chevronDessine c;
        for (int i = 0; i < 4; ++i) {
            const QVector3D arete = coins[(i + 1) % 4] - coins[i];
            if (double(arete.length()) > c.longueur) {
                c.longueur = double(arete.length());
                c.axe = arete.normalized();
            }
            c.centre += coins[i] / 4;
        }
        double bas = 1e30, haut = -1e30;
        for (const QVector3D &p : coins) {
            bas = std::min(bas, double(QVector3D::dotProduct(p, c.axe)));
            haut = std::max(haut, double(QVector3D::dotProduct(p, c.axe)));
        }
        c.brute = haut - bas;
        chevrons << c;
    }
    return chevrons;
}

// The bold value that follows `libelle` in a text.
double valeurApres(const QString &texte, const QString &libelle)
{
    const int debut = texte.indexOf(QStringLiteral("<strong>"), texte.indexOf(libelle)) + 8;
    return texte.mid(debut, texte.indexOf(QLatin1Char('<'), debut) - debut).toDouble();
}

} // namespace

void tst_zome3D::panneauxParDefaut()
{
    const zome z = zomeDe(methodeSimple, 13, 5.1, 0.3, 9);
    const auto m = modele(z, false, 0);
    QCOMPARE(m->listePieces1.size(), 117);
    QCOMPARE(m->listePieces2.size(), 117);
    QCOMPARE(m->taillesGroupes1, QVector<int>(117, 1));
    QCOMPARE(m->taillesGroupes2, QVector<int>(117, 1));
    QCOMPARE(m->codesCouleurs1, QVector<int>(117, 0));
    QCOMPARE(m->maillage1->sommets.size(), 702);
    QCOMPARE(m->maillage2->sommets.size(), 702);
    // Row 0's first panel starts at the apex, the model centred on its mid-height.
    QVERIFY((m->maillage1->sommets[0] - QVector3D(0, 0, float(z.hauteur() / 2))).length() < 1e-6f);

    const QString obj = m->texteObj();
    QCOMPARE(compterLignes(obj, QStringLiteral("o objet")), 234);
    QVERIFY(obj.contains(QStringLiteral("\no objet233\nusemtl couleur0\ng part233_1\nf ")));
    QCOMPARE(compterLignes(obj, QStringLiteral("s ")), 0);
    QCOMPARE(compterLignes(obj, QStringLiteral("v ")), 1404);

    const auto c = modele(z, true, 0);
    QVector<int> codes;
    for (int i = 0; i < 9; ++i)
        codes << QVector<int>(13, i + 3);
    QCOMPARE(c->codesCouleurs1, codes);
    QCOMPARE(c->codesCouleurs2, codes);
}

void tst_zome3D::panneauxFermentLeZome_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("r");
    QTest::newRow("défauts") << 13 << 5.1 << 9;
    QTest::newRow("deux rangées") << 5 << 3.0 << 2;
    QTest::newRow("fermé") << 6 << 3.0 << 6;
}

// The front panels and the ground polygon close the zome, whose volume is
// the calculation's; the back panels are the same faces turned inwards.
void tst_zome3D::panneauxFermentLeZome()
{
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(int, r);
    const zome z = zomeDe(methodeSimple, n, k, 0.5, r);
    QVERIFY(z.geometrieValide());
    const auto m = modele(z, false, 0);
    QVector<solides::Triangle> faces = solides::triangles(m->listePieces1);
    const anneauZome &sol = z.profilExterieur[r];
    const float bas = float(sol.z - z.hauteur() / 2);
    // The panels turn the calculation's rings by PI / n: their even rings
    // have a vertex at azimuth 0.
    const double phase = r % 2 == 0 ? 0.0 : PI / n;
    // The ground polygon through its vertices and the midpoints of its
    // sides, where the triangles' panels have a corner, looking down.
    auto coin = [&](int q) {
        const double a = phase + q * PI / n;
        const double rayon = q % 2 == 0 ? sol.rayonCirconscrit : sol.rayonInscrit;
        return QVector3D(float(rayon * std::cos(a)), float(rayon * std::sin(a)), bas);
    };
    for (int q = 0; q < 2 * n; ++q)
        faces.append({QVector3D(0, 0, bas), coin(q + 1), coin(q)});
    QVERIFY(solides::ferme(faces));
    QVERIFY(std::fabs(solides::volume(faces) - z.volume()) < 1e-4 * z.volume() + 1e-6);
    const QVector<solides::Triangle> envers = solides::triangles(m->listePieces2);
    QVERIFY(
        std::fabs(solides::volume(envers) + solides::volume(solides::triangles(m->listePieces1)))
        < 1e-6);
}

void tst_zome3D::cadresParDefaut()
{
    const zome z = zomeDe(methodeLosanges, 13, 5.1, 0.3, 9);
    const auto m = modele(z, false, 0);
    QCOMPARE(m->taillesGroupes1, QVector<int>(65, 4));
    QCOMPARE(m->taillesGroupes2, QVector<int>(52, 4));
    QCOMPARE(m->listePieces1.size(), 260);
    QCOMPARE(m->listePieces2.size(), 208);
    const QString obj = m->texteObj();
    QCOMPARE(compterLignes(obj, QStringLiteral("v ")), 3458 + 2912);
    QCOMPARE(compterLignes(obj, QStringLiteral("o objet")), 117);
    QCOMPARE(compterLignes(obj, QStringLiteral("s ")), 468);
    const auto c = modele(z, true, 0);
    QVector<int> codes1, codes2;
    for (int i : {0, 2, 4, 6, 8})
        codes1 << QVector<int>(13, i + 3);
    for (int i : {1, 3, 5, 7})
        codes2 << QVector<int>(13, i + 3);
    QCOMPARE(c->codesCouleurs1, codes1);
    QCOMPARE(c->codesCouleurs2, codes2);
}

void tst_zome3D::cadresFermesEtEnPlace_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("r");
    QTest::newRow("défauts") << 13 << 5.1 << 9;
    QTest::newRow("fermé") << 6 << 2.0 << 6;
    QTest::newRow("deux rangées") << 7 << 3.0 << 2;
}

// Every frame is closed, faces out, holds the volume of its outline less
// its opening times the depth, and stands with the corners of its lower
// face on the inner surface's vertices.
void tst_zome3D::cadresFermesEtEnPlace()
{
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(int, r);
    const zome z = zomeDe(methodeLosanges, n, k, 0.3, r);
    const auto m = modele(z, false, 0);
    const double t = 0.2, e = 0.04;
    int rangee = 0;
    int groupes[2] = {0, 0};
    for (int i = 0; i < z.nombreRangeesReelles(); ++i) {
        const bool premiere = z.estRangeeTriangles(i) || i % 2 == 0;
        const QList<piece3D *> &pieces = premiere ? m->listePieces1 : m->listePieces2;
        const QVector<int> &tailles = premiere ? m->taillesGroupes1 : m->taillesGroupes2;
        const rangeeZome &f = z.rangeesInterieures[i];
        for (int j = 0; j < n; ++j) {
            const QVector<solides::Triangle> faces =
                solides::triangles(groupe(pieces, tailles, groupes[premiere ? 0 : 1]++));
            QVERIFY(solides::ferme(faces));
            double aire =
                f.diagonaleVerticale * f.diagonaleHorizontale / 2 - f.longueurL2 * f.longueurL3 / 2;
            if (z.estRangeeTriangles(i)) {
                const double demi = f.longueurL3 / 2 * (f.longueurL2 - e) / f.longueurL2;
                aire =
                    f.diagonaleVerticale * f.diagonaleHorizontale / 2 - demi * (f.longueurL2 - e);
            }
            QVERIFY(std::fabs(solides::volume(faces) - aire * t) < 1e-4 * aire * t);
            // The top corner of the frame's lower face is the inner ring's vertex.
            const anneauZome &anneau = z.profilInterieur[i];
            const double azimut = (i % 2 == 0 ? PI / n : 0.0) + 2 * j * PI / n;
            const QVector3D sommet(float(anneau.rayonCirconscrit * std::cos(azimut)),
                                   float(anneau.rayonCirconscrit * std::sin(azimut)),
                                   float(anneau.z - z.hauteurInterieure / 2));
            bool trouve = false;
            for (const solides::Triangle &tr : faces)
                for (const QVector3D &p : tr)
                    trouve = trouve || (p - sommet).length() < 1e-4f;
            QVERIFY(trouve);
        }
        ++rangee;
    }
    QCOMPARE(groupes[0], m->taillesGroupes1.size());
    QCOMPARE(groupes[1], m->taillesGroupes2.size());
}

// Frame j of a row is frame 0 turned by 2 j PI / n about the axis, its
// normals with it.
void tst_zome3D::normalesTourneesDansObj()
{
    const zome z = zomeDe(methodeLosanges, 13, 5.1, 0.3, 9);
    const QString obj = modele(z, false, 0)->texteObj();
    QVector<QVector3D> normales;
    for (const QStringRef &ligne : obj.splitRef(QLatin1Char('\n')))
        if (ligne.startsWith(QLatin1String("vn "))) {
            const QVector<QStringRef> v = ligne.split(QLatin1Char(' '));
            normales.append(QVector3D(v[1].toFloat(), v[2].toFloat(), v[3].toFloat()));
        }
    for (int j = 1; j < 13; ++j)
        for (int w = 0; w < 56; ++w) {
            const QVector3D attendue = tournerAutourZ(normales[w], 2 * j * PI / 13);
            QVERIFY((normales[56 * j + w] - attendue).length() < 1e-5f);
        }
}

void tst_zome3D::rangeesEgalesAOrdre()
{
    const zome z = zomeDe(methodeLosanges, 6, 2.0, 0.3, 6);
    const auto m = modele(z, false, 0);
    // Rows 0, 2, 4 in the first list, 1 and 3 in the second; row 5 has no width.
    QCOMPARE(m->taillesGroupes1.size(), 18);
    QCOMPARE(m->taillesGroupes2.size(), 12);
    QVERIFY(modele(z, false, 1, 5)->listePieces1.isEmpty());
    // The bar method's last row would be panels of no area from the bottom
    // point: the rhombi of row 4 close the zome.
    QCOMPARE(modele(zomeDe(methodeSimple, 6, 2.0, 0.3, 6), false, 0)->listePieces1.size(), 30);
}

void tst_zome3D::vueRangee_data()
{
    QTest::addColumn<int>("methode");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("sommets");
    QTest::newRow("losanges") << 0 << 3 << 4 << 56;
    QTest::newRow("triangles") << 0 << 8 << 4 << 42;
    QTest::newRow("hors rangées") << 0 << 9 << 0 << 0;
    QTest::newRow("négative") << 0 << -1 << 0 << 0;
    QTest::newRow("simple") << 1 << 0 << 0 << 0;
}

void tst_zome3D::vueRangee()
{
    QFETCH(int, methode);
    QFETCH(int, selection);
    QFETCH(int, pieces);
    QFETCH(int, sommets);
    const zome z = zomeDe(methode, 13, 5.1, 0.3, 9);
    const auto m = modele(z, true, 1, selection);
    QCOMPARE(m->listePieces1.size(), pieces);
    QVERIFY(m->listePieces2.isEmpty());
    QCOMPARE(m->maillage1->sommets.size(), sommets);
    if (pieces == 0) {
        QCOMPARE(m->texteObj(), QString());
        return;
    }
    QCOMPARE(m->taillesGroupes1, QVector<int>({4}));
    QCOMPARE(m->codesCouleurs1, QVector<int>({selection + 3}));
    const QVector<solides::Triangle> faces = solides::triangles(m->listePieces1);
    QVERIFY(solides::ferme(faces));
    QVERIFY(solides::volume(faces) > 0);
    // The view looks squarely at the frame's plane, the face's own normal,
    // its long side in that plane along the longer diagonal.
    const rangeeZome &f = z.rangeesInterieures[selection];
    const cadragePiece c = m->cadrage();
    QVERIFY((c.normale - f.normale).length() < 1e-5f);
    QVERIFY(std::fabs(QVector3D::dotProduct(c.longueur, c.normale)) < 1e-5f);
    const QVector3D haut =
        z.rangeesInterieures[selection].orientation.rotatedVector(QVector3D(0, 1, 0));
    QCOMPARE(std::fabs(QVector3D::dotProduct(c.longueur, haut)) > 0.99f,
             f.diagonaleVerticale >= f.diagonaleHorizontale);
    QVERIFY(c.sphere.rayon > 0);
}

void tst_zome3D::chevronsMesuresSurLeCadre_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("t");
    for (double e : {4.0, 10.0}) {
        const double t = e == 4.0 ? 20.0 : 40.0;
        const QString planches = QStringLiteral(" %1 x %2").arg(e).arg(t);
        QTest::newRow(qPrintable(QStringLiteral("n5") + planches))
            << 5 << 5.1 << 0.6 << 4 << e << t;
        QTest::newRow(qPrintable(QStringLiteral("n13") + planches))
            << 13 << 5.1 << 0.3 << 9 << e << t;
        // Flat triangles: the apex angle is obtuse, the right rafter's tip
        // passes the apex.
        QTest::newRow(qPrintable(QStringLiteral("n30") + planches))
            << 30 << 10.0 << 0.3 << 20 << e << t;
    }
}

// Each rafter of the triangle frame, as the row view draws it, is as long
// between its end cuts as the row text says: the left one stops under the
// apex, the right one runs to it, the base lies between their feet. The
// timber list's longest board holds every rafter of every frame.
void tst_zome3D::chevronsMesuresSurLeCadre()
{
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(double, l);
    QFETCH(int, r);
    QFETCH(double, e);
    QFETCH(double, t);
    zome z;
    z.setParametres(methodeLosanges, n, k, l, r, e, t);
    QVERIFY2(z.geometrieValide(), qPrintable(z.messageZome()));
    const double tolerance = 1e-4;

    const rangeeZome &f = z.rangeesInterieures[r - 1];
    const QVector<chevronDessine> triangle =
        chevronsDessines(*modele(z, false, 1, r - 1), f.orientation);
    QCOMPARE(triangle.size(), 3);
    const chevronDessine *gauche = nullptr, *droit = nullptr, *base = nullptr;
    for (const chevronDessine &c : triangle)
        (std::fabs(c.axe.y()) < 1e-4f ? base : c.centre.x() < 0 ? gauche : droit) = &c;
    QVERIFY(gauche && droit && base);
    QVERIFY(std::fabs(gauche->longueur - f.longueurL1) < tolerance);
    QVERIFY(std::fabs(droit->longueur - f.longueurL1Prime) < tolerance);
    QVERIFY(std::fabs(base->longueur - f.longueurL3) < tolerance);
    QVERIFY(std::fabs(std::max(gauche->brute, droit->brute) - f.longueurBrute) < tolerance);
    // The right rafter is longer by the thickness over the apex angle's sine.
    QVERIFY(std::fabs(f.longueurL1Prime - f.longueurL1 - e / 100 / std::sin(f.anglePointeVerticale))
            < 1e-7);

    const QString texte = z.texteRangee(r - 1);
    QCOMPARE(valeurApres(texte, QStringLiteral("longueur L1 :")),
             QString::number(f.longueurL1 * 100, 'f', 1).toDouble());
    QCOMPARE(valeurApres(texte, QStringLiteral("longueur L1' :")),
             QString::number(f.longueurL1Prime * 100, 'f', 1).toDouble());
    QCOMPARE(valeurApres(texte, QStringLiteral("longueur L3 :")),
             QString::number(f.longueurL3 * 100, 'f', 1).toDouble());

    // The side rafters and every rhombus rafter are cut from the longest
    // boards; the bases from boards of their own.
    double plusGrande = 0.0, plusLongChevron = std::max(gauche->brute, droit->brute);
    for (int i = 0; i < r; ++i)
        plusGrande = std::max(plusGrande, z.rangeesInterieures[i].longueurBrute);
    for (int i = 0; i < r - 1; ++i)
        for (const chevronDessine &c :
             chevronsDessines(*modele(z, false, 1, i), z.rangeesInterieures[i].orientation))
            plusLongChevron = std::max(plusLongChevron, c.brute);
    QVERIFY(plusGrande >= plusLongChevron - tolerance);
    QVERIFY(f.longueurL3 >= base->brute - tolerance);
    const QString debit = z.texteDebit();
    QCOMPARE(valeurApres(debit, QStringLiteral("longueur la plus grande")),
             QString::number(plusGrande * 100, 'f', 1).toDouble());
    QCOMPARE(valeurApres(debit, QStringLiteral("planches de longueur")),
             QString::number(f.longueurL3 * 100, 'f', 2).toDouble());
}

void tst_zome3D::normalesObjUnitaires_data()
{
    QTest::addColumn<int>("methode");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("l");
    for (int methode : {0, 1})
        for (int n : {3, 4, 6, 9, 13, 20})
            for (int r : {2, n / 2 + 1, n})
                for (double l : {0.01, 0.3, 5.0})
                    QTest::newRow(qPrintable(
                        QStringLiteral("m%1 n%2 r%3 l%4").arg(methode).arg(n).arg(r).arg(l)))
                        << methode << n << r << l;
}

// No vertex of the OBJ text has a zero normal, whatever the zome: the whole
// zome and each row's frame.
void tst_zome3D::normalesObjUnitaires()
{
    QFETCH(int, methode);
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(double, l);
    const zome z = zomeDe(methode, n, verifierNombreFormeZome(0.0, n).valeur, l, r);
    if (!z.geometrieValide())
        QCOMPARE(int(z.etatZome()), int(zome::ChevronsImpossibles));
    verifierObj(modele(z, false, 0)->texteObj());
    for (int i = 0; i < r; ++i)
        verifierObj(modele(z, false, 1, i)->texteObj());
}

// Sixteen row colours, repeated: every code names a palette colour that
// the material file defines.
void tst_zome3D::couleursAuDelaDeSeizeRangees()
{
    const zome z = zomeDe(methodeSimple, 60, 25.0, 0.2, 50);
    const auto m = modele(z, true, 0);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(m->codesCouleurs1[60 * i], 3 + i % 16);
    QCOMPARE(zome3D::codeRangee(16), zome3D::codeRangee(0));
}

void tst_zome3D::zomeImpossible()
{
    for (int methode : {0, 1}) {
        const zome z = zomeDe(methode, 13, 5.1, 0.0, 9);
        for (int vue : {0, 1}) {
            const auto m = modele(z, false, vue);
            QVERIFY(m->listePieces1.isEmpty() && m->listePieces2.isEmpty());
            QCOMPARE(m->texteObj(), QString());
        }
    }
}

void tst_zome3D::extremes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("l");
    for (int n : {3, 13, 60, 99})
        for (int r : {2, 9, 50})
            for (bool aLaBorne : {true, false})
                for (double l : {0.01, 99.99}) {
                    const double k = aLaBorne ? verifierNombreFormeZome(0.0, n).valeur : 99.99;
                    QTest::newRow(
                        qPrintable(QStringLiteral("n%1 r%2 k%3 l%4").arg(n).arg(r).arg(k).arg(l)))
                        << n << r << k << l;
                }
}

// Every value the form allows gives finite texts and a readable OBJ text,
// or a sentence that says why there is no zome.
void tst_zome3D::extremes()
{
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(double, k);
    QFETCH(double, l);
    const QRegularExpression pasUnNombre(QStringLiteral("\\b(nan|inf)\\b|-\\d"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (int methode : {0, 1}) {
        const zome z = zomeDe(methode, n, k, l, r);
        // Boards of 4 by 20 cm may fill the faces of a small zome: only its
        // frames are refused.
        QCOMPARE(z.geometrieValide() || z.etatZome() == zome::ChevronsImpossibles, r <= n);
        QCOMPARE(z.geometrieValide(), z.messageZome().isEmpty());
        QStringList textes{z.texteAideConstruction(), z.texteDebit()};
        for (int a = 0; a < z.listeRangees().size(); ++a)
            textes << z.texteRangee(a);
        for (const QString &texte : textes)
            QVERIFY2(!texte.contains(pasUnNombre), qPrintable(texte.left(200)));
        for (double v :
             {z.hauteur(), z.diametreSol(), z.surfaceAuSol(), z.surfaceDeToit(), z.volume()})
            QVERIFY(std::isfinite(v) && v >= 0);
        verifierObj(modele(z, true, 0)->texteObj());
        verifierObj(modele(z, true, 1, r - 1)->texteObj());
    }
}

ENREGISTRER_TEST(tst_zome3D)

#include "tst_zome3D.moc"
