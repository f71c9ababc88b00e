/*
 * Builds the drawable pieces for one view of the frame and sets them in place. The constructor
 * runs the whole build: it checks the geometry and the view index, then makes a single piece kind,
 * one post or the full ring of pans. Each kind has a builder that is given the mesh maillage1; its
 * pieces go to the reserve, and ajouter puts them in the first list with their colour. Placement
 * calls compose outermost first, so the call written last acts first on a piece and their order
 * matters. The mesh is finalised once, after the last piece.
 */
#include "heliyourte3d.h"

#include "constructeursHeliyourte.h"
#include "palette.h"

#include <cmath>

namespace {

// Palette colour of each kind, in the order of pieceHeliyourte.
constexpr int codes[] = {1, 2, 3, 4, 5, 6, 7};

// Uses the half angle, as a rotation quaternion needs: a quarter turn gives (0.7071, 0, 0.7071,
// 0). Normalising removes the length error left by rounding to float.
QQuaternion autourDeY(double angle)
{
    return QQuaternion(float(std::cos(angle / 2)), 0, float(std::sin(angle / 2)), 0).normalized();
}

QQuaternion autourDeX(double angle)
{
    return QQuaternion(float(std::cos(angle / 2)), float(std::sin(angle / 2)), 0, 0).normalized();
}

// The offset (p, q, c) turned by theta about y, as the rotation of that angle.
QVector3D decalageTourne(double p, double q, double c, double theta)
{
    // A positive angle takes +x towards -z, as autourDeY does: (1, 0, 0) turned by 90 degrees
    // becomes (0, 0, -1).
    return QVector3D(float(p * std::cos(theta) + c * std::sin(theta)), float(q),
                     float(c * std::cos(theta) - p * std::sin(theta)));
}

const QQuaternion quartDeTourY = QQuaternion(0.70710677f, 0, 0.70710677f, 0).normalized();
const QQuaternion demiTourX = QQuaternion(1.7948966e-9f, 1, 0, 0).normalized();

} // namespace

int codeCouleurPiece(pieceHeliyourte piece)
{
    // The enum value is the index, with no range check, so the array must keep the enum's order:
    // SecondeCroix, value 6, reads the seventh entry.
    return codes[int(piece)];
}

// Where pieceSeule is false the kind is a filler that construireModele does not read. The caller
// checks the index first, since none is checked here.
const proprietesVueHeliyourte &proprietesVue(vueHeliyourte vue)
{
    // In the order of vueHeliyourte.
    static const proprietesVueHeliyourte proprietes[] = {
        {false, pieceHeliyourte::Traverse},     {true, pieceHeliyourte::Traverse},
        {true, pieceHeliyourte::PremiereCroix}, {false, pieceHeliyourte::MontantA},
        {true, pieceHeliyourte::MontantA},      {true, pieceHeliyourte::MontantB},
        {true, pieceHeliyourte::MontantC},      {true, pieceHeliyourte::Perche},
    };
    return proprietes[int(vue)];
}

heliyourte3d::heliyourte3d(QObject *parent, const heliyourte *calcul, bool couleursDistinctes,
                           int modeVue, int selection)
    : QObject(parent),
      modeleDeuxListes(couleursDistinctes, modeVue, selection),
      calcul(calcul)
{
    construireModele();
}

void heliyourte3d::construireModele()
{
    // The range test comes before the cast because proprietesVue indexes an eight-row table with
    // the result.
    if (calcul->geometrieValide() && modeVue >= 0 && modeVue <= 7) {
        const vueHeliyourte vue = vueHeliyourte(modeVue);
        const proprietesVueHeliyourte &proprietes = proprietesVue(vue);
        if (proprietes.pieceSeule) {
            QList<piece3D *> pieces = construirePieces(proprietes.piece);
            ajouter(pieces, proprietes.piece);
        } else if (vue == vueHeliyourte::Yourte) {
            construireYourte();
        } else {
            construirePoteau();
        }
    }
    // Also runs when nothing was built, so an empty model is finalised like a full one.
    maillage1->finaliser();
}

