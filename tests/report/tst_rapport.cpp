/*
 * Pins down, character for character, the HTML fragments and the number formats from which reports
 * are assembled. Fragment rows hold both the built string and the expected one, so the builders
 * run while the table is filled and the test only compares. Number rows hold a formatter code, a
 * value and a count of decimals, which one dispatcher turns into a call. The same number rows run
 * a second time under a French locale, where the output must keep its decimal point. Type letters
 * and the choice between singular and plural have small tables of their own.
 */
#include "lanceurTests.h"
#include "localeFrancaise.h"
#include "rapport.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace rapport;

namespace {

// The indent is written out here instead of taken from retrait(), so that the expected strings do
// not depend on the code under test.
const char R5[] = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

// Decodes as UTF-8 because the expected texts carry accents and the degree sign, which a Latin-1
// reading would garble.
QString u(const char *texte)
{
    return QString::fromUtf8(texte);
}

// Travels through the test tables as a plain int, which needs no metatype declaration; rows
// therefore write int(Nombre) and the like.
enum Formateur { Nombre, ParExces, Centimetres, NombreCourt, Compte };

// Lets one table drive five functions of different signatures. The decimals are ignored for
// NombreCourt and Compte, whose rows carry 0 as a filler.
QString formater(int formateur, double valeur, int decimales)
{
    switch (formateur) {
    case Nombre:
        return nombre(valeur, decimales);
    case ParExces:
        return nombreParExces(valeur, decimales);
    case Centimetres:
        return centimetres(valeur, decimales);
    case NombreCourt:
        return nombreCourt(valeur);
    default:
        // The cast drops any fraction and is undefined for NaN or values outside 64 bits, so rows
        // for Compte must hold whole, finite numbers. 3000000000 is well within what a double
        // holds exactly.
        return compte(static_cast<qint64>(valeur));
    }
}

} // namespace

// Each table row is a separate pass of its test slot, reported under the row's name; keep those
// names distinct so that a failure can be found.
class tst_rapport : public QObject
{
    Q_OBJECT

private slots:
    void fragments_data();
    void fragments();
    void formats_data();
    void formats();
    void formatsSousLocaleFrancaise_data();
    void formatsSousLocaleFrancaise();
    void lettres_data();
    void lettres();
    void singulierPluriel_data();
    void singulierPluriel();
};

