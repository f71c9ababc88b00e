#include "constructeursZome.h"

#include "geometrie.h"

#include <QVector>

namespace {

void ajouterFace(piece3D *piece, const QVector3D &a, const QVector3D &b, const QVector3D &c,
                 const QVector3D &d)
{
    piece->ajouterQuadrilatere(a, b, c, d, true, true, true, true);
}

} // namespace

construirePanneau::construirePanneau(maillage3D *maillage, const QVector3D &a, const QVector3D &b,
                                     const QVector3D &c, const QVector3D &d)
{
    piece3D *panneau = new piece3D(maillage);
    panneau->lissage = 0;
    ajouterFace(panneau, a, b, c, d);
    pieces.append(panneau);
}

construireChevronZome::construireChevronZome(maillage3D *maillage, double V, double H, double e,
                                             double v, double h)
{
    // Outer and inner rhombi counter-clockwise from the top; side k runs
    // from corner k to corner k + 1.
    const QVector<QVector3D> O{QVector3D(0, float(V / 2), 0), QVector3D(float(-H / 2), 0, 0),
                               QVector3D(0, float(-V / 2), 0), QVector3D(float(H / 2), 0, 0)};
    // Inner and outer sides are parallel, and the rafters evenly wide, only when v / V equals h /
    // H.
    const QVector<QVector3D> I{QVector3D(0, float(v / 2), 0), QVector3D(float(-h / 2), 0, 0),
                               QVector3D(0, float(-v / 2), 0), QVector3D(float(h / 2), 0, 0)};
    // Cut point k: where the inner line of side k - 1 meets the outer line
    // of side k.
    const QVector<QVector3D> X{
        intersectionDroites(I[0], I[3], O[0], O[1]), intersectionDroites(I[0], I[1], O[2], O[1]),
        intersectionDroites(I[1], I[2], O[3], O[2]), intersectionDroites(I[2], I[3], O[0], O[3])};
    // With V = H = 4 and v = h = 2, the inner line from (1, 0) to (0, 1) runs on to meet the outer
    // side from (0, 2) to (-2, 0) at X[0] = (-0.5, 1.5).
    const QVector<QVector3D> Oh = extruder(O, -e), Ih = extruder(I, -e), Xh = extruder(X, -e);

    // A piece receives all its faces before the next one is made.
    piece3D *dessus = new piece3D(maillage);
    for (int k = 0; k < 4; ++k)
        ajouterFace(dessus, Xh[k], Oh[(k + 1) % 4], Xh[(k + 1) % 4], Ih[k]);
    piece3D *dessous = new piece3D(maillage);
    for (int k = 0; k < 4; ++k)
        ajouterFace(dessous, X[(k + 1) % 4], O[(k + 1) % 4], X[k], I[k]);
    piece3D *exterieur = new piece3D(maillage);
    for (int k = 0; k < 4; ++k)
        ajouterFace(exterieur, Xh[k], X[k], O[(k + 1) % 4], Oh[(k + 1) % 4]);
    // Rafter k ends past corner s, on the outer line of side s, between that corner and cut point
    // s.
    for (int k = 0; k < 4; ++k) {
        const int s = (k + 1) % 4;
        ajouterFace(exterieur, Oh[s], O[s], X[s], Xh[s]);
    }
    piece3D *interieur = new piece3D(maillage);
    // Each inner face runs on to the cut point, so its last stretch, from I[k + 1] to X[k + 1], is
    // covered by the next rafter's butt end.
    for (int k = 0; k < 4; ++k)
        ajouterFace(interieur, Xh[(k + 1) % 4], X[(k + 1) % 4], I[k], Ih[k]);
    for (int k = 0; k < 4; ++k)
        ajouterFace(interieur, Ih[k], I[k], X[k], Xh[k]);
    pieces << dessus << dessous << exterieur << interieur;
}

construireChevronZomeTronque::construireChevronZomeTronque(maillage3D *maillage, double T, double B,
                                                           double e, double t, double b, double s)
{
    const QVector3D O0(0, float(T), 0), O1(float(-B / 2), 0, 0), O2(float(B / 2), 0, 0);
    // The inner sides rise from X1 and X2 to I0 and the base rafter's top crosses them at height
    // s, so s must stay below t. With b = 4, t = 4 and s = 1 its top corners fall at x = -1.5 and
    // 1.5; at s = t both would meet at I0.
    const QVector3D X1(float(-b / 2), 0, 0), X2(float(b / 2), 0, 0), I0(0, float(t), 0);
    // The base rafter's top corners on the side rafters' inner lines, and
    // the left rafter's top cut on the right rafter's inner line.
    const QVector3D I1 = pointDroiteAHauteur(X1, I0, s), I2 = pointDroiteAHauteur(X2, I0, s);
    const QVector3D X0 = intersectionDroites(I0, I2, O0, O1);
    const QVector<QVector3D> Oh = extruder({O0, O1, O2}, -e), Ih = extruder({I0, I1, I2}, -e),
                             Xh = extruder({X0, X1, X2}, -e);

    piece3D *dessus = new piece3D(maillage);
    // In turn the left rafter, the base rafter and the right one, which runs on past the left
    // one's cut to the apex.
    ajouterFace(dessus, Xh[0], Oh[1], Xh[1], Ih[0]);
    ajouterFace(dessus, Xh[1], Xh[2], Ih[2], Ih[1]);
    ajouterFace(dessus, Xh[2], Oh[2], Oh[0], Xh[0]);
    piece3D *dessous = new piece3D(maillage);
    ajouterFace(dessous, X1, O1, X0, I0);
    ajouterFace(dessous, X1, I1, I2, X2);
    ajouterFace(dessous, X2, X0, O0, O2);
    piece3D *exterieur = new piece3D(maillage);
    ajouterFace(exterieur, Xh[0], X0, O1, Oh[1]);
    ajouterFace(exterieur, Xh[1], X1, X2, Xh[2]);
    ajouterFace(exterieur, Oh[2], O2, O0, Oh[0]);
    ajouterFace(exterieur, Oh[1], O1, X1, Xh[1]);
    ajouterFace(exterieur, Xh[2], X2, O2, Oh[2]);
    ajouterFace(exterieur, Oh[0], O0, X0, Xh[0]);
    piece3D *interieur = new piece3D(maillage);
    ajouterFace(interieur, Ih[1], I1, X1, Xh[1]);
    ajouterFace(interieur, Xh[2], X2, I2, Ih[2]);
    ajouterFace(interieur, Ih[0], I0, X0, Xh[0]);
    // The right rafter's whole inner side, including the stretch from I0 to X0 that the left
    // rafter butts against.
    ajouterFace(interieur, Xh[0], X0, X2, Xh[2]);
    ajouterFace(interieur, Xh[1], X1, I0, Ih[0]);
    ajouterFace(interieur, Ih[2], I2, I1, Ih[1]);
    pieces << dessus << dessous << exterieur << interieur;
}
