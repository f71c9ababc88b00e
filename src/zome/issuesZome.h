#ifndef ISSUESZOME_H
#define ISSUESZOME_H

#include "issueParametres.h"
#include "zome.h"

// The zome tab's boxes that a way out may change, in the order they are
// tried: the scale, the boards (for a method built of frames, the one that
// uses them), then the shape number, the rows and the order.
QVector<champIssue<parametresZome>> boitesIssueZome(int methode);

// The cause of the refusal of the zome that the tab builds from `p`: its
// checks (order, rows, shape number) refuse what they would correct; empty
// when it is built.
QString causeRefusZome(const parametresZome &p);

// The nearest way out of the refusal of the zome built from `p`.
issueParametres<parametresZome> chercherIssueZome(const parametresZome &p);

#endif
