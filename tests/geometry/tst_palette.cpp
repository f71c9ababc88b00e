/*
 * Checks two palette lookups, one giving a QColor and the other its lower-case hexadecimal text,
 * over a cycle of 76 indices that repeats 19 base colours four times. Each _data slot fills the
 * table that the slot of the same name then reads row by row through QFETCH, while the last test
 * walks the cycle itself. Negative indices count back from the end of the cycle.
 */
#include "lanceurTests.h"

#include "palette.h"

#include <climits>

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void couleurPalette_data();
    void couleurPalette();
    void nomCouleurPalette_data();
    void nomCouleurPalette();
    void basesRepeteesEtOpaques();
};

void TestPalette::couleurPalette_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QColor>("couleur");
    const QColor premiere(140, 91, 14);
    const QColor derniere(255, 138, 0);
    QTest::newRow("0") << 0 << premiere;
    QTest::newRow("19") << 19 << premiere;
    QTest::newRow("38") << 38 << premiere;
    QTest::newRow("57") << 57 << premiere;
    QTest::newRow("18") << 18 << derniere;
    QTest::newRow("75") << 75 << derniere;
    QTest::newRow("7") << 7 << QColor(37, 74, 169);
    // Out of the 76 entries the index wraps round.
    QTest::newRow("76") << 76 << premiere;
    QTest::newRow("-1") << -1 << derniere;
    QTest::newRow("-76") << -76 << premiere;
    QTest::newRow("-69") << -69 << QColor(37, 74, 169);
    // 2147483647 leaves 59 modulo 76, and 59 % 19 gives base colour 2. For INT_MIN the remainder
    // is -60, which wraps to 76 - 60 = 16.
    QTest::newRow("INT_MAX") << INT_MAX << QColor(107, 167, 214);
    QTest::newRow("INT_MIN") << INT_MIN << QColor(199, 238, 14);
}

void TestPalette::couleurPalette()
{
    QFETCH(int, indice);
    QFETCH(QColor, couleur);
    // The :: selects the global function; inside the class, the slot of the same name would hide
    // it.
    QCOMPARE(::couleurPalette(indice), couleur);
}

void TestPalette::nomCouleurPalette_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("nom");
    QTest::newRow("0") << 0 << "#8c5b0e";
    QTest::newRow("9") << 9 << "#a22900";
    QTest::newRow("14, zéros de tête") << 14 << "#00c181";
    QTest::newRow("15, minuscules") << 15 << "#848bf3";
    QTest::newRow("14 + 76") << 90 << "#00c181";
    QTest::newRow("-62") << -62 << "#00c181";
}

void TestPalette::nomCouleurPalette()
{
    QFETCH(int, indice);
    QFETCH(QString, nom);
    QCOMPARE(::nomCouleurPalette(indice), nom);
}

void TestPalette::basesRepeteesEtOpaques()
{
    for (int i = 0; i < 76; ++i) {
        QCOMPARE(::couleurPalette(i), ::couleurPalette(i % 19));
        QCOMPARE(::couleurPalette(i).alpha(), 255);
    }
    // The 19 base colours are all different.
    for (int i = 0; i < 19; ++i)
        for (int j = i + 1; j < 19; ++j)
            QVERIFY(::couleurPalette(i) != ::couleurPalette(j));
}

ENREGISTRER_TEST(TestPalette)

#include "tst_palette.moc"
