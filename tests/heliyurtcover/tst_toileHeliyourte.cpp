#include "lanceurTests.h"

#include "toileHeliyourte.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <cmath>

// The cover calculation: developed outline, strip lines and their codes, the
// pieces on the plan and in their own frames, checked against the geometry
// of the developed roof.
class tst_toileHeliyourte : public QObject
{
    Q_OBJECT
private slots:
    void contourParDefaut();
    void surplusCouture_data();
    void surplusCouture();
    void lignesParDefaut();
    void morceauxParDefaut();
    void croisements();
    void couverture_data();
    void couverture();
    void morceauxDansLeurLaize_data();
    void morceauxDansLeurLaize();
    void aucunMorceauSurLOuverture();
    void bandesTracees();
    void toitQuiSeRecouvre();
    void laizeSansLargeurUtile_data();
    void laizeSansLargeurUtile();
    void tonooTropPetit();
    void coutureTropLarge();
    void ossatureRefusee();
    void tresNombreuxMorceaux();
    void bordSansBandeDeCouture();
    void chutesComptees();
    void recalculIdentique();
};

namespace {

toileHeliyourte calcul(const parametresToile &p)
{
    toileHeliyourte t;
    t.setParametres(p);
    return t;
}

QPolygonF polygone(const QVector<pointToile> &points)
{
    QPolygonF p;
    for (const pointToile &q : points)
        p << QPointF(q.x, q.y);
    return p;
}

double aire(const QPolygonF &p)
{
    double s = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        s += a.x() * b.y() - b.x() * a.y();
    }
    return 0.5 * s;
}

// The area two outlines share.
double aireCommune(const QPolygonF &a, const QPolygonF &b)
{
    if (!a.boundingRect().intersects(b.boundingRect()))
        return 0.0;
    QPainterPath pa, pb;
    pa.addPolygon(a);
    pb.addPolygon(b);
    double s = 0;
    for (const QPolygonF &morceau : pa.intersected(pb).toFillPolygons())
        s += std::abs(aire(morceau));
    return s;
}

// Area of the developed roof from its definition: the ring sector between
// the two circles, run from the first straight edge to the second.
double aireToit(const toileHeliyourte &t)
{
    const auto triangle = [](QPointF a, QPointF b) {
        return 0.5 * (a.x() * b.y() - b.x() * a.y());
    };
    return 0.5 * t.rayonExterieur * t.rayonExterieur * t.ouvertureArcExterieur
           + triangle(t.bord2Exterieur, t.bord2Interieur)
           - 0.5 * t.rayonInterieur * t.rayonInterieur * t.ouvertureArcInterieur
           + triangle(t.bord1Interieur, t.bord1Exterieur);
}

QStringList codes(const toileHeliyourte &t)
{
    QStringList c;
    for (const ligneLaize &l : t.lignes)
        c << l.code;
    return c;
}

QVector<int> types(std::initializer_list<int> l)
{
    return QVector<int>(l);
}

} // namespace

