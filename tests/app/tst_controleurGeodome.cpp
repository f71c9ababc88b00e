#include "lanceurTests.h"

#include "GLWidget.h"
#include "fenPrincipale.h"
#include "geodome.h"
#include "geodome3D.h"
#include "grilleTypesGeodome.h"
#include "rapport.h"
#include "vuesFormulaire.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>

namespace {

using namespace essaisFormulaire;

constexpr auto modele = &modeleDe<geodome3D>;

// A calculation fed with the tab's current values, as the tab feeds its own.
std::unique_ptr<geodome> calculDuFormulaire(const QWidget &f)
{
    auto g = std::make_unique<geodome>();
    g->setParametres(objet<QComboBox>(f, "geoSolideBase")->currentIndex(),
                     objet<QSpinBox>(f, "geoFrequenceA")->value(),
                     objet<QSpinBox>(f, "geoFrequenceB")->value(), boite(f, "geoDiametre")->value(),
                     boite(f, "geoHauteur")->value(),
                     objet<QSpinBox>(f, "geoAngleRotation")->value(),
                     objet<QComboBox>(f, "geoSabliereHorizontale")->currentIndex(),
                     objet<QComboBox>(f, "geoAffichage")->currentIndex());
    return g;
}

// The text of a cell of a rich-text table.
QString texteCellule(const QTextTableCell &cellule)
{
    QTextCursor curseur = cellule.firstCursorPosition();
    curseur.setPosition(cellule.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return curseur.selectedText();
}

// A type table of the tab shows, cell by cell, the texts and colours of the
// calculation's HTML table, the one the report prints.
void verifierTable(const fenPrincipale &f, const char *nom, const QString &html)
{
    const QAbstractItemModel *cellules = objet<QTableView>(f, nom)->model();
    QVERIFY(cellules);
    QTextDocument document;
    document.setHtml(html);
    QTextTable *table = nullptr;
    for (QTextFrame *cadre : document.rootFrame()->childFrames())
        if (!table)
            table = qobject_cast<QTextTable *>(cadre);
    QVERIFY(table);
    QCOMPARE(cellules->rowCount(), table->rows());
    QCOMPARE(cellules->columnCount(), table->columns());
    for (int l = 0; l < table->rows(); ++l)
        for (int c = 0; c < table->columns(); ++c) {
            const QModelIndex index = cellules->index(l, c);
            const QTextTableCell cellule = table->cellAt(l, c);
            QCOMPARE(index.data().toString(), texteCellule(cellule));
            const QBrush fond = cellule.format().background();
            QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(),
                     fond.style() == Qt::NoBrush ? QColor() : fond.color());
            // Bold where the report's cell has bold text.
            if (!texteCellule(cellule).isEmpty())
                QCOMPARE(index.data(Qt::FontRole).value<QFont>().bold(),
                         cellule.firstCursorPosition().charFormat().fontWeight() > QFont::Normal);
        }
}

// Everything the tab shows agrees with a calculation fed with its values.
void verifierAffichage(const fenPrincipale &f)
{
    const auto g = calculDuFormulaire(f);
    QCOMPARE(texteDe(f, "geoVolume"), rapport::nombre(g->volume(), 1) + "\u00A0m3 ");
    QCOMPARE(texteDe(f, "geoSurfaceAuSol"), rapport::nombre(g->surfaceAuSol(), 1) + "\u00A0m2 ");
    QCOMPARE(texteDe(f, "geoSurfaceDeToit"), rapport::nombre(g->surfaceDeToit(), 1) + "\u00A0m2 ");
    QCOMPARE(texteDe(f, "geoHauteurReelle"), rapport::nombre(g->hauteurReelle(), 2) + "\u00A0m ");
    QCOMPARE(texteDe(f, "geoDiametreSol"), rapport::nombre(g->diametreSol(), 2) + "\u00A0m ");
    verifierTable(f, "geoFacesTable", g->tableFaces(true));
    verifierTable(f, "geoMontantTable", g->tableMontants());
    verifierTable(f, "geoSommetTable", g->tableSommets(true));
    QCOMPARE(texteDe(f, "geoFacesText"), g->texteFaces());
    QCOMPARE(texteDe(f, "geoMontantText"), g->texteMontants());
    QCOMPARE(texteDe(f, "geoSommetTexte"), g->texteSommets());
    QVERIFY(objet<QTextBrowser>(f, "geoAideConstruction")
                ->toPlainText()
                .contains(QStringLiteral("Type de géodome")));
    // The view shows the dome as the display mode asks: mode "Tout" has
    // two triangles per face, one strut per edge and one node per vertex.
    const proprietesModeAffichage mode = proprietesMode(g->modeAffichage);
    geodome3D *m = modele(vue(f, "layout3dgeo"));
    QVERIFY(m);
    QCOMPARE(m->construirePieces()->listePieces1.size(),
             (mode.faces ? 2 * g->faces.size() : 0) + (mode.aretes ? g->aretes.size() : 0)
                 + (mode.sommets ? g->sommets.size() : 0));
}

// The grid's one widget, which draws every cell.
grilleTypesGeodome *cellules(const QGridLayout *grille)
{
    return grille->count() == 1 ? dynamic_cast<grilleTypesGeodome *>(grille->itemAt(0)->widget())
                                : nullptr;
}

// The pictures of a grid as its cells paint them, cell by cell in type order.
QList<QImage> images(const QGridLayout *grille)
{
    QList<QImage> liste;
    grilleTypesGeodome *dessins = cellules(grille);
    for (int i = 0; dessins && i < dessins->cellules(); ++i)
        liste << dessins->grab(dessins->rectangleCellule(i))
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32);
    return liste;
}

