#include "vouteNidAbeille.h"

#include "decoupeFace.h"
#include "geometrie.h"
#include "issuesVoute.h"
#include "solideDecoupe.h"
#include "vecteurDouble.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>

using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

// Largest number of lattice positions scanned on one grid. A vault whose
// lattice would need more has steps so small next to its size that it is
// no buildable frame; refusing it keeps every computation short.
constexpr double positionsMaximales = 200000.0;

// Largest number of rafters of one lean whose cuts must be worked out one
// by one (the lattice's positions whose row and column the vault's
// boundaries both cross, and the rows and columns they cross): each takes
// some tens of microseconds. A vault that needs more has rafters so long
// next to the lattice's steps that thousands of them would overlap; refusing
// it keeps every computation short.
constexpr double coupesMaximales = 1500;

// The work of cutting a rafter's two faces, and of cutting its solid, in
// the units of the work a computation counts.
constexpr int travailFaces = 1, travailSolide = 2;
// The work of telling a row or a column from the ring that holds the
// rafter, and of running through one lattice position, in the same units.
constexpr double travailRangee = 1.0 / 16, travailPosition = 1.0 / 512;

// A corner beyond a boundary or a board edge by no more than this is there
// by rounding.
constexpr double ecartArrondi = 0.00001;

bool estFini(double x)
{
    return std::isfinite(x);
}

bool estFini(const QVector3D &v)
{
    return estFini(v.x()) && estFini(v.y()) && estFini(v.z());
}

template <std::size_t N> bool sontFinis(const std::array<QVector3D, N> &points)
{
    return std::all_of(points.begin(), points.end(), [](const QVector3D &p) { return estFini(p); });
}

bool tranchesFinies(const typeChevronTronque &t)
{
    for (const tranchePiece &tranche : t.tranches)
        for (const sectionPiece &s : tranche.sections)
            for (const QVector<QVector3D> &points :
                 {QVector<QVector3D>{s.A, s.B, s.C, s.D}, s.bas, s.haut})
                if (!std::all_of(points.begin(), points.end(),
                                 [](const QVector3D &p) { return estFini(p); }))
                    return false;
    return true;
}

// Angle between u and v in [0, PI], from their cross and dot products.
double angleEntre(const vecteurDouble &u, const vecteurDouble &v)
{
    return std::atan2(produitVectoriel(u, v).longueur(), produitScalaire(u, v));
}

// Centre of the circle through a, b and c, worked out from a.
vecteurDouble centreDuCercle(const vecteurDouble &a, const vecteurDouble &b, const vecteurDouble &c)
{
    const vecteurDouble u = b - a, w = c - a;
    const vecteurDouble n = produitVectoriel(u, w);
    const double deuxNn = 2.0 * produitScalaire(n, n);
    return a
           + (1.0 / deuxNn)
                 * (produitScalaire(u, u) * produitVectoriel(w, n)
                    + produitScalaire(w, w) * produitVectoriel(n, u));
}

// The line common to the planes (P1, N1) and (P2, N2) cut with the sphere
// (centre, r): the crossing nearer P1. The line's point nearest P1 and the
// root of the smaller size keep every digit when the radius is kilometres
// and the chord a metre; not a number when the line misses the sphere.
vecteurDouble coinPlansSphere(const vecteurDouble &P1, const vecteurDouble &N1,
                              const vecteurDouble &P2, const vecteurDouble &N2,
                              const vecteurDouble &centre, double r)
{
    const vecteurDouble u = produitVectoriel(N1, N2);
    const double uu = produitScalaire(u, u);
    const double h2 = produitScalaire(N2, P2 - P1);
    // The point of both planes nearest P1.
    const vecteurDouble x0 = P1 + (h2 / uu) * produitVectoriel(u, N1);
    const vecteurDouble sens = (1.0 / std::sqrt(uu)) * u;
    const vecteurDouble q = x0 - centre;
    const double b = produitScalaire(q, sens), l = q.longueur();
    const double c = (l - r) * (l + r);
    const double racine = std::sqrt(b * b - c);
    const double grande = b > 0 ? -b - racine : -b + racine;
    const double t = grande != 0 ? c / grande : 0.0;
    return x0 + t * sens;
}

// Board point of an outer-arc corner K on a face whose middle is M: the
// chord |M - K| turned into the central angle of the arc of radius r.
vecteurDouble pointPlancheArc(const vecteurDouble &coin, const vecteurDouble &milieu, double r,
                              bool boutBas, double z)
{
    const double demiSinus = std::min(1.0, (milieu - coin).longueur() / (2.0 * r));
    const double phi = 2.0 * std::asin(demiSinus);
    const double x = r * std::sin(phi);
    // r cos phi - r without the difference of nearly equal numbers.
    return vecteurDouble(boutBas ? -x : x, -2.0 * r * demiSinus * demiSinus, z);
}

// An end cut leans outward when v lies between u and w, i.e. when u and w
// lie on opposite sides of v in their common plane.
bool penteVersExterieur(const vecteurDouble &v, const vecteurDouble &u, const vecteurDouble &w)
{
    return produitScalaire(produitVectoriel(v, u), produitVectoriel(v, w)) < 0;
}

// Where the line from `debut` first meets the circle of radius r about the
// centre, along the direction d (unit, in the board plane); not a number
// when it misses it.
vecteurDouble rencontreCercle(const vecteurDouble &debut, double dx, double dy,
                              const vecteurDouble &centre, double r)
{
    const double ax = debut.x - centre.x, ay = debut.y - centre.y;
    const double l = std::hypot(ax, ay);
    const double b = ax * dx + ay * dy, c = (l - r) * (l + r);
    const double racine = std::sqrt(b * b - c);
    // The first crossing, -b - racine, kept exact when it is small.
    const double t = b < 0 ? c / (-b + racine) : -b - racine;
    return vecteurDouble(debut.x + t * dx, debut.y + t * dy, debut.z);
}

// The distance from a point to the segment from a to b, in the board
// plane.
double distanceAuSegment(const vecteurDouble &p, const vecteurDouble &a, const vecteurDouble &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t =
        l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Where the cut line from an outer-arc corner, running down the board at
// the angle alpha to its y axis (toward +x when s = +1), first meets the
// circle of radius r about the centre.
vecteurDouble finSurIntrados(const vecteurDouble &debut, double s, double alpha,
                             const vecteurDouble &centre, double r)
{
    return rencontreCercle(debut, s * std::sin(alpha), -std::cos(alpha), centre, r);
}

// The crossing with the larger y of the line through a and b with the
// circle of radius r about the centre; not a number when it misses it.
vecteurDouble croisementDroiteCercle(const vecteurDouble &a, const vecteurDouble &b,
                                     const vecteurDouble &centre, double r)
{
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    const double dx = (b.x - a.x) / l, dy = (b.y - a.y) / l;
    const double ax = a.x - centre.x, ay = a.y - centre.y;
    const double la = std::hypot(ax, ay);
    const double p = ax * dx + ay * dy, c = (la - r) * (la + r);
    const double racine = std::sqrt(p * p - c);
    const double grande = p > 0 ? -p - racine : -p + racine;
    const double t1 = grande, t2 = grande != 0 ? c / grande : 0.0;
    const double t = a.y + t1 * dy > a.y + t2 * dy ? t1 : t2;
    return vecteurDouble(a.x + t * dx, a.y + t * dy, a.z);
}

} // namespace

vouteNidAbeille::vouteNidAbeille() = default;

void vouteNidAbeille::setParametres(int type, double betaDegres, double profondeurVoute,
                                    double hauteurVoute, double porteeVoute, double rayonVoute,
                                    int nombreRangees, double epaisseurChevronCm,
                                    double retombeeChevronCm, double epaisseurFaitiereCm,
                                    double retombeeFaitiereCm, double epaisseurRiveCm,
                                    double epaisseurSabliereCm, double decalageNoeudCm,
                                    double distanceNoeudFaitiereCm, double distanceNoeudSabliereCm,
                                    double distanceNoeudRiveGaucheCm)
{
    setParametres(parametresVoute{type, betaDegres, profondeurVoute, hauteurVoute, porteeVoute,
                                  rayonVoute, nombreRangees, epaisseurChevronCm, retombeeChevronCm,
                                  epaisseurFaitiereCm, retombeeFaitiereCm, epaisseurRiveCm,
                                  epaisseurSabliereCm, decalageNoeudCm, distanceNoeudFaitiereCm,
                                  distanceNoeudSabliereCm, distanceNoeudRiveGaucheCm});
}

void vouteNidAbeille::setParametres(const parametresVoute &p)
{
    m_parametres = p;
    m_param.typeVoute = p.type;
    m_param.beta = degresVersRadians(p.beta);
    m_param.betaPrime = PI_SUR_2 - m_param.beta;
    m_param.profondeur = p.profondeur;
    m_param.hauteur = p.hauteur;
    m_param.portee = p.portee;
    m_param.rayon = p.rayon;
    m_param.rangees = p.rangees;
    m_param.epaisseurChevron = p.epaisseurChevron / 100;
    m_param.demiEpaisseurChevron = m_param.epaisseurChevron * 0.5;
    m_param.retombeeChevron = p.retombeeChevron / 100;
    m_param.epaisseurFaitiere = p.epaisseurFaitiere / 100;
    m_param.retombeeFaitiere = p.retombeeFaitiere / 100;
    m_param.epaisseurRive = p.epaisseurRive / 100;
    m_param.epaisseurSabliere = p.epaisseurSabliere / 100;
    m_param.decalageNoeud = p.decalageNoeud / 100;
    m_param.distanceNoeudFaitiere = p.distanceNoeudFaitiere / 100;
    m_param.distanceNoeudSabliere = p.distanceNoeudSabliere / 100;
    m_param.distanceNoeudRiveGauche = p.distanceNoeudRiveGauche / 100;
    if (m_param.typeVoute == 1)
        m_param.distanceNoeudFaitiere = m_param.distanceNoeudSabliere;
    calculer();
}

void vouteNidAbeille::calculer()
{
    effacerResultats();
    if (!calculerArcEtGrille())
        return;
    calculerChevronStandard();
    if (!calculerEtendues())
        return;
    if (!calculerChevronsTronques())
        return;
    calculerComptes();
    if (!resultatsFinis())
        echouer(QObject::tr("certains chevrons ne peuvent pas être tracés avec ces dimensions"));
}

