/*
 * Checks how records of named form values become an XML project file and come back from it, in
 * memory and on disk. The helpers prepare the material: records with known values, and documents
 * that are plain, nested or built from entities. A reading test hands projet::lire or
 * projet::ouvrir a record already filled by valeursUn, so that a value the reader leaves alone can
 * be told from one it sets. The larger sets of cases are tables: a _data slot lists inputs and
 * expected outcomes, and QTest runs the slot of the same name once per row. The tests share only
 * the constant header and build their own records and temporary folders, so none depends on
 * another having run.
 */
#include "lanceurTests.h"

#include "localeFrancaise.h"
#include "projet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// The project file's writing and reading, on records of the form's values.
class tst_projet : public QObject
{
    Q_OBJECT

private slots:
    void soixanteEtUnChamps();
    void texteDuDocument();
    void allerRetour();
    void allerRetourEnFrancais();
    void xmllintAccepte();
    void lecture_data();
    void lecture();
    void imbrication_data();
    void imbrication();
    void fichiers_data();
    void fichiers();
    void enregistrementAtomique();
};

namespace {

// The version and address are fixed here because texteDuDocument expects them word for word in the
// document's opening comments.
const projet::enTete tete{QStringLiteral("15.03.05"),
                          QStringLiteral("https://vizudiradi.example/")};

// Every value away from the form's defaults and distinct from the others:
// lists on their last item, integers and decimals from their position.
projet::valeursFormulaire valeursEssai()
{
    projet::valeursFormulaire v;
    // Counts positions from 1. Odd positions give positive values and even ones negative, so both
    // signs go through the file: a two-decimal field in position 2 gets -(2 + 0.37) = -2.37.
    int i = 0;
    for (const projet::champ &c : projet::champs()) {
        ++i;
        double x = 0;
        switch (c.genre) {
        case projet::genreValeur::liste:
            // The last valid index, so a reader whose range check is one too strict loses it.
            x = c.taille - 1;
            break;
        case projet::genreValeur::entier:
            x = i % 2 ? i : -i;
            break;
        case projet::genreValeur::decimal:
            // The fraction fits the number of decimals the field is written with, 0.37 for two and
            // 0.4 otherwise; a finer one would be rounded in the file and the round trip could not
            // give the value back.
            x = (i % 2 ? 1 : -1) * (i + (c.decimales == 2 ? 0.37 : 0.4));
            break;
        }
        v.fixer(QString::fromLatin1(c.widget), x);
    }
    return v;
}

// Every value at 1, lists at their first item.
projet::valeursFormulaire valeursUn()
{
    projet::valeursFormulaire v;
    // Lists take 0, not 1, so "unchanged" in the reading tests means 0 for a list and 1 for a
    // number.
    for (const projet::champ &c : projet::champs())
        v.fixer(QString::fromLatin1(c.widget), c.genre == projet::genreValeur::liste ? 0 : 1);
    return v;
}

QByteArray document(const QByteArray &corps)
{
    return "<!DOCTYPE Vizudiradi PUBLIC '' ''>\n<structure>\n" + corps + "</structure>\n";
}

// `niveaux` elements `nom` nested in one another, closed or left open.
QByteArray imbriques(int niveaux, const QByteArray &nom, bool fermes = true)
{
    // `nom` goes into the closing tags as it stands, so a caller that adds attributes to it has to
    // strip them from those tags afterwards.
    QByteArray texte = QByteArray("<" + nom + ">").repeated(niveaux);
    if (fermes)
        texte += QByteArray("</" + nom + ">").repeated(niveaux);
    return texte;
}

// A document whose internal entity e<k> holds k + 1 nested elements, and
// whose body holds the last one: the nesting only shows once the entities
// are expanded.
QByteArray imbriquesParEntites(int niveaux)
{
    // Each entity refers only to the one declared before it. For niveaux = 3, e0 holds one
    // element, e1 two and e2 three, and the body calls &e2;, so three levels open below structure.
    QByteArray dtd = "<!DOCTYPE structure [\n<!ENTITY e0 \"<a></a>\">\n";
    for (int k = 1; k < niveaux; ++k)
        dtd += "<!ENTITY e" + QByteArray::number(k) + " \"<a>&e" + QByteArray::number(k - 1)
               + ";</a>\">\n";
    return dtd + "]>\n<structure><Zome><general><rangees>4</rangees></general></Zome>&e"
           + QByteArray::number(niveaux - 1) + ";</structure>\n";
}

} // namespace

