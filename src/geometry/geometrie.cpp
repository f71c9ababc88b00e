#include "geometrie.h"

#include "vecteurDouble.h"

#include <algorithm>
#include <cmath>
#include <limits>

using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

// Stands in for a zero denominator where a slope would be infinite.
constexpr double denominateurMinimal = 0.0001;

// Arc cosine of a computed ratio: rounding can carry a ratio of parallel
// vectors just past 1 (or -1), where acos has no value.
double arcCosinusBorne(double rapport)
{
    return std::acos(std::clamp(rapport, -1.0, 1.0));
}

// The two roots of A t^2 + B t + C = 0, the one with +sqrt(delta) first.
void racinesSecondDegre(double A, double B, double C, double &plus, double &moins)
{
    const double racineDelta = std::sqrt(B * B - 4.0 * A * C);
    plus = (racineDelta - B) / (2.0 * A);
    moins = (-B - racineDelta) / (2.0 * A);
}

// Direction angle of the step (dx, dz) over the full turn, in (-PI, PI]: a
// step backwards keeps the sign of dz, so a step down and back lies below
// the horizontal.
double angleDirection(double dx, double dz)
{
    if (dx > 0)
        return std::atan(dz / dx);
    if (dx < 0) {
        const double arriere = PI - std::abs(std::atan(dz / dx));
        return dz < 0 ? -arriere : arriere;
    }
    return std::atan(dz / denominateurMinimal);
}

} // namespace

double degresVersRadians(double degres)
{
    return PI * degres / 180.0;
}

double radiansVersDegres(double radians)
{
    return 180.0 * radians / PI;
}

double valeurAbsolue(double x)
{
    return x < 0 ? -x : x;
}

bool estPair(int n)
{
    return n - 2 * static_cast<int>(n * 0.5) == 0;
}

int signe(double x)
{
    return x < 0 ? -1 : 1;
}

double ecartAngulaire(double a, double b, bool sens)
{
    // An infinite or undefined angle has no gap to speak of.
    if (!std::isfinite(a) || !std::isfinite(b))
        return 0.0;
    const double ecart = sens ? a - b : b - a;
    if (ecart >= 0)
        return ecart;
    // b lies on the wrong side of a: whole turns bring it back. Angles far
    // apart, or so large that one turn is lost in their precision, are
    // brought back at once; otherwise turn by turn.
    if (ecart < -64 * DEUX_PI || std::abs(a) > 1e6 || std::abs(b) > 1e6) {
        double reste = std::fmod(ecart, DEUX_PI);
        if (reste < 0)
            reste += DEUX_PI;
        return reste < DEUX_PI ? reste : 0.0;
    }
    if (sens) {
        while (b > a)
            b -= DEUX_PI;
        return a - b;
    }
    while (b < a)
        b += DEUX_PI;
    return b - a;
}

QVector3D milieu3D(QVector3D a, QVector3D b)
{
    return (a + b) * 0.5f;
}

double angleEntreVecteurs(QVector3D u, QVector3D v)
{
    const float produit = QVector3D::dotProduct(u, v);
    const float longueurU = u.length();
    const float longueurV = v.length();
    const double angle = arcCosinusBorne(produit / (double(longueurV) * double(longueurU)));
    return angle > PI ? DEUX_PI - angle : angle;
}

double angleEntrePoints2D(QVector3D p, QVector3D a, QVector3D b)
{
    return angleEntreVecteurs(QVector3D(a.x() - p.x(), a.y() - p.y(), 0),
                              QVector3D(b.x() - p.x(), b.y() - p.y(), 0));
}

QVector3D tournerAutourZ(QVector3D p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QVector3D(float(p.x() * c - p.y() * s), float(p.x() * s + p.y() * c), p.z());
}

QVector3D tournerAutourZCentre(QVector3D p, double angle, QVector3D c)
{
    return c + tournerAutourZ(p - c, angle);
}

QVector2D tourner2D(QVector2D v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QVector2D(float(v.x() * c + v.y() * s), float(-v.x() * s + v.y() * c));
}

