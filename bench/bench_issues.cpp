// Times of the way-out search that a refusal's sentence runs, per tab, at
// the form's extremes: the largest vault, dome and zome the boxes allow,
// each refused by one box at its end. The search is bounded by its count
// of trial calculations, so that its result is the same on every machine.

#include "issuesDome.h"
#include "issuesVoute.h"
#include "issuesZome.h"

#include <benchmark/benchmark.h>

namespace {

// The largest vault (depth 99.99 m, 30 rows, the smallest rhombus angle)
// with no height; the vault of the thickest timber at its smallest depth
// (edge beams thicker than it), whose trials are the slowest; one row at
// 80° and 20 m, whose rafters no plank of the box holds; a low irregular
// vault of wide planks whose rafters the edge beams cut in several pieces.
parametresVoute vouteRefusee(int cas)
{
    parametresVoute p;
    p.profondeur = 99.99;
    p.rangees = 30;
    p.beta = 5;
    if (cas == 0)
        p.hauteur = 0;
    else if (cas == 1) {
        p.beta = 80;
        p.rangees = 1;
        p.profondeur = 0.2;
        p.epaisseurChevron = 100;
        p.retombeeChevron = 500;
        p.epaisseurFaitiere = 1000;
        p.retombeeFaitiere = 100;
        p.epaisseurRive = 100;
        p.epaisseurSabliere = 500;
    } else
        p.rangees = 1, p.beta = 80, p.hauteur = 20;
    return p;
}

// The largest dome (99.99 m on the ground, 50 rhombi a row) with no
// height, or with a diagonal too small for its rows.
parametresDome domeRefuse(int cas)
{
    parametresDome p;
    p.diametreSol = 99.99;
    p.rayonCourbure = 60;
    p.hauteur = 30;
    p.nombreLosanges = 50;
    if (cas == 0)
        p.hauteur = 0;
    else
        p.diagonaleDernierLosange = 1;
    return p;
}

// The largest zome framed in rhombi (order 99, 50 rows) with no scale, or
// with the deepest boards; and two zomes whose shape number, left below its
// bound by a file, and whose boards both refuse them, mended by two boxes
// (order 40 with boards of 15 by 100 cm at 0.3 m, order 25 with boards of
// 6.2 by 98 cm at 0.07 m).
parametresZome zomeRefuse(int cas)
{
    parametresZome p;
    p.methode = methodeLosanges;
    p.nombreOrdre = 99;
    p.nombreForme = 40;
    p.rangees = 50;
    if (cas == 0)
        p.echelle = 0;
    else if (cas == 1)
        p.retombeeCm = 500;
    else if (cas == 2)
        p = {methodeLosanges, 40, 12.72, 0.3, 20, 15, 100};
    else
        p = {methodeLosanges, 25, 7.95, 0.07, 24, 6.2, 98};
    return p;
}

void BM_issueVoute(benchmark::State &etat)
{
    const parametresVoute p = vouteRefusee(int(etat.range(0)));
    int essais = 0;
    for (auto _ : etat) {
        const issueParametres<parametresVoute> issue = chercherIssueVoute(p);
        essais = issue.essais;
        benchmark::DoNotOptimize(essais);
    }
    etat.counters["essais"] = essais;
}

void BM_issueDome(benchmark::State &etat)
{
    const parametresDome p = domeRefuse(int(etat.range(0)));
    int essais = 0;
    for (auto _ : etat) {
        const issueParametres<parametresDome> issue = chercherIssueDome(p);
        essais = issue.essais;
        benchmark::DoNotOptimize(essais);
    }
    etat.counters["essais"] = essais;
}

void BM_issueZome(benchmark::State &etat)
{
    const parametresZome p = zomeRefuse(int(etat.range(0)));
    int essais = 0;
    for (auto _ : etat) {
        const issueParametres<parametresZome> issue = chercherIssueZome(p);
        essais = issue.essais;
        benchmark::DoNotOptimize(essais);
    }
    etat.counters["essais"] = essais;
}

} // namespace

BENCHMARK(BM_issueVoute)->ArgName("cas")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_issueDome)->ArgName("cas")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_issueZome)->ArgName("cas")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
