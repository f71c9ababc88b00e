/*
 * Compares the HTML texts of a dome with literal French fragments and with numbers recomputed from
 * the dome's public fields. A test usually picks a ParametresDome, turns it into a domenidabeille
 * through calcule(), asks it for a text, then searches that text with dansLOrdre() or splits its
 * table with lignesDeTable(). The dome holds lengths in metres and angles in radians while the
 * texts mostly print centimetres and degrees, so expected values are converted and rounded with
 * the same number of decimals as the text. Each test builds its own domes. The decimal-comma test
 * also changes the process-wide locales and puts them back.
 */
#include "lanceurTests.h"

#include "domenidabeille.h"
#include "domesDeTest.h"

#include <QRegularExpression>

#include <clocale>
#include <cmath>

// The report texts of the dome: construction guide, timber list, type list,
// rafter-type description and point table.
class tst_domenidabeilleTextes : public QObject
{
    Q_OBJECT
private slots:
    void guideSectionsDansLOrdre();
    // Qt Test runs a slot whose name ends in _data before the slot of the same name without the
    // suffix, and then calls the latter once for each row. Renaming one of the two without the
    // other breaks that link.
    void guideParametres_data();
    void guideParametres();
    void guideEspacements();
    void guideCoupesSurLeTonoo();
    void guideImages();
    void debit();
    void listeDesTypes();
    void texteChevronPhrases();
    void tableChevronGroupes();
    void indicesHorsLimites();
    void dessinDuChevron_data();
    void dessinDuChevron();
    void textesVidesSansGeometrie();
    void memesTextesSousVirguleDecimale();
    void extremes_data();
    void extremes();
};

namespace {

QString u(const char *texte)
{
    // The literals hold accented letters and are read as UTF-8, so this file must stay saved in
    // that encoding or the searches would miss.
    return QString::fromUtf8(texte);
}

// The indentation is five non-breaking-space entities, because HTML would collapse ordinary
// leading blanks. It stays a plain char array, so it goes through u() before being joined to a
// QString.
const char R5[] = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

QString tete(int forme, const char *titre)
{
    // The four forms look alike once rendered but nest their p, span and strong tags differently.
    // The tests compare raw markup, so each title has to be built with the exact nesting its
    // section uses.
    const char *ouvertures[] = {
        "<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>",
        "<p><span style=\"color: #ff9900;\"><strong><span style=\"font-size: 12pt;\">",
        "<p><span style=\"font-size: 12pt;\"><strong><span style=\"color: #ff9900;\">",
        "<p><strong><span style=\"font-size: 12pt; color: #ff9900;\">"};
    // Entry k closes the tags opened by entry k of the array above, so both arrays must keep the
    // same order and length.
    const char *fermetures[] = {"</strong></span></p>", "</span></strong></span></p>",
                                "</span></strong></span></p>", "</span></strong></p>"};
    // The form number counts from 1 and is not checked: only 1 to 4 are valid, and other values
    // would index outside the arrays.
    return u(ouvertures[forme - 1]) + u(R5) + u(titre) + u(fermetures[forme - 1]);
}

// Checks that the fragments occur in this order, each after the previous one.
bool dansLOrdre(const QString &texte, const QStringList &fragments, QString *manque)
{
    int depuis = 0;
    for (const QString &fragment : fragments) {
        // The search takes the earliest match at or after the current position and ignores
        // whatever text lies between two fragments. Extra content therefore goes unnoticed here,
        // which is why some tests add a count, a startsWith or an endsWith.
        const int position = texte.indexOf(fragment, depuis);
        if (position < 0) {
            *manque = fragment;
            return false;
        }
        // Moving past the whole match, not just its first character, means that a fragment listed
        // twice must occur twice without overlap. The seven identical separators in the section
        // test rely on this.
        depuis = position + fragment.size();
    }
    // On success the output string is left untouched; it only receives a fragment when the search
    // stops on it.
    return true;
}

domenidabeille calcule(const ParametresDome &p)
{
    domenidabeille d;
    p.appliquer(d);
    return d;
}

QStringList tousLesTextes(const domenidabeille &d)
{
    // The order is fixed: guide, timber list, type list, then description and table for each type.
    // Two results for the same dome can thus be compared entry by entry. With no types, the guide
    // and the timber list are still returned, so loops over the result always have something to
    // check.
    QStringList textes{d.texteAideConstruction(), d.texteDebit()};
    textes << d.listeTypesChevrons();
    for (int i = 0; i < d.nombreTypesChevrons(); ++i)
        textes << d.texteChevron(i) << d.tableChevron(i);
    return textes;
}

// The rows of the rafter-type table, each with its cells.
QVector<QStringList> lignesDeTable(const QString &table)
{
    QVector<QStringList> lignes;
    // The lazy match ends a row at the first closing tag instead of swallowing the whole table.
    // The dot does not match a line break, so a row is found only if it is written on one line,
    // and its opening tag must carry no attributes.
    const QRegularExpression ligne(QStringLiteral("<tr>(.*?)</tr>"));
    // Cells may carry attributes such as bgcolor. Header cells are also td elements here, so the
    // header comes back as an ordinary row at index 0 and the body starts at index 1.
    const QRegularExpression cellule(QStringLiteral("<td[^>]*>(.*?)</td>"));
    auto i = ligne.globalMatch(table);
    while (i.hasNext()) {
        const QString contenu = i.next().captured(1);
        QStringList cellules;
        // Inner tags are stripped, so a cell holding a centred, bold "Type" yields just Type. An
        // empty cell yields an empty string but still counts, which keeps column indexes and row
        // sizes meaningful.
        auto j = cellule.globalMatch(contenu);
        while (j.hasNext())
            cellules << j.next().captured(1).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        lignes << cellules;
    }
    return lignes;
}

} // namespace

