#include "lanceurTests.h"

#include "geometrie.h"
#include "solides.h"
#include "zome.h"
#include "zome3D.h"

#include <cmath>

// The zome calculation: profile, faces, rafters, results and input checks,
// against the geometry of the rhombi worked out from their vertices.
class tst_zome : public QObject
{
    Q_OBJECT
private slots:
    void valeursParDefaut();
    void geometrieDesFaces_data();
    void geometrieDesFaces();
    void surfaceEtVolumeDuPolyedre_data();
    void surfaceEtVolumeDuPolyedre();
    void surfaceInterieureALaRetombee();
    void rangeesEgalesAOrdre();
    void deuxRangees();
    void methodeSimpleMemeGeometrie();
    void rangeeTriangles_data();
    void rangeeTriangles();
    void refus_data();
    void refus();
    void retombeeAuSommet_data();
    void retombeeAuSommet();
    void calculRepartDeZero();
    void parametres3D();
    void verificationOrdre_data();
    void verificationOrdre();
    void verificationRangees();
    void verificationForme_data();
    void verificationForme();
};

namespace {

using geometrie::PI;

bool proche(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

zome zomeDe(const parametresZome &p)
{
    zome z;
    z.setParametres(p);
    return z;
}

parametresZome parametres(int methode, int n, double k, double l, int r, double e = 4.0,
                          double t = 20.0)
{
    parametresZome p;
    p.methode = methode;
    p.nombreOrdre = n;
    p.nombreForme = k;
    p.echelle = l;
    p.rangees = r;
    p.epaisseurCm = e;
    p.retombeeCm = t;
    return p;
}

// Vertex m of ring i of the profile, at the ring's phase.
QVector3D sommetAnneau(const zome &z, int i, double azimut)
{
    const anneauZome &a = z.profilExterieur[i];
    return QVector3D(float(a.rayonCirconscrit * std::cos(azimut)),
                     float(a.rayonCirconscrit * std::sin(azimut)), float(a.z));
}

// The corners of face j of row 0 position of row `rangee`, counter-clockwise
// seen from outside: top, left side, bottom, right side (a triangle has no
// bottom corner: its base midpoint stands in).
struct coinsFace
{
    QVector3D haut, gauche, bas, droite;
};

coinsFace coins(const zome &z, int rangee)
{
    const double pas = PI / z.nombreOrdre;
    const double a = rangee % 2 == 0 ? pas : 0.0;
    coinsFace c;
    c.haut = sommetAnneau(z, rangee, a);
    c.gauche = sommetAnneau(z, rangee + 1, a - pas);
    c.droite = sommetAnneau(z, rangee + 1, a + pas);
    c.bas = rangee + 1 < z.rangees ? sommetAnneau(z, rangee + 2, a) : (c.gauche + c.droite) / 2;
    return c;
}

double distance(const QVector3D &a, const QVector3D &b)
{
    return double((a - b).length());
}

// A zome from first principles: the polar zonohedron of n equal edges, each
// the one before turned by 2 PI / n about the axis. Ring i is the sum of i
// consecutive edges: its vertices lie i rises below the apex at the radius
// rho sin(i PI / n) / sin(PI / n). Ring 1 is the n-gon of side l and the
// first rhombus has the diagonals l and k l, which sets the edge c and the
// rise.
struct zonoedre
{
    int n;
    double rho, cote, montee;

    zonoedre(int ordre, double k, double l)
        : n(ordre),
          rho(l / (2 * std::sin(PI / ordre))),
          cote(l * std::sqrt(k * k + 1) / 2),
          montee(std::sqrt((cote - rho) * (cote + rho)))
    {}
    double rayon(int i) const { return rho * std::sin(i * PI / n) / std::sin(PI / n); }
    // The triangle of the last row r - 1: its base joins two vertices of
    // ring r, its height runs from its apex on ring r - 1 to the base's
    // midpoint.
    double baseTriangle(int r) const { return 2 * rayon(r) * std::sin(PI / n); }
    double hauteurTriangle(int r) const
    {
        return std::hypot(rayon(r - 1) - rayon(r) * std::cos(PI / n), montee);
    }
    // The radius of the circle inscribed in the face of row j of r: a frame
    // of boards e thick in the face's plane keeps an opening only when e is
    // smaller.
    double rayonInscritFace(int j, int r) const
    {
        const double horizontale = 2 * rayon(j + 1) * std::sin(PI / n);
        if (j == r - 1) {
            const double base = baseTriangle(r), hauteur = hauteurTriangle(r);
            return base * hauteur / (2 * cote + base);
        }
        const double verticale = std::hypot(rayon(j + 2) - rayon(j), 2 * montee);
        return horizontale * verticale / (4 * cote);
    }
};

} // namespace

void tst_zome::valeursParDefaut()
{
    const zome z = zomeDe(parametresZome());
    QVERIFY(z.geometrieValide());
    QCOMPARE(z.messageZome(), QString());
    QVERIFY(proche(z.hauteur(), 4.17, 0.005));
    QVERIFY(proche(z.diametreSol(), 4.90, 0.005));
    QVERIFY(proche(z.diametreInscrit, 4.76, 0.005));
    QVERIFY(proche(2 * z.profilExterieur[9].rayonCirconscrit, 4.31, 0.005));
    QVERIFY(proche(z.surfaceAuSol(), 14.0, 0.05));
    QVERIFY(proche(z.surfaceDeToit(), 58.2, 0.05));
    QVERIFY(proche(z.volume(), 52.5, 0.05));
    QVERIFY(proche(z.coteLosange, 0.78, 0.005));
    QVERIFY(proche(z.montee, 0.46, 0.005));

    // The first row's face point lies at azimuth PI / 13, the second's at 0.
    const QVector3D p0 = z.rangeesExterieures[0].centreFace;
    QVERIFY(proche(std::atan2(p0.y(), p0.x()), PI / 13, 1e-6));
    QVERIFY(proche(z.rangeesExterieures[1].centreFace.y(), 0.0, 1e-6));

    // The list is for the frames only; the form starts with the simple method.
    QVERIFY(z.listeRangees().isEmpty());
    parametresZome p;
    p.methode = methodeLosanges;
    const QStringList liste = zomeDe(p).listeRangees();
    QCOMPARE(liste.size(), 9);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(liste[i], QStringLiteral("13 losanges de la rangée n°%1").arg(i + 1));
    QCOMPARE(liste[8], QStringLiteral("13 triangles de la rangée n°9"));
}

void tst_zome::geometrieDesFaces_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("r");
    QTest::newRow("défauts") << 13 << 5.1 << 0.3 << 9;
    QTest::newRow("ordre 3 fermé") << 3 << 1.0 << 1.0 << 3;
    QTest::newRow("ordre 6 fermé") << 6 << 2.0 << 0.3 << 6;
    QTest::newRow("deux rangées") << 7 << 3.0 << 0.5 << 2;
    QTest::newRow("ordre 60") << 60 << 25.0 << 0.2 << 50;
}

