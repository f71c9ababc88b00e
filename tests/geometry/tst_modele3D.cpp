#include "constructeursPoutres.h"
#include "lanceurTests.h"
#include "modele3D.h"
#include "palette.h"

#include <cmath>
#include <limits>

namespace {

// A model of two piece lists with their stores, group sizes and codes, as
// the structures' 3D classes hold them.
struct modeleEssai
{
    QList<piece3D *> pieces1, pieces2;
    maillage3D maillage1, maillage2;
    QVector<int> tailles1, tailles2, codes1, codes2;

    ~modeleEssai()
    {
        qDeleteAll(pieces1);
        qDeleteAll(pieces2);
    }

    QString texte() const
    {
        return texteObjModele({pieces1, maillage1, tailles1, codes1},
                              {pieces2, maillage2, tailles2, codes2});
    }

    bool ecrire(const ecrivainLignes &ecrivain) const
    {
        return ecrireObjModele({pieces1, maillage1, tailles1, codes1},
                               {pieces2, maillage2, tailles2, codes2}, ecrivain);
    }
};

piece3D *triangleUnite(maillage3D *maillage, int lissage)
{
    piece3D *piece = new piece3D(maillage);
    piece->lissage = lissage;
    piece->ajouterTriangle(QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(),
                           true, true, true);
    return piece;
}

QStringList lignesCommencant(const QString &texte, const QString &debut)
{
    QStringList resultat;
    for (const QString &ligne : texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (ligne.startsWith(debut))
            resultat << ligne;
    return resultat;
}

// A model of one board, L by H by P along x, y and z (from z = -P to 0),
// turned by `tour`, through the shared model shape; or an empty model.
class modelePlanche : public modeleDeuxListes
{
public:
    modelePlanche(bool vide, float L, float H, float P, const QQuaternion &tour)
        : modeleDeuxListes(false, 1, 0)
    {
        if (!vide) {
            construirePave pave(maillage1, L, H, P);
            QList<piece3D *> pieces = reserve.adopter(pave.pieces);
            tournerPiecesQuaternion(pieces, tour);
            ajouterGroupe(1, pieces, couleurPalette(0), 0);
        }
        maillage1->finaliser();
        maillage2->finaliser();
    }
};

// Three boxes of 1 by 1 by 1: one of colour 1 at the origin on list 1, one
// of colour 2 on list 2, and a copy of the first moved by (5, 0, 0), of
// colour 1 again, on list 1.
class modeleTroisBoites : public modeleDeuxListes
{
public:
    modeleTroisBoites()
        : modeleDeuxListes(true, 0, 0)
    {
        construirePave premier(maillage1, 1, 1, 1);
        QList<piece3D *> a = reserve.adopter(premier.pieces);
        QList<piece3D *> copie = reserve.dupliquer(a);
        construirePave second(maillage2, 1, 1, 1);
        QList<piece3D *> b = reserve.adopter(second.pieces);
        translaterPieces(copie, QVector3D(5, 0, 0));
        ajouterGroupe(1, a, couleurPalette(1), 1);
        ajouterGroupe(2, b, couleurPalette(2), 2);
        ajouterGroupe(1, copie, couleurPalette(1), 1);
        maillage1->finaliser();
        maillage2->finaliser();
    }
};

bool memeDirection(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-4f;
}

} // namespace

Q_DECLARE_METATYPE(QQuaternion)

class TestModele3D : public QObject
{
    Q_OBJECT

private slots:
    void unTriangle_data()
    {
        QTest::addColumn<int>("lissage");
        QTest::addColumn<QString>("attendu");
        const QString sommets = QStringLiteral("v 0.000000 0.000000 0.000000\nv 1.000000 0.000000 "
                                               "0.000000\nv 0.000000 1.000000 0.000000\n"
                                               "vn 0.000000 0.000000 1.000000\nvn 0.000000 "
                                               "0.000000 1.000000\nvn 0.000000 0.000000 1.000000\n"
                                               "o objet0\nusemtl couleur2\ng part0_1\n");
        QTest::newRow("facettes") << 0 << sommets + QStringLiteral("f 1//1 2//2 3//3\n");
        QTest::newRow("lisse") << 1 << sommets + QStringLiteral("s 1\nf 1//1 2//2 3//3\n");
    }

