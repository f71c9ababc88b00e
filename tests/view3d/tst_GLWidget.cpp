/*
 * Tests a 3D view widget from its opening camera to its rebuilds, through the vueEssai subclass,
 * whose camera fields and counters the tests read directly. cameraInitiale checks a view that is
 * built but not shown, while the drawing tests place one in a fenetreEssai fed by a cadreEssai and
 * call montrer() before comparing captured frames. mettreAJour() is the centre of the rest: it
 * takes the colour option, a selection and a flag that asks for re-centring, and the tests check
 * what each argument changes or keeps. Frames are judged by counting pixels that differ from the
 * background or from an earlier frame.
 */
#include "lanceurTests.h"
#include "vueEssai.h"

#include <QMatrix4x4>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

Q_DECLARE_METATYPE(QVector3D)

namespace {

// A structure type outside the 0 to 4 of the camera table, for the test that needs only the widget
// and its buttons.
const int aucuneStructure = -1;

// Matches the tooltip exactly, so rewording a tooltip in the view breaks the tests that look it up
// here. Gives the first match, or nullptr when no button has that text.
QPushButton *boutonDe(QWidget *vue, const QString &infobulle)
{
    for (QPushButton *bouton : vue->findChildren<QPushButton *>())
        if (bouton->toolTip() == infobulle)
            return bouton;
    return nullptr;
}

// The loops take their bounds from a alone, so b must be at least as large: QImage::pixel() is not
// valid outside the image. The tests compare captures of one view at one size.
int pixelsDifferents(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!couleursProches(a.pixel(x, y), b.pixel(x, y), 0))
                ++n;
    return n;
}

} // namespace

// Each private slot runs as one test, and a slot ending in _data supplies the rows for the slot of
// the same name. Because the class is declared in a .cpp file, its moc output has to be included
// at the end of the file.
class tst_GLWidget : public QObject
{
    Q_OBJECT

private slots:
    void cameraInitiale_data();
    void cameraInitiale();
    void boutonsEtTailles();
    void vueJamaisMontree();
    void fondPleinEtFilaire();
    void reconstructions();
    void cadrageVueDetail();
};

void tst_GLWidget::cameraInitiale_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector3D>("translation");
    QTest::addColumn<QVector3D>("centre");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("tourneTout");

    // The 1.6 is half of the 3.2 that cameraInitiale gives each view, so the two must change
    // together. Rotations are in sixteenths of a degree, as the division by 16 in cadrageVueDetail
    // shows: -1440 is -90 degrees.
    const QVector3D milieu(0, 1.6f, 0), origine(0, 0, 0), haut(0, 1, 0);
    QTest::newRow("voute principale") << 0 << 0 << milieu << haut << 10.0 << 0.0 << false;
    QTest::newRow("voute detail") << 0 << 2 << origine << origine << 2.0 << 0.0 << false;
    QTest::newRow("dome principale") << 1 << 0 << milieu << haut << 10.0 << -1440.0 << false;
    QTest::newRow("dome detail") << 1 << 1 << origine << origine << 2.0 << 0.0 << false;
    QTest::newRow("zome principale") << 2 << 0 << milieu << haut << 10.0 << -1440.0 << false;
    QTest::newRow("zome detail") << 2 << 1 << origine << origine << 2.0 << -1440.0 << true;
    QTest::newRow("heliyourte principale") << 3 << 0 << origine << haut << 10.0 << 0.0 << false;
    QTest::newRow("heliyourte detail") << 3 << 7 << origine << origine << 2.0 << 0.0 << false;
    QTest::newRow("geodome principale") << 4 << 0 << origine << haut << 10.0 << -1440.0 << false;
    QTest::newRow("geodome detail") << 4 << 1 << origine << origine << 2.0 << 0.0 << false;
}

