#ifndef VECTEURDOUBLE_H
#define VECTEURDOUBLE_H

#include <QVector3D>

#include <cmath>

// A point or a direction in double precision, for the calculations whose
// corners and angles are worked out exactly and only the results stored in
// the toolkit's single-precision vectors.
struct vecteurDouble
{
    double x = 0.0, y = 0.0, z = 0.0;

    vecteurDouble() = default;
    vecteurDouble(double x, double y, double z)
        : x(x),
          y(y),
          z(z)
    {}
    explicit vecteurDouble(const QVector3D &v)
        : x(v.x()),
          y(v.y()),
          z(v.z())
    {}

    QVector3D enSimple() const { return QVector3D(float(x), float(y), float(z)); }
    double longueur() const { return std::sqrt(x * x + y * y + z * z); }
    double rayonHorizontal() const { return std::hypot(x, y); }
    vecteurDouble normalise() const
    {
        const double l = longueur();
        return vecteurDouble(x / l, y / l, z / l);
    }
    // The vector turned counter-clockwise about the z axis.
    vecteurDouble tourneAutourZ(double angle) const
    {
        const double c = std::cos(angle), s = std::sin(angle);
        return vecteurDouble(x * c - y * s, x * s + y * c, z);
    }
    bool estFini() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};
// Three doubles, copied as bytes by the toolkit's containers.
Q_DECLARE_TYPEINFO(vecteurDouble, Q_PRIMITIVE_TYPE);

inline vecteurDouble operator+(const vecteurDouble &a, const vecteurDouble &b)
{
    return vecteurDouble(a.x + b.x, a.y + b.y, a.z + b.z);
}

inline vecteurDouble operator-(const vecteurDouble &a, const vecteurDouble &b)
{
    return vecteurDouble(a.x - b.x, a.y - b.y, a.z - b.z);
}

inline vecteurDouble operator*(double s, const vecteurDouble &a)
{
    return vecteurDouble(s * a.x, s * a.y, s * a.z);
}

inline double produitScalaire(const vecteurDouble &a, const vecteurDouble &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline vecteurDouble produitVectoriel(const vecteurDouble &a, const vecteurDouble &b)
{
    return vecteurDouble(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

#endif