void tst_toileHeliyourte::contourParDefaut()
{
    const toileHeliyourte t = calcul(parametresToile());
    const double c = std::cos(30 * M_PI / 180);
    QCOMPARE(t.surplusCouture, 0.0225);
    QVERIFY(std::abs(t.rayonExterieur - (4.0 / c + 0.04 + 0.0225)) < 1e-6);
    QVERIFY(std::abs(t.rayonInterieur - (0.795 / c - 0.02 - 0.03)) < 1e-6);
    QVERIFY(std::abs(t.largeurUtile - 2.455) < 1e-12);
    // Both ends of every edge lie on their circles.
    const auto rayon = [](QPointF p) { return std::hypot(p.x(), p.y()); };
    QVERIFY(std::abs(rayon(t.bord1Interieur) - t.rayonInterieur) < 1e-12);
    QVERIFY(std::abs(rayon(t.bord2Interieur) - t.rayonInterieur) < 1e-12);
    QVERIFY(std::abs(rayon(t.bord1Exterieur) - t.rayonExterieur) < 1e-12);
    QVERIFY(std::abs(rayon(t.bord2Exterieur) - t.rayonExterieur) < 1e-12);
    // Orientation 0: the first edge is horizontal, lowered by twice the
    // allowance under the second edge's height before its turn.
    QVERIFY(std::abs(t.bord1Interieur.y() - t.bord1Exterieur.y()) < 1e-5);
    QVERIFY(std::abs(t.bord1Interieur.y() - (t.rayonInterieur * std::sqrt(3.0) / 2 - 0.045))
            < 1e-5);
    // The second edge is the first one's height raised by 2a and turned by
    // the developed angle of the cone, 2 pi cos(slope).
    const double angle = std::atan2(t.bord2Interieur.y(), t.bord2Interieur.x());
    double attendu = std::fmod(M_PI / 3 + 2 * M_PI * c, 2 * M_PI);
    QVERIFY(std::abs(angle - (attendu > M_PI ? attendu - 2 * M_PI : attendu)) < 1e-5);
    QCOMPARE(t.etat(), toileHeliyourte::ToileValide);
    QVERIFY(t.messageToile().isEmpty());
}

void tst_toileHeliyourte::surplusCouture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("surplus");
    QTest::newRow("rabattue") << 0 << 2.0 << 0.03;
    QTest::newRow("simple") << 1 << 2.0 << 0.01;
    QTest::newRow("autre type") << 7 << 2.0 << 0.01;
    QTest::newRow("sans couture") << 0 << 0.0 << 0.0;
}

void tst_toileHeliyourte::surplusCouture()
{
    QFETCH(int, type);
    QFETCH(double, largeur);
    QFETCH(double, surplus);
    parametresToile p;
    p.typeCouture = type;
    p.largeurCouture = largeur;
    const toileHeliyourte t = calcul(p);
    QVERIFY(std::abs(t.surplusCouture - surplus) < 1e-12);
    QVERIFY(std::abs(t.largeurUtile - (2.5 - 2 * surplus)) < 1e-12);
    const double c = std::cos(30 * M_PI / 180);
    QVERIFY(std::abs(t.rayonExterieur - (4.0 / c + 0.04 + surplus)) < 1e-6);
    QVERIFY(std::abs(t.rayonInterieur - (1.59 / (2 * c) - 0.02 - 2 * largeur / 100)) < 1e-6);
}

void tst_toileHeliyourte::lignesParDefaut()
{
    const toileHeliyourte t = calcul(parametresToile());
    QCOMPARE(codes(t), QStringList({"00", "04", "0133", "00"}));
    // Lines k = -2 .. 1 one useful width apart, k = 0 through the first edge.
    for (int k = -2; k <= 1; ++k)
        QVERIFY(std::abs(t.lignes[k + 2].y - (k * t.largeurUtile + t.bord1Interieur.y())) < 1e-9);
    // The line along the first edge: outer and inner left crossings, then
    // both ends of the edge.
    const ligneLaize &l = t.lignes[2];
    QCOMPARE(l.points.size(), 4);
    QVERIFY(std::abs(std::hypot(l.points[0].x, l.y) - t.rayonExterieur) < 1e-6);
    QVERIFY(std::abs(std::hypot(l.points[1].x, l.y) - t.rayonInterieur) < 1e-6);
    QVERIFY(l.points[0].x < 0 && l.points[1].x < 0);
    QCOMPARE(l.points[2].x, t.bord1Interieur.x());
    QCOMPARE(l.points[3].x, t.bord1Exterieur.x());
    // The second line's right end lies on the second edge.
    const ligneLaize &m = t.lignes[1];
    const QPointF d = t.bord2Exterieur - t.bord2Interieur;
    const double croix =
        (m.points[1].x - t.bord2Interieur.x()) * d.y() - (m.y - t.bord2Interieur.y()) * d.x();
    QVERIFY(std::abs(croix) < 1e-5);
    // Shifting moves every line by the same amount.
    parametresToile p;
    p.decalage = 0.3;
    const toileHeliyourte u = calcul(p);
    for (const ligneLaize &a : u.lignes) {
        const double k = (a.y - 0.3 - t.bord1Interieur.y()) / t.largeurUtile;
        QVERIFY(std::abs(k - std::round(k)) < 1e-9);
    }
}