void vouteNidAbeille::effacerResultats()
{
    const parametresVoute parametres = m_parametres;
    const grandeurs valeurs = m_param;
    const double permis = m_travailPermis;
    *this = vouteNidAbeille();
    m_parametres = parametres;
    m_param = valeurs;
    m_travailPermis = permis;
}

QString vouteNidAbeille::issueDuRefus() const
{
    if (geometrieValide())
        return QString();
    if (!m_issueCherchee) {
        m_issue = chercherIssueVoute(m_parametres).phrase;
        m_issueCherchee = true;
    }
    return m_issue;
}

QString vouteNidAbeille::texteErreurGeometrie() const
{
    const QString issue = issueDuRefus();
    if (issue.isEmpty())
        return m_texteErreur;
    return m_texteErreur + QStringLiteral(" ")
           + QObject::tr("La voûte se construit par exemple avec") + QStringLiteral(" ") + issue
           + QStringLiteral(".");
}

void vouteNidAbeille::echouer(const QString &raison)
{
    // The plank width that the standard rafter needs stays known: a plank
    // too narrow for it is the usual reason why the cut rafters fail, and
    // the tab widens the plank from this value.
    const double largeurNecessaire = m_largeurPlancheNecessaire;
    const double travail = m_travail;
    effacerResultats();
    m_largeurPlancheNecessaire = estFini(largeurNecessaire) ? largeurNecessaire : 0.0;
    m_travail = travail;
    if (!estFini(m_param.rayon))
        m_param.rayon = 0.0;
    m_texteErreur = QObject::tr("La voûte ne peut pas être construite") + QStringLiteral(" : ")
                    + raison + QStringLiteral(".");
}

vecteurDouble vouteNidAbeille::pointArc(double angle, double z) const
{
    return vecteurDouble(m_param.rayon * std::cos(angle) + m_cx,
                         m_param.rayon * std::sin(angle) + m_cy, z);
}

bool vouteNidAbeille::calculerArcEtGrille()
{
    const double H = m_param.hauteur, P = m_param.portee, S = m_param.epaisseurSabliere,
                 F = m_param.epaisseurFaitiere;
    const double d = m_param.decalageNoeud;
    if (!(H > S)) {
        echouer(QObject::tr("le haut de la voûte n'est pas au-dessus des sablières"));
        return false;
    }
    if (!(F < P)) {
        echouer(QObject::tr("la faîtière est plus large que la portée"));
        return false;
    }
    if (!(m_param.profondeur - 2 * m_param.epaisseurRive > 0)) {
        echouer(QObject::tr("les rives sont plus épaisses que la profondeur de la voûte"));
        return false;
    }
    // The arc in double precision: its radius reaches kilometres on flat
    // vaults, where a centre in single precision would move the arc by
    // centimetres.
    if (m_param.typeVoute == 2) {
        // The circle of the given radius through the ridge edge and the
        // springing: of its two centres, the one with the smaller x.
        const double ax = F / 2, ay = H, bx = P / 2, by = S;
        const double mx = 0.5 * (ax + bx), my = 0.5 * (ay + by);
        const double demiCorde = 0.5 * std::hypot(bx - ax, by - ay);
        const double R = m_param.rayon;
        const double fleche = std::sqrt((R - demiCorde) * (R + demiCorde));
        const double ux = -(by - ay) / (2 * demiCorde), uy = (bx - ax) / (2 * demiCorde);
        const double signe = ux > 0 ? -1.0 : 1.0;
        m_cx = mx + signe * fleche * ux;
        m_cy = my + signe * fleche * uy;
    } else {
        // Through (-P/2, S), (F/2, H) and (P/2, S): the centre on x = 0,
        // at the height where it is as far from the springing as from the
        // ridge edge (no difference of nearly equal squares).
        const double h = H - S;
        m_cx = 0;
        m_cy = S + ((F / 2 - P / 2) * (F / 2 + P / 2) + h * h) / (2 * h);
        m_param.rayon = std::hypot(P / 2, S - m_cy);
    }
    m_centreArc = QVector2D(float(m_cx), float(m_cy));
    const double cx = m_cx, cy = m_cy;
    m_angleDepart = std::atan((S - cy) / (P / 2 - cx));
    if (m_param.typeVoute == 1)
        m_angleFin = PI - m_angleDepart;
    else
        m_angleFin = std::atan2(H - cy, F / 2 - cx);
    m_angleArc = m_angleFin - m_angleDepart;
    if (!estFini(m_param.rayon) || m_param.rayon <= 0 || !estFini(cx) || !estFini(cy)
        || !estFini(m_angleArc) || m_angleArc <= 0) {
        echouer(QObject::tr("aucun arc ne passe par les sablières et le haut de la voûte"));
        return false;
    }

    const double R = m_param.rayon;
    const double longueurUtile =
        m_angleArc * R - m_param.distanceNoeudFaitiere - m_param.distanceNoeudSabliere;
    m_pasArc = longueurUtile / (double(m_param.rangees + 1) * 0.5);
    m_pasAngulaire = m_pasArc / R;
    m_demiPasAngulaire = m_pasAngulaire * 0.5;
    const double bp = m_param.betaPrime;
    m_pasProfondeur = (d + (d * std::sin(bp) + m_pasArc) / std::sin(bp)) * std::cos(bp);
    m_demiPasProfondeur = 0.5 * m_pasProfondeur;
    m_angleNoeudSabliere = m_angleDepart + m_param.distanceNoeudSabliere / R;
    if (!estFini(m_pasArc) || m_pasArc <= 0) {
        echouer(QObject::tr("les distances des noeuds à la sablière et à la faîtière dépassent "
                            "la longueur de l'arc"));
        return false;
    }
    if (!estFini(m_pasAngulaire) || m_pasAngulaire <= 0 || !estFini(m_pasProfondeur)
        || m_pasProfondeur <= 0) {
        echouer(QObject::tr("le pas du réseau de losanges est inutilisable"));
        return false;
    }
    const double nombrePas =
        (m_param.profondeur - 2 * m_param.epaisseurRive - m_param.distanceNoeudRiveGauche)
        / m_pasProfondeur;
    if (nombrePas > positionsMaximales) {
        echouer(QObject::tr("le réseau de losanges compterait trop de chevrons"));
        return false;
    }
    // A depth that holds no step has no step, never a negative number of them.
    m_nombrePasProfondeur = nombrePas > 0 ? static_cast<int>(nombrePas) : 0;

    // Node points around the reference node N0 (numbered 1 to 15 in the
    // comments, index 0 to 14 here).
    const double t0 = m_angleNoeudSabliere, D = m_demiPasAngulaire, pz = m_pasProfondeur;
    const double delta = d * std::sin(bp) / (2 * R);
    const double h = d * std::cos(bp) / 2;
    auto &n = m_noeudsExacts;
    n[0] = pointArc(t0, 0);                       // 1: N0
    n[1] = pointArc(t0 - delta, h);               // 2: lower end of N0
    n[2] = pointArc(t0 + delta, -h);              // 3: upper end of N0
    n[3] = pointArc(t0 + D, -pz / 2);             // 4
    n[4] = pointArc(t0 + D + delta, h - pz / 2);  // 5: upper end of 4
    n[5] = pointArc(t0 - delta, h - pz);          // 6
    n[6] = pointArc(t0 + 2 * D + delta, -h);      // 7
    n[7] = pointArc(t0 + D, pz / 2);              // 8
    n[8] = pointArc(t0 + 2 * D + delta, pz - h);  // 9
    n[9] = pointArc(t0 + delta, pz - h);          // 10
    n[10] = pointArc(t0 - D, pz / 2);             // 11
    n[11] = pointArc(t0 - D - delta, pz / 2 - h); // 12: lower end of 11
    n[12] = pointArc(t0 - 2 * D - delta, h);      // 13
    n[13] = pointArc(t0 - 2 * D - delta, h - pz); // 14
    n[14] = pointArc(t0 - D, -pz / 2);            // 15
    m_noeudReference = n[0].enSimple();

    // The five rafters around N0, each the circle through three node
    // points; the order of the points fixes the orientation of the normals.
    struct chevronAutour
    {
        int premier, milieu, troisieme, normaleA, normaleB;
    };
    static const chevronAutour chevrons[5] = {
        {11, 0, 4, 0, 4},    // 1, the standard rafter: through N0
        {12, 10, 9, 10, 9},  // 2: through node 11
        {5, 3, 6, 3, 5},     // 3: through node 4
        {13, 14, 2, 14, 13}, // 4: through node 15, stops at N0's upper end
        {1, 7, 8, 7, 8},     // 5: through node 8, starts at N0's lower end
    };
    for (int k = 0; k < 5; ++k) {
        const chevronAutour &c = chevrons[k];
        m_centresExacts[k] = centreDuCercle(n[c.premier], n[c.milieu], n[c.troisieme]);
        m_rayonsChevrons[k] = (m_centresExacts[k] - n[c.premier]).longueur();
        m_normalesExactes[k] =
            produitVectoriel(m_centresExacts[k] - n[c.normaleA], n[c.normaleB] - n[c.normaleA])
                .normalise();
        m_normalesChevrons[k] = m_normalesExactes[k].enSimple();
    }
    return true;
}

