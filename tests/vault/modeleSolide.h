#ifndef MODELESOLIDE_H
#define MODELESOLIDE_H

// A model of the cut rafters as solids, of its own, in double precision, in
// the standard rafter's frame of the vault: the standard rafter is the part
// of space between its two faces, inside its outer arc's cylinder and
// outside its inner arc's (both square to the faces), beyond its two end
// cuts and on the board's side of the arcs' axis; a cut piece is that part
// of space kept by the vault's boundary planes at its lattice position. Its
// vertices are the points where three of those surfaces meet (three planes,
// or two planes and a cylinder) that every other one keeps.
#include "modeleDecoupe.h"

namespace modeleSolide {

using namespace modeleDecoupe;

struct cylindre
{
    v3 centre, axe;
    double rayon;
    bool dedans; // the solid lies inside it
};

// Distance of p from the cylinder's axis.
inline double rayonDe(const cylindre &c, v3 p)
{
    const v3 q = p - c.centre;
    return len(q - dot(q, c.axe) * c.axe);
}

struct solide
{
    QVector<plan> plans;
    std::array<cylindre, 2> cylindres;

    // How far p lies outside the solid (0 inside).
    double depassement(v3 p) const
    {
        double pire = 0;
        for (const plan &q : plans)
            pire = std::max(pire, -valeur(q, p) / len(q.n));
        for (const cylindre &c : cylindres) {
            const double r = rayonDe(c, p);
            pire = std::max(pire, c.dedans ? r - c.rayon : c.rayon - r);
        }
        return pire;
    }

    // Distance of p from the nearest of the solid's surfaces.
    double distanceAuBord(v3 p) const
    {
        double d = 1e9;
        for (const plan &q : plans)
            d = std::min(d, std::abs(valeur(q, p)) / len(q.n));
        for (const cylindre &c : cylindres)
            d = std::min(d, std::abs(rayonDe(c, p) - c.rayon));
        return d;
    }

    QVector<v3> sommets() const
    {
        QVector<v3> r;
        auto garder = [&](v3 p) {
            if (!std::isfinite(p.x + p.y + p.z) || depassement(p) > 1e-7)
                return;
            for (const v3 &q : r)
                if (len(p - q) < 1e-6)
                    return;
            r << p;
        };
        const int n = plans.size();
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const v3 u = cross(plans[i].n, plans[j].n);
                // Planes within a ten-millionth of a radian of each other
                // (the two sills' tops of a vault without ridge) are one.
                if (len(u) < 1e-7 * len(plans[i].n) * len(plans[j].n))
                    continue;
                // Three planes, by Cramer's rule.
                for (int k = j + 1; k < n; ++k) {
                    const v3 &a = plans[i].n, &b = plans[j].n, &c = plans[k].n;
                    const double det = dot(a, cross(b, c));
                    if (std::abs(det) < 1e-9 * len(a) * len(b) * len(c))
                        continue;
                    garder((1.0 / det)
                           * ((-plans[i].d) * cross(b, c) + (-plans[j].d) * cross(c, a)
                              + (-plans[k].d) * cross(a, b)));
                }
                // Two planes and a cylinder: the line where the planes meet
                // through its point nearest the origin.
                const v3 &a = plans[i].n, &b = plans[j].n;
                const double aa = dot(a, a), bb = dot(b, b), ab = dot(a, b);
                const double det = aa * bb - ab * ab;
                const double ca = (-plans[i].d * bb + plans[j].d * ab) / det;
                const double cb = (-plans[j].d * aa + plans[i].d * ab) / det;
                const v3 x0 = ca * a + cb * b;
                for (const cylindre &c : cylindres) {
                    const v3 q = x0 - c.centre;
                    const v3 qp = q - dot(q, c.axe) * c.axe, up = u - dot(u, c.axe) * c.axe;
                    const double A = dot(up, up), B = dot(qp, up),
                                 C = dot(qp, qp) - c.rayon * c.rayon;
                    if (A < 1e-18)
                        continue;
                    const double disc = B * B - A * C;
                    if (disc < 0)
                        continue;
                    for (double s : {-1.0, 1.0})
                        garder(x0 + ((-B + s * std::sqrt(disc)) / A) * u);
                }
            }
        return r;
    }
};

// The standard rafter's solid, cut by the vault's four boundary planes at
// the position given.
inline solide solideEn(const voute &m, bool gauche, int i, int j)
{
    const vouteNidAbeille &v = *m.v;
    const vouteNidAbeille::standardExact exact = v.chevronExact();
    const auto &c = exact.coins;
    const v3 n1 = m.normale;
    const v3 centre = 0.5 * (d3(exact.centresFaces[0]) + d3(exact.centresFaces[1]));
    const v3 noeud = d3(exact.noeud);
    const v3 versNoeud = unit(noeud - centre);
    const v3 dedans = noeud - (0.5 * (v.rayonExtrados() - v.rayonIntrados())) * versNoeud;
    auto planPar = [&](v3 p, v3 q, v3 r) {
        const v3 n = cross(q - p, r - p);
        plan x{n, -dot(n, p)};
        if (valeur(x, dedans) < 0)
            x = {-1.0 * n, dot(n, p)};
        return x;
    };
    solide s;
    s.plans << plan{-1.0 * n1, dot(n1, d3(exact.facesMilieu[0]))}
            << plan{n1, -dot(n1, d3(exact.facesMilieu[1]))}
            << planPar(d3(c[coinVA]), d3(c[coinVB]), d3(c[coinWA]))
            << planPar(d3(c[coinVD]), d3(c[coinVC]), d3(c[coinWD]))
            << plan{versNoeud, -dot(versNoeud, centre)};
    s.plans += m.plans(gauche, i, j);
    s.cylindres = {cylindre{centre, n1, v.rayonExtrados(), true},
                   cylindre{centre, n1, v.rayonIntrados(), false}};
    return s;
}

} // namespace modeleSolide

#endif