void tst_toileHeliyourte::morceauxParDefaut()
{
    const toileHeliyourte t = calcul(parametresToile());
    QCOMPARE(t.morceaux.size(), 5);
    QCOMPARE(t.nombreMorceaux(), 5);
    QCOMPARE(t.listeMorceaux(),
             QStringList({"Morceau A", "Morceau B", "Morceau C", "Morceau D", "Morceau E"}));
    // Under the lowest line: the bottom of the outer arc, closed by the line;
    // above the highest line: the line, then the top of the outer arc.
    QCOMPARE(t.morceaux[0].typesAretes, types({0, 2}));
    QCOMPARE(t.morceaux[0].contour[0].x, t.lignes[0].points[0].x);
    QCOMPARE(t.morceaux[4].typesAretes, types({2, 0}));
    // "00" below "04": a0, a1, E4, b1, b0.
    QCOMPARE(t.morceaux[1].typesAretes, types({2, 0, 2, 2, 0}));
    QCOMPARE(t.morceaux[1].contour[2].type, int(TypePoint::Coin));
    QCOMPARE(t.morceaux[1].contour[2].x, t.bord2Exterieur.x());
    // "04" below "0133": a0, a1, E3, b1, b0.
    QCOMPARE(t.morceaux[2].typesAretes, types({2, 2, -1, 2, 0}));
    QCOMPARE(t.morceaux[2].contour[2].y, t.bord2Interieur.y());
    // "0133" below "00": a0, a1, a2, a3, b1, b0.
    QCOMPARE(t.morceaux[3].typesAretes, types({2, -1, 2, 0, 2, 0}));
    QVERIFY(t.bandesSansDecoupe.isEmpty());
}

void tst_toileHeliyourte::croisements()
{
    const toileHeliyourte t = calcul(parametresToile());
    // Tangent lines have no crossing.
    QCOMPARE(t.intersectionArcExterieur(0, t.rayonExterieur).type, int(TypePoint::Absent));
    QCOMPARE(t.intersectionArcInterieur(1, -t.rayonInterieur).type, int(TypePoint::Absent));
    // An edge holds its ends.
    const QPointF e4 = t.bord2Exterieur;
    const pointToile p = t.intersectionSecondBord(e4.y());
    QCOMPARE(p.type, int(TypePoint::SecondBord));
    QCOMPARE(p.x, e4.x());
    // The first edge is horizontal: a line along it runs along the edge.
    QCOMPARE(t.intersectionPremierBord(t.bord1Interieur.y()).type, int(TypePoint::LeLongDuBord));
    // An arc does not hold its ends.
    const double y = t.rayonExterieur * std::sin(t.debutArcExterieur);
    QCOMPARE(t.intersectionArcExterieur(1, y).type, int(TypePoint::Absent));
    QCOMPARE(t.intersectionArcExterieur(0, y).type, int(TypePoint::ArcExterieur));
    // A height beyond the edge misses it.
    QCOMPARE(t.intersectionSecondBord(e4.y() - 0.1).type, int(TypePoint::Absent));
}

