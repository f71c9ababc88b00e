/*
 * Checks the HTML that a geodome writes about itself: tables of faces, struts and vertices, their
 * introductory texts and the construction guide. Each test builds its own local dome, calls
 * setParametres first, and then reads the strings and the geometry from that same object, so no
 * state passes from one test to another. Expected values come from the dome's lists and measuring
 * methods or from literal HTML fragments. The matching is literal down to tags and spaces, so a
 * change of markup in the reports has to be repeated here.
 */
#include "lanceurTests.h"

#include "geodome.h"
#include "palette.h"

#include <QRegularExpression>
#include <QVector3D>
#include <cmath>

// Needed for the parameter set to travel through QTest::addColumn and QFETCH, which store their
// values in QVariant-like typed columns.
Q_DECLARE_METATYPE(parametresGeodome)

// The geodesic report texts and tables, checked against the geometry of the
// dome: the TOTAL rows hold the counts, the roof area and the strut length
// measured on the coordinates.
class tst_geodomeTextes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, and calls the slot of the same name ending in
    // _data beforehand to fill its rows.
    void totaux_data();
    void totaux();
    void largeursDesTables();
    void domeSansType();
    void guide_data();
    void guide();
    void listesDesSommets();
    void couleursAuDelaDeLaPalette();
    void aucunNombreIndefini_data();
    void aucunNombreIndefini();
};

namespace {

QVector3D point(const geodome &g, int v)
{
    // QVector3D holds floats, so lengths and areas computed from these points carry single
    // precision only; the comparisons in totaux() leave room for that.
    return QVector3D(g.sommets[v].x, g.sommets[v].y, g.sommets[v].z);
}

// The texts of the cells of the TOTAL row, tags removed.
QStringList celluleTotal(const QString &table)
{
    // The row is read from the word TOTAL up to its closing tr, so entry 0 belongs to the label
    // cell and the values start at entry 1.
    const int debut = table.indexOf(QStringLiteral("TOTAL"));
    const QString ligne = table.mid(debut, table.indexOf(QStringLiteral("</tr>"), debut) - debut);
    QStringList cellules;
    // Cutting at "</td" leaves a stray ">" at the head of each later piece. The second half of the
    // pattern, anchored at the start, removes it, while the first half removes whole tags. The
    // piece after the last cell also stays in the list.
    for (const QString &c : ligne.split(QStringLiteral("</td")))
        cellules
            << QString(c).remove(QRegularExpression(QStringLiteral("<[^>]*>|^[^>]*>"))).trimmed();
    return cellules;
}

// Counts the rows that open with a coloured cell naming a type, such as f12 for the letter f. The
// digits required after the letter keep the heading and TOTAL rows out of the count.
int lignesDeType(const QString &table, char lettre)
{
    return table.count(QRegularExpression(
        QStringLiteral("<tr><td bgcolor=\"#[0-9a-f]{6}\"><p align=\"center\"><strong>")
        + QLatin1Char(lettre) + QStringLiteral("\\d+</strong>")));
}

// Sets the five values that vary most between the tests; the other fields, such as
// sabliereHorizontale and angleRotation, keep their defaults and are changed by the caller.
parametresGeodome parametres(int solide, int a, int b, double diametre, double hauteur)
{
    parametresGeodome p;
    p.solideBase = solide;
    p.frequenceA = a;
    p.frequenceB = b;
    p.diametre = diametre;
    p.hauteur = hauteur;
    return p;
}

} // namespace

void tst_geodomeTextes::totaux_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::newRow("defaut") << parametresGeodome();
    // The lambda is called on the spot, because sabliereHorizontale is not among the arguments of
    // parametres().
    QTest::newRow("octaedre 4,1 sablière") << [] {
        parametresGeodome p = parametres(1, 4, 1, 9, 5);
        p.sabliereHorizontale = 1;
        return p;
    }();
    QTest::newRow("tetraedre sphere") << parametres(0, 3, 2, 6, 10);
}

