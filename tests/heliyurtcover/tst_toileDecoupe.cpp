#include "lanceurTests.h"

#include "forceBrute.h"

#include "heliyourte.h"
#include "modeleToile.h"
#include "toileHeliyourte.h"

#include <QMap>
#include <QRegularExpression>

#include <memory>
#include <random>

Q_DECLARE_METATYPE(casToile)

// The cut pieces of the cover checked against an independent model of the
// developed cone: each piece on one useful width, clear of the crown, with
// a simple outline and a real area, and all of them together covering the
// roof as many times as it lies over itself.
class tst_toileDecoupe : public QObject
{
    Q_OBJECT
private slots:
    void exemples_data();
    void exemples();
    void balayage();
    void doubleCouche();
    void bordsPresDuTonoo();
    void bordsAuMicrometreDuTonoo();
    void secondeCoucheEnChutes();
    void refus_data();
    void refus();
    void issuesQuiConstruisentLOssature();
    void issuesLesPlusProches();
};

namespace {

toileHeliyourte calcul(const casToile &c, double tonoo)
{
    parametresToile p;
    p.pente = c.pente;
    p.diametre = c.diametre;
    p.diametreTonoo = tonoo;
    p.largeurLaize = c.largeurLaize;
    p.orientation = c.orientation;
    p.decalage = c.decalage;
    p.typeCouture = c.typeCouture;
    p.largeurCouture = c.largeurCouture;
    p.nombrePans = c.nombrePans;
    toileHeliyourte t;
    t.setParametres(p);
    return t;
}

casToile cas(int pente, double diametre, int pans, double laize, int orientation, double decalage,
             int couture, double largeurCouture)
{
    casToile c;
    c.pente = pente;
    c.diametre = diametre;
    c.nombrePans = pans;
    c.largeurLaize = laize;
    c.orientation = orientation;
    c.decalage = decalage;
    c.typeCouture = couture;
    c.largeurCouture = largeurCouture;
    return c;
}

// The frame of the form's default sections with these pans, slope and
// diameter; with `verifie`, as the tab holds it once its checks have run.
std::unique_ptr<heliyourte> cadre(int pans, int pente, double diametre, bool verifie = false)
{
    parametresHeliyourte p;
    p.nombrePans = pans;
    p.penteToit = pente;
    p.diametre = diametre;
    auto h = std::make_unique<heliyourte>();
    appliquerParametres(*h, verifie ? valeursVerifiees(p) : p);
    return h;
}

std::unique_ptr<heliyourte> cadreVerifie(int pans, int pente, double diametre)
{
    return cadre(pans, pente, diametre, true);
}

// The cover as the window computes it once the frame tab's checks have
// run: the frame's crown, its refusal and its test for the ways out.
toileHeliyourte calculAvecOssature(const casToile &c)
{
    const auto h = cadreVerifie(c.nombrePans, c.pente, c.diametre);
    parametresToile p;
    p.pente = c.pente;
    p.diametre = c.diametre;
    p.diametreTonoo = h->diametreTonoo();
    p.largeurLaize = c.largeurLaize;
    p.orientation = c.orientation;
    p.decalage = c.decalage;
    p.typeCouture = c.typeCouture;
    p.largeurCouture = c.largeurCouture;
    p.nombrePans = c.nombrePans;
    p.nombrePansMinimal = nombreMinimalPans();
    p.refusOssature = h->messageGeometrie();
    p.tonooOssature = [](int pans, int pente, double diametre) {
        const auto essai = cadreVerifie(pans, pente, diametre);
        return essai->geometrieValide() ? essai->diametreTonoo() : 0.0;
    };
    toileHeliyourte t;
    t.setParametres(p);
    return t;
}

// A cover drawn at random over the form's ranges; narrow fabrics are as
// likely as wide ones.
casToile tirage(std::mt19937 &alea)
{
    const auto entier = [&alea](int a, int b) {
        return std::uniform_int_distribution<>(a, b)(alea);
    };
    casToile c;
    c.pente = entier(5, 80);
    c.diametre = entier(100, 5000) / 100.0;
    c.nombrePans = entier(3, 50);
    c.largeurLaize =
        std::round(std::exp(std::uniform_real_distribution<>(std::log(0.1), std::log(50.0))(alea))
                   * 10.0)
        / 10.0;
    c.orientation = entier(-89, 89);
    c.decalage = entier(-30, 30) / 10.0;
    c.typeCouture = entier(0, 1);
    c.largeurCouture = entier(0, 200) / 10.0;
    return c;
}

} // namespace

