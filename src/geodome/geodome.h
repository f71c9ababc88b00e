#ifndef GEODOME_H
#define GEODOME_H

#include <QPaintDevice>
#include <QString>
#include <QVector3D>
#include <QVector>
#include <array>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "indexEntiers.h"

// Calculation of the geodesic dome: a base solid (tetrahedron, octahedron or
// icosahedron) inside a sphere, each face divided into a triangular grid of
// frequencies A and B, the grid points pushed onto the sphere, the sphere
// lowered so that its top stands at the calculation height, and the points
// above the ground linked into edges and faces, all three sorted into types.
// Metres and radians; z is vertical, the ground the plane z = 0. Ids are
// indexes into the lists below, -1 meaning none; every look-up returns the
// first match in index order, so the discovery orders fix every number the
// tables, drawings and 3D model show.

// The base solids, with what each one sets.
enum class SolideBase { Tetraedre = 0, Octaedre = 1, Icosaedre = 2 };

struct proprietesSolideBase
{
    bool existe;      // false for any other value: nothing is built
    int voisinsCoin;  // neighbours of a corner of the solid
    const char *code; // Roman numeral of the dome's type code, with its blank
};

proprietesSolideBase proprietesSolide(int solideBase);

// The form's values, in its units (metres, whole degrees, indexes).
struct parametresGeodome
{
    int solideBase = 2; // 0 tetrahedron, 1 octahedron, 2 icosahedron
    int frequenceA = 3;
    int frequenceB = 0;
    double diametre = 7.0;
    double hauteur = 4.2;
    int angleRotation = 0;
    int sabliereHorizontale = 0; // 0 "non", 1 "oui"
    int modeAffichage = 6;
};

// What the 3D model shows.
enum class ModeAffichageGeodome {
    Faces = 0,
    Aretes = 1,
    Sommets = 2,
    FacesAretes = 3,
    FacesSommets = 4,
    AretesSommets = 5,
    Tout = 6
};

struct proprietesModeAffichage
{
    bool faces;
    bool aretes;
    bool sommets;
};

// The passes of a display mode; any value outside the seven modes shows nothing.
proprietesModeAffichage proprietesMode(int modeAffichage);

// One point: a base-solid vertex, a sphere point or a dome vertex.
struct sommetGeo
{
    float x = 0, y = 0, z = 0;
    int numFaceSolide = -1; // base face whose subdivision made the point
    int i = 0, j = 0;       // grid lines of the two families through the point
    // Expected neighbour count at creation (3, 4 or 5 at a base corner, 6
    // elsewhere); the linked count once the neighbours are known.
    int nbVoisins = 6;
    bool bord = false; // linked count differs from the expected one
    int voisins[6] = {-1, -1, -1, -1, -1, -1};
    int numTypeSommet = -1; // -1: a vertex without neighbours has no type
};

// The point's position as a vector.
inline QVector3D positionSommet(const sommetGeo &s)
{
    return QVector3D(s.x, s.y, s.z);
}

struct faceSolide
{
    int sommets[3];
    // Entry k: the base face across the side from vertex k to vertex k + 1.
    int voisines[3];
};

struct arete
{
    int sommet1; // the smaller vertex id
    int sommet2;
    int type = -1;
};

struct typeArete
{
    double longueur; // of the first edge of the type
    QVector<int> aretes;
};

struct faceGeo
{
    // Smallest id first, counter-clockwise seen from outside the sphere.
    int sommets[3];
    int aretes[3]; // sides 0-1, 1-2, 2-0
    int type;
    int orientation; // 1 to 3: which rotation of the type's sides; 4 all sides of one type
};

struct typeFace
{
    int typesCotes[3];
    QVector<int> faces;
    double surface = 0;
    double angle1 = 0;      // between sides 0 and 2
    double angle2 = 0;      // between sides 0 and 1
    double angle3 = 0;      // between sides 1 and 2
    double hauteurFace = 0; // over side 0
};

