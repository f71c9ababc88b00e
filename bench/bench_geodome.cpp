// Times of the geodesic dome: the calculation on the icosahedron at
// frequencies 3, 10, 20, 50 and 99, as a whole sphere (the sphere lifted off
// the ground) and at the form's cut (4.2 m under the top of a 7 m sphere).

#include "geodome.h"

#include <benchmark/benchmark.h>

namespace {

parametresGeodome parametresBanc(const benchmark::State &etat)
{
    parametresGeodome p;
    p.frequenceA = int(etat.range(0));
    if (etat.range(1) == 1)
        p.hauteur = 2 * p.diametre;
    return p;
}

void BM_geodome_calcul(benchmark::State &etat)
{
    const parametresGeodome p = parametresBanc(etat);
    geodome g;
    for (auto _ : etat)
        g.setParametres(p);
    etat.counters["faces"] = g.faces.size();
    etat.counters["typesFaces"] = g.typesFaces.size();
}

} // namespace

BENCHMARK(BM_geodome_calcul)
    ->ArgsProduct({{3, 10, 20, 50, 99}, {0, 1}})
    ->ArgNames({"frequence", "sphere"})
    ->Unit(benchmark::kMillisecond);
