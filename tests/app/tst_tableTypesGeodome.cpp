#include "lanceurTests.h"

#include "fenPrincipale.h"
#include "geodome.h"
#include "palette.h"
#include "tableTypesGeodome.h"
#include "vuesFormulaire.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using namespace essaisFormulaire;
using TableTypes = geodome::TableTypes;

// Every cell's text fits its column on one line, and the table is as large
// as its rows and columns: nothing is cut off or left to scroll inside it.
void verifierTableEntiere(const tableTypesGeodome &table)
{
    const QAbstractItemModel *cellules = table.model();
    QFont gras = table.font();
    gras.setBold(true);
    const QFontMetrics normale(table.font()), grasse(gras);
    int hauteur = 0, largeur = 0;
    for (int l = 0; l < cellules->rowCount(); ++l) {
        QVERIFY(table.rowHeight(l) >= grasse.height());
        hauteur += table.rowHeight(l);
    }
    for (int c = 0; c < cellules->columnCount(); ++c) {
        largeur += table.columnWidth(c);
        for (int l = 0; l < cellules->rowCount(); ++l) {
            const QModelIndex index = cellules->index(l, c);
            const QFontMetrics &mesure =
                index.data(Qt::FontRole).value<QFont>().bold() ? grasse : normale;
            QVERIFY2(mesure.horizontalAdvance(index.data().toString()) < table.columnWidth(c),
                     qPrintable(index.data().toString()));
        }
    }
    QCOMPARE(table.height(), hauteur + 2 * table.frameWidth());
    QCOMPARE(table.width(), largeur + 2 * table.frameWidth());
}

// The colour drawn near the top-left corner of a cell, inside its grid.
QColor couleurCellule(const QImage &image, const tableTypesGeodome &table, int l, int c)
{
    const QPoint coin = table.viewport()->mapTo(
        &table, QPoint(table.columnViewportPosition(c), table.rowViewportPosition(l)));
    return image.pixelColor(coin + QPoint(2, 2));
}

} // namespace

// The type tables of the geodesic tab: whole at their natural size, with the
// report's colours, following each new calculation, and scrolled with their
// page.
class tst_tableTypesGeodome : public QObject
{
    Q_OBJECT
private slots:
    void tablesEntieres_data();
    void tablesEntieres();
    void defilementDeLaPage();
};

void tst_tableTypesGeodome::tablesEntieres_data()
{
    QTest::addColumn<int>("table");
    QTest::newRow("faces") << int(TableTypes::Faces);
    QTest::newRow("arêtes") << int(TableTypes::Montants);
    QTest::newRow("sommets") << int(TableTypes::Sommets);
}

// A dome cut with its sill has long vertex rows and border types; the same
// table then shows a dome of few types.
void tst_tableTypesGeodome::tablesEntieres()
{
    QFETCH(int, table);
    const auto laTable = TableTypes(table);
    geodome g;
    g.setParametres(0, 8, 7, 19.86, 13.84, 0, 1, 6);
    tableTypesGeodome vue;
    vue.montrer(&g, laTable);
    const int lignes = g.lignesTable(laTable);
    QVERIFY(lignes > 20);
    QCOMPARE(vue.model()->rowCount(), lignes);
    verifierTableEntiere(vue);

    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    const QImage image = vue.grab().toImage();
    image.save(QDir::temp().filePath(QStringLiteral("geodome-table-%1.png").arg(table)));
    const QColor tete(0xcc, 0xcc, 0x99);
    QCOMPARE(couleurCellule(image, vue, 0, 1), tete);
    QCOMPARE(couleurCellule(image, vue, lignes - 1, 0), tete);
    QCOMPARE(couleurCellule(image, vue, 1, 0), couleurPalette(0));
    QCOMPARE(couleurCellule(image, vue, 5, 0), couleurPalette(4));
    QCOMPARE(couleurCellule(image, vue, 5, 1), QColor(Qt::white));

    g.setParametres(2, 2, 0, 7, 4.2, 0, 0, 6);
    vue.montrer(&g, laTable);
    QCOMPARE(vue.model()->rowCount(), g.lignesTable(laTable));
    QVERIFY(g.lignesTable(laTable) < lignes);
    QCOMPARE(vue.model()->index(1, 0).data().toString(), g.celluleTable(laTable, 1, 0));
    verifierTableEntiere(vue);
}

// In its page the table is whole: it has nothing to scroll itself, so the
// wheel over it goes on to the page around it, which scrolls.
void tst_tableTypesGeodome::defilementDeLaPage()
{
    fenPrincipale f;
    f.resize(1000, 700);
    objet<QSpinBox>(f, "geoFrequenceA")->setValue(20);
    objet<QTabWidget>(f, "ongletsGeodome")->setCurrentIndex(2);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *table = objet<tableTypesGeodome>(f, "geoMontantTable");
    QVERIFY(objet<QScrollArea>(f, "scrollArea_10")->verticalScrollBar()->maximum() > 0);
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    verifierTableEntiere(*table);
}

ENREGISTRER_TEST(tst_tableTypesGeodome)

#include "tst_tableTypesGeodome.moc"