void vouteNidAbeille::calculerChevronStandard()
{
    const double e2 = m_param.demiEpaisseurChevron;
    const double ret = m_param.retombeeChevron;
    const double r1 = m_rayonsChevrons[0];
    const vecteurDouble N1 = m_normalesExactes[0], N2 = m_normalesExactes[1],
                        N3 = m_normalesExactes[2], N4 = m_normalesExactes[3];
    const vecteurDouble c1 = m_centresExacts[0];

    // 1. Faces of the standard rafter and of its neighbours.
    const vecteurDouble F1p = m_noeudsExacts[0] + e2 * N1, F1m = m_noeudsExacts[0] - e2 * N1;
    const vecteurDouble c1p = c1 + e2 * N1, c1m = c1 - e2 * N1;
    m_facesMilieuExactes = {F1p, F1m};
    m_centresFacesExacts = {c1p, c1m};
    const vecteurDouble F2p = m_noeudsExacts[10] + e2 * N2;
    const vecteurDouble F3p = m_noeudsExacts[3] + e2 * N3;
    const vecteurDouble F4p = m_noeudsExacts[14] + e2 * N4, F4m = m_noeudsExacts[14] - e2 * N4;

    // 2. Outer-arc corners where the neighbours' faces cut the board.
    auto &coins = m_coinsExacts;
    coins[coinVD] = coinPlansSphere(F1p, N1, F3p, N3, c1p, r1);
    coins[coinWD] = coinPlansSphere(F1m, N1, F3p, N3, c1m, r1);
    coins[coinVA] = coinPlansSphere(F1p, N1, F2p, N2, c1p, r1);
    coins[coinWA] = coinPlansSphere(F1m, N1, F2p, N2, c1m, r1);
    const vecteurDouble croisementS = coinPlansSphere(F1p, N1, F4p, N4, c1p, r1);
    const vecteurDouble croisementQ = coinPlansSphere(F1p, N1, F4m, N4, c1p, r1);

    // 3. Their places in the board frame.
    const vecteurDouble VA = pointPlancheArc(coins[coinVA], F1p, r1, true, e2);
    const vecteurDouble VD = pointPlancheArc(coins[coinVD], F1p, r1, false, e2);
    const vecteurDouble WA = pointPlancheArc(coins[coinWA], F1m, r1, true, -e2);
    const vecteurDouble WD = pointPlancheArc(coins[coinWD], F1m, r1, false, -e2);

    // 4. First plank.
    double xmin = std::min(VA.x, WA.x);
    double xmax = std::max(VD.x, WD.x);
    m_longueurPlanche = xmax - xmin;
    const vecteurDouble centre(0, -r1, e2);

    // 5. End cuts, along the lines where the neighbours' faces meet the
    // board; v points from the outer arc toward the centre (board -y).
    const vecteurDouble v = c1p - F1p;
    const vecteurDouble directionBas = produitVectoriel(N2, N1);
    const vecteurDouble directionHaut = produitVectoriel(N1, N3);
    const double alphaBas = angleEntre(v, directionBas);
    const double alphaHaut = angleEntre(v, directionHaut);
    const double sBas = penteVersExterieur(v, c1p - coins[coinVA], directionBas) ? -1.0 : 1.0;
    const double sHaut = penteVersExterieur(v, c1p - coins[coinVD], directionHaut) ? 1.0 : -1.0;

    // a. The top face's lower cut line first ends on the plank bottom, or
    // b. where the hidden face's is shorter, at that length; the inner arc
    // passes through that end.
    auto surFond = [ret](const vecteurDouble &coin, double s, double alpha) {
        return vecteurDouble(coin.x + s * (ret + coin.y) * std::tan(alpha), -ret, coin.z);
    };
    vecteurDouble VB = surFond(VA, sBas, alphaBas);
    const vecteurDouble WBfond = surFond(WA, sBas, alphaBas);
    const double LV = (VB - VA).longueur(), LW = (WBfond - WA).longueur();
    if (LW <= LV)
        VB = vecteurDouble(VA.x + sBas * LW * std::sin(alphaBas), VA.y - LW * std::cos(alphaBas),
                           e2);

    // 6. Inner arc, through the top face's lower corner so placed, or
    // higher where another cut line would meet it below the plank bottom:
    // the cut lines of the hidden face's lower end and of the upper end run
    // apart from that one, and a corner below the bottom would leave the
    // plank that the check of its width accepts.
    // A line that meets the inner arc on the bottom, within a rounding,
    // leaves the arc where it is.
    m_rayonIntrados = std::hypot(VB.x, VB.y + r1);
    const std::pair<vecteurDouble, vecteurDouble> lignes[] = {
        {WA, WBfond}, {VD, surFond(VD, sHaut, alphaHaut)}, {WD, surFond(WD, sHaut, alphaHaut)}};
    double rayonPlanche = m_rayonIntrados;
    for (const auto &ligne : lignes)
        rayonPlanche = std::max(rayonPlanche, distanceAuSegment(centre, ligne.first, ligne.second));
    if (rayonPlanche > m_rayonIntrados + 1e-9) {
        m_rayonIntrados = rayonPlanche;
        VB = finSurIntrados(VA, sBas, alphaBas, centre, m_rayonIntrados);
    }
    m_rayonExtrados = r1;

    // The other three cut lines end where they meet the inner arc: the
    // board is the ring between the arcs, so that is where its corners are.
    // The length of step b, taken from the other face, leaves the corner off
    // the arc (by centimetres on planks a few metres wide), and a cut piece
    // that kept it would keep wood beyond a boundary that the true corner
    // lies within.
    const vecteurDouble WB = finSurIntrados(WA, sBas, alphaBas, centre, m_rayonIntrados);
    const vecteurDouble VC = finSurIntrados(VD, sHaut, alphaHaut, centre, m_rayonIntrados);
    const vecteurDouble WC = finSurIntrados(WD, sHaut, alphaHaut, centre, m_rayonIntrados);

    // c. Widening the plank where a cut leans outward.
    xmin = std::min({xmin, VB.x, WB.x});
    xmax = std::max({xmax, VC.x, WC.x});
    m_longueurPlanche = xmax - xmin;
    const float fe2 = float(e2);
    m_pointA = QVector3D(float(xmin), 0, fe2);
    m_pointB = QVector3D(float(xmin), float(-ret), fe2);
    m_pointC = QVector3D(float(xmax), float(-ret), fe2);
    m_pointD = QVector3D(float(xmax), 0, fe2);
    m_pointO1 = QVector3D(0, 0, fe2);
    m_pointO2 = QVector3D(0, float(m_rayonIntrados - r1), fe2);
    m_pointO3 = QVector3D(0, float(-ret), fe2);
    m_centreDessus = QVector3D(0, float(-r1), fe2);
    m_centreDessous = QVector3D(0, float(-r1), -fe2);
    m_pointVA = VA.enSimple();
    m_pointVB = VB.enSimple();
    m_pointVC = VC.enSimple();
    m_pointVD = VD.enSimple();
    m_pointWA = WA.enSimple();
    m_pointWB = WB.enSimple();
    m_pointWC = WC.enSimple();
    m_pointWD = WD.enSimple();

    // 7. Marks of the faces of rafter 4 on the top face.
    const vecteurDouble directionMarques = produitVectoriel(N1, N4);
    const double alphaMarques = angleEntre(v, directionMarques);
    const double sMarques = penteVersExterieur(v, c1p - croisementS, directionMarques) ? 1.0 : -1.0;
    auto marques = [&](const vecteurDouble &croisement, std::array<QVector3D, 4> &points) {
        const double phi = 2.0 * std::asin(std::min(1.0, (croisement - F1p).longueur() / (2 * r1)));
        const vecteurDouble p1(r1 * std::sin(phi), -2 * r1 * std::pow(std::sin(0.5 * phi), 2), e2);
        const double tanAlpha = std::tan(alphaMarques);
        const vecteurDouble p0(p1.x + sMarques * p1.y * tanAlpha, 0, e2);
        const vecteurDouble p3(p1.x + sMarques * (p1.y + ret) * tanAlpha, -ret, e2);
        points = {p0.enSimple(), p1.enSimple(),
                  croisementDroiteCercle(p0, p3, centre, m_rayonIntrados).enSimple(),
                  p3.enSimple()};
    };
    marques(croisementS, m_pointsS);
    marques(croisementQ, m_pointsQ);

    // 8. Plank-bottom corners in vault coordinates.
    const vecteurDouble sensBas = directionBas.normalise();
    const vecteurDouble sensHaut = directionHaut.normalise();
    coins[coinVB] = coins[coinVA] + (VB - VA).longueur() * sensBas;
    coins[coinWB] = coins[coinWA] + (WB - WA).longueur() * sensBas;
    coins[coinVC] = coins[coinVD] + (VC - VD).longueur() * sensHaut;
    coins[coinWC] = coins[coinWD] + (WC - WD).longueur() * sensHaut;
    const double creux = r1 - m_rayonIntrados;
    m_milieuIntradosDessus = (F1p + creux * (c1p - F1p).normalise()).enSimple();
    m_milieuIntradosDessous = (F1m + creux * (c1m - F1m).normalise()).enSimple();
    for (int k = 0; k < 8; ++k)
        m_coinsChevron[k] = coins[k].enSimple();
    m_facesMilieu = {F1p.enSimple(), F1m.enSimple()};
    m_centresFaces = {c1p.enSimple(), c1m.enSimple()};

    // Plank width: from the plank's top line down to the lowest end of the
    // outer arc.
    m_largeurPlancheNecessaire =
        std::max({std::abs(double(m_pointVA.y())), std::abs(double(m_pointWA.y())),
                  std::abs(double(m_pointVD.y())), std::abs(double(m_pointWD.y()))});
}

bool vouteNidAbeille::calculerEtendues()
{
    const auto &c = m_coinsChevron;
    if (!sontFinis(c) || !estFini(m_longueurPlanche)) {
        echouer(QObject::tr("le chevron courbe ne peut pas être tracé"));
        return false;
    }
    // The arcs of a rafter run off a plank narrower than this: no piece
    // can be cut from it.
    if (m_largeurPlancheNecessaire > m_param.retombeeChevron) {
        echouer(QObject::tr("les planches sont trop étroites pour les chevrons courbes"));
        return false;
    }
    // Angular reach: the angles about the arc axis from the node to the
    // lower-end corners; depth reach: how far the upper-end corners go
    // toward -z from the node.
    const auto &exacts = m_coinsExacts;
    const vecteurDouble noeud = m_noeudsExacts[0];
    const vecteurDouble versNoeud(noeud.x - m_cx, noeud.y - m_cy, 0);
    auto angle = [&](int k) {
        return angleEntre(vecteurDouble(exacts[k].x - m_cx, exacts[k].y - m_cy, 0), versNoeud);
    };
    auto profondeur = [&](int k) { return -exacts[k].z - noeud.z; };
    const auto angles = std::minmax({angle(coinWA), angle(coinVA), angle(coinWB), angle(coinVB)});
    const auto profondeurs = std::minmax(
        {profondeur(coinVD), profondeur(coinWD), profondeur(coinVC), profondeur(coinWC)});
    m_etendueAngleMin = angles.first;
    m_etendueAngle = angles.second;
    m_etendueProfondeurMin = profondeurs.first;
    m_etendueProfondeur = profondeurs.second;
    if (!(m_etendueAngle > 0) || !(m_etendueProfondeur > 0) || !estFini(m_etendueAngleMin)
        || !estFini(m_etendueProfondeurMin)) {
        echouer(QObject::tr("le chevron courbe ne peut pas être tracé"));
        return false;
    }
    const double w = m_etendueAngle, m = m_etendueProfondeur;
    // A rafter that reaches over more than half a turn of the arc would
    // meet one boundary plane at both its ends and in its middle.
    if (2 * w >= PI) {
        echouer(QObject::tr("chaque chevron couvrirait plus d'un demi-tour de l'arc"));
        return false;
    }

    // Positions of one grid, the three extra rows and columns before the
    // first ones included; the left grid has no more than the right one.
    const double largeur = m_param.profondeur - 2 * m_param.epaisseurRive;
    const double rangees =
        std::max(0.0, (m_angleFin + w - m_angleNoeudSabliere) / m_pasAngulaire) + 4;
    const double colonnes =
        std::max(0.0, (largeur + m - m_param.distanceNoeudRiveGauche) / m_pasProfondeur) + 4;
    if (!estFini(rangees) || !estFini(colonnes) || rangees * colonnes > positionsMaximales) {
        echouer(QObject::tr("le réseau de losanges compterait trop de chevrons"));
        return false;
    }
    return true;
}

