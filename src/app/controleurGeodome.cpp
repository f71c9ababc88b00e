// The geodesic dome tab: every change of one of its parameter widgets sends
// the tab's values to the calculation, rebuilds the dome's view and fills the
// results, texts and type tables again (the tables read their cells from the
// calculation as they are drawn); the face and vertex picture grids are
// drawn when their pages are opened.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "curseurOccupe.h"
#include "geodome.h"
#include "grilleTypesGeodome.h"
#include "rangeeResultats.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"

#include <QGridLayout>
#include <algorithm>
#include <memory>

namespace {

// The pages of the tab's own tab widget that hold a picture grid.
constexpr int pageFaces = 1;
constexpr int pageSommets = 3;

} // namespace

void fenPrincipale::on_geoSolideBase_currentIndexChanged(int)
{
    actualiserGeodome();
}

void fenPrincipale::on_geoFrequenceA_valueChanged(int)
{
    actualiserGeodome();
}

void fenPrincipale::on_geoFrequenceB_valueChanged(int)
{
    actualiserGeodome();
}

void fenPrincipale::on_geoDiametre_valueChanged(double)
{
    actualiserGeodome();
}

void fenPrincipale::on_geoHauteur_valueChanged(double)
{
    actualiserGeodome();
}

void fenPrincipale::on_geoAngleRotation_valueChanged(int)
{
    actualiserGeodome();
}

void fenPrincipale::on_geoSabliereHorizontale_currentIndexChanged(int)
{
    actualiserGeodome();
}

void fenPrincipale::on_geoAffichage_currentIndexChanged(int)
{
    actualiserGeodome();
}

void fenPrincipale::on_ongletsGeodome_currentChanged(int choix)
{
    const curseurOccupe occupe;
    if (choix == pageFaces)
        remplirGrilleGeodome(ui->geoFaceGrille, nbImagesFaces, calculGeodome->typesFaces.size(),
                             &geodome::dessinerFace);
    else if (choix == pageSommets)
        remplirGrilleGeodome(ui->geoSommetsGrilleImages, nbImagesSommets,
                             calculGeodome->typesSommets.size(), &geodome::dessinerSommet);
}

// The tab's values as the widgets show them (metres, whole degrees, indexes).
void fenPrincipale::transmettreParametresGeodome()
{
    calculGeodome->setParametres(
        ui->geoSolideBase->currentIndex(), ui->geoFrequenceA->value(), ui->geoFrequenceB->value(),
        ui->geoDiametre->value(), ui->geoHauteur->value(), ui->geoAngleRotation->value(),
        ui->geoSabliereHorizontale->currentIndex(), ui->geoAffichage->currentIndex());
}

void fenPrincipale::actualiserGeodome()
{
    const curseurOccupe occupe;
    transmettreParametresGeodome();
    vueGeodome->mettreAJour(couleursDistinctes, GLWidget::garderSelection, 0);
    afficherResultatsGeodome();
}

void fenPrincipale::afficherResultatsGeodome()
{
    ui->geoSurfaceAuSol->setText(valeurResultat(calculGeodome->surfaceAuSol(), 1, "m2"));
    ui->geoSurfaceDeToit->setText(valeurResultat(calculGeodome->surfaceDeToit(), 1, "m2"));
    ui->geoVolume->setText(valeurResultat(calculGeodome->volume(), 1, "m3"));
    ui->geoHauteurReelle->setText(valeurResultat(calculGeodome->hauteurReelle(), 2, "m"));
    ui->geoDiametreSol->setText(valeurResultat(calculGeodome->diametreSol(), 2, "m"));
    ui->geoFacesTable->montrer(calculGeodome, geodome::TableTypes::Faces);
    ui->geoMontantTable->montrer(calculGeodome, geodome::TableTypes::Montants);
    ui->geoMontantText->setText(calculGeodome->texteMontants());
    ui->geoSommetTable->montrer(calculGeodome, geodome::TableTypes::Sommets);
    ui->geoFacesText->setText(calculGeodome->texteFaces());
    ui->geoSommetTexte->setText(calculGeodome->texteSommets());
    ui->geoAideConstruction->setHtml(calculGeodome->texteAideConstruction());
}

// Cell i of a grid (row i / 3, column i % 3) shows type i's figure; the
// cells an earlier fill used beyond the new count show white. The grid's
// one widget draws from the types of the result it was filled with, until
// the next fill.
void fenPrincipale::remplirGrilleGeodome(QGridLayout *grille, int &nombrePrecedent, int nombre,
                                         void (geodome::*dessiner)(QPaintDevice *, int) const)
{
    if (grille->count() == 0)
        grille->addWidget(new grilleTypesGeodome(grille->spacing()), 0, 0);
    static_cast<grilleTypesGeodome *>(grille->itemAt(0)->widget())
        ->montrer(std::make_shared<const geodome>(calculGeodome->typesSeuls()), dessiner, nombre,
                  std::max(nombrePrecedent, nombre));
    nombrePrecedent = nombre;
}