void tst_toileDecoupe::exemples_data()
{
    QTest::addColumn<casToile>("c");
    // A 50 m roof at 45 degrees on 1.8 m of fabric, the lines shifted: the
    // end pieces stay on one width.
    QTest::newRow("pieces d'extremite") << cas(45, 50, 5, 1.8, 1, -1.9, 0, 1);
    // A flat roof overlapping itself at the crown, the crown inside one
    // band away from the edges' crossing.
    QTest::newRow("tonoo dans une bande") << cas(12, 10, 15, 3, 45, 3.0, 0, 16);
    // A strip line within millimetres of the crown's top or bottom.
    QTest::newRow("ligne au bord du tonoo") << cas(34, 11.68, 20, 0.1, -60, 0.1, 0, 1);
    QTest::newRow("ligne au bord du tonoo, simple") << cas(34, 11.68, 20, 0.1, -60, 0.1, 1, 1);
    // Eave caps thinner than a chord's gap to its arc, lines just off corners.
    QTest::newRow("eclats") << cas(12, 8, 38, 0.1, 0, -3, 0, 2);
    // The roof overlapping itself near the crown: the closing seam's
    // allowance is cut there too.
    QTest::newRow("couture de fermeture") << cas(6, 8, 16, 2.5, 0, 0, 0, 1.5);
    QTest::newRow("couture de fermeture decalee") << cas(12, 10, 15, 3, 0, 1.0, 0, 16);
    QTest::newRow("defauts") << cas(30, 8, 16, 2.5, 0, 0, 0, 1.5);
    // The closing seam's second layer near the crown, in bands that cut it
    // at a steep orientation.
    QTest::newRow("seconde couche, 8 m") << cas(18, 8, 13, 20, 89, 0, 0, 19.3);
    QTest::newRow("seconde couche, 12 m") << cas(11, 12, 20, 1.4, 87, 0, 0, 18.2);
    // The two straight edges meet a few micrometres inside the crown
    // circle: the crown's arc from one edge to the other is a whole turn.
    QTest::newRow("bords joints dans le tonoo") << cas(12, 5.19, 22, 3.6, -35, -1.1, 1, 2.4);
    // They cross a fifth of a millimetre outside it: the crown's tangents
    // stay under their crossing.
    QTest::newRow("bords croises au bord du tonoo") << cas(13, 18.62, 14, 2.8, 12, -1.2, 1, 16.7);
    QTest::newRow("bords croises a quelques micrometres du tonoo")
        << cas(11, 31.53, 23, 9.7, 22, 2.7, 1, 12.3);
    // They meet within half a micrometre of it, where their inner ends
    // round to one single-precision point.
    QTest::newRow("bords joints a un demi-micrometre du tonoo")
        << cas(13, 21.74, 9, 4.3, 50, 1.4, 0, 11.6);
}

void tst_toileDecoupe::exemples()
{
    QFETCH(casToile, c);
    const double tonoo = diametreTonooGeometrique(c);
    const double tonooCadre = diametreTonooDuCadre(c);
    if (tonooCadre > 0)
        QVERIFY(std::fabs(tonooCadre - tonoo) < 1e-6 * c.diametre);
    const toileHeliyourte t = calcul(c, tonoo);
    QVERIFY(t.nombreMorceaux() > 0);
    const QStringList defauts = defautsToile(t, c, tonoo, 4000);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.mid(0, 5).join("\n")));
}

