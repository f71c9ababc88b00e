#include "lanceurTests.h"

#include "formulaireVoute.h"
#include "issuesNommees.h"
#include "issuesVoute.h"

#include <cmath>
#include <random>

using namespace essaisVoute;

// Every refusal of the vault names, with figures, a change of the form's
// boxes with which the vault that the tab builds stands: each figure within
// its box, all of them entered together, the plank widened as the tab
// widens it where its width is not named.
class tst_issuesVoute : public QObject
{
    Q_OBJECT
private slots:
    void refusNommentUneIssue_data();
    void refusNommentUneIssue();
    void planchePlusLargeQueLaCase();
    void refusAuHasardNommentUneIssue();
    void refusCoutNommeUneIssue();
};

namespace {

QStringList fautesDeLIssue(const vouteNidAbeille &v)
{
    if (v.geometrieValide())
        return {QStringLiteral("construite")};
    const QString message = v.texteErreurGeometrie();
    if (!message.startsWith(v.raisonDuRefus()))
        return {QStringLiteral("raison perdue : ") + message};
    const formulaire &typees = v.parametres();
    const issueLue<formulaire> lue = lireIssue(boitesIssueVoute(typees.type), typees, message);
    QStringList fautes = lue.fautes;
    const QString cause = causeRefusVoute(lue.valeurs, typees.retombeeChevron);
    if (!cause.isEmpty())
        fautes << QStringLiteral("refusée avec l'issue (") + cause + QStringLiteral(") : ")
                      + message;
    vouteNidAbeille w;
    construireCommeLOnglet(w, lue.valeurs);
    if (!w.geometrieValide())
        fautes << QStringLiteral("refusée avec l'issue : ") + w.raisonDuRefus();
    return fautes;
}

} // namespace

