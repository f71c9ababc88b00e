/*
 * Turns a computed dome into coloured triangles for OpenGL, and into separate pieces when an OBJ
 * export is asked for. The drawing side walks the parts twice through pourChaquePart: the first
 * walk groups them into runs of one colour and counts their vertices, the second writes each
 * vertex into its place in a single array. Both walks must meet the same parts in the same order,
 * and the wire drawing also counts on that order inside each run. The calculation is only pointed
 * to and is read again at export, so it has to outlive the model and stay unchanged for drawing
 * and export to agree.
 */
#include "geodome3D.h"

#include "constructeursGeodome.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {

// Type numbers wrap round at this count: type 76 takes the colour of type 0 again, type 80 that of
// type 4.
constexpr int nombreCouleursPalette = 76;

// What each part adds to the pieces' store: vertices (one per triangle
// corner) and wire-line indices (two per line).
struct tailleMaillage
{
    int sommets;
    int lignes;
};
// One triangle has 3 corners and 3 sides of two indices each. In all three constants the line
// figure only sizes a reservation, but the vertex figure also places parts in the drawn array, so
// it must equal what the part's builder really yields.
constexpr tailleMaillage tailleFace = {3, 6};
constexpr tailleMaillage tailleMontant = {3 * trianglesParMontant, 30};
constexpr tailleMaillage tailleNoeud = {3 * trianglesParNoeud, 48};

// The kinds of part, in building order.
enum class sortePart { faceDehors, faceDedans, montant, noeud };

// The default case serves both sides of a face, which are one triangle each.
int sommetsPart(sortePart sorte)
{
    switch (sorte) {
    case sortePart::montant:
        return tailleMontant.sommets;
    case sortePart::noeud:
        return tailleNoeud.sommets;
    default:
        return tailleFace.sommets;
    }
}

// The wire lines of a part's triangles, as pairs of vertex numbers from its
// first vertex, as the pieces make them.
template <std::size_t N> std::vector<GLuint> motifLignes(const std::array<triangleGeodome, N> &t)
{
    // Triangle k owns vertices 3k to 3k + 2, so triangle 1 with all its flags set gives the pairs
    // 3-4, 4-5 and 5-3. A side whose flag is off is left out of the wire view.
    std::vector<GLuint> motif;
    for (GLuint k = 0; k < N; ++k) {
        const GLuint a = 3 * k, b = a + 1, c = a + 2;
        if (t[k].ab)
            motif.insert(motif.end(), {a, b});
        if (t[k].bc)
            motif.insert(motif.end(), {b, c});
        if (t[k].ca)
            motif.insert(motif.end(), {c, a});
    }
    return motif;
}

// Vertices and line indices handed to OpenGL per call, so that a large run
// never asks the driver for one huge transfer.
constexpr qint64 sommetsParAppel = 3 << 20;
// A threshold rather than a hard limit: the buffer is sent after the part that reaches it, so a
// call can exceed it by less than one part's lines.
constexpr std::size_t indicesParAppel = 1 << 20;

// A unit normal's component in 16-bit steps, rounded to the nearest.
GLshort composanteNormale(float v)
{
    // The conversion to GLshort cuts towards zero, hence the half added away from zero: 0.5 gives
    // 16383.5 and then 16384, -0.5 gives -16384. The clamp keeps a component slightly over 1 from
    // leaving the 16-bit range.
    const float pas = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return GLshort(pas + (pas < 0 ? -0.5f : 0.5f));
}

// Room for n drawn vertices, uninitialised. Tens of millions of vertices
// are written once each into fresh memory, which the system hands out page
// by page at the first write: the room is asked for in large pages where
// the system offers them, a five-hundredth as many hand-outs.
geodome3D::sommetDessine *reserverSommets(qint64 n)
{
    constexpr std::size_t grandePage = std::size_t(1) << 21;
    // Rounded up to whole large pages, because aligned_alloc wants a size that is a multiple of
    // the alignment. With n = 0 this is 0, and the call below still asks for one page, so an empty
    // model gets a valid pointer.
    const std::size_t octets = (std::size_t(n) * sizeof(geodome3D::sommetDessine) + grandePage - 1)
                               / grandePage * grandePage;
    void *p = std::aligned_alloc(grandePage, std::max(octets, grandePage));
    if (!p)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice to the system: its result is ignored because the memory is just as usable in
    // ordinary pages.
    madvise(p, octets, MADV_HUGEPAGE);
#endif
    return static_cast<geodome3D::sommetDessine *>(p);
}

} // namespace

