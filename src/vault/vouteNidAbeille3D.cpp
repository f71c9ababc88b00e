/*
 * Builds the drawable pieces of a honeycomb vault, or of one of its rafters, from the results of
 * the vault calculation. The constructor fills the colours, works out the turns that set a flat
 * board into the vault, and hands them to the step for the view mode. Each step builds pieces on
 * one of two mesh stores, places them through their matrices and adds them as a coloured group to
 * the list of the same number. Identical rafters are built once per store and then duplicated.
 * Both stores are finalised last, after the pieces are in place.
 */
#include "vouteNidAbeille3D.h"

#include "constructeursChevrons.h"
#include "constructeursPoutres.h"
#include "geometrie.h"
#include "modele3D.h"
#include "palette.h"
#include "vouteNidAbeille.h"

#include <QMatrix4x4>
#include <QVector4D>
#include <cmath>

namespace {

constexpr int nombreCouleursTypes = 16;
// Colour codes of the kinds of piece; a truncated type's code is its entry
// of the type colours plus premierCodeType.
constexpr int codePoutres = 0;
constexpr int codeChevronsDroite = 1;
constexpr int codeChevronsGauche = 2;
constexpr int premierCodeType = 3;

// Turn by phi about the vault's axis z.
QQuaternion tourAxe(double phi)
{
    // A quaternion holds the cosine and sine of half the angle, scalar part first: phi = pi/2
    // gives about (0.7071, 0, 0, 0.7071).
    return QQuaternion(float(std::cos(phi / 2.0)), 0, 0, float(std::sin(phi / 2.0))).normalized();
}

QMatrix4x4 matriceColonnes(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    QMatrix4x4 m;
    m.setColumn(0, QVector4D(a, 0));
    m.setColumn(1, QVector4D(b, 0));
    m.setColumn(2, QVector4D(c, 0));
    return m;
}

QVector3D symetriqueZ(const QVector3D &v)
{
    // A reflection, not a turn: mirroring all three axes of a frame would change its handedness,
    // and no quaternion could express the result.
    return QVector3D(v.x(), v.y(), -v.z());
}

// A point of the vault's arc at angle theta, worked out in double precision
// (the arc's centre lies hundreds of metres off on flat vaults).
QVector3D pointArc(double rayon, double theta, double cx, double cy, double z)
{
    return QVector3D(float(rayon * std::cos(theta) + cx), float(rayon * std::sin(theta) + cy),
                     float(z));
}

// The placement of one rafter copy: to its node, along the depth, down by
// half the height, after the turn that sets the board in the vault (the
// turn acts first on the piece's own coordinates). The pieces leave their
// builder with the identity matrix.
void placer(QList<piece3D *> &pieces, const QVector3D &noeud, float profondeur,
            const QVector3D &descente, const QQuaternion &tour)
{
    QMatrix4x4 m;
    m.translate(noeud);
    m.translate(QVector3D(0, 0, profondeur));
    m.translate(descente);
    m.rotate(tour);
    // m goes to the right of the matrix the piece already holds, so placing the same piece twice
    // would compound both placements.
    for (piece3D *piece : qAsConst(pieces))
        piece->matrice *= m;
}

} // namespace

vouteNidAbeille3D::vouteNidAbeille3D(QObject *parent, const vouteNidAbeille *calcul,
                                     bool couleursDistinctes, int modeVue, int selection)
    : QObject(parent),
      modeleDeuxListes(couleursDistinctes, modeVue, selection),
      couleurChevronsDroite(couleurPalette(1)),
      couleurChevronsGauche(couleurPalette(2)),
      calcul(calcul)
{
    couleursTypes.resize(nombreCouleursTypes);
    for (int i = 0; i < nombreCouleursTypes; ++i)
        couleursTypes[i] = couleurPalette(i + premierCodeType);
    // Runs last because it reads the colours filled just above and the mode and selection held by
    // the base class.
    construireModele();
}

int vouteNidAbeille3D::entreeCouleurType(int t) const
{
    // Type 17 shares entry 1 with type 1, hence code 4. The whole vault and the single-type view
    // both use this, so a type keeps its colour.
    return t % couleursTypes.size();
}

