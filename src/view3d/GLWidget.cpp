#include "GLWidget.h"

#include "domenidabeille.h"
#include "domenidabeille3d.h"
#include "geodome.h"
#include "geodome3D.h"
#include "geometrie.h"
#include "heliyourte.h"
#include "heliyourte3d.h"
#include "modele3D.h"
#include "tamponsModele.h"
#include "vouteNidAbeille.h"
#include "vouteNidAbeille3D.h"
#include "zome.h"
#include "zome3D.h"

#include <GL/glu.h>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const double distanceMinimale = 0.1;
// Half the vertical field of the perspective, degrees.
const double demiChampVertical = 35.0;
// Room left round a detail view's piece, as a share of its size.
const double margeCadrage = 0.1;
// Camera angle per pixel of a left drag, model units per pixel of a right drag.
const double pasRotation = 0.005;
const double pasTranslation = 0.005;
// The near plane, and the far plane of a structure that lies well inside it.
const double planProche = 0.1;
const double planLointainMinimal = 200.0;
// The distance of a main view when it opens, that of a detail view, and how
// far one wheel notch moves the camera between them and up to a little
// beyond the first.
const double distanceOuverture = 10.0;
const double distanceOuverturePiece = 2.0;
const double pasCran = 0.24;
// A structure whose drawing is smaller than this share of the view, across
// its diagonal, is too small to be seen.
const double partVisibleMinimale = 0.1;
// How far apart a pixel's components must be from the background's to be
// part of the structure.
const int ecartFond = 2;

// Brings an angle into [bas, haut], a span of one turn, by whole turns:
// below bas it moves up, above haut down; a value on a bound stays.
// Angles of more than a thousand turns are first reduced by the remainder,
// so that the loops end for every finite value.
double ramenerDansUnTour(double angle, double bas, double haut)
{
    if (std::fabs(angle) > 1000.0 * geometrie::DEUX_PI)
        angle = std::fmod(angle, geometrie::DEUX_PI);
    while (angle < bas)
        angle += geometrie::DEUX_PI;
    while (angle > haut)
        angle -= geometrie::DEUX_PI;
    return angle;
}

// The background's red, green and blue, read once for a whole frame.
struct couleurLue
{
    int r, g, b;
    explicit couleurLue(const QColor &c)
        : r(c.red()),
          g(c.green()),
          b(c.blue())
    {}
};

// Whether the pixel at p, four components, differs from the background fond.
bool horsDuFond(const GLubyte *p, const couleurLue &fond)
{
    return std::abs(int(p[0]) - fond.r) > ecartFond || std::abs(int(p[1]) - fond.g) > ecartFond
           || std::abs(int(p[2]) - fond.b) > ecartFond;
}

} // namespace

GLWidget::GLWidget(int typeStructure, int modeVue, double hauteur, QWidget *parent,
                   fabriqueModele fabrique)
    : QGLWidget(QGLFormat(QGL::SampleBuffers), parent, nullptr, Qt::WindowFlags()),
      oeil(0, 0, 0),
      centre(0, 0, 0),
      vertical(0, 0, 0),
      azimut(0),
      elevation(0),
      distance(0),
      modeVue(modeVue),
      typeStructure(typeStructure),
      rotX(0),
      rotY(0),
      rotZ(0),
      translation(0, 0, 0),
      selection(0),
      filaire(false),
      couleursDistinctes(false),
      dernierePos(0, 0),
      fabrique(std::move(fabrique)),
      glPret(false)
{
    initialisationCommune();
    placerCameraInitiale(hauteur);
}

GLWidget::GLWidget(vouteNidAbeille *calcul, int modeVue, QWidget *parent)
    : GLWidget(structureVoute, modeVue, calcul->hauteur(), parent,
               fabriquePour<vouteNidAbeille3D>(calcul))
{}

GLWidget::GLWidget(domenidabeille *calcul, int modeVue, QWidget *parent)
    : GLWidget(structureDome, modeVue, calcul->hauteur, parent,
               fabriquePour<domenidabeille3d>(calcul))
{}

