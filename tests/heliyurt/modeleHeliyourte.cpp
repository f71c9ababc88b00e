#include "modeleHeliyourte.h"

#include <algorithm>
#include <cmath>

namespace modeleHeliyourte {

double perche::margeMinimale() const
{
    return std::min({margeSieges(0), margeSieges(1), margePied, margeBoutHautY, margeBoutHautX,
                     margeDepassement, margePiedSiegeHaut, margePiedSiegeBas, margeMortaise});
}

double perche::margeTaillable() const
{
    return std::min({margeSieges(0), margeSieges(1), margeBoutHautY, margeDepassement,
                     margePiedSiegeHaut, margeMortaise, retombeeMaximale - retombeeMinimale});
}

// Each pole runs along a side line of the crown polygon, which misses the
// centre by R sin(pi/n): from its post (R cos(pi/n) from the foot of that
// perpendicular) to the crown corner where it carries the next pole (half a
// crown side nearer), rising on the roof cone of slope s, and to the next
// corner, where it lies on the previous pole. Two boards of thickness e
// crossing at the pan angle a meet over e (1 + cos a) / sin a along the
// axis of each (face V); on face W the seats are shorter by e / tan a, at
// the end away from the corner. The board's upper edge passes through the
// top of the wall at the post and the start of the upper seat; its lower
// edge lies the depth over cos g lower, measured upright.
perche modelePerche(const parametresHeliyourte &p, double retombee)
{
    perche m;
    const double R = p.diametre / 2, b = M_PI / p.nombrePans, a = 2 * b;
    const double s = p.penteToit * M_PI / 180, h = p.hauteurMur;
    const double e = p.epaisseurPerche / 100, to = p.retombeeTonoo / 100;
    const double rT = p.retombeeTraverse / 100, ec = p.epaisseurCroix / 100;
    const double depassement = p.depassementHautPerche / 100;
    const double l = R * std::tan(b);
    m.c = 2 * l * std::sin(b);
    m.X = R * std::cos(b) - m.c / 2;
    m.T = (R - l) * std::tan(s) / m.X;
    const double g = std::atan(m.T);
    m.g = g;
    m.u = e * (1 + std::cos(a)) / std::sin(a) / 2;
    m.siege = h + m.T * (m.X - m.u);
    m.couronne = m.siege + to;
    m.xV6 = m.X - m.u + to / m.T;
    m.finSiegeHaut[0] = m.X + m.u;
    m.finSiegeHaut[1] = m.X - m.u + e / std::sin(a);
    m.debutSiegeBas[0] = m.X + m.c - m.u;
    m.debutSiegeBas[1] = m.X + m.c - m.u + e / std::tan(a);
    for (int f = 0; f < 2; ++f)
        m.plafonne[f] = m.finSiegeHaut[f] > m.xV6;
    const double sommet = std::max({m.xV6, m.finSiegeHaut[0], m.finSiegeHaut[1]});
    m.margeBoutHautY = m.couronne - (m.siege + m.T * depassement);
    m.margeDepassement = depassement;

    // The foot rests on upright B, whose top is the underside of the
    // cross-bar; its step stands where the cross-bar's mortise in upright C
    // ends on face V. The mortise (pole thickness plus 1 mm of play, across
    // the bar's axis) is centred, halfway through C's thickness (that of
    // the crosses), in the post's depth of three cross thicknesses plus
    // 5 mm each, and slanted by the bar's plan angle: the bar runs from the
    // middle of C, halfway between C's and B's (the poles') middles, to
    // that of the next post's A, whose frame is turned by the pan angle.
    const double w = 3 * (ec + 0.005);
    const double milieuC = (ec + e) / 2, L = 2 * R * std::sin(b);
    const double dx = L - std::cos(a) * milieuC - std::sin(a) * w / 2 - milieuC;
    const double dy = std::sin(a) * milieuC - std::cos(a) * w / 2 + w / 2;
    const double biais = std::atan(dy / dx);
    const double d = w / 2 - ec / 2 * std::tan(biais) - (0.001 + e) / (2 * std::cos(biais));
    const double xPas = w - d, yPas = h - rT;
    m.margePiedSiegeHaut = (m.X - m.u) - xPas;
    m.margeMortaise = d;

    // The depths. A lower edge of depth C passes at height y at
    // x = (y - h + C / cos g) / T: the lower seat, at the seat height, must
    // end no nearer than the far side of the crossing pole (X + c + u); the
    // top end, the overhang past it, beyond the upper outline's crown
    // point; the step's corner must lie above the edge; the foot's cut, at
    // the step's height, before the lower seat's start.
    auto profondeurPourX = [&](double y, double x) { return std::cos(g) * (m.T * x - (y - h)); };
    m.CSieges = profondeurPourX(m.siege, m.X + m.c + m.u);
    const double CBoutHaut = profondeurPourX(m.siege, sommet - depassement);
    m.retombeeNecessairePied = profondeurPourX(yPas, xPas);
    m.retombeeMinimale = std::max({m.CSieges, CBoutHaut, m.retombeeNecessairePied});
    m.retombeeMaximale = profondeurPourX(yPas, std::min(m.debutSiegeBas[0], m.debutSiegeBas[1]));

    m.C = std::isnan(retombee) ? m.retombeeMinimale : retombee;
    auto bordBas = [&](double x) { return h - m.C / std::cos(g) + m.T * x; };
    auto xSurBordBas = [&](double y) { return (y - bordBas(0)) / m.T; };
    m.xV3 = xSurBordBas(m.siege);
    m.xV4 = m.xV3 + depassement;
    m.margeBoutHautX = m.xV4 - sommet;
    m.margeSiegeBas = m.xV3 - (m.X + m.c + m.u);
    m.margePied = yPas - bordBas(xPas);
    m.margePiedSiegeBas = std::min(m.debutSiegeBas[0], m.debutSiegeBas[1]) - xSurBordBas(yPas);
    return m;
}

namespace {

double orientation(QPointF a, QPointF b, QPointF c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

bool surSegment(QPointF a, QPointF b, QPointF p)
{
    return std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x())
           && std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y());
}

int signe(double v, double tol)
{
    return v > tol ? 1 : (v < -tol ? -1 : 0);
}

} // namespace

