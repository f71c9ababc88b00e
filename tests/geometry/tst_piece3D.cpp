/*
 * Tests how pieces append triangles, quadrilaterals and wire edges to a shared mesh, and how they
 * are then transformed, coloured and drawn. A piece notes where the mesh's arrays end when it is
 * constructed and counts what it adds from there, so one piece has to be filled before the next is
 * constructed. Most tests compare the stored vertices, normals and indices directly. The drawing
 * tests render into a small off-screen buffer and read single pixels back, which also exercises
 * the offsets and index width used for drawing.
 */
#include "lanceurTests.h"
#include "piece3D.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

Q_DECLARE_METATYPE(QVector3D)

namespace {

// The tolerance is an absolute distance between the two points, limit included. It absorbs the
// rounding left by rotations and normalisation, where an exact comparison could fail.
bool vecteursProches(const QVector3D &a, const QVector3D &b, float tolerance = 1e-5f)
{
    return (a - b).length() <= tolerance;
}

// The triangles of a piece as its store lists them, three positions each:
// what the OBJ writers export.
QVector<QVector3D> trianglesDe(const piece3D &piece)
{
    QVector<QVector3D> coins;
    // nombreFaces counts index entries, three per triangle, so a quadrilateral yields 6 positions.
    // The entries of faces index the whole sommets array; adding premierSommet to them would be
    // wrong.
    for (GLuint i = 0; i < piece.nombreFaces; ++i)
        coins.append(
            piece.maillage->sommets.at(int(piece.maillage->faces.at(int(piece.debutFaces + i)))));
    return coins;
}

// A small off-screen frame buffer with an orthographic view of the square
// [-2, 2] x [-2, 2]; lighting keeps only the global ambient term at full
// strength, so a lit pixel shows the piece's colour unchanged.
class rendu
{
public:
    // Side of the buffer in pixels. The view is 4 model units wide, so one unit covers 16 pixels.
    static const int taille = 64;

    // The order matters: the surface takes its format from the created context, and the frame
    // buffer object can only be built while that context is current. Returns false at the first
    // step that reports a failure, and dessiner must not be called then.
    bool preparer()
    {
        contexte.reset(new QOpenGLContext);
        if (!contexte->create())
            return false;
        surface.reset(new QOffscreenSurface);
        surface->setFormat(contexte->format());
        surface->create();
        if (!contexte->makeCurrent(surface.get()))
            return false;
        tampon.reset(new QOpenGLFramebufferObject(taille, taille));
        return tampon->isValid();
    }

    QImage dessiner(const QList<piece3D *> &pieces, bool filaire)
    {
        // Makes the context current again, so that a call does not depend on what was current
        // before it.
        contexte->makeCurrent(surface.get());
        tampon->bind();
        glViewport(0, 0, taille, taille);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat ambiant[4] = {1, 1, 1, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiant);
        glEnable(GL_LIGHTING);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        for (piece3D *piece : pieces) {
            // Goes through the piece's own mesh just before each draw, so the list may mix pieces
            // from different meshes.
            piece->maillage->chargerTableaux();
            piece->dessiner(filaire);
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glFinish();
        // Read back while the buffer still holds this drawing; the returned image is a separate
        // copy, so a later call does not change it.
        const QImage image = tampon->toImage();
        tampon->release();
        return image;
    }

    // The pixel under the model point (x, y), both in [-2, 2].
    static QRgb pixel(const QImage &image, double x, double y)
    {
        // For example (1, 1) falls on column 3 / 4 * 64 = 48 and row 1 / 4 * 64 = 16. Rows count
        // downwards, hence 2 - y. Without qBound, x = 2 would give column 64, one past the last.
        const int colonne = qBound(0, int((x + 2) / 4 * taille), taille - 1);
        const int ligne = qBound(0, int((2 - y) / 4 * taille), taille - 1);
        return image.pixel(colonne, ligne);
    }

private:
    // Members are destroyed in reverse order, so the frame buffer and the surface go before the
    // context they were made with. Keep the context first.
    std::unique_ptr<QOpenGLContext> contexte;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLFramebufferObject> tampon;
};

// Counts the pixels that are not black. The mask drops the alpha byte, which is opaque even on the
// cleared background and would otherwise make every pixel count.
int pixelsAllumes(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0)
                ++n;
    return n;
}

} // namespace

