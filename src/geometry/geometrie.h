#ifndef GEOMETRIE_H
#define GEOMETRIE_H

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>

#include <array>

// Plane and space geometry shared by every structure. Angles are radians,
// radii and lengths doubles, points the toolkit's float vectors. The
// functions hold no state; a construction whose precondition does not hold
// (a vertical line where a slope is taken, a line missing a circle ...)
// yields non-finite values unless a guard is stated.

namespace geometrie {
// The short value of pi used by every calculation of the program.
constexpr double PI = 3.14159265;
constexpr double PI_SUR_2 = 1.570796325;
constexpr double DEUX_PI = 6.2831853;
} // namespace geometrie

// Angles and scalars
double degresVersRadians(double degres);
double radiansVersDegres(double radians);
double valeurAbsolue(double x);
bool estPair(int n);
int signe(double x);
// Gap from angle a to angle b, never negative: clockwise (sens true, a - b
// after lowering b by whole turns while b > a) or counter-clockwise (sens
// false, b - a after raising b while b < a). Infinite or undefined angles
// give 0.
double ecartAngulaire(double a, double b, bool sens);

// Points and vectors
QVector3D milieu3D(QVector3D a, QVector3D b);
// Angle between u and v in [0, PI]; parallel vectors give 0, opposite ones PI.
double angleEntreVecteurs(QVector3D u, QVector3D v);
// Angle at p between the horizontal projections of a and b.
double angleEntrePoints2D(QVector3D p, QVector3D a, QVector3D b);
// Counter-clockwise turn about the z axis (seen from +z).
QVector3D tournerAutourZ(QVector3D p, double angle);
QVector3D tournerAutourZCentre(QVector3D p, double angle, QVector3D c);
// Clockwise turn of a plane vector.
QVector2D tourner2D(QVector2D v, double angle);

// Lines and circles in the XY plane
QVector3D intersectionDroites(QVector3D a, QVector3D b, QVector3D c, QVector3D d);
// Crossing with the larger y of line ab with the circle (centre, r); z of a.
QVector3D intersectionDroiteCercle(QVector3D a, QVector3D b, QVector3D centre, double r);
// Crossing of two circles, the one with the larger x when plusGrandX,
// else the smaller x; (0, 0, 0) when the circles do not meet or when the
// centres have the same y.
QVector3D intersectionCercles(QVector3D c1, double r1, QVector3D c2, double r2, bool plusGrandX);
QVector3D pointDroiteAHauteur(QVector3D a, QVector3D b, double y);
float minimumX4(QVector3D a, QVector3D b, QVector3D c, QVector3D d);
float maximumX4(QVector3D a, QVector3D b, QVector3D c, QVector3D d);
float minimumY4(QVector3D a, QVector3D b, QVector3D c, QVector3D d);
// The two centres of the circles of radius rayon through a and b.
QVector2D centreArcRayonPlus(QVector2D a, QVector2D b, double rayon);
QVector2D centreArcRayonMoins(QVector2D a, QVector2D b, double rayon);
QVector2D centreCercle3Points2D(QVector2D a, QVector2D b, QVector2D c);
float rayonCercle3Points2D(QVector2D a, QVector2D b, QVector2D c);
// Direction angle of ab in the XZ plane (angleDroite) or the XY plane, over
// the full turn in (-PI, PI]: 0 along +x, PI / 2 straight up, negative
// below the horizontal on either side.
double angleDroite(QVector3D a, QVector3D b);
double angleDroite2D(QVector2D a, QVector2D b);
// Polar angle of b - a in [0, 2 PI).
double anglePolaire(QVector2D a, QVector2D b);

// Space geometry
// Unit quaternion, w >= 0, of the rotation held in the upper-left 3x3 block
// of m, as exact near a half-turn as anywhere else; the identity for a block
// that is no rotation.
QQuaternion quaternionDepuisMatrice(QMatrix4x4 m);
// v turned by the unit quaternion q.
QVector3D tournerParQuaternion(QVector3D v, QQuaternion q);
// Centre of the circle through a, b and c, in any plane; non-finite for
// collinear points.
QVector3D centreCercle3Points(QVector3D a, QVector3D b, QVector3D c);
float rayonCercle3Points(QVector3D a, QVector3D b, QVector3D c);
QVector3D normalePlan3Points(QVector3D a, QVector3D b, QVector3D c);
// The line common to the planes (P1, N1) and (P2, N2) cut with the sphere
// (centre, r): the crossing nearer P1.
QVector3D intersectionDroiteSphere(QVector3D P1, QVector3D N1, QVector3D P2, QVector3D N2,
                                   QVector3D centre, double r);
// The trace in y = 0 of the plane (p, n) cut with the circle of radius r
// about (centre.x, centre.z): the crossing with the larger x.
QVector3D intersectionPlanCercle(QVector3D p, QVector3D n, QVector3D centre, double r);

// A line in space in double precision: a point of it and its unit direction.
struct droiteEspace
{
    std::array<double, 3> point{};
    std::array<double, 3> direction{};
};

// The line common to the planes (P1, N1) and (P2, N2), from the cross
// product of their normals, in double precision: its point nearest the
// origin and the direction of N1 x N2. False, and the line untouched, when
// the planes are parallel.
bool droiteDeuxPlans(QVector3D P1, QVector3D N1, QVector3D P2, QVector3D N2, droiteEspace &droite);

// The same line as intersectionDroiteSphere, cut with the sphere (centre,
// r), computed in double precision whatever the planes' normals: the
// crossing nearer `proche`. Not a number when the planes are parallel or
// when the line misses the sphere.
QVector3D intersectionPlansSphere(QVector3D P1, QVector3D N1, QVector3D P2, QVector3D N2,
                                  QVector3D centre, double r, QVector3D proche);

#endif
