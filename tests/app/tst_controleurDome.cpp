#include "lanceurTests.h"

#include "GLWidget.h"
#include "boiteDialogue.h"
#include "domenidabeille.h"
#include "domenidabeille3d.h"
#include "fenPrincipale.h"
#include "issuesDome.h"
#include "rapport.h"
#include "saisieIssue.h"
#include "vuesFormulaire.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <memory>

namespace {

using namespace essaisFormulaire;

// The 3D object a view shows.
constexpr auto modele = &modeleDe<domenidabeille3d>;

// A calculation fed with the dome tab's current values, as the tab feeds its own.
std::unique_ptr<domenidabeille> calculDuFormulaire(const QWidget &f)
{
    auto d = std::make_unique<domenidabeille>();
    d->setParametres(
        objet<QComboBox>(f, "dnaChoixTypeDome")->currentIndex(),
        boite(f, "dnaHauteurDome")->value(), boite(f, "dnaDiametreSol")->value(),
        boite(f, "dnaDiametreTonoo")->value(), boite(f, "dnaRayonCourbureDome")->value(),
        objet<QSpinBox>(f, "dnaNbreLosangesHorizontal")->value(),
        boite(f, "dnaDiagonaleDernierLosange")->value(), boite(f, "dnaEpaisseurChevron")->value(),
        boite(f, "dnaRetombeeChevron")->value(), boite(f, "dnaEpaisseurTonoo")->value(),
        boite(f, "dnaRetombeeTonoo")->value(), boite(f, "dnaEpaisseurSabliere")->value(),
        boite(f, "dnaDecalageNoeud")->value(), boite(f, "dnaDistanceNoeudTonoo")->value());
    return d;
}

// The radius the check set from its bound: the dome is built with it and
// with no radius the box holds from the bound up to it; or, where none
// builds, the bound itself.
void verifierRayonCorrige(const QWidget &f, double borne, bool construit)
{
    const double rayon = boite(f, "dnaRayonCourbureDome")->value();
    auto calcul = calculDuFormulaire(f);
    QCOMPARE(calcul->geometrieValide(), construit);
    if (!construit) {
        QCOMPARE(rayon, borne);
        return;
    }
    QVERIFY(rayon >= borne);
    parametresDome p = calcul->parametres();
    for (int centiemes = int(std::lround(borne * 100)); centiemes < std::lround(rayon * 100);
         ++centiemes) {
        p.rayonCourbure = centiemes / 100.0;
        QVERIFY2(!causeRefusDome(p).isEmpty(), qPrintable(QString::number(p.rayonCourbure)));
    }
}

QImage imageDe(const QWidget &f, const char *nom)
{
    return objet<QLabel>(f, nom)->pixmap(Qt::ReturnByValue).toImage();
}

const QString titreRayon = QStringLiteral("Rayon de courbure trop faible");
const QString titreDiametres = QStringLiteral("A noter :");
const QString texteDiametres =
    QStringLiteral("Le diamètre au sol ne peut être inférieur au diamètre du tonoo");

// Everything the tab shows agrees with a calculation fed with its values.
void verifierAffichage(const fenPrincipale &f)
{
    auto calcul = calculDuFormulaire(f);
    if (calcul->geometrieValide()) {
        QCOMPARE(texteDe(f, "dnaVolume"), rapport::nombre(calcul->volume(), 1) + "\u00A0m3 ");
        QCOMPARE(texteDe(f, "dnaSurfaceDeToit"),
                 rapport::nombre(calcul->surfaceDeToit(), 1) + "\u00A0m2 ");
        QCOMPARE(texteDe(f, "dnaSurfaceAuSol"),
                 rapport::nombre(calcul->surfaceAuSol(), 1) + "\u00A0m2 ");
    } else {
        QCOMPARE(texteDe(f, "dnaVolume"), calcul->messageGeometrie());
    }
    auto *liste = objet<QComboBox>(f, "dnaSelectionChevron");
    QStringList elements;
    for (int i = 0; i < liste->count(); ++i)
        elements << liste->itemText(i);
    QCOMPARE(elements, calcul->listeTypesChevrons());
    QCOMPARE(liste->currentIndex(), liste->count() > 0 ? 0 : -1);
    if (calcul->nombreTypesChevrons() > 0) {
        QCOMPARE(texteDe(f, "dnaChevronNumeroTexte"), calcul->texteChevron(0));
        QCOMPARE(texteDe(f, "dnatableChevronNumeroText"), calcul->tableChevron(0));
    } else {
        QCOMPARE(texteDe(f, "dnaChevronNumeroTexte"), calcul->messageGeometrie());
        QVERIFY(texteDe(f, "dnatableChevronNumeroText").isEmpty());
    }
    // A dome that cannot be built says why on its guide and timber pages.
    const bool construit = calcul->geometrieValide();
    QTextEdit guide, debit;
    guide.setHtml(construit ? calcul->texteAideConstruction() : calcul->messageGeometrie());
    debit.setHtml(construit ? calcul->texteDebit() : calcul->messageGeometrie());
    QCOMPARE(objet<QTextEdit>(f, "dnaAideConstruction")->toHtml(), guide.toHtml());
    QCOMPARE(objet<QTextEdit>(f, "dnadebittexte")->toHtml(), debit.toHtml());
    // Both views show the current dome.
    domenidabeille3d *entier = modele(vue(f, "layout3ddna"));
    QVERIFY(entier);
    QCOMPARE(entier->texteObj(), domenidabeille3d(nullptr, calcul.get(), false, 0, 0).texteObj());
    domenidabeille3d *chevron = modele(vue(f, "layout3ddnaChevron"));
    QVERIFY(chevron);
    QCOMPARE(chevron->selection, 0);
    QCOMPARE(chevron->texteObj(), domenidabeille3d(nullptr, calcul.get(), false, 1, 0).texteObj());
}

} // namespace

