#include "lanceurTests.h"

#include "constructeursHeliyourte.h"
#include "geometrie.h"
#include "maillage3D.h"
#include "modeleHeliyourte.h"
#include "piece3D.h"
#include "tablesHeliyourte.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <cmath>

using namespace modeleHeliyourte;
using tablesHeliyourte::cadre;

// The roof poles' depth and refusals over the typical yurts: the depth is
// the least that cuts every pole, a refusal is true against the
// independent model, and every change a refusal names, entered, builds.
class tst_issuesPerches : public QObject
{
    Q_OBJECT
private slots:
    void yourtesTypiques();
    void issuesExemples_data();
    void issuesExemples();
    void issuesGrilleLarge();
    void issuesCombinees_data();
    void issuesCombinees();
    void issuesDepuisLeDepart();
    void issuesGrilleDesPieces();
    void issuesMursBas();
    void issuesLesPlusProches_data();
    void issuesLesPlusProches();
    void issuesContreLaForceBrute();
    void boutHautAvecLeDepassementDuTab();
    void retombeeSuitLePied();
    void retombeePeuDePans_data();
    void retombeePeuDePans();
};

namespace {

heliyourte calculer(const parametresHeliyourte &p)
{
    heliyourte h;
    appliquerParametres(h, p);
    return h;
}

QString decrire(const parametresHeliyourte &p)
{
    return QStringLiteral("D %1, mur %2, %3 pans, %4°, e %5, s %6, tonoo %7")
        .arg(p.diametre)
        .arg(p.hauteurMur)
        .arg(p.nombrePans)
        .arg(p.penteToit)
        .arg(p.epaisseurPerche)
        .arg(p.depassementHautPerche)
        .arg(p.retombeeTonoo);
}

// The reason of a refusal, as the table of the closing note counts it.
QString raison(const heliyourte &h)
{
    const QString m = h.messageGeometrie();
    if (m.isEmpty())
        return QStringLiteral("construites");
    if (m.contains(QStringLiteral("encoches se chevauchent")))
        return QStringLiteral("sièges des perches");
    if (m.startsWith(QStringLiteral("Le pied des perches")))
        return QStringLiteral("pied des perches");
    if (m.startsWith(QStringLiteral("Le bout haut des perches")))
        return QStringLiteral("bout haut des perches");
    return QStringLiteral("autre : ") + m.left(40);
}

bool refusDesPerches(const heliyourte &h)
{
    const QString r = raison(h);
    return r.contains(QStringLiteral("perches"));
}

// The values of one change: "a", "a et b", "a, b et c".
QStringList partiesDe(const QString &terme)
{
    return terme.split(QRegularExpression(QStringLiteral(", | et ")));
}

// Every change a refusal names, each applied to the values `p`: after
// "par exemple avec" or "Il faut par exemple", changes apart by ", ",
// ", ou " or " ou ", each of one or two values joined by " et "; or, where
// the list holds no " ou ", one change of values apart by ", " and a last
// " et " (a pan count, a diameter, a pole thickness, a slope, a crown
// drop, an overhang, a cross thickness or depth, a wall height, a
// cross-bar depth); and the two ends and the middle of an overhang range.
// Empty changes' names when a term is not understood.
QVector<QPair<QString, parametresHeliyourte>> issuesNommees(const parametresHeliyourte &p,
                                                            const QString &message)
{
    QVector<QPair<QString, parametresHeliyourte>> issues;
    const QRegularExpressionMatch plage =
        QRegularExpression(QStringLiteral("entre ([0-9.]+) et ([0-9.]+) cm")).match(message);
    if (plage.hasMatch()) {
        const double bas = plage.captured(1).toDouble(), haut = plage.captured(2).toDouble();
        for (double s : {bas, std::round((bas + haut) * 5) / 10, haut}) {
            parametresHeliyourte q = p;
            q.depassementHautPerche = s;
            issues << qMakePair(QStringLiteral("dépassement %1").arg(s), q);
        }
    }
    const QRegularExpressionMatch annonce =
        QRegularExpression(QStringLiteral("(par exemple avec|Il faut par exemple) "))
            .match(message);
    if (!annonce.hasMatch())
        return issues;
    QString liste = message.mid(annonce.capturedEnd());
    if (liste.endsWith(QLatin1Char('.')))
        liste.chop(1);
    const struct
    {
        const char *motif;
        double parametresHeliyourte::*champ;
    } formes[] = {
        {"(\\d+) pans", nullptr},
        {"au moins (\\d+) pans", nullptr},
        {"une épaisseur des croix de ([0-9.]+) cm", &parametresHeliyourte::epaisseurCroix},
        {"une retombée des croix de ([0-9.]+) cm", &parametresHeliyourte::retombeeCroix},
        {"une hauteur des murs de ([0-9.]+) m", &parametresHeliyourte::hauteurMur},
        {"une retombée des traverses de ([0-9.]+) cm", &parametresHeliyourte::retombeeTraverse},
        {"un diamètre de ([0-9.]+) m", &parametresHeliyourte::diametre},
        {"des perches de ([0-9.]+) cm d'épaisseur", &parametresHeliyourte::epaisseurPerche},
        {"une pente du toit de (\\d+)°", &parametresHeliyourte::penteToit},
        {"une retombée du tonoo de ([0-9.]+) cm", &parametresHeliyourte::retombeeTonoo},
        {"un dépassement haut de ([0-9.]+) cm", &parametresHeliyourte::depassementHautPerche},
    };
    const QStringList termes =
        liste.contains(QStringLiteral(" ou "))
            ? liste.split(QRegularExpression(QStringLiteral(", ou |, | ou ")))
            : QStringList{liste};
    for (const QString &terme : termes) {
        parametresHeliyourte q = p;
        bool compris = true;
        for (const QString &partie : partiesDe(terme)) {
            bool trouve = false;
            for (const auto &f : formes) {
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("^") + QString::fromUtf8(f.motif)
                                       + QStringLiteral("$"))
                        .match(partie);
                if (!m.hasMatch())
                    continue;
                trouve = true;
                if (f.champ)
                    q.*(f.champ) = m.captured(1).toDouble();
                else
                    q.nombrePans = m.captured(1).toInt();
            }
            compris = compris && trouve;
        }
        issues << qMakePair(compris ? terme : QString(), q);
    }
    return issues;
}

