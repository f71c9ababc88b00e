/*
 * Computes a geodesic dome from the form's values. Setting the parameters empties the earlier
 * results and runs the whole calculation: a base solid is built and turned, one flat grid is laid
 * on its faces and pushed out to the sphere, the sphere is lowered to the wanted height, then
 * neighbours, border, faces, struts and types are worked out. The steps hand their work on through
 * the object's own lists, so their order in calculer is part of the logic. The surface, length and
 * volume methods read what the last calculation left there.
 */
#include "geodome.h"

#include "geometrie.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <cmath>

using geometrie::PI;

namespace {

// The turn that brings one icosahedron vertex to the top when the form's angle is 0.
constexpr double angleSommetEnHaut = 31.71747441;
// Margin by which a grid point may lie outside its template triangle.
constexpr double margeGabarit = 0.00001;
// The points within this share of the diameter from the ground stand on it:
// the single-precision subdivision leaves the points of the equator up to
// half a millionth of the diameter off the plane, on either side.
constexpr double partSol = 1e-5;

sommetGeo sommetSolide(double x, double y, double z)
{
    sommetGeo s;
    s.x = float(x);
    s.y = float(y);
    s.z = float(z);
    return s;
}

// Cells of the merge grid are four merge distances wide: the points near
// enough to a point lie in at most two cells along each axis, and in its
// own cell alone along an axis half the time.
constexpr double coteCellule = 4 * geodome::ecartPoints;

// Rounds down, not towards zero: -0.5 of a cell belongs to cell -1. Rounding towards zero would
// make cell 0 twice as wide as the others.
long long cellule(double v)
{
    return (long long)std::floor(v / coteCellule);
}

// One key per cell of the merge grid.
long long cleCellule(long long cx, long long cy, long long cz)
{
    // Keeps the low 21 bits of each index, so -1 becomes 0x1fffff and the three fill 63 bits
    // without overlapping. Cells 2^21 apart on an axis share a key, which costs extra distance
    // tests but merges nothing wrongly, since pointExistant measures the distance to the points it
    // finds.
    return ((cx & 0x1fffff) << 42) | ((cy & 0x1fffff) << 21) | (cz & 0x1fffff);
}

} // namespace

proprietesModeAffichage proprietesMode(int modeAffichage)
{
    // The mode is the index, so the rows must keep the order of the display modes: mode 3 shows
    // faces and edges. A mode outside the table shows nothing.
    static const proprietesModeAffichage table[] = {
        {true, false, false}, // Faces
        {false, true, false}, // Arêtes
        {false, false, true}, // Sommets
        {true, true, false},  // Faces + Arêtes
        {true, false, true},  // Faces + Sommets
        {false, true, true},  // Arêtes + Sommets
        {true, true, true},   // Tout
    };
    if (modeAffichage < 0 || modeAffichage > int(ModeAffichageGeodome::Tout))
        return {false, false, false};
    return table[modeAffichage];
}

proprietesSolideBase proprietesSolide(int solideBase)
{
    // Indexed by the base solid. The number is how many faces meet at a corner of the solid, which
    // gabaritFace uses as the neighbour count expected there; an unknown solid gets 0 and an empty
    // prefix.
    static const proprietesSolideBase table[] = {
        {true, 3, "III "}, // tetrahedron
        {true, 4, "IV "},  // octahedron
        {true, 5, "V "},   // icosahedron
    };
    if (solideBase < 0 || solideBase > int(SolideBase::Icosaedre))
        return {false, 0, ""};
    return table[solideBase];
}

geodome::geodome(Recherche recherche)
    : recherche(recherche)
{}

void geodome::setParametres(const parametresGeodome &p)
{
    setParametres(p.solideBase, p.frequenceA, p.frequenceB, p.diametre, p.hauteur, p.angleRotation,
                  p.sabliereHorizontale, p.modeAffichage);
}

