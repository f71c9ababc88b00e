// Neighbours, edges, faces and the three type lists of the geodesic dome.

#include "geodome.h"

#include "geometrie.h"
#include "rechercheIssue.h"
#include "vecteurDouble.h"

#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

namespace {

// Edges whose lengths differ by less than this are of one type, unless the
// difference moves an angle of their faces by more than the second figure
// (radians).
constexpr double ecartLongueurs = 0.001;
const double ecartAnglesCote = degresVersRadians(0.1) / 3;

long long cleTriplet(int a, int b, int c)
{
    return ((long long)a << 42) | ((long long)b << 21) | (long long)c;
}

long long clePaire(int a, int b)
{
    return ((long long)a << 32) | (unsigned int)b;
}

// The lexicographically smallest rotation of (t0, t1, t2).
void cleTypeFace(int t0, int t1, int t2, int cle[3])
{
    const int rotations[3][3] = {{t0, t1, t2}, {t1, t2, t0}, {t2, t0, t1}};
    const int *plusPetite = rotations[0];
    for (const auto &r : rotations)
        if (std::lexicographical_compare(r, r + 3, plusPetite, plusPetite + 3))
            plusPetite = r;
    std::copy(plusPetite, plusPetite + 3, cle);
}

std::array<int, 3> trier(int a, int b, int c)
{
    if (a > b)
        std::swap(a, b);
    if (b > c)
        std::swap(b, c);
    if (a > b)
        std::swap(a, b);
    return {a, b, c};
}

// A vertex in double precision, for the angles the rows print and
// the edge types heed.
vecteurDouble versDouble(const sommetGeo &s)
{
    return vecteurDouble(double(s.x), double(s.y), double(s.z));
}

// Projected directions that differ by less than this are one direction.
constexpr double memeDirection = 1e-9;
// Two faces whose turns about a vertex share less than this (radians) do not
// overlap: the single-precision corners blur a shared strut's direction by
// far less.
constexpr double recouvrementNegligeable = 1e-4;

// The clockwise angle from direction a to direction b, in [0, 2 PI), a
// direction met again giving 0.
double angleHoraire(double a, double b)
{
    double e = std::remainder(a - b, 2 * geometrie::PI);
    if (std::abs(e) < memeDirection)
        return 0;
    return e < 0 ? e + 2 * geometrie::PI : e;
}

// The plane square to a vertex's radius from the sphere centre, seen from
// outside: a direction in it is an angle turning counter-clockwise.
struct repereTangent
{
    vecteurDouble e1, e2;

    repereTangent(const vecteurDouble &p, const vecteurDouble &centre)
    {
        const vecteurDouble normale = (p - centre).normalise();
        const vecteurDouble axe =
            std::abs(normale.z) < 0.9 ? vecteurDouble(0, 0, 1) : vecteurDouble(1, 0, 0);
        e1 = produitVectoriel(axe, normale).normalise();
        e2 = produitVectoriel(normale, e1);
    }

    double direction(const vecteurDouble &d) const
    {
        return std::atan2(produitScalaire(d, e2), produitScalaire(d, e1));
    }

    vecteurDouble vecteur(double direction) const
    {
        return std::cos(direction) * e1 + std::sin(direction) * e2;
    }
};

int modulo6(int d)
{
    return ((d % 6) + 6) % 6;
}

// A corner code seen from the face's first vertex, turned to the vertex v
// of the face, which stands where p or q or the first vertex stands.
int coinVuDe(int orientation, int premier, int v, int p, int q)
{
    if (orientation == 4 || premier == v)
        return orientation;
    if (premier == p)
        return orientation == 1 ? 3 : orientation - 1;
    if (premier == q)
        return orientation == 3 ? 1 : orientation + 1;
    return orientation;
}

// Sets of ids joined two by two, each named by its root.
struct partition
{
    std::vector<int> parent;

    explicit partition(int n)
        : parent(n)
    {
        std::iota(parent.begin(), parent.end(), 0);
    }
    int racine(int v)
    {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    }
    void unir(int a, int b) { parent[racine(a)] = racine(b); }
};

} // namespace

// ---------------------------------------------------------------- look-ups

void geodome::indexerGrille()
{
    grilleSommets.assign(size_t(facesSolide.size()) * (S + 2) * (S + 2), -1);
    if (recherche == Recherche::Lineaire)
        return;
    for (int v = sommets.size() - 1; v >= 0; --v) {
        const sommetGeo &s = sommets[v];
        grilleSommets[(size_t(s.numFaceSolide) * (S + 2) + s.i) * (S + 2) + s.j] = v;
    }
}

int geodome::chercherSommetGrille(int i, int j, int face) const
{
    if (recherche == Recherche::Lineaire) {
        for (int v = 0; v < sommets.size(); ++v)
            if (sommets[v].i == i && sommets[v].j == j && sommets[v].numFaceSolide == face)
                return v;
        return -1;
    }
    if (i < 0 || j < 0 || i > S + 1 || j > S + 1 || face < 0 || face >= facesSolide.size())
        return -1;
    return grilleSommets[(size_t(face) * (S + 2) + i) * (S + 2) + j];
}

int geodome::chercherArete(int a, int b) const
{
    const int s1 = std::min(a, b), s2 = std::max(a, b);
    if (recherche == Recherche::Lineaire) {
        for (int k = 0; k < aretes.size(); ++k)
            if (aretes[k].sommet1 == s1 && aretes[k].sommet2 == s2)
                return k;
        return -1;
    }
    return indexAretes.trouver(clePaire(s1, s2));
}

// A face is found by its three vertices whatever their order: no face is
// stored twice, even one whose turning sense the position of the centre
// cannot tell.
int geodome::chercherFace(int a, int b, int c) const
{
    const triangle cle = trier(a, b, c);
    if (recherche == Recherche::Lineaire) {
        for (int f = 0; f < faces.size(); ++f) {
            const int *s = faces[f].sommets;
            if (trier(s[0], s[1], s[2]) == cle)
                return f;
        }
        return -1;
    }
    return indexFaces.trouver(cleTriplet(cle[0], cle[1], cle[2]));
}

int geodome::chercherTypeFace(int t0, int t1, int t2) const
{
    int cle[3];
    cleTypeFace(t0, t1, t2, cle);
    if (recherche == Recherche::Lineaire) {
        for (int t = 0; t < typesFaces.size(); ++t)
            if (std::equal(cle, cle + 3, typesFaces[t].typesCotes))
                return t;
        return -1;
    }
    return indexTypesFaces.trouver(cleTriplet(cle[0], cle[1], cle[2]));
}

// -2 is no vertex id and not the -1 that ends the searches: nothing is skipped.
int geodome::voisinCommun(int a, int b) const
{
    return troisiemeVoisinCommun(a, b, -2, -2);
}

int geodome::deuxiemeVoisinCommun(int a, int b, int c) const
{
    if (c == -1)
        return -1;
    return troisiemeVoisinCommun(a, b, c, -2);
}

int geodome::troisiemeVoisinCommun(int a, int b, int c, int e) const
{
    if (c == -1)
        return -1;
    for (int va : sommets[a].voisins)
        for (int vb : sommets[b].voisins)
            if (va == vb && va != -1 && va != c && va != e)
                return va;
    return -1;
}

// The first and the second common neighbour in one pass, as voisinCommun
// and deuxiemeVoisinCommun give them.
void geodome::deuxVoisinsCommuns(int a, int b, int &c1, int &c2) const
{
    c1 = -1;
    c2 = -1;
    const int *vb = sommets.at(b).voisins;
    for (int va : sommets.at(a).voisins) {
        if (va == -1 || va == c1)
            continue;
        if (va != vb[0] && va != vb[1] && va != vb[2] && va != vb[3] && va != vb[4] && va != vb[5])
            continue;
        if (c1 != -1) {
            c2 = va;
            return;
        }
        c1 = va;
    }
}

// ---------------------------------------------------------------- grid maps

int geodome::positionCote(int F, int G) const
{
    for (int k = 0; k < 3; ++k)
        if (facesSolide[F].voisines[k] == G)
            return k;
    return 0;
}

int geodome::faceApres(int K, int G) const
{
    return facesSolide[G].voisines[(positionCote(G, K) + 1) % 3];
}

int geodome::faceAvant(int K, int G) const
{
    return facesSolide[G].voisines[(positionCote(G, K) + 2) % 3];
}

