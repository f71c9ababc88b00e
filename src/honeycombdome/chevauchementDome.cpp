// The overlap check: no rafter may run into another. Each kept rafter is a
// solid bounded by planes and cylinders; the deepest point of one inside a
// turned copy of another is sought by halving boxes of its body.

#include "solideChevron.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace calculDome;

using solide = domenidabeille::solideChevron;

solide::solideChevron(const geometrieChevron &chevron)
    : g(&chevron)
{
    const vecteurDouble &n = g->normale;
    const double cote = produitScalaire(n, g->milieuFace[1] - g->milieuFace[0]) >= 0.0 ? 1.0 : -1.0;
    faces[0] = {cote * n, cote * produitScalaire(n, g->milieuFace[0])};
    faces[1] = {-cote * n, -cote * produitScalaire(n, g->milieuFace[1])};
    epaisseur = std::fabs(produitScalaire(n, g->milieuFace[1] - g->milieuFace[0]));
    poserBout(bouts[0], g->coinsBas, g->pliBas, g->coinsHaut);
    poserBout(bouts[1], g->coinsHaut, g->pliHaut, g->coinsBas);
    debut = std::numeric_limits<double>::infinity();
    fin = -debut;
    auto etendre = [this](const vecteurDouble &x) {
        debut = std::min(debut, g->angleDe(x));
        fin = std::max(fin, g->angleDe(x));
    };
    for (int arete = 0; arete < 4; ++arete) {
        etendre(g->coinsBas[arete]);
        etendre(g->coinsHaut[arete]);
    }
    for (const geometrieChevron::pli *pli : {&g->pliBas, &g->pliHaut})
        if (pli->present)
            for (const vecteurDouble &x : pli->points)
                etendre(x);
    // How far along the arcs each end reaches: the foot up to its
    // highest angle, the head down to its lowest, each a twentieth of
    // the span farther (the cut's curve across an arc may bulge a
    // little past its corners). Where the two reaches meet, the ends
    // cut each other's surfaces and neither stops short: their cuts
    // bound the wood all along.
    const double margeBouts = 0.05 * (fin - debut);
    double portees[2];
    for (int e = 0; e < 2; ++e) {
        const vecteurDouble(&coins)[4] = e == 0 ? g->coinsBas : g->coinsHaut;
        const geometrieChevron::pli &pli = e == 0 ? g->pliBas : g->pliHaut;
        double &portee = portees[e];
        portee = g->angleDe(coins[0]);
        auto porter = [&](const vecteurDouble &x) {
            portee = e == 0 ? std::max(portee, g->angleDe(x)) : std::min(portee, g->angleDe(x));
        };
        for (const vecteurDouble &x : coins)
            porter(x);
        if (pli.present)
            for (const vecteurDouble &x : pli.points)
                porter(x);
        portee += (e == 0 ? 1.0 : -1.0) * margeBouts;
    }
    for (int e = 0; e < 2; ++e) {
        const double sens = e == 0 ? 1.0 : -1.0;
        const vecteurDouble n = sens * (-std::sin(portees[e]) * g->u + std::cos(portees[e]) * g->v);
        bouts[e].auDela = {n, portees[0] < portees[1] ? produitScalaire(n, g->centre)
                                                      : std::numeric_limits<double>::infinity()};
    }
    // A little more each way, so that no point between the ends is
    // left out by rounding; boxes beyond the ends are dropped.
    const double marge = 0.01 * (fin - debut);
    debut -= marge;
    fin += marge;
    for (int c = 0; c < 2; ++c) {
        // The direction of rising angle there, into the span at its
        // start, out of it at its end.
        const double a = c == 0 ? debut : fin, sens = c == 0 ? 1.0 : -1.0;
        const vecteurDouble n = sens * (-std::sin(a) * g->u + std::cos(a) * g->v);
        cotes[c] = {n, produitScalaire(n, g->centre)};
    }
    const double corde = 2.0 * g->rayonExtrados * std::sin(0.5 * (fin - debut));
    const double fleche = g->rayonExtrados * (1.0 - std::cos(0.5 * (fin - debut)));
    centre = point(1.0, 0.5, 0.5 * (debut + fin));
    rayon = std::hypot(0.5 * corde, fleche + (g->rayonExtrados - g->rayonIntrados)) + epaisseur;
}

