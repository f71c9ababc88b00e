#include "rangeeResultats.h"

#include "GLWidget.h"
#include "rapport.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QWidget>
#include <algorithm>

namespace {

// Holds a results row in the page in its place and lays its pairs over
// lines (see replierSelonLaLargeur), and shows the refusal of a structure
// that cannot be built in the room of the values (see montrerRefusSeul).
// Its minimum width is the row's with one pair a line, whatever the lines
// it shows: the window's minimum never depends on how a row is laid, so a
// window manager that keeps the window to its minimum still lets it narrow
// down to that, and each row folds as its own width falls.
class repliRangee : public QWidget
{
public:
    explicit repliRangee(QGridLayout *rangee)
        : QWidget(rangee->parentWidget()),
          rangee(rangee)
    {
        // The captions and values, in the order of their columns.
        QMap<int, QWidget *> parColonne;
        for (int i = 0; i < rangee->count(); ++i) {
            int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
            rangee->getItemPosition(i, &ligne, &colonne, &lignes, &colonnes);
            if (QWidget *cellule = rangee->itemAt(i)->widget())
                parColonne.insert(colonne, cellule);
        }
        cellules = parColonne.values();
        largeurs.fill(0, cellules.size());
        // The form lays every row on one line.
        pairesParLigne = (cellules.size() + 1) / 2;
        // The row moves into this holder, which takes its place, with the
        // margins it had there.
        const QMargins marges = rangee->contentsMargins();
        auto *autour = qobject_cast<QBoxLayout *>(rangee->parent());
        const int place = autour->indexOf(rangee);
        autour->removeItem(rangee);
        rangee->setParent(nullptr);
        setLayout(rangee);
        rangee->setContentsMargins(marges);
        autour->insertWidget(place, this);
        installEventFilter(this);
    }

    // The folding of the row `rangee`, made at its first call.
    static repliRangee *de(QGridLayout *rangee)
    {
        if (auto *repli = dynamic_cast<repliRangee *>(rangee->parentWidget()))
            return repli;
        return new repliRangee(rangee);
    }

    QSize minimumSizeHint() const override
    {
        return {largeurPour(1), rangee->minimumSize().height()};
    }

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Before the row's layout takes the new width: it then lays the
        // lines this width holds.
        if ((evenement->type() == QEvent::Resize || evenement->type() == QEvent::Show)
            && isVisible())
            disposer();
        return QWidget::eventFilter(objet, evenement);
    }

    // The refusal in `message` alone over the lines of the row, which keep
    // the height of their captions, hidden but holding their place; or
    // every caption and value in its cell again.
    void montrerRefus(QLabel *message, bool refus)
    {
        for (QWidget *cellule : cellules) {
            if (cellule == message)
                continue;
            QSizePolicy politique = cellule->sizePolicy();
            politique.setRetainSizeWhenHidden(true);
            cellule->setSizePolicy(politique);
            cellule->setVisible(!refus);
        }
        message->setToolTip(refus ? message->text() : QString());
        const bool etaitRefuse = messageRefuse;
        messageRefuse = refus ? message : nullptr;
        if (refus) {
            placerRefus();
        } else if (etaitRefuse) {
            message->setMaximumHeight(QWIDGETSIZE_MAX);
            placerCellule(cellules.indexOf(message));
        }
        // The page makes room for the row's new lines in the same pass as
        // the row lays them.
        updateGeometry();
    }

private:
    // The width of cell i as the built row shows it: a cell that a refusal
    // hides or covers keeps the width it had, so that the row's lines stay
    // as the structure's values laid them.
    int largeurDe(int i) const
    {
        QWidget *cellule = cellules[i];
        if (!messageRefuse)
            largeurs[i] = cellule->sizeHint().width();
        return largeurs[i];
    }

    // The width of the row with parLigne pairs a line: each column as wide
    // as its widest cell, the spacings, the closing spacer's column and the
    // margins.
    int largeurPour(int parLigne) const
    {
        QVector<int> colonnes(2 * parLigne, 0);
        for (int i = 0; i < cellules.size(); ++i) {
            const int c = 2 * ((i / 2) % parLigne) + i % 2;
            colonnes[c] = std::max(colonnes[c], largeurDe(i));
        }
        const QMargins marges = rangee->contentsMargins();
        int largeur = marges.left() + marges.right() + 2 * parLigne * rangee->horizontalSpacing();
        for (int l : colonnes)
            largeur += l;
        return largeur;
    }

    void disposer()
    {
        const int disponible = width();
        const int paires = (cellules.size() + 1) / 2;
        if (disponible <= 0 || paires == 0)
            return;
        int parLigne = paires;
        while (parLigne > 1 && largeurPour(parLigne) > disponible)
            --parLigne;
        if (parLigne == pairesParLigne)
            return;
        pairesParLigne = parLigne;
        for (int i = 0; i < cellules.size(); ++i)
            if (cellules[i] != messageRefuse)
                placerCellule(i);
        if (messageRefuse)
            placerRefus();
        updateGeometry();
    }

    // Cell i in its line and column for the present number of pairs a line.
    void placerCellule(int i)
    {
        const int paire = i / 2;
        rangee->removeWidget(cellules[i]);
        rangee->addWidget(cellules[i], paire / pairesParLigne,
                          2 * (paire % pairesParLigne) + i % 2);
    }

    // The refusal across every line and column of the row, no higher than
    // those lines: the height of what each line holds but the refusal, and
    // the spacings between them.
    void placerRefus()
    {
        const int paires = (cellules.size() + 1) / 2;
        const int lignes = (paires + pairesParLigne - 1) / pairesParLigne;
        QVector<int> hauteurs(lignes, 0);
        for (int i = 0; i < rangee->count(); ++i) {
            QLayoutItem *element = rangee->itemAt(i);
            int ligne = 0, colonne = 0, etendue = 0, colonnes = 0;
            rangee->getItemPosition(i, &ligne, &colonne, &etendue, &colonnes);
            if (element->widget() != messageRefuse && etendue == 1 && ligne < lignes)
                hauteurs[ligne] = std::max(hauteurs[ligne], element->sizeHint().height());
        }
        int hauteur = (lignes - 1) * rangee->verticalSpacing();
        for (int h : hauteurs)
            hauteur += h;
        rangee->removeWidget(messageRefuse);
        rangee->addWidget(messageRefuse, 0, 0, lignes, rangee->columnCount());
        messageRefuse->setMaximumHeight(hauteur);
    }

    QGridLayout *rangee;
    QList<QWidget *> cellules;
    // The width each cell had while the row was built.
    mutable QVector<int> largeurs;
    QLabel *messageRefuse = nullptr;
    int pairesParLigne = 0;
};

} // namespace

void replierSelonLaLargeur(QGridLayout *rangee)
{
    repliRangee::de(rangee);
}

QString valeurResultat(double valeur, int decimales, const char *unite)
{
    return rapport::nombre(valeur, decimales) + QChar(QChar::Nbsp) + QLatin1String(unite)
           + QLatin1Char(' ');
}

void montrerRefusSeul(QGridLayout *rangee, QLabel *message, GLWidget *vue, bool refus)
{
    repliRangee::de(rangee)->montrerRefus(message, refus);
    vue->montrerRefus(refus ? message->text() : QString());
}
