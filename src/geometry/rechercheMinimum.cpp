#include "rechercheMinimum.h"

std::vector<std::vector<int>> sensATroisOuPlus(std::size_t n)
{
    std::vector<std::vector<int>> sens;
    std::vector<int> s(n, -1);
    while (n >= 3) {
        if (std::count(s.begin(), s.end(), 0) <= int(n) - 3)
            sens.push_back(s);
        std::size_t i = 0;
        while (i < n && s[i] == 1)
            s[i++] = -1;
        if (i == n)
            break;
        ++s[i];
    }
    return sens;
}

// The i-th point (from 1) of the Halton sequence in n dimensions (six at
// most), each coordinate in [-1, 1]: points spread evenly over the square,
// the same from one computation to the next.
std::vector<double> pointDeHalton(int i, std::size_t n)
{
    static const int bases[] = {2, 3, 5, 7, 11, 13};
    std::vector<double> x(n);
    for (std::size_t k = 0; k < n; ++k) {
        double facteur = 1.0, valeur = 0.0;
        for (int reste = i; reste > 0; reste /= bases[k]) {
            facteur /= bases[k];
            valeur += facteur * (reste % bases[k]);
        }
        x[k] = 2.0 * valeur - 1.0;
    }
    return x;
}
