/*
 * Checks a cut roof cover against a geometric model of the conical roof unrolled flat. The model
 * turns a test case and the crown diameter into two radii, two straight edge heights and a cone
 * angle, from which it answers whether the roof can be laid flat, how many layers cover a point
 * and what area results. The main check first asks the model whether a cover should exist, then
 * examines either the refusal message or the pieces. Pieces are tested one by one for strip width,
 * simple outline and open crown, then together by total area and by random points whose layers are
 * counted. Lengths are in metres except the seam width, in centimetres, and faults are gathered as
 * text, so an empty list means that no check failed.
 */
#include "modeleToile.h"

#include "heliyourte.h"
#include "toileHeliyourte.h"

#include <QPointF>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double PI = 3.14159265358979323846;

struct segment
{
    QPointF a, b;
};

// Cross product of op and oq: positive when q lies left of the direction o to p with y upwards,
// zero when the three are in line. Its size is twice the triangle's area, so tolerances compared
// with it are areas too.
double croix(QPointF o, QPointF p, QPointF q)
{
    return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
}

// Only a bounding box test, so it answers for the segment itself only once the caller knows that p
// is in line with a and b.
bool surSegment(QPointF a, QPointF b, QPointF p)
{
    return std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x())
           && std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y());
}

// Whether two segments share a point (touching counts), the orientation
// tests within a tolerance relative to the segments' size.
bool seCoupent(const segment &s, const segment &t, double tolerance)
{
    const double d1 = croix(t.a, t.b, s.a), d2 = croix(t.a, t.b, s.b);
    const double d3 = croix(s.a, s.b, t.a), d4 = croix(s.a, s.b, t.b);
    // Values within the tolerance count as zero, which sends nearly aligned points to the touching
    // tests rather than to the strict crossing test.
    const auto signe = [tolerance](double v) {
        return v > tolerance ? 1 : v < -tolerance ? -1 : 0;
    };
    const int s1 = signe(d1), s2 = signe(d2), s3 = signe(d3), s4 = signe(d4);
    // A true crossing needs the ends of each segment on strictly opposite sides of the other.
    if (s1 * s2 < 0 && s3 * s4 < 0)
        return true;
    // An end in line with the other segment touches it only if it also falls within that segment's
    // box; collinear overlaps are caught here as well.
    return (s1 == 0 && surSegment(t.a, t.b, s.a)) || (s2 == 0 && surSegment(t.a, t.b, s.b))
           || (s3 == 0 && surSegment(s.a, s.b, t.a)) || (s4 == 0 && surSegment(s.a, s.b, t.b));
}

// Drops corners closer than ecart to the last one kept. A repeated corner would make a zero-length
// edge, and the edges on either side of it would no longer count as neighbours in simple().
QVector<QPointF> sansDoublons(const QVector<pointToile> &points, double ecart)
{
    QVector<QPointF> p;
    for (const pointToile &q : points)
        if (p.isEmpty() || std::hypot(q.x - p.last().x(), q.y - p.last().y()) > ecart)
            p << QPointF(q.x, q.y);
    // The outline closes by itself from last point to first, so a final point that repeats the
    // first is removed; one point is left at least.
    while (p.size() > 1
           && std::hypot(p.first().x() - p.last().x(), p.first().y() - p.last().y()) <= ecart)
        p.removeLast();
    return p;
}

// Two edges of a slit: one the other run backwards, or two edges leaving
// one place that the outline passes twice (the slit's ends), not along each
// other.
bool fente(const segment &s, const segment &t, double ecart)
{
    const auto meme = [ecart](QPointF p, QPointF q) {
        return std::hypot(p.x() - q.x(), p.y() - q.y()) <= ecart;
    };
    // The same edge run in the opposite direction is one side of the slit against the other.
    if (meme(s.a, t.b) && meme(s.b, t.a))
        return true;
    QPointF commun, autreS, autreT;
    if (meme(s.a, t.a))
        commun = s.a, autreS = s.b, autreT = t.b;
    else if (meme(s.a, t.b))
        commun = s.a, autreS = s.b, autreT = t.a;
    else if (meme(s.b, t.a))
        commun = s.b, autreS = s.a, autreT = t.b;
    else if (meme(s.b, t.b))
        commun = s.b, autreS = s.a, autreT = t.a;
    else
        return false;
    // Both edges are now vectors leaving the shared place. If they are not parallel they can meet
    // nowhere else; if parallel, they must point opposite ways (d < 0). Parallel and in the same
    // direction means they lie on each other, which is refused, and so is one edge run twice the
    // same way.
    const QPointF u = autreS - commun, v = autreT - commun;
    const double c = u.x() * v.y() - u.y() * v.x();
    const double d = u.x() * v.x() + u.y() * v.y();
    return std::abs(c) > 1e-12 * (QPointF::dotProduct(u, u) + QPointF::dotProduct(v, v)) || d < 0;
}

