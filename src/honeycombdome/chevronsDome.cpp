// The rafter types from the rows: one type per row, its circle and faces,
// its ends cut, the types inside the tonoo opening removed, the sill ring
// made wide enough, the overlap check and, where rafters run into each
// other, the heads' cuts sought again less tilted; then the boards.

#include "chevronDome.h"

#include <algorithm>
#include <cmath>

#include "geometrie.h"

using namespace calculDome;

// One rafter type per row, with its end cuts: the feet against the rafters
// below and the sill top; then the types inside the tonoo opening are
// removed, and the heads are cut against what is left, the rafters above
// and the tonoo; the sill ring's inner diameter and the boards follow from
// the kept types. With departsEparpilles, the heads' cuts are also sought
// from starts spread over their tilts, and rafters that run into each
// other end the reckoning, no cut being sought again.
domenidabeille::EtatGeometrie domenidabeille::calculerTypesChevrons(memoireTetes &memoire,
                                                                    const rechercheTetes &recherche,
                                                                    bool departsEparpilles)
{
    const int n = rangees.size();
    typesDeChevrons = QVector<typeChevronDome>(n);
    QVector<geometrieChevron> geometries(n);
    const EtatGeometrie cercles = poserLesChevrons(geometries);
    if (cercles != GeometrieValide)
        return cercles;
    for (int k = 0; k < n; ++k)
        couperPied(geometries, k);
    const int gardes = typesGardes(geometries);
    const EtatGeometrie tetes =
        couperLesTetes(geometries, gardes, recherche, departsEparpilles, memoire);
    if (tetes != GeometrieValide)
        return tetes;
    // Ends that would run into the wood beyond a neighbour's end.
    const QVector<geometrieChevron> uneCoupe = geometries;
    for (int k = 0; k < gardes; ++k)
        plierLesBoutsDansLeBois(geometries, uneCoupe, k, gardes);
    for (int k = 0; k < gardes; ++k)
        if (!garderCeQueLaissentLesCoupes(geometries[k]))
            return ChevronTropCourt;
    enregistrerLesTypes(geometries, gardes);
    if (!chevronsSansChevauchement(geometries)) {
        if (departsEparpilles)
            return ChevronsChevauchants;
        return reprendreLesTetes(geometries, recherche, memoire);
    }
    if (!poserLesPlanches(geometries))
        return ChevronTropCourt;
    derniereRecherche = recherche;
    derniereRecherche.auDelaDuCentimetre =
        std::any_of(geometries.begin(), geometries.end(),
                    [](const geometrieChevron &g) { return g.auDelaDuCentimetre; });
    return GeometrieValide;
}

// Each type's defining points, circle and faces; the reason the rafters
// cannot be built where one of them cannot.
domenidabeille::EtatGeometrie
domenidabeille::poserLesChevrons(QVector<geometrieChevron> &geometries)
{
    for (int i = 0; i < geometries.size(); ++i) {
        calculerPointsDefinition(i, geometries[i]);
        calculerCercleEtFaces(i, geometries[i]);
        const geometrieChevron &g = geometries[i];
        if (!estFini(g.rayonExtrados) || !g.normale.estFini() || !g.u.estFini() || !g.v.estFini())
            return ChevronsImpossibles;
        if (!(g.rayonIntrados > 0.0))
            return RetombeeTropGrande;
        // The rafter runs from its lower end through its node to its upper
        // end along the shorter arc of its circle: a rafter whose node lies
        // on the longer arc would be more than half a circle.
        if (!(g.angleBas < 0.0 && g.angleHaut > 0.0 && g.angleHaut - g.angleBas < piExact))
            return ChevronsImpossibles;
    }
    return GeometrieValide;
}

// How many types are kept: the types inside the tonoo opening are the top
// ones, down to the first whose lower end lies outside the tonoo circle.
// Lower down, a dome that bulges out above a narrower sill can bring the
// feet of a row nearer the axis than the tonoo's radius: that row is not
// in the opening, and removing it would leave a gap in the lattice.
int domenidabeille::typesGardes(const QVector<geometrieChevron> &geometries) const
{
    const int n = geometries.size();
    const double rayonTonoo = 0.5 * diametreTonoo;
    int gardes = n;
    for (int k = n - 1; k >= 1; --k) {
        const geometrieChevron &g = geometries[k];
        bool dedans = g.impossible && g.bas.rayonHorizontal() < rayonTonoo;
        for (const vecteurDouble &c : g.coinsBas)
            dedans = dedans || c.rayonHorizontal() < rayonTonoo;
        if (!dedans)
            break;
        gardes = k;
    }
    return gardes;
}

