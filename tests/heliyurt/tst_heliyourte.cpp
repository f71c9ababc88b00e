#include "lanceurTests.h"

#include "geometrie.h"
#include "heliyourte.h"
#include "tablesHeliyourte.h"

#include <QQuaternion>
#include <cmath>

// The heli-yurt frame calculation, stage by stage, checked against the
// form's defaults and against the geometry of the assembled frame.
class tst_heliyourte : public QObject
{
    Q_OBJECT
private slots:
    void defautsParEtape_data();
    void defautsParEtape();
    void logementsParDefaut_data();
    void logementsParDefaut();
    void contoursParDefaut();
    void calculRepeteIdentique();
    void retombeePerchesSansEffet();
    void tonooInscrit_data();
    void tonooInscrit();
    void perchesEmboitees_data();
    void perchesEmboitees();
    void croixLimiteeA45Degres();
    void montantsBCIrrealisables_data();
    void montantsBCIrrealisables();
    void croixALaLimite_data();
    void croixALaLimite();
    void refusMotives_data();
    void refusMotives();
    void extremes_data();
    void extremes();
    void bornesDepassement_data();
    void bornesDepassement();
    void bornesDepassementAuxEgalites();
    void verifierNombrePans_data();
    void verifierNombrePans();
};

namespace {

heliyourte calculer(const parametresHeliyourte &p)
{
    heliyourte h;
    appliquerParametres(h, p);
    return h;
}

double degres(double radians)
{
    return radiansVersDegres(radians);
}

} // namespace

void tst_heliyourte::defautsParEtape_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<double>("attendu");
    QTest::addColumn<double>("tolerance");
    const heliyourte h = calculer(parametresHeliyourte());
    QVERIFY(h.geometrieValide());
    struct Ligne
    {
        const char *nom;
        double valeur, attendu, tolerance;
    };
    const Ligne lignes[] = {
        // Pans, crown and roof-pole section
        {"rayonTonoo", h.rayonTonoo, 0.7956, 5e-5},
        {"diametreDuTonoo", h.diametreDuTonoo, 1.5913, 5e-5},
        {"diametreTonoo()", h.diametreTonoo(), 1.5913, 5e-5},
        {"longueurPan", h.longueurPan, 1.5607, 5e-5},
        {"inclinaisonPerche (°)", degres(h.inclinaisonPerche), 26.15, 5e-3},
        {"retombeePercheCalculee", h.retombeePercheCalculee, 0.2033, 5e-5},
        // Post section and cross-bar
        {"retombeeMontants", h.retombeeMontants, 0.087, 1e-12},
        {"epaisseurMontantsAC", h.epaisseurMontantsAC, 0.024, 1e-12},
        {"epaisseurMontantB", h.epaisseurMontantB, 0.03, 1e-12},
        {"epaisseurTraverse", h.epaisseurTraverse, 0.03, 1e-12},
        {"longueurTenonTraverse", h.longueurTenonTraverse, 0.037, 1e-12},
        {"hauteurTenonTraverse", h.hauteurTenonTraverse, 0.06, 1e-12},
        {"longueurTraverseV", h.longueurTraverseV, 1.4606, 5e-5},
        {"longueurTraverseW", h.longueurTraverseW, 1.4734, 5e-5},
        // Cross
        {"angleCroix (°)", degres(h.angleCroix), 43.41, 5e-3},
        {"margeCroix", h.margeCroix, 0.05, 1e-9},
        {"longueurCroix", h.longueurCroix, 2.1563, 5e-5},
        // Roof-pole outline
        {"hauteurTonoo()", h.hauteurTonoo(), 3.913, 5e-4},
        {"longueurPerche", h.longueurPerche, 4.688, 5e-4},
        // Areas and volume
        {"surfaceAuSol", h.surfaceAuSol(), 48.98, 5e-3},
        {"surfaceMur", h.surfaceMur(), 49.94, 5e-3},
        {"surfaceDeToit", h.surfaceDeToit(), 55.82, 5e-3},
        {"volume", h.volume(), 135.41, 5e-3},
    };
    for (const Ligne &l : lignes)
        QTest::newRow(l.nom) << l.valeur << l.attendu << l.tolerance;
}

