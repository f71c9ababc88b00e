/*
 * Checks the 3D model of a computed honeycomb vault, both as lists of coloured pieces and as
 * exported OBJ text. Each test fills a vault from form values, builds a model from it in one of
 * four modes, then compares the result with counts taken from the vault itself. The model's two
 * piece lists are split by group sizes, with one colour code per group, so most checks walk these
 * parallel lists together. The OBJ tests read the text line by line and tie its objects, parts and
 * indices back to the same lists.
 */
#include "formulaireVoute.h"
#include "lanceurTests.h"
#include "palette.h"
#include "vouteNidAbeille.h"
#include "vouteNidAbeille3D.h"

#include <QRegularExpression>
#include <cmath>
#include <memory>

namespace {

using essaisVoute::appliquer;
using valeursVoute = essaisVoute::formulaire;

// A vault with far more truncated types than the 16 type colours.
valeursVoute voutePleineDeTypes()
{
    // Fields not set here keep the form's defaults. The values go together:
    // couleursDesTypesBouclent needs more than 20 truncated types from them, so check that count
    // after changing one.
    valeursVoute v;
    v.beta = 43;
    v.profondeur = 14.75;
    v.hauteur = 0.97;
    v.portee = 2.53;
    v.rayon = 5.3;
    v.rangees = 9;
    v.epaisseurChevron = 6.6;
    v.retombeeChevron = 30;
    v.epaisseurFaitiere = 11.5;
    v.retombeeFaitiere = 31.2;
    v.epaisseurRive = 3.3;
    v.epaisseurSabliere = 17.8;
    v.decalageNoeud = 98.2;
    v.distanceNoeudFaitiere = 69.2;
    v.distanceNoeudSabliere = 26.8;
    v.distanceNoeudRiveGauche = 70.6;
    return v;
}

// Serves as a total of pieces and also as an offset: the beam groups {2, 2, 6, 6} add up to 16,
// the index of the first rafter piece.
int sommeDe(const QVector<int> &v)
{
    int s = 0;
    for (int x : v)
        s += x;
    return s;
}

// The colour of a piece as the toolkit's colour.
QColor couleurDe(const piece3D *p)
{
    return QColor::fromRgbF(p->couleur[0], p->couleur[1], p->couleur[2], p->couleur[3]);
}

// Each group's pieces show the palette colour of the group's code.
bool couleursSuiventLesCodes(const QList<piece3D *> &pieces, const QVector<int> &tailles,
                             const QVector<int> &codes)
{
    // The piece index runs on from group to group. With sizes {2, 6} and codes {0, 1}, pieces 0
    // and 1 must show colour 0 and pieces 2 to 7 colour 1. The caller must have checked that there
    // are as many codes as sizes and that the sizes don't exceed the list.
    int p = 0;
    for (int g = 0; g < tailles.size(); ++g)
        for (int k = 0; k < tailles[g]; ++k, ++p)
            if (couleurDe(pieces[p]) != couleurPalette(codes[g]))
                return false;
    // Pieces left over after the last group belong to no code, so they count as a failure too.
    return p == pieces.size();
}

// Gives a vertex in its final place, after the piece's matrix. All pieces of a list share one
// mesh, so the offset counts from the piece's own first vertex and must stay below its
// nombreSommets, or it reads a vertex of another piece.
QVector3D place(const piece3D *p, int decalage)
{
    return p->matrice.map(p->maillage->sommets.at(int(p->premierSommet) + decalage));
}

// The tolerance is absolute and applies to each of the 16 entries, so rotation and translation are
// held to the same limit.
bool matricesProches(const QMatrix4x4 &a, const QMatrix4x4 &b)
{
    for (int i = 0; i < 16; ++i)
        if (std::abs(a.constData()[i] - b.constData()[i]) > 1e-5f)
            return false;
    return true;
}

// The prefix must end with its space: "v " leaves out the "vn " lines, which "v" alone would count
// as well.
QStringList lignes(const QString &texte, const QString &debut)
{
    QStringList resultat;
    for (const QString &ligne : texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (ligne.startsWith(debut))
            resultat << ligne;
    return resultat;
}

// Mode 0 gives the whole vault, 1 the left-leaning standard rafter, 2 the right-leaning one and 3
// the truncated type numbered by selection, counted from 0.
std::unique_ptr<vouteNidAbeille3D> modele(const vouteNidAbeille &v, bool distinctes, int mode,
                                          int selection = 0)
{
    return std::make_unique<vouteNidAbeille3D>(nullptr, &v, distinctes, mode, selection);
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name; that slot then runs once per row. Every test builds its own vault, so
// their order doesn't matter.
class TestVouteNidAbeille3D : public QObject
{
    Q_OBJECT

private slots:
    void chevronSeul_data()
    {
        // Modes and codes cross over: mode 1, the left rafter, has code 2, and mode 2, the right
        // one, has code 1. Truncated types start at code 3, and without distinct colours the code
        // is 0.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("distinctes");
        QTest::addColumn<int>("code");
        QTest::newRow("gauche, couleurs distinctes") << 1 << true << 2;
        QTest::newRow("gauche, couleur unie") << 1 << false << 0;
        QTest::newRow("droite, couleurs distinctes") << 2 << true << 1;
        QTest::newRow("droite, couleur unie") << 2 << false << 0;
        QTest::newRow("type 0, couleurs distinctes") << 3 << true << 3;
    }

    void chevronSeul()
    {
        QFETCH(int, mode);
        QFETCH(bool, distinctes);
        QFETCH(int, code);
        vouteNidAbeille v;
        appliquer(v, valeursVoute());
        // The mode 3 row shows type 0, which must exist or the model would be empty.
        QVERIFY(v.nombreTypesChevronsTronques() > 0);
        auto m = modele(v, distinctes, mode);
        // A rafter is six pieces, four long faces and two end cuts, and forms a single group.
        QCOMPARE(m->listePieces1.size(), 6);
        QVERIFY(m->listePieces2.isEmpty());
        QCOMPARE(m->taillesGroupes1, QVector<int>{6});
        QCOMPARE(m->codesCouleurs1, QVector<int>{code});
        QVERIFY(m->taillesGroupes2.isEmpty() && m->codesCouleurs2.isEmpty());
        for (const piece3D *p : qAsConst(m->listePieces1)) {
            QCOMPARE(couleurDe(p), couleurPalette(code));
            // Compares the pointers, not the contents: the pieces must refer to the model's own
            // mesh.
            QCOMPARE(p->maillage, m->maillage1);
        }
    }

    // A truncated type is turned like the standard rafter of its lean.
    void typeTourneSelonSonPenchant()
    {
        vouteNidAbeille v;
        appliquer(v, valeursVoute());
        // The two standard rafters serve as references for the orientation of every truncated
        // type.
        auto gauche = modele(v, true, 1), droite = modele(v, true, 2);
        int vusGauche = 0, vusDroite = 0;
        for (int t = 0; t < v.nombreTypesChevronsTronques(); ++t) {
            auto type = modele(v, true, 3, t);
            QCOMPARE(type->listePieces1.size(), 6);
            const bool penchAGauche = proprietes(v.genreChevronTronque(t)).pencheAGauche;
            const auto &reference = penchAGauche ? gauche : droite;
            QVERIFY(matricesProches(type->listePieces1.first()->matrice,
                                    reference->listePieces1.first()->matrice));
            ++(penchAGauche ? vusGauche : vusDroite);
        }
        // Without both leans among the types, one of the two references would never have been
        // compared.
        QVERIFY(vusGauche > 0 && vusDroite > 0);
    }

    void modelesVides_data()
    {
        // The vault itself is valid here, so only the mode or the selection can make the model
        // empty.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("selection");
        QTest::newRow("mode 4") << 4 << 0;
        QTest::newRow("mode -1") << -1 << 0;
        QTest::newRow("type négatif") << 3 << -1;
        QTest::newRow("type au-delà de la liste") << 3 << 1000;
    }

    void modelesVides()
    {
        QFETCH(int, mode);
        QFETCH(int, selection);
        vouteNidAbeille v;
        appliquer(v, valeursVoute());
        auto m = modele(v, true, mode, selection);
        QVERIFY(m->listePieces1.isEmpty() && m->listePieces2.isEmpty());
        QVERIFY(m->taillesGroupes1.isEmpty() && m->taillesGroupes2.isEmpty());
        // Both meshes exist even in an empty model; they merely hold no vertices.
        QVERIFY(m->maillage1->sommets.isEmpty() && m->maillage2->sommets.isEmpty());
        QCOMPARE(m->texteObj(), QString());
    }

    // A vault that the calculation could not build shows nothing.
    void voutImpossibleVide()
    {
        valeursVoute valeurs;
        valeurs.type = 2;
        valeurs.rayon = 0.5;
        vouteNidAbeille v;
        appliquer(v, valeurs);
        // Makes sure these values really give an impossible vault; otherwise the loop below would
        // test something else.
        QVERIFY(!v.geometrieValide());
        for (int mode = 0; mode < 4; ++mode)
            QVERIFY(modele(v, true, mode)->listePieces1.isEmpty());
    }

    void vouteEntiere_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("régulier avec faîtière") << 0;
        QTest::newRow("régulier sans faîtière") << 1;
        QTest::newRow("irrégulier") << 2;
    }

    void vouteEntiere()
    {
        QFETCH(int, type);
        valeursVoute valeurs;
        valeurs.type = type;
        valeurs.rayon = 5;
        vouteNidAbeille v;
        // As the tab computes it: a plank too narrow for the rafter widened.
        essaisVoute::appliquerCommeLOnglet(v, valeurs);
        QVERIFY(v.geometrieValide());
        auto m = modele(v, true, 0);
        // Type 1 has no ridge beam and no mirrored half, so its second list holds beams only.
        const bool deuxMoities = type != 1;

        // The group sizes must cover each list exactly, since every later index is worked out from
        // them.
        QCOMPARE(sommeDe(m->taillesGroupes1), m->listePieces1.size());
        QCOMPARE(sommeDe(m->taillesGroupes2), m->listePieces2.size());
        QCOMPARE(m->codesCouleurs1.size(), m->taillesGroupes1.size());
        QCOMPARE(m->codesCouleurs2.size(), m->taillesGroupes2.size());
        for (const piece3D *p : qAsConst(m->listePieces1))
            QCOMPARE(p->maillage, m->maillage1);
        for (const piece3D *p : qAsConst(m->listePieces2))
            QCOMPARE(p->maillage, m->maillage2);

        // The beams come first in each list. A box takes 2 pieces and an edge beam 6: with a
        // ridge, the first list has the sill plate, the ridge beam and two edge beams, 16 pieces
        // in 4 groups; without one, 14 pieces in 3 groups.
        const QVector<int> poutres1 =
            deuxMoities ? QVector<int>{2, 2, 6, 6} : QVector<int>{2, 6, 6};
        const int nPoutres1 = poutres1.size();
        QCOMPARE(m->taillesGroupes1.mid(0, nPoutres1), poutres1);
        QCOMPARE(m->taillesGroupes2.mid(0, 3), (QVector<int>{6, 6, 2}));
        // Beams keep code 0 even with distinct colours.
        QCOMPARE(m->codesCouleurs1.mid(0, nPoutres1), QVector<int>(nPoutres1, 0));

        // Whole rafters, right-leaning first, then left-leaning, then the
        // copies of the truncated types.
        const int droits = v.positionsArcDroite() * v.positionsProfondeurDroite();
        const int gauches = v.positionsArcGauche() * v.positionsProfondeurGauche();
        // With a count of zero, the comparisons of codes below would match empty vectors and prove
        // nothing.
        QVERIFY(droits > 0 && gauches > 0);
        QCOMPARE(m->codesCouleurs1.mid(nPoutres1, droits), QVector<int>(droits, 1));
        QCOMPARE(m->codesCouleurs1.mid(nPoutres1 + droits, gauches), QVector<int>(gauches, 2));
        // One copy of a type at each of its positions: as many as it counts.
        int copiesTronquees = 0;
        for (int t = 0; t < v.nombreTypesChevronsTronques(); ++t) {
            const typeChevronTronque r = v.chevronTronque(t);
            QCOMPARE(r.positions.size(), r.nombre);
            copiesTronquees += r.nombre;
        }
        QCOMPARE(m->taillesGroupes1.size(), nPoutres1 + droits + gauches + copiesTronquees);
        // The truncated copies follow the whole rafters and start with type 0, hence code 3.
        QCOMPARE(m->codesCouleurs1.at(nPoutres1 + droits + gauches), 3);
        QCOMPARE(m->taillesGroupes2.size(),
                 3 + (deuxMoities ? droits + gauches + copiesTronquees : 0));
        QVERIFY(couleursSuiventLesCodes(m->listePieces1, m->taillesGroupes1, m->codesCouleurs1));
        QVERIFY(couleursSuiventLesCodes(m->listePieces2, m->taillesGroupes2, m->codesCouleurs2));

        // The sill plates' undersides at -H/2, the ridge beam's top at +H/2.
        const float H = float(v.hauteur());
        // A box has 36 vertices, 12 in its first piece and 24 in its second, so k = 12 reads
        // vertex 0 of piece 1 and k = 35 its vertex 23.
        float bas = 1e9f;
        for (int k = 0; k < 36; ++k)
            bas = std::min(bas, place(m->listePieces1[k < 12 ? 0 : 1], k < 12 ? k : k - 12).y());
        QVERIFY(std::abs(bas + H / 2) < 1e-5f);
        if (deuxMoities) {
            // Piece 3 is the second piece of the ridge beam, after the two of the sill plate and
            // the ridge beam's first.
            float haut = -1e9f;
            for (int k = 0; k < 24; ++k)
                haut = std::max(haut, place(m->listePieces1[3], k).y());
            QVERIFY(std::abs(haut - H / 2) < 1e-5f);
        }

        // Each mirror copy is its rafter turned a half turn about the
        // vertical axis: x and z negated.
        if (deuxMoities) {
            // Skips the beams of each list: 16 pieces in the first, 6 + 6 + 2 = 14 in the second.
            const int premier1 = sommeDe(poutres1), premier2 = 14;
            // A step of 37, one more than a multiple of 6, samples the rafters while moving to the
            // next of the six pieces each time: k = 0, 37 and 74 are pieces 0, 1 and 2 of their
            // rafters.
            for (int k = 0; k < 6 * (droits + gauches + copiesTronquees); k += 37) {
                const piece3D *p1 = m->listePieces1[premier1 + k];
                const piece3D *p2 = m->listePieces2[premier2 + k];
                QCOMPARE(p1->nombreSommets, p2->nombreSommets);
                for (int w = 0; w < int(p1->nombreSommets); ++w) {
                    // Vertices are paired by index, so a copy must also keep the vertex order of
                    // its rafter. A point at (1, 2, 3) has its copy at (-1, 2, -3).
                    const QVector3D a = place(p1, w), b = place(p2, w);
                    QVERIFY2((b - QVector3D(-a.x(), a.y(), -a.z())).length() < 2e-4f,
                             qPrintable(QString::number(k)));
                }
            }
        }

        // Without distinct colours every code is 0.
        auto unie = modele(v, false, 0);
        QCOMPARE(unie->codesCouleurs1, QVector<int>(m->codesCouleurs1.size(), 0));
        QCOMPARE(unie->codesCouleurs2, QVector<int>(m->codesCouleurs2.size(), 0));
        QVERIFY(couleursSuiventLesCodes(unie->listePieces1, unie->taillesGroupes1,
                                        unie->codesCouleurs1));
    }

    // A type beyond the 16 type colours takes them again from the first,
    // and its code names the colour it shows.
    void couleursDesTypesBouclent()
    {
        vouteNidAbeille v;
        appliquer(v, voutePleineDeTypes());
        QVERIFY(v.nombreTypesChevronsTronques() > 20);
        // Tries both sides of the wrap: types 0 and 15 give codes 3 and 18, then 16 gives 3 again
        // and 20 gives 7.
        for (int t : {0, 15, 16, 20}) {
            auto m = modele(v, true, 3, t);
            QCOMPARE(m->codesCouleurs1, QVector<int>{t % 16 + 3});
            QCOMPARE(couleurDe(m->listePieces1.first()), couleurPalette(t % 16 + 3));
        }
        auto entiere = modele(v, true, 0);
        // The 19 codes are 0 for the plain colour, 1 and 2 for the whole rafters and 3 to 18 for
        // the types.
        for (int code : qAsConst(entiere->codesCouleurs1))
            QVERIFY(code >= 0 && code < 19);
        QVERIFY(couleursSuiventLesCodes(entiere->listePieces1, entiere->taillesGroupes1,
                                        entiere->codesCouleurs1));
    }

    // One standard rafter: one object, six parts, 22 vertices on each long
    // face and 4 on each end cut, 10 quadrilaterals on each long face and
    // one on each end cut, every piece smooth.
    void objChevronSeul()
    {
        vouteNidAbeille v;
        appliquer(v, valeursVoute());
        const QString texte = modele(v, true, 2)->texteObj();
        // 4 × 22 + 2 × 4 = 96, with one normal per vertex.
        QCOMPARE(lignes(texte, "v ").size(), 96);
        QCOMPARE(lignes(texte, "vn ").size(), 96);
        // Each quadrilateral is written as two triangles: 80 on the long faces and 4 on the end
        // cuts.
        QCOMPARE(lignes(texte, "f ").size(), 4 * 10 * 2 + 2 * 2);
        QCOMPARE(lignes(texte, "o "), QStringList{"o objet0"});
        QCOMPARE(lignes(texte, "usemtl "), QStringList{"usemtl couleur1"});
        // Objects are numbered from 0 but their parts from 1.
        QCOMPARE(lignes(texte, "g "), QStringList({"g part0_1", "g part0_2", "g part0_3",
                                                   "g part0_4", "g part0_5", "g part0_6"}));
        QCOMPARE(lignes(texte, "s "), QStringList({"s 1", "s 2", "s 3", "s 4", "s 5", "s 6"}));
        QVERIFY(!texte.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    }

    void objVouteEntiere()
    {
        valeursVoute valeurs;
        valeurs.profondeur = 30;
        vouteNidAbeille v;
        appliquer(v, valeurs);
        auto m = modele(v, true, 0);
        const QString texte = m->texteObj();
        const QStringList lignesTexte = texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int sommets = 0, normales = 0, objets = 0, faces = 0;
        // OBJ indices start at 1, so the smallest starts there and only an index below 1 can lower
        // it.
        qint64 plusGrand = 0, plusPetit = 1;
        bool indicesApresSommets = true;
        // The back-references demand the same index for vertex and normal: "f 4//4 5//5 6//6"
        // matches, "f 4//7 5//5 6//6" doesn't. Faces with more than three corners fail too.
        const QRegularExpression triangle(
            QStringLiteral("^f (\\d+)//\\1 (\\d+)//\\2 (\\d+)//\\3$"));
        for (const QString &ligne : lignesTexte) {
            if (ligne.startsWith(QLatin1String("v ")))
                ++sommets;
            else if (ligne.startsWith(QLatin1String("vn ")))
                ++normales;
            else if (ligne.startsWith(QLatin1String("o ")))
                ++objets;
            else if (ligne.startsWith(QLatin1String("f "))) {
                const QRegularExpressionMatch r = triangle.match(ligne);
                QVERIFY2(r.hasMatch(), qPrintable(ligne));
                for (int k = 1; k <= 3; ++k) {
                    const qint64 indice = r.captured(k).toLongLong();
                    plusGrand = std::max(plusGrand, indice);
                    plusPetit = std::min(plusPetit, indice);
                    // Compares with the counts so far, not the final ones: a face may only use
                    // vertices and normals already written above it.
                    indicesApresSommets =
                        indicesApresSommets && indice <= sommets && indice <= normales;
                }
                ++faces;
            }
        }
        QCOMPARE(sommets, normales);
        QVERIFY(faces > 0);
        QVERIFY(plusPetit >= 1);
        QVERIFY(plusGrand <= sommets);
        QVERIFY(indicesApresSommets);
        QCOMPARE(objets, m->taillesGroupes1.size() + m->taillesGroupes2.size());
        QVERIFY(!texte.contains(QStringLiteral("nan"), Qt::CaseInsensitive));

        // The second list's objects are numbered on, with indices beyond the
        // first list's vertices.
        const int n1 = m->taillesGroupes1.size();
        // Objects of the first list are numbered 0 to n1 - 1, so n1 is the first object of the
        // second.
        const int debut2 = lignesTexte.indexOf(QStringLiteral("o objet%1").arg(n1));
        QVERIFY(debut2 > 0);
        QCOMPARE(lignesTexte.at(debut2 + 2), QStringLiteral("g part%1_1").arg(n1));
        int sommets1 = 0;
        for (const piece3D *p : qAsConst(m->listePieces1))
            sommets1 += int(p->nombreSommets);
        const QRegularExpressionMatch r = triangle.match(lignesTexte.at(debut2 + 4));
        QVERIFY(r.hasMatch());
        // The first list takes up indices 1 to sommets1, so a face of the second must start beyond
        // them.
        QVERIFY(r.captured(1).toInt() > sommets1);

        // The boxes are faceted, the edge beams smooth.
        const int sabliere = lignesTexte.indexOf(QStringLiteral("g part0_1"));
        // A faceted part has no smoothing line: its faces follow the part's name at once.
        QVERIFY(lignesTexte.at(sabliere + 1).startsWith(QLatin1String("f ")));
        const int rive = lignesTexte.indexOf(QStringLiteral("g part2_1"));
        // The smoothing number is the piece's rank in the whole model, faceted pieces included:
        // the sill plate and ridge beam take 1 to 4, so the first edge beam starts at 5. This
        // relies on the form's default vault having a ridge beam.
        QCOMPARE(lignesTexte.at(rive + 1), QStringLiteral("s 5"));
    }
};

// The .moc include has to follow because the Q_OBJECT class is defined in a .cpp file; without it
// the class's meta-object code would be missing at link time.
ENREGISTRER_TEST(TestVouteNidAbeille3D)
#include "tst_vouteNidAbeille3D.moc"
