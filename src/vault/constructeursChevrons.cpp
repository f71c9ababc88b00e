#include "constructeursChevrons.h"

#include "constructeursPoutres.h"
#include "geometrie.h"
#include "vouteNidAbeille.h"

#include <utility>

namespace {

// Polar angle of a corner about the centre of its arc, in [0, PI].
double angleCoin(const QVector3D &coin, const QVector3D &centre)
{
    return angleEntreVecteurs(coin - centre, QVector3D(1, 0, 0));
}

// Start and end polar angles of one arc of a truncated rafter, in the board
// frame, from its start corner S and end corner E: each corner's angle from
// the standard rafter's middle M about the arc's centre Q, on the side of
// the middle where the corner lies. K is the point of the arc's own curve
// (outer or inner) at the middle. Of the three distances between S, E and
// K, the largest says where the corners lie: S and E farthest apart, one on
// each side; S farthest from K, both on the start side; else both on the
// finish side. On a tie the first of these cases is taken.
std::pair<double, double> anglesArcTronque(const QVector3D &S, const QVector3D &E,
                                           const QVector3D &Q, const QVector3D &M,
                                           const QVector3D &K)
{
    const double aS = angleEntreVecteurs(S - Q, M - Q);
    const double aE = angleEntreVecteurs(E - Q, M - Q);
    const double dSE = (S - E).length(), dSK = (S - K).length(), dEK = (E - K).length();
    const double milieu = geometrie::PI_SUR_2;
    if (dSE >= dSK && dSE >= dEK)
        return {milieu - aS, milieu + aE};
    if (dSK >= dEK)
        return {milieu - aS, milieu - aE};
    return {milieu + aS, milieu + aE};
}

} // namespace

construireChevronCourbe::construireChevronCourbe(maillage3D *maillage, const vouteNidAbeille *calcul,
                                                 bool pencheAGauche)
{
    QVector<QVector3D> p;
    calcul->pointsChevronCourbe(p);
    const QVector3D &VA = p[0], &VB = p[1], &VC = p[2], &VD = p[3];
    const QVector3D &WA = p[4], &WB = p[5], &WC = p[6], &WD = p[7];
    const QVector3D &Cv = p[8], &Cw = p[9];
    const double exterieur = (VA - Cv).length();
    const double interieur = (VB - Cv).length();

    // The left-leaning rafter takes each face's angular extent from the
    // other face.
    double eAv[2] = {angleCoin(VD, Cv), angleCoin(VA, Cv)};
    double iAv[2] = {angleCoin(VC, Cv), angleCoin(VB, Cv)};
    double eAr[2] = {angleCoin(WD, Cw), angleCoin(WA, Cw)};
    double iAr[2] = {angleCoin(WC, Cw), angleCoin(WB, Cw)};
    if (pencheAGauche) {
        std::swap(eAv, eAr);
        std::swap(iAv, iAr);
    }

    pieces = assemblerPoutreCourbe(maillage,
                                   pointsArc(Cv.x(), Cv.y(), exterieur, eAv[0], eAv[1], Cv.z()),
                                   pointsArc(Cv.x(), Cv.y(), interieur, iAv[0], iAv[1], Cv.z()),
                                   pointsArc(Cw.x(), Cw.y(), exterieur, eAr[0], eAr[1], Cw.z()),
                                   pointsArc(Cw.x(), Cw.y(), interieur, iAr[0], iAr[1], Cw.z()));
}

construireChevronTronque::construireChevronTronque(maillage3D *maillage, const vouteNidAbeille *calcul,
                                                   int type)
{
    QVector<QVector3D> p;
    calcul->pointsChevronTronque(p, type);
    const double h = double(p[13].z()) * 0.5;
    const double exterieur = p[14].x(), interieur = p[14].y();
    const QVector3D &centreDessus = p[8], &centreDessous = p[9];

    // Corners, centre of the arcs, middle of the standard rafter and the
    // point of each arc's curve at the middle, all in the vault frame.
    std::pair<double, double> eAv = anglesArcTronque(p[3], p[0], p[17], p[10], p[10]);
    std::pair<double, double> iAv = anglesArcTronque(p[2], p[1], p[17], p[10], p[15]);
    std::pair<double, double> eAr = anglesArcTronque(p[7], p[4], p[18], p[11], p[11]);
    std::pair<double, double> iAr = anglesArcTronque(p[6], p[5], p[18], p[11], p[16]);
    // A left-leaning type is a mirror image: its faces exchange their extents.
    if (float(type) >= p[14].z()) {
        std::swap(eAv, eAr);
        std::swap(iAv, iAr);
    }

    const double xv = centreDessus.x(), yv = centreDessus.y();
    const double xw = centreDessous.x(), yw = centreDessous.y();
    pieces = assemblerPoutreCourbe(maillage, pointsArc(xv, yv, exterieur, eAv.first, eAv.second, h),
                                   pointsArc(xv, yv, interieur, iAv.first, iAv.second, h),
                                   pointsArc(xw, yw, exterieur, eAr.first, eAr.second, -h),
                                   pointsArc(xw, yw, interieur, iAr.first, iAr.second, -h));
}
