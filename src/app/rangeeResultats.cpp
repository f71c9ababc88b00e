#include "rangeeResultats.h"

#include "rapport.h"

#include <QGridLayout>
#include <QLabel>
#include <QVariant>

namespace {

// The column of the row's form that the message label holds among the
// values, kept on the label while it spans the row.
const char *const colonneDuMessage = "colonneResultat";

} // namespace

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
