#include "constructeursHeliyourte.h"

#include <QVector3D>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

using Points = QVector<QVector3D>;

struct Quad
{
    int a, b, c, d;
    bool ab, bc, cd, da;
};

piece3D *nouvellePiece(maillage3D *maillage, int lissage)
{
    piece3D *piece = new piece3D(maillage);
    piece->lissage = lissage;
    return piece;
}

void ajouterQuads(piece3D *piece, const Points &p, std::initializer_list<Quad> quads)
{
    for (const Quad &q : quads)
        piece->ajouterQuadrilatere(p[q.a], p[q.b], p[q.c], p[q.d], q.ab, q.bc, q.cd, q.da);
}

// The wall of each outline edge i -> j between the back list B and the
// front list F, every edge wired; faceted.
piece3D *murs(maillage3D *maillage, const Points &B, const Points &F,
              const QVector<std::pair<int, int>> &aretes)
{
    piece3D *piece = nouvellePiece(maillage, 0);
    for (const auto &[i, j] : aretes)
        piece->ajouterQuadrilatere(B[i], F[i], F[j], B[j], true, true, true, true);
    return piece;
}

void deplacer(Points &points, const QVector3D &v)
{
    for (QVector3D &p : points)
        p += v;
}

// A board point (X along the board, Y across from its long edge) in an
// upright's outline frame: x across with the long edge at x = w, y along.
QVector3D pointMontant(const QPointF &p, double w)
{
    return QVector3D(float(w - p.y()), float(p.x()), 0);
}

QVector3D pointMontant(double X, double Y, double w)
{
    return pointMontant(QPointF(X, Y), w);
}

// A seat of the roof pole: the flat face from its wall (a on face V, b on
// face W) to its end (c on face W, d on face V), around the square opening
// q of the pin or its hole, whose corners q[0] and q[1] lie on face W's
// side, q[1] and q[2] on the wall's side.
piece3D *siege(maillage3D *maillage, const QVector3D &a, const QVector3D &b, const QVector3D &c,
               const QVector3D &d, const std::array<QVector3D, 4> &q)
{
    piece3D *piece = nouvellePiece(maillage, 1);
    piece->ajouterQuadrilatere(a, b, q[1], q[2], 1, 0, 1, 0);
    piece->ajouterQuadrilatere(q[1], b, c, q[0], 0, 1, 0, 1);
    piece->ajouterQuadrilatere(a, q[2], q[3], d, 0, 1, 0, 1);
    piece->ajouterQuadrilatere(q[3], q[0], c, d, 1, 0, 1, 0);
    return piece;
}

// The four sides and the top of a box raised by `haut` from the square c,
// every edge wired.
void ajouterBoite(piece3D *piece, const std::array<QVector3D, 4> &c, const QVector3D &haut)
{
    for (int k = 0; k < 4; ++k) {
        const QVector3D &p = c[k], &q = c[(k + 1) % 4];
        piece->ajouterQuadrilatere(p, q, q + haut, p + haut, 1, 1, 1, 1);
    }
    piece->ajouterQuadrilatere(c[0] + haut, c[1] + haut, c[2] + haut, c[3] + haut, 1, 1, 1, 1);
}

} // namespace