// What is wrong with a refusal: it names no change, a change lies outside
// its box, or a change, entered with all its values, does not build the
// frame or is found impossible by the model.
QStringList defautsDesIssues(const parametresHeliyourte &p, const heliyourte &h)
{
    QStringList defauts;
    const QString message = h.messageGeometrie();
    const auto issues = issuesNommees(p, message);
    if (issues.isEmpty())
        defauts << QStringLiteral("aucune issue (") + decrire(p) + QStringLiteral(") : ") + message;
    const QRegularExpressionMatch plage =
        QRegularExpression(QStringLiteral("entre ([0-9.]+) et ([0-9.]+) cm")).match(message);
    if (plage.hasMatch() && (plage.captured(1).toDouble() < 3 || plage.captured(2).toDouble() > 40))
        defauts << QStringLiteral("plage hors de la case : ") + message;
    for (const auto &issue : issues) {
        if (issue.first.isEmpty()) {
            defauts << QStringLiteral("issue incomprise : ") + message;
            continue;
        }
        const parametresHeliyourte &q = issue.second;
        const bool dansLesCases =
            q.nombrePans >= 5 && q.nombrePans <= 50 && q.diametre >= 1 && q.diametre <= 50
            && q.epaisseurPerche >= 1 && q.epaisseurPerche <= 30 && q.penteToit >= 5
            && q.penteToit <= 80 && q.retombeeTonoo >= 5 && q.retombeeTonoo <= 500
            && q.depassementHautPerche >= 3 && q.depassementHautPerche <= 40
            && q.epaisseurCroix >= 1 && q.epaisseurCroix <= 4 && q.retombeeCroix >= 7
            && q.retombeeCroix <= 14 && q.hauteurMur >= 0.5 && q.hauteurMur <= 10
            && q.retombeeTraverse >= 10 && q.retombeeTraverse <= 20;
        const heliyourte k = calculer(q);
        if (!dansLesCases)
            defauts << QStringLiteral("issue hors des cases : ") + issue.first;
        else if (!k.geometrieValide())
            defauts << QStringLiteral("issue refusée : ") + issue.first + QStringLiteral(" → ")
                           + k.messageGeometrie();
        else if (!k.montantARealisable() || !k.montantBRealisable() || !k.montantCRealisable())
            defauts << QStringLiteral("issue sans tous ses montants : ") + issue.first;
        else if (partiesDe(issue.first).size() > 1 && q.nombrePans != p.nombrePans && [&] {
                     parametresHeliyourte r = q;
                     r.nombrePans += q.nombrePans > p.nombrePans ? -1 : 1;
                     return calculer(r).geometrieValide();
                 }())
            defauts << QStringLiteral("un pan plus près construit : ") + issue.first
                           + QStringLiteral(" (") + decrire(p) + QStringLiteral(")");
        else if (modelePerche(q).margeTaillable() < -1e-5)
            defauts << QStringLiteral("issue impossible pour le modèle : ") + issue.first
                           + QStringLiteral(" (") + decrire(q) + QStringLiteral(")");
    }
    return defauts;
}

// The boxes a way out changes from the values `p` to `q`, but the top
// overhang, which the tab's check sets itself, and the sum of their
// changes against their boxes' ranges.
QPair<int, double> tailleDeLIssue(const parametresHeliyourte &p, const parametresHeliyourte &q)
{
    const struct
    {
        double minimum, maximum, typee, nommee;
    } boites[] = {{1, 50, p.diametre, q.diametre},
                  {0.5, 10, p.hauteurMur, q.hauteurMur},
                  {5, 50, double(p.nombrePans), double(q.nombrePans)},
                  {5, 80, p.penteToit, q.penteToit},
                  {5, 500, p.retombeeTonoo, q.retombeeTonoo},
                  {1, 30, p.epaisseurPerche, q.epaisseurPerche},
                  {1, 4, p.epaisseurCroix, q.epaisseurCroix},
                  {7, 14, p.retombeeCroix, q.retombeeCroix},
                  {10, 20, p.retombeeTraverse, q.retombeeTraverse}};
    int changees = 0;
    double ecart = 0;
    for (const auto &b : boites)
        if (std::fabs(b.nommee - b.typee) > 1e-9) {
            ++changees;
            ecart += std::fabs(b.nommee - b.typee) / (b.maximum - b.minimum);
        }
    return qMakePair(changees, ecart);
}

// Whether the frame is built with the values `q`, or with the overhang
// that the tab's check then sets: the nearest value of its box within the
// overhang's bounds, where both ends of those values build it. The frame
// built, as `q` with that overhang.
bool construitAvecLeDepassement(parametresHeliyourte &q)
{
    if (calculer(q).geometrieValide())
        return true;
    const bornesDepassementPerche bornes(q);
    const double s = q.depassementHautPerche, tonoo = q.retombeeTonoo;
    if (!bornes.applicable() || (s < bornes.maximum(tonoo) && s > bornes.minimum(tonoo)))
        return false;
    const double bas = std::max(3.0, std::ceil((bornes.minimum(tonoo) + 1e-7) * 10) / 10);
    const double haut = std::min(40.0, std::floor((bornes.maximum(tonoo) - 1e-7) * 10) / 10);
    if (!(bas <= haut))
        return false;
    parametresHeliyourte r = q, autre = q;
    r.depassementHautPerche = s < bas ? bas : haut;
    autre.depassementHautPerche = s < bas ? haut : bas;
    if (!calculer(r).geometrieValide() || !calculer(autre).geometrieValide())
        return false;
    q = r;
    return true;
}

