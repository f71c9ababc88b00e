/*
 * Builds the meshes of straight and curved beams as lists of pieces. A curved beam starts as arcs
 * sampled into points on the front plane, which are extruded to give the back; the assembly
 * function then pairs the four point rows index by index into faces and end cuts. Plain ends let
 * the front and back be strips of quadrilaterals, while a crease at either end sends both faces
 * through the ear-cutting triangulation. The order of the corners decides which way a face looks,
 * so each back face runs opposite to its front.
 */
#include "constructeursPoutres.h"

#include "geometrie.h"

#include <algorithm>
#include <cmath>

namespace {

// A ratio computed from lengths can land just outside [-1, 1], or past it
// for a beam deeper than its arc allows: the level and plumb cuts then
// reach the end of the range instead of having no angle at all.
double rapportBorne(double rapport)
{
    return std::clamp(rapport, -1.0, 1.0);
}

// The piece is allocated here and only its pointer is handed on, so each caller must put it in the
// list it returns or fills. The box passes a smoothing of 0, the curved beams 1.
piece3D *nouvellePiece(maillage3D *maillage, int lissage)
{
    piece3D *piece = new piece3D(maillage);
    piece->lissage = lissage;
    return piece;
}

// Twice the signed area of the triangle a-b-c seen from +z.
double aireSignee(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    // The float coordinates are widened before the subtraction, so differences and products are
    // taken in double. The points (0,0), (1,0), (0,1) give +1, and the reverse order gives -1.
    return (double(b.x()) - a.x()) * (double(c.y()) - a.y())
           - (double(b.y()) - a.y()) * (double(c.x()) - a.x());
}

// A flat outline at one z laid in triangles by cutting off its ears, each
// turned the way the outline runs (counter-clockwise seen from +z faces
// up); the outline's own edges are wire lines,
// the cuts between its points are not. Points that repeat the one before
// are dropped.
void ajouterContour(piece3D *piece, const QVector<QVector3D> &contour)
{
    // An inner arc shrunk to radius 0 repeats the centre at every step; here it collapses to one
    // corner, which avoids triangles without area.
    QVector<QVector3D> points;
    for (const QVector3D &p : contour)
        if (points.isEmpty() || p != points.last())
            points.append(p);
    if (points.size() > 1 && points.first() == points.last())
        points.removeLast();
    const int n = points.size();
    // Summing the triangles from the origin to each edge gives twice the outline's signed area,
    // wherever the origin lies, so its sign is the turning direction.
    double aire = 0.0;
    for (int i = 0; i < n; ++i)
        aire += aireSignee(QVector3D(), points[i], points[(i + 1) % n]);
    const double sens = aire >= 0.0 ? 1.0 : -1.0;
    const QVector3D normale(0.0f, 0.0f, float(sens));
    // True when two original indices are neighbours on the outline, including the closing edge:
    // with n = 6, points 5 and 0 differ by n - 1.
    auto cote = [&](int a, int b) { return std::abs(a - b) == 1 || std::abs(a - b) == n - 1; };
    QVector<int> restants(n);
    for (int i = 0; i < n; ++i)
        restants[i] = i;
    // Each pass removes exactly one point, ear found or not, so the loop ends after n - 2
    // triangles; an outline of fewer than three points gives none.
    while (restants.size() >= 3) {
        const int m = restants.size();
        // Adding m lets k be -1: with m = 5, that reads the last remaining point, at position 4.
        auto sommet = [&](int k) { return restants[(k + m) % m]; };
        // An ear: a corner turning the outline's way with no other point in
        // its triangle; an outline that folds on itself takes its first.
        int oreille = 0;
        for (int k = 0; k < m; ++k) {
            const QVector3D &a = points[sommet(k - 1)], &b = points[sommet(k)],
                            &c = points[sommet(k + 1)];
            // Corners on a straight line have zero area and are passed over too, not just those
            // turning the wrong way.
            if (!(sens * aireSignee(a, b, c) > 0.0))
                continue;
            bool vide = true;
            // Starting at k + 2 and stopping at k + m - 2 leaves out the triangle's own three
            // corners; with three points left there is nothing to test.
            for (int j = 2; j < m - 1 && vide; ++j) {
                const QVector3D &q = points[sommet(k + j)];
                // A point on the triangle's border blocks the ear, but one that coincides with a
                // corner does not, so an outline touching itself can still be cut.
                vide = q == a || q == b || q == c
                       || !(sens * aireSignee(a, b, q) >= 0.0 && sens * aireSignee(b, c, q) >= 0.0
                            && sens * aireSignee(c, a, q) >= 0.0);
            }
            if (vide) {
                oreille = k;
                break;
            }
        }
        const int ia = sommet(oreille - 1), ib = sommet(oreille), ic = sommet(oreille + 1);
        // The side from c back to a is a fresh cut while other points remain; only in the last
        // triangle can it be an edge of the outline.
        piece->ajouterTriangle(points[ia], points[ib], points[ic], normale, cote(ia, ib),
                               cote(ib, ic), m == 3 && cote(ic, ia));
        restants.remove(oreille);
    }
}

} // namespace