namespace {

// The triangles of a simple polygon in the plane z = 0, each wound
// counter-clockwise seen from +z, by cutting off ears: a corner turning
// the polygon's way with no other corner in its triangle.
QVector<std::array<int, 3>> trianglesPolygone(const Points &p)
{
    auto croix = [&](int a, int b, int c) {
        return (double(p[b].x()) - p[a].x()) * (double(p[c].y()) - p[a].y())
               - (double(p[b].y()) - p[a].y()) * (double(p[c].x()) - p[a].x());
    };
    QVector<int> reste;
    double aire = 0;
    for (int i = 0; i < p.size(); ++i) {
        reste << i;
        const int j = (i + 1) % p.size();
        aire += double(p[i].x()) * p[j].y() - double(p[j].x()) * p[i].y();
    }
    if (aire < 0)
        std::reverse(reste.begin(), reste.end());
    QVector<std::array<int, 3>> triangles;
    while (reste.size() > 3) {
        const int n = reste.size();
        int oreille = -1;
        for (int k = 0; k < n && oreille < 0; ++k) {
            const int a = reste[(k + n - 1) % n], b = reste[k], c = reste[(k + 1) % n];
            if (croix(a, b, c) <= 0)
                continue;
            bool vide = true;
            for (int m : reste)
                if (m != a && m != b && m != c && croix(a, b, m) > 0 && croix(b, c, m) > 0
                    && croix(c, a, m) > 0)
                    vide = false;
            if (vide)
                oreille = k;
        }
        // A polygon with no ear left is degenerate there: its first corner
        // closes it.
        if (oreille < 0)
            oreille = 0;
        triangles.append({reste[(oreille + n - 1) % n], reste[oreille], reste[(oreille + 1) % n]});
        reste.remove(oreille);
    }
    if (reste.size() == 3 && croix(reste[0], reste[1], reste[2]) > 0)
        triangles.append({reste[0], reste[1], reste[2]});
    return triangles;
}

} // namespace

construireTraverse::construireTraverse(maillage3D *maillage, const heliyourte *calcul)
{
    const double a = calcul->longueurTenonTraverse, h = calcul->hauteurTenonTraverse;
    const double r = calcul->retombeeTraverse, t = calcul->epaisseurTraverse;
    auto contour = [&](double L, double z) {
        return Points{QVector3D(0, 0, float(z)),
                      QVector3D(float(a), 0, float(z)),
                      QVector3D(float(a + L), 0, float(z)),
                      QVector3D(float(2 * a + L), 0, float(z)),
                      QVector3D(float(2 * a + L), float(h), float(z)),
                      QVector3D(float(a + L), float(h), float(z)),
                      QVector3D(float(a + L), float(r), float(z)),
                      QVector3D(float(a), float(r), float(z)),
                      QVector3D(float(a), float(h), float(z)),
                      QVector3D(0, float(h), float(z))};
    };
    Points F = contour(calcul->longueurTraverseV, 0);
    Points B = contour(calcul->longueurTraverseW, -t);
    // The W face is shifted by the V face's half-length too: the two
    // lengths differ at the slanted right end only.
    const QVector3D centrage(float(-(calcul->longueurTraverseV / 2 + a)), float(-h), float(t / 2));
    deplacer(F, centrage);
    deplacer(B, centrage);

    piece3D *faceV = nouvellePiece(maillage, 1);
    ajouterQuads(faceV, F,
                 {{0, 1, 8, 9, 1, 0, 1, 1},
                  {8, 5, 6, 7, 0, 1, 1, 1},
                  {1, 2, 5, 8, 1, 0, 0, 0},
                  {2, 3, 4, 5, 1, 1, 1, 0}});
    piece3D *faceW = nouvellePiece(maillage, 1);
    ajouterQuads(faceW, B,
                 {{3, 2, 5, 4, 1, 0, 1, 1},
                  {2, 1, 8, 5, 1, 0, 0, 0},
                  {5, 8, 7, 6, 0, 1, 1, 1},
                  {1, 0, 9, 8, 1, 1, 1, 0}});
    piece3D *parois =
        murs(maillage, B, F, {{0, 9}, {9, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 0}});
    pieces << faceV << faceW << parois;
}

