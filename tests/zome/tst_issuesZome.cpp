#include "lanceurTests.h"

#include "forceBrute.h"
#include "issuesNommees.h"
#include "issuesZome.h"
#include "zome.h"

#include <random>

Q_DECLARE_METATYPE(parametresZome)

// Every refusal of the zome names, with figures, a change of the form's
// boxes with which the zome that the tab builds stands; a box the tab's
// checks correct is set to a value with which it stands.
class tst_issuesZome : public QObject
{
    Q_OBJECT
private slots:
    void refusNommentUneIssue_data();
    void refusNommentUneIssue();
    void grille();
    void correctionsConstruisent();
    void borneDuNombreDeForme();
    void issuesLesPlusProches();
};

namespace {

parametresZome zomeDe(int methode, int ordre, double forme, double echelle, int rangees,
                      double epaisseur = 4, double retombee = 20)
{
    return {methode, ordre, forme, echelle, rangees, epaisseur, retombee};
}

QStringList fautesDeLIssue(const parametresZome &p)
{
    zome z;
    z.setParametres(p);
    if (z.geometrieValide())
        return {QStringLiteral("construit")};
    const QString message = z.messageZome();
    if (!message.startsWith(z.raisonDuRefus()))
        return {QStringLiteral("raison perdue : ") + message};
    const issueLue<parametresZome> lue = lireIssue(boitesIssueZome(p.methode), p, message);
    QStringList fautes = lue.fautes;
    const QString cause = causeRefusZome(lue.valeurs);
    if (!cause.isEmpty())
        fautes << QStringLiteral("refusé avec l'issue (") + cause + QStringLiteral(") : ")
                      + message;
    return fautes;
}

bool construit(const parametresZome &p)
{
    return causeRefusZome(p).isEmpty();
}

} // namespace

void tst_issuesZome::refusNommentUneIssue_data()
{
    QTest::addColumn<parametresZome>("valeurs");
    QTest::addColumn<int>("etat");
    QTest::newRow("échelle 0") << zomeDe(methodeLosanges, 13, 5.1, 0, 9) << int(zome::EchelleNulle);
    QTest::newRow("échelle 0, simple")
        << zomeDe(methodeSimple, 13, 5.1, 0, 9) << int(zome::EchelleNulle);
    QTest::newRow("échelle 0.01") << zomeDe(methodeLosanges, 13, 5.1, 0.01, 9)
                                  << int(zome::ChevronsImpossibles);
    QTest::newRow("planches épaisses")
        << zomeDe(methodeLosanges, 30, 12, 0.5, 20, 40, 100) << int(zome::ChevronsImpossibles);
    QTest::newRow("ordre 2") << zomeDe(methodeLosanges, 2, 5.1, 0.3, 2)
                             << int(zome::OrdreTropPetit);
    QTest::newRow("rangées") << zomeDe(methodeSimple, 8, 5.1, 0.3, 9)
                             << int(zome::RangeesImpossibles);
    QTest::newRow("forme") << zomeDe(methodeSimple, 13, 1, 0.3, 9) << int(zome::FormeTropPetite);
    QTest::newRow("forme, losanges")
        << zomeDe(methodeLosanges, 13, 4.05, 1, 9) << int(zome::FormeTropPetite);
}

void tst_issuesZome::refusNommentUneIssue()
{
    QFETCH(parametresZome, valeurs);
    QFETCH(int, etat);
    zome z;
    z.setParametres(valeurs);
    QCOMPARE(int(z.etatZome()), etat);
    const QStringList fautes = fautesDeLIssue(valeurs);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
}

// Over a grid of zomes framed in rhombi, every refusal names a way out
// that builds.
void tst_issuesZome::grille()
{
    int refus = 0;
    QStringList fautes;
    for (int ordre : {3, 7, 13, 40})
        for (double forme : {0.0, 2.0, 8.0, 30.0})
            for (double echelle : {0.0, 0.05, 0.5, 5.0})
                for (int rangees : {2, 9, 40})
                    for (double retombee : {5.0, 60.0}) {
                        const parametresZome p =
                            zomeDe(methodeLosanges, ordre, forme, echelle, rangees, 4, retombee);
                        zome z;
                        z.setParametres(p);
                        if (z.geometrieValide())
                            continue;
                        ++refus;
                        fautes << fautesDeLIssue(p);
                    }
    qInfo("%d zomes refusés", refus);
    QVERIFY(refus > 50);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
}

