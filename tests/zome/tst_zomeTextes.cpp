/*
 * Checks the French texts a zome writes about itself: the timber list, the description of each row
 * and the construction guide. The tests build a zome from fixed parameters, ask it for one text
 * and compare that text with literal fragments or with the ordered list of its bold values. Where
 * a literal would hide the reasoning, the expected figure is recomputed from the zome's own
 * geometry, formatted with the same number of decimals. The cases turn on two switches: the
 * construction method, since each writes different texts, and whether the rows equal the order,
 * which closes the zome at the bottom and removes its triangle row. The tests share no state, so
 * their order does not matter.
 */
#include "lanceurTests.h"

#include "zome.h"

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

// The zome's timber list, row descriptions and construction guide.
class tst_zomeTextes : public QObject
{
    Q_OBJECT
private slots:
    void debitParDefaut();
    void debitRangeesEgalesAOrdre();
    void debitAutresMethodes();
    void rangeesParDefaut();
    void rangeesHorsListe();
    void rangeesEgalesAOrdre();
    // Qt Test pairs this slot with assiseDesTriangles by its _data suffix and runs it first to
    // fill the table; renaming one without the other breaks the pair.
    void assiseDesTriangles_data();
    void assiseDesTriangles();
    void guideSimpleParDefaut();
    void guideSimpleRangeesEgalesAOrdre();
    void guideLosanges();
    void imagesDuGuide();
};

namespace {

// The board section is fixed here at 4 by 20 cm. The literal values below depend on it: cubic
// metres come from 0.04 x 0.20 = 0.008 m2, and the lean of the triangles' underside is measured
// across the 20 cm.
zome zomeDe(int methode, int n, double k, double l, int r)
{
    zome z;
    z.setParametres(methode, n, k, l, r, 4.0, 20.0);
    return z;
}

// The tags on both sides make a search match the whole value: 7.3 in bold is not found inside a
// bold 73.3, as a bare number would be.
QString gras(const QString &valeur)
{
    return QStringLiteral("<strong>") + valeur + QStringLiteral("</strong>");
}

// The bold values of a text, in reading order (section heads left out).
QStringList valeursEnGras(const QString &texte)
{
    QStringList valeurs;
    // The class [^<&] rejects a bold run that holds another tag or an HTML entity; an empty bold
    // run would still be captured as an empty string.
    QRegularExpressionMatchIterator i =
        QRegularExpression(QStringLiteral("<strong>([^<&]*)</strong>")).globalMatch(texte);
    while (i.hasNext())
        valeurs << i.next().captured(1);
    return valeurs;
}

} // namespace

