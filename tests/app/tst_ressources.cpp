/*
 * Checks the pictures compiled into the resources by walking the tree under :/images at run time
 * and turning each file found into one data row. A row is decoded, looked up in a table of
 * expected sizes and formats, then scanned pixel by pixel. That lookup starts from the embedded
 * files, so it would never notice a table path that isn't embedded; a separate test goes the other
 * way, from the table to the files.
 */
#include "lanceurTests.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QStringList>

// Every embedded picture loads, in PNG or JPEG, and carries a drawing; the
// ones that the window, its tabs and the reports show in a slot of fixed size
// are at that size, in the format they are stored in.
class tst_ressources : public QObject
{
    Q_OBJECT

private slots:
    void emplacementsEmbarques();
    void imageEmbarquee_data();
    void imageEmbarquee();
};

namespace {

// Size in pixels, and format as QImageReader names it, in lower case, because the test compares
// both for exact equality.
struct Emplacement
{
    QSize taille;
    QByteArray format;
};

// The pictures shown in a slot of fixed size, by resource path.
const QMap<QString, Emplacement> &emplacements()
{
    const QSize chevron(526, 145);
    const QSize piece(1149, 302);
    const QByteArray png("png");
    const QByteArray jpeg("jpeg");
    // Static, so each call returns the same map: the test takes constFind() and constEnd() from
    // two separate calls, and those iterators compare correctly only within one object.
    static const QMap<QString, Emplacement> tailles = {
        {":/images/fleche", {QSize(16, 16), png}},
        {":/images/licenseCC", {QSize(88, 31), png}},
        {":/images/zoraVedared", {QSize(220, 91), png}},
        {":/images/icone", {QSize(64, 64), png}},
        {":/images/vna/vnaAngleBeta", {QSize(150, 150), png}},
        {":/images/vna/vnaDecalage", {QSize(150, 150), png}},
        {":/images/vna/vnaDroitdeFace", {chevron, png}},
        {":/images/vna/vnaGauchedeFace", {chevron, png}},
        {":/images/vna/vnaDroitCoupeBas", {chevron, png}},
        {":/images/vna/vnaDroitCoupeHaut", {chevron, png}},
        {":/images/vna/vnaGaucheCoupeBas", {chevron, png}},
        {":/images/vna/vnaGaucheCoupeHaut", {chevron, png}},
        {":/images/vna/vnaCoupeDeuxBouts", {chevron, png}},
        {":/images/dna/dnaDroitdeFace", {chevron, png}},
        {":/images/dna/dnaGauchedeFace", {chevron, png}},
        {":/images/dna/dnaDroitdeFacePliA", {chevron, png}},
        {":/images/dna/dnaDroitdeFacePliD", {chevron, png}},
        {":/images/dna/dnaDroitdeFacePlis", {chevron, png}},
        {":/images/dna/dnaGauchedeFacePliA", {chevron, png}},
        {":/images/dna/dnaGauchedeFacePliD", {chevron, png}},
        {":/images/dna/dnaGauchedeFacePlis", {chevron, png}},
        {":/images/zome/zomLosange", {QSize(358, 320), png}},
        {":/images/zome/zomTriangle", {QSize(358, 320), png}},
        {":/images/zome/zomAngle", {QSize(208, 143), png}},
        {":/images/zome/zomLosangePhoto", {QSize(601, 502), png}},
        {":/images/zome/zomMethode0", {QSize(693, 400), png}},
        {":/images/zome/zomOmega", {QSize(308, 390), png}},
        {":/images/hly/hlyPerche", {piece, jpeg}},
        {":/images/hly/hlyMontantA", {piece, jpeg}},
        {":/images/hly/hlyMontantC", {piece, jpeg}},
        {":/images/hly/hlyCroix", {piece, jpeg}},
        {":/images/hly/hlyTraverse", {piece, jpeg}},
        {":/images/hly/hlyImplantation", {QSize(600, 649), png}},
        {":/images/hly/hlyAssemblage", {QSize(297, 400), png}},
        {":/images/hly/hlyTonoo", {QSize(400, 300), png}},
        {":/images/geo/geoFace", {QSize(428, 325), png}},
        {":/images/geo/geoArete", {QSize(461, 119), png}},
    };
    return tailles;
}

// Every embedded picture, as the resource list built from the picture
// program's table embeds it.
QStringList imagesEmbarquees()
{
    QStringList chemins;
    // Subdirectories are needed to reach paths such as :/images/vna/vnaDecalage; QDir::Files keeps
    // the folders themselves out of the list.
    QDirIterator iterateur(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (iterateur.hasNext())
        chemins << iterateur.next();
    chemins.sort();
    return chemins;
}

} // namespace

void tst_ressources::emplacementsEmbarques()
{
    const QStringList embarquees = imagesEmbarquees();
    for (const QString &chemin : emplacements().keys())
        QVERIFY2(embarquees.contains(chemin), qPrintable(chemin));
}

void tst_ressources::imageEmbarquee_data()
{
    QTest::addColumn<QString>("chemin");
    // The row is labelled with the last part of the path, so ":/images/geo/geoFace" shows as
    // "geoFace"; the full path travels as the data.
    for (const QString &chemin : imagesEmbarquees())
        QTest::newRow(qPrintable(chemin.section(QLatin1Char('/'), -1))) << chemin;
}

void tst_ressources::imageEmbarquee()
{
    QFETCH(QString, chemin);

    QImageReader lecteur(chemin);
    // Asked before read(), since the reader can return an empty format once no picture is left to
    // read.
    const QByteArray format = lecteur.format();
    QVERIFY2(format == "png" || format == "jpeg", format.constData());
    const QImage image = lecteur.read();
    // A failed check leaves the test here, so the pixel reads below always have a valid image.
    QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
    const QPixmap pixmap(chemin);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), image.size());

    const auto emplacement = emplacements().constFind(chemin);
    // A picture absent from the table is free in size, but still has to pass the drawing checks
    // below.
    if (emplacement != emplacements().constEnd()) {
        QCOMPARE(format, emplacement->format);
        QCOMPARE(image.size(), emplacement->taille);
    }

    // A drawing, not a blank or flat placeholder: a fair share of the
    // pixels differ from the background and there are many tones.
    const QRgb fond = image.pixel(0, 0);
    int differents = 0;
    QSet<QRgb> teintes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The four channel gaps are added up: a grey 20 levels away gives 60 and still counts
            // as background, while 21 levels gives 63 and counts as drawn. Alpha is included, so
            // an opaque stroke on a transparent corner colour counts too.
            if (qAbs(qRed(pixel) - qRed(fond)) + qAbs(qGreen(pixel) - qGreen(fond))
                    + qAbs(qBlue(pixel) - qBlue(fond)) + qAbs(qAlpha(pixel) - qAlpha(fond))
                > 60)
                ++differents;
            teintes.insert(pixel);
        }
    }
    // At least one pixel in twenty must differ, multiplied out to avoid rounding: a 16 by 16
    // picture has 256 pixels and needs 13, as 12 * 20 is only 240.
    QVERIFY2(differents * 20 >= image.width() * image.height(),
             qPrintable(QStringLiteral("%1 pixels dessinés sur %2")
                            .arg(differents)
                            .arg(image.width() * image.height())));
    QVERIFY(teintes.size() >= 16);
}

ENREGISTRER_TEST(tst_ressources)

#include "tst_ressources.moc"
