#include "rangeeResultats.h"

#include "rapport.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// The column of the row's form that the message label holds among the
// values, kept on the label while it spans the row.
const char *const colonneDuMessage = "colonneResultat";

// Follows the page of a results row and lays its pairs over lines (see
// replierSelonLaLargeur); it lives as long as the page.
class repliRangee : public QObject
{
public:
    explicit repliRangee(QGridLayout *rangee)
        : QObject(rangee->parentWidget()),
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
        // The form lays every row on one line.
        pairesParLigne = (cellules.size() + 1) / 2;
        rangee->parentWidget()->installEventFilter(this);
        rangee->parentWidget()->window()->installEventFilter(this);
    }

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // A page that is not shown has no width of its own yet.
        if ((evenement->type() == QEvent::Resize || evenement->type() == QEvent::Show)
            && rangee->parentWidget()->isVisible())
            disposer();
        return QObject::eventFilter(objet, evenement);
    }

private:
    // The width of the row with parLigne pairs a line: each column as wide
    // as its widest cell, the spacings, the closing spacer's column and the
    // margins.
    int largeurPour(int parLigne) const
    {
        QVector<int> colonnes(2 * parLigne, 0);
        for (int i = 0; i < cellules.size(); ++i) {
            const int c = 2 * ((i / 2) % parLigne) + i % 2;
            colonnes[c] = std::max(colonnes[c], cellules[i]->sizeHint().width());
        }
        const QMargins marges = rangee->contentsMargins();
        int largeur = marges.left() + marges.right() + 2 * parLigne * rangee->horizontalSpacing();
        for (int l : colonnes)
            largeur += l;
        return largeur;
    }

    // The width the row would get if it gave way: the window's width less
    // the room round the page, as measured while the window is wide enough
    // for the page, less the margins of the layouts round the row. A page
    // narrower than it needs keeps its minimum width, however narrow the
    // window.
    int largeurDisponible()
    {
        QWidget *page = rangee->parentWidget();
        const int fenetre = page->window()->width();
        if (page->window()->minimumSizeHint().width() <= fenetre)
            autourDeLaPage = fenetre - page->width();
        int largeur = fenetre - autourDeLaPage;
        for (QLayout *l = qobject_cast<QLayout *>(rangee->parent()); l;
             l = qobject_cast<QLayout *>(l->parent()))
            largeur -= l->contentsMargins().left() + l->contentsMargins().right();
        return largeur;
    }

    void disposer()
    {
        const int disponible = largeurDisponible();
        const int paires = (cellules.size() + 1) / 2;
        if (disponible <= 0 || paires == 0)
            return;
        int parLigne = paires;
        while (parLigne > 1 && largeurPour(parLigne) > disponible)
            --parLigne;
        if (parLigne != pairesParLigne)
            placerPaires(parLigne);
    }

    void placerPaires(int parLigne)
    {
        pairesParLigne = parLigne;
        for (int i = 0; i < cellules.size(); ++i) {
            QWidget *cellule = cellules[i];
            int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
            rangee->getItemPosition(rangee->indexOf(cellule), &ligne, &colonne, &lignes, &colonnes);
            // A refusal across the row stays there; it comes back to its
            // cell, which is on the first line, when it goes.
            if (colonnes > 1)
                continue;
            const int paire = i / 2;
            rangee->removeWidget(cellule);
            rangee->addWidget(cellule, paire / parLigne, 2 * (paire % parLigne) + i % 2);
        }
    }

    QGridLayout *rangee;
    QList<QWidget *> cellules;
    int pairesParLigne = 0;
    int autourDeLaPage = 0;
};

} // namespace

void replierSelonLaLargeur(QGridLayout *rangee)
{
    new repliRangee(rangee);
}

QString valeurResultat(double valeur, int decimales, const char *unite)
{
    return rapport::nombre(valeur, decimales) + QChar(QChar::Nbsp) + QLatin1String(unite)
           + QLatin1Char(' ');
}

void montrerRefusSeul(QGridLayout *rangee, QLabel *message, bool refus)
{
    int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
    rangee->getItemPosition(rangee->indexOf(message), &ligne, &colonne, &lignes, &colonnes);
    if (!message->property(colonneDuMessage).isValid())
        message->setProperty(colonneDuMessage, colonne);
    for (int i = 0; i < rangee->count(); ++i) {
        QWidget *cellule = rangee->itemAt(i)->widget();
        if (cellule && cellule != message)
            cellule->setVisible(!refus);
    }
    const int largeur = refus ? rangee->columnCount() : 1;
    if (colonnes == largeur)
        return;
    rangee->removeWidget(message);
    if (refus)
        rangee->addWidget(message, ligne, 0, 1, largeur);
    else
        rangee->addWidget(message, ligne, message->property(colonneDuMessage).toInt());
}
