#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "dialogueFichier.h"
#include "fenPrincipale.h"
#include "traductionBoites.h"
#include "vuesFormulaire.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBox>

#include <memory>

// The form as a person meets it: numbers typed digit by digit, long
// sentences in the results rows, the busy cursor during long work, the
// toolkit's own dialogs in French.

namespace {

template <typename T> T *objet(const QWidget &f, const char *nom)
{
    return f.findChild<T *>(QString::fromLatin1(nom));
}

using essaisFormulaire::montrer;
using essaisFormulaire::taper;

bool dansUnPanneau(const QWidget *w)
{
    for (const QWidget *a = w->parentWidget(); a; a = a->parentWidget())
        if (qobject_cast<const QToolBox *>(a))
            return true;
    return false;
}

double valeurDe(const QAbstractSpinBox *boite)
{
    return boite->property("value").toDouble();
}

// The value-changed signals of a box, the value of each.
class ecouteValeurs
{
public:
    explicit ecouteValeurs(QAbstractSpinBox *boite)
    {
        if (auto *entier = qobject_cast<QSpinBox *>(boite))
            QObject::connect(entier, QOverload<int>::of(&QSpinBox::valueChanged), &contexte,
                             [this](int v) { valeurs << v; });
        else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(boite))
            QObject::connect(decimal, QOverload<double>::of(&QDoubleSpinBox::valueChanged),
                             &contexte, [this](double v) { valeurs << v; });
    }
    QList<double> valeurs;

private:
    QObject contexte;
};

// The cursor shape over the windows at a moment; -1 for the ordinary one.
int formeCurseur()
{
    const QCursor *curseur = QApplication::overrideCursor();
    return curseur ? int(curseur->shape()) : -1;
}

} // namespace

class tst_saisie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fenetre_ = std::make_unique<fenPrincipale>();
        fenetre_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    }
    void cleanupTestCase() { fenetre_.reset(); }

    void saisieAuClavier_data();
    void saisieAuClavier();
    void valeurRemplaceeDite_data();
    void valeurRemplaceeDite();
    void limiteMontreeEnTapant_data();
    void limiteMontreeEnTapant();
    void toutesLesBoitesAttendentLaFinDeLaSaisie();
    void largeurFenetreStable();
    void listesLisibles();
    void curseurOccupePendantLesCalculs();
    void curseurOccupePendantLeRapport();
    void curseurNormalSurUnAvertissement();
    void boitesDeDialogueEnFrancais();

private:
    std::unique_ptr<fenPrincipale> fenetre_;
};

void tst_saisie::saisieAuClavier_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("titre"); // of the warning on Enter, empty for none
    QTest::addColumn<double>("valeur");
    const QString aucun;
    QTest::newRow("voute, rangées") << "vnaRangeesVerticales"
                                    << "12" << aucun << 12.0;
    QTest::newRow("voute, portée") << "vnaPortee"
                                   << "9.5" << aucun << 9.5;
    QTest::newRow("voute, largeur des chevrons") << "vnaRetombeeChevron"
                                                 << "25" << aucun << 25.0;
    QTest::newRow("dome, diamètre au sol") << "dnaDiametreSol"
                                           << "12" << aucun << 12.0;
    QTest::newRow("dome, losanges") << "dnaNbreLosangesHorizontal"
                                    << "33" << aucun << 33.0;
    QTest::newRow("zome, nombre d'ordre") << "zomeNombreOrdre"
                                          << "11" << aucun << 11.0;
    QTest::newRow("zome, échelle") << "zomeEchelle"
                                   << "0.45" << aucun << 0.45;
    QTest::newRow("héliyourte, pans") << "hlyNombrePans"
                                      << "12" << aucun << 12.0;
    QTest::newRow("héliyourte, diamètre") << "hlyDiametreYourte"
                                          << "10.5" << aucun << 10.5;
    QTest::newRow("toile, laize") << "hlyToileLargeurLaize"
                                  << "1.45" << aucun << 1.45;
    QTest::newRow("géodôme, fréquence a") << "geoFrequenceA"
                                          << "12" << aucun << 12.0;
    QTest::newRow("géodôme, diamètre") << "geoDiametre"
                                       << "15" << aucun << 15.0;
    // Values that fail their check: a ground narrower than the 3 m tonoo
    // is widened past it; with fewer than five pans the crown would reach
    // the posts.
    QTest::newRow("dome, sol sous le tonoo") << "dnaDiametreSol"
                                             << "2" << QStringLiteral("A noter :") << 3.5;
    QTest::newRow("héliyourte, quatre pans")
        << "hlyNombrePans"
        << "4" << QStringLiteral("Nombre de pans trop faible") << 5.0;
}

