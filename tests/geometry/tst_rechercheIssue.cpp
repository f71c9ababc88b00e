#include "lanceurTests.h"

#include "rechercheIssue.h"

#include <cmath>

namespace {

// A box of 0 to 10 with one decimal, named "x = v".
boiteIssue boite(const QString &nom, double minimum = 0, double maximum = 10, int decimales = 1,
                 int sens = 0)
{
    return {minimum, maximum, decimales,
            [nom](const QString &v) { return nom + QStringLiteral(" = ") + v; }, sens};
}

// A structure built when every condition holds; its cause is the first
// that fails, or one text for all when `uneCause`.
rechercheIssue::essai conditions(QVector<std::function<bool(const QVector<double> &)>> c,
                                 bool uneCause = false)
{
    return [c, uneCause](const QVector<double> &v) {
        for (int i = 0; i < c.size(); ++i)
            if (!c[i](v))
                return uneCause ? QStringLiteral("refus") : QString::number(i);
        return QString();
    };
}

} // namespace

class TestRechercheIssue : public QObject
{
    Q_OBJECT

private slots:
    void valeurLaPlusProche();
    void uneBoiteLaPlusPetiteSurSonEtendue();
    void deuxBoites_data();
    void deuxBoites();
    void troisBoites();
    void resserree();
    void echangee();
    void uneBoiteDeMoins();
    void rapprochee();
    void depuisDesValeursQuiConstruisent();
    void sensEtBornesDesBoites();
    void rechercheBornee();
    void phrases();
};

// The bisection lands on the first value of the box that builds, on
// either side, and the nearer side wins.
void TestRechercheIssue::valeurLaPlusProche()
{
    rechercheIssue r({boite("x")}, {1.0},
                     conditions({[](const QVector<double> &v) { return v[0] >= 3.7 - 1e-9; }}));
    QCOMPARE(r.plusProche(0, r.valeurs()), 3.7);
    rechercheIssue s({boite("x")}, {5.0}, conditions({[](const QVector<double> &v) {
                         return v[0] <= 1.2 + 1e-9 || v[0] >= 9.9 - 1e-9;
                     }}));
    QCOMPARE(s.plusProche(0, s.valeurs()), 1.2);
    rechercheIssue t({boite("x")}, {5.0},
                     conditions({[](const QVector<double> &) { return false; }}));
    QVERIFY(std::isnan(t.plusProche(0, t.valeurs())));
}

// Of two single boxes that build, the one changed least against its
// range is named: 10 of 100 before 0.15 of 1.
void TestRechercheIssue::uneBoiteLaPlusPetiteSurSonEtendue()
{
    rechercheIssue r({boite("a", 0, 100, 0), boite("b", 0, 1, 2)}, {50, 0.1},
                     conditions({[](const QVector<double> &v) {
                         return v[0] >= 60 - 1e-9 || v[1] >= 0.25 - 1e-9;
                     }}));
    QCOMPARE(r.uneBoite().size(), 2);
    const issueTrouvee issue = r.laPlusProche();
    QCOMPARE(issue.size(), 1);
    QCOMPARE(issue[0].boite, 0);
    QCOMPARE(issue[0].valeur, 60.0);
    QCOMPARE(r.phrase(issue), QStringLiteral("a = 60"));
}

void TestRechercheIssue::deuxBoites_data()
{
    QTest::addColumn<bool>("uneCause");
    QTest::newRow("causes distinctes") << false;
    QTest::newRow("une seule cause") << true;
}

// Two boxes that must both change: found whether the refusal tells its
// causes apart or not, each box at the least value that builds.
void TestRechercheIssue::deuxBoites()
{
    QFETCH(bool, uneCause);
    rechercheIssue r({boite("a"), boite("b"), boite("c")}, {1, 1, 1},
                     conditions({[](const QVector<double> &v) { return v[0] >= 5 - 1e-9; },
                                 [](const QVector<double> &v) { return v[1] >= 6.3 - 1e-9; }},
                                uneCause));
    const issueTrouvee issue = r.laPlusProche();
    QCOMPARE(issue.size(), 2);
    QVERIFY(r.construit(r.valeursAvec(issue)));
    QCOMPARE(r.valeursAvec(issue), (QVector<double>{5, 6.3, 1}));
    QCOMPARE(r.phrase(issue), QStringLiteral("a = 5.0 et b = 6.3"));
}

