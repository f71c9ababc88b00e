/*
 * Tests the French messages shown when a file cannot be read or written, from the cause to the
 * finished sentence. The cause comes either from the system's error text or from the state of the
 * path, and messageEchec joins it to a sentence that quotes the file name. The remaining tests
 * check the spacing, first as plain strings and then by laying a message out at several widths to
 * see where its lines break. Expected texts are built with the same no-break space throughout, and
 * lu removes the word joiners where a message may hold them.
 */
#include "lanceurTests.h"

#include "messagesFichier.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextLayout>

#include <cerrno>

namespace {

const QChar insecable(QChar::Nbsp);

// A text as it reads: without its invisible word joiners.
QString lu(QString texte)
{
    // The argument is a copy, so the caller's text keeps its joiners.
    return texte.remove(QChar(0x2060));
}

// Builds the expected form of a quoted name: the platform's own separators, and no-break spaces
// inside the quotes.
QString guillemets(const QString &nom)
{
    return QStringLiteral("«") + insecable + QDir::toNativeSeparators(nom) + insecable
           + QStringLiteral("»");
}

} // namespace

// The words of the messages about files: the quoted name, the French
// spacing, and why a write or a read failed.
class tst_messagesFichier : public QObject
{
    Q_OBJECT

private slots:
    void erreursSysteme_data();
    void erreursSysteme();
    void espaces();
    void lignes_data();
    void lignes();
    void causesDuChemin_data();
    void causesDuChemin();
};

void tst_messagesFichier::erreursSysteme_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("cause");
    QTest::newRow("dossier absent")
        << ENOENT << QString::fromUtf8("un dossier du chemin n'existe pas");
    QTest::newRow("accès") << EACCES << QString::fromUtf8("accès refusé");
    QTest::newRow("disque plein") << ENOSPC << QString::fromUtf8("le disque est plein");
    QTest::newRow("quota") << EDQUOT << QString::fromUtf8("le quota du disque est atteint");
    QTest::newRow("lecture seule") << EROFS << QString::fromUtf8("le disque est en lecture seule");
    QTest::newRow("nom trop long")
        << ENAMETOOLONG << QString::fromUtf8("le nom du fichier est trop long");
    // EDOM is a mathematical error that has no place among the file errors above, so it stands for
    // a cause without French words.
    QTest::newRow("inconnue") << EDOM << QString();
}

// Each system error a save can meet has its French words; an unknown one
// has none, so that the caller says what it knows instead of English.
void tst_messagesFichier::erreursSysteme()
{
    QFETCH(int, code);
    QFETCH(QString, cause);
    // The function takes text and not a number, so the code first goes through qt_error_string,
    // which gives the system's wording for it.
    QCOMPARE(causeErreurSysteme(qt_error_string(code)), cause);
    QCOMPARE(causeErreurSysteme(QString()), QString());
}

// No quote or colon is left alone at the start of a line.
void tst_messagesFichier::espaces()
{
    // The space before each sign becomes no-break while the one after it stays ordinary, so a line
    // can still end after the colon. The result is compared without lu, so a word joiner added
    // here would fail.
    QCOMPARE(espacesInsecables(QString::fromUtf8("« a » : b ; c ! d ?")),
             QString::fromUtf8("«") + insecable + "a" + insecable + QString::fromUtf8("»")
                 + insecable + ": b" + insecable + "; c" + insecable + "! d" + insecable + "?");
    // Only a space between a figure and a whole unit is bound: 2 m3 is, but 3 mois is not,
    // although it starts with m. In 3 à 40 cm, only 40 is tied to the unit.
    QCOMPARE(espacesInsecables("de 0.00 m à 99.99 m, (3 à 40 cm), 30 °, 1024 Ko, 3 mois, 2 m3"),
             QString::fromUtf8("de 0.00") + insecable + "m à 99.99" + insecable + "m, (3 à 40"
                 + insecable + "cm), 30" + insecable + QString::fromUtf8("°, 1024") + insecable
                 + "Ko, 3 mois, 2" + insecable + "m3");
    // The message is the sentence with the quoted name in place of %1, then a no-break space, a
    // colon, the cause and a full stop.
    QCOMPARE(lu(messageEchec(QStringLiteral("Le fichier %1 n'a pas pu être écrit"), "/a/b.obj",
                             QStringLiteral("le disque est plein"))),
             QString::fromUtf8("Le fichier ") + guillemets("/a/b.obj")
                 + QString::fromUtf8(" n'a pas pu être écrit") + insecable
                 + QString::fromUtf8(": le disque est plein."));
}

void tst_messagesFichier::lignes_data()
{
    QTest::addColumn<int>("largeur");
    for (int largeur : {60, 150, 240, 330, 420})
        QTest::newRow(qPrintable(QString::number(largeur))) << largeur;
}

