// Times of the honeycomb dome tab answering a refusal: the calculation
// and the sentence with its way out, which is most of the refresh of a
// refused dome, over a grid of refused domes: wide domes of 6 to 25 rhombi
// a row, low and high, on small and large grounds, and the form's corners.
// Each dome of the grid that builds is left out, so that every row is a
// refusal.

#include "domenidabeille.h"
#include "issuesDome.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A dome of the grid: the form's defaults but for these values, the radius
// given as a multiple of the least that spans the profile's chord.
parametresDome domeDeLaGrille(double hauteur, double sol, double tonoo, double rayon, int losanges,
                              double decalage)
{
    parametresDome p;
    p.hauteur = hauteur;
    p.diametreSol = sol;
    p.diametreTonoo = tonoo;
    p.nombreLosanges = losanges;
    p.decalageNoeud = decalage;
    const double corde = std::hypot(0.5 * (sol - tonoo), p.epaisseurSabliere / 100.0 - p.hauteur);
    p.rayonCourbure = std::ceil(rayon * 0.5 * corde * 100.0) / 100.0;
    return p;
}

std::vector<parametresDome> grille()
{
    std::vector<parametresDome> domes;
    for (double hauteur : {2.0, 5.0, 9.0})
        for (double sol : {6.0, 12.0, 24.0})
            for (double tonoo : {1.0, 3.0})
                for (double rayon : {1.05, 1.5, 3.0})
                    for (int losanges : {6, 12, 25})
                        for (double decalage : {0.0, 30.0})
                            domes.push_back(
                                domeDeLaGrille(hauteur, sol, tonoo, rayon, losanges, decalage));
    // The form's corners: the largest dome, the smallest values.
    parametresDome grand;
    grand.hauteur = 99.99;
    grand.diametreSol = 99.99;
    grand.diametreTonoo = 99.98;
    grand.rayonCourbure = 99.99;
    grand.nombreLosanges = 50;
    domes.push_back(grand);
    parametresDome petit;
    petit.nombreLosanges = 1;
    petit.diagonaleDernierLosange = 1;
    petit.decalageNoeud = 0;
    petit.distanceNoeudTonoo = 0;
    domes.push_back(petit);
    parametresDome epais;
    epais.epaisseurChevron = 100;
    epais.retombeeChevron = 500;
    epais.epaisseurSabliere = 500;
    domes.push_back(epais);
    return domes;
}

QString libelle(const parametresDome &p)
{
    return QStringLiteral("H %1 D %2 T %3 R %4 n %5 o %6")
        .arg(p.hauteur)
        .arg(p.diametreSol)
        .arg(p.diametreTonoo)
        .arg(p.rayonCourbure)
        .arg(p.nombreLosanges)
        .arg(p.decalageNoeud);
}

void BM_dome_refus(benchmark::State &etat, parametresDome p)
{
    int caracteres = 0;
    for (auto _ : etat) {
        domenidabeille d;
        d.setParametres(p);
        caracteres = d.messageGeometrie().size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.SetLabel(libelle(p).toStdString());
}

// Only the domes of the grid that the tab refuses, its checks passed.
const bool inscrits = [] {
    int numero = 0;
    for (const parametresDome &p : grille()) {
        if (causeRefusDome(p).isEmpty())
            continue;
        benchmark::RegisterBenchmark(("BM_dome_refus/" + std::to_string(numero++)).c_str(),
                                     BM_dome_refus, p)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
