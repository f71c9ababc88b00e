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

// Polar angle of a corner about the centre of its arc, in [0, PI].
double angleCoin(const QVector3D &coin, const QVector3D &centre)
{
    return angleEntreVecteurs(coin - centre, QVector3D(1, 0, 0));
}

} // namespace

construireChevronCourbe::construireChevronCourbe(maillage3D *maillage,
                                                 const chevronStandard &chevron, bool pencheAGauche)
{
    const auto &p = chevron.planche;
    const QVector3D &VA = p[coinVA], &VB = p[coinVB], &VC = p[coinVC], &VD = p[coinVD];
    const QVector3D &WA = p[coinWA], &WB = p[coinWB], &WC = p[coinWC], &WD = p[coinWD];
    const QVector3D &Cv = chevron.centreDessus, &Cw = chevron.centreDessous;
    const double exterieur = (VA - Cv).length();
    const double interieur = (VB - Cv).length();

    // The left-leaning rafter takes each face's angular extent from the
    // other face.
    double eAv[2] = {angleCoin(VD, Cv), angleCoin(VA, Cv)};
    double iAv[2] = {angleCoin(VC, Cv), angleCoin(VB, Cv)};
    double eAr[2] = {angleCoin(WD, Cw), angleCoin(WA, Cw)};
    double iAr[2] = {angleCoin(WC, Cw), angleCoin(WB, Cw)};
    if (pencheAGauche) {
        std::swap(eAv, eAr);
        std::swap(iAv, iAr);
    }

    pieces = assemblerPoutreCourbe(maillage,
                                   pointsArc(Cv.x(), Cv.y(), exterieur, eAv[0], eAv[1], Cv.z()),
                                   pointsArc(Cv.x(), Cv.y(), interieur, iAv[0], iAv[1], Cv.z()),
                                   pointsArc(Cw.x(), Cw.y(), exterieur, eAr[0], eAr[1], Cw.z()),
                                   pointsArc(Cw.x(), Cw.y(), interieur, iAr[0], iAr[1], Cw.z()));
}

namespace {

// The points of one edge of a section from `de` to `a`: along the arc of
// the given radius about the centre, or straight where the cuts remove the
// arc.
QVector<QVector3D> pointsBord(const QVector3D &de, const QVector3D &a, const QVector3D &centre,
                              double rayon, bool droit)
{
    const double debut = std::atan2(double(de.y()) - centre.y(), double(de.x()) - centre.x());
    const double fin = std::atan2(double(a.y()) - centre.y(), double(a.x()) - centre.x());
    QVector<QVector3D> points = pointsArc(centre.x(), centre.y(), rayon, debut, fin, de.z());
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

bordsSection bordsDe(const sectionPiece &s, const QVector3D &centre, double rExterieur,
                     double rInterieur)
{
    bordsSection b;
    b.exterieur = pointsBord(s.D, s.A, centre, rExterieur, !s.extrados);
    b.interieur = pointsBord(s.C, s.B, centre, rInterieur, !s.intrados);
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
                                                   const chevronStandard &chevron,
                                                   const typeChevronTronque &type)
{
    // The type's sections back on the standard rafter's board, whose arcs'
    // centre is centreDessus.
    const QVector<tranchePiece> tranches =
        tranchesDessinees(type, QVector3D(type.debutPlanche, -type.A.y(), 0));
    const QVector3D centre = chevron.centreDessus;
    const double rE = chevron.rayonExtrados, rI = chevron.rayonIntrados;
    auto bords = [&](const sectionPiece &s) { return bordsDe(s, centre, rE, rI); };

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
