#ifndef VERIFICATIONSVOUTE_H
#define VERIFICATIONSVOUTE_H

#include <QString>

struct parametresVoute;

// A check of the vault tab that found a value to change: the warning to
// show and the value to give the box.
struct correctionVoute
{
    bool necessaire = false;
    double valeur = 0;
    QString titre;
    QString texte;
};

// The arc of an irregular vault passes through the top point, at half the
// ridge thickness from the axis and at the vault's height, and through the
// springing point, at half the span and at the sill's thickness: its radius
// is at least half their distance (metres).
double rayonMinimalVoute(const parametresVoute &p);

// A radius below that minimum is raised to it plus 5 cm, so that the box's
// two decimals still hold more than the minimum; the warning writes the
// minimum rounded up to those two decimals.
correctionVoute verifierRayonVoute(const parametresVoute &p);

// The boards must be wide enough for the standard rafter, which needs
// `largeurNecessaire` metres: a narrower width (in cm) is raised to the
// need plus 10 cm, or to the widest board the box allows (`largeurMaximale`)
// when that is less. When even the widest board is too narrow, nothing is
// to change and the warning says so (necessaire false, texte not empty),
// naming the way out `issue` ("12 rangées") with which the vault builds
// within the form's boxes, when one is given. A need that is not a number
// asks for nothing.
correctionVoute verifierLargeurPlanche(double largeurNecessaire, double largeur,
                                       double largeurMaximale, const QString &issue = QString());

// The warning that tells the width actually set (cm), as the box holds it.
correctionVoute largeurPlancheAugmentee(double largeur);

#endif