// Every ring lies at l sin(i PI / n) / (2 sin²(PI / n)) from the axis and
// one rise below the previous one; every rhombus has four sides of the
// rhombus side, diagonals that bisect each other, its face point at the
// middle of its horizontal diagonal and a unit normal square to its sides,
// pointing away from the axis.
void tst_zome::geometrieDesFaces()
{
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(double, l);
    QFETCH(int, r);
    const zome z = zomeDe(parametres(methodeSimple, n, k, l, r));
    QVERIFY(z.geometrieValide());
    QCOMPARE(z.profilExterieur.size(), r + 1);
    const double s = std::sin(PI / n);
    const double tolerance = 1e-4 * std::max(1.0, z.hauteur());
    for (int i = 0; i <= r; ++i) {
        QVERIFY(proche(z.profilExterieur[i].rayonCirconscrit,
                       l * std::sin(i * PI / n) / (2 * s * s), tolerance));
        QVERIFY(proche(z.profilExterieur[i].z, z.hauteur() - i * z.montee, tolerance));
    }
    QVERIFY(proche(z.profilExterieur[r].z, 0.0, tolerance));
    QVERIFY(proche(z.coteLosange, l * std::sqrt(k * k + 1) / 2, 1e-12));

    for (int j = 0; j < z.nombreRangeesReelles(); ++j) {
        const coinsFace c = coins(z, j);
        const rangeeZome &f = z.rangeesExterieures[j];
        QVERIFY(proche(distance(c.haut, c.gauche), z.coteLosange, tolerance));
        QVERIFY(proche(distance(c.haut, c.droite), z.coteLosange, tolerance));
        QVERIFY(proche(f.diagonaleHorizontale, distance(c.gauche, c.droite), tolerance));
        QVERIFY(proche(f.diagonaleVerticale, distance(c.haut, c.bas), tolerance));
        QVERIFY(distance(f.centreFace, (c.gauche + c.droite) / 2) < tolerance);
        if (!z.estRangeeTriangles(j)) {
            QVERIFY(proche(distance(c.bas, c.gauche), z.coteLosange, tolerance));
            QVERIFY(proche(distance(c.bas, c.droite), z.coteLosange, tolerance));
            QVERIFY(distance((c.haut + c.bas) / 2, f.centreFace) < tolerance);
            // The tip angles from the sides.
            const double cote = QVector3D::dotProduct((c.gauche - c.haut).normalized(),
                                                      (c.droite - c.haut).normalized());
            QVERIFY(proche(f.anglePointeVerticale, std::acos(cote), 1e-3));
        } else {
            const double base = std::acos(double(QVector3D::dotProduct(
                (c.haut - c.gauche).normalized(), (c.droite - c.gauche).normalized())));
            QVERIFY(proche(f.anglePointeHorizontale, base, 1e-3));
            QVERIFY(proche(f.anglePointeVerticale, PI - 2 * base, 1e-3));
        }
        QVERIFY(proche(f.normale.length(), 1.0, 1e-5));
        QVERIFY(std::fabs(QVector3D::dotProduct(f.normale, (c.droite - c.gauche).normalized()))
                < 1e-3);
        QVERIFY(std::fabs(QVector3D::dotProduct(f.normale, (c.haut - f.centreFace).normalized()))
                < 1e-3);
        QVERIFY(QVector3D::dotProduct(f.normale, QVector3D(f.centreFace.x(), f.centreFace.y(), 0))
                > 0);
        QVERIFY(proche(f.angleOmega, std::acos(-double(f.normale.z())), 1e-4));
    }
}

