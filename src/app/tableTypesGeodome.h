#ifndef TABLETYPESGEODOME_H
#define TABLETYPESGEODOME_H

#include "geodome.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

// The cells of one type table of a geodesic calculation, read from it as
// they are drawn: the head and TOTAL rows in bold on the head colour, each
// type's name in bold on its colour, every cell centred.
class modeleTableTypes : public QAbstractTableModel
{
public:
    modeleTableTypes(const geodome *calcul, geodome::TableTypes table, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The calculation has been computed again: every cell is read afresh.
    void actualiser();

private:
    bool enTete(int ligne) const;

    const geodome *calcul;
    geodome::TableTypes table;
};

// A type table of the geodesic tab. Only the rows in sight are laid out
// and drawn, so a table of thousands of types shows at once; the table is
// as tall and as wide as its cells, and the scroll page around it scrolls
// it with the texts and pictures.
class tableTypesGeodome : public QTableView
{
    Q_OBJECT

public:
    explicit tableTypesGeodome(QWidget *parent = nullptr);

    // Shows that table of the calculation, read again at each call.
    void montrer(const geodome *calcul, geodome::TableTypes table);

private:
    void ajusterTaille();
    // The width of each column: its widest cell and a margin.
    std::vector<int> largeursColonnes() const;

    modeleTableTypes *modele = nullptr;
};

#endif
