#include "constructeursPoutres.h"
#include "geometrie.h"
#include "lanceurTests.h"

#include <cmath>
#include <memory>

namespace {

// The triangles of a piece, three corners each, as its store lists them.
QVector<QVector3D> coinsTriangles(const piece3D &piece)
{
    QVector<QVector3D> coins;
    for (GLuint i = 0; i < piece.nombreFaces; ++i)
        coins.append(
            piece.maillage->sommets.at(int(piece.maillage->faces.at(int(piece.debutFaces + i)))));
    return coins;
}

// How many triangles of the pieces face away from `interieur` (a point
// inside the solid), for a convex solid such as a box. Degenerate triangles
// count as facing out.
int trianglesRentrants(const QList<piece3D *> &pieces, const QVector3D &interieur)
{
    int rentrants = 0;
    for (const piece3D *piece : pieces) {
        const QVector<QVector3D> coins = coinsTriangles(*piece);
        for (int t = 0; t + 2 < coins.size(); t += 3) {
            const QVector3D n =
                QVector3D::crossProduct(coins[t + 1] - coins[t], coins[t + 2] - coins[t]);
            const QVector3D milieu = (coins[t] + coins[t + 1] + coins[t + 2]) / 3.0f;
            if (QVector3D::dotProduct(n, milieu - interieur) < -1e-9f)
                ++rentrants;
        }
    }
    return rentrants;
}

// How many triangles of a beam bent about the z axis face inward: on the
// inner and outer faces a triangle faces out when its normal points away
// from the arc's axis on the outer face and toward it on the inner face;
// on the flat faces, away from the beam's mid-plane z = zMilieu.
int trianglesRentrantsPoutre(const QList<piece3D *> &pieces, QVector2D centre, double zMilieu)
{
    int rentrants = 0;
    for (int k = 0; k < pieces.size(); ++k) {
        const QVector<QVector3D> coins = coinsTriangles(*pieces[k]);
        for (int t = 0; t + 2 < coins.size(); t += 3) {
            const QVector3D n =
                QVector3D::crossProduct(coins[t + 1] - coins[t], coins[t + 2] - coins[t]);
            if (n.lengthSquared() < 1e-12f)
                continue;
            const QVector3D milieu = (coins[t] + coins[t + 1] + coins[t + 2]) / 3.0f;
            const QVector3D radial(milieu.x() - centre.x(), milieu.y() - centre.y(), 0);
            float produit = 0;
            if (k == 0 || k == 1)
                produit = n.z() * float(milieu.z() - zMilieu);
            else if (k == 2)
                produit = -QVector3D::dotProduct(n, radial);
            else if (k == 3)
                produit = QVector3D::dotProduct(n, radial);
            else
                continue;
            if (produit < 0)
                ++rentrants;
        }
    }
    return rentrants;
}

void libererPieces(QList<piece3D *> &pieces)
{
    qDeleteAll(pieces);
    pieces.clear();
}

} // namespace

class TestConstructeursPoutres : public QObject
{
    Q_OBJECT

private slots:
    void arcDeOnzePoints()
    {
        const QVector<QVector3D> arc = pointsArc(1.0, -2.0, 3.0, 0.0, geometrie::PI_SUR_2, 0.5);
        QCOMPARE(arc.size(), 11);
        QVERIFY((arc.first() - QVector3D(4, -2, 0.5f)).length() < 1e-6f);
        QVERIFY((arc.last() - QVector3D(1, 1, 0.5f)).length() < 1e-6f);
        const QVector3D cinquieme(float(1 + 3 * std::cos(geometrie::PI_SUR_2 / 2)),
                                  float(-2 + 3 * std::sin(geometrie::PI_SUR_2 / 2)), 0.5f);
        QVERIFY((arc[5] - cinquieme).length() < 1e-6f);
        // An end angle below the start angle runs clockwise.
        const QVector<QVector3D> inverse = pointsArc(0, 0, 1, 1.0, 0.0, 0);
        QVERIFY(inverse[1].y() < inverse[0].y());
    }

    void pave_data()
    {
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<double>("profondeur");
        QTest::newRow("sablière") << 0.12 << 0.04 << 10.0;
        QTest::newRow("cube") << 1.0 << 1.0 << 1.0;
        QTest::newRow("profondeur nulle") << 0.1 << 0.2 << 0.0;
    }

