#include "lanceurTests.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>

// Every embedded picture that the window, its tabs and the reports show
// loads under its path, at the size of the label or report slot that shows
// it, in the format it is stored in, and carries a drawing.
class tst_ressources : public QObject
{
    Q_OBJECT

private slots:
    void imageEmbarquee_data();
    void imageEmbarquee();
};

void tst_ressources::imageEmbarquee_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QByteArray>("format");

    const QSize chevron(526, 145);
    const QSize piece(1149, 302);
    const QByteArray png("png");
    const QByteArray jpeg("jpeg");
    QTest::newRow("fleche") << ":/images/fleche" << QSize(16, 16) << png;
    QTest::newRow("licenseCC") << ":/images/licenseCC" << QSize(88, 31) << png;
    QTest::newRow("zoraVedared") << ":/images/zoraVedared" << QSize(220, 91) << png;
    QTest::newRow("icone") << ":/images/icone" << QSize(64, 64) << png;
    QTest::newRow("vnaAngleBeta") << ":/images/vna/vnaAngleBeta" << QSize(150, 150) << png;
    QTest::newRow("vnaDecalage") << ":/images/vna/vnaDecalage" << QSize(150, 150) << png;
    QTest::newRow("vnaDroitdeFace") << ":/images/vna/vnaDroitdeFace" << chevron << png;
    QTest::newRow("vnaGauchedeFace") << ":/images/vna/vnaGauchedeFace" << chevron << png;
    QTest::newRow("vnaDroitCoupeBas") << ":/images/vna/vnaDroitCoupeBas" << chevron << png;
    QTest::newRow("vnaDroitCoupeHaut") << ":/images/vna/vnaDroitCoupeHaut" << chevron << png;
    QTest::newRow("vnaGaucheCoupeBas") << ":/images/vna/vnaGaucheCoupeBas" << chevron << png;
    QTest::newRow("vnaGaucheCoupeHaut") << ":/images/vna/vnaGaucheCoupeHaut" << chevron << png;
    QTest::newRow("vnaCoupeDeuxBouts") << ":/images/vna/vnaCoupeDeuxBouts" << chevron << png;
    QTest::newRow("dnaDroitdeFace") << ":/images/dna/dnaDroitdeFace" << chevron << png;
    QTest::newRow("dnaGauchedeFace") << ":/images/dna/dnaGauchedeFace" << chevron << png;
    QTest::newRow("zomLosange") << ":/images/zome/zomLosange" << QSize(358, 320) << png;
    QTest::newRow("zomTriangle") << ":/images/zome/zomTriangle" << QSize(358, 320) << png;
    QTest::newRow("hlyPerche") << ":/images/hly/hlyPerche" << piece << jpeg;
    QTest::newRow("hlyMontantA") << ":/images/hly/hlyMontantA" << piece << jpeg;
    QTest::newRow("hlyMontantC") << ":/images/hly/hlyMontantC" << piece << jpeg;
    QTest::newRow("hlyCroix") << ":/images/hly/hlyCroix" << piece << jpeg;
    QTest::newRow("hlyTraverse") << ":/images/hly/hlyTraverse" << piece << jpeg;
    QTest::newRow("hlyImplantation") << ":/images/hly/hlyImplantation" << QSize(600, 649) << png;
    QTest::newRow("hlyAssemblage") << ":/images/hly/hlyAssemblage" << QSize(297, 400) << png;
    QTest::newRow("hlyTonoo") << ":/images/hly/hlyTonoo" << QSize(400, 300) << png;
    QTest::newRow("geoFace") << ":/images/geo/geoFace" << QSize(428, 325) << png;
    QTest::newRow("geoArete") << ":/images/geo/geoArete" << QSize(461, 119) << png;
}

void tst_ressources::imageEmbarquee()
{
    QFETCH(QString, chemin);
    QFETCH(QSize, taille);
    QFETCH(QByteArray, format);

    QImageReader lecteur(chemin);
    QCOMPARE(lecteur.format(), format);
    const QImage image = lecteur.read();
    QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
    QCOMPARE(image.size(), taille);

    const QPixmap pixmap(chemin);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), taille);

    // A drawing, not a blank or flat placeholder: a fair share of the
    // pixels differ from the background and there are many tones.
    const QRgb fond = image.pixel(0, 0);
    int differents = 0;
    QSet<QRgb> teintes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - qRed(fond)) + qAbs(qGreen(pixel) - qGreen(fond))
                    + qAbs(qBlue(pixel) - qBlue(fond)) + qAbs(qAlpha(pixel) - qAlpha(fond))
                > 60)
                ++differents;
            teintes.insert(pixel);
        }
    }
    QVERIFY2(differents * 20 >= image.width() * image.height(),
             qPrintable(QStringLiteral("%1 pixels dessinés sur %2")
                            .arg(differents)
                            .arg(image.width() * image.height())));
    QVERIFY(teintes.size() >= 16);
}

ENREGISTRER_TEST(tst_ressources)

#include "tst_ressources.moc"