class tst_piece3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void nouvellePieceCommenceAuBoutDuMaillage();
    void normaleDuTriangle_data();
    void normaleDuTriangle();
    void pieceLissePartageSesSommets();
    void sommetsConfondus_data();
    void sommetsConfondus();
    void sommetLisseLePlusRecentEtBorneBasse();
    void quadrilatereFacetteOuLisse();
    void transformationsEtCouleurs();
    void extrusionEtSegments();
    void copieDuMaillageIndependante();

    void dessinPleinEtFilaire();
    void maillageAuDelaDe65535Indices();

private:
    rendu gl;
};

void tst_piece3D::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the remaining test functions, so the drawing
    // tests can rely on a prepared gl.
    QVERIFY2(gl.preparer(), "no OpenGL context for drawing pieces");
}

void tst_piece3D::nouvellePieceCommenceAuBoutDuMaillage()
{
    maillage3D maillage;
    // The arrays get different lengths, 40, 90 and 12, so that a start field taken from the wrong
    // array shows up.
    maillage.sommets.fill(QVector3D(1, 2, 3), 40);
    maillage.normales.fill(QVector3D(0, 0, 1), 40);
    maillage.faces.fill(0, 90);
    maillage.lignes.fill(0, 12);

    const piece3D piece(&maillage);
    QCOMPARE(piece.premierSommet, GLuint(40));
    QCOMPARE(piece.debutFaces, GLuint(90));
    QCOMPARE(piece.debutLignes, GLuint(12));
    QCOMPARE(piece.nombreSommets, GLuint(0));
    QCOMPARE(piece.nombreFaces, GLuint(0));
    QCOMPARE(piece.nombreLignes, GLuint(0));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(piece.couleur[i], 128.0f / 255.0f);
    QCOMPARE(piece.couleur[3], 1.0f);
    QVERIFY(piece.matrice.isIdentity());
    QCOMPARE(piece.lissage, 1);
    QCOMPARE(piece.maillage, &maillage);
    // Constructing a piece only records positions; it appends nothing to the mesh.
    QCOMPARE(maillage.sommets.size(), 40);
}

void tst_piece3D::normaleDuTriangle_data()
{
    QTest::addColumn<QVector3D>("donnee");
    QTest::addColumn<QVector3D>("avantFinaliser");
    // A null normal asks for one computed from the corners: (2,0,0) x (0,3,0) = (0,0,6), stored as
    // the unit vector (0,0,1). A non-null one is stored as given and only scaled to length 1 by
    // finaliser(), so (3,4,0), of length 5, becomes (0.6,0.8,0). Negative zeros count as null.
    QTest::addColumn<QVector3D>("apresFinaliser");
    // The triangle (0,0,0) (2,0,0) (0,3,0) runs counter-clockwise seen from +z.
    QTest::newRow("nulle") << QVector3D(0, 0, 0) << QVector3D(0, 0, 1) << QVector3D(0, 0, 1);
    QTest::newRow("nulle signee") << QVector3D(-0.0f, 0, -0.0f) << QVector3D(0, 0, 1)
                                  << QVector3D(0, 0, 1);
    QTest::newRow("donnee longue")
        << QVector3D(0, 0, 2) << QVector3D(0, 0, 2) << QVector3D(0, 0, 1);
    QTest::newRow("donnee oblique")
        << QVector3D(3, 4, 0) << QVector3D(3, 4, 0) << QVector3D(0.6f, 0.8f, 0);
}

void tst_piece3D::normaleDuTriangle()
{
    QFETCH(QVector3D, donnee);
    QFETCH(QVector3D, avantFinaliser);
    QFETCH(QVector3D, apresFinaliser);

    // With a single triangle there is nothing to share, so faceted (0) and smooth (1) pieces must
    // store the same data.
    for (int lissage : {0, 1}) {
        maillage3D maillage;
        piece3D piece(&maillage);
        piece.lissage = lissage;
        piece.ajouterTriangle(QVector3D(0, 0, 0), QVector3D(2, 0, 0), QVector3D(0, 3, 0), donnee,
                              false, false, false);
        QCOMPARE(maillage.sommets.size(), 3);
        QCOMPARE(piece.nombreSommets, GLuint(3));
        QCOMPARE(piece.nombreFaces, GLuint(3));
        QCOMPARE(maillage.faces, (QVector<GLuint>{0, 1, 2}));
        for (const QVector3D &n : maillage.normales)
            QVERIFY(vecteursProches(n, avantFinaliser));
        maillage.finaliser();
        for (const QVector3D &n : maillage.normales)
            QVERIFY(vecteursProches(n, apresFinaliser));
    }
}

