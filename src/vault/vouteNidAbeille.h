#ifndef VOUTENIDABEILLE_H
#define VOUTENIDABEILLE_H

#include "genresChevrons.h"
#include "vecteurDouble.h"

#include <QString>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

#include <array>
#include <limits>

// Place of each end corner in the eight-corner blocks of a rafter (the
// standard rafter's coinsChevron and each truncated type's coins): A and B
// at the lower end (toward the sill plate), C and D at the upper end; A and
// D on the outer arc; V on the top face, W on the hidden face.
enum indiceCoin { coinVA = 0, coinVB, coinVC, coinVD, coinWA, coinWB, coinWC, coinWD };

// The cut piece at one height across the board's thickness, in the frame of
// its plank (z the height): the outline of a face, A and B at the lower
// end, C and D at the upper end, A and D on the outer arc, with the corners
// between those of each end; where the cuts remove an arc, its two corners
// are one point.
struct sectionPiece
{
    QVector3D A, B, C, D;
    QVector<QVector3D> bas, haut; // from A to B, from D to C
    bool extrados = true, intrados = true;
};

// A part of the cut piece between two heights in which every section has
// the same corners, each running straight from one section to the next;
// the sections from the lowest up.
struct tranchePiece
{
    QVector<sectionPiece> sections;
};

// One type of rafter cut by the sill plates, the ridge or the edge beams.
// The default record is the neutral one handed out for an index that does
// not exist: no rafter, kind -1, empty ranges of rows and columns.
struct typeChevronTronque
{
    // End corners in the standard rafter's frame (order of indiceCoin).
    std::array<QVector3D, 8> coins;
    // Outline in the board plane, origin at the plank's corner B.
    QVector3D VA, VB, VC, VD;
    QVector3D WA, WB, WC, WD;
    QVector3D A, B, C, D;
    int premiereColonne = 0;
    int derniereColonne = -1;
    int premiereRangee = 0;
    int derniereRangee = -1;
    int nombre = 0;
    genreTronque genre = genreAucun;
    // Every lattice position (row, column) of the type's rafters, in the
    // grid of its lean; the rows and columns above are their bounds.
    struct position
    {
        int rangee, colonne;
    };
    QVector<position> positions;
    // The face (0 top, 1 hidden) of which the cuts leave nothing, -1 for
    // none: the piece is then a wedge, and that face's corners (outline
    // points included, whose z is then their height on the board) lie on
    // the cuts within the board's thickness. When the cuts leave nothing of
    // either face (deuxFacesVides), the wedge lies between them: its
    // corners V are those of its highest section, W those of its lowest.
    static constexpr int deuxFacesVides = 2;
    int faceVide = -1;
    // The boundaries that cut the lower and the upper end (masqueBord).
    int coupesBas = 0, coupesHaut = 0;
    // Where the plank starts along the standard rafter's board: the type's
    // board points plus (debutPlanche, -retombeeChevron) are the standard
    // board's.
    float debutPlanche = 0;
    // A face of the cut piece that is no quadrilateral. Where the straight
    // edges of one end meet at more than its two corners (a cut meets the
    // standard end cut, or another cut, before it reaches an arc), each
    // further corner `point` on the board (same frame as VA ... WD) lies
    // between the corners `a` (on the outer arc) and `b` (on the inner arc),
    // listed in their order from a to b. Where the cuts remove an arc
    // whole, the face is a triangle: the corners `a` and `b` of that arc
    // are one point, the outline's corner nearest to the arcs' centre (B and
    // C) or farthest from it (A and D).
    struct faceParticuliere
    {
        bool triangle;
        indiceCoin a, b;
        QVector3D point;
    };
    QVector<faceParticuliere> facesParticulieres;
    // The cut piece from its lowest height to its highest: its sections
    // hold every vertex of the piece, those between the faces included
    // (where a cut crosses an edge that runs across the board's thickness,
    // or two cuts meet on an arc or an end cut).
    QVector<tranchePiece> tranches;

    // The outline corners in the order of indiceCoin.
    std::array<QVector3D, 8> coinsPlanche() const { return {VA, VB, VC, VD, WA, WB, WC, WD}; }
    void placerCoinsPlanche(const std::array<QVector3D, 8> &p)
    {
        VA = p[coinVA], VB = p[coinVB], VC = p[coinVC], VD = p[coinVD];
        WA = p[coinWA], WB = p[coinWB], WC = p[coinWC], WD = p[coinWD];
    }
};