// The view is neither shown nor updated here, so the values compared are those that construction
// alone leaves.
void tst_GLWidget::cameraInitiale()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(QVector3D, translation);
    QFETCH(QVector3D, centre);
    QFETCH(double, distance);
    QFETCH(double, rotation);
    QFETCH(bool, tourneTout);

    vueEssai vue(type, mode, 3.2);
    QCOMPARE(vue.translation, translation);
    QCOMPARE(vue.centre, centre);
    QCOMPARE(vue.distance, distance);
    QCOMPARE(vue.rotX, rotation);
    // Only the zome detail row sets tourneTout, and its -1440 is then expected about all three
    // axes. The other rows want 0 about y and z, even where x is turned.
    QCOMPARE(vue.rotY, tourneTout ? rotation : 0.0);
    QCOMPARE(vue.rotZ, tourneTout ? rotation : 0.0);
    QCOMPARE(vue.vertical, QVector3D(0, 1, 0));
    // A quarter turn rounded to about 1.8e-9 below pi/2. QCOMPARE on doubles allows a relative
    // difference of only about 1e-12, so writing M_PI / 2 here would fail.
    QCOMPARE(vue.azimut, 1.570796325);
    QCOMPARE(vue.elevation, 0.0);
    QCOMPARE(vue.oeil, QVector3D(0, 0, 0));
    QCOMPARE(vue.selection, 0);
    QVERIFY(!vue.filaire);
    QVERIFY(!vue.couleursDistinctes);
    QVERIFY(vue.texteObj().isEmpty());
}

