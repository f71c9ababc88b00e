/*
 * Builds a small gate as a 3D model, shows it in a GL view inside a window, and gives tests the
 * tools to drag the mouse over a view and measure its frames. The window creates the view, which
 * gets a factory for the model when there is a calculation. The view counts its GL calls, and the
 * window's wait for a first frame relies on that count.
 */
#include "vueEssai.h"

#include "constructeursPoutres.h"
#include "lanceurTests.h"
#include "modele3D.h"
#include "palette.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

modeleEssai::modeleEssai(QObject *parent, const cadreEssai *calcul, bool couleursDistinctes,
                         int modeVue, int selection)
    : QObject(parent),
      modeleDeuxListes(couleursDistinctes, modeVue, selection)
{
    // The box from min to max, built as the structures build their boards,
    // added to list 1 or 2 with the colour of palette entry code.
    const float e = calcul->echelle;
    auto boite = [this, e](int liste, QVector3D min, QVector3D max, int code) {
        // Both corners are copies, so scaling them here leaves the caller's values alone. With
        // echelle 2, a corner at (2, 3, 0.1) moves to (4, 6, 0.2).
        min *= e;
        max *= e;
        const QVector3D taille = max - min;
        construirePave pave(liste == 1 ? maillage1 : maillage2, taille.x(), taille.y(), taille.z());
        QList<piece3D *> pieces = reserve.adopter(pave.pieces);
        // The offset takes the smallest x and y but the largest z, because the box extends from
        // its origin towards negative z.
        translaterPieces(pieces, QVector3D(min.x(), min.y(), max.z()));
        ajouterGroupe(liste, pieces, couleurPalette(code), code);
    };
    // l is half the width. With the default sizes the posts span x from -2 to -1.7 and from 1.7 to
    // 2, and the beam spans -2.4 to 2.4 at heights 3 to 3.4.
    const float h = calcul->hauteur, l = calcul->largeur / 2;
    boite(1, QVector3D(-l, 0, -0.1f), QVector3D(-l + 0.3f, h, 0.1f), 1);
    boite(1, QVector3D(l - 0.3f, 0, -0.1f), QVector3D(l, h, 0.1f), 2);
    boite(1, QVector3D(-l - 0.4f, h, -0.15f), QVector3D(l + 0.4f, h + 0.4f, 0.15f), 3);
    // The slab keeps its own colour whatever the option.
    QList<piece3D *> sol;
    construirePave pave(maillage2, e * (2 * l + 2), e * 0.2f, e * 3);
    sol = reserve.adopter(pave.pieces);
    // The slab's top lies at y = 0, where the posts start. By default it runs from x = -3 to 3,
    // one unit past each post.
    translaterPieces(sol, e * QVector3D(-l - 1, -0.2f, 1.5f));
    ::ajouterGroupe(listePieces2, taillesGroupes2, codesCouleurs2, sol, couleurPalette(10), 10);
    maillage1->finaliser();
    maillage2->finaliser();
}

vueEssai::vueEssai(int typeStructure, int modeVue, double hauteur, cadreEssai *calcul)
    : GLWidget(typeStructure, modeVue, hauteur, nullptr,
               calcul ? fabriquePour<modeleEssai>(static_cast<const cadreEssai *>(calcul))
                      : fabriqueModele())
{}

modeleEssai *vueEssai::modeleMontre() const
{
    // The cast gives null both for an empty pointer and for a model of another class.
    return dynamic_cast<modeleEssai *>(modele.get());
}

void vueEssai::initializeGL()
{
    ++initialisations;
    GLWidget::initializeGL();
}

void vueEssai::paintGL()
{
    ++dessins;
    GLWidget::paintGL();
}

fenetreEssai::fenetreEssai(cadreEssai *calcul, QSize taille, int modeVue)
    : vue(new vueEssai(-1, modeVue, 0, calcul))
{
    QVBoxLayout *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(vue);
    resize(taille);
}

bool fenetreEssai::montrer()
{
    show();
    // Exposure alone does not prove that a frame was drawn, so a second wait watches the paint
    // count. Either wait running out gives false.
    if (!QTest::qWaitForWindowExposed(this))
        return false;
    return QTest::qWaitFor([this] { return vue->dessins > 0; }, delaiAttenteTests);
}

void glisser(QWidget *vue, Qt::MouseButton bouton, QPoint de, QPoint a, int etapes)
{
    QMouseEvent appui(QEvent::MouseButtonPress, de, bouton, bouton, Qt::NoModifier);
    QApplication::sendEvent(vue, &appui);
    for (int i = 1; i <= etapes; ++i) {
        // Each point is worked out from de, so rounding does not build up and the last move lands
        // on a. From 0 to 10 in three steps, x takes the values 3, 7 and 10.
        const QPoint p = de + (a - de) * i / etapes;
        QMouseEvent deplacement(QEvent::MouseMove, p, Qt::NoButton, bouton, Qt::NoModifier);
        QApplication::sendEvent(vue, &deplacement);
    }
    // The list of held buttons is empty here because the released button no longer counts as held.
    QMouseEvent relache(QEvent::MouseButtonRelease, a, bouton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &relache);
}

bool couleursProches(QRgb a, QRgb b, int ecart)
{
    // Alpha is not compared, and a difference equal to ecart still counts as close.
    return qAbs(qRed(a) - qRed(b)) <= ecart && qAbs(qGreen(a) - qGreen(b)) <= ecart
           && qAbs(qBlue(a) - qBlue(b)) <= ecart;
}

int pixelsHorsFond(const QImage &image, QRgb fond)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!couleursProches(image.pixel(x, y), fond))
                ++n;
    return n;
}

QRect zoneHorsFond(const QImage &image, QRgb fond)
{
    // The zone starts null, and uniting a null rectangle with a pixel gives that pixel's
    // rectangle. Pixels at (3, 4) and (10, 6) give a zone 8 wide and 3 high.
    QRect zone;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!couleursProches(image.pixel(x, y), fond))
                zone |= QRect(x, y, 1, 1);
    return zone;
}

void garderCapture(const QImage &image, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("VIZU_CAPTURES");
    if (!dossier.isEmpty())
        image.save(QDir(dossier).filePath(nom));
}