void tst_projet::soixanteEtUnChamps()
{
    // The set merges equal names, so finding 61 in it as well as in the list proves that no two
    // fields share a widget name. A shared name would make two fields overwrite each other in a
    // record.
    QSet<QString> widgets;
    for (const projet::champ &c : projet::champs())
        widgets.insert(QString::fromLatin1(c.widget));
    QCOMPARE(projet::champs().size(), 61);
    QCOMPARE(widgets.size(), 61);
}

// The document's header, its tree and its three number forms, line by line.
void tst_projet::texteDuDocument()
{
    projet::valeursFormulaire v = valeursUn();
    v.fixer(QStringLiteral("dnaDiagonaleDernierLosange"), 30);
    v.fixer(QStringLiteral("hlyToileOrientation"), -12);
    v.fixer(QStringLiteral("hlyToileDecalage"), -0.5);
    v.fixer(QStringLiteral("vnaProfondeurVoute"), 8);
    v.fixer(QStringLiteral("vnaRetombeeChevron"), 20);
    v.fixer(QStringLiteral("geoSabliereHorizontale"), 1);
    v.fixer(QStringLiteral("geoSolideBase"), 2);
    // A negative zero has to come out as 0.0, without its sign; this is checked below.
    v.fixer(QStringLiteral("vnaDecalageNoeud"), -0.0);
    const QStringList lignes = QString::fromUtf8(projet::ecrire(v, tete)).split(QLatin1Char('\n'));
    QCOMPARE(lignes.mid(0, 5),
             (QStringList{"<!DOCTYPE Vizudiradi PUBLIC '' ''>", "<!---->",
                          "<!--https://vizudiradi.example/-->",
                          "<!--La version du logiciel est la : 15.03.05-->", "<structure>"}));
    // The type, a list, is written as a bare index, whereas the depth set to 8 gets its two
    // decimals.
    QCOMPARE(lignes.mid(5, 5),
             (QStringList{" <VouteNidAbeille>", "  <general>", "   <type>0</type>",
                          "   <profondeur>8.00</profondeur>", "   <hauteur>1.00</hauteur>"}));
    // One decimal here, against two for the depth above: the number of decimals belongs to the
    // field, not to the value.
    QVERIFY(lignes.contains(QStringLiteral("    <largeur>20.0</largeur>")));
    QVERIFY(lignes.contains(QStringLiteral("   <decalage>0.0</decalage>")));
    QVERIFY(lignes.contains(QStringLiteral("   <diagonale>30.00</diagonale>")));
    QVERIFY(lignes.contains(QStringLiteral("   <orientation>-12</orientation>")));
    QVERIFY(lignes.contains(QStringLiteral("   <decalage>-0.50</decalage>")));
    const int geodome = lignes.indexOf(QStringLiteral(" <Geodome>"));
    // Two leaves of this section bear the same name: the first holds geoSolideBase (2), the last
    // geoSabliereHorizontale (1). Only their order tells them apart, so the order of writing is
    // part of the format.
    QCOMPARE(lignes.mid(geodome, 11),
             (QStringList{" <Geodome>", "  <general>", "   <solideBase>2</solideBase>",
                          "   <frequenceA>1</frequenceA>", "   <frequenceB>1</frequenceB>",
                          "   <diametre>1.00</diametre>", "   <hauteur>1.00</hauteur>",
                          "   <angle>1</angle>", "   <solideBase>1</solideBase>", "  </general>",
                          " </Geodome>"}));
    // The empty last item shows that the text ends with a line break.
    QCOMPARE(lignes.mid(lignes.size() - 2), (QStringList{"</structure>", ""}));
    // The five structures in their order, each once.
    QStringList structures;
    // Sections directly under the root are indented by one blank, deeper elements by more, so one
    // blank followed by "<" picks out the structures alone.
    for (const QString &l : lignes)
        if (l.startsWith(QLatin1String(" <")) && !l.startsWith(QLatin1String(" </")))
            structures << l.trimmed();
    QCOMPARE(structures, (QStringList{"<VouteNidAbeille>", "<DomeNidAbeille>", "<Zome>",
                                      "<Heliyourte>", "<Geodome>"}));
}

