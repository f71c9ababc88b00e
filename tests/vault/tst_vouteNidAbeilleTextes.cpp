/*
 * Checks the French HTML texts and point tables that a vouteNidAbeille produces, by matching exact
 * markup and by comparing printed numbers with values taken from the same object. Each test fills
 * its own vault from a formulaire through appliquerCommeLOnglet and then reads the generated
 * strings back. The helpers of the anonymous namespace turn that HTML into points and numbers
 * again, and give NaN for what they cannot find, so that a comparison with a real number fails.
 * Since the match is on markup, a change of a tag, a space or a number of decimals in the vault's
 * texts breaks these tests. The last test also displays the guide and writes captures to the
 * current directory.
 */
#include "formulaireVoute.h"
#include "lanceurTests.h"
#include "localeFrancaise.h"
#include "vouteNidAbeille.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include <cmath>

using namespace essaisVoute;

namespace {

QString u(const char *texte)
{
    // The expected strings hold accented letters and are compared character by character, so they
    // are decoded as UTF-8 explicitly, whatever locale is in force.
    return QString::fromUtf8(texte);
}

// Indentation as it stands in the generated HTML. The entities must stay literal, because the
// tests compare source markup and not rendered text.
const char R5[] = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

// Every text of a computed vault, each type's texts included.
QStringList tousLesTextes(const vouteNidAbeille &v)
{
    // The order is fixed: five texts of the whole vault, then the list items, then text and table
    // of each type. memesTextesSousLocaleFrancaise compares two such lists position by position.
    // With 3 types the result has 5 + 3 + 2 * 3 = 14 entries.
    QStringList textes = {v.texteChevrons(), v.tableChevronDroite(), v.tableChevronGauche(),
                          v.texteAideConstruction(), v.texteDebit()};
    textes += v.listeChevronsTronques();
    for (int i = 0; i < v.nombreTypesChevronsTronques(); ++i)
        textes << v.texteChevronTronque(i) << v.tableChevronTronque(i);
    return textes;
}

// One point row of a table: its label and its two printed coordinates.
struct pointImprime
{
    QString libelle;
    double x, y;
};

// The points of a point table in reading order (left, then right of each
// row), and the number of rows.
QVector<pointImprime> lirePoints(const QString &table, int *lignes = nullptr)
{
    // A point is a shaded bold label followed by two cells with exactly one decimal. The shaded
    // header cells are either empty or start with a paragraph tag, so they do not match. A
    // coordinate printed in another form makes the point vanish from the result, which the callers
    // notice by checking the number of points.
    static const QRegularExpression groupe(
        QStringLiteral("<td bgcolor=\"#cccc99\"><strong>([^<]+)</strong></td>"
                       "<td>(-?\\d+\\.\\d)</td><td>(-?\\d+\\.\\d)</td>"));
    QVector<pointImprime> points;
    auto it = groupe.globalMatch(table);
    while (it.hasNext()) {
        const auto m = it.next();
        points.append({m.captured(1), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    // The header is a row too, hence the minus one: 13 row tags give 12 rows of points. A text
    // with no row at all gives -1.
    if (lignes)
        *lignes = table.count(QStringLiteral("<tr>")) - 1;
    return points;
}

// Looks a point up by its label; rang chooses among points with the same label, 0 being the first.
// The label is tested before rang is decremented, so only matching points count: with rang 1 the
// first match is passed over and the second returned. An unknown label gives NaN coordinates,
// which do not equal any number.
pointImprime point(const QVector<pointImprime> &points, const QString &libelle, int rang = 0)
{
    for (const pointImprime &p : points)
        if (p.libelle == libelle && rang-- == 0)
            return p;
    return {QString(), std::nan(""), std::nan("")};
}

// The number printed in bold right after `avant`.
double nombreApres(const QString &texte, const QString &avant)
{
    const int i = texte.indexOf(avant);
    if (i < 0)
        return std::nan("");
    // Anchored to the start of the remainder, so the number must follow `avant` with nothing but
    // white space between; a number further on is not picked up by mistake. Only the first
    // occurrence of `avant` is looked at. A decimal comma would stop the match: "1,5" reads as 1.
    static const QRegularExpression nombre(QStringLiteral("^\\s*(-?\\d+(\\.\\d+)?)"));
    const auto m = nombre.match(texte.mid(i + avant.size()));
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// The default form with only its type changed. Type 2 also gets a rayon, which the other types
// leave at its default.
formulaire formulaireDeType(int type)
{
    formulaire f;
    f.type = type;
    if (type == 2)
        f.rayon = 6;
    return f;
}

// The opening fragment of each form of section head.
QString ouvertureTitre(int forme)
{
    // The four forms print the same size and colour but nest the tags differently. The search for
    // a head is an exact one, so each must be looked for in its own form; numbers other than 1 to
    // 3 give the fourth.
    switch (forme) {
    case 1:
        return u("<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>") + u(R5);
    case 2:
        return u("<p><span style=\"color: #ff9900;\"><strong><span style=\"font-size: 12pt;\">")
               + u(R5);
    case 3:
        return u("<p><span style=\"font-size: 12pt;\"><strong><span style=\"color: #ff9900;\">")
               + u(R5);
    default:
        return u("<p><strong><span style=\"font-size: 12pt; color: #ff9900;\">") + u(R5);
    }
}

// Header shared by the rafter tables and the truncated rafter tables: two groups of label, X and Y
// side by side, so one row below it holds up to two points. It contains a single row tag, which
// lirePoints relies on when it counts the rows.
const char *const entetePoints =
    "<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>"
    "<td bgcolor=\"#cccc99\"></td><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>X</strong>"
    "</p></td><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td>"
    "<td bgcolor=\"#cccc99\"></td><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>X</strong>"
    "</p></td><td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td></tr>";

} // namespace

// Qt Test runs each private slot as a test, and calls the slot with the same name plus _data first
// to obtain its rows. As the class is declared in a .cpp file with Q_OBJECT, the .moc file has to
// be included after it. A failed QVERIFY or QCOMPARE returns from the slot at once, so the checks
// on sizes placed before an index also protect that index.
class TestVouteNidAbeilleTextes : public QObject
{
    Q_OBJECT

private slots:
    void sectionsDuGuide_data();
    void sectionsDuGuide();
    void rappelDesParametres();
    void donneesDesChevrons();
    void tablesDesChevrons_data();
    void tablesDesChevrons();
    void debit_data();
    void debit();
    void typesTronques_data();
    void typesTronques();
    void lettresApresZ();
    void indicesHorsLimites();
    void voutesInconstructibles();
    void memesTextesSousLocaleFrancaise();
    void extremesDuFormulaire_data();
    void extremesDuFormulaire();
    void guideAffiche();
};

void TestVouteNidAbeilleTextes::sectionsDuGuide_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("régulier avec faîtière") << 0;
    QTest::newRow("régulier sans faîtière") << 1;
    QTest::newRow("irrégulier") << 2;
}

void TestVouteNidAbeilleTextes::sectionsDuGuide()
{
    QFETCH(int, type);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, formulaireDeType(type));
    QVERIFY2(v.geometrieValide(), qPrintable(v.texteErreurGeometrie()));
    const QString guide = v.texteAideConstruction();

    // Each head in its form, in order; a vault without ridge has no G and
    // keeps the letters H, I and J.
    const QList<QPair<QString, int>> titres = {
        {u("A) Généralités"), 1},       {u("B) Rappel des paramètres constructifs importants"), 1},
        {u("C) Les chevrons"), 2},      {u("D) Les chevrons de bord"), 2},
        {u("E) Les sablières"), 3},     {u("F) Les rives"), 4},
        {u("G) La faitière"), 4},       {u("H) Fixations des noeuds"), 1},
        {u("I) Montage structure"), 3}, {u("J) Couverture, Ouvertures"), 3},
    };
    // Position of the last head found. Each following head must lie strictly beyond it, which
    // checks presence and order together: a missing head gives -1 and fails. The second half of
    // the condition is there for head A, which stands at position 0 and so cannot be greater than
    // the starting value.
    int depuis = 0;
    for (const auto &titre : titres) {
        const int position = guide.indexOf(ouvertureTitre(titre.second) + titre.first);
        if (type == 1 && titre.first.startsWith(QLatin1Char('G'))) {
            QCOMPARE(position, -1);
            continue;
        }
        QVERIFY2(position > depuis || (depuis == 0 && position == 0), qPrintable(titre.first));
        depuis = position;
    }
    // Each opening fragment holds the colour exactly once, so this count also catches a head that
    // is duplicated or not in the list above.
    QCOMPARE(guide.count(u("#ff9900")), type == 1 ? 9 : 10);
    QVERIFY(guide.startsWith(ouvertureTitre(1) + u("A) Généralités</strong></span></p>")));

    // Every section but the last ends with the spacer; the text ends with
    // the last paragraph of J.
    QCOMPARE(guide.count(u("<p><br /></p>")), type == 1 ? 8 : 9);
    QVERIFY(guide.endsWith(u("et deux poteaux descendant au sol.</p>")));
    QVERIFY(!guide.contains(QLatin1Char('\n')));

    // The pictures, with those of the ridge only when there is one.
    const QStringList images = {u("vnaAngleTracage"),    u("vnaAngleCoupe"),
                                u("vnaArriveeSabliere"), u("vnaFixationSabliere"),
                                u("vnaRives"),           u("vnaFixationFaitiere"),
                                u("vnaArriveeFaitiere"), u("vnaAssemblage")};
    // Quotes on both sides of the name make the match exact. Six pictures are expected in every
    // guide, and the two whose names contain "Faitiere" are expected to disappear with type 1.
    for (const QString &image : images) {
        const bool faitiere = image.contains(u("Faitiere"));
        QCOMPARE(guide.count(u("src=\":/images/vna/") + image + u("\"")),
                 faitiere && type == 1 ? 0 : 1);
    }
    QCOMPARE(guide.contains(u("y arrivent avec un angle de<strong> ")), type != 1);
    QVERIFY(guide.contains(
        u("<p align=center><img height=\"177\" width=\"400\" src=\":/images/vna/vnaAngleTracage\" "
          "/></p>")));
    QVERIFY(guide.contains(u("<p>") + u(R5) + u(R5) + u("<strong>IV</strong> - une fois tous")));
}

void TestVouteNidAbeilleTextes::rappelDesParametres()
{
    // Only the type, beta and the number of rows are set. The other figures expected below, such
    // as 4.00 m, 15.0 cm or 80.0 m2, rest on the defaults of formulaire and have to follow them if
    // they change.
    formulaire f;
    f.type = 1;
    f.beta = 60;
    f.rangees = 7;
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, f);
    QVERIFY2(v.geometrieValide(), qPrintable(v.texteErreurGeometrie()));
    const QString guide = v.texteAideConstruction();
    const QString ligne = u("<p>") + u(R5) + u("- ");
    QVERIFY(
        guide.contains(ligne + u("type de voute : <strong>régulier sans faîtière</strong></p>")));
    QVERIFY(guide.contains(ligne + u("angle de losange Beta : <strong>60 °</strong></p>")));
    QVERIFY(guide.contains(
        ligne + u("nombre de rangées horizontales de losanges entiers : <strong>7</strong></p>")));
    // Without ridge the labels stay, with the values the calculation holds.
    QVERIFY(guide.contains(ligne + u("hauteur dessus faîtière : <strong>4.00 m</strong></p>")));
    QVERIFY(guide.contains(ligne + u("distance noeud / faitiere : <strong>15.0 cm</strong></p>")));
    QVERIFY(guide.contains(ligne + u("décalage noeud : <strong>30.0 cm</strong></p>")));
    QVERIFY(guide.contains(ligne + u("surface au sol : <strong>80.0 m2</strong></p>")));
    // The roof area and the volume are the vault's own.
    QCOMPARE(nombreApres(guide, u("surface de toit : <strong>")),
             std::round(v.surfaceDeToit() * 10) / 10);
    QCOMPARE(nombreApres(guide, u("volume : <strong>")), std::round(v.volume() * 10) / 10);
    // The vault holds metres and the text prints centimetres with one decimal, so the rounding is
    // done on tenths of a centimetre: 0.4567 m becomes 456.7, then 457, then 45.7 cm.
    QCOMPARE(nombreApres(guide, u("intervalle vertical régulier de <strong> ")),
             std::round(v.pasArc() * 1000) / 10);
    QVERIFY(guide.contains(u(" </strong> cm avec un angle d'arrivée de <strong> ")));
}

void TestVouteNidAbeilleTextes::donneesDesChevrons()
{
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, formulaire());
    QVERIFY(v.geometrieValide());
    const QString texte = v.texteChevrons();
    QVERIFY(texte.startsWith(
        u("<p>Les chevrons gauches sont les symétriques des chevrons droits (dans un miroir, "
          "symétrie par rapport à un plan).<br />Chaque chevron peut être utilisé tête-bêche "
          "(symétrie par rapport à un axe central).<p><p>Nombre de chevrons penchés à gauche : "
          "<strong>")
        + QString::number(v.nombreChevronsGauche()) + u("</strong><br />")));
    QVERIFY(texte.contains(u("Nombre de chevrons penchés à droite : <strong>")
                           + QString::number(v.nombreChevronsDroite()) + u("</strong></p>")));
    // Thickness and depth are written out from the default form, while the length is computed by
    // the vault and therefore formatted here from its own value, in centimetres.
    QVERIFY(texte.contains(
        u("<p>Dimensions des planches dans lesquelles les chevrons seront "
          "taillés :<br />")
        + u(R5) + u("- épaisseur : <strong>4.0</strong> cm<br />") + u(R5)
        + u("- retombée : <strong>20.0</strong> cm<br />") + u(R5) + u("- longueur : <strong>")
        + QString::number(v.longueurPlanche() * 100, 'f', 1) + u("</strong> cm</p>")));
    QVERIFY(texte.contains(u("- rayon de courbure de l'extrados : <strong>")
                           + QString::number(v.rayonExtrados(), 'f', 2) + u("</strong> m<br />")));
    // A label that is missing, or not followed by a number, gives NaN. NaN fails both bounds, so
    // the range checks also prove that the angles are printed.
    const double alpha = nombreApres(texte, u("angle de traçage alpha : <strong>"));
    const double omega = nombreApres(texte, u("angle de coupe omega : <strong>"));
    QVERIFY(alpha > -90 && alpha <= 90);
    QVERIFY(omega > -90 && omega < 90);
    QVERIFY(texte.contains(u("</strong> °</p><p>Les points notés V")));
    QVERIFY(texte.endsWith(u("Le point B est pris comme origine du repère.</p>")));
}