void tst_toileDecoupe::balayage()
{
    std::mt19937 alea(2026);
    QMap<QString, int> parCle;
    QMap<QString, QString> premier;
    const int nombre = 4000;
    for (int i = 0; i < nombre; ++i) {
        const casToile c = tirage(alea);
        const double tonoo = diametreTonooGeometrique(c);
        const toileHeliyourte t = calcul(c, tonoo);
        const QStringList defauts = defautsToile(t, c, tonoo, 300);
        QSet<QString> cles;
        for (const QString &d : defauts) {
            // Faults of roofs overlapping themselves at the crown apart.
            const QString cle = d.section(':', 0, 0) + (t.recouvrement ? " (recouvrement)" : "");
            if (!premier.contains(cle))
                premier[cle] = c.nom() + " -> " + d;
            cles.insert(cle);
        }
        for (const QString &cle : cles)
            ++parCle[cle];
    }
    QStringList bilan;
    for (auto it = parCle.cbegin(); it != parCle.cend(); ++it)
        bilan << QString("%1: %2 of %3 covers, first %4")
                     .arg(it.key())
                     .arg(it.value())
                     .arg(nombre)
                     .arg(premier[it.key()]);
    QVERIFY2(bilan.isEmpty(), qPrintable(bilan.join("\n")));
}

// Roofs that lie over themselves at the closing seam, over a grid of
// slopes, sizes, fabrics and orientations: every point of the doubled part
// lies under two pieces.
void tst_toileDecoupe::doubleCouche()
{
    const struct
    {
        int type;
        double largeur;
    } coutures[] = {{0, 10}, {0, 19.3}, {1, 18.2}};
    int recouvrants = 0, k = 0;
    QStringList bilan;
    for (int pente : {6, 11, 18, 25})
        for (double diametre : {4.0, 8.0, 12.0})
            for (int pans : {13, 20, 40})
                for (double laize : {0.8, 1.4, 20.0})
                    for (int orientation : {-89, -60, 0, 45, 87, 89}) {
                        const auto &couture = coutures[k % 3];
                        const casToile c = cas(pente, diametre, pans, laize, orientation,
                                               (k++ % 2) * 1.3, couture.type, couture.largeur);
                        const double tonoo = diametreTonooGeometrique(c);
                        const toileHeliyourte t = calcul(c, tonoo);
                        if (!t.recouvrement || !t.decoupable())
                            continue;
                        ++recouvrants;
                        const QStringList defauts = defautsToile(t, c, tonoo, 400);
                        if (!defauts.isEmpty())
                            bilan << c.nom() + " -> " + defauts.first();
                    }
    QVERIFY2(recouvrants > 150, qPrintable(QString::number(recouvrants)));
    QVERIFY2(bilan.isEmpty(), qPrintable(QString("%1 of %2 covers, first: %3")
                                             .arg(bilan.size())
                                             .arg(recouvrants)
                                             .arg(bilan.mid(0, 5).join("\n"))));
}

// Covers whose straight edges meet within a millimetre of the crown
// circle, inside or outside it, the diameter found to the box's centimetre
// for drawn slopes, pans, seams and fabrics: the crown stays open, every
// outline is simple, each letter lies in its piece.
void tst_toileDecoupe::bordsPresDuTonoo()
{
    std::mt19937 alea(47);
    int dedans = 0, dehors = 0;
    QStringList bilan;
    for (int i = 0; i < 120; ++i) {
        casToile c = tirage(alea);
        c.nombrePans = std::max(5, c.nombrePans);
        for (int centimetres = 100; centimetres <= 5000; ++centimetres) {
            c.diametre = centimetres / 100.0;
            const double tonoo = diametreTonooGeometrique(c);
            const modeleToile m(c, tonoo);
            const double ecart = m.ecartCroisementBords();
            if (!m.constructible() || !(std::abs(ecart) < 1e-3))
                continue;
            ++(ecart < 0 ? dedans : dehors);
            const QStringList defauts = defautsToile(calcul(c, tonoo), c, tonoo, 200);
            if (!defauts.isEmpty())
                bilan << QString("%1 (%2 mm) -> %3")
                             .arg(c.nom())
                             .arg(ecart * 1e3)
                             .arg(defauts.first());
        }
    }
    QVERIFY2(dedans > 100 && dehors > 100, qPrintable(QString("%1 %2").arg(dedans).arg(dehors)));
    QVERIFY2(bilan.isEmpty(), qPrintable(QString("%1 of %2 covers, first: %3")
                                             .arg(bilan.size())
                                             .arg(dedans + dehors)
                                             .arg(bilan.mid(0, 5).join("\n"))));
}