// The tab's chain of checks: the order, then the rows and the shape number
// it brings, each set to a value with which the zome is built.
void tst_issuesZome::correctionsConstruisent()
{
    // Order 2 typed with the rhombi: the order and the rows it sets build.
    parametresZome p = zomeDe(methodeLosanges, 2, 5.1, 0.3, 9);
    const correctionZome ordre = verifierOrdreZome(p);
    QVERIFY(ordre.necessaire);
    p.nombreOrdre = int(ordre.valeur);
    QVERIFY(p.nombreOrdre >= 3);
    const correctionZome rangees = verifierRangeesZome(p);
    if (rangees.necessaire)
        p.rangees = int(rangees.valeur);
    const correctionZome forme = verifierNombreFormeZome(p);
    if (forme.necessaire)
        p.nombreForme = forme.valeur;
    QVERIFY2(construit(p), qPrintable(causeRefusZome(p)));

    // A shape number typed below its bound at order 4: the value set builds.
    parametresZome q = zomeDe(methodeLosanges, 4, 1, 0.3, 4);
    const correctionZome c = verifierNombreFormeZome(q);
    QVERIFY(c.necessaire);
    QVERIFY(c.valeur >= borneNombreFormeZome(4));
    QCOMPARE(QString::number(c.valeur, 'f', 2).toDouble(), c.valeur);
    q.nombreForme = c.valeur;
    QVERIFY2(construit(q), qPrintable(causeRefusZome(q)));
    QVERIFY2(c.texte.contains(QString::number(c.valeur, 'f', 2)), qPrintable(c.texte));
    // The nearest: a hundredth less is refused or below the bound.
    q.nombreForme = c.valeur - 0.01;
    QVERIFY(!construit(q));

    // Rows typed above the order: the value set builds, where a number of
    // rows up to the order does; else it is the order.
    for (int n : {3, 5, 8, 13}) {
        parametresZome r = zomeDe(methodeLosanges, n, 5.1, 0.3, 20);
        bool unConstruit = false;
        for (int k = 2; k <= n; ++k) {
            parametresZome t = r;
            t.rangees = k;
            unConstruit = unConstruit || construit(t);
        }
        const correctionZome cr = verifierRangeesZome(r);
        QVERIFY(cr.necessaire);
        QVERIFY(cr.valeur <= n && cr.valeur >= 2);
        r.rangees = int(cr.valeur);
        QCOMPARE(construit(r), unConstruit);
        if (!unConstruit)
            QCOMPARE(cr.valeur, double(n));
    }
}

// The bound the warning writes is one that the typed value misses, the
// smallest value of the box that passes, and the value set.
void tst_issuesZome::borneDuNombreDeForme()
{
    const correctionZome c = verifierNombreFormeZome(9.71, 30);
    QVERIFY(c.necessaire);
    QCOMPARE(c.valeur, 9.72);
    QCOMPARE(c.texte, QStringLiteral("Le nombre de forme, dans notre cas, doit être au moins égal "
                                     "à 9.72."));
    QVERIFY(!verifierNombreFormeZome(9.72, 30).necessaire);
}

