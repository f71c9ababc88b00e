#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "dialogueFichier.h"
#include "fenPrincipale.h"
#include "heliyourte.h"
#include "parametresProgramme.h"
#include "toileHeliyourte.h"
#include "vuesFormulaire.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <memory>

namespace {

using namespace essaisFormulaire;

// The frame of the frame page's values, with other pans, slope and
// diameter when they are given, as the frame tab's checks then set it.
std::unique_ptr<heliyourte> cadreDuFormulaire(const QWidget &f, int pans = 0, int pente = 0,
                                              double diametre = 0)
{
    parametresHeliyourte p;
    p.diametre = diametre > 0 ? diametre : boite(f, "hlyDiametreYourte")->value();
    p.hauteurMur = boite(f, "hlyHauteurMur")->value();
    p.nombrePans = pans > 0 ? pans : objet<QSpinBox>(f, "hlyNombrePans")->value();
    p.penteToit = pente > 0 ? pente : objet<QSpinBox>(f, "hlyPenteToit")->value();
    p.epaisseurPerche = boite(f, "hlyEpaisseurPerche")->value();
    p.retombeePerches = boite(f, "hlyRetombeePerches")->value();
    p.depassementHautPerche = boite(f, "hlyPercheDepassementHaut")->value();
    p.retombeeTonoo = boite(f, "hlyRetombeeTonoo")->value();
    p.retombeeTraverse = boite(f, "hlyRetombeeTraverse")->value();
    p.epaisseurCroix = boite(f, "hlyEpaisseurCroix")->value();
    p.retombeeCroix = boite(f, "hlyRetombeeCroix")->value();
    auto cadre = std::make_unique<heliyourte>();
    appliquerParametres(*cadre, pans > 0 || pente > 0 || diametre > 0 ? valeursVerifiees(p) : p);
    return cadre;
}

// A cover calculation fed with the pages' current values and what the
// cover reads of that frame.
std::unique_ptr<toileHeliyourte> calculDuFormulaire(const QWidget &f)
{
    const auto cadre = cadreDuFormulaire(f);
    parametresToile p;
    p.hauteurMur = boite(f, "hlyHauteurMur")->value();
    p.pente = objet<QSpinBox>(f, "hlyPenteToit")->value();
    p.diametre = boite(f, "hlyDiametreYourte")->value();
    p.diametreTonoo = cadre->diametreTonoo();
    p.largeurLaize = boite(f, "hlyToileLargeurLaize")->value();
    p.orientation = objet<QSpinBox>(f, "hlyToileOrientation")->value();
    p.decalage = boite(f, "hlyToileDecalage")->value();
    p.typeCouture = objet<QComboBox>(f, "hlyTypeCouture")->currentIndex();
    p.largeurCouture = boite(f, "hlyLargeurCouture")->value();
    p.nombrePans = objet<QSpinBox>(f, "hlyNombrePans")->value();
    p.nombrePansMinimal = nombreMinimalPans();
    p.refusOssature = cadre->messageGeometrie();
    p.tonooOssature = [&f](int pans, int pente, double diametre) {
        const auto essai = cadreDuFormulaire(f, pans, pente, diametre);
        return essai->geometrieValide() ? essai->diametreTonoo() : 0.0;
    };
    auto t = std::make_unique<toileHeliyourte>();
    t->setParametres(p);
    return t;
}

// The one picture a grid's cell holds.
QImage dessinDe(const QWidget &f, const char *grille)
{
    auto *g = objet<QGridLayout>(f, grille);
    if (!g || g->count() != 1)
        return QImage();
    auto *l = qobject_cast<QLabel *>(g->itemAtPosition(0, 0)->widget());
    return l ? l->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

QImage planDe(const toileHeliyourte &t)
{
    QPixmap p(600, 600);
    t.dessinerPlanGeneral(&p, 0);
    return p.toImage();
}

QImage morceauDe(const toileHeliyourte &t, int i)
{
    QPixmap p(800, 300);
    t.dessinerMorceau(&p, i);
    return p.toImage();
}

QString html(const QString &texte)
{
    QTextEdit e;
    e.setHtml(texte);
    return e.toHtml();
}

QStringList elements(const QComboBox *liste)
{
    QStringList e;
    for (int i = 0; i < liste->count(); ++i)
        e << liste->itemText(i);
    return e;
}

// The pages show the calculation of their values, piece `morceau` on show.
void verifierPages(const fenPrincipale &f, int morceau)
{
    auto t = calculDuFormulaire(f);
    auto *liste = objet<QComboBox>(f, "hlyToileChoixMorceau");
    QCOMPARE(elements(liste), t->listeMorceaux());
    QCOMPARE(dessinDe(f, "hlyGrilleToileGeneral"), planDe(*t));
    QCOMPARE(
        objet<QTextBrowser>(f, "hlyExplicationToile")->toHtml(),
        html(t->texteExplication(QString::fromLatin1(parametresProgramme::adresseGuideCouture))));
    if (t->nombreMorceaux() > 0) {
        QCOMPARE(liste->currentIndex(), morceau);
        QCOMPARE(dessinDe(f, "hlyToileMorceauGrille"), morceauDe(*t, morceau));
        QCOMPARE(texteDe(f, "hlyToileMorceauTable"), t->tableMorceau(morceau));
    } else {
        QCOMPARE(liste->currentIndex(), -1);
        QCOMPARE(dessinDe(f, "hlyToileMorceauGrille"), morceauDe(*t, 0));
        QCOMPARE(texteDe(f, "hlyToileMorceauTable"), t->messageToile());
    }
}

// Shows the three cover pages in turn as a user would, each grabbed (and
// saved in $VIZU_CAPTURES as <nom><page>.png when it is set).
void parcourirPages(fenPrincipale &f, const QString &nom)
{
    auto *onglets = objet<QTabWidget>(f, "ongletsChoixStructure");
    auto *pages = objet<QTabWidget>(f, "ongletsHeliyourte");
    QVERIFY(onglets && pages);
    for (int i = 0; i < onglets->count(); ++i)
        if (onglets->widget(i)->isAncestorOf(pages))
            onglets->setCurrentIndex(i);
    const QString dossier = qEnvironmentVariable("VIZU_CAPTURES");
    for (int page : {7, 8, 9}) {
        pages->setCurrentIndex(page);
        QTest::qWait(30);
        const QImage vue = f.grab().toImage();
        QVERIFY(!vue.isNull());
        if (!dossier.isEmpty())
            vue.save(dossier + QString("/%1%2.png").arg(nom).arg(page));
    }
}

// The text of the PDF report of the heli-yurt tab, written through the
// menu command and read back in the order its pages draw it.
QString texteDuRapport(fenPrincipale &f)
{
    auto *onglets = objet<QTabWidget>(f, "ongletsChoixStructure");
    for (int i = 0; i < onglets->count(); ++i)
        if (onglets->widget(i)->isAncestorOf(objet<QTabWidget>(f, "ongletsHeliyourte")))
            onglets->setCurrentIndex(i);
    QTemporaryDir sortie;
    const QString pdf = sortie.filePath(QStringLiteral("rapport.pdf"));
    {
        dialogueFichier dialogues({pdf});
        f.findChild<QAction *>(QStringLiteral("actionExporter_resultats_PDF"))->trigger();
    }
    QProcess lecteur;
    lecteur.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    lecteur.waitForFinished(-1);
    return QString::fromUtf8(lecteur.readAllStandardOutput()).simplified();
}

} // namespace

// The heli-yurt cover pages driven through the real form.
class tst_controleurToile : public QObject
{
    Q_OBJECT

private slots:
    void constructionRemplitLesPages()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        QVERIFY(repondeur.boites().isEmpty());
        QCOMPARE(elements(objet<QComboBox>(f, "hlyToileChoixMorceau")),
                 QStringList({"Morceau A", "Morceau B", "Morceau C", "Morceau D", "Morceau E"}));
        QCOMPARE(dessinDe(f, "hlyGrilleToileGeneral").size(), QSize(600, 600));
        QCOMPARE(dessinDe(f, "hlyToileMorceauGrille").size(), QSize(800, 300));
        verifierPages(f, 0);
    }

