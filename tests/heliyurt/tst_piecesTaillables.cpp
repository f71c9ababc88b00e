#include "lanceurTests.h"

#include "modeleHeliyourte.h"
#include "tablesHeliyourte.h"

#include <QLineF>
#include <cmath>

using namespace modeleHeliyourte;

// Whether every piece the calculation accepts can be cut: the roof pole
// against an independent model of its seats, foot and top end, and every
// piece's outline traced on its board.
class tst_piecesTaillables : public QObject
{
    Q_OBJECT
private slots:
    void limites_data();
    void limites();
    void faceWPlafonnee_data();
    void faceWPlafonnee();
    void montantCALaLimite();
    void issuesDesRefus_data();
    void issuesDesRefus();
    void grille();
};

namespace {

heliyourte calculer(const parametresHeliyourte &p)
{
    heliyourte h;
    appliquerParametres(h, p);
    return h;
}

// The openings of an upright's board, from its foot up: each within the
// board's depth on both faces, above the foot, below the wall's top and
// above the one below it.
bool ouverturesSeparees(const pointsMontant &p, double w, double hauteur)
{
    double bas = 0;
    for (int k = 0; k < 3; ++k) {
        const int i = 4 + 4 * k;
        for (const QPointF *face : {p.V, p.W})
            for (int j = i; j < i + 4; ++j)
                if (face[j].y() < 0 || face[j].y() > w)
                    return false;
        if (!(p.V[i].x() > bas && p.V[i + 1].x() > p.V[i].x()))
            return false;
        bas = p.V[i + 1].x();
    }
    return bas < hauteur;
}

// The cross-bar's lengths between the posts on its faces V and W, from
// the ends of its axis: each face runs parallel to the axis at half the
// bar's thickness, from the bar's left end, cut square to the bar where
// the later face meets the left post's face (square to the pan), to the
// right post's face (turned by the pan angle).
QPointF longueursTraverse(const heliyourte &h)
{
    const double w = h.retombeeMontants, t = h.epaisseurMontantsAC, tb = h.epaisseurMontantB;
    const double a = h.anglePan, k = M_PI / 2 - a, L = h.longueurPan;
    const QPointF P6((t + tb) / 2, -w / 2);
    const QPointF P8(L - std::cos(a) * P6.x(), std::sin(a) * P6.x());
    const QPointF P5(P8.x() - std::cos(k) * w / 2, P8.y() - std::sin(k) * w / 2);
    const QPointF axe = (P5 - P6) / std::hypot(P5.x() - P6.x(), P5.y() - P6.y());
    const QPointF normale(-axe.y(), axe.x());
    const double xGauche = tb / 2 + t;
    const QPointF faceDroite(L - std::cos(a) * xGauche, std::sin(a) * xGauche);
    const QPointF sensDroite(std::cos(k), std::sin(k));
    // Along the axis from P6, where a face meets the left and the right
    // post's faces.
    auto bouts = [&](double cote) {
        const QPointF o = P6 + normale * (cote * h.epaisseurTraverse / 2);
        const double debut = (xGauche - o.x()) / axe.x();
        // o + f axe on the right face: cross(o + f axe - faceDroite, sens) = 0.
        const QPointF r = o - faceDroite;
        const double fin = -(r.x() * sensDroite.y() - r.y() * sensDroite.x())
                           / (axe.x() * sensDroite.y() - axe.y() * sensDroite.x());
        return QPointF(debut, fin);
    };
    const QPointF V = bouts(-1), W = bouts(1);
    const double debut = std::max(V.x(), W.x());
    return QPointF(V.y() - debut, W.y() - debut);
}

// What is wrong with the pieces of an accepted frame; empty when nothing.
QStringList defautsDesPieces(const heliyourte &h, const perche &m)
{
    QStringList defauts;
    const double tol = 1e-5;
    // The pole on both faces, traced on its printed board.
    for (int face = 0; face < 2; ++face) {
        const QVector<QPointF> contour = contourFacePerche(h, face, m.plafonne[face]);
        if (!polygoneSimple(contour))
            defauts << QStringLiteral("perche non simple face %1").arg(face == 0 ? 'V' : 'W');
        if (!dansRectangle(contour, 0, h.longueurPerche, 0, h.retombeePercheCalculee, tol))
            defauts << QStringLiteral("perche hors planche face %1").arg(face == 0 ? 'V' : 'W');
    }
    // No wall of the upper seat rises above the crown height.
    if (h.section.W7.y() > h.hauteurDuTonoo + tol || h.section.V7.y() > h.hauteurDuTonoo + tol)
        defauts << QStringLiteral("siège haut au-dessus du tonoo");
    // The uprights' openings inside their boards and apart, on both faces.
    const double w = h.retombeeMontants;
    const struct
    {
        const char *nom;
        pointsMontant plan;
    } montants[] = {{"A", h.planMontantA()}, {"C", h.planMontantC()}};
    for (const auto &mt : montants) {
        if (!ouverturesSeparees(mt.plan, w, h.hauteurMur))
            defauts << QStringLiteral("ouvertures du montant %1").arg(mt.nom);
        // The top end follows the poles' upper edge across the post.
        if (std::fabs(mt.plan.V[1].x() - h.hauteurMur - w * m.T) > 1e-7 * w * m.T)
            defauts << QStringLiteral("montant %1 dépasse des perches %2")
                           .arg(mt.nom)
                           .arg(mt.plan.V[1].x() - h.hauteurMur - w * m.T);
    }
    // Upright B's three pieces, from the foot up to the cross-bar's
    // mortises, apart and each of some length.
    const logementMontant *bouts[3] = {&h.boutB1, &h.boutB2, &h.boutB3};
    double basB = 0;
    for (int i = 0; i < 3; ++i) {
        if (!(bouts[i]->debut >= basB && bouts[i]->longueur > 0
              && std::fabs(bouts[i]->fin - bouts[i]->debut - bouts[i]->longueur) < tol))
            defauts << QStringLiteral("bout %1 du montant B").arg(i + 1);
        basB = bouts[i]->fin;
    }
    if (h.boutB1.debut != 0 || std::fabs(basB - h.planMontantA().V[12].x()) > tol)
        defauts << QStringLiteral("montant B hors du poteau");
    // The cross element traced on its board: a simple outline between the
    // board's long edges, on a board no longer than the element tip to tip
    // and the 2 cm allowed at each end.
    QVector<QPointF> croix;
    double xMin = 1e30, xMax = -1e30;
    for (const QVector2D &q : h.contourElementCroix()) {
        croix << QPointF(q.x(), q.y());
        xMin = std::min(xMin, double(q.x()));
        xMax = std::max(xMax, double(q.x()));
    }
    if (!polygoneSimple(croix))
        defauts << QStringLiteral("croix non simple");
    if (!dansRectangle(croix, xMin, xMax, 0, h.retombeeCroix, tol))
        defauts << QStringLiteral("croix hors planche");
    const QPointF planche = h.plancheCroix();
    if (planche.y() - planche.x() > xMax - xMin + 0.04 + tol)
        defauts << QStringLiteral("planche de croix trop longue");
    // The cross-bar's faces between the posts.
    const QPointF LVW = longueursTraverse(h);
    if (std::fabs(LVW.x() - h.longueurTraverseV) > 2e-6 + 1e-6 * h.longueurPan
        || std::fabs(LVW.y() - h.longueurTraverseW) > 2e-6 + 1e-6 * h.longueurPan)
        defauts << QStringLiteral("longueurs de traverse %1 %2")
                       .arg(LVW.x() - h.longueurTraverseV)
                       .arg(LVW.y() - h.longueurTraverseW);
    return defauts;
}

// What is wrong with the depth of an accepted frame's poles: every cut
// holds on the printed board, which is the least that cuts, or the next
// millimetre above where the foot or the top end sets it.
QStringList defautsDeRetombee(const heliyourte &h, const parametresHeliyourte &p, const perche &m)
{
    QStringList defauts;
    const double C = h.retombeePercheCalculee;
    const perche coupe = modelePerche(p, C);
    if (!(coupe.margeMinimale() > 0 && coupe.margeSiegeBas > -1e-7))
        defauts << QStringLiteral("coupe manquée sur la planche de la perche");
    // A tenth of a micrometre: the model's angle and the calculation's
    // differ by rounding.
    const double tol = 1e-7;
    if (C < m.retombeeMinimale - tol || C > std::max(m.CSieges + tol, m.retombeeMinimale + 1.05e-3))
        defauts << QStringLiteral("retombée de perche non minimale");
    return defauts;
}

} // namespace