void tst_domenidabeilleTextes::guideSectionsDansLOrdre()
{
    const domenidabeille d = calcule(ParametresDome::defauts(1));
    const QString guide = d.texteAideConstruction();
    QString manque;
    // Each separator is listed between two titles, so this proves both the order of the eight
    // sections and that a separator stands between each pair. The first argument of tete() differs
    // because the titles do not share one tag nesting.
    QVERIFY2(dansLOrdre(guide,
                        {tete(1, "A) Généralités"), u("<p><br /></p>"),
                         tete(1, "B) Rappel des paramètres constructifs importants"),
                         u("<p><br /></p>"), tete(2, "C) Les chevrons"), u("<p><br /></p>"),
                         tete(3, "D) La sablière"), u("<p><br /></p>"), tete(4, "E) Le Tonoo"),
                         u("<p><br /></p>"), tete(1, "F) Fixations des noeuds"), u("<p><br /></p>"),
                         tete(3, "G) Montage structure"), u("<p><br /></p>"),
                         tete(3, "H) Couverture, Ouvertures")},
                        &manque),
             qPrintable(manque));
    QVERIFY(guide.startsWith(tete(1, "A) Généralités") + u("<p>") + u(R5)
                             + u("La charpente en nid d'abeille")));
    // Eight sections leave seven gaps. The ordered search would accept an eighth separator, and
    // the exact count does not.
    QCOMPARE(guide.count(u("<p><br /></p>")), 7);
    QVERIFY(guide.endsWith(u("deux poteaux jusqu'au sol.</p>")));
    // The guide must be one unbroken line of HTML; the extremes test asks the same of the other
    // texts.
    QVERIFY(!guide.contains(QLatin1Char('\n')));

    // The steps of section C, the announcing paragraph and the separators.
    QVERIFY2(
        dansLOrdre(
            guide,
            {u("la suivante, à répéter pour chaque type :</p>"),
             u("<p>") + u(R5) + u(R5) + u("<strong>I</strong> - marquer un chevron"),
             u("<p>") + u(R5) + u(R5) + u("<strong>II</strong> - découper l'extrados courbe"),
             u("<p>") + u(R5) + u(R5) + u("<strong>III</strong> - a partir de ce chevron"),
             u("<p>") + u(R5) + u(R5)
                 + u("<strong>IV</strong> - une fois tous les chevrons d'un même type découpés")},
            &manque),
        qPrintable(manque));
    // The blank after the indentation belongs to the expected text: a continued line inside a
    // paragraph is a br tag, five non-breaking spaces, then one ordinary space.
    QVERIFY(guide.contains(u("chaque chevron.<br />") + u(R5)
                           + u(" Il est possible de ne tailler que l'extrados")));
    QVERIFY(guide.contains(u("ardoises ...<br />") + u(R5)
                           + u(" Si l'on désire effectuer une ouverture")));
    QVERIFY(guide.contains(u("<p>") + u(R5) + u(" Afin de bloquer le mouvement")));
    QVERIFY(guide.contains(u("on pourra rajouter de cales.</p>")));
}

void tst_domenidabeilleTextes::guideParametres_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("nomType");
    QTest::addColumn<QString>("rayon");
    // The two radii differ for the same height and diameters. For the spherical dome, 4.55 agrees
    // with a circle centred on the axis that passes through radius 4.5 at height 0 and radius 1.5
    // at height 5: its centre lies at height 0.7, and the root of 4.5² + 0.7² is 4.55.
    QTest::newRow("non sphérique") << 1 << u("non sphérique") << u("4.00");
    QTest::newRow("sphérique") << 0 << u("sphérique") << u("4.55");
}

void tst_domenidabeilleTextes::guideParametres()
{
    QFETCH(int, type);
    QFETCH(QString, nomType);
    QFETCH(QString, rayon);
    const domenidabeille d = calcule(ParametresDome::defauts(type));
    const QString guide = d.texteAideConstruction();
    // Parameter lines share this opening, which is joined to each fragment so that the indentation
    // and the dash are checked with the label. Units vary by line: metres with two decimals for
    // the large sizes, centimetres with one decimal for the small ones. The ground area is that of
    // the outer sill circle, π × 4.5² = 63.6.
    const QString ligne = u("<p>") + u(R5) + u("- ");
    QString manque;
    QVERIFY2(dansLOrdre(
                 guide,
                 {ligne + u("type de dôme : <strong>") + nomType + u("</strong></p>"),
                  ligne + u("hauteur : <strong>5.00 m</strong></p>"),
                  ligne + u("diamètre au sol (extérieur sablière) : <strong>9.00 m</strong></p>"),
                  ligne + u("diamètre extérieur tonoo : <strong>3.00 m</strong></p>"),
                  ligne + u("rayon de courbure : <strong>") + rayon + u(" m</strong></p>"),
                  ligne + u("nombre de losanges par rangée : <strong>31</strong></p>"),
                  ligne
                      + u("diagonale verticale des losanges de la rangée la plus proche du tonoo : "
                          "<strong>30.0 cm</strong></p>"),
                  ligne + u("décalage du noeud : <strong>6.0 cm</strong></p>"),
                  ligne
                      + u("distance du premier neoud par rapport au tonoo : <strong>15.0 "
                          "cm</strong></p>"),
                  ligne + u("volume : <strong>") + QString::number(d.volume(), 'f', 1)
                      + u(" m3</strong></p>"),
                  ligne + u("surface au sol : <strong>63.6 m2</strong></p>"),
                  ligne + u("surface de toit : <strong>")
                      + QString::number(d.surfaceDeToit(), 'f', 1) + u(" m2</strong></p>")},
                 &manque),
             qPrintable(manque));
    // The line above compares the text with the dome's own volume(), which would still agree if
    // both changed together. These literal figures pin the computed value itself, one for each
    // dome type.
    QVERIFY(guide.contains(u("volume : <strong>") + (type == 1 ? u("261.8") : u("241.7"))));
}

