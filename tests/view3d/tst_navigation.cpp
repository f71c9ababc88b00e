#include "lanceurTests.h"
#include "vueEssai.h"

#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(QVector3D)

namespace {

const double demiPi = 1.570796325;
const double deuxPi = 6.2831853;
const double infini = std::numeric_limits<double>::infinity();
const double pasUnNombre = std::numeric_limits<double>::quiet_NaN();

bool vecteursProches(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-4f;
}

void tournerMolette(QWidget *vue, int delta)
{
    const QPointF position(100, 100);
    QWheelEvent evenement(position, vue->mapToGlobal(position.toPoint()), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vue, &evenement);
}

} // namespace

// Camera moves of the 3D view through the user's real mouse, wheel and key
// events, on a shown main view of the test object.
class tst_navigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void glisserAGauche_data();
    void glisserAGauche();
    void azimut_data();
    void azimut();
    void elevation_data();
    void elevation();
    void panoramique_data();
    void panoramique();
    void panoramiqueSansProfondeur();
    void autresBoutons();
    void molette_data();
    void molette();
    void zoomParCommande();
    void touches();
    void touchesDeLoin();
    void planLointain();
    void cadrageApresReconstruction_data();
    void cadrageApresReconstruction();

private:
    cadreEssai cadre;
    std::unique_ptr<fenetreEssai> fenetre;
    vueEssai *vue = nullptr;
};

void tst_navigation::init()
{
    cadre = cadreEssai();
    fenetre.reset(new fenetreEssai(&cadre));
    vue = fenetre->vue;
    QVERIFY(fenetre->montrer());
}

void tst_navigation::cleanup()
{
    fenetre.reset();
    vue = nullptr;
}

void tst_navigation::glisserAGauche_data()
{
    QTest::addColumn<QPoint>("deplacement");
    QTest::addColumn<int>("etapes");
    QTest::addColumn<double>("azimut");
    QTest::addColumn<double>("elevation");

    QTest::newRow("100 a droite") << QPoint(100, 0) << 1 << demiPi + 0.5 << 0.0;
    QTest::newRow("100 a droite en 10 pas") << QPoint(100, 0) << 10 << demiPi + 0.5 << 0.0;
    QTest::newRow("100 vers le haut") << QPoint(0, -100) << 1 << demiPi << -0.5;
    QTest::newRow("100 vers le bas en 4 pas") << QPoint(0, 100) << 4 << demiPi << 0.5;
    QTest::newRow("en diagonale") << QPoint(-60, 40) << 3 << demiPi - 0.3 << 0.2;
    // 400 pixels to the left pass azimuth 0 and wrap into [0, 2 pi].
    QTest::newRow("tour par la gauche") << QPoint(-400, 0) << 1 << demiPi - 2.0 + deuxPi << 0.0;
    // 400 pixels down would pass the vertical: the camera stays level.
    QTest::newRow("au-dela de la verticale") << QPoint(0, 400) << 1 << demiPi << 0.0;
    // In small steps it climbs until the next step would pass it.
    QTest::newRow("vers la verticale par pas") << QPoint(0, 400) << 40 << demiPi << 1.55;
}

void tst_navigation::glisserAGauche()
{
    QFETCH(QPoint, deplacement);
    QFETCH(int, etapes);
    QFETCH(double, azimut);
    QFETCH(double, elevation);

    const QPoint depart(150, 150);
    glisser(vue, Qt::LeftButton, depart, depart + deplacement, etapes);
    QVERIFY(qAbs(vue->azimut - azimut) < 1e-9);
    QVERIFY(qAbs(vue->elevation - elevation) < 1e-9);
    QVERIFY(vue->azimut >= 0 && vue->azimut <= deuxPi);
    QVERIFY(vue->elevation > -demiPi && vue->elevation < demiPi);
    QCOMPARE(vue->distance, 10.0);
    QCOMPARE(vue->centre, QVector3D(0, 1, 0));
}

void tst_navigation::azimut_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("attendu");
    QTest::addColumn<bool>("redessine");

    QTest::newRow("negatif") << -0.5 << 5.7831853 << true;
    QTest::newRow("plus d'un tour") << 7.0 << 0.7168147 << true;
    QTest::newRow("un tour juste") << 6.2831853 << 6.2831853 << true;
    QTest::newRow("zero") << 0.0 << 0.0 << true;
    QTest::newRow("plusieurs tours negatifs") << -20.0 << -20.0 + 4 * deuxPi << true;
    QTest::newRow("inchange") << demiPi << demiPi << false;
    QTest::newRow("pas un nombre") << pasUnNombre << demiPi << false;
    QTest::newRow("infini") << infini << demiPi << false;
    QTest::newRow("moins l'infini") << -infini << demiPi << false;
}