void tst_heliyourte::defautsParEtape()
{
    QFETCH(double, valeur);
    QFETCH(double, attendu);
    QFETCH(double, tolerance);
    QVERIFY2(std::fabs(valeur - attendu) <= tolerance,
             QByteArray::number(valeur, 'f', 6).constData());
}

void tst_heliyourte::logementsParDefaut_data()
{
    QTest::addColumn<double>("debut");
    QTest::addColumn<double>("fin");
    QTest::addColumn<double>("debutAttendu");
    QTest::addColumn<double>("finAttendue");
    const heliyourte h = calculer(parametresHeliyourte());
    struct Ligne
    {
        const char *nom;
        const logementMontant &l;
        double debut, fin;
    };
    const Ligne lignes[] = {
        // Each opening spans its element's part within the upright.
        {"trouBasA", h.trouBasA, 0.0892, 0.2160},
        {"trouBasC", h.trouBasC, 0.2363, 0.3570},
        {"encocheHautC", h.encocheHautC, 1.5079, 1.6308},
        {"trouHautA", h.trouHautA, 1.6469, 1.7685},
        {"trouTraverseC", h.trouTraverseC, 1.88, 1.941},
        {"trouTraverseA", h.trouTraverseA, 1.88, 1.941},
        {"boutB1", h.boutB1, 0, 0.0682},
        {"boutB2", h.boutB2, 0.3381, 1.5265},
        {"boutB3", h.boutB3, 1.7966, 1.88},
    };
    for (const Ligne &l : lignes)
        QTest::newRow(l.nom) << l.l.debut << l.l.fin << l.debut << l.fin;
}

void tst_heliyourte::logementsParDefaut()
{
    QFETCH(double, debut);
    QFETCH(double, fin);
    QFETCH(double, debutAttendu);
    QFETCH(double, finAttendue);
    QVERIFY2(std::fabs(debut - debutAttendu) <= 5e-5,
             QByteArray::number(debut, 'f', 6).constData());
    QVERIFY2(std::fabs(fin - finAttendue) <= 5e-5, QByteArray::number(fin, 'f', 6).constData());
}

