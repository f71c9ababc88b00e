#include "lanceurTests.h"

#include "domenidabeille.h"
#include "domesDeTest.h"
#include "modeleDome.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <random>

// The dome calculation: profile, rows, rafter types and boards.
class tst_domenidabeille : public QObject
{
    Q_OBJECT
private slots:
    void profilParDefaut_data();
    void profilParDefaut();
    void rangees_data();
    void rangees();
    void extremitesDesChevrons_data();
    void extremitesDesChevrons();
    void planches_data();
    void planches();
    void decalageNul_data();
    void decalageNul();
    void marquesDesVoisins_data();
    void marquesDesVoisins();
    void unSeulTypeConserve();
    void profilAuDessusDuTonoo();
    void extremes_data();
    void extremes();
    void refusMotives_data();
    void refusMotives();
    void domesConstruits_data();
    void domesConstruits();
    void bordDuCercleDeProfil_data();
    void bordDuCercleDeProfil();
    void grilleDeDomesCourants();
    void domesAuHasard();
    void domesContreLeModele_data();
    void domesContreLeModele();
    void tetesEnDeuxCoupes_data();
    void tetesEnDeuxCoupes();
    void tetesComposeesInclinees_data();
    void tetesComposeesInclinees();
    void tetesMoinsPenchees_data();
    void tetesMoinsPenchees();
    void coupesDAbordGardees();
    void boutsContreLeChevronSuivant_data();
    void boutsContreLeChevronSuivant();
    void chevauchementsRefuses_data();
    void chevauchementsRefuses();
    void refusConfirmesParLeModele_data();
    void refusConfirmesParLeModele();
    void domeHorsDesDomainesCourants();
    void calculRepartDeZero();
    void indicesHorsLimites();
    void paquetsDuModele3D();
    void tournerTypeChevronAngleNul();
    void typeDomeAutreQueZeroOuUn();
};

namespace {

bool proche(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

QByteArray texte(const QVector3D &v)
{
    return QByteArray::number(v.x()) + ", " + QByteArray::number(v.y()) + ", "
           + QByteArray::number(v.z());
}

double rayonHorizontal(const QVector3D &v)
{
    return std::sqrt(double(v.x()) * v.x() + double(v.y()) * v.y());
}

// A small dome whose tonoo is so wide that only the sill row of rafters
// stays outside its opening.
ParametresDome unSeulType()
{
    ParametresDome p = ParametresDome::defauts(0);
    p.hauteur = 1;
    p.diametreSol = 1.2;
    p.diametreTonoo = 0.8;
    p.diagonaleDernierLosange = 100;
    p.distanceNoeudTonoo = 0;
    return p.corrige();
}

// Valid configurations that reach the rarer branches: the defaults, a dome
// whose boards are re-levelled and whose upper types are removed, a dome
// keeping a single rafter type.
void configurationsValides()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::newRow("défauts non sphérique") << ParametresDome::defauts(1);
    QTest::newRow("défauts sphérique") << ParametresDome::defauts(0);
    ParametresDome etroit = ParametresDome::defauts(0);
    etroit.diametreSol = 4;
    etroit.diametreTonoo = 0.5;
    etroit.diagonaleDernierLosange = 50;
    etroit.distanceNoeudTonoo = 0;
    QTest::newRow("dôme étroit, types retirés") << etroit.corrige();
    QTest::newRow("un seul type") << unSeulType();
    ParametresDome grand = ParametresDome::defauts(1);
    grand.diametreSol = 15;
    grand.diametreTonoo = 3;
    grand.hauteur = 8;
    grand.rayonCourbure = 8;
    grand.nombreLosanges = 50;
    grand.diagonaleDernierLosange = 50;
    QTest::newRow("grand dôme, 50 losanges") << grand.corrige();
    // Boards whose highest corner lies a fraction of a millimetre above the
    // apex of the extrados arc.
    ParametresDome petit = ParametresDome::defauts(0);
    petit.hauteur = 4;
    petit.diametreSol = 4;
    petit.diametreTonoo = 1;
    petit.nombreLosanges = 20;
    petit.decalageNoeud = 0;
    QTest::newRow("petit dôme sans décalage") << petit.corrige();
    ParametresDome plat = ParametresDome::defauts(1);
    plat.diametreTonoo = 0.6;
    plat.rayonCourbure = 10;
    plat.nombreLosanges = 36;
    plat.decalageNoeud = 2;
    QTest::newRow("grand rayon, 36 losanges") << plat.corrige();
    // Profiles that rise a little above the crown edge and come back in to
    // it: the rows near the crown lie on the inner side of the profile circle.
    for (double rayon : {5.3, 5.4}) {
        ParametresDome haut = ParametresDome::defauts(1);
        haut.hauteur = 10;
        haut.rayonCourbure = rayon;
        haut.decalageNoeud = 3;
        QTest::addRow("hauteur 10 m, rayon %g m, profil au-dessus du tonoo", rayon)
            << haut.corrige();
    }
}

} // namespace

void tst_domenidabeille::profilParDefaut_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("rayon");
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("cz");
    QTest::addColumn<double>("angleSabliere");
    QTest::addColumn<double>("angleTonoo");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("surfaceDeToit");
    QTest::addColumn<QVector<double>>("angles");
    QTest::newRow("non sphérique")
        << 1 << 4.0 << 0.6412 << 1.0933 << -0.2665 << 1.3544 << 261.79 << 151.91
        << QVector<double>{1.3453, 1.3169, 1.2794, 1.2294, 1.1616, 1.0676,
                           0.9332, 0.7367, 0.4516, 0.0763, -0.3185};
    QTest::newRow("sphérique") << 0 << 4.5489 << 0.0 << 0.7055 << -0.1468 << 1.2348 << 241.74
                               << 142.90
                               << QVector<double>{1.2270, 1.2018, 1.1688, 1.1253, 1.0673,  0.9881,
                                                  0.8776, 0.7206, 0.4976, 0.2001, -0.1387, -0.4480};
}

void tst_domenidabeille::profilParDefaut()
{
    QFETCH(int, type);
    QFETCH(double, rayon);
    QFETCH(double, cx);
    QFETCH(double, cz);
    QFETCH(double, angleSabliere);
    QFETCH(double, angleTonoo);
    QFETCH(double, volume);
    QFETCH(double, surfaceDeToit);
    QFETCH(QVector<double>, angles);

    domenidabeille d;
    ParametresDome::defauts(type).appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    QVERIFY(d.messageGeometrie().isEmpty());

    QVERIFY(proche(d.rayonCourbure, rayon, 1e-4));
    QVERIFY(proche(d.centreProfil.x(), cx, type == 0 ? 1e-5 : 1e-4));
    QVERIFY(proche(d.centreProfil.y(), cz, 1e-4));
    QCOMPARE(d.centreProfil3D, QVector3D(d.centreProfil.x(), 0, d.centreProfil.y()));
    QVERIFY(proche(d.angleSabliere, angleSabliere, 1e-4));
    QVERIFY(proche(d.angleTonoo, angleTonoo, 1e-4));
    QVERIFY(proche(d.angleArc, d.angleTonoo - d.angleSabliere, 1e-12));
    QVERIFY(proche(d.longueurArc, d.angleArc * d.rayonCourbure, 1e-12));
    if (type == 1)
        QVERIFY(proche(d.longueurArc, 6.484, 1e-3));
    QVERIFY(proche(d.volume(), volume, 0.01));
    QVERIFY(proche(d.surfaceDeToit(), surfaceDeToit, 0.01));
    QVERIFY(proche(d.surfaceAuSol(), 63.617, 1e-3));
    QVERIFY(proche(d.pasAngulaire, 0.2026834, 1e-7));
    QVERIFY(proche(d.demiPasAngulaire, 0.1013417, 1e-7));
    QCOMPARE(d.epaisseurSabliere, 0.04);

    QCOMPARE(d.anglesRangees.size(), angles.size());
    for (int i = 0; i < angles.size(); ++i)
        QVERIFY2(proche(d.anglesRangees[i], angles[i], 1e-4), qPrintable(QString::number(i)));

    // The sill ring's inner diameter is the one the lowest rafters need, not
    // the setter's ground diameter - 0.2.
    QVERIFY(d.diametreInterieurSabliere > 0.0 && d.diametreInterieurSabliere < 9.0);
    QVERIFY(!proche(d.diametreInterieurSabliere, 8.8, 1e-6));
}

void tst_domenidabeille::rangees_data()
{
    configurationsValides();
}

void tst_domenidabeille::rangees()
{
    QFETCH(ParametresDome, p);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));

    const int n = d.anglesRangees.size();
    const double R = d.rayonCourbure;
    QVERIFY(n >= 4);
    QCOMPARE(d.rangees.size(), n);
    for (int k = 0; k < n; ++k)
        QCOMPARE(d.rangees[k].angleNoeud, d.anglesRangees[n - 1 - k]);
    QVERIFY(d.rangees[0].angleNoeud < d.angleSabliere);
    QVERIFY(d.rangees[1].angleNoeud >= d.angleSabliere);
    QVERIFY(proche(d.anglesRangees[1], d.angleTonoo - d.distanceNoeudTonoo / R, 1e-12));
    QVERIFY(proche(d.anglesRangees[2], d.anglesRangees[1] - d.diagonaleDernierLosange / (2 * R),
                   1e-12));
    for (int i = 1; i < n; ++i)
        QVERIFY(d.anglesRangees[i] < d.anglesRangees[i - 1]);

    QCOMPARE(d.rangees[0].angleCroisement, 0.0);
    QCOMPARE(d.rangees[0].azimutCroisement, 0.0);
    QCOMPARE(d.rangees[n - 1].angleNoeudDecale, 0.0);
    QCOMPARE(d.rangees[n - 1].decalageAzimutal, 0.0);
    for (int k = 0; k < n; ++k) {
        const rangeeDome &r = d.rangees[k];
        QCOMPARE(r.azimutNoeud, 0.0);
        QVERIFY(r.decalageAzimutal >= 0.0
                && r.decalageAzimutal <= d.decalageNoeud / (2 * R) + 1e-12);
    }
    // The crossing points lie on the surface, a few centimetres at most from
    // the node of their row.
    const double h = d.demiPasAngulaire;
    for (int k = 2; k < n; ++k) {
        const QVector3D M = d.pointSurface(d.rangees[k].angleNoeud, h);
        const QVector3D X =
            d.pointSurface(d.rangees[k].angleCroisement, h - d.rangees[k].azimutCroisement);
        QVERIFY2((X - M).length() < 0.05, qPrintable(QString::number(k)));
    }

    // The kept types, from the sill up.
    const int types = d.nombreTypesChevrons();
    QVERIFY(types >= 1 && types <= n);
    // The sill type is cut by the sill, and by the tonoo too when it is
    // the only type kept.
    QCOMPARE(d.typesDeChevrons[0].troncature, types == 1 ? 1 : 2);
    for (int i = 0; i < types; ++i) {
        const typeChevronDome &t = d.typesDeChevrons[i];
        QVERIFY(t.troncature >= 0 && t.troncature <= 2);
        QCOMPARE(d.chevronPencheAGauche(i), t.pencheAGauche);
    }
    for (const QVector3D &v : d.typesDeChevrons[0].empreinteBas3D)
        QCOMPARE(v, QVector3D());
    // Only the top rows can be removed: kept type i is the rafter of row i,
    // leaning left and right in turn.
    for (int i = 0; i < types; ++i)
        QCOMPARE(d.typesDeChevrons[i].pencheAGauche, i % 2);
    for (int i = 0; i < types; ++i)
        QVERIFY((d.typesDeChevrons[i].noeudMilieu
                 - d.pointSurface(d.rangees[i].angleNoeud, i % 2 ? d.demiPasAngulaire : 0.0))
                    .length()
                < 1e-5);
    if (types == n) {
        QCOMPARE(d.typesDeChevrons[n - 1].troncature, 1);
        for (const QVector3D &v : d.typesDeChevrons[n - 1].empreinteHaut3D)
            QCOMPARE(v, QVector3D());
    }

    // The sill ring is just wide enough for the two lowest kept types.
    const QVector3D O(0, 0, float(d.epaisseurSabliere));
    const typeChevronDome &t0 = d.typesDeChevrons[0];
    double plusPetit = std::min((t0.coins3D[1] - O).length(), (t0.coins3D[5] - O).length());
    if (types > 1) {
        const typeChevronDome &t1 = d.typesDeChevrons[1];
        plusPetit = std::min({plusPetit, double((t1.coins3D[2] - O).length()),
                              double((t1.coins3D[6] - O).length())});
    }
    QVERIFY(proche(d.diametreInterieurSabliere, 2 * plusPetit, 1e-6));
}