bool plusPetite(const QPair<int, double> &a, const QPair<int, double> &b)
{
    return a.first < b.first || (a.first == b.first && a.second < b.second);
}

// The nearest way out of the frame refused with the values `p` found by
// trying every box, then every two, then every three, at a few values
// each over its whole box (fewer for three), with the overhang the tab
// sets: its size, the overhang apart as the tab sets it; (99, 0) when
// none builds.
QPair<int, double> issueParForceBrute(const parametresHeliyourte &p)
{
    using champ = double parametresHeliyourte::*;
    const struct
    {
        champ c; // the pan count when null
        QVector<double> valeurs;
    } boites[] = {
        {&parametresHeliyourte::diametre, {1, 1.5, 2, 3, 4, 6, 8, 12, 16, 24, 35, 50}},
        {&parametresHeliyourte::hauteurMur, {0.5, 0.65, 0.8, 1, 1.5, 2, 3, 6, 10}},
        {nullptr, {5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 24, 30, 40, 50}},
        {&parametresHeliyourte::penteToit, {5, 10, 15, 20, 30, 40, 50, 60, 70, 75, 80}},
        {&parametresHeliyourte::retombeeTonoo, {5, 8, 10, 15, 20, 30, 50, 100, 200, 500}},
        {&parametresHeliyourte::epaisseurPerche, {1, 1.5, 2, 3, 4, 6, 10, 20, 30}},
        {&parametresHeliyourte::epaisseurCroix, {1, 1.5, 2, 2.4, 3, 4}},
        {&parametresHeliyourte::retombeeCroix, {7, 8, 9, 10, 11, 12, 14}},
        {&parametresHeliyourte::retombeeTraverse, {10, 12, 14, 17, 20}},
    };
    const int n = int(std::size(boites));
    auto ecrire = [&](parametresHeliyourte &q, int i, double v) {
        if (boites[i].c)
            q.*(boites[i].c) = v;
        else
            q.nombrePans = int(v);
    };
    QPair<int, double> meilleure(99, 0);
    auto essayer = [&](parametresHeliyourte q) {
        if (construitAvecLeDepassement(q)) {
            const QPair<int, double> t = tailleDeLIssue(p, q);
            if (t.first > 0 && plusPetite(t, meilleure))
                meilleure = t;
        }
    };
    for (int i = 0; i < n; ++i)
        for (double a : boites[i].valeurs) {
            parametresHeliyourte q = p;
            ecrire(q, i, a);
            essayer(q);
        }
    for (int i = 0; i < n && meilleure.first > 2; ++i)
        for (int j = i + 1; j < n; ++j)
            for (double a : boites[i].valeurs)
                for (double b : boites[j].valeurs) {
                    parametresHeliyourte q = p;
                    ecrire(q, i, a);
                    ecrire(q, j, b);
                    essayer(q);
                }
    // Three boxes at every other of their values.
    for (int i = 0; i < n && meilleure.first > 3; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                for (int u = 0; u < boites[i].valeurs.size(); u += 2)
                    for (int v = 0; v < boites[j].valeurs.size(); v += 2)
                        for (int w = 0; w < boites[k].valeurs.size(); w += 2) {
                            parametresHeliyourte q = p;
                            ecrire(q, i, boites[i].valeurs[u]);
                            ecrire(q, j, boites[j].valeurs[v]);
                            ecrire(q, k, boites[k].valeurs[w]);
                            essayer(q);
                        }
    return meilleure;
}

// What is wrong with the refusal of the frame `h`, built from `p`, against
// the search of every box, pair and triple at a few values: the way out
// named (the nearest of those named, the overhang apart, which the tab's
// check sets)
// changes more boxes than the nearest it finds, or as many but more than
// a quarter (and 0.02) farther against their ranges; or a way out named,
// entered, does not build the whole frame. `plusPres` counts the ways out
// named nearer than the one it finds.
QStringList defautsContreLaForceBrute(const parametresHeliyourte &p, const heliyourte &h,
                                      int &plusPres)
{
    QStringList defauts = defautsDesIssues(p, h);
    QPair<int, double> nommee(99, 0);
    for (const auto &issue : issuesNommees(p, h.messageGeometrie()))
        if (!issue.first.isEmpty() && plusPetite(tailleDeLIssue(p, issue.second), nommee))
            nommee = tailleDeLIssue(p, issue.second);
    const QPair<int, double> brute = issueParForceBrute(p);
    if (plusPetite(nommee, brute))
        ++plusPres;
    if (nommee.first > brute.first
        || (nommee.first == brute.first && nommee.second > 1.25 * brute.second + 0.02))
        defauts << decrire(p)
                       + QStringLiteral(" : %1 cases, %2 ; par force brute %3 cases, %4 : ")
                             .arg(nommee.first)
                             .arg(nommee.second)
                             .arg(brute.first)
                             .arg(brute.second)
                       + h.messageGeometrie();
    return defauts;
}

} // namespace