    void unTriangle()
    {
        QFETCH(int, lissage);
        QFETCH(QString, attendu);
        modeleEssai modele;
        QList<piece3D *> pieces{triangleUnite(&modele.maillage1, lissage)};
        ajouterGroupe(modele.pieces1, modele.tailles1, modele.codes1, pieces, couleurPalette(2), 2);
        modele.maillage1.finaliser();
        QVERIFY(pieces.isEmpty());
        QCOMPARE(modele.texte(), attendu);
    }

    void modeleVide()
    {
        modeleEssai modele;
        QCOMPARE(modele.texte(), QString());
    }

    // The second list's objects are numbered on, its parts restart at 1 in
    // each group, its smoothing numbers restart with the list and its vertex
    // indices follow the first store's vertices.
    void deuxListes()
    {
        modeleEssai modele;
        construirePave pave(&modele.maillage1, 1, 2, 3);
        ajouterGroupe(modele.pieces1, modele.tailles1, modele.codes1, pave.pieces,
                      couleurPalette(0), 0);
        for (int k = 0; k < 2; ++k) {
            QList<piece3D *> pieces{triangleUnite(&modele.maillage2, 1),
                                    triangleUnite(&modele.maillage2, 1)};
            ajouterGroupe(modele.pieces2, modele.tailles2, modele.codes2, pieces,
                          couleurPalette(5 + k), 5 + k);
        }
        modele.maillage1.finaliser();
        modele.maillage2.finaliser();
        const QString texte = modele.texte();
        QVERIFY(texte.endsWith(QLatin1Char('\n')));

        QCOMPARE(lignesCommencant(texte, "v ").size(), 36 + 4 * 3);
        QCOMPARE(lignesCommencant(texte, "vn ").size(), 36 + 4 * 3);
        QCOMPARE(lignesCommencant(texte, "o "), QStringList({"o objet0", "o objet1", "o objet2"}));
        QCOMPARE(lignesCommencant(texte, "usemtl "),
                 QStringList({"usemtl couleur0", "usemtl couleur5", "usemtl couleur6"}));
        QCOMPARE(lignesCommencant(texte, "g "),
                 QStringList({"g part0_1", "g part0_2", "g part1_1", "g part1_2", "g part2_1",
                              "g part2_2"}));
        // The box is faceted; the triangles of the second list are smooth.
        QCOMPARE(lignesCommencant(texte, "s "), QStringList({"s 1", "s 2", "s 3", "s 4"}));

        const QStringList triangles = lignesCommencant(texte, "f ");
        QCOMPARE(triangles.size(), 12 + 4);
        QCOMPARE(triangles.at(12), QStringLiteral("f 37//37 38//38 39//39"));
        QCOMPARE(triangles.at(13), QStringLiteral("f 40//40 41//41 42//42"));

        // The vertex lines of the second store follow the first store's
        // objects, before the second list's objects.
        const QStringList lignes = texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int premierSommet2 =
            lignes.indexOf(QStringLiteral("v 0.000000 0.000000 0.000000"), 36 * 2);
        QVERIFY(premierSommet2 > lignes.indexOf(QStringLiteral("g part0_2")));
        QVERIFY(premierSommet2 < lignes.indexOf(QStringLiteral("o objet1")));
    }

