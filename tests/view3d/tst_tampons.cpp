#include "domenidabeille.h"
#include "domenidabeille3d.h"
#include "lanceurTests.h"
#include "vouteNidAbeille.h"
#include "vouteNidAbeille3D.h"
#include "vueEssai.h"

#include <QVBoxLayout>
#include <memory>

namespace {

// A view of a real structure drawn from its model's stores, one call per
// run of pieces under one matrix and one colour, as views drew before they
// kept their models in buffers of the GL server.
class vueTableaux : public GLWidget
{
public:
    template <class Modele, class Calcul>
    static vueTableaux *pour(const Calcul *calcul, int typeStructure, int modeVue, double hauteur)
    {
        return new vueTableaux(typeStructure, modeVue, hauteur, fabriquePour<Modele>(calcul));
    }

protected:
    void paintGL() override
    {
        placerCamera();
        if (modele)
            modele->dessiner(filaire);
    }

private:
    vueTableaux(int typeStructure, int modeVue, double hauteur, fabriqueModele fabrique)
        : GLWidget(typeStructure, modeVue, hauteur, nullptr, std::move(fabrique))
    {}
};

// One view in a window's layout, as the main window holds it.
class fenetreVue : public QWidget
{
public:
    explicit fenetreVue(GLWidget *vue)
        : vue(vue)
    {
        QVBoxLayout *disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(vue);
        resize(360, 270);
    }

    QImage image(bool filaire, int selection)
    {
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return QImage();
        QImage resultat;
        for (int i = 0; i < 100 && resultat.isNull(); ++i) {
            QTest::qWait(20);
            resultat = vue->capturerImage();
        }
        vue->mettreAJour(true, selection, 1);
        if (filaire)
            vue->passerEnFilaire();
        return vue->capturerImage();
    }

    GLWidget *vue;
};

// The pixels of two frames of one size whose colours differ by more than
// 8 in some component.
int pixelsDifferents(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!couleursProches(a.pixel(x, y), b.pixel(x, y), 8))
                ++n;
    return n;
}

} // namespace

// The views drawn from their buffers show the frames that the models'
// stores give, with distinct colours (one buffer run per colour) and
// without, filled and as wire lines.
class tst_tampons : public QObject
{
    Q_OBJECT

private slots:
    void memesImages_data();
    void memesImages();
};

void tst_tampons::memesImages_data()
{
    QTest::addColumn<bool>("voute");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selection");

    QTest::newRow("voute entiere") << true << 0 << 0;
    QTest::newRow("voute chevron gauche") << true << 1 << 0;
    QTest::newRow("voute tronque") << true << 3 << 2;
    QTest::newRow("dome entier") << false << 0 << 0;
    QTest::newRow("dome chevron") << false << 1 << 1;
}

void tst_tampons::memesImages()
{
    QFETCH(bool, voute);
    QFETCH(int, mode);
    QFETCH(int, selection);

    vouteNidAbeille calculVoute;
    calculVoute.setParametres(0, 35, 10, 4, 8, 4, 8, 4, 20, 10, 20, 10, 4, 30, 5, 15, 5);
    domenidabeille calculDome;
    calculDome.setParametres(1, 5, 9, 3, 4, 31, 30, 4, 20, 10, 20, 4, 6, 15);
    const QString nom =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    for (bool filaire : {false, true}) {
        std::unique_ptr<fenetreVue> tampons, tableaux;
        if (voute) {
            tampons.reset(new fenetreVue(new GLWidget(&calculVoute, mode, nullptr)));
            tableaux.reset(new fenetreVue(vueTableaux::pour<vouteNidAbeille3D>(
                &calculVoute, 0, mode, calculVoute.hauteur())));
        } else {
            tampons.reset(new fenetreVue(new GLWidget(&calculDome, mode, nullptr)));
            tableaux.reset(new fenetreVue(
                vueTableaux::pour<domenidabeille3d>(&calculDome, 1, mode, calculDome.hauteur)));
        }
        const QImage image = tampons->image(filaire, selection);
        const QImage reference = tableaux->image(filaire, selection);
        QCOMPARE(image.size(), reference.size());
        garderCapture(image, QStringLiteral("tampons-%1-%2.png").arg(nom).arg(filaire));
        garderCapture(reference, QStringLiteral("tableaux-%1-%2.png").arg(nom).arg(filaire));
        // Something is drawn (at least a line across half the view), and
        // the same: the vertices placed once on the processor rather than at
        // each frame may round a few edge pixels the other way.
        QVERIFY(pixelsHorsFond(image, image.pixel(0, 0)) > image.width() / 2);
        const int differents = pixelsDifferents(image, reference);
        QVERIFY2(differents <= image.width() * image.height() / 500,
                 qPrintable(QString::number(differents)));
    }
}

ENREGISTRER_TEST(tst_tampons)
#include "tst_tampons.moc"