// D 3 to 10 m, walls of 1.5, 2 and 2.5 m, 8 to 24 pans, slopes 15 to 45°,
// the form's defaults otherwise: 1,512 yurts. The foot's step refuses none
// of them: where it needs a deeper board than the seats (gentle slopes),
// the board deepens. Every refusal of the poles agrees with the model and
// every change it names builds; every accepted pole is cut from the least
// board that cuts it. The count by reason is printed.
void tst_issuesPerches::yourtesTypiques()
{
    QElapsedTimer chrono;
    chrono.start();
    QMap<QString, int> parRaison;
    QStringList defauts;
    int issuesEssayees = 0;
    for (double diametre = 3; diametre <= 10; diametre += 1)
        for (double mur : {1.5, 2.0, 2.5})
            for (int pans = 8; pans <= 24; pans += 2)
                for (int pente = 15; pente <= 45; pente += 5) {
                    parametresHeliyourte p;
                    p.diametre = diametre;
                    p.hauteurMur = mur;
                    p.nombrePans = pans;
                    p.penteToit = pente;
                    const heliyourte h = calculer(p);
                    ++parRaison[raison(h)];
                    const perche m = modelePerche(p);
                    if (refusDesPerches(h) != (m.margeTaillable() < 0))
                        defauts << decrire(p) + QStringLiteral(" : le modèle dit ")
                                       + (m.margeTaillable() < 0 ? "impossible" : "taillable")
                                       + QStringLiteral(", le calcul ") + raison(h);
                    if (h.geometrieValide()) {
                        const perche coupe = modelePerche(p, h.retombeePercheCalculee);
                        if (!(coupe.margeMinimale() > 0)
                            || h.retombeePercheCalculee
                                   > std::max(m.CSieges + 1e-7, m.retombeeMinimale + 1.05e-3))
                            defauts << decrire(p)
                                           + QStringLiteral(" : retombée %1 non minimale")
                                                 .arg(h.retombeePercheCalculee);
                    } else if (refusDesPerches(h)) {
                        defauts += defautsDesIssues(p, h);
                        issuesEssayees += issuesNommees(p, h.messageGeometrie()).size();
                    }
                }
    QStringList tableau;
    for (auto it = parRaison.begin(); it != parRaison.end(); ++it)
        tableau << QStringLiteral("%1 : %2").arg(it.key()).arg(it.value());
    qInfo().noquote()
        << QStringLiteral("Yourtes typiques :") << tableau.join(QStringLiteral(", "))
        << QStringLiteral("; %1 issues essayées, %2 ms").arg(issuesEssayees).arg(chrono.elapsed());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.mid(0, 20).join(QLatin1Char('\n'))));
    QCOMPARE(parRaison.value(QStringLiteral("pied des perches")), 0);
    int total = 0;
    for (int n : parRaison)
        total += n;
    QCOMPARE(total, 1512);
}

void tst_issuesPerches::issuesExemples_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<QString>("motif");
    parametresHeliyourte p;
    // 50 pans with poles of 1 cm, the thinnest the box takes: refused for
    // the seats up to about 40 m.
    for (double d : {9.0, 15.0, 20.0, 30.0}) {
        p = parametresHeliyourte();
        p.nombrePans = 50;
        p.epaisseurPerche = 1;
        p.diametre = d;
        QTest::newRow(qPrintable(QStringLiteral("50 pans, 1 cm, %1 m").arg(d)))
            << p << QStringLiteral("encoches se chevauchent");
    }
    // Steep roofs: the top end rises above the crown height; at 80° no
    // overhang of the box fits.
    for (int pente : {60, 70, 80}) {
        p = parametresHeliyourte();
        p.penteToit = pente;
        QTest::newRow(qPrintable(QStringLiteral("%1°").arg(pente)))
            << p << QStringLiteral("Le bout haut des perches");
    }
    // A crown drop of 40 cm with the box's largest overhang, and one of
    // 3 m with its smallest: the top end too high, then too short.
    p = parametresHeliyourte();
    p.retombeeTonoo = 40;
    p.depassementHautPerche = 40;
    p.penteToit = 60;
    QTest::newRow("tonoo 40 cm, 60°, 40 cm") << p << QStringLiteral("Le bout haut des perches");
    p = parametresHeliyourte();
    p.retombeeTonoo = 300;
    p.depassementHautPerche = 3;
    QTest::newRow("tonoo 3 m, 3 cm") << p << QStringLiteral("Le bout haut des perches");
    p = parametresHeliyourte();
    p.retombeeTonoo = 500;
    p.depassementHautPerche = 3;
    p.diametre = 3;
    p.nombrePans = 8;
    QTest::newRow("tonoo 5 m, 3 m, 8 pans") << p << QStringLiteral("Le bout haut des perches");
    // Thick poles in a small yurt, and many pans in a small one.
    p = parametresHeliyourte();
    p.diametre = 1;
    p.epaisseurPerche = 6;
    QTest::newRow("perches de 6 cm, 1 m") << p << QStringLiteral("encoches se chevauchent");
    p = parametresHeliyourte();
    p.diametre = 3;
    p.nombrePans = 24;
    QTest::newRow("3 m, 24 pans") << p << QStringLiteral("encoches se chevauchent");
}

// Each example is refused for its poles with a sentence naming changes,
// with figures, within the form's boxes; each, entered, builds.
void tst_issuesPerches::issuesExemples()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(QString, motif);
    const heliyourte h = calculer(parametres);
    QVERIFY2(h.messageGeometrie().contains(motif), qPrintable(h.messageGeometrie()));
    QVERIFY(modelePerche(parametres).margeTaillable() < 0);
    const QStringList defauts = defautsDesIssues(parametres, h);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    // Beyond an overhang range, the crown drop or the slope is named for
    // the top end, the pan count or the diameter for the seats.
    const QString m = h.messageGeometrie();
    if (motif.startsWith(QStringLiteral("Le bout haut")))
        QVERIFY2(m.contains(QStringLiteral("retombée du tonoo de"))
                     || m.contains(QStringLiteral("pente du toit de")),
                 qPrintable(m));
    else
        QVERIFY2(m.contains(QStringLiteral(" pans")) || m.contains(QStringLiteral("diamètre de")),
                 qPrintable(m));
}

