/*
 * Compares a Qt Widgets form with literal tables, one Qt Test row for each widget, and the row's
 * tag doubles as the object name to look up. The table boites drives the default, range and typing
 * checks, and is itself compared with the boxes found in the form. Two windows are built once and
 * shared: formulaire_, a bare main window that the tests only read, and fenetre_, a complete
 * fenPrincipale whose boxes are written to and put back by ValeurRendue. Tests that need a window
 * in a fresh state, or that show and resize it, build their own. Each _data slot declares columns
 * that its test fetches by the same name and type.
 */
#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "fenPrincipale.h"
#include "ui_fenPrincipale.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>

#include <memory>

namespace {

// One parameter box of the form as it stands after the set-up.
struct Boite
{
    // Object name of the box and tag of its test rows. It must be unique, and free of spaces
    // because saisieHorsBornes cuts its tags at the first space.
    const char *nom;
    // Exact class name, compared with the meta-object's, so a class derived from QSpinBox or
    // QDoubleSpinBox would not match.
    const char *classe;
    // The bounds, step and value are doubles for whole-number boxes too, so that one table serves
    // both kinds: an int property such as 30 is read back as 30.0 before it is compared.
    double minimum;
    double maximum;
    // Digits after the decimal point. The QSpinBox rows hold 0, which parametres leaves unchecked
    // and which makes bornes skip its rounding step.
    int decimales;
    double pas;
    double valeur;
    // Compared as a whole, leading space included: " cm" and "cm" are different suffixes.
    const char *suffixe;
    // Expected of the box and of its label alike, so a box greyed out beside an active label
    // fails.
    bool actif;
    // Object name of the label that shares the box's row in a form layout. It follows no single
    // pattern, hence a column of its own instead of a name derived from nom.
    const char *etiquette;
    const char *texteEtiquette;
    // Empty when the box has no tooltip. The test compares it all the same, so a tooltip added to
    // the form must be added here too.
    const char *bulle;
};

// Tooltip shared by the rows of several structures. The adjacent literals join into one string, so
// the space before the closing quote of the first is part of the expected text.
const char *const planches =
    "là c'est les dimensions des planches dans lesquelles vous allez tailler les chevrons, "
    "mieux vaut travailler avec des dimensions de scierie standard";

// Spelled as the meta-object reports them, since parametres compares these strings with
// className().
const char *const reel = "QDoubleSpinBox";
const char *const entier = "QSpinBox";

// Every spin box of the five structure tabs, the heli-yurt cover included,
// one line each.
// clang-format off
const Boite boites[] = {
    {"vnaProfondeurVoute", reel, 0.2, 99.99, 2, 1, 10, " m", true, "vnaProfondeurVoutetexte", "profondeur voute", ""},
    {"vnaHauteurVoute", reel, 0, 99.99, 2, 1, 4, " m", true, "vnaHauteurVoutetexte", "hauteur", "hauteur dessus faitiere"},
    {"vnaPortee", reel, 0, 99.99, 2, 1, 8, " m", true, "vnaPorteetexte", "portée", "ecartement exterieur des 2 sablières"},
    {"vnaRayonCourbureVoute", reel, 0, 99.99, 2, 1, 4, " m", false, "vnaRayonCourbureVouteTexte", "rayon de courbure", "Rayon de courbure de la voute si non régulière"},
    {"vnaRangeesVerticales", entier, 1, 30, 0, 1, 8, "", true, "vnaRangeesVerticalestexte", "nombre de rangées", "nombre de rangées de losanges entiers en vertical"},
    {"vnaAngleBeta", entier, 5, 80, 0, 1, 35, " °", true, "vnaAngleBetatexte", "angle losange Beta", ""},
    {"vnaEpaisseurChevron", reel, 0.1, 100, 1, 1, 4, " cm", true, "label_27", "épaisseur", planches},
    {"vnaRetombeeChevron", reel, 0.1, 500, 1, 1, 20, " cm", true, "label_28", "largeur", planches},
    {"vnaEpaisseurFaitiere", reel, 0.1, 1000, 1, 1, 10, " cm", true, "vnaEpaisseurFaitiereTexte", "épaisseur", ""},
    {"vnaRetombeeFaitiere", reel, 0.1, 100, 1, 1, 20, " cm", true, "vnaRetombeeFaitiereTexte", "retombée", ""},
    {"vnaEpaisseurSabliere", reel, 0.1, 500, 1, 1, 4, " cm", true, "label_29", "épaisseur", ""},
    {"vnaEpaisseurRive", reel, 0.1, 100, 1, 1, 10, " cm", true, "label_30", "épaisseur", ""},
    {"vnaDecalageNoeud", reel, 0, 100, 1, 1, 30, " cm", true, "label_23", "décalage du noeud", ""},
    {"vnaDistanceNoeudFaitiere", reel, 0, 100, 1, 1, 5, " cm", true, "vnaDistanceNoeudFaitiereTexte", "noeud / faitiere", ""},
    {"vnaDistanceNoeudSabliere", reel, 0, 100, 1, 1, 15, " cm", true, "label_25", "noeud / sabliere", ""},
    {"vnaDistanceNoeudRiveGauche", reel, 0, 100, 1, 1, 5, " cm", true, "label_26", "noeud / rive gauche", ""},

    {"dnaHauteurDome", reel, 0, 99.99, 2, 1, 5, " m", true, "dnaHauteurDometexte", "hauteur", "Distance du sol au dessus du tonoo"},
    {"dnaDiametreSol", reel, 0, 99.99, 2, 1, 9, " m", true, "dnaDiametreSoltexte", "diamètre au sol ", "Diamètre au sol à l'extérieur du dôme"},
    {"dnaDiametreTonoo", reel, 0, 99.99, 2, 1, 3, " m", true, "dnaDiametreTonootexte", "diamètre tonoo", "Diamètre extérieur du tonoo (cercle de faîtage) en haut du dôme"},
    {"dnaRayonCourbureDome", reel, 0, 99.99, 2, 1, 4, " m", true, "dnaRayonCourbureDomeTexte", "rayon de courbure", "ecartement entre les 2 sablières"},
    {"dnaNbreLosangesHorizontal", entier, 1, 50, 0, 1, 31, "", true, "dnaNbreLosangesHorizontaltexte", "nombre de losanges", "nombre de losanges sur le tour du dôme"},
    {"dnaDiagonaleDernierLosange", reel, 1, 400, 1, 1, 30, " cm", true, "dnaDiagonaleDernierLosangetexte", "diagonale losange", "Diagonale verticale du losange le plus proche du tonoo"},
    {"dnaEpaisseurChevron", reel, 0.1, 100, 1, 1, 4, " cm", true, "label_31", "épaisseur", planches},
    {"dnaRetombeeChevron", reel, 0.1, 500, 1, 1, 20, " cm", true, "label_32", "retombée", "retombée commune à tous les chevrons"},
    {"dnaEpaisseurTonoo", reel, 0.1, 1000, 1, 1, 10, " cm", true, "dnaEpaisseurFaitiereTexte", "épaisseur", ""},
    {"dnaRetombeeTonoo", reel, 0.1, 100, 1, 1, 20, " cm", true, "dnaRetombeeFaitiereTexte", "retombée", ""},
    {"dnaEpaisseurSabliere", reel, 0.1, 500, 1, 1, 4, " cm", true, "label_33", "épaisseur", ""},
    {"dnaDecalageNoeud", reel, 0, 100, 1, 1, 6, " cm", true, "label_24", "décalage du noeud", ""},
    {"dnaDistanceNoeudTonoo", reel, 0, 100, 1, 1, 15, " cm", true, "label_35", "noeud / tonoo", ""},

    {"zomeNombreOrdre", entier, 0, 99, 0, 1, 13, "", true, "zomeNombreOrdreTexte", "nombre d'ordre <n> ", "nombre de losanges par rangée"},
    {"zomeNombreForme", reel, 0, 99.99, 2, 0.1, 5.1, "", true, "zomeNombreFormeTexte", "nombre de forme <k>", "rapport entre les diagonales du premier losange, paramètre qui détermine les dimensions du premier losange et donc la forme globale du zome"},
    {"zomeEchelle", reel, 0, 99.99, 2, 0.1, 0.3, " m", true, "zomeEchelleTexte", "échelle <l> ", "longueur de la petite diagonale, unite dimensionnelle"},
    {"zomeRangees", entier, 2, 50, 0, 1, 9, "", true, "zomeRangeesTexte", "rangées <r>", "nombre de rangées de losanges jusqu'au sol, si r = n, le zome se referme en bas"},
    {"zomeEpaisseurChevronMethode1", reel, 0.1, 100, 1, 1, 4, " cm", false, "label_34", "épaisseur", planches},
    {"zomeRetombeeChevronMethode1", reel, 0.1, 500, 1, 1, 20, " cm", false, "label_36", "retombée", ""},

    {"hlyDiametreYourte", reel, 1, 50, 2, 1, 8, " m", true, "hlyDiametreYourteTexte", "diamètre yourte", ""},
    {"hlyHauteurMur", reel, 0.5, 10, 2, 0.1, 2, " m", true, "hlyHauteurMurTexte", "hauteur des murs", ""},
    {"hlyNombrePans", entier, 3, 50, 0, 1, 16, "", true, "hlyNombrePansTexte", "nombre de pans", ""},
    {"hlyPenteToit", entier, 5, 80, 0, 1, 30, " °", true, "hlyPenteToitTexte", "pente du toit", ""},
    {"hlyEpaisseurPerche", reel, 1, 30, 1, 0.1, 3, " cm", true, "hlyEpaisseurPercheTexte", "épaisseur", planches},
    {"hlyRetombeePerches", reel, 0.1, 500, 1, 1, 20, " cm", true, "hlyRetombeePercheTexte", "retombée", "Ceci est une dimension approximative, qui sera remplacée par la valeur minimale calculée par le programme"},
    {"hlyPercheDepassementHaut", reel, 3, 40, 1, 1, 10, " cm", true, "hlyPercheDepassementHautTexte", "surplus haut", "De combien de cm dépasse le bout de la perche par rapport à son encoche avec la précédente."},
    {"hlyRetombeeTonoo", reel, 5, 500, 1, 1, 10, " cm", true, "hlyRetombeeTonooTexte", "retombée", "Ceci est une valeur virtuelle vu qu'il n'y a pas de tonoo. C'est juste pour dimensionner le haut des perches."},
    {"hlyRetombeeTraverse", reel, 10, 20, 1, 1, 12, " cm", true, "hlyRetombeeTraverseTexte", "retombée", ""},
    {"hlyEpaisseurCroix", reel, 1, 4, 1, 0.1, 2.4, " cm", true, "hlyEpaisseurCroixTexte", "épaisseur", ""},
    {"hlyRetombeeCroix", reel, 7, 14, 1, 1, 10, " cm", true, "hlyRetombeeCroixTexte", "retombée", ""},
    {"hlyToileLargeurLaize", reel, 0.1, 50, 2, 0.1, 2.5, " m", true, "hlyToileLargeurLaizeTexte", "largeur laize tissu", ""},
    {"hlyToileOrientation", entier, -89, 89, 0, 1, 0, " °", true, "label_2", "orientation", ""},
    {"hlyToileDecalage", reel, -3, 3, 2, 0.1, 0, " m", true, "label_5", "decalage", ""},
    {"hlyLargeurCouture", reel, 0, 20, 1, 0.1, 1.5, " cm", true, "label_18", "largeur de la couture", ""},

    {"geoFrequenceA", entier, 2, 99, 0, 1, 3, "", true, "geoFrequenceATexte", "fréquence a", ""},
    {"geoFrequenceB", entier, 0, 99, 0, 1, 0, "", true, "geoFrequenceBtexte", "fréquence b", ""},
    {"geoDiametre", reel, 1, 100, 2, 1, 7, " m", true, "geoDiametreTexte", "diamètre sphère", ""},
    {"geoHauteur", reel, 0.5, 150, 2, 0.1, 4.2, " m", true, "geoHauteurTexte", "hauteur de calcul", ""},
    {"geoAngleRotation", entier, -90, 90, 0, 1, 0, " °", true, "geoAngleRotationTexte", "angle rotation", ""},
};
// clang-format on

QString u(const char *texte)
{
    // The literals carry accents and the degree sign, which take more than one byte in UTF-8.
    // Reading them as Latin-1 would turn each such character into several and break the
    // comparisons.
    return QString::fromUtf8(texte);
}

QStringList elementsDe(const QComboBox *liste)
{
    // Keeps the list's own order, so that comparing the result checks the order of the entries as
    // well as their texts, and an index can be read against it.
    QStringList elements;
    for (int i = 0; i < liste->count(); ++i)
        elements << liste->itemText(i);
    return elements;
}

QStringList titresDe(const QTabWidget *onglets)
{
    // One title per tab from left to right or top to bottom, so equal lists also prove an equal
    // number of tabs. The callers rely on that before they ask for a page by index.
    QStringList titres;
    for (int i = 0; i < onglets->count(); ++i)
        titres << onglets->tabText(i);
    return titres;
}

// The texts of a menu's entries, a separator written "|".
QStringList entreesDe(const QMenu *menu)
{
    // Separators keep their place in the list, so the comparison in menus checks the grouping of
    // the entries too: two entries with a separator between them give three elements.
    QStringList entrees;
    for (const QAction *action : menu->actions())
        entrees << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return entrees;
}

// Puts a box back to the value it had when built, its slots blocked, so
// that the next row of a table meets the form as it was.
class ValeurRendue
{
public:
    // QAbstractSpinBox has no value() of its own, so the value goes through the property system,
    // which works for both spin box classes. It is read here, so the guard must be created before
    // the test's first write to the box.
    explicit ValeurRendue(QAbstractSpinBox *boite)
        : boite_(boite),
          valeur_(boite->property("value"))
    {}
    // Runs on each way out of the test, including the early return of a failed QCOMPARE or
    // QVERIFY, so one failing row does not leave its value behind for the following ones.
    ~ValeurRendue()
    {
        // Without the blocker, putting the value back would emit valueChanged and run the window's
        // slots, which could change other boxes. It restores the earlier blocking state when it
        // goes, so it can be nested inside a caller's own blocker.
        const QSignalBlocker blocage(boite_);
        boite_->setProperty("value", valeur_);
    }
    // A copy would write the value back a second time, at the end of another scope.
    ValeurRendue(const ValeurRendue &) = delete;
    ValeurRendue &operator=(const ValeurRendue &) = delete;

private:
    // Not owned. The box has to outlive the guard, which holds for the children of fenetre_.
    QAbstractSpinBox *boite_;
    // Keeps the property's own type, int or double, so the value returns without conversion.
    QVariant valeur_;
};

// The label beside a field in its form layout.
QWidget *etiquetteDe(QWidget *champ)
{
    // A widget does not know which layout holds it, so every form layout of the window is tried.
    // The search starts from the field's own top-level window and so works for whichever window
    // the field belongs to.
    for (QFormLayout *formulaire : champ->window()->findChildren<QFormLayout *>()) {
        // indexOf gives -1 for a widget the layout does not hold directly. The first layout that
        // holds it settles the answer, and labelForField may still give null when that row has no
        // label.
        if (formulaire->indexOf(champ) >= 0)
            return formulaire->labelForField(champ);
    }
    // The field stands in no form layout. Callers test for null before they use the label.
    return nullptr;
}

} // namespace