// A closed outline is simple when no two of its edges meet but neighbours
// at their common corner; a slit, the outline running to a place and back
// along the same edges, is allowed.
bool simple(const QVector<QPointF> &p, double taille)
{
    const int n = p.size();
    // Fewer than three distinct corners enclose nothing, so a collapsed outline is refused here.
    if (n < 3)
        return false;
    // Scales with the square of the size because it is compared with cross products: for a 2 m
    // piece it is 4e-14 m².
    const double tolerance = 1e-14 * taille * taille;
    QVector<segment> s(n);
    for (int i = 0; i < n; ++i)
        s[i] = segment{p[i], p[(i + 1) % n]};
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            // The last edge and the first are neighbours too, through the closing corner, which is
            // then the start of edge i instead of its end.
            const bool voisins = j == i + 1 || (i == 0 && j == n - 1);
            if (voisins) {
                // Neighbours meet only at their corner: no fold back.
                const QPointF coinCommun = j == i + 1 ? s[i].b : s[i].a;
                // Both vectors leave the common corner, so parallel and in the same direction (d >
                // 0) means the outline turns straight back on itself, while d < 0 is merely a
                // straight run through the corner.
                const QPointF u = (j == i + 1 ? s[i].a : s[i].b) - coinCommun;
                const QPointF v = (j == i + 1 ? s[j].b : s[j].a) - coinCommun;
                const double c = u.x() * v.y() - u.y() * v.x();
                const double d = u.x() * v.x() + u.y() * v.y();
                if (std::abs(c) <= tolerance && d > 0)
                    return false;
                continue;
            }
            // Edges whose boxes are apart cannot meet; this spares the costlier test for distant
            // pairs of the quadratic loop.
            if (std::max(s[i].a.x(), s[i].b.x()) < std::min(s[j].a.x(), s[j].b.x())
                || std::max(s[j].a.x(), s[j].b.x()) < std::min(s[i].a.x(), s[i].b.x())
                || std::max(s[i].a.y(), s[i].b.y()) < std::min(s[j].a.y(), s[j].b.y())
                || std::max(s[j].a.y(), s[j].b.y()) < std::min(s[i].a.y(), s[i].b.y()))
                continue;
            if (seCoupent(s[i], s[j], tolerance) && !fente(s[i], s[j], 1e-9 * taille))
                return false;
        }
    return true;
}