// Over a wider grid, the overhang at the middle of its bounds or at an end
// of its box: every refusal of the poles names changes that build. The
// grid keeps to frames whose crosses and uprights A the changes of the
// poles leave cuttable: from nine pans on (fewer, with these sections,
// leave upright A's holes too slanted for its board), poles up to 3 cm
// (thicker ones widen upright B's gap past what the crosses' ends span)
// and crosses no thicker than the poles.
void tst_issuesPerches::issuesGrilleLarge()
{
    QStringList defauts;
    int refus = 0;
    for (double diametre : {1.5, 4.0, 12.0, 30.0, 50.0})
        for (int pans : {9, 12, 20, 35, 50})
            for (int pente : {5, 25, 50, 80})
                for (double epaisseur : {1.0, 2.0, 3.0})
                    for (double tonoo : {5.0, 60.0, 400.0}) {
                        parametresHeliyourte p = cadre(diametre, parametresHeliyourte().hauteurMur,
                                                       pans, pente, epaisseur);
                        p.epaisseurCroix = std::min(p.epaisseurCroix, epaisseur);
                        p.retombeeTonoo = tonoo;
                        p.depassementHautPerche = (pans + pente) % 2 ? 3 : 40;
                        const heliyourte h = calculer(p);
                        if (!refusDesPerches(h))
                            continue;
                        ++refus;
                        if (std::fabs(modelePerche(p).margeTaillable()) > 1e-5
                            && modelePerche(p).margeTaillable() > 0)
                            defauts << decrire(p) + QStringLiteral(" : refus que le modèle taille");
                        defauts += defautsDesIssues(p, h);
                    }
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY(refus > 200);
}

void tst_issuesPerches::issuesCombinees_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<int>("boites");
    const QString croix = QStringLiteral("éléments de croix");
    // Poles of 1.5 cm with few pans: the crosses' ends cannot be shaped;
    // more pans build them, whatever the cross thickness at five pans.
    QTest::newRow("perches de 1.5 cm, 5 pans") << cadre(8, 2, 5, 30, 1.5) << croix << 1;
    QTest::newRow("perches de 1.5 cm, 8 pans") << cadre(8, 2, 8, 30, 1.5) << croix << 1;
    parametresHeliyourte p = cadre(8, 2, 16, 30, 1.5);
    p.epaisseurCroix = 4;
    QTest::newRow("croix de 4 cm, perches de 1.5 cm") << p << croix << 1;
    QTest::newRow("murs de 0.5 m, 15°, perches de 6 cm") << cadre(8, 0.5, 16, 15, 6) << croix << 1;
    // Fifty pans of 1 m on walls of 0.5 m under cross-bars of 20 cm: the
    // band of crosses 14 cm deep does not fit under the cross-bar; a larger
    // yurt with higher walls and fewer pans leaves room for uprights B and
    // C too.
    p = cadre(1, 0.5, 50, 30, 3);
    p.retombeeTraverse = 20;
    p.retombeeCroix = 14;
    QTest::newRow("croix trop haute pour le pan")
        << p << QStringLiteral("croix ne tiennent pas") << 3;
    // A yurt of 1 m with six pans and poles of 6 cm: no box alone cuts the
    // crosses; more pans with thinner poles do.
    p = cadre(1, 2, 6, 30, 6);
    p.depassementHautPerche = 11.8;
    QTest::newRow("1 m, 6 pans, perches de 6 cm") << p << croix << 2;
    // Twenty pans of poles 6 cm thick on 1 m at 80° on walls of 0.5 m:
    // the seats, the top end and uprights B and C all need room: a larger
    // yurt, higher walls and a gentler slope.
    p = cadre(1, 0.5, 20, 80, 6);
    p.depassementHautPerche = 3;
    QTest::newRow("1 m, 20 pans, 80°, perches de 6 cm")
        << p << QStringLiteral("encoches se chevauchent") << 3;
    // Eight pans of 6 cm poles on 1 m with the box's largest overhang: no
    // overhang of the box cuts the top end with these poles; a gentler
    // slope with thinner poles does.
    p = cadre(1, 2, 8, 30, 6);
    p.depassementHautPerche = 40;
    QTest::newRow("1 m, 8 pans, perches de 6 cm, 40 cm")
        << p << QStringLiteral("Le bout haut des perches") << 2;
}

// Refusals that no change of a single box mends name changes of several
// boxes together, with figures; each way out, entered with all its
// values, builds. `boites` is the number of boxes in the first way out.
void tst_issuesPerches::issuesCombinees()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(QString, motif);
    QFETCH(int, boites);
    const heliyourte h = calculer(parametres);
    const QString m = h.messageGeometrie();
    QVERIFY2(m.contains(motif), qPrintable(m));
    QVERIFY2(!m.contains(QStringLiteral("Aucun changement"))
                 && !m.contains(QStringLiteral("ne le permet")),
             qPrintable(m));
    const QStringList defauts = defautsDesIssues(parametres, h);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    const auto issues = issuesNommees(parametres, m);
    QVERIFY(!issues.isEmpty());
    const QString derniere = issues.last().first;
    QCOMPARE(partiesDe(derniere).size(), boites);
    // Its values read as one list: "a, b et c".
    QCOMPARE(derniere.count(QStringLiteral(" et ")), boites > 1 ? 1 : 0);
}

// At 80° on 1 m, five or six pans of 6 cm poles with the box's smallest
// overhang: the top end rises above the crown, and the pans, the diameter
// and more must change, which the bounded search of two or three boxes
// does not find. The way out is then taken from the form's starting
// values and made nearer by exchanges of its boxes: it names every box it
// changes, in one list, and, entered, builds.
void tst_issuesPerches::issuesDepuisLeDepart()
{
    for (double mur : {0.5, 2.0, 6.0})
        for (int pans : {5, 6}) {
            parametresHeliyourte p = cadre(1, mur, pans, 80, 6);
            p.depassementHautPerche = 3;
            const heliyourte h = calculer(p);
            const QString m = h.messageGeometrie();
            QVERIFY2(h.raisonDuRefus().startsWith(QStringLiteral("Le bout haut des perches")),
                     qPrintable(m));
            QVERIFY2(m.startsWith(h.raisonDuRefus()), qPrintable(m));
            const QStringList defauts = defautsDesIssues(p, h);
            QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
            const auto issues = issuesNommees(p, m);
            QCOMPARE(issues.size(), 1);
            const QString issue = issues.first().first;
            QVERIFY2(partiesDe(issue).size() >= 3, qPrintable(m));
            QVERIFY2(issue.contains(QStringLiteral("pans"))
                         && issue.contains(QStringLiteral("un diamètre de")),
                     qPrintable(m));
            QCOMPARE(issue.count(QStringLiteral(" et ")), 1);
        }
}

