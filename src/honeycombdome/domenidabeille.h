#ifndef DOMENIDABEILLE_H
#define DOMENIDABEILLE_H

#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

#include <limits>

#include "parametresDome.h"
#include "vecteurDouble.h"

// One row of nodes of the dome lattice, worked out in a frame where the
// row's main node lies in the meridian plane of azimuth 0. Angles in radians.
struct rangeeDome
{
    double angleNoeud = 0.0;       // meridian angle of the main nodes
    double angleNoeudDecale = 0.0; // meridian angle of the shifted node
    double angleCroisement = 0.0;  // meridian angle of the crossing point
    double azimutNoeud = 0.0;      // azimuth of the main node: always 0
    double decalageAzimutal = 0.0; // azimuth of the shifted node
    double azimutCroisement = 0.0; // distance in azimuth of the crossing point from the meridian h
};

// One rafter type: one ring of identical rafters around the dome. Corners are
// VA, VB, VC, VD on face 1 and WA, WB, WC, WD on face 2; end A is drawn on the
// left of the board, end D on the right.
struct typeChevronDome
{
    // Places in coins3D and coins, in rectangle and in traits.
    enum Coin { VA, VB, VC, VD, WA, WB, WC, WD };
    enum CoinRectangle { rectA, rectB, rectC, rectD };
    enum Trait { n3, n1, n2, n0, m3, m1, m2, m0, s3, s1, s2, s0, q3, q1, q2, q0 };
    // Places in empreinteHaut3D and empreinteBas3D: the corners of the
    // neighbour's end.
    enum CoinEmpreinte { extradosFace1, intradosFace1, extradosFace2, intradosFace2 };

    QVector3D noeudMilieu;
    QVector3D extremiteBas;
    QVector3D extremiteHaut;
    QVector3D milieuFace1;
    QVector3D milieuFace2;
    double rayonExtrados = 0.0;
    double rayonIntrados = 0.0;
    QVector3D centreArc;
    QVector3D normale;
    QVector3D centreArcFace1;
    QVector3D centreArcFace2;
    QVector3D centreArcPlanche; // point Ce of the board
    QVector3D coins3D[8];       // VA ... WD in the dome frame
    QVector3D empreinteHaut3D[4];
    QVector3D empreinteBas3D[4];
    QVector3D coins[8];     // VA ... WD on the board
    QVector3D rectangle[4]; // A, B, C, D on the board
    QVector3D traits[16];   // n3 n1 n2 n0 m3 m1 m2 m0 s3 s1 s2 s0 q3 q1 q2 q0
    // The traits a builder marks, by the same index: the point of a
    // neighbour's end corner where that corner's edge ends on this rafter's
    // face inside its wood (not on the sill, the tonoo, another rafter or
    // in the air beyond the arcs or the ends); the two points of a line
    // where the end of that neighbour's face bears on this rafter's wood.
    // The others stay at the origin.
    bool traitsTraces[16] = {};
    int pencheAGauche = 0;
    int troncature = 0; // 0 none, 1 tonoo, 2 sill, 3 inside the tonoo (removed)
    // How many of the four edges of the lower end stop on the sill top, and
    // of the upper end on the tonoo cylinder, rather than on the
    // neighbour's face: 4 for a whole end cut by the sill or the tonoo, 1 to
    // 3 for a compound end cut by both the neighbour and the sill or tonoo.
    int aretesSurSabliere = 0;
    int aretesSurTonoo = 0;
    // An end may be two flat saw cuts meeting in a crease that runs across
    // the board from face 1 to face 2, rather than one: its top edges end on
    // the first cut, its inner edges on the second. plisExtremites holds,
    // for end A then end D, where the crease meets face 1 and face 2 in the
    // dome frame, plis the same on the board; an end of one saw cut has
    // none. Each cut bears on the tonoo or on the face of a rafter: contre
    // gives, for the first and the second cut, the index of that rafter's
    // type, or -1 for the tonoo.
    enum Extremite { extremiteA, extremiteD };
    struct pliExtremite
    {
        bool present = false;
        QVector3D face1, face2;
        int contre[2] = {-1, -1};
    };
    pliExtremite plisExtremites[2];
    pliExtremite plis[2];
    // The head cut on the tonoo touches the ring: with one flat saw cut at
    // the end's point nearest the axis, with two where one would leave more
    // than a centimetre, each cut touching it. How far the end's corners
    // and crease stand off the ring, in metres.
    double jeuTonoo = 0.0;
    // How far the end on those saw cuts reaches below the foot of the tonoo,
    // whose depth is retombeeTonoo: the height of the ring's foot above the
    // lowest point of that end, in metres (0 where it all faces the ring).
    double descenteSousTonoo = 0.0;
    // How far it rises above the top of the tonoo, at the dome's height.
    double depassementTonoo = 0.0;
    double retombeePlanche = 0.0;
    double longueurPlanche = 0.0;
    double epaisseurPlanche = 0.0;
    QQuaternion rotationPose;  // board coordinates back into the dome frame
    QVector3D translationPose; // added to a board point before rotationPose
    QVector3D pointO;
    QVector3D pointO2;
    double angleTracageA = 0.0;
    double angleTracageD = 0.0;
    double angleCoupeA = 0.0;
    double angleCoupeD = 0.0;
    // For an end of two saw cuts, the angles above are those of its first
    // cut (from the top corner to the crease); these, of its second (from
    // the crease to the inner corner).
    double angleTracagePliA = 0.0;
    double angleTracagePliD = 0.0;
    double angleCoupePliA = 0.0;
    double angleCoupePliD = 0.0;
};