void tst_navigation::azimut()
{
    QFETCH(double, angle);
    QFETCH(double, attendu);
    QFETCH(bool, redessine);

    const int dessins = vue->dessins;
    vue->setXRotation(angle);
    QVERIFY2(qAbs(vue->azimut - attendu) < 1e-9, qPrintable(QString::number(vue->azimut, 'g', 12)));
    QCOMPARE(vue->dessins > dessins, redessine);
}

void tst_navigation::elevation_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("attendu");

    QTest::newRow("permise") << 0.7 << 0.7;
    QTest::newRow("au-dela du zenith") << 1.6 << 0.0;
    QTest::newRow("au nadir juste") << -1.570796325 << 0.0;
    QTest::newRow("un tour de trop") << 6.0 << 6.0 - deuxPi;
    QTest::newRow("ramenee hors limites") << 4.0 << 0.0;
    QTest::newRow("plusieurs tours") << -0.3 - 3 * deuxPi << -0.3;
    QTest::newRow("pas un nombre") << pasUnNombre << 0.0;
    QTest::newRow("infini") << infini << 0.0;
    QTest::newRow("moins l'infini") << -infini << 0.0;
}

void tst_navigation::elevation()
{
    QFETCH(double, angle);
    QFETCH(double, attendu);

    const int dessins = vue->dessins;
    vue->setYRotation(angle);
    QVERIFY2(qAbs(vue->elevation - attendu) < 1e-7,
             qPrintable(QString::number(vue->elevation, 'g', 12)));
    QCOMPARE(vue->dessins > dessins, attendu != 0.0);
}

void tst_navigation::panoramique_data()
{
    QTest::addColumn<double>("azimut");
    QTest::addColumn<QPoint>("deplacement");
    QTest::addColumn<QVector3D>("decalage");

    // From the +z side the model follows the mouse: centre to -x for a drag
    // to the right, to +y for a drag down; from the -z side x turns over.
    QTest::newRow("devant a droite") << demiPi << QPoint(100, 0) << QVector3D(-0.5f, 0, 0);
    QTest::newRow("devant vers le bas") << demiPi << QPoint(0, 100) << QVector3D(0, 0.5f, 0);
    QTest::newRow("derriere a droite") << 3 * demiPi << QPoint(100, 0) << QVector3D(0.5f, 0, 0);
    QTest::newRow("derriere vers le haut")
        << 3 * demiPi << QPoint(0, -100) << QVector3D(0, -0.5f, 0);
}

void tst_navigation::panoramique()
{
    QFETCH(double, azimut);
    QFETCH(QPoint, deplacement);
    QFETCH(QVector3D, decalage);

    vue->setXRotation(azimut);
    const int dessins = vue->dessins;
    glisser(vue, Qt::RightButton, QPoint(100, 100), QPoint(100, 100) + deplacement, 4);
    QVERIFY(vecteursProches(vue->centre, QVector3D(0, 1, 0) + decalage));
    QCOMPARE(vue->dessins, dessins + 4);
    QCOMPARE(vue->azimut, azimut);
    QCOMPARE(vue->distance, 10.0);
    // The eye keeps its place relative to the centre.
    QVERIFY(vecteursProches(vue->oeil - vue->centre, QVector3D(float(10 * std::cos(azimut)), 0,
                                                               float(10 * std::sin(azimut)))));
}

void tst_navigation::panoramiqueSansProfondeur()
{
    // At azimuth 0 the eye and the centre share their z: the pan has no
    // horizontal axis and leaves the centre where it is.
    vue->setXRotation(0.0);
    QCOMPARE(vue->oeil.z(), vue->centre.z());
    glisser(vue, Qt::RightButton, QPoint(100, 100), QPoint(180, 140));
    QCOMPARE(vue->centre, QVector3D(0, 1, 0));

    // A view turned away from that direction pans again.
    vue->setXRotation(0.5);
    glisser(vue, Qt::RightButton, QPoint(100, 100), QPoint(180, 140));
    QVERIFY(std::isfinite(vue->centre.x()) && std::isfinite(vue->centre.y())
            && std::isfinite(vue->centre.z()));
    QVERIFY(!vecteursProches(vue->centre, QVector3D(0, 1, 0)));
}