void tst_toileHeliyourte::couverture_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("pente");
    QTest::addColumn<double>("laize");
    QTest::addColumn<double>("decalage");
    QTest::addColumn<double>("diametre");
    for (int o : {-20, -2, 0, 15, 45})
        for (int pente : {6, 20, 35})
            for (double laize : {0.6, 1.4, 2.8})
                QTest::addRow("o%d p%d l%.1f", o, pente, laize)
                    << o << pente << laize << 0.0 << 8.0;
    // Edge ends met by a line within rounding, far turns, steep roofs whose
    // codes no table row holds, flat roofs closing on themselves at the
    // crown, small yurts under wide fabric, shifted lines.
    for (int o : {-89, -61, -12, -6, -1, 1, 60, 89})
        QTest::addRow("o%d p30 l2.5", o) << o << 30 << 2.5 << 0.0 << 8.0;
    for (int pente : {50, 65, 80})
        for (int o : {-45, 0, 45})
            QTest::addRow("o%d p%d l1.2", o, pente) << o << pente << 1.2 << 0.0 << 8.0;
    for (int o : {-12, -6, -2, -1, 30})
        QTest::addRow("o%d p10 l2.5", o) << o << 10 << 2.5 << 0.0 << 8.0;
    for (int pente : {6, 10, 30})
        QTest::addRow("decale p%d", pente) << 10 << pente << 2.5 << 0.7 << 8.0;
    for (double laize : {2.8, 5.0})
        for (int o : {-70, 0, 40})
            QTest::addRow("petite o%d l%.1f", o, laize) << o << 15 << laize << 0.7 << 3.0;
}

void tst_toileHeliyourte::couverture()
{
    QFETCH(int, orientation);
    QFETCH(int, pente);
    QFETCH(double, laize);
    QFETCH(double, decalage);
    QFETCH(double, diametre);
    parametresToile p;
    p.orientation = orientation;
    p.pente = pente;
    p.largeurLaize = laize;
    p.decalage = decalage;
    p.diametre = diametre;
    p.diametreTonoo *= diametre / 8.0;
    const toileHeliyourte t = calcul(p);
    QVERIFY(t.nombreMorceaux() > 0);
    for (const bandeSansDecoupe &b : t.bandesSansDecoupe)
        QVERIFY2(b.decoupee, qPrintable(b.codeBas + "/" + b.codeHaut));
    QVector<QPolygonF> pieces;
    double somme = 0;
    for (const morceauToile &m : t.morceauxDecoupes) {
        pieces << polygone(m.contourPlan);
        QVERIFY2(aire(pieces.last()) > 0, "outline runs clockwise");
        somme += aire(pieces.last());
    }
    const double toit = aireToit(t);
    QVERIFY2(std::abs(somme - toit) <= 0.005 * toit,
             qPrintable(QString("pieces %1 m2, roof %2 m2").arg(somme).arg(toit)));
    QVERIFY(std::abs(t.surfaceMorceaux - somme) < 1e-9);
    QVERIFY(std::abs(t.surfaceDeveloppee - toit) < 1e-9);
    // Neighbours only share their strip line, or the closing seam where the
    // roof overlaps itself at the crown.
    const double seam = 2 * t.surplusCouture * t.rayonExterieur;
    for (int i = 0; i < pieces.size(); ++i)
        for (int j = i + 1; j < pieces.size(); ++j)
            QVERIFY2(aireCommune(pieces[i], pieces[j]) < 1e-4 + seam * 0.1,
                     qPrintable(QString("pieces %1 and %2").arg(i).arg(j)));
}

void tst_toileHeliyourte::morceauxDansLeurLaize_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("laize");
    QTest::newRow("defauts") << 0 << 2.5;
    QTest::newRow("etroite tournee") << 25 << 0.8;
    QTest::newRow("large") << -40 << 4.0;
}

