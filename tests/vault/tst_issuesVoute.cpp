#include "lanceurTests.h"

#include "formulaireVoute.h"
#include "issuesNommees.h"
#include "issuesVoute.h"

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
    QTest::newRow("chevron courbe") << formulaireDe(
        {0, 9, 18.75, 3.27, 0.53, 13.65, 15, 19.7, 154.7, 10, 20, 10, 4, 34.5, 5, 15, 5})
                                    << QStringLiteral("ne peut pas être tracé");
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
