/*
 * These tests build a cover from a set of parameters, ask it for its piece names, its HTML
 * explanation and its point tables, and compare them with fragments written out here. Most go
 * through calcul, which runs the real computation. The naming and table tests fill the cover's
 * lists by hand instead, so that the expected text depends on nothing but the list size or a few
 * known points. The comparisons are literal, so a change of wording, spacing or number format in
 * the cover has to be repeated here.
 */
#include "lanceurTests.h"

#include "toileHeliyourte.h"

#include <QImage>
#include <QRegularExpression>

// The cover's texts: piece names, the explanation with its quantities and
// pictures, and the point table of a piece.
class tst_toileHeliyourteTextes : public QObject
{
    Q_OBJECT
private slots:
    void nomsDesMorceaux();
    void tableMorceau_data();
    void tableMorceau();
    void tableHorsLimites();
    void bandesDePied_data();
    void bandesDePied();
    void quantites();
    void typeDeCouture_data();
    void typeDeCouture();
    void images();
    void toileImpossible();
    void laizeTropEtroite();
    void aucunNombreIndefini_data();
    void aucunNombreIndefini();
};

namespace {

// Decodes the literal as UTF-8, so that accented fragments compare equal to the cover's own text.
QString u(const char *texte)
{
    return QString::fromUtf8(texte);
}

// One call to setParametres is enough before a test reads the texts, the piece count or the cut
// pieces.
toileHeliyourte calcul(const parametresToile &p)
{
    toileHeliyourte t;
    t.setParametres(p);
    return t;
}

// A cover holding one cut piece of n points (i, -i / 10) for the table.
toileHeliyourte couvertureDe(int n)
{
    toileHeliyourte t;
    morceauToile m;
    // The integer is negated before the division, so the first point gets a plain 0.0 and not a
    // negative zero.
    for (int i = 0; i < n; ++i)
        m.contour.append(pointToile{double(i), -i / 10.0, 0});
    // Both lists receive one element, so index 0 exists in each of them.
    t.morceaux.append(morceauToile());
    t.morceauxDecoupes.append(m);
    return t;
}

// Start of each point table, with headings for two groups of columns side by side. tableMorceau
// compares the whole table with it character for character.
const char ENTETE[] =
    "<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>"
    "<td bgcolor=\"#cccc99\"></td><td bgcolor=\"#cccc99\"><p "
    "align=\"center\"><strong>X</strong></p></td>"
    "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td bgcolor=\"#cccc99\">"
    "<td bgcolor=\"#cccc99\"></td><td bgcolor=\"#cccc99\"><p "
    "align=\"center\"><strong>X</strong></p></td>"
    "<td bgcolor=\"#cccc99\"><p align=\"center\"><strong>Y</strong></p></td></tr>";

// The three cells of one point: its number, counted from 1, then the coordinates already formatted
// as text.
QString groupe(int numero, const QString &x, const QString &y)
{
    // The number fills %1 first; the two-string arg then fills %2 and %3 in a single pass.
    return QString("<td bgcolor=\"#cccc99\"><strong>%1</strong></td><td>%2</td><td>%3</td>")
        .arg(numero)
        .arg(x, y);
}

} // namespace

void tst_toileHeliyourteTextes::nomsDesMorceaux()
{
    // Only the size of this list is set, as the names come from a piece's rank and not from its
    // shape. After Z the letters double: index 26 gives AA and index 29 gives AD.
    toileHeliyourte t;
    t.morceaux.resize(30);
    const QStringList noms = t.listeMorceaux();
    QCOMPARE(noms.size(), 30);
    QCOMPARE(noms.first(), QString("Morceau A"));
    QCOMPARE(noms.at(25), QString("Morceau Z"));
    QCOMPARE(noms.at(26), QString("Morceau AA"));
    QCOMPARE(noms.at(29), QString("Morceau AD"));
}

void tst_toileHeliyourteTextes::tableMorceau_data()
{
    // An odd count leaves the last right-hand group blank, an even count fills it, and a single
    // point gives one row with its right half blank.
    QTest::addColumn<int>("points");
    QTest::newRow("impair") << 7;
    QTest::newRow("pair") << 6;
    QTest::newRow("un") << 1;
}

void tst_toileHeliyourteTextes::tableMorceau()
{
    QFETCH(int, points);
    const toileHeliyourte t = couvertureDe(points);
    // Half the points rounded up. Seven points make 4 rows, numbered 1 and 5, 2 and 6, 3 and 7,
    // then 4 beside blank cells.
    const int rangees = (points + 1) / 2;
    QString attendu = QString::fromLatin1(ENTETE);
    for (int r = 0; r < rangees; ++r) {
        attendu +=
            "<tr>" + groupe(r + 1, QString::number(r) + ".000", QString::number(-r / 10.0, 'f', 3));
        // The right-hand group continues the numbering where the left column ends, so points are
        // read down and not across.
        const int k = r + rangees;
        attendu += k < points ? groupe(k + 1, QString::number(k) + ".000",
                                       QString::number(-k / 10.0, 'f', 3))
                              : QString("<td bgcolor=\"#cccc99\"></td><td></td><td></td>");
        attendu += "</tr>";
    }
    attendu += "</tbody></table>";
    QCOMPARE(t.tableMorceau(0), attendu);
}

