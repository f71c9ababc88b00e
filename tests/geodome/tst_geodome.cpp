#include "lanceurTests.h"

#include "geodome.h"

#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

Q_DECLARE_METATYPE(parametresGeodome)

// The geodesic calculation: whole spheres and cut domes against Euler's
// formula and the known counts, chord factors, face order, the indexed
// look-ups against plain scans, and the type lists.
class tst_geodome : public QObject
{
    Q_OBJECT
private slots:
    void spheresEntieres_data();
    void spheresEntieres();
    void facteursDeCorde_data();
    void facteursDeCorde();
    void domeCoupe_data();
    void domeCoupe();
    void recherchesIndexeesCommeLineaires_data();
    void recherchesIndexeesCommeLineaires();
    void calculsRepetesIdentiques();
    void sabliereHorizontale();
    void typesAuxAnglesJustes_data();
    void typesAuxAnglesJustes();
    void anglesAlphaDesSommetsComplets();
    void rotationSansEffetHorsIcosaedre();
    void modeAffichageSansEffet();
    void extremes_data();
    void extremes();
    void voisinesIcosaedre();
    void octaedre2V();
    void solideInconnu();
};

namespace {

parametresGeodome parametres(int solide, int a, int b, double diametre = 2, double hauteur = 3)
{
    parametresGeodome p;
    p.solideBase = solide;
    p.frequenceA = a;
    p.frequenceB = b;
    p.diametre = diametre;
    p.hauteur = hauteur;
    return p;
}

// Faces of the base solid: 4, 8, 20.
int facesDeBase(int solide)
{
    return solide == 0 ? 4 : (solide == 1 ? 8 : 20);
}

// Every face turns counter-clockwise seen from outside, smallest id first,
// its edges join its corners, and the edge ids are those of its sides.
void verifierFaces(const geodome &g)
{
    const QVector3D centre(g.centreSphere[0], g.centreSphere[1], g.centreSphere[2]);
    for (int f = 0; f < g.faces.size(); ++f) {
        const faceGeo &face = g.faces[f];
        const int *s = face.sommets;
        QVERIFY2(s[0] < s[1] && s[0] < s[2], qPrintable(QString::number(f)));
        const QVector3D p0 = positionSommet(g.sommets[s[0]]), p1 = positionSommet(g.sommets[s[1]]),
                        p2 = positionSommet(g.sommets[s[2]]);
        const QVector3D n = QVector3D::crossProduct(p1 - p0, p2 - p0);
        QVERIFY2(QVector3D::dotProduct(n, (p0 + p1 + p2) / 3 - centre) > 0,
                 qPrintable(QString::number(f)));
        for (int k = 0; k < 3; ++k) {
            const arete &a = g.aretes[face.aretes[k]];
            QCOMPARE(a.sommet1, std::min(s[k], s[(k + 1) % 3]));
            QCOMPARE(a.sommet2, std::max(s[k], s[(k + 1) % 3]));
        }
    }
}

// Lengths from the coordinates: every edge within the spread of its type.
void verifierTypesAretes(const geodome &g)
{
    int total = 0;
    for (int t = 0; t < g.typesAretes.size(); ++t) {
        for (int k : g.typesAretes[t].aretes) {
            const arete &a = g.aretes[k];
            QCOMPARE(a.type, t);
            const double longueur =
                (positionSommet(g.sommets[a.sommet1]) - positionSommet(g.sommets[a.sommet2]))
                    .length();
            QVERIFY(std::abs(longueur - g.typesAretes[t].longueur) < 0.001);
        }
        total += g.typesAretes[t].aretes.size();
    }
    QCOMPARE(total, g.aretes.size());
}

// How many faces each edge borders.
std::map<int, int> facesParArete(const geodome &g)
{
    std::map<int, int> nombre;
    for (const faceGeo &f : g.faces)
        for (int a : f.aretes)
            ++nombre[a];
    return nombre;
}

void comparerSommets(const QVector<sommetGeo> &a, const QVector<sommetGeo> &b)
{
    QCOMPARE(a.size(), b.size());
    for (int k = 0; k < a.size(); ++k) {
        QCOMPARE(a[k].x, b[k].x);
        QCOMPARE(a[k].y, b[k].y);
        QCOMPARE(a[k].z, b[k].z);
        QCOMPARE(a[k].numFaceSolide, b[k].numFaceSolide);
        QCOMPARE(a[k].i, b[k].i);
        QCOMPARE(a[k].j, b[k].j);
        QCOMPARE(a[k].nbVoisins, b[k].nbVoisins);
        QCOMPARE(a[k].bord, b[k].bord);
        QCOMPARE(a[k].numTypeSommet, b[k].numTypeSommet);
        for (int d = 0; d < 6; ++d)
            QCOMPARE(a[k].voisins[d], b[k].voisins[d]);
    }
}

// Every list of two calculations, entry for entry.
void comparerCalculs(const geodome &a, const geodome &b)
{
    comparerSommets(a.pointsSphere, b.pointsSphere);
    comparerSommets(a.sommets, b.sommets);
    QCOMPARE(a.rayonSol, b.rayonSol);
    QCOMPARE(a.hauteurDome, b.hauteurDome);
    QCOMPARE(a.aretes.size(), b.aretes.size());
    for (int k = 0; k < a.aretes.size(); ++k) {
        QCOMPARE(a.aretes[k].sommet1, b.aretes[k].sommet1);
        QCOMPARE(a.aretes[k].sommet2, b.aretes[k].sommet2);
        QCOMPARE(a.aretes[k].type, b.aretes[k].type);
    }
    QCOMPARE(a.typesAretes.size(), b.typesAretes.size());
    for (int k = 0; k < a.typesAretes.size(); ++k) {
        QCOMPARE(a.typesAretes[k].longueur, b.typesAretes[k].longueur);
        QCOMPARE(a.typesAretes[k].aretes, b.typesAretes[k].aretes);
    }
    QCOMPARE(a.faces.size(), b.faces.size());
    for (int k = 0; k < a.faces.size(); ++k) {
        QVERIFY(std::equal(a.faces[k].sommets, a.faces[k].sommets + 3, b.faces[k].sommets));
        QVERIFY(std::equal(a.faces[k].aretes, a.faces[k].aretes + 3, b.faces[k].aretes));
        QCOMPARE(a.faces[k].type, b.faces[k].type);
        QCOMPARE(a.faces[k].orientation, b.faces[k].orientation);
    }
    QCOMPARE(a.typesFaces.size(), b.typesFaces.size());
    for (int k = 0; k < a.typesFaces.size(); ++k) {
        QVERIFY(std::equal(a.typesFaces[k].typesCotes, a.typesFaces[k].typesCotes + 3,
                           b.typesFaces[k].typesCotes));
        QCOMPARE(a.typesFaces[k].faces, b.typesFaces[k].faces);
        QCOMPARE(a.typesFaces[k].surface, b.typesFaces[k].surface);
    }
    QCOMPARE(a.typesSommets.size(), b.typesSommets.size());
    for (int k = 0; k < a.typesSommets.size(); ++k) {
        const typeSommet &ta = a.typesSommets[k], &tb = b.typesSommets[k];
        QCOMPARE(ta.sommets, tb.sommets);
        QCOMPARE(ta.typesFacesAutour, tb.typesFacesAutour);
        QCOMPARE(ta.coins, tb.coins);
        QCOMPARE(ta.typesAretesAutour, tb.typesAretesAutour);
        QCOMPARE(ta.complet, tb.complet);
        QCOMPARE(ta.anglesFaces, tb.anglesFaces);
        QCOMPARE(ta.anglesAlpha, tb.anglesAlpha);
    }
}

} // namespace