// The spacing of the rafters along the sill and the tonoo, and the sill's
// two radii.
void tst_domenidabeilleTextes::guideEspacements()
{
    // Twelve lozenges instead of the default 31, together with smaller diameters and a longer
    // diagonal, make a valid dome whose spacings are easy to work out by hand.
    ParametresDome p = ParametresDome::defauts(0);
    p.nombreLosanges = 12;
    p.diametreSol = 6;
    p.diametreTonoo = 1.5;
    p.diagonaleDernierLosange = 100;
    const domenidabeille d = calcule(p);
    QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
    const QString guide = d.texteAideConstruction();
    // The spacing is the straight chord between neighbouring rafters, not the arc. With 12 rafters
    // on a 6 m sill it is 6 × sin(180°/12) = 1.553 m, printed as 155.3 cm, while the arc would
    // give 157.1.
    QVERIFY(guide.contains(
        u("Le rayon extérieur de la sablière est de <strong> 3.00 </strong> m, le rayon intérieur "
          "est de <strong> ")
        + QString::number(d.diametreInterieurSabliere * 0.5, 'f', 2)
        + u(" </strong> m. Les premiers chevrons viennent s'y fixer à intervalles réguliers de "
            "<strong> 155.3 </strong> cm.</p>")));
    // The same chord on the tonoo, whose diameter is 1.5 m: 1.5 × sin(15°) = 0.388 m, printed as
    // 38.8 cm.
    QVERIFY(guide.contains(
        u("Les chevrons finaux y arrivent avec un intervalle régulier de <strong> 38.8 </strong> "
          "cm.</p>")));
}

// The guide gives the largest gap left at the corners of the heads cut on
// the tonoo and the deepest reach of a head below the ring's foot, each
// with its type.
void tst_domenidabeilleTextes::guideCoupesSurLeTonoo()
{
    ParametresDome p = ParametresDome::defauts(1);
    p.hauteur = 7;
    p.diametreSol = 13.5;
    p.diametreTonoo = 3.5;
    p.rayonCourbure = 4.5;
    p.nombreLosanges = 25;
    p.decalageNoeud = 0;
    // The sentence is checked on two domes, the default one and one whose parameters first go
    // through corrige(), so that the expected letters and figures do not depend on a single
    // geometry.
    for (const ParametresDome &dome : {ParametresDome::defauts(1), p.corrige()}) {
        const domenidabeille d = calcule(dome);
        QVERIFY2(d.geometrieValide(), qPrintable(d.messageGeometrie()));
        // Three separate indexes are kept because the largest gap, the deepest reach and the
        // highest rise may belong to three different types. The value -1 means that no type has
        // been seen yet.
        int jeu = -1, descente = -1, haut = -1;
        for (int k = 0; k < d.nombreTypesChevrons(); ++k) {
            const typeChevronDome &t = d.typesDeChevrons[k];
            // Types without an edge on the tonoo are left out, so their figures cannot win a
            // maximum.
            if (t.aretesSurTonoo == 0)
                continue;
            // The test for -1 comes first so that the array is never read at that index. The
            // strict comparison keeps the earlier type on a tie, so the text must name the lowest
            // letter among equals.
            if (jeu < 0 || t.jeuTonoo > d.typesDeChevrons[jeu].jeuTonoo)
                jeu = k;
            if (descente < 0 || t.descenteSousTonoo > d.typesDeChevrons[descente].descenteSousTonoo)
                descente = k;
            if (haut < 0 || t.depassementTonoo > d.typesDeChevrons[haut].depassementTonoo)
                haut = k;
        }
        // The three indexes are first set on the same pass of the loop, so checking one of them
        // shows that the others are set too.
        QVERIFY(jeu >= 0);
        const QString phrase =
            u("Chaque tête coupée sur le Tonoo le touche ; le plus grand jeu laissé à ses angles "
              "est de <strong>")
            + QString::number(d.typesDeChevrons[jeu].jeuTonoo * 100, 'f', 1)
            + u("</strong> cm (chevrons de type ") + QChar('A' + jeu) + u(").<br />") + u(R5)
            + u(" La coupe qui descend le plus bas passe de <strong>")
            + QString::number(d.typesDeChevrons[descente].descenteSousTonoo * 100, 'f', 1)
            + u("</strong> cm sous le bas du Tonoo, dont la retombée est de <strong>20.0</strong> "
                "cm (chevrons de type ")
            + QChar('A' + descente) + u(").<br />") + u(R5)
            + u(" Celle qui monte le plus haut dépasse de <strong>")
            + QString::number(d.typesDeChevrons[haut].depassementTonoo * 100, 'f', 1)
            + u("</strong> cm le haut du Tonoo (chevrons de type ") + QChar('A' + haut)
            + u(").</p>");
        QVERIFY2(d.texteAideConstruction().contains(phrase), qPrintable(phrase));
    }
}