// Selecting a box's text and typing a number of several digits runs
// nothing until Enter; then the number typed is the number kept, without
// any warning, and a number that fails its check gets its one warning and
// its correction.
void tst_saisie::saisieAuClavier()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    QFETCH(double, valeur);
    auto *b = fenetre_->findChild<QAbstractSpinBox *>(boite);
    QVERIFY(b);
    const QVariant avant = b->property("value");
    boiteDialogue repondeur;
    ecouteValeurs ecoute(b);
    taper(b, texte);
    QVERIFY(ecoute.valeurs.isEmpty());
    QVERIFY(repondeur.boites().isEmpty());
    QTest::keyClick(b, Qt::Key_Enter);
    QCOMPARE(valeurDe(b), valeur);
    if (titre.isEmpty()) {
        QCOMPARE(ecoute.valeurs, QList<double>{valeur});
        QVERIFY(repondeur.boites().isEmpty());
    } else {
        QCOMPARE(repondeur.boites().size(), 1);
        QCOMPARE(repondeur.boites().first().titre, titre);
    }
    // Back to the value it had, through the same path.
    b->setProperty("value", avant);
}

void tst_saisie::valeurRemplaceeDite_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("gardee");
    QTest::newRow("géodôme, fréquence 0")
        << "geoFrequenceA"
        << "0" << QString::fromUtf8("« fréquence a » (GéoDome)") << "3";
    QTest::newRow("géodôme, diamètre 0")
        << "geoDiametre"
        << "0" << QString::fromUtf8("« diamètre sphère » (GéoDome)") << "7.00 m";
    QTest::newRow("géodôme, hauteur 0")
        << "geoHauteur"
        << "0" << QString::fromUtf8("« hauteur de calcul » (GéoDome)") << "4.20 m";
    QTest::newRow("héliyourte, diamètre vide")
        << "hlyDiametreYourte" << QString() << QString::fromUtf8("« diamètre yourte » (Héliyourte)")
        << "8.00 m";
}

// A typed number that the box cannot take, which it replaces with its
// previous value on Enter, is said in one warning: the box, its range, the
// number typed and the value kept; nothing is recomputed.
void tst_saisie::valeurRemplaceeDite()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    QFETCH(QString, nom);
    QFETCH(QString, gardee);
    auto *b = fenetre_->findChild<QAbstractSpinBox *>(boite);
    QVERIFY(b);
    const double avant = valeurDe(b);
    boiteDialogue repondeur;
    ecouteValeurs ecoute(b);
    taper(b, texte);
    if (texte.isEmpty())
        QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClick(b, Qt::Key_Enter);
    QTRY_COMPARE(repondeur.boites().size(), 1);
    QCOMPARE(valeurDe(b), avant);
    QVERIFY(ecoute.valeurs.isEmpty());
    const boiteDialogue::Boite &avis = repondeur.boites().first();
    QCOMPARE(avis.titre, QStringLiteral("Valeur hors des limites de la case"));
    QCOMPARE(avis.icone, QMessageBox::Warning);
    const QString lu = QString(avis.texte).replace(QChar::Nbsp, QLatin1Char(' '));
    QVERIFY2(lu.startsWith(QStringLiteral("La case ") + nom), qPrintable(lu));
    QVERIFY2(lu.endsWith(QStringLiteral("garde sa valeur, ") + gardee + QStringLiteral(".")),
             qPrintable(lu));
    if (!texte.isEmpty())
        QVERIFY2(lu.contains(QStringLiteral("la valeur tapée, ") + texte + QStringLiteral(",")),
                 qPrintable(lu));
    QTest::qWait(20);
    QCOMPARE(repondeur.boites().size(), 1);
}

void tst_saisie::limiteMontreeEnTapant_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("reste"); // what the box shows
    QTest::addColumn<QString>("limite");
    QTest::newRow("voûte, 40 rangées")
        << "vnaRangeesVerticales"
        << "40"
        << "4" << QString::fromUtf8("va de 1 à 30 : 40 n'y entre pas.");
    QTest::newRow("géodôme, fréquence 1")
        << "geoFrequenceA"
        << "1"
        << "1" << QString::fromUtf8("va de 2 à 99 : 1 est trop petit.");
    QTest::newRow("géodôme, trois décimales")
        << "geoDiametre"
        << "7.125"
        << "7.12" << QString::fromUtf8("garde 2 décimales : 7.125 n'y entre pas.");
}