int geodome::passerI(int F, int G, int x, int y) const
{
    const int q = positionCote(G, F);
    return q == 1 ? N - x - y : (q == 2 ? y : x);
}

int geodome::passerJ(int F, int G, int x, int y) const
{
    const int q = positionCote(G, F);
    return q == 1 ? x : (q == 2 ? N - x - y : y);
}

int geodome::passerDirection(int F, int G, int d) const
{
    const int q = positionCote(G, F);
    return modulo6(d + (q == 1 ? 4 : (q == 2 ? 2 : 0)));
}

namespace {

// Which grid indexes a corner passage gives, by (pos(F, G), pos(G, F)).
enum class Contour { YX, TY, XT };
constexpr Contour tableContour[3][3] = {{Contour::YX, Contour::TY, Contour::XT},
                                        {Contour::TY, Contour::XT, Contour::YX},
                                        {Contour::XT, Contour::YX, Contour::TY}};

} // namespace

int geodome::contournerI(int F, int G, int x, int y) const
{
    switch (tableContour[positionCote(F, G)][positionCote(G, F)]) {
    case Contour::YX:
        return y;
    case Contour::TY:
        return N - x - y;
    case Contour::XT:
        return x;
    }
    return x;
}

int geodome::contournerJ(int F, int G, int x, int y) const
{
    switch (tableContour[positionCote(F, G)][positionCote(G, F)]) {
    case Contour::YX:
        return x;
    case Contour::TY:
        return y;
    case Contour::XT:
        return N - x - y;
    }
    return y;
}

int geodome::contournerDirection(int F, int G, int d) const
{
    return modulo6(d + 3 + 2 * (positionCote(F, G) - positionCote(G, F)));
}

// ---------------------------------------------------------------- neighbours

bool geodome::lierVoisins(int i, int j, int face, int r, int v, int d)
{
    const int w = chercherSommetGrille(i, j, face);
    if (w < 0 || !(sommets[w].z > 0))
        return false;
    sommets[v].voisins[d] = w;
    sommets[w].voisins[r] = v;
    const int s1 = std::min(v, w), s2 = std::max(v, w);
    if (recherche == Recherche::Indexee)
        indexAretes.place(clePaire(s1, s2), aretes.size());
    aretes.append(arete{s1, s2, -1});
    return true;
}

bool geodome::essaiDansFace(int v, int d, int x, int y, int r)
{
    return lierVoisins(x, y, sommets[v].numFaceSolide, r, v, d);
}

bool geodome::essaiTraversee(int v, int d, int k, int x, int y, int r0)
{
    const int K = sommets[v].numFaceSolide;
    const int G = facesSolide[K].voisines[k];
    return lierVoisins(passerI(K, G, x, y), passerJ(K, G, x, y), G, passerDirection(K, G, r0), v,
                       d);
}

bool geodome::essaiTraverseeContour(int v, int d, int k, bool apres, int x, int y, int r0)
{
    const int K = sommets[v].numFaceSolide;
    const int G = facesSolide[K].voisines[k];
    const int x1 = passerI(K, G, x, y), y1 = passerJ(K, G, x, y);
    const int r1 = passerDirection(K, G, r0);
    const int H = apres ? faceApres(K, G) : faceAvant(K, G);
    return lierVoisins(contournerI(G, H, x1, y1), contournerJ(G, H, x1, y1), H,
                       contournerDirection(G, H, r1), v, d);
}

bool geodome::essaiDoubleContour(int v, int d, int k, bool apres, int x, int y, int r0)
{
    const int K = sommets[v].numFaceSolide;
    const int G = facesSolide[K].voisines[k];
    const int x1 = contournerI(K, G, x, y), y1 = contournerJ(K, G, x, y);
    const int r1 = contournerDirection(K, G, r0);
    const int H = apres ? faceApres(K, G) : faceAvant(K, G);
    return lierVoisins(contournerI(G, H, x1, y1), contournerJ(G, H, x1, y1), H,
                       contournerDirection(G, H, r1), v, d);
}

void geodome::chercherVoisin(int v, int d)
{
    const int i = sommets[v].i, j = sommets[v].j;
    const bool tetraedre = solideBase == int(SolideBase::Tetraedre);
    const bool b0 = B == 0;
    const bool avant = false, apres = true;
    switch (d) {
    case 0:
        if (essaiDansFace(v, d, i - 1, j, 3))
            return;
        if (j <= A && essaiTraversee(v, d, 0, S - i + 1, A - j, 0))
            return;
        if (essaiTraversee(v, d, 2, i + j - A - 1, A - i + 1, 4))
            return;
        if (i == 1 && j == A && !tetraedre
            && (essaiDoubleContour(v, d, 0, apres, 0, A, 3)
                || essaiDoubleContour(v, d, 2, avant, 0, A, 3)))
            return;
        if (i == 1 && b0 && j == A - 1 && essaiTraverseeContour(v, d, 0, apres, S, A - j, 0))
            return;
        break;
    case 1:
        if (essaiDansFace(v, d, i - 1, j + 1, 4))
            return;
        if (essaiTraversee(v, d, 2, i + j - A, A - i + 1, 5))
            return;
        if (b0 && i == 1 && j == A && essaiTraverseeContour(v, d, 2, avant, j + 1 - A, A, 5))
            return;
        if (b0 && i == 1 && j == A - 1
            && (essaiDoubleContour(v, d, 2, avant, 0, A, 4)
                || essaiDoubleContour(v, d, 0, apres, 0, A, 4)))
            return;
        break;
    case 2:
        if (essaiDansFace(v, d, i, j + 1, 5))
            return;
        if (i >= A && essaiTraversee(v, d, 1, S - j - 1, i + j - S + 1, 4))
            return;
        if (essaiTraversee(v, d, 2, i + j - A + 1, A - i, 0))
            return;
        if (i == A && j == S - 1 && !tetraedre
            && (essaiDoubleContour(v, d, 1, avant, A, S, 5)
                || essaiDoubleContour(v, d, 2, apres, A, S, 5)))
            return;
        if (b0 && i == A - 1 && j == A
            && essaiTraverseeContour(v, d, 2, apres, i + j - A + 1, A - i, 0))
            return;
        break;
    case 3:
        if (essaiDansFace(v, d, i + 1, j, 0))
            return;
        if (essaiTraversee(v, d, 1, S - j, i + j - S + 1, 5))
            return;
        if (b0 && j == A - 1 && i == A
            && essaiTraverseeContour(v, d, 1, avant, S - j, i + j - S + 1, 5))
            return;
        if (b0 && i == A - 1 && j == A
            && (essaiDoubleContour(v, d, 1, avant, A, A, 0)
                || essaiDoubleContour(v, d, 2, apres, A, A, 0)))
            return;
        break;
    case 4:
        if (essaiDansFace(v, d, i + 1, j - 1, 1))
            return;
        if (i + j >= S && essaiTraversee(v, d, 1, S - j + 1, i + j - S, 0))
            return;
        if (essaiTraversee(v, d, 0, S - i - 1, A - j + 1, 4))
            return;
        if (i == S - 1 && j == 1 && !tetraedre
            && (essaiDoubleContour(v, d, 0, avant, S, 0, 1)
                || essaiDoubleContour(v, d, 1, apres, S, 0, 1)))
            return;
        if (b0 && j == 1 && i == A && essaiTraverseeContour(v, d, 1, apres, S, i + 1 - S, 0))
            return;
        break;
    case 5:
        if (essaiDansFace(v, d, i, j - 1, 2))
            return;
        if (essaiTraversee(v, d, 0, S - i, A - j + 1, 5))
            return;
        if (b0 && j == 1 && i == A - 1 && essaiTraverseeContour(v, d, 0, avant, S - i, A, 5))
            return;
        if (b0 && j == 1 && i == A
            && (essaiDoubleContour(v, d, 1, apres, A, 0, 2)
                || essaiDoubleContour(v, d, 0, avant, A, 0, 2)))
            return;
        break;
    }
}

void geodome::passeVoisins()
{
    // Three edges and two faces per vertex, about.
    aretes.reserve(3 * sommets.size() + 6);
    faces.reserve(2 * sommets.size() + 4);
    if (recherche == Recherche::Indexee) {
        indexAretes.reserver(aretes.capacity());
        indexFaces.reserver(faces.capacity());
    }
    for (int v = 0; v < sommets.size(); ++v) {
        if (sommets[v].nbVoisins != 6)
            continue;
        for (int d = 0; d < 6; ++d)
            if (sommets[v].voisins[d] == -1)
                chercherVoisin(v, d);
    }
}

