/*
 * Builds the texts by which messages point at a form box, working only from the live widget tree
 * and Qt properties. The name comes from the layout around the box, then from its tool tip or
 * object name; its place comes from walking up its parents. Values and bounds go through one
 * formatter, so they share the same decimals and suffix. Nothing is stored between calls and no
 * widget is changed.
 */
#include "casesFormulaire.h"

#include <QAbstractSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVariant>

namespace {

// The outermost tab widget above `boite`, and the index of its page that
// holds it.
QPair<const QTabWidget *, int> ongletExterieur(const QWidget *boite)
{
    QPair<const QTabWidget *, int> trouve(nullptr, -1);
    // Climbs to the top without stopping at the first match: each tab widget found further out
    // replaces the inner one, so a box on a sub-tab yields the structure tab.
    for (const QWidget *page = boite; page && page->parentWidget(); page = page->parentWidget())
        for (const QWidget *a = page->parentWidget(); a; a = a->parentWidget())
            if (auto *onglets = qobject_cast<const QTabWidget *>(a)) {
                const int i = onglets->indexOf(const_cast<QWidget *>(page));
                if (i >= 0)
                    trouve = {onglets, i};
                // Only the nearest tab widget can have this widget as a page; those further out
                // are matched when the climb reaches their own pages.
                break;
            }
    return trouve;
}

QString sansSymbole(const QLabel *etiquette)
{
    // "épaisseur <e>" becomes "épaisseur": the tag goes, then the space left at the end.
    return etiquette->text().remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
}

// The text of the label beside `boite` in its form or left of it in its
// grid, without the symbol the form puts after some ("<n>"); empty when it
// has none.
QString libelle(const QWidget *boite)
{
    QWidget *champ = const_cast<QWidget *>(boite);
    const QWidget *parent = boite->parentWidget();
    if (!parent)
        return QString();
    for (const QFormLayout *formulaire : parent->findChildren<QFormLayout *>())
        if (const auto *etiquette = qobject_cast<QLabel *>(formulaire->labelForField(champ)))
            return sansSymbole(etiquette);
    for (const QGridLayout *grille : parent->findChildren<QGridLayout *>()) {
        const int i = grille->indexOf(champ);
        // The search also returns grids that do not hold the box; these give -1.
        if (i < 0)
            continue;
        int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
        grille->getItemPosition(i, &ligne, &colonne, &lignes, &colonnes);
        QLayoutItem *voisin = colonne > 0 ? grille->itemAtPosition(ligne, colonne - 1) : nullptr;
        if (const auto *etiquette = voisin ? qobject_cast<QLabel *>(voisin->widget()) : nullptr)
            return sansSymbole(etiquette);
    }
    return QString();
}

int decimales(const QAbstractSpinBox *boite)
{
    // An integer box has no such property, so 12 is written "12"; with two decimals 1.5 is written
    // "1.50".
    const QVariant d = boite->property("decimals");
    return d.isValid() ? d.toInt() : 0;
}

} // namespace

int ongletDeCase(const QWidget *boite)
{
    return ongletExterieur(boite).second;
}

QString nomCase(const QWidget *boite)
{
    QString nom = libelle(boite);
    if (nom.isEmpty())
        nom = boite->toolTip().isEmpty() ? boite->objectName() : boite->toolTip();
    QStringList lieu;
    const QPair<const QTabWidget *, int> onglet = ongletExterieur(boite);
    if (onglet.first)
        lieu << onglet.first->tabText(onglet.second).remove(QLatin1Char('&'));
    // Stops at the innermost group box.
    for (const QWidget *a = boite->parentWidget(); a; a = a->parentWidget())
        if (auto *groupe = qobject_cast<const QGroupBox *>(a)) {
            lieu << groupe->title();
            break;
        }
    return QStringLiteral("« ") + nom + QStringLiteral(" »")
           + (lieu.isEmpty()
                  ? QString()
                  : QStringLiteral(" (") + lieu.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

QString texteValeurCase(const QAbstractSpinBox *boite, double valeur)
{
    return QString::number(valeur, 'f', decimales(boite)) + boite->property("suffix").toString();
}

QString texteBornesCase(const QAbstractSpinBox *boite)
{
    return QObject::tr("de %1 à %2")
        .arg(texteValeurCase(boite, boite->property("minimum").toDouble()),
             texteValeurCase(boite, boite->property("maximum").toDouble()));
}