void TestVouteNidAbeilleTextes::tablesDesChevrons_data()
{
    QTest::addColumn<formulaire>("valeurs");
    QTest::newRow("départ du formulaire") << formulaire();
    // The second row moves away from the defaults in type, angle and depth together, so that the
    // relations between the points are not tied to one shape of rafter.
    formulaire f;
    f.type = 2;
    f.rayon = 6;
    f.beta = 60;
    f.retombeeChevron = 30;
    QTest::newRow("irrégulier, beta 60") << f;
}

void TestVouteNidAbeilleTextes::tablesDesChevrons()
{
    QFETCH(formulaire, valeurs);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, valeurs);
    QVERIFY(v.geometrieValide());
    const QString droite = v.tableChevronDroite();
    const QString gauche = v.tableChevronGauche();
    // There are 23 points for 12 rows of two places. The last right-hand place is therefore three
    // empty cells, which is what a table must end with.
    const QString fin = u("<td></td><td></td><td></td></tr></tbody></table>");
    for (const QString &table : {droite, gauche}) {
        QVERIFY(table.startsWith(u(entetePoints)));
        QVERIFY(table.endsWith(fin));
        int lignes = 0;
        QCOMPARE(lirePoints(table, &lignes).size(), 23);
        QCOMPARE(lignes, 12);
    }
    // WD is alone in the last row. Its printed x is measured from A and its y from B, in
    // centimetres; this fits the other checks, where A and B both have x = 0 and B has y = 0.
    QVERIFY(droite.endsWith(
        u("<strong>WD</strong></td><td>")
        + QString::number((v.pointWD().x() - v.pointA().x()) * 100.0, 'f', 1) + u("</td><td>")
        + QString::number((v.pointWD().y() - v.pointB().y()) * 100.0, 'f', 1) + u("</td>") + fin));
    QVERIFY(gauche.contains(u("<strong>VD</strong></td><td>")));
    QVERIFY(gauche.endsWith(fin));

    const QVector<pointImprime> d = lirePoints(droite);
    const QVector<pointImprime> g = lirePoints(gauche);
    // Reading order alternates between the columns. Going down the left one gives A to D, then the
    // V points, then the W points; going down the right one gives the O points, then s0 to s3 and
    // q0 to q3.
    const QStringList ordreGauche = {u("A"),  u("O1"), u("B"),  u("O2"), u("C"),  u("O3"),
                                     u("D"),  u("s0"), u("VA"), u("s1"), u("VB"), u("s2"),
                                     u("VC"), u("s3"), u("VD"), u("q0"), u("WA"), u("q1"),
                                     u("WB"), u("q2"), u("WC"), u("q3"), u("WD")};
    for (int i = 0; i < d.size(); ++i)
        QCOMPARE(d[i].libelle, ordreGauche[i]);
    // Board corners from B; O1 on the plank's top line, O3 on its bottom.
    const double largeur = std::round(v.retombeeChevron() * 1000) / 10;
    QCOMPARE(point(d, u("A")).x, 0.0);
    QCOMPARE(point(d, u("B")).x, 0.0);
    QCOMPARE(point(d, u("B")).y, 0.0);
    QCOMPARE(point(d, u("O3")).y, 0.0);
    QCOMPARE(point(d, u("O1")).y, largeur);
    QCOMPARE(point(d, u("A")).y, largeur);
    QVERIFY(point(d, u("D")).x > point(d, u("O1")).x);

    // The left-leaning rafter: V and W swapped on the same outline, the
    // marks mirrored about O1.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(g[i].libelle, d[i].libelle);
    // The table of the left-leaning rafter is compared by label from here on and not by position,
    // since its V and W points exchange their places. W of the left table must equal V of the
    // right one in both coordinates; the opposite direction is checked on x.
    const QStringList facesV = {u("VA"), u("VB"), u("VC"), u("VD")};
    const QStringList facesW = {u("WA"), u("WB"), u("WC"), u("WD")};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(point(g, facesW[k]).x, point(d, facesV[k]).x);
        QCOMPARE(point(g, facesW[k]).y, point(d, facesV[k]).y);
        QCOMPARE(point(g, facesV[k]).x, point(d, facesW[k]).x);
    }
    for (const char *c : {"A", "B", "C", "D"})
        QCOMPARE(point(g, u(c)).x, point(d, u(c)).x);
    // The mirror axis is the vertical through O1, so a mark at x goes to 2 * o1 - x. With O1 at
    // 100.0, a mark at 130.2 is expected at 69.8, and O1 itself stays where it is.
    const double o1 = point(d, u("O1")).x;
    QCOMPARE(point(g, u("O1")).x, o1);
    for (const char *marque : {"O2", "O3", "s0", "s1", "s2", "s3", "q0", "q1", "q2", "q3"}) {
        // The values compared were already rounded to 0.1, and the rounding of O1 counts twice.
        // Differences are thus multiples of 0.1: the tolerance accepts one unit of the last
        // decimal and refuses two. Heights are unchanged by the mirror and must match exactly.
        QVERIFY2(std::abs(point(g, u(marque)).x - (2 * o1 - point(d, u(marque)).x)) < 0.11, marque);
        QCOMPARE(point(g, u(marque)).y, point(d, u(marque)).y);
    }
}