void tst_zome::surfaceEtVolumeDuPolyedre_data()
{
    geometrieDesFaces_data();
}

// The roof area and the volume of the solid that the faces close with the
// ground polygon, from the vertices alone: each face split into triangles
// from its top corner, the volume by the divergence theorem.
void tst_zome::surfaceEtVolumeDuPolyedre()
{
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(double, l);
    QFETCH(int, r);
    const zome z = zomeDe(parametres(methodeSimple, n, k, l, r));
    double surface = 0.0, volume = 0.0;
    for (int j = 0; j < z.nombreRangeesReelles(); ++j) {
        const coinsFace c = coins(z, j);
        QVector<QVector3D> contour{c.haut, c.gauche, c.bas, c.droite};
        if (z.estRangeeTriangles(j))
            contour = {c.haut, c.gauche, c.droite};
        for (int m = 0; m < n; ++m)
            for (int q = 1; q + 1 < contour.size(); ++q) {
                const QVector3D a = tournerAutourZ(contour[0], 2 * m * PI / n);
                const QVector3D b = tournerAutourZ(contour[q], 2 * m * PI / n);
                const QVector3D d = tournerAutourZ(contour[q + 1], 2 * m * PI / n);
                const QVector3D produit = QVector3D::crossProduct(b - a, d - a);
                surface += produit.length() / 2.0;
                volume += QVector3D::dotProduct(a, QVector3D::crossProduct(b, d)) / 6.0;
            }
    }
    // The ground polygon lies in z = 0, through the origin: it adds nothing.
    QVERIFY(proche(z.surfaceDeToit(), surface, 1e-4 * surface));
    QVERIFY(proche(z.volume(), std::fabs(volume), 1e-4 * std::fabs(volume)));
    const double R = z.profilExterieur[r].rayonCirconscrit;
    QVERIFY(proche(z.surfaceAuSol(), n * R * R * std::sin(2 * PI / n) / 2,
                   1e-6 + 1e-6 * z.surfaceAuSol()));
}

// The inner surface lies the rafter depth behind the outer one, measured
// square to the faces of the first row.
void tst_zome::surfaceInterieureALaRetombee()
{
    for (double t : {5.0, 20.0, 35.0}) {
        const zome z = zomeDe(parametres(methodeLosanges, 13, 5.1, 0.3, 9, 4.0, t));
        QVERIFY(z.geometrieValide());
        const rangeeZome &ext = z.rangeesExterieures[0];
        const QVector3D interieur =
            z.rangeesInterieures[0].centreFace + QVector3D(0, 0, float(z.hauteurInterieure / 2));
        QVERIFY(proche(QVector3D::dotProduct(ext.centreFace - interieur, ext.normale), t / 100.0,
                       1e-5));
        QVERIFY(proche(z.profilInterieur.last().z, 0.0, 1e-6));
    }
}