void tst_projet::allerRetour()
{
    const projet::valeursFormulaire ecrites = valeursEssai();
    // Starts from other values than those written, so that a field lost on the way keeps its
    // starting value and shows up as a difference.
    projet::valeursFormulaire lues = valeursUn();
    QCOMPARE(projet::lire(projet::ecrire(ecrites, tete), lues), projet::lecture::lue);
    for (const projet::champ &c : projet::champs()) {
        const QString w = QString::fromLatin1(c.widget);
        // The comparison allows a tiny relative error, and the message names the widget that
        // differs.
        QVERIFY2(qFuzzyCompare(lues.valeur(w), ecrites.valeur(w)), qPrintable(w));
    }
}

// A French machine writes '.' decimals and reads them back.
void tst_projet::allerRetourEnFrancais()
{
    // A named object lives until the end of the test, so both the writing and the reading take
    // place during its lifetime; an unnamed temporary would be gone by the next line.
    const localeFrancaise francais;
    const QByteArray texte = projet::ecrire(valeursEssai(), tete);
    QVERIFY(texte.contains("<profondeur>-2.37</profondeur>")
            || texte.contains("<profondeur>2.37</profondeur>"));
    // Covers the whole text, header included, so neither a decimal comma nor a thousands separator
    // can slip in anywhere.
    QVERIFY(!texte.contains(','));
    projet::valeursFormulaire lues = valeursUn();
    QCOMPARE(projet::lire(texte, lues), projet::lecture::lue);
    // Compares the two records whole and without tolerance, unlike allerRetour.
    QCOMPARE(lues.valeurs, valeursEssai().valeurs);
}

// Has an independent parser judge the saved file, since projet::lire might accept a fault that
// projet::ecrire makes.
void tst_projet::xmllintAccepte()
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing tool fails the test instead of skipping it, so the check cannot silently drop out.
    QVERIFY2(!xmllint.isEmpty(), "xmllint (libxml2-utils) manque");
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("projet.tsl"));
    QVERIFY(projet::enregistrer(nom, valeursEssai(), tete));
    QProcess verification;
    verification.start(xmllint, {QStringLiteral("--noout"), nom});
    // With -1 there is no time limit; the result is still false if the program could not be
    // started.
    QVERIFY(verification.waitForFinished(-1));
    // Warnings go to the error output too, so a file that is merely doubtful fails even with an
    // exit code of 0.
    QCOMPARE(verification.readAllStandardError(), QByteArray());
    QCOMPARE(verification.exitCode(), 0);
}