void tst_geodome::spheresEntieres_data()
{
    QTest::addColumn<int>("solide");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    const char *noms[] = {"tetraedre", "octaedre", "icosaedre"};
    const int frequences[][2] = {{2, 0}, {3, 0}, {4, 0}, {2, 1}, {2, 2}};
    for (int solide = 0; solide < 3; ++solide)
        for (const auto &f : frequences)
            QTest::addRow("%s %d,%d", noms[solide], f[0], f[1]) << solide << f[0] << f[1];
}

// A sphere lifted off the ground: T = A² + AB + B² triangles per base face,
// every edge between two faces, Euler's V - E + F = 2, and no border.
void tst_geodome::spheresEntieres()
{
    QFETCH(int, solide);
    QFETCH(int, a);
    QFETCH(int, b);
    geodome g;
    g.setParametres(parametres(solide, a, b));
    const int T = a * a + a * b + b * b;
    const int F = facesDeBase(solide) * T;
    QCOMPARE(g.faces.size(), F);
    QCOMPARE(g.aretes.size(), F * 3 / 2);
    QCOMPARE(g.sommets.size(), F / 2 + 2);
    QCOMPARE(g.pointsSphere.size(), g.sommets.size());
    for (const sommetGeo &s : g.sommets) {
        QVERIFY(!s.bord);
        QVERIFY(s.numTypeSommet >= 0);
    }
    for (const auto &n : facesParArete(g))
        QCOMPARE(n.second, 2);
    QCOMPARE(g.rayonSol, 0.0);
    QCOMPARE(g.hauteurReelle(), 2.0);
    QCOMPARE(g.surfaceAuSol(), 0.0);
    QVERIFY(std::abs(g.volume() - 3.14159265 * 8 / 6) < 1e-9);
    verifierFaces(g);
    verifierTypesAretes(g);
    int nombreFaces = 0;
    for (const typeFace &t : g.typesFaces)
        nombreFaces += t.faces.size();
    QCOMPARE(nombreFaces, F);
    int nombreSommets = 0;
    for (const typeSommet &t : g.typesSommets) {
        QVERIFY(t.complet);
        nombreSommets += t.sommets.size();
    }
    QCOMPARE(nombreSommets, g.sommets.size());
    // The faces close the sphere: their area approaches the sphere's from below.
    QVERIFY(g.surfaceDeToit() < 4 * 3.14159265);
    QVERIFY(g.surfaceDeToit() > 0.5 * 4 * 3.14159265);
}

