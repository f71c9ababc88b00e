// Times of the geodesic dome: the calculation on the icosahedron at
// frequencies 3, 10, 20, 50 and 99, as a whole sphere (the sphere lifted off
// the ground) and at the form's cut (4.2 m under the top of a 7 m sphere),
// and at 99/99 on the whole sphere;
// at the form's frequency 3 and at 20, the 3D model in "Tout", its OBJ text
// and every report text; a whole tab refresh through the real form (the
// view not shown, so it rebuilds its model without drawing) at frequencies
// 3, 10, 20, 50 and 99, and at 99/99 on the whole sphere; and the start
// of the program to a painted window on the geodesic tab; and the user's
// wait from a change of the form to the dome's first painted frame, every
// text of the tab laid out, up to frequency 99 on a dome and a whole sphere.

#include "GLWidget.h"
#include "fenPrincipale.h"
#include "geodome.h"
#include "geodome3D.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

parametresGeodome parametresBanc(const benchmark::State &etat)
{
    parametresGeodome p;
    p.frequenceA = int(etat.range(0));
    if (etat.range(1) == 1)
        p.hauteur = 2 * p.diametre;
    p.frequenceB = int(etat.range(2));
    return p;
}

parametresGeodome frequence(int a)
{
    parametresGeodome p;
    p.frequenceA = a;
    return p;
}

void BM_geodome_calcul(benchmark::State &etat)
{
    const parametresGeodome p = parametresBanc(etat);
    geodome g;
    for (auto _ : etat)
        g.setParametres(p);
    etat.counters["faces"] = g.faces.size();
    etat.counters["typesFaces"] = g.typesFaces.size();
}

void BM_geodome_modele(benchmark::State &etat)
{
    geodome g;
    g.setParametres(frequence(int(etat.range(0))));
    qint64 sommets = 0;
    for (auto _ : etat) {
        geodome3D modele(nullptr, &g, true, 0, 0);
        sommets = modele.nombreSommets;
        benchmark::DoNotOptimize(sommets);
    }
    etat.counters["sommets"] = double(sommets);
}

