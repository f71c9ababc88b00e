#include "domenidabeille.h"

#include "issuesDome.h"

#include <QMatrix4x4>
#include <QObject>
#include <QVarLengthArray>
#include <QVector4D>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "complexe.h"
#include "geometrie.h"

using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

// Far more rows than any dome of the form's ranges needs; a recurrence that
// has not reached the sill by then never will.
constexpr int nombreMaximumRangees = 2000;

// The true value of pi, for the angles that only the geometry reads.
constexpr double piExact = 3.141592653589793;

// The deepest overlap between two rafters that a built dome may keep, in
// metres. Two rafters are refused once a point of one is found deeper in
// the other than that less 0.01 mm (a search that had to settle the depth
// exactly at the limit would not end); the depth of a refusal is sought to
// within 0.05 mm.
constexpr double chevauchementAdmis = 5e-4;
constexpr double chevauchementCertain = chevauchementAdmis - 1e-5;
constexpr double precisionChevauchement = 5e-5;

bool estFini(double v)
{
    return std::isfinite(v);
}

bool estFini(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool estFini(const QQuaternion &q)
{
    return std::isfinite(q.scalar()) && estFini(q.vector());
}

// The representative of the angle a nearest to reference.
double anglePres(double a, double reference)
{
    return a - 2.0 * piExact * std::round((a - reference) / (2.0 * piExact));
}

// Where the four corners of an end go: end A to VA, VB, WA, WB, end D to
// VD, VC, WD, WC, in the order top face 1, inner face 1, top face 2, inner
// face 2.
const typeChevronDome::Coin *placesExtremite(bool extremiteA)
{
    using T = typeChevronDome;
    static const T::Coin places[2][4] = {{T::VD, T::VC, T::WD, T::WC},
                                         {T::VA, T::VB, T::WA, T::WB}};
    return places[extremiteA ? 1 : 0];
}

// The point of the face line through a and b at the ordinate y of the board.
// A line whose two points coincide is a footprint that does not exist (no
// neighbour on that side) and stays at the origin; a line square to the
// board edges keeps the x of its points.
QVector3D pointTrait(const QVector3D &a, const QVector3D &b, double y)
{
    if (a.y() == b.y())
        return QVector3D();
    if (a.x() == b.x())
        return QVector3D(a.x(), float(y), a.z());
    return pointDroiteAHauteur(a, b, y);
}

// The board rectangle holds every corner and crease of the rafter drawn on
// it.
bool planchePorteChevron(const typeChevronDome &t)
{
    const float marge = 1e-4f;
    const QVector3D &A = t.rectangle[0];
    const QVector3D &C = t.rectangle[2];
    auto dehors = [&](const QVector3D &c) {
        return c.x() < -marge || c.x() > C.x() + marge || c.y() < -marge || c.y() > A.y() + marge;
    };
    for (const QVector3D &c : t.coins)
        if (dehors(c))
            return false;
    for (const typeChevronDome::pliExtremite &pli : t.plis)
        if (pli.present && (dehors(pli.face1) || dehors(pli.face2)))
            return false;
    return C.x() > 0.0f && A.y() > 0.0f;
}

// Where the line through a1 and a2 comes nearest the line through b1 and
// b2: their crossing, for two lines of one plane.
vecteurDouble croisementDroites(const vecteurDouble &a1, const vecteurDouble &a2,
                                const vecteurDouble &b1, const vecteurDouble &b2)
{
    const vecteurDouble u = a2 - a1, v = b2 - b1, w = a1 - b1;
    const double uu = produitScalaire(u, u), uv = produitScalaire(u, v);
    const double vv = produitScalaire(v, v), uw = produitScalaire(u, w);
    const double vw = produitScalaire(v, w);
    const double s = (uv * vw - vv * uw) / (uu * vv - uv * uv);
    return a1 + s * u;
}

bool typeFini(const typeChevronDome &t)
{
    const QVector3D points[] = {
        t.noeudMilieu,     t.extremiteBas, t.extremiteHaut,  t.milieuFace1,    t.milieuFace2,
        t.centreArc,       t.normale,      t.centreArcFace1, t.centreArcFace2, t.centreArcPlanche,
        t.translationPose, t.pointO,       t.pointO2};
    for (const QVector3D &p : points)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.coins3D)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.empreinteHaut3D)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.empreinteBas3D)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.coins)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.rectangle)
        if (!estFini(p))
            return false;
    for (const QVector3D &p : t.traits)
        if (!estFini(p))
            return false;
    for (const typeChevronDome::pliExtremite &pli : t.plisExtremites)
        if (!estFini(pli.face1) || !estFini(pli.face2))
            return false;
    for (const typeChevronDome::pliExtremite &pli : t.plis)
        if (!estFini(pli.face1) || !estFini(pli.face2))
            return false;
    const double valeurs[] = {
        t.rayonExtrados,    t.rayonIntrados,    t.retombeePlanche,   t.longueurPlanche,
        t.epaisseurPlanche, t.angleTracageA,    t.angleTracageD,     t.angleCoupeA,
        t.angleCoupeD,      t.angleTracagePliA, t.angleTracagePliD,  t.angleCoupePliA,
        t.angleCoupePliD,   t.jeuTonoo,         t.descenteSousTonoo, t.depassementTonoo};
    for (double v : valeurs)
        if (!estFini(v))
            return false;
    return estFini(t.rotationPose);
}

} // namespace

// One rafter type in double precision while its ends are cut: its circle
// and faces, and each of its four edges (top face 1, inner face 1, top face
// 2, inner face 2) as the circle of its face about the face's arc centre,
// by the angle about the normal from the direction of the node, the angle
// rising from the lower end towards the upper end.
struct domenidabeille::geometrieChevron
{
    vecteurDouble noeud, bas, haut, centre, normale;
    vecteurDouble milieuFace[2], centreFace[2];
    double rayonExtrados = 0.0, rayonIntrados = 0.0;
    vecteurDouble u, v;
    double angleBas = 0.0, angleHaut = 0.0;
    // The angle of each edge's lower and upper corner, and the corners.
    double anglesBas[4] = {}, anglesHaut[4] = {};
    vecteurDouble coinsBas[4], coinsHaut[4];
    // Where the neighbours' faces meet the edges, before the sill or the
    // tonoo may stop them sooner: the neighbours' footprints.
    vecteurDouble croisementsBas[4], croisementsHaut[4];
    int aretesSurSabliere = 0, aretesSurTonoo = 0;
    // An end of two flat saw cuts: where its crease meets face 1 and face
    // 2; its top edges end on the first cut, its inner edges on the second.
    struct pli
    {
        bool present = false;
        vecteurDouble points[2];
        // The types of the rafters the two cuts bear on, -1 for the tonoo.
        int contre[2] = {-1, -1};
    };
    pli pliBas, pliHaut;
    // The edges that the sill top stops, and those that the saw cut on the
    // tonoo stops.
    bool surSabliere[4] = {}, surTonoo[4] = {};
    // The heights of the lowest and highest points of the end on that saw
    // cut.
    double plusBasSurTonoo = std::numeric_limits<double>::infinity();
    double plusHautSurTonoo = -std::numeric_limits<double>::infinity();
    // The planes that cut the foot, their normals towards the head: the
    // face of the rafter below that the edges meet, the sill top.
    QVector<std::pair<vecteurDouble, vecteurDouble>> coupesPied;
    bool impossible = false;
    // A head that never goes into the tonoo's circle.
    bool tonooManque = false;
    // How far couperMieuxSurTonoo and couperSurTonooEtVoisin may tilt the
    // cuts of a head on the tonoo from the chord's saw cut (none: the
    // chord's cut is kept), and how far the cuts they kept are tilted.
    double inclinaisonPermise = std::numeric_limits<double>::infinity();
    double inclinaisonRetenue = 0.0;
    // Whether each of the two cuts of a head on the tonoo alone need only
    // leave the edges it ends running forwards from the foot, and whether
    // the cuts kept cross the other's edges before it.
    bool seulesSesAretes = true;
    bool aretesCroisees = false;
    // Whether the cuts of a head on the tonoo are also sought from starts
    // spread over their tilts, and whether its cuts are left more than a
    // centimetre off the ring beyond the edges' course.
    bool departsEparpilles = false;
    bool auDelaDuCentimetre = false;

    double rayon(int arete) const { return arete % 2 == 0 ? rayonExtrados : rayonIntrados; }
    vecteurDouble point(int arete, double angle) const
    {
        return centreFace[arete / 2] + rayon(arete) * (std::cos(angle) * u + std::sin(angle) * v);
    }
    double angleDe(const vecteurDouble &p) const
    {
        const vecteurDouble d = p - centre;
        return std::atan2(produitScalaire(d, v), produitScalaire(d, u));
    }
};

// A neighbour, between the planes of its two faces.
struct domenidabeille::voisinCoupe
{
    vecteurDouble faces[2], normale;
    // The neighbour itself, where its arcs bound what bears on it, and its
    // type.
    const geometrieChevron *chevron = nullptr;
    int type = -1;
};

namespace {

using geometrieChevron = domenidabeille::geometrieChevron;
using voisinCoupe = domenidabeille::voisinCoupe;

// A cutting plane, its normal pointing to the side where the rafter is
// kept.
struct planCoupe
{
    vecteurDouble point, normale;
};

// The corners of a flat polygon in order around it, held without an
// allocation up to sixteen.
constexpr int coinsSansAllocation = 16;
using contour = QVarLengthArray<vecteurDouble, coinsSansAllocation>;

// An edge's circle against the cutting planes of one normal: what does not
// depend on the plane's point, worked once where many parallel planes are
// tried.
struct traverseePlan
{
    double a = 0.0, b = 0.0, l = 0.0, direction = 0.0;

    traverseePlan() = default;
    traverseePlan(const geometrieChevron &g, int arete, const vecteurDouble &normale)
    {
        const double r = g.rayon(arete);
        a = r * produitScalaire(normale, g.u);
        b = r * produitScalaire(normale, g.v);
        l = std::hypot(a, b);
        direction = std::atan2(b, a);
    }

    // passagePlan for a plane of the normal this was worked for.
    double passage(const geometrieChevron &g, int arete, const planCoupe &plan, bool entrant,
                   double reference) const
    {
        const double k = produitScalaire(plan.normale, g.centreFace[arete / 2] - plan.point);
        if (!(std::fabs(k) <= l))
            return std::nan("");
        const double ecart = std::acos(-k / l);
        return anglePres(direction + (entrant ? -ecart : ecart), reference);
    }
};

// The four edges against the cutting planes of one normal.
struct traverseesPlan
{
    vecteurDouble normale;
    traverseePlan aretes[4];

    traverseesPlan(const geometrieChevron &g, const vecteurDouble &n)
        : normale(n)
    {
        for (int arete = 0; arete < 4; ++arete)
            aretes[arete] = traverseePlan(g, arete, n);
    }
};

// Where an edge enters (entrant) or leaves the kept side of the cutting
// plane as its angle rises: the one angle of the circle where it does so,
// taken next to reference. Not a number when the edge's circle misses the
// plane.
double passagePlan(const geometrieChevron &g, int arete, const planCoupe &plan, bool entrant,
                   double reference)
{
    return traverseePlan(g, arete, plan.normale).passage(g, arete, plan, entrant, reference);
}

// Where the edge meets a neighbour: where it goes into the neighbour's
// board, through either face, as its angle rises (upper end) or falls
// (lower end, entrant): the crossing next to reference, or, from a depart
// that is a number, the first one above it. A rafter meets its neighbour
// on the face turned towards it, which is the other face where the lattice
// brings it from the far side. Not a number when the edge misses both.
double passageVoisin(const geometrieChevron &g, int arete, const voisinCoupe &voisin, bool entrant,
                     double reference, double depart, double fin, int &faceAtteinte)
{
    double proche = std::nan(""), premier = std::nan("");
    int faceProche = -1, facePremier = -1;
    for (int face = 0; face < 2; ++face) {
        const vecteurDouble &point = voisin.faces[face], &autre = voisin.faces[1 - face];
        const vecteurDouble dehors = produitScalaire(voisin.normale, point - autre) >= 0.0
                                         ? voisin.normale
                                         : -1.0 * voisin.normale;
        const double angle = passagePlan(g, arete, planCoupe{point, dehors}, entrant, reference);
        // Just past that angle the edge lies between the two faces: a
        // millionth of a radian on, no more than 10 micrometres along the
        // edge, which for a nearly straight rafter of a radius of
        // kilometres a millionth would carry through the whole neighbour.
        const double pas = std::min(1e-6, 1e-5 / g.rayon(arete)) * (entrant ? -1.0 : 1.0);
        const vecteurDouble suite = g.point(arete, angle + pas);
        if (!(produitScalaire(dehors, suite - point) < 0.0
              && produitScalaire(dehors, suite - autre) > 0.0))
            continue;
        if (!(std::fabs(angle - reference) >= std::fabs(proche - reference))) {
            proche = angle;
            faceProche = face;
        }
        const double suivant =
            depart
            + std::fmod(std::fmod(angle - depart, 2.0 * piExact) + 2.0 * piExact, 2.0 * piExact);
        if (suivant <= fin && !(suivant >= premier)) {
            premier = suivant;
            facePremier = face;
        }
    }
    faceAtteinte = estFini(premier) ? facePremier : faceProche;
    return estFini(premier) ? premier : proche;
}

// Horizontal distances from the axis compared by their squares, which take
// no root: two squares clearly apart give distances apart the same way as
// rayonHorizontal gives them, its rounding and theirs being far finer than
// the margin; only nearer ones are compared by rayonHorizontal itself.
double carreHorizontal(const vecteurDouble &p)
{
    return p.x * p.x + p.y * p.y;
}

// The square above which a square lies clearly farther than c.
double auDelaDuCarre(double c)
{
    return c + (1e-10 * c + 1e-300);
}

// Whether p lies nearer the axis than r: p.rayonHorizontal() < r.
bool dansLeCylindre(const vecteurDouble &p, double r)
{
    const double c = carreHorizontal(p), rr = r * r;
    if (r > 0.0 && auDelaDuCarre(c) < rr)
        return true;
    if (r >= 0.0 && c > auDelaDuCarre(rr))
        return false;
    return p.rayonHorizontal() < r;
}

// Whether p lies nearer the axis than q: p.rayonHorizontal() <
// q.rayonHorizontal().
bool plusPresDeLAxeQue(const vecteurDouble &p, const vecteurDouble &q)
{
    const double cp = carreHorizontal(p), cq = carreHorizontal(q);
    if (auDelaDuCarre(cp) < cq)
        return true;
    if (cp > auDelaDuCarre(cq))
        return false;
    return p.rayonHorizontal() < q.rayonHorizontal();
}

// The samples along an edge between two angles, a multiple of 16.
constexpr int echantillons = 256;

// The horizontal distances from the axis of the edge at the angles
// depart + (fin - depart) * i / echantillons, i from 0 to echantillons,
// each within the bound returned of rayonHorizontal at g.point, which
// takes a sine and a cosine: here the sines and cosines of every
// sixteenth angle and of the sixteen steps after it give the others by
// the sum of angles. The bound is fifty times what the rounding of both
// ways and of the angles themselves may part them by.
double distancesApprochees(const geometrieChevron &g, int arete, double depart, double fin,
                           double (&distances)[echantillons + 1])
{
    const double etendue = fin - depart;
    double cosPas[16], sinPas[16];
    for (int j = 0; j < 16; ++j) {
        const double d = etendue * j / echantillons;
        cosPas[j] = std::cos(d);
        sinPas[j] = std::sin(d);
    }
    const vecteurDouble &c = g.centreFace[arete / 2];
    const double r = g.rayon(arete);
    for (int k = 0; k <= echantillons; k += 16) {
        const double a = depart + etendue * k / echantillons;
        const double ca = std::cos(a), sa = std::sin(a);
        for (int j = 0; j < 16 && k + j <= echantillons; ++j) {
            const double co = ca * cosPas[j] - sa * sinPas[j];
            const double si = sa * cosPas[j] + ca * sinPas[j];
            const double x = c.x + r * (co * g.u.x + si * g.v.x);
            const double y = c.y + r * (co * g.u.y + si * g.v.y);
            distances[k + j] = std::sqrt(x * x + y * y);
        }
    }
    return 1e-13 * (c.longueur() + std::fabs(r) * (g.u.longueur() + g.v.longueur()))
           * (2.0 + std::fabs(depart) + std::fabs(fin));
}

// The first angle from depart towards fin where the edge crosses the
// vertical cylinder of radius rayon about the axis, in or out; not a
// number when it stays on one side down to fin. A sample whose distance,
// within its bound, lies clearly on the side of the start is passed.
double passageCylindre(const geometrieChevron &g, int arete, double rayon, double depart,
                       double fin)
{
    auto dedans = [&](double angle) { return dansLeCylindre(g.point(arete, angle), rayon); };
    const bool auDepart = dedans(depart);
    const int pas = echantillons;
    double approchees[echantillons + 1];
    const double borne = distancesApprochees(g, arete, depart, fin, approchees);
    double avant = depart;
    for (int i = 1; i <= pas; ++i) {
        const double angle = depart + (fin - depart) * i / pas;
        const bool duCoteDuDepart =
            auDepart ? approchees[i] < rayon - borne : approchees[i] > rayon + borne;
        if (!duCoteDuDepart && dedans(angle) != auDepart) {
            double apres = angle;
            for (int b = 0; b < 60; ++b) {
                const double milieu = 0.5 * (avant + apres);
                (dedans(milieu) == auDepart ? avant : apres) = milieu;
            }
            return 0.5 * (avant + apres);
        }
        avant = angle;
    }
    return std::nan("");
}

// The angle between depart and fin where the edge comes nearest the axis.
double plusPresDuCylindre(const geometrieChevron &g, int arete, double depart, double fin)
{
    const int pas = echantillons;
    // The first sample nearest the axis, among those whose distances,
    // within their bound, do not lie clearly beyond the least.
    double approchees[echantillons + 1];
    const double borne = distancesApprochees(g, arete, depart, fin, approchees);
    const double moindre = *std::min_element(approchees, approchees + pas + 1);
    double meilleur = std::nan(""), plusPres = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= pas; ++i) {
        if (approchees[i] > moindre + 2.0 * borne)
            continue;
        const double angle = depart + (fin - depart) * i / pas;
        const double r = g.point(arete, angle).rayonHorizontal();
        if (r < plusPres) {
            plusPres = r;
            meilleur = angle;
        }
    }
    // Golden-section search about the best sample.
    double a = std::max(depart, meilleur - (fin - depart) / pas);
    double b = std::min(fin, meilleur + (fin - depart) / pas);
    for (int i = 0; i < 60; ++i) {
        const double c = b - 0.6180339887498949 * (b - a), d = a + 0.6180339887498949 * (b - a);
        if (plusPresDeLAxeQue(g.point(arete, c), g.point(arete, d)))
            b = d;
        else
            a = c;
    }
    return 0.5 * (a + b);
}

// The first angle from depart towards fin where the edge goes into the
// vertical cylinder of radius rayon from outside: before the point where
// it comes nearest the axis, when that point is inside; that point, from
// depart, is auPlusPres. An edge that starts inside it (a foot nearer the
// axis than the ring, far below it) goes in only after it has come out.
// Not a number when it never goes in.
double entreeCylindre(const geometrieChevron &g, int arete, double rayon, double depart, double fin,
                      double auPlusPres)
{
    if (dansLeCylindre(g.point(arete, depart), rayon)) {
        const double sortie = passageCylindre(g, arete, rayon, depart, fin);
        if (!estFini(sortie))
            return sortie;
        depart = sortie + 1e-9 * (fin > depart ? 1.0 : -1.0);
        auPlusPres = plusPresDuCylindre(g, arete, depart, fin);
    }
    if (!dansLeCylindre(g.point(arete, auPlusPres), rayon))
        return std::nan("");
    return passageCylindre(g, arete, rayon, depart, auPlusPres);
}

