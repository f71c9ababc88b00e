#ifndef MODELEDECOUPE_H
#define MODELEDECOUPE_H

// A model of the cut rafters of the vault of its own, in double precision:
// each face of the standard rafter drawn as a polygon in space (its arcs in
// fine chords), moved to every lattice position by the opposite turn and
// shift of the sill, ridge and edge planes, and cut by those planes one
// after the other. The corners of each cut face are the polygon's vertices
// that are no chord ends.
#include "vouteNidAbeille.h"

#include <QVector>

#include <array>
#include <cmath>

namespace modeleDecoupe {

struct v3
{
    double x = 0, y = 0, z = 0;
};
inline v3 d3(const QVector3D &p)
{
    return {p.x(), p.y(), p.z()};
}
inline v3 d3(const vecteurDouble &p)
{
    return {p.x, p.y, p.z};
}
inline v3 operator-(v3 a, v3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline v3 operator+(v3 a, v3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline v3 operator*(double k, v3 a)
{
    return {k * a.x, k * a.y, k * a.z};
}
inline double dot(v3 a, v3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline v3 cross(v3 a, v3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double len(v3 a)
{
    return std::sqrt(dot(a, a));
}
inline v3 unit(v3 a)
{
    return (1.0 / len(a)) * a;
}

// A vertex of a face polygon; `coin` for a corner of the piece, false for
// the ends of the chords that draw an arc; `arc` says what the edge that
// leaves it follows: 1 the outer arc, 2 the inner arc, 0 a straight cut.
struct sommet
{
    v3 p;
    bool coin;
    int arc = 0;
};
using polygone = QVector<sommet>;

// n . X + d >= 0 keeps the point X of the standard rafter's frame.
struct plan
{
    v3 n;
    double d;
};

inline double valeur(const plan &q, v3 p)
{
    return dot(q.n, p) + q.d;
}

inline polygone couper(const polygone &f, const plan &q)
{
    polygone r;
    for (int i = 0; i < f.size(); ++i) {
        const sommet &a = f[i], &b = f[(i + 1) % f.size()];
        const double fa = valeur(q, a.p), fb = valeur(q, b.p);
        if (fa >= 0)
            r.append(a);
        if ((fa >= 0) != (fb >= 0))
            r.append({a.p + (fa / (fa - fb)) * (b.p - a.p), true, fa >= 0 ? 0 : a.arc});
    }
    return r;
}

inline double aire(const polygone &f, v3 normale)
{
    v3 s;
    for (int i = 0; i < f.size(); ++i)
        s = s + cross(f[i].p, f[(i + 1) % f.size()].p);
    return std::abs(dot(s, normale)) * 0.5;
}

// The vault as the model sees it.
struct voute
{
    const vouteNidAbeille *v = nullptr;
    std::array<polygone, 2> faces; // top face, hidden face of the standard rafter
    v3 normale;
    double W = 0;
    double etendueAngle = 0, etendueProfondeur = 0;

    explicit voute(const vouteNidAbeille &calcul, int chordes = 256)
        : v(&calcul)
    {
        const vouteNidAbeille::standardExact exact = calcul.chevronExact();
        const auto &c = exact.coins;
        normale = unit(d3(exact.normale));
        W = calcul.profondeur() - 2 * calcul.epaisseurRive();
        for (int f = 0; f < 2; ++f) {
            const v3 centre = d3(exact.centresFaces[f]);
            const v3 u = unit(d3(exact.facesMilieu[f]) - centre);
            const v3 w = cross(normale, u);
            auto angle = [&](v3 p) { return std::atan2(dot(p - centre, w), dot(p - centre, u)); };
            auto arc = [&](v3 de, v3 a, double r, polygone &poly, int quel) {
                const double a0 = angle(de), a1 = angle(a);
                poly.append({de, true, quel});
                for (int k = 1; k < chordes; ++k) {
                    const double t = a0 + (a1 - a0) * k / chordes;
                    poly.append({centre + r * std::cos(t) * u + r * std::sin(t) * w, false, quel});
                }
            };
            const int b = f == 0 ? coinVA : coinWA;
            polygone &poly = faces[f];
            arc(d3(c[b + coinVA]), d3(c[b + coinVD]), calcul.rayonExtrados(), poly, 1);
            poly.append({d3(c[b + coinVD]), true, 0});
            arc(d3(c[b + coinVC]), d3(c[b + coinVB]), calcul.rayonIntrados(), poly, 2);
            poly.append({d3(c[b + coinVB]), true, 0});
        }
        // Reach of the standard rafter about its node, for the lattice's
        // bounds only.
        const double cx = exact.cx, cy = exact.cy;
        const v3 n0 = d3(exact.noeud);
        const double a0 = std::atan2(n0.y - cy, n0.x - cx);
        for (const polygone &poly : faces)
            for (const sommet &s : poly) {
                etendueAngle =
                    std::max(etendueAngle, std::abs(std::atan2(s.p.y - cy, s.p.x - cx) - a0));
                etendueProfondeur = std::max(etendueProfondeur, std::abs(s.p.z - n0.z));
            }
    }

    double angleNoeud(bool gauche, int i) const
    {
        return v->angleNoeudSabliere() + (gauche ? v->demiPasAngulaire() : 0)
               + i * v->pasAngulaire();
    }
    double profondeurNoeud(bool gauche, int j) const
    {
        return v->distanceNoeudRiveGauche() + (gauche ? v->demiPasProfondeur() : 0)
               + j * v->pasProfondeur();
    }

    // The vault's boundaries brought into the standard rafter's frame for
    // the rafter of the lean, row and column given.
    QVector<plan> plans(bool gauche, int i, int j) const
    {
        const vouteNidAbeille::standardExact exact = v->chevronExact();
        const double R = v->rayon(), cx = exact.cx, cy = exact.cy;
        const double phi = angleNoeud(gauche, i) - v->angleNoeudSabliere();
        const double p = profondeurNoeud(gauche, j);
        const double sz = gauche ? 1 : -1; // depth = p + sz z
        const double c = std::cos(phi), s = std::sin(phi);
        // The rafter's point X stands in the vault at cx + (x - cx) c - (y - cy) s,
        // cy + (x - cx) s + (y - cy) c.
        auto hauteur = [&](double niveau) {
            return plan{{s, c, 0}, cy - cx * s - cy * c - niveau};
        };
        QVector<plan> r;
        r.append({{0, 0, sz}, p});      // depth >= 0
        r.append({{0, 0, -sz}, W - p}); // depth <= W
        r.append(hauteur(R * std::sin(v->angleDepart()) + cy));
        if (v->typeVoute() == 1)
            r.append(hauteur(R * std::sin(v->angleFin()) + cy));
        else
            r.append(plan{{c, -s, 0}, cx - cx * c + cy * s - (R * std::cos(v->angleFin()) + cx)});
        return r;
    }

    // The two faces of the rafter at that position, cut by the planes.
    std::array<polygone, 2> piece(bool gauche, int i, int j) const
    {
        std::array<polygone, 2> r = faces;
        for (const plan &q : plans(gauche, i, j))
            for (polygone &f : r)
                if (!f.isEmpty())
                    f = couper(f, q);
        return r;
    }

    // How far the standard rafter at that position runs beyond the planes:
    // the largest depth of any face vertex behind any of them.
    double depassement(bool gauche, int i, int j) const
    {
        double pire = 0;
        for (const plan &q : plans(gauche, i, j))
            for (const polygone &f : faces)
                for (const sommet &s : f)
                    pire = std::max(pire, -valeur(q, s.p));
        return pire;
    }

    // Whether anything of the rafter at that position lies in the vault: a
    // face keeps more than a hundredth of a square millimetre.
    bool atteint(bool gauche, int i, int j) const
    {
        for (const polygone &f : piece(gauche, i, j))
            if (f.size() >= 3 && aire(f, normale) > 1e-8)
                return true;
        return false;
    }

    // The lattice's rows whose angular reach meets the arc, and the columns
    // that can reach the vault.
    void bornes(bool gauche, int &i0, int &i1, int &j0, int &j1) const
    {
        const double t0 = angleNoeud(gauche, 0), p0 = profondeurNoeud(gauche, 0);
        const double da = v->pasAngulaire(), pz = v->pasProfondeur();
        i0 = int(std::ceil((v->angleDepart() - etendueAngle - t0) / da));
        i1 = int(std::floor((v->angleFin() + etendueAngle - t0) / da));
        j0 = int(std::floor((-etendueProfondeur - p0) / pz)) - 1;
        j1 = int(std::ceil((W + etendueProfondeur - p0) / pz)) + 1;
    }
};

// Largest distance from any point of `de` to the nearest point of `vers`.
inline double ecartCoins(const QVector<v3> &de, const QVector<v3> &vers)
{
    double pire = 0;
    for (const v3 &p : de) {
        double meilleur = 1e9;
        for (const v3 &q : vers)
            meilleur = std::min(meilleur, len(p - q));
        pire = std::max(pire, meilleur);
    }
    return pire;
}

inline QVector<v3> coinsDe(const polygone &f)
{
    QVector<v3> r;
    for (const sommet &s : f)
        if (s.coin)
            r.append(s.p);
    return r;
}

// The board frame of the standard rafter: x along the board toward its
// upper end, y across it (0 on the top line), z along the rafter's normal.
struct repere
{
    v3 origine, ex, ey, ez;
    double haut = 0;
    explicit repere(const vouteNidAbeille &v)
    {
        const vouteNidAbeille::standardExact exact = v.chevronExact();
        origine = d3(exact.noeud);
        ez = unit(d3(exact.normale));
        const v3 y = d3(exact.facesMilieu[0]) - d3(exact.centresFaces[0]);
        ey = unit(y - dot(y, ez) * ez);
        ex = cross(ey, ez);
        if (dot(d3(exact.coins[coinVD]) - origine, ex) < 0)
            ex = -1.0 * ex;
        haut = dot(d3(exact.facesMilieu[0]) - origine, ey);
    }
    v3 versPlanche(v3 p) const
    {
        const v3 q = p - origine;
        return {dot(q, ex), dot(q, ey) - haut, dot(q, ez)};
    }
    v3 versEspace(v3 b) const { return origine + b.x * ex + (b.y + haut) * ey + b.z * ez; }
};

// The types that hold the position (row, column) of the lean given.
inline QVector<int> typesEn(const vouteNidAbeille &v, bool gauche, int rangee, int colonne)
{
    QVector<int> r;
    const auto &types = v.typesChevronsTronques();
    for (int t = 0; t < types.size(); ++t)
        if (proprietes(types[t].genre).pencheAGauche == gauche)
            for (const typeChevronTronque::position &q : types[t].positions)
                if (q.rangee == rangee && q.colonne == colonne)
                    r << t;
    return r;
}

} // namespace modeleDecoupe

#endif
