#ifndef GLWIDGET_H
#define GLWIDGET_H

#include "modele3D.h"

#include <QColor>
#include <QGLWidget>
#include <QImage>
#include <QMatrix4x4>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector3D>
#include <QVector>

#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QResizeEvent;
class QMouseEvent;
class QWheelEvent;
class domenidabeille;
class heliyourte;
class geodome;
class modele3D;
class tamponsModele;
class vouteNidAbeille;
class zome;

// The OpenGL view of one structure: the whole structure (modeVue 0) or one
// of its pieces, piece types or rows. It reads its calculation and never
// changes it; it owns the 3D object built from it, which it draws filled or
// as wireframe under a camera that the user turns, pans and zooms. A
// detail view's camera frames its piece when the view is first shown and at
// every rebuild that re-centres it (see cadrerPiece); a main view opens with
// the camera it was made with, its angles reset by re-centring. Whenever the
// first frame of a rebuilt model shows none of it, has the eye inside the
// box round it, shows it smaller than a tenth of the view, or cuts off at
// the view's edge a structure that the view showed whole, the camera looks
// at the middle of that box from the distance that fits it in the view,
// keeping the user's turns (see cadrerStructure); the near and far planes
// follow the structure, and the zoom steps follow the distance (see
// changerDistance).
//
// Each structure brings one constructor, which hands the shared one the
// way to make its 3D object from its calculation (see fabriquePour); the
// view knows the object only through the model interface.
class GLWidget : public QGLWidget
{
    Q_OBJECT

public:
    enum TypeStructure {
        structureVoute = 0,
        structureDome = 1,
        structureZome = 2,
        structureHeliyourte = 3,
        structureGeodome = 4
    };

    // The selection value of mettreAJour that keeps the current selection.
    static constexpr int garderSelection = 1000;

    // Makes the 3D object of a view from the view's options, as a child of
    // parent; the structure's constructor binds its calculation into it.
    using fabriqueModele = std::function<modele3D *(QObject *parent, bool couleursDistinctes,
                                                    int modeVue, int selection)>;

    // The views of the honeycomb vault (modeVue 0 the whole vault, 1 and 2
    // the left- and right-leaning rafter, 3 a truncated type).
    GLWidget(vouteNidAbeille *calcul, int modeVue, QWidget *parent);
    // The views of the honeycomb dome (modeVue 0 the whole dome, 1 a rafter
    // type).
    GLWidget(domenidabeille *calcul, int modeVue, QWidget *parent);
    // The views of the zome (modeVue 0 the whole zome, 1 the frame of one
    // row).
    GLWidget(zome *calcul, int modeVue, QWidget *parent);
    // The views of the heli-yurt frame (modeVue 0 the whole frame, 1 a
    // cross-bar, 2 a cross element, 3 a post, 4 to 6 uprights A, B and C,
    // 7 a roof pole).
    GLWidget(heliyourte *calcul, int modeVue, QWidget *parent);
    // The view of the geodesic dome (modeVue 0 the whole dome, as the
    // calculation's display mode shows it).
    GLWidget(geodome *calcul, int modeVue, QWidget *parent);
    ~GLWidget() override;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Rebuilds the 3D object from the calculation. selection garderSelection
    // keeps the current selection. recentrer 1 resets the camera angles of
    // a main view, and brings a detail view back to the framing of its
    // piece; 0 keeps the camera. A view that was never shown only rebuilds
    // its object: it is drawn when shown.
    void mettreAJour(bool couleursDistinctes, int selection, int recentrer);
    // The view's frame, drawn afresh and read from the frame buffer without
    // alpha; a null image for a view that was never shown.
    QImage capturerImage();
    // Shows `phrase`, the sentence that says why the structure cannot be
    // built, wrapped in the middle of the view, which has nothing else to
    // show; an empty phrase takes it away.
    void montrerRefus(const QString &phrase);
    // The sentence shown, empty when none is.
    QString refusMontre() const;
    // The OBJ text of the 3D object shown; empty when there is none.
    QString texteObj() const;
    // The same text handed to ecrire in chunks of whole lines, whatever the
    // model's size; nothing for a view without a model. false when a chunk
    // could not be written.
    bool ecrireObj(const ecrivainLignes &ecrire) const;

public slots:
    void setXRotation(double angle);
    void setYRotation(double angle);
    void zoom(int valeurZoom);
    void passerEnFilaire();
    void passerEnPlein();

private slots:
    void initialisationCommune();

protected:
    // The set-up shared by the structures' constructors; hauteur is the
    // structure's height, which places the main views' model; fabrique
    // makes the 3D object (none when it is empty).
    GLWidget(int typeStructure, int modeVue, double hauteur, QWidget *parent,
             fabriqueModele fabrique);

