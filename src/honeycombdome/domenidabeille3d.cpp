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
      modeleDeuxListes(couleursDistinctes, modeVue, selection),
      calcul(calcul)
{
    construireModele();
}

void domenidabeille3d::construireModele()
{
    if (calcul->geometrieValide()) {
        QVector<typeChevronDome> types;
        calcul->typesChevrons(types);
        if (modeVue == 0)
            construireDome(calcul->anneaux(), types);
        else if (modeVue == 1 && selection >= 0 && selection < types.size())
            construireChevronSeul(types[selection]);
    }
    maillage1->finaliser();
    maillage2->finaliser();
}

void domenidabeille3d::construireDome(const anneauxDome &anneaux,
                                      const QVector<typeChevronDome> &types)
{
    const float D = anneaux.diametreSol, S = anneaux.epaisseurSabliere,
                Di = anneaux.diametreInterieurSabliere;
    const float T = anneaux.diametreTonoo, eT = anneaux.epaisseurTonoo, rT = anneaux.retombeeTonoo;
    const float n = anneaux.nombreLosanges, H = anneaux.hauteur;
    const QVector3D descente(0, 0, -H * 0.5f);

    construireAnneau constructeurSabliere(maillage1, rayonInterieurBorne(Di * 0.5, D * 0.5),
                                          D * 0.5, S);
    QList<piece3D *> sabliere = reserve.adopter(constructeurSabliere.pieces);
    translaterPieces(sabliere, descente);
    construireAnneau constructeurTonoo(maillage1, rayonInterieurBorne(T * 0.5 - eT, T * 0.5),
                                       T * 0.5, rT);
    QList<piece3D *> tonoo = reserve.adopter(constructeurTonoo.pieces);
    translaterPieces(tonoo, descente);
    translaterPieces(tonoo, QVector3D(0, 0, H - rT));
    ajouterGroupe(1, sabliere, couleurPoutres, codeAnneaux);
    ajouterGroupe(1, tonoo, couleurPoutres, codeAnneaux);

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
                premier = reserve.adopter(chevron.pieces);
                pieces = premier;
            } else {
                pieces = reserve.dupliquer(premier);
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
    construireChevronDome constructeur(maillage1, type);
    QList<piece3D *> chevron = reserve.adopter(constructeur.pieces);
    // The middle of the board's box at the origin, the board in the
    // attitude it has in the dome, then stood up for the detail view.
    const QVector3D centrage(-0.5f * type.rectangle[typeChevronDome::rectC].x(),
                             -0.5f * type.rectangle[typeChevronDome::rectA].y(),
                             float(0.5 * type.epaisseurPlanche));
    const QQuaternion quartY = QQuaternion(0.70710677f, 0, -0.70710677f, 0).normalized();
    const QQuaternion quartX = QQuaternion(0.70710677f, -0.70710677f, 0, 0).normalized();
    tournerPiecesQuaternion(chevron, quartY);
    tournerPiecesQuaternion(chevron, quartX);
    tournerPiecesQuaternion(chevron, type.rotationPose);
    translaterPieces(chevron, centrage);
    ajouterGroupe(1, chevron, couleurPalette(codeType(selection)), codeType(selection));
}
