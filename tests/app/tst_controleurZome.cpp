/*
 * Drives the zome tab through its own widgets and compares what it shows with a separate zome
 * calculation fed with the same input values. Each test slot creates a dialog collector and then a
 * new form, changes boxes or lists, and reads back labels, pictures, 3D models and recorded
 * warnings. The shared check is verifierAffichage, which rebuilds the expected display from
 * whatever the boxes hold at that moment, so it also covers values the form has corrected by
 * itself. Literal figures in some tests pin results that this comparison alone would let drift on
 * both sides.
 */
#include "lanceurTests.h"

#include "GLWidget.h"
#include "boiteDialogue.h"
#include "fenPrincipale.h"
#include "issuesZome.h"
#include "rapport.h"
#include "saisieIssue.h"
#include "vuesFormulaire.h"
#include "zome.h"
#include "zome3D.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <memory>

namespace {

using namespace essaisFormulaire;

// Short name for the template instance that yields the zome3D held by a view. Callers below test
// or use its result as a pointer, and verifierAffichage checks it for null before reading it.
constexpr auto modele = &modeleDe<zome3D>;

QSpinBox *entier(const QWidget &f, const char *nom)
{
    return objet<QSpinBox>(f, nom);
}

QComboBox *methode(const QWidget &f)
{
    return objet<QComboBox>(f, "zomeChoixMethodeConstructive");
}

QComboBox *rangees(const QWidget &f)
{
    return objet<QComboBox>(f, "zomeselectionLosange");
}

// A calculation fed with the zome tab's current values.
std::unique_ptr<zome> calculDuFormulaire(const QWidget &f)
{
    // A field that is not copied here keeps the default of parametresZome, so a new input on the
    // tab must be added to this list or the expected results will ignore it. The method is passed
    // as the index in the list, which ties the order of the list's entries to the values the
    // calculation expects.
    parametresZome p;
    p.methode = methode(f)->currentIndex();
    p.nombreOrdre = entier(f, "zomeNombreOrdre")->value();
    p.nombreForme = boite(f, "zomeNombreForme")->value();
    p.echelle = boite(f, "zomeEchelle")->value();
    p.rangees = entier(f, "zomeRangees")->value();
    p.epaisseurCm = boite(f, "zomeEpaisseurChevronMethode1")->value();
    p.retombeeCm = boite(f, "zomeRetombeeChevronMethode1")->value();
    auto z = std::make_unique<zome>();
    z->setParametres(p);
    return z;
}

// The pixmap is taken by value, so a label without a picture gives a null image instead of a null
// pointer. zomeImpossible relies on that to check that no picture is left.
QImage imageDe(const QWidget &f, const char *nom)
{
    return objet<QLabel>(f, nom)->pixmap(Qt::ReturnByValue).toImage();
}

// Loads through QPixmap and not straight into a QImage, so that the expected picture goes through
// the same pixmap conversion as the one read from a label and the two can be compared pixel by
// pixel.
QImage ressource(const char *nom)
{
    return QPixmap(QString::fromLatin1(nom)).toImage();
}

// Writes a picture only when VIZU_CAPTURES names a folder, and otherwise does nothing. The folder
// has to exist, since saving does not create it, and a failed save does not fail the test. File
// names are fixed, so a new run replaces the earlier pictures.
void garderCapture(const QImage &image, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("VIZU_CAPTURES");
    if (!dossier.isEmpty())
        image.save(QDir(dossier).filePath(nom));
}

// Keeps the order of the items, so comparing the result with another list checks count, texts and
// sequence at once.
QStringList elements(const QComboBox *liste)
{
    QStringList resultat;
    for (int i = 0; i < liste->count(); ++i)
        resultat << liste->itemText(i);
    return resultat;
}

// These titles must match the form's warnings letter for letter: the tests use them to tell one
// kind of warning from another when a single change raises several.
const QString titreRangees = QStringLiteral("Nombre de rangées trop grandes");
const QString titreForme = QStringLiteral("Nombre de forme trop petit");
const QString titreOrdre = QStringLiteral("Nombre d'ordre trop petit");

// Everything the tab shows agrees with a calculation fed with its values,
// row `rangee` on the row page.
void verifierAffichage(const fenPrincipale &f, int rangee = 0)
{
    // The calculation is made afresh from the boxes on each call, after any correction by the
    // form. A failed comparison in this function returns from here only: the failure is recorded,
    // but the calling slot goes on with its next line.
    auto calcul = calculDuFormulaire(f);
    if (calcul->geometrieValide()) {
        QCOMPARE(texteDe(f, "zomeVolume"), rapport::nombre(calcul->volume(), 1) + "\u00A0m3 ");
        QCOMPARE(texteDe(f, "ZomeSurfaceAuSol"),
                 rapport::nombre(calcul->surfaceAuSol(), 1) + "\u00A0m2 ");
        QCOMPARE(texteDe(f, "zomeSurfaceDeToit"),
                 rapport::nombre(calcul->surfaceDeToit(), 1) + "\u00A0m2 ");
        QCOMPARE(texteDe(f, "zomeHauteur"), rapport::nombre(calcul->hauteur(), 2) + "\u00A0m ");
        QCOMPARE(texteDe(f, "zomeDiametreSol"),
                 rapport::nombre(calcul->diametreSol(), 2) + "\u00A0m ");
        QCOMPARE(texteDe(f, "zomeLosangeTexte"), calcul->texteRangee(rangee));
    } else {
        // Without a valid geometry the reason takes the place of the volume and of the row text,
        // while the height label must be empty, so no figure from an earlier valid zome may
        // linger.
        QCOMPARE(texteDe(f, "zomeVolume"), calcul->messageZome());
        QVERIFY(texteDe(f, "zomeHauteur").isEmpty());
        QCOMPARE(texteDe(f, "zomeLosangeTexte"), calcul->messageZome());
    }
    QCOMPARE(elements(rangees(f)), calcul->listeRangees());
    // An empty list has the current index -1, as QComboBox defines it. This is the case for the
    // bar method and for an impossible zome, where `rangee` stays 0 and still has to equal the
    // selection of the row model below.
    QCOMPARE(rangees(f)->currentIndex(), rangees(f)->count() > 0 ? rangee : -1);
    // QTextEdit rewrites the HTML it is given, so the raw text would not equal what toHtml
    // returns. Passing the expected text through a scratch editor gives both sides the same
    // rewriting.
    QTextEdit guide, debit;
    guide.setHtml(calcul->geometrieValide() ? calcul->texteAideConstruction()
                                            : calcul->messageZome());
    debit.setHtml(calcul->geometrieValide() ? calcul->texteDebit() : calcul->messageZome());
    QCOMPARE(objet<QTextEdit>(f, "zomeAideConstruction")->toHtml(), guide.toHtml());
    QCOMPARE(objet<QTextEdit>(f, "zomedebittexte")->toHtml(), debit.toHtml());
    zome3D *tout = modele(vue(f, "layout3dzome"));
    zome3D *rangeeSeule = modele(vue(f, "layout3dzomelosange"));
    QVERIFY(tout && rangeeSeule);
    // The expected models are temporaries that live until the end of the comparison, while
    // `calcul` outlives them. The last two arguments are 0, 0 for the whole zome and 1 with the
    // row index for the single row; the models are compared through their exported text, not by
    // address.
    QCOMPARE(tout->texteObj(), zome3D(nullptr, calcul.get(), false, 0, 0).texteObj());
    QCOMPARE(rangeeSeule->selection, rangee);
    QCOMPARE(rangeeSeule->texteObj(), zome3D(nullptr, calcul.get(), false, 1, rangee).texteObj());
}

} // namespace