// A sample of the grid of frames of the pieces' test (every seventeenth,
// the overhang in the middle of its bounds as there, held to its box):
// every refusal names a way out within the form's boxes that, entered,
// builds; a refusal of the poles is one the model finds impossible.
void tst_issuesPerches::issuesGrilleDesPieces()
{
    QStringList defauts;
    int refus = 0, rang = 0;
    for (parametresHeliyourte p : tablesHeliyourte::grilleDesPieces()) {
        if (rang++ % 17)
            continue;
        p.depassementHautPerche = qBound(3.0, std::round(p.depassementHautPerche * 10) / 10, 40.0);
        const heliyourte h = calculer(p);
        if (h.geometrieValide())
            continue;
        ++refus;
        if (refusDesPerches(h) && modelePerche(p).margeTaillable() > 1e-5)
            defauts << decrire(p) + QStringLiteral(" : refus que le modèle taille");
        defauts += defautsDesIssues(p, h);
    }
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY(refus > 150);
}

// Low walls, where the crosses of neighbouring pans crowd the posts:
// diameters of 2, 8 and 16 m, walls of 0.5 to 0.65 m, 8, 16 and 24 pans,
// slopes of 30 and 60°, the overhang in the middle of its bounds. No
// frame is built without all its uprights, and every way out named,
// entered with all its boxes, builds the whole frame.
void tst_issuesPerches::issuesMursBas()
{
    QStringList defauts;
    int refus = 0, construits = 0;
    for (double diametre : {2.0, 8.0, 16.0})
        for (double mur : {0.5, 0.55, 0.6, 0.65})
            for (int pans : {8, 16, 24})
                for (int pente : {30, 60}) {
                    parametresHeliyourte p = cadre(diametre, mur, pans, pente, 3);
                    const bornesDepassementPerche bornes(diametre, pans, pente, 3);
                    p.depassementHautPerche = qBound(
                        3.0,
                        std::round((std::max(bornes.minimum(10), 0.0) + bornes.maximum(10)) * 5)
                            / 10,
                        40.0);
                    const heliyourte h = calculer(p);
                    if (h.geometrieValide()) {
                        ++construits;
                        if (!h.montantARealisable() || !h.montantBRealisable()
                            || !h.montantCRealisable())
                            defauts << decrire(p) + QStringLiteral(" : construite sans montant");
                        continue;
                    }
                    ++refus;
                    defauts += defautsDesIssues(p, h);
                }
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(refus > 20 && construits > 5,
             qPrintable(QStringLiteral("%1 refus, %2 construites").arg(refus).arg(construits)));
}

void tst_issuesPerches::issuesLesPlusProches_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<parametresHeliyourte>("autre");
    // Six pans of 20.75 m on walls of 6.67 m at 48°: seven pans, poles of
    // 2.9 cm and an overhang of 9.9 cm build, nearer than 28 pans.
    parametresHeliyourte p = cadre(20.75, 6.67, 6, 48, 3);
    p.depassementHautPerche = 14.1;
    parametresHeliyourte q = p;
    q.nombrePans = 7;
    q.epaisseurPerche = 2.9;
    q.depassementHautPerche = 9.9;
    QTest::newRow("20.75 m, 6 pans") << p << q;
    // A yurt of 1 m, six pans at 80°, poles of 6 cm: eight pans, poles of
    // 3 cm and a crown drop of 15 cm build (with an overhang of 3 cm, which
    // the tab sets), which a search of every box at a few values finds.
    p = cadre(1, 2, 6, 80, 6);
    q = cadre(1, 2, 8, 80, 3);
    q.retombeeTonoo = 15;
    q.depassementHautPerche = 3;
    QTest::newRow("1 m, 6 pans, 80°") << p << q;
    // Walls of 0.5 m with 24 pans of 8 m: walls of 0.65 m with 20 pans
    // build the poles and uprights B and C.
    p = cadre(8, 0.5, 24, 30, 3);
    q = cadre(8, 0.65, 20, 30, 3);
    QTest::newRow("8 m, murs de 0.5 m, 24 pans") << p << q;
    // The form's values on walls of 0.5 m: walls of 0.65 m build.
    p = cadre(8, 0.5, 16, 30, 3);
    q = cadre(8, 0.65, 16, 30, 3);
    QTest::newRow("8 m, murs de 0.5 m") << p << q;
}

// The way out named is the nearest: it changes no more boxes than
// another one that builds, and when as many, no more against their
// boxes' ranges. It builds, and so does the other.
void tst_issuesPerches::issuesLesPlusProches()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(parametresHeliyourte, autre);
    QVERIFY(calculer(autre).geometrieValide());
    const heliyourte h = calculer(parametres);
    const QString m = h.messageGeometrie();
    const QStringList defauts = defautsDesIssues(parametres, h);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
    const auto issues = issuesNommees(parametres, m);
    QVERIFY2(!issues.isEmpty(), qPrintable(m));
    const QPair<int, double> nommee = tailleDeLIssue(parametres, issues.first().second);
    const QPair<int, double> reference = tailleDeLIssue(parametres, autre);
    QVERIFY2(nommee.first < reference.first
                 || (nommee.first == reference.first && nommee.second <= reference.second + 1e-9),
             qPrintable(m
                        + QStringLiteral(" (%1 cases, %2 ; l'autre %3 cases, %4)")
                              .arg(nommee.first)
                              .arg(nommee.second)
                              .arg(reference.first)
                              .arg(reference.second)));
}

