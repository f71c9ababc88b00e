#include "lanceurTests.h"

#include "palette.h"
#include "toileHeliyourte.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

// The cover's plan and piece drawings: they paint on any device at the sizes
// the window and the report use, show what was computed, and never hand a
// painter a coordinate that is not a number.
class tst_toileHeliyourteDessins : public QObject
{
    Q_OBJECT
private slots:
    void tailles_data();
    void tailles();
    void couleursDesMorceaux();
    void planCentreSurLeSommet();
    void morceauHorsLimites();
    void toileImpossible();
    void echelleDuMorceau();
    void imageCommePixmap_data();
    void imageCommePixmap();
};

namespace {

// A paint engine that records whether any coordinate it receives is not a
// finite number, and how many things it was asked to draw.
class MoteurControle : public QPaintEngine
{
public:
    bool nonFini = false;
    int traces = 0;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { verifier(r); }
    void drawLines(const QLineF *lignes, int n) override
    {
        for (int i = 0; i < n; ++i) {
            verifier(lignes[i].p1());
            verifier(lignes[i].p2());
        }
    }
    void drawRects(const QRectF *rects, int n) override
    {
        for (int i = 0; i < n; ++i)
            verifier(rects[i]);
    }
    void drawEllipse(const QRectF &r) override { verifier(r); }
    void drawPath(const QPainterPath &chemin) override
    {
        for (int i = 0; i < chemin.elementCount(); ++i)
            verifier(QPointF(chemin.elementAt(i)));
    }
    void drawPoints(const QPointF *points, int n) override
    {
        for (int i = 0; i < n; ++i)
            verifier(points[i]);
    }
    void drawPolygon(const QPointF *points, int n, PolygonDrawMode) override
    {
        for (int i = 0; i < n; ++i)
            verifier(points[i]);
    }
    void drawTextItem(const QPointF &p, const QTextItem &) override { verifier(p); }

private:
    void verifier(const QPointF &p)
    {
        ++traces;
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            nonFini = true;
    }
    void verifier(const QRectF &r)
    {
        verifier(r.topLeft());
        verifier(r.bottomRight());
    }
};

class SupportControle : public QPaintDevice
{
public:
    SupportControle(int l, int h)
        : largeur(l),
          hauteur(h)
    {}
    QPaintEngine *paintEngine() const override { return &moteur; }
    mutable MoteurControle moteur;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return largeur;
        case PdmHeight:
            return hauteur;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int largeur, hauteur;
};

toileHeliyourte calcul(const parametresToile &p)
{
    toileHeliyourte t;
    t.setParametres(p);
    return t;
}

int pixelsDeCouleur(const QImage &image, const QColor &couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - couleur.red()) + std::abs(c.green() - couleur.green())
                    + std::abs(c.blue() - couleur.blue())
                < 12)
                ++n;
        }
    return n;
}

bool toutBlanc(const QImage &image)
{
    return pixelsDeCouleur(image, Qt::white) == image.width() * image.height();
}

QImage image(int l, int h)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(Qt::black);
    return i;
}

} // namespace

void tst_toileHeliyourteDessins::tailles_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("pente");
    QTest::addColumn<double>("laize");
    QTest::addColumn<double>("couture");
    QTest::addColumn<double>("tonoo");
    QTest::newRow("defauts") << 0 << 30 << 2.5 << 1.5 << 1.59;
    QTest::newRow("tournee etroite") << -35 << 20 << 0.6 << 1.5 << 1.59;
    QTest::newRow("pentue") << 60 << 70 << 1.4 << 1.5 << 1.59;
    QTest::newRow("sans largeur utile") << 0 << 30 << 0.3 << 10.0 << 1.59;
    QTest::newRow("tonoo trop petit") << 0 << 30 << 2.5 << 10.0 << 0.1;
}