void tst_geodome::facteursDeCorde_data()
{
    QTest::addColumn<int>("frequence");
    QTest::addColumn<QVector<double>>("facteurs");
    QTest::newRow("2V") << 2 << QVector<double>{0.54653, 0.61803};
    QTest::newRow("3V") << 3 << QVector<double>{0.34862, 0.40355, 0.41241};
    QTest::newRow("4V") << 4
                        << QVector<double>{0.25318, 0.29453, 0.29524, 0.29859, 0.31287, 0.32492};
}

// The class I chord factors of the icosahedron (edge length over radius).
void tst_geodome::facteursDeCorde()
{
    QFETCH(int, frequence);
    QFETCH(QVector<double>, facteurs);
    geodome g;
    g.setParametres(parametres(2, frequence, 0, 200, 300));
    QVector<double> trouves;
    for (const typeArete &t : g.typesAretes)
        trouves.append(t.longueur / 100);
    std::sort(trouves.begin(), trouves.end());
    QCOMPARE(trouves.size(), facteurs.size());
    for (int k = 0; k < facteurs.size(); ++k)
        QVERIFY2(std::abs(trouves[k] - facteurs[k]) < 0.00002,
                 qPrintable(QString::number(trouves[k], 'f', 6)));
}

void tst_geodome::domeCoupe_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::addColumn<int>("sommets");
    QTest::addColumn<int>("aretes");
    QTest::addColumn<int>("faces");
    // The form's dome: the icosahedron 3V, a vertex at the top, cut 4.2 m
    // under it on a 7 m sphere.
    QTest::newRow("defaut") << parametresGeodome() << 61 << 165 << 105;
    // Octahedron 2V on a 2 m sphere set 2 m high: the lowest corner lies on
    // the ground and is no vertex.
    QTest::newRow("octaedre 2V") << parametres(1, 2, 0, 2, 2) << 17 << 44 << 28;
}