void tst_toileHeliyourte::morceauxDansLeurLaize()
{
    QFETCH(int, orientation);
    QFETCH(double, laize);
    parametresToile p;
    p.orientation = orientation;
    p.largeurLaize = laize;
    const toileHeliyourte t = calcul(p);
    const double a = t.surplusCouture;
    QCOMPARE(t.morceauxDecoupes.size(), t.morceaux.size());
    for (const morceauToile &m : t.morceauxDecoupes) {
        double xmin = 1e9, xmax = -1e9;
        for (const pointToile &q : m.contourPlan) {
            xmin = std::min(xmin, q.x);
            xmax = std::max(xmax, q.x);
        }
        QVERIFY(std::abs(m.longueur - (xmax - xmin)) < 1e-9);
        // Every point fits on the fabric width; the useful part between the
        // two seam bands.
        for (const pointToile &q : m.contour) {
            QVERIFY(q.x >= -1e-6 && q.x <= m.longueur + 1e-6);
            QVERIFY(q.y >= -1e-6 && q.y <= laize + 1e-6);
        }
        // The plan outline moved by the piece's offsets is its frame outline
        // without the bands, in order.
        int j = 0;
        for (const pointToile &q : m.contourPlan) {
            const double x = q.x + m.decalageX, y = q.y + m.decalageY;
            while (j < m.contour.size()
                   && std::hypot(m.contour[j].x - x, m.contour[j].y - y) > 1e-5)
                ++j;
            QVERIFY2(j < m.contour.size(), "plan point missing from the frame outline");
            QVERIFY(y >= a - 1e-5 && y <= laize - a + 1e-5);
        }
        // Each banded strip line adds two points on a fabric edge.
        const int bandes = m.contour.size() - m.contourPlan.size();
        QVERIFY(bandes % 2 == 0);
        int surBord = 0;
        for (const pointToile &q : m.contour)
            if (std::abs(q.y) < 1e-9 || std::abs(q.y - laize) < 1e-9)
                ++surBord;
        QCOMPARE(surBord, bandes);
    }
    // Defaults: the lowest piece closes along its line, which lies at the
    // top of the useful width and gets the upper band; the highest piece's
    // line lies at y = a and gets the lower band.
    if (orientation == 0) {
        const morceauToile &bas = t.morceauxDecoupes.first();
        QVERIFY(std::abs(bas.contour[bas.contour.size() - 3].y - (laize - a)) < 1e-6);
        QCOMPARE(bas.contour.last().y, laize);
        const morceauToile &haut = t.morceauxDecoupes.last();
        QVERIFY(std::abs(haut.contour[0].y - a) < 1e-6);
        QCOMPARE(haut.contour[1].y, 0.0);
    }
}

void tst_toileHeliyourte::aucunMorceauSurLOuverture()
{
    // Fabric wider than the crown: pieces run along the whole inner arc.
    for (double laize : {2.5, 4.0, 6.0}) {
        parametresToile p;
        p.largeurLaize = laize;
        const toileHeliyourte t = calcul(p);
        for (const morceauToile &m : t.morceauxDecoupes) {
            const QPolygonF piece = polygone(m.contourPlan);
            for (int i = 0; i < piece.size(); ++i) {
                const QPointF a = piece[i], b = piece[(i + 1) % piece.size()];
                // No edge comes nearer the apex than the inner circle, and
                // no point lies beyond the outer one.
                const QPointF d = b - a;
                const double l2 = QPointF::dotProduct(d, d);
                const double u =
                    l2 > 0 ? std::max(0.0, std::min(1.0, -QPointF::dotProduct(a, d) / l2)) : 0.0;
                const QPointF proche = a + u * d;
                QVERIFY(std::hypot(proche.x(), proche.y()) >= t.rayonInterieur - 1e-5);
                QVERIFY(std::hypot(a.x(), a.y()) <= t.rayonExterieur + 1e-5);
            }
            // Chords of the outer arc (both ends on the circle, the middle
            // within a few millimetres of it) stay short.
            for (int i = 0; i < piece.size(); ++i) {
                const QPointF a = piece[i], b = piece[(i + 1) % piece.size()];
                const QPointF milieu = 0.5 * (a + b);
                const double R = t.rayonExterieur;
                if (std::abs(std::hypot(a.x(), a.y()) - R) < 1e-6
                    && std::abs(std::hypot(b.x(), b.y()) - R) < 1e-6
                    && std::hypot(milieu.x(), milieu.y()) > R - 0.0031)
                    QVERIFY(std::hypot(a.x() - b.x(), a.y() - b.y()) <= 0.3 + 1e-9);
            }
        }
        QVERIFY(t.surfaceMorceaux <= t.surfaceDeveloppee);
    }
}

