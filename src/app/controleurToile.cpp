#include "fenPrincipale.h"

#include "curseurOccupe.h"
#include "heliyourte.h"
#include "parametresProgramme.h"
#include "toileHeliyourte.h"
#include "ui_fenPrincipale.h"

#include <QLabel>
#include <QPixmap>

// Heli-yurt cover pages: the cover's four values and the frame's wall
// height, slope and diameter go to the cover calculation with the crown
// diameter the frame computes; the pages show the cutting plan, the chosen
// piece with its point table, and the explanation.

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
    calculToile->setParametres(ui->hlyHauteurMur->value(), ui->hlyPenteToit->value(),
                               ui->hlyDiametreYourte->value(), calculHeliyourte->diametreTonoo(),
                               ui->hlyToileLargeurLaize->value(), ui->hlyToileOrientation->value(),
                               ui->hlyToileDecalage->value(), ui->hlyTypeCouture->currentIndex(),
                               ui->hlyLargeurCouture->value());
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
    if (calculToile->nombreMorceaux() == 0) {
        // Nothing to cut: an empty strip, and the reason instead of a table.
        dessin.fill(Qt::white);
        dessinMorceauToile->setPixmap(dessin);
        ui->hlyToileMorceauTable->setText(calculToile->messageToile());
        return;
    }
    const int morceau = i < 0 ? 0 : i;
    calculToile->dessinerMorceau(&dessin, morceau);
    dessinMorceauToile->setPixmap(dessin);
    ui->hlyToileMorceauTable->setText(calculToile->tableMorceau(morceau));
}