void tst_GLWidget::boutonsEtTailles()
{
    vueEssai vue(aucuneStructure, 0, 0);
    QCOMPARE(vue.minimumSizeHint(), QSize(50, 50));
    QCOMPARE(vue.sizeHint(), QSize(400, 400));
    QCOMPARE(vue.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(vue.findChildren<QPushButton *>().size(), 2);

    QPushButton *filaire = boutonDe(&vue, QStringLiteral("Afficher en filaire"));
    QPushButton *plein = boutonDe(&vue, QStringLiteral("Afficher en plein"));
    QVERIFY(filaire && plein);
    QCOMPARE(filaire->iconSize(), QSize(25, 25));
    QCOMPARE(plein->iconSize(), QSize(28, 28));
    for (QPushButton *bouton : {filaire, plein}) {
        QCOMPARE(bouton->minimumSize(), QSize(30, 30));
        QCOMPARE(bouton->maximumSize(), QSize(30, 30));
        QVERIFY(!bouton->icon().isNull());
    }
    QVERIFY(!QPixmap(QStringLiteral(":/images/filaire")).isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/images/plein")).isNull());

    // Side by side in the bottom-left corner, at any size of the view.
    cadreEssai cadre;
    // The window gets a pointer to cadre, which is declared first so that it is destroyed last.
    // The other tests keep the same order.
    fenetreEssai fenetre(&cadre);
    filaire = boutonDe(fenetre.vue, QStringLiteral("Afficher en filaire"));
    plein = boutonDe(fenetre.vue, QStringLiteral("Afficher en plein"));
    QVERIFY(fenetre.montrer());
    for (const QSize &taille : {QSize(400, 300), QSize(120, 90), QSize(900, 700)}) {
        fenetre.resize(taille);
        // A resize may reach the view only after events are processed, so this waits for the new
        // size before the button positions are read.
        QTRY_COMPARE(fenetre.vue->size(), taille);
        QCOMPARE(filaire->size(), QSize(30, 30));
        QVERIFY(filaire->geometry().left() < 20);
        QVERIFY(filaire->geometry().right() < plein->geometry().left());
        QCOMPARE(plein->geometry().top(), filaire->geometry().top());
        // QRect::bottom() is the last row inside the rectangle. In the view 90 pixels high it must
        // lie from 71 to 89, which leaves a gap of less than 20 pixels under the button.
        QVERIFY(filaire->geometry().bottom() > taille.height() - 20);
        QVERIFY(filaire->geometry().bottom() < taille.height());
    }

    // On screen, over the GL frame, the buttons show their icons: the dark
    // blue edges of the wire cube and the orange faces of the solid one.
    glisser(fenetre.vue, Qt::LeftButton, QPoint(300, 300), QPoint(360, 240));
    QImage ecran;
    // The zones are button geometries used directly as pixel coordinates of the grab, so the view
    // has to start at the window's top-left corner. Both edges are included, as right() and
    // bottom() are still inside a QRect.
    auto contient = [&ecran](const QRect &zone, bool (*critere)(QRgb)) {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (critere(ecran.pixel(x, y)))
                    return true;
        return false;
    };
    auto bleuFonce = [](QRgb c) { return qBlue(c) > qRed(c) + 30 && qGray(c) < 90; };
    // No colour meets both criteria: dark blue needs more blue than red, while this one needs red
    // above 180 and blue below 90.
    auto orange = [](QRgb c) {
        return qRed(c) > 180 && qGreen(c) > 110 && qGreen(c) < 170 && qBlue(c) < 90;
    };
    // The screen shows the frame and the buttons once they are painted,
    // whenever the machine gets to it.
    QTest::qWaitFor(
        [&] {
            // The grab goes into the outer variable, so the last one taken outlives the wait. On a
            // timeout it is still saved, and the checks after it tell which icon was missing.
            ecran = fenetre.windowHandle()->screen()->grabWindow(fenetre.winId()).toImage();
            return contient(filaire->geometry(), bleuFonce) && contient(plein->geometry(), orange);
        },
        delaiAttenteTests);
    garderCapture(ecran, QStringLiteral("vue3d-boutons.png"));
    QVERIFY(contient(filaire->geometry(), bleuFonce));
    QVERIFY(!contient(filaire->geometry(), orange));
    QVERIFY(contient(plein->geometry(), orange));
}

void tst_GLWidget::vueJamaisMontree()
{
    cadreEssai cadre;
    fenetreEssai fenetre(&cadre, QSize(200, 200));
    vueEssai &vue = *fenetre.vue;
    // List refills reach views that were never shown: no GL work happens.
    vue.mettreAJour(true, 3, 1);
    // The selection is still 3 afterwards: 1000 in this place keeps the current one instead of
    // selecting item 1000.
    vue.mettreAJour(true, 1000, 0);
    vue.setXRotation(1.0);
    vue.zoom(120);
    QCOMPARE(vue.initialisations, 0);
    QCOMPARE(vue.dessins, 0);
    QCOMPARE(vue.selection, 3);
    QVERIFY(vue.couleursDistinctes);
    QVERIFY(vue.capturerImage().isNull());
    QCOMPARE(vue.dessins, 0);

    // The first show sets up the context and draws the object with the
    // options given meanwhile.
    QVERIFY(fenetre.montrer());
    QCOMPARE(vue.initialisations, 1);
    QVERIFY(vue.modeleMontre());
    QCOMPARE(vue.modeleMontre()->selection, 3);
    QVERIFY(vue.modeleMontre()->couleursDistinctes);
    // The updates made before the show must not leave extra models behind: the view owns just the
    // one it displays.
    QCOMPARE(vue.findChildren<modeleEssai *>().size(), 1);
}

void tst_GLWidget::fondPleinEtFilaire()
{
    cadreEssai cadre;
    fenetreEssai fenetre(&cadre, QSize(400, 400));
    vueEssai &vue = *fenetre.vue;
    QVERIFY(fenetre.montrer());

    const QImage plein = vue.capturerImage();
    QCOMPARE(plein.size(), QSize(400, 400));
    QVERIFY(!plein.hasAlphaChannel());
    garderCapture(plein, QStringLiteral("vue3d-plein.png"));

    // The cyan-magenta background of the views, darkened by half.
    const QRgb fond = QColor::fromCmykF(0.39, 0.39, 0, 0, 1).darker(200).rgb();
    // Checks the conversion by hand: 0.39 of cyan leaves 0.61 x 255, about 156, of red, and
    // darker(200) halves it to 78. Green goes the same way, and the full blue of 255 becomes 127.
    QVERIFY(couleursProches(fond, qRgb(78, 78, 127)));
    QVERIFY(couleursProches(plein.pixel(5, 5), fond));
    QVERIFY(couleursProches(plein.pixel(395, 200), fond));
    QVERIFY(couleursProches(plein.pixel(200, 5), fond));
    // The posts, beam and slab fill the middle of the frame.
    QVERIFY(!couleursProches(plein.pixel(150, 200), fond));
    QVERIFY(!couleursProches(plein.pixel(200, 235), fond));
    QVERIFY(pixelsHorsFond(plein, fond) > 5000);

    QTest::mouseClick(boutonDe(&vue, QStringLiteral("Afficher en filaire")), Qt::LeftButton);
    QVERIFY(vue.filaire);
    const QImage filaire = vue.capturerImage();
    garderCapture(filaire, QStringLiteral("vue3d-filaire.png"));
    // The limits are loose on purpose of shape, not exact counts: if the solid object covered 8000
    // pixels, its wireframe would have to cover between 301 and 3999.
    QVERIFY(pixelsDifferents(plein, filaire) > 5000);
    QVERIFY(pixelsHorsFond(filaire, fond) > 300);
    QVERIFY(pixelsHorsFond(filaire, fond) < pixelsHorsFond(plein, fond) / 2);

    // A rebuild keeps the wireframe drawing; the filled button brings the
    // triangles back.
    vue.mettreAJour(false, 1000, 0);
    QVERIFY(vue.filaire);
    // Asks for identical pixels, so the rebuild must leave the camera alone as well as the drawing
    // mode. Its last argument of 0 requests no re-centring.
    QCOMPARE(pixelsDifferents(vue.capturerImage(), filaire), 0);
    QTest::mouseClick(boutonDe(&vue, QStringLiteral("Afficher en plein")), Qt::LeftButton);
    QVERIFY(!vue.filaire);
    QCOMPARE(pixelsDifferents(vue.capturerImage(), plein), 0);

    // A rebuild with other options shows the new object at once.
    const int dessins = vue.dessins;
    vue.mettreAJour(true, 1000, 0);
    // No events are processed between the rebuild and this check, so the repaint has to happen
    // inside mettreAJour(); one merely scheduled for later would fail.
    QVERIFY(vue.dessins > dessins);
    const QImage couleurs = vue.capturerImage();
    garderCapture(couleurs, QStringLiteral("vue3d-couleurs.png"));
    QVERIFY(pixelsDifferents(couleurs, plein) > 1000);
}

void tst_GLWidget::reconstructions()
{
    cadreEssai cadre;
    fenetreEssai fenetre(&cadre);
    vueEssai &vue = *fenetre.vue;
    QVERIFY(fenetre.montrer());
    const int initialisations = vue.initialisations;

    vue.mettreAJour(false, 4, 1);
    QCOMPARE(vue.modeleMontre()->selection, 4);
    for (int i = 0; i < 5; ++i)
        vue.mettreAJour(i % 2 == 0, 1000, 0);
    // One rebuild plus the five of the loop, each of which initialises once more.
    QCOMPARE(vue.initialisations, initialisations + 6);
    QCOMPARE(vue.findChildren<modeleEssai *>().size(), 1);
    QCOMPARE(vue.findChildren<modeleEssai *>().first(), vue.modeleMontre());
    QCOMPARE(vue.modeleMontre()->selection, 4);
    // The last pass has i = 4, which is even, so the colour option ends as true. The selection of
    // 4 comes from the call before the loop, since each pass gives 1000.
    QVERIFY(vue.modeleMontre()->couleursDistinctes);
    QCOMPARE(vue.modeleMontre()->modeVue, 0);

    // Angles turned, camera zoomed and panned by the user.
    glisser(&vue, Qt::LeftButton, QPoint(150, 150), QPoint(190, 120));
    vue.zoom(-500);
    glisser(&vue, Qt::RightButton, QPoint(150, 150), QPoint(130, 170));
    const double azimut = vue.azimut, elevation = vue.elevation;
    const QVector3D centre = vue.centre;
    QVERIFY(azimut != 1.570796325);
    QVERIFY(elevation != 0.0);
    // The opening distance of 10 plus 1 for the -500: a negative amount moves the camera away.
    QCOMPARE(vue.distance, 11.0);
    QVERIFY(centre != QVector3D(0, 1, 0));

    vue.mettreAJour(false, 1000, 0);
    QCOMPARE(vue.azimut, azimut);
    QCOMPARE(vue.elevation, elevation);

    // Re-centring resets only the two angles.
    vue.mettreAJour(false, 2, 1);
    QCOMPARE(vue.azimut, 1.570796325);
    QCOMPARE(vue.elevation, 0.0);
    QCOMPARE(vue.distance, 11.0);
    QCOMPARE(vue.centre, centre);
    QCOMPARE(vue.translation, QVector3D(0, 0, 0));
    QCOMPARE(vue.modeleMontre()->selection, 2);
    QCOMPARE(vue.findChildren<modeleEssai *>().size(), 1);
}

// Unlike the main view in reconstructions, a detail view fits its camera to the piece, so here
// re-centring must restore distance, centre and translation as well as the angles.
void tst_GLWidget::cadrageVueDetail()
{
    // The gate's largest face is the top of its 6 m by 3 m slab, its long
    // side along x; the box round the gate runs from (-3, -0.2, -1.5) to
    // (3, 3.4, 1.5).
    cadreEssai cadre;
    fenetreEssai fenetre(&cadre, QSize(300, 300), 1);
    vueEssai &vue = *fenetre.vue;
    QVERIFY(fenetre.montrer());

    struct camera
    {
        double azimut, elevation, distance, rotX, rotY, rotZ;
        QVector3D centre, translation;
    };
    auto lire = [&vue]() {
        // The values fill the struct by position, so they must follow its declaration order. Two
        // doubles swapped here would still compile.
        return camera{vue.azimut, vue.elevation, vue.distance, vue.rotX,
                      vue.rotY,   vue.rotZ,      vue.centre,   vue.translation};
    };
    auto verifierCadrage = [&vue]() {
        QMatrix4x4 tour;
        // Each rotate() multiplies on the right, so a vector is turned about z first, then y, then
        // x. Another order gives another orientation as soon as two angles are non-zero.
        tour.rotate(float(vue.rotX / 16), 1, 0, 0);
        tour.rotate(float(vue.rotY / 16), 0, 1, 0);
        tour.rotate(float(vue.rotZ / 16), 0, 0, 1);
        // The slab's top faces the eye, which looks down -z; the slab's
        // length lies across.
        QVERIFY((tour.mapVector(QVector3D(0, 1, 0)) - QVector3D(0, 0, 1)).length() < 1e-5f);
        QVERIFY((tour.mapVector(QVector3D(1, 0, 0)) - QVector3D(1, 0, 0)).length() < 1e-5f);
        // The middle of the box at the look-at point, the origin.
        QVERIFY((tour.map(QVector3D(0, 1.6f, 0)) + vue.translation).length() < 1e-5f);
        QCOMPARE(vue.centre, QVector3D(0, 0, 0));
        QCOMPARE(vue.azimut, 1.570796325);
        QCOMPARE(vue.elevation, 0.0);
        // The sphere of radius sqrt(3^2 + 1.8^2 + 1.5^2) seen under the
        // half field of 35 degrees, with a tenth to spare.
        const double rayon = std::sqrt(9.0 + 3.24 + 2.25);
        // The radius is about 3.807, so the expected distance is 1.1 x 3.807 / 0.5736, about 7.30.
        QVERIFY(qAbs(vue.distance - 1.1 * rayon / std::sin(35.0 * M_PI / 180.0)) < 1e-5);
    };
    verifierCadrage();
    const camera cadrage = lire();

    // The user turns, zooms and pans: a rebuild that keeps the camera keeps
    // all of it.
    glisser(&vue, Qt::LeftButton, QPoint(150, 150), QPoint(190, 120));
    vue.zoom(-500);
    glisser(&vue, Qt::RightButton, QPoint(150, 150), QPoint(130, 170));
    const camera utilisateur = lire();
    // Makes sure the gestures really moved the camera; otherwise the comparisons after the rebuild
    // would pass without proving that anything was kept.
    QVERIFY(utilisateur.azimut != cadrage.azimut && utilisateur.elevation != cadrage.elevation);
    QVERIFY(utilisateur.distance != cadrage.distance && utilisateur.centre != cadrage.centre);
    vue.mettreAJour(true, GLWidget::garderSelection, 0);
    const camera apres = lire();
    QCOMPARE(apres.azimut, utilisateur.azimut);
    QCOMPARE(apres.elevation, utilisateur.elevation);
    QCOMPARE(apres.distance, utilisateur.distance);
    QCOMPARE(apres.centre, utilisateur.centre);
    // Compared with the first framing because the user's gestures act on the angles, distance and
    // centre, and are expected to leave the translation as it was.
    QCOMPARE(apres.translation, cadrage.translation);

    // Re-centring brings the whole framing back.
    vue.mettreAJour(false, 2, 1);
    QCOMPARE(vue.modeleMontre()->selection, 2);
    verifierCadrage();
    // The distance returns to its fitted value although the user had zoomed out, whereas the main
    // view keeps the user's 11.0 after the same call.
    QCOMPARE(vue.distance, cadrage.distance);
    QCOMPARE(vue.translation, cadrage.translation);
}

ENREGISTRER_TEST(tst_GLWidget)
#include "tst_GLWidget.moc"
