/*
 * Turns three hand-written tables of outline pieces into structured tables and looks rows up in
 * them by line code. The tables cover the space below the lowest line, the space above the highest
 * one and the band between two neighbouring lines. Rows stay as short strings until a table is
 * first asked for; they are then parsed piece by piece, neighbouring rows with the same key are
 * gathered into one entry, and the result is kept for the rest of the program. The lookups scan
 * these entries in order and return a pointer into the table, or null when no entry fits, so
 * callers must test the result.
 */
#include "tablesToile.h"

#include <QStringList>

namespace {

// One piece as written in the tables: its corners and its edge kinds, each a
// list separated by blanks.
struct pieceEcrite
{
    // The two codes together are the key of a row, and their order matters: "00" below "04" and
    // "04" below "00" are separate entries with different pieces. Rows sharing a key must be
    // adjacent, because grouping compares a row only with the entry before it.
    const char *codeBas;
    const char *codeHaut;
    // A letter gives the source of the corner and the digits its number. Numbers after a, b and p
    // start at 0 and stay below the number of characters in the code, so "011420" can reach b5;
    // those after E run from 1 to 4. Separate names with exactly one blank: a doubled or trailing
    // blank would give an empty name, which the parser can't take.
    const char *coins;
    // Write as many edge kinds as there are corners, since the two lists are matched by position
    // alone. For example "E1 b3 b2" goes with "2 2 -1".
    const char *aretes;
};

// A row for a cover end, where only one line borders the piece, so one code is enough. The
// condition completes the key for a code that can be cut in more than one way.
struct pieceBoutEcrite
{
    const char *code;
    // In these tables only "0110" below the lowest line depends on a condition: one piece under
    // SousE4, two under PasSousE4. The other rows use Toujours.
    ConditionBout condition;
    const char *coins;
    const char *aretes;
};

// Below the lowest line: each outline runs counter-clockwise and closes
// along the line.
const pieceBoutEcrite AVANT[] = {
    {"00", ConditionBout::Toujours, "p0 p1", "0 2"},
    {"04", ConditionBout::Toujours, "p0 E4 p1", "0 2 2"},
    {"01", ConditionBout::Toujours, "p0 E4 E3 p1", "0 2 -1 2"},
    {"0112", ConditionBout::Toujours, "p0 E4 E3 p1", "0 2 -1 2"},
    {"0112", ConditionBout::Toujours, "E1 p3 p2", "2 2 -1"},
    {"0114", ConditionBout::Toujours, "p0 E4 p3 p2 p1", "0 2 2 -1 2"},
    {"0133", ConditionBout::Toujours, "p0 E4 E3 p1", "0 2 -1 2"},
    {"0155", ConditionBout::Toujours, "p0 E4 E3 p1", "0 2 -1 2"},
    {"0110", ConditionBout::SousE4, "p0 p3 p2 p1", "0 2 -1 2"},
    {"0110", ConditionBout::PasSousE4, "p0 E4 E3 p1", "0 2 -1 2"},
    {"0110", ConditionBout::PasSousE4, "E1 E2 p3 p2", "2 0 2 -1"},
    {"0420", ConditionBout::Toujours, "p0 E4 p1", "0 2 2"},
    {"0420", ConditionBout::Toujours, "p2 E2 p3", "2 0 2"},
    {"02", ConditionBout::Toujours, "p0 E4 E3 E1 p1", "0 2 -1 2 2"},
    {"0210", ConditionBout::Toujours, "p0 p3 p2 E1 p1", "0 2 -1 2 2"},
    {"0240", ConditionBout::Toujours, "p0 p3 p2 E3 E1 p1", "0 2 2 -1 2 2"},
    {"0120", ConditionBout::Toujours, "p0 E4 E3 p1", "0 2 -1 2"},
    {"0120", ConditionBout::Toujours, "p2 E2 p3", "2 0 2"},
    {"20", ConditionBout::Toujours, "p0 E2 p1", "2 0 2"},
    {"011420", ConditionBout::Toujours, "p0 E4 p3 p2 p1", "0 2 2 -1 2"},
    {"011420", ConditionBout::Toujours, "p4 E2 p5", "2 0 2"},
};

// Above the highest line: each outline starts at the line's left end.
const pieceBoutEcrite APRES[] = {
    {"00", ConditionBout::Toujours, "p0 p1", "2 0"},
    {"02", ConditionBout::Toujours, "p0 p1 E2", "2 2 0"},
    {"04", ConditionBout::Toujours, "p0 p1 E3 E1 E2", "2 2 -1 2 0"},
    {"01", ConditionBout::Toujours, "p0 p1 E1 E2", "2 -1 2 0"},
    {"0112", ConditionBout::Toujours, "p0 p1 p2 p3 E2", "2 -1 2 2 0"},
    {"0114", ConditionBout::Toujours, "p0 p1 E1 E2", "2 -1 2 0"},
    {"0114", ConditionBout::Toujours, "p2 p3 E3", "2 2 -1"},
    {"0133", ConditionBout::Toujours, "p0 p1 E1 E2", "2 -1 2 0"},
    {"0155", ConditionBout::Toujours, "p0 p1 E1 E2", "2 -1 2 0"},
    {"0110", ConditionBout::Toujours, "p0 p1 p2 p3", "2 -1 2 0"},
    {"0420", ConditionBout::Toujours, "p0 p1 E3 E1 p2 p3", "2 2 -1 2 2 0"},
    {"0210", ConditionBout::Toujours, "p0 p1 E2", "2 2 0"},
    {"0210", ConditionBout::Toujours, "p2 p3 E4 E3", "2 0 2 -1"},
    {"0240", ConditionBout::Toujours, "p0 p1 E2", "2 2 0"},
    {"0240", ConditionBout::Toujours, "p2 p3 E4", "2 0 2"},
    {"0120", ConditionBout::Toujours, "p0 p1 E1 p2 p3", "2 -1 2 2 0"},
    {"20", ConditionBout::Toujours, "p0 p1 E4 E3 E1", "2 0 2 -1 2"},
    {"011420", ConditionBout::Toujours, "p0 p1 E1 p4 p5", "2 -1 2 2 0"},
    {"011420", ConditionBout::Toujours, "p2 p3 E3", "2 2 -1"},
};

// Between two lines: each outline walks its part of the band once,
// counter-clockwise, along the lower line from left to right first. Pieces
// of one pair follow each other in the order they are appended.
const pieceEcrite BANDES[] = {
    {"00", "00", "a0 a1 b1 b0", "2 0 2 0"},
    {"00", "04", "a0 a1 E4 b1 b0", "2 0 2 2 0"},
    {"00", "01", "a0 a1 E4 E3 b1 b0", "2 0 2 -1 2 0"},
    {"00", "0112", "a0 a1 E4 E3 b1 b0", "2 0 2 -1 2 0"},
    {"00", "0112", "E1 b3 b2", "2 2 -1"},
    {"00", "0114", "a0 a1 E4 b3 b2 b1 b0", "2 0 2 2 -1 2 0"},
    {"00", "0133", "a0 a1 E4 E3 b1 b0", "2 0 2 -1 2 0"},
    {"00", "0155", "a0 a1 E4 E3 b1 b0", "2 0 2 -1 2 0"},
    {"00", "0110", "a0 a1 b3 b2 b1 b0", "2 0 2 -1 2 0"},
    {"00", "0420", "a0 a1 E4 b1 b0", "2 0 2 2 0"},
    {"00", "0420", "E2 b3 b2", "0 2 2"},
    {"00", "02", "a0 a1 E4 E3 E1 b1 b0", "2 0 2 -1 2 2 0"},
    {"00", "0210", "a0 a1 b3 b2 E1 b1 b0", "2 0 2 -1 2 2 0"},
    {"00", "0240", "a0 a1 b3 b2 E3 E1 b1 b0", "2 0 2 2 -1 2 2 0"},
    {"00", "0120", "a0 a1 E4 E3 b1 b0", "2 0 2 -1 2 0"},
    {"00", "0120", "E2 b3 b2", "0 2 2"},
    {"00", "011420", "a0 a1 E4 b3 b2 b1 b0", "2 0 2 2 -1 2 0"},
    {"00", "011420", "E2 b5 b4", "0 2 2"},
    {"04", "00", "a0 a1 E3 E1 E2 b1 b0", "2 2 -1 2 0 2 0"},
    {"04", "04", "a0 a1 b1 b0", "2 2 2 0"},
    {"04", "01", "a0 a1 E3 b1 b0", "2 2 -1 2 0"},
    {"04", "0112", "a0 a1 E3 b1 b0", "2 2 -1 2 0"},
    {"04", "0112", "E1 b3 b2", "2 2 -1"},
    {"04", "0114", "a0 a1 b3 b2 b1 b0", "2 2 2 -1 2 0"},
    {"04", "0133", "a0 a1 E3 b1 b0", "2 2 -1 2 0"},
    {"04", "0110", "a0 a1 E3 b1 b0", "2 2 -1 2 0"},
    {"04", "0110", "E1 E2 b3 b2", "2 0 2 -1"},
    {"04", "0420", "a0 a1 b1 b0", "2 2 2 0"},
    {"04", "0420", "E2 b3 b2", "0 2 2"},
    {"04", "02", "a0 a1 E3 E1 b1 b0", "2 2 -1 2 2 0"},
    {"04", "0120", "a0 a1 E3 b1 b0", "2 2 -1 2 0"},
    {"04", "0120", "E2 b3 b2", "0 2 2"},
    {"04", "011420", "a0 a1 b3 b2 b1 b0", "2 2 2 -1 2 0"},
    {"04", "011420", "E2 b5 b4", "0 2 2"},
    {"04", "20", "a0 a1 E3 E1 b0 b1", "2 2 -1 2 2 0"},
    {"01", "00", "a0 a1 E1 E2 b1 b0", "2 -1 2 0 2 0"},
    {"01", "01", "a0 a1 b1 b0", "2 -1 2 0"},
    {"01", "0112", "a0 a1 b1 b0", "2 -1 2 0"},
    {"01", "0112", "E1 b3 b2", "2 2 -1"},
    {"01", "0133", "a0 a1 b1 b0", "2 -1 2 0"},
    {"01", "0110", "a0 a1 b1 b0", "2 -1 2 0"},
    {"01", "0110", "E1 E2 b3 b2", "2 0 2 -1"},
    {"01", "02", "a0 a1 E1 b1 b0", "2 -1 2 2 0"},
    {"01", "0120", "a0 a1 b1 b0", "2 -1 2 0"},
    {"01", "0120", "E2 b3 b2", "0 2 2"},
    {"0112", "00", "a0 a1 a2 a3 E2 b1 b0", "2 -1 2 2 0 2 0"},
    {"0112", "0112", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0112", "0112", "a2 a3 b3 b2", "2 2 2 -1"},
    {"0112", "0110", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0112", "0110", "a2 a3 E2 b3 b2", "2 2 0 2 -1"},
    {"0112", "02", "a0 a1 a2 a3 b1 b0", "2 -1 2 2 2 0"},
    {"0114", "00", "a0 a1 E1 E2 b1 b0", "2 -1 2 0 2 0"},
    {"0114", "00", "a2 a3 E3", "2 2 -1"},
    {"0114", "01", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0114", "01", "a2 a3 E3", "2 2 -1"},
    {"0114", "0112", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0114", "0112", "E1 b3 b2", "2 2 -1"},
    {"0114", "0112", "a2 a3 E3", "2 2 -1"},
    {"0114", "0114", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0114", "0114", "a2 a3 b3 b2", "2 2 2 -1"},
    {"0114", "0133", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0114", "0133", "a2 a3 E3", "2 2 -1"},
    {"0114", "0110", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0114", "0110", "E1 E2 b3 b2", "2 0 2 -1"},
    {"0114", "0110", "a2 a3 E3", "2 2 -1"},
    {"0114", "02", "a0 a1 E1 b1 b0", "2 -1 2 2 0"},
    {"0114", "02", "a2 a3 E3", "2 2 -1"},
    {"0114", "0120", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0114", "0120", "a2 a3 E3", "2 2 -1"},
    {"0114", "0120", "E2 b3 b2", "0 2 2"},
    {"0114", "011420", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0114", "011420", "a2 a3 b3 b2", "2 2 2 -1"},
    {"0114", "011420", "E2 b5 b4", "0 2 2"},
    {"0133", "00", "a0 a1 a2 a3 b1 b0", "2 -1 2 0 2 0"},
    {"0133", "0110", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0133", "0110", "E1 E2 b3 b2", "2 0 2 -1"},
    {"0155", "00", "a0 a1 E1 E2 b1 b0", "2 -1 2 0 2 0"},
    {"0155", "02", "a0 a1 E1 b1 b0", "2 -1 2 2 0"},
    {"0110", "00", "a0 a1 a2 a3 b1 b0", "2 -1 2 0 2 0"},
    {"0110", "01", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "01", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0110", "0112", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "0112", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0110", "0112", "E1 b3 b2", "2 2 -1"},
    {"0110", "0114", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "0114", "a2 a3 E4 b3 b2", "2 0 2 2 -1"},
    {"0110", "0133", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "0133", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0110", "0155", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "0155", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0110", "0110", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "0110", "a2 a3 b3 b2", "2 0 2 -1"},
    {"0110", "02", "a0 a1 E1 b1 b0", "2 -1 2 2 0"},
    {"0110", "02", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0110", "0210", "a0 a1 E1 b1 b0", "2 -1 2 2 0"},
    {"0110", "0210", "a2 a3 b3 b2", "2 0 2 -1"},
    {"0110", "0240", "a0 a1 E1 b1 b0", "2 -1 2 2 0"},
    {"0110", "0240", "a2 a3 b3 b2 E3", "2 0 2 2 -1"},
    {"0110", "0120", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "0120", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0110", "0120", "E2 b3 b2", "0 2 2"},
    {"0110", "011420", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0110", "011420", "a2 a3 E4 b3 b2", "2 0 2 2 -1"},
    {"0110", "011420", "E2 b5 b4", "0 2 2"},
    {"0420", "00", "a0 a1 E3 E1 a2 a3 b1 b0", "2 2 -1 2 2 0 2 0"},
    {"0420", "0110", "a0 a1 E3 b1 b0", "2 2 -1 2 0"},
    {"0420", "0110", "a2 a3 b3 b2 E1", "2 0 2 -1 2"},
    {"0420", "0420", "a0 a1 b1 b0", "2 2 2 0"},
    {"0420", "0420", "a2 a3 b3 b2", "2 0 2 2"},
    {"0420", "0120", "a0 a1 E3 b1 b0", "2 2 -1 2 0"},
    {"0420", "0120", "a2 a3 b3 b2", "2 0 2 2"},
    {"0420", "011420", "a0 a1 b3 b2 b1 b0", "2 2 2 -1 2 0"},
    {"0420", "011420", "a2 a3 b5 b4", "2 0 2 2"},
    {"02", "00", "a0 a1 E2 b1 b0", "2 2 0 2 0"},
    {"02", "02", "a0 a1 b1 b0", "2 2 2 0"},
    {"0210", "00", "a0 a1 E2 b1 b0", "2 2 0 2 0"},
    {"0210", "00", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0210", "02", "a0 a1 b1 b0", "2 2 2 0"},
    {"0210", "02", "a2 a3 E4 E3", "2 0 2 -1"},
    {"0210", "0210", "a0 a1 b1 b0", "2 2 2 0"},
    {"0210", "0210", "a2 a3 b3 b2", "2 0 2 -1"},
    {"0210", "0240", "a0 a1 b1 b0", "2 2 2 0"},
    {"0210", "0240", "a2 a3 b3 b2 E3", "2 0 2 2 -1"},
    {"0240", "00", "a0 a1 E2 b1 b0", "2 2 0 2 0"},
    {"0240", "00", "a2 a3 E4", "2 0 2"},
    {"0240", "02", "a0 a1 b1 b0", "2 2 2 0"},
    {"0240", "02", "a2 a3 E4", "2 0 2"},
    {"0240", "0240", "a0 a1 b1 b0", "2 2 2 0"},
    {"0240", "0240", "a2 a3 b3 b2", "2 0 2 2"},
    {"0120", "00", "a0 a1 E1 a2 a3 b1 b0", "2 -1 2 2 0 2 0"},
    {"0120", "0110", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0120", "0110", "a2 a3 b3 b2 E1", "2 0 2 -1 2"},
    {"0120", "0120", "a0 a1 b1 b0", "2 -1 2 0"},
    {"0120", "0120", "a2 a3 b3 b2", "2 0 2 2"},
    {"20", "00", "a0 a1 b1 b0 E4 E3 E1", "2 0 2 0 2 -1 2"},
    {"20", "0110", "a0 a1 b3 b2 E1", "2 0 2 -1 2"},
    {"20", "0110", "E4 E3 b1 b0", "2 -1 2 0"},
    {"20", "0420", "a0 a1 b3 b2", "2 0 2 2"},
    {"20", "0420", "E4 b1 b0", "2 2 0"},
    {"20", "0120", "a0 a1 b3 b2", "2 0 2 2"},
    {"20", "0120", "E4 E3 b1 b0", "2 -1 2 0"},
    {"20", "20", "a0 a1 b1 b0", "2 0 2 2"},
    {"20", "011420", "a0 a1 b5 b4", "2 0 2 2"},
    {"20", "011420", "E4 b3 b2 b1 b0", "2 2 -1 2 0"},
    {"011420", "00", "a0 a1 E1 a4 a5 b1 b0", "2 -1 2 2 0 2 0"},
    {"011420", "00", "a2 a3 E3", "2 2 -1"},
    {"011420", "0110", "a0 a1 b1 b0", "2 -1 2 0"},
    {"011420", "0110", "a4 a5 b3 b2 E1", "2 0 2 -1 2"},
    {"011420", "0110", "a2 a3 E3", "2 2 -1"},
    {"011420", "0120", "a0 a1 b1 b0", "2 -1 2 0"},
    {"011420", "0120", "a4 a5 b3 b2", "2 0 2 2"},
    {"011420", "0120", "a2 a3 E3", "2 2 -1"},
    {"011420", "011420", "a0 a1 b1 b0", "2 -1 2 0"},
    {"011420", "011420", "a4 a5 b5 b4", "2 0 2 2"},
    {"011420", "011420", "a2 a3 b3 b2", "2 2 2 -1"},
};

// Reads one corner name: "b3" gives LigneHaute with index 3, "E4" gives Bord with index 4. The
// name must not be empty, because its first character is read without a test.
coinTable lireCoin(const QString &nom)
{
    coinTable coin;
    // The number is kept as written, so Bord indices stay 1-based while line point indices are
    // 0-based; code that uses them has to allow for the difference.
    coin.indice = nom.mid(1).toInt();
    switch (nom.at(0).toLatin1()) {
    case 'b':
        coin.source = SourceCoin::LigneHaute;
        break;
    case 'E':
        coin.source = SourceCoin::Bord;
        break;
    // Both letters can share one source because a cover end has a single line, which takes the
    // place of the lower one. Any letter other than b and E also lands here.
    default: // a and p: the lower line of a band, or the line of a cover end
        coin.source = SourceCoin::LigneBasse;
    }
    return coin;
}

// Builds one piece from its two strings, keeping the written order, which carries the direction of
// the outline. The lists are read independently and their lengths are not compared, so the row
// itself must keep them equal.
pieceTable lirePiece(const char *coins, const char *aretes)
{
    pieceTable piece;
    for (const QString &nom : QString::fromLatin1(coins).split(QLatin1Char(' ')))
        piece.coins.append(lireCoin(nom));
    // Kinds are signed, so "0 2 -1 2" becomes 0, 2, -1, 2. Text that toInt can't read yields 0,
    // which is also a kind in use, so entries must be plain integers.
    for (const QString &type : QString::fromLatin1(aretes).split(QLatin1Char(' ')))
        piece.typesAretes.append(type.toInt());
    return piece;
}

// Taking the array by reference lets the compiler deduce N, so rows can be added without keeping a
// count, and the range loop below knows where the array ends.
template <std::size_t N> QVector<rangeeBout> lireBouts(const pieceBoutEcrite (&pieces)[N])
{
    QVector<rangeeBout> table;
    for (const pieceBoutEcrite &p : pieces) {
        const QString code = QString::fromLatin1(p.code);
        // A new entry starts when the code or the condition differs from the previous row. The two
        // "0112" rows below the lowest line thus form one entry with two pieces, while the three
        // "0110" rows form two entries, of one and two pieces. The empty test must come first, as
        // last() needs an element.
        if (table.isEmpty() || table.last().code != code || table.last().condition != p.condition)
            table.append(rangeeBout{code, p.condition, {}});
        // By now the last entry is the one for this row, whether just added or already there, so
        // pieces keep the order of the rows.
        table.last().pieces.append(lirePiece(p.coins, p.aretes));
    }
    return table;
}

} // namespace

const QVector<rangeeBout> &tableAvantPremiereLigne()
{
    // Parsed once, on the first call; C++ guarantees this initialisation runs only once even if
    // threads arrive together. The returned reference stays valid for later calls.
    static const QVector<rangeeBout> table = lireBouts(AVANT);
    return table;
}

const QVector<rangeeBout> &tableApresDerniereLigne()
{
    // The same lazy parsing as for the lowest line, with its own table. Each row here has the
    // condition Toujours, so the sousE4 argument of the lookup has no effect on this table.
    static const QVector<rangeeBout> table = lireBouts(APRES);
    return table;
}

const QVector<rangeeBande> &tableBandes()
{
    // The lambda is called on the spot, so the table can be filled in a loop and still be const
    // afterwards.
    static const QVector<rangeeBande> table = [] {
        QVector<rangeeBande> rangees;
        for (const pieceEcrite &p : BANDES) {
            const QString bas = QString::fromLatin1(p.codeBas);
            const QString haut = QString::fromLatin1(p.codeHaut);
            // Both codes must match for a row to join the current entry. For "00" below "0112",
            // the second row adds the piece "E1 b3 b2" to the entry opened by the first. If rows
            // of one pair were separated, a second entry would appear that the lookup never
            // reaches.
            if (rangees.isEmpty() || rangees.last().codeBas != bas
                || rangees.last().codeHaut != haut)
                rangees.append(rangeeBande{bas, haut, {}});
            rangees.last().pieces.append(lirePiece(p.coins, p.aretes));
        }
        return rangees;
    }();
    return table;
}

// Finds the entry for a code in either end table. The pointer refers to an element of the table
// passed in, so it holds only while that table lives unchanged; passing a temporary would leave it
// dangling.
const rangeeBout *rangeeBoutPour(const QVector<rangeeBout> &table, const QString &code, bool sousE4)
{
    for (const rangeeBout &rangee : table) {
        if (rangee.code != code)
            continue;
        // Toujours matches whatever the flag is. Otherwise the comparison makes SousE4 match when
        // sousE4 is true and PasSousE4 when it is false: "0110" below the lowest line gives "p0 p3
        // p2 p1" for true, and the two pieces starting with "p0 E4 E3 p1" for false. The first
        // match wins, so a Toujours entry would hide later ones of the same code.
        if (rangee.condition == ConditionBout::Toujours
            || (rangee.condition == ConditionBout::SousE4) == sousE4)
            return &rangee;
    }
    return nullptr;
}

// Finds the pieces for a band from the code of its lower line and that of its upper line. The
// pointer leads into the static table, so the caller must not delete it.
const rangeeBande *rangeeBandePour(const QString &codeBas, const QString &codeHaut)
{
    for (const rangeeBande &rangee : tableBandes())
        if (rangee.codeBas == codeBas && rangee.codeHaut == codeHaut)
            return &rangee;
    // Not every pair is listed, even among known codes: "04" below "01" has an entry, but "01"
    // below "04" has none and ends here. The pair is not retried in the other order, since the
    // corners a and b would then name the wrong lines.
    return nullptr;
}
