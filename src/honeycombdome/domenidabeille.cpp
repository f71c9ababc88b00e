// The honeycomb dome's calculation: the values set, the stages run in turn
// (the profile and rows in profilDome.cpp, the rafter types in
// chevronsDome.cpp), what is kept of a computation that fails, and the
// dome's sizes and rings as readers take them.

#include "chevronDome.h"

#include <algorithm>
#include <cmath>

#include "geometrie.h"

using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;
using namespace calculDome;

domenidabeille::domenidabeille() = default;

void domenidabeille::setParametres(int typeDome, double hauteur, double diametreSol,
                                   double diametreTonoo, double rayonCourbure, int nombreLosanges,
                                   double diagonaleDernierLosange, double epaisseurChevron,
                                   double retombeeChevron, double epaisseurTonoo,
                                   double retombeeTonoo, double epaisseurSabliere,
                                   double decalageNoeud, double distanceNoeudTonoo)
{
    parametresDome p;
    p.typeDome = typeDome;
    p.hauteur = hauteur;
    p.diametreSol = diametreSol;
    p.diametreTonoo = diametreTonoo;
    p.rayonCourbure = rayonCourbure;
    p.nombreLosanges = nombreLosanges;
    p.diagonaleDernierLosange = diagonaleDernierLosange;
    p.epaisseurChevron = epaisseurChevron;
    p.retombeeChevron = retombeeChevron;
    p.epaisseurTonoo = epaisseurTonoo;
    p.retombeeTonoo = retombeeTonoo;
    p.epaisseurSabliere = epaisseurSabliere;
    p.decalageNoeud = decalageNoeud;
    p.distanceNoeudTonoo = distanceNoeudTonoo;
    setParametres(p);
}

void domenidabeille::setParametres(const parametresDome &p)
{
    saisie = p;
    hauteur = p.hauteur;
    diametreSol = p.diametreSol;
    diametreTonoo = p.diametreTonoo;
    typeDome = p.typeDome;
    diametreInterieurSabliere = p.diametreSol - 0.2;
    rayonCourbure = p.rayonCourbure;
    nombreLosanges = p.nombreLosanges;
    epaisseurChevron = p.epaisseurChevron / 100.0;
    retombeeChevron = p.retombeeChevron / 100.0;
    epaisseurTonoo = p.epaisseurTonoo / 100.0;
    retombeeTonoo = p.retombeeTonoo / 100.0;
    epaisseurSabliere = p.epaisseurSabliere / 100.0;
    decalageNoeud = p.decalageNoeud / 100.0;
    diagonaleDernierLosange = p.diagonaleDernierLosange / 100.0;
    distanceNoeudTonoo = p.distanceNoeudTonoo / 100.0;
    calculer();
}

// The profile and the rows, then one rafter type per row and its board. The
// computation stops at the first stage that cannot be built, leaving every
// result empty or zero.
void domenidabeille::calculer()
{
    reinitialiserResultats();
    if (nombreLosanges < 1 || !(hauteur > epaisseurSabliere) || !(diametreTonoo < diametreSol)
        || !(diametreTonoo >= 0.0)) {
        abandonner(ParametresImpossibles);
        return;
    }
    if (!calculerProfil()) {
        abandonner(ProfilImpossible);
        return;
    }
    // A profile that goes over its top before it comes back in to the
    // crown edge is built when its rows work out; when they do not, that
    // profile is the reason, which a larger radius flattens.
    if (!calculerAnglesRangees()) {
        abandonner(angleTonoo > PI_SUR_2 ? ProfilTropHaut : RangeesImpossibles);
        return;
    }
    if (!calculerRangees()) {
        abandonner(ChevronsImpossibles);
        return;
    }
    memoireTetes memoire;
    const EtatGeometrie etatChevrons = calculerTypesChevrons(memoire, rechercheTetes(), false);
    if (etatChevrons != GeometrieValide) {
        abandonner(etatChevrons);
        return;
    }
    if (!resultatsFinis()) {
        abandonner(ChevronsImpossibles);
        return;
    }
    etat = GeometrieValide;
    if (derniereRecherche.auDelaDuCentimetre && !premierChevauchement)
        chercherMieuxLesTetes(memoire);
}

// A dome built with a head on the tonoo left more than a centimetre off
// the ring beyond its edges' course is reckoned again seeking that head's
// cuts from starts spread over their tilts too: a search too costly for
// the many domes the way out of a refusal tries, which only ask whether a
// dome builds. The new reckoning is kept only where it builds too, with no
// rafter in another before any cut is sought again, so that whether a
// dome builds never depends on it and no head comes out worse.
void domenidabeille::chercherMieuxLesTetes(memoireTetes &memoire)
{
    const QVector<typeChevronDome> types = typesDeChevrons;
    const double sabliere = diametreInterieurSabliere;
    const int chevauchant = typeChevauchant, chevauche = typeChevauche;
    const double profondeur = profondeurChevauchement;
    const rechercheTetes r = derniereRecherche;
    const bool construit =
        calculerTypesChevrons(memoire, r, true) == GeometrieValide && resultatsFinis();
    typeChevauchant = chevauchant;
    typeChevauche = chevauche;
    profondeurChevauchement = profondeur;
    if (construit)
        return;
    typesDeChevrons = types;
    diametreInterieurSabliere = sabliere;
}

