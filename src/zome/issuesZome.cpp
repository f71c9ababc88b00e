/*
 * Describes the zome's input boxes as data, each with its range, wording and access to one
 * parameter, so that a generic search can vary them. A set of parameters is judged by
 * causeRefusZome, which applies the plain bounds, then builds a whole zome; an empty answer means
 * accepted. The zome class calls this search to word its own refusals, so the two depend on each
 * other.
 */
#include "issuesZome.h"

#include <QObject>

namespace {

using champ = champIssue<parametresZome>;

champ boite(double minimum, double maximum, int decimales, double parametresZome::*membre,
            QString (*phrase)(const QString &))
{
    return {{minimum, maximum, decimales, phrase},
            [membre](const parametresZome &p) { return p.*membre; },
            [membre](parametresZome &p, double v) { p.*membre = v; }};
}

champ boiteEntiere(double minimum, double maximum, int parametresZome::*membre,
                   QString (*phrase)(const QString &))
{
    // The box has no decimals, so the whole values it holds lose nothing in the cast to int.
    return {{minimum, maximum, 0, phrase},
            [membre](const parametresZome &p) { return double(p.*membre); },
            [membre](parametresZome &p, double v) { p.*membre = int(v); }};
}

QString phraseEchelle(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une échelle de"), v, " m");
}
QString phraseEpaisseur(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("des planches de"), v, " cm ") + QObject::tr("d'épaisseur");
}
QString phraseRetombee(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("des planches de"), v, " cm ") + QObject::tr("de retombée");
}
QString phraseForme(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un nombre de forme de"), v, "");
}
QString phraseRangees(const QString &v)
{
    return v + QStringLiteral(" ") + QObject::tr("rangées");
}
QString phraseOrdre(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un nombre d'ordre de"), v, "");
}

} // namespace

QVector<champIssue<parametresZome>> boitesIssueZome(int methode)
{
    QVector<champ> boites{boite(0, 99.99, 2, &parametresZome::echelle, phraseEchelle)};
    // Without frames the boards never enter the zome's calculation, so changing them could not
    // lift a refusal.
    if (proprietesMethode(methode).cadres)
        boites << boite(0.1, 100, 1, &parametresZome::epaisseurCm, phraseEpaisseur)
               << boite(0.1, 500, 1, &parametresZome::retombeeCm, phraseRetombee);
    boites << boite(0, 99.99, 2, &parametresZome::nombreForme, phraseForme)
           << boiteEntiere(2, 50, &parametresZome::rangees, phraseRangees)
           << boiteEntiere(0, 99, &parametresZome::nombreOrdre, phraseOrdre);
    return boites;
}

QString causeRefusZome(const parametresZome &p)
{
    // These overloads on plain values only compare with bounds; those taking a parametresZome try
    // out zomes through this very function. With order 2 and 5 rows the first two checks both
    // refuse, and the order's title is returned.
    for (const correctionZome &c :
         {verifierOrdreZome(p.nombreOrdre), verifierRangeesZome(p.rangees, p.nombreOrdre),
          verifierNombreFormeZome(p.nombreForme, p.nombreOrdre)})
        if (c.necessaire)
            return c.titre;
    zome z;
    z.setParametres(p);
    // messageZome would start a new search inside the search; raisonDuRefus only names the cause.
    return z.raisonDuRefus();
}

issueParametres<parametresZome> chercherIssueZome(const parametresZome &p)
{
    // Everything but the method keeps its default value; the method must match the one the boxes
    // were chosen for.
    parametresZome depart;
    depart.methode = p.methode;
    return chercherIssue<parametresZome>(boitesIssueZome(p.methode), p, causeRefusZome, depart);
}
