// Times of the honeycomb vault tab, at the form's defaults and at its
// largest vault (depth 99.99 m, 30 rows, the smallest rhombus angle): the
// calculation, the 3D model of each of the four views, all the report
// texts, a whole tab refresh through the real form (the four views are not shown, so they
// rebuild their models without drawing), and one frame of the main view, shown,
// beside the same frame drawn from the model's stores and the floor of that
// frame: the same triangles or lines in one buffer, drawn by one call.

#include "GLWidget.h"
#include "exportObj.h"
#include "fenPrincipale.h"
#include "tamponsModele.h"
#include "vouteNidAbeille.h"
#include "vouteNidAbeille3D.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The form's defaults, and its largest vault.
const parametresVoute defauts;

parametresVoute voutesMaximales()
{
    parametresVoute p;
    p.profondeur = 99.99;
    p.rangees = 30;
    p.beta = 5;
    return p;
}
const parametresVoute maximales = voutesMaximales();

const parametresVoute &valeurs(const benchmark::State &etat)
{
    return etat.range(0) == 0 ? defauts : maximales;
}

void calculer(vouteNidAbeille &v, const parametresVoute &p)
{
    v.setParametres(p);
}

void BM_setParametres(benchmark::State &etat)
{
    vouteNidAbeille v;
    for (auto _ : etat)
        calculer(v, valeurs(etat));
}

// Building and destroying the model of view mode range(1).
void BM_modele(benchmark::State &etat)
{
    vouteNidAbeille v;
    calculer(v, valeurs(etat));
    const int mode = int(etat.range(1));
    int pieces = 0;
    for (auto _ : etat) {
        vouteNidAbeille3D modele(nullptr, &v, true, mode, 0);
        pieces = modele.listePieces1.size() + modele.listePieces2.size();
        benchmark::DoNotOptimize(pieces);
    }
    etat.counters["pieces"] = pieces;
}

// Writing the whole vault's model as an OBJ file with its MTL, handed on
// chunk by chunk: its peak memory is the model's and one chunk's, never the
// whole text's.
void BM_exportObj(benchmark::State &etat)
{
    vouteNidAbeille v;
    calculer(v, valeurs(etat));
    const vouteNidAbeille3D modele(nullptr, &v, true, 0, 0);
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("voute.obj"));
    for (auto _ : etat) {
        QString erreur;
        const bool ecrit = ecrireObjEtMtl(
            nom, QStringLiteral("VouteNidAbeille"),
            [&modele](const ecrivainLignes &ecrire) { return modele.ecrireObj(ecrire); }, erreur);
        benchmark::DoNotOptimize(ecrit);
    }
    etat.counters["octets"] = double(QFileInfo(nom).size());
}

