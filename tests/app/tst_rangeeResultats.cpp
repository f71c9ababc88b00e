#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "etiquetteResultat.h"
#include "fenPrincipale.h"
#include "vuesFormulaire.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QWindow>

#include <functional>
#include <memory>

using namespace essaisFormulaire;

namespace {

// Sets the box `nom`, a double or an integer spin box, to `valeur`.
void regler(const QWidget &f, const char *nom, double valeur)
{
    if (auto *entier = f.findChild<QSpinBox *>(QString::fromLatin1(nom)))
        entier->setValue(static_cast<int>(valeur));
    else
        boite(f, nom)->setValue(valeur);
}

double valeurDe(const QWidget &f, const char *nom)
{
    if (auto *entier = f.findChild<QSpinBox *>(QString::fromLatin1(nom)))
        return entier->value();
    return boite(f, nom)->value();
}

// The captions and values of a results row, but its message label.
QList<QWidget *> autresCellules(QGridLayout *rangee, QLabel *message)
{
    QList<QWidget *> cellules;
    for (int i = 0; i < rangee->count(); ++i)
        if (QWidget *w = rangee->itemAt(i)->widget())
            if (w != message)
                cellules << w;
    return cellules;
}

// Saved under VIZU_CAPTURES, when set, to look at.
void garder(QWidget &f, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("VIZU_CAPTURES");
    if (!dossier.isEmpty())
        f.grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

// Where the main view (or the plan of the cover) and the headers of the
// tool box beside it stand in the window.
QList<QRect> placesDe(const QWidget &f, QWidget *vue, const char *outils)
{
    QList<QRect> places{QRect(vue->mapTo(&f, QPoint()), vue->size())};
    for (auto *entete : objet<QToolBox>(f, outils)->findChildren<QAbstractButton *>(
             QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly))
        places << QRect(entete->mapTo(&f, QPoint()), entete->size());
    return places;
}

// The same, once the window's layouts have settled: a row's new lines
// reach the page over more than one pass of the event loop, later still on
// a loaded machine.
QList<QRect> placesFinalesDe(const QWidget &f, QWidget *vue, const char *outils)
{
    QList<QRect> places = placesDe(f, vue, outils);
    for (int essai = 0; essai < 100; ++essai) {
        QTest::qWait(30);
        const QList<QRect> ensuite = placesDe(f, vue, outils);
        if (ensuite == places)
            break;
        places = ensuite;
    }
    return places;
}

// Asks the window for `largeur` until it has it: its minimum width falls
// only once its rows have laid their values out for the narrower window,
// so one request can stop at the former minimum.
bool mettreALaLargeur(QWidget &f, int largeur)
{
    return QTest::qWaitFor(
        [&] {
            if (f.width() != largeur)
                f.windowHandle()->resize(largeur, f.height());
            return f.width() == largeur;
        },
        20000);
}

} // namespace

// The results row under each structure's main view, through the real
// window: a structure that cannot be built shows its refusal alone across
// the row, and its values and captions come back in their cells once it can
// be built again; a value never leaves its unit on another line.
class tst_rangeeResultats : public QObject
{
    Q_OBJECT

private slots:
    // The window shared by the rows of refusSansDeplacement goes with them.
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "refusSansDeplacement") != 0)
            fenetre.reset();
    }

    void cleanupTestCase() { fenetre.reset(); }

    void refusSeul_data()
    {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("boites");
        QTest::addColumn<QList<double>>("refusees");
        QTest::addColumn<QString>("debut");
        QTest::newRow("voûte 99 x 49 m, 1 rangée, 80°")
            << 0 << "gridLayout"
            << "vnaVolume"
            << QStringList{"vnaPortee", "vnaHauteurVoute", "vnaRangeesVerticales", "vnaAngleBeta"}
            << QList<double>{99, 49, 1, 80} << QString::fromUtf8("La voûte ne peut pas être");
        QTest::newRow("dôme de 15 losanges")
            << 1 << "gridLayout_2"
            << "dnaVolume" << QStringList{"dnaNbreLosangesHorizontal"} << QList<double>{15}
            << QString();
        QTest::newRow("héliyourte aux croix trop hautes")
            << 3 << "gridLayout_4"
            << "hlyVolume"
            << QStringList{"hlyRetombeeTraverse", "hlyRetombeeCroix", "hlyHauteurMur",
                           "hlyNombrePans", "hlyDiametreYourte"}
            << QList<double>{20, 14, 0.5, 50, 1} << QString();
    }

    void refusSeul()
    {
        QFETCH(int, onglet);
        QFETCH(QString, grille);
        QFETCH(QString, message);
        QFETCH(QStringList, boites);
        QFETCH(QList<double>, refusees);
        QFETCH(QString, debut);
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(onglet);
        auto *rangee = f.findChild<QGridLayout *>(grille);
        auto *phrase = objet<QLabel>(f, qPrintable(message));
        QVERIFY(rangee && phrase);
        const QList<QWidget *> autres = autresCellules(rangee, phrase);
        QVERIFY(!autres.isEmpty());
        QList<double> avant;
        for (const QString &nom : boites)
            avant << valeurDe(f, qPrintable(nom));

        for (int i = 0; i < boites.size(); ++i)
            regler(f, qPrintable(boites[i]), refusees[i]);
        QApplication::processEvents();
        garder(f, QStringLiteral("refus-") + grille);
        QVERIFY(phrase->text().startsWith(debut));
        QVERIFY(phrase->text().size() > 40);
        QVERIFY(phrase->isVisible());
        for (QWidget *autre : autres)
            QVERIFY2(!autre->isVisible(), qPrintable(autre->objectName()));
        // The sentence runs across the whole row, not in a column.
        QVERIFY2(
            phrase->width() >= rangee->geometry().width() * 9 / 10,
            qPrintable(QString("%1 sur %2").arg(phrase->width()).arg(rangee->geometry().width())));

        // Built again: every caption and value in its cell.
        for (int i = boites.size() - 1; i >= 0; --i)
            regler(f, qPrintable(boites[i]), avant[i]);
        QApplication::processEvents();
        for (QWidget *autre : autres)
            QVERIFY2(autre->isVisible(), qPrintable(autre->objectName()));
        int l = 0, c = 0, ls = 0, cs = 0;
        rangee->getItemPosition(rangee->indexOf(phrase), &l, &c, &ls, &cs);
        QCOMPARE(c, 1);
        QCOMPARE(cs, 1);
        QVERIFY(phrase->text().contains(QStringLiteral("\u00a0m3")));
    }

    // A refusal whose sentence is longer than the row (two or three lines
    // of it at 1177 and at 800 px) takes the room of the values: the main
    // view and the tool-box headers stay where the built structure had
    // them, and come back to nothing else once it is built again. The row
    // shows the lines its room holds, closed by "…", the whole sentence in
    // its tooltip; the view, empty, shows the whole sentence in its middle.
    // The cover's refusal, on its plan, moves nothing either.
    void refusSansDeplacement_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("vue");
        QTest::addColumn<QString>("outils");
        QTest::addColumn<QStringList>("boites");
        QTest::addColumn<QList<double>>("refusees");
        for (int largeur : {1177, 800}) {
            const QString l = QStringLiteral(" à %1 px").arg(largeur);
            QTest::newRow(qPrintable("voûte" + l))
                << largeur << 0 << 0 << "vnaVolume"
                << "layout3dvna"
                << "toolBox"
                << QStringList{"vnaPortee", "vnaHauteurVoute", "vnaDistanceNoeudSabliere",
                               "vnaDistanceNoeudFaitiere"}
                << QList<double>{1, 0.5, 100, 100};
            QTest::newRow(qPrintable("dôme" + l))
                << largeur << 1 << 0 << "dnaVolume"
                << "layout3ddna"
                << "toolBox_2" << QStringList{"dnaNbreLosangesHorizontal"} << QList<double>{15};
            QTest::newRow(qPrintable("zome en losanges" + l))
                << largeur << 2 << 0 << "zomeVolume"
                << "layout3dzome"
                << "toolBox_3" << QStringList{"zomeRetombeeChevronMethode1"} << QList<double>{500};
            QTest::newRow(qPrintable("héliyourte" + l))
                << largeur << 3 << 0 << "hlyVolume"
                << "layout3dhly"
                << "toolBox_4"
                << QStringList{"hlyRetombeeTraverse", "hlyRetombeeCroix", "hlyHauteurMur",
                               "hlyNombrePans", "hlyDiametreYourte"}
                << QList<double>{20, 14, 0.5, 50, 1};
            QTest::newRow(qPrintable("toile" + l))
                << largeur << 3 << 7 << QString() << "scrollArea_8"
                << "toolBox_6"
                << QStringList{"hlyDiametreYourte", "hlyPenteToit", "hlyToileLargeurLaize",
                               "hlyToileDecalage", "hlyLargeurCouture"}
                << QList<double>{6, 25, 5, 2.3, 20};
        }
    }

    void refusSansDeplacement()
    {
        QFETCH(int, largeur);
        QFETCH(int, onglet);
        QFETCH(int, page);
        QFETCH(QString, message);
        QFETCH(QString, vue);
        QFETCH(QString, outils);
        QFETCH(QStringList, boites);
        QFETCH(QList<double>, refusees);
        boiteDialogue repondeur;
        // One window for the rows of a width: each row puts back the values
        // it changed.
        if (!fenetre || largeurFenetre != largeur) {
            fenetre.reset(new fenPrincipale);
            fenetre->resize(1177, 698);
            fenetre->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
            QVERIFY2(mettreALaLargeur(*fenetre, largeur),
                     qPrintable(QString::number(fenetre->width())));
            largeurFenetre = largeur;
        }
        fenPrincipale &f = *fenetre;
        auto *onglets = objet<QTabWidget>(f, "ongletsChoixStructure");
        onglets->setCurrentIndex(onglet);
        qobject_cast<QTabWidget *>(onglets->currentWidget()->findChild<QTabWidget *>())
            ->setCurrentIndex(page);
        if (onglet == 2)
            objet<QComboBox>(f, "zomeChoixMethodeConstructive")->setCurrentIndex(0);
        QWidget *cadre = objet<QWidget>(f, qPrintable(vue));
        if (auto *boiteVue = objet<QLayout>(f, qPrintable(vue)))
            cadre = boiteVue->itemAt(0)->widget();
        const QList<QRect> avant = placesFinalesDe(f, cadre, qPrintable(outils));
        QList<double> valeurs;
        for (const QString &nom : boites)
            valeurs << valeurDe(f, qPrintable(nom));

        for (int i = 0; i < boites.size(); ++i)
            regler(f, qPrintable(boites[i]), refusees[i]);
        QApplication::processEvents();
        garder(f, QStringLiteral("refus-%1-%2-%3").arg(onglet).arg(page).arg(largeur));
        QCOMPARE(placesFinalesDe(f, cadre, qPrintable(outils)), avant);
        if (!message.isEmpty()) {
            auto *phrase = objet<etiquetteResultat>(f, qPrintable(message));
            const QString sentence = phrase->text();
            QVERIFY(sentence.contains(QStringLiteral(" par exemple ")));
            // A sentence longer than the row.
            QVERIFY(phrase->fontMetrics().horizontalAdvance(sentence) > phrase->width());
            QVERIFY(phrase->isVisible());
            QCOMPARE(phrase->toolTip(), sentence);
            // The lines the room holds, whole or cut to its width and closed
            // by "…".
            const QStringList lignes = phrase->lignesAffichees();
            QVERIFY(!lignes.isEmpty());
            if (lignes == QStringList{sentence}) {
                QVERIFY(phrase->heightForWidth(phrase->width()) <= phrase->height());
            } else {
                QVERIFY(lignes.size() * phrase->fontMetrics().lineSpacing() <= phrase->height());
                for (const QString &ligne : lignes)
                    QVERIFY2(phrase->fontMetrics().horizontalAdvance(ligne) <= phrase->width(),
                             qPrintable(ligne));
                QVERIFY(lignes.last().endsWith(QChar(0x2026)));
            }
            // Whole, wrapped inside the view.
            auto *vue3D = qobject_cast<GLWidget *>(cadre);
            QCOMPARE(vue3D->refusMontre(), sentence);
            QLabel *dansLaVue = nullptr;
            for (QLabel *l : vue3D->findChildren<QLabel *>())
                if (l->text() == sentence)
                    dansLaVue = l;
            QVERIFY(dansLaVue && dansLaVue->isVisible());
            QVERIFY(vue3D->rect().contains(dansLaVue->geometry()));
            QVERIFY(dansLaVue->heightForWidth(dansLaVue->width()) <= dansLaVue->height());
        }

        for (int i = boites.size() - 1; i >= 0; --i)
            regler(f, qPrintable(boites[i]), valeurs[i]);
        QApplication::processEvents();
        QCOMPARE(placesFinalesDe(f, cadre, qPrintable(outils)), avant);
        if (!message.isEmpty()) {
            QVERIFY(objet<QLabel>(f, qPrintable(message))->toolTip().isEmpty());
            QVERIFY(qobject_cast<GLWidget *>(cadre)->refusMontre().isEmpty());
        }
    }

    // A window narrower than its rows (a small screen, or a window manager
    // that ignores its minimum width): every caption and value of every
    // row is shown whole inside the window, its lines joined again once the
    // width is back.
    void rangeesEntieresDansUneFenetreEtroite()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1177, 698);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // A window manager that keeps the window to its minimum still lets
        // it narrow to 800 px, whichever tab is shown and however its rows
        // are laid.
        auto *onglets = objet<QTabWidget>(f, "ongletsChoixStructure");
        for (int onglet = 0; onglet < onglets->count(); ++onglet) {
            onglets->setCurrentIndex(onglet);
            QApplication::processEvents();
            QVERIFY2(f.minimumSizeHint().width() <= 800,
                     qPrintable(QString::number(f.minimumSizeHint().width())));
        }
        const QStringList grilles{"gridLayout", "gridLayout_2", "gridLayout_3", "gridLayout_4",
                                  "gridLayout_5"};
        for (int largeur : {1024, 800, 1177}) {
            QVERIFY2(mettreALaLargeur(f, largeur), qPrintable(QString::number(f.width())));
            for (int onglet = 0; onglet < grilles.size(); ++onglet) {
                onglets->setCurrentIndex(onglet);
                QApplication::processEvents();
                garder(f, QStringLiteral("rangee-%1-%2").arg(largeur).arg(onglet));
                auto *rangee = f.findChild<QGridLayout *>(grilles[onglet]);
                int lignes = 0;
                for (int i = 0; i < rangee->count(); ++i) {
                    auto *cellule = qobject_cast<QLabel *>(rangee->itemAt(i)->widget());
                    if (!cellule)
                        continue;
                    int l = 0, c = 0, ls = 0, cs = 0;
                    rangee->getItemPosition(i, &l, &c, &ls, &cs);
                    lignes = std::max(lignes, l + 1);
                    const QString nom =
                        QStringLiteral("%1 a %2 px").arg(cellule->objectName()).arg(largeur);
                    QVERIFY2(cellule->isVisible(), qPrintable(nom));
                    // The whole text on one line of the label.
                    QVERIFY2(cellule->fontMetrics().horizontalAdvance(cellule->text().trimmed())
                                 <= cellule->contentsRect().width(),
                             qPrintable(nom));
                    QVERIFY2(cellule->mapTo(&f, QPoint(cellule->width(), 0)).x() <= f.width(),
                             qPrintable(nom));
                }
                if (largeur == 1177)
                    QCOMPARE(lignes, 1);
            }
        }
    }

    // A heli-yurt of 50 m and 30 pans: its volume of five digits keeps its
    // unit on its line (with a plain blank the row gives it two lines).
    void valeurEtUniteEnsemble()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1177, 698);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(3);
        regler(f, "hlyNombrePans", 30);
        regler(f, "hlyDiametreYourte", 50);
        QApplication::processEvents();
        garder(f, QStringLiteral("heliyourte-50m-30pans"));
        auto *volume = objet<QLabel>(f, "hlyVolume");
        QVERIFY(volume->text().contains(QRegularExpression("^\\d+\\.\\d\u00a0m3 $")));
        QVERIFY(volume->isVisible());
        QVERIFY2(volume->height() < 2 * volume->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(volume->height())));
    }

private:
    std::unique_ptr<fenPrincipale> fenetre;
    int largeurFenetre = 0;
};

ENREGISTRER_TEST(tst_rangeeResultats)
#include "tst_rangeeResultats.moc"