// Refusals of frames of 1 to 50 m on walls of 0.5 to 6 m, 6 to 24 pans,
// slopes of 30 to 80°, poles of 1.5 and 3 cm (every third refusal), and a
// few with poles of 6 cm on low walls: none names a way out farther than
// the nearest that a search of every box, pair and triple at a few values
// finds (see defautsContreLaForceBrute).
void tst_issuesPerches::issuesContreLaForceBrute()
{
    QStringList defauts;
    int refus = 0, rang = 0, plusPres = 0;
    for (double diametre : {1.0, 4.0, 16.0, 50.0})
        for (double mur : {0.5, 0.65, 2.0, 6.0})
            for (int pans : {6, 12, 24})
                for (int pente : {30, 55, 80})
                    for (double epaisseur : {1.5, 3.0}) {
                        const parametresHeliyourte p = cadre(diametre, mur, pans, pente, epaisseur);
                        const heliyourte h = calculer(p);
                        if (h.geometrieValide() || rang++ % 3)
                            continue;
                        ++refus;
                        defauts += defautsContreLaForceBrute(p, h, plusPres);
                    }
    // Poles of 6 cm on walls of 0.5 and 0.55 m, where the nearest way out
    // of two boxes lies far from the typed values (high walls and a few
    // more or fewer pans, a larger diameter and higher walls); and frames
    // whose nearest way out of two boxes lies past more pairs of values
    // than the search of two boxes tries at first: many fewer pans and
    // higher walls (50 pans of 3 cm poles at D 1 m), many more pans and
    // high walls (crosses on walls of 0.5 m at D 30 m), more pans and a
    // deeper crown (a top end at 80°), two more pans and thinner poles
    // (D 4 m at 10°); and a top end at 80° on walls of 0.5 m whose way out
    // of three boxes lies far from the typed values (higher walls, many
    // more pans and a gentler slope), where four were named; the form's
    // values at 80°, whose top end no overhang of the box cuts, mended by a
    // crown drop with the overhang the tab then sets; and fifty pans of 1 cm
    // poles at 80° on 1 m and walls of 0.5 m, a corner of the form.
    for (const parametresHeliyourte &p :
         {cadre(50, 0.5, 5, 10, 6), cadre(16, 0.55, 6, 30, 6), cadre(1, 0.5, 24, 45, 6),
          cadre(2, 0.5, 24, 10, 6), cadre(1, 0.5, 50, 5, 3), cadre(30, 0.5, 6, 30, 6),
          cadre(4, 2, 6, 80, 6), cadre(4, 0.65, 6, 10, 6), cadre(16, 0.5, 6, 80, 6),
          cadre(8, 2, 16, 80, 3), cadre(1, 0.5, 50, 80, 1)}) {
        const heliyourte h = calculer(p);
        QVERIFY2(!h.geometrieValide(), qPrintable(decrire(p)));
        ++refus;
        defauts += defautsContreLaForceBrute(p, h, plusPres);
    }
    qInfo().noquote() << QStringLiteral("%1 refus, %2 issues plus proches que la force brute")
                             .arg(refus)
                             .arg(plusPres);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.mid(0, 10).join(QLatin1Char('\n'))));
    QVERIFY(refus > 30);
}

// At 80° with the form's other values no overhang of the box cuts the top
// end: the crown drop named is the least with which the frame is built once
// the tab's check sets the overhang to 3.0 cm (14.5 cm, where one keeping
// the typed overhang needs 48.3 cm). The tab's values after its checks are
// those this file's model of the check gives, over the examples' crown
// drops.
void tst_issuesPerches::boutHautAvecLeDepassementDuTab()
{
    parametresHeliyourte p = cadre(8, 2, 16, 80, 3);
    const QString m = calculer(p).messageGeometrie();
    QVERIFY2(m.contains(QStringLiteral("Aucun dépassement haut de la case"))
                 && m.contains(QStringLiteral("une retombée du tonoo de 14.5 cm")),
             qPrintable(m));
    for (double tonoo : {10.0, 14.4, 14.5, 30.0, 48.3, 60.0}) {
        p.retombeeTonoo = tonoo;
        parametresHeliyourte modele = p;
        const bool construit = construitAvecLeDepassement(modele);
        QCOMPARE(construit, tonoo >= 14.5);
        const parametresHeliyourte q = valeursVerifiees(p);
        QCOMPARE(calculer(q).geometrieValide(), construit);
        if (construit)
            QCOMPARE(q.depassementHautPerche, modele.depassementHautPerche);
    }
    p.retombeeTonoo = 14.5;
    QCOMPARE(valeursVerifiees(p).depassementHautPerche, 3.0);
}

// D 8 m, walls 2 m, 16 pans, 15°, the other values as the form starts: the
// seats need a board of 10.2 cm, the foot's step 13.0 cm: the board is
// 13.1 cm, the next whole millimetre above, and everything that prints or
// draws the pole follows.
void tst_issuesPerches::retombeeSuitLePied()
{
    parametresHeliyourte p;
    p.penteToit = 15;
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    const perche m = modelePerche(p);
    QVERIFY(std::fabs(m.CSieges - 0.1025) < 5e-4);
    QVERIFY(std::fabs(m.retombeeNecessairePied - 0.1304) < 5e-4);
    QCOMPARE(h.retombeePercheCalculee, 0.131);
    QVERIFY(h.textePerches().contains(QStringLiteral("Retombée : 13.1 cm")));
    QVERIFY(h.texteDebit().contains(QStringLiteral("retombée : <strong>13.1</strong> cm")));
    // The board's upper edge, on which V10 lies, at the depth above the
    // lower edge; the points of the lower edge at zero.
    QVERIFY(h.tablePerche().contains(QStringLiteral("<strong>V10</strong></td><td>")));
    QVERIFY(std::fabs(h.contourPercheW[0].y() - 0.131) < 1e-5);
    for (int i : {4, 11, 12, 13})
        QVERIFY(std::fabs(h.contourPercheW[i].y()) < 1e-5);
    QVERIFY(std::fabs(h.contourPercheV[0].y() - 0.131) < 1e-5);
    // The 3D pole: no vertex lies further than the depth below its upper
    // edge, and the foot's cut reaches that depth.
    maillage3D maillage;
    const construirePerche perche(&maillage, &h);
    const double g = h.inclinaisonPerche;
    double profondeur = 0;
    for (const piece3D *piece : perche.pieces)
        for (GLuint v = piece->premierSommet; v < piece->premierSommet + piece->nombreSommets;
             ++v) {
            const QVector3D s = maillage.sommets.at(int(v));
            // Section frame: x + centre, y + centre; the upper edge
            // y = h + tan(g) x.
            const double x = s.x() + h.centrePercheX, y = s.y() + h.centrePercheY;
            profondeur = std::max(profondeur, (h.hauteurMur + std::tan(g) * x - y) * std::cos(g));
        }
    QVERIFY2(std::fabs(profondeur - 0.131) < 1e-5, QByteArray::number(profondeur).constData());
    qDeleteAll(perche.pieces);
}

