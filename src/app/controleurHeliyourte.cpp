// The heli-yurt tab: every change of one of its boxes sends the tab's
// values to the frame calculation, after the pan-count check and, for the
// boxes that move its bounds (diameter, pans, slope, pole thickness, crown
// drop, cross-bar depth) or the overhang itself, the roof poles'
// top-overhang check; it rebuilds the eight views and fills the results
// and texts. The cover reads the frame (its crown, whether it is built):
// every refresh of the frame refreshes the cover after it.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "curseurOccupe.h"
#include "heliyourte.h"
#include "parametresProgramme.h"
#include "rangeeResultats.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"

#include <QMessageBox>

namespace {

// Shows a check's warning; true when there was one.
bool avertir(QWidget *fenetre, const avertissementSaisie &a)
{
    if (a.corriger)
        QMessageBox::warning(fenetre, a.titre, a.texte, QMessageBox::Ok, QMessageBox::NoButton);
    return a.corriger;
}

} // namespace

void fenPrincipale::on_hlyDiametreYourte_valueChanged(double)
{
    verifierDepassementPerche();
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyEpaisseurCroix_valueChanged(double)
{
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyEpaisseurPerche_valueChanged(double)
{
    verifierDepassementPerche();
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyHauteurMur_valueChanged(double)
{
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyNombrePans_valueChanged(int)
{
    verifierNombrePansHeliyourte();
    verifierDepassementPerche();
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyPenteToit_valueChanged(int)
{
    verifierDepassementPerche();
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyPercheDepassementHaut_valueChanged(double)
{
    verifierDepassementPerche();
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyRetombeeCroix_valueChanged(double)
{
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyRetombeePerches_valueChanged(double)
{
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyRetombeeTonoo_valueChanged(double)
{
    verifierDepassementPerche();
    actualiserHeliyourte();
}

void fenPrincipale::on_hlyRetombeeTraverse_valueChanged(double)
{
    verifierDepassementPerche();
    actualiserHeliyourte();
}

// The tab's values as the boxes show them; the calculation converts them.
parametresHeliyourte fenPrincipale::parametresFormulaireHeliyourte() const
{
    parametresHeliyourte p;
    p.diametre = ui->hlyDiametreYourte->value();
    p.hauteurMur = ui->hlyHauteurMur->value();
    p.nombrePans = ui->hlyNombrePans->value();
    p.penteToit = ui->hlyPenteToit->value();
    p.epaisseurPerche = ui->hlyEpaisseurPerche->value();
    p.retombeePerches = ui->hlyRetombeePerches->value();
    p.depassementHautPerche = ui->hlyPercheDepassementHaut->value();
    p.retombeeTonoo = ui->hlyRetombeeTonoo->value();
    p.retombeeTraverse = ui->hlyRetombeeTraverse->value();
    p.epaisseurCroix = ui->hlyEpaisseurCroix->value();
    p.retombeeCroix = ui->hlyRetombeeCroix->value();
    return p;
}

void fenPrincipale::transmettreParametresHeliyourte()
{
    appliquerParametres(*calculHeliyourte, parametresFormulaireHeliyourte());
}

void fenPrincipale::actualiserHeliyourte()
{
    const curseurOccupe occupe;
    transmettreParametresHeliyourte();
    for (GLWidget *vue :
         {vueHeliyourte, vueHeliyourteTraverse, vueHeliyourteCroix, vueHeliyourtePoteau,
          vueHeliyourteMontantA, vueHeliyourteMontantB, vueHeliyourteMontantC, vueHeliyourtePerche})
        vue->mettreAJour(couleursDistinctes, GLWidget::garderSelection, 0);
    afficherResultatsHeliyourte();
    actualiserToile();
}

// With fewer than five pans the crown reaches the posts: the box is raised
// to five, which runs its own slot.
void fenPrincipale::verifierNombrePansHeliyourte()
{
    if (correctionsSuspendues)
        return;
    const avertissementSaisie a = verifierNombrePans(ui->hlyNombrePans->value());
    if (avertir(this, a))
        ui->hlyNombrePans->setValue(int(a.valeur));
}

// The top overhang stays within the range that the frame accepts, the
// other values as the boxes hold them: one warning when it has left it,
// and the box set to the accepted value nearest the user's, whose own slot
// then finds nothing to say; when no value of the box is accepted, the
// warning names other changes and the box keeps the user's value.
void fenPrincipale::verifierDepassementPerche()
{
    if (correctionsSuspendues)
        return;
    const avertissementSaisie a = verifierDepassementHaut(parametresFormulaireHeliyourte());
    if (avertir(this, a))
        ui->hlyPercheDepassementHaut->setValue(a.valeur);
}

void fenPrincipale::afficherResultatsHeliyourte()
{
    const heliyourte &h = *calculHeliyourte;
    // A frame that cannot be built shows why instead of its numbers.
    if (h.geometrieValide()) {
        ui->hlySurfaceAuSol->setText(valeurResultat(h.surfaceAuSol(), 1, "m2"));
        ui->hlySurfaceDeToit->setText(valeurResultat(h.surfaceDeToit(), 1, "m2"));
        ui->hlySurfaceMur->setText(valeurResultat(h.surfaceMur(), 1, "m2"));
        ui->hlyVolume->setText(valeurResultat(h.volume(), 1, "m3"));
        ui->hlyHauteurTonoo->setText(valeurResultat(h.hauteurTonoo(), 2, "m"));
        ui->hlyDiametreTonoo->setText(valeurResultat(h.diametreTonoo(), 2, "m"));
    } else {
        ui->hlyVolume->setText(h.messageGeometrie());
        for (QLabel *l : {ui->hlySurfaceAuSol, ui->hlySurfaceDeToit, ui->hlySurfaceMur,
                          ui->hlyHauteurTonoo, ui->hlyDiametreTonoo})
            l->clear();
    }
    montrerRefusSeul(ui->gridLayout_4, ui->hlyVolume, vueHeliyourte, !h.geometrieValide());
    ui->hlyTraverseGeneralTexte->setText(h.texteTraverses());
    ui->hlytableTraverseText->setText(h.tableTraverse());
    ui->hlyCroixGeneralTexte->setText(h.texteCroix());
    ui->hlyTableCroix->setText(h.tableCroix());
    ui->hlyPoteauMontantAText->setText(h.texteMontantA());
    ui->hlyPoteauxGeneralText->setText(h.textePoteaux());
    ui->hlyPoteauMontantBtext->setText(h.texteMontantB());
    ui->hlyPoteauMontantCtext->setText(h.texteMontantC());
    ui->hlytablePoteauMontantA->setText(h.tableMontantA());
    ui->hlytablePoteauMontantC->setText(h.tableMontantC());
    ui->hlyPercheGeneralText->setText(h.textePerches());
    ui->hlyPercheTable->setText(h.tablePerche());
    ui->hlyDebitTexte->setHtml(h.texteDebit());
    ui->hlyAideConstruction->setHtml(h.texteAideConstruction(
        QString::fromLatin1(parametresProgramme::adresseConceptHeliyourte)));
}