void TestVouteNidAbeilleTextes::debit_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("régulier avec faîtière") << 0;
    QTest::newRow("régulier sans faîtière") << 1;
    QTest::newRow("irrégulier") << 2;
}

void TestVouteNidAbeilleTextes::debit()
{
    QFETCH(int, type);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, formulaireDeType(type));
    QVERIFY(v.geometrieValide());
    QVERIFY(v.nombreTypesChevronsTronques() > 0);
    const QString debit = v.texteDebit();
    const bool sansFaitiere = type == 1;

    // Each cut rafter takes a whole board: once without ridge, twice with
    // the two halves.
    int tronques = 0;
    // The nombre of a type covers one half when there is a ridge and the whole vault when there is
    // none, hence the factor below. With 10 left, 10 right and 6 truncated rafters, that makes 20
    // + 2 * 6 = 32 boards, or 26 without ridge.
    for (const typeChevronTronque &t : v.typesChevronsTronques())
        tronques += t.nombre;
    const int planches =
        v.nombreChevronsGauche() + v.nombreChevronsDroite() + (sansFaitiere ? 1 : 2) * tronques;
    QVERIFY(debit.startsWith(
        ouvertureTitre(1) + u("Chevrons</strong></span></p><p>Il faut <strong>")
        + QString::number(planches) + u("</strong> planches aux dimensions suivantes :<br />")));
    // This text prints thickness and depth in whole centimetres, unlike texteChevrons, which gives
    // the same sizes with one decimal.
    QVERIFY(debit.contains(
        u(R5) + u("- epaisseur : <strong>4</strong> cm<br />") + u(R5) + u("- retombée : <strong>")
        + QString::number(v.retombeeChevron() * 100, 'f', 0) + u("</strong> cm<br />")));
    // The board length always with 3 decimals, the sill width with 1.
    static const QRegularExpression longueur(
        u("- longueur : <strong>\\d+\\.\\d{3}</strong> m<br />\\(on a compté une planche entière "
          "pour chaque chevron tronqué, pour se permettre de choisir les meilleures planches\\)"
          "</p>"));
    QVERIFY(longueur.match(debit).hasMatch());
    static const QRegularExpression sabliere(
        u("- largeur minimum : <strong>\\d+\\.\\d</strong> cm"));
    QVERIFY(sabliere.match(debit).hasMatch());
    // Computed from the unrounded dimensions in metres and rounded only at the end, to hundredths:
    // 3.4567 m3 must be printed as 3.46.
    const double volumeChevrons =
        planches * v.longueurPlanche() * v.epaisseurChevron() * v.retombeeChevron();
    QCOMPARE(nombreApres(debit, u("débit pour les chevrons de <strong>")),
             std::round(volumeChevrons * 100) / 100);

    // The three checks on the ridge go together: either the sentence saying that there is none, or
    // its dimensions and its volume, and not a mixture of the two.
    QCOMPARE(debit.contains(u("<p>Il n'y a pas de faitière.</p><p></p>")), sansFaitiere);
    QCOMPARE(debit.contains(
                 u("<p>Il y a <strong>une</strong> faitière aux dimensions suivantes : <br />")),
             !sansFaitiere);
    QCOMPARE(debit.contains(u("débit pour la faitière de")), !sansFaitiere);
    QVERIFY(
        debit.contains(u("<p>Il y a <strong>2</strong> sablières avec pour dimensions : <br />")));
    QVERIFY(debit.contains(u("<p>Il y a <strong>") + (sansFaitiere ? u("2") : u("4"))
                           + u("</strong> rives de dimensions :<br />")));

    // The total is the sum of the groups.
    double somme = 0;
    for (const char *groupe :
         {"les chevrons de", "les sablières de", "la faitière de", "les rives de"})
        if (debit.contains(u("débit pour ") + u(groupe)))
            somme += nombreApres(debit, u("débit pour ") + u(groupe) + u(" <strong>"));
    const double total = nombreApres(debit, u("toute la charpente de <strong>"));
    // Each figure with two decimals can be off by 0.005. Four groups and the total make 0.025 at
    // most, and as printed figures differ by multiples of 0.01, the largest gap rounding can
    // explain is 0.02. The extra 0.001 absorbs the binary error of the subtraction.
    QVERIFY(std::abs(total - somme) <= 0.021);
    QVERIFY(debit.endsWith(u("</strong> m3.</p>")));
    QCOMPARE(debit.count(u("<p></p>")), 4);
}