void geodome3D::liberation::operator()(sommetDessine *p) const
{
    // The room comes from aligned_alloc, so it must go back through free and not through delete.
    std::free(p);
}

piecesGeodome3D::piecesGeodome3D(const geodome *calcul, bool couleursDistinctes, int modeVue,
                                 int selection)
    : modeleDeuxListes(couleursDistinctes, modeVue, selection),
      calcul(calcul)
{
    construireModele();
}

void piecesGeodome3D::construireModele()
{
    // The same mode and the same building order as geodome3D::pourChaquePart, so the exported
    // pieces follow the order of the drawn parts.
    const proprietesModeAffichage mode = proprietesMode(calcul->modeAffichage);
    // A large dome holds millions of vertices: the store takes its room at
    // once rather than growing by copies.
    const qint64 faces = mode.faces ? 2 * calcul->faces.size() : 0;
    const qint64 montants = mode.aretes ? calcul->aretes.size() : 0;
    const qint64 noeuds = mode.sommets ? calcul->sommets.size() : 0;
    // Faces were counted twice above, once per side, so each dome face takes 6 vertices here.
    const qint64 sommets = faces * tailleFace.sommets + montants * tailleMontant.sommets
                           + noeuds * tailleNoeud.sommets;
    const qint64 lignes =
        faces * tailleFace.lignes + montants * tailleMontant.lignes + noeuds * tailleNoeud.lignes;
    maillage1->sommets.reserve(int(sommets));
    maillage1->normales.reserve(int(sommets));
    maillage1->faces.reserve(int(sommets));
    maillage1->lignes.reserve(int(lignes));
    // One entry per part is enough in these three lists, since ajouterPieces is called once per
    // part and makes one group each time.
    listePieces1.reserve(int(faces + montants + noeuds));
    taillesGroupes1.reserve(int(faces + montants + noeuds));
    codesCouleurs1.reserve(int(faces + montants + noeuds));
    if (mode.faces)
        construireFaces();
    if (mode.aretes)
        construireMontants();
    if (mode.sommets)
        construireNoeuds();
    // Done once, after the last part has been added. The parts all go into maillage1; nothing here
    // adds any to maillage2.
    maillage1->finaliser();
    maillage2->finaliser();
}

// One piece as one group, in the colour of its type (-1: no type, the plain colour).
void piecesGeodome3D::ajouterPieces(QList<piece3D *> &construites, int type)
{
    // The sign is tested before the modulo because -1 % 76 is -1 in C++, which is no palette
    // index. Untyped parts carry colour code 0, the same code as type 0.
    QList<piece3D *> pieces = reserve.adopter(construites);
    if (type < 0)
        ajouterGroupe(1, pieces, couleurUnie, 0);
    else
        ajouterGroupe(1, pieces, couleurPalette(type), type % nombreCouleursPalette);
}

void piecesGeodome3D::construireFaces()
{
    const QVector<sommetGeo> &s = calcul->sommets;
    for (const faceGeo &f : calcul->faces) {
        const QVector3D p0 = positionSommet(s[f.sommets[0]]), p1 = positionSommet(s[f.sommets[1]]),
                        p2 = positionSommet(s[f.sommets[2]]);
        // The corners are stored counter-clockwise seen from outside; swapping the last two makes
        // the second triangle counter-clockwise seen from inside. Both sides take the face's type,
        // hence its colour.
        construireFaceTriangle dehors(maillage1, p0, p1, p2);
        construireFaceTriangle dedans(maillage1, p0, p2, p1);
        ajouterPieces(dehors.pieces, f.type);
        ajouterPieces(dedans.pieces, f.type);
    }
}

