#ifndef DESSINS_H
#define DESSINS_H

#include <QImage>

// Every picture the program embeds, one function each.

// Honeycomb vault
QImage dessinerVouteChevronDeFace(bool pencheAGauche);
enum class CoupeChevronTronque { DroitBas, DroitHaut, GaucheBas, GaucheHaut, DeuxBouts };
QImage dessinerVouteChevronTronque(CoupeChevronTronque coupe);
QImage dessinerVouteAngleBeta();
QImage dessinerVouteDecalageNoeud();

// The vault's construction guide, each picture at the size the guide shows it.
// The template rafter traced on its plank, with its tracing angle alpha and
// the points farthest from its middle.
QImage dessinerGuideAngleTracage();
// The bevel omega of a rafter end, on the plank and across its thickness.
QImage dessinerGuideAngleCoupe();
// The edge rafters' feet on the top of the sill plate: interval and angle.
QImage dessinerGuideArriveeSabliere();
// Edge rafters fixed on the sill plate, blocked by wedges.
QImage dessinerGuideFixationSabliere();
// A nail-laminated curved edge beam and the edge rafters along it.
QImage dessinerGuideRives();
// Edge rafters fixed on the ridge beam, blocked by wedges.
QImage dessinerGuideFixationFaitiere();
// The edge rafters' tops on the side of the ridge beam: interval and angle.
QImage dessinerGuideArriveeFaitiere();
// A node: the two butt joints at the node offset, their screws and bolts.
QImage dessinerGuideAssemblage();

// Honeycomb dome
QImage dessinerDomeChevronDeFace(bool pencheAGauche, bool pliA = false, bool pliD = false);
QImage dessinerDomeSabliere();

// Zome
QImage dessinerZomeLosange();
QImage dessinerZomeTriangle();
// The construction guide's pictures: two frames joined at the angle beta,
// the top of a timber zome, what the bar method's table measures, and the
// angle Omega of the rows.
QImage dessinerZomeAngle();
QImage dessinerZomeSommet();
QImage dessinerZomeMethode0();
QImage dessinerZomeOmega();

// Heli-yurt
QImage dessinerHeliyourtePerche();
QImage dessinerHeliyourteMontantA();
QImage dessinerHeliyourteMontantC();
QImage dessinerHeliyourteCroix();
QImage dessinerHeliyourteTraverse();
// The construction guide's floor plan, top of a post and crown.
QImage dessinerHeliyourteImplantation();
QImage dessinerHeliyourteAssemblage();
QImage dessinerHeliyourteTonoo();
// The wall cloth with its hems, and the roof cover with its foot band.
QImage dessinerToileMur();
QImage dessinerToileVue();

// Geodesic dome
QImage dessinerGeodomeFace();
QImage dessinerGeodomeArete();

// Program-wide pictures
QImage dessinerFlecheBoiteOutils();
QImage dessinerBadgeLicence();
QImage dessinerLogo();
QImage dessinerIconeApplication();

// The 3D view's buttons: wireframe and solid
QImage dessinerIconeFilaire();
QImage dessinerIconePlein();

#endif
