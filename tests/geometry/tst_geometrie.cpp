/*
 * Checks the geometry functions against hand-derived values: angles, lines and circles in the
 * plane, quaternions, and circles and spheres in space. A slot whose name ends in _data fills a
 * table of named columns, and Qt Test then runs the slot of the same name once for each row,
 * fetching the columns by name. Results go through two comparison macros, which rest on the
 * proches and texte overloads and print both values on failure. Many expected angles mix M_PI with
 * the shorter constants PI and DEUX_PI on purpose, because the tolerances are fine enough to tell
 * them apart.
 */
#include "lanceurTests.h"

#include "geometrie.h"

#include <cmath>
#include <limits>

using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

const double infini = std::numeric_limits<double>::infinity();
const double pasUnNombre = std::numeric_limits<double>::quiet_NaN();

// The bound is inclusive, so a tolerance of 0.0 demands equality. A NaN on either side makes the
// comparison false, and so do two equal infinities, whose difference is NaN.
bool proches(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// Each component is held to the tolerance on its own, so the distance between the two points may
// exceed it by up to a factor of root 3.
bool proches(QVector3D a, QVector3D b, double tolerance)
{
    return proches(a.x(), b.x(), tolerance) && proches(a.y(), b.y(), tolerance)
           && proches(a.z(), b.z(), tolerance);
}

bool proches(QVector2D a, QVector2D b, double tolerance)
{
    return proches(a.x(), b.x(), tolerance) && proches(a.y(), b.y(), tolerance);
}

// Nine significant digits tell any two different floats apart, so a mismatch in the last bit still
// shows in the message.
QByteArray texte(QVector3D v)
{
    return QByteArray::number(v.x(), 'g', 9) + ", " + QByteArray::number(v.y(), 'g', 9) + ", "
           + QByteArray::number(v.z(), 'g', 9);
}

QByteArray texte(QVector2D v)
{
    return QByteArray::number(v.x(), 'g', 9) + ", " + QByteArray::number(v.y(), 'g', 9);
}

// The scalar comes first and is set off by a semicolon, in the order of the QQuaternion
// constructor: scalar, x, y, z.
QByteArray texte(QQuaternion q)
{
    return QByteArray::number(q.scalar(), 'g', 9) + "; " + texte(q.vector());
}

// The arguments appear more than once in the expansion, so they must have no side effects. On
// failure QVERIFY2 returns from the enclosing function, which must therefore return void. The
// argument types choose the overloads of proches and texte.
#define VERIFIER_PROCHES(obtenu, attendu, tolerance)                                               \
    QVERIFY2(proches((obtenu), (attendu), (tolerance)),                                            \
             QByteArray("obtenu " + texte(obtenu) + ", attendu " + texte(attendu)).constData())

// Reals need their own macro because texte has no overload for double. Seventeen digits identify a
// double exactly, which the tolerances of 1e-15 call for.
#define VERIFIER_PROCHES_REEL(obtenu, attendu, tolerance)                                          \
    QVERIFY2(proches((obtenu), (attendu), (tolerance)),                                            \
             QByteArray("obtenu " + QByteArray::number((obtenu), 'g', 17) + ", attendu "           \
                        + QByteArray::number((attendu), 'g', 17))                                  \
                 .constData())

// A rotation matrix of angle (degrees) about an axis.
QMatrix4x4 matriceRotation(float degres, QVector3D axe)
{
    // The matrix starts as the identity, and rotate normalises the axis, so callers can pass (1,
    // 2, 3) as it stands.
    QMatrix4x4 m;
    m.rotate(degres, axe);
    return m;
}

} // namespace

// Qt Test finds the private slots through the meta-object. As the class is defined in a .cpp, its
// moc output has to be included after the definition, at the end of the file.
class TestGeometrie : public QObject
{
    Q_OBJECT

private slots:
    void conversionsUtilisentLePiCourt();
    void estPair_data();
    void estPair();
    void signeDeZeroEstPositif();
    void ecartAngulaire_data();
    void ecartAngulaire();
    void ecartAngulaireValeursNonFinies_data();
    void ecartAngulaireValeursNonFinies();
    void angleEntreVecteurs_data();
    void angleEntreVecteurs();
    void angleEntrePoints2DIgnoreZ();
    void rotations();
    void intersectionDroites();
    void intersectionDroiteCercle_data();
    void intersectionDroiteCercle();
    void intersectionCercles_data();
    void intersectionCercles();
    void pointDroiteAHauteur();
    void centresArcRayon();
    void cercle3Points2D_data();
    void cercle3Points2D();
    void anglesDeDroites_data();
    void anglesDeDroites();
    void quaternionDepuisMatrice_data();
    void quaternionDepuisMatrice();
    void quaternionPresDuDemiTour();
    void tournerParQuaternion_data();
    void tournerParQuaternion();
    void cercle3Points();
    void cercle3PointsDansToutPlan_data();
    void cercle3PointsDansToutPlan();
    void normalePlan3Points();
    void intersectionDroiteSphere_data();
    void intersectionDroiteSphere();
    void intersectionPlanCercle_data();
    void intersectionPlanCercle();
};

