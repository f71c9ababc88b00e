#include "formulaireVoute.h"
#include "lanceurTests.h"
#include "modeleChevronStandard.h"
#include "vouteNidAbeille.h"

#include <QElapsedTimer>
#include <QSet>

#include <cmath>

using namespace essaisVoute;

namespace {

bool estFini(const QVector3D &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

// Names of every result, getter and pack value that is not a finite number.
QStringList valeursNonFinies(const vouteNidAbeille &v)
{
    QStringList fautes;
    const QList<QPair<const char *, double>> scalaires = {
        {"volume", v.volume()},
        {"surfaceDeToit", v.surfaceDeToit()},
        {"largeurPlancheNecessaire", v.largeurPlancheNecessaire()},
        {"rayon", v.rayon()},
        {"angleDepart", v.angleDepart()},
        {"angleFin", v.angleFin()},
        {"angleArc", v.angleArc()},
        {"pasArc", v.pasArc()},
        {"pasAngulaire", v.pasAngulaire()},
        {"demiPasAngulaire", v.demiPasAngulaire()},
        {"pasProfondeur", v.pasProfondeur()},
        {"demiPasProfondeur", v.demiPasProfondeur()},
        {"angleNoeudSabliere", v.angleNoeudSabliere()},
        {"angleCoupeFaitiere", v.angleCoupeFaitiere()},
        {"angleCoupeSabliere", v.angleCoupeSabliere()},
        {"largeurSabliere", v.largeurSabliere()},
        {"profondeurRive", v.profondeurRive()},
        {"rayonIntrados", v.rayonIntrados()},
        {"rayonExtrados", v.rayonExtrados()},
        {"longueurPlanche", v.longueurPlanche()},
        {"centreArc.x", v.centreArc().x()},
        {"centreArc.y", v.centreArc().y()},
    };
    for (const auto &s : scalaires)
        if (!std::isfinite(s.second))
            fautes << QString::fromLatin1(s.first);

    QList<QPair<const char *, QVector3D>> points = {
        {"pointA", v.pointA()},
        {"pointB", v.pointB()},
        {"pointC", v.pointC()},
        {"pointD", v.pointD()},
        {"pointO1", v.pointO1()},
        {"pointO2", v.pointO2()},
        {"pointO3", v.pointO3()},
        {"pointVA", v.pointVA()},
        {"pointVB", v.pointVB()},
        {"pointVC", v.pointVC()},
        {"pointVD", v.pointVD()},
        {"pointWA", v.pointWA()},
        {"pointWB", v.pointWB()},
        {"pointWC", v.pointWC()},
        {"pointWD", v.pointWD()},
        {"centreDessus", v.centreDessus()},
        {"centreDessous", v.centreDessous()},
        {"noeudReference", v.noeudReference()},
        {"milieuIntradosDessus", v.milieuIntradosDessus()},
        {"milieuIntradosDessous", v.milieuIntradosDessous()},
    };
    for (const QVector3D &p : v.pointsS())
        points.append({"pointsS", p});
    for (const QVector3D &p : v.pointsQ())
        points.append({"pointsQ", p});
    for (const QVector3D &p : v.normalesChevrons())
        points.append({"normalesChevrons", p});
    for (const QVector3D &p : v.coinsChevron())
        points.append({"coinsChevron", p});
    for (const QVector3D &p : v.facesMilieu())
        points.append({"facesMilieu", p});
    for (const QVector3D &p : v.centresFaces())
        points.append({"centresFaces", p});
    for (const auto &p : points)
        if (!estFini(p.second))
            fautes << QString::fromLatin1(p.first);

    QVector<QVector3D> pack;
    v.pointsGeneraux(pack);
    v.comptesBords(pack);
    v.pointsRive(pack);
    v.pointsChevronCourbe(pack);
    for (int t = 0; t < v.nombreTypesChevronsTronques(); ++t)
        v.pointsChevronTronque(pack, t);
    for (const QVector3D &p : pack)
        if (!estFini(p)) {
            fautes << QStringLiteral("paquets");
            break;
        }
    return fautes;
}

// The first rows and columns of the whole rafters are no counts: a
// position before the lattice's index 0 that lies wholly in the vault holds
// a whole rafter.
QStringList comptesNegatifs(const vouteNidAbeille &v)
{
    QStringList fautes;
    const QList<QPair<const char *, int>> comptes = {
        {"nombreChevronsGauche", v.nombreChevronsGauche()},
        {"nombreChevronsDroite", v.nombreChevronsDroite()},
        {"positionsArcGauche", v.positionsArcGauche()},
        {"positionsArcDroite", v.positionsArcDroite()},
        {"positionsProfondeurGauche", v.positionsProfondeurGauche()},
        {"positionsProfondeurDroite", v.positionsProfondeurDroite()},
        {"nombrePasProfondeur", v.nombrePasProfondeur()},
        {"nombreTypesChevronsTronques", v.nombreTypesChevronsTronques()},
        {"nombreTypesDroite", v.nombreTypesDroite()},
    };
    for (const auto &c : comptes)
        if (c.second < 0)
            fautes << QString::fromLatin1(c.first);
    for (const typeChevronTronque &t : v.typesChevronsTronques())
        if (t.nombre < 1)
            fautes << QStringLiteral("nombre d'un type");
    return fautes;
}

bool genreCleColonne(int genre)
{
    return proprietes(genre).cle == cleGenre::colonne;
}

bool genreCleRangee(int genre)
{
    return proprietes(genre).cle == cleGenre::rangee;
}

bool genreDeuxBouts(int genre)
{
    return proprietes(genre).cle == cleGenre::propre;
}

} // namespace

class TestVouteNidAbeille : public QObject
{
    Q_OBJECT

private slots:
    void conversionDesUnites();
    void exempleChevronStandard();
    void coinsDuChevronStandard();
    void voutesPlatesEtEtroites();
    void typesTronques_data();
    void typesTronques();
    void comptesDeChevrons_data();
    void comptesDeChevrons();
    void volumeEtSurfaceDeToit_data();
    void volumeEtSurfaceDeToit();
    void aucuneTailleNeSurvit();
    void plancheTropEtroite();
    void lecturesHorsLimites();
    void paquets();
    void voutesInconstructibles_data();
    void voutesInconstructibles();
    void extremesDuFormulaire_data();
    void extremesDuFormulaire();
};

void TestVouteNidAbeille::conversionDesUnites()
{
    vouteNidAbeille v;
    formulaire f;
    f.type = 1;
    f.distanceNoeudFaitiere = 42;
    appliquer(v, f);
    QCOMPARE(v.epaisseurChevron(), 4.0 / 100);
    QCOMPARE(v.demiEpaisseurChevron(), 4.0 / 100 * 0.5);
    QCOMPARE(v.retombeeChevron(), 0.2);
    QCOMPARE(v.decalageNoeud(), 0.3);
    QCOMPARE(v.beta(), 35 * 3.14159265 / 180);
    QCOMPARE(v.betaPrime(), 1.570796325 - 35 * 3.14159265 / 180);
    // Type 1 has no ridge: its nodes keep the sill distance at both ends.
    QCOMPARE(v.distanceNoeudFaitiere(), 0.15);
    QCOMPARE(v.distanceNoeudSabliere(), 0.15);
    // Type 2 keeps the radius it is given; the others compute theirs.
    f.type = 2;
    f.rayon = 7.5;
    appliquer(v, f);
    QCOMPARE(v.rayon(), 7.5);
    QCOMPARE(v.distanceNoeudFaitiere(), 0.42);
}

void TestVouteNidAbeille::exempleChevronStandard()
{
    vouteNidAbeille v;
    const formulaire f; // type 0, span 8 m, height 4 m, 8 rows, beta 35 degrees ...
    appliquer(v, f);
    QVERIFY(v.geometrieValide());
    QVERIFY(v.texteErreurGeometrie().isEmpty());

    // Arc through (-4, 0.04), (0.05, 4) and (4, 0.04).
    const double P = 8, H = 4, S = 0.04, F = 0.1;
    const double cy = ((F / 2) * (F / 2) + H * H - (P / 2) * (P / 2) - S * S) / (2 * (H - S));
    const double R = std::hypot(P / 2, S - cy);
    QVERIFY(std::abs(v.centreArc().x()) < 1e-4);
    QVERIFY(std::abs(v.centreArc().y() - cy) < 1e-4);
    QVERIFY(std::abs(v.rayon() - R) < 1e-4);
    const double depart = std::atan((S - cy) / (P / 2));
    const double fin = std::atan((H - cy) / (F / 2));
    QVERIFY(std::abs(v.angleDepart() - depart) < 1e-4);
    QVERIFY(std::abs(v.angleFin() - fin) < 1e-4);

    // Steps of the lattice.
    const double pasArc = ((fin - depart) * R - 0.05 - 0.15) / ((8 + 1) * 0.5);
    const double bp = 1.570796325 - 35 * 3.14159265 / 180;
    const double pasProfondeur =
        (0.3 + (0.3 * std::sin(bp) + pasArc) / std::sin(bp)) * std::cos(bp);
    QVERIFY(std::abs(v.pasArc() - pasArc) < 1e-4);
    QVERIFY(std::abs(v.pasAngulaire() - pasArc / R) < 1e-4);
    QCOMPARE(v.demiPasAngulaire(), v.pasAngulaire() * 0.5);
    QVERIFY(std::abs(v.pasProfondeur() - pasProfondeur) < 1e-4);
    QCOMPARE(v.nombrePasProfondeur(), int((10 - 0.2 - 0.05) / v.pasProfondeur()));
    QVERIFY(std::abs(v.angleNoeudSabliere() - (v.angleDepart() + 0.15 / v.rayon())) < 1e-12);

    // The standard rafter: outer radius about 5.97 m, outer arc ends about
    // 0.94 m on either side of O1 and 7.5 cm below the plank's top line.
    QVERIFY(std::abs(v.rayonExtrados() - 5.97) < 0.01);
    QVERIFY(v.rayonIntrados() < v.rayonExtrados());
    for (const QVector3D &bout : {v.pointVA(), v.pointWA()})
        QVERIFY2(std::abs(bout.x() + 0.94) < 0.01 && std::abs(bout.y() + 0.075) < 0.003,
                 qPrintable(QString::number(bout.x()) + " " + QString::number(bout.y())));
    for (const QVector3D &bout : {v.pointVD(), v.pointWD()})
        QVERIFY(std::abs(bout.x() - 0.94) < 0.01 && std::abs(bout.y() + 0.075) < 0.003);
    // The board is symmetric under a half turn about its y axis.
    QVERIFY(std::abs(v.pointVD().x() + v.pointWA().x()) < 1e-4);
    QVERIFY(std::abs(v.pointWD().x() + v.pointVA().x()) < 1e-4);
    QCOMPARE(v.pointO1(), QVector3D(0, 0, 0.02f));
    QCOMPARE(v.pointO3(), QVector3D(0, -0.2f, 0.02f));
    QVERIFY(std::abs(v.pointO2().y() - (v.rayonIntrados() - v.rayonExtrados())) < 1e-6);
    QCOMPARE(v.centreDessus(), QVector3D(0, float(-v.rayonExtrados()), 0.02f));
    QCOMPARE(v.centreDessous(), QVector3D(0, float(-v.rayonExtrados()), -0.02f));

    // Both end cuts lean inward: the plank keeps the length of the outer arc.
    const double xmin = std::min(v.pointVA().x(), v.pointWA().x());
    const double xmax = std::max(v.pointVD().x(), v.pointWD().x());
    QVERIFY(std::abs(v.longueurPlanche() - (xmax - xmin)) < 1e-6);
    QCOMPARE(v.pointA(), QVector3D(float(xmin), 0, 0.02f));
    QCOMPARE(v.pointB(), QVector3D(float(xmin), -0.2f, 0.02f));
    QCOMPARE(v.pointC(), QVector3D(float(xmax), -0.2f, 0.02f));
    QCOMPARE(v.pointD(), QVector3D(float(xmax), 0, 0.02f));
    QVERIFY(std::abs(v.largeurPlancheNecessaire() - 0.075) < 0.003);
    const double largeur = std::max({std::abs(v.pointVA().y()), std::abs(v.pointWA().y()),
                                     std::abs(v.pointVD().y()), std::abs(v.pointWD().y())});
    QCOMPARE(v.largeurPlancheNecessaire(), largeur);

    // Every cut line ends on the inner arc, within the plank, and the
    // corners keep the board's half-turn symmetry.
    for (const QVector3D &p : {v.pointVB(), v.pointWB(), v.pointVC(), v.pointWC()}) {
        QVERIFY(std::abs(std::hypot(p.x(), p.y() + v.rayonExtrados()) - v.rayonIntrados()) < 1e-5);
        QVERIFY(p.y() > -0.2 - 1e-6 && p.y() < 0);
    }
    QVERIFY(std::abs(v.pointVB().x() + v.pointWC().x()) < 1e-4);
    QVERIFY(std::abs(v.pointWB().x() + v.pointVC().x()) < 1e-4);

    // Corners in vault coordinates: the outer ones on the outer arc of
    // their face, every one in the plane of its face.
    const QVector3D N1 = v.normalesChevrons()[0];
    QVERIFY(std::abs(N1.length() - 1) < 1e-5);
    const auto &coins = v.coinsChevron();
    for (int k : {coinVA, coinVD})
        QVERIFY(std::abs((coins[k] - v.centresFaces()[0]).length() - v.rayonExtrados()) < 1e-3);
    for (int k : {coinWA, coinWD})
        QVERIFY(std::abs((coins[k] - v.centresFaces()[1]).length() - v.rayonExtrados()) < 1e-3);
    for (int k : {coinVA, coinVB, coinVC, coinVD})
        QVERIFY(std::abs(QVector3D::dotProduct(coins[k] - v.facesMilieu()[0], N1)) < 1e-4);
    for (int k : {coinWA, coinWB, coinWC, coinWD})
        QVERIFY(std::abs(QVector3D::dotProduct(coins[k] - v.facesMilieu()[1], N1)) < 1e-4);
    // The lower end toward the sill (smaller polar angle), the upper end
    // toward the right edge beam (smaller z).
    QVERIFY(coins[coinVA].x() > coins[coinVD].x());
    QVERIFY(coins[coinVA].z() > coins[coinVD].z());
}

// The standard rafter's board is the ring between its two arcs, cut by the
// faces of its neighbours: on each face, every corner lies on its arc (the
// inner corners too, wide planks included) and on the plane of its end cut,
// within the plank, and the board's drawing has the lengths of the rafter in
// the vault.
void TestVouteNidAbeille::coinsDuChevronStandard()
{
    struct section
    {
        double hauteur, portee, rayon;
    };
    int voutes = 0;
    double pire = 0;
    for (int type : {0, 1, 2})
        for (const section &c :
             {section{4, 8, 4}, section{6, 5, 3.55}, section{4, 5, 7.03}, section{2, 12, 10}})
            for (double beta : {15.0, 35.0, 65.0})
                for (int rangees : {2, 5, 12})
                    for (double planche : {20.0, 150.0, 320.0}) {
                        const formulaire f = formulaireDe({double(type), beta, 4, c.hauteur,
                                                           c.portee, c.rayon, double(rangees), 4,
                                                           planche, 10, 20, 10, 4, 30, 5, 15, 5});
                        vouteNidAbeille v;
                        appliquerCommeLOnglet(v, f);
                        if (!v.geometrieValide())
                            continue;
                        ++voutes;
                        const QByteArray cas = nomDuFormulaire(f).toUtf8() + ", planches "
                                               + QByteArray::number(v.retombeeChevron());
                        const auto &coins = v.coinsChevron();
                        const QVector3D n = v.normalesChevrons()[0].normalized();
                        auto ecartArc = [&](int k, double rayon) {
                            const QVector3D q = coins[k] - v.centresFaces()[k < coinWA ? 0 : 1];
                            const QVector3D radial = q - QVector3D::dotProduct(q, n) * n;
                            return std::abs(double(radial.length()) - rayon);
                        };
                        double ecart = 0;
                        for (int b : {coinVA, coinWA}) {
                            ecart = std::max({ecart, ecartArc(b + coinVA, v.rayonExtrados()),
                                              ecartArc(b + coinVD, v.rayonExtrados()),
                                              ecartArc(b + coinVB, v.rayonIntrados()),
                                              ecartArc(b + coinVC, v.rayonIntrados())});
                        }
                        // The four corners of each end in the plane of its cut.
                        for (const std::array<int, 4> &bout :
                             {std::array<int, 4>{coinVA, coinVB, coinWA, coinWB},
                              std::array<int, 4>{coinVD, coinVC, coinWD, coinWC}}) {
                            const QVector3D normale =
                                QVector3D::crossProduct(coins[bout[1]] - coins[bout[0]],
                                                        coins[bout[2]] - coins[bout[0]])
                                    .normalized();
                            ecart =
                                std::max(ecart, std::abs(double(QVector3D::dotProduct(
                                                    coins[bout[3]] - coins[bout[0]], normale))));
                        }
                        QVERIFY2(ecart < 2e-5,
                                 cas + " : " + QByteArray::number(ecart * 1000) + " mm");
                        pire = std::max(pire, ecart);
                        // On the board: within the plank (to a rounding of
                        // the single-precision points), each cut line as long
                        // as in the vault.
                        const double ret = v.retombeeChevron();
                        const QVector3D debuts[4] = {v.pointVA(), v.pointWA(), v.pointVD(),
                                                     v.pointWD()};
                        const QVector3D fins[4] = {v.pointVB(), v.pointWB(), v.pointVC(),
                                                   v.pointWC()};
                        const int indices[4][2] = {
                            {coinVA, coinVB}, {coinWA, coinWB}, {coinVD, coinVC}, {coinWD, coinWC}};
                        for (int k = 0; k < 4; ++k) {
                            for (const QVector3D &p : {debuts[k], fins[k]})
                                QVERIFY2(p.y() <= 1e-5 && p.y() >= -ret - 1e-5
                                             && p.x() >= v.pointA().x() - 1e-5f
                                             && p.x() <= v.pointD().x() + 1e-5f,
                                         cas);
                            QVERIFY2(
                                std::abs((fins[k] - debuts[k]).length()
                                         - (coins[indices[k][1]] - coins[indices[k][0]]).length())
                                    < 1e-5,
                                cas);
                        }
                    }
    qInfo("%d voûtes, coins au plus à %.4f mm de leur arc et du plan de leur coupe", voutes,
          pire * 1000);
    QVERIFY(voutes > 100);
}

// Flat vaults (a rise down to a hundredth of a millimetre a metre, rafter
// radii of kilometres and more) and needle-shaped ones (spans under
// 10 cm): the standard rafter's outer corners are those of a model in
// extended precision, and its plank holds them and every other corner of
// the board, to the micrometre (a needle vault's inner corners stood
// 0.14 mm below the plank bottom).
void TestVouteNidAbeille::voutesPlatesEtEtroites()
{
    using namespace modeleChevronStandard;
    QVector<formulaire> voutes = {
        formulaireDe(
            {0, 36, 55.09, 0.04, 11.53, 31.68, 14, 0.2, 0.8, 2.1, 97.5, 4.8, 0.1, 0, 0, 1.4, 13.4}),
        formulaireDe({0, 76, 4.28, 0.25, 30.65, 0.09, 26, 55.2, 12.4, 245.5, 10.4, 0.3, 0.5, 0.1,
                      0.1, 12.4, 1.4}),
        formulaireDe({2, 60, 10, 0.09, 0.5, 0.25, 12, 4, 20, 10, 20, 5, 4, 10, 5, 15, 5})};
    for (int type : {0, 1, 2})
        for (double portee : {0.06, 0.09, 11.53, 30.65, 99.99})
            for (double montee : {0.00001, 0.0001, 0.004, 0.02, 0.3})
                for (double beta : {15.0, 45.0, 76.0}) {
                    formulaire f;
                    f.type = type;
                    f.beta = beta;
                    f.portee = portee;
                    f.hauteur = 0.001 + montee * portee;
                    // The smallest radius of the irregular vault that meets
                    // its springing, within its box.
                    f.rayon = std::min(99.99, 0.6 * std::hypot(portee / 2, montee * portee));
                    f.rangees = portee < 1 ? 2 : 14;
                    f.epaisseurChevron = 0.2;
                    f.retombeeChevron = portee < 1 ? 1 : 20;
                    f.epaisseurFaitiere = 0.1;
                    f.epaisseurSabliere = 0.1;
                    f.decalageNoeud = portee < 1 ? 0.5 : 10;
                    f.distanceNoeudFaitiere = f.distanceNoeudSabliere = 0.1;
                    voutes << f;
                }
    int construites = 0;
    double pire = 0;
    for (const formulaire &f : voutes) {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, f);
        if (!v.geometrieValide())
            continue;
        ++construites;
        const QByteArray cas = nomDuFormulaire(v.parametres()).toUtf8();
        const chevron exact = chevronExact(v.parametres());
        reel debut = 0, fin = 0;
        for (int k : {coinVA, coinWA, coinVD, coinWD}) {
            const QVector3D c = v.coinsChevron()[k];
            const v3 e = exact.coins[k];
            const double ecart = double(len(v3{c.x(), c.y(), c.z()} - e));
            pire = std::max(pire, ecart);
            QVERIFY2(ecart < 2e-5, cas + " : coin " + QByteArray::number(k) + " à "
                                       + QByteArray::number(ecart * 1000) + " mm");
            debut = std::min(debut, exact.longueurSurPlanche(k));
            fin = std::max(fin, exact.longueurSurPlanche(k));
        }
        QVERIFY2(v.longueurPlanche() > double(fin - debut) - 2e-5, cas);
        for (const QVector3D &p : v.chevronCourbe().planche)
            QVERIFY2(p.y() >= -v.retombeeChevron() - 1e-6,
                     cas + " : " + QByteArray::number((-v.retombeeChevron() - p.y()) * 1000)
                         + " mm sous le fond");
    }
    qInfo("%d voûtes plates ou étroites construites sur %d, coins au plus à %.4f mm du modèle",
          construites, int(voutes.size()), pire * 1000);
    QVERIFY(construites > voutes.size() / 2);
}

