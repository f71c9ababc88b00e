#ifndef VUEESSAI_H
#define VUEESSAI_H

#include "GLWidget.h"
#include "modele3D.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

// What the tests' own little structure is computed from: a gate of two
// posts and a beam standing on a slab, every size of it multiplied by
// echelle.
struct cadreEssai
{
    float hauteur = 3.0f;
    float largeur = 4.0f;
    float echelle = 1.0f;
};

// A 3D object of the shape the structures' 3D classes have: built at
// construction from its calculation on two mesh stores of box pieces,
// drawn filled or as wireframe. It records the options it was given (the
// model's couleursDistinctes, modeVue and selection).
class modeleEssai : public QObject, public modeleDeuxListes
{
    Q_OBJECT

public:
    modeleEssai(QObject *parent, const cadreEssai *calcul, bool couleursDistinctes, int modeVue,
                int selection);
};

// A view with no structure of the program's own that shows the test's
// object (when it is given a calculation) through the view's rebuild,
// camera and drawing code, and counts the GL calls that the toolkit and the
// view make.
class vueEssai : public GLWidget
{
public:
    vueEssai(int typeStructure, int modeVue, double hauteur, cadreEssai *calcul = nullptr);

    using GLWidget::azimut;
    using GLWidget::centre;
    using GLWidget::couleurFond;
    using GLWidget::couleursDistinctes;
    using GLWidget::distance;
    using GLWidget::elevation;
    using GLWidget::filaire;
    using GLWidget::oeil;
    using GLWidget::rotX;
    using GLWidget::rotY;
    using GLWidget::rotZ;
    using GLWidget::selection;
    using GLWidget::translation;
    using GLWidget::vertical;

    // The object shown, null when there is none.
    modeleEssai *modeleMontre() const;
    int initialisations = 0;
    int dessins = 0;

protected:
    void initializeGL() override;
    void paintGL() override;
};

// A window holding one test view in its layout, the way the main window
// holds its views (a view shown as a window of its own cannot paint its
// buttons over the GL frame).
class fenetreEssai : public QWidget
{
public:
    explicit fenetreEssai(cadreEssai *calcul, QSize taille = QSize(300, 300), int modeVue = 0);
    // Shows the window and waits for the view's first frame.
    bool montrer();

    vueEssai *vue;
};

// A drag of the mouse over the view with one button held, made of real
// press, move and release events: the press at de, then one move per step
// towards a.
void glisser(QWidget *vue, Qt::MouseButton bouton, QPoint de, QPoint a, int etapes = 1);

// Whether two colours differ by at most ecart in each component.
bool couleursProches(QRgb a, QRgb b, int ecart = 2);
// The pixels of an image farther than 2 from the colour fond.
int pixelsHorsFond(const QImage &image, QRgb fond);
// The box round those pixels; empty when there are none.
QRect zoneHorsFond(const QImage &image, QRgb fond);
// Saves a frame for a person to look at when VIZU_CAPTURES names a folder.
void garderCapture(const QImage &image, const QString &nom);

#endif
