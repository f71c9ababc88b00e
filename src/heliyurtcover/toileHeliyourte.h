#ifndef TOILEHELIYOURTE_H
#define TOILEHELIYOURTE_H

#include <QPointF>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QVector>

#include "rechercheIssue.h"
#include "tablesToile.h"

#include <functional>

class QPaintDevice;
class QPainter;
class QRect;

// What a point of the developed roof lies on. The first seven are the
// digits of a strip line's code; the last two are answers of a crossing
// search only.
enum class TypePoint : int {
    ArcExterieur = 0,    // a strip line crossing the outer arc (eave side)
    ArcInterieur = 1,    // a strip line crossing the inner arc (crown side)
    PremierBord = 2,     // a strip line crossing the first straight edge
    BoutPremierBord = 3, // an end of the first edge, the line running along it
    SecondBord = 4,      // a strip line crossing the second straight edge
    BoutSecondBord = 5,  // an end of the second edge, the line running along it
    Coin = 6,            // an end of a straight edge copied into a piece as a corner
    LeLongDuBord = 50,   // the line runs along the straight edge
    Absent = 100         // no crossing
};

// What an edge of a piece's outline follows, from one point to the next.
enum class TypeArete : int {
    ArcInterieur = -1, // the inner circle, clockwise
    ArcExterieur = 0,  // the outer circle, counter-clockwise
    Droite = 2         // a straight segment: a strip line, a straight edge or a seam band
};

struct pointToile
{
    double x = 0.0;
    double y = 0.0;
    int type = 0;
};

// A strip line: the boundary between two widths of fabric, at height y.
// Its points are where it enters and leaves the developed roof, in
// increasing x; code holds one digit per point, the point's type.
struct ligneLaize
{
    QVector<pointToile> points;
    QString code;
    double y = 0.0;
};

// One fabric piece. In the plan list the outline lies on the developed roof
// with arcs for its curved edges; in the cut list the arcs are cut into
// chords and the piece lies in its own frame on one width of fabric.
struct morceauToile
{
    QVector<pointToile> contour;
    QVector<pointToile> contourPlan;
    double decalageX = 0.0;
    double decalageY = 0.0;
    QVector<int> typesAretes;
    double longueur = 0.0;
    // Height on the developed roof of the strip line that the lower edge of
    // the piece's fabric width follows.
    double ligneBasse = 0.0;
    // Cut list only: where the piece's letter stands on the developed roof,
    // inside its chord outline.
    QPointF lettre;
};

// A band of the cover that no table row describes. Its pieces are then
// traced along the roof's outline (decoupee true), or it gets none when that
// fails. ligne is the index of the strip line below it (-1 below the lowest
// line); a code is empty where the band has no line on that side.
struct bandeSansDecoupe
{
    int ligne = 0;
    QString codeBas;
    QString codeHaut;
    bool decoupee = false;
};

// The values the cover's form shows at start, in the form's units; the
// crown diameter is that of the default frame (8 m, 16 pans). The main
// window hands what the cover reads of the frame: its crown, its number of
// pans and the fewest it allows (the crown D tan(pi / n) grows as pans are
// taken away), why it cannot be built (empty when it can), and a test of
// the frame with other pans, slope or diameter, which a way out of the
// cover must build too.
struct parametresToile
{
    double hauteurMur = 2.0;
    int pente = 30;
    double diametre = 8.0;
    double diametreTonoo = 1.59;
    double largeurLaize = 2.5;
    int orientation = 0;
    double decalage = 0.0;
    int typeCouture = 0;
    double largeurCouture = 1.5;
    int nombrePans = 16;
    int nombrePansMinimal = 5;
    QString refusOssature;
    // The crown diameter of the frame built with these pans, slope (whole
    // degrees) and diameter (m) and the form's other values; 0 when it is
    // refused. Without it the crown is D tan(pi / n), scaled from the one
    // handed, and every frame is taken as built.
    std::function<double(int nombrePans, int pente, double diametre)> tonooOssature;
};