void tst_domenidabeille::extremitesDesChevrons_data()
{
    configurationsValides();
}

// Every corner lies on its face and on its arc; each end lies on the
// surface that cuts it: the sill top, the tonoo cylinder or the face of the
// neighbour above.
void tst_domenidabeille::extremitesDesChevrons()
{
    QFETCH(ParametresDome, p);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));

    const double S = d.epaisseurSabliere;
    const double rayonTonoo = d.diametreTonoo / 2;
    const int types = d.nombreTypesChevrons();
    for (int i = 0; i < types; ++i) {
        const typeChevronDome &t = d.typesDeChevrons[i];
        const QByteArray type = "type " + QByteArray::number(i);
        // The other corner of the same edge: an edge that the end cuts
        // reduce to their crossing has both its corners there, off the arc.
        const int autreBout[8] = {3, 2, 1, 0, 7, 6, 5, 4};
        for (int c = 0; c < 8; ++c) {
            const QVector3D &coin = t.coins3D[c];
            const bool face1 = c < 4;
            const bool extrados = c == 0 || c == 3 || c == 4 || c == 7;
            const QVector3D centre = face1 ? t.centreArcFace1 : t.centreArcFace2;
            const QVector3D milieu = face1 ? t.milieuFace1 : t.milieuFace2;
            const double rayon = extrados ? t.rayonExtrados : t.rayonIntrados;
            if (coin != t.coins3D[autreBout[c]])
                QVERIFY2(proche((coin - centre).length(), rayon, 1e-3 * (1 + rayon)),
                         type + " coin " + QByteArray::number(c));
            QVERIFY2(proche(QVector3D::dotProduct(t.normale, coin - milieu), 0, 1e-3),
                     type + " face " + QByteArray::number(c));
        }
        // Each edge stops on the first surface it meets: the lower ones on
        // the sill top or the face of the neighbour below, the upper ones on
        // the tonoo cylinder or the face of the neighbour above; the type
        // counts the edges that the sill and the tonoo stop.
        const bool basEstA = i % 2 == 0;
        const int bas[4] = {basEstA ? 0 : 3, basEstA ? 1 : 2, basEstA ? 4 : 7, basEstA ? 5 : 6};
        const int haut[4] = {basEstA ? 3 : 0, basEstA ? 2 : 1, basEstA ? 7 : 4, basEstA ? 6 : 5};
        const double tolerance = 1e-5 * (1 + t.rayonExtrados);
        auto surFace = [&](const QVector3D &coin, const QVector3D &point, const QVector3D &n) {
            return proche(QVector3D::dotProduct(n, coin - point), 0, tolerance);
        };
        int surSabliere = 0, surTonoo = 0;
        for (int e = 0; e < 4; ++e) {
            const QVector3D &coinBas = t.coins3D[bas[e]], &coinHaut = t.coins3D[haut[e]];
            if (coinBas == coinHaut)
                continue;
            bool surVoisin = false;
            if (i > 0) {
                const typeChevronDome voisin = d.tournerTypeChevron(
                    d.typesDeChevrons[i - 1], basEstA ? -d.pasAngulaire : d.pasAngulaire);
                surVoisin = surFace(coinBas, voisin.milieuFace2, voisin.normale);
            }
            const bool basSurSabliere = proche(coinBas.z(), S, tolerance);
            QVERIFY2(surVoisin || basSurSabliere, type + " bas " + texte(coinBas));
            surSabliere += basSurSabliere && !surVoisin;
            // The head of the highest kept type has nothing above it but
            // the tonoo. A head on the tonoo is one flat saw cut that
            // touches the ring: its corners stand off the cylinder by at
            // most the gap the type states.
            surVoisin = i + 1 < types
                        && surFace(coinHaut, d.typesDeChevrons[i + 1].milieuFace1,
                                   d.typesDeChevrons[i + 1].normale);
            const double rayon = rayonHorizontal(coinHaut);
            const bool hautSurTonoo = t.aretesSurTonoo > 0 && rayon >= rayonTonoo - tolerance
                                      && rayon <= rayonTonoo + t.jeuTonoo + tolerance;
            QVERIFY2(surVoisin || hautSurTonoo, type + " haut " + texte(coinHaut));
            surTonoo += hautSurTonoo && !surVoisin;
        }
        QVERIFY2(surSabliere <= t.aretesSurSabliere && surTonoo <= t.aretesSurTonoo, type);
        QCOMPARE(t.troncature, t.aretesSurTonoo > 0 ? 1 : t.aretesSurSabliere > 0 ? 2 : 0);
    }
}

void tst_domenidabeille::planches_data()
{
    configurationsValides();
}

// Each rafter lies flat on its board: B at the origin, face 1 at z = 0 and
// face 2 at z = -e, every corner inside the rectangle; the stored rotation
// and shift put the board back where the rafter lies in the dome.
void tst_domenidabeille::planches()
{
    QFETCH(ParametresDome, p);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));

    const float e = float(d.epaisseurChevron);
    for (int i = 0; i < d.nombreTypesChevrons(); ++i) {
        const typeChevronDome &t = d.typesDeChevrons[i];
        const QByteArray type = "type " + QByteArray::number(i);
        const QVector3D A = t.rectangle[0], B = t.rectangle[1], C = t.rectangle[2],
                        D = t.rectangle[3];
        QCOMPARE(B, QVector3D());
        QCOMPARE(A.x(), 0.0f);
        QCOMPARE(C.y(), 0.0f);
        QCOMPARE(D, QVector3D(C.x(), A.y(), 0));
        QVERIFY(proche(t.retombeePlanche, A.y(), 1e-6));
        QVERIFY(proche(t.longueurPlanche, C.x(), 1e-6));
        QVERIFY(t.retombeePlanche > 0 && t.longueurPlanche > 0);
        QCOMPARE(t.epaisseurPlanche, d.epaisseurChevron);
        QCOMPARE(t.coins[0].z(), 0.0f);
        for (int c = 0; c < 8; ++c) {
            const QVector3D &coin = t.coins[c];
            QVERIFY2(proche(coin.z(), c < 4 ? 0.0f : -e, 1e-4), type + " épaisseur " + texte(coin));
            QVERIFY2(coin.x() >= -1e-4 && coin.x() <= C.x() + 1e-4 && coin.y() >= -1e-4
                         && coin.y() <= A.y() + 1e-4,
                     type + " hors planche " + texte(coin));
            const QVector3D pose = t.rotationPose.rotatedVector(coin + t.translationPose);
            QVERIFY2((pose - t.coins3D[c]).length() < 1e-3,
                     type + " pose " + texte(pose) + " / " + texte(t.coins3D[c]));
        }
        const QVector3D ce = t.rotationPose.rotatedVector(t.centreArcPlanche + t.translationPose);
        QVERIFY2((ce - t.centreArc).length() < 1e-3, type + " centre " + texte(ce));
        QCOMPARE(t.pointO, QVector3D(t.centreArcPlanche.x(), A.y(), 0));
        QVERIFY(proche(t.pointO2.y(), A.y() - d.retombeeChevron, 1e-6));

        // The face lines traced cross the whole board, through the
        // footprint points traced on them; what is not traced, and all of
        // a missing neighbour's, stays at the origin.
        for (int l = 0; l < 16; l += 4) {
            const bool dessous = l >= 8;
            const bool absent = dessous ? i == 0 : i == d.nombreTypesChevrons() - 1;
            QVERIFY(t.traitsTraces[l] == t.traitsTraces[l + 3]);
            QVERIFY(t.traitsTraces[l] || !(t.traitsTraces[l + 1] || t.traitsTraces[l + 2]));
            for (int k = 0; k < 4; ++k) {
                QVERIFY(!(absent && t.traitsTraces[l + k]));
                if (!t.traitsTraces[l + k])
                    QCOMPARE(t.traits[l + k], QVector3D());
            }
            if (t.traitsTraces[l]) {
                QCOMPARE(t.traits[l].y(), 0.0f);
                QVERIFY(proche(t.traits[l + 3].y(), A.y(), 1e-6));
            }
        }
        for (double angle : {t.angleTracageA, t.angleTracageD})
            QVERIFY(angle >= 0 && angle <= 3.14159265);
        for (double angle : {t.angleCoupeA, t.angleCoupeD})
            QVERIFY(std::fabs(angle) <= 1.570796325 + 1e-9);
    }
}

void tst_domenidabeille::marquesDesVoisins_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("traces");
    // The rafters above stand on the sill: nothing of theirs on type A.
    QTest::newRow("pied du dessus sur la sablière")
        << dome(1, 3, 15, 1, 12, 20, 30) << 0 << QString();
    QTest::newRow("pied du dessus sur la sablière, sphérique")
        << dome(0, 3, 6, 4, 3, 20, 30) << 1 << QStringLiteral("s3 s1 s2 s0 q3 q2 q0");
    // The inner edges of the head below end on the tonoo.
    QTest::newRow("tête du dessous sur le tonoo")
        << dome(0, 3, 6, 2.5, 3, 31, 0) << 9 << QStringLiteral("s3 s1 s0 q3 q1 q0");
    // The head below is two saw cuts: its inner edges end on the second,
    // against the next rafter of this ring; its top corner of face 1
    // stands above this rafter's extrados, its face's end bearing below it.
    QTest::newRow("tête du dessous pliée")
        << dome(0, 3, 6, 1, 3, 12, 30) << 5 << QStringLiteral("s3 s0 q3 q1 q0");
    // A type of the form's defaults: the top corners of the rafter above
    // stand above its extrados, the inner ones of the rafter below hang
    // under its intrados; every line stays.
    QTest::newRow("défauts non sphérique")
        << ParametresDome::defauts(1) << 2 << QStringLiteral("n3 n2 n0 m3 m1 m0 s3 s1 s0 q3 q1 q0");
}