void TestGeometrie::conversionsUtilisentLePiCourt()
{
    // 3.14159265 lies 3.6e-9 below pi.
    VERIFIER_PROCHES_REEL(degresVersRadians(180), 3.14159265, 1e-15);
    // The tolerance of 1e-15 shuts out a conversion based on M_PI: at 90 degrees it would already
    // differ by 1.8e-9.
    VERIFIER_PROCHES_REEL(degresVersRadians(90), 1.570796325, 1e-15);
    VERIFIER_PROCHES_REEL(radiansVersDegres(3.14159265), 180.0, 1e-12);
    // Converting the full-precision pi with the short constant gives slightly more than 180, by
    // about 2e-7, far above the tolerance.
    VERIFIER_PROCHES_REEL(radiansVersDegres(M_PI), 180.0 * M_PI / 3.14159265, 1e-12);
    // The constant cancels out over the round trip, so this holds the two conversions to the same
    // one.
    VERIFIER_PROCHES_REEL(radiansVersDegres(degresVersRadians(37)), 37.0, 1e-12);
}

void TestGeometrie::estPair_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("pair");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("-4") << -4 << true;
    // In C++ the remainder of -3 by 2 is -1, so a test for oddness that compares the remainder
    // with 1 would call -3 even.
    QTest::newRow("-3") << -3 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("5") << 5 << false;
    QTest::newRow("12") << 12 << true;
}

void TestGeometrie::estPair()
{
    QFETCH(int, n);
    QFETCH(bool, pair);
    // Inside the class the slot estPair hides the function under test, so the leading :: is
    // required. The same goes for the other slots that share a function's name.
    QCOMPARE(::estPair(n), pair);
}

void TestGeometrie::signeDeZeroEstPositif()
{
    QCOMPARE(signe(0.0), 1);
    // -0.0 compares equal to 0.0, so a comparison with zero gives 1 here, while reading the sign
    // bit would give -1.
    QCOMPARE(signe(-0.0), 1);
    QCOMPARE(signe(-1e-9), -1);
    QCOMPARE(signe(2.5), 1);
}

void TestGeometrie::ecartAngulaire_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("sens");
    QTest::addColumn<double>("ecart");
    // Clockwise, b must come down to a or below. One turn leaves 10 - 6.283 = 3.717, still above
    // 1; the second gives -2.566, hence a gap of 3.566.
    QTest::newRow("horaire, deux tours") << 1.0 << 10.0 << true << 1 - (10 - 2 * 6.2831853);
    // b already lies beyond a in the counterclockwise sense, so the gap stays 9.0 although that is
    // more than a turn.
    QTest::newRow("antihoraire, sans tour") << 1.0 << 10.0 << false << 9.0;
    // One turn brings b to 7.283, still below 10, so a second is needed: 13.566 - 10 = 3.566.
    QTest::newRow("antihoraire, un tour") << 10.0 << 1.0 << false << 1 + 2 * 6.2831853 - 10;
    // Equal angles give a gap of zero in both senses, not a full turn.
    QTest::newRow("égaux horaire") << 2.0 << 2.0 << true << 0.0;
    QTest::newRow("égaux antihoraire") << 2.0 << 2.0 << false << 0.0;
    QTest::newRow("horaire, cent tours") << 0.5 << 100 * 6.2831853 + 0.25 << true << 0.25;
    // After 1000 turns b is still 0.25 below a, so it takes one more turn, which leaves 6.2831853
    // - 0.25.
    QTest::newRow("antihoraire, mille tours")
        << 1000 * 6.2831853 + 0.5 << 0.25 << false << 6.2831853 - 0.25;
}

void TestGeometrie::ecartAngulaire()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, sens);
    QFETCH(double, ecart);
    VERIFIER_PROCHES_REEL(::ecartAngulaire(a, b, sens), ecart, 1e-9);
}

void TestGeometrie::ecartAngulaireValeursNonFinies_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("b infini") << 1.0 << infini;
    QTest::newRow("b moins l'infini") << 1.0 << -infini;
    QTest::newRow("a infini") << infini << 1.0;
    QTest::newRow("a pas un nombre") << pasUnNombre << 1.0;
    QTest::newRow("b pas un nombre") << 1.0 << pasUnNombre;
    QTest::newRow("très éloignés") << -1e300 << 1e300;
    // Doubles near 1e17 are 16 apart, so adding or subtracting one turn of 6.28 rounds back to the
    // same value. A loop that steps by turns would never end here.
    QTest::newRow("très grands, voisins") << 1e17 << 1e17 + 64;
}

