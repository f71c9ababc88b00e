/*
 * Drives the main window by triggering its menu actions, then compares three things: the form's
 * widgets, the bytes on disk and the warnings raised. A test usually fills a form with fixer, puts
 * a dialogueFichier holding the file name to answer with in place, calls declencher, then reads
 * the outcome through lire, contenuDe and the recorded boxes. The dialogueFichier and
 * boiteDialogue objects have to exist before the action is triggered, and their scopes bound which
 * dialogs are counted. Expected messages are written with ordinary blanks and pass through
 * francais before they are compared.
 */
#include "lanceurTests.h"

#include "boiteDialogue.h"
#include "dialogueFichier.h"
#include "fenPrincipale.h"
#include "projet.h"

#include <QDir>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

namespace {

// The 61 values of a project file, by widget name: lists by index.
using valeurs = QMap<QString, double>;

// Walks the fields declared by projet::champs() and looks each one up by name and by widget type.
// A name that matches none of the three types gets no entry, so a renamed widget shows up as a
// missing key when the map is compared with cibles().
valeurs lire(const QWidget &fenetre)
{
    valeurs v;
    for (const projet::champ &c : projet::champs()) {
        const QString nom = QString::fromLatin1(c.widget);
        if (auto *liste = fenetre.findChild<QComboBox *>(nom))
            v[nom] = liste->currentIndex();
        else if (auto *entier = fenetre.findChild<QSpinBox *>(nom))
            v[nom] = entier->value();
        else if (auto *decimal = fenetre.findChild<QDoubleSpinBox *>(nom))
            v[nom] = decimal->value();
    }
    return v;
}

// Sets widgets with their slots blocked: the form as a user could leave it,
// without running the tabs' refreshes.
void fixer(QWidget &fenetre, const valeurs &v)
{
    // Blocking the signals means that setting one widget cannot make a tab correct another, so the
    // order of the keys does not matter. Computed labels also stay as they were. The boxes still
    // apply their own range and decimals, and a name that finds no widget is passed over silently,
    // which is why allerRetour reads the form back after filling it.
    for (auto i = v.constBegin(); i != v.constEnd(); ++i) {
        QWidget *w = fenetre.findChild<QWidget *>(i.key());
        const QSignalBlocker blocage(w);
        if (auto *liste = qobject_cast<QComboBox *>(w))
            liste->setCurrentIndex(int(i.value()));
        else if (auto *entier = qobject_cast<QSpinBox *>(w))
            entier->setValue(int(i.value()));
        else if (auto *decimal = qobject_cast<QDoubleSpinBox *>(w))
            decimal->setValue(i.value());
    }
}

// Every value away from its default, within its box and passing the tabs'
// checks together.
valeurs cibles()
{
    // Lists are given by index. The two type choices also matter to allerRetour: index 2 for the
    // voute must leave vnaRayonCourbureVoute enabled, and index 0 for the dome must leave
    // dnaRayonCourbureDome disabled. The negative orientation and offset check that signs survive
    // the file. A value with more decimals than its box keeps would fail the read-back that
    // follows fixer.
    return {
        {"vnaChoixTypeVoute", 2},
        {"vnaProfondeurVoute", 12.5},
        {"vnaHauteurVoute", 4.5},
        {"vnaPortee", 9.25},
        {"vnaRayonCourbureVoute", 6},
        {"vnaRangeesVerticales", 6},
        {"vnaAngleBeta", 40},
        {"vnaEpaisseurChevron", 5},
        {"vnaRetombeeChevron", 80},
        {"vnaEpaisseurFaitiere", 12},
        {"vnaRetombeeFaitiere", 25},
        {"vnaEpaisseurSabliere", 5},
        {"vnaEpaisseurRive", 8},
        {"vnaDecalageNoeud", 25},
        {"vnaDistanceNoeudFaitiere", 6},
        {"vnaDistanceNoeudSabliere", 12},
        {"vnaDistanceNoeudRiveGauche", 7},
        {"dnaChoixTypeDome", 0},
        {"dnaHauteurDome", 6},
        {"dnaDiametreSol", 12},
        {"dnaDiametreTonoo", 4},
        {"dnaRayonCourbureDome", 7.5},
        {"dnaNbreLosangesHorizontal", 24},
        {"dnaDiagonaleDernierLosange", 35.5},
        {"dnaEpaisseurChevron", 5},
        {"dnaRetombeeChevron", 22},
        {"dnaEpaisseurTonoo", 12},
        {"dnaRetombeeTonoo", 25},
        {"dnaEpaisseurSabliere", 5},
        {"dnaDecalageNoeud", 8},
        {"dnaDistanceNoeudTonoo", 12},
        {"zomeChoixMethodeConstructive", 0},
        {"zomeNombreOrdre", 11},
        {"zomeNombreForme", 4.5},
        {"zomeEchelle", 0.45},
        {"zomeRangees", 7},
        {"zomeEpaisseurChevronMethode1", 5},
        {"zomeRetombeeChevronMethode1", 22},
        {"hlyDiametreYourte", 9.5},
        {"hlyHauteurMur", 2.2},
        {"hlyNombrePans", 12},
        {"hlyPenteToit", 35},
        {"hlyEpaisseurPerche", 4},
        {"hlyRetombeePerches", 22},
        {"hlyPercheDepassementHaut", 12},
        {"hlyRetombeeTonoo", 12},
        {"hlyRetombeeTraverse", 14},
        {"hlyEpaisseurCroix", 3},
        {"hlyRetombeeCroix", 9},
        {"hlyToileLargeurLaize", 1.8},
        {"hlyToileOrientation", -12},
        {"hlyToileDecalage", -0.5},
        {"hlyTypeCouture", 1},
        {"hlyLargeurCouture", 2.5},
        {"geoSolideBase", 1},
        {"geoFrequenceA", 4},
        {"geoFrequenceB", 1},
        {"geoDiametre", 8.5},
        {"geoHauteur", 5.1},
        {"geoAngleRotation", 15},
        {"geoSabliereHorizontale", 1},
    };
}

// The action is looked up by object name and must exist, since the result is used without a check.
// The callers inspect files and dialogs right after this returns, so they count on the command
// having finished by then.
void declencher(QWidget &fenetre, const char *action)
{
    fenetre.findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

// A file that cannot be opened gives the same empty array as an empty one, so a contains() check
// on a file that was never written simply fails.
QByteArray contenuDe(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any earlier content, since WriteOnly truncates; valeurHorsDeSaCase relies on this to
// rewrite a saved project. The file is flushed and closed when f goes out of scope, before the
// window reads it. QVERIFY needs a function returning void, and on failure it leaves this helper
// only, not the test that called it.
void ecrireFichier(const QString &nom, const QByteArray &contenu)
{
    QFile f(nom);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// A French text with the non-breaking blanks of its quotes, colons and
// semicolons, and of its values before their units.
QString francais(QString texte)
{
    // Works on its own copy of the text. The last pattern joins a digit to its unit, so "500 m
    // dans" and "1024 Ko)" get a non-breaking blank, while "2 décimales" keeps its ordinary one.
    // The word boundary keeps "m" from matching the start of a longer word such as "mots".
    const QChar nb(QChar::Nbsp);
    return texte.replace(QString::fromUtf8("« "), QString::fromUtf8("«") + nb)
        .replace(QString::fromUtf8(" »"), nb + QString::fromUtf8("»"))
        .replace(QStringLiteral(" :"), nb + QStringLiteral(":"))
        .replace(QStringLiteral(" ;"), nb + QStringLiteral(";"))
        .replace(QRegularExpression(QStringLiteral("(\\d) (m|Ko)\\b")),
                 QStringLiteral("\\1") + nb + QStringLiteral("\\2"));
}

// The blanks inside the quotes are ordinary ones here, so the result has to go through francais
// before it is compared with a message of the window. The native separators match the path as the
// messages show it.
QString entreGuillemets(const QString &nom)
{
    return QString::fromUtf8("« ") + QDir::toNativeSeparators(nom) + QString::fromUtf8(" »");
}

// Reads a result label; the name must belong to an existing QLabel, as the pointer is used
// directly.
QString texte(const QWidget &fenetre, const char *nom)
{
    return fenetre.findChild<QLabel *>(QString::fromLatin1(nom))->text();
}

} // namespace

// The "Fichier" menu's project commands through the real window: saving and
// opening every value, the dialogs and the current file, and the files
// that are refused.
class tst_commandesDocuments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first, then runs the test of the same name once for
    // each row it added. Column names and types must match the QFETCH lines of that test.
    void allerRetour_data();
    void allerRetour();
    void fichierCourant();
    void ouverture_data();
    void ouverture();
    void enregistrementImpossible();
    void valeurHorsDeSaCase();
    void ecrituresImpossibles_data();
    void ecrituresImpossibles();
};

void tst_commandesDocuments::allerRetour_data()
{
    // Holds only the values to set before opening, the rest staying at their defaults. The first
    // row's empty map therefore leaves a new window untouched.
    QTest::addColumn<valeurs>("depart");
    QTest::newRow("formulaire par défaut") << valeurs();
    // Read one by one with live checks, the file's ground diameter (12 m)
    // would meet this tonoo (25 m) and be corrected.
    QTest::newRow("formulaire en conflit avec le fichier") << valeurs{
        {"dnaDiametreSol", 30},   {"dnaDiametreTonoo", 25}, {"dnaHauteurDome", 12},
        {"vnaChoixTypeVoute", 0}, {"vnaPortee", 2},         {"vnaRayonCourbureVoute", 1}};
}

// All 61 values saved, then opened over another form: every widget as
// saved, no warning, and the tabs recomputed from them.
void tst_commandesDocuments::allerRetour()
{
    QFETCH(valeurs, depart);
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("projet.tsl"));

    fenPrincipale source;
    fixer(source, cibles());
    // Makes sure no target was clamped, rounded or missed by fixer. Without this, a form that
    // differs from cibles() would be saved and the comparison after opening would blame the file.
    QCOMPARE(lire(source), cibles());
    {
        boiteDialogue boites;
        dialogueFichier dialogues({nom});
        declencher(source, "actionEnregistrer_sous");
        QCOMPARE(dialogues.dialogues().size(), 1);
        QVERIFY(boites.boites().isEmpty());
    }
    QVERIFY(QFile::exists(nom));

    fenPrincipale cible;
    // Read before the form is filled. As fixer blocks the signals, the label still shows this text
    // when the file is opened, so a different volume afterwards comes from the opening itself.
    const QString volumeAvant = texte(cible, "dnaVolume");
    fixer(cible, depart);
    boiteDialogue boites;
    dialogueFichier dialogues({nom});
    declencher(cible, "actionOuvrir");
    QCOMPARE(dialogues.dialogues().size(), 1);
    QCOMPARE(dialogues.dialogues().first().titre, QStringLiteral("Ouvrir"));
    // Exact equality over the whole map: a field left out by the writer or the reader would keep
    // its value from depart or its default, and cibles() avoids the defaults.
    QCOMPARE(lire(cible), cibles());
    QVERIFY(boites.boites().isEmpty());
    QVERIFY(texte(cible, "dnaVolume") != volumeAvant);
    QVERIFY(!texte(cible, "vnaVolume").isEmpty());
    // The enable rules follow the opened types.
    QVERIFY(cible.findChild<QWidget *>(QStringLiteral("vnaRayonCourbureVoute"))->isEnabled());
    QVERIFY(!cible.findChild<QWidget *>(QStringLiteral("dnaRayonCourbureDome"))->isEnabled());
}

// The dialogs, the tsl extension and which file "Enregistrer" writes to.
void tst_commandesDocuments::fichierCourant()
{
    QTemporaryDir dossier;
    fenPrincipale fenetre;
    boiteDialogue boites;
    {
        // At start "Enregistrer" asks; a name typed without extension gets
        // the tsl one.
        dialogueFichier dialogues({dossier.filePath(QStringLiteral("projet"))});
        // The answer given to the dialog is "projet" without extension, and the file looked for
        // below is "projet.tsl". The dialog's title is that of "Enregistrer sous", since no
        // current file exists yet.
        declencher(fenetre, "actionEnregistrer");
        QCOMPARE(dialogues.dialogues().size(), 1);
        const dialogueFichier::Dialogue &d = dialogues.dialogues().first();
        QCOMPARE(d.titre, QStringLiteral("Enregistrer sous ..."));
        QCOMPARE(d.filtres, QStringList{"Sauvegarde Vizudiradi (*.tsl)"});
        QCOMPARE(d.nomPropose, QStringLiteral("sauv"));
        QVERIFY(d.enregistrement);
    }
    const QString nom = dossier.filePath(QStringLiteral("projet.tsl"));
    // 8 is the value of a form nobody has touched; the steps below count up from it so that each
    // save can be told from the previous one.
    QVERIFY(contenuDe(nom).contains("<rangees>8</rangees>"));

    // Saves with no answer prepared and expects no dialog. It checks nom, the first file, whatever
    // happened in between, and each call needs a number of rows not yet in that file, or an old
    // save would pass for a new one. A failed check inside the lambda returns from the lambda
    // only.
    const auto enregistrerSansDialogue = [&](int rangees) {
        fixer(fenetre, {{"vnaRangeesVerticales", double(rangees)}});
        dialogueFichier dialogues;
        declencher(fenetre, "actionEnregistrer");
        QCOMPARE(dialogues.dialogues().size(), 0);
        QVERIFY(contenuDe(nom).contains("<rangees>" + QByteArray::number(rangees) + "</rangees>"));
    };
    enregistrerSansDialogue(9);

    // Cancelled dialogs keep the current file.
    for (const char *action : {"actionEnregistrer_sous", "actionOuvrir"}) {
        // A null name is the answer of a cancelled dialog. The save of 10 rows after the loop then
        // has to reach the first file without asking.
        dialogueFichier dialogues({QString()});
        declencher(fenetre, action);
        QCOMPARE(dialogues.dialogues().size(), 1);
    }
    enregistrerSansDialogue(10);

    // "Enregistrer sous" always asks, and its file becomes the current one.
    const QString autre = dossier.filePath(QStringLiteral("autre.tsl"));
    {
        dialogueFichier dialogues({autre});
        declencher(fenetre, "actionEnregistrer_sous");
        QCOMPARE(dialogues.dialogues().size(), 1);
    }
    fixer(fenetre, {{"vnaRangeesVerticales", 11}});
    {
        dialogueFichier dialogues;
        declencher(fenetre, "actionEnregistrer");
    }
    // Both files are checked: 11 in the new one shows where the save went, and 10 in the first one
    // shows that it was left alone.
    QVERIFY(contenuDe(autre).contains("<rangees>11</rangees>"));
    QVERIFY(contenuDe(nom).contains("<rangees>10</rangees>"));

    // An opened file is the current one.
    {
        dialogueFichier dialogues({nom});
        declencher(fenetre, "actionOuvrir");
    }
    // The form held 11, so finding 10 again shows that the first file was really read before the
    // next save is tried.
    QCOMPARE(lire(fenetre).value("vnaRangeesVerticales"), 10.0);
    fixer(fenetre, {{"vnaRangeesVerticales", 12}});
    {
        dialogueFichier dialogues;
        declencher(fenetre, "actionEnregistrer");
        QCOMPARE(dialogues.dialogues().size(), 0);
    }
    QVERIFY(contenuDe(nom).contains("<rangees>12</rangees>"));
    QVERIFY(boites.boites().isEmpty());
}

void tst_commandesDocuments::ouverture_data()
{
    // Three conventions link the rows to ouverture: an empty contenu means that the file is not
    // created at all, an empty titre means that no warning is expected, and the %1 of message is
    // replaced by the path of the file tried.
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("message");
    // The values that change; every other one keeps its value.
    QTest::addColumn<valeurs>("changees");

    const QString ouverture = QString::fromUtf8("Erreur à l'ouverture de la sauvegarde");
    const QString lecture = QString::fromUtf8("Erreur à la lecture du fichier sauvegarde");
    const QString nonGardees = QString::fromUtf8("Valeurs de la sauvegarde non gardées");
    // %1 stands for the file's full name; the quotes and the colon keep
    // their word.
    const QString erreurs = QString::fromUtf8("Il y a des erreurs dans le fichier « %1 » : ");
    const QString pasXml = QString::fromUtf8("ce n'est pas un document XML (erreur à la ligne 1).");
    QTest::newRow("fichier absent")
        << QByteArray() << ouverture
        << QString::fromUtf8(
               "La sauvegarde n'a pas pu être ouverte « %1 » : le fichier n'existe pas.")
        << valeurs();
    QTest::newRow("pas du XML") << QByteArray("pas un projet") << lecture << erreurs + pasXml
                                << valeurs();
    // The length is given because the data holds zero bytes: built from the pointer alone, the
    // array would stop after the first 8 bytes.
    QTest::newRow("binaire") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 17) << lecture
                             << erreurs + pasXml << valeurs();
    // Uses blanks and line ends rather than no bytes, as an empty array would be taken for the
    // missing file.
    QTest::newRow("vide") << QByteArray("\n  \n") << lecture
                          << erreurs + QString::fromUtf8("le fichier est vide.") << valeurs();
    // 2 << 20 is 2,097,152 bytes, or 2048 Ko, twice the limit quoted in the message. The content
    // is only blanks, so the row also shows that the size is reported rather than the emptiness.
    QTest::newRow("trop grand")
        << QByteArray(2 << 20, ' ') << lecture
        << erreurs
               + QString::fromUtf8(
                   "le fichier est trop grand pour une sauvegarde (plus de 1024 Ko).")
        << valeurs();
    // The inner elements are those of a real project, so the root's name is the one reason to
    // refuse it, and the 4 must not reach the form.
    QTest::newRow("autre racine")
        << QByteArray("<projet><Zome><general><rangees>4</rangees></general></Zome></projet>")
        << lecture << erreurs + QString::fromUtf8("ce n'est pas un fichier de projet Vizudiradi.")
        << valeurs();
    QTest::newRow("tronqué")
        << QByteArray("<structure>\n<Zome>\n<general><rangees>4</ran") << lecture
        << erreurs + QString::fromUtf8("le fichier est tronqué : il s'arrête à la ligne 3.")
        << valeurs();
    // Nested far deeper than any project: refused before the document is
    // built, the program still running.
    const QString imbrication = QString::fromUtf8(
        "ses éléments sont imbriqués sur plus de 100 niveaux (à la ligne 1), alors qu'une "
        "sauvegarde n'en a que 5.");
    // Well-formed and about 171 Ko (25,000 times 7 bytes), so neither the XML syntax nor the size
    // limit can refuse it before the depth does.
    QTest::newRow("25 000 niveaux après structure")
        << QByteArray("<structure>" + QByteArray("<a>").repeated(25000)
                      + QByteArray("</a>").repeated(25000) + "</structure>")
        << lecture << erreurs + imbrication << valeurs();
    // The opened elements are never closed, yet the depth is what must be reported, not the broken
    // XML. At about 410 Ko it stays under the size limit. The valid value placed before them must
    // not be kept either.
    QTest::newRow("140 000 niveaux dans Zome")
        << QByteArray("<structure><Zome><general><rangees>4</rangees></general>"
                      + QByteArray("<a>").repeated(140000) + "</Zome></structure>")
        << lecture << erreurs + imbrication << valeurs();
    // Read, and said: each value named with what the file holds and what
    // the form keeps.
    QTest::newRow("hors bornes, trop de décimales, index hors liste, virgule")
        << QByteArray(
               "<structure><VouteNidAbeille><general><type>7</type><profondeur>500</profondeur>"
               "</general></VouteNidAbeille><Zome><general><echelle>0.456</echelle>"
               "<nombreForme>4,5</nombreForme></general></Zome></structure>")
        << nonGardees
        << QString::fromUtf8(
               "Le fichier « %1 » contient des valeurs que le formulaire ne peut pas prendre "
               "telles quelles :\n"
               "- « profondeur voute » (Voute Nid Abeille) : 500 m dans le fichier, 99.99 m dans "
               "la case, qui va de 0.20 m à 99.99 m ;\n"
               "- « échelle » (Zome) : 0.456 m dans le fichier, 0.46 m dans la case, qui garde 2 "
               "décimales ;\n"
               "- « type de voute » (Voute Nid Abeille) : « 7 » n'est pas un choix de la liste, "
               "qui garde "
               "« régulier avec faîtière » ;\n"
               "- « nombre de forme » (Zome) : « 4,5 » n'est pas un nombre, la case garde 5.10.\n"
               "Les autres valeurs du fichier sont prises telles quelles : sur ces onglets, aucune "
               "vérification ne les corrige.")
        << valeurs{{"vnaProfondeurVoute", 99.99}, {"zomeEchelle", 0.46}};
    // The comment node must be skipped without ending the reading of its neighbours, and of the
    // two values for the same field the last one, 5, wins.
    QTest::newRow("commentaire entre feuilles, feuille répétée")
        << QByteArray("<structure><Zome><general><methode>0</methode><!-- note -->"
                      "<rangees>4</rangees><rangees>5</rangees></general></Zome></structure>")
        << QString() << QString()
        << valeurs{{"zomeChoixMethodeConstructive", 0}, {"zomeRangees", 5}};
}