// The footprint points a builder traces on a type: only the corners of the
// neighbours' ends whose edges end on its face inside its wood, and the
// lines of the neighbours' faces that bear on it; the point table lists
// them and no other.
void tst_domenidabeille::marquesDesVoisins()
{
    QFETCH(ParametresDome, p);
    QFETCH(int, type);
    QFETCH(QString, traces);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY(d.geometrieValide());
    const typeChevronDome &t = d.typesDeChevrons[type];
    const QString table = d.tableChevron(type);
    const char *noms[16] = {"n3", "n1", "n2", "n0", "m3", "m1", "m2", "m0",
                            "s3", "s1", "s2", "s0", "q3", "q1", "q2", "q0"};
    QStringList traces16;
    for (int l = 0; l < 16; ++l) {
        const QString nom = QString::fromLatin1(noms[l]);
        if (t.traitsTraces[l])
            traces16 << nom;
        QCOMPARE(table.contains(QStringLiteral("<strong>") + nom + QStringLiteral("</strong>")),
                 t.traitsTraces[l]);
    }
    QCOMPARE(traces16.join(QLatin1Char(' ')), traces);
}

void tst_domenidabeille::decalageNul_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::newRow("défauts non sphérique") << ParametresDome::defauts(1);
    ParametresDome p = ParametresDome::defauts(0);
    p.diagonaleDernierLosange = 40;
    QTest::newRow("sphérique, diagonale 40 cm") << p;
    p = ParametresDome::defauts(1);
    p.diametreSol = 15;
    p.hauteur = 8;
    p.rayonCourbure = 8;
    p.nombreLosanges = 50;
    p.diagonaleDernierLosange = 50;
    QTest::newRow("grand dôme, 50 losanges") << p.corrige();
}

// Without node offset the joints of a node meet at the node itself: every
// crossing point is the node of its row, and nothing divides by zero.
void tst_domenidabeille::decalageNul()
{
    QFETCH(ParametresDome, p);
    p.decalageNoeud = 0;
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    for (int k = 0; k < d.rangees.size(); ++k) {
        const rangeeDome &r = d.rangees[k];
        QCOMPARE(r.decalageAzimutal, 0.0);
        if (k > 0) {
            QVERIFY(proche(r.angleCroisement, r.angleNoeud, 1e-5));
            QVERIFY(proche(r.azimutCroisement, 0, 1e-6));
        }
        QVERIFY(proche(r.angleNoeudDecale, k == d.rangees.size() - 1 ? 0.0 : r.angleNoeud, 1e-5));
    }
    QVERIFY(d.diametreInterieurSabliere > 0);
    QVERIFY(resultatsDefectueux(d).isEmpty());
}

// When the upper rows lie inside the tonoo opening only the sill row may be
// kept; the sill ring then follows from that one type.
void tst_domenidabeille::unSeulTypeConserve()
{
    domenidabeille d;
    unSeulType().appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    QCOMPARE(d.nombreTypesChevrons(), 1);
    QVERIFY(d.rangees.size() > 1);
    const QVector3D O(0, 0, float(d.epaisseurSabliere));
    const typeChevronDome &t = d.typesDeChevrons[0];
    QVERIFY(proche(d.diametreInterieurSabliere,
                   2 * std::min((t.coins3D[1] - O).length(), (t.coins3D[5] - O).length()), 1e-6));
    QVERIFY(resultatsDefectueux(d).isEmpty());
}

// A profile that goes over its top before the crown edge: the rows near the
// crown keep meridian angles beyond the vertical and fall steadily to the
// sill, and the rafters near the crown rise above the crown edge.
void tst_domenidabeille::profilAuDessusDuTonoo()
{
    ParametresDome p = ParametresDome::defauts(1);
    p.hauteur = 10;
    p.rayonCourbure = 5.3;
    p.decalageNoeud = 3;
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    QVERIFY(d.angleTonoo > 1.570796325);
    QVERIFY(d.anglesRangees[2] > 1.570796325);
    for (int i = 2; i < d.anglesRangees.size(); ++i)
        QVERIFY(d.anglesRangees[i] < d.anglesRangees[i - 1]);
    const typeChevronDome &sommet = d.typesDeChevrons[d.nombreTypesChevrons() - 2];
    QVERIFY(sommet.noeudMilieu.z() > d.hauteur);
    QVERIFY(rayonHorizontal(sommet.noeudMilieu) > d.diametreTonoo / 2);
    QVERIFY(resultatsDefectueux(d).isEmpty());
}

void tst_domenidabeille::extremes_data()
{
    tableDesExtremes();
}

// Over the form's extremes every computation ends, and no result holds a
// value that is not a number or a negative count; a dome that cannot be
// built says so and keeps no result.
void tst_domenidabeille::extremes()
{
    QFETCH(ParametresDome, p);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(resultatsDefectueux(d).isEmpty(), qPrintable(resultatsDefectueux(d)));
    if (d.geometrieValide()) {
        QVERIFY(d.messageGeometrie().isEmpty());
        QVERIFY(d.nombreTypesChevrons() >= 1);
        QVERIFY(d.volume() > 0 && d.surfaceDeToit() > 0);
    } else {
        QVERIFY(!d.messageGeometrie().isEmpty());
        QCOMPARE(d.nombreTypesChevrons(), 0);
        QVERIFY(d.anglesRangees.isEmpty() && d.rangees.isEmpty());
        QCOMPARE(d.volume(), 0.0);
        QCOMPARE(d.surfaceDeToit(), 0.0);
    }
}

void tst_domenidabeille::refusMotives_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<int>("etat");
    ParametresDome p = ParametresDome::defauts(1);
    p.rayonCourbure = 1;
    QTest::newRow("rayon sous la demi-corde, hors formulaire")
        << p << int(domenidabeille::ProfilImpossible);
    p = ParametresDome::defauts(1);
    p.rayonCourbure = 0;
    QTest::newRow("rayon nul") << p << int(domenidabeille::ProfilImpossible);
    p = ParametresDome::defauts(1);
    p.nombreLosanges = 0;
    QTest::newRow("aucun losange") << p << int(domenidabeille::ParametresImpossibles);
    p.nombreLosanges = -3;
    QTest::newRow("losanges négatifs") << p << int(domenidabeille::ParametresImpossibles);
    p = ParametresDome::defauts(0);
    p.diametreTonoo = 9;
    QTest::newRow("tonoo aussi large que le sol")
        << p << int(domenidabeille::ParametresImpossibles);
    p = ParametresDome::defauts(0);
    p.hauteur = 0.02;
    QTest::newRow("hauteur sous la sablière") << p << int(domenidabeille::ParametresImpossibles);
    p = ParametresDome::defauts(1);
    p.hauteur = std::nan("");
    QTest::newRow("hauteur non numérique") << p << int(domenidabeille::ParametresImpossibles);
    // The rows of a profile that rises above the crown edge do not reach
    // the sill.
    p = ParametresDome::defauts(1);
    p.hauteur = 3;
    p.diametreSol = 12;
    p.diametreTonoo = 1.5;
    p.rayonCourbure = 3.06;
    p.nombreLosanges = 20;
    QTest::newRow("profil plus haut que le tonoo") << p << int(domenidabeille::ProfilTropHaut);
    p = ParametresDome::defauts(1);
    p.distanceNoeudTonoo = 700;
    QTest::newRow("premier noeud sous la sablière") << p << int(domenidabeille::RangeesImpossibles);
    p = ParametresDome::defauts(1);
    p.nombreLosanges = 12;
    QTest::newRow("losanges trop plats") << p << int(domenidabeille::TonooInaccessible);
    p = ParametresDome::defauts(0);
    p.decalageNoeud = 0;
    QTest::newRow("chevron de sablière trop court") << p << int(domenidabeille::ChevronTropCourt);
    p = ParametresDome::defauts(1);
    p.retombeeChevron = 500;
    QTest::newRow("retombée trop grande") << p << int(domenidabeille::RetombeeTropGrande);
}

// Domes that were refused for a reason that did not hold: an end that a lost
// sign put on the wrong side of the profile, a wrong reason given for a
// profile that rises above the crown edge, two end cuts that cross inside
// the board on one edge only. Each is built, and every edge of every piece
// runs forwards.
void tst_domenidabeille::domesConstruits_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<bool>("areteNulle");
    // The height of the sill rafter's lower end, where it is checked.
    QTest::addColumn<double>("zBasSabliere");
    const double libre = std::nan("");
    ParametresDome p = ParametresDome::defauts(1);
    p.hauteur = 3;
    p.diametreSol = 12;
    p.diametreTonoo = 2.5;
    p.rayonCourbure = 3;
    p.nombreLosanges = 20;
    QTest::newRow("bout bas de la sablière sous le profil") << p.corrige() << false << -2.36056;
    p = ParametresDome::defauts(0);
    QTest::newRow("sphérique par défaut, coin de sablière") << p << true << libre;
    p = ParametresDome::defauts(0);
    p.hauteur = 3;
    p.diametreSol = 12;
    p.diametreTonoo = 2.5;
    p.nombreLosanges = 30;
    QTest::newRow("sphérique bas, coupes croisées") << p.corrige() << true << libre;
    p = ParametresDome::defauts(1);
    p.hauteur = 3;
    p.diametreSol = 6;
    p.diametreTonoo = 4;
    p.rayonCourbure = 8;
    p.nombreLosanges = 30;
    p.decalageNoeud = 30;
    QTest::newRow("tonoo atteint au-delà du bout du chevron") << p.corrige() << false << libre;
}

void tst_domenidabeille::domesConstruits()
{
    QFETCH(ParametresDome, p);
    QFETCH(bool, areteNulle);
    QFETCH(double, zBasSabliere);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    QVERIFY2(resultatsDefectueux(d).isEmpty(), qPrintable(resultatsDefectueux(d)));
    double plusCourte = std::numeric_limits<double>::infinity();
    for (const typeChevronDome &t : d.typesDeChevrons)
        plusCourte = std::min(plusCourte, plusCourteArete(t));
    QVERIFY2(plusCourte >= -1e-5, QByteArray::number(plusCourte));
    if (areteNulle)
        QVERIFY2(plusCourte < 1e-5, QByteArray::number(plusCourte));
    // The lower end of the sill rafter lies below the sill, on the profile.
    const typeChevronDome &sabliere = d.typesDeChevrons[0];
    QVERIFY(sabliere.extremiteBas.z() < d.epaisseurSabliere);
    if (!std::isnan(zBasSabliere))
        QVERIFY2(proche(sabliere.extremiteBas.z(), zBasSabliere, 1e-4),
                 texte(sabliere.extremiteBas));
}

// The profile circle joins the sill edge to the crown edge only when its
// radius is at least half of their chord: a millimetre under it the
// profile is impossible, a millimetre over it is not.
void tst_domenidabeille::bordDuCercleDeProfil_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<double>("ecart");
    struct Forme
    {
        const char *nom;
        double hauteur, sol, tonoo;
    };
    const Forme formes[] = {{"défauts", 5, 9, 3}, {"haut", 10, 9, 3}, {"bas et large", 3, 15, 1.5}};
    for (const Forme &f : formes)
        for (double ecart : {-0.001, 0.001}) {
            ParametresDome p = ParametresDome::defauts(1);
            p.hauteur = f.hauteur;
            p.diametreSol = f.sol;
            p.diametreTonoo = f.tonoo;
            const double corde =
                std::hypot(f.sol / 2 - f.tonoo / 2, f.hauteur - p.epaisseurSabliere / 100);
            p.rayonCourbure = corde / 2 + ecart;
            QTest::addRow("%s, %+g m", f.nom, ecart) << p << ecart;
        }
}

void tst_domenidabeille::bordDuCercleDeProfil()
{
    QFETCH(ParametresDome, p);
    QFETCH(double, ecart);
    domenidabeille d;
    p.appliquer(d);
    QCOMPARE(d.etatGeometrie() == domenidabeille::ProfilImpossible, ecart < 0);
    QVERIFY2(resultatsDefectueux(d).isEmpty(), qPrintable(resultatsDefectueux(d)));
}