QVector3D intersectionDroites(QVector3D a, QVector3D b, QVector3D c, QVector3D d)
{
    const double m1 = (double(b.y()) - a.y()) / (double(b.x()) - a.x());
    const double q1 = a.y() - a.x() * m1;
    const double m2 = (double(d.y()) - c.y()) / (double(d.x()) - c.x());
    const double q2 = c.y() - c.x() * m2;
    const float x = float((q2 - q1) / (m1 - m2));
    return QVector3D(x, float(q1 + m1 * x), a.z());
}

QVector3D intersectionDroiteCercle(QVector3D a, QVector3D b, QVector3D centre, double r)
{
    const double h = (double(b.y()) - a.y()) / (double(b.x()) - a.x());
    const double l = a.y() - a.x() * h;
    const double cx = centre.x();
    const double cy = centre.y();
    const double A = h * h + 1.0;
    const double B = 2.0 * h * (l - cy) - 2.0 * cx;
    const double C = l * l - 2.0 * l * cy + cy * cy - r * r + cx * cx;
    double plus, moins;
    racinesSecondDegre(A, B, C, plus, moins);
    const float xPlus = float(plus);
    const float xMoins = float(moins);
    const double yPlus = l + h * xPlus;
    const double yMoins = l + h * xMoins;
    if (yPlus > yMoins)
        return QVector3D(xPlus, float(yPlus), a.z());
    return QVector3D(xMoins, float(yMoins), a.z());
}

QVector3D intersectionCercles(QVector3D c1, double r1, QVector3D c2, double r2, bool plusGrandX)
{
    const double l = double(c1.x()) - c2.x();
    const double k = double(c1.y()) - c2.y();
    // Centres at the same height have no radical line of the form y(x).
    if (k == 0)
        return QVector3D(0, 0, 0);
    const double x1 = c1.x();
    const double y1 = c1.y();
    const double x2 = c2.x();
    const double y2 = c2.y();
    const double v = (x1 * x1 + r2 * r2 - r1 * r1 - x2 * x2 - y2 * y2 + y1 * y1) / (2.0 * k);
    const double pente = l / k;
    const double A = pente * pente + 1.0;
    const double B = 2.0 * l * y1 / k - 2.0 * l * v / k - 2.0 * x1;
    const double C = y1 * y1 + x1 * x1 + v * v - r1 * r1 - 2.0 * y1 * v;
    const double delta = B * B - 4.0 * A * C;
    if (!(delta >= 0))
        return QVector3D(0, 0, 0);
    double plus, moins;
    racinesSecondDegre(A, B, C, plus, moins);
    const bool prendrePlus = (plusGrandX && plus > moins) || (!plusGrandX && plus < moins);
    const float x = float(prendrePlus ? plus : moins);
    return QVector3D(x, float(v - l * x / k), c1.z());
}

QVector3D pointDroiteAHauteur(QVector3D a, QVector3D b, double y)
{
    const double s = (double(b.y()) - a.y()) / (double(b.x()) - a.x());
    const double x = (y - (a.y() - a.x() * s)) / s;
    return QVector3D(float(x), float(y), a.z());
}

float minimumX4(QVector3D a, QVector3D b, QVector3D c, QVector3D d)
{
    return std::min({a.x(), b.x(), c.x(), d.x()});
}

float maximumX4(QVector3D a, QVector3D b, QVector3D c, QVector3D d)
{
    return std::max({a.x(), b.x(), c.x(), d.x()});
}

float minimumY4(QVector3D a, QVector3D b, QVector3D c, QVector3D d)
{
    return std::min({a.y(), b.y(), c.y(), d.y()});
}

namespace {

// Centres of the circles of radius rayon through a and b, on the
// perpendicular bisector of ab: the one from the +sqrt root, or the other.
QVector2D centreArcRayon(QVector2D a, QVector2D b, double rayon, bool racinePlus)
{
    const double ax = a.x();
    const double ay = a.y();
    const double l = (double(b.x()) - ax) / (ay - b.y());
    const double q = (ay + b.y()) / 2.0 - l * (ax + b.x()) / 2.0;
    const double A = l * l + 1.0;
    const double B = 2.0 * l * (q - ay) - 2.0 * ax;
    const double racineDelta =
        std::sqrt(B * B + 4.0 * A * (rayon * rayon - ay * ay - ax * ax - q * q + 2.0 * q * ay));
    const float x =
        float(racinePlus ? (racineDelta - B) / (2.0 * A) : (-B - racineDelta) / (2.0 * A));
    return QVector2D(x, float(q + l * x));
}

// Slope of the perpendicular bisector of pq, with a small stand-in for a
// zero denominator (p and q at the same height).
double penteMediatrice(QVector2D p, QVector2D q)
{
    const double denominateur = double(p.y()) - q.y();
    return (double(q.x()) - p.x()) / (denominateur == 0 ? denominateurMinimal : denominateur);
}

} // namespace