// Shoelace sum, signed: positive for a counter-clockwise outline with y upwards, negative for a
// clockwise one. An empty outline gives 0.
double aire(const QVector<pointToile> &p)
{
    double s = 0;
    for (int i = 0; i < p.size(); ++i) {
        const pointToile &a = p[i], &b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return 0.5 * s;
}

// Even-odd rule: counts the edges crossed by a ray going towards larger x. The two sides of a slit
// are crossed together and cancel out, so a slit does not change the answer.
bool dedans(const QVector<pointToile> &p, double x, double y)
{
    bool d = false;
    for (int i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > y) != (p[j].y > y)
            && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            d = !d;
    return d;
}

// Projects p on the line and clamps the position u to 0..1, so beyond an end the distance is to
// that end. A segment of no length gives the distance to a.
double distanceAuSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = QPointF::dotProduct(d, d);
    const double u = l2 > 0 ? std::max(0.0, std::min(1.0, QPointF::dotProduct(p - a, d) / l2)) : 0;
    const QPointF q = a + u * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The antiderivative of r asin(h / r) over the radius.
double primitive(double r, double h)
{
    // The clamps keep asin and sqrt defined when rounding leaves |h| slightly above r.
    return 0.5 * r * r * std::asin(std::max(-1.0, std::min(1.0, h / r)))
           + 0.5 * h * std::sqrt(std::max(0.0, r * r - h * h));
}

bool fini(const QVector<pointToile> &p)
{
    for (const pointToile &q : p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return false;
    return true;
}

// The crown of the same frame with another number of pans: D tan(pi / n),
// the crown given scaled by the ratio of the tangents.
double tonooAvecPans(const casToile &c, double diametreTonoo, int pans)
{
    // For example, going from 12 pans to 10 multiplies the crown by tan 18° / tan 15°, about 1.21:
    // fewer pans mean a wider crown.
    return diametreTonoo * std::tan(PI / pans) / std::tan(PI / c.nombrePans);
}

// What a refusal says to change: a frame without crown is said so; else
// each value it names (seam width, number of pans, slope) must give a roof
// that can be laid flat, and be the nearest such value of the form's box.
QStringList defautsDuRefus(const QString &message, const casToile &c, double diametreTonoo)
{
    // Written as a negation so that a crown diameter that is not a number is treated like a
    // missing one.
    if (!(diametreTonoo > 0))
        return message.contains(QString::fromUtf8("l'ossature de l'héliyourte ne peut pas être "
                                                  "construite"))
                   ? QStringList()
                   : QStringList{"refus: a frame without crown is not said so"};
    QStringList defauts;
    // Reads the first captured number of the message, or -1 when the phrase is absent, which the
    // callers tell apart from a named value by its sign.
    const auto valeur = [&message](const char *motif) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8(motif)).match(message);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    const auto possible = [](const casToile &e, double tonoo) {
        return modeleToile(e, tonoo).constructible();
    };
    int nommes = 0;
    // Zero is a valid seam width, hence >= 0 below, where the pans and slope tests use > 0.
    const double couture = valeur("avec ([0-9.]+) cm la toile peut être découpée");
    if (couture >= 0) {
        ++nommes;
        casToile e = c;
        e.largeurCouture = couture;
        // The named width must work and the next one, 0.1 cm wider, must not. With a case at 3 cm
        // and 2.4 cm named, 2.5 is tried too; with 2.9 named, the next is the case's own width and
        // is not tried, the 1e-9 absorbing rounding.
        casToile suivante = c;
        suivante.largeurCouture = couture + 0.1;
        if (!possible(e, diametreTonoo)
            || (suivante.largeurCouture < c.largeurCouture - 1e-9
                && possible(suivante, diametreTonoo)))
            defauts << QString("refus: the seam width it names, %1 cm, is not the boundary")
                           .arg(couture);
    } else {
        // A message without a seam width must say that even no seam would not help, and the model
        // must agree at width zero.
        casToile e = c;
        e.largeurCouture = 0;
        if (!message.contains(QString::fromUtf8("Même sans couture")) || possible(e, diametreTonoo))
            defauts << "refus: names no seam width, yet one would do";
    }
    const double pans = valeur("avec ([0-9]+) pans \\(tonoo de");
    if (pans > 0) {
        ++nommes;
        const int n = int(pans);
        // The number of pans acts on the model only through the crown diameter, so the case is
        // passed unchanged with a rescaled crown. One pan more must fail, unless that brings back
        // the case's own number.
        if (!(n < c.nombrePans) || !possible(c, tonooAvecPans(c, diametreTonoo, n))
            || (n + 1 < c.nombrePans && possible(c, tonooAvecPans(c, diametreTonoo, n + 1))))
            defauts
                << QString("refus: the number of pans it names, %1, is not the boundary").arg(n);
    }
    const double pente = valeur("avec ([0-9]+)° la toile peut être découpée");
    if (pente > 0) {
        ++nommes;
        // The slope is tried in whole degrees up to 80 with the crown diameter held as given; one
        // degree less must fail if it is still steeper than the case.
        casToile e = c, avant = c;
        e.pente = int(pente);
        avant.pente = int(pente) - 1;
        if (!(e.pente > c.pente) || e.pente > 80 || !possible(e, diametreTonoo)
            || (avant.pente > c.pente && possible(avant, diametreTonoo)))
            defauts << QString("refus: the slope it names, %1°, is not the boundary").arg(e.pente);
    }
    // A missing number of pans or slope is no fault by itself, but a refusal must name at least
    // one change.
    if (nommes == 0)
        defauts << "refus: names no change that gives a cover";
    return defauts;
}

} // namespace