namespace {

using decoupeFace::point2;

// Labels of the straight edges of a face: the standard rafter's two end
// cuts, then the vault's boundaries.
constexpr int etiquetteBoutBas = 0, etiquetteBoutHaut = 1, etiquetteDemiAnneau = 2,
              premiereEtiquetteBord = 10;

int etiquetteBord(bordCoupe bord)
{
    return premiereEtiquetteBord + int(bord);
}

int masqueEtiquettes(const QVector<int> &etiquettes)
{
    int masque = 0;
    for (int e : etiquettes)
        if (e >= premiereEtiquetteBord)
            masque |= masqueBord(bordCoupe(e - premiereEtiquetteBord));
    return masque;
}

// A boundary of the vault brought into the standard rafter's frame: the
// points X with n . X + d >= 0 are inside the vault.
struct contrainte
{
    vecteurDouble n;
    double d;
    bordCoupe bord;
};

// The board frame of the standard rafter in the vault: origin at the node
// N0 (the board's x = 0 on the mid-plane between the faces), z along N1
// (the top face on its + side), y from the arc's centre out through the
// middle of the outer arc, x square to both, toward the upper end. Every
// cut piece is drawn in it by the same rigid placement, so that each
// outline is the cut piece itself.
struct repereChevron
{
    vecteurDouble origine, ex, ey, ez;
    double haut = 0;

    point2 versPlanche(const vecteurDouble &p) const
    {
        const vecteurDouble q = p - origine;
        return {produitScalaire(q, ex), produitScalaire(q, ey) - haut};
    }
    // Height of a point above the board's mid-plane.
    double hauteur(const vecteurDouble &p) const { return produitScalaire(p - origine, ez); }
    vecteurDouble versEspaceExact(point2 p, double z) const
    {
        return origine + p.x * ex + (p.y + haut) * ey + z * ez;
    }
    QVector3D versEspace(point2 p, double z) const { return versEspaceExact(p, z).enSimple(); }
    // The half-plane of the face at board height z that the boundary
    // keeps, moved out by `marge`; none (false) when the boundary is
    // parallel to the face and keeps all of it.
    bool demiPlan(const contrainte &c, double z, double marge, decoupeFace::demiPlan &d) const
    {
        const double a = produitScalaire(c.n, ex), b = produitScalaire(c.n, ey);
        const vecteurDouble o = origine + haut * ey + z * ez;
        const double v = produitScalaire(c.n, o) + c.d;
        const double l = std::hypot(a, b);
        if (!(l > 1e-12)) {
            d = {0, 0, v + marge < 0 ? -1.0 : 1.0, etiquetteBord(c.bord)};
            return v + marge < 0;
        }
        d = {a / l, b / l, v / l + marge, etiquetteBord(c.bord)};
        return true;
    }

    // The boundary as a plane of the board frame (x, y as on the board, z
    // the height above the board's mid-plane), moved out by `marge`.
    solideDecoupe::plan planPlanche(const contrainte &c, double marge) const
    {
        const double b = produitScalaire(c.n, ey);
        return {produitScalaire(c.n, ex), b, produitScalaire(c.n, ez),
                produitScalaire(c.n, origine) + haut * b + c.d + marge * c.n.longueur(),
                etiquetteBord(c.bord)};
    }
    // The point's board coordinates and height.
    vecteurDouble versPlanche3D(const vecteurDouble &p) const
    {
        const point2 q = versPlanche(p);
        return vecteurDouble(q.x, q.y, hauteur(p));
    }
};

// One face of the standard rafter on its board: the arcs' centre, its end
// cuts and its height.
struct faceStandard
{
    point2 centre;
    decoupeFace::demiPlan bas, haut;
    // The half of the ring on the board's side of its centre: the end cuts
    // are half-lines, which this keeps from crossing the far half.
    decoupeFace::demiPlan demiAnneau;
    double z = 0;
};

// The standard rafter as a solid on its board: the ring of its arcs
// between its faces, cut by its two end cuts and kept on the board's side
// of the arcs' centre.
struct solideStandard
{
    point2 centre;
    double rInterieur = 0, rExterieur = 0, demiEpaisseur = 0;
    QVector<solideDecoupe::plan> plans;
};

// A lattice position's rafter as the vault's boundaries leave it: its two
// faces and the solid between them.
struct pieceDecoupee
{
    std::array<decoupeFace::face, 2> faces;
    solideDecoupe::solide solide;
};

// Whether a cut face can be drawn by its outline of corners: one piece,
// within the half of the ring that holds the standard rafter.
bool traceable(const decoupeFace::face &f)
{
    return f.traceable && !f.etiquettesBas.contains(etiquetteDemiAnneau)
           && !f.etiquettesHaut.contains(etiquetteDemiAnneau);
}

// The same of both faces and of every section of the solid between them.
bool traceable(const pieceDecoupee &piece)
{
    if (!traceable(piece.faces[0]) || !traceable(piece.faces[1]) || !piece.solide.traceable)
        return false;
    for (const solideDecoupe::tranche &t : piece.solide.tranches)
        if (!std::all_of(t.sections.begin(), t.sections.end(),
                         [](const decoupeFace::face &f) { return traceable(f); }))
            return false;
    return true;
}

// Along an arc, the straight edges of the drawn piece between the sections
// of its solid stay this close to the arc.
constexpr double ecartArcSolide = 0.0001;

solideStandard solideDuStandard(const repereChevron &repere,
                                const std::array<vecteurDouble, 8> &coins, point2 centre,
                                point2 interieur, double rInterieur, double rExterieur,
                                double demiEpaisseur)
{
    solideStandard s;
    s.centre = centre;
    s.rInterieur = rInterieur;
    s.rExterieur = rExterieur;
    s.demiEpaisseur = demiEpaisseur;
    const vecteurDouble dedans(interieur.x, interieur.y, 0);
    auto planBout = [&](indiceCoin a, indiceCoin b, indiceCoin c, int etiquette) {
        return solideDecoupe::planPar(repere.versPlanche3D(coins[a]),
                                      repere.versPlanche3D(coins[b]),
                                      repere.versPlanche3D(coins[c]), dedans, etiquette);
    };
    s.plans = {planBout(coinVA, coinVB, coinWA, etiquetteBoutBas),
               planBout(coinVD, coinVC, coinWD, etiquetteBoutHaut),
               {0, 1, 0, -centre.y, etiquetteDemiAnneau}};
    return s;
}

// The sections of a cut solid on the type's plank: board points moved by
// (dx, dy), at their heights.
QVector<tranchePiece> tranchesSurPlanche(const solideDecoupe::solide &solide, double dx, double dy)
{
    QVector<tranchePiece> tranches;
    for (const solideDecoupe::tranche &t : solide.tranches) {
        tranchePiece tranche;
        for (int k = 0; k < t.sections.size(); ++k) {
            const decoupeFace::face &f = t.sections[k];
            const double z = t.hauteurs[k];
            auto point = [&](point2 p) {
                return QVector3D(float(p.x + dx), float(p.y + dy), float(z));
            };
            sectionPiece s;
            s.A = point(f.A);
            s.B = point(f.B);
            s.C = point(f.C);
            s.D = point(f.D);
            for (point2 p : f.bas)
                s.bas.append(point(p));
            for (point2 p : f.haut)
                s.haut.append(point(p));
            s.extrados = f.extrados;
            s.intrados = f.intrados;
            tranche.sections.append(s);
        }
        tranches.append(tranche);
    }
    return tranches;
}

// The ring of the standard rafter's arcs, from one face to the other, over
// the angles about the arcs' centre that the vertices of its solid span:
// the rafter lies within it, so the bounds of a plane's function over it
// tell a boundary that keeps the whole rafter, or nothing of it, without
// cutting the rafter.
struct anneauEnglobant
{
    point2 centre;
    double rInterieur = 0, rExterieur = 0, demiEpaisseur = 0;
    double angleMin = 0, angleMax = 0;

