#include "modeleDome.h"

#include "domenidabeille.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using V = vecteurModele;
const double pi = 3.141592653589793;
const double infini = std::numeric_limits<double>::infinity();

V operator+(V a, V b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V operator-(V a, V b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V operator*(double s, V a)
{
    return {s * a.x, s * a.y, s * a.z};
}
double scal(V a, V b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V vect(V a, V b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norme(V a)
{
    return std::sqrt(scal(a, a));
}
V unitaire(V a)
{
    return (1.0 / norme(a)) * a;
}
V depuis(const QVector3D &v)
{
    return {v.x(), v.y(), v.z()};
}
V tourner(V a, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c, a.z};
}
double rho(V a)
{
    return std::hypot(a.x, a.y);
}
// The representative of angle a nearest to reference.
double pres(double a, double reference)
{
    return a - 2 * pi * std::round((a - reference) / (2 * pi));
}

struct Rangee
{
    double noeud = 0, decale = 0, croisement = 0, decalage = 0, azimutCroisement = 0;
};

class Modele
{
public:
    explicit Modele(const parametresDome &p)
        : p(p)
    {}
    domeModele calculer();

private:
    const parametresDome &p;
    double R = 0, cx = 0, cz = 0, S = 0, T = 0, h = 0, pas = 0;
    QVector<double> a;
    QVector<Rangee> r;

    V P(double angle, double azimut) const
    {
        const double rr = R * std::cos(angle) + cx;
        return {rr * std::cos(azimut), rr * std::sin(azimut), R * std::sin(angle) + cz};
    }
    V C(double azimut) const { return {cx * std::cos(azimut), cx * std::sin(azimut), cz}; }
    // The meridian angle where the plane (X, N) cuts the profile circle of
    // azimuth 0: of its two crossings the nearest X among those that lie
    // forward of X along `avant` (the nearest of both when none does, or
    // when avant is zero).
    double coupe(V X, V N, V avant = V()) const
    {
        const double A = N.x * R, B = N.z * R;
        const double k = scal(N, X) - N.x * cx - N.z * cz;
        const double L = std::hypot(A, B);
        const double c = k / L;
        if (!(std::fabs(c) <= 1.0))
            return std::nan("");
        const double phi = std::atan2(B, A), w = std::acos(c);
        double meilleur = std::nan(""), distance = infini;
        bool meilleurEnAvant = false;
        for (double angle : {phi + w, phi - w}) {
            const V Q{cx + R * std::cos(angle), 0, cz + R * std::sin(angle)};
            const bool enAvant = scal(Q - X, avant) > 0;
            const double dq = norme(Q - X);
            if ((enAvant && !meilleurEnAvant) || (enAvant == meilleurEnAvant && dq < distance)) {
                meilleur = angle;
                distance = dq;
                meilleurEnAvant = enAvant;
            }
        }
        return pres(meilleur, 0.0);
    }
    double decalage(V u, V w) const
    {
        const V n = vect(u, w);
        return std::hypot(n.x, n.z) / norme(n) * p.decalageNoeud / 100 / (2 * R);
    }
    bool profil();
    bool rangees();
    void rangee(int k);
    bool croisement(int k);
    chevronModele chevron(int i) const;
};

bool Modele::profil()
{
    const double D = p.diametreSol, H = p.hauteur;
    S = p.epaisseurSabliere / 100;
    T = p.diametreTonoo;
    if (p.typeDome == 0) {
        cx = 0;
        cz = (T * T / 4 + H * H - D * D / 4 - S * S) / (2 * (H - S));
        R = std::hypot(D / 2, S - cz);
    } else {
        R = p.rayonCourbure;
        const double mx = (D / 2 + T / 2) / 2, mz = (S + H) / 2;
        const double dx = T / 2 - D / 2, dz = H - S;
        const double corde = std::hypot(dx, dz);
        if (!(R >= corde / 2))
            return false;
        const double l = std::sqrt(std::max(0.0, R * R - corde * corde / 4));
        // Perpendicular of the chord, towards smaller x.
        double px = -dz / corde, pz = dx / corde;
        if (px > 0) {
            px = -px;
            pz = -pz;
        }
        cx = mx + l * px;
        cz = mz + l * pz;
    }
    pas = 2 * pi / p.nombreLosanges;
    h = pas / 2;
    return std::isfinite(R) && R > 0;
}

bool Modele::rangees()
{
    const double aS = std::atan2(S - cz, p.diametreSol / 2 - cx);
    const double aT = std::atan2(p.hauteur - cz, T / 2 - cx);
    a = {0.0, aT - p.distanceNoeudTonoo / 100 / R};
    a.append(a[1] - p.diagonaleDernierLosange / 100 / (2 * R));
    if (!(a[2] >= aS))
        return false;
    for (int i = 3; i < 2000; ++i) {
        const V P1 = P(a[i - 2], pas), P2 = P(a[i - 1], h);
        const double angle = coupe(P2, vect(P2 - P1, C(h) - P2), P2 - P1);
        if (!(angle < a[i - 1]))
            return false;
        a.append(angle);
        if (aS > angle)
            break;
    }
    if (!(a.last() < aS))
        return false;
    {
        const V P1 = P(a[1], -h), P2 = P(a[2], -pas);
        a[0] = coupe(P1, vect(P2 - P1, C(-h) - P1), P1 - P2);
    }
    const int n = a.size();
    r = QVector<Rangee>(n);
    for (int k = 0; k < n; ++k)
        r[k].noeud = a[n - 1 - k];
    {
        const V A = P(r[2].noeud, 0), B = P(r[1].noeud, h);
        const double e = decalage(B - A, C(0) - A);
        r[2].azimutCroisement = e;
        const V P1 = P(r[1].noeud, h + e), P2 = P(r[2].noeud, e);
        r[2].croisement = coupe(P2, vect(P2 - P1, C(e) - P2));
    }
    rangee(1);
    {
        const double d1 = r[1].decalage;
        if (d1 == 0) {
            r[1].croisement = r[1].noeud;
        } else {
            const V P1 = P(r[1].decale, 2 * d1), P2 = P(r[1].noeud, d1);
            r[1].croisement = coupe(P2, vect(P2 - P1, C(d1) - P2));
        }
        r[1].azimutCroisement = d1;
    }
    for (int k = 2; k <= n - 2; ++k) {
        if (!croisement(k))
            return false;
        rangee(k);
    }
    if (!croisement(n - 1))
        return false;
    rangee(0);
    return true;
}

void Modele::rangee(int k)
{
    const V A = P(r[k].noeud, 0), W = C(0) - A;
    V U, Q;
    if (k > 1)
        U = P(r[k - 1].decale, h - r[k - 1].decalage) - A;
    else
        U = A - P(r[k + 1].croisement, h - r[k + 1].azimutCroisement);
    const double d = decalage(U, W);
    r[k].decalage = d;
    const V X = P(r[k].noeud, d);
    if (k > 1)
        Q = P(r[k - 1].decale, r[k - 1].decalage - h - d);
    else
        Q = P(r[k + 1].croisement, h - r[k + 1].azimutCroisement + d);
    r[k].decale = coupe(X, vect(Q - X, C(d) - X));
}

// The crossing of row k: the common line of two rafter planes, followed
// from the foot of the node M both ways until it meets the dome surface;
// the nearer crossing.
bool Modele::croisement(int k)
{
    const Rangee &j = r[k - 1];
    const double dj = j.decalage;
    if (dj == 0) {
        r[k].croisement = r[k].noeud;
        r[k].azimutCroisement = 0;
        return true;
    }
    const V N0 = P(j.noeud, 0), A = P(j.decale, -dj), B = P(j.decale, pas - dj);
    const V M = P(r[k].noeud, h);
    const V N1 = vect(A - N0, C(0) - N0), N2 = vect(M - B, C(h) - M);
    const V d = unitaire(vect(N1, N2));
    // M + alpha N1 + beta N2 on both planes.
    const double g11 = scal(N1, N1), g12 = scal(N1, N2), g22 = scal(N2, N2);
    const double b1 = scal(N1, N0 - M), b2 = 0;
    const double det = g11 * g22 - g12 * g12;
    const double alpha = (b1 * g22 - b2 * g12) / det, beta = (b2 * g11 - b1 * g12) / det;
    const V pied = M + alpha * N1 + beta * N2;
    auto f = [&](double t) {
        const V X = pied + t * d;
        return std::pow(rho(X) - cx, 2) + std::pow(X.z - cz, 2) - R * R;
    };
    const double pasT = R * 1e-3;
    double meilleur = std::nan("");
    for (double sens : {1.0, -1.0}) {
        double t0 = 0, f0 = f(0);
        for (int i = 1; i <= 2000; ++i) {
            const double t1 = sens * i * pasT, f1 = f(t1);
            if ((f0 <= 0) != (f1 <= 0)) {
                double lo = t0, hi = t1, flo = f0;
                for (int b = 0; b < 80; ++b) {
                    const double m = (lo + hi) / 2, fm = f(m);
                    if ((fm <= 0) == (flo <= 0)) {
                        lo = m;
                        flo = fm;
                    } else {
                        hi = m;
                    }
                }
                const double t = (lo + hi) / 2;
                if (!(std::fabs(meilleur) <= std::fabs(t)))
                    meilleur = t;
                break;
            }
            t0 = t1;
            f0 = f1;
        }
    }
    if (!std::isfinite(meilleur))
        return false;
    const V X = pied + meilleur * d;
    r[k].croisement = std::atan2(X.z - cz, rho(X) - cx);
    r[k].azimutCroisement = std::atan2(std::fabs(X.x * M.y - X.y * M.x), X.x * M.x + X.y * M.y);
    return true;
}

chevronModele Modele::chevron(int i) const
{
    const int n = r.size();
    chevronModele t;
    t.rangee = i;
    const bool pair = i % 2 == 0;
    if (i == 0) {
        t.noeud = P(r[0].noeud, 0);
        t.haut = P(r[1].croisement, h - r[1].azimutCroisement);
        const V Q1 = P(r[0].noeud, -h), Q2 = P(r[1].decale, r[1].decalage - pas);
        t.bas = P(coupe(Q1, vect(Q2 - Q1, C(-h) - Q1), Q1 - Q2), -h);
    } else {
        if (pair) {
            t.noeud = P(r[i].noeud, 0);
            t.bas = P(r[i - 1].decale, r[i - 1].decalage - h);
        } else {
            t.noeud = P(r[i].noeud, h);
            t.bas = P(r[i - 1].decale, pas - r[i - 1].decalage);
        }
        if (i == n - 1) {
            const V Q1 = P(r[n - 2].decale, pas - r[n - 2].decalage), Q2 = P(r[n - 1].noeud, h);
            t.haut = P(coupe(Q2, vect(Q2 - Q1, C(h) - Q2), Q2 - Q1), pair ? h : 0);
        } else {
            t.haut = pair ? P(r[i + 1].croisement, h - r[i + 1].azimutCroisement)
                          : P(r[i + 1].croisement, r[i + 1].azimutCroisement);
        }
    }
    const V u = t.bas - t.noeud, w = t.haut - t.noeud, nn = vect(u, w);
    t.centre = t.noeud
               + (1.0 / (2 * scal(nn, nn))) * (scal(u, u) * vect(w, nn) + scal(w, w) * vect(nn, u));
    t.rayonExtrados = norme(t.noeud - t.centre);
    t.rayonIntrados = t.rayonExtrados - p.retombeeChevron / 100;
    t.normale = unitaire(vect(t.haut - t.bas, t.centre - t.noeud));
    const V d = (p.epaisseurChevron / 200) * t.normale;
    const double s = pair ? 1 : -1;
    t.milieuFace[0] = t.noeud - s * d;
    t.milieuFace[1] = t.noeud + s * d;
    t.centreFace[0] = t.centre - s * d;
    t.centreFace[1] = t.centre + s * d;
    return t;
}

// One edge of a rafter: the circle of its face about the face's arc
// centre, by the angle from the node's direction, rising with the angle.
struct Arete
{
    V centre, u, v;
    double rayon;
    V point(double theta) const
    {
        return centre + rayon * (std::cos(theta) * u + std::sin(theta) * v);
    }
};

struct Cadre
{
    V u, v;
    double bas, haut;
};

Cadre cadre(const chevronModele &t)
{
    Cadre c;
    c.u = unitaire(t.noeud - t.centre);
    c.v = unitaire(vect(t.normale, c.u));
    auto angle = [&](V q) { return std::atan2(scal(q - t.centre, c.v), scal(q - t.centre, c.u)); };
    if (angle(t.haut) < 0)
        c.v = -1.0 * c.v;
    c.bas = angle(t.bas);
    c.haut = angle(t.haut);
    return c;
}

Arete arete(const chevronModele &t, const Cadre &c, int face, bool extrados)
{
    return {t.centreFace[face], c.u, c.v, extrados ? t.rayonExtrados : t.rayonIntrados};
}

// Where the edge enters (entrant) or leaves the half-space s m.(X - q) >= 0
// as the angle rises: the representative nearest `reference`. Not a number
// when the edge's circle misses the plane.
double passagePlan(const Arete &e, V q, V m, double s, bool entrant, double reference)
{
    const double A = s * e.rayon * scal(m, e.u), B = s * e.rayon * scal(m, e.v);
    const double K = s * scal(m, e.centre - q);
    const double L = std::hypot(A, B);
    if (!(std::fabs(K) <= L))
        return std::nan("");
    const double delta = std::acos(-K / L);
    return pres(std::atan2(B, A) + (entrant ? -delta : delta), reference);
}

// Where the edge goes into the board of a neighbour, through the face it
// comes to first, as the angle falls from `reference` (bas) or rises: the
// crossing of either face plane after which the edge lies between both,
// nearest reference.
double entreeDansVoisin(const Arete &e, const chevronModele &voisin, bool bas, double reference,
                        int &face, double depuis = std::nan(""), double jusqua = std::nan(""))
{
    double meilleur = std::nan(""), premier = std::nan("");
    int faceMeilleur = -1, facePremier = -1;
    for (int f = 0; f < 2; ++f) {
        const V q = voisin.milieuFace[f], autre = voisin.milieuFace[1 - f];
        const double s = scal(voisin.normale, q - autre) > 0 ? 1 : -1;
        const double a = passagePlan(e, q, voisin.normale, s, bas, reference);
        const V x = e.point(a + (bas ? -1e-7 : 1e-7));
        const double s1 = scal(voisin.normale, x - q), s2 = scal(voisin.normale, x - autre);
        if ((s1 > 0) == (s2 > 0))
            continue;
        if (!(std::fabs(a - reference) >= std::fabs(meilleur - reference))) {
            meilleur = a;
            faceMeilleur = f;
        }
        // Above a lower corner, the first face met going up, within one
        // rafter's length beyond the rafter.
        const double suivant = depuis + std::fmod(std::fmod(a - depuis, 2 * pi) + 2 * pi, 2 * pi);
        if (suivant <= jusqua && !(suivant >= premier)) {
            premier = suivant;
            facePremier = f;
        }
    }
    face = std::isfinite(premier) ? facePremier : faceMeilleur;
    return std::isfinite(premier) ? premier : meilleur;
}

// The first angle from `debut` towards `fin` where the edge goes inside the
// cylinder of radius rayon about the axis (dedans) or comes out of it; not
// a number when it does not.
double passageCylindre(const Arete &e, double rayon, double debut, double fin, bool dedans)
{
    const int n = 4000;
    const double pas = (fin - debut) / n;
    auto cherche = [&](double t) { return (rho(e.point(t)) < rayon) == dedans; };
    if (cherche(debut))
        return debut;
    double t0 = debut;
    for (int i = 1; i <= n; ++i) {
        const double t1 = debut + i * pas;
        if (cherche(t1)) {
            double lo = t0, hi = t1;
            for (int b = 0; b < 80; ++b) {
                const double m = (lo + hi) / 2;
                (cherche(m) ? hi : lo) = m;
            }
            return (lo + hi) / 2;
        }
        t0 = t1;
    }
    return std::nan("");
}

double entreeCylindre(const Arete &e, double rayon, double debut, double fin)
{
    return passageCylindre(e, rayon, debut, fin, true);
}

double sortieCylindre(const Arete &e, double rayon, double debut, double fin)
{
    return passageCylindre(e, rayon, debut, fin, false);
}

// The places in coins of the four corners of an end: top face 1, inner
// face 1, top face 2, inner face 2.
const int coinsA[4] = {0, 1, 4, 5}; // VA VB WA WB
const int coinsD[4] = {3, 2, 7, 6}; // VD VC WD WC

chevronModele tournerChevron(chevronModele t, double angle)
{
    for (V *v : {&t.noeud, &t.bas, &t.haut, &t.centre, &t.normale, &t.centreFace[0],
                 &t.centreFace[1], &t.milieuFace[0], &t.milieuFace[1]})
        *v = tourner(*v, angle);
    for (V &c : t.coins)
        c = tourner(c, angle);
    return t;
}

// Where the lines through the two corners of each end cross, in a face.
V croisementDroites(V a1, V a2, V b1, V b2)
{
    const V u = a2 - a1, v = b2 - b1, w = a1 - b1;
    const double uu = scal(u, u), uv = scal(u, v), vv = scal(v, v);
    const double s = (uv * scal(v, w) - vv * scal(u, w)) / (uu * vv - uv * uv);
    return a1 + s * u;
}

// The side of a plane kept by a cut: scal(normale, X - point) >= 0.
struct DemiEspace
{
    V point, normale;
};

// The part of a flat convex polygon inside a half-space.
QVector<V> garder(const QVector<V> &polygone, const DemiEspace &d)
{
    QVector<V> resultat;
    for (int i = 0; i < polygone.size(); ++i) {
        const V a = polygone[i], b = polygone[(i + 1) % polygone.size()];
        const double sa = scal(d.normale, a - d.point), sb = scal(d.normale, b - d.point);
        if (sa >= 0)
            resultat.append(a);
        if ((sa >= 0) != (sb >= 0))
            resultat.append(a + (sa / (sa - sb)) * (b - a));
    }
    return resultat;
}

// The least distance from the axis over a flat convex polygon of normal n:
// along each side by a ternary search (the distance is convex there), or 0
// when the polygon holds the point where its plane crosses the axis.
double auPlusPres(const QVector<V> &polygone, V n)
{
    double plusPres = infini;
    const int k = polygone.size();
    for (int i = 0; i < k; ++i) {
        const V a = polygone[i], b = polygone[(i + 1) % k];
        double lo = 0, hi = 1;
        for (int j = 0; j < 100; ++j) {
            const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (rho(a + m1 * (b - a)) < rho(a + m2 * (b - a)))
                hi = m2;
            else
                lo = m1;
        }
        plusPres = std::min({plusPres, rho(a), rho(a + lo * (b - a))});
    }
    if (k >= 3 && std::fabs(n.z) > 1e-12) {
        const V axe{0, 0, scal(n, polygone[0]) / n.z};
        int signes = 0;
        for (int i = 0; i < k; ++i) {
            const double c = scal(vect(polygone[(i + 1) % k] - polygone[i], axe - polygone[i]), n);
            signes += c > 0 ? 1 : c < 0 ? -1 : 0;
        }
        if (std::abs(signes) == k)
            plusPres = 0;
    }
    return plusPres;
}

struct CoupeTonoo
{
    bool atteint = false;
    std::array<double, 4> angles;
    int aretes = 0;
    // How far what the cuts leave of the end stands off the cylinder.
    double appui = std::nan("");
    // How near each edge comes to the cylinder.
    double plusPres[4] = {};
    // What the saw cut keeps of the end, with the face of the rafter above
    // it stops at.
    QVector<V> bout;
    DemiEspace contreDessus{};
};

// A head cut on the tonoo by one flat saw cut, parallel to the plane of the
// points where the edges go into the cylinder (or, for an edge that passes
// beside it, come nearest the axis), moved along the rafter until what the
// cuts leave of the end only touches the cylinder. Each edge stops at the
// first of the saw cut and the face of the rafter above. Not reached when
// no edge goes in, or when the cut lies more than one rafter's length
// beyond the rafter.
CoupeTonoo couperSurTonoo(const chevronModele &t, const Cadre &c, double rayon,
                          const std::array<double, 4> &bas, const chevronModele *dessus,
                          const std::array<double, 4> &surVoisin, const QVector<DemiEspace> &pied)
{
    CoupeTonoo coupe;
    V points[4], milieu{}, centrePied{};
    int entrantes = 0;
    const double fin = 2 * c.haut - c.bas;
    for (int e = 0; e < 4; ++e) {
        const Arete ar = arete(t, c, e / 2, e % 2 == 0);
        double debut = bas[e];
        if (rho(ar.point(debut)) < rayon)
            debut = sortieCylindre(ar, rayon, debut, fin) + 1e-9;
        double a = entreeCylindre(ar, rayon, debut, fin);
        // Where the edge comes nearest the axis, sampled then refined.
        double meilleur = infini, auPlusPres = bas[e];
        for (int i = 0; i <= 4000; ++i) {
            const double x = bas[e] + (fin - bas[e]) * i / 4000;
            if (rho(ar.point(x)) < meilleur) {
                meilleur = rho(ar.point(x));
                auPlusPres = x;
            }
        }
        double lo = std::max(bas[e], auPlusPres - (fin - bas[e]) / 4000);
        double hi = std::min(fin, auPlusPres + (fin - bas[e]) / 4000);
        for (int i = 0; i < 100; ++i) {
            const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (rho(ar.point(m1)) < rho(ar.point(m2)))
                hi = m2;
            else
                lo = m1;
        }
        coupe.plusPres[e] = std::max(0.0, rho(ar.point((lo + hi) / 2)) - rayon);
        if (std::isfinite(a))
            ++entrantes;
        else
            a = (lo + hi) / 2;
        points[e] = ar.point(a);
        milieu = milieu + 0.25 * points[e];
        centrePied = centrePied + 0.25 * ar.point(bas[e]);
    }
    if (entrantes == 0)
        return coupe;
    V n = unitaire(vect(points[0] - points[3], points[1] - points[2]));
    if (scal(n, centrePied - milieu) < 0)
        n = -1.0 * n;
    DemiEspace contreDessus{};
    if (dessus) {
        const V f0 = dessus->milieuFace[0], f1 = dessus->milieuFace[1];
        const V q = std::fabs(scal(dessus->normale, centrePied - f0))
                            < std::fabs(scal(dessus->normale, centrePied - f1))
                        ? f0
                        : f1;
        contreDessus = {q, scal(dessus->normale, centrePied - q) >= 0 ? dessus->normale
                                                                      : -1.0 * dessus->normale};
    }
    const int tour[4] = {0, 1, 3, 2};
    // How far the end stands off the cylinder with the saw cut moved by d.
    auto ecart = [&](double d, CoupeTonoo &resultat) {
        const DemiEspace scie{milieu + d * n, n};
        QVector<V> bout, contre;
        resultat.aretes = 0;
        for (int i = 0; i < 4; ++i) {
            const int e = tour[i];
            const Arete ar = arete(t, c, e / 2, e % 2 == 0);
            const double a = passagePlan(ar, scie.point, n, 1, false, c.haut);
            if (!std::isfinite(a))
                return std::nan("");
            bout.append(ar.point(a));
            const bool voisinAvant = dessus && surVoisin[e] < a;
            resultat.angles[e] = voisinAvant ? surVoisin[e] : a;
            resultat.aretes += !voisinAvant;
            if (dessus)
                contre.append(ar.point(surVoisin[e]));
        }
        for (const DemiEspace &p : pied)
            bout = garder(bout, p);
        double plusPres = infini;
        if (dessus) {
            bout = garder(bout, contreDessus);
            contre = garder(contre, scie);
            if (!contre.isEmpty())
                plusPres = auPlusPres(contre, contreDessus.normale);
        }
        if (!bout.isEmpty())
            plusPres = std::min(plusPres, auPlusPres(bout, n));
        resultat.bout = bout;
        return plusPres - rayon;
    };
    CoupeTonoo essai;
    const double e0 = ecart(0, essai);
    if (std::isnan(e0))
        return coupe;
    // The rafter above takes the whole end, outside the cylinder.
    if (std::isinf(e0)) {
        coupe.atteint = true;
        coupe.angles = surVoisin;
        coupe.aretes = 0;
        return coupe;
    }
    // A bracket walked in steps growing by a tenth from a hundredth of a
    // millimetre, then halved. A step that takes the saw cut off an edge
    // ends the walk at the farthest offset short of it where the cut still
    // crosses every edge, found by halving.
    const double sens = e0 < 0 ? 1 : -1;
    double dedans = e0 < 0 ? 0 : std::nan(""), dehors = e0 < 0 ? std::nan("") : 0;
    double precedent = 0;
    for (int i = 0; i <= 200; ++i) {
        double d = sens * 1e-5 * std::pow(1.1, i);
        double v = ecart(d, essai);
        const bool horsDesAretes = std::isnan(v);
        if (horsDesAretes) {
            double avant = precedent, apres = d;
            for (int j = 0; j < 80; ++j) {
                const double milieuPas = (avant + apres) / 2;
                (std::isnan(ecart(milieuPas, essai)) ? apres : avant) = milieuPas;
            }
            d = avant;
            v = ecart(d, essai);
        }
        precedent = d;
        if (v >= 0) {
            dehors = d;
            if (e0 < 0)
                break;
        } else {
            dedans = d;
            if (e0 >= 0)
                break;
        }
        if (horsDesAretes)
            break;
    }
    // An end that stays off the cylinder however far in the saw cut goes
    // keeps it where the edges go in.
    if (e0 >= 0 && std::isnan(dedans))
        dehors = 0;
    if (std::isnan(dehors))
        return coupe;
    if (!std::isnan(dedans))
        for (int i = 0; i < 80; ++i) {
            const double d = (dedans + dehors) / 2;
            (ecart(d, essai) < 0 ? dedans : dehors) = d;
        }
    coupe.appui = ecart(dehors, coupe);
    coupe.contreDessus = contreDessus;
    for (double a : coupe.angles)
        if (!(a < fin - 1e-9))
            return coupe;
    coupe.atteint = true;
    return coupe;
}

// How far p lies inside a rafter's wood in its plane: between its arcs and,
// along them, between the angles of its corners; negative outside. With
// auDessus, above the extrados counts as inside.
double dansLePlanDuChevron(const chevronModele &t, V p, bool auDessus = false)
{
    const Cadre c = cadre(t);
    auto angle = [&](V q) { return std::atan2(scal(q - t.centre, c.v), scal(q - t.centre, c.u)); };
    double debut = infini, fin = -infini;
    for (const V &coin : t.coins) {
        debut = std::min(debut, angle(coin));
        fin = std::max(fin, angle(coin));
    }
    const V q = p - t.centre;
    const double r = std::hypot(scal(q, c.u), scal(q, c.v)), a = angle(p);
    return std::min({r - t.rayonIntrados, auDessus ? infini : t.rayonExtrados - r, r * (a - debut),
                     r * (fin - a)});
}

// The point common to three planes, each a point and a normal.
V troisPlans(V p1, V n1, V p2, V n2, V p3, V n3)
{
    const double det = scal(n1, vect(n2, n3));
    return (1.0 / det)
           * (scal(n1, p1) * vect(n2, n3) + scal(n2, p2) * vect(n3, n1)
              + scal(n3, p3) * vect(n1, n2));
}

// An end cut on the face (surVoisin) of a neighbour beyond that
// neighbour's end, where its inner edges would go on into the wood of the
// rafter that neighbour's end is cut against (bois, face contreBois):
// each inner edge that goes into that wood more than half a millimetre
// stops on that rafter's face, the top edges stay on the neighbour's; the
// crease is where the two faces cross on each face of the rafter. When only
// one inner edge goes in, the second cut turns about its line to the
// crease on the other face, at the same depth on the neighbour's face, and
// stops the other inner edge. False, the end left as it was, where the
// crease leaves the arcs, the neighbour's wood, or the other rafter's wood
// but not over its extrados (where the second cut passes above that
// rafter), the second cut would take a top corner, or either cut would
// reach into the tonoo.
bool plierContreLeBoisReel(chevronModele &t, const Cadre &c, std::array<double, 4> &angles,
                           bool tete, DemiEspace surVoisin, const chevronModele &voisin,
                           const chevronModele &bois, DemiEspace contreBois, double rayonTonoo,
                           double piedTonoo)
{
    const int e = (t.rangee % 2 == 0) == tete ? 1 : 0;
    const int *bout = e == 0 ? coinsA : coinsD;
    auto versLeNoeud = [&](DemiEspace d) {
        if (scal(d.normale, t.noeud - d.point) < 0)
            d.normale = -1.0 * d.normale;
        return d;
    };
    contreBois = versLeNoeud(contreBois);
    bool dedans[2] = {false, false};
    double nouveaux[2] = {};
    for (int face = 0; face < 2; ++face) {
        const int ar = 2 * face + 1;
        const Arete a = arete(t, c, face, false);
        const double x = passagePlan(a, contreBois.point, contreBois.normale, 1, !tete, angles[ar]);
        if (!std::isfinite(x) || (tete ? x >= angles[ar] : x <= angles[ar]))
            continue;
        nouveaux[face] = x;
        dedans[face] = dansLePlanDuChevron(bois, a.point(x)) > 5e-4
                       && scal(contreBois.normale, t.coins[bout[ar]] - contreBois.point) < -5e-4;
        if (scal(contreBois.normale, t.coins[bout[2 * face]] - contreBois.point) < 0)
            return false;
    }
    if (!dedans[0] && !dedans[1])
        return false;
    V plis[2], interieurs[2] = {t.coins[bout[1]], t.coins[bout[3]]};
    for (int face = 0; face < 2; ++face) {
        if (!dedans[face])
            continue;
        plis[face] = troisPlans(t.milieuFace[face], t.normale, surVoisin.point, surVoisin.normale,
                                contreBois.point, contreBois.normale);
        interieurs[face] = arete(t, c, face, false).point(nouveaux[face]);
        const double r = norme(plis[face] - t.centreFace[face]);
        if (!(r > t.rayonIntrados && r < t.rayonExtrados)
            || !(dansLePlanDuChevron(voisin, plis[face]) >= -5e-4)
            || !(dansLePlanDuChevron(bois, plis[face], true) >= -5e-4))
            return false;
    }
    V normaleSeconde = contreBois.normale;
    if (!dedans[0] || !dedans[1]) {
        const int f = dedans[0] ? 0 : 1, o = 1 - f;
        // On the other face, the point of the neighbour's face line (from
        // the inner corner to the top corner) at the crease's depth.
        const double r = norme(plis[f] - t.centreFace[f]);
        const V a = t.coins[bout[2 * o + 1]], b = t.coins[bout[2 * o]];
        double lo = 0, hi = 1;
        for (int i = 0; i < 100; ++i) {
            const double m = (lo + hi) / 2;
            (norme(a + m * (b - a) - t.centreFace[o]) < r ? lo : hi) = m;
        }
        if (!(lo > 1e-9 && hi < 1 - 1e-9))
            return false;
        plis[o] = a + lo * (b - a);
        if (!(dansLePlanDuChevron(voisin, plis[o]) >= -5e-4))
            return false;
        const DemiEspace second =
            versLeNoeud({plis[f], unitaire(vect(interieurs[f] - plis[f], plis[o] - plis[f]))});
        const Arete ao = arete(t, c, o, false);
        const double x = passagePlan(ao, second.point, second.normale, 1, !tete, angles[2 * o + 1]);
        if (!std::isfinite(x) || (tete ? x >= angles[2 * o + 1] : x <= angles[2 * o + 1]))
            return false;
        nouveaux[o] = x;
        interieurs[o] = ao.point(x);
        normaleSeconde = second.normale;
        for (int face = 0; face < 2; ++face)
            if (scal(second.normale, t.coins[bout[2 * face]] - second.point) < 0)
                return false;
    }
    // No part of either cut above the tonoo's foot inside its cylinder.
    const QVector<V> premiere = {t.coins[bout[0]], plis[0], plis[1], t.coins[bout[2]]};
    const QVector<V> seconde = {plis[0], interieurs[0], interieurs[1], plis[1]};
    const DemiEspace auDessus{{0, 0, piedTonoo}, {0, 0, 1}};
    for (const auto &[partie, normale] :
         {std::pair{premiere, surVoisin.normale}, std::pair{seconde, normaleSeconde}}) {
        const QVector<V> haut = garder(partie, auDessus);
        if (!haut.isEmpty() && auPlusPres(haut, normale) < rayonTonoo)
            return false;
    }
    for (int face = 0; face < 2; ++face) {
        angles[2 * face + 1] = nouveaux[face];
        t.coins[bout[2 * face + 1]] = interieurs[face];
        t.plis[e][face] = plis[face];
    }
    t.pli[e] = true;
    return true;
}

domeModele Modele::calculer()
{
    domeModele m;
    if (!profil()) {
        m.raison = domenidabeille::ProfilImpossible;
        return m;
    }
    if (!rangees()) {
        const double aT = std::atan2(p.hauteur - cz, T / 2 - cx);
        m.raison =
            aT > pi / 2 ? domenidabeille::ProfilTropHaut : domenidabeille::RangeesImpossibles;
        return m;
    }
    m.R = R;
    m.cx = cx;
    m.cz = cz;
    m.pas = pas;
    m.angles = a;
    const int n = r.size();
    QVector<chevronModele> types;
    QVector<Cadre> cadres;
    for (int i = 0; i < n; ++i) {
        types.append(chevron(i));
        cadres.append(cadre(types[i]));
        const chevronModele &t = types[i];
        if (!std::isfinite(t.rayonExtrados) || !std::isfinite(norme(t.normale))) {
            m.raison = domenidabeille::ChevronsImpossibles;
            return m;
        }
        if (!(t.rayonIntrados > 0)) {
            m.raison = domenidabeille::RetombeeTropGrande;
            return m;
        }
        // The node on the short arc between the ends.
        if (!(cadres[i].bas < 0 && cadres[i].haut > 0 && cadres[i].haut - cadres[i].bas < pi)) {
            m.raison = domenidabeille::ChevronsImpossibles;
            return m;
        }
    }
    const V hautSabliere{0, 0, S}, verticale{0, 0, 1};
    // The angles of the lower and upper corner of every edge (top face 1,
    // inner face 1, top face 2, inner face 2).
    QVector<std::array<double, 4>> anglesBas(n), anglesHaut(n);
    QVector<bool> impossibles(n, false);
    // The half-spaces that the foot's cuts keep, for the end on the tonoo.
    QVector<QVector<DemiEspace>> pieds(n);
    for (int k = 0; k < n; ++k) {
        chevronModele &t = types[k];
        const Cadre &c = cadres[k];
        int facesBas[4] = {-1, -1, -1, -1};
        const chevronModele voisin =
            k > 0 ? tournerChevron(types[k - 1], k % 2 == 0 ? -pas : pas) : chevronModele();
        for (int e = 0; e < 4; ++e) {
            const Arete ar = arete(t, c, e / 2, e % 2 == 0);
            double bas = std::nan("");
            bool voisinBas = false;
            if (k > 0) {
                bas = entreeDansVoisin(ar, voisin, true, c.bas, facesBas[e]);
                voisinBas = std::isfinite(bas);
            }
            // The sill cuts the feet of every row but the top one.
            if (!voisinBas || (k < n - 1 && ar.point(bas).z < S)) {
                const double sill = passagePlan(ar, hautSabliere, verticale, 1, true, c.bas);
                bas = voisinBas ? sill + 2 * pi * std::ceil((bas - sill) / (2 * pi)) : sill;
                ++t.aretesSurSabliere;
            }
            if (!std::isfinite(bas) || (k > 0 && !voisinBas))
                impossibles[k] = true;
            anglesBas[k][e] = bas;
            t.coins[(k % 2 == 0 ? coinsA : coinsD)[e]] = ar.point(bas);
        }
        for (int e = 1; e < 4; ++e)
            if (facesBas[e] >= 0 && facesBas[0] >= 0 && facesBas[e] != facesBas[0])
                impossibles[k] = true;
        if (t.aretesSurSabliere > 0)
            pieds[k].append({hautSabliere, verticale});
        if (k > 0 && facesBas[0] >= 0) {
            const V q = voisin.milieuFace[facesBas[0]], autre = voisin.milieuFace[1 - facesBas[0]];
            pieds[k].append(
                {q, scal(voisin.normale, q - autre) > 0 ? voisin.normale : -1.0 * voisin.normale});
        }
    }
    // The top types whose feet lie inside the tonoo circle are in its
    // opening.
    int garde = n;
    for (int k = n - 1; k >= 1; --k) {
        const int *bas = k % 2 == 0 ? coinsA : coinsD;
        bool dedans = false;
        for (int e = 0; e < 4; ++e)
            dedans = dedans || rho(types[k].coins[bas[e]]) < T / 2;
        if (!dedans && !(impossibles[k] && rho(types[k].bas) < T / 2))
            break;
        garde = k;
    }
    // The heads, against what is left: the kept type above, and the
    // tonoo's saw cut where that type's face meets an edge inside the
    // tonoo's circle (the sill row excepted); the highest kept type against
    // the tonoo alone.
    bool tonooInaccessible = false;
    for (int k = 0; k < garde; ++k) {
        chevronModele &t = types[k];
        const Cadre &c = cadres[k];
        const bool dernier = k == garde - 1;
        int facesHaut[4] = {-1, -1, -1, -1};
        std::array<double, 4> surVoisin;
        surVoisin.fill(std::nan(""));
        bool tonoo = dernier;
        for (int e = 0; e < 4 && !dernier; ++e) {
            const Arete ar = arete(t, c, e / 2, e % 2 == 0);
            surVoisin[e] = entreeDansVoisin(ar, types[k + 1], false, c.haut, facesHaut[e],
                                            anglesBas[k][e], 2 * c.haut - c.bas);
            if (!std::isfinite(surVoisin[e]))
                impossibles[k] = true;
            tonoo = tonoo || (k > 0 && rho(ar.point(surVoisin[e])) < T / 2);
        }
        for (int e = 1; e < 4; ++e)
            if (facesHaut[e] >= 0 && facesHaut[0] >= 0 && facesHaut[e] != facesHaut[0])
                impossibles[k] = true;
        anglesHaut[k] = surVoisin;
        if (tonoo && !impossibles[k]) {
            const CoupeTonoo coupe = couperSurTonoo(
                t, c, T / 2, anglesBas[k], dernier ? nullptr : &types[k + 1], surVoisin, pieds[k]);
            if (!coupe.atteint) {
                tonooInaccessible = true;
            } else {
                anglesHaut[k] = coupe.angles;
                t.aretesSurTonoo = coupe.aretes;
                t.appuiTonoo = coupe.appui;
                t.excesTonoo = 0;
                for (int e = 0; e < 4; ++e) {
                    t.plusPresTonoo[e] = coupe.plusPres[e];
                    const V coin = arete(t, c, e / 2, e % 2 == 0).point(coupe.angles[e]);
                    if (dernier || coupe.angles[e] != surVoisin[e])
                        t.excesTonoo =
                            std::max(t.excesTonoo, rho(coin) - T / 2 - coupe.plusPres[e]);
                }
                // Where the rafter above stops the saw cut's end on a face,
                // beyond how near that face's edges come.
                if (!dernier)
                    for (const V &x : coupe.bout)
                        if (std::fabs(
                                scal(coupe.contreDessus.normale, x - coupe.contreDessus.point))
                            < 1e-9) {
                            const int face =
                                std::fabs(scal(t.normale, x - t.milieuFace[0]))
                                        < std::fabs(scal(t.normale, x - t.milieuFace[1]))
                                    ? 0
                                    : 1;
                            t.excesTonoo = std::max(t.excesTonoo,
                                                    rho(x) - T / 2
                                                        - std::max(coupe.plusPres[2 * face],
                                                                   coupe.plusPres[2 * face + 1]));
                        }
            }
        }
        const bool basEstA = k % 2 == 0;
        for (int e = 0; e < 4; ++e)
            t.coins[(basEstA ? coinsD : coinsA)[e]] =
                arete(t, c, e / 2, e % 2 == 0).point(anglesHaut[k][e]);
    }
    for (int k = 0; k < garde; ++k)
        if (impossibles[k]) {
            m.raison = domenidabeille::ChevronsImpossibles;
            return m;
        }
    if (tonooInaccessible) {
        m.raison = domenidabeille::TonooInaccessible;
        return m;
    }
    // The ends that would run on into the wood beyond a neighbour's end:
    // the head on type k + 1 beyond its foot, into the next rafter of this
    // ring that foot is cut against; the foot on the type below beyond its
    // foot, into type k - 2, or beyond its head, into the next rafter of
    // this ring. Worked from the ends of one cut.
    const QVector<chevronModele> uneCoupe = types;
    const double piedTonoo = p.hauteur - p.retombeeTonoo / 100;
    auto tour = [&](int i) { return i % 2 == 0 ? -pas : pas; };
    auto faceQuiPorte = [](const chevronModele &v, V coin) {
        const V q = std::fabs(scal(v.normale, coin - v.milieuFace[0]))
                            < std::fabs(scal(v.normale, coin - v.milieuFace[1]))
                        ? v.milieuFace[0]
                        : v.milieuFace[1];
        return DemiEspace{q, v.normale};
    };
    for (int k = 0; k < garde; ++k) {
        chevronModele &t = types[k];
        const int *haut = k % 2 == 0 ? coinsD : coinsA;
        if (k + 1 < garde && t.aretesSurTonoo == 0 && uneCoupe[k + 1].aretesSurSabliere == 0
            && !pieds[k + 1].isEmpty()) {
            const chevronModele &dessus = uneCoupe[k + 1];
            plierContreLeBoisReel(
                t, cadres[k], anglesHaut[k], true, faceQuiPorte(dessus, t.coins[haut[0]]), dessus,
                tournerChevron(uneCoupe[k], tour(k + 1)), pieds[k + 1].last(), T / 2, piedTonoo);
        }
        if (k >= 2 && t.aretesSurSabliere == 0 && !pieds[k].isEmpty()) {
            const chevronModele dessous = tournerChevron(uneCoupe[k - 1], tour(k));
            const DemiEspace surDessous = pieds[k].last();
            bool plie = false;
            if (uneCoupe[k - 1].aretesSurSabliere == 0 && !pieds[k - 1].isEmpty()) {
                const DemiEspace piedDessous = pieds[k - 1].last();
                plie = plierContreLeBoisReel(
                    t, cadres[k], anglesBas[k], false, surDessous, dessous, uneCoupe[k - 2],
                    {tourner(piedDessous.point, tour(k)), tourner(piedDessous.normale, tour(k))},
                    T / 2, piedTonoo);
            }
            const int *hautDessous = (k - 1) % 2 == 0 ? coinsD : coinsA;
            if (!plie && uneCoupe[k - 1].aretesSurTonoo == 0) {
                const chevronModele suivant = tournerChevron(uneCoupe[k], tour(k));
                plierContreLeBoisReel(t, cadres[k], anglesBas[k], false, surDessous, dessous,
                                      suivant, faceQuiPorte(suivant, dessous.coins[hautDessous[0]]),
                                      T / 2, piedTonoo);
            }
        }
    }
    for (int k = 0; k < garde; ++k) {
        chevronModele &t = types[k];
        for (int face = 0; face < 2; ++face) {
            const int ext = 2 * face, in = 2 * face + 1;
            const bool extInverse = anglesHaut[k][ext] < anglesBas[k][ext];
            const bool inInverse = anglesHaut[k][in] < anglesBas[k][in];
            if (extInverse && inInverse) {
                m.raison = domenidabeille::ChevronTropCourt;
                return m;
            }
            if (!extInverse && !inInverse)
                continue;
            const V x = croisementDroites(t.coins[coinsA[ext]], t.coins[coinsA[in]],
                                          t.coins[coinsD[ext]], t.coins[coinsD[in]]);
            const int e = extInverse ? ext : in;
            t.coins[coinsA[e]] = x;
            t.coins[coinsD[e]] = x;
        }
        m.types.append(t);
    }
    m.construit = true;
    return m;
}

// The point of an end's cut line on a face (0 or 1) at the fraction r of
// the way from its inner corner to its top corner, through the crease of
// an end of two saw cuts.
V surLeBout(const chevronModele &t, const int *bout, int face, double r)
{
    const V interieur = t.coins[bout[2 * face + 1]], sommet = t.coins[bout[2 * face]];
    const int e = bout == coinsA ? 0 : 1;
    if (!t.pli[e])
        return (1 - r) * interieur + r * sommet;
    const V p = t.plis[e][face];
    return r < 0.5 ? (1 - 2 * r) * interieur + 2 * r * p : (2 - 2 * r) * p + (2 * r - 1) * sommet;
}

// A rafter's solid as it is cut: between its faces, between its arcs and
// on the inner side of each end, the flat saw cut through the end's cut
// line on face 1 (from its top to its inner corner) and its cut line on
// face 2, or the two cuts of an end with a crease. A point's depth is the
// least of its distances inside those surfaces.
struct SolideChevron
{
    chevronModele t;
    Cadre c;
    V centre;
    double rayon = 0;
    QVector<V> points;
    // Points along its edges, a centimetre apart or closer: where thin
    // overlaps between rafters begin.
    QVector<V> aretes;
    // The span of the arcs' angles over the corners.
    double debut = 0, fin = 0;
    // How far along the arcs each end's cap bounds the solid, end A then
    // end D: an end's planes, continued, may run back into a short or
    // steeply cut rafter near its other end, which is wood all the same.
    // The end at the lower angles reaches up to its highest corner or
    // crease point, the other down to its lowest, each a twentieth of the
    // span farther; where the two reaches cross, both caps bound it all
    // along (portee infinite).
    double portee[2] = {infini, infini};
    bool basEnA = true;

    // The point at the fraction r from intrados to extrados, w from face 1
    // to face 2, at the angle a of the arcs.
    V point(double r, double w, double a) const
    {
        const V centreArc = (1 - w) * t.centreFace[0] + w * t.centreFace[1];
        return centreArc
               + (t.rayonIntrados + r * (t.rayonExtrados - t.rayonIntrados))
                     * (std::cos(a) * c.u + std::sin(a) * c.v);
    }

    // Signed depth of x inside the solid, positive inside. Beyond the span
    // of its arcs, where the planes of its ends may keep a second piece of
    // the ring across its centre, it is out at least by its distance from
    // the radius at the end of the span.
    double profondeur(V x) const
    {
        const V r = x - t.centre;
        const double a = std::atan2(scal(r, c.v), scal(r, c.u));
        const double marge = 0.01 * (fin - debut);
        if (!(a < debut - marge || a > fin + marge))
            return entreSesBords(x);
        const double bord = a < debut - marge ? debut - marge : fin + marge;
        const V radial = std::cos(bord) * c.u + std::sin(bord) * c.v;
        return std::min(-norme(r - scal(r, radial) * radial - scal(r, t.normale) * t.normale),
                        entreSesBords(x));
    }
    // The least of the distances of x inside the faces, the arcs and the
    // ends.
    double entreSesBords(V x) const
    {
        const double s1 = scal(t.normale, x - t.milieuFace[0]);
        const double s2 = scal(t.normale, x - t.milieuFace[1]);
        const double entreFaces = (s1 > 0) != (s2 > 0) ? std::min(std::fabs(s1), std::fabs(s2))
                                                       : -std::min(std::fabs(s1), std::fabs(s2));
        const V q = x - t.centre;
        const double px = scal(q, c.u), py = scal(q, c.v);
        const double rr = std::hypot(px, py);
        const double entreArcs = std::min(rr - t.rayonIntrados, t.rayonExtrados - rr);
        const double a = std::atan2(py, px);
        // Past its reach, a cap bounds x only by how far x lies beyond the
        // half-plane at that reach.
        auto jusquA = [&](int e, double cap) {
            if (!std::isfinite(portee[e]))
                return cap;
            const bool versLeHaut = (e == 0) == basEnA;
            return std::max(cap, rr * std::sin(versLeHaut ? a - portee[e] : portee[e] - a));
        };
        return std::min({entreFaces, entreArcs, jusquA(0, auBout(coinsA, coinsD, x)),
                         jusquA(1, auBout(coinsD, coinsA, x))});
    }
    // How far x lies on the inner side of the end whose corners are `bout`:
    // of the saw cut through its cut lines on face 1 and face 2, the
    // distance to that plane; of two cuts meeting in a crease, inside either
    // where the crease cuts into the wood, inside both where it stands out.
    double auBout(const int *bout, const int *autre, V x) const
    {
        const V reference =
            0.25 * (t.coins[autre[0]] + t.coins[autre[1]] + t.coins[autre[2]] + t.coins[autre[3]]);
        // How far y lies, on the side of the reference, from the plane of
        // the cut line a1 b1 on face 1 and a2 b2 on face 2, whose
        // diagonals a2 b1 and b2 a1 span it.
        auto enDeca = [&](V a1, V b1, V a2, V b2, V y) {
            const V n = vect(a2 - b1, b2 - a1);
            const double l = norme(n);
            if (!(l > 1e-12))
                return infini;
            const V o = 0.25 * (a1 + b1 + a2 + b2);
            const double d = scal(n, y - o) / l;
            return scal(n, reference - o) >= 0 ? d : -d;
        };
        const V &haut1 = t.coins[bout[0]], &bas1 = t.coins[bout[1]];
        const V &haut2 = t.coins[bout[2]], &bas2 = t.coins[bout[3]];
        const int e = bout == coinsA ? 0 : 1;
        V pli1 = t.plis[e][0], pli2 = t.plis[e][1];
        if (!t.pli[e]) {
            // One cut through four corners off one plane is taken as the
            // two flat faces joining them across the diagonal that cuts
            // farther in, which keep no wood that the surface ruled between
            // the cut lines does not.
            double ecart = 0;
            for (const V &coin : {haut1, bas1, haut2, bas2})
                ecart = std::max(ecart, std::fabs(enDeca(haut1, bas1, haut2, bas2, coin)));
            if (!(ecart > 1e-7))
                return enDeca(haut1, bas1, haut2, bas2, x);
            const bool interieurFace1 = enDeca(haut1, bas1, haut2, bas2, 0.5 * (bas1 + haut2))
                                        > enDeca(haut1, bas1, haut2, bas2, 0.5 * (haut1 + bas2));
            pli1 = interieurFace1 ? bas1 : haut1;
            pli2 = interieurFace1 ? haut2 : bas2;
        }
        const double premier = enDeca(haut1, pli1, haut2, pli2, x);
        const double second = enDeca(pli1, bas1, pli2, bas2, x);
        return enDeca(haut1, bas1, haut2, bas2, 0.5 * (pli1 + pli2)) > 0
                   ? std::max(premier, second)
                   : std::min(premier, second);
    }
};

// How far outside a solid a point may seem and still be on its surface: the
// calculation's pieces hold their points in single precision, a few tenths
// of a micrometre off the surfaces they lie on.
const double surLaSurface = 1e-6;

SolideChevron solide(const chevronModele &t)
{
    SolideChevron s;
    s.t = t;
    s.c = cadre(t);
    double debut = infini, fin = -infini;
    QVector<V> bords(std::begin(t.coins), std::end(t.coins));
    for (int e = 0; e < 2; ++e)
        if (t.pli[e])
            bords << t.plis[e][0] << t.plis[e][1];
    for (const V &coin : bords) {
        const V q = coin - t.centre;
        const double a = std::atan2(scal(q, s.c.v), scal(q, s.c.u));
        debut = std::min(debut, a);
        fin = std::max(fin, a);
    }
    s.debut = debut;
    s.fin = fin;
    double bas[2] = {infini, infini}, haut[2] = {-infini, -infini};
    for (int e = 0; e < 2; ++e) {
        QVector<V> bout;
        for (int i = 0; i < 4; ++i)
            bout << t.coins[(e == 0 ? coinsA : coinsD)[i]];
        if (t.pli[e])
            bout << t.plis[e][0] << t.plis[e][1];
        for (const V &x : bout) {
            const V q = x - t.centre;
            const double a = std::atan2(scal(q, s.c.v), scal(q, s.c.u));
            bas[e] = std::min(bas[e], a);
            haut[e] = std::max(haut[e], a);
        }
    }
    s.basEnA = bas[0] + haut[0] < bas[1] + haut[1];
    const double marge = 0.05 * (fin - debut);
    const int b = s.basEnA ? 0 : 1;
    if (haut[b] + marge < bas[1 - b] - marge) {
        s.portee[b] = haut[b] + marge;
        s.portee[1 - b] = bas[1 - b] - marge;
    }
    // Points through the whole solid: across its section, along its arcs
    // over the span of its corners, those inside it.
    const int n = 4, m = 48;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double r = double(i) / n, w = double(j) / n;
            const V centre = (1 - w) * t.centreFace[0] + w * t.centreFace[1];
            const double rayon = t.rayonIntrados + r * (t.rayonExtrados - t.rayonIntrados);
            for (int k = 0; k <= m; ++k) {
                const double angle = debut + (fin - debut) * k / m;
                const V x = centre + rayon * (std::cos(angle) * s.c.u + std::sin(angle) * s.c.v);
                if (s.profondeur(x) >= -surLaSurface)
                    s.points.append(x);
            }
            for (const int *bout : {coinsA, coinsD})
                s.points.append((1 - w) * surLeBout(t, bout, 0, r) + w * surLeBout(t, bout, 1, r));
        }
    // Its edges: the four arcs, those inside it; the cut lines on both
    // faces and across the thickness at the corners and the crease.
    const int surArc = int(std::ceil(t.rayonExtrados * (fin - debut) / 0.01));
    for (int r = 0; r <= 1; ++r)
        for (int w = 0; w <= 1; ++w)
            for (int k = 0; k <= surArc; ++k) {
                const V x = s.point(r, w, debut + (fin - debut) * k / surArc);
                if (s.profondeur(x) >= -surLaSurface)
                    s.aretes.append(x);
            }
    const int surBout = 40;
    for (const int *bout : {coinsA, coinsD})
        for (int i = 0; i <= surBout; ++i) {
            const double f = double(i) / surBout;
            for (int face = 0; face < 2; ++face)
                s.aretes.append(surLeBout(t, bout, face, f));
            for (double r : {0.0, 0.5, 1.0})
                s.aretes.append((1 - f) * surLeBout(t, bout, 0, r) + f * surLeBout(t, bout, 1, r));
        }
    for (const V &x : s.points)
        s.centre = s.centre + (1.0 / s.points.size()) * x;
    for (const V &x : s.points)
        s.rayon = std::max(s.rayon, norme(x - s.centre));
    return s;
}

// Points of a rafter's solid: its end caps (the ruled surfaces between the
// corners of each end) and, across its section, points along its arcs
// between them that lie inside the solid as it is cut, denser near the
// ends where it meets its neighbours.
QVector<V> pointsDuChevron(const chevronModele &t, bool avecCorps)
{
    const Cadre c = cadre(t);
    const SolideChevron piece = solide(t);
    auto angle = [&](V q) {
        q = q - t.centre;
        return std::atan2(scal(q, c.v), scal(q, c.u));
    };
    QVector<V> points;
    const int n = 6;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double r = double(i) / n, w = double(j) / n;
            double bouts[2];
            for (int b = 0; b < 2; ++b) {
                const int *coins = b == 0 ? coinsA : coinsD;
                const V face1 = surLeBout(t, coins, 0, r);
                const V face2 = surLeBout(t, coins, 1, r);
                points.append((1 - w) * face1 + w * face2);
                bouts[b] =
                    (1 - w) * ((1 - r) * angle(t.coins[coins[1]]) + r * angle(t.coins[coins[0]]))
                    + w * ((1 - r) * angle(t.coins[coins[3]]) + r * angle(t.coins[coins[2]]));
            }
            if (!avecCorps)
                continue;
            const V centre = (1 - w) * t.centreFace[0] + w * t.centreFace[1];
            const double rayon = t.rayonIntrados + r * (t.rayonExtrados - t.rayonIntrados);
            for (double f :
                 {0.01, 0.03, 0.06, 0.1, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9, 0.94, 0.97, 0.99}) {
                const double a = bouts[0] + f * (bouts[1] - bouts[0]);
                const V x = centre + rayon * (std::cos(a) * c.u + std::sin(a) * c.v);
                if (piece.profondeur(x) >= -surLaSurface)
                    points.append(x);
            }
        }
    return points;
}

chevronModele depuisType(const typeChevronDome &t)
{
    chevronModele c;
    c.noeud = depuis(t.noeudMilieu);
    c.bas = depuis(t.extremiteBas);
    c.haut = depuis(t.extremiteHaut);
    c.centre = depuis(t.centreArc);
    c.normale = depuis(t.normale);
    c.rayonExtrados = t.rayonExtrados;
    c.rayonIntrados = t.rayonIntrados;
    c.milieuFace[0] = depuis(t.milieuFace1);
    c.milieuFace[1] = depuis(t.milieuFace2);
    c.centreFace[0] = depuis(t.centreArcFace1);
    c.centreFace[1] = depuis(t.centreArcFace2);
    for (int i = 0; i < 8; ++i)
        c.coins[i] = depuis(t.coins3D[i]);
    for (int e = 0; e < 2; ++e) {
        c.pli[e] = t.plisExtremites[e].present;
        c.plis[e][0] = depuis(t.plisExtremites[e].face1);
        c.plis[e][1] = depuis(t.plisExtremites[e].face2);
    }
    return c;
}

} // namespace

