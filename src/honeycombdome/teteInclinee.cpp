// A head on the tonoo alone cut better than by the chord's saw cut: one
// saw cut tilted, or two meeting in a crease, each touching the ring.

#include "tetesTonoo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "rechercheMinimum.h"

namespace calculDome {

namespace {

// The search of couperMieuxSurTonoo: every trial of a tilt, the best one
// cut and the best pair of cuts.
class teteInclinee
{
public:
    teteInclinee(geometrieChevron &g, double rayonTonoo, const vecteurDouble &normaleCoupe,
                 const double auPlusPres[4], const coupeAuContact &auContact)
        : g(g),
          rayonTonoo(rayonTonoo),
          normaleCoupe(normaleCoupe),
          auContact(auContact),
          horsDePortee(ecartsForces(g, rayonTonoo, auPlusPres)),
          axe(g.normale),
          profondeur(produitVectoriel(normaleCoupe, axe).normalise())
    {}

    void couper();

private:
    static constexpr double seuil = 0.01;
    static constexpr double pas = piExact / 36.0, pasFin = 1e-5;
    // Each start of the pair's search is sought down to a thousandth of a
    // radian, the pair kept then finer.
    static constexpr double pasDesDeparts = 1e-3;

    struct essai
    {
        coupeTonoo coupe;
        double jeuExtrados = 0.0, jeuIntrados = 0.0;
        // Whether the cut crosses a top edge, an inner edge, before its foot.
        bool aRebours[2] = {false, false};
    };
    // The crease of a first cut and a second one on the two faces, and how
    // far the end they leave stands off the ring: infinite where they do not
    // make such an end (the crease off the board or cut off by the foot, or
    // one cut taking what the other should).
    struct paire
    {
        double jeu = std::numeric_limits<double>::infinity();
        vecteurDouble pli[2];
    };

    double jeu(const vecteurDouble &p) const { return p.rayonHorizontal() - rayonTonoo; }
    essai essayer(double a, double b);
    essai calculerEssai(double a, double b);
    double jeuUne(const std::vector<double> &x);
    paire assembler(const essai &premier, const essai &second);
    double jeuDeux(const std::vector<double> &x);
    void chercherDepuis(departsRecherche &departs, std::size_t nombre, std::size_t assez,
                        bool diagonales);
    void chercherLaPaire();
    void chercherDepuisLEventail();
    void chercherDepuisDesCoupesEcartees();
    void chercherDepuisDesDepartsEparpilles();
    void poserLaPaire();

