#ifndef FORMULAIREVOUTE_H
#define FORMULAIREVOUTE_H

// The vault tab's values as the tests of the vault folder feed them, and the
// table of the form's extremes that several of them run over.
#include "verificationsVoute.h"
#include "vouteNidAbeille.h"

#include <QByteArray>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>

namespace essaisVoute {

// The seventeen values of the vault tab, as the widgets show them.
using formulaire = parametresVoute;

// A vault of the form from its seventeen values in the order of
// `setParametres`: type, beta, depth, height, span, radius, rows, then the
// timber sizes and the node distances.
inline formulaire formulaireDe(const std::array<double, 17> &v)
{
    formulaire f;
    f.type = int(v[0]);
    f.beta = v[1];
    f.profondeur = v[2];
    f.hauteur = v[3];
    f.portee = v[4];
    f.rayon = v[5];
    f.rangees = int(v[6]);
    f.epaisseurChevron = v[7];
    f.retombeeChevron = v[8];
    f.epaisseurFaitiere = v[9];
    f.retombeeFaitiere = v[10];
    f.epaisseurRive = v[11];
    f.epaisseurSabliere = v[12];
    f.decalageNoeud = v[13];
    f.distanceNoeudFaitiere = v[14];
    f.distanceNoeudSabliere = v[15];
    f.distanceNoeudRiveGauche = v[16];
    return f;
}

inline void appliquer(vouteNidAbeille &voute, const formulaire &f)
{
    voute.setParametres(f);
}

// What the tab does: compute, and when the plank is too narrow for the
// standard rafter, widen it (within its box, which keeps one decimal) and
// compute again.
inline void appliquerCommeLOnglet(vouteNidAbeille &voute, formulaire f)
{
    appliquer(voute, f);
    const correctionVoute c =
        verifierLargeurPlanche(voute.largeurPlancheNecessaire(), f.retombeeChevron, 500);
    if (c.necessaire) {
        f.retombeeChevron = std::round(c.valeur * 10) / 10;
        appliquer(voute, f);
    }
}

// The main values of a vault of the form, for the messages of the tests.
inline QString nomDuFormulaire(const formulaire &f)
{
    return QStringLiteral("type %1, beta %2, profondeur %3, hauteur %4, portée %5, rayon %6, %7 "
                          "rangées")
        .arg(f.type)
        .arg(f.beta)
        .arg(f.profondeur)
        .arg(f.hauteur)
        .arg(f.portee)
        .arg(f.rayon)
        .arg(f.rangees);
}

// Named rows of form values at the ends of their boxes: every vault type,
// beta, number of rows, depth and timber size at both ends, the other values
// as the form starts; then the span, height, radius and node distances at
// their ends, and a very small vault.
inline QVector<QPair<QByteArray, formulaire>> extremesDuFormulaire()
{
    QVector<QPair<QByteArray, formulaire>> lignes;
    for (int type : {0, 1, 2})
        for (double beta : {5.0, 80.0})
            for (int rangees : {1, 30})
                for (double profondeur : {0.2, 99.99})
                    for (bool boisMaximal : {false, true}) {
                        formulaire f;
                        f.type = type;
                        f.beta = beta;
                        f.rangees = rangees;
                        f.profondeur = profondeur;
                        if (boisMaximal) {
                            f.epaisseurChevron = 100;
                            f.retombeeChevron = 500;
                            f.epaisseurFaitiere = 1000;
                            f.retombeeFaitiere = 100;
                            f.epaisseurRive = 100;
                            f.epaisseurSabliere = 500;
                        } else {
                            f.epaisseurChevron = 0.1;
                            f.retombeeChevron = 0.1;
                            f.epaisseurFaitiere = 0.1;
                            f.retombeeFaitiere = 0.1;
                            f.epaisseurRive = 0.1;
                            f.epaisseurSabliere = 0.1;
                        }
                        lignes.append({QByteArray("type ") + QByteArray::number(type) + ", beta "
                                           + QByteArray::number(beta) + ", "
                                           + QByteArray::number(rangees) + " rangées, profondeur "
                                           + QByteArray::number(profondeur) + ", bois "
                                           + (boisMaximal ? "max" : "min"),
                                       f});
                    }

    QVector<QPair<const char *, formulaire>> autres;
    for (int type : {0, 1, 2}) {
        for (double portee : {0.0, 99.99})
            for (double hauteur : {0.0, 99.99}) {
                formulaire f;
                f.type = type;
                f.portee = portee;
                f.hauteur = hauteur;
                f.rayon = 99.99;
                autres.append({"portée et hauteur", f});
            }
        for (double rayon : {0.0, 99.99}) {
            formulaire f;
            f.type = type;
            f.rayon = rayon;
            autres.append({"rayon", f});
        }
        for (double noeuds : {0.0, 100.0}) {
            formulaire f;
            f.type = type;
            f.decalageNoeud = noeuds;
            f.distanceNoeudFaitiere = noeuds;
            f.distanceNoeudSabliere = noeuds;
            f.distanceNoeudRiveGauche = noeuds;
            autres.append({"noeuds", f});
            f.beta = 5;
            f.rangees = 30;
            f.profondeur = 99.99;
            autres.append({"noeuds, beta 5, 30 rangées", f});
        }
        formulaire petit;
        petit.type = type;
        petit.beta = 5;
        petit.profondeur = 0.2;
        petit.rangees = 30;
        petit.portee = 0.5;
        petit.hauteur = 0.3;
        petit.rayon = 0.5;
        petit.decalageNoeud = 0;
        autres.append({"toute petite voûte", petit});
    }
    for (const auto &autre : autres) {
        const formulaire &f = autre.second;
        lignes.append(
            {QByteArray(autre.first) + ", type " + QByteArray::number(f.type) + ", portée "
                 + QByteArray::number(f.portee) + ", hauteur " + QByteArray::number(f.hauteur)
                 + ", rayon " + QByteArray::number(f.rayon) + ", noeuds "
                 + QByteArray::number(f.decalageNoeud) + ", beta " + QByteArray::number(f.beta),
             f});
    }
    return lignes;
}

} // namespace essaisVoute

Q_DECLARE_METATYPE(parametresVoute)

#endif