// The standard rafter as the rafter builders read it: its corners in the
// vault, its outline on the board (order of indiceCoin) with the arcs'
// centres, and the sizes of its board, in single precision.
struct chevronStandard
{
    std::array<QVector3D, 8> coins;
    std::array<QVector3D, 8> planche;
    QVector3D centreDessus, centreDessous;
    // Top face first, then hidden face.
    std::array<QVector3D, 2> facesMilieu, centresFaces;
    QVector3D milieuIntradosDessus, milieuIntradosDessous;
    float rayonExtrados = 0, rayonIntrados = 0, epaisseur = 0;
};

// The vault tab's values as its widgets show them (metres, centimetres,
// whole degrees, indexes), at the values the form starts with.
struct parametresVoute
{
    int type = 0; // 0 regular with ridge, 1 regular without ridge, 2 irregular
    double beta = 35;
    double profondeur = 10;
    double hauteur = 4;
    double portee = 8;
    double rayon = 4;
    int rangees = 8;
    double epaisseurChevron = 4;
    double retombeeChevron = 20;
    double epaisseurFaitiere = 10;
    double retombeeFaitiere = 20;
    double epaisseurRive = 10;
    double epaisseurSabliere = 4;
    double decalageNoeud = 30;
    double distanceNoeudFaitiere = 5;
    double distanceNoeudSabliere = 15;
    double distanceNoeudRiveGauche = 5;
};

// Calculation of the honeycomb vault: a barrel roof of short curved rafters
// leaning alternately right and left between two sill plates, an optional
// ridge beam and two edge beams. Lengths in metres, angles in radians.
//
// Coordinates: x across the span (0 on the vault's mid-plane, positive
// toward the right springing), y up (0 under the sill plates), z along the
// depth. Board frame of a rafter: x along the board, y across it (plank top
// line y = 0), z = +e/2 on the top face and -e/2 on the hidden face.
class vouteNidAbeille
{
public:
    vouteNidAbeille();

    // Type (0 regular with ridge, 1 regular without ridge, 2 irregular),
    // beta in whole degrees, depth, height, span and radius in metres, the
    // number of rows, then in centimetres: rafter thickness, plank width,
    // ridge thickness, ridge depth, edge-beam thickness, sill thickness,
    // node offset and the node distances to the ridge, to the sill and to
    // the left edge beam. Converts the units and computes everything.
    void setParametres(int type, double betaDegres, double profondeurVoute, double hauteurVoute,
                       double porteeVoute, double rayonVoute, int nombreRangees,
                       double epaisseurChevronCm, double retombeeChevronCm,
                       double epaisseurFaitiereCm, double retombeeFaitiereCm,
                       double epaisseurRiveCm, double epaisseurSabliereCm, double decalageNoeudCm,
                       double distanceNoeudFaitiereCm, double distanceNoeudSabliereCm,
                       double distanceNoeudRiveGaucheCm);
    // The same from the tab's record.
    void setParametres(const parametresVoute &parametres);
    // The values last set, as the tab gave them.
    const parametresVoute &parametres() const { return m_parametres; }
    void calculer();

    // Whether the last computation could build the vault. When it could
    // not, every result is zero (but the plank width that the standard
    // rafter needs), there is no piece and texteErreurGeometrie gives the
    // French sentence to show instead of the numbers.
    // The sentence names a change of the form's boxes with which the vault
    // that the tab builds stands, searched the first time it is asked;
    // raisonDuRefus gives the sentence without it.
    bool geometrieValide() const { return m_texteErreur.isEmpty(); }
    QString texteErreurGeometrie() const;
    QString raisonDuRefus() const { return m_texteErreur; }
    // The words of that change ("12 rangées et des planches de 30.0 cm de
    // largeur"), empty when the vault is built or none is found.
    QString issueDuRefus() const;

    // The work of the last computation: the rafters' faces and solids it
    // cut, the unit by which a search of trial computations is bounded.
    double travail() const { return m_travail; }
    // The work a computation may do: one that would do more stops,
    // refused, and says it was too costly (tropCouteux). Unbounded unless
    // set; it holds for the computations after it.
    void limiterTravail(double permis) { m_travailPermis = permis; }
    bool tropCouteux() const { return m_tropCouteux; }