void tst_domenidabeilleTextes::guideImages()
{
    const QString guide = calcule(ParametresDome::defauts(1)).texteAideConstruction();
    QString manque;
    QVERIFY2(dansLOrdre(guide,
                        {u("<p align=center><img height=\"177\" width=\"400\" "
                           "src=\":/images/vna/vnaAngleTracage\" "
                           "/></p>"),
                         u("<p align=center><img height=\"162\" width=\"400\" "
                           "src=\":/images/vna/vnaAngleCoupe\" "
                           "/></p>"),
                         u("<p align=center><img height=\"273\" width=\"250\" "
                           "src=\":/images/dna/dnaSabliere\" /></p>"),
                         u("<p align=center><img height=\"141\" width=\"250\" "
                           "src=\":/images/vna/vnaFixationSabliere\" /></p>"),
                         u("<p align=center><img height=\"223\" width=\"199\" "
                           "src=\":/images/vna/vnaAssemblage\" "
                           "/></p>")},
                        &manque),
             qPrintable(manque));
    // The ordered search proves that the five pictures are present; the count proves that there is
    // no sixth.
    QCOMPARE(guide.count(u("<img ")), 5);
}

void tst_domenidabeilleTextes::debit()
{
    const domenidabeille d = calcule(ParametresDome::defauts(1));
    const QString debit = d.texteDebit();
    const int N = d.nombreTypesChevrons();
    QString manque;
    // With 31 lozenges per row and one type per row, the rafter count is 31 × N. The tonoo figure
    // can be checked by hand: a ring 0.2 m high between radii 1.5 and 1.4 holds 0.2 × π × 0.29 =
    // 0.18 m3.
    QVERIFY2(
        dansLOrdre(
            debit,
            {tete(1, "Chevrons"),
             u("<p>Il y a en tout <strong>") + QString::number(31 * N)
                 + u("</strong> chevrons, soit <strong>") + QString::number(N)
                 + u("</strong> rangées de <strong>31</strong> chevrons chacune.<br />Les planches "
                     "pour "
                     "tailler tous ces chevrons auront les dimensions suivantes (par type de "
                     "chevron) "
                     ":<br />")
                 + u(R5) + u("- Toutes la même epaisseur : <strong>4</strong> cm<br /></p>"),
             u("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>"
               "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Type</strong></p></td>"
               "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Retombée (cm)</strong></p></td>"
               "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Longueur (cm)</strong></p></td>"
               "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Débit total "
               "(m3)</strong></p></td></tr>"),
             u("</tbody></table><p>Ce qui nous donne un débit total pour tous les chevrons de "
               "<strong>"),
             u("</strong> m3.</p><p></p>"), tete(1, "Sablière"),
             u("<p>La sablière a pour dimensions : <br />") + u(R5)
                 + u("- épaisseur : <strong>4</strong> cm<br />") + u(R5)
                 + u("- rayon extérieur : <strong>4.50</strong> m<br />") + u(R5)
                 + u("- rayon intérieur : <strong>")
                 + QString::number(d.diametreInterieurSabliere * 0.5, 'f', 2)
                 + u("</strong> m</p>"),
             u("<p>Ce qui nous donne un débit exact pour la sablière de <strong>"), u("<p></p>"),
             tete(1, "Tonoo"),
             u("<p>Le Tonoo a les dimensions suivantes : <br />") + u(R5)
                 + u("- épaisseur : <strong>20</strong> cm<br />") + u(R5)
                 + u("- diamètre extérieur : <strong>3.00</strong> m<br />") + u(R5)
                 + u("- diamètre intérieur : <strong>2.80</strong> m</p>"),
             u("<p>Ce qui nous donne un débit exact pour le tonoo de <strong>0.18</strong> "
               "m3.</p>"),
             u("<p></p>"), tete(1, "Débit Total"),
             u("<p>Soit un débit exact total de bois pour toute la charpente de <strong>")},
            &manque),
        qPrintable(manque));
    QVERIFY(debit.endsWith(u("</strong> m3.</p>")));

    // One body row per type, lettered from A; the rows' volumes add up to
    // the rafter total, each rounded only when printed.
    const QVector<QStringList> lignes = lignesDeTable(debit);
    // The search covers the whole timber text, so N + 1 rows also means that the header and the
    // rafter rows are its only table rows.
    QCOMPARE(lignes.size(), N + 1);
    double somme = 0;
    for (int i = 0; i < N; ++i) {
        const typeChevronDome &t = d.typesDeChevrons[i];
        const QStringList &ligne = lignes[i + 1];
        QCOMPARE(ligne.size(), 4);
        QCOMPARE(ligne[0], QString(QChar(65 + i)));
        QCOMPARE(ligne[1], QString::number(t.retombeePlanche * 100, 'f', 1));
        QCOMPARE(ligne[2], QString::number(t.longueurPlanche * 100, 'f', 1));
        // Volume of the planks of one type: thickness × plank depth × plank length × 31 pieces, in
        // cubic metres from the unrounded fields. Using the rounded centimetres printed in the row
        // could shift the last digit.
        const double volume = d.epaisseurChevron * t.retombeePlanche * t.longueurPlanche * 31;
        QCOMPARE(ligne[3], QString::number(volume, 'f', 2));
        somme += volume;
    }
    QVERIFY(debit.contains(u("tous les chevrons de <strong>") + QString::number(somme, 'f', 2)
                           + u("</strong> m3.</p>")));
    // Both rings are cylinders with a hole, π × (outer² − inner²) × height: 0.04 m for the sill
    // and 0.2 m for the tonoo. The grand total adds unrounded parts, so it may differ by a
    // hundredth from the sum of the printed ones.
    const double sabliere =
        (4.5 * 4.5 - std::pow(d.diametreInterieurSabliere * 0.5, 2)) * 3.14159265 * 0.04;
    const double tonoo = 0.2 * 3.14159265 * (1.5 * 1.5 - 1.4 * 1.4);
    QVERIFY(debit.contains(u("toute la charpente de <strong>")
                           + QString::number(somme + sabliere + tonoo, 'f', 2)));
}

