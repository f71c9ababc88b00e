#ifndef PALETTE_H
#define PALETTE_H

#include <QColor>
#include <QString>

// The fixed palette of 76 opaque colours (19 base colours repeated four
// times). Any index is taken modulo 76, negative ones included.
QColor couleurPalette(int i);
// The colour's name, "#" and six lower-case hexadecimal digits.
QString nomCouleurPalette(int i);

#endif
