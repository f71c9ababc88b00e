#include "lanceurTests.h"

#include "domenidabeille.h"
#include "domesDeTest.h"
#include "issuesDome.h"
#include "issuesNommees.h"

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(parametresDome)

// Every refusal of the dome names, with figures, a change of the form's
// boxes with which the dome that the tab builds stands: each figure within
// its box, all of them entered together.
class tst_issuesDome : public QObject
{
    Q_OBJECT
private slots:
    void refusNommentUneIssue_data();
    void refusNommentUneIssue();
    void boitesNommees();
    void grille();
};

namespace {

parametresDome domeDe(int type, double hauteur, double sol, double tonoo, double rayon,
                      int losanges, double diagonale, double retombee, double epaisseur,
                      double decalage, double distance)
{
    parametresDome p;
    p.typeDome = type;
    p.hauteur = hauteur;
    p.diametreSol = sol;
    p.diametreTonoo = tonoo;
    p.rayonCourbure = rayon;
    p.nombreLosanges = losanges;
    p.diagonaleDernierLosange = diagonale;
    p.retombeeChevron = retombee;
    p.epaisseurChevron = epaisseur;
    p.decalageNoeud = decalage;
    p.distanceNoeudTonoo = distance;
    return p;
}

// The faults of the way out named by the refusal of the dome from `p`.
QStringList fautesDeLIssue(const parametresDome &p)
{
    domenidabeille d;
    d.setParametres(p);
    if (d.geometrieValide())
        return {QStringLiteral("construit")};
    const QString message = d.messageGeometrie();
    if (!message.startsWith(d.raisonDuRefus().section(QStringLiteral(" : "), 0, 0)))
        return {QStringLiteral("raison perdue : ") + message};
    const issueLue<parametresDome> lue = lireIssue(boitesIssueDome(p.typeDome), p, message);
    QStringList fautes = lue.fautes;
    // The reason's advice, where it gives one, names the boxes the way out
    // changes.
    const QString raison = message.section(QStringLiteral(". Le dôme se construit"), 0, 0);
    const QString conseil = raison.section(QStringLiteral(" modifiez "), 1);
    for (const QString &nom : boitesChangeesDome(p, lue.valeurs))
        if (raison.contains(QStringLiteral(" modifiez ")) && !conseil.contains(nom))
            fautes << QStringLiteral("boîte de l'issue non nommée (") + nom + QStringLiteral(") : ")
                          + message;
    // Through the tab's checks, then the whole calculation, not only the
    // quicker trial of the search.
    domenidabeille avecIssue;
    avecIssue.setParametres(lue.valeurs);
    const QString cause = causeRefusDome(lue.valeurs);
    if (!cause.isEmpty() || !avecIssue.geometrieValide())
        fautes << QStringLiteral("refusé avec l'issue (") + cause + avecIssue.raisonDuRefus()
                      + QStringLiteral(") : ") + message;
    return fautes;
}

} // namespace

void tst_issuesDome::refusNommentUneIssue_data()
{
    QTest::addColumn<parametresDome>("valeurs");
    QTest::addColumn<int>("etat");
    parametresDome p;
    p.hauteur = 6.5;
    p.diametreSol = 12;
    QTest::newRow("H 6.5, sol 12") << p << int(domenidabeille::ChevronsImpossibles);
    p = parametresDome();
    p.hauteur = 0;
    QTest::newRow("hauteur 0") << p << int(domenidabeille::ParametresImpossibles);
    p = parametresDome();
    p.rayonCourbure = 1;
    QTest::newRow("rayon 1 m") << p << int(domenidabeille::ProfilImpossible);
    QTest::newRow("profil trop haut")
        << domeDe(1, 2.92, 36.92, 1.66, 9.92, 42, 122.9, 29.6, 13.4, 7.2, 30.6)
        << int(domenidabeille::ProfilTropHaut);
    QTest::newRow("rangées") << domeDe(1, 2.21, 6.01, 4.42, 38.55, 28, 378.9, 51.6, 14.4, 9, 61.9)
                             << int(domenidabeille::RangeesImpossibles);
    QTest::newRow("un losange") << domeDe(0, 1.96, 2.42, 1.91, 36.12, 1, 106.4, 28.6, 7.8, 12, 2.3)
                                << int(domenidabeille::RangeesImpossibles);
    QTest::newRow("retombée") << domeDe(1, 4.54, 2.02, 0.66, 20.59, 4, 74.6, 46.1, 11.4, 14.6, 8.2)
                              << int(domenidabeille::RetombeeTropGrande);
    QTest::newRow("tonoo") << domeDe(0, 19.95, 37.37, 4.79, 39.96, 12, 159.2, 23.9, 13.7, 46.8,
                                     84.6)
                           << int(domenidabeille::TonooInaccessible);
    QTest::newRow("tonoo, non sphérique")
        << domeDe(1, 12.06, 27.19, 11.2, 8.7, 15, 57.7, 47.2, 8.8, 1.7, 62.4)
        << int(domenidabeille::TonooInaccessible);
    QTest::newRow("chevron court")
        << domeDe(0, 13.92, 24.74, 2.63, 11.95, 39, 356.2, 31.1, 14.6, 3.9, 61.5)
        << int(domenidabeille::ChevronTropCourt);
    QTest::newRow("chevrons, deux cases")
        << domeDe(0, 1.95, 4.72, 0.77, 14.9, 5, 58.2, 55.9, 12, 42, 62.3)
        << int(domenidabeille::ChevronsImpossibles);
    QTest::newRow("chevrons, petit sol")
        << domeDe(0, 11.78, 1.35, 0.96, 19.35, 38, 187.5, 16.9, 16.8, 27.6, 7)
        << int(domenidabeille::ChevronsImpossibles);
}