void tst_domenidabeilleTextes::listeDesTypes()
{
    const domenidabeille d = calcule(ParametresDome::defauts(1));
    const QStringList liste = d.listeTypesChevrons();
    QCOMPARE(liste.size(), d.nombreTypesChevrons());
    QCOMPARE(liste.first(), u("31 chevrons de type A"));
    // Letters run on from 65, the code of A, so the last entry shows that the list keeps type
    // order up to its end.
    QCOMPARE(liste.last(), u("31 chevrons de type ") + QChar(65 + liste.size() - 1));
}

namespace {

// The same for a head that rises more than a millimetre above the ring.
QString depassement(const typeChevronDome &t)
{
    // The negated comparison also returns an empty string for a value that is not a number, and
    // for exactly one millimetre. A rise of 0.012 m gives a sentence with 1.2 cm.
    if (!(t.depassementTonoo > 0.001))
        return QString();
    return u(" Leur coupe sur le Tonoo dépasse de <strong>")
           + QString::number(t.depassementTonoo * 100, 'f', 1)
           + u("</strong> cm le haut du Tonoo.");
}

// The sentence of a head cut on the tonoo that reaches more than a
// millimetre below the ring's foot, from its leading blank; empty otherwise.
QString descente(const typeChevronDome &t)
{
    // The two sentences are independent. A head that does not reach below the ring may still rise
    // above it, so the rise is asked for on both paths, and a text can hold either sentence, both
    // or neither. When both are there, the descent comes first.
    if (!(t.descenteSousTonoo > 0.001))
        return depassement(t);
    return u(" Leur coupe sur le Tonoo descend de <strong>")
           + QString::number(t.descenteSousTonoo * 100, 'f', 1)
           + u("</strong> cm sous le bas du Tonoo, dont la retombée est de <strong>20.0</strong> "
               "cm.")
           + depassement(t);
}

// What the point table of a type says under its points of a head cut on
// the tonoo: the gap at its corners and its reach below the ring.
QString noteTonoo(const typeChevronDome &t)
{
    // The table note depends only on the head having an edge on the tonoo. It has no millimetre
    // threshold, so it prints its three figures even where the description stays silent, for
    // instance as 0.0.
    if (t.aretesSurTonoo == 0)
        return QString();
    return u("<p>Coupe sur le Tonoo : jeu aux angles <strong>")
           + QString::number(t.jeuTonoo * 100, 'f', 1)
           + u("</strong> cm, descente sous le bas du Tonoo <strong>")
           + QString::number(t.descenteSousTonoo * 100, 'f', 1)
           + u("</strong> cm, dépassement au-dessus du Tonoo <strong>")
           + QString::number(t.depassementTonoo * 100, 'f', 1) + u("</strong> cm.</p>");
}

} // namespace

