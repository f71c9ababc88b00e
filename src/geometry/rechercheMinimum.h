#ifndef RECHERCHEMINIMUM_H
#define RECHERCHEMINIMUM_H

// The least of a function of a few real variables without its slope: a
// pattern search from a start, the starts of a search taken best first,
// and points spread evenly over a square to start from.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Every way of moving three or more of n coordinates at once, each by -1
// or +1, the others left: the first coordinate changing fastest.
std::vector<std::vector<int>> sensATroisOuPlus(std::size_t n);

// The i-th point (from 1) of the Halton sequence in n dimensions (six at
// most), each coordinate in [-1, 1]: points spread evenly over the square,
// the same from one computation to the next.
std::vector<double> pointDeHalton(int i, std::size_t n);

// The least of f from x by a pattern search: each coordinate moved by the
// step either way while that does better, and with `diagonales` each two
// coordinates together, the same way or opposite ways, then each three or
// more together, each either way (where the least lies in a fold of f that
// no single coordinate leaves, as where two gaps are both the largest);
// the step halved when nothing does, down to pasFin.
template <typename Fonction>
std::vector<double> chercherMinimum(const Fonction &f, std::vector<double> x, double pas,
                                    double pasFin, bool diagonales = false)
{
    double meilleur = f(x);
    const std::vector<std::vector<int>> plusieurs =
        diagonales ? sensATroisOuPlus(x.size()) : std::vector<std::vector<int>>();
    auto essayer = [&](const std::vector<double> &y) {
        const double v = f(y);
        if (!(v < meilleur))
            return false;
        meilleur = v;
        x = y;
        return true;
    };
    while (pas > pasFin) {
        bool mieux = false;
        for (std::size_t i = 0; i < x.size(); ++i)
            for (double sens : {1.0, -1.0}) {
                std::vector<double> y = x;
                y[i] += sens * pas;
                mieux = essayer(y) || mieux;
            }
        for (std::size_t i = 0; diagonales && i < x.size(); ++i)
            for (std::size_t j = i + 1; j < x.size(); ++j)
                for (double si : {1.0, -1.0})
                    for (double sj : {1.0, -1.0}) {
                        std::vector<double> y = x;
                        y[i] += si * pas;
                        y[j] += sj * pas;
                        mieux = essayer(y) || mieux;
                    }
        for (const std::vector<int> &sens : plusieurs) {
            std::vector<double> y = x;
            for (std::size_t i = 0; i < x.size(); ++i)
                y[i] += sens[i] * pas;
            mieux = essayer(y) || mieux;
        }
        if (!mieux)
            pas *= 0.5;
    }
    return x;
}

// Starting points of a search, each with its value: the best `nombre`
// of them, least first, are handed to `depuis`; past the first `assez`,
// only while `suffit` does not hold.
using departsRecherche = std::vector<std::pair<double, std::vector<double>>>;
template <typename Suffit, typename Depuis>
void depuisLesMeilleurs(departsRecherche &departs, std::size_t nombre, std::size_t assez,
                        const Suffit &suffit, const Depuis &depuis)
{
    nombre = std::min(nombre, departs.size());
    std::partial_sort(departs.begin(), departs.begin() + nombre, departs.end());
    for (std::size_t i = 0; i < nombre && !(i >= assez && suffit()); ++i)
        depuis(departs[i].second);
}

#endif
