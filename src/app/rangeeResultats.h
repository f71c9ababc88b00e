#ifndef RANGEERESULTATS_H
#define RANGEERESULTATS_H

#include <QString>

class GLWidget;
class QGridLayout;
class QLabel;

// The results row under a structure's main view: captions and values side
// by side, or, for a structure that cannot be built, the sentence that says
// why, alone, in the room of the values: switching between the two moves
// nothing round the row.

// A value with `decimales` decimals, its unit after a non-breaking space
// (a row that wraps never leaves the unit alone on its line), then the
// blank that ends every value of a row: "13826.1 m3 ".
QString valeurResultat(double valeur, int decimales, const char *unite);

// When `refus`, the label `message`, which then holds the refusal, is
// shown alone across the whole row `rangee`, every other caption and value
// hidden, and the row keeps the lines and height that its values take: a
// sentence longer than that room is cut there (an etiquetteResultat shows
// the lines that fit, closed by "…"), whole in the label's tooltip and in
// the middle of the structure's main view `vue`, which has nothing else to
// show. Otherwise each caption and value is shown in its own cell again and
// the view shows its structure alone.
void montrerRefusSeul(QGridLayout *rangee, QLabel *message, GLWidget *vue, bool refus);

// From then on, lays the caption and value pairs of the row `rangee` over
// as few lines as the width the row is given holds whole: the pairs keep
// their order, as many on each line as fit, in the columns of the first
// line's pairs. The row asks no more width than its widest pair, so the
// window narrows freely and never cuts a caption or a value; the lines join
// again as the width comes back.
void replierSelonLaLargeur(QGridLayout *rangee);

#endif
