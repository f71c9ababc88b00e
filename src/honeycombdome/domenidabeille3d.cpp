#include "domenidabeille3d.h"

#include "constructeursDome.h"
#include "geometrie.h"
#include "modele3D.h"
#include "palette.h"

#include <QQuaternion>
#include <algorithm>
#include <cmath>

namespace {

constexpr int codeAnneaux = 0;
// The palette's entries: a type index beyond them names the colour it
// shows, so that every material of the OBJ text exists in the palette.
constexpr int nombreCouleursPalette = 76;

int codeType(int t)
{
    return t % nombreCouleursPalette;
}

// An inner radius that lies beyond the outer one or below the axis (a
// tonoo thicker than its radius) would turn the ring inside out: the ring
// is then filled from the axis or reduced to its outer cylinder.
double rayonInterieurBorne(double interieur, double exterieur)
{
    return std::clamp(interieur, 0.0, std::max(exterieur, 0.0));
}

} // namespace

domenidabeille3d::domenidabeille3d(QObject *parent, const domenidabeille *calcul,
                                   bool couleursDistinctes, int modeVue, int selection)
    : QObject(parent),
      couleursDistinctes(couleursDistinctes),
      modeVue(modeVue),
      selection(selection),
      couleurUnie(couleurPalette(0)),
      couleurPoutres(couleurPalette(0)),
      calcul(calcul),
      maillage1(new maillage3D),
      maillage2(new maillage3D)
{
    construireModele();
}

domenidabeille3d::~domenidabeille3d()
{
    qDeleteAll(listePieces1);
    qDeleteAll(listePieces2);
    delete maillage1;
    delete maillage2;
}

void domenidabeille3d::ajouterGroupe(int liste, QList<piece3D *> &pieces, const QColor &couleur,
                                     int code)
{
    const int codeGroupe = couleursDistinctes ? code : codeAnneaux;
    const QColor &c = couleursDistinctes ? couleur : couleurUnie;
    if (liste == 1)
        ::ajouterGroupe(listePieces1, taillesGroupes1, codesCouleurs1, pieces, c, codeGroupe);
    else
        ::ajouterGroupe(listePieces2, taillesGroupes2, codesCouleurs2, pieces, c, codeGroupe);
}

void domenidabeille3d::construireModele()
{
    if (calcul->geometrieValide()) {
        QVector<QVector3D> anneaux;
        calcul->donneesAnneaux(anneaux);
        QVector<typeChevronDome> types;
        calcul->typesChevrons(types);
        if (modeVue == 0)
            construireDome(anneaux, types);
        else if (modeVue == 1 && selection >= 0 && selection < types.size())
            construireChevronSeul(types[selection]);
    }
    maillage1->finaliser();
    maillage2->finaliser();
}

void domenidabeille3d::construireDome(const QVector<QVector3D> &anneaux,
                                      const QVector<typeChevronDome> &types)
{
    const float D = anneaux[0].x(), S = anneaux[0].y(), Di = anneaux[0].z();
    const float T = anneaux[1].x(), eT = anneaux[1].y(), rT = anneaux[1].z();
    const float n = anneaux[2].x(), H = anneaux[2].y();
    const QVector3D descente(0, 0, -H * 0.5f);

    construireAnneau sabliere(maillage1, rayonInterieurBorne(Di * 0.5, D * 0.5), D * 0.5, S);
    translaterPieces(sabliere.pieces, descente);
    construireAnneau tonoo(maillage1, rayonInterieurBorne(T * 0.5 - eT, T * 0.5), T * 0.5, rT);
    translaterPieces(tonoo.pieces, descente);
    translaterPieces(tonoo.pieces, QVector3D(0, 0, H - rT));
    ajouterGroupe(1, sabliere.pieces, couleurPoutres, codeAnneaux);
    ajouterGroupe(1, tonoo.pieces, couleurPoutres, codeAnneaux);

    for (int t = 0; t < types.size(); ++t) {
        const typeChevronDome &type = types[t];
        const bool gauche = type.pencheAGauche != 0;
        const int liste = gauche ? 2 : 1;
        // Every rafter of a type is the same board: it is built once and
        // the other rafters of the ring are copies of it.
        QList<piece3D *> premier;
        for (int k = 0; float(k) < n; ++k) {
            QList<piece3D *> pieces;
            if (premier.isEmpty()) {
                construireChevronDome chevron(gauche ? maillage2 : maillage1, type);
                premier = chevron.pieces;
                pieces = chevron.pieces;
            } else {
                pieces = dupliquerPieces(premier);
            }
            // The board goes back where its type lies in the dome, then
            // round the axis to its place in the ring, then down by half
            // the height.
            const double phi = ((k + k) * geometrie::PI / n) * 0.5;
            const QQuaternion tour =
                QQuaternion(float(std::cos(phi)), 0, 0, float(std::sin(phi))).normalized();
            translaterPieces(pieces, descente);
            tournerPiecesQuaternion(pieces, tour);
            tournerPiecesQuaternion(pieces, type.rotationPose);
            translaterPieces(pieces, type.translationPose);
            ajouterGroupe(liste, pieces, couleurPalette(codeType(t)), codeType(t));
        }
    }
}

void domenidabeille3d::construireChevronSeul(const typeChevronDome &type)
{
    construireChevronDome chevron(maillage1, type);
    // The middle of the board's box at the origin, the board in the
    // attitude it has in the dome, then stood up for the detail view.
    const QVector3D centrage(-0.5f * type.rectangle[2].x(), -0.5f * type.rectangle[0].y(),
                             float(0.5 * type.epaisseurPlanche));
    const QQuaternion quartY = QQuaternion(0.70710677f, 0, -0.70710677f, 0).normalized();
    const QQuaternion quartX = QQuaternion(0.70710677f, -0.70710677f, 0, 0).normalized();
    tournerPiecesQuaternion(chevron.pieces, quartY);
    tournerPiecesQuaternion(chevron.pieces, quartX);
    tournerPiecesQuaternion(chevron.pieces, type.rotationPose);
    translaterPieces(chevron.pieces, centrage);
    ajouterGroupe(1, chevron.pieces, couleurPalette(codeType(selection)), codeType(selection));
}

void domenidabeille3d::dessiner(bool filaire) const
{
    dessinerPieces(*maillage1, listePieces1, filaire);
    dessinerPieces(*maillage2, listePieces2, filaire);
}

QString domenidabeille3d::texteObj() const
{
    return texteObjModele({listePieces1, *maillage1, taillesGroupes1, codesCouleurs1},
                          {listePieces2, *maillage2, taillesGroupes2, codesCouleurs2});
}