    // Results shown on the tab
    double volume() const;
    double surfaceDeToit() const;
    int nombreChevronsGauche() const { return m_totalChevronsGauche; }
    int nombreChevronsDroite() const { return m_totalChevronsDroite; }
    // Plank width that the standard rafter needs; still given when only the
    // cut rafters failed, so that the tab can widen a plank too narrow.
    double largeurPlancheNecessaire() const { return m_largeurPlancheNecessaire; }
    int nombreTypesChevronsTronques() const { return m_typesChevronsTronques.size(); }
    // Kind code of type i; -1 for an index that does not exist.
    int genreChevronTronque(int i) const;
    // Type i; the neutral record for an index that does not exist.
    typeChevronTronque chevronTronque(int i) const;
    const QVector<typeChevronTronque> &typesChevronsTronques() const
    {
        return m_typesChevronsTronques;
    }
    int nombreTypesDroite() const { return m_nombreTypesDroite; }
    // Rafters of type i in the whole vault: the halves beyond the ridge of
    // types 0 and 2 hold a copy of every truncated rafter turned by a half
    // turn, which is the same board. 0 for an index that does not exist.
    int nombreChevronsDuType(int i) const;

    // Report texts (HTML for the tab's labels and text boxes and for the PDF
    // report), built afresh on every call. When the vault cannot be built
    // the prose texts hold the French sentence of texteErreurGeometrie and
    // the point tables are empty; a type index that does not exist gives an
    // empty text.
    QString texteChevrons() const;
    QString tableChevronDroite() const;
    QString tableChevronGauche() const;
    QString texteAideConstruction() const;
    QString texteDebit() const;
    // One item per truncated type: its count, "chevrons de type" and its letter.
    QStringList listeChevronsTronques() const;
    QString texteChevronTronque(int i) const;
    QString tableChevronTronque(int i) const;

    // Point packs of the 3D model: each appends its values behind the
    // elements already in the vector.
    void pointsGeneraux(QVector<QVector3D> &points) const;
    void comptesBords(QVector<QVector3D> &points) const;
    void pointsRive(QVector<QVector3D> &points) const;
    void pointsChevronCourbe(QVector<QVector3D> &points) const;
    // Appends the 32 values of type t, those of the neutral record when t
    // is not the index of a type.
    void pointsChevronTronque(QVector<QVector3D> &points, int t) const;

    // The standard rafter's record, as its builders read it.
    chevronStandard chevronCourbe() const;

    // The arc's centre and the standard rafter in double precision, as the
    // cut rafters are worked out from them (the points above are these
    // rounded to single precision).
    struct standardExact
    {
        double cx = 0, cy = 0;
        vecteurDouble noeud, normale;
        std::array<vecteurDouble, 2> facesMilieu, centresFaces; // top face first
        std::array<vecteurDouble, 8> coins;                     // order of indiceCoin
        // The arcs' radii; on the board their centre is (0, -rayonExtrados).
        double rayonExtrados = 0, rayonIntrados = 0;
    };
    standardExact chevronExact() const
    {
        return {m_cx,
                m_cy,
                m_noeudsExacts[0],
                m_normalesExactes[0],
                m_facesMilieuExactes,
                m_centresFacesExacts,
                m_coinsExacts,
                m_rayonExtrados,
                m_rayonIntrados};
    }

    // Parameters, in metres and radians
    int typeVoute() const { return m_param.typeVoute; }
    double beta() const { return m_param.beta; }
    double betaPrime() const { return m_param.betaPrime; }
    double profondeur() const { return m_param.profondeur; }
    double hauteur() const { return m_param.hauteur; }
    double portee() const { return m_param.portee; }
    // The arc radius: the one given for type 2, the computed one otherwise.
    double rayon() const { return m_param.rayon; }
    int rangees() const { return m_param.rangees; }
    double epaisseurChevron() const { return m_param.epaisseurChevron; }
    double demiEpaisseurChevron() const { return m_param.demiEpaisseurChevron; }
    double retombeeChevron() const { return m_param.retombeeChevron; }
    double epaisseurFaitiere() const { return m_param.epaisseurFaitiere; }
    double retombeeFaitiere() const { return m_param.retombeeFaitiere; }
    double epaisseurRive() const { return m_param.epaisseurRive; }
    double epaisseurSabliere() const { return m_param.epaisseurSabliere; }
    double decalageNoeud() const { return m_param.decalageNoeud; }
    double distanceNoeudFaitiere() const { return m_param.distanceNoeudFaitiere; }
    double distanceNoeudSabliere() const { return m_param.distanceNoeudSabliere; }
    double distanceNoeudRiveGauche() const { return m_param.distanceNoeudRiveGauche; }