// What the 3D model builds its two rings from, in the single precision it
// reads them in: the sill ring and the tonoo, the number of rafters per
// ring and the dome's height.
struct anneauxDome
{
    float diametreSol = 0.0f;
    float epaisseurSabliere = 0.0f;
    float diametreInterieurSabliere = 0.0f;
    float diametreTonoo = 0.0f;
    float epaisseurTonoo = 0.0f;
    float retombeeTonoo = 0.0f;
    float nombreLosanges = 0.0f;
    float hauteur = 0.0f;
};

// Calculation of the honeycomb dome: a dome of revolution whose roof is a
// lattice of short curved rafters in rows of rhombi, standing on a sill ring
// and closed at the top by the tonoo ring. z is the axis, the ground z = 0;
// lengths in metres, angles in radians.
//
// The fields are the parameters as last set and the results of the last
// computation; readers only read them.
class domenidabeille
{
public:
    // Why the last computation could not build the dome.
    enum EtatGeometrie {
        GeometrieValide,
        ParametresImpossibles, // no rhombus, no height above the sill, tonoo not narrower than the ground
        ProfilImpossible, // the profile circle cannot join the sill and the crown
        ProfilTropHaut, // the profile rises above the crown edge and its rows do not reach the sill
        RangeesImpossibles,  // the rows of nodes do not reach down to the sill
        RetombeeTropGrande,  // the rafter depth exceeds the radius of a rafter
        TonooInaccessible,   // the rafters of a row never reach the tonoo
        ChevronTropCourt,    // nothing of a rafter is left between its two end cuts
        ChevronsImpossibles, // the ends of a rafter cannot be cut
        ChevronsChevauchants // the rafters of one type would run into others
    };

    domenidabeille();

    // The first six values in metres (and counts), the last eight in
    // centimetres; computes everything.
    void setParametres(int typeDome, double hauteur, double diametreSol, double diametreTonoo,
                       double rayonCourbure, int nombreLosanges, double diagonaleDernierLosange,
                       double epaisseurChevron, double retombeeChevron, double epaisseurTonoo,
                       double retombeeTonoo, double epaisseurSabliere, double decalageNoeud,
                       double distanceNoeudTonoo);
    void setParametres(const parametresDome &p);
    void calculer();