void tst_issuesPerches::retombeePeuDePans_data()
{
    QTest::addColumn<double>("diametre");
    QTest::addColumn<int>("pans");
    QTest::addColumn<QString>("imprimee");
    // 9 m, 7 pans, 30°, poles of 3 cm: 77.1 cm (with five or six pans, at
    // the form's sections, upright A cannot be cut and the frame is refused).
    QTest::newRow("9 m, 7 pans") << 9.0 << 7 << "77.1";
    QTest::newRow("8 m, 7 pans") << 8.0 << 7 << "68.8";
    QTest::newRow("8 m, 16 pans") << 8.0 << 16 << "20.3";
    QTest::newRow("8 m, 8 pans") << 8.0 << 8 << "54.2";
}

// The seats' depth from first principles, in 3D: each pole's upper edge
// runs from the top of its post, at the wall height, to the corner of the
// crown polygon nearer it, on the roof cone; the pole lies along that side
// of the polygon, its faces upright, e thick. Where two poles cross, the
// one passing nearer its post carries the other, both seats at one height:
// over the whole plan overlap of the two boards (a parallelogram), the
// carrying pole's upper edge must stay above that height and the carried
// pole's lower edge below it. The least depth is thus cos g times the
// rise, from the overlap's lowest point on the carrying pole's upper edge
// to its highest on the carried pole's. At 7 pans the crown's side is
// 1.88 m at 9 m (2 R tan(180°/7) sin(180°/7)), over which the pole rises
// 0.81 m at an inclination of 23.4°: the board is 77.1 cm deep.
void tst_issuesPerches::retombeePeuDePans()
{
    QFETCH(double, diametre);
    QFETCH(int, pans);
    QFETCH(QString, imprimee);
    parametresHeliyourte p;
    p.diametre = diametre;
    p.nombrePans = pans;
    const double R = diametre / 2, n = pans, e = p.epaisseurPerche / 100, h = p.hauteurMur;
    const double pente = p.penteToit * M_PI / 180;
    // Post k at angle 2 pi k / n. The crown polygon's side lines miss the
    // centre by R sin(pi / n); the one through post 0 runs toward the
    // post at pi - 2 pi / n further round, and its crown corners lie at
    // radius R tan(pi / n).
    auto poste = [&](double k) {
        return QPointF(R * std::cos(2 * M_PI * k / n), R * std::sin(2 * M_PI * k / n));
    };
    const double l = R * std::tan(M_PI / n);
    struct ligne
    {
        QPointF origine, direction;
        double pente; // rise per metre of plan run
    };
    auto perche = [&](int k) {
        const QPointF o = poste(k);
        const QPointF vers = poste(k + n / 2.0 - 1);
        QPointF d = vers - o;
        d /= std::hypot(d.x(), d.y());
        // The corner nearer the post: the point of the line at radius l.
        const double b = o.x() * d.x() + o.y() * d.y();
        const double t = -b - std::sqrt(b * b - (R * R - l * l));
        return ligne{o, d, (R - l) * std::tan(pente) / t};
    };
    const ligne A = perche(0), B = perche(1);
    auto hauteur = [&](const ligne &L, QPointF q) {
        const QPointF v = q - L.origine;
        return h + L.pente * (v.x() * L.direction.x() + v.y() * L.direction.y());
    };
    // The four corners of the overlap: each face line of A with each of B.
    auto normale = [](const ligne &L) { return QPointF(-L.direction.y(), L.direction.x()); };
    QVector<QPointF> coins;
    for (double da : {-e / 2, e / 2})
        for (double db : {-e / 2, e / 2}) {
            const QPointF a0 = A.origine + normale(A) * da, b0 = B.origine + normale(B) * db;
            const QPointF r = b0 - a0;
            const double det =
                A.direction.x() * (-B.direction.y()) + B.direction.x() * A.direction.y();
            const double t = (r.x() * (-B.direction.y()) + B.direction.x() * r.y()) / det;
            coins << a0 + A.direction * t;
        }
    QPointF centre;
    for (const QPointF &c : coins)
        centre += c / 4;
    // The carrying pole is the lower one at the crossing.
    const bool aPorte = hauteur(A, centre) < hauteur(B, centre);
    const ligne &porteuse = aPorte ? A : B, &portee = aPorte ? B : A;
    double basPorteuse = 1e30, hautPortee = -1e30;
    for (const QPointF &c : coins) {
        basPorteuse = std::min(basPorteuse, hauteur(porteuse, c));
        hautPortee = std::max(hautPortee, hauteur(portee, c));
    }
    const double g = std::atan(porteuse.pente);
    const double profondeur = std::cos(g) * (hautPortee - basPorteuse);
    const heliyourte calcul = calculer(p);
    QVERIFY2(
        std::fabs(calcul.retombeePercheCalculee - profondeur) < 1e-6,
        qPrintable(QStringLiteral("%1 / %2").arg(calcul.retombeePercheCalculee).arg(profondeur)));
    QCOMPARE(QString::number(profondeur * 100, 'f', 1), imprimee);
    QVERIFY(calcul.textePerches().contains(QStringLiteral("Retombée : ") + imprimee
                                           + QStringLiteral(" cm")));
}

ENREGISTRER_TEST(tst_issuesPerches)
#include "tst_issuesPerches.moc"
