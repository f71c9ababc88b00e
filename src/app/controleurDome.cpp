// The honeycomb dome tab: every change of one of its widgets sends the
// tab's values to the dome calculation, after the diameter and radius
// checks, rebuilds the whole-dome view and fills the tab's results, the
// rafter-type list with its view, texts and picture, the guide and the
// timber list again.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "curseurOccupe.h"
#include "domenidabeille.h"
#include "issuesDome.h"
#include "rangeeResultats.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"

#include <QMessageBox>
#include <QPixmap>

void fenPrincipale::on_dnaChoixTypeDome_currentIndexChanged(int choix)
{
    // Only the non-spherical dome takes its radius from the form; the
    // spherical one derives it from its other dimensions.
    if (choix == 0 || choix == 1) {
        const bool nonSpherique = choix == 1;
        ui->dnaRayonCourbureDome->setEnabled(nonSpherique);
        ui->dnaRayonCourbureDomeTexte->setEnabled(nonSpherique);
    }
    verifierRayonDome();
    actualiserDome();
}

void fenPrincipale::on_dnaHauteurDome_valueChanged(double)
{
    verifierRayonDome();
    actualiserDome();
}

void fenPrincipale::on_dnaDiametreSol_valueChanged(double)
{
    verifierDiametresDome(true);
    verifierRayonDome();
    actualiserDome();
}

void fenPrincipale::on_dnaDiametreTonoo_valueChanged(double)
{
    verifierDiametresDome(false);
    verifierRayonDome();
    actualiserDome();
}

void fenPrincipale::on_dnaRayonCourbureDome_valueChanged(double)
{
    verifierRayonDome();
    actualiserDome();
}

void fenPrincipale::on_dnaNbreLosangesHorizontal_valueChanged(int)
{
    actualiserDome();
}

void fenPrincipale::on_dnaDiagonaleDernierLosange_valueChanged(double)
{
    actualiserDome();
}

void fenPrincipale::on_dnaEpaisseurChevron_valueChanged(double)
{
    actualiserDome();
}

void fenPrincipale::on_dnaRetombeeChevron_valueChanged(double)
{
    actualiserDome();
}

void fenPrincipale::on_dnaEpaisseurTonoo_valueChanged(double)
{
    actualiserDome();
}

void fenPrincipale::on_dnaRetombeeTonoo_valueChanged(double)
{
    actualiserDome();
}

void fenPrincipale::on_dnaEpaisseurSabliere_valueChanged(double)
{
    verifierRayonDome();
    actualiserDome();
}

void fenPrincipale::on_dnaDecalageNoeud_valueChanged(double)
{
    actualiserDome();
}

void fenPrincipale::on_dnaDistanceNoeudTonoo_valueChanged(double)
{
    actualiserDome();
}

void fenPrincipale::on_dnaSelectionChevron_currentIndexChanged(int choix)
{
    afficherChevronDome(choix < 0 ? 0 : choix);
}

// The tab's values as the widgets show them; the calculation converts them.
parametresDome fenPrincipale::parametresDomeDuFormulaire() const
{
    parametresDome p;
    p.typeDome = ui->dnaChoixTypeDome->currentIndex();
    p.hauteur = ui->dnaHauteurDome->value();
    p.diametreSol = ui->dnaDiametreSol->value();
    p.diametreTonoo = ui->dnaDiametreTonoo->value();
    p.rayonCourbure = ui->dnaRayonCourbureDome->value();
    p.nombreLosanges = ui->dnaNbreLosangesHorizontal->value();
    p.diagonaleDernierLosange = ui->dnaDiagonaleDernierLosange->value();
    p.epaisseurChevron = ui->dnaEpaisseurChevron->value();
    p.retombeeChevron = ui->dnaRetombeeChevron->value();
    p.epaisseurTonoo = ui->dnaEpaisseurTonoo->value();
    p.retombeeTonoo = ui->dnaRetombeeTonoo->value();
    p.epaisseurSabliere = ui->dnaEpaisseurSabliere->value();
    p.decalageNoeud = ui->dnaDecalageNoeud->value();
    p.distanceNoeudTonoo = ui->dnaDistanceNoeudTonoo->value();
    return p;
}

void fenPrincipale::transmettreParametresDome()
{
    calculDome->setParametres(parametresDomeDuFormulaire());
}