// The lists run clockwise seen from outside. A border vertex's lists start
// right after the gap of its ring and list every strut; where the border
// passes the vertex more than once, a face entry of -1 stands for a further
// gap between two struts, its angles measured between those struts.
struct typeSommet
{
    QVector<int> sommets;
    QVector<int> typesFacesAutour; // ring order
    QVector<int> coins;            // corner code of each face seen from the vertex, -1 none
    QVector<int> typesAretesAutour;
    bool complet = true;
    QVector<double> anglesFaces;
    QVector<double> anglesAlpha;
};

class geodome
{
public:
    // How the look-ups find their first match: through indexes (the
    // program's way) or by plain scans in index order (the reference the
    // indexes are checked against; quadratic in the size of the dome).
    enum class Recherche { Indexee, Lineaire };

    explicit geodome(Recherche recherche = Recherche::Indexee);

    // Sphere points, and the vertices the sill lays together, closer than
    // this are one (metres).
    static constexpr double ecartPoints = 0.001;

    void setParametres(const parametresGeodome &parametres);
    void setParametres(int solide, int frequenceA, int frequenceB, double diametre, double hauteur,
                       int angle, int sabliere, int modeAffichage);

    double surfaceAuSol() const;
    double volume() const;
    double diametreSol() const;
    double hauteurReelle() const;
    double surfaceDeToit() const;
    // Sum of the lengths of every edge.
    double metrageLineaire() const;

    // Report texts (HTML), built afresh from the last results.
    QString texteAideConstruction() const;
    QString texteFaces() const;
    QString texteMontants() const;
    QString texteSommets() const;
    QString tableFaces(bool sansLargeur) const;
    QString tableMontants() const;
    QString tableSommets(bool sansLargeur) const;

    // The three type tables cell by cell, as plain text: line 0 is the
    // head row, line k + 1 the row of type k (its name first), the last
    // line the TOTAL row. The HTML tables above and the tab's tables are
    // both made of these cells; a cell out of range is empty.
    enum class TableTypes { Faces, Montants, Sommets };
    int lignesTable(TableTypes table) const;
    int colonnesTable(TableTypes table) const;
    QString celluleTable(TableTypes table, int ligne, int colonne) const;

    // The figure of face or vertex type i on the device; -1 (or any index
    // that is no type) paints it white.
    void dessinerFace(QPaintDevice *device, int i) const;
    void dessinerSommet(QPaintDevice *device, int i) const;
    // A calculation holding only this one's type lists, shared and not
    // copied: it draws the same figures, and keeps them while this one is
    // computed again.
    geodome typesSeuls() const;

    // Topology look-ups, first match in index order, -1 when none.
    int chercherSommetGrille(int i, int j, int face) const;
    int chercherArete(int a, int b) const;
    int chercherFace(int a, int b, int c) const;
    int chercherTypeFace(int t0, int t1, int t2) const;
    int voisinCommun(int a, int b) const;
    int deuxiemeVoisinCommun(int a, int b, int c) const;
    int troisiemeVoisinCommun(int a, int b, int c, int e) const;