// A cut dome: the counts, and against the whole sphere of the same
// points: the vertices above the cut, the edges and faces among them.
void tst_geodome::domeCoupe()
{
    QFETCH(parametresGeodome, p);
    QFETCH(int, sommets);
    QFETCH(int, aretes);
    QFETCH(int, faces);
    geodome g;
    g.setParametres(p);
    QCOMPARE(g.sommets.size(), sommets);
    QCOMPARE(g.aretes.size(), aretes);
    QCOMPARE(g.faces.size(), faces);
    QCOMPARE(g.sommets.size() - g.aretes.size() + g.faces.size(), 1);
    verifierFaces(g);
    verifierTypesAretes(g);

    parametresGeodome entier = p;
    entier.hauteur = p.diametre * 2;
    geodome sphere;
    sphere.setParametres(entier);
    const float coupe = float(entier.hauteur - p.hauteur);
    int gardes = 0, aretesGardees = 0, facesGardees = 0;
    for (const sommetGeo &s : sphere.sommets)
        gardes += (s.z + float(p.hauteur)) - float(entier.hauteur) > 0 ? 1 : 0;
    const auto garde = [&](int v) { return sphere.sommets[v].z > coupe + 1e-4f; };
    for (const arete &a : sphere.aretes)
        aretesGardees += garde(a.sommet1) && garde(a.sommet2);
    for (const faceGeo &f : sphere.faces)
        facesGardees += garde(f.sommets[0]) && garde(f.sommets[1]) && garde(f.sommets[2]);
    QCOMPARE(g.sommets.size(), gardes);
    QCOMPARE(g.aretes.size(), aretesGardees);
    QCOMPARE(g.faces.size(), facesGardees);

    // The border: vertices that lost neighbours, the lowest one gives the
    // ground circle and the real height.
    double plusBas = 1e9;
    for (const sommetGeo &s : g.sommets)
        if (s.bord)
            plusBas = std::min(plusBas, double(s.z));
    QVERIFY(plusBas < 1e9);
    QCOMPARE(g.hauteurReelle(), p.hauteur - plusBas);
    for (const auto &n : facesParArete(g))
        QVERIFY(n.second == 1 || n.second == 2);
}

void tst_geodome::recherchesIndexeesCommeLineaires_data()
{
    QTest::addColumn<parametresGeodome>("p");
    const char *noms[] = {"tetraedre", "octaedre", "icosaedre"};
    const int frequences[][2] = {{2, 0}, {3, 1}, {4, 0}, {3, 3}, {5, 2}};
    for (int solide = 0; solide < 3; ++solide)
        for (const auto &f : frequences) {
            QTest::addRow("%s %d,%d sphere", noms[solide], f[0], f[1])
                << parametres(solide, f[0], f[1], 7, 20);
            parametresGeodome coupe = parametres(solide, f[0], f[1], 7, 4.2);
            coupe.angleRotation = 13;
            coupe.sabliereHorizontale = 1;
            QTest::addRow("%s %d,%d coupe", noms[solide], f[0], f[1]) << coupe;
        }
    // Cuts where the sill merges vertices or lays faces flat, and where the
    // border passes a vertex twice.
    const double coupes[][5] = {{0, 2, 0, 4.75, 1},
                                {1, 2, 1, 4.25, 1},
                                {0, 2, 0, 4.9, 0},
                                {0, 3, 3, 5.25, 1},
                                {1, 4, 0, 3.5, 1}};
    for (const auto &c : coupes) {
        parametresGeodome p = parametres(int(c[0]), int(c[1]), int(c[2]), 7, c[3]);
        p.sabliereHorizontale = int(c[4]);
        QTest::addRow("%s %d,%d H %.2f%s", noms[int(c[0])], int(c[1]), int(c[2]), c[3],
                      c[4] ? " sabliere" : "")
            << p;
    }
}