// The heads are cut against what is left: the kept type above, or the
// tonoo, from the lowest up, tilted as far as `recherche` lets them. Only a
// foot or a head below the top one makes a type impossible: the
// computation stops at the first impossible type and, where a head below
// misses the tonoo, before the top head's cut on the tonoo. Each head is
// first cut by its chord's saw cut alone, which settles whether it reaches
// the tonoo; the better cuts of the heads on the tonoo, the costliest, are
// sought only once every head is known to reach it, each head's from its
// own foot and the rafter above's, so that they come out as they would
// head by head.
domenidabeille::EtatGeometrie domenidabeille::couperLesTetes(QVector<geometrieChevron> &geometries,
                                                             int gardes,
                                                             const rechercheTetes &recherche,
                                                             bool departsEparpilles,
                                                             memoireTetes &memoire) const
{
    for (int k = 0; k < gardes; ++k) {
        geometries[k].inclinaisonPermise =
            k == gardes - 1 ? recherche.inclinaisonTeteDuHaut : recherche.inclinaisonAutresTetes;
        geometries[k].seulesSesAretes = recherche.seulesSesAretes;
        geometries[k].departsEparpilles = departsEparpilles;
    }
    for (int k = 0; k < gardes; ++k) {
        if (k < gardes - 1)
            couperTete(geometries, k, gardes, false);
        if (geometries[k].impossible)
            return ChevronsImpossibles;
    }
    for (int k = 0; k < gardes - 1; ++k)
        if (geometries[k].tonooManque)
            return TonooInaccessible;
    couperTete(geometries, gardes - 1, gardes, false);
    if (geometries[gardes - 1].tonooManque)
        return TonooInaccessible;
    for (int k = 0; k < gardes; ++k) {
        geometrieChevron &g = geometries[k];
        const auto cle =
            std::make_tuple(k, g.inclinaisonPermise, g.seulesSesAretes, g.departsEparpilles);
        const auto connue = memoire.tetes.find(cle);
        if (connue != memoire.tetes.end()) {
            g = connue->second;
            continue;
        }
        couperTete(geometries, k, gardes, true);
        memoire.tetes.emplace(cle, g);
    }
    return GeometrieValide;
}

// The records of the types and the footprints of the kept ones, the
// others dropped; the sill ring is made just wide enough for the lowest
// rafters: those of the first kept type and, when there is one, of the
// second.
void domenidabeille::enregistrerLesTypes(QVector<geometrieChevron> &geometries, int gardes)
{
    const int n = geometries.size();
    for (int k = 0; k < n; ++k)
        enregistrerType(geometries[k], typesDeChevrons[k]);
    // Only the kept types leave footprints: the top kept type has none
    // above it, its head being cut on the tonoo.
    for (int k = 0; k + 1 < gardes; ++k)
        enregistrerEmpreintes(geometries, k);
    for (int k = 0; k < n; ++k)
        typesDeChevrons[k].troncature = k < gardes ? typesDeChevrons[k].troncature : 3;
    typesDeChevrons.resize(gardes);
    geometries.resize(gardes);

    using T = typeChevronDome;
    const vecteurDouble O(0.0, 0.0, epaisseurSabliere);
    auto distance = [&](int k, T::Coin c) {
        return (vecteurDouble(typesDeChevrons[k].coins3D[c]) - O).longueur();
    };
    double plusPetit = std::min(distance(0, T::VB), distance(0, T::WB));
    if (typesDeChevrons.size() > 1)
        plusPetit = std::min({plusPetit, distance(1, T::VC), distance(1, T::WC)});
    diametreInterieurSabliere = 2.0 * plusPetit;
}

// A head on the tonoo cut better than the chord's saw cut may bring
// rafters into each other where the chord's would not: where one of the two
// is such a head, of two cuts that cross each other's edges before the
// foot, its cuts are sought again each leaving all four edges running
// forwards; then, the top head first, the cuts of that head, or of every
// head below the top one, are sought again tilted half as far at most,
// down to the chord's cut.
domenidabeille::EtatGeometrie
domenidabeille::reprendreLesTetes(const QVector<geometrieChevron> &geometries,
                                  const rechercheTetes &recherche, memoireTetes &memoire)
{
    const auto reprendre = [&](double teteDuHaut, double autresTetes, bool seulesSesAretes) {
        return calculerTypesChevrons(memoire, {teteDuHaut, autresTetes, seulesSesAretes, false},
                                     false);
    };
    const double inclinaisonTeteDuHaut = recherche.inclinaisonTeteDuHaut;
    const double inclinaisonAutresTetes = recherche.inclinaisonAutresTetes;
    const bool seulesSesAretes = recherche.seulesSesAretes;
    if (seulesSesAretes
        && (geometries[typeChevauchant].aretesCroisees || geometries[typeChevauche].aretesCroisees))
        return reprendre(inclinaisonTeteDuHaut, inclinaisonAutresTetes, false);
    auto moitie = [](double inclinaison) {
        return 0.5 * inclinaison > piExact / 720.0 ? 0.5 * inclinaison : 0.0;
    };
    const int haut = geometries.size() - 1;
    if ((typeChevauchant == haut || typeChevauche == haut)
        && geometries[haut].inclinaisonRetenue > 0.0)
        return reprendre(moitie(geometries[haut].inclinaisonRetenue), inclinaisonAutresTetes,
                         seulesSesAretes);
    double inclinaison = 0.0;
    for (const int k : {typeChevauchant, typeChevauche})
        if (k != haut)
            inclinaison = std::max(inclinaison, geometries[k].inclinaisonRetenue);
    if (inclinaison > 0.0)
        return reprendre(inclinaisonTeteDuHaut, moitie(inclinaison), seulesSesAretes);
    return ChevronsChevauchants;
}
