/*
 * Turns the finished cut of the roof cover into words: names for the pieces, an HTML table of
 * contour points for one piece, and a long HTML explanation with fabric quantities and warnings.
 * The three methods are const and read only what the object already holds (pieces, areas, slivers,
 * bands), so the cut has to be done before they are called. Lengths are held in metres and areas
 * in square metres, and are converted only where a sentence speaks of centimetres. The small
 * helpers ahead of the methods translate, format and open HTML fragments, which the methods then
 * join into one string.
 */
#include "toileHeliyourte.h"

#include "geometrie.h"
#include "rapport.h"

#include <QObject>

#include <cmath>

namespace {

// Looks the text up in QObject's translation context, the one listeMorceaux names outright, so all
// the sentences here share a single context.
QString tr(const char *texte)
{
    return QObject::tr(texte);
}

// The figures with decimals pass through here, so that tables and sentences take the same number
// format from rapport::nombre.
QString f(double v, int decimales)
{
    return rapport::nombre(v, decimales);
}

// Translates the heading itself: callers pass the raw French literal, not a text already
// translated.
QString titre(QChar lettre, const char *texte)
{
    return rapport::titreSection(rapport::FormeTitre::TailleEtCouleur, lettre, tr(texte));
}

// Only opens the paragraph. Each caller has to end its text with the closing tag, unlike with
// rapport::paragraphe, which takes the whole text at once.
QString ouverture()
{
    return rapport::ouvertureParagraphe();
}

// The bands of the cover that no table row describes, said in at most two
// paragraphs: those traced along the roof's outline, those left uncut.
QString texteBandesSansDecoupe(const QVector<bandeSansDecoupe> &bandes)
{
    // The lists hold distinct pairs of lines, while the counts further down are of bands. Two
    // traced bands both lying between C and D are announced as 2 bands but listed as one pair.
    QStringList tracees, manquees;
    for (const bandeSansDecoupe &b : bandes) {
        // An empty code means that no named line bounds the band on this side, so the edge of the
        // roof is named instead.
        const QString bas = b.codeBas.isEmpty()
                                ? tr("bas du toit")
                                : QStringLiteral("« ") + b.codeBas + QStringLiteral(" »");
        const QString haut = b.codeHaut.isEmpty()
                                 ? tr("haut du toit")
                                 : QStringLiteral("« ") + b.codeHaut + QStringLiteral(" »");
        // A reference, so that the pair added below lands in the chosen list and not in a copy.
        QStringList &liste = b.decoupee ? tracees : manquees;
        const QString paire = bas + QStringLiteral(" / ") + haut;
        if (!liste.contains(paire))
            liste << paire;
    }
    // Counts over all the bands again, because the lists have lost their duplicates and their
    // sizes would come out too small.
    const auto compte = [&bandes](bool decoupee) {
        int n = 0;
        for (const bandeSansDecoupe &b : bandes)
            n += b.decoupee == decoupee ? 1 : 0;
        return n;
    };
    // Stays empty when there is no such band, which lets the caller append the result without a
    // test.
    QString texte;
    // The count is put in first: being a number, it cannot bring in a new % marker for the second
    // arg to replace.
    if (!tracees.isEmpty())
        texte += rapport::paragraphe(
            tr("Remarque : pour %1 bande(s) de laize (lignes %2), les tables de découpe du "
               "logiciel ne conviennent pas ; leurs morceaux suivent directement le contour du "
               "toit, vérifiez-les sur le plan")
                .arg(compte(true))
                .arg(tracees.join(QStringLiteral(", "))));
    if (!manquees.isEmpty())
        texte += rapport::paragraphe(
            tr("Attention : %1 bande(s) de laize (lignes %2) n'ont pas pu être découpées ; aucun "
               "morceau ne les couvre, il faut les tracer à la main sur le plan")
                .arg(compte(false))
                .arg(manquees.join(QStringLiteral(", "))));
    return texte;
}

} // namespace

// The letter comes from the index alone, through the same rapport::lettreType that ecrireLettre
// uses, so name i matches the letter drawn on the plan as long as the order of the pieces is kept.
QStringList toileHeliyourte::listeMorceaux() const
{
    QStringList noms;
    for (int i = 0; i < morceaux.size(); ++i)
        noms << QObject::tr("Morceau") + QStringLiteral(" ") + rapport::lettreType(i);
    return noms;
}

