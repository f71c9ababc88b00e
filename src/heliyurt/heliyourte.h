#ifndef HELIYOURTE_H
#define HELIYOURTE_H

#include <QPointF>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

#include <functional>

// One opening of an upright (a hole, a mortise, a notch) or one piece of
// upright B. debut and fin are heights above the ground along the post,
// longueur = fin - debut, largeur the size across the upright's depth,
// angleBiais the slant through the board's thickness (degrees, 0 when cut
// square), decalage the distance from the upright's long edge. The pieces
// of upright B set debut, fin and longueur only. Metres.
struct logementMontant
{
    double debut = 0.0;
    double fin = 0.0;
    double longueur = 0.0;
    double largeur = 0.0;
    double angleBiais = 0.0;
    double decalage = 0.0;
};

// The heli-yurt tab's eleven values in the widgets' units (metres, a count,
// whole degrees, then centimetres), as the form starts.
struct parametresHeliyourte
{
    double diametre = 8;
    double hauteurMur = 2;
    int nombrePans = 16;
    double penteToit = 30;
    double epaisseurPerche = 3;
    double retombeePerches = 20;
    double depassementHautPerche = 10;
    double retombeeTonoo = 10;
    double retombeeTraverse = 12;
    double epaisseurCroix = 2.4;
    double retombeeCroix = 10;
};

// The roof pole in its section frame (x horizontal from the wall end toward
// the crown, y the height above the ground), face W at z = 0: the points
// the pole's 3D piece is built from, named as in its table (a prime marks
// the face-W copy of a V point). Face V lies at z = epaisseurPerche with
// its own V1, V2, V7, V8; when `plafonne` the upper seat's wall reaches
// past the top cut on face V, V7 takes the crown height and V6 of face V
// leaves that face, at depth zV6. When `plafonneW` it does so on face W too
// (W7 takes the crown height) and V6 is no corner of the pole at all. xJ
// and xI are the abscissas of the hole J and the tenon I, `siege` the
// height of both seats.
struct sectionPerche
{
    QVector3D V10, V11, V12, V13, V0, H, V9, W8, W7, V6, W2, W1, V3, V4, V5;
    QVector3D V8, V7, V2, V1;
    bool plafonne = false;
    bool plafonneW = false;
    float zV6 = 0.0f;
    float xJ = 0.0f;
    float xI = 0.0f;
    float siege = 0.0f;
};

// The labelled points of an upright's board (X along the board from its
// foot, Y across it from its long edge, metres), indexed by their numbers:
// V on the outer face, W on the inner one (the same as V where the cuts are
// square).
struct pointsMontant
{
    QPointF V[16];
    QPointF W[16];
};

class heliyourte;

// Passes the values to the calculation's setter, in its argument order.
void appliquerParametres(heliyourte &calcul, const parametresHeliyourte &p);

// The tab's input checks. A check that finds nothing to say leaves
// `corriger` false; otherwise it gives the warning box's title and text
// and the value to write back into the box.
struct avertissementSaisie
{
    bool corriger = false;
    QString titre;
    QString texte;
    double valeur = 0.0;
};

// The frame needs at least five pans: with three or four the crown polygon
// reaches the posts and the roof poles have no slope to rest on.
int nombreMinimalPans();
avertissementSaisie verifierNombrePans(int nombrePans);

// The bounds of the roof poles' top overhang (centimetres) on the tab's
// values, the others fixed: the top end must stay below the crown height
// (maximum), and stand past the lower seat's end and past the point where
// the pole's upper outline reaches the crown height, which a deeper board
// brings nearer, up to the depth at which the foot's cut on the lower edge
// would reach the lower seat (minimum, mostly zero). Both bounds are open. The cross-bar
// depth sets how far the foot reaches (the form's 12 cm unless given).
// Only valid from five pans on; otherwise, or when a value makes the angles
// undefined, `applicable` is false.
class bornesDepassementPerche
{
public:
    bornesDepassementPerche(double diametre, int nombrePans, double penteDegres,
                            double epaisseurPercheCm, double retombeeTraverseCm = 12);
    explicit bornesDepassementPerche(const parametresHeliyourte &p);
    // The largest and smallest allowed overhangs for this crown drop.
    double maximum(double retombeeTonooCm) const;
    double minimum(double retombeeTonooCm) const;
    bool applicable() const { return valide; }

private:
    bool valide = false;
    double pente = 0.0;   // T = tan g, the slope of the pole's edges
    double seuil = 0.0;   // 2u: the upper seat's length on face V (cm)
    double portee = 0.0;  // the deepest board over sin g (cm)
    double portee0 = 0.0; // the part of it that does not follow the crown drop
};