void vouteNidAbeille3D::construireModele()
{
    // A vault that could not be computed has nothing to show, and a
    // selection outside the type list names no rafter.
    const bool selectionValide =
        selection >= 0 && selection < calcul->nombreTypesChevronsTronques();
    // Modes 0 to 2 ignore the selection; mode 3 uses it as an index and so needs it checked first.
    // When the test fails nothing is added, but the stores are still finalised below.
    if (calcul->geometrieValide() && modeVue >= 0 && modeVue <= 3
        && (modeVue != 3 || selectionValide)) {
        orientations o;
        o.demiTour = QQuaternion(float(std::cos(geometrie::PI_SUR_2)), 0, 1, 0).normalized();
        o.quartDeTour = QQuaternion(0.70710677f, 0, -0.70710677f, 0).normalized();
        // The rotation taking the board's direction from VA to VD onto the
        // rafter's direction from corner VA to corner VD, and the board's
        // normal onto the rafter's plane normal; the left-leaning rafter is
        // its mirror image in z.
        const auto &coins = calcul->coinsChevron();
        const QVector3D u = (coins[coinVD] - coins[coinVA]).normalized();
        const QVector3D n = calcul->normalesChevrons()[0].normalized();
        const QVector3D v = (calcul->pointVD() - calcul->pointVA()).normalized();
        const QVector3D w = QVector3D::crossProduct(u, n).normalized();
        const QVector3D k(0, 0, 1);
        const QMatrix4x4 MA = matriceColonnes(u, n, w);
        const QMatrix4x4 MB = matriceColonnes(v, k, QVector3D::crossProduct(v, k).normalized());
        // MB takes the unit axes to the board frame, so its inverse followed by MA takes v to u
        // and k to n.
        o.penchesDroite = quaternionDepuisMatrice(MA * MB.inverted()).normalized();
        // Mirroring reverses the sense of a cross product, so the third column is minus the mirror
        // image of w: (-wx, -wy, wz). With the plain mirror image the matrix would be a reflection
        // and have no quaternion.
        const QMatrix4x4 MAg =
            matriceColonnes(symetriqueZ(u), symetriqueZ(n), QVector3D(-w.x(), -w.y(), w.z()));
        const QMatrix4x4 MBg = matriceColonnes(v, -k, QVector3D::crossProduct(v, -k).normalized());
        o.penchesGauche = quaternionDepuisMatrice(MAg * MBg.inverted()).normalized();

        if (modeVue == 0) {
            construireVoute(o);
        } else if (modeVue == 1) {
            construireChevronCourbe chevron(maillage1, calcul->chevronCourbe(),
                                            calcul->chevronExact(), true);
            QList<piece3D *> pieces = reserve.adopter(chevron.pieces);
            // The right-hand factor acts first: the board takes its lean, then the quarter turn.
            // No node placement follows, unlike in the whole vault.
            tournerPiecesQuaternion(pieces, o.quartDeTour * o.penchesGauche);
            ajouterGroupe(1, pieces, couleurChevronsGauche, codeChevronsGauche);
        } else if (modeVue == 2) {
            construireChevronCourbe chevron(maillage1, calcul->chevronCourbe(),
                                            calcul->chevronExact(), false);
            QList<piece3D *> pieces = reserve.adopter(chevron.pieces);
            tournerPiecesQuaternion(pieces, o.quartDeTour * o.penchesDroite);
            ajouterGroupe(1, pieces, couleurChevronsDroite, codeChevronsDroite);
        } else {
            const typeChevronTronque &type = calcul->typesChevronsTronques()[selection];
            construireChevronTronque chevron(maillage1, calcul->chevronExact(), type);
            QList<piece3D *> pieces = reserve.adopter(chevron.pieces);
            const bool gauche = proprietes(type.genre).pencheAGauche;
            tournerPiecesQuaternion(pieces,
                                    o.quartDeTour * (gauche ? o.penchesGauche : o.penchesDroite));
            const int entree = entreeCouleurType(selection);
            ajouterGroupe(1, pieces, couleursTypes[entree], entree + premierCodeType);
        }
    }
    // Both stores are finalised on every path, even when no piece was built or only store 1 was
    // used.
    maillage1->finaliser();
    maillage2->finaliser();
}

void vouteNidAbeille3D::construireVoute(const orientations &o)
{
    construirePoutres(o);
    construireChevrons(o, false);
    construireChevrons(o, true);
    construireTronques(o, false);
    construireTronques(o, true);
}

