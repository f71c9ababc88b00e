/*
 * Builds heli-yurt models from sets of parameters and checks the HTML their text and table methods
 * return. Each test fills its own heliyourte through appliquerParametres, which has to run before
 * a text or table is read, so no model passes from one test to the next. Two small parsers,
 * lirePoints and valeurApres, take the printed cells and values back out of the HTML, and most
 * checks compare these as strings, so that the number of decimals counts too. The tests go from
 * the default frame with its known figures to altered frames, then to refused ones and extreme
 * values, where the texts must still hold up.
 */
#include "lanceurTests.h"

#include "heliyourte.h"
#include "tablesHeliyourte.h"

#include <QMap>
#include <QPair>
#include <QRegularExpression>

// The heli-yurt report texts and point tables, read as a user reads them.
class tst_heliyourteTextes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in _data runs before the
    // slot of the same name and gives it its rows. The two names must stay paired: if only one is
    // renamed, the test no longer gets its table.
    void tablesParDefaut_data();
    void tablesParDefaut();
    void formeDesTables();
    void planchesBrutesParDefaut_data();
    void planchesBrutesParDefaut();
    void debitParDefaut();
    void montantBParDefaut();
    void angleDeCoupeDesTraverses_data();
    void angleDeCoupeDesTraverses();
    void guide();
    void refus_data();
    void refus();
    void plancheCroixCouvreSesBouts();
    void extremes_data();
    void extremes();
};

namespace {

using Cellules = QPair<QString, QString>;

// The X and Y cells of every labelled point of a point table.
QMap<QString, Cellules> lirePoints(const QString &table)
{
    // The background colour marks a label cell, and the two plain cells after it are X and Y. A
    // row holding two points therefore gives two matches. X and Y may be empty and still match, so
    // an empty cell is read as an empty string, not skipped.
    static const QRegularExpression groupe(QStringLiteral(
        "<td bgcolor=\"#cccc99\"><strong>([^<]+)</strong></td><td>([^<]*)</td><td>([^<]*)</td>"));
    QMap<QString, Cellules> points;
    auto it = groupe.globalMatch(table);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Inserting a label that is already there replaces its cells, so the map counts distinct
        // labels; formeDesTables relies on this to notice a point printed twice.
        points.insert(m.captured(1), {m.captured(2), m.captured(3)});
    }
    return points;
}

// Returned by value, with the default parameters already applied, so that a test can call a text
// method on the result at once.
heliyourte parDefaut()
{
    heliyourte h;
    appliquerParametres(h, parametresHeliyourte());
    return h;
}

// The value printed after a label of a raw-board paragraph.
QString valeurApres(const QString &texte, const QString &libelle)
{
    const QRegularExpression re(QRegularExpression::escape(libelle)
                                + QStringLiteral(" : (?:<strong>)?\\s*([-0-9.]+)"));
    return re.match(texte).captured(1);
}

} // namespace