void tst_domenidabeilleTextes::texteChevronPhrases()
{
    const domenidabeille d = calcule(ParametresDome::defauts(1));
    const int dernier = d.nombreTypesChevrons() - 1;
    // At least three types are needed for a row to exist between the bottom and the top one.
    QVERIFY(dernier >= 2);

    // The sill row leans right and is cut on its side AB by the sill; the
    // top row is cut by the tonoo on the side its lean gives; a middle row
    // is not cut.
    QVERIFY(d.texteChevron(0).startsWith(u("<p>Il y a <strong>31</strong> chevrons de type A. Ces "
                                           "chevrons sont penchés à droite. Ils sont tronqués "
                                           "sur leur côté AB sur la Sablière.</p>")));
    const typeChevronDome &haut = d.typesDeChevrons[dernier];
    // The troncature values seen in this test are 0 for a type that is not cut, 1 for one cut by
    // the tonoo and 2 for one cut by the sill.
    QCOMPARE(haut.troncature, 1);
    // Its flat saw cut on the tonoo leaves a gap of more than a millimetre
    // at the corners, which the text gives.
    QVERIFY(haut.jeuTonoo > 0.001);
    // The gap sentence comes first, then what descente() adds, then the closing tag. The whole
    // tail is built here because startsWith() needs an exact match of the complete paragraph.
    const QString jeu = u(" Leur coupe droite sur le Tonoo ne le touche qu'en un point et laisse "
                          "aux angles un jeu d'au plus <strong>")
                        + QString::number(haut.jeuTonoo * 100, 'f', 1) + u("</strong> cm.")
                        + descente(haut) + u("</p>");
    // The named side depends on both the lean and the end that is cut. On the tonoo, a left lean
    // gives AB and a right lean CD; on the sill it is the other way round, as the checks on types
    // A and B show.
    QVERIFY2(d.texteChevron(dernier).startsWith(
                 u("<p>Il y a <strong>31</strong> chevrons de type ") + QChar(65 + dernier)
                 + (haut.pencheAGauche ? u(". Ces chevrons sont penchés à gauche. Ils sont "
                                           "tronqués sur leur côté AB sur le Tonoo.")
                                       : u(". Ces chevrons sont penchés à droite. Ils sont "
                                           "tronqués sur leur côté CD sur le Tonoo."))
                 + jeu),
             qPrintable(d.texteChevron(dernier)));
    // Finds the first type above the lowest that is cut by neither ring. The bound stops the
    // search before the top type, and the check after the loop fails the test if no such type
    // exists.
    int milieu = 1;
    while (milieu < dernier && d.typesDeChevrons[milieu].troncature != 0)
        ++milieu;
    QVERIFY(milieu < dernier);
    const typeChevronDome &t = d.typesDeChevrons[milieu];
    const QString texte = d.texteChevron(milieu);
    QVERIFY(
        texte.startsWith(u("<p>Il y a <strong>31</strong> chevrons de type ") + QChar(65 + milieu)
                         + (t.pencheAGauche ? u(". Ces chevrons sont penchés à gauche. </p>")
                                            : u(". Ces chevrons sont penchés à droite. </p>"))));
    // A middle type cut by the sill, leaning left, names its side CD.
    QCOMPARE(d.typesDeChevrons[1].troncature, 2);
    QVERIFY(d.texteChevron(1).startsWith(u("<p>Il y a <strong>31</strong> chevrons de type B. Ces "
                                           "chevrons sont penchés à gauche. Ils sont tronqués "
                                           "sur leur côté CD sur la Sablière.</p>")));

    // A foot stopped partly by the sill and partly by the rafter below.
    ParametresDome bas = ParametresDome::defauts(1);
    bas.hauteur = 3;
    bas.diametreSol = 12;
    bas.diametreTonoo = 1.5;
    bas.nombreLosanges = 20;
    const domenidabeille compose = calcule(bas.corrige());
    const typeChevronDome &pied = compose.typesDeChevrons[1];
    // More than none but fewer than four edges on the sill is the mixed case that calls for the
    // wording with both the sill and the neighbouring rafter.
    QVERIFY(pied.aretesSurSabliere > 0 && pied.aretesSurSabliere < 4);
    QVERIFY(compose.texteChevron(1).startsWith(
        u("<p>Il y a <strong>20</strong> chevrons de type B. Ces chevrons sont penchés à gauche. "
          "Ils sont tronqués sur leur côté CD à la fois sur la Sablière et sur le chevron "
          "voisin.</p>")));

    // A gap of a millimetre or less goes unsaid: a type cut on the tonoo
    // with such a gap says nothing of it.
    for (int i = 0; i < d.nombreTypesChevrons(); ++i)
        if (d.typesDeChevrons[i].jeuTonoo <= 0.001)
            QVERIFY(!d.texteChevron(i).contains(u("jeu")));

    const QString l = u(R5) + u("- ");
    // Converts radians to degrees with one decimal; 0.5236 gives 30.0.
    auto degres = [](double radians) {
        return QString::number(180 * radians / 3.14159265, 'f', 1);
    };
    // The plank is the straight board to cut from: its depth is read from the Y of corner 0 and
    // its length from the X of corner 2 of the rectangle. Both are in metres and printed in
    // centimetres.
    QVERIFY(texte.contains(
        u("<p>Dimensions des planches dans lesquelles ces chevrons seront taillés :<br />") + l
        + u("épaisseur : <strong>4.0</strong> cm<br />") + l + u("retombée : <strong>")
        + QString::number(t.rectangle[0].y() * 100, 'f', 1) + u("</strong> cm<br />") + l
        + u("longueur : <strong>") + QString::number(t.rectangle[2].x() * 100, 'f', 1)
        + u("</strong> cm</p>")));
    // The curved rafter keeps its own depth of 20.0 cm, as distinct from the plank depth above.
    // The radii stay in metres with two decimals. Tracing angles come before cutting angles, with
    // side AB before CD in each pair.
    QVERIFY(texte.contains(
        u("<p>Dimensions des chevrons courbes :<br />") + l
        + u("retombée : <strong>20.0</strong> cm<br />") + l
        + u("rayon de courbure de l'intrados : <strong>") + QString::number(t.rayonIntrados, 'f', 2)
        + u("</strong> m<br />") + l + u("rayon de courbure de l'extrados : <strong>")
        + QString::number(t.rayonExtrados, 'f', 2) + u("</strong> m<br />") + l
        + u("angle de traçage alpha côté gauche AB : <strong>") + degres(t.angleTracageA)
        + u("</strong> °<br />") + l + u("angle de traçage alpha côté droit CD : <strong>")
        + degres(t.angleTracageD) + u("</strong> °<br />") + l
        + u("angle de coupe alpha côté gauche AB : <strong>") + degres(t.angleCoupeA)
        + u("</strong> °<br />") + l + u("angle de coupe alpha côté droit CD : <strong>")
        + degres(t.angleCoupeD) + u("</strong> °</p>")));
    QVERIFY(texte.endsWith(
        u("<p>Les points notés V sont sur la face supérieure de la planche, les points notés W "
          "sont sur la face "
          "cachée de la planche.<br />Le point B est pris comme origine du repère. Le schéma "
          "ci-dessous n'est pas "
          "représentatif du chevron, il sert juste à comprendre les notations.</p>")));
}