void domenidabeille::reinitialiserResultats()
{
    centreProfil = QVector2D();
    centreProfil3D = QVector3D();
    abscisseCentre = 0.0;
    hauteurCentre = 0.0;
    angleSabliere = 0.0;
    angleTonoo = 0.0;
    angleArc = 0.0;
    longueurArc = 0.0;
    demiPasAngulaire = 0.0;
    pasAngulaire = 0.0;
    anglesRangees.clear();
    rangees.clear();
    typesDeChevrons.clear();
    typeChevauchant = typeChevauche = 0;
    profondeurChevauchement = 0.0;
    derniereRecherche = rechercheTetes();
    etat = GeometrieValide;
    issueCherchee = false;
    issue.clear();
    boitesDeLIssue.clear();
}

// Nothing of a computation that failed is kept: the results are those of a
// dome without profile, and the sill ring keeps the setter's inner diameter.
// The reason is that of the stage that failed.
void domenidabeille::abandonner(EtatGeometrie etatFinal)
{
    const double rayonDonne = rayonCourbure;
    const int chevauchant = typeChevauchant, chevauche = typeChevauche;
    const double profondeur = profondeurChevauchement;
    reinitialiserResultats();
    typeChevauchant = chevauchant;
    typeChevauche = chevauche;
    profondeurChevauchement = profondeur;
    rayonCourbure = estFini(rayonDonne) ? rayonDonne : 0.0;
    diametreInterieurSabliere = std::max(0.0, diametreSol - 0.2);
    etat = etatFinal;
}

double domenidabeille::volume() const
{
    if (!geometrieValide())
        return 0.0;
    const double R = rayonCourbure;
    const double cx = centreProfil.x();
    const double as = angleSabliere;
    const double at = angleTonoo;
    const double rayonSol = diametreSol / 2.0;
    const double S = epaisseurSabliere;
    return PI * rayonSol * rayonSol * S + PI * R * cx * cx * (std::sin(at) - std::sin(as))
           + PI * cx * R * R
                 * ((std::sin(at) * std::cos(at) + at) - (std::sin(as) * std::cos(as) + as))
           + PI * R * R * R / 3.0
                 * ((std::cos(at) * std::cos(at) * std::sin(at) + 2.0 * std::sin(at))
                    - (std::cos(as) * std::cos(as) * std::sin(as) + 2.0 * std::sin(as)));
}

double domenidabeille::surfaceDeToit() const
{
    if (!geometrieValide())
        return 0.0;
    const double R = rayonCourbure;
    const double cx = centreProfil.x();
    return DEUX_PI * R * R * (std::sin(angleTonoo) - std::sin(angleSabliere))
           + DEUX_PI * R * cx * (angleTonoo - angleSabliere) + PI * diametreSol * epaisseurSabliere;
}

double domenidabeille::surfaceAuSol() const
{
    return (diametreSol / 2.0) * (diametreSol / 2.0) * PI;
}

QVector3D domenidabeille::pointSurface(double angleMeridien, double azimut) const
{
    return pointExact(angleMeridien, azimut).enSimple();
}

int domenidabeille::nombreTypesChevrons() const
{
    return typesDeChevrons.size();
}

int domenidabeille::chevronPencheAGauche(int i) const
{
    if (i < 0 || i >= typesDeChevrons.size())
        return 0;
    return typesDeChevrons[i].pencheAGauche;
}

void domenidabeille::typesChevrons(QVector<typeChevronDome> &resultat) const
{
    resultat.clear();
    resultat = typesDeChevrons;
}

anneauxDome domenidabeille::anneaux() const
{
    anneauxDome a;
    a.diametreSol = float(diametreSol);
    a.epaisseurSabliere = float(epaisseurSabliere);
    a.diametreInterieurSabliere = float(diametreInterieurSabliere);
    a.diametreTonoo = float(diametreTonoo);
    a.epaisseurTonoo = float(epaisseurTonoo);
    a.retombeeTonoo = float(retombeeTonoo);
    a.nombreLosanges = float(nombreLosanges);
    a.hauteur = float(hauteur);
    return a;
}

void domenidabeille::donneesAnneaux(QVector<QVector3D> &resultat) const
{
    const anneauxDome a = anneaux();
    resultat.append(QVector3D(a.diametreSol, a.epaisseurSabliere, a.diametreInterieurSabliere));
    resultat.append(QVector3D(a.diametreTonoo, a.epaisseurTonoo, a.retombeeTonoo));
    resultat.append(QVector3D(a.nombreLosanges, a.hauteur, 0.0f));
}

typeChevronDome domenidabeille::tournerTypeChevron(typeChevronDome modele, double angle) const
{
    typeChevronDome tourne;
    tourne.milieuFace1 = tournerAutourZ(modele.milieuFace1, angle);
    tourne.milieuFace2 = tournerAutourZ(modele.milieuFace2, angle);
    tourne.normale = tournerAutourZ(modele.normale, angle);
    tourne.centreArcFace1 = tournerAutourZ(modele.centreArcFace1, angle);
    tourne.centreArcFace2 = tournerAutourZ(modele.centreArcFace2, angle);
    tourne.rayonExtrados = modele.rayonExtrados;
    tourne.rayonIntrados = modele.rayonIntrados;
    return tourne;
}