solide::plan solide::coupe(const vecteurDouble &haut1, const vecteurDouble &bas1,
                           const vecteurDouble &haut2, const vecteurDouble &bas2,
                           const vecteurDouble &dedans)
{
    const vecteurDouble milieu = 0.25 * (haut1 + bas1 + haut2 + bas2);
    vecteurDouble n =
        produitVectoriel((haut1 - bas1) + (haut2 - bas2), (haut2 + bas2) - (haut1 + bas1))
            .normalise();
    if (produitScalaire(n, dedans - milieu) < 0.0)
        n = -1.0 * n;
    return {n, produitScalaire(n, milieu)};
}

void solide::poserBout(bout &b, const vecteurDouble (&coins)[4], const geometrieChevron::pli &pli,
                       const vecteurDouble (&autres)[4])
{
    const vecteurDouble dedans = 0.25 * (autres[0] + autres[1] + autres[2] + autres[3]);
    b.coupes[0] = coupe(coins[0], coins[1], coins[2], coins[3], dedans);
    b.nombre = 1;
    vecteurDouble pli1, pli2;
    if (pli.present) {
        pli1 = pli.points[0];
        pli2 = pli.points[1];
    } else {
        double gauche = 0.0;
        for (const vecteurDouble &x : coins)
            gauche = std::max(gauche, std::fabs(b.coupes[0].distance(x)));
        if (!(gauche > 1e-7))
            return;
        // The diagonal from the inner corner of face 1 to the top corner
        // of face 2, or from the top corner of face 1 to the inner
        // corner of face 2, whichever cuts farther in.
        const bool premiere = b.coupes[0].distance(0.5 * (coins[1] + coins[2]))
                              > b.coupes[0].distance(0.5 * (coins[0] + coins[3]));
        pli1 = premiere ? coins[1] : coins[0];
        pli2 = premiere ? coins[2] : coins[3];
    }
    b.reunion = b.coupes[0].distance(0.5 * (pli1 + pli2)) > 0.0;
    b.coupes[0] = coupe(coins[0], pli1, coins[2], pli2, dedans);
    b.coupes[1] = coupe(pli1, coins[1], pli2, coins[3], dedans);
    b.nombre = 2;
}

double solide::plusProfondDans(const solideChevron &autre, double angle, double ailleurs,
                               bool auPremier) const
{
    const double tolerance = chevauchementCertain, precision = precisionChevauchement;
    const bool certainAilleurs = ailleurs > tolerance;
    const double seuil = certainAilleurs ? ailleurs : chevauchementAdmis;
    double trouve = -std::numeric_limits<double>::infinity();
    auto plusBas = [](const boite &a, const boite &b) { return a.borne < b.borne; };
    std::vector<boite> tas;
    const int morceaux = 4;
    for (int i = 0; i < morceaux; ++i) {
        boite b{{0.0, 1.0},
                {0.0, 1.0},
                {debut + (fin - debut) * i / morceaux, debut + (fin - debut) * (i + 1) / morceaux}};
        b.borne = borner(b, autre, angle, trouve);
        if (b.borne > seuil) {
            tas.push_back(b);
            std::push_heap(tas.begin(), tas.end(), plusBas);
        }
    }
    const double h = g->rayonExtrados - g->rayonIntrados;
    // A bound on the work, for boxes that rounding no longer halves; and
    // once an overlap is certain, here or between other rafters, a few
    // hundred boxes more find its depth, where the solids cross through
    // each other, to within a fraction of it. Until then, a box is
    // dropped only once its bound is within `seuil`.
    int boites = 0, auDela = 0;
    auto garder = [&](const boite &b) {
        return b.borne > (trouve > tolerance ? std::max(seuil, trouve + precision) : seuil);
    };
    while (boites < 1000000 && auDela < 400 && !tas.empty() && garder(tas.front())
           && !(auPremier && trouve > tolerance)) {
        ++boites;
        auDela += trouve > tolerance || certainAilleurs;
        std::pop_heap(tas.begin(), tas.end(), plusBas);
        const boite b = tas.back();
        tas.pop_back();
        const double etendues[3] = {h * (b.r[1] - b.r[0]), epaisseur * (b.w[1] - b.w[0]),
                                    g->rayonExtrados * (b.a[1] - b.a[0])};
        const int axe = int(std::max_element(etendues, etendues + 3) - etendues);
        for (int moitie = 0; moitie < 2; ++moitie) {
            boite c = b;
            double(&bornes)[2] = axe == 0 ? c.r : axe == 1 ? c.w : c.a;
            bornes[1 - moitie] = 0.5 * (bornes[0] + bornes[1]);
            c.borne = borner(c, autre, angle, trouve);
            if (garder(c)) {
                tas.push_back(c);
                std::push_heap(tas.begin(), tas.end(), plusBas);
            }
        }
    }
    return trouve;
}

