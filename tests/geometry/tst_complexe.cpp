#include "lanceurTests.h"

#include "complexe.h"

#include <cmath>
#include <limits>

namespace {

QByteArray texte(const QVector<complexe> &racines)
{
    QByteArray resultat;
    for (const complexe &z : racines)
        resultat += "(" + QByteArray::number(z.re, 'g', 12) + ", "
                    + QByteArray::number(z.im, 'g', 12) + ") ";
    return resultat;
}

// The roots in the order given, each part within the tolerance.
void verifierRacines(const QVector<complexe> &racines, const QVector<double> &reelles,
                     const QVector<double> &imaginaires, double tolerance)
{
    QCOMPARE(racines.size(), reelles.size());
    for (int i = 0; i < racines.size(); ++i) {
        QVERIFY2(
            std::abs(racines[i].re - reelles[i]) <= tolerance
                && std::abs(racines[i].im - imaginaires[i]) <= tolerance,
            QByteArray("racine " + QByteArray::number(i) + " : " + texte(racines)).constData());
    }
}

} // namespace

class TestComplexe : public QObject
{
    Q_OBJECT

private slots:
    void racineCarree_data();
    void racineCarree();
    void inegaliteTolerante_data();
    void inegaliteTolerante();
    void resoudreCubique_data();
    void resoudreCubique();
    void cubiqueRapportArrondiAuDelaDeUn();
    void resoudreQuartique_data();
    void resoudreQuartique();
    void intersectionQuartique_data();
    void intersectionQuartique();
    void intersectionQuartiqueSansPoint();
    void intersectionQuartiqueRasante_data();
    void intersectionQuartiqueRasante();
};