// The indexes return the first match of every look-up: the indexed
// calculation and the plain scans give the same lists.
void tst_geodome::recherchesIndexeesCommeLineaires()
{
    QFETCH(parametresGeodome, p);
    geodome indexe(geodome::Recherche::Indexee), lineaire(geodome::Recherche::Lineaire);
    indexe.setParametres(p);
    lineaire.setParametres(p);
    QVERIFY(!indexe.faces.isEmpty());
    comparerCalculs(indexe, lineaire);
    for (int f = 0; f < indexe.faces.size(); f += 7) {
        const int *s = indexe.faces[f].sommets;
        QCOMPARE(indexe.chercherFace(s[2], s[1], s[0]), f);
        QCOMPARE(lineaire.chercherFace(s[1], s[2], s[0]), f);
    }
}

// Each calculation starts afresh: the same parameters after others give
// the same lists.
void tst_geodome::calculsRepetesIdentiques()
{
    geodome premier, autre;
    premier.setParametres(parametresGeodome());
    autre.setParametres(parametres(1, 5, 2, 11, 3.3));
    autre.setParametres(parametresGeodome());
    comparerCalculs(premier, autre);
    autre.setParametres(parametresGeodome());
    comparerCalculs(premier, autre);
}

// With the sill every border vertex stands at the lowest border height on
// one circle; the edges are measured after the move.
void tst_geodome::sabliereHorizontale()
{
    parametresGeodome p = parametres(2, 4, 0, 9, 5.3);
    p.sabliereHorizontale = 1;
    geodome g;
    g.setParametres(p);
    double plusBas = 1e9;
    int bords = 0;
    for (const sommetGeo &s : g.sommets)
        if (s.bord) {
            plusBas = std::min(plusBas, double(s.z));
            ++bords;
        }
    QVERIFY(bords > 3);
    for (const sommetGeo &s : g.sommets)
        if (s.bord) {
            QCOMPARE(double(s.z), plusBas);
            QVERIFY(std::abs(std::hypot(double(s.x), double(s.y)) - g.rayonSol) < 1e-5);
        }
    verifierTypesAretes(g);
    p.sabliereHorizontale = 0;
    geodome sans;
    sans.setParametres(p);
    QCOMPARE(sans.rayonSol, g.rayonSol);
    QCOMPARE(sans.sommets.size(), g.sommets.size());
}

void tst_geodome::typesAuxAnglesJustes_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::addColumn<double>("ecartDansUnType"); // the widest spread of lengths in one type, mm
    // On a 1.3 m sphere struts a millimetre apart meet at angles up to 1.9
    // degrees apart: they are of several types.
    parametresGeodome petit = parametres(2, 6, 0, 1.3, 0.8216);
    petit.angleRotation = 15;
    petit.sabliereHorizontale = 1;
    QTest::newRow("icosaedre 6V D 1.3 sabliere") << petit << 0.1;
    // On a 7 m sphere, sill struts 0.9 mm apart meet at the same angles:
    // they stay of one type.
    parametresGeodome grand = parametres(2, 4, 0, 7, 2.94);
    grand.angleRotation = 15;
    grand.sabliereHorizontale = 1;
    QTest::newRow("icosaedre 4V D 7 sabliere") << grand << 0.85;
}