void tst_toileHeliyourteTextes::tableHorsLimites()
{
    const toileHeliyourte t = calcul(parametresToile());
    // Index 0 must give a table, which shows that the two empty results below come from the bounds
    // and not from an empty cover.
    QVERIFY(!t.tableMorceau(0).isEmpty());
    QVERIFY(t.tableMorceau(-1).isEmpty());
    QVERIFY(t.tableMorceau(t.nombreMorceaux()).isEmpty());
}

void tst_toileHeliyourteTextes::bandesDePied_data()
{
    QTest::addColumn<double>("laize");
    QTest::addColumn<int>("bandes");
    QTest::addColumn<QString>("largeur");
    // The expected width is the fabric width in centimetres shared between the bands: 120 / 5 =
    // 24.0. The last row checks that the count does not fall to zero on narrow fabric.
    QTest::newRow("defaut") << 2.5 << 10 << "25.0";
    QTest::newRow("1.2 m") << 1.2 << 5 << "24.0";
    QTest::newRow("0.3 m") << 0.3 << 1 << "30.0";
    QTest::newRow("0.1 m, au moins une bande") << 0.1 << 1 << "10.0";
}

void tst_toileHeliyourteTextes::bandesDePied()
{
    QFETCH(double, laize);
    QFETCH(int, bandes);
    QFETCH(QString, largeur);
    parametresToile p;
    p.largeurLaize = laize;
    p.largeurCouture = 0.5;
    const QString texte = calcul(p).texteExplication();
    QVERIFY(texte.contains(u(", que vous découperez en ") + QString::number(bandes)
                           + u(" bandes de ") + largeur + u(" cm de largeur")));
    // Perimeter for the default diameter of 8 m, which the parameters above leave unchanged. With
    // 10 bands it gives 25.13 / 10 = 2.51 ml, and 6.28 m² at a width of 2.5 m.
    const double P = 8 * 3.14159265;
    QVERIFY(texte.contains("<strong>" + QString::number(P / bandes, 'f', 2) + " ml</strong>"));
    QVERIFY(texte.contains("<strong>" + QString::number(P * laize / bandes, 'f', 2)
                           + u(" m²</strong>")));
}

void tst_toileHeliyourteTextes::quantites()
{
    const toileHeliyourte t = calcul(parametresToile());
    const QString texte = t.texteExplication();
    QVERIFY(texte.startsWith(u("<html><p>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Avant toute chose")));
    QVERIFY(texte.endsWith("<p><br /></p></html>"));
    // Walls: perimeter 8 pi, wall height 2 m.
    QVERIFY(texte.contains(u("Le périmètre de cette héliyourte est de <strong>25.13 m</strong>, la "
                             "hauteur des murs est de 2.00 m, soit une surface minimum de "
                             "<strong>50.27 m²</strong>. Surface à laquelle")));
    // Roof: the summed lengths of the pieces, times the fabric width.
    double S = 0;
    // The total is added up from the computed pieces, so this checks that the text agrees with the
    // cut and not that the cut itself is right.
    for (const morceauToile &m : t.morceauxDecoupes)
        S += m.longueur;
    QVERIFY(
        texte.contains(u("il faut, au maximum  <strong>") + QString::number(S, 'f', 2)
                       + u(" ml</strong> (mètres linéaires) de tissu de largeur de laize 2.50 m, "
                           "soit une surface maximum de <strong>")
                       + QString::number(S * 2.5, 'f', 2) + u(" m²</strong>.</p>")));
    // The four lettered sections, in order.
    int position = 0;
    // A title that is absent gives -1 and one out of order gives a smaller index, so the same
    // comparison fails for both and reports the title.
    for (const char *titre : {"A) Les Murs", "B) Le Toit", "C) La Capote", "D) La Couture"}) {
        const int i = texte.indexOf(u("<p><span style=\"font-size: 12pt; color: #ff9900;\"><strong>"
                                      "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;")
                                    + u(titre) + "</strong></span></p>");
        QVERIFY2(i > position, titre);
        position = i;
    }
    // The seam guide's link goes where the caller says.
    QVERIFY(t.texteExplication(QStringLiteral("https://guide.example/couture"))
                .contains("<a href=\"https://guide.example/couture\">ici</a>.</p>"));
    // The default cover must raise no warning.
    QVERIFY(!texte.contains("Attention"));
}