void tst_piece3D::pieceLissePartageSesSommets()
{
    maillage3D maillage;
    piece3D piece(&maillage);
    // Two triangles folded along the edge (0,0,0)-(1,0,0): normals +z and +y.
    piece.ajouterTriangle(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(),
                          true, false, false);
    // Corners (1,0,0) and (0,0,0) are found again as vertices 1 and 0; only (0,0,1) is new, as
    // vertex 3. The last flag marks the edge from the third corner back to the first, hence the
    // line entry 3, 1.
    piece.ajouterTriangle(QVector3D(1, 0, 0), QVector3D(0, 0, 0), QVector3D(0, 0, 1), QVector3D(),
                          false, false, true);
    QCOMPARE(maillage.sommets.size(), 4);
    QCOMPARE(piece.nombreSommets, GLuint(4));
    QCOMPARE(piece.nombreFaces, GLuint(6));
    QCOMPARE(maillage.faces, (QVector<GLuint>{0, 1, 2, 1, 0, 3}));
    QCOMPARE(maillage.lignes, (QVector<GLuint>{0, 1, 3, 1}));
    QCOMPARE(piece.nombreLignes, GLuint(4));
    // A shared vertex sums the normals of its triangles: (0,0,1) + (0,1,0) = (0,1,1). finaliser()
    // turns the sum into an average direction of length 1, here with components of about 0.707.
    QVERIFY(vecteursProches(maillage.normales.at(0), QVector3D(0, 1, 1)));
    QVERIFY(vecteursProches(maillage.normales.at(1), QVector3D(0, 1, 1)));
    QVERIFY(vecteursProches(maillage.normales.at(2), QVector3D(0, 0, 1)));
    QVERIFY(vecteursProches(maillage.normales.at(3), QVector3D(0, 1, 0)));
    maillage.finaliser();
    const float r = float(1 / std::sqrt(2.0));
    QVERIFY(vecteursProches(maillage.normales.at(0), QVector3D(0, r, r)));
    QVERIFY(vecteursProches(maillage.normales.at(1), QVector3D(0, r, r)));

    // The same corner in a second piece of the store is a vertex of its own.
    piece3D autre(&maillage);
    autre.ajouterTriangle(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(),
                          false, false, false);
    QCOMPARE(maillage.sommets.size(), 7);
    QCOMPARE(autre.premierSommet, GLuint(4));
    QCOMPARE(autre.nombreSommets, GLuint(3));
    QCOMPARE(autre.debutFaces, GLuint(6));
    QCOMPARE(maillage.faces.mid(6), (QVector<GLuint>{4, 5, 6}));
}

// Equality is judged per coordinate and relative to its size. A gap of 0.005 at 1000 is 5e-6 and
// merges, while 0.00002 at 1 is 2e-5 and does not. Next to an exact zero even 1e-7 is a different
// value, but both signs of zero match.
void tst_piece3D::sommetsConfondus_data()
{
    QTest::addColumn<QVector3D>("p");
    QTest::addColumn<QVector3D>("q");
    QTest::addColumn<bool>("confondus");
    QTest::newRow("zero contre presque zero")
        << QVector3D(0, 1, 1) << QVector3D(0.0000001f, 1, 1) << false;
    QTest::newRow("zero contre zero signe") << QVector3D(0, 1, 1) << QVector3D(-0.0f, 1, 1) << true;
    QTest::newRow("grand ecart relatif petit")
        << QVector3D(1000, 1, 1) << QVector3D(1000.005f, 1, 1) << true;
    QTest::newRow("petit ecart relatif trop grand")
        << QVector3D(1, 1, 1) << QVector3D(1.00002f, 1, 1) << false;
    QTest::newRow("ecart sur z seul") << QVector3D(1, 1, 1) << QVector3D(1, 1, 1.001f) << false;
    QTest::newRow("identiques") << QVector3D(-3, 2, 0.5f) << QVector3D(-3, 2, 0.5f) << true;
}