domeModele modeliserDome(const parametresDome &p)
{
    return Modele(p).calculer();
}

double ecartCoins(const domenidabeille &d, const domeModele &m)
{
    if (m.types.size() != d.typesDeChevrons.size())
        return infini;
    double ecart = 0;
    for (int k = 0; k < m.types.size(); ++k) {
        const typeChevronDome &t = d.typesDeChevrons[k];
        // A nearly straight rafter's radius, of kilometres, comes from three
        // nearly aligned points: it is compared relative to 10 m. Where both
        // arcs rise less than a hundredth of a millimetre over the rafter's
        // chord, both draw it straight and their radii are not compared.
        const double corde = norme(depuis(t.extremiteHaut) - depuis(t.extremiteBas));
        const double fleche = corde * corde / 8;
        const bool droits = fleche / std::min(t.rayonIntrados, m.types[k].rayonIntrados) < 1e-5;
        const double echelle = std::max(1.0, t.rayonExtrados / 10);
        if (!droits)
            ecart =
                std::max({ecart, std::fabs(t.rayonExtrados - m.types[k].rayonExtrados) / echelle,
                          std::fabs(t.rayonIntrados - m.types[k].rayonIntrados) / echelle});
        // A head whose chord saw cut leaves its corners more than a
        // centimetre farther off the tonoo than its edges must be is cut
        // otherwise: its corners are held to the tonoo itself.
        // So is a foot corner that the model's chord cut moved to the
        // crossing of the end lines, its edge run backwards.
        // A head that the rafter above cuts too is cut otherwise in two, or
        // by one tilted saw cut.
        const bool recoupee = m.types[k].excesTonoo > 0.01 - 1e-4 && t.aretesSurTonoo > 0;
        const int memeArete[8] = {3, 2, 1, 0, 7, 6, 5, 4};
        for (int c = 0; c < 8; ++c) {
            const bool tete = (c == 2 || c == 3 || c == 6 || c == 7) == (t.pencheAGauche == 0);
            const bool areteNulle =
                norme(m.types[k].coins[c] - m.types[k].coins[memeArete[c]]) == 0;
            if (!(recoupee && (tete || areteNulle)))
                ecart = std::max(ecart, norme(depuis(t.coins3D[c]) - m.types[k].coins[c]));
        }
        // The creases of the ends of two cuts, the head on the tonoo of a
        // head cut otherwise left out.
        for (int e = 0; e < 2; ++e) {
            const typeChevronDome::pliExtremite &pli = t.plisExtremites[e];
            if (recoupee && (e == 1) == (t.pencheAGauche == 0))
                continue;
            if (pli.present != m.types[k].pli[e])
                return infini;
            if (pli.present)
                ecart = std::max({ecart, norme(depuis(pli.face1) - m.types[k].plis[e][0]),
                                  norme(depuis(pli.face2) - m.types[k].plis[e][1])});
        }
    }
    return ecart;
}