// The least horizontal distance from the axis over a flat convex polygon
// (its corners in order around it): the distance squared is convex, so
// the least lies on an edge, unless the polygon holds the point where its
// plane meets the axis. Infinite for an empty polygon.
double plusPresDeLAxe(const contour &polygone, const vecteurDouble &normale)
{
    const int n = polygone.size();
    if (n >= 3 && std::fabs(normale.z) > 1e-12) {
        const vecteurDouble axe(0.0, 0.0, produitScalaire(normale, polygone[0]) / normale.z);
        bool dedans = true;
        for (int i = 0; i < n && dedans; ++i) {
            const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
            const vecteurDouble &c = polygone[(i + 2) % n];
            dedans = produitScalaire(produitVectoriel(b - a, axe - a), normale)
                         * produitScalaire(produitVectoriel(b - a, c - a), normale)
                     >= 0.0;
        }
        if (dedans)
            return 0.0;
    }
    // On each edge, its point nearest the axis; the least distance among
    // those whose squares do not lie clearly above the least.
    contour proches(n);
    double moindre = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(-(a.x * dx + a.y * dy) / l2, 0.0, 1.0) : 0.0;
        proches[i] = vecteurDouble(a.x + t * dx, a.y + t * dy, 0.0);
        moindre = std::min(moindre, carreHorizontal(proches[i]));
    }
    double plusPres = std::numeric_limits<double>::infinity();
    for (const vecteurDouble &p : proches)
        if (carreHorizontal(p) <= auDelaDuCarre(moindre))
            plusPres = std::min(plusPres, p.rayonHorizontal());
    return plusPres;
}

// The part of a convex polygon on the kept side of a cutting plane.
contour coteGarde(const contour &polygone, const planCoupe &plan)
{
    const int n = polygone.size();
    QVarLengthArray<double, coinsSansAllocation> distances(n);
    bool toutGarde = true;
    for (int i = 0; i < n; ++i) {
        distances[i] = produitScalaire(plan.normale, polygone[i] - plan.point);
        toutGarde = toutGarde && distances[i] >= 0.0;
    }
    if (toutGarde)
        return polygone;
    contour garde;
    for (int i = 0; i < n; ++i) {
        const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
        const double da = distances[i], db = distances[(i + 1) % n];
        if (da >= 0.0)
            garde.append(a);
        if ((da >= 0.0) != (db >= 0.0))
            garde.append(a + (da / (da - db)) * (b - a));
    }
    return garde;
}

} // namespace

domenidabeille::domenidabeille() = default;

void domenidabeille::setParametres(int typeDome, double hauteur, double diametreSol,
                                   double diametreTonoo, double rayonCourbure, int nombreLosanges,
                                   double diagonaleDernierLosange, double epaisseurChevron,
                                   double retombeeChevron, double epaisseurTonoo,
                                   double retombeeTonoo, double epaisseurSabliere,
                                   double decalageNoeud, double distanceNoeudTonoo)
{
    parametresDome p;
    p.typeDome = typeDome;
    p.hauteur = hauteur;
    p.diametreSol = diametreSol;
    p.diametreTonoo = diametreTonoo;
    p.rayonCourbure = rayonCourbure;
    p.nombreLosanges = nombreLosanges;
    p.diagonaleDernierLosange = diagonaleDernierLosange;
    p.epaisseurChevron = epaisseurChevron;
    p.retombeeChevron = retombeeChevron;
    p.epaisseurTonoo = epaisseurTonoo;
    p.retombeeTonoo = retombeeTonoo;
    p.epaisseurSabliere = epaisseurSabliere;
    p.decalageNoeud = decalageNoeud;
    p.distanceNoeudTonoo = distanceNoeudTonoo;
    setParametres(p);
}

void domenidabeille::setParametres(const parametresDome &p)
{
    saisie = p;
    hauteur = p.hauteur;
    diametreSol = p.diametreSol;
    diametreTonoo = p.diametreTonoo;
    typeDome = p.typeDome;
    diametreInterieurSabliere = p.diametreSol - 0.2;
    rayonCourbure = p.rayonCourbure;
    nombreLosanges = p.nombreLosanges;
    epaisseurChevron = p.epaisseurChevron / 100.0;
    retombeeChevron = p.retombeeChevron / 100.0;
    epaisseurTonoo = p.epaisseurTonoo / 100.0;
    retombeeTonoo = p.retombeeTonoo / 100.0;
    epaisseurSabliere = p.epaisseurSabliere / 100.0;
    decalageNoeud = p.decalageNoeud / 100.0;
    diagonaleDernierLosange = p.diagonaleDernierLosange / 100.0;
    distanceNoeudTonoo = p.distanceNoeudTonoo / 100.0;
    calculer();
}

// The profile and the rows, then one rafter type per row and its board. The
// computation stops at the first stage that cannot be built, leaving every
// result empty or zero.
void domenidabeille::calculer()
{
    reinitialiserResultats();
    if (nombreLosanges < 1 || !(hauteur > epaisseurSabliere) || !(diametreTonoo < diametreSol)
        || !(diametreTonoo >= 0.0)) {
        abandonner(ParametresImpossibles);
        return;
    }
    if (!calculerProfil()) {
        abandonner(ProfilImpossible);
        return;
    }
    // A profile that goes over its top before it comes back in to the
    // crown edge is built when its rows work out; when they do not, that
    // profile is the reason, which a larger radius flattens.
    if (!calculerAnglesRangees()) {
        abandonner(angleTonoo > PI_SUR_2 ? ProfilTropHaut : RangeesImpossibles);
        return;
    }
    if (!calculerRangees()) {
        abandonner(ChevronsImpossibles);
        return;
    }
    const EtatGeometrie etatChevrons = calculerTypesChevrons();
    if (etatChevrons != GeometrieValide) {
        abandonner(etatChevrons);
        return;
    }
    if (!resultatsFinis()) {
        abandonner(ChevronsImpossibles);
        return;
    }
    etat = GeometrieValide;
    if (derniereRecherche.auDelaDuCentimetre && !premierChevauchement)
        chercherMieuxLesTetes();
}

// A dome built with a head on the tonoo left more than a centimetre off
// the ring beyond its edges' course is reckoned again seeking that head's
// cuts from starts spread over their tilts too: a search too costly for
// the many domes the way out of a refusal tries, which only ask whether a
// dome builds. The new reckoning is kept only where it builds too, with no
// rafter in another before any cut is sought again, so that whether a
// dome builds never depends on it and no head comes out worse.
void domenidabeille::chercherMieuxLesTetes()
{
    const QVector<typeChevronDome> types = typesDeChevrons;
    const double sabliere = diametreInterieurSabliere;
    const int chevauchant = typeChevauchant, chevauche = typeChevauche;
    const double profondeur = profondeurChevauchement;
    const rechercheTetes r = derniereRecherche;
    const bool construit = calculerTypesChevrons(r.inclinaisonTeteDuHaut, r.inclinaisonAutresTetes,
                                                 r.seulesSesAretes, true)
                               == GeometrieValide
                           && resultatsFinis();
    typeChevauchant = chevauchant;
    typeChevauche = chevauche;
    profondeurChevauchement = profondeur;
    if (construit)
        return;
    typesDeChevrons = types;
    diametreInterieurSabliere = sabliere;
}

void domenidabeille::reinitialiserResultats()
{
    centreProfil = QVector2D();
    centreProfil3D = QVector3D();
    abscisseCentre = 0.0;
    hauteurCentre = 0.0;
    angleSabliere = 0.0;
    angleTonoo = 0.0;
    angleArc = 0.0;
    longueurArc = 0.0;
    demiPasAngulaire = 0.0;
    pasAngulaire = 0.0;
    anglesRangees.clear();
    rangees.clear();
    typesDeChevrons.clear();
    typeChevauchant = typeChevauche = 0;
    profondeurChevauchement = 0.0;
    derniereRecherche = rechercheTetes();
    etat = GeometrieValide;
    issueCherchee = false;
    issue.clear();
}

// Nothing of a computation that failed is kept: the results are those of a
// dome without profile, and the sill ring keeps the setter's inner diameter.
// The reason is that of the stage that failed.
void domenidabeille::abandonner(EtatGeometrie etatFinal)
{
    const double rayonDonne = rayonCourbure;
    const int chevauchant = typeChevauchant, chevauche = typeChevauche;
    const double profondeur = profondeurChevauchement;
    reinitialiserResultats();
    typeChevauchant = chevauchant;
    typeChevauche = chevauche;
    profondeurChevauchement = profondeur;
    rayonCourbure = estFini(rayonDonne) ? rayonDonne : 0.0;
    diametreInterieurSabliere = std::max(0.0, diametreSol - 0.2);
    etat = etatFinal;
}

// The profile circle through the sill edge (D/2, S) and the crown edge
// (T/2, H), in double precision: for the spherical dome the circle of the
// two sill edges and the crown edge, centred on the axis; otherwise the
// circle of the given radius whose centre lies on the side of the axis.
bool domenidabeille::calculerProfil()
{
    const double xs = diametreSol / 2.0, zs = epaisseurSabliere;
    const double xt = diametreTonoo / 2.0, zt = hauteur;
    if (typeDome == 0) {
        abscisseCentre = 0.0;
        hauteurCentre = ((xt - xs) * (xt + xs) + (zt - zs) * (zt + zs)) / (2.0 * (zt - zs));
        rayonCourbure = std::hypot(xs, zs - hauteurCentre);
    }
    const double R = rayonCourbure;
    if (!estFini(R) || !(R > 0.0))
        return false;
    const double dx = xt - xs, dz = zt - zs;
    const double corde = std::hypot(dx, dz);
    const double demiCorde = 0.5 * corde;
    if (!(R >= demiCorde))
        return false;
    if (typeDome != 0) {
        // From the chord's middle along its perpendicular towards smaller x,
        // by sqrt(R^2 - (d/2)^2) written as a product.
        const double fleche = std::sqrt((R - demiCorde) * (R + demiCorde));
        const double px = -dz / corde, pz = dx / corde;
        const double sens = px > 0.0 ? -1.0 : 1.0;
        abscisseCentre = 0.5 * (xs + xt) + sens * fleche * px;
        hauteurCentre = 0.5 * (zs + zt) + sens * fleche * pz;
    }
    const double cx = abscisseCentre, cz = hauteurCentre;
    centreProfil = QVector2D(float(cx), float(cz));
    centreProfil3D = QVector3D(float(cx), 0.0f, float(cz));
    angleSabliere = std::atan2(zs - cz, xs - cx);
    angleTonoo = std::atan2(zt - cz, xt - cx);
    angleArc = angleTonoo - angleSabliere;
    pasAngulaire = DEUX_PI / double(nombreLosanges);
    demiPasAngulaire = pasAngulaire * 0.5;
    longueurArc = angleArc * R;
    return estFini(cx) && estFini(cz) && estFini(angleSabliere) && estFini(angleTonoo)
           && angleArc > 0.0;
}

// Row angles from the crown down: the first two node rows from the crown
// distances, then each rafter continued in its plane to the next meridian,
// until a row falls below the sill edge. A recurrence whose angles stop
// decreasing, or are not numbers, never reaches the sill: the rows fail.
bool domenidabeille::calculerAnglesRangees()
{
    const double R = rayonCourbure;
    const double h = demiPasAngulaire;
    const double p = pasAngulaire;

    anglesRangees.append(0.0);
    anglesRangees.append(angleTonoo - distanceNoeudTonoo / R);
    anglesRangees.append(anglesRangees[1] - diagonaleDernierLosange / (2.0 * R));
    if (!estFini(anglesRangees[2]) || anglesRangees[2] < angleSabliere)
        return false;

    for (int i = 3;; ++i) {
        const vecteurDouble P1 = pointExact(anglesRangees[i - 2], p);
        const vecteurDouble P2 = pointExact(anglesRangees[i - 1], h);
        const vecteurDouble U = P2 - P1;
        const vecteurDouble W = centreMeridien(h) - P2;
        const double angle = coupe(P2, produitVectoriel(U, W), U);
        if (!estFini(angle) || !(angle < anglesRangees[i - 1]))
            return false;
        anglesRangees.append(angle);
        if (angleSabliere > angle)
            break;
        if (anglesRangees.size() >= nombreMaximumRangees)
            return false;
    }

    const vecteurDouble P1 = pointExact(anglesRangees[1], -h);
    const vecteurDouble P2 = pointExact(anglesRangees[2], -p);
    const vecteurDouble U = P2 - P1;
    const vecteurDouble W = centreMeridien(-h) - P1;
    anglesRangees[0] = coupe(P1, produitVectoriel(U, W), P1 - P2);
    return estFini(anglesRangees[0]);
}

// The row records, from the sill up, with their shifted nodes and crossing
// points. Rows 1 and 2 are worked first: row 2's crossing is provisional
// until its own turn comes.
bool domenidabeille::calculerRangees()
{
    const int nombre = anglesRangees.size();
    const double h = demiPasAngulaire;

    rangees = QVector<rangeeDome>(nombre);
    for (int k = 0; k < nombre; ++k) {
        rangees[k].angleNoeud = anglesRangees[nombre - 1 - k];
        rangees[k].azimutNoeud = 0.0;
    }

    {
        const vecteurDouble A = pointExact(rangees[2].angleNoeud, 0.0);
        const vecteurDouble B = pointExact(rangees[1].angleNoeud, h);
        rangees[2].azimutCroisement = decalage(B - A, centreMeridien(0.0) - A);

        const double e = rangees[2].azimutCroisement;
        const vecteurDouble P1 = pointExact(rangees[1].angleNoeud, h + e);
        const vecteurDouble P2 = pointExact(rangees[2].angleNoeud, e);
        rangees[2].angleCroisement = coupe(P2, produitVectoriel(P2 - P1, centreMeridien(e) - P2));
    }

    calculerRangee(1);

    // Row 1's crossing point. Without node offset the two rafters meet at
    // the node itself (the plane of the construction would be the meridian
    // plane, which has no trace to cut).
    {
        const double d1 = rangees[1].decalageAzimutal;
        if (d1 == 0.0) {
            rangees[1].angleCroisement = rangees[1].angleNoeud;
        } else {
            const vecteurDouble P1 = pointExact(rangees[1].angleNoeudDecale, 2.0 * d1);
            const vecteurDouble P2 = pointExact(rangees[1].angleNoeud, d1);
            rangees[1].angleCroisement =
                coupe(P2, produitVectoriel(P2 - P1, centreMeridien(d1) - P2));
        }
        rangees[1].azimutCroisement = d1;
    }

    for (int k = 2; k <= nombre - 2; ++k) {
        if (!calculerNoeudsRangee(k))
            return false;
        calculerRangee(k);
    }
    if (!calculerNoeudsRangee(nombre - 1))
        return false;
    calculerRangee(0);

    typesDeChevrons = QVector<typeChevronDome>(nombre);
    return true;
}

// The shifted node of row k: where the rafters of the row above end below.
void domenidabeille::calculerRangee(int k)
{
    const double h = demiPasAngulaire;
    rangeeDome &r = rangees[k];

    const vecteurDouble A = pointExact(r.angleNoeud, 0.0);
    const vecteurDouble W = centreMeridien(0.0) - A;
    vecteurDouble U;
    if (k > 1) {
        const rangeeDome &dessous = rangees[k - 1];
        U = pointExact(dessous.angleNoeudDecale, h - dessous.decalageAzimutal) - A;
    } else {
        const rangeeDome &dessus = rangees[k + 1];
        U = A - pointExact(dessus.angleCroisement, h - dessus.azimutCroisement);
    }

    const double d = decalage(U, W);
    r.decalageAzimutal = d;

    const vecteurDouble X = pointExact(r.angleNoeud, d);
    vecteurDouble Q;
    if (k > 1) {
        const rangeeDome &dessous = rangees[k - 1];
        Q = pointExact(dessous.angleNoeudDecale, dessous.decalageAzimutal - h - d);
    } else {
        const rangeeDome &dessus = rangees[k + 1];
        Q = pointExact(dessus.angleCroisement, h - dessus.azimutCroisement + d);
    }
    r.angleNoeudDecale = coupe(X, produitVectoriel(Q - X, centreMeridien(d) - X));
}

// The crossing point of row k: where the planes of two rafters that start at
// the shifted nodes of row k - 1 cross on the dome surface, the crossing
// nearest the node M of row k. Their common line is taken from the cross
// product of the normals, from the foot of M on it; the heights where it
// meets the surface solve a quartic, each root then refined on the surface
// itself (the quartic also holds the surface mirrored through the axis).
// Its meridian angle and its azimuth are taken about the axis of the dome.
// Without node offset both rafters run through M itself. False when the
// planes give no crossing at all.
bool domenidabeille::calculerNoeudsRangee(int k)
{
    const double h = demiPasAngulaire;
    const double p = pasAngulaire;
    const double R = rayonCourbure;
    const double cx = abscisseCentre;
    const double cz = hauteurCentre;
    const rangeeDome &rj = rangees[k - 1];
    rangeeDome &rk = rangees[k];
    const double dj = rj.decalageAzimutal;

    if (dj == 0.0) {
        rk.angleCroisement = rk.angleNoeud;
        rk.azimutCroisement = 0.0;
        return true;
    }

    const vecteurDouble N0 = pointExact(rj.angleNoeud, 0.0);
    const vecteurDouble A = pointExact(rj.angleNoeudDecale, -dj);
    const vecteurDouble B = pointExact(rj.angleNoeudDecale, p - dj);
    const vecteurDouble M = pointExact(rk.angleNoeud, h);
    const vecteurDouble N1 = produitVectoriel(A - N0, centreMeridien(0.0) - N0);
    const vecteurDouble N2 = produitVectoriel(M - B, centreMeridien(h) - M);
    const vecteurDouble direction = produitVectoriel(N1, N2).normalise();
    // The foot of M: M + a N1 + b N2 on both planes.
    const double g11 = produitScalaire(N1, N1), g12 = produitScalaire(N1, N2);
    const double g22 = produitScalaire(N2, N2);
    const double ecart1 = produitScalaire(N1, N0 - M);
    const double determinant = g11 * g22 - g12 * g12;
    const vecteurDouble pied =
        M + (ecart1 * g22 / determinant) * N1 - (ecart1 * g12 / determinant) * N2;
    if (!pied.estFini() || !direction.estFini())
        return false;

    // Along the line X = pied + t direction: rho^2 = a2 t^2 + a1 t + a0 and
    // the surface (rho - cx)^2 + (z - cz)^2 = R^2 squared out of its root.
    const double a2 = direction.x * direction.x + direction.y * direction.y;
    const double a1 = 2.0 * (pied.x * direction.x + pied.y * direction.y);
    const double a0 = pied.x * pied.x + pied.y * pied.y;
    const double dz = pied.z - cz;
    const double k2 = a2 + direction.z * direction.z;
    const double k1 = a1 + 2.0 * direction.z * dz;
    const double k0 = a0 + dz * dz + (cx - R) * (cx + R);
    const double c4 = 4.0 * cx * cx;
    const QVector<complexe> racines =
        resoudreQuartique(k2 * k2, 2.0 * k2 * k1, k1 * k1 + 2.0 * k2 * k0 - c4 * a2,
                          2.0 * k1 * k0 - c4 * a1, k0 * k0 - c4 * a0);

    auto ecartSurface = [&](double t) {
        const vecteurDouble X = pied + t * direction;
        return std::hypot(X.rayonHorizontal() - cx, X.z - cz) - R;
    };
    double meilleur = std::nan("");
    for (const complexe &racine : racines) {
        double t = racine.partieReelle();
        // Newton's steps on the surface's own distance, by a central slope.
        for (int i = 0; i < 8 && estFini(t); ++i) {
            const double pas = 1e-6 * (1.0 + R);
            const double pente = (ecartSurface(t + pas) - ecartSurface(t - pas)) / (2.0 * pas);
            t -= ecartSurface(t) / pente;
        }
        if (!(std::fabs(ecartSurface(t)) <= 1e-9 * (1.0 + R)))
            continue;
        if (!(std::fabs(t) >= std::fabs(meilleur)))
            meilleur = t;
    }
    if (!estFini(meilleur))
        return false;
    const vecteurDouble X = pied + meilleur * direction;
    rk.angleCroisement = std::atan2(X.z - cz, X.rayonHorizontal() - cx);
    rk.azimutCroisement = std::atan2(std::fabs(X.x * M.y - X.y * M.x), X.x * M.x + X.y * M.y);
    return true;
}

