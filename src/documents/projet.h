#ifndef PROJET_H
#define PROJET_H

// Project files: the 61 parameter values of the five structures as an XML
// document. The main window fills a record of the values from its form and
// writes the record back; this code knows nothing of widgets.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace projet {

enum class genreValeur {
    liste,  // a list's current index, refused outside 0 .. taille - 1
    entier, // an integer box's value
    decimal // a decimal box's value, written with `decimales` decimals
};

// One value of the document: its element path, the form's widget that
// shows it, its kind and text form.
struct champ
{
    const char *structure;   // VouteNidAbeille, DomeNidAbeille, Zome, Heliyourte, Geodome
    const char *section;     // general, bois, distances, toile
    const char *sousSection; // under bois (chevrons, faitiere ...), empty elsewhere
    const char *feuille;
    const char *widget;
    genreValeur genre;
    int decimales; // written decimals of a decimal value
    int taille;    // number of items of a list
};

// The 61 values in the order of the document.
const QVector<champ> &champs();

// The form's values by widget name.
struct valeursFormulaire
{
    QHash<QString, double> valeurs;

    double valeur(const QString &widget) const { return valeurs.value(widget); }
    void fixer(const QString &widget, double v) { valeurs.insert(widget, v); }
};

// The document's header comments.
struct enTete
{
    QString version; // the program's version text
    QString adresse; // the makers' web address
};

// The document's text, in UTF-8.
QByteArray ecrire(const valeursFormulaire &valeurs, const enTete &tete);

enum class lecture {
    lue,
    illisible, // the file cannot be opened
    malFormee, // not XML, not a project (root other than structure), or far too large
};

// A leaf of a document whose text was not taken: not a number of its
// kind, or a list index outside its list.
struct feuilleRefusee
{
    QString widget; // the form's widget of the value
    QString texte;  // the leaf's text, trimmed
};

// Reads a document into `valeurs`, which holds the current values: a value
// that the document does not hold, or holds in a text that is not a number
// of its kind, or a list index outside its list, keeps its current value;
// the leaves of the last two kinds are listed in `refusees` when it is
// given. Comments and unknown elements are skipped. A refused document
// leaves `valeurs` as it was and, when `cause` is given, says why in French
// (empty, too large, not XML, cut off at a line, nested too deep, not a
// project file). A document nested too deep is refused by a streaming pass
// before any of it is built in memory.
lecture lire(const QByteArray &contenu, valeursFormulaire &valeurs, QString *cause = nullptr,
             QVector<feuilleRefusee> *refusees = nullptr);

// Largest project file read, in bytes; a project is a few kilobytes.
constexpr qint64 tailleMaximale = 1 << 20;

// Deepest nesting of elements read: a project's values lie five levels
// down (structure, Zome, bois, methode1, epaisseur), and an unknown element
// may hold a few more.
constexpr int profondeurMaximale = 100;

// The file versions: atomic writing (the old file stays whole when writing
// fails; `cause`, when given, then says why in French), reading with the
// size check; `cause` as for lire, and for a file that cannot be opened,
// why.
bool enregistrer(const QString &nom, const valeursFormulaire &valeurs, const enTete &tete,
                 QString *cause = nullptr);
lecture ouvrir(const QString &nom, valeursFormulaire &valeurs, QString *cause = nullptr,
               QVector<feuilleRefusee> *refusees = nullptr);

} // namespace projet

#endif