// Every face's angles, measured at its corners, are the ones its type lists
// from its sides' type lengths within a tenth of a degree; the millimetre
// grouping of lengths holds where it keeps them so.
void tst_geodome::typesAuxAnglesJustes()
{
    QFETCH(parametresGeodome, p);
    QFETCH(double, ecartDansUnType);
    geodome g;
    g.setParametres(p);
    verifierTypesAretes(g);
    double ecart = 0;
    for (const typeArete &t : g.typesAretes) {
        double plusCourt = 1e9, plusLong = 0;
        for (int k : t.aretes) {
            const double l = (positionSommet(g.sommets[g.aretes[k].sommet1])
                              - positionSommet(g.sommets[g.aretes[k].sommet2]))
                                 .length();
            plusCourt = std::min(plusCourt, l);
            plusLong = std::max(plusLong, l);
        }
        ecart = std::max(ecart, 1000 * (plusLong - plusCourt));
    }
    if (ecartDansUnType < 0.5)
        QVERIFY2(ecart < ecartDansUnType, qPrintable(QString::number(ecart)));
    else
        QVERIFY2(ecart > ecartDansUnType, qPrintable(QString::number(ecart)));
    for (const faceGeo &f : g.faces) {
        const typeFace &T = g.typesFaces[f.type];
        const int r = f.orientation == 2 ? 1 : (f.orientation == 3 ? 2 : 0);
        const double listes[3] = {T.angle1, T.angle2, T.angle3};
        for (int k = 0; k < 3; ++k) {
            const QVector3D c = positionSommet(g.sommets[f.sommets[(k + r) % 3]]);
            const QVector3D u = positionSommet(g.sommets[f.sommets[(k + r + 1) % 3]]) - c;
            const QVector3D w = positionSommet(g.sommets[f.sommets[(k + r + 2) % 3]]) - c;
            const double angle = std::atan2(double(QVector3D::crossProduct(u, w).length()),
                                            double(QVector3D::dotProduct(u, w)));
            QVERIFY2(std::abs(angle - listes[k]) < 0.1 * M_PI / 180,
                     qPrintable(QStringLiteral("f%1: %2 au lieu de %3")
                                    .arg(f.type)
                                    .arg(listes[k] * 180 / M_PI)
                                    .arg(angle * 180 / M_PI)));
        }
    }
}

// Around a complete vertex the projected angles close the turn, the face
// angles add up to less; five of 72 degrees at an icosahedron corner.
void tst_geodome::anglesAlphaDesSommetsComplets()
{
    geodome g;
    g.setParametres(parametres(2, 4, 1, 10, 20));
    bool coinVu = false;
    for (const typeSommet &t : g.typesSommets) {
        QVERIFY(t.complet);
        QCOMPARE(t.anglesAlpha.size(), t.typesFacesAutour.size());
        QCOMPARE(t.typesAretesAutour.size(), t.typesFacesAutour.size());
        double alpha = 0, faces = 0;
        for (double a : t.anglesAlpha)
            alpha += a;
        for (double a : t.anglesFaces)
            faces += a;
        QVERIFY2(std::abs(alpha - 2 * M_PI) < 0.01, qPrintable(QString::number(alpha)));
        QVERIFY(faces < alpha);
        if (t.typesFacesAutour.size() == 5) {
            coinVu = true;
            for (double a : t.anglesAlpha)
                QVERIFY(std::abs(a - 2 * M_PI / 5) < 0.002);
        }
    }
    QVERIFY(coinVu);
}

// The angle turns the icosahedron only; the form's 0 puts a vertex on top.
void tst_geodome::rotationSansEffetHorsIcosaedre()
{
    for (int solide = 0; solide < 2; ++solide) {
        parametresGeodome p = parametres(solide, 3, 1, 7, 4.2);
        geodome droit, tourne;
        droit.setParametres(p);
        p.angleRotation = 40;
        tourne.setParametres(p);
        QCOMPARE(tourne.angleRotation, 0.0);
        comparerCalculs(droit, tourne);
    }
    geodome ico;
    ico.setParametres(parametresGeodome());
    const sommetGeo &haut = ico.sommetsSolide[11];
    QVERIFY(std::abs(haut.x) < 1e-5 && std::abs(haut.y) < 1e-5);
    QVERIFY(std::abs(haut.z - 3.5f) < 1e-5);
    QVERIFY(std::abs(ico.sommetsSolide[9].z + 3.5f) < 1e-5);
}

