/*
 * Checks the builders of the zome's panel and of its rhombic and triangular frames against
 * geometry worked out by hand. The first three tests build one known shape each and look at its
 * piece and vertex counts, some of its corners and its face normals. The last test takes several
 * sizes from a table and checks the whole frame as a solid, through its closed surface and its
 * volume. Each test declares its mesh store before the builders, since the pieces refer to it, and
 * deletes the pieces itself.
 */
#include "lanceurTests.h"

#include "constructeursZome.h"
#include "solides.h"

#include <QColor>

// The panel and the two frames of the zome's 3D model, in their own frames.
class tst_constructeursZome : public QObject
{
    Q_OBJECT
private slots:
    void panneau();
    void losange();
    void triangle();
    void cadresFermes_data();
    void cadresFermes();
};

namespace {

bool proche(const QVector3D &a, const QVector3D &b, float tolerance = 1e-5f)
{
    return (a - b).length() <= tolerance;
}

// The normal of the first triangle of face f of a piece (two triangles a face).
QVector3D normaleFace(const piece3D *p, int f)
{
    const maillage3D &m = *p->maillage;
    // Two triangles take six indices, so face f starts 6 * f after the piece's first index. The
    // vertices are read without the piece's matrix, which is enough here because verifierNeuves
    // requires the identity.
    const int q = int(p->debutFaces) + 6 * f;
    const QVector3D a = m.sommets[int(m.faces[q])], b = m.sommets[int(m.faces[q + 1])],
                    c = m.sommets[int(m.faces[q + 2])];
    return QVector3D::normal(a, b, c);
}

// Whether the piece holds a vertex at p.
bool contient(const piece3D *piece, const QVector3D &p)
{
    // Only the piece's own run of vertices is searched, since several pieces share one store and a
    // neighbour's corner must not count.
    for (GLuint w = piece->premierSommet; w < piece->premierSommet + piece->nombreSommets; ++w)
        if (proche(piece->maillage->sommets[int(w)], p, 2e-5f))
            return true;
    return false;
}

// Checks that pieces come out of a builder with an identity matrix and the dark grey colour,
// before anything places or paints them.
void verifierNeuves(const QList<piece3D *> &pieces)
{
    float gris[4];
    couleurVersTableau(gris, QColor(Qt::darkGray));
    for (const piece3D *p : pieces) {
        QVERIFY(p->matrice.isIdentity());
        for (int c = 0; c < 4; ++c)
            QCOMPARE(p->couleur[c], gris[c]);
    }
}

double aireTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    return QVector3D::crossProduct(b - a, c - a).length() / 2.0;
}

} // namespace

void tst_constructeursZome::panneau()
{
    maillage3D m;
    const QVector3D a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    construirePanneau endroit(&m, a, b, c, d);
    // The same corners in the opposite order must turn the panel over, so its normal goes from +z
    // to -z.
    construirePanneau envers(&m, a, d, c, b);
    QCOMPARE(endroit.pieces.size(), 1);
    verifierNeuves(endroit.pieces);
    QCOMPARE(endroit.pieces[0]->lissage, 0);
    QCOMPARE(int(endroit.pieces[0]->nombreSommets), 6);
    // Eight line indices make four segments, the panel's outline without the diagonal between its
    // two triangles.
    QCOMPARE(int(endroit.pieces[0]->nombreLignes), 8);
    QVERIFY(proche(normaleFace(endroit.pieces[0], 0), QVector3D(0, 0, 1)));
    QVERIFY(proche(normaleFace(envers.pieces[0], 0), QVector3D(0, 0, -1)));
    qDeleteAll(endroit.pieces);
    qDeleteAll(envers.pieces);
}

void tst_constructeursZome::losange()
{
    maillage3D m;
    construireChevronZome cadre(&m, 2, 1, 0.1, 1.6, 0.8);
    QCOMPARE(cadre.pieces.size(), 4);
    verifierNeuves(cadre.pieces);
    // The pieces' vertices add up to 12 + 12 + 16 + 16 = 56, the size expected of the whole store
    // below.
    const int sommets[] = {12, 12, 16, 16};
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(int(cadre.pieces[p]->nombreSommets), sommets[p]);
        QCOMPARE(cadre.pieces[p]->lissage, 1);
        QCOMPARE(int(cadre.pieces[p]->nombreLignes), 8 * (p < 2 ? 4 : 8));
    }
    QCOMPARE(m.sommets.size(), 56);
    // Each point is where a side of the opening, extended, meets the outer outline. The opening's
    // upper right side y = 0.8 - 2x meets the outer upper left side y = 1 + 2x at x = -0.05, y =
    // 0.9. Piece 1 holds these points at z = 0 and piece 0 at z = 0.1, the thickness.
    for (const QVector3D &X : {QVector3D(-0.05f, 0.9f, 0), QVector3D(-0.45f, -0.1f, 0),
                               QVector3D(0.05f, -0.9f, 0), QVector3D(0.45f, 0.1f, 0)}) {
        QVERIFY(contient(cadre.pieces[1], X));
        QVERIFY(contient(cadre.pieces[0], X + QVector3D(0, 0, 0.1f)));
    }
    for (int f = 0; f < 4; ++f) {
        QVERIFY(proche(normaleFace(cadre.pieces[0], f), QVector3D(0, 0, 1)));
        QVERIFY(proche(normaleFace(cadre.pieces[1], f), QVector3D(0, 0, -1)));
    }
    // The outer upper left side runs along (1, 2), so its outward normal lies along (-2, 1), as
    // (-0.9, 0.45) does. The second normal is perpendicular to the cut from (0, 0.8) to (-0.05,
    // 0.9).
    QVERIFY(proche(normaleFace(cadre.pieces[2], 0), QVector3D(-0.9f, 0.45f, 0).normalized()));
    QVERIFY(proche(normaleFace(cadre.pieces[3], 4), QVector3D(0.1f, 0.05f, 0).normalized()));
    qDeleteAll(cadre.pieces);
}