void fenPrincipale::actualiserDome()
{
    const curseurOccupe occupe;
    transmettreParametresDome();
    vueDome->mettreAJour(couleursDistinctes, 1000, 0);
    afficherResultatsDome();
    afficherChevronDome(0);
}

// A refused pair of diameters moves the diameter just changed, which runs
// the corrected box's own slot. The tonoo was narrower than the ground
// before the change, so even a correction that its box clamps (a ground
// diameter of at most 99.99 m, a tonoo of at least 0 m) leaves it so.
void fenPrincipale::verifierDiametresDome(bool solModifie)
{
    if (correctionsSuspendues)
        return;
    const verificationDome v = verificationDiametresDome(parametresDomeDuFormulaire(), solModifie);
    if (v.accepte)
        return;
    QMessageBox::warning(this, v.titre, v.texte, QMessageBox::Ok, QMessageBox::NoButton);
    // The other diameter is read again once the box is closed.
    const parametresDome p = parametresDomeDuFormulaire();
    if (solModifie)
        ui->dnaDiametreSol->setValue(verificationDiametresDome(p, true).correction);
    else
        ui->dnaDiametreTonoo->setValue(verificationDiametresDome(p, false).correction);
}

// The box keeps two decimals: the radius stored still exceeds the smallest.
void fenPrincipale::verifierRayonDome()
{
    if (correctionsSuspendues)
        return;
    const verificationDome v = verificationRayonDome(parametresDomeDuFormulaire());
    if (v.accepte)
        return;
    QMessageBox::warning(this, v.titre, v.texte, QMessageBox::Ok, QMessageBox::NoButton);
    ui->dnaRayonCourbureDome->setValue(rayonCorrigeDome(parametresDomeDuFormulaire()));
}

void fenPrincipale::afficherResultatsDome()
{
    // A dome that cannot be built shows why instead of its numbers.
    if (calculDome->geometrieValide()) {
        ui->dnaVolume->setText(valeurResultat(calculDome->volume(), 1, "m3"));
        ui->dnaSurfaceDeToit->setText(valeurResultat(calculDome->surfaceDeToit(), 1, "m2"));
        ui->dnaSurfaceAuSol->setText(valeurResultat(calculDome->surfaceAuSol(), 1, "m2"));
    } else {
        ui->dnaVolume->setText(calculDome->messageGeometrie());
        ui->dnaSurfaceDeToit->clear();
        ui->dnaSurfaceAuSol->clear();
    }
    montrerRefusSeul(ui->gridLayout_2, ui->dnaVolume, vueDome, !calculDome->geometrieValide());

    // Clearing the list and filling it again show type 0 of the new
    // computation.
    ui->dnaSelectionChevron->clear();
    ui->dnaSelectionChevron->addItems(calculDome->listeTypesChevrons());
    ui->dnaSelectionChevron->setCurrentIndex(0);
    ui->dnatableChevronNumeroText->setText(calculDome->tableChevron(0));
    ui->dnaChevronNumeroTexte->setText(calculDome->texteChevron(0));
    // A dome that cannot be built says why on these pages too.
    const bool construit = calculDome->geometrieValide();
    ui->dnaAideConstruction->setHtml(construit ? calculDome->texteAideConstruction()
                                               : calculDome->messageGeometrie());
    ui->dnadebittexte->setHtml(construit ? calculDome->texteDebit()
                                         : calculDome->messageGeometrie());
}

void fenPrincipale::afficherChevronDome(int type)
{
    vueDomeChevron->mettreAJour(couleursDistinctes, type, 1);
    // Without such a type (no type at all), nothing of an earlier dome
    // stays; a dome that cannot be built says why.
    if (type < 0 || type >= calculDome->nombreTypesChevrons()) {
        ui->dnaimageChevron->setPixmap(QPixmap());
        ui->dnatableChevronNumeroText->clear();
        ui->dnaChevronNumeroTexte->setText(calculDome->messageGeometrie());
        return;
    }
    ui->dnatableChevronNumeroText->setText(calculDome->tableChevron(type));
    ui->dnaChevronNumeroTexte->setText(calculDome->texteChevron(type));
    ui->dnaimageChevron->setPixmap(
        QPixmap(QStringLiteral(":/images/") + calculDome->dessinChevron(type)));
}
