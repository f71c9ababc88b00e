// The honeycomb dome tab: every change of one of its widgets sends the
// tab's values to the dome calculation, after the diameter and radius
// checks, rebuilds the whole-dome view and fills the tab's results, the
// rafter-type list with its view, texts and picture, the guide and the
// timber list again.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "domenidabeille.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"

#include <QMessageBox>
#include <QPixmap>
#include <cmath>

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
void fenPrincipale::transmettreParametresDome()
{
    calculDome->setParametres(
        ui->dnaChoixTypeDome->currentIndex(), ui->dnaHauteurDome->value(),
        ui->dnaDiametreSol->value(), ui->dnaDiametreTonoo->value(),
        ui->dnaRayonCourbureDome->value(), ui->dnaNbreLosangesHorizontal->value(),
        ui->dnaDiagonaleDernierLosange->value(), ui->dnaEpaisseurChevron->value(),
        ui->dnaRetombeeChevron->value(), ui->dnaEpaisseurTonoo->value(),
        ui->dnaRetombeeTonoo->value(), ui->dnaEpaisseurSabliere->value(),
        ui->dnaDecalageNoeud->value(), ui->dnaDistanceNoeudTonoo->value());
}

void fenPrincipale::actualiserDome()
{
    transmettreParametresDome();
    vueDome->mettreAJour(couleursDistinctes, 1000, 0);
    afficherResultatsDome();
    afficherChevronDome(0);
}

// The tonoo stands on the dome: it must be narrower than the ground. The
// diameter just changed moves 0.5 m away from the other one, which runs
// the corrected box's own slot. The tonoo was narrower than the ground
// before the change, so even a correction that its box clamps (a ground
// diameter of at most 99.99 m, a tonoo of at least 0 m) leaves it so.
void fenPrincipale::verifierDiametresDome(bool solModifie)
{
    QDoubleSpinBox *sol = ui->dnaDiametreSol;
    QDoubleSpinBox *tonoo = ui->dnaDiametreTonoo;
    if (tonoo->value() < sol->value())
        return;
    QMessageBox::warning(this, QObject::tr("A noter") + QStringLiteral(" :"),
                         QObject::tr("Le diamètre au sol ne peut être inférieur au diamètre du tonoo"),
                         QMessageBox::Ok, QMessageBox::NoButton);
    if (solModifie)
        sol->setValue(tonoo->value() + 0.5);
    else
        tonoo->setValue(sol->value() - 0.5);
}

// The profile joins the outer edge of the sill ring, at half the ground
// diameter and at the sill's thickness, to the outer edge of the tonoo, at
// half its diameter and at the dome's height: an arc of radius R spans
// that chord only when it is at most 2R.
void fenPrincipale::verifierRayonDome()
{
    const double D = ui->dnaDiametreSol->value();
    const double T = ui->dnaDiametreTonoo->value();
    const double S = ui->dnaEpaisseurSabliere->value();
    const double H = ui->dnaHauteurDome->value();
    const double R = ui->dnaRayonCourbureDome->value();
    const double d = std::sqrt(std::pow(D * 0.5 - T * 0.5, 2) + std::pow(S / 100 - H, 2));
    if (d > 2 * R) {
        QMessageBox::warning(this, QObject::tr("Rayon de courbure trop faible"),
                             QObject::tr("Le rayon de courbure ne peut être inférieur à") +
                                 QStringLiteral(" ") + rapport::nombre(d * 0.5, 1) +
                                 QStringLiteral(" m."),
                             QMessageBox::Ok, QMessageBox::NoButton);
        // The box keeps two decimals: the radius stored still exceeds d / 2.
        ui->dnaRayonCourbureDome->setValue(d * 0.5 + 0.05);
    }
}

void fenPrincipale::afficherResultatsDome()
{
    // A dome that cannot be built shows why instead of its numbers.
    if (calculDome->geometrieValide()) {
        ui->dnaVolume->setText(rapport::nombre(calculDome->volume(), 1) + QStringLiteral(" m3 "));
        ui->dnaSurfaceDeToit->setText(rapport::nombre(calculDome->surfaceDeToit(), 1) +
                                      QStringLiteral(" m2 "));
        ui->dnaSurfaceAuSol->setText(rapport::nombre(calculDome->surfaceAuSol(), 1) +
                                     QStringLiteral(" m2 "));
    } else {
        ui->dnaVolume->setText(calculDome->messageGeometrie());
        ui->dnaSurfaceDeToit->clear();
        ui->dnaSurfaceAuSol->clear();
    }

    // Clearing the list and filling it again show type 0 of the new
    // computation.
    ui->dnaSelectionChevron->clear();
    ui->dnaSelectionChevron->addItems(calculDome->listeTypesChevrons());
    ui->dnaSelectionChevron->setCurrentIndex(0);
    ui->dnatableChevronNumeroText->setText(calculDome->tableChevron(0));
    ui->dnaChevronNumeroTexte->setText(calculDome->texteChevron(0));
    ui->dnaAideConstruction->setHtml(calculDome->texteAideConstruction());
    ui->dnadebittexte->setHtml(calculDome->texteDebit());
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
    ui->dnaimageChevron->setPixmap(QPixmap(calculDome->chevronPencheAGauche(type) != 0
                                               ? QStringLiteral(":/images/dna/dnaGauchedeFace")
                                               : QStringLiteral(":/images/dna/dnaDroitdeFace")));
}
