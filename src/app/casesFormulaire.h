#ifndef CASESFORMULAIRE_H
#define CASESFORMULAIRE_H

#include <QString>

class QAbstractSpinBox;
class QWidget;

// How the messages name a box of the form and write its values: the label
// beside it as the form shows it, the group and the structure tab it
// belongs to, its values with its decimals and unit, its range.

// The index of the structure tab that holds `boite`; -1 outside them.
int ongletDeCase(const QWidget *boite);

// « label » (structure tab, group), as the form shows them: « épaisseur »
// (Voute Nid Abeille, Faîtière).
QString nomCase(const QWidget *boite);

// `valeur` as the box writes it: its decimals and its unit.
QString texteValeurCase(const QAbstractSpinBox *boite, double valeur);

// "de 1 à 30", the box's smallest and largest values as it writes them.
QString texteBornesCase(const QAbstractSpinBox *boite);

#endif