void tst_heliyourteTextes::tablesParDefaut_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    const heliyourte h = parDefaut();
    // The table is held as a QString of its own, so the rows stay valid once the local heliyourte
    // is gone; the labels and figures point to string literals.
    struct Ligne
    {
        const char *piece;
        QString table;
        const char *libelle, *x, *y;
    };
    // X runs along the board and Y across it, in centimetres. A bare "0" is a literal zero,
    // distinct from a computed "0.0". A W label is the counterpart of the V point of the same
    // number: on upright A, V12 has Y 2.2 and W12 has 3.2 at the same X of 188.0.
    const Ligne lignes[] = {
        {"montant C", h.tableMontantC(), "V0", "0", "0"},
        {"montant C", h.tableMontantC(), "V1", "204.3", "0"},
        {"montant C", h.tableMontantC(), "V2", "200.0", "8.7"},
        {"montant C", h.tableMontantC(), "V3", "0", "8.7"},
        {"montant C", h.tableMontantC(), "V4", "23.6", "3.1"},
        {"montant C", h.tableMontantC(), "V5", "35.7", "3.1"},
        {"montant C", h.tableMontantC(), "V6", "35.7", "5.6"},
        {"montant C", h.tableMontantC(), "V7", "23.6", "5.6"},
        {"montant C", h.tableMontantC(), "V8", "150.8", "0"},
        {"montant C", h.tableMontantC(), "V9", "163.1", "0"},
        {"montant C", h.tableMontantC(), "V10", "163.1", "2.5"},
        {"montant C", h.tableMontantC(), "W10", "163.1", "2.6"},
        {"montant C", h.tableMontantC(), "V11", "150.8", "2.5"},
        {"montant C", h.tableMontantC(), "V12", "188.0", "2.8"},
        {"montant C", h.tableMontantC(), "V13", "194.1", "2.8"},
        {"montant C", h.tableMontantC(), "V14", "194.1", "5.9"},
        {"montant C", h.tableMontantC(), "V15", "188.0", "5.9"},
        {"montant A", h.tableMontantA(), "V2", "200.0", "8.7"},
        {"montant A", h.tableMontantA(), "V3", "0", "8.7"},
        {"montant A", h.tableMontantA(), "V12", "188.0", "2.2"},
        {"montant A", h.tableMontantA(), "V13", "194.1", "2.2"},
        {"montant A", h.tableMontantA(), "V14", "194.1", "5.5"},
        {"montant A", h.tableMontantA(), "W12", "188.0", "3.2"},
        {"montant A", h.tableMontantA(), "W14", "194.1", "6.5"},
        {"croix", h.tableCroix(), "V0", "16.4", "0"},
        {"croix", h.tableCroix(), "V1", "216.5", "0"},
        {"croix", h.tableCroix(), "V2", "219.7", "2.0"},
        {"croix", h.tableCroix(), "V3", "222.5", "0.6"},
        {"croix", h.tableCroix(), "V4", "221.3", "3.6"},
        {"croix", h.tableCroix(), "V5", "215.8", "9.3"},
        {"croix", h.tableCroix(), "V6", "209.1", "8.0"},
        {"croix", h.tableCroix(), "V7", "207.0", "10.0"},
        {"croix", h.tableCroix(), "V8", "7.0", "10.0"},
        {"croix", h.tableCroix(), "V9", "4.0", "8.5"},
        {"croix", h.tableCroix(), "V10", "0.9", "9.6"},
        {"croix", h.tableCroix(), "V11", "2.0", "6.6"},
        {"croix", h.tableCroix(), "V12", "7.4", "0.9"},
        {"croix", h.tableCroix(), "V13", "13.9", "1.5"},
        {"traverse", h.tableTraverse(), "V0", "0", "0"},
        {"traverse", h.tableTraverse(), "V1", "0", "6.0"},
        {"traverse", h.tableTraverse(), "V2", "3.7", "6.0"},
        {"traverse", h.tableTraverse(), "V3", "3.7", "12.0"},
        {"traverse", h.tableTraverse(), "V7", "153.5", "0"},
        {"traverse", h.tableTraverse(), "W7", "154.7", "0"},
        {"perche", h.tablePerche(), "V0", "16.8", "0"},
    };
    for (const Ligne &l : lignes)
        QTest::newRow((QByteArray(l.piece) + " " + l.libelle).constData())
            << l.table << QString::fromLatin1(l.libelle) << QString::fromLatin1(l.x)
            << QString::fromLatin1(l.y);
}

void tst_heliyourteTextes::tablesParDefaut()
{
    QFETCH(QString, table);
    QFETCH(QString, libelle);
    QFETCH(QString, x);
    QFETCH(QString, y);
    const QMap<QString, Cellules> points = lirePoints(table);
    // Checked first because the map's value() returns two empty strings for a missing label, and
    // the failure would then look like a wrong figure.
    QVERIFY2(points.contains(libelle), qPrintable(libelle));
    QCOMPARE(points.value(libelle).first, x);
    QCOMPARE(points.value(libelle).second, y);
}