GLWidget::GLWidget(zome *calcul, int modeVue, QWidget *parent)
    : GLWidget(structureZome, modeVue, calcul->hauteur(), parent, fabriquePour<zome3D>(calcul))
{}

GLWidget::GLWidget(heliyourte *calcul, int modeVue, QWidget *parent)
    : GLWidget(structureHeliyourte, modeVue, calcul->hauteurTonoo(), parent,
               fabriquePour<heliyourte3d>(calcul))
{}

// The geodesic dome stands on the ground as it is: no height to lower it by.
GLWidget::GLWidget(geodome *calcul, int modeVue, QWidget *parent)
    : GLWidget(structureGeodome, modeVue, 0, parent, fabriquePour<geodome3D>(calcul))
{}

GLWidget::~GLWidget()
{
    if (tampons) {
        makeCurrent();
        tampons.reset();
    }
}

void GLWidget::initialisationCommune()
{
    setFocusPolicy(Qt::StrongFocus);
    filaire = false;
    couleursDistinctes = false;
    selection = 0;
    rotX = rotY = rotZ = 0;
    couleurFond = QColor::fromCmykF(0.39, 0.39, 0, 0, 1);

    QPushButton *boutonFilaire = new QPushButton;
    boutonFilaire->setFixedSize(30, 30);
    boutonFilaire->setIcon(QIcon(QStringLiteral(":/images/filaire")));
    boutonFilaire->setIconSize(QSize(25, 25));
    boutonFilaire->setToolTip(tr("Afficher en filaire"));
    QPushButton *boutonPlein = new QPushButton;
    boutonPlein->setFixedSize(30, 30);
    boutonPlein->setIcon(QIcon(QStringLiteral(":/images/plein")));
    boutonPlein->setIconSize(QSize(28, 28));
    boutonPlein->setToolTip(tr("Afficher en plein"));

    // The stretches push the two buttons into the bottom-left corner at any
    // size of the view, without imposing a size on a view shown on its own.
    QHBoxLayout *boutons = new QHBoxLayout;
    boutons->addWidget(boutonFilaire);
    boutons->addWidget(boutonPlein);
    boutons->addStretch();
    QVBoxLayout *disposition = new QVBoxLayout;
    disposition->addStretch();
    disposition->addLayout(boutons);
    setLayout(disposition);

    connect(boutonFilaire, SIGNAL(clicked()), this, SLOT(passerEnFilaire()));
    connect(boutonPlein, SIGNAL(clicked()), this, SLOT(passerEnPlein()));
}

void GLWidget::placerCameraInitiale(double hauteur)
{
    vertical = QVector3D(0, 1, 0);
    azimut = geometrie::PI_SUR_2;
    elevation = 0;
    if (modeVue == 0) {
        // The whole structure, seen from 10 m towards (0, 1, 0).
        centre = QVector3D(0, 1, 0);
        distance = 10;
        if (typeStructure == structureVoute || typeStructure == structureDome
            || typeStructure == structureZome)
            translation = QVector3D(0, float(hauteur / 2), 0);
        if (typeStructure == structureDome || typeStructure == structureZome
            || typeStructure == structureGeodome)
            rotX = -1440;
    } else {
        // One piece, seen from 2 m towards the origin.
        centre = QVector3D(0, 0, 0);
        distance = 2;
        if (typeStructure == structureZome)
            rotX = rotY = rotZ = -1440;
    }
}

QSize GLWidget::minimumSizeHint() const
{
    return QSize(50, 50);
}

QSize GLWidget::sizeHint() const
{
    return QSize(400, 400);
}

void GLWidget::passerEnFilaire()
{
    filaire = true;
    updateGL();
}

void GLWidget::passerEnPlein()
{
    filaire = false;
    updateGL();
}

void GLWidget::mettreAJour(bool couleursDistinctes, int selection, int recentrer)
{
    this->couleursDistinctes = couleursDistinctes;
    if (selection != garderSelection)
        this->selection = selection;
    // The next frame of the shown view checks that the structure is in
    // view; a view opens with the camera it was made with.
    cadreAVerifier = true;
    if (recentrer == 1) {
        azimut = geometrie::PI_SUR_2;
        elevation = 0;
        // A detail view frames its piece afresh once it is rebuilt.
        cadree = false;
    }
    if (glPret) {
        makeCurrent();
        initializeGL();
        updateGL();
    } else {
        // No GL context has been set up yet: the first show initialises and
        // draws the view.
        reconstruireModele();
    }
}