QVector2D centreArcRayonPlus(QVector2D a, QVector2D b, double rayon)
{
    return centreArcRayon(a, b, rayon, true);
}

QVector2D centreArcRayonMoins(QVector2D a, QVector2D b, double rayon)
{
    return centreArcRayon(a, b, rayon, false);
}

QVector2D centreCercle3Points2D(QVector2D a, QVector2D b, QVector2D c)
{
    const double s1 = penteMediatrice(a, b);
    const double q1 = (double(a.y()) + b.y()) / 2.0 - s1 * (double(a.x()) + b.x()) / 2.0;
    const double s2 = penteMediatrice(a, c);
    const double q2 = (double(a.y()) + c.y()) / 2.0 - s2 * (double(a.x()) + c.x()) / 2.0;
    const float x = float((q2 - q1) / (s1 - s2));
    return QVector2D(x, float(q1 + s1 * x));
}

float rayonCercle3Points2D(QVector2D a, QVector2D b, QVector2D c)
{
    return (centreCercle3Points2D(a, b, c) - a).length();
}

double angleDroite(QVector3D a, QVector3D b)
{
    return angleDirection(double(b.x()) - a.x(), double(b.z()) - a.z());
}

double angleDroite2D(QVector2D a, QVector2D b)
{
    return angleDirection(double(b.x()) - a.x(), double(b.y()) - a.y());
}

double anglePolaire(QVector2D a, QVector2D b)
{
    const double dx = double(b.x()) - a.x();
    const double h = std::abs(double(b.y()) - a.y());
    double theta;
    if (dx > 0)
        theta = std::atan(h / dx);
    else if (dx < 0)
        theta = PI - std::atan(h / std::abs(dx));
    else
        theta = PI_SUR_2;
    return b.y() < a.y() ? DEUX_PI - theta : theta;
}

QQuaternion quaternionDepuisMatrice(QMatrix4x4 m)
{
    const double e00 = m(0, 0), e01 = m(0, 1), e02 = m(0, 2);
    const double e10 = m(1, 0), e11 = m(1, 1), e12 = m(1, 2);
    const double e20 = m(2, 0), e21 = m(2, 1), e22 = m(2, 2);
    // Four times the squares of w, x, y and z. The largest of them, at
    // least 1 for a rotation, is taken by its square root and the three
    // others from it: near a half-turn 1 + trace tends to 0, and dividing by
    // its root would turn the rounding of the off-diagonal terms into a
    // wrong axis.
    const double carres[4] = {1.0 + e00 + e11 + e22, 1.0 + e00 - e11 - e22, 1.0 - e00 + e11 - e22,
                              1.0 - e00 - e11 + e22};
    const int plusGrand = int(std::max_element(carres, carres + 4) - carres);
    if (!(carres[plusGrand] > 0))
        return QQuaternion();
    if (plusGrand == 0) {
        // w is at least a half: the quotients are exact to the float
        // rounding of the block, the quaternion of unit length as closely.
        const double s = 1.0 / (2.0 * std::sqrt(carres[0]));
        return QQuaternion(float(1.0 / (4.0 * s)), float((e21 - e12) * s), float((e02 - e20) * s),
                           float((e10 - e01) * s));
    }
    const double s = 2.0 * std::sqrt(carres[plusGrand]);
    double w, x, y, z;
    if (plusGrand == 1) {
        w = (e21 - e12) / s;
        x = s / 4.0;
        y = (e01 + e10) / s;
        z = (e02 + e20) / s;
    } else if (plusGrand == 2) {
        w = (e02 - e20) / s;
        x = (e01 + e10) / s;
        y = s / 4.0;
        z = (e12 + e21) / s;
    } else {
        w = (e10 - e01) / s;
        x = (e02 + e20) / s;
        y = (e12 + e21) / s;
        z = s / 4.0;
    }
    // Normalised, w kept non-negative as in the first branch.
    const double longueur = std::copysign(std::sqrt(w * w + x * x + y * y + z * z), w);
    return QQuaternion(float(w / longueur), float(x / longueur), float(y / longueur),
                       float(z / longueur));
}

