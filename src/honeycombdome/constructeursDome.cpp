#include "constructeursDome.h"

#include "constructeursPoutres.h"

#include <QVector3D>
#include <QVector>
#include <cmath>

namespace {

// The polar angle of a board corner about the arc centre, in the board's
// plane: the arc from one corner to another then runs counter-clockwise
// from end D, on the right of the board, to end A. The face-2 corners lie
// one board thickness below the centre's plane, which leaves their angle
// unchanged.
double angleAutourDuCentre(const QVector3D &coin, const QVector3D &centre)
{
    return std::atan2(double(coin.y()) - centre.y(), double(coin.x()) - centre.x());
}

} // namespace

construireAnneau::construireAnneau(maillage3D *maillage, double rayonInterieur,
                                   double rayonExterieur, double hauteur)
{
    // The ring is cut in four times as many segments as an arc, at full
    // precision so that the last segment closes exactly on the first point.
    const int n = nombreSegmentsArc() * 4;
    const double pi = 3.141592653589793;
    QVector<QVector3D> interieurHaut, exterieurHaut;
    interieurHaut.reserve(n);
    exterieurHaut.reserve(n);
    for (int k = 0; k < n; ++k) {
        const double theta = 2.0 * k * pi / n;
        const double s = std::sin(theta), c = std::cos(theta);
        interieurHaut.append(
            QVector3D(float(rayonInterieur * s), float(rayonInterieur * c), float(hauteur)));
        exterieurHaut.append(
            QVector3D(float(rayonExterieur * s), float(rayonExterieur * c), float(hauteur)));
    }
    const QVector<QVector3D> interieurBas = extruder(interieurHaut, hauteur);
    const QVector<QVector3D> exterieurBas = extruder(exterieurHaut, hauteur);

    const QVector<QVector3D> &I = interieurHaut, &O = exterieurHaut;
    const QVector<QVector3D> &Ib = interieurBas, &Ob = exterieurBas;
    // A piece's ranges start where the store ends when it is created: each
    // piece receives all its quadrilaterals before the next one is made.
    piece3D *dessus = new piece3D(maillage);
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        dessus->ajouterQuadrilatere(O[k], I[k], I[j], O[j], false, true, false, true);
    }
    pieces.append(dessus);
    piece3D *dessous = new piece3D(maillage);
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        dessous->ajouterQuadrilatere(Ib[k], Ob[k], Ob[j], Ib[j], false, true, false, true);
    }
    pieces.append(dessous);
    piece3D *cylindreInterieur = new piece3D(maillage);
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        cylindreInterieur->ajouterQuadrilatere(Ib[k], Ib[j], I[j], I[k], false, false, false,
                                               false);
    }
    pieces.append(cylindreInterieur);
    piece3D *cylindreExterieur = new piece3D(maillage);
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        cylindreExterieur->ajouterQuadrilatere(Ob[j], Ob[k], O[k], O[j], false, false, false,
                                               false);
    }
    pieces.append(cylindreExterieur);
}

construireChevronDome::construireChevronDome(maillage3D *maillage, typeChevronDome type)
{
    using T = typeChevronDome;
    const QVector3D *coins = type.coins;
    const QVector3D centre = type.centreArcPlanche;
    const double cx = centre.x(), cy = centre.y();
    const double e = type.epaisseurPlanche;
    // An edge that the two end cuts reduced to their crossing point is that
    // point, off the arc.
    auto arc = [&](double rayon, int debut, int fin, double z) {
        if (coins[debut] == coins[fin])
            rayon = std::hypot(double(coins[debut].x()) - cx, double(coins[debut].y()) - cy);
        return pointsArc(cx, cy, rayon, angleAutourDuCentre(coins[debut], centre),
                         angleAutourDuCentre(coins[fin], centre), z);
    };
    // The arcs run from end D to end A; an end of two saw cuts has its
    // crease on face 1 (z = 0) and face 2 (z = -e).
    auto surFace = [](const QVector3D &p, double z) { return QVector3D(p.x(), p.y(), float(z)); };
    plisPoutre plis;
    const T::pliExtremite &pliD = type.plis[T::extremiteD], &pliA = type.plis[T::extremiteA];
    plis.debut = pliD.present;
    plis.debutAvant = surFace(pliD.face1, 0.0);
    plis.debutArriere = surFace(pliD.face2, -e);
    plis.fin = pliA.present;
    plis.finAvant = surFace(pliA.face1, 0.0);
    plis.finArriere = surFace(pliA.face2, -e);
    pieces = assemblerPoutreCourbe(maillage, arc(type.rayonExtrados, T::VD, T::VA, 0.0),
                                   arc(type.rayonIntrados, T::VC, T::VB, 0.0),
                                   arc(type.rayonExtrados, T::WD, T::WA, -e),
                                   arc(type.rayonIntrados, T::WC, T::WB, -e), plis);
}