void GLWidget::reconstruireModele()
{
    // The old object and its buffers go first: a large one holds much
    // memory. Buffers exist only once the GL context is set up, and every
    // rebuild after that runs with the context current.
    tampons.reset();
    modele.reset();
    if (fabrique)
        modele.reset(fabrique(this, couleursDistinctes, modeVue, selection));
    // The box is found with the buffers, at the model's first frame: a
    // view never shown does not pay for it.
    boiteModele = boiteEnglobante();
    boitePrete = false;
    // A view never shown frames its piece when it is shown, at its size.
    if (modeVue != 0 && !cadree && glPret)
        cadrerPiece();
}

void GLWidget::cadrerPiece()
{
    const cadragePiece c = modele ? modele->cadrage() : cadragePiece();
    if (c.normale.isNull() || !(c.sphere.rayon > 0.0f))
        return;
    // The model turn takes the long side onto x and the largest face's
    // normal onto z, towards the eye: its rows are the long side, the
    // piece's "up" n x longueur, and the normal.
    const QVector3D l = c.longueur, n = c.normale, u = QVector3D::crossProduct(n, l);
    // The turn is glRotate about x, then y, then z: R = Rx(a) Ry(b) Rz(c),
    // whose first row ends in sin b.
    const double sinB = std::clamp(double(l.z()), -1.0, 1.0);
    const double b = std::asin(sinB);
    double a, cz;
    if (std::fabs(sinB) < 0.99999) {
        a = std::atan2(-double(u.z()), double(n.z()));
        cz = std::atan2(-double(l.y()), double(l.x()));
    } else {
        // Straight up or down, the x and z turns act about one axis.
        a = std::atan2(double(n.y()), double(u.y()));
        cz = 0.0;
    }
    const double seiziemesParRadian = 16.0 * 180.0 / geometrie::PI;
    rotX = a * seiziemesParRadian;
    rotY = b * seiziemesParRadian;
    rotZ = cz * seiziemesParRadian;
    QMatrix4x4 tour;
    tour.rotate(float(rotX / 16.0), 1, 0, 0);
    tour.rotate(float(rotY / 16.0), 0, 1, 0);
    tour.rotate(float(rotZ / 16.0), 0, 0, 1);
    // The middle of the piece at the look-at point, the origin.
    translation = -tour.map(c.sphere.centre);
    centre = QVector3D(0, 0, 0);
    vertical = QVector3D(0, 1, 0);
    azimut = geometrie::PI_SUR_2;
    elevation = 0;
    distance = std::max(distanceMinimale, distanceCadrage(c.sphere.rayon));
    cadree = true;
    vueEntiere = true;
}

double GLWidget::distanceCadrage(double rayon) const
{
    // The half field of the narrower side of the view; the sphere of the
    // piece seen under it, less a tenth for the margin.
    const QPair<double, double> t = tangentesChamp();
    return rayon * (1.0 + margeCadrage) / std::sin(std::atan(std::min(t.first, t.second)));
}

QPair<double, double> GLWidget::tangentesChamp() const
{
    const double verticale = std::tan(geometrie::PI * demiChampVertical / 180.0);
    const double aspect = height() > 0 && width() > 0 ? double(width()) / height() : 1.0;
    return qMakePair(verticale * aspect, verticale);
}

QVector3D GLWidget::positionOeil() const
{
    const double horizontal = std::cos(elevation);
    return centre
           + QVector3D(float(distance * horizontal * std::cos(azimut)),
                       float(distance * std::sin(elevation)),
                       float(distance * horizontal * std::sin(azimut)));
}

