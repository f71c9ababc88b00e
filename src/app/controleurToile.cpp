#include "fenPrincipale.h"

#include "curseurOccupe.h"
#include "heliyourte.h"
#include "parametresProgramme.h"
#include "toileHeliyourte.h"
#include "ui_fenPrincipale.h"

#include <QLabel>
#include <QPixmap>

// Heli-yurt cover pages: the cover's four values and the frame's wall
// height, slope and diameter go to the cover calculation with what the
// cover reads of the frame (its crown diameter, its number of pans and the
// fewest it allows, why it cannot be built, and a trial frame for the
// cover's ways out); the pages show the cutting
// plan, the chosen piece with its point table, and the explanation.

void fenPrincipale::on_hlyToileLargeurLaize_valueChanged(double)
{
    actualiserToile();
}

void fenPrincipale::on_hlyToileOrientation_valueChanged(int)
{
    actualiserToile();
}

void fenPrincipale::on_hlyToileDecalage_valueChanged(double)
{
    actualiserToile();
}

void fenPrincipale::on_hlyToileChoixMorceau_currentIndexChanged(int choix)
{
    afficherMorceauToile(choix);
}

void fenPrincipale::on_hlyTypeCouture_currentIndexChanged(int)
{
    actualiserToile();
}

void fenPrincipale::on_hlyLargeurCouture_valueChanged(double)
{
    actualiserToile();
}

void fenPrincipale::transmettreParametresToile()
{
    parametresToile p;
    p.hauteurMur = ui->hlyHauteurMur->value();
    p.pente = ui->hlyPenteToit->value();
    p.diametre = ui->hlyDiametreYourte->value();
    p.diametreTonoo = calculHeliyourte->diametreTonoo();
    p.largeurLaize = ui->hlyToileLargeurLaize->value();
    p.orientation = ui->hlyToileOrientation->value();
    p.decalage = ui->hlyToileDecalage->value();
    p.typeCouture = ui->hlyTypeCouture->currentIndex();
    p.largeurCouture = ui->hlyLargeurCouture->value();
    p.nombrePans = ui->hlyNombrePans->value();
    p.nombrePansMinimal = nombreMinimalPans();
    p.refusOssature = calculHeliyourte->messageGeometrie();
    // The frame of the tab's values with other pans, slope or diameter, as
    // the frame tab's checks then set it, for the ways out of the cover.
    p.tonooOssature = [cadre = parametresFormulaireHeliyourte()](int pans, int pente,
                                                                 double diametre) {
        parametresHeliyourte essai = cadre;
        essai.nombrePans = pans;
        essai.penteToit = pente;
        essai.diametre = diametre;
        heliyourte h;
        appliquerParametres(h, valeursVerifiees(essai));
        return h.geometrieValide() ? h.diametreTonoo() : 0.0;
    };
    calculToile->setParametres(p);
}

void fenPrincipale::actualiserToile()
{
    const curseurOccupe occupe;
    transmettreParametresToile();
    ui->hlyToileChoixMorceau->clear();
    ui->hlyToileChoixMorceau->addItems(calculToile->listeMorceaux());
    ui->hlyToileChoixMorceau->setCurrentIndex(0);
    afficherToileGenerale();
    afficherMorceauToile(0);
    ui->hlyExplicationToile->setHtml(calculToile->texteExplication(
        QString::fromLatin1(parametresProgramme::adresseGuideCouture)));
}

void fenPrincipale::afficherToileGenerale()
{
    QPixmap plan(600, 600);
    calculToile->dessinerPlanGeneral(&plan, 0);
    dessinToileGenerale->setPixmap(plan);
}

void fenPrincipale::afficherMorceauToile(int i)
{
    QPixmap dessin(800, 300);
    const int morceau = i < 0 ? 0 : i;
    calculToile->dessinerMorceau(&dessin, morceau);
    dessinMorceauToile->setPixmap(dessin);
    // Nothing to cut: the reason instead of a table.
    ui->hlyToileMorceauTable->setText(calculToile->nombreMorceaux() == 0
                                          ? calculToile->messageToile()
                                          : calculToile->tableMorceau(morceau));
}
