#include "constructeursChevrons.h"

#include "constructeursPoutres.h"
#include "geometrie.h"
#include "vouteNidAbeille.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Polar angle of a corner about the centre of its arc, in [0, PI].
double angleCoin(const QVector3D &coin, const QVector3D &centre)
{
    return angleEntreVecteurs(coin - centre, QVector3D(1, 0, 0));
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

namespace {

// The outline of one face of a truncated type in the standard rafter's
// board frame: its four corners and the corners between them, at each
// point's own height.
struct contourFace
{
    QVector3D A, B, C, D;
    QVector<QVector3D> bas, haut; // from A to B, from D to C
    bool extrados = true, intrados = true, coin = false;
};

contourFace contourDuType(const typeChevronTronque &t, int face, const QVector3D &decalage)
{
    const int b = face == 0 ? coinVA : coinWA;
    const auto planche = t.coinsPlanche();
    contourFace c;
    c.A = planche[b + coinVA] + decalage;
    c.B = planche[b + coinVB] + decalage;
    c.C = planche[b + coinVC] + decalage;
    c.D = planche[b + coinVD] + decalage;
    c.coin = t.faceVide == face;
    for (const typeChevronTronque::faceParticuliere &f : t.facesParticulieres) {
        if ((f.a < coinWA) != (face == 0))
            continue;
        if (f.triangle)
            (f.a % coinWA == coinVA ? c.extrados : c.intrados) = false;
        else
            (f.a % coinWA == coinVA ? c.bas : c.haut).append(f.point + decalage);
    }
    return c;
}

// The points of one edge of a face from `de` to `a`: along the arc of the
// given radius about the centre, or straight across a wedge's face.
QVector<QVector3D> pointsBord(const QVector3D &de, const QVector3D &a, const QVector3D &centre,
                              double rayon, bool droit)
{
    const double debut = std::atan2(double(de.y()) - centre.y(), double(de.x()) - centre.x());
    const double fin = std::atan2(double(a.y()) - centre.y(), double(a.x()) - centre.x());
    QVector<QVector3D> points = pointsArc(centre.x(), centre.y(), rayon, debut, fin, de.z());
    const int n = points.size() - 1;
    for (int k = 0; k <= n; ++k) {
        const float part = n > 0 ? float(k) / float(n) : 0.0f;
        if (droit)
            points[k] = de + part * (a - de);
        else
            points[k].setZ(de.z() + part * (a.z() - de.z()));
    }
    points.first() = de;
    points.last() = a;
    return points;
}

} // namespace

construireChevronTronque::construireChevronTronque(maillage3D *maillage,
                                                   const chevronStandard &chevron,
                                                   const typeChevronTronque &type)
{
    // The type's board points back on the standard rafter's board, whose
    // arcs' centre is centreDessus.
    const float retombee = type.A.y();
    const QVector3D decalage(type.debutPlanche, -retombee, 0);
    std::array<contourFace, 2> faces = {contourDuType(type, 0, decalage),
                                        contourDuType(type, 1, decalage)};
    const QVector3D centre = chevron.centreDessus;
    const double exterieur = chevron.rayonExtrados, interieur = chevron.rayonIntrados;
    // Each face's outer and inner edges from the upper end to the lower one,
    // the corners between the corners of an end drawn on the outer edge,
    // as many on both faces.
    int nombreHaut = 0, nombreBas = 0;
    for (const contourFace &f : faces) {
        nombreHaut = std::max(nombreHaut, int(f.haut.size()));
        nombreBas = std::max(nombreBas, int(f.bas.size()));
    }
    std::array<QVector<QVector3D>, 2> exterieurs, interieurs;
    for (int k = 0; k < 2; ++k) {
        const contourFace &f = faces[k];
        QVector<QVector3D> &e = exterieurs[k], &i = interieurs[k];
        for (int n = f.haut.size(); n < nombreHaut; ++n)
            e.append(f.D);
        for (int n = f.haut.size() - 1; n >= 0; --n)
            e.append(f.haut[n]);
        for (int n = 0; n < nombreHaut; ++n)
            i.append(f.C);
        e += pointsBord(f.D, f.A, centre, exterieur, f.coin || !f.extrados);
        i += pointsBord(f.C, f.B, centre, interieur, f.coin || !f.intrados);
        e += f.bas;
        for (int n = f.bas.size(); n < nombreBas; ++n)
            e.append(f.A);
        for (int n = 0; n < nombreBas; ++n)
            i.append(f.B);
    }
    // A left-leaning type is a mirror image: the face drawn in front, at
    // the larger z, is its hidden face, every height turned over.
    int avant = 0, arriere = 1;
    if (proprietes(type.genre).pencheAGauche) {
        for (int k = 0; k < 2; ++k)
            for (QVector<QVector3D> *bord : {&exterieurs[k], &interieurs[k]})
                for (QVector3D &p : *bord)
                    p.setZ(-p.z());
        std::swap(avant, arriere);
    }
    pieces = assemblerPoutreCourbe(maillage, exterieurs[avant], interieurs[avant],
                                   exterieurs[arriere], interieurs[arriere]);
}