// `lu` tells whether the document as a whole is accepted. A leaf with an unusable value does not
// make it refused: that leaf is passed over and the others still count.
void tst_projet::lecture_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("lu");
    // The values that differ from the starting ones (all 1) after reading.
    QTest::addColumn<QVariantMap>("changees");

    const QByteArray zome =
        "<Zome><general><nombreOrdre>7</nombreOrdre><rangees>4</rangees></general></Zome>";
    QTest::newRow("pas du XML") << QByteArray("ceci n'est pas un projet") << false << QVariantMap();
    QTest::newRow("vide") << QByteArray() << false << QVariantMap();
    QTest::newRow("autre racine") << QByteArray("<projet>" + zome + "</projet>") << false
                                  << QVariantMap();
    // The two opening lines take 35 + 12 = 47 bytes, which leaves 13 of the body: the text stops
    // inside a tag, at "<Zome><genera".
    QTest::newRow("tronqué") << document(zome).left(60) << false << QVariantMap();
    QTest::newRow("sans en-tête") << QByteArray("<structure>" + zome + "</structure>") << true
                                  << QVariantMap{{"zomeNombreOrdre", 7}, {"zomeRangees", 4}};
    QTest::newRow("une seule feuille")
        << document("<Zome><general><rangees>4</rangees></general></Zome>") << true
        << QVariantMap{{"zomeRangees", 4}};
    // The comma makes the scale unreadable, so it keeps its 1; the rows after it are still read.
    QTest::newRow("virgule décimale")
        << document("<Zome><general><echelle>0,35</echelle><rangees>4</rangees></general></Zome>")
        << true << QVariantMap{{"zomeRangees", 4}};
    // Five unusable leaves, and the document is still read with no change. An integer field does
    // not round 2.5, and a decimal field refuses inf and nan even though number parsers commonly
    // accept them.
    QTest::newRow("lettres, vide, infini, nombre dans un entier") << document(
        "<Zome><general><echelle>abc</echelle><nombreForme></nombreForme>"
        "<nombreOrdre>2.5</nombreOrdre></general></Zome>"
        "<Geodome><general><diametre>inf</diametre><hauteur>nan</hauteur></general></Geodome>")
                                                                  << true << QVariantMap();
    QTest::newRow("espaces autour du nombre")
        << document("<Zome><general><echelle> 0.35 </echelle></general></Zome>") << true
        << QVariantMap{{"zomeEchelle", 0.35}};
    // Indexes just past the end and below zero are both ignored; the valid third one shows that
    // reading goes on after them.
    QTest::newRow("index hors liste")
        << document("<VouteNidAbeille><general><type>3</type></general></VouteNidAbeille>"
                    "<DomeNidAbeille><general><type>-1</type></general></DomeNidAbeille>"
                    "<Heliyourte><toile><typeCouture>1</typeCouture></toile></Heliyourte>")
        << true << QVariantMap{{"hlyTypeCouture", 1}};
    // Sections and leaves may come in any order, and the last of the repeated leaves wins: the
    // height goes to 3.5, then 4.75.
    QTest::newRow("ordre mêlé, feuilles répétées") << document(
        "<VouteNidAbeille><distances><decalage>12.5</decalage></distances>"
        "<general><hauteur>3.5</hauteur><rayon>6.25</rayon><hauteur>4.75</hauteur></general>"
        "</VouteNidAbeille>") << true
                                                   << QVariantMap{{"vnaDecalageNoeud", 12.5},
                                                                  {"vnaRayonCourbureVoute", 6.25},
                                                                  {"vnaHauteurVoute", 4.75}};
    QTest::newRow("commentaire entre feuilles")
        << document("<Zome><general><methode>1</methode><!-- note "
                    "--><nombreOrdre>9</nombreOrdre></general></Zome>")
        << true << QVariantMap{{"zomeChoixMethodeConstructive", 1}, {"zomeNombreOrdre", 9}};
    // A leaf counts only under its full path: the 5 lies under an unknown structure and the 6
    // under an unknown section, so only the 7 is kept.
    QTest::newRow("éléments inconnus ignorés avec leur contenu") << document(
        "<Inconnu><general><rangees>5</rangees></general></Inconnu>"
        "<Zome><autre><rangees>6</rangees></autre><general><rangees>7</rangees></general></Zome>")
                                                                 << true
                                                                 << QVariantMap{{"zomeRangees", 7}};
    // Unlike other repeated leaves, the second one does not replace the first: it belongs to
    // another field.
    QTest::newRow("les deux solideBase par position")
        << document("<Geodome><general><solideBase>2</solideBase><solideBase>1</solideBase></"
                    "general></Geodome>")
        << true << QVariantMap{{"geoSolideBase", 2}, {"geoSabliereHorizontale", 1}};
    // The 2 is valid for the first field but not for the second, so it is dropped and does not
    // fall back on geoSolideBase.
    QTest::newRow("sablière hors liste")
        << document("<Geodome><general><solideBase>0</solideBase><solideBase>2</solideBase></"
                    "general></Geodome>")
        << true << QVariantMap{{"geoSolideBase", 0}};
    QTest::newRow("octets non UTF-8 dans un commentaire")
        << document("<!-- \xe9t\xe9 --><Zome><general><rangees>4</rangees></general></Zome>")
        << true << QVariantMap{{"zomeRangees", 4}};
    // The damaged text is not cut down to its leading 4: the leaf is ignored whole.
    QTest::newRow("octets non UTF-8 dans une feuille")
        << document("<Zome><general><rangees>4\xe9</rangees></general></Zome>") << true
        << QVariantMap();
    // Well formed and made of blanks alone, yet refused: the body is 104 857 600 bytes long.
    QTest::newRow("100 Mo") << document(QByteArray(100 * 1024 * 1024, ' ')) << false
                            << QVariantMap();
}