QString casToile::nom() const
{
    return QString("pente %1, D %2, %3 pans, laize %4, orientation %5, decalage %6, couture %7 %8")
        .arg(pente)
        .arg(diametre)
        .arg(nombrePans)
        .arg(largeurLaize)
        .arg(orientation)
        .arg(decalage)
        .arg(typeCouture == 0 ? "rabattue" : "simple")
        .arg(largeurCouture);
}

// Takes the crown from the frame's own computation: diameter, number of pans and slope come from
// the case, the rest from the default parameters.
double diametreTonooDuCadre(const casToile &c)
{
    const parametresHeliyourte d;
    heliyourte h;
    h.setParametres(c.diametre, d.hauteurMur, c.nombrePans, c.pente, d.epaisseurPerche,
                    d.retombeePerches, d.depassementHautPerche, d.retombeeTonoo, d.retombeeTraverse,
                    d.epaisseurCroix, d.retombeeCroix);
    return h.diametreTonoo();
}

// The crown by the formula alone, without building a frame: 6 m and 12 pans give about 1.61 m.
// Below 5 pans it returns 0, which the refusal check reads as a frame without crown.
double diametreTonooGeometrique(const casToile &c)
{
    return c.nombrePans < 5 ? 0.0 : c.diametre * std::tan(PI / c.nombrePans);
}

// Derives the flat pattern in its own frame, before the orientation is applied. Other methods use
// these values without checking them, so constructible() should be asked before layers or areas.
modeleToile::modeleToile(const casToile &c, double diametreTonoo)
{
    const double cp = std::cos(c.pente * PI / 180.0);
    // Seam allowance on one side, from centimetres to metres: a 2 cm seam takes 0.03 m for type 0
    // and 0.01 m otherwise.
    surplus = c.largeurCouture * (c.typeCouture == 0 ? 1.5 : 0.5) / 100.0;
    // Both sides of the strip lose the allowance: a 1.5 m strip with 0.03 m keeps 1.44 m. The
    // result can be zero or negative, and callers test for that.
    largeurUtile = c.largeurLaize - 2.0 * surplus;
    // Dividing by the cosine turns a horizontal radius into a length along the slope, which is the
    // radius once the cone is unrolled.
    rayonExterieur = c.diametre / (2.0 * cp) + 0.04 + surplus;
    rayonInterieur = diametreTonoo / (2.0 * cp) - 0.02 - 2.0 * c.largeurCouture / 100.0;
    // Puts the second edge's inner end at 60° on the inner circle before the turn by the cone
    // angle, since asin(√3 / 2) is 60°.
    hauteurSecond = rayonInterieur * std::sqrt(3.0) / 2.0;
    // The first edge runs parallel and two allowances lower, so when the cone closes the edges
    // overlap by that constant width.
    hauteurPremier = hauteurSecond - 2.0 * surplus;
    // An unrolled cone fills only this part of a turn: about 312° at a 30° slope.
    angleCone = 2.0 * PI * cp;
    orientation = c.orientation * PI / 180.0;
}

bool modeleToile::constructible() const
{
    // The inner circle must exist and the first edge must start on it, otherwise
    // asin(hauteurPremier / rayonInterieur) has no value.
    if (!(rayonInterieur > 0) || std::abs(hauteurPremier) > rayonInterieur)
        return false;
    const double r = rayonExterieur;
    // The sweep at the outer rim must stay below a whole turn, though nearer the crown it may
    // exceed it. The asin calls are not clamped: an outer radius smaller than hauteurSecond gives
    // NaN, the comparison is false and the roof is refused.
    return angleCone + std::asin(hauteurSecond / r) - std::asin(hauteurPremier / r) < 2.0 * PI;
}