void TestVouteNidAbeille::typesTronques_data()
{
    QTest::addColumn<formulaire>("valeurs");
    formulaire f;
    QTest::newRow("régulier avec faîtière") << f;
    f.type = 1;
    QTest::newRow("régulier sans faîtière") << f;
    f.type = 2;
    f.rayon = 6;
    QTest::newRow("irrégulier") << f;
    f = formulaire();
    f.beta = 60;
    f.rangees = 12;
    f.profondeur = 6.5;
    QTest::newRow("beta 60, 12 rangées") << f;
    f = formulaire();
    f.beta = 20;
    f.rangees = 4;
    f.distanceNoeudRiveGauche = 40;
    QTest::newRow("beta 20, 4 rangées") << f;
}

void TestVouteNidAbeille::typesTronques()
{
    QFETCH(formulaire, valeurs);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, valeurs);
    QVERIFY2(v.geometrieValide(), qPrintable(v.texteErreurGeometrie()));
    const QVector<typeChevronTronque> &types = v.typesChevronsTronques();
    QVERIFY(!types.isEmpty());
    QCOMPARE(v.nombreTypesChevronsTronques(), types.size());

    // Which kinds exist: the sill and the ridge cut rafters of both leans.
    QSet<int> genres;
    for (const typeChevronTronque &t : types)
        genres.insert(t.genre);
    const QSet<int> possibles = {0, 1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 15};
    QVERIFY(genres - possibles == QSet<int>());
    for (int genre : {1, 3, 9, 11})
        QVERIFY2(genres.contains(genre), qPrintable(QString::number(genre)));
    QVERIFY(genres.contains(0) || genres.contains(8));
    QVERIFY(genres.contains(2) || genres.contains(10));

    // Right-leaning types first.
    int droite = 0;
    while (droite < types.size() && types[droite].genre < 8)
        ++droite;
    QCOMPARE(v.nombreTypesDroite(), droite);
    for (int i = droite; i < types.size(); ++i)
        QVERIFY(types[i].genre >= 8);

    QSet<QPair<int, int>> cles;
    const float e2 = float(v.demiEpaisseurChevron());
    const float ret = float(v.retombeeChevron());
    for (int i = 0; i < types.size(); ++i) {
        const typeChevronTronque &t = types[i];
        QCOMPARE(v.genreChevronTronque(i), t.genre);
        QVERIFY(t.nombre >= 1);
        QVERIFY(t.premiereColonne <= t.derniereColonne);
        QVERIFY(t.premiereRangee <= t.derniereRangee);
        // A type shares its kind with no other of the same key, but where
        // its piece has cuts that its kind does not name.
        const proprietesGenre &g = proprietes(t.genre);
        const int coupesDuGenre = (g.bas == bordCoupe::aucun ? 0 : masqueBord(g.bas))
                                  | (g.haut == bordCoupe::aucun ? 0 : masqueBord(g.haut));
        if (coupesDuGenre != (t.coupesBas | t.coupesHaut)) {
        } else if (genreDeuxBouts(t.genre)) {
            QCOMPARE(t.nombre, 1);
        } else if (genreCleColonne(t.genre)) {
            QCOMPARE(t.premiereColonne, t.derniereColonne);
            QVERIFY(!cles.contains({t.genre, t.premiereColonne}));
            cles.insert({t.genre, t.premiereColonne});
        } else {
            QVERIFY(genreCleRangee(t.genre));
            QCOMPARE(t.premiereRangee, t.derniereRangee);
            QVERIFY(!cles.contains({t.genre, t.premiereRangee}));
            cles.insert({t.genre, t.premiereRangee});
        }
        // Board layout: the plank from (0, 0) to (L, width), the top face
        // at +e/2 and the hidden face at -e/2.
        QCOMPARE(t.A, QVector3D(0, ret, e2));
        QCOMPARE(t.B, QVector3D(0, 0, e2));
        QCOMPARE(t.C.y(), 0.0f);
        QCOMPARE(t.D.y(), ret);
        QCOMPARE(t.C.x(), t.D.x());
        QVERIFY(t.D.x() > 0);
        // The top face at +e/2 and the hidden face at -e/2, but a wedge's
        // face that the cuts leave without wood, whose corners lie on the
        // cuts within the thickness.
        const bool deuxVides = t.faceVide == typeChevronTronque::deuxFacesVides;
        for (const QVector3D &p : {t.VA, t.VB, t.VC, t.VD})
            QVERIFY(t.faceVide == 0 || deuxVides ? std::abs(p.z()) <= e2 + 1e-6f : p.z() == e2);
        for (const QVector3D &p : {t.WA, t.WB, t.WC, t.WD})
            QVERIFY(t.faceVide == 1 || deuxVides ? std::abs(p.z()) <= e2 + 1e-6f : p.z() == -e2);
        for (const QVector3D &p : {t.VA, t.VB, t.VC, t.VD, t.WA, t.WB, t.WC, t.WD})
            QVERIFY(p.x() >= -1e-5f && p.x() <= t.D.x() + 1e-5f);
        // A type whose lower end is not cut keeps the standard board's
        // low-x end.
        if (t.coupesBas == 0 && t.faceVide < 0) {
            QVERIFY(std::abs(t.VA.x() - (v.pointVA().x() - v.pointB().x())) < 1e-5);
            QVERIFY(std::abs(t.WB.y() - (v.pointWB().y() - v.pointB().y())) < 1e-5);
        }
    }
    QVERIFY(v.largeurSabliere() > 0);
    QVERIFY(v.angleCoupeSabliere() > 0 && v.angleCoupeSabliere() < 3.14159265);
    QVERIFY(v.angleCoupeFaitiere() > 0 && v.angleCoupeFaitiere() < 3.14159265);
}

