#include "lanceurTests.h"

#include "messagesFichier.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>

namespace {

const QChar insecable(QChar::Nbsp);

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
    QTest::newRow("inconnue") << EDOM << QString();
}

// Each system error a save can meet has its French words; an unknown one
// has none, so that the caller says what it knows instead of English.
void tst_messagesFichier::erreursSysteme()
{
    QFETCH(int, code);
    QFETCH(QString, cause);
    QCOMPARE(causeErreurSysteme(qt_error_string(code)), cause);
    QCOMPARE(causeErreurSysteme(QString()), QString());
}

// No quote or colon is left alone at the start of a line.
void tst_messagesFichier::espaces()
{
    QCOMPARE(espacesInsecables(QString::fromUtf8("« a » : b ; c ! d ?")),
             QString::fromUtf8("«") + insecable + "a" + insecable + QString::fromUtf8("»")
                 + insecable + ": b" + insecable + "; c" + insecable + "! d" + insecable + "?");
    QCOMPARE(messageEchec(QStringLiteral("Le fichier %1 n'a pas pu être écrit"), "/a/b.obj",
                          QStringLiteral("le disque est plein")),
             QString::fromUtf8("Le fichier ") + guillemets("/a/b.obj")
                 + QString::fromUtf8(" n'a pas pu être écrit") + insecable
                 + QString::fromUtf8(": le disque est plein."));
}

void tst_messagesFichier::causesDuChemin_data()
{
    QTest::addColumn<QString>("relatif");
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
    QFile fichier(dossier.filePath("fichier"));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const QString nom = dossier.filePath(relatif);
    const QString parent = guillemets(QFileInfo(nom).absolutePath());

    QSaveFile sortie(nom);
    QCOMPARE(sortie.open(QIODevice::WriteOnly), ecriture.isEmpty());
    if (!ecriture.isEmpty())
        QCOMPARE(causeEchecEcriture(nom, sortie), ecriture.arg(parent));
    QFile entree(nom);
    entree.open(QIODevice::ReadOnly);
    QCOMPARE(causeEchecLecture(nom, entree), lecture.arg(parent));
    QCOMPARE(causeEchecEcriture(QString(), sortie),
             QString::fromUtf8("aucun nom de fichier n'a été donné"));
}

ENREGISTRER_TEST(tst_messagesFichier)
#include "tst_messagesFichier.moc"
