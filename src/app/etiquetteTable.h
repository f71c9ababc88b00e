#ifndef ETIQUETTETABLE_H
#define ETIQUETTETABLE_H

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QTextDocument>
#include <memory>

// A word-wrapped rich-text label that shows a large table. The toolkit's
// label answers every height-for-width query by laying its whole document
// out at the asked width and then again at its own, and lays it out once
// more for each option it sets on its first query: a table of a few
// thousand cells is laid out six times before the first answer. This
// label answers from a document of its own, read once per text and laid out
// once per asked width, with the options and margins the toolkit's label
// gives its document; drawing, selection and links stay the label's own.
class etiquetteTable : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    int heightForWidth(int largeur) const override;

private:
    // The document of `texteLu` in `policeLue`, the options of the label's
    // own document set; the heights already found, by width of the text.
    mutable std::unique_ptr<QTextDocument> document;
    mutable QString texteLu;
    mutable QFont policeLue;
    mutable QHash<int, int> hauteurs;
};

#endif