void TestVouteNidAbeille::comptesDeChevrons_data()
{
    QTest::addColumn<formulaire>("valeurs");
    QTest::addColumn<bool>("aucunChevron");
    formulaire f;
    QTest::newRow("type 0") << f << false;
    f.type = 1;
    QTest::newRow("type 1") << f << false;
    f.type = 2;
    f.rayon = 6;
    QTest::newRow("type 2") << f << false;
    // A depth of 0.5 m holds no whole rafter between its edge beams.
    f = formulaire();
    f.profondeur = 0.5;
    QTest::newRow("profondeur 0,5 m") << f << true;
    f.type = 1;
    QTest::newRow("profondeur 0,5 m, type 1") << f << true;
}

void TestVouteNidAbeille::comptesDeChevrons()
{
    QFETCH(formulaire, valeurs);
    QFETCH(bool, aucunChevron);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, valeurs);
    QVERIFY2(comptesNegatifs(v).isEmpty(), qPrintable(comptesNegatifs(v).join(", ")));
    const int moities = valeurs.type == 1 ? 1 : 2;
    QCOMPARE(v.nombreChevronsDroite(),
             moities * v.positionsArcDroite() * v.positionsProfondeurDroite());
    QCOMPARE(v.nombreChevronsGauche(),
             moities * v.positionsArcGauche() * v.positionsProfondeurGauche());
    if (aucunChevron) {
        QCOMPARE(v.nombreChevronsDroite(), 0);
        QCOMPARE(v.nombreChevronsGauche(), 0);
        return;
    }
    QVERIFY(v.nombreChevronsDroite() > 0 && v.nombreChevronsGauche() > 0);

    // Whole rafters stand between the boundaries: the first position is the
    // first one clear of the left edge beam and of the sill plate.
    const double m = -v.coinsChevron()[coinVD].z();
    const double pz = v.pasProfondeur();
    const double nR = v.distanceNoeudRiveGauche();
    const int j = v.premiereProfondeurDroite();
    QVERIFY(nR + j * pz - m >= -1e-9);
    QVERIFY(j == 0 || nR + (j - 1) * pz - m < 0);
    const double W = v.profondeur() - 2 * v.epaisseurRive();
    const int derniere = j + v.positionsProfondeurDroite() - 1;
    QVERIFY(nR + derniere * pz - m < W);
    QVERIFY(v.premierArcDroite() >= 0 && v.premierArcGauche() >= 0);
}

