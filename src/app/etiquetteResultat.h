#ifndef ETIQUETTERESULTAT_H
#define ETIQUETTERESULTAT_H

#include <QLabel>
#include <QStringList>

class QPaintEvent;

// A value of a results row, which holds the sentence of a structure that
// cannot be built in its place. Given less height than its text needs (the
// row keeps the height that its values take, so that nothing round it
// moves), it shows the whole lines that its height holds, the last one
// ending in "…"; its text stays the whole sentence.
class etiquetteResultat : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The lines drawn at the label's present size: the text wrapped at its
    // width, cut after the last line that its height holds, that line then
    // closed by "…". One line, the whole text, for a text that fits or that
    // the label draws as rich text.
    QStringList lignesAffichees() const;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    // Whether the text, wrapped at the label's width, is higher than the
    // label.
    bool texteCoupe() const;
};

#endif
