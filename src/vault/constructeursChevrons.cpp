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

construireChevronCourbe::construireChevronCourbe(maillage3D *maillage,
                                                 const chevronStandard &chevron, bool pencheAGauche)
{
    const auto &p = chevron.planche;
    const QVector3D &VA = p[coinVA], &VB = p[coinVB], &VC = p[coinVC], &VD = p[coinVD];
    const QVector3D &WA = p[coinWA], &WB = p[coinWB], &WC = p[coinWC], &WD = p[coinWD];
    const QVector3D &Cv = chevron.centreDessus, &Cw = chevron.centreDessous;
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

construireChevronTronque::construireChevronTronque(maillage3D *maillage,
                                                   const chevronStandard &chevron,
                                                   const typeChevronTronque &type)
{
    const double h = double(chevron.epaisseur) * 0.5;
    const double exterieur = chevron.rayonExtrados, interieur = chevron.rayonIntrados;
    const QVector3D &centreDessus = chevron.centreDessus, &centreDessous = chevron.centreDessous;
    const auto &c = type.coins;
    const QVector3D &Mv = chevron.facesMilieu[0], &Mw = chevron.facesMilieu[1];
    const QVector3D &Qv = chevron.centresFaces[0], &Qw = chevron.centresFaces[1];

    // Corners, centre of the arcs, middle of the standard rafter and the
    // point of each arc's curve at the middle, all in the vault frame.
    std::pair<double, double> eAv = anglesArcTronque(c[coinVD], c[coinVA], Qv, Mv, Mv);
    std::pair<double, double> iAv =
        anglesArcTronque(c[coinVC], c[coinVB], Qv, Mv, chevron.milieuIntradosDessus);
    std::pair<double, double> eAr = anglesArcTronque(c[coinWD], c[coinWA], Qw, Mw, Mw);
    std::pair<double, double> iAr =
        anglesArcTronque(c[coinWC], c[coinWB], Qw, Mw, chevron.milieuIntradosDessous);
    // A left-leaning type is a mirror image: its faces exchange their extents.
    if (proprietes(type.genre).pencheAGauche) {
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