// A refused file says why and changes neither the form nor the current file;
// an accepted one changes exactly its valid values, each box clamping and
// rounding what it gets.
void tst_commandesDocuments::ouverture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, titre);
    QFETCH(QString, message);
    QFETCH(valeurs, changees);

    QTemporaryDir dossier;
    const QString courant = dossier.filePath(QStringLiteral("courant.tsl"));
    const QString essai = dossier.filePath(QStringLiteral("essai.tsl"));
    if (!contenu.isEmpty())
        ecrireFichier(essai, contenu);

    fenPrincipale fenetre;
    {
        dialogueFichier dialogues({courant});
        // Gives the window a current file before the trial, so that the end of the test can tell
        // whether opening replaced it. The warnings are collected only from after this save.
        declencher(fenetre, "actionEnregistrer");
    }
    const valeurs avant = lire(fenetre);
    boiteDialogue boites;
    if (contenu.isEmpty()) {
        // The open dialog itself refuses a missing file: it is given to the
        // reading slot directly.
        bool lu = true;
        // The outer QVERIFY checks that the slot was found and called, the next one what it
        // returned. Starting lu at true means that false can only come from the slot.
        QVERIFY(QMetaObject::invokeMethod(&fenetre, "ouvrir", Q_RETURN_ARG(bool, lu),
                                          Q_ARG(QString, essai)));
        QVERIFY(!lu);
    } else {
        dialogueFichier dialogues({essai});
        declencher(fenetre, "actionOuvrir");
        QCOMPARE(dialogues.dialogues().size(), 1);
    }
    if (titre.isEmpty()) {
        QVERIFY(boites.boites().isEmpty());
    } else {
        QCOMPARE(boites.boites().size(), 1);
        QCOMPARE(boites.boites().first().titre, titre);
        // The path is inserted first and the blanks converted afterwards, so that the quotes
        // around it are handled too. Comparing lists of lines lets a failure point at the line
        // that differs.
        QCOMPARE(boites.boites().first().texte.split('\n'),
                 francais(message.arg(QDir::toNativeSeparators(essai))).split('\n'));
        QCOMPARE(boites.boites().first().icone, QMessageBox::Warning);
    }
    // Starts from the whole form and replaces only the announced values, so a field that changes
    // without being listed fails the comparison as well.
    valeurs attendues = avant;
    for (auto i = changees.constBegin(); i != changees.constEnd(); ++i)
        attendues[i.key()] = i.value();
    QCOMPARE(lire(fenetre), attendues);

    // "Enregistrer" writes to the opened file when it was read, else still
    // to the earlier one.
    fixer(fenetre, {{"geoFrequenceA", 9}});
    dialogueFichier dialogues;
    declencher(fenetre, "actionEnregistrer");
    QCOMPARE(dialogues.dialogues().size(), 0);
    // A file counts as read when there was no warning, or when there was one but values changed,
    // as in the out-of-range row. A new row that is read with a warning and changes nothing would
    // be taken here for a refused one.
    const bool lu = titre.isEmpty() || !changees.isEmpty();
    QCOMPARE(contenuDe(lu ? essai : courant).contains("<frequenceA>9</frequenceA>"), true);
}