void tst_piece3D::sommetsConfondus()
{
    QFETCH(QVector3D, p);
    QFETCH(QVector3D, q);
    QFETCH(bool, confondus);

    maillage3D maillage;
    const QVector3D premier = maillage.ajouterSommetLisse(p, QVector3D(0, 0, 1), 0);
    // The result packs numbers into a vector: x is the index of the vertex, y is 1 if it was
    // appended and 0 if an existing one was reused.
    QCOMPARE(premier, QVector3D(0, 1, 0));
    const QVector3D second = maillage.ajouterSommetLisse(q, QVector3D(0, 1, 0), 0);
    QCOMPARE(second, confondus ? QVector3D(0, 0, 0) : QVector3D(1, 1, 0));
    QCOMPARE(maillage.sommets.size(), confondus ? 1 : 2);
    QCOMPARE(maillage.normales.size(), maillage.sommets.size());
    // Reusing a vertex still appends an entry to faces, and its normal is added to the stored one:
    // (0,0,1) + (0,1,0).
    QCOMPARE(maillage.faces, (QVector<GLuint>{0, GLuint(confondus ? 0 : 1)}));
    QCOMPARE(maillage.normales.at(0), confondus ? QVector3D(0, 1, 1) : QVector3D(0, 0, 1));
}

void tst_piece3D::sommetLisseLePlusRecentEtBorneBasse()
{
    maillage3D maillage;
    const QVector3D p(1, 2, 3);
    // Faceted vertices are appended without any search, so the same position is stored twice, at
    // indices 0 and 1, and the call returns the new index.
    maillage.ajouterSommetFacette(p, QVector3D(1, 0, 0));
    QCOMPARE(maillage.ajouterSommetFacette(p, QVector3D(0, 1, 0)), 1);
    // The newest of the two equal vertices is reused.
    QCOMPARE(maillage.ajouterSommetLisse(p, QVector3D(0, 0, 1), 0), QVector3D(1, 0, 0));
    QCOMPARE(maillage.normales.at(1), QVector3D(0, 1, 1));
    QCOMPARE(maillage.normales.at(0), QVector3D(1, 0, 0));
    // Below depuis nothing is scanned; depuis past the end scans nothing.
    QCOMPARE(maillage.ajouterSommetLisse(QVector3D(5, 5, 5), QVector3D(), 0), QVector3D(2, 1, 0));
    // p is stored at 0 and 1, both below the bound 2, so a third copy is appended at index 3. With
    // the bound 10, beyond the 4 vertices present, a fourth follows at index 4.
    QCOMPARE(maillage.ajouterSommetLisse(p, QVector3D(), 2), QVector3D(3, 1, 0));
    QCOMPARE(maillage.ajouterSommetLisse(p, QVector3D(), 10), QVector3D(4, 1, 0));
    QCOMPARE(maillage.faces, (QVector<GLuint>{0, 1, 1, 2, 3, 4}));
}

void tst_piece3D::quadrilatereFacetteOuLisse()
{
    const QVector3D a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    const QVector3D n(0, 0, 1);

    maillage3D facettes;
    // This extra vertex shifts the piece's indices by one, so indices counted from the piece
    // instead of from the mesh would be noticed.
    facettes.ajouterSommetFacette(QVector3D(7, 7, 7), QVector3D(0, 0, 1));
    piece3D facette(&facettes);
    facette.lissage = 0;
    facette.ajouterQuadrilatere(a, b, c, d, true, true, true, true);
    QCOMPARE(facette.nombreSommets, GLuint(6));
    QCOMPARE(facette.nombreFaces, GLuint(6));
    QCOMPARE(facette.nombreLignes, GLuint(8));
    QCOMPARE(facettes.sommets.size(), 7);
    // The quadrilateral is cut along a-c. That cut never enters lignes: with all four flags set
    // there are 8 entries, two for each outer edge.
    QCOMPARE(trianglesDe(facette), (QVector<QVector3D>{a, b, c, a, c, d}));
    // Every face entry is a vertex of the piece's own, used once.
    QCOMPARE(facettes.faces.mid(1), (QVector<GLuint>{1, 2, 3, 4, 5, 6}));
    // a-b, b-c on the first triangle; c-d, d-a on the copies of the second.
    QCOMPARE(facettes.lignes, (QVector<GLuint>{1, 2, 2, 3, 5, 6, 6, 4}));
    for (int i = 1; i < 7; ++i)
        QCOMPARE(facettes.normales.at(i), n);

    maillage3D lisses;
    piece3D lisse(&lisses);
    // The flags stand for the edges a-b, b-c, c-d and d-a in that order, so only b-c (1, 2) and
    // d-a (3, 0) are recorded.
    lisse.ajouterQuadrilatere(a, b, c, d, false, true, false, true);
    QCOMPARE(lisse.nombreSommets, GLuint(4));
    QCOMPARE(lisse.nombreFaces, GLuint(6));
    QCOMPARE(lisses.faces, (QVector<GLuint>{0, 1, 2, 0, 2, 3}));
    QCOMPARE(lisses.lignes, (QVector<GLuint>{1, 2, 3, 0}));
    // a and c belong to both triangles and collect the normal twice; b and d collect it once.
    // finaliser() removes the difference in length.
    QCOMPARE(lisses.normales.at(0), 2 * n);
    QCOMPARE(lisses.normales.at(1), n);
    QCOMPARE(lisses.normales.at(2), 2 * n);
    QCOMPARE(lisses.normales.at(3), n);
    lisses.finaliser();
    QCOMPARE(lisses.normales.at(0), n);
}

