#include "lanceurTests.h"

#include "GLWidget.h"
#include "boiteDialogue.h"
#include "fenPrincipale.h"
#include "heliyourte.h"
#include "heliyourte3d.h"
#include "parametresProgramme.h"
#include "rapport.h"
#include "vuesFormulaire.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

namespace {

using namespace essaisFormulaire;

constexpr auto modele = &modeleDe<heliyourte3d>;

const char *const dispositions[8] = {"layout3dhly",
                                     "layout3dhlyTraverse",
                                     "layout3dhlyCroix",
                                     "layout3dhlyPoteauGeneral",
                                     "layout3dhlyPoteauMontantA",
                                     "layout3dhlyPoteauMontantB",
                                     "layout3dhlyPoteauMontantC",
                                     "layout3dhlyPerche"};

const QString titreTropGrand = QStringLiteral("Dépassement haut de perche trop important");
const QString titreTropFaible = QStringLiteral("Dépassement haut de perche trop faible");

QSpinBox *entier(const QWidget &f, const char *nom)
{
    return objet<QSpinBox>(f, nom);
}

// The tab's values as a parameter record.
parametresHeliyourte valeursDu(const QWidget &f)
{
    parametresHeliyourte p;
    p.diametre = boite(f, "hlyDiametreYourte")->value();
    p.hauteurMur = boite(f, "hlyHauteurMur")->value();
    p.nombrePans = entier(f, "hlyNombrePans")->value();
    p.penteToit = entier(f, "hlyPenteToit")->value();
    p.epaisseurPerche = boite(f, "hlyEpaisseurPerche")->value();
    p.retombeePerches = boite(f, "hlyRetombeePerches")->value();
    p.depassementHautPerche = boite(f, "hlyPercheDepassementHaut")->value();
    p.retombeeTonoo = boite(f, "hlyRetombeeTonoo")->value();
    p.retombeeTraverse = boite(f, "hlyRetombeeTraverse")->value();
    p.epaisseurCroix = boite(f, "hlyEpaisseurCroix")->value();
    p.retombeeCroix = boite(f, "hlyRetombeeCroix")->value();
    return p;
}

// Everything the tab shows agrees with a calculation fed with its values;
// the views rebuilt since the start show it too (a view of a page never
// shown builds its model at its first rebuild or showing).
void verifierAffichage(const fenPrincipale &f, int vuesReconstruites = 8)
{
    heliyourte h;
    appliquerParametres(h, valeursDu(f));
    if (h.geometrieValide()) {
        QCOMPARE(texteDe(f, "hlyVolume"), rapport::nombre(h.volume(), 1) + "\u00A0m3 ");
        QCOMPARE(texteDe(f, "hlySurfaceAuSol"), rapport::nombre(h.surfaceAuSol(), 1) + "\u00A0m2 ");
        QCOMPARE(texteDe(f, "hlySurfaceDeToit"),
                 rapport::nombre(h.surfaceDeToit(), 1) + "\u00A0m2 ");
        QCOMPARE(texteDe(f, "hlySurfaceMur"), rapport::nombre(h.surfaceMur(), 1) + "\u00A0m2 ");
        QCOMPARE(texteDe(f, "hlyHauteurTonoo"), rapport::nombre(h.hauteurTonoo(), 2) + "\u00A0m ");
        QCOMPARE(texteDe(f, "hlyDiametreTonoo"),
                 rapport::nombre(h.diametreTonoo(), 2) + "\u00A0m ");
    } else {
        QCOMPARE(texteDe(f, "hlyVolume"), h.messageGeometrie());
        QVERIFY(texteDe(f, "hlySurfaceAuSol").isEmpty());
    }
    QCOMPARE(texteDe(f, "hlyTraverseGeneralTexte"), h.texteTraverses());
    QCOMPARE(texteDe(f, "hlytableTraverseText"), h.tableTraverse());
    QCOMPARE(texteDe(f, "hlyCroixGeneralTexte"), h.texteCroix());
    QCOMPARE(texteDe(f, "hlyTableCroix"), h.tableCroix());
    QCOMPARE(texteDe(f, "hlyPoteauxGeneralText"), h.textePoteaux());
    QCOMPARE(texteDe(f, "hlyPoteauMontantAText"), h.texteMontantA());
    QCOMPARE(texteDe(f, "hlytablePoteauMontantA"), h.tableMontantA());
    QCOMPARE(texteDe(f, "hlyPoteauMontantBtext"), h.texteMontantB());
    QCOMPARE(texteDe(f, "hlyPoteauMontantCtext"), h.texteMontantC());
    QCOMPARE(texteDe(f, "hlytablePoteauMontantC"), h.tableMontantC());
    QCOMPARE(texteDe(f, "hlyPercheGeneralText"), h.textePerches());
    QCOMPARE(texteDe(f, "hlyPercheTable"), h.tablePerche());
    QTextEdit guide, debit;
    guide.setHtml(h.texteAideConstruction(
        QString::fromLatin1(parametresProgramme::adresseConceptHeliyourte)));
    debit.setHtml(h.texteDebit());
    QCOMPARE(objet<QTextEdit>(f, "hlyAideConstruction")->toHtml(), guide.toHtml());
    QCOMPARE(objet<QTextEdit>(f, "hlyDebitTexte")->toHtml(), debit.toHtml());
    // Each of the eight views shows its part of the current frame.
    for (int i = 0; i < vuesReconstruites; ++i) {
        heliyourte3d *m = modele(vue(f, dispositions[i]));
        QVERIFY2(m, dispositions[i]);
        QCOMPARE(m->modeVue, i);
        QCOMPARE(m->texteObj(), heliyourte3d(nullptr, &h, false, i, 0).texteObj());
    }
}

} // namespace