// ---------------------------------------------------------------- border, sill, edge types

void geodome::compterVoisins()
{
    for (sommetGeo &s : sommets) {
        const int c = int(std::count_if(s.voisins, s.voisins + 6, [](int w) { return w != -1; }));
        s.bord = c != s.nbVoisins;
        s.nbVoisins = c;
    }
}

void geodome::trouverBord()
{
    const double aucunBord = 5000.0;
    double plusBas = aucunBord;
    rayonSol = 0;
    for (const sommetGeo &s : sommets)
        if (s.bord && s.z < plusBas) {
            plusBas = s.z;
            rayonSol = std::sqrt(double(s.x) * s.x + double(s.y) * s.y);
        }
    hauteurDome = plusBas == aucunBord ? diametre : hauteurCalcul - plusBas;
}

void geodome::poserSabliere()
{
    if (sabliereHorizontale != 1)
        return;
    bool bordTrouve = false;
    float plusBas = 5000.0f;
    for (const sommetGeo &s : sommets)
        if (s.bord) {
            bordTrouve = true;
            plusBas = std::min(plusBas, s.z);
        }
    if (!bordTrouve)
        return;
    for (sommetGeo &s : sommets) {
        if (!s.bord)
            continue;
        s.z = plusBas;
        const float r = std::sqrt(s.x * s.x + s.y * s.y);
        // A vertex on the axis has no direction to move along: it stays.
        if (r > 0) {
            const float f = float(rayonSol) / r;
            s.x *= f;
            s.y *= f;
        }
    }
}

// Each triangle turned counter-clockwise seen from outside, on the sphere
// as the subdivision gave it: the sill's moves are then told by this sense.
void geodome::orienterTriangles(std::vector<triangle> &triangles) const
{
    for (triangle &t : triangles)
        if (!versExterieur(t))
            std::swap(t[1], t[2]);
}

// The toolkit's single-precision cross and dot products, written out so
// that the million triangles of a large dome need no call each.
bool geodome::versExterieur(const triangle &t) const
{
    const sommetGeo *s = sommets.constData();
    const sommetGeo &a = s[t[0]], &b = s[t[1]], &c = s[t[2]];
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
    const float nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
    return nx * (a.x - centreSphere[0]) + ny * (a.y - centreSphere[1])
               + nz * (a.z - centreSphere[2])
           > 0;
}

// The sill lays border vertices of one azimuth on one point, the faces
// between three border vertices flat on the sill plane, and may fold a face
// under its neighbours: such vertices become one (the first), the struts
// that joined them or now double another go, and the triangles that lost a
// corner, lie flat or turned over are no faces. What the roof then holds
// only by corners, and the struts and connectors no face uses, go too.
void geodome::fusionnerSabliere(std::vector<triangle> &triangles)
{
    if (sabliereHorizontale != 1)
        return;
    const std::vector<int> cible = sommetsConfondus();
    for (int v = 0; v < int(cible.size()); ++v)
        sommetsFusionnes += cible[v] != v;
    if (sommetsFusionnes > 0)
        montantsFusionnes = renumeroterSommets(cible, {}, triangles);
    garderUnExemplaire(triangles);
    retirerFacesSabliere(triangles);
    retirerFacesDevant(triangles);
    std::vector<bool> gardees = garderToitRelie(triangles);
    fermerOuvertures(gardees, triangles);
    retirerMontantsSansFace(gardees, triangles);
}

// For each vertex, the first border vertex at the same point (itself when none).
std::vector<int> geodome::sommetsConfondus() const
{
    std::vector<int> cible(sommets.size());
    std::iota(cible.begin(), cible.end(), 0);
    std::vector<int> bords;
    for (int v = 0; v < sommets.size(); ++v) {
        if (!sommets[v].bord)
            continue;
        const QVector3D p = positionSommet(sommets[v]);
        for (int w : bords)
            if ((positionSommet(sommets[w]) - p).length() < ecartPoints) {
                cible[v] = w;
                break;
            }
        if (cible[v] == v)
            bords.push_back(v);
    }
    return cible;
}

// Each vertex joins its target (-1: it goes), the others keep their order.
// A vertex keeps its own slots, renumbered, a slot that would name itself,
// a neighbour twice or a strut that goes emptied; a merged vertex's
// neighbours fill the free slots of the vertex it joins (the edges list
// them all). The struts that join merged vertices, double another, lose an
// end or are not kept (an empty list keeps them all) go; their number is
// returned.
int geodome::renumeroterSommets(const std::vector<int> &cible,
                                const std::vector<bool> &aretesGardees,
                                std::vector<triangle> &triangles)
{
    const int n = sommets.size();
    std::vector<int> nouveau(n, -1);
    QVector<sommetGeo> gardes;
    for (int v = 0; v < n; ++v)
        if (cible[v] == v) {
            nouveau[v] = gardes.size();
            gardes.append(sommets[v]);
            std::fill(gardes.last().voisins, gardes.last().voisins + 6, -1);
        }
    for (int v = 0; v < n; ++v)
        nouveau[v] = cible[v] < 0 ? -1 : nouveau[cible[v]];
    for (int v = 0; v < n; ++v) {
        if (nouveau[v] < 0)
            continue;
        int *cases = gardes[nouveau[v]].voisins;
        for (int d = 0; d < 6; ++d) {
            const int w = sommets[v].voisins[d] < 0 ? -1 : nouveau[sommets[v].voisins[d]];
            if (w < 0 || w == nouveau[v] || std::find(cases, cases + 6, w) != cases + 6)
                continue;
            int *place = cible[v] == v ? cases + d : std::find(cases, cases + 6, -1);
            if (place != cases + 6)
                *place = w;
        }
    }
    sommets = gardes;
    QVector<arete> liees;
    indexAretes.vider();
    indexEntiers vues;
    vues.reserver(aretes.size());
    std::vector<int> compte(sommets.size(), 0);
    for (int k = 0; k < aretes.size(); ++k) {
        const arete &a = aretes[k];
        const int s1 = std::min(nouveau[a.sommet1], nouveau[a.sommet2]);
        const int s2 = std::max(nouveau[a.sommet1], nouveau[a.sommet2]);
        if (s1 < 0 || s1 == s2 || (!aretesGardees.empty() && !aretesGardees[k])
            || vues.place(clePaire(s1, s2), liees.size()) != liees.size())
            continue;
        if (recherche == Recherche::Indexee)
            indexAretes.place(clePaire(s1, s2), liees.size());
        liees.append(arete{s1, s2, -1});
        ++compte[s1];
        ++compte[s2];
    }
    const int retires = aretes.size() - liees.size();
    aretes = liees;
    for (int v = 0; v < sommets.size(); ++v) {
        int *cases = sommets[v].voisins;
        for (int d = 0; d < 6; ++d)
            if (cases[d] >= 0
                && vues.trouver(clePaire(std::min(v, cases[d]), std::max(v, cases[d]))) < 0)
                cases[d] = -1;
        sommets[v].nbVoisins = compte[v];
    }
    for (triangle &t : triangles)
        for (int &c : t)
            c = nouveau[c];
    indexerGrille();
    return retires;
}

// The triangles that lost a corner to a merge, or that the sill laid flat
// (three border vertices) or turned over, are no faces.
void geodome::retirerFacesSabliere(std::vector<triangle> &triangles)
{
    const auto degeneree = [](const triangle &t) {
        return t[0] == t[1] || t[1] == t[2] || t[0] == t[2];
    };
    const auto perdu = [this, &degeneree](const triangle &t) {
        return degeneree(t) || (sommets[t[0]].bord && sommets[t[1]].bord && sommets[t[2]].bord)
               || !versExterieur(t);
    };
    std::set<triangle> retirees;
    for (const triangle &t : triangles)
        if (!degeneree(t) && perdu(t))
            retirees.insert(trier(t[0], t[1], t[2]));
    facesRetirees = int(retirees.size());
    triangles.erase(std::remove_if(triangles.begin(), triangles.end(), perdu), triangles.end());
}

