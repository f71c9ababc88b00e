#include "domenidabeille.h"

#include "issuesDome.h"

#include <QMatrix4x4>
#include <QObject>
#include <QVector4D>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

bool estNul(const QVector3D &v)
{
    return v.x() == 0.0f && v.y() == 0.0f && v.z() == 0.0f;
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
    };
    pli pliBas, pliHaut;
    // The edges that the saw cut on the tonoo stops.
    bool surTonoo[4] = {};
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

// Where an edge enters (entrant) or leaves the kept side of the cutting
// plane as its angle rises: the one angle of the circle where it does so,
// taken next to reference. Not a number when the edge's circle misses the
// plane.
double passagePlan(const geometrieChevron &g, int arete, const planCoupe &plan, bool entrant,
                   double reference)
{
    const double r = g.rayon(arete);
    const double a = r * produitScalaire(plan.normale, g.u);
    const double b = r * produitScalaire(plan.normale, g.v);
    const double k = produitScalaire(plan.normale, g.centreFace[arete / 2] - plan.point);
    const double l = std::hypot(a, b);
    if (!(std::fabs(k) <= l))
        return std::nan("");
    const double ecart = std::acos(-k / l);
    return anglePres(std::atan2(b, a) + (entrant ? -ecart : ecart), reference);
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
        // Just past that angle the edge lies between the two faces.
        const double pas = 1e-6 * (entrant ? -1.0 : 1.0);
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

// The first angle from depart towards fin where the edge crosses the
// vertical cylinder of radius rayon about the axis, in or out; not a
// number when it stays on one side down to fin.
double passageCylindre(const geometrieChevron &g, int arete, double rayon, double depart,
                       double fin)
{
    auto dedans = [&](double angle) { return g.point(arete, angle).rayonHorizontal() < rayon; };
    const bool auDepart = dedans(depart);
    const int pas = 256;
    double avant = depart;
    for (int i = 1; i <= pas; ++i) {
        const double angle = depart + (fin - depart) * i / pas;
        if (dedans(angle) != auDepart) {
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
    const int pas = 256;
    double meilleur = std::nan(""), plusPres = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= pas; ++i) {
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
        if (g.point(arete, c).rayonHorizontal() < g.point(arete, d).rayonHorizontal())
            b = d;
        else
            a = c;
    }
    return 0.5 * (a + b);
}

// The first angle from depart towards fin where the edge goes into the
// vertical cylinder of radius rayon from outside: before the point where
// it comes nearest the axis, when that point is inside. An edge that
// starts inside it (a foot nearer the axis than the ring, far below it)
// goes in only after it has come out. Not a number when it never goes in.
double entreeCylindre(const geometrieChevron &g, int arete, double rayon, double depart, double fin)
{
    if (g.point(arete, depart).rayonHorizontal() < rayon) {
        const double sortie = passageCylindre(g, arete, rayon, depart, fin);
        if (!estFini(sortie))
            return sortie;
        depart = sortie + 1e-9 * (fin > depart ? 1.0 : -1.0);
    }
    const double auPlusPres = plusPresDuCylindre(g, arete, depart, fin);
    if (!(g.point(arete, auPlusPres).rayonHorizontal() < rayon))
        return std::nan("");
    return passageCylindre(g, arete, rayon, depart, auPlusPres);
}

// The least horizontal distance from the axis over a flat convex polygon
// (its corners in order around it): the distance squared is convex, so
// the least lies on an edge, unless the polygon holds the point where its
// plane meets the axis. Infinite for an empty polygon.
double plusPresDeLAxe(const QVector<vecteurDouble> &polygone, const vecteurDouble &normale)
{
    double plusPres = std::numeric_limits<double>::infinity();
    const int n = polygone.size();
    for (int i = 0; i < n; ++i) {
        const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(-(a.x * dx + a.y * dy) / l2, 0.0, 1.0) : 0.0;
        plusPres = std::min(plusPres, std::hypot(a.x + t * dx, a.y + t * dy));
    }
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
            plusPres = 0.0;
    }
    return plusPres;
}

// The part of a convex polygon on the kept side of a cutting plane.
QVector<vecteurDouble> coteGarde(const QVector<vecteurDouble> &polygone, const planCoupe &plan)
{
    QVector<vecteurDouble> garde;
    const int n = polygone.size();
    for (int i = 0; i < n; ++i) {
        const vecteurDouble &a = polygone[i], &b = polygone[(i + 1) % n];
        const double da = produitScalaire(plan.normale, a - plan.point);
        const double db = produitScalaire(plan.normale, b - plan.point);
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
// the kept types.
domenidabeille::EtatGeometrie domenidabeille::calculerTypesChevrons()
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
    // tonoo.
    for (int k = 0; k < gardes; ++k)
        couperTete(geometries, k, gardes);
    for (int k = 0; k < gardes; ++k)
        if (geometries[k].impossible)
            return ChevronsImpossibles;
    for (int k = 0; k < gardes; ++k)
        if (geometries[k].tonooManque)
            return TonooInaccessible;
    for (int k = 0; k < gardes; ++k)
        if (!garderCeQueLaissentLesCoupes(geometries[k]))
            return ChevronTropCourt;

    for (int k = 0; k < n; ++k) {
        enregistrerType(geometries[k], typesDeChevrons[k]);
        const double tour = estPair(k) ? -pasAngulaire : pasAngulaire;
        for (int c = 0; c < 4; ++c) {
            if (k < n - 1)
                typesDeChevrons[k + 1].empreinteBas3D[c] =
                    geometries[k].croisementsHaut[c].enSimple();
            if (k > 0)
                typesDeChevrons[k - 1].empreinteHaut3D[c] =
                    geometries[k].croisementsBas[c].tourneAutourZ(-tour).enSimple();
        }
    }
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

    if (!chevronsSansChevauchement(geometries))
        return ChevronsChevauchants;

    for (int k = 0; k < gardes; ++k) {
        calculerPlanche(typesDeChevrons[k], geometries[k]);
        if (!planchePorteChevron(typesDeChevrons[k]))
            return ChevronTropCourt;
    }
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

// A kept rafter's solid as its pieces are drawn: between its faces,
// between its arcs and on the inner side of each end cap, the ruled
// surface that joins the end's cut line on face 1 (from its top corner to
// its inner corner) to its cut line on face 2. Sampled through its whole
// body, for the test of rafters running into each other.
struct domenidabeille::solideChevron
{
    const geometrieChevron *g = nullptr;
    vecteurDouble centre;
    double rayon = 0.0;
    // The samples, slice by slice along the rafter, each slice with a ball
    // holding its samples: a copy is tested slice by slice.
    struct tranche
    {
        vecteurDouble centre;
        double rayon = 0.0;
        int debut = 0, fin = 0;
    };
    static constexpr int nombreTranches = 8;
    std::vector<vecteurDouble> points;
    std::vector<tranche> tranches;
    // Each end cap in the rafter's plane, about the arc centre: its cut
    // line's top and inner ends on face 1 and on face 2, its crease on
    // either face where the end is two saw cuts, and a point inside the
    // rafter (the other end's middle), for the side the cap keeps.
    struct bout
    {
        double haut[2][2], bas[2][2], pli[2][2], dedans[2];
        bool plie = false;
    };
    bout bouts[2];
    // The span of the arcs' angles over the corners.
    double debut = 0.0, fin = 0.0;

    explicit solideChevron(const geometrieChevron &chevron)
        : g(&chevron)
    {
        poserBout(bouts[0], g->coinsBas, g->pliBas, g->coinsHaut);
        poserBout(bouts[1], g->coinsHaut, g->pliHaut, g->coinsBas);
        debut = std::numeric_limits<double>::infinity();
        fin = -debut;
        for (int arete = 0; arete < 4; ++arete)
            for (const vecteurDouble &coin : {g->coinsBas[arete], g->coinsHaut[arete]}) {
                debut = std::min(debut, g->angleDe(coin));
                fin = std::max(fin, g->angleDe(coin));
            }
        const int pas = 48;
        double cosinus[pas + 1], sinus[pas + 1];
        for (int i = 0; i <= pas; ++i) {
            const double a = debut + (fin - debut) * i / pas;
            cosinus[i] = std::cos(a);
            sinus[i] = std::sin(a);
        }
        points.reserve(25 * (pas + 3));
        std::vector<int> numeros;
        numeros.reserve(25 * (pas + 3));
        for (double r : {0.0, 0.25, 0.5, 0.75, 1.0})
            for (double w : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                const vecteurDouble c = (1.0 - w) * g->centreFace[0] + w * g->centreFace[1];
                const double rayonArc =
                    g->rayonIntrados + r * (g->rayonExtrados - g->rayonIntrados);
                for (int i = 0; i <= pas; ++i) {
                    const vecteurDouble x = c + rayonArc * (cosinus[i] * g->u + sinus[i] * g->v);
                    if (profondeur(x) >= -1e-9) {
                        points.push_back(x);
                        numeros.push_back(i * nombreTranches / (pas + 1));
                    }
                }
                for (const bool bas : {true, false}) {
                    const vecteurDouble face1 = surLeBout(bas, 0, r);
                    const vecteurDouble face2 = surLeBout(bas, 1, r);
                    points.push_back((1.0 - w) * face1 + w * face2);
                    numeros.push_back(bas ? 0 : nombreTranches - 1);
                }
            }
        for (const vecteurDouble &x : points)
            centre = centre + (1.0 / points.size()) * x;
        for (const vecteurDouble &x : points)
            rayon = std::max(rayon, (x - centre).longueur());
        trancher(numeros);
    }

    // The point of an end's cut line on a face at the fraction r of the way
    // from its inner corner to its top corner, through the crease of an end
    // of two saw cuts.
    vecteurDouble surLeBout(bool bas, int face, double r) const
    {
        const vecteurDouble(&bout)[4] = bas ? g->coinsBas : g->coinsHaut;
        const geometrieChevron::pli &pli = bas ? g->pliBas : g->pliHaut;
        const vecteurDouble &interieur = bout[2 * face + 1], &sommet = bout[2 * face];
        if (!pli.present)
            return (1.0 - r) * interieur + r * sommet;
        const vecteurDouble &p = pli.points[face];
        return r < 0.5 ? (1.0 - 2.0 * r) * interieur + 2.0 * r * p
                       : (2.0 - 2.0 * r) * p + (2.0 * r - 1.0) * sommet;
    }

    // The samples put slice after slice, numeros[i] being the slice of
    // sample i, and the ball of each slice.
    void trancher(const std::vector<int> &numeros)
    {
        int debuts[nombreTranches + 1] = {};
        for (int t : numeros)
            ++debuts[t + 1];
        for (int t = 0; t < nombreTranches; ++t)
            debuts[t + 1] += debuts[t];
        std::vector<vecteurDouble> ranges(points.size());
        int places[nombreTranches];
        std::copy(debuts, debuts + nombreTranches, places);
        for (int i = 0; i < int(points.size()); ++i)
            ranges[places[numeros[i]]++] = points[i];
        for (int t = 0; t < nombreTranches; ++t) {
            tranche tr;
            tr.debut = debuts[t];
            tr.fin = debuts[t + 1];
            if (tr.fin == tr.debut)
                continue;
            for (int i = tr.debut; i < tr.fin; ++i)
                tr.centre = tr.centre + (1.0 / (tr.fin - tr.debut)) * ranges[i];
            for (int i = tr.debut; i < tr.fin; ++i)
                tr.rayon = std::max(tr.rayon, (ranges[i] - tr.centre).longueur());
            tranches.push_back(tr);
        }
        points = std::move(ranges);
    }

    // Signed depth of x inside the solid, positive inside. Where it cannot
    // be more than `seuil`, only that holds of the value returned: the caps
    // are tested only at points already deeper than `seuil` between the
    // faces and between the arcs, which the solid's own samples, lying on
    // the caps, always are with no threshold.
    double profondeur(const vecteurDouble &x,
                      double seuil = -std::numeric_limits<double>::infinity()) const
    {
        const double s0 = produitScalaire(g->normale, x - g->milieuFace[0]);
        const double s1 = produitScalaire(g->normale, x - g->milieuFace[1]);
        const double epaisseur = std::min(std::fabs(s0), std::fabs(s1));
        const double entreFaces = (s0 > 0.0) != (s1 > 0.0) ? epaisseur : -epaisseur;
        if (entreFaces <= seuil)
            return entreFaces;
        const vecteurDouble q = x - g->centre;
        const double px = produitScalaire(q, g->u), py = produitScalaire(q, g->v);
        const double r = std::sqrt(px * px + py * py);
        const double entreArcs = std::min(r - g->rayonIntrados, g->rayonExtrados - r);
        if (std::min(entreFaces, entreArcs) <= seuil)
            return std::min(entreFaces, entreArcs);
        const double w = s0 == s1 ? 0.0 : s0 / (s0 - s1);
        return std::min({entreFaces, entreArcs, enDecaDuBout(bouts[0], w, px, py),
                         enDecaDuBout(bouts[1], w, px, py)});
    }

    // Whether no point of the ball of radius `rayonBoule` about `c` lies
    // strictly between the faces (with a margin far above rounding).
    bool horsDesFaces(const vecteurDouble &c, double rayonBoule) const
    {
        const double s0 = produitScalaire(g->normale, c - g->milieuFace[0]);
        const double s1 = produitScalaire(g->normale, c - g->milieuFace[1]);
        return std::fabs(0.5 * (s0 + s1))
               > 0.5 * std::fabs(s0 - s1) + rayonBoule * g->normale.longueur() + 1e-9;
    }

    // The point of the solid at the fraction r of the way from the intrados
    // to the extrados, w from face 1 to face 2, at the angle a of the arcs.
    vecteurDouble pointDuCorps(double r, double w, double a) const
    {
        return (1.0 - w) * g->centreFace[0] + w * g->centreFace[1]
               + (g->rayonIntrados + r * (g->rayonExtrados - g->rayonIntrados))
                     * (std::cos(a) * g->u + std::sin(a) * g->v);
    }

    // The depth inside another solid of the deepest point of this one near
    // the sample x, where `dans` gives the depth inside the other solid: a
    // pattern search over the fractions across the depth and the thickness
    // and the angle along the arcs, from the samples' spacing down, each
    // step kept within this solid. Samples a few tenths of a millimetre
    // apart can miss the deepest point between them by as much.
    template <class Profondeur> double plusProfond(const vecteurDouble &x, Profondeur dans) const
    {
        const double s0 = produitScalaire(g->normale, x - g->milieuFace[0]);
        const double s1 = produitScalaire(g->normale, x - g->milieuFace[1]);
        const vecteurDouble q = x - g->centre;
        const double px = produitScalaire(q, g->u), py = produitScalaire(q, g->v);
        double position[3] = {std::clamp((std::sqrt(px * px + py * py) - g->rayonIntrados)
                                             / (g->rayonExtrados - g->rayonIntrados),
                                         0.0, 1.0),
                              s0 == s1 ? 0.0 : std::clamp(s0 / (s0 - s1), 0.0, 1.0),
                              std::atan2(py, px)};
        double pas[3] = {0.125, 0.125, (fin - debut) / 96.0};
        double meilleur = dans(x);
        for (int essai = 0; essai < 200 && pas[2] > 1e-9; ++essai) {
            double suivante[3] = {}, gain = meilleur;
            for (int axe = 0; axe < 3; ++axe)
                for (double sens : {-1.0, 1.0}) {
                    double p[3] = {position[0], position[1], position[2]};
                    p[axe] += sens * pas[axe];
                    if (p[0] < 0.0 || p[0] > 1.0 || p[1] < 0.0 || p[1] > 1.0)
                        continue;
                    const vecteurDouble y = pointDuCorps(p[0], p[1], p[2]);
                    if (!(profondeur(y) >= -1e-9))
                        continue;
                    const double d = dans(y);
                    if (d > gain) {
                        gain = d;
                        std::copy(p, p + 3, suivante);
                    }
                }
            if (gain > meilleur) {
                meilleur = gain;
                std::copy(suivante, suivante + 3, position);
            } else {
                for (double &pa : pas)
                    pa *= 0.5;
            }
        }
        return meilleur;
    }

    // The cap of the end whose corners are `coins` and crease `pli`, the
    // other end's corners being `autres`, laid in the rafter's plane.
    void poserBout(bout &b, const vecteurDouble (&coins)[4], const geometrieChevron::pli &pli,
                   const vecteurDouble (&autres)[4]) const
    {
        auto poser = [this](const vecteurDouble &x, double(&plan)[2]) {
            plan[0] = produitScalaire(x - g->centre, g->u);
            plan[1] = produitScalaire(x - g->centre, g->v);
        };
        for (int face = 0; face < 2; ++face) {
            poser(coins[2 * face], b.haut[face]);
            poser(coins[2 * face + 1], b.bas[face]);
            if (pli.present)
                poser(pli.points[face], b.pli[face]);
        }
        b.plie = pli.present;
        poser(0.25 * (autres[0] + autres[1] + autres[2] + autres[3]), b.dedans);
    }

    // How far the point (px, py) of the rafter's plane, at the fraction w
    // of the way from face 1 to face 2, lies on the inner side of the cap b.
    // An end of two saw cuts has two caps meeting in its crease: the point
    // is inside where it is inside either, when the crease cuts into the
    // wood, and inside both where it stands out of it.
    static double enDecaDuBout(const bout &b, double w, double px, double py)
    {
        auto auPas = [w](const double(&plan)[2][2], int i) {
            return (1.0 - w) * plan[0][i] + w * plan[1][i];
        };
        const double hx = auPas(b.haut, 0), hy = auPas(b.haut, 1);
        const double bx = auPas(b.bas, 0), by = auPas(b.bas, 1);
        // How far (x, y) lies inside the line from a to c, on the side of
        // the point inside the rafter.
        auto enDeca = [&b](double ax, double ay, double cx, double cy, double x, double y) {
            double dx = cx - ax, dy = cy - ay;
            const double l = std::sqrt(dx * dx + dy * dy);
            if (!(l > 0.0))
                return std::numeric_limits<double>::infinity();
            dx /= l;
            dy /= l;
            const double cote = dx * (b.dedans[1] - ay) - dy * (b.dedans[0] - ax);
            const double d = dx * (y - ay) - dy * (x - ax);
            return cote >= 0.0 ? d : -d;
        };
        if (!b.plie)
            return enDeca(hx, hy, bx, by, px, py);
        const double qx = auPas(b.pli, 0), qy = auPas(b.pli, 1);
        const double premier = enDeca(hx, hy, qx, qy, px, py);
        const double second = enDeca(qx, qy, bx, by, px, py);
        return enDeca(hx, hy, bx, by, qx, qy) > 0.0 ? std::max(premier, second)
                                                    : std::min(premier, second);
    }
};

// No rafter may run into another: every kept type's solid against every
// copy round the axis of every type near it (its own ring's neighbours,
// the rows above and below and farther). The deepest overlap beyond half
// a millimetre names the two types and its depth.
bool domenidabeille::chevronsSansChevauchement(const QVector<geometrieChevron> &geometries)
{
    const double tolerance = 5e-4;
    std::vector<solideChevron> solides;
    solides.reserve(geometries.size());
    for (const geometrieChevron &g : geometries)
        solides.emplace_back(g);
    // Each sample of a copy is turned back next to type j, and the caps are
    // tested only where it could be deeper than the deepest overlap found
    // or than the depth from which the deepest sample of each pair of
    // rafters is followed to the deepest point near it.
    const double aSuivre = 0.4 * tolerance;
    struct suivi
    {
        int j, m, k, i;
        double profondeur;
    };
    std::vector<suivi> suivis;
    double pire = 0.0;
    for (int j = 0; j < int(solides.size()); ++j)
        for (int m = 0; m < nombreLosanges; ++m) {
            const double angle = m * pasAngulaire;
            const double c = std::cos(-angle), s = std::sin(-angle);
            auto tourne = [c, s](const vecteurDouble &x) {
                return vecteurDouble(x.x * c - x.y * s, x.x * s + x.y * c, x.z);
            };
            const vecteurDouble centre = solides[j].centre.tourneAutourZ(angle);
            for (int k = 0; k < int(solides.size()); ++k) {
                if (k == j && m == 0)
                    continue;
                if ((solides[k].centre - centre).longueur() > solides[k].rayon + solides[j].rayon)
                    continue;
                if (solides[j].horsDesFaces(tourne(solides[k].centre), solides[k].rayon))
                    continue;
                suivi paire{j, m, k, -1, aSuivre};
                for (const solideChevron::tranche &t : solides[k].tranches) {
                    if (solides[j].horsDesFaces(tourne(t.centre), t.rayon))
                        continue;
                    for (int i = t.debut; i < t.fin; ++i) {
                        const double p = solides[j].profondeur(tourne(solides[k].points[i]),
                                                               std::min(pire, aSuivre));
                        if (p > paire.profondeur) {
                            paire.i = i;
                            paire.profondeur = p;
                        }
                        if (p > pire) {
                            pire = p;
                            typeChevauchant = k;
                            typeChevauche = j;
                        }
                    }
                }
                if (paire.i >= 0)
                    suivis.push_back(paire);
            }
        }
    for (const suivi &paire : suivis) {
        const double angle = paire.m * pasAngulaire;
        const solideChevron &autre = solides[paire.j];
        const double p = solides[paire.k].plusProfond(
            solides[paire.k].points[paire.i],
            [&](const vecteurDouble &x) { return autre.profondeur(x.tourneAutourZ(-angle)); });
        if (p > pire) {
            pire = p;
            typeChevauchant = paire.k;
            typeChevauche = paire.j;
        }
    }
    profondeurChevauchement = pire;
    return !(pire > tolerance);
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
    const voisinCoupe voisin{{dessus.milieuFace[0], dessus.milieuFace[1]}, dessus.normale};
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

// A saw cut on the tonoo moved until it touches the ring: its plane, its
// normal towards the foot, and the angles where it cuts the four edges.
struct coupeTonoo
{
    bool trouvee = false;
    planCoupe plan;
    double angles[4] = {};
};

// The least of f from x by a pattern search: each coordinate moved by the
// step either way while that does better, the step halved when nothing
// does, down to pasFin.
template <typename Fonction>
std::vector<double> chercherMinimum(const Fonction &f, std::vector<double> x, double pas,
                                    double pasFin)
{
    double meilleur = f(x);
    while (pas > pasFin) {
        bool mieux = false;
        for (std::size_t i = 0; i < x.size(); ++i)
            for (double sens : {1.0, -1.0}) {
                std::vector<double> y = x;
                y[i] += sens * pas;
                const double v = f(y);
                if (v < meilleur) {
                    meilleur = v;
                    x = y;
                    mieux = true;
                }
            }
        if (!mieux)
            pas *= 0.5;
    }
    return x;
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
// whole end out of the ring on its own; the pair that leaves the least at
// its corners and crease is kept, when it does better than the one cut.
template <typename CoupeAuContact>
void couperMieuxSurTonoo(geometrieChevron &g, double rayonTonoo, const vecteurDouble &normaleCoupe,
                         const CoupeAuContact &coupeAuContact)
{
    const double seuil = 0.01;
    const double infini = std::numeric_limits<double>::infinity();
    auto jeu = [&](const vecteurDouble &p) { return p.rayonHorizontal() - rayonTonoo; };
    // The gaps are weighed beyond what each edge's course forces.
    const double fin = g.angleHaut + (g.angleHaut - g.angleBas);
    double horsDePortee[4];
    for (int arete = 0; arete < 4; ++arete)
        horsDePortee[arete] = std::max(
            0.0, jeu(g.point(arete, plusPresDuCylindre(g, arete, g.anglesBas[arete], fin))));
    // Turned about the rafter's normal by a, then about the board's depth by
    // b.
    const vecteurDouble &axe = g.normale;
    const vecteurDouble profondeur = produitVectoriel(normaleCoupe, axe).normalise();
    auto tourner = [](const vecteurDouble &v, const vecteurDouble &k, double angle) {
        return std::cos(angle) * v + std::sin(angle) * produitVectoriel(k, v)
               + (1.0 - std::cos(angle)) * produitScalaire(k, v) * k;
    };
    struct essai
    {
        coupeTonoo coupe;
        // A cut that crosses the foot's cut on an edge: the untilted one is
        // weighed at the corners it cuts, no other is kept.
        bool aRebours = false;
        double jeuExtrados = 0.0, jeuIntrados = 0.0;
    };
    // The cut of the two tilts, with how far it leaves the corners of its top
    // edges and of its inner edges off the ring. Each cut is worked once.
    std::vector<std::pair<std::array<double, 2>, essai>> essais;
    auto essayer = [&](double a, double b) {
        for (const auto &e : essais)
            if (e.first[0] == a && e.first[1] == b)
                return e.second;
        essai e;
        e.coupe = coupeAuContact(tourner(tourner(normaleCoupe, axe, a), profondeur, b));
        for (int arete = 0; arete < 4 && e.coupe.trouvee; ++arete) {
            // An edge must still run forwards from its foot.
            e.aRebours = e.aRebours || !(e.coupe.angles[arete] > g.anglesBas[arete]);
            double &j = arete % 2 == 0 ? e.jeuExtrados : e.jeuIntrados;
            j = std::max(j, jeu(g.point(arete, e.coupe.angles[arete])) - horsDePortee[arete]);
        }
        if (!e.coupe.trouvee || (e.aRebours && (a != 0.0 || b != 0.0)))
            e.jeuExtrados = e.jeuIntrados = infini;
        essais.push_back({{a, b}, e});
        return e;
    };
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
            const vecteurDouble &n1 = axe, &n2 = a.normale, &n3 = b.normale;
            const vecteurDouble n23 = produitVectoriel(n2, n3);
            const double d1 = produitScalaire(n1, g.milieuFace[face]);
            const double d2 = produitScalaire(n2, a.point), d3 = produitScalaire(n3, b.point);
            const vecteurDouble x =
                (1.0 / produitScalaire(n1, n23))
                * (d1 * n23 + d2 * produitVectoriel(n3, n1) + d3 * produitVectoriel(n1, n2));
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
        // From the best of a fan of tilts between the top and the inner
        // edges.
        std::vector<double> departDeux;
        double jeuDepart = infini;
        for (int i = -8; i <= 8; ++i)
            for (int j = -8; j <= 8; ++j) {
                const std::vector<double> x = {une[0] + i * pas, une[1], une[0] + j * pas, une[1]};
                const double v = jeuDeux(x);
                if (v < jeuDepart) {
                    jeuDepart = v;
                    departDeux = x;
                }
            }
        if (!departDeux.empty()) {
            deux = chercherMinimum(jeuDeux, departDeux, 0.5 * pas, pasFin);
            if (!(jeuDeux(deux) < meilleurJeu))
                deux.clear();
        }
    }
    if (deux.empty()) {
        if (!(jeuMeilleureUne < jeuUneCoupe))
            return;
        for (int arete = 0; arete < 4; ++arete) {
            g.anglesHaut[arete] = meilleureUne.coupe.angles[arete];
            g.coinsHaut[arete] = g.point(arete, g.anglesHaut[arete]);
        }
        return;
    }
    const essai premier = essayer(deux[0], deux[1]), second = essayer(deux[2], deux[3]);
    const paire meilleure = assembler(premier, second);
    g.pliHaut.present = true;
    g.plusBasSurTonoo = infini;
    g.plusHautSurTonoo = -infini;
    for (int arete = 0; arete < 4; ++arete) {
        const essai &e = arete % 2 == 0 ? premier : second;
        g.anglesHaut[arete] = e.coupe.angles[arete];
        g.coinsHaut[arete] = g.point(arete, g.anglesHaut[arete]);
        g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, g.coinsHaut[arete].z);
        g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, g.coinsHaut[arete].z);
    }
    for (int face = 0; face < 2; ++face) {
        g.pliHaut.points[face] = meilleure.pli[face];
        g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, meilleure.pli[face].z);
        g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, meilleure.pli[face].z);
    }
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
// ring is cut better (couperMieuxSurTonoo).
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
    for (int arete = 0; arete < 4; ++arete) {
        entrees[arete] = entreeCylindre(g, arete, rayonTonoo, g.anglesBas[arete], fin);
        aretesEntrantes += estFini(entrees[arete]);
        if (!estFini(entrees[arete]))
            entrees[arete] = plusPresDuCylindre(g, arete, g.anglesBas[arete], fin);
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
    if (voisin) {
        const int face =
            std::fabs(produitScalaire(voisin->normale, pied - voisin->faces[0]))
                    < std::fabs(produitScalaire(voisin->normale, pied - voisin->faces[1]))
                ? 0
                : 1;
        coteVoisin.point = voisin->faces[face];
        coteVoisin.normale = produitScalaire(voisin->normale, pied - coteVoisin.point) >= 0.0
                                 ? voisin->normale
                                 : -1.0 * voisin->normale;
    }

    double angles[4];
    bool surPlan[4];
    double plusBas = std::numeric_limits<double>::infinity(), plusHaut = -plusBas;
    // How far the end on the saw cut of normal `normale` at offset s along
    // it stays outside the cylinder (negative inside it; infinite when the
    // rafter above takes the whole end).
    auto ecart = [&](const vecteurDouble &normale, double s) {
        const planCoupe plan{milieu + s * normale, normale};
        QVector<vecteurDouble> bout(4);
        const int tour[4] = {0, 1, 3, 2};
        for (int i = 0; i < 4; ++i) {
            const int arete = tour[i];
            const double a = passagePlan(g, arete, plan, false, entrees[arete]);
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
            QVector<vecteurDouble> contreVoisin(4);
            for (int i = 0; i < 4; ++i)
                contreVoisin[i] = g.point(tour[i], surVoisin[tour[i]]);
            contreVoisin = coteGarde(contreVoisin, plan);
            if (!contreVoisin.isEmpty())
                plusPres = plusPresDeLAxe(contreVoisin, coteVoisin.normale);
        }
        if (!bout.isEmpty())
            plusPres = std::min(plusPres, plusPresDeLAxe(bout, normale));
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
        // A bracket [dedans, dehors] of offsets, the end inside the ring at
        // the first and not at the second, then halved down to the touch.
        double dedans, dehors;
        const double e0 = ecart(normale, 0.0);
        if (!std::isfinite(e0))
            return e0;
        double pas = std::max(std::fabs(e0), 1e-4);
        if (e0 < 0.0) {
            dedans = 0.0;
            dehors = pas;
            for (int i = 0; i < 40 && ecart(normale, dehors) < 0.0; ++i) {
                dedans = dehors;
                dehors *= 2.0;
            }
        } else {
            dehors = 0.0;
            dedans = -pas;
            for (int i = 0; i < 40 && ecart(normale, dedans) >= 0.0; ++i) {
                dehors = dedans;
                dedans *= 2.0;
            }
            // An end that stays off the cylinder however far in the saw cut
            // goes keeps it where the edges go in.
            if (!(ecart(normale, dedans) < 0.0))
                dehors = 0.0;
        }
        if (!(ecart(normale, dehors) >= 0.0))
            return std::nan("");
        if (ecart(normale, dedans) < 0.0)
            for (int i = 0; i < 60; ++i) {
                const double s = 0.5 * (dedans + dehors);
                (ecart(normale, s) < 0.0 ? dedans : dehors) = s;
            }
        ecart(normale, dehors);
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
        return coupe;
    };
    if (!voisin)
        couperMieuxSurTonoo(g, rayonTonoo, m, coupeAuContact);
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
    if (g.pliHaut.present)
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
    // them where it cuts into the board's end.
    float xminPlis = xmin, xmaxPlis = xmax;
    pourChaquePli([&](QVector3D &p) {
        xminPlis = std::min(xminPlis, p.x());
        xmaxPlis = std::max(xmaxPlis, p.x());
    });
    QVector3D *rect = t.rectangle;
    rect[T::rectA] = QVector3D(xminPlis, ymax, zr);
    rect[T::rectB] = QVector3D(xminPlis, ymin, zr);
    rect[T::rectC] = QVector3D(xmaxPlis, ymin, zr);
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

    // The footprints of a missing neighbour stay at the origin.
    auto sansEmpreinte = [](const QVector3D(&empreinte)[4]) {
        return std::all_of(std::begin(empreinte), std::end(empreinte),
                           [](const QVector3D &c) { return estNul(c); });
    };
    if (sansEmpreinte(t.empreinteBas3D))
        for (int l : {T::s1, T::s2, T::q1, T::q2})
            traits[l] = QVector3D();
    if (sansEmpreinte(t.empreinteHaut3D))
        for (int l : {T::n1, T::n2, T::m1, T::m2})
            traits[l] = QVector3D();

    const double yA = rect[T::rectA].y();
    traits[T::s3] = pointTrait(traits[T::s1], traits[T::s2], 0.0);
    traits[T::q3] = pointTrait(traits[T::q1], traits[T::q2], 0.0);
    traits[T::m3] = pointTrait(traits[T::m1], traits[T::m2], 0.0);
    traits[T::n3] = pointTrait(traits[T::n1], traits[T::n2], 0.0);
    traits[T::s0] = pointTrait(traits[T::s1], traits[T::s2], yA);
    traits[T::q0] = pointTrait(traits[T::q1], traits[T::q2], yA);
    traits[T::m0] = pointTrait(traits[T::m1], traits[T::m2], yA);
    traits[T::n0] = pointTrait(traits[T::n1], traits[T::n2], yA);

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