void tst_heliyourte::contoursParDefaut()
{
    const heliyourte h = calculer(parametresHeliyourte());
    // Each hole of A is slanted for the board through it: the pan angle and
    // the plan angle of that element, or of the cross-bar's axis.
    QVERIFY(std::fabs(h.trouBasA.angleBiais - 24.20) <= 5e-3);
    QVERIFY(std::fabs(h.trouHautA.angleBiais - 23.02) <= 5e-3);
    QVERIFY(std::fabs(h.trouTraverseA.angleBiais - 23.02) <= 5e-3);
    QVERIFY(std::fabs(h.trouBasA.largeur - 0.0274) <= 5e-5);
    QVERIFY(std::fabs(h.trouBasA.decalage - 0.0244) <= 5e-5);
    // The cross-bar holes of A and C share their heights and are cut for
    // the same bar, at the pan angle apart: (jeu + e) / cos of each slant.
    QVERIFY(std::fabs(
                h.trouTraverseA.largeur * std::cos(degresVersRadians(h.trouTraverseA.angleBiais))
                - h.trouTraverseC.largeur * std::cos(degresVersRadians(h.trouTraverseC.angleBiais)))
            < 1e-12);
    QVERIFY(std::fabs(h.trouTraverseA.angleBiais - h.trouTraverseC.angleBiais
                      - radiansVersDegres(h.anglePan))
            < 1e-9);
    for (const logementMontant *l : {&h.trouBasA, &h.encocheHautC, &h.boutB2, &h.boutB3})
        QVERIFY(std::fabs(l->longueur - (l->fin - l->debut)) < 1e-15);
    QCOMPARE(h.boutB3.fin, h.hauteurMur - h.retombeeTraverse);

    QCOMPARE(h.pointsTravail.size(), 28);
    QCOMPARE(h.contourCroix.size(), 28);
    QCOMPARE(h.pointsTravail[27], QVector2D(0, 0));
    QCOMPARE(h.contourCroix[27], QVector2D(h.contourCroix[26].x(), 0));
    QVERIFY(std::fabs(h.contourCroix[10].x() + 0.0203) < 5e-5);
    QVERIFY(std::fabs(h.contourCroix[10].y() - 0.0656) < 5e-5);
    // The lower long edge of the element lies on y = 0, the upper one on its depth.
    for (int i : {5, 16})
        QVERIFY(std::fabs(h.contourCroix[i].y()) < 1e-6);
    for (int i : {3, 18})
        QVERIFY(std::fabs(h.contourCroix[i].y() - h.retombeeCroix) < 1e-6);

    QCOMPARE(h.contourPercheW.size(), 17);
    QCOMPARE(h.contourPercheV.size(), 17);
    QVERIFY(std::fabs(h.contourPercheW[4].x() - 0.168) < 5e-4);
    QVERIFY(std::fabs(h.contourPercheW[14].x() - 4.688) < 5e-4);
    QVERIFY(std::fabs(h.contourPercheW[14].y() - 0.046) < 5e-4);
    QCOMPARE(h.contourPercheW[1].x(), 0.0f);
    // The points on the lower edge, and the two faces that differ only at the seats' walls.
    for (int i : {4, 11, 12, 13})
        QVERIFY(std::fabs(h.contourPercheW[i].y()) < 1e-5);
    for (int i = 0; i < 17; ++i) {
        const bool mur = i == 7 || i == 8 || i == 10 || i == 11;
        QCOMPARE(h.contourPercheW[i] == h.contourPercheV[i], !mur);
    }
    // From I to J the board frame moves by the crown side turned by the pole's inclination.
    const QVector2D IJ = h.contourPercheW[16] - h.contourPercheW[15];
    QVERIFY(std::fabs(IJ.x() - h.coteTonoo * std::cos(h.inclinaisonPerche)) < 1e-5);
    QVERIFY(std::fabs(IJ.y() + h.coteTonoo * std::sin(h.inclinaisonPerche)) < 1e-5);
    // The top overhang runs along the lower edge: s / cos g from V3 to V4.
    const double V3V4 = h.contourPercheW[13].x() - h.contourPercheW[12].x();
    QVERIFY(std::fabs(V3V4 - h.depassementHautPerche / std::cos(h.inclinaisonPerche)) < 1e-5);
    QVERIFY(!h.section.plafonne);

    // The centre of the pole's section outline.
    QVERIFY(std::fabs(h.centrePercheX - h.section.V5.x() / 2) < 1e-6);
    QVERIFY(std::fabs(h.centrePercheY - (h.hauteurMur + (h.section.V5.y() - h.hauteurMur) / 2))
            < 1e-6);
}

void tst_heliyourte::calculRepeteIdentique()
{
    heliyourte h;
    parametresHeliyourte p;
    appliquerParametres(h, p);
    const heliyourte premier = h;
    // Another yurt in between, then the defaults again.
    p.nombrePans = 30;
    p.diametre = 20;
    appliquerParametres(h, p);
    appliquerParametres(h, parametresHeliyourte());
    QCOMPARE(h.pointsTravail, premier.pointsTravail);
    QCOMPARE(h.contourCroix, premier.contourCroix);
    QCOMPARE(h.contourPercheW, premier.contourPercheW);
    QCOMPARE(h.contourPercheV, premier.contourPercheV);
    QCOMPARE(h.longueurPerche, premier.longueurPerche);
    QCOMPARE(h.hauteurDuTonoo, premier.hauteurDuTonoo);
    QCOMPARE(h.centrePercheX, premier.centrePercheX);
    QCOMPARE(h.centrePercheY, premier.centrePercheY);
    QCOMPARE(h.boutB2.fin, premier.boutB2.fin);
    QCOMPARE(h.angleCroixPlan1, premier.angleCroixPlan1);
    QCOMPARE(h.angleCroixPlan2, premier.angleCroixPlan2);
    QCOMPARE(h.volume(), premier.volume());
}

void tst_heliyourte::retombeePerchesSansEffet()
{
    parametresHeliyourte p;
    const heliyourte a = calculer(p);
    p.retombeePerches = 400;
    const heliyourte b = calculer(p);
    QCOMPARE(b.retombeePercheCalculee, a.retombeePercheCalculee);
    QCOMPARE(b.contourPercheV, a.contourPercheV);
    QCOMPARE(b.longueurPerche, a.longueurPerche);
}

