// Times of the zome tab, for both construction methods, at the form's
// defaults, at order 60 with 50 rows and at order 99 with 50 rows (the
// largest order of the form). For each: the calculation, the 3D model of
// both views, every report text, and a whole tab refresh through the real
// form (the views are not shown, so they rebuild their models without
// drawing).

#include "fenPrincipale.h"
#include "zome.h"
#include "zome3D.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <benchmark/benchmark.h>

namespace {

// range(0): 0 the defaults, 1 order 60 with 50 rows, 2 order 99 with 50
// rows, each with a shape number above its bound; range(1): the method.
parametresZome valeurs(const benchmark::State &etat)
{
    parametresZome p;
    p.methode = int(etat.range(1));
    if (etat.range(0) == 1) {
        p.nombreOrdre = 60;
        p.nombreForme = 25;
        p.rangees = 50;
    } else if (etat.range(0) == 2) {
        p.nombreOrdre = 99;
        p.nombreForme = 40;
        p.rangees = 50;
    }
    return p;
}

void BM_zome_setParametres(benchmark::State &etat)
{
    zome z;
    for (auto _ : etat)
        z.setParametres(valeurs(etat));
    etat.counters["valide"] = z.geometrieValide();
}

// Building and destroying the models of both views, the row view on the
// last row.
void BM_zome_modeles(benchmark::State &etat)
{
    zome z;
    z.setParametres(valeurs(etat));
    int pieces = 0;
    for (auto _ : etat) {
        zome3D tout(nullptr, &z, true, 0, 0);
        zome3D rangee(nullptr, &z, true, 1, z.nombreRangeesReelles() - 1);
        pieces = tout.listePieces1.size() + tout.listePieces2.size() + rangee.listePieces1.size();
        benchmark::DoNotOptimize(pieces);
    }
    etat.counters["pieces"] = pieces;
}

void BM_zome_texteObj(benchmark::State &etat)
{
    zome z;
    z.setParametres(valeurs(etat));
    const zome3D modele(nullptr, &z, true, 0, 0);
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = modele.texteObj().size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

// Every report text of the tab, each row's included.
void BM_zome_textes(benchmark::State &etat)
{
    zome z;
    z.setParametres(valeurs(etat));
    qint64 caracteres = 0;
    for (auto _ : etat) {
        const QStringList liste = z.listeRangees();
        caracteres =
            z.texteAideConstruction().size() + z.texteDebit().size() + liste.join(QString()).size();
        for (int a = 0; a < liste.size(); ++a)
            caracteres += z.texteRangee(a).size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

// One change of the scale box: the refresh with its calculation, the
// rebuild of both views and every display of the tab.
void BM_zome_rafraichissementOnglet(benchmark::State &etat)
{
    fenPrincipale fenetre;
    const parametresZome p = valeurs(etat);
    auto boite = [&](const char *nom) {
        return fenetre.findChild<QDoubleSpinBox *>(QLatin1String(nom));
    };
    auto entier = [&](const char *nom) {
        return fenetre.findChild<QSpinBox *>(QLatin1String(nom));
    };
    // The shape at its largest first, then the order, then the rows, so
    // that no value on the way trips a check.
    boite("zomeNombreForme")->setValue(99.99);
    entier("zomeNombreOrdre")->setValue(p.nombreOrdre);
    entier("zomeRangees")->setValue(p.rangees);
    boite("zomeNombreForme")->setValue(p.nombreForme);
    fenetre.findChild<QComboBox *>(QStringLiteral("zomeChoixMethodeConstructive"))
        ->setCurrentIndex(p.methode);
    QDoubleSpinBox *echelle = boite("zomeEchelle");
    bool bascule = false;
    for (auto _ : etat) {
        echelle->setValue(p.echelle + (bascule ? 0.01 : 0.0));
        bascule = !bascule;
    }
    etat.counters["rangees"] =
        fenetre.findChild<QComboBox *>(QStringLiteral("zomeselectionLosange"))->count();
}

} // namespace

namespace {

void casZome(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"cas", "methode"})
        ->ArgsProduct({{0, 1, 2}, {0, 1}})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_zome_setParametres)->Apply(casZome);
BENCHMARK(BM_zome_modeles)->Apply(casZome);
BENCHMARK(BM_zome_texteObj)->Apply(casZome);
BENCHMARK(BM_zome_textes)->Apply(casZome);
BENCHMARK(BM_zome_rafraichissementOnglet)->Apply(casZome);