void geodome::setParametres(int solide, int frequenceA, int frequenceB, double diametre,
                            double hauteur, int angle, int sabliere, int modeAffichage)
{
    saisis = {solide, frequenceA, frequenceB, diametre, hauteur, angle, sabliere, modeAffichage};
    this->frequenceA = frequenceA;
    this->frequenceB = frequenceB;
    this->diametre = diametre;
    rayon = diametre * 0.5;
    solideBase = solide;
    this->modeAffichage = modeAffichage;
    hauteurCalcul = hauteur;
    // Only the icosahedron is turned. At a form angle of 0 the added 31.717 degrees bring its
    // vertex 11, at (-g, 0, h), to (0, 0, R); the other solids already have a vertex on top.
    angleRotation =
        solide == int(SolideBase::Icosaedre) ? degresVersRadians(angle + angleSommetEnHaut) : 0.0;
    sabliereHorizontale = sabliere;
    // Must come after the diameter is stored, which it reads for the starting dome height, and
    // before calculer, whose steps append to lists they expect to find empty.
    viderResultats();
    calculer();
}

void geodome::viderResultats()
{
    sommetsSolide.clear();
    facesSolide.clear();
    sommets.clear();
    pointsSphere.clear();
    typesAretes.clear();
    aretes.clear();
    typesFaces.clear();
    faces.clear();
    typesSommets.clear();
    grilleSommets.clear();
    cellulesPoints.vider();
    pointSuivant.clear();
    indexAretes.vider();
    indexFaces.vider();
    indexTypesFaces.vider();
    typesParLongueur.clear();
    indexTypesSommets.clear();
    indexTypesFermes.clear();
    anneauxTypes.clear();
    sommetsFusionnes = 0;
    montantsFusionnes = 0;
    facesRetirees = 0;
    facesPendantes = 0;
    montantsSansFace = 0;
    connecteursSansMontant = 0;
    ouverturesFermees = 0;
    ouverturesRestantes = 0;
    // Not a number stands for "no closing height known"; it compares unequal even to itself, so it
    // has to be tested with isnan.
    hauteurFermante = std::numeric_limits<double>::quiet_NaN();
    rayonSol = 0;
    hauteurDome = diametre;
}

double geodome::surfaceAuSol() const
{
    return PI * rayonSol * rayonSol;
}

double geodome::volume() const
{
    // Volume of a spherical cap, pi h² (3r - h) / 3, where diametre * 3 * 0.5 is 3r. For a
    // diameter of 8 and a height of 4 it gives about 134.04, half of the full sphere.
    const double h = hauteurDome;
    return PI * h * h * (diametre * 3 * 0.5 - h) / 3;
}

double geodome::diametreSol() const
{
    return 2 * rayonSol;
}

double geodome::hauteurReelle() const
{
    return hauteurDome;
}

double geodome::surfaceDeToit() const
{
    double total = 0;
    // Types hold the area of one face, so each is multiplied by the number of faces it groups;
    // metrageLineaire adds up the struts in the same way.
    for (const typeFace &t : typesFaces)
        total += t.surface * t.faces.size();
    return total;
}

double geodome::metrageLineaire() const
{
    double total = 0;
    for (const typeArete &t : typesAretes)
        total += t.longueur * t.aretes.size();
    return total;
}

void geodome::calculer()
{
    A = int(frequenceA);
    B = int(frequenceB);
    S = A + B;
    N = 2 * A + B;
    construireSolide();
    tournerSolide();
    subdiviserFaces();
    abaisserSphere();
    indexerGrille();
    passeVoisins();
    compterVoisins();
    trouverBord();
    std::vector<triangle> triangles = passeFaces();
    orienterTriangles(triangles);
    poserSabliere();
    fusionnerSabliere(triangles);
    // A trial height stops here, with the openings known but no face added and nothing sorted into
    // types. Leaving before the next test also means that a trial never starts a search for the
    // closing height itself.
    if (essaiDeHauteur)
        return;
    if (ouverturesRestantes > 0)
        hauteurFermante = hauteurQuiFerme();
    ajouterFaces(triangles);
    classerAretes();
    typerFaces();
    mesurerTypesFaces();
    classerSommets();
    listesTypesSommets();
}

