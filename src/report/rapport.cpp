/*
 * Builds the HTML fragments of the report texts by plain string concatenation. Numbers are turned
 * into text first, with a dash for non-finite values and negative counts, and that text is then
 * set into paragraphs, value lines or table cells. Small fragments such as the indent, the bold
 * wrapper and the cells are reused by the larger ones, so a change to one of them shows in every
 * text built on it. Texts passed in are joined as given and may hold markup. Some fragments leave
 * a paragraph or a table open, so the caller must append the matching closing piece in order.
 */
#include "rapport.h"

#include <cmath>

namespace rapport {

namespace {

// What a text shows in place of a value that cannot be a number.
QString valeurIndefinie()
{
    return QStringLiteral("-");
}

// "-0", "-0.0" ... (a small negative value rounded to zero) lose their sign.
QString sansZeroNegatif(const QString &texte)
{
    // A lone dash would come out empty here, so the callers return the undefined mark before
    // reaching this function.
    if (!texte.startsWith(QLatin1Char('-')))
        return texte;
    // A digit from 1 to 9 proves the value is not zero: "-0.04" keeps its sign, while "-0.0"
    // becomes "0.0".
    for (const QChar c : texte)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return texte;
    return texte.mid(1);
}

QString chiffreRomain(int n)
{
    // The subtractive pairs stand in the table in descending order, so taking the largest value
    // that still fits is enough: 1994 gives M, CM, XC, IV. Both arrays must keep the same order
    // and the length used by the loop. Zero or a negative number gives an empty text.
    static const int valeurs[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    static const char *const chiffres[] = {"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                           "XL", "X",  "IX", "V",  "IV", "I"};
    QString texte;
    for (int i = 0; i < 13; ++i)
        for (; n >= valeurs[i]; n -= valeurs[i])
            texte += QLatin1String(chiffres[i]);
    return texte;
}

QString ouvertureTitre(FormeTitre forme)
{
    switch (forme) {
    case FormeTitre::TailleEtCouleur:
        return QStringLiteral("<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>");
    case FormeTitre::CouleurPuisTaille:
        return QStringLiteral(
            "<p><span style=\"color: #ff9900;\"><strong><span style=\"font-size: 12pt;\">");
    case FormeTitre::TaillePuisCouleur:
        return QStringLiteral(
            "<p><span style=\"font-size: 12pt;\"><strong><span style=\"color: #ff9900;\">");
    case FormeTitre::GrasPuisTailleEtCouleur:
        return QStringLiteral("<p><strong><span style=\"font-size: 12pt; color: #ff9900;\">");
    }
    return QString();
}

// Must close, in reverse order, exactly what ouvertureTitre opened for the same form; change the
// two together.
QString fermetureTitre(FormeTitre forme)
{
    switch (forme) {
    case FormeTitre::TailleEtCouleur:
        return QStringLiteral("</strong></span></p>");
    case FormeTitre::CouleurPuisTaille:
    case FormeTitre::TaillePuisCouleur:
        return QStringLiteral("</span></strong></span></p>");
    case FormeTitre::GrasPuisTailleEtCouleur:
        return QStringLiteral("</span></strong></p>");
    }
    return QString();
}

} // namespace

QString nombre(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        return valeurIndefinie();
    return sansZeroNegatif(QString::number(valeur, 'f', decimales < 0 ? 0 : decimales));
}

double valeurParExces(double valeur, int decimales)
{
    // With 2 decimals, 2.341 is scaled to 234.1, raised to 235 and brought back to 2.35.
    const double echelle = std::pow(10.0, decimales < 0 ? 0 : decimales);
    double arrondi = std::ceil(valeur * echelle) / echelle;
    // The product may round below the value it scales.
    if (arrondi < valeur)
        arrondi = std::ceil(valeur * echelle + 1) / echelle;
    return arrondi;
}

QString nombreParExces(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        return valeurIndefinie();
    // The value is already on a step of the last decimal, so nombre only writes it out; -0.3 with
    // no decimals is raised to a negative zero, which nombre shows as "0".
    return nombre(valeurParExces(valeur, decimales), decimales);
}

QString centimetres(double metres, int decimales)
{
    return nombre(metres * 100.0, decimales);
}

QString nombreCourt(double valeur)
{
    if (!std::isfinite(valeur))
        return valeurIndefinie();
    // From a million up, six significant digits no longer hold the whole part and the text turns
    // to an exponent: 1234567 gives "1.23457e+06".
    return sansZeroNegatif(QString::number(valeur, 'g', 6));
}

QString compte(qint64 n)
{
    if (n < 0)
        return valeurIndefinie();
    return QString::number(n);
}

QString lettreType(int indice)
{
    // Bijective base 26: A to Z, then AA to ZZ, then AAA...
    QString nom;
    // Taking 1 off before each remainder and division makes up for the lack of a zero digit: index
    // 27 starts at n = 28, gives B, then n = 1 gives A, hence "AB". The 64-bit n keeps the added 1
    // from overflowing at the largest int.
    for (qint64 n = qint64(indice) + 1; indice >= 0 && n > 0; n = (n - 1) / 26)
        nom.prepend(QChar(u'A' + int((n - 1) % 26)));
    return nom;
}

QString singulierOuPluriel(qint64 n, const QString &singulier, const QString &pluriel)
{
    // Zero takes the plural text.
    return n == 1 ? singulier : pluriel;
}

QString retrait()
{
    return QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
}

QString doubleRetrait()
{
    return retrait() + retrait();
}

QString separateurPhrases()
{
    // The full stop of the sentence before is included, so sentences joined with this must not end
    // with their own; paragraphe adds the last one.
    return QStringLiteral(".<br />") + retrait() + QStringLiteral(" ");
}

QString paragrapheSaut()
{
    return QStringLiteral("<p><br /></p>");
}

QString paragrapheVide()
{
    return QStringLiteral("<p></p>");
}

QString titreSection(FormeTitre forme, const QString &titre)
{
    return ouvertureTitre(forme) + retrait() + titre + fermetureTitre(forme);
}

QString titreSection(FormeTitre forme, QChar lettre, const QString &titre)
{
    return titreSection(forme, lettre + QStringLiteral(") ") + titre);
}

QString ouvertureParagraphe()
{
    return QStringLiteral("<p>") + retrait();
}

QString paragraphe(const QString &phrases)
{
    return ouvertureParagraphe() + phrases + QStringLiteral(".</p>");
}

QString paragrapheAnnonce(const QString &phrase)
{
    return ouvertureParagraphe() + phrase + QStringLiteral(" :</p>");
}

QString etape(int numero, const QString &consigne)
{
    // The numeral table stops at M, so from 4000 on the number is written in decimal digits, as is
    // 0; a negative number shows as a dash.
    const QString numeral = numero >= 1 && numero <= 3999 ? chiffreRomain(numero) : compte(numero);
    return QStringLiteral("<p>") + doubleRetrait() + enGras(numeral) + QStringLiteral(" - ")
           + consigne + QStringLiteral(".</p>");
}

QString enGras(const QString &texte)
{
    return QStringLiteral("<strong>") + texte + QStringLiteral("</strong>");
}

QString valeurEnLigne(const QString &valeur)
{
    return QStringLiteral(" ") + enGras(valeur) + QStringLiteral(" ");
}

QString ligneParametre(const QString &libelle, const QString &valeur, const QString &unite)
{
    const QString suffixe = unite.isEmpty() ? QString() : QStringLiteral(" ") + unite;
    return ouvertureParagraphe() + QStringLiteral("- ") + libelle + QStringLiteral(" : <strong>")
           + valeur + suffixe + QStringLiteral("</strong></p>");
}

QString teteListe(const QString &phrase, FinTeteListe fin)
{
    // The paragraph stays open here: ligneValeur closes it when its last line is given Derniere or
    // DerniereSaut.
    return QStringLiteral("<p>") + phrase
           + (fin == FinTeteListe::DeuxPoints ? QStringLiteral(" :<br />")
                                              : QStringLiteral(" : <br />"));
}

QString ligneValeur(const QString &libelle, const QString &valeur, const QString &unite,
                    FinLigne fin)
{
    QString texte =
        retrait() + QStringLiteral("- ") + libelle + QStringLiteral(" : ") + enGras(valeur);
    if (!unite.isEmpty())
        texte += QStringLiteral(" ") + unite;
    switch (fin) {
    case FinLigne::Suivie:
        return texte + QStringLiteral("<br />");
    case FinLigne::Derniere:
        return texte + QStringLiteral("</p>");
    case FinLigne::DerniereSaut:
        return texte + QStringLiteral("<br /></p>");
    }
    return texte;
}

QString phraseResultat(const QString &phrase, const QString &valeur, const QString &unite)
{
    // The blanks around the value come from valeurEnLigne, so neither the sentence nor the unit
    // needs its own.
    return QStringLiteral("<p>") + phrase + valeurEnLigne(valeur) + unite + QStringLiteral(".</p>");
}

QString image(const QString &ressource, int hauteur, int largeur)
{
    return QStringLiteral("<p align=center><img height=\"") + QString::number(hauteur)
           + QStringLiteral("\" width=\"") + QString::number(largeur) + QStringLiteral("\" src=\"")
           + ressource + QStringLiteral("\" /></p>");
}

QString ouvertureTable()
{
    return QStringLiteral("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>");
}

QString fermetureTable()
{
    return QStringLiteral("</tbody></table>");
}

QString celluleEntete(const QString &titre)
{
    if (titre.isEmpty())
        return QStringLiteral("<td bgcolor=\"#cccc99\"></td>");
    return QStringLiteral("<td bgcolor=\"#cccc99\"><p align=\"center\">") + enGras(titre)
           + QStringLiteral("</p></td>");
}

QString celluleLibelle(const QString &libelle)
{
    return QStringLiteral("<td bgcolor=\"#cccc99\">") + enGras(libelle) + QStringLiteral("</td>");
}

QString cellule(const QString &valeur)
{
    return QStringLiteral("<td>") + valeur + QStringLiteral("</td>");
}

QString enteteTable(const QStringList &titres)
{
    // The opening already starts the first row, so only the row's end is added after the header
    // cells.
    QString texte = ouvertureTable();
    for (const QString &titre : titres)
        texte += celluleEntete(titre);
    return texte + QStringLiteral("</tr>");
}

QString ligneTable(const QString &cellules)
{
    return QStringLiteral("<tr>") + cellules + QStringLiteral("</tr>");
}

QString ligneTable(const QString &libelle, const QStringList &valeurs)
{
    QString cellules = celluleLibelle(libelle);
    for (const QString &valeur : valeurs)
        cellules += cellule(valeur);
    return ligneTable(cellules);
}

QString entetePoints(int groupes)
{
    QStringList titres;
    // Two groups give six header cells: empty, X, Y, empty, X, Y. Each body row needs as many
    // groups, made by groupePoint or groupeVide, to stay aligned with them.
    for (int i = 0; i < groupes; ++i)
        titres << QString() << QStringLiteral("X") << QStringLiteral("Y");
    return enteteTable(titres);
}

QString groupePoint(const QString &libelle, const QString &x, const QString &y)
{
    return celluleLibelle(libelle) + cellule(x) + cellule(y);
}

QString groupeVide()
{
    return QStringLiteral("<td></td><td></td><td></td>");
}

} // namespace rapport