void tst_geodomeTextes::totaux()
{
    QFETCH(parametresGeodome, p);
    geodome g;
    g.setParametres(p);
    double aire = 0, longueur = 0;
    // Half the length of the cross product of two sides is the area of a triangle, whatever the
    // order of its corners.
    for (const faceGeo &f : g.faces)
        aire += QVector3D::crossProduct(point(g, f.sommets[1]) - point(g, f.sommets[0]),
                                        point(g, f.sommets[2]) - point(g, f.sommets[0]))
                    .length()
                / 2;
    for (const arete &a : g.aretes)
        longueur += (point(g, a.sommet1) - point(g, a.sommet2)).length();

    const QString faces = g.tableFaces(false);
    QStringList total = celluleTotal(faces);
    QCOMPARE(total.value(1), QString::number(g.faces.size()));
    QCOMPARE(total.value(2), QString::number(g.surfaceDeToit(), 'f', 2));
    // The margin joins a relative part for float precision and 0.01 for the rounding to two
    // decimals: for an area of 100 it is 0.11.
    QVERIFY(std::abs(total.value(2).toDouble() - aire) < 1e-3 * aire + 0.01);
    // Twelve pieces mean eleven closing td tags after the label, since the remainder behind the
    // last one counts too.
    QCOMPARE(total.size(), 12);
    QCOMPARE(lignesDeType(faces, 'f'), g.typesFaces.size());

    const QString montants = g.tableMontants();
    total = celluleTotal(montants);
    QCOMPARE(total.value(1), QString::number(g.aretes.size()));
    QVERIFY(total.value(2).endsWith(QStringLiteral(" m")));
    // The unit is checked just before, so chopping two characters removes exactly " m" and leaves
    // a number to convert.
    QVERIFY(std::abs(total.value(2).chopped(2).toDouble() - longueur) < 1e-3 * longueur + 0.01);
    QCOMPARE(lignesDeType(montants, 'a'), g.typesAretes.size());
    QVERIFY(g.texteMontants().contains(QStringLiteral(" :<strong> ")
                                       + QString::number(g.metrageLineaire(), 'f', 2)
                                       + QStringLiteral("</strong> m.</p>")));

    const QString sommets = g.tableSommets(false);
    total = celluleTotal(sommets);
    QCOMPARE(total.value(1), QString::number(g.sommets.size()));
    QCOMPARE(lignesDeType(sommets, 's'), g.typesSommets.size());
    // The text gives the roof area with one decimal where the table gives two, so an area of 12.34
    // reads 12.3 here.
    QVERIFY(g.texteFaces().contains(QStringLiteral(" :<strong> ")
                                    + QString::number(g.surfaceDeToit(), 'f', 1)
                                    + QStringLiteral("</strong> m².</p>")));
}

void tst_geodomeTextes::largeursDesTables()
{
    geodome g;
    g.setParametres(parametresGeodome());
    QVERIFY(g.tableFaces(false).startsWith(
        QStringLiteral("<table width=\"800\" cellpadding=\"2\" border=\"1\"")));
    // With true the width attribute disappears but the space before it remains, hence the double
    // space in the expected tag.
    QVERIFY(
        g.tableFaces(true).startsWith(QStringLiteral("<table  cellpadding=\"2\" border=\"1\"")));
    QVERIFY(g.tableSommets(false).startsWith(QStringLiteral("<table width=\"850\" cellpadding")));
    QVERIFY(g.tableSommets(true).startsWith(QStringLiteral("<table  cellpadding")));
    QVERIFY(g.tableMontants().startsWith(
        QStringLiteral("<table cellpadding=\"2\" border=\"1\" align=\"center\"><tbody><tr>")));
    for (const QString &t : {g.tableFaces(false), g.tableMontants(), g.tableSommets(true)})
        QVERIFY(t.endsWith(QStringLiteral("</tr></tbody></table>")));
    // The first face type on palette colour 0.
    QVERIFY(g.tableFaces(false).contains(
        QStringLiteral("<tr><td bgcolor=\"#8c5b0e\"><p align=\"center\"><strong>f0</strong>")));
}

// A dome reduced to a single point: empty tables with their TOTAL rows.
void tst_geodomeTextes::domeSansType()
{
    geodome g;
    // Height 0.5 for a diameter of 100 gives so flat a cap that one vertex is left, with no face
    // or strut to add up.
    g.setParametres(parametres(2, 3, 0, 100, 0.5));
    QCOMPARE(g.sommets.size(), 1);
    QStringList total = celluleTotal(g.tableFaces(false));
    QCOMPARE(total.mid(1, 2), QStringList({"0", "0.00"}));
    total = celluleTotal(g.tableMontants());
    QCOMPARE(total.mid(1, 2), QStringList({"0", "0.00 m"}));
    // The point has no neighbour, hence no vertex type to count it.
    QCOMPARE(celluleTotal(g.tableSommets(false)).value(1), QStringLiteral("0"));
    QVERIFY(g.texteMontants().contains(QStringLiteral(":<strong> 0.00</strong> m.")));
}

void tst_geodomeTextes::guide_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<QString>("sabliere");
    parametresGeodome tetra = parametres(0, 2, 0, 7, 4.2);
    // The angle is set to 30, yet the expected text is 0° for this solid.
    tetra.angleRotation = 30;
    QTest::newRow("tetraedre") << tetra << "III 2 0"
                               << "0°"
                               << "non";
    parametresGeodome ico = parametres(2, 3, 1, 7, 4.2);
    ico.sabliereHorizontale = 1;
    QTest::newRow("icosaedre") << ico << "V 3 1"
                               << "32°"
                               << "oui";
    // The row above keeps its own copy of the parameters, so ico can be altered again. The
    // expected angle is the one set plus 32: -90 + 32 = -58.
    ico.angleRotation = -90;
    QTest::newRow("icosaedre tourne") << ico << "V 3 1"
                                      << "-58°"
                                      << "oui";
    QTest::newRow("octaedre") << parametres(1, 5, 0, 7, 4.2) << "IV 5 0"
                              << "0°"
                              << "non";
}