// A part of a box that the ends keep: the planes of the ends' cuts that
// bound it.
struct solide::partieBoite
{
    int plans[4] = {};
    int nombre = 0;
};

// A box as borner weighs it: its corners, here and turned into the other
// solid's place, the bulge of its arcs, the distances of its corners to
// the planes of this solid's ends, and its parts that the ends keep.
struct solide::boiteEnCours
{
    double c = 0.0, s = 0.0;
    // Corner i has r at bit 0, w at bit 1, a at bit 2.
    vecteurDouble coins[8], tournes[8];
    double bombe = 0.0;
    double aux[6][8];
    // For each part, the cuts that part the corners.
    partieBoite coupants[9];
    int parties = 0;
    bool coinGarde[8] = {};
    // For each of those cuts, its corners within the bulge of its kept side,
    // each followed by where its edges to the corners beyond cross the cut
    // moved out by the bulge: the fraction of the way to that corner (j
    // negative for the corner itself). Worked once for every plane of the
    // other solid the box is weighed against.
    struct passage
    {
        int i, j;
        double t;
    };
    passage passages[6][24];
    int nombrePassages[6] = {};

    vecteurDouble tourne(const vecteurDouble &x) const
    {
        return vecteurDouble(x.x * c - x.y * s, x.x * s + x.y * c, x.z);
    }
};

double solide::borner(const boite &b, const solideChevron &autre, double angle,
                      double &trouve) const
{
    boiteEnCours e;
    poserBoite(b, angle, e);
    partagerBoite(e);
    if (e.parties == 0)
        return -std::numeric_limits<double>::infinity();
    poserLesPassages(e);
    const double borne = borneContre(autre, e);
    // Only a box that may hold a point deeper than an overlap is certain
    // has its points tried: a depth found below that steers nothing of the
    // search, which halves boxes by their bounds until one is found, and a
    // depth above it lies in no box bounded below it (by a nanometre, far
    // beyond rounding).
    if (borne <= chevauchementCertain - 1e-9)
        return borne;
    for (int i = 0; i < 8; ++i)
        if (e.coinGarde[i])
            trouve = std::max(trouve, autre.profondeur(e.tournes[i]));
    essayerLesCoupes(b, autre, e, trouve);
    essayer(point(0.5 * (b.r[0] + b.r[1]), 0.5 * (b.w[0] + b.w[1]), 0.5 * (b.a[0] + b.a[1])), autre,
            e, trouve);
    return borne;
}

// The planes of this solid's ends: cut p of end p / 2 for p below 4, the
// half-plane past the reach of end p - 4 beyond.
const solide::plan &solide::planDuBout(int p) const
{
    return p < 4 ? bouts[p / 2].coupes[p % 2] : bouts[p - 4].auDela;
}