// Just buildable, just not: each refusal at its limit, the limit found from
// the model's geometry, 0.1 mm of the varied value on either side.
void tst_piecesTaillables::limites_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<QString>("motif");
    const parametresHeliyourte defauts;
    const perche m = modelePerche(defauts);
    auto paire = [](const char *nom, parametresHeliyourte &p, double &valeur, double limite,
                    double sens, const QString &motif) {
        valeur = limite - sens * 0.01;
        QTest::newRow((QByteArray(nom) + ", réalisable").constData()) << p << QString();
        valeur = limite + sens * 0.01;
        QTest::newRow((QByteArray(nom) + ", refusé").constData()) << p << motif;
    };
    parametresHeliyourte p;
    // The seats touch on face V when the crown side c equals 2u =
    // e / tan(pi / n): e = 2 R tan(pi / n)^2 sin(pi / n).
    const double b = M_PI / 16;
    paire("sièges", p, p.epaisseurPerche, 100 * 2 * 4 * std::pow(std::tan(b), 2) * std::sin(b), 1,
          QStringLiteral("encoches se chevauchent"));
    // The foot's step would reach the lower edge of the seats' board when
    // the cross-bar is deeper by the step's height above that edge: the
    // board is then deepened, and both frames are built.
    p = defauts;
    paire("pied", p, p.retombeeTraverse, defauts.retombeeTraverse + 100 * m.margePied, 1,
          QString());
    // The top end's foot reaches the crown height.
    p = defauts;
    paire("bout haut, maximum", p, p.depassementHautPerche,
          defauts.depassementHautPerche + 100 * m.margeBoutHautY / m.T, 1,
          QStringLiteral("Le bout haut des perches"));
    // With a crown drop of 2.15 m, the top end must stand past the point
    // where the upper edge reaches the crown height, even on the deepest
    // board whose foot's cut stays clear of the lower seat.
    p = defauts;
    p.retombeeTonoo = 215;
    const perche profond = modelePerche(p);
    paire("bout haut, minimum", p, p.depassementHautPerche,
          p.depassementHautPerche - 100 * modelePerche(p, profond.retombeeMaximale).margeBoutHautX,
          -1, QStringLiteral("Le bout haut des perches"));
    // Seven pans: upright A's cross-bar hole, slanted by the pan angle and
    // the bar's plan angle, spans its size (jeu + e) / cos of that slant
    // plus t times its tangent across the board of depth 3 (t + 0.5 cm).
    p = defauts;
    p.nombrePans = 7;
    const double a = 2 * M_PI / 7;
    auto marge = [&](double t) {
        const double w = 3 * (t + 0.005), tb = 0.03, L = 2 * 4 * std::sin(a / 2);
        const double c = (t + tb) / 2;
        const QPointF P6(c, -w / 2);
        const QPointF P5(L - std::cos(a) * c - std::sin(a) * w / 2,
                         std::sin(a) * c - std::cos(a) * w / 2);
        const double biais = a + std::atan((P5.y() - P6.y()) / (P5.x() - P6.x()));
        return w - t * std::tan(biais) - (0.001 + tb) / std::cos(biais);
    };
    double bas = 0.01, haut = 0.04;
    while (haut - bas > 1e-9)
        (marge((bas + haut) / 2) < 0 ? bas : haut) = (bas + haut) / 2;
    paire("montant A", p, p.epaisseurCroix, 100 * haut, -1, QStringLiteral("sans ses montants A"));
}

