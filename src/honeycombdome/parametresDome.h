#ifndef PARAMETRESDOME_H
#define PARAMETRESDOME_H

#include <QString>

// The dome tab's values in the widgets' units (metres, centimetres, counts,
// the index of the dome type), holding the form's defaults. The calculation
// converts the centimetres.
struct parametresDome
{
    int typeDome = 1;         // 0 spherical, 1 non-spherical
    double hauteur = 5;       // m
    double diametreSol = 9;   // m
    double diametreTonoo = 3; // m
    double rayonCourbure = 4; // m
    int nombreLosanges = 31;
    double diagonaleDernierLosange = 30; // cm
    double epaisseurChevron = 4;         // cm
    double retombeeChevron = 20;         // cm
    double epaisseurTonoo = 10;          // cm
    double retombeeTonoo = 20;           // cm
    double epaisseurSabliere = 4;        // cm
    double decalageNoeud = 6;            // cm
    double distanceNoeudTonoo = 15;      // cm
};

// The outcome of one input check of the dome tab: when the values are
// refused, the warning to show and the value that replaces the one at
// fault, in its widget's unit.
struct verificationDome
{
    bool accepte = true;
    QString titre;
    QString texte;
    double correction = 0.0;
};

// The profile joins the outer edge of the sill ring, at half the ground
// diameter and at the sill's thickness, to the outer edge of the tonoo, at
// half its diameter and at the dome's height: an arc of radius R spans that
// chord d only when d is at most 2R. Refused: the warning gives d / 2
// rounded up to the box's two decimals (no radius the box can hold below
// it passes), the bound held in correction; the tab sets the radius
// nearest it that builds (rayonCorrigeDome).
verificationDome verificationRayonDome(const parametresDome &p);

// The tonoo stands on the dome: it must be narrower than the ground.
// Refused: the diameter just changed (the ground's when solModifie) moves
// 0.5 m away from the other one.
verificationDome verificationDiametresDome(const parametresDome &p, bool solModifie);

#endif