void TestVouteNidAbeilleTextes::typesTronques_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("régulier avec faîtière") << 0;
    QTest::newRow("régulier sans faîtière") << 1;
}

void TestVouteNidAbeilleTextes::typesTronques()
{
    QFETCH(int, type);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, formulaireDeType(type));
    QVERIFY(v.geometrieValide());
    const QStringList liste = v.listeChevronsTronques();
    QCOMPARE(liste.size(), v.nombreTypesChevronsTronques());
    bool unSeul = false, plusieurs = false;
    for (int i = 0; i < liste.size(); ++i) {
        // The index is the common key: the list item, the text, the table, the count and the
        // typeChevronTronque at i must all describe the same type.
        const typeChevronTronque t = v.chevronTronque(i);
        // Counted over the whole vault: the half beyond the ridge holds the
        // same rafters turned round.
        const int n = t.nombre * (type == 1 ? 1 : 2);
        QCOMPARE(v.nombreChevronsDuType(i), n);
        // Single letters only, so this holds up to index 25, which is Z. The names that follow are
        // covered by lettresApresZ.
        const QString lettre = QString(QChar(65 + i));
        QCOMPARE(liste[i], QString::number(n) + u(" chevrons de type ") + lettre);

        const QString texte = v.texteChevronTronque(i);
        QVERIFY(texte.startsWith(u("<p>Il y a <strong>") + QString::number(n)
                                 + u("</strong> chevrons de type <strong>") + lettre
                                 + u("</strong><br />")));
        // The wording depends on this flag and on the count. The singular sentence is expected
        // only for a genre whose key is `propre` with a count of 1; every other case takes the
        // plural. With a ridge n is doubled, so the singular can appear only in the vault without
        // one.
        const bool deuxBouts = proprietes(t.genre).cle == cleGenre::propre;
        QCOMPARE(texte.contains(u("<br />C'est un chevron penché à ")), deuxBouts && n == 1);
        QCOMPARE(texte.contains(u("<br />Ce sont des chevrons penchés à ")), !deuxBouts || n != 1);
        QVERIFY(texte.contains(proprietes(t.genre).pencheAGauche ? u(" à gauche et ")
                                                                 : u(" à droite et ")));
        unSeul |= deuxBouts && n == 1;
        plusieurs |= deuxBouts && n > 1;
        for (const char *angle :
             {"à gauche : angle de traçage <strong>", "à droite : angle de traçage <strong>"}) {
            const double a = nombreApres(texte, u(angle));
            QVERIFY2(a > -90 && a <= 90, angle);
        }
        QVERIFY(texte.contains(u("</strong> °</p><p>Attention, l'image ci-dessus")));
        QVERIFY(texte.endsWith(u("sont sur la face cachée de la planche.</p>")));

        const QString table = v.tableChevronTronque(i);
        QVERIFY(table.startsWith(u(entetePoints)));
        QVERIFY(table.endsWith(u("</td></tr></tbody></table>")));
        int lignes = 0;
        const QVector<pointImprime> points = lirePoints(table, &lignes);
        QCOMPARE(lignes, 6);
        // Six full rows, so no empty cells at the end. The left column reads A, B, C, D, VA, VB
        // and the right one goes on with VC, VD, WA, WB, WC, WD.
        const QStringList ordre = {u("A"), u("VC"), u("B"),  u("VD"), u("C"),  u("WA"),
                                   u("D"), u("WB"), u("VA"), u("WC"), u("VB"), u("WD")};
        QCOMPARE(points.size(), 12);
        for (int k = 0; k < 12; ++k)
            QCOMPARE(points[k].libelle, ordre[k]);
        QCOMPARE(point(points, u("B")).x, 0.0);
        QCOMPARE(point(points, u("B")).y, 0.0);
        QCOMPARE(point(points, u("A")).y, std::round(v.retombeeChevron() * 1000) / 10);
        // Both sides go through the same one-decimal formatting, because t.C is in metres and
        // unrounded: 1.23456 must match a printed 123.5.
        QCOMPARE(QString::number(point(points, u("C")).x, 'f', 1),
                 QString::number(double(t.C.x()) * 100, 'f', 1));
    }
    // Corner rafters: one per vault without ridge, one per half with it.
    if (type == 1)
        QVERIFY(!plusieurs);
    else
        QVERIFY(!unSeul);
}