void tst_geodome::modeAffichageSansEffet()
{
    geodome tout, faces;
    parametresGeodome p;
    tout.setParametres(p);
    p.modeAffichage = 0;
    faces.setParametres(p);
    comparerCalculs(tout, faces);
}

void tst_geodome::extremes_data()
{
    QTest::addColumn<parametresGeodome>("p");
    // The lowest calculation height on the widest sphere: a small cap.
    QTest::newRow("calotte") << parametres(2, 2, 0, 100, 0.5);
    QTest::newRow("tetraedre bas") << parametres(0, 2, 0, 100, 0.5);
    QTest::newRow("haut et etroit") << parametres(1, 99, 0, 1, 150);
    QTest::newRow("fines mailles") << parametres(2, 40, 40, 1, 0.5);
    parametresGeodome p = parametres(2, 2, 0, 1, 0.5);
    p.angleRotation = 90;
    p.sabliereHorizontale = 1;
    QTest::newRow("tourne") << p;
}

// The extremes of the form end, with finite numbers and whole lists.
void tst_geodome::extremes()
{
    QFETCH(parametresGeodome, p);
    geodome g;
    g.setParametres(p);
    for (double v :
         {g.volume(), g.surfaceAuSol(), g.surfaceDeToit(), g.hauteurReelle(), g.diametreSol()})
        QVERIFY(std::isfinite(v) && v >= 0);
    for (const typeFace &t : g.typesFaces)
        for (double v : {t.surface, t.angle1, t.angle2, t.angle3, t.hauteurFace})
            QVERIFY(std::isfinite(v));
    for (const typeSommet &t : g.typesSommets)
        for (double v : t.anglesAlpha)
            QVERIFY(std::isfinite(v));
    verifierFaces(g);
}

// Entry k of a base face's neighbours lies across its side from corner k to
// corner k + 1.
void tst_geodome::voisinesIcosaedre()
{
    geodome g;
    g.setParametres(parametresGeodome());
    const int attendues[][4] = {{0, 15, 12, 1}, {12, 0, 4, 11}, {19, 2, 5, 9}};
    for (const auto &a : attendues)
        QVERIFY(std::equal(a + 1, a + 4, g.facesSolide[a[0]].voisines));
    for (int f = 0; f < g.facesSolide.size(); ++f)
        for (int k = 0; k < 3; ++k) {
            const int *s = g.facesSolide[f].sommets;
            const int *autre = g.facesSolide[g.facesSolide[f].voisines[k]].sommets;
            QVERIFY(std::count(autre, autre + 3, s[k]) == 1
                    && std::count(autre, autre + 3, s[(k + 1) % 3]) == 1);
        }
}

// The octahedron 2V on a 2 m sphere set 2 m high: 6 corners and 12 side
// middles, the top corner at (0, 0, 2), the bottom one on the ground.
void tst_geodome::octaedre2V()
{
    geodome g;
    g.setParametres(parametres(1, 2, 0, 2, 2));
    QCOMPARE(g.pointsSphere.size(), 18);
    QCOMPARE(g.sommets.size(), 17);
    QCOMPARE(g.sommets[0].z, 2.0f);
    QCOMPARE(g.centreSphere[2], 1.0f);
    int auSol = 0;
    for (const sommetGeo &p : g.pointsSphere)
        auSol += p.z == 0.0f;
    QCOMPARE(auSol, 1);
}

// A base solid outside the three builds nothing: empty lists, a guide
// without type code.
void tst_geodome::solideInconnu()
{
    geodome g;
    g.setParametres(parametres(3, 3, 0));
    QVERIFY(g.sommets.isEmpty() && g.faces.isEmpty() && g.typesSommets.isEmpty());
    QCOMPARE(g.hauteurReelle(), 2.0);
    QVERIFY(g.texteAideConstruction().contains(
        QStringLiteral("Type de géodome : <strong></strong> (")));
}

ENREGISTRER_TEST(tst_geodome)

#include "tst_geodome.moc"