void geodome::construireSolide()
{
    const double R = rayon;
    if (solideBase == int(SolideBase::Tetraedre)) {
        // This constant is 3 times the square root of 2. It puts the three lower corners at
        // distance R from the centre: 4R / k is about 0.943 R across, with R / 3 down.
        const double k = 4.242640687119286;
        const double s60 = std::sin(degresVersRadians(60)), c60 = std::cos(degresVersRadians(60));
        sommetsSolide = {sommetSolide(0, 0, R), sommetSolide(-4 * R / k, 0, -R / 3),
                         sommetSolide(4 * R * c60 / k, 4 * R * s60 / k, -R / 3),
                         sommetSolide(4 * R * c60 / k, -4 * R * s60 / k, -R / 3)};
        // Each face lists its three corners, then the faces across its sides in the order
        // first-second, second-third, third-first. Face 0 has corners 0, 2, 1: side 0-2 leads to
        // face 2, side 2-1 to face 3 and side 1-0 to face 1. A change of corner order needs the
        // same change of neighbours.
        facesSolide = {{{0, 2, 1}, {2, 3, 1}},
                       {{0, 1, 3}, {0, 3, 2}},
                       {{0, 3, 2}, {1, 3, 0}},
                       {{3, 1, 2}, {1, 0, 2}}};
    } else if (solideBase == int(SolideBase::Octaedre)) {
        sommetsSolide = {sommetSolide(0, 0, R),  sommetSolide(0, 0, -R), sommetSolide(0, R, 0),
                         sommetSolide(0, -R, 0), sommetSolide(R, 0, 0),  sommetSolide(-R, 0, 0)};
        facesSolide = {{{0, 3, 4}, {3, 4, 1}}, {{0, 4, 2}, {0, 5, 2}}, {{0, 2, 5}, {1, 6, 3}},
                       {{0, 5, 3}, {2, 7, 0}}, {{1, 4, 3}, {5, 0, 7}}, {{1, 2, 4}, {6, 1, 4}},
                       {{1, 5, 2}, {7, 2, 5}}, {{1, 3, 5}, {4, 3, 6}}};
    } else if (solideBase == int(SolideBase::Icosaedre)) {
        construireIcosaedre(R);
    }
}

void geodome::construireIcosaedre(double R)
{
    // The divisor is the square root of 1 + phi², and h is g times phi, the golden ratio, so g² +
    // h² = R² and the corners lie on the sphere. For R = 1, g is about 0.526 and h about 0.851.
    const float g = float(R / 1.902113032590307);
    const float h = float(double(g) * 1.618033988749895);
    sommetsSolide = {sommetSolide(h, g, 0),   sommetSolide(-h, g, 0),  sommetSolide(-h, -g, 0),
                     sommetSolide(h, -g, 0),  sommetSolide(0, h, g),   sommetSolide(0, -h, g),
                     sommetSolide(0, -h, -g), sommetSolide(0, h, -g),  sommetSolide(g, 0, h),
                     sommetSolide(g, 0, -h),  sommetSolide(-g, 0, -h), sommetSolide(-g, 0, h)};
    static const int coins[20][3] = {{11, 5, 8}, {8, 4, 11}, {9, 6, 10}, {10, 7, 9}, {6, 3, 5},
                                     {5, 2, 6},  {4, 0, 7},  {7, 1, 4},  {2, 11, 1}, {1, 10, 2},
                                     {3, 9, 0},  {0, 8, 3},  {8, 5, 3},  {8, 0, 4},  {11, 4, 1},
                                     {11, 2, 5}, {9, 3, 6},  {9, 7, 0},  {10, 1, 7}, {10, 6, 2}};
    // All the faces are entered before any neighbour is sought, because faceSolideVoisine scans
    // the whole list; -1 marks a side not yet linked.
    for (const auto &c : coins)
        facesSolide.append(faceSolide{{c[0], c[1], c[2]}, {-1, -1, -1}});
    for (int f = 0; f < facesSolide.size(); ++f) {
        const int *s = facesSolide[f].sommets;
        for (int k = 0; k < 3; ++k)
            facesSolide[f].voisines[k] = faceSolideVoisine(s[k], s[(k + 1) % 3], f);
    }
}

int geodome::faceSolideVoisine(int u, int w, int face) const
{
    for (int f = 0; f < facesSolide.size(); ++f) {
        if (f == face)
            continue;
        const int *s = facesSolide[f].sommets;
        const bool aU = s[0] == u || s[1] == u || s[2] == u;
        const bool aW = s[0] == w || s[1] == w || s[2] == w;
        // The first other face holding both corners is the neighbour, since a side of a closed
        // solid belongs to exactly two faces. Side 11-5 of face 0 leads to face 15.
        if (aU && aW)
            return f;
    }
    return -1;
}

