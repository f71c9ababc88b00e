#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "dialogueFichier.h"
#include "fenPrincipale.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

QString executer(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    processus.start(programme, arguments);
    processus.waitForFinished(-1);
    return QString::fromUtf8(processus.readAllStandardOutput());
}

QStringList contenu(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// The report command with the working folder set to `travail`, the file
// dialog answered with `reponse` (cancelled when empty) and the boxes
// recorded.
struct resultatCommande
{
    QList<dialogueFichier::Dialogue> dialogues;
    QList<boiteDialogue::Boite> boites;
};
resultatCommande exporter(fenPrincipale &fenetre, const QString &travail, const QString &reponse)
{
    const QString ancien = QDir::currentPath();
    QDir::setCurrent(travail);
    boiteDialogue boites;
    dialogueFichier dialogues({reponse});
    fenetre.findChild<QAction *>(QStringLiteral("actionExporter_resultats_PDF"))->trigger();
    QDir::setCurrent(ancien);
    return {dialogues.dialogues(), boites.boites()};
}

} // namespace

// The PDF report through the real window: the structure on the current top
// tab, its capture taken from its main view while another page was shown,
// the file dialog, a cancelled dialog and a write that cannot be done.
class tst_rapportPdf : public QObject
{
    Q_OBJECT

private slots:
    void rapport_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<QString>("onglets");
        QTest::addColumn<QString>("nomPropose");
        QTest::addColumn<QString>("titre");
        QTest::newRow("voute")
            << 0 << "ongletsVouteNidAbeille"
            << "VouteNidAbeille.pdf"
            << "Compte-rendu technique d'une Voute avec la technique Nid d'Abeille";
        QTest::newRow("dome")
            << 1 << "ongletsDomeNidAbeille"
            << "DomeNidAbeille.pdf"
            << QString::fromUtf8(
                   "Compte-rendu technique d'un Dôme avec la technique Nid d'Abeille");
        QTest::newRow("zome") << 2 << "ongletsZome"
                              << "Zome.pdf"
                              << "Compte-rendu technique d'un Zome";
        QTest::newRow("heliyourte")
            << 3 << "ongletsHeliyourte"
            << "Heliyourte.pdf" << QString::fromUtf8("Compte-rendu technique d'une Héliyourte");
        QTest::newRow("geodome") << 4 << "ongletsGeodome"
                                 << "Geodome.pdf"
                                 << "Compte-rendu technique d'un Geodome V 3 0";
    }

    // At the form's defaults: A4 pages with the title, the version, the
    // logo and a capture of the main view 600 pixels on its longer side,
    // though another page was shown, and shown again afterwards; no file
    // but the PDF.
    void rapport()
    {
        QFETCH(int, structure);
        QFETCH(QString, onglets);
        QFETCH(QString, nomPropose);
        QFETCH(QString, titre);
        fenPrincipale fenetre;
        fenetre.resize(1200, 800);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.findChild<QTabWidget *>(QStringLiteral("ongletsChoixStructure"))
            ->setCurrentIndex(structure);
        auto *pages = fenetre.findChild<QTabWidget *>(onglets);
        pages->setCurrentIndex(1);
        QTemporaryDir travail, sortie;
        const QString pdf = sortie.filePath(QStringLiteral("rapport.pdf"));

        const resultatCommande r = exporter(fenetre, travail.path(), pdf);
        QCOMPARE(r.dialogues.size(), 1);
        QCOMPARE(r.dialogues.first().titre, QString("Enregistrer un fichier"));
        QCOMPARE(r.dialogues.first().nomPropose, nomPropose);
        QCOMPARE(r.dialogues.first().filtres, QStringList{"Document Pdf (*.pdf)"});
        QCOMPARE(r.boites.size(), 0);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(contenu(travail.path()).isEmpty());
        QCOMPARE(contenu(sortie.path()), QStringList{"rapport.pdf"});

        QVERIFY(
            executer("pdfinfo", {pdf}).contains(QRegularExpression("Page size:[^\\n]*\\(A4\\)")));
        // Read in the order the pages draw it, where the non-breaking blanks
        // of the geodesic title read as blanks.
        const QString texte = executer("pdftotext", {"-raw", pdf, "-"}).simplified();
        QVERIFY2(texte.contains(titre), qPrintable(texte.left(300)));
        QVERIFY(texte.contains("15.03.05"));
        QVERIFY(texte.contains("ETHODE DE CONSTRUCTION"));
        const QString images = executer("pdfimages", {"-list", pdf});
        const QImage logo(":/images/zoraVedared");
        QVERIFY(images.contains(
            QRegularExpression(QString("\\s%1\\s+%2\\s").arg(logo.width()).arg(logo.height()))));
        QVERIFY2(images.contains(QRegularExpression("\\s(600\\s+\\d+|\\d+\\s+600)\\s+rgb")),
                 qPrintable(images));
    }

    // A cancelled dialog writes nothing, shows nothing and leaves the page.
    void annulation()
    {
        fenPrincipale fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *pages = fenetre.findChild<QTabWidget *>(QStringLiteral("ongletsVouteNidAbeille"));
        pages->setCurrentIndex(2);
        QTemporaryDir travail;
        const resultatCommande r = exporter(fenetre, travail.path(), QString());
        QCOMPARE(r.dialogues.size(), 1);
        QCOMPARE(r.boites.size(), 0);
        QCOMPARE(pages->currentIndex(), 2);
        QVERIFY(contenu(travail.path()).isEmpty());
    }

    // The wait for the main view runs no event loop of its own, where a
    // user's click could start another command inside this one: events
    // delivered once the dialog is gone are delivered at the level the
    // command was called from. The dialog's own loop still runs for a
    // moment after the dialog has hidden, and lives as long as the dialog
    // object, which the command destroys when its loop has returned.
    void attenteSansBoucleLocale()
    {
        fenPrincipale fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.findChild<QTabWidget *>(QStringLiteral("ongletsZome"))->setCurrentIndex(1);
        fenetre.findChild<QTabWidget *>(QStringLiteral("ongletsChoixStructure"))
            ->setCurrentIndex(2);
        const int niveau = QThread::currentThread()->loopLevel();
        int vus = 0, niveauMaximal = niveau;
        QTimer sonde;
        sonde.setInterval(0);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() || fenetre.findChild<QFileDialog *>())
                return;
            ++vus;
            niveauMaximal = std::max(niveauMaximal, QThread::currentThread()->loopLevel());
        });
        QTemporaryDir travail, sortie;
        sonde.start();
        exporter(fenetre, travail.path(), sortie.filePath(QStringLiteral("rapport.pdf")));
        sonde.stop();
        QVERIFY(vus > 0);
        QCOMPARE(niveauMaximal, niveau);
        QVERIFY(QFile::exists(sortie.filePath(QStringLiteral("rapport.pdf"))));
    }

    void structureRefusee_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<QString>("resultat"); // the results row's label
        QTest::addColumn<QStringList>("boites");
        QTest::addColumn<QVariantList>("valeurs");
        QTest::newRow("voute, hauteur 0")
            << 0 << "vnaVolume" << QStringList{"vnaHauteurVoute"} << QVariantList{0.0};
        QTest::newRow("dome, 6.5 m sur 12 m")
            << 1 << "dnaVolume" << QStringList{"dnaDiametreSol", "dnaHauteurDome"}
            << QVariantList{12.0, 6.5};
        QTest::newRow("zome, échelle 0")
            << 2 << "zomeVolume" << QStringList{"zomeEchelle"} << QVariantList{0.0};
        QTest::newRow("heliyourte, 20 m et 50 pans")
            << 3 << "hlyVolume" << QStringList{"hlyDiametreYourte", "hlyNombrePans"}
            << QVariantList{20.0, 50};
    }

    // A structure that cannot be built: its report is its sentence, on one
    // page, without a capture or a heading of its sections; its guide and
    // timber pages say it too; its OBJ export and its capture say in French
    // that there is nothing to write, and write nothing.
    void structureRefusee()
    {
        QFETCH(int, structure);
        QFETCH(QString, resultat);
        QFETCH(QStringList, boites);
        QFETCH(QVariantList, valeurs);
        fenPrincipale fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.findChild<QTabWidget *>(QStringLiteral("ongletsChoixStructure"))
            ->setCurrentIndex(structure);
        {
            boiteDialogue corrections;
            for (int i = 0; i < boites.size(); ++i)
                fenetre.findChild<QAbstractSpinBox *>(boites[i])->setProperty("value", valeurs[i]);
        }
        const QString phrase =
            QTextDocumentFragment::fromHtml(fenetre.findChild<QLabel *>(resultat)->text())
                .toPlainText()
                .simplified();
        QVERIFY2(phrase.contains(QString::fromUtf8("ne peu")), qPrintable(phrase));

        for (QTextEdit *page : fenetre.findChildren<QTextEdit *>()) {
            const QString nom = page->objectName();
            if ((nom.contains("AideConstruction") || nom.contains("debit"))
                && nom.startsWith(QStringList{"vna", "dna", "zome", "hly"}[structure]))
                QVERIFY2(page->toPlainText().simplified().contains(phrase), qPrintable(nom));
        }

        QTemporaryDir travail, sortie;
        const QString pdf = sortie.filePath(QStringLiteral("rapport.pdf"));
        const resultatCommande r = exporter(fenetre, travail.path(), pdf);
        QCOMPARE(r.boites.size(), 0);
        QVERIFY(executer("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
        // Read with the ligatures of the font ("ﬁ") as their letters.
        const QString texte = executer("pdftotext", {"-raw", pdf, "-"})
                                  .normalized(QString::NormalizationForm_KC)
                                  .simplified();
        QVERIFY2(texte.contains(phrase), qPrintable(texte));
        QVERIFY(!texte.contains("ETHODE DE CONSTRUCTION"));
        // The logo only: no capture of an empty view.
        QCOMPARE(executer("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size(), 3);

        for (const char *action : {"actionExporter_en_format_Obj", "actionExporter_capture_3D"}) {
            boiteDialogue avis;
            dialogueFichier dialogues({sortie.filePath(QStringLiteral("vue.obj"))});
            fenetre.findChild<QAction *>(QString::fromLatin1(action))->trigger();
            QCOMPARE(dialogues.dialogues().size(), 0);
            QCOMPARE(avis.boites().size(), 1);
            QVERIFY(avis.boites().first().titre.startsWith(QStringLiteral("Rien à")));
            QVERIFY2(QTextDocumentFragment::fromHtml(avis.boites().first().texte)
                         .toPlainText()
                         .simplified()
                         .contains(phrase),
                     qPrintable(avis.boites().first().texte));
        }
        QCOMPARE(contenu(sortie.path()), QStringList{"rapport.pdf"});
    }

    // A file that cannot be written says so in French; nothing is left.
    void ecritureImpossible()
    {
        fenPrincipale fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QTemporaryDir travail, sortie;
        QFile occupe(sortie.filePath("occupe"));
        QVERIFY(occupe.open(QIODevice::WriteOnly));
        occupe.close();
        const resultatCommande r =
            exporter(fenetre, travail.path(), sortie.filePath("occupe/rapport.pdf"));
        QCOMPARE(r.boites.size(), 1);
        QCOMPARE(r.boites.first().titre,
                 QString::fromUtf8("Erreur à l'enregistrement du compte-rendu"));
        const QChar nb(QChar::Nbsp);
        const auto guillemets = [nb](const QString &nom) {
            return QString::fromUtf8("«") + nb + QDir::toNativeSeparators(nom) + nb
                   + QString::fromUtf8("»");
        };
        QCOMPARE(r.boites.first().texte,
                 QString::fromUtf8("Le compte-rendu %1 n'a pas pu être enregistré%2: %3 n'est "
                                   "pas un dossier.")
                     .arg(guillemets(sortie.filePath("occupe/rapport.pdf")), nb,
                          guillemets(sortie.filePath("occupe"))));
        QCOMPARE(r.boites.first().icone, QMessageBox::Warning);
        QVERIFY(contenu(travail.path()).isEmpty());
        QCOMPARE(contenu(sortie.path()), QStringList{"occupe"});
    }
};

ENREGISTRER_TEST(tst_rapportPdf)

#include "tst_rapportPdf.moc"
