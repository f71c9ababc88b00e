/*
 * Cuts a ring of constant thickness by planes and returns it as slabs stacked in height. decouper
 * first asks hauteurs for the heights where the outline can change, then takes the section midway
 * between two neighbours as the model of the run of edges. memeSection recomputes the corners of
 * that run at the slab's two ends and at the heights nombreSections calls for in between. Until
 * etiqueter runs on a finished section, its edge labels are indices into the list of planes, which
 * memeSection relies on to find each edge's plane again.
 */
#include "solideDecoupe.h"

#include <algorithm>
#include <cmath>

namespace solideDecoupe {

namespace {

using decoupeFace::face;
using decoupeFace::point2;

// Most sections put in one tranche for the arcs: enough for a corner that
// runs along a whole rafter's arc within the board's thickness.
constexpr int sectionsMaximales = 64;

constexpr double deuxPi = 2.0 * 3.14159265358979323846;

vecteurDouble normale(const plan &p)
{
    return vecteurDouble(p.a, p.b, p.c);
}

// Positive on the kept side. The normal is not of unit length, so this is the distance to the
// plane times that length, and tolerances must be scaled by it.
double valeur(const plan &p, const vecteurDouble &x)
{
    return produitScalaire(normale(p), x) + p.d;
}

// The plane's trace at height z, labelled by its place in the list.
decoupeFace::demiPlan trace(const plan &p, double z, int indice)
{
    return {p.a, p.b, p.c * z + p.d, indice};
}

point2 milieu(point2 p, point2 q)
{
    return {0.5 * (p.x + q.x), 0.5 * (p.y + q.y)};
}

double distance(point2 p, point2 q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The uncut ring together with its cutting planes. It holds the planes by reference, so the list
// must outlive it.
struct anneau
{
    point2 centre;
    double rInterieur, rExterieur, demiEpaisseur;
    const QVector<plan> &plans;

    face section(double z) const
    {
        QVector<decoupeFace::demiPlan> traces;
        for (int k = 0; k < plans.size(); ++k)
            traces.append(trace(plans[k], z, k));
        return decoupeFace::decouper(centre, rInterieur, rExterieur, traces);
    }

    // Whether the point lies in the solid, within `ecart`.
    bool contient(const vecteurDouble &x, double ecart) const
    {
        const double r = std::hypot(x.x - centre.x, x.y - centre.y);
        if (std::abs(x.z) > demiEpaisseur + ecart || r < rInterieur - ecart
            || r > rExterieur + ecart)
            return false;
        // The tolerance is a length, so it is multiplied by the normal's length to compare with
        // valeur.
        return std::all_of(plans.begin(), plans.end(), [&](const plan &p) {
            return valeur(p, x) >= -ecart * normale(p).longueur();
        });
    }

    // The faces' heights and, between them, the heights of the solid's
    // vertices and of the points where a plane touches an arc.
    QVector<double> hauteurs() const
    {
        const double ecart = 1e-9 * rExterieur;
        QVector<double> z = {-demiEpaisseur, demiEpaisseur};
        // Keeps a candidate only strictly between the two faces, whose heights are already listed,
        // and only if no other plane or arc has cut it away.
        auto garder = [&](const vecteurDouble &x) {
            if (std::abs(x.z) < demiEpaisseur && contient(x, ecart))
                z.append(x.z);
        };
        const double rayons[2] = {rInterieur, rExterieur};
        for (int i = 0; i < plans.size(); ++i) {
            const vecteurDouble ni = normale(plans[i]);
            for (int j = i + 1; j < plans.size(); ++j) {
                const vecteurDouble nj = normale(plans[j]);
                const vecteurDouble u = produitVectoriel(ni, nj);
                const double uu = produitScalaire(u, u);
                // The cross product's length is the sine of the angle between the planes times
                // both normals' lengths: below a sine of 1e-9 they count as parallel and give no
                // line.
                if (!(uu > 1e-18 * produitScalaire(ni, ni) * produitScalaire(nj, nj)))
                    continue;
                // A point of the line where the two planes meet.
                const vecteurDouble x0 = (1.0 / uu)
                                         * ((-plans[i].d) * produitVectoriel(nj, u)
                                            + (-plans[j].d) * produitVectoriel(u, ni));
                // Starting at j + 1 meets each triple of planes once. The line x0 + s u reaches
                // plane k at s = -valeur / t, unless it runs nearly parallel to it.
                for (int k = j + 1; k < plans.size(); ++k) {
                    const vecteurDouble nk = normale(plans[k]);
                    const double t = produitScalaire(u, nk);
                    if (std::abs(t) > 1e-9 * std::sqrt(uu) * nk.longueur())
                        garder(x0 + (-valeur(plans[k], x0) / t) * u);
                }
                const double px = x0.x - centre.x, py = x0.y - centre.y;
                const double a = u.x * u.x + u.y * u.y, b = px * u.x + py * u.y;
                // A line that runs straight across the thickness stays at one distance from the
                // centre, so it crosses an arc's wall at no particular height.
                if (!(a > 1e-18 * uu))
                    continue;
                for (double r : rayons) {
                    // With b as half the linear term, the roots are (-b ± sqrt(b² - a c)) / a. The
                    // product form of c loses less precision than a difference of squares when the
                    // point is close to the arc.
                    const double c = (std::hypot(px, py) - r) * (std::hypot(px, py) + r);
                    const double disc = b * b - a * c;
                    if (disc < 0)
                        continue;
                    for (double signe : {-1.0, 1.0})
                        garder(x0 + ((-b + signe * std::sqrt(disc)) / a) * u);
                }
            }
            const plan &p = plans[i];
            const double h = std::hypot(p.a, p.b);
            if (!(h > 0) || !(std::abs(p.c) > 1e-12 * h))
                continue;
            // The trace touches the circle where its distance from the centre equals r. For the
            // plane x + z = 0, centre 0 and r = 10, signe = 1 gives height 10 at the point (-10,
            // 0); garder drops it if the board is thinner than that.
            for (double r : rayons)
                for (double signe : {-1.0, 1.0}) {
                    const double zt = (signe * r * h - p.a * centre.x - p.b * centre.y - p.d) / p.c;
                    garder(vecteurDouble(centre.x - signe * r * p.a / h,
                                         centre.y - signe * r * p.b / h, zt));
                }
        }
        std::sort(z.begin(), z.end());
        // Heights closer than the tolerance are merged, which avoids slabs of almost no thickness.
        QVector<double> distinctes;
        for (double v : z)
            if (distinctes.isEmpty() || v - distinctes.last() > 1e-10 * rExterieur)
                distinctes.append(v);
        // The merge may have dropped the upper face in favour of a vertex just under it, so the
        // last height is set back to the face exactly.
        distinctes.last() = demiEpaisseur;
        return distinctes;
    }

    // The section at height z with the same run of edges as `modele`: each
    // corner where its two edges meet at that height, the nearer crossing
    // for an edge and an arc; a corner between two stretches of one edge
    // (where a run had no corner) halfway between its neighbours.
    face memeSection(const face &modele, double z) const
    {
        face f = modele;
        // The chord's ends lie either side of the foot of the perpendicular from the centre. For
        // the line y = 3 and r = 5 about the origin, the foot is (0, 3) and the ends are (-4, 3)
        // and (4, 3). Where the line just touches the arc, rounding can make the root's argument
        // negative; the clamp then gives the foot itself.
        auto surArc = [&](int e, double r, point2 pres) {
            const decoupeFace::demiPlan d = trace(plans[e], z, e);
            const double l2 = d.a * d.a + d.b * d.b;
            const double v = d.a * centre.x + d.b * centre.y + d.c;
            const point2 pied = {centre.x - v * d.a / l2, centre.y - v * d.b / l2};
            const double dist = std::abs(v) / std::sqrt(l2);
            const double demi = std::sqrt(std::max(0.0, (r - dist) * (r + dist)) / l2);
            const point2 p1 = {pied.x - d.b * demi, pied.y + d.a * demi};
            const point2 p2 = {pied.x + d.b * demi, pied.y - d.a * demi};
            return distance(p1, pres) <= distance(p2, pres) ? p1 : p2;
        };
        // Solves the two line equations by determinants; nearly parallel traces have no usable
        // crossing, so the model's corner stays.
        auto croisement = [&](int e1, int e2, point2 pres) {
            const decoupeFace::demiPlan d1 = trace(plans[e1], z, e1), d2 = trace(plans[e2], z, e2);
            const double det = d1.a * d2.b - d2.a * d1.b;
            if (!(std::abs(det) > 1e-12 * std::hypot(d1.a, d1.b) * std::hypot(d2.a, d2.b)))
                return pres;
            return point2{(d2.c * d1.b - d1.c * d2.b) / det, (d2.a * d1.c - d1.a * d2.c) / det};
        };
        const QVector<int> &eb = f.etiquettesBas, &eh = f.etiquettesHaut;
        if (f.extrados) {
            f.A = surArc(eb.first(), rExterieur, modele.A);
            f.D = surArc(eh.first(), rExterieur, modele.D);
        }
        if (f.intrados) {
            f.B = surArc(eb.last(), rInterieur, modele.B);
            f.C = surArc(eh.last(), rInterieur, modele.C);
        }
        for (int k = 0; k < f.bas.size(); ++k)
            if (eb[k] != eb[k + 1])
                f.bas[k] = croisement(eb[k], eb[k + 1], modele.bas[k]);
        for (int k = 0; k < f.haut.size(); ++k)
            if (eh[k] != eh[k + 1])
                f.haut[k] = croisement(eh[k], eh[k + 1], modele.haut[k]);
        // A section that stops short of the outer arc ends in a point there, so A and D are one
        // corner, where the first edges of both runs meet.
        if (!f.extrados && eb.first() != eh.first())
            f.A = f.D = croisement(eb.first(), eh.first(), modele.A);
        if (!f.intrados && eb.last() != eh.last())
            f.B = f.C = croisement(eb.last(), eh.last(), modele.B);

        // Done after the real corners, since the midpoints are taken from neighbours already moved
        // to height z.
        for (int k = 0; k < f.bas.size(); ++k)
            if (eb[k] == eb[k + 1])
                f.bas[k] =
                    milieu(k == 0 ? f.A : f.bas[k - 1], k + 1 < f.bas.size() ? f.bas[k + 1] : f.B);
        for (int k = 0; k < f.haut.size(); ++k)
            if (eh[k] == eh[k + 1])
                f.haut[k] = milieu(k == 0 ? f.D : f.haut[k - 1],
                                   k + 1 < f.haut.size() ? f.haut[k + 1] : f.C);
        if (!f.extrados && eb.first() == eh.first())
            f.A = f.D = milieu(f.bas.isEmpty() ? f.B : f.bas.first(),
                               f.haut.isEmpty() ? f.C : f.haut.first());
        if (!f.intrados && eb.last() == eh.last())
            f.B = f.C = milieu(f.bas.isEmpty() ? f.A : f.bas.last(),
                               f.haut.isEmpty() ? f.D : f.haut.last());
        return f;
    }

    // How many sections a tranche takes so that no corner on an arc moves,
    // from one to the next, by an angle whose chord leaves the arc by more
    // than `ecartArc`.
    int nombreSections(const face &bas, const face &haut, double ecartArc) const
    {
        double fleche = 0;
        auto mesurer = [&](point2 p, point2 q, double r) {
            const double a = std::atan2(p.y - centre.y, p.x - centre.x);
            const double b = std::atan2(q.y - centre.y, q.x - centre.x);
            // The remainder brings the difference into a half turn either way, so angles of 3.1
            // and -3.1 count as about 0.08 apart, not 6.2.
            fleche = std::max(fleche, r * (1 - std::cos(0.5 * std::remainder(a - b, deuxPi))));
        };
        if (bas.extrados) {
            mesurer(bas.A, haut.A, rExterieur);
            mesurer(bas.D, haut.D, rExterieur);
        }
        if (bas.intrados) {
            mesurer(bas.B, haut.B, rInterieur);
            mesurer(bas.C, haut.C, rInterieur);
        }
        if (!(fleche > ecartArc))
            return 1;
        // The gap between chord and arc shrinks with the square of the number of steps, hence the
        // root. A corner turning 0.4 rad at radius 100 gives a gap of about 1.99; for ecartArc =
        // 0.1 the root is about 4.5, so 5 steps.
        return std::min(sectionsMaximales, int(std::ceil(std::sqrt(fleche / ecartArc))));
    }
};

// Swaps plane indices for the caller's labels, which several planes may share. A section treated
// this way can no longer serve as a model for memeSection.
void etiqueter(face &f, const QVector<plan> &plans)
{
    for (QVector<int> *etiquettes : {&f.etiquettesBas, &f.etiquettesHaut})
        for (int &e : *etiquettes)
            e = plans[e].etiquette;
}

} // namespace

plan planPar(const vecteurDouble &p, const vecteurDouble &q, const vecteurDouble &r,
             const vecteurDouble &dedans, int etiquette)
{
    // The order of the three points sets only the normal's direction, and the sign test below
    // turns it toward `dedans`.
    const vecteurDouble n = produitVectoriel(q - p, r - p);
    plan resultat{n.x, n.y, n.z, -produitScalaire(n, p), etiquette};
    if (valeur(resultat, dedans) < 0)
        resultat = {-n.x, -n.y, -n.z, produitScalaire(n, p), etiquette};
    return resultat;
}

solide decouper(point2 centre, double rInterieur, double rExterieur, double demiEpaisseur,
                const QVector<plan> &plans, double ecartArc)
{
    const anneau a{centre, rInterieur, rExterieur, demiEpaisseur, plans};
    solide s;
    const QVector<double> z = a.hauteurs();
    for (int k = 0; k + 1 < z.size(); ++k) {
        // Halfway up, the section is clear of the vertices at both ends, where edges shrink to
        // nothing and the run would be ambiguous.
        const face modele = a.section(0.5 * (z[k] + z[k + 1]));
        if (!modele.traceable) {
            s.traceable = false;
            return s;
        }
        // Heights where nothing is kept add no slab, so the slabs need not cover the whole
        // thickness.
        if (modele.vide)
            continue;
        const face bas = a.memeSection(modele, z[k]), haut = a.memeSection(modele, z[k + 1]);
        const int n = a.nombreSections(bas, haut, ecartArc);
        tranche t;
        for (int q = 0; q <= n; ++q) {
            // The last step takes the stored height itself, so that two neighbouring slabs meet at
            // exactly the same value.
            const double h = q == n ? z[k + 1] : z[k] + (z[k + 1] - z[k]) * q / n;
            t.hauteurs.append(h);
            t.sections.append(q == 0 ? bas : q == n ? haut : a.memeSection(modele, h));
            etiqueter(t.sections.last(), plans);
        }
        s.tranches.append(t);
    }
    return s;
}

} // namespace solideDecoupe
