#include "complexe.h"

#include "geometrie.h"

#include <algorithm>
#include <cmath>

complexe::complexe() : re(0), im(0) {}

complexe::complexe(double partieReelle, double partieImaginaire)
    : re(partieReelle), im(partieImaginaire)
{
}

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
    const double q = 2.0 * std::pow(b, 3.0) / std::pow(3.0 * a, 3.0) - b * c / (3.0 * a * a) + d / a;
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
    const double r = -3.0 * std::pow(b / (4.0 * a), 4.0) + std::pow(b / 4.0, 2.0) * c / std::pow(a, 3.0)
                     - (b / 4.0) * d / (a * a) + e / a;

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

QVector3D intersectionQuartique(double R, double r, QVector3D A, QVector3D B, QVector3D C)
{
    const double cx = C.x(), cy = C.y(), cz = C.z();
    const double d = B.x() * cx + B.y() * cy + B.z() * cz;
    const double ax = A.x(), ay = A.y(), az = A.z();
    // With z taken from the plane and y^2 = R^2 - x^2, the sphere about A
    // becomes K + L x + M x^2 + N y + P x y = 0.
    const double K = d * d / (cz * cz) + R * R * cy * cy / (cz * cz) + (az * az + ax * ax + ay * ay + R * R - r * r)
                     - 2.0 * az * d / cz;
    const double L = 2.0 * az * cx / cz - 2.0 * ax - 2.0 * d * cx / (cz * cz);
    const double M = cx * cx / (cz * cz) - cy * cy / (cz * cz);
    const double N = -2.0 * ay + 2.0 * az * cy / cz - 2.0 * d * cy / (cz * cz);
    const double P = 2.0 * cx * cy / (cz * cz);
    // y (N + P x) = -(K + L x + M x^2), squared.
    const QVector<complexe> racines =
        resoudreQuartique(M * M + P * P, 2.0 * L * M + 2.0 * N * P, L * L + 2.0 * K * M - R * R * P * P + N * N,
                          2.0 * K * L - 2.0 * R * R * N * P, K * K - R * R * N * N);

    // Reference: the point of the plane's trace on x = R at distance r from A.
    const QVector3D reference =
        intersectionDroiteSphere(B, C, QVector3D(float(R), 0, 0), QVector3D(1, 0, 0), A, r);

    // Two candidates per root, on either side of the XZ plane. Squaring and
    // the absolute value of the root also make candidates that are not at
    // distance r from A; only those that are can be the result.
    struct Candidat {
        QVector3D point;
        double distance;
        bool racineReelle;
        bool surSphere;
    };
    QVector<Candidat> candidats;
    candidats.reserve(8);
    for (const complexe &racine : racines) {
        const float x = float(std::abs(racine.re));
        for (double cote : {-1.0, 1.0}) {
            const float y = float(cote * std::sqrt(R * R - double(x) * x));
            const float z = float((d - x * cx - y * cy) / cz);
            const QVector3D point(x, y, z);
            const bool surSphere = std::abs(double((point - A).length()) - r) <= 1e-3 * (1.0 + std::abs(r));
            candidats << Candidat{point, double((point - reference).length()), racine.im == 0, surSphere};
        }
    }

    double meilleure = 90000.0;
    for (const Candidat &candidat : candidats) {
        if (candidat.distance < meilleure && candidat.point.x() <= R && candidat.racineReelle && candidat.surSphere)
            meilleure = candidat.distance;
    }
    QVector3D resultat(0, 0, 0);
    for (const Candidat &candidat : candidats) {
        if (std::abs(candidat.distance - meilleure) < 0.01 && candidat.surSphere)
            resultat = candidat.point;
    }
    return resultat;
}