void tst_piecesTaillables::limites()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(QString, motif);
    const heliyourte h = calculer(parametres);
    const perche m = modelePerche(parametres);
    if (motif.contains(QStringLiteral("montants A"))) {
        // Upright A is what fails: the poles can be cut.
        QVERIFY(m.margeMinimale() > 0);
        QCOMPARE(h.geometrieValide(), false);
        QVERIFY2(h.messageGeometrie().contains(motif), qPrintable(h.messageGeometrie()));
        return;
    }
    if (motif.isEmpty()) {
        QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
        QVERIFY(m.margeTaillable() > 0);
        // The board is the least that cuts the pole, to the millimetre above.
        const perche coupe = modelePerche(parametres, h.retombeePercheCalculee);
        QVERIFY(coupe.margeMinimale() > 0 && coupe.margeSiegeBas > -1e-7);
        QVERIFY(h.retombeePercheCalculee <= std::max(m.CSieges, m.retombeeMinimale + 1.05e-3));
        QVERIFY(h.montantARealisable());
        for (int face = 0; face < 2; ++face)
            QVERIFY(polygoneSimple(contourFacePerche(h, face, m.plafonne[face])));
        return;
    }
    QVERIFY(m.margeTaillable() < 0);
    QVERIFY2(h.messageGeometrie().contains(motif), qPrintable(h.messageGeometrie()));
    if (motif.startsWith(QStringLiteral("Le bout haut"))) {
        // The range the overhang must keep, from the model: below the crown
        // height, past the crown point on the deepest board; the values of
        // the box (3 to 40 cm, one decimal) strictly within.
        const double s = parametres.depassementHautPerche;
        const double maximum = s + 100 * m.margeBoutHautY / m.T;
        const double minimum =
            s - 100 * modelePerche(parametres, m.retombeeMaximale).margeBoutHautX;
        const double bas = std::max(3.0, std::floor(minimum * 10 + 1) / 10);
        const double haut = std::min(40.0, std::ceil(maximum * 10 - 1) / 10);
        QVERIFY(bas <= haut);
        QVERIFY2(
            h.messageGeometrie().contains(QStringLiteral("entre ") + QString::number(bas, 'f', 1)
                                          + QStringLiteral(" et ") + QString::number(haut, 'f', 1)
                                          + QStringLiteral(" cm")),
            qPrintable(h.messageGeometrie()));
    }
}