void TestVouteNidAbeilleTextes::lettresApresZ()
{
    // A low, narrow and long vault with a large node offset: one edge-cut
    // type per lattice column that crosses an edge beam, more than 26 in all.
    formulaire f;
    f.beta = 12;
    f.profondeur = 35;
    f.hauteur = 0.98;
    f.portee = 2.1;
    f.rangees = 20;
    f.epaisseurChevron = 6.5;
    f.retombeeChevron = 79;
    f.epaisseurFaitiere = 26;
    f.epaisseurRive = 6.2;
    f.epaisseurSabliere = 1.2;
    f.decalageNoeud = 30;
    f.distanceNoeudFaitiere = 28;
    f.distanceNoeudSabliere = 32.3;
    f.distanceNoeudRiveGauche = 17;
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, f);
    QVERIFY2(v.geometrieValide(), qPrintable(v.texteErreurGeometrie()));
    const QStringList liste = v.listeChevronsTronques();
    // Checked before the list is indexed up to 32.
    QVERIFY(liste.size() > 33);
    QVERIFY(liste[0].endsWith(u(" chevrons de type A")));
    QVERIFY(liste[25].endsWith(u(" chevrons de type Z")));
    // After Z the names continue with two letters and skip nothing: index 26 is AA, 27 is AB, and
    // 32 is A followed by the letter of index 32 - 26 = 6, which is G. Merely adding the index to
    // the code of A would give a bracket at 26.
    QVERIFY(liste[26].endsWith(u(" chevrons de type AA")));
    QVERIFY(liste[27].endsWith(u(" chevrons de type AB")));
    QVERIFY(liste[32].endsWith(u(" chevrons de type AG")));
    QVERIFY(v.texteChevronTronque(26).contains(u(" chevrons de type <strong>AA</strong><br />")));
    QVERIFY(v.texteChevronTronque(25).contains(u(" chevrons de type <strong>Z</strong><br />")));
    // Nothing but printable characters in any type's item, text or table.
    for (int i = 0; i < liste.size(); ++i)
        for (const QString &texte : {liste[i], v.texteChevronTronque(i), v.tableChevronTronque(i)})
            for (const QChar c : texte)
                QVERIFY2(c.isPrint(), qPrintable(QString::number(i)));
}