// Each call must come back (no endless loop) with a finite gap of at most
// one turn when b had to be brought round.
void TestGeometrie::ecartAngulaireValeursNonFinies()
{
    QFETCH(double, a);
    QFETCH(double, b);
    // The gap is bounded only from below here: counterclockwise from 1e17 to 1e17 + 64, b needs no
    // bringing round and a gap of 64 is allowed.
    for (bool sens : {true, false}) {
        const double ecart = ::ecartAngulaire(a, b, sens);
        QVERIFY2(std::isfinite(ecart), QByteArray::number(ecart).constData());
        QVERIFY(ecart >= 0);
    }
    // In these two calls b starts on the wrong side of a, above it clockwise and below it
    // counterclockwise. It has to be brought round, so the gap must stay under one turn.
    QVERIFY(::ecartAngulaire(1e17, 1e17 + 64, true) < DEUX_PI);
    QVERIFY(::ecartAngulaire(1e300, -1e300, false) < DEUX_PI);
}

void TestGeometrie::angleEntreVecteurs_data()
{
    QTest::addColumn<QVector3D>("u");
    QTest::addColumn<QVector3D>("v");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("perpendiculaires")
        << QVector3D(2, 0, 0) << QVector3D(0, 0, 3) << M_PI / 2 << 1e-12;
    QTest::newRow("45 degrés") << QVector3D(1, 0, 0) << QVector3D(1, 1, 0) << M_PI / 4 << 1e-7;
    // Opposite vectors: the exact arc cosine, pi, lies above the short PI
    // and comes back as 2 PI - pi.
    QTest::newRow("opposés sur x")
        << QVector3D(1, 0, 0) << QVector3D(-3, 0, 0) << 6.2831853 - M_PI << 0.0;
    // For these the rounded ratio lands just past 1 or -1.
    QTest::newRow("parallèles, rapport arrondi au-delà de 1")
        << QVector3D(0.1f, 0.3f, 0.7f) << QVector3D(0.1f, 0.3f, 0.7f) * 3.0f << 0.0 << 0.0;
    QTest::newRow("parallèles, rapport arrondi au-delà de 1 (bis)")
        << QVector3D(0.1f, 0.3f, 4.9f) << QVector3D(0.1f, 0.3f, 4.9f) * 3.0f << 0.0 << 0.0;
    QTest::newRow("opposés, rapport arrondi au-delà de -1")
        << QVector3D(0.1f, 0.3f, 1.4f) << -QVector3D(0.1f, 0.3f, 1.4f) << 6.2831853 - M_PI << 0.0;
}

void TestGeometrie::angleEntreVecteurs()
{
    QFETCH(QVector3D, u);
    QFETCH(QVector3D, v);
    QFETCH(double, angle);
    QFETCH(double, tolerance);
    const double obtenu = ::angleEntreVecteurs(u, v);
    // The arc cosine of a ratio just past 1 or -1 is NaN, which is what the rows with rounded
    // ratios would give if the ratio were not bounded.
    QVERIFY(!std::isnan(obtenu));
    // The upper limit is the short PI. The exact pi would exceed it by 3.6e-9, whereas 6.2831853 -
    // pi, about 3.1415926464, stays below.
    QVERIFY(obtenu >= 0 && obtenu <= PI);
    VERIFIER_PROCHES_REEL(obtenu, angle, tolerance);
}

// The first point is the vertex: in the plane its arms run along +x and +y, a right angle. With z
// counted they would be (1, 0, -8) and (0, 2, 4), whose dot product is -32, not 0.
void TestGeometrie::angleEntrePoints2DIgnoreZ()
{
    VERIFIER_PROCHES_REEL(
        angleEntrePoints2D(QVector3D(1, 1, 5), QVector3D(2, 1, -3), QVector3D(1, 3, 9)), M_PI / 2,
        1e-7);
}

void TestGeometrie::rotations()
{
    // A positive angle takes +x to +y here, the opposite sense to tourner2D below, and z passes
    // through unchanged.
    VERIFIER_PROCHES(tournerAutourZ(QVector3D(1, 0, 5), PI_SUR_2), QVector3D(0, 1, 5), 1e-7);
    // The offset from the centre, (1, 0), turns to (0, 1) and is added back to (1, 1), giving (1,
    // 2). The height 4 is the point's own; the centre's -7 plays no part.
    VERIFIER_PROCHES(tournerAutourZCentre(QVector3D(2, 1, 4), PI_SUR_2, QVector3D(1, 1, -7)),
                     QVector3D(1, 2, 4), 1e-7);
    // tourner2D turns clockwise.
    VERIFIER_PROCHES(tourner2D(QVector2D(1, 0), M_PI / 2), QVector2D(0, -1), 1e-7);
    VERIFIER_PROCHES(tourner2D(QVector2D(0, 2), M_PI / 2), QVector2D(2, 0), 1e-7);
}

void TestGeometrie::intersectionDroites()
{
    // y = x and y = 2 - x meet at (1, 1); z comes from the first point.
    VERIFIER_PROCHES(::intersectionDroites(QVector3D(0, 0, 3), QVector3D(2, 2, 8),
                                           QVector3D(0, 2, 1), QVector3D(2, 0, 1)),
                     QVector3D(1, 1, 3), 1e-6);
}