namespace {

// Where a dome's heads meet the tonoo, against the independent model: the
// highest kept type ends on the tonoo alone; every head cut on the tonoo
// touches it (what its cuts leave of the end stands off the cylinder by
// less than 0.1 mm), with its corners off the cylinder by no more than the
// gap the type states, which is the largest of them, and reach below the
// ring's foot and above its top by what the type states; no point of any end
// lies more than 0.1 mm inside the tonoo. Empty when all holds.
// auCentimetre: no head may leave more than a centimetre beyond what its
// edges force, even where the model's chord cut leaves more.
QByteArray defautAuTonoo(const domenidabeille &d, const domeModele &modele,
                         bool auCentimetre = false)
{
    const int types = d.nombreTypesChevrons();
    if (d.typesDeChevrons[types - 1].aretesSurTonoo != 4)
        return "le type du haut ne finit pas sur le tonoo";
    const double rayonTonoo = d.diametreTonoo / 2;
    const double basTonoo = d.hauteur - d.retombeeTonoo;
    for (int k = 0; k < types; ++k) {
        const typeChevronDome &t = d.typesDeChevrons[k];
        if (t.aretesSurTonoo == 0)
            continue;
        const QByteArray type = "type " + QByteArray::number(k);
        const chevronModele &m = modele.types[k];
        if (!(std::fabs(m.appuiTonoo) <= 1e-4))
            return type + " ne porte pas sur le tonoo : " + QByteArray::number(m.appuiTonoo);
        const bool basEstA = t.pencheAGauche == 0;
        const typeChevronDome::pliExtremite &pli =
            t.plisExtremites[basEstA ? typeChevronDome::extremiteD : typeChevronDome::extremiteA];
        // A head the calculation cuts otherwise than the model's chord cut
        // bears with each of its cuts on the tonoo or on the rafter above.
        const bool recoupee = m.excesTonoo > 0.01 - 1e-4 && (t.aretesSurTonoo == 4 || pli.present);
        if (recoupee && !(appuiDesCoupes(d, k) <= 1e-4))
            return type + " coupes qui ne portent pas sur le tonoo : "
                   + QByteArray::number(appuiDesCoupes(d, k));
        const int haut[4] = {basEstA ? 3 : 0, basEstA ? 2 : 1, basEstA ? 7 : 4, basEstA ? 6 : 5};
        double jeu = 0, descente = 0, depassement = 0;
        // Beyond how near its edges ever come to the tonoo, what the head's
        // cuts leave at its corners and crease.
        double exces = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = haut[i];
            const QVector3D &coin = t.coins3D[c];
            // On either face of the rafter above: the lattice can bring
            // its far face to the head.
            bool surVoisin = false;
            if (k + 1 < types) {
                const typeChevronDome &v = d.typesDeChevrons[k + 1];
                for (const QVector3D &face : {v.milieuFace1, v.milieuFace2})
                    surVoisin = surVoisin
                                || std::fabs(QVector3D::dotProduct(v.normale, coin - face))
                                       < 1e-5 * (1 + t.rayonExtrados);
            }
            if (!surVoisin) {
                jeu = std::max(jeu, rayonHorizontal(coin) - rayonTonoo);
                descente = std::max(descente, basTonoo - coin.z());
                depassement = std::max(depassement, coin.z() - d.hauteur);
                if (!std::isnan(m.plusPresTonoo[i]))
                    exces =
                        std::max(exces, rayonHorizontal(coin) - rayonTonoo - m.plusPresTonoo[i]);
            }
        }
        if (pli.present)
            for (int face = 0; face < 2; ++face) {
                const QVector3D &p = face == 0 ? pli.face1 : pli.face2;
                jeu = std::max(jeu, rayonHorizontal(p) - rayonTonoo);
                descente = std::max(descente, basTonoo - p.z());
                depassement = std::max(depassement, p.z() - d.hauteur);
                exces = std::max(exces, rayonHorizontal(p) - rayonTonoo
                                            - std::max(m.plusPresTonoo[2 * face],
                                                       m.plusPresTonoo[2 * face + 1]));
            }
        // A head cut on the tonoo leaves no more beyond what its
        // edges' own course forces than the model's chord cut, and no more
        // than a centimetre where that cut did.
        const double admis = auCentimetre ? 0.01 : std::max(0.01, m.excesTonoo);
        if (!std::isnan(m.excesTonoo) && exces > admis + 1e-4)
            return type + " jeu évitable " + QByteArray::number(exces) + " / "
                   + QByteArray::number(m.excesTonoo);
        // A head cut on the tonoo alone reaches lowest at a corner; where
        // the rafter above cuts it too, the saw cut's end may reach lower
        // between the corners.
        if (t.aretesSurTonoo == 4 ? !proche(descente, t.descenteSousTonoo, 1e-5)
                                  : !(t.descenteSousTonoo >= descente - 1e-5))
            return type + " descente " + QByteArray::number(t.descenteSousTonoo) + " / "
                   + QByteArray::number(descente);
        if (t.aretesSurTonoo == 4 ? !proche(depassement, t.depassementTonoo, 1e-5)
                                  : !(t.depassementTonoo >= depassement - 1e-5))
            return type + " dépassement " + QByteArray::number(t.depassementTonoo) + " / "
                   + QByteArray::number(depassement);
        if (!proche(jeu, t.jeuTonoo, 1e-5))
            return type + " jeu " + QByteArray::number(t.jeuTonoo) + " / "
                   + QByteArray::number(jeu);
    }
    const double enfoncement = enfoncementDansTonoo(d);
    if (enfoncement > 1e-4)
        return "bout dans le tonoo de " + QByteArray::number(enfoncement);
    return QByteArray();
}

// The deepest overlap between two rafters that a built dome may keep, in
// metres, and how much deeper the calculation may find it than the test
// on its pieces as stored, whose points are rounded to single precision.
const double chevauchementAdmis = 5e-4;
const double arrondiPieces = 1e-5;

// A dome refused because two rafters would run into each other: the
// independent model builds that lattice, and its own rafters run into each
// other deeper than a built dome may keep them (less the 0.1 mm by which
// the model's corners may differ from the calculation's): as its samples
// find, or else as its search box by box finds the two types the refusal
// names.
bool chevauchementConfirme(const domenidabeille &d, const domeModele &modele)
{
    if (d.etatGeometrie() != domenidabeille::ChevronsChevauchants || !modele.construit)
        return false;
    const double seuil = chevauchementAdmis - 1e-4;
    if (chevauchementEntreChevrons(modele.types, modele.pas, d.nombreLosanges).profondeur > seuil)
        return true;
    const QRegularExpressionMatch noms =
        QRegularExpression(QStringLiteral("type ([A-Z]) entreraient .* de type ([A-Z]) "))
            .match(d.raisonDuRefus());
    return noms.hasMatch()
           && chevauchementParBoites(modele.types, modele.pas, d.nombreLosanges,
                                     noms.captured(1).at(0).unicode() - u'A',
                                     noms.captured(2).at(0).unicode() - u'A', seuil)
                  > seuil;
}

} // namespace

// Ordinary domes, as a user tries them: the calculation builds exactly the
// domes that the independent model builds, with the model's corners; every
// dome built has pieces whose four edges run forwards and that run neither
// into the rafters they butt against nor into the sill.
namespace {

// What is wrong with one dome of a grid, against the independent model:
// a refusal that the model does not confirm; a built dome whose corners
// are not the model's, whose pieces run backwards, into the rafters they
// butt against, into the sill, into other rafters or into the tonoo, or
// whose heads do not bear on the tonoo as their types state. Empty when
// all holds; `construit` tells whether the dome was built.
QByteArray defautDeGrille(const ParametresDome &p, bool &construit)
{
    domenidabeille d;
    p.appliquer(d);
    construit = d.geometrieValide();
    if (!resultatsDefectueux(d).isEmpty())
        return "résultat défectueux";
    const domeModele modele = modeliserDome(p);
    if (!d.geometrieValide())
        return chevauchementConfirme(d, modele) || !modele.construit ? QByteArray()
                                                                     : "refusé à tort";
    if (!modele.construit)
        return "refusé par le modèle";
    if (!(ecartCoins(d, modele) <= 1e-4))
        return "coins " + QByteArray::number(ecartCoins(d, modele));
    for (const typeChevronDome &t : d.typesDeChevrons)
        if (!(plusCourteArete(t) >= -1e-5))
            return "arête à rebours";
    const chevauchements c = chevauchementsMaximaux(d);
    if (!(c.chevrons <= 1e-4 && c.sabliere <= 1e-4))
        return "chevauchement " + QByteArray::number(std::max(c.chevrons, c.sabliere));
    const QByteArray auTonoo = defautAuTonoo(d, modele);
    if (!auTonoo.isEmpty())
        return auTonoo;
    const double dedans = chevauchementEntreChevrons(d).profondeur;
    if (!(dedans <= chevauchementAdmis + arrondiPieces))
        return "chevron dans un autre de " + QByteArray::number(dedans);
    return QByteArray();
}

// Empty when the dome from p is built and passes the grid's checks;
// otherwise what fails, or that it is refused.
QByteArray defautDuDomeConstruit(const ParametresDome &p)
{
    bool construit = false;
    const QByteArray defaut = defautDeGrille(p, construit);
    return construit ? defaut : QByteArrayLiteral("refusé");
}

} // namespace

// Ordinary domes, as a user tries them: the calculation builds exactly the
// domes that the independent model builds, with the model's corners; every
// dome built has pieces whose four edges run forwards and that run neither
// into the rafters they butt against nor into the sill.
void tst_domenidabeille::grilleDeDomesCourants()
{
    int construits = 0;
    for (int type : {0, 1})
        for (double hauteur : {3.0, 5.0, 8.0})
            for (double sol : {6.0, 12.0, 15.0})
                for (double tonoo : {1.5, 4.0})
                    for (double rayon : {3.0, 5.0, 8.0})
                        for (int losanges : {20, 40})
                            for (double decalage : {6.0, 30.0}) {
                                if (type == 0 && rayon != 3.0)
                                    continue;
                                const ParametresDome p =
                                    dome(type, hauteur, sol, tonoo, rayon, losanges, decalage);
                                const QByteArray nom =
                                    QByteArray::number(type) + " H " + QByteArray::number(hauteur)
                                    + " D " + QByteArray::number(sol) + " T "
                                    + QByteArray::number(tonoo) + " R " + QByteArray::number(rayon)
                                    + " n " + QByteArray::number(losanges) + " décalage "
                                    + QByteArray::number(decalage);
                                bool construit = false;
                                const QByteArray defaut = defautDeGrille(p, construit);
                                QVERIFY2(defaut.isEmpty(), nom + " " + defaut);
                                construits += construit;
                            }
    QVERIFY(construits > 0);
}