// Three boxes, among five, where two must change together and no pair
// builds: the box that lifts the first cause at its least value, and the
// two others each at the least value that builds with it. Of several,
// the nearest against the boxes' ranges.
void TestRechercheIssue::troisBoites()
{
    QVector<boiteIssue> boites;
    for (const char *nom : {"a", "b", "c", "d", "e"})
        boites << boite(nom);
    rechercheIssue r(boites, QVector<double>(5, 5),
                     conditions({[](const QVector<double> &v) { return v[0] >= 6 - 1e-9; },
                                 [](const QVector<double> &v) {
                                     return (v[1] <= 3 + 1e-9 && v[2] >= 7 - 1e-9)
                                            || (v[3] <= 1 + 1e-9 && v[4] >= 9 - 1e-9);
                                 }}));
    const issueTrouvee issue = r.laPlusProche();
    QCOMPARE(r.valeursAvec(issue), (QVector<double>{6, 3, 7, 5, 5}));
    QCOMPARE(r.phrase(issue), QStringLiteral("a = 6.0, b = 3.0 et c = 7.0"));
    QVERIFY(!r.epuisee());
}

// A way out whose boxes went further than needed is brought back toward
// the typed values, and a box whose typed value builds is left out.
void TestRechercheIssue::resserree()
{
    rechercheIssue r({boite("a"), boite("b")}, {2, 2}, conditions({[](const QVector<double> &v) {
                         return v[0] + v[1] >= 9 - 1e-9;
                     }}));
    const issueTrouvee serree = r.resserrer({{0, 9.5}, {1, 8}});
    QCOMPARE(serree.size(), 1);
    QCOMPARE(serree[0].boite, 1);
    QCOMPARE(serree[0].valeur, 7.0);
    const issueTrouvee deux = r.resserrer({{0, 6}, {1, 9}});
    QCOMPARE(r.valeursAvec(deux), (QVector<double>{2, 7}));
}

// A way out of two boxes, one of them moved far, is exchanged for a nearer
// one where another box mends the refusal instead; a way out that no
// exchange brings nearer is kept.
void TestRechercheIssue::echangee()
{
    rechercheIssue r({boite("a"), boite("b"), boite("c")}, {0, 0, 0},
                     conditions({[](const QVector<double> &v) {
                         return v[1] >= 1 - 1e-9 && (v[0] >= 8 - 1e-9 || v[2] >= 1 - 1e-9);
                     }}));
    const issueTrouvee issue = r.echanger({{0, 8}, {1, 1}});
    QCOMPARE(r.valeursAvec(issue), (QVector<double>{0, 1, 1}));
    QCOMPARE(r.phrase(issue), QStringLiteral("b = 1.0 et c = 1.0"));
    QCOMPARE(r.valeursAvec(r.echanger(issue)), (QVector<double>{0, 1, 1}));
    QVERIFY(r.echanger({}).isEmpty());
}

// A way out of three boxes where two of them, moved on further, build
// without the third: the way out in two boxes is named, though farther,
// each box brought back to the least value that builds; so is one of four
// boxes where three moved on build. One of two boxes is left as it is.
void TestRechercheIssue::uneBoiteDeMoins()
{
    rechercheIssue r({boite("a"), boite("b"), boite("c")}, {0, 0, 0},
                     conditions({[](const QVector<double> &v) {
                         return (v[0] >= 8 - 1e-9 && v[1] >= 8 - 1e-9)
                                || (v[0] >= 3 - 1e-9 && v[1] >= 3 - 1e-9 && v[2] >= 3 - 1e-9);
                     }}));
    const issueTrouvee trois{{0, 3}, {1, 3}, {2, 3}};
    QVERIFY(r.construit(r.valeursAvec(trois)));
    const issueTrouvee deux = r.reduire(trois, 1000);
    QCOMPARE(r.valeursAvec(deux), (QVector<double>{8, 8, 0}));
    QCOMPARE(r.valeursAvec(r.echanger(trois)), (QVector<double>{8, 8, 0}));
    QVERIFY(r.reduire({{0, 8}, {1, 8}}, 1000).isEmpty());
    // Four boxes, of which three moved on build without the fourth.
    rechercheIssue s({boite("a"), boite("b"), boite("c"), boite("d")}, {0, 0, 0, 0},
                     conditions({[](const QVector<double> &v) {
                         return (v[0] >= 8 - 1e-9 && v[1] >= 8 - 1e-9 && v[2] >= 8 - 1e-9)
                                || (v[0] >= 3 - 1e-9 && v[1] >= 3 - 1e-9 && v[2] >= 3 - 1e-9
                                    && v[3] >= 3 - 1e-9);
                     }}));
    QCOMPARE(s.valeursAvec(s.reduire({{0, 3}, {1, 3}, {2, 3}, {3, 3}}, 1000)),
             (QVector<double>{8, 8, 8, 0}));
}