void tst_toileHeliyourte::bandesTracees()
{
    // A steep roof turned far: lines starting on the second edge ("40"),
    // a code of no table row; those bands are traced along the outline and
    // said so.
    parametresToile p;
    p.pente = 60;
    p.orientation = -89;
    p.largeurLaize = 0.6;
    const toileHeliyourte t = calcul(p);
    QVERIFY(!t.bandesSansDecoupe.isEmpty());
    for (const bandeSansDecoupe &b : t.bandesSansDecoupe)
        QVERIFY(b.decoupee);
    QVERIFY(t.texteExplication().contains("Remarque"));
    // The defaults need no tracing.
    QVERIFY(calcul(parametresToile()).bandesSansDecoupe.isEmpty());
}

void tst_toileHeliyourte::toitQuiSeRecouvre()
{
    // At 6 degrees the closing seam's allowance, 2a = 4.5 cm, is wider than
    // the developed roof's opening near the crown, R2 2 pi (1 - cos 6°): the
    // two edges cross between the circles.
    parametresToile p;
    p.pente = 6;
    const toileHeliyourte t = calcul(p);
    QVERIFY(t.recouvrement);
    const double gap = t.rayonInterieur * 2 * M_PI * (1 - std::cos(6 * M_PI / 180));
    QVERIFY(gap < 2 * t.surplusCouture);
    QVERIFY(t.ouvertureArcInterieur > 2 * M_PI);
    // The crossing lies on both edges, between the circles.
    const double r = std::hypot(t.croisementBords.x(), t.croisementBords.y());
    QVERIFY(r > t.rayonInterieur && r < t.rayonExterieur);
    // A crown inside one band: that piece is slit along the seam and goes
    // round the crown, which it does not cover.
    p.decalage = 1.0;
    const toileHeliyourte u = calcul(p);
    QVERIFY(u.recouvrement);
    QVERIFY(std::abs(u.surfaceMorceaux - u.surfaceDeveloppee) < 0.005 * u.surfaceDeveloppee);
    // No useful width on such a roof (a 20 cm seam at 30 degrees): one
    // piece, slit round the crown.
    parametresToile q;
    q.largeurLaize = 0.3;
    q.largeurCouture = 20;
    const toileHeliyourte v = calcul(q);
    QVERIFY(v.recouvrement);
    QCOMPARE(v.nombreMorceaux(), 2);
    QVERIFY(std::abs(v.surfaceMorceaux - v.surfaceDeveloppee) < 0.005 * v.surfaceDeveloppee);
    p.pente = 20;
    QVERIFY(!calcul(p).recouvrement);
}

void tst_toileHeliyourte::laizeSansLargeurUtile_data()
{
    QTest::addColumn<double>("laize");
    QTest::addColumn<double>("couture");
    QTest::newRow("nulle") << 0.3 << 10.0;
    QTest::newRow("negative") << 0.1 << 5.0;
}

void tst_toileHeliyourte::laizeSansLargeurUtile()
{
    QFETCH(double, laize);
    QFETCH(double, couture);
    parametresToile p;
    p.largeurLaize = laize;
    p.largeurCouture = couture;
    const toileHeliyourte t = calcul(p);
    QVERIFY(t.largeurUtile <= 1e-12);
    QCOMPARE(t.etat(), toileHeliyourte::LaizeTropEtroite);
    QVERIFY(t.lignes.isEmpty());
    QCOMPARE(t.morceaux.size(), 1);
    QCOMPARE(t.morceaux[0].typesAretes, types({2, -1, 2, 0}));
    QCOMPARE(t.morceaux[0].contour[0].x, t.bord2Exterieur.x());
    QCOMPARE(t.morceaux[0].contour[1].x, t.bord2Interieur.x());
    QCOMPARE(t.morceaux[0].contour[2].x, t.bord1Interieur.x());
    QCOMPARE(t.morceaux[0].contour[3].x, t.bord1Exterieur.x());
    QVERIFY(std::abs(t.surfaceMorceaux - aireToit(t)) < 0.005 * aireToit(t));
    QVERIFY(t.messageToile().contains(QString::fromUtf8("trop étroite")));
}