// The fabric cover of the heli-yurt roof. The roof cone is laid flat as a
// ring sector enlarged by the seam allowances, cut by horizontal strip lines
// one useful fabric width apart, and each part between two lines becomes one
// or more pieces. Lengths in metres (the seam width in centimetres), angles
// in radians counter-clockwise about the cone's apex.
class toileHeliyourte
{
public:
    enum EtatToile {
        ToileValide,
        LaizeTropEtroite,  // no useful width left between the seams: one piece
        TonooTropPetit,    // the crown opening cannot be laid out: nothing to cut
        CoutureTropLarge,  // the closing seam's allowance overlaps the whole roof: nothing to cut
        OssatureImpossible // the frame cannot be built, so has no crown: nothing to cut
    };

    toileHeliyourte();

    // Widget units: metres, whole degrees, centimetres for the seam width.
    // Without the record the frame's number of pans is not known: a crown
    // too small is then not answered with a number of pans.
    void setParametres(double hauteurMur, int pente, double diametre, double diametreTonoo,
                       double largeurLaize, int orientation, double decalage, int typeCouture,
                       double largeurCouture);
    void setParametres(const parametresToile &p);
    void calculer();

    EtatToile etat() const;
    // False when nothing can be cut (TonooTropPetit, CoutureTropLarge,
    // OssatureImpossible).
    bool decoupable() const;
    // Why the cover is not cut as usual, in French; empty when it is.
    QString messageToile() const;

    int nombreMorceaux() const;
    QStringList listeMorceaux() const;
    // The explanation; `adresseGuideCouture` is the seam guide that it
    // links to.
    QString texteExplication(const QString &adresseGuideCouture = QString()) const;
    // The point table of piece i; empty for an index out of range.
    QString tableMorceau(int i) const;

    // Drawings on a device the caller owns; a piece out of range paints the
    // white background only. When nothing can be cut the plan writes why;
    // a cover without pieces writes so on the piece's strip.
    void dessinerPlanGeneral(QPaintDevice *support, int inutilise = 0) const;
    void dessinerMorceau(QPaintDevice *support, int i) const;
    // Where the letter of piece i stands, inside the piece: in its own
    // frame, and on the developed roof; (0, 0) for an index out of range.
    QPointF centreMorceau(int i) const;
    QPointF centreMorceauPlan(int i) const;

    // Crossing searches of the strip line at height y; cote 0 the left
    // crossing, any other value the right one.
    pointToile intersectionArcExterieur(int cote, double y) const;
    pointToile intersectionArcInterieur(int cote, double y) const;
    pointToile intersectionPremierBord(double y) const;
    pointToile intersectionSecondBord(double y) const;
    int indicePlusPetitX() const;

    // True when the point lies on the developed roof (boundary excluded up
    // to rounding).
    bool dansToile(double x, double y) const;

    // Parameters
    double hauteurMur = 0.0;
    double pente = 0.0;
    double diametre = 0.0;
    double diametreTonoo = 0.0;
    double largeurLaize = 0.0;
    double orientation = 0.0;
    double decalage = 0.0;
    double largeurCouture = 0.0;
    int typeCouture = 0;
    int nombrePans = 0; // 0: not known
    int nombrePansMinimal = 0;
    QString refusOssature;
    std::function<double(int, int, double)> tonooOssature;

    // Developed outline
    double surplusCouture = 0.0;
    double doubleLargeurCouture = 0.0;
    double rayonExterieur = 0.0;
    double rayonInterieur = 0.0;
    double largeurUtile = 0.0;
    double longueurArcExterieur = 0.0;
    double perimetreExterieur = 0.0;
    double longueurArcInterieur = 0.0;
    double perimetreInterieur = 0.0;
    // The ends of the two straight edges, in double precision.
    QPointF bord1Interieur;
    QPointF bord1Exterieur;
    QPointF bord2Interieur;
    QPointF bord2Exterieur;
    double debutArcInterieur = 0.0;
    double debutArcExterieur = 0.0;
    double ouvertureArcInterieur = 0.0;
    double ouvertureArcExterieur = 0.0;
    // True when the two straight edges cross at croisementBords between the
    // circles: the roof then overlaps itself along the closing seam near the
    // crown.
    bool recouvrement = false;
    QPointF croisementBords;

