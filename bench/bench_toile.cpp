// Times of the heli-yurt cover, at the form's defaults and with 0.10 m of
// fabric on a 50 m yurt (the most pieces the form allows): the whole cover
// refresh (calculation, plan, every piece drawing and point table, the
// explanation), and the same refresh through the real form; the pages of
// two refused covers through the form.

#include "fenPrincipale.h"
#include "heliyourte.h"
#include "toileHeliyourte.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QSpinBox>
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

// A refused cover's pages through the form, as a change of the seam width
// runs them: a yurt of 1.22 m with ten pans at 40° under a seam of 12 cm,
// whose crown is too small (its ways out try frames of other pans, slopes
// and diameters), and one of 4.63 m with sixteen pans at 23° under a seam
// of 19 cm.
void BM_toile_refus(benchmark::State &etat)
{
    fenPrincipale fenetre;
    auto boite = [&](const char *nom) {
        return fenetre.findChild<QDoubleSpinBox *>(QLatin1String(nom));
    };
    auto entier = [&](const char *nom) {
        return fenetre.findChild<QSpinBox *>(QLatin1String(nom));
    };
    const bool petite = etat.range(0) == 0;
    boite("hlyDiametreYourte")->setValue(petite ? 1.22 : 4.63);
    entier("hlyNombrePans")->setValue(petite ? 10 : 16);
    entier("hlyPenteToit")->setValue(petite ? 40 : 23);
    boite("hlyToileLargeurLaize")->setValue(4);
    fenetre.findChild<QComboBox *>(QStringLiteral("hlyTypeCouture"))
        ->setCurrentIndex(petite ? 0 : 1);
    const double couture = petite ? 12 : 19;
    bool bascule = false;
    for (auto _ : etat) {
        bascule = !bascule;
        boite("hlyLargeurCouture")->setValue(couture + (bascule ? 0.1 : 0.0));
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
BENCHMARK(BM_toile_refus)->ArgName("forme")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