// Every table lists its points once, two a row, and the literal zeros of
// the points that lie on an edge by construction.
void tst_heliyourteTextes::formeDesTables()
{
    const heliyourte h = parDefaut();
    // The number of points is the count of distinct labels, V, W and others together. zerosY names
    // points whose Y must be the literal "0"; it is compared as text, so "0.0" would fail.
    const struct
    {
        QString table;
        int points;
        QStringList zerosY;
    } tables[] = {
        {h.tableTraverse(), 12, {"V0", "V7", "W7"}},
        {h.tableCroix(), 14, {"V0", "V1"}},
        {h.tableMontantA(), 28, {"V0", "V1"}},
        {h.tableMontantC(), 26, {"V0", "V1", "V8", "V9"}},
        {h.tablePerche(), 20, {"V0", "V1", "V3", "V4", "W1"}},
    };
    for (const auto &t : tables) {
        QVERIFY(t.table.startsWith(
            QStringLiteral("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>")));
        QVERIFY(t.table.endsWith(QStringLiteral("</tbody></table>")));
        const QMap<QString, Cellules> points = lirePoints(t.table);
        QCOMPARE(points.size(), t.points);
        // One row is expected beyond those that hold the points: the 12 points of the cross-bar
        // fill 6 rows, and 7 are counted.
        QCOMPARE(t.table.count(QStringLiteral("<tr>")), t.points / 2 + 1);
        for (const QString &libelle : t.zerosY)
            QCOMPARE(points.value(libelle).second, QStringLiteral("0"));
    }
    // Upright A's W points lie across the board from their V points: the
    // lower cross hole spans 3.5 to 6.3 cm from the long edge on the inner
    // face, 2.4 to 5.2 cm on the outer face.
    const QMap<QString, Cellules> a = lirePoints(h.tableMontantA());
    // The hole is 2.8 cm wide on both faces (5.2 - 2.4 and 6.3 - 3.5), shifted by 1.1 cm from one
    // to the other. W6 and W7 share their Y because that edge of the hole runs along the board.
    QCOMPARE(a.value("V4").second, QStringLiteral("2.4"));
    QCOMPARE(a.value("V7").second, QStringLiteral("5.2"));
    QCOMPARE(a.value("W4").second, QStringLiteral("3.5"));
    QCOMPARE(a.value("W7").second, QStringLiteral("6.3"));
    QCOMPARE(a.value("W6").second, a.value("W7").second);
    // The pole: from I to J Y falls by c sin g and X grows by c cos g.
    const QMap<QString, Cellules> p = lirePoints(h.tablePerche());
    const double dx = p.value("J").first.toDouble() - p.value("I").first.toDouble();
    const double dy = p.value("J").second.toDouble() - p.value("I").second.toDouble();
    // The model is in metres and the table in centimetres, hence the factor 100. Each printed cell
    // may be off by 0.05 cm from rounding, so a difference of two may be off by 0.1. The sum in
    // the next check is right because dy is negative.
    QVERIFY(std::fabs(dx - 100 * h.coteTonoo * std::cos(h.inclinaisonPerche)) <= 0.1);
    QVERIFY(std::fabs(dy + 100 * h.coteTonoo * std::sin(h.inclinaisonPerche)) <= 0.1);
    // The raw board of the cross element ends 2 cm past its tip V3.
    const double v3 = lirePoints(h.tableCroix()).value("V3").first.toDouble();
    // With the default values this is 222.5 + 2.0 = 224.5, the length that planchesBrutesParDefaut
    // also expects.
    QCOMPARE(valeurApres(h.texteCroix(), QStringLiteral("Longueur")).toDouble(), v3 + 2.0);
}

void tst_heliyourteTextes::planchesBrutesParDefaut_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("epaisseur");
    QTest::addColumn<QString>("retombee");
    QTest::addColumn<QString>("longueur");
    QTest::addColumn<QString>("compte");
    const heliyourte h = parDefaut();
    // The frame has 16 pans, so 16 is one board a pan and the 32 of the crosses is two. The
    // lengths are in centimetres, while the cutting list checked by debitParDefaut gives them in
    // metres.
    QTest::newRow("traverses") << h.texteTraverses() << "3.0"
                               << "12.0"
                               << "154.7"
                               << "16";
    QTest::newRow("montants A") << h.texteMontantA() << "2.4"
                                << "8.7"
                                << "204.3"
                                << "16";
    QTest::newRow("montants C") << h.texteMontantC() << "2.4"
                                << "8.7"
                                << "204.3"
                                << "16";
    QTest::newRow("croix") << h.texteCroix() << "2.4"
                           << "10.0"
                           << "224.5"
                           << "32";
    QTest::newRow("perches") << h.textePerches() << "3.0"
                             << "20.3"
                             << "468.8"
                             << "16";
}