// The generated form as its set-up leaves it, before any tab controller fills
// it: every parameter box with its range, decimals, step, default, suffix,
// label and tooltip, the lists, tabs, tool boxes, menus, result labels, text
// areas and pictures. The form is set up on a bare main window, so that no
// slot runs; the tab controllers' own tests check what they write into it.
class tst_formulaire : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test and cleanupTestCase once after the last.
    // Each other slot is a test, and one whose name ends in _data supplies the rows of the test
    // named before the suffix.
    void initTestCase();
    void cleanupTestCase();

    void fenetre();
    void constructionSansBoite();
    void parametres_data();
    void parametres();
    void toutesLesBoitesSontDecrites();
    void bornes_data();
    void bornes();
    void saisieHorsBornes_data();
    void saisieHorsBornes();
    void listes_data();
    void listes();
    void ongletsStructures();
    void sousOnglets_data();
    void sousOnglets();
    void boitesOutils_data();
    void boitesOutils();
    void largeurBoitesOutils();
    void menus();
    void resultats_data();
    void resultats();
    void textesRiches();
    void zonesTexte_data();
    void zonesTexte();
    void images_data();
    void images();
    void emplacementsVues_data();
    void emplacementsVues();
    void etatInitial();

private:
    // Looks an object up by type and name at any depth of formulaire_. A base class may be asked
    // for: QAbstractSpinBox finds both kinds of spin box, QTextEdit also finds a QTextBrowser,
    // QLayout finds any layout. Only formulaire_ is searched, so tests on another window call
    // findChild themselves.
    template <typename T> T *objet(const char *nom) const
    {
        T *trouve = formulaire_->findChild<T *>(QString::fromLatin1(nom));
        // QVERIFY ends a test with a plain return, which a function returning a pointer cannot
        // use. The warning puts the missing name in the log and the caller gets null.
        if (!trouve)
            qWarning("objet absent du formulaire : %s", nom);
        return trouve;
    }

    // Owns the bare window and, through Qt's parent links, the widgets that setupUi creates in it.
    // The tests read it without changing it, so they can run in any order.
    std::unique_ptr<QMainWindow> formulaire_;
    // Serves only to call setupUi. The tests look objects up by name instead of through its
    // members, so a renamed object shows as a failed row.
    Ui_fenPrincipale ui_;
    // One whole window for the rows of the box tables, each row putting its
    // box back as it found it.
    std::unique_ptr<fenPrincipale> fenetre_;
};