void tst_zome::rangeesEgalesAOrdre()
{
    const zome z = zomeDe(parametres(methodeLosanges, 6, 2.0, 0.3, 6));
    QVERIFY(z.geometrieValide());
    for (int a = -1; a <= 7; ++a)
        QVERIFY(!z.estRangeeTriangles(a));
    QVERIFY(std::fabs(z.profilExterieur[6].rayonCirconscrit) < 1e-6);
    QCOMPARE(z.nombreRangeesReelles(), 5);
    const QStringList liste = z.listeRangees();
    QCOMPARE(liste.size(), 5);
    QVERIFY(!liste.last().contains(QStringLiteral("triangles")));
    double surface = 0.0;
    for (int j = 0; j < 5; ++j)
        surface += 6 * z.rangeesExterieures[j].diagonaleHorizontale
                   * z.rangeesExterieures[j].diagonaleVerticale / 2;
    QVERIFY(proche(z.surfaceDeToit(), surface, 1e-9));
    // The lowest rhombi meet their own neighbours around the bottom point.
    const rangeeZome &f = z.rangeesInterieures[4];
    const double entreVoisins =
        PI - angleEntreVecteurs(f.normale, tournerAutourZ(f.normale, 2 * PI / 6));
    QVERIFY(proche(f.angleBetaBas, entreVoisins, 1e-9));
    QVERIFY(proche(z.rangeesInterieures[3].angleBetaBas, f.angleBetaHaut, 1e-12));
}

void tst_zome::deuxRangees()
{
    const zome z = zomeDe(parametres(methodeLosanges, 8, 3.0, 0.4, 2));
    QVERIFY(z.geometrieValide());
    QVERIFY(!z.estRangeeTriangles(0));
    QVERIFY(z.estRangeeTriangles(1));
    QCOMPARE(z.listeRangees(), QStringList({QStringLiteral("8 losanges de la rangée n°1"),
                                            QStringLiteral("8 triangles de la rangée n°2")}));
    QVERIFY(proche(z.profilExterieur[2].z, 0.0, 1e-9));
    QVERIFY(proche(z.diametreSol(), 2 * z.profilExterieur[1].rayonCirconscrit, 1e-12));
}

// The bar method has the faces of the frame method; the inner surface,
// which only the frames stand on, is not computed for it.
void tst_zome::methodeSimpleMemeGeometrie()
{
    const zome a = zomeDe(parametres(methodeLosanges, 13, 5.1, 0.3, 9));
    const zome b = zomeDe(parametres(methodeSimple, 13, 5.1, 0.3, 9));
    QCOMPARE(a.hauteur(), b.hauteur());
    QCOMPARE(a.volume(), b.volume());
    QCOMPARE(a.surfaceDeToit(), b.surfaceDeToit());
    QCOMPARE(a.rangeesExterieures[4].diagonaleVerticale,
             b.rangeesExterieures[4].diagonaleVerticale);
    QCOMPARE(a.rangeesExterieures[8].angleOmega, b.rangeesExterieures[8].angleOmega);
    QCOMPARE(a.rangeesInterieures.size(), 9);
    QVERIFY(b.rangeesInterieures.isEmpty() && b.profilInterieur.isEmpty());
    QCOMPARE(a.listeRangees().size(), 9);
    QVERIFY(b.listeRangees().isEmpty());
}

void tst_zome::rangeeTriangles_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("triangles");
    QTest::newRow("dernière") << 13 << 9 << 8 << true;
    QTest::newRow("avant-dernière") << 13 << 9 << 7 << false;
    QTest::newRow("au-delà") << 13 << 9 << 9 << false;
    QTest::newRow("négative") << 13 << 9 << -1 << false;
    QTest::newRow("fermé") << 9 << 9 << 8 << false;
}

void tst_zome::rangeeTriangles()
{
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(int, a);
    QFETCH(bool, triangles);
    QCOMPARE(zomeDe(parametres(methodeLosanges, n, 5.1, 0.3, r)).estRangeeTriangles(a), triangles);
}

