#ifndef RESSOURCES_H
#define RESSOURCES_H

// Registers every embedded picture and icon; call once before reading one.
void initialiserRessources();

#endif
