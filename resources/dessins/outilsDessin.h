#ifndef OUTILSDESSIN_H
#define OUTILSDESSIN_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QVector>

// Small drawing vocabulary shared by every picture: labelled points,
// dimension lines, angle arcs, arrows and break marks on long boards.
namespace dessin {

extern const QColor couleurBois;      // fill of a piece's visible face
extern const QColor couleurBoisFonce; // outline of the visible face
extern const QColor couleurCachee;    // outline of the hidden face
extern const QColor couleurCote;      // dimension lines and angles
extern const QColor couleurRepere;    // construction lines, axes
extern const QColor couleurAccent;    // highlighted rafters, marks

QImage nouvelleImage(int largeur, int hauteur, const QColor &fond = Qt::white);
void preparer(QPainter &p);

QFont police(double taillePixels, bool gras = false, bool condensee = false);
QPen stylo(const QColor &couleur, double largeur, Qt::PenStyle style = Qt::SolidLine);

// Text whose box is placed around the anchor as the alignment says
// (AlignLeft: the box starts at the anchor, AlignVCenter: centred on it...).
// A white halo keeps it legible over lines.
void texte(QPainter &p, const QPointF &ancre, const QString &t, Qt::Alignment alignement,
           const QFont &f, const QColor &couleur = Qt::black, bool halo = true);

// The grey caption of a picture, centred on 'centre', condensed, without halo.
void legende(QPainter &p, const QPointF &centre, const QString &t, double taillePixels);

// Text turned by angleDegres (clockwise on screen) about its centre.
void texteTourne(QPainter &p, const QPointF &centre, double angleDegres, const QString &t,
                 const QFont &f, const QColor &couleur = Qt::black);

// A dot on the point and its name in the box next to it, on the side
// given by direction (components -1, 0 or 1 on screen).
void etiquette(QPainter &p, const QPointF &point, const QString &nom, const QPointF &direction,
               const QFont &f, const QColor &couleur = Qt::black, double rayonPoint = 1.8);

void pointMarque(QPainter &p, const QPointF &point, double rayon, const QColor &couleur);

// Names points while keeping their labels apart: each label takes the first
// of its directions whose box meets no label placed before.
class PlaceurEtiquettes
{
public:
    explicit PlaceurEtiquettes(const QFont &f);
    void reserver(const QRectF &zone);
    void placer(QPainter &p, const QPointF &point, const QString &nom,
                const QVector<QPointF> &directions, const QColor &couleur = Qt::black,
                double rayonPoint = 1.8);

private:
    QRectF boite(const QPointF &point, const QString &nom, const QPointF &direction) const;
    QFont policeEtiquettes;
    QVector<QRectF> occupees;
};

// Arrow head at the end 'vers' of the segment.
void pointeFleche(QPainter &p, const QPointF &depuis, const QPointF &vers, double taille,
                  const QColor &couleur);
void fleche(QPainter &p, const QPointF &depuis, const QPointF &vers, double taille,
            const QColor &couleur, double largeur = 1.2);

// Dimension line between a and b, moved by 'decalage' along the left
// normal of a->b (screen coordinates), with extension lines, two arrows
// and the text in the middle.
void cote(QPainter &p, const QPointF &a, const QPointF &b, double decalage, const QString &t,
          const QFont &f, const QColor &couleur = QColor());

// Angle arc about the vertex from the direction angleDepart (degrees,
// counter-clockwise on screen, 0 to the right) over 'etendue' degrees,
// the text set at rayonTexte on the bisector.
void arcAngle(QPainter &p, const QPointF &sommet, double rayon, double angleDepart, double etendue,
              const QString &t, const QFont &f, double rayonTexte,
              const QColor &couleur = QColor());

// Direction angle (degrees, counter-clockwise on screen) of the vector a->b.
double angleEcran(const QPointF &a, const QPointF &b);
QPointF surDirection(const QPointF &origine, double angleDegres, double longueur);

// A zigzag across a board between two points: the board is shown broken.
void cassure(QPainter &p, const QPointF &haut, const QPointF &bas, double amplitude);

double longueur(const QPointF &v);
QPointF unitaire(const QPointF &v);

// Piecewise horizontal scale of a board drawn broken: the board coordinate
// ranges [debut, fin] are laid side by side on screen with a gap between
// them, each at 'echelle' pixels per unit.
class EchelleBrisee
{
public:
    EchelleBrisee(double origineEcran, double echelle, double ecart);
    void ajouterTroncon(double debut, double fin);
    double x(double valeur) const;
    int nombreTroncons() const;
    double debutEcran(int troncon) const;
    double finEcran(int troncon) const;
    double debutTroncon(int troncon) const;
    double finTroncon(int troncon) const;

private:
    double origine;
    double pixelsParUnite;
    double ecartTroncons;
    QVector<double> debuts;
    QVector<double> fins;
};

} // namespace dessin

#endif