    void pave()
    {
        QFETCH(double, largeur);
        QFETCH(double, hauteur);
        QFETCH(double, profondeur);
        maillage3D maillage;
        construirePave pave(&maillage, largeur, hauteur, profondeur);
        QCOMPARE(pave.pieces.size(), 2);
        for (const piece3D *piece : qAsConst(pave.pieces))
            QCOMPARE(piece->lissage, 0);
        // Two end faces, then four long faces, six vertices per quadrilateral.
        QCOMPARE(pave.pieces[0]->nombreFaces, GLuint(12));
        QCOMPARE(pave.pieces[1]->nombreFaces, GLuint(24));
        QCOMPARE(maillage.sommets.size(), 36);
        // Both rectangles' outlines, and each long edge once.
        QCOMPARE(pave.pieces[0]->nombreLignes, GLuint(16));
        QCOMPARE(pave.pieces[1]->nombreLignes, GLuint(8));
        for (const QVector3D &s : qAsConst(maillage.sommets)) {
            QVERIFY(s.x() >= 0 && s.x() <= float(largeur));
            QVERIFY(s.y() >= 0 && s.y() <= float(hauteur));
            QVERIFY(s.z() <= 0 && s.z() >= float(-profondeur));
        }
        const QVector3D interieur(float(largeur / 2), float(hauteur / 2), float(-profondeur / 2));
        QCOMPARE(trianglesRentrants(pave.pieces, interieur), 0);
        libererPieces(pave.pieces);
    }

    void assemblageDeSixPieces()
    {
        maillage3D maillage;
        const double e = 0.04;
        const QVector<QVector3D> exterieur = pointsArc(0, 0, 2.0, 0.3, 1.2, 0);
        const QVector<QVector3D> interieur = pointsArc(0, 0, 1.8, 0.35, 1.15, 0);
        QList<piece3D *> pieces = assemblerPoutreCourbe(
            &maillage, exterieur, interieur, extruder(exterieur, e), extruder(interieur, e));
        QCOMPARE(pieces.size(), 6);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(pieces[k]->nombreFaces, GLuint(10 * 6));
        QCOMPARE(pieces[4]->nombreFaces, GLuint(6));
        QCOMPARE(pieces[5]->nombreFaces, GLuint(6));
        for (const piece3D *piece : qAsConst(pieces))
            QCOMPARE(piece->lissage, 1);
        // 22 shared vertices on each long face and 4 on each end cut; 84
        // triangles; the two face outlines and both end cuts as wire lines.
        QCOMPARE(maillage.sommets.size(), 4 * 22 + 2 * 4);
        QCOMPARE(maillage.faces.size(), 84 * 3);
        QCOMPARE(maillage.lignes.size(), 48 * 2);
        QCOMPARE(pieces[2]->nombreLignes + pieces[3]->nombreLignes, GLuint(0));
        QCOMPARE(trianglesRentrantsPoutre(pieces, QVector2D(0, 0), -e / 2), 0);
        // The end cuts face away from the beam: the start end toward smaller
        // angles, the finish end toward larger ones.
        const QVector<QVector3D> debut = coinsTriangles(*pieces[4]);
        const QVector3D nDebut = QVector3D::normal(debut[0], debut[1], debut[2]);
        QVERIFY(
            QVector3D::dotProduct(nDebut, QVector3D(float(std::sin(0.3)), float(-std::cos(0.3)), 0))
            > 0.5f);
        const QVector<QVector3D> fin = coinsTriangles(*pieces[5]);
        const QVector3D nFin = QVector3D::normal(fin[0], fin[1], fin[2]);
        QVERIFY(
            QVector3D::dotProduct(nFin, QVector3D(float(-std::sin(1.2)), float(std::cos(1.2)), 0))
            > 0.5f);
        libererPieces(pieces);
    }

    // Ends of two saw cuts meeting in a crease that cuts into the beam: each
    // end's cut is two quadrilaterals through its crease, and the two faces
    // are laid in triangles, facing out, over the outline through the
    // creases, covering its area.
    void assemblageAvecPlis()
    {
        maillage3D maillage;
        const double e = 0.04;
        const QVector<QVector3D> exterieur = pointsArc(0, 0, 2.0, 0.3, 1.2, 0);
        const QVector<QVector3D> interieur = pointsArc(0, 0, 1.8, 0.35, 1.15, 0);
        plisPoutre plis;
        plis.debut = plis.fin = true;
        const auto pli = [](double angle, double z) {
            return QVector3D(float(1.9 * std::cos(angle)), float(1.9 * std::sin(angle)), float(z));
        };
        plis.debutAvant = pli(0.4, 0);
        plis.debutArriere = pli(0.4, -e);
        plis.finAvant = pli(1.1, 0);
        plis.finArriere = pli(1.1, -e);
        QList<piece3D *> pieces = assemblerPoutreCourbe(
            &maillage, exterieur, interieur, extruder(exterieur, e), extruder(interieur, e), plis);
        QCOMPARE(pieces.size(), 6);
        QCOMPARE(pieces[4]->nombreFaces, GLuint(12));
        QCOMPARE(pieces[5]->nombreFaces, GLuint(12));
        QCOMPARE(trianglesRentrantsPoutre(pieces, QVector2D(0, 0), -e / 2), 0);
        QVector<QVector3D> contour = exterieur;
        contour.append(plis.finAvant);
        for (int i = interieur.size() - 1; i >= 0; --i)
            contour.append(interieur[i]);
        contour.append(plis.debutAvant);
        double aire = 0;
        for (int i = 0; i < contour.size(); ++i) {
            const QVector3D &a = contour[i], &b = contour[(i + 1) % contour.size()];
            aire += 0.5 * (double(a.x()) * b.y() - double(b.x()) * a.y());
        }
        for (int k = 0; k < 2; ++k) {
            const QVector<QVector3D> coins = coinsTriangles(*pieces[k]);
            double triangles = 0;
            for (int t = 0; t + 2 < coins.size(); t += 3) {
                QVERIFY(std::abs(coins[t].z() - (k == 0 ? 0.0f : float(-e))) < 1e-6f);
                triangles += 0.5
                             * std::abs(QVector3D::crossProduct(coins[t + 1] - coins[t],
                                                                coins[t + 2] - coins[t])
                                            .z());
            }
            QVERIFY2(std::abs(triangles - aire) < 1e-6, qPrintable(QString::number(triangles)));
        }
        libererPieces(pieces);
    }

