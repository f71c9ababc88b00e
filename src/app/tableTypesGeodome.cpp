/*
 * Shows one type table of a geodesic calculation in a view sized to hold it whole. The model
 * stores no cells: counts and texts are asked of the calculation when the view wants them. The
 * first call of montrer builds the model, and later calls reset it so that the view reads again.
 * Either way the columns are then measured and the widget's size fixed, which needs the model in
 * place.
 */
#include "tableTypesGeodome.h"

#include "palette.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>
#include <numeric>

namespace {

// The colour of the head and TOTAL rows, as the report's tables have it.
const QColor couleurTete(0xcc, 0xcc, 0x99);
// Room on each side of a cell's text, and above and below it.
constexpr int margeCellule = 6;
constexpr int margeLigne = 4;

} // namespace

// The calculation is borrowed, not owned, so it has to outlive the model.
modeleTableTypes::modeleTableTypes(const geodome *calcul, geodome::TableTypes table,
                                   QObject *parent)
    : QAbstractTableModel(parent),
      calcul(calcul),
      table(table)
{}

int modeleTableTypes::rowCount(const QModelIndex &parent) const
{
    // A cell has no rows beneath it, hence 0 for a valid parent; without a calculation the table
    // is empty.
    return parent.isValid() || !calcul ? 0 : calcul->lignesTable(table);
}

int modeleTableTypes::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !calcul ? 0 : calcul->colonnesTable(table);
}

bool modeleTableTypes::enTete(int ligne) const
{
    return ligne == 0 || ligne == rowCount() - 1;
}

QVariant modeleTableTypes::data(const QModelIndex &index, int role) const
{
    if (!calcul || !index.isValid())
        return QVariant();
    const int ligne = index.row(), colonne = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return calcul->celluleTable(table, ligne, colonne);
    case Qt::BackgroundRole:
        if (enTete(ligne))
            return couleurTete;
        // Types start at row 1, so row 1 takes palette colour 0. The empty variant leaves the
        // other cells on the view's own base colour.
        return colonne == 0 ? QVariant(couleurPalette(ligne - 1)) : QVariant();
    case Qt::FontRole:
        if (enTete(ligne) || colonne == 0) {
            QFont gras;
            gras.setBold(true);
            return gras;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

void modeleTableTypes::actualiser()
{
    // The cells live in the calculation, so nothing changes between the two calls; the reset alone
    // makes the view ask again for counts and contents.
    beginResetModel();
    endResetModel();
}

tableTypesGeodome::tableTypesGeodome(QWidget *parent)
    : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAutoScroll(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Base, Qt::white);
    couleurs.setColor(QPalette::Text, Qt::black);
    couleurs.setColor(QPalette::Window, Qt::white);
    setPalette(couleurs);
}

void tableTypesGeodome::montrer(const geodome *calcul, geodome::TableTypes table)
{
    if (!modele) {
        modele = new modeleTableTypes(calcul, table, this);
        setModel(modele);
    } else {
        modele->actualiser();
    }
    ajusterTaille();
}

std::vector<int> tableTypesGeodome::largeursColonnes() const
{
    QFont gras = font();
    gras.setBold(true);
    const QFontMetrics normale(font()), grasse(gras);
    const int lignes = modele->rowCount(), colonnes = modele->columnCount();
    std::vector<int> largeurs(colonnes, 0);
    for (int c = 0; c < colonnes; ++c)
        for (int l = 0; l < lignes; ++l) {
            // Same test as the font role in data(): a bold cell measured in the normal font could
            // come out too narrow, and its text be cut. Change both together.
            const bool enGras = c == 0 || l == 0 || l == lignes - 1;
            const QString texte = modele->index(l, c).data().toString();
            largeurs[c] =
                std::max(largeurs[c], (enGras ? grasse : normale).horizontalAdvance(texte));
        }
    for (int &largeur : largeurs)
        largeur += 2 * margeCellule;
    return largeurs;
}

// Every row one line high; the table as large as its cells and its grid.
void tableTypesGeodome::ajusterTaille()
{
    QFont gras = font();
    gras.setBold(true);
    const int hauteurLigne = QFontMetrics(gras).height() + 2 * margeLigne;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(hauteurLigne);
    const std::vector<int> largeurs = largeursColonnes();
    for (int c = 0; c < int(largeurs.size()); ++c)
        horizontalHeader()->resizeSection(c, largeurs[c]);
    // The frame takes room on both sides: 5 rows of 24 pixels in a frame of width 1 give a height
    // of 122.
    const int cadre = 2 * frameWidth();
    setFixedSize(std::accumulate(largeurs.begin(), largeurs.end(), 0) + cadre,
                 hauteurLigne * modele->rowCount() + cadre);
}
