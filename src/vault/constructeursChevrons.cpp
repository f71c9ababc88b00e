#include "constructeursChevrons.h"

#include "constructeursPoutres.h"
#include "geometrie.h"
#include "vouteNidAbeille.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Polar angle of a board point about the arcs' centre (0, -rayon), in
// double precision: the centre lies below the board, so the angle is in
// (0, PI).
double angleSurArc(const QVector3D &p, double rayon)
{
    return std::atan2(double(p.y()) + rayon, double(p.x()));
}

} // namespace

construireChevronCourbe::construireChevronCourbe(maillage3D *maillage,
                                                 const chevronStandard &chevron,
                                                 const vouteNidAbeille::standardExact &exact,
                                                 bool pencheAGauche)
{
    const auto &p = chevron.planche;
    const double exterieur = exact.rayonExtrados, interieur = exact.rayonIntrados;
    auto angle = [&](int coin) { return angleSurArc(p[coin], exterieur); };

    // The left-leaning rafter takes each face's angular extent from the
    // other face.
    double eAv[2] = {angle(coinVD), angle(coinVA)};
    double iAv[2] = {angle(coinVC), angle(coinVB)};
    double eAr[2] = {angle(coinWD), angle(coinWA)};
    double iAr[2] = {angle(coinWC), angle(coinWB)};
    if (pencheAGauche) {
        std::swap(eAv, eAr);
        std::swap(iAv, iAr);
    }

    const double zAv = chevron.centreDessus.z(), zAr = chevron.centreDessous.z();
    pieces =
        assemblerPoutreCourbe(maillage, pointsArc(0, -exterieur, exterieur, eAv[0], eAv[1], zAv),
                              pointsArc(0, -exterieur, interieur, iAv[0], iAv[1], zAv),
                              pointsArc(0, -exterieur, exterieur, eAr[0], eAr[1], zAr),
                              pointsArc(0, -exterieur, interieur, iAr[0], iAr[1], zAr));
}

namespace {

// The points of one edge of a section from `de` to `a`: along the arc of
// the given radius about the arcs' centre (0, -rExterieur), or straight
// where the cuts remove the arc.
QVector<QVector3D> pointsBord(const QVector3D &de, const QVector3D &a, double rExterieur,
                              double rayon, bool droit)
{
    const double debut = angleSurArc(de, rExterieur), fin = angleSurArc(a, rExterieur);
    QVector<QVector3D> points = pointsArc(0, -rExterieur, rayon, debut, fin, de.z());
    const int n = points.size() - 1;
    if (droit)
        for (int k = 0; k <= n; ++k)
            points[k] = de + (n > 0 ? float(k) / float(n) : 0.0f) * (a - de);
    points.first() = de;
    points.last() = a;
    return points;
}

// One section's outline in runs: its outer arc from D to A, its inner arc
// from C to B, its lower end from A to B and its upper end from D to C.
struct bordsSection
{
    QVector<QVector3D> exterieur, interieur, bas, haut;
};

bordsSection bordsDe(const sectionPiece &s, double rExterieur, double rInterieur)
{
    bordsSection b;
    b.exterieur = pointsBord(s.D, s.A, rExterieur, rExterieur, !s.extrados);
    b.interieur = pointsBord(s.C, s.B, rExterieur, rInterieur, !s.intrados);
    b.bas = QVector<QVector3D>{s.A} + s.bas + QVector<QVector3D>{s.B};
    b.haut = QVector<QVector3D>{s.D} + s.haut + QVector<QVector3D>{s.C};
    return b;
}

// A quadrilateral of a wall or a face: a triangle where two of its corners
// are one point, nothing where it has no area (where a run of the piece's
// outline shrinks to a corner).
void ajouterQuadrilatere(piece3D *piece, const QVector3D &a, const QVector3D &b, const QVector3D &c,
                         const QVector3D &d, bool ab, bool bc, bool cd, bool da)
{
    const QVector3D aire =
        QVector3D::crossProduct(b - a, c - a) + QVector3D::crossProduct(c - a, d - a);
    if (!(aire.length() > 1e-12f))
        return;
    const QVector3D sansNormale;
    if (a == b)
        piece->ajouterTriangle(a, c, d, sansNormale, bc, cd, da);
    else if (b == c)
        piece->ajouterTriangle(a, b, d, sansNormale, ab, cd, da);
    else if (c == d || d == a)
        piece->ajouterTriangle(a, b, c, sansNormale, ab, bc, c == d ? da : cd);
    else
        piece->ajouterQuadrilatere(a, b, c, d, ab, bc, cd, da);
}

// A face of the piece, its outline a wire line: strips between its outer
// run (the corners of the upper end, the outer arc, those of the lower end)
// and its inner arc, which waits at C and at B meanwhile. `dessus` is the
// face seen from +z.
void ajouterFace(piece3D *piece, const bordsSection &b, bool dessus)
{
    QVector<QVector3D> e, i;
    for (int k = b.haut.size() - 2; k >= 1; --k) {
        e.append(b.haut[k]);
        i.append(b.interieur.first());
    }
    e += b.exterieur;
    i += b.interieur;
    for (int k = 1; k + 1 < b.bas.size(); ++k) {
        e.append(b.bas[k]);
        i.append(b.interieur.last());
    }
    for (int k = 0; k + 1 < e.size(); ++k) {
        if (dessus)
            ajouterQuadrilatere(piece, e[k], e[k + 1], i[k + 1], i[k], true, false, true, false);
        else
            ajouterQuadrilatere(piece, i[k], i[k + 1], e[k + 1], e[k], true, false, true, false);
    }
}

// Which edges of a wall are wire lines: those that join its two heights at
// the runs' corners, those along its lower and its upper run.
struct aretesParoi
{
    bool montantes, dessous, dessus;
};

// The wall between two runs of the same edges at two heights, from the
// lower to the higher; `dehors` turns it to face the other way.
void ajouterParoi(piece3D *piece, const QVector<QVector3D> &dessous,
                  const QVector<QVector3D> &dessus, bool dehors, aretesParoi a)
{
    for (int k = 0; k + 1 < dessous.size(); ++k) {
        if (dehors)
            ajouterQuadrilatere(piece, dessous[k + 1], dessus[k + 1], dessus[k], dessous[k],
                                a.montantes, a.dessus, a.montantes, a.dessous);
        else
            ajouterQuadrilatere(piece, dessous[k], dessus[k], dessus[k + 1], dessous[k + 1],
                                a.montantes, a.dessus, a.montantes, a.dessous);
    }
}

// The type's sections turned over for a left-leaning type, which is the
// mirror image of its board: every height negated, from the lowest up.
QVector<tranchePiece> tranchesDessinees(const typeChevronTronque &type, const QVector3D &decalage)
{
    QVector<tranchePiece> tranches = type.tranches;
    const bool miroir = proprietes(type.genre).pencheAGauche;
    auto placer = [&](QVector3D &p) {
        p = QVector3D(p.x() + decalage.x(), p.y() + decalage.y(), miroir ? -p.z() : p.z());
    };
    for (tranchePiece &t : tranches)
        for (sectionPiece &s : t.sections) {
            for (QVector3D *p : {&s.A, &s.B, &s.C, &s.D})
                placer(*p);
            for (QVector<QVector3D> *points : {&s.bas, &s.haut})
                for (QVector3D &p : *points)
                    placer(p);
        }
    if (miroir) {
        std::reverse(tranches.begin(), tranches.end());
        for (tranchePiece &t : tranches)
            std::reverse(t.sections.begin(), t.sections.end());
    }
    return tranches;
}

} // namespace