QImage dessin(const geodome &g, bool faces, int i)
{
    QPixmap p(300, 370);
    if (faces)
        g.dessinerFace(&p, i);
    else
        g.dessinerSommet(&p, i);
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The geodesic tab through the real form: it is the page the window opens
// on, its results and tables follow every parameter, its view shows the
// dome, and its picture grids are filled when their pages open.
class tst_controleurGeodome : public QObject
{
    Q_OBJECT
private slots:
    void ouvertureSurLeGeodome();
    void parametres_data();
    void parametres();
    void grilles_data();
    void grilles();
    void pageAretesSansGrille();
    void couleursDistinctes();
};

// The window opens on the geodesic tab, its view drawing the dome, with
// every result in place.
void tst_controleurGeodome::ouvertureSurLeGeodome()
{
    fenPrincipale f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QImage fenetre = f.grab().toImage();
    fenetre.save(QDir::temp().filePath(QStringLiteral("geodome-ouverture.png")));
    const auto *onglets = objet<QTabWidget>(f, "ongletsChoixStructure");
    QCOMPARE(onglets->currentWidget()->objectName(), QStringLiteral("ongletGeodome"));
    QCOMPARE(objet<QTabWidget>(f, "ongletsGeodome")->currentIndex(), 0);
    verifierAffichage(f);
    QTest::qWait(50);
    const QImage image = vue(f, "layout3dgeo")->capturerImage();
    image.save(QDir::temp().filePath(QStringLiteral("geodome-vue.png")));
    QVERIFY(partDessinee(image) > 0.02);
}

void tst_controleurGeodome::parametres_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<double>("valeur");
    QTest::newRow("solide") << "geoSolideBase" << 1.0;
    QTest::newRow("fréquence a") << "geoFrequenceA" << 5.0;
    QTest::newRow("fréquence b") << "geoFrequenceB" << 2.0;
    QTest::newRow("diamètre") << "geoDiametre" << 12.0;
    QTest::newRow("hauteur") << "geoHauteur" << 9.5;
    QTest::newRow("angle") << "geoAngleRotation" << -90.0;
    QTest::newRow("sablière") << "geoSabliereHorizontale" << 1.0;
    QTest::newRow("affichage") << "geoAffichage" << 1.0;
    QTest::newRow("fréquence maximale") << "geoFrequenceA" << 99.0;
    QTest::newRow("hauteur minimale") << "geoHauteur" << 0.5;
}

// Each parameter widget recomputes the dome, its view and its displays.
void tst_controleurGeodome::parametres()
{
    QFETCH(QString, nom);
    QFETCH(double, valeur);
    fenPrincipale f;
    QWidget *w = f.findChild<QWidget *>(nom);
    if (auto *liste = qobject_cast<QComboBox *>(w))
        liste->setCurrentIndex(int(valeur));
    else if (auto *entier = qobject_cast<QSpinBox *>(w))
        entier->setValue(int(valeur));
    else
        qobject_cast<QDoubleSpinBox *>(w)->setValue(valeur);
    verifierAffichage(f);
}

void tst_controleurGeodome::grilles_data()
{
    QTest::addColumn<bool>("faces");
    QTest::newRow("faces") << true;
    QTest::newRow("sommets") << false;
}