void tst_piece3D::transformationsEtCouleurs()
{
    maillage3D maillage;
    piece3D piece(&maillage);
    // Each call applies to the piece's local axes, so the later rotation acts on a point first:
    // (1,0,0) turns to (0,1,0), then moves to (1,1,0). The opposite order would give (0,2,0).
    piece.translater(QVector3D(1, 0, 0));
    piece.tournerQuaternion(QQuaternion::fromAxisAndAngle(0, 0, 1, 90));
    QVERIFY(vecteursProches(piece.matrice.map(QVector3D(1, 0, 0)), QVector3D(1, 1, 0)));

    piece3D p1(&maillage), p2(&maillage);
    QList<piece3D *> liste{&p1, &p2};
    translaterPieces(liste, QVector3D(1, 0, 0));
    tournerPiecesQuaternion(liste, QQuaternion::fromAxisAndAngle(0, 0, 1, 90));
    colorerPieces(liste, QColor(255, 0, 51, 102));
    for (piece3D *p : liste) {
        QVERIFY(vecteursProches(p->matrice.map(QVector3D(1, 0, 0)), QVector3D(1, 1, 0)));
        // Components are divided by 255: 51 gives 0.2 and 102 gives 0.4.
        QCOMPARE(p->couleur[0], 1.0f);
        QCOMPARE(p->couleur[1], 0.0f);
        QCOMPARE(p->couleur[2], 0.2f);
        QCOMPARE(p->couleur[3], 0.4f);
    }
    // An empty list must be accepted and leave nothing to do.
    QList<piece3D *> vide;
    colorerPieces(vide, Qt::red);
    translaterPieces(vide, QVector3D(1, 1, 1));
}

void tst_piece3D::extrusionEtSegments()
{
    QVERIFY(extruder(QVector<QVector3D>(), 0.2).isEmpty());
    const QVector<QVector3D> source{QVector3D(0, 0, 0.5f), QVector3D(1, 2, -1)};
    // The depth is subtracted from z and the result is a new list: 0.5 - 0.2 = 0.3 and -1 - 0.2 =
    // -1.2. A negative depth therefore raises the points, as in 0.5 + 0.5 = 1.
    const QVector<QVector3D> loin = extruder(source, 0.2);
    QCOMPARE(loin.size(), 2);
    QCOMPARE(loin.at(0), QVector3D(0, 0, 0.3f));
    QCOMPARE(loin.at(1), QVector3D(1, 2, -1.2f));
    QCOMPARE(source.at(0), QVector3D(0, 0, 0.5f));
    QCOMPARE(extruder(source, -0.5).at(0), QVector3D(0, 0, 1));
    QCOMPARE(nombreSegmentsArc(), 10);
}