void tst_toileHeliyourte::tonooTropPetit()
{
    // A crown narrower than twice the seam: the inner radius is negative.
    parametresToile p;
    p.diametreTonoo = 0.1;
    p.largeurCouture = 10.0;
    const toileHeliyourte t = calcul(p);
    QCOMPARE(t.etat(), toileHeliyourte::TonooTropPetit);
    QCOMPARE(t.nombreMorceaux(), 0);
    QVERIFY(t.lignes.isEmpty());
    QVERIFY(t.listeMorceaux().isEmpty());
    QVERIFY(t.tableMorceau(0).isEmpty());
    QVERIFY(std::isfinite(t.bord1Interieur.x()) && std::isfinite(t.bord2Exterieur.y()));
    QVERIFY(t.messageToile().contains(QString::fromUtf8("ne peut pas être découpée")));
    // Just above the boundary the cover is cut: inner radius barely positive,
    // the first edge still meeting the inner circle.
    parametresToile q;
    q.largeurCouture = 0.0;
    const double c = std::cos(30 * M_PI / 180);
    q.diametreTonoo = 2 * c * 0.021;
    QCOMPARE(calcul(q).etat(), toileHeliyourte::ToileValide);
    q.diametreTonoo = 2 * c * 0.0199;
    QCOMPARE(calcul(q).etat(), toileHeliyourte::TonooTropPetit);
}

void tst_toileHeliyourte::coutureTropLarge()
{
    // At 5 degrees the opening at the eave is R1 2 pi (1 - cos 5°), about
    // 9.8 cm, narrower than twice a 15 cm allowance: nothing can be cut.
    parametresToile p;
    p.pente = 5;
    p.largeurCouture = 10;
    const toileHeliyourte t = calcul(p);
    QVERIFY(t.rayonExterieur * 2 * M_PI * (1 - std::cos(5 * M_PI / 180)) < 2 * t.surplusCouture);
    QCOMPARE(t.etat(), toileHeliyourte::CoutureTropLarge);
    QVERIFY(!t.decoupable());
    QCOMPARE(t.nombreMorceaux(), 0);
    QVERIFY(t.messageToile().contains(QString::fromUtf8("ne peut pas être découpée")));
    QVERIFY(t.messageToile().contains(QString::fromUtf8("Réduisez la largeur de couture")));
    QVERIFY(t.texteExplication().contains(t.messageToile()));
    // At 30 degrees the opening is wide: the same seam is cut.
    p.pente = 30;
    QVERIFY(calcul(p).decoupable());
}

// A frame that cannot be built: the cover says so with the frame's own
// reason, whatever crown it was handed, and cuts nothing.
void tst_toileHeliyourte::ossatureRefusee()
{
    const QString raison = QString::fromUtf8(
        "Les perches ne peuvent pas être taillées : leurs encoches se chevauchent. Il faut "
        "diminuer l'épaisseur des perches.");
    for (double tonoo : {0.0, 1.59}) {
        parametresToile p;
        p.diametreTonoo = tonoo;
        p.refusOssature = raison;
        const toileHeliyourte t = calcul(p);
        QCOMPARE(t.etat(), toileHeliyourte::OssatureImpossible);
        QCOMPARE(t.nombreMorceaux(), 0);
        const QString message = t.messageToile();
        QVERIFY2(message.contains(QString::fromUtf8(
                     "l'ossature de l'héliyourte ne peut pas être construite avec ces valeurs "
                     "(Les perches ne peuvent pas être taillées : leurs encoches se chevauchent. "
                     "Il faut diminuer l'épaisseur des perches). Corrigez d'abord")),
                 qPrintable(message));
        QVERIFY(!message.contains(QString::fromUtf8("pas de tonoo")));
        QVERIFY(t.texteExplication().contains(message));
    }
    // Without a reason (a crown of zero handed alone) the sentence still
    // says the frame cannot be built.
    parametresToile p;
    p.diametreTonoo = 0;
    const QString message = calcul(p).messageToile();
    QVERIFY(message.contains(QString::fromUtf8("l'ossature de l'héliyourte ne peut pas être "
                                               "construite avec ces valeurs. Corrigez")));
}