void tst_issuesVoute::refusNommentUneIssue_data()
{
    QTest::addColumn<formulaire>("valeurs");
    QTest::addColumn<QString>("raison");
    formulaire f;
    f.hauteur = 0;
    QTest::newRow("hauteur 0") << f << QStringLiteral("au-dessus des sablières");
    f = formulaire();
    f.profondeur = 0.2;
    QTest::newRow("profondeur 0.2 m") << f << QStringLiteral("rives sont plus épaisses");
    QTest::newRow("planche de plus de 500 cm") << formulaireDe(
        {0, 39, 86.98, 93.85, 7.2, 66.35, 4, 94, 297.4, 10, 20, 10, 4, 30, 5, 15, 5})
                                               << QStringLiteral("trop étroites");
    QTest::newRow("trop étroites, une rangée") << formulaireDe(
        {1, 20, 19.88, 6.32, 2.41, 25.73, 1, 12.7, 62.3, 10, 20, 10, 4, 83, 5, 15, 5})
                                               << QStringLiteral("trop étroites");
    QTest::newRow("tour de l'arc")
        << formulaireDe({1, 15, 0.5, 6, 5, 3.55, 12, 6, 320, 20, 20, 10, 10, 10, 5, 15, 5})
        << QStringLiteral("en feraient le tour");
    QTest::newRow("tour de l'arc, beta 57") << formulaireDe(
        {1, 57, 4.53, 6.96, 6.86, 14.48, 15, 23.2, 365.8, 10, 20, 10, 4, 97.4, 5, 15, 5})
                                            << QStringLiteral("en feraient le tour");
    QTest::newRow("demi-tour, planche élargie") << formulaireDe(
        {1, 71, 9.32, 4.47, 6.78, 17.1, 4, 13.6, 397.2, 10, 20, 10, 4, 61.7, 5, 15, 5})
                                                << QStringLiteral("demi-tour");
    QTest::newRow("demi-tour, 28 rangées") << formulaireDe(
        {0, 29, 2.77, 5.34, 0.68, 2.51, 28, 16.7, 313.9, 10, 20, 10, 4, 99.8, 5, 15, 5})
                                           << QStringLiteral("demi-tour");
    QTest::newRow("plusieurs morceaux") << formulaireDe(
        {1, 5, 5.43, 5.87, 13.76, 14.74, 27, 24.8, 128.1, 10, 20, 10, 4, 88.3, 5, 15, 5})
                                        << QStringLiteral("plusieurs morceaux");
    // The search of one box that uses up its trials: the way out is then
    // the one from the form's starting vault, the plank widened as the tab
    // widens it (that of a vault without ridge does not stand on a 20 cm
    // plank).
    QTest::newRow("trop étroites, recherche épuisée") << formulaireDe(
        {1, 44, 0.41, 64.2, 0.13, 0.39, 7, 0.1, 108.7, 6.5, 0.8, 0.5, 3.3, 1, 99.1, 21.7, 1.2})
                                                      << QStringLiteral("trop étroites");
    // A vault without ridge keeps its ridge thickness (its box is
    // disabled): the way out holds it.
    QTest::newRow("sans faîtière, faîtière de 6.52 m")
        << formulaireDe({1, 16, 0.45, 1.4, 21.76, 90.48, 3, 29.3, 72.6, 651.6, 14.5, 31.2, 477.4,
                         91.8, 84.9, 52.5, 9.7})
        << QStringLiteral("au-dessus des sablières");
    QTest::newRow("sans faîtière, faîtière plus large que la portée")
        << formulaireDe({1, 76, 7.56, 88.15, 6.39, 70.96, 6, 32.7, 366.6, 670, 93.5, 7.9, 52.1,
                         46.2, 29.4, 21.4, 59.2})
        << QStringLiteral("plus large que la portée");
    // Flat vaults, whose trials near the typed values took up to minutes.
    QTest::newRow("plate, faîtière plus large que la portée") << formulaireDe(
        {0, 12, 0.2, 0.12, 0.31, 68.04, 26, 5.1, 1.8, 828.5, 17.6, 9.9, 3.8, 2.1, 0.2, 27.3, 2.4})
                                                              << QStringLiteral("plus large");
    // A cut line that ran past the inner arc through the plank-bottom
    // corner: the arc raised to meet it, the rafter is traced and its cut
    // pieces refuse the vault.
    QTest::newRow("intrados relevé jusqu'au fond de la planche")
        << formulaireDe(
               {0, 9, 18.75, 3.27, 0.53, 13.65, 15, 19.7, 154.7, 10, 20, 10, 4, 34.5, 5, 15, 5})
        << QStringLiteral("plusieurs morceaux");
}

void tst_issuesVoute::refusNommentUneIssue()
{
    QFETCH(formulaire, valeurs);
    QFETCH(QString, raison);
    vouteNidAbeille v;
    construireCommeLOnglet(v, valeurs);
    QVERIFY2(v.raisonDuRefus().contains(raison), qPrintable(v.raisonDuRefus()));
    const QStringList fautes = fautesDeLIssue(v);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
}

