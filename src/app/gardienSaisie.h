#ifndef GARDIENSAISIE_H
#define GARDIENSAISIE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QAbstractSpinBox;
class QKeyEvent;
class QLabel;
class QWidget;

// Watches the typing in the form's number boxes, so that no typed value is
// refused or put back without a word. A key that the box refuses because
// the number would leave its range or its decimals, and a number typed
// below the box's smallest value, show the box's limit in a bubble under
// it while the person types; a text that the box cannot take when the
// typing ends (Enter, or the focus leaving it), which the box then
// replaces with its previous value, gets a warning box on the window
// saying what was typed and what the box kept.
class gardienSaisie : public QObject
{
    Q_OBJECT

public:
    // Watches every number box of `fenetre`, on which the warnings open.
    explicit gardienSaisie(QWidget *fenetre);

    // The bubble that shows a box's limit; hidden while there is none.
    QLabel *bulle() const { return bulleLimite; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void examinerTouche(QAbstractSpinBox *boite, const QKeyEvent &touche);
    void montrerBulle(QAbstractSpinBox *boite, const QString &texte);
    void cacherBulle();
    void avertirSiRemplace(QAbstractSpinBox *boite);

    QWidget *fenetre;
    QLabel *bulleLimite;
    QTimer extinction;
};

#endif