    // False when the dome cannot be built from the parameters; every result
    // is then empty or zero and messageGeometrie says why, in French, and
    // names a change of the form's boxes that builds it (searched the first
    // time it is asked). raisonDuRefus gives the reason alone.
    bool geometrieValide() const;
    EtatGeometrie etatGeometrie() const;
    QString messageGeometrie() const;
    QString raisonDuRefus() const;
    // Why the dome built from p is refused, as the way-out search weighs
    // it: empty when it is built; two rafters that run into each other
    // settle it at the first overlap found, named without the types or the
    // depth, which the search does not need.
    static QString causeDuRefus(const parametresDome &p);
    // The values last set, as the tab gave them.
    const parametresDome &parametres() const { return saisie; }

    double volume() const;
    double surfaceDeToit() const;
    double surfaceAuSol() const;
    QVector3D pointSurface(double angleMeridien, double azimut) const;

    int nombreTypesChevrons() const;
    // 1 when the rafters of type i lean to the left; 0 for an index out of range.
    int chevronPencheAGauche(int i) const;
    // What the 3D model reads: a copy of the rafter types, and its rings.
    void typesChevrons(QVector<typeChevronDome> &resultat) const;
    anneauxDome anneaux() const;
    // The rings as three vectors appended to resultat: (diametreSol,
    // epaisseurSabliere, diametreInterieurSabliere), (diametreTonoo,
    // epaisseurTonoo, retombeeTonoo), (nombreLosanges, hauteur, 0).
    void donneesAnneaux(QVector<QVector3D> &resultat) const;

    // The face and arc members and the radii of the model turned about z.
    typeChevronDome tournerTypeChevron(typeChevronDome modele, double angle) const;

    // Report texts (HTML), built afresh on every call. The rafter-type texts
    // are empty for an index out of range; the guide and the timber list are
    // empty when the geometry is not valid (messageGeometrie says why).
    QString texteAideConstruction() const;
    QString texteDebit() const;
    QStringList listeTypesChevrons() const;
    QString texteChevron(int i) const;
    QString tableChevron(int i) const;
    // The picture of rafter type i on its board, as a resource path under
    // :/images/: its lean, and the creases of its ends of two saw cuts;
    // empty for an index out of range.
    QString dessinChevron(int i) const;

    // Parameters
    double hauteur = 0.0;
    int typeDome = 1;
    int nombreLosanges = 1;
    double diametreSol = 0.0;
    double diametreTonoo = 0.0;
    double rayonCourbure = 0.0;
    double epaisseurChevron = 0.0;
    double retombeeChevron = 0.0;
    double epaisseurTonoo = 0.0;
    double retombeeTonoo = 0.0;
    double epaisseurSabliere = 0.0;
    double decalageNoeud = 0.0;
    double diametreInterieurSabliere = 0.0;
    double diagonaleDernierLosange = 0.0;
    double distanceNoeudTonoo = 0.0;

    // Results
    QVector2D centreProfil;
    QVector3D centreProfil3D;
    double angleSabliere = 0.0;
    double angleTonoo = 0.0;
    double angleArc = 0.0;
    double longueurArc = 0.0;
    double demiPasAngulaire = 0.0;
    double pasAngulaire = 0.0;
    QVector<double> anglesRangees;
    QVector<rangeeDome> rangees;
    QVector<typeChevronDome> typesDeChevrons;

    struct geometrieChevron;
    struct voisinCoupe;
    struct solideChevron;

private:
    // How the heads' cuts were sought in the last reckoning that built: how
    // far they could tilt, whether each cut need only leave its own edges
    // forwards, and whether a head on the tonoo was left more than a
    // centimetre off the ring beyond the edges' course.
    struct rechercheTetes
    {
        double inclinaisonTeteDuHaut = std::numeric_limits<double>::infinity();
        double inclinaisonAutresTetes = std::numeric_limits<double>::infinity();
        bool seulesSesAretes = true;
        bool auDelaDuCentimetre = false;
    };