// Layers of roof over a point of the plan, 0 outside the ring between the two radii, circles
// included.
int modeleToile::couches(double x, double y) const
{
    const double co = std::cos(orientation), so = std::sin(orientation);
    // Turns the point back by the orientation into the frame where the first edge is horizontal.
    const double qx = x * co + y * so, qy = -x * so + y * co;
    const double r = std::hypot(qx, qy);
    if (r <= rayonInterieur || r >= rayonExterieur)
        return 0;
    const double debut = std::asin(hauteurPremier / r);
    const double fin = angleCone + std::asin(hauteurSecond / r);
    const double t = std::atan2(qy, qx);
    // Counts the whole turns that bring the angle t between debut and fin. With debut 0.5 and fin
    // 7.0, t = 0.6 also fits as 6.88 and gives 2, while t = 1.0 gives 1 because 7.28 is past the
    // end.
    return int(std::floor((fin - t) / (2.0 * PI)) - std::ceil((debut - t) / (2.0 * PI)) + 1);
}

double modeleToile::aire() const
{
    // Integrates r times the sweep from the inner to the outer radius; places where the roof lies
    // twice therefore count twice, as they do in the sum of the pieces.
    const double R1 = rayonExterieur, R2 = rayonInterieur;
    return 0.5 * angleCone * (R1 * R1 - R2 * R2) + primitive(R1, hauteurSecond)
           - primitive(R2, hauteurSecond) - primitive(R1, hauteurPremier)
           + primitive(R2, hauteurPremier);
}

// Distance to the nearest of the two circles and the two straight edges. The circles are taken
// whole, even across the gap the roof leaves open, so the result there may be smaller than the
// true distance but not larger.
double modeleToile::distanceAuxBords(double x, double y) const
{
    const double co = std::cos(orientation), so = std::sin(orientation);
    const QPointF q(x * co + y * so, -x * so + y * co);
    const double r = std::hypot(q.x(), q.y());
    const double R1 = rayonExterieur, R2 = rayonInterieur;
    // Point where the horizontal line at height h meets the circle, on the side of positive x.
    const auto bout = [](double rayon, double h) {
        return QPointF(std::sqrt(std::max(0.0, rayon * rayon - h * h)), h);
    };
    const double cc = std::cos(angleCone), sc = std::sin(angleCone);
    const auto tourne = [cc, sc](QPointF p) {
        return QPointF(p.x() * cc - p.y() * sc, p.x() * sc + p.y() * cc);
    };
    double d = std::min(std::abs(r - R1), std::abs(r - R2));
    d = std::min(d, distanceAuSegment(q, bout(R2, hauteurPremier), bout(R1, hauteurPremier)));
    // The second edge is built at its height before the turn, then rotated by the cone angle to
    // where it lies on the plan.
    d = std::min(
        d, distanceAuSegment(q, tourne(bout(R2, hauteurSecond)), tourne(bout(R1, hauteurSecond))));
    return d;
}

// Angle covered by the roof at radius r; above 2π the excess is the doubled arc. At a 10° slope
// the cone angle is 6.188, so the edges must add more than 0.095 rad for the roof to overlap.
double modeleToile::balayage(double r) const
{
    return angleCone + std::asin(std::max(-1.0, std::min(1.0, hauteurSecond / r)))
           - std::asin(std::max(-1.0, std::min(1.0, hauteurPremier / r)));
}

double modeleToile::rayonDoubleCouche() const
{
    // The sweep shrinks as the radius grows: the doubled part reaches out
    // to the last radius whose sweep passes a whole turn.
    const int pas = 2000;
    // Stays 0 when no sampled radius reaches a whole turn, which the point count uses to skip
    // sampling a doubled part.
    double rayon = 0;
    for (int k = 0; k <= pas; ++k) {
        const double r = rayonInterieur + (rayonExterieur - rayonInterieur) * k / pas;
        // The true limit lies between this sample and the next, so one step is added to avoid
        // falling short; the return caps it at the outer rim.
        if (r > 0 && balayage(r) >= 2.0 * PI)
            rayon = r + (rayonExterieur - rayonInterieur) / pas;
    }
    return std::min(rayon, rayonExterieur);
}