chevauchements chevauchementsMaximaux(const domenidabeille &d)
{
    QVector<chevronModele> types;
    for (const typeChevronDome &t : d.typesDeChevrons)
        types.append(depuisType(t));
    const double S = d.epaisseurSabliere, T = d.diametreTonoo;
    const double rayonSabliere = d.diametreSol / 2,
                 rayonInterieur = d.diametreInterieurSabliere / 2;
    chevauchements pire;
    const int n = types.size();
    for (int k = 0; k < n; ++k) {
        const chevronModele &t = types[k];
        // The rafters it butts against: the one below turned next to it and
        // the one above.
        QVector<SolideChevron> voisins;
        if (k > 0)
            voisins.append(solide(
                tournerChevron(types[k - 1], k % 2 == 0 ? -d.pasAngulaire : d.pasAngulaire)));
        if (k + 1 < n)
            voisins.append(solide(types[k + 1]));
        // A head cut partly by the tonoo and partly by the rafter above
        // has a cap far from any plane, which the body's bound above does
        // not follow: only its cap is sampled.
        const int compose = d.typesDeChevrons[k].aretesSurTonoo % 4;
        for (const V &x : pointsDuChevron(t, compose == 0)) {
            for (const SolideChevron &v : voisins)
                pire.chevrons = std::max(pire.chevrons, v.profondeur(x));
            if (rho(x) < rayonSabliere && rho(x) > rayonInterieur)
                pire.sabliere = std::max(pire.sabliere, S - x.z);
            if (x.z > d.hauteur - d.retombeeTonoo && x.z < d.hauteur
                && rho(x) > T / 2 - d.epaisseurTonoo)
                pire.tonoo = std::max(pire.tonoo, T / 2 - rho(x));
        }
    }
    return pire;
}