void tst_toileHeliyourteTextes::typeDeCouture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("mot");
    QTest::newRow("rabattue") << 0 << "rabattue";
    QTest::newRow("simple") << 1 << "simple";
}

void tst_toileHeliyourteTextes::typeDeCouture()
{
    QFETCH(int, type);
    QFETCH(QString, mot);
    parametresToile p;
    p.typeCouture = type;
    // 2.25 is exact in binary, so one decimal is a true tie; the expected 2.3 fixes the rounding
    // as upward.
    p.largeurCouture = 2.25;
    QVERIFY(calcul(p).texteExplication().contains(
        u("vous avez choisi une couture de type <strong>") + mot
        + u("</strong> de largeur <strong>2.3 cm</strong>.</p>")));
}

void tst_toileHeliyourteTextes::images()
{
    const QString texte = calcul(parametresToile()).texteExplication();
    QVERIFY(texte.contains("<p align=center><img height=\"565\" width=\"243\" "
                           "src=\":/images/hly/hlyToileMur\" /></p><p><br /></p>"));
    QVERIFY(texte.contains("<p align=center><img height=\"400\" width=\"600\" "
                           "src=\":/images/hly/hlyToileVue\" /></p>"));
    // The embedded pictures must have the size given in the HTML, or they would be shown
    // stretched. A resource that cannot be loaded has size 0 x 0 and fails here too.
    QCOMPARE(QImage(":/images/hly/hlyToileMur").size(), QSize(243, 565));
    QCOMPARE(QImage(":/images/hly/hlyToileVue").size(), QSize(600, 400));
}

void tst_toileHeliyourteTextes::toileImpossible()
{
    parametresToile p;
    p.diametreTonoo = 0.1;
    p.largeurCouture = 10;
    const QString texte = calcul(p).texteExplication();
    QVERIFY(texte.contains(u("La toile ne peut pas être découpée")));
    // No length of fabric may be quoted for a cover that cannot be cut, yet the document must
    // still be closed properly.
    QVERIFY(!texte.contains(" ml</strong>"));
    QVERIFY(texte.endsWith("</html>"));
}

void tst_toileHeliyourteTextes::laizeTropEtroite()
{
    parametresToile p;
    // Fabric 30 cm wide with 10 cm seams: the text has to say that it is too narrow and that a
    // single piece is used, unlike the impossible cover above.
    p.largeurLaize = 0.3;
    p.largeurCouture = 10;
    const QString texte = calcul(p).texteExplication();
    QVERIFY(texte.contains(u("trop étroite pour ses coutures")));
    QVERIFY(texte.contains(u("un seul morceau")));
}

void tst_toileHeliyourteTextes::aucunNombreIndefini_data()
{
    QTest::addColumn<double>("diametre");
    QTest::addColumn<double>("tonoo");
    QTest::addColumn<double>("laize");
    QTest::addColumn<double>("couture");
    QTest::addColumn<int>("pente");
    // Small and large values taken together, then a zero tonoo diameter, where a division or a
    // root could go wrong.
    QTest::newRow("minimums") << 1.0 << 0.2 << 0.1 << 0.0 << 5;
    QTest::newRow("maximums") << 50.0 << 9.9 << 50.0 << 20.0 << 80;
    QTest::newRow("tonoo nul") << 8.0 << 0.0 << 2.5 << 1.5 << 30;
}

void tst_toileHeliyourteTextes::aucunNombreIndefini()
{
    QFETCH(double, diametre);
    QFETCH(double, tonoo);
    QFETCH(double, laize);
    QFETCH(double, couture);
    QFETCH(int, pente);
    parametresToile p;
    p.diametre = diametre;
    p.diametreTonoo = tonoo;
    p.largeurLaize = laize;
    p.largeurCouture = couture;
    p.pente = pente;
    const toileHeliyourte t = calcul(p);
    // All the texts are joined, so one search covers the explanation, the names and each table.
    QString tout = t.texteExplication() + t.listeMorceaux().join(' ');
    for (int i = 0; i < t.nombreMorceaux(); ++i)
        tout += t.tableMorceau(i);
    // The search ignores case and word limits, so a French word such as "inférieur" or
    // "information" added to these texts would fail it as well.
    QVERIFY(
        !tout.contains(QRegularExpression("nan|inf", QRegularExpression::CaseInsensitiveOption)));
    // Looks for a cell holding a minus sign without digits, which the search for letters would
    // miss.
    QVERIFY(!tout.contains(QRegularExpression("<td>-</td>")));
}

ENREGISTRER_TEST(tst_toileHeliyourteTextes)
#include "tst_toileHeliyourteTextes.moc"