    // Results
    QVector<morceauToile> morceaux;
    QVector<morceauToile> morceauxDecoupes;
    QVector<pointToile> pointsIntersection;
    QVector<ligneLaize> lignes;
    QVector<bandeSansDecoupe> bandesSansDecoupe;
    // Area of the developed roof (a part where the roof overlaps itself at
    // the closing seam counts twice) and the summed area of the pieces'
    // chord outlines, in square metres.
    double surfaceDeveloppee = 0.0;
    double surfaceMorceaux = 0.0;
    // Slivers under one square centimetre left out of the lists, and their
    // summed area.
    int nombreChutes = 0;
    double surfaceChutes = 0.0;

private:
    void reinitialiserResultats();
    bool contourDecoupable(double penteEssai, double diametreEssai, double diametreTonooEssai,
                           double largeurCoutureEssai) const;
    double diametreTonooPour(int n, int penteDegres, double diametreEssai) const;
    rechercheIssue rechercheRemedes() const;
    QString messageRefus() const;
    bool aLargeurUtile() const;
    EtatToile calculerContour();
    void calculerLignes();
    void chercherCroisements(double y);
    void garderEntreesSorties(ligneLaize &ligne) const;
    pointToile intersectionArc(int cote, double y, double rayon, double debut, double ouverture,
                               TypePoint type) const;
    pointToile intersectionBord(double y, QPointF interieur, QPointF exterieur,
                                TypePoint type) const;
    void calculerMorceaux();
    bool construireMorceau(const pieceTable &piece, const ligneLaize *basse,
                           const ligneLaize *haute, double ligneBasse,
                           QVector<morceauToile> &resultat) const;
    double aireMorceauPlan(const morceauToile &m) const;
    void poserBande(int indice, const ligneLaize *basse, const ligneLaize *haute, double ligneBasse,
                    const QVector<pieceTable> *rangee);
    pointToile coin(int indice) const;
    void poserDoubleCouche(const ligneLaize *basse, const ligneLaize *haute, double ligneBasse);
    bool tracerBande(const ligneLaize *basse, const ligneLaize *haute, double ligneBasse,
                     QVector<morceauToile> &traces) const;
    double parametreContour(const pointToile &p) const;
    void decouperMorceaux();
    void mesurerSurfaces();
    morceauToile cordes(const morceauToile &plan) const;
    void placerDansSonCadre(morceauToile &morceau) const;
    void ajouterBandesCouture(morceauToile &morceau) const;

    // The sweep of the arc edge of a piece from p to q, about centre, in the
    // direction of its kind; 0 between points that coincide up to rounding.
    static double ouvertureArete(QPointF centre, QPointF p, QPointF q, int type);
    // The sweep of the arc edge of a plan piece from p to q, read along the
    // roof's own arc of that kind: from the inner ends of the two straight
    // edges, however near, the inner arc runs the whole way round.
    double ouvertureSurLeToit(const pointToile &p, const pointToile &q, int type) const;

    // Drawing helpers
    void ecrireNombre(QPainter &p, int x, int y, int hausse, int k,
                      QVector<QStaticText> &nombres) const;
    void ecrireLettre(QPainter &p, QPoint place, int i) const;
    QPoint versPixels(double x, double y, double x0, double y0, double s) const;
    void ecrireTexte(QPainter &p, const QRect &cadre, const QString &texte) const;
    void dessinerArc(QPainter &p, QPointF centre, double rayon, double debut, double ouverture,
                     int pas) const;

    EtatToile etatToile = TonooTropPetit;
    // The metre and point numbers of the piece drawings and the pieces'
    // letters, laid out once.
    mutable QVector<QStaticText> nombresMetres;
    mutable QVector<QStaticText> nombresPoints;
    struct lettrePosee
    {
        QStaticText texte;
        double largeur; // advance and height in the letters' font, pixels
        double hauteur;
    };
    mutable QVector<lettrePosee> lettres;
    double hauteurBord = 0.0;  // height of the second edge before the turn
    double hauteurBord1 = 0.0; // height of the first edge before the turn
    double angleSecteur = 0.0; // developed angle of the cone
};

// Polar angle of (x, y) in [0, 2 pi).
double angleDuPoint(double x, double y);

#endif
