#include "vueEssai.h"

#include "constructeursPoutres.h"
#include "modele3D.h"
#include "palette.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The box from min to max, built as the structures build their boards and
// moved into the list with the colour given.
void ajouterBoite(maillage3D *maillage, QList<piece3D *> &liste, QVector3D min, QVector3D max, const QColor &couleur)
{
    const QVector3D taille = max - min;
    QList<piece3D *> pieces = construirePave(maillage, taille.x(), taille.y(), taille.z()).pieces;
    translaterPieces(pieces, QVector3D(min.x(), min.y(), max.z()));
    colorerPieces(pieces, couleur);
    liste.append(pieces);
}

} // namespace

modeleEssai::modeleEssai(QObject *parent, cadreEssai *calcul, bool couleursDistinctes, int modeVue, int selection)
    : QObject(parent),
      couleursDistinctes(couleursDistinctes),
      modeVue(modeVue),
      selection(selection),
      maillageCadre(new maillage3D),
      maillageSol(new maillage3D)
{
    const float h = calcul->hauteur, l = calcul->largeur / 2;
    const QColor bois = couleurPalette(0);
    ajouterBoite(maillageCadre, piecesCadre, QVector3D(-l, 0, -0.1f), QVector3D(-l + 0.3f, h, 0.1f),
                 couleursDistinctes ? couleurPalette(1) : bois);
    ajouterBoite(maillageCadre, piecesCadre, QVector3D(l - 0.3f, 0, -0.1f), QVector3D(l, h, 0.1f),
                 couleursDistinctes ? couleurPalette(2) : bois);
    ajouterBoite(maillageCadre, piecesCadre, QVector3D(-l - 0.4f, h, -0.15f), QVector3D(l + 0.4f, h + 0.4f, 0.15f),
                 couleursDistinctes ? couleurPalette(3) : bois);
    ajouterBoite(maillageSol, piecesSol, QVector3D(-l - 1, -0.2f, -1.5f), QVector3D(l + 1, 0, 1.5f), couleurPalette(10));
}

modeleEssai::~modeleEssai()
{
    qDeleteAll(piecesCadre);
    qDeleteAll(piecesSol);
    delete maillageCadre;
    delete maillageSol;
}

void modeleEssai::dessiner(bool filaire)
{
    dessinerPieces(*maillageCadre, piecesCadre, filaire);
    dessinerPieces(*maillageSol, piecesSol, filaire);
}

vueEssai::vueEssai(int typeStructure, int modeVue, double hauteur, cadreEssai *calcul)
    : GLWidget(typeStructure, modeVue, hauteur, nullptr), calcul(calcul)
{
}

void vueEssai::initializeGL()
{
    ++initialisations;
    GLWidget::initializeGL();
    remplacerModele(modele, calcul);
}

void vueEssai::paintGL()
{
    ++dessins;
    GLWidget::paintGL();
    if (modele)
        modele->dessiner(filaire);
}

fenetreEssai::fenetreEssai(cadreEssai *calcul, QSize taille) : vue(new vueEssai(-1, 0, 0, calcul))
{
    QVBoxLayout *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(vue);
    resize(taille);
}

bool fenetreEssai::montrer()
{
    show();
    if (!QTest::qWaitForWindowExposed(this))
        return false;
    for (int i = 0; i < 100 && vue->dessins == 0; ++i)
        QTest::qWait(20);
    return vue->dessins > 0;
}

void glisser(QWidget *vue, Qt::MouseButton bouton, QPoint de, QPoint a, int etapes)
{
    QMouseEvent appui(QEvent::MouseButtonPress, de, bouton, bouton, Qt::NoModifier);
    QApplication::sendEvent(vue, &appui);
    for (int i = 1; i <= etapes; ++i) {
        const QPoint p = de + (a - de) * i / etapes;
        QMouseEvent deplacement(QEvent::MouseMove, p, Qt::NoButton, bouton, Qt::NoModifier);
        QApplication::sendEvent(vue, &deplacement);
    }
    QMouseEvent relache(QEvent::MouseButtonRelease, a, bouton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &relache);
}

bool couleursProches(QRgb a, QRgb b, int ecart)
{
    return qAbs(qRed(a) - qRed(b)) <= ecart && qAbs(qGreen(a) - qGreen(b)) <= ecart &&
           qAbs(qBlue(a) - qBlue(b)) <= ecart;
}