void TestVouteNidAbeille::volumeEtSurfaceDeToit_data()
{
    QTest::addColumn<formulaire>("valeurs");
    formulaire f;
    QTest::newRow("type 0") << f;
    f.type = 2;
    f.rayon = 6;
    QTest::newRow("type 2") << f;
    f = formulaire();
    f.type = 1;
    QTest::newRow("type 1") << f;
    f.hauteur = 2.5;
    QTest::newRow("type 1 surbaissé") << f;
    f.hauteur = 6;
    QTest::newRow("type 1 outrepassé") << f;
}

void TestVouteNidAbeille::volumeEtSurfaceDeToit()
{
    QFETCH(formulaire, valeurs);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, valeurs);
    QVERIFY2(v.geometrieValide(), qPrintable(v.texteErreurGeometrie()));
    const double H = v.hauteur(), F = v.epaisseurFaitiere(), P = v.portee();
    const double S = v.epaisseurSabliere(), R = v.rayon(), a = v.angleArc();
    const double cx = v.centreArc().x(), cy = v.centreArc().y(), L = v.profondeur();
    if (valeurs.type == 1) {
        // One arc from springing to springing: the sill strip and the
        // circular segment above the springing line; the roof is the arc.
        const double segment = R * R * 0.5 * (a - std::sin(a));
        QVERIFY(std::abs(v.volume() - (P * S + segment) * L) < 1e-9 * v.volume());
        QVERIFY(std::abs(v.surfaceDeToit() - a * R * L) < 1e-9 * v.surfaceDeToit());
        // Against the geometry itself: the area under the arc, summed in
        // thin strips across the span.
        double aire = 0;
        const int bandes = 20000;
        for (int k = 0; k < bandes; ++k) {
            const double x = -P / 2 + (k + 0.5) * P / bandes;
            aire += (cy + std::sqrt(R * R - (x - cx) * (x - cx))) * P / bandes;
        }
        if (a > 3.14159265)
            // The arc bulges out beyond the springing points.
            QVERIFY(v.volume() > aire * L);
        else
            QVERIFY2(std::abs(v.volume() - aire * L) < 1e-3 * v.volume(),
                     qPrintable(QString::number(v.volume()) + " " + QString::number(aire * L)));
        // The arc length against the chord of many short segments.
        double longueur = 0;
        for (int k = 0; k < bandes; ++k) {
            const double t1 = v.angleDepart() + a * k / bandes,
                         t2 = v.angleDepart() + a * (k + 1) / bandes;
            longueur +=
                std::hypot(R * (std::cos(t2) - std::cos(t1)), R * (std::sin(t2) - std::sin(t1)));
        }
        QVERIFY(std::abs(v.surfaceDeToit() - longueur * L) < 1e-4 * v.surfaceDeToit());
    } else {
        const double section = H * F + S * (P - F) + R * R * a + (cx - F / 2) * (H - cy)
                               - 2 * (cx - F / 2) * (S - cy) - (P / 2 - cx) * (S - cy);
        // The centre as read, in single precision.
        QVERIFY(std::abs(v.volume() - section * L) < 1e-6 * v.volume());
        QVERIFY(std::abs(v.surfaceDeToit() - a * R * 2 * L) < 1e-9 * v.surfaceDeToit());
    }
}