QVector<QVector3D> pointsArc(double cx, double cy, double rayon, double debut, double fin, double z)
{
    const int segments = nombreSegmentsArc();
    QVector<QVector3D> points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        // The step takes the sign of fin - debut, so a clockwise arc needs no special case. From 0
        // to PI in 4 segments, the angles are 0, PI/4, PI/2, 3PI/4 and PI.
        const double angle = debut + i * (fin - debut) / segments;
        points.append(QVector3D(float(cx + rayon * std::cos(angle)),
                                float(cy + rayon * std::sin(angle)), float(z)));
    }
    return points;
}

QList<piece3D *> assemblerPoutreCourbe(maillage3D *maillage,
                                       const QVector<QVector3D> &exterieurAvant,
                                       const QVector<QVector3D> &interieurAvant,
                                       const QVector<QVector3D> &exterieurArriere,
                                       const QVector<QVector3D> &interieurArriere)
{
    return assemblerPoutreCourbe(maillage, exterieurAvant, interieurAvant, exterieurArriere,
                                 interieurArriere, plisPoutre());
}

QList<piece3D *> assemblerPoutreCourbe(maillage3D *maillage,
                                       const QVector<QVector3D> &exterieurAvant,
                                       const QVector<QVector3D> &interieurAvant,
                                       const QVector<QVector3D> &exterieurArriere,
                                       const QVector<QVector3D> &interieurArriere,
                                       const plisPoutre &plis)
{
    const QVector<QVector3D> &eAv = exterieurAvant, &iAv = interieurAvant;
    const QVector<QVector3D> &eAr = exterieurArriere, &iAr = interieurArriere;
    // The shortest arc sets the number of segments and surplus points of the others are ignored.
    // With one point per arc n is 0: the strips stay empty, but the end cuts are still made.
    const int n = std::min({eAv.size(), iAv.size(), eAr.size(), iAr.size()}) - 1;
    const bool plie = plis.debut || plis.fin;
    QList<piece3D *> pieces;
    // A face's outline: along its outer arc, through the crease at the
    // finish end, back along its inner arc, through the crease at the start.
    auto contour = [&](const QVector<QVector3D> &exterieur, const QVector<QVector3D> &interieur,
                       const QVector3D &pliDebut, const QVector3D &pliFin) {
        QVector<QVector3D> points(exterieur.mid(0, n + 1));
        if (plis.fin)
            points.append(pliFin);
        for (int i = n; i >= 0; --i)
            points.append(interieur[i]);
        if (plis.debut)
            points.append(pliDebut);
        return points;
    };

    piece3D *avant = nouvellePiece(maillage, 1);
    // A strip between paired arc points has no place for a crease point, so a crease at one end is
    // enough to switch the whole face to the outline.
    if (plie)
        ajouterContour(avant, contour(eAv, iAv, plis.debutAvant, plis.finAvant));
    else
        for (int i = 0; i < n; ++i)
            avant->ajouterQuadrilatere(eAv[i], eAv[i + 1], iAv[i + 1], iAv[i], true, false, true,
                                       false);
    pieces.append(avant);

    piece3D *arriere = nouvellePiece(maillage, 1);
    if (plie) {
        // Run the other way round, to face the other way.
        QVector<QVector3D> points = contour(eAr, iAr, plis.debutArriere, plis.finArriere);
        // The reversal makes the signed area negative for an outline that ran counter-clockwise,
        // and ajouterContour then gives the normal -z.
        std::reverse(points.begin(), points.end());
        ajouterContour(arriere, points);
    } else
        for (int i = 0; i < n; ++i)
            arriere->ajouterQuadrilatere(iAr[i], iAr[i + 1], eAr[i + 1], eAr[i], true, false, true,
                                         false);
    pieces.append(arriere);

    piece3D *interieur = nouvellePiece(maillage, 1);
    // No wire lines here or on the outer face: the arcs bounding them are already drawn by the
    // front and back faces.
    for (int i = 0; i < n; ++i)
        interieur->ajouterQuadrilatere(iAr[i], iAv[i], iAv[i + 1], iAr[i + 1], false, false, false,
                                       false);
    pieces.append(interieur);

    piece3D *exterieur = nouvellePiece(maillage, 1);
    for (int i = 0; i < n; ++i)
        exterieur->ajouterQuadrilatere(eAr[i + 1], eAv[i + 1], eAv[i], eAr[i], false, false, false,
                                       false);
    pieces.append(exterieur);

    piece3D *debut = nouvellePiece(maillage, 1);
    if (plis.debut) {
        // Both quadrilaterals contain the crease, in opposite directions, which keeps them facing
        // the same side of the cut; the plain cut follows the same order, inner edge to outer.
        debut->ajouterQuadrilatere(iAv[0], iAr[0], plis.debutArriere, plis.debutAvant, true, true,
                                   true, true);
        debut->ajouterQuadrilatere(plis.debutAvant, plis.debutArriere, eAr[0], eAv[0], true, true,
                                   true, true);
    } else {
        debut->ajouterQuadrilatere(iAv[0], iAr[0], eAr[0], eAv[0], true, true, true, true);
    }
    pieces.append(debut);

    piece3D *fin = nouvellePiece(maillage, 1);
    if (plis.fin) {
        // Starts from the outer edge, the reverse of the start cut, because this end faces the
        // other way along the beam.
        fin->ajouterQuadrilatere(eAv[n], eAr[n], plis.finArriere, plis.finAvant, true, true, true,
                                 true);
        fin->ajouterQuadrilatere(plis.finAvant, plis.finArriere, iAr[n], iAv[n], true, true, true,
                                 true);
    } else {
        fin->ajouterQuadrilatere(eAv[n], eAr[n], iAr[n], iAv[n], true, true, true, true);
    }
    pieces.append(fin);
    return pieces;
}