    void choixDUnMorceau()
    {
        fenPrincipale f;
        const QImage plan = dessinDe(f, "hlyGrilleToileGeneral");
        const QString explication = objet<QTextBrowser>(f, "hlyExplicationToile")->toHtml();
        objet<QComboBox>(f, "hlyToileChoixMorceau")->setCurrentIndex(2);
        verifierPages(f, 2);
        QCOMPARE(dessinDe(f, "hlyGrilleToileGeneral"), plan);
        QCOMPARE(objet<QTextBrowser>(f, "hlyExplicationToile")->toHtml(), explication);
    }

    // Every cover value recomputes the cover and brings back piece A; the
    // grids keep their one picture.
    void chaqueValeurRecalcule()
    {
        fenPrincipale f;
        auto *liste = objet<QComboBox>(f, "hlyToileChoixMorceau");
        const QList<std::function<void()>> changements = {
            [&f] { boite(f, "hlyToileLargeurLaize")->setValue(1.2); },
            [&f] { objet<QSpinBox>(f, "hlyToileOrientation")->setValue(-25); },
            [&f] { boite(f, "hlyToileDecalage")->setValue(0.4); },
            [&f] { objet<QComboBox>(f, "hlyTypeCouture")->setCurrentIndex(1); },
            [&f] { boite(f, "hlyLargeurCouture")->setValue(3.0); },
        };
        for (const auto &changer : changements) {
            liste->setCurrentIndex(2);
            const QStringList avant = elements(liste);
            changer();
            verifierPages(f, 0);
            QVERIFY(elements(liste) != avant || liste->count() > 0);
            QCOMPARE(objet<QGridLayout>(f, "hlyGrilleToileGeneral")->count(), 1);
            QCOMPARE(objet<QGridLayout>(f, "hlyToileMorceauGrille")->count(), 1);
        }
    }