QVector3D tournerParQuaternion(QVector3D v, QQuaternion q)
{
    const double w = q.scalar(), x = q.x(), y = q.y(), z = q.z();
    const double vx = v.x(), vy = v.y(), vz = v.z();
    return QVector3D(
        float(vx + 2.0 * (-(y * y + z * z) * vx + (x * y - w * z) * vy + (w * y + x * z) * vz)),
        float(vy + 2.0 * ((x * y + w * z) * vx - (z * z + x * x) * vy + (y * z - w * x) * vz)),
        float(vz + 2.0 * ((x * z - w * y) * vx + (y * z + w * x) * vy - (x * x + y * y) * vz)));
}

// The circumcentre in vector form, about a: with u = b - a, w = c - a and
// n = u x w, a + (|u|^2 (w x n) + |w|^2 (n x u)) / (2 |n|^2). It divides only
// by |n|^2, which vanishes for collinear points alone, whatever the plane
// of the three points.
QVector3D centreCercle3Points(QVector3D a, QVector3D b, QVector3D c)
{
    const double ux = double(b.x()) - a.x(), uy = double(b.y()) - a.y(), uz = double(b.z()) - a.z();
    const double wx = double(c.x()) - a.x(), wy = double(c.y()) - a.y(), wz = double(c.z()) - a.z();
    const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
    const double uu = ux * ux + uy * uy + uz * uz;
    const double ww = wx * wx + wy * wy + wz * wz;
    const double deuxNn = 2.0 * (nx * nx + ny * ny + nz * nz);
    const double x = (uu * (wy * nz - wz * ny) + ww * (ny * uz - nz * uy)) / deuxNn;
    const double y = (uu * (wz * nx - wx * nz) + ww * (nz * ux - nx * uz)) / deuxNn;
    const double z = (uu * (wx * ny - wy * nx) + ww * (nx * uy - ny * ux)) / deuxNn;
    return QVector3D(float(a.x() + x), float(a.y() + y), float(a.z() + z));
}

float rayonCercle3Points(QVector3D a, QVector3D b, QVector3D c)
{
    return (centreCercle3Points(a, b, c) - a).length();
}

QVector3D normalePlan3Points(QVector3D a, QVector3D b, QVector3D c)
{
    return QVector3D::normal(b - a, c - a);
}

namespace {

double produitScalaire(QVector3D a, QVector3D b)
{
    return double(a.x()) * b.x() + double(a.y()) * b.y() + double(a.z()) * b.z();
}

} // namespace

QVector3D intersectionDroiteSphere(QVector3D P1, QVector3D N1, QVector3D P2, QVector3D N2,
                                   QVector3D centre, double r)
{
    // A first plane parallel to the x axis is tilted very slightly so that
    // it can be solved for x.
    if (N1.x() == 0)
        N1.setX(0.00001f);
    const double d1 = produitScalaire(N1, P1);
    const double d2 = produitScalaire(N2, P2);
    const double n1x = N1.x(), n1y = N1.y(), n1z = N1.z();
    const double e1 = N2.y() - N2.x() * n1y / n1x;
    const double e2 = N2.z() - N2.x() * n1z / n1x;
    const double d2b = d2 - d1 * N2.x() / n1x;
    // The common line: x = x0 + f z, y = y0 - (e2 / e1) z.
    const double f = e2 * n1y / (e1 * n1x) - n1z / n1x;
    const double x0 = d1 / n1x - n1y * d2b / (e1 * n1x);
    const double y0 = d2b / e1;
    const double cx = centre.x(), cy = centre.y(), cz = centre.z();
    const double A = f * f + e2 * e2 / (e1 * e1) + 1.0;
    const double B = 2.0 * f * (x0 - cx) - 2.0 * e2 * (y0 - cy) / e1 - 2.0 * cz;
    const double C = cz * cz + (y0 - cy) * (y0 - cy) + (x0 - cx) * (x0 - cx) - r * r;
    double plus, moins;
    racinesSecondDegre(A, B, C, plus, moins);
    auto pointDeLaDroite = [&](double cote) {
        const float z = float(cote);
        const float y = float((d2b - e2 * z) / e1);
        const float x = float((d1 - n1y * y - n1z * z) / n1x);
        return QVector3D(x, y, z);
    };
    const QVector3D qPlus = pointDeLaDroite(plus);
    const QVector3D qMoins = pointDeLaDroite(moins);
    if ((qMoins - P1).length() > (qPlus - P1).length())
        return qPlus;
    return qMoins;
}

