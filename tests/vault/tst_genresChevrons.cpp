#include "genresChevrons.h"
#include "lanceurTests.h"

#include <QSet>

class TestGenresChevrons : public QObject
{
    Q_OBJECT

private slots:
    void proprietesDesGenres_data();
    void proprietesDesGenres();
    void codesSansGenre();
};

void TestGenresChevrons::proprietesDesGenres_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("gauche");
    QTest::addColumn<int>("bas");
    QTest::addColumn<int>("haut");
    QTest::addColumn<int>("cle");
    QTest::addColumn<QString>("image");
    const int aucun = int(bordCoupe::aucun), riveG = int(bordCoupe::riveGauche),
              riveD = int(bordCoupe::riveDroite), sabliere = int(bordCoupe::sabliere),
              faitiere = int(bordCoupe::faitiere);
    const int colonne = int(cleGenre::colonne), rangee = int(cleGenre::rangee),
              propre = int(cleGenre::propre);
    const QString d = QStringLiteral(":/images/vna/vna");
    QTest::newRow("0") << 0 << false << riveG << aucun << colonne << d + "DroitCoupeBas";
    QTest::newRow("1") << 1 << false << sabliere << aucun << rangee << d + "DroitCoupeBas";
    QTest::newRow("2") << 2 << false << aucun << riveD << colonne << d + "DroitCoupeHaut";
    QTest::newRow("3") << 3 << false << aucun << faitiere << rangee << d + "DroitCoupeHaut";
    QTest::newRow("5") << 5 << false << riveG << faitiere << propre << d + "CoupeDeuxBouts";
    QTest::newRow("6") << 6 << false << sabliere << riveD << propre << d + "CoupeDeuxBouts";
    QTest::newRow("8") << 8 << true << aucun << riveG << colonne << d + "GaucheCoupeHaut";
    QTest::newRow("9") << 9 << true << sabliere << aucun << rangee << d + "GaucheCoupeBas";
    QTest::newRow("10") << 10 << true << riveD << aucun << colonne << d + "GaucheCoupeBas";
    QTest::newRow("11") << 11 << true << aucun << faitiere << rangee << d + "GaucheCoupeHaut";
    QTest::newRow("12") << 12 << true << sabliere << riveG << propre << d + "CoupeDeuxBouts";
    QTest::newRow("15") << 15 << true << riveD << faitiere << propre << d + "CoupeDeuxBouts";
}

void TestGenresChevrons::proprietesDesGenres()
{
    QFETCH(int, genre);
    const proprietesGenre &p = proprietes(genre);
    QCOMPARE(int(p.genre), genre);
    QTEST(p.pencheAGauche, "gauche");
    QTEST(int(p.bas), "bas");
    QTEST(int(p.haut), "haut");
    QTEST(int(p.cle), "cle");
    QTEST(QString::fromLatin1(p.image), "image");
    // The sentence says the lean and, for a corner rafter alone in its
    // type, speaks of one rafter.
    const QString penche = p.pencheAGauche ? QStringLiteral(" penché") + "s à gauche"
                                           : QStringLiteral(" penché") + "s à droite";
    QVERIFY(phraseGenre(genre, 2).startsWith(QStringLiteral("Ce sont des chevrons")));
    QVERIFY(phraseGenre(genre, 2).contains(penche));
    QCOMPARE(phraseGenre(genre, 1).startsWith(QStringLiteral("C'est un chevron")),
             p.cle == cleGenre::propre);
}

void TestGenresChevrons::codesSansGenre()
{
    QSet<int> codes;
    for (const proprietesGenre *p = debutGenres(); p != finGenres(); ++p)
        codes.insert(p->genre);
    QCOMPARE(codes.size(), 12);
    for (int code : {-1, 4, 7, 13, 14, 16}) {
        QVERIFY(!codes.contains(code));
        QCOMPARE(int(proprietes(code).genre), int(genreAucun));
        QVERIFY(proprietes(code).image == nullptr);
        QVERIFY(phraseGenre(code, 1).isEmpty());
    }
}

ENREGISTRER_TEST(TestGenresChevrons)
#include "tst_genresChevrons.moc"