void tst_formulaire::initTestCase()
{
    formulaire_ = std::make_unique<QMainWindow>();
    // The target is a plain QMainWindow, which has none of fenPrincipale's code: what the tests
    // read is the state setupUi leaves, with nothing computed on top.
    ui_.setupUi(formulaire_.get());
    fenetre_ = std::make_unique<fenPrincipale>();
}

void tst_formulaire::cleanupTestCase()
{
    // Widgets must not outlive the QApplication. Deleting both windows here, after the last test,
    // avoids depending on when the test object itself is destroyed.
    fenetre_.reset();
    formulaire_.reset();
}

void tst_formulaire::fenetre()
{
    // A new QMainWindow has no object name, so the name found here was given by the set-up.
    QCOMPARE(formulaire_->objectName(), QStringLiteral("fenPrincipale"));
    QCOMPARE(formulaire_->windowTitle(), QStringLiteral("Vizudiradi"));
    // The window is never shown, so this is still the size the set-up asked for, untouched by a
    // window manager.
    QCOMPARE(formulaire_->size(), QSize(1177, 698));
    // Searched with findChild because QMainWindow::statusBar() creates a status bar when there is
    // none, which would make the absence impossible to check.
    QVERIFY(formulaire_->findChild<QStatusBar *>() == nullptr);
    QVERIFY(formulaire_->findChild<QToolBar *>() == nullptr);
    QCOMPARE(formulaire_->centralWidget()->objectName(), QStringLiteral("centralWidget"));
}

void tst_formulaire::constructionSansBoite()
{
    // Declared before the window so that it is already in place while the constructor runs, and
    // destroyed after it.
    boiteDialogue repondeur;
    fenPrincipale autre;
    // Lets the event loop run for 50 ms, so that work the constructor only queued, or started with
    // a short timer, has happened before the list is read.
    QTest::qWait(50);
    QVERIFY(repondeur.boites().isEmpty());
}

// The values streamed into each row must follow the order of the addColumn calls and match their
// types, since Qt Test checks both when the tests run. The C strings of the table become QString
// for that reason.
void tst_formulaire::parametres_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("pas");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("suffixe");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<QString>("etiquette");
    QTest::addColumn<QString>("texteEtiquette");
    QTest::addColumn<QString>("bulle");
    for (const Boite &b : boites)
        QTest::newRow(b.nom) << u(b.classe) << b.minimum << b.maximum << b.decimales << b.pas
                             << b.valeur << u(b.suffixe) << b.actif << u(b.etiquette)
                             << u(b.texteEtiquette) << u(b.bulle);
}

void tst_formulaire::parametres()
{
    QFETCH(QString, classe);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimales);
    QFETCH(double, pas);
    QFETCH(double, valeur);
    QFETCH(QString, suffixe);
    QFETCH(bool, actif);
    QFETCH(QString, etiquette);
    QFETCH(QString, texteEtiquette);
    QFETCH(QString, bulle);

    // The tag is the box's name, so the row needs no name column and a failure message already
    // says which box is wrong.
    auto *boite = objet<QAbstractSpinBox>(QTest::currentDataTag());
    QVERIFY(boite);
    // className() gives the most derived class, which tells the two kinds apart where a cast to
    // QAbstractSpinBox would accept either.
    QCOMPARE(QString::fromLatin1(boite->metaObject()->className()), classe);
    // Minimum, maximum, step, value and suffix are declared by the two concrete classes and not by
    // their base, hence the reads by property name. QCOMPARE allows doubles a tiny relative
    // difference, so bounds such as 0.1 need no exact binary match.
    QCOMPARE(boite->property("minimum").toDouble(), minimum);
    QCOMPARE(boite->property("maximum").toDouble(), maximum);
    // Only QDoubleSpinBox has decimals; for a QSpinBox the cast gives null and the column is not
    // compared.
    if (auto *reelle = qobject_cast<QDoubleSpinBox *>(boite))
        QCOMPARE(reelle->decimals(), decimales);
    QCOMPARE(boite->property("singleStep").toDouble(), pas);
    QCOMPARE(boite->property("value").toDouble(), valeur);
    QCOMPARE(boite->property("suffix").toString(), suffixe);
    // No box has a prefix, so the rule is written once here instead of as a column that would be
    // empty in every row.
    QVERIFY(boite->property("prefix").toString().isEmpty());
    // isEnabled() is also false when a parent widget is disabled, so a false in the table may come
    // from the box itself or from the group around it.
    QCOMPARE(boite->isEnabled(), actif);
    QCOMPARE(boite->toolTip(), bulle);

    // Checks the pairing in the layout as well as the label: a box moved to another row would find
    // a different label name, even with both texts unchanged.
    QWidget *etiquetteTrouvee = etiquetteDe(boite);
    QVERIFY(etiquetteTrouvee);
    QCOMPARE(etiquetteTrouvee->objectName(), etiquette);
    QCOMPARE(qobject_cast<QLabel *>(etiquetteTrouvee)->text(), texteEtiquette);
    QCOMPARE(etiquetteTrouvee->isEnabled(), actif);
}