// Covers whose straight edges meet within a micrometre of the crown circle,
// inside or outside it, the diameter narrowed down to where they meet on it
// for drawn slopes, pans, seams and fabrics: there the edges' inner ends
// lie within rounding of each other, and still the crown stays open and
// every outline is simple.
void tst_toileDecoupe::bordsAuMicrometreDuTonoo()
{
    std::mt19937 alea(62);
    int vus = 0;
    QStringList bilan;
    for (int i = 0; i < 60; ++i) {
        casToile c = tirage(alea);
        c.nombrePans = std::max(5, c.nombrePans);
        const auto avecDiametre = [c](double diametre) {
            casToile e = c;
            e.diametre = diametre;
            return e;
        };
        const auto ecart = [&](double diametre) {
            const casToile e = avecDiametre(diametre);
            return modeleToile(e, diametreTonooGeometrique(e)).ecartCroisementBords();
        };
        // A change of side between two centimetres of diameter, narrowed
        // down to where the edges meet on the circle.
        double a = 0, b = 0;
        for (int cm = 100; cm < 5000 && b == 0; ++cm)
            if (ecart(cm / 100.0) * ecart((cm + 1) / 100.0) < 0)
                a = cm / 100.0, b = (cm + 1) / 100.0;
        if (b == 0)
            continue;
        const double pente = (ecart(b) - ecart(a)) / (b - a);
        for (int k = 0; k < 60; ++k)
            (ecart(a) * ecart(0.5 * (a + b)) <= 0 ? b : a) = 0.5 * (a + b);
        for (double micrometres : {-1.0, -0.5, -0.2, 0.2, 0.5, 1.0}) {
            const casToile e = avecDiametre(a + micrometres * 1e-6 / pente);
            const double tonoo = diametreTonooGeometrique(e);
            const modeleToile m(e, tonoo);
            if (!m.constructible() || !(std::abs(m.ecartCroisementBords()) < 1.5e-6))
                continue;
            ++vus;
            const QStringList defauts = defautsToile(calcul(e, tonoo), e, tonoo, 200);
            if (!defauts.isEmpty())
                bilan << QString("%1 (%2 µm) -> %3")
                             .arg(e.nom())
                             .arg(m.ecartCroisementBords() * 1e6)
                             .arg(defauts.first());
        }
    }
    QVERIFY2(vus > 100, qPrintable(QString::number(vus)));
    QVERIFY2(bilan.isEmpty(), qPrintable(QString("%1 of %2 covers, first: %3")
                                             .arg(bilan.size())
                                             .arg(vus)
                                             .arg(bilan.mid(0, 5).join("\n"))));
}

// A second layer smaller than a square centimetre is a sliver like the
// others: counted, and its area said, in the explanation.
void tst_toileDecoupe::secondeCoucheEnChutes()
{
    const casToile c = cas(20, 12.83, 50, 0.8, -89, -0.1, 0, 3);
    const double tonoo = diametreTonooGeometrique(c);
    const toileHeliyourte t = calcul(c, tonoo);
    const double doublee = modeleToile(c, tonoo).aireDoubleCouche();
    QVERIFY(t.recouvrement);
    QVERIFY(doublee > 0 && doublee < 1e-4);
    QVERIFY(t.nombreChutes >= 1);
    QVERIFY2(t.surfaceChutes > 0.95 * doublee,
             qPrintable(QString("%1 cm2 of slivers, %2 cm2 doubled")
                            .arg(t.surfaceChutes * 1e4)
                            .arg(doublee * 1e4)));
    QVERIFY(t.texteExplication().contains(
        QString::fromUtf8("%1 chute(s) de moins de 1 cm² (%2 cm² en tout), là où une ligne de "
                          "laize passe tout près d'un coin ou d'un bord du toit, ou dans la "
                          "seconde épaisseur de la couture de fermeture")
            .arg(t.nombreChutes)
            .arg(QString::number(t.surfaceChutes * 1e4, 'f', 2))));
}