// The line meets the circle twice in each row, and the expected point is the one with the smaller
// x. Its z comes from a, which is why b or the centre has a different z.
void TestGeometrie::intersectionDroiteCercle_data()
{
    QTest::addColumn<QVector3D>("a");
    QTest::addColumn<QVector3D>("b");
    QTest::addColumn<QVector3D>("centre");
    QTest::addColumn<double>("r");
    QTest::addColumn<QVector3D>("attendu");
    QTest::newRow("diagonale") << QVector3D(0, 0, 7) << QVector3D(1, -1, 8) << QVector3D(0, 0, 0)
                               << 2.0 << QVector3D(-std::sqrt(2.0f), std::sqrt(2.0f), 7);
    QTest::newRow("horizontale : la racine moins")
        << QVector3D(0, 1, 7) << QVector3D(1, 1, 8) << QVector3D(0, 0, 0) << 2.0
        << QVector3D(-std::sqrt(3.0f), 1, 7);
    // The line crosses at x = 4 and x = 6, and 4 is expected. The z is 0, as in a, not the 2 of
    // the centre.
    QTest::newRow("centre décalé") << QVector3D(0, 3, 0) << QVector3D(1, 3, 0) << QVector3D(5, 3, 2)
                                   << 1.0 << QVector3D(4, 3, 0);
}

void TestGeometrie::intersectionDroiteCercle()
{
    QFETCH(QVector3D, a);
    QFETCH(QVector3D, b);
    QFETCH(QVector3D, centre);
    QFETCH(double, r);
    QFETCH(QVector3D, attendu);
    VERIFIER_PROCHES(::intersectionDroiteCercle(a, b, centre, r), attendu, 1e-6);
}

void TestGeometrie::intersectionCercles_data()
{
    QTest::addColumn<QVector3D>("c1");
    QTest::addColumn<double>("r1");
    QTest::addColumn<QVector3D>("c2");
    QTest::addColumn<double>("r2");
    QTest::addColumn<bool>("plusGrandX");
    QTest::addColumn<QVector3D>("attendu");
    QTest::addColumn<double>("tolerance");
    // This is the expected answer when no point can be given. Its z is 0 too, not the 5 of the
    // first centre, and those rows have zero tolerance.
    const QVector3D origine(0, 0, 0);
    // x^2 + y^2 = 4 and (x - 2)^2 + (y - 1)^2 = 4 meet where y = (5 - 4x) / 2
    // and 20x^2 - 40x + 9 = 0.
    const double ecart = std::sqrt(880.0) / 40;
    // The discriminant is 1600 - 720 = 880, so x = 1 ± 0.7416. The larger root gives about
    // (1.7416, -0.9832), with z = 5 from the first centre.
    QTest::newRow("plus grand x") << QVector3D(0, 0, 5) << 2.0 << QVector3D(2, 1, 9) << 2.0 << true
                                  << QVector3D(float(1 + ecart), float((5 - 4 * (1 + ecart)) / 2),
                                               5)
                                  << 1e-6;
    // The smaller root gives about (0.2584, 1.9832).
    QTest::newRow("plus petit x") << QVector3D(0, 0, 5) << 2.0 << QVector3D(2, 1, 9) << 2.0 << false
                                  << QVector3D(float(1 - ecart), float((5 - 4 * (1 - ecart)) / 2),
                                               5)
                                  << 1e-6;
    // These circles meet at (1, ±root 3), but both points have the same x, so plusGrandX cannot
    // choose between them. Working out y from x would also divide by the difference in height of
    // the centres, which is 0.
    QTest::newRow("centres à la même hauteur")
        << QVector3D(0, 0, 5) << 2.0 << QVector3D(2, 0, 9) << 2.0 << true << origine << 0.0;
    QTest::newRow("centres à la même hauteur, hors origine")
        << QVector3D(0, 1, 5) << 2.0 << QVector3D(2, 1, 9) << 2.0 << false << origine << 0.0;
    // The centres are 5 apart and the radii add up to 2, so there is no common point, whichever x
    // is asked for.
    QTest::newRow("cercles disjoints")
        << QVector3D(0, 0, 5) << 1.0 << QVector3D(3, 4, 9) << 1.0 << true << origine << 0.0;
    QTest::newRow("cercles disjoints, autre x")
        << QVector3D(0, 0, 5) << 1.0 << QVector3D(3, 4, 9) << 1.0 << false << origine << 0.0;
}

void TestGeometrie::intersectionCercles()
{
    QFETCH(QVector3D, c1);
    QFETCH(double, r1);
    QFETCH(QVector3D, c2);
    QFETCH(double, r2);
    QFETCH(bool, plusGrandX);
    QFETCH(QVector3D, attendu);
    QFETCH(double, tolerance);
    VERIFIER_PROCHES(::intersectionCercles(c1, r1, c2, r2, plusGrandX), attendu, tolerance);
}