// The box's corners, the bulge of its arcs and the distances of its
// corners to the planes of the ends.
void solide::poserBoite(const boite &b, double angle, boiteEnCours &e) const
{
    e.c = std::cos(-angle);
    e.s = std::sin(-angle);
    const double cosinus[2] = {std::cos(b.a[0]), std::cos(b.a[1])};
    const double sinus[2] = {std::sin(b.a[0]), std::sin(b.a[1])};
    for (int i = 0; i < 8; ++i) {
        e.coins[i] =
            point(b.r[i & 1], b.w[(i >> 1) & 1], cosinus[(i >> 2) & 1], sinus[(i >> 2) & 1]);
        e.tournes[i] = e.tourne(e.coins[i]);
    }
    e.bombe = g->rayonExtrados * (1.0 - std::cos(0.5 * (b.a[1] - b.a[0])));
    for (int p = 0; p < 6; ++p)
        if (p >= 4 || p % 2 < bouts[p / 2].nombre)
            for (int i = 0; i < 8; ++i)
                e.aux[p][i] = planDuBout(p).distance(e.coins[i]);
}

// The parts of the box that the ends keep: each end keeps what its cut
// keeps, what both keep, or what either keeps (two parts), and what lies
// past its reach (one part more); and the corners some part keeps.
void solide::partagerBoite(boiteEnCours &e) const
{
    const double bombe = e.bombe;
    // A box wholly past an end's reach (but for the arcs' bulge) is
    // kept whole by that end; one wholly short of it, by its cuts alone.
    partieBoite options[2][3];
    int nombreOptions[2] = {1, 1};
    for (int b = 0; b < 2; ++b) {
        int auDela = 0;
        for (int i = 0; i < 8; ++i)
            auDela += e.aux[4 + b][i] >= -bombe;
        if (auDela == 8) {
            options[b][0] = {{4 + b}, 1};
            continue;
        }
        if (bouts[b].nombre == 1)
            options[b][0] = {{2 * b}, 1};
        else if (bouts[b].reunion) {
            options[b][0] = {{2 * b}, 1};
            options[b][1] = {{2 * b + 1}, 1};
            nombreOptions[b] = 2;
        } else
            options[b][0] = {{2 * b, 2 * b + 1}, 2};
        if (auDela > 0)
            options[b][nombreOptions[b]++] = {{4 + b}, 1};
    }
    // For each part, the cuts that part the corners; a part whose corners
    // some cut leaves all out is empty.
    for (int oa = 0; oa < nombreOptions[0]; ++oa)
        for (int od = 0; od < nombreOptions[1]; ++od) {
            partieBoite plans = options[0][oa], partage;
            for (int i = 0; i < options[1][od].nombre; ++i)
                plans.plans[plans.nombre++] = options[1][od].plans[i];
            bool vide = false;
            for (int n = 0; n < plans.nombre; ++n) {
                const int p = plans.plans[n];
                int dedans = 0;
                for (int i = 0; i < 8; ++i)
                    dedans += e.aux[p][i] >= -bombe;
                if (dedans == 0)
                    vide = true;
                else if (dedans < 8)
                    partage.plans[partage.nombre++] = p;
            }
            if (vide)
                continue;
            // A part that no cut parts holds the whole box: no other part
            // bounds it further.
            if (partage.nombre == 0)
                e.parties = 0;
            if (e.parties == 0 || e.coupants[0].nombre > 0)
                e.coupants[e.parties++] = partage;
            for (int i = 0; i < 8; ++i) {
                bool garde = true;
                for (int n = 0; n < plans.nombre; ++n)
                    garde = garde && e.aux[plans.plans[n]][i] >= 0.0;
                e.coinGarde[i] = e.coinGarde[i] || garde;
            }
        }
}

void solide::essayer(const vecteurDouble &x, const solideChevron &autre, const boiteEnCours &e,
                     double &trouve) const
{
    if (profondeur(x) >= -1e-9)
        trouve = std::max(trouve, autre.profondeur(e.tourne(x)));
}