    // Arc and node grid
    QVector2D centreArc() const { return m_centreArc; }
    double angleDepart() const { return m_angleDepart; }
    double angleFin() const { return m_angleFin; }
    double angleArc() const { return m_angleArc; }
    double pasArc() const { return m_pasArc; }
    double pasAngulaire() const { return m_pasAngulaire; }
    double demiPasAngulaire() const { return m_demiPasAngulaire; }
    double pasProfondeur() const { return m_pasProfondeur; }
    double demiPasProfondeur() const { return m_demiPasProfondeur; }
    double angleNoeudSabliere() const { return m_angleNoeudSabliere; }
    int nombrePasProfondeur() const { return m_nombrePasProfondeur; }
    QVector3D noeudReference() const { return m_noeudReference; }

    // Whole-rafter positions (first index and number of positions)
    int premierArcGauche() const { return m_premierArcGauche; }
    int premierArcDroite() const { return m_premierArcDroite; }
    int premiereProfondeurGauche() const { return m_premiereProfondeurGauche; }
    int premiereProfondeurDroite() const { return m_premiereProfondeurDroite; }
    int positionsArcGauche() const { return m_positionsArcGauche; }
    int positionsProfondeurGauche() const { return m_positionsProfondeurGauche; }
    int positionsArcDroite() const { return m_positionsArcDroite; }
    int positionsProfondeurDroite() const { return m_positionsProfondeurDroite; }

    // Sizes asked by the truncated rafters (0 when no type of their kind)
    double angleCoupeFaitiere() const { return m_angleCoupeFaitiere; }
    double angleCoupeSabliere() const { return m_angleCoupeSabliere; }
    double largeurSabliere() const { return m_largeurSabliere; }
    double profondeurRive() const { return m_profondeurRive; }

    // Standard rafter in vault coordinates
    const std::array<QVector3D, 5> &normalesChevrons() const { return m_normalesChevrons; }
    // Top face first, then hidden face.
    const std::array<QVector3D, 2> &facesMilieu() const { return m_facesMilieu; }
    const std::array<QVector3D, 2> &centresFaces() const { return m_centresFaces; }
    const std::array<QVector3D, 8> &coinsChevron() const { return m_coinsChevron; }
    QVector3D milieuIntradosDessus() const { return m_milieuIntradosDessus; }
    QVector3D milieuIntradosDessous() const { return m_milieuIntradosDessous; }
    double rayonIntrados() const { return m_rayonIntrados; }
    double rayonExtrados() const { return m_rayonExtrados; }
    double longueurPlanche() const { return m_longueurPlanche; }

    // Standard rafter in its board plane
    QVector3D pointA() const { return m_pointA; }
    QVector3D pointB() const { return m_pointB; }
    QVector3D pointC() const { return m_pointC; }
    QVector3D pointD() const { return m_pointD; }
    QVector3D pointO1() const { return m_pointO1; }
    QVector3D pointO2() const { return m_pointO2; }
    QVector3D pointO3() const { return m_pointO3; }
    QVector3D pointVA() const { return m_pointVA; }
    QVector3D pointVB() const { return m_pointVB; }
    QVector3D pointVC() const { return m_pointVC; }
    QVector3D pointVD() const { return m_pointVD; }
    QVector3D pointWA() const { return m_pointWA; }
    QVector3D pointWB() const { return m_pointWB; }
    QVector3D pointWC() const { return m_pointWC; }
    QVector3D pointWD() const { return m_pointWD; }
    // Marks where the faces of the rafter that stops at the reference node
    // cross the top face: 0 plank top, 1 outer arc, 2 inner arc, 3 plank
    // bottom.
    const std::array<QVector3D, 4> &pointsS() const { return m_pointsS; }
    const std::array<QVector3D, 4> &pointsQ() const { return m_pointsQ; }
    QVector3D centreDessus() const { return m_centreDessus; }
    QVector3D centreDessous() const { return m_centreDessous; }

private:
    // Stages of calculer; each returns false with m_texteErreur set when
    // the vault cannot be built from the values.
    bool calculerArcEtGrille();
    void calculerChevronStandard();
    bool calculerEtendues();
    bool calculerChevronsTronques();
    void calculerComptes();
    // Whether the computation may do `travail` more work; refused as too
    // costly where that would pass the work permitted.
    bool permettreTravail(double travail);

    void effacerResultats();
    void echouer(const QString &raison);
    bool resultatsFinis() const;

    vecteurDouble pointArc(double angle, double z) const;
    // The index of the type of the same piece of its lean, made from the
    // piece first found at grid position (row, column) when there is none.
    int typeDeLaPiece(const typeChevronTronque &piece, int rangee, int colonne);
    // Counts the rafter at grid position (row, column) in type `indice`.
    void compterPosition(int indice, int rangee, int colonne);