// Expected strings spell out the tags in full, since a change of nesting or of one blank matters
// here even where the page would look the same.
void tst_rapport::fragments_data()
{
    QTest::addColumn<QString>("obtenu");
    QTest::addColumn<QString>("attendu");
    const QString r5 = QLatin1String(R5);
    const QString td = QStringLiteral("<td bgcolor=\"#cccc99\">");

    // Indentation and spacing
    QTest::newRow("retrait") << retrait() << u("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    QTest::newRow("double retrait")
        << doubleRetrait() << u("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    // The separator ends one sentence and indents the next: full stop, line break, five hard
    // spaces, then one ordinary space. Callers therefore join sentences that have no full stop of
    // their own.
    QTest::newRow("séparateur") << separateurPhrases() << u(".<br />") + r5 + u(" ");
    QTest::newRow("saut de guide") << paragrapheSaut() << u("<p><br /></p>");
    QTest::newRow("vide de liste") << paragrapheVide() << u("<p></p>");

    // Section heads and their letters
    QTest::newRow("titre forme 1, A")
        << titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('A'), u("Généralités"))
        << u("<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>") + r5
               + u("A) Généralités</strong></span></p>");
    // The heading forms share size, colour and bold and differ only in how the tags nest. Here the
    // colour is outermost, then bold, then the size, and the closing tags must come back in
    // reverse.
    QTest::newRow("titre forme 2, C")
        << titreSection(FormeTitre::CouleurPuisTaille, QLatin1Char('C'), u("Les chevrons"))
        << u("<p><span style=\"color: #ff9900;\"><strong><span style=\"font-size: 12pt;\">") + r5
               + u("C) Les chevrons</span></strong></span></p>");
    QTest::newRow("titre forme 3, E")
        << titreSection(FormeTitre::TaillePuisCouleur, QLatin1Char('E'), u("Les sablières"))
        << u("<p><span style=\"font-size: 12pt;\"><strong><span style=\"color: #ff9900;\">") + r5
               + u("E) Les sablières</span></strong></span></p>");
    QTest::newRow("titre forme 4, F")
        << titreSection(FormeTitre::GrasPuisTailleEtCouleur, QLatin1Char('F'), u("Les rives"))
        << u("<p><strong><span style=\"font-size: 12pt; color: #ff9900;\">") + r5
               + u("F) Les rives</span></strong></p>");
    // The letter is whatever the caller passes: H may follow F, as nothing counts the sections.
    QTest::newRow("titre forme 1, H après F")
        << titreSection(FormeTitre::TailleEtCouleur, QLatin1Char('H'), u("Fixations des noeuds"))
        << u("<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>") + r5
               + u("H) Fixations des noeuds</strong></span></p>");
    // Without a letter the "X) " part disappears whole, but the indent stays.
    QTest::newRow("titre sans lettre")
        << titreSection(FormeTitre::TailleEtCouleur, u("Débit Total"))
        << u("<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>") + r5
               + u("Débit Total</strong></span></p>");

    // Prose and steps
    QTest::newRow("paragraphe de deux phrases")
        << paragraphe(u("Première") + separateurPhrases() + u("Seconde"))
        << u("<p>") + r5 + u("Première.<br />") + r5 + u(" Seconde.</p>");
    // An announcement closes with a blank and a colon where an ordinary paragraph gets a full
    // stop.
    QTest::newRow("paragraphe annonce")
        << paragrapheAnnonce(u("La méthode proposée pour tailler les chevrons est la suivante"))
        << u("<p>") + r5 + u("La méthode proposée pour tailler les chevrons est la suivante :</p>");
    // A step is indented twice and receives its full stop from the builder, so the text passed in
    // must not end with one.
    QTest::newRow("étape I") << etape(1, u("marquer un chevron"))
                             << u("<p>") + r5 + r5
                                    + u("<strong>I</strong> - marquer un chevron.</p>");
    QTest::newRow("étape II") << etape(2, u("x"))
                              << u("<p>") + r5 + r5 + u("<strong>II</strong> - x.</p>");
    QTest::newRow("étape III") << etape(3, u("x"))
                               << u("<p>") + r5 + r5 + u("<strong>III</strong> - x.</p>");
    // Four and fourteen check the subtractive spelling: IV and not IIII, then X followed by IV.
    QTest::newRow("étape IV") << etape(4, u("x"))
                              << u("<p>") + r5 + r5 + u("<strong>IV</strong> - x.</p>");
    QTest::newRow("étape XIV") << etape(14, u("x"))
                               << u("<p>") + r5 + r5 + u("<strong>XIV</strong> - x.</p>");
    // Roman numerals have no form for a number below one; a dash takes the numeral's place and the
    // rest of the step is unchanged.
    QTest::newRow("étape sans numéro romain")
        << etape(-2, u("x")) << u("<p>") + r5 + r5 + u("<strong>-</strong> - x.</p>");

    // Parameter lines, the unit inside the bold
    QTest::newRow("paramètre en mètres")
        << ligneParametre(u("profondeur voute"), nombre(12, 2), u("m"))
        << u("<p>") + r5 + u("- profondeur voute : <strong>12.00 m</strong></p>");
    QTest::newRow("paramètre en degrés, symbole")
        << ligneParametre(u("angle de losange") + u(" Beta"), nombre(60, 0), u("°"))
        << u("<p>") + r5 + u("- angle de losange Beta : <strong>60 °</strong></p>");
    // With no unit argument, the blank that would precede the unit goes too.
    QTest::newRow("paramètre sans unité")
        << ligneParametre(u("type de voute"), u("irrégulier"))
        << u("<p>") + r5 + u("- type de voute : <strong>irrégulier</strong></p>");

    // Value lists, the unit after the bold
    QTest::newRow("tête de liste")
        << teteListe(u("Il faut") + valeurEnLigne(compte(28))
                         + u("planches aux dimensions suivantes"),
                     FinTeteListe::DeuxPoints)
        << u("<p>Il faut <strong>28</strong> planches aux dimensions suivantes :<br />");
    // The two endings differ by one blank between the colon and the line break. This row also
    // shows that tags inside the text pass through unescaped.
    QTest::newRow("tête de liste, blanc")
        << teteListe(u("Il y a <strong>2</strong> sablières avec pour dimensions"),
                     FinTeteListe::DeuxPointsEspace)
        << u("<p>Il y a <strong>2</strong> sablières avec pour dimensions : <br />");
    // A list is one paragraph spread over several calls: the head opens it, followed lines end in
    // a line break, and only a last line closes it. A list ended with Suivie would leave the
    // paragraph open.
    QTest::newRow("ligne suivie") << ligneValeur(u("epaisseur"), centimetres(0.04, 0), u("cm"),
                                                 FinLigne::Suivie)
                                  << r5 + u("- epaisseur : <strong>4</strong> cm<br />");
    QTest::newRow("dernière ligne")
        << ligneValeur(u("longueur"), nombre(6, 2), u("m"), FinLigne::Derniere)
        << r5 + u("- longueur : <strong>6.00</strong> m</p>");
    // 0.036 m is 3.6 cm, written 4 without decimals. This ending adds a line break before closing
    // the paragraph.
    QTest::newRow("dernière ligne et saut")
        << ligneValeur(u("Toutes la même epaisseur"), centimetres(0.036, 0), u("cm"),
                       FinLigne::DerniereSaut)
        << r5 + u("- Toutes la même epaisseur : <strong>4</strong> cm<br /></p>");
    // An empty unit must not leave a trailing blank after the bold figure.
    QTest::newRow("ligne de compte")
        << ligneValeur(u("nombre"), compte(12), QString(), FinLigne::Suivie)
        << r5 + u("- nombre : <strong>12</strong><br />");
    QTest::newRow("résultat")
        << phraseResultat(u("Ce qui nous donne un débit pour les chevrons de"), nombre(0.5249, 2),
                          u("m3"))
        << u("<p>Ce qui nous donne un débit pour les chevrons de <strong>0.52</strong> m3.</p>");
    QTest::newRow("gras") << enGras(u("une")) << u("<strong>une</strong>");

    // Pictures
    QTest::newRow("image") << image(u(":/images/vna/vnaAngleTracage"), 177, 400)
                           << u("<p align=center><img height=\"177\" width=\"400\" "
                                "src=\":/images/vna/vnaAngleTracage\" /></p>");

    // Tables
    QTest::newRow("ouverture de table")
        << ouvertureTable()
        << u("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>");
    // The table opening already starts the first row, but the closing ends no row: whatever comes
    // last before it must have closed its own.
    QTest::newRow("fermeture de table") << fermetureTable() << u("</tbody></table>");
    QTest::newRow("cellule d'en-tête")
        << celluleEntete(u("Longueur") + u(" (cm)"))
        << td + u("<p align=\"center\"><strong>Longueur (cm)</strong></p></td>");
    // An empty heading keeps its shaded cell, so the columns stay aligned, but gets no empty
    // paragraph inside.
    QTest::newRow("cellule d'en-tête vide") << celluleEntete(QString()) << td + u("</td>");
    QTest::newRow("cellule de libellé")
        << celluleLibelle(u("VA")) << td + u("<strong>VA</strong></td>");
    QTest::newRow("cellule") << cellule(u("50.0")) << u("<td>50.0</td>");
    // The heading row closes the row begun by the table opening, so the rows that follow can each
    // bring their own pair of tags.
    QTest::newRow("en-tête de table")
        << enteteTable({u("Type"), u("Longueur (cm)")})
        << ouvertureTable() + td + u("<p align=\"center\"><strong>Type</strong></p></td>") + td
               + u("<p align=\"center\"><strong>Longueur (cm)</strong></p></td></tr>");
    QTest::newRow("ligne de table")
        << ligneTable(u("A"), {u("12.0"), u("95.0"), u("0.05")})
        << u("<tr>") + td
               + u("<strong>A</strong></td><td>12.0</td><td>95.0</td><td>0.05</td></tr>");

    // One group of a points heading is three cells: a blank one above the point's name, then X and
    // Y.
    const QString groupeEntete = td + u("</td>") + td
                                 + u("<p align=\"center\"><strong>X</strong></p></td>") + td
                                 + u("<p align=\"center\"><strong>Y</strong></p></td>");
    // Written out in full, whereas the three-group row below reuses the pieces; a fault shared by
    // the pieces would still show here.
    QTest::newRow("en-tête de points, deux groupes")
        << entetePoints(2)
        << u("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>"
             "<td bgcolor=\"#cccc99\"></td>"
             "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>X</strong></p></td>"
             "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td>"
             "<td bgcolor=\"#cccc99\"></td>"
             "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>X</strong></p></td>"
             "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td></tr>");
    QTest::newRow("en-tête de points, trois groupes")
        << entetePoints(3)
        << ouvertureTable() + groupeEntete + groupeEntete + groupeEntete + u("</tr>");
    // This overload takes ready-made cells and only wraps them in a row. Coordinates come in
    // metres: 0.2 gives 20.0, and -0.05 keeps its sign as -5.0.
    QTest::newRow("ligne de deux points")
        << ligneTable(groupePoint(u("A"), centimetres(0, 1), centimetres(0.2, 1))
                      + groupePoint(u("VC"), centimetres(0.5, 1), centimetres(-0.05, 1)))
        << u("<tr><td bgcolor=\"#cccc99\"><strong>A</strong></td><td>0.0</td><td>20.0</td>"
             "<td bgcolor=\"#cccc99\"><strong>VC</strong></td><td>50.0</td><td>-5.0</td></tr>");
    // With an odd number of points the last row has one left over; three empty, unshaded cells
    // fill it up to the six columns of the heading.
    QTest::newRow("dernière ligne sans second point")
        << ligneTable(groupePoint(u("WD"), u("1.0"), u("2.0")) + groupeVide()) + fermetureTable()
        << u("<tr><td bgcolor=\"#cccc99\"><strong>WD</strong></td><td>1.0</td><td>2.0</td>"
             "<td></td><td></td><td></td></tr></tbody></table>");
}

void tst_rapport::fragments()
{
    QFETCH(QString, obtenu);
    QFETCH(QString, attendu);
    QCOMPARE(obtenu, attendu);
    // Lines break only at "<br />" and paragraph ends.
    QVERIFY(!obtenu.contains(QLatin1Char('\n')));
}

// Covers rounding, signs, and values that have no figure to show. The French-locale test reuses
// these rows, so the expected texts must hold under any locale.
void tst_rapport::formats_data()
{
    QTest::addColumn<int>("formateur");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("attendu");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infini = std::numeric_limits<double>::infinity();

    QTest::newRow("zéro, 0 décimale") << int(Nombre) << 0.0 << 0 << u("0");
    QTest::newRow("zéro, 1 décimale") << int(Nombre) << 0.0 << 1 << u("0.0");
    QTest::newRow("zéro, 2 décimales") << int(Nombre) << 0.0 << 2 << u("0.00");
    QTest::newRow("zéros ajoutés") << int(Nombre) << 2.3 << 3 << u("2.300");
    QTest::newRow("compte en réel") << int(Nombre) << 120.0 << 0 << u("120");
    QTest::newRow("pas de groupement") << int(Nombre) << 1234567.891 << 2 << u("1234567.89");
    QTest::newRow("négatif") << int(Nombre) << -60.0 << 1 << u("-60.0");
    QTest::newRow("arrondi vers le haut") << int(Nombre) << 0.5249 << 1 << u("0.5");
    // The double nearest to 2.675 lies slightly below it, so the correct result is 2.67: rounding
    // works on the stored value, not on the decimal as typed.
    QTest::newRow("valeur binaire sous la moitié") << int(Nombre) << 2.675 << 2 << u("2.67");
    // 0.125 is exact in binary, a true tie, and ties go away from zero. Rounding to even, as
    // printf commonly does, would give 0.12, and 2 for the 2.5 below.
    QTest::newRow("moitié exacte") << int(Nombre) << 0.125 << 2 << u("0.13");
    QTest::newRow("moitié exacte, 0 décimale") << int(Nombre) << 2.5 << 0 << u("3");
    QTest::newRow("moitié exacte négative") << int(Nombre) << -2.5 << 0 << u("-3");
    QTest::newRow("zéro négatif") << int(Nombre) << -0.0 << 1 << u("0.0");
    // The sign is dropped once the rounded figure is zero, so no "-0.0" reaches a report; -0.05
    // further down rounds to -0.1 and keeps it.
    QTest::newRow("négatif arrondi à zéro") << int(Nombre) << -0.04 << 1 << u("0.0");
    QTest::newRow("négatif arrondi à zéro, 0 décimale") << int(Nombre) << -0.4 << 0 << u("0");
    QTest::newRow("négatif infime") << int(Nombre) << -1e-300 << 2 << u("0.00");
    QTest::newRow("négatif juste non nul") << int(Nombre) << -0.05 << 1 << u("-0.1");
    // A negative count of decimals acts as zero: 3.7 becomes 4, and is not rounded to tens.
    QTest::newRow("décimales négatives") << int(Nombre) << 3.7 << -1 << u("4");
    // NaN and both infinities are written as a dash, whatever the number of decimals.
    QTest::newRow("NaN") << int(Nombre) << nan << 2 << u("-");
    QTest::newRow("infini") << int(Nombre) << infini << 1 << u("-");
    QTest::newRow("moins l'infini") << int(Nombre) << -infini << 0 << u("-");

    // A bound rounded up: the least value of that many decimals not below it.
    QTest::newRow("par excès, dome")
        << int(ParExces) << 0.5 * std::hypot(4.75, 6.46) << 2 << u("4.01");
    // A value already on the grid must stay put, although 4.01 has no exact binary form: a bare
    // ceiling could be thrown off by that tiny error. The next row shows that an excess of
    // 0.0000001 does count.
    QTest::newRow("par excès, valeur ronde") << int(ParExces) << 4.01 << 2 << u("4.01");
    QTest::newRow("par excès, juste au-dessus") << int(ParExces) << 4.0100001 << 2 << u("4.02");
    QTest::newRow("par excès, entier") << int(ParExces) << 20.01 << 0 << u("21");
    // Up means towards plus infinity, not away from zero: -2.57 gives -2.5, since -2.6 would be
    // below the value.
    QTest::newRow("par excès, négatif") << int(ParExces) << -2.57 << 1 << u("-2.5");
    QTest::newRow("par excès, NaN") << int(ParExces) << nan << 2 << u("-");

    // Conversion comes before rounding: 0.035 times 100 is 3.5. Rounding the metres to one decimal
    // first would lose the figure altogether.
    QTest::newRow("cm, multiplié avant l'arrondi") << int(Centimetres) << 0.035 << 1 << u("3.5");
    QTest::newRow("cm, planche") << int(Centimetres) << 0.950 << 1 << u("95.0");
    QTest::newRow("cm, épaisseur sans décimale") << int(Centimetres) << 0.036 << 0 << u("4");
    QTest::newRow("cm, négatif") << int(Centimetres) << -0.05 << 1 << u("-5.0");
    QTest::newRow("cm, négatif arrondi à zéro") << int(Centimetres) << -0.0004 << 1 << u("0.0");
    QTest::newRow("cm, NaN") << int(Centimetres) << nan << 1 << u("-");
    // The input is finite, but times 100 it exceeds the range of a double, so the test for
    // infinity has to follow the conversion.
    QTest::newRow("cm, dépassement vers l'infini") << int(Centimetres) << 1e308 << 1 << u("-");

    QTest::newRow("court, décimal") << int(NombreCourt) << 5.1 << 0 << u("5.1");
    QTest::newRow("court, entier") << int(NombreCourt) << 3.0 << 0 << u("3");
    QTest::newRow("court, petit") << int(NombreCourt) << 0.3 << 0 << u("0.3");
    // The short form keeps six significant digits and drops trailing zeros, which turns 1234567
    // into an exponent in the next row.
    QTest::newRow("court, 6 chiffres") << int(NombreCourt) << 1.2345678 << 0 << u("1.23457");
    QTest::newRow("court, grand") << int(NombreCourt) << 1234567.0 << 0 << u("1.23457e+06");
    QTest::newRow("court, zéro négatif") << int(NombreCourt) << -0.0 << 0 << u("0");
    QTest::newRow("court, NaN") << int(NombreCourt) << nan << 0 << u("-");
    QTest::newRow("court, infini") << int(NombreCourt) << -infini << 0 << u("-");

    QTest::newRow("compte nul") << int(Compte) << 0.0 << 0 << u("0");
    QTest::newRow("compte") << int(Compte) << 28.0 << 0 << u("28");
    // Above the 32-bit range, which is why counts are passed as 64-bit integers.
    QTest::newRow("grand compte") << int(Compte) << 3000000000.0 << 0 << u("3000000000");
    // A negative count gives a dash, whereas zero is a real count and stays "0".
    QTest::newRow("compte négatif") << int(Compte) << -1.0 << 0 << u("-");
}

void tst_rapport::formats()
{
    QFETCH(int, formateur);
    QFETCH(double, valeur);
    QFETCH(int, decimales);
    QFETCH(QString, attendu);
    QCOMPARE(formater(formateur, valeur, decimales), attendu);
}

void tst_rapport::formatsSousLocaleFrancaise_data()
{
    formats_data();
}

void tst_rapport::formatsSousLocaleFrancaise()
{
    QFETCH(int, formateur);
    QFETCH(double, valeur);
    QFETCH(int, decimales);
    QFETCH(QString, attendu);

    // Must exist before anything is formatted and stay in scope to the last comparison, as the
    // checks below rely on the locale being French.
    const localeFrancaise locale;
    // The machine's locales really write a decimal comma now.
    QCOMPARE(QLocale().toString(1.5), u("1,5"));
    // Qt's locale and the C library's are separate settings. snprintf follows the C one, which
    // depends on what the machine has installed, so this half is checked only when it took effect.
    if (locale.localeCActive()) {
        char texteC[16];
        std::snprintf(texteC, sizeof texteC, "%.1f", 1.5);
        QCOMPARE(QString::fromLatin1(texteC), u("1,5"));
    } else {
        // A missing C locale is a warning, not a failure: the row is still compared under the
        // French Qt locale.
        qWarning("Aucune locale C française disponible : seule la locale Qt est française.");
    }

    // Same expected text as under the default locale: 1.5 must not become "1,5" in a report.
    QCOMPARE(formater(formateur, valeur, decimales), attendu);
}

// Letters count like spreadsheet columns, in base 26 without a zero digit. For index 191, 191 - 26
// = 165 = 6 * 26 + 9, which gives G then J.
void tst_rapport::lettres_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("premier type") << 0 << u("A");
    QTest::newRow("deuxième type") << 1 << u("B");
    QTest::newRow("26e type") << 25 << u("Z");
    QTest::newRow("27e type") << 26 << u("AA");
    QTest::newRow("28e type") << 27 << u("AB");
    QTest::newRow("52e type") << 51 << u("AZ");
    QTest::newRow("53e type") << 52 << u("BA");
    // 'A' is 65 and 65 + 191 = 256, which is 0 in a single byte: adding the index to one character
    // cannot work here. At 201 it would give a line feed, and at 256 the letter A again.
    QTest::newRow("192e type, jadis un NUL") << 191 << u("GJ");
    QTest::newRow("202e type, jadis un saut de ligne") << 201 << u("GT");
    QTest::newRow("257e type") << 256 << u("IW");
    // One and two letters together cover 26 + 26 * 26 = 702 indices, 0 to 701, so 702 starts the
    // three-letter names.
    QTest::newRow("dernier à deux lettres") << 701 << u("ZZ");
    QTest::newRow("premier à trois lettres") << 702 << u("AAA");
    // The largest int guards the arithmetic: index + 1 computed as an int would overflow here.
    QTest::newRow("plus grand indice") << std::numeric_limits<int>::max() << u("FXSHRXX");
    // A negative index has no letter and yields an empty string, not a dash as the number formats
    // do.
    QTest::newRow("indice négatif") << -1 << QString();
}

void tst_rapport::lettres()
{
    QFETCH(int, indice);
    QFETCH(QString, attendu);
    QCOMPARE(lettreType(indice), attendu);
}

// Only exactly 1 takes the singular; zero and negative numbers take the plural. The qint64 casts
// are needed because Qt Test requires the type streamed into a row to match its column.
void tst_rapport::singulierPluriel_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("aucun") << qint64(0) << u("Ce sont des chevrons");
    QTest::newRow("un") << qint64(1) << u("C'est un chevron");
    QTest::newRow("deux") << qint64(2) << u("Ce sont des chevrons");
    QTest::newRow("négatif") << qint64(-1) << u("Ce sont des chevrons");
}

void tst_rapport::singulierPluriel()
{
    QFETCH(qint64, n);
    QFETCH(QString, attendu);
    QCOMPARE(singulierOuPluriel(n, u("C'est un chevron"), u("Ce sont des chevrons")), attendu);
}

// The test class is declared in a source file, so the moc output included below is what brings its
// meta-object code into the build.
ENREGISTRER_TEST(tst_rapport)

#include "tst_rapport.moc"
