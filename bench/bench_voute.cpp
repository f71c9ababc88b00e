// Times of the honeycomb vault tab, at the form's defaults and at its
// largest vault (depth 99.99 m, 30 rows, the smallest rhombus angle): the
// calculation, the 3D model of each of the four views, all the report
// texts, a whole tab refresh through the real form (the four views are not shown, so they
// rebuild their models without drawing), and one frame of the main view, shown,
// beside the same frame drawn from the model's stores and the floor of that
// frame: the same triangles or lines in one buffer, drawn by one call. Then
// what a refresh computes over a grid of flat, needle and refused vaults.

#include "GLWidget.h"
#include "exportObj.h"
#include "fenPrincipale.h"
#include "issuesVoute.h"
#include "tamponsModele.h"
#include "verificationsVoute.h"
#include "vouteNidAbeille.h"
#include "vouteNidAbeille3D.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <array>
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

// A grid of flat vaults (a rise of 1 cm to 20 cm), needle vaults (a span
// of 5 cm to 30 cm) and refused vaults (the slowest of a thousand drawn at
// random over the form's boxes, and vaults whose searches or trials took
// seconds), each of every type where it has one.
QVector<parametresVoute> grilleVoutes()
{
    QVector<parametresVoute> grille;
    for (int type : {0, 1, 2}) {
        for (double montee : {0.01, 0.05, 0.2})
            for (double portee : {0.5, 8.0, 99.99}) {
                parametresVoute p;
                p.type = type;
                p.portee = portee;
                p.hauteur = p.epaisseurSabliere / 100 + montee;
                p.rayon = portee;
                grille << p;
            }
        for (double portee : {0.05, 0.3})
            for (double hauteur : {2.0, 20.0, 99.99}) {
                parametresVoute p;
                p.type = type;
                p.portee = portee;
                p.hauteur = hauteur;
                p.rayon = hauteur;
                grille << p;
            }
    }
    const std::array<double, 17> refusees[] = {
        {1, 44, 0.41, 64.2, 0.13, 0.39, 7, 0.1, 108.7, 6.5, 0.8, 0.5, 3.3, 1, 99.1, 21.7, 1.2},
        {0, 12, 0.2, 0.12, 0.31, 68.04, 26, 5.1, 1.8, 828.5, 17.6, 9.9, 3.8, 2.1, 0.2, 27.3, 2.4},
        {1, 77, 88.44, 7.81, 0.11, 0.21, 4, 3.3, 94, 3.3, 37, 3.6, 387.5, 0.4, 0, 0, 4.4},
        {2, 60, 10, 0.09, 0.5, 0.25, 12, 4, 20, 10, 20, 5, 4, 10, 5, 15, 5},
        {0, 60, 4, 0.05, 0.5, 4, 12, 4, 20, 10, 20, 5, 4, 10, 5, 15, 5},
        {0, 60, 4, 0.05, 0.5, 4, 12, 4, 20, 10, 20, 5, 4, 1, 5, 15, 5},
        {2, 8, 36.14, 7.6, 92.53, 33.8, 24, 74.9, 233, 82.4, 20.1, 7.7, 446.2, 72.1, 44.8, 57.6,
         20.1},
        {2, 33, 9.49, 41.41, 76.51, 19.82, 19, 33.5, 426.6, 885.5, 18.2, 47.8, 104.5, 5.3, 55.6,
         16.4, 16.5},
        {1, 34, 16.77, 39, 11.69, 50.75, 17, 54.1, 422, 621, 86.6, 17.3, 160.1, 19.9, 57.1, 84.1,
         12.6},
        {1, 16, 0.45, 1.4, 21.76, 90.48, 3, 29.3, 72.6, 651.6, 14.5, 31.2, 477.4, 91.8, 84.9, 52.5,
         9.7},
        {0, 7, 55.16, 32.51, 29, 46.12, 14, 95.9, 265.9, 749.8, 22.9, 87, 421.3, 66, 23.7, 37.9,
         70.6},
        {2, 45, 71.3, 0.14, 3.13, 18.72, 17, 5.5, 172.3, 789.5, 49.3, 97.2, 414.2, 28.3, 50.7, 30.9,
         10.8},
        {1, 26, 55.28, 94.25, 10.32, 91.88, 17, 52.1, 238.5, 748.6, 29, 55.7, 496.6, 77.6, 50.4,
         31.4, 41.9},
        {1, 76, 7.56, 88.15, 6.39, 70.96, 6, 32.7, 366.6, 670, 93.5, 7.9, 52.1, 46.2, 29.4, 21.4,
         59.2},
        {0, 6, 58.77, 21.42, 51.36, 38.49, 29, 47, 227.3, 180.3, 82.3, 37.1, 261.2, 91.6, 52.4,
         63.1, 19.6},
        {2, 5, 21.95, 10.6, 14.9, 75.76, 29, 32, 286.8, 949.4, 31.4, 59.8, 151.3, 8.5, 97.4, 40.1,
         53.5},
    };
    for (const std::array<double, 17> &v : refusees) {
        parametresVoute p;
        p.type = int(v[0]);
        p.beta = v[1];
        p.profondeur = v[2];
        p.hauteur = v[3];
        p.portee = v[4];
        p.rayon = v[5];
        p.rangees = int(v[6]);
        p.epaisseurChevron = v[7];
        p.retombeeChevron = v[8];
        p.epaisseurFaitiere = v[9];
        p.retombeeFaitiere = v[10];
        p.epaisseurRive = v[11];
        p.epaisseurSabliere = v[12];
        p.decalageNoeud = v[13];
        p.distanceNoeudFaitiere = v[14];
        p.distanceNoeudSabliere = v[15];
        p.distanceNoeudRiveGauche = v[16];
        grille << p;
    }
    // The radius the tab's check sets.
    for (parametresVoute &p : grille)
        if (p.type == 2 && verifierRayonVoute(p).necessaire)
            p.rayon = verifierRayonVoute(p).valeur;
    return grille;
}
const QVector<parametresVoute> grille = grilleVoutes();

// What one refresh of the tab computes for vault range(0) of the grid: the
// vault as the tab builds it (its plank widened where too narrow), the
// refusal's way out, the models of the four views and every text.
void BM_grille(benchmark::State &etat)
{
    const parametresVoute &p = grille[int(etat.range(0))];
    bool construite = false;
    for (auto _ : etat) {
        vouteNidAbeille v;
        construireCommeLOnglet(v, p);
        construite = v.geometrieValide();
        qint64 caracteres = v.texteErreurGeometrie().size();
        for (int mode = 0; mode < 4; ++mode) {
            const vouteNidAbeille3D modele(nullptr, &v, true, mode, 0);
            caracteres += modele.listePieces1.size() + modele.listePieces2.size();
        }
        caracteres += v.texteChevrons().size() + v.tableChevronDroite().size()
                      + v.tableChevronGauche().size()
                      + v.listeChevronsTronques().join(QString()).size() + v.texteDebit().size()
                      + v.texteAideConstruction().size();
        if (v.nombreTypesChevronsTronques() > 0)
            caracteres += v.texteChevronTronque(0).size() + v.tableChevronTronque(0).size();
        benchmark::DoNotOptimize(caracteres);
    }
    etat.SetLabel(QStringLiteral("type %1, portée %2, hauteur %3, %4")
                      .arg(p.type)
                      .arg(p.portee)
                      .arg(p.hauteur)
                      .arg(construite ? QStringLiteral("construite") : QStringLiteral("refusée"))
                      .toStdString());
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
BENCHMARK(BM_grille)
    ->ArgName("voute")
    ->DenseRange(0, grille.size() - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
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
