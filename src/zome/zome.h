#ifndef ZOME_H
#define ZOME_H

#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QVector3D>
#include <QVector>

// Construction methods of the zome, numbered as the form's method list.
enum methodeZome {
    methodeLosanges = 0, // each rhombus framed by four rafters, triangles by three
    methodeSimple = 1    // bars along the edges, flat faces
};

// What each method means to every layer: its name in the guide and whether
// the zome is built of rafter frames (row list, row texts, timber list,
// frame models) or of flat faces.
struct proprietesMethodeZome
{
    bool connue;     // false for a code that is no method
    const char *nom; // name in the guide's reminder
    bool cadres;     // built of rhombus and triangle frames
};
proprietesMethodeZome proprietesMethode(int methode);

// The values of the zome tab as the form shows them at start, in the form's
// units (the scale in metres, the board sizes in centimetres).
struct parametresZome
{
    int methode = methodeSimple;
    int nombreOrdre = 13;
    double nombreForme = 5.1;
    double echelle = 0.3;
    int rangees = 9;
    double epaisseurCm = 4.0;
    double retombeeCm = 20.0;
};

// One ring of the profile: the n vertices of ring i lie at the radius
// rayonCirconscrit, at the azimuths phase + 2 PI m / n (phase PI / n for
// even i, 0 for odd i), at height z; rayonInscrit is the distance from the
// axis to the midpoints of the ring polygon's sides.
struct anneauZome
{
    double rayonCirconscrit = 0.0;
    double rayonInscrit = 0.0;
    double z = 0.0;
};

// One row of faces. Lengths in metres, angles in radians. The rafter
// fields, the orientation and the angles between rows are those of the
// inner surface only.
struct rangeeZome
{
    double diagonaleVerticale = 0.0;   // top to bottom vertex (triangle: apex to base midpoint)
    double diagonaleHorizontale = 0.0; // between the side vertices (triangle: the base)
    double anglePointeHorizontale = 0.0;
    double anglePointeVerticale = 0.0; // triangle: the apex angle
    double angleInclinaisonLame = 0.0; // tilt of the saw blade for the rafter end cuts
    double longueurL1 = 0.0;           // rafter length (triangle: the left rafter, under the apex)
    double longueurL1Prime = 0.0;      // triangle: the right rafter, up to the apex
    double longueurL2 = 0.0;           // vertical brace, tip to tip (triangle: inner apex height)
    double longueurL3 = 0.0;           // horizontal brace, tip to tip (triangle: the base rafter)
    double longueurBrute = 0.0; // rafter length before the end cuts (triangle: the right one's)
    QVector3D centreFace;       // midpoint of the horizontal diagonal (triangle: of the base)
    QVector3D normale;          // unit, outwards
    QQuaternion orientation;    // reference axes onto the face frame
    double angleBetaHaut = 0.0; // with the faces sharing the upper edges
    double angleBetaBas = 0.0;  // with the faces sharing the lower edges
    double angleOmega = 0.0;    // normal against the downward vertical
};

// A value the tab's checks write back into a box, with the warning that
// goes with it; `necessaire` false when the value passes.
struct correctionZome
{
    bool necessaire = false;
    double valeur = 0.0;
    QString titre;
    QString texte;
};

// The tab's input checks. The order needs at least three faces a row. The
// rows cannot exceed the order. The shape number must lie at least 0.2
// above cot(PI / n); the value written back is that bound rounded up to the
// box's two decimals, so that it passes the check it answers, and so is the
// bound the warning writes.
correctionZome verifierOrdreZome(int nombreOrdre);
correctionZome verifierRangeesZome(int rangees, int nombreOrdre);
correctionZome verifierNombreFormeZome(double nombreForme, int nombreOrdre);
// The same checks on all the tab's values: the value written back is the
// one nearest the check's with which the zome is built, once the checks
// that follow in the tab have run (the rows and shape after the order, the
// shape after the rows); the check's own when none is.
correctionZome verifierOrdreZome(const parametresZome &p);
correctionZome verifierRangeesZome(const parametresZome &p);
correctionZome verifierNombreFormeZome(const parametresZome &p);
// cot(PI / n) + 0.2; not a number for n = 0.
double borneNombreFormeZome(int nombreOrdre);
// The smallest value of the shape box (two decimals) at or above the bound:
// the value the shape check sets.
double plusPetitNombreFormeZome(int nombreOrdre);
// "au moins égal à 31.71": the bound as the shape check's warning and the
// refusal of a shape too small both say it.
QString texteBorneNombreFormeZome(int nombreOrdre);