    // A model written chunk by chunk gives the same text as a whole, in
    // pieces of whole lines; a failed write stops the writing at once.
    void ecritureParTroncons()
    {
        modeleEssai modele;
        // Some 20 million characters: several chunks.
        for (int k = 0; k < 7000; ++k) {
            construirePave pave(&modele.maillage1, 1 + k, 2, 3);
            ajouterGroupe(modele.pieces1, modele.tailles1, modele.codes1, pave.pieces,
                          couleurPalette(k), k % 76);
        }
        QList<piece3D *> triangle{triangleUnite(&modele.maillage2, 1)};
        ajouterGroupe(modele.pieces2, modele.tailles2, modele.codes2, triangle, couleurPalette(3),
                      3);
        modele.maillage1.finaliser();
        modele.maillage2.finaliser();

        QStringList troncons;
        QVERIFY(modele.ecrire([&](const QString &lignes) {
            troncons << lignes;
            return true;
        }));
        QVERIFY(troncons.size() > 1);
        for (const QString &troncon : troncons)
            QVERIFY(troncon.endsWith(QLatin1Char('\n')));
        QCOMPARE(troncons.join(QString()), modele.texte());

        int appels = 0;
        QVERIFY(!modele.ecrire([&](const QString &) { return ++appels < 2; }));
        QCOMPARE(appels, 2);

        modeleEssai vide;
        QVERIFY(vide.ecrire([](const QString &) { return false; }));
    }

    // Vertices are written where the piece's matrix puts them, normals
    // turned with the piece; the stores keep the local coordinates.
    void sommetsPlaces()
    {
        modeleEssai modele;
        QList<piece3D *> pieces{triangleUnite(&modele.maillage1, 0)};
        translaterPieces(pieces, QVector3D(-2, 0, 0.5f));
        tournerPiecesQuaternion(pieces, QQuaternion::fromAxisAndAngle(0, 1, 0, 90));
        ajouterGroupe(modele.pieces1, modele.tailles1, modele.codes1, pieces, couleurPalette(1), 1);
        const QString texte = modele.texte();
        QCOMPARE(lignesCommencant(texte, "v "),
                 QStringList({"v -2.000000 0.000000 0.500000", "v -2.000000 0.000000 -0.500000",
                              "v -2.000000 1.000000 0.500000"}));
        QCOMPARE(lignesCommencant(texte, "vn ").first(),
                 QStringLiteral("vn 1.000000 0.000000 0.000000"));
        QCOMPARE(modele.maillage1.sommets.at(1), QVector3D(1, 0, 0));
        QCOMPARE(modele.texte(), texte);
    }

    // A copy draws its model's geometry without adding to the store, and
    // the text writes it as if its builder had made it again.
    void copiesPartagees()
    {
        modeleEssai construit, copie;
        for (modeleEssai *m : {&construit, &copie}) {
            QList<piece3D *> pave = construirePave(&m->maillage1, 1, 2, 3).pieces;
            ajouterGroupe(m->pieces1, m->tailles1, m->codes1, pave, couleurPalette(0), 0);
        }
        QList<piece3D *> refait = construirePave(&construit.maillage1, 1, 2, 3).pieces;
        translaterPieces(refait, QVector3D(5, 0, 0));
        ajouterGroupe(construit.pieces1, construit.tailles1, construit.codes1, refait,
                      couleurPalette(4), 4);

        const int sommetsAvant = copie.maillage1.sommets.size();
        reservePieces reserve;
        QList<piece3D *> copies = reserve.dupliquer(copie.pieces1);
        QCOMPARE(copie.maillage1.sommets.size(), sommetsAvant);
        QCOMPARE(copies.size(), 2);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(copies[k]->premierSommet, copie.pieces1[k]->premierSommet);
            QCOMPARE(copies[k]->debutFaces, copie.pieces1[k]->debutFaces);
            QCOMPARE(copies[k]->nombreLignes, copie.pieces1[k]->nombreLignes);
            QCOMPARE(copies[k]->lissage, 0);
            QVERIFY(copies[k]->matrice.isIdentity());
        }
        translaterPieces(copies, QVector3D(5, 0, 0));
        ajouterGroupe(copie.pieces1, copie.tailles1, copie.codes1, copies, couleurPalette(4), 4);
        const QString texteCopie = copie.texte();
        // The reserve frees its own pieces.
        copie.pieces1.erase(copie.pieces1.end() - 2, copie.pieces1.end());
        QCOMPARE(texteCopie, construit.texte());
    }