// Each malformed or unusual document with its outcome: a refused one
// changes no value, an accepted one changes exactly the values it holds in
// a valid form.
void tst_projet::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(bool, lu);
    QFETCH(QVariantMap, changees);

    const projet::valeursFormulaire avant = valeursUn();
    projet::valeursFormulaire valeurs = avant;
    QCOMPARE(projet::lire(contenu, valeurs) == projet::lecture::lue, lu);
    // Goes through all the fields, not only those named by the row, so a refused document that had
    // already set some values is caught.
    for (const projet::champ &c : projet::champs()) {
        const QString w = QString::fromLatin1(c.widget);
        const double attendue =
            changees.contains(w) ? changees.value(w).toDouble() : avant.valeur(w);
        // Exact equality also catches a stored nan, which is equal to nothing.
        QVERIFY2(valeurs.valeur(w) == attendue,
                 qPrintable(w + QStringLiteral(" = ") + QString::number(valeurs.valeur(w))));
    }
}

void tst_projet::imbrication_data()
{
    QTest::addColumn<QByteArray>("contenu");
    // What the refusal says; empty for a document that is read.
    QTest::addColumn<QString>("cause");
    const int limite = projet::profondeurMaximale;
    // QString::arg fills the lowest marker left, so the limit goes into %1 here and each row's own
    // arg then puts its line number into %2.
    const QString imbrication = QStringLiteral("ses éléments sont imbriqués sur plus de %1 "
                                               "niveaux (à la ligne %2), alors qu'une sauvegarde "
                                               "n'en a que 5")
                                    .arg(limite);
    const QString pasXml = QStringLiteral("ce n'est pas un document XML");
    // A valid leaf placed before the nesting: it must be read when the document is accepted, and
    // must leave no trace when it is refused.
    const QByteArray rangees = "<Zome><general><rangees>4</rangees></general></Zome>";
    // Depths counted from structure, the first level; the body starts on
    // the document's third line.
    QTest::newRow("à la limite, la feuille lue")
        << document(rangees + imbriques(limite - 1, "Inconnu")) << QString();
    // structure is level 1, so `limite` elements below it reach limite + 1.
    QTest::newRow("un niveau de trop")
        << document(rangees + imbriques(limite, "Inconnu")) << imbrication.arg(3);
    // Markup that could mislead a count of levels: tags inside a comment, a CDATA section and a
    // processing instruction, ">" and "/" inside quoted attributes, and elements that close
    // themselves. None of it may add a level or hide one.
    QTest::newRow("à la limite, avec commentaires, données, attributs et fermés d'un coup")
        << document(rangees + "<!-- <a><a><a> -->"
                    + imbriques(limite - 1, "a x='>' y=\"/\"").replace("</a x='>' y=\"/\">", "</a>")
                    + "<![CDATA[<a><a>]]><?pi <a>?><a/><b />")
        << QString();
    QTest::newRow("25 000 niveaux après structure")
        << document(rangees + imbriques(25000, "a")) << imbrication.arg(3);
    QTest::newRow("140 000 niveaux dans Zome")
        << document("<Zome>" + imbriques(140000, "a") + "</Zome>") << imbrication.arg(3);
    // The nested elements bear the name of a real section and are never closed; the depth is
    // reported, not the missing ends.
    QTest::newRow("60 000 niveaux ouverts dans une feuille")
        << document("<Zome><general><rangees>4" + imbriques(60000, "general", false))
        << imbrication.arg(3);
    // Faults that a stricter reader would stop at, before the nesting: the
    // DOM reads on past them.
    QTest::newRow("version 1.1, octets non UTF-8, entité inconnue, puis 25 000 niveaux")
        << QByteArray("<?xml version=\"1.1\"?>\n<structure>\n<!-- \xe9t\xe9 -->&x;\n"
                      + imbriques(25000, "a", false))
        << imbrication.arg(4);
    // The stray ends must not be credited against the depth: a plain count would go from 1 down to
    // -29 999, and the 25 000 openings would only bring it back to -4 999, well under the limit.
    QTest::newRow("fins de trop avant 25 000 niveaux")
        << document(QByteArray("</a>").repeated(30000) + imbriques(25000, "a"))
        << imbrication.arg(3);
    QTest::newRow("niveaux par entités, à la limite")
        << imbriquesParEntites(limite - 1) << QString();
    // Refused with the other message: nesting this deep inside entities is reported as a document
    // that is not XML.
    QTest::newRow("niveaux par entités, 20 000") << imbriquesParEntites(20000) << pasXml;
    // Each entity repeats the one before it ten times: a is 20 characters, b 200, c 2 000, and so
    // on up to i, which would expand to 200 million from a text of a few hundred bytes.
    QTest::newRow("entités en cascade") << QByteArray(
        "<!DOCTYPE structure [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
        "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY f "
        "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
        "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h "
        "\"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">"
        "<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>"
        "<structure><Zome><general><rangees>&i;</rangees></general></Zome></structure>")
                                        << pasXml;
    // Only depth is limited, not number: these elements all sit on level 2.
    QTest::newRow("250 000 éléments côte à côte")
        << document(rangees + QByteArray("<a/>").repeated(250000)) << QString();
}

