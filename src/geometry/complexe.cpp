#include "complexe.h"

#include "geometrie.h"

#include <algorithm>
#include <cmath>
#include <limits>

complexe::complexe()
    : re(0),
      im(0)
{}

complexe::complexe(double partieReelle, double partieImaginaire)
    : re(partieReelle),
      im(partieImaginaire)
{}

void complexe::setValeur(double partieReelle, double partieImaginaire)
{
    re = partieReelle;
    im = partieImaginaire;
}

void complexe::setPartieReelle(double valeur)
{
    re = valeur;
}

void complexe::setPartieImaginaire(double valeur)
{
    im = valeur;
}

double complexe::partieReelle() const
{
    return re;
}

double complexe::partieImaginaire() const
{
    return im;
}

double complexe::module() const
{
    return std::sqrt(re * re + im * im);
}

complexe complexe::racineCarree() const
{
    const double m = module();
    return complexe(std::sqrt((m + re) * 0.5), signe(im) * std::sqrt((m - re) * 0.5));
}

complexe operator+(const complexe &a, const complexe &b)
{
    return complexe(a.re + b.re, a.im + b.im);
}

complexe operator-(const complexe &a, const complexe &b)
{
    return complexe(a.re - b.re, a.im - b.im);
}

complexe operator-(const complexe &a, double x)
{
    return complexe(a.re - x, a.im);
}

complexe operator-(const complexe &a)
{
    return complexe(-a.re, -a.im);
}

