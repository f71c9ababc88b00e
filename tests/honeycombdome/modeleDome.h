#ifndef MODELEDOME_H
#define MODELEDOME_H

#include <QVector>

#include <cmath>

#include "parametresDome.h"

class domenidabeille;

// A point or a direction in double precision, for the independent model of
// the dome that the tests hold the calculation against.
struct vecteurModele
{
    double x = 0, y = 0, z = 0;
};

// One rafter type of the model, laid where the lattice puts it: its three
// defining points, its circle and its eight corners (VA ... WD, the order of
// typeChevronDome::Coin), each edge ending where it first meets the
// neighbour's face, the sill plane or the tonoo cylinder.
struct chevronModele
{
    int rangee = 0;
    vecteurModele noeud, bas, haut, centre, normale;
    double rayonExtrados = 0, rayonIntrados = 0;
    vecteurModele centreFace[2], milieuFace[2];
    vecteurModele coins[8];
    // How many edges the sill stops at the foot, the tonoo at the head.
    int aretesSurSabliere = 0, aretesSurTonoo = 0;
    // For a head cut on the tonoo, how far what the cuts leave of its end
    // stands off the tonoo's cylinder (0 where it bears on it); not a
    // number for a head that the tonoo does not cut.
    double appuiTonoo = std::nan("");
    // For a head cut on the tonoo, how near each edge (top face 1, inner
    // face 1, top face 2, inner face 2) ever comes to the tonoo's cylinder
    // within one rafter's length past the lattice (0 for an edge that goes
    // in): no cut leaves that edge's corner nearer. And how far beyond that
    // the one saw cut of the chord leaves the corners on it and, where the
    // rafter above cuts the head too, the points where that rafter's face
    // stops the cut on either face (beyond the nearer of that face's
    // edges).
    double plusPresTonoo[4] = {std::nan(""), std::nan(""), std::nan(""), std::nan("")};
    double excesTonoo = std::nan("");
    // An end of two saw cuts, end A then end D: its crease on face 1 and
    // face 2.
    bool pli[2] = {false, false};
    vecteurModele plis[2][2];
};

// The dome worked out from first principles in double precision: the
// profile circle, the rows of the lattice, the rafter planes and every end
// cut solved on the rafter's own arc. Built false when no rafter can be
// cut; `raison` then names the stage, as the calculation's states do.
struct domeModele
{
    bool construit = false;
    int raison = 0; // a domenidabeille::EtatGeometrie
    double R = 0, cx = 0, cz = 0;
    double pas = 0;
    QVector<double> angles;
    QVector<chevronModele> types; // kept types, from the sill up
};

domeModele modeliserDome(const parametresDome &p);

// The largest distance between a corner of the calculation's rafter types
// and the model's, or between their radii (beyond 10 m, relative to
// 10 m), in metres; infinite when the two keep different types. The head
// corners of a type whose chord saw cut on the tonoo leaves more than a
// centimetre to close are not compared: the calculation cuts it better.
double ecartCoins(const domenidabeille &d, const domeModele &m);

// How deep the kept pieces of the calculation run into the pieces that
// touch them, in metres: the end caps of every rafter type (the ruled
// surface between its four corners) are sampled and each point measured
// inside the rafters of the rows below and above, the sill ring and the
// tonoo ring.
struct chevauchements
{
    double chevrons = 0, sabliere = 0, tonoo = 0;
};
chevauchements chevauchementsMaximaux(const domenidabeille &d);

// The deepest overlap between the solids of two rafters of the dome: every
// kept type's solid (its arcs between the saw cuts of its two ends)
// against every copy round the axis of every type, its own ring's
// neighbours, the rows above and below and the rows farther away, in
// metres, with the two types and the turn of the second in ring steps.
struct chevauchementChevrons
{
    double profondeur = 0;
    int type = -1, autre = -1, tour = 0;
};
chevauchementChevrons chevauchementEntreChevrons(const domenidabeille &d);
// The same for the model's types, copied round the axis by steps of pas.
chevauchementChevrons chevauchementEntreChevrons(const QVector<chevronModele> &types, double pas,
                                                 int copies);
// How deep type `type` runs into the copies round the axis of type `autre`
// (steps of pas), found box by box through the first rafter, each box
// bounded by the depth at its middle plus its reach, the box that may go
// deepest halved first: the depth of the deepest point found, once beyond
// `seuil` the first found so.
double chevauchementParBoites(const QVector<chevronModele> &types, double pas, int copies, int type,
                              int autre, double seuil);

// How deep, in metres, the ends of the calculation's rafter types (the
// ruled surface between the four corners of each, as the board and the 3D
// piece draw it) run inside the tonoo's cylinder: every point of a head
// cut on the tonoo, and every point of an end that reaches the tonoo's
// height.
double enfoncementDansTonoo(const domenidabeille &d);

// For the head of kept type k cut on the tonoo, how far the cuts that the
// calculation leaves stand off the tonoo's cylinder at their nearest
// point, either way: the one cut's end, or each of the two cuts' own part
// of an end of two (the larger of the two, so 0 when both bear on it).
// Where the rafter above cuts that end of two too, its first part is held
// to that rafter instead: how far its corners and crease lie off that
// rafter's face, and its crease outside that rafter's arcs or short of its
// foot.
double appuiDesCoupes(const domenidabeille &d, int k);

#endif