QMatrix4x4 GLWidget::matriceVue() const
{
    // The same transforms, in the same order, as the frame's.
    QMatrix4x4 m;
    m.lookAt(positionOeil(), centre, vertical);
    m.translate(translation);
    m.rotate(float(rotX / 16.0), 1, 0, 0);
    m.rotate(float(rotY / 16.0), 0, 1, 0);
    m.rotate(float(rotZ / 16.0), 0, 0, 1);
    return m;
}

QVector<QVector3D> GLWidget::coinsVus() const
{
    QVector<QVector3D> coins;
    if (boiteModele.vide)
        return coins;
    const QMatrix4x4 m = matriceVue();
    const QVector3D &b = boiteModele.bas, &h = boiteModele.haut;
    for (int i = 0; i < 8; ++i)
        coins << m.map(
            QVector3D(i & 1 ? h.x() : b.x(), i & 2 ? h.y() : b.y(), i & 4 ? h.z() : b.z()));
    return coins;
}

bool GLWidget::cadreVerifiable() const
{
    // A frame drawn while the window is still being laid out tells nothing.
    const QSize minimum = minimumSizeHint();
    return isVisible() && width() >= minimum.width() && height() >= minimum.height();
}

bool GLWidget::oeilDansLaBoite() const
{
    if (boiteModele.vide)
        return false;
    // The eye in the model's frame, between the box's faces.
    bool inversible = false;
    const QVector3D o = matriceVue().inverted(&inversible).map(QVector3D(0, 0, 0));
    const QVector3D &b = boiteModele.bas, &h = boiteModele.haut;
    return inversible && o.x() >= b.x() && o.x() <= h.x() && o.y() >= b.y() && o.y() <= h.y()
           && o.z() >= b.z() && o.z() <= h.z();
}

void GLWidget::cadrerStructure()
{
    if (boiteModele.vide)
        return;
    QMatrix4x4 placement;
    placement.translate(translation);
    placement.rotate(float(rotX / 16.0), 1, 0, 0);
    placement.rotate(float(rotY / 16.0), 0, 1, 0);
    placement.rotate(float(rotZ / 16.0), 0, 0, 1);
    const QVector3D milieu = placement.map((boiteModele.bas + boiteModele.haut) * 0.5f);
    if (!std::isfinite(milieu.x()) || !std::isfinite(milieu.y()) || !std::isfinite(milieu.z()))
        return;
    centre = milieu;
    const QVector<QVector3D> coins = coinsVus();
    const QPair<double, double> t = tangentesChamp();
    // Moving the eye along the line of sight from distance to d adds
    // d - distance to every depth: a corner at (x, y) and depth p is in
    // view, with the framing's margin, once p - distance + d is at least
    // |x| (1 + margin) / tangent across, and the same up. Every corner
    // stays a thousandth of the box's size beyond the eye, so that the near
    // plane can lie before the box.
    const double enAvant = 1e-3 * double((boiteModele.haut - boiteModele.bas).length());
    double requise = distanceMinimale;
    for (const QVector3D &c : coins) {
        const double auDelaDuCentre = -double(c.z()) - distance;
        const double profondeur =
            std::max({std::fabs(double(c.x())) * (1.0 + margeCadrage) / t.first,
                      std::fabs(double(c.y())) * (1.0 + margeCadrage) / t.second, enAvant});
        requise = std::max(requise, profondeur - auDelaDuCentre);
    }
    if (std::isfinite(requise))
        distance = requise;
    vueEntiere = true;
}

void GLWidget::appliquerProjection()
{
    double lointain = planLointainMinimal;
    double plusProche = HUGE_VAL;
    for (const QVector3D &c : coinsVus()) {
        lointain = std::max(lointain, -double(c.z()) * (1.0 + margeCadrage));
        plusProche = std::min(plusProche, -double(c.z()));
    }
    if (!std::isfinite(lointain))
        lointain = planLointainMinimal;
    // A box wholly before the eye nearer than twice the near plane, a small
    // structure seen from close, brings the near plane to half its nearest
    // corner. The depth buffer resolves a span of some ten thousand near
    // planes well: the near plane moves out with a far plane that far.
    const double devant = plusProche > 0.0 && std::isfinite(plusProche)
                              ? std::min(planProche, 0.5 * plusProche)
                              : planProche;
    const double proche = std::max(devant, lointain * 1e-5);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A view squeezed to no height keeps a finite projection.
    gluPerspective(2.0 * demiChampVertical, double(width()) / std::max(height(), 1), proche,
                   lointain);
    glMatrixMode(GL_MODELVIEW);
}

