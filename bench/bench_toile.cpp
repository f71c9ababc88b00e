// Times of the heli-yurt cover, at the form's defaults and with 0.10 m of
// fabric on a 50 m yurt (the most pieces the form allows): the whole cover
// refresh (calculation, plan, every piece drawing and point table, the
// explanation), and the same refresh through the real form.

#include "fenPrincipale.h"
#include "heliyourte.h"
#include "toileHeliyourte.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// The defaults, then the 50 m yurt with 0.10 m of fabric; the crown is the
// frame's for that diameter.
parametresToile forme(int indice)
{
    parametresToile p;
    parametresHeliyourte cadre;
    if (indice == 1) {
        p.diametre = cadre.diametre = 50;
        p.largeurLaize = 0.1;
    }
    heliyourte h;
    h.setParametres(cadre.diametre, cadre.hauteurMur, cadre.nombrePans, cadre.penteToit,
                    cadre.epaisseurPerche, cadre.retombeePerches, cadre.depassementHautPerche,
                    cadre.retombeeTonoo, cadre.retombeeTraverse, cadre.epaisseurCroix,
                    cadre.retombeeCroix);
    p.diametreTonoo = h.diametreTonoo();
    return p;
}

void BM_toile_calcul(benchmark::State &etat)
{
    const parametresToile p = forme(int(etat.range(0)));
    toileHeliyourte t;
    for (auto _ : etat)
        t.setParametres(p);
    etat.counters["morceaux"] = t.nombreMorceaux();
}

// Everything the cover pages show: the plan, every piece and its table,
// the explanation and the piece names.
void BM_toile_rafraichissement(benchmark::State &etat)
{
    const parametresToile p = forme(int(etat.range(0)));
    toileHeliyourte t;
    QImage plan(600, 600, QImage::Format_RGB32);
    QImage morceau(800, 300, QImage::Format_RGB32);
    for (auto _ : etat) {
        t.setParametres(p);
        t.dessinerPlanGeneral(&plan, 0);
        qint64 taille = 0;
        for (int i = 0; i < t.nombreMorceaux(); ++i) {
            t.dessinerMorceau(&morceau, i);
            taille += t.tableMorceau(i).size();
        }
        taille += t.texteExplication().size() + t.listeMorceaux().size();
        benchmark::DoNotOptimize(taille);
    }
    etat.counters["morceaux"] = t.nombreMorceaux();
}

// The pages' refresh through the form, as a change of the seam width runs it.
void BM_toile_rafraichissementPages(benchmark::State &etat)
{
    const parametresToile p = forme(int(etat.range(0)));
    fenPrincipale fenetre;
    auto boite = [&](const char *nom) {
        return fenetre.findChild<QDoubleSpinBox *>(QLatin1String(nom));
    };
    boite("hlyDiametreYourte")->setValue(p.diametre);
    boite("hlyToileLargeurLaize")->setValue(p.largeurLaize);
    bool bascule = false;
    for (auto _ : etat) {
        bascule = !bascule;
        boite("hlyLargeurCouture")->setValue(bascule ? 1.4 : 1.5);
    }
    etat.counters["morceaux"] =
        fenetre.findChild<QComboBox *>(QStringLiteral("hlyToileChoixMorceau"))->count();
}

} // namespace

BENCHMARK(BM_toile_calcul)->ArgName("forme")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_toile_rafraichissement)
    ->ArgName("forme")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_toile_rafraichissementPages)
    ->ArgName("forme")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