void tst_toileHeliyourte::tresNombreuxMorceaux()
{
    parametresToile p;
    p.diametre = 50;
    p.diametreTonoo = 9.9;
    p.largeurLaize = 0.1;
    const toileHeliyourte t = calcul(p);
    QVERIFY(t.nombreMorceaux() > 500);
    QVERIFY(std::abs(t.surfaceMorceaux - t.surfaceDeveloppee) < 0.005 * t.surfaceDeveloppee);
    QCOMPARE(t.listeMorceaux().at(26), QString("Morceau AA"));
    for (const QString &nom : t.listeMorceaux())
        QVERIFY2(QRegularExpression("^Morceau [A-Z]+$").match(nom).hasMatch(), qPrintable(nom));
}

void tst_toileHeliyourte::bordSansBandeDeCouture()
{
    // Defaults: the line through the first edge's inner end runs along that
    // edge. Above it, piece D gets seam bands on its two stretches of strip
    // line only: the stretch along the edge is the closing seam, whose
    // allowance 2a the edge already holds.
    const toileHeliyourte t = calcul(parametresToile());
    QCOMPARE(t.lignes[2].code, QString("0133"));
    const morceauToile &d = t.morceauxDecoupes[3];
    QCOMPARE(d.contour.size() - d.contourPlan.size(), 4);
    const double x1 = t.bord1Interieur.x() + d.decalageX, x2 = t.bord1Exterieur.x() + d.decalageX;
    for (const pointToile &q : d.contour)
        QVERIFY(!(q.y < 1e-9 && q.x > x1 + 1e-6 && q.x < x2 - 1e-6));
}

void tst_toileHeliyourte::chutesComptees()
{
    // Lines 4 cm apart at 12 degrees: some pass within a hair of a corner or
    // of the eave's top. Their slivers are left out, their area counted.
    parametresToile p;
    p.pente = 12;
    p.diametreTonoo = 0.662899;
    p.largeurLaize = 0.1;
    p.decalage = -3;
    p.largeurCouture = 2;
    const toileHeliyourte t = calcul(p);
    QVERIFY(t.nombreChutes > 0);
    QVERIFY(t.surfaceChutes < t.nombreChutes * 1e-4);
    for (const morceauToile &m : t.morceauxDecoupes) {
        double s = 0;
        for (int i = 0; i < m.contourPlan.size(); ++i) {
            const pointToile &a = m.contourPlan[i];
            const pointToile &b = m.contourPlan[(i + 1) % m.contourPlan.size()];
            s += 0.5 * (a.x * b.y - b.x * a.y);
        }
        QVERIFY(s >= 1e-4);
    }
    QCOMPARE(t.morceaux.size(), t.morceauxDecoupes.size());
    QVERIFY(std::abs(t.surfaceMorceaux + t.surfaceChutes - t.surfaceDeveloppee)
            < 0.005 * t.surfaceDeveloppee);
    QVERIFY(t.texteExplication().contains(QString::fromUtf8("chute(s) de moins de 1 cm²")));
}

void tst_toileHeliyourte::recalculIdentique()
{
    toileHeliyourte t;
    parametresToile p;
    p.orientation = 12;
    t.setParametres(p);
    const QStringList c = codes(t);
    const int n = t.nombreMorceaux();
    t.setParametres(p);
    QCOMPARE(codes(t), c);
    QCOMPARE(t.nombreMorceaux(), n);
    QCOMPARE(t.morceauxDecoupes.size(), n);
}

ENREGISTRER_TEST(tst_toileHeliyourte)
#include "tst_toileHeliyourte.moc"