void tst_piece3D::copieDuMaillageIndependante()
{
    maillage3D source;
    piece3D piece(&source);
    piece.ajouterTriangle(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(),
                          true, true, true);
    // The copy is taken between two pieces. Adding the second and finalising the source must leave
    // it at 3 vertices and 6 line entries, two for each of the three edges.
    const maillage3D copie = source;
    piece3D suite(&source);
    suite.ajouterTriangle(QVector3D(5, 0, 0), QVector3D(6, 0, 0), QVector3D(5, 1, 0), QVector3D(),
                          true, false, false);
    source.finaliser();
    QCOMPARE(copie.sommets.size(), 3);
    QCOMPARE(copie.faces.size(), 3);
    QCOMPARE(copie.lignes.size(), 6);
    QCOMPARE(copie.normales.size(), 3);
    QCOMPARE(source.sommets.size(), 6);
}

void tst_piece3D::dessinPleinEtFilaire()
{
    maillage3D maillage;
    piece3D carre(&maillage);
    // The square [-1, 1] x [-1, 1] with no wire edge.
    carre.ajouterQuadrilatere(QVector3D(-1, -1, 0), QVector3D(1, -1, 0), QVector3D(1, 1, 0),
                              QVector3D(-1, 1, 0), false, false, false, false);
    couleurVersTableau(carre.couleur, QColor(255, 0, 0));
    piece3D vide(&maillage);

    const QImage plein = gl.dessiner({&carre}, false);
    QCOMPARE(rendu::pixel(plein, 0, 0), qRgb(255, 0, 0));
    // Close to the corner of the square: column and row are both 46, and the square covers pixels
    // 16 to 47.
    QCOMPARE(rendu::pixel(plein, 0.9, -0.9), qRgb(255, 0, 0));
    QCOMPARE(rendu::pixel(plein, 1.5, 0), qRgb(0, 0, 0));
    // Wireframe draws from the recorded edges, not from the triangles, so a piece without edges
    // leaves the image black. So does the empty piece, in either mode.
    QCOMPARE(pixelsAllumes(gl.dessiner({&carre}, true)), 0);
    QCOMPARE(pixelsAllumes(gl.dessiner({&vide}, false)), 0);
    QCOMPARE(pixelsAllumes(gl.dessiner({&vide}, true)), 0);

    // Translated by (1, 0, 0), then turned a quarter about z: the piece's
    // point (1, 0, 0) is drawn at (1, 1, 0).
    piece3D petit(&maillage);
    petit.ajouterQuadrilatere(QVector3D(0.8f, -0.2f, 0), QVector3D(1.2f, -0.2f, 0),
                              QVector3D(1.2f, 0.2f, 0), QVector3D(0.8f, 0.2f, 0), false, false,
                              false, false);
    couleurVersTableau(petit.couleur, QColor(0, 255, 0));
    petit.translater(QVector3D(1, 0, 0));
    petit.tournerQuaternion(QQuaternion::fromAxisAndAngle(0, 0, 1, 90));
    const QImage tourne = gl.dessiner({&petit}, false);
    QCOMPARE(rendu::pixel(tourne, 1, 1), qRgb(0, 255, 0));
    // (1, 0) is where the square would stay if no matrix applied, and (0, 2) is where it would go
    // if the translation came before the turn.
    QCOMPARE(rendu::pixel(tourne, 1, 0), qRgb(0, 0, 0));
    QCOMPARE(rendu::pixel(tourne, 0, 2), qRgb(0, 0, 0));
}

