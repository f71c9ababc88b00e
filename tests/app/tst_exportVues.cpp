/*
 * Drives the real main window to a chosen page, triggers its OBJ export or 3D capture action, then
 * checks the dialogs that opened and the files written. Each test row selects its page with
 * allerA, sets up the objects that answer and record dialogs, and only then calls declencher. The
 * exported text is read back with lire and captures and also given to the external assimp program.
 * One window serves every row, so tabs and lists keep what the previous row left, and a row must
 * set whatever it depends on.
 */
#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "dialogueFichier.h"
#include "fenPrincipale.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Indexed by the structure number in the data rows, so the order has to follow the pages of
// ongletsChoixStructure: structure 3 looks up ongletsHeliyourte.
const char *const sousOnglets[] = {"ongletsVouteNidAbeille", "ongletsDomeNidAbeille", "ongletsZome",
                                   "ongletsHeliyourte", "ongletsGeodome"};

// Expects structure from 0 to 4 and existing tab names, because the lookups are used without a
// null check.
void allerA(fenPrincipale &f, int structure, int sousOnglet)
{
    f.findChild<QTabWidget *>(QStringLiteral("ongletsChoixStructure"))->setCurrentIndex(structure);
    f.findChild<QTabWidget *>(QString::fromLatin1(sousOnglets[structure]))
        ->setCurrentIndex(sousOnglet);
    // Runs the event loop for 20 ms, so that the events caused by the page change are handled
    // before an action is triggered.
    QTest::qWait(20);
}

// The objects that answer dialogs have to exist before this call, since the tests read their
// records as soon as it returns.
void declencher(fenPrincipale &f, const char *action)
{
    f.findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

// A file that cannot be opened gives an empty string, which the callers' content checks then
// reject.
QString lire(const QString &nom)
{
    QFile fichier(nom);
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

// The pattern needs a capture group, whose text is what gets collected. Being a set, the result
// holds a material used by ten groups once.
QSet<QString> captures(const QString &texte, const QString &motif)
{
    QSet<QString> trouves;
    QRegularExpressionMatchIterator i = QRegularExpression(motif).globalMatch(texte);
    while (i.hasNext())
        trouves.insert(i.next().captured(1));
    return trouves;
}

} // namespace

class TestExportVues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sized before it is shown, so that the first layout already has the final dimensions. A
        // failure in this function makes Qt Test skip all the test rows.
        fenetre.resize(1400, 900);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    }

    void exportObj_data();
    void exportObj();
    void pagesSansVue_data();
    void pagesSansVue();
    void capture_data();
    void capture();

private:
    // Built with the test object, so the QApplication must exist before that object does.
    fenPrincipale fenetre;
};

// The name column has no suffix: it serves both for the proposed file name and for the first line
// of the model. The "croix" row expects HeliyourteCroix.obj and #HeliyourteCroix.
void TestExportVues::exportObj_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("sousOnglet");
    QTest::addColumn<QString>("nom");
    QTest::newRow("voûte") << 0 << 0 << "VouteNidAbeille";
    QTest::newRow("chevron de voûte") << 0 << 1 << "VouteNidAbeilleChevron";
    QTest::newRow("chevron de bord A") << 0 << 2 << "VouteNidAbeilleChevronBordA";
    QTest::newRow("dôme") << 1 << 0 << "DomeNidAbeille";
    QTest::newRow("chevron de dôme A") << 1 << 1 << "DomeNidAbeilleChevronTypeA";
    QTest::newRow("zome") << 2 << 0 << "Zome";
    QTest::newRow("losange 1") << 2 << 1 << "ZomeLosange1";
    QTest::newRow("héliyourte") << 3 << 0 << "Heliyourte";
    QTest::newRow("perche") << 3 << 1 << "HeliyourtePerche";
    QTest::newRow("poteau") << 3 << 2 << "HeliyourtePoteau";
    QTest::newRow("croix") << 3 << 3 << "HeliyourteCroix";
    QTest::newRow("traverse") << 3 << 4 << "HeliyourteTraverse";
    QTest::newRow("géodome") << 4 << 0 << "Geodome";
}