// Calculation of a zome: `rangees` rows of `nombreOrdre` faces about the
// vertical axis z, rhombi in every row but the last, which is a row of
// triangles standing on the ground unless the rows equal the order (the
// surface then closes on a point at the bottom, and its last row is
// degenerate). The outer surface sets the faces; the inner one, set back
// by the rafter depth, sets the rafters of the frames and is computed only
// for a method built of frames (its values stay empty or zero for the bar
// method, which does not use them). Lengths in metres,
// angles in radians; ring 0 is the apex, ring r lies on the ground z = 0.
class zome
{
public:
    // Why the last computation could not build the zome.
    enum EtatZome {
        ZomeValide,
        OrdreTropPetit,      // fewer than three faces a row
        RangeesImpossibles,  // fewer than two rows, or more rows than the order
        EchelleNulle,        // no positive scale
        FormeTropPetite,     // shape number at or below cot(PI / n): no rise
        ChevronsImpossibles, // frames: the rafters fill their faces, or the depth reaches the apex
        ResultatsNonFinis    // a value of the computation is not a finite number
    };

    zome();

    // Method, order, shape, scale (m), rows, board thickness and depth (cm).
    void setParametres(int methode, int nombreOrdre, double nombreForme, double echelle,
                       int rangees, double epaisseur, double retombee);
    void setParametres(const parametresZome &p);
    void calculer();

    // False when the zome cannot be built with its method; every result
    // is then zero or empty and messageZome says why, in French.
    bool geometrieValide() const;
    EtatZome etatZome() const;
    // The refusal's sentence, then a change of the form's boxes that builds
    // the zome (searched the first time it is asked); raisonDuRefus gives
    // the sentence alone.
    QString messageZome() const;
    QString raisonDuRefus() const;
    // The values last set, as the tab gave them.
    const parametresZome &parametres() const { return saisie; }

    double hauteur() const;
    double diametreSol() const;
    double surfaceAuSol() const;
    double surfaceDeToit() const;
    double volume() const;
    // True when row a (from 0) is the row of triangles.
    bool estRangeeTriangles(int a) const;
    // The rows a frame is built for: every row except the degenerate last
    // row of a zome whose rows equal its order.
    int nombreRangeesReelles() const;
    QStringList listeRangees() const;

    void copierProfil(QVector<anneauZome> &resultat) const;
    void copierRangees(QVector<rangeeZome> &resultat) const;
    // The pack of the model's parameters, for readers that take it: (n, r,
    // methode) and (retombee, epaisseur, 0) in metres, appended.
    void parametres3D(QVector<QVector3D> &resultat) const;

    // Report texts (HTML), built afresh on every call; empty where the
    // method has no such text, for a row that is not in the row list, and
    // when the zome cannot be built (messageZome says why).
    QString texteDebit() const;
    QString texteRangee(int a) const;
    QString texteAideConstruction() const;

    // Parameters as last set (metres)
    int methode = methodeSimple;
    int nombreOrdre = 0;
    double nombreForme = 0.0;
    double echelle = 0.0;
    int rangees = 0;
    double epaisseur = 0.0;
    double retombee = 0.0;

    // Results
    double hauteurTotale = 0.0;
    double diametreInscrit = 0.0;
    double diametreCirconscrit = 0.0;
    double coteLosange = 0.0;
    double montee = 0.0;
    double coteLosangeInterieur = 0.0;
    double monteeInterieure = 0.0;
    double hauteurInterieure = 0.0;
    double echelleInterieure = 0.0;
    QVector<anneauZome> profilExterieur;
    QVector<anneauZome> profilInterieur;
    QVector<rangeeZome> rangeesInterieures;
    QVector<rangeeZome> rangeesExterieures;

private:
    void reinitialiserResultats();
    EtatZome verifierParametres() const;
    EtatZome calculerSurfaceInterieure();
    void calculerProfil(QVector<anneauZome> &profil, double H, double l, double m) const;
    void calculerFaces(QVector<rangeeZome> &rangeesCalculees, const QVector<anneauZome> &profil,
                       double abaissement, bool interieure) const;
    void calculerChevrons();
    void calculerChevronsTriangle(rangeeZome &f) const;
    void calculerAnglesBeta();
    bool chevronsConstructibles() const;
    bool resultatsFinis() const;
    // The triangle row's sentence on the bevel of the sill the frames stand on.
    QString phraseAssiseTriangles(const rangeeZome &f) const;
    // The largest raw rafter length of the real rows.
    double longueurBruteMaximale() const;

    EtatZome etat = OrdreTropPetit;
    // The values last set, as the tab gave them, and the way out named by
    // messageZome once searched.
    parametresZome saisie;
    mutable bool issueCherchee = false;
    mutable QString issue;
};

#endif