    geometrieChevron &g;
    const double rayonTonoo;
    const vecteurDouble normaleCoupe;
    const coupeAuContact &auContact;
    // The gaps are weighed beyond what each edge's course forces.
    const std::array<double, 4> horsDePortee;
    // Turned about the rafter's normal by a, then about the board's depth
    // by b.
    const vecteurDouble &axe;
    const vecteurDouble profondeur;
    essaisParInclinaison<essai> essais;
    // The best single cut's tilts, and the best gap so far with the pair
    // of tilts that leaves it.
    std::vector<double> une;
    double meilleurJeu = std::numeric_limits<double>::infinity();
    std::vector<double> deux;
};

teteInclinee::essai teteInclinee::essayer(double a, double b)
{
    return essais(a, b, [this](double x, double y) { return calculerEssai(x, y); });
}

// The cut of the two tilts, with how far it leaves the corners of its top
// edges and of its inner edges off the ring. A tilted cut that crosses
// one of them before its foot leaves it no length: it is not kept for
// those edges (the first of two cuts only ends the top edges, the second
// the inner ones; unless g.seulesSesAretes, for the others too), nor as
// the one cut; the untilted one is weighed at the corners it cuts.
teteInclinee::essai teteInclinee::calculerEssai(double a, double b)
{
    const double infini = std::numeric_limits<double>::infinity();
    essai e;
    e.coupe = auContact(tournerAutourDe(tournerAutourDe(normaleCoupe, axe, a), profondeur, b));
    for (int arete = 0; arete < 4 && e.coupe.trouvee; ++arete) {
        e.aRebours[arete % 2] =
            e.aRebours[arete % 2] || !(e.coupe.angles[arete] > g.anglesBas[arete]);
        double &j = arete % 2 == 0 ? e.jeuExtrados : e.jeuIntrados;
        j = std::max(j, jeu(g.point(arete, e.coupe.angles[arete])) - horsDePortee[arete]);
    }
    const bool inclinee = a != 0.0 || b != 0.0;
    const bool unCote = e.aRebours[0] || e.aRebours[1];
    if (!e.coupe.trouvee || std::max(std::fabs(a), std::fabs(b)) > g.inclinaisonPermise)
        e.jeuExtrados = e.jeuIntrados = infini;
    if (inclinee && (e.aRebours[0] || (!g.seulesSesAretes && unCote)))
        e.jeuExtrados = infini;
    if (inclinee && (e.aRebours[1] || (!g.seulesSesAretes && unCote)))
        e.jeuIntrados = infini;
    return e;
}

double teteInclinee::jeuUne(const std::vector<double> &x)
{
    const essai e = essayer(x[0], x[1]);
    return std::max(e.jeuExtrados, e.jeuIntrados);
}

teteInclinee::paire teteInclinee::assembler(const essai &premier, const essai &second)
{
    paire p;
    if (!premier.coupe.trouvee || !second.coupe.trouvee)
        return p;
    const planCoupe &a = premier.coupe.plan, &b = second.coupe.plan;
    double jeuPaire = std::max(premier.jeuExtrados, second.jeuIntrados);
    for (int arete = 0; arete < 4; ++arete) {
        const bool extrados = arete % 2 == 0;
        const planCoupe &autre = extrados ? b : a;
        const double angle = (extrados ? premier : second).coupe.angles[arete];
        if (produitScalaire(autre.normale, g.point(arete, angle) - autre.point) > 0.0)
            return p;
    }
    for (int face = 0; face < 2; ++face) {
        const vecteurDouble x = pliSurFace(g, face, a, b);
        const double r = (x - g.centreFace[face]).longueur();
        if (!x.estFini() || !(r > g.rayonIntrados && r < g.rayonExtrados))
            return p;
        for (const auto &coupe : g.coupesPied)
            if (produitScalaire(coupe.second, x - coupe.first) < 0.0)
                return p;
        p.pli[face] = x;
        jeuPaire = std::max(jeuPaire,
                            jeu(x) - std::max(horsDePortee[2 * face], horsDePortee[2 * face + 1]));
    }
    p.jeu = jeuPaire;
    return p;
}

double teteInclinee::jeuDeux(const std::vector<double> &x)
{
    return assembler(essayer(x[0], x[1]), essayer(x[2], x[3])).jeu;
}

// From the best `nombre` of departs, what each leads to, kept where it
// beats the best so far; past the first `assez`, only while that is still
// beyond the centimetre.
void teteInclinee::chercherDepuis(departsRecherche &departs, std::size_t nombre, std::size_t assez,
                                  bool diagonales)
{
    auto jeuDeuxDe = [this](const std::vector<double> &x) { return jeuDeux(x); };
    depuisLesMeilleurs(
        departs, nombre, assez, [&] { return meilleurJeu <= seuil; },
        [&](const std::vector<double> &depart) {
            const std::vector<double> x =
                chercherMinimum(jeuDeuxDe, depart, 0.5 * pas, pasDesDeparts, diagonales);
            const double v = jeuDeux(x);
            if (v < meilleurJeu) {
                meilleurJeu = v;
                deux = x;
            }
        });
}

void teteInclinee::couper()
{
    // The saw cut as it is, untilted.
    const essai telle = essayer(0.0, 0.0);
    const double jeuUneCoupe = std::max(telle.jeuExtrados, telle.jeuIntrados);
    if (!(jeuUneCoupe > seuil))
        return;
    // The best single cut.
    auto jeuUneDe = [this](const std::vector<double> &x) { return jeuUne(x); };
    une = chercherMinimum(jeuUneDe, {0.0, 0.0}, pas, pasFin);
    const essai meilleureUne = essayer(une[0], une[1]);
    const double jeuMeilleureUne = jeuUne(une);
    meilleurJeu = std::min(jeuUneCoupe, jeuMeilleureUne);
    if (jeuMeilleureUne > seuil)
        chercherLaPaire();
    g.auDelaDuCentimetre = meilleurJeu > seuil;
    if (!deux.empty()) {
        poserLaPaire();
        return;
    }
    if (!(jeuMeilleureUne < jeuUneCoupe))
        return;
    g.inclinaisonRetenue = std::max(std::fabs(une[0]), std::fabs(une[1]));
    for (int arete = 0; arete < 4; ++arete) {
        g.anglesHaut[arete] = meilleureUne.coupe.angles[arete];
        g.coinsHaut[arete] = g.point(arete, g.anglesHaut[arete]);
    }
}

void teteInclinee::chercherLaPaire()
{
    auto jeuDeuxDe = [this](const std::vector<double> &x) { return jeuDeux(x); };
    chercherDepuisLEventail();
    // Still beyond the centimetre, the best pair is polished moving its
    // tilts two and more at a time too.
    if (!deux.empty() && meilleurJeu > seuil) {
        deux = chercherMinimum(jeuDeuxDe, deux, 0.5 * pas, pasFin, true);
        meilleurJeu = jeuDeux(deux);
    }
    if (meilleurJeu > seuil)
        chercherDepuisDesCoupesEcartees();
    if (g.departsEparpilles && meilleurJeu > seuil)
        chercherDepuisDesDepartsEparpilles();
    if (!deux.empty()) {
        deux = chercherMinimum(jeuDeuxDe, deux, pasDesDeparts, pasFin, true);
        meilleurJeu = jeuDeux(deux);
    }
}

// From each of the best six of a fan of tilts between the top and the
// inner edges, and where none leads within the centimetre from the next
// six: the least of what they lead to.
void teteInclinee::chercherDepuisLEventail()
{
    departsRecherche departs;
    for (int i = -8; i <= 8; ++i)
        for (int j = -8; j <= 8; ++j) {
            const std::vector<double> x = {une[0] + i * pas, une[1], une[0] + j * pas, une[1]};
            const double v = jeuDeux(x);
            if (std::isfinite(v))
                departs.emplace_back(v, x);
        }
    chercherDepuis(departs, 12, 6, false);
}

// The two cuts tilted apart about both axes: on a grid of tilts about the
// untilted cut, up to 25 degrees either way, the first among the ten that
// leave the least at the top edges, the second among the ten that leave
// the least at the inner edges; from the best three pairs that make an
// end, moving the tilts two and more at a time too.
void teteInclinee::chercherDepuisDesCoupesEcartees()
{
    std::vector<std::pair<double, std::pair<double, double>>> premiers, seconds;
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j) {
            const double a = i * pas, b = j * pas;
            const essai e = essayer(a, b);
            if (std::isfinite(e.jeuExtrados))
                premiers.push_back({e.jeuExtrados, {a, b}});
            if (std::isfinite(e.jeuIntrados))
                seconds.push_back({e.jeuIntrados, {a, b}});
        }
    for (auto *coupes : {&premiers, &seconds}) {
        const std::size_t retenues = std::min<std::size_t>(coupes->size(), 10);
        std::partial_sort(coupes->begin(), coupes->begin() + retenues, coupes->end());
        coupes->resize(retenues);
    }
    departsRecherche paires;
    for (const auto &premier : premiers)
        for (const auto &second : seconds) {
            const std::vector<double> x = {premier.second.first, premier.second.second,
                                           second.second.first, second.second.second};
            const double v = jeuDeux(x);
            if (std::isfinite(v))
                paires.emplace_back(v, x);
        }
    chercherDepuis(paires, 3, 0, true);
}

// Where the dome is reckoned again once built, the pair is sought from a
// thousand starts spread over the tilts of both cuts up to 25 degrees
// either way, the best twenty of them.
void teteInclinee::chercherDepuisDesDepartsEparpilles()
{
    const double portee = std::min(5.0 * pas, g.inclinaisonPermise);
    departsRecherche eparpilles;
    for (int i = 1; i <= 1000; ++i) {
        std::vector<double> x = pointDeHalton(i, 4);
        for (double &angle : x)
            angle *= portee;
        const double v = jeuDeux(x);
        if (std::isfinite(v))
            eparpilles.emplace_back(v, x);
    }
    chercherDepuis(eparpilles, 20, 0, true);
}

void teteInclinee::poserLaPaire()
{
    const essai premier = essayer(deux[0], deux[1]), second = essayer(deux[2], deux[3]);
    g.inclinaisonRetenue =
        std::max({std::fabs(deux[0]), std::fabs(deux[1]), std::fabs(deux[2]), std::fabs(deux[3])});
    g.aretesCroisees = premier.aRebours[1] || second.aRebours[0];
    double angles[4];
    for (int arete = 0; arete < 4; ++arete)
        angles[arete] = (arete % 2 == 0 ? premier : second).coupe.angles[arete];
    poserTetePliee(g, angles, 0, assembler(premier, second).pli);
}

} // namespace

void couperMieuxSurTonoo(geometrieChevron &g, double rayonTonoo, const vecteurDouble &normaleCoupe,
                         const double auPlusPres[4], const coupeAuContact &auContact)
{
    teteInclinee(g, rayonTonoo, normaleCoupe, auPlusPres, auContact).couper();
}

} // namespace calculDome