void piecesGeodome3D::construireMontants()
{
    const QVector<sommetGeo> &s = calcul->sommets;
    for (const arete &a : calcul->aretes) {
        construireMontant montant(maillage1, positionSommet(s[a.sommet1]),
                                  positionSommet(s[a.sommet2]));
        ajouterPieces(montant.pieces, a.type);
    }
}

void piecesGeodome3D::construireNoeuds()
{
    // A vertex without neighbours still gets its node; its type of -1 selects the plain colour.
    for (const sommetGeo &v : calcul->sommets) {
        construireSommet noeud(maillage1, v.x, v.y, v.z);
        ajouterPieces(noeud.pieces, v.numTypeSommet);
    }
}

geodome3D::geodome3D(QObject *parent, const geodome *calcul, bool couleursDistinctes, int modeVue,
                     int selection)
    : QObject(parent),
      calcul(calcul),
      couleursDistinctes(couleursDistinctes),
      modeVue(modeVue),
      selection(selection)
{
    // First the runs: each part's colour, and the room it takes in its run.
    pourChaquePart([this](sortePart sorte, const float *couleur, int) {
        // Comparing bytes works because equal colours come from the same conversion. The size is
        // taken from the run's array, as couleur is a mere pointer whose own size would be wrong.
        // Palette entries of identical colour end up in one run.
        auto l = std::find_if(lots.begin(), lots.end(), [couleur](const lot &x) {
            return std::memcmp(x.couleur, couleur, sizeof x.couleur) == 0;
        });
        if (l == lots.end()) {
            lots.emplace_back();
            l = lots.end() - 1;
            // Copied, because the pointer leads into a table that lives only as long as the
            // pourChaquePart call.
            std::copy(couleur, couleur + 4, l->couleur);
        }
        // Counted in vertices, whereas the three counters below count parts, each side of a face
        // being one.
        l->taille += sommetsPart(sorte);
        if (sorte == sortePart::montant)
            ++l->montants;
        else if (sorte == sortePart::noeud)
            ++l->noeuds;
        else
            ++l->faces;
    });
    std::vector<qint64> curseurs;
    for (lot &l : lots) {
        // Each run starts where the previous one ends: with sizes 12 and 6 the runs start at 0 and
        // 12, and the total is 18. The cursors begin at the same places and move forward as the
        // parts are written.
        l.premier = nombreSommets;
        curseurs.push_back(l.premier);
        nombreSommets += l.taille;
    }
    // Written once, each vertex where it is drawn from.
    sommets.reset(reserverSommets(nombreSommets));
    ecrireSommets(curseurs);
}

// Calls f with every part in building order: its kind, its colour as four
// floats and its index in the calculation's list.
template <class F> void geodome3D::pourChaquePart(F f) const
{
    // The colour of each type, converted once.
    std::vector<std::array<float, 4>> couleurs(nombreCouleursPalette + 1);
    // Entry 0 is the plain colour and entry k + 1 is palette colour k, so type 80 reads entry 5.
    // As entries 0 and 1 hold the same colour, untyped parts share a run with those of type 0.
    couleurVersTableau(couleurs[0].data(), couleurPalette(0));
    for (int k = 0; k < nombreCouleursPalette; ++k)
        couleurVersTableau(couleurs[std::size_t(k) + 1].data(), couleurPalette(k));
    auto couleur = [this, &couleurs](int type) {
        return couleurs[couleursDistinctes && type >= 0 ? type % nombreCouleursPalette + 1 : 0]
            .data();
    };
    const proprietesModeAffichage mode = proprietesMode(calcul->modeAffichage);
    // Whole kinds follow one another, faces then struts then nodes, so every run holds its parts
    // in that order too. dessinerLignes finds its parts by this rule; changing the order here
    // means changing it there.
    if (mode.faces)
        for (int k = 0; k < calcul->faces.size(); ++k) {
            f(sortePart::faceDehors, couleur(calcul->faces[k].type), k);
            f(sortePart::faceDedans, couleur(calcul->faces[k].type), k);
        }
    if (mode.aretes)
        for (int k = 0; k < calcul->aretes.size(); ++k)
            f(sortePart::montant, couleur(calcul->aretes[k].type), k);
    if (mode.sommets)
        for (int k = 0; k < calcul->sommets.size(); ++k)
            f(sortePart::noeud, couleur(calcul->sommets[k].numTypeSommet), k);
}