void TestComplexe::racineCarree_data()
{
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<double>("racineRe");
    QTest::addColumn<double>("racineIm");
    QTest::newRow("-4") << -4.0 << 0.0 << 0.0 << 2.0;
    QTest::newRow("-4, partie imaginaire -0") << -4.0 << -0.0 << 0.0 << 2.0;
    QTest::newRow("3 - 4i") << 3.0 << -4.0 << 2.0 << -1.0;
    QTest::newRow("2i") << 0.0 << 2.0 << 1.0 << 1.0;
    QTest::newRow("0") << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestComplexe::racineCarree()
{
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(double, racineRe);
    QFETCH(double, racineIm);
    const complexe racine = complexe(re, im).racineCarree();
    QVERIFY2(std::abs(racine.partieReelle() - racineRe) < 1e-15
                 && std::abs(racine.partieImaginaire() - racineIm) < 1e-15,
             texte({racine}).constData());
}

void TestComplexe::inegaliteTolerante_data()
{
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<bool>("different");
    QTest::newRow("écart réel 9e-5") << 1 + 9e-5 << 0.0 << false;
    QTest::newRow("écart réel 2e-4") << 1 + 2e-4 << 0.0 << true;
    QTest::newRow("écart imaginaire 1.1e-4") << 1.0 << 1.1e-4 << true;
    QTest::newRow("égaux") << 1.0 << 0.0 << false;
    QTest::newRow("pas un nombre") << std::numeric_limits<double>::quiet_NaN() << 0.0 << true;
}

void TestComplexe::inegaliteTolerante()
{
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(bool, different);
    QCOMPARE(complexe(1, 0) != complexe(re, im), different);
}

void TestComplexe::resoudreCubique_data()
{
    QTest::addColumn<QVector<double>>("coefficients");
    QTest::addColumn<QVector<double>>("reelles");
    QTest::addColumn<QVector<double>>("imaginaires");
    QTest::addColumn<double>("tolerance");
    const double r3 = std::sqrt(3.0);
    // Three real roots: largest, smallest, middle.
    QTest::newRow("racines 1, 2, 3") << QVector<double>{1, -6, 11, -6} << QVector<double>{3, 1, 2}
                                     << QVector<double>{0, 0, 0} << 1e-7;
    QTest::newRow("racines 1, 2, 3, coefficient 2")
        << QVector<double>{2, -12, 22, -12} << QVector<double>{3, 1, 2} << QVector<double>{0, 0, 0}
        << 1e-7;
    // One real root, then the pair with the positive imaginary part first.
    QTest::newRow("x^3 = 8") << QVector<double>{1, 0, 0, -8} << QVector<double>{2, -1, -1}
                             << QVector<double>{0, r3, -r3} << 1e-12;
    QTest::newRow("x^3 + x^2 + x + 1") << QVector<double>{1, 1, 1, 1} << QVector<double>{-1, 0, 0}
                                       << QVector<double>{0, 1, -1} << 1e-12;
    // A double root: the simple root first, then the double one twice.
    QTest::newRow("racine double") << QVector<double>{1, 0, -3, 2} << QVector<double>{-2, 1, 1}
                                   << QVector<double>{0, 0, 0} << 1e-12;
    QTest::newRow("racine triple") << QVector<double>{1, -3, 3, -1} << QVector<double>{1, 1, 1}
                                   << QVector<double>{0, 0, 0} << 1e-12;
    QTest::newRow("x^3 = 0") << QVector<double>{1, 0, 0, 0} << QVector<double>{0, 0, 0}
                             << QVector<double>{0, 0, 0} << 0.0;
    // Near a double root the pair carries a tiny imaginary part.
    QTest::newRow("2x^3 - 4x^2 + 2x") << QVector<double>{2, -4, 2, 0} << QVector<double>{0, 1, 1}
                                      << QVector<double>{0, 0, 0} << 1e-8;
}

void TestComplexe::resoudreCubique()
{
    QFETCH(QVector<double>, coefficients);
    QFETCH(QVector<double>, reelles);
    QFETCH(QVector<double>, imaginaires);
    QFETCH(double, tolerance);
    const QVector<complexe> racines =
        ::resoudreCubique(coefficients[0], coefficients[1], coefficients[2], coefficients[3]);
    verifierRacines(racines, reelles, imaginaires, tolerance);
    // The first root of every branch is exactly real.
    QCOMPARE(racines[0].im, 0.0);
}

// (x - 6271.13)(x - 221.337)^2: the ratio of the trigonometric form rounds
// to just above 1, where the arc cosine has no value.
void TestComplexe::cubiqueRapportArrondiAuDelaDeUn()
{
    const QVector<complexe> racines =
        ::resoudreCubique(1, -6713.8040000000001, 2825056.2691890001, -307223082.43398297);
    verifierRacines(racines, {6271.13, 221.337, 221.337}, {0, 0, 0}, 1e-4);
}

void TestComplexe::resoudreQuartique_data()
{
    QTest::addColumn<QVector<double>>("coefficients");
    QTest::addColumn<QVector<double>>("reelles");
    QTest::addColumn<QVector<double>>("imaginaires");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("x^4 = 16") << QVector<double>{1, 0, 0, 0, -16} << QVector<double>{2, -2, 0, 0}
                              << QVector<double>{0, 0, 2, -2} << 1e-9;
    QTest::newRow("racines 1, 1.5, -1, -3")
        << QVector<double>{2, 3, -11, -3, 9} << QVector<double>{1, 1.5, -1, -3}
        << QVector<double>{0, 0, 0, 0} << 1e-7;
    // q = 0 after depression: the short phase constants leave a few 1e-5.
    QTest::newRow("racines 1, 2, 3, 4")
        << QVector<double>{1, -10, 35, -50, 24} << QVector<double>{3, 4, 2, 1}
        << QVector<double>{0, 0, 0, 0} << 5e-5;
    // Two conjugate pairs, each pair adjacent with the positive imaginary
    // part first.
    QTest::newRow("x^4 + 2x^3 + 3x^2 + 4x + 5")
        << QVector<double>{1, 2, 3, 4, 5}
        << QVector<double>{0.2878154796, 0.2878154796, -1.2878154796, -1.2878154796}
        << QVector<double>{1.4160930892, -1.4160930892, 0.8578967484, -0.8578967484} << 1e-9;
}

void TestComplexe::resoudreQuartique()
{
    QFETCH(QVector<double>, coefficients);
    QFETCH(QVector<double>, reelles);
    QFETCH(QVector<double>, imaginaires);
    QFETCH(double, tolerance);
    verifierRacines(::resoudreQuartique(coefficients[0], coefficients[1], coefficients[2],
                                        coefficients[3], coefficients[4]),
                    reelles, imaginaires, tolerance);
}

void TestComplexe::intersectionQuartique_data()
{
    QTest::addColumn<double>("R");
    QTest::addColumn<QVector3D>("B");
    QTest::addColumn<QVector3D>("C");
    QTest::addColumn<QVector3D>("decalageA");
    const double a40 = 40 * M_PI / 180;
    const double aMoins25 = -25 * M_PI / 180;
    QTest::newRow("R = 2") << 2.0
                           << QVector3D(float(2 * std::cos(a40)), float(2 * std::sin(a40)), 1)
                           << QVector3D(0.3f, 0.2f, 1) << QVector3D(0.5f, -0.2f, 0.4f);
    QTest::newRow("R = 3") << 3.0
                           << QVector3D(float(3 * std::cos(aMoins25)),
                                        float(3 * std::sin(aMoins25)), 0.5f)
                           << QVector3D(-0.1f, 0.4f, 1) << QVector3D(0.3f, 0.6f, -0.2f);
    // On the x axis, where x is R and y = sqrt(R^2 - x^2) would lose every
    // digit, and far round the cylinder, on its side x < 0.
    QTest::newRow("R = 2, azimut 0")
        << 2.0 << QVector3D(2, 0, 1) << QVector3D(0.3f, 0.2f, 1) << QVector3D(0.5f, -0.2f, 0.4f);
    const double a130 = 130 * M_PI / 180;
    QTest::newRow("R = 1.5, azimut 130°")
        << 1.5 << QVector3D(float(1.5 * std::cos(a130)), float(1.5 * std::sin(a130)), 2)
        << QVector3D(0.2f, -0.3f, 1) << QVector3D(0.1f, 0.4f, 0.3f);
}

// A sphere that only touches the cylinder: the double root of its one
// point of contact is that point, whatever imaginary remainder the solver
// leaves on it.
void TestComplexe::intersectionQuartiqueRasante_data()
{
    QTest::addColumn<QVector3D>("A");
    QTest::addColumn<double>("r");
    QTest::addColumn<QVector3D>("attendu");
    // In the plane z = 0, the circle about (3, 0) of radius 1 touches the
    // cylinder of radius 2 from outside at (2, 0), the circle about (1, 0)
    // of radius 1 from inside at (2, 0).
    QTest::newRow("contact extérieur") << QVector3D(3, 0, 0) << 1.0 << QVector3D(2, 0, 0);
    QTest::newRow("contact intérieur") << QVector3D(1, 0, 0) << 1.0 << QVector3D(2, 0, 0);
    const float c = float(std::cos(0.3)), s = float(std::sin(0.3));
    QTest::newRow("contact extérieur, azimut 0.3")
        << QVector3D(3 * c, 3 * s, 0) << 1.0 << QVector3D(2 * c, 2 * s, 0);
}

void TestComplexe::intersectionQuartiqueRasante()
{
    QFETCH(QVector3D, A);
    QFETCH(double, r);
    QFETCH(QVector3D, attendu);
    const QVector3D B = A + QVector3D(0, float(r), 0);
    const QVector3D X = ::intersectionQuartique(2, r, A, B, QVector3D(0, 0, 1));
    const QByteArray message = QByteArray::number(X.x()) + ", " + QByteArray::number(X.y()) + ", "
                               + QByteArray::number(X.z());
    QVERIFY2((X - attendu).length() < 1e-4, message.constData());
}

// B lies on the cylinder and on the plane, A at distance r from B: the
// point found is B, the crossing nearest B, and it meets all three
// conditions.
void TestComplexe::intersectionQuartique()
{
    QFETCH(double, R);
    QFETCH(QVector3D, B);
    QFETCH(QVector3D, C);
    QFETCH(QVector3D, decalageA);
    const QVector3D A = B + decalageA;
    const double r = decalageA.length();
    const QVector3D X = ::intersectionQuartique(R, r, A, B, C);
    const QByteArray message = QByteArray::number(X.x()) + ", " + QByteArray::number(X.y()) + ", "
                               + QByteArray::number(X.z());
    QVERIFY2((X - B).length() < 1e-4, message.constData());
    QVERIFY(std::abs(std::sqrt(X.x() * X.x() + X.y() * X.y()) - R) < 1e-4);
    QVERIFY(std::abs(QVector3D::dotProduct(C, X - B)) < 1e-4);
    QVERIFY(std::abs((X - A).length() - r) < 1e-4);
}

// A small sphere far from the cylinder meets it nowhere.
void TestComplexe::intersectionQuartiqueSansPoint()
{
    QCOMPARE(::intersectionQuartique(2, 0.1, QVector3D(10, 10, 10), QVector3D(2, 0, 1),
                                     QVector3D(0.3f, 0.2f, 1)),
             QVector3D(0, 0, 0));
}

ENREGISTRER_TEST(TestComplexe)

#include "tst_complexe.moc"