    void reinitialiserResultats();
    QString constatDuRefus() const;
    QString conseilDuRefus() const;
    QString separateurDuConseil() const;
    // The construction guide's sections, and of a rafter type's
    // description the sentences on its ends and the lists of its board.
    QString guideGeneralites() const;
    QString guideChevrons() const;
    QString guideSabliere() const;
    QString guideTonoo() const;
    QString guideMontage() const;
    QStringList coupesDuType(const typeChevronDome &t) const;
    QString dimensionsDuType(const typeChevronDome &t) const;
    bool calculerProfil();
    bool calculerAnglesRangees();
    bool calculerRangees();
    void calculerRangee(int k);
    bool calculerNoeudsRangee(int k);
    struct memoireTetes;
    EtatGeometrie calculerTypesChevrons(memoireTetes &memoire, const rechercheTetes &recherche,
                                        bool departsEparpilles);
    EtatGeometrie poserLesChevrons(QVector<geometrieChevron> &geometries);
    int typesGardes(const QVector<geometrieChevron> &geometries) const;
    EtatGeometrie couperLesTetes(QVector<geometrieChevron> &geometries, int gardes,
                                 const rechercheTetes &recherche, bool departsEparpilles,
                                 memoireTetes &memoire) const;
    void enregistrerLesTypes(QVector<geometrieChevron> &geometries, int gardes);
    EtatGeometrie reprendreLesTetes(const QVector<geometrieChevron> &geometries,
                                    const rechercheTetes &recherche, memoireTetes &memoire);
    bool poserLesPlanches(const QVector<geometrieChevron> &geometries);
    void calculerPointsDefinition(int i, geometrieChevron &g);
    void calculerCercleEtFaces(int i, geometrieChevron &g) const;
    void couperPied(QVector<geometrieChevron> &geometries, int k) const;
    void couperTete(QVector<geometrieChevron> &geometries, int k, int gardes,
                    bool chercherMieux) const;
    void couperSurTonoo(geometrieChevron &g, const voisinCoupe *voisin, const double surVoisin[4],
                        bool chercherMieux) const;
    void plierLesBoutsDansLeBois(QVector<geometrieChevron> &geometries,
                                 const QVector<geometrieChevron> &avant, int k, int gardes) const;
    static bool garderCeQueLaissentLesCoupes(geometrieChevron &g);
    bool chevronsSansChevauchement(const QVector<geometrieChevron> &geometries);
    void enregistrerType(const geometrieChevron &g, typeChevronDome &t) const;
    void enregistrerEmpreintes(const QVector<geometrieChevron> &geometries, int k);
    void calculerPlanche(typeChevronDome &t, const geometrieChevron &g) const;
    bool resultatsFinis() const;
    void abandonner(EtatGeometrie etat);
    void chercherMieuxLesTetes(memoireTetes &memoire);

    vecteurDouble pointExact(double angleMeridien, double azimut) const;
    vecteurDouble centreMeridien(double azimut) const;
    double coupe(const vecteurDouble &point, const vecteurDouble &normale,
                 const vecteurDouble &avant = vecteurDouble()) const;
    double decalage(const vecteurDouble &u, const vecteurDouble &w) const;

    // The profile centre in double precision; centreProfil holds it rounded.
    double abscisseCentre = 0.0;
    double hauteurCentre = 0.0;
    EtatGeometrie etat = ParametresImpossibles;
    // The rafters that would run into others: their type, the type they
    // run into and how deep, in metres.
    int typeChevauchant = 0, typeChevauche = 0;
    double profondeurChevauchement = 0.0;
    // Whether the overlap check stops at the first overlap found, not
    // seeking the deepest.
    bool premierChevauchement = false;
    rechercheTetes derniereRecherche;
    parametresDome saisie;
    // The way out named by messageGeometrie, once searched.
    mutable bool issueCherchee = false;
    mutable QString issue;
    mutable QStringList boitesDeLIssue;
};

#endif
