/*
 * Checks the line shared by two planes and the point where that line meets a sphere, each plane
 * being given as a point and a normal of any length. One test measures points along the line from
 * droiteDeuxPlans against both planes; the next compares intersectionPlansSphere with crossings
 * worked out by hand, a nearby point selecting one of the two. The last expects a result that is
 * not finite when the planes are parallel or the line misses the sphere.
 */
#include "geometrie.h"
#include "lanceurTests.h"

#include <cmath>

namespace {

double ecartPlan(const QVector3D &p, const QVector3D &point, const QVector3D &normale)
{
    // Dividing by the normal's length makes the dot product a distance: with the normal (1, 0, 1)
    // the raw value would be sqrt(2) times too large.
    return std::abs(QVector3D::dotProduct(p - point, normale.normalized()));
}

// One infinite or NaN coordinate is enough to make this false.
bool estNombre(const QVector3D &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

} // namespace

class TestDroiteDeuxPlans : public QObject
{
    Q_OBJECT

private slots:
    void droite_data();
    void droite();
    void plansSphere_data();
    void plansSphere();
    void sansPoint_data();
    void sansPoint();
};

void TestDroiteDeuxPlans::droite_data()
{
    QTest::addColumn<QVector3D>("P1");
    QTest::addColumn<QVector3D>("N1");
    QTest::addColumn<QVector3D>("P2");
    QTest::addColumn<QVector3D>("N2");
    QTest::newRow("x + z = 1, y = 0.5")
        << QVector3D(1, 0, 0) << QVector3D(1, 0, 1) << QVector3D(0, 0.5, 0) << QVector3D(0, 1, 0);
    // A line in a plane z = constant: the case a line solved for x and y
    // in terms of z cannot write.
    QTest::newRow("plan de rive") << QVector3D(3, 4, -20) << QVector3D(0.6f, 0.8f, 0)
                                  << QVector3D(0, 0, 20) << QVector3D(0, 0, -1);
    // The cross product of these normals has z = 0.6 * 0.00001 - 0.8 * 0.00001 = -0.000002: not
    // zero, yet dividing by it would magnify rounding errors.
    QTest::newRow("plan de rive incliné")
        << QVector3D(3, 4, -20) << QVector3D(0.6f, 0.8f, 0.01f) << QVector3D(0, 0, 20)
        << QVector3D(0.00001f, 0.00001f, -1);
}

void TestDroiteDeuxPlans::droite()
{
    QFETCH(QVector3D, P1);
    QFETCH(QVector3D, N1);
    QFETCH(QVector3D, P2);
    QFETCH(QVector3D, N2);
    droiteEspace d;
    QVERIFY(droiteDeuxPlans(P1, N1, P2, N2, d));
    const QVector3D u(float(d.direction[0]), float(d.direction[1]), float(d.direction[2]));
    QVERIFY(std::abs(u.length() - 1) < 1e-6);
    QVERIFY(std::abs(QVector3D::dotProduct(u, N1.normalized())) < 1e-6);
    QVERIFY(std::abs(QVector3D::dotProduct(u, N2.normalized())) < 1e-6);
    // Points 30 units either side of the base point expose a slight tilt: an error of 1e-6 in the
    // direction grows to 3e-5 there, above the 1e-5 limit.
    for (double t : {-30.0, 0.0, 30.0}) {
        const QVector3D p(float(d.point[0] + t * d.direction[0]),
                          float(d.point[1] + t * d.direction[1]),
                          float(d.point[2] + t * d.direction[2]));
        QVERIFY(ecartPlan(p, P1, N1) < 1e-5);
        QVERIFY(ecartPlan(p, P2, N2) < 1e-5);
    }
}

void TestDroiteDeuxPlans::plansSphere_data()
{
    QTest::addColumn<QVector3D>("P1");
    QTest::addColumn<QVector3D>("N1");
    QTest::addColumn<QVector3D>("P2");
    QTest::addColumn<QVector3D>("N2");
    QTest::addColumn<QVector3D>("centre");
    QTest::addColumn<double>("rayon");
    QTest::addColumn<QVector3D>("proche");
    QTest::addColumn<QVector3D>("attendu");
    // y = 0.5 and x + z = 1 on the sphere of radius 2: x^2 + z^2 = 3.75,
    // x = (1 +- sqrt(6.5)) / 2.
    const float a = float((1 + std::sqrt(6.5)) / 2), b = float((1 - std::sqrt(6.5)) / 2);
    QTest::newRow("côté de (1, 0, 0)")
        << QVector3D(1, 0, 0) << QVector3D(1, 0, 1) << QVector3D(0, 0.5, 0) << QVector3D(0, 1, 0)
        << QVector3D(0, 0, 0) << 2.0 << QVector3D(1, 0, 0) << QVector3D(a, 0.5, 1 - a);
    // The selecting point need not lie on the sphere: (-5, 0, 6) is simply nearer to the crossing
    // at x = -0.775 than to the one at x = 1.775.
    QTest::newRow("côté de (-5, 0, 6)")
        << QVector3D(1, 0, 0) << QVector3D(1, 0, 1) << QVector3D(0, 0.5, 0) << QVector3D(0, 1, 0)
        << QVector3D(0, 0, 0) << 2.0 << QVector3D(-5, 0, 6) << QVector3D(b, 0.5, 1 - b);
    // The plane z = 20 cuts the vertical plane 0.6 x + 0.8 y = 5 in the line
    // (3, 4, 20) + t (-0.8, 0.6, 0); on the sphere of radius 6 about
    // (3, 4, 15), t^2 = 11.
    const float t = float(std::sqrt(11.0));
    // The point (0, 10, 20) lies toward positive t, as (-3, 6) . (-0.8, 0.6) = 6, so t = +sqrt(11)
    // is expected.
    QTest::newRow("plan de rive à 20 m")
        << QVector3D(3, 4, -20) << QVector3D(0.6f, 0.8f, 0) << QVector3D(0, 0, 20)
        << QVector3D(0, 0, -1) << QVector3D(3, 4, 15) << 6.0 << QVector3D(0, 10, 20)
        << QVector3D(3 - 0.8f * t, 4 + 0.6f * t, 20);
}

void TestDroiteDeuxPlans::plansSphere()
{
    QFETCH(QVector3D, P1);
    QFETCH(QVector3D, N1);
    QFETCH(QVector3D, P2);
    QFETCH(QVector3D, N2);
    QFETCH(QVector3D, centre);
    QFETCH(double, rayon);
    QFETCH(QVector3D, proche);
    QFETCH(QVector3D, attendu);
    const QVector3D p = intersectionPlansSphere(P1, N1, P2, N2, centre, rayon, proche);
    QVERIFY2((p - attendu).length() < 1e-5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(p.x()).arg(p.y()).arg(p.z())));
}