// The reverse of parametres, which sees only the boxes listed in the table. A box added to the
// form without a row in boites fails here, as does a row left behind after its box is gone.
void tst_formulaire::toutesLesBoitesSontDecrites()
{
    QStringList decrites;
    for (const Boite &b : boites)
        decrites << u(b.nom);
    QStringList trouvees;
    for (const QAbstractSpinBox *boite : formulaire_->findChildren<QAbstractSpinBox *>())
        trouvees << boite->objectName();
    // The table follows the tabs, while findChildren follows the tree of widgets, so both lists
    // are sorted first. Duplicates are kept, so a name that occurs twice on one side only still
    // makes the lists differ.
    decrites.sort();
    trouvees.sort();
    QCOMPARE(trouvees, decrites);
}

// The same tags as parametres_data with only the columns the range test needs.
void tst_formulaire::bornes_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimales");
    for (const Boite &b : boites)
        QTest::newRow(b.nom) << b.minimum << b.maximum << b.decimales;
}

// Whatever a program writes into a box, the box keeps it within its range and
// rounds it to its decimals before anything reads it.
void tst_formulaire::bornes()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimales);

    // Uses the complete window, not the bare form, so the check covers boxes as they stand after
    // the window's own code has run.
    auto *boite =
        fenetre_->findChild<QAbstractSpinBox *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(boite);
    // The box alone: the tabs' input checks would correct some values.
    const QSignalBlocker blocage(boite);
    // Takes the value before the writes below. The signals are already blocked at this point and
    // stay so until after the value is restored, since locals are destroyed in reverse order.
    const ValeurRendue rendue(boite);
    // The offset is far larger than any range in the table and still fits an int. For vnaPortee
    // 99.99 + 100000 = 100099.99 comes back as 99.99; for vnaRangeesVerticales 30 + 100000 =
    // 100030 comes back as 30.
    boite->setProperty("value", maximum + 100000);
    QCOMPARE(boite->property("value").toDouble(), maximum);
    // The same on the low side: with a minimum of 0.2 the box is given -99999.8 and must answer
    // 0.2. A range that starts below zero is held in the same way, -89 for hlyToileOrientation.
    boite->setProperty("value", minimum - 100000);
    QCOMPARE(boite->property("value").toDouble(), minimum);
    // A whole-number box has no fraction to round.
    if (decimales > 0) {
        // Starts from the minimum so that the value stays inside the range and only rounding can
        // change it. With a minimum of 0.2 and two decimals, 0.323456 becomes 0.32; with 0.1 and
        // one decimal, 0.223456 becomes 0.2; with -3 and two decimals, -2.876544 becomes -2.88.
        // None of these falls on a half, where the rounding direction would matter.
        const double fine = minimum + 0.123456;
        boite->setProperty("value", fine);
        QCOMPARE(boite->property("value").toDouble(),
                 QString::number(fine, 'f', decimales).toDouble());
    }
}

// Gives two rows per box, with tags such as "vnaPortee trop grand" and "vnaPortee trop petit". The
// first word must stay the object name, because the test takes it back out of the tag.
void tst_formulaire::saisieHorsBornes_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("saisie");
    for (const Boite &b : boites) {
        // The widest upper bound in the table is 1000 and the lowest bound is -90, so 99999 and
        // -99999 lie outside every range. A box with wider bounds would need larger numbers here.
        QTest::addRow("%s trop grand", b.nom) << b.minimum << b.maximum << QStringLiteral("99999");
        QTest::addRow("%s trop petit", b.nom) << b.minimum << b.maximum << QStringLiteral("-99999");
    }
}

// Typed values outside the range are refused by the box itself.
void tst_formulaire::saisieHorsBornes()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, saisie);

    // Keeps the part of the tag before the first space: "vnaPortee trop grand" gives "vnaPortee".
    const QString nom =
        QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
    // The signals are not blocked in this test, so the typed value reaches the window's slots. The
    // helper therefore exists before the first key, and goes only after the value has been put
    // back.
    boiteDialogue repondeur;
    auto *boite = fenetre_->findChild<QAbstractSpinBox *>(nom);
    QVERIFY(boite);
    const ValeurRendue rendue(boite);
    // Makes the typed text replace the current number. Without the selection the digits would be
    // inserted into it and another number would be tested.
    boite->selectAll();
    // The box checks its text after each key and drops a character that cannot lead to a valid
    // number. Under a maximum of 30, a second 9 would make 99 and is refused, and where the
    // minimum is not negative the minus sign is refused as well.
    QTest::keyClicks(boite, saisie);
    // Enter ends the edit, so that the box turns the remaining text into its value.
    QTest::keyClick(boite, Qt::Key_Enter);
    // A text the box put back is said once the box has done so.
    QTest::qWait(20);
    const double valeur = boite->property("value").toDouble();
    // Checks the range and not a precise number, because the result depends on which keys were
    // accepted: it may be a bound or a shorter number such as 9. The message shows the value
    // reached.
    QVERIFY2(valeur >= minimum && valeur <= maximum, qPrintable(QString::number(valeur)));
}

// index is the entry selected at the start, counted from 0, and is -1 for an empty list, as
// QComboBox reports it. An empty etiquette tells the test to leave the label unchecked.
void tst_formulaire::listes_data()
{
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("etiquette");
    QTest::addColumn<QString>("texteEtiquette");
    QTest::newRow("vnaChoixTypeVoute")
        << QStringList{u("régulier avec faîtière"), u("régulier sans faîtière"), u("irrégulier")}
        << 0 << u("vnaChoixTypeVoutetexte") << u("type de voute");
    // Index 1 selects the second entry, so this list starts on "non sphérique".
    QTest::newRow("dnaChoixTypeDome") << QStringList{u("sphérique"), u("non sphérique")} << 1
                                      << u("dnaChoixTypeDometexte") << u("type de dôme");
    QTest::newRow("zomeChoixMethodeConstructive")
        << QStringList{u("Losanges"), u("Simple")} << 1 << u("zomeChoixMethodeConstructiveText")
        << u("méthode construction");
    QTest::newRow("hlyTypeCouture")
        << QStringList{u("Rabattue"), u("Simple")} << 0 << u("label_11") << u("type de couture");
    // Seven entries numbered from 0, so index 6 is the last, "Tout".
    QTest::newRow("geoAffichage") << QStringList{u("Faces"),
                                                 u("Arêtes"),
                                                 u("Sommets"),
                                                 u("Faces + Arêtes"),
                                                 u("Faces + Sommets"),
                                                 u("Arêtes + Sommets"),
                                                 u("Tout")}
                                  << 6 << u("geoAffichageTexte") << u("Affichage");
    QTest::newRow("geoSolideBase") << QStringList{u("tetrahedre"), u("octahedre"), u("isocahedre")}
                                   << 2 << u("geoSolideBaseTexte") << u("solide de base");
    QTest::newRow("geoSabliereHorizontale")
        << QStringList{u("non"), u("oui")} << 0 << u("geoSabliereHorizontaleTexte")
        << u("sablière horizontale");
    // The piece lists stay empty until their structure fills them.
    for (const char *nom : {"vnaSelectionChevronTronque", "dnaSelectionChevron",
                            "zomeselectionLosange", "hlyToileChoixMorceau"})
        QTest::newRow(nom) << QStringList() << -1 << QString() << QString();
}