// Domes that were built with rafters centimetres off the lattice, or
// refused though they can be built, or built with pieces running into
// their neighbours: every rafter radius and every corner lies where the
// independent model puts it, every edge runs forwards and no piece runs
// into the rafters it butts against or into the sill.
void tst_domenidabeille::domesContreLeModele_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::newRow("défauts non sphérique") << ParametresDome::defauts(1);
    QTest::newRow("défauts sphérique") << ParametresDome::defauts(0);
    QTest::newRow("croisement de rangée presque sur le méridien") << dome(1, 6, 9, 3, 7, 40, 6);
    QTest::newRow("pied coupé par la sablière et le voisin") << dome(1, 3, 12, 1.5, 4, 20, 6);
    QTest::newRow("chevron qui entrait dans son voisin") << dome(1, 3, 15, 2.5, 5, 20, 6);
    QTest::newRow("grand dôme, 50 losanges") << dome(1, 8, 15, 3, 8, 50, 6);
    // Heads that ended on the face of a type removed in the tonoo opening,
    // short of the tonoo.
    QTest::newRow("tête du type gardé le plus haut") << dome(1, 3.5, 7.5, 3.5, 4.5, 12, 0);
    QTest::newRow("têtes du haut en partie sur le tonoo") << dome(1, 3, 12, 1.5, 4, 20, 6);
    // Heads cut on the tonoo between corners on its cylinder, their middle
    // inside it.
    QTest::newRow("coupe sur le tonoo qui y entrait") << dome(0, 5, 6, 4, 3, 20, 6);
    QTest::newRow("coupe composée sur le tonoo et le voisin") << dome(1, 8, 12, 3, 8, 20, 6);
    // The top rafters graze the tonoo: some of their edges pass beside it,
    // the saw cut still touches it.
    QTest::newRow("chevrons du haut qui frôlent le tonoo") << dome(0, 3, 9, 4, 3, 20, 6);
    // Rafters that run 0.3 mm into others, within what a built dome may
    // keep.
    QTest::newRow("chevrons presque chevauchants") << dome(1, 5, 9, 2.5, 4.5, 40, 15);
    // Saw cuts that touch the tonoo only a little short of where they
    // would leave an edge of the head: 1.5 cm to 3 cm out, and within 0.8
    // mm of it.
    QTest::newRow("coupe qui touche le tonoo avant de quitter une arête")
        << dome(1, 7, 7.5, 3.5, 7, 12, 0);
    QTest::newRow("coupe qui touche le tonoo de justesse") << dome(1, 3, 7.5, 3.5, 10, 20, 6);
    // An end cut almost along the rafter's faces, which its ring neighbour
    // clears; measured along the faces rather than square to the cut, it
    // seemed to run into it.
    QTest::newRow("bout coupé presque le long des faces") << dome(1, 3, 9, 2.5, 8, 12, 0);
    // An end whose edges stop on the neighbour's face and on the tonoo, its
    // corners off one plane: its ruled surface stays out of the neighbour.
    QTest::newRow("bout gauche sur le voisin et le tonoo") << dome(1, 3, 6, 1.5, 5, 20, 6);
    // A sphere cut low, wider at mid-height than at the sill, nearly flat
    // and closing in near the sill: its sill-row rafters run into none of
    // the others.
    ParametresDome boule = ParametresDome::defauts(0);
    boule.hauteur = 10;
    boule.diametreSol = 4;
    QTest::newRow("dôme en boule") << boule.corrige();
    // A nearly straight rafter, of a radius of 227 km, that was refused:
    // its ends were sought a millionth of a radian, 23 cm, past its
    // neighbours' faces.
    QTest::newRow("chevron presque droit") << dome(1, 5, 15, 2.5, 5, 30, 0);
    // A foot on the sill and on the face of the rafter below, its corners
    // not in one plane.
    QTest::newRow("pied sur la sablière et le voisin") << dome(1, 6, 6, 2.5, 3, 30, 6);
}

void tst_domenidabeille::domesContreLeModele()
{
    QFETCH(ParametresDome, p);
    const QByteArray defaut = defautDuDomeConstruit(p);
    QVERIFY2(defaut.isEmpty(), defaut);
    domenidabeille d;
    p.appliquer(d);
    const domeModele modele = modeliserDome(p);
    for (int k = 0; k < d.nombreTypesChevrons(); ++k) {
        const typeChevronDome &t = d.typesDeChevrons[k];
        QCOMPARE(t.aretesSurSabliere, modele.types[k].aretesSurSabliere);
        // A head under the highest type that the chord saw cut leaves
        // centimetres off the tonoo, cut in two, ends its top edges on the
        // rafter above and its inner edges on the tonoo; by one tilted saw
        // cut, one to three of its edges on either.
        const bool recoupee =
            k + 1 < d.nombreTypesChevrons() && modele.types[k].excesTonoo > 0.01 - 1e-4;
        if (recoupee && t.plisExtremites[t.pencheAGauche == 0 ? 1 : 0].present)
            QCOMPARE(t.aretesSurTonoo, 2);
        else if (recoupee && modele.types[k].aretesSurTonoo < 4)
            QVERIFY(t.aretesSurTonoo >= 1 && t.aretesSurTonoo <= 3);
        else
            QCOMPARE(t.aretesSurTonoo, modele.types[k].aretesSurTonoo);
    }
}

// Heads on the tonoo whose chord saw cut leaves centimetres to close at
// their corners beyond what their edges' course forces: each is two saw
// cuts meeting in a crease across the board, each cut bearing on the
// tonoo, or, for a head that the rafter above cuts too (the type
// `sousLeHaut` places below the highest), the first along that rafter's
// face, within its board, and the second on the tonoo, whether the chord
// cut ended two, three or a whole face's edges on that rafter; no more than a
// centimetre is left at the corners on the tonoo and the crease beyond
// that. The crease lies on both faces between the arcs, and on the board
// between the arcs, inside its rectangle, its two cut lines running inside
// the board from the corners to it; the type's text, its point table and
// the guide name the two cuts and the gap.
void tst_domenidabeille::tetesEnDeuxCoupes_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<int>("sousLeHaut");
    QTest::newRow("7 cm à la corde, 20 losanges") << dome(1, 5, 12, 4, 3, 20, 6) << 0;
    QTest::newRow("6 cm à la corde, rayon 8 m") << dome(1, 5, 12, 4, 8, 20, 6) << 0;
    QTest::newRow("5 cm à la corde, décalage 30 cm") << dome(1, 8, 12, 4, 8, 20, 30) << 0;
    QTest::newRow("2 cm à la corde, petit tonoo") << dome(1, 5, 6, 1.5, 8, 20, 6) << 0;
    // Two cuts within the centimetre that the tilts nearest the best one
    // cut do not lead to.
    QTest::newRow("7 cm à la corde, tonoo de 1 m, 12 losanges") << dome(1, 4, 9, 1, 12, 12, 6) << 0;
    QTest::newRow("3 cm à la corde, 30 losanges") << dome(1, 5, 7.5, 4, 10, 30, 0) << 0;
    // Two cuts within the centimetre that the six best tilts of the fan do
    // not lead to.
    QTest::newRow("3 cm à la corde, 40 losanges") << dome(1, 4, 6, 4, 12, 40, 0) << 0;
    QTest::newRow("2 cm à la corde, tonoo de 2.5 m") << dome(1, 6, 6, 2.5, 12, 30, 0) << 0;
    // Within the centimetre once the two cuts' tilts are moved two at a
    // time: moved one at a time, they stop a tenth of a millimetre beyond.
    QTest::newRow("3 cm à la corde, rayon 12 m, tonoo de 4 m")
        << dome(1, 4, 7.5, 4, 12, 30, 0) << 0;
    // Within the centimetre once the two cuts are tilted apart about both
    // axes: with the same tilt across the board they stay 1.2 to 3.9 cm
    // beyond what the edges force.
    QTest::newRow("11 cm à la corde, tonoo de 1.5 m, 12 losanges")
        << dome(1, 5, 9, 1.5, 10, 12, 15) << 0;
    QTest::newRow("8 cm à la corde, tonoo de 1.5 m, hauteur 3 m")
        << dome(1, 3, 7.5, 1.5, 12, 12, 15) << 0;
    QTest::newRow("5 cm à la corde, sphérique, tonoo de 4 m") << dome(0, 5, 9, 4, 3, 20, 0) << 0;
    // Within the centimetre from a grid of tilts about the untilted cut,
    // not from one about the best single cut.
    QTest::newRow("6 cm à la corde, diamètre au sol de 12 m") << dome(1, 5, 12, 4, 8, 20, 0) << 0;
    QTest::newRow("16 cm à la corde, tonoo de 1 m, 12 losanges")
        << dome(1, 6, 7.5, 1, 10, 12, 0) << 0;
    // Within the centimetre once each cut need only leave the edges it ends
    // running forwards from the foot: 1.3 to 1.5 cm beyond where each also
    // had to leave the other cut's.
    QTest::newRow("4 cm à la corde, sol de 15 m, rayon 3 m") << dome(1, 3, 15, 4, 3, 25, 0) << 0;
    QTest::newRow("3 cm à la corde, 40 losanges, rayon 12 m") << dome(1, 8, 6, 4, 12, 40, 0) << 0;
    QTest::newRow("3 cm à la corde, décalage 30 cm, tonoo de 2.5 m")
        << dome(1, 7, 6, 2.5, 8, 20, 30) << 0;
    QTest::newRow("5 cm à la corde, sphérique, hauteur 3 m") << dome(0, 3, 6, 3.5, 8, 20, 6) << 0;
    // And moving three and four tilts at once, where the top corners and
    // the crease both leave the most: 1.3 cm beyond moving two at a time.
    QTest::newRow("22 cm à la corde, sphérique, tonoo de 3.5 m")
        << dome(0, 5, 6, 3.5, 4.5, 20, 0) << 0;
    // Within the centimetre only from starts spread over the four tilts,
    // sought once the dome builds: 1.0 to 1.1 cm beyond from the fans and
    // the grid of tilts.
    QTest::newRow("5 cm à la corde, rayon 7 m, tonoo de 4 m") << dome(1, 6, 6, 4, 7, 25, 6) << 0;
    QTest::newRow("6 cm à la corde, rayon 12 m, tonoo de 2.5 m")
        << dome(1, 3, 6, 2.5, 12, 20, 6) << 0;
    QTest::newRow("9 cm à la corde, hauteur 8 m, sol de 10.5 m")
        << dome(1, 8, 10.5, 3.5, 8, 20, 6) << 0;
    QTest::newRow("3 cm à la corde, contre le chevron voisin") << dome(1, 3, 6, 4, 3, 20, 6) << 1;
    QTest::newRow("8 cm à la corde, contre le chevron voisin, sphérique")
        << dome(0, 5, 7.5, 3.5, 3, 20, 0) << 1;
    QTest::newRow("5 cm à la corde, trois arêtes contre le chevron voisin, intrados 2 au tonoo")
        << dome(1, 5, 7.5, 2.5, 10, 20, 6) << 1;
    QTest::newRow("2 cm à la corde, trois arêtes contre le chevron voisin, intrados 1 au tonoo")
        << dome(1, 7, 15, 2.5, 5, 20, 0) << 1;
    QTest::newRow("2 cm à la corde, une face contre le chevron voisin")
        << dome(1, 5, 7.5, 3.5, 8, 20, 30) << 1;
    // Against the rafter above, two cuts within the centimetre that the
    // tilts nearest the untilted cut do not lead to, the best of a fan do.
    QTest::newRow("2 cm à la corde, contre le chevron voisin, sphérique, 10.5 m")
        << dome(0, 3, 10.5, 4, 3, 20, 0) << 1;
    QTest::newRow("2 cm à la corde, contre le chevron voisin, 12 losanges")
        << dome(1, 5, 7.5, 2.5, 7, 12, 0) << 1;
    QTest::newRow("2 cm à la corde, contre le chevron voisin, hauteur 8 m")
        << dome(1, 8, 6, 4, 4.5, 20, 0) << 1;
}