// One rafter type per row, with its end cuts: the feet against the rafters
// below and the sill top; then the types inside the tonoo opening are
// removed, and the heads are cut against what is left, the rafters above
// and the tonoo; the sill ring's inner diameter and the boards follow from
// the kept types. With departsEparpilles, the heads' cuts are also sought
// from starts spread over their tilts, and rafters that run into each
// other end the reckoning, no cut being sought again.
domenidabeille::EtatGeometrie domenidabeille::calculerTypesChevrons(double inclinaisonTeteDuHaut,
                                                                    double inclinaisonAutresTetes,
                                                                    bool seulesSesAretes,
                                                                    bool departsEparpilles)
{
    const int n = rangees.size();
    typesDeChevrons = QVector<typeChevronDome>(n);
    QVector<geometrieChevron> geometries(n);
    for (int i = 0; i < n; ++i) {
        calculerPointsDefinition(i, geometries[i]);
        calculerCercleEtFaces(i, geometries[i]);
        const geometrieChevron &g = geometries[i];
        if (!estFini(g.rayonExtrados) || !g.normale.estFini() || !g.u.estFini() || !g.v.estFini())
            return ChevronsImpossibles;
        if (!(g.rayonIntrados > 0.0))
            return RetombeeTropGrande;
        // The rafter runs from its lower end through its node to its upper
        // end along the shorter arc of its circle: a rafter whose node lies
        // on the longer arc would be more than half a circle.
        if (!(g.angleBas < 0.0 && g.angleHaut > 0.0 && g.angleHaut - g.angleBas < piExact))
            return ChevronsImpossibles;
    }
    for (int k = 0; k < n; ++k)
        couperPied(geometries, k);

    // The types inside the tonoo opening are the top ones, down to the first
    // whose lower end lies outside the tonoo circle. Lower down, a dome that
    // bulges out above a narrower sill can bring the feet of a row nearer
    // the axis than the tonoo's radius: that row is not in the opening, and
    // removing it would leave a gap in the lattice.
    const double rayonTonoo = 0.5 * diametreTonoo;
    int gardes = n;
    for (int k = n - 1; k >= 1; --k) {
        const geometrieChevron &g = geometries[k];
        bool dedans = g.impossible && g.bas.rayonHorizontal() < rayonTonoo;
        for (const vecteurDouble &c : g.coinsBas)
            dedans = dedans || c.rayonHorizontal() < rayonTonoo;
        if (!dedans)
            break;
        gardes = k;
    }
    // The heads are cut against what is left: the kept type above, or the
    // tonoo, from the lowest up. Only a foot or a head below the top one
    // makes a type impossible: the computation stops at the first
    // impossible type and, where a head below misses the tonoo, before the
    // top head's cut on the tonoo, the costliest.
    for (int k = 0; k < gardes; ++k) {
        geometries[k].inclinaisonPermise =
            k == gardes - 1 ? inclinaisonTeteDuHaut : inclinaisonAutresTetes;
        geometries[k].seulesSesAretes = seulesSesAretes;
        geometries[k].departsEparpilles = departsEparpilles;
    }
    for (int k = 0; k < gardes; ++k) {
        if (k < gardes - 1)
            couperTete(geometries, k, gardes);
        if (geometries[k].impossible)
            return ChevronsImpossibles;
    }
    for (int k = 0; k < gardes - 1; ++k)
        if (geometries[k].tonooManque)
            return TonooInaccessible;
    couperTete(geometries, gardes - 1, gardes);
    if (geometries[gardes - 1].tonooManque)
        return TonooInaccessible;
    // Ends that would run into the wood beyond a neighbour's end.
    const QVector<geometrieChevron> uneCoupe = geometries;
    for (int k = 0; k < gardes; ++k)
        plierLesBoutsDansLeBois(geometries, uneCoupe, k, gardes);
    for (int k = 0; k < gardes; ++k)
        if (!garderCeQueLaissentLesCoupes(geometries[k]))
            return ChevronTropCourt;

    for (int k = 0; k < n; ++k)
        enregistrerType(geometries[k], typesDeChevrons[k]);
    // Only the kept types leave footprints: the top kept type has none
    // above it, its head being cut on the tonoo.
    for (int k = 0; k + 1 < gardes; ++k)
        enregistrerEmpreintes(geometries, k);
    for (int k = 0; k < n; ++k)
        typesDeChevrons[k].troncature = k < gardes ? typesDeChevrons[k].troncature : 3;
    typesDeChevrons.resize(gardes);
    geometries.resize(gardes);

    // The sill ring is made just wide enough for the lowest rafters: those of
    // the first kept type and, when there is one, of the second.
    using T = typeChevronDome;
    const vecteurDouble O(0.0, 0.0, epaisseurSabliere);
    auto distance = [&](int k, T::Coin c) {
        return (vecteurDouble(typesDeChevrons[k].coins3D[c]) - O).longueur();
    };
    double plusPetit = std::min(distance(0, T::VB), distance(0, T::WB));
    if (typesDeChevrons.size() > 1)
        plusPetit = std::min({plusPetit, distance(1, T::VC), distance(1, T::WC)});
    diametreInterieurSabliere = 2.0 * plusPetit;

    // A head on the tonoo cut better than the chord's saw cut may bring
    // rafters into each other where the chord's would not: where one of the
    // two is such a head, of two cuts that cross each other's edges before
    // the foot, its cuts are sought again each leaving all four edges
    // running forwards; then, the top head first, the cuts of that head, or
    // of every head below the top one, are sought again tilted half as far
    // at most, down to the chord's cut.
    if (!chevronsSansChevauchement(geometries)) {
        if (departsEparpilles)
            return ChevronsChevauchants;
        if (seulesSesAretes
            && (geometries[typeChevauchant].aretesCroisees
                || geometries[typeChevauche].aretesCroisees))
            return calculerTypesChevrons(inclinaisonTeteDuHaut, inclinaisonAutresTetes, false);
        auto moitie = [](double inclinaison) {
            return 0.5 * inclinaison > piExact / 720.0 ? 0.5 * inclinaison : 0.0;
        };
        const int haut = gardes - 1;
        if ((typeChevauchant == haut || typeChevauche == haut)
            && geometries[haut].inclinaisonRetenue > 0.0)
            return calculerTypesChevrons(moitie(geometries[haut].inclinaisonRetenue),
                                         inclinaisonAutresTetes, seulesSesAretes);
        double inclinaison = 0.0;
        for (const int k : {typeChevauchant, typeChevauche})
            if (k != haut)
                inclinaison = std::max(inclinaison, geometries[k].inclinaisonRetenue);
        if (inclinaison > 0.0)
            return calculerTypesChevrons(inclinaisonTeteDuHaut, moitie(inclinaison),
                                         seulesSesAretes);
        return ChevronsChevauchants;
    }

    for (int k = 0; k < gardes; ++k) {
        calculerPlanche(typesDeChevrons[k], geometries[k]);
        if (!planchePorteChevron(typesDeChevrons[k]))
            return ChevronTropCourt;
    }
    derniereRecherche = {
        inclinaisonTeteDuHaut, inclinaisonAutresTetes, seulesSesAretes,
        std::any_of(geometries.begin(), geometries.end(),
                    [](const geometrieChevron &g) { return g.auDelaDuCentimetre; })};
    return GeometrieValide;
}

namespace {

// Edges of one end that go into a neighbour through both of its faces
// leave that neighbour across the end: no straight cut holds it.
bool deuxFacesAtteintes(const int faces[4])
{
    return std::any_of(faces, faces + 4, [&](int f) { return f >= 0 && f != faces[0]; });
}

} // namespace

// The lower end of type k, edge by edge. It butts against face 2 of the
// type below turned next to it: each edge stops at the first surface it
// meets, that neighbour's face or, where the edge is already under the
// sill there, the sill top; the sill cuts the feet of every row but the
// top one, and all of the sill row's. Where the neighbour's face misses an
// edge, the end cannot be cut.
void domenidabeille::couperPied(QVector<geometrieChevron> &geometries, int k) const
{
    const int n = geometries.size();
    const double S = epaisseurSabliere;
    const planCoupe sabliere{vecteurDouble(0.0, 0.0, S), vecteurDouble(0.0, 0.0, 1.0)};
    const double tour = estPair(k) ? -pasAngulaire : pasAngulaire;
    geometrieChevron &g = geometries[k];
    int faces[4] = {-1, -1, -1, -1};
    for (int arete = 0; arete < 4; ++arete) {
        double bas;
        if (k == 0) {
            bas = passagePlan(g, arete, sabliere, true, g.angleBas);
            ++g.aretesSurSabliere;
            g.surSabliere[arete] = true;
        } else {
            const geometrieChevron &dessous = geometries[k - 1];
            const voisinCoupe voisin{{dessous.milieuFace[0].tourneAutourZ(tour),
                                      dessous.milieuFace[1].tourneAutourZ(tour)},
                                     dessous.normale.tourneAutourZ(tour)};
            bas = passageVoisin(g, arete, voisin, true, g.angleBas, std::nan(""), std::nan(""),
                                faces[arete]);
            g.croisementsBas[arete] = g.point(arete, bas);
            if (k < n - 1 && g.croisementsBas[arete].z < S) {
                const double surSabliere = passagePlan(g, arete, sabliere, true, bas);
                bas =
                    surSabliere + 2.0 * piExact * std::ceil((bas - surSabliere) / (2.0 * piExact));
                ++g.aretesSurSabliere;
                g.surSabliere[arete] = true;
            }
        }
        if (!estFini(bas))
            g.impossible = true;
        g.anglesBas[arete] = bas;
        g.coinsBas[arete] = g.point(arete, bas);
    }
    if (deuxFacesAtteintes(faces))
        g.impossible = true;
    if (g.aretesSurSabliere > 0)
        g.coupesPied.append({sabliere.point, sabliere.normale});
    if (k > 0 && faces[0] >= 0) {
        const geometrieChevron &dessous = geometries[k - 1];
        const vecteurDouble face = dessous.milieuFace[faces[0]].tourneAutourZ(tour);
        const vecteurDouble autre = dessous.milieuFace[1 - faces[0]].tourneAutourZ(tour);
        const vecteurDouble normale = dessous.normale.tourneAutourZ(tour);
        g.coupesPied.append(
            {face, produitScalaire(normale, face - autre) >= 0.0 ? normale : -1.0 * normale});
    }
}

// A kept rafter's solid as it is cut: between its faces, between its arcs
// and on the inner side of each end, an end being one flat saw cut or two
// meeting in a crease. Its bounds are planes and cylinders, so how deep a
// point lies in it is the least of the distances it lies inside them.
struct domenidabeille::solideChevron
{
    // A plane and the side it keeps: how far x lies on that side, negative
    // beyond it.
    struct plan
    {
        vecteurDouble normale; // of unit length
        double niveau = 0.0;
        double distance(const vecteurDouble &x) const
        {
            return produitScalaire(normale, x) - niveau;
        }
    };
    // An end: one saw cut, or two meeting in a crease. Where the crease cuts
    // into the wood, the end keeps what either cut keeps; where it stands
    // out, what both keep. Its cuts bound the wood only as far along the
    // arcs as the end reaches: past the half-plane through the arcs' axis
    // at its last corner or crease point towards the other end (auDela), a
    // plane of a short or steeply cut rafter may run back into its wood
    // near the other end, which is wood all the same.
    struct bout
    {
        plan coupes[2];
        plan auDela;
        int nombre = 1;
        bool reunion = false;
        double distanceAuxCoupes(const vecteurDouble &x) const
        {
            if (nombre == 1)
                return coupes[0].distance(x);
            const double a = coupes[0].distance(x), b = coupes[1].distance(x);
            return reunion ? std::max(a, b) : std::min(a, b);
        }
        double distance(const vecteurDouble &x) const
        {
            return std::max(distanceAuxCoupes(x), auDela.distance(x));
        }
    };

    const geometrieChevron *g = nullptr;
    plan faces[2];
    bout bouts[2];
    // The span of the arcs' angles over the ends, and the thickness.
    double debut = 0.0, fin = 0.0, epaisseur = 0.0;
    // The half-spaces through the axis of the arcs at either end of that
    // span: between its faces and its arcs, the ends' cuts may keep a
    // second piece of the ring across the axis, which no rafter holds.
    plan cotes[2];
    // A ball holding the solid.
    vecteurDouble centre;
    double rayon = 0.0;