void vouteNidAbeille3D::construirePoutres(const orientations &o)
{
    const vouteNidAbeille &v = *calcul;
    const float P = float(v.profondeur()), S = float(v.epaisseurSabliere()),
                wS = float(v.largeurSabliere());
    const float L = float(v.portee()), eR = float(v.epaisseurRive());
    const float F2 = float(v.epaisseurFaitiere() * 0.5), hF = float(v.retombeeFaitiere()),
                H = float(v.hauteur());
    const bool deuxMoities = v.typeVoute() == 0 || v.typeVoute() == 2;
    const QVector3D descente(0, -H * 0.5f, 0);

    auto pave = [&](maillage3D *maillage, float largeur, float hauteur, const QVector3D &position) {
        construirePave constructeur(maillage, largeur, hauteur, P);
        QList<piece3D *> pieces = reserve.adopter(constructeur.pieces);
        translaterPieces(pieces, position);
        translaterPieces(pieces, descente);
        return pieces;
    };
    // The x positions are those of each box's left edge: with L = 6 and wS = 0.2 the plates start
    // at 2.8 and -3, flush with the outer span. The ridge box, 2 * F2 wide, starts at -F2 and so
    // straddles x = 0.
    QList<piece3D *> sabliereDroite = pave(maillage1, wS, S, QVector3D(L * 0.5f - wS, 0, P * 0.5f));
    QList<piece3D *> sabliereGauche = pave(maillage2, wS, S, QVector3D(-L * 0.5f, 0, P * 0.5f));
    QList<piece3D *> faitiere;
    if (deuxMoities)
        faitiere = pave(maillage1, 2 * F2, hF, QVector3D(-F2, H - hF, P * 0.5f));

    // Both ends of the vault, on each half.
    const bool sansFaitiere = v.typeVoute() == 1;
    // The end beams use P/2 and -P/2 + eR: for P = 5 and eR = 0.1, 2.5 and -2.4. The one-sided
    // shift by the thickness keeps the far beam within the vault's depth.
    auto rive = [&](maillage3D *maillage, bool demiTour, float z) {
        construireRive constructeur(maillage, v.centreArc(), float(v.rayon()), eR,
                                    float(v.profondeurRive()), float(v.angleDepart()),
                                    float(v.angleFin()), sansFaitiere);
        QList<piece3D *> pieces = reserve.adopter(constructeur.pieces);
        if (demiTour)
            tournerPiecesQuaternion(pieces, o.demiTour);
        translaterPieces(pieces, QVector3D(0, 0, z));
        translaterPieces(pieces, descente);
        return pieces;
    };
    QList<piece3D *> riveAvantDroite = rive(maillage1, false, P * 0.5f);
    QList<piece3D *> riveArriereDroite = rive(maillage1, false, -P * 0.5f + eR);
    QList<piece3D *> riveArriereGauche = rive(maillage2, true, P * 0.5f);
    QList<piece3D *> riveAvantGauche = rive(maillage2, true, -P * 0.5f + eR);

    // List number and mesh store go together: pieces built on maillage1 go to list 1, those on
    // maillage2 to list 2.
    ajouterGroupe(1, sabliereDroite, couleurPoutres, codePoutres);
    if (deuxMoities)
        ajouterGroupe(1, faitiere, couleurPoutres, codePoutres);
    ajouterGroupe(1, riveAvantDroite, couleurPoutres, codePoutres);
    ajouterGroupe(1, riveArriereDroite, couleurPoutres, codePoutres);
    ajouterGroupe(2, riveArriereGauche, couleurPoutres, codePoutres);
    ajouterGroupe(2, riveAvantGauche, couleurPoutres, codePoutres);
    ajouterGroupe(2, sabliereGauche, couleurPoutres, codePoutres);
}

// Gathers what placerCopie needs to turn an arc index and a depth index into a position, for one
// lean. Depth index 0 stands at g.z, and rising indices move towards -z.
vouteNidAbeille3D::grilleChevrons vouteNidAbeille3D::grille(const orientations &o,
                                                            bool pencheAGauche) const
{
    const vouteNidAbeille &v = *calcul;
    // Depth of the first right-leaning node from the vault's mid-plane.
    const double z0 = v.profondeur() * 0.5 - v.epaisseurRive() - v.distanceNoeudRiveGauche();
    grilleChevrons g;
    g.pasProfondeur = v.pasProfondeur();
    // The left-leaning rafters stand half a step further along the arc and
    // half a step back along the depth.
    g.z = pencheAGauche ? z0 - v.demiPasProfondeur() : z0;
    g.decalageAngle = pencheAGauche ? v.demiPasAngulaire() : 0.0;
    g.pasAngulaire = v.pasAngulaire();
    g.angleSabliere = v.angleNoeudSabliere();
    g.rayon = v.rayon();
    const vouteNidAbeille::standardExact exact = v.chevronExact();
    g.cx = exact.cx;
    g.cy = exact.cy;
    g.descente = QVector3D(0, -float(v.hauteur()) * 0.5f, 0);
    g.deuxMoities = v.typeVoute() == 0 || v.typeVoute() == 2;
    g.penche = pencheAGauche ? o.penchesGauche : o.penchesDroite;
    return g;
}

