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
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>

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

// Types `texte` into a box as a person does, and presses Enter.
void taperEtValider(QAbstractSpinBox *b, const QString &texte)
{
    QVERIFY(b);
    taper(b, texte);
    QTest::keyClick(b, Qt::Key_Enter);
    QTest::qWait(20);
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
    // the form starts: one change of the slope, one warning at most; the
    // box keeps the user's value while the frame accepts it, else takes
    // the accepted value nearest it, or keeps it when no value of the box
    // is accepted.
    void depassement_data()
    {
        QTest::addColumn<int>("pente");
        QTest::addColumn<QString>("titre"); // empty: no warning
        QTest::addColumn<QString>("extrait");
        QTest::addColumn<double>("depassement");
        QTest::addColumn<bool>("construite");
        // t / G = 6.79: set to 6.7, accepted.
        QTest::newRow("60°") << 60 << titreTropGrand << "entre 3.0 et 6.7 cm" << 6.7 << true;
        // t / G = 2.07, below the box: kept, and the crown drop or the
        // slope named, with the overhang the check then sets.
        QTest::newRow("80°") << 80 << titreTropGrand << "une retombée du tonoo de 14.5 cm" << 10.0
                             << false;
        // The board deepens for the top end and the foot: nothing to say.
        QTest::newRow("5°") << 5 << QString() << QString() << 10.0 << true;
        QTest::newRow("10°") << 10 << QString() << QString() << 10.0 << true;
        QTest::newRow("45°") << 45 << QString() << QString() << 10.0 << true;
    }

    void depassement()
    {
        QFETCH(int, pente);
        QFETCH(QString, titre);
        QFETCH(QString, extrait);
        QFETCH(double, depassement);
        QFETCH(bool, construite);
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "hlyPenteToit")->setValue(pente);
        QCOMPARE(repondeur.boites().size(), titre.isEmpty() ? 0 : 1);
        for (const boiteDialogue::Boite &b : repondeur.boites()) {
            QCOMPARE(b.titre, titre);
            QCOMPARE(b.icone, QMessageBox::Warning);
            QVERIFY2(b.texte.contains(extrait), qPrintable(b.texte));
        }
        QCOMPARE(boite(f, "hlyPercheDepassementHaut")->value(), depassement);
        heliyourte h;
        appliquerParametres(h, valeursDu(f));
        QCOMPARE(h.geometrieValide(), construite);
        // Where no overhang of the box fits, the results row names the
        // same changes as the warning.
        if (!construite)
            QVERIFY2(texteDe(f, "hlyVolume").contains(extrait),
                     qPrintable(texteDe(f, "hlyVolume")));
        verifierAffichage(f);
    }

    // The texts of the two warnings, whole.
    void textesDesAvertissements()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "hlyPenteToit")->setValue(60);
        QCOMPARE(repondeur.boites().size(), 1);
        QCOMPARE(
            repondeur.boites().first().texte,
            QStringLiteral(
                "Le dépassement horizontal haut de la perche doit rester entre 3.0 et 6.7 cm "
                "(au-delà, le bout haut des perches monterait au-dessus du tonoo) : il est ramené "
                "à 6.7 cm. Pour garder 10.0 cm, les perches peuvent être taillées par exemple avec "
                "une retombée du tonoo de 14.8 cm ou une pente du toit de 49°."));
        fenPrincipale g;
        entier(g, "hlyPenteToit")->setValue(80);
        QCOMPARE(repondeur.boites().size(), 2);
        QCOMPARE(repondeur.boites().last().texte,
                 QStringLiteral("Aucun dépassement horizontal haut de la perche de la case (3 à "
                                "40 cm) ne convient (au-delà, le bout haut des perches monterait "
                                "au-dessus du tonoo) : les perches peuvent être taillées par "
                                "exemple avec une retombée du tonoo de 14.5 cm et un dépassement "
                                "haut de 3.0 cm ou une pente du toit de 75° et un dépassement "
                                "haut de 3.1 cm."));
        fenPrincipale k;
        boite(k, "hlyRetombeeTonoo")->setValue(215);
        QCOMPARE(repondeur.boites().size(), 3);
        QCOMPARE(repondeur.boites().last().titre, titreTropFaible);
        QCOMPARE(
            repondeur.boites().last().texte,
            QStringLiteral(
                "Le dépassement horizontal haut de la perche doit rester entre 13.2 et 40.0 cm (en "
                "deçà, le dessus de la perche n'atteindrait pas la hauteur du tonoo avant son bout "
                "haut) : il est ramené à 13.2 cm. Pour garder 10.0 cm, les perches peuvent être "
                "taillées par exemple avec une retombée du tonoo de 213.4 cm ou une pente du toit "
                "de 31°."));
        QCOMPARE(boite(k, "hlyPercheDepassementHaut")->value(), 13.2);
    }

    // Every change that moves the overhang's bounds checks it: with a crown
    // drop of 5 cm, 20 pans lower the upper bound below 10 cm; with a
    // crown drop of 2.15 m (the overhang set to 13.2 cm), a diameter of 7.8 m
    // or cross-bars of 10 cm raise the lower bound. The wall height does
    // not move them and warns of nothing.
    void verificationAChaqueBorne_data()
    {
        QTest::addColumn<double>("retombeeTonoo");
        QTest::addColumn<int>("pente");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("titre");
        QTest::newRow("pans") << 5.0 << 30 << "hlyNombrePans" << 20.0 << titreTropGrand;
        QTest::newRow("diamètre") << 215.0 << 30 << "hlyDiametreYourte" << 7.8 << titreTropFaible;
        QTest::newRow("traverse") << 215.0 << 30 << "hlyRetombeeTraverse" << 10.0
                                  << titreTropFaible;
    }

    void verificationAChaqueBorne()
    {
        QFETCH(double, retombeeTonoo);
        QFETCH(int, pente);
        QFETCH(QString, nom);
        QFETCH(double, valeur);
        QFETCH(QString, titre);
        boiteDialogue repondeur;
        fenPrincipale f;
        entier(f, "hlyPenteToit")->setValue(pente);
        boite(f, "hlyRetombeeTonoo")->setValue(retombeeTonoo);
        const int avant = repondeur.boites().size();
        {
            heliyourte h;
            appliquerParametres(h, valeursDu(f));
            QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
        }
        const QByteArray nomBoite = nom.toLatin1();
        if (auto *b = boite(f, nomBoite.constData()))
            b->setValue(valeur);
        else
            entier(f, nomBoite.constData())->setValue(int(valeur));
        QCOMPARE(repondeur.boites().size(), avant + 1);
        QCOMPARE(repondeur.boites().last().titre, titre);
        // The overhang set is one the frame accepts.
        heliyourte h;
        appliquerParametres(h, valeursDu(f));
        QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
        boite(f, "hlyHauteurMur")->setValue(3);
        QCOMPARE(repondeur.boites().size(), avant + 1);
        verifierAffichage(f);
    }

    // Slope 30° → 5° → 30°, typed into the box as a person does, in the
    // shown window: no warning, the user's 10 cm kept, the default frame
    // built again.
    void allerRetourPente()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(3);
        const QString volume = texteDe(f, "hlyVolume");
        for (const char *pente : {"5", "30"}) {
            taperEtValider(entier(f, "hlyPenteToit"), QString::fromLatin1(pente));
            QCOMPARE(entier(f, "hlyPenteToit")->value(), QString::fromLatin1(pente).toInt());
            QVERIFY(repondeur.boites().isEmpty());
            QCOMPARE(boite(f, "hlyPercheDepassementHaut")->value(), 10.0);
            heliyourte h;
            appliquerParametres(h, valeursDu(f));
            QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
        }
        QCOMPARE(texteDe(f, "hlyVolume"), volume);
        verifierAffichage(f, 1);
    }

    // The changes that a refusal's results row and a warning name, typed
    // into their box in the shown window: the frame is built.
    void issuesSaisies_data()
    {
        QTest::addColumn<QString>("depart"); // box name
        QTest::addColumn<QString>("valeurDepart");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("motif");
        // At 80° the row names a crown drop and a slope.
        QTest::newRow("80°, tonoo") << "hlyPenteToit"
                                    << "80"
                                    << "hlyRetombeeTonoo"
                                    << "une retombée du tonoo de ([0-9.]+) cm";
        QTest::newRow("80°, pente") << "hlyPenteToit"
                                    << "80"
                                    << "hlyPenteToit"
                                    << "une pente du toit de (\\d+)°";
        // A yurt of 3 m with 24 pans: its seats overlap; fewer pans or a
        // larger diameter.
        QTest::newRow("24 pans, pans") << "hlyNombrePans"
                                       << "24"
                                       << "hlyNombrePans"
                                       << "avec (\\d+) pans";
        QTest::newRow("24 pans, diamètre") << "hlyNombrePans"
                                           << "24"
                                           << "hlyDiametreYourte"
                                           << "un diamètre de ([0-9.]+) m";
        // Walls of 0.5 m leave uprights B and C no room between the
        // crosses of neighbouring pans: higher walls.
        QTest::newRow("murs de 0.5 m") << "hlyHauteurMur"
                                       << "0.5"
                                       << "hlyHauteurMur"
                                       << "une hauteur des murs de ([0-9.]+) m";
    }

    void issuesSaisies()
    {
        QFETCH(QString, depart);
        QFETCH(QString, valeurDepart);
        QFETCH(QString, nom);
        QFETCH(QString, motif);
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        objet<QTabWidget>(f, "ongletsChoixStructure")->setCurrentIndex(3);
        if (depart == QStringLiteral("hlyNombrePans"))
            taperEtValider(boite(f, "hlyDiametreYourte"), QStringLiteral("3"));
        taperEtValider(f.findChild<QAbstractSpinBox *>(depart), valeurDepart);
        const QString ligne = texteDe(f, "hlyVolume");
        const QRegularExpressionMatch m = QRegularExpression(motif).match(ligne);
        QVERIFY2(m.hasMatch(), qPrintable(ligne));
        const int avertissements = repondeur.boites().size();
        taperEtValider(f.findChild<QAbstractSpinBox *>(nom), m.captured(1));
        QCOMPARE(f.findChild<QAbstractSpinBox *>(nom)->property("value").toDouble(),
                 m.captured(1).toDouble());
        // A way out that needs the overhang the check sets shows its warning.
        QCOMPARE(repondeur.boites().size(),
                 avertissements
                     + (ligne.contains(QStringLiteral("un dépassement haut de")) ? 1 : 0));
        heliyourte h;
        appliquerParametres(h, valeursDu(f));
        QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
        QVERIFY(texteDe(f, "hlyVolume").endsWith(QStringLiteral("\u00A0m3 ")));
    }

    // The ways out that the calculation names stay within the form's boxes
    // (heliyourte.cpp keeps their ranges and decimals).
    void boitesDesIssues()
    {
        fenPrincipale f;
        QCOMPARE(entier(f, "hlyNombrePans")->maximum(), 50);
        QCOMPARE(entier(f, "hlyPenteToit")->minimum(), 5);
        QCOMPARE(entier(f, "hlyPenteToit")->maximum(), 80);
        const struct
        {
            const char *nom;
            double minimum, maximum;
            int decimales;
        } boites[] = {{"hlyDiametreYourte", 1, 50, 2},
                      {"hlyEpaisseurPerche", 1, 30, 1},
                      {"hlyRetombeeTonoo", 5, 500, 1},
                      {"hlyPercheDepassementHaut", 3, 40, 1}};
        for (const auto &b : boites) {
            QCOMPARE(boite(f, b.nom)->minimum(), b.minimum);
            QCOMPARE(boite(f, b.nom)->maximum(), b.maximum);
            QCOMPARE(boite(f, b.nom)->decimals(), b.decimales);
        }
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

    // Every box of the tab changes the frame, which the cover reads (its
    // crown, whether it is built): the cover is refreshed after the frame
    // (its piece list filled again, the first piece chosen).
    void rafraichissementToile_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("valeur");
        QTest::newRow("diamètre") << "hlyDiametreYourte" << 9.0;
        QTest::newRow("hauteur des murs") << "hlyHauteurMur" << 2.5;
        QTest::newRow("pans") << "hlyNombrePans" << 18.0;
        QTest::newRow("pente") << "hlyPenteToit" << 32.0;
        QTest::newRow("épaisseur perche") << "hlyEpaisseurPerche" << 3.5;
        QTest::newRow("retombée perches") << "hlyRetombeePerches" << 25.0;
        QTest::newRow("dépassement haut") << "hlyPercheDepassementHaut" << 12.0;
        QTest::newRow("retombée tonoo") << "hlyRetombeeTonoo" << 12.0;
        QTest::newRow("retombée traverse") << "hlyRetombeeTraverse" << 14.0;
        QTest::newRow("épaisseur croix") << "hlyEpaisseurCroix" << 3.0;
        QTest::newRow("retombée croix") << "hlyRetombeeCroix" << 12.0;
    }

    void rafraichissementToile()
    {
        QFETCH(QString, nom);
        QFETCH(double, valeur);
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
        QCOMPARE(morceaux->currentIndex(), 0);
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