// Lays the points out in two groups side by side, read down the left one and then down the right
// one. With 5 points there are 3 rows: 1 and 4, 2 and 5, then 3 alone. The numbers are those
// dessinerMorceau writes beside the points.
QString toileHeliyourte::tableMorceau(int i) const
{
    if (i < 0 || i >= morceauxDecoupes.size())
        return QString();
    const QVector<pointToile> &points = morceauxDecoupes[i].contour;
    const int n = points.size();
    // Rounded up, so that an odd point count leaves its gap on the right: (5 + 1) / 2 = 3 rows.
    const int rangees = (n + 1) / 2;
    QString texte = rapport::ouvertureTable();
    // These cells close their row without opening it: they must directly follow what
    // ouvertureTable returns.
    texte += QStringLiteral(
        "<td bgcolor=\"#cccc99\"></td><td bgcolor=\"#cccc99\"><p "
        "align=\"center\"><strong>X</strong></p></td>"
        "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td "
        "bgcolor=\"#cccc99\">"
        "<td bgcolor=\"#cccc99\"></td><td bgcolor=\"#cccc99\"><p "
        "align=\"center\"><strong>X</strong></p></td>"
        "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td></tr>");
    // k counts from 0 and the printed number from 1. Three decimals of a metre give the
    // coordinates to the millimetre.
    const auto groupe = [&points](int k) {
        return rapport::groupePoint(QString::number(k + 1), f(points[k].x, 3), f(points[k].y, 3));
    };
    for (int r = 0; r < rangees; ++r) {
        QString cellules = groupe(r);
        // In the last row of an odd count the right group has no point (with 5 points, 2 + 3 is
        // not below 5). Three blank cells keep the row as wide as the header.
        cellules += r + rangees < n
                        ? groupe(r + rangees)
                        : QStringLiteral("<td bgcolor=\"#cccc99\"></td><td></td><td></td>");
        texte += rapport::ligneTable(cellules);
    }
    return texte + rapport::fermetureTable();
}