// Laid out at any width, a failure's message keeps its path on one line
// (unless the path alone is wider than the line) and each value with its
// unit.
void tst_messagesFichier::lignes()
{
    QFETCH(int, largeur);
    // The spaces, hyphens, slashes and brackets are all places where a layout could otherwise
    // break the path.
    const QString chemin = QStringLiteral("/tmp/mes projets-2026/yourte (8 m)/sauv-a_b.tsl");
    const QString message =
        messageEchec(QStringLiteral("La sauvegarde %1 n'a pas pu être enregistrée"), chemin,
                     QStringLiteral("le fichier fait plus de 1024 Ko, la case va de 0.00 m à "
                                    "99.99 m (3 à 40 cm)"));
    const QFont police;
    QTextLayout mise(message, police);
    mise.beginLayout();
    QStringList lignes;
    // A line has no text range until its width is set, so setLineWidth comes before textStart and
    // textLength. createLine returns an invalid line once the whole text is placed, which ends the
    // loop.
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(largeur);
        lignes << lu(message.mid(ligne.textStart(), ligne.textLength()));
    }
    mise.endLayout();
    // In the message the spaces of the path are no-break ones, so the name searched for must have
    // them too.
    const QString nom = QDir::toNativeSeparators(chemin).replace(' ', insecable);
    // The 20 pixels leave room for the quotes bound to the name. At width 60 the path would have
    // to take less than 40.
    const bool tientSurUneLigne = QFontMetrics(police).horizontalAdvance(nom) < largeur - 20;
    // The lines put end to end must give back the message, so the checks below cover all of its
    // text.
    QCOMPARE(lu(lignes.join(QString())), lu(message));
    bool entier = false;
    for (const QString &ligne : lignes) {
        entier = entier || ligne.contains(nom);
        // A line that starts with a unit was cut between a figure and its unit. Each m carries the
        // sign that follows it, so a word that merely starts with m does not match.
        for (const char *unite : {"m ", "m)", "m,", "cm", "Ko", "m."})
            QVERIFY2(!ligne.startsWith(QString::fromLatin1(unite)), qPrintable(lignes.join('|')));
    }
    // The path must be whole on one line only when it fits; at narrower widths only the units are
    // tested.
    QVERIFY2(entier || !tientSurUneLigne, qPrintable(lignes.join('|')));
}

void tst_messagesFichier::causesDuChemin_data()
{
    QTest::addColumn<QString>("relatif");
    // An empty text here means that opening for writing must succeed.
    QTest::addColumn<QString>("ecriture"); // %1 the temporary folder
    QTest::addColumn<QString>("lecture");
    QTest::newRow("dossier absent")
        << "absent/f.tsl" << QString::fromUtf8("le dossier %1 n'existe pas")
        << QString::fromUtf8("le dossier %1 n'existe pas");
    QTest::newRow("fichier pris pour un dossier")
        << "fichier/f.tsl" << QString::fromUtf8("%1 n'est pas un dossier")
        << QString::fromUtf8("%1 n'est pas un dossier");
    QTest::newRow("dossier à la place du fichier")
        << "dossier" << QString::fromUtf8("c'est un dossier, pas un fichier")
        << QString::fromUtf8("c'est un dossier, pas un fichier");
    QTest::newRow("fichier absent")
        << "f.tsl" << QString() << QString::fromUtf8("le fichier n'existe pas");
}

// The place of the file tells why it failed, with the folder's name.
void tst_messagesFichier::causesDuChemin()
{
    QFETCH(QString, relatif);
    QFETCH(QString, ecriture);
    QFETCH(QString, lecture);
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir("dossier"));
    // An empty plain file, which one row uses as if it were a folder.
    QFile fichier(dossier.filePath("fichier"));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const QString nom = dossier.filePath(relatif);
    const QString parent = guillemets(QFileInfo(nom).absolutePath());

    // QSaveFile writes under a temporary name until commit, which is never called. In the last row
    // f.tsl is therefore still absent when it is opened for reading below.
    QSaveFile sortie(nom);
    QCOMPARE(sortie.open(QIODevice::WriteOnly), ecriture.isEmpty());
    if (!ecriture.isEmpty())
        QCOMPARE(lu(causeEchecEcriture(nom, sortie)), ecriture.arg(parent));
    QFile entree(nom);
    entree.open(QIODevice::ReadOnly);
    // Here %1 becomes the quoted folder that holds the file, such as the absent folder for
    // absent/f.tsl. A text without %1 comes out of arg unchanged.
    QCOMPARE(lu(causeEchecLecture(nom, entree)), lecture.arg(parent));
    // An empty name has its own cause, whether sortie was opened or refused in this row.
    QCOMPARE(causeEchecEcriture(QString(), sortie),
             QString::fromUtf8("aucun nom de fichier n'a été donné"));
}

ENREGISTRER_TEST(tst_messagesFichier)
#include "tst_messagesFichier.moc"
