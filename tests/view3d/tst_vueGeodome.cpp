#include "lanceurTests.h"

#include "GLWidget.h"
#include "geodome.h"
#include "geodome3D.h"
#include "vueEssai.h"

#include <QHBoxLayout>
#include <QWidget>

// The geodesic view draws its model from the model's own arrays: its frames,
// filled and as wire lines, in one colour and in the types' colours, are
// those of a view that draws the dome's pieces through the buffers every
// other structure's view uses.
class tst_vueGeodome : public QObject
{
    Q_OBJECT
private slots:
    void memesImagesQueLesPieces_data();
    void memesImagesQueLesPieces();
};

namespace {

// A main view of the geodesic dome that shows its pieces.
class vuePieces : public GLWidget
{
public:
    explicit vuePieces(const geodome *calcul)
        : GLWidget(
            structureGeodome, 0, 0, nullptr,
            [calcul](QObject *, bool couleursDistinctes, int modeVue, int selection) -> modele3D * {
                return new piecesGeodome3D(calcul, couleursDistinctes, modeVue, selection);
            })
    {}
};

// The pixels of a and b farther apart than ecart in some component.
int pixelsDifferents(const QImage &a, const QImage &b, int ecart)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!couleursProches(a.pixel(x, y), b.pixel(x, y), ecart))
                ++n;
    return n;
}

} // namespace

void tst_vueGeodome::memesImagesQueLesPieces_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("distinctes");
    QTest::addColumn<bool>("filaire");
    for (const bool filaire : {false, true}) {
        QTest::addRow("Tout%s", filaire ? ", filaire" : "") << 6 << false << filaire;
        QTest::addRow("Tout, couleurs distinctes%s", filaire ? ", filaire" : "")
            << 6 << true << filaire;
        QTest::addRow("Arêtes + Sommets%s", filaire ? ", filaire" : "") << 5 << true << filaire;
    }
}

void tst_vueGeodome::memesImagesQueLesPieces()
{
    QFETCH(int, mode);
    QFETCH(bool, distinctes);
    QFETCH(bool, filaire);
    parametresGeodome p;
    p.frequenceA = 4;
    p.frequenceB = 1;
    p.modeAffichage = mode;
    geodome g;
    g.setParametres(p);
    QWidget fenetre;
    auto *disposition = new QHBoxLayout(&fenetre);
    auto *vue = new GLWidget(&g, 0, nullptr);
    GLWidget *reference = new vuePieces(&g);
    for (GLWidget *v : {vue, reference}) {
        v->setFixedSize(320, 320);
        disposition->addWidget(v);
    }
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    for (GLWidget *v : {vue, reference}) {
        v->mettreAJour(distinctes, GLWidget::garderSelection, 0);
        if (filaire)
            v->passerEnFilaire();
    }
    const QImage image = vue->capturerImage(), attendue = reference->capturerImage();
    const QString nom = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    garderCapture(image, QStringLiteral("geodome_%1.png").arg(nom));
    garderCapture(attendue, QStringLiteral("geodomePieces_%1.png").arg(nom));
    QCOMPARE(image.size(), attendue.size());
    const QRgb fond = image.pixel(0, 0);
    const int dessines = pixelsHorsFond(attendue, fond);
    QVERIFY2(dessines > image.width() * image.height() / 20, qPrintable(QString::number(dessines)));
    // Normals in 16-bit steps light within a step of the colour; a wire
    // line met by two triangles may be lit by the other one's normal.
    const int differents = pixelsDifferents(image, attendue, 3);
    QVERIFY2(differents <= (filaire ? dessines / 50 : dessines / 1000),
             qPrintable(QStringLiteral("%1 of %2").arg(differents).arg(dessines)));
}

ENREGISTRER_TEST(tst_vueGeodome)

#include "tst_vueGeodome.moc"
