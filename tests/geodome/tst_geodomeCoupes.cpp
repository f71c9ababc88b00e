#include "lanceurTests.h"

#include "geodome.h"
#include "geometrie.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

Q_DECLARE_METATYPE(parametresGeodome)

// Cut domes against a model of the cut sphere: the faces of the whole
// sphere (checked on their own terms), the dome keeps those above the
// ground, the sill lays the border on the circle of the lowest border vertex,
// merges what falls together and drops what it lays flat or turns over.
// Each dome is checked for its faces, struts, heights, the clockwise order
// of its vertex rows read from the geometry and the words its texts owe the
// builder.
class tst_geodomeCoupes : public QObject
{
    Q_OBJECT
private slots:
    void exemples_data();
    void exemples();
    void grilleDeCoupes();
    void grilleTourneeEtPetite();
    void facesDevantLeToit();
    void ouverturesFermees_data();
    void ouverturesFermees();
    void ouverturesLaissees_data();
    void ouverturesLaissees();
    void balayageSousLaSabliere();
    void retraitsDansLesTextes_data();
    void retraitsDansLesTextes();
};

namespace {

using point = std::array<double, 3>;

point moins(const point &a, const point &b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

point vectoriel(const point &a, const point &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double scalaire(const point &a, const point &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double norme(const point &a)
{
    return std::sqrt(scalaire(a, a));
}

point position(const sommetGeo &s)
{
    return {double(s.x), double(s.y), double(s.z)};
}

using triplet = std::array<int, 3>;
using paire = std::array<int, 2>;

triplet trie(int a, int b, int c)
{
    triplet t{a, b, c};
    std::sort(t.begin(), t.end());
    return t;
}

paire triePaire(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

// The faces of the whole sphere, by sphere point: the same points lifted
// off the ground, their triangulation checked on its own terms (every edge
// between two faces, Euler's V - E + F = 2, six struts at a vertex but the
// corners of the base solid, faces turning counter-clockwise seen from
// outside). Empty when it fails.
std::set<triplet> facesSphere(const parametresGeodome &p, int nombrePoints)
{
    parametresGeodome leve = p;
    leve.hauteur = 2 * p.diametre;
    leve.sabliereHorizontale = 0;
    geodome sphere;
    sphere.setParametres(leve);
    std::set<triplet> faces;
    if (sphere.sommets.size() != nombrePoints)
        return faces;
    std::map<paire, int> parArete;
    const point centre{sphere.centreSphere[0], sphere.centreSphere[1], sphere.centreSphere[2]};
    for (const faceGeo &f : sphere.faces) {
        const int *s = f.sommets;
        const point a = position(sphere.sommets[s[0]]), b = position(sphere.sommets[s[1]]),
                    c = position(sphere.sommets[s[2]]);
        if (scalaire(vectoriel(moins(b, a), moins(c, a)), moins(a, centre)) <= 0)
            return {};
        for (int k = 0; k < 3; ++k)
            ++parArete[triePaire(s[k], s[(k + 1) % 3])];
        faces.insert(trie(s[0], s[1], s[2]));
    }
    std::vector<int> valence(nombrePoints, 0);
    for (const auto &a : parArete) {
        if (a.second != 2)
            return {};
        ++valence[a.first[0]];
        ++valence[a.first[1]];
    }
    const int coins = p.solideBase == 0 ? 4 : (p.solideBase == 1 ? 6 : 12);
    const int valenceCoin = p.solideBase + 3;
    int coinsVus = 0;
    for (int v : valence) {
        if (v == valenceCoin)
            ++coinsVus;
        else if (v != 6)
            return {};
    }
    const int euler = nombrePoints - int(parArete.size()) + int(faces.size());
    if (coinsVus != coins || euler != 2 || int(faces.size()) != sphere.faces.size())
        return {};
    return faces;
}

// The dome the cut should give, on the sphere points of the calculation.
struct modeleDome
{
    std::vector<point> positions; // by sphere point
    std::vector<int> groupe;      // sphere point -> its dome vertex group, -1 below the ground
    std::set<triplet> faces;      // by groups
    std::set<paire> aretes;       // by groups
    std::vector<bool> bord;       // by sphere point
    double hauteurDome = 0;
    double rayonSol = 0;
    int nombreGroupes = 0;
    int fusions = 0;                // vertices merged into another by the sill
    int facesRetirees = 0;          // faces laid flat or turned over by the sill
    int facesPendantes = 0;         // faces off the largest roof joined by struts
    int montantsSansFace = 0;       // struts then bounding no face
    int connecteursSansMontant = 0; // vertices that had only such struts
    bool sphereSaine = false;
};

// Under the sill the roof is the largest set of faces joined by struts, each
// face reached from a face of it across a strut; the struts that bound no
// face of it, and the vertices left without a strut, are not part of the
// dome.
void garderToit(modeleDome &m)
{
    std::map<paire, std::vector<triplet>> parArete;
    for (const triplet &f : m.faces)
        for (int k = 0; k < 3; ++k)
            parArete[triePaire(f[k], f[(k + 1) % 3])].push_back(f);
    std::set<triplet> toit, vus;
    for (const triplet &depart : m.faces) {
        if (vus.count(depart))
            continue;
        std::set<triplet> morceau{depart};
        std::vector<triplet> pile{depart};
        vus.insert(depart);
        while (!pile.empty()) {
            const triplet f = pile.back();
            pile.pop_back();
            for (int k = 0; k < 3; ++k)
                for (const triplet &autre : parArete[triePaire(f[k], f[(k + 1) % 3])])
                    if (vus.insert(autre).second) {
                        morceau.insert(autre);
                        pile.push_back(autre);
                    }
        }
        if (morceau.size() > toit.size())
            toit = morceau;
    }
    m.facesPendantes = int(m.faces.size() - toit.size());
    m.faces = toit;
    std::set<paire> aretes;
    for (const triplet &f : toit)
        for (int k = 0; k < 3; ++k)
            aretes.insert(triePaire(f[k], f[(k + 1) % 3]));
    std::set<int> avant, apres;
    for (const paire &a : m.aretes)
        avant.insert(a.begin(), a.end());
    for (const paire &a : aretes)
        apres.insert(a.begin(), a.end());
    m.montantsSansFace = int(m.aretes.size() - aretes.size());
    m.aretes = aretes;
    for (int &groupe : m.groupe)
        if (groupe >= 0 && avant.count(groupe) && !apres.count(groupe))
            groupe = -1;
    m.connecteursSansMontant = int(avant.size() - apres.size());
    m.nombreGroupes -= m.connecteursSansMontant;
}

modeleDome modeler(const geodome &g, const parametresGeodome &p)
{
    modeleDome m;
    const int n = g.pointsSphere.size();
    for (const sommetGeo &s : g.pointsSphere)
        m.positions.push_back(position(s));
    const point centre{g.centreSphere[0], g.centreSphere[1], g.centreSphere[2]};
    const std::set<triplet> sphere = facesSphere(p, n);
    m.sphereSaine = !sphere.empty();

    const double sol = 1e-5 * p.diametre;
    std::vector<bool> dessus(n);
    for (int k = 0; k < n; ++k)
        dessus[k] = m.positions[k][2] > sol;
    std::vector<std::set<int>> voisins(n);
    for (const triplet &f : sphere)
        for (int k = 0; k < 3; ++k) {
            voisins[f[k]].insert(f[(k + 1) % 3]);
            voisins[f[(k + 1) % 3]].insert(f[k]);
        }
    m.bord.assign(n, false);
    double plusBas = 1e300;
    for (int k = 0; k < n; ++k) {
        if (!dessus[k])
            continue;
        for (int w : voisins[k])
            m.bord[k] = m.bord[k] || !dessus[w];
        if (m.bord[k] && m.positions[k][2] < plusBas - 1e-9) {
            plusBas = m.positions[k][2];
            m.rayonSol = std::hypot(m.positions[k][0], m.positions[k][1]);
        }
    }
    const bool aBord = plusBas < 1e300;
    m.hauteurDome = aBord ? p.hauteur - plusBas : p.diametre;
    if (!aBord)
        m.rayonSol = 0;

    const bool sabliere = p.sabliereHorizontale == 1 && aBord;
    const std::vector<point> surSphere = m.positions;
    if (sabliere)
        for (int k = 0; k < n; ++k)
            if (dessus[k] && m.bord[k]) {
                const double r = std::hypot(m.positions[k][0], m.positions[k][1]);
                m.positions[k] = {m.positions[k][0] * m.rayonSol / r,
                                  m.positions[k][1] * m.rayonSol / r, plusBas};
            }
    // Vertices closer than a millimetre are one.
    m.groupe.assign(n, -1);
    for (int k = 0; k < n; ++k) {
        if (!dessus[k])
            continue;
        for (int autre = 0; autre < k && m.groupe[k] < 0; ++autre)
            if (m.groupe[autre] >= 0 && norme(moins(m.positions[k], m.positions[autre])) < 0.001)
                m.groupe[k] = m.groupe[autre];
        if (m.groupe[k] < 0)
            m.groupe[k] = m.nombreGroupes++;
        else
            ++m.fusions;
    }
    for (const triplet &f : sphere) {
        if (!dessus[f[0]] || !dessus[f[1]] || !dessus[f[2]])
            continue;
        for (int k = 0; k < 3; ++k) {
            const int a = m.groupe[f[k]], b = m.groupe[f[(k + 1) % 3]];
            if (a != b)
                m.aretes.insert(triePaire(a, b));
        }
        const triplet t = trie(m.groupe[f[0]], m.groupe[f[1]], m.groupe[f[2]]);
        if (t[0] == t[1] || t[1] == t[2])
            continue;
        // The sill lays flat a face between three border vertices, and may
        // turn a face over: its sense seen from the centre changes.
        const auto sens = [&](const std::vector<point> &q) {
            return scalaire(vectoriel(moins(q[f[1]], q[f[0]]), moins(q[f[2]], q[f[0]])),
                            moins(q[f[0]], centre));
        };
        if (sabliere
            && ((m.bord[f[0]] && m.bord[f[1]] && m.bord[f[2]])
                || sens(surSphere) * sens(m.positions) <= 0)) {
            ++m.facesRetirees;
            continue;
        }
        m.faces.insert(t);
    }
    // A strut whose two faces are under the ground stays a strut.
    for (int k = 0; k < n; ++k)
        for (int w : voisins[k])
            if (dessus[k] && dessus[w] && m.groupe[k] != m.groupe[w])
                m.aretes.insert(triePaire(m.groupe[k], m.groupe[w]));
    if (sabliere)
        garderToit(m);
    return m;
}

// The sphere point of each dome vertex, by its grid position.
std::vector<int> pointsDesSommets(const geodome &g)
{
    std::map<triplet, int> parGrille;
    for (int k = g.pointsSphere.size() - 1; k >= 0; --k) {
        const sommetGeo &s = g.pointsSphere[k];
        parGrille[{s.numFaceSolide, s.i, s.j}] = k;
    }
    std::vector<int> points;
    for (const sommetGeo &s : g.sommets) {
        const auto trouve = parGrille.find({s.numFaceSolide, s.i, s.j});
        points.push_back(trouve == parGrille.end() ? -1 : trouve->second);
    }
    return points;
}

// What a vertex row should say, read from the face list and the geometry:
// each face between its two struts, clockwise seen from outside (a face
// turning counter-clockwise (v, a, b) runs from b to a), the runs of struts
// so joined following each other clockwise by their mean direction about
// the outward normal, starting right after a gap when the ring is open, and
// after each strut the face type, or -1 where there is none.
struct anneauGeometrique
{
    QVector<int> aretes;
    QVector<int> faces;
    int breches = 0;
};

anneauGeometrique anneauDe(const geodome &g, int v, const std::vector<std::vector<int>> &voisins)
{
    const point centre{g.centreSphere[0], g.centreSphere[1], g.centreSphere[2]};
    const point pv = position(g.sommets[v]);
    point normale = moins(pv, centre);
    const double l = norme(normale);
    normale = {normale[0] / l, normale[1] / l, normale[2] / l};
    point axe = std::abs(normale[2]) < 0.9 ? point{0, 0, 1} : point{1, 0, 0};
    point e1 = vectoriel(axe, normale);
    const double l1 = norme(e1);
    e1 = {e1[0] / l1, e1[1] / l1, e1[2] / l1};
    const point e2 = vectoriel(normale, e1);
    const std::vector<int> &w = voisins[v];
    const int n = int(w.size());
    std::map<int, int> suivant, faceApres, precedent;
    for (int f = 0; f < g.faces.size(); ++f) {
        const int *s = g.faces[f].sommets;
        for (int k = 0; k < 3; ++k)
            if (s[k] == v) {
                const int a = s[(k + 1) % 3], b = s[(k + 2) % 3];
                suivant[b] = a;
                precedent[a] = b;
                faceApres[b] = f;
            }
    }
    // The runs, each with the sum of its struts' unit projections.
    std::vector<std::pair<double, std::vector<int>>> runs;
    std::set<int> vus;
    const auto parcourir = [&](int premier) {
        std::vector<int> run;
        point somme{0, 0, 0};
        for (int x = premier; !vus.count(x);) {
            vus.insert(x);
            run.push_back(x);
            const point d = moins(position(g.sommets[x]), pv);
            const double u = scalaire(d, e1), t = scalaire(d, e2), r = std::hypot(u, t);
            somme = {somme[0] + u / r, somme[1] + t / r, 0};
            if (!suivant.count(x))
                break;
            x = suivant[x];
        }
        runs.push_back({std::atan2(somme[1], somme[0]), run});
    };
    for (int x : w)
        if (!precedent.count(x))
            parcourir(x);
    const bool ferme = runs.empty() && n > 0;
    if (ferme)
        parcourir(w[0]);
    std::sort(runs.begin(), runs.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<int> ordre;
    for (const auto &r : runs)
        ordre.insert(ordre.end(), r.second.begin(), r.second.end());
    anneauGeometrique a;
    for (int k = 0; k < n; ++k) {
        const int x = ordre[k], y = ordre[(k + 1) % n];
        a.aretes.append(g.aretes[g.chercherArete(v, x)].type);
        const bool face = suivant.count(x) && suivant[x] == y && n > 1;
        a.faces.append(face ? g.faces[faceApres[x]].type : -1);
        a.breches += !face;
    }
    return a;
}

// The faces and struts a vertex meets, by type, from the face and edge lists.
std::multiset<int> typesFacesDe(const geodome &g, int v)
{
    std::multiset<int> types;
    for (const faceGeo &f : g.faces)
        if (f.sommets[0] == v || f.sommets[1] == v || f.sommets[2] == v)
            types.insert(f.type);
    return types;
}

std::multiset<int> typesAretesDe(const geodome &g, int v)
{
    std::multiset<int> types;
    for (const arete &a : g.aretes)
        if (a.sommet1 == v || a.sommet2 == v)
            types.insert(a.type);
    return types;
}

// The row of a vertex type says the ring read from the geometry: turned by
// some struts when complete, from right after a gap when open.
bool ligneConforme(const anneauGeometrique &a, const typeSommet &T)
{
    const int n = a.aretes.size();
    for (int r = 0; r < std::max(1, n); ++r) {
        QVector<int> aretes, faces;
        for (int k = 0; k < n; ++k) {
            aretes.append(a.aretes[(k + r) % n]);
            faces.append(a.faces[(k + r) % n]);
        }
        if (a.breches > 0 && (faces.isEmpty() || faces.last() != -1))
            continue;
        if (a.breches > 0)
            faces.removeLast();
        if (aretes == T.typesAretesAutour && faces == T.typesFacesAutour)
            return true;
    }
    return false;
}

// The faults of one dome, by kind, each with a short example.
using defauts = std::map<QString, QStringList>;

void noter(defauts &d, const QString &genre, const QString &detail)
{
    if (d[genre].size() < 3)
        d[genre].append(detail);
    else if (d[genre].size() == 3)
        d[genre].append(QStringLiteral("..."));
}

// Vertices: one per group of the model, where the model puts it. Gives the
// group of each vertex.
std::vector<int> verifierSommets(const geodome &g, const modeleDome &m, defauts &d)
{
    if (std::abs(g.hauteurDome - m.hauteurDome) > 1e-5)
        noter(d, QStringLiteral("hauteur"),
              QStringLiteral("%1 au lieu de %2").arg(g.hauteurDome).arg(m.hauteurDome));
    if (std::abs(g.rayonSol - m.rayonSol) > 1e-5)
        noter(d, QStringLiteral("rayon au sol"),
              QStringLiteral("%1 au lieu de %2").arg(g.rayonSol).arg(m.rayonSol));
    const std::vector<int> points = pointsDesSommets(g);
    std::vector<int> groupeDe(g.sommets.size(), -1);
    std::set<int> groupesVus;
    for (int v = 0; v < g.sommets.size(); ++v) {
        const int q = points[v];
        if (q < 0 || m.groupe[q] < 0) {
            noter(d, QStringLiteral("sommet de trop"), QString::number(v));
            continue;
        }
        groupeDe[v] = m.groupe[q];
        if (!groupesVus.insert(groupeDe[v]).second)
            noter(d, QStringLiteral("sommet confondu"), QString::number(v));
        if (norme(moins(position(g.sommets[v]), m.positions[q])) > 1e-4)
            noter(d, QStringLiteral("sommet deplace"), QString::number(v));
    }
    if (int(groupesVus.size()) != m.nombreGroupes)
        noter(d, QStringLiteral("sommets"),
              QStringLiteral("%1 au lieu de %2").arg(groupesVus.size()).arg(m.nombreGroupes));
    return groupeDe;
}

// Struts: the model's, each longer than a millimetre.
void verifierAretes(const geodome &g, const modeleDome &m, const std::vector<int> &groupeDe,
                    defauts &d)
{
    std::set<paire> aretes;
    for (const arete &a : g.aretes) {
        const double l =
            norme(moins(position(g.sommets[a.sommet1]), position(g.sommets[a.sommet2])));
        if (l <= 0.001)
            noter(d, QStringLiteral("montant nul"), QString::number(l));
        if (groupeDe[a.sommet1] >= 0 && groupeDe[a.sommet2] >= 0)
            aretes.insert(triePaire(groupeDe[a.sommet1], groupeDe[a.sommet2]));
    }
    if (aretes != m.aretes || int(aretes.size()) != g.aretes.size())
        noter(d, QStringLiteral("aretes"),
              QStringLiteral("%1 au lieu de %2").arg(g.aretes.size()).arg(m.aretes.size()));
}

// Faces: the model's, each stored once, of some area, turning
// counter-clockwise seen from outside, none lying on the sill; the roof is
// their area.
void verifierFaces(const geodome &g, const modeleDome &m, const std::vector<int> &groupeDe,
                   defauts &d)
{
    const point centre{g.centreSphere[0], g.centreSphere[1], g.centreSphere[2]};
    std::set<triplet> faces;
    std::map<triplet, int> facesParSommets;
    double surface = 0;
    for (int f = 0; f < g.faces.size(); ++f) {
        const int *s = g.faces[f].sommets;
        const point a = position(g.sommets[s[0]]), b = position(g.sommets[s[1]]),
                    c = position(g.sommets[s[2]]);
        const point normale = vectoriel(moins(b, a), moins(c, a));
        surface += norme(normale) / 2;
        if (norme(normale) / 2 < 1e-6)
            noter(d, QStringLiteral("face sans surface"), QString::number(f));
        else if (scalaire(normale, moins(a, centre)) <= 0)
            noter(d, QStringLiteral("face a l'envers"), QString::number(f));
        const bool surSabliere = g.sabliereHorizontale == 1 && g.sommets[s[0]].bord
                                 && g.sommets[s[1]].bord && g.sommets[s[2]].bord;
        if (surSabliere && std::abs(a[2] - b[2]) < 1e-6 && std::abs(b[2] - c[2]) < 1e-6)
            noter(d, QStringLiteral("face a plat"), QString::number(f));
        if (!facesParSommets.emplace(trie(s[0], s[1], s[2]), f).second)
            noter(d, QStringLiteral("face en double"), QString::number(f));
        if (groupeDe[s[0]] >= 0 && groupeDe[s[1]] >= 0 && groupeDe[s[2]] >= 0)
            faces.insert(trie(groupeDe[s[0]], groupeDe[s[1]], groupeDe[s[2]]));
    }
    if (faces != m.faces || int(faces.size()) != g.faces.size())
        noter(d, QStringLiteral("faces"),
              QStringLiteral("%1 au lieu de %2").arg(g.faces.size()).arg(m.faces.size()));
    // Edges within a millimetre share a type and its length.
    if (std::abs(surface - g.surfaceDeToit()) > geodome::ecartPoints * g.metrageLineaire())
        noter(d, QStringLiteral("surface de toit"),
              QStringLiteral("%1 au lieu de %2").arg(g.surfaceDeToit()).arg(surface));
}

// Vertex rows: as many struts as the vertex, in clockwise order from the
// gap, a face entry of -1 only where the border passes the vertex again, and
// that said in the vertex text. Gives whether the border is one simple loop.
bool verifierLignes(const geodome &g, defauts &d)
{
    std::vector<std::vector<int>> voisins(g.sommets.size());
    for (const arete &a : g.aretes) {
        voisins[a.sommet1].push_back(a.sommet2);
        voisins[a.sommet2].push_back(a.sommet1);
    }
    const QString texte = g.texteSommets();
    int multiples = 0;
    for (int v = 0; v < g.sommets.size(); ++v) {
        const int t = g.sommets[v].numTypeSommet;
        if (voisins[v].empty())
            continue;
        if (t < 0 || t >= g.typesSommets.size()) {
            noter(d, QStringLiteral("sommet sans type"), QString::number(v));
            continue;
        }
        const typeSommet &T = g.typesSommets[t];
        if (T.typesAretesAutour.size() != int(voisins[v].size()))
            noter(d, QStringLiteral("ligne incomplete"),
                  QStringLiteral("s%1: %2 montants au lieu de %3")
                      .arg(t)
                      .arg(T.typesAretesAutour.size())
                      .arg(voisins[v].size()));
        if (T.anglesAlpha.size() != T.typesFacesAutour.size()
            || T.anglesFaces.size() != T.typesFacesAutour.size())
            noter(d, QStringLiteral("angles de la ligne"), QStringLiteral("s%1").arg(t));
        const anneauGeometrique a = anneauDe(g, v, voisins);
        std::multiset<int> facesLigne,
            aretesLigne(T.typesAretesAutour.begin(), T.typesAretesAutour.end());
        for (int f : T.typesFacesAutour)
            if (f >= 0)
                facesLigne.insert(f);
        if (facesLigne != typesFacesDe(g, v) || aretesLigne != typesAretesDe(g, v))
            noter(d, QStringLiteral("ligne sans toutes ses faces"),
                  QStringLiteral("s%1 sommet %2").arg(t).arg(v));
        multiples += a.breches > 1;
        if (T.complet != (a.breches == 0))
            noter(d, QStringLiteral("complet"), QStringLiteral("s%1").arg(t));
        if (T.typesFacesAutour.contains(-1) != (a.breches > 1))
            noter(d, QStringLiteral("breche sans bord multiple"), QStringLiteral("s%1").arg(t));
        if (a.breches > 1 && !texte.contains(QRegularExpression(QStringLiteral("s%1[ ,]").arg(t))))
            noter(d, QStringLiteral("bord multiple non dit"), QStringLiteral("s%1").arg(t));
        if (!ligneConforme(a, T))
            noter(d, QStringLiteral("ordre de la ligne"),
                  QStringLiteral("s%1 sommet %2, %3 breches").arg(t).arg(v).arg(a.breches));
    }
    return multiples == 0;
}

QString liste(const QVector<int> &nombres)
{
    QStringList textes;
    for (int n : nombres)
        textes.append(QString::number(n));
    return textes.join(QLatin1Char(' '));
}

// The texts: where the border passes a vertex again, what the sill merged
// and took away, and never a missing type written as one.
void verifierTextes(const geodome &g, const modeleDome &m, bool bordSimple, defauts &d)
{
    const QString passages = QStringLiteral("Le bord du géodome passe plus d'une fois");
    if (!bordSimple != g.texteSommets().contains(passages))
        noter(d, QStringLiteral("bord non simple"), QString());
    const QVector<int> calcules{g.sommetsFusionnes, g.facesRetirees, g.facesPendantes,
                                g.montantsSansFace, g.connecteursSansMontant};
    const QVector<int> attendus{m.fusions, m.facesRetirees, m.facesPendantes, m.montantsSansFace,
                                m.connecteursSansMontant};
    if (calcules != attendus)
        noter(d, QStringLiteral("retraits de la sablière"),
              QStringLiteral("%1 au lieu de %2").arg(liste(calcules)).arg(liste(attendus)));
    const bool retraits =
        std::any_of(attendus.begin(), attendus.end(), [](int n) { return n > 0; });
    for (const QString &texte : {g.texteFaces(), g.texteMontants(), g.texteSommets()})
        if (texte.contains(QStringLiteral("La sablière horizontale")) != retraits)
            noter(d, QStringLiteral("sablière non dite"), QString());
    for (const QString &texte : {g.tableSommets(false), g.tableFaces(false)})
        if (texte.contains(QStringLiteral("f-1")) || texte.contains(QStringLiteral("a-1")))
            noter(d, QStringLiteral("f-1 dans un texte"), QString());
}

// The faces as the centre sees them: each with the cap of directions about
// its middle that holds its corners, so that a ray far off it is passed by
// with one product.
struct faceVue
{
    point a, ab, ac, milieu;
    double cosCalotte;
};

point unitaire(const point &u)
{
    const double l = norme(u);
    return {u[0] / l, u[1] / l, u[2] / l};
}

std::vector<faceVue> facesVues(const geodome &g, const point &centre)
{
    std::vector<faceVue> vues;
    for (const faceGeo &f : g.faces) {
        faceVue v;
        const point c[3] = {position(g.sommets[f.sommets[0]]), position(g.sommets[f.sommets[1]]),
                            position(g.sommets[f.sommets[2]])};
        v.a = c[0];
        v.ab = moins(c[1], c[0]);
        v.ac = moins(c[2], c[0]);
        point somme{0, 0, 0};
        for (const point &q : c)
            for (int k = 0; k < 3; ++k)
                somme[k] += unitaire(moins(q, centre))[k];
        v.milieu = unitaire(somme);
        v.cosCalotte = 1;
        for (const point &q : c)
            v.cosCalotte = std::min(v.cosCalotte, scalaire(v.milieu, unitaire(moins(q, centre))));
        vues.push_back(v);
    }
    return vues;
}

// The faces the ray from the centre through the point crosses; -1 when it
// grazes a side or a corner, which tells nothing.
int facesCroisees(const std::vector<faceVue> &faces, const point &centre, const point &cible)
{
    const point rayon = moins(cible, centre), sens = unitaire(rayon);
    const double marge = 1e-9;
    int n = 0;
    for (const faceVue &f : faces) {
        if (scalaire(sens, f.milieu) < f.cosCalotte - 1e-9)
            continue;
        const point p = vectoriel(rayon, f.ac);
        const double det = scalaire(f.ab, p);
        if (det == 0)
            continue;
        const point t = moins(centre, f.a);
        const point q = vectoriel(t, f.ab);
        const double u = scalaire(t, p) / det, v = scalaire(rayon, q) / det;
        if (scalaire(f.ac, q) / det <= 0 || u < -marge || v < -marge || u + v > 1 + marge)
            continue;
        if (u < marge || v < marge || u + v > 1 - marge)
            return -1;
        ++n;
    }
    return n;
}

// Under the sill, seen from the centre, the roof covers once every ray of
// its span: the rays that leave the centre towards the sill's polygon when
// the centre stands under the sill, the others when it stands above, those
// that rise when it stands on it.
// Rays are sent through the middle of each face near the sill, on both
// sides of each rim strut off the sill, where an opening or a face over
// another starts, just inside each side of the sill's polygon, and evenly
// round the centre.
void verifierOuvertures(const geodome &g, defauts &d)
{
    if (g.faces.isEmpty())
        return;
    const point centre{g.centreSphere[0], g.centreSphere[1], g.centreSphere[2]};
    std::set<int> coins;
    std::map<paire, std::vector<int>> facesDeArete;
    for (int f = 0; f < g.faces.size(); ++f)
        for (int k = 0; k < 3; ++k) {
            coins.insert(g.faces[f].sommets[k]);
            facesDeArete[triePaire(g.faces[f].sommets[k], g.faces[f].sommets[(k + 1) % 3])]
                .push_back(f);
        }
    double zSabliere = 1e300;
    for (int v : coins)
        zSabliere = std::min(zSabliere, double(g.sommets[v].z));
    const auto surSabliere = [&](int v) {
        return std::abs(g.sommets[v].z - zSabliere) < 1e-6 * g.diametre;
    };
    std::vector<point> polygone;
    for (int v : coins)
        if (surSabliere(v))
            polygone.push_back(position(g.sommets[v]));
    std::sort(polygone.begin(), polygone.end(), [](const point &a, const point &b) {
        return std::atan2(a[1], a[0]) < std::atan2(b[1], b[0]);
    });
    const int n = int(polygone.size());
    const auto dansPolygone = [&](const point &q) {
        for (int k = 0; k < n; ++k)
            if (vectoriel(moins(polygone[(k + 1) % n], polygone[k]), moins(q, polygone[k]))[2] < 0)
                return false;
        return n >= 3;
    };
    const double dessus = centre[2] - zSabliere;
    const auto dansEtendue = [&](const point &cible) {
        const point rayon = moins(cible, centre);
        if (std::abs(dessus) < 1e-6 * g.diametre)
            return rayon[2] > 0;
        const double s = -dessus / rayon[2];
        const bool versPolygone =
            rayon[2] != 0 && s > 0
            && dansPolygone({centre[0] + s * rayon[0], centre[1] + s * rayon[1], zSabliere});
        return versPolygone == (dessus < 0);
    };
    const std::vector<faceVue> vues = facesVues(g, centre);
    const auto essayer = [&](const point &cible, const QString &ou) {
        if (!dansEtendue(cible))
            return;
        const int croisees = facesCroisees(vues, centre, cible);
        if (croisees == 0)
            noter(d, QStringLiteral("ouverture"), ou);
        else if (croisees > 1)
            noter(d, QStringLiteral("face devant une autre"), ou);
    };
    const auto vers = [](const point &a, const point &b, double t) {
        return point{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
    };
    // Above two struts over the sill the faces are the sphere's, untouched.
    double plusLong = 0;
    for (const arete &a : g.aretes)
        plusLong = std::max(
            plusLong, norme(moins(position(g.sommets[a.sommet1]), position(g.sommets[a.sommet2]))));
    for (int f = 0; f < g.faces.size(); ++f) {
        const int *s = g.faces[f].sommets;
        const point a = position(g.sommets[s[0]]), b = position(g.sommets[s[1]]),
                    c = position(g.sommets[s[2]]);
        if (std::min({a[2], b[2], c[2]}) < zSabliere + 2 * plusLong)
            essayer(vers(vers(a, b, 0.5), c, 1.0 / 3), QStringLiteral("f%1").arg(f));
    }
    for (const auto &e : facesDeArete) {
        const int a = e.first[0], b = e.first[1];
        if (e.second.size() != 1 || (surSabliere(a) && surSabliere(b)))
            continue;
        const int *s = g.faces[e.second[0]].sommets;
        const point milieu = vers(position(g.sommets[a]), position(g.sommets[b]), 0.5);
        const point oppose = position(g.sommets[s[0] + s[1] + s[2] - a - b]);
        const QString ou = QStringLiteral("bord %1-%2 hors de la sablière").arg(a).arg(b);
        essayer(vers(milieu, oppose, -1e-4), ou);
        essayer(vers(milieu, oppose, 1e-4), ou);
    }
    const point axe{0, 0, zSabliere};
    for (int k = 0; k < n && n >= 3; ++k)
        essayer(vers(vers(polygone[k], polygone[(k + 1) % n], 0.5), axe, 1e-4),
                QStringLiteral("corde %1 de la sablière").arg(k));
    // Directions spread evenly over the sphere about the centre.
    const int nombreRayons = 100;
    for (int k = 0; k < nombreRayons; ++k) {
        const double z = 1 - (2 * k + 1.0) / nombreRayons, r = std::sqrt(1 - z * z);
        const double phi = k * M_PI * (3 - std::sqrt(5.0));
        essayer({centre[0] + r * std::cos(phi), centre[1] + r * std::sin(phi), centre[2] + z},
                QStringLiteral("rayon %1").arg(k));
    }
}

// The roof: no two faces at a vertex overlap seen along its radius from the
// centre, and, under the sill, the roof covers its span once, the faces are
// one set joined by struts, every strut bounds a face and every connector
// holds a strut.
void verifierToit(const geodome &g, defauts &d)
{
    const point centre{g.centreSphere[0], g.centreSphere[1], g.centreSphere[2]};
    std::vector<std::vector<int>> facesDe(g.sommets.size());
    std::map<paire, std::vector<int>> facesDeArete;
    for (int f = 0; f < g.faces.size(); ++f) {
        const int *s = g.faces[f].sommets;
        for (int k = 0; k < 3; ++k) {
            facesDe[s[k]].push_back(f);
            facesDeArete[triePaire(s[k], s[(k + 1) % 3])].push_back(f);
        }
    }
    const auto tour = [](double a) { return a - 2 * M_PI * std::floor(a / (2 * M_PI)); };
    for (int v = 0; v < g.sommets.size(); ++v) {
        const point pv = position(g.sommets[v]);
        const point rayon = moins(pv, centre);
        const point axe = std::abs(rayon[2]) < 0.9 * norme(rayon) ? point{0, 0, 1} : point{1, 0, 0};
        const point e1 = vectoriel(axe, rayon), e2 = vectoriel(rayon, e1);
        const auto direction = [&](int w) {
            const point c = moins(position(g.sommets[w]), pv);
            return std::atan2(scalaire(c, e2) / norme(e2), scalaire(c, e1) / norme(e1));
        };
        // Each face's sector about v, counter-clockwise from outside.
        std::vector<std::pair<double, double>> secteurs;
        for (int f : facesDe[v]) {
            const int *s = g.faces[f].sommets;
            const int c = s[0] == v ? 0 : (s[1] == v ? 1 : 2);
            const double a = direction(s[(c + 1) % 3]);
            secteurs.push_back({a, tour(direction(s[(c + 2) % 3]) - a)});
        }
        for (size_t i = 0; i < secteurs.size(); ++i)
            for (size_t j = 0; j < secteurs.size(); ++j)
                if (i != j
                    && tour(secteurs[j].first - secteurs[i].first) < secteurs[i].second - 1e-4)
                    noter(d, QStringLiteral("face devant une autre"),
                          QStringLiteral("f%1 f%2").arg(facesDe[v][i]).arg(facesDe[v][j]));
    }
    if (g.sabliereHorizontale != 1)
        return;
    verifierOuvertures(g, d);
    if (g.ouverturesRestantes > 0 && !d.count(QStringLiteral("ouverture")))
        noter(d, QStringLiteral("ouverture dite sans ouverture"), QString());
    std::set<int> toit;
    std::vector<int> pile;
    if (!g.faces.isEmpty())
        pile.push_back(0);
    while (!pile.empty()) {
        const int f = pile.back();
        pile.pop_back();
        if (!toit.insert(f).second)
            continue;
        const int *s = g.faces[f].sommets;
        for (int k = 0; k < 3; ++k)
            for (int autre : facesDeArete[triePaire(s[k], s[(k + 1) % 3])])
                pile.push_back(autre);
    }
    if (int(toit.size()) != g.faces.size())
        noter(d, QStringLiteral("toit en morceaux"),
              QStringLiteral("%1 faces reliees sur %2").arg(toit.size()).arg(g.faces.size()));
    std::vector<int> montants(g.sommets.size(), 0);
    for (const arete &a : g.aretes) {
        ++montants[a.sommet1];
        ++montants[a.sommet2];
        if (!facesDeArete.count(triePaire(a.sommet1, a.sommet2)))
            noter(d, QStringLiteral("montant sans face"),
                  QStringLiteral("%1-%2").arg(a.sommet1).arg(a.sommet2));
    }
    for (int v = 0; v < g.sommets.size() && g.sommets.size() > 1; ++v)
        if (montants[v] == 0)
            noter(d, QStringLiteral("connecteur sans montant"), QString::number(v));
}

// The angle at corner c of the triangle (c, p, q).
double angleAuSommet(const geodome &g, int c, int p, int q)
{
    const point u = moins(position(g.sommets[p]), position(g.sommets[c]));
    const point w = moins(position(g.sommets[q]), position(g.sommets[c]));
    return std::atan2(norme(vectoriel(u, w)), scalaire(u, w));
}

// Every strut within a millimetre of its type's length, every face within
// a tenth of a degree of its type's three angles at the corners they are
// listed for.
void verifierTypes(const geodome &g, defauts &d)
{
    for (int t = 0; t < g.typesAretes.size(); ++t)
        for (int a : g.typesAretes[t].aretes) {
            const double l = norme(moins(position(g.sommets[g.aretes[a].sommet1]),
                                         position(g.sommets[g.aretes[a].sommet2])));
            if (std::abs(l - g.typesAretes[t].longueur) >= 0.001)
                noter(d, QStringLiteral("longueur du type"),
                      QStringLiteral("a%1: %2 au lieu de %3")
                          .arg(t)
                          .arg(l)
                          .arg(g.typesAretes[t].longueur));
        }
    for (int f = 0; f < g.faces.size(); ++f) {
        const faceGeo &face = g.faces[f];
        const typeFace &T = g.typesFaces[face.type];
        // Side k of the type is side k + r of the face; its first angle is
        // at the face's corner r, between the type's sides 0 and 2.
        const int r = face.orientation == 2 ? 1 : (face.orientation == 3 ? 2 : 0);
        const double listes[3] = {T.angle1, T.angle2, T.angle3};
        const int *s = face.sommets;
        for (int k = 0; k < 3; ++k) {
            const double reel =
                angleAuSommet(g, s[(k + r) % 3], s[(k + r + 1) % 3], s[(k + r + 2) % 3]);
            if (std::abs(reel - listes[k]) > degresVersRadians(0.1))
                noter(d, QStringLiteral("angle du type"),
                      QStringLiteral("f%1: %2 au lieu de %3 degres")
                          .arg(face.type)
                          .arg(radiansVersDegres(listes[k]))
                          .arg(radiansVersDegres(reel)));
        }
    }
}

// The faults of one dome in one line.
QString resumer(const defauts &d)
{
    QStringList fautes;
    for (const auto &e : d)
        fautes.append(e.first + QStringLiteral(": ") + e.second.join(QStringLiteral(", ")));
    return fautes.join(QStringLiteral("; "));
}

defauts verifierDome(const parametresGeodome &p)
{
    defauts d;
    geodome g;
    g.setParametres(p);
    const modeleDome m = modeler(g, p);
    if (!m.sphereSaine)
        noter(d, QStringLiteral("sphere"), QString());
    const std::vector<int> groupeDe = verifierSommets(g, m, d);
    verifierAretes(g, m, groupeDe, d);
    verifierFaces(g, m, groupeDe, d);
    verifierTextes(g, m, verifierLignes(g, d), d);
    verifierToit(g, d);
    verifierTypes(g, d);
    return d;
}

QString nomCas(const parametresGeodome &p)
{
    const char *noms[] = {"tetraedre", "octaedre", "icosaedre"};
    return QStringLiteral("%1 %2,%3 D %4 H %5%6%7")
        .arg(QLatin1String(noms[p.solideBase]))
        .arg(p.frequenceA)
        .arg(p.frequenceB)
        .arg(p.diametre)
        .arg(p.hauteur)
        .arg(p.angleRotation ? QStringLiteral(" angle %1").arg(p.angleRotation) : QString())
        .arg(p.sabliereHorizontale ? QStringLiteral(" sabliere") : QString());
}

parametresGeodome cas(int solide, int a, int b, double hauteur, int sabliere)
{
    parametresGeodome p;
    p.solideBase = solide;
    p.frequenceA = a;
    p.frequenceB = b;
    p.diametre = 7;
    p.hauteur = hauteur;
    p.sabliereHorizontale = sabliere;
    return p;
}

// The open rows of a dome, "edges | faces" with their vertex counts.
QStringList rangeesOuvertes(const geodome &g)
{
    QStringList rangees;
    for (const typeSommet &t : g.typesSommets) {
        if (t.complet)
            continue;
        QStringList aretes, faces;
        for (int a : t.typesAretesAutour)
            aretes.append(QStringLiteral("a%1").arg(a));
        for (int f : t.typesFacesAutour)
            faces.append(f < 0 ? QStringLiteral("vide") : QStringLiteral("f%1").arg(f));
        rangees.append(QStringLiteral("%1 x %2 | %3")
                           .arg(t.sommets.size())
                           .arg(aretes.join(QLatin1Char(' ')))
                           .arg(faces.join(QLatin1Char(' '))));
    }
    return rangees;
}

} // namespace

void tst_geodomeCoupes::exemples_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::addColumn<int>("faces");
    QTest::addColumn<double>("toit");
    QTest::addColumn<double>("hauteur");
    // What the sill takes away: vertices merged, faces laid flat or folded,
    // faces hanging off the roof, struts bounding no face, connectors left
    // without a strut.
    QTest::addColumn<QVector<int>>("retraits");
    QTest::addColumn<QStringList>("rangees"); // empty: not listed
    const QVector<int> aucun{0, 0, 0, 0, 0};
    // The floor triangle of the three vertices round the top corner is no
    // face: the three faces of the corner alone.
    QTest::newRow("tetraedre 2V H 1.5") << cas(0, 2, 0, 1.5, 0) << 3 << 15.27 << 1.48 << aucun
                                        << QStringList{QStringLiteral("3 x a0 a1 a0 | f0 f0")};
    // Two mirror-image border connectors, five of each, each clockwise
    // from its gap.
    QTest::newRow("icosaedre 2V H 3.75")
        << cas(2, 2, 0, 3.75, 0) << 40 << 71.45 << 3.5 << aucun
        << QStringList{QStringLiteral("5 x a0 a0 a1 a0 | f1 f0 f0"),
                       QStringLiteral("5 x a0 a1 a0 a0 | f0 f0 f1")};
    // Four struts on the border vertices, all four listed.
    QTest::newRow("icosaedre 2V H 5.5")
        << cas(2, 2, 0, 5.5, 0) << 60 << 107.18 << 5.34 << aucun
        << QStringList{QStringLiteral("5 x a1 a1 a1 a1 | f0 f0 f0"),
                       QStringLiteral("5 x a1 a0 a0 a1 | f0 f1 f0")};
    // The equator lies on the ground: none of its 16 points is a vertex,
    // the border is the ring above it.
    QTest::newRow("octaedre 4V H 3.5")
        << cas(1, 4, 0, 3.5, 0) << 36 << 44.49 << 2.39 << aucun << QStringList();
    QTest::newRow("octaedre 4V H 3.5 sabliere")
        << cas(1, 4, 0, 3.5, 1) << 36 << 48.88 << 2.39 << aucun << QStringList();
    // The sill lays each upper border vertex on the one under it.
    QTest::newRow("tetraedre 2V H 4.75 sabliere")
        << cas(0, 2, 0, 4.75, 1) << 3 << 42.44 << 4.67 << QVector<int>{3, 0, 0, 0, 0}
        << QStringList{QStringLiteral("3 x a0 a0 a0 | f0 f0")};
    // The sill, at the height of the centre, lays four faces flat: neither
    // stored twice nor counted in the roof, and their two other sides and
    // tip, which no face uses, not part of the dome. The four congruent
    // vertices of the equator are of one type with their three faces.
    QTest::newRow("octaedre (2,1) H 4.25 sabliere")
        << cas(1, 2, 1, 4.25, 1) << 16 << 61.83 << 3.5 << QVector<int>{0, 4, 0, 8, 4}
        << QStringList{QStringLiteral("4 x a6 a2 a4 a5 | f2 f1 f3"),
                       QStringLiteral("4 x a5 a3 a6 | f3 f2")};
    // The sill lays five ears flat on it: their struts and tips go, the
    // vertices next to them keep their faces alone.
    QTest::newRow("icosaedre 2V H 5.25 sabliere")
        << cas(2, 2, 0, 5.25, 1) << 40 << 98.37 << 5.07 << QVector<int>{0, 5, 0, 10, 5}
        << QStringList{QStringLiteral("5 x a3 a2 a4 a3 | f3 f2 f5"),
                       QStringLiteral("5 x a3 a4 a2 a3 | f5 f4 f3")};
    // The sill turns over the face of each lower corner of the solid
    // between its two others, which would then hang in front of the roof by
    // two corners: they go, with their five struts and two connectors.
    QTest::newRow("tetraedre (3,3) H 5.25 sabliere")
        << cas(0, 3, 3, 5.25, 1) << 57 << 101.22 << 5.14 << QVector<int>{0, 3, 6, 15, 6}
        << QStringList{QStringLiteral("3 x a14 a11 a8 a9 a13 | f14 f8 f7 f12"),
                       QStringLiteral("3 x a13 a10 a15 | f12 f11"),
                       QStringLiteral("3 x a13 a9 a8 a11 a14 | f10 f9 f13 f15"),
                       QStringLiteral("3 x a14 a12 a14 | f15 f14"),
                       QStringLiteral("3 x a15 a10 a13 | f11 f10")};
    // The border passes twice by the vertices round the top corner, whose
    // struts to the vertices under them have no face on either side.
    QTest::newRow("tetraedre 2V H 4.9")
        << cas(0, 2, 0, 4.9, 0) << 3 << 15.27 << 4.67 << aucun
        << QStringList{QStringLiteral("3 x a1 a0 a1 a0 | vide f0 f0"), QStringLiteral("1 x a1 | "),
                       QStringLiteral("1 x a1 | "), QStringLiteral("1 x a1 | ")};
}

// Cuts that once went wrong, each against the model of the cut sphere,
// with the figures a builder reads.
void tst_geodomeCoupes::exemples()
{
    QFETCH(parametresGeodome, p);
    QFETCH(int, faces);
    QFETCH(double, toit);
    QFETCH(double, hauteur);
    QFETCH(QVector<int>, retraits);
    QFETCH(QStringList, rangees);
    const defauts d = verifierDome(p);
    QVERIFY2(d.empty(), qPrintable(resumer(d)));
    geodome g;
    g.setParametres(p);
    QCOMPARE(g.faces.size(), faces);
    QCOMPARE(QString::number(g.surfaceDeToit(), 'f', 2), QString::number(toit, 'f', 2));
    QCOMPARE(QString::number(g.hauteurReelle(), 'f', 2), QString::number(hauteur, 'f', 2));
    QCOMPARE((QVector<int>{g.sommetsFusionnes, g.facesRetirees, g.facesPendantes,
                           g.montantsSansFace, g.connecteursSansMontant}),
             retraits);
    if (!rangees.isEmpty())
        QCOMPARE(rangeesOuvertes(g), rangees);
    for (const sommetGeo &s : g.pointsSphere)
        QVERIFY(s.z == 0.0f || std::abs(s.z) > 1e-5 * p.diametre);
}

namespace {

// The roof of a cut and its types, on their own terms. Openings the
// calculation says it leaves are none of its faults where the height it
// names closes them.
defauts verifierToitSeul(const parametresGeodome &p)
{
    defauts d;
    geodome g;
    g.setParametres(p);
    verifierToit(g, d);
    verifierTypes(g, d);
    if (g.ouverturesRestantes > 0) {
        d.erase(QStringLiteral("ouverture"));
        parametresGeodome fermee = p;
        fermee.hauteur = g.hauteurFermante;
        geodome h;
        h.setParametres(fermee);
        defauts e;
        verifierToit(h, e);
        if (h.ouverturesRestantes > 0 || !e.empty())
            noter(d, QStringLiteral("hauteur qui ne ferme pas"),
                  QString::number(g.hauteurFermante));
    }
    return d;
}

// Every cut of a list against the model (or another check), the faults
// counted by kind with a few examples.
void verifierCoupes(const std::vector<parametresGeodome> &coupes,
                    defauts (*verifier)(const parametresGeodome &) = verifierDome)
{
    std::map<QString, int> parGenre;
    std::map<QString, QStringList> exemples;
    int sains = 0;
    for (const parametresGeodome &p : coupes) {
        const defauts d = verifier(p);
        sains += d.empty();
        for (const auto &e : d) {
            ++parGenre[e.first];
            if (exemples[e.first].size() < 4)
                exemples[e.first].append(nomCas(p) + QStringLiteral(": ")
                                         + e.second.join(QStringLiteral(", ")));
        }
    }
    if (qEnvironmentVariableIsSet("VIZU_BILAN_COUPES")) {
        qInfo().noquote() << QStringLiteral("%1 coupes, %2 saines").arg(coupes.size()).arg(sains);
        for (const auto &e : parGenre)
            qInfo().noquote() << e.first << e.second << "\n   "
                              << exemples[e.first].join(QStringLiteral("\n    "));
    }
    QStringList resume;
    for (const auto &e : parGenre)
        resume.append(e.first + QStringLiteral(" (") + QString::number(e.second)
                      + QStringLiteral("): ") + exemples[e.first].first());
    QVERIFY2(parGenre.empty(), qPrintable(resume.join(QStringLiteral("\n"))));
}

const int frequencesGrille[][2] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0},
                                   {2, 1}, {1, 2}, {2, 2}, {3, 3}};

} // namespace

// Every cut of a grid: 3 solids, frequencies 2 to 6 and (2,1), (1,2), (2,2),
// (3,3), heights from a fifth of the diameter to the diameter, with and
// without sill.
void tst_geodomeCoupes::grilleDeCoupes()
{
    std::vector<parametresGeodome> coupes;
    for (int solide = 0; solide < 3; ++solide)
        for (const auto &f : frequencesGrille)
            for (int h = 0; h <= 32; ++h)
                for (int sabliere = 0; sabliere < 2; ++sabliere)
                    coupes.push_back(cas(solide, f[0], f[1], 1.4 + 0.175 * h, sabliere));
    verifierCoupes(coupes);
}

// Sill cuts of the icosahedron turned, and of the three solids on a small
// sphere, where struts of lengths within a millimetre meet at angles apart.
void tst_geodomeCoupes::grilleTourneeEtPetite()
{
    std::vector<parametresGeodome> coupes;
    for (const auto &f : frequencesGrille)
        for (int h = 0; h <= 12; ++h) {
            for (int angle : {15, 37, -61}) {
                parametresGeodome p = cas(2, f[0], f[1], 1.4 + 0.45 * h, 1);
                p.angleRotation = angle;
                coupes.push_back(p);
            }
            for (int solide = 0; solide < 3; ++solide) {
                parametresGeodome p = cas(solide, f[0], f[1], 0.26 + 0.085 * h, 1);
                p.diametre = 1.3;
                p.angleRotation = 15;
                coupes.push_back(p);
            }
        }
    verifierCoupes(coupes);
}

// On the tetrahedron (8,7), the sill turns over the face of each of three
// corners of the solid between its two others, which stay joined to the
// roof by a strut but stand in front of the face beyond: these six faces
// go, with the corners and their struts, and one face over the sill's
// chord closes the roof where each corner stood.
void tst_geodomeCoupes::facesDevantLeToit()
{
    parametresGeodome p = cas(0, 8, 7, 13.8445, 1);
    p.diametre = 19.8637;
    geodome g;
    g.setParametres(p);
    defauts d;
    verifierToit(g, d);
    verifierTypes(g, d);
    QVERIFY2(d.empty(), qPrintable(resumer(d)));
    QCOMPARE(g.facesRetirees, 3);
    QCOMPARE(g.facesPendantes, 6);
    QCOMPARE(g.connecteursSansMontant, 3);
    QCOMPARE(g.ouverturesFermees, 3);
    for (const sommetGeo &s : g.sommets)
        QVERIFY(!(s.i == 8 && s.j == 15));
}

void tst_geodomeCoupes::ouverturesFermees_data()
{
    QTest::addColumn<parametresGeodome>("p");
    const auto coupe = [](int a, int b, double diametre, double hauteur) {
        parametresGeodome p = cas(0, a, b, hauteur, 1);
        p.diametre = diametre;
        return p;
    };
    // The corner's two faces left in front of the roof go: the rim climbs
    // from the sill to the connector above the corner and back, three
    // times, 0.866 m and 0.412 m over chords of 0.475 m and 0.277 m.
    QTest::newRow("tetraedre (8,7) D 19.86 H 13.84") << coupe(8, 7, 19.86, 13.84);
    QTest::newRow("tetraedre (4,3) D 4 H 2.972") << coupe(4, 3, 4, 2.972);
    // Cuts of a 7 m sphere that opened so, second frequency below or above
    // the first, from 0.62 to 0.74 of the diameter.
    const double coupes[][3] = {{3, 4, 5.103},  {3, 11, 4.361}, {4, 8, 5.152},  {5, 12, 4.697},
                                {6, 9, 4.858},  {7, 10, 4.816}, {8, 7, 4.879},  {9, 3, 4.76},
                                {10, 4, 4.711}, {11, 3, 4.361}, {12, 6, 4.977}, {12, 11, 4.809}};
    for (const auto &c : coupes)
        QTest::addRow("tetraedre (%d,%d) H %.3f", int(c[0]), int(c[1]), c[2])
            << coupe(int(c[0]), int(c[1]), 7, c[2]);
}

// Where the faces in front of the roof go, one face over the sill's chord
// closes the rim down to the sill at each of the three corners: the roof
// covers its span once, every vertex row still says its faces and struts,
// and the texts say how many openings were so closed.
void tst_geodomeCoupes::ouverturesFermees()
{
    QFETCH(parametresGeodome, p);
    geodome g;
    g.setParametres(p);
    defauts d;
    verifierToit(g, d);
    verifierTypes(g, d);
    verifierLignes(g, d);
    QVERIFY2(d.empty(), qPrintable(resumer(d)));
    QCOMPARE(g.ouverturesFermees, 3);
    QCOMPARE(g.ouverturesRestantes, 0);
    QVERIFY(g.texteFaces().contains(
        QStringLiteral("laisserait 3 ouverture(s) entre son bord et la sablière horizontale : une "
                       "face posée entre la sablière et le bord ferme chacune")));
}

void tst_geodomeCoupes::ouverturesLaissees_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::addColumn<int>("ouvertures");
    QTest::addColumn<double>("hauteur"); // the nearest that closes them
    // The sill pulls a border connector down under the strut from the
    // corner of the solid to the next one on the sill: the rim crosses
    // itself seen from the centre, and no face laid on it closes the roof.
    QTest::newRow("tetraedre (2,10) H 4.837") << cas(0, 2, 10, 4.837, 1) << 3 << 4.83;
    QTest::newRow("tetraedre (2,12) H 4.816") << cas(0, 2, 12, 4.816, 1) << 3 << 4.80;
}

// Where no face can close the roof down to the sill, the texts say how
// many openings are left and the nearest height that closes them, which,
// entered, builds a closed roof.
void tst_geodomeCoupes::ouverturesLaissees()
{
    QFETCH(parametresGeodome, p);
    QFETCH(int, ouvertures);
    QFETCH(double, hauteur);
    geodome g;
    g.setParametres(p);
    QCOMPARE(g.ouverturesRestantes, ouvertures);
    QCOMPARE(g.hauteurFermante, hauteur);
    defauts d;
    verifierToit(g, d);
    QVERIFY(d.count(QStringLiteral("ouverture")));
    const QString phrase =
        QStringLiteral("laisse %1 ouverture(s) entre le bord de la couverture et "
                       "elle, qu'aucune face ne peut fermer : une hauteur de "
                       "calcul de %2 m les ferme")
            .arg(ouvertures)
            .arg(QString::number(hauteur, 'f', 2));
    QVERIFY(g.texteFaces().contains(phrase));
    QVERIFY(g.texteSommets().contains(phrase));
    p.hauteur = hauteur;
    const defauts ferme = verifierToitSeul(p);
    QVERIFY(ferme.empty());
    g.setParametres(p);
    QCOMPARE(g.ouverturesRestantes, 0);
    QVERIFY(!g.texteFaces().contains(QStringLiteral("qu'aucune face ne peut fermer")));
}

// Sill cuts of the three solids at every frequency pair up to 12, heights
// by thousandths of the diameter from half the diameter to the diameter:
// the roof covers its span once, is one piece joined by struts, and every
// strut bounds a face. A quarter of a million cuts: run with
// VIZU_BALAYAGE_COUPES set (VIZU_BILAN_COUPES prints the counts); the
// suite holds the cuts of it that opened in the tables above.
void tst_geodomeCoupes::balayageSousLaSabliere()
{
    if (!qEnvironmentVariableIsSet("VIZU_BALAYAGE_COUPES"))
        QSKIP("VIZU_BALAYAGE_COUPES not set");
    std::vector<parametresGeodome> coupes;
    for (int solide = 0; solide < 3; ++solide)
        for (int a = 1; a <= 12; ++a)
            for (int b = a == 1 ? 1 : 0; b <= 12; ++b)
                for (int h = 500; h <= 1000; ++h)
                    coupes.push_back(cas(solide, a, b, 7.0 * h / 1000, 1));
    verifierCoupes(coupes, verifierToitSeul);
}

void tst_geodomeCoupes::retraitsDansLesTextes_data()
{
    QTest::addColumn<parametresGeodome>("p");
    QTest::addColumn<int>("montants");
    QTest::addColumn<int>("connecteurs");
    QTest::addColumn<QString>("metrage");
    QTest::addColumn<QStringList>("phrases");
    // Ten ear struts of 0.979 m and five tips no longer counted: 168.05 m
    // of timber were listed.
    QTest::newRow("icosaedre 2V H 5.25 sabliere")
        << cas(2, 2, 0, 5.25, 1) << 65 << 26 << QStringLiteral("158.25")
        << QStringList{QStringLiteral("laisserait 10 montant(s) ne bordant aucune face"),
                       QStringLiteral("5 connecteur(s) qui ne tenaient que ces montants")};
    QTest::newRow("tetraedre (3,3) H 5.25 sabliere")
        << cas(0, 3, 3, 5.25, 1) << 93 << 37 << QStringLiteral("189.04")
        << QStringList{QStringLiteral("laisserait 6 face(s) devant la couverture"),
                       QStringLiteral("laisserait 15 montant(s)"),
                       QStringLiteral("6 connecteur(s)")};
    // Without the sill the three legs of the corner, which carry no face,
    // stay in the lists.
    QTest::newRow("tetraedre 2V H 5.25")
        << cas(0, 2, 0, 5.25, 0) << 9 << 7 << QStringLiteral("34.16") << QStringList();
}

// The struts and connectors the sill leaves without a face are in no
// count, total or table, and the texts say how many went.
void tst_geodomeCoupes::retraitsDansLesTextes()
{
    QFETCH(parametresGeodome, p);
    QFETCH(int, montants);
    QFETCH(int, connecteurs);
    QFETCH(QString, metrage);
    QFETCH(QStringList, phrases);
    geodome g;
    g.setParametres(p);
    QCOMPARE(g.aretes.size(), montants);
    QCOMPARE(g.sommets.size(), connecteurs);
    QCOMPARE(QString::number(g.metrageLineaire(), 'f', 2), metrage);
    int parTypes = 0;
    for (const typeSommet &t : g.typesSommets)
        parTypes += t.sommets.size();
    QCOMPARE(parTypes, connecteurs);
    const QString table = g.tableMontants();
    QVERIFY(table.contains(QStringLiteral(">") + QString::number(montants) + QStringLiteral("<")));
    QVERIFY(table.contains(metrage + QStringLiteral(" m")));
    QVERIFY(g.texteMontants().contains(QStringLiteral("<strong> ") + metrage));
    const QString textes = g.texteMontants() + g.texteSommets() + g.texteFaces();
    for (const QString &phrase : phrases)
        QVERIFY2(textes.contains(phrase), qPrintable(phrase));
    if (phrases.isEmpty())
        QVERIFY(!textes.contains(QStringLiteral("La sablière horizontale")));
}

ENREGISTRER_TEST(tst_geodomeCoupes)

#include "tst_geodomeCoupes.moc"
