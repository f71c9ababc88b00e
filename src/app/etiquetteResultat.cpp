/*
 * Paints a wrapped plain text too tall for its label as whole lines, and leaves every other text
 * to QLabel. One test makes that choice for both the line list and the painting, so the two agree;
 * nothing is cached, and each paint lays the lines out again.
 */
#include "etiquetteResultat.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>

bool etiquetteResultat::texteCoupe() const
{
    const bool riche = textFormat() == Qt::RichText
                       || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    // A text exactly as high as the label counts as fitting.
    return wordWrap() && !riche && QLabel::heightForWidth(width()) > height();
}

QStringList etiquetteResultat::lignesAffichees() const
{
    if (!texteCoupe())
        return {text()};
    const QRect place = contentsRect();
    const QFontMetrics mesures(font());
    QTextLayout mise(text(), font());
    mise.beginLayout();
    QStringList lignes;
    int hauteur = 0;
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(place.width());
        // The last line that the height holds takes the rest of the text,
        // cut to its width.
        const bool derniere = hauteur + 2 * mesures.lineSpacing() > place.height();
        const int debut = ligne.textStart();
        // With a spacing of 16 and a height of 40, the second line is the last, since 16 + 32 >
        // 40. Below two spacings the first line is already the last, so a line is kept even in a
        // very low label.
        if (derniere) {
            // Eliding the whole remainder, not just this line's share, is what makes it overflow
            // and get its ellipsis.
            lignes << mesures.elidedText(text().mid(debut).simplified(), Qt::ElideRight,
                                         place.width());
            break;
        }
        lignes << text().mid(debut, ligne.textLength()).trimmed();
        hauteur += mesures.lineSpacing();
    }
    mise.endLayout();
    return lignes;
}

void etiquetteResultat::paintEvent(QPaintEvent *evenement)
{
    if (!texteCoupe()) {
        QLabel::paintEvent(evenement);
        return;
    }
    const QStringList lignes = lignesAffichees();
    const QFontMetrics mesures(font());
    const QRect place = contentsRect();
    // The lines as a block in the middle of the label's height, as the
    // label sets one line.
    int y = place.top() + (place.height() - lignes.size() * mesures.lineSpacing()) / 2;
    QPainter peintre(this);
    // Two lines of 16 in a height of 40 start 4 and 20 below the top.
    for (const QString &ligne : lignes) {
        style()->drawItemText(
            &peintre, QRect(place.left(), y, place.width(), mesures.lineSpacing()),
            Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), ligne, foregroundRole());
        y += mesures.lineSpacing();
    }
}