QImage GLWidget::capturerImage()
{
    if (!glPret)
        return QImage();
    // The back buffer holds no defined frame after a swap: draw one first.
    makeCurrent();
    enCapture = true;
    paintGL();
    enCapture = false;
    glFinish();
    return grabFrameBuffer(false);
}

void GLWidget::montrerRefus(const QString &phrase)
{
    if (phrase.isEmpty() && !etiquetteRefus)
        return;
    if (!etiquetteRefus) {
        // A child placed by hand, out of the view's layout: its height for
        // its width never weighs on the view's size. Its ground is the
        // view's, drawn by the label itself over the empty frame.
        etiquetteRefus = new QLabel(this);
        etiquetteRefus->setWordWrap(true);
        etiquetteRefus->setAlignment(Qt::AlignCenter);
        etiquetteRefus->setTextFormat(Qt::PlainText);
        QPalette couleurs = etiquetteRefus->palette();
        couleurs.setColor(QPalette::Window, couleurFond.darker(200));
        couleurs.setColor(QPalette::WindowText, Qt::white);
        etiquetteRefus->setPalette(couleurs);
        etiquetteRefus->setAutoFillBackground(true);
    }
    etiquetteRefus->setText(phrase);
    etiquetteRefus->setVisible(!phrase.isEmpty());
    placerRefus();
}

QString GLWidget::refusMontre() const
{
    return etiquetteRefus && !etiquetteRefus->isHidden() ? etiquetteRefus->text() : QString();
}

void GLWidget::placerRefus()
{
    if (!etiquetteRefus)
        return;
    // Across the view within a margin, in the middle of its height, clear
    // of the buttons in its bottom corner.
    const int marge = 16, boutons = 40;
    const int largeur = std::max(0, width() - 2 * marge);
    const int hauteur =
        std::min(etiquetteRefus->heightForWidth(largeur), std::max(0, height() - 2 * boutons));
    etiquetteRefus->setGeometry(marge, (height() - hauteur) / 2, largeur, hauteur);
}

void GLWidget::resizeEvent(QResizeEvent *event)
{
    QGLWidget::resizeEvent(event);
    placerRefus();
}

QString GLWidget::texteObj() const
{
    return modele ? modele->texteObj() : QString();
}

bool GLWidget::ecrireObj(const ecrivainLignes &ecrire) const
{
    return !modele || modele->ecrireObj(ecrire);
}

void GLWidget::initializeGL()
{
    // From here on a frame can be drawn, at the view's true size.
    glPret = true;
    qglClearColor(couleurFond.darker(200));
    reconstruireModele();

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_MULTISAMPLE);

    const GLfloat diffuse[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    const GLfloat speculaire[4] = {1.0f, 0.2f, 0.2f, 1.0f};
    const GLfloat ambiante[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, speculaire);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambiante);
}

void GLWidget::resizeGL(int w, int h)
{
    // At its new size the view may cut off what it showed whole.
    bordAVerifier = true;
    glViewport(0, 0, w, h);
    appliquerProjection();
}

void GLWidget::paintGL()
{
    preparerModele();
    placerCamera();
    if (!modele)
        return;
    dessinerModele();
    verifierCadre();
}

