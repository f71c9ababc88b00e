#ifndef ISSUEPARAMETRES_H
#define ISSUEPARAMETRES_H

#include "rechercheIssue.h"

#include <QString>
#include <QVector>

#include <functional>

// The way-out search run on a structure's parameter record P: each box of
// the form that a way out may change reads and writes one field of the
// record, and a trial builds the structure as its tab does from a record.

// One box and the field of P it holds.
template <class P> struct champIssue
{
    boiteIssue boite;
    std::function<double(const P &)> lire;
    std::function<void(P &, double)> ecrire;
};

// The way out found from a record: the record with its changes, and the
// words that name them ("8 rangées et une portée de 9.00 m"); `trouvee`
// false (and the typed record) when none is found.
template <class P> struct issueParametres
{
    bool trouvee = false;
    P valeurs;
    QString phrase;
    int essais = 0;
};

// The nearest way out of the refusal of the structure built from `p`
// (fewest boxes, then least change), else the one from `depart`, values
// known to build (the form's starting values); `cause` gives the cause of
// the refusal of a record, empty when it is built. `avantDepart` runs
// before the way out from `depart` is sought (a bound on the trials'
// cost set afresh, say).
template <class P>
issueParametres<P> chercherIssue(const QVector<champIssue<P>> &champs, const P &p,
                                 const std::function<QString(const P &)> &cause, const P &depart,
                                 int limite = 4000, const std::function<void()> &avantDepart = {})
{
    QVector<boiteIssue> boites;
    QVector<double> valeurs, valeursDepart;
    for (const champIssue<P> &c : champs) {
        boites << c.boite;
        valeurs << c.lire(p);
        valeursDepart << c.lire(depart);
    }
    auto avec = [&champs, p](const QVector<double> &v) {
        P q = p;
        for (int i = 0; i < champs.size(); ++i)
            champs[i].ecrire(q, v[i]);
        return q;
    };
    rechercheIssue recherche(
        boites, valeurs, [&](const QVector<double> &v) { return cause(avec(v)); }, limite);
    issueTrouvee issue = recherche.laPlusProche();
    if (issue.isEmpty()) {
        if (avantDepart)
            avantDepart();
        issue = recherche.depuis(valeursDepart);
    }
    issueParametres<P> resultat;
    resultat.valeurs = p;
    resultat.essais = recherche.essais();
    if (issue.isEmpty())
        return resultat;
    resultat.trouvee = true;
    resultat.valeurs = avec(recherche.valeursAvec(issue));
    resultat.phrase = recherche.phrase(issue);
    return resultat;
}

#endif
