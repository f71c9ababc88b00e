#ifndef CURSEUROCCUPE_H
#define CURSEUROCCUPE_H

#include <QApplication>
#include <QCursor>

// Shows the busy cursor over every window of the program while it lives:
// a refresh or a document command that takes longer than a moment shows
// that it is working. Guards nest; each one puts back the cursor it found.
class curseurOccupe
{
public:
    curseurOccupe() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~curseurOccupe() { QApplication::restoreOverrideCursor(); }
    curseurOccupe(const curseurOccupe &) = delete;
    curseurOccupe &operator=(const curseurOccupe &) = delete;
};

// The ordinary arrow while a message box waits for the person inside busy
// work, then the busy cursor again.
class curseurNormal
{
public:
    curseurNormal()
        : occupe(QApplication::overrideCursor() != nullptr)
    {
        if (occupe)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~curseurNormal()
    {
        if (occupe)
            QApplication::restoreOverrideCursor();
    }
    curseurNormal(const curseurNormal &) = delete;
    curseurNormal &operator=(const curseurNormal &) = delete;

private:
    const bool occupe;
};

#endif