// The builder is a local that dies at the end of its case, so the reserve adopts the pieces before
// returning them. Both cross kinds share one builder; only their placement and colour differ.
QList<piece3D *> heliyourte3d::construirePieces(pieceHeliyourte piece)
{
    switch (piece) {
    case pieceHeliyourte::Traverse: {
        construireTraverse b(maillage1, calcul);
        return reserve.adopter(b.pieces);
    }
    case pieceHeliyourte::MontantA: {
        construireMontantA b(maillage1, calcul);
        return reserve.adopter(b.pieces);
    }
    case pieceHeliyourte::MontantC: {
        construireMontantC b(maillage1, calcul);
        return reserve.adopter(b.pieces);
    }
    case pieceHeliyourte::MontantB: {
        construireMontantB b(maillage1, calcul);
        return reserve.adopter(b.pieces);
    }
    case pieceHeliyourte::Perche: {
        construirePerche b(maillage1, calcul);
        return reserve.adopter(b.pieces);
    }
    case pieceHeliyourte::PremiereCroix:
    case pieceHeliyourte::SecondeCroix: {
        construireCroix b(maillage1, calcul);
        return reserve.adopter(b.pieces);
    }
    }
    return {};
}

void heliyourte3d::ajouter(QList<piece3D *> &pieces, pieceHeliyourte piece)
{
    ajouterGroupe(1, pieces, couleurPalette(codeCouleurPiece(piece)), codeCouleurPiece(piece));
}

// Every pan's pieces are the same boards: each kind is built once and the
// pans hold placed copies of it.
void heliyourte3d::construireYourte()
{
    const pieceHeliyourte ordre[] = {pieceHeliyourte::Traverse,    pieceHeliyourte::MontantA,
                                     pieceHeliyourte::MontantC,    pieceHeliyourte::MontantB,
                                     pieceHeliyourte::Perche,      pieceHeliyourte::PremiereCroix,
                                     pieceHeliyourte::SecondeCroix};
    QList<piece3D *> modeles[7];
    for (int i = 0; i < calcul->nombrePans; ++i) {
        for (pieceHeliyourte piece : ordre) {
            QList<piece3D *> &modele = modeles[int(piece)];
            QList<piece3D *> pieces;
            // The first pan uses the model pieces themselves, not copies, so placing them moves
            // the objects later handed to dupliquer. A kind that yields no piece stays empty and
            // is tried again in the next pan.
            if (modele.isEmpty()) {
                modele = construirePieces(piece);
                pieces = modele;
            } else {
                pieces = reserve.dupliquer(modele);
            }
            placerDansPan(pieces, piece, i);
            ajouter(pieces, piece);
        }
    }
}