void TestVouteNidAbeille::aucuneTailleNeSurvit()
{
    // Computed one after the other on one object, as the tab does: a size
    // whose kind of truncated rafter is missing is 0, not the previous one.
    vouteNidAbeille v;
    appliquer(v, formulaire());
    QVERIFY(v.profondeurRive() > 0 && v.largeurSabliere() > 0);
    formulaire sansRiveGauche;
    sansRiveGauche.beta = 10;
    sansRiveGauche.profondeur = 2;
    sansRiveGauche.hauteur = 2;
    sansRiveGauche.portee = 4;
    sansRiveGauche.rangees = 15;
    sansRiveGauche.epaisseurChevron = 3;
    sansRiveGauche.decalageNoeud = 10;
    appliquer(v, sansRiveGauche);
    QVERIFY2(v.geometrieValide(), qPrintable(v.texteErreurGeometrie()));
    for (const typeChevronTronque &t : v.typesChevronsTronques())
        QVERIFY(t.genre != 0);
    QCOMPARE(v.profondeurRive(), 0.0);

    // The same through a vault that cannot be built: nothing of the
    // previous computation is left.
    appliquer(v, formulaire());
    formulaire impossible;
    impossible.distanceNoeudSabliere = 100;
    impossible.distanceNoeudFaitiere = 100;
    impossible.portee = 1;
    impossible.hauteur = 0.5;
    appliquer(v, impossible);
    QVERIFY(!v.geometrieValide());
    QCOMPARE(v.nombreTypesChevronsTronques(), 0);
    QCOMPARE(v.nombreChevronsDroite(), 0);
    QCOMPARE(v.profondeurRive(), 0.0);
    QCOMPARE(v.largeurSabliere(), 0.0);
    QCOMPARE(v.angleCoupeSabliere(), 0.0);
    QCOMPARE(v.angleCoupeFaitiere(), 0.0);
    QCOMPARE(v.longueurPlanche(), 0.0);
    QCOMPARE(v.volume(), 0.0);

    // And back: a computation that can be built reports no failure.
    appliquer(v, formulaire());
    QVERIFY(v.geometrieValide());
    QVERIFY(v.texteErreurGeometrie().isEmpty());
}