void tst_constructeursZome::triangle()
{
    maillage3D m;
    construireChevronZomeTronque cadre(&m, 2, 2, 0.1, 1.6, 1.4, 0.2);
    QCOMPARE(cadre.pieces.size(), 4);
    verifierNeuves(cadre.pieces);
    QCOMPARE(m.sommets.size(), 42);
    // The opening is 0.7 wide on each side at y = 0 and closes at y = 1.6. At the base rafter's
    // top, y = 0.2, that leaves 0.7 * 1.4 / 1.6 = 0.6125. The third point is where the opening's
    // right side, extended, meets the outer left side y = 2 + 2x.
    QVERIFY(contient(cadre.pieces[1], QVector3D(-0.6125f, 0.2f, 0)));
    QVERIFY(contient(cadre.pieces[1], QVector3D(0.6125f, 0.2f, 0)));
    QVERIFY(contient(cadre.pieces[1], QVector3D(-0.093333f, 1.813333f, 0)));
    for (int f = 0; f < 3; ++f) {
        QVERIFY(proche(normaleFace(cadre.pieces[0], f), QVector3D(0, 0, 1)));
        QVERIFY(proche(normaleFace(cadre.pieces[1], f), QVector3D(0, 0, -1)));
    }
    qDeleteAll(cadre.pieces);
}

void tst_constructeursZome::cadresFermes_data()
{
    QTest::addColumn<bool>("triangle");
    QTest::addColumn<double>("V");
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    // The last column, s, is read only for triangular frames, so the rhombi leave it at 0.
    QTest::newRow("losange") << false << 2.0 << 1.0 << 0.1 << 1.6 << 0.8 << 0.0;
    QTest::newRow("losange aplati") << false << 0.3 << 1.5 << 0.2 << 0.2 << 1.3 << 0.0;
    QTest::newRow("triangle") << true << 2.0 << 2.0 << 0.1 << 1.6 << 1.4 << 0.2;
    QTest::newRow("triangle large") << true << 0.7 << 1.0 << 0.2 << 0.6 << 0.8 << 0.04;
}

// Each rafter is a closed prism facing out, and together they fill the
// frame between its outer outline and its opening, depth e.
void tst_constructeursZome::cadresFermes()
{
    QFETCH(bool, triangle);
    QFETCH(double, V);
    QFETCH(double, H);
    QFETCH(double, e);
    QFETCH(double, v);
    QFETCH(double, h);
    QFETCH(double, s);
    maillage3D m;
    // The list is kept outside the branches because the builder goes out of scope before the
    // pieces are measured and deleted.
    QList<piece3D *> pieces;
    double aire = 0.0;
    if (triangle) {
        construireChevronZomeTronque cadre(&m, V, H, e, v, h, s);
        pieces = cadre.pieces;
        // The opening: the inner apex and the base rafter's top corners.
        const double demiBase = h / 2 * (v - s) / v;
        // For the first triangle the outline has area 2 and the opening 0.6125 * 1.4 = 0.8575,
        // which leaves 1.1425 and a volume of 0.11425 at thickness 0.1.
        aire = V * H / 2
               - aireTriangle(QVector3D(0, float(v), 0), QVector3D(float(-demiBase), float(s), 0),
                              QVector3D(float(demiBase), float(s), 0));
    } else {
        construireChevronZome cadre(&m, V, H, e, v, h);
        pieces = cadre.pieces;
        // A rhombus covers half the product of its diagonals. For the first row this is 1 - 0.64 =
        // 0.36, hence a volume of 0.036.
        aire = V * H / 2 - v * h / 2;
    }
    const QVector<solides::Triangle> faces = solides::triangles(pieces);
    // Closure is checked first, since the signed sum in volume() measures an enclosed volume only
    // when the triangles close.
    QVERIFY(solides::ferme(faces));
    QVERIFY(std::fabs(solides::volume(faces) - aire * e) < 1e-5);
    // Every face looks out of its own rafter: each rafter alone is closed.
    QVERIFY(solides::volume(faces) > 0);
    qDeleteAll(pieces);
}

ENREGISTRER_TEST(tst_constructeursZome)

#include "tst_constructeursZome.moc"