    // Parameters as set (metres, radians); rayon is replaced by the
    // computed one for types 0 and 1.
    struct grandeurs
    {
        int typeVoute = 0;
        double beta = 0;
        double betaPrime = 0;
        double profondeur = 0;
        double hauteur = 0;
        double portee = 0;
        double rayon = 0;
        int rangees = 0;
        double epaisseurChevron = 0;
        double demiEpaisseurChevron = 0;
        double retombeeChevron = 0;
        double epaisseurFaitiere = 0;
        double retombeeFaitiere = 0;
        double epaisseurRive = 0;
        double epaisseurSabliere = 0;
        double decalageNoeud = 0;
        double distanceNoeudFaitiere = 0;
        double distanceNoeudSabliere = 0;
        double distanceNoeudRiveGauche = 0;
    };
    parametresVoute m_parametres;
    grandeurs m_param;

    QString m_texteErreur;
    double m_travail = 0;
    double m_travailPermis = std::numeric_limits<double>::infinity();
    bool m_tropCouteux = false;
    // The way out of the refusal, once searched.
    mutable bool m_issueCherchee = false;
    mutable QString m_issue;

    // Whole rafters
    int m_totalChevronsGauche = 0;
    int m_totalChevronsDroite = 0;
    int m_premierArcGauche = 0;
    int m_premierArcDroite = 0;
    int m_premiereProfondeurGauche = 0;
    int m_premiereProfondeurDroite = 0;
    int m_positionsArcGauche = 0;
    int m_positionsProfondeurGauche = 0;
    int m_positionsArcDroite = 0;
    int m_positionsProfondeurDroite = 0;

    double m_angleCoupeFaitiere = 0;
    double m_angleCoupeSabliere = 0;
    double m_largeurSabliere = 0;
    double m_profondeurRive = 0;

    // Arc and grid
    QVector2D m_centreArc;
    double m_angleDepart = 0;
    double m_angleFin = 0;
    double m_angleArc = 0;
    double m_pasArc = 0;
    double m_pasAngulaire = 0;
    double m_demiPasAngulaire = 0;
    double m_pasProfondeur = 0;
    double m_demiPasProfondeur = 0;
    double m_angleNoeudSabliere = 0;
    int m_nombrePasProfondeur = 0;
    QVector3D m_noeudReference;
    // The radius and the normal of each of the five rafters around the
    // reference node (index 0 is the standard rafter).
    std::array<double, 5> m_rayonsChevrons{};
    std::array<QVector3D, 5> m_normalesChevrons;

    // In double precision, from which every corner, cut and board point is
    // worked out and the single-precision points are stored: the arc's
    // centre, the fifteen node points around the reference node (index 0
    // is the reference node itself), the centres and normals of the five
    // rafters around it and the standard rafter's faces and corners.
    double m_cx = 0, m_cy = 0;
    std::array<vecteurDouble, 15> m_noeudsExacts;
    std::array<vecteurDouble, 5> m_centresExacts, m_normalesExactes;
    std::array<vecteurDouble, 2> m_facesMilieuExactes, m_centresFacesExacts;
    std::array<vecteurDouble, 8> m_coinsExacts;

    // Standard rafter
    std::array<QVector3D, 2> m_facesMilieu;
    std::array<QVector3D, 2> m_centresFaces;
    std::array<QVector3D, 8> m_coinsChevron;
    QVector3D m_milieuIntradosDessus, m_milieuIntradosDessous;
    double m_rayonIntrados = 0;
    double m_rayonExtrados = 0;
    double m_longueurPlanche = 0;
    double m_largeurPlancheNecessaire = 0;
    QVector3D m_pointA, m_pointB, m_pointC, m_pointD;
    QVector3D m_pointO1, m_pointO2, m_pointO3;
    QVector3D m_pointVA, m_pointVB, m_pointVC, m_pointVD;
    QVector3D m_pointWA, m_pointWB, m_pointWC, m_pointWD;
    std::array<QVector3D, 4> m_pointsS, m_pointsQ;
    QVector3D m_centreDessus, m_centreDessous;

    // Reach of the standard rafter about its node: angular (largest and
    // smallest) and along the depth (largest and smallest).
    double m_etendueAngle = 0, m_etendueAngleMin = 0;
    double m_etendueProfondeur = 0, m_etendueProfondeurMin = 0;

    // Truncated rafters
    QVector<typeChevronTronque> m_typesChevronsTronques;
    int m_nombreTypesDroite = 0;
};

#endif