void tst_heliyourte::tonooInscrit_data()
{
    QTest::addColumn<int>("pans");
    QTest::addColumn<double>("diametre");
    // Frames whose poles can be cut with poles of 1 cm, and whose crosses,
    // of 1 cm too, fit the gap of upright B between them.
    for (int n : {7, 8, 16, 30, 50})
        for (double d : {8.0, 50.0})
            if (n < 30 || d > 8)
                QTest::newRow(QByteArray::number(n) + " pans, " + QByteArray::number(d) + " m")
                    << n << d;
    QTest::newRow("7 pans, 1.5 m") << 7 << 1.5;
}

// Each pole runs from its post along one side line of the crown polygon;
// that line misses the centre by R sin(pi/n), so the polygon of n sides
// whose apothem this is has the radius R tan(pi/n) and the side
// 2 R tan(pi/n) sin(pi/n).
void tst_heliyourte::tonooInscrit()
{
    QFETCH(int, pans);
    QFETCH(double, diametre);
    parametresHeliyourte p;
    p.nombrePans = pans;
    p.diametre = diametre;
    p.epaisseurPerche = 1;
    p.epaisseurCroix = 1;
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    const double R = diametre / 2, b = M_PI / pans;
    QVERIFY(std::fabs(h.rayonTonoo - R * std::tan(b)) < 1e-8 * R);
    QVERIFY(std::fabs(h.coteTonoo - 2 * R * std::tan(b) * std::sin(b)) < 1e-8 * R);
    QVERIFY(std::fabs(h.longueurPan - 2 * R * std::sin(b)) < 1e-8 * R);
    // The pole's horizontal run from the post to the crown corner: half
    // the chord less half the crown side.
    const double run = std::cos(h.inclinaisonPerche) * h.longueurAppuiPerche;
    QVERIFY(std::fabs(run - (R * std::cos(b) - h.coteTonoo / 2)) < 1e-8 * R);
}

void tst_heliyourte::perchesEmboitees_data()
{
    QTest::addColumn<int>("pans");
    // From seven pans on: with five or six, at these sections, upright A
    // cannot be cut and the frame is refused.
    for (int n : {7, 8, 16, 30, 50})
        QTest::newRow(QByteArray::number(n) + " pans") << n;
}

// Each pole starts at the top of its post, at the wall polygon's corner
// K turned by its pan, and runs horizontally along +x before the turn; at
// mid-thickness its tenon I lies at the run X and its hole J one crown side
// further, both at the seat height. The hole J of every pole must lie on the
// tenon I of the next one.
void tst_heliyourte::perchesEmboitees()
{
    QFETCH(int, pans);
    parametresHeliyourte p;
    p.nombrePans = pans;
    if (pans >= 30) {
        p.diametre = 50;
        p.epaisseurPerche = 1;
    }
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    const double R = h.rayon, a = h.anglePan;
    const QVector3D K(float(-R * std::cos(a / 2)), 0, float(R * std::sin(a / 2)));
    const float siege = h.section.siege;
    auto place = [&](int i, float x) {
        const double phi = i * a;
        const QQuaternion q(float(std::cos(phi / 2)), 0, float(std::sin(phi / 2)), 0);
        return q.normalized().rotatedVector(K + QVector3D(x, siege, 0));
    };
    // The seats lie one crown side apart along the pole, at one height.
    QVERIFY(std::fabs(h.section.xJ - h.section.xI - h.coteTonoo) < 1e-6);
    QVERIFY(std::fabs(h.section.xI - std::cos(h.inclinaisonPerche) * h.longueurAppuiPerche) < 1e-6);
    for (int i = 0; i < pans; ++i) {
        const QVector3D J = place(i, h.section.xJ);
        const QVector3D I = place((i + 1) % pans, h.section.xI);
        QVERIFY2((J - I).length() < 1e-4, QByteArray("perche ") + QByteArray::number(i) + " : "
                                              + QByteArray::number((J - I).length()));
        // Both on the crown polygon's corners.
        QVERIFY(std::fabs(std::hypot(J.x(), J.z()) - h.rayonTonoo) < 1e-4);
    }
}