void GLWidget::verifierCadre()
{
    // The window's buffers follow a size the view has just taken only once
    // a frame has been shown at it (what they lack reads as black): a frame
    // is read only after one was shown at its size. A rebuilt model's check
    // asks for the next frame; the edge's waits for the next one drawn. A
    // frame captured is not shown.
    const bool lisible = tailleMontree == size();
    if (!enCapture)
        tailleMontree = size();
    if (!cadreVerifiable() || !(cadreAVerifier || bordAVerifier))
        return;
    if (!lisible) {
        if (cadreAVerifier)
            update();
        return;
    }
    if (cadreAVerifier) {
        // The first frame of a rebuilt model: where it shows none of its
        // pieces (the structure beside or behind the camera, or seen from
        // beyond a vault's end along its inside), shows it as a speck, or
        // cuts off a structure shown whole, the camera frames it.
        cadreAVerifier = false;
        bordAVerifier = false;
        const QRect zone = zoneDessinee();
        if (aRecadrer(zone)) {
            cadrerStructure();
            placerCamera();
            dessinerModele();
        } else {
            vueEntiere = zone.left() > 0 && zone.top() > 0 && zone.right() < width() - 1
                         && zone.bottom() < height() - 1;
        }
    } else {
        bordAVerifier = false;
        vueEntiere = !bordTouche();
    }
}

bool GLWidget::aRecadrer(const QRect &zone) const
{
    if (zone.isEmpty())
        return true;
    const bool coupee = zone.left() == 0 || zone.top() == 0 || zone.right() == width() - 1
                        || zone.bottom() == height() - 1;
    return (coupee && vueEntiere)
           || std::hypot(zone.width(), zone.height())
                  < partVisibleMinimale * std::hypot(width(), height());
}

QRect GLWidget::zoneDessinee() const
{
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return QRect();
    std::vector<GLubyte> pixels(std::size_t(w) * std::size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const couleurLue fond(couleurFond.darker(200));
    auto dessine = [&](int x, int y) {
        return horsDuFond(pixels.data() + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4,
                          fond);
    };
    auto ligneDessinee = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (dessine(x, y))
                return true;
        return false;
    };
    // The first and last rows drawn, then within them each row only as far
    // as it can widen the sides found so far.
    int bas = 0;
    while (bas < h && !ligneDessinee(bas))
        ++bas;
    if (bas == h)
        return QRect();
    int haut = h - 1;
    while (!ligneDessinee(haut))
        --haut;
    int gauche = w - 1, droite = 0;
    for (int y = bas; y <= haut; ++y) {
        for (int x = 0; x < gauche; ++x)
            if (dessine(x, y)) {
                gauche = x;
                break;
            }
        for (int x = w - 1; x > droite; --x)
            if (dessine(x, y)) {
                droite = x;
                break;
            }
    }
    // Rows come bottom first: the row read as y is the view's h - 1 - y.
    return QRect(QPoint(gauche, h - 1 - haut), QPoint(droite, h - 1 - bas));
}