void tst_heliyourteTextes::planchesBrutesParDefaut()
{
    QFETCH(QString, texte);
    QFETCH(QString, epaisseur);
    QFETCH(QString, retombee);
    QFETCH(QString, longueur);
    QFETCH(QString, compte);
    // The space after the count closes the number, so an expected 16 would not accept 160.
    QVERIFY(texte.startsWith(QStringLiteral("<p>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Il y a ") + compte
                             + QStringLiteral(" ")));
    QCOMPARE(valeurApres(texte, QStringLiteral("Epaisseur")), epaisseur);
    QCOMPARE(valeurApres(texte, QStringLiteral("Retombée")), retombee);
    QCOMPARE(valeurApres(texte, QStringLiteral("Longueur")), longueur);
    QVERIFY(texte.contains(QStringLiteral(
        " :<br />&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Epaisseur : ")));
}

void tst_heliyourteTextes::debitParDefaut()
{
    const QString debit = parDefaut().texteDebit();
    // Count, thickness, depth, length, volume of each section in its order.
    static const QRegularExpression section(QStringLiteral(
        "<strong>(\\d+)</strong> planches aux dimensions suivantes :(?: )?<br />"
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;- [^:]+ : <strong>([0-9.]+)</strong> cm<br />"
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;- retombée : <strong>([0-9.]+)</strong> cm<br />"
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;- longueur : <strong>([0-9.]+)</strong> m</p>"
        "<p>[^<]+ <strong>([0-9.]+)</strong> m3.</p>"));
    // The order is poles, uprights A and C, uprights B, cross elements, cross-bars. A and C have
    // the same section and length, so their 16 boards each are listed as 32. Lengths are in
    // metres: the pole's 468.8 cm becomes 4.69.
    const QStringList attendus[] = {
        {"16", "3.0", "20.3", "4.69", "0.46"}, {"32", "2.4", "8.7", "2.04", "0.14"},
        {"16", "3.0", "8.7", "1.35", "0.06"},  {"32", "2.4", "10.0", "2.25", "0.17"},
        {"16", "3.0", "12.0", "1.55", "0.09"},
    };
    auto it = section.globalMatch(debit);
    for (const QStringList &attendu : attendus) {
        QVERIFY(it.hasNext());
        const QRegularExpressionMatch m = it.next();
        // Captured text 0 is the whole match; mid(1) leaves the five groups, in the order of the
        // expected figures.
        QCOMPARE(m.capturedTexts().mid(1), attendu);
    }
    QVERIFY(!it.hasNext());
    // The total is rounded from the exact volumes, not added up from the printed ones: 0.46 + 0.14
    // + 0.06 + 0.17 + 0.09 would give 0.92.
    QVERIFY(debit.contains(QStringLiteral("l'héliyourte de <strong>0.91</strong> m3.</p>")));
    QVERIFY(debit.contains(
        QStringLiteral("Il faut <strong>16</strong> planches aux dimensions suivantes :<br />")));
    QVERIFY(debit.endsWith(QStringLiteral("plus de liteaux que de perches.</p>")));
}

void tst_heliyourteTextes::montantBParDefaut()
{
    const heliyourte h = parDefaut();
    const QString texte = h.texteMontantB();
    QVERIFY(texte.startsWith(
        QStringLiteral("<p>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Il y a 16 \"montants B\". ")));
    QCOMPARE(valeurApres(texte, QStringLiteral("Epaisseur")), QStringLiteral("3.0"));
    QCOMPARE(valeurApres(texte, QStringLiteral("Retombée")), QStringLiteral("8.7"));
    QVERIFY(texte.contains(QStringLiteral("Son bas est à 0.0 cm du bas")));
    // 188.0 cm is also the X of V12 on uprights A and C, so the top of B and that point move
    // together if the default wall changes.
    QVERIFY(texte.endsWith(QStringLiteral("son haut à 188.0 cm.</p>")));
    // The raw board: the three printed lengths end to end, and 1 cm more.
    static const QRegularExpression bout(QStringLiteral("bout mesure ([0-9.]+) cm"));
    // The count must be checked as well as the sum, since a changed wording would leave some
    // lengths unread. The printed values are rounded, so the sum is compared with a tolerance and
    // not exactly.
    double somme = 0;
    int bouts = 0;
    for (auto it = bout.globalMatch(texte); it.hasNext(); ++bouts)
        somme += it.next().captured(1).toDouble();
    QCOMPARE(bouts, 3);
    QVERIFY(std::fabs(valeurApres(texte, QStringLiteral("Longueur")).toDouble() - (somme + 1))
            <= 0.15);
}