void heliyourte3d::placerDansPan(QList<piece3D *> &pieces, pieceHeliyourte piece, int pan) const
{
    const heliyourte &h = *calcul;
    const double R = h.rayon, a = h.anglePan;
    // The pan's corner at radius R, half a pan angle from the -x axis. With R = 3 and a = 30
    // degrees it is (-2.898, 0, 0.776); the turn by pan * a carries it on to the other corners.
    const QVector3D K(float(-R * std::cos(a / 2)), 0, float(R * std::sin(a / 2)));
    const double w = h.retombeeMontants, tAC = h.epaisseurMontantsAC, tB = h.epaisseurMontantB;
    const QVector3D poteau(float(w / 2), float(h.hauteurMur / 2), 0);
    const float cote = float(tAC / 2 + tB / 2);
    const double y1 = h.contourCroix[1].y();
    tournerPiecesQuaternion(pieces, autourDeY(pan * a));
    switch (piece) {
    case pieceHeliyourte::Traverse: {
        // The bar's axis runs from the middle of upright C's depth and
        // thickness at the plan angle; its middle, halfway along its V
        // face, in the post's frame (x across the post, z through it).
        const double th = h.angleTraverse;
        const double milieu = h.debutTraverse + h.longueurTraverseV / 2;
        const double ox = w / 2 - milieu * std::sin(th);
        const double oz = -((tAC + tB) / 2 + milieu * std::cos(th));
        // Turns (ox, oz) back by th; decalageTourne turns it forward by the same angle, so the net
        // shift is (ox, q, oz). Both steps must keep the same angle.
        const double p = ox * std::cos(th) - oz * std::sin(th);
        const double c = ox * std::sin(th) + oz * std::cos(th);
        const double q = h.hauteurTenonTraverse + h.trouTraverseA.debut;
        translaterPieces(pieces, decalageTourne(p, q, c, h.angleTraverse));
        translaterPieces(pieces, K);
        tournerPiecesQuaternion(pieces, autourDeY(h.angleTraverse));
        tournerPiecesQuaternion(pieces, quartDeTourY);
        break;
    }
    case pieceHeliyourte::MontantA:
    case pieceHeliyourte::MontantC:
        translaterPieces(pieces,
                         QVector3D(0, 0, piece == pieceHeliyourte::MontantA ? cote : -cote));
        translaterPieces(pieces, poteau);
        translaterPieces(pieces, K);
        break;
    case pieceHeliyourte::MontantB:
        translaterPieces(pieces, poteau);
        translaterPieces(pieces, K);
        break;
    case pieceHeliyourte::Perche:
        translaterPieces(pieces, QVector3D(float(h.centrePercheX), float(h.centrePercheY),
                                           float(-h.epaisseurPerche)));
        translaterPieces(pieces, K);
        break;
    case pieceHeliyourte::PremiereCroix:
        translaterPieces(pieces, K);
        // The reference height brings contour point 1 onto the axis of the tilt. The second
        // element is turned over by demiTourX, which flips y, hence the opposite sign there.
        placerCroix(pieces, h.angleCroixPlan1, -h.angleCroix, h.retombeeCroix / 2 - y1,
                    h.milieuCroixC1, h.hauteurCroix1);
        break;
    case pieceHeliyourte::SecondeCroix:
        translaterPieces(pieces, K);
        placerCroix(pieces, h.angleCroixPlan2, h.angleCroix, y1 - h.retombeeCroix / 2,
                    h.milieuCroixC2, h.hauteurCroix2);
        tournerPiecesQuaternion(pieces, demiTourX);
        break;
    }
}

// A cross element in its pan: its middle plane upright along the plan
// angle through the middle of upright C's thickness at the opening's
// mid-depth `profondeur`, its end's reference point at `hauteur` on the
// face between B and C, the element tilted in its own plane.
void heliyourte3d::placerCroix(QList<piece3D *> &pieces, double plan, double inclinaison,
                               double hauteurReference, double profondeur, double hauteur) const
{
    const heliyourte &h = *calcul;
    const double t = h.epaisseurMontantsAC;
    // The element's plane drifts by t / 2 * tan(plan) between the face and the middle of C, so
    // that much is added here to meet `profondeur` at mid-thickness. With t = 0.04 and 30 degrees
    // it is 0.0115.
    translaterPieces(pieces, QVector3D(float(profondeur + t / 2 * std::tan(plan)), float(hauteur),
                                       float(-h.epaisseurMontantB / 2)));
    tournerPiecesQuaternion(pieces, autourDeY(plan));
    tournerPiecesQuaternion(pieces, autourDeX(inclinaison));
    // After the quarter turn the board lies along z, centred; moving it back by half its length
    // puts its start on the tilt axis.
    translaterPieces(pieces, QVector3D(0, float(hauteurReference), float(-h.longueurCroix / 2)));
    tournerPiecesQuaternion(pieces, quartDeTourY);
}

// Uprights A and C on either side of B, each touching it.
void heliyourte3d::construirePoteau()
{
    const float cote = float(calcul->epaisseurMontantsAC / 2 + calcul->epaisseurMontantB / 2);
    const struct
    {
        pieceHeliyourte piece;
        float z;
    } montants[] = {{pieceHeliyourte::MontantA, cote},
                    {pieceHeliyourte::MontantC, -cote},
                    {pieceHeliyourte::MontantB, 0.0f}};
    for (const auto &m : montants) {
        // Uses the builders of the full frame, but without K or the `poteau` shift, so the post
        // stays about the origin.
        QList<piece3D *> pieces = construirePieces(m.piece);
        translaterPieces(pieces, QVector3D(0, 0, m.z));
        ajouter(pieces, m.piece);
    }
}
