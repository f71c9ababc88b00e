/*
 * Tests the model export from the chosen file name to the files on disk: the base name, the
 * material text, the OBJ and MTL pair, and saved pictures. Qt Test runs a slot ending in _data
 * first and then calls its partner once per row, where QFETCH reads the columns by name. Tests
 * that write do so in a temporary folder created by that call, so no case depends on another's
 * files. The model body is passed as a function that receives a line writer, which lets one test
 * make it fail after it has already written something.
 */
#include "lanceurTests.h"

#include "exportObj.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

// Opened without the Text flag, so line ends come back exactly as written and the \n in the
// expected texts is checked too. A file that cannot be opened reads as an empty string, which
// fails the comparisons with real content.
QString lire(const QString &nom)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(fichier.readAll());
}

// A body of two objects using colours 0 and code, written in two chunks.
ecrivainCorpsObj corpsEssai(int code)
{
    // The code is captured by value because the returned function runs after corpsEssai has ended.
    return [code](const ecrivainLignes &ecrire) {
        // The && stops at the first chunk that fails and passes the failure on. The first chunk
        // ends with a line feed, so the second starts on a line of its own.
        return ecrire(QStringLiteral(
                   "v 0 0 0\nv 1 0 0\nv 0 1 0\no objet0\nusemtl couleur0\nf 1 2 3\n"))
               && ecrire(QStringLiteral("o objet1\nusemtl couleur%1\nf 1 3 2\n").arg(code));
    };
}

} // namespace

class TestExportObj : public QObject
{
    Q_OBJECT

private slots:
    void nomBase_data();
    void nomBase();
    void materiaux();
    void pairesEcrites_data();
    void pairesEcrites();
    void echecsDEcriture();
    void captures_data();
    void captures();
};

// Only a final .obj is cut, whatever its case: a.objet.obj gives a.objet, while a.obj.b and the
// folder x.obj stay whole.
void TestExportObj::nomBase_data()
{
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<QString>("base");
    QTest::newRow("minuscules") << "/a/b/Zome.obj"
                                << "/a/b/Zome";
    QTest::newRow("majuscules") << "Zome.OBJ"
                                << "Zome";
    QTest::newRow("mixte") << "Zome.ObJ"
                           << "Zome";
    QTest::newRow("sans extension") << "Zome"
                                    << "Zome";
    QTest::newRow("obj dans un dossier") << "/x.obj/modele.obj"
                                         << "/x.obj/modele";
    QTest::newRow("obj dans le nom") << "a.obj.b"
                                     << "a.obj.b";
    QTest::newRow("obj au milieu puis fin") << "a.objet.obj"
                                            << "a.objet";
}

void TestExportObj::nomBase()
{
    QFETCH(QString, choisi);
    QFETCH(QString, base);
    QCOMPARE(nomBaseObj(choisi), base);
}

void TestExportObj::materiaux()
{
    // The split keeps empty parts, so the count is 38 * 6 + 1 = 229. Code 3 lies below the 38
    // materials written at the least and adds none.
    const QStringList lignes = texteMtl(3).split(QLatin1Char('\n'));
    // 38 materials of six lines, the last one empty, then the end of the text.
    QCOMPARE(lignes.size(), 38 * 6 + 1);
    QCOMPARE(lignes.mid(0, 6),
             QStringList({"newmtl couleur0", "Ka 0.5490 0.3569 0.0549", "Kd 0.5490 0.3569 0.0549",
                          "Ks 0.5490 0.3569 0.0549", "Ns 500", ""}));
    QCOMPARE(lignes.at(37 * 6), QStringLiteral("newmtl couleur37"));
    // A model naming a code past 37 gets its material too, never past the palette.
    QCOMPARE(texteMtl(40).count(QStringLiteral("newmtl")), 41);
    // The count is capped: 76 materials are codes 0 to 75, however high the code asked for.
    QCOMPARE(texteMtl(1000).count(QStringLiteral("newmtl")), 76);
    // Code 75 is the last before the cap; a colour that is not a number would show up in the text
    // as nan.
    QVERIFY(!texteMtl(75).contains(QStringLiteral("nan")));
}

void TestExportObj::pairesEcrites_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("mtl");
    QTest::newRow("obj") << "Zome.obj"
                         << "Zome.mtl";
    // The OBJ keeps the name as chosen, capitals or missing extension included; the MTL takes the
    // base name with a lower-case .mtl.
    QTest::newRow("OBJ") << "Zome.OBJ"
                         << "Zome.mtl";
    QTest::newRow("sans extension") << "Zome"
                                    << "Zome.mtl";
}