// The way out named is the nearest that a search of every box, pair and
// triple finds (within a quarter of its change, in no more boxes), and
// builds: zomes whose shape number a file left below its bound while their
// boards are too deep for the rhombi (mended by the shape and the scale),
// one whose nearest pair lies between the corners of the values that build
// (order 4), and zomes drawn at random over the boxes' ranges, a third of
// them with the shape number below its bound.
void tst_issuesZome::issuesLesPlusProches()
{
    QVector<parametresZome> refus{zomeDe(methodeLosanges, 40, 12.72, 0.3, 20, 15, 100),
                                  zomeDe(methodeLosanges, 25, 7.95, 0.07, 24, 6.2, 98),
                                  zomeDe(methodeLosanges, 25, 7.63, 0.04, 23, 6.1, 7.8),
                                  zomeDe(methodeLosanges, 35, 11.21, 0.02, 27, 2.1, 92.5),
                                  zomeDe(methodeLosanges, 4, 0.95, 0.96, 2, 39.6, 93.6)};
    std::mt19937 alea(7);
    const auto reel = [&](double a, double b) {
        return std::uniform_real_distribution<>(a, b)(alea);
    };
    const auto entier = [&](int a, int b) { return std::uniform_int_distribution<>(a, b)(alea); };
    const auto arrondi = [](double v, double pas) { return std::round(v / pas) * pas; };
    for (int k = 0; refus.size() < 60; ++k) {
        parametresZome p;
        p.methode = entier(0, 1);
        p.nombreOrdre = entier(3, 60);
        p.rangees = entier(2, std::min(50, p.nombreOrdre));
        const double borne = borneNombreFormeZome(p.nombreOrdre);
        p.nombreForme = arrondi(k % 3 ? borne + reel(0, 10) : borne - reel(0, 0.5), 0.01);
        p.echelle = arrondi(std::exp(reel(std::log(0.01), std::log(20.0))), 0.01);
        p.epaisseurCm = arrondi(std::exp(reel(0, std::log(60.0))), 0.1);
        p.retombeeCm = arrondi(std::exp(reel(std::log(5), std::log(300.0))), 0.1);
        zome z;
        z.setParametres(p);
        if (!z.geometrieValide())
            refus << p;
    }
    QStringList fautes;
    QVector<double> rapports;
    for (const parametresZome &p : refus) {
        zome z;
        z.setParametres(p);
        QVERIFY(!z.geometrieValide());
        const QVector<champIssue<parametresZome>> champs = boitesIssueZome(p.methode);
        const issueLue<parametresZome> lue = lireIssue(champs, p, z.messageZome());
        QVector<boiteIssue> boites;
        QVector<double> typees, nommees;
        for (const champIssue<parametresZome> &c : champs) {
            boites << c.boite;
            typees << c.lire(p);
            nommees << c.lire(lue.valeurs);
        }
        const forceBrute::issue brute =
            forceBrute::chercher(boites, typees, [&](const QVector<double> &v) {
                parametresZome q = p;
                for (int i = 0; i < champs.size(); ++i)
                    champs[i].ecrire(q, v[i]);
                return construit(q);
            });
        const forceBrute::issue nommee = forceBrute::entre(boites, typees, nommees);
        const QString cas = QStringLiteral("(%1, %2, %3, %4, %5, %6, %7) : ")
                                .arg(p.methode)
                                .arg(p.nombreOrdre)
                                .arg(p.nombreForme)
                                .arg(p.echelle)
                                .arg(p.rangees)
                                .arg(p.epaisseurCm)
                                .arg(p.retombeeCm);
        if (!lue.fautes.isEmpty() || !construit(lue.valeurs))
            fautes << cas + z.messageZome();
        else if (!forceBrute::assezPres(nommee, brute))
            fautes << cas
                          + QStringLiteral("%1 cases, %2 ; par force brute %3 cases, %4 : ")
                                .arg(nommee.boites)
                                .arg(nommee.ecart)
                                .arg(brute.boites)
                                .arg(brute.ecart)
                          + z.messageZome();
        else if (nommee.boites == brute.boites)
            rapports << (brute.ecart > 0 ? nommee.ecart / brute.ecart : 1);
    }
    std::sort(rapports.begin(), rapports.end());
    qInfo("%d zomes refusés, issue nommée au plus %.3f fois la plus proche par force brute",
          int(refus.size()), rapports.isEmpty() ? 0.0 : rapports.last());
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
}

ENREGISTRER_TEST(tst_issuesZome)
#include "tst_issuesZome.moc"