void TestVouteNidAbeille::plancheTropEtroite()
{
    // Long rafters on a 20 cm plank: the cut rafters cannot be traced, but
    // the width the standard rafter needs is still given, and the vault is
    // built once the plank is widened to it.
    formulaire f;
    f.beta = 10;
    f.profondeur = 2;
    f.hauteur = 6;
    f.portee = 4;
    f.rangees = 2;
    f.epaisseurChevron = 3;
    f.decalageNoeud = 10;
    vouteNidAbeille v;
    appliquer(v, f);
    QVERIFY(!v.geometrieValide());
    QVERIFY(v.largeurPlancheNecessaire() > 0.2);
    appliquerCommeLOnglet(v, f);
    QVERIFY2(v.geometrieValide(), qPrintable(v.texteErreurGeometrie()));
    QVERIFY(v.retombeeChevron() > v.largeurPlancheNecessaire());
}

void TestVouteNidAbeille::lecturesHorsLimites()
{
    vouteNidAbeille vide;
    QCOMPARE(vide.nombreTypesChevronsTronques(), 0);
    QCOMPARE(vide.genreChevronTronque(0), -1);

    vouteNidAbeille v;
    appliquer(v, formulaire());
    const int n = v.nombreTypesChevronsTronques();
    QVERIFY(n > 0);
    for (int i : {-1000, -1, n, n + 1, 1 << 30}) {
        QCOMPARE(v.genreChevronTronque(i), -1);
        const typeChevronTronque t = v.chevronTronque(i);
        QCOMPARE(t.nombre, 0);
        QVERIFY(t.derniereColonne < t.premiereColonne);
        QVERIFY(t.derniereRangee < t.premiereRangee);
        // The pack keeps its length, with ranges that place no copy.
        QVector<QVector3D> pack;
        v.pointsChevronTronque(pack, i);
        QCOMPARE(pack.size(), 32);
        QVERIFY(pack[12].y() < pack[12].x());
        QVERIFY(pack[13].y() < pack[13].x());
        QCOMPARE(pack[19].x(), -1.0f);
    }
    QCOMPARE(v.genreChevronTronque(n - 1), v.typesChevronsTronques().last().genre);
}