void tst_domenidabeille::tetesEnDeuxCoupes()
{
    QFETCH(ParametresDome, p);
    QFETCH(int, sousLeHaut);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    // The way out, which does not seek the heads' cuts as far, builds it too.
    QVERIFY(domenidabeille::causeDuRefus(p).isEmpty());
    const domeModele modele = modeliserDome(p);
    QVERIFY(modele.construit);
    const int k = d.nombreTypesChevrons() - 1 - sousLeHaut;
    const typeChevronDome &t = d.typesDeChevrons[k];
    const chevronModele &m = modele.types[k];
    QVERIFY2(m.excesTonoo > 0.01, QByteArray::number(m.excesTonoo));
    const bool teteEnA = t.pencheAGauche == 1;
    const typeChevronDome::pliExtremite &pli =
        t.plisExtremites[teteEnA ? typeChevronDome::extremiteA : typeChevronDome::extremiteD];
    const typeChevronDome::pliExtremite &pliPlanche =
        t.plis[teteEnA ? typeChevronDome::extremiteA : typeChevronDome::extremiteD];
    QVERIFY(pli.present && pliPlanche.present);
    QVERIFY(!t.plisExtremites[teteEnA ? 1 : 0].present);
    QVERIFY2(appuiDesCoupes(d, k) <= 1e-4, QByteArray::number(appuiDesCoupes(d, k)));
    const QByteArray auTonoo = defautAuTonoo(d, modele);
    QVERIFY2(auTonoo.isEmpty(), auTonoo);
    // The crease and the corners, beyond how near their edges come.
    const double rayonTonoo = d.diametreTonoo / 2;
    const int haut[4] = {teteEnA ? 0 : 3, teteEnA ? 1 : 2, teteEnA ? 4 : 7, teteEnA ? 5 : 6};
    double exces = 0, jeu = 0;
    // Under the highest type, the top corners end on the rafter above.
    for (int i = sousLeHaut > 0 ? 1 : 0; i<4; i += sousLeHaut> 0 ? 2 : 1) {
        const double j = rayonHorizontal(t.coins3D[haut[i]]) - rayonTonoo;
        jeu = std::max(jeu, j);
        exces = std::max(exces, j - m.plusPresTonoo[i]);
    }
    const QVector3D plis[2] = {pli.face1, pli.face2};
    const QVector3D faces[2] = {t.milieuFace1, t.milieuFace2};
    const QVector3D centres[2] = {t.centreArcFace1, t.centreArcFace2};
    for (int face = 0; face < 2; ++face) {
        const double j = rayonHorizontal(plis[face]) - rayonTonoo;
        jeu = std::max(jeu, j);
        exces =
            std::max(exces, j - std::max(m.plusPresTonoo[2 * face], m.plusPresTonoo[2 * face + 1]));
        QVERIFY(std::fabs(QVector3D::dotProduct(t.normale, plis[face] - faces[face])) < 1e-5);
        const double r = (plis[face] - centres[face]).length();
        QVERIFY(r > t.rayonIntrados && r < t.rayonExtrados);
    }
    QVERIFY2(exces <= 0.01 + 1e-5, QByteArray::number(exces));
    QVERIFY(proche(jeu, t.jeuTonoo, 1e-5));
    // On the board: the two cut lines of face 1 and face 2 run between the
    // arcs from the corners to the crease, inside the rectangle.
    const QVector3D &C = t.rectangle[typeChevronDome::rectC];
    const QVector3D &A = t.rectangle[typeChevronDome::rectA];
    const int bord[2][2] = {{haut[0], haut[1]}, {haut[2], haut[3]}};
    const QVector3D plisPlanche[2] = {pliPlanche.face1, pliPlanche.face2};
    for (int face = 0; face < 2; ++face)
        for (int coin : bord[face])
            for (int i = 0; i <= 20; ++i) {
                const QVector3D x =
                    t.coins[coin] + (i / 20.0f) * (plisPlanche[face] - t.coins[coin]);
                const double r = QVector2D(x - t.centreArcPlanche).length();
                QVERIFY2(r >= t.rayonIntrados - 1e-4 && r <= t.rayonExtrados + 1e-4,
                         qPrintable(QString::number(r)));
                QVERIFY(x.x() >= -1e-4 && x.x() <= C.x() + 1e-4 && x.y() >= -1e-4
                        && x.y() <= A.y() + 1e-4);
            }
    QVERIFY(chevauchementEntreChevrons(d).profondeur <= chevauchementAdmis);
    QVERIFY(enfoncementDansTonoo(d) <= 1e-4);
    const QString lettre(QChar('A' + k));
    QVERIFY(d.texteChevron(k).contains(
        QStringLiteral("deux coupes droites qui se rejoignent en un pli")));
    const QString contreVoisin = QStringLiteral("la seconde touchant le Tonoo");
    QCOMPARE(d.texteChevron(k).contains(contreVoisin), sousLeHaut > 0);
    QVERIFY(sousLeHaut == 0 || d.texteAideConstruction().contains(contreVoisin));
    QVERIFY(d.texteChevron(k).contains(QStringLiteral("angle de coupe de la seconde coupe")));
    QVERIFY(d.tableChevron(k).contains(teteEnA ? QStringLiteral("VPA") : QStringLiteral("VPD")));
    QVERIFY(d.texteAideConstruction().contains(QStringLiteral("Les têtes des chevrons de type ")
                                               + lettre));
}

// Heads cut by the rafter above and by the tonoo whose chord saw cut
// leaves over a centimetre beyond what their edges force, and that two cuts
// (the first along that rafter's face, the second on the tonoo) do not
// close: one saw cut tilted leaves no more than a centimetre beyond at its
// corners on it. Each edge ends on that cut or on the rafter above, at
// least one on each, the corners on the cut clear of that rafter's face;
// the dome passes the grid's checks, and the type's text names both and
// the gap.
void tst_domenidabeille::tetesComposeesInclinees_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<double>("jeuAuPlus");
    QTest::newRow("une face contre le chevron voisin, 2.3 cm à la corde")
        << dome(1, 3, 6, 3.5, 4.5, 25, 15) << 0.001;
    QTest::newRow("trois arêtes contre le chevron voisin, 1.8 cm à la corde")
        << dome(1, 3, 6, 4, 7, 25, 15) << 0.001;
    // Two cuts leave 1.7 cm beyond what the edges force.
    QTest::newRow("deux coupes qui ne suffisent pas, 2.5 cm à la corde")
        << dome(1, 6, 9, 4, 10, 25, 30) << 0.001;
    QTest::newRow("deux arêtes sur le tonoo, 1 cm à la corde")
        << dome(1, 6, 6, 4, 7, 25, 30) << 0.01;
    // No tilt of two cuts fits.
    QTest::newRow("sans deux coupes possibles, 1.6 cm à la corde")
        << dome(1, 7, 6, 4, 8, 30, 30) << 0.003;
    // Only a tilt within a degree-wide band fits, which the fan's steps of
    // five degrees miss: sought on a grid a degree apart once the dome
    // builds, where the fan's best leave 1.9 cm.
    QTest::newRow("une arête sur le tonoo, 1.9 cm à la corde")
        << dome(1, 4, 6, 3.5, 7, 25, 30) << 0.002;
}

void tst_domenidabeille::tetesComposeesInclinees()
{
    QFETCH(ParametresDome, p);
    QFETCH(double, jeuAuPlus);
    const QByteArray defaut = defautDuDomeConstruit(p);
    QVERIFY2(defaut.isEmpty(), defaut);
    domenidabeille d;
    p.appliquer(d);
    const domeModele modele = modeliserDome(p);
    const int k = d.nombreTypesChevrons() - 2;
    const typeChevronDome &t = d.typesDeChevrons[k], &dessus = d.typesDeChevrons[k + 1];
    const chevronModele &m = modele.types[k];
    QVERIFY2(m.excesTonoo > 0.01, QByteArray::number(m.excesTonoo));
    const bool teteEnA = t.pencheAGauche == 1;
    QVERIFY(!t.plisExtremites[teteEnA ? 0 : 1].present);
    QVERIFY2(t.aretesSurTonoo >= 1 && t.aretesSurTonoo <= 3, QByteArray::number(t.aretesSurTonoo));
    const int haut[4] = {teteEnA ? 0 : 3, teteEnA ? 1 : 2, teteEnA ? 4 : 7, teteEnA ? 5 : 6};
    const double rayonTonoo = d.diametreTonoo / 2;
    int surLeDessus = 0;
    double exces = 0, jeu = 0;
    for (int i = 0; i < 4; ++i) {
        const QVector3D &coin = t.coins3D[haut[i]];
        const double ecartFace =
            std::fabs(QVector3D::dotProduct(dessus.normale, coin - dessus.milieuFace1));
        QVERIFY2(ecartFace < 1e-5 || ecartFace > 1e-4 - 1e-5, QByteArray::number(ecartFace));
        if (ecartFace < 1e-5) {
            ++surLeDessus;
            continue;
        }
        jeu = std::max(jeu, rayonHorizontal(coin) - rayonTonoo);
        exces = std::max(exces, rayonHorizontal(coin) - rayonTonoo - m.plusPresTonoo[i]);
    }
    QCOMPARE(surLeDessus, 4 - t.aretesSurTonoo);
    QVERIFY2(exces <= jeuAuPlus, QByteArray::number(exces));
    QVERIFY(proche(jeu, t.jeuTonoo, 1e-5));
    QVERIFY(d.texteChevron(k).contains(
        QStringLiteral("à la fois sur le Tonoo et sur le chevron voisin")));
    QCOMPARE(d.texteChevron(k).contains(QStringLiteral("ne le touche qu'en un point")),
             t.jeuTonoo > 0.001);
}

// Heads on the tonoo alone whose best cut, as far as it leans, would run
// into the next rafter of the ring or the one below: cut leaning less,
// they leave no more than a centimetre beyond what their edges force where
// the chord's cut left more, and run into no rafter.
void tst_domenidabeille::tetesMoinsPenchees_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::newRow("tonoo de 1 m, 12 losanges") << dome(1, 4, 7.5, 1, 5, 12, 0);
    QTest::newRow("rayon 4 m, décalage 6 cm") << dome(1, 5, 6, 1, 4, 12, 6);
    QTest::newRow("sol de 15 m, rayon 12 m") << dome(1, 7, 15, 1, 12, 12, 0);
    // Two cuts each crossing the other's edges before the foot would run
    // 15 mm into the next rafter of the ring; leaning half as far, no two
    // cuts fit and the chord's cut runs 11 mm into it. Two cuts each leaving
    // all four edges running forwards run into none.
    QTest::newRow("tonoo de 4 m, sol de 18.5 m, 30 losanges")
        << domeComplet(1, 7.9, 18.5, 4, 11.6, 30, 16, 7, 21, 13, 24, 2.5, 3, 10);
}

void tst_domenidabeille::tetesMoinsPenchees()
{
    QFETCH(ParametresDome, p);
    const QByteArray defaut = defautDuDomeConstruit(p);
    QVERIFY2(defaut.isEmpty(), defaut);
    domenidabeille d;
    p.appliquer(d);
    const domeModele modele = modeliserDome(p);
    QVERIFY2(modele.types.last().excesTonoo > 0.011,
             QByteArray::number(modele.types.last().excesTonoo));
    const QByteArray auTonoo = defautAuTonoo(d, modele, true);
    QVERIFY2(auTonoo.isEmpty(), auTonoo);
}