void tst_toileHeliyourteDessins::tailles()
{
    QFETCH(int, orientation);
    QFETCH(int, pente);
    QFETCH(double, laize);
    QFETCH(double, couture);
    QFETCH(double, tonoo);
    parametresToile p;
    p.orientation = orientation;
    p.pente = pente;
    p.largeurLaize = laize;
    p.largeurCouture = couture;
    p.diametreTonoo = tonoo;
    const toileHeliyourte t = calcul(p);
    {
        SupportControle plan(600, 600);
        t.dessinerPlanGeneral(&plan, 0);
        QVERIFY(!plan.moteur.nonFini);
        QVERIFY(plan.moteur.traces > 0);
    }
    const QList<QSize> tailles = {{800, 300}, {600, 240}};
    for (int i = -1; i <= t.nombreMorceaux(); ++i)
        for (const QSize &taille : tailles) {
            SupportControle morceau(taille.width(), taille.height());
            t.dessinerMorceau(&morceau, i);
            QVERIFY(!morceau.moteur.nonFini);
        }
    // On pixels: the white background covers the whole frame.
    QImage plan = image(600, 600);
    t.dessinerPlanGeneral(&plan, 0);
    QCOMPARE(plan.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(plan.pixelColor(599, 599), QColor(Qt::white));
    QVERIFY(!toutBlanc(plan));
}

void tst_toileHeliyourteDessins::couleursDesMorceaux()
{
    const toileHeliyourte t = calcul(parametresToile());
    QImage plan = image(600, 600);
    t.dessinerPlanGeneral(&plan, 0);
    for (int i = 0; i < t.nombreMorceaux(); ++i) {
        QVERIFY2(pixelsDeCouleur(plan, couleurPalette(i + 2)) > 50, qPrintable(QString::number(i)));
        QImage morceau = image(800, 300);
        t.dessinerMorceau(&morceau, i);
        QVERIFY(pixelsDeCouleur(morceau, couleurPalette(i + 2)) > 50);
        QVERIFY(pixelsDeCouleur(morceau, QColor(125, 125, 125)) > 50); // metre grid
    }
}

void tst_toileHeliyourteDessins::planCentreSurLeSommet()
{
    // The outer arc has a radius of 270 pixels about the picture's centre:
    // along the vertical through the centre the roof's outline is met at
    // 30 and 570 pixels (the top and bottom of the outer circle).
    const toileHeliyourte t = calcul(parametresToile());
    QImage plan = image(600, 600);
    t.dessinerPlanGeneral(&plan, 0);
    const auto encre = [&plan](int x, int y) { return plan.pixelColor(x, y) != QColor(Qt::white); };
    int haut = -1, bas = -1;
    for (int y = 0; y < 600; ++y)
        if (encre(300, y)) {
            haut = haut < 0 ? y : haut;
            bas = y;
        }
    QVERIFY(std::abs(haut - 30) <= 2);
    QVERIFY(std::abs(bas - 570) <= 2);
    for (int y = 0; y < 25; ++y)
        QVERIFY(!encre(300, y));
}

void tst_toileHeliyourteDessins::morceauHorsLimites()
{
    const toileHeliyourte t = calcul(parametresToile());
    for (int i : {-1, t.nombreMorceaux(), 1000}) {
        QImage morceau = image(800, 300);
        t.dessinerMorceau(&morceau, i);
        QVERIFY(toutBlanc(morceau));
    }
    QCOMPARE(t.centreMorceau(99), QPointF());
    QCOMPARE(t.centreMorceauPlan(-1), QPointF());
}

void tst_toileHeliyourteDessins::toileImpossible()
{
    parametresToile p;
    p.diametreTonoo = 0.1;
    p.largeurCouture = 10;
    const toileHeliyourte t = calcul(p);
    QCOMPARE(t.nombreMorceaux(), 0);
    // The piece's strip says that there is no piece, the plan writes why
    // instead of drawing the roof.
    QImage morceau = image(800, 300);
    t.dessinerMorceau(&morceau, 0);
    QVERIFY(!toutBlanc(morceau));
    QImage plan = image(600, 600);
    t.dessinerPlanGeneral(&plan, 0);
    QVERIFY(!toutBlanc(plan));
    QCOMPARE(plan.pixelColor(300, 30), QColor(Qt::white));
}

void tst_toileHeliyourteDessins::echelleDuMorceau()
{
    // A piece's strip fills the picture's height less 30 pixels, or the
    // picture's half width less 30 pixels spans the outer radius: the strip
    // is centred vertically, the piece horizontally.
    const toileHeliyourte t = calcul(parametresToile());
    const morceauToile &m = t.morceauxDecoupes[2];
    for (const QSize taille : {QSize(800, 300), QSize(600, 240)}) {
        QImage morceau = image(taille.width(), taille.height());
        t.dessinerMorceau(&morceau, 2);
        const double s = std::min((taille.width() / 2.0 - 30) / t.rayonExterieur,
                                  (taille.height() - 30) / t.largeurLaize);
        const int gauche = int((taille.width() - s * m.longueur) / 2);
        const int bas = int((taille.height() + s * t.largeurLaize) / 2);
        const int haut = int(bas - s * t.largeurLaize);
        // The metre grid's first vertical line runs from the strip's bottom
        // to its top at the piece's left end.
        const QColor grille(125, 125, 125);
        QCOMPARE(pixelsDeCouleur(morceau.copy(gauche - 1, haut + 5, 3, bas - haut - 10), grille)
                     > 0,
                 true);
        QVERIFY(std::abs((bas + haut) / 2.0 - taille.height() / 2.0) <= 1.0);
    }
}

void tst_toileHeliyourteDessins::imageCommePixmap_data()
{
    QTest::addColumn<double>("diametre");
    QTest::addColumn<double>("laize");
    QTest::addColumn<int>("orientation");
    QTest::newRow("défauts") << 8.0 << 2.5 << 0;
    QTest::newRow("50 m, 0.10 m de laize") << 50.0 << 0.1 << 0;
    QTest::newRow("20 m, 0.40 m de laize, penchée") << 20.0 << 0.4 << 35;
    QTest::newRow("3 m, 1.30 m de laize") << 3.0 << 1.3 << -60;
}

// The pieces drawn on an image of either 32-bit format, whose 10 cm grid is
// blended in place, are the same pixels as drawn on a pixmap, whose grid
// the painter strokes.
void tst_toileHeliyourteDessins::imageCommePixmap()
{
    QFETCH(double, diametre);
    QFETCH(double, laize);
    QFETCH(int, orientation);
    parametresToile p;
    p.diametre = diametre;
    p.diametreTonoo = diametre * std::tan(3.14159265 / 16);
    p.largeurLaize = laize;
    p.orientation = orientation;
    const toileHeliyourte t = calcul(p);
    QVERIFY(t.nombreMorceaux() > 2);
    for (int i : {0, t.nombreMorceaux() / 2, t.nombreMorceaux() - 1}) {
        for (const QSize taille : {QSize(800, 300), QSize(600, 240)}) {
            QImage morceau = image(taille.width(), taille.height());
            t.dessinerMorceau(&morceau, i);
            QPixmap reference(taille);
            t.dessinerMorceau(&reference, i);
            QCOMPARE(morceau, reference.toImage().convertToFormat(morceau.format()));
            QImage premultipliee(taille, QImage::Format_ARGB32_Premultiplied);
            t.dessinerMorceau(&premultipliee, i);
            QCOMPARE(premultipliee.convertToFormat(morceau.format()), morceau);
        }
    }
}

ENREGISTRER_TEST(tst_toileHeliyourteDessins)
#include "tst_toileHeliyourteDessins.moc"