    // The least and the greatest of a x + b y + c z + d over the ring.
    std::pair<double, double> bornes(const solideDecoupe::plan &p) const
    {
        const double k = std::hypot(p.a, p.b), direction = std::atan2(p.b, p.a);
        auto valeur = [&](double angle) { return p.a * std::cos(angle) + p.b * std::sin(angle); };
        // Whether the ring's angles hold the direction `angle`, a whole
        // number of turns away.
        auto tient = [&](double angle) {
            const double tours = std::ceil((angleMin - angle) / (2 * PI));
            return angle + tours * 2 * PI <= angleMax;
        };
        const double bouts[2] = {valeur(angleMin), valeur(angleMax)};
        const double plusGrand = tient(direction) ? k : std::max(bouts[0], bouts[1]);
        const double plusPetit = tient(direction + PI) ? -k : std::min(bouts[0], bouts[1]);
        const double base = p.a * centre.x + p.b * centre.y + p.d;
        const double epaisseur = std::abs(p.c) * demiEpaisseur;
        return {base + plusPetit * (plusPetit < 0 ? rExterieur : rInterieur) - epaisseur,
                base + plusGrand * (plusGrand > 0 ? rExterieur : rInterieur) + epaisseur};
    }
};

anneauEnglobant anneauDe(const solideStandard &s, const pieceDecoupee &entiere)
{
    anneauEnglobant a;
    a.centre = s.centre;
    a.rInterieur = s.rInterieur;
    a.rExterieur = s.rExterieur;
    a.demiEpaisseur = s.demiEpaisseur;
    a.angleMin = std::numeric_limits<double>::infinity();
    a.angleMax = -a.angleMin;
    auto prendre = [&](const decoupeFace::face &f) {
        for (const QVector<point2> &points : {QVector<point2>{f.A, f.B, f.C, f.D}, f.bas, f.haut})
            for (const point2 &p : points) {
                const double angle = std::atan2(p.y - s.centre.y, p.x - s.centre.x);
                a.angleMin = std::min(a.angleMin, angle);
                a.angleMax = std::max(a.angleMax, angle);
            }
    };
    for (const decoupeFace::face &f : entiere.faces)
        if (!f.vide)
            prendre(f);
    for (const solideDecoupe::tranche &t : entiere.solide.tranches)
        for (const decoupeFace::face &f : t.sections)
            prendre(f);
    // A margin of a rounding along the outer arc.
    const double marge = ecartArrondi / s.rExterieur;
    a.angleMin -= marge;
    a.angleMax += marge;
    return a;
}

// Two pieces of the same lean are one type when their corners, fifth
// corners and triangle faces agree within a tenth of a millimetre.
constexpr double ecartMemePiece = 0.0001;

bool memesTypes(const typeChevronTronque &a, const typeChevronTronque &b)
{
    if (a.coupesBas != b.coupesBas || a.coupesHaut != b.coupesHaut || a.faceVide != b.faceVide
        || a.facesParticulieres.size() != b.facesParticulieres.size())
        return false;
    for (int k = 0; k < 8; ++k)
        if ((a.coins[k] - b.coins[k]).length() > ecartMemePiece)
            return false;
    for (int k = 0; k < a.facesParticulieres.size(); ++k) {
        const auto &fa = a.facesParticulieres[k], &fb = b.facesParticulieres[k];
        if (fa.triangle != fb.triangle || fa.a != fb.a || fa.b != fb.b
            || (fa.point - fb.point).length() > ecartMemePiece)
            return false;
    }
    return true;
}

// The truncated type that a cut piece makes: its corners in the standard
// rafter's frame (those of an end that no boundary cut are the standard
// ones), its outline on its plank with its fifth corners and triangle
// faces, and the boundaries that cut each end. When the cuts leave nothing
// of one face, the piece is a wedge: that face's corners are where the
// cuts meet the rafter's edges that run across its thickness from the
// other face's corners, or the other face's corners where those are cut.
typeChevronTronque typeDePiece(const pieceDecoupee &piece, const QVector<contrainte> &coupent,
                               const repereChevron &repere,
                               const std::array<faceStandard, 2> &faces,
                               const std::array<vecteurDouble, 8> &standard, bool gauche,
                               double ret, bool sansFaitiere)
{
    typeChevronTronque t;
    std::array<vecteurDouble, 8> espace;
    std::array<point2, 8> plan;
    std::array<double, 8> hauteurs;
    std::array<std::array<bool, 4>, 2> standards{};
    QVector<std::pair<int, point2>> cinquiemes;
    for (int f = 0; f < 2; ++f) {
        const decoupeFace::face &face = piece.faces[f];
        if (face.vide)
            continue;
        const int b = f == 0 ? coinVA : coinWA;
        const point2 coins[4] = {face.A, face.B, face.C, face.D};
        // Whether each corner is the standard one: its arc is there and
        // meets the standard end cut.
        standards[f] = {face.extrados && face.etiquettesBas.first() == etiquetteBoutBas,
                        face.intrados && face.etiquettesBas.last() == etiquetteBoutBas,
                        face.intrados && face.etiquettesHaut.last() == etiquetteBoutHaut,
                        face.extrados && face.etiquettesHaut.first() == etiquetteBoutHaut};
        for (int k = 0; k < 4; ++k) {
            espace[b + k] =
                standards[f][k] ? standard[b + k] : repere.versEspaceExact(coins[k], faces[f].z);
            plan[b + k] = standards[f][k] ? repere.versPlanche(standard[b + k]) : coins[k];
            hauteurs[b + k] = faces[f].z;
        }
        for (const point2 &p : face.bas)
            cinquiemes.append({b + coinVA, p});
        for (const point2 &p : face.haut)
            cinquiemes.append({b + coinVD, p});
        if (!face.intrados)
            t.facesParticulieres.append(
                {true, indiceCoin(b + coinVB), indiceCoin(b + coinVC), QVector3D()});
        if (!face.extrados)
            t.facesParticulieres.append(
                {true, indiceCoin(b + coinVA), indiceCoin(b + coinVD), QVector3D()});
        t.coupesBas |= masqueEtiquettes(face.etiquettesBas);
        t.coupesHaut |= masqueEtiquettes(face.etiquettesHaut);
    }
    const bool deuxVides = piece.faces[0].vide && piece.faces[1].vide;
    if (deuxVides) {
        // A wedge between the faces: its corners are those of its highest
        // section (V) and of its lowest (W), where the cuts meet.
        t.faceVide = typeChevronTronque::deuxFacesVides;
        const solideDecoupe::tranche &haute = piece.solide.tranches.last();
        const solideDecoupe::tranche &basse = piece.solide.tranches.first();
        const std::pair<const decoupeFace::face *, double> extremes[2] = {
            {&haute.sections.last(), haute.hauteurs.last()},
            {&basse.sections.first(), basse.hauteurs.first()}};
        for (int f = 0; f < 2; ++f) {
            const decoupeFace::face &s = *extremes[f].first;
            const point2 coins[4] = {s.A, s.B, s.C, s.D};
            const int b = f == 0 ? coinVA : coinWA;
            for (int k = 0; k < 4; ++k) {
                plan[b + k] = coins[k];
                hauteurs[b + k] = extremes[f].second;
                espace[b + k] = repere.versEspaceExact(coins[k], extremes[f].second);
            }
        }
        for (const solideDecoupe::tranche &tranche : piece.solide.tranches)
            for (const decoupeFace::face &s : tranche.sections) {
                t.coupesBas |= masqueEtiquettes(s.etiquettesBas);
                t.coupesHaut |= masqueEtiquettes(s.etiquettesHaut);
            }
    }
    for (int vide = 0; vide < 2 && !deuxVides; ++vide) {
        if (!piece.faces[vide].vide)
            continue;
        t.faceVide = vide;
        const int bv = vide == 0 ? coinVA : coinWA, bp = vide == 0 ? coinWA : coinVA;
        for (int k = 0; k < 4; ++k) {
            vecteurDouble coin = espace[bp + k];
            if (standards[1 - vide][k]) {
                const vecteurDouble &de = standard[bp + k], &a = standard[bv + k];
                double part = 1;
                for (const contrainte &c : coupent) {
                    const double g0 = produitScalaire(c.n, de) + c.d,
                                 g1 = produitScalaire(c.n, a) + c.d;
                    if (g1 < 0 && g0 >= 0)
                        part = std::min(part, g0 / (g0 - g1));
                }
                coin = de + part * (a - de);
            }
            espace[bv + k] = coin;
            plan[bv + k] = repere.versPlanche(coin);
            hauteurs[bv + k] = repere.hauteur(coin);
        }
    }
    for (int k = 0; k < 8; ++k)
        t.coins[k] = espace[k].enSimple();
    if (sansFaitiere && (t.coupesHaut & masqueBord(bordCoupe::sabliere))) {
        t.coupesHaut &= ~masqueBord(bordCoupe::sabliere);
        t.coupesHaut |= masqueBord(bordCoupe::faitiere);
    }
    t.genre = genreDesCoupes(gauche, t.coupesBas | t.coupesHaut);

    // The plank runs from the lowest x of the outline to the highest, fifth
    // corners included; it starts at x = 0 and its bottom line is y = 0.
    double debut = plan[0].x, fin = plan[0].x;
    for (const point2 &p : plan) {
        debut = std::min(debut, p.x);
        fin = std::max(fin, p.x);
    }
    for (const auto &c : cinquiemes) {
        debut = std::min(debut, c.second.x);
        fin = std::max(fin, c.second.x);
    }
    // The vertices between the faces, beyond both outlines where a cut
    // crosses an edge that runs across the thickness.
    for (const solideDecoupe::tranche &tranche : piece.solide.tranches)
        for (const decoupeFace::face &s : tranche.sections)
            for (const QVector<point2> &points :
                 {QVector<point2>{s.A, s.B, s.C, s.D}, s.bas, s.haut})
                for (const point2 &p : points) {
                    debut = std::min(debut, p.x);
                    fin = std::max(fin, p.x);
                }
    auto surPlanche = [&](point2 p, double z) {
        return QVector3D(float(p.x - debut), float(p.y + ret), float(z));
    };
    std::array<QVector3D, 8> planche;
    for (int k = 0; k < 8; ++k)
        planche[k] = surPlanche(plan[k], hauteurs[k]);
    t.placerCoinsPlanche(planche);
    for (typeChevronTronque::faceParticuliere &f : t.facesParticulieres)
        f.point = planche[f.a];
    for (const auto &c : cinquiemes) {
        const int a = c.first;
        const int b = a % coinWA == coinVA ? a + 1 : a - 1;
        t.facesParticulieres.append(
            {false, indiceCoin(a), indiceCoin(b), surPlanche(c.second, hauteurs[a])});
    }
    t.debutPlanche = float(debut);
    t.tranches = tranchesSurPlanche(piece.solide, -debut, ret);
    const float longueur = float(fin - debut);
    const float e2 = float(faces[0].z);
    t.A = QVector3D(0, float(ret), e2);
    t.B = QVector3D(0, 0, e2);
    t.C = QVector3D(longueur, 0, e2);
    t.D = QVector3D(longueur, float(ret), e2);
    return t;
}

} // namespace