void tst_zome::refus_data()
{
    QTest::addColumn<int>("methode");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("etat");
    const double cot3 = 1.0 / std::tan(PI / 3);
    QTest::newRow("ordre 0") << 1 << 0 << 5.1 << 0.3 << 2 << 4.0 << 20.0
                             << int(zome::OrdreTropPetit);
    QTest::newRow("ordre 2") << 1 << 2 << 5.1 << 0.3 << 2 << 4.0 << 20.0
                             << int(zome::OrdreTropPetit);
    QTest::newRow("ordre 3") << 1 << 3 << 5.1 << 0.3 << 2 << 4.0 << 20.0 << int(zome::ZomeValide);
    QTest::newRow("une rangée") << 1 << 13 << 5.1 << 0.3 << 1 << 4.0 << 20.0
                                << int(zome::RangeesImpossibles);
    QTest::newRow("rangées au-delà de l'ordre")
        << 1 << 8 << 5.1 << 0.3 << 9 << 4.0 << 20.0 << int(zome::RangeesImpossibles);
    QTest::newRow("échelle nulle")
        << 1 << 13 << 5.1 << 0.0 << 9 << 4.0 << 20.0 << int(zome::EchelleNulle);
    QTest::newRow("échelle 0.01") << 1 << 13 << 5.1 << 0.01 << 9 << 4.0 << 20.0
                                  << int(zome::ZomeValide);
    QTest::newRow("forme nulle") << 1 << 13 << 0.0 << 0.3 << 9 << 4.0 << 20.0
                                 << int(zome::FormeTropPetite);
    QTest::newRow("forme à cot(PI/3)")
        << 1 << 3 << cot3 << 0.3 << 3 << 4.0 << 20.0 << int(zome::FormeTropPetite);
    QTest::newRow("forme juste au-dessus")
        << 1 << 3 << cot3 + 1e-6 << 0.3 << 3 << 4.0 << 20.0 << int(zome::ZomeValide);
    QTest::newRow("planches de 1 m, simple")
        << 1 << 13 << 5.1 << 0.3 << 9 << 100.0 << 20.0 << int(zome::ZomeValide);
    QTest::newRow("planches de 1 m, losanges")
        << 0 << 13 << 5.1 << 0.3 << 9 << 100.0 << 20.0 << int(zome::ChevronsImpossibles);
    QTest::newRow("retombée de 5 m, losanges")
        << 0 << 13 << 5.1 << 0.3 << 9 << 4.0 << 500.0 << int(zome::ChevronsImpossibles);
    QTest::newRow("retombée de 5 m, simple")
        << 1 << 13 << 5.1 << 0.3 << 9 << 4.0 << 500.0 << int(zome::ZomeValide);
}

// A zome that cannot be built says why and holds no result.
void tst_zome::refus()
{
    QFETCH(int, methode);
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(double, l);
    QFETCH(int, r);
    QFETCH(double, e);
    QFETCH(double, t);
    QFETCH(int, etat);
    const zome z = zomeDe(parametres(methode, n, k, l, r, e, t));
    QCOMPARE(int(z.etatZome()), etat);
    QCOMPARE(z.geometrieValide(), etat == zome::ZomeValide);
    if (z.geometrieValide()) {
        QVERIFY(z.hauteur() > 0);
        QVERIFY(z.volume() > 0);
        return;
    }
    QVERIFY(!z.messageZome().isEmpty());
    QVERIFY(z.messageZome().startsWith(QStringLiteral("L")));
    for (double v : {z.hauteur(), z.diametreSol(), z.surfaceAuSol(), z.surfaceDeToit(), z.volume()})
        QCOMPARE(v, 0.0);
    QVERIFY(z.profilExterieur.isEmpty() && z.rangeesInterieures.isEmpty()
            && z.rangeesExterieures.isEmpty());
    QVERIFY(z.listeRangees().isEmpty());
    QCOMPARE(z.texteAideConstruction(), QString());
    QCOMPARE(z.texteDebit(), QString());
    QCOMPARE(z.texteRangee(0), QString());
}