    // The reserve's pieces are those a builder makes: same geometry, new
    // matrix and colour, and they never move while the reserve grows.
    void reserve()
    {
        maillage3D maillage;
        construirePave pave(&maillage, 1, 2, 3);
        QList<piece3D *> construites = pave.pieces;
        const piece3D neuve(&maillage);
        reservePieces reserve;
        QList<piece3D *> adoptees = reserve.adopter(construites);
        QVERIFY(construites.isEmpty());
        QCOMPARE(adoptees.size(), 2);
        translaterPieces(adoptees, QVector3D(1, 2, 3));
        colorerPieces(adoptees, couleurPalette(7));
        QList<piece3D *> copies;
        for (int k = 0; k < 3000; ++k)
            copies << reserve.dupliquer(adoptees);
        QCOMPARE(adoptees.first()->matrice(0, 3), 1.0f);
        for (int k = 0; k < copies.size(); ++k) {
            const piece3D *copie = copies[k], *modele = adoptees[k % 2];
            QCOMPARE(copie->maillage, &maillage);
            QCOMPARE(copie->premierSommet, modele->premierSommet);
            QCOMPARE(copie->nombreSommets, modele->nombreSommets);
            QCOMPARE(copie->debutFaces, modele->debutFaces);
            QCOMPARE(copie->nombreLignes, modele->nombreLignes);
            QCOMPARE(copie->lissage, 0);
            QVERIFY(copie->matrice.isIdentity());
            QCOMPARE(copie->couleur[0], neuve.couleur[0]);
            QCOMPARE(copie->couleur[3], neuve.couleur[3]);
        }
    }