// A triangle met again from another of its struts is one face: its first
// meeting stays, where it gives the face its id.
void geodome::garderUnExemplaire(std::vector<triangle> &triangles) const
{
    indexEntiers vus;
    vus.reserver(triangles.size());
    std::vector<triangle> uniques;
    uniques.reserve(triangles.size());
    for (const triangle &t : triangles) {
        const triangle c = trier(t[0], t[1], t[2]);
        const int premier = int(uniques.size());
        if (vus.place(cleTriplet(c[0], c[1], c[2]), premier) == premier)
            uniques.push_back(t);
    }
    triangles.swap(uniques);
}

// Where the sill turns over the face of a corner of the solid, the corner's
// two other faces stand in front of the roof beyond. Around each vertex the
// sill moved or links to, seen along its radius, the faces take turns of
// the plane; where two overlap, the one farther from the centre along the
// middle of their overlap stands in front and goes, until none overlaps.
void geodome::retirerFacesDevant(std::vector<triangle> &triangles)
{
    const vecteurDouble centre(centreSphere[0], centreSphere[1], centreSphere[2]);
    std::vector<bool> pres(sommets.size(), false);
    for (int v = 0; v < sommets.size(); ++v)
        if (sommets[v].bord) {
            pres[v] = true;
            for (int w : sommets[v].voisins)
                if (w >= 0)
                    pres[w] = true;
        }
    for (bool retrait = true; retrait;) {
        retrait = false;
        std::vector<std::vector<int>> facesDe(sommets.size());
        for (int t = 0; t < int(triangles.size()); ++t)
            for (int c : triangles[t])
                if (pres[c])
                    facesDe[c].push_back(t);
        std::vector<bool> devant(triangles.size(), false);
        for (int v = 0; v < sommets.size(); ++v) {
            if (facesDe[v].size() < 2)
                continue;
            const vecteurDouble pv = versDouble(sommets[v]);
            const repereTangent repere(pv, centre);
            // Each face's turn: from the corner after v, counter-clockwise.
            std::vector<double> debut, ouverture;
            for (int t : facesDe[v]) {
                const triangle &f = triangles[t];
                const int c = f[0] == v ? 0 : (f[1] == v ? 1 : 2);
                const double a = repere.direction(versDouble(sommets[f[(c + 1) % 3]]) - pv);
                const double b = repere.direction(versDouble(sommets[f[(c + 2) % 3]]) - pv);
                debut.push_back(a);
                ouverture.push_back(angleHoraire(b, a));
            }
            const auto eloignement = [&](int t, const vecteurDouble &p) {
                const triangle &f = triangles[t];
                const vecteurDouble a = versDouble(sommets[f[0]]);
                const vecteurDouble n =
                    produitVectoriel(versDouble(sommets[f[1]]) - a, versDouble(sommets[f[2]]) - a);
                return produitScalaire(n, a - centre) / produitScalaire(n, p - centre);
            };
            const int n = int(facesDe[v].size());
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const int ti = facesDe[v][i], tj = facesDe[v][j];
                    if (i == j || devant[ti] || devant[tj])
                        continue;
                    // Face j starts inside face i's turn.
                    const double d = angleHoraire(debut[j], debut[i]);
                    const double commun = std::min(ouverture[i] - d, ouverture[j]);
                    if (d >= ouverture[i] || commun <= recouvrementNegligeable)
                        continue;
                    const vecteurDouble p =
                        pv
                        + 1e-3 * std::sqrt(produitScalaire(pv - centre, pv - centre))
                              * repere.vecteur(debut[j] + commun / 2);
                    devant[eloignement(ti, p) > eloignement(tj, p) ? ti : tj] = true;
                    retrait = true;
                }
        }
        for (int t = 0; t < int(triangles.size()); ++t)
            facesPendantes += devant[t];
        int k = 0;
        triangles.erase(std::remove_if(triangles.begin(), triangles.end(),
                                       [&devant, &k](const triangle &) { return devant[k++]; }),
                        triangles.end());
    }
}

// Where the sill turned over the one face of a corner of the solid between
// two others, these two may hang off the roof by two corners, sharing no
// strut with it: the roof is the largest set of faces joined by their
// struts (the first found among equals), the faces outside it go. Gives
// for each strut whether it bounds a face kept.
std::vector<bool> geodome::garderToitRelie(std::vector<triangle> &triangles)
{
    const int n = int(triangles.size());
    partition morceaux(n);
    std::vector<std::array<int, 3>> cotes(n);
    std::vector<int> premiereFace(aretes.size(), -1);
    for (int t = 0; t < n; ++t)
        for (int k = 0; k < 3; ++k) {
            const int a = chercherArete(triangles[t][k], triangles[t][(k + 1) % 3]);
            cotes[t][k] = a;
            if (a < 0)
                continue;
            if (premiereFace[a] < 0)
                premiereFace[a] = t;
            else
                morceaux.unir(t, premiereFace[a]);
        }
    std::vector<int> taille(n, 0);
    for (int t = 0; t < n; ++t)
        ++taille[morceaux.racine(t)];
    int toit = -1;
    for (int t = 0; t < n; ++t)
        if (toit < 0 || taille[morceaux.racine(t)] > taille[toit])
            toit = morceaux.racine(t);
    std::vector<triangle> gardes;
    gardes.reserve(n);
    std::vector<bool> aretesGardees(aretes.size(), false);
    for (int t = 0; t < n; ++t) {
        if (morceaux.racine(t) != toit) {
            ++facesPendantes;
            continue;
        }
        gardes.push_back(triangles[t]);
        for (int a : cotes[t])
            if (a >= 0)
                aretesGardees[a] = true;
    }
    triangles.swap(gardes);
    return aretesGardees;
}

// The rim of the roof: the struts of one face each, from the end after
// which the face turns counter-clockwise seen from outside (the roof on the
// left), with each vertex's last one (-1: none) and their number.
geodome::bordToit geodome::bordDuToit(const std::vector<triangle> &triangles) const
{
    std::vector<int> nbFaces(aretes.size(), 0);
    std::vector<std::array<int, 3>> cotes(triangles.size());
    for (std::size_t t = 0; t < triangles.size(); ++t)
        for (int k = 0; k < 3; ++k) {
            cotes[t][k] = chercherArete(triangles[t][k], triangles[t][(k + 1) % 3]);
            if (cotes[t][k] >= 0)
                ++nbFaces[cotes[t][k]];
        }
    bordToit bord;
    bord.suivant.assign(sommets.size(), -1);
    bord.departs.assign(sommets.size(), 0);
    for (std::size_t t = 0; t < triangles.size(); ++t)
        for (int k = 0; k < 3; ++k)
            if (cotes[t][k] >= 0 && nbFaces[cotes[t][k]] == 1) {
                const int u = triangles[t][k], w = triangles[t][(k + 1) % 3];
                bord.montants.push_back({u, w});
                bord.suivant[u] = w;
                ++bord.departs[u];
            }
    return bord;
}

// Where faces in front of the roof went, the roof's rim may leave the sill
// at a connector P, climb to a connector X above it and come back down at
// Q: seen from the centre, nothing covers the roof between that climb and
// the sill's chord PQ. The face Q, X, P closes it where it turns
// counter-clockwise seen from outside, as the roof does; its struts are
// kept, the chord made where no strut lies on it. What no face closes so
// is counted.
void geodome::fermerOuvertures(std::vector<bool> &aretesGardees, std::vector<triangle> &triangles)
{
    if (facesRetirees + facesPendantes == 0)
        return;
    const bordToit bord = bordDuToit(triangles);
    for (int p = 0; p < sommets.size(); ++p) {
        const int x = bord.departs[p] == 1 ? bord.suivant[p] : -1;
        if (!sommets[p].bord || x < 0 || sommets[x].bord || bord.departs[x] != 1)
            continue;
        const int q = bord.suivant[x];
        const triangle face{q, x, p};
        if (!sommets[q].bord || q == p || !versExterieur(face))
            continue;
        for (int k = 0; k < 3; ++k) {
            const int a = ajouterMontant(face[k], face[(k + 1) % 3]);
            aretesGardees.resize(aretes.size(), false);
            aretesGardees[a] = true;
        }
        triangles.push_back(face);
        ++ouverturesFermees;
    }
    ouverturesRestantes = compterOuvertures(triangles);
}

