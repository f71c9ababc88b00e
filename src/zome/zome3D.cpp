/*
 * Turns a computed zome into pieces on two meshes, grouped by row into two lists, the whole job
 * being done while the object is constructed. The view mode and the method choose one of three
 * paths: panels set corner by corner on the rings, copies of one rafter frame per row placed round
 * the axis, or the frame of the selected row alone. The meshes are finalised last, once the pieces
 * have been added. The single-frame path also leaves behind two directions, which the framing
 * reads later to look squarely at the frame.
 */
#include "zome3D.h"

#include "constructeursZome.h"
#include "geometrie.h"
#include "palette.h"

#include <QQuaternion>
#include <cmath>

namespace {

constexpr int nombreCouleursRangees = 16;

// The turn by `angle` about the zome's axis.
QQuaternion tourAxe(double angle)
{
    // A unit quaternion carries the half angle: a quarter turn about z is (cos 45°, 0, 0, sin
    // 45°). Normalising takes out the rounding of the conversion to float.
    return QQuaternion(float(std::cos(angle / 2)), 0, 0, float(std::sin(angle / 2))).normalized();
}

} // namespace

// The calculation must have been run before this call: the geometry is read here, and a later
// change of the zome does not reach the model.
zome3D::zome3D(QObject *parent, const zome *calcul, bool couleursDistinctes, int modeVue,
               int selection)
    : QObject(parent),
      modeleDeuxListes(couleursDistinctes, modeVue, selection),
      calcul(calcul)
{
    construireModele();
}

int zome3D::codeRangee(int i)
{
    // The second modulo keeps the result within 3 to 18 for a negative row too: row 17 gives 3 + 1
    // = 4, row -1 gives 3 + 15 = 18.
    return 3 + ((i % nombreCouleursRangees) + nombreCouleursRangees) % nombreCouleursRangees;
}

void zome3D::construireModele()
{
    // A refused zome has empty results, so reading profil[0] or a row would run out of range.
    if (calcul->geometrieValide()) {
        const int n = calcul->nombreOrdre, r = calcul->rangees, methode = calcul->methode;
        const bool cadres = proprietesMethode(methode).cadres;
        if (modeVue == 0 && methode == methodeSimple) {
            QVector<anneauZome> profil;
            calcul->copierProfil(profil);
            construirePanneaux(profil, n, r);
        } else if (cadres && (modeVue == 0 || modeVue == 1)) {
            QVector<rangeeZome> rangees;
            calcul->copierRangees(rangees);
            const int reelles = calcul->nombreRangeesReelles();
            if (modeVue == 0)
                construireCadres(rangees, n, reelles);
            else
                construireCadreSeul(rangees, reelles);
        }
    }
    // Reached on the empty paths too, so both meshes are finalised whatever was built.
    maillage1->finaliser();
    maillage2->finaliser();
}

void zome3D::ajouterRangee(int liste, QList<piece3D *> &pieces, int i)
{
    ajouterGroupe(liste, pieces, couleurPalette(codeRangee(i)), codeRangee(i));
}

// Each face from its four corners on the rings, the triangles of the last
// row closed by the midpoint of their base on the ground ring. A zome
// closed at the bottom ends with the rhombi that meet at its bottom point:
// its last row has no width and gets no panel.
void zome3D::construirePanneaux(const QVector<anneauZome> &profil, int n, int r)
{
    // Half the angle between two neighbouring vertices of a ring. With n = 12 it is 15°: face 1 of
    // row 0 has its top and bottom at 30° and its sides at 15° and 45°; row 1 is shifted by 15°,
    // so its tops fall on the side corners of row 0.
    const double a = geometrie::PI / n;
    const double H = profil[0].z;
    auto point = [&](int k, double angle) {
        const double R = profil[k].rayonCirconscrit;
        return QVector3D(float(R * std::cos(angle)), float(R * std::sin(angle)),
                         float(profil[k].z - H / 2));
    };
    for (int i = 0; i < calcul->nombreRangeesReelles(); ++i) {
        const double phase = estPair(i) ? 0.0 : a;
        for (int j = 0; j < n; ++j) {
            const double theta = 2 * j * a + phase;
            const QVector3D A = point(i, theta), B = point(i + 1, theta - a),
                            D = point(i + 1, theta + a);
            // The last row of an open zome has i + 1 = r, and ring i + 2 would lie past the end of
            // the profile.
            const QVector3D C = i + 1 < r
                                    ? point(i + 2, theta)
                                    : QVector3D(float(profil[r].rayonInscrit * std::cos(theta)),
                                                float(profil[r].rayonInscrit * std::sin(theta)),
                                                float(profil[r].z - H / 2));
            // A, B, C, D runs counterclockwise seen from outside; A, D, C, B is the same face seen
            // from inside.
            construirePanneau devant(maillage1, A, B, C, D);
            construirePanneau derriere(maillage2, A, D, C, B);
            QList<piece3D *> avant = reserve.adopter(devant.pieces);
            QList<piece3D *> arriere = reserve.adopter(derriere.pieces);
            ajouterRangee(1, avant, i);
            ajouterRangee(2, arriere, i);
        }
    }
}