void TestExportObj::pairesEcrites()
{
    QFETCH(QString, nom);
    QFETCH(QString, mtl);
    QTemporaryDir dossier;
    QString erreur;
    // Code 41 is above the 38 materials written in any case, and it is named only in the second
    // chunk of the body.
    QVERIFY(ecrireObjEtMtl(dossier.filePath(nom), QStringLiteral("ZomeLosange4"), corpsEssai(41),
                           erreur));
    QVERIFY(erreur.isEmpty());
    const QString obj = lire(dossier.filePath(nom));
    // mtllib names the MTL by its bare name, so the pair can move together.
    QVERIFY(obj.startsWith(QStringLiteral("#ZomeLosange4\nmtllib ") + mtl
                           + QStringLiteral("\nv 0 0 0\n")));
    QVERIFY(obj.endsWith(QStringLiteral("usemtl couleur41\nf 1 3 2\n")));
    const QString materiaux = lire(dossier.filePath(mtl));
    QVERIFY(materiaux.contains(QStringLiteral("newmtl couleur41\n")));
    // Codes 0 to 41 make 42 materials, so the MTL covers the highest colour the body uses.
    QCOMPARE(materiaux.count(QStringLiteral("newmtl")), 42);
    // Only the pair is written.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files).size(), 2);
}

void TestExportObj::echecsDEcriture()
{
    QTemporaryDir dossier;
    QString erreur;
    // A folder that does not exist: a French reason, nothing written.
    QVERIFY(!ecrireObjEtMtl(dossier.filePath("absent/m.obj"), "M", corpsEssai(0), erreur));
    QVERIFY(erreur.contains(QStringLiteral("n'a pas pu être écrit")));

    // A body whose write fails leaves the previous pair as it was.
    const QString nom = dossier.filePath("m.obj");
    QVERIFY(ecrireObjEtMtl(nom, "M", corpsEssai(0), erreur));
    const QString avant = lire(nom);
    // The line is written before the function reports failure, so the export has to drop text it
    // has already received rather than merely never start.
    const ecrivainCorpsObj corpsEchoue = [](const ecrivainLignes &ecrire) {
        return ecrire(QStringLiteral("v 1 1 1\n")) && false;
    };
    // The first failure filled this text; clearing it makes sure the check below sees a reason
    // given by this call.
    erreur.clear();
    QVERIFY(!ecrireObjEtMtl(nom, "M", corpsEchoue, erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(lire(nom), avant);
}

void TestExportObj::captures_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("ecrit");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "vue.jpg"
                         << "vue.jpg" << QByteArray("jpeg");
    QTest::newRow("JPEG") << "vue.JPEG"
                          << "vue.JPEG" << QByteArray("jpeg");
    QTest::newRow("bmp") << "vue.bmp"
                         << "vue.bmp" << QByteArray("bmp");
    QTest::newRow("sans suffixe") << "vue"
                                  << "vue.jpg" << QByteArray("jpeg");
    // An unknown suffix is kept and .jpg is added after it, so the name never announces a format
    // the file does not have.
    QTest::newRow("suffixe inconnu") << "vue.png"
                                     << "vue.png.jpg" << QByteArray("jpeg");
}

void TestExportObj::captures()
{
    QFETCH(QString, nom);
    QFETCH(QString, ecrit);
    QFETCH(QByteArray, format);
    QTemporaryDir dossier;
    QImage image(280, 320, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    QString erreur;
    // The name announced by nomCapture must be the one enregistrerCapture writes to, since the
    // reader below opens that name.
    QCOMPARE(nomCapture(dossier.filePath(nom)), dossier.filePath(ecrit));
    QVERIFY(enregistrerCapture(image, dossier.filePath(nom), erreur));
    QImageReader lecteur(dossier.filePath(ecrit));
    QCOMPARE(lecteur.format(), format);
    QCOMPARE(lecteur.size(), QSize(280, 320));

    // A null picture or an unwritable place: a French reason, no file.
    QVERIFY(!enregistrerCapture(QImage(), dossier.filePath("vide.jpg"), erreur));
    QVERIFY(!QFile::exists(dossier.filePath("vide.jpg")));
    QVERIFY(!enregistrerCapture(image, dossier.filePath("absent/vue.jpg"), erreur));
    QVERIFY(erreur.contains(QStringLiteral("n'a pas pu être écrit")));
}

// Registers the class under the file's base name, which --fichier tst_exportObj selects. The moc
// file is included after it because the Q_OBJECT class is declared in this source file and not in
// a header.
ENREGISTRER_TEST(TestExportObj)
#include "tst_exportObj.moc"
