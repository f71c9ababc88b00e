#include "issuesVoute.h"

#include "verificationsVoute.h"

#include <QObject>

#include <cmath>
#include <limits>

namespace {

using champ = champIssue<parametresVoute>;

// The widest plank the tab's box holds (cm).
constexpr double largeurMaximale = 500;

// The trials a search of several boxes may make. The work its trials may
// do, in the units the vault counts (a cut of a rafter's faces takes some
// microseconds, of its solid some more), and a trial's own: past it, every
// further trial counts as refused, so that no search runs on, and the way
// out is the one from the form's starting values, whose trials may do as
// much again.
constexpr int essaisIssueVoute = 800;
constexpr double travailIssueVoute = 16000;
constexpr double travailEssaiVoute = 1;

// The cause of the refusal of the vault the tab builds from `p` (see
// causeRefusVoute), computed within the work `permis`: the work done, and
// whether the computation stopped at that bound.
struct essaiVoute
{
    QString cause;
    double travail = travailEssaiVoute;
    bool tropCouteux = false;
};

essaiVoute essayerVoute(const parametresVoute &p, double largeurTypee, double permis)
{
    essaiVoute e;
    if (p.type == 2 && verifierRayonVoute(p).necessaire) {
        e.cause = verifierRayonVoute(p).titre;
        return e;
    }
    vouteNidAbeille voute;
    voute.limiterTravail(permis);
    voute.setParametres(p);
    e.travail += voute.travail();
    const correctionVoute c = verifierLargeurPlanche(voute.largeurPlancheNecessaire(),
                                                     p.retombeeChevron, largeurMaximale);
    if (c.necessaire && !voute.tropCouteux()) {
        if (p.retombeeChevron != largeurTypee) {
            e.cause = QObject::tr("Largeur des planches insuffisante");
            return e;
        }
        parametresVoute q = p;
        q.retombeeChevron = std::round(c.valeur * 10) / 10;
        voute.limiterTravail(permis - e.travail);
        voute.setParametres(q);
        e.travail += voute.travail();
    }
    e.tropCouteux = voute.tropCouteux();
    e.cause = voute.raisonDuRefus();
    return e;
}

champ boite(double minimum, double maximum, int decimales, double parametresVoute::*membre,
            QString (*phrase)(const QString &))
{
    return {{minimum, maximum, decimales, phrase},
            [membre](const parametresVoute &p) { return p.*membre; },
            [membre](parametresVoute &p, double v) { p.*membre = v; }};
}

champ boiteEntiere(double minimum, double maximum, int parametresVoute::*membre,
                   QString (*phrase)(const QString &))
{
    return {{minimum, maximum, 0, phrase},
            [membre](const parametresVoute &p) { return double(p.*membre); },
            [membre](parametresVoute &p, double v) { p.*membre = int(v); }};
}

QString phraseRangees(const QString &v)
{
    return v + QStringLiteral(" ") + QObject::tr("rangées");
}
QString phraseLargeur(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("des planches de"), v, " cm ") + QObject::tr("de largeur");
}
QString phraseBeta(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un angle Beta des losanges de"), v, "°");
}
QString phraseEpaisseurChevron(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("des chevrons de"), v, " cm ") + QObject::tr("d'épaisseur");
}
QString phraseDecalage(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un décalage du noeud de"), v, " cm");
}
QString phraseNoeudSabliere(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une distance noeud / sablière de"), v, " cm");
}
QString phraseNoeudFaitiere(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une distance noeud / faîtière de"), v, " cm");
}
QString phraseNoeudRive(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une distance noeud / rive gauche de"), v, " cm");
}
QString phraseRive(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("des rives de"), v, " cm ") + QObject::tr("d'épaisseur");
}
QString phraseSabliere(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("des sablières de"), v, " cm ") + QObject::tr("d'épaisseur");
}
QString phraseFaitiere(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une faîtière de"), v, " cm ") + QObject::tr("d'épaisseur");
}
QString phraseProfondeur(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une profondeur de"), v, " m");
}
QString phraseHauteur(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une hauteur de"), v, " m");
}
QString phrasePortee(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("une portée de"), v, " m");
}
QString phraseRayon(const QString &v)
{
    return phraseAvecUnite(QT_TR_NOOP("un rayon de courbure de"), v, " m");
}