void geodome3D::ecrireSommets(std::vector<qint64> &curseurs)
{
    const QVector<sommetGeo> &s = calcul->sommets;
    std::size_t dernier = 0;
    auto ecrire = [this](qint64 &curseur, const triangleGeodome *debut,
                         const triangleGeodome *fin) {
        sommetDessine *v = &sommets[std::size_t(curseur)];
        for (const triangleGeodome *t = debut; t != fin; ++t) {
            // One normal per triangle, repeated on its three corners, so each triangle is shaded
            // flat.
            const GLshort n[3] = {composanteNormale(t->normale.x()),
                                  composanteNormale(t->normale.y()),
                                  composanteNormale(t->normale.z())};
            *v++ = {{t->a.x(), t->a.y(), t->a.z()}, {n[0], n[1], n[2]}, 0};
            *v++ = {{t->b.x(), t->b.y(), t->b.z()}, {n[0], n[1], n[2]}, 0};
            *v++ = {{t->c.x(), t->c.y(), t->c.z()}, {n[0], n[1], n[2]}, 0};
        }
        curseur += 3 * (fin - debut);
    };
    // Starting from run 0 is valid even though there may be no runs, since this is called only
    // when a part exists, and then the first walk has made a run for its colour. For the same
    // reason the search below cannot fail.
    pourChaquePart([&](sortePart sorte, const float *couleur, int k) {
        // Parts of one colour come in long runs: the last run first.
        if (std::memcmp(lots[dernier].couleur, couleur, sizeof lots[dernier].couleur) != 0)
            dernier = std::size_t(
                std::find_if(lots.begin(), lots.end(),
                             [couleur](const lot &x) {
                                 return std::memcmp(x.couleur, couleur, sizeof x.couleur) == 0;
                             })
                - lots.begin());
        // A reference, so that writing a part moves the run's own cursor on to the place of its
        // next part.
        qint64 &curseur = curseurs[dernier];
        if (sorte == sortePart::montant) {
            const arete &a = calcul->aretes[k];
            const auto t =
                trianglesMontant(positionSommet(s[a.sommet1]), positionSommet(s[a.sommet2]));
            ecrire(curseur, t.data(), t.data() + t.size());
        } else if (sorte == sortePart::noeud) {
            const auto t = trianglesNoeud(s[k].x, s[k].y, s[k].z);
            ecrire(curseur, t.data(), t.data() + t.size());
        } else {
            const faceGeo &f = calcul->faces[k];
            const QVector3D p0 = positionSommet(s[f.sommets[0]]);
            const QVector3D p1 = positionSommet(s[f.sommets[1]]);
            const QVector3D p2 = positionSommet(s[f.sommets[2]]);
            const triangleGeodome t = sorte == sortePart::faceDehors ? triangleFace(p0, p1, p2)
                                                                     : triangleFace(p0, p2, p1);
            ecrire(curseur, &t, &t + 1);
        }
    });
}

QVector<listeDessinee> geodome3D::listesDessinees() const
{
    // Empty, as the vertices stay in this object's array and dessiner draws straight from it.
    return {};
}

std::unique_ptr<piecesGeodome3D> geodome3D::construirePieces() const
{
    // Built afresh at each call from the settings kept by the constructor, so the heavier pieces
    // take no memory while the model is only being drawn.
    return std::make_unique<piecesGeodome3D>(calcul, couleursDistinctes, modeVue, selection);
}