void tst_zomeTextes::debitParDefaut()
{
    const QString texte = zomeDe(methodeLosanges, 13, 5.1, 0.3, 9).texteDebit();
    // The comparison covers order and count, so one added bold value fails it. The figures check
    // each other: 8 rows x 13 = 104 rhombi; 104 x 4 rafters + 13 triangles x 2 sides = 442 boards;
    // the 13 bases of 86.28 cm are counted apart. Volumes are length x 0.008 m2: 335.02 m gives
    // 2.68 m3, 97.7 m gives 0.78 and 81.2 m gives 0.65.
    QCOMPARE(valeursEnGras(texte),
             QStringList({QStringLiteral("8"), QStringLiteral("13"), QStringLiteral("104"),
                          QStringLiteral("13"), QStringLiteral("4.0"), QStringLiteral("20.0"),
                          QStringLiteral("73.3"), QStringLiteral("442"), QStringLiteral("13"),
                          QStringLiteral("86.28"), QStringLiteral("335.02"), QStringLiteral("2.68"),
                          QStringLiteral("97.7"), QStringLiteral("0.78"), QStringLiteral("81.2"),
                          QStringLiteral("0.65")}));
    QVERIFY(texte.contains(QStringLiteral(
        "Il y a aussi la première rangée constituée de <strong>13</strong> triangles</p>")));
    QVERIFY(texte.contains(QStringLiteral(
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;- longueur la plus grande : <strong>73.3</strong> cm</p>")));
    QVERIFY(texte.contains(QStringLiteral(
        "<strong>335.02</strong> m et un débit total de <strong>2.68</strong> m3.</p><p></p>")));
}

// With the rows equal to the order, the bottom row has no width: the
// largest board is that of the real rows.
void tst_zomeTextes::debitRangeesEgalesAOrdre()
{
    const zome z = zomeDe(methodeLosanges, 6, 2.0, 0.3, 6);
    const QString texte = z.texteDebit();
    QVERIFY(!texte.contains(QStringLiteral("triangles")));
    QVERIFY(texte.contains(QStringLiteral("losanges complets.</p>")));
    // Five real rows of 6 rhombi with 4 rafters each: 5 x 6 x 4 = 120, with no triangle sides to
    // add.
    QVERIFY(texte.contains(
        QStringLiteral("Il faut donc <strong>120</strong> planches de cette longueur.</p>")));
    double plusGrande = 0.0;
    // Stops at index 4, leaving out the sixth row, which has no width and is not built.
    for (int j = 0; j < 5; ++j)
        plusGrande = std::max(plusGrande, z.rangeesInterieures[j].longueurBrute);
    // Lengths are in metres, so this asks for more than 10 cm; a maximum left at zero would
    // otherwise be compared with a text that could be just as wrong.
    QVERIFY(plusGrande > 0.1);
    QVERIFY(texte.contains(QStringLiteral("longueur la plus grande : ")
                           + gras(QString::number(plusGrande * 100, 'f', 1))));
    // The total is taken from the unrounded length and then rounded to 2 decimals; multiplying the
    // printed centimetres by 120 could give another last digit.
    QVERIFY(texte.contains(gras(QString::number(plusGrande * 6 * 5 * 4, 'f', 2))
                           + QStringLiteral(" m ")));
}

void tst_zomeTextes::debitAutresMethodes()
{
    QCOMPARE(zomeDe(methodeSimple, 13, 5.1, 0.3, 9).texteDebit(),
             QStringLiteral("<p>Pour cette méthode de construction, toutes les infos sont "
                            "rassemblées dans l'onglet "
                            "\"Aide à la construction\"</p>"));
    // Method 2 is neither rhombi nor simple, and gets an empty text rather than the sentence that
    // points to the guide.
    QCOMPARE(zomeDe(2, 13, 5.1, 0.3, 9).texteDebit(), QString());
}

void tst_zomeTextes::rangeesParDefaut()
{
    const zome z = zomeDe(methodeLosanges, 13, 5.1, 0.3, 9);
    // The index counts from 0 while the text numbers rows from 1: index 0 is described as row 1,
    // index 8 as row 9.
    const QString premiere = z.texteRangee(0);
    // Among these values, 22.2 and 157.8 are the two angles of the rhombus and add up to 180.
    QCOMPARE(valeursEnGras(premiere),
             QStringList({QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("4.0"),
                          QStringLiteral("20.0"), QStringLiteral("72.5"), QStringLiteral("62.7"),
                          QStringLiteral("22.2"), QStringLiteral("67.8"), QStringLiteral("1"),
                          QStringLiteral("163"), QStringLiteral("1"), QStringLiteral("171"),
                          QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("142.7"),
                          QStringLiteral("102.2"), QStringLiteral("22.2"), QStringLiteral("20.0"),
                          QStringLiteral("157.8")}));
    QVERIFY(premiere.startsWith(QStringLiteral(
        "<p>Il y a <strong>13</strong> losanges sur la rangée n° <strong>1</strong>.<br />")));
    QVERIFY(premiere.contains(
        QStringLiteral("Les losanges la première rangée (<strong>1</strong>) font un angle Beta "
                       "entre eux de <strong>163</strong> °.<br />")));
    QVERIFY(premiere.contains(QStringLiteral("- longueur L1 : <strong>62.7</strong> cm<br />")));

    const QString triangles = z.texteRangee(8);
    // The lengths agree with the timber list: 73.3 is its longest board, and 86.3 is its 86.28 cm
    // base to one decimal. The two angles near the end are complementary, 52.5 + 37.5 = 90, and
    // the last value is the 20 cm depth times the sine of 37.5 degrees, about 12.2.
    QCOMPARE(valeursEnGras(triangles),
             QStringList({QStringLiteral("13"), QStringLiteral("9"), QStringLiteral("4.0"),
                          QStringLiteral("20.0"), QStringLiteral("69.2"), QStringLiteral("73.3"),
                          QStringLiteral("86.3"), QStringLiteral("82.9"), QStringLiteral("48.6"),
                          QStringLiteral("9"), QStringLiteral("163"), QStringLiteral("8"),
                          QStringLiteral("9"), QStringLiteral("52.5"), QStringLiteral("37.5"),
                          QStringLiteral("12.2")}));
    // The left rafter stops under the apex, the right one runs to it.
    QVERIFY(triangles.contains(QStringLiteral("- longueur L1 : <strong>69.2</strong> cm<br />")));
    QVERIFY(triangles.contains(QStringLiteral("- longueur L1' : <strong>73.3</strong> cm<br />")));
    QVERIFY(triangles.contains(QStringLiteral("<strong>52.5</strong> °.<br />")));
    // The frames lean as their faces: the sill they stand on is bevelled.
    QVERIFY(triangles.endsWith(QStringLiteral(
        "Les triangles de cette rangée ne reposent pas à plat : leur dessous fait un angle de "
        "<strong>37.5</strong> ° avec l'horizontale, son arête extérieure étant "
        "<strong>12.2</strong> cm plus basse que son arête intérieure. La lisse qui les porte "
        "doit être chanfreinée à cet angle.<br />")));
    // The row above the triangles names them as the next row.
    QVERIFY(z.texteRangee(7).contains(
        QStringLiteral("avec ceux de la rangée suivante (<strong>9</strong>).<br />")));
}

void tst_zomeTextes::rangeesHorsListe()
{
    const zome z = zomeDe(methodeLosanges, 13, 5.1, 0.3, 9);
    // Nine rows have indices 0 to 8, so -1 and 9 are the nearest values outside on each side. Both
    // give an empty text.
    QCOMPARE(z.texteRangee(-1), QString());
    QCOMPARE(z.texteRangee(9), QString());
    // Index 0 exists for the rhombus method, so the empty text here comes from the method and not
    // from the index.
    QCOMPARE(zomeDe(methodeSimple, 13, 5.1, 0.3, 9).texteRangee(0), QString());
    QCOMPARE(zomeDe(2, 13, 5.1, 0.3, 9).texteRangee(0), QString());
}

void tst_zomeTextes::rangeesEgalesAOrdre()
{
    const zome z = zomeDe(methodeLosanges, 6, 2.0, 0.3, 6);
    const QString derniere = z.texteRangee(4);
    // Index 4 is the fifth and last row built. With no triangles below it, the rhombi themselves
    // take the wording of the last row.
    QVERIFY(
        derniere.contains(QStringLiteral("Les losanges de la dernière rangée (<strong>5</strong>) "
                                         "font un angle Beta entre eux de")));
    QVERIFY(derniere.contains(QStringLiteral("Il y a <strong>6</strong> losanges")));
    QCOMPARE(z.texteRangee(5), QString());
}

void tst_zomeTextes::assiseDesTriangles_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("r");
    // This is the default zome, whose triangles lean outwards over their foot: its normal points
    // down and the text says "plus basse".
    QTest::newRow("pied rentrant") << 13 << 5.1 << 9;
    QTest::newRow("deux rangées") << 13 << 5.1 << 2;
    QTest::newRow("n5") << 5 << 2.0 << 3;
}

// The underside of a triangle frame runs square to its plane across the
// depth: it leans from the horizontal as the face's normal does, its outer
// edge lower when the normal points down.
void tst_zomeTextes::assiseDesTriangles()
{
    QFETCH(int, n);
    QFETCH(double, k);
    QFETCH(int, r);
    const zome z = zomeDe(methodeLosanges, n, k, 0.3, r);
    // The triangles are the last row, index r - 1. This holds because r is below n in the three
    // cases; with r equal to n that row would have no width and no text.
    const rangeeZome &f = z.rangeesInterieures[r - 1];
    const double vertical = double(f.normale.z());
    // For a unit normal, the absolute z component is the sine of the underside's angle with the
    // horizontal. On the default zome it is about 0.609, hence 37.5 degrees, and 20 x 0.609 = 12.2
    // cm between the two edges.
    const double pente = std::asin(std::fabs(vertical)) * 180 / 3.14159265;
    const QString texte = z.texteRangee(r - 1);
    QVERIFY(texte.contains(
        QStringLiteral("leur dessous fait un angle de ") + gras(QString::number(pente, 'f', 1))
        + QStringLiteral(" ° avec l'horizontale, son arête extérieure étant ")
        + gras(QString::number(20 * std::fabs(vertical), 'f', 1)) + QStringLiteral(" cm ")
        + (vertical < 0 ? QStringLiteral("plus basse") : QStringLiteral("plus haute"))
        + QStringLiteral(" que son arête intérieure.")));
}

void tst_zomeTextes::guideSimpleParDefaut()
{
    const QString texte = zomeDe(methodeSimple, 13, 5.1, 0.3, 9).texteAideConstruction();
    // Totals come from unrounded lengths: 221 x 78.0 cm would give 172.38 m, not the 172.28
    // expected. The 221 bars are 13 from the apex plus 26 under each of the 8 rhombus rows. The
    // inscribed diameter is the 4.90 m one times the cosine of 180/13 degrees, which is 4.76.
    for (const QString &ligne :
         {QStringLiteral("- méthode construction : <strong>simple</strong></p>"),
          QStringLiteral("- nombre d'ordre <n> : <strong>13</strong></p>"),
          QStringLiteral("- nombre de forme <k> : <strong>5.1</strong></p>"),
          QStringLiteral("- échelle <l> : <strong>0.3</strong></p>"),
          QStringLiteral("- rangées <r> : <strong>9</strong></p>"),
          QStringLiteral("- hauteur : <strong>4.17 m</strong></p>"),
          QStringLiteral("- diametre au sol : <strong>4.90 m</strong></p>"),
          QStringLiteral("inscrit au zome est de <strong>4.76</strong> m, "),
          QStringLiteral("il vous faut <strong>221</strong> barres de <strong>78.0</strong> cm de "
                         "long, soit <strong>172.28</strong> ml de barre.</p>"),
          QStringLiteral(
              "Il vous faudra aussi <strong>13</strong> barres de <strong>103.2</strong> cm "),
          QStringLiteral("soit <strong>13.41</strong> ml de barre supplémentaires.</p>"),
          QStringLiteral("<tr><td "
                         "bgcolor=\"#cccc99\"><strong>1</strong></td><td>losange</td><td>30.0</"
                         "td><td>153.0</td>"
                         "<td>157.8</td><td>22.2</td><td>142.7</td></tr>"),
          QStringLiteral("<tr><td bgcolor=\"#cccc99\"><strong>9</strong></td><td>triangle</td>"),
          QStringLiteral("<td>48.6</td><td>82.9</td>"),
          QStringLiteral("src=\":/images/zome/zomMethode0\""),
          QStringLiteral("src=\":/images/zome/zomOmega\"")})
        QVERIFY2(texte.contains(ligne), qPrintable(ligne));
    QCOMPARE(texte.count(QStringLiteral("<td>losange</td>")), 8);
    QCOMPARE(texte.count(QStringLiteral("<td>triangle</td>")), 1);
    // Section D describes fixing the rhombi together and belongs to the rhombus guide.
    QVERIFY(!texte.contains(QStringLiteral("D) ")));
    QVERIFY(texte.endsWith(QStringLiteral("src=\":/images/zome/zomOmega\" /></p>")));
}

void tst_zomeTextes::guideSimpleRangeesEgalesAOrdre()
{
    const QString texte = zomeDe(methodeSimple, 6, 2.0, 0.3, 6).texteAideConstruction();
    // A zome closed at the bottom has no ground polygon, so there is no inscribed circle to quote,
    // nor base bars or a triangle row in the table.
    QVERIFY(!texte.contains(QStringLiteral("inscrit au zome")));
    // Six bars from the apex, 12 under each of the first 4 rows and 6 meeting at the bottom point:
    // 6 + 48 + 6 = 60.
    QVERIFY(texte.contains(QStringLiteral("il vous faut <strong>60</strong> barres")));
    QVERIFY(!texte.contains(QStringLiteral("Il vous faudra aussi")));
    QCOMPARE(texte.count(QStringLiteral("<td>losange</td>")), 5);
    QVERIFY(!texte.contains(QStringLiteral("<td>triangle</td>")));
    QVERIFY(!zomeDe(methodeLosanges, 6, 2.0, 0.3, 6)
                 .texteAideConstruction()
                 .contains(QStringLiteral("inscrit au zome")));
}

void tst_zomeTextes::guideLosanges()
{
    const QString texte = zomeDe(methodeLosanges, 13, 5.1, 0.3, 9).texteAideConstruction();
    QVERIFY(
        texte.contains(QStringLiteral("- méthode construction : <strong>losanges</strong></p>")));
    // The heads stay plain char strings so that the missing one can serve as the failure message;
    // fromUtf8 is needed for their accented letters.
    for (const char *section :
         {"A) Généralités", "B) Rappel", "C) Les losanges", "D) Fixations des Losanges entre eux",
          "E) Montage structure", "F) Couverture, Ouvertures, Isolation"})
        QVERIFY2(texte.contains(QString::fromUtf8(section)), section);
    QVERIFY(texte.contains(QStringLiteral("<strong>IV</strong> - renforcer les losanges")));
    QVERIFY(texte.contains(QStringLiteral(
        "passant par les pointes des triangles est de <strong>4.90</strong> m.</p>")));
    // The table of rows and the bar counts belong to the simple method's guide.
    QVERIFY(!texte.contains(QStringLiteral("<table")));
    QVERIFY(!texte.contains(QStringLiteral("barres de")));
    QVERIFY(texte.contains(QStringLiteral("src=\":/images/zome/zomAngle\"")));
    QVERIFY(texte.endsWith(QStringLiteral(
        "<img height=\"502\" width=\"601\" src=\":/images/zome/zomLosangePhoto\" /></p>")));
    // Any other method: the general note and the reminder only.
    const QString autre = zomeDe(2, 13, 5.1, 0.3, 9).texteAideConstruction();
    QVERIFY(autre.contains(QStringLiteral("B) Rappel")));
    QVERIFY(autre.endsWith(QStringLiteral("<strong>4.90 m</strong></p><p><br /></p>")));
}

// Every picture a guide names is embedded, at the size the guide gives it.
void tst_zomeTextes::imagesDuGuide()
{
    // The pattern depends on the exact attribute order, height before width. A tag written
    // otherwise would be skipped silently, which the count at the end catches.
    const QRegularExpression balise(
        QStringLiteral("<img height=\"(\\d+)\" width=\"(\\d+)\" src=\"([^\"]+)\" />"));
    int images = 0;
    for (int methode : {methodeLosanges, methodeSimple}) {
        QRegularExpressionMatchIterator i =
            balise.globalMatch(zomeDe(methode, 13, 5.1, 0.3, 9).texteAideConstruction());
        while (i.hasNext()) {
            const QRegularExpressionMatch m = i.next();
            // The captured source is a resource path starting with ":/", which QImage reads from
            // the program itself; the image is null when the resource is absent or unreadable.
            const QImage image(m.captured(3));
            QVERIFY2(!image.isNull(), qPrintable(m.captured(3)));
            // The captures are swapped because QSize takes the width first.
            QCOMPARE(image.size(), QSize(m.captured(2).toInt(), m.captured(1).toInt()));
            ++images;
        }
    }
    // Two pictures for each guide. Without this count, a pattern that matched nothing would let
    // the test pass.
    QCOMPARE(images, 4);
}

// The class is declared in a .cpp file, so the moc file included after this line has to stay: it
// holds the meta-object code that Q_OBJECT requires.
ENREGISTRER_TEST(tst_zomeTextes)

#include "tst_zomeTextes.moc"
