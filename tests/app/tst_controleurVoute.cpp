/*
 * Drives the vault tab of the main window through its real widgets and checks what the tab then
 * shows. Most tests change a box, build a second calculation from the values the form now holds,
 * and compare its results with the texts, lists, pictures and 3D objects on the pages. Because the
 * expected values are read back after the change, a correction the tab makes to a box is already
 * part of them. Warnings are collected by a boiteDialogue object that lives beside the window, and
 * tests count and read them. No window is shared: each test builds its own, so one starts from the
 * form's initial values whatever ran before.
 */
#include "lanceurTests.h"

#include "GLWidget.h"
#include "boiteDialogue.h"
#include "fenPrincipale.h"
#include "issuesVoute.h"
#include "rapport.h"
#include "saisieIssue.h"
#include "vouteNidAbeille.h"
#include "vouteNidAbeille3D.h"
#include "vuesFormulaire.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>
#include <algorithm>
#include <memory>

namespace {

using namespace essaisFormulaire;

// The 3D object a view shows.
constexpr auto modele = &modeleDe<vouteNidAbeille3D>;

// A calculation fed with the vault tab's current values, as the tab feeds its own.
std::unique_ptr<vouteNidAbeille> calculDuFormulaire(const QWidget &f)
{
    auto v = std::make_unique<vouteNidAbeille>();
    // The arguments are positional and mostly doubles, so two swapped boxes would still compile
    // and only show up as wrong figures. Values go in as the boxes hold them: a board width in
    // centimetres is passed undivided, and the calculation returns it in metres.
    v->setParametres(
        objet<QComboBox>(f, "vnaChoixTypeVoute")->currentIndex(),
        objet<QSpinBox>(f, "vnaAngleBeta")->value(), boite(f, "vnaProfondeurVoute")->value(),
        boite(f, "vnaHauteurVoute")->value(), boite(f, "vnaPortee")->value(),
        boite(f, "vnaRayonCourbureVoute")->value(),
        objet<QSpinBox>(f, "vnaRangeesVerticales")->value(),
        boite(f, "vnaEpaisseurChevron")->value(), boite(f, "vnaRetombeeChevron")->value(),
        boite(f, "vnaEpaisseurFaitiere")->value(), boite(f, "vnaRetombeeFaitiere")->value(),
        boite(f, "vnaEpaisseurRive")->value(), boite(f, "vnaEpaisseurSabliere")->value(),
        boite(f, "vnaDecalageNoeud")->value(), boite(f, "vnaDistanceNoeudFaitiere")->value(),
        boite(f, "vnaDistanceNoeudSabliere")->value(),
        boite(f, "vnaDistanceNoeudRiveGauche")->value());
    return v;
}

// The picture of each kind of truncated rafter that has one.
QString imageDuGenre(int genre)
{
    // Several kinds share one picture: 0 and 1 both give vnaDroitCoupeBas, so two different kinds
    // may well look the same on the page. Kinds 4, 7, 13 and 14 have no entry.
    const QMap<int, QString> images = {
        {0, "vnaDroitCoupeBas"},    {1, "vnaDroitCoupeBas"},   {2, "vnaDroitCoupeHaut"},
        {3, "vnaDroitCoupeHaut"},   {5, "vnaCoupeDeuxBouts"},  {6, "vnaCoupeDeuxBouts"},
        {8, "vnaGaucheCoupeHaut"},  {9, "vnaGaucheCoupeBas"},  {10, "vnaGaucheCoupeBas"},
        {11, "vnaGaucheCoupeHaut"}, {12, "vnaCoupeDeuxBouts"}, {15, "vnaCoupeDeuxBouts"}};
    // The lookup is guarded because a missing kind would otherwise give the bare folder path,
    // which is not empty, and the search for a type with a picture relies on isEmpty() to skip
    // such kinds.
    return images.contains(genre) ? QStringLiteral(":/images/vna/") + images.value(genre)
                                  : QString();
}

// The picture shown on the page, brought to a fixed pixel format. QImage counts two images of
// different formats as unequal even when they look alike, so this and the expected picture must go
// through the same conversion.
QImage imageDe(const QWidget &f)
{
    return objet<QLabel>(f, "vnaimageChevronTronque")
        ->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The expected counterpart of imageDe(). A kind without a picture gives a null image, which equals
// what imageDe() returns for a label whose pixmap is null.
QImage imageDuGenreAffichee(int genre)
{
    return QPixmap(imageDuGenre(genre)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Titles by which the tests recognise a warning. They must match the tab's wording exactly, since
// a changed title would make the filtered lists come back empty.
const char *const titreRayon = "Rayon de courbure trop faible";
const char *const titreLargeur = "Modification de la largeur des planches";
const char *const titreLargeurImpossible = "Largeur des planches insuffisante";

} // namespace

// The vault tab driven through the real form: values typed into its
// widgets reach the calculation, the four views and the displays.
class tst_controleurVoute : public QObject
{
    Q_OBJECT

private slots:
    void constructionSansAvertissement()
    {
        // Declared before the window so that it is already in place while the constructor runs; a
        // warning raised during construction would then be in its list.
        boiteDialogue repondeur;
        fenPrincipale f;
        QVERIFY(repondeur.boites().isEmpty());
        // A view builds its object when it is first shown or rebuilt; the
        // filled type list has re-targeted the truncated view already.
        for (const char *nom :
             {"layout3dvna", "layout3dvnaChevronGauche", "layout3dvnaChevronDroite"}) {
            GLWidget *v = vue(f, nom);
            QVERIFY2(v, nom);
            QVERIFY(!modele(v));
        }
        QVERIFY(vue(f, "layout3dvnaChevronTronque"));
        // Selection 0 is the first entry of the truncated type list, the one the list starts on.
        QCOMPARE(modele(vue(f, "layout3dvnaChevronTronque"))->selection, 0);
        QCOMPARE(vue(f, "layout3dvnaChevronGauche")->size(), QSize(280, 320));
        QCOMPARE(vue(f, "layout3dvnaChevronTronque")->size(), QSize(280, 320));
        auto calcul = calculDuFormulaire(f);
        // The expected text has one decimal, a no-break space before the unit and an ordinary
        // space at the end; all of them count in the comparison.
        QCOMPARE(texteDe(f, "vnaVolume"), rapport::nombre(calcul->volume(), 1) + "\u00A0m3 ");
        QCOMPARE(objet<QGroupBox>(f, "vna_nombreChevronsGaucheText")->title(),
                 QString::number(calcul->nombreChevronsGauche()) + " chevrons penchés à gauche");
    }

    void profondeurChangeLaVoute()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        GLWidget *principale = vue(f, "layout3dvna");
        // Gives the main view an object to compare with, since it has none just after
        // construction. The value must differ from the box's initial one, as setValue() signals
        // nothing when the value stays the same.
        boite(f, "vnaProfondeurVoute")->setValue(12);
        QPointer<vouteNidAbeille3D> avant = modele(principale);
        QVERIFY(avant);
        // The count and the texts are copied now because the object they describe is gone after
        // the next change.
        const int piecesAvant = avant->listePieces1.size();
        const QString volumeAvant = texteDe(f, "vnaVolume");
        const QString toitAvant = texteDe(f, "vnaSurfaceDeToit");

        boite(f, "vnaProfondeurVoute")->setValue(20);
        QVERIFY(repondeur.boites().isEmpty());
        // A QPointer turns null when its object is destroyed, so this shows that the view released
        // the old vault and did not merely stop showing it.
        QVERIFY(avant.isNull());
        vouteNidAbeille3D *apres = modele(principale);
        QVERIFY(apres);
        QCOMPARE(apres->modeVue, 0);
        QVERIFY(apres->listePieces1.size() > piecesAvant);
        QCOMPARE(apres->calcul->profondeur(), 20.0);

        auto calcul = calculDuFormulaire(f);
        QVERIFY(texteDe(f, "vnaVolume") != volumeAvant);
        QVERIFY(texteDe(f, "vnaSurfaceDeToit") != toitAvant);
        QCOMPARE(texteDe(f, "vnaVolume"), rapport::nombre(calcul->volume(), 1) + "\u00A0m3 ");
        QCOMPARE(texteDe(f, "vnaSurfaceDeToit"),
                 rapport::nombre(calcul->surfaceDeToit(), 1) + "\u00A0m2 ");
        // A figure worked out by hand, not taken from the calculation: a depth of 20 m times the
        // initial span of 8 m gives 160 m2.
        QCOMPARE(texteDe(f, "vnaSurfaceAuSol"), QStringLiteral("160.0\u00A0m2 "));
        QCOMPARE(objet<QGroupBox>(f, "vna_nombreChevronsDroiteText")->title(),
                 QString::number(calcul->nombreChevronsDroite()) + " chevrons penchés à droite");
        // The whole vault's OBJ text as the export gets it from the view.
        QCOMPARE(principale->texteObj(), apres->texteObj());
    }

    // Choosing a truncated type shows it in the detail view, its text, its
    // table and its picture, and touches nothing else of the tab.
    void choixDuTypeTronque()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        // Besides changing the vault, this makes the tab build the objects of the views that start
        // empty. Without them the pointers kept below would be null from the start and the check
        // that they survive would fail.
        boite(f, "vnaProfondeurVoute")->setValue(12);
        auto calcul = calculDuFormulaire(f);
        QComboBox *liste = objet<QComboBox>(f, "vnaSelectionChevronTronque");
        QStringList elements;
        for (int k = 0; k < liste->count(); ++k)
            elements << liste->itemText(k);
        QCOMPARE(elements, calcul->listeChevronsTronques());
        QVERIFY(liste->count() > 2);
        QCOMPARE(liste->currentIndex(), 0);
        GLWidget *detail = vue(f, "layout3dvnaChevronTronque");
        QCOMPARE(modele(detail)->selection, 0);
        QCOMPARE(texteDe(f, "vnaChevronTronqueTexte"), calcul->texteChevronTronque(0));
        QCOMPARE(texteDe(f, "vnatableChevronTronqueText"), calcul->tableChevronTronque(0));
        QCOMPARE(imageDe(f), imageDuGenreAffichee(calcul->genreChevronTronque(0)));
        QCOMPARE(texteDe(f, "vnaDonneesGeneralesATousChevronsTexte"), calcul->texteChevrons());
        QCOMPARE(texteDe(f, "vnatableChevronDroiteText"), calcul->tableChevronDroite());
        QCOMPARE(objet<QTextEdit>(f, "vnadebittexte")->toPlainText().isEmpty(), false);

        // A type whose picture differs from the first one's.
        int choisi = -1;
        // Stops at the first entry whose picture exists and differs from that of entry 0. With a
        // shared picture, such as kinds 0 and 1 have, the later comparison would pass even if the
        // label had not been refreshed.
        for (int k = 1; k < liste->count() && choisi < 0; ++k)
            if (imageDuGenre(calcul->genreChevronTronque(k))
                    != imageDuGenre(calcul->genreChevronTronque(0))
                && !imageDuGenre(calcul->genreChevronTronque(k)).isEmpty())
                choisi = k;
        QVERIFY(choisi > 0);

        // The three other views must keep the very same objects, while the detail view must
        // replace its own. Comparing texts alone would not reveal a needless rebuild of the whole
        // vault.
        QList<QPointer<vouteNidAbeille3D>> autres;
        for (const char *nom :
             {"layout3dvna", "layout3dvnaChevronGauche", "layout3dvnaChevronDroite"})
            autres << QPointer<vouteNidAbeille3D>(modele(vue(f, nom)));
        QPointer<vouteNidAbeille3D> ancienDetail = modele(detail);
        const QString volume = texteDe(f, "vnaVolume");
        const QString guide = objet<QTextEdit>(f, "vnaAideConstruction")->toHtml();

        liste->setCurrentIndex(choisi);
        QVERIFY(repondeur.boites().isEmpty());
        QVERIFY(ancienDetail.isNull());
        QCOMPARE(modele(detail)->selection, choisi);
        QCOMPARE(modele(detail)->listePieces1.size(), 6);
        QCOMPARE(texteDe(f, "vnaChevronTronqueTexte"), calcul->texteChevronTronque(choisi));
        QCOMPARE(texteDe(f, "vnatableChevronTronqueText"), calcul->tableChevronTronque(choisi));
        QCOMPARE(imageDe(f), imageDuGenreAffichee(calcul->genreChevronTronque(choisi)));
        for (const QPointer<vouteNidAbeille3D> &m : qAsConst(autres))
            QVERIFY(!m.isNull());
        QCOMPARE(texteDe(f, "vnaVolume"), volume);
        QCOMPARE(objet<QTextEdit>(f, "vnaAideConstruction")->toHtml(), guide);
        // The choice must not refill the list, which could also move the current index back.
        QCOMPARE(liste->count(), elements.size());
    }

    // Qt Test runs the function with the _data suffix first, then calls etatsParType() once per
    // row. Only type 2 leaves the radius to the user, and only type 1 has no ridge.
    void etatsParType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("rayon");
        QTest::addColumn<bool>("faitiere");
        QTest::newRow("régulier avec faîtière") << 0 << false << true;
        QTest::newRow("régulier sans faîtière") << 1 << false << false;
        QTest::newRow("irrégulier") << 2 << true << true;
    }