void tst_domenidabeilleTextes::tableChevronGroupes()
{
    const domenidabeille d = calcule(ParametresDome::defauts(1));
    const int dernier = d.nombreTypesChevrons() - 1;
    // The header repeats a group of three cells, a blank one then X and Y, three times, which
    // gives the nine columns checked below.
    const QString entete =
        u("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>")
        + u("<td bgcolor=\"#cccc99\"></td><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>X"
            "</strong></p></td><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p>"
            "</td>")
              .repeated(3)
        + u("</tr>");
    for (int i = 0; i <= dernier; ++i) {
        const QString table = d.tableChevron(i);
        QVERIFY(table.startsWith(entete));
        // The last row holds corner 7 followed by three empty cells, and the note about the tonoo
        // comes directly after the table. For a type without an edge on the tonoo that note is
        // empty, so the table closes the text.
        QVERIFY(table.endsWith(u("</strong></td><td>")
                               + QString::number(d.typesDeChevrons[i].coins[7].x() * 100, 'f', 1)
                               + u("</td><td>")
                               + QString::number(d.typesDeChevrons[i].coins[7].y() * 100, 'f', 1)
                               + u("</td><td></td><td></td><td></td></tr></tbody></table>")
                               + noteTonoo(d.typesDeChevrons[i])));
        const QVector<QStringList> lignes = lignesDeTable(table);
        // One header row and twelve points. These domes have no end of two saw cuts, so no crease
        // point adds a row.
        QCOMPARE(lignes.size(), 13);
        QCOMPARE(lignes[0].size(), 9);
        // B is the origin. The point before it therefore has X = 0 and the point after it has Y =
        // 0, which the next two checks read from columns 1 and 2.
        QCOMPARE(lignes[2].mid(0, 3), (QStringList{u("B"), u("0.0"), u("0.0")}));
        QCOMPARE(lignes[1][1], u("0.0"));
        QCOMPARE(lignes[3][2], u("0.0"));
        QCOMPARE(lignes[2][3], u("O2"));
        QCOMPARE(lignes[3][3], u("Ce"));
        const typeChevronDome &t = d.typesDeChevrons[i];
        // The first row has a second group only when point O falls on the plank, beyond X = 0 and
        // up to its length. Otherwise the row stops after its own three cells.
        const bool avecO = t.pointO.x() > 0 && t.pointO.x() <= t.rectangle[2].x();
        QCOMPARE(lignes[1].size(), avecO ? 6 : 3);
        // Each footprint point traced has its group, those below first.
        using T = typeChevronDome;
        // The five arrays are read with the same index r, so entry r of each must describe the
        // same table row. Row r of this loop is row 4 + r of the table, after the header and the
        // first three points.
        const char *premiers[] = {"D", "VA", "VB", "VC", "VD", "WA", "WB", "WC"};
        const char *basS[] = {"s0", "s1", "s2", "s3", "q0", "q1", "q2", "q3"};
        const char *hautM[] = {"m0", "m1", "m2", "m3", "n0", "n1", "n2", "n3"};
        const T::Trait traitsBas[] = {T::s0, T::s1, T::s2, T::s3, T::q0, T::q1, T::q2, T::q3};
        const T::Trait traitsHaut[] = {T::m0, T::m1, T::m2, T::m3, T::n0, T::n1, T::n2, T::n3};
        for (int r = 0; r < 8; ++r) {
            const QStringList &ligne = lignes[4 + r];
            QCOMPARE(ligne[0], u(premiers[r]));
            const bool dessous = t.traitsTraces[traitsBas[r]];
            const bool dessus = t.traitsTraces[traitsHaut[r]];
            // The lowest type has no rafter below it and the highest none above, so neither may
            // show traces from that side.
            QVERIFY(!(i == 0 && dessous) && !(i == dernier && dessus));
            // Each group takes three cells, so a row has 3, 6 or 9 of them and groups that are
            // absent are not padded with blanks.
            QCOMPARE(ligne.size(), 3 * (1 + int(dessous) + int(dessus)));
            if (dessous)
                QCOMPARE(ligne[3], u(basS[r]));
            // Without a group from below, the group from above moves left into its place, so its
            // label is in column 3 instead of 6.
            if (dessus)
                QCOMPARE(ligne[dessous ? 6 : 3], u(hautM[r]));
        }
        // The last row is the exception: it has no second group but is padded with three empty
        // cells, hence six.
        QCOMPARE(lignes[12].size(), 6);
        QCOMPARE(lignes[12][0], u("WD"));
    }
    // A type whose rafters above bear on it lists their lines after its
    // own first group and the s or q group, where there is one.
    int avecDessus = 0;
    // Stops at the first type that has a trace from above. The check after the loop makes sure one
    // was found, so the shift of columns is tested on a real case.
    while (avecDessus < dernier
           && !d.typesDeChevrons[avecDessus].traitsTraces[typeChevronDome::m0])
        ++avecDessus;
    QVERIFY(avecDessus < dernier);
    const QVector<QStringList> lignes = lignesDeTable(d.tableChevron(avecDessus));
    const bool s0 = d.typesDeChevrons[avecDessus].traitsTraces[typeChevronDome::s0];
    QCOMPARE(lignes[4][s0 ? 6 : 3], u("m0"));
}

void tst_domenidabeilleTextes::indicesHorsLimites()
{
    const domenidabeille d = calcule(ParametresDome::defauts(1));
    // Covers the index just below the range, the first one past its end and one far beyond. The
    // answer is an empty string in each case.
    for (int i : {-1, d.nombreTypesChevrons(), 1000}) {
        QCOMPARE(d.texteChevron(i), QString());
        QCOMPARE(d.tableChevron(i), QString());
    }
    // A dome that was never given parameters must answer in the same way, even for index 0.
    const domenidabeille vide;
    QCOMPARE(vide.texteChevron(0), QString());
    QCOMPARE(vide.tableChevron(0), QString());
    QVERIFY(vide.listeTypesChevrons().isEmpty());
}

// The picture of a type shows its lean and the creases of its ends of two
// saw cuts, which its point table names: a right-leaning head on the tonoo
// (end D), a left-leaning one (end A).
void tst_domenidabeilleTextes::dessinDuChevron_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QString>("pli");
    // The picture name follows the lean of the type, Droit or Gauche, and gains a suffix Pli with
    // the letter of the end when that end takes two saw cuts. The last column is the crease label
    // expected in the point table, empty when there is no crease.
    QTest::newRow("penché à droite")
        << ParametresDome::defauts(1) << 0 << QStringLiteral("dna/dnaDroitdeFace") << QString();
    QTest::newRow("penché à gauche")
        << ParametresDome::defauts(1) << 1 << QStringLiteral("dna/dnaGauchedeFace") << QString();
    QTest::newRow("tête en deux coupes, à droite")
        << dome(0, 5, 6, 4, 3, 20, 6) << 12 << QStringLiteral("dna/dnaDroitdeFacePliD")
        << QStringLiteral("VPD");
    QTest::newRow("tête en deux coupes, à gauche")
        << dome(1, 5, 6, 1.5, 8, 20, 30) << 9 << QStringLiteral("dna/dnaGauchedeFacePliA")
        << QStringLiteral("VPA");
}