// The openings left between the rim and the sill. Closed, the rim runs
// from each connector on the sill to the next one round the sill,
// counter-clockwise seen from above, so that the roof covers once every
// ray from the centre over the sill; the struts of the rim that leave the
// sill or pass a connector of it by, joined by their ends, each make one
// opening.
int geodome::compterOuvertures(const std::vector<triangle> &triangles) const
{
    const int n = sommets.size();
    const bordToit bord = bordDuToit(triangles);
    std::vector<int> surSabliere;
    for (int v = 0; v < n; ++v)
        if (sommets[v].bord && bord.departs[v] > 0)
            surSabliere.push_back(v);
    const auto azimut = [this](int v) { return std::atan2(sommets[v].y, sommets[v].x); };
    std::sort(surSabliere.begin(), surSabliere.end(),
              [&azimut](int a, int b) { return azimut(a) < azimut(b); });
    std::vector<int> suivantSabliere(n, -1);
    for (std::size_t k = 0; k < surSabliere.size(); ++k)
        suivantSabliere[surSabliere[k]] = surSabliere[(k + 1) % surSabliere.size()];
    partition ouvertes(n);
    std::vector<bool> ouvert(n, false);
    for (const auto &m : bord.montants)
        if (!sommets[m[0]].bord || suivantSabliere[m[0]] != m[1]) {
            ouvert[m[0]] = ouvert[m[1]] = true;
            ouvertes.unir(m[0], m[1]);
        }
    int ouvertures = 0;
    for (int v = 0; v < n; ++v)
        ouvertures += ouvert[v] && ouvertes.racine(v) == v;
    return ouvertures;
}

// The height nearest the calculation's, on the form's box, whose cut
// closes every opening: trial cuts on the box's steps, each stopped once
// the sill has cut. A height above the sphere's top cuts nothing, so one
// is always found on that side.
double geodome::hauteurQuiFerme() const
{
    const boiteIssue boite{hauteurMinimale, hauteurMaximale, decimalesHauteur, {}};
    rechercheIssue essais({boite}, {hauteurCalcul}, [this](const QVector<double> &v) {
        geodome essai(recherche);
        essai.essaiDeHauteur = true;
        parametresGeodome p = saisis;
        p.hauteur = v[0];
        essai.setParametres(p);
        return essai.ouverturesRestantes > 0 ? QStringLiteral("ouvert") : QString();
    });
    return essais.plusProche(0, {hauteurCalcul});
}

// The strut between a and b, made where there is none; gives its id.
int geodome::ajouterMontant(int a, int b)
{
    const int existante = chercherArete(a, b);
    if (existante >= 0)
        return existante;
    const int s1 = std::min(a, b), s2 = std::max(a, b);
    if (recherche == Recherche::Indexee)
        indexAretes.place(clePaire(s1, s2), aretes.size());
    aretes.append(arete{s1, s2, -1});
    for (int s : {a, b}) {
        int *cases = sommets[s].voisins;
        int *libre = std::find(cases, cases + 6, -1);
        if (libre != cases + 6)
            *libre = s == a ? b : a;
        ++sommets[s].nbVoisins;
    }
    return aretes.size() - 1;
}

// The struts that bound no face kept (the two sides of a flat face the sill
// took away, those of the faces hanging off the roof, a strut whose faces
// are under the ground) and the connectors they alone held are not part of
// the dome.
void geodome::retirerMontantsSansFace(const std::vector<bool> &gardees,
                                      std::vector<triangle> &triangles)
{
    montantsSansFace = int(std::count(gardees.begin(), gardees.end(), false));
    if (montantsSansFace == 0)
        return;
    std::vector<int> avant(sommets.size(), 0), apres(sommets.size(), 0);
    for (int k = 0; k < aretes.size(); ++k)
        for (int s : {aretes[k].sommet1, aretes[k].sommet2}) {
            ++avant[s];
            apres[s] += gardees[k];
        }
    std::vector<int> cible(sommets.size());
    for (int v = 0; v < sommets.size(); ++v) {
        const bool seul = avant[v] > 0 && apres[v] == 0;
        cible[v] = seul ? -1 : v;
        connecteursSansMontant += seul;
    }
    renumeroterSommets(cible, gardees, triangles);
}

// For each strut, how fast its length turns the angles of its faces: the
// largest derivative, in radians per metre, of an angle of one of its
// faces by its length (infinite for a face of no area). With the side a
// opposite the angle A and the sides b, c, dA/da = a / 2K, and the angles at
// its ends move by b cos C / 2K and c cos B / 2K, K the face's area: for
// the side PQ of the face PQR, the largest of PQ.PQ, PQ.PR and QP.QR over
// PQ times twice the area.
std::vector<double> geodome::sensibilitesAngles() const
{
    std::vector<double> sensibilite(aretes.size(), 0.0);
    for (const faceGeo &f : faces) {
        const vecteurDouble p[3] = {versDouble(sommets[f.sommets[0]]),
                                    versDouble(sommets[f.sommets[1]]),
                                    versDouble(sommets[f.sommets[2]])};
        const vecteurDouble n = produitVectoriel(p[1] - p[0], p[2] - p[0]);
        const double deuxAires = std::sqrt(produitScalaire(n, n));
        // The dot product of the two sides at each corner.
        double coin[3];
        for (int k = 0; k < 3; ++k)
            coin[k] = produitScalaire(p[(k + 1) % 3] - p[k], p[(k + 2) % 3] - p[k]);
        for (int k = 0; k < 3; ++k) {
            if (f.aretes[k] < 0)
                continue;
            const double a = coin[k], b = coin[(k + 1) % 3];
            const double carre = a + b;
            const double s =
                deuxAires > 0 && carre > 0
                    ? std::max({carre, std::abs(a), std::abs(b)}) / (std::sqrt(carre) * deuxAires)
                    : std::numeric_limits<double>::infinity();
            double &actuelle = sensibilite[f.aretes[k]];
            actuelle = std::max(actuelle, s);
        }
    }
    return sensibilite;
}

// A strut joins the first type, in id order, whose length differs from its
// own by less than a millimetre and whose length, put for its own, moves no
// angle of its faces by more than a third of the tenth of a degree: the
// angles the tables list from the three sides' type lengths then hold
// within a tenth of a degree for every face.
void geodome::classerAretes()
{
    const std::vector<double> sensibilite = sensibilitesAngles();
    for (int k = 0; k < aretes.size(); ++k) {
        const double longueur = (positionSommet(sommets[aretes[k].sommet1])
                                 - positionSommet(sommets[aretes[k].sommet2]))
                                    .length();
        const auto accepte = [&](double longueurType) {
            const double ecart = std::abs(longueurType - longueur);
            return ecart < ecartLongueurs && !(ecart * sensibilite[k] > ecartAnglesCote);
        };
        int type = -1;
        if (recherche == Recherche::Lineaire) {
            for (int t = 0; t < typesAretes.size() && type < 0; ++t)
                if (accepte(typesAretes[t].longueur))
                    type = t;
        } else {
            // The first type in id order among those whose length lies
            // near enough, each within the millimetre and within the
            // length change the angles allow.
            const double portee = std::min(ecartLongueurs, ecartAnglesCote / sensibilite[k]);
            const auto debut = std::lower_bound(typesParLongueur.begin(), typesParLongueur.end(),
                                                std::make_pair(longueur - portee, -1));
            for (auto it = debut; it != typesParLongueur.end() && it->first <= longueur + portee;
                 ++it)
                if (accepte(it->first) && (type < 0 || it->second < type))
                    type = it->second;
        }
        if (type < 0) {
            type = typesAretes.size();
            typesAretes.append(typeArete{longueur, {}});
            if (recherche == Recherche::Indexee) {
                const std::pair<double, int> entree(longueur, type);
                typesParLongueur.insert(
                    std::upper_bound(typesParLongueur.begin(), typesParLongueur.end(), entree),
                    entree);
            }
        }
        typesAretes[type].aretes.append(k);
        aretes[k].type = type;
    }
}

// ---------------------------------------------------------------- faces