// The deepest point of solid s inside the solid `autre` turned by `angle`,
// near the sample x: a box about x, one sample spacing each way across the
// depth, the thickness and along the arcs, searched on a grid of 9 points
// a side, then again in a box a quarter as large about the best point,
// down to a thousandth of the spacing; only points of s count.
double plusProfondPres(const SolideChevron &s, const SolideChevron &autre, double angle, V x)
{
    const V q = x - s.t.centre;
    const double px = scal(q, s.c.u), py = scal(q, s.c.v);
    const double s1 = scal(s.t.normale, x - s.t.milieuFace[0]);
    const double s2 = scal(s.t.normale, x - s.t.milieuFace[1]);
    double centre[3] = {(std::hypot(px, py) - s.t.rayonIntrados)
                            / (s.t.rayonExtrados - s.t.rayonIntrados),
                        s1 / (s1 - s2), std::atan2(py, px)};
    double demi[3] = {0.25, 0.25, (s.fin - s.debut) / 48};
    double pire = autre.profondeur(tourner(x, -angle));
    for (int zoom = 0; zoom < 5; ++zoom) {
        double meilleur[3] = {centre[0], centre[1], centre[2]};
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j)
                for (int k = -4; k <= 4; ++k) {
                    // The box is cut at the solid's surfaces, where the
                    // deepest point often lies.
                    const double r = std::clamp(centre[0] + demi[0] * i / 4, 0.0, 1.0);
                    const double w = std::clamp(centre[1] + demi[1] * j / 4, 0.0, 1.0);
                    const double a = centre[2] + demi[2] * k / 4;
                    const V y = s.point(r, w, a);
                    if (s.profondeur(y) < -surLaSurface)
                        continue;
                    const double p = autre.profondeur(tourner(y, -angle));
                    if (p > pire) {
                        pire = p;
                        meilleur[0] = r;
                        meilleur[1] = w;
                        meilleur[2] = a;
                    }
                }
        for (int d = 0; d < 3; ++d) {
            centre[d] = meilleur[d];
            demi[d] /= 4;
        }
    }
    return pire;
}