    explicit solideChevron(const geometrieChevron &chevron)
        : g(&chevron)
    {
        const vecteurDouble &n = g->normale;
        const double cote =
            produitScalaire(n, g->milieuFace[1] - g->milieuFace[0]) >= 0.0 ? 1.0 : -1.0;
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
            const vecteurDouble n =
                sens * (-std::sin(portees[e]) * g->u + std::cos(portees[e]) * g->v);
            bouts[e].auDela = {n, portees[0] < portees[1]
                                      ? produitScalaire(n, g->centre)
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

    // The saw cut through the cut line from the top corner to the inner
    // corner on face 1 and on face 2, keeping the side of `dedans`.
    static plan coupe(const vecteurDouble &haut1, const vecteurDouble &bas1,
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

    // The end whose corners are `coins` and crease `pli`, the other end's
    // corners being `autres`. An end of one cut whose four corners do not
    // lie in one plane (its edges stopped on two surfaces) is taken as the
    // two flat faces that join them across the diagonal that keeps less
    // wood: the end's surface, ruled between its cut lines, lies between
    // the two ways of joining them, so what is taken as wood is wood, and
    // an overlap found there is one of the rafters as drawn.
    static void poserBout(bout &b, const vecteurDouble (&coins)[4],
                          const geometrieChevron::pli &pli, const vecteurDouble (&autres)[4])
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

    // The point of the solid's body at the fraction r of the way from the
    // intrados to the extrados, w from face 1 to face 2, at the angle a.
    vecteurDouble point(double r, double w, double a) const
    {
        return (1.0 - w) * g->centreFace[0] + w * g->centreFace[1]
               + (g->rayonIntrados + r * (g->rayonExtrados - g->rayonIntrados))
                     * (std::cos(a) * g->u + std::sin(a) * g->v);
    }

    // How deep x lies in the solid, negative outside; beyond the span of
    // its arcs, it is out at least by its distance from the span.
    double profondeur(const vecteurDouble &x) const
    {
        const vecteurDouble q = x - g->centre;
        const double r = std::hypot(produitScalaire(q, g->u), produitScalaire(q, g->v));
        const double dedans =
            std::min({faces[0].distance(x), faces[1].distance(x), r - g->rayonIntrados,
                      g->rayonExtrados - r, bouts[0].distance(x), bouts[1].distance(x)});
        const double horsDeLaPortee = std::min(cotes[0].distance(x), cotes[1].distance(x));
        return horsDeLaPortee < 0.0 ? std::min(horsDeLaPortee, dedans) : dedans;
    }

    // A box of the body: fractions across the depth and the thickness,
    // angles along the arcs; and the most that a point of the solid in it
    // may lie inside the other solid.
    struct boite
    {
        double r[2], w[2], a[2];
        double borne = 0.0;
    };

    // How deep the deepest point of this solid lies inside `autre` turned
    // by `angle` about the axis: within the precision where a point deeper
    // than chevauchementCertain is found; otherwise only that no point lies
    // deeper than chevauchementAdmis, or than `ailleurs` where an overlap
    // of that depth was found between other rafters, holds of the value
    // returned. auPremier: the search stops at the first point found deeper
    // than chevauchementCertain. Where an overlap is certain, the depth
    // returned is that of a point found after a bounded search, which may
    // fall short of the deepest. The body is cut into boxes, each bounded
    // from its corners: a box's points lie within the bulge of its arcs
    // of the hull of its corners, so over the part of a box this solid's
    // ends keep, a plane of the other lies no deeper than over that hull
    // cut by the ends' planes, plus the bulge; its arcs, no deeper than at
    // the box's middle plus the box's reach. The boxes that may hold a
    // deeper point than found are halved, the deepest bound first; the
    // depth found is that of points of this solid, the boxes' corners and
    // where their edges cross the ends.
    double plusProfondDans(const solideChevron &autre, double angle, double ailleurs,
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
            boite b{
                {0.0, 1.0},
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

    // The bound of box b (see plusProfondDans), raising `trouve` to the
    // depth inside `autre` of the points of this solid it tries.
    double borner(const boite &b, const solideChevron &autre, double angle, double &trouve) const
    {
        const double c = std::cos(-angle), s = std::sin(-angle);
        auto tourne = [c, s](const vecteurDouble &x) {
            return vecteurDouble(x.x * c - x.y * s, x.x * s + x.y * c, x.z);
        };
        auto essayer = [&](const vecteurDouble &x) {
            if (profondeur(x) >= -1e-9)
                trouve = std::max(trouve, autre.profondeur(tourne(x)));
        };
        // Corner i has r at bit 0, w at bit 1, a at bit 2.
        vecteurDouble coins[8], tournes[8];
        for (int i = 0; i < 8; ++i) {
            coins[i] = point(b.r[i & 1], b.w[(i >> 1) & 1], b.a[(i >> 2) & 1]);
            tournes[i] = tourne(coins[i]);
        }
        const double bombe = g->rayonExtrados * (1.0 - std::cos(0.5 * (b.a[1] - b.a[0])));
        // The planes of this solid's ends at the corners: cut p of end p / 2
        // for p below 4, the half-plane past the reach of end p - 4 beyond.
        double aux[6][8];
        auto planDuBout = [this](int p) -> const plan & {
            return p < 4 ? bouts[p / 2].coupes[p % 2] : bouts[p - 4].auDela;
        };
        for (int p = 0; p < 6; ++p)
            if (p >= 4 || p % 2 < bouts[p / 2].nombre)
                for (int i = 0; i < 8; ++i)
                    aux[p][i] = planDuBout(p).distance(coins[i]);
        // The parts of the box that the ends keep: each end keeps what its
        // cut keeps, what both keep, or what either keeps (two parts), and
        // what lies past its reach (one part more).
        struct ensemble
        {
            int plans[4] = {};
            int nombre = 0;
        };
        // A box wholly past an end's reach (but for the arcs' bulge) is
        // kept whole by that end; one wholly short of it, by its cuts alone.
        ensemble options[2][3];
        int nombreOptions[2] = {1, 1};
        for (int e = 0; e < 2; ++e) {
            int auDela = 0;
            for (int i = 0; i < 8; ++i)
                auDela += aux[4 + e][i] >= -bombe;
            if (auDela == 8) {
                options[e][0] = {{4 + e}, 1};
                continue;
            }
            if (bouts[e].nombre == 1)
                options[e][0] = {{2 * e}, 1};
            else if (bouts[e].reunion) {
                options[e][0] = {{2 * e}, 1};
                options[e][1] = {{2 * e + 1}, 1};
                nombreOptions[e] = 2;
            } else
                options[e][0] = {{2 * e, 2 * e + 1}, 2};
            if (auDela > 0)
                options[e][nombreOptions[e]++] = {{4 + e}, 1};
        }
        // For each part, the cuts that part the corners; a part whose
        // corners some cut leaves all out is empty.
        ensemble coupants[9];
        int parties = 0;
        bool coinGarde[8] = {};
        for (int oa = 0; oa < nombreOptions[0]; ++oa)
            for (int od = 0; od < nombreOptions[1]; ++od) {
                ensemble plans = options[0][oa], partage;
                for (int i = 0; i < options[1][od].nombre; ++i)
                    plans.plans[plans.nombre++] = options[1][od].plans[i];
                bool vide = false;
                for (int n = 0; n < plans.nombre; ++n) {
                    const int p = plans.plans[n];
                    int dedans = 0;
                    for (int i = 0; i < 8; ++i)
                        dedans += aux[p][i] >= -bombe;
                    if (dedans == 0)
                        vide = true;
                    else if (dedans < 8)
                        partage.plans[partage.nombre++] = p;
                }
                if (vide)
                    continue;
                // A part that no cut parts holds the whole box: no other
                // part bounds it further.
                if (partage.nombre == 0)
                    parties = 0;
                if (parties == 0 || coupants[0].nombre > 0)
                    coupants[parties++] = partage;
                for (int i = 0; i < 8; ++i) {
                    bool garde = true;
                    for (int n = 0; n < plans.nombre; ++n)
                        garde = garde && aux[plans.plans[n]][i] >= 0.0;
                    coinGarde[i] = coinGarde[i] || garde;
                }
            }
        if (parties == 0)
            return -std::numeric_limits<double>::infinity();
        for (int i = 0; i < 8; ++i)
            if (coinGarde[i])
                trouve = std::max(trouve, autre.profondeur(tournes[i]));
        // Where the box's edges cross the ends' cuts: along the arcs, on
        // the arc itself.
        for (int partie = 0; partie < parties; ++partie)
            for (int n = 0; n < coupants[partie].nombre; ++n)
                for (int i = 0, p = coupants[partie].plans[n]; i < 8; ++i)
                    for (int bit = 1; bit < 8; bit <<= 1) {
                        const int j = i | bit;
                        if (j == i || (aux[p][i] >= 0.0) == (aux[p][j] >= 0.0))
                            continue;
                        if (bit == 4)
                            essayer(surLArc(b, i, planDuBout(p)));
                        else {
                            const double t = aux[p][i] / (aux[p][i] - aux[p][j]);
                            essayer((1.0 - t) * coins[i] + t * coins[j]);
                        }
                    }
        // How deep a plane of the other solid may go over the box.
        auto auPlusHaut = [&](const plan &q) {
            double v[8];
            for (int i = 0; i < 8; ++i)
                v[i] = q.distance(tournes[i]);
            double haut = -std::numeric_limits<double>::infinity();
            for (int numero = 0; numero < parties; ++numero) {
                const ensemble &partage = coupants[numero];
                double partie = std::numeric_limits<double>::infinity();
                for (int n = 0; n < partage.nombre; ++n) {
                    const int p = partage.plans[n];
                    double dessus = -std::numeric_limits<double>::infinity();
                    for (int i = 0; i < 8; ++i) {
                        if (aux[p][i] < -bombe)
                            continue;
                        dessus = std::max(dessus, v[i]);
                        for (int j = 0; j < 8; ++j)
                            if (aux[p][j] < -bombe) {
                                const double t = (aux[p][i] + bombe) / (aux[p][i] - aux[p][j]);
                                dessus = std::max(dessus, v[i] + t * (v[j] - v[i]));
                            }
                    }
                    partie = std::min(partie, dessus);
                }
                if (partage.nombre == 0)
                    partie = *std::max_element(v, v + 8);
                haut = std::max(haut, partie);
            }
            return haut + bombe;
        };
        // A box wholly beyond the span of the other's arcs holds none of it.
        for (const plan &cote : autre.cotes) {
            bool dehors = true;
            for (const vecteurDouble &x : tournes)
                dehors = dehors && cote.distance(x) < -bombe;
            if (dehors)
                return -std::numeric_limits<double>::infinity();
        }
        double borne = std::min(auPlusHaut(autre.faces[0]), auPlusHaut(autre.faces[1]));
        for (const bout &e : autre.bouts) {
            double surLeBout = auPlusHaut(e.coupes[0]);
            if (e.nombre == 2) {
                const double d = auPlusHaut(e.coupes[1]);
                surLeBout = e.reunion ? std::max(surLeBout, d) : std::min(surLeBout, d);
            }
            // Past its reach the end bounds nothing: worked only where its
            // cuts would lower the bound.
            if (surLeBout < borne)
                borne = std::min(borne, std::max(surLeBout, auPlusHaut(e.auDela)));
        }
        essayer(point(0.5 * (b.r[0] + b.r[1]), 0.5 * (b.w[0] + b.w[1]), 0.5 * (b.a[0] + b.a[1])));
        // The distance to the other's axis: at most its largest at a
        // corner, being convex; at least the reach along the axis's radius
        // through the box's middle corner, a plane.
        const geometrieChevron &h = *autre.g;
        auto surAxe = [&h](const vecteurDouble &x, double &pu, double &pv) {
            pu = produitScalaire(x - h.centre, h.u);
            pv = produitScalaire(x - h.centre, h.v);
            return std::hypot(pu, pv);
        };
        double loin = 0.0, pu = 0.0, pv = 0.0;
        for (const vecteurDouble &x : tournes)
            loin = std::max(loin, surAxe(x, pu, pv));
        const double r = surAxe(0.125
                                    * (tournes[0] + tournes[1] + tournes[2] + tournes[3]
                                       + tournes[4] + tournes[5] + tournes[6] + tournes[7]),
                                pu, pv);
        if (r > 0.0) {
            const vecteurDouble e = (pu / r) * h.u + (pv / r) * h.v;
            borne = std::min(
                borne, auPlusHaut({-1.0 * e, -(h.rayonExtrados + produitScalaire(e, h.centre))}));
        }
        return std::min(borne, loin - h.rayonIntrados + bombe);
    }

    // Where the arc of box b from corner i (its lower angle) meets the cut
    // q, within the box's angles.
    vecteurDouble surLArc(const boite &b, int i, const plan &q) const
    {
        const double w = b.w[(i >> 1) & 1];
        const double rayonArc =
            g->rayonIntrados + b.r[i & 1] * (g->rayonExtrados - g->rayonIntrados);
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
};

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

// The upper end of kept type k, once the types inside the tonoo opening are
// gone. The highest kept type has nothing above it but the tonoo, which
// cuts its whole head. The others butt against face 1 of the type above:
// each edge stops where it meets that face, unless that lies inside the
// tonoo circle (the sill row excepted), and then the head is cut on the
// tonoo as well. Where the neighbour's face misses an edge, the end cannot
// be cut.
void domenidabeille::couperTete(QVector<geometrieChevron> &geometries, int k, int gardes) const
{
    geometrieChevron &g = geometries[k];
    const double rayonTonoo = 0.5 * diametreTonoo;
    const double etendue = g.angleHaut - g.angleBas;
    if (k == gardes - 1) {
        couperSurTonoo(g, nullptr, nullptr);
        return;
    }
    const geometrieChevron &dessus = geometries[k + 1];
    const voisinCoupe voisin{
        {dessus.milieuFace[0], dessus.milieuFace[1]}, dessus.normale, &dessus, k + 1};
    int faces[4] = {-1, -1, -1, -1};
    double surVoisin[4];
    bool tonooAtteint = false;
    for (int arete = 0; arete < 4; ++arete) {
        surVoisin[arete] = passageVoisin(g, arete, voisin, false, g.angleHaut, g.anglesBas[arete],
                                         g.angleHaut + etendue, faces[arete]);
        g.croisementsHaut[arete] = g.point(arete, surVoisin[arete]);
        if (!estFini(surVoisin[arete]))
            g.impossible = true;
        tonooAtteint =
            tonooAtteint || (k > 0 && g.croisementsHaut[arete].rayonHorizontal() < rayonTonoo);
        g.anglesHaut[arete] = surVoisin[arete];
        g.coinsHaut[arete] = g.croisementsHaut[arete];
    }
    if (deuxFacesAtteintes(faces))
        g.impossible = true;
    if (tonooAtteint && !g.impossible)
        couperSurTonoo(g, &voisin, surVoisin);
}

namespace {

// Where the crease of two cutting planes meets face `face` of the rafter:
// the point common to the three planes.
vecteurDouble pliSurFace(const geometrieChevron &g, int face, const planCoupe &premier,
                         const planCoupe &second)
{
    const vecteurDouble &n1 = g.normale, &n2 = premier.normale, &n3 = second.normale;
    const vecteurDouble n23 = produitVectoriel(n2, n3);
    const double d1 = produitScalaire(n1, g.milieuFace[face]);
    const double d2 = produitScalaire(n2, premier.point), d3 = produitScalaire(n3, second.point);
    return (1.0 / produitScalaire(n1, n23))
           * (d1 * n23 + d2 * produitVectoriel(n3, n1) + d3 * produitVectoriel(n1, n2));
}

// A saw cut on the tonoo moved until it touches the ring: its plane, its
// normal towards the foot, the angles where it cuts the four edges (or
// where the rafter above stops them first), and the end it leaves on it:
// its outline on the cut, less what the foot's cuts and the rafter above
// take.
struct coupeTonoo
{
    bool trouvee = false;
    planCoupe plan;
    double angles[4] = {};
    contour bout;
};

// Every way of moving three or more of n coordinates at once, each by -1
// or +1, the others left: the first coordinate changing fastest.
std::vector<std::vector<int>> sensATroisOuPlus(std::size_t n)
{
    std::vector<std::vector<int>> sens;
    std::vector<int> s(n, -1);
    while (n >= 3) {
        if (std::count(s.begin(), s.end(), 0) <= int(n) - 3)
            sens.push_back(s);
        std::size_t i = 0;
        while (i < n && s[i] == 1)
            s[i++] = -1;
        if (i == n)
            break;
        ++s[i];
    }
    return sens;
}

// The i-th point (from 1) of the Halton sequence in n dimensions (six at
// most), each coordinate in [-1, 1]: points spread evenly over the square,
// the same from one computation to the next.
std::vector<double> pointDeHalton(int i, std::size_t n)
{
    static const int bases[] = {2, 3, 5, 7, 11, 13};
    std::vector<double> x(n);
    for (std::size_t k = 0; k < n; ++k) {
        double facteur = 1.0, valeur = 0.0;
        for (int reste = i; reste > 0; reste /= bases[k]) {
            facteur /= bases[k];
            valeur += facteur * (reste % bases[k]);
        }
        x[k] = 2.0 * valeur - 1.0;
    }
    return x;
}

// The least of f from x by a pattern search: each coordinate moved by the
// step either way while that does better, and with `diagonales` each two
// coordinates together, the same way or opposite ways, then each three or
// more together, each either way (where the least lies in a fold of f that
// no single coordinate leaves, as where two gaps are both the largest);
// the step halved when nothing does, down to pasFin.
template <typename Fonction>
std::vector<double> chercherMinimum(const Fonction &f, std::vector<double> x, double pas,
                                    double pasFin, bool diagonales = false)
{
    double meilleur = f(x);
    const std::vector<std::vector<int>> plusieurs =
        diagonales ? sensATroisOuPlus(x.size()) : std::vector<std::vector<int>>();
    auto essayer = [&](const std::vector<double> &y) {
        const double v = f(y);
        if (!(v < meilleur))
            return false;
        meilleur = v;
        x = y;
        return true;
    };
    while (pas > pasFin) {
        bool mieux = false;
        for (std::size_t i = 0; i < x.size(); ++i)
            for (double sens : {1.0, -1.0}) {
                std::vector<double> y = x;
                y[i] += sens * pas;
                mieux = essayer(y) || mieux;
            }
        for (std::size_t i = 0; diagonales && i < x.size(); ++i)
            for (std::size_t j = i + 1; j < x.size(); ++j)
                for (double si : {1.0, -1.0})
                    for (double sj : {1.0, -1.0}) {
                        std::vector<double> y = x;
                        y[i] += si * pas;
                        y[j] += sj * pas;
                        mieux = essayer(y) || mieux;
                    }
        for (const std::vector<int> &sens : plusieurs) {
            std::vector<double> y = x;
            for (std::size_t i = 0; i < x.size(); ++i)
                y[i] += sens[i] * pas;
            mieux = essayer(y) || mieux;
        }
        if (!mieux)
            pas *= 0.5;
    }
    return x;
}

// Starting points of a search, each with its value: the best `nombre`
// of them, least first, are handed to `depuis`; past the first `assez`,
// only while `suffit` does not hold.
using departsRecherche = std::vector<std::pair<double, std::vector<double>>>;
template <typename Suffit, typename Depuis>
void depuisLesMeilleurs(departsRecherche &departs, std::size_t nombre, std::size_t assez,
                        const Suffit &suffit, const Depuis &depuis)
{
    nombre = std::min(nombre, departs.size());
    std::partial_sort(departs.begin(), departs.begin() + nombre, departs.end());
    for (std::size_t i = 0; i < nombre && !(i >= assez && suffit()); ++i)
        depuis(departs[i].second);
}

// How near each edge ever comes to the ring within one rafter's length
// past the lattice (0 for an edge that goes in), each at the angle
// auPlusPres where it comes nearest the axis: no cut leaves that edge's
// corner nearer.
std::array<double, 4> ecartsForces(const geometrieChevron &g, double rayonTonoo,
                                   const double auPlusPres[4])
{
    std::array<double, 4> ecarts;
    for (int arete = 0; arete < 4; ++arete)
        ecarts[arete] =
            std::max(0.0, g.point(arete, auPlusPres[arete]).rayonHorizontal() - rayonTonoo);
    return ecarts;
}

// v turned by angle about the unit axis k.
vecteurDouble tournerAutourDe(const vecteurDouble &v, const vecteurDouble &k, double angle)
{
    return std::cos(angle) * v + std::sin(angle) * produitVectoriel(k, v)
           + (1.0 - std::cos(angle)) * produitScalaire(k, v) * k;
}

// The trial of a cut at two tilts, worked once for each pair of tilts and
// given again when they are asked for anew.
template <typename Essai, typename Travail> auto uneFoisParInclinaison(const Travail &travail)
{
    return [travail, essais = std::map<std::pair<double, double>, Essai>()](double a,
                                                                            double b) mutable {
        const auto connu = essais.find({a, b});
        if (connu != essais.end())
            return connu->second;
        const Essai e = travail(a, b);
        essais.emplace(std::pair{a, b}, e);
        return e;
    };
}

// Lays a head of two cuts: the edges from the first one given to the last,
// every other, end at their angles on the tonoo's cuts, the crease at pli;
// what lies on those cuts reaches as low and as high as those corners and
// the crease.
void poserTetePliee(geometrieChevron &g, const double angles[4], int premiereArete,
                    const vecteurDouble pli[2])
{
    g.pliHaut.present = true;
    g.plusBasSurTonoo = std::numeric_limits<double>::infinity();
    g.plusHautSurTonoo = -std::numeric_limits<double>::infinity();
    for (int arete = premiereArete; arete < 4; arete += 1 + premiereArete) {
        g.anglesHaut[arete] = angles[arete];
        g.coinsHaut[arete] = g.point(arete, angles[arete]);
        g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, g.coinsHaut[arete].z);
        g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, g.coinsHaut[arete].z);
    }
    for (int face = 0; face < 2; ++face) {
        g.pliHaut.points[face] = pli[face];
        g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, pli[face].z);
        g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, pli[face].z);
    }
}

// A head on the tonoo alone whose saw cut leaves a corner more than a
// centimetre farther off the ring than its edge's own course forces (an
// edge that passes beside the ring leaves its corner at least as far off
// it as it comes nearest) is cut better.
// Each cut tried is the saw cut of the one-cut head tilted about the
// rafter's normal (which shifts it between the top and the inner edges)
// and about the depth of the board (between face 1 and face 2), then moved
// until it touches the ring. The one cut that leaves the least is kept
// when it leaves no more than the centimetre; otherwise the head is two
// cuts, a first for its top edges and a second for its inner edges, each
// touching the ring, meeting in a crease across the board from face 1 to
// face 2. The wood kept is what either cut keeps, so each must keep the
// whole end out of the ring on its own, and need only leave the edges it
// ends running forwards from the foot (the other cut may cross the other
// edges before it: they are the other cut's); the pair that leaves the
// least at its corners and crease is kept, when it does better than the
// one cut.
// No cut is tilted further than g.inclinaisonPermise about either axis.
// auPlusPres: where each edge comes nearest the axis (see ecartsForces).
template <typename CoupeAuContact>
void couperMieuxSurTonoo(geometrieChevron &g, double rayonTonoo, const vecteurDouble &normaleCoupe,
                         const double auPlusPres[4], const CoupeAuContact &coupeAuContact)
{
    const double seuil = 0.01;
    const double infini = std::numeric_limits<double>::infinity();
    auto jeu = [&](const vecteurDouble &p) { return p.rayonHorizontal() - rayonTonoo; };
    // The gaps are weighed beyond what each edge's course forces.
    const std::array<double, 4> horsDePortee = ecartsForces(g, rayonTonoo, auPlusPres);
    // Turned about the rafter's normal by a, then about the board's depth by
    // b.
    const vecteurDouble &axe = g.normale;
    const vecteurDouble profondeur = produitVectoriel(normaleCoupe, axe).normalise();
    struct essai
    {
        coupeTonoo coupe;
        double jeuExtrados = 0.0, jeuIntrados = 0.0;
        // Whether the cut crosses a top edge, an inner edge, before its foot.
        bool aRebours[2] = {false, false};
    };
    // The cut of the two tilts, with how far it leaves the corners of its top
    // edges and of its inner edges off the ring. A tilted cut that crosses
    // one of them before its foot leaves it no length: it is not kept for
    // those edges (the first of two cuts only ends the top edges, the second
    // the inner ones; unless g.seulesSesAretes, for the others too), nor as
    // the one cut; the untilted one is weighed at the corners it cuts.
    auto essayer = uneFoisParInclinaison<essai>([&](double a, double b) {
        essai e;
        e.coupe =
            coupeAuContact(tournerAutourDe(tournerAutourDe(normaleCoupe, axe, a), profondeur, b));
        for (int arete = 0; arete < 4 && e.coupe.trouvee; ++arete) {
            e.aRebours[arete % 2] =
                e.aRebours[arete % 2] || !(e.coupe.angles[arete] > g.anglesBas[arete]);
            double &j = arete % 2 == 0 ? e.jeuExtrados : e.jeuIntrados;
            j = std::max(j, jeu(g.point(arete, e.coupe.angles[arete])) - horsDePortee[arete]);
        }
        const bool inclinee = a != 0.0 || b != 0.0;
        const bool unCote = e.aRebours[0] || e.aRebours[1];
        if (!e.coupe.trouvee || std::max(std::fabs(a), std::fabs(b)) > g.inclinaisonPermise)
            e.jeuExtrados = e.jeuIntrados = infini;
        if (inclinee && (e.aRebours[0] || (!g.seulesSesAretes && unCote)))
            e.jeuExtrados = infini;
        if (inclinee && (e.aRebours[1] || (!g.seulesSesAretes && unCote)))
            e.jeuIntrados = infini;
        return e;
    });
    const double pas = piExact / 36.0, pasFin = 1e-5;
    // The saw cut as it is, untilted.
    const essai telle = essayer(0.0, 0.0);
    const double jeuUneCoupe = std::max(telle.jeuExtrados, telle.jeuIntrados);
    if (!(jeuUneCoupe > seuil))
        return;
    // The best single cut.
    auto jeuUne = [&](const std::vector<double> &x) {
        const essai e = essayer(x[0], x[1]);
        return std::max(e.jeuExtrados, e.jeuIntrados);
    };
    const std::vector<double> une = chercherMinimum(jeuUne, {0.0, 0.0}, pas, pasFin);
    const essai meilleureUne = essayer(une[0], une[1]);
    const double jeuMeilleureUne = jeuUne(une);

    // The crease of a first cut and a second one on the two faces, and how
    // far the end they leave stands off the ring: infinite where they do not
    // make such an end (the crease off the board or cut off by the foot, or
    // one cut taking what the other should).
    struct paire
    {
        double jeu = std::numeric_limits<double>::infinity();
        vecteurDouble pli[2];
    };
    auto assembler = [&](const essai &premier, const essai &second) {
        paire p;
        if (!premier.coupe.trouvee || !second.coupe.trouvee)
            return p;
        const planCoupe &a = premier.coupe.plan, &b = second.coupe.plan;
        double jeuPaire = std::max(premier.jeuExtrados, second.jeuIntrados);
        for (int arete = 0; arete < 4; ++arete) {
            const bool extrados = arete % 2 == 0;
            const planCoupe &autre = extrados ? b : a;
            const double angle = (extrados ? premier : second).coupe.angles[arete];
            if (produitScalaire(autre.normale, g.point(arete, angle) - autre.point) > 0.0)
                return p;
        }
        for (int face = 0; face < 2; ++face) {
            const vecteurDouble x = pliSurFace(g, face, a, b);
            const double r = (x - g.centreFace[face]).longueur();
            if (!x.estFini() || !(r > g.rayonIntrados && r < g.rayonExtrados))
                return p;
            for (const auto &coupe : g.coupesPied)
                if (produitScalaire(coupe.second, x - coupe.first) < 0.0)
                    return p;
            p.pli[face] = x;
            jeuPaire = std::max(
                jeuPaire, jeu(x) - std::max(horsDePortee[2 * face], horsDePortee[2 * face + 1]));
        }
        p.jeu = jeuPaire;
        return p;
    };

    double meilleurJeu = std::min(jeuUneCoupe, jeuMeilleureUne);
    std::vector<double> deux;
    if (jeuMeilleureUne > seuil) {
        auto jeuDeux = [&](const std::vector<double> &x) {
            return assembler(essayer(x[0], x[1]), essayer(x[2], x[3])).jeu;
        };
        // From the best `nombre` of departs, what each leads to, kept where
        // it beats the best so far; past the first `assez`, only while that
        // is still beyond the centimetre. Each is sought down to a
        // thousandth of a radian, the pair kept then finer.
        const double pasDesDeparts = 1e-3;
        auto chercherDepuis = [&](departsRecherche &departs, std::size_t nombre, std::size_t assez,
                                  bool diagonales) {
            depuisLesMeilleurs(
                departs, nombre, assez, [&] { return meilleurJeu <= seuil; },
                [&](const std::vector<double> &depart) {
                    const std::vector<double> x =
                        chercherMinimum(jeuDeux, depart, 0.5 * pas, pasDesDeparts, diagonales);
                    const double v = jeuDeux(x);
                    if (v < meilleurJeu) {
                        meilleurJeu = v;
                        deux = x;
                    }
                });
        };
        // From each of the best six of a fan of tilts between the top and
        // the inner edges, and where none leads within the centimetre from
        // the next six: the least of what they lead to.
        departsRecherche departs;
        for (int i = -8; i <= 8; ++i)
            for (int j = -8; j <= 8; ++j) {
                const std::vector<double> x = {une[0] + i * pas, une[1], une[0] + j * pas, une[1]};
                const double v = jeuDeux(x);
                if (std::isfinite(v))
                    departs.emplace_back(v, x);
            }
        chercherDepuis(departs, 12, 6, false);
        // Still beyond the centimetre, the best pair is polished moving its
        // tilts two and more at a time too.
        if (!deux.empty() && meilleurJeu > seuil) {
            deux = chercherMinimum(jeuDeux, deux, 0.5 * pas, pasFin, true);
            meilleurJeu = jeuDeux(deux);
        }
        // Still beyond it, the two cuts are tilted apart about both axes: on
        // a grid of tilts about the untilted cut, up to 25 degrees either
        // way, the first among the ten that leave the least at the top
        // edges, the second among the ten that leave the least at the inner
        // edges; from the best three pairs that make an end, moving the
        // tilts two and more at a time too.
        if (meilleurJeu > seuil) {
            std::vector<std::pair<double, std::pair<double, double>>> premiers, seconds;
            for (int i = -5; i <= 5; ++i)
                for (int j = -5; j <= 5; ++j) {
                    const double a = i * pas, b = j * pas;
                    const essai e = essayer(a, b);
                    if (std::isfinite(e.jeuExtrados))
                        premiers.push_back({e.jeuExtrados, {a, b}});
                    if (std::isfinite(e.jeuIntrados))
                        seconds.push_back({e.jeuIntrados, {a, b}});
                }
            for (auto *coupes : {&premiers, &seconds}) {
                const std::size_t retenues = std::min<std::size_t>(coupes->size(), 10);
                std::partial_sort(coupes->begin(), coupes->begin() + retenues, coupes->end());
                coupes->resize(retenues);
            }
            departsRecherche paires;
            for (const auto &premier : premiers)
                for (const auto &second : seconds) {
                    const std::vector<double> x = {premier.second.first, premier.second.second,
                                                   second.second.first, second.second.second};
                    const double v = jeuDeux(x);
                    if (std::isfinite(v))
                        paires.emplace_back(v, x);
                }
            chercherDepuis(paires, 3, 0, true);
        }
        // Still beyond it, where the dome is reckoned again once built, the
        // pair is sought from a thousand starts spread over the tilts of
        // both cuts up to 25 degrees either way, the best twenty of them.
        if (g.departsEparpilles && meilleurJeu > seuil) {
            const double portee = std::min(5.0 * pas, g.inclinaisonPermise);
            departsRecherche eparpilles;
            for (int i = 1; i <= 1000; ++i) {
                std::vector<double> x = pointDeHalton(i, 4);
                for (double &angle : x)
                    angle *= portee;
                const double v = jeuDeux(x);
                if (std::isfinite(v))
                    eparpilles.emplace_back(v, x);
            }
            chercherDepuis(eparpilles, 20, 0, true);
        }
        if (!deux.empty()) {
            deux = chercherMinimum(jeuDeux, deux, pasDesDeparts, pasFin, true);
            meilleurJeu = jeuDeux(deux);
        }
    }
    g.auDelaDuCentimetre = meilleurJeu > seuil;
    if (deux.empty()) {
        if (!(jeuMeilleureUne < jeuUneCoupe))
            return;
        g.inclinaisonRetenue = std::max(std::fabs(une[0]), std::fabs(une[1]));
        for (int arete = 0; arete < 4; ++arete) {
            g.anglesHaut[arete] = meilleureUne.coupe.angles[arete];
            g.coinsHaut[arete] = g.point(arete, g.anglesHaut[arete]);
        }
        return;
    }
    const essai premier = essayer(deux[0], deux[1]), second = essayer(deux[2], deux[3]);
    g.inclinaisonRetenue =
        std::max({std::fabs(deux[0]), std::fabs(deux[1]), std::fabs(deux[2]), std::fabs(deux[3])});
    g.aretesCroisees = premier.aRebours[1] || second.aRebours[0];
    double angles[4];
    for (int arete = 0; arete < 4; ++arete)
        angles[arete] = (arete % 2 == 0 ? premier : second).coupe.angles[arete];
    poserTetePliee(g, angles, 0, assembler(premier, second).pli);
}

// A head cut by the rafter above and by the tonoo whose one saw cut leaves
// more than a centimetre off the ring beyond what the edges' course forces,
// at its corners on the cut or where the rafter above stops the cut,
// whichever of its edges that rafter stops, is two flat cuts meeting in a
// crease: the first along the face of the rafter above, where the top edges
// end, the second on the tonoo, where the inner edges end, tilted as a head
// on the tonoo alone is (about the rafter's normal, then about the board's
// depth) and moved until it touches the ring. The wood kept is what both
// keep. A tilt fits where the top edges meet the rafter above before the
// saw cut and the inner edges the saw cut first, running forwards from the
// foot, and the crease lies on each face between the arcs, on the kept side
// of the foot's cuts and within the board of the rafter above, between its
// arcs and past its foot, so that each cut bears on what it is cut against.
// From the untilted cut, or where it does not fit from the best of a fan
// of tilts, the tilt that leaves the least beyond the edges' course is
// sought, then, where that is within the centimetre, the one that leaves
// the least gap itself while keeping it so; it is kept where it leaves less
// than the one cut both beyond the edges' course and in all, the gap in
// all by a millimetre at least unless it is within the centimetre. Where
// the tilt so found is not kept within the centimetre, the best tilts of
// the fan are tried too, and then the one saw cut itself tilted, each edge
// still ending on whichever of it and the rafter above it meets first:
// kept as a tilt of two cuts is, the better of the two wins. No cut is
// tilted further than g.inclinaisonPermise about either axis.
// auPlusPres: where each edge comes nearest the axis (see ecartsForces).
template <typename CoupeAuContact>
void couperSurTonooEtVoisin(geometrieChevron &g, double rayonTonoo,
                            const vecteurDouble &normaleCoupe, const planCoupe &coteVoisin,
                            int faceVoisin, const geometrieChevron &dessus, int typeDessus,
                            const double surVoisin[4], const double auPlusPres[4],
                            const CoupeAuContact &coupeAuContact)
{
    auto jeu = [&](const vecteurDouble &p) { return p.rayonHorizontal() - rayonTonoo; };
    const std::array<double, 4> horsDePortee = ecartsForces(g, rayonTonoo, auPlusPres);
    const vecteurDouble &axe = g.normale;
    const vecteurDouble profondeur = produitVectoriel(normaleCoupe, axe).normalise();
    // The gap beyond what the edges' course forces, and the gap itself, at
    // the inner corners and the crease.
    struct essai
    {
        double jeu = std::numeric_limits<double>::infinity();
        double brut = std::numeric_limits<double>::infinity();
        coupeTonoo coupe;
        vecteurDouble pli[2];
        // The same cut as the one saw cut of the head: each edge on
        // whichever of it and the rafter above it meets first.
        double jeuSeule = std::numeric_limits<double>::infinity();
        double brutSeule = std::numeric_limits<double>::infinity();
        bool seule = false;
        // How far the cut is tilted, about either axis.
        double inclinaison = 0.0;
    };
    // What one saw cut leaves: at its corners on it, and where the rafter
    // above stops it, beyond the edges of the nearer face; and the largest
    // gap of its end, which lies at a corner of its outline.
    auto jeuxSeule = [&](const coupeTonoo &coupe) {
        double jeuSeule = 0.0, brutSeule = 0.0;
        for (int arete = 0; arete < 4; ++arete)
            if (coupe.angles[arete] != surVoisin[arete])
                jeuSeule = std::max(jeuSeule,
                                    jeu(g.point(arete, coupe.angles[arete])) - horsDePortee[arete]);
        for (const vecteurDouble &x : coupe.bout) {
            brutSeule = std::max(brutSeule, jeu(x));
            if (std::fabs(produitScalaire(coteVoisin.normale, x - coteVoisin.point)) < 1e-9) {
                const int face =
                    std::fabs(produitScalaire(g.normale, x - g.milieuFace[0]))
                            < std::fabs(produitScalaire(g.normale, x - g.milieuFace[1]))
                        ? 0
                        : 1;
                jeuSeule =
                    std::max(jeuSeule,
                             jeu(x) - std::max(horsDePortee[2 * face], horsDePortee[2 * face + 1]));
            }
        }
        return std::pair{jeuSeule, brutSeule};
    };
    // Past the foot of the rafter above on its face.
    const double pied =
        std::max(dessus.anglesBas[2 * faceVoisin], dessus.anglesBas[2 * faceVoisin + 1]);
    auto surLeBoisDuDessus = [&](const vecteurDouble &x) {
        const double rVoisin = (x - dessus.centreFace[faceVoisin]).longueur();
        return rVoisin > dessus.rayonIntrados && rVoisin < dessus.rayonExtrados
               && dessus.angleDe(x) > pied;
    };
    auto essayer = uneFoisParInclinaison<essai>([&](double a, double b) {
        essai e;
        e.inclinaison = std::max(std::fabs(a), std::fabs(b));
        if (e.inclinaison > g.inclinaisonPermise)
            return e;
        e.coupe =
            coupeAuContact(tournerAutourDe(tournerAutourDe(normaleCoupe, axe, a), profondeur, b));
        if (e.coupe.trouvee) {
            // Tilted, the one cut keeps every edge running forwards from
            // its foot, at least one on it and one on the rafter above, the
            // corners on it clear of that rafter's face by a tenth of a
            // millimetre (not where the two cuts meet), and where that
            // rafter stops it, on its wood.
            int surCoupe = 0;
            bool seule = true;
            for (int arete = 0; arete < 4; ++arete) {
                const bool surElle = e.coupe.angles[arete] != surVoisin[arete];
                surCoupe += surElle;
                seule = seule && e.coupe.angles[arete] > g.anglesBas[arete]
                        && !(surElle
                             && std::fabs(produitScalaire(coteVoisin.normale,
                                                          g.point(arete, e.coupe.angles[arete])
                                                              - coteVoisin.point))
                                    < 1e-4);
            }
            seule = seule && surCoupe > 0 && surCoupe < 4;
            for (const vecteurDouble &x : e.coupe.bout)
                if (std::fabs(produitScalaire(coteVoisin.normale, x - coteVoisin.point)) < 1e-9)
                    seule = seule && surLeBoisDuDessus(x);
            if (seule || (a == 0.0 && b == 0.0))
                std::tie(e.jeuSeule, e.brutSeule) = jeuxSeule(e.coupe);
        }
        bool valable = e.coupe.trouvee;
        double jeuEssai = 0.0, brut = 0.0;
        for (int arete = 0; arete < 4 && valable; ++arete) {
            // The contact stops each edge at the rafter above where it
            // meets it before the saw cut.
            const bool contreVoisin = e.coupe.angles[arete] == surVoisin[arete];
            if (arete % 2 == 0) {
                valable = contreVoisin;
            } else {
                valable = !contreVoisin && e.coupe.angles[arete] > g.anglesBas[arete];
                const double j = jeu(g.point(arete, e.coupe.angles[arete]));
                jeuEssai = std::max(jeuEssai, j - horsDePortee[arete]);
                brut = std::max(brut, j);
            }
        }
        for (int face = 0; face < 2 && valable; ++face) {
            const vecteurDouble x = pliSurFace(g, face, coteVoisin, e.coupe.plan);
            const double r = (x - g.centreFace[face]).longueur();
            // Each cut keeps a part of each face's end line.
            const double pliAuCoin =
                std::min((x - g.point(2 * face, surVoisin[2 * face])).longueur(),
                         (x - g.point(2 * face + 1, e.coupe.angles[2 * face + 1])).longueur());
            valable = x.estFini() && r > g.rayonIntrados && r < g.rayonExtrados
                      && surLeBoisDuDessus(x) && pliAuCoin > 1e-3;
            for (const auto &coupe : g.coupesPied)
                valable = valable && produitScalaire(coupe.second, x - coupe.first) >= 0.0;
            e.pli[face] = x;
            jeuEssai = std::max(
                jeuEssai, jeu(x) - std::max(horsDePortee[2 * face], horsDePortee[2 * face + 1]));
            brut = std::max(brut, jeu(x));
        }
        if (valable) {
            e.jeu = jeuEssai;
            e.brut = brut;
        }
        return e;
    });
    // What the one saw cut leaves: at its corners on it, and where the
    // rafter above stops it, beyond the edges of the nearer face; and the
    // largest gap of its end, which lies at a corner of its outline.
    const essai telle = essayer(0.0, 0.0);
    const double jeuUneCoupe = telle.jeuSeule, brutUneCoupe = telle.brutSeule;
    if (!(jeuUneCoupe > 0.01))
        return;
    // A tilt is kept where it leaves less than the one cut, beyond the
    // edges' course and in all, by a millimetre at least unless within the
    // centimetre; of two kept, the one that leaves less beyond the edges'
    // course, or within the centimetre both, less in all.
    auto garde = [&](const essai &e) {
        return e.jeu < jeuUneCoupe && e.brut < brutUneCoupe
               && (e.brut <= 0.01 || e.brut <= brutUneCoupe - 0.001);
    };
    auto mieuxQue = [&](const essai &e, const essai &autre) {
        if (!garde(e))
            return false;
        if (!garde(autre))
            return true;
        if (e.jeu <= 0.01 && autre.jeu <= 0.01)
            return e.brut < autre.brut;
        return e.jeu < autre.jeu;
    };
    const double pas = piExact / 36.0;
    // The tilt as the one cut of the head.
    auto essayerSeule = [&](double a, double b) {
        essai e = essayer(a, b);
        e.jeu = e.jeuSeule;
        e.brut = e.brutSeule;
        e.seule = true;
        return e;
    };
    // From a tilt, the least gap beyond the edges' course; then, where that
    // is within the centimetre, the least gap itself that keeps it so.
    auto chercherPar = [&](auto &essaiDe, const std::vector<double> &depart, double premierPas,
                           bool diagonales) {
        auto jeuPar = [&](const std::vector<double> &y) { return essaiDe(y[0], y[1]).jeu; };
        std::vector<double> x = chercherMinimum(jeuPar, depart, premierPas, 1e-4, diagonales);
        if (jeuPar(x) <= 0.01)
            x = chercherMinimum(
                [&](const std::vector<double> &y) {
                    const essai e = essaiDe(y[0], y[1]);
                    return e.jeu <= 0.01 ? e.brut : std::numeric_limits<double>::infinity();
                },
                x, premierPas, 1e-4);
        return essaiDe(x[0], x[1]);
    };
    auto chercher = [&](const std::vector<double> &depart, double premierPas, bool diagonales) {
        return chercherPar(essayer, depart, premierPas, diagonales);
    };
    // The tilts of a grid, up to n steps either way about both axes, that
    // fit as essaiDe tries them, with their gaps.
    auto grillePar = [&](auto &essaiDe, int n, double ecart) {
        departsRecherche departs;
        for (int i = -n; i <= n; ++i)
            for (int j = -n; j <= n; ++j) {
                const double v = essaiDe(i * ecart, j * ecart).jeu;
                if (std::isfinite(v))
                    departs.emplace_back(v, std::vector<double>{i * ecart, j * ecart});
            }
        return departs;
    };
    // The tilts of a fan, 8 steps of 5 degrees either way.
    auto eventailPar = [&](auto &essaiDe) { return grillePar(essaiDe, 8, pas); };
    // The fan of two cuts, worked once.
    departsRecherche eventail;
    bool eventailEssaye = false;
    auto essayerEventail = [&] {
        if (eventailEssaye)
            return;
        eventailEssaye = true;
        eventail = eventailPar(essayer);
    };
    // Sought from the untilted cut, or where it stops a top edge short of
    // the rafter above or an inner edge on it, from the best of the fan
    // (where no tilt of the fan fits, only the one cut is tilted).
    // Not kept within the centimetre, sought again from each of the best
    // six of the fan, and where none is from the next six, moving the tilts
    // together too (the gap has folds that moves along one tilt do not
    // leave).
    if (std::isinf(telle.jeu))
        essayerEventail();
    essai retenu;
    if (!std::isinf(telle.jeu) || !eventail.empty())
        retenu = chercher(std::isinf(telle.jeu)
                              ? std::min_element(eventail.begin(), eventail.end())->second
                              : std::vector<double>{0.0, 0.0},
                          pas, false);
    auto suffit = [&] { return garde(retenu) && retenu.jeu <= 0.01; };
    if (!suffit()) {
        essayerEventail();
        depuisLesMeilleurs(eventail, 12, 6, suffit, [&](const std::vector<double> &depart) {
            const essai e = chercher(depart, 0.5 * pas, true);
            if (mieuxQue(e, retenu))
                retenu = e;
        });
    }
    // Still not, the one cut is tilted too, from the untilted cut and from
    // the best of the fan by its own gaps: each edge stops where it meets
    // the cut or the rafter above first.
    if (!suffit()) {
        departsRecherche seules = eventailPar(essayerSeule);
        depuisLesMeilleurs(seules, 6, 1, suffit, [&](const std::vector<double> &depart) {
            const essai e = chercherPar(essayerSeule, depart, 0.5 * pas, true);
            if (mieuxQue(e, retenu))
                retenu = e;
        });
    }
    // Still not, where the dome is reckoned again once built: from the best
    // ten of a grid of tilts a degree apart, up to 35 degrees either way, of
    // the two cuts and then of the one cut (a tilt that fits may lie in a
    // band narrower than the fan's steps), kept only where it brings the
    // head within the centimetre.
    auto grilleFinePar = [&](auto &essaiDe) {
        const double degre = piExact / 180.0;
        departsRecherche departs = grillePar(essaiDe, 35, degre);
        depuisLesMeilleurs(departs, 10, 0, suffit, [&](const std::vector<double> &depart) {
            const essai e = chercherPar(essaiDe, depart, 0.5 * degre, true);
            if (e.jeu <= 0.01 && mieuxQue(e, retenu))
                retenu = e;
        });
    };
    if (!suffit() && g.departsEparpilles)
        grilleFinePar(essayer);
    if (!suffit() && g.departsEparpilles)
        grilleFinePar(essayerSeule);
    g.auDelaDuCentimetre = !suffit();
    if (!garde(retenu))
        return;
    g.inclinaisonRetenue = retenu.inclinaison;
    if (retenu.seule) {
        g.aretesSurTonoo = 0;
        g.plusBasSurTonoo = std::numeric_limits<double>::infinity();
        g.plusHautSurTonoo = -std::numeric_limits<double>::infinity();
        for (int arete = 0; arete < 4; ++arete) {
            g.anglesHaut[arete] = retenu.coupe.angles[arete];
            g.coinsHaut[arete] = g.point(arete, g.anglesHaut[arete]);
            g.surTonoo[arete] = retenu.coupe.angles[arete] != surVoisin[arete];
            g.aretesSurTonoo += g.surTonoo[arete];
        }
        for (const vecteurDouble &x : retenu.coupe.bout) {
            g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, x.z);
            g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, x.z);
        }
        return;
    }
    // The top edges end on the rafter above, the inner edges on the saw
    // cut.
    for (int arete = 0; arete < 4; arete += 2) {
        g.anglesHaut[arete] = surVoisin[arete];
        g.coinsHaut[arete] = g.point(arete, surVoisin[arete]);
    }
    for (int arete = 0; arete < 4; ++arete)
        g.surTonoo[arete] = arete % 2 == 1;
    g.aretesSurTonoo = 2;
    poserTetePliee(g, retenu.coupe.angles, 1, retenu.pli);
    g.pliHaut.contre[0] = typeDessus;
}

} // namespace