// A zome order of 500 in a file is read as the box's 99 and said; the
// file's shape number, too small for that order, is not changed because of
// it: every other value is the file's, and the zome says it cannot be
// built.
void tst_commandesDocuments::valeurHorsDeSaCase()
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("projet.tsl"));
    fenPrincipale source;
    fixer(source, cibles());
    {
        dialogueFichier dialogues({nom});
        declencher(source, "actionEnregistrer_sous");
    }
    QByteArray contenu = contenuDe(nom);
    // replace() does nothing when its text is absent, so this check makes sure that the 500 really
    // gets into the file.
    QVERIFY(contenu.contains("<nombreOrdre>11</nombreOrdre>"));
    contenu.replace("<nombreOrdre>11</nombreOrdre>", "<nombreOrdre>500</nombreOrdre>");
    ecrireFichier(nom, contenu);

    fenPrincipale cible;
    boiteDialogue boites;
    dialogueFichier dialogues({nom});
    declencher(cible, "actionOuvrir");
    QCOMPARE(boites.boites().size(), 1);
    QCOMPARE(boites.boites().first().titre,
             QString::fromUtf8("Valeurs de la sauvegarde non gardées"));
    const QString texteAvis = boites.boites().first().texte;
    QVERIFY2(texteAvis.contains(francais(entreGuillemets(nom))), qPrintable(texteAvis));
    // The expected text stops before the bounds, so the test fixes the value kept, 99, but not the
    // lowest order the box accepts.
    QVERIFY2(texteAvis.contains(francais(QString::fromUtf8(
                 "« nombre d'ordre » (Zome) : 500 dans le fichier, 99 dans la case, qui va de "))),
             qPrintable(texteAvis));
    // Everything else stays as saved, including the shape number 4.5: opening must not run the
    // correction that typing such an order could trigger.
    valeurs attendues = cibles();
    attendues["zomeNombreOrdre"] = 99;
    QCOMPARE(lire(cible), attendues);
    // "ne peu" matches both "ne peut" and "ne peuvent", leaving the rest of the sentence free.
    QVERIFY(texte(cible, "zomeVolume").contains(QString::fromUtf8("ne peu")));
}

