// Why a dome is refused: the reason of the stage that failed, in French,
// and the way out that names a change of the form's boxes that builds it.

#include "domenidabeille.h"

#include "issuesDome.h"

#include <QObject>

bool domenidabeille::geometrieValide() const
{
    return etat == GeometrieValide;
}

domenidabeille::EtatGeometrie domenidabeille::etatGeometrie() const
{
    return etat;
}

QString domenidabeille::messageGeometrie() const
{
    const QString raison = raisonDuRefus();
    if (raison.isEmpty())
        return raison;
    if (!issueCherchee) {
        issue = chercherIssueDome(saisie).phrase;
        issueCherchee = true;
    }
    if (issue.isEmpty())
        return raison;
    return raison + QStringLiteral(". ") + QObject::tr("Le dôme se construit par exemple avec")
           + QStringLiteral(" ") + issue + QStringLiteral(".");
}

QString domenidabeille::causeDuRefus(const parametresDome &p)
{
    domenidabeille d;
    d.premierChevauchement = true;
    d.setParametres(p);
    return d.etat == ChevronsChevauchants ? QStringLiteral("chevauchement") : d.raisonDuRefus();
}

QString domenidabeille::raisonDuRefus() const
{
    switch (etat) {
    case GeometrieValide:
        return QString();
    case ParametresImpossibles:
        return QObject::tr(
            "Le dôme ne peut pas être construit : il faut au moins un losange par rangée, "
            "une hauteur supérieure à l'épaisseur de la sablière et un tonoo moins large que "
            "le sol");
    case ProfilImpossible:
        return QObject::tr(
            "Le profil du dôme ne peut pas relier la sablière au tonoo avec ce rayon de "
            "courbure");
    case ProfilTropHaut:
        return QObject::tr(
            "Avec ce rayon de courbure, le profil du dôme monte plus haut que le tonoo : "
            "augmentez le rayon de courbure");
    case RangeesImpossibles:
        return QObject::tr(
            "Les rangées de losanges ne descendent pas jusqu'à la sablière : modifiez la "
            "diagonale du dernier losange, la distance noeud / tonoo ou le nombre de losanges");
    case RetombeeTropGrande:
        return QObject::tr(
            "La retombée des chevrons dépasse le rayon de courbure des chevrons : réduisez "
            "la retombée");
    case TonooInaccessible:
        return QObject::tr(
            "Les chevrons du haut n'atteignent pas le tonoo : les losanges sont trop plats, "
            "augmentez la diagonale du dernier losange ou le nombre de losanges");
    case ChevronTropCourt:
        return QObject::tr(
            "Un type de chevron est trop court pour être taillé, ses deux coupes se croisent : "
            "modifiez la diagonale du dernier losange ou la distance noeud / tonoo");
    case ChevronsChevauchants:
        return QObject::tr("Les chevrons de type %1 entreraient de %2 mm dans les chevrons de type "
                           "%3 : modifiez la diagonale du dernier losange, le décalage du noeud ou "
                           "le nombre de losanges")
            .arg(QChar('A' + typeChevauchant))
            .arg(QString::number(1000.0 * profondeurChevauchement, 'f', 1))
            .arg(QChar('A' + typeChevauche));
    case ChevronsImpossibles:
        return QObject::tr(
            "Les chevrons ne peuvent pas être taillés avec ces valeurs : vérifiez le nombre "
            "de losanges, la diagonale du dernier losange, le décalage du noeud et la "
            "retombée des chevrons");
    }
    return QString();
}