void tst_navigation::autresBoutons()
{
    // A middle drag only moves the remembered position: the next left move
    // counts from there.
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(100, 100), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &appui);
    QMouseEvent milieu(QEvent::MouseMove, QPointF(160, 130), Qt::NoButton, Qt::MiddleButton,
                       Qt::NoModifier);
    QApplication::sendEvent(vue, &milieu);
    QCOMPARE(vue->azimut, demiPi);
    QCOMPARE(vue->elevation, 0.0);
    QCOMPARE(vue->centre, QVector3D(0, 1, 0));
    QCOMPARE(vue->distance, 10.0);

    QMouseEvent gauche(QEvent::MouseMove, QPointF(170.4, 129.6), Qt::NoButton,
                       Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &gauche);
    QVERIFY(qAbs(vue->azimut - (demiPi + 0.05)) < 1e-9);
    QCOMPARE(vue->elevation, 0.0);

    // The left button wins over the right one held with it.
    QMouseEvent deux(QEvent::MouseMove, QPointF(180, 129.6), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &deux);
    QVERIFY(qAbs(vue->azimut - (demiPi + 0.1)) < 1e-9);
    QCOMPARE(vue->centre, QVector3D(0, 1, 0));
}

void tst_navigation::molette_data()
{
    QTest::addColumn<double>("depart");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("attendu");

    QTest::newRow("un cran en avant") << 10.0 << 120 << 9.76;
    QTest::newRow("un cran en arriere") << 10.0 << -120 << 10.24;
    // From a detail view's opening distance of 2 inwards the step is the
    // same share of the distance.
    QTest::newRow("a la distance d'une piece") << 2.0 << 120 << 1.76;
    QTest::newRow("de pres un cran en avant") << 0.5 << 120 << 0.44;
    QTest::newRow("de pres un cran en arriere") << 0.5 << -120 << 0.56;
    QTest::newRow("butee proche") << 0.105 << 120 << 0.1;
    QTest::newRow("grand tour en avant") << 10.0 << 120000 << 0.1;
    // Far away a notch covers a tenth of the way beyond the opening
    // distance of 10.
    QTest::newRow("loin un cran en avant") << 100.0 << 120 << 91.0;
    QTest::newRow("loin un cran en arriere") << 100.0 << -120 << 109.0;
    QTest::newRow("juste au-dela du pas fixe") << 12.4 << 120 << 12.16;
}

void tst_navigation::molette()
{
    QFETCH(double, depart);
    QFETCH(int, delta);
    QFETCH(double, attendu);

    vue->distance = depart;
    const int dessins = vue->dessins;
    tournerMolette(vue, delta);
    QVERIFY(qAbs(vue->distance - attendu) < 1e-9);
    QCOMPARE(vue->dessins, dessins + 1);
}

void tst_navigation::zoomParCommande()
{
    vue->zoom(-500);
    QVERIFY(qAbs(vue->distance - 11.0) < 1e-9);
    vue->zoom(250);
    QVERIFY(qAbs(vue->distance - 10.5) < 1e-9);
    vue->zoom(100000);
    QCOMPARE(vue->distance, 0.1);
}

void tst_navigation::touches()
{
    vue->distance = 2.1;
    int dessins = vue->dessins;
    QTest::keyClick(vue, Qt::Key_Up);
    QVERIFY(qAbs(vue->distance - 2.0) < 1e-12);
    QCOMPARE(vue->dessins, ++dessins);
    QTest::keyClick(vue, Qt::Key_Down);
    QTest::keyClick(vue, Qt::Key_Down);
    QVERIFY(qAbs(vue->distance - 2.2) < 1e-12);
    dessins += 2;
    QCOMPARE(vue->dessins, dessins);
    // Nearer, the step is the same share of the distance; at the limit the
    // key still repaints.
    vue->distance = 0.5;
    QTest::keyClick(vue, Qt::Key_Up);
    QVERIFY(qAbs(vue->distance - 0.475) < 1e-12);
    vue->distance = 0.1;
    QTest::keyClick(vue, Qt::Key_Up);
    QCOMPARE(vue->distance, 0.1);
    dessins += 2;
    QCOMPARE(vue->dessins, dessins);

    vue->distance = 2.2;
    for (Qt::Key touche : {Qt::Key_Left, Qt::Key_Right, Qt::Key_A, Qt::Key_PageUp}) {
        QTest::keyClick(vue, touche);
        QVERIFY(qAbs(vue->distance - 2.2) < 1e-12);
        QCOMPARE(vue->azimut, demiPi);
        QCOMPARE(vue->dessins, dessins);
    }
}

void tst_navigation::touchesDeLoin()
{
    vue->distance = 110;
    QTest::keyClick(vue, Qt::Key_Up);
    QVERIFY(qAbs(vue->distance - (110 - 0.1 * 100 / 2.4)) < 1e-9);
}