void tst_toileDecoupe::refus_data()
{
    QTest::addColumn<casToile>("c");
    QTest::addColumn<double>("tonoo"); // negative: the frame's geometry
    QTest::addColumn<QString>("phrase");
    QTest::newRow("ossature impossible")
        << cas(30, 1, 3, 2.5, 0, 0, 0, 1.5)
        << diametreTonooDuCadre(cas(30, 1, 3, 2.5, 0, 0, 0, 1.5))
        << QString::fromUtf8("l'ossature de l'héliyourte ne peut pas être construite");
    QTest::newRow("tonoo trop petit") << cas(30, 2, 20, 2.5, 0, 0, 0, 10) << -1.0
                                      << QString::fromUtf8("avec 4.5 cm la toile peut être");
    QTest::newRow("couture trop large")
        << cas(5, 8, 16, 2.5, 0, 0, 0, 10) << -1.0
        << QString::fromUtf8("avec 3.2 cm la toile peut être découpée ; ou bien choisissez une "
                             "pente de toit plus forte : avec 9° la toile peut être découpée");
    QTest::newRow("tonoo trop petit meme sans couture")
        << cas(30, 8, 16, 2.5, 0, 0, 0, 1.5) << 0.03
        << QString::fromUtf8("Même sans couture le tonoo reste trop petit");
    // The crown D tan(pi / n) grows as pans are taken away: 14 pans, not 17.
    QTest::newRow("moins de pans")
        << cas(25, 6, 16, 5, 0, 2.3, 0, 20) << -1.0
        << QString::fromUtf8("avec 14 pans (tonoo de 1.37 m) la toile peut être découpée ; ou "
                             "bien choisissez une pente de toit plus forte : avec 37° la toile");
}

void tst_toileDecoupe::refus()
{
    QFETCH(casToile, c);
    QFETCH(double, tonoo);
    QFETCH(QString, phrase);
    const double diametreTonoo = tonoo < 0 ? diametreTonooGeometrique(c) : tonoo;
    const toileHeliyourte t = calcul(c, diametreTonoo);
    QVERIFY(!t.decoupable());
    QCOMPARE(t.nombreMorceaux(), 0);
    QVERIFY2(t.messageToile().contains(phrase), qPrintable(t.messageToile()));
    QVERIFY(t.texteExplication().contains(t.messageToile()));
    // The model agrees that nothing can be cut, and that the seam width
    // named is the boundary.
    const QStringList defauts = defautsToile(t, c, diametreTonoo, 0);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join("\n")));
    // Each change it names, entered, gives a cover.
    const QString message = t.messageToile();
    const auto nomme = [&message](const char *motif) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8(motif)).match(message);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    const double couture = nomme("avec ([0-9.]+) cm");
    const double pans = nomme("avec ([0-9]+) pans");
    const double pente = nomme("avec ([0-9]+)°");
    if (couture >= 0) {
        casToile e = c;
        e.largeurCouture = couture;
        QVERIFY(calcul(e, diametreTonoo).decoupable());
    }
    if (pans > 0) {
        casToile e = c;
        e.nombrePans = int(pans);
        const double tonooPans = tonoo < 0 ? diametreTonooGeometrique(e)
                                           : diametreTonoo * std::tan(M_PI / e.nombrePans)
                                                 / std::tan(M_PI / c.nombrePans);
        if (tonoo < 0)
            QVERIFY(std::fabs(diametreTonooDuCadre(e) - tonooPans) < 1e-9 * c.diametre);
        QVERIFY(calcul(e, tonooPans).decoupable());
    }
    if (pente > 0) {
        casToile e = c;
        e.pente = int(pente);
        QVERIFY(calcul(e, diametreTonoo).decoupable());
    }
    QVERIFY(couture >= 0 || pans > 0 || pente > 0 || !(diametreTonoo > 0));
}