void tst_heliyourte::croixLimiteeA45Degres()
{
    parametresHeliyourte p;
    p.diametre = 1;
    p.nombrePans = 8;
    p.penteToit = 45;
    p.depassementHautPerche = 6.5;
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    QCOMPARE(h.angleCroix, degresVersRadians(45));
    // The band is centred in the height under the cross-bar.
    const double S = h.longueurPan + h.epaisseurMontantB;
    const double bande = S * std::tan(h.angleCroix) + 2 * h.retombeeCroix / std::cos(h.angleCroix);
    QVERIFY(std::fabs(2 * h.margeCroix + bande - (h.hauteurMur - h.retombeeTraverse)) < 1e-12);
}

void tst_heliyourte::montantsBCIrrealisables_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<QString>("mur");
    // Very short pans (1 m across on walls of 0.5 m, 8 pans): the notch of
    // upright C starts below the top of its lower mortise, so the middle
    // piece of upright B would have a negative length and C cannot be
    // made either.
    QTest::newRow("postes encombrés") << tablesHeliyourte::postesEncombres() << "0.76";
    // The form's values on walls of 0.5 m: B's middle piece would be
    // -3.8 cm long; walls of 0.65 m make both.
    QTest::newRow("murs de 0.5 m") << tablesHeliyourte::cadre(8, 0.5, 16, 30, 3) << "0.65";
}

// A frame whose uprights B and C cannot be cut is refused as one whose
// uprights A cannot be: nothing of it is given. The sentence names the
// wall height that makes them, the least of its box: one step lower is
// refused, and the form's other boxes as typed.
void tst_heliyourte::montantsBCIrrealisables()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(QString, mur);
    const heliyourte h = calculer(parametres);
    QVERIFY(!h.geometrieValide());
    QVERIFY2(h.raisonDuRefus().startsWith(
                 QStringLiteral("L'héliyourte ne peut pas être montée sans ses montants B et C")),
             qPrintable(h.raisonDuRefus()));
    QCOMPARE(h.volume(), 0.0);
    QVERIFY(h.contourCroix.isEmpty());
    QVERIFY2(h.messageGeometrie().contains(QStringLiteral("une hauteur des murs de ") + mur
                                           + QStringLiteral(" m")),
             qPrintable(h.messageGeometrie()));
    parametresHeliyourte p = parametres;
    p.hauteurMur = mur.toDouble();
    const heliyourte k = calculer(p);
    QVERIFY2(k.geometrieValide(), qPrintable(k.messageGeometrie()));
    QVERIFY(k.montantARealisable() && k.montantBRealisable() && k.montantCRealisable());
    QVERIFY(k.boutB2.longueur > 0);
    p.hauteurMur -= 0.01;
    QVERIFY(calculer(p).raisonDuRefus().contains(QStringLiteral("sans ses montants")));
    const heliyourte defauts = calculer(parametresHeliyourte());
    QVERIFY(defauts.montantBRealisable() && defauts.montantCRealisable());
}

void tst_heliyourte::refusMotives_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<QString>("motif");
    parametresHeliyourte p;
    for (int n : {-1, 0, 3, 4}) {
        p.nombrePans = n;
        QTest::newRow(QByteArray::number(n) + " pans") << p << QStringLiteral("moins de 5 pans");
    }
    // The diagonal under the cross-bar: a 50-pan yurt of 1 m on 0.5 m walls
    // with 20 cm cross-bars leaves 0.2 m of height over 6 cm of span, less
    // than twice 14 cm of cross depth.
    p = parametresHeliyourte();
    p.diametre = 1;
    p.nombrePans = 50;
    p.hauteurMur = 0.5;
    p.retombeeTraverse = 20;
    p.retombeeCroix = 14;
    QTest::newRow("croix trop haute pour le pan") << p << QStringLiteral("croix ne tiennent pas");
    // Poles 30 cm thick in a yurt of 1 m: the seats, pushed along the pole
    // by the thickness over the pan angle, overrun the pole's foot.
    p = parametresHeliyourte();
    p.diametre = 1;
    p.epaisseurPerche = 30;
    QTest::newRow("perches trop épaisses") << p << QStringLiteral("perches ne peuvent pas");
}