    // Parameters
    int modeAffichage = 6;
    int solideBase = 2;
    double frequenceA = 3;
    double frequenceB = 0;
    double diametre = 7;
    double hauteurCalcul = 4.2;
    double rayon = 3.5;
    // Results
    double rayonSol = 0;
    double hauteurDome = 0;
    double angleRotation = 0;
    int sabliereHorizontale = 0;
    float centreSphere[3] = {0, 0, 0};
    QVector<sommetGeo> sommetsSolide;
    QVector<faceSolide> facesSolide;
    QVector<sommetGeo> sommets;
    QVector<sommetGeo> pointsSphere;
    QVector<typeArete> typesAretes;
    QVector<arete> aretes;
    QVector<typeFace> typesFaces;
    QVector<faceGeo> faces;
    QVector<typeSommet> typesSommets;
    // What the horizontal sill took away: border vertices that it laid on
    // another one (merged into it, with the struts that joined them or
    // doubled another), the faces it laid flat on the sill or folded under
    // their neighbours, the faces it left standing in front of the roof or
    // hanging off it by their corners alone, and the struts left bounding no
    // face with the connectors they alone held.
    int sommetsFusionnes = 0;
    int montantsFusionnes = 0;
    int facesRetirees = 0;
    int facesPendantes = 0;
    int montantsSansFace = 0;
    int connecteursSansMontant = 0;
    // Where the rim of the roof then left the sill: the openings between it
    // and the sill closed, each by one face, and those that no face closes.
    int ouverturesFermees = 0;
    int ouverturesRestantes = 0;
    // Where openings are left, the calculation height nearest the one
    // given, as the form's box holds it, whose cut leaves none (NaN when
    // none is found or none is left).
    double hauteurFermante = std::numeric_limits<double>::quiet_NaN();
    // The form's height box.
    static constexpr double hauteurMinimale = 0.5;
    static constexpr double hauteurMaximale = 150.0;
    static constexpr int decimalesHauteur = 2;

private:
    // The paragraphs saying what the horizontal sill merged or took away;
    // empty when it changed no count.
    QString texteSabliere() const;
    static QString celluleTete(TableTypes table, int colonne);
    QString celluleFaces(int k, int colonne) const;
    QString celluleMontants(int k, int colonne) const;
    QString celluleSommets(int k, int colonne) const;
    QString celluleTotal(TableTypes table, int colonne) const;
    // The table in HTML: its opening, the head row, one row per type and
    // the TOTAL row.
    QString tableHtml(TableTypes table, const QString &ouverture) const;
    // The vertex types whose ring holds more than one gap: the border
    // passes their vertices more than once.
    QVector<int> typesSommetsBordMultiple() const;

    // A vertex's ring as the types match it: per strut (clockwise) its edge
    // type, and the face after it (type and corner code, -1 for a gap).
    // An open ring lists its struts from right after its first gap, the
    // last entry being that gap; the angles of its gaps count only when it
    // has more than one.
    struct anneauSommet
    {
        bool complet = true;
        QVector<int> aretes;
        QVector<int> faces;
        QVector<int> coins;
        QVector<double> anglesAlpha; // gap entries: projected angle to the next strut
        QVector<double> anglesFaces; // gap entries: angle between the two struts
        int breches = 0;
    };
    using triangle = std::array<int, 3>;