void geodome::tournerSolide()
{
    const double t = angleRotation;
    if (t == 0)
        return;
    for (sommetGeo &s : sommetsSolide) {
        // Both coordinates are copied first: the new x is written before z is worked out, and z
        // needs the old x.
        const double x = s.x, z = s.z;
        s.x = float(x * std::cos(t) + z * std::sin(t));
        s.z = float(z * std::cos(t) - x * std::sin(t));
    }
}

bool geodome::coinDeGrille(int i, int j) const
{
    // These grid indices fall on the corners of the template triangle: (0, A) at the origin, (S,
    // 0) at the far end of the base and (A, S) at the apex.
    return (i == 0 && j == A) || (i == S && j == 0) || (i == A && j == S);
}

QVector<sommetGeo> geodome::gabaritFace() const
{
    QVector<sommetGeo> gabarit;
    if (facesSolide.isEmpty() || S <= 0)
        return gabarit;
    const QVector3D p0 = positionSommet(sommetsSolide[facesSolide[0].sommets[0]]);
    const QVector3D p1 = positionSommet(sommetsSolide[facesSolide[0].sommets[1]]);
    const double L = (p1 - p0).length();
    const double s60 = std::sin(degresVersRadians(60)), c60 = std::cos(degresVersRadians(60));
    const double t = double(A) / (B + A);
    // With equal frequencies, t is one half and the first family of grid lines is vertical, so its
    // slope m1 has no finite value. The loop then takes x directly from i and does not use m1 or
    // b1.
    const bool verticales = frequenceA == frequenceB;
    const double m1 = s60 / (c60 - t);
    const double b1 = -m1 * L / (A + B);
    const double m2 = t * s60 / (1 - c60 * t);
    const double b2 = -m2 * L;
    const double d2 = b2 / A;
    const int coinsAttendus = proprietesSolide(solideBase).voisinsCoin;
    for (int i = 0; i <= S + 1; ++i) {
        for (int j = 0; j <= S + 1; ++j) {
            double x, y;
            if (verticales) {
                x = L * i / S;
                y = m2 * x + b2 - d2 * j;
            } else {
                x = (b2 - d2 * j - b1 * i) / (m1 - m2);
                y = m1 * x + b1 * i;
            }
            // Keeps the points inside the base and the two sloping sides. For A = 2 and B = 0, six
            // points remain: three corners and three mid-sides.
            if (y < -margeGabarit || y > 2 * s60 * x + margeGabarit
                || y > -2 * s60 * x + 2 * s60 * L + margeGabarit)
                continue;
            sommetGeo p;
            p.x = float(x);
            p.y = float(y);
            p.i = i;
            p.j = j;
            p.nbVoisins = coinDeGrille(i, j) ? coinsAttendus : 6;
            gabarit.append(p);
        }
    }
    return gabarit;
}

void geodome::subdiviserFaces()
{
    const QVector<sommetGeo> gabarit = gabaritFace();
    const float R = float(rayon);
    // An upper bound, since points shared by faces are stored once: an octahedron at A = 2, B = 0
    // has 8 x 6 = 48 candidates and 18 distinct points.
    const int candidats = gabarit.size() * facesSolide.size();
    pointsSphere.reserve(candidats);
    if (recherche == Recherche::Indexee) {
        cellulesPoints.reserver(candidats);
        pointSuivant.reserve(candidats);
    }
    for (int f = 0; f < facesSolide.size(); ++f) {
        const QVector3D P0 = positionSommet(sommetsSolide[facesSolide[f].sommets[0]]);
        const QVector3D P1 = positionSommet(sommetsSolide[facesSolide[f].sommets[1]]);
        const QVector3D P2 = positionSommet(sommetsSolide[facesSolide[f].sommets[2]]);
        const QVector3D u = P1 - P0;
        const QVector3D w = P2 - milieu3D(P0, P1);
        const QVector3D n = QVector3D::crossProduct(u, w).normalized();
        const bool retournee = n.x() == 0 && n.y() == 0 && n.z() == -1;
        const QVector3D un = u.normalized(), wn = w.normalized();
        const QVector3D nn = QVector3D::crossProduct(u, w).normalized();
        // The columns are the face's own axes: along its first side, across towards the third
        // corner, and its normal. The matrix thus carries the flat template onto the face, and
        // adding P0 puts it in place.
        QMatrix4x4 F(un.x(), wn.x(), nn.x(), 0, un.y(), wn.y(), nn.y(), 0, un.z(), wn.z(), nn.z(),
                     0, 0, 0, 0, 1);
        // For a normal pointing straight down the rotation is a half turn, whose quaternion has a
        // zero scalar part. The template is laid in the x-z plane instead, and the inverse turn
        // sends (x, 0, z) back to (x, z, 0), so the points land where F alone would put them.
        if (retournee) {
            // The turn (x, y, z) -> (x, -z, y).
            const QMatrix4x4 bascule(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1);
            F = F * bascule.inverted();
        }
        const QQuaternion q = quaternionDepuisMatrice(F);
        for (const sommetGeo &g : gabarit) {
            QVector3D p = retournee ? QVector3D(g.x, 0, g.y) : QVector3D(g.x, g.y, 0);
            p = tournerParQuaternion(p, q) + P0;
            const float facteur = R / p.length();
            sommetGeo point = g;
            point.x = facteur * p.x();
            point.y = facteur * p.y();
            point.z = facteur * p.z();
            point.numFaceSolide = f;
            // A point on a shared side is kept from the first face that produces it, with that
            // face's number and grid indices; later copies are dropped.
            if (!pointExistant(point))
                ajouterPointSphere(point);
        }
    }
}