// The triangles of each edge, in the order they are found; a triangle met
// again from another of its edges is only stored once, by ajouterFace.
std::vector<geodome::triangle> geodome::passeFaces() const
{
    std::vector<triangle> triangles;
    triangles.reserve(2 * aretes.size());
    const auto trouve = [&triangles](int a, int b, int c) { triangles.push_back({a, b, c}); };
    const bool tetraedre = solideBase == int(SolideBase::Tetraedre);
    for (int k = 0; k < aretes.size(); ++k) {
        const int a = aretes[k].sommet1, b = aretes[k].sommet2;
        int c1, c2;
        deuxVoisinsCommuns(a, b, c1, c2);
        if (!tetraedre) {
            if (c1 != -1)
                trouve(a, b, c1);
            if (c2 != -1)
                trouve(a, b, c2);
            continue;
        }
        if (c2 == -1) {
            if (c1 != -1)
                trouve(a, b, c1);
            continue;
        }
        const auto voisinDe = [this](int x, int y) {
            const int *v = sommets[x].voisins;
            return std::find(v, v + 6, y) != v + 6;
        };
        // Three neighbours of a corner of the solid are linked to each
        // other: the triangle they make wraps the corner and is no face. A
        // border vertex left with three neighbours is no such corner.
        const auto coin = [this](int x) { return coinDeGrille(sommets[x].i, sommets[x].j); };
        const int c3 = troisiemeVoisinCommun(a, b, c1, c2);
        if (c3 != -1) {
            if (coin(c1)) {
                if (voisinDe(c1, c2))
                    c2 = c3;
            } else if (coin(c2)) {
                if (voisinDe(c2, c1))
                    c1 = c3;
            } else if (coin(c3)) {
                if (voisinDe(c3, c2))
                    c2 = c3;
                else
                    c1 = c3;
            }
            trouve(a, b, c1);
            trouve(a, b, c2);
        } else {
            if (coin(c1)) {
                if (voisinDe(c1, c2))
                    c2 = -1;
            } else if (coin(c2) && voisinDe(c2, c1)) {
                c1 = c2;
                c2 = -1;
            }
            trouve(a, b, c1);
            if (c2 != -1)
                trouve(a, b, c2);
        }
    }
    return triangles;
}

void geodome::ajouterFaces(const std::vector<triangle> &triangles)
{
    for (const triangle &t : triangles)
        ajouterFace(t[0], t[1], t[2]);
}

void geodome::ordreCanonique(int a, int b, int c, int ordre[3]) const
{
    int s0, P, Q;
    if (a < b && a < c) {
        s0 = a;
        P = c;
        Q = b;
    } else if (b < a && b < c) {
        s0 = b;
        P = c;
        Q = a;
    } else {
        s0 = c;
        P = b;
        Q = a;
    }
    const bool versQ = versExterieur({s0, Q, P});
    ordre[0] = s0;
    ordre[1] = versQ ? Q : P;
    ordre[2] = versQ ? P : Q;
}

// The face with its struts, unless it is there already (the index is
// asked once, entering the face as it answers); its type comes once the
// struts have theirs.
void geodome::ajouterFace(int a, int b, int c)
{
    if (recherche == Recherche::Indexee) {
        const triangle cle = trier(a, b, c);
        if (indexFaces.place(cleTriplet(cle[0], cle[1], cle[2]), faces.size()) != faces.size())
            return;
    } else if (chercherFace(a, b, c) != -1) {
        return;
    }
    faceGeo face;
    ordreCanonique(a, b, c, face.sommets);
    const int *s = face.sommets;
    for (int k = 0; k < 3; ++k)
        face.aretes[k] = chercherArete(s[k], s[(k + 1) % 3]);
    face.type = -1;
    face.orientation = 0;
    faces.append(face);
}

// Each face, in id order, of the type of its sides' edge types.
void geodome::typerFaces()
{
    for (int id = 0; id < faces.size(); ++id) {
        faceGeo &face = faces[id];
        int t[3];
        for (int k = 0; k < 3; ++k)
            t[k] = face.aretes[k] < 0 ? -1 : aretes[face.aretes[k]].type;
        face.type = chercherTypeFace(t[0], t[1], t[2]);
        if (face.type == -1) {
            face.type = typesFaces.size();
            typeFace type;
            cleTypeFace(t[0], t[1], t[2], type.typesCotes);
            if (recherche == Recherche::Indexee)
                indexTypesFaces.place(
                    cleTriplet(type.typesCotes[0], type.typesCotes[1], type.typesCotes[2]),
                    face.type);
            typesFaces.append(type);
        }
        typeFace &type = typesFaces[face.type];
        type.faces.append(id);
        const int *cle = type.typesCotes;
        if (cle[0] == cle[1] && cle[1] == cle[2])
            face.orientation = 4;
        else if (t[0] == cle[0] && t[1] == cle[1] && t[2] == cle[2])
            face.orientation = 1;
        else if (t[1] == cle[0] && t[2] == cle[1] && t[0] == cle[2])
            face.orientation = 2;
        else
            face.orientation = 3;
    }
}

void geodome::mesurerTypesFaces()
{
    const auto arcCosinus = [](double r) { return std::acos(std::clamp(r, -1.0, 1.0)); };
    for (typeFace &t : typesFaces) {
        const double a = typesAretes[t.typesCotes[0]].longueur;
        const double b = typesAretes[t.typesCotes[1]].longueur;
        const double c = typesAretes[t.typesCotes[2]].longueur;
        t.angle1 = arcCosinus((a * a + c * c - b * b) / (2 * a * c));
        t.angle2 = arcCosinus((a * a + b * b - c * c) / (2 * a * b));
        t.angle3 = arcCosinus((b * b + c * c - a * a) / (2 * b * c));
        const double s = (a + b + c) * 0.5;
        t.surface = std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
        t.hauteurFace = std::sin(t.angle1) * c;
    }
}

// ---------------------------------------------------------------- vertex types

namespace {

// The angle between two struts, in [0, PI].
double angleEntre(const vecteurDouble &u, const vecteurDouble &w)
{
    const vecteurDouble c = produitVectoriel(u, w);
    return std::atan2(std::sqrt(produitScalaire(c, c)), produitScalaire(u, w));
}

// The edge after a face of the ring and the face's angle at the vertex, by
// the face's corner code seen from the vertex.
int coteApres(const typeFace &F, int code)
{
    return code == 2 ? F.typesCotes[2] : (code == 3 ? F.typesCotes[1] : F.typesCotes[0]);
}

double angleAuCoin(const typeFace &F, int code)
{
    return code == 2 ? F.angle3 : (code == 3 ? F.angle2 : F.angle1);
}

// The angle between two struts of lengths L1 and L2 meeting at angle theta
// on the sphere of radius R, projected onto the plane square to the radius.
double angleProjete(double L1, double L2, double theta, double R)
{
    const auto arcCosinus = [](double r) { return std::acos(std::clamp(r, -1.0, 1.0)); };
    const double a1 = arcCosinus(L1 / (2 * R)), a2 = arcCosinus(L2 / (2 * R));
    const double p1 = R / std::cos(a1), p2 = R / std::cos(a2);
    const double x1 = p1 * std::sin(a1), x2 = p2 * std::sin(a2);
    const double d2 = p1 * p1 + p2 * p2 - std::cos(theta) * 2 * p1 * p2;
    return arcCosinus((x1 * x1 + x2 * x2 - d2) / (2 * x1 * x2));
}

// Gap angles of two vertices of one type agree within this.
constexpr double ecartAnglesBreche = 0.005;

} // namespace

// The struts of every vertex in edge order and its face corners in face
// order, read once from the two lists.
geodome::incidences geodome::incidencesSommets() const
{
    incidences inc;
    const int n = sommets.size();
    inc.debutVoisins.assign(n + 1, 0);
    inc.debutCoins.assign(n + 1, 0);
    for (const arete &a : aretes) {
        ++inc.debutVoisins[a.sommet1 + 1];
        ++inc.debutVoisins[a.sommet2 + 1];
    }
    for (const faceGeo &f : faces)
        for (int s : f.sommets)
            ++inc.debutCoins[s + 1];
    for (int v = 0; v < n; ++v) {
        inc.debutVoisins[v + 1] += inc.debutVoisins[v];
        inc.debutCoins[v + 1] += inc.debutCoins[v];
    }
    inc.voisins.resize(inc.debutVoisins[n]);
    inc.coins.resize(inc.debutCoins[n]);
    std::vector<int> placeVoisin(inc.debutVoisins.begin(), inc.debutVoisins.end() - 1);
    std::vector<int> placeCoin(inc.debutCoins.begin(), inc.debutCoins.end() - 1);
    for (const arete &a : aretes) {
        inc.voisins[placeVoisin[a.sommet1]++] = a.sommet2;
        inc.voisins[placeVoisin[a.sommet2]++] = a.sommet1;
    }
    for (int f = 0; f < faces.size(); ++f)
        for (int s : faces[f].sommets)
            inc.coins[placeCoin[s]++] = f;
    return inc;
}