// Nested and otherwise hostile documents: refused without a crash, the
// values as they were and the cause said, or read.
void tst_projet::imbrication()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, cause);
    // Keeps the rows within the accepted size; otherwise a refusal for size could stand in for the
    // one under test.
    QVERIFY(contenu.size() <= projet::tailleMaximale);
    const projet::valeursFormulaire avant = valeursUn();
    projet::valeursFormulaire valeurs = avant;
    QString dite;
    QCOMPARE(projet::lire(contenu, valeurs, &dite) == projet::lecture::lue, cause.isEmpty());
    projet::valeursFormulaire attendues = avant;
    if (cause.isEmpty())
        attendues.fixer(QStringLiteral("zomeRangees"), 4);
    // The whole record is compared, so a refusal that came after the valid leaf was read still has
    // to leave that leaf's field untouched.
    QCOMPARE(valeurs.valeurs, attendues.valeurs);
    // Only the beginning has to match, so the message may go on with details. For an accepted
    // document `cause` is empty and this holds whatever was said.
    QVERIFY2(dite.startsWith(cause), qPrintable(dite));
}

void tst_projet::fichiers_data()
{
    QTest::addColumn<QString>("relatif");
    // The outcome travels as an int, which a QTest column takes without the enumeration being
    // registered as a meta-type.
    QTest::addColumn<int>("resultat");
    QTest::newRow("absent") << "absent.tsl" << int(projet::lecture::illisible);
    // The dot names the temporary folder itself, which exists but cannot be read as a file.
    QTest::newRow("dossier") << "." << int(projet::lecture::illisible);
    QTest::newRow("nom vide") << "" << int(projet::lecture::illisible);
    QTest::newRow("lisible") << "projet.tsl" << int(projet::lecture::lue);
}

void tst_projet::fichiers()
{
    QFETCH(QString, relatif);
    QFETCH(int, resultat);
    QTemporaryDir dossier;
    QVERIFY(
        projet::enregistrer(dossier.filePath(QStringLiteral("projet.tsl")), valeursEssai(), tete));
    projet::valeursFormulaire valeurs = valeursUn();
    // The empty name needs its own branch, because filePath would turn it into the path of the
    // folder.
    const QString nom = relatif.isEmpty() ? QString() : dossier.filePath(relatif);
    QCOMPARE(int(projet::ouvrir(nom, valeurs)), resultat);
    // A failed opening must leave the record as valeursUn made it.
    QCOMPARE(valeurs.valeurs,
             resultat == int(projet::lecture::lue) ? valeursEssai().valeurs : valeursUn().valeurs);
}

// A save that cannot be made says so and leaves the earlier file whole.
void tst_projet::enregistrementAtomique()
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("projet.tsl"));
    QVERIFY(projet::enregistrer(nom, valeursEssai(), tete));
    QFile f(nom);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    // The failing saves are given other values than the first one, so that any of them reaching
    // the earlier file would change its bytes.
    QVERIFY(!projet::enregistrer(QString(), valeursUn(), tete));
    QVERIFY(!projet::enregistrer(dossier.filePath(QStringLiteral("absent/projet.tsl")), valeursUn(),
                                 tete));
    // Here the target name is taken by an existing folder.
    QVERIFY(!projet::enregistrer(dossier.path(), valeursUn(), tete));
    // The failed save must not create the missing folder or leave a file in it.
    QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("absent/projet.tsl"))));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
}

ENREGISTRER_TEST(tst_projet)

#include "tst_projet.moc"