QList<piece3D *> zome3D::construireCadre(maillage3D *maillage, const rangeeZome &rangee,
                                         bool triangle)
{
    if (triangle) {
        // The triangle frame needs the board thickness as well; the rhombus frame is given its
        // outer diagonals, depth and inner tip-to-tip lengths.
        construireChevronZomeTronque cadre(maillage, rangee.diagonaleVerticale,
                                           rangee.diagonaleHorizontale, calcul->retombee,
                                           rangee.longueurL2, rangee.longueurL3, calcul->epaisseur);
        return reserve.adopter(cadre.pieces);
    }
    construireChevronZome cadre(maillage, rangee.diagonaleVerticale, rangee.diagonaleHorizontale,
                                calcul->retombee, rangee.longueurL2, rangee.longueurL3);
    return reserve.adopter(cadre.pieces);
}

// The frames of a row are one frame turned about the axis: it is built
// once and the others are copies of it. The frame is laid into its face's
// plane, moved to its face, then turned to its place round the axis.
void zome3D::construireCadres(const QVector<rangeeZome> &rangees, int n, int reelles)
{
    const double a = geometrie::PI / n;
    for (int i = 0; i < reelles; ++i) {
        const bool triangle = calcul->estRangeeTriangles(i);
        const int liste = triangle || estPair(i) ? 1 : 2;
        const QList<piece3D *> premier =
            construireCadre(liste == 1 ? maillage1 : maillage2, rangees[i], triangle);
        for (int j = 0; j < n; ++j) {
            QList<piece3D *> pieces = j == 0 ? premier : reserve.dupliquer(premier);
            // The calls stand in the reverse of the order described above, the turn about the axis
            // first and the row's orientation last. Rotations and shifts do not commute, so this
            // order must be kept.
            tournerPiecesQuaternion(pieces, tourAxe(2 * j * a));
            translaterPieces(pieces, rangees[i].centreFace);
            tournerPiecesQuaternion(pieces, rangees[i].orientation);
            ajouterRangee(liste, pieces, i);
        }
    }
}

void zome3D::construireCadreSeul(const QVector<rangeeZome> &rangees, int reelles)
{
    // Leaving here keeps normaleCadre null, which cadrage takes as the sign that there is no frame
    // to face.
    if (selection < 0 || selection >= reelles)
        return;
    const rangeeZome &rangee = rangees[selection];
    QList<piece3D *> pieces =
        construireCadre(maillage1, rangee, calcul->estRangeeTriangles(selection));
    tournerPiecesQuaternion(pieces, rangee.orientation);
    ajouterRangee(1, pieces, selection);
    // Both directions are stored already turned by the row's orientation, like the pieces. On
    // equal diagonals the vertical one, y, is taken as the long side.
    normaleCadre = rangee.orientation.rotatedVector(QVector3D(0, 0, 1));
    longueurCadre = rangee.orientation.rotatedVector(
        rangee.diagonaleVerticale >= rangee.diagonaleHorizontale ? QVector3D(0, 1, 0)
                                                                 : QVector3D(1, 0, 0));
}

cadragePiece zome3D::cadrage() const
{
    if (modeVue != 1 || normaleCadre.isNull())
        return modeleDeuxListes::cadrage();
    cadragePiece c;
    c.sphere = sphere();
    c.normale = normaleCadre.normalized();
    c.longueur = longueurCadre.normalized();
    return c;
}
