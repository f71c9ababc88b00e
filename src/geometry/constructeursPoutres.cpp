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

piece3D *nouvellePiece(maillage3D *maillage, int lissage)
{
    piece3D *piece = new piece3D(maillage);
    piece->lissage = lissage;
    return piece;
}

} // namespace

QVector<QVector3D> pointsArc(double cx, double cy, double rayon, double debut, double fin, double z)
{
    const int segments = nombreSegmentsArc();
    QVector<QVector3D> points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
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
    const QVector<QVector3D> &eAv = exterieurAvant, &iAv = interieurAvant;
    const QVector<QVector3D> &eAr = exterieurArriere, &iAr = interieurArriere;
    const int n = std::min({eAv.size(), iAv.size(), eAr.size(), iAr.size()}) - 1;
    QList<piece3D *> pieces;

    piece3D *avant = nouvellePiece(maillage, 1);
    for (int i = 0; i < n; ++i)
        avant->ajouterQuadrilatere(eAv[i], eAv[i + 1], iAv[i + 1], iAv[i], true, false, true,
                                   false);
    pieces.append(avant);

    piece3D *arriere = nouvellePiece(maillage, 1);
    for (int i = 0; i < n; ++i)
        arriere->ajouterQuadrilatere(iAr[i], iAr[i + 1], eAr[i + 1], eAr[i], true, false, true,
                                     false);
    pieces.append(arriere);

    piece3D *interieur = nouvellePiece(maillage, 1);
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
    debut->ajouterQuadrilatere(iAv[0], iAr[0], eAr[0], eAv[0], true, true, true, true);
    pieces.append(debut);

    piece3D *fin = nouvellePiece(maillage, 1);
    fin->ajouterQuadrilatere(eAv[n], eAr[n], iAr[n], iAv[n], true, true, true, true);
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
    bouts->ajouterQuadrilatere(fond[3], fond[2], fond[1], fond[0], true, true, true, true);
    pieces.append(bouts);

    piece3D *cotes = nouvellePiece(maillage, 0);
    for (int k = 0; k < 4; ++k) {
        const int suivant = (k + 1) % 4;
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
        debutInterieur = std::asin(rapportBorne(std::sin(angleDepart) * rapport));
        finInterieur = deuxBoutsDeNiveau ? geometrie::PI - debutInterieur
                                         : std::acos(rapportBorne(std::cos(angleFin) * rapport));
    }
    const QVector<QVector3D> interieurAvant =
        pointsArc(cx, cy, rayonInterieur, debutInterieur, finInterieur, 0);

    pieces = assemblerPoutreCourbe(maillage, exterieurAvant, interieurAvant,
                                   extruder(exterieurAvant, epaisseur),
                                   extruder(interieurAvant, epaisseur));
}