void TestVouteNidAbeille::paquets()
{
    vouteNidAbeille v;
    appliquer(v, formulaire());
    const QVector3D repere(7, 8, 9);
    QVector<QVector3D> g{repere}, c{repere}, r{repere}, courbe{repere}, tronque{repere};
    v.pointsGeneraux(g);
    v.comptesBords(c);
    v.pointsRive(r);
    v.pointsChevronCourbe(courbe);
    v.pointsChevronTronque(tronque, 1);
    // Each appends behind what the vector held.
    QCOMPARE(g.size(), 1 + 13);
    QCOMPARE(c.size(), 1 + 5);
    QCOMPARE(r.size(), 1 + 3);
    QCOMPARE(courbe.size(), 1 + 10);
    QCOMPARE(tronque.size(), 1 + 32);
    for (const auto *pack : {&g, &c, &r, &courbe, &tronque})
        QCOMPARE(pack->first(), repere);

    QCOMPARE(g[1 + 0], v.normalesChevrons()[0]);
    QCOMPARE(g[1 + 1], v.coinsChevron()[coinVD] - v.coinsChevron()[coinVA]);
    QCOMPARE(g[1 + 3], QVector3D(8, v.nombrePasProfondeur(), float(v.pasProfondeur())));
    QCOMPARE(g[1 + 4], QVector3D(10, 0.04f, float(v.largeurSabliere())));
    QCOMPARE(g[1 + 7].z(), float(10 * 0.5 - 0.1 - 0.05));
    QCOMPARE(g[1 + 8].x(), 0.0f);
    QCOMPARE(g[1 + 10],
             QVector3D(float(v.rayon()), float(v.pasAngulaire()), float(v.angleNoeudSabliere())));
    QCOMPARE(g[1 + 11], v.pointVD());
    QCOMPARE(g[1 + 12], v.pointVA());

    QCOMPARE(c[1 + 0], QVector3D(v.premiereProfondeurDroite(), v.positionsProfondeurDroite(), 0));
    QCOMPARE(c[1 + 3], QVector3D(v.premierArcGauche(), v.positionsArcGauche(), 0));
    QCOMPARE(c[1 + 4], QVector3D(v.nombreTypesChevronsTronques(), v.nombreTypesDroite(), 0));
    QCOMPARE(r[1 + 1], QVector3D(0.1f, float(v.profondeurRive()), float(v.angleDepart())));
    QCOMPARE(r[1 + 2].y(), 0.0f);
    QCOMPARE(courbe[1 + 8], v.centreDessus());

    const typeChevronTronque t = v.chevronTronque(1);
    QCOMPARE(tronque[1 + 0], t.coins[0]);
    QCOMPARE(tronque[1 + 12], QVector3D(t.premiereColonne, t.derniereColonne, t.nombre));
    QCOMPARE(tronque[1 + 13], QVector3D(t.premiereRangee, t.derniereRangee, 0.04f));
    QCOMPARE(tronque[1 + 14].z(), float(v.nombreTypesDroite()));
    QCOMPARE(tronque[1 + 19].x(), float(t.genre));
    QCOMPARE(tronque[1 + 20], t.A);
    QCOMPARE(tronque[1 + 31], t.WD);
}

