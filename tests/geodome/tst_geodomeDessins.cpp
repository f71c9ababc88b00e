#include "lanceurTests.h"

#include "geodome.h"
#include "palette.h"

#include <QImage>
#include <QPixmap>
#include <cmath>

Q_DECLARE_METATYPE(parametresGeodome)

// The face and vertex type figures on the 300 x 370 pictures of the tab:
// a white picture for -1, the sides and spokes in their types' colours
// where the geometry puts them.
class tst_geodomeDessins : public QObject
{
    Q_OBJECT
private slots:
    void blanc_data();
    void blanc();
    void face();
    void sommet_data();
    void sommet();
    void typesAuDelaDeLaPalette();
};

namespace {

QImage image()
{
    QImage i(300, 370, QImage::Format_RGB32);
    i.fill(Qt::black);
    return i;
}

bool toutBlanc(const QImage &i)
{
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Whether a pixel of colour c lies within 2 pixels of (x, y).
bool couleurPres(const QImage &i, double x, double y, const QColor &c)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor p = i.pixelColor(int(x) + dx, int(y) + dy);
            if (std::abs(p.red() - c.red()) < 30 && std::abs(p.green() - c.green()) < 30
                && std::abs(p.blue() - c.blue()) < 30)
                return true;
        }
    return false;
}

geodome domeParDefaut()
{
    geodome g;
    g.setParametres(parametresGeodome());
    return g;
}

} // namespace

void tst_geodomeDessins::blanc_data()
{
    QTest::addColumn<bool>("faces");
    QTest::addColumn<int>("indice");
    QTest::newRow("face -1") << true << -1;
    QTest::newRow("sommet -1") << false << -1;
    QTest::newRow("face hors liste") << true << 1000;
    QTest::newRow("sommet hors liste") << false << 1000;
}

void tst_geodomeDessins::blanc()
{
    QFETCH(bool, faces);
    QFETCH(int, indice);
    const geodome g = domeParDefaut();
    QImage i = image();
    if (faces)
        g.dessinerFace(&i, indice);
    else
        g.dessinerSommet(&i, indice);
    QVERIFY(toutBlanc(i));
    QPixmap p(300, 370);
    g.dessinerFace(&p, -1);
    QVERIFY(toutBlanc(p.toImage()));
}

// The base is side 0, in its edge type's colour, 250 pixels long for the
// longest side; the apex where side 2 and the height put it.
void tst_geodomeDessins::face()
{
    const geodome g = domeParDefaut();
    for (int k = 0; k < g.typesFaces.size(); ++k) {
        const typeFace &t = g.typesFaces[k];
        QImage i = image();
        g.dessinerFace(&i, k);
        QVERIFY(!toutBlanc(i));
        const double L0 = g.typesAretes[t.typesCotes[0]].longueur,
                     L1 = g.typesAretes[t.typesCotes[1]].longueur,
                     L2 = g.typesAretes[t.typesCotes[2]].longueur;
        const double Lmax = std::max({L0, L1, L2});
        const double x0 = 150 - 125 * L0 / Lmax, x1 = x0 + 250 * L0 / Lmax;
        const double yb = 185 + 125 * t.hauteurFace / Lmax - 15;
        const double xa = x0 + 250 * L2 * std::cos(t.angle1) / Lmax,
                     ya = yb - 250 * t.hauteurFace / Lmax;
        QVERIFY(couleurPres(i, (3 * x0 + x1) / 4, yb, couleurPalette(t.typesCotes[0])));
        QVERIFY(
            couleurPres(i, (3 * x1 + xa) / 4, (3 * yb + ya) / 4, couleurPalette(t.typesCotes[1])));
        QVERIFY(
            couleurPres(i, (3 * x0 + xa) / 4, (3 * yb + ya) / 4, couleurPalette(t.typesCotes[2])));
        // The apex lies at the distance L2 from the left corner, to scale.
        QVERIFY(std::abs(std::hypot(xa - x0, ya - yb) - 250 * L2 / Lmax) < 0.5);
        QVERIFY(i.pixel(5, 5) == qRgb(255, 255, 255));
    }
}

void tst_geodomeDessins::sommet_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::addColumn<int>("indice");
    const geodome g = domeParDefaut();
    for (int k = 0; k < g.typesSommets.size(); ++k)
        QTest::addRow("s%d", k) << parametresGeodome() << k;
    // A border passing its vertices twice: type s1 has a gap between two
    // struts, its spokes still placed by its angles.
    parametresGeodome bordMultiple;
    bordMultiple.solideBase = 0;
    bordMultiple.frequenceA = 2;
    bordMultiple.hauteur = 4.9;
    QTest::addRow("bord multiple s1") << bordMultiple << 1;
}

// One spoke per edge around the vertex, the first to the left, the next
// ones turned by the projected angles, each as long as its edge to scale.
void tst_geodomeDessins::sommet()
{
    QFETCH(parametresGeodome, p);
    QFETCH(int, indice);
    geodome g;
    g.setParametres(p);
    const typeSommet &t = g.typesSommets[indice];
    QCOMPARE(t.typesFacesAutour.contains(-1), p.solideBase == 0);
    QImage i = image();
    g.dessinerSommet(&i, indice);
    QVERIFY(couleurPres(i, 150 + 30, 185, couleurPalette(indice)));
    double Lmax = 0;
    for (int e : t.typesAretesAutour)
        Lmax = std::max(Lmax, g.typesAretes[e].longueur);
    double theta = M_PI;
    for (int j = 0; j < t.typesAretesAutour.size(); ++j) {
        const int e = t.typesAretesAutour[j];
        const double milieu = 35 + 50 * g.typesAretes[e].longueur / Lmax;
        QVERIFY2(couleurPres(i, 150 + milieu * std::cos(theta), 185 + milieu * std::sin(theta),
                             couleurPalette(e)),
                 qPrintable(QString::number(j)));
        if (j < t.anglesAlpha.size())
            theta += t.anglesAlpha[j];
    }
}

// Types past the palette are drawn in the colours taken again from the start.
void tst_geodomeDessins::typesAuDelaDeLaPalette()
{
    geodome g;
    parametresGeodome p;
    p.frequenceA = 20;
    g.setParametres(p);
    QVERIFY(g.typesFaces.size() > 80);
    QImage i = image();
    g.dessinerFace(&i, 80);
    const typeFace &t = g.typesFaces[80];
    const double L0 = g.typesAretes[t.typesCotes[0]].longueur;
    const double Lmax = std::max(
        {L0, g.typesAretes[t.typesCotes[1]].longueur, g.typesAretes[t.typesCotes[2]].longueur});
    const double yb = 185 + 125 * t.hauteurFace / Lmax - 15;
    QVERIFY(couleurPres(i, 150 - 60 * L0 / Lmax, yb, couleurPalette(t.typesCotes[0] % 76)));
}

ENREGISTRER_TEST(tst_geodomeDessins)

#include "tst_geodomeDessins.moc"