complexe operator*(const complexe &a, const complexe &b)
{
    return complexe(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
}

complexe operator*(double x, const complexe &a)
{
    return complexe(a.re * x, a.im * x);
}

bool operator!=(const complexe &a, const complexe &b)
{
    const bool egaux = std::abs(a.re - b.re) * 10000 < 1 && std::abs(a.im - b.im) * 10000 < 1;
    return !egaux;
}

namespace {

constexpr double unTiers = 0.3333333333333333;
constexpr double racineDeTrois = 1.7320508075688772;

// Real cube root keeping the sign of its argument.
double racineCubique(double x)
{
    return (x < 0 ? -1.0 : 1.0) * std::pow(std::abs(x), unTiers);
}

} // namespace

QVector<complexe> resoudreCubique(double a, double b, double c, double d)
{
    // Depressed cubic y^3 + p y + q = 0 with x = y - b / (3a).
    const double p = -b * b / (3.0 * a * a) + c / a;
    const double q =
        2.0 * std::pow(b, 3.0) / std::pow(3.0 * a, 3.0) - b * c / (3.0 * a * a) + d / a;
    const double D = 4.0 * std::pow(p, 3.0) / 27.0 + q * q;

    QVector<complexe> racines(3);
    if (D > 0) {
        // One real root and a complex pair (Cardano).
        const double s = std::sqrt(D);
        const double u = racineCubique((s - q) * 0.5);
        const double v = racineCubique((-q - s) * 0.5);
        racines[0] = complexe(u + v, 0);
        racines[1] = complexe(-(u + v) / 2.0, (u - v) * racineDeTrois / 2.0);
        racines[2] = complexe(-(u + v) / 2.0, -(u - v) * racineDeTrois / 2.0);
    } else if (D < 0) {
        // Three real roots (trigonometric form); the ratio is kept within
        // [-1, 1], where rounding could carry it just past.
        const double k = std::sqrt(27.0 / (-std::pow(p, 3.0)));
        const double theta = std::acos(std::clamp((-q) * k * 0.5, -1.0, 1.0));
        const double rho = 2.0 * std::sqrt(-p / 3.0);
        const double deuxTiersDeTour = 2.0 * geometrie::PI / 3.0;
        const double quatreTiersDeTour = 4.0 * geometrie::PI / 3.0;
        racines[0] = complexe(rho * std::cos(theta * unTiers + 0), 0);
        racines[1] = complexe(rho * std::cos(theta * unTiers + deuxTiersDeTour), 0);
        racines[2] = complexe(rho * std::cos(theta * unTiers + quatreTiersDeTour), 0);
    } else if (q == 0 || p == 0) {
        // A triple root (the vector's elements are already 0).
    } else {
        // A simple root, then the double root twice.
        racines[0] = complexe(3.0 * q / p, 0);
        racines[1] = complexe(-3.0 * q / (2.0 * p), 0);
        racines[2] = racines[1];
    }
    const double decalage = b / (3.0 * a);
    for (complexe &racine : racines)
        racine.re -= decalage;
    return racines;
}

QVector<complexe> resoudreQuartique(double a, double b, double c, double d, double e)
{
    // Depressed quartic y^4 + p y^2 + q y + r = 0 with x = y - b / (4a).
    const double p = -3.0 * b * b / (8.0 * a * a) + c / a;
    const double q = std::pow(b / 2.0, 3.0) / std::pow(a, 3.0) - (b / 2.0) * c / (a * a) + d / a;
    const double r = -3.0 * std::pow(b / (4.0 * a), 4.0)
                     + std::pow(b / 4.0, 2.0) * c / std::pow(a, 3.0) - (b / 4.0) * d / (a * a)
                     + e / a;

    const QVector<complexe> z = resoudreCubique(1.0, 2.0 * p, p * p - 4.0 * r, -q * q);
    const complexe s1 = z[0].racineCarree();
    const complexe s2 = z[1].racineCarree();
    complexe s3 = z[2].racineCarree();
    // The three square roots' signs must give s1 s2 s3 = -q.
    if ((s1 * s2) * s3 != complexe(-q, 0))
        s3 = -s3;

    QVector<complexe> racines;
    racines.reserve(4);
    racines << 0.5 * (s1 + s2 + s3) << 0.5 * (s1 - s2 - s3) << 0.5 * (-s1 + s2 - s3)
            << 0.5 * (-s1 - s2 + s3);
    const double decalage = b / (4.0 * a);
    for (complexe &racine : racines)
        racine.re -= decalage;
    return racines;
}

namespace {

// The circle where the plane through B with normal C cuts the cylinder of
// radius R about the z axis, by its azimuth phi: X(phi) = (R cos phi,
// R sin phi, z(phi)), z from the plane. ecart(phi) = |X - A|^2 - r^2 is
// nought where X lies at distance r from A.
struct cerclePlanCylindre
{
    double R, r, d, cx, cy, cz;
    QVector3D A;

    double z(double phi) const
    {
        return (d - R * std::cos(phi) * cx - R * std::sin(phi) * cy) / cz;
    }
    double ecart(double phi) const
    {
        const double ex = R * std::cos(phi) - A.x(), ey = R * std::sin(phi) - A.y(),
                     ez = z(phi) - A.z();
        return ex * ex + ey * ey + ez * ez - r * r;
    }
    double derivee(double phi) const
    {
        const double c = std::cos(phi), s = std::sin(phi);
        const double ex = R * c - A.x(), ey = R * s - A.y(), ez = z(phi) - A.z();
        const double dz = (R * s * cx - R * c * cy) / cz;
        return 2.0 * (-ex * R * s + ey * R * c + ez * dz);
    }
    // Newton steps from phi, keeping the azimuth of the smallest gap: a
    // root found by the closed-form solver to a few 1e-5 comes to full
    // precision, and the double root of an edge that grazes the cylinder
    // comes as near as the gap allows.
    double affiner(double phi) const
    {
        double meilleur = phi;
        double plusPetit = std::abs(ecart(phi));
        for (int pas = 0; pas < 30 && plusPetit > 0.0; ++pas) {
            const double pente = derivee(phi);
            if (!(std::abs(pente) > 0.0))
                break;
            phi -= ecart(phi) / pente;
            const double e = std::abs(ecart(phi));
            if (!std::isfinite(e))
                break;
            if (e < plusPetit) {
                plusPetit = e;
                meilleur = phi;
            }
        }
        return meilleur;
    }
};

} // namespace

QVector3D intersectionQuartique(double R, double r, QVector3D A, QVector3D B, QVector3D C)
{
    const double cx = C.x(), cy = C.y(), cz = C.z();
    const cerclePlanCylindre cercle{R, r, B.x() * cx + B.y() * cy + B.z() * cz, cx, cy, cz, A};

    // With z - A.z = k0 + k1 cos + k2 sin, the gap is
    // F0 + Fc cos + Fs sin + Fcc cos^2 + Fss sin^2 + Fcs cos sin, and with
    // t = tan(phi / 2) times (1 + t^2)^2 a quartic in t.
    const double k0 = (cercle.d - A.z() * cz) / cz;
    const double k1 = -R * cx / cz;
    const double k2 = -R * cy / cz;
    const double F0 = R * R + double(A.x()) * A.x() + double(A.y()) * A.y() - r * r + k0 * k0;
    const double Fc = -2.0 * R * A.x() + 2.0 * k0 * k1;
    const double Fs = -2.0 * R * A.y() + 2.0 * k0 * k2;
    const double Fcc = k1 * k1;
    const double Fss = k2 * k2;
    const double Fcs = 2.0 * k1 * k2;
    const double a4 = F0 - Fc + Fcc;
    const double a3 = 2.0 * Fs - 2.0 * Fcs;
    const double a2 = 2.0 * F0 - 2.0 * Fcc + 4.0 * Fss;
    const double a1 = 2.0 * Fs + 2.0 * Fcs;
    const double a0 = F0 + Fc + Fcc;

    QVector<double> azimuts;
    // The azimuth PI, where t is infinite, is the root that a nought
    // leading coefficient loses.
    azimuts << geometrie::PI;
    const double echelle =
        std::max({std::abs(a4), std::abs(a3), std::abs(a2), std::abs(a1), std::abs(a0)});
    QVector<complexe> racines;
    if (std::abs(a4) > 1e-12 * echelle)
        racines = resoudreQuartique(a4, a3, a2, a1, a0);
    else if (std::abs(a3) > 1e-12 * echelle)
        racines = resoudreCubique(a3, a2, a1, a0);
    for (const complexe &racine : racines)
        azimuts << 2.0 * std::atan(racine.re);

    // A root is kept by its gap, whatever the imaginary part the solver
    // left on it; of the crossings kept, the one nearest B.
    const double tolerance = 1e-5 * (1.0 + std::abs(r));
    QVector3D resultat(0, 0, 0);
    double plusProche = std::numeric_limits<double>::infinity();
    for (double azimut : azimuts) {
        const double phi = cercle.affiner(azimut);
        const QVector3D X(float(R * std::cos(phi)), float(R * std::sin(phi)), float(cercle.z(phi)));
        const double distanceA = double((X - A).length());
        if (!(std::abs(distanceA - r) <= tolerance))
            continue;
        const double distanceB = double((X - B).length());
        if (distanceB <= plusProche) {
            plusProche = distanceB;
            resultat = X;
        }
    }
    return resultat;
}