    void viderResultats();
    void calculer();
    // Steps of the subdivision.
    void construireSolide();
    void construireIcosaedre(double R);
    int faceSolideVoisine(int u, int w, int face) const;
    void tournerSolide();
    // The grid position of a corner of the base face: (0, A), (S, 0), (A, S).
    bool coinDeGrille(int i, int j) const;
    QVector<sommetGeo> gabaritFace() const;
    void subdiviserFaces();
    bool pointExistant(const sommetGeo &point) const;
    void ajouterPointSphere(const sommetGeo &point);
    float zMaxSphere() const;
    void abaisserSphere();
    // Steps of the topology.
    void indexerGrille();
    void passeVoisins();
    void chercherVoisin(int v, int d);
    bool lierVoisins(int i, int j, int face, int r, int v, int d);
    int positionCote(int F, int G) const;
    int faceApres(int K, int G) const;
    int faceAvant(int K, int G) const;
    int passerI(int F, int G, int x, int y) const;
    int passerJ(int F, int G, int x, int y) const;
    int passerDirection(int F, int G, int d) const;
    int contournerI(int F, int G, int x, int y) const;
    int contournerJ(int F, int G, int x, int y) const;
    int contournerDirection(int F, int G, int d) const;
    bool essaiDansFace(int v, int d, int x, int y, int r);
    bool essaiTraversee(int v, int d, int k, int x, int y, int r0);
    bool essaiTraverseeContour(int v, int d, int k, bool apres, int x, int y, int r0);
    bool essaiDoubleContour(int v, int d, int k, bool apres, int x, int y, int r0);
    void compterVoisins();
    void trouverBord();
    void poserSabliere();
    void orienterTriangles(std::vector<triangle> &triangles) const;
    bool versExterieur(const triangle &t) const;
    void fusionnerSabliere(std::vector<triangle> &triangles);
    std::vector<int> sommetsConfondus() const;
    int renumeroterSommets(const std::vector<int> &cible, const std::vector<bool> &aretesGardees,
                           std::vector<triangle> &triangles);
    void retirerFacesSabliere(std::vector<triangle> &triangles);
    void garderUnExemplaire(std::vector<triangle> &triangles) const;
    void retirerFacesDevant(std::vector<triangle> &triangles);
    std::vector<bool> garderToitRelie(std::vector<triangle> &triangles);
    // The rim of the roof: its struts, each from the end after which its
    // face turns counter-clockwise seen from outside, and by vertex the end
    // of the last that leaves it (-1: none) and their number.
    struct bordToit
    {
        std::vector<std::array<int, 2>> montants;
        std::vector<int> suivant, departs;
    };
    bordToit bordDuToit(const std::vector<triangle> &triangles) const;
    void fermerOuvertures(std::vector<bool> &aretesGardees, std::vector<triangle> &triangles);
    int compterOuvertures(const std::vector<triangle> &triangles) const;
    double hauteurQuiFerme() const;
    int ajouterMontant(int a, int b);
    void retirerMontantsSansFace(const std::vector<bool> &gardees,
                                 std::vector<triangle> &triangles);
    std::vector<double> sensibilitesAngles() const;
    void classerAretes();
    void deuxVoisinsCommuns(int a, int b, int &c1, int &c2) const;
    std::vector<triangle> passeFaces() const;
    void ajouterFaces(const std::vector<triangle> &triangles);
    void ajouterFace(int a, int b, int c);
    void typerFaces();
    void ordreCanonique(int a, int b, int c, int ordre[3]) const;
    void mesurerTypesFaces();
    // The struts of every vertex (its neighbours, in edge order) and its
    // face corners (in face order), as ranges of two flat lists.
    struct incidences
    {
        std::vector<int> debutVoisins, voisins;
        std::vector<int> debutCoins, coins;
    };
    // A complete ring of at most six faces: face type and corner code of each.
    struct anneauFerme
    {
        int n = 0;
        int faces[6];
        int coins[6];
    };
    using cleFerme = std::array<int, 7>;
    struct hachageFerme
    {
        std::size_t operator()(const cleFerme &cle) const
        {
            std::uint64_t h = 0;
            for (int e : cle)
                h = (h ^ std::uint32_t(e)) * 0x100000001B3ull;
            return std::size_t(h ^ (h >> 29));
        }
    };
    void classerSommets();
    incidences incidencesSommets() const;
    bool anneauComplet(int v, const incidences &inc, anneauFerme &a) const;
    anneauSommet versAnneau(const anneauFerme &a) const;
    anneauSommet anneauOuvert(int v, const incidences &inc) const;
    void entreeFace(anneauSommet &anneau, int v, int p, int q, int f) const;
    void ajouterTypeFerme(const anneauFerme &a, int v);
    void ajouterTypeSommet(const anneauSommet &anneau, int v);
    bool anneauxEgaux(const anneauSommet &a, const anneauSommet &b) const;
    void listesTypesSommets();

    Recherche recherche;
    // The values given to the setter, and whether this calculation only
    // tries a height for another one: it stops once the sill has cut.
    parametresGeodome saisis;
    bool essaiDeHauteur = false;
    int A = 0, B = 0, S = 0, N = 0;
    // Indexes of the look-ups; each holds the first id of its key.
    std::vector<int> grilleSommets;
    // Merge grid: the first sphere point of each cell, then each point's next
    // point in its cell (-1 ends the chain).
    indexEntiers cellulesPoints;
    std::vector<int> pointSuivant;
    indexEntiers indexAretes;
    indexEntiers indexFaces;
    indexEntiers indexTypesFaces;
    // Edge types by their length, in order of length then id.
    std::vector<std::pair<double, int>> typesParLongueur;
    // Each vertex type's ring, and the types by the smallest rotation of it.
    std::vector<anneauSommet> anneauxTypes;
    std::map<std::vector<int>, std::vector<int>> indexTypesSommets;
    std::unordered_map<cleFerme, int, hachageFerme> indexTypesFermes;
};

#endif
