#ifndef INDEXENTIERS_H
#define INDEXENTIERS_H

#include <cstdint>
#include <vector>

// A table from non-negative 64-bit keys to ids, open addressing in two flat
// arrays: the look-ups of the geodesic calculation, hundreds of thousands
// of entries, without one allocation per entry. An entry, once made, keeps
// its id unless its place is written through.
class indexEntiers
{
public:
    void vider()
    {
        cles.clear();
        valeurs.clear();
        nombre = 0;
    }

    // Room for n entries without growing.
    void reserver(std::size_t n)
    {
        if (2 * n > cles.size())
            agrandir(2 * n);
    }

    // The id of the key, -1 when absent.
    int trouver(long long cle) const
    {
        if (cles.empty())
            return -1;
        for (std::size_t k = case0(cle);; k = (k + 1) & masque()) {
            if (cles[k] == cle)
                return valeurs[k];
            if (cles[k] == vide)
                return -1;
        }
    }

    // The id of the key, entered as `valeur` when absent.
    int &place(long long cle, int valeur)
    {
        if (2 * (nombre + 1) > cles.size())
            agrandir(2 * (nombre + 1));
        std::size_t k = case0(cle);
        while (cles[k] != cle && cles[k] != vide)
            k = (k + 1) & masque();
        if (cles[k] == vide) {
            cles[k] = cle;
            valeurs[k] = valeur;
            ++nombre;
        }
        return valeurs[k];
    }

private:
    static constexpr long long vide = -1;

    std::size_t masque() const { return cles.size() - 1; }
    std::size_t case0(long long cle) const
    {
        return std::size_t((std::uint64_t(cle) * 0x9E3779B97F4A7C15ull) >> 20) & masque();
    }

    // At least `cases` places, a power of two, the entries placed again.
    void agrandir(std::size_t cases)
    {
        std::size_t taille = 16;
        while (taille < cases)
            taille *= 2;
        std::vector<long long> anciennesCles(taille, vide);
        std::vector<int> anciennesValeurs(taille, -1);
        anciennesCles.swap(cles);
        anciennesValeurs.swap(valeurs);
        nombre = 0;
        for (std::size_t k = 0; k < anciennesCles.size(); ++k)
            if (anciennesCles[k] != vide)
                place(anciennesCles[k], anciennesValeurs[k]);
    }

    std::vector<long long> cles;
    std::vector<int> valeurs;
    std::size_t nombre = 0;
};

#endif