chevauchementChevrons chevauchementEntreChevrons(const QVector<chevronModele> &types, double pas,
                                                 int copies)
{
    QVector<SolideChevron> solides;
    for (const chevronModele &t : types)
        solides.append(solide(t));
    chevauchementChevrons pire;
    for (int j = 0; j < solides.size(); ++j)
        for (int m = 0; m < copies; ++m) {
            const double angle = m * pas;
            const SolideChevron &autre = solides[j];
            const V centre = tourner(autre.centre, angle);
            for (int k = 0; k < solides.size(); ++k) {
                if (k == j && m == 0)
                    continue;
                const SolideChevron &s = solides[k];
                if (norme(s.centre - centre) > s.rayon + autre.rayon)
                    continue;
                // The points of type k turned back into the frame of copy m
                // of type j; the deepest of them, when it is more than a
                // fifth of a millimetre deep, followed to the deepest point
                // near it, which samples this far apart can miss by as much.
                double plusProfond = 0;
                V auPlusProfond;
                for (const QVector<V> *points : {&s.points, &s.aretes})
                    for (const V &x : *points) {
                        const double p = autre.profondeur(tourner(x, -angle));
                        if (p > plusProfond) {
                            plusProfond = p;
                            auPlusProfond = x;
                        }
                    }
                // The point of the other's edges deepest in this solid,
                // where a corner or an edge of the other goes into it.
                double dedans = 2e-4;
                V auPlusDedans;
                for (const V &y : autre.aretes) {
                    const V x = tourner(y, angle);
                    const double p = s.profondeur(x);
                    if (p > dedans) {
                        dedans = p;
                        auPlusDedans = x;
                    }
                }
                if (plusProfond > 2e-4)
                    plusProfond = plusProfondPres(s, autre, angle, auPlusProfond);
                if (dedans > 2e-4)
                    plusProfond =
                        std::max(plusProfond, plusProfondPres(s, autre, angle, auPlusDedans));
                if (plusProfond > pire.profondeur) {
                    pire.profondeur = plusProfond;
                    pire.type = k;
                    pire.autre = j;
                    pire.tour = m > copies / 2 ? m - copies : m;
                }
            }
        }
    return pire;
}

