// The dome's shape: the meridian profile through the sill and the crown,
// the rows of nodes of the lattice down from the crown, and each rafter's
// three defining points, circle and faces.

#include "chevronDome.h"

#include <cmath>
#include <limits>

#include "complexe.h"
#include "geometrie.h"

using geometrie::DEUX_PI;
using geometrie::PI_SUR_2;
using namespace calculDome;

namespace {

// Far more rows than any dome of the form's ranges needs; a recurrence that
// has not reached the sill by then never will.
constexpr int nombreMaximumRangees = 2000;

} // namespace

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
