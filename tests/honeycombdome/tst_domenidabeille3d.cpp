#include "constructeursDome.h"
#include "constructeursPoutres.h"
#include "domenidabeille.h"
#include "domenidabeille3d.h"
#include "domesDeTest.h"
#include "geometrie.h"
#include "lanceurTests.h"
#include "palette.h"

#include <QRegularExpression>
#include <cmath>
#include <memory>

namespace {

enum { VA, VB, VC, VD, WA, WB, WC, WD };

std::unique_ptr<domenidabeille3d> modele(const domenidabeille &d, bool distinctes, int mode,
                                         int selection = 0)
{
    return std::make_unique<domenidabeille3d>(nullptr, &d, distinctes, mode, selection);
}

int sommeDe(const QVector<int> &v)
{
    int s = 0;
    for (int x : v)
        s += x;
    return s;
}

QColor couleurDe(const piece3D *p)
{
    return QColor::fromRgbF(p->couleur[0], p->couleur[1], p->couleur[2], p->couleur[3]);
}

// Vertex `decalage` of a piece where the piece's matrix puts it.
QVector3D place(const piece3D *p, int decalage)
{
    return p->matrice.map(p->maillage->sommets.at(int(p->premierSommet) + decalage));
}

bool proches(const QVector3D &a, const QVector3D &b, double tolerance = 1e-5)
{
    return (a - b).length() <= tolerance;
}

bool fini(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// What is wrong with one list of a built model: groups that do not cover
// the pieces, colours that are not their group's code, a piece on another
// store, a triangle index outside the store or outside its piece, a placed
// vertex or a normal that is not a finite number. Empty when all is sound.
QString defautListe(const QList<piece3D *> &pieces, const maillage3D *maillage,
                    const QVector<int> &tailles, const QVector<int> &codes)
{
    if (tailles.size() != codes.size() || sommeDe(tailles) != pieces.size())
        return QStringLiteral("groupes");
    int p = 0;
    for (int g = 0; g < tailles.size(); ++g)
        for (int k = 0; k < tailles[g]; ++k, ++p)
            if (couleurDe(pieces[p]) != couleurPalette(codes[g]) || codes[g] < 0 || codes[g] > 75)
                return QStringLiteral("couleur du groupe %1").arg(g);
    for (const piece3D *piece : pieces) {
        if (piece->maillage != maillage)
            return QStringLiteral("maillage");
        const GLuint fin = piece->premierSommet + piece->nombreSommets;
        if (int(fin) > maillage->sommets.size())
            return QStringLiteral("sommets hors du maillage");
        for (GLuint q = piece->debutFaces; q < piece->debutFaces + piece->nombreFaces; ++q) {
            const GLuint indice = maillage->faces.at(int(q));
            if (indice < piece->premierSommet || indice >= fin)
                return QStringLiteral("indice de face hors de la pièce");
        }
        for (GLuint w = 0; w < piece->nombreSommets; ++w)
            if (!fini(place(piece, int(w)))
                || !fini(maillage->normales.at(int(piece->premierSommet + w))))
                return QStringLiteral("sommet ou normale non fini");
    }
    return QString();
}

QString defautModele(const domenidabeille3d &m)
{
    const QString premier =
        defautListe(m.listePieces1, m.maillage1, m.taillesGroupes1, m.codesCouleurs1);
    if (!premier.isEmpty())
        return QStringLiteral("liste 1 : ") + premier;
    const QString second =
        defautListe(m.listePieces2, m.maillage2, m.taillesGroupes2, m.codesCouleurs2);
    return second.isEmpty() ? QString() : QStringLiteral("liste 2 : ") + second;
}

// What is wrong with an OBJ text: a coordinate that is no finite number, as
// many normals as vertices, face indices between 1 and the vertex count.
QString defautObj(const QString &texte)
{
    static const QRegularExpression nonFini(QStringLiteral("nan|inf"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (texte.contains(nonFini))
        return QStringLiteral("valeur non finie");
    qint64 sommets = 0, normales = 0;
    const QStringList lignes = texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &ligne : lignes) {
        if (ligne.startsWith(QLatin1String("v ")))
            ++sommets;
        else if (ligne.startsWith(QLatin1String("vn ")))
            ++normales;
    }
    if (sommets != normales)
        return QStringLiteral("sommets et normales");
    for (const QString &ligne : lignes) {
        if (!ligne.startsWith(QLatin1String("f ")))
            continue;
        const QStringList coins = ligne.mid(2).split(QLatin1Char(' '));
        if (coins.size() != 3)
            return QStringLiteral("face ") + ligne;
        for (const QString &coin : coins) {
            const QStringList indices = coin.split(QStringLiteral("//"));
            bool ok = false;
            const qint64 i = indices.first().toLongLong(&ok);
            if (indices.size() != 2 || indices[0] != indices[1] || !ok || i < 1 || i > sommets)
                return QStringLiteral("indice ") + ligne;
        }
    }
    return QString();
}

QStringList lignesCommencantPar(const QString &texte, const QString &debut)
{
    QStringList resultat;
    for (const QString &ligne : texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (ligne.startsWith(debut))
            resultat << ligne;
    return resultat;
}

domenidabeille domeParDefaut()
{
    domenidabeille d;
    ParametresDome::defauts(1).appliquer(d);
    return d;
}

} // namespace

class tst_domenidabeille3d : public QObject
{
    Q_OBJECT

private slots:
    void anneau();
    void chevronSurSesCoins();
    void chevronAPli_data();
    void chevronAPli();
    void domeEntier_data();
    void domeEntier();
    void chevronsALeurPlace();
    void tonooPlein();
    void chevronSeul_data();
    void chevronSeul();
    void modelesVides_data();
    void modelesVides();
    void domeImpossibleVide();
    void objChevronSeul();
    void extremes_data();
    void extremes();
};

// A ring: four pieces of 40 quadrilaterals, the four circles as wire lines,
// the first point on +y and the next 9 degrees towards +x, every face
// turned outwards.
void tst_domenidabeille3d::anneau()
{
    maillage3D maillage;
    construireAnneau a(&maillage, 1.0, 1.5, 0.2);
    QCOMPARE(a.pieces.size(), 4);
    int indicesLignes = 0;
    for (const piece3D *p : qAsConst(a.pieces)) {
        QCOMPARE(int(p->nombreFaces), 40 * 2 * 3);
        QCOMPARE(p->lissage, 1);
        indicesLignes += int(p->nombreLignes);
    }
    QCOMPARE(indicesLignes, 160 * 2);
    maillage.finaliser();

    const QVector3D premier = maillage.sommets.at(int(a.pieces[0]->premierSommet));
    QVERIFY(proches(premier, QVector3D(0, 1.5f, 0.2f)));
    const QVector3D second = maillage.sommets.at(int(a.pieces[0]->premierSommet) + 2);
    QVERIFY(std::abs(second.x() - 1.0 * std::sin(M_PI / 20)) < 1e-6);
    QVERIFY(second.x() > 0);

    // Outward: up on the top face, down below, towards the axis inside,
    // away from it outside.
    auto dehors = [](int piece, const QVector3D &sommet, const QVector3D &normale) {
        const QVector3D radial(sommet.x(), sommet.y(), 0);
        switch (piece) {
        case 0:
            return normale.z() > 0.99f;
        case 1:
            return normale.z() < -0.99f;
        case 2:
            return QVector3D::dotProduct(normale, radial) < 0;
        default:
            return QVector3D::dotProduct(normale, radial) > 0;
        }
    };
    for (int piece = 0; piece < 4; ++piece) {
        const piece3D *p = a.pieces[piece];
        for (GLuint w = p->premierSommet; w < p->premierSommet + p->nombreSommets; ++w)
            QVERIFY2(dehors(piece, maillage.sommets[int(w)], maillage.normales[int(w)]),
                     qPrintable(QStringLiteral("pièce %1").arg(piece)));
    }
    qDeleteAll(a.pieces);
}

// A rafter's arcs start and end on its board corners, its faces lie at
// z = 0 and z = -e, and its first four pieces have ten quadrilaterals each.
void tst_domenidabeille3d::chevronSurSesCoins()
{
    const domenidabeille d = domeParDefaut();
    QVERIFY(d.geometrieValide());
    QVector<typeChevronDome> types;
    d.typesChevrons(types);
    for (const typeChevronDome &t : qAsConst(types)) {
        maillage3D maillage;
        construireChevronDome c(&maillage, t);
        QCOMPARE(c.pieces.size(), 6);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(c.pieces[i]->nombreFaces), 10 * 6);
        QCOMPARE(int(c.pieces[4]->nombreFaces), 6);
        QCOMPARE(int(c.pieces[5]->nombreFaces), 6);
        // The cut at end D is piece 5: (interieurAvant[0], interieurArriere[0],
        // exterieurArriere[0], exterieurAvant[0]); the cut at end A piece 6.
        const piece3D *boutD = c.pieces[4];
        const piece3D *boutA = c.pieces[5];
        const QVector<QVector3D> &s = maillage.sommets;
        const int d0 = int(boutD->premierSommet), a0 = int(boutA->premierSommet);
        const QVector3D attendusD[4] = {t.coins[VC], t.coins[WC], t.coins[WD], t.coins[VD]};
        const QVector3D attendusA[4] = {t.coins[VA], t.coins[WA], t.coins[WB], t.coins[VB]};
        const double e = t.epaisseurPlanche;
        for (int k = 0; k < 4; ++k) {
            // The corners lie on the arcs' circles to within a millimetre;
            // the faces are the board's planes.
            const QVector3D pd = s[d0 + k], pa = s[a0 + k];
            QVERIFY2((QVector2D(pd) - QVector2D(attendusD[k])).length() < 1e-3,
                     qPrintable(QStringLiteral("bout D, coin %1").arg(k)));
            QVERIFY2((QVector2D(pa) - QVector2D(attendusA[k])).length() < 1e-3,
                     qPrintable(QStringLiteral("bout A, coin %1").arg(k)));
            const double zAttendu = (k == 1 || k == 2) ? -e : 0.0;
            QVERIFY(std::abs(pd.z() - zAttendu) < 1e-6 && std::abs(pa.z() - zAttendu) < 1e-6);
        }
        // Face 1 looks up out of the board, face 2 down.
        maillage.finaliser();
        QVERIFY(maillage.normales[int(c.pieces[0]->premierSommet)].z() > 0.99f);
        QVERIFY(maillage.normales[int(c.pieces[1]->premierSommet)].z() < -0.99f);
        qDeleteAll(c.pieces);
    }
}

// A head of two saw cuts, on the tonoo or against two rafters: its cut is
// two quadrilaterals through the crease, on face 1 and face 2, and the
// board's two faces are laid in triangles over the outline through the
// crease, covering its area.
void tst_domenidabeille3d::chevronAPli_data()
{
    QTest::addColumn<ParametresDome>("p");
    QTest::newRow("sur le tonoo") << dome(1, 5, 12, 4, 3, 20, 6);
    QTest::newRow("contre deux chevrons") << dome(0, 3, 12, 4, 3, 20, 30);
}

void tst_domenidabeille3d::chevronAPli()
{
    QFETCH(ParametresDome, p);
    domenidabeille d;
    p.appliquer(d);
    QVERIFY(d.geometrieValide());
    // The highest type whose head is two saw cuts.
    int k = d.nombreTypesChevrons() - 1;
    auto tetePliee = [&](const typeChevronDome &t) {
        return t
            .plis[t.pencheAGauche == 1 ? typeChevronDome::extremiteA : typeChevronDome::extremiteD]
            .present;
    };
    while (k > 0 && !tetePliee(d.typesDeChevrons[k]))
        --k;
    const typeChevronDome &t = d.typesDeChevrons[k];
    const bool enA = t.pencheAGauche == 1;
    const typeChevronDome::pliExtremite &pli =
        t.plis[enA ? typeChevronDome::extremiteA : typeChevronDome::extremiteD];
    QVERIFY(pli.present);
    maillage3D maillage;
    construireChevronDome c(&maillage, t);
    QCOMPARE(c.pieces.size(), 6);
    const double e = t.epaisseurPlanche;
    // The head's cut: end D is piece 5, end A piece 6.
    const piece3D *tete = c.pieces[enA ? 5 : 4];
    QCOMPARE(int(tete->nombreFaces), 12);
    bool pliAvant = false, pliArriere = false;
    for (GLuint i = 0; i < tete->nombreSommets; ++i) {
        const QVector3D &s = maillage.sommets[int(tete->premierSommet + i)];
        pliAvant = pliAvant || (QVector2D(s) - QVector2D(pli.face1)).length() < 1e-6;
        pliArriere = pliArriere
                     || ((QVector2D(s) - QVector2D(pli.face2)).length() < 1e-6
                         && std::abs(s.z() + e) < 1e-6);
    }
    QVERIFY(pliAvant && pliArriere);
    // Face 1's triangles, all at z = 0 and facing up, cover the outline:
    // the outer arc, the crease, the inner arc, by the shoelace formula.
    auto aireTriangles = [&](const piece3D *piece, double z) {
        double aire = 0;
        for (GLuint i = 0; i < piece->nombreFaces; i += 3) {
            QVector3D s[3];
            for (int j = 0; j < 3; ++j) {
                s[j] = maillage.sommets[int(maillage.faces[int(piece->debutFaces + i) + j])];
                if (std::abs(s[j].z() - z) > 1e-6)
                    return std::nan("");
            }
            aire += 0.5 * std::abs(QVector3D::crossProduct(s[1] - s[0], s[2] - s[0]).z());
        }
        return aire;
    };
    const QVector3D Ce = t.centreArcPlanche;
    auto angle = [&](const QVector3D &q) {
        return std::atan2(double(q.y()) - Ce.y(), double(q.x()) - Ce.x());
    };
    auto arc = [&](double rayon, const QVector3D &debut, const QVector3D &fin) {
        return pointsArc(Ce.x(), Ce.y(), rayon, angle(debut), angle(fin), 0.0);
    };
    QVector<QVector3D> contour = arc(t.rayonExtrados, t.coins[VD], t.coins[VA]);
    if (enA)
        contour.append(pli.face1);
    const QVector<QVector3D> interieur = arc(t.rayonIntrados, t.coins[VC], t.coins[VB]);
    for (int i = interieur.size() - 1; i >= 0; --i)
        contour.append(interieur[i]);
    if (!enA)
        contour.append(pli.face1);
    double aire = 0;
    for (int i = 0; i < contour.size(); ++i) {
        const QVector3D &a = contour[i], &b = contour[(i + 1) % contour.size()];
        aire += 0.5 * (double(a.x()) * b.y() - double(b.x()) * a.y());
    }
    const double triangles = aireTriangles(c.pieces[0], 0.0);
    QVERIFY2(std::abs(triangles - std::abs(aire)) < 1e-6 * (1 + std::abs(aire)),
             qPrintable(QString::number(triangles) + " / " + QString::number(aire)));
    QVERIFY(std::isfinite(aireTriangles(c.pieces[1], -e)));
    maillage.finaliser();
    QVERIFY(maillage.normales[int(c.pieces[0]->premierSommet)].z() > 0.99f);
    QVERIFY(maillage.normales[int(c.pieces[1]->premierSommet)].z() < -0.99f);
    qDeleteAll(c.pieces);
}

void tst_domenidabeille3d::domeEntier_data()
{
    QTest::addColumn<bool>("distinctes");
    QTest::newRow("couleurs distinctes") << true;
    QTest::newRow("couleur unie") << false;
}

// The two rings first, then one group of six per rafter around the dome,
// the right-leaning rafters in the first list, the left-leaning ones in
// the second; each copy of type t carries code t when colours are distinct.
void tst_domenidabeille3d::domeEntier()
{
    QFETCH(bool, distinctes);
    const domenidabeille d = domeParDefaut();
    QVector<typeChevronDome> types;
    d.typesChevrons(types);
    QVERIFY(types.size() > 1);
    const int n = d.nombreLosanges;
    auto m = modele(d, distinctes, 0);
    QCOMPARE(defautModele(*m), QString());

    QVector<int> tailles1{4, 4}, codes1{0, 0}, tailles2, codes2;
    for (int t = 0; t < types.size(); ++t)
        for (int k = 0; k < n; ++k) {
            const bool gauche = types[t].pencheAGauche != 0;
            (gauche ? tailles2 : tailles1) << 6;
            (gauche ? codes2 : codes1) << (distinctes ? t : 0);
        }
    QCOMPARE(m->taillesGroupes1, tailles1);
    QCOMPARE(m->codesCouleurs1, codes1);
    QCOMPARE(m->taillesGroupes2, tailles2);
    QCOMPARE(m->codesCouleurs2, codes2);
    QCOMPARE(m->listePieces1.size() + m->listePieces2.size(), 8 + 6 * n * types.size());

    // The sill ring, inner radius from the calculation's final inner
    // diameter, stands on z = -H/2; the tonoo's top is level with H/2.
    const float H = float(d.hauteur);
    const QVector3D sabliere = place(m->listePieces1[0], 0);
    QVERIFY(proches(sabliere,
                    QVector3D(0, float(d.diametreSol * 0.5), float(d.epaisseurSabliere) - H / 2)));
    const piece3D *interieurSabliere = m->listePieces1[2];
    const QVector3D pointInterieur = place(interieurSabliere, 0);
    QVERIFY(std::abs(QVector2D(pointInterieur).length() - d.diametreInterieurSabliere * 0.5)
            < 1e-5);
    const QVector3D tonoo = place(m->listePieces1[4], 0);
    QVERIFY(proches(tonoo, QVector3D(0, float(d.diametreTonoo * 0.5), H / 2)));

    const QString obj = m->texteObj();
    QCOMPARE(defautObj(obj), QString());
    QCOMPARE(lignesCommencantPar(obj, QStringLiteral("o ")).size(),
             m->taillesGroupes1.size() + m->taillesGroupes2.size());
}

// Each rafter is where the calculation puts its type, turned about the axis
// by its place in the ring: its board corners land on the type's corners
// in the dome, moved down by half the height.
void tst_domenidabeille3d::chevronsALeurPlace()
{
    for (int typeDome : {0, 1}) {
        domenidabeille d;
        ParametresDome::defauts(typeDome).appliquer(d);
        QVERIFY(d.geometrieValide());
        QVector<typeChevronDome> types;
        d.typesChevrons(types);
        auto m = modele(d, true, 0);
        const int n = d.nombreLosanges;
        const QVector3D descente(0, 0, float(-d.hauteur / 2));
        int premier1 = 8, premier2 = 0;
        for (int t = 0; t < types.size(); ++t) {
            const bool gauche = types[t].pencheAGauche != 0;
            const QList<piece3D *> &liste = gauche ? m->listePieces2 : m->listePieces1;
            int &premier = gauche ? premier2 : premier1;
            for (int k = 0; k < n; ++k) {
                // The cut at end D begins with corners VC, WC, WD, VD.
                const piece3D *bout = liste[premier + 6 * k + 4];
                const double angle = k * 6.2831853 / n;
                const int coinsBout[4] = {VC, WC, WD, VD};
                for (int c = 0; c < 4; ++c) {
                    const QVector3D attendu =
                        tournerAutourZ(types[t].coins3D[coinsBout[c]], angle) + descente;
                    QVERIFY2((place(bout, c) - attendu).length() < 2e-3,
                             qPrintable(QStringLiteral(
                                            "dôme %1, type %2, chevron %3, coin %4 : écart %5 m")
                                            .arg(typeDome)
                                            .arg(t)
                                            .arg(k)
                                            .arg(c)
                                            .arg((place(bout, c) - attendu).length())));
                }
            }
            premier += 6 * n;
        }
    }
}

// A tonoo thicker than its radius is filled up to the axis: its inner
// cylinder shrinks to the axis instead of turning the ring inside out.
void tst_domenidabeille3d::tonooPlein()
{
    ParametresDome p = ParametresDome::defauts(1);
    p.epaisseurTonoo = 1000;
    domenidabeille d;
    p.appliquer(d);
    QVERIFY(d.geometrieValide());
    auto m = modele(d, false, 0);
    QCOMPARE(defautModele(*m), QString());
    const double rayon = d.diametreTonoo * 0.5;
    for (int piece = 4; piece < 8; ++piece) {
        const piece3D *pc = m->listePieces1[piece];
        for (GLuint w = 0; w < pc->nombreSommets; ++w) {
            const double r = QVector2D(place(pc, int(w))).length();
            if (piece == 6)
                QVERIFY(r < 1e-6);
            else
                QVERIFY(r <= rayon + 1e-5);
        }
    }
}

void tst_domenidabeille3d::chevronSeul_data()
{
    QTest::addColumn<bool>("distinctes");
    QTest::newRow("couleurs distinctes") << true;
    QTest::newRow("couleur unie") << false;
}

// One rafter of each type: six pieces in the first list whatever its lean,
// its board centred on the origin before the turns.
void tst_domenidabeille3d::chevronSeul()
{
    QFETCH(bool, distinctes);
    const domenidabeille d = domeParDefaut();
    QVector<typeChevronDome> types;
    d.typesChevrons(types);
    for (int t = 0; t < types.size(); ++t) {
        auto m = modele(d, distinctes, 1, t);
        QCOMPARE(defautModele(*m), QString());
        QCOMPARE(m->listePieces1.size(), 6);
        QVERIFY(m->listePieces2.isEmpty() && m->taillesGroupes2.isEmpty());
        QCOMPARE(m->taillesGroupes1, QVector<int>{6});
        QCOMPARE(m->codesCouleurs1, QVector<int>{distinctes ? t : 0});
        // Turns keep distances to the origin: every vertex lies within half
        // the diagonal of the board's box.
        const typeChevronDome &type = types[t];
        const double demiDiagonale =
            0.5
            * std::sqrt(std::pow(type.rectangle[2].x(), 2) + std::pow(type.rectangle[0].y(), 2)
                        + std::pow(type.epaisseurPlanche, 2));
        double plusLoin = 0;
        for (const piece3D *p : qAsConst(m->listePieces1))
            for (GLuint w = 0; w < p->nombreSommets; ++w)
                plusLoin = std::max(plusLoin, double(place(p, int(w)).length()));
        QVERIFY2(plusLoin <= demiDiagonale + 1e-4,
                 qPrintable(
                     QStringLiteral("type %1 : %2 > %3").arg(t).arg(plusLoin).arg(demiDiagonale)));
        QVERIFY(plusLoin > 0.4 * demiDiagonale);
    }
}

void tst_domenidabeille3d::modelesVides_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selection");
    QTest::newRow("mode 2") << 2 << 0;
    QTest::newRow("mode -1") << -1 << 0;
    QTest::newRow("type négatif") << 1 << -1;
    QTest::newRow("type au-delà de la liste") << 1 << 1000;
}

void tst_domenidabeille3d::modelesVides()
{
    QFETCH(int, mode);
    QFETCH(int, selection);
    const domenidabeille d = domeParDefaut();
    auto m = modele(d, true, mode, selection == 1000 ? d.nombreTypesChevrons() : selection);
    QVERIFY(m->listePieces1.isEmpty() && m->listePieces2.isEmpty());
    QVERIFY(m->taillesGroupes1.isEmpty() && m->taillesGroupes2.isEmpty());
    QVERIFY(m->codesCouleurs1.isEmpty() && m->codesCouleurs2.isEmpty());
    QVERIFY(m->maillage1->sommets.isEmpty() && m->maillage2->sommets.isEmpty());
    QCOMPARE(m->texteObj(), QString());
}

// A dome that the calculation could not build shows nothing at all, not
// even its rings.
void tst_domenidabeille3d::domeImpossibleVide()
{
    ParametresDome p = ParametresDome::defauts(1);
    p.rayonCourbure = 0.5;
    domenidabeille d;
    p.appliquer(d);
    QVERIFY(!d.geometrieValide());
    for (int mode : {0, 1}) {
        auto m = modele(d, true, mode);
        QVERIFY(m->listePieces1.isEmpty() && m->listePieces2.isEmpty());
        QCOMPARE(m->texteObj(), QString());
    }
}

// One object, one material, one part per piece, each smooth piece with its
// smoothing line.
void tst_domenidabeille3d::objChevronSeul()
{
    const domenidabeille d = domeParDefaut();
    auto m = modele(d, true, 1, 1);
    const QString obj = m->texteObj();
    QCOMPARE(defautObj(obj), QString());
    QCOMPARE(lignesCommencantPar(obj, QStringLiteral("o ")),
             QStringList{QStringLiteral("o objet0")});
    QCOMPARE(lignesCommencantPar(obj, QStringLiteral("usemtl ")),
             QStringList{QStringLiteral("usemtl couleur1")});
    QStringList parties, lissages;
    for (int j = 1; j <= 6; ++j) {
        parties << QStringLiteral("g part0_%1").arg(j);
        lissages << QStringLiteral("s %1").arg(j);
    }
    QCOMPARE(lignesCommencantPar(obj, QStringLiteral("g ")), parties);
    QCOMPARE(lignesCommencantPar(obj, QStringLiteral("s ")), lissages);
}

// The form's extremes, as the main window's checks leave them: the
// smallest and the largest ground and crown diameters that the diameter
// check lets through, with the other values at their defaults (which
// leaves most of these domes impossible to build), then a small and a
// large dome that can be built.
void tst_domenidabeille3d::extremes_data()
{
    QTest::addColumn<ParametresDome>("p");
    struct Forme
    {
        const char *nom;
        double sol, tonoo, hauteur, rayon, diagonale;
    };
    const Forme formes[] = {{"défauts", 9, 3, 5, 4, 30},
                            {"D 0.01 T 0", 0.01, 0, 5, 4, 30},
                            {"D 99.99 T 0", 99.99, 0, 5, 4, 30},
                            {"D 99.99 T 99.98", 99.99, 99.98, 5, 4, 30},
                            {"petit dôme D 0.5 T 0.3", 0.5, 0.3, 0.3, 0.3, 3},
                            {"grand dôme D 99.99 T 60", 99.99, 60, 99.99, 99.99, 100}};
    for (int type : {0, 1})
        for (int losanges : {1, 31, 50})
            for (double decalage : {0.0, 100.0})
                for (const Forme &forme : formes) {
                    ParametresDome p = ParametresDome::defauts(type);
                    p.nombreLosanges = losanges;
                    p.decalageNoeud = decalage;
                    p.diametreSol = forme.sol;
                    p.diametreTonoo = forme.tonoo;
                    p.hauteur = forme.hauteur;
                    p.rayonCourbure = forme.rayon;
                    p.diagonaleDernierLosange = forme.diagonale;
                    if (forme.sol < 1) {
                        p.epaisseurSabliere = 0.1;
                        p.distanceNoeudTonoo = 1;
                        p.epaisseurChevron = 0.5;
                        p.retombeeChevron = 1;
                    }
                    QTest::addRow("type %d, %d losanges, décalage %g, %s", type, losanges, decalage,
                                  forme.nom)
                        << p.corrige();
                }
}

// Every view of every type builds, is sound, and writes a readable OBJ text.
void tst_domenidabeille3d::extremes()
{
    QFETCH(ParametresDome, p);
    domenidabeille d;
    p.appliquer(d);
    for (bool distinctes : {false, true}) {
        auto entier = modele(d, distinctes, 0);
        QCOMPARE(defautModele(*entier), QString());
        QCOMPARE(defautObj(entier->texteObj()), QString());
        if (d.geometrieValide())
            QCOMPARE(entier->listePieces1.size() + entier->listePieces2.size(),
                     8 + 6 * d.nombreLosanges * d.nombreTypesChevrons());
    }
    for (int t = 0; t < d.nombreTypesChevrons(); ++t) {
        auto seul = modele(d, true, 1, t);
        QCOMPARE(defautModele(*seul), QString());
        QCOMPARE(seul->listePieces1.size(), 6);
        QCOMPARE(defautObj(seul->texteObj()), QString());
    }
}

ENREGISTRER_TEST(tst_domenidabeille3d)
#include "tst_domenidabeille3d.moc"