void tst_formulaire::listes()
{
    QFETCH(QStringList, elements);
    QFETCH(int, index);
    QFETCH(QString, etiquette);
    QFETCH(QString, texteEtiquette);

    auto *liste = objet<QComboBox>(QTest::currentDataTag());
    QVERIFY(liste);
    // Compared before the index, so that when the index is checked the entries it points into are
    // known to be right.
    QCOMPARE(elementsDe(liste), elements);
    QCOMPARE(liste->currentIndex(), index);
    if (!etiquette.isEmpty()) {
        // The cast passes null through, so the next check fails both when the list has no label
        // and when the widget beside it is not a QLabel.
        auto *trouvee = qobject_cast<QLabel *>(etiquetteDe(liste));
        QVERIFY(trouvee);
        QCOMPARE(trouvee->objectName(), etiquette);
        QCOMPARE(trouvee->text(), texteEtiquette);
    }
}

void tst_formulaire::ongletsStructures()
{
    auto *onglets = objet<QTabWidget>("ongletsChoixStructure");
    QVERIFY(onglets);
    QCOMPARE(onglets->tabPosition(), QTabWidget::West);
    // The extra parentheses are needed because the preprocessor would otherwise take each comma
    // inside the braces as the start of another macro argument.
    QCOMPARE(titresDe(onglets), (QStringList{u("Voute Nid Abeille"), u("Dome Nid Abeille"),
                                             u("Zome"), u("Héliyourte"), u("GéoDome")}));
    // Same order as the titles above, so each page is tied to its title by its index. The title
    // comparison has already proved that the tabs number five, hence widget(i) exists for each i.
    const QStringList pages{"ongletVouteNidAbeille", "ongletDomeNidAbeille", "ongletZome",
                            "ongletHeliyourte", "ongletGeodome"};
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(onglets->widget(i)->objectName(), pages.at(i));
    // The form opens on the last of the five tabs, "GéoDome".
    QCOMPARE(onglets->currentIndex(), 4);
}

// In each row pages and titres run in parallel: entry i of both describes tab i. The two lists
// must therefore stay equally long, and a tab that is moved has to be moved in both.
void tst_formulaire::sousOnglets_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("titres");
    QTest::newRow("ongletsVouteNidAbeille")
        << QStringList{"ongletVouteNidAbeilleVisualisation", "ongletVouteNidAbeilleConstruction",
                       "ongletVouteNidAbeilleConstructionTronquee", "tab", "tab_2"}
        << QStringList{u("Visualisation"), u("Chevrons"), u("Chevrons de bord"),
                       u("Aide à la construction"), u("Débit")};
    QTest::newRow("ongletsDomeNidAbeille")
        << QStringList{"ongletDomeNidAbeilleVisualisation", "ongletDomeNidAbeilleChevrons", "tab_4",
                       "tab_5"}
        << QStringList{u("Visualisation"), u("Chevrons"), u("Aide à la construction"), u("Débit")};
    QTest::newRow("ongletsZome") << QStringList{"ongletZomeVisualisation", "ongletZomeLosange",
                                                "tab_6", "tab_7"}
                                 << QStringList{u("Visualisation"), u("Rien"),
                                                u("Aide à la construction"), u("Débit")};
    // The page names do not follow the tab order, as tab_10 and tab_11 stand before tab_8, so the
    // position in the list is what counts. "Toile" is at index 7, which largeurBoitesOutils uses
    // as a plain number.
    QTest::newRow("ongletsHeliyourte")
        << QStringList{"ongletHeliyourteVisualisation",
                       "ongletHeliyourtePerches",
                       "tab_3",
                       "tab_10",
                       "tab_11",
                       "tab_8",
                       "tab_9",
                       "tab_12",
                       "tab_15",
                       "tab_17"}
        << QStringList{u("Visualisation"), u("Perches"),
                       u("Poteaux"),       u("Croix"),
                       u("Traverses"),     u("Aide à la construction"),
                       u("Débit"),         u("Toile"),
                       u("Détail toile"),  u("Explication Toile Générale")};
    QTest::newRow("ongletsGeodome")
        << QStringList{"ongletGeodomeVisualisation", "ongletVouteNidAbeilleConstruction_3",
                       "tab_13", "tab_14", "tab_16"}
        << QStringList{u("Visualisation"), u("Faces"), u("Arêtes"), u("Sommets"),
                       u("Aide à la construction")};
}

