#ifndef MESSAGESFICHIER_H
#define MESSAGESFICHIER_H

#include <QString>

class QFileDevice;

// The French words of the messages about files: a file's name as the
// messages quote it, and why a file could not be written or read, told from
// the file system as it stands and from the error the device met.

// A name that no line breaks: its blanks non-breaking and an invisible word
// joiner between its characters, so that a path stays whole where a
// message wraps (plain or rich text alike).
QString nomEntier(const QString &nom);

// « name », in the platform's separators, with non-breaking spaces inside
// the quotes so that neither quote is left alone at a line's end, the name
// kept whole.
QString nomEntreGuillemets(const QString &nom);

// French spacing: the blank before ":", ";", "!", "?" and "»" and after
// "«", and the blank between a number and its unit ("99.99 m", "40 cm",
// "30 °"), made non-breaking, so that no sign or unit starts a line alone.
QString espacesInsecables(const QString &texte);

// A failure's message: `phrase` with %1 standing for the quoted name of
// the file, then ":" and the cause, and a full stop, in French spacing.
QString messageEchec(const QString &phrase, const QString &nom, const QString &cause);

// The French words for a system error text (the one the toolkit gives for
// an errno code); empty for a text it does not know.
QString causeErreurSysteme(const QString &texteSysteme);

// Why writing `nom` through `fichier` failed: a missing folder, a path
// through a file, a folder in the file's place, a refused access, a full
// disc ... in French, never empty.
QString causeEchecEcriture(const QString &nom, const QFileDevice &fichier);

// Why reading `nom` through `fichier` failed, in French, never empty.
QString causeEchecLecture(const QString &nom, const QFileDevice &fichier);

#endif