void BM_geodome_texteObj(benchmark::State &etat)
{
    geodome g;
    g.setParametres(frequence(int(etat.range(0))));
    const geodome3D modele(nullptr, &g, true, 0, 0);
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = modele.texteObj().size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

void BM_geodome_textes(benchmark::State &etat)
{
    geodome g;
    g.setParametres(frequence(int(etat.range(0))));
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = g.texteAideConstruction().size() + g.texteFaces().size()
                     + g.texteMontants().size() + g.texteSommets().size()
                     + g.tableFaces(false).size() + g.tableMontants().size()
                     + g.tableSommets(false).size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

// One change of the diameter: the calculation, the view's model and every
// display of the tab, at frequencies range(0) and range(1), with range(2) 1
// on the whole sphere (the height twice the diameter).
void BM_geodome_rafraichissementOnglet(benchmark::State &etat)
{
    fenPrincipale fenetre;
    if (etat.range(2) == 1)
        fenetre.findChild<QDoubleSpinBox *>(QStringLiteral("geoHauteur"))->setValue(14);
    fenetre.findChild<QSpinBox *>(QStringLiteral("geoFrequenceB"))->setValue(int(etat.range(1)));
    fenetre.findChild<QSpinBox *>(QStringLiteral("geoFrequenceA"))->setValue(int(etat.range(0)));
    QDoubleSpinBox *diametre = fenetre.findChild<QDoubleSpinBox *>(QStringLiteral("geoDiametre"));
    bool bascule = false;
    for (auto _ : etat) {
        diametre->setValue(bascule ? 7.01 : 7.0);
        bascule = !bascule;
    }
}

// The shown main window, on the geodesic tab, once its first frame is drawn.
GLWidget *vueGeodomeMontree(fenPrincipale &fenetre)
{
    fenetre.show();
    while (!fenetre.windowHandle() || !fenetre.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    QLayout *disposition = fenetre.findChild<QLayout *>(QStringLiteral("layout3dgeo"));
    return qobject_cast<GLWidget *>(disposition->itemAt(0)->widget());
}

// From the main window's construction to its first frame on screen, the
// geodesic view's dome drawn.
void BM_geodome_demarrage(benchmark::State &etat)
{
    for (auto _ : etat) {
        fenPrincipale fenetre;
        benchmark::DoNotOptimize(vueGeodomeMontree(fenetre)->capturerImage().width());
    }
}

// One frame of the shown geodesic view at frequency range(0), drawn and read
// back from the frame buffer.
void BM_geodome_image(benchmark::State &etat)
{
    geodome g;
    g.setParametres(frequence(int(etat.range(0))));
    GLWidget vue(&g, 0, nullptr);
    vue.resize(800, 600);
    vue.show();
    while (vue.capturerImage().isNull())
        QCoreApplication::processEvents();
    for (auto _ : etat)
        benchmark::DoNotOptimize(vue.capturerImage().width());
}

// What the window still owes the user after a change: its pending events
// (the view's frame, the shown page), the frame finished, and every text of
// the geodesic tab laid out, the pages not shown included.
void terminerAffichage(fenPrincipale &fenetre, GLWidget *vue)
{
    QCoreApplication::processEvents();
    vue->makeCurrent();
    glFinish();
    QWidget *onglets = fenetre.findChild<QTabWidget *>(QStringLiteral("ongletsGeodome"));
    for (QLabel *etiquette : onglets->findChildren<QLabel *>())
        benchmark::DoNotOptimize(etiquette->heightForWidth(etiquette->width()));
    for (QTextBrowser *texte : onglets->findChildren<QTextBrowser *>())
        benchmark::DoNotOptimize(texte->document()->documentLayout()->documentSize());
}

// The user's wait from one change of the form (frequency B, then A, set
// to range(0) and range(1) from the form's 3) to the painted frame, the
// texts laid out. With range(2) 1 the height is twice the diameter: the
// whole sphere. Between two waits, untimed, the form goes back to
// frequency 3.
void BM_geodome_attente(benchmark::State &etat)
{
    fenPrincipale fenetre;
    GLWidget *vue = vueGeodomeMontree(fenetre);
    QSpinBox *a = fenetre.findChild<QSpinBox *>(QStringLiteral("geoFrequenceA"));
    QSpinBox *b = fenetre.findChild<QSpinBox *>(QStringLiteral("geoFrequenceB"));
    QDoubleSpinBox *hauteur = fenetre.findChild<QDoubleSpinBox *>(QStringLiteral("geoHauteur"));
    QDoubleSpinBox *diametre = fenetre.findChild<QDoubleSpinBox *>(QStringLiteral("geoDiametre"));
    if (etat.range(2) == 1)
        hauteur->setValue(2 * diametre->value());
    b->setValue(int(etat.range(1)));
    terminerAffichage(fenetre, vue);
    for (auto _ : etat) {
        a->setValue(int(etat.range(0)));
        terminerAffichage(fenetre, vue);
        etat.PauseTiming();
        a->setValue(3);
        terminerAffichage(fenetre, vue);
        etat.ResumeTiming();
    }
}

// A cut under the horizontal sill: base solid, frequencies, diameter in
// centimetres, calculation height in millimetres.
void BM_geodome_sabliere(benchmark::State &etat)
{
    parametresGeodome p;
    p.solideBase = int(etat.range(0));
    p.frequenceA = int(etat.range(1));
    p.frequenceB = int(etat.range(2));
    p.diametre = etat.range(3) / 100.0;
    p.hauteur = etat.range(4) / 1000.0;
    p.sabliereHorizontale = 1;
    geodome g;
    for (auto _ : etat)
        g.setParametres(p);
    etat.counters["faces"] = g.faces.size();
}

} // namespace

BENCHMARK(BM_geodome_calcul)
    ->ArgsProduct({{3, 10, 20, 50, 99}, {0, 1}, {0}})
    ->Args({99, 1, 99})
    ->ArgNames({"frequence", "sphere", "frequenceB"})
    ->Unit(benchmark::kMillisecond);
// The form's icosahedron at frequencies 3, 20 and 99; the tetrahedron
// (8,7) of 19.86 m cut at 13.84 m, whose rim the sill opens at the three
// corners of the solid; the tetrahedron (2,10) of 7 m cut at 4.837 m,
// whose openings no face closes.
BENCHMARK(BM_geodome_sabliere)
    ->ArgNames({"solide", "frequenceA", "frequenceB", "diametreCm", "hauteurMm"})
    ->Args({2, 3, 0, 700, 4200})
    ->Args({2, 20, 0, 700, 4200})
    ->Args({2, 99, 0, 700, 4200})
    ->Args({0, 8, 7, 1986, 13840})
    ->Args({0, 2, 10, 700, 4837})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_geodome_modele)
    ->ArgName("frequence")
    ->Arg(3)
    ->Arg(20)
    ->Arg(99)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_geodome_texteObj)
    ->ArgName("frequence")
    ->Arg(3)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_geodome_textes)->ArgName("frequence")->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_geodome_rafraichissementOnglet)
    ->ArgsProduct({{3, 10, 20, 50, 99}, {0}, {0}})
    ->Args({99, 99, 1})
    ->ArgNames({"frequence", "frequenceB", "sphere"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_geodome_demarrage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_geodome_image)
    ->ArgName("frequence")
    ->Arg(3)
    ->Arg(20)
    ->Arg(99)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_geodome_attente)
    ->ArgNames({"frequenceA", "frequenceB", "sphere"})
    ->Args({20, 0, 0})
    ->Args({99, 0, 0})
    ->Args({99, 99, 0})
    ->Args({99, 99, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