    void etatsParType()
    {
        QFETCH(int, type);
        QFETCH(bool, rayon);
        QFETCH(bool, faitiere);
        boiteDialogue repondeur;
        fenPrincipale f;
        // From another type, so that the index really changes.
        objet<QComboBox>(f, "vnaChoixTypeVoute")->setCurrentIndex(type == 1 ? 2 : 1);
        // The starting type is picked so that states have to flip. Type 1 comes from 2, where
        // radius and ridge are both enabled, and must disable both; type 2 comes from 1 and must
        // enable both; type 0 comes from 1 and must bring the ridge back.
        objet<QComboBox>(f, "vnaChoixTypeVoute")->setCurrentIndex(type);
        QCOMPARE(boite(f, "vnaRayonCourbureVoute")->isEnabled(), rayon);
        QCOMPARE(objet<QLabel>(f, "vnaRayonCourbureVouteTexte")->isEnabled(), rayon);
        QCOMPARE(objet<QGroupBox>(f, "vnaFaitiereTexte")->isEnabled(), faitiere);
        QCOMPARE(boite(f, "vnaEpaisseurFaitiere")->isEnabled(), faitiere);
        QCOMPARE(boite(f, "vnaDistanceNoeudFaitiere")->isEnabled(), faitiere);
        QCOMPARE(objet<QLabel>(f, "vnaDistanceNoeudFaitiereTexte")->isEnabled(), faitiere);
        QCOMPARE(modele(vue(f, "layout3dvna"))->calcul->typeVoute(), type);
    }

