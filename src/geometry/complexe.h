#ifndef COMPLEXE_H
#define COMPLEXE_H

#include <QVector3D>
#include <QVector>

// A complex number as a plain value type, with the arithmetic the
// polynomial solvers need.
class complexe
{
public:
    complexe();
    complexe(double partieReelle, double partieImaginaire);

    void setValeur(double partieReelle, double partieImaginaire);
    void setPartieReelle(double valeur);
    void setPartieImaginaire(double valeur);
    double partieReelle() const;
    double partieImaginaire() const;
    double module() const;
    // Principal square root; a negative real -t gives (0, +sqrt(t)).
    complexe racineCarree() const;

    double re;
    double im;
};
Q_DECLARE_TYPEINFO(complexe, Q_MOVABLE_TYPE);

complexe operator+(const complexe &a, const complexe &b);
complexe operator-(const complexe &a, const complexe &b);
complexe operator-(const complexe &a, double x);
complexe operator-(const complexe &a);
complexe operator*(const complexe &a, const complexe &b);
complexe operator*(double x, const complexe &a);
// Tolerant inequality: equal when both parts differ by less than 1e-4.
bool operator!=(const complexe &a, const complexe &b);

// Roots of a x^3 + b x^2 + c x + d = 0 (a != 0). Three real roots come
// largest, smallest, middle; one real root comes first, then the complex
// pair with the positive imaginary part first; a double root comes last,
// twice.
QVector<complexe> resoudreCubique(double a, double b, double c, double d);
// Roots of a x^4 + b x^3 + c x^2 + d x + e = 0 (a != 0), through the
// resolvent cubic.
QVector<complexe> resoudreQuartique(double a, double b, double c, double d, double e);
// A point X on the cylinder x^2 + y^2 = R^2 about the z axis, on the plane
// through B with normal C, at distance r from A: of such points, the one
// nearest B; (0, 0, 0) when there is none. C.z must not be 0.
QVector3D intersectionQuartique(double R, double r, QVector3D A, QVector3D B, QVector3D C);

#endif
