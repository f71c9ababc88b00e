// The outlines of the truncated rafter types against the cut pieces in
// space, over a grid of ordinary vaults, checked with geometry of their own.
#include "formulaireVoute.h"
#include "lanceurTests.h"
#include "vouteNidAbeille.h"

#include <cmath>

using namespace essaisVoute;

namespace {

struct v3
{
    double x, y, z;
};
v3 d3(const QVector3D &p)
{
    return {p.x(), p.y(), p.z()};
}
v3 operator-(v3 a, v3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
v3 operator+(v3 a, v3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
v3 operator*(double k, v3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}
double dot(v3 a, v3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
v3 cross(v3 a, v3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double len(v3 a)
{
    return std::sqrt(dot(a, a));
}

// The point of the planes (P1, N1) and (P2, N2) on the sphere (c, r), of
// the two the one nearer `proche`: the line's point on both planes solved
// by Cramer's rule with a third plane square to the line through the origin.
v3 coinExact(v3 P1, v3 N1, v3 P2, v3 N2, v3 c, double r, v3 proche)
{
    const v3 u = cross(N1, N2);
    const double d1 = dot(N1, P1), d2 = dot(N2, P2);
    const double det = dot(u, u);
    const v3 X0 = (1.0 / det) * (d1 * cross(N2, u) + d2 * cross(u, N1));
    const v3 un = (1.0 / std::sqrt(det)) * u;
    const double b = dot(X0 - c, un), q = dot(X0 - c, X0 - c) - r * r;
    const double racine = std::sqrt(b * b - q);
    const v3 a1 = X0 + (-b + racine) * un, a2 = X0 + (-b - racine) * un;
    return len(a1 - proche) < len(a2 - proche) ? a1 : a2;
}

QVector<formulaire> grilleOrdinaire(int type)
{
    QVector<formulaire> cas;
    for (double rayon : type == 2 ? QVector<double>{6, 20} : QVector<double>{4})
        for (double beta : {25.0, 40.0, 55.0})
            for (double profondeur : {3.0, 20.0})
                for (double hauteur : {2.5, 6.0})
                    for (double portee : {5.0, 12.0})
                        for (int rangees : {5, 12}) {
                            formulaire f;
                            f.type = type;
                            f.rayon = rayon;
                            f.beta = beta;
                            f.profondeur = profondeur;
                            f.hauteur = hauteur;
                            f.portee = portee;
                            f.rangees = rangees;
                            // The tab's radius correction.
                            const double d = std::hypot(portee / 2 - 0.05, 0.04 - hauteur);
                            if (type == 2 && d > 2 * rayon)
                                f.rayon = d * 0.5 + 0.05;
                            cas << f;
                        }
    return cas;
}

bool coinStandard(const vouteNidAbeille &v, const typeChevronTronque &t, int k)
{
    return t.coins[k] == v.coinsChevron()[k];
}

} // namespace

class TestPlanchesTronquees : public QObject
{
    Q_OBJECT

private slots:
    void grille_data();
    void grille();
    void contoursInchanges_data();
    void contoursInchanges();
    void facesParticulieres();
};

void TestPlanchesTronquees::grille_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("régulière avec faîtière") << 0;
    QTest::newRow("régulière sans faîtière") << 1;
    QTest::newRow("irrégulière") << 2;
}

void TestPlanchesTronquees::grille()
{
    QFETCH(int, type);
    for (const formulaire &f : grilleOrdinaire(type)) {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, f);
        const QByteArray cas = nomDuFormulaire(f).toUtf8();
        // Every cut corner of these vaults exists: each is built.
        QVERIFY2(v.geometrieValide(), cas + " : " + v.texteErreurGeometrie().toUtf8());
        const double ret = v.retombeeChevron();
        const double W = v.profondeur() - 2 * v.epaisseurRive();
        const v3 N1 = d3(v.normalesChevrons()[0]);
        const auto F = v.facesMilieu();
        const auto C = v.centresFaces();
        for (const typeChevronTronque &t : v.typesChevronsTronques()) {
            const QByteArray ici = cas + ", genre " + QByteArray::number(t.genre);
            const auto plan = t.coinsPlanche();
            // The board outline is the cut piece: the same six distances
            // between the four corners of each face, board and space.
            for (int face : {coinVA, coinWA})
                for (int a = 0; a < 4; ++a)
                    for (int b = a + 1; b < 4; ++b) {
                        const double planche = len(d3(plan[face + a]) - d3(plan[face + b]));
                        const double espace = len(d3(t.coins[face + a]) - d3(t.coins[face + b]));
                        QVERIFY2(std::abs(planche - espace) < 0.0001, ici);
                    }
            // Every corner within its plank.
            for (const QVector3D &p : plan) {
                QVERIFY2(p.x() > -0.00001 && p.x() < t.D.x() + 0.00001, ici);
                QVERIFY2(p.y() > -0.00001 && p.y() < ret + 0.00001, ici);
            }
            // Edge-beam corners against their own intersection with the
            // edge beam's face, square to the vault's axis, but where the
            // cut misses its arc within the piece or another cut meets it.
            const proprietesGenre &g = proprietes(t.genre);
            const double p = v.distanceNoeudRiveGauche()
                             + (g.pencheAGauche ? v.demiPasProfondeur() : 0)
                             + t.premiereColonne * v.pasProfondeur();
            for (bool bas : {true, false}) {
                const bordCoupe bord = bas ? g.bas : g.haut;
                if (bord != bordCoupe::riveGauche && bord != bordCoupe::riveDroite)
                    continue;
                const bool gaucheDuBord = bord == bordCoupe::riveGauche;
                const double z = gaucheDuBord ? p : p - W;
                const v3 P2{0, 0, g.pencheAGauche ? -z : z};
                const v3 N2{0, 0, gaucheDuBord ? -1.0 : 1.0};
                for (int face : {0, 1}) {
                    const int base = face == 0 ? coinVA : coinWA;
                    const int exterieur = base + (bas ? coinVA : coinVD);
                    const int interieur = base + (bas ? coinVB : coinVC);
                    for (int k : {exterieur, interieur}) {
                        if (coinStandard(v, t, k) || !t.facesParticulieres.isEmpty()
                            || (bas ? t.coupesBas : t.coupesHaut) != masqueBord(bord)
                            || t.faceVide >= 0)
                            continue;
                        const double r = k == exterieur ? v.rayonExtrados() : v.rayonIntrados();
                        const v3 exact = coinExact(d3(F[face]), N1, P2, N2, d3(C[face]), r,
                                                   d3(v.coinsChevron()[k]));
                        QVERIFY2(len(exact - d3(t.coins[k])) < 0.0001, ici);
                    }
                }
            }
        }
        // No whole rafter crosses the sill top, the ridge face or an edge
        // beam's face by more than a rounding.
        const double R = v.rayon(), cx = v.centreArc().x(), cy = v.centreArc().y();
        const double s = v.angleDepart(), e = v.angleFin();
        for (bool gauche : {false, true}) {
            const int a0 = gauche ? v.premierArcGauche() : v.premierArcDroite();
            const int na = gauche ? v.positionsArcGauche() : v.positionsArcDroite();
            const int p0 = gauche ? v.premiereProfondeurGauche() : v.premiereProfondeurDroite();
            const int np = gauche ? v.positionsProfondeurGauche() : v.positionsProfondeurDroite();
            for (int i = a0; i < a0 + na; ++i)
                for (int j = p0; j < p0 + np; j += std::max(1, np - 1)) {
                    const double phi = (gauche ? v.demiPasAngulaire() : 0) + i * v.pasAngulaire();
                    const double p = v.distanceNoeudRiveGauche()
                                     + (gauche ? v.demiPasProfondeur() : 0) + j * v.pasProfondeur();
                    // The rafter turned by phi: each corner at its own angle.
                    for (const QVector3D &c : v.coinsChevron()) {
                        const double a = std::atan2(c.y() - cy, c.x() - cx) + phi;
                        const double rho = std::hypot(c.x() - cx, c.y() - cy);
                        const double x = cx + rho * std::cos(a), y = cy + rho * std::sin(a);
                        const double profondeur = gauche ? p + c.z() : p - c.z();
                        QVERIFY2(profondeur > -0.00001 && profondeur < W + 0.00001, cas);
                        QVERIFY2(y > R * std::sin(s) + cy - 0.00001, cas);
                        if (v.typeVoute() == 1)
                            QVERIFY2(y > R * std::sin(e) + cy - 0.00001, cas);
                        else
                            QVERIFY2(x > R * std::cos(e) + cx - 0.00001, cas);
                    }
                }
        }
    }
}

void TestPlanchesTronquees::contoursInchanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QVector<double>>("contour");
    // The outlines of the first sill-cut and ridge-cut types at the form's
    // values (radius 6 m for the irregular vault), as they were drawn on the
    // arcs before every outline became a rigid placement, with the inner
    // corner that the standard rafter's cut lines of equal lengths had left
    // off the inner arc (VC on a sill cut, WB on a ridge cut) now where its
    // cut line meets that arc (up to 0.02 mm away): V then W corners, x and
    // y of each, in metres.
    QTest::newRow("0, sablière") << 0 << 1
                                 << QVector<double>{0.028140, 0.197595, 0.035409, 0.072522,
                                                    1.114925, 0.002300, 1.127660, 0.127071,
                                                    0.000000, 0.196730, 0.007268, 0.071673,
                                                    1.129268, 0.000000, 1.142006, 0.124790};
    QTest::newRow("0, faîtière") << 0 << 3
                                 << QVector<double>{0.000000, 0.124790, 0.012738, 0.000000,
                                                    1.800304, 0.011750, 1.829306, 0.134039,
                                                    0.014346, 0.127071, 0.027081, 0.002298,
                                                    1.773055, 0.015719, 1.802069, 0.138059};
    QTest::newRow("1, sablière") << 1 << 1
                                 << QVector<double>{0.028603, 0.362580, 0.034546, 0.260884,
                                                    1.924617, 0.004291, 1.945649, 0.104340,
                                                    0.000000, 0.361698, 0.005942, 0.260016,
                                                    1.938540, 0.000000, 1.959576, 0.100071};
    QTest::newRow("1, sablière d'en face")
        << 1 << 3 << QVector<double>{0.000000, 0.100071, 0.021037, 0.000000, 0.350621, 0.091635,
                                     0.315200, 0.187759, 0.013927, 0.104340, 0.034959, 0.004293,
                                     0.324378, 0.085091, 0.288974, 0.181167};
    QTest::newRow("2, sablière") << 2 << 1
                                 << QVector<double>{0.027847, 0.198397, 0.091180, 0.044180,
                                                    1.069232, 0.001456, 1.079090, 0.156421,
                                                    0.000000, 0.197827, 0.063255, 0.043799,
                                                    1.083703, 0.000000, 1.093562, 0.154975};
    QTest::newRow("2, faîtière") << 2 << 3
                                 << QVector<double>{0.000000, 0.154975, 0.009859, 0.000000,
                                                    1.652052, 0.012279, 1.731876, 0.160899,
                                                    0.014472, 0.156421, 0.024331, 0.001456,
                                                    1.625194, 0.014555, 1.705121, 0.163368};
}

void TestPlanchesTronquees::contoursInchanges()
{
    QFETCH(int, type);
    QFETCH(int, genre);
    QFETCH(QVector<double>, contour);
    formulaire f;
    f.type = type;
    f.rayon = 6;
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, f);
    const auto &types = v.typesChevronsTronques();
    const auto t = std::find_if(types.begin(), types.end(),
                                [&](const typeChevronTronque &u) { return u.genre == genre; });
    QVERIFY(t != types.end());
    const auto plan = t->coinsPlanche();
    for (int k = 0; k < 8; ++k) {
        QVERIFY2(std::abs(plan[k].x() - contour[2 * k]) < 0.00001, qPrintable(QString::number(k)));
        QVERIFY2(std::abs(plan[k].y() - contour[2 * k + 1]) < 0.00001,
                 qPrintable(QString::number(k)));
    }
}