// The height is a y value. On the line from (1, 1) to (3, 5), y = 3 is reached halfway, at x = 2;
// z stays at the first point's 4 and is not interpolated to 2.
void TestGeometrie::pointDroiteAHauteur()
{
    VERIFIER_PROCHES(::pointDroiteAHauteur(QVector3D(1, 1, 4), QVector3D(3, 5, 0), 3),
                     QVector3D(2, 3, 4), 1e-6);
}

void TestGeometrie::centresArcRayon()
{
    // The chord has length root 40, so the centres lie root(25 - 10) = 3.873 from its midpoint (3,
    // 1), along the perpendicular. That offset is (1.2247, -3.6742) for the Plus centre and its
    // opposite for the Moins one.
    const QVector2D a(0, 0), b(6, 2);
    const QVector2D plus = centreArcRayonPlus(a, b, 5);
    const QVector2D moins = centreArcRayonMoins(a, b, 5);
    VERIFIER_PROCHES(plus, QVector2D(4.2247449f, -2.6742346f), 1e-5);
    VERIFIER_PROCHES(moins, QVector2D(1.7752551f, 4.6742346f), 1e-5);
    // Whatever the side, a centre must lie one radius from both ends of the chord.
    for (const QVector2D &centre : {plus, moins}) {
        VERIFIER_PROCHES_REEL(double((centre - a).length()), 5.0, 1e-5);
        VERIFIER_PROCHES_REEL(double((centre - b).length()), 5.0, 1e-5);
    }
}

void TestGeometrie::cercle3Points2D_data()
{
    QTest::addColumn<QVector2D>("a");
    QTest::addColumn<QVector2D>("b");
    QTest::addColumn<QVector2D>("c");
    QTest::addColumn<QVector2D>("centre");
    QTest::addColumn<double>("rayon");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("cercle unité") << QVector2D(1, 0) << QVector2D(0, 1) << QVector2D(0, -1)
                                  << QVector2D(0, 0) << 1.0 << 1e-6;
    // All three points lie 2 away from (2, 1).
    QTest::newRow("cercle décalé")
        << QVector2D(4, 1) << QVector2D(2, 3) << QVector2D(2, -1) << QVector2D(2, 1) << 2.0 << 1e-6;
    // a and b at the same height: the stand-in slope gives a centre slightly
    // off (x by about 2.5e-5, y more through the steep bisector) instead of
    // dividing by zero.
    QTest::newRow("deux points à la même hauteur")
        << QVector2D(0, 0) << QVector2D(4, 0) << QVector2D(0, 2) << QVector2D(2.000025f, 1)
        << std::sqrt(5.0) << 2e-3;
}

void TestGeometrie::cercle3Points2D()
{
    QFETCH(QVector2D, a);
    QFETCH(QVector2D, b);
    QFETCH(QVector2D, c);
    QFETCH(QVector2D, centre);
    QFETCH(double, rayon);
    QFETCH(double, tolerance);
    VERIFIER_PROCHES(centreCercle3Points2D(a, b, c), centre, tolerance);
    VERIFIER_PROCHES_REEL(double(rayonCercle3Points2D(a, b, c)), rayon, tolerance);
}

// Row names give the step from a to b. Expected values take M_PI for arctangents but PI and
// DEUX_PI for the shifts between quadrants; the two pi values differ by 3.6e-9, far above the
// tolerance of 1e-12, so they cannot be swapped.
void TestGeometrie::anglesDeDroites_data()
{
    QTest::addColumn<QVector2D>("a");
    QTest::addColumn<QVector2D>("b");
    QTest::addColumn<double>("angleDroite");
    QTest::addColumn<double>("anglePolaire");
    const QVector2D o(1, 1);
    QTest::newRow("(1, 1)") << o << QVector2D(2, 2) << M_PI / 4 << M_PI / 4;
    QTest::newRow("(1, -1)") << o << QVector2D(2, 0) << -M_PI / 4 << DEUX_PI - M_PI / 4;
    // Leftwards the direction angle keeps the sign of the rise: a step down
    // and back lies below the horizontal.
    QTest::newRow("(-1, 1)") << o << QVector2D(0, 2) << PI - M_PI / 4 << PI - M_PI / 4;
    QTest::newRow("(-1, -1)") << o << QVector2D(0, 0) << -(PI - M_PI / 4)
                              << DEUX_PI - (PI - M_PI / 4);
    // The slope angle is atan(0.5 / 3), about 9.46 degrees, so the direction is -170.54 degrees
    // and the polar angle 189.46.
    QTest::newRow("(-3, -0.5)") << o << QVector2D(-2, 0.5f) << -(PI - std::atan(0.5 / 3))
                                << DEUX_PI - (PI - std::atan(0.5 / 3));
    // A level step to the left counts as not falling, so the direction angle is +PI, not -PI.
    QTest::newRow("(-2, 0)") << o << QVector2D(-1, 1) << PI << PI;
    // With no run, the direction angle uses 0.0001 as the run: atan(20000) falls 5e-5 short of a
    // right angle. The polar angle is expected at PI_SUR_2 itself.
    QTest::newRow("verticale vers le haut")
        << o << QVector2D(1, 3) << std::atan(2 / 0.0001) << PI_SUR_2;
    QTest::newRow("verticale vers le bas")
        << o << QVector2D(1, -1) << std::atan(-2 / 0.0001) << DEUX_PI - PI_SUR_2;
    // With neither run nor rise, the direction angle is atan(0 / 0.0001) = 0, while the polar
    // angle is the one of the upward vertical.
    QTest::newRow("points confondus") << o << o << 0.0 << PI_SUR_2;
}

