#ifndef CONSTRUCTEURSPOUTRES_H
#define CONSTRUCTEURSPOUTRES_H

#include "maillage3D.h"
#include "piece3D.h"

#include <QList>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

// Builders of timber parts. A builder's constructor makes the part's pieces
// on the mesh store it is given and leaves them in `pieces`, in build order,
// with the defaults of a new piece (dark grey, identity matrix). The builder
// does not own them: the 3D model that called it places and colours them
// and moves them into one of its piece lists.

// The nombreSegmentsArc() + 1 points of the arc of radius `rayon` about
// (cx, cy) in the plane z, from angle `debut` to angle `fin` (radians,
// counter-clockwise from +x; fin < debut runs clockwise).
QVector<QVector3D> pointsArc(double cx, double cy, double rayon, double debut, double fin,
                             double z);

// The six smooth pieces of a curved beam bounded by four arcs with the same
// number of points, each running from the beam's start end (point 0) to its
// finish end: front face, back face, inner face, outer face, start end cut,
// finish end cut. The front face is the one at the larger z. When the arcs
// run counter-clockwise seen from +z and the outer arcs lie outside the
// inner ones, every triangle faces out of the beam. The wireframe shows the
// outlines of the front and back faces and the edges of both end cuts.
// Each arc holds at least one point.
QList<piece3D *> assemblerPoutreCourbe(maillage3D *maillage,
                                       const QVector<QVector3D> &exterieurAvant,
                                       const QVector<QVector3D> &interieurAvant,
                                       const QVector<QVector3D> &exterieurArriere,
                                       const QVector<QVector3D> &interieurArriere);

// The creases of a curved beam's ends of two flat saw cuts, each end's
// crease on the front face and on the back face; an end of one saw cut has
// none.
struct plisPoutre
{
    bool debut = false, fin = false;
    QVector3D debutAvant, debutArriere, finAvant, finArriere;
};

// The same six pieces for a beam whose ends may be two saw cuts meeting in
// a crease: that end's cut is two quadrilaterals, from the outer edge to
// the crease and from the crease to the inner edge, and the front and back
// faces are the outlines through the creases, each laid in triangles.
QList<piece3D *> assemblerPoutreCourbe(maillage3D *maillage,
                                       const QVector<QVector3D> &exterieurAvant,
                                       const QVector<QVector3D> &interieurAvant,
                                       const QVector<QVector3D> &exterieurArriere,
                                       const QVector<QVector3D> &interieurArriere,
                                       const plisPoutre &plis);

// A box filling x from 0 to largeur, y from 0 to hauteur and z from
// -profondeur to 0, in two faceted pieces: the two end faces, then the four
// long faces.
class construirePave
{
public:
    construirePave(maillage3D *maillage, double largeur, double hauteur, double profondeur);
    QList<piece3D *> pieces;
};

// A curved edge beam in the plane of a barrel vault's cross-section: its
// outer edge follows the arc of radius `rayon` about `centre` from
// angleDepart to angleFin, its inner edge lies `profondeurRive` inside, and
// it fills z from -epaisseur to 0. The start end is cut level, so that it
// sits flat on the sill plate; the finish end is cut plumb against a ridge
// beam, or level as well when deuxBoutsDeNiveau (a vault without ridge).
// Six smooth pieces of the curved-beam assembly.
class construireRive
{
public:
    construireRive(maillage3D *maillage, QVector2D centre, double rayon, double epaisseur,
                   double profondeurRive, double angleDepart, double angleFin,
                   bool deuxBoutsDeNiveau);
    QList<piece3D *> pieces;
};

#endif
