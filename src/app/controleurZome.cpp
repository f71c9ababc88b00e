// The zome tab: every change of one of its widgets runs the tab's checks
// (order, rows, shape), sends the tab's values to the zome calculation,
// rebuilds both zome views and fills the tab's results, row list with its
// view, text and picture, the guide and the timber list again.

#include "fenPrincipale.h"

#include "GLWidget.h"
#include "curseurOccupe.h"
#include "rangeeResultats.h"
#include "rapport.h"
#include "ui_fenPrincipale.h"
#include "zome.h"

#include <QMessageBox>
#include <QPixmap>

namespace {

// What the row page says for each construction method.
struct pageRangeesZome
{
    const char *titre;
    const char *invitation;
};

pageRangeesZome pageRangees(int methode)
{
    if (methode == methodeLosanges)
        return {
            QT_TRANSLATE_NOOP("fenPrincipale", "Losanges"),
            QT_TRANSLATE_NOOP("fenPrincipale", "Choisissez un losange dans la liste ci-dessous")};
    return {QT_TRANSLATE_NOOP("fenPrincipale", "Rien"),
            QT_TRANSLATE_NOOP("fenPrincipale", "Rien d'intéressant à cette page pour cette méthode "
                                               "de construction, allez à la suivante")};
}

// Shows the check's warning, then writes its value back into the box, which
// runs the box's own slot; nothing while the corrections are suspended.
template <class Boite>
void corriger(QWidget *fenetre, const correctionZome &c, Boite *boite, bool suspendue)
{
    if (!c.necessaire || suspendue)
        return;
    QMessageBox::warning(fenetre, c.titre, c.texte, QMessageBox::Ok, QMessageBox::NoButton);
    boite->setValue(static_cast<decltype(boite->value())>(c.valeur));
}

} // namespace

void fenPrincipale::on_zomeChoixMethodeConstructive_currentIndexChanged(int choix)
{
    if (proprietesMethode(choix).connue) {
        const pageRangeesZome page = pageRangees(choix);
        ui->zomeGroupeChevronsMethode1->setEnabled(proprietesMethode(choix).cadres);
        ui->ongletsZome->setTabText(1, tr(page.titre));
        ui->zomeselectionLosangeTexte->setText(choix == methodeLosanges
                                                   ? tr(page.invitation) + QStringLiteral(" :")
                                                   : tr(page.invitation));
    }
    actualiserZome();
}

void fenPrincipale::on_zomeNombreOrdre_valueChanged(int)
{
    verifierOrdreZome();
    verifierRangeesZome();
    verifierNombreFormeZome();
    actualiserZome();
}

void fenPrincipale::on_zomeNombreForme_valueChanged(double)
{
    verifierNombreFormeZome();
    actualiserZome();
}

void fenPrincipale::on_zomeEchelle_valueChanged(double)
{
    actualiserZome();
}

void fenPrincipale::on_zomeRangees_valueChanged(int)
{
    verifierRangeesZome();
    actualiserZome();
}

void fenPrincipale::on_zomeEpaisseurChevronMethode1_valueChanged(double)
{
    actualiserZome();
}

void fenPrincipale::on_zomeRetombeeChevronMethode1_valueChanged(double)
{
    actualiserZome();
}

void fenPrincipale::on_zomeselectionLosange_currentIndexChanged(int choix)
{
    afficherLosangeZome(choix < 0 ? 0 : choix);
}

parametresZome fenPrincipale::parametresZomeDuFormulaire() const
{
    parametresZome p;
    p.methode = ui->zomeChoixMethodeConstructive->currentIndex();
    p.nombreOrdre = ui->zomeNombreOrdre->value();
    p.nombreForme = ui->zomeNombreForme->value();
    p.echelle = ui->zomeEchelle->value();
    p.rangees = ui->zomeRangees->value();
    p.epaisseurCm = ui->zomeEpaisseurChevronMethode1->value();
    p.retombeeCm = ui->zomeRetombeeChevronMethode1->value();
    return p;
}