void TestGeometrie::anglesDeDroites()
{
    QFETCH(QVector2D, a);
    QFETCH(QVector2D, b);
    // These locals hide the functions angleDroite and anglePolaire, so the calls below need the
    // leading ::.
    QFETCH(double, angleDroite);
    QFETCH(double, anglePolaire);
    VERIFIER_PROCHES_REEL(angleDroite2D(a, b), angleDroite, 1e-12);
    // angleDroite reads x and z.
    VERIFIER_PROCHES_REEL(::angleDroite(QVector3D(a.x(), 9, a.y()), QVector3D(b.x(), -4, b.y())),
                          angleDroite, 1e-12);
    const double polaire = ::anglePolaire(a, b);
    VERIFIER_PROCHES_REEL(polaire, anglePolaire, 1e-12);
    // The polar angle stays within one turn, with 0 included and DEUX_PI excluded.
    QVERIFY(polaire >= 0 && polaire < DEUX_PI);
}

void TestGeometrie::quaternionDepuisMatrice_data()
{
    QTest::addColumn<QMatrix4x4>("matrice");
    QTest::addColumn<QQuaternion>("attendu");
    // A unit quaternion holds the cosine and sine of half the angle, so a turn of 60 degrees takes
    // those of 30: 0.866 and 0.5.
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    QTest::newRow("60 degrés autour de z")
        << matriceRotation(60, QVector3D(0, 0, 1)) << QQuaternion(float(c30), 0, 0, float(s30));
    QTest::newRow("60 degrés autour de x")
        << matriceRotation(60, QVector3D(1, 0, 0)) << QQuaternion(float(c30), float(s30), 0, 0);
    QTest::newRow("identité") << QMatrix4x4() << QQuaternion(1, 0, 0, 0);
    // Half-turns: 1 + trace is 0, the quaternion comes from the largest
    // diagonal element.
    QTest::newRow("demi-tour autour de x")
        << matriceRotation(180, QVector3D(1, 0, 0)) << QQuaternion(0, 1, 0, 0);
    QTest::newRow("demi-tour autour de y")
        << matriceRotation(180, QVector3D(0, 1, 0)) << QQuaternion(0, 0, 1, 0);
    QTest::newRow("demi-tour autour de z")
        << matriceRotation(180, QVector3D(0, 0, 1)) << QQuaternion(0, 0, 0, 1);
    const float r = float(1 / std::sqrt(2.0));
    QTest::newRow("demi-tour autour de (1, 1, 0)")
        << matriceRotation(180, QVector3D(1, 1, 0)) << QQuaternion(0, r, r, 0);
    // The components must come out with opposite signs. Diagonal elements give only their sizes;
    // the signs have to come from the off-diagonal ones.
    QTest::newRow("demi-tour autour de (0, -1, 1)")
        << matriceRotation(180, QVector3D(0, -1, 1)) << QQuaternion(0, 0, -r, r);
    // Here 1 + trace = 2 + 2 cos(170) is about 0.03, small but not zero, which tests the region
    // next to the half-turns.
    QTest::newRow("170 degrés autour de (1, 2, 3)")
        << matriceRotation(170, QVector3D(1, 2, 3))
        << QQuaternion::fromAxisAndAngle(QVector3D(1, 2, 3), 170);
}

void TestGeometrie::quaternionDepuisMatrice()
{
    QFETCH(QMatrix4x4, matrice);
    QFETCH(QQuaternion, attendu);
    const QQuaternion q = ::quaternionDepuisMatrice(matrice);
    QVERIFY2(std::abs(q.length() - 1) < 1e-5, texte(q).constData());
    // q and -q are the same rotation.
    const QQuaternion signe = QQuaternion::dotProduct(q, attendu) < 0 ? -attendu : attendu;
    QVERIFY2(proches(q.vector(), signe.vector(), 1e-5) && proches(q.scalar(), signe.scalar(), 1e-5),
             QByteArray("obtenu " + texte(q) + ", attendu " + texte(attendu)).constData());
    // And it turns the axes onto the columns of the matrix.
    for (const QVector3D &axe : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)})
        VERIFIER_PROCHES(::tournerParQuaternion(axe, q), matrice.mapVector(axe), 1e-5);
}

