/*
 * Lays out numbered cells row by row and paints only those in the exposed area. A fill through
 * montrer sets the types, the drawing method and the widget's fixed size, from which paintEvent
 * later works out the cells to draw. The shared types stay alive as long as the grid holds them.
 */
#include "grilleTypesGeodome.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int largeurImage = 300;
constexpr int hauteurImage = 370;
constexpr int imagesParLigne = 3;

} // namespace

grilleTypesGeodome::grilleTypesGeodome(int espacement, QWidget *parent)
    : QWidget(parent),
      espacement(espacement)
{
    setFixedSize(0, 0);
}

void grilleTypesGeodome::montrer(std::shared_ptr<const geodome> types, dessin dessiner, int nombre,
                                 int cellules)
{
    this->types = std::move(types);
    this->dessiner = dessiner;
    this->nombre = nombre;
    etendue = std::max(etendue, cellules);
    const int colonnes = std::min(etendue, imagesParLigne);
    const int lignes = (etendue + imagesParLigne - 1) / imagesParLigne;
    // Seven cells with a spacing of 10 take 3 rows: 920 x 1130. Without the zero cases, an empty
    // grid would get a negative size.
    setFixedSize(colonnes > 0 ? colonnes * largeurImage + (colonnes - 1) * espacement : 0,
                 lignes > 0 ? lignes * hauteurImage + (lignes - 1) * espacement : 0);
    // A refill of the same size causes no resize, so the repaint is requested explicitly.
    update();
}

QRect grilleTypesGeodome::rectangleCellule(int i) const
{
    return QRect((i % imagesParLigne) * (largeurImage + espacement),
                 (i / imagesParLigne) * (hauteurImage + espacement), largeurImage, hauteurImage);
}

// Each cell in the painted area is drawn on a picture of its own size, then
// placed.
void grilleTypesGeodome::paintEvent(QPaintEvent *evenement)
{
    QPainter peintre(this);
    const QRect zone = evenement->rect();
    const int pasLigne = hauteurImage + espacement;
    const int premiere = std::max(0, zone.top() / pasLigne);
    const int derniere = zone.bottom() / pasLigne;
    // One picture serves all cells in turn and starts uninitialised, so the drawing method must
    // cover it entirely.
    QImage image(largeurImage, hauteurImage, QImage::Format_RGB32);
    for (int ligne = premiere; ligne <= derniere; ++ligne)
        for (int colonne = 0; colonne < imagesParLigne; ++colonne) {
            const int i = ligne * imagesParLigne + colonne;
            const QRect cellule = rectangleCellule(i);
            if (i >= etendue || !cellule.intersects(zone))
                continue;
            (types.get()->*dessiner)(&image, i < nombre ? i : -1);
            peintre.drawImage(cellule.topLeft(), image);
        }
}
