#ifndef CURSEUROCCUPE_H
#define CURSEUROCCUPE_H

// Shows the busy cursor over every window of the program while it lives
// and until the events it left behind (the repaint of the views, the
// layout of the texts) have run: a refresh or a document command that takes
// longer than a moment shows that it is working. Guards nest; work that
// starts before the cursor is back keeps it busy.
class curseurOccupe
{
public:
    curseurOccupe();
    ~curseurOccupe();
    curseurOccupe(const curseurOccupe &) = delete;
    curseurOccupe &operator=(const curseurOccupe &) = delete;
};

// The ordinary arrow while a message box waits for the person inside busy
// work, then the busy cursor again.
class curseurNormal
{
public:
    curseurNormal();
    ~curseurNormal();
    curseurNormal(const curseurNormal &) = delete;
    curseurNormal &operator=(const curseurNormal &) = delete;

private:
    const bool occupe;
};

#endif