QVector3D intersectionPlanCercle(QVector3D p, QVector3D n, QVector3D centre, double r)
{
    // The plane's trace in y = 0: x = k + m z.
    const double k = produitScalaire(n, p) / n.x();
    const double m = -double(n.z()) / n.x();
    const double cx = centre.x(), cz = centre.z();
    const double A = m * m + 1.0;
    const double B = 2.0 * m * (k - cx) - 2.0 * cz;
    const double C = cz * cz + (k - cx) * (k - cx) - r * r;
    double plus, moins;
    racinesSecondDegre(A, B, C, plus, moins);
    const float zPlus = float(plus);
    const float zMoins = float(moins);
    const float xPlus = float(m * zPlus + k);
    const float xMoins = float(m * zMoins + k);
    if (xMoins < xPlus)
        return QVector3D(xPlus, 0, zPlus);
    return QVector3D(xMoins, 0, zMoins);
}

namespace {

vecteurDouble depuisTableau(const std::array<double, 3> &t)
{
    return vecteurDouble(t[0], t[1], t[2]);
}

} // namespace

bool droiteDeuxPlans(QVector3D P1, QVector3D N1, QVector3D P2, QVector3D N2, droiteEspace &droite)
{
    const vecteurDouble n1(N1), n2(N2);
    const vecteurDouble u = produitVectoriel(n1, n2);
    const double uu = produitScalaire(u, u);
    // Parallel planes, or a normal of no length.
    if (!(uu > 0) || !std::isfinite(uu))
        return false;
    const double d1 = produitScalaire(n1, vecteurDouble(P1)),
                 d2 = produitScalaire(n2, vecteurDouble(P2));
    // X0 = (d1 (N2 x u) + d2 (u x N1)) / |u|^2 lies on both planes, on the
    // plane through the origin square to u.
    const vecteurDouble a = produitVectoriel(n2, u), b = produitVectoriel(u, n1);
    const double longueur = std::sqrt(uu);
    droite.point = {(d1 * a.x + d2 * b.x) / uu, (d1 * a.y + d2 * b.y) / uu,
                    (d1 * a.z + d2 * b.z) / uu};
    droite.direction = {u.x / longueur, u.y / longueur, u.z / longueur};
    return true;
}

QVector3D intersectionPlansSphere(QVector3D P1, QVector3D N1, QVector3D P2, QVector3D N2,
                                  QVector3D centre, double r, QVector3D proche)
{
    const float rien = std::numeric_limits<float>::quiet_NaN();
    droiteEspace droite;
    if (!droiteDeuxPlans(P1, N1, P2, N2, droite))
        return QVector3D(rien, rien, rien);
    // X = X0 + t u with |X - centre| = r: t^2 + 2 b t + c = 0, u of unit length.
    const vecteurDouble X0 = depuisTableau(droite.point), u = depuisTableau(droite.direction);
    const vecteurDouble w = X0 - vecteurDouble(centre);
    const double b = produitScalaire(w, u);
    const double discriminant = b * b - (produitScalaire(w, w) - r * r);
    if (!(discriminant >= 0))
        return QVector3D(rien, rien, rien);
    const double racine = std::sqrt(discriminant);
    const vecteurDouble p1(proche);
    auto pointA = [&](double t) { return X0 + t * u; };
    auto distanceProche = [&](const vecteurDouble &q) {
        const vecteurDouble d = q - p1;
        return produitScalaire(d, d);
    };
    const vecteurDouble plus = pointA(-b + racine), moins = pointA(-b - racine);
    const vecteurDouble &q = distanceProche(plus) < distanceProche(moins) ? plus : moins;
    return q.enSimple();
}