double chevauchementParBoites(const QVector<chevronModele> &types, double pas, int copies, int type,
                              int autre, double seuil)
{
    if (type < 0 || autre < 0 || type >= types.size() || autre >= types.size())
        return 0;
    const SolideChevron s = solide(types[type]), dans = solide(types[autre]);
    const double rayons[2] = {s.t.rayonIntrados, s.t.rayonExtrados};
    const double epaisseur = norme(s.t.milieuFace[1] - s.t.milieuFace[0]);
    struct Boite
    {
        double bornes[3][2];
        double haut;
    };
    auto plusHaute = [](const Boite &a, const Boite &b) { return a.haut < b.haut; };
    double pire = 0;
    for (int m = 0; m < copies && !(pire > seuil); ++m) {
        if (m == 0 && type == autre)
            continue;
        const double angle = m * pas;
        if (norme(s.centre - tourner(dans.centre, angle)) > s.rayon + dans.rayon)
            continue;
        // A box's points lie within its reach of its middle: half its
        // extent across the depth, across the thickness and along the
        // outer arc; and every depth changes no faster than the point.
        auto mesurer = [&](Boite &b) {
            double milieu[3];
            for (int d = 0; d < 3; ++d)
                milieu[d] = 0.5 * (b.bornes[d][0] + b.bornes[d][1]);
            const V x = s.point(milieu[0], milieu[1], milieu[2]);
            const double portee = 0.5 * (rayons[1] - rayons[0]) * (b.bornes[0][1] - b.bornes[0][0])
                                  + 0.5 * epaisseur * (b.bornes[1][1] - b.bornes[1][0])
                                  + 0.5 * rayons[1] * (b.bornes[2][1] - b.bornes[2][0]);
            const double profondeur = dans.profondeur(tourner(x, -angle));
            if (s.profondeur(x) >= -surLaSurface)
                pire = std::max(pire, profondeur);
            b.haut = s.profondeur(x) < -portee ? -infini : profondeur + portee;
        };
        std::vector<Boite> tas;
        for (int i = 0; i < 8; ++i) {
            Boite b{
                {{0, 1},
                 {0, 1},
                 {s.debut + (s.fin - s.debut) * i / 8, s.debut + (s.fin - s.debut) * (i + 1) / 8}},
                0};
            mesurer(b);
            tas.push_back(b);
        }
        std::make_heap(tas.begin(), tas.end(), plusHaute);
        for (int n = 0; n < 300000 && !tas.empty() && !(pire > seuil)
                        && tas.front().haut > std::max(seuil, pire);
             ++n) {
            std::pop_heap(tas.begin(), tas.end(), plusHaute);
            const Boite b = tas.back();
            tas.pop_back();
            const double etendues[3] = {(rayons[1] - rayons[0]) * (b.bornes[0][1] - b.bornes[0][0]),
                                        epaisseur * (b.bornes[1][1] - b.bornes[1][0]),
                                        rayons[1] * (b.bornes[2][1] - b.bornes[2][0])};
            const int d = int(std::max_element(etendues, etendues + 3) - etendues);
            for (int moitie = 0; moitie < 2; ++moitie) {
                Boite c = b;
                c.bornes[d][moitie] = 0.5 * (b.bornes[d][0] + b.bornes[d][1]);
                mesurer(c);
                if (c.haut > std::max(seuil, pire)) {
                    tas.push_back(c);
                    std::push_heap(tas.begin(), tas.end(), plusHaute);
                }
            }
        }
    }
    return pire;
}

