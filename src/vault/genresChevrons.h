#ifndef GENRESCHEVRONS_H
#define GENRESCHEVRONS_H

#include <QString>

// Kinds of truncated rafter of the honeycomb vault: 0 to 7 lean right, 8 to
// 15 lean left; 4, 7, 13 and 14 are never produced.
enum genreTronque : int {
    genreAucun = -1,
    droiteBasRiveGauche = 0,
    droiteBasSabliere = 1,
    droiteHautRiveDroite = 2,
    droiteHautFaitiere = 3,
    droiteCoinHautGauche = 5,
    droiteCoinBasDroit = 6,
    gaucheHautRiveGauche = 8,
    gaucheBasSabliere = 9,
    gaucheBasRiveDroite = 10,
    gaucheHautFaitiere = 11,
    gaucheCoinBasGauche = 12,
    gaucheCoinHautDroit = 15,
};

// What cuts one end of a truncated rafter.
enum class bordCoupe { aucun, riveGauche, riveDroite, sabliere, faitiere };

// The bit of a boundary in a set of cuts.
inline int masqueBord(bordCoupe bord)
{
    return 1 << int(bord);
}

// How the rafters of one kind are grouped into types: by their column, by
// their row, or one type each.
enum class cleGenre { colonne, rangee, propre };

// Everything the calculation, its texts, its 3D model and the tab know of
// one kind.
struct proprietesGenre
{
    genreTronque genre;
    bool pencheAGauche;
    bordCoupe bas;  // lower end, toward the sill plate
    bordCoupe haut; // upper end, toward the ridge
    cleGenre cle;
    const char *image;
    // The sentence of the type's text, for several rafters and for one.
    const char *phrase;
    const char *phraseUn;
};

// The twelve kinds that occur, in the order of their codes.
const proprietesGenre *debutGenres();
const proprietesGenre *finGenres();

// The properties of kind g; those of genreAucun (no lean, no cut, no
// picture, no sentence) for a code that is no kind.
const proprietesGenre &proprietes(int genre);

// The sentence of kind g for n rafters of the type, through tr(); empty for
// a code that is no kind.
QString phraseGenre(int genre, int nombre);

// The kind of a piece of the lean given cut by the set of boundaries
// `coupes` (bits of masqueBord): the kind cut by exactly those, or else
// the nearest one, sharing the most of them and adding the fewest.
genreTronque genreDesCoupes(bool pencheAGauche, int coupes);

// The sentence of a type of kind g whose ends are cut by the sets of
// boundaries given: the kind's own sentence when those are its cuts, or
// else one that names them.
QString phraseCoupes(int genre, int coupesBas, int coupesHaut, int nombre);

#endif