void tst_navigation::planLointain()
{
    // The gate 500 m away is still drawn: the far plane lies beyond it.
    const QRgb fond = vue->couleurFond.darker(200).rgb();
    vue->distance = 500;
    QVERIFY(pixelsHorsFond(vue->capturerImage(), fond) > 0);
}

void tst_navigation::cadrageApresReconstruction_data()
{
    QTest::addColumn<float>("largeur");
    QTest::addColumn<float>("hauteur");
    QTest::addColumn<float>("echelle");
    QTest::addColumn<QVector3D>("centre");
    QTest::addColumn<int>("crans");
    QTest::addColumn<bool>("recadree");

    // The gate, as it opens, and the gate turned a little: the camera
    // stays.
    QTest::newRow("vue d'ouverture") << 4.0f << 3.0f << 1.0f << QVector3D(0, 1, 0) << 0 << false;
    // Panned far to the side: nothing of it in view.
    QTest::newRow("hors de vue") << 4.0f << 3.0f << 1.0f << QVector3D(300, 1, 0) << 0 << true;
    // A gate 200 m wide and 60 m high round the eye.
    QTest::newRow("autour de l'oeil")
        << 200.0f << 60.0f << 1.0f << QVector3D(0, 20, -10) << 0 << true;
    // Seen between its posts, under its beam, from beyond its slab: the
    // eye is outside its box but sees none of it.
    QTest::newRow("vue entre ses poteaux")
        << 200.0f << 60.0f << 1.0f << QVector3D(0, 20, 0) << 0 << true;
    // Shown whole, then made wider than the view and taller than its top.
    QTest::newRow("coupee au bord") << 12.0f << 8.0f << 1.0f << QVector3D(0, 1, 0) << 0 << true;
    // The gate at three hundredths of its size: a speck from 10 m.
    QTest::newRow("minuscule") << 4.0f << 3.0f << 0.03f << QVector3D(0, 1, 0) << 0 << true;
    // The user came so near that the gate runs off the view: a gate a
    // little larger keeps that camera.
    QTest::newRow("approchee par l'utilisateur")
        << 4.4f << 3.2f << 1.0f << QVector3D(0, 1, 0) << 20 << false;
}

void tst_navigation::cadrageApresReconstruction()
{
    QFETCH(float, largeur);
    QFETCH(float, hauteur);
    QFETCH(float, echelle);
    QFETCH(QVector3D, centre);
    QFETCH(int, crans);
    QFETCH(bool, recadree);

    const QRgb fond = vue->couleurFond.darker(200).rgb();
    auto zoneVue = [this, fond] { return zoneHorsFond(vue->capturerImage(), fond); };
    auto dansLeCadre = [this](const QRect &z) {
        return z.left() > 0 && z.top() > 0 && z.right() < vue->width() - 1
               && z.bottom() < vue->height() - 1;
    };
    auto decrire = [](const QRect &z) {
        return QStringLiteral("%1,%2 %3x%4").arg(z.x()).arg(z.y()).arg(z.width()).arg(z.height());
    };
    // The user's turn, kept by the rebuild, and the user's notches.
    vue->setXRotation(demiPi + 0.2);
    vue->setYRotation(0.1);
    vue->centre = centre;
    for (int i = 0; i < crans; ++i)
        tournerMolette(vue, 120);
    if (crans > 0)
        QVERIFY2(!dansLeCadre(zoneVue()), qPrintable(decrire(zoneVue())));
    const double distance = vue->distance;
    cadre.largeur = largeur;
    cadre.hauteur = hauteur;
    cadre.echelle = echelle;
    vue->mettreAJour(false, GLWidget::garderSelection, 0);
    const QRect zone = zoneVue();
    QCOMPARE(vue->azimut, demiPi + 0.2);
    QCOMPARE(vue->elevation, 0.1);
    QCOMPARE(vue->rotX, 0.0);
    QCOMPARE(vue->translation, QVector3D(0, 0, 0));
    QVERIFY(zone.isValid());
    if (!recadree) {
        QCOMPARE(vue->centre, centre);
        QCOMPARE(vue->distance, distance);
        return;
    }
    // The camera looks at the middle of the gate's box, from where the
    // whole gate is in the frame, clear of its border, and fills a good
    // share of it.
    const boiteEnglobante b = vue->modeleMontre()->boite();
    QVERIFY(vecteursProches(vue->centre, (b.bas + b.haut) * 0.5f));
    QVERIFY2(dansLeCadre(zone), qPrintable(decrire(zone)));
    QVERIFY2(std::hypot(zone.width(), zone.height())
                 > 0.5 * std::hypot(vue->width(), vue->height()),
             qPrintable(decrire(zone)));
}

ENREGISTRER_TEST(tst_navigation)
#include "tst_navigation.moc"