// The heli-yurt tab driven through the real form.
class tst_controleurHeliyourte : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        QVERIFY(repondeur.boites().isEmpty());
        QCOMPARE(texteDe(f, "hlyVolume"), QStringLiteral("135.4\u00A0m3 "));
        QCOMPARE(texteDe(f, "hlySurfaceAuSol"), QStringLiteral("49.0\u00A0m2 "));
        QCOMPARE(texteDe(f, "hlySurfaceDeToit"), QStringLiteral("55.8\u00A0m2 "));
        QCOMPARE(texteDe(f, "hlySurfaceMur"), QStringLiteral("49.9\u00A0m2 "));
        QCOMPARE(texteDe(f, "hlyHauteurTonoo"), QStringLiteral("3.91\u00A0m "));
        QCOMPARE(texteDe(f, "hlyDiametreTonoo"), QStringLiteral("1.59\u00A0m "));
        for (int i = 1; i < 8; ++i)
            QCOMPARE(vue(f, dispositions[i])->size(), QSize(280, 320));
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(3);
        QTest::qWait(50);
        verifierAffichage(f, 1);
        // The whole frame is drawn, not an empty view.
        QVERIFY(partDessinee(vue(f, "layout3dhly")->capturerImage()) > 0.02);
    }

    // The worked examples of the top-overhang check, the other values as
    // the form starts: one change of the slope.
    void depassement_data()
    {
        QTest::addColumn<int>("pente");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("borne");
        QTest::addColumn<int>("avertissements");
        QTest::addColumn<double>("depassement");
        // t / G = 6.79: set to 6.78, stored 6.8, still above: warned twice.
        QTest::newRow("60°") << 60 << titreTropGrand << "6.8" << 2 << 6.8;
        // H = 88.3, past the box's 40: warned twice, the box at 40.
        QTest::newRow("5°") << 5 << titreTropFaible << "88.3" << 2 << 40.0;
        // H = 20.56: set to 20.57, stored 20.6, allowed.
        QTest::newRow("10°") << 10 << titreTropFaible << "20.6" << 1 << 20.6;
    }

    void depassement()
    {
        QFETCH(int, pente);
        QFETCH(QString, titre);
        QFETCH(QString, borne);
        QFETCH(int, avertissements);
        QFETCH(double, depassement);
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "hlyPenteToit")->setValue(pente);
        QCOMPARE(repondeur.boites().size(), avertissements);
        for (const boiteDialogue::Boite &b : repondeur.boites()) {
            QCOMPARE(b.titre, titre);
            QCOMPARE(b.icone, QMessageBox::Warning);
            QVERIFY2(b.texte.contains(QStringLiteral(" à ") + borne + QStringLiteral(" cm, ")),
                     qPrintable(b.texte));
        }
        QCOMPARE(boite(f, "hlyPercheDepassementHaut")->value(), depassement);
        verifierAffichage(f);
    }

    // The texts of the two warnings, whole.
    void textesDesAvertissements()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "hlyPenteToit")->setValue(60);
        QCOMPARE(
            repondeur.boites().first().texte,
            QStringLiteral(
                "Le dépassement horizontal haut de la perche ne peut etre supérieur à 6.8 cm, "
                "ou alors il faut augmenter la retombée du tonoo, ou diminuer la pente du toit."));
        fenPrincipale g;
        entier(g, "hlyPenteToit")->setValue(10);
        QCOMPARE(
            repondeur.boites().last().texte,
            QStringLiteral(
                "Le dépassement horizontal haut de la perche ne peut etre inférieur à 20.6 cm, "
                "ou alors il faut diminuer la retombée du tonoo, ou augmenter la pente du toit."));
    }

    // Every change that moves the overhang's bounds checks it: with a crown
    // drop of 5 cm, 50 pans lower the upper bound to 9.2 cm; with 20 cm, a
    // yurt of 1 m raises the lower bound to about 22 cm. The wall height
    // does not move them and warns of nothing.
    void verificationAChaqueBorne_data()
    {
        QTest::addColumn<double>("retombeeTonoo");
        QTest::addColumn<int>("pans");
        QTest::addColumn<double>("diametre");
        QTest::addColumn<QString>("titre");
        QTest::newRow("pans") << 5.0 << 50 << 8.0 << titreTropGrand;
        QTest::newRow("diamètre") << 20.0 << 16 << 1.0 << titreTropFaible;
    }

    void verificationAChaqueBorne()
    {
        QFETCH(double, retombeeTonoo);
        QFETCH(int, pans);
        QFETCH(double, diametre);
        QFETCH(QString, titre);
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "hlyRetombeeTonoo")->setValue(retombeeTonoo);
        QVERIFY(repondeur.boites().isEmpty());
        entier(f, "hlyNombrePans")->setValue(pans);
        boite(f, "hlyDiametreYourte")->setValue(diametre);
        QVERIFY(!repondeur.boites().isEmpty());
        QCOMPARE(repondeur.boites().first().titre, titre);
        const bornesDepassementPerche bornes(diametre, pans, 30, 3);
        const double s = boite(f, "hlyPercheDepassementHaut")->value();
        QVERIFY(s <= bornes.maximum(retombeeTonoo) + 0.05
                && s >= bornes.minimum(retombeeTonoo) - 0.05);
        const int avertissements = repondeur.boites().size();
        boite(f, "hlyHauteurMur")->setValue(3);
        QCOMPARE(repondeur.boites().size(), avertissements);
        verifierAffichage(f);
    }

    // The overhang corrected for five pans at 60 degrees lies past the
    // upper bound of fifty pans: raising the pans corrects it again,
    // and no pole is built with its top end inside out.
    void pansApresCorrection()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "hlyNombrePans")->setValue(5);
        entier(f, "hlyPenteToit")->setValue(60);
        const bornesDepassementPerche bornes(8, 50, 60, 3);
        QVERIFY(boite(f, "hlyPercheDepassementHaut")->value() > bornes.maximum(10));
        const int avant = titrees(repondeur.boites(), titreTropGrand).size();
        entier(f, "hlyNombrePans")->setValue(50);
        QVERIFY(titrees(repondeur.boites(), titreTropGrand).size() > avant);
        QVERIFY(boite(f, "hlyPercheDepassementHaut")->value() <= bornes.maximum(10));
        verifierAffichage(f);
    }

    // Three or four pans: the box is raised to five with a warning.
    void pansTropPeu_data()
    {
        QTest::addColumn<int>("pans");
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
    }

    void pansTropPeu()
    {
        QFETCH(int, pans);
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "hlyNombrePans")->setValue(pans);
        const QList<boiteDialogue::Boite> pansBoites =
            titrees(repondeur.boites(), QStringLiteral("Nombre de pans trop faible"));
        QCOMPARE(pansBoites.size(), 1);
        QVERIFY(pansBoites.first().texte.contains(QStringLiteral("au moins 5 pans")));
        QCOMPARE(entier(f, "hlyNombrePans")->value(), 5);
        verifierAffichage(f);
    }

    // Walls of 0.5 m under 20 cm cross-bars in a 1 m yurt of 50 pans: the
    // crosses cannot fit; the tab says why and the views are empty.
    void yourteImpossible()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "hlyRetombeeTraverse")->setValue(20);
        boite(f, "hlyRetombeeCroix")->setValue(14);
        boite(f, "hlyHauteurMur")->setValue(0.5);
        entier(f, "hlyNombrePans")->setValue(50);
        boite(f, "hlyDiametreYourte")->setValue(1);
        QVERIFY(texteDe(f, "hlyVolume").contains(QStringLiteral("croix ne tiennent pas")));
        QVERIFY(modele(vue(f, "layout3dhly"))->listePieces1.isEmpty());
        verifierAffichage(f);
    }

    // The diameter, wall height, pans and slope feed the cover, which is
    // refreshed after the frame (its piece list filled again, the first
    // piece chosen); the other boxes leave the cover as it was.
    void rafraichissementToile_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<bool>("toile");
        QTest::newRow("diamètre") << "hlyDiametreYourte" << 9.0 << true;
        QTest::newRow("hauteur des murs") << "hlyHauteurMur" << 2.5 << true;
        QTest::newRow("pans") << "hlyNombrePans" << 18.0 << true;
        QTest::newRow("pente") << "hlyPenteToit" << 32.0 << true;
        QTest::newRow("épaisseur perche") << "hlyEpaisseurPerche" << 3.5 << false;
        QTest::newRow("retombée perches") << "hlyRetombeePerches" << 25.0 << false;
        QTest::newRow("dépassement haut") << "hlyPercheDepassementHaut" << 12.0 << false;
        QTest::newRow("retombée tonoo") << "hlyRetombeeTonoo" << 12.0 << false;
        QTest::newRow("retombée traverse") << "hlyRetombeeTraverse" << 14.0 << false;
        QTest::newRow("épaisseur croix") << "hlyEpaisseurCroix" << 3.0 << false;
        QTest::newRow("retombée croix") << "hlyRetombeeCroix" << 12.0 << false;
    }

    void rafraichissementToile()
    {
        QFETCH(QString, nom);
        QFETCH(double, valeur);
        QFETCH(bool, toile);
        boiteDialogue repondeur;
        fenPrincipale f;
        auto *morceaux = objet<QComboBox>(f, "hlyToileChoixMorceau");
        QVERIFY(morceaux->count() > 1);
        morceaux->setCurrentIndex(1);
        const QByteArray nomBoite = nom.toLatin1();
        if (auto *b = boite(f, nomBoite.constData()))
            b->setValue(valeur);
        else
            entier(f, nomBoite.constData())->setValue(int(valeur));
        QVERIFY(repondeur.boites().isEmpty());
        QCOMPARE(morceaux->currentIndex(), toile ? 0 : 1);
        // The frame is refreshed in every case.
        verifierAffichage(f);
    }

    // Distinct colours rebuild the eight views with a colour per kind.
    void couleursDistinctes()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        objet<QAction>(f, "actionCouleurs_distinctes")->trigger();
        heliyourte3d *entiere = modele(vue(f, "layout3dhly"));
        QVERIFY(entiere);
        QCOMPARE(entiere->codesCouleurs1.mid(0, 7), (QVector<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(modele(vue(f, "layout3dhlyPoteauGeneral"))->codesCouleurs1,
                 (QVector<int>{2, 3, 4}));
        // A refresh keeps them.
        boite(f, "hlyEpaisseurCroix")->setValue(3);
        QCOMPARE(modele(vue(f, "layout3dhlyPerche"))->codesCouleurs1, QVector<int>{5});
    }
};

ENREGISTRER_TEST(tst_controleurHeliyourte)
#include "tst_controleurHeliyourte.moc"