// Values known to build from which a way out is sought where the search
// finds none: the form's starting values of the type, with the plank the
// tab widens for them. The values of `p` that no box of a way out names
// stay: a vault without ridge keeps its ridge thickness, whose box is
// disabled, and where its starting vault does not stand with it, the
// vault is made larger until it does.
parametresVoute departVoute(const parametresVoute &p)
{
    parametresVoute depart;
    for (double echelle : {1, 2, 4, 8, 12}) {
        parametresVoute d;
        d.type = p.type;
        d.retombeeFaitiere = p.retombeeFaitiere;
        if (p.type == 1) {
            d.epaisseurFaitiere = p.epaisseurFaitiere;
            d.distanceNoeudFaitiere = p.distanceNoeudFaitiere;
        }
        d.portee = std::min(d.portee * echelle, 99.99);
        d.hauteur = std::min(d.hauteur * echelle, 99.99);
        vouteNidAbeille voute;
        construireCommeLOnglet(voute, d);
        depart = voute.parametres();
        if (voute.geometrieValide())
            break;
    }
    return depart;
}

} // namespace

QVector<champIssue<parametresVoute>> boitesIssueVoute(int type)
{
    QVector<champ> boites{
        boiteEntiere(1, 30, &parametresVoute::rangees, phraseRangees),
        boite(0.1, largeurMaximale, 1, &parametresVoute::retombeeChevron, phraseLargeur),
        {{5, 80, 0, phraseBeta},
         [](const parametresVoute &p) { return p.beta; },
         [](parametresVoute &p, double v) { p.beta = v; }},
        boite(0.1, 100, 1, &parametresVoute::epaisseurChevron, phraseEpaisseurChevron),
        boite(0, 100, 1, &parametresVoute::decalageNoeud, phraseDecalage),
        boite(0, 100, 1, &parametresVoute::distanceNoeudSabliere, phraseNoeudSabliere)};
    if (type != 1)
        boites << boite(0, 100, 1, &parametresVoute::distanceNoeudFaitiere, phraseNoeudFaitiere);
    boites << boite(0, 100, 1, &parametresVoute::distanceNoeudRiveGauche, phraseNoeudRive)
           << boite(0.1, 100, 1, &parametresVoute::epaisseurRive, phraseRive)
           << boite(0.1, 500, 1, &parametresVoute::epaisseurSabliere, phraseSabliere);
    if (type != 1)
        boites << boite(0.1, 1000, 1, &parametresVoute::epaisseurFaitiere, phraseFaitiere);
    boites << boite(0.2, 99.99, 2, &parametresVoute::profondeur, phraseProfondeur)
           << boite(0, 99.99, 2, &parametresVoute::hauteur, phraseHauteur)
           << boite(0, 99.99, 2, &parametresVoute::portee, phrasePortee);
    if (type == 2)
        boites << boite(0, 99.99, 2, &parametresVoute::rayon, phraseRayon);
    return boites;
}

void construireCommeLOnglet(vouteNidAbeille &voute, parametresVoute p)
{
    voute.setParametres(p);
    const correctionVoute c = verifierLargeurPlanche(voute.largeurPlancheNecessaire(),
                                                     p.retombeeChevron, largeurMaximale);
    if (!c.necessaire)
        return;
    p.retombeeChevron = std::round(c.valeur * 10) / 10;
    voute.setParametres(p);
}

QString causeRefusVoute(const parametresVoute &p, double largeurTypee)
{
    return essayerVoute(p, largeurTypee, std::numeric_limits<double>::infinity()).cause;
}

issueParametres<parametresVoute> chercherIssueVoute(const parametresVoute &p)
{
    // Values with which only the plank is too narrow, fed to the
    // calculation without the tab: the tab's own width builds the vault.
    vouteNidAbeille commeLOnglet;
    construireCommeLOnglet(commeLOnglet, p);
    if (commeLOnglet.geometrieValide()) {
        issueParametres<parametresVoute> issue;
        issue.trouvee = true;
        issue.valeurs = commeLOnglet.parametres();
        issue.phrase = phraseLargeur(QString::number(issue.valeurs.retombeeChevron, 'f', 1));
        return issue;
    }
    const parametresVoute depart = departVoute(p);
    const double largeur = p.retombeeChevron;
    double travail = 0;
    return chercherIssue<parametresVoute>(
        boitesIssueVoute(p.type), p,
        [largeur, &travail](const parametresVoute &q) {
            if (travail >= travailIssueVoute)
                return QObject::tr("recherche épuisée");
            const essaiVoute e = essayerVoute(q, largeur, travailIssueVoute - travail);
            travail += e.travail;
            return e.tropCouteux ? QObject::tr("recherche épuisée") : e.cause;
        },
        depart, essaisIssueVoute, [&travail] { travail = 0; });
}