    // Span 8 m, height 4 m, ridge 10 cm and sill 4 cm: the arc cannot have
    // a radius below 2.797 m, written to the box's two decimals as 2.80.
    void rayonTropFaible()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        objet<QComboBox>(f, "vnaChoixTypeVoute")->setCurrentIndex(2);
        // Switching to the irregular type must not warn by itself, so that the single warning
        // counted below can only come from the radius typed next.
        QVERIFY(titrees(repondeur.boites(), titreRayon).isEmpty());

        // The figures agree with half the chord of the arc: half the span less half the ridge and
        // the sill is 4 - 0.05 - 0.04 = 3.91 m, the height is 4 m, and half of sqrt(3.91² + 4²) is
        // 2.797 m. So 2.79 is just too small.
        boite(f, "vnaRayonCourbureVoute")->setValue(2.79);
        const QList<boiteDialogue::Boite> boites = titrees(repondeur.boites(), titreRayon);
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites.first().texte,
                 QStringLiteral("Le rayon de courbure ne peut être inférieur à 2.80 m."));
        QCOMPARE(boites.first().icone, QMessageBox::Warning);
        // The box is not set to the limit itself but about 5 cm above it: 2.797 + 0.05 = 2.847,
        // held as 2.85 by a box of two decimals.
        QCOMPARE(boite(f, "vnaRayonCourbureVoute")->value(), 2.85);
        QCOMPARE(modele(vue(f, "layout3dvna"))->calcul->rayon(), 2.85);

        // The radius named in the message has to be accepted when it is typed. The list of
        // warnings keeps growing through the test, so a size still at 1 means that no new one was
        // raised.
        boite(f, "vnaRayonCourbureVoute")->setValue(2.80);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 1);
        QCOMPARE(boite(f, "vnaRayonCourbureVoute")->value(), 2.80);
    }

    // Regular vaults compute their radius: their height and span are not
    // checked, their ridge and sill thicknesses are.
    void rayonDesVoutesRegulieres()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        // The type is left at its initial value, a regular one whose radius box is disabled.
        // setValue() works on a disabled box all the same, so the check on the radius still runs.
        boite(f, "vnaRayonCourbureVoute")->setValue(1);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 1);
        boite(f, "vnaRayonCourbureVoute")->setValue(2.8);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 1);
        // With these two values the smallest radius rises to about 3.88 m, well above the 2.8 m in
        // the box, yet no warning may follow.
        boite(f, "vnaHauteurVoute")->setValue(6);
        boite(f, "vnaPortee")->setValue(10);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 1);
        // Any change of the ridge thickness runs the check again, now with the new span and
        // height: 5 - 0.06 - 0.04 = 4.90 m across and 6 m up give a half chord of 3.873 m. The
        // message rounds it up to 3.88, and the box gets 3.873 + 0.05, held as 3.92.
        boite(f, "vnaEpaisseurFaitiere")->setValue(12);
        const QList<boiteDialogue::Boite> boites = titrees(repondeur.boites(), titreRayon);
        QCOMPARE(boites.size(), 2);
        QCOMPARE(boites.last().texte,
                 QStringLiteral("Le rayon de courbure ne peut être inférieur à 3.88 m."));
        QVERIFY(!boite(f, "vnaRayonCourbureVoute")->isEnabled());
        QCOMPARE(boite(f, "vnaRayonCourbureVoute")->value(), 3.92);
    }

    void largeurDesPlanches_data()
    {
        // The second row's height is tuned so that the rafters need more than 490 cm but still fit
        // in the 500 cm the box allows. A change in the geometry formulas can move it out of that
        // narrow range.
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<bool>("atteintLeMaximum");
        QTest::newRow("besoin plus 10 cm") << 4.0 << false;
        QTest::newRow("la planche la plus large suffit juste") << 13.12 << true;
    }

    // The boards are widened to what the rafters need plus 10 cm, or to the
    // widest board the box allows; the message gives the width set.
    void largeurDesPlanches()
    {
        QFETCH(double, hauteur);
        QFETCH(bool, atteintLeMaximum);
        fenPrincipale f;
        QDoubleSpinBox *largeur = boite(f, "vnaRetombeeChevron");
        {
            // A separate collector takes the warnings raised while the form is prepared. It ends
            // with this block, so the one created afterwards counts only what the tested change
            // raises.
            boiteDialogue preparation;
            objet<QSpinBox>(f, "vnaAngleBeta")->setValue(80);
            boite(f, "vnaHauteurVoute")->setValue(hauteur);
        }
        // Read after the preparation, which may itself have widened the boards.
        const double avant = largeur->value();
        boiteDialogue repondeur;
        objet<QSpinBox>(f, "vnaRangeesVerticales")->setValue(1);
        // The need comes in metres and is compared in centimetres. It is computed after the tab
        // has already widened the boards, so the expected width below relies on the need not
        // changing with the width.
        const double besoin = calculDuFormulaire(f)->largeurPlancheNecessaire() * 100;
        QVERIFY(besoin > avant);
        // Ties the row to the branch it is meant for: a need of 492 cm would ask for 502 cm and be
        // held at 500, while one of 300 cm would give 310.
        QCOMPARE(besoin + 10 > 500, atteintLeMaximum);

        const QList<boiteDialogue::Boite> boites = repondeur.boites();
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites.first().titre, QString::fromLatin1(titreLargeur));
        // Rounded to one decimal as the box holds it: a need of 243.27 cm plus 10 gives 253.27,
        // kept as 253.3.
        const double attendue = atteintLeMaximum ? 500.0 : std::round((besoin + 10) * 10) / 10;
        QCOMPARE(largeur->value(), attendue);
        QCOMPARE(boites.first().texte,
                 QStringLiteral("Afin de pouvoir tailler les chevrons voulus, le programme a "
                                "automatiquement augmenté la valeur <largeur planche> à ")
                     + rapport::nombre(largeur->value(), 1)
                     + QStringLiteral(" cm dans l'onglet de paramètres <bois>."));
        // The 3D object must be built with the corrected width, not with the one that was too
        // small. The box is in centimetres and the calculation in metres.
        QCOMPARE(modele(vue(f, "layout3dvna"))->calcul->retombeeChevron(), largeur->value() / 100);
    }

    // Rafters wider than the widest board: one message, and no width is
    // claimed that the box does not hold.
    void planchesTropEtroites()
    {
        fenPrincipale f;
        QDoubleSpinBox *largeur = boite(f, "vnaRetombeeChevron");
        {
            // Here the height is left for last, so that the step to 20 m is the one that takes the
            // need past the widest board.
            boiteDialogue preparation;
            objet<QSpinBox>(f, "vnaAngleBeta")->setValue(80);
            objet<QSpinBox>(f, "vnaRangeesVerticales")->setValue(1);
        }
        const double avant = largeur->value();
        boiteDialogue repondeur;
        boite(f, "vnaHauteurVoute")->setValue(20);
        const double besoin = calculDuFormulaire(f)->largeurPlancheNecessaire() * 100;
        QVERIFY(besoin > 500);

        const QList<boiteDialogue::Boite> boites = repondeur.boites();
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites.first().titre, QString::fromLatin1(titreLargeurImpossible));
        QVERIFY(boites.first().texte.contains(QStringLiteral("500.0 cm")));
        // The message may name the 500 cm limit but not the width needed, which the user could not
        // enter, nor say that the width was increased.
        QVERIFY(!boites.first().texte.contains(rapport::nombre(besoin, 1) + QStringLiteral(" cm")));
        QVERIFY(!boites.first().texte.contains(QStringLiteral("augmenté")));
        QCOMPARE(largeur->value(), avant);
        // The warning names the results row's way out, within the boxes.
        auto calcul = calculDuFormulaire(f);
        // Checked first because the expected ending is built from this text; with none, the
        // sentence would name no way out at all.
        QVERIFY(!calcul->issueDuRefus().isEmpty());
        QVERIFY(
            boites.first().texte.endsWith(QStringLiteral("La voûte se construit par exemple avec ")
                                          + calcul->issueDuRefus() + QStringLiteral(".")));
    }

    // The way out that the results row names, typed into its boxes in the
    // shown window, builds the vault; the search's boxes are the form's.
    void issueSaisie_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("valeur");
        // Values are kept as text because they are typed key by key into the box. The last row
        // also needs 80° and a single row of rafters, which the test sets when it sees the value
        // 20.
        QTest::newRow("hauteur 0") << "vnaHauteurVoute"
                                   << "0";
        QTest::newRow("profondeur 0.2 m") << "vnaProfondeurVoute"
                                          << "0.2";
        QTest::newRow("une rangée, 80°, 20 m") << "vnaHauteurVoute"
                                               << "20";
    }

    void issueSaisie()
    {
        QFETCH(QString, nom);
        QFETCH(QString, valeur);
        // Both helpers receive this list beside boitesIssueVoute(0), so the two have to be kept in
        // step when a box is added or moved. The radius and the ridge's height are not among the
        // boxes.
        const QStringList noms = {"vnaRangeesVerticales",
                                  "vnaRetombeeChevron",
                                  "vnaAngleBeta",
                                  "vnaEpaisseurChevron",
                                  "vnaDecalageNoeud",
                                  "vnaDistanceNoeudSabliere",
                                  "vnaDistanceNoeudFaitiere",
                                  "vnaDistanceNoeudRiveGauche",
                                  "vnaEpaisseurRive",
                                  "vnaEpaisseurSabliere",
                                  "vnaEpaisseurFaitiere",
                                  "vnaProfondeurVoute",
                                  "vnaHauteurVoute",
                                  "vnaPortee"};
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        verifierBoitesDuFormulaire(f, boitesIssueVoute(0), noms);
        // Set before the height is typed, so that the refusal examined below is the one left by
        // the last entry.
        if (valeur == QStringLiteral("20")) {
            objet<QSpinBox>(f, "vnaAngleBeta")->setValue(80);
            objet<QSpinBox>(f, "vnaRangeesVerticales")->setValue(1);
        }
        // Looked up by the common base class, which finds whole-number and decimal boxes alike.
        auto *b = f.findChild<QAbstractSpinBox *>(nom);
        taper(b, valeur);
        // Enter commits the typed text; the short wait then lets pending events run before the
        // page is read.
        QTest::keyClick(b, Qt::Key_Enter);
        QTest::qWait(20);
        auto refuse = calculDuFormulaire(f);
        // The vault must really be refused at this point, otherwise entering a way out would prove
        // nothing.
        QVERIFY(!refuse->geometrieValide());
        const QString ligne = texteDe(f, "vnaVolume");
        QCOMPARE(ligne, refuse->texteErreurGeometrie());
        saisirIssue(f, boitesIssueVoute(0), noms, refuse->parametres(), ligne);
        // Calculated afresh because the boxes have changed since; the earlier object still
        // describes the refused vault.
        QVERIFY2(calculDuFormulaire(f)->geometrieValide(), qPrintable(texteDe(f, "vnaVolume")));
        // The same label carries either the volume or the refusal, and the unit at its end tells
        // that a volume is back.
        QVERIFY(texteDe(f, "vnaVolume").endsWith(QStringLiteral("m3 ")));
    }

    // A vault that cannot be built says so, with no number and no piece.
    void vouteImpossible()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "vnaHauteurVoute")->setValue(0.04);
        auto calcul = calculDuFormulaire(f);
        QVERIFY(!calcul->geometrieValide());
        QCOMPARE(texteDe(f, "vnaVolume"), calcul->texteErreurGeometrie());
        QVERIFY(!texteDe(f, "vnaVolume").isEmpty());
        // A formula that fails on an impossible shape would print as "nan" in one of these rows.
        for (const char *nom : {"vnaVolume", "vnaSurfaceDeToit", "vnaSurfaceAuSol"})
            QVERIFY(!texteDe(f, nom).contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        QCOMPARE(objet<QComboBox>(f, "vnaSelectionChevronTronque")->count(), 0);
        // The views still have an object, but one without pieces, so the previous vault does not
        // stay on screen.
        for (const char *nom : {"layout3dvna", "layout3dvnaChevronTronque"})
            QVERIFY(modele(vue(f, nom))->listePieces1.isEmpty());
        QVERIFY(objet<QLabel>(f, "vnaimageChevronTronque")->pixmap(Qt::ReturnByValue).isNull());
    }

    // A refused vault shows its sentence on every page of its tab, and no
    // count, picture, view or table of rafters that do not exist; built
    // again, the pages show the vault's rafters again.
    void pagesDuRefus_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("valeur");
        QTest::newRow("hauteur 0") << "vnaHauteurVoute"
                                   << "0";
        QTest::newRow("profondeur 0.2 m") << "vnaProfondeurVoute"
                                          << "0.2";
    }

    void pagesDuRefus()
    {
        QFETCH(QString, nom);
        QFETCH(QString, valeur);
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *b = f.findChild<QAbstractSpinBox *>(nom);
        // The box's own text is kept to be typed back at the end, which returns the form to a
        // vault that can be built.
        const QString depart = b->text();
        taper(b, valeur);
        QTest::keyClick(b, Qt::Key_Enter);
        QTest::qWait(20);
        const QString phrase = calculDuFormulaire(f)->texteErreurGeometrie();
        QVERIFY(!calculDuFormulaire(f)->geometrieValide());
        QVERIFY(!phrase.isEmpty());

        auto *onglets = objet<QTabWidget>(f, "ongletsVouteNidAbeille");
        QCOMPARE(onglets->count(), 5);
        // Each page is made current before it is read, because widgets of a hidden tab page report
        // isVisible() as false and would be skipped.
        for (int page = 0; page < onglets->count(); ++page) {
            onglets->setCurrentIndex(page);
            QTest::qWait(20);
            const QString nomPage = onglets->tabText(page);
            QStringList textes;
            // A label that has a tooltip is judged by it and not by its text, so the sentence is
            // also found when only the tooltip carries it.
            for (auto *l : onglets->widget(page)->findChildren<QLabel *>())
                if (l->isVisible())
                    textes << (l->toolTip().isEmpty() ? l->text() : l->toolTip());
            for (auto *t : onglets->widget(page)->findChildren<QTextEdit *>())
                if (t->isVisible())
                    textes << t->toPlainText();
            for (auto *v : onglets->widget(page)->findChildren<GLWidget *>())
                if (v->isVisible())
                    textes << v->refusMontre();
            // One visible place holding the sentence is enough for the page to pass; the name of
            // the tab is printed when none does.
            QVERIFY2(std::any_of(textes.cbegin(), textes.cend(),
                                 [&](const QString &t) { return t.contains(phrase); }),
                     qPrintable(nomPage));
            // The first page keeps its input boxes and their captions, so the stricter checks do
            // not apply to it.
            if (page == 0)
                continue;
            // Beyond the form's page, nothing but the sentence.
            for (auto *l : onglets->widget(page)->findChildren<QLabel *>()) {
                if (!l->isVisible())
                    continue;
                QVERIFY2(l->text().isEmpty() || l->text().contains(phrase),
                         qPrintable(nomPage + " : " + l->objectName() + " : " + l->text()));
                QVERIFY2(l->pixmap(Qt::ReturnByValue).isNull(), qPrintable(l->objectName()));
            }
            // A digit in a visible title would be a count of rafters, as in "12 chevrons penchés à
            // gauche".
            for (auto *g : onglets->widget(page)->findChildren<QGroupBox *>())
                QVERIFY2(!g->isVisible() || !g->title().contains(QRegularExpression("\\d")),
                         qPrintable(nomPage + " : " + g->title()));
            for (auto *v : onglets->widget(page)->findChildren<GLWidget *>())
                QVERIFY2(!v->isVisible(), qPrintable(nomPage));
            for (auto *c : onglets->widget(page)->findChildren<QComboBox *>())
                QVERIFY2(!c->isVisible(), qPrintable(nomPage));
        }

        // Going back matters as much as the refusal: what was hidden or emptied must reappear
        // without the window being rebuilt.
        taper(b, depart);
        QTest::keyClick(b, Qt::Key_Enter);
        QTest::qWait(20);
        auto calcul = calculDuFormulaire(f);
        QVERIFY(calcul->geometrieValide());
        onglets->setCurrentIndex(1);
        QTest::qWait(20);
        QVERIFY(objet<QGroupBox>(f, "vna_nombreChevronsDroiteText")->isVisible());
        QCOMPARE(objet<QGroupBox>(f, "vna_nombreChevronsDroiteText")->title(),
                 QString::number(calcul->nombreChevronsDroite()) + " chevrons penchés à droite");
        QVERIFY(vue(f, "layout3dvnaChevronGauche")->isVisible());
        onglets->setCurrentIndex(2);
        QTest::qWait(20);
        QVERIFY(objet<QComboBox>(f, "vnaSelectionChevronTronque")->isVisible());
        QVERIFY(vue(f, "layout3dvnaChevronTronque")->isVisible());
        QVERIFY(!objet<QLabel>(f, "vnaimageChevronTronque")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(texteDe(f, "vnaChevronTronqueTexte"), calcul->texteChevronTronque(0));
    }

    void distinctesColoreLesVues()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        QAction *action = f.findChild<QAction *>(QStringLiteral("actionCouleurs_distinctes"));
        QVERIFY(action);
        // Just after construction the main and left rafter views have no object, so reading them
        // below also requires this command to have built them.
        action->trigger();
        QVERIFY(modele(vue(f, "layout3dvna"))->couleursDistinctes);
        QCOMPARE(modele(vue(f, "layout3dvnaChevronGauche"))->codesCouleurs1, QVector<int>{2});
        // The command works as a switch: a second trigger restores the plain colour code, 0 in
        // place of 2.
        action->trigger();
        QCOMPARE(modele(vue(f, "layout3dvnaChevronGauche"))->codesCouleurs1, QVector<int>{0});
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for the test
// slots to be known to Qt.
ENREGISTRER_TEST(tst_controleurVoute)
#include "tst_controleurVoute.moc"