// Covers refused for their crown or their closing seam whose frame is
// built: every way out named, its boxes typed together, builds the frame
// and cuts the cover. A small steep yurt whose cover alone would take 6
// pans, which the frame refuses, is told so and given the seam width.
void tst_toileDecoupe::issuesQuiConstruisentLOssature()
{
    const casToile petite = cas(40, 1.22, 10, 4, -14, 0.8, 0, 12);
    const QString message = calculAvecOssature(petite).messageToile();
    QVERIFY2(message.contains(QString::fromUtf8("Aucun nombre de pans ne permet à la fois de "
                                                "construire l'ossature et de découper la toile"))
                 && message.contains(QString::fromUtf8("avec 6.6 cm la toile peut être découpée"))
                 && !message.contains(QString::fromUtf8("6 pans")),
             qPrintable(message));
    std::mt19937 alea(45);
    int refuses = 0, issues = 0;
    QStringList bilan;
    for (int i = 0; i < 1500; ++i) {
        casToile c = tirage(alea);
        // Small crowns under wide seams half the time.
        if (i % 2) {
            c.diametre = std::uniform_int_distribution<>(100, 800)(alea) / 100.0;
            c.largeurCouture = std::uniform_int_distribution<>(50, 200)(alea) / 10.0;
        }
        c.nombrePans = std::max(5, c.nombrePans);
        if (i == 0)
            c = petite;
        if (!cadre(c.nombrePans, c.pente, c.diametre)->geometrieValide())
            continue;
        const toileHeliyourte t = calculAvecOssature(c);
        if (t.etat() != toileHeliyourte::TonooTropPetit
            && t.etat() != toileHeliyourte::CoutureTropLarge)
            continue;
        ++refuses;
        // What follows the cause, which names the typed values.
        const QString m = t.messageToile().section(
            QRegularExpression(QString::fromUtf8("n'existe plus\\)|longueur de cette couture")), 1);
        QStringList alternatives = m.split(QString::fromUtf8(" ; ou bien "));
        if (m.contains("Il faut par exemple"))
            alternatives = QStringList{m.section("Il faut par exemple", 1)};
        int nommees = 0;
        for (const QString &a : alternatives) {
            casToile e = c;
            const auto lire = [&a](const char *motif, double &valeur) {
                const QRegularExpressionMatch r =
                    QRegularExpression(QString::fromUtf8(motif)).match(a);
                if (r.hasMatch())
                    valeur = r.captured(1).toDouble();
                return r.hasMatch() ? 1 : 0;
            };
            double pans = e.nombrePans, pente = e.pente;
            const int n = lire("(?:avec|couture de) ([0-9.]+) cm", e.largeurCouture)
                          + lire("([0-9]+) pans", pans) + lire("([0-9]+)°", pente)
                          + lire("diamètre de ([0-9.]+) m", e.diametre);
            e.nombrePans = int(pans);
            e.pente = int(pente);
            if (n == 0)
                continue;
            ++nommees;
            ++issues;
            if (!cadreVerifie(e.nombrePans, e.pente, e.diametre)->geometrieValide()
                || calculAvecOssature(e).nombreMorceaux() == 0)
                bilan << c.nom() + " -> " + a;
        }
        if (nommees == 0)
            bilan << c.nom() + " names nothing: " + t.messageToile();
    }
    QVERIFY2(refuses > 20, qPrintable(QString::number(refuses)));
    QVERIFY2(bilan.isEmpty(), qPrintable(QString("%1 of %2 ways out, first: %3")
                                             .arg(bilan.size())
                                             .arg(issues)
                                             .arg(bilan.mid(0, 5).join("\n"))));
}