void tst_heliyourte::croixALaLimite_data()
{
    QTest::addColumn<double>("epaisseurPerche");
    // 1 m, 50 pans, walls of 0.5 m under cross-bars of 20 cm: 0.2 m of
    // height for the cross of depth 14 cm; the span is the pan plus the
    // thickness of upright B, the pole's. The cross fits while
    // span^2 + 0.2^2 >= 0.28^2.
    const double pan = 2 * 0.5 * std::sin(geometrie::PI / 50);
    const double limite = (std::sqrt(0.28 * 0.28 - 0.2 * 0.2) - pan) * 100;
    QTest::newRow("juste en dessous") << limite - 0.05;
    QTest::newRow("juste au dessus") << limite + 0.05;
}

void tst_heliyourte::croixALaLimite()
{
    QFETCH(double, epaisseurPerche);
    parametresHeliyourte p;
    p.diametre = 1;
    p.nombrePans = 50;
    p.hauteurMur = 0.5;
    p.retombeeTraverse = 20;
    p.retombeeCroix = 14;
    p.epaisseurPerche = epaisseurPerche;
    const heliyourte h = calculer(p);
    const double S = 2 * 0.5 * std::sin(geometrie::PI / 50) + epaisseurPerche / 100;
    const bool tient = S * S + 0.2 * 0.2 >= 0.28 * 0.28;
    QCOMPARE(h.messageGeometrie().contains(QStringLiteral("croix ne tiennent pas")), !tient);
    if (tient && h.geometrieValide()) {
        // The band exactly fills the height: S tan th + 2 dc / cos th = dL.
        const double th = h.angleCroix;
        QVERIFY(std::fabs(S * std::tan(th) + 0.28 / std::cos(th) - 0.2) < 1e-9);
    }
}

void tst_heliyourte::refusMotives()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(QString, motif);
    const heliyourte h = calculer(parametres);
    QVERIFY(!h.geometrieValide());
    QVERIFY2(h.messageGeometrie().contains(motif), qPrintable(h.messageGeometrie()));
    QCOMPARE(h.volume(), 0.0);
    QVERIFY(h.contourPercheW.isEmpty());
    QVERIFY(h.contourCroix.isEmpty());
}

void tst_heliyourte::extremes_data()
{
    tablesHeliyourte::extremes();
}

void tst_heliyourte::extremes()
{
    QFETCH(parametresHeliyourte, parametres);
    const heliyourte h = calculer(parametres);
    const QString defaut = tablesHeliyourte::defautDuCalcul(h);
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
}

void tst_heliyourte::verifierNombrePans_data()
{
    QTest::addColumn<int>("pans");
    QTest::addColumn<bool>("corriger");
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << true;
    QTest::newRow("5") << 5 << false;
    QTest::newRow("50") << 50 << false;
}

void tst_heliyourte::verifierNombrePans()
{
    QFETCH(int, pans);
    QFETCH(bool, corriger);
    const avertissementSaisie a = ::verifierNombrePans(pans);
    QCOMPARE(a.corriger, corriger);
    if (corriger) {
        QCOMPARE(a.valeur, 5.0);
        QVERIFY(!a.titre.isEmpty() && a.texte.contains(QStringLiteral("au moins 5 pans")));
    }
}

void tst_heliyourte::bornesDepassement_data()
{
    QTest::addColumn<int>("pente");
    QTest::addColumn<double>("retombeeTonoo");
    QTest::addColumn<double>("maximum");
    // The other values as the form starts: 8 m, 16 pans, poles 3 cm,
    // cross-bars 12 cm. The maximum is t / G; the minimum lies far below
    // zero unless the crown drop is very large.
    QTest::newRow("30°") << 30 << 10.0 << 20.37;
    QTest::newRow("60°") << 60 << 10.0 << 6.79;
    QTest::newRow("5°") << 5 << 10.0 << 134.4;
    QTest::newRow("80°") << 80 << 10.0 << 2.12;
    QTest::newRow("30°, tonoo 2.15 m") << 30 << 215.0 << 437.9;
}