// Opening a page fills its grid, three pictures to a row; a later fill with
// fewer types whitens the cells beyond them, the grid keeping its size.
void tst_controleurGeodome::grilles()
{
    QFETCH(bool, faces);
    fenPrincipale f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *onglets = objet<QTabWidget>(f, "ongletsGeodome");
    const int page = faces ? 1 : 3;
    auto *grille = objet<QGridLayout>(f, faces ? "geoFaceGrille" : "geoSommetsGrilleImages");
    const auto nombreTypes = [&] {
        const auto g = calculDuFormulaire(f);
        return faces ? g->typesFaces.size() : g->typesSommets.size();
    };
    QCOMPARE(grille->count(), 0);

    objet<QSpinBox>(f, "geoFrequenceA")->setValue(5);
    QCOMPARE(grille->count(), 0);
    const int beaucoup = nombreTypes();
    onglets->setCurrentIndex(page);
    const auto g5 = calculDuFormulaire(f);
    QList<QImage> liste = images(grille);
    QCOMPARE(liste.size(), beaucoup);
    QCOMPARE(cellules(grille)->cellules(), beaucoup);
    // Three to a row, the rows one below the other.
    QCOMPARE(cellules(grille)->height(),
             cellules(grille)->rectangleCellule(beaucoup - 1).bottom() + 1);
    QCOMPARE(cellules(grille)->rectangleCellule(4).topLeft(),
             QPoint(cellules(grille)->rectangleCellule(1).left(),
                    cellules(grille)->rectangleCellule(0).bottom() + 1 + grille->spacing()));
    for (int i = 0; i < beaucoup; ++i) {
        QCOMPARE(liste[i].size(), QSize(300, 370));
        QCOMPARE(liste[i], dessin(*g5, faces, i));
    }
    QTest::qWait(50);
    // The whole page as the user scrolls through it.
    objet<QWidget>(f, faces ? "scrollAreaWidgetContents_4" : "scrollAreaWidgetContents_13")
        ->grab()
        .save(QDir::temp().filePath(faces ? QStringLiteral("geodome-faces.png")
                                          : QStringLiteral("geodome-sommets.png")));

    onglets->setCurrentIndex(0);
    objet<QSpinBox>(f, "geoFrequenceA")->setValue(2);
    const int peu = nombreTypes();
    QVERIFY(peu < beaucoup);
    // A refresh leaves the grid as it was until the page opens again.
    QCOMPARE(images(grille), liste);
    onglets->setCurrentIndex(page);
    const auto g2 = calculDuFormulaire(f);
    liste = images(grille);
    QCOMPARE(cellules(grille)->cellules(), beaucoup);
    QCOMPARE(liste.size(), beaucoup);
    QImage blanc(300, 370, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    for (int i = 0; i < beaucoup; ++i)
        QCOMPARE(liste[i], i < peu ? dessin(*g2, faces, i) : blanc);
    // Opening the page again draws the same pictures in the same cells.
    onglets->setCurrentIndex(0);
    onglets->setCurrentIndex(page);
    QCOMPARE(images(grille), liste);
    QCOMPARE(cellules(grille)->cellules(), beaucoup);
}

void tst_controleurGeodome::pageAretesSansGrille()
{
    fenPrincipale f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    objet<QTabWidget>(f, "ongletsGeodome")->setCurrentIndex(2);
    QCOMPARE(objet<QGridLayout>(f, "geoFaceGrille")->count(), 0);
    QCOMPARE(objet<QGridLayout>(f, "geoSommetsGrilleImages")->count(), 0);
    verifierAffichage(f);
}

// The distinct colours rebuild the geodesic view with the types' colours.
void tst_controleurGeodome::couleursDistinctes()
{
    fenPrincipale f;
    f.findChild<QAction *>(QStringLiteral("actionCouleurs_distinctes"))->trigger();
    const auto g = calculDuFormulaire(f);
    geodome3D *m = modele(vue(f, "layout3dgeo"));
    QVERIFY(m);
    QVERIFY(m->couleursDistinctes);
    const auto pieces = m->construirePieces();
    QCOMPARE(pieces->codesCouleurs1[0], g->faces[0].type);
    QCOMPARE(pieces->codesCouleurs1[2 * g->faces.size()], g->aretes[0].type);
}

ENREGISTRER_TEST(tst_controleurGeodome)

#include "tst_controleurGeodome.moc"