// A key that the box refuses, or a number still below its smallest value,
// shows the box's limit under it as the person types; a number it takes
// hides it.
void tst_saisie::limiteMontreeEnTapant()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    QFETCH(QString, reste);
    QFETCH(QString, limite);
    auto *b = fenetre_->findChild<QAbstractSpinBox *>(boite);
    QVERIFY(b);
    const double avant = valeurDe(b);
    auto *bulle = fenetre_->findChild<QLabel *>(QStringLiteral("bulleLimiteSaisie"));
    QVERIFY(bulle);
    boiteDialogue repondeur;
    taper(b, texte);
    QVERIFY(bulle->isVisible());
    const QString lu = QString(bulle->text()).replace(QChar::Nbsp, QLatin1Char(' '));
    QVERIFY2(lu.endsWith(limite), qPrintable(lu));
    QVERIFY2(lu.startsWith(QStringLiteral("La case « ")), qPrintable(lu));
    QCOMPARE(b->text().remove(b->property("suffix").toString()),
             reste.replace('.', b->locale().decimalPoint()));
    // The value it had, typed again: the bubble goes, nothing is said.
    const QString ancien = QString::number(avant, 'f', b->property("decimals").isValid() ? 2 : 0);
    taper(b, ancien);
    QVERIFY(!bulle->isVisible());
    QTest::keyClick(b, Qt::Key_Enter);
    QCOMPARE(valeurDe(b), avant);
    QTest::qWait(20);
    QVERIFY(repondeur.boites().isEmpty());
}

// Every spin box of every tab waits for the end of the typing before it
// reports a new value.
void tst_saisie::toutesLesBoitesAttendentLaFinDeLaSaisie()
{
    const QList<QAbstractSpinBox *> boites = fenetre_->findChildren<QAbstractSpinBox *>();
    QCOMPARE(boites.size(), 55);
    for (const QAbstractSpinBox *b : boites)
        QVERIFY2(!b->keyboardTracking(), qPrintable(b->objectName()));
}

// The longest sentences in the results rows wrap: the window keeps the
// width it started with, on the tab of the sentence and on every other.
void tst_saisie::largeurFenetreStable()
{
    boiteDialogue repondeur;
    const int largeur = fenetre_->width();
    auto *onglets = objet<QTabWidget>(*fenetre_, "ongletsChoixStructure");
    const int courant = onglets->currentIndex();

    // The dome at its defaults with 15 rhombi cannot be built: its results
    // row says why in a long sentence.
    onglets->setCurrentIndex(1);
    auto *losanges = objet<QSpinBox>(*fenetre_, "dnaNbreLosangesHorizontal");
    const int losangesAvant = losanges->value();
    losanges->setValue(15);
    QTest::qWait(50);
    const QString phrase = objet<QLabel>(*fenetre_, "dnaVolume")->text();
    QVERIFY(phrase.size() > 100);
    for (int i = 0; i < onglets->count(); ++i) {
        onglets->setCurrentIndex(i);
        QTest::qWait(20);
        QCOMPARE(fenetre_->width(), largeur);
    }

    // Whatever a results row of a structure says, at three times that
    // length.
    const QString longue = phrase + QStringLiteral(" ") + phrase + QStringLiteral(" ") + phrase;
    const QStringList resultats{"vnaVolume", "dnaVolume", "zomeVolume", "hlyVolume"};
    for (int i = 0; i < resultats.size(); ++i) {
        auto *etiquette = objet<QLabel>(*fenetre_, qPrintable(resultats[i]));
        const QString avant = etiquette->text();
        onglets->setCurrentIndex(i);
        etiquette->setText(longue);
        QTest::qWait(20);
        QVERIFY2(fenetre_->width() == largeur, qPrintable(resultats[i]));
        QVERIFY(etiquette->wordWrap());
        QVERIFY(etiquette->geometry().right() < fenetre_->width());
        etiquette->setText(avant);
    }
    losanges->setValue(losangesAvant);
    onglets->setCurrentIndex(courant);
    QVERIFY(repondeur.boites().isEmpty());
}

// The lists of the parameter panels show each choice whole once their tab
// is shown.
void tst_saisie::listesLisibles()
{
    auto *onglets = objet<QTabWidget>(*fenetre_, "ongletsChoixStructure");
    const int courant = onglets->currentIndex();
    for (int t = 0; t < onglets->count(); ++t) {
        onglets->setCurrentIndex(t);
        for (QComboBox *liste : onglets->widget(t)->findChildren<QComboBox *>()) {
            if (!dansUnPanneau(liste))
                continue;
            montrer(liste);
            QStyleOptionComboBox option;
            option.initFrom(liste);
            const QRect champ = liste->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, liste);
            for (int i = 0; i < liste->count(); ++i)
                QVERIFY2(liste->fontMetrics().horizontalAdvance(liste->itemText(i))
                             <= champ.width(),
                         qPrintable(liste->objectName() + " : " + liste->itemText(i)));
        }
    }
    onglets->setCurrentIndex(courant);
}