void TestVouteNidAbeilleTextes::indicesHorsLimites()
{
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, formulaire());
    const int n = v.nombreTypesChevronsTronques();
    QVERIFY(n > 0);
    // The values just outside both ends, -1 and n, matter most; the far ones make sure that no
    // arithmetic on the index comes before the range test. The methods must answer with an empty
    // string or 0, and the last valid index, n - 1, must still give a text.
    for (int i : {-1000, -1, n, n + 1, 1 << 30}) {
        QCOMPARE(v.texteChevronTronque(i), QString());
        QCOMPARE(v.tableChevronTronque(i), QString());
        QCOMPARE(v.nombreChevronsDuType(i), 0);
    }
    QVERIFY(!v.texteChevronTronque(n - 1).isEmpty());
}

void TestVouteNidAbeilleTextes::voutesInconstructibles()
{
    formulaire f;
    f.portee = 1;
    f.hauteur = 0.5;
    f.distanceNoeudFaitiere = 100;
    f.distanceNoeudSabliere = 100;
    vouteNidAbeille v;
    // The same object first computes a vault that can be built. Without this step, texts or types
    // left over from an earlier calculation could not show up in the checks below.
    appliquerCommeLOnglet(v, formulaire());
    appliquerCommeLOnglet(v, f);
    QVERIFY(!v.geometrieValide());
    const QString phrase = u("<p>") + v.texteErreurGeometrie() + u("</p>");
    QVERIFY(phrase.contains(u("La voûte ne peut pas être construite")));
    // The sentence instead of the numbers, nothing left of the vault before.
    QCOMPARE(v.texteChevrons(), phrase);
    QCOMPARE(v.texteAideConstruction(), phrase);
    QCOMPARE(v.texteDebit(), phrase);
    QCOMPARE(v.tableChevronDroite(), QString());
    QCOMPARE(v.tableChevronGauche(), QString());
    QCOMPARE(v.listeChevronsTronques(), QStringList());
    // With no types left, index 0 is out of range like any other. The methods that take an index
    // and the tables therefore return an empty string, and only the three general texts carry the
    // sentence.
    QCOMPARE(v.texteChevronTronque(0), QString());
    QCOMPARE(v.tableChevronTronque(0), QString());
}