// The cut of a head on the tonoo: one flat saw cut. Its plane is parallel
// to the chord plane of the four points where the edges go into the ring's
// cylinder, and moved along the rafter until the end only touches the
// ring: the point of the end nearest the axis lies on the cylinder, no
// wood inside it, and the corners stand off it by the chord's depth (the
// gap kept in jeuTonoo). Where the rafter above cuts the head too, each
// edge stops at whichever of the two cuts it meets first, and the end on
// the saw cut is the part of it on this side of that rafter. A head on the
// tonoo alone whose corners that cut leaves more than a centimetre off the
// ring is cut better (couperMieuxSurTonoo), and so is a head that the
// rafter above cuts too (couperSurTonooEtVoisin).
void domenidabeille::couperSurTonoo(geometrieChevron &g, const voisinCoupe *voisin,
                                    const double surVoisin[4]) const
{
    const double rayonTonoo = 0.5 * diametreTonoo;
    // The head reaches the ring within one rafter's length beyond the
    // lattice's end, or not at all.
    const double fin = g.angleHaut + (g.angleHaut - g.angleBas);
    double entrees[4];
    vecteurDouble points[4], milieu, pied;
    // An edge that passes beside the ring (a rafter that grazes it) gives
    // its point nearest the axis; a head none of whose edges goes into the
    // ring never reaches it.
    int aretesEntrantes = 0;
    // Where each edge comes nearest the axis, from its foot.
    double auPlusPres[4];
    for (int arete = 0; arete < 4; ++arete) {
        auPlusPres[arete] = plusPresDuCylindre(g, arete, g.anglesBas[arete], fin);
        entrees[arete] =
            entreeCylindre(g, arete, rayonTonoo, g.anglesBas[arete], fin, auPlusPres[arete]);
        aretesEntrantes += estFini(entrees[arete]);
        if (!estFini(entrees[arete]))
            entrees[arete] = auPlusPres[arete];
        if (!estFini(entrees[arete])) {
            g.tonooManque = true;
            return;
        }
        points[arete] = g.point(arete, entrees[arete]);
        milieu = milieu + 0.25 * points[arete];
        pied = pied + 0.25 * g.coinsBas[arete];
    }
    if (aretesEntrantes == 0) {
        g.tonooManque = true;
        return;
    }
    vecteurDouble m = produitVectoriel(points[0] - points[3], points[1] - points[2]).normalise();
    if (produitScalaire(m, pied - milieu) < 0.0)
        m = -1.0 * m;
    // The rafter above keeps this side of its face nearer the foot.
    planCoupe coteVoisin;
    int faceVoisin = 0;
    if (voisin) {
        faceVoisin = std::fabs(produitScalaire(voisin->normale, pied - voisin->faces[0]))
                             < std::fabs(produitScalaire(voisin->normale, pied - voisin->faces[1]))
                         ? 0
                         : 1;
        coteVoisin.point = voisin->faces[faceVoisin];
        coteVoisin.normale = produitScalaire(voisin->normale, pied - coteVoisin.point) >= 0.0
                                 ? voisin->normale
                                 : -1.0 * voisin->normale;
    }

    double angles[4];
    bool surPlan[4];
    contour boutSurCoupe;
    double plusBas = std::numeric_limits<double>::infinity(), plusHaut = -plusBas;
    // The edges in their order round the end, and the end where each stops
    // on the rafter above.
    const int tour[4] = {0, 1, 3, 2};
    contour surLeVoisin;
    if (voisin)
        for (int i = 0; i < 4; ++i)
            surLeVoisin.append(g.point(tour[i], surVoisin[tour[i]]));
    // How far the end on the saw cut of normal `plans.normale` at offset s
    // along it stays outside the cylinder (negative inside it; infinite
    // when the rafter above takes the whole end).
    auto ecart = [&](const traverseesPlan &plans, double s) {
        const vecteurDouble &normale = plans.normale;
        const planCoupe plan{milieu + s * normale, normale};
        contour bout(4);
        for (int i = 0; i < 4; ++i) {
            const int arete = tour[i];
            const double a = plans.aretes[arete].passage(g, arete, plan, false, entrees[arete]);
            if (!estFini(a))
                return std::nan("");
            bout[i] = g.point(arete, a);
            angles[arete] = a;
            surPlan[arete] = !(voisin && surVoisin[arete] < a);
            if (!surPlan[arete])
                angles[arete] = surVoisin[arete];
        }
        double plusPres = std::numeric_limits<double>::infinity();
        // Only what the foot's cuts leave of the end counts.
        for (const auto &coupe : g.coupesPied)
            bout = coteGarde(bout, planCoupe{coupe.first, coupe.second});
        if (voisin) {
            // The end is the saw cut on this side of the rafter above, and
            // that rafter's face on this side of the saw cut.
            bout = coteGarde(bout, coteVoisin);
            const contour contreVoisin = coteGarde(surLeVoisin, plan);
            if (!contreVoisin.isEmpty())
                plusPres = plusPresDeLAxe(contreVoisin, coteVoisin.normale);
        }
        if (!bout.isEmpty())
            plusPres = std::min(plusPres, plusPresDeLAxe(bout, normale));
        boutSurCoupe = bout;
        plusBas = std::numeric_limits<double>::infinity();
        plusHaut = -plusBas;
        for (const vecteurDouble &p : bout) {
            plusBas = std::min(plusBas, p.z);
            plusHaut = std::max(plusHaut, p.z);
        }
        return plusPres - rayonTonoo;
    };

    // The offset along `normale` at which the end on that saw cut only
    // touches the ring, ecart's results left at it: not a number where the
    // cut does not bring the head to the ring, infinite where the rafter
    // above takes the whole end.
    auto contact = [&](const vecteurDouble &normale) {
        const traverseesPlan plans(g, normale);
        // A bracket [dedans, dehors] of offsets, the end inside the ring at
        // the first and not at the second, then halved down to the touch.
        double dedans, dehors;
        const double e0 = ecart(plans, 0.0);
        if (!std::isfinite(e0))
            return e0;
        const double pas = std::max(std::fabs(e0), 1e-4);
        // From offset 0 along sens, in steps that double, to the first
        // offset where the end lies on the other side of the cylinder than
        // at 0, with the last offset on the same side. A step that takes
        // the cut off an edge (the cut moved past the head) is halved back:
        // the touch may lie short of it. Not a number when no offset
        // crosses.
        auto traverser = [&](double sens) {
            const bool dedansAuDepart = e0 < 0.0;
            double atteint = 0.0, enjambee = pas;
            for (int i = 0; i < 200 && enjambee > 1e-7; ++i) {
                const double s = atteint + sens * enjambee;
                const double e = ecart(plans, s);
                if (std::isnan(e)) {
                    enjambee *= 0.5;
                } else if ((e < 0.0) == dedansAuDepart) {
                    atteint = s;
                    enjambee *= 2.0;
                } else {
                    return std::pair{atteint, s};
                }
            }
            return std::pair{atteint, std::nan("")};
        };
        if (e0 < 0.0) {
            std::tie(dedans, dehors) = traverser(1.0);
        } else {
            std::tie(dehors, dedans) = traverser(-1.0);
            // An end that stays off the cylinder however far in the saw cut
            // goes keeps it where the edges go in.
            if (std::isnan(dedans))
                dehors = 0.0;
        }
        if (!(ecart(plans, dehors) >= 0.0))
            return std::nan("");
        if (ecart(plans, dedans) < 0.0)
            for (int i = 0; i < 60; ++i) {
                const double s = 0.5 * (dedans + dehors);
                // Two offsets next to each other have no other between
                // them: the bracket can narrow no more.
                if (s == dedans || s == dehors)
                    break;
                (ecart(plans, s) < 0.0 ? dedans : dehors) = s;
            }
        ecart(plans, dehors);
        // An edge that comes nearest the axis only at the end of that reach
        // is still on its way in: out of reach.
        if (!std::all_of(angles, angles + 4, [&](double a) { return a < fin - 1e-9; }))
            return std::nan("");
        return dehors;
    };

    // A saw cut that misses an edge does not bring the head to the ring.
    const double decalageCoupe = contact(m);
    // A saw cut that misses an edge does not bring the head to the ring:
    // nor does a head of two, each of whose cuts would have to.
    if (std::isnan(decalageCoupe)) {
        g.tonooManque = true;
        return;
    }
    // The rafter above takes the whole end, outside the cylinder.
    if (std::isinf(decalageCoupe))
        return;
    g.aretesSurTonoo = 0;
    g.plusBasSurTonoo = plusBas;
    g.plusHautSurTonoo = plusHaut;
    for (int arete = 0; arete < 4; ++arete) {
        g.anglesHaut[arete] = angles[arete];
        g.coinsHaut[arete] = g.point(arete, angles[arete]);
        g.surTonoo[arete] = surPlan[arete];
        g.aretesSurTonoo += surPlan[arete];
    }
    // The saw cut of normal `normale` that touches the ring, where its
    // plane cuts the four edges.
    auto coupeAuContact = [&](const vecteurDouble &normale) {
        coupeTonoo coupe;
        const double s = contact(normale);
        coupe.trouvee = std::isfinite(s);
        coupe.plan = planCoupe{milieu + s * normale, normale};
        for (int arete = 0; arete < 4; ++arete)
            coupe.angles[arete] = angles[arete];
        coupe.bout = boutSurCoupe;
        return coupe;
    };
    if (!(g.inclinaisonPermise > 0.0))
        return;
    if (!voisin)
        couperMieuxSurTonoo(g, rayonTonoo, m, auPlusPres, coupeAuContact);
    else if (voisin->chevron && g.aretesSurTonoo < 4)
        couperSurTonooEtVoisin(g, rayonTonoo, m, coteVoisin, faceVoisin, *voisin->chevron,
                               voisin->type, surVoisin, auPlusPres, coupeAuContact);
}