// Where the box's edges cross the ends' cuts: along the arcs, on the arc
// itself.
void solide::essayerLesCoupes(const boite &b, const solideChevron &autre, boiteEnCours &e,
                              double &trouve) const
{
    for (int partie = 0; partie < e.parties; ++partie)
        for (int n = 0; n < e.coupants[partie].nombre; ++n)
            for (int i = 0, p = e.coupants[partie].plans[n]; i < 8; ++i)
                for (int bit = 1; bit < 8; bit <<= 1) {
                    const int j = i | bit;
                    if (j == i || (e.aux[p][i] >= 0.0) == (e.aux[p][j] >= 0.0))
                        continue;
                    if (bit == 4)
                        essayer(surLArc(b, i, planDuBout(p)), autre, e, trouve);
                    else {
                        const double t = e.aux[p][i] / (e.aux[p][i] - e.aux[p][j]);
                        essayer((1.0 - t) * e.coins[i] + t * e.coins[j], autre, e, trouve);
                    }
                }
}

void solide::poserLesPassages(boiteEnCours &e) const
{
    const double bombe = e.bombe;
    bool poses[6] = {};
    for (int numero = 0; numero < e.parties; ++numero)
        for (int n = 0; n < e.coupants[numero].nombre; ++n) {
            const int p = e.coupants[numero].plans[n];
            if (poses[p])
                continue;
            poses[p] = true;
            int &nombre = e.nombrePassages[p];
            for (int i = 0; i < 8; ++i) {
                if (e.aux[p][i] < -bombe)
                    continue;
                e.passages[p][nombre++] = {i, -1, 0.0};
                for (int j = 0; j < 8; ++j)
                    if (e.aux[p][j] < -bombe)
                        e.passages[p][nombre++] = {
                            i, j, (e.aux[p][i] + bombe) / (e.aux[p][i] - e.aux[p][j])};
            }
        }
}

// How deep a plane of the other solid may go over the box.
double solide::auPlusHaut(const boiteEnCours &e, const plan &q) const
{
    const double bombe = e.bombe;
    double v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = q.distance(e.tournes[i]);
    double haut = -std::numeric_limits<double>::infinity();
    for (int numero = 0; numero < e.parties; ++numero) {
        const partieBoite &partage = e.coupants[numero];
        double partie = std::numeric_limits<double>::infinity();
        for (int n = 0; n < partage.nombre; ++n) {
            const int p = partage.plans[n];
            double dessus = -std::numeric_limits<double>::infinity();
            for (int k = 0; k < e.nombrePassages[p]; ++k) {
                const boiteEnCours::passage &x = e.passages[p][k];
                dessus = std::max(dessus, x.j < 0 ? v[x.i] : v[x.i] + x.t * (v[x.j] - v[x.i]));
            }
            partie = std::min(partie, dessus);
        }
        if (partage.nombre == 0)
            partie = *std::max_element(v, v + 8);
        haut = std::max(haut, partie);
    }
    return haut + bombe;
}