// A head left more than a centimetre beyond its edges' course is sought
// again once the dome builds; here the cuts so found would bring two
// rafters into each other, and the dome keeps whole the reckoning it first
// built with.
void tst_domenidabeille::coupesDAbordGardees()
{
    const ParametresDome p =
        domeComplet(1, 5.7, 10.8, 0.9, 11.1, 13, 22, 7.5, 28, 15, 16, 6.5, 1, 15);
    const QByteArray defaut = defautDuDomeConstruit(p);
    QVERIFY2(defaut.isEmpty(), defaut);
    QVERIFY(domenidabeille::causeDuRefus(p).isEmpty());
}

// Ends cut on the face of a neighbouring rafter beyond that rafter's
// end, whose inner edges would run on into the rafter that end is cut
// against: a head on the rafter above beyond its foot, into the next
// rafter of its ring; a foot on the rafter below beyond its foot, into the
// rafter two rows below. Each is two saw cuts meeting in a crease, the
// first on the neighbour's face, the second against the rafter really
// there, and the dome passes the grid's checks, its creases where the
// model puts them. The crease lies between the arcs on both faces and on
// the board; the type's text names what each cut bears on, its table the
// crease points, the guide the types.
void tst_domenidabeille::boutsContreLeChevronSuivant_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<bool>("tete");
    QTest::newRow("tête dans le suivant de son anneau") << dome(0, 3, 12, 4, 3, 20, 30) << true;
    QTest::newRow("tête dans le voisin de son anneau, 6 m") << dome(0, 6, 6, 4, 3, 20, 30) << true;
    QTest::newRow("tête dans le voisin de son anneau, pli au-dessus de lui")
        << dome(1, 4, 12, 1.5, 4, 20, 6) << true;
    QTest::newRow("pied dans le chevron deux rangées plus bas")
        << dome(0, 3, 6, 1.5, 3, 30, 15) << false;
}

void tst_domenidabeille::boutsContreLeChevronSuivant()
{
    QFETCH(ParametresDome, p);
    QFETCH(bool, tete);
    const QByteArray defaut = defautDuDomeConstruit(p);
    QVERIFY2(defaut.isEmpty(), defaut);
    domenidabeille d;
    p.appliquer(d);
    int plies = 0;
    for (int k = 0; k < d.nombreTypesChevrons(); ++k) {
        const typeChevronDome &t = d.typesDeChevrons[k];
        // The head is end A of a left-leaning type, end D otherwise.
        const bool enA = (t.pencheAGauche == 1) == tete;
        const typeChevronDome::Extremite bout =
            enA ? typeChevronDome::extremiteA : typeChevronDome::extremiteD;
        const typeChevronDome::pliExtremite &pli = t.plisExtremites[bout];
        if (!pli.present || pli.contre[0] < 0)
            continue;
        ++plies;
        QCOMPARE(pli.contre[0], tete ? k + 1 : k - 1);
        QCOMPARE(pli.contre[1], tete ? k : k - 2);
        // Cut against rafters, a head leaves no gap at the ring.
        if (t.aretesSurTonoo == 0)
            QCOMPARE(t.jeuTonoo, 0.0);
        const QVector3D plis[2] = {pli.face1, pli.face2};
        const QVector3D faces[2] = {t.milieuFace1, t.milieuFace2};
        const QVector3D centres[2] = {t.centreArcFace1, t.centreArcFace2};
        const QVector3D plisPlanche[2] = {t.plis[bout].face1, t.plis[bout].face2};
        for (int face = 0; face < 2; ++face) {
            QVERIFY(std::fabs(QVector3D::dotProduct(t.normale, plis[face] - faces[face])) < 1e-5);
            const double r = (plis[face] - centres[face]).length();
            QVERIFY(r > t.rayonIntrados && r < t.rayonExtrados);
            const double rPlanche = QVector2D(plisPlanche[face] - t.centreArcPlanche).length();
            QVERIFY(rPlanche > t.rayonIntrados - 1e-4 && rPlanche < t.rayonExtrados + 1e-4);
            QVERIFY(plisPlanche[face].x() >= 0.0f
                    && plisPlanche[face].x() <= t.rectangle[typeChevronDome::rectC].x());
            QVERIFY(plisPlanche[face].y() >= 0.0f
                    && plisPlanche[face].y() <= t.rectangle[typeChevronDome::rectA].y());
        }
        const QString texte = d.texteChevron(k);
        const QString coupes =
            tete ? QStringLiteral("Leur tête est taillée") : QStringLiteral("Leur pied est taillé");
        QVERIFY2(texte.contains(coupes
                                + QStringLiteral(" en deux coupes droites qui se rejoignent en un "
                                                 "pli : la première contre les chevrons de type "
                                                 "%1, la seconde contre les chevrons de type %2")
                                      .arg(QChar('A' + pli.contre[0]))
                                      .arg(QChar('A' + pli.contre[1]))),
                 qPrintable(texte));
        const QString fin = enA ? QStringLiteral("PA") : QStringLiteral("PD");
        QVERIFY(texte.contains(
            QStringLiteral("Les points V%1 et W%1 marquent le pli où se "
                           "rejoignent les deux coupes %2")
                .arg(fin, tete ? QStringLiteral("de la tête") : QStringLiteral("du pied"))));
        QVERIFY(texte.contains(QStringLiteral("angle de coupe de la seconde coupe")));
        QVERIFY(!texte.contains(QStringLiteral("touchant le Tonoo")));
        QVERIFY(d.tableChevron(k).contains(QStringLiteral("V") + fin));
    }
    QVERIFY(plies > 0);
    QVERIFY(d.texteAideConstruction().contains(
        QStringLiteral("la première contre le chevron sur lequel elle s'appuie")));
}

// Domes whose rafters would run into each other, a rafter's end through
// the rafter two rows away or into the next rafter of its own ring: they
// are refused, the sentence names the two types and the depth, and the
// independent model's rafters of the same lattice run into each other as
// deep.
void tst_domenidabeille::chevauchementsRefuses_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<QString>("types");
    QTest::newRow("pied dans le chevron deux rangées plus bas")
        << dome(1, 3, 9, 1.5, 8, 40, 30)
        << QStringLiteral("type H entreraient de 20.0 mm dans les chevrons de type F");
    QTest::newRow("coupes croisées sur l'intrados")
        << dome(1, 3, 12, 2.5, 4, 30, 6)
        << QStringLiteral("type I entreraient de 20.0 mm dans les chevrons de type D");
    // A second cut against the next rafter of the ring would take a top
    // corner of the head.
    QTest::newRow("tête dans le voisin de son anneau")
        << dome(0, 3, 15, 2.5, 3, 30, 30)
        << QStringLiteral("type I entreraient de 7.4 mm dans les chevrons de type I");
    // Just beyond what a built dome may keep.
    QTest::newRow("chevauchement d'un demi-millimètre")
        << dome(1, 3, 12, 2.5, 4.5, 50, 6)
        << QStringLiteral("type I entreraient de 0.6 mm dans les chevrons de type G");
    // Deeper than half a millimetre by less than the precision the depth
    // is sought to: still refused.
    QTest::newRow("chevauchement d'à peine plus d'un demi-millimètre")
        << dome(1, 8, 6, 1, 12, 50, 15)
        << QStringLiteral("type G entreraient de 0.5 mm dans les chevrons de type I");
    // A rafter over a hundred degrees of its arc, whose head's cut,
    // continued, crosses it again near its foot: there its foot runs into
    // the next rafter of its ring.
    ParametresDome petit = unSeulType();
    petit.diametreSol = 1;
    petit.diametreTonoo = 0.6;
    QTest::newRow("pied sous la tête prolongée")
        << petit.corrige()
        << QStringLiteral("type A entreraient de 1.4 mm dans les chevrons de type A");
    // A short rafter whose foot of two cuts, continued, would cross its
    // head: its head's inner corner runs into the next rafter of its ring.
    QTest::newRow("coin de tête au-delà du pied prolongé")
        << domeComplet(1, 5.8, 6.5, 1.1, 4.6, 31, 26, 4, 13, 6, 12, 5.5, 29, 18)
        << QStringLiteral("type H entreraient de 2.2 mm dans les chevrons de type H");
}

void tst_domenidabeille::chevauchementsRefuses()
{
    QFETCH(ParametresDome, p);
    QFETCH(QString, types);
    domenidabeille d;
    p.appliquer(d);
    QCOMPARE(int(d.etatGeometrie()), int(domenidabeille::ChevronsChevauchants));
    QVERIFY2(d.messageGeometrie().contains(types), qPrintable(d.messageGeometrie()));
    QVERIFY2(resultatsDefectueux(d).isEmpty(), qPrintable(resultatsDefectueux(d)));
    QCOMPARE(d.nombreTypesChevrons(), 0);
    QVERIFY(chevauchementConfirme(d, modeliserDome(p)));
}

// Domes drawn at random over the boxes a user moves (the same draw on every
// run), away from the grid's round values: the same checks as the grid's,
// and every dome refused for rafters running into each other is one whose
// lattice, as the model cuts it, has them do so. The way-out search's
// quicker trial builds each dome that the calculation builds, and no other.
void tst_domenidabeille::domesAuHasard()
{
    std::mt19937 tirage(46);
    auto entre = [&](double minimum, double maximum, double pas) {
        return std::round((minimum + (maximum - minimum) * (tirage() / 4294967296.0)) / pas) * pas;
    };
    int construits = 0, chevauchants = 0;
    for (int i = 0; i < 80; ++i) {
        ParametresDome p = ParametresDome::defauts(tirage() % 3 == 0 ? 0 : 1);
        p.hauteur = entre(2, 10, 0.1);
        p.diametreSol = entre(4, 18, 0.1);
        p.diametreTonoo = entre(0.5, 4.5, 0.1);
        p.rayonCourbure = entre(3, 12, 0.1);
        p.nombreLosanges = int(entre(10, 54, 1));
        p.decalageNoeud = entre(0, 40, 1);
        p.diagonaleDernierLosange = entre(15, 60, 1);
        p.distanceNoeudTonoo = entre(0, 30, 1);
        p.epaisseurChevron = entre(3, 8, 0.1);
        p.retombeeChevron = entre(12, 30, 1);
        p = p.corrige();
        const QByteArray nom = QByteArray::number(i);
        domenidabeille d;
        p.appliquer(d);
        QVERIFY2(domenidabeille::causeDuRefus(p).isEmpty() == d.geometrieValide(), nom);
        if (d.etatGeometrie() == domenidabeille::ChevronsChevauchants) {
            ++chevauchants;
            QVERIFY2(chevauchementConfirme(d, modeliserDome(p)), nom + " refusé à tort");
        }
        bool construit = false;
        const QByteArray defaut = defautDeGrille(p, construit);
        QVERIFY2(defaut.isEmpty(), nom + " " + defaut);
        construits += construit;
    }
    QVERIFY(construits > 0 && chevauchants > 0);
}