// Every report text of the tab, the truncated types' included.
void BM_textes(benchmark::State &etat)
{
    vouteNidAbeille v;
    calculer(v, valeurs(etat));
    qint64 caracteres = 0;
    for (auto _ : etat) {
        caracteres = v.texteChevrons().size() + v.tableChevronDroite().size()
                     + v.tableChevronGauche().size()
                     + v.listeChevronsTronques().join(QString()).size() + v.texteDebit().size()
                     + v.texteAideConstruction().size();
        for (int t = 0; t < v.nombreTypesChevronsTronques(); ++t)
            caracteres += v.texteChevronTronque(t).size() + v.tableChevronTronque(t).size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.counters["caracteres"] = double(caracteres);
}

// One change of the depth box: the refresh with its calculation, the four
// view rebuilds and every display of the tab.
void BM_rafraichissementOnglet(benchmark::State &etat)
{
    fenPrincipale fenetre;
    const parametresVoute &c = valeurs(etat);
    fenetre.findChild<QSpinBox *>(QStringLiteral("vnaAngleBeta"))->setValue(c.beta);
    fenetre.findChild<QSpinBox *>(QStringLiteral("vnaRangeesVerticales"))->setValue(c.rangees);
    auto *profondeur = fenetre.findChild<QDoubleSpinBox *>(QStringLiteral("vnaProfondeurVoute"));
    bool bascule = false;
    for (auto _ : etat) {
        // Two depths a hundredth apart, so that every change is a change.
        profondeur->setValue(c.profondeur - (bascule ? 0.01 : 0.0));
        bascule = !bascule;
    }
}

// The main view of the vault with nothing of its own to draw: under the
// same camera, light and model transform it draws the vault's triangles or
// lines gathered into one colour, by one call.
class vueSol : public GLWidget
{
public:
    explicit vueSol(const vouteNidAbeille &v)
        : GLWidget(structureVoute, 0, v.hauteur(), nullptr, fabriqueModele()),
          geometrie(grouperParCouleur(vouteNidAbeille3D(nullptr, &v, true, 0, 0)))
    {
        geometrieGroupee::lot tout = geometrie.lots.front();
        tout.debutFaces = tout.debutLignes = 0;
        tout.nombreFaces = geometrie.faces.size();
        tout.nombreLignes = geometrie.lignes.size();
        geometrie.lots = {tout};
    }
    ~vueSol() override
    {
        makeCurrent();
        sol.reset();
    }

protected:
    void paintGL() override
    {
        GLWidget::paintGL();
        if (!sol)
            sol.reset(new tamponsModele(geometrie));
        sol->dessiner(filaire);
    }

private:
    geometrieGroupee geometrie;
    std::unique_ptr<tamponsModele> sol;
};

// The main view of the vault drawn from its model's stores, one call per
// run of pieces under one matrix and one colour, as drawn before the
// buffers.
class vueTableaux : public GLWidget
{
public:
    explicit vueTableaux(const vouteNidAbeille &v)
        : GLWidget(structureVoute, 0, v.hauteur(), nullptr, fabriquePour<vouteNidAbeille3D>(&v))
    {}

protected:
    void paintGL() override
    {
        placerCamera();
        if (modele)
            modele->dessiner(filaire);
    }
};

// Frames of a shown view, filled (range(1) 0) or as wire lines (1), drawn
// and read back from the frame buffer.
void mesurerImages(benchmark::State &etat, GLWidget &vue)
{
    vue.resize(800, 600);
    vue.show();
    QElapsedTimer attente;
    attente.start();
    while (vue.capturerImage().isNull() && attente.elapsed() < 10000)
        QApplication::processEvents();
    if (etat.range(1) == 1)
        vue.passerEnFilaire();
    // The first frame in each drawing makes the model's buffers.
    vue.capturerImage();
    for (auto _ : etat) {
        QImage image = vue.capturerImage();
        benchmark::DoNotOptimize(image);
    }
}

// One frame of the main view.
void BM_image(benchmark::State &etat)
{
    vouteNidAbeille v;
    calculer(v, valeurs(etat));
    GLWidget vue(&v, 0, nullptr);
    mesurerImages(etat, vue);
}

// That frame drawn from the stores.
void BM_imageTableaux(benchmark::State &etat)
{
    vouteNidAbeille v;
    calculer(v, valeurs(etat));
    vueTableaux vue(v);
    mesurerImages(etat, vue);
}

// The floor of that frame.
void BM_imageSol(benchmark::State &etat)
{
    vouteNidAbeille v;
    calculer(v, valeurs(etat));
    vueSol vue(v);
    mesurerImages(etat, vue);
}

} // namespace

BENCHMARK(BM_setParametres)->ArgName("maximale")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_modele)
    ->ArgNames({"maximale", "vue"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_exportObj)
    ->ArgName("maximale")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_textes)->ArgName("maximale")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rafraichissementOnglet)
    ->ArgName("maximale")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_image)
    ->ArgNames({"maximale", "filaire"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_imageSol)
    ->ArgNames({"maximale", "filaire"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_imageTableaux)
    ->ArgNames({"maximale", "filaire"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
