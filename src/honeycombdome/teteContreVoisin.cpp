// A head cut by the rafter above and by the tonoo, cut better than by the
// chord's one saw cut: two cuts meeting in a crease, the first on the
// rafter above and the second on the ring, or the one saw cut tilted.

#include "tetesTonoo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "rechercheMinimum.h"

namespace calculDome {

namespace {

// The search of couperSurTonooEtVoisin: every trial of a tilt, as the
// second of two cuts or as the one saw cut, and the tilt kept.
class teteContreVoisin
{
public:
    teteContreVoisin(geometrieChevron &g, double rayonTonoo, const vecteurDouble &normaleCoupe,
                     const planCoupe &coteVoisin, int faceVoisin, const geometrieChevron &dessus,
                     int typeDessus, const double surVoisin[4], const double auPlusPres[4],
                     const coupeAuContact &auContact)
        : g(g),
          rayonTonoo(rayonTonoo),
          normaleCoupe(normaleCoupe),
          coteVoisin(coteVoisin),
          dessus(dessus),
          typeDessus(typeDessus),
          surVoisin(surVoisin),
          auContact(auContact),
          horsDePortee(ecartsForces(g, rayonTonoo, auPlusPres)),
          axe(g.normale),
          profondeur(produitVectoriel(normaleCoupe, axe).normalise()),
          faceVoisin(faceVoisin)
          // Past the foot of the rafter above on its face.
          ,
          pied(std::max(dessus.anglesBas[2 * faceVoisin], dessus.anglesBas[2 * faceVoisin + 1]))
    {}

    void couper();

private:
    static constexpr double pas = piExact / 36.0;

    // The gap beyond what the edges' course forces, and the gap itself, at
    // the inner corners and the crease.
    struct essai
    {
        double jeu = std::numeric_limits<double>::infinity();
        double brut = std::numeric_limits<double>::infinity();
        coupeTonoo coupe;
        vecteurDouble pli[2];
        // The same cut as the one saw cut of the head: each edge on
        // whichever of it and the rafter above it meets first.
        double jeuSeule = std::numeric_limits<double>::infinity();
        double brutSeule = std::numeric_limits<double>::infinity();
        bool seule = false;
        // How far the cut is tilted, about either axis.
        double inclinaison = 0.0;
    };

    double jeu(const vecteurDouble &p) const { return p.rayonHorizontal() - rayonTonoo; }
    std::pair<double, double> jeuxSeule(const coupeTonoo &coupe) const;
    bool surLeBoisDuDessus(const vecteurDouble &x) const;
    essai essayer(double a, double b);
    essai calculerEssai(double a, double b);
    bool seuleConvient(const essai &e) const;
    void peserLesDeuxCoupes(essai &e) const;
    essai essayerSeule(double a, double b);
    essai essaiDe(bool seule, double a, double b);
    bool garde(const essai &e) const;
    bool mieuxQue(const essai &e, const essai &autre) const;
    bool suffit() const;
    essai chercherPar(bool seule, const std::vector<double> &depart, double premierPas,
                      bool diagonales);
    departsRecherche grillePar(bool seule, int n, double ecart);
    void essayerEventail();
    void chercherDepuisLEventail();
    void chercherDepuisLaSeule();
    void grilleFinePar(bool seule);
    void poser();