bool geodome::pointExistant(const sommetGeo &point) const
{
    const auto proche = [&point](const sommetGeo &autre) {
        const double dx = double(point.x) - autre.x, dy = double(point.y) - autre.y,
                     dz = double(point.z) - autre.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz) < ecartPoints;
    };
    if (recherche == Recherche::Lineaire) {
        for (const sommetGeo &autre : pointsSphere)
            if (proche(autre))
                return true;
        return false;
    }
    const double px = point.x, py = point.y, pz = point.z;
    // Visits the cells touched by a cube of half-side ecartPoints round the point, so any point
    // near enough is found, as in the linear search.
    for (long long x = cellule(px - ecartPoints); x <= cellule(px + ecartPoints); ++x)
        for (long long y = cellule(py - ecartPoints); y <= cellule(py + ecartPoints); ++y)
            for (long long z = cellule(pz - ecartPoints); z <= cellule(pz + ecartPoints); ++z) {
                for (int id = cellulesPoints.trouver(cleCellule(x, y, z)); id != -1;
                     id = pointSuivant[id])
                    if (proche(pointsSphere[id]))
                        return true;
            }
    return false;
}

void geodome::ajouterPointSphere(const sommetGeo &point)
{
    if (recherche == Recherche::Indexee) {
        const auto cle = cleCellule(cellule(point.x), cellule(point.y), cellule(point.z));
        int &premier = cellulesPoints.place(cle, -1);
        pointSuivant.push_back(premier);
        // The new point heads its cell's chain and points to the former head, or to -1 in a new
        // cell. Its index is the list's size before the append below, which keeps pointSuivant
        // aligned with pointsSphere.
        premier = pointsSphere.size();
    }
    pointsSphere.append(point);
}

float geodome::zMaxSphere() const
{
    float zMax = 0;
    for (const sommetGeo &p : pointsSphere)
        if (p.z > zMax)
            zMax = p.z;
    return zMax;
}

void geodome::abaisserSphere()
{
    const double zMax = zMaxSphere();
    const double sol = partSol * diametre;
    for (sommetGeo &p : pointsSphere) {
        // Moves the highest point to the wanted height. With a diameter of 10, a height of 5 and a
        // top at 5, nothing shifts, and heights within 0.0001 of the ground become exactly 0. The
        // merge grid still files points by their old heights, so pointExistant must not be used
        // after this.
        const double z = (double(p.z) + hauteurCalcul) - zMax;
        p.z = std::abs(z) <= sol ? 0.0f : float(z);
    }
    centreSphere[0] = 0;
    centreSphere[1] = 0;
    centreSphere[2] = float(hauteurCalcul - zMax);
    sommets.reserve(pointsSphere.size());
    // Points at height 0 stay in pointsSphere but do not enter sommets, which starts with those
    // strictly above the ground.
    for (const sommetGeo &p : pointsSphere)
        if (p.z > 0)
            sommets.append(p);
}