// Turns within a few thousandths of a degree of a half-turn, about axes
// spread over the sphere, as float frames of three unit columns (as the
// pieces' frames are built): the quaternion is of unit length and turns
// each axis onto its column to float precision, where a formula dividing
// by the root of 1 + trace loses the axis.
void TestGeometrie::quaternionPresDuDemiTour()
{
    // The worst errors over all 2000 matrices are gathered first and compared once after the
    // loops, so a failure reports the largest one.
    double pireEcart = 0, pireLongueur = 0;
    for (int k = 0; k < 400; ++k) {
        // Fibonacci points on the sphere.
        const double z = 1 - (k + 0.5) / 200.0, r = std::sqrt(std::max(0.0, 1 - z * z));
        // Successive points turn by about 137.5 degrees, which keeps them from lining up along
        // meridians.
        const double phi = k * PI * (3 - std::sqrt(5.0));
        const QVector3D axe(float(r * std::cos(phi)), float(r * std::sin(phi)), float(z));
        for (const double ecart : {0.0, 1e-5, 1e-4, 3e-3, 0.1}) {
            // Floats just below 180 are about 1.5e-5 apart, so even the gap of 1e-5 survives the
            // conversion, as one step below 180.
            const QMatrix4x4 m = matriceRotation(float(180 - ecart), axe);
            const QQuaternion q = ::quaternionDepuisMatrice(m);
            pireLongueur = std::max(pireLongueur, std::abs(double(q.length()) - 1));
            // q and -q are the same rotation, but this expects the one whose scalar is not
            // negative, even where the scalar is nearly zero.
            QVERIFY(q.scalar() >= 0);
            for (const QVector3D &e : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)})
                pireEcart = std::max(
                    pireEcart, double((::tournerParQuaternion(e, q) - m.mapVector(e)).length()));
        }
    }
    QVERIFY2(pireLongueur < 1e-6, QByteArray::number(pireLongueur, 'g', 3).constData());
    QVERIFY2(pireEcart < 1e-6, QByteArray::number(pireEcart, 'g', 3).constData());
}

void TestGeometrie::tournerParQuaternion_data()
{
    QTest::addColumn<QVector3D>("v");
    QTest::addColumn<QQuaternion>("q");
    QTest::addColumn<QVector3D>("attendu");
    const float c45 = float(std::cos(M_PI / 4));
    QTest::newRow("quart de tour autour de z")
        << QVector3D(1, 0, 0) << QQuaternion(c45, 0, 0, c45) << QVector3D(0, 1, 0);
    // A quarter turn about x takes y to z and z to -y, so (0, 2, 3) becomes (0, -3, 2).
    QTest::newRow("quart de tour autour de x")
        << QVector3D(0, 2, 3) << QQuaternion(c45, c45, 0, 0) << QVector3D(0, -3, 2);
    // The plain product of q, v and the conjugate of q would scale v by the squared length, 4,
    // giving (4, 8, 12). The vector is expected back unchanged.
    QTest::newRow("scalaire pur non unitaire")
        << QVector3D(1, 2, 3) << QQuaternion(2, 0, 0, 0) << QVector3D(1, 2, 3);
}

void TestGeometrie::tournerParQuaternion()
{
    QFETCH(QVector3D, v);
    QFETCH(QQuaternion, q);
    QFETCH(QVector3D, attendu);
    VERIFIER_PROCHES(::tournerParQuaternion(v, q), attendu, 1e-6);
}

void TestGeometrie::cercle3Points()
{
    const QVector3D a(1, 2, 3), b(4, 0.5f, 3.5f), c(2, 5, -1);
    const QVector3D centre = centreCercle3Points(a, b, c);
    VERIFIER_PROCHES(centre, QVector3D(3.63f, 2.75f, 0.97f), 0.01);
    const double rayon = rayonCercle3Points(a, b, c);
    VERIFIER_PROCHES_REEL(rayon, 3.41, 0.01);
    // The centre is as far from each point and lies in their plane.
    VERIFIER_PROCHES_REEL(double((centre - b).length()), rayon, 1e-4);
    VERIFIER_PROCHES_REEL(double((centre - c).length()), rayon, 1e-4);
    // The normal has unit length, so this product is the distance from the centre to the plane of
    // the points.
    VERIFIER_PROCHES_REEL(double(QVector3D::dotProduct(centre - a, ::normalePlan3Points(a, b, c))),
                          0.0, 1e-4);
}

// Three points in a vertical plane, in a plane parallel to the x axis, in
// a horizontal plane and in a plane of general slope: the centre is as far
// from each point and lies in their plane.
void TestGeometrie::cercle3PointsDansToutPlan_data()
{
    QTest::addColumn<QVector3D>("a");
    QTest::addColumn<QVector3D>("b");
    QTest::addColumn<QVector3D>("c");
    QTest::addColumn<QVector3D>("centre");
    QTest::newRow("plan vertical x = 2")
        << QVector3D(2, 1, 0) << QVector3D(2, -1, 0) << QVector3D(2, 0, 1) << QVector3D(2, 0, 0);
    QTest::newRow("plan vertical y = 3")
        << QVector3D(1, 3, 5) << QVector3D(5, 3, 5) << QVector3D(3, 3, 7) << QVector3D(3, 3, 5);
    // The angle at the third point is right, so the centre is the middle of the first two.
    QTest::newRow("plan parallèle à x")
        << QVector3D(0, 2, 0) << QVector3D(4, 0, 2) << QVector3D(4, 2, 0) << QVector3D(2, 1, 1);
    QTest::newRow("plan horizontal")
        << QVector3D(0, 0, 1) << QVector3D(4, 0, 1) << QVector3D(0, 2, 1) << QVector3D(2, 1, 1);
    // The three sides are each root 8 long, so the centre is the mean of the points.
    QTest::newRow("deux points de même x")
        << QVector3D(1, 0, 0) << QVector3D(1, 2, 2) << QVector3D(3, 0, 2)
        << QVector3D(5.0f / 3, 2.0f / 3, 4.0f / 3);
}