    geometrieChevron &g;
    const double rayonTonoo;
    const vecteurDouble normaleCoupe;
    const planCoupe &coteVoisin;
    const geometrieChevron &dessus;
    const int typeDessus;
    const double *surVoisin;
    const coupeAuContact &auContact;
    const std::array<double, 4> horsDePortee;
    const vecteurDouble &axe;
    const vecteurDouble profondeur;
    const int faceVoisin;
    const double pied;
    essaisParInclinaison<essai> essais;
    // What the one saw cut leaves, beyond the edges' course and in all.
    double jeuUneCoupe = 0.0, brutUneCoupe = 0.0;
    // The fan of two cuts, worked once.
    departsRecherche eventail;
    bool eventailEssaye = false;
    essai retenu;
};

// What one saw cut leaves: at its corners on it, and where the rafter
// above stops it, beyond the edges of the nearer face; and the largest gap
// of its end, which lies at a corner of its outline.
std::pair<double, double> teteContreVoisin::jeuxSeule(const coupeTonoo &coupe) const
{
    double jeuSeule = 0.0, brutSeule = 0.0;
    for (int arete = 0; arete < 4; ++arete)
        if (coupe.angles[arete] != surVoisin[arete])
            jeuSeule =
                std::max(jeuSeule, jeu(g.point(arete, coupe.angles[arete])) - horsDePortee[arete]);
    for (const vecteurDouble &x : coupe.bout) {
        brutSeule = std::max(brutSeule, jeu(x));
        if (std::fabs(produitScalaire(coteVoisin.normale, x - coteVoisin.point)) < 1e-9) {
            const int face = std::fabs(produitScalaire(g.normale, x - g.milieuFace[0]))
                                     < std::fabs(produitScalaire(g.normale, x - g.milieuFace[1]))
                                 ? 0
                                 : 1;
            jeuSeule = std::max(
                jeuSeule, jeu(x) - std::max(horsDePortee[2 * face], horsDePortee[2 * face + 1]));
        }
    }
    return std::pair{jeuSeule, brutSeule};
}

bool teteContreVoisin::surLeBoisDuDessus(const vecteurDouble &x) const
{
    const double rVoisin = (x - dessus.centreFace[faceVoisin]).longueur();
    return rVoisin > dessus.rayonIntrados && rVoisin < dessus.rayonExtrados
           && dessus.angleDe(x) > pied;
}

teteContreVoisin::essai teteContreVoisin::essayer(double a, double b)
{
    return essais(a, b, [this](double x, double y) { return calculerEssai(x, y); });
}

teteContreVoisin::essai teteContreVoisin::calculerEssai(double a, double b)
{
    essai e;
    e.inclinaison = std::max(std::fabs(a), std::fabs(b));
    if (e.inclinaison > g.inclinaisonPermise)
        return e;
    e.coupe = auContact(tournerAutourDe(tournerAutourDe(normaleCoupe, axe, a), profondeur, b));
    if (e.coupe.trouvee && (seuleConvient(e) || (a == 0.0 && b == 0.0)))
        std::tie(e.jeuSeule, e.brutSeule) = jeuxSeule(e.coupe);
    peserLesDeuxCoupes(e);
    return e;
}

// Tilted, the one cut keeps every edge running forwards from its foot, at
// least one on it and one on the rafter above, the corners on it clear of
// that rafter's face by a tenth of a millimetre (not where the two cuts
// meet), and where that rafter stops it, on its wood.
bool teteContreVoisin::seuleConvient(const essai &e) const
{
    int surCoupe = 0;
    bool seule = true;
    for (int arete = 0; arete < 4; ++arete) {
        const bool surElle = e.coupe.angles[arete] != surVoisin[arete];
        surCoupe += surElle;
        seule = seule && e.coupe.angles[arete] > g.anglesBas[arete]
                && !(surElle
                     && std::fabs(produitScalaire(coteVoisin.normale,
                                                  g.point(arete, e.coupe.angles[arete])
                                                      - coteVoisin.point))
                            < 1e-4);
    }
    seule = seule && surCoupe > 0 && surCoupe < 4;
    for (const vecteurDouble &x : e.coupe.bout)
        if (std::fabs(produitScalaire(coteVoisin.normale, x - coteVoisin.point)) < 1e-9)
            seule = seule && surLeBoisDuDessus(x);
    return seule;
}

// The cut as the second of two, the first on the rafter above: its gaps
// where the top edges end on that rafter, the inner edges on the cut, and
// its crease lies on both boards.
void teteContreVoisin::peserLesDeuxCoupes(essai &e) const
{
    bool valable = e.coupe.trouvee;
    double jeuEssai = 0.0, brut = 0.0;
    for (int arete = 0; arete < 4 && valable; ++arete) {
        // The contact stops each edge at the rafter above where it meets
        // it before the saw cut.
        const bool contreVoisin = e.coupe.angles[arete] == surVoisin[arete];
        if (arete % 2 == 0) {
            valable = contreVoisin;
        } else {
            valable = !contreVoisin && e.coupe.angles[arete] > g.anglesBas[arete];
            const double j = jeu(g.point(arete, e.coupe.angles[arete]));
            jeuEssai = std::max(jeuEssai, j - horsDePortee[arete]);
            brut = std::max(brut, j);
        }
    }
    for (int face = 0; face < 2 && valable; ++face) {
        const vecteurDouble x = pliSurFace(g, face, coteVoisin, e.coupe.plan);
        const double r = (x - g.centreFace[face]).longueur();
        // Each cut keeps a part of each face's end line.
        const double pliAuCoin =
            std::min((x - g.point(2 * face, surVoisin[2 * face])).longueur(),
                     (x - g.point(2 * face + 1, e.coupe.angles[2 * face + 1])).longueur());
        valable = x.estFini() && r > g.rayonIntrados && r < g.rayonExtrados && surLeBoisDuDessus(x)
                  && pliAuCoin > 1e-3;
        for (const auto &coupe : g.coupesPied)
            valable = valable && produitScalaire(coupe.second, x - coupe.first) >= 0.0;
        e.pli[face] = x;
        jeuEssai = std::max(jeuEssai,
                            jeu(x) - std::max(horsDePortee[2 * face], horsDePortee[2 * face + 1]));
        brut = std::max(brut, jeu(x));
    }
    if (valable) {
        e.jeu = jeuEssai;
        e.brut = brut;
    }
}

// The tilt as the one cut of the head.
teteContreVoisin::essai teteContreVoisin::essayerSeule(double a, double b)
{
    essai e = essayer(a, b);
    e.jeu = e.jeuSeule;
    e.brut = e.brutSeule;
    e.seule = true;
    return e;
}

teteContreVoisin::essai teteContreVoisin::essaiDe(bool seule, double a, double b)
{
    return seule ? essayerSeule(a, b) : essayer(a, b);
}

// A tilt is kept where it leaves less than the one cut, beyond the edges'
// course and in all, by a millimetre at least unless within the
// centimetre; of two kept, the one that leaves less beyond the edges'
// course, or within the centimetre both, less in all.
bool teteContreVoisin::garde(const essai &e) const
{
    return e.jeu < jeuUneCoupe && e.brut < brutUneCoupe
           && (e.brut <= 0.01 || e.brut <= brutUneCoupe - 0.001);
}

bool teteContreVoisin::mieuxQue(const essai &e, const essai &autre) const
{
    if (!garde(e))
        return false;
    if (!garde(autre))
        return true;
    if (e.jeu <= 0.01 && autre.jeu <= 0.01)
        return e.brut < autre.brut;
    return e.jeu < autre.jeu;
}

bool teteContreVoisin::suffit() const
{
    return garde(retenu) && retenu.jeu <= 0.01;
}

// From a tilt, the least gap beyond the edges' course; then, where that is
// within the centimetre, the least gap itself that keeps it so.
teteContreVoisin::essai teteContreVoisin::chercherPar(bool seule, const std::vector<double> &depart,
                                                      double premierPas, bool diagonales)
{
    auto jeuPar = [&](const std::vector<double> &y) { return essaiDe(seule, y[0], y[1]).jeu; };
    std::vector<double> x = chercherMinimum(jeuPar, depart, premierPas, 1e-4, diagonales);
    if (jeuPar(x) <= 0.01)
        x = chercherMinimum(
            [&](const std::vector<double> &y) {
                const essai e = essaiDe(seule, y[0], y[1]);
                return e.jeu <= 0.01 ? e.brut : std::numeric_limits<double>::infinity();
            },
            x, premierPas, 1e-4);
    return essaiDe(seule, x[0], x[1]);
}

// The tilts of a grid, up to n steps either way about both axes, that fit
// as the trial of two cuts or of the one cut tries them, with their gaps.
departsRecherche teteContreVoisin::grillePar(bool seule, int n, double ecart)
{
    departsRecherche departs;
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j) {
            const double v = essaiDe(seule, i * ecart, j * ecart).jeu;
            if (std::isfinite(v))
                departs.emplace_back(v, std::vector<double>{i * ecart, j * ecart});
        }
    return departs;
}

// The fan of two cuts, 8 steps of 5 degrees either way.
void teteContreVoisin::essayerEventail()
{
    if (eventailEssaye)
        return;
    eventailEssaye = true;
    eventail = grillePar(false, 8, pas);
}

void teteContreVoisin::couper()
{
    // What the one saw cut leaves.
    const essai telle = essayer(0.0, 0.0);
    jeuUneCoupe = telle.jeuSeule;
    brutUneCoupe = telle.brutSeule;
    if (!(jeuUneCoupe > 0.01))
        return;
    // Sought from the untilted cut, or where it stops a top edge short of
    // the rafter above or an inner edge on it, from the best of the fan
    // (where no tilt of the fan fits, only the one cut is tilted).
    if (std::isinf(telle.jeu))
        essayerEventail();
    if (!std::isinf(telle.jeu) || !eventail.empty())
        retenu = chercherPar(false,
                             std::isinf(telle.jeu)
                                 ? std::min_element(eventail.begin(), eventail.end())->second
                                 : std::vector<double>{0.0, 0.0},
                             pas, false);
    if (!suffit())
        chercherDepuisLEventail();
    if (!suffit())
        chercherDepuisLaSeule();
    if (!suffit() && g.departsEparpilles)
        grilleFinePar(false);
    if (!suffit() && g.departsEparpilles)
        grilleFinePar(true);
    g.auDelaDuCentimetre = !suffit();
    if (garde(retenu))
        poser();
}

// Not kept within the centimetre, sought again from each of the best six
// of the fan, and where none is from the next six, moving the tilts
// together too (the gap has folds that moves along one tilt do not leave).
void teteContreVoisin::chercherDepuisLEventail()
{
    essayerEventail();
    depuisLesMeilleurs(
        eventail, 12, 6, [this] { return suffit(); },
        [&](const std::vector<double> &depart) {
            const essai e = chercherPar(false, depart, 0.5 * pas, true);
            if (mieuxQue(e, retenu))
                retenu = e;
        });
}

// Still not, the one cut is tilted too, from the untilted cut and from the
// best of the fan by its own gaps: each edge stops where it meets the cut
// or the rafter above first.
void teteContreVoisin::chercherDepuisLaSeule()
{
    departsRecherche seules = grillePar(true, 8, pas);
    depuisLesMeilleurs(
        seules, 6, 1, [this] { return suffit(); },
        [&](const std::vector<double> &depart) {
            const essai e = chercherPar(true, depart, 0.5 * pas, true);
            if (mieuxQue(e, retenu))
                retenu = e;
        });
}

// Still not, where the dome is reckoned again once built: from the best
// ten of a grid of tilts a degree apart, up to 35 degrees either way, of
// the two cuts or of the one cut (a tilt that fits may lie in a band
// narrower than the fan's steps), kept only where it brings the head
// within the centimetre.
void teteContreVoisin::grilleFinePar(bool seule)
{
    const double degre = piExact / 180.0;
    departsRecherche departs = grillePar(seule, 35, degre);
    depuisLesMeilleurs(
        departs, 10, 0, [this] { return suffit(); },
        [&](const std::vector<double> &depart) {
            const essai e = chercherPar(seule, depart, 0.5 * degre, true);
            if (e.jeu <= 0.01 && mieuxQue(e, retenu))
                retenu = e;
        });
}

void teteContreVoisin::poser()
{
    g.inclinaisonRetenue = retenu.inclinaison;
    if (retenu.seule) {
        g.aretesSurTonoo = 0;
        g.plusBasSurTonoo = std::numeric_limits<double>::infinity();
        g.plusHautSurTonoo = -std::numeric_limits<double>::infinity();
        for (int arete = 0; arete < 4; ++arete) {
            g.anglesHaut[arete] = retenu.coupe.angles[arete];
            g.coinsHaut[arete] = g.point(arete, g.anglesHaut[arete]);
            g.surTonoo[arete] = retenu.coupe.angles[arete] != surVoisin[arete];
            g.aretesSurTonoo += g.surTonoo[arete];
        }
        for (const vecteurDouble &x : retenu.coupe.bout) {
            g.plusBasSurTonoo = std::min(g.plusBasSurTonoo, x.z);
            g.plusHautSurTonoo = std::max(g.plusHautSurTonoo, x.z);
        }
        return;
    }
    // The top edges end on the rafter above, the inner edges on the saw
    // cut.
    for (int arete = 0; arete < 4; arete += 2) {
        g.anglesHaut[arete] = surVoisin[arete];
        g.coinsHaut[arete] = g.point(arete, surVoisin[arete]);
    }
    for (int arete = 0; arete < 4; ++arete)
        g.surTonoo[arete] = arete % 2 == 1;
    g.aretesSurTonoo = 2;
    poserTetePliee(g, retenu.coupe.angles, 1, retenu.pli);
    g.pliHaut.contre[0] = typeDessus;
}

} // namespace

void couperSurTonooEtVoisin(geometrieChevron &g, double rayonTonoo,
                            const vecteurDouble &normaleCoupe, const planCoupe &coteVoisin,
                            int faceVoisin, const geometrieChevron &dessus, int typeDessus,
                            const double surVoisin[4], const double auPlusPres[4],
                            const coupeAuContact &auContact)
{
    teteContreVoisin(g, rayonTonoo, normaleCoupe, coteVoisin, faceVoisin, dessus, typeDessus,
                     surVoisin, auPlusPres, auContact)
        .couper();
}

} // namespace calculDome