// A save that fails (its folder is gone) says so, naming the file and the
// missing folder, and writes nothing.
void tst_commandesDocuments::enregistrementImpossible()
{
    // Held by pointer so that the folder can be removed in the middle of the test, while the
    // window still has its file as the current one.
    auto dossier = std::make_unique<QTemporaryDir>();
    const QString courant = dossier->filePath(QStringLiteral("courant.tsl"));
    fenPrincipale fenetre;
    {
        dialogueFichier dialogues({courant});
        declencher(fenetre, "actionEnregistrer");
    }
    QVERIFY(QFile::exists(courant));
    const QString chemin = dossier->path();
    // Destroying the QTemporaryDir deletes the folder and the file saved in it. Its path had to be
    // copied first, for use in the expected message.
    dossier.reset();
    boiteDialogue boites;
    dialogueFichier dialogues;
    declencher(fenetre, "actionEnregistrer");
    QCOMPARE(dialogues.dialogues().size(), 0);
    QCOMPARE(boites.boites().size(), 1);
    QCOMPARE(boites.boites().first().titre,
             QString::fromUtf8("Erreur à l'enregistrement de la sauvegarde"));
    // Both paths are given to a single arg() call, which replaces the two markers in one pass, so
    // a percent sign in the first path cannot be taken for a marker.
    QCOMPARE(boites.boites().first().texte,
             francais(QString::fromUtf8("La sauvegarde %1 n'a pas pu être enregistrée : le "
                                        "dossier %2 n'existe pas.")
                          .arg(entreGuillemets(courant), entreGuillemets(chemin))));
    QCOMPARE(boites.boites().first().icone, QMessageBox::Warning);
    // The failed save must not bring the folder back with a file in it.
    QVERIFY(!QFile::exists(courant));
}

