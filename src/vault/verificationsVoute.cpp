/*
 * Compares a vault's arc radius and board width with what its geometry needs, and returns each
 * outcome as a value to set plus a warning. The radius check fills both at once, while the width
 * check gives only the value and largeurPlancheAugmentee words its warning separately.
 */
#include "verificationsVoute.h"

#include "rapport.h"
#include "vouteNidAbeille.h"

#include <QObject>

#include <algorithm>
#include <cmath>

double rayonMinimalVoute(const parametresVoute &p)
{
    // Span and height are in metres, thicknesses in centimetres, so dividing by 200 gives half the
    // ridge in metres. Span 8, height 3, ridge 10 and sill 20 give sides of 3.95 and 2.8, a
    // distance of 4.84 and a minimum radius of 2.42.
    const double d = std::sqrt(std::pow(p.portee * 0.5 - p.epaisseurFaitiere / 200, 2)
                               + std::pow(p.epaisseurSabliere / 100 - p.hauteur, 2));
    return d * 0.5;
}

correctionVoute verifierRayonVoute(const parametresVoute &p)
{
    correctionVoute c;
    const double minimum = rayonMinimalVoute(p);
    // Written as a negation so that a minimum or radius that is not a number asks for no
    // correction; a radius equal to the minimum passes.
    if (!(2 * minimum > 2 * p.rayon))
        return c;
    c.necessaire = true;
    c.valeur = minimum + 0.05;
    c.titre = QObject::tr("Rayon de courbure trop faible");
    c.texte = QObject::tr("Le rayon de courbure ne peut être inférieur à ")
              + rapport::nombreParExces(minimum, 2) + QStringLiteral(" m.");
    return c;
}

correctionVoute verifierLargeurPlanche(double largeurNecessaire, double largeur,
                                       double largeurMaximale, const QString &issue)
{
    correctionVoute c;
    const double besoin = largeurNecessaire * 100;
    if (!(besoin > largeur))
        return c;
    // Must come before the capping below, which would otherwise propose the widest board although
    // it is still too narrow.
    if (besoin > largeurMaximale) {
        c.titre = QObject::tr("Largeur des planches insuffisante");
        c.texte =
            QObject::tr("Les chevrons voulus ne peuvent pas être taillés dans la planche la plus "
                        "large que permet l'onglet de paramètres <bois>")
            + QStringLiteral(" (") + rapport::nombre(largeurMaximale, 1) + QStringLiteral(" cm).");
        if (!issue.isEmpty())
            c.texte += QStringLiteral(" ") + QObject::tr("La voûte se construit par exemple avec")
                       + QStringLiteral(" ") + issue + QStringLiteral(".");
        return c;
    }
    c.necessaire = true;
    // A need of 18 cm gives 28, or 22 when the widest board is 22.
    c.valeur = std::min(besoin + 10, largeurMaximale);
    return c;
}

// Compares nothing: necessaire is set whatever the width, so call it only once a width has been
// raised.
correctionVoute largeurPlancheAugmentee(double largeur)
{
    correctionVoute c;
    c.necessaire = true;
    c.valeur = largeur;
    c.titre = QObject::tr("Modification de la largeur des planches");
    c.texte =
        QObject::tr("Afin de pouvoir tailler les chevrons voulus, le programme a automatiquement "
                    "augmenté la valeur <largeur planche> à")
        + QStringLiteral(" ") + rapport::nombre(largeur, 1) + QStringLiteral(" cm ")
        + QObject::tr("dans l'onglet de paramètres <bois>") + QStringLiteral(".");
    return c;
}