construirePave::construirePave(maillage3D *maillage, double largeur, double hauteur,
                               double profondeur)
{
    const QVector<QVector3D> base = {QVector3D(0, 0, 0), QVector3D(float(largeur), 0, 0),
                                     QVector3D(float(largeur), float(hauteur), 0),
                                     QVector3D(0, float(hauteur), 0)};
    const QVector<QVector3D> fond = extruder(base, profondeur);

    piece3D *bouts = nouvellePiece(maillage, 0);
    bouts->ajouterQuadrilatere(base[0], base[1], base[2], base[3], true, true, true, true);
    // Taken from 3 down to 0 so that the far end faces away from the near one.
    bouts->ajouterQuadrilatere(fond[3], fond[2], fond[1], fond[0], true, true, true, true);
    pieces.append(bouts);

    piece3D *cotes = nouvellePiece(maillage, 0);
    for (int k = 0; k < 4; ++k) {
        const int suivant = (k + 1) % 4;
        // Only the edge from fond to base at the next corner is drawn. The end faces draw their
        // own eight edges, so each of the four long edges appears exactly once.
        cotes->ajouterQuadrilatere(fond[k], fond[suivant], base[suivant], base[k], false, true,
                                   false, false);
    }
    pieces.append(cotes);
}

construireRive::construireRive(maillage3D *maillage, QVector2D centre, double rayon,
                               double epaisseur, double profondeurRive, double angleDepart,
                               double angleFin, bool deuxBoutsDeNiveau)
{
    const double cx = centre.x(), cy = centre.y();
    const QVector<QVector3D> exterieurAvant = pointsArc(cx, cy, rayon, angleDepart, angleFin, 0);

    // A beam as deep as its arc's radius, or deeper, shrinks to the centre:
    // its inner edge keeps the outer edge's angles.
    const double rayonInterieur = std::max(rayon - profondeurRive, 0.0);
    double debutInterieur = angleDepart, finInterieur = angleFin;
    if (rayonInterieur > 0) {
        const double rapport = rayon / rayonInterieur;
        // A level cut needs the inner and outer start points at equal height. With radii 5 and 4
        // and a sine of 0.4, the ratio 1.25 gives 0.5, so both lie 2 above the centre. asin
        // answers within -PI/2 to PI/2, so the start must lie on the +x side.
        debutInterieur = std::asin(rapportBorne(std::sin(angleDepart) * rapport));
        // The level finish mirrors the inner start and does not read angleFin, so the cut is level
        // only if angleFin has the same sine as angleDepart. The plumb cut equates x instead: a
        // cosine of 0.4 becomes 0.5 with the same radii, both points at x = 2 from the centre.
        finInterieur = deuxBoutsDeNiveau ? geometrie::PI - debutInterieur
                                         : std::acos(rapportBorne(std::cos(angleFin) * rapport));
    }
    const QVector<QVector3D> interieurAvant =
        pointsArc(cx, cy, rayonInterieur, debutInterieur, finInterieur, 0);

    pieces = assemblerPoutreCourbe(maillage, exterieurAvant, interieurAvant,
                                   extruder(exterieurAvant, epaisseur),
                                   extruder(interieurAvant, epaisseur));
}
