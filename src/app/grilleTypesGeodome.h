#ifndef GRILLETYPESGEODOME_H
#define GRILLETYPESGEODOME_H

#include "geodome.h"

#include <QWidget>
#include <memory>

// A geodesic picture grid: the figures of the types, 300 x 370 each, three
// to a row, drawn as the cells come in sight from the types the grid was
// filled with. It holds no picture and no widget per cell, so a grid of
// thousands of types opens at once. The grid never shrinks: the cells of an
// earlier fill beyond the types of the last one are white.
class grilleTypesGeodome : public QWidget
{
public:
    using dessin = void (geodome::*)(QPaintDevice *, int) const;

    explicit grilleTypesGeodome(int espacement, QWidget *parent = nullptr);

    // Cells 0 to nombre - 1 show types 0 to nombre - 1 of `types`, the
    // others up to `cellules` (and those of earlier fills) white.
    void montrer(std::shared_ptr<const geodome> types, dessin dessiner, int nombre, int cellules);

    int cellules() const { return etendue; }
    QRect rectangleCellule(int i) const;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    const int espacement;
    std::shared_ptr<const geodome> types;
    dessin dessiner = nullptr;
    int nombre = 0;
    int etendue = 0;
};

#endif