    // The making of a 3D object of class Modele from calcul, whose
    // constructor takes (parent, calcul, couleursDistinctes, modeVue,
    // selection).
    template <class Modele, class Calcul> static fabriqueModele fabriquePour(const Calcul *calcul)
    {
        return [calcul](QObject *parent, bool couleursDistinctes, int modeVue,
                        int selection) -> modele3D * {
            return new Modele(parent, calcul, couleursDistinctes, modeVue, selection);
        };
    }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void resizeEvent(QResizeEvent *event) override;
    // The camera and the model transform, then the model.
    void paintGL() override;
    // Clears the frame, sets the light, the projection and the camera, then
    // the model transform, in model-view mode.
    void placerCamera();

    // The 3D object shown, a child of the view that goes with it; null
    // before the first rebuild.
    std::unique_ptr<modele3D> modele;
    // The model as drawn from the GL server's buffers, made at its first
    // frame; null until then.
    std::unique_ptr<tamponsModele> tampons;
    QVector3D oeil;
    QVector3D centre;
    QVector3D vertical;
    double azimut;
    double elevation;
    double distance;
    int modeVue;
    int typeStructure;
    double rotX;
    double rotY;
    double rotZ;
    QVector3D translation;
    int selection;
    bool filaire;
    bool couleursDistinctes;
    QPoint dernierePos;
    QColor couleurFond;

private:
    void placerCameraInitiale(double hauteur);
    fabriqueModele fabrique;
    void reconstruireModele();
    // The camera of a detail view: looking squarely at the piece's largest
    // face, its long side horizontal, at the distance that fits its
    // bounding sphere in the view with a tenth to spare. A model with
    // nothing to frame leaves the camera as it is.
    void cadrerPiece();
    double distanceCadrage(double rayon) const;
    // Moves the camera by ecart times the step factor of its distance.
    void changerDistance(double ecart);
    // The eye as the camera's distance and angles place it round centre.
    QVector3D positionOeil() const;
    // The model's frame as the eye sees it: the camera, then the model
    // transform.
    QMatrix4x4 matriceVue() const;
    // The corners of the model's box in the eye's frame.
    QVector<QVector3D> coinsVus() const;
    // The tangents of the half fields, across and up.
    QPair<double, double> tangentesChamp() const;
    // The perspective of the view, its far plane beyond the farthest
    // corner of the model's box.
    void appliquerProjection();
    // Whether the view is shown at a size that tells whether it shows its
    // structure.
    bool cadreVerifiable() const;
    // Whether the eye lies inside the model's box.
    bool oeilDansLaBoite() const;
    // The look-at point at the middle of the model's box, as the model
    // transform places it, and the distance at which the whole box is in
    // view with the framing's margin; the camera's angles and the model
    // transform stay. A model without a vertex leaves the camera as it is.
    void cadrerStructure();
    // Once per model build, at its first frame: the buffers the model is
    // drawn from, unless it draws itself, and the box round it, found in the
    // same pass over its placed vertices.
    void preparerModele();
    // The model, from its buffers or its stores.
    void dessinerModele();
    // The rectangle round the pixels of the frame drawn that are not
    // background; empty when the frame shows nothing.
    QRect zoneDessinee() const;
    // Whether the frame drawn shows anything but background on its edge.
    bool bordTouche() const;
    // Whether the frame drawn just after a rebuild, whose drawn pixels lie
    // in zone, calls for cadrerStructure.
    bool aRecadrer(const QRect &zone) const;
    // After a frame is drawn: the checks of the structure's place in it
    // that are due (see cadreAVerifier and bordAVerifier), and the framing
    // they call for, drawn.
    void verifierCadre();

    // The box round the model shown, known once its first frame has
    // prepared it, and whether the camera must still be checked against it
    // since the model was last rebuilt by mettreAJour.
    boiteEnglobante boiteModele;
    bool boitePrete = false;
    bool cadreAVerifier = false;
    // Whether the structure lay whole in the view, clear of its edge, at
    // the last frame checked: the first one after a rebuild, and the first
    // after the view opened, was resized, or the user zoomed or panned (a
    // frame still to check has bordAVerifier). A structure that a rebuild
    // cuts off is framed only where the view showed it whole: a user who
    // came so near that it runs off the view keeps the camera.
    bool vueEntiere = true;
    bool bordAVerifier = true;
    // The size of the last frame shown, its buffers swapped, and whether
    // the frame drawn is captured instead (see verifierCadre).
    QSize tailleMontree;
    bool enCapture = false;
    // The refusal shown over the view, null until the first one; placed
    // by placerRefus.
    QLabel *etiquetteRefus = nullptr;
    void placerRefus();
    // Set once the toolkit has initialised the GL context of a shown view.
    bool glPret;
    // Whether a detail view's camera frames its piece; until then every
    // rebuild of a shown view frames it.
    bool cadree = false;
};

#endif