// The way out named is the nearest that a search of every box, pair and
// triple of the seam width, the pans, the slope and the diameter finds
// (within a quarter of its change, in no more boxes), each trial building
// the frame as the tab then holds it and cutting the cover: the small
// steep yurt, built at 65° once the tab sets the overhang and nearer still
// with a larger diameter, and covers drawn at random, refused for their
// crown or their closing seam.
void tst_toileDecoupe::issuesLesPlusProches()
{
    std::mt19937 alea(46);
    QVector<casToile> refus{cas(40, 1.22, 10, 4, -14, 0.8, 0, 12)};
    const QString petite = calculAvecOssature(refus.first()).messageToile();
    QVERIFY2(petite.contains(QString::fromUtf8("avec 65° la toile peut être découpée"))
                 && petite.contains(QString::fromUtf8("avec un diamètre de 2.14 m")),
             qPrintable(petite));
    for (int i = 0; refus.size() < 40 && i < 5000; ++i) {
        casToile c = tirage(alea);
        if (i % 2) {
            c.diametre = std::uniform_int_distribution<>(100, 800)(alea) / 100.0;
            c.largeurCouture = std::uniform_int_distribution<>(50, 200)(alea) / 10.0;
        }
        c.nombrePans = std::max(5, c.nombrePans);
        if (!cadreVerifie(c.nombrePans, c.pente, c.diametre)->geometrieValide())
            continue;
        const toileHeliyourte t = calculAvecOssature(c);
        if (t.etat() == toileHeliyourte::TonooTropPetit
            || t.etat() == toileHeliyourte::CoutureTropLarge)
            refus << c;
    }
    const QVector<boiteIssue> boites = {
        {0, 20, 1, nullptr}, {5, 50, 0, nullptr}, {5, 80, 0, nullptr}, {1, 50, 2, nullptr}};
    const auto avec = [](casToile c, const QVector<double> &v) {
        c.largeurCouture = v[0];
        c.nombrePans = int(v[1]);
        c.pente = int(v[2]);
        c.diametre = v[3];
        return c;
    };
    const auto construit = [](const casToile &c) {
        return cadreVerifie(c.nombrePans, c.pente, c.diametre)->geometrieValide()
               && calculAvecOssature(c).decoupable();
    };
    QStringList fautes;
    double pire = 0;
    for (const casToile &c : refus) {
        const QVector<double> typees = {c.largeurCouture, double(c.nombrePans), double(c.pente),
                                        c.diametre};
        const QString m = calculAvecOssature(c).messageToile();
        const QString suite = m.section(
            QRegularExpression(QString::fromUtf8("n'existe plus\\)|longueur de cette couture")), 1);
        QStringList alternatives = suite.split(QString::fromUtf8(" ; ou bien "));
        if (suite.contains("Il faut par exemple"))
            alternatives = QStringList{suite.section("Il faut par exemple", 1)};
        forceBrute::issue nommee;
        for (const QString &a : alternatives) {
            QVector<double> v = typees;
            const auto lire = [&a](const char *motif, double &valeur) {
                const QRegularExpressionMatch r =
                    QRegularExpression(QString::fromUtf8(motif)).match(a);
                if (r.hasMatch())
                    valeur = r.captured(1).toDouble();
                return r.hasMatch();
            };
            const bool lue = lire("(?:avec|couture de) ([0-9.]+) cm", v[0])
                             | lire("([0-9]+) pans", v[1]) | lire("([0-9]+)°", v[2])
                             | lire("diamètre de ([0-9.]+) m", v[3]);
            if (!lue)
                continue;
            if (!construit(avec(c, v)))
                fautes << c.nom() + " : refusée avec " + a;
            const forceBrute::issue t = forceBrute::entre(boites, typees, v);
            if (forceBrute::plusPres(t.boites, t.ecart, nommee.boites, nommee.ecart))
                nommee = t;
        }
        const forceBrute::issue brute = forceBrute::chercher(
            boites, typees, [&](const QVector<double> &v) { return construit(avec(c, v)); });
        if (!forceBrute::assezPres(nommee, brute))
            fautes << c.nom()
                          + QStringLiteral(" : %1 cases, %2 ; par force brute %3 cases, %4 : ")
                                .arg(nommee.boites)
                                .arg(nommee.ecart)
                                .arg(brute.boites)
                                .arg(brute.ecart)
                          + m;
        else if (nommee.boites == brute.boites && brute.ecart > 0)
            pire = std::max(pire, nommee.ecart / brute.ecart);
    }
    qInfo("%d toiles refusées, issue nommée au plus %.3f fois la plus proche par force brute",
          int(refus.size()), pire);
    QVERIFY(refus.size() >= 40);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 5).join("\n")));
}

ENREGISTRER_TEST(tst_toileDecoupe)
#include "tst_toileDecoupe.moc"