construireChevronTronque::construireChevronTronque(maillage3D *maillage,
                                                   const vouteNidAbeille::standardExact &exact,
                                                   const typeChevronTronque &type)
{
    // The type's sections back on the standard rafter's board.
    const QVector<tranchePiece> tranches =
        tranchesDessinees(type, QVector3D(type.debutPlanche, -type.A.y(), 0));
    const double rE = exact.rayonExtrados, rI = exact.rayonIntrados;
    auto bords = [&](const sectionPiece &s) { return bordsDe(s, rE, rI); };

    // The six parts of a curved beam, each made whole before the next: the
    // faces in front and behind, the walls on the inner and the outer arc,
    // those of the upper end (the start of the beam) and those of the lower
    // end.
    auto partie = [&](const std::function<void(piece3D *)> &construire) {
        piece3D *p = new piece3D(maillage);
        p->lissage = 1;
        if (!tranches.isEmpty())
            construire(p);
        pieces.append(p);
    };
    // Each wall from one section to the next.
    // Each wall from one section to the next; the straight edges of the
    // piece's lowest and highest sections are wire lines too.
    using paroi = std::function<void(const sectionPiece &, const bordsSection &,
                                     const bordsSection &, aretesParoi bout)>;
    auto parois = [&](const paroi &ajouter) {
        for (int n = 0; n < tranches.size(); ++n) {
            const QVector<sectionPiece> &s = tranches[n].sections;
            for (int k = 0; k + 1 < s.size(); ++k)
                ajouter(s[k], bords(s[k]), bords(s[k + 1]),
                        {true, n == 0 && k == 0, n + 1 == tranches.size() && k + 2 == s.size()});
        }
    };
    const aretesParoi sansAretes = {false, false, false};
    partie([&](piece3D *p) { ajouterFace(p, bords(tranches.last().sections.last()), true); });
    partie([&](piece3D *p) { ajouterFace(p, bords(tranches.first().sections.first()), false); });
    partie([&](piece3D *p) {
        parois([&](const sectionPiece &s, const bordsSection &dessous, const bordsSection &dessus,
                   aretesParoi) {
            if (s.intrados)
                ajouterParoi(p, dessous.interieur, dessus.interieur, false, sansAretes);
        });
    });
    partie([&](piece3D *p) {
        parois([&](const sectionPiece &s, const bordsSection &dessous, const bordsSection &dessus,
                   aretesParoi) {
            if (s.extrados)
                ajouterParoi(p, dessous.exterieur, dessus.exterieur, true, sansAretes);
        });
    });
    partie([&](piece3D *p) {
        parois([&](const sectionPiece &, const bordsSection &dessous, const bordsSection &dessus,
                   aretesParoi bout) { ajouterParoi(p, dessous.haut, dessus.haut, false, bout); });
    });
    partie([&](piece3D *p) {
        parois([&](const sectionPiece &, const bordsSection &dessous, const bordsSection &dessus,
                   aretesParoi bout) { ajouterParoi(p, dessous.bas, dessus.bas, true, bout); });
    });
}