void tst_issuesDome::refusNommentUneIssue()
{
    QFETCH(parametresDome, valeurs);
    QFETCH(int, etat);
    domenidabeille d;
    d.setParametres(valeurs);
    QCOMPARE(int(d.etatGeometrie()), etat);
    const QStringList fautes = fautesDeLIssue(valeurs);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
    // The figures read back are the way out found.
    const issueParametres<parametresDome> issue = chercherIssueDome(valeurs);
    QVERIFY(issue.trouvee);
    QVERIFY(d.messageGeometrie().endsWith(issue.phrase + QStringLiteral(".")));
}

// The boxes a refusal names are those its way out changes: a ground of
// 12 m under a dome 6.5 m high is built with another radius, which the
// sentence names alone, not the four boxes the reason suggests.
void tst_issuesDome::boitesNommees()
{
    parametresDome p;
    p.hauteur = 6.5;
    p.diametreSol = 12;
    domenidabeille d;
    d.setParametres(p);
    QCOMPARE(int(d.etatGeometrie()), int(domenidabeille::ChevronsImpossibles));
    const issueParametres<parametresDome> issue = chercherIssueDome(p);
    QVERIFY(issue.trouvee);
    QCOMPARE(boitesChangeesDome(p, issue.valeurs),
             QStringList{QStringLiteral("le rayon de courbure")});
    QCOMPARE(d.messageGeometrie(),
             QStringLiteral("Les chevrons ne peuvent pas être taillés avec ces valeurs : modifiez "
                            "le rayon de courbure. Le dôme se construit par exemple avec ")
                 + issue.phrase + QStringLiteral("."));
}

// Over a grid of domes of both types, every refusal names a way out that
// builds; the search's trial builds what the calculation builds.
void tst_issuesDome::grille()
{
    int refus = 0;
    QStringList fautes;
    for (int type : {0, 1})
        for (double hauteur : {0.5, 8.0})
            for (double sol : {2.0, 40.0})
                for (int losanges : {3, 40})
                    for (double diagonale : {5.0, 150.0}) {
                        parametresDome p;
                        p.typeDome = type;
                        p.hauteur = hauteur;
                        p.diametreSol = sol;
                        p.diametreTonoo = std::min(p.diametreTonoo, sol / 2);
                        p.rayonCourbure = std::max(p.rayonCourbure, std::ceil(sol * 50) / 100);
                        p.nombreLosanges = losanges;
                        p.diagonaleDernierLosange = diagonale;
                        if (!verificationRayonDome(p).accepte)
                            p.rayonCourbure = demiCordeDome(p) + 0.05;
                        domenidabeille d;
                        d.setParametres(p);
                        if (domenidabeille::causeDuRefus(p).isEmpty() != d.geometrieValide())
                            fautes << QStringLiteral("essai de la recherche ") + d.raisonDuRefus();
                        if (d.geometrieValide())
                            continue;
                        ++refus;
                        fautes << fautesDeLIssue(p);
                    }
    qInfo("%d dômes refusés", refus);
    QVERIFY(refus > 5);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
}

ENREGISTRER_TEST(tst_issuesDome)
#include "tst_issuesDome.moc"
