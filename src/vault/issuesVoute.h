#ifndef ISSUESVOUTE_H
#define ISSUESVOUTE_H

#include "issueParametres.h"
#include "vouteNidAbeille.h"

// The vault tab's boxes that a way out may change, in the order they are
// tried: the rows and the plank first, then the lattice, the node
// distances, the beams and the size of the vault. The radius only for the
// irregular vault, the ridge only for a vault that has one.
QVector<champIssue<parametresVoute>> boitesIssueVoute(int type);

// The vault as the tab builds it from the values `p`: computed, then, where
// the plank is too narrow for the standard rafter and its box allows a
// wider one, computed again with the width the tab's check sets.
void construireCommeLOnglet(vouteNidAbeille &voute, parametresVoute p);

// The cause of the refusal of the vault that the tab builds from `p`: a
// radius its check would raise refuses it; empty when it is built. A
// plank the search names is the one entered: it is refused where the tab
// would widen it.
QString causeRefusVoute(const parametresVoute &p, double largeurTypee);

// The nearest way out of the refusal of the vault built from `p`.
issueParametres<parametresVoute> chercherIssueVoute(const parametresVoute &p);

#endif