// Each page's pair is written beside each other, named as proposed, and
// read by a real OBJ reader; every material the model names is defined.
void TestExportVues::exportObj()
{
    QFETCH(int, structure);
    QFETCH(int, sousOnglet);
    QFETCH(QString, nom);
    // The rows' frames are exported with the rhombus method only.
    fenetre.findChild<QComboBox *>(QStringLiteral("zomeChoixMethodeConstructive"))
        ->setCurrentIndex(0);
    allerA(fenetre, structure, sousOnglet);
    QTemporaryDir dossier;
    // The answer differs from the proposed name and has a capital suffix. The material file is
    // then looked for as modele.mtl, so its base name has to come from the answer and not from the
    // page.
    const QString obj = dossier.filePath(QStringLiteral("modele.OBJ"));
    dialogueFichier repondeur({obj});
    boiteDialogue boites;
    declencher(fenetre, "actionExporter_en_format_Obj");
    QVERIFY(boites.boites().isEmpty());
    QCOMPARE(repondeur.dialogues().size(), 1);
    QCOMPARE(repondeur.dialogues().first().titre, QStringLiteral("Exporter sous ..."));
    QCOMPARE(repondeur.dialogues().first().nomPropose, nom + QStringLiteral(".obj"));

    const QString texte = lire(obj);
    // The first line carries the page's name and the second the chosen file's: "#Zome", then
    // "mtllib modele.mtl" for the zome row.
    QVERIFY(texte.startsWith(QLatin1Char('#') + nom + QStringLiteral("\nmtllib modele.mtl\n")));
    const QString materiaux = lire(dossier.filePath(QStringLiteral("modele.mtl")));
    const QSet<QString> utilises = captures(texte, QStringLiteral("\nusemtl (couleur\\d+)\n"));
    // An empty set is contained in any other, so without this check a model that names no material
    // would pass the next one.
    QVERIFY(!utilises.isEmpty());
    QVERIFY(captures(materiaux, QStringLiteral("newmtl (couleur\\d+)\n")).contains(utilises));

    QProcess lecteur;
    // Lets assimp be given the bare file name, with the material file beside it.
    lecteur.setWorkingDirectory(dossier.path());
    lecteur.start(QStringLiteral("assimp"), {QStringLiteral("info"), QStringLiteral("modele.OBJ")});
    // Waits without a time limit. If assimp cannot be started this returns false, so the row fails
    // rather than being skipped.
    QVERIFY(lecteur.waitForFinished(-1));
    const QString sortie =
        QString::fromUtf8(lecteur.readAllStandardOutput() + lecteur.readAllStandardError());
    QVERIFY2(lecteur.exitCode() == 0, qPrintable(sortie));
    QVERIFY(!sortie.contains(QStringLiteral("Warn"), Qt::CaseInsensitive));
    // Requires a face count that starts with a nonzero digit: "Faces: 12" passes and "Faces: 0"
    // does not.
    QVERIFY(sortie.contains(QRegularExpression(QStringLiteral("Faces:\\s+[1-9]"))));
}

// Only the capture's title varies by row; the title of the refused export is the same for all and
// is written in the test.
void TestExportVues::pagesSansVue_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("sousOnglet");
    QTest::addColumn<QString>("titreCapture");
    const QString sansVue = QStringLiteral("Pas de visualisation 3D sur cet onglet");
    QTest::newRow("aide de la voûte") << 0 << 3 << sansVue;
    QTest::newRow("aide de l'héliyourte") << 3 << 5 << sansVue;
    QTest::newRow("faces du géodome") << 4 << 1 << sansVue;
    QTest::newRow("losanges en méthode simple") << 2 << 1 << QString::fromUtf8("Rien à capturer");
}

