#include "polygone.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace polygone {

bool contient(const QVector<QPointF> &coins, QPointF p)
{
    return distanceSignee(coins, p) > 0;
}

double distanceSignee(const QVector<QPointF> &coins, QPointF p)
{
    // One pass: the even-odd crossings and the least squared distance.
    bool dedans = false;
    double d2 = 1e300;
    const int n = coins.size();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const QPointF a = coins[i], b = coins[j];
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            dedans = !dedans;
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double px = p.x() - a.x(), py = p.y() - a.y();
        const double l2 = dx * dx + dy * dy;
        const double u = l2 > 0 ? std::max(0.0, std::min(1.0, (px * dx + py * dy) / l2)) : 0.0;
        const double ex = px - u * dx, ey = py - u * dy;
        d2 = std::min(d2, ex * ex + ey * ey);
    }
    const double d = std::sqrt(d2);
    return dedans ? d : -d;
}

QPointF poleInaccessibilite(const QVector<QPointF> &coins, double part)
{
    if (coins.isEmpty())
        return QPointF();
    double x0 = coins[0].x(), x1 = x0, y0 = coins[0].y(), y1 = y0;
    for (const QPointF &p : coins) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    // Square cells as wide as the polygon is thin, but at most 256 along
    // its length.
    const double cote = std::max(std::min(x1 - x0, y1 - y0), std::max(x1 - x0, y1 - y0) / 256.0);
    if (!(cote > 0) || !std::isfinite(cote))
        return coins[0];
    struct cellule
    {
        QPointF centre;
        double demi;     // half its side
        double distance; // of its centre to the outline, signed
        double plafond;  // the farthest any of its points can be
    };
    const auto faire = [&coins](QPointF centre, double demi) {
        const double d = distanceSignee(coins, centre);
        return cellule{centre, demi, d, d + demi * std::sqrt(2.0)};
    };
    const auto moinsPrometteuse = [](const cellule &a, const cellule &b) {
        return a.plafond < b.plafond;
    };
    std::priority_queue<cellule, std::vector<cellule>, decltype(moinsPrometteuse)> file(
        moinsPrometteuse);
    const double demi = cote / 2.0;
    for (double x = x0; x < x1; x += cote)
        for (double y = y0; y < y1; y += cote)
            file.push(faire(QPointF(x + demi, y + demi), demi));
    // The box's centre first: a convex polygon is often done there.
    cellule meilleure = faire(QPointF((x0 + x1) / 2.0, (y0 + y1) / 2.0), 0.0);
    for (int essais = 0; !file.empty() && essais < 20000; ++essais) {
        const cellule c = file.top();
        file.pop();
        if (c.distance > meilleure.distance)
            meilleure = c;
        // The most promising cell left cannot do better by more than the
        // share asked: the best is kept.
        const double seuil = part * std::max(0.0, meilleure.distance) + 1e-12 * cote;
        if (c.plafond - meilleure.distance <= seuil)
            break;
        const double q = c.demi / 2.0;
        for (const QPointF &d : {QPointF(-q, -q), QPointF(q, -q), QPointF(-q, q), QPointF(q, q)})
            file.push(faire(c.centre + d, q));
    }
    return meilleure.centre;
}

} // namespace polygone
