#ifndef TABLESTOILE_H
#define TABLESTOILE_H

#include <QString>
#include <QVector>

// The fixed assembly tables of the cover's pieces. A piece is named by its
// corners: the points of the strip line concerned (p0, p1 ... for a cover
// end), of the lower and upper line of a band (a0 ... and b0 ...), or the
// ends of the two straight edges (E1 to E4); and by the kind of the edge
// leaving each corner (0 outer arc, -1 inner arc, 2 straight).

// Where a corner of a piece comes from.
enum class SourceCoin { LigneBasse, LigneHaute, Bord };

struct coinTable
{
    SourceCoin source = SourceCoin::Bord;
    int indice = 0; // index in the line's points, or 1 to 4 for E1 to E4
};

struct pieceTable
{
    QVector<coinTable> coins;
    QVector<int> typesAretes;
};

// Extra test on the line's height for one row of the cover's lower end.
enum class ConditionBout { Toujours, SousE4, PasSousE4 };

// One row of the end tables: the pieces that a line of this code makes on
// its side of the cover, in the order they are appended.
struct rangeeBout
{
    QString code;
    ConditionBout condition = ConditionBout::Toujours;
    QVector<pieceTable> pieces;
};

// One row of the band table: the pieces between a line of code codeBas and
// the line above it of code codeHaut. The p and a corners read the lower
// line, b the upper one.
struct rangeeBande
{
    QString codeBas;
    QString codeHaut;
    QVector<pieceTable> pieces;
};

const QVector<rangeeBout> &tableAvantPremiereLigne();
const QVector<rangeeBout> &tableApresDerniereLigne();
const QVector<rangeeBande> &tableBandes();

// The rows matching a code (with its condition) or a pair of codes; null
// when none matches.
const rangeeBout *rangeeBoutPour(const QVector<rangeeBout> &table, const QString &code,
                                 bool sousE4);
const rangeeBande *rangeeBandePour(const QString &codeBas, const QString &codeHaut);

#endif
