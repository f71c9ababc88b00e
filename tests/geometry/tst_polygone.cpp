#include "lanceurTests.h"

#include "polygone.h"

#include <cmath>

// Plane polygons: inside or out, the signed distance to the outline, and
// the point farthest from it against a fine grid of the polygon's box.
class tst_polygone : public QObject
{
    Q_OBJECT

private slots:
    void distanceSignee();
    void pole_data();
    void pole();
    void sansEtendue();
};

namespace {

QVector<QPointF> rectangle(double l, double h)
{
    return {QPointF(0, 0), QPointF(l, 0), QPointF(l, h), QPointF(0, h)};
}

// A ring sector from angle 0 to `ouverture`, between radii r and R, its
// arcs cut into `n` chords: a curved piece whose corners' mean may lie
// outside it.
QVector<QPointF> secteur(double r, double R, double ouverture, int n)
{
    QVector<QPointF> p;
    for (int k = 0; k <= n; ++k)
        p << QPointF(R * std::cos(ouverture * k / n), R * std::sin(ouverture * k / n));
    for (int k = n; k >= 0; --k)
        p << QPointF(r * std::cos(ouverture * k / n), r * std::sin(ouverture * k / n));
    return p;
}

QPointF moyenne(const QVector<QPointF> &p)
{
    QPointF m;
    for (const QPointF &q : p)
        m += q;
    return m / p.size();
}

} // namespace

void tst_polygone::distanceSignee()
{
    const QVector<QPointF> r = rectangle(4, 2);
    QCOMPARE(polygone::distanceSignee(r, QPointF(1, 1)), 1.0);
    QCOMPARE(polygone::distanceSignee(r, QPointF(3.5, 1.2)), 0.5);
    QCOMPARE(polygone::distanceSignee(r, QPointF(7, 6)), -5.0);
    QVERIFY(polygone::contient(r, QPointF(2, 1)));
    QVERIFY(!polygone::contient(r, QPointF(-0.1, 1)));
    // Clockwise corners give the same answers.
    QVector<QPointF> inverse(r.rbegin(), r.rend());
    QCOMPARE(polygone::distanceSignee(inverse, QPointF(3.5, 1.2)), 0.5);
}

void tst_polygone::pole_data()
{
    QTest::addColumn<QVector<QPointF>>("coins");
    QTest::newRow("carre") << rectangle(1, 1);
    QTest::newRow("bande longue") << rectangle(40, 0.05);
    QTest::newRow("bande haute") << rectangle(0.02, 9);
    QTest::newRow("arc en C") << secteur(2.0, 2.4, 5.5, 60);
    QTest::newRow("demi anneau mince") << secteur(9.0, 9.1, 3.14159, 90);
    // An L: its corners' mean lies outside it.
    QTest::newRow("L") << QVector<QPointF>{QPointF(0, 0), QPointF(5, 0), QPointF(5, 1),
                                           QPointF(1, 1), QPointF(1, 5), QPointF(0, 5)};
}

// Inside, and no point of a 400 x 400 grid over the box lies farther from
// the outline than one and a half times the pole's distance.
void tst_polygone::pole()
{
    QFETCH(QVector<QPointF>, coins);
    const QPointF p = polygone::poleInaccessibilite(coins, 0.5);
    const double d = polygone::distanceSignee(coins, p);
    QVERIFY2(d > 0, qPrintable(QString("%1 %2 %3").arg(p.x()).arg(p.y()).arg(d)));
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const QPointF &q : coins) {
        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
    }
    double plusLoin = 0;
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j)
            plusLoin = std::max(plusLoin,
                                polygone::distanceSignee(coins, QPointF(x0 + (x1 - x0) * i / 400,
                                                                        y0 + (y1 - y0) * j / 400)));
    QVERIFY2(plusLoin <= 1.5 * d, qPrintable(QString("%1 %2").arg(plusLoin).arg(d)));
}

void tst_polygone::sansEtendue()
{
    QCOMPARE(polygone::poleInaccessibilite({}, 0.5), QPointF());
    QCOMPARE(polygone::poleInaccessibilite({QPointF(1, 2), QPointF(1, 2)}, 0.5), QPointF(1, 2));
    // A flat one gives a point of its outline.
    const QPointF p =
        polygone::poleInaccessibilite({QPointF(1, 2), QPointF(3, 2), QPointF(5, 2)}, 0.5);
    QVERIFY(p.y() == 2.0 && p.x() >= 1.0 && p.x() <= 5.0);
    QVERIFY(!polygone::contient(secteur(2.0, 2.4, 5.5, 60), moyenne(secteur(2.0, 2.4, 5.5, 60))));
}

ENREGISTRER_TEST(tst_polygone)
#include "tst_polygone.moc"