// Where the upper seat's wall on face W, e / sin(a) long, rises past the
// crown drop, face W is capped at the crown height as face V is.
void tst_piecesTaillables::faceWPlafonnee_data()
{
    QTest::addColumn<double>("retombeeTonoo");
    QTest::addColumn<bool>("plafonnee");
    const perche m = modelePerche(parametresHeliyourte());
    const double limite = 100 * 0.03 / std::sin(2 * M_PI / 16) * m.T;
    QTest::newRow("juste plus haut") << limite + 0.01 << false;
    QTest::newRow("juste plus bas") << limite - 0.01 << true;
}

void tst_piecesTaillables::faceWPlafonnee()
{
    QFETCH(double, retombeeTonoo);
    QFETCH(bool, plafonnee);
    parametresHeliyourte p;
    p.retombeeTonoo = retombeeTonoo;
    p.depassementHautPerche = 5;
    const heliyourte h = calculer(p);
    const perche m = modelePerche(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    QCOMPARE(m.plafonne[1], plafonnee);
    QCOMPARE(h.section.plafonneW, plafonnee);
    QVERIFY(h.section.plafonne);
    QVERIFY(h.section.W7.y() <= h.hauteurDuTonoo + 1e-6);
    QVERIFY(h.section.V7.y() <= h.hauteurDuTonoo + 1e-6);
    // Face W traced without V6 once capped, its seat wall's top then at the
    // crown height.
    QVERIFY(polygoneSimple(contourFacePerche(h, 1, plafonnee)));
    if (plafonnee)
        QVERIFY(std::fabs(h.section.W7.y() - h.hauteurDuTonoo) < 1e-5);
}

// Upright C at the wall height where its lower mortise reaches its notch
// (1 m across, 8 pans, 60°, poles of 1 cm, walls between 0.5 m and 1 m):
// the calculation refuses the frame exactly where C's openings overlap.
// Just above the limit C is tabled, its mortise ending a hair below its
// notch; just below, the frame is refused for its uprights C and no text
// gives a board of them.
void tst_piecesTaillables::montantCALaLimite()
{
    parametresHeliyourte p = tablesHeliyourte::postesEncombres();
    auto refuse = [&](double mur) {
        p.hauteurMur = mur;
        return calculer(p).raisonDuRefus().contains(QStringLiteral("montant C"));
    };
    double bas = 0.5, haut = 1;
    QVERIFY(refuse(bas) && !refuse(haut));
    while (haut - bas > 1e-6) {
        const double milieu = (bas + haut) / 2;
        (refuse(milieu) ? bas : haut) = milieu;
    }
    p.hauteurMur = haut + 1e-6;
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    const pointsMontant plan = h.planMontantC();
    // V5: end of the lower mortise; V8: start of the notch.
    const double ecart = plan.V[8].x() - plan.V[5].x();
    QVERIFY2(ecart > 0 && ecart < 1e-5, QByteArray::number(ecart).constData());
    QVERIFY(!h.tableMontantC().isEmpty());
    p.hauteurMur = bas - 1e-6;
    const heliyourte k = calculer(p);
    QVERIFY(!k.geometrieValide());
    QVERIFY(k.tableMontantC().isEmpty());
    QVERIFY(!k.texteMontantC().contains(QStringLiteral("Longueur")));
    QVERIFY(k.texteMontantC().contains(k.raisonDuRefus()));
}

// The ways out that a refusal of the cross or of upright A names: each
// value read from the sentence and entered in its box builds the frame.
void tst_piecesTaillables::issuesDesRefus_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<QString>("motif");
    parametresHeliyourte p;
    // Five pans: the cross-bar hole of A, slanted by some 73 degrees, is
    // wider than the board; thinner crosses would make A shallower still.
    p.nombrePans = 5;
    QTest::newRow("5 pans") << p << QStringLiteral("le trou de la traverse");
    p.nombrePans = 6;
    QTest::newRow("6 pans") << p << QStringLiteral("le trou de la traverse");
    // Crosses of 4 cm cross B's gap of 1.5 cm at some 23 degrees: their
    // ends reach past it.
    p = parametresHeliyourte();
    p.epaisseurPerche = 1.5;
    p.epaisseurCroix = 4;
    QTest::newRow("croix de 4 cm, perches de 1.5 cm") << p << QStringLiteral("éléments de croix");
    // Walls of 0.5 m on long pans lay the crosses nearly flat: their ends,
    // in the gap of poles 6 cm thick, cannot be shaped.
    p = parametresHeliyourte();
    p.hauteurMur = 0.5;
    p.penteToit = 15;
    p.epaisseurPerche = 6;
    QTest::newRow("murs de 0.5 m, perches de 6 cm") << p << QStringLiteral("éléments de croix");
}

