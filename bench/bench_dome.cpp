// Times of the honeycomb dome tab, at the form's defaults and at 50 rhombi
// with the largest diameters: a ground diameter of 99.99 m under a tonoo
// of 99.98 m (the widest the diameter check lets through: a flat ring of a
// single rafter type), and under a tonoo of 60 m on a dome 99.99 m high
// (the most rafter types found at that ground diameter). For each: the
// calculation, the 3D model of both views, all the report texts, and a
// whole tab refresh through the real form (the two views are not shown, so
// they rebuild their models without drawing).

#include "domenidabeille.h"
#include "domenidabeille3d.h"
#include "fenPrincipale.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <benchmark/benchmark.h>

namespace {

// The form's defaults, then the two largest shapes; the rest at the
// form's defaults.
parametresDome forme(int indice)
{
    parametresDome p;
    if (indice == 1) {
        p.diametreSol = 99.99;
        p.diametreTonoo = 99.98;
        p.rayonCourbure = 60;
        p.nombreLosanges = 50;
        p.decalageNoeud = 0;
    } else if (indice == 2) {
        p.hauteur = 99.99;
        p.diametreSol = 99.99;
        p.diametreTonoo = 60;
        p.rayonCourbure = 99.99;
        p.nombreLosanges = 50;
        p.diagonaleDernierLosange = 100;
        p.decalageNoeud = 100;
    }
    return p;
}

parametresDome valeurs(const benchmark::State &etat)
{
    return forme(int(etat.range(0)));
}

void calculer(domenidabeille &d, const parametresDome &p)
{
    d.setParametres(p);
}

void BM_dome_setParametres(benchmark::State &etat)
{
    domenidabeille d;
    for (auto _ : etat)
        calculer(d, valeurs(etat));
    etat.counters["types"] = d.nombreTypesChevrons();
}

// Building and destroying the model of view mode range(1); the rafter view
// shows the last type.
void BM_dome_modele(benchmark::State &etat)
{
    domenidabeille d;
    calculer(d, valeurs(etat));
    const int mode = int(etat.range(1));
    const int selection = mode == 1 ? d.nombreTypesChevrons() - 1 : 0;
    int pieces = 0;
    for (auto _ : etat) {
        domenidabeille3d modele(nullptr, &d, true, mode, selection);
        pieces = modele.listePieces1.size() + modele.listePieces2.size();
        benchmark::DoNotOptimize(pieces);
    }
    etat.counters["pieces"] = pieces;
}

// The OBJ text of the model of view mode range(1).
void BM_dome_texteObj(benchmark::State &etat)
{
    domenidabeille d;
    calculer(d, valeurs(etat));
    const int mode = int(etat.range(1));
    const domenidabeille3d modele(nullptr, &d, true, mode,
                                  mode == 1 ? d.nombreTypesChevrons() - 1 : 0);
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = modele.texteObj().size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

// Every report text of the tab, each rafter type's included.
void BM_dome_textes(benchmark::State &etat)
{
    domenidabeille d;
    calculer(d, valeurs(etat));
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = d.texteAideConstruction().size() + d.texteDebit().size()
                     + d.listeTypesChevrons().join(QString()).size();
        for (int t = 0; t < d.nombreTypesChevrons(); ++t)
            caracteres += d.texteChevron(t).size() + d.tableChevron(t).size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

// One change of the node-offset box: the refresh with its calculation, the
// rebuild of both views and every display of the tab.
void BM_dome_rafraichissementOnglet(benchmark::State &etat)
{
    fenPrincipale fenetre;
    const parametresDome c = valeurs(etat);
    auto boite = [&](const char *nom) {
        return fenetre.findChild<QDoubleSpinBox *>(QLatin1String(nom));
    };
    // The radius at its largest and the ground widened first, so that no
    // value on the way trips a check.
    boite("dnaRayonCourbureDome")->setValue(99.99);
    boite("dnaDiametreSol")->setValue(c.diametreSol);
    boite("dnaDiametreTonoo")->setValue(c.diametreTonoo);
    boite("dnaRayonCourbureDome")->setValue(c.rayonCourbure);
    boite("dnaHauteurDome")->setValue(c.hauteur);
    boite("dnaDiagonaleDernierLosange")->setValue(c.diagonaleDernierLosange);
    fenetre.findChild<QSpinBox *>(QStringLiteral("dnaNbreLosangesHorizontal"))
        ->setValue(c.nombreLosanges);
    QDoubleSpinBox *decalage = boite("dnaDecalageNoeud");
    bool bascule = false;
    for (auto _ : etat) {
        // Two offsets a tenth of a centimetre apart, both within the box, so
        // that every change is a change.
        decalage->setValue(c.decalageNoeud + (bascule ? (c.decalageNoeud > 50 ? -0.1 : 0.1) : 0.0));
        bascule = !bascule;
    }
    etat.counters["types"] =
        fenetre.findChild<QComboBox *>(QStringLiteral("dnaSelectionChevron"))->count();
}

} // namespace

BENCHMARK(BM_dome_setParametres)->ArgName("forme")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dome_modele)
    ->ArgNames({"forme", "vue"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dome_texteObj)
    ->ArgNames({"forme", "vue"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dome_textes)->ArgName("forme")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dome_rafraichissementOnglet)
    ->ArgName("forme")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
