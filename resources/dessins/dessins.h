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

// Honeycomb dome
QImage dessinerDomeChevronDeFace(bool pencheAGauche);

// Zome
QImage dessinerZomeLosange();
QImage dessinerZomeTriangle();

// Heli-yurt
QImage dessinerHeliyourtePerche();
QImage dessinerHeliyourteMontantA();
QImage dessinerHeliyourteMontantC();
QImage dessinerHeliyourteCroix();
QImage dessinerHeliyourteTraverse();

// Geodesic dome
QImage dessinerGeodomeFace();
QImage dessinerGeodomeArete();

// Program-wide pictures
QImage dessinerFlecheBoiteOutils();
QImage dessinerBadgeLicence();
QImage dessinerLogo();
QImage dessinerIconeApplication();

#endif