void tst_commandesDocuments::ecrituresImpossibles_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("phrase"); // %1 the file
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("cause"); // %1 the folder
    // Only what differs between the commands is listed; the loop crosses the four of them with two
    // unusable folders, giving eight rows.
    const struct
    {
        const char *action, *nom, *titre, *phrase;
    } commandes[] = {
        {"actionEnregistrer_sous", "projet.tsl", "Erreur à l'enregistrement de la sauvegarde",
         "La sauvegarde %1 n'a pas pu être enregistrée"},
        {"actionExporter_resultats_PDF", "rapport.pdf", "Erreur à l'enregistrement du compte-rendu",
         "Le compte-rendu %1 n'a pas pu être enregistré"},
        {"actionExporter_en_format_Obj", "voute.obj", "Erreur à l'export en format Obj",
         "Le fichier %1 n'a pas pu être écrit"},
        {"actionExporter_capture_3D", "voute.jpg", "Erreur à l'enregistrement de la capture 3D",
         "Le fichier %1 n'a pas pu être écrit"},
    };
    for (const auto &c : commandes) {
        QTest::newRow(qPrintable(QString::fromLatin1(c.action) + ", dossier absent"))
            << c.action << c.nom << QString::fromUtf8(c.titre) << QString::fromUtf8(c.phrase)
            << "absent" << QString::fromUtf8("le dossier %1 n'existe pas");
        // Here the path's parent exists but is an ordinary file, so the message has to say
        // something other than that the folder is missing.
        QTest::newRow(qPrintable(QString::fromLatin1(c.action) + ", fichier pour dossier"))
            << c.action << c.nom << QString::fromUtf8(c.titre) << QString::fromUtf8(c.phrase)
            << "fichier" << QString::fromUtf8("%1 n'est pas un dossier");
    }
}