void TestVouteNidAbeilleTextes::memesTextesSousLocaleFrancaise()
{
    for (int type : {0, 1, 2}) {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaireDeType(type));
        const QStringList textes = tousLesTextes(v);
        QStringList sousLocale;
        {
            // The second vault is created, computed and read while this object is alive, so both
            // the calculation and the printing run under the French settings. The line after it
            // proves that Qt really writes a decimal comma at this point; otherwise the comparison
            // would show nothing.
            const localeFrancaise locale;
            QCOMPARE(QLocale().toString(1.5), u("1,5"));
            // A system without a French C locale only gets a warning, since the Qt part of the
            // test still has its value there.
            if (!locale.localeCActive())
                qWarning("Aucune locale C française disponible : seule la locale Qt est "
                         "française.");
            vouteNidAbeille w;
            appliquerCommeLOnglet(w, formulaireDeType(type));
            sousLocale = tousLesTextes(w);
        }
        QCOMPARE(sousLocale, textes);
        // Equality alone would not be enough on a machine that is already French: both lists would
        // then hold the same commas. This search finds them whatever the starting locale.
        static const QRegularExpression virgule(u("\\d,\\d"));
        for (const QString &t : textes)
            QVERIFY(!virgule.match(t).hasMatch());
    }
}

void TestVouteNidAbeilleTextes::extremesDuFormulaire_data()
{
    QTest::addColumn<formulaire>("valeurs");
    // The namespace has to be written out: inside the class, the plain name would find the slot
    // extremesDuFormulaire before the function that supplies the rows.
    for (const auto &ligne : essaisVoute::extremesDuFormulaire())
        QTest::newRow(ligne.first.constData()) << ligne.second;
}