void TestGeometrie::cercle3PointsDansToutPlan()
{
    QFETCH(QVector3D, a);
    QFETCH(QVector3D, b);
    QFETCH(QVector3D, c);
    QFETCH(QVector3D, centre);
    VERIFIER_PROCHES(centreCercle3Points(a, b, c), centre, 1e-5);
    VERIFIER_PROCHES_REEL(double(rayonCercle3Points(a, b, c)), double((centre - a).length()), 1e-5);
}

void TestGeometrie::normalePlan3Points()
{
    VERIFIER_PROCHES(
        ::normalePlan3Points(QVector3D(0, 0, 1), QVector3D(2, 0, 1), QVector3D(0, 3, 1)),
        QVector3D(0, 0, 1), 1e-7);
    // The order of the points gives the side.
    VERIFIER_PROCHES(
        ::normalePlan3Points(QVector3D(0, 0, 1), QVector3D(0, 3, 1), QVector3D(2, 0, 1)),
        QVector3D(0, 0, -1), 1e-7);
    // The points lie on one line and define no plane. The cross product is null, and the null
    // vector is expected rather than a division by zero.
    QCOMPARE(::normalePlan3Points(QVector3D(0, 0, 0), QVector3D(1, 2, 3), QVector3D(2, 4, 6)),
             QVector3D(0, 0, 0));
}

void TestGeometrie::intersectionDroiteSphere_data()
{
    QTest::addColumn<QVector3D>("P1");
    QTest::addColumn<QVector3D>("N1");
    QTest::addColumn<QVector3D>("attendu");
    // The plane x + z = 1 and the plane y = 0.5 meet on a line that crosses
    // the sphere of radius 2 about the origin twice.
    const double racine = std::sqrt(7.5 - 1);
    // With y = 0.5 the sphere leaves x² + z² = 3.75. Putting z = 1 - x gives x = (1 ± root 6.5) /
    // 2, about 1.775 and -0.775.
    const QVector3D premier(float((1 + racine) / 2), 0.5f, float((1 - racine) / 2));
    const QVector3D second(float((1 - racine) / 2), 0.5f, float((1 + racine) / 2));
    QTest::newRow("plus près de (1, 0, 0)") << QVector3D(1, 0, 0) << QVector3D(1, 0, 1) << premier;
    // (-5, 0, 6) lies on the same plane x + z = 1 as (1, 0, 0), so only the choice of the nearer
    // crossing changes.
    QTest::newRow("plus près de (-5, 0, 6)") << QVector3D(-5, 0, 6) << QVector3D(1, 0, 1) << second;
}

void TestGeometrie::intersectionDroiteSphere()
{
    QFETCH(QVector3D, P1);
    QFETCH(QVector3D, N1);
    QFETCH(QVector3D, attendu);
    const QVector3D point = ::intersectionDroiteSphere(P1, N1, QVector3D(0, 0.5f, 0),
                                                       QVector3D(0, 1, 0), QVector3D(0, 0, 0), 2);
    VERIFIER_PROCHES(point, attendu, 1e-5);
}

void TestGeometrie::intersectionPlanCercle_data()
{
    QTest::addColumn<QVector3D>("n");
    QTest::addColumn<QVector3D>("attendu");
    // The circle of radius 2 and z = ±(1 - x) give 2x² - 2x - 3 = 0, with roots of about 1.823 and
    // -0.823. Both rows expect the larger x, and only the sign of z changes with the normal.
    const float x = float((1 + std::sqrt(7.0)) / 2);
    QTest::newRow("x + z = 1") << QVector3D(1, 0, 1) << QVector3D(x, 0, 1 - x);
    QTest::newRow("x - z = 1") << QVector3D(1, 0, -1) << QVector3D(x, 0, x - 1);
}

void TestGeometrie::intersectionPlanCercle()
{
    QFETCH(QVector3D, n);
    QFETCH(QVector3D, attendu);
    // The centre's y is not read.
    VERIFIER_PROCHES(::intersectionPlanCercle(QVector3D(1, 0, 0), n, QVector3D(0, 42, 0), 2),
                     attendu, 1e-6);
}

ENREGISTRER_TEST(TestGeometrie)

#include "tst_geometrie.moc"