// The zome tab driven through the real form.
class tst_controleurZome : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        // The collector is declared before the form so that it already exists while the form is
        // being built, and is destroyed after it. The check two lines below depends on this: a
        // dialog opened during construction has to be counted.
        boiteDialogue repondeur;
        fenPrincipale f;
        QVERIFY(repondeur.boites().isEmpty());
        // Index 1, the bar method, is the starting state, and index 0 is the method with rhombus
        // frames. Most other tests start by switching to 0, so a different starting method would
        // turn that switch into a change that emits no signal.
        QCOMPARE(methode(f)->currentIndex(), 1);
        QVERIFY(!objet<QGroupBox>(f, "zomeGroupeChevronsMethode1")->isEnabled());
        QCOMPARE(objet<QTabWidget>(f, "ongletsZome")->tabText(1), QStringLiteral("Rien"));
        // This starting sentence differs from the one shown after leaving the bar method and
        // coming back, which changementDeMethode checks, so the two texts cannot share one
        // constant.
        QVERIFY(texteDe(f, "zomeselectionLosangeTexte")
                    .endsWith(QStringLiteral("veuillez allez à l'onglet suivant")));
        // These figures belong to the form's starting values and must be updated if those values
        // change. They are written out because verifierAffichage takes both sides from the zome
        // code and would accept an error common to them.
        QCOMPARE(texteDe(f, "zomeVolume"), QStringLiteral("52.5\u00A0m3 "));
        QCOMPARE(texteDe(f, "ZomeSurfaceAuSol"), QStringLiteral("14.0\u00A0m2 "));
        QCOMPARE(texteDe(f, "zomeSurfaceDeToit"), QStringLiteral("58.2\u00A0m2 "));
        QCOMPARE(texteDe(f, "zomeHauteur"), QStringLiteral("4.17\u00A0m "));
        QCOMPARE(texteDe(f, "zomeDiametreSol"), QStringLiteral("4.90\u00A0m "));
        QCOMPARE(rangees(f)->count(), 0);
        QVERIFY(texteDe(f, "zomeLosangeTexte").isEmpty());
        QCOMPARE(imageDe(f, "zomimageLosange"), ressource(":/images/zoraVedared"));
        QCOMPARE(vue(f, "layout3dzomelosange")->size(), QSize(280, 320));
        QVERIFY(modele(vue(f, "layout3dzomelosange"))->listePieces1.isEmpty());
        // The whole-zome view builds its object when it is first shown.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The page has to be current in an exposed window, and the event loop has to run for a
        // moment, before the model exists. The 117 pieces then equal 13 × 9, the starting order
        // times the starting number of rows.
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(2);
        QTest::qWait(50);
        QCOMPARE(modele(vue(f, "layout3dzome"))->listePieces1.size(), 117);
        verifierAffichage(f);
    }

    void changementDeMethode()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        // The form is not shown here: the change of method alone must fill both models. The 9
        // starting rows give 9 list entries, and the row view starts on the first one, with 4
        // pieces.
        methode(f)->setCurrentIndex(0);
        QVERIFY(objet<QGroupBox>(f, "zomeGroupeChevronsMethode1")->isEnabled());
        QCOMPARE(objet<QTabWidget>(f, "ongletsZome")->tabText(1), QStringLiteral("Losanges"));
        QCOMPARE(texteDe(f, "zomeselectionLosangeTexte"),
                 QStringLiteral("Choisissez un losange dans la liste ci-dessous :"));
        QCOMPARE(rangees(f)->count(), 9);
        QCOMPARE(imageDe(f, "zomimageLosange"), ressource(":/images/zome/zomLosange"));
        QCOMPARE(modele(vue(f, "layout3dzomelosange"))->listePieces1.size(), 4);
        QCOMPARE(modele(vue(f, "layout3dzome"))->taillesGroupes1.size(), 65);
        verifierAffichage(f);

        // Going back must undo each effect of the frame method: the board group is disabled, the
        // tab loses its title, the list empties and the neutral picture returns.
        methode(f)->setCurrentIndex(1);
        QVERIFY(!objet<QGroupBox>(f, "zomeGroupeChevronsMethode1")->isEnabled());
        QCOMPARE(objet<QTabWidget>(f, "ongletsZome")->tabText(1), QStringLiteral("Rien"));
        QCOMPARE(texteDe(f, "zomeselectionLosangeTexte"),
                 QStringLiteral("Rien d'intéressant à cette page pour cette méthode de "
                                "construction, allez à la suivante"));
        QCOMPARE(rangees(f)->count(), 0);
        QCOMPARE(imageDe(f, "zomimageLosange"), ressource(":/images/zoraVedared"));
        verifierAffichage(f);
        QVERIFY(repondeur.boites().isEmpty());
    }

    // With 9 rows, an order of 8: the rows follow the order, and the shape
    // number 5.1 stays above the bound 2.61.
    void rangeesAuDelaDeLOrdre()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "zomeNombreOrdre")->setValue(8);
        QCOMPARE(repondeur.boites().size(), 1);
        QCOMPARE(repondeur.boites().first().titre, titreRangees);
        QCOMPARE(
            repondeur.boites().first().texte,
            QStringLiteral(
                "Le nombre de rangées ne peut être supérieur au nombre d'ordre, c'est à dire dans "
                "notre cas 8."));
        QCOMPARE(repondeur.boites().first().icone, QMessageBox::Warning);
        QCOMPARE(entier(f, "zomeRangees")->value(), 8);
        QCOMPARE(boite(f, "zomeNombreForme")->value(), 5.1);
        verifierAffichage(f);
        // As many rows as the order pass.
        entier(f, "zomeRangees")->setValue(8);
        // Typing 9 with an order of 8 raises a second warning and puts the box back to 8, so the
        // limit holds from the rows' side as well as from the order's side.
        entier(f, "zomeRangees")->setValue(9);
        QCOMPARE(titrees(repondeur.boites(), titreRangees).size(), 2);
        QCOMPARE(entier(f, "zomeRangees")->value(), 8);
    }

    // Qt Test pairs this slot with formeTropPetite by the `_data` suffix and runs the test once
    // for each row. Column names and types must match the QFETCH lines there.
    void formeTropPetite_data()
    {
        QTest::addColumn<int>("ordre");
        QTest::addColumn<double>("forme");
        QTest::addColumn<double>("corrigee");
        QTest::newRow("13") << 13 << 4.0 << 4.26;
        QTest::newRow("4") << 4 << 0.0 << 1.21;
        QTest::newRow("6") << 6 << 1.0 << 1.94;
        QTest::newRow("8") << 8 << 0.5 << 2.62;
        QTest::newRow("12") << 12 << 2.0 << 3.94;
        QTest::newRow("20") << 20 << 1.0 << 6.52;
    }

    // One warning, and the box holds the bound rounded up to its two
    // decimals, which passes.
    void formeTropPetite()
    {
        QFETCH(int, ordre);
        QFETCH(double, forme);
        QFETCH(double, corrigee);
        boiteDialogue repondeur;
        fenPrincipale f;
        // Two rows fit even the smallest order tested, 4, and a large shape number stays above the
        // highest bound, about 6.51 for order 20. Without these two settings the change of order
        // could raise its own warning, and the count of one below would no longer concern the
        // shape number.
        entier(f, "zomeRangees")->setValue(2);
        boite(f, "zomeNombreForme")->setValue(99);
        entier(f, "zomeNombreOrdre")->setValue(ordre);
        QVERIFY(repondeur.boites().isEmpty());
        boite(f, "zomeNombreForme")->setValue(forme);
        QCOMPARE(repondeur.boites().size(), 1);
        QCOMPARE(repondeur.boites().first().titre, titreForme);
        // For order 13 the bound is about 4.257, hence 4.26. Order 4 gives 1.21 and not 1.20: with
        // π cut to eight decimals the tangent falls just below 1, the bound just above 1.2, and
        // rounding up moves to the next hundredth.
        const double borne = 1.0 / std::tan(3.14159265 / ordre) + 0.2;
        QCOMPARE(repondeur.boites().first().texte,
                 QStringLiteral("Le nombre de forme, dans notre cas, doit être au moins égal à ")
                     + QString::number(corrigee, 'f', 2) + QStringLiteral("."));
        QCOMPARE(boite(f, "zomeNombreForme")->value(), corrigee);
        QVERIFY(boite(f, "zomeNombreForme")->value() >= borne);
        verifierAffichage(f);
    }

    void ordreTropPetit_data()
    {
        QTest::addColumn<int>("ordre");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }

    // The order goes back to 3, the rows follow it, and the zome is built.
    void ordreTropPetit()
    {
        QFETCH(int, ordre);
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "zomeNombreOrdre")->setValue(ordre);
        // One typed value sets off two corrections: the order rises to 3, then the 9 starting rows
        // exceed it and drop to 3. The shape number 5.1 is far above the bound for order 3, about
        // 0.78, so it raises no warning.
        QCOMPARE(titrees(repondeur.boites(), titreOrdre).size(), 1);
        QCOMPARE(titrees(repondeur.boites(), titreRangees).size(), 1);
        QVERIFY(titrees(repondeur.boites(), titreForme).isEmpty());
        QCOMPARE(entier(f, "zomeNombreOrdre")->value(), 3);
        QCOMPARE(entier(f, "zomeRangees")->value(), 3);
        QVERIFY(calculDuFormulaire(f)->geometrieValide());
        verifierAffichage(f);
    }

    // With the rhombi, order 2 typed: the order and the rows the checks
    // set build the zome.
    void ordreTropPetitLosanges()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        methode(f)->setCurrentIndex(0);
        entier(f, "zomeNombreOrdre")->setValue(2);
        QCOMPARE(titrees(repondeur.boites(), titreOrdre).size(), 1);
        QVERIFY(entier(f, "zomeNombreOrdre")->value() >= 3);
        QVERIFY2(calculDuFormulaire(f)->geometrieValide(),
                 qPrintable(calculDuFormulaire(f)->messageZome()));
        verifierAffichage(f);
    }

    // The way out that the results row names, typed into its boxes in the
    // shown window, builds the zome; the search's boxes are the form's.
    void issueSaisie_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::addColumn<double>("retombee");
        QTest::newRow("échelle 0") << 0.0 << 20.0;
        QTest::newRow("échelle 0.01") << 0.01 << 20.0;
        // The depth is in centimetres: boards 3 m deep against a scale of 0.1.
        QTest::newRow("planches profondes") << 0.1 << 300.0;
    }

    void issueSaisie()
    {
        QFETCH(double, echelle);
        QFETCH(double, retombee);
        const QStringList noms = {"zomeEchelle",
                                  "zomeEpaisseurChevronMethode1",
                                  "zomeRetombeeChevronMethode1",
                                  "zomeNombreForme",
                                  "zomeRangees",
                                  "zomeNombreOrdre"};
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(2);
        methode(f)->setCurrentIndex(0);
        verifierBoitesDuFormulaire(f, boitesIssueZome(methodeLosanges), noms);
        // Enter is sent after the text so that the box commits the typed value before the next one
        // is filled in.
        taper(boite(f, "zomeEchelle"), QString::number(echelle, 'f', 2));
        QTest::keyClick(boite(f, "zomeEchelle"), Qt::Key_Enter);
        taper(boite(f, "zomeRetombeeChevronMethode1"), QString::number(retombee, 'f', 1));
        QTest::keyClick(boite(f, "zomeRetombeeChevronMethode1"), Qt::Key_Enter);
        // The refused calculation and its message are read before the way out is typed, because
        // saisirIssue needs the values that failed and the boxes will no longer hold them
        // afterwards.
        auto refuse = calculDuFormulaire(f);
        QVERIFY(!refuse->geometrieValide());
        const QString ligne = texteDe(f, "zomeVolume");
        QCOMPARE(ligne, refuse->messageZome());
        saisirIssue(f, boitesIssueZome(methodeLosanges), noms, refuse->parametres(), ligne);
        QVERIFY(repondeur.boites().isEmpty());
        QVERIFY2(calculDuFormulaire(f)->geometrieValide(), qPrintable(texteDe(f, "zomeVolume")));
        verifierAffichage(f);
    }

    // Choosing a row re-targets its view, text and picture and recomputes
    // nothing.
    void choixDeLaRangee()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        methode(f)->setCurrentIndex(0);
        // One calculation serves the whole loop, since choosing a row changes none of its inputs.
        // The texts and the model export saved next to it are the reference for the checks after
        // the loop.
        auto calcul = calculDuFormulaire(f);
        const QString volume = texteDe(f, "zomeVolume");
        const QString guide = objet<QTextEdit>(f, "zomeAideConstruction")->toHtml();
        const QString debit = objet<QTextEdit>(f, "zomedebittexte")->toHtml();
        const QString tout = modele(vue(f, "layout3dzome"))->texteObj();
        // The sequence visits both ends and a middle row, then finishes on index 8, the triangle,
        // whose mesh has 42 vertices against 56 for a rhombus. Ending there matters for the next
        // step, where index 8 no longer exists among 5 entries.
        for (int i : {8, 3, 0, 8}) {
            rangees(f)->setCurrentIndex(i);
            zome3D *rangee = modele(vue(f, "layout3dzomelosange"));
            QCOMPARE(rangee->selection, i);
            QCOMPARE(rangee->maillage1->sommets.size(), i == 8 ? 42 : 56);
            QCOMPARE(texteDe(f, "zomeLosangeTexte"), calcul->texteRangee(i));
            QCOMPARE(imageDe(f, "zomimageLosange"),
                     ressource(i == 8 ? ":/images/zome/zomTriangle" : ":/images/zome/zomLosange"));
        }
        QCOMPARE(texteDe(f, "zomeVolume"), volume);
        QCOMPARE(objet<QTextEdit>(f, "zomeAideConstruction")->toHtml(), guide);
        QCOMPARE(objet<QTextEdit>(f, "zomedebittexte")->toHtml(), debit);
        QCOMPARE(modele(vue(f, "layout3dzome"))->texteObj(), tout);

        // Row 9 shown, then 5 rows: the list refills and shows row 1.
        entier(f, "zomeRangees")->setValue(5);
        verifierAffichage(f);
        QCOMPARE(rangees(f)->count(), 5);
        QVERIFY(repondeur.boites().isEmpty());
    }

    // With as many rows as the order the zome closes at the bottom: no
    // triangle item, no triangle picture.
    void rangeesEgalesAOrdre()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        methode(f)->setCurrentIndex(0);
        entier(f, "zomeRangees")->setValue(13);
        QVERIFY(repondeur.boites().isEmpty());
        QCOMPARE(rangees(f)->count(), 12);
        for (int i = 0; i < rangees(f)->count(); ++i) {
            rangees(f)->setCurrentIndex(i);
            QCOMPARE(imageDe(f, "zomimageLosange"), ressource(":/images/zome/zomLosange"));
        }
        // The loop leaves the last of the 12 entries selected, so the row to check is 11 and not
        // the default 0.
        verifierAffichage(f, 11);
    }

    // Order 9 with the shape number the form writes back for it, a scale of
    // 10 cm and 4 rows: boards 20 cm deep bring the inner surface to the
    // apex. The bar method, which does not use it, shows the zome; the
    // frame method says the boards are too thick for it.
    void retombeeAuSommet()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        // The 9 starting rows equal the new order, which is allowed, so only the shape number
        // raises a warning. Its bound is 1 / tan(π / 9) + 0.2, about 2.948, and rounding up gives
        // the 2.95 expected below.
        entier(f, "zomeNombreOrdre")->setValue(9);
        boite(f, "zomeNombreForme")->setValue(1.0);
        QCOMPARE(titrees(repondeur.boites(), titreForme).size(), 1);
        QCOMPARE(boite(f, "zomeNombreForme")->value(), 2.95);
        entier(f, "zomeRangees")->setValue(4);
        boite(f, "zomeEchelle")->setValue(0.1);
        QVERIFY(calculDuFormulaire(f)->geometrieValide());
        QCOMPARE(texteDe(f, "zomeHauteur"), QStringLiteral("0.21\u00A0m "));
        QVERIFY(!modele(vue(f, "layout3dzome"))->listePieces1.isEmpty());
        verifierAffichage(f);

        methode(f)->setCurrentIndex(0);
        QVERIFY(texteDe(f, "zomeVolume")
                    .startsWith(QStringLiteral("Les losanges ne peuvent pas être construits : les "
                                               "planches sont trop épaisses ou trop larges pour "
                                               "ces losanges. Le zome se construit par exemple "
                                               "avec")));
        verifierAffichage(f);
        // The only dialog is still the one about the shape number: a geometry that cannot be built
        // is reported in the volume label, not in a message box.
        QCOMPARE(repondeur.boites().size(), 1);
    }

    // A zero scale builds no zome: the tab says why and shows no number,
    // no row and no model.
    void zomeImpossible()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        methode(f)->setCurrentIndex(0);
        boite(f, "zomeEchelle")->setValue(0);
        auto calcul = calculDuFormulaire(f);
        QVERIFY(!calcul->geometrieValide());
        QVERIFY(!calcul->messageZome().isEmpty());
        QCOMPARE(rangees(f)->count(), 0);
        QVERIFY(imageDe(f, "zomimageLosange").isNull());
        // Both views still hold a model, only without pieces. verifierAffichage needs this, as it
        // rejects a null model.
        QVERIFY(modele(vue(f, "layout3dzome"))->listePieces1.isEmpty());
        QVERIFY(modele(vue(f, "layout3dzomelosange"))->listePieces1.isEmpty());
        verifierAffichage(f);
        QVERIFY(repondeur.boites().isEmpty());
    }

    void couleursDistinctes()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        methode(f)->setCurrentIndex(0);
        // A row other than the first is chosen so that a toggle which resets the selection to 0 is
        // noticed.
        rangees(f)->setCurrentIndex(5);
        QAction *action = objet<QAction>(f, "actionCouleurs_distinctes");
        action->trigger();
        zome3D *tout = modele(vue(f, "layout3dzome"));
        zome3D *rangee = modele(vue(f, "layout3dzomelosange"));
        QVERIFY(tout->couleursDistinctes && rangee->couleursDistinctes);
        QCOMPARE(rangee->selection, 5);
        QCOMPARE(rangee->codesCouleurs1, QVector<int>{8});
        QCOMPARE(tout->codesCouleurs2.first(), 4);
        action->trigger();
        // The model is asked for again after the second toggle instead of reusing `rangee`, so the
        // check reads what the view holds now.
        QCOMPARE(modele(vue(f, "layout3dzomelosange"))->codesCouleurs1, QVector<int>{0});
    }

    // Both views draw: the zome as panels, then as frames, and one frame.
    void vuesDessinent()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1177, 698);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(2);
        QTest::qWait(100);
        // The view widget is kept across the change of method, and each capture draws whatever
        // model it holds at that time. Captures are saved before their check, so the picture is
        // available even when the check fails.
        GLWidget *tout = vue(f, "layout3dzome");
        const QImage panneaux = tout->capturerImage();
        garderCapture(panneaux, QStringLiteral("zome-simple.png"));
        QVERIFY(partDessinee(panneaux) > 0.05);
        methode(f)->setCurrentIndex(0);
        QTest::qWait(50);
        const QImage cadres = tout->capturerImage();
        garderCapture(cadres, QStringLiteral("zome-losanges.png"));
        QVERIFY(partDessinee(cadres) > 0.05);
        objet<QTabWidget>(f, "ongletsZome")->setCurrentIndex(1);
        // Index 8 is the triangle. A single frame covers less of the picture than a whole zome,
        // hence the lower threshold of 0.01 at the end.
        rangees(f)->setCurrentIndex(8);
        QTest::qWait(100);
        GLWidget *rangee = vue(f, "layout3dzomelosange");
        const QImage cadre = rangee->capturerImage();
        garderCapture(cadre, QStringLiteral("zome-rangee.png"));
        garderCapture(f.grab().toImage(), QStringLiteral("zome-onglet-rangee.png"));
        QVERIFY(partDessinee(cadre) > 0.01);
    }

    // The value column of the general page keeps its place and width
    // whichever construction method is chosen.
    void colonneDesValeursStable()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1177, 698);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(2);
        QTest::qWait(50);
        auto *boiteOutils = objet<QToolBox>(f, "toolBox_3");
        // Collects the rectangles of the field column from the form layouts of the whole tool box,
        // skipping rows that have no field. The widgets stay the same between calls, so the lists
        // come in the same order and can be compared directly.
        auto colonne = [&] {
            QList<QRect> places;
            for (auto *forme : boiteOutils->findChildren<QFormLayout *>())
                for (int l = 0; l < forme->rowCount(); ++l)
                    if (QLayoutItem *champ = forme->itemAt(l, QFormLayout::FieldRole))
                        places << champ->geometry();
            return places;
        };
        for (int page : {0, 1}) {
            boiteOutils->setCurrentIndex(page);
            methode(f)->setCurrentIndex(1);
            QTest::qWait(50);
            const QList<QRect> simple = colonne();
            // The reference is taken again for each page with the bar method. Going to the frames,
            // back and to the frames again also catches a shift that appears only on the way back
            // or builds up with each change.
            for (int choix : {0, 1, 0}) {
                methode(f)->setCurrentIndex(choix);
                QTest::qWait(50);
                QCOMPARE(colonne(), simple);
            }
        }
    }
};

// The .moc include below is required because the Q_OBJECT class is defined in a source file, so
// its generated code has to be compiled in this same unit.
ENREGISTRER_TEST(tst_controleurZome)
#include "tst_controleurZome.moc"