bool segmentsSeCoupent(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const double echelle = std::max({std::hypot(b.x() - a.x(), b.y() - a.y()),
                                     std::hypot(d.x() - c.x(), d.y() - c.y()), 1e-12});
    const double tol = 1e-9 * echelle * echelle;
    const int o1 = signe(orientation(a, b, c), tol), o2 = signe(orientation(a, b, d), tol);
    const int o3 = signe(orientation(c, d, a), tol), o4 = signe(orientation(c, d, b), tol);
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    return (o1 == 0 && surSegment(a, b, c)) || (o2 == 0 && surSegment(a, b, d))
           || (o3 == 0 && surSegment(c, d, a)) || (o4 == 0 && surSegment(c, d, b));
}

bool polygoneSimple(const QVector<QPointF> &entree)
{
    QVector<QPointF> p;
    for (const QPointF &q : entree)
        if (p.isEmpty() || std::hypot(q.x() - p.last().x(), q.y() - p.last().y()) > 1e-9)
            p << q;
    while (p.size() > 1
           && std::hypot(p.first().x() - p.last().x(), p.first().y() - p.last().y()) <= 1e-9)
        p.removeLast();
    const int n = p.size();
    if (n < 3)
        return false;
    double aire = 0;
    for (int i = 0; i < n; ++i)
        aire += p[i].x() * p[(i + 1) % n].y() - p[(i + 1) % n].x() * p[i].y();
    if (!(std::fabs(aire) > 1e-12))
        return false;
    for (int i = 0; i < n; ++i) {
        const QPointF a = p[i], b = p[(i + 1) % n];
        // Two neighbouring edges only share their common corner: the
        // outline does not turn back over itself.
        const QPointF c = p[(i + 2) % n];
        if (signe(orientation(a, b, c), 1e-15) == 0
            && (b.x() - a.x()) * (c.x() - b.x()) + (b.y() - a.y()) * (c.y() - b.y()) < 0)
            return false;
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (segmentsSeCoupent(a, b, p[j], p[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

bool dansRectangle(const QVector<QPointF> &points, double x0, double x1, double y0, double y1,
                   double tol)
{
    return std::all_of(points.begin(), points.end(), [&](const QPointF &q) {
        return q.x() >= x0 - tol && q.x() <= x1 + tol && q.y() >= y0 - tol && q.y() <= y1 + tol;
    });
}

QVector<QPointF> contourFacePerche(const heliyourte &h, int face, bool plafonne)
{
    const QVector<QVector2D> &liste = face == 0 ? h.contourPercheV : h.contourPercheW;
    QVector<QPointF> contour;
    // V10, V11, V12, V13, V0, V1, V2, V3, V4, V5, V6, V7, V8, V9.
    for (int i : {0, 1, 2, 3, 4, 11, 10, 12, 13, 14, 9, 8, 7, 6})
        if (!(plafonne && i == 9))
            contour << QPointF(double(liste[i].x()), double(liste[i].y()));
    return contour;
}

} // namespace modeleHeliyourte