// Refused vaults drawn at random over the form's boxes, every type, flat
// and needle vaults among them: each names a way out that builds.
void tst_issuesVoute::refusAuHasardNommentUneIssue()
{
    std::mt19937 hasard(61);
    auto tirer = [&](double minimum, double maximum, int decimales) {
        const double u = double(hasard()) / double(std::mt19937::max());
        const double pas = std::pow(10.0, decimales);
        return std::round((minimum + u * (maximum - minimum)) * pas) / pas;
    };
    int refus = 0;
    for (int essai = 0; refus < 24 && essai < 400; ++essai) {
        formulaire f;
        f.type = essai % 3;
        f.beta = tirer(5, 80, 0);
        f.profondeur = tirer(0.2, 99.99, 2);
        f.rangees = int(tirer(1, 30, 0));
        f.epaisseurChevron = tirer(0.1, 100, 1);
        f.retombeeChevron = tirer(0.1, 500, 1);
        f.epaisseurFaitiere = tirer(0.1, 1000, 1);
        f.retombeeFaitiere = tirer(0.1, 100, 1);
        f.epaisseurRive = tirer(0.1, 100, 1);
        f.epaisseurSabliere = tirer(0.1, 500, 1);
        f.decalageNoeud = tirer(0, 100, 1);
        f.distanceNoeudFaitiere = tirer(0, 100, 1);
        f.distanceNoeudSabliere = tirer(0, 100, 1);
        f.distanceNoeudRiveGauche = tirer(0, 100, 1);
        f.rayon = tirer(0, 99.99, 2);
        // One in three flat (a rise of centimetres), one in three a needle
        // (a span of centimetres).
        f.portee = tirer(0, 99.99, 2);
        f.hauteur = tirer(0, 99.99, 2);
        if (essai % 9 < 3)
            f.hauteur = std::round((f.epaisseurSabliere / 100 + tirer(0.001, 0.2, 3)) * 100) / 100;
        else if (essai % 9 < 6)
            f.portee = tirer(0.01, 0.8, 2);
        if (f.type == 2 && verifierRayonVoute(f).necessaire)
            f.rayon = verifierRayonVoute(f).valeur;
        vouteNidAbeille v;
        construireCommeLOnglet(v, f);
        if (v.geometrieValide())
            continue;
        ++refus;
        const QStringList fautes = fautesDeLIssue(v);
        QVERIFY2(fautes.isEmpty(), qPrintable(nomDuFormulaire(f) + QStringLiteral(" : ")
                                              + fautes.join(QStringLiteral("\n"))));
    }
    QCOMPARE(refus, 24);
}

// A vault whose rafters reach over thousands of the lattice's rows (a rise
// of 1 cm over 0.5 m, node distances that leave a step of 0.04 mm along
// the arc) is refused, its rafters too many to cut, and names a way out.
void tst_issuesVoute::refusCoutNommeUneIssue()
{
    vouteNidAbeille v;
    construireCommeLOnglet(
        v, formulaireDe({0, 60, 4, 0.05, 0.5, 4, 12, 4, 20, 10, 20, 5, 4, 10, 5, 15, 5}));
    QVERIFY2(v.raisonDuRefus().contains(QStringLiteral("trop de chevrons")),
             qPrintable(v.raisonDuRefus()));
    QVERIFY(!v.tropCouteux());
    QVERIFY2(fautesDeLIssue(v).isEmpty(), qPrintable(fautesDeLIssue(v).join(QStringLiteral("\n"))));
    // Within a bound on its work, the same vault says it stopped there.
    vouteNidAbeille bornee;
    bornee.limiterTravail(100);
    bornee.setParametres(formulaireDe({0, 35, 10, 4, 8, 4, 8, 4, 20, 10, 20, 10, 4, 30, 5, 15, 5}));
    QVERIFY(bornee.tropCouteux());
    QVERIFY(!bornee.geometrieValide());
    QVERIFY(bornee.travail() <= 100);
}

// A plank wider than its box would hold is no way out: the warning names
// one within the boxes, the one the refusal names.
void tst_issuesVoute::planchePlusLargeQueLaCase()
{
    const formulaire f =
        formulaireDe({0, 39, 86.98, 93.85, 7.2, 66.35, 4, 94, 297.4, 10, 20, 10, 4, 30, 5, 15, 5});
    vouteNidAbeille v;
    v.setParametres(f);
    QVERIFY(v.largeurPlancheNecessaire() * 100 > 500);
    const correctionVoute c = verifierLargeurPlanche(v.largeurPlancheNecessaire(),
                                                     f.retombeeChevron, 500, v.issueDuRefus());
    QVERIFY(!c.necessaire);
    QVERIFY(!v.issueDuRefus().isEmpty());
    QVERIFY2(c.texte.endsWith(QStringLiteral(" La voûte se construit par exemple avec ")
                              + v.issueDuRefus() + QStringLiteral(".")),
             qPrintable(c.texte));
    QVERIFY(!c.texte.contains(QStringLiteral("il leur faudrait")));
    QVERIFY2(fautesDeLIssue(v).isEmpty(), qPrintable(fautesDeLIssue(v).join(QStringLiteral("\n"))));
}

ENREGISTRER_TEST(tst_issuesVoute)
#include "tst_issuesVoute.moc"
