#ifndef VECTEURDOME_H
#define VECTEURDOME_H

#include <QVector3D>

#include <cmath>

// A point or a direction of the dome calculation in double precision: every
// corner and every angle is worked out with these, and only the results are
// stored in the toolkit's single-precision vectors.
struct vecteurDome
{
    double x = 0.0, y = 0.0, z = 0.0;

    vecteurDome() = default;
    vecteurDome(double x, double y, double z)
        : x(x),
          y(y),
          z(z)
    {}
    explicit vecteurDome(const QVector3D &v)
        : x(v.x()),
          y(v.y()),
          z(v.z())
    {}

    QVector3D enSimple() const { return QVector3D(float(x), float(y), float(z)); }
    double longueur() const { return std::sqrt(x * x + y * y + z * z); }
    double rayonHorizontal() const { return std::hypot(x, y); }
    vecteurDome normalise() const
    {
        const double l = longueur();
        return vecteurDome(x / l, y / l, z / l);
    }
    // The vector turned counter-clockwise about the z axis.
    vecteurDome tourneAutourZ(double angle) const
    {
        const double c = std::cos(angle), s = std::sin(angle);
        return vecteurDome(x * c - y * s, x * s + y * c, z);
    }
    bool estFini() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline vecteurDome operator+(const vecteurDome &a, const vecteurDome &b)
{
    return vecteurDome(a.x + b.x, a.y + b.y, a.z + b.z);
}

inline vecteurDome operator-(const vecteurDome &a, const vecteurDome &b)
{
    return vecteurDome(a.x - b.x, a.y - b.y, a.z - b.z);
}

inline vecteurDome operator*(double s, const vecteurDome &a)
{
    return vecteurDome(s * a.x, s * a.y, s * a.z);
}

inline double produitScalaire(const vecteurDome &a, const vecteurDome &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline vecteurDome produitVectoriel(const vecteurDome &a, const vecteurDome &b)
{
    return vecteurDome(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

#endif
