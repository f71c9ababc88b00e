#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "fenPrincipale.h"
#include "vuesFormulaire.h"

#include <QSpinBox>
#include <QWheelEvent>

using namespace essaisFormulaire;

namespace {

using valeurs = QList<QPair<QString, double>>;

void regler(const QWidget &f, const QString &nom, double valeur)
{
    if (auto *entier = f.findChild<QSpinBox *>(nom))
        entier->setValue(static_cast<int>(valeur));
    else
        f.findChild<QDoubleSpinBox *>(nom)->setValue(valeur);
}

// The box round the pixels that differ from the frame's top-left corner.
QRect zoneDessinee(const QImage &image)
{
    const QRgb fond = image.pixel(0, 0);
    QRect zone;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fond)
                zone |= QRect(x, y, 1, 1);
    return zone;
}

void crans(QWidget *vue, int nombre)
{
    const QPointF milieu(vue->width() / 2.0, vue->height() / 2.0);
    for (int i = 0; i < nombre; ++i) {
        QWheelEvent e(milieu, vue->mapToGlobal(milieu.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &e);
    }
}

// Saved under VIZU_CAPTURES, when set, to look at.
void garder(const QImage &image, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("VIZU_CAPTURES");
    if (!dossier.isEmpty())
        image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

QString decrire(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The main views of the shown window after a change that makes the
// structure far larger than the camera's reach, lifts it out of sight or
// shrinks it to a speck: the structure is whole in view, fills a share of
// it, and the wheel brings it near in a few notches.
class tst_vuesPrincipales : public QObject
{
    Q_OBJECT

private slots:
    void structureEntiere_data()
    {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("disposition");
        QTest::addColumn<valeurs>("boites");
        // The least share of the view's pixels the structure fills, and
        // whether the wheel must bring it near.
        QTest::addColumn<double>("part");
        QTest::addColumn<bool>("approcher");
        QTest::newRow("voûte 99 x 49 m, 8 rangées, 80°") << 0 << "layout3dvna"
                                                         << valeurs{{"vnaPortee", 99},
                                                                    {"vnaHauteurVoute", 49},
                                                                    {"vnaRangeesVerticales", 8},
                                                                    {"vnaAngleBeta", 80}}
                                                         << 0.001 << true;
        QTest::newRow("zome d'ordre 30, échelle 9.72, 25 rangées")
            << 2 << "layout3dzome"
            << valeurs{{"zomeNombreOrdre", 30}, {"zomeEchelle", 9.72}, {"zomeRangees", 25}} << 0.001
            << true;
        // The sphere lifted half out of the view at its top, and lifted so
        // far it is a ball at the top edge.
        QTest::newRow("géodôme de 7 m calculé à 10 m")
            << 4 << "layout3dgeo" << valeurs{{"geoDiametre", 7}, {"geoHauteur", 10}} << 0.1
            << false;
        QTest::newRow("géodôme de 7 m calculé à 30 m")
            << 4 << "layout3dgeo" << valeurs{{"geoDiametre", 7}, {"geoHauteur", 30}} << 0.1
            << false;
        // A zome of 16 cm, a dot from the opening camera.
        QTest::newRow("zome à l'échelle de 1 cm")
            << 2 << "layout3dzome" << valeurs{{"zomeEchelle", 0.01}} << 0.1 << false;
    }

    void structureEntiere()
    {
        QFETCH(int, onglet);
        QFETCH(QString, disposition);
        QFETCH(valeurs, boites);
        QFETCH(double, part);
        QFETCH(bool, approcher);
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1177, 698);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(onglet);
        GLWidget *v = vue(f, qPrintable(disposition));
        QVERIFY(v);
        QTRY_VERIFY(!v->capturerImage().isNull());
        for (const auto &b : boites)
            regler(f, b.first, b.second);
        QApplication::processEvents();

        const QImage image = v->capturerImage();
        garder(image, QString::fromUtf8(QTest::currentDataTag()));
        const QRect zone = zoneDessinee(image);
        QVERIFY2(partDessinee(image) > part, qPrintable(QString::number(partDessinee(image))));
        QVERIFY2(zone.left() > 0 && zone.top() > 0 && zone.right() < image.width() - 1
                     && zone.bottom() < image.height() - 1,
                 qPrintable(decrire(zone)));

        // A few notches bring the camera so near that the structure runs
        // off the frame at its top and both its sides.
        if (!approcher)
            return;
        auto deborde = [&image](const QRect &z) {
            return z.top() == 0 && z.left() == 0 && z.right() == image.width() - 1;
        };
        for (int n = 0; n < 6 && !deborde(zoneDessinee(v->capturerImage())); ++n)
            crans(v, 1);
        QVERIFY2(deborde(zoneDessinee(v->capturerImage())),
                 qPrintable(decrire(zoneDessinee(v->capturerImage()))));
    }
};

ENREGISTRER_TEST(tst_vuesPrincipales)
#include "tst_vuesPrincipales.moc"