void TestDroiteDeuxPlans::sansPoint_data()
{
    // N2 comes before P2 here, unlike in the other tables; both are QVector3D, so swapped values
    // would still compile.
    QTest::addColumn<QVector3D>("N2");
    QTest::addColumn<QVector3D>("P2");
    QTest::addColumn<double>("rayon");
    QTest::newRow("plans parallèles") << QVector3D(0, 0, 2) << QVector3D(0, 0, 1) << 5.0;
    QTest::newRow("droite hors de la sphère") << QVector3D(1, 0, 0) << QVector3D(3, 0, 0) << 2.0;
    // The squared half-chord is 4 - 2.001^2 = -0.004, which must not be rounded up to a tangent
    // contact.
    QTest::newRow("droite tout juste hors de la sphère")
        << QVector3D(1, 0, 0) << QVector3D(2.001f, 0, 0) << 2.0;
}

void TestDroiteDeuxPlans::sansPoint()
{
    QFETCH(QVector3D, N2);
    QFETCH(QVector3D, P2);
    QFETCH(double, rayon);
    // The first plane is z = 0; the sphere is about the origin.
    const QVector3D p = intersectionPlansSphere(QVector3D(0, 0, 0), QVector3D(0, 0, 1), P2, N2,
                                                QVector3D(0, 0, 0), rayon, QVector3D(0, 0, 0));
    QVERIFY(!estNombre(p));
    // Just inside the sphere the line has its point.
    if (N2.x() == 1) {
        // Now 4 - 1.999^2 = 0.004 gives y = +-0.063, and (0, 1, 0) selects the positive one. Both
        // rows with this normal have radius 2, which the length check relies on.
        const QVector3D q =
            intersectionPlansSphere(QVector3D(0, 0, 0), QVector3D(0, 0, 1), QVector3D(1.999f, 0, 0),
                                    N2, QVector3D(0, 0, 0), rayon, QVector3D(0, 1, 0));
        QVERIFY(estNombre(q));
        QVERIFY(std::abs(q.length() - 2) < 1e-5 && q.y() > 0);
    }
}

ENREGISTRER_TEST(TestDroiteDeuxPlans)
#include "tst_droiteDeuxPlans.moc"