void tst_piecesTaillables::issuesDesRefus()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(QString, motif);
    const heliyourte h = calculer(parametres);
    const QString message = h.messageGeometrie();
    QVERIFY2(!h.geometrieValide() && message.contains(motif), qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("diminuer l'épaisseur des croix")));
    const struct
    {
        const char *phrase;
        double parametresHeliyourte::*champ;
    } boites[] = {{"une épaisseur des croix de ", &parametresHeliyourte::epaisseurCroix},
                  {"une retombée des croix de ", &parametresHeliyourte::retombeeCroix},
                  {"des perches de ", &parametresHeliyourte::epaisseurPerche},
                  {"une hauteur des murs de ", &parametresHeliyourte::hauteurMur}};
    int issues = 0;
    for (const auto &b : boites) {
        const QString suite = message.section(QString::fromUtf8(b.phrase), 1);
        if (suite.isEmpty())
            continue;
        parametresHeliyourte essai = parametres;
        essai.*b.champ = suite.section(QLatin1Char(' '), 0, 0).toDouble();
        const heliyourte e = calculer(essai);
        QVERIFY2(e.geometrieValide(),
                 qPrintable(QString::fromUtf8(b.phrase) + e.messageGeometrie()));
        ++issues;
    }
    const QString pans = message.section(QStringLiteral("au moins "), 1);
    if (!pans.isEmpty()) {
        parametresHeliyourte essai = parametres;
        essai.nombrePans = pans.section(QLatin1Char(' '), 0, 0).toInt();
        const heliyourte e = calculer(essai);
        QVERIFY2(e.geometrieValide(), qPrintable(e.messageGeometrie()));
        // One pan fewer does not build.
        essai.nombrePans -= 1;
        QVERIFY(essai.nombrePans == parametres.nombrePans || !calculer(essai).geometrieValide());
        ++issues;
    }
    QVERIFY2(issues > 0, qPrintable(message));
}