namespace {

// A rafter's wood, turned about the axis from where its geometry lies.
struct boisChevron
{
    const geometrieChevron *g = nullptr;
    double tour = 0.0;
    int type = -1;

    // How far x lies inside the rafter's wood in its plane: between its
    // arcs and, along them, between the corners of its two ends; negative
    // outside. Or, sousLExtrados false, how far it lies inside the wood or
    // above it, beyond the extrados.
    double dansLePlan(const vecteurDouble &x, bool sousLExtrados = true) const
    {
        const vecteurDouble q = x.tourneAutourZ(-tour) - g->centre;
        const double px = produitScalaire(q, g->u), py = produitScalaire(q, g->v);
        const double r = std::hypot(px, py), a = std::atan2(py, px);
        const double debut = *std::min_element(g->anglesBas, g->anglesBas + 4);
        const double fin = *std::max_element(g->anglesHaut, g->anglesHaut + 4);
        const double dedans = std::min({r - g->rayonIntrados, r * (a - debut), r * (fin - a)});
        return sousLExtrados ? std::min(dedans, g->rayonExtrados - r) : dedans;
    }
    // The plane of its face that holds its end's corner `coin` (of the
    // face it cuts that end on), its normal towards `garde`.
    planCoupe face(const vecteurDouble &coin, const vecteurDouble &garde) const
    {
        const vecteurDouble n = g->normale.tourneAutourZ(tour);
        const vecteurDouble f0 = g->milieuFace[0].tourneAutourZ(tour);
        const vecteurDouble f1 = g->milieuFace[1].tourneAutourZ(tour);
        const vecteurDouble &f =
            std::fabs(produitScalaire(n, coin - f0)) < std::fabs(produitScalaire(n, coin - f1))
                ? f0
                : f1;
        return planCoupe{f, produitScalaire(n, garde - f) >= 0.0 ? n : -1.0 * n};
    }
};

// The tonoo ring, from its foot up: its radius and the height of its foot.
struct tonooDuDome
{
    double rayon = 0.0, pied = 0.0;

    // Whether the flat convex polygon of normal `normale` reaches inside
    // the ring, above its foot.
    bool atteint(const contour &polygone, const vecteurDouble &normale) const
    {
        const contour haut = coteGarde(
            polygone, planCoupe{vecteurDouble(0.0, 0.0, pied), vecteurDouble(0.0, 0.0, 1.0)});
        return !haut.isEmpty() && plusPresDeLAxe(haut, normale) < rayon;
    }
};

// An end of a rafter cut on the face of a neighbour (premier) at a point
// beyond that neighbour's end, where the wood is not the neighbour's but
// that of the rafter its end is cut against (bois, whose face is second):
// where an inner edge goes into that wood before it reaches the
// neighbour's face, deeper than a built dome may keep, the end is two saw
// cuts meeting in a crease across the board. The first is the cut on the
// neighbour's face, which the top edges keep; the second is cut against
// the other rafter: through the crease point where the two faces cross on
// the face of this rafter whose inner edge goes into that wood, and the
// inner corners on that rafter's face. Where only one inner edge does, the
// second cut turns about its line on that face to the point of the
// neighbour's face at the same depth on the other face, the crease's point
// there, and stops the other inner edge. Made only where the crease lies
// between the arcs, inside the neighbour's wood and, of the other rafter,
// inside its wood or above it, beyond its extrados: there the second cut
// runs on above that rafter and touches nothing, while the first still
// bears on the neighbour. So each cut bears on the face it is cut against;
// made too only where the second cut leaves the top corners and where
// neither cut reaches into the tonoo; true when made.
bool plierContreLeBois(geometrieChevron &g, bool tete, const planCoupe &premier,
                       const boisChevron &voisin, const boisChevron &bois,
                       const planCoupe &secondDonne, const tonooDuDome &tonoo)
{
    auto versLeNoeud = [&](const vecteurDouble &point, const vecteurDouble &normale) {
        return planCoupe{point, produitScalaire(normale, g.noeud - point) >= 0.0 ? normale
                                                                                 : -1.0 * normale};
    };
    const planCoupe second = versLeNoeud(secondDonne.point, secondDonne.normale);
    double(&angles)[4] = tete ? g.anglesHaut : g.anglesBas;
    vecteurDouble(&coins)[4] = tete ? g.coinsHaut : g.coinsBas;
    geometrieChevron::pli &pli = tete ? g.pliHaut : g.pliBas;
    // Where each inner edge meets the other rafter's face, when it does
    // before the neighbour's, and whether it then goes into that wood
    // deeper than a built dome may keep.
    bool dansLeBois[2] = {false, false};
    double surSecond[2];
    for (int face = 0; face < 2; ++face) {
        const int exterieure = 2 * face, interieure = 2 * face + 1;
        const double a = passagePlan(g, interieure, second, !tete, angles[interieure]);
        if (!estFini(a) || (tete ? a >= angles[interieure] : a <= angles[interieure]))
            continue;
        surSecond[face] = a;
        dansLeBois[face] = bois.dansLePlan(g.point(interieure, a)) > chevauchementAdmis
                           && produitScalaire(second.normale, coins[interieure] - second.point)
                                  < -chevauchementAdmis;
        // The top edges stay on the neighbour's face.
        if (!(produitScalaire(second.normale, coins[exterieure] - second.point) >= 0.0))
            return false;
    }
    if (!dansLeBois[0] && !dansLeBois[1])
        return false;
    vecteurDouble plis[2], interieurs[2] = {coins[1], coins[3]};
    for (int face = 0; face < 2; ++face) {
        if (!dansLeBois[face])
            continue;
        plis[face] = pliSurFace(g, face, premier, second);
        interieurs[face] = g.point(2 * face + 1, surSecond[face]);
        const double r = (plis[face] - g.centreFace[face]).longueur();
        if (!plis[face].estFini() || !(r > g.rayonIntrados && r < g.rayonExtrados)
            || !(voisin.dansLePlan(plis[face]) >= -chevauchementAdmis)
            || !(bois.dansLePlan(plis[face], false) >= -chevauchementAdmis))
            return false;
    }
    planCoupe coupe = second;
    if (!dansLeBois[0] || !dansLeBois[1]) {
        // The crease crosses the board at the same depth on the other face,
        // on the neighbour's face there; that inner edge stops on the
        // second cut.
        const int f = dansLeBois[0] ? 0 : 1, autre = 1 - f;
        const double r = (plis[f] - g.centreFace[f]).longueur();
        const vecteurDouble &depart = coins[2 * autre + 1];
        const vecteurDouble pas = coins[2 * autre] - depart, d = depart - g.centreFace[autre];
        const double a = produitScalaire(pas, pas), b = produitScalaire(pas, d);
        const double t = (-b + std::sqrt(b * b - a * (produitScalaire(d, d) - r * r))) / a;
        plis[autre] = depart + t * pas;
        coupe = versLeNoeud(
            plis[f], produitVectoriel(interieurs[f] - plis[f], plis[autre] - plis[f]).normalise());
        const double surCoupe = passagePlan(g, 2 * autre + 1, coupe, !tete, angles[2 * autre + 1]);
        if (!(t > 0.0 && t < 1.0) || !coupe.normale.estFini() || !estFini(surCoupe)
            || (tete ? surCoupe >= angles[2 * autre + 1] : surCoupe <= angles[2 * autre + 1]))
            return false;
        if (!(voisin.dansLePlan(plis[autre]) >= -chevauchementAdmis))
            return false;
        surSecond[autre] = surCoupe;
        interieurs[autre] = g.point(2 * autre + 1, surCoupe);
        for (int face = 0; face < 2; ++face)
            if (!(produitScalaire(coupe.normale, coins[2 * face] - coupe.point) >= 0.0))
                return false;
    }
    // Neither cut may reach into the tonoo.
    const contour premiere = {coins[0], plis[0], plis[1], coins[2]};
    const contour seconde = {plis[0], interieurs[0], interieurs[1], plis[1]};
    if (tonoo.atteint(premiere, premier.normale) || tonoo.atteint(seconde, coupe.normale))
        return false;
    for (int face = 0; face < 2; ++face) {
        const int interieure = 2 * face + 1;
        angles[interieure] = surSecond[face];
        coins[interieure] = interieurs[face];
    }
    pli.present = true;
    pli.points[0] = plis[0];
    pli.points[1] = plis[1];
    pli.contre[0] = voisin.type;
    pli.contre[1] = bois.type;
    return true;
}

} // namespace