namespace {

// Where an opening of an upright stands in the outline list: its points on
// the short edge, at its start and at its end, and on the long edge (a
// notch, cut in from the long edge, replaces the latter by its corners).
struct ouvertureContour
{
    int premier;
    bool encoche;
    int debutCourt() const { return premier; }
    int finCourt() const { return premier + (encoche ? 3 : 4); }
    int debutLong() const { return premier + (encoche ? 2 : 3); }
    int finLong() const { return premier + (encoche ? 5 : 7); }
};

// The six pieces of an upright of depth w and thickness t, foot at minus
// half the wall height h, from its board points: outer face, inner face,
// outer walls, then the walls of each of its three openings, from the foot
// up. Each through opening adds, at its start and at its end, a point on
// the short edge, its two corners and a point on the long edge; a notch
// (encoches) the short edge's point and its two corners. These points cut
// the faces into bands. The inner face takes the openings' W corners.
QList<piece3D *> construireMontant(maillage3D *maillage, const pointsMontant &p, double w, double t,
                                   double h, const std::array<bool, 3> &encoches)
{
    Points F{pointMontant(p.V[3], w), pointMontant(p.V[0], w), pointMontant(p.V[1], w),
             pointMontant(p.V[2], w)};
    QVector<int> coinsW;
    QVector<ouvertureContour> ouvertures;
    for (int k = 0; k < 3; ++k) {
        const int v = 4 + 4 * k;
        const double debut = p.V[v].x(), fin = p.V[v + 1].x();
        ouvertures << ouvertureContour{F.size(), encoches[k]};
        const int i = F.size();
        if (encoches[k]) {
            // The notch's inner wall moves across on the inner face.
            coinsW << v + 3 << i + 1 << v + 2 << i + 4;
            F << pointMontant(debut, w, w) << pointMontant(p.V[v + 3], w) << pointMontant(p.V[v], w)
              << pointMontant(fin, w, w) << pointMontant(p.V[v + 2], w)
              << pointMontant(p.V[v + 1], w);
            continue;
        }
        coinsW << v + 3 << i + 1 << v << i + 2 << v + 2 << i + 5 << v + 1 << i + 6;
        F << pointMontant(debut, w, w) << pointMontant(p.V[v + 3], w) << pointMontant(p.V[v], w)
          << pointMontant(debut, 0, w) << pointMontant(fin, w, w) << pointMontant(p.V[v + 2], w)
          << pointMontant(p.V[v + 1], w) << pointMontant(fin, 0, w);
    }
    Points B = extruder(F, t);
    for (int j = 0; j < coinsW.size(); j += 2)
        B[coinsW[j + 1]] = pointMontant(p.W[coinsW[j]], w) + QVector3D(0, 0, float(-t));
    const QVector3D centrage(float(-w / 2), float(-h / 2), float(t / 2));
    deplacer(F, centrage);
    deplacer(B, centrage);

    // The bands of the outer face from the foot up; the inner face takes
    // them in the other winding.
    QVector<Quad> bandes{{0, 1, ouvertures[0].debutLong(), ouvertures[0].debutCourt(), 1, 1, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        const ouvertureContour &o = ouvertures[k];
        const int i = o.premier;
        if (o.encoche) {
            bandes << Quad{i, i + 1, i + 4, i + 3, 0, 1, 0, 1};
        } else {
            bandes << Quad{i, i + 1, i + 5, i + 4, 0, 1, 0, 1}
                   << Quad{i + 2, i + 3, i + 7, i + 6, 0, 1, 0, 1};
        }
        const bool dernier = k == 2;
        bandes << Quad{o.finCourt(),
                       o.finLong(),
                       dernier ? 2 : ouvertures[k + 1].debutLong(),
                       dernier ? 3 : ouvertures[k + 1].debutCourt(),
                       0,
                       1,
                       0,
                       1};
    }
    // Each piece takes all its faces before the next one starts on the store.
    piece3D *exterieure = nouvellePiece(maillage, 1);
    for (const Quad &q : bandes)
        exterieure->ajouterQuadrilatere(F[q.a], F[q.b], F[q.c], F[q.d], q.ab, q.bc, q.cd, q.da);
    piece3D *interieure = nouvellePiece(maillage, 1);
    for (const Quad &q : bandes)
        interieure->ajouterQuadrilatere(B[q.b], B[q.a], B[q.d], B[q.c], q.ab, q.da, q.cd, q.bc);

    // The long edge runs from the top down, broken by the notches.
    QVector<std::pair<int, int>> bords{{0, 3}, {3, 2}};
    int haut = 2;
    for (int k = 2; k >= 0; --k)
        if (ouvertures[k].encoche) {
            bords << std::pair<int, int>{haut, ouvertures[k].finLong()};
            haut = ouvertures[k].debutLong();
        }
    bords << std::pair<int, int>{haut, 1} << std::pair<int, int>{1, 0};
    QList<piece3D *> pieces{exterieure, interieure, murs(maillage, B, F, bords)};
    for (const ouvertureContour &o : ouvertures) {
        const int i = o.premier;
        pieces << (o.encoche
                       ? murs(maillage, B, F, {{i + 1, i + 2}, {i + 4, i + 1}, {i + 5, i + 4}})
                       : murs(maillage, B, F,
                              {{i + 1, i + 2}, {i + 2, i + 6}, {i + 6, i + 5}, {i + 5, i + 1}}));
    }
    return pieces;
}

} // namespace

construireMontantA::construireMontantA(maillage3D *maillage, const heliyourte *calcul)
{
    pieces =
        construireMontant(maillage, calcul->planMontantA(), calcul->retombeeMontants,
                          calcul->epaisseurMontantsAC, calcul->hauteurMur, {false, false, false});
}

construireMontantB::construireMontantB(maillage3D *maillage, const heliyourte *calcul)
{
    const double w = calcul->retombeeMontants, t = calcul->epaisseurMontantB;
    const double h = calcul->hauteurMur;
    const logementMontant *bouts[3] = {&calcul->boutB1, &calcul->boutB2, &calcul->boutB3};
    Points F;
    for (const logementMontant *b : bouts)
        F << QVector3D(0, float(b->debut), 0) << QVector3D(float(w), float(b->debut), 0)
          << QVector3D(float(w), float(b->fin), 0) << QVector3D(0, float(b->fin), 0);
    Points B = extruder(F, t);
    const QVector3D centrage(float(-w / 2), float(-h / 2), float(t / 2));
    deplacer(F, centrage);
    deplacer(B, centrage);

    // A piece that would be built inside out is left out. Each piece takes
    // all its faces before the next one starts on the store.
    QVector<int> debuts;
    for (int k = 0; k < 3; ++k)
        if (bouts[k]->longueur > 0)
            debuts << 4 * k;
    piece3D *exterieures = nouvellePiece(maillage, 0);
    for (int i : debuts)
        exterieures->ajouterQuadrilatere(F[i], F[i + 1], F[i + 2], F[i + 3], true, true, true,
                                         true);
    piece3D *interieures = nouvellePiece(maillage, 0);
    for (int i : debuts)
        interieures->ajouterQuadrilatere(B[i + 1], B[i], B[i + 3], B[i + 2], true, true, true,
                                         true);
    piece3D *parois = nouvellePiece(maillage, 0);
    for (int i : debuts)
        for (const auto &[a, b] : {std::pair<int, int>{0, 3}, {3, 2}, {2, 1}, {1, 0}})
            parois->ajouterQuadrilatere(B[i + a], F[i + a], F[i + b], B[i + b], true, true, true,
                                        true);
    pieces << exterieures << interieures << parois;
}

construireMontantC::construireMontantC(maillage3D *maillage, const heliyourte *calcul)
{
    pieces =
        construireMontant(maillage, calcul->planMontantC(), calcul->retombeeMontants,
                          calcul->epaisseurMontantsAC, calcul->hauteurMur, {false, true, false});
}

construireCroix::construireCroix(maillage3D *maillage, const heliyourte *calcul)
{
    const double e = calcul->epaisseurCroix, r = calcul->retombeeCroix, l = calcul->longueurCroix;
    Points F;
    for (const QVector2D &q : calcul->contourTraceCroix())
        F << QVector3D(q.x(), q.y(), 0);
    Points B = extruder(F, e);
    const QVector3D centrage(float(-l / 2), float(-r / 2), float(e / 2));
    deplacer(F, centrage);
    deplacer(B, centrage);

    // The outline is not convex at its ends: its faces are cut into the
    // triangles of the outline itself, so that no face runs outside it.
    const QVector<std::array<int, 3>> triangles = trianglesPolygone(F);
    auto bord = [&](int i, int j) { return std::abs(i - j) == 1 || std::abs(i - j) == 17; };
    piece3D *arriere = nouvellePiece(maillage, 1);
    for (const auto &[i, j, k] : triangles)
        arriere->ajouterTriangle(B[i], B[k], B[j], QVector3D(), bord(i, k), bord(k, j), bord(j, i));
    piece3D *avant = nouvellePiece(maillage, 1);
    for (const auto &[i, j, k] : triangles)
        avant->ajouterTriangle(F[i], F[j], F[k], QVector3D(), bord(i, j), bord(j, k), bord(k, i));

    piece3D *parois = nouvellePiece(maillage, 0);
    for (int i = 0; i < 18; ++i) {
        const int j = (i + 1) % 18;
        parois->ajouterQuadrilatere(B[i], F[i], F[j], B[j], true, true, true, true);
    }
    pieces << avant << arriere << parois;
}

construirePerche::construirePerche(maillage3D *maillage, const heliyourte *calcul)
{
    const sectionPerche &S = calcul->section;
    const float e = float(calcul->epaisseurPerche);
    const QVector3D centrage(float(-calcul->centrePercheX), float(-calcul->centrePercheY), e / 2);
    auto W = [&](const QVector3D &p) { return p + centrage; };
    auto V = [&](const QVector3D &p) { return p + QVector3D(0, 0, e) + centrage; };

    // Face W (primes) and face V.
    const QVector3D V10p = W(S.V10), V11p = W(S.V11), V12p = W(S.V12), V13p = W(S.V13),
                    V0p = W(S.V0);
    const QVector3D Hp = W(S.H), V9p = W(S.V9), W8 = W(S.W8), W7 = W(S.W7), V6p = W(S.V6);
    const QVector3D W2 = W(S.W2), W1 = W(S.W1), V3p = W(S.V3), V4p = W(S.V4), V5p = W(S.V5);
    const QVector3D V10 = V(S.V10), V11 = V(S.V11), V12 = V(S.V12), V13 = V(S.V13), V0 = V(S.V0);
    const QVector3D H = V(S.H), V9 = V(S.V9), V3 = V(S.V3), V4 = V(S.V4), V5 = V(S.V5);
    const QVector3D V8 = V(S.V8), V7 = V(S.V7), V2 = V(S.V2), V1 = V(S.V1);
    const QVector3D V6 = W(S.V6) + QVector3D(0, 0, S.zV6);

    // The square openings of the hole J and the tenon I at mid-thickness,
    // on the seats, and the same raised into the pole or above the seat.
    const float z1 = e / 2 - 0.005f, z2 = e / 2 + 0.005f;
    auto carre = [&](float x, float dx1, float z) { return W(QVector3D(x + dx1, S.siege, z)); };
    const QVector3D j1 = carre(S.xJ, 0.005f, z1), j2 = carre(S.xJ, -0.005f, z1);
    const QVector3D j3 = carre(S.xJ, -0.005f, z2), j4 = carre(S.xJ, 0.005f, z2);
    const QVector3D i1 = carre(S.xI, 0.005f, z1), i2 = carre(S.xI, -0.005f, z1);
    const QVector3D i3 = carre(S.xI, -0.005f, z2), i4 = carre(S.xI, 0.005f, z2);
    const QVector3D haut(0, float(0.66 * calcul->retombeeTonoo), 0);
    const QVector3D n;

    piece3D *faceW = nouvellePiece(maillage, 1);
    faceW->ajouterQuadrilatere(V10p, Hp, V12p, V11p, 1, 0, 1, 1);
    faceW->ajouterTriangle(V13p, Hp, V0p, n, 0, 0, 1);
    faceW->ajouterQuadrilatere(V0p, Hp, V9p, W1, 0, 1, 0, 1);
    faceW->ajouterTriangle(W1, V9p, W2, n, 0, 0, 1);
    if (S.plafonneW) {
        faceW->ajouterQuadrilatere(W2, W8, W7, V3p, 0, 1, 0, 1);
        faceW->ajouterQuadrilatere(V3p, W7, V5p, V4p, 0, 1, 1, 1);
    } else {
        faceW->ajouterQuadrilatere(W2, W8, W7, V6p, 0, 1, 1, 0);
        faceW->ajouterTriangle(W2, V6p, V3p, n, 0, 0, 1);
        faceW->ajouterQuadrilatere(V3p, V6p, V5p, V4p, 0, 1, 1, 1);
    }

    piece3D *faceV = nouvellePiece(maillage, 1);
    faceV->ajouterQuadrilatere(V10, V11, V12, H, 1, 1, 0, 1);
    faceV->ajouterTriangle(V13, V0, H, n, 1, 0, 0);
    faceV->ajouterQuadrilatere(V0, V1, V9, H, 1, 0, 1, 0);
    faceV->ajouterTriangle(V1, V2, V9, n, 1, 0, 0);
    if (S.plafonne) {
        faceV->ajouterQuadrilatere(V2, V3, V7, V8, 1, 0, 1, 0);
        faceV->ajouterQuadrilatere(V3, V4, V5, V7, 1, 1, 1, 0);
    } else {
        faceV->ajouterQuadrilatere(V2, V6, V7, V8, 0, 1, 1, 0);
        faceV->ajouterTriangle(V2, V3, V6, n, 1, 0, 0);
        faceV->ajouterQuadrilatere(V3, V4, V5, V6, 1, 1, 1, 0);
    }

    piece3D *parois = nouvellePiece(maillage, 0);
    auto mur = [&](const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &d) {
        parois->ajouterQuadrilatere(a, b, c, d, 1, 1, 1, 1);
    };
    mur(V0, V0p, W1, V1);
    mur(V1, W1, W2, V2);
    mur(V3, V3p, V4p, V4);
    mur(V4, V4p, V5p, V5);
    if (S.plafonneW) {
        // The top cut meets the seat's wall on both faces.
        mur(V5, V5p, W7, V7);
    } else if (S.plafonne) {
        parois->ajouterQuadrilatere(V5, V5p, V6p, V7, 1, 1, 0, 1);
        parois->ajouterTriangle(V6, V7, V6p, n, 1, 0, 1);
        parois->ajouterTriangle(V6, V6p, W7, n, 1, 1, 1);
        // V6, where the top cut, the upper edge and the seat's wall meet,
        // lies above the line from W7 to V7: the seat's wall reaches up to
        // it, or the solid would be open there.
        parois->ajouterTriangle(W7, V7, V6, n, 0, 1, 1);
    } else {
        mur(V5, V5p, V6p, V6);
        mur(V6, V6p, W7, V7);
    }
    mur(V7, W7, W8, V8);
    mur(V9, V9p, V10p, V10);
    mur(V10, V10p, V11p, V11);
    mur(V11, V11p, V12p, V12);
    mur(V12, V12p, V13p, V13);
    mur(V13, V13p, V0p, V0);

    piece3D *siegeBas = siege(maillage, V2, W2, V3p, V3, {j1, j2, j3, j4});
    piece3D *siegeHaut = siege(maillage, V8, W8, V9p, V9, {i2, i1, i4, i3});
    piece3D *trouEtTeton = nouvellePiece(maillage, 0);
    ajouterBoite(trouEtTeton, {j4, j3, j2, j1}, haut);
    ajouterBoite(trouEtTeton, {i1, i2, i3, i4}, haut);

    pieces << faceW << faceV << parois << siegeBas << siegeHaut << trouEtTeton;
}