// A page without a model to export says so and opens no dialog; the row
// page of the simple method has a view, which shows no piece: its capture
// says so too.
void TestExportVues::pagesSansVue()
{
    QFETCH(int, structure);
    QFETCH(int, sousOnglet);
    QFETCH(QString, titreCapture);
    auto *methode = fenetre.findChild<QComboBox *>(QStringLiteral("zomeChoixMethodeConstructive"));
    // Set for every row because the window keeps the last choice: entry 1 for the zome (structure
    // 2), entry 0 for the others.
    methode->setCurrentIndex(structure == 2 ? 1 : 0);
    allerA(fenetre, structure, sousOnglet);
    // Given no answers: it is there to show that no file dialog was opened.
    dialogueFichier repondeur;
    boiteDialogue boites;
    declencher(fenetre, "actionExporter_en_format_Obj");
    QCOMPARE(boites.boites().size(), 1);
    QCOMPARE(boites.boites().first().titre,
             QStringLiteral("Pas d'export en format Obj 3D possible sur cet onglet"));
    declencher(fenetre, "actionExporter_capture_3D");
    // The record is cumulative: the first box comes from the export, the second from the capture.
    QCOMPARE(boites.boites().size(), 2);
    QCOMPARE(boites.boites().last().titre, titreCapture);
    QCOMPARE(repondeur.dialogues().size(), 0);
}

// The answer column is the file name typed in the dialog, and an empty QSize marks a view without
// a fixed size.
void TestExportVues::capture_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("sousOnglet");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("chevron penché à droite") << 0 << 1 << "chevronDroiteVouteNidAbeille"
                                             << "c.jpg" << QByteArray("jpeg") << QSize(280, 320);
    QTest::newRow("chevron de dôme en bmp") << 1 << 1 << "chevronDomeNidAbeille"
                                            << "c.bmp" << QByteArray("bmp") << QSize(280, 320);
    QTest::newRow("poteau sans suffixe") << 3 << 2 << "poteauHeliyourte"
                                         << "c" << QByteArray("jpeg") << QSize(280, 320);
    QTest::newRow("géodome") << 4 << 0 << "Geodome"
                             << "c.jpg" << QByteArray("jpeg") << QSize();
}

// The capture has the view's size and the format its name asks for.
void TestExportVues::capture()
{
    QFETCH(int, structure);
    QFETCH(int, sousOnglet);
    QFETCH(QString, nom);
    QFETCH(QString, reponse);
    QFETCH(QByteArray, format);
    QFETCH(QSize, taille);
    allerA(fenetre, structure, sousOnglet);
    QTemporaryDir dossier;
    dialogueFichier repondeur({dossier.filePath(reponse)});
    boiteDialogue boites;
    declencher(fenetre, "actionExporter_capture_3D");
    QVERIFY(boites.boites().isEmpty());
    QCOMPARE(repondeur.dialogues().size(), 1);
    QCOMPARE(repondeur.dialogues().first().nomPropose, nom + QStringLiteral(".jpg"));
    // An answer without a dot is expected to receive .jpg, so "c" is read back as c.jpg while
    // "c.bmp" keeps its name.
    const QString ecrit =
        dossier.filePath(reponse.contains(QLatin1Char('.')) ? reponse : reponse + ".jpg");
    QImageReader image(ecrit);
    // The reader gives an empty format for a missing or unreadable file, so this also checks that
    // the capture was written.
    QCOMPARE(image.format(), format);
    // A default QSize is -1 by -1 and so not valid; the géodome row then only has to be wider than
    // the 280 pixels of the other views.
    if (taille.isValid())
        QCOMPARE(image.size(), taille);
    else
        QVERIFY(image.size().width() > 280);
}

ENREGISTRER_TEST(TestExportVues)
#include "tst_exportVues.moc"