    void coordonneeNonFinie()
    {
        modeleEssai modele;
        piece3D *piece = new piece3D(&modele.maillage1);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        piece->ajouterTriangle(QVector3D(nan, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0),
                               QVector3D(0, 0, 1), false, false, false);
        QList<piece3D *> pieces{piece};
        ajouterGroupe(modele.pieces1, modele.tailles1, modele.codes1, pieces, couleurPalette(0), 0);
        const QString texte = modele.texte();
        QVERIFY(!texte.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        QCOMPARE(lignesCommencant(texte, "v ").first(),
                 QStringLiteral("v 0.000000 0.000000 0.000000"));
    }

    // The board's largest faces are its two L by H sides, normal to its z;
    // its long side runs along its x. Of the two sides, the one facing
    // +z; the long side's sense leaves the board's up, normal x longueur,
    // pointing to +y, or when level along +x, else +y.
    void cadragePlanche_data()
    {
        QTest::addColumn<QQuaternion>("tour");
        QTest::addColumn<QVector3D>("normale");
        QTest::addColumn<QVector3D>("longueur");
        QTest::newRow("a plat devant") << QQuaternion() << QVector3D(0, 0, 1) << QVector3D(1, 0, 0);
        QTest::newRow("debout en long") << QQuaternion::fromAxisAndAngle(0, 0, 1, 90)
                                        << QVector3D(0, 0, 1) << QVector3D(0, 1, 0);
        QTest::newRow("couchee") << QQuaternion::fromAxisAndAngle(1, 0, 0, -90)
                                 << QVector3D(0, 1, 0) << QVector3D(1, 0, 0);
        const QQuaternion quelconque =
            QQuaternion::fromAxisAndAngle(QVector3D(1, 2, 3).normalized(), 50);
        const QVector3D n = quelconque.rotatedVector(QVector3D(0, 0, 1));
        const QVector3D l = quelconque.rotatedVector(QVector3D(1, 0, 0));
        const bool versZ = n.z() > 0;
        const QVector3D normale = versZ ? n : -n;
        const bool monte = QVector3D::crossProduct(normale, l).y() > 0;
        QTest::newRow("quelconque") << quelconque << normale << (monte ? l : -l);
    }

    void cadragePlanche()
    {
        QFETCH(QQuaternion, tour);
        QFETCH(QVector3D, normale);
        QFETCH(QVector3D, longueur);
        const modelePlanche planche(false, 2.0f, 0.3f, 0.05f, tour);
        const cadragePiece c = planche.cadrage();
        QVERIFY(memeDirection(c.normale, normale));
        QVERIFY(memeDirection(c.longueur, longueur));
        // The sphere round the box: its middle, and half its diagonal.
        QVERIFY(
            memeDirection(c.sphere.centre, tour.rotatedVector(QVector3D(1.0f, 0.15f, -0.025f))));
        QVERIFY(qAbs(c.sphere.rayon - std::sqrt(1.0f + 0.0225f + 0.000625f)) < 1e-5f);
        QCOMPARE(planche.sphere().rayon, c.sphere.rayon);
    }

    void cadrageModeleVide()
    {
        const cadragePiece c = modelePlanche(true, 1, 1, 1, QQuaternion()).cadrage();
        QVERIFY(c.normale.isNull());
        QVERIFY(c.longueur.isNull());
        QCOMPARE(c.sphere.rayon, 0.0f);
    }

    // Gathered by colour in the order colours first appear, list 1 before
    // list 2: the first box and its copy, then the second box; every vertex
    // placed by its matrix, each box's indices on its own vertices.
    void geometrieParCouleur()
    {
        const modeleTroisBoites modele;
        const geometrieGroupee g = grouperParCouleur(modele);
        QCOMPARE(int(g.lots.size()), 2);
        float couleur1[4], couleur2[4];
        couleurVersTableau(couleur1, couleurPalette(1));
        couleurVersTableau(couleur2, couleurPalette(2));
        QVERIFY(std::equal(couleur1, couleur1 + 4, g.lots[0].couleur));
        QVERIFY(std::equal(couleur2, couleur2 + 4, g.lots[1].couleur));

        // A box has 12 triangles on 36 vertices of its own, and 12 edges.
        const std::size_t boite = 36;
        QCOMPARE(g.sommets.size(), 3 * boite * 6);
        QCOMPARE(g.faces.size(), 3 * boite);
        QCOMPARE(g.lignes.size(), 3 * 24u);
        QCOMPARE(g.lots[0].debutFaces, 0u);
        QCOMPARE(g.lots[0].nombreFaces, 2 * boite);
        QCOMPARE(g.lots[1].debutFaces, 2 * boite);
        QCOMPARE(g.lots[1].nombreFaces, boite);
        QCOMPARE(g.lots[0].nombreLignes, 48u);
        QCOMPARE(g.lots[1].debutLignes, 48u);

        // The pieces' vertices in list order: the first box, its copy, the
        // second box; each triangle of a lot on the vertices of its box.
        auto lire = [&g](GLuint i, int premier) {
            return QVector3D(g.sommets[6 * i + premier], g.sommets[6 * i + premier + 1],
                             g.sommets[6 * i + premier + 2]);
        };
        auto position = [&lire](GLuint i) { return lire(i, 0); };
        auto normale = [&lire](GLuint i) { return lire(i, 3); };
        const listeDessinee liste1 = modele.listesDessinees().at(0);
        for (GLuint k = 0; k < boite; ++k) {
            const QVector3D sommet =
                liste1.maillage->sommets.at(int(liste1.maillage->faces.at(int(k))));
            QCOMPARE(position(g.faces[k]), sommet);
            QCOMPARE(position(g.faces[boite + k]), sommet + QVector3D(5, 0, 0));
            QVERIFY(g.faces[k] < boite);
            QVERIFY(g.faces[boite + k] >= boite && g.faces[boite + k] < 2 * boite);
            QVERIFY(g.faces[2 * boite + k] >= 2 * boite);
            QCOMPARE(normale(g.faces[boite + k]), normale(g.faces[k]));
        }
        for (std::size_t k = 0; k < 48; ++k)
            QVERIFY(g.lignes[k] < 2 * boite);
        for (std::size_t k = 48; k < g.lignes.size(); ++k)
            QVERIFY(g.lignes[k] >= 2 * boite);
        // The box round the placed vertices, the copy's included.
        const boiteEnglobante attendue = modele.boite();
        QVERIFY(!g.boite.vide);
        QCOMPARE(g.boite.bas, attendue.bas);
        QCOMPARE(g.boite.haut, attendue.haut);
    }
};

ENREGISTRER_TEST(TestModele3D)
#include "tst_modele3D.moc"