void tst_heliyourteTextes::angleDeCoupeDesTraverses_data()
{
    QTest::addColumn<int>("pans");
    QTest::addColumn<QString>("angle");
    // The angle is a full turn divided by the number of pans: 360 / 16 = 22.5, 360 / 7 = 51.43
    // printed as 51.4, and 360 / 50 = 7.2.
    QTest::newRow("16") << 16 << "22.5";
    QTest::newRow("7") << 7 << "51.4";
    QTest::newRow("50") << 50 << "7.2";
}

void tst_heliyourteTextes::angleDeCoupeDesTraverses()
{
    QFETCH(int, pans);
    QFETCH(QString, angle);
    parametresHeliyourte p;
    p.nombrePans = pans;
    // Fifty pans need a wide yurt and thin poles for the seats to stay apart.
    if (pans == 50) {
        p.diametre = 50;
        p.epaisseurPerche = 1;
    }
    heliyourte h;
    appliquerParametres(h, p);
    QVERIFY(h.texteTraverses().contains(QStringLiteral("(réglage scie) de ") + angle
                                        + QStringLiteral(" ° </p>")));
    QVERIFY(h.texteCroix().contains(QStringLiteral("Il y a ") + QString::number(2 * pans)
                                    + QStringLiteral(" éléments")));
}

void tst_heliyourteTextes::guide()
{
    const QString guide = parDefaut().texteAideConstruction();
    QVERIFY(guide.startsWith(QStringLiteral(
        "<html><p><span style=\"font-size: 12pt; color: "
        "#ff9900;\"><strong>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;A) Généralités</strong></span></p>")));
    QVERIFY(guide.endsWith(QStringLiteral("<p><br /></p></html>")));
    // One opening tag is the start checked above; the other lies further inside the guide.
    QCOMPARE(guide.count(QStringLiteral("<html>")), 2);
    QVERIFY(guide.contains(QStringLiteral("-pente du toit : <strong>30 °</strong></p>")));
    QVERIFY(guide.contains(QStringLiteral("-nombre de pans : <strong>16</strong></p>")));
    QVERIFY(guide.contains(QStringLiteral("-volume : <strong>135.4 m3</strong></p>")));
    QVERIFY(guide.contains(QStringLiteral("-diamètre tonoo : <strong>1.59 m</strong></p>")));
    // The three distances agree with each other for 16 posts on a circle: half a pan is 11.25°, so
    // h is 4.02 × cos 11.25° = 3.94 and d is 2 × 4.02 × sin 11.25° = 1.57.
    QVERIFY(guide.contains(
        QStringLiteral("r (rayon du cercle passant par les poteaux) : <strong> 4.02 m</strong>")));
    QVERIFY(guide.contains(QStringLiteral("h : <strong> 3.94 m</strong>")));
    QVERIFY(guide.contains(
        QStringLiteral("d (distance entre les poteaux) : <strong> 1.57 m</strong></p>")));
    QVERIFY(guide.contains(QStringLiteral("Et voilà !</p>")));
    // Every picture it shows is embedded.
    static const QRegularExpression image(QStringLiteral("src=\"(:/[^\"]+)\""));
    int images = 0;
    for (auto it = image.globalMatch(guide); it.hasNext(); ++images)
        QVERIFY2(QFile::exists(it.next().captured(1)), "image manquante");
    QCOMPARE(images, 4);
}