void tst_domenidabeilleTextes::dessinDuChevron()
{
    QFETCH(ParametresDome, p);
    QFETCH(int, type);
    QFETCH(QString, dessin);
    QFETCH(QString, pli);
    const domenidabeille d = calcule(p);
    QCOMPARE(d.dessinChevron(type), dessin);
    // Checked in both directions: a type with a crease must list it, and a type without one must
    // not show such a point at all.
    QCOMPARE(d.tableChevron(type).contains(QStringLiteral("VP")), !pli.isEmpty());
    if (!pli.isEmpty())
        QVERIFY(d.tableChevron(type).contains(pli));
    for (int i : {-1, d.nombreTypesChevrons()})
        QCOMPARE(d.dessinChevron(i), QString());
}

// A dome that cannot be built has no texts: the tab shows its reason
// instead.
void tst_domenidabeilleTextes::textesVidesSansGeometrie()
{
    ParametresDome p = ParametresDome::defauts(1);
    // Twelve lozenges with the other default sizes give no valid geometry. The spacing test uses
    // twelve as well, but with smaller diameters and a longer diagonal, which is why that dome is
    // valid.
    p.nombreLosanges = 12;
    const domenidabeille d = calcule(p);
    QVERIFY(!d.geometrieValide());
    for (const QString &texte : tousLesTextes(d))
        QVERIFY(texte.isEmpty());
    QVERIFY(d.listeTypesChevrons().isEmpty());
}

void tst_domenidabeilleTextes::memesTextesSousVirguleDecimale()
{
    // The dome is computed, and its reference texts taken, before the locale changes. Only the
    // writing of the texts runs under the decimal comma.
    const domenidabeille d = calcule(ParametresDome::defauts(0));
    const QStringList avant = tousLesTextes(d);

    const QLocale ancienne;
    // setlocale() returns a pointer to storage that a later call may overwrite, so the name is
    // copied into a QByteArray before the locale is switched.
    const QByteArray ancienC = std::setlocale(LC_NUMERIC, nullptr);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    bool localeC = false;
    // The name of the French locale varies between systems, so several spellings are tried and the
    // first one accepted is kept.
    for (const char *nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "French"})
        if (!localeC && std::setlocale(LC_NUMERIC, nom))
            localeC = true;
    // A machine without a French C locale still checks the Qt half of the test; the warning
    // records that the C half did not run.
    if (!localeC)
        qWarning("Aucune locale C française disponible : seule la locale Qt est française.");
    // Shows that the Qt switch really took effect; otherwise identical texts would prove nothing.
    QCOMPARE(QLocale().toString(1.5), u("1,5"));
    const QStringList apres = tousLesTextes(d);
    // Both locales are put back before the texts are compared, because a failing QCOMPARE returns
    // at once and would leave French settings to the tests that follow.
    QLocale::setDefault(ancienne);
    std::setlocale(LC_NUMERIC, ancienC.constData());

    QCOMPARE(apres, avant);
    // Equal texts could both hold commas, so one known figure, the 4.55 m radius of the spherical
    // dome, is checked with its point.
    QVERIFY(avant.join(QString()).contains(u("<strong>4.55 m</strong>")));
}

void tst_domenidabeilleTextes::extremes_data()
{
    // The rows come from a shared helper, which has to supply a column named p holding a
    // ParametresDome, since the test fetches it by that name.
    tableDesExtremes();
}

// Over the form's extremes no text holds a value that is not a number, the
// sign that stands for one, or a negative count.
void tst_domenidabeilleTextes::extremes()
{
    QFETCH(ParametresDome, p);
    const domenidabeille d = calcule(p);
    // The word boundaries keep the pattern from matching inside ordinary words such as
    // "maintenant", which contains "nan".
    const QRegularExpression nonNombre(QStringLiteral("\\b(nan|inf)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    // Only a dash standing alone in a bold element or a table cell is caught. A negative number
    // such as -3.2 passes, since coordinates may be negative.
    const QRegularExpression valeurIndefinie(
        QStringLiteral("<strong>\\s*-\\s*</strong>|<td>-</td>"));
    // A minus sign is refused only after the words that introduce a count, where no negative
    // number makes sense.
    const QRegularExpression compteNegatif(
        QStringLiteral("(Il y a|en tout|soit|rangées de) <strong>-"));
    for (const QString &texte : tousLesTextes(d)) {
        QVERIFY2(!nonNombre.match(texte).hasMatch(), qPrintable(texte.left(200)));
        QVERIFY2(!valeurIndefinie.match(texte).hasMatch(),
                 qPrintable(valeurIndefinie.match(texte).captured(0)));
        QVERIFY(!compteNegatif.match(texte).hasMatch());
        QVERIFY(!texte.contains(QLatin1Char('\n')));
    }
    // Holds for invalid domes too: the list and the number of types must agree whatever the
    // parameters.
    QCOMPARE(d.listeTypesChevrons().size(), d.nombreTypesChevrons());
    // The loop above passes on empty strings, so a valid dome must also prove that it produces a
    // guide and a timber list.
    if (d.geometrieValide()) {
        QVERIFY(!d.texteAideConstruction().isEmpty());
        QVERIFY(!d.texteDebit().isEmpty());
    }
}

ENREGISTRER_TEST(tst_domenidabeilleTextes)

#include "tst_domenidabeilleTextes.moc"