// A refresh shows the busy cursor while it computes, rebuilds and refills
// (a list's refill happens inside), until the repaint it queued has run;
// then the ordinary cursor.
void tst_saisie::curseurOccupePendantLesCalculs()
{
    QTRY_COMPARE(formeCurseur(), -1);
    QList<int> formes;
    auto *liste = objet<QComboBox>(*fenetre_, "dnaSelectionChevron");
    const QMetaObject::Connection c =
        connect(liste, QOverload<int>::of(&QComboBox::currentIndexChanged),
                [&formes] { formes << formeCurseur(); });
    auto *hauteur = objet<QDoubleSpinBox>(*fenetre_, "dnaHauteurDome");
    const double avant = hauteur->value();
    hauteur->setValue(avant + 0.5);
    disconnect(c);
    QVERIFY(!formes.isEmpty());
    for (int forme : formes)
        QCOMPARE(forme, int(Qt::WaitCursor));
    QCOMPARE(formeCurseur(), int(Qt::WaitCursor));
    QTRY_COMPARE(formeCurseur(), -1);
    hauteur->setValue(avant);
}

// The PDF report shows the busy cursor from its capture to its writing.
void tst_saisie::curseurOccupePendantLeRapport()
{
    auto *onglets = objet<QTabWidget>(*fenetre_, "ongletsChoixStructure");
    const int courant = onglets->currentIndex();
    onglets->setCurrentIndex(2);
    auto *pages = objet<QTabWidget>(*fenetre_, "ongletsZome");
    pages->setCurrentIndex(1);
    QList<int> formes;
    const QMetaObject::Connection c =
        connect(pages, &QTabWidget::currentChanged, [&formes] { formes << formeCurseur(); });
    QTemporaryDir dossier;
    {
        dialogueFichier dialogues({dossier.filePath(QStringLiteral("zome.pdf"))});
        objet<QAction>(*fenetre_, "actionExporter_resultats_PDF")->trigger();
    }
    disconnect(c);
    QVERIFY(QFile::exists(dossier.filePath(QStringLiteral("zome.pdf"))));
    // To the view's page for its capture, and back.
    QCOMPARE(formes, (QList<int>{int(Qt::WaitCursor), int(Qt::WaitCursor)}));
    QTRY_COMPARE(formeCurseur(), -1);
    onglets->setCurrentIndex(courant);
}

// A warning that a refresh raises while it works shows the ordinary cursor
// over its box: the vault's plank width, raised inside the refresh.
void tst_saisie::curseurNormalSurUnAvertissement()
{
    QList<int> formes;
    QTimer attente;
    attente.setInterval(10);
    connect(&attente, &QTimer::timeout, [&formes] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        formes << formeCurseur();
        boite->accept();
    });
    attente.start();
    auto *largeur = objet<QDoubleSpinBox>(*fenetre_, "vnaRetombeeChevron");
    const double avant = largeur->value();
    largeur->setValue(1);
    attente.stop();
    QVERIFY(!formes.isEmpty());
    for (int forme : formes)
        QVERIFY(forme == -1 || forme == int(Qt::ArrowCursor));
    QVERIFY(largeur->value() > 1);
    QTRY_COMPARE(formeCurseur(), -1);
    const QSignalBlocker blocage(largeur);
    largeur->setValue(avant);
}

// The toolkit's dialogs and buttons speak French once its translation is
// installed; the program's own texts stay as written.
void tst_saisie::boitesDeDialogueEnFrancais()
{
    QVERIFY(installerTraductionBoites());
    QVERIFY(installerTraductionBoites());
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
             QString::fromUtf8("Voir dans :"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    fenPrincipale autre;
    QCOMPARE(autre.windowTitle(), QStringLiteral("Vizudiradi"));
    QCOMPARE(objet<QAction>(autre, "actionOuvrir")->text(), QStringLiteral("Ouvrir"));
    QCOMPARE(objet<QAction>(autre, "actionExporter_resultats_PDF")->text(),
             QString::fromUtf8("exporter résultats PDF"));
}

ENREGISTRER_TEST(tst_saisie)
#include "tst_saisie.moc"