// The bound of the box against the other solid's faces, ends and arcs.
double solide::borneContre(const solideChevron &autre, const boiteEnCours &e) const
{
    const double bombe = e.bombe;
    // A box wholly beyond the span of the other's arcs holds none of it.
    for (const plan &cote : autre.cotes) {
        bool dehors = true;
        for (const vecteurDouble &x : e.tournes)
            dehors = dehors && cote.distance(x) < -bombe;
        if (dehors)
            return -std::numeric_limits<double>::infinity();
    }
    double borne = std::min(auPlusHaut(e, autre.faces[0]), auPlusHaut(e, autre.faces[1]));
    for (const bout &f : autre.bouts) {
        double surLeBout = auPlusHaut(e, f.coupes[0]);
        if (f.nombre == 2) {
            const double d = auPlusHaut(e, f.coupes[1]);
            surLeBout = f.reunion ? std::max(surLeBout, d) : std::min(surLeBout, d);
        }
        // Past its reach the end bounds nothing: worked only where its
        // cuts would lower the bound.
        if (surLeBout < borne)
            borne = std::min(borne, std::max(surLeBout, auPlusHaut(e, f.auDela)));
    }
    // The distance to the other's axis: at most its largest at a corner,
    // being convex; at least the reach along the axis's radius through the
    // box's middle corner, a plane.
    const geometrieChevron &h = *autre.g;
    auto surAxe = [&h](const vecteurDouble &x, double &pu, double &pv) {
        pu = produitScalaire(x - h.centre, h.u);
        pv = produitScalaire(x - h.centre, h.v);
        return std::hypot(pu, pv);
    };
    const vecteurDouble(&tournes)[8] = e.tournes;
    // The farthest corner by the squares of the distances, which take no
    // root: only those not clearly nearer than the farthest take one.
    double carres[8], plusGrand = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < 8; ++i) {
        const double u = produitScalaire(tournes[i] - h.centre, h.u);
        const double v = produitScalaire(tournes[i] - h.centre, h.v);
        carres[i] = u * u + v * v;
        plusGrand = std::max(plusGrand, carres[i]);
    }
    double loin = 0.0, pu = 0.0, pv = 0.0;
    for (int i = 0; i < 8; ++i)
        if (carres[i] >= plusGrand * (1.0 - 1e-10))
            loin = std::max(loin, surAxe(tournes[i], pu, pv));
    const double r = surAxe(0.125
                                * (tournes[0] + tournes[1] + tournes[2] + tournes[3] + tournes[4]
                                   + tournes[5] + tournes[6] + tournes[7]),
                            pu, pv);
    if (r > 0.0) {
        const vecteurDouble n = (pu / r) * h.u + (pv / r) * h.v;
        borne = std::min(
            borne, auPlusHaut(e, {-1.0 * n, -(h.rayonExtrados + produitScalaire(n, h.centre))}));
    }
    return std::min(borne, loin - h.rayonIntrados + bombe);
}

vecteurDouble solide::surLArc(const boite &b, int i, const plan &q) const
{
    const double w = b.w[(i >> 1) & 1];
    const double rayonArc = g->rayonIntrados + b.r[i & 1] * (g->rayonExtrados - g->rayonIntrados);
    const vecteurDouble c = (1.0 - w) * g->centreFace[0] + w * g->centreFace[1];
    const double x = rayonArc * produitScalaire(q.normale, g->u);
    const double y = rayonArc * produitScalaire(q.normale, g->v);
    const double k = q.niveau - produitScalaire(q.normale, c);
    const double l = std::hypot(x, y);
    const double ecart = std::acos(std::clamp(k / l, -1.0, 1.0));
    const double milieu = 0.5 * (b.a[0] + b.a[1]);
    double a = anglePres(std::atan2(y, x) + ecart, milieu);
    const double autreAngle = anglePres(std::atan2(y, x) - ecart, milieu);
    if (std::fabs(autreAngle - milieu) < std::fabs(a - milieu))
        a = autreAngle;
    return point(b.r[i & 1], w, std::clamp(a, b.a[0], b.a[1]));
}

// No rafter may run into another: every kept type's solid against every
// copy round the axis of every type near it (its own ring's neighbours,
// the rows above and below and farther). The deepest overlap found beyond
// what a built dome may keep names the two types and its depth.
bool domenidabeille::chevronsSansChevauchement(const QVector<geometrieChevron> &geometries)
{
    std::vector<solideChevron> solides;
    solides.reserve(geometries.size());
    for (const geometrieChevron &g : geometries)
        solides.emplace_back(g);
    double pire = 0.0;
    for (int j = 0; j < int(solides.size()); ++j)
        for (int m = 0; m < nombreLosanges; ++m) {
            const double angle = m * pasAngulaire;
            const vecteurDouble centre = solides[j].centre.tourneAutourZ(angle);
            for (int k = 0; k < int(solides.size()); ++k) {
                if (k == j && m == 0)
                    continue;
                if ((solides[k].centre - centre).longueur() > solides[k].rayon + solides[j].rayon)
                    continue;
                const double p =
                    solides[k].plusProfondDans(solides[j], angle, pire, premierChevauchement);
                if (p > pire) {
                    pire = p;
                    typeChevauchant = k;
                    typeChevauche = j;
                }
                if (premierChevauchement && pire > chevauchementCertain) {
                    profondeurChevauchement = pire;
                    return false;
                }
            }
        }
    profondeurChevauchement = pire;
    return !(pire > chevauchementCertain);
}