// Where the depth of the boards brings the inner surface to the apex, its
// faces shrink to nothing: the bar method, which does not use it, builds
// the zome as its geometry says, and the frame method refuses it for its
// boards. The scales lie on both sides of the one that puts the inner
// apex on the ground, l0 = 2 t k tan(PI / n) / (r sqrt(k^2 - cot^2(PI / n))),
// and on the form's two-decimal grid about it.
void tst_zome::retombeeAuSommet_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("r");
    QTest::newRow("n9 k2.95 l0.10 r4") << 9 << 2.95 << 0.10 << 4;
    const double t = 0.2;
    for (int n : {5, 9, 13, 30})
        for (int r : {2, 4, n}) {
            const double k = verifierNombreFormeZome(0.0, n).valeur;
            const double cot = 1.0 / std::tan(PI / n);
            const double l0 = 2 * t * k * std::tan(PI / n) / (r * std::sqrt(k * k - cot * cot));
            const double arrondie = std::round(l0 * 100) / 100;
            for (double l : {l0 * (1 - 1e-6), l0, l0 * (1 + 1e-6), l0 * 1.01, arrondie - 0.01,
                             arrondie, arrondie + 0.01})
                if (l > 0)
                    QTest::newRow(
                        qPrintable(QStringLiteral("n%1 r%2 l%3").arg(n).arg(r).arg(l, 0, 'g', 9)))
                        << n << k << l << r;
        }
}

void tst_zome::retombeeAuSommet()
{
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(double, l);
    QFETCH(int, r);
    const zome z = zomeDe(parametres(methodeSimple, n, k, l, r));
    QVERIFY2(z.geometrieValide(), qPrintable(z.messageZome()));
    const zonoedre modele(n, k, l);
    const double tolerance = 1e-5 * modele.cote;
    QVERIFY(proche(z.hauteur(), r * modele.montee, tolerance));
    QVERIFY(proche(z.diametreSol(), 2 * modele.rayon(r - 1), tolerance));
    QVERIFY(proche(z.diametreInscrit, 2 * modele.rayon(r - 1) * std::cos(PI / n), tolerance));
    QVERIFY(proche(z.coteLosange, modele.cote, tolerance));
    if (r < n) {
        const rangeeZome &triangle = z.rangeesExterieures[r - 1];
        QVERIFY(proche(triangle.diagonaleHorizontale, modele.baseTriangle(r), tolerance));
        QVERIFY(proche(triangle.diagonaleVerticale, modele.hauteurTriangle(r), tolerance));
    }
    QVERIFY(!z.texteAideConstruction().contains(QStringLiteral("nan")));

    // Every panel side is an edge of the zonohedron, but the triangles'
    // bases, which join two vertices of the ground ring.
    const zome3D panneaux(nullptr, &z, false, 0, 0);
    const QVector<solides::Triangle> faces = solides::triangles(panneaux.listePieces1);
    QCOMPARE(faces.size(), 2 * n * z.nombreRangeesReelles());
    for (int q = 0; q < faces.size(); q += 2) {
        const QVector3D coins[4] = {faces[q][0], faces[q][1], faces[q][2], faces[q + 1][2]};
        const bool triangle = z.estRangeeTriangles(q / 2 / n);
        QVERIFY(proche(distance(coins[0], coins[1]), modele.cote, tolerance));
        QVERIFY(proche(distance(coins[3], coins[0]), modele.cote, tolerance));
        if (triangle) {
            QVERIFY(proche(distance(coins[1], coins[3]), modele.baseTriangle(r), tolerance));
        } else {
            QVERIFY(proche(distance(coins[1], coins[2]), modele.cote, tolerance));
            QVERIFY(proche(distance(coins[2], coins[3]), modele.cote, tolerance));
        }
    }

    // The frames stand on the inner surface, the zome scaled by its height
    // over the outer one's: a face of it has no room for an opening inside
    // boards 4 cm thick.
    const zome cadres = zomeDe(parametres(methodeLosanges, n, k, l, r));
    const double H = r * modele.montee;
    const double echelleInterieure = std::max(0.0, H - 0.2 * k * std::tan(PI / n)) / H;
    double ouverture = modele.rayonInscritFace(0, r);
    for (int j = 1; j < (r == n ? r - 1 : r); ++j)
        ouverture = std::min(ouverture, modele.rayonInscritFace(j, r));
    QVERIFY(ouverture * echelleInterieure <= 0.04);
    QCOMPARE(int(cadres.etatZome()), int(zome::ChevronsImpossibles));
    QCOMPARE(cadres.raisonDuRefus(),
             QStringLiteral("Les losanges ne peuvent pas être construits : les planches sont "
                            "trop épaisses ou trop larges pour ces losanges."));
    QVERIFY(cadres.messageZome().startsWith(cadres.raisonDuRefus()));
}