// Domes refused for each reason are refused by the model too, for the same
// reason: no lattice of those values can be cut.
void tst_domenidabeille::refusConfirmesParLeModele_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<int>("etat");
    QTest::newRow("profil plus haut que le tonoo")
        << dome(1, 3, 12, 1.5, 3, 20, 6) << int(domenidabeille::ProfilTropHaut);
    // Once the types in the opening are gone, the highest kept rafters
    // would have to run on past twice their length to reach the tonoo.
    QTest::newRow("tonoo hors de portée des chevrons du haut")
        << dome(1, 3, 12, 1.5, 4, 30, 6) << int(domenidabeille::TonooInaccessible);
    // A flat saw cut parallel to the chord of the top rafters' crossing
    // with the tonoo misses one of their edges.
    QTest::newRow("coupe sur le tonoo qui manque une arête")
        << dome(1, 5, 7.5, 3.5, 10, 12, 0) << int(domenidabeille::TonooInaccessible);
    // The sill row's node lies 9.7 m under the ground: above the sill top,
    // the face 1 of its rafter keeps nothing between the sill and the
    // rafter above.
    QTest::newRow("chevron de sablière sous la sablière")
        << dome(1, 4, 15, 1.5, 8, 40, 6) << int(domenidabeille::ChevronTropCourt);
    // The intrados edges of the rafters below the top pass under the foot
    // of the rafter above (its face is met outside its board) and the
    // other face of that rafter is met through the board: no end cut holds
    // them.
    QTest::newRow("tête qui passe sous le pied du chevron du dessus, 3.5 m")
        << dome(1, 3.5, 10, 2, 4.5, 50, 15) << int(domenidabeille::ChevronsImpossibles);
    QTest::newRow("tête qui passe sous le pied du chevron du dessus, 5 m")
        << dome(1, 5, 10, 2, 4.5, 50, 15) << int(domenidabeille::ChevronsImpossibles);
    QTest::newRow("coupes qui ne laissent rien")
        << dome(0, 3, 12, 2.5, 3, 20, 6) << int(domenidabeille::ChevronTropCourt);
    QTest::newRow("face voisine manquée")
        << dome(0, 3, 6, 1.5, 3, 20, 30) << int(domenidabeille::ChevronsImpossibles);
}

void tst_domenidabeille::refusConfirmesParLeModele()
{
    QFETCH(ParametresDome, p);
    QFETCH(int, etat);
    domenidabeille d;
    p.appliquer(d);
    QCOMPARE(int(d.etatGeometrie()), etat);
    const domeModele modele = modeliserDome(p);
    QVERIFY(!modele.construit);
    QCOMPARE(modele.raison, etat);
}

// Each reason why a dome cannot be built has its own state and sentence, and
// leaves no result behind.
void tst_domenidabeille::refusMotives()
{
    QFETCH(ParametresDome, p);
    QFETCH(int, etat);
    domenidabeille d;
    p.appliquer(d);
    QCOMPARE(int(d.etatGeometrie()), etat);
    QVERIFY(!d.messageGeometrie().isEmpty());
    QVERIFY2(resultatsDefectueux(d).isEmpty(), qPrintable(resultatsDefectueux(d)));
    QCOMPARE(d.nombreTypesChevrons(), 0);
    QCOMPARE(d.volume(), 0.0);
    QVERIFY(d.diametreInterieurSabliere >= 0);
}

// A tall, narrow dome with deep rafters, far out in the form's ranges: the
// intrados of the lowest rows comes nearer the axis than the tonoo's
// radius, but only at the foot, some thirty metres under the tonoo; near
// the tonoo no edge of any rafter, between its corners, lies inside its
// cylinder, and no end does.
void tst_domenidabeille::domeHorsDesDomainesCourants()
{
    domenidabeille d;
    d.setParametres(1, 32.09, 6.45, 5.62, 30.86, 47, 227.5, 2.2, 51.4, 11.3, 1.3, 0.2, 69.8, 17.1);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    QVERIFY2(resultatsDefectueux(d).isEmpty(), qPrintable(resultatsDefectueux(d)));
    const double rayonTonoo = d.diametreTonoo / 2;
    const double basTonoo = d.hauteur - d.retombeeTonoo - d.retombeeChevron;
    double auPied = 0, presDuTonoo = 0, hautDuPied = 0;
    for (const typeChevronDome &t : d.typesDeChevrons) {
        const QVector3D &ce = t.centreArcPlanche;
        const int debut[4] = {0, 1, 4, 5}, fin[4] = {3, 2, 7, 6};
        for (int e = 0; e < 4; ++e) {
            const QVector3D a = t.coins[debut[e]] - ce, b = t.coins[fin[e]] - ce;
            const double angleA = std::atan2(a.y(), a.x()), angleD = std::atan2(b.y(), b.x());
            const double rayon = e % 2 == 0 ? t.rayonExtrados : t.rayonIntrados;
            for (int i = 0; i <= 200; ++i) {
                const double angle = angleA + (angleD - angleA) * i / 200;
                const QVector3D surPlanche =
                    ce
                    + QVector3D(float(rayon * std::cos(angle)), float(rayon * std::sin(angle)),
                                t.coins[debut[e]].z() - ce.z());
                const QVector3D x = t.rotationPose.rotatedVector(surPlanche + t.translationPose);
                const double dedans = rayonTonoo - rayonHorizontal(x);
                if (x.z() >= basTonoo) {
                    presDuTonoo = std::max(presDuTonoo, dedans);
                } else if (dedans > 0) {
                    auPied = std::max(auPied, dedans);
                    hautDuPied = std::max(hautDuPied, double(x.z()));
                }
            }
        }
    }
    QVERIFY2(presDuTonoo <= 1e-4, QByteArray::number(presDuTonoo));
    QVERIFY(auPied > 0.1);
    QVERIFY2(hautDuPied < 1.0, QByteArray::number(hautDuPied));
    QVERIFY(enfoncementDansTonoo(d) <= 1e-4);
}

// Nothing of a computation survives into the next one.
void tst_domenidabeille::calculRepartDeZero()
{
    for (int type : {0, 1}) {
        domenidabeille neuf;
        ParametresDome::defauts(type).appliquer(neuf);

        domenidabeille d;
        ParametresDome autre = ParametresDome::defauts(1 - type);
        autre.nombreLosanges = 50;
        autre.diagonaleDernierLosange = 50;
        autre.appliquer(d);
        ParametresDome impossible = ParametresDome::defauts(type);
        impossible.rayonCourbure = 0.5;
        impossible.typeDome = 1;
        impossible.appliquer(d);
        QVERIFY(!d.geometrieValide());
        ParametresDome::defauts(type).appliquer(d);

        QVERIFY(d.geometrieValide());
        QCOMPARE(d.rayonCourbure, neuf.rayonCourbure);
        QCOMPARE(d.anglesRangees, neuf.anglesRangees);
        QCOMPARE(d.rangees.size(), neuf.rangees.size());
        for (int k = 0; k < d.rangees.size(); ++k) {
            QCOMPARE(d.rangees[k].angleNoeudDecale, neuf.rangees[k].angleNoeudDecale);
            QCOMPARE(d.rangees[k].angleCroisement, neuf.rangees[k].angleCroisement);
            QCOMPARE(d.rangees[k].azimutCroisement, neuf.rangees[k].azimutCroisement);
        }
        QCOMPARE(d.nombreTypesChevrons(), neuf.nombreTypesChevrons());
        for (int i = 0; i < d.nombreTypesChevrons(); ++i) {
            for (int c = 0; c < 8; ++c)
                QCOMPARE(d.typesDeChevrons[i].coins[c], neuf.typesDeChevrons[i].coins[c]);
            for (int c = 0; c < 16; ++c)
                QCOMPARE(d.typesDeChevrons[i].traits[c], neuf.typesDeChevrons[i].traits[c]);
        }
        QCOMPARE(d.diametreInterieurSabliere, neuf.diametreInterieurSabliere);
        QCOMPARE(d.volume(), neuf.volume());
    }
}

void tst_domenidabeille::indicesHorsLimites()
{
    domenidabeille d;
    QCOMPARE(d.chevronPencheAGauche(0), 0);
    ParametresDome::defauts(1).appliquer(d);
    QCOMPARE(d.chevronPencheAGauche(1), 1);
    QCOMPARE(d.chevronPencheAGauche(-1), 0);
    QCOMPARE(d.chevronPencheAGauche(d.nombreTypesChevrons()), 0);
    QCOMPARE(d.chevronPencheAGauche(1000), 0);
}

void tst_domenidabeille::paquetsDuModele3D()
{
    domenidabeille d;
    ParametresDome::defauts(1).appliquer(d);
    QVector<QVector3D> anneaux{QVector3D(1, 2, 3)};
    d.donneesAnneaux(anneaux);
    QCOMPARE(anneaux.size(), 4);
    QCOMPARE(anneaux[0], QVector3D(1, 2, 3));
    QCOMPARE(anneaux[1], QVector3D(9, 0.04f, float(d.diametreInterieurSabliere)));
    QCOMPARE(anneaux[2], QVector3D(3, 0.1f, 0.2f));
    QCOMPARE(anneaux[3].x(), 31.0f);
    QCOMPARE(anneaux[3].y(), 5.0f);
    const anneauxDome a = d.anneaux();
    QCOMPARE(QVector3D(a.diametreSol, a.epaisseurSabliere, a.diametreInterieurSabliere),
             anneaux[1]);
    QCOMPARE(QVector3D(a.diametreTonoo, a.epaisseurTonoo, a.retombeeTonoo), anneaux[2]);
    QCOMPARE(QVector3D(a.nombreLosanges, a.hauteur, 0), anneaux[3]);

    QVector<typeChevronDome> types(3);
    d.typesChevrons(types);
    QCOMPARE(types.size(), d.nombreTypesChevrons());
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(types[i].rotationPose, d.typesDeChevrons[i].rotationPose);
        QCOMPARE(types[i].translationPose, d.typesDeChevrons[i].translationPose);
        QCOMPARE(types[i].rectangle[2], d.typesDeChevrons[i].rectangle[2]);
    }
}

void tst_domenidabeille::tournerTypeChevronAngleNul()
{
    domenidabeille d;
    ParametresDome::defauts(1).appliquer(d);
    const typeChevronDome &modele = d.typesDeChevrons[3];
    const typeChevronDome tourne = d.tournerTypeChevron(modele, 0.0);
    QCOMPARE(tourne.milieuFace1, modele.milieuFace1);
    QCOMPARE(tourne.milieuFace2, modele.milieuFace2);
    QCOMPARE(tourne.normale, modele.normale);
    QCOMPARE(tourne.centreArcFace1, modele.centreArcFace1);
    QCOMPARE(tourne.centreArcFace2, modele.centreArcFace2);
    QCOMPARE(tourne.rayonExtrados, modele.rayonExtrados);
    QCOMPARE(tourne.rayonIntrados, modele.rayonIntrados);
    QCOMPARE(tourne.noeudMilieu, QVector3D());
    QCOMPARE(tourne.coins3D[0], QVector3D());
    QCOMPARE(tourne.troncature, 0);
    QCOMPARE(tourne.rotationPose, QQuaternion());

    const typeChevronDome quart = d.tournerTypeChevron(modele, 1.570796325);
    QVERIFY((quart.normale - QVector3D(-modele.normale.y(), modele.normale.x(), modele.normale.z()))
                .length()
            < 1e-6);
}

void tst_domenidabeille::typeDomeAutreQueZeroOuUn()
{
    domenidabeille un, deux;
    ParametresDome p = ParametresDome::defauts(1);
    p.appliquer(un);
    p.typeDome = 2;
    p.appliquer(deux);
    QCOMPARE(deux.rayonCourbure, 4.0);
    QCOMPARE(deux.anglesRangees, un.anglesRangees);
    QCOMPARE(deux.nombreTypesChevrons(), un.nombreTypesChevrons());
    QCOMPARE(deux.diametreInterieurSabliere, un.diametreInterieurSabliere);
}

ENREGISTRER_TEST(tst_domenidabeille)

#include "tst_domenidabeille.moc"