double modeleToile::aireDoubleCouche() const
{
    const double rayon = rayonDoubleCouche();
    const int pas = 4000;
    const double dr = (rayon - rayonInterieur) / pas;
    double s = 0;
    // Midpoint rule on the doubled arc's length. Without a doubled part the radius is 0, dr is
    // negative and the loop does not run, leaving an area of 0.
    for (int k = 0; k < pas && dr > 0; ++k) {
        const double r = rayonInterieur + (k + 0.5) * dr;
        s += r * std::max(0.0, balayage(r) - 2.0 * PI) * dr;
    }
    return s;
}

double modeleToile::ecartCroisementBords() const
{
    // Before the turn the first edge lies on y = h1; the second is the
    // line y = h2 turned by the cone's angle A. (x, h1) turned back by A
    // lies on y = h2 where -x sin A + h1 cos A = h2.
    const double x = (hauteurPremier * std::cos(angleCone) - hauteurSecond) / std::sin(angleCone);
    // Signed: positive when the two edge lines cross outside the inner circle, negative when
    // inside it.
    return std::hypot(x, hauteurPremier) - rayonInterieur;
}

// Draws points on the plan and compares the pieces lying over each with the layers the model
// expects. Skipped points are not counted, so vus can be below echantillons.
comptageCouches compterCouches(const toileHeliyourte &t, const casToile &c, double diametreTonoo,
                               int echantillons)
{
    comptageCouches n;
    const modeleToile m(c, diametreTonoo);
    const double R1 = m.rayonExterieur, R2 = m.rayonInterieur, w = m.largeurUtile;
    if (!m.constructible())
        return n;
    struct boite
    {
        double x0, x1, y0, y1;
    };
    QVector<boite> boites;
    for (const morceauToile &p : t.morceauxDecoupes) {
        // Starts inverted so the first corner sets every bound; a piece without corners keeps a
        // box that no point falls in.
        boite b{1e300, -1e300, 1e300, -1e300};
        for (const pointToile &q : p.contourPlan) {
            b.x0 = std::min(b.x0, q.x), b.x1 = std::max(b.x1, q.x);
            b.y0 = std::min(b.y0, q.y), b.y1 = std::max(b.y1, q.y);
        }
        boites << b;
    }
    // A fixed seed makes a run with the same inputs draw the same sequence.
    std::mt19937 alea(12345);
    const double doubleCouche = m.rayonDoubleCouche();
    // Height on the plan of the first edge's inner end after orientation, plus the case's shift:
    // seam lines lie at this height plus whole multiples of the useful width.
    const double y0 = R2 * std::sin(std::asin(m.hauteurPremier / R2) + m.orientation) + c.decalage;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    double arcMaximal = 0;
    // Largest doubled arc over 201 radii, the ceiling for the acceptance test below.
    for (int k = 0; k <= 200 && doubleCouche > 0; ++k) {
        const double r = R2 + (doubleCouche - R2) * k / 200.0;
        arcMaximal = std::max(arcMaximal, r * std::max(0.0, m.balayage(r) - 2.0 * PI));
    }
    const double co = std::cos(m.orientation), so = std::sin(m.orientation);
    for (int e = 0; e < echantillons; ++e) {
        double x = (2.0 * u(alea) - 1.0) * R1, y = (2.0 * u(alea) - 1.0) * R1;
        if (doubleCouche > 0 && e % 2 == 1) {
            // Every other point where the roof lies twice, evenly over its
            // area: a radius up to the doubled part's, kept in proportion
            // to the doubled arc there, then an angle on that arc (from the
            // first edge to the second edge a whole turn back).
            const double r = R2 + (doubleCouche - R2) * u(alea);
            const double arc = r * std::max(0.0, m.balayage(r) - 2.0 * PI);
            if (!(u(alea) * arcMaximal < arc))
                continue;
            const double debut = std::asin(std::max(-1.0, std::min(1.0, m.hauteurPremier / r)));
            const double a = debut + (m.balayage(r) - 2.0 * PI) * u(alea);
            x = r * (std::cos(a) * co - std::sin(a) * so);
            y = r * (std::cos(a) * so + std::sin(a) * co);
        }
        // Within 4 mm of an edge of the roof the layer count may change with small outline
        // differences, so such points prove nothing.
        if (m.distanceAuxBords(x, y) < 0.004)
            continue;
        if (w > 0) {
            // Position counted in strips: with w = 1.44, a point 2.88 above y0 gives k = 2 and
            // lies on a seam line, where it is unclear which piece holds it.
            const double k = (y - y0) / w;
            if (std::abs(k - std::round(k)) * w < 1e-5)
                continue;
        }
        const int attendu = m.couches(x, y);
        int dessus = 0;
        for (int i = 0; i < boites.size(); ++i) {
            const boite &b = boites[i];
            if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1)
                continue;
            // The box test above spares the full inside test for most distant pieces; i indexes
            // boxes and pieces alike.
            dessus += dedans(t.morceauxDecoupes[i].contourPlan, x, y) ? 1 : 0;
        }
        ++n.vus;
        n.manque += dessus < attendu ? 1 : 0;
        n.deTrop += dessus > attendu ? 1 : 0;
        // Shortfalls in the doubled part are also counted apart, because they are judged by a
        // different limit.
        if (attendu == 2) {
            ++n.vusDoubles;
            n.manqueDoubles += dessus < attendu ? 1 : 0;
        }
    }
    return n;
}