// With poles of 6 cm, the other values as the form starts, the first
// end's tip V10 reaches
// further back than 2 cm before V11: the raw board starts at the tip, so
// every printed X lies on it and it still ends 2 cm past the tip V3.
void tst_heliyourteTextes::plancheCroixCouvreSesBouts()
{
    parametresHeliyourte p;
    p.epaisseurPerche = 6;
    heliyourte h;
    appliquerParametres(h, p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    // Makes sure these parameters really reach the case to be tested, with a gap of more than 0.02
    // m, that is 2 cm. In the default table the tip V10 is at 0.9 and V11 at 2.0, a gap of only
    // 1.1 cm.
    QVERIFY(h.contourCroix[0].x() < h.contourCroix[10].x() - 0.02);
    const QMap<QString, Cellules> points = lirePoints(h.tableCroix());
    const double longueur = valeurApres(h.texteCroix(), QStringLiteral("Longueur")).toDouble();
    QCOMPARE(points.value(QStringLiteral("V10")).first, QStringLiteral("0.0"));
    // Iterating over a QMap gives its values, so c is the pair of X and Y cells; only X is checked
    // against the ends of the board.
    for (const Cellules &c : points) {
        QVERIFY(c.first.toDouble() >= 0);
        QVERIFY(c.first.toDouble() <= longueur);
    }
    QVERIFY(std::fabs(points.value(QStringLiteral("V3")).first.toDouble() + 2 - longueur) <= 0.1);
}

void tst_heliyourteTextes::refus_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    parametresHeliyourte p;
    p.nombrePans = 4;
    QTest::newRow("4 pans") << p;
    // The crosses of neighbouring pans crowd the posts: uprights B and C
    // cannot be cut, and no text gives a board or a count of them.
    QTest::newRow("postes encombrés") << tablesHeliyourte::postesEncombres();
}

void tst_heliyourteTextes::refus()
{
    QFETCH(parametresHeliyourte, parametres);
    heliyourte h;
    appliquerParametres(h, parametres);
    QVERIFY(!h.geometrieValide());
    // Each text must carry the reason for the refusal, whereas the tables below must be empty, so
    // that no cutting figure is shown for a frame that cannot be built.
    for (const QString &texte : {h.texteTraverses(), h.texteCroix(), h.textePoteaux(),
                                 h.texteMontantA(), h.texteMontantB(), h.texteMontantC(),
                                 h.textePerches(), h.texteDebit(), h.texteAideConstruction()})
        QVERIFY(texte.contains(h.messageGeometrie()));
    for (const QString &table :
         {h.tableTraverse(), h.tableCroix(), h.tableMontantA(), h.tableMontantC(), h.tablePerche()})
        QVERIFY(table.isEmpty());
}

void tst_heliyourteTextes::extremes_data()
{
    // The rows are defined in tablesHeliyourte; they must fill a column named "parametres", the
    // name by which the test fetches them.
    tablesHeliyourte::extremes();
}

// Whatever the values, no text shows a value that is not a number.
void tst_heliyourteTextes::extremes()
{
    QFETCH(parametresHeliyourte, parametres);
    heliyourte h;
    appliquerParametres(h, parametres);
    // Finds nan and inf as whole words, in either case, so that a word such as "information" does
    // not count. The other alternatives find a lone dash where a figure belongs, or an empty bold
    // element. The frame's validity is not checked first, so refusal texts and empty tables go
    // through the same search.
    static const QRegularExpression defaut(
        QStringLiteral("\\bnan\\b|\\binf\\b|<td>-</td>|<strong>-?</strong>|: - cm| - m"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &texte :
         {h.texteTraverses(), h.tableTraverse(), h.texteCroix(), h.tableCroix(), h.textePoteaux(),
          h.texteMontantA(), h.tableMontantA(), h.texteMontantB(), h.texteMontantC(),
          h.tableMontantC(), h.textePerches(), h.tablePerche(), h.texteDebit(),
          h.texteAideConstruction()}) {
        const QRegularExpressionMatch m = defaut.match(texte);
        // On failure, shows 160 characters starting 80 before the match, enough to find the
        // sentence at fault; max keeps the start at 0 when the match is near the beginning.
        QVERIFY2(!m.hasMatch(), qPrintable(texte.mid(std::max(0, m.capturedStart() - 80), 160)));
    }
}

// The Q_OBJECT class is declared in a .cpp, so the code moc generates for it is included at the
// end, after the class definition it needs.
ENREGISTRER_TEST(tst_heliyourteTextes)
#include "tst_heliyourteTextes.moc"
