#include "etiquetteTable.h"

#include <QTextFrame>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

int etiquetteTable::heightForWidth(int largeur) const
{
    // The toolkit's answer where its label sizes the text otherwise: no
    // wrapping, plain text, an indent, or no width given.
    const bool riche = textFormat() == Qt::RichText
                       || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (!wordWrap() || !riche || indent() > 0 || (indent() < 0 && frameWidth() > 0) || largeur < 0)
        return QLabel::heightForWidth(largeur);

    if (!document || texteLu != text() || policeLue != font()) {
        texteLu = text();
        policeLue = font();
        hauteurs.clear();
        document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        document->setDefaultFont(policeLue);
        QTextOption options = document->defaultTextOption();
        options.setAlignment(alignment());
        options.setWrapMode(QTextOption::WordWrap);
        document->setDefaultTextOption(options);
        document->setHtml(texteLu);
        QTextFrameFormat cadre = document->rootFrame()->frameFormat();
        cadre.setMargin(0);
        document->rootFrame()->setFrameFormat(cadre);
    }

    // The label's width less its margins gives the text's width; the
    // margins are added back to the text's height.
    const QMargins marges = contentsMargins();
    const int largeurTexte = std::max(
        std::max(largeur, minimumWidth()) - 2 * margin() - marges.left() - marges.right(), 0);
    auto trouvee = hauteurs.constFind(largeurTexte);
    if (trouvee == hauteurs.constEnd()) {
        document->setTextWidth(largeurTexte);
        trouvee = hauteurs.insert(largeurTexte, qCeil(document->size().height()));
    }
    return std::max(*trouvee + 2 * margin() + marges.top() + marges.bottom(), minimumHeight());
}
