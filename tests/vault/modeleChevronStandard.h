#ifndef MODELECHEVRONSTANDARD_H
#define MODELECHEVRONSTANDARD_H

// The standard rafter's outer-arc corners of a vault from first
// principles, in extended precision and by formulas of their own: the arc
// through its three points, the node points, each rafter's circle by the
// equations of its centre, and each corner where two planes meet the
// sphere of the face's arc.
#include "vouteNidAbeille.h"

#include <array>
#include <cmath>

namespace modeleChevronStandard {

using reel = long double;

struct v3
{
    reel x = 0, y = 0, z = 0;
};
inline v3 operator+(v3 a, v3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline v3 operator-(v3 a, v3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline v3 operator*(reel k, v3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}
inline reel dot(v3 a, v3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline v3 cross(v3 a, v3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline reel len(v3 a)
{
    return std::sqrt(dot(a, a));
}
inline v3 unit(v3 a)
{
    return (1 / len(a)) * a;
}

// The centre of the circle through a, b and c: a + s u + t w, where the
// Gram system of u = b - a and w = c - a gives s and t.
inline v3 centre(v3 a, v3 b, v3 c)
{
    const v3 u = b - a, w = c - a;
    const reel uu = dot(u, u), ww = dot(w, w), uw = dot(u, w);
    const reel det = uu * ww - uw * uw;
    const reel s = 0.5L * (uu * ww - ww * uw) / det, t = 0.5L * (ww * uu - uu * uw) / det;
    return a + s * u + t * w;
}

// Where the planes (p1, n1) and (p2, n2) meet the sphere (c, r), the
// crossing nearer p1.
inline v3 coin(v3 p1, v3 n1, v3 p2, v3 n2, v3 c, reel r)
{
    const v3 u = unit(cross(n1, n2));
    // The point of the line nearest p1: three planes by Cramer's rule.
    const v3 a = n1, b = n2, d = u;
    const reel h1 = dot(n1, p1), h2 = dot(n2, p2), h3 = dot(u, p1);
    const reel det = dot(a, cross(b, d));
    const v3 x0 = (1 / det) * (h1 * cross(b, d) + h2 * cross(d, a) + h3 * cross(a, b));
    const v3 q = x0 - c;
    const reel bq = dot(q, u), cq = dot(q, q) - r * r;
    const reel racine = std::sqrt(bq * bq - cq);
    const reel t1 = -bq - racine, t2 = -bq + racine;
    return x0 + (std::fabs(t1) < std::fabs(t2) ? t1 : t2) * u;
}

// The standard rafter's outer-arc corners VA, WA, VD, WD (order of
// indiceCoin, the others left at 0), the middle of its outer arc on each
// face and its radius.
struct chevron
{
    std::array<v3, 8> coins{};
    std::array<v3, 2> milieux{};
    reel rayon = 0;

    // The corner's place along the board from the middle of its face's
    // arc, negative at the lower end.
    reel longueurSurPlanche(int k) const
    {
        const v3 m = milieux[k < coinWA ? 0 : 1];
        const reel x = rayon * std::sin(2 * std::asin(len(coins[k] - m) / (2 * rayon)));
        return k % coinWA == coinVA ? -x : x;
    }
};

inline chevron chevronExact(const parametresVoute &f)
{
    const reel pi = 3.14159265L;
    const reel H = f.hauteur, P = f.portee, S = f.epaisseurSabliere / 100,
               F = f.epaisseurFaitiere / 100;
    reel R = f.rayon, cx = 0, cy = 0;
    if (f.type == 2) {
        const reel ax = F / 2, ay = H, bx = P / 2, by = S;
        const reel mx = (ax + bx) / 2, my = (ay + by) / 2;
        const reel l = std::hypot(bx - ax, by - ay);
        const reel k = std::sqrt(R * R - l * l / 4) / l;
        // Of the two centres, the one with the smaller x.
        const reel c1x = mx - k * (by - ay), c2x = mx + k * (by - ay);
        cx = std::min(c1x, c2x);
        cy = c1x < c2x ? my + k * (bx - ax) : my - k * (bx - ax);
    } else {
        // On x = 0, as far from (P/2, S) as from (F/2, H).
        cy = (H * H + F * F / 4 - P * P / 4 - S * S) / (2 * (H - S));
        R = std::hypot(P / 2, S - cy);
    }
    const reel s = std::atan((S - cy) / (P / 2 - cx));
    const reel e = f.type == 1 ? pi - s : std::atan2(H - cy, F / 2 - cx);
    const reel nF = (f.type == 1 ? f.distanceNoeudSabliere : f.distanceNoeudFaitiere) / 100;
    const reel nS = f.distanceNoeudSabliere / 100, d = f.decalageNoeud / 100;
    const reel pasArc = ((e - s) * R - nF - nS) / ((f.rangees + 1) * 0.5L);
    const reel D = pasArc / R / 2;
    const reel bp = pi / 2 - f.beta * pi / 180;
    const reel pz = (d + (d * std::sin(bp) + pasArc) / std::sin(bp)) * std::cos(bp);
    const reel t0 = s + nS / R, delta = d * std::sin(bp) / (2 * R), h = d * std::cos(bp) / 2;
    auto P3 = [&](reel t, reel z) { return v3{R * std::cos(t) + cx, R * std::sin(t) + cy, z}; };
    const v3 n1 = P3(t0, 0), n4 = P3(t0 + D, -pz / 2), n5 = P3(t0 + D + delta, h - pz / 2),
             n6 = P3(t0 - delta, h - pz), n7 = P3(t0 + 2 * D + delta, -h),
             n10 = P3(t0 + delta, pz - h), n11 = P3(t0 - D, pz / 2),
             n12 = P3(t0 - D - delta, pz / 2 - h), n13 = P3(t0 - 2 * D - delta, h);
    const v3 c1 = centre(n12, n1, n5), c2 = centre(n13, n11, n10), c3 = centre(n6, n4, n7);
    const reel r1 = len(c1 - n12);
    const v3 N1 = unit(cross(c1 - n1, n5 - n1)), N2 = unit(cross(c2 - n11, n10 - n11)),
             N3 = unit(cross(c3 - n4, n6 - n4));
    const reel e2 = f.epaisseurChevron / 200;
    chevron r;
    r.rayon = r1;
    for (int face : {0, 1}) {
        const reel signe = face == 0 ? 1 : -1;
        const v3 F1 = n1 + signe * e2 * N1, C1 = c1 + signe * e2 * N1;
        const int b = face == 0 ? coinVA : coinWA;
        r.milieux[face] = F1;
        r.coins[b + coinVA] = coin(F1, N1, n11 + e2 * N2, N2, C1, r1);
        r.coins[b + coinVD] = coin(F1, N1, n4 + e2 * N3, N3, C1, r1);
    }
    return r;
}

} // namespace modeleChevronStandard

#endif
