// The honeycomb vault tab: every change of one of its widgets sends the
// tab's values to the vault calculation, rebuilds the four vault views and
// fills the tab's results, lists, picture and texts again.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "curseurOccupe.h"
#include "rangeeResultats.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"
#include "verificationsVoute.h"
#include "vouteNidAbeille.h"

#include <QMessageBox>
#include <QPixmap>

#include <initializer_list>

namespace {

void avertir(QWidget *fenetre, const correctionVoute &c)
{
    const curseurNormal attente;
    QMessageBox::warning(fenetre, c.titre, c.texte, QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace

void fenPrincipale::on_vnaChoixTypeVoute_currentIndexChanged(int choix)
{
    // Only the irregular vault takes its radius from the form; only the
    // vault without ridge has no ridge beam.
    if (choix >= 0 && choix <= 2) {
        const bool irreguliere = choix == 2;
        const bool avecFaitiere = choix != 1;
        ui->vnaRayonCourbureVoute->setEnabled(irreguliere);
        ui->vnaRayonCourbureVouteTexte->setEnabled(irreguliere);
        ui->vnaFaitiereTexte->setEnabled(avecFaitiere);
        ui->vnaDistanceNoeudFaitiere->setEnabled(avecFaitiere);
        ui->vnaDistanceNoeudFaitiereTexte->setEnabled(avecFaitiere);
    }
    actualiserVoute();
}

void fenPrincipale::on_vnaAngleBeta_valueChanged(int)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaProfondeurVoute_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaHauteurVoute_valueChanged(double)
{
    if (ui->vnaChoixTypeVoute->currentIndex() == 2)
        verifierRayonVoute();
    actualiserVoute();
}

void fenPrincipale::on_vnaPortee_valueChanged(double)
{
    if (ui->vnaChoixTypeVoute->currentIndex() == 2)
        verifierRayonVoute();
    actualiserVoute();
}

void fenPrincipale::on_vnaRayonCourbureVoute_valueChanged(double)
{
    verifierRayonVoute();
    actualiserVoute();
}

void fenPrincipale::on_vnaRangeesVerticales_valueChanged(int)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaEpaisseurChevron_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaRetombeeChevron_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaEpaisseurFaitiere_valueChanged(double)
{
    verifierRayonVoute();
    actualiserVoute();
}

void fenPrincipale::on_vnaRetombeeFaitiere_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaEpaisseurRive_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaEpaisseurSabliere_valueChanged(double)
{
    verifierRayonVoute();
    actualiserVoute();
}

void fenPrincipale::on_vnaDecalageNoeud_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaDistanceNoeudFaitiere_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaDistanceNoeudSabliere_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaDistanceNoeudRiveGauche_valueChanged(double)
{
    actualiserVoute();
}

void fenPrincipale::on_vnaSelectionChevronTronque_currentIndexChanged(int choix)
{
    afficherChevronTronque(choix < 0 ? 0 : choix);
}

// The tab's values as the widgets show them; the calculation converts them.
parametresVoute fenPrincipale::parametresFormulaireVoute() const
{
    parametresVoute p;
    p.type = ui->vnaChoixTypeVoute->currentIndex();
    p.beta = ui->vnaAngleBeta->value();
    p.profondeur = ui->vnaProfondeurVoute->value();
    p.hauteur = ui->vnaHauteurVoute->value();
    p.portee = ui->vnaPortee->value();
    p.rayon = ui->vnaRayonCourbureVoute->value();
    p.rangees = ui->vnaRangeesVerticales->value();
    p.epaisseurChevron = ui->vnaEpaisseurChevron->value();
    p.retombeeChevron = ui->vnaRetombeeChevron->value();
    p.epaisseurFaitiere = ui->vnaEpaisseurFaitiere->value();
    p.retombeeFaitiere = ui->vnaRetombeeFaitiere->value();
    p.epaisseurRive = ui->vnaEpaisseurRive->value();
    p.epaisseurSabliere = ui->vnaEpaisseurSabliere->value();
    p.decalageNoeud = ui->vnaDecalageNoeud->value();
    p.distanceNoeudFaitiere = ui->vnaDistanceNoeudFaitiere->value();
    p.distanceNoeudSabliere = ui->vnaDistanceNoeudSabliere->value();
    p.distanceNoeudRiveGauche = ui->vnaDistanceNoeudRiveGauche->value();
    return p;
}

void fenPrincipale::transmettreParametresVoute()
{
    calculVoute->setParametres(parametresFormulaireVoute());
}

void fenPrincipale::actualiserVoute()
{
    const curseurOccupe occupe;
    transmettreParametresVoute();
    if (verifierLargeurPlanchesVoute()) {
        // The widened box's own slot has refreshed the tab with it.
        if (calculVoute->parametres().retombeeChevron == ui->vnaRetombeeChevron->value())
            return;
        transmettreParametresVoute();
    }

    vueVoute->mettreAJour(couleursDistinctes, 1000, 0);
    vueVouteChevronGauche->mettreAJour(couleursDistinctes, 1000, 0);
    vueVouteChevronDroite->mettreAJour(couleursDistinctes, 1000, 0);
    vueVouteChevronTronque->mettreAJour(couleursDistinctes, 0, 0);
    afficherResultatsVoute();
    afficherChevronTronque(0);
}

void fenPrincipale::verifierRayonVoute()
{
    if (correctionsSuspendues)
        return;
    const correctionVoute c = ::verifierRayonVoute(parametresFormulaireVoute());
    if (!c.necessaire)
        return;
    avertir(this, c);
    ui->vnaRayonCourbureVoute->setValue(c.valeur);
}

bool fenPrincipale::verifierLargeurPlanchesVoute()
{
    if (correctionsSuspendues)
        return false;
    QDoubleSpinBox *largeur = ui->vnaRetombeeChevron;
    // Where even the widest plank is too narrow, the vault is refused and
    // its way out is the warning's; it is sought only then, since a plank
    // the box widens makes another vault.
    const double besoin = calculVoute->largeurPlancheNecessaire() * 100;
    const correctionVoute c = verifierLargeurPlanche(
        calculVoute->largeurPlancheNecessaire(), largeur->value(), largeur->maximum(),
        besoin > largeur->maximum() ? calculVoute->issueDuRefus() : QString());
    if (!c.necessaire) {
        if (!c.texte.isEmpty())
            avertir(this, c);
        return false;
    }
    // Changing the box runs its own refresh, with the raised width, before
    // the message shows; the message gives the width the box holds.
    largeur->setValue(c.valeur);
    avertir(this, largeurPlancheAugmentee(largeur->value()));
    return true;
}

void fenPrincipale::afficherResultatsVoute()
{
    // A vault that cannot be built shows why instead of its numbers.
    if (calculVoute->geometrieValide()) {
        ui->vnaVolume->setText(valeurResultat(calculVoute->volume(), 1, "m3"));
        ui->vnaSurfaceDeToit->setText(valeurResultat(calculVoute->surfaceDeToit(), 1, "m2"));
    } else {
        ui->vnaVolume->setText(calculVoute->texteErreurGeometrie());
        ui->vnaSurfaceDeToit->clear();
    }
    ui->vnaSurfaceAuSol->setText(
        valeurResultat(ui->vnaPortee->value() * ui->vnaProfondeurVoute->value(), 1, "m2"));
    montrerRefusSeul(ui->gridLayout, ui->vnaVolume, vueVoute, !calculVoute->geometrieValide());
    afficherChevronsVoute();

    // Clearing the list shows type 0 of the new computation, filling it
    // shows it again.
    ui->vnaSelectionChevronTronque->clear();
    ui->vnaSelectionChevronTronque->addItems(calculVoute->listeChevronsTronques());
    ui->vnaSelectionChevronTronque->setCurrentIndex(0);

    ui->vnadebittexte->setHtml(calculVoute->texteDebit());
    ui->vnaAideConstruction->setHtml(calculVoute->texteAideConstruction());
}

// The rafters' page: the data common to every rafter, then the rafters
// leaning right and left, each with its count, picture, view and table. A
// vault that cannot be built shows its sentence alone on that page.
void fenPrincipale::afficherChevronsVoute()
{
    const bool construit = calculVoute->geometrieValide();
    ui->vnaDonneesGeneralesATousChevronsTexte->setText(calculVoute->texteChevrons());
    for (QWidget *partie : std::initializer_list<QWidget *>{ui->line_12, ui->line_13,
                                                            ui->vna_nombreChevronsDroiteText,
                                                            ui->vna_nombreChevronsGaucheText})
        partie->setVisible(construit);
    const auto titre = [construit](int nombre, const QString &penchant) {
        return construit ? rapport::compte(nombre) + QStringLiteral(" ") + penchant : QString();
    };
    ui->vna_nombreChevronsGaucheText->setTitle(
        titre(calculVoute->nombreChevronsGauche(), QObject::tr("chevrons penchés à gauche")));
    ui->vna_nombreChevronsDroiteText->setTitle(
        titre(calculVoute->nombreChevronsDroite(), QObject::tr("chevrons penchés à droite")));
    ui->vnatableChevronDroiteText->setText(calculVoute->tableChevronDroite());
    ui->vnatableChevronGaucheText->setText(calculVoute->tableChevronGauche());
}

void fenPrincipale::afficherChevronTronque(int i)
{
    vueVouteChevronTronque->mettreAJour(couleursDistinctes, i, 1);
    // A vault that cannot be built shows its sentence alone on the page of
    // the cut rafters: no list, picture, view or table.
    const bool construit = calculVoute->geometrieValide();
    for (QWidget *partie : std::initializer_list<QWidget *>{
             ui->vnaSelectionChevronTronque, ui->vnaimageChevronTronque, vueVouteChevronTronque,
             ui->vnatableChevronTronqueText})
        partie->setVisible(construit);
    if (!construit) {
        ui->vnaimageChevronTronque->setPixmap(QPixmap());
        ui->vnaChevronTronqueTexte->setText(calculVoute->texteErreurGeometrie());
        ui->vnatableChevronTronqueText->clear();
        return;
    }
    // Without such a type (an empty list), nothing of an earlier vault stays.
    if (i < 0 || i >= calculVoute->nombreTypesChevronsTronques()) {
        ui->vnaimageChevronTronque->setPixmap(QPixmap());
        ui->vnaChevronTronqueTexte->clear();
        ui->vnatableChevronTronqueText->clear();
        return;
    }
    // A kind without a picture keeps the one shown before.
    const char *image = proprietes(calculVoute->genreChevronTronque(i)).image;
    if (image)
        ui->vnaimageChevronTronque->setPixmap(QPixmap(QString::fromLatin1(image)));
    ui->vnaChevronTronqueTexte->setText(calculVoute->texteChevronTronque(i));
    ui->vnatableChevronTronqueText->setText(calculVoute->tableChevronTronque(i));
}