    void extremesDesBoites()
    {
        fenPrincipale f;
        boite(f, "hlyToileLargeurLaize")->setValue(0.1);
        verifierPages(f, 0);
        QVERIFY(objet<QComboBox>(f, "hlyToileChoixMorceau")->count() > 100);
        boite(f, "hlyToileLargeurLaize")->setValue(50);
        boite(f, "hlyLargeurCouture")->setValue(20);
        objet<QSpinBox>(f, "hlyToileOrientation")->setValue(89);
        boite(f, "hlyToileDecalage")->setValue(-3);
        verifierPages(f, 0);
    }

    // A frame that cannot be built has no crown: the cover says it cannot
    // be cut, the piece page shows no piece. Walls of 0.5 m under 20 cm
    // cross-bars in a yurt of 1 m with 50 pans leave no room for the
    // crosses (fewer than five pans are raised to five by the tab).
    void aucunMorceau()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "hlyRetombeeTraverse")->setValue(20);
        boite(f, "hlyRetombeeCroix")->setValue(14);
        boite(f, "hlyHauteurMur")->setValue(0.5);
        objet<QSpinBox>(f, "hlyNombrePans")->setValue(50);
        boite(f, "hlyDiametreYourte")->setValue(1);
        QVERIFY(repondeur.boites().isEmpty());
        boite(f, "hlyLargeurCouture")->setValue(2.0);
        auto t = calculDuFormulaire(f);
        QCOMPARE(t->nombreMorceaux(), 0);
        verifierPages(f, 0);
        QVERIFY(texteDe(f, "hlyToileMorceauTable")
                    .contains(QString::fromUtf8("ne peut pas être découpée")));
        QVERIFY(objet<QTextBrowser>(f, "hlyExplicationToile")
                    ->toPlainText()
                    .contains(QString::fromUtf8("ne peut pas être découpée")));
    }

    // A frame refused for its poles: each cover page says that the frame
    // cannot be built and why, in the frame's own words, the piece page
    // too (its picture and the place of its table).
    void ossatureRefuseePartout()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        boite(f, "hlyDiametreYourte")->setValue(1);
        const QString raison = cadreDuFormulaire(f)->messageGeometrie();
        QVERIFY(raison.startsWith(QString::fromUtf8("Les perches")));
        QString attendu = raison;
        attendu.chop(1);
        verifierPages(f, 0);
        const QString table = texteDe(f, "hlyToileMorceauTable");
        QVERIFY2(table.contains(QString::fromUtf8("l'ossature de l'héliyourte ne peut pas être "
                                                  "construite"))
                     && table.contains(attendu) && !table.contains("pas de tonoo"),
                 qPrintable(table));
        QVERIFY(objet<QTextBrowser>(f, "hlyExplicationToile")->toPlainText().contains(attendu));
        // The pictures of the plan and of the piece are not blank.
        for (const char *grille : {"hlyGrilleToileGeneral", "hlyToileMorceauGrille"}) {
            const QImage dessin = dessinDe(f, grille);
            QImage blanc(dessin.size(), dessin.format());
            blanc.fill(Qt::white);
            QVERIFY(dessin != blanc);
        }
        parcourirPages(f, "toileRefusee");
    }

    // A crown too small for the seam: the sentence names the seam width,
    // the number of pans and the slope at which the roof is laid flat, and
    // each, entered in its box, gives a cover.
    void refusQuiNommeDesChangements()
    {
        boiteDialogue repondeur;
        fenPrincipale f;
        boite(f, "hlyDiametreYourte")->setValue(6);
        objet<QSpinBox>(f, "hlyPenteToit")->setValue(25);
        boite(f, "hlyToileLargeurLaize")->setValue(5);
        boite(f, "hlyToileDecalage")->setValue(2.3);
        boite(f, "hlyLargeurCouture")->setValue(20);
        auto *liste = objet<QComboBox>(f, "hlyToileChoixMorceau");
        QCOMPARE(liste->count(), 0);
        verifierPages(f, 0);
        const QString refus = texteDe(f, "hlyToileMorceauTable");
        for (const char *conseil : {"avec 17.6 cm la toile peut être découpée",
                                    "avec 14 pans (tonoo de 1.37 m) la toile peut être découpée",
                                    "avec 37° la toile peut être découpée"})
            QVERIFY2(refus.contains(QString::fromUtf8(conseil)), qPrintable(refus));
        const QList<std::function<void(bool)>> changements = {
            [&f](bool e) { boite(f, "hlyLargeurCouture")->setValue(e ? 17.6 : 20); },
            [&f](bool e) { objet<QSpinBox>(f, "hlyNombrePans")->setValue(e ? 14 : 16); },
            [&f](bool e) { objet<QSpinBox>(f, "hlyPenteToit")->setValue(e ? 37 : 25); },
        };
        for (const auto &changer : changements) {
            changer(true);
            QVERIFY(liste->count() > 0);
            verifierPages(f, 0);
            changer(false);
            QCOMPARE(liste->count(), 0);
        }
    }

    // Every box of the frame decides whether it is built, so the cover's
    // pages and report follow each of them: a refused slope mended by the
    // crown drop gives a cover again; poles too thick take it away.
    void suitLOssature()
    {
        struct sequence
        {
            QString nom;
            std::function<void(fenPrincipale &)> saisir;
            bool construite;
        };
        const QList<sequence> sequences = {
            {"pente puis retombee du tonoo",
             [](fenPrincipale &f) {
                 objet<QSpinBox>(f, "hlyPenteToit")->setValue(80);
                 QVERIFY(!cadreDuFormulaire(f)->geometrieValide());
                 QVERIFY(texteDe(f, "hlyToileMorceauTable")
                             .contains(QString::fromUtf8("l'ossature de l'héliyourte")));
                 boite(f, "hlyRetombeeTonoo")->setValue(48.3);
             },
             true},
            {"perches epaisses",
             [](fenPrincipale &f) { boite(f, "hlyEpaisseurPerche")->setValue(12); }, false},
        };
        const QString refus =
            QString::fromUtf8("l'ossature de l'héliyourte ne peut pas être construite");
        for (const sequence &s : sequences) {
            boiteDialogue repondeur;
            fenPrincipale f;
            f.resize(1400, 900);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            s.saisir(f);
            QCOMPARE(cadreDuFormulaire(f)->geometrieValide(), s.construite);
            verifierPages(f, 0);
            const int morceaux = objet<QComboBox>(f, "hlyToileChoixMorceau")->count();
            QVERIFY2((morceaux > 0) == s.construite, qPrintable(s.nom));
            for (const QString &page :
                 {texteDe(f, "hlyToileMorceauTable"),
                  objet<QTextBrowser>(f, "hlyExplicationToile")->toPlainText()})
                QVERIFY2(page.contains(refus) != s.construite, qPrintable(s.nom + ": " + page));
            // A refused frame's report is its sentence alone; a built one
            // has its cover.
            const QString rapport = texteDuRapport(f);
            QVERIFY2(
                !rapport.contains(QString::fromUtf8("Corrigez d'abord les valeurs de l'ossature")),
                qPrintable(s.nom));
            if (!s.construite)
                QVERIFY2(rapport.contains(cadreDuFormulaire(f)->raisonDuRefus()),
                         qPrintable(s.nom + ": " + rapport));
            QCOMPARE(rapport.count(QStringLiteral("Morceau ")), morceaux);
        }
    }

    // A cover refused for its crown names changes that build the frame and
    // cut the cover: each, typed in its box (all of them together for a way
    // out of several boxes), gives both.
    void issuesQuiConstruisentLOssature_data()
    {
        QTest::addColumn<int>("pente");
        QTest::addColumn<double>("diametre");
        QTest::addColumn<int>("pans");
        QTest::addColumn<double>("laize");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("decalage");
        QTest::addColumn<int>("typeCouture");
        QTest::addColumn<double>("couture");
        // The cover alone would take 6 pans, whose uprights cannot be cut.
        QTest::newRow("petite yourte pentue") << 40 << 1.22 << 10 << 4.0 << -14 << 0.8 << 0 << 12.0;
        QTest::newRow("couture large") << 25 << 6.0 << 16 << 5.0 << 0 << 2.3 << 0 << 20.0;
    }

    void issuesQuiConstruisentLOssature()
    {
        QFETCH(int, pente);
        QFETCH(double, diametre);
        QFETCH(int, pans);
        QFETCH(double, laize);
        QFETCH(int, orientation);
        QFETCH(double, decalage);
        QFETCH(int, typeCouture);
        QFETCH(double, couture);
        boiteDialogue repondeur;
        fenPrincipale f;
        objet<QSpinBox>(f, "hlyPenteToit")->setValue(pente);
        boite(f, "hlyDiametreYourte")->setValue(diametre);
        objet<QSpinBox>(f, "hlyNombrePans")->setValue(pans);
        boite(f, "hlyToileLargeurLaize")->setValue(laize);
        objet<QSpinBox>(f, "hlyToileOrientation")->setValue(orientation);
        boite(f, "hlyToileDecalage")->setValue(decalage);
        objet<QComboBox>(f, "hlyTypeCouture")->setCurrentIndex(typeCouture);
        boite(f, "hlyLargeurCouture")->setValue(couture);
        QVERIFY(cadreDuFormulaire(f)->geometrieValide());
        auto *liste = objet<QComboBox>(f, "hlyToileChoixMorceau");
        QCOMPARE(liste->count(), 0);
        verifierPages(f, 0);
        const QString refus = texteDe(f, "hlyToileMorceauTable");
        // Each way out: the boxes it changes and their values.
        struct valeurNommee
        {
            const char *motif;
            std::function<void(fenPrincipale &, double)> saisir;
        };
        const QList<valeurNommee> valeurs = {
            {"([0-9.]+) cm",
             [](fenPrincipale &g, double v) { boite(g, "hlyLargeurCouture")->setValue(v); }},
            {"([0-9]+) pans",
             [](fenPrincipale &g, double v) {
                 objet<QSpinBox>(g, "hlyNombrePans")->setValue(int(v));
             }},
            {"([0-9]+)°", [](fenPrincipale &g,
                             double v) { objet<QSpinBox>(g, "hlyPenteToit")->setValue(int(v)); }},
            {"diamètre de ([0-9.]+) m",
             [](fenPrincipale &g, double v) { boite(g, "hlyDiametreYourte")->setValue(v); }},
        };
        const QString figures = refus.section(QString::fromUtf8("choisies"), 1);
        QStringList issues = figures.split(QString::fromUtf8(" ; ou bien "));
        if (figures.contains("Il faut par exemple"))
            issues = QStringList{figures.section("Il faut par exemple", 1)};
        int essayees = 0;
        for (const QString &issue : issues) {
            fenPrincipale g;
            for (const char *nom : {"hlyPenteToit", "hlyNombrePans", "hlyToileOrientation"})
                objet<QSpinBox>(g, nom)->setValue(objet<QSpinBox>(f, nom)->value());
            for (const char *nom : {"hlyDiametreYourte", "hlyToileLargeurLaize", "hlyToileDecalage",
                                    "hlyLargeurCouture"})
                boite(g, nom)->setValue(boite(f, nom)->value());
            objet<QComboBox>(g, "hlyTypeCouture")->setCurrentIndex(typeCouture);
            int nommees = 0;
            for (const valeurNommee &v : valeurs) {
                const QRegularExpressionMatch m =
                    QRegularExpression(QString::fromUtf8(v.motif)).match(issue);
                // The crown named with the pans is a result, not a box.
                if (m.hasMatch()
                    && !issue.mid(m.capturedEnd()).startsWith(QString::fromUtf8(")"))) {
                    v.saisir(g, m.captured(1).toDouble());
                    ++nommees;
                }
            }
            if (nommees == 0)
                continue;
            ++essayees;
            QVERIFY2(cadreDuFormulaire(g)->geometrieValide(), qPrintable(issue));
            QVERIFY2(objet<QComboBox>(g, "hlyToileChoixMorceau")->count() > 0, qPrintable(issue));
        }
        QVERIFY2(essayees > 0, qPrintable(refus));
    }

    // What a user sees on the three pages.
    void pagesVisibles()
    {
        fenPrincipale f;
        f.resize(1400, 900);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        parcourirPages(f, "toile");
        verifierPages(f, 0);
    }
};

ENREGISTRER_TEST(tst_controleurToile)
#include "tst_controleurToile.moc"