bool vouteNidAbeille::calculerChevronsTronques()
{
    const double R = m_param.rayon, cx = m_cx, cy = m_cy;
    const double s = m_angleDepart, e = m_angleFin;
    const double W = m_param.profondeur - 2 * m_param.epaisseurRive;
    const double da = m_pasAngulaire, pz = m_pasProfondeur;
    const double e2 = m_param.demiEpaisseurChevron, ret = m_param.retombeeChevron;

    repereChevron repere;
    repere.origine = m_noeudsExacts[0];
    repere.ez = m_normalesExactes[0].normalise();
    {
        const vecteurDouble y = m_facesMilieuExactes[0] - m_centresFacesExacts[0];
        const double composante = produitScalaire(y, repere.ez);
        repere.ey = (y - composante * repere.ez).normalise();
        repere.ex = produitVectoriel(repere.ey, repere.ez);
        repere.haut = 0;
        if (repere.versPlanche(m_coinsExacts[coinVD]).x < 0)
            repere.ex = vecteurDouble(-repere.ex.x, -repere.ex.y, -repere.ex.z);
        repere.haut = repere.versPlanche(m_facesMilieuExactes[0]).y;
    }
    const auto &standard = m_coinsExacts;
    // A point well inside the standard board: the middle between its arcs.
    const point2 interieur = {0.0, 0.5 * (m_rayonIntrados - m_rayonExtrados)};
    std::array<faceStandard, 2> faces;
    for (int f = 0; f < 2; ++f) {
        const int b = f == 0 ? coinVA : coinWA;
        faces[f].centre = repere.versPlanche(m_centresFacesExacts[f]);
        faces[f].bas = decoupeFace::demiPlanPar(repere.versPlanche(standard[b + coinVA]),
                                                repere.versPlanche(standard[b + coinVB]), interieur,
                                                etiquetteBoutBas);
        faces[f].haut = decoupeFace::demiPlanPar(repere.versPlanche(standard[b + coinVD]),
                                                 repere.versPlanche(standard[b + coinVC]),
                                                 interieur, etiquetteBoutHaut);
        faces[f].demiAnneau = {0, 1, -faces[f].centre.y, etiquetteDemiAnneau};
        faces[f].z = f == 0 ? e2 : -e2;
    }
    // The standard rafter's faces cut by some of the boundaries, each moved
    // out by `marge`.
    auto decouper = [&](const QVector<contrainte> &contraintes, double marge) {
        m_travail += travailFaces;
        pieceDecoupee piece;
        for (int f = 0; f < 2; ++f) {
            QVector<decoupeFace::demiPlan> demiPlans = {faces[f].bas, faces[f].haut,
                                                        faces[f].demiAnneau};
            for (const contrainte &c : contraintes) {
                decoupeFace::demiPlan d;
                if (repere.demiPlan(c, faces[f].z, marge, d))
                    demiPlans.append(d);
            }
            piece.faces[f] =
                decoupeFace::decouper(faces[f].centre, m_rayonIntrados, m_rayonExtrados, demiPlans);
        }
        return piece;
    };
    // The piece that the boundaries leave: its faces and the solid between
    // them.
    const solideStandard solideChevron = solideDuStandard(
        repere, standard, faces[0].centre, interieur, m_rayonIntrados, m_rayonExtrados, e2);
    auto decouperPiece = [&](const QVector<contrainte> &contraintes, double marge) {
        pieceDecoupee piece = decouper(contraintes, marge);
        QVector<solideDecoupe::plan> plans = solideChevron.plans;
        for (const contrainte &c : contraintes)
            plans.append(repere.planPlanche(c, marge));
        m_travail += travailSolide;
        piece.solide = solideDecoupe::decouper(solideChevron.centre, solideChevron.rInterieur,
                                               solideChevron.rExterieur,
                                               solideChevron.demiEpaisseur, plans, ecartArcSolide);
        return piece;
    };
    // Whether the boundaries, each moved out by `marge`, leave wood of the
    // rafter: on a face, or between its faces (a wedge that the cuts take
    // off both faces); a solid that no outline draws holds wood.
    const anneauEnglobant anneau = anneauDe(solideChevron, decouperPiece({}, 0.0));
    // The least and the greatest height of the rafter above a boundary,
    // moved out by `marge`, from the ring that holds it: a boundary beyond
    // which the ring lies by more than a rounding leaves nothing of it, one
    // that keeps the ring with as much to spare leaves it whole.
    auto hauteursAuBord = [&](const contrainte &c, double marge) {
        return anneau.bornes(repere.planPlanche(c, marge));
    };
    auto laisseDuBois = [&](const QVector<contrainte> &contraintes, double marge) {
        for (const contrainte &c : contraintes)
            if (hauteursAuBord(c, marge).second < -ecartArrondi)
                return false;
        const pieceDecoupee piece = decouperPiece(contraintes, marge);
        return !piece.faces[0].vide || !piece.faces[1].vide || !piece.solide.traceable
               || !piece.solide.tranches.isEmpty();
    };

    // How one boundary alone meets the rafter of a row or a column: it
    // leaves the rafter whole (within a rounding), cuts it, or leaves
    // nothing of it.
    // The ring that holds the rafter tells the first and the last by
    // itself; the rafter must be cut to tell the others (aCouper).
    enum class rencontre { aucune, coupe, dehors, aCouper };
    auto rencontreSure = [&](const contrainte &c) {
        const std::pair<double, double> hauteurs = hauteursAuBord(c, 0.0);
        if (hauteurs.second < -2 * ecartArrondi)
            return rencontre::dehors;
        if (hauteurs.first > 2 * ecartArrondi)
            return rencontre::aucune;
        return rencontre::aCouper;
    };
    auto rencontrer = [&](const contrainte &c) {
        if (rencontreSure(c) != rencontre::aCouper)
            return rencontreSure(c);
        const pieceDecoupee large = decouper({c}, ecartArrondi);
        const int etiquette = etiquetteBord(c.bord);
        // A face that the boundary leaves in no shape an outline draws (in
        // two stretches along one arc, say) is cut by it too.
        bool coupe = false;
        for (const decoupeFace::face &f : large.faces)
            coupe = coupe || f.vide || !f.traceable || f.etiquettesBas.contains(etiquette)
                    || f.etiquettesHaut.contains(etiquette);
        if (!coupe)
            return rencontre::aucune;
        return laisseDuBois({c}, -ecartArrondi) ? rencontre::coupe : rencontre::dehors;
    };

    // The boundaries at a row (turn phi from the reference node): the sill
    // top and the ridge face. The vault without ridge has one level for
    // both sills' tops: a cut of the upper end by it is the far sill's.
    auto contraintesRangee = [&](double phi) {
        const double c = std::cos(phi), sn = std::sin(phi);
        QVector<contrainte> r = {
            {{sn, c, 0}, cy - cx * sn - cy * c - (R * std::sin(s) + cy), bordCoupe::sabliere}};
        if (m_param.typeVoute != 1)
            r.append(
                {{c, -sn, 0}, cx - cx * c + cy * sn - (R * std::cos(e) + cx), bordCoupe::faitiere});
        return r;
    };
    // The edge beams' faces at a column of node depth p: a point of the
    // standard rafter with coordinate z stands at depth p - z on a
    // right-leaning rafter, p + z on a left-leaning one.
    auto contraintesColonne = [&](bool gauche, double p) {
        const double sz = gauche ? 1 : -1;
        return QVector<contrainte>{{{0, 0, sz}, p, bordCoupe::riveGauche},
                                   {{0, 0, -sz}, W - p, bordCoupe::riveDroite}};
    };

    // Every point of the standard rafter lies within `atteinte` of its
    // node: the farthest point of a face from the node is a corner (the
    // node stands over the middle of the outer arc, and the distance from
    // it grows along either arc away from there and is convex along a
    // straight cut), of the outline or of the faces as they are clipped
    // (where the end cuts meet the arcs); the rounding is added.
    double atteinte = 0;
    for (const vecteurDouble &c : standard)
        atteinte = std::max(atteinte, (c - m_noeudsExacts[0]).longueur());
    {
        const pieceDecoupee entiere = decouper({}, 0.0);
        for (int f = 0; f < 2; ++f) {
            const decoupeFace::face &face = entiere.faces[f];
            for (const point2 &p : {face.A, face.B, face.C, face.D})
                atteinte = std::max(
                    atteinte,
                    (repere.versEspaceExact(p, faces[f].z) - m_noeudsExacts[0]).longueur());
        }
    }
    atteinte += 1e-4 * atteinte + ecartArrondi;
    // The lattice goes once round the arc's circle: its rows are those whose
    // node lies within half a turn of the arc's middle, up to the seam
    // opposite it. Where a rafter holds wood beyond the seam (its inner
    // edge passes above the sill there), the lattice would come round onto
    // its own rows: the vault is refused. Only a row whose node lies within
    // that reach of the sill top and of the ridge face can hold wood; any
    // such row can, above the sill where the arc's centre stands above the
    // springing, even with every corner below the springing's angle.
    const double milieu = 0.5 * (s + e);
    // The wood of the rafter turned by phi that lies beyond the seam, on the
    // side of the node at angle t: the quarter of space between the seam's
    // half-plane through the arc axis and the square half-plane on its side.
    auto auDelaDeLaCouture = [&](double phi, double t) {
        const double a = milieu + PI - phi, sens = t > milieu ? 1.0 : -1.0;
        const vecteurDouble u(std::cos(a), std::sin(a), 0),
            n(-sens * std::sin(a), sens * std::cos(a), 0);
        const vecteurDouble centre(cx, cy, 0);
        QVector<contrainte> r = contraintesRangee(phi);
        r.append({u, -produitScalaire(u, centre), bordCoupe::aucun});
        r.append({n, -produitScalaire(n, centre), bordCoupe::aucun});
        return r;
    };
    const double hautSabliere = R * std::sin(s) + cy, faceFaitiere = R * std::cos(e) + cx;
    // How far the node at angle t misses the reach of the sill top or the
    // ridge face: out of reach where positive.
    auto ecartAtteinte = [&](double t) {
        const double sabliere = hautSabliere - (R * std::sin(t) + cy + atteinte);
        return m_param.typeVoute != 1
                   ? std::max(sabliere, faceFaitiere - (R * std::cos(t) + cx + atteinte))
                   : sabliere;
    };
    auto horsDAtteinte = [&](double t) { return ecartAtteinte(t) > 0; };
    // The first row from i on, stepping by `sens` up to `fin`, whose node
    // is within reach (one past `fin` when none is). The miss changes by
    // no more than R per radian: a row that misses by e has the rows
    // within e / (2 R) radians missing too, which are skipped.
    const double arrondiAtteinte = 1e-9 * (R + std::abs(cx) + std::abs(cy) + atteinte);
    auto premiereAtteinte = [&](double angle0, int i, int fin, int sens) {
        while (sens * (fin - i) >= 0) {
            const double ecart = ecartAtteinte(angle0 + i * da);
            if (!(ecart > 0))
                break;
            const double saut = ecart > arrondiAtteinte ? 0.5 * ecart / (R * da) : 1.0;
            const double reste = sens * double(fin - i) + 1;
            i += sens * int(std::max(1.0, std::floor(std::min(saut, reste))));
        }
        return i;
    };
    bool tourComplet = false;
    for (bool gauche : {false, true}) {
        const double angle0 = m_angleNoeudSabliere + (gauche ? m_demiPasAngulaire : 0.0);
        const double profondeur0 =
            m_param.distanceNoeudRiveGauche + (gauche ? m_demiPasProfondeur : 0.0);
        const double phi0 = gauche ? m_demiPasAngulaire : 0.0;
        const int premiereDuTour = int(std::ceil((milieu - PI - angle0) / da));
        const int derniereDuTour = int(std::ceil((milieu + PI - angle0) / da)) - 1;
        const int i0 = premiereAtteinte(angle0, premiereDuTour, derniereDuTour, 1);
        const int i1 = premiereAtteinte(angle0, derniereDuTour, i0, -1);
        const int j0 = int(std::floor((-atteinte - profondeur0) / pz)) - 1;
        const int j1 = int(std::ceil((W + atteinte - profondeur0) / pz)) + 1;

        // The boundaries of a row or a column that cut its rafters, or
        // whether they leave nothing of them; first as the ring tells them,
        // the boundaries it cannot tell of kept to be cut (aCouper).
        struct bords
        {
            QVector<contrainte> coupent;
            bool dehors = false;
            bool aCouper = false;
        };
        auto classerSur = [&](const QVector<contrainte> &contraintes) {
            bords b;
            for (const contrainte &c : contraintes) {
                const rencontre r = rencontreSure(c);
                b.dehors = b.dehors || r == rencontre::dehors;
                if (r == rencontre::aCouper)
                    b.coupent.append(c);
            }
            b.aCouper = !b.dehors && !b.coupent.isEmpty();
            if (!b.aCouper)
                b.coupent.clear();
            return b;
        };
        auto classer = [&](const bords &sur) {
            if (!sur.aCouper)
                return sur;
            bords b;
            for (const contrainte &c : sur.coupent) {
                const rencontre r = rencontrer(c);
                b.dehors = b.dehors || r == rencontre::dehors;
                if (r == rencontre::coupe)
                    b.coupent.append(c);
            }
            return b;
        };
        QVector<bords> rangees, colonnes;
        bords dehors;
        dehors.dehors = true;
        // The rows and columns within the rafter's reach are told one by
        // one, and their positions run through.
        const double balayees = double(i1 - i0 + 1) + double(j1 - j0 + 1);
        const double parcourues = double(i1 - i0 + 1) * double(j1 - j0 + 1);
        if (balayees > positionsMaximales) {
            echouer(QObject::tr("le réseau de losanges compterait trop de chevrons"));
            return false;
        }
        const double travailBalayage = balayees * travailRangee + parcourues * travailPosition;
        if (!permettreTravail(travailBalayage))
            return false;
        m_travail += travailBalayage;
        // Rows and columns whose rafters must be cut to tell, and rows whose
        // wood beyond the seam must be: the positions of a row and a column
        // that both cut are cut one by one.
        int rangeesACouper = 0, colonnesACouper = 0, rangeesAuDela = 0;
        for (int i = i0; i <= i1; ++i) {
            const double t = angle0 + i * da;
            if (horsDAtteinte(t)) {
                rangees.append(dehors);
                continue;
            }
            rangees.append(classerSur(contraintesRangee(phi0 + i * da)));
            rangeesACouper += rangees.last().aCouper;
            rangeesAuDela += std::abs(t - milieu) > PI_SUR_2;
        }
        // A column whose rafters stay clear of both edge beams by their
        // reach is cut by neither.
        for (int j = j0; j <= j1; ++j) {
            const double p = profondeur0 + j * pz;
            colonnes.append(p - atteinte > 0 && p + atteinte < W
                                ? bords()
                                : classerSur(contraintesColonne(gauche, p)));
            colonnesACouper += colonnes.last().aCouper;
        }
        const double positionsACouper = double(rangeesACouper) * colonnesACouper;
        if (positionsACouper + rangeesACouper + colonnesACouper + rangeesAuDela > coupesMaximales) {
            echouer(QObject::tr("le réseau de losanges compterait trop de chevrons"));
            return false;
        }
        // A position cuts the rafter's faces and solid twice at most, a row
        // or a column as much for each of its two boundaries and its faces
        // once more, a row's wood beyond the seam once.
        const double travailPiece = travailFaces + travailSolide;
        if (!permettreTravail(positionsACouper * 2 * travailPiece
                              + (rangeesACouper + colonnesACouper) * 2
                                    * (travailPiece + travailFaces)
                              + rangeesAuDela * travailPiece))
            return false;
        for (int i = i0; i <= i1; ++i) {
            bords &b = rangees[i - i0];
            if (b.dehors)
                continue;
            b = classer(b);
            const double t = angle0 + i * da;
            if (std::abs(t - milieu) > PI_SUR_2) {
                tourComplet =
                    tourComplet || laisseDuBois(auDelaDeLaCouture(phi0 + i * da, t), -ecartArrondi);
            }
        }
        if (tourComplet)
            break;
        for (bords &b : colonnes)
            b = classer(b);

        // Whole rafters: the rows and columns that no boundary cuts.
        auto entieres = [](const QVector<bords> &liste, int debut, int &premier, int &nombre) {
            int k = 0;
            while (k < liste.size() && (liste[k].dehors || !liste[k].coupent.isEmpty()))
                ++k;
            int fin = k;
            while (fin < liste.size() && !liste[fin].dehors && liste[fin].coupent.isEmpty())
                ++fin;
            premier = k < liste.size() ? debut + k : 0;
            nombre = fin - k;
        };
        entieres(rangees, i0, gauche ? m_premierArcGauche : m_premierArcDroite,
                 gauche ? m_positionsArcGauche : m_positionsArcDroite);
        entieres(colonnes, j0, gauche ? m_premiereProfondeurGauche : m_premiereProfondeurDroite,
                 gauche ? m_positionsProfondeurGauche : m_positionsProfondeurDroite);

        // The piece of a position cut only by the boundaries of its row (or
        // of its column) is that of every such position of the row (or
        // column): its type, once found, is kept.
        QVector<int> typeDeRangee(rangees.size(), -1), typeDeColonne(colonnes.size(), -1);
        // A rafter that nothing cuts outside the block of whole rafters: the
        // lattice would come round onto itself.
        const int a0 = gauche ? m_premierArcGauche : m_premierArcDroite;
        const int na = gauche ? m_positionsArcGauche : m_positionsArcDroite;
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                const bords &br = rangees[i - i0], &bc = colonnes[j - j0];
                if (br.dehors || bc.dehors)
                    continue;
                if (br.coupent.isEmpty() && bc.coupent.isEmpty()) {
                    tourComplet = tourComplet || i < a0 || i >= a0 + na;
                    continue;
                }
                int *connu = bc.coupent.isEmpty()   ? &typeDeRangee[i - i0]
                             : br.coupent.isEmpty() ? &typeDeColonne[j - j0]
                                                    : nullptr;
                if (connu && *connu >= 0) {
                    compterPosition(*connu, i, j);
                    continue;
                }
                const QVector<contrainte> coupent = br.coupent + bc.coupent;
                if (!laisseDuBois(coupent, -ecartArrondi))
                    continue;
                const pieceDecoupee piece = decouperPiece(coupent, 0.0);
                if (!traceable(piece)) {
                    echouer(QObject::tr("un chevron serait coupé en plusieurs morceaux par les "
                                        "bords de la voûte"));
                    return false;
                }
                if (piece.faces[0].vide && piece.faces[1].vide && piece.solide.tranches.isEmpty())
                    continue;
                const int indice =
                    typeDeLaPiece(typeDePiece(piece, coupent, repere, faces, standard, gauche, ret,
                                              m_param.typeVoute == 1),
                                  i, j);
                compterPosition(indice, i, j);
                if (connu)
                    *connu = indice;
            }
        if (!gauche)
            m_nombreTypesDroite = m_typesChevronsTronques.size();
    }
    if (tourComplet) {
        echouer(QObject::tr("les chevrons, dont le bord intérieur passe au-dessus des sablières "
                            "sous l'arc, en feraient le tour"));
        return false;
    }
    return true;
}

