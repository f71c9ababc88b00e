#ifndef RAPPORT_H
#define RAPPORT_H

#include <QString>
#include <QStringList>

// The markup shared by every report text of the program: the calculation
// classes build their HTML from these fragments, append them in reading
// order and pass their French texts through QObject::tr themselves; nothing
// here is translated, nothing holds state and no fragment holds a newline.
//
// Numbers are written without any locale (a point as decimal separator, no
// digit grouping). A value that cannot be a number (NaN or infinity), or a
// negative count, is written as the single character "-" so that no "nan",
// "inf" or negative count ever reaches a text; a value that rounds to zero
// is written without a minus sign.
namespace rapport {

// Numbers
// Fixed-point with exactly `decimales` decimals (0 when negative), rounded
// from the binary value, exact halves away from zero.
QString nombre(double valeur, int decimales);
// Rounded up to `decimales` decimals: the smallest such number not below
// `valeur`. A lower bound written so is one that a box of that many
// decimals can hold, and no value of that box below the bound meets it.
QString nombreParExces(double valeur, int decimales);
// The same number as a value.
double valeurParExces(double valeur, int decimales);
// A length held in metres, written in centimetres (multiplied before rounding).
QString centimetres(double metres, int decimales);
// Shortest general form with up to 6 significant digits (5.1, 3, 0.3).
QString nombreCourt(double valeur);
// A whole count in plain decimal digits.
QString compte(qint64 n);
// The name of the type or piece of index `indice`, as spreadsheet columns
// are named: "A" for 0 to "Z" for 25, then "AA", "AB" ... "ZZ", "AAA" ...;
// empty for a negative index.
QString lettreType(int indice);
// The singular text when n equals 1, the plural one otherwise.
QString singulierOuPluriel(qint64 n, const QString &singulier, const QString &pluriel);

// Indentation and spacing
// Five non-breaking spaces, the only means of indentation.
QString retrait();
// Ten non-breaking spaces.
QString doubleRetrait();
// Ends a sentence and starts the next one on a new indented line:
// ".<br />", the indent and a blank.
QString separateurPhrases();
// "<p><br /></p>", which closes a section of a construction guide.
QString paragrapheSaut();
// "<p></p>", which closes a section of a timber list.
QString paragrapheVide();

// Section heads: a 12-point bold orange line indented by five non-breaking
// spaces; the four forms nest the same styles differently.
enum class FormeTitre {
    TailleEtCouleur,        // <span size, colour><strong> ... </strong></span>
    CouleurPuisTaille,      // <span colour><strong><span size> ... </span></strong></span>
    TaillePuisCouleur,      // <span size><strong><span colour> ... </span></strong></span>
    GrasPuisTailleEtCouleur // <strong><span size, colour> ... </span></strong>
};
// A head without letter (timber lists).
QString titreSection(FormeTitre forme, const QString &titre);
// A lettered head: the letter, ") " and the title ("A) Généralités").
QString titreSection(FormeTitre forme, QChar lettre, const QString &titre);

// Prose
// "<p>" and the indent, which opens an indented paragraph.
QString ouvertureParagraphe();
// An indented paragraph closed by ".</p>"; `phrases` may hold several
// sentences joined by separateurPhrases().
QString paragraphe(const QString &phrases);
// An indented paragraph that announces a list of steps, closed by " :</p>".
QString paragrapheAnnonce(const QString &phrase);
// A numbered step: the double indent, the bold Roman numeral of `numero`
// and " - ", the instruction, ".</p>".
QString etape(int numero, const QString &consigne);

// Values
QString enGras(const QString &texte);
// A value inside a sentence: " <strong>", the value, "</strong> ".
QString valeurEnLigne(const QString &valeur);
// A parameter line of a guide's reminder, the unit inside the bold:
// "<p>", the indent, "- ", the label, " : <strong>", the value, " ", the unit,
// "</strong></p>" (no blank and no unit when `unite` is empty).
QString ligneParametre(const QString &libelle, const QString &valeur,
                       const QString &unite = QString());
// The lead sentence of a value list: "<p>", the sentence and " :<br />"
// (DeuxPoints) or " : <br />" (DeuxPointsEspace).
enum class FinTeteListe { DeuxPoints, DeuxPointsEspace };
QString teteListe(const QString &phrase, FinTeteListe fin);
// One line of a value list, the unit after the bold: the indent, "- ", the
// label, " : <strong>", the value, "</strong>", " " and the unit (nothing
// when `unite` is empty), then "<br />" (Suivie, another line follows),
// "</p>" (Derniere) or "<br /></p>" (DerniereSaut).
enum class FinLigne { Suivie, Derniere, DerniereSaut };
QString ligneValeur(const QString &libelle, const QString &valeur, const QString &unite,
                    FinLigne fin);
// A result sentence: "<p>", the sentence, " <strong>", the value,
// "</strong> ", the unit, ".</p>".
QString phraseResultat(const QString &phrase, const QString &valeur, const QString &unite);

// Pictures
// A centred picture paragraph of the embedded resource `ressource` (a path
// such as ":/images/vna/vnaAngleTracage", without extension), its size in
// pixels in the attribute order height, width.
QString image(const QString &ressource, int hauteur, int largeur);

// Tables (border 1, header and label cells on "#cccc99")
// Opens the table and its first row.
QString ouvertureTable();
QString fermetureTable();
// A header cell, the title bold and centred; an empty title gives the empty
// header cell. A unit goes inside the title: tr("Longueur") + " (cm)".
QString celluleEntete(const QString &titre);
// A row-label cell, the label bold.
QString celluleLibelle(const QString &libelle);
QString cellule(const QString &valeur);
// The table opening and the header row of these titles, ended by "</tr>".
QString enteteTable(const QStringList &titres);
// A body row of the given cells: "<tr>", the cells, "</tr>".
QString ligneTable(const QString &cellules);
// A body row: the label cell, then one data cell per value.
QString ligneTable(const QString &libelle, const QStringList &valeurs);

// Point tables: each row sets `groupes` points side by side, each point a
// group of three cells (label, X, Y).
// The table opening and the header row: per group an empty cell, X and Y.
QString entetePoints(int groupes);
QString groupePoint(const QString &libelle, const QString &x, const QString &y);
// The three empty cells that stand for a missing last point of a row.
QString groupeVide();

} // namespace rapport

#endif