// The bounds are where the calculation starts to refuse the top end: just
// inside them the frame is built, just outside it is refused for the top
// end.
void tst_heliyourte::bornesDepassement()
{
    QFETCH(int, pente);
    QFETCH(double, retombeeTonoo);
    QFETCH(double, maximum);
    parametresHeliyourte p;
    p.penteToit = pente;
    p.retombeeTonoo = retombeeTonoo;
    const bornesDepassementPerche bornes(p);
    QVERIFY(bornes.applicable());
    QVERIFY2(std::fabs(bornes.maximum(retombeeTonoo) - maximum) < 0.05,
             QByteArray::number(bornes.maximum(retombeeTonoo)).constData());
    // The old bounds with the same values, from the four-value constructor.
    const bornesDepassementPerche anciennes(8, 16, pente, 3);
    QCOMPARE(anciennes.minimum(retombeeTonoo), bornes.minimum(retombeeTonoo));
    for (double limite : {bornes.minimum(retombeeTonoo), bornes.maximum(retombeeTonoo)}) {
        const bool haute = limite == bornes.maximum(retombeeTonoo);
        for (double ecart : {-1e-4, 1e-4}) {
            p.depassementHautPerche = limite + ecart;
            const heliyourte h = calculer(p);
            const bool dedans = (ecart < 0) == haute;
            QVERIFY2(h.geometrieValide() == dedans, qPrintable(h.messageGeometrie()));
            if (!dedans)
                QVERIFY(
                    h.messageGeometrie().startsWith(QStringLiteral("Le bout haut des perches")));
        }
    }
    // The minimum only matters with a large crown drop.
    QCOMPARE(bornes.minimum(retombeeTonoo) > 0, retombeeTonoo > 100);
}

// The top-overhang check on the tab's values: one warning or none, the
// value it sets accepted by the frame and within the box.
void tst_heliyourte::bornesDepassementAuxEgalites()
{
    parametresHeliyourte p;
    QVERIFY(!verifierDepassementHaut(p).corriger);
    // 60°: the overhang must stay below 6.79 cm: set to 6.7.
    p.penteToit = 60;
    avertissementSaisie a = verifierDepassementHaut(p);
    QVERIFY(a.corriger);
    QCOMPARE(a.titre, QStringLiteral("Dépassement haut de perche trop important"));
    QCOMPARE(a.valeur, 6.7);
    QVERIFY2(a.texte.contains(QStringLiteral("entre 3.0 et 6.7 cm")), qPrintable(a.texte));
    p.depassementHautPerche = a.valeur;
    QVERIFY(calculer(p).geometrieValide());
    QVERIFY(!verifierDepassementHaut(p).corriger);
    // 80°: no value of the box fits; the user's value is kept and other
    // changes are named.
    p = parametresHeliyourte();
    p.penteToit = 80;
    a = verifierDepassementHaut(p);
    QVERIFY(a.corriger);
    QCOMPARE(a.valeur, 10.0);
    QVERIFY2(a.texte.contains(QStringLiteral("retombée du tonoo de"))
                 && a.texte.contains(QStringLiteral("pente du toit de")),
             qPrintable(a.texte));
    // A crown drop of 2.15 m: the overhang must be at least 13.1 cm.
    p = parametresHeliyourte();
    p.retombeeTonoo = 215;
    a = verifierDepassementHaut(p);
    QVERIFY(a.corriger);
    QCOMPARE(a.titre, QStringLiteral("Dépassement haut de perche trop faible"));
    const bornesDepassementPerche bornes(p);
    QVERIFY(a.valeur > bornes.minimum(215) && a.valeur < bornes.minimum(215) + 0.1 + 1e-9);
    p.depassementHautPerche = a.valeur;
    QVERIFY(calculer(p).geometrieValide());
    // A frame refused for its seats: nothing to say about the overhang.
    p = parametresHeliyourte();
    p.diametre = 3;
    p.penteToit = 80;
    QVERIFY(calculer(p).messageGeometrie().contains(QStringLiteral("encoches")));
    QVERIFY(!verifierDepassementHaut(p).corriger);
    // Fewer than five pans: no bounds, no warning.
    for (int n : {3, 4}) {
        const bornesDepassementPerche degenere(8, n, 30, 3);
        QVERIFY(!degenere.applicable());
        p = parametresHeliyourte();
        p.nombrePans = n;
        p.depassementHautPerche = 40;
        p.retombeeTonoo = 5;
        QVERIFY(!verifierDepassementHaut(p).corriger);
    }
}

ENREGISTRER_TEST(tst_heliyourte)
#include "tst_heliyourte.moc"