// Every write of the "Fichier" menu that fails names, in French, the file
// and why, and leaves nothing behind.
void tst_commandesDocuments::ecrituresImpossibles()
{
    QFETCH(QString, action);
    QFETCH(QString, nom);
    QFETCH(QString, titre);
    QFETCH(QString, phrase);
    QFETCH(QString, place);
    QFETCH(QString, cause);
    QTemporaryDir dossier;
    // Serves the rows whose place is "fichier": for the first command the target becomes
    // "fichier/projet.tsl", below a plain file. In the other rows "absent" is never created.
    ecrireFichier(dossier.filePath("fichier"), "x");
    const QString chemin = dossier.filePath(place + "/" + nom);

    fenPrincipale fenetre;
    fenetre.show();
    // One of the commands captures the 3D view, so the window is on screen before any action runs.
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    boiteDialogue boites;
    {
        dialogueFichier dialogues({chemin});
        declencher(fenetre, qPrintable(action));
        QCOMPARE(dialogues.dialogues().size(), 1);
    }
    QCOMPARE(boites.boites().size(), 1);
    QCOMPARE(boites.boites().first().titre, titre);
    // phrase and cause each have their own %1, the file for one and the folder for the other, so
    // they are filled separately and then joined. For an export to a missing folder this gives "Le
    // fichier « … » n'a pas pu être écrit : le dossier « … » n'existe pas."
    QCOMPARE(boites.boites().first().texte,
             francais(phrase.arg(entreGuillemets(chemin)) + " : "
                      + cause.arg(entreGuillemets(dossier.filePath(place))) + "."));
    QCOMPARE(boites.boites().first().icone, QMessageBox::Warning);
    // Lists files and folders alike: finding only the file made at the start shows that no partial
    // output was left and that the "absent" folder was not created.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"fichier"});
}

ENREGISTRER_TEST(tst_commandesDocuments)

#include "tst_commandesDocuments.moc"