void tst_formulaire::sousOnglets()
{
    QFETCH(QStringList, pages);
    QFETCH(QStringList, titres);

    auto *onglets = objet<QTabWidget>(QTest::currentDataTag());
    QVERIFY(onglets);
    // Comes first because equal lists fix the number of tabs. A missing page then fails here
    // instead of giving a null widget in the loop below.
    QCOMPARE(titresDe(onglets), titres);
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(onglets->widget(i)->objectName(), pages.at(i));
    // Unlike the outer tabs, the inner ones all start on their first page.
    QCOMPARE(onglets->currentIndex(), 0);
    QCOMPARE(onglets->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(onglets->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

// Tag is the tool box, pages the object names of its sections and titres their headings, both in
// display order and of equal length.
void tst_formulaire::boitesOutils_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("titres");
    QTest::newRow("toolBox") << QStringList{"page", "page_2", "page_3"}
                             << QStringList{u("Dimensions générales"), u("Bois"),
                                            u("Distances et noeuds")};
    QTest::newRow("toolBox_2") << QStringList{"page_4", "page_5", "page_6"}
                               << QStringList{u("Dimensions générales"), u("Bois"),
                                              u("Distances et noeuds")};
    // The two spaces before the colon belong to the heading as the form has it; the comparison is
    // exact.
    QTest::newRow("toolBox_3") << QStringList{"page_7", "page_8"}
                               << QStringList{u("Dimensions générales"),
                                              u("Méthode construction  : Losanges")};
    QTest::newRow("toolBox_4") << QStringList{"page_9", "page_10"}
                               << QStringList{u("Dimensions générales"), u("Bois")};
    QTest::newRow("toolBox_6") << QStringList{"page_12"} << QStringList{u("Dimensions générales")};
    QTest::newRow("toolBox_5") << QStringList{"page_11"} << QStringList{u("Dimensions générales")};
}

void tst_formulaire::boitesOutils()
{
    QFETCH(QStringList, pages);
    QFETCH(QStringList, titres);

    auto *outils = objet<QToolBox>(QTest::currentDataTag());
    QVERIFY(outils);
    // Guards the loop: the lists are indexed by the tool box's own count, so a section too many
    // must fail before at(i) goes past the end.
    QCOMPARE(outils->count(), titres.size());
    for (int i = 0; i < outils->count(); ++i) {
        QCOMPARE(outils->widget(i)->objectName(), pages.at(i));
        QCOMPARE(outils->itemText(i), titres.at(i));
        // Asks for a real pixmap, because an icon object can exist while its picture fails to
        // load. The 16 by 16 size only has to produce something to draw.
        QVERIFY(!outils->itemIcon(i).pixmap(16, 16).isNull());
    }
    QCOMPARE(outils->currentIndex(), 0);
    // With the maximum of 260 below, the minimum width of 260 pins the width, while the height may
    // grow from 400 upward. largeurBoitesOutils checks the same 260 in a shown window.
    QCOMPARE(outils->minimumSize(), QSize(260, 400));
    QCOMPARE(outils->maximumWidth(), 260);
    QCOMPARE(outils->layout()->spacing(), 6);
}

// Whatever the window's size, the tool boxes keep their width and the extra
// width goes to the view column.
void tst_formulaire::largeurBoitesOutils()
{
    // A window of its own, since the test shows it, resizes it and switches its tabs, which would
    // disturb the window shared by the other tests.
    fenPrincipale autre;
    autre.show();
    // Widths are read from the laid-out widgets, so the window has to be on screen before any of
    // them means something.
    QVERIFY(QTest::qWaitForWindowExposed(&autre));
    auto *structures = autre.findChild<QTabWidget *>(QStringLiteral("ongletsChoixStructure"));
    auto *heliyourte = autre.findChild<QTabWidget *>(QStringLiteral("ongletsHeliyourte"));
    // Pairs each outer tab index with its tool box. The numbering breaks at the end, where tab 4
    // goes with toolBox_5; toolBox_6 sits behind an inner tab and is measured separately below.
    const QList<QPair<int, QString>> boitesParOnglet{
        {0, "toolBox"}, {1, "toolBox_2"}, {2, "toolBox_3"}, {3, "toolBox_4"}, {4, "toolBox_5"}};
    // The form's own size first, then a larger and a smaller one, so that both stretching and
    // squeezing are tried.
    for (const QSize &taille : {QSize(1177, 698), QSize(1700, 950), QSize(900, 650)}) {
        autre.resize(taille);
        for (const auto &onglet : boitesParOnglet) {
            // A hidden page is not laid out for the new size, so each tab is brought to the front
            // and the event loop gets 20 ms to settle before its tool box is measured.
            structures->setCurrentIndex(onglet.first);
            QTest::qWait(20);
            QCOMPARE(autre.findChild<QToolBox *>(onglet.second)->width(), 260);
        }
        // Both levels must be selected, outer tab 3 and then inner tab 7, or toolBox_6 would
        // remain hidden and keep an old width.
        structures->setCurrentIndex(3);
        heliyourte->setCurrentIndex(7);
        QTest::qWait(20);
        QCOMPARE(autre.findChild<QToolBox *>(QStringLiteral("toolBox_6"))->width(), 260);
        // Returns to the first inner page so that the next size starts from the same state as the
        // first one.
        heliyourte->setCurrentIndex(0);
    }
}

void tst_formulaire::menus()
{
    // menuBar() creates an empty bar when the window has none, so a valid pointer proves nothing.
    // The object name checked next does, because a bar created on the spot would have no name.
    QMenuBar *barre = formulaire_->menuBar();
    QCOMPARE(barre->objectName(), QStringLiteral("menuBar"));
    QStringList titres;
    for (const QAction *action : barre->actions())
        titres << action->text();
    QCOMPARE(titres, (QStringList{"Fichier", "Options", "Aide"}));

    // The list fixes the order and the grouping: nine elements, of which two are separators.
    QCOMPARE(entreesDe(objet<QMenu>("menuFichier")),
             (QStringList{u("exporter résultats PDF"), u("exporter capture 3D"),
                          u("exporter en format Obj"), "|", "Ouvrir", "Enregistrer",
                          "Enregistrer sous", "|", "Quitter"}));
    QCOMPARE(entreesDe(objet<QMenu>("menuOptions")), QStringList{"Couleurs distinctes"});
    QCOMPARE(entreesDe(objet<QMenu>("menuA_propos")), QStringList{"A propos"});

    // The actions behind the entries compared above, separators left out: seven from the first
    // menu and one from each of the others. An entry added to a menu belongs in both places.
    const QStringList actions{"actionA_propos",
                              "actionCouleurs_distinctes",
                              "actionExporter_resultats_PDF",
                              "actionExporter_capture_3D",
                              "actionOuvrir",
                              "actionEnregistrer",
                              "actionEnregistrer_sous",
                              "actionQuitter",
                              "actionExporter_en_format_Obj"};
    for (const QString &nom : actions) {
        // Searched directly because the names are QString here while objet takes a C string. The
        // check below then names the missing action in its message.
        auto *action = formulaire_->findChild<QAction *>(nom);
        QVERIFY2(action, qPrintable(nom));
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->icon().isNull());
        // One comparison covers both cases: the action named here must be checkable and each of
        // the others must not. It starts unchecked.
        QCOMPARE(action->isCheckable(), nom == QLatin1String("actionCouleurs_distinctes"));
        QVERIFY(!action->isChecked());
    }
}

// cellules and textes run in parallel, column by column, with a caption followed by its value.
// They must be equally long, since the test uses one index for both.
void tst_formulaire::resultats_data()
{
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QStringList>("cellules");
    QTest::addColumn<QStringList>("textes");
    // The text Qt Designer gives a new label. Finding it in a value cell shows that nothing has
    // been written there yet.
    const QString valeur = QStringLiteral("TextLabel");
    QTest::newRow("vna")
        << "gridLayout" << QStringList{"vnaVolumeText",        "vnaVolume",
                                       "vnaSurfaceAuSolText",  "vnaSurfaceAuSol",
                                       "vnaSurfaceDeToitText", "vnaSurfaceDeToit"}
        << QStringList{
               "Volume :", valeur, "/ Surface au sol :", valeur, "/ Surface de toit :", valeur};
    QTest::newRow("dna")
        << "gridLayout_2" << QStringList{"dnaVolumeText",        "dnaVolume",
                                         "dnaSurfaceAuSolText",  "dnaSurfaceAuSol",
                                         "dnaSurfaceDeToitText", "dnaSurfaceDeToit"}
        << QStringList{
               "Volume :", valeur, "/ Surface au sol :", valeur, "/ Surface de toit :", valeur};
    // The closing empty name stands for a grid cell that holds nothing, before the spacer. The
    // eleven entries thus make twelve columns, the last being the spacer's. The mixed capitals in
    // the object names are compared as they stand.
    QTest::newRow("zome") << "gridLayout_3"
                          << QStringList{"zomeVolumeText",
                                         "zomeVolume",
                                         "ZomeSurfaceAuSolText",
                                         "ZomeSurfaceAuSol",
                                         "zomeSurfaceDeToitText",
                                         "zomeSurfaceDeToit",
                                         "label_4",
                                         "zomeHauteur",
                                         "label_3",
                                         "zomeDiametreSol",
                                         ""}
                          << QStringList{"Volume :",
                                         valeur,
                                         "/ Surface au sol :",
                                         valeur,
                                         "/ Surface de toit :",
                                         valeur,
                                         "/ Hauteur",
                                         valeur,
                                         u("/ Diamètre au sol"),
                                         valeur,
                                         ""};
    QTest::newRow("hly") << "gridLayout_4"
                         << QStringList{"hlyVolumeText",          "hlyVolume",
                                        "hlySurfaceAuSolText",    "hlySurfaceAuSol",
                                        "hlySurfaceDeToitText",   "hlySurfaceDeToit",
                                        "hlySurfaceDeToitText_3", "hlySurfaceMur",
                                        "hlySurfaceDeToitText_2", "hlyHauteurTonoo",
                                        "hlySurfaceDeToitText_4", "hlyDiametreTonoo"}
                         << QStringList{"Volume :",          valeur, "/ Surface au sol :", valeur,
                                        "/ Surface toit :",  valeur, "/ Surface mur :",    valeur,
                                        "/ Hauteur tonoo :", valeur, "/ Diametre tonoo :", valeur};
    QTest::newRow("geo") << "gridLayout_5"
                         << QStringList{"geoVolumeText",        "geoVolume",
                                        "geoSurfaceAuSolText",  "geoSurfaceAuSol",
                                        "geoSurfaceDeToitText", "geoSurfaceDeToit",
                                        "geoHauteurReelleText", "geoHauteurReelle",
                                        "geoDiametreSoleText",  "geoDiametreSol"}
                         << QStringList{"Volume :",
                                        valeur,
                                        "/ Surface au sol :",
                                        valeur,
                                        "/ Surface toit :",
                                        valeur,
                                        u("/ Hauteur réelle :"),
                                        valeur,
                                        u("/ Diamètre au sol :"),
                                        valeur};
}

// One row of captions and values, closed by a spacer in the last column.
void tst_formulaire::resultats()
{
    QFETCH(QString, grille);
    QFETCH(QStringList, cellules);
    QFETCH(QStringList, textes);

    auto *rangee = formulaire_->findChild<QGridLayout *>(grille);
    QVERIFY(rangee);
    QCOMPARE(rangee->rowCount(), 1);
    // One more than the cells listed, for the spacer: the six cells of "vna" give seven columns.
    QCOMPARE(rangee->columnCount(), cellules.size() + 1);
    for (int colonne = 0; colonne < cellules.size(); ++colonne) {
        QLayoutItem *element = rangee->itemAtPosition(0, colonne);
        // An empty name asserts that the cell is vacant, then moves on, as there is no label to
        // compare.
        if (cellules.at(colonne).isEmpty()) {
            QVERIFY(element == nullptr);
            continue;
        }
        QVERIFY(element);
        auto *etiquette = qobject_cast<QLabel *>(element->widget());
        QVERIFY(etiquette);
        QCOMPARE(etiquette->objectName(), cellules.at(colonne));
        QCOMPARE(etiquette->text(), textes.at(colonne));
    }
    // spacerItem() gives null for an item that holds a widget, so a label in the last column would
    // fail here.
    QVERIFY(rangee->itemAtPosition(0, cellules.size())->spacerItem());
    QCOMPARE(rangee->contentsMargins().top(), 5);
}

// The rich-text labels: white, word-wrapped, links opened, selectable text;
// the point tables are not scaled.
void tst_formulaire::textesRiches()
{
    // The labels in this list scale their contents and those in tables do not. The loop below
    // takes its expected value from membership here, so a name must stand in one list only.
    const QStringList echelle{"vnaDonneesGeneralesATousChevronsTexte",
                              "vnatableChevronDroiteText",
                              "vnatableChevronGaucheText",
                              "vnaChevronTronqueTexte",
                              "vnatableChevronTronqueText",
                              "dnaChevronNumeroTexte",
                              "dnatableChevronNumeroText",
                              "zomeLosangeTexte",
                              "hlyPercheGeneralText",
                              "hlyPoteauxGeneralText",
                              "hlyPoteauMontantAText",
                              "hlyPoteauMontantCtext",
                              "hlyPoteauMontantBtext",
                              "hlyCroixGeneralTexte",
                              "hlyTraverseGeneralTexte",
                              "hlyToileMorceauTable",
                              "geoFacesText",
                              "geoMontantText",
                              "geoSommetTexte"};
    const QStringList tables{"hlyPercheTable", "hlytablePoteauMontantA", "hlytablePoteauMontantC",
                             "hlyTableCroix", "hlytableTraverseText"};
    // No link by keyboard: the text can be selected by mouse or keyboard, while links answer to
    // the mouse alone.
    const Qt::TextInteractionFlags selection =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse;
    // Both lists share every other property, hence one loop over the two joined.
    for (const QString &nom : echelle + tables) {
        auto *etiquette = formulaire_->findChild<QLabel *>(nom);
        QVERIFY2(etiquette, qPrintable(nom));
        QCOMPARE(etiquette->text(), QStringLiteral("TextLabel"));
        QCOMPARE(etiquette->hasScaledContents(), echelle.contains(nom));
        QVERIFY(etiquette->wordWrap());
        QCOMPARE(etiquette->margin(), 7);
        QVERIFY(etiquette->openExternalLinks());
        // Without automatic filling a label does not paint its Window colour, so the white checked
        // below would have no visible effect.
        QVERIFY(etiquette->autoFillBackground());
        QCOMPARE(etiquette->frameShape(), QFrame::NoFrame);
        // The colour group is named so that the result does not depend on whether the window
        // happens to be active, which it is not here.
        QCOMPARE(etiquette->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
        QCOMPARE(etiquette->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(Qt::black));
        QCOMPARE(etiquette->palette().color(QPalette::Disabled, QPalette::Text),
                 QColor(127, 127, 127));
        // One label differs from the rest: its links work but its text cannot be selected. The
        // exception is tested as such, so giving it the common flags would fail as well.
        QCOMPARE(etiquette->textInteractionFlags(), nom == QLatin1String("hlyPoteauMontantBtext")
                                                        ? Qt::LinksAccessibleByMouse
                                                        : selection);
    }

    // These areas fill themselves with white, matching the labels above. scrollArea_8, checked
    // after the loop, does not fill itself and is therefore kept out of the list.
    for (const char *nom : {"scrollArea", "scrollArea_2", "scrollArea_5", "scrollArea_7",
                            "scrollArea_3", "scrollArea_9", "scrollArea_11", "scrollArea_12",
                            "scrollArea_6", "scrollArea_4", "scrollArea_10", "scrollArea_13"}) {
        auto *zone = objet<QScrollArea>(nom);
        QVERIFY(zone);
        QVERIFY(zone->widgetResizable());
        QVERIFY(zone->autoFillBackground());
        QCOMPARE(zone->palette().color(QPalette::Window), QColor(Qt::white));
    }
    auto *plan = objet<QScrollArea>("scrollArea_8");
    QVERIFY(plan);
    QVERIFY(!plan->autoFillBackground());

    // The geodesic type tables are table views, empty until the tab fills them.
    for (const char *nom : {"geoFacesTable", "geoMontantTable", "geoSommetTable"}) {
        auto *table = objet<QTableView>(nom);
        QVERIFY2(table, nom);
        // A table view that has been given no model reports null, so this holds only as long as no
        // controller has set one.
        QVERIFY(!table->model());
    }
}

// The flag separates read-only areas whose links open, made with QTextBrowser, from plain
// QTextEdit ones.
void tst_formulaire::zonesTexte_data()
{
    QTest::addColumn<bool>("navigateur");
    for (const char *nom :
         {"vnaAideConstruction", "vnadebittexte", "dnaAideConstruction", "dnadebittexte",
          "zomeAideConstruction", "zomedebittexte", "hlyDebitTexte"})
        QTest::newRow(nom) << false;
    for (const char *nom : {"hlyAideConstruction", "hlyExplicationToile", "geoAideConstruction"})
        QTest::newRow(nom) << true;
}

void tst_formulaire::zonesTexte()
{
    QFETCH(bool, navigateur);
    // QTextBrowser derives from QTextEdit, so this one search finds both kinds and the cast below
    // tells them apart.
    auto *zone = objet<QTextEdit>(QTest::currentDataTag());
    QVERIFY(zone);
    QVERIFY(zone->isReadOnly());
    QVERIFY(zone->toPlainText().isEmpty());
    auto *lien = qobject_cast<QTextBrowser *>(zone);
    // Works in both directions: a row marked false fails if its area is a browser, and a row
    // marked true fails if it is not.
    QCOMPARE(lien != nullptr, navigateur);
    if (lien)
        QVERIFY(lien->openExternalLinks());
}

// centre says whether the picture is centred, image whether the label already has one at this
// stage. Equal minimum and maximum sizes mean a fixed size.
void tst_formulaire::images_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<bool>("image");
    const QString wv = QStringLiteral("les points w sont derriere, les points V sont devant");
    // Most drawings may grow slightly between these two sizes, from 526 by 145 to 540 by 150. The
    // other rows give one size twice.
    const QSize petite(526, 145), grande(540, 150);
    QTest::newRow("label_13") << QSize(150, 150) << QSize(150, 150) << QString() << false << true;
    QTest::newRow("label_9") << QSize(150, 150) << QSize(150, 150) << QString() << false << true;
    QTest::newRow("label_10") << QSize(150, 150) << QSize(150, 150) << QString() << false << true;
    QTest::newRow("label_8") << petite << grande << wv << true << true;
    QTest::newRow("label_7") << petite << grande << wv << true << true;
    QTest::newRow("vnaimageChevronTronque") << petite << grande << QString() << true << false;
    QTest::newRow("dnaimageChevron") << petite << grande << QString() << true << false;
    QTest::newRow("zomimageLosange")
        << QSize(358, 320) << QSize(358, 320) << QString() << true << false;
    QTest::newRow("label_12") << petite << grande << wv << true << true;
    QTest::newRow("label_15") << petite << grande << wv << true << true;
    QTest::newRow("label_14") << petite << grande << wv << true << true;
    QTest::newRow("hlyCroixDessin") << petite << grande << wv << true << true;
    QTest::newRow("hlyTraverseDessin") << petite << grande << QString() << true << true;
    QTest::newRow("label_16") << QSize(428, 325) << QSize(428, 325) << wv << true << true;
    QTest::newRow("label_17") << QSize(461, 119) << QSize(461, 119) << wv << true << true;
}

void tst_formulaire::images()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QString, bulle);
    QFETCH(bool, centre);
    QFETCH(bool, image);

    auto *etiquette = objet<QLabel>(QTest::currentDataTag());
    QVERIFY(etiquette);
    QCOMPARE(etiquette->minimumSize(), minimum);
    QCOMPARE(etiquette->maximumSize(), maximum);
    QCOMPARE(etiquette->toolTip(), bulle);
    QVERIFY(etiquette->hasScaledContents());
    // A QLabel shows either a text or a picture, so an empty text goes with each row, whether its
    // picture is there or still to come.
    QVERIFY(etiquette->text().isEmpty());
    // Comparing a comparison with the flag checks both cases: a row marked false fails if the
    // label turns out to be centred.
    QCOMPARE(etiquette->alignment() == Qt::AlignCenter, centre);
    // The fixed pictures come from the embedded resources; the others are
    // set by their structure once it is computed.
    QCOMPARE(!etiquette->pixmap(Qt::ReturnByValue).isNull(), image);
}

