// Times of the heli-yurt tab, at the form's defaults and at 50 pans on a
// yurt of 50 m: the slowest refusals' searches, the calculation, the 3D model of each of the eight views,
// the whole frame's OBJ text, every report text, and a whole tab refresh
// through the real form (the views are not shown, so they rebuild their
// models without drawing).

#include "fenPrincipale.h"
#include "heliyourte.h"
#include "heliyourte3d.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <benchmark/benchmark.h>

namespace {

parametresHeliyourte forme(const benchmark::State &etat)
{
    parametresHeliyourte p;
    if (etat.range(0) == 1) {
        p.nombrePans = 50;
        p.diametre = 50;
    }
    return p;
}

void BM_heliyourte_setParametres(benchmark::State &etat)
{
    heliyourte h;
    const parametresHeliyourte p = forme(etat);
    for (auto _ : etat)
        appliquerParametres(h, p);
}

// Building and destroying the model of view mode range(1).
void BM_heliyourte_modele(benchmark::State &etat)
{
    heliyourte h;
    appliquerParametres(h, forme(etat));
    int pieces = 0;
    for (auto _ : etat) {
        heliyourte3d modele(nullptr, &h, true, int(etat.range(1)), 0);
        pieces = modele.listePieces1.size();
        benchmark::DoNotOptimize(pieces);
    }
    etat.counters["pieces"] = pieces;
}

void BM_heliyourte_texteObj(benchmark::State &etat)
{
    heliyourte h;
    appliquerParametres(h, forme(etat));
    const heliyourte3d modele(nullptr, &h, true, 0, 0);
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = modele.texteObj().size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

void BM_heliyourte_textes(benchmark::State &etat)
{
    heliyourte h;
    appliquerParametres(h, forme(etat));
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = 0;
        for (const QString &t :
             {h.texteTraverses(), h.tableTraverse(), h.texteCroix(), h.tableCroix(),
              h.textePoteaux(), h.texteMontantA(), h.tableMontantA(), h.texteMontantB(),
              h.texteMontantC(), h.tableMontantC(), h.textePerches(), h.tablePerche(),
              h.texteDebit(), h.texteAideConstruction()})
            caracteres += t.size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

// One change of the cross-thickness box: the calculation, the rebuild of
// the eight views and every display of the tab.
void BM_heliyourte_rafraichissementOnglet(benchmark::State &etat)
{
    fenPrincipale fenetre;
    const parametresHeliyourte p = forme(etat);
    fenetre.findChild<QDoubleSpinBox *>(QStringLiteral("hlyDiametreYourte"))->setValue(p.diametre);
    fenetre.findChild<QSpinBox *>(QStringLiteral("hlyNombrePans"))->setValue(p.nombrePans);
    QDoubleSpinBox *croix =
        fenetre.findChild<QDoubleSpinBox *>(QStringLiteral("hlyEpaisseurCroix"));
    bool bascule = false;
    for (auto _ : etat) {
        croix->setValue(bascule ? 2.5 : 2.4);
        bascule = !bascule;
    }
}

// A refusal and the search of its way out, as the tab shows it: a yurt
// of 1 m with six pans of 6 cm poles at 80° (ways out of several boxes,
// then their exchanges), and one of 50 m with forty pans on walls of
// 0.55 m, the slowest of a grid of low-walled frames; the form's values at
// 80°, whose top end no overhang of the box cuts; fifty pans of 1 cm poles
// at 80° on a yurt of 1 m with walls of 0.5 m, a corner of the form; six
// pans of 6 cm poles on 4 m at 10° with walls of 0.65 m, whose crosses two
// boxes mend.
void BM_heliyourte_refus(benchmark::State &etat)
{
    parametresHeliyourte p;
    p.epaisseurPerche = 6;
    p.penteToit = 80;
    if (etat.range(0) == 0) {
        p.diametre = 1;
        p.nombrePans = 6;
    } else if (etat.range(0) == 1) {
        p.diametre = 50;
        p.hauteurMur = 0.55;
        p.nombrePans = 40;
    } else if (etat.range(0) == 2) {
        p.epaisseurPerche = 3;
    } else if (etat.range(0) == 3) {
        p.diametre = 1;
        p.hauteurMur = 0.5;
        p.nombrePans = 50;
        p.epaisseurPerche = 1;
    } else {
        p.diametre = 4;
        p.hauteurMur = 0.65;
        p.nombrePans = 6;
        p.penteToit = 10;
    }
    qint64 caracteres = 0;
    for (auto _ : etat) {
        heliyourte h;
        appliquerParametres(h, p);
        caracteres = h.messageGeometrie().size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

} // namespace

BENCHMARK(BM_heliyourte_refus)->ArgName("cas")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_heliyourte_setParametres)
    ->ArgName("forme")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_heliyourte_modele)
    ->ArgNames({"forme", "vue"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_heliyourte_texteObj)
    ->ArgName("forme")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_heliyourte_textes)->ArgName("forme")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_heliyourte_rafraichissementOnglet)
    ->ArgName("forme")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