void tst_geodomeTextes::guide()
{
    QFETCH(parametresGeodome, p);
    QFETCH(QString, code);
    QFETCH(QString, rotation);
    QFETCH(QString, sabliere);
    geodome g;
    g.setParametres(p);
    const QString texte = g.texteAideConstruction();
    const QString ligne =
        QStringLiteral("<p>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;- ");
    QVERIFY(texte.contains(ligne + QStringLiteral("Type de géodome : <strong>") + code
                           + QStringLiteral("</strong> (")));
    QVERIFY(texte.contains(QStringLiteral("Angle de rotation : <strong>") + rotation
                           + QStringLiteral("</strong></p>")));
    QVERIFY(texte.contains(QStringLiteral("Sablière horizontale : <strong>") + sabliere
                           + QStringLiteral("</strong></p>")));
    // The measures are compared with the dome's own methods, which proves that text and methods
    // agree, not that the geometry is right.
    QVERIFY(texte.contains(QStringLiteral("Diamètre au sol, pour implantation : <strong>")
                           + QString::number(g.diametreSol(), 'f', 2)
                           + QStringLiteral(" m</strong></p>")));
    QVERIFY(texte.contains(QStringLiteral("Surface de couverture : <strong>")
                           + QString::number(g.surfaceDeToit(), 'f', 2)
                           + QStringLiteral(" m²</strong></p>")));
    QVERIFY(texte.contains(QStringLiteral("Volume approché : <strong>")
                           + QString::number(g.volume(), 'f', 2)
                           + QStringLiteral(" m3</strong></p>")));
}

// Complete vertex types close their lists with "->", border types do not.
void tst_geodomeTextes::listesDesSommets()
{
    geodome g;
    g.setParametres(parametresGeodome());
    const QString table = g.tableSommets(false);
    int complets = 0, bords = 0;
    for (int k = 0; k < g.typesSommets.size(); ++k) {
        const typeSommet &t = g.typesSommets[k];
        QString aretes;
        for (int a : t.typesAretesAutour)
            aretes += QStringLiteral("a") + QString::number(a) + QStringLiteral("->");
        // Each index has added its own arrow, so an open list loses the last two characters:
        // a0->a2-> becomes a0->a2.
        if (!t.complet)
            aretes.chop(2);
        (t.complet ? complets : bords)++;
        QVERIFY(table.contains(QStringLiteral("<p align=\"center\">") + aretes
                               + QStringLiteral("</p>")));
        // Name, number of vertices and oui or non are matched as one run of HTML, which ties them
        // to the same row.
        QVERIFY(table.contains(QStringLiteral("<strong>s") + QString::number(k)
                               + QStringLiteral("</strong></p></td><td><p align=\"center\">")
                               + QString::number(t.sommets.size())
                               + QStringLiteral("</p></td><td><p align=\"center\">")
                               + (t.complet ? "oui" : "non")));
    }
    // Without both kinds in the default dome, one of the two list forms would go untested.
    QVERIFY(complets > 0 && bords > 0);
}

// Past the 76 palette colours the rows take the colours again from the start.
void tst_geodomeTextes::couleursAuDelaDeLaPalette()
{
    geodome g;
    parametresGeodome p;
    p.frequenceA = 20;
    g.setParametres(p);
    // Guarantees that row f79 exists; its colour is number 3, as 79 - 76 = 3.
    QVERIFY(g.typesFaces.size() > 80);
    const QString table = g.tableFaces(true);
    QVERIFY(table.contains(QStringLiteral("<tr><td bgcolor=\"") + nomCouleurPalette(3)
                           + QStringLiteral("\"><p align=\"center\"><strong>f79</strong>")));
}

void tst_geodomeTextes::aucunNombreIndefini_data()
{
    QTest::addColumn<parametresGeodome>("p");
    // Extreme proportions and frequencies, where a division by a vanishing length or count would
    // show up in the texts.
    QTest::newRow("calotte") << parametres(2, 2, 0, 100, 0.5);
    QTest::newRow("petit et fin") << parametres(0, 30, 30, 1, 0.5);
    QTest::newRow("haut") << parametres(1, 2, 0, 1, 150);
}

void tst_geodomeTextes::aucunNombreIndefini()
{
    QFETCH(parametresGeodome, p);
    geodome g;
    g.setParametres(p);
    const QString tout = g.texteAideConstruction() + g.texteFaces() + g.texteMontants()
                         + g.texteSommets() + g.tableFaces(false) + g.tableMontants()
                         + g.tableSommets(false);
    // Unicode properties make accented letters count as word characters; otherwise a French word
    // such as "inférieur" would match as "inf" followed by a boundary.
    QVERIFY(!tout.contains(QRegularExpression(
        QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::UseUnicodePropertiesOption)));
    // A lone dash between two tags must not appear either.
    QVERIFY(!tout.contains(QStringLiteral(">-<")));
}

ENREGISTRER_TEST(tst_geodomeTextes)

#include "tst_geodomeTextes.moc"