// The tags are names of layouts, not of widgets. Single views go in horizontal boxes and the
// places for several drawings in grids.
void tst_formulaire::emplacementsVues_data()
{
    QTest::addColumn<QString>("classe");
    for (const char *nom :
         {"layout3dvna", "layout3dvnaChevronGauche", "layout3dvnaChevronDroite",
          "layout3dvnaChevronTronque", "layout3ddna", "layout3ddnaChevron", "layout3dzome",
          "layout3dzomelosange", "layout3dhly", "layout3dhlyTraverse", "layout3dhlyCroix",
          "layout3dhlyPoteauGeneral", "layout3dhlyPoteauMontantA", "layout3dhlyPoteauMontantB",
          "layout3dhlyPoteauMontantC", "layout3dhlyPerche", "layout3dgeo"})
        QTest::newRow(nom) << QStringLiteral("QHBoxLayout");
    for (const char *nom : {"hlyGrilleToileGeneral", "hlyToileMorceauGrille", "geoFaceGrille",
                            "geoSommetsGrilleImages"})
        QTest::newRow(nom) << QStringLiteral("QGridLayout");
}

// The places that receive the views and drawings are empty layouts.
void tst_formulaire::emplacementsVues()
{
    QFETCH(QString, classe);
    auto *place = objet<QLayout>(QTest::currentDataTag());
    QVERIFY(place);
    // The layout was looked up under its base class, so its real kind still has to be checked by
    // name.
    QCOMPARE(QString::fromLatin1(place->metaObject()->className()), classe);
    // Items already present would sit before whatever is added later, so each place must start
    // with none.
    QCOMPARE(place->count(), 0);
    // For a grid, spacing() gives -1 when the horizontal and vertical gaps differ, so 6 means that
    // both are 6.
    QCOMPARE(place->spacing(), 6);
}

