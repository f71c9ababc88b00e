#include "curseurOccupe.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

namespace {

// Guards alive now.
int profondeur = 0;
// The busy cursor is still shown after the last guard, until the events
// queued by its work have run; each end of the outermost guard gets its
// own number, so that only the last one puts the cursor back.
bool retourEnAttente = false;
int numeroRetour = 0;

} // namespace

curseurOccupe::curseurOccupe()
{
    if (profondeur++ > 0)
        return;
    if (retourEnAttente)
        retourEnAttente = false;
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

curseurOccupe::~curseurOccupe()
{
    if (--profondeur > 0)
        return;
    retourEnAttente = true;
    const int numero = ++numeroRetour;
    QTimer::singleShot(0, qApp, [numero] {
        if (!retourEnAttente || numero != numeroRetour)
            return;
        retourEnAttente = false;
        QApplication::restoreOverrideCursor();
    });
}

curseurNormal::curseurNormal()
    : occupe(profondeur > 0)
{
    if (occupe)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

curseurNormal::~curseurNormal()
{
    if (occupe)
        QApplication::restoreOverrideCursor();
}