bool GLWidget::bordTouche() const
{
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return false;
    const couleurLue fond(couleurFond.darker(200));
    std::vector<GLubyte> pixels(std::size_t(std::max(w, h)) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The bottom and top rows, then the left and right columns.
    const int bandes[4][4] = {{0, 0, w, 1}, {0, h - 1, w, 1}, {0, 0, 1, h}, {w - 1, 0, 1, h}};
    for (const auto &b : bandes) {
        glReadPixels(b[0], b[1], b[2], b[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int i = 0; i < b[2] * b[3]; ++i)
            if (horsDuFond(pixels.data() + 4 * i, fond))
                return true;
    }
    return false;
}

void GLWidget::preparerModele()
{
    if (!modele || boitePrete)
        return;
    boitePrete = true;
    // A model that holds its drawing knows its box. The others are placed
    // vertex by vertex into the buffers, in the view's GL context, and the
    // box comes from that pass; a model too large for the buffers is drawn
    // from its stores.
    if (modele->tientSonDessin()) {
        boiteModele = modele->boite();
        return;
    }
    const geometrieGroupee geometrie = grouperParCouleur(*modele);
    boiteModele = geometrie.boite;
    if (tamponsModele::peutContenir(geometrie))
        tampons.reset(new tamponsModele(geometrie));
}

void GLWidget::dessinerModele()
{
    if (tampons)
        tampons->dessiner(filaire);
    else
        modele->dessiner(filaire);
}

void GLWidget::placerCamera()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Set under the identity, the light sits in eye coordinates: it moves
    // with the camera, to the right of, below and behind the viewer.
    const GLfloat positionLumiere[4] = {5.0f, -5.0f, 10.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, positionLumiere);

    if (cadreAVerifier && cadreVerifiable() && oeilDansLaBoite())
        cadrerStructure();
    appliquerProjection();
    oeil = positionOeil();
    gluLookAt(oeil.x(), oeil.y(), oeil.z(), centre.x(), centre.y(), centre.z(), vertical.x(),
              vertical.y(), vertical.z());

    glTranslatef(translation.x(), translation.y(), translation.z());
    glRotatef(GLfloat(rotX / 16.0), 1, 0, 0);
    glRotatef(GLfloat(rotY / 16.0), 0, 1, 0);
    glRotatef(GLfloat(rotZ / 16.0), 0, 0, 1);
}

void GLWidget::mousePressEvent(QMouseEvent *event)
{
    dernierePos = event->localPos().toPoint();
}

void GLWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    const int dx = position.x() - dernierePos.x();
    const int dy = position.y() - dernierePos.y();

    if (event->buttons() & Qt::LeftButton) {
        setXRotation(azimut + pasRotation * dx);
        setYRotation(elevation + pasRotation * dy);
    } else if (event->buttons() & Qt::RightButton) {
        // Pan in the plane facing the camera, the model following the mouse
        // whichever side of the look-at point the camera is on.
        const double f = centre.z() > oeil.z() ? pasTranslation : -pasTranslation;
        const QVector3D d = (centre - oeil).normalized();
        // A view direction without z leaves the horizontal axis undefined:
        // the move is skipped rather than turning the centre into NaN.
        if (d.z() != 0.0f) {
            const QVector3D b = QVector3D(1, 0, -d.x() / d.z()).normalized();
            const QVector3D c = QVector3D::crossProduct(d, b).normalized();
            const QVector3D nouveauCentre = centre + float(f * dx) * b + float(f * dy) * c;
            if (std::isfinite(nouveauCentre.x()) && std::isfinite(nouveauCentre.y())
                && std::isfinite(nouveauCentre.z())) {
                centre = nouveauCentre;
                bordAVerifier = true;
                updateGL();
            }
        }
    }
    dernierePos = position;
}

void GLWidget::setXRotation(double angle)
{
    if (!std::isfinite(angle))
        return;
    angle = ramenerDansUnTour(angle, 0.0, geometrie::DEUX_PI);
    if (angle != azimut) {
        azimut = angle;
        updateGL();
    }
}

void GLWidget::setYRotation(double angle)
{
    if (!std::isfinite(angle))
        return;
    angle = ramenerDansUnTour(angle, -geometrie::PI, geometrie::PI);
    if (angle == elevation)
        return;
    // Past the vertical the camera would turn over: it stops short of it.
    if (angle > -geometrie::PI_SUR_2 && angle < geometrie::PI_SUR_2) {
        elevation = angle;
        updateGL();
    }
}

void GLWidget::changerDistance(double ecart)
{
    // From a detail view's opening distance up to a little beyond a main
    // view's the steps are fixed. Nearer they shrink with the distance, so
    // that a small structure seen from close is neared by a share of its
    // distance and never passed; farther they grow with it, so that a notch
    // covers a tenth of the way beyond the main view's opening distance: a
    // structure seen from afar is reached in a few notches, and the camera
    // never overshoots it.
    const double facteur = std::max(std::min(1.0, distance / distanceOuverturePiece),
                                    (distance - distanceOuverture) / (10.0 * pasCran));
    distance = std::max(distanceMinimale, distance + ecart * facteur);
    bordAVerifier = true;
    updateGL();
}

void GLWidget::wheelEvent(QWheelEvent *event)
{
    // Eighths of a degree: one notch (120) away from the user comes 0.24 nearer.
    changerDistance(-event->angleDelta().y() * pasCran / 120.0);
}

void GLWidget::zoom(int valeurZoom)
{
    changerDistance(-valeurZoom / 500.0);
}

void GLWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        changerDistance(-0.1);
        break;
    case Qt::Key_Down:
        changerDistance(0.1);
        break;
    default:
        QGLWidget::keyPressEvent(event);
        break;
    }
}
