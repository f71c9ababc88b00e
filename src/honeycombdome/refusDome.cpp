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

// With a way out, the advice of the reason names the boxes the way out
// changes, which are the ones that matter, instead of the boxes that the
// reason alone suggests.
QString domenidabeille::messageGeometrie() const
{
    const QString raison = raisonDuRefus();
    if (raison.isEmpty())
        return raison;
    if (!issueCherchee) {
        const issueParametres<parametresDome> trouvee = chercherIssueDome(saisie);
        issue = trouvee.phrase;
        boitesDeLIssue = boitesChangeesDome(saisie, trouvee.valeurs);
        issueCherchee = true;
    }
    if (issue.isEmpty())
        return raison;
    const QString conseil = conseilDuRefus();
    const QString avecConseil =
        conseil.isEmpty() ? raison
                          : constatDuRefus() + separateurDuConseil() + QObject::tr("modifiez")
                                + QStringLiteral(" ") + rechercheIssue::ensemble(boitesDeLIssue);
    return avecConseil + QStringLiteral(". ") + QObject::tr("Le dôme se construit par exemple avec")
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
    const QString conseil = conseilDuRefus();
    return conseil.isEmpty() ? constatDuRefus()
                             : constatDuRefus() + separateurDuConseil() + conseil;
}

// What is wrong, without the boxes to change.
QString domenidabeille::constatDuRefus() const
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
            "Avec ce rayon de courbure, le profil du dôme monte plus haut que le tonoo");
    case RangeesImpossibles:
        return QObject::tr("Les rangées de losanges ne descendent pas jusqu'à la sablière");
    case RetombeeTropGrande:
        return QObject::tr("La retombée des chevrons dépasse le rayon de courbure des chevrons");
    case TonooInaccessible:
        return QObject::tr(
            "Les chevrons du haut n'atteignent pas le tonoo : les losanges sont trop plats");
    case ChevronTropCourt:
        return QObject::tr(
            "Un type de chevron est trop court pour être taillé, ses deux coupes se croisent");
    case ChevronsChevauchants:
        return QObject::tr("Les chevrons de type %1 entreraient de %2 mm dans les chevrons de type "
                           "%3")
            .arg(QChar('A' + typeChevauchant))
            .arg(QString::number(1000.0 * profondeurChevauchement, 'f', 1))
            .arg(QChar('A' + typeChevauche));
    case ChevronsImpossibles:
        return QObject::tr("Les chevrons ne peuvent pas être taillés avec ces valeurs");
    }
    return QString();
}

// The boxes the reason suggests changing, as it says them; empty where it
// names none.
QString domenidabeille::conseilDuRefus() const
{
    switch (etat) {
    case GeometrieValide:
    case ParametresImpossibles:
    case ProfilImpossible:
        return QString();
    case ProfilTropHaut:
        return QObject::tr("augmentez le rayon de courbure");
    case RangeesImpossibles:
        return QObject::tr("modifiez la diagonale du dernier losange, la distance noeud / tonoo "
                           "ou le nombre de losanges");
    case RetombeeTropGrande:
        return QObject::tr("réduisez la retombée");
    case TonooInaccessible:
        return QObject::tr("augmentez la diagonale du dernier losange ou le nombre de losanges");
    case ChevronTropCourt:
        return QObject::tr("modifiez la diagonale du dernier losange ou la distance noeud / tonoo");
    case ChevronsChevauchants:
        return QObject::tr(
            "modifiez la diagonale du dernier losange, le décalage du noeud ou le nombre de "
            "losanges");
    case ChevronsImpossibles:
        return QObject::tr("vérifiez le nombre de losanges, la diagonale du dernier losange, le "
                           "décalage du noeud et la retombée des chevrons");
    }
    return QString();
}

// What joins the reason and its advice: the reason of the flat rhombi
// already has its colon.
QString domenidabeille::separateurDuConseil() const
{
    return etat == TonooInaccessible ? QStringLiteral(", ") : QStringLiteral(" : ");
}