// The check of the top-overhang box, on the tab's values: nothing to say
// while the frame accepts the overhang (or is refused for another reason,
// which its results say); otherwise one warning. When some value of the box
// (3 to 40 cm, one decimal) is accepted, `valeur` is the accepted one
// nearest to the user's; when none is, `valeur` keeps the user's value and
// the text names other changes, with figures, that build the frame.
avertissementSaisie verifierDepassementHaut(const parametresHeliyourte &p);

// The tab's values once its checks have run on them: the pan count raised
// to the fewest the frame takes, then the top overhang set as the overhang
// check sets it where the frame refuses the typed one.
parametresHeliyourte valeursVerifiees(parametresHeliyourte p);

// Calculation of the heli-yurt frame: a ring of posts (each three uprights
// A, B, C) on a regular polygon, joined at the top by cross-bars, braced in
// every pan by a cross of two elements, under roof poles that rest on each
// other around an open crown. Lengths in metres, angles in radians.
//
// The fields are the parameters as last set and the results of the last
// computation; readers only read them.
class heliyourte
{
public:
    heliyourte();

    // Diameter and wall height in metres, the number of pans, the slope in
    // degrees, then seven sizes in centimetres: pole thickness, pole depth,
    // top overhang of the poles, crown drop, cross-bar depth, cross
    // thickness, cross depth. Converts the units and computes everything.
    void setParametres(double diametre, double hauteurMur, int nombrePans, double penteToitDegres,
                       double epaisseurPercheCm, double retombeePerchesCm,
                       double depassementHautPercheCm, double retombeeTonooCm,
                       double retombeeTraverseCm, double epaisseurCroixCm, double retombeeCroixCm);
    void calculer();

    // False when the frame cannot be built from the values: every result is
    // then zero, the lists empty, and messageGeometrie says why in French,
    // followed by changes of the form's boxes that build the frame. Those
    // are searched by trial calculations the first time the message is
    // asked for; raisonDuRefus is the message without them.
    bool geometrieValide() const { return m_message.isEmpty(); }
    QString messageGeometrie() const;
    QString raisonDuRefus() const { return m_message; }
    // False when the three pieces of upright B do not all have a positive
    // length (very short pans): that upright cannot be made. The frame is
    // then refused, as it is for each of the two checks below.
    bool montantBRealisable() const;
    // False when a hole of upright A reaches past the board's long edge
    // (five or six pans at the usual sections: the holes, slanted by the
    // pan angle through the board, are wider than its depth allows) or two
    // of its holes overlap.
    bool montantARealisable() const;
    // False when the lower mortise, the notch and the cross-bar mortise of
    // upright C overlap or leave the board (short pans, thick poles).
    bool montantCRealisable() const;

    // The board points of uprights A and C, which their tables print and
    // their 3D pieces are built from. Their top end follows the roof
    // poles' upper edge, which rises at the poles' inclination across the
    // post.
    pointsMontant planMontantA() const;
    pointsMontant planMontantC() const;
    // The length of the long edge of uprights A and C.
    double longueurMontantsAC() const;
    // The cross element's outline as it is traced on its board: V9, V8, V7,
    // V6, V5, V4, V3, V2, V1, V0, V13, V12, V11, V10 (contourCroix entries).
    QVector<QVector2D> contourElementCroix() const;
    // Where the cross element's raw board starts and ends along it (x and
    // y of the result): 2 cm before V11 and after the tip V3, or further
    // where a tip reaches past that. Empty, or (0, 0), on a refused frame.
    QPointF plancheCroix() const;
    // The outline of the element's 3D piece: the traced outline with each
    // tip (V3, V10) drawn with a bulge on both its sides (18 points).
    QVector<QVector2D> contourTraceCroix() const;

    double diametreTonoo() const { return diametreDuTonoo; }
    double hauteurTonoo() const { return hauteurDuTonoo; }
    double surfaceAuSol() const;
    double surfaceMur() const;
    double surfaceDeToit() const;
    double volume() const;

    // Report texts (HTML), built afresh on every call. When the frame cannot
    // be built the prose texts hold messageGeometrie and the tables are
    // empty.
    QString texteTraverses() const;
    QString tableTraverse() const;
    QString texteCroix() const;
    QString tableCroix() const;
    QString textePoteaux() const;
    QString texteMontantA() const;
    QString tableMontantA() const;
    QString texteMontantB() const;
    QString texteMontantC() const;
    QString tableMontantC() const;
    QString textePerches() const;
    QString tablePerche() const;
    QString texteDebit() const;
    // The construction guide; `adresseConcept` is the page on the concept
    // that it links to.
    QString texteAideConstruction(const QString &adresseConcept = QString()) const;