// Over a grid of frames, the overhang held in its bounds as the tab does:
// the calculation refuses the poles exactly where the model finds them
// impossible to cut, and every piece of an accepted frame can be cut.
void tst_piecesTaillables::grille()
{
    int acceptes = 0;
    QMap<QString, int> defauts;
    QStringList exemples;
    for (const parametresHeliyourte &p : tablesHeliyourte::grilleDesPieces()) {
        const perche m = modelePerche(p);
        // Frames within a hundredth of a millimetre of a
        // limit may fall either way.
        if (std::fabs(m.margeTaillable()) < 1e-5)
            continue;
        const heliyourte h = calculer(p);
        QStringList d;
        // The reason alone: the ways out are the way-out tests' concern.
        const QString message = h.raisonDuRefus();
        const bool refusePerche = message.startsWith(QStringLiteral("Les perches"))
                                  || message.startsWith(QStringLiteral("Le bout haut des perches"));
        if (refusePerche != (m.margeTaillable() < 0))
            d << (refusePerche ? QStringLiteral("perche refusée à tort")
                               : QStringLiteral("perche impossible acceptée"));
        if (h.geometrieValide()) {
            ++acceptes;
            d += defautsDesPieces(h, m);
            d += defautsDeRetombee(h, p, m);
        }
        for (const QString &x : d)
            if (++defauts[x] <= 3)
                exemples << QStringLiteral("D %1, mur %2, %3 pans, %4°, e %5 : %6")
                                .arg(p.diametre)
                                .arg(p.hauteurMur)
                                .arg(p.nombrePans)
                                .arg(p.penteToit)
                                .arg(p.epaisseurPerche)
                                .arg(x);
    }
    QStringList bilan;
    for (auto it = defauts.begin(); it != defauts.end(); ++it)
        bilan << QStringLiteral("%1 : %2").arg(it.key()).arg(it.value());
    QVERIFY2(defauts.isEmpty(), qPrintable((bilan + exemples).join(QLatin1Char('\n'))));
    // The grid is not empty of accepted frames (its walls of 0.5 m leave
    // uprights B and C without room in many).
    QVERIFY2(acceptes > 900, QByteArray::number(acceptes).constData());
}

ENREGISTRER_TEST(tst_piecesTaillables)
#include "tst_piecesTaillables.moc"