void fenPrincipale::transmettreParametresZome()
{
    calculZome->setParametres(parametresZomeDuFormulaire());
}

void fenPrincipale::actualiserZome()
{
    const curseurOccupe occupe;
    transmettreParametresZome();
    // The row view keeps its row here: a row beyond the new rows shows
    // nothing until the list refills and shows row 0.
    vueZome->mettreAJour(couleursDistinctes, GLWidget::garderSelection, 0);
    vueZomeLosange->mettreAJour(couleursDistinctes, GLWidget::garderSelection, 0);
    afficherResultatsZome();
}

// Each check reads all the tab's values: the value it writes back is one
// with which the zome is built where there is one.
void fenPrincipale::verifierOrdreZome()
{
    corriger(this, ::verifierOrdreZome(parametresZomeDuFormulaire()), ui->zomeNombreOrdre,
             correctionsSuspendues);
}

void fenPrincipale::verifierRangeesZome()
{
    corriger(this, ::verifierRangeesZome(parametresZomeDuFormulaire()), ui->zomeRangees,
             correctionsSuspendues);
}

void fenPrincipale::verifierNombreFormeZome()
{
    corriger(this, ::verifierNombreFormeZome(parametresZomeDuFormulaire()), ui->zomeNombreForme,
             correctionsSuspendues);
}

void fenPrincipale::afficherResultatsZome()
{
    // A zome that cannot be built shows why instead of its numbers.
    if (calculZome->geometrieValide()) {
        ui->ZomeSurfaceAuSol->setText(valeurResultat(calculZome->surfaceAuSol(), 1, "m2"));
        ui->zomeSurfaceDeToit->setText(valeurResultat(calculZome->surfaceDeToit(), 1, "m2"));
        ui->zomeVolume->setText(valeurResultat(calculZome->volume(), 1, "m3"));
        ui->zomeHauteur->setText(valeurResultat(calculZome->hauteur(), 2, "m"));
        ui->zomeDiametreSol->setText(valeurResultat(calculZome->diametreSol(), 2, "m"));
    } else {
        ui->zomeVolume->setText(calculZome->messageZome());
        for (QLabel *resultat :
             {ui->ZomeSurfaceAuSol, ui->zomeSurfaceDeToit, ui->zomeHauteur, ui->zomeDiametreSol})
            resultat->clear();
    }
    montrerRefusSeul(ui->gridLayout_3, ui->zomeVolume, vueZome, !calculZome->geometrieValide());
    // Clearing the list and filling it again show row 0 of the new zome.
    ui->zomeselectionLosange->clear();
    ui->zomeselectionLosange->addItems(calculZome->listeRangees());
    ui->zomeselectionLosange->setCurrentIndex(0);
    ui->zomeAideConstruction->setHtml(calculZome->geometrieValide()
                                          ? calculZome->texteAideConstruction()
                                          : calculZome->messageZome());
    ui->zomedebittexte->setHtml(calculZome->geometrieValide() ? calculZome->texteDebit()
                                                              : calculZome->messageZome());
    afficherLosangeZome(0);
}

void fenPrincipale::afficherLosangeZome(int i)
{
    vueZomeLosange->mettreAJour(couleursDistinctes, i, 1);
    const bool cadres = proprietesMethode(ui->zomeChoixMethodeConstructive->currentIndex()).cadres;
    if (!calculZome->geometrieValide()) {
        ui->zomeLosangeTexte->setText(calculZome->messageZome());
        ui->zomimageLosange->setPixmap(QPixmap());
        return;
    }
    ui->zomeLosangeTexte->setText(calculZome->texteRangee(i));
    const QString image = !cadres ? QStringLiteral(":/images/zoraVedared")
                          : calculZome->estRangeeTriangles(i)
                              ? QStringLiteral(":/images/zome/zomTriangle")
                              : QStringLiteral(":/images/zome/zomLosange");
    ui->zomimageLosange->setPixmap(QPixmap(image));
}