// Entry point for judging one cover. Only a refusal, expected or not, ends it early; otherwise
// faults of all kinds accumulate.
QStringList defautsToile(const toileHeliyourte &t, const casToile &c, double diametreTonoo,
                         int echantillons)
{
    QStringList defauts;
    const modeleToile m(c, diametreTonoo);
    if (!m.constructible()) {
        // A proper refusal has no pieces, a message and decoupable() false; only then is the
        // wording of the message examined.
        if (t.nombreMorceaux() != 0 || t.messageToile().isEmpty() || t.decoupable())
            defauts << "refus: the roof cannot be laid flat, yet the cover is cut";
        else
            defauts << defautsDuRefus(t.messageToile(), c, diametreTonoo);
        return defauts;
    }
    if (!t.decoupable() || t.nombreMorceaux() == 0) {
        defauts << "refus: the roof can be laid flat, yet the cover is refused";
        return defauts;
    }
    const double a = m.surplus, w = m.largeurUtile, L = c.largeurLaize;
    const double R2 = m.rayonInterieur, R1 = m.rayonExterieur;
    // Without a useful width there are no strips to respect, and the strip checks are skipped.
    const bool bandes = w > 0;
    double somme = 0;
    struct boite
    {
        double x0, x1, y0, y1;
    };
    for (int i = 0; i < t.morceauxDecoupes.size(); ++i) {
        const morceauToile &p = t.morceauxDecoupes[i];
        const QString nom = QString(" (piece %1)").arg(i);
        if (!fini(p.contourPlan) || !fini(p.contour) || !std::isfinite(p.longueur)) {
            defauts << "nombre: not a finite number" + nom;
            // The remaining tests mean nothing on such numbers; the piece's area is left out of
            // the sum as well.
            continue;
        }
        boite b{1e300, -1e300, 1e300, -1e300};
        for (const pointToile &q : p.contourPlan) {
            b.x0 = std::min(b.x0, q.x), b.x1 = std::max(b.x1, q.x);
            b.y0 = std::min(b.y0, q.y), b.y1 = std::max(b.y1, q.y);
        }
        if (bandes) {
            if (b.y1 - b.y0 > w + 1e-6 + 1e-7 * R1)
                defauts
                    << QString("laize: %1 m tall on a useful width of %2 m").arg(b.y1 - b.y0).arg(w)
                           + nom;
            bool horsLaize = false;
            // The outline with its seam bands may use the full strip, 0 to L, while the plan
            // outline shifted by decalageY must stay between the allowances, a to a + w.
            for (const pointToile &q : p.contour)
                horsLaize = horsLaize || q.y < -1e-6 || q.y > L + 1e-6;
            for (const pointToile &q : p.contourPlan) {
                const double y = q.y + double(p.decalageY);
                horsLaize = horsLaize || y < a - 2e-5 || y > a + w + 2e-5;
            }
            if (horsLaize)
                defauts << "laize: leaves its useful width in its own frame" + nom;
        }
        double proche = 1e300;
        for (int k = 0; k < p.contourPlan.size(); ++k) {
            const pointToile &u = p.contourPlan[k];
            const pointToile &v = p.contourPlan[(k + 1) % p.contourPlan.size()];
            // Measured to the edges and not just the corners, since a straight edge can cut into
            // the crown circle while both its ends lie outside.
            proche = std::min(
                proche, distanceAuSegment(QPointF(0, 0), QPointF(u.x, u.y), QPointF(v.x, v.y)));
        }
        if (proche < R2 - 1e-6 - 1e-7 * R1)
            defauts
                << QString("tonoo: reaches %1 mm inside the crown circle").arg((R2 - proche) * 1000)
                       + nom;
        const double taille = std::max(b.x1 - b.x0, b.y1 - b.y0);
        if (!simple(sansDoublons(p.contourPlan, 1e-9), taille))
            defauts << QString("simple: the outline on the roof is not simple%1")
                               .arg(t.recouvrement ? " R" : "")
                           + nom;
        else if (!simple(sansDoublons(p.contour, 1e-9), std::max(taille, L)))
            defauts << "simple: the outline with its seam bands is not simple" + nom;
        const double s = aire(p.contourPlan);
        // In m², so 1 cm². As the area is signed, an outline running clockwise fails here too.
        if (s < 1e-4)
            defauts << QString("aire: %1 cm2").arg(s * 1e4) + nom;
        somme += s;
        // The crown is open: its centre and a ring of points just inside
        // its circle lie in no piece.
        for (int k = 0; k <= 16; ++k) {
            const double r = k == 0 ? 0.0 : 0.99 * R2, u = 2.0 * PI * k / 16;
            if (dedans(p.contourPlan, r * std::cos(u), r * std::sin(u))) {
                defauts << "tonoo: the crown opening lies under the piece" + nom;
                break;
            }
        }
        const QPointF lettre = t.centreMorceauPlan(i);
        if (!dedans(p.contourPlan, lettre.x(), lettre.y()))
            defauts << "lettre: the piece's letter on the plan lies outside it" + nom;
    }
    const double toit = m.aire();
    // Half a percent of leeway; 40 m² of roof accepts 0.2 m² of difference.
    if (std::abs(somme - toit) > 0.005 * toit)
        defauts << QString("couverture: pieces %1 m2 for a roof of %2 m2").arg(somme).arg(toit);
    // Points of the plan away from every boundary lie in as many pieces as
    // the roof has layers there.
    const comptageCouches n = compterCouches(t, c, diametreTonoo, echantillons);
    if (n.deTrop > 0)
        defauts << QString("couverture: %1 of %2 points under more pieces than roof layers")
                       .arg(n.deTrop)
                       .arg(n.vus);
    // Slivers under 1 cm² are left out with their area counted: points may
    // fall in them, a few.
    // Where the roof lies twice, the missing share of the doubled part can
    // be no more than the slivers' area makes up, give or take the draw.
    const double partChutes =
        std::min(1.0, t.surfaceChutes / std::max(1e-12, m.aireDoubleCouche()));
    const int manqueSimples = n.manque - n.manqueDoubles;
    // Without slivers no missing point is accepted. With slivers, 0.001 m² over a doubled 0.05 m²
    // is a share of 0.02, so 1000 doubled points allow 1.5 × 0.02 × 1000 + 3 = 33 misses, while
    // elsewhere the limit is 0.5 percent of the points seen.
    if (manqueSimples > (t.nombreChutes > 0 ? 0.005 * n.vus : 0.0)
        || n.manqueDoubles > (t.nombreChutes > 0 ? 1.5 * partChutes * n.vusDoubles + 3 : 0.0))
        defauts << QString("couverture: %1 of %2 points under fewer pieces than roof layers (%3 "
                           "of %4 where the roof lies twice)")
                       .arg(n.manque)
                       .arg(n.vus)
                       .arg(n.manqueDoubles)
                       .arg(n.vusDoubles);
    return defauts;
}