void geodome::entreeFace(anneauSommet &anneau, int v, int p, int q, int f) const
{
    anneau.faces.append(f < 0 ? -1 : faces[f].type);
    anneau.coins.append(f < 0 ? -1 : coinVuDe(faces[f].orientation, faces[f].sommets[0], v, p, q));
    anneau.anglesAlpha.append(0);
    anneau.anglesFaces.append(0);
}

// A complete ring in the order of the grid directions, turned to start
// after a gap of the six slots and closed over the gaps; false when a face
// of it is missing.
bool geodome::anneauComplet(int v, const incidences &inc, anneauFerme &a) const
{
    const sommetGeo &s = sommets[v];
    int anneau[6];
    std::copy(s.voisins, s.voisins + 6, anneau);
    const auto tourner = [&anneau]() { std::rotate(anneau, anneau + 1, anneau + 6); };
    if (s.nbVoisins != 6) {
        do
            tourner();
        while (anneau[0] != -1);
        do
            tourner();
        while (anneau[0] == -1);
        for (int k = 1; k <= 4 && k < s.nbVoisins; ++k)
            while (anneau[k] == -1) {
                std::rotate(anneau + k, anneau + k + 1, anneau + 6);
                anneau[5] = -1;
            }
    }
    // The faces at the vertex, in face order, each by its two other corners.
    const faceGeo *liste = faces.constData();
    int autres[6][2], coinsV[6];
    const int nbCoins = std::min(inc.debutCoins[v + 1] - inc.debutCoins[v], 6);
    for (int k = 0; k < nbCoins; ++k) {
        coinsV[k] = inc.coins[inc.debutCoins[v] + k];
        const int *c = liste[coinsV[k]].sommets;
        autres[k][0] = c[0] == v ? c[1] : c[0];
        autres[k][1] = c[2] == v ? c[1] : c[2];
    }
    const auto faceEntre = [&](int p, int q) {
        for (int k = 0; k < nbCoins; ++k)
            if ((autres[k][0] == p && autres[k][1] == q)
                || (autres[k][0] == q && autres[k][1] == p))
                return coinsV[k];
        return -1;
    };
    a.n = std::min(s.nbVoisins, 6);
    if (inc.debutCoins[v + 1] - inc.debutCoins[v] != a.n)
        return false;
    for (int k = 0; k < a.n; ++k) {
        const int p = anneau[k], q = anneau[(k + 1) % a.n];
        const int f = p < 0 || q < 0 || p == q ? -1 : faceEntre(p, q);
        if (f < 0)
            return false;
        const faceGeo &face = faces.constData()[f];
        a.faces[k] = face.type;
        a.coins[k] = coinVuDe(face.orientation, face.sommets[0], v, p, q);
    }
    return true;
}

geodome::anneauSommet geodome::versAnneau(const anneauFerme &a) const
{
    anneauSommet anneau;
    for (int k = 0; k < a.n; ++k) {
        anneau.faces.append(a.faces[k]);
        anneau.coins.append(a.coins[k]);
        anneau.anglesAlpha.append(0);
        anneau.anglesFaces.append(0);
    }
    return anneau;
}

namespace {

// A run of struts joined by faces, clockwise.
struct eventail
{
    std::vector<int> rayons; // places in the vertex's strut list
    double debut = 0;        // direction of the first strut
    double ouverture = 0;    // projected angle from the first strut to the last
};

} // namespace

// An open ring: the faces at the vertex join its struts into runs, each face
// from the strut before it clockwise to the one after (the order the
// geometry cannot blur, two struts projecting onto one direction included);
// the runs then follow each other clockwise by the direction of their first
// strut, a lone strut before a run starting in its direction. The list
// starts right after the first gap clockwise from the strut of largest
// direction about the outward normal.
geodome::anneauSommet geodome::anneauOuvert(int v, const incidences &inc) const
{
    const vecteurDouble pv = versDouble(sommets[v]);
    const repereTangent repere(pv,
                               vecteurDouble(centreSphere[0], centreSphere[1], centreSphere[2]));
    const int *voisinsV = inc.voisins.data() + inc.debutVoisins[v];
    const int n = inc.debutVoisins[v + 1] - inc.debutVoisins[v];
    std::vector<double> direction(n);
    for (int k = 0; k < n; ++k) {
        direction[k] = repere.direction(versDouble(sommets[voisinsV[k]]) - pv);
    }
    const auto place = [voisinsV, n](int w) {
        return int(std::find(voisinsV, voisinsV + n, w) - voisinsV);
    };
    // Clockwise seen from outside, a face (v, a, b) turning counter-clockwise
    // runs from b to a.
    std::vector<int> suivant(n, -1), precedent(n, -1), faceApres(n, -1);
    for (int k = inc.debutCoins[v]; k < inc.debutCoins[v + 1]; ++k) {
        const int f = inc.coins[k];
        const int *s = faces[f].sommets;
        const int c = s[0] == v ? 0 : (s[1] == v ? 1 : 2);
        const int a = place(s[(c + 1) % 3]), b = place(s[(c + 2) % 3]);
        if (a == n || b == n)
            continue;
        suivant[b] = a;
        precedent[a] = b;
        faceApres[b] = f;
    }
    std::vector<eventail> eventails;
    std::vector<bool> vu(n, false);
    const auto parcourir = [&](int premier) {
        eventail e;
        e.debut = direction[premier];
        for (int k = premier; k >= 0 && !vu[k]; k = suivant[k]) {
            vu[k] = true;
            if (!e.rayons.empty())
                e.ouverture += angleHoraire(direction[e.rayons.back()], direction[k]);
            e.rayons.push_back(k);
        }
        eventails.push_back(e);
    };
    for (int k = 0; k < n; ++k)
        if (precedent[k] < 0)
            parcourir(k);
    const bool ouvert = !eventails.empty();
    // The struts left lie on loops of faces, each walked from its strut of
    // largest direction. One loop alone is a closed ring.
    for (;;) {
        int premier = -1;
        for (int k = 0; k < n; ++k)
            if (!vu[k] && (premier < 0 || direction[k] > direction[premier]))
                premier = k;
        if (premier < 0)
            break;
        parcourir(premier);
    }
    const bool ferme = !ouvert && eventails.size() == 1;
    std::stable_sort(eventails.begin(), eventails.end(), [](const eventail &a, const eventail &b) {
        if (std::abs(a.debut - b.debut) >= memeDirection)
            return a.debut > b.debut;
        return a.ouverture < b.ouverture;
    });
    std::vector<int> ordre;
    for (const eventail &e : eventails)
        ordre.insert(ordre.end(), e.rayons.begin(), e.rayons.end());
    int haut = 0;
    for (int k = 1; k < n; ++k)
        if (direction[ordre[k]] > direction[ordre[haut]] + memeDirection)
            haut = k;
    int depart = haut;
    if (!ferme) {
        while (faceApres[ordre[depart]] >= 0 && suivant[ordre[depart]] == ordre[(depart + 1) % n])
            depart = (depart + 1) % n;
        depart = (depart + 1) % n;
    }
    // The sill may fold a strut or a run under a kept face: the runs then
    // overlap seen from outside and the ring winds more than once round the
    // normal. Its gaps have no projected angle; each takes the angle
    // between its two struts.
    double tour = 0;
    for (int k = 0; k < n; ++k)
        tour += angleHoraire(direction[ordre[k]], direction[ordre[(k + 1) % n]]);
    const bool plie = !ferme && n > 1 && tour > 2 * geometrie::PI + 1e-6;
    anneauSommet anneau;
    anneau.complet = ferme;
    for (int j = 0; j < n; ++j) {
        const int k = ordre[(depart + j) % n], suivante = ordre[(depart + j + 1) % n];
        const int p = voisinsV[k], q = voisinsV[suivante];
        const bool face = suivant[k] == suivante;
        anneau.aretes.append(aretes[chercherArete(v, p)].type);
        entreeFace(anneau, v, p, q, face ? faceApres[k] : -1);
        if (!face) {
            ++anneau.breches;
            anneau.anglesFaces.last() =
                angleEntre(versDouble(sommets[p]) - pv, versDouble(sommets[q]) - pv);
            anneau.anglesAlpha.last() =
                n == 1 ? 2 * geometrie::PI
                       : (plie ? anneau.anglesFaces.last()
                               : angleHoraire(direction[k], direction[suivante]));
        }
    }
    return anneau;
}