void tst_piece3D::maillageAuDelaDe65535Indices()
{
    maillage3D maillage;
    QList<piece3D *> remplissage;
    // Far outside the drawn square: a wrapped index would pick one of these.
    while (maillage.sommets.size() < 70000) {
        piece3D *piece = new piece3D(&maillage);
        piece->lissage = 0;
        const float x = 50.0f + float(remplissage.size());
        piece->ajouterQuadrilatere(QVector3D(x, 0, 0), QVector3D(x + 1, 0, 0),
                                   QVector3D(x + 1, 1, 0), QVector3D(x, 1, 0), true, true, true,
                                   true);
        remplissage.append(piece);
    }
    QVERIFY(maillage.faces.size() > 70000);
    QVERIFY(maillage.lignes.size() > 70000);

    // A smooth square on the left half and a faceted triangle whose wire
    // edge runs along the diagonal y = x of the right half.
    piece3D gauche(&maillage);
    gauche.ajouterQuadrilatere(QVector3D(-2, -2, 0), QVector3D(-0.5f, -2, 0),
                               QVector3D(-0.5f, 2, 0), QVector3D(-2, 2, 0), true, true, true, true);
    // Constructed only after gauche has been filled, because the constructor fixes the start
    // offsets. The smooth square accounts for the gaps checked below: 4 shared vertices, 6 face
    // entries and 8 line entries.
    piece3D diagonale(&maillage);
    diagonale.lissage = 0;
    // These corners run clockwise seen from +z, which matches the given normal (0,0,-1). Only the
    // first edge, the diagonal, is flagged.
    diagonale.ajouterTriangle(QVector3D(0.2f, 0.2f, 0), QVector3D(1.8f, 1.8f, 0),
                              QVector3D(1.8f, 0.2f, 0), QVector3D(0, 0, -1), true, false, false);
    QList<piece3D *> dessinees{&gauche, &diagonale};
    colorerPieces(dessinees, QColor(0, 0, 255));

    QVERIFY(gauche.premierSommet >= 70000);
    QVERIFY(gauche.debutFaces >= 70000);
    QVERIFY(gauche.debutLignes >= 70000);
    QCOMPARE(diagonale.premierSommet, gauche.premierSommet + 4);
    QCOMPARE(diagonale.debutFaces, gauche.debutFaces + 6);
    QCOMPARE(diagonale.debutLignes, gauche.debutLignes + 8);
    const QVector3D a(-2, -2, 0), b(-0.5f, -2, 0), c(-0.5f, 2, 0), d(-2, 2, 0);
    QCOMPARE(trianglesDe(gauche), (QVector<QVector3D>{a, b, c, a, c, d}));
    QCOMPARE(trianglesDe(diagonale),
             (QVector<QVector3D>{QVector3D(0.2f, 0.2f, 0), QVector3D(1.8f, 1.8f, 0),
                                 QVector3D(1.8f, 0.2f, 0)}));
    const int premiereLigne = int(diagonale.debutLignes);
    // Entries of lignes, like those of faces, index the whole mesh, so they are looked up without
    // adding premierSommet.
    QCOMPARE(maillage.sommets.at(int(maillage.lignes.at(premiereLigne))), QVector3D(0.2f, 0.2f, 0));
    QCOMPARE(maillage.sommets.at(int(maillage.lignes.at(premiereLigne + 1))),
             QVector3D(1.8f, 1.8f, 0));

    const QImage plein = gl.dessiner(dessinees, false);
    QCOMPARE(rendu::pixel(plein, -1.2, 0), qRgb(0, 0, 255));
    QCOMPARE(rendu::pixel(plein, -1.9, 1.9), qRgb(0, 0, 255));
    QCOMPARE(rendu::pixel(plein, 1.5, 0.5), qRgb(0, 0, 255));
    // (0, 0) lies in the gap between the two shapes, and (0.5, 1.5) lies above the diagonal,
    // outside the triangle.
    QCOMPARE(rendu::pixel(plein, 0, 0), qRgb(0, 0, 0));
    QCOMPARE(rendu::pixel(plein, 0.5, 1.5), qRgb(0, 0, 0));

    // In wireframe only the diagonal of the triangle and the square's
    // outline show: every lit pixel of the right half lies on y = x.
    const QImage filaire = gl.dessiner(dessinees, true);
    int surDiagonale = 0;
    for (int y = 0; y < filaire.height(); ++y) {
        // Starts at column 32, model x = 0. The square ends at x = -0.5, column 24, so its outline
        // stays out of the scan.
        for (int x = rendu::taille / 2; x < filaire.width(); ++x) {
            if ((filaire.pixel(x, y) & 0xffffff) == 0)
                continue;
            // A point (m, m) falls on column 16(m + 2) and row 16(2 - m), whose sum is 64, the
            // size of the image. One pixel of slack allows for rasterisation.
            QVERIFY2(qAbs(x + y - rendu::taille) <= 1, "wire pixel off the diagonal");
            ++surDiagonale;
        }
    }
    // Guards against an empty drawing passing the loop. The edge spans 1.6 units, about 25
    // columns, so 20 leaves some margin.
    QVERIFY(surDiagonale >= 20);
    // The cut a-c crosses y = 0 at x = -1.25, close to this pixel, which stays black along with
    // the rest of the interior.
    QCOMPARE(rendu::pixel(filaire, -1.2, 0), qRgb(0, 0, 0));

    qDeleteAll(remplissage);
}

ENREGISTRER_TEST(tst_piece3D)
#include "tst_piece3D.moc"