QString geodome3D::texteObj() const
{
    // The temporary pieces live until the end of this statement and are freed once the text is
    // made.
    return construirePieces()->texteObj();
}

bool geodome3D::ecrireObj(const ecrivainLignes &ecrire) const
{
    return construirePieces()->ecrireObj(ecrire);
}

boiteEnglobante geodome3D::boite() const
{
    boiteEnglobante b;
    // Goes over the drawn vertices, not the dome's points, so the thickness of struts and nodes
    // counts in the box.
    for (qint64 i = 0; i < nombreSommets; ++i) {
        const float *p = sommets[i].position;
        b.ajouter(QVector3D(p[0], p[1], p[2]));
    }
    return b;
}

bool geodome3D::tientSonDessin() const
{
    return true;
}

void geodome3D::dessiner(bool filaire) const
{
    if (nombreSommets == 0)
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // The stride steps over the other fields of each vertex. Both pointers start at vertex 0 of
    // the whole array, so the runs are addressed by absolute vertex numbers. OpenGL scales the
    // signed 16-bit normals back to the range -1 to 1.
    glVertexPointer(3, GL_FLOAT, sizeof(sommetDessine), sommets[0].position);
    glNormalPointer(GL_SHORT, sizeof(sommetDessine), sommets[0].normale);
    for (const lot &l : lots) {
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, l.couleur);
        if (filaire) {
            dessinerLignes(l);
            continue;
        }
        // The step is a multiple of three, so no triangle is cut between two calls: a run of
        // 4,000,002 vertices goes out as 3,145,728 and then 854,274.
        for (qint64 debut = 0; debut < l.taille; debut += sommetsParAppel)
            glDrawArrays(GL_TRIANGLES, GLint(l.premier + debut),
                         GLsizei(std::min(sommetsParAppel, l.taille - debut)));
    }
    // Left enabled, these arrays would also be read by whatever is drawn next.
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}

void geodome3D::dessinerLignes(const lot &l) const
{
    // The patterns are taken from sample parts at arbitrary positions, which relies on the side
    // flags being the same for every part of a kind, wherever it stands.
    const std::vector<GLuint> motifFace = motifLignes(std::array<triangleGeodome, 1>{
        triangleFace(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0))});
    const std::vector<GLuint> motifMontant =
        motifLignes(trianglesMontant(QVector3D(0, 0, 0), QVector3D(1, 0, 0)));
    const std::vector<GLuint> motifNoeud = motifLignes(trianglesNoeud(0, 0, 0));
    std::vector<GLuint> indices;
    // The room beyond the threshold takes the overshoot of the last part added, so the buffer does
    // not grow while it fills.
    indices.reserve(indicesParAppel + motifMontant.size() + motifNoeud.size());
    auto vider = [&indices] {
        if (!indices.empty())
            glDrawElements(GL_LINES, GLsizei(indices.size()), GL_UNSIGNED_INT, indices.data());
        // OpenGL has read the indices from client memory by the time the call returns, so the
        // buffer can be filled again; clearing keeps its room.
        indices.clear();
    };
    GLuint base = GLuint(l.premier);
    auto ajouter = [&](const std::vector<GLuint> &motif, qint64 nombre, int sommetsParPart) {
        for (qint64 k = 0; k < nombre; ++k) {
            for (const GLuint i : motif)
                indices.push_back(base + i);
            // Moves on to the next part's first vertex: after a face side at 12 the next part
            // starts at 15. The buffer is tested only between parts, so the two ends of a line
            // stay in one call.
            base += GLuint(sommetsParPart);
            if (indices.size() >= indicesParAppel)
                vider();
        }
    };
    // Must follow the order in which the run was written, as base simply carries on from one kind
    // to the next.
    ajouter(motifFace, l.faces, tailleFace.sommets);
    ajouter(motifMontant, l.montants, tailleMontant.sommets);
    ajouter(motifNoeud, l.noeuds, tailleNoeud.sommets);
    // Sends what is left below the threshold; with nothing left, no call is made.
    vider();
}