void TestVouteNidAbeilleTextes::extremesDuFormulaire()
{
    QFETCH(formulaire, valeurs);
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, valeurs);
    const QStringList textes = tousLesTextes(v);
    // The word boundaries let ordinary words that merely contain these letters pass, such as
    // "information".
    static const QRegularExpression nonNombre(u("\\b(nan|inf|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    // A count is never negative, and no value fell back to the mark of a
    // value that is not a number.
    static const QRegularExpression compteNegatif(
        u("(Il faut|Il y a|Nombre de chevrons penchés à (gauche|droite) :) <strong>-"));
    for (const QString &t : textes) {
        QVERIFY2(!nonNombre.match(t).hasMatch(), qPrintable(t.left(300)));
        QVERIFY2(!compteNegatif.match(t).hasMatch(), qPrintable(t.left(300)));
        QVERIFY2(!t.contains(u("<strong>-</strong>")) && !t.contains(u("<td>-</td>"))
                     && !t.contains(u("<strong> - </strong>")),
                 qPrintable(t.left(300)));
        QVERIFY(!t.contains(QLatin1Char('\n')));
    }
    // The anchors and \d+ exclude a negative count, and [A-Z]+ allows names of several letters.
    for (const QString &item : v.listeChevronsTronques())
        QVERIFY2(QRegularExpression(u("^\\d+ chevrons de type [A-Z]+$")).match(item).hasMatch(),
                 qPrintable(item));
    // Whether an extreme form can be built is not fixed in advance, so either outcome is accepted,
    // provided the texts agree with it: a complete guide and table, or the error sentence alone.
    if (v.geometrieValide()) {
        QVERIFY(v.texteAideConstruction().endsWith(u("au sol.</p>")));
        QVERIFY(v.tableChevronDroite().endsWith(u("</tbody></table>")));
    } else {
        QCOMPARE(v.texteDebit(), u("<p>") + v.texteErreurGeometrie() + u("</p>"));
    }
}

void TestVouteNidAbeilleTextes::guideAffiche()
{
    vouteNidAbeille v;
    appliquerCommeLOnglet(v, formulaire());
    QTextBrowser boite;
    boite.resize(620, 900);
    boite.setHtml(v.texteAideConstruction());
    boite.show();
    // The window must be exposed before anything is captured, so that the browser has its real
    // size and the scroll bar its real range.
    QVERIFY(QTest::qWaitForWindowExposed(&boite));

    // Every picture the guide names is embedded, at the size it shows it.
    static const QRegularExpression image(
        u("<img height=\"(\\d+)\" width=\"(\\d+)\" src=\"([^\"]+)\" />"));
    auto it = image.globalMatch(v.texteAideConstruction());
    int images = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        // Each picture is checked twice: loaded directly from its path, to compare its true size
        // with the attributes of the tag, and then requested from the browser's document, to prove
        // that the display can resolve it as well.
        const QImage dessin(m.captured(3));
        QVERIFY2(!dessin.isNull(), qPrintable(m.captured(3)));
        QCOMPARE(dessin.height(), m.captured(1).toInt());
        QCOMPARE(dessin.width(), m.captured(2).toInt());
        const QVariant ressource =
            boite.document()->resource(QTextDocument::ImageResource, QUrl(m.captured(3)));
        QVERIFY2(ressource.isValid(), qPrintable(m.captured(3)));
        ++images;
    }
    // Eight is the full list of sectionsDuGuide, with the two pictures of the ridge, so this
    // depends on the default form having one. It also stops the loop from passing when the pattern
    // matches nothing.
    QCOMPARE(images, 8);

    // What a user sees: the heads in orange and the pictures' wood colour.
    QStringList captures;
    // Successive views overlap by 40 pixels, so a line cut at the bottom of one is whole in the
    // next. The step has to remain positive for the loop to end, which the height given to the
    // window ensures.
    const int pas = boite.viewport()->height() - 40;
    int page = 0;
    bool orange = false, bois = false;
    for (int y = 0;; y += pas, ++page) {
        // The scroll bar limits the value to its maximum, so the last view shows the end of the
        // guide. With a step of 860 and a maximum of 2000, y takes the values 0, 860, 1720 and
        // 2580, the last one displayed at 2000, and the loop stops after that capture.
        boite.verticalScrollBar()->setValue(y);
        QTest::qWait(50);
        const QImage vue = boite.viewport()->grab().toImage();
        // One pixel out of two in each direction is enough to find areas of colour and divides the
        // work by four.
        for (int py = 0; py < vue.height(); py += 2)
            for (int px = 0; px < vue.width(); px += 2) {
                const QColor c = vue.pixelColor(px, py);
                // The heads use #ff9900, that is 255, 153, 0. The margins admit the slightly
                // altered pixels that text smoothing produces, whereas the wood colour on the next
                // line must match exactly.
                orange |= c.red() > 230 && c.green() > 130 && c.green() < 170 && c.blue() < 40;
                bois |= c == QColor(244, 226, 188);
            }
        // The captures are numbered from 0 and replace those of an earlier run in the same
        // directory. A directory that cannot be written to makes the test fail.
        const QString chemin =
            QDir::current().filePath(QString::asprintf("guideVoute%d.png", page));
        QVERIFY(vue.save(chemin));
        captures << chemin;
        if (y >= boite.verticalScrollBar()->maximum())
            break;
    }
    qInfo("%s", qPrintable(captures.join(u(", "))));
    // Judged after the last page, because one view need not contain both a head and a picture.
    QVERIFY(orange);
    QVERIFY(bois);
}

ENREGISTRER_TEST(TestVouteNidAbeilleTextes)
#include "tst_vouteNidAbeilleTextes.moc"
