// The honeycomb vault tab: every change of one of its widgets sends the
// tab's values to the vault calculation, rebuilds the four vault views and
// fills the tab's results, lists, picture and texts again.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"
#include "vouteNidAbeille.h"

#include <QMessageBox>
#include <QPixmap>
#include <cmath>

namespace {

// The picture of a truncated rafter kind; empty for the kinds that have none.
QString imageGenre(int genre)
{
    switch (genre) {
    case 0:
    case 1:
        return QStringLiteral(":/images/vna/vnaDroitCoupeBas");
    case 2:
    case 3:
        return QStringLiteral(":/images/vna/vnaDroitCoupeHaut");
    case 5:
    case 6:
    case 12:
    case 15:
        return QStringLiteral(":/images/vna/vnaCoupeDeuxBouts");
    case 8:
    case 11:
        return QStringLiteral(":/images/vna/vnaGaucheCoupeHaut");
    case 9:
    case 10:
        return QStringLiteral(":/images/vna/vnaGaucheCoupeBas");
    default:
        return QString();
    }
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
void fenPrincipale::transmettreParametresVoute()
{
    calculVoute->setParametres(
        ui->vnaChoixTypeVoute->currentIndex(), ui->vnaAngleBeta->value(),
        ui->vnaProfondeurVoute->value(), ui->vnaHauteurVoute->value(), ui->vnaPortee->value(),
        ui->vnaRayonCourbureVoute->value(), ui->vnaRangeesVerticales->value(),
        ui->vnaEpaisseurChevron->value(), ui->vnaRetombeeChevron->value(),
        ui->vnaEpaisseurFaitiere->value(), ui->vnaRetombeeFaitiere->value(),
        ui->vnaEpaisseurRive->value(), ui->vnaEpaisseurSabliere->value(),
        ui->vnaDecalageNoeud->value(), ui->vnaDistanceNoeudFaitiere->value(),
        ui->vnaDistanceNoeudSabliere->value(), ui->vnaDistanceNoeudRiveGauche->value());
}

void fenPrincipale::actualiserVoute()
{
    transmettreParametresVoute();
    if (verifierLargeurPlanchesVoute())
        transmettreParametresVoute();

    vueVoute->mettreAJour(couleursDistinctes, 1000, 0);
    vueVouteChevronGauche->mettreAJour(couleursDistinctes, 1000, 0);
    vueVouteChevronDroite->mettreAJour(couleursDistinctes, 1000, 0);
    vueVouteChevronTronque->mettreAJour(couleursDistinctes, 0, 0);
    afficherResultatsVoute();
    afficherChevronTronque(0);
}

// The arc of an irregular vault passes through the top point, at half the
// ridge thickness from the axis and at the vault's height, and through the
// springing point, at half the span and at the sill's thickness: its radius
// is at least half their distance.
void fenPrincipale::verifierRayonVoute()
{
    const double P = ui->vnaPortee->value();
    const double F = ui->vnaEpaisseurFaitiere->value();
    const double S = ui->vnaEpaisseurSabliere->value();
    const double H = ui->vnaHauteurVoute->value();
    const double R = ui->vnaRayonCourbureVoute->value();
    const double d = std::sqrt(std::pow(P * 0.5 - F / 200, 2) + std::pow(S / 100 - H, 2));
    if (d > 2 * R) {
        QMessageBox::warning(this, QObject::tr("Rayon de courbure trop faible"),
                             QObject::tr("Le rayon de courbure ne peut être inférieur à ") +
                                 rapport::nombre(d * 0.5, 1) + QStringLiteral(" m."),
                             QMessageBox::Ok, QMessageBox::NoButton);
        // The box keeps two decimals: the radius stored still exceeds d / 2.
        ui->vnaRayonCourbureVoute->setValue(d * 0.5 + 0.05);
    }
}

// The boards must be wide enough for the standard rafter. The width is
// raised to what the rafter needs plus 10 cm, or to the widest board the
// box allows when that is less; the message gives the width actually set.
// When even the widest board is too narrow, nothing is changed and the
// message says so.
bool fenPrincipale::verifierLargeurPlanchesVoute()
{
    QDoubleSpinBox *largeur = ui->vnaRetombeeChevron;
    const double besoin = calculVoute->largeurPlancheNecessaire() * 100;
    // A need that is not a number compares false and asks for nothing.
    if (!(besoin > largeur->value()))
        return false;

    if (besoin > largeur->maximum()) {
        QMessageBox::warning(
            this, QObject::tr("Largeur des planches insuffisante"),
            QObject::tr("Les chevrons voulus ne peuvent pas être taillés dans la planche la plus "
                        "large que permet l'onglet de paramètres <bois>") +
                QStringLiteral(" (") + rapport::nombre(largeur->maximum(), 1) +
                QStringLiteral(" cm) : ") + QObject::tr("il leur faudrait une largeur de") +
                QStringLiteral(" ") + rapport::nombre(besoin, 1) + QStringLiteral(" cm."),
            QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    }

    // Changing the box runs its own refresh, with the raised width, before
    // the message shows.
    largeur->setValue(std::min(besoin + 10, largeur->maximum()));
    QMessageBox::warning(
        this, QObject::tr("Modification de la largeur des planches"),
        QObject::tr("Afin de pouvoir tailler les chevrons voulus, le programme a automatiquement "
                    "augmenté la valeur <largeur planche> à") +
            QStringLiteral(" ") + rapport::nombre(largeur->value(), 1) + QStringLiteral(" cm ") +
            QObject::tr("dans l'onglet de paramètres <bois>") + QStringLiteral("."),
        QMessageBox::Ok, QMessageBox::NoButton);
    return true;
}

void fenPrincipale::afficherResultatsVoute()
{
    // A vault that cannot be built shows why instead of its numbers.
    if (calculVoute->geometrieValide()) {
        ui->vnaVolume->setText(rapport::nombre(calculVoute->volume(), 1) + QStringLiteral(" m3 "));
        ui->vnaSurfaceDeToit->setText(rapport::nombre(calculVoute->surfaceDeToit(), 1) +
                                      QStringLiteral(" m2 "));
    } else {
        ui->vnaVolume->setText(calculVoute->texteErreurGeometrie());
        ui->vnaSurfaceDeToit->clear();
    }
    ui->vnaSurfaceAuSol->setText(
        rapport::nombre(ui->vnaPortee->value() * ui->vnaProfondeurVoute->value(), 1) +
        QStringLiteral(" m2 "));
    ui->vnaDonneesGeneralesATousChevronsTexte->setText(calculVoute->texteChevrons());
    ui->vna_nombreChevronsGaucheText->setTitle(rapport::compte(calculVoute->nombreChevronsGauche()) +
                                               QStringLiteral(" ") +
                                               QObject::tr("chevrons penchés à gauche"));
    ui->vna_nombreChevronsDroiteText->setTitle(rapport::compte(calculVoute->nombreChevronsDroite()) +
                                               QStringLiteral(" ") +
                                               QObject::tr("chevrons penchés à droite"));
    ui->vnatableChevronDroiteText->setText(calculVoute->tableChevronDroite());
    ui->vnatableChevronGaucheText->setText(calculVoute->tableChevronGauche());

    // Clearing the list shows type 0 of the new computation, filling it
    // shows it again.
    ui->vnaSelectionChevronTronque->clear();
    ui->vnaSelectionChevronTronque->addItems(calculVoute->listeChevronsTronques());
    ui->vnaSelectionChevronTronque->setCurrentIndex(0);

    ui->vnadebittexte->setHtml(calculVoute->texteDebit());
    ui->vnaAideConstruction->setHtml(calculVoute->texteAideConstruction());
}

void fenPrincipale::afficherChevronTronque(int i)
{
    vueVouteChevronTronque->mettreAJour(couleursDistinctes, i, 1);
    // Without such a type (an empty list), nothing of an earlier vault stays.
    if (i < 0 || i >= calculVoute->nombreTypesChevronsTronques()) {
        ui->vnaimageChevronTronque->setPixmap(QPixmap());
        ui->vnaChevronTronqueTexte->clear();
        ui->vnatableChevronTronqueText->clear();
        return;
    }
    // A kind without a picture keeps the one shown before.
    const QString image = imageGenre(calculVoute->genreChevronTronque(i));
    if (!image.isEmpty())
        ui->vnaimageChevronTronque->setPixmap(QPixmap(image));
    ui->vnaChevronTronqueTexte->setText(calculVoute->texteChevronTronque(i));
    ui->vnatableChevronTronqueText->setText(calculVoute->tableChevronTronque(i));
}