// A frame of rafters that fill their face, in a zome built before with
// the same object, leaves nothing of that zome.
void tst_zome::calculRepartDeZero()
{
    zome z;
    z.setParametres(parametres(methodeLosanges, 13, 5.1, 0.3, 9));
    z.setParametres(parametres(methodeLosanges, 13, 5.1, 0.3, 5));
    QCOMPARE(z.rangeesInterieures.size(), 5);
    QCOMPARE(z.profilInterieur.size(), 6);
    QCOMPARE(z.rangeesInterieures[4].angleBetaBas, 0.0);
    QCOMPARE(z.listeRangees().size(), 5);
    z.setParametres(parametres(methodeLosanges, 13, 5.1, 0.0, 5));
    QVERIFY(z.rangeesInterieures.isEmpty());
    QCOMPARE(z.hauteur(), 0.0);
}

void tst_zome::parametres3D()
{
    const zome z = zomeDe(parametres(methodeLosanges, 13, 5.1, 0.3, 9, 4.0, 20.0));
    QVector<QVector3D> v{QVector3D(9, 9, 9)};
    z.parametres3D(v);
    QCOMPARE(v.size(), 3);
    QCOMPARE(v[1], QVector3D(13, 9, 0));
    QCOMPARE(v[2], QVector3D(0.2f, 0.04f, 0));
}

void tst_zome::verificationOrdre_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("corrige");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << false;
    QTest::newRow("99") << 99 << false;
}

void tst_zome::verificationOrdre()
{
    QFETCH(int, n);
    QFETCH(bool, corrige);
    const correctionZome c = verifierOrdreZome(n);
    QCOMPARE(c.necessaire, corrige);
    if (corrige) {
        QCOMPARE(c.valeur, 3.0);
        QVERIFY(!c.titre.isEmpty() && c.texte.contains(QStringLiteral("3")));
    }
}

void tst_zome::verificationRangees()
{
    QVERIFY(!verifierRangeesZome(8, 8).necessaire);
    const correctionZome c = verifierRangeesZome(9, 8);
    QVERIFY(c.necessaire);
    QCOMPARE(c.valeur, 8.0);
    QCOMPARE(c.titre, QStringLiteral("Nombre de rangées trop grandes"));
    QCOMPARE(c.texte,
             QStringLiteral(
                 "Le nombre de rangées ne peut être supérieur au nombre d'ordre, c'est à dire "
                 "dans notre cas 8."));
}

void tst_zome::verificationForme_data()
{
    QTest::addColumn<int>("n");
    for (int n : {3, 4, 6, 8, 12, 13, 20, 99})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// The value written back passes the check, lies on the box's two-decimal
// grid, and is the smallest such value that does.
void tst_zome::verificationForme()
{
    QFETCH(int, n);
    const double borne = 1.0 / std::tan(PI / n) + 0.2;
    QCOMPARE(borneNombreFormeZome(n), borne);
    QVERIFY(!verifierNombreFormeZome(borne, n).necessaire);
    const correctionZome c = verifierNombreFormeZome(borne - 0.5, n);
    QVERIFY(c.necessaire);
    QCOMPARE(c.titre, QStringLiteral("Nombre de forme trop petit"));
    const double boite = QString::number(c.valeur, 'f', 2).toDouble();
    QCOMPARE(c.texte,
             QStringLiteral("Le nombre de forme, dans notre cas, doit être au moins égal à ")
                 + QString::number(boite, 'f', 2) + QStringLiteral("."));
    QCOMPARE(boite, c.valeur);
    QVERIFY(c.valeur >= borne);
    QVERIFY(c.valeur - 0.01 < borne);
    QVERIFY(!verifierNombreFormeZome(boite, n).necessaire);
    if (n == 13)
        QCOMPARE(c.valeur, 4.26);
    // A zome refused for its shape says the bound as the warning does.
    const zome z =
        zomeDe(parametres(methodeSimple, n, 1.0 / std::tan(PI / n) - 0.01, 0.3, 3, 4, 20));
    QCOMPARE(int(z.etatZome()), int(zome::FormeTropPetite));
    QVERIFY2(z.raisonDuRefus().contains(QStringLiteral("doit être au moins égal à ")
                                        + QString::number(boite, 'f', 2) + QStringLiteral(" ")),
             qPrintable(z.raisonDuRefus()));
}

ENREGISTRER_TEST(tst_zome)

#include "tst_zome.moc"