void vouteNidAbeille3D::placerCopie(const grilleChevrons &g, const orientations &o, int a, int b,
                                    QList<piece3D *> (&premiers)[2],
                                    const std::function<QList<piece3D *>(maillage3D *)> &construire,
                                    const QColor &couleur, int code)
{
    // An empty list means that no board exists yet on this store. The first board built is itself
    // placed as a copy, and its list stays as the pattern for later calls, so construire has to
    // return at least one piece or it runs again each time.
    auto exemplaire = [&](maillage3D *maillage, QList<piece3D *> &premier) {
        if (!premier.isEmpty())
            return reserve.dupliquer(premier);
        premier = construire(maillage);
        return premier;
    };
    const double theta = a * g.pasAngulaire + (g.angleSabliere + g.decalageAngle);
    // The turn leaves out angleSabliere, since g.penche already fits a rafter at the first node.
    // With steps of 0.1, a = 2, an offset of 0.05 and a plate angle of 0.2, theta is 0.45 but the
    // turn only 0.25.
    const QQuaternion tour = tourAxe(a * g.pasAngulaire + g.decalageAngle);
    const QVector3D noeud = pointArc(g.rayon, theta, g.cx, g.cy, g.z);

    QList<piece3D *> pieces = exemplaire(maillage1, premiers[0]);
    placer(pieces, noeud, float(-b * g.pasProfondeur), g.descente, tour * g.penche);
    ajouterGroupe(1, pieces, couleur, code);
    if (g.deuxMoities) {
        QList<piece3D *> miroir = exemplaire(maillage2, premiers[1]);
        // The second half is the first turned half round about y, so x, z and the direction of the
        // depth steps change sign while y stays; the same half turn is put in front of the
        // rafter's own turn.
        placer(miroir, QVector3D(-noeud.x(), noeud.y(), float(-g.z)), float(b * g.pasProfondeur),
               g.descente, (o.demiTour * tour) * g.penche);
        ajouterGroupe(2, miroir, couleur, code);
    }
}

void vouteNidAbeille3D::construireChevrons(const orientations &o, bool pencheAGauche)
{
    const vouteNidAbeille &v = *calcul;
    const grilleChevrons g = grille(o, pencheAGauche);
    // First index and count come from the calculation for each lean: a first arc of 1 with 3
    // positions gives arc indices 1, 2, 3. A count of zero builds no board at all.
    const int premiereProfondeur =
        pencheAGauche ? v.premiereProfondeurGauche() : v.premiereProfondeurDroite();
    const int profondeurs =
        pencheAGauche ? v.positionsProfondeurGauche() : v.positionsProfondeurDroite();
    const int premierArc = pencheAGauche ? v.premierArcGauche() : v.premierArcDroite();
    const int arcs = pencheAGauche ? v.positionsArcGauche() : v.positionsArcDroite();
    const QColor &couleur = pencheAGauche ? couleurChevronsGauche : couleurChevronsDroite;
    const int code = pencheAGauche ? codeChevronsGauche : codeChevronsDroite;

    // Every whole rafter of one lean is the same board: the first on each
    // store is built, the others are copies of it.
    QList<piece3D *> premiers[2];
    const chevronStandard chevron = v.chevronCourbe();
    const vouteNidAbeille::standardExact exact = v.chevronExact();
    const auto construire = [&](maillage3D *maillage) {
        construireChevronCourbe constructeur(maillage, chevron, exact, pencheAGauche);
        return reserve.adopter(constructeur.pieces);
    };
    for (int i = 0; i < arcs; ++i)
        for (int j = 0; j < profondeurs; ++j)
            placerCopie(g, o, i + premierArc, j + premiereProfondeur, premiers, construire, couleur,
                        code);
}

void vouteNidAbeille3D::construireTronques(const orientations &o, bool pencheAGauche)
{
    const grilleChevrons g = grille(o, pencheAGauche);
    const QVector<typeChevronTronque> &types = calcul->typesChevronsTronques();
    const vouteNidAbeille::standardExact exact = calcul->chevronExact();
    // The type list holds the right-leaning types first: with 8 types, 5 of them right-leaning,
    // this takes 0 to 4 or 5 to 7. t stays the index in the full list, so colours match the
    // single-type view.
    const int premier = pencheAGauche ? calcul->nombreTypesDroite() : 0;
    const int dernier = pencheAGauche ? types.size() : calcul->nombreTypesDroite();
    for (int t = premier; t < dernier; ++t) {
        const typeChevronTronque &type = types[t];
        const int entree = entreeCouleurType(t);
        // Every copy of a type is the same board: built once on each store.
        QList<piece3D *> premiers[2];
        // The lists of first boards start empty for each type; shared across types, they would
        // hand a later type copies of an earlier one's board.
        const auto construire = [&](maillage3D *maillage) {
            construireChevronTronque constructeur(maillage, exact, type);
            return reserve.adopter(constructeur.pieces);
        };
        // Arc and depth indices of the grid of the type's lean.
        for (const typeChevronTronque::position &q : type.positions)
            placerCopie(g, o, q.rangee, q.colonne, premiers, construire, couleursTypes[entree],
                        entree + premierCodeType);
    }
}