bool vouteNidAbeille::permettreTravail(double travail)
{
    if (m_travail + travail <= m_travailPermis)
        return true;
    echouer(QObject::tr("le réseau de losanges compterait trop de chevrons"));
    m_tropCouteux = true;
    return false;
}

int vouteNidAbeille::typeDeLaPiece(const typeChevronTronque &piece, int rangee, int colonne)
{
    const bool gauche = proprietes(piece.genre).pencheAGauche;
    int indice = -1;
    for (int k = gauche ? m_nombreTypesDroite : 0; k < m_typesChevronsTronques.size() && indice < 0;
         ++k)
        if (memesTypes(m_typesChevronsTronques[k], piece))
            indice = k;
    if (indice < 0) {
        indice = m_typesChevronsTronques.size();
        m_typesChevronsTronques.append(piece);
        typeChevronTronque &t = m_typesChevronsTronques.last();
        t.premiereRangee = t.derniereRangee = rangee;
        t.premiereColonne = t.derniereColonne = colonne;
        // The sizes that the sill and ridge cuts and the edge cut ask for,
        // from the last type of their kind.
        const auto &c = t.coins;
        if (t.genre == droiteBasSabliere) {
            m_largeurSabliere = std::max(c[coinVA].x(), c[coinWA].x())
                                - double(std::min(c[coinVB].x(), c[coinWB].x()));
            m_angleCoupeSabliere = angleEntreVecteurs(c[coinVB] - c[coinVA], QVector3D(0, 0, 1));
        } else if (t.genre == droiteHautFaitiere) {
            m_angleCoupeFaitiere = angleEntreVecteurs(c[coinVC] - c[coinVD], QVector3D(0, 0, 1));
        } else if (t.genre == droiteBasRiveGauche) {
            const vecteurDouble axe(m_cx, m_cy, c[coinVA].z());
            m_profondeurRive = m_param.rayon
                               - std::min((axe - vecteurDouble(c[coinWB])).longueur(),
                                          (axe - vecteurDouble(c[coinVB])).longueur());
        }
    }
    return indice;
}