// The honeycomb dome tab driven through the real form.
class tst_controleurDome : public QObject
{
    Q_OBJECT

private slots:
    // H 6.5 m and 12 m on the ground: the way out the results row names,
    // typed into its boxes in the shown window, builds the dome; the
    // search's boxes are the form's.
    void issueSaisie_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("non sphérique") << 1;
        QTest::newRow("sphérique") << 0;
    }

    void issueSaisie()
    {
        QFETCH(int, type);
        QStringList noms = {"dnaNbreLosangesHorizontal",
                            "dnaDiagonaleDernierLosange",
                            "dnaRayonCourbureDome",
                            "dnaDecalageNoeud",
                            "dnaDistanceNoeudTonoo",
                            "dnaRetombeeChevron",
                            "dnaEpaisseurChevron",
                            "dnaHauteurDome",
                            "dnaDiametreSol",
                            "dnaDiametreTonoo",
                            "dnaEpaisseurSabliere"};
        if (type == 0)
            noms.removeAt(2);
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(1);
        objet<QComboBox>(f, "dnaChoixTypeDome")->setCurrentIndex(type);
        verifierBoitesDuFormulaire(f, boitesIssueDome(type), noms);
        taper(boite(f, "dnaHauteurDome"), QStringLiteral("6.5"));
        QTest::keyClick(boite(f, "dnaHauteurDome"), Qt::Key_Enter);
        taper(boite(f, "dnaDiametreSol"), QStringLiteral("12"));
        QTest::keyClick(boite(f, "dnaDiametreSol"), Qt::Key_Enter);
        auto refuse = calculDuFormulaire(f);
        QVERIFY(!refuse->geometrieValide());
        const QString ligne = texteDe(f, "dnaVolume");
        QCOMPARE(ligne, refuse->messageGeometrie());
        const int avertissements = repondeur.boites().size();
        saisirIssue(f, boitesIssueDome(type), noms, refuse->parametres(), ligne);
        QCOMPARE(repondeur.boites().size(), avertissements);
        QVERIFY2(calculDuFormulaire(f)->geometrieValide(), qPrintable(texteDe(f, "dnaVolume")));
        verifierAffichage(f);
    }

    void constructionSansAvertissement()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        QVERIFY(repondeur.boites().isEmpty());
        QVERIFY(vue(f, "layout3ddna"));
        QCOMPARE(vue(f, "layout3ddnaChevron")->size(), QSize(280, 320));
        QVERIFY(boite(f, "dnaRayonCourbureDome")->isEnabled());
        QCOMPARE(texteDe(f, "dnaVolume"), QStringLiteral("261.8\u00A0m3 "));
        QCOMPARE(texteDe(f, "dnaSurfaceDeToit"), QStringLiteral("151.9\u00A0m2 "));
        QCOMPARE(texteDe(f, "dnaSurfaceAuSol"), QStringLiteral("63.6\u00A0m2 "));
        QCOMPARE(imageDe(f, "dnaimageChevron"), QPixmap(":/images/dna/dnaDroitdeFace").toImage());
        // The whole-dome view builds its object when it is first shown.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(1);
        QTest::qWait(50);
        verifierAffichage(f);
    }

    // With the defaults and a height of 10 m the chord from the sill edge
    // to the crown edge asks for a radius of at least 5.201 m, written to
    // the box's two decimals as 5.21: the radius becomes 5.25 m.
    void rayonTropFaible()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "dnaHauteurDome")->setValue(10);
        QCOMPARE(repondeur.boites().size(), 1);
        QCOMPARE(repondeur.boites().first().titre, titreRayon);
        QCOMPARE(repondeur.boites().first().texte,
                 QStringLiteral("Le rayon de courbure ne peut être inférieur à 5.21 m."));
        QCOMPARE(repondeur.boites().first().icone, QMessageBox::Warning);
        verifierRayonCorrige(f, 5.21, true);
        verifierAffichage(f);
    }

    // Height 6.5 m, ground 12 m, tonoo 2.5 m: half the chord is 4.009 m, so
    // the 4.00 m the box holds is refused with a bound above it, which the
    // corrected radius meets.
    void borneAuxDecimalesDeLaBoite()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "dnaHauteurDome")->setValue(6.5);
        boite(f, "dnaDiametreSol")->setValue(12);
        QVERIFY(titrees(repondeur.boites(), titreRayon).isEmpty());
        boite(f, "dnaDiametreTonoo")->setValue(2.5);
        const QList<boiteDialogue::Boite> boites = titrees(repondeur.boites(), titreRayon);
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites.first().texte,
                 QStringLiteral("Le rayon de courbure ne peut être inférieur à 4.01 m."));
        verifierRayonCorrige(f, 4.01, true);
        verifierAffichage(f);
    }

    // A radius of exactly half the chord passes; a hundredth less does not.
    // Ground 9 m, tonoo 3 m, sill 50 cm, height 4.5 m: a chord of 5 m.
    // A ground diameter or a height typed that the radius cannot span sets
    // the nearest radius with which the dome is built: at the defaults, a
    // ground of 20 m asks for 4.93 m at least, with which it is refused.
    void rayonCorrigeQuiConstruit_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<double>("borne");
        QTest::newRow("sol 20 m") << "dnaDiametreSol" << 20.0 << 4.93;
        QTest::newRow("hauteur 12 m") << "dnaHauteurDome" << 12.0 << 6.17;
    }

    void rayonCorrigeQuiConstruit()
    {
        QFETCH(QString, nom);
        QFETCH(double, valeur);
        QFETCH(double, borne);
        boiteDialogue repondeur;
        fenPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(1);
        QDoubleSpinBox *typee = boite(f, nom.toLatin1().constData());
        taper(typee, QString::number(valeur));
        QTest::keyClick(typee, Qt::Key_Enter);
        QCOMPARE(typee->value(), valeur);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 1);
        verifierRayonCorrige(f, borne, true);
        verifierAffichage(f);
    }

    void rayonALaLimite()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "dnaRayonCourbureDome")->setValue(50);
        boite(f, "dnaEpaisseurSabliere")->setValue(50);
        boite(f, "dnaHauteurDome")->setValue(4.5);
        boite(f, "dnaRayonCourbureDome")->setValue(2.5);
        QVERIFY(repondeur.boites().isEmpty());
        QCOMPARE(boite(f, "dnaRayonCourbureDome")->value(), 2.5);
        boite(f, "dnaRayonCourbureDome")->setValue(2.49);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 1);
        QCOMPARE(repondeur.boites().first().texte,
                 QStringLiteral("Le rayon de courbure ne peut être inférieur à 2.50 m."));
        verifierRayonCorrige(f, 2.5, true);
        const double corrige = boite(f, "dnaRayonCourbureDome")->value();
        boite(f, "dnaRayonCourbureDome")->setValue(0);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 2);
        QCOMPARE(boite(f, "dnaRayonCourbureDome")->value(), corrige);
    }

    // The spherical dome derives its radius: the box and its label are
    // disabled, yet still checked and corrected.
    void domeSpherique()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        objet<QComboBox>(f, "dnaChoixTypeDome")->setCurrentIndex(0);
        QVERIFY(!boite(f, "dnaRayonCourbureDome")->isEnabled());
        QVERIFY(!objet<QLabel>(f, "dnaRayonCourbureDomeTexte")->isEnabled());
        QVERIFY(repondeur.boites().isEmpty());
        verifierAffichage(f);
        boite(f, "dnaHauteurDome")->setValue(10);
        QCOMPARE(titrees(repondeur.boites(), titreRayon).size(), 1);
        QCOMPARE(boite(f, "dnaRayonCourbureDome")->value(), 5.21);
        objet<QComboBox>(f, "dnaChoixTypeDome")->setCurrentIndex(1);
        QVERIFY(boite(f, "dnaRayonCourbureDome")->isEnabled());
        QVERIFY(objet<QLabel>(f, "dnaRayonCourbureDomeTexte")->isEnabled());
    }

    void diametres_data()
    {
        QTest::addColumn<QString>("modifiee");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<double>("sol");
        QTest::addColumn<double>("tonoo");
        QTest::newRow("sol égal au tonoo") << "dnaDiametreSol" << 3.0 << 3.5 << 3.0;
        QTest::newRow("sol sous le tonoo") << "dnaDiametreSol" << 1.0 << 3.5 << 3.0;
        QTest::newRow("tonoo égal au sol") << "dnaDiametreTonoo" << 9.0 << 9.0 << 8.5;
        QTest::newRow("tonoo au-delà du sol") << "dnaDiametreTonoo" << 20.0 << 9.0 << 8.5;
    }

    // The diameter just changed moves 0.5 m away from the other one.
    void diametres()
    {
        QFETCH(QString, modifiee);
        QFETCH(double, valeur);
        QFETCH(double, sol);
        QFETCH(double, tonoo);
        boiteDialogue repondeur;
        fenPrincipale f;
        f.findChild<QDoubleSpinBox *>(modifiee)->setValue(valeur);
        const auto avertissements = titrees(repondeur.boites(), titreDiametres);
        QCOMPARE(avertissements.size(), 1);
        QCOMPARE(avertissements.first().texte, texteDiametres);
        QCOMPARE(boite(f, "dnaDiametreSol")->value(), sol);
        QCOMPARE(boite(f, "dnaDiametreTonoo")->value(), tonoo);
        verifierAffichage(f);
    }

    // Corrections that the boxes clamp: a ground diameter cannot pass
    // 99.99 m, a tonoo cannot go below 0.
    void diametresBornes()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "dnaDiametreSol")->setValue(99.99);
        boite(f, "dnaDiametreTonoo")->setValue(99.7);
        QVERIFY(titrees(repondeur.boites(), titreDiametres).isEmpty());
        boite(f, "dnaDiametreSol")->setValue(50);
        QCOMPARE(titrees(repondeur.boites(), titreDiametres).size(), 1);
        QCOMPARE(boite(f, "dnaDiametreSol")->value(), 99.99);

        boite(f, "dnaDiametreTonoo")->setValue(0);
        boite(f, "dnaDiametreSol")->setValue(0.3);
        boite(f, "dnaDiametreTonoo")->setValue(2);
        QCOMPARE(titrees(repondeur.boites(), titreDiametres).size(), 2);
        QCOMPARE(boite(f, "dnaDiametreTonoo")->value(), 0.0);
        QVERIFY(boite(f, "dnaDiametreTonoo")->value() < boite(f, "dnaDiametreSol")->value());
    }

    // Typing 12 over the ground diameter: nothing is judged while the number
    // is typed, not even the first digit, narrower than the tonoo; Enter
    // commits the 12 m typed, wider than the tonoo, without a warning.
    void saisieChiffreParChiffre()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(1);
        QDoubleSpinBox *sol = boite(f, "dnaDiametreSol");
        QList<double> valeurs;
        connect(sol, QOverload<double>::of(&QDoubleSpinBox::valueChanged),
                [&](double v) { valeurs << v; });
        sol->setFocus();
        sol->selectAll();
        QTest::keyClick(sol, Qt::Key_1);
        QTest::keyClick(sol, Qt::Key_2);
        QVERIFY(valeurs.isEmpty());
        QTest::keyClick(sol, Qt::Key_Enter);
        QCOMPARE(valeurs, QList<double>{12.0});
        QCOMPARE(sol->value(), 12.0);
        QVERIFY(repondeur.boites().isEmpty());
    }

    // Choosing a rafter type re-targets its view, its text, its table and
    // its picture, and recomputes nothing.
    void choixDuType()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(1);
        QTest::qWait(50);
        auto calcul = calculDuFormulaire(f);
        QVERIFY(calcul->nombreTypesChevrons() > 2);
        const QString volume = texteDe(f, "dnaVolume");
        const QString guide = objet<QTextEdit>(f, "dnaAideConstruction")->toHtml();
        const QString debit = objet<QTextEdit>(f, "dnadebittexte")->toHtml();
        const QString entier = modele(vue(f, "layout3ddna"))->texteObj();
        auto *liste = objet<QComboBox>(f, "dnaSelectionChevron");
        for (int t : {1, 2, calcul->nombreTypesChevrons() - 1, 0}) {
            liste->setCurrentIndex(t);
            domenidabeille3d *chevron = modele(vue(f, "layout3ddnaChevron"));
            QVERIFY(chevron);
            QCOMPARE(chevron->selection, t);
            QCOMPARE(chevron->texteObj(),
                     domenidabeille3d(nullptr, calcul.get(), false, 1, t).texteObj());
            QCOMPARE(texteDe(f, "dnaChevronNumeroTexte"), calcul->texteChevron(t));
            QCOMPARE(texteDe(f, "dnatableChevronNumeroText"), calcul->tableChevron(t));
            QCOMPARE(imageDe(f, "dnaimageChevron"),
                     QPixmap(QStringLiteral(":/images/") + calcul->dessinChevron(t)).toImage());
            QVERIFY(!QPixmap(QStringLiteral(":/images/") + calcul->dessinChevron(t)).isNull());
        }
        QVERIFY(calcul->chevronPencheAGauche(1));
        QCOMPARE(texteDe(f, "dnaVolume"), volume);
        QCOMPARE(objet<QTextEdit>(f, "dnaAideConstruction")->toHtml(), guide);
        QCOMPARE(objet<QTextEdit>(f, "dnadebittexte")->toHtml(), debit);
        QCOMPARE(modele(vue(f, "layout3ddna"))->texteObj(), entier);
        QVERIFY(repondeur.boites().isEmpty());
    }

    // A change of any value refreshes the whole tab, and a new computation
    // brings the list back to its first type.
    void changementDeValeur()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        objet<QComboBox>(f, "dnaSelectionChevron")->setCurrentIndex(2);
        objet<QSpinBox>(f, "dnaNbreLosangesHorizontal")->setValue(50);
        QVERIFY(calculDuFormulaire(f)->geometrieValide());
        verifierAffichage(f);
        boite(f, "dnaDecalageNoeud")->setValue(0);
        verifierAffichage(f);
        boite(f, "dnaRetombeeChevron")->setValue(30);
        verifierAffichage(f);
        QVERIFY(repondeur.boites().isEmpty());
    }

    // "Couleurs distinctes" rebuilds both dome views with the rafter
    // types' colours, keeping the chosen type, and back.
    void couleursDistinctes()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        objet<QComboBox>(f, "dnaSelectionChevron")->setCurrentIndex(3);
        QAction *action = objet<QAction>(f, "actionCouleurs_distinctes");
        action->trigger();
        domenidabeille3d *entier = modele(vue(f, "layout3ddna"));
        domenidabeille3d *chevron = modele(vue(f, "layout3ddnaChevron"));
        QVERIFY(entier && chevron);
        QVERIFY(entier->couleursDistinctes && chevron->couleursDistinctes);
        QCOMPARE(chevron->selection, 3);
        QCOMPARE(chevron->codesCouleurs1, QVector<int>{3});
        QVERIFY(entier->codesCouleurs2.contains(1));
        action->trigger();
        entier = modele(vue(f, "layout3ddna"));
        chevron = modele(vue(f, "layout3ddnaChevron"));
        QVERIFY(!entier->couleursDistinctes && !chevron->couleursDistinctes);
        QCOMPARE(chevron->codesCouleurs1, QVector<int>{0});
        QVERIFY(!entier->codesCouleurs2.contains(1));
    }

    // Both views draw: the dome, filled and as wire lines, and the rafter,
    // framed as the view opens.
    void vuesDessinent()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1177, 698);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(1);
        QTest::qWait(100);
        GLWidget *entier = vue(f, "layout3ddna");
        const QImage plein = entier->capturerImage();
        QVERIFY(partDessinee(plein) > 0.1);
        entier->passerEnFilaire();
        const QImage filaire = entier->capturerImage();
        QVERIFY(partDessinee(filaire) > 0.02);
        QVERIFY(partDessinee(filaire) < partDessinee(plein));

        objet<QTabWidget>(f, "ongletsDomeNidAbeille")->setCurrentIndex(1);
        objet<QComboBox>(f, "dnaSelectionChevron")->setCurrentIndex(1);
        QTest::qWait(100);
        GLWidget *chevron = vue(f, "layout3ddnaChevron");
        QVERIFY(partDessinee(chevron->capturerImage()) > 0.01);
    }

    // A dome whose rows cannot reach the sill says so in French on its tab
    // and shows no number, no type and no model.
    void domeImpossible()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "dnaDiagonaleDernierLosange")->setValue(400);
        boite(f, "dnaHauteurDome")->setValue(0.5);
        auto calcul = calculDuFormulaire(f);
        QVERIFY(!calcul->geometrieValide());
        QCOMPARE(texteDe(f, "dnaVolume"), calcul->messageGeometrie());
        QVERIFY(!calcul->messageGeometrie().isEmpty());
        QVERIFY(texteDe(f, "dnaSurfaceDeToit").isEmpty());
        QCOMPARE(objet<QComboBox>(f, "dnaSelectionChevron")->count(), 0);
        QCOMPARE(texteDe(f, "dnaChevronNumeroTexte"), calcul->messageGeometrie());
        QVERIFY(texteDe(f, "dnatableChevronNumeroText").isEmpty());
        QVERIFY(imageDe(f, "dnaimageChevron").isNull());
        QVERIFY(modele(vue(f, "layout3ddna"))->listePieces1.isEmpty());
        QVERIFY(modele(vue(f, "layout3ddnaChevron"))->listePieces1.isEmpty());
    }
};

ENREGISTRER_TEST(tst_controleurDome)
#include "tst_controleurDome.moc"