void TestPlanchesTronquees::facesParticulieres()
{
    // Irregular vaults whose sill and ridge cuts meet the standard end cut
    // before the arc (the fifth corners within the plank), and the form's
    // extremes, where a cut also runs across a whole rafter.
    int pentagones = 0, triangles = 0;
    QVector<QPair<formulaire, bool>> voutes;
    for (const formulaire &f : grilleOrdinaire(2))
        voutes.append({f, true});
    for (const auto &ligne : extremesDuFormulaire())
        voutes.append({ligne.second, false});
    for (const auto &voute : voutes) {
        const formulaire &f = voute.first;
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, f);
        for (int i = 0; i < v.nombreTypesChevronsTronques(); ++i) {
            const typeChevronTronque &t = v.typesChevronsTronques()[i];
            const auto plan = t.coinsPlanche();
            const QString texte = v.texteChevronTronque(i);
            for (const typeChevronTronque::faceParticuliere &face : t.facesParticulieres) {
                if (face.triangle) {
                    ++triangles;
                    QCOMPARE(plan[face.a], plan[face.b]);
                    QCOMPARE(t.coins[face.a], t.coins[face.b]);
                    QVERIFY(texte.contains(QStringLiteral("cette face est un triangle")));
                } else {
                    ++pentagones;
                    QVERIFY(texte.contains(QStringLiteral("cette face a un cinquième coin entre")));
                    if (voute.second)
                        QVERIFY2(face.point.x() > -0.00001 && face.point.x() < t.D.x() + 0.00001
                                     && face.point.y() > -0.00001
                                     && face.point.y() < v.retombeeChevron() + 0.00001,
                                 qPrintable(nomDuFormulaire(f)));
                }
            }
            if (t.facesParticulieres.isEmpty())
                QVERIFY(!texte.contains(QStringLiteral("cette face")));
        }
    }
    QVERIFY(pentagones > 0);
    QVERIFY(triangles > 0);
}

ENREGISTRER_TEST(TestPlanchesTronquees)
#include "tst_planchesTronquees.moc"