chevauchementChevrons chevauchementEntreChevrons(const domenidabeille &d)
{
    QVector<chevronModele> types;
    for (const typeChevronDome &t : d.typesDeChevrons)
        types.append(depuisType(t));
    return chevauchementEntreChevrons(types, d.pasAngulaire, d.nombreLosanges);
}

double enfoncementDansTonoo(const domenidabeille &d)
{
    const double rayon = d.diametreTonoo / 2, basTonoo = d.hauteur - d.retombeeTonoo;
    double pire = 0;
    for (const typeChevronDome &t : d.typesDeChevrons) {
        const chevronModele c = depuisType(t);
        const bool basEstA = t.pencheAGauche == 0;
        for (const int *bout : {coinsA, coinsD}) {
            const bool tete = (bout == coinsD) == basEstA;
            const bool surTonoo = tete && t.aretesSurTonoo > 0;
            for (int i = 0; i <= 20; ++i)
                for (int j = 0; j <= 20; ++j) {
                    const double r = i / 20.0, w = j / 20.0;
                    const V x = (1 - w) * surLeBout(c, bout, 0, r) + w * surLeBout(c, bout, 1, r);
                    if (surTonoo || x.z >= basTonoo)
                        pire = std::max(pire, rayon - rho(x));
                }
        }
    }
    return pire;
}

