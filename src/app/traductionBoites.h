#ifndef TRADUCTIONBOITES_H
#define TRADUCTIONBOITES_H

// Installs the toolkit's own French translation, so that its dialogs and
// buttons (file dialogs, "Annuler" ...) speak French like the program; the
// program's texts, written in French, are not touched. False, and the
// dialogs in English, when the toolkit's translations are not installed.
// Called once, after the application object is built.
bool installerTraductionBoites();

#endif
