#ifndef ISSUESDOME_H
#define ISSUESDOME_H

#include "issueParametres.h"
#include "parametresDome.h"

// The dome tab's boxes that a way out may change, in the order they are
// tried: the lattice first, then the node distances and the rafters, the
// size of the dome and the rings. The radius only for the non-spherical
// dome, the one that takes it from its box.
QVector<champIssue<parametresDome>> boitesIssueDome(int typeDome);

// The cause of the refusal of the dome that the tab builds from `p`: its
// checks (a tonoo narrower than the ground, a radius that spans the
// profile) refuse what they would correct; empty when it is built.
QString causeRefusDome(const parametresDome &p);

// The radius that the radius check sets where the profile of `p` cannot
// span its chord: the nearest radius at or above the bound, as the box
// holds it, with which the dome is built; where none does, the bound.
double rayonCorrigeDome(const parametresDome &p);

// The boxes whose values `apres` changes from `avant`, named as a sentence
// names them ("le rayon de courbure"), in the order of boitesIssueDome.
QStringList boitesChangeesDome(const parametresDome &avant, const parametresDome &apres);

// The nearest way out of the refusal of the dome built from `p`.
issueParametres<parametresDome> chercherIssueDome(const parametresDome &p);

#endif
