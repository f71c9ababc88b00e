#ifndef VUESFORMULAIRE_H
#define VUESFORMULAIRE_H

// Reaching the widgets of the real main window by name, the 3D views placed
// in its view boxes and the 3D object each view shows, and picking the
// warning boxes it raised.
#include "GLWidget.h"
#include "boiteDialogue.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QTabWidget>
#include <QTest>
#include <QToolBox>
#include <QWidget>

namespace essaisFormulaire {

template <typename T> T *objet(const QWidget &fenetre, const char *nom)
{
    return fenetre.findChild<T *>(QString::fromLatin1(nom));
}

inline QDoubleSpinBox *boite(const QWidget &fenetre, const char *nom)
{
    return objet<QDoubleSpinBox>(fenetre, nom);
}

inline QString texteDe(const QWidget &fenetre, const char *nom)
{
    return objet<QLabel>(fenetre, nom)->text();
}

// Brings the tabs and tool box pages that hold `w` to the front, as a
// person opens them before typing.
inline void montrer(QWidget *w)
{
    for (QWidget *page = w; page; page = page->parentWidget()) {
        for (QWidget *a = page->parentWidget(); a; a = a->parentWidget()) {
            if (auto *onglets = qobject_cast<QTabWidget *>(a)) {
                if (onglets->indexOf(page) >= 0)
                    onglets->setCurrentWidget(page);
                break;
            }
            if (auto *boite = qobject_cast<QToolBox *>(a)) {
                if (boite->indexOf(page) >= 0)
                    boite->setCurrentWidget(page);
                break;
            }
        }
    }
    QTest::qWait(20);
}

// Selects the text of a box and types `texte` key by key, the decimal
// point as the box's locale writes it.
inline void taper(QAbstractSpinBox *boite, QString texte)
{
    montrer(boite);
    boite->setFocus();
    boite->selectAll();
    texte.replace(QLatin1Char('.'), boite->locale().decimalPoint());
    QTest::keyClicks(boite, texte);
}

// The view placed in one of the tab's view boxes.
inline GLWidget *vue(const QWidget &fenetre, const char *disposition)
{
    QLayout *l = objet<QLayout>(fenetre, disposition);
    return l && l->count() > 0 ? qobject_cast<GLWidget *>(l->itemAt(0)->widget()) : nullptr;
}

// The 3D object a view shows: its only child of the structure's 3D class M,
// null when it has none or more than one.
template <typename M> M *modeleDe(GLWidget *v)
{
    M *trouve = nullptr;
    int nombre = 0;
    for (QObject *enfant : v->children()) {
        if (auto *m = dynamic_cast<M *>(enfant)) {
            trouve = m;
            ++nombre;
        }
    }
    return nombre == 1 ? trouve : nullptr;
}

// The boxes of one title, in the order they were shown.
inline QList<boiteDialogue::Boite> titrees(const QList<boiteDialogue::Boite> &boites,
                                           const QString &titre)
{
    QList<boiteDialogue::Boite> resultat;
    for (const boiteDialogue::Boite &b : boites)
        if (b.titre == titre)
            resultat << b;
    return resultat;
}

// The share of a view's frame that differs from its background, read in
// its top-left corner.
inline double partDessinee(const QImage &image)
{
    if (image.isNull())
        return 0;
    const QRgb fond = image.pixel(0, 0);
    qint64 dessines = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fond)
                ++dessines;
    return double(dessines) / (qint64(image.width()) * image.height());
}

} // namespace essaisFormulaire

#endif