// The ends of kept type k cut on a neighbour's face beyond that
// neighbour's end, where they would run into the rafter that end is cut
// against, made of two saw cuts (plierContreLeBois). The head is cut on
// type k + 1, whose foot is cut on the next rafter of this ring; the foot
// on the type below turned next to it, whose foot is cut on type k - 2 and
// whose head on the next rafter of this ring. `avant` holds the ends of
// one saw cut, so that no mend depends on another.
void domenidabeille::plierLesBoutsDansLeBois(QVector<geometrieChevron> &geometries,
                                             const QVector<geometrieChevron> &avant, int k,
                                             int gardes) const
{
    geometrieChevron &g = geometries[k];
    const tonooDuDome tonoo{0.5 * diametreTonoo, hauteur - retombeeTonoo};
    auto tour = [&](int i) { return estPair(i) ? -pasAngulaire : pasAngulaire; };
    // The face of the cut that stops an end on a rafter, as couperPied
    // records it: the last of the foot's cuts.
    auto coupeDuPied = [](const geometrieChevron &x, double angle) {
        const auto &c = x.coupesPied.last();
        return planCoupe{c.first.tourneAutourZ(angle), c.second.tourneAutourZ(angle)};
    };
    if (k + 1 < gardes && g.aretesSurTonoo == 0 && !g.pliHaut.present) {
        const geometrieChevron &dessus = avant[k + 1];
        const boisChevron voisin{&dessus, 0.0, k + 1};
        const planCoupe premier = voisin.face(g.coinsHaut[0], g.noeud);
        if (dessus.aretesSurSabliere == 0 && !dessus.coupesPied.isEmpty()) {
            const planCoupe pied = coupeDuPied(dessus, 0.0);
            plierContreLeBois(g, true, premier, voisin, boisChevron{&avant[k], tour(k + 1), k},
                              pied, tonoo);
        }
    }
    if (k >= 2 && g.aretesSurSabliere == 0 && !g.pliBas.present && !g.coupesPied.isEmpty()) {
        const geometrieChevron &dessous = avant[k - 1];
        const boisChevron voisin{&dessous, tour(k), k - 1};
        const planCoupe premier{g.coupesPied.last().first, g.coupesPied.last().second};
        bool plie = false;
        if (dessous.aretesSurSabliere == 0 && !dessous.coupesPied.isEmpty())
            plie = plierContreLeBois(g, false, premier, voisin,
                                     boisChevron{&avant[k - 2], tour(k - 1) + tour(k), k - 2},
                                     coupeDuPied(dessous, tour(k)), tonoo);
        if (!plie && dessous.aretesSurTonoo == 0 && !dessous.pliHaut.present) {
            const boisChevron suivant{&avant[k], tour(k), k};
            plierContreLeBois(g, false, premier, voisin, suivant,
                              suivant.face(dessous.coinsHaut[0].tourneAutourZ(tour(k)), g.noeud),
                              tonoo);
        }
    }
}

// Each of the four edges of the piece, from its lower-end corner to its
// upper-end corner, must not run backwards. Where the two end cuts cross
// inside the board, the edge beyond their crossing does: the piece is what
// the cuts leave, so both corners of that edge move to the crossing of the
// two end lines of that face and the edge has length 0. False when both
// edges of a face run backwards: nothing is left between the cuts.
bool domenidabeille::garderCeQueLaissentLesCoupes(geometrieChevron &g)
{
    for (int face = 0; face < 2; ++face) {
        const int extrados = 2 * face, intrados = 2 * face + 1;
        const bool extradosInverse = g.anglesHaut[extrados] < g.anglesBas[extrados];
        const bool intradosInverse = g.anglesHaut[intrados] < g.anglesBas[intrados];
        if (extradosInverse && intradosInverse)
            return false;
        if (!extradosInverse && !intradosInverse)
            continue;
        const vecteurDouble croisement =
            croisementDroites(g.coinsBas[extrados], g.coinsBas[intrados], g.coinsHaut[extrados],
                              g.coinsHaut[intrados]);
        if (!croisement.estFini())
            return false;
        const int arete = extradosInverse ? extrados : intrados;
        g.coinsBas[arete] = croisement;
        g.coinsHaut[arete] = croisement;
    }
    return true;
}

// The type's record from its double-precision geometry: the defining
// points, faces and arcs, the corners of its ends (the lower end is end A
// for an even row), the footprints it leaves on its neighbours, and which
// surfaces cut its ends.
void domenidabeille::enregistrerType(const geometrieChevron &g, typeChevronDome &t) const
{
    t.noeudMilieu = g.noeud.enSimple();
    t.extremiteBas = g.bas.enSimple();
    t.extremiteHaut = g.haut.enSimple();
    t.milieuFace1 = g.milieuFace[0].enSimple();
    t.milieuFace2 = g.milieuFace[1].enSimple();
    t.rayonExtrados = g.rayonExtrados;
    t.rayonIntrados = g.rayonIntrados;
    t.centreArc = g.centre.enSimple();
    t.normale = g.normale.enSimple();
    t.centreArcFace1 = g.centreFace[0].enSimple();
    t.centreArcFace2 = g.centreFace[1].enSimple();
    const bool basEstA = t.pencheAGauche == 0;
    const typeChevronDome::Coin *placesBas = placesExtremite(basEstA);
    const typeChevronDome::Coin *placesHaut = placesExtremite(!basEstA);
    for (int arete = 0; arete < 4; ++arete) {
        t.coins3D[placesBas[arete]] = g.coinsBas[arete].enSimple();
        t.coins3D[placesHaut[arete]] = g.coinsHaut[arete].enSimple();
    }
    for (const auto &[pli, extremiteA] :
         {std::pair{&g.pliBas, basEstA}, std::pair{&g.pliHaut, !basEstA}}) {
        typeChevronDome::pliExtremite &p =
            t.plisExtremites[extremiteA ? typeChevronDome::extremiteA
                                        : typeChevronDome::extremiteD];
        p.present = pli->present;
        p.contre[0] = pli->contre[0];
        p.contre[1] = pli->contre[1];
        p.face1 = pli->present ? pli->points[0].enSimple() : QVector3D();
        p.face2 = pli->present ? pli->points[1].enSimple() : QVector3D();
    }
    t.aretesSurSabliere = g.aretesSurSabliere;
    t.aretesSurTonoo = g.aretesSurTonoo;
    // The corners of the cut on the tonoo, as the piece keeps them.
    t.jeuTonoo = 0.0;
    t.descenteSousTonoo = 0.0;
    t.depassementTonoo = 0.0;
    for (int arete = 0; arete < 4; ++arete)
        if (g.surTonoo[arete])
            t.jeuTonoo =
                std::max(t.jeuTonoo, g.coinsHaut[arete].rayonHorizontal() - 0.5 * diametreTonoo);
    // The crease counts where the second cut bears on the tonoo; a head of
    // two cuts against rafters leaves no gap at the ring.
    if (g.pliHaut.present && g.pliHaut.contre[1] < 0)
        for (const vecteurDouble &p : g.pliHaut.points)
            t.jeuTonoo = std::max(t.jeuTonoo, p.rayonHorizontal() - 0.5 * diametreTonoo);
    // The end of a head cut on the tonoo alone by one saw cut is the
    // quadrilateral of its corners, by two the two quadrilaterals between
    // its corners and its crease; where the rafter above cuts the head too,
    // the part of the end on the saw cut reaches between the corners, where
    // that rafter's face crosses it.
    double plusBas = std::numeric_limits<double>::infinity(), plusHaut = -plusBas;
    for (int arete = 0; arete < 4; ++arete)
        if (g.surTonoo[arete]) {
            plusBas = std::min(plusBas, g.coinsHaut[arete].z);
            plusHaut = std::max(plusHaut, g.coinsHaut[arete].z);
        }
    if ((g.aretesSurTonoo > 0 && g.aretesSurTonoo < 4) || g.pliHaut.present) {
        plusBas = std::min(plusBas, g.plusBasSurTonoo);
        plusHaut = std::max(plusHaut, g.plusHautSurTonoo);
    }
    if (g.aretesSurTonoo > 0) {
        t.descenteSousTonoo = std::max(0.0, hauteur - retombeeTonoo - plusBas);
        t.depassementTonoo = std::max(0.0, plusHaut - hauteur);
    }
    if (g.aretesSurTonoo > 0)
        t.troncature = 1;
    else if (g.aretesSurSabliere > 0)
        t.troncature = 2;
    else
        t.troncature = 0;
}

namespace {

// How far outside a rafter's wood a neighbour's corner may lie and still
// be marked on it: a tenth of a millimetre, far finer than a pencil line.
constexpr double surLeBois = 1e-4;

// The footprint that the end of `voisin` leaves on the face of `porteur`,
// which stands turned by `tour` about the axis from where voisin's
// geometry lies: where voisin's four edges cross that face (`croisements`,
// in voisin's position) and the corners they end at. The points are
// written into `empreinte` in porteur's position; `traces` receives, for
// voisin's edges (top face 1, inner face 1, top face 2, inner face 2),
// whether its corner is traced: its edge ends on that face (`surLePorteur`)
// and the corner lies in porteur's wood; then, for voisin's face 1 and
// face 2, whether its line is: that face's end bears on porteur's wood
// somewhere along it, which it does at a traced corner or, the corners
// lying in the air beyond porteur's arcs, between them.
void tracerEmpreinte(const domenidabeille::solideChevron &porteur,
                     const domenidabeille::solideChevron &voisin, double tour,
                     const vecteurDouble (&croisements)[4], const vecteurDouble (&coins)[4],
                     const bool (&surLePorteur)[4], QVector3D (&empreinte)[4], bool (&traces)[6])
{
    auto dansLesDeux = [&](const vecteurDouble &x) {
        return voisin.profondeur(x) >= -surLeBois
               && porteur.profondeur(x.tourneAutourZ(-tour)) >= -surLeBois;
    };
    for (int arete = 0; arete < 4; ++arete) {
        traces[arete] = surLePorteur[arete] && dansLesDeux(coins[arete]);
        empreinte[arete] =
            (traces[arete] ? coins[arete] : croisements[arete]).tourneAutourZ(-tour).enSimple();
    }
    const int pas = 256;
    for (int face = 0; face < 2; ++face) {
        const vecteurDouble &haut = croisements[2 * face], &bas = croisements[2 * face + 1];
        bool porte = traces[2 * face] || traces[2 * face + 1];
        for (int i = 0; i <= pas && !porte; ++i)
            porte = dansLesDeux(haut + (double(i) / pas) * (bas - haut));
        traces[4 + face] = porte;
    }
}

} // namespace

// The footprints between kept types k and k + 1: the head of k on face 1
// of k + 1, the foot of k + 1 on face 2 of k, which bears on it turned next
// to it. An edge ends on that face unless the sill or the tonoo stops it
// first, or it is the inner edge of an end of two saw cuts, which ends on
// the second cut, against another rafter or the tonoo.
void domenidabeille::enregistrerEmpreintes(const QVector<geometrieChevron> &geometries, int k)
{
    using T = typeChevronDome;
    const geometrieChevron &dessous = geometries[k], &dessus = geometries[k + 1];
    const solideChevron solideDessous(dessous), solideDessus(dessus);
    bool teteSurDessus[4], piedSurDessous[4];
    for (int arete = 0; arete < 4; ++arete) {
        const bool interieure = arete % 2 == 1;
        teteSurDessus[arete] = !dessous.surTonoo[arete] && !(interieure && dessous.pliHaut.present);
        piedSurDessous[arete] =
            !dessus.surSabliere[arete] && !(interieure && dessus.pliBas.present);
    }
    bool traces[6];
    // The flags of a footprint's traits, named in the order of traces: its
    // four points, then the two ends of each face's line, which are traced
    // with that line.
    auto noter = [&traces](typeChevronDome &t, const std::array<T::Trait, 8> &traits) {
        for (int i = 0; i < 8; ++i)
            t.traitsTraces[traits[i]] = traces[i < 4 ? i : 4 + i % 2];
    };
    typeChevronDome &typeDessus = typesDeChevrons[k + 1];
    tracerEmpreinte(solideDessus, solideDessous, 0.0, dessous.croisementsHaut, dessous.coinsHaut,
                    teteSurDessus, typeDessus.empreinteBas3D, traces);
    noter(typeDessus, {T::s1, T::s2, T::q1, T::q2, T::s0, T::q0, T::s3, T::q3});
    typeChevronDome &typeDessous = typesDeChevrons[k];
    const double tour = estPair(k + 1) ? -pasAngulaire : pasAngulaire;
    tracerEmpreinte(solideDessous, solideDessus, tour, dessus.croisementsBas, dessus.coinsBas,
                    piedSurDessous, typeDessous.empreinteHaut3D, traces);
    noter(typeDessous, {T::n1, T::n2, T::m1, T::m2, T::n0, T::m0, T::n3, T::m3});
}

// The three points that fix the rafter of row i: its middle node and its
// ends on the rows below and above.
void domenidabeille::calculerPointsDefinition(int i, geometrieChevron &g)
{
    const int n = rangees.size();
    const double hs = demiPasAngulaire;
    const double p = pasAngulaire;
    const QVector<rangeeDome> &r = rangees;
    typeChevronDome &t = typesDeChevrons[i];

    if (i == 0) {
        t.pencheAGauche = 0;
        g.noeud = pointExact(r[0].angleNoeud, r[0].azimutNoeud);
        g.haut = pointExact(r[1].angleCroisement, hs - r[1].azimutCroisement);
        const vecteurDouble Q1 = pointExact(r[0].angleNoeud, -hs);
        const vecteurDouble Q2 = pointExact(r[1].angleNoeudDecale, r[1].decalageAzimutal - p);
        g.bas = pointExact(coupe(Q1, produitVectoriel(Q2 - Q1, centreMeridien(-hs) - Q1), Q1 - Q2),
                           -hs);
        return;
    }

    const bool pair = estPair(i);
    t.pencheAGauche = pair ? 0 : 1;
    if (pair) {
        g.noeud = pointExact(r[i].angleNoeud, r[i].azimutNoeud);
        g.bas = pointExact(r[i - 1].angleNoeudDecale, r[i - 1].decalageAzimutal - hs);
    } else {
        g.noeud = pointExact(r[i].angleNoeud, r[i].azimutNoeud + hs);
        g.bas = pointExact(r[i - 1].angleNoeudDecale, p - r[i - 1].decalageAzimutal);
    }

    if (i == n - 1) {
        const vecteurDouble Q1 =
            pointExact(r[n - 2].angleNoeudDecale, p - r[n - 2].decalageAzimutal);
        const vecteurDouble Q2 = pointExact(r[n - 1].angleNoeud, hs + r[n - 1].azimutNoeud);
        g.haut = pointExact(coupe(Q2, produitVectoriel(Q2 - Q1, centreMeridien(hs) - Q2), Q2 - Q1),
                            pair ? hs : 0.0);
    } else {
        g.haut = pair ? pointExact(r[i + 1].angleCroisement, hs - r[i + 1].azimutCroisement)
                      : pointExact(r[i + 1].angleCroisement, r[i + 1].azimutCroisement);
    }
}

// The rafter's circle (its circumcentre in vector form, which divides only
// by the square of twice the triangle's area), its plane and its two side
// faces, face 1 turned towards the sill; and the frame of its edges' angles.
void domenidabeille::calculerCercleEtFaces(int i, geometrieChevron &g) const
{
    const vecteurDouble u = g.bas - g.noeud, w = g.haut - g.noeud;
    const vecteurDouble nn = produitVectoriel(u, w);
    g.centre = g.noeud
               + (1.0 / (2.0 * produitScalaire(nn, nn)))
                     * (produitScalaire(u, u) * produitVectoriel(w, nn)
                        + produitScalaire(w, w) * produitVectoriel(nn, u));
    g.rayonExtrados = (g.noeud - g.centre).longueur();
    g.rayonIntrados = g.rayonExtrados - retombeeChevron;
    g.normale = produitVectoriel(g.haut - g.bas, g.centre - g.noeud).normalise();

    const vecteurDouble d = (0.5 * epaisseurChevron) * g.normale;
    const double signe = estPair(i) ? 1.0 : -1.0;
    g.milieuFace[0] = g.noeud - signe * d;
    g.milieuFace[1] = g.noeud + signe * d;
    g.centreFace[0] = g.centre - signe * d;
    g.centreFace[1] = g.centre + signe * d;

    g.u = (g.noeud - g.centre).normalise();
    g.v = produitVectoriel(g.normale, g.u);
    if (g.angleDe(g.haut) < 0.0)
        g.v = -1.0 * g.v;
    g.angleBas = g.angleDe(g.bas);
    g.angleHaut = g.angleDe(g.haut);
}

