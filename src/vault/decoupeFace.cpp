#include "decoupeFace.h"

#include <algorithm>
#include <cmath>

namespace decoupeFace {

namespace {

constexpr double deuxPi = 2.0 * 3.14159265358979323846;
constexpr int aucunCercle = -1, cercleInterieur = 0, cercleExterieur = 1;

// A vertex of the convex polygon of the half-planes, with the label of the
// edge that leaves it.
struct sommet
{
    point2 p;
    int etiquette;
};

double valeur(const demiPlan &d, point2 p)
{
    return d.a * p.x + d.b * p.y + d.c;
}

point2 entre(point2 p, point2 q, double t)
{
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// The convex polygon of the points every half-plane keeps, from a square
// that holds the whole ring.
QVector<sommet> polygoneConvexe(point2 centre, double r, const QVector<demiPlan> &demiPlans)
{
    const double c = 2 * r;
    QVector<sommet> polygone = {{{centre.x - c, centre.y - c}, -1},
                                {{centre.x + c, centre.y - c}, -1},
                                {{centre.x + c, centre.y + c}, -1},
                                {{centre.x - c, centre.y + c}, -1}};
    for (const demiPlan &d : demiPlans) {
        QVector<sommet> coupe;
        for (int i = 0; i < polygone.size(); ++i) {
            const sommet &s = polygone[i];
            const point2 q = polygone[(i + 1) % polygone.size()].p;
            const double fs = valeur(d, s.p), fq = valeur(d, q);
            if (fs >= 0)
                coupe.append(s);
            if ((fs >= 0) != (fq >= 0)) {
                const point2 x = entre(s.p, q, fs / (fs - fq));
                coupe.append({x, fs >= 0 ? d.etiquette : s.etiquette});
            }
        }
        polygone = coupe;
        if (polygone.size() < 3)
            return {};
    }
    return polygone;
}

double rayonDe(point2 centre, point2 p)
{
    return std::hypot(p.x - centre.x, p.y - centre.y);
}

// Parameters in (0, 1) where the segment from p to q crosses the circle.
QVector<double> croisementsCercle(point2 p, point2 q, point2 centre, double r)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double fx = p.x - centre.x, fy = p.y - centre.y;
    const double a = dx * dx + dy * dy;
    const double b = fx * dx + fy * dy;
    const double c = (rayonDe(centre, p) - r) * (rayonDe(centre, p) + r);
    const double disc = b * b - a * c;
    if (!(a > 0) || disc <= 0)
        return {};
    const double racine = std::sqrt(disc);
    // The root far from zero first, then the other from their product.
    const double q1 = -(b + std::copysign(racine, b));
    QVector<double> t;
    for (double v : {q1 / a, c / q1})
        if (v > 0 && v < 1)
            t.append(v);
    std::sort(t.begin(), t.end());
    return t;
}

// A stretch of the polygon's boundary inside the ring: its corners in
// order, the label of each edge between them, and the circle through
// which it enters and leaves the ring (none for a boundary wholly inside).
struct trace
{
    QVector<point2> points;
    QVector<int> etiquettes;
    int entree = aucunCercle, sortie = aucunCercle;
};

struct morceau
{
    point2 debut, fin;
    int etiquette;
    int cercleDebut, cercleFin;
    bool dedans;
};

// The polygon's boundary cut where it crosses the two circles.
QVector<morceau> morceauxBord(const QVector<sommet> &polygone, point2 centre, double rI, double rE)
{
    QVector<morceau> morceaux;
    for (int i = 0; i < polygone.size(); ++i) {
        const point2 p = polygone[i].p, q = polygone[(i + 1) % polygone.size()].p;
        QVector<std::pair<double, int>> coupes;
        for (double t : croisementsCercle(p, q, centre, rI))
            coupes.append({t, cercleInterieur});
        for (double t : croisementsCercle(p, q, centre, rE))
            coupes.append({t, cercleExterieur});
        std::sort(coupes.begin(), coupes.end());
        coupes.prepend({0.0, aucunCercle});
        coupes.append({1.0, aucunCercle});
        for (int k = 0; k + 1 < coupes.size(); ++k) {
            const point2 milieu = entre(p, q, 0.5 * (coupes[k].first + coupes[k + 1].first));
            const double r = rayonDe(centre, milieu);
            morceaux.append({entre(p, q, coupes[k].first), entre(p, q, coupes[k + 1].first),
                             polygone[i].etiquette, coupes[k].second, coupes[k + 1].second,
                             r >= rI && r <= rE});
        }
    }
    return morceaux;
}

// The stretches of the boundary inside the ring, each from its entry into
// the ring to its exit; one closed stretch when the whole boundary is in.
QVector<trace> tracesDedans(const QVector<morceau> &morceaux)
{
    const int n = morceaux.size();
    int depart = -1;
    for (int k = 0; k < n && depart < 0; ++k)
        if (morceaux[k].dedans && !morceaux[(k + n - 1) % n].dedans)
            depart = k;
    QVector<trace> traces;
    if (depart < 0) {
        if (n > 0 && morceaux[0].dedans) {
            trace t;
            for (const morceau &m : morceaux) {
                t.points.append(m.debut);
                t.etiquettes.append(m.etiquette);
            }
            t.points.append(morceaux[0].debut);
            traces.append(t);
        }
        return traces;
    }
    for (int pas = 0; pas < n; ++pas) {
        const morceau &m = morceaux[(depart + pas) % n];
        if (!m.dedans)
            continue;
        if (traces.isEmpty() || traces.last().sortie != aucunCercle) {
            trace t;
            t.entree = m.cercleDebut;
            t.points.append(m.debut);
            traces.append(t);
        }
        trace &t = traces.last();
        t.points.append(m.fin);
        t.etiquettes.append(m.etiquette);
        t.sortie = m.cercleFin;
    }
    return traces;
}

// Corner split index of a run of corners: the one nearest to (or farthest
// from) the centre among those between its ends; with none between, the
// middle of its single edge is inserted as the corner.
int pointDeCoupure(QVector<point2> &points, QVector<int> &etiquettes, point2 centre, bool loin)
{
    if (points.size() < 3) {
        points.insert(1, entre(points[0], points[1], 0.5));
        etiquettes.insert(1, etiquettes[0]);
        return 1;
    }
    int choisi = 1;
    for (int k = 2; k + 1 < points.size(); ++k) {
        const double r = rayonDe(centre, points[k]), rc = rayonDe(centre, points[choisi]);
        if (loin ? r > rc : r < rc)
            choisi = k;
    }
    return choisi;
}

// Corners from..to of a run, and the labels of the edges between them.
void extraire(const QVector<point2> &points, const QVector<int> &etiquettes, int de, int a,
              QVector<point2> &interieurs, QVector<int> &labels)
{
    for (int k = de + 1; k < a; ++k)
        interieurs.append(points[k]);
    for (int k = de; k < a; ++k)
        labels.append(etiquettes[k]);
}

void renverser(QVector<point2> &points, QVector<int> &etiquettes)
{
    std::reverse(points.begin(), points.end());
    std::reverse(etiquettes.begin(), etiquettes.end());
}

// The corners of the lower end, from A to B, in the run points[de..a].
void chaineBas(face &f, const QVector<point2> &points, const QVector<int> &etiquettes, int de,
               int a)
{
    f.A = points[de];
    f.B = points[a];
    extraire(points, etiquettes, de, a, f.bas, f.etiquettesBas);
}

// The corners of the upper end in the run points[de..a], running from C to
// D, kept from D to C.
void chaineHaut(face &f, const QVector<point2> &points, const QVector<int> &etiquettes, int de,
                int a)
{
    f.C = points[de];
    f.D = points[a];
    extraire(points, etiquettes, de, a, f.haut, f.etiquettesHaut);
    renverser(f.haut, f.etiquettesHaut);
}

} // namespace

demiPlan demiPlanPar(point2 p, point2 q, point2 dedans, int etiquette)
{
    const double ux = q.x - p.x, uy = q.y - p.y;
    const double l = std::hypot(ux, uy);
    demiPlan d{-uy / l, ux / l, 0, etiquette};
    d.c = -(d.a * p.x + d.b * p.y);
    if (valeur(d, dedans) < 0) {
        d.a = -d.a;
        d.b = -d.b;
        d.c = -d.c;
    }
    return d;
}

face decouper(point2 centre, double rI, double rE, const QVector<demiPlan> &demiPlans)
{
    face f;
    const QVector<sommet> polygone = polygoneConvexe(centre, rE, demiPlans);
    if (polygone.isEmpty())
        return f;
    const QVector<trace> traces = tracesDedans(morceauxBord(polygone, centre, rI, rE));
    if (traces.isEmpty()) {
        // No edge of the polygon in the ring: the ring lies wholly outside
        // it, or wholly inside, which no outline of corners draws.
        const point2 essai{centre.x, centre.y + 0.5 * (rI + rE)};
        f.traceable = std::any_of(demiPlans.begin(), demiPlans.end(),
                                  [&](const demiPlan &d) { return valeur(d, essai) < 0; });
        return f;
    }
    f.vide = false;

    if (traces.size() == 1 && traces[0].entree == aucunCercle) {
        // The whole boundary in the ring: no arc is left.
        QVector<point2> points = traces[0].points;
        QVector<int> etiquettes = traces[0].etiquettes;
        points.removeLast();
        int loin = 0;
        for (int k = 1; k < points.size(); ++k)
            if (rayonDe(centre, points[k]) > rayonDe(centre, points[loin]))
                loin = k;
        std::rotate(points.begin(), points.begin() + loin, points.end());
        std::rotate(etiquettes.begin(), etiquettes.begin() + loin, etiquettes.end());
        points.append(points[0]);
        const int pres = pointDeCoupure(points, etiquettes, centre, false);
        chaineBas(f, points, etiquettes, 0, pres);
        chaineHaut(f, points, etiquettes, pres, points.size() - 1);
        return f;
    }

    // Each stretch leaves the ring through a circle and the boundary goes
    // on along it, counter-clockwise on the outer circle and clockwise on
    // the inner one, to the next stretch that enters through that circle.
    auto angle = [&](point2 p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    auto suivante = [&](int k) {
        const trace &t = traces[k];
        const double a = angle(t.points.last());
        int choisie = -1;
        double meilleur = 0;
        for (int j = 0; j < traces.size(); ++j) {
            if (traces[j].entree != t.sortie)
                continue;
            double d = angle(traces[j].points.first()) - a;
            if (t.sortie == cercleInterieur)
                d = -d;
            d = std::fmod(d + 2 * deuxPi, deuxPi);
            if (choisie < 0 || d < meilleur) {
                choisie = j;
                meilleur = d;
            }
        }
        return choisie;
    };
    QVector<int> boucle;
    int arcsExterieurs = 0, arcsInterieurs = 0;
    for (int k = 0; boucle.size() <= traces.size();) {
        boucle.append(k);
        (traces[k].sortie == cercleExterieur ? arcsExterieurs : arcsInterieurs) += 1;
        k = suivante(k);
        if (k < 0) {
            f.traceable = false;
            return f;
        }
        if (k == boucle.first())
            break;
    }
    if (boucle.size() != traces.size() || arcsExterieurs > 1 || arcsInterieurs > 1) {
        f.traceable = false;
        return f;
    }
    f.extrados = arcsExterieurs == 1;
    f.intrados = arcsInterieurs == 1;

    if (traces.size() == 2) {
        // The stretch after the outer arc is the lower end, the other the
        // upper end.
        const int bas = traces[0].entree == cercleExterieur ? 0 : 1;
        const trace &tb = traces[bas], &th = traces[1 - bas];
        chaineBas(f, tb.points, tb.etiquettes, 0, tb.points.size() - 1);
        chaineHaut(f, th.points, th.etiquettes, 0, th.points.size() - 1);
        return f;
    }
    QVector<point2> points = traces[0].points;
    QVector<int> etiquettes = traces[0].etiquettes;
    if (f.extrados) {
        // From A round to D: B and C meet at the corner nearest the centre.
        const int pres = pointDeCoupure(points, etiquettes, centre, false);
        chaineBas(f, points, etiquettes, 0, pres);
        chaineHaut(f, points, etiquettes, pres, points.size() - 1);
    } else {
        // From C round to B: A and D meet at the corner farthest out.
        const int loin = pointDeCoupure(points, etiquettes, centre, true);
        chaineHaut(f, points, etiquettes, 0, loin);
        chaineBas(f, points, etiquettes, loin, points.size() - 1);
    }
    return f;
}

} // namespace decoupeFace