// Builds the page from top to bottom, section A to D. When the cover cannot be cut it stops after
// the introduction and the reason, before any quantity is worked out.
QString toileHeliyourte::texteExplication(const QString &adresseGuideCouture) const
{
    // Opens the html element and the first paragraph for both ways out of the method; each return
    // has to close them.
    const QString debut = QStringLiteral("<html><p>") + rapport::retrait();
    const QString introduction = tr(
        "Avant toute chose, une précision : ce logiciel donne la découpe de la toile pour une "
        "héliyourte mais aussi pour une yourte classique si on choisit les bons paramètres (pente "
        "de toit, hauteur des murs, diamètre extérieur). Le seul paramètre d'une yourte classique "
        "que l'héliyourte ne donne pas directement est le diamètre du tonoo : ici, on règle le "
        "nombre de pans pour atteindre le diamètre de tonoo voulu (moins de pans donnent un "
        "tonoo plus grand) !");
    if (!decoupable())
        return debut + introduction + QStringLiteral("</p>") + rapport::paragraphe(messageToile())
               + QStringLiteral("<p><br /></p></html>");

    const double P = diametre * geometrie::PI;
    const double H = hauteurMur;
    // Sum of the lengths as if each piece took the full fabric width, with none nested beside
    // another. That is why the text calls the result a maximum.
    double S = 0.0;
    for (const morceauToile &m : morceauxDecoupes)
        S += m.longueur;
    // Four strips per metre of width makes foot bands of about 25 cm, rounded to a whole number of
    // strips: a width of 1.40 m gives 5.6, so 6 strips. The lower bound of 1 also keeps the
    // divisions by n below valid.
    const double L = largeurLaize;
    // At least one foot band, however narrow the fabric.
    const int n = std::max(1, int(std::lround(L * 4.0)));

    QString t = debut + introduction + QStringLiteral("</p>");
    t += titre(QLatin1Char('A'), "Les Murs");
    // The area is worked out from the unrounded perimeter, so it can differ in the last digit from
    // the product of the two printed figures.
    t +=
        ouverture() + tr("Le périmètre de cette héliyourte est de ") + QStringLiteral("<strong>")
        + f(P, 2) + QStringLiteral(" m</strong>") + tr(", la hauteur des murs est de ") + f(H, 2)
        + tr(" m, soit une surface minimum de ") + QStringLiteral("<strong>") + f(P * H, 2)
        + QStringLiteral(" m²</strong>")
        + tr(". Surface à laquelle il faut retirer les surfaces de la porte et des vitres. Il faut "
             "aussi prévoir du tissu en plus en haut et en bas des murs : nous comptons 15 cm de "
             "plus en haut pour un ourlet avec une cordelette à l'intérieur, qui permet de serrer "
             "le haut du mur juste sous le toit, au-dessus du départ des perches, et environ 25 cm "
             "en bas du mur pour serrer de la même façon la toile sous le plancher quand la yourte "
             "est surélevée)")
        + QStringLiteral(".</p>");
    t += ouverture()
         + tr("Le plus important étant de s'économiser des coutures, choisissez une largeur de "
              "laize qui couvre toute la hauteur du mur, ou au pire la moitié (par exemple, pour "
              "des murs de 1 m 90 de haut et une laize de 1 m 20, deux laizes cousues ensemble "
              "donnent environ 2 m 35, soit 45 cm de plus que les murs, pour les ourlets du haut "
              "et du bas)")
         + QStringLiteral(".</p>");
    t += rapport::image(QStringLiteral(":/images/hly/hlyToileMur"), 565, 243);
    t += rapport::paragrapheSaut();
    t += titre(QLatin1Char('B'), "Le Toit");
    // Reached only when decoupable() holds, so here the message is a warning placed ahead of the
    // quantities and does not replace them.
    if (etatToile == LaizeTropEtroite)
        t += rapport::paragraphe(messageToile());
    t += texteBandesSansDecoupe(bandesSansDecoupe);
    if (nombreChutes > 0) {
        // Where the roof lies over itself, the second layer's parts in the
        // bands are slivers too where they are that small.
        const QString ou =
            recouvrement ? tr("là où une ligne de laize passe tout près d'un coin ou d'un bord du "
                              "toit, ou dans la seconde épaisseur de la couture de fermeture près "
                              "du tonoo")
                         : tr("là où une ligne de laize passe tout près d'un coin ou d'un bord du "
                              "toit");
        // The area is held in m², hence the factor 1e4: 0.00012 m² prints as 1.2 cm². The 1 cm²
        // limit is only wording here; changing it in this sentence changes no sorting of pieces.
        t += rapport::paragraphe(
            tr("Remarque : %1 chute(s) de moins de 1 cm² (%2 cm² en tout), %3, ne sont pas "
               "données comme morceaux")
                .arg(nombreChutes)
                .arg(f(surfaceChutes * 1e4, 2), ou));
    }
    // Cross-check of the cut: pieces plus slivers must match the developed roof within 0.5 %, so
    // 40 m² tolerates a gap of 0.2 m². Slivers are added so that leaving them out does not raise
    // the warning by itself, and the absolute value catches both holes and overlaps.
    if (std::abs(surfaceMorceaux + surfaceChutes - surfaceDeveloppee) > 0.005 * surfaceDeveloppee)
        t += rapport::paragraphe(
            tr("Attention : les morceaux couvrent %1 m² pour un toit développé de %2 m² ; "
               "vérifiez la découpe sur le plan avant de couper, en particulier près du tonoo et "
               "de la couture de fermeture")
                .arg(f(surfaceMorceaux, 2), f(surfaceDeveloppee, 2)));
    // Covers the roof pieces alone; the foot band is counted apart, further down.
    t += ouverture() + tr("Pour découper tous les morceaux, il faut, au maximum  ")
         + QStringLiteral("<strong>") + f(S, 2) + QStringLiteral(" ml</strong>")
         + tr(" (mètres linéaires) de tissu de largeur de laize ") + f(L, 2)
         + tr(" m, soit une surface maximum de ") + QStringLiteral("<strong>") + f(S * L, 2)
         + QStringLiteral(" m²</strong>.</p>");
    t +=
        ouverture()
        + tr("Cette surface peut être réduite d'une façon simple : imprimez le plan général du "
             "toit depuis le rapport PDF, découpez tous les morceaux, puis posez-les les uns après "
             "les autres sur une bande de tissu imaginaire de la largeur de la laize en perdant le "
             "moins de place possible ; mesurez la longueur totale obtenue pour savoir combien de "
             "tissu acheter, et gardez cette disposition (collée) pour la vraie découpe !)")
        + QStringLiteral(".</p>");
    t += ouverture()
         + tr("Les morceaux de toile de toit donnés par ce logiciel ne suffisent pas pour couvrir "
              "le toit : il faut ajouter au pied du toit une bande de tissu d'environ 25 cm de "
              "large, cousue au toit d'un côté et avec un grand ourlet de l'autre côté, dans "
              "lequel passe une cordelette (d'environ 8 mm) qui permet de tendre proprement la "
              "toile du toit sur le haut des murs")
         + QStringLiteral(".</p>");
    t += rapport::image(QStringLiteral(":/images/hly/hlyToileVue"), 400, 600);
    // The n strips are cut side by side from one length P / n and joined end to end to make the
    // whole perimeter P. For a 6 m diameter and a 1.40 m width: 18.85 / 6 = 3.14 m of fabric, or
    // 4.40 m², in 6 strips of 23.3 cm.
    t += ouverture()
         + tr("Pour la bande de bas de toit, dans le cas de cette yourte, il vous faut compter ")
         + QStringLiteral("<strong>") + f(P / n, 2) + QStringLiteral(" ml</strong>")
         + tr(" supplémentaires de tissu de largeur de laize ") + f(L, 2) + tr(" m, soit ")
         + QStringLiteral("<strong>") + f(P * L / n, 2) + QStringLiteral(" m²</strong>")
         + tr(", que vous découperez en ") + QString::number(n) + tr(" bandes de ")
         + f(L / n * 100.0, 1)
         + tr(" cm de largeur, qui une fois assemblées bout à bout, feront le tour de la yourte.")
         + QStringLiteral("</p>");
    t += rapport::paragrapheSaut();
    t += titre(QLatin1Char('C'), "La Capote");
    t +=
        ouverture()
        + tr("Jusqu'ici nous n'avons pas abordé le problème de la couverture du haut du tonoo. "
             "Selon la finition du tonoo, une capote sera nécessaire ou non (peut-être aucune s'il "
             "est vitré et étanche) ; une fonction qui dessine une capote sur mesure viendra "
             "peut-être un jour. En attendant, il faut prévoir au moins un carré de tissu "
             "supplémentaire dont le côté vaut trois fois le diamètre du tonoo.")
        + QStringLiteral("</p>");
    t += rapport::paragrapheSaut();
    t += titre(QLatin1Char('D'), "La Couture");
    t += ouverture()
         + tr("Nous vous conseillons d'utiliser le type de couture D que nous expliquons dans "
              "notre document dédié à la couture de toile que vous trouverez ")
         + QStringLiteral("<a href=\"") + adresseGuideCouture + QStringLiteral("\">") + tr("ici")
         + QStringLiteral("</a>.</p>");
    // Type 0 is the "rabattue" seam and every other value reads as "simple". The seam width is
    // printed as held, in centimetres, unlike the metre lengths above.
    t += ouverture() + tr("Pour rappel, vous avez choisi une couture de type ")
         + QStringLiteral("<strong>")
         + (typeCouture == 0 ? QStringLiteral("rabattue") : QStringLiteral("simple"))
         + QStringLiteral("</strong>") + tr(" de largeur ") + QStringLiteral("<strong>")
         + f(largeurCouture, 1) + QStringLiteral(" cm</strong>.</p>");
    t += ouverture()
         + tr("Après avoir découpé tous les morceaux de toit, vous pouvez les assembler en "
              "veillant à respecter le sens d'écoulement de l'eau. Une fois tous les morceaux "
              "assemblés, cousez la couture qui ferme le cône du toit, toujours dans le sens de "
              "l'eau. Faites ensuite un petit ourlet au niveau du tonoo et ajoutez la bande du bas "
              "du toit, ourlée au préalable avec la cordelette à l'intérieur (prévoyez un ourlet "
              "assez large pour que la cordelette coulisse, et passez la cordelette en cousant "
              "l'ourlet plutôt qu'à la fin !!!)")
         + QStringLiteral(".</p>");
    // Closes the html element opened in debut, so nothing can be appended to the returned text
    // afterwards.
    t += QStringLiteral("<p><br /></p></html>");
    return t;
}