void domenidabeille::calculerPlanche(typeChevronDome &t, const geometrieChevron &g) const
{
    using T = typeChevronDome;
    // The corners in double precision, in the order of coins3D.
    vecteurDouble coinsExacts[8];
    const bool basEstA = t.pencheAGauche == 0;
    for (int arete = 0; arete < 4; ++arete) {
        coinsExacts[placesExtremite(basEstA)[arete]] = g.coinsBas[arete];
        coinsExacts[placesExtremite(!basEstA)[arete]] = g.coinsHaut[arete];
    }
    const vecteurDouble &P0 = g.noeud;
    const bool cordeFace1 =
        (coinsExacts[T::VB] - P0).longueur() > (coinsExacts[T::WB] - P0).longueur();
    // The board runs along the intrados chord of that face; where the two
    // end cuts cross on the intrados, that chord has shrunk to a point and
    // the board runs along the longest chord of the face, the extrados one.
    vecteurDouble corde = cordeFace1 ? coinsExacts[T::VC] - coinsExacts[T::VB]
                                     : coinsExacts[T::WC] - coinsExacts[T::WB];
    const vecteurDouble cordeExtrados = cordeFace1 ? coinsExacts[T::VD] - coinsExacts[T::VA]
                                                   : coinsExacts[T::WD] - coinsExacts[T::WA];
    if (corde.longueur() < 1e-3 * cordeExtrados.longueur())
        corde = cordeExtrados;
    const vecteurDouble uzExact = t.pencheAGauche == 0 ? -1.0 * g.normale : g.normale;
    const vecteurDouble uxExact = (corde - produitScalaire(corde, uzExact) * uzExact).normalise();
    const vecteurDouble uyExact = produitVectoriel(uzExact, uxExact);
    auto versPlanche = [&](const vecteurDouble &X) {
        return QVector3D(float(produitScalaire(X, uxExact)), float(produitScalaire(X, uyExact)),
                         float(produitScalaire(X, uzExact)));
    };
    const QVector3D ux = uxExact.enSimple(), uy = uyExact.enSimple(), uz = uzExact.enSimple();
    QMatrix4x4 M;
    M.setColumn(0, QVector4D(ux, 0.0f));
    M.setColumn(1, QVector4D(uy, 0.0f));
    M.setColumn(2, QVector4D(uz, 0.0f));
    M.setColumn(3, QVector4D(0.0f, 0.0f, 0.0f, 1.0f));
    QQuaternion q = quaternionDepuisMatrice(M.inverted());
    q.normalize();

    QVector3D *coins = t.coins;
    QVector3D *traits = t.traits;
    for (int c = 0; c < 8; ++c)
        coins[c] = versPlanche(coinsExacts[c]);
    // The creases of the ends of two saw cuts, on either face.
    for (int e = 0; e < 2; ++e) {
        t.plis[e].present = t.plisExtremites[e].present;
        t.plis[e].contre[0] = t.plisExtremites[e].contre[0];
        t.plis[e].contre[1] = t.plisExtremites[e].contre[1];
        const bool basEstCetteExtremite = (e == T::extremiteA) == basEstA;
        const geometrieChevron::pli &pli = basEstCetteExtremite ? g.pliBas : g.pliHaut;
        t.plis[e].face1 = pli.present ? versPlanche(pli.points[0]) : QVector3D();
        t.plis[e].face2 = pli.present ? versPlanche(pli.points[1]) : QVector3D();
    }
    auto pourChaquePli = [&](const auto &faire) {
        for (T::pliExtremite &pli : t.plis)
            if (pli.present) {
                faire(pli.face1);
                faire(pli.face2);
            }
    };
    traits[T::s1] = versPlanche(vecteurDouble(t.empreinteBas3D[T::extradosFace1]));
    traits[T::s2] = versPlanche(vecteurDouble(t.empreinteBas3D[T::intradosFace1]));
    traits[T::q1] = versPlanche(vecteurDouble(t.empreinteBas3D[T::extradosFace2]));
    traits[T::q2] = versPlanche(vecteurDouble(t.empreinteBas3D[T::intradosFace2]));
    traits[T::n1] = versPlanche(vecteurDouble(t.empreinteHaut3D[T::extradosFace1]));
    traits[T::n2] = versPlanche(vecteurDouble(t.empreinteHaut3D[T::intradosFace1]));
    traits[T::m1] = versPlanche(vecteurDouble(t.empreinteHaut3D[T::extradosFace2]));
    traits[T::m2] = versPlanche(vecteurDouble(t.empreinteHaut3D[T::intradosFace2]));
    QVector3D Ce = versPlanche(g.centre);
    const QQuaternion qPose = q.normalized();

    // Re-levelling: when the intrados corner of end D on the other face lies
    // below the chord (and beyond its start), the board is turned in its
    // plane about the chord's start until that corner comes up to the chord;
    // the placement turns it back.
    QQuaternion releve;
    QVector3D decalageReleve;
    const QVector3D pivot = cordeFace1 ? coins[T::VB] : coins[T::WB];
    const QVector3D bas = coins[T::WC].y() > coins[T::VC].y() ? coins[T::VC] : coins[T::WC];
    if (bas.y() < pivot.y() && bas.x() > pivot.x()) {
        const double theta =
            std::atan((double(pivot.y()) - bas.y()) / (double(bas.x()) - pivot.x()));
        for (int c = 0; c < 8; ++c)
            coins[c] = tournerAutourZCentre(coins[c], theta, pivot);
        pourChaquePli([&](QVector3D &p) { p = tournerAutourZCentre(p, theta, pivot); });
        for (int l : {T::s1, T::s2, T::q1, T::q2, T::n1, T::n2, T::m1, T::m2})
            traits[l] = tournerAutourZCentre(traits[l], theta, pivot);
        Ce = tournerAutourZCentre(Ce, theta, pivot);
        releve = QQuaternion::fromAxisAndAngle(0.0f, 0.0f, 1.0f, float(-radiansVersDegres(theta)));
        decalageReleve = tournerAutourZ(pivot, theta) - pivot;
    }
    t.rotationPose = qPose.conjugated() * releve;

    // The rectangle holds every corner: where an edge shrinks to the
    // crossing of its two end cuts, a corner of one end can lie beyond
    // those of the other.
    const float zr = coins[T::VA].z();
    const float xmin = std::min(minimumX4(coins[T::VA], coins[T::VB], coins[T::WA], coins[T::WB]),
                                minimumX4(coins[T::VC], coins[T::VD], coins[T::WC], coins[T::WD]));
    const float xmax = std::max(maximumX4(coins[T::VC], coins[T::VD], coins[T::WC], coins[T::WD]),
                                maximumX4(coins[T::VA], coins[T::VB], coins[T::WA], coins[T::WB]));
    const float ymin = std::min(minimumY4(coins[T::VB], coins[T::VC], coins[T::WB], coins[T::WC]),
                                minimumY4(coins[T::VA], coins[T::VD], coins[T::WA], coins[T::WD]));
    float ymax;
    if (Ce.x() > xmax)
        ymax = std::max(coins[T::VD].y(), coins[T::WD].y());
    else if (Ce.x() < xmin)
        ymax = std::max(coins[T::VA].y(), coins[T::WA].y());
    else
        ymax = float(double(Ce.y()) + t.rayonExtrados);
    // The corners come out of single-precision cuts a fraction of a
    // millimetre off their arc; the board is never narrower than its highest
    // corner.
    for (const QVector3D &c : t.coins)
        ymax = std::max(ymax, c.y());
    // A crease lies between its end's top and inner corners, its x beyond
    // them where it cuts into the board's end; one that stands out beyond
    // an end's inner corner along the arc can lie below the intrados
    // chord.
    float xminPlis = xmin, xmaxPlis = xmax, yminPlis = ymin;
    pourChaquePli([&](QVector3D &p) {
        xminPlis = std::min(xminPlis, p.x());
        xmaxPlis = std::max(xmaxPlis, p.x());
        yminPlis = std::min(yminPlis, p.y());
    });
    QVector3D *rect = t.rectangle;
    rect[T::rectA] = QVector3D(xminPlis, ymax, zr);
    rect[T::rectB] = QVector3D(xminPlis, yminPlis, zr);
    rect[T::rectC] = QVector3D(xmaxPlis, yminPlis, zr);
    rect[T::rectD] = QVector3D(xmaxPlis, ymax, zr);

    const QVector3D B = rect[T::rectB];
    t.translationPose = B + decalageReleve;
    for (int c = 0; c < 8; ++c)
        coins[c] -= B;
    pourChaquePli([&](QVector3D &p) { p -= B; });
    for (int l : {T::s1, T::s2, T::q1, T::q2, T::m1, T::m2, T::n1, T::n2})
        traits[l] -= B;
    Ce -= B;
    for (int c = 0; c < 4; ++c)
        rect[c] -= B;
    t.centreArcPlanche = Ce;

    const double yA = rect[T::rectA].y();
    traits[T::s3] = pointTrait(traits[T::s1], traits[T::s2], 0.0);
    traits[T::q3] = pointTrait(traits[T::q1], traits[T::q2], 0.0);
    traits[T::m3] = pointTrait(traits[T::m1], traits[T::m2], 0.0);
    traits[T::n3] = pointTrait(traits[T::n1], traits[T::n2], 0.0);
    traits[T::s0] = pointTrait(traits[T::s1], traits[T::s2], yA);
    traits[T::q0] = pointTrait(traits[T::q1], traits[T::q2], yA);
    traits[T::m0] = pointTrait(traits[T::m1], traits[T::m2], yA);
    traits[T::n0] = pointTrait(traits[T::n1], traits[T::n2], yA);
    // What a builder does not trace stays at the origin: a line's points
    // are carried through both footprint points first.
    for (int l = 0; l < 16; ++l)
        if (!t.traitsTraces[l])
            traits[l] = QVector3D();

    t.pointO = QVector3D(Ce.x(), float(yA), 0.0f);
    t.pointO2 = QVector3D(Ce.x(), float(yA - retombeeChevron), 0.0f);

    // Each saw cut of an end: its line on face 1 against the board's edge
    // (tracing) and its plane against the board's face (bevel). An end of
    // two cuts has the first from its top corner to its crease, the second
    // from the crease to its inner corner.
    auto tracage = [](const QVector3D &debut, const QVector3D &fin, const QVector3D &bord) {
        return angleEntreVecteurs(bord, fin - debut);
    };
    auto biais = [](const QVector3D &a, const QVector3D &b) {
        return angleEntreVecteurs(QVector3D(0.0f, 0.0f, 1.0f), QVector3D::crossProduct(a, b))
               - PI_SUR_2;
    };
    const QVector3D versD(1.0f, 0.0f, 0.0f), versA(-1.0f, 0.0f, 0.0f);
    const T::pliExtremite &pliA = t.plis[T::extremiteA], &pliD = t.plis[T::extremiteD];
    // Where the first cut of each end stops on face 1 and face 2: its inner
    // corners, or its crease.
    const QVector3D finA1 = pliA.present ? pliA.face1 : coins[T::VB];
    const QVector3D finA2 = pliA.present ? pliA.face2 : coins[T::WB];
    const QVector3D finD1 = pliD.present ? pliD.face1 : coins[T::VC];
    const QVector3D finD2 = pliD.present ? pliD.face2 : coins[T::WC];
    t.angleTracageA = tracage(coins[T::VA], finA1, versD);
    t.angleTracageD = tracage(coins[T::VD], finD1, versA);
    t.angleCoupeA = biais(coins[T::VA] - finA1, finA2 - finA1);
    t.angleCoupeD = biais(finD2 - finD1, coins[T::VD] - finD1);
    t.angleTracagePliA = pliA.present ? tracage(pliA.face1, coins[T::VB], versD) : 0.0;
    t.angleTracagePliD = pliD.present ? tracage(pliD.face1, coins[T::VC], versA) : 0.0;
    t.angleCoupePliA =
        pliA.present ? biais(pliA.face1 - coins[T::VB], coins[T::WB] - coins[T::VB]) : 0.0;
    t.angleCoupePliD =
        pliD.present ? biais(coins[T::WC] - coins[T::VC], pliD.face1 - coins[T::VC]) : 0.0;

    t.longueurPlanche = rect[T::rectC].length();
    t.retombeePlanche = rect[T::rectA].length();
    t.epaisseurPlanche = epaisseurChevron;
}

bool domenidabeille::resultatsFinis() const
{
    const double valeurs[] = {
        rayonCourbure, angleSabliere,    angleTonoo,   angleArc,
        longueurArc,   demiPasAngulaire, pasAngulaire, diametreInterieurSabliere};
    for (double v : valeurs)
        if (!estFini(v))
            return false;
    for (double a : anglesRangees)
        if (!estFini(a))
            return false;
    for (const rangeeDome &r : rangees) {
        const double champs[] = {r.angleNoeud,  r.angleNoeudDecale, r.angleCroisement,
                                 r.azimutNoeud, r.decalageAzimutal, r.azimutCroisement};
        for (double v : champs)
            if (!estFini(v))
                return false;
    }
    for (const typeChevronDome &t : typesDeChevrons)
        if (!typeFini(t))
            return false;
    return estFini(volume()) && estFini(surfaceDeToit());
}

bool domenidabeille::geometrieValide() const
{
    return etat == GeometrieValide;
}

domenidabeille::EtatGeometrie domenidabeille::etatGeometrie() const
{
    return etat;
}

QString domenidabeille::messageGeometrie() const
{
    const QString raison = raisonDuRefus();
    if (raison.isEmpty())
        return raison;
    if (!issueCherchee) {
        issue = chercherIssueDome(saisie).phrase;
        issueCherchee = true;
    }
    if (issue.isEmpty())
        return raison;
    return raison + QStringLiteral(". ") + QObject::tr("Le dôme se construit par exemple avec")
           + QStringLiteral(" ") + issue + QStringLiteral(".");
}

QString domenidabeille::causeDuRefus(const parametresDome &p)
{
    domenidabeille d;
    d.premierChevauchement = true;
    d.setParametres(p);
    return d.etat == ChevronsChevauchants ? QStringLiteral("chevauchement") : d.raisonDuRefus();
}

QString domenidabeille::raisonDuRefus() const
{
    switch (etat) {
    case GeometrieValide:
        return QString();
    case ParametresImpossibles:
        return QObject::tr(
            "Le dôme ne peut pas être construit : il faut au moins un losange par rangée, "
            "une hauteur supérieure à l'épaisseur de la sablière et un tonoo moins large que "
            "le sol");
    case ProfilImpossible:
        return QObject::tr(
            "Le profil du dôme ne peut pas relier la sablière au tonoo avec ce rayon de "
            "courbure");
    case ProfilTropHaut:
        return QObject::tr(
            "Avec ce rayon de courbure, le profil du dôme monte plus haut que le tonoo : "
            "augmentez le rayon de courbure");
    case RangeesImpossibles:
        return QObject::tr(
            "Les rangées de losanges ne descendent pas jusqu'à la sablière : modifiez la "
            "diagonale du dernier losange, la distance noeud / tonoo ou le nombre de losanges");
    case RetombeeTropGrande:
        return QObject::tr(
            "La retombée des chevrons dépasse le rayon de courbure des chevrons : réduisez "
            "la retombée");
    case TonooInaccessible:
        return QObject::tr(
            "Les chevrons du haut n'atteignent pas le tonoo : les losanges sont trop plats, "
            "augmentez la diagonale du dernier losange ou le nombre de losanges");
    case ChevronTropCourt:
        return QObject::tr(
            "Un type de chevron est trop court pour être taillé, ses deux coupes se croisent : "
            "modifiez la diagonale du dernier losange ou la distance noeud / tonoo");
    case ChevronsChevauchants:
        return QObject::tr("Les chevrons de type %1 entreraient de %2 mm dans les chevrons de type "
                           "%3 : modifiez la diagonale du dernier losange, le décalage du noeud ou "
                           "le nombre de losanges")
            .arg(QChar('A' + typeChevauchant))
            .arg(QString::number(1000.0 * profondeurChevauchement, 'f', 1))
            .arg(QChar('A' + typeChevauche));
    case ChevronsImpossibles:
        return QObject::tr(
            "Les chevrons ne peuvent pas être taillés avec ces valeurs : vérifiez le nombre "
            "de losanges, la diagonale du dernier losange, le décalage du noeud et la "
            "retombée des chevrons");
    }
    return QString();
}

double domenidabeille::volume() const
{
    if (!geometrieValide())
        return 0.0;
    const double R = rayonCourbure;
    const double cx = centreProfil.x();
    const double as = angleSabliere;
    const double at = angleTonoo;
    const double rayonSol = diametreSol / 2.0;
    const double S = epaisseurSabliere;
    return PI * rayonSol * rayonSol * S + PI * R * cx * cx * (std::sin(at) - std::sin(as))
           + PI * cx * R * R
                 * ((std::sin(at) * std::cos(at) + at) - (std::sin(as) * std::cos(as) + as))
           + PI * R * R * R / 3.0
                 * ((std::cos(at) * std::cos(at) * std::sin(at) + 2.0 * std::sin(at))
                    - (std::cos(as) * std::cos(as) * std::sin(as) + 2.0 * std::sin(as)));
}

double domenidabeille::surfaceDeToit() const
{
    if (!geometrieValide())
        return 0.0;
    const double R = rayonCourbure;
    const double cx = centreProfil.x();
    return DEUX_PI * R * R * (std::sin(angleTonoo) - std::sin(angleSabliere))
           + DEUX_PI * R * cx * (angleTonoo - angleSabliere) + PI * diametreSol * epaisseurSabliere;
}

double domenidabeille::surfaceAuSol() const
{
    return (diametreSol / 2.0) * (diametreSol / 2.0) * PI;
}

QVector3D domenidabeille::pointSurface(double angleMeridien, double azimut) const
{
    return pointExact(angleMeridien, azimut).enSimple();
}

int domenidabeille::nombreTypesChevrons() const
{
    return typesDeChevrons.size();
}

int domenidabeille::chevronPencheAGauche(int i) const
{
    if (i < 0 || i >= typesDeChevrons.size())
        return 0;
    return typesDeChevrons[i].pencheAGauche;
}

void domenidabeille::typesChevrons(QVector<typeChevronDome> &resultat) const
{
    resultat.clear();
    resultat = typesDeChevrons;
}

anneauxDome domenidabeille::anneaux() const
{
    anneauxDome a;
    a.diametreSol = float(diametreSol);
    a.epaisseurSabliere = float(epaisseurSabliere);
    a.diametreInterieurSabliere = float(diametreInterieurSabliere);
    a.diametreTonoo = float(diametreTonoo);
    a.epaisseurTonoo = float(epaisseurTonoo);
    a.retombeeTonoo = float(retombeeTonoo);
    a.nombreLosanges = float(nombreLosanges);
    a.hauteur = float(hauteur);
    return a;
}

void domenidabeille::donneesAnneaux(QVector<QVector3D> &resultat) const
{
    const anneauxDome a = anneaux();
    resultat.append(QVector3D(a.diametreSol, a.epaisseurSabliere, a.diametreInterieurSabliere));
    resultat.append(QVector3D(a.diametreTonoo, a.epaisseurTonoo, a.retombeeTonoo));
    resultat.append(QVector3D(a.nombreLosanges, a.hauteur, 0.0f));
}

typeChevronDome domenidabeille::tournerTypeChevron(typeChevronDome modele, double angle) const
{
    typeChevronDome tourne;
    tourne.milieuFace1 = tournerAutourZ(modele.milieuFace1, angle);
    tourne.milieuFace2 = tournerAutourZ(modele.milieuFace2, angle);
    tourne.normale = tournerAutourZ(modele.normale, angle);
    tourne.centreArcFace1 = tournerAutourZ(modele.centreArcFace1, angle);
    tourne.centreArcFace2 = tournerAutourZ(modele.centreArcFace2, angle);
    tourne.rayonExtrados = modele.rayonExtrados;
    tourne.rayonIntrados = modele.rayonIntrados;
    return tourne;
}

vecteurDouble domenidabeille::pointExact(double angleMeridien, double azimut) const
{
    const double r = rayonCourbure * std::cos(angleMeridien) + abscisseCentre;
    return vecteurDouble(r * std::cos(azimut), r * std::sin(azimut),
                         rayonCourbure * std::sin(angleMeridien) + hauteurCentre);
}

vecteurDouble domenidabeille::centreMeridien(double azimut) const
{
    return vecteurDouble(abscisseCentre * std::cos(azimut), abscisseCentre * std::sin(azimut),
                         hauteurCentre);
}

// Meridian angle, in the plane of azimuth 0, where the plane through point
// with the given normal cuts the profile circle. The plane's trace crosses
// the circle twice; the cut is the crossing nearest the point, among those
// that lie ahead of it along `avant` when a direction is given: a rafter
// continued in its plane reaches the crossing ahead of it, and where the
// profile rises above the crown edge, the one behind a long rafter may lie
// nearer.
double domenidabeille::coupe(const vecteurDouble &point, const vecteurDouble &normale,
                             const vecteurDouble &avant) const
{
    const double R = rayonCourbure, cx = abscisseCentre, cz = hauteurCentre;
    // normale . (cx + R cos a, 0, cz + R sin a) = normale . point
    const double a = normale.x * R, b = normale.z * R;
    const double k = produitScalaire(normale, point) - normale.x * cx - normale.z * cz;
    const double l = std::hypot(a, b);
    if (!(std::fabs(k) <= l))
        return std::nan("");
    const double phi = std::atan2(b, a), ecart = std::acos(k / l);
    double meilleur = std::nan("");
    double distance = std::numeric_limits<double>::infinity();
    bool meilleurDevant = false;
    for (double angle : {phi + ecart, phi - ecart}) {
        const vecteurDouble Q(cx + R * std::cos(angle), 0.0, cz + R * std::sin(angle));
        const bool devant = produitScalaire(Q - point, avant) > 0.0;
        const double d = (Q - point).longueur();
        if ((devant && !meilleurDevant) || (devant == meilleurDevant && d < distance)) {
            meilleur = angle;
            distance = d;
            meilleurDevant = devant;
        }
    }
    return anglePres(meilleur, 0.0);
}

// The node offset turned into an azimuth shift, by the slant of the rafter
// plane spanned by u and w: the sine of the angle between its normal and
// the y axis.
double domenidabeille::decalage(const vecteurDouble &u, const vecteurDouble &w) const
{
    const vecteurDouble n = produitVectoriel(u, w);
    return std::hypot(n.x, n.z) / n.longueur() * decalageNoeud / (2.0 * rayonCourbure);
}