void vouteNidAbeille::compterPosition(int indice, int rangee, int colonne)
{
    typeChevronTronque &t = m_typesChevronsTronques[indice];
    t.positions.append({rangee, colonne});
    t.nombre = t.positions.size();
    t.premiereRangee = std::min(t.premiereRangee, rangee);
    t.derniereRangee = std::max(t.derniereRangee, rangee);
    t.premiereColonne = std::min(t.premiereColonne, colonne);
    t.derniereColonne = std::max(t.derniereColonne, colonne);
}

void vouteNidAbeille::calculerComptes()
{
    m_totalChevronsDroite = m_positionsArcDroite * m_positionsProfondeurDroite;
    m_totalChevronsGauche = m_positionsArcGauche * m_positionsProfondeurGauche;
    // Types 0 and 2 compute one half of the vault; its mirror image stands
    // beyond the ridge.
    if (m_param.typeVoute != 1) {
        m_totalChevronsDroite *= 2;
        m_totalChevronsGauche *= 2;
    }
}

bool vouteNidAbeille::resultatsFinis() const
{
    const double scalaires[] = {m_param.rayon,
                                m_angleCoupeFaitiere,
                                m_angleCoupeSabliere,
                                m_largeurSabliere,
                                m_profondeurRive,
                                m_angleDepart,
                                m_angleFin,
                                m_angleArc,
                                m_pasArc,
                                m_pasAngulaire,
                                m_demiPasAngulaire,
                                m_pasProfondeur,
                                m_demiPasProfondeur,
                                m_angleNoeudSabliere,
                                m_rayonIntrados,
                                m_rayonExtrados,
                                m_longueurPlanche,
                                volume(),
                                surfaceDeToit(),
                                m_largeurPlancheNecessaire,
                                m_centreArc.x(),
                                m_centreArc.y()};
    if (!std::all_of(std::begin(scalaires), std::end(scalaires),
                     [](double x) { return estFini(x); }))
        return false;
    const std::array<QVector3D, 22> points = {m_noeudReference,
                                              m_milieuIntradosDessus,
                                              m_milieuIntradosDessous,
                                              m_pointA,
                                              m_pointB,
                                              m_pointC,
                                              m_pointD,
                                              m_pointO1,
                                              m_pointO2,
                                              m_pointO3,
                                              m_pointVA,
                                              m_pointVB,
                                              m_pointVC,
                                              m_pointVD,
                                              m_pointWA,
                                              m_pointWB,
                                              m_pointWC,
                                              m_pointWD,
                                              m_centreDessus,
                                              m_centreDessous,
                                              m_facesMilieu[0],
                                              m_facesMilieu[1]};
    if (!sontFinis(points) || !sontFinis(m_centresFaces) || !sontFinis(m_normalesChevrons)
        || !sontFinis(m_coinsChevron) || !sontFinis(m_pointsS) || !sontFinis(m_pointsQ))
        return false;
    return std::all_of(m_typesChevronsTronques.begin(), m_typesChevronsTronques.end(),
                       [](const typeChevronTronque &t) {
                           const std::array<QVector3D, 12> plan = {
                               t.VA, t.VB, t.VC, t.VD, t.WA, t.WB, t.WC, t.WD, t.A, t.B, t.C, t.D};
                           return sontFinis(t.coins) && sontFinis(plan) && tranchesFinies(t)
                                  && std::all_of(t.facesParticulieres.begin(),
                                                 t.facesParticulieres.end(),
                                                 [](const typeChevronTronque::faceParticuliere &f) {
                                                     return estFini(f.point);
                                                 });
                       });
}

double vouteNidAbeille::volume() const
{
    if (!geometrieValide())
        return 0.0;
    const double H = m_param.hauteur, F = m_param.epaisseurFaitiere, P = m_param.portee,
                 S = m_param.epaisseurSabliere;
    const double R = m_param.rayon, a = m_angleArc;
    const double cx = m_cx, cy = m_cy;
    double section;
    if (m_param.typeVoute == 1) {
        // One arc from springing to springing: the strip under the springing
        // line and the circular segment above it.
        section = S * P + R * R * 0.5 * (a - std::sin(a));
    } else {
        // The strip under the ridge, the rectangle under the springing
        // line, the two sectors of the halves and the triangles that join
        // them to the springing points and the ridge edge.
        section = H * F + S * (P - F) + R * R * a + (cx - F / 2) * (H - cy)
                  - 2 * (cx - F / 2) * (S - cy) - (P / 2 - cx) * (S - cy);
    }
    return section * m_param.profondeur;
}

double vouteNidAbeille::surfaceDeToit() const
{
    if (!geometrieValide())
        return 0.0;
    // Type 1's arc already spans the whole vault; the others' covers a half.
    const double moities = m_param.typeVoute == 1 ? 1.0 : 2.0;
    return m_angleArc * m_param.rayon * moities * m_param.profondeur;
}

int vouteNidAbeille::genreChevronTronque(int i) const
{
    return chevronTronque(i).genre;
}

typeChevronTronque vouteNidAbeille::chevronTronque(int i) const
{
    if (i < 0 || i >= m_typesChevronsTronques.size())
        return typeChevronTronque();
    return m_typesChevronsTronques.at(i);
}

void vouteNidAbeille::pointsGeneraux(QVector<QVector3D> &points) const
{
    const auto f = [](double x) { return float(x); };
    points << m_normalesChevrons[0] << m_coinsChevron[coinVD] - m_coinsChevron[coinVA]
           << m_coinsChevron[coinVD]
           << QVector3D(f(m_param.rangees), f(m_nombrePasProfondeur), f(m_pasProfondeur))
           << QVector3D(f(m_param.profondeur), f(m_param.epaisseurSabliere), f(m_largeurSabliere))
           << QVector3D(f(m_param.portee), f(m_param.epaisseurRive),
                        f(m_param.distanceNoeudRiveGauche))
           << QVector3D(f(m_param.epaisseurFaitiere * 0.5), f(m_param.retombeeFaitiere),
                        f(m_param.hauteur))
           << QVector3D(m_noeudReference.x(), m_noeudReference.y(),
                        f(m_param.profondeur * 0.5 - m_param.epaisseurRive
                          - m_param.distanceNoeudRiveGauche))
           << QVector3D(f(m_param.typeVoute), f(m_demiPasAngulaire), 0)
           << QVector3D(m_centreArc.x(), m_centreArc.y(), f(m_demiPasProfondeur))
           << QVector3D(f(m_param.rayon), f(m_pasAngulaire), f(m_angleNoeudSabliere)) << m_pointVD
           << m_pointVA;
}

void vouteNidAbeille::comptesBords(QVector<QVector3D> &points) const
{
    points << QVector3D(m_premiereProfondeurDroite, m_positionsProfondeurDroite, 0)
           << QVector3D(m_premiereProfondeurGauche, m_positionsProfondeurGauche, 0)
           << QVector3D(m_premierArcDroite, m_positionsArcDroite, 0)
           << QVector3D(m_premierArcGauche, m_positionsArcGauche, 0)
           << QVector3D(m_typesChevronsTronques.size(), m_nombreTypesDroite, 0);
}

void vouteNidAbeille::pointsRive(QVector<QVector3D> &points) const
{
    points << QVector3D(m_centreArc.x(), m_centreArc.y(), float(m_param.rayon))
           << QVector3D(float(m_param.epaisseurRive), float(m_profondeurRive), float(m_angleDepart))
           << QVector3D(float(m_angleFin), float(m_param.typeVoute), 0);
}

chevronStandard vouteNidAbeille::chevronCourbe() const
{
    chevronStandard c;
    c.coins = m_coinsChevron;
    c.planche = {m_pointVA, m_pointVB, m_pointVC, m_pointVD,
                 m_pointWA, m_pointWB, m_pointWC, m_pointWD};
    c.centreDessus = m_centreDessus;
    c.centreDessous = m_centreDessous;
    c.facesMilieu = m_facesMilieu;
    c.centresFaces = m_centresFaces;
    c.milieuIntradosDessus = m_milieuIntradosDessus;
    c.milieuIntradosDessous = m_milieuIntradosDessous;
    c.rayonExtrados = float(m_rayonExtrados);
    c.rayonIntrados = float(m_rayonIntrados);
    c.epaisseur = float(m_param.epaisseurChevron);
    return c;
}

void vouteNidAbeille::pointsChevronCourbe(QVector<QVector3D> &points) const
{
    const chevronStandard c = chevronCourbe();
    for (const QVector3D &coin : c.planche)
        points << coin;
    points << c.centreDessus << c.centreDessous;
}

void vouteNidAbeille::pointsChevronTronque(QVector<QVector3D> &points, int t) const
{
    const typeChevronTronque type = chevronTronque(t);
    const chevronStandard c = chevronCourbe();
    for (const QVector3D &coin : type.coins)
        points << coin;
    points << c.centreDessus << c.centreDessous << c.facesMilieu[0] << c.facesMilieu[1]
           << QVector3D(type.premiereColonne, type.derniereColonne, type.nombre)
           << QVector3D(type.premiereRangee, type.derniereRangee, c.epaisseur)
           << QVector3D(c.rayonExtrados, c.rayonIntrados, m_nombreTypesDroite)
           << c.milieuIntradosDessus << c.milieuIntradosDessous << c.centresFaces[0]
           << c.centresFaces[1] << QVector3D(type.genre, 0, 0);
    for (const QVector3D &p : {type.A, type.B, type.C, type.D})
        points << p;
    for (const QVector3D &p : type.coinsPlanche())
        points << p;
}