// A way out of two boxes far from the typed values gives way to a pair of
// other boxes, nearer, that builds; a way out of one box is kept.
void TestRechercheIssue::rapprochee()
{
    rechercheIssue r({boite("a"), boite("b"), boite("c")}, {0, 0, 0},
                     conditions({[](const QVector<double> &v) {
                         return (v[0] >= 9 - 1e-9 && v[1] >= 9 - 1e-9)
                                || (v[0] >= 2 - 1e-9 && v[2] >= 2 - 1e-9) || v[1] >= 10 - 1e-9;
                     }}));
    QCOMPARE(r.valeursAvec(r.rapprocher({{0, 9}, {1, 9}})), (QVector<double>{2, 0, 2}));
    QCOMPARE(r.valeursAvec(r.rapprocher({{1, 10}})), (QVector<double>{0, 10, 0}));
}

// From values known to build, the typed ones are put back where the
// structure still builds.
void TestRechercheIssue::depuisDesValeursQuiConstruisent()
{
    rechercheIssue r({boite("a"), boite("b"), boite("c")}, {1, 9, 1},
                     conditions({[](const QVector<double> &v) { return v[0] >= 4 - 1e-9; },
                                 [](const QVector<double> &v) { return v[2] >= 3 - 1e-9; }}));
    const issueTrouvee issue = r.depuis({5, 5, 5});
    QCOMPARE(r.valeursAvec(issue), (QVector<double>{4, 9, 3}));
    QVERIFY(r.depuis({0, 0, 0}).isEmpty());
}

// A box is tried only on its own side and within its range; a value typed
// outside the range or not finite gives nothing.
void TestRechercheIssue::sensEtBornesDesBoites()
{
    auto construite = conditions({[](const QVector<double> &v) { return v[0] <= 2 + 1e-9; }});
    rechercheIssue haut({boite("x", 0, 10, 1, 1)}, {5}, construite);
    QVERIFY(haut.uneBoite().isEmpty());
    rechercheIssue bas({boite("x", 0, 10, 1, -1)}, {5}, construite);
    QCOMPARE(bas.uneBoite().value(0).value(0).valeur, 2.0);
    rechercheIssue dehors({boite("x", 3, 10, 1)}, {5}, construite);
    QVERIFY(dehors.uneBoite().isEmpty());
    rechercheIssue infini({boite("x")}, {qInf()}, construite);
    QVERIFY(infini.uneBoite().isEmpty());
}

// A structure that never builds ends the search of several boxes near its
// limit of trials, with nothing found.
void TestRechercheIssue::rechercheBornee()
{
    QVector<boiteIssue> boites;
    for (int i = 0; i < 8; ++i)
        boites << boite(QString::number(i), 0, 100, 2);
    rechercheIssue r(boites, QVector<double>(8, 50),
                     conditions({[](const QVector<double> &) { return false; }}), 3000);
    QVERIFY(r.laPlusProche().isEmpty());
    QVERIFY2(r.essais() < 3500, qPrintable(QString::number(r.essais())));
}

void TestRechercheIssue::phrases()
{
    QCOMPARE(rechercheIssue::ensemble({}), QString());
    QCOMPARE(rechercheIssue::ensemble({"a"}), QStringLiteral("a"));
    QCOMPARE(rechercheIssue::ensemble({"a", "b"}), QStringLiteral("a et b"));
    QCOMPARE(rechercheIssue::ensemble({"a", "b", "c"}), QStringLiteral("a, b et c"));
    QCOMPARE(rechercheIssue::enumeration({"a", "b", "c"}), QStringLiteral("a, b ou c"));
    QCOMPARE(rechercheIssue::enumeration({"a"}), QStringLiteral("a"));
}

ENREGISTRER_TEST(TestRechercheIssue)

#include "tst_rechercheIssue.moc"