    void rive_data()
    {
        QTest::addColumn<bool>("deuxBoutsDeNiveau");
        QTest::newRow("avec faîtière") << false;
        QTest::newRow("sans faîtière") << true;
    }

    void rive()
    {
        QFETCH(bool, deuxBoutsDeNiveau);
        const QVector2D centre(-0.6f, -1.2f);
        const double R = 5.3, e = 0.1, t = 0.35, debut = 0.23, fin = 1.69;
        maillage3D maillage;
        construireRive rive(&maillage, centre, R, e, t, debut, fin, deuxBoutsDeNiveau);
        QCOMPARE(rive.pieces.size(), 6);
        // The front face's quadrilaterals run from the outer to the inner
        // arc: its first corners are the outer and inner start points.
        const QVector<QVector3D> avant = coinsTriangles(*rive.pieces[0]);
        const QVector3D exterieurDebut = avant[0], interieurDebut = avant[5];
        QVERIFY((exterieurDebut
                 - QVector3D(float(centre.x() + R * std::cos(debut)),
                             float(centre.y() + R * std::sin(debut)), 0))
                    .length()
                < 1e-5f);
        // Level at the start: the inner point at the height of the outer one.
        QVERIFY(std::abs(interieurDebut.y() - exterieurDebut.y()) < 1e-5f);
        QVERIFY(std::abs(QVector2D(interieurDebut.toVector2D() - centre).length() - float(R - t))
                < 1e-5f);

        const QVector<QVector3D> finPiece = coinsTriangles(*rive.pieces[5]);
        const QVector3D exterieurFin = finPiece[0], interieurFin = finPiece[5];
        const double debutInterieur = std::asin(std::sin(debut) * R / (R - t));
        if (deuxBoutsDeNiveau) {
            const double finInterieur = geometrie::PI - debutInterieur;
            QVERIFY((interieurFin
                     - QVector3D(float(centre.x() + (R - t) * std::cos(finInterieur)),
                                 float(centre.y() + (R - t) * std::sin(finInterieur)), 0))
                        .length()
                    < 1e-5f);
        } else {
            // Plumb against the ridge: the inner point straight below the outer one.
            QVERIFY(std::abs(interieurFin.x() - exterieurFin.x()) < 1e-5f);
            QVERIFY(interieurFin.y() < exterieurFin.y());
        }
        for (const QVector3D &s : qAsConst(maillage.sommets))
            QVERIFY(s.z() <= 0 && s.z() >= float(-e) - 1e-6f);

        // One calculation, one beam: a second build is identical.
        maillage3D autre;
        construireRive seconde(&autre, centre, R, e, t, debut, fin, deuxBoutsDeNiveau);
        QCOMPARE(autre.sommets, maillage.sommets);
        QCOMPARE(autre.faces, maillage.faces);
        libererPieces(rive.pieces);
        libererPieces(seconde.pieces);
    }

    void riveTropProfondeRestesFinie_data()
    {
        QTest::addColumn<double>("profondeur");
        QTest::newRow("coupe impossible") << 2.0;
        QTest::newRow("aussi profonde que le rayon") << 3.0;
        QTest::newRow("plus profonde que le rayon") << 4.0;
    }

    void riveTropProfondeRestesFinie()
    {
        QFETCH(double, profondeur);
        maillage3D maillage;
        construireRive rive(&maillage, QVector2D(0, -2.5f), 3.0, 0.1, profondeur, 1.2, 1.5, false);
        QCOMPARE(rive.pieces.size(), 6);
        for (const QVector3D &s : qAsConst(maillage.sommets))
            QVERIFY(std::isfinite(s.x()) && std::isfinite(s.y()) && std::isfinite(s.z()));
        libererPieces(rive.pieces);
    }
};

ENREGISTRER_TEST(TestConstructeursPoutres)
#include "tst_constructeursPoutres.moc"
