#ifndef RANGEERESULTATS_H
#define RANGEERESULTATS_H

#include <QString>

class QGridLayout;
class QLabel;

// The results row under a structure's main view: captions and values side
// by side, or, for a structure that cannot be built, the sentence that says
// why, alone.

// A value with `decimales` decimals, its unit after a non-breaking space
// (a row that wraps never leaves the unit alone on its line), then the
// blank that ends every value of a row: "13826.1 m3 ".
QString valeurResultat(double valeur, int decimales, const char *unite);

// When `refus`, the label `message`, which then holds the refusal, is
// shown alone across the whole row `rangee`, every other caption and value
// hidden; otherwise each caption and value is shown in its own cell again.
void montrerRefusSeul(QGridLayout *rangee, QLabel *message, bool refus);

#endif