double appuiDesCoupes(const domenidabeille &d, int k)
{
    const typeChevronDome &t = d.typesDeChevrons[k];
    const chevronModele c = depuisType(t);
    const bool teteEstD = t.pencheAGauche == 0;
    const int *bout = teteEstD ? coinsD : coinsA;
    const int e = teteEstD ? 1 : 0;
    // Each cut's own part of the end: between the top corners and the
    // crease, between the crease and the inner corners, or the whole end.
    QVector<QVector<V>> parties;
    if (c.pli[e]) {
        parties.append({c.coins[bout[0]], c.plis[e][0], c.plis[e][1], c.coins[bout[2]]});
        parties.append({c.plis[e][0], c.coins[bout[1]], c.coins[bout[3]], c.plis[e][1]});
    } else {
        parties.append({c.coins[bout[0]], c.coins[bout[1]], c.coins[bout[3]], c.coins[bout[2]]});
    }
    // A head that the rafter above cuts too, in two: its first part lies
    // on the face of that rafter nearer to it, within that rafter's board,
    // and only its second part bears on the tonoo.
    double appui = 0;
    if (c.pli[e] && t.aretesSurTonoo < 4 && k + 1 < d.typesDeChevrons.size()) {
        const chevronModele dessus = depuisType(d.typesDeChevrons[k + 1]);
        const V milieuPart = 0.25 * (parties[0][0] + parties[0][1] + parties[0][2] + parties[0][3]);
        const int face =
            std::fabs(scal(dessus.normale, milieuPart - dessus.milieuFace[0]))
                    < std::fabs(scal(dessus.normale, milieuPart - dessus.milieuFace[1]))
                ? 0
                : 1;
        for (const V &x : parties[0])
            appui = std::max(appui, std::fabs(scal(dessus.normale, x - dessus.milieuFace[face])));
        // Along that rafter's arcs, past its foot: past the corners of its
        // foot on that face, seen from its node about its axis.
        const V versNoeud = dessus.noeud - dessus.centre;
        auto angle = [&](const V &x) {
            return std::atan2(scal(dessus.normale, vect(versNoeud, x - dessus.centre)),
                              scal(versNoeud, x - dessus.centre));
        };
        const int *piedDessus = d.typesDeChevrons[k + 1].pencheAGauche == 0 ? coinsA : coinsD;
        const double pieds[2] = {angle(dessus.coins[piedDessus[2 * face]]),
                                 angle(dessus.coins[piedDessus[2 * face + 1]])};
        const double sens = pieds[0] < 0 ? -1 : 1;
        for (const V &x : c.plis[e]) {
            const double r = norme(x - dessus.centreFace[face]);
            appui = std::max({appui, dessus.rayonIntrados - r, r - dessus.rayonExtrados,
                              r * (sens * angle(x) - std::min(sens * pieds[0], sens * pieds[1]))});
        }
        parties.removeFirst();
    }
    for (const QVector<V> &partie : parties) {
        const V normale = unitaire(vect(partie[1] - partie[0], partie[3] - partie[0]));
        appui = std::max(appui, std::fabs(auPlusPres(partie, normale) - d.diametreTonoo / 2));
    }
    return appui;
}