void geodome::classerSommets()
{
    const incidences inc = incidencesSommets();
    for (int v = 0; v < sommets.size(); ++v) {
        if (inc.debutVoisins[v + 1] == inc.debutVoisins[v])
            continue;
        // A ring that misses a face is open, whatever its count of neighbours.
        anneauFerme ferme;
        if (!sommets[v].bord && anneauComplet(v, inc, ferme)) {
            if (recherche == Recherche::Indexee)
                ajouterTypeFerme(ferme, v);
            else
                ajouterTypeSommet(versAnneau(ferme), v);
        } else {
            ajouterTypeSommet(anneauOuvert(v, inc), v);
        }
    }
}

namespace {

// The smallest rotation of a ring of (edge type, face type, corner code)
// entries, with its length and whether it is complete: two rings of one
// vertex type have the same. A complete ring is keyed on its faces alone.
template <typename Anneau> std::vector<int> cleAnneau(const Anneau &a)
{
    const int n = a.faces.size();
    std::vector<int> meilleure;
    for (int r = 0; r < n; ++r) {
        std::vector<int> cle;
        for (int k = 0; k < n; ++k) {
            if (!a.complet)
                cle.push_back(a.aretes[(k + r) % n]);
            cle.push_back(a.faces[(k + r) % n]);
            cle.push_back(a.coins[(k + r) % n]);
        }
        if (meilleure.empty() || cle < meilleure)
            meilleure = cle;
    }
    meilleure.push_back(n);
    meilleure.push_back(a.complet ? 1 : 0);
    return meilleure;
}

} // namespace

// Two rings match when one, turned by some entries, is the other: a
// complete ring by its faces and corner codes, an open one also by its
// struts, its gaps falling on gaps (a lone gap on the lone gap, so that a
// mirror image never matches), and, when it has several, at the same angles.
bool geodome::anneauxEgaux(const anneauSommet &a, const anneauSommet &b) const
{
    const int n = a.faces.size();
    if (a.complet != b.complet || b.faces.size() != n || a.breches != b.breches)
        return false;
    for (int r = 0; r < n; ++r) {
        bool egal = true;
        for (int k = 0; k < n && egal; ++k) {
            const int m = (k + r) % n;
            egal = b.faces[k] == a.faces[m] && b.coins[k] == a.coins[m]
                   && (a.complet || b.aretes[k] == a.aretes[m])
                   && (a.breches < 2 || b.faces[k] >= 0
                       || std::abs(b.anglesAlpha[k] - a.anglesAlpha[m]) < ecartAnglesBreche);
        }
        if (egal)
            return true;
    }
    return false;
}

// A complete ring of at most six faces, keyed on the smallest rotation of
// its (face type, corner code) pairs: two such rings of one type have the
// same key, and no two types share one.
void geodome::ajouterTypeFerme(const anneauFerme &a, int v)
{
    // One int per face: its type and its corner code (-1 to 4).
    int paires[6];
    for (int k = 0; k < a.n; ++k)
        paires[k] = a.faces[k] * 8 + a.coins[k] + 1;
    int meilleure = 0;
    for (int r = 1; r < a.n; ++r)
        for (int k = 0; k < a.n; ++k) {
            const int x = paires[(k + r) % a.n], y = paires[(k + meilleure) % a.n];
            if (x != y) {
                if (x < y)
                    meilleure = r;
                break;
            }
        }
    cleFerme cle;
    cle.fill(-1);
    cle[6] = a.n;
    for (int k = 0; k < a.n; ++k)
        cle[k] = paires[(k + meilleure) % a.n];
    const auto trouve = indexTypesFermes.find(cle);
    const int t = trouve == indexTypesFermes.end() ? typesSommets.size() : trouve->second;
    if (trouve == indexTypesFermes.end()) {
        indexTypesFermes.emplace(cle, t);
        typeSommet T;
        T.typesFacesAutour.reserve(a.n);
        T.coins.reserve(a.n);
        for (int k = 0; k < a.n; ++k) {
            T.typesFacesAutour.append(a.faces[k]);
            T.coins.append(a.coins[k]);
        }
        typesSommets.append(T);
        anneauxTypes.push_back(versAnneau(a));
    }
    sommets[v].numTypeSommet = t;
    typesSommets[t].sommets.append(v);
}

void geodome::ajouterTypeSommet(const anneauSommet &anneau, int v)
{
    if (recherche == Recherche::Indexee && anneau.complet && anneau.faces.size() <= 6) {
        anneauFerme ferme;
        ferme.n = anneau.faces.size();
        std::copy(anneau.faces.begin(), anneau.faces.end(), ferme.faces);
        std::copy(anneau.coins.begin(), anneau.coins.end(), ferme.coins);
        ajouterTypeFerme(ferme, v);
        return;
    }
    // A border vertex with a single strut gets a type of its own.
    const bool apparie = anneau.complet || anneau.aretes.size() > 1;
    int trouve = -1;
    std::vector<int> cle;
    if (apparie && recherche == Recherche::Lineaire) {
        for (int t = 0; t < typesSommets.size() && trouve < 0; ++t)
            if (anneauxEgaux(anneauxTypes[t], anneau))
                trouve = t;
    } else if (apparie) {
        cle = cleAnneau(anneau);
        const auto it = indexTypesSommets.find(cle);
        if (it != indexTypesSommets.end())
            for (int t : it->second)
                if (anneauxEgaux(anneauxTypes[t], anneau)) {
                    trouve = t;
                    break;
                }
    }
    if (trouve < 0) {
        trouve = typesSommets.size();
        typeSommet T;
        const int n = anneau.complet ? anneau.faces.size() : anneau.faces.size() - 1;
        T.typesFacesAutour = anneau.faces.mid(0, n);
        T.coins = anneau.coins.mid(0, n);
        T.complet = anneau.complet;
        typesSommets.append(T);
        anneauxTypes.push_back(anneau);
        if (!cle.empty())
            indexTypesSommets[cle].push_back(trouve);
    }
    sommets[v].numTypeSommet = trouve;
    typesSommets[trouve].sommets.append(v);
}

void geodome::listesTypesSommets()
{
    const double R = diametre * 0.5;
    for (int t = 0; t < typesSommets.size(); ++t) {
        typeSommet &T = typesSommets[t];
        const int n = T.typesFacesAutour.size();
        if (!T.complet) {
            // The struts as the first vertex of the type has them; a gap
            // keeps the angles measured at that vertex.
            const anneauSommet &anneau = anneauxTypes[t];
            T.typesAretesAutour = anneau.aretes;
            for (int k = 0; k < n; ++k) {
                if (T.typesFacesAutour[k] < 0) {
                    T.anglesFaces.append(anneau.anglesFaces[k]);
                    T.anglesAlpha.append(anneau.anglesAlpha[k]);
                    continue;
                }
                const double angle = angleAuCoin(typesFaces[T.typesFacesAutour[k]], T.coins[k]);
                T.anglesFaces.append(angle);
                T.anglesAlpha.append(angleProjete(typesAretes[T.typesAretesAutour[k]].longueur,
                                                  typesAretes[T.typesAretesAutour[k + 1]].longueur,
                                                  angle, R));
            }
            continue;
        }
        if (n >= 1) {
            const int *cotes = typesFaces[T.typesFacesAutour[0]].typesCotes;
            const int code = T.coins[0];
            T.typesAretesAutour.append(code == 1 ? cotes[2] : (code == 2 ? cotes[1] : cotes[0]));
        }
        for (int k = 0; k < n; ++k) {
            const typeFace &F = typesFaces[T.typesFacesAutour[k]];
            if (k < n - 1)
                T.typesAretesAutour.append(coteApres(F, T.coins[k]));
            T.anglesFaces.append(angleAuCoin(F, T.coins[k]));
        }
        for (int l = 0; l < n; ++l) {
            const int suivante = l == n - 1 ? 0 : l + 1;
            T.anglesAlpha.append(angleProjete(typesAretes[T.typesAretesAutour[l]].longueur,
                                              typesAretes[T.typesAretesAutour[suivante]].longueur,
                                              T.anglesFaces[l], R));
        }
    }
}

QVector<int> geodome::typesSommetsBordMultiple() const
{
    QVector<int> types;
    for (int t = 0; t < typesSommets.size(); ++t)
        if (!typesSommets[t].complet && typesSommets[t].typesFacesAutour.contains(-1))
            types.append(t);
    return types;
}