void TestVouteNidAbeille::voutesInconstructibles_data()
{
    QTest::addColumn<formulaire>("valeurs");
    formulaire f;
    f.portee = 0;
    f.hauteur = 0;
    QTest::newRow("ni portée ni hauteur") << f;
    f = formulaire();
    f.hauteur = 0.04;
    f.epaisseurFaitiere = 0.1;
    QTest::newRow("hauteur au niveau des sablières") << f;
    f = formulaire();
    f.portee = 0;
    QTest::newRow("portée nulle") << f;
    f.portee = 0.1;
    f.epaisseurFaitiere = 10;
    QTest::newRow("faîtière aussi large que la portée") << f;
    f = formulaire();
    f.profondeur = 0.2;
    f.epaisseurRive = 10;
    QTest::newRow("rives aussi épaisses que la voûte") << f;
    f = formulaire();
    f.type = 2;
    f.rayon = 0;
    QTest::newRow("rayon nul") << f;
    f.rayon = 1;
    QTest::newRow("rayon trop petit") << f;
    f = formulaire();
    f.portee = 1;
    f.hauteur = 0.5;
    f.distanceNoeudFaitiere = 100;
    f.distanceNoeudSabliere = 100;
    QTest::newRow("noeuds plus loin que l'arc") << f;
    // A lattice so fine that it would hold millions of rafters.
    f = formulaire();
    f.beta = 5;
    f.profondeur = 99.99;
    f.portee = 0.2;
    f.hauteur = 0.14;
    f.rangees = 30;
    f.decalageNoeud = 0;
    f.distanceNoeudFaitiere = 0;
    f.distanceNoeudSabliere = 0;
    f.epaisseurChevron = 0.1;
    f.epaisseurFaitiere = 0.1;
    QTest::newRow("réseau trop fin") << f;
}

// A computation that runs away (a loop that does not end with the values)
// takes longer than this, in milliseconds, even on a loaded machine under
// the checked build; the benchmarks time the ordinary one.
const int delaiCalculVoute = 60000;

void TestVouteNidAbeille::voutesInconstructibles()
{
    QFETCH(formulaire, valeurs);
    vouteNidAbeille v;
    appliquer(v, formulaire());
    QElapsedTimer chrono;
    chrono.start();
    appliquerCommeLOnglet(v, valeurs);
    QVERIFY(chrono.elapsed() < delaiCalculVoute);
    QVERIFY(!v.geometrieValide());
    QVERIFY(v.texteErreurGeometrie().startsWith(
        QStringLiteral("La voûte ne peut pas être construite : ")));
    QVERIFY(v.texteErreurGeometrie().endsWith(QLatin1Char('.')));
    QCOMPARE(v.nombreTypesChevronsTronques(), 0);
    QCOMPARE(v.nombreChevronsDroite(), 0);
    QCOMPARE(v.nombreChevronsGauche(), 0);
    QCOMPARE(v.volume(), 0.0);
    QCOMPARE(v.surfaceDeToit(), 0.0);
    QVERIFY2(valeursNonFinies(v).isEmpty(), qPrintable(valeursNonFinies(v).join(", ")));
    QVector<QVector3D> pack;
    v.comptesBords(pack);
    for (const QVector3D &p : pack)
        QCOMPARE(p.y(), 0.0f);
}

void TestVouteNidAbeille::extremesDuFormulaire_data()
{
    QTest::addColumn<formulaire>("valeurs");
    for (const auto &ligne : essaisVoute::extremesDuFormulaire())
        QTest::newRow(ligne.first.constData()) << ligne.second;
}

void TestVouteNidAbeille::extremesDuFormulaire()
{
    QFETCH(formulaire, valeurs);
    vouteNidAbeille v;
    QElapsedTimer chrono;
    chrono.start();
    appliquerCommeLOnglet(v, valeurs);
    QVERIFY2(chrono.elapsed() < delaiCalculVoute, qPrintable(QString::number(chrono.elapsed())));
    QVERIFY2(valeursNonFinies(v).isEmpty(), qPrintable(valeursNonFinies(v).join(", ")));
    QVERIFY2(comptesNegatifs(v).isEmpty(), qPrintable(comptesNegatifs(v).join(", ")));
    if (v.geometrieValide()) {
        QVERIFY(v.texteErreurGeometrie().isEmpty());
        QVERIFY(v.volume() >= 0);
        QVERIFY(v.surfaceDeToit() > 0);
    } else {
        // The way out its sentence names is searched and checked elsewhere.
        QVERIFY(!v.raisonDuRefus().isEmpty());
        QCOMPARE(v.nombreTypesChevronsTronques(), 0);
    }
    // Every type can be read, and an index past the end reads nothing.
    for (int i = 0; i <= v.nombreTypesChevronsTronques(); ++i) {
        QVector<QVector3D> pack;
        v.pointsChevronTronque(pack, i);
        QCOMPARE(pack.size(), 32);
    }
    QCOMPARE(v.genreChevronTronque(v.nombreTypesChevronsTronques()), -1);
}

ENREGISTRER_TEST(TestVouteNidAbeille)
#include "tst_vouteNidAbeille.moc"