// Collects single properties that fit none of the tables above, such as cursors, help texts, fixed
// widths and group titles.
void tst_formulaire::etatInitial()
{
    // Agrees with the first entry of vnaChoixTypeVoute being selected, "régulier avec faîtière":
    // the curvature radius is greyed out while the ridge group and its distance label are
    // available.
    QVERIFY(!objet<QLabel>("vnaRayonCourbureVouteTexte")->isEnabled());
    QVERIFY(objet<QGroupBox>("vnaFaitiereTexte")->isEnabled());
    QVERIFY(objet<QLabel>("vnaDistanceNoeudFaitiereTexte")->isEnabled());
    // The zome's method list starts on "Simple", and this group is disabled in that state. A
    // disabled group disables the widgets inside it too.
    QVERIFY(!objet<QGroupBox>("zomeGroupeChevronsMethode1")->isEnabled());
    QCOMPARE(objet<QGroupBox>("zomeGroupeChevronsMethode1")->title(), u("Planches disponibles"));
    // Only the end of the sentence is compared, so its beginning may change without touching this
    // test.
    QVERIFY(objet<QLabel>("zomeselectionLosangeTexte")
                ->text()
                .endsWith(u("veuillez allez à l'onglet suivant")));

    // The zome captions show their angle brackets as typed.
    for (const char *nom :
         {"zomeNombreOrdreTexte", "zomeNombreFormeTexte", "zomeEchelleTexte", "zomeRangeesTexte"})
        QCOMPARE(objet<QLabel>(nom)->textFormat(), Qt::PlainText);

    QCOMPARE(objet<QWidget>("hlyHauteurMur")->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(objet<QWidget>("geoHauteur")->cursor().shape(), Qt::CrossCursor);
    // The "What's This" help is a separate text from the tooltip, which the table boites holds for
    // the box and not for its label.
    QCOMPARE(objet<QLabel>("dnaDiagonaleDernierLosangetexte")->whatsThis(),
             u("Diagonale Verticale des losanges de la dernière rangée"));
    // The data for listes has no tooltip column, so this one is checked here.
    QCOMPARE(objet<QWidget>("hlyTypeCouture")->toolTip(),
             u("Choix du type de couture entre 2 morceaux pour calcul de la marge à laisser à la "
               "coupe pour assemblage"));
    QCOMPARE(objet<QComboBox>("dnaSelectionChevron")->maxVisibleItems(), 20);
    // Equal minimum and maximum widths fix the list at 526, the same as the minimum width of the
    // chevron drawings.
    QCOMPARE(objet<QComboBox>("vnaSelectionChevronTronque")->minimumWidth(), 526);
    QCOMPARE(objet<QComboBox>("vnaSelectionChevronTronque")->maximumWidth(), 526);

    // "GroupBox" is the title Qt Designer gives a new group, so both titles are still unset at
    // this stage.
    QCOMPARE(objet<QGroupBox>("vna_nombreChevronsDroiteText")->title(), QStringLiteral("GroupBox"));
    QCOMPARE(objet<QGroupBox>("vna_nombreChevronsGaucheText")->title(), QStringLiteral("GroupBox"));
    QStringList poteaux;
    // The null name puts no filter on the names, and the option keeps the search to the first
    // level, so that a group nested inside one of these sections would not be counted.
    for (QGroupBox *section :
         objet<QWidget>("scrollAreaWidgetContents_9")
             ->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        poteaux << section->title();
    // The order is that in which the sections were added to their parent, with C before B, so this
    // also fails if they are created in another order.
    QCOMPARE(poteaux, (QStringList{"Les poteaux :", "Montants A", "Montant C", "Montant B"}));
}

// The test class is declared in a .cpp file, so the moc output has to be included in that same
// file, after the class. It carries the meta-object through which Qt Test finds the private slots.
ENREGISTRER_TEST(tst_formulaire)
#include "tst_formulaire.moc"
