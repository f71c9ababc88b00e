#ifndef FORCEBRUTE_H
#define FORCEBRUTE_H

#include "rechercheIssue.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

// The nearest way out of a refusal found by trying values, against which
// the search's own is measured: every value of every box alone, nearest
// first; then every two boxes, one at values spread over its box, the other
// at its nearest such value that then builds, first far apart, then, nearer
// than the nearest so found, close together; then every three so, two of
// them far apart. Values spread over a box are every value of a box of few
// values, else those whose distances from the typed value grow by a ratio
// from one step, and the box's ends. The size of a way out is the sum of
// its changes, each against its box's range, as the search measures it.
namespace forceBrute {

struct issue
{
    int boites = 99; // 99: none found
    double ecart = 0;
    QVector<double> valeurs;
    int essais = 0;
};

// Whether a way out of `boitesA` boxes and size `ecartA` is nearer than one
// of `boitesB` boxes and size `ecartB`.
inline bool plusPres(int boitesA, double ecartA, int boitesB, double ecartB)
{
    return boitesA < boitesB || (boitesA == boitesB && ecartA < ecartB);
}

// The way out from the values `typees` to `valeurs`: the boxes it changes
// and the size of its change; `libre`, when given, a box left out of it.
inline issue entre(const QVector<boiteIssue> &boites, const QVector<double> &typees,
                   const QVector<double> &valeurs, int libre = -1)
{
    issue t{0, 0, valeurs};
    for (int i = 0; i < boites.size(); ++i)
        if (i != libre && std::fabs(valeurs[i] - typees[i]) > 0.5 * boites[i].pas()) {
            ++t.boites;
            t.ecart += std::fabs(valeurs[i] - typees[i]) / (boites[i].maximum - boites[i].minimum);
        }
    return t;
}

// Whether the way out named is as near as the one found by trying: in no
// more boxes, and where in as many, within a quarter more of its change.
inline bool assezPres(const issue &nommee, const issue &brute)
{
    return nommee.boites < brute.boites
           || (nommee.boites == brute.boites && nommee.ecart <= 1.25 * brute.ecart + 1e-12);
}

struct valeurBoite
{
    double valeur;
    double ecart;
};

inline QVector<valeurBoite> lesPlusPresDAbord(QVector<valeurBoite> valeurs)
{
    std::stable_sort(valeurs.begin(), valeurs.end(),
                     [](const valeurBoite &x, const valeurBoite &y) { return x.ecart < y.ecart; });
    return valeurs;
}

// Every value of box b but the typed one, nearest first.
inline QVector<valeurBoite> toutesLesValeurs(const boiteIssue &b, double typee)
{
    QVector<valeurBoite> valeurs;
    const double etendue = b.maximum - b.minimum;
    const int n = int(std::lround(etendue / b.pas()));
    for (int k = 0; k <= n; ++k) {
        const double v = b.valeur(b.minimum + k * b.pas());
        if (std::fabs(v - typee) > 0.5 * b.pas())
            valeurs << valeurBoite{v, etendue > 0 ? std::fabs(v - typee) / etendue : 0};
    }
    return lesPlusPresDAbord(valeurs);
}

// Values spread over box b, nearest first: every value of a box of no more
// than `peuNombreuses` values, else those at distances from the typed value
// growing by the ratio `raison` from one step, and the box's ends.
inline QVector<valeurBoite> valeursEspacees(const boiteIssue &b, double typee, double raison,
                                            int peuNombreuses)
{
    const double etendue = b.maximum - b.minimum;
    if (etendue / b.pas() <= peuNombreuses + 0.5)
        return toutesLesValeurs(b, typee);
    QVector<double> x{b.minimum, b.maximum};
    for (double d = b.pas(); d < etendue + b.pas(); d = std::max(d * raison, d + b.pas()))
        for (double s : {-1.0, 1.0}) {
            const double v = b.valeur(typee + s * d);
            if (v >= b.minimum - 0.5 * b.pas() && v <= b.maximum + 0.5 * b.pas())
                x << v;
        }
    std::sort(x.begin(), x.end());
    QVector<valeurBoite> valeurs;
    for (int k = 0; k < x.size(); ++k)
        if ((k == 0 || x[k] - x[k - 1] > 0.5 * b.pas()) && std::fabs(x[k] - typee) > 0.5 * b.pas())
            valeurs << valeurBoite{x[k], std::fabs(x[k] - typee) / etendue};
    return lesPlusPresDAbord(valeurs);
}

// The nearest way out found so, of no more than `boitesAuPlus` boxes, in
// no more than about `plafond` trials; `construit` says whether the
// structure is built from one value per box, in the boxes' order.
inline issue chercher(const QVector<boiteIssue> &boites, const QVector<double> &typees,
                      const std::function<bool(const QVector<double> &)> &construit,
                      int boitesAuPlus = 3, int plafond = 400000)
{
    const int n = boites.size();
    QVector<QVector<valeurBoite>> toutes, espacees, rares;
    for (int i = 0; i < n; ++i) {
        toutes << toutesLesValeurs(boites[i], typees[i]);
        espacees << valeursEspacees(boites[i], typees[i], 1.1, 120);
        rares << valeursEspacees(boites[i], typees[i], 1.5, 12);
    }
    issue meilleure;
    std::map<QVector<double>, bool> connus;
    const auto garder = [&](const QVector<double> &v, int nombre, double ecart) {
        if (!plusPres(nombre, ecart, meilleure.boites, meilleure.ecart))
            return false;
        auto c = connus.find(v);
        if (c == connus.end()) {
            ++meilleure.essais;
            c = connus.emplace(v, construit(v)).first;
        }
        if (!c->second)
            return false;
        meilleure = {nombre, ecart, v, meilleure.essais};
        return true;
    };
    // One box: every value of every box, nearest first.
    struct valeurDe
    {
        int boite;
        valeurBoite v;
    };
    QVector<valeurDe> seules;
    for (int i = 0; i < n; ++i)
        for (const valeurBoite &v : toutes[i])
            seules << valeurDe{i, v};
    std::stable_sort(seules.begin(), seules.end(),
                     [](const valeurDe &x, const valeurDe &y) { return x.v.ecart < y.v.ecart; });
    for (const valeurDe &s : seules) {
        QVector<double> v = typees;
        v[s.boite] = s.v.valeur;
        if (garder(v, 1, s.v.ecart))
            return meilleure;
    }
    // The last box of a way out at its nearest value among `valeurs` that
    // builds with the values `v`, while nearer than the best.
    const auto completer = [&](QVector<double> v, int nombre, double ecartFixe, int j,
                               const QVector<valeurBoite> &valeurs) {
        for (const valeurBoite &b : valeurs) {
            if (!plusPres(nombre, ecartFixe + b.ecart, meilleure.boites, meilleure.ecart))
                return;
            v[j] = b.valeur;
            if (garder(v, nombre, ecartFixe + b.ecart))
                return;
        }
    };
    // Ways out of `nombre` boxes: all but the last at values of `ancres`,
    // nearest first, the last completed from `grille`.
    struct ancre
    {
        QVector<int> boites;
        QVector<double> valeurs;
        double ecart;
    };
    const auto plusieurs = [&](int nombre, const QVector<QVector<valeurBoite>> &ancres,
                               const QVector<QVector<valeurBoite>> &grille) {
        QVector<ancre> debuts{ancre{{}, {}, 0}};
        for (int k = 1; k < nombre; ++k) {
            QVector<ancre> suivants;
            for (const ancre &d : debuts)
                for (int i = d.boites.isEmpty() ? 0 : d.boites.last() + 1; i < n; ++i)
                    for (const valeurBoite &a : ancres[i])
                        suivants << ancre{QVector<int>(d.boites) << i,
                                          QVector<double>(d.valeurs) << a.valeur,
                                          d.ecart + a.ecart};
            debuts = suivants;
        }
        std::stable_sort(debuts.begin(), debuts.end(),
                         [](const ancre &x, const ancre &y) { return x.ecart < y.ecart; });
        for (const ancre &d : debuts) {
            if (!plusPres(nombre, d.ecart, meilleure.boites, meilleure.ecart)
                || meilleure.essais > plafond)
                return;
            QVector<double> v = typees;
            for (int k = 0; k < d.boites.size(); ++k)
                v[d.boites[k]] = d.valeurs[k];
            for (int j = 0; j < n; ++j)
                if (!d.boites.contains(j))
                    completer(v, nombre, d.ecart, j, grille[j]);
        }
    };
    for (int nombre = 2; nombre <= boitesAuPlus && meilleure.boites >= nombre; ++nombre) {
        plusieurs(nombre, rares, rares);
        if (meilleure.boites == nombre)
            plusieurs(nombre, nombre == 2 ? espacees : rares, espacees);
    }
    return meilleure;
}

} // namespace forceBrute

#endif
