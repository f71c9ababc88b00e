#include "domenidabeille.h"
#include "lanceurTests.h"
#include "vouteNidAbeille.h"
#include "vueEssai.h"

#include <QVBoxLayout>
#include <memory>

namespace {

// The vault tab's seventeen values and the dome tab's fourteen, as the
// widgets show them: at the form's defaults and at one other shape.
struct formeVoute
{
    double beta, profondeur, hauteur, portee, rayon;
    int rangees;
    double retombee;
};
const formeVoute vouteDefaut = {35, 10, 4, 8, 4, 8, 20};
const formeVoute vouteAutre = {25, 6, 3, 7, 3.6, 11, 30};

struct formeDome
{
    double hauteur, diametreSol, diametreTonoo, rayon;
    int losanges;
    double diagonale, retombee;
};
const formeDome domeDefaut = {5, 9, 3, 4, 31, 30, 20};
const formeDome domeAutre = {7, 14, 2, 8, 23, 45, 30};

void calculer(vouteNidAbeille &v, const formeVoute &f)
{
    v.setParametres(0, f.beta, f.profondeur, f.hauteur, f.portee, f.rayon, f.rangees, 4, f.retombee,
                    10, 20, 10, 4, 30, 5, 15, 5);
}

void calculer(domenidabeille &d, const formeDome &f)
{
    d.setParametres(1, f.hauteur, f.diametreSol, f.diametreTonoo, f.rayon, f.losanges, f.diagonale,
                    4, f.retombee, 10, 20, 4, 6, 15);
}

// A window holding one view of a real structure in its layout, as the
// main window holds it.
struct fenetreVue
{
    QWidget fenetre;
    GLWidget *vue;

    template <class Calcul>
    fenetreVue(Calcul *calcul, int modeVue, QSize taille)
        : vue(new GLWidget(calcul, modeVue, nullptr))
    {
        QVBoxLayout *disposition = new QVBoxLayout(&fenetre);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(vue);
        fenetre.resize(taille);
    }

    // The first frame of the shown view.
    QImage montrer()
    {
        fenetre.show();
        if (!QTest::qWaitForWindowExposed(&fenetre))
            return QImage();
        QImage image;
        for (int i = 0; i < 100 && image.isNull(); ++i) {
            QTest::qWait(20);
            image = vue->capturerImage();
        }
        return image;
    }
};

const QRgb fond = QColor::fromCmykF(0.39, 0.39, 0, 0, 1).darker(200).rgb();

} // namespace

// The first frame of every detail view of the vault and the dome shows its
// piece face on, long side across, the whole of it inside the view.
class tst_cadrage : public QObject
{
    Q_OBJECT

private slots:
    void pieceVueDeFace_data();
    void pieceVueDeFace();
};

void tst_cadrage::pieceVueDeFace_data()
{
    QTest::addColumn<bool>("voute");
    QTest::addColumn<bool>("defauts");
    QTest::addColumn<int>("mode");
    // A truncated or rafter type counted from the end of the list when
    // negative.
    QTest::addColumn<int>("selection");

    for (bool defauts : {true, false}) {
        const char *forme = defauts ? "defauts" : "autre";
        QTest::addRow("voute %s chevron gauche", forme) << true << defauts << 1 << 0;
        QTest::addRow("voute %s chevron droite", forme) << true << defauts << 2 << 0;
        QTest::addRow("voute %s premier tronque", forme) << true << defauts << 3 << 0;
        QTest::addRow("voute %s dernier tronque", forme) << true << defauts << 3 << -1;
        QTest::addRow("dome %s premier chevron", forme) << false << defauts << 1 << 0;
        QTest::addRow("dome %s dernier chevron", forme) << false << defauts << 1 << -1;
    }
}

void tst_cadrage::pieceVueDeFace()
{
    QFETCH(bool, voute);
    QFETCH(bool, defauts);
    QFETCH(int, mode);
    QFETCH(int, selection);

    vouteNidAbeille calculVoute;
    domenidabeille calculDome;
    std::unique_ptr<fenetreVue> f;
    const QSize taille(400, 300);
    if (voute) {
        calculer(calculVoute, defauts ? vouteDefaut : vouteAutre);
        QVERIFY(calculVoute.geometrieValide());
        if (selection < 0)
            selection += calculVoute.nombreTypesChevronsTronques();
        f.reset(new fenetreVue(&calculVoute, mode, taille));
    } else {
        calculer(calculDome, defauts ? domeDefaut : domeAutre);
        QVERIFY(calculDome.geometrieValide());
        if (selection < 0)
            selection += calculDome.nombreTypesChevrons();
        f.reset(new fenetreVue(&calculDome, mode, taille));
    }
    QVERIFY(selection >= 0);
    // As the tab does: the rebuild before the first show.
    f->vue->mettreAJour(false, selection, 1);
    const QImage image = f->montrer();
    QCOMPARE(image.size(), taille);
    const QString nom =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    garderCapture(image, QStringLiteral("cadrage-%1.png").arg(nom));

    // Nothing of the piece touches the border: a margin of background all
    // round.
    const QRect zone = zoneHorsFond(image, fond);
    QVERIFY(zone.isValid());
    const QString place = QStringLiteral("piece en %1,%2 %3x%4")
                              .arg(zone.x())
                              .arg(zone.y())
                              .arg(zone.width())
                              .arg(zone.height());
    QVERIFY2(zone.left() > 2 && zone.top() > 2 && zone.right() < taille.width() - 3
                 && zone.bottom() < taille.height() - 3,
             qPrintable(place));
    // The long side lies across and spans most of the view: the camera
    // fits the piece's bounding sphere in the height less a tenth, so a
    // piece as long as that sphere is wide spans some three quarters of
    // the height; curved and cut pieces are shorter than their sphere.
    QVERIFY2(zone.width() > zone.height() && zone.width() > taille.height() * 0.55,
             qPrintable(place));
    // Seen squarely, a plane face shows its whole area; the camera turned
    // away shows it shrunk by the cosine of the turn. Turned up or down by
    // one radian (cosine 0.54) about the long side, a board at least twice
    // as wide as thick shows less, whatever the edge it then shows (sine
    // 0.84). Turned sideways, the near end of a piece that fills the view
    // grows by perspective: by 1.2 radians (cosine 0.36) it still shows
    // less, its near half seen at most twice as large.
    const int face = pixelsHorsFond(image, fond);
    const double azimut = 1.570796325;
    const QPair<double, double> tours[] = {
        {azimut + 1.2, 0}, {azimut - 1.2, 0}, {azimut, 1.0}, {azimut, -1.0}};
    for (const auto &tour : tours) {
        f->vue->setXRotation(tour.first);
        f->vue->setYRotation(tour.second);
        const int tourne = pixelsHorsFond(f->vue->capturerImage(), fond);
        QVERIFY2(tourne < face,
                 qPrintable(QStringLiteral("%1 de face, %2 tourne").arg(face).arg(tourne)));
        f->vue->setXRotation(azimut);
        f->vue->setYRotation(0);
    }
}

ENREGISTRER_TEST(tst_cadrage)
#include "tst_cadrage.moc"
