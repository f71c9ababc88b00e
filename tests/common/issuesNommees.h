#ifndef ISSUESNOMMEES_H
#define ISSUESNOMMEES_H

#include "issueParametres.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reads back the way out that a refusal's sentence names: each box whose
// words appear after "par exemple avec", with its figure. The figures are
// written into the typed record; `fautes` lists every figure outside its
// box or not on its box's decimals, and is "aucune issue" when the sentence
// names none.
template <class P> struct issueLue
{
    P valeurs;
    int boites = 0;
    QVector<int> nommees; // the indexes of the boxes named, in the boxes' order
    QVector<QString> figures;
    QStringList fautes;
};

template <class P>
issueLue<P> lireIssue(const QVector<champIssue<P>> &champs, const P &typees, const QString &texte)
{
    issueLue<P> lue;
    lue.valeurs = typees;
    const int debut = texte.indexOf(QStringLiteral("par exemple avec"));
    if (debut < 0) {
        lue.fautes << QStringLiteral("aucune issue : ") + texte;
        return lue;
    }
    const QString issue = texte.mid(debut);
    for (int i = 0; i < champs.size(); ++i) {
        const champIssue<P> &c = champs[i];
        const QString marque = QStringLiteral("\u0001");
        QString motif = QRegularExpression::escape(c.boite.phrase(marque));
        motif.replace(QRegularExpression::escape(marque),
                      QStringLiteral("(-?[0-9]+(?:\\.[0-9]+)?)"));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("(?:^|[ ,])") + motif + QStringLiteral("(?:[ ,.]|$)"))
                .match(issue);
        if (!m.hasMatch())
            continue;
        ++lue.boites;
        lue.nommees << i;
        lue.figures << m.captured(1);
        const double v = m.captured(1).toDouble();
        if (!(v >= c.boite.minimum && v <= c.boite.maximum) || c.boite.valeur(v) != v
            || c.boite.texte(v) != m.captured(1))
            lue.fautes << QStringLiteral("hors de sa case : ") + m.captured(0);
        c.ecrire(lue.valeurs, v);
    }
    if (lue.boites == 0)
        lue.fautes << QStringLiteral("aucune case nommée : ") + texte;
    return lue;
}

#endif