    // Parameters
    double diametre = 0.0;
    double hauteurMur = 0.0;
    int nombrePans = 0;
    double penteToit = 0.0;
    double epaisseurPerche = 0.0;
    double retombeePerches = 0.0;
    double depassementHautPerche = 0.0;
    double retombeeTonoo = 0.0;
    double retombeeTraverse = 0.0;
    double epaisseurCroix = 0.0;
    double retombeeCroix = 0.0;

    // Pans, crown and roof-pole section
    double rayon = 0.0;
    double anglePan = 0.0;
    double longueurPan = 0.0;
    double hauteurDuTonoo = 0.0;
    double rayonTonoo = 0.0;
    double diametreDuTonoo = 0.0;
    double coteTonoo = 0.0;
    double decalageAppui = 0.0;
    double inclinaisonPerche = 0.0;
    // The roof pole's board depth: that of its seats (stage 1), deepened
    // where its foot step or its top end needs more (stage 7).
    double retombeePercheCalculee = 0.0;
    double longueurAppuiPerche = 0.0;
    double longueurPerche = 0.0;
    double angleComplementPan = 0.0;

    // Post section and cross-bar
    double retombeeMontants = 0.0;
    double epaisseurMontantsAC = 0.0;
    double epaisseurMontantB = 0.0;
    double epaisseurTraverse = 0.0;
    double hauteurTenonTraverse = 0.0;
    double longueurTenonTraverse = 0.0;

    // Wall cross: the work outline of both ends (heights from margeCroix)
    // and the element's outline in its board frame, 28 points each.
    double margeCroix = 0.0;
    double angleCroix = 0.0;
    QVector<QVector2D> pointsTravail;
    QVector<QVector2D> contourCroix;

    // Roof-pole outline in the board frame, 17 points on each face.
    QVector<QVector2D> contourPercheW;
    QVector<QVector2D> contourPercheV;

    double jeu = 0.0;
    logementMontant trouBasA;
    logementMontant trouBasC;
    logementMontant encocheHautC;
    logementMontant trouHautA;
    logementMontant trouTraverseC;
    logementMontant trouTraverseA;
    logementMontant boutB1;
    logementMontant boutB2;
    logementMontant boutB3;

    double longueurTraverseV = 0.0;
    double longueurTraverseW = 0.0;
    double angleTraverse = 0.0;
    // Where the cross-bar's square left end lies along its axis, from the
    // middle of upright C's depth and thickness.
    double debutTraverse = 0.0;
    // Centre of the roof pole's section outline (the middle of its wall end
    // V10 and top end V5), where the pole builder centres the pole and the
    // 3D model moves it back.
    double centrePercheX = 0.0;
    double centrePercheY = 0.0;
    sectionPerche section;
    double longueurCroix = 0.0;
    double angleCroixPlan1 = 0.0;
    double angleCroixPlan2 = 0.0;
    // Where the middle plane of each cross element crosses the middle of
    // upright C's thickness, across the post from its short edge.
    double milieuCroixC1 = 0.0;
    double milieuCroixC2 = 0.0;
    // The height of each element's reference point (point 1 of its
    // outline) on the face between B and C, where the 3D model sets it.
    double hauteurCroix1 = 0.0;
    double hauteurCroix2 = 0.0;

private:
    void reinitialiserResultats();
    void calculerPansTonooPerches();
    void calculerSectionPoteaux();
    void calculerPlanTraverse();
    void calculerCroix();
    void calculerPointsTravail();
    void calculerLongueurCroix();
    void calculerContourCroix();
    void calculerLogements();
    void calculerAnglesPlanCroix();
    QPointF milieuMontantSuivant() const;
    struct elementPlace
    {
        double plan = 0;
        double milieu = 0;
        double hauteur = 0;
        double sens = 1;
    };
    elementPlace placementCroix(bool premier) const;
    QPointF hauteursDansTranche(const elementPlace &e, bool poteauSuivant, double lo,
                                double hi) const;
    void ajusterLogementsCroix();
    bool croixTaillable() const;
    // A refusal: its reason, and what finds the changes that build the
    // frame, run only when the full message is asked for.
    struct refus
    {
        QString raison;
        std::function<QString()> issues;
    };
    refus refusBandeCroix() const;
    refus refusCroix() const;
    refus refusMontantA() const;
    refus refusMontantsBC() const;
    double anglePlanDepuis(double profondeur) const;
    void calculerContourPerche();
    void calculerCentrePerche();
    refus defautPerches() const;
    bool resultatsFinis() const;
    void abandonner(const refus &r);

    // py of the cross length: the reference point carried to the other post.
    double hauteurReportee = 0.0;
    QString m_message;
    mutable std::function<QString()> m_chercherIssues;
    mutable QString m_issues;
    // The values as the tab gave them, from which the refusals search the
    // changes that build the frame.
    parametresHeliyourte saisie;
};

#endif
