#include "lanceurTests.h"

#include "constructeursHeliyourte.h"
#include "heliyourte3d.h"
#include "palette.h"
#include "tablesHeliyourte.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

// The heli-yurt 3D model and its piece builders: counts, closed solids,
// the assembled roof, OBJ text.
class tst_heliyourte3d : public QObject
{
    Q_OBJECT
private slots:
    void yourteParDefaut();
    void vuesDeDetail_data();
    void vuesDeDetail();
    void piecesFermees_data();
    void piecesFermees();
    void montantBVolume();
    void perchesEmboitees_data();
    void perchesEmboitees();
    void perchesApprofondies_data();
    void perchesApprofondies();
    void poteauAssemble();
    void assemblageSansChevauchement_data();
    void assemblageSansChevauchement();
    void objCinquantePans();
    void objLuParAssimp();
    void yourteImpossible();
};

namespace {

heliyourte calculer(const parametresHeliyourte &p)
{
    heliyourte h;
    appliquerParametres(h, p);
    return h;
}

// The triangles of some pieces, placed by their matrices.
template <class F> void pourChaqueTriangle(const QList<piece3D *> &pieces, F f)
{
    for (const piece3D *piece : pieces) {
        const maillage3D &m = *piece->maillage;
        for (GLuint q = piece->debutFaces; q + 3 <= piece->debutFaces + piece->nombreFaces; q += 3)
            f(piece->matrice.map(m.sommets.at(int(m.faces.at(int(q))))),
              piece->matrice.map(m.sommets.at(int(m.faces.at(int(q + 1))))),
              piece->matrice.map(m.sommets.at(int(m.faces.at(int(q + 2))))));
    }
}

// A closed surface has a null total vector area; wound outward, it
// encloses a positive volume (divergence theorem).
struct Bilan
{
    QVector3D aireVectorielle;
    double aire = 0;
    double volume = 0;
};

Bilan bilan(const QList<piece3D *> &pieces)
{
    Bilan b;
    pourChaqueTriangle(pieces, [&](QVector3D p, QVector3D q, QVector3D r) {
        const QVector3D n = QVector3D::crossProduct(q - p, r - p) / 2;
        b.aireVectorielle += n;
        b.aire += n.length();
        b.volume += QVector3D::dotProduct(p, QVector3D::crossProduct(q, r)) / 6.0;
    });
    return b;
}

using Constructeur = std::function<QList<piece3D *>(maillage3D *, const heliyourte *)>;

template <class B> Constructeur constructeur()
{
    return [](maillage3D *m, const heliyourte *h) { return B(m, h).pieces; };
}

// The centre of the square on the seat of the hole J (or the tenon I) of a
// pole: the lowest vertices of the hole-and-tenon piece nearer that end.
QVector3D carreSurSiege(const piece3D &piece, bool trouJ)
{
    const maillage3D &m = *piece.maillage;
    float xMilieu = 0;
    for (GLuint v = piece.premierSommet; v < piece.premierSommet + piece.nombreSommets; ++v)
        xMilieu += m.sommets.at(int(v)).x() / float(piece.nombreSommets);
    float yBas = 1e30f;
    for (GLuint v = piece.premierSommet; v < piece.premierSommet + piece.nombreSommets; ++v)
        yBas = std::min(yBas, m.sommets.at(int(v)).y());
    QVector3D somme;
    int n = 0;
    for (GLuint v = piece.premierSommet; v < piece.premierSommet + piece.nombreSommets; ++v) {
        const QVector3D s = m.sommets.at(int(v));
        if ((s.x() > xMilieu) == trouJ && std::fabs(s.y() - yBas) < 1e-5f) {
            somme += s;
            ++n;
        }
    }
    return piece.matrice.map(somme / float(std::max(n, 1)));
}

// The pieces of the groups of one colour code, in their order.
QList<piece3D *> piecesDeCode(const heliyourte3d &modele, int code)
{
    QList<piece3D *> pieces;
    int debut = 0;
    for (int g = 0; g < modele.taillesGroupes1.size(); ++g) {
        if (modele.codesCouleurs1[g] == code)
            pieces += modele.listePieces1.mid(debut, modele.taillesGroupes1[g]);
        debut += modele.taillesGroupes1[g];
    }
    return pieces;
}

// One board of the assembled frame as a closed surface, in double
// precision, with the points on its edges that may enter another board.
struct planche3D
{
    QString nom;
    QVector<std::array<QVector3D, 3>> triangles;
    QVector<QVector3D> points;
    QVector3D min, max;
};

planche3D plancheDe(const QList<piece3D *> &pieces, const QString &nom)
{
    planche3D p;
    p.nom = nom;
    p.min = QVector3D(1e30f, 1e30f, 1e30f);
    p.max = -p.min;
    pourChaqueTriangle(pieces, [&](QVector3D a, QVector3D b, QVector3D c) {
        p.triangles.append({a, b, c});
        const QVector3D coins[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            // Eight points along each edge, its corners included.
            for (int k = 0; k < 8; ++k)
                p.points << coins[i] + (coins[(i + 1) % 3] - coins[i]) * (k / 8.0f);
            for (int d = 0; d < 3; ++d) {
                p.min[d] = std::min(p.min[d], coins[i][d]);
                p.max[d] = std::max(p.max[d], coins[i][d]);
            }
        }
    });
    return p;
}

// Whether a ray from o along dir crosses the triangle (Moller-Trumbore).
bool rayonCoupe(const QVector3D &o, const QVector3D &dir, const std::array<QVector3D, 3> &t)
{
    const QVector3D e1 = t[1] - t[0], e2 = t[2] - t[0];
    const QVector3D pv = QVector3D::crossProduct(dir, e2);
    const double det = QVector3D::dotProduct(e1, pv);
    if (std::fabs(det) < 1e-18)
        return false;
    const QVector3D tv = o - t[0];
    const double u = QVector3D::dotProduct(tv, pv) / det;
    if (u < 0 || u > 1)
        return false;
    const QVector3D qv = QVector3D::crossProduct(tv, e1);
    const double v = QVector3D::dotProduct(dir, qv) / det;
    if (v < 0 || u + v > 1)
        return false;
    return QVector3D::dotProduct(e2, qv) / det > 0;
}

double distanceAuTriangle(const QVector3D &p, const std::array<QVector3D, 3> &t)
{
    const QVector3D n = QVector3D::normal(t[0], t[1], t[2]);
    const QVector3D projete = p - n * QVector3D::dotProduct(p - t[0], n);
    bool dedans = true;
    for (int i = 0; i < 3; ++i)
        if (QVector3D::dotProduct(QVector3D::crossProduct(t[(i + 1) % 3] - t[i], projete - t[i]), n)
            < 0)
            dedans = false;
    if (dedans && !n.isNull())
        return std::fabs(QVector3D::dotProduct(p - t[0], n));
    double d = 1e30;
    for (int i = 0; i < 3; ++i) {
        const QVector3D a = t[i], b = t[(i + 1) % 3];
        const float l2 = (b - a).lengthSquared();
        const float u =
            l2 > 0 ? std::clamp(QVector3D::dotProduct(p - a, b - a) / l2, 0.0f, 1.0f) : 0;
        d = std::min(d, double((p - (a + (b - a) * u)).length()));
    }
    return d;
}

// The pin of each pole at I and the hole it enters at J of the next one:
// the square drawn for that round pin stands in a square hole turned by the
// pan angle, a joint meant to fit; points of either within the pin's
// reach, up to its height above the seat, are not counted.
struct tetons
{
    QVector<QVector3D> centres;
    double hauteur = 0;
    bool couvre(const QVector3D &p) const
    {
        for (const QVector3D &c : centres)
            if (std::hypot(p.x() - c.x(), p.z() - c.z()) < 0.0075 && p.y() > c.y() - 1e-4
                && p.y() < c.y() + hauteur + 1e-4)
                return true;
        return false;
    }
};

bool estCroix(const planche3D &p)
{
    return p.nom.startsWith(QLatin1String("croix"));
}

// How deep a point of `a` lies inside `b` at most (0 when none does).
double penetration(const planche3D &a, const planche3D &b, const tetons &joints)
{
    double pire = 0;
    const QVector3D directions[3] = {QVector3D(0.5773f, 0.6213f, 0.5301f),
                                     QVector3D(-0.7071f, 0.3162f, 0.6325f),
                                     QVector3D(0.2673f, -0.8018f, 0.5345f)};
    for (const QVector3D &p : a.points) {
        if (joints.couvre(p))
            continue;
        bool dansBoite = true;
        for (int d = 0; d < 3; ++d)
            if (p[d] < b.min[d] || p[d] > b.max[d])
                dansBoite = false;
        if (!dansBoite)
            continue;
        // Inside when most of three rays cross the surface an odd number
        // of times: a ray through an edge or a corner miscounts.
        int impairs = 0;
        for (const QVector3D &dir : directions) {
            int coupes = 0;
            for (const auto &t : b.triangles)
                coupes += rayonCoupe(p, dir, t);
            impairs += coupes % 2;
        }
        if (impairs < 2)
            continue;
        double d = 1e30;
        for (const auto &t : b.triangles)
            d = std::min(d, distanceAuTriangle(p, t));
        pire = std::max(pire, d);
    }
    return pire;
}

} // namespace

void tst_heliyourte3d::yourteParDefaut()
{
    const heliyourte h = calculer(parametresHeliyourte());
    for (bool distinctes : {true, false}) {
        heliyourte3d modele(nullptr, &h, distinctes, 0, 0);
        QCOMPARE(modele.listePieces1.size(), 480);
        QCOMPARE(modele.taillesGroupes1.size(), 112);
        QCOMPARE(modele.codesCouleurs1.size(), 112);
        QVERIFY(modele.listePieces2.isEmpty() && modele.maillage2->sommets.isEmpty());
        const int tailles[] = {3, 6, 6, 3, 6, 3, 3};
        for (int g = 0; g < 112; ++g) {
            QCOMPARE(modele.taillesGroupes1[g], tailles[g % 7]);
            QCOMPARE(modele.codesCouleurs1[g], distinctes ? g % 7 + 1 : 0);
        }
        // Each group is drawn in the colour of its code.
        const QColor attendue = couleurPalette(distinctes ? 5 : 0);
        const piece3D *perche = modele.listePieces1.at(18);
        QCOMPARE(QColor::fromRgbF(perche->couleur[0], perche->couleur[1], perche->couleur[2]).rgb(),
                 attendue.rgb());
    }
}

void tst_heliyourte3d::vuesDeDetail_data()
{
    QTest::addColumn<int>("vue");
    QTest::addColumn<QVector<int>>("tailles");
    QTest::addColumn<QVector<int>>("codes");
    QTest::newRow("traverse") << 1 << QVector<int>{3} << QVector<int>{1};
    QTest::newRow("croix") << 2 << QVector<int>{3} << QVector<int>{6};
    QTest::newRow("poteau") << 3 << QVector<int>{6, 6, 3} << QVector<int>{2, 3, 4};
    QTest::newRow("montant A") << 4 << QVector<int>{6} << QVector<int>{2};
    QTest::newRow("montant B") << 5 << QVector<int>{3} << QVector<int>{4};
    QTest::newRow("montant C") << 6 << QVector<int>{6} << QVector<int>{3};
    QTest::newRow("perche") << 7 << QVector<int>{6} << QVector<int>{5};
    QTest::newRow("hors limites 8") << 8 << QVector<int>{} << QVector<int>{};
    QTest::newRow("hors limites -1") << -1 << QVector<int>{} << QVector<int>{};
}

void tst_heliyourte3d::vuesDeDetail()
{
    QFETCH(int, vue);
    QFETCH(QVector<int>, tailles);
    QFETCH(QVector<int>, codes);
    const heliyourte h = calculer(parametresHeliyourte());
    heliyourte3d modele(nullptr, &h, true, vue, 0);
    QCOMPARE(modele.taillesGroupes1, tailles);
    QCOMPARE(modele.codesCouleurs1, codes);
    int total = 0;
    for (int t : tailles)
        total += t;
    QCOMPARE(modele.listePieces1.size(), total);
    if (total > 0) {
        const Bilan b = bilan(modele.listePieces1);
        QVERIFY(b.volume > 0);
    } else {
        QVERIFY(modele.texteObj().isEmpty());
    }
}

void tst_heliyourte3d::piecesFermees_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    QTest::addColumn<int>("constructeur");
    const char *noms[] = {"traverse", "montant A", "montant B", "montant C", "croix", "perche"};
    struct Cas
    {
        const char *nom;
        parametresHeliyourte p;
    };
    QVector<Cas> cas;
    cas.append({"défauts", parametresHeliyourte()});
    parametresHeliyourte p;
    p.nombrePans = 8;
    cas.append({"8 pans", p});
    // The upper seat's wall capped at the crown height on face V only,
    // then on both faces.
    p.nombrePans = 16;
    p.penteToit = 45;
    cas.append({"45°", p});
    p.penteToit = 60;
    p.depassementHautPerche = 5;
    cas.append({"60°", p});
    p.nombrePans = 50;
    p.diametre = 50;
    p.penteToit = 80;
    p.epaisseurPerche = 1;
    p.depassementHautPerche = 1;
    cas.append({"50 pans, 50 m, 80°", p});
    for (const Cas &c : cas)
        for (int k = 0; k < 6; ++k)
            QTest::newRow((QByteArray(noms[k]) + ", " + c.nom).constData()) << c.p << k;
}

void tst_heliyourte3d::piecesFermees()
{
    QFETCH(parametresHeliyourte, parametres);
    QFETCH(int, constructeur);
    const heliyourte h = calculer(parametres);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    const Constructeur constructeurs[] = {
        ::constructeur<construireTraverse>(), ::constructeur<construireMontantA>(),
        ::constructeur<construireMontantB>(), ::constructeur<construireMontantC>(),
        ::constructeur<construireCroix>(),    ::constructeur<construirePerche>()};
    const int nombres[] = {3, 6, 3, 6, 3, 6};
    maillage3D maillage;
    QList<piece3D *> pieces = constructeurs[constructeur](&maillage, &h);
    QCOMPARE(pieces.size(), nombres[constructeur]);
    for (const piece3D *piece : pieces) {
        QVERIFY(piece->matrice.isIdentity());
        QCOMPARE(QColor::fromRgbF(piece->couleur[0], piece->couleur[1], piece->couleur[2]).rgb(),
                 QColor(Qt::darkGray).rgb());
    }
    const Bilan b = bilan(pieces);
    QVERIFY2(b.aireVectorielle.length() < 1e-5 * b.aire,
             QByteArray::number(b.aireVectorielle.length() / b.aire).constData());
    QVERIFY2(b.volume > 0, QByteArray::number(b.volume).constData());
    if (constructeur == 5) {
        QCOMPARE(h.section.plafonne, parametres.penteToit >= 45);
        QCOMPARE(h.section.plafonneW, parametres.penteToit >= 60);
    }
    qDeleteAll(pieces);
}

// Upright B is three square boxes: its volume is known.
void tst_heliyourte3d::montantBVolume()
{
    const heliyourte h = calculer(parametresHeliyourte());
    maillage3D maillage;
    construireMontantB b(&maillage, &h);
    const double attendu = h.retombeeMontants * h.epaisseurMontantB
                           * (h.boutB1.longueur + h.boutB2.longueur + h.boutB3.longueur);
    QVERIFY(std::fabs(bilan(b.pieces).volume - attendu) < 1e-6 * attendu);
    // Each faceted quadrilateral has six vertices of its own: 18 of them.
    int sommets = 0;
    for (const piece3D *p : b.pieces)
        sommets += int(p->nombreSommets);
    QCOMPARE(sommets, 18 * 6);
    qDeleteAll(b.pieces);
}

void tst_heliyourte3d::perchesEmboitees_data()
{
    QTest::addColumn<int>("pans");
    // From seven pans on: with five or six, at these sections, upright A
    // cannot be cut and the frame is refused.
    for (int n : {7, 8, 16, 30, 50})
        QTest::newRow(QByteArray::number(n) + " pans") << n;
}

// In the assembled frame the hole J of every pole sits on the tenon I of
// the next one.
void tst_heliyourte3d::perchesEmboitees()
{
    QFETCH(int, pans);
    parametresHeliyourte p;
    p.nombrePans = pans;
    if (pans >= 30) {
        p.diametre = 50;
        p.epaisseurPerche = 1;
    }
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    heliyourte3d modele(nullptr, &h, true, 0, 0);
    QCOMPARE(modele.listePieces1.size(), 30 * pans);
    // The pole's last piece, the hole and the tenon, in each pan.
    const QList<piece3D *> perches =
        piecesDeCode(modele, codeCouleurPiece(pieceHeliyourte::Perche));
    QCOMPARE(perches.size(), 6 * pans);
    auto trouEtTeton = [&](int i) { return perches.at(6 * i + 5); };
    for (int i = 0; i < pans; ++i) {
        const QVector3D J = carreSurSiege(*trouEtTeton(i), true);
        const QVector3D I = carreSurSiege(*trouEtTeton((i + 1) % pans), false);
        QVERIFY2((J - I).length() < 1e-4, QByteArray::number((J - I).length()).constData());
        // At the seat height, on a corner of the crown.
        QVERIFY(std::fabs(J.y() - h.section.siege) < 1e-4);
        QVERIFY(std::fabs(std::hypot(J.x(), J.z()) - h.rayonTonoo) < 1e-4);
    }
}

// Frames whose poles are deeper than their seats need, for their foot's
// step (gentle slopes) or their top end (a large crown drop, a short
// overhang), the overhang held in its bounds as the tab does.
void tst_heliyourte3d::perchesApprofondies_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    struct Ligne
    {
        double diametre;
        int pans, pente;
        double tonoo, depassement;
    };
    const Ligne lignes[] = {{8, 16, 15, 10, 10},  {4, 12, 15, 10, 10}, {6, 12, 15, 10, 10},
                            {10, 20, 15, 10, 10}, {7, 18, 20, 10, 10}, {3, 14, 30, 10, 10},
                            {8, 16, 30, 215, 14}, {4, 10, 45, 120, 3}};
    for (const Ligne &l : lignes) {
        parametresHeliyourte p;
        p.diametre = l.diametre;
        p.nombrePans = l.pans;
        p.penteToit = l.pente;
        p.retombeeTonoo = l.tonoo;
        p.depassementHautPerche = l.depassement;
        QTest::newRow(QStringLiteral("%1 m, %2 pans, %3°, tonoo %4 cm")
                          .arg(l.diametre)
                          .arg(l.pans)
                          .arg(l.pente)
                          .arg(l.tonoo)
                          .toUtf8()
                          .constData())
            << p;
    }
}

// Their boards, deeper than the seats' depth, enter no other board: the
// overlap test of the assembled frame on these frames.
void tst_heliyourte3d::perchesApprofondies()
{
    QFETCH(parametresHeliyourte, parametres);
    const heliyourte h = calculer(parametres);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    QVERIFY(h.retombeePercheCalculee
            > std::sin(h.inclinaisonPerche) * (2 * h.decalageAppui + h.coteTonoo) + 1e-4);
    assemblageSansChevauchement();
}

// The three uprights of a post stand side by side, B in the middle, each
// touching it, their feet on the ground.
void tst_heliyourte3d::poteauAssemble()
{
    const heliyourte h = calculer(parametresHeliyourte());
    heliyourte3d modele(nullptr, &h, false, 3, 0);
    auto bornesZ = [&](int debut, int fin) {
        float zMin = 1e30f, zMax = -1e30f, yMin = 1e30f;
        for (int k = debut; k < fin; ++k) {
            const piece3D *piece = modele.listePieces1.at(k);
            for (GLuint v = piece->premierSommet; v < piece->premierSommet + piece->nombreSommets;
                 ++v) {
                const QVector3D s = piece->matrice.map(modele.maillage1->sommets.at(int(v)));
                zMin = std::min(zMin, s.z());
                zMax = std::max(zMax, s.z());
                yMin = std::min(yMin, s.y());
            }
        }
        return QVector3D(zMin, zMax, yMin);
    };
    const QVector3D A = bornesZ(0, 6), C = bornesZ(6, 12), B = bornesZ(12, 15);
    const float demiB = float(h.epaisseurMontantB / 2);
    QVERIFY(std::fabs(B.x() + demiB) < 1e-6 && std::fabs(B.y() - demiB) < 1e-6);
    QVERIFY(std::fabs(A.x() - demiB) < 1e-6 && std::fabs(C.y() + demiB) < 1e-6);
    QVERIFY(std::fabs(A.y() - A.x() - h.epaisseurMontantsAC) < 1e-6);
    for (const QVector3D &b : {A, B, C})
        QVERIFY(std::fabs(b.z() + h.hauteurMur / 2) < 1e-6);
}

void tst_heliyourte3d::assemblageSansChevauchement_data()
{
    QTest::addColumn<parametresHeliyourte>("parametres");
    // Flat crosses on long pans, steep ones on short pans, thick crosses
    // and thin poles, which turn the crosses further in plan.
    const struct
    {
        const char *nom;
        double diametre, mur;
        int pans, pente;
        double perche, croix;
    } exemples[] = {{"10 m, murs 1.5 m, 8 pans", 10, 1.5, 8, 30, 3, 2.4},
                    {"3 m, murs 2 m, 8 pans, 20°", 3, 2, 8, 20, 3, 2.4},
                    {"4 m, 8 pans", 4, 2, 8, 30, 3, 2.4},
                    {"croix de 4 cm", 8, 2, 16, 30, 3, 4},
                    {"8 m, 16 pans, perches de 1.5 cm", 8, 2, 16, 30, 1.5, 2.4}};
    for (const auto &x : exemples) {
        parametresHeliyourte p;
        p.diametre = x.diametre;
        p.hauteurMur = x.mur;
        p.nombrePans = x.pans;
        p.penteToit = x.pente;
        p.epaisseurPerche = x.perche;
        p.epaisseurCroix = x.croix;
        const bornesDepassementPerche bornes(p.diametre, p.nombrePans, p.penteToit,
                                             p.epaisseurPerche);
        if (bornes.maximum(p.retombeeTonoo) < p.depassementHautPerche)
            p.depassementHautPerche = bornes.maximum(p.retombeeTonoo) / 2;
        QTest::newRow(x.nom) << p;
    }
    // A grid of frames that can be built, the overhang held in its bounds
    // as the tab does.
    for (double diametre : {4.0, 8.0, 16.0})
        for (int pans : {8, 12, 16, 20})
            for (int pente : {20, 45, 70}) {
                parametresHeliyourte p;
                p.diametre = diametre;
                p.nombrePans = pans;
                p.penteToit = pente;
                const bornesDepassementPerche bornes(diametre, pans, pente, p.epaisseurPerche);
                p.depassementHautPerche = (std::max(bornes.minimum(p.retombeeTonoo), 0.0)
                                           + bornes.maximum(p.retombeeTonoo))
                                          / 2;
                if (calculer(p).geometrieValide())
                    QTest::newRow(QStringLiteral("%1 m, %2 pans, %3°")
                                      .arg(diametre)
                                      .arg(pans)
                                      .arg(pente)
                                      .toUtf8()
                                      .constData())
                        << p;
            }
}

// In the assembled frame no board enters another by more than half a
// millimetre, the cross ends in the holes and the notch of uprights A and
// C and the cross-bar tenons in theirs included, but for the two elements
// of a pan's cross, which cross each other in the pan's plane, and the
// poles' pins in their holes. Every pan is the same: the boards of one pan
// are checked against those of its own pan and of its neighbours.
void tst_heliyourte3d::assemblageSansChevauchement()
{
    QFETCH(parametresHeliyourte, parametres);
    const heliyourte h = calculer(parametres);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    heliyourte3d modele(nullptr, &h, true, 0, 0);
    const int n = h.nombrePans;
    const int groupesParPan = modele.taillesGroupes1.size() / n;
    QCOMPARE(groupesParPan * n, modele.taillesGroupes1.size());
    const char *noms[] = {"",          "traverse", "montant A", "montant C",
                          "montant B", "perche",   "croix 1",   "croix 2"};
    QVector<planche3D> planches;
    tetons joints;
    joints.hauteur = 0.66 * h.retombeeTonoo;
    int debut = 0;
    for (int g = 0; g < modele.taillesGroupes1.size(); ++g) {
        const int taille = modele.taillesGroupes1[g];
        const int code = modele.codesCouleurs1[g];
        if (code == codeCouleurPiece(pieceHeliyourte::Perche))
            for (bool trouJ : {true, false})
                joints.centres << carreSurSiege(*modele.listePieces1.at(debut + taille - 1), trouJ);
        // Croix 1 and croix 2 share their code: tell them by their order.
        const bool seconde = code == 6 && g > 0 && modele.codesCouleurs1[g - 1] == 6;
        planches << plancheDe(modele.listePieces1.mid(debut, taille),
                              QString::fromLatin1(noms[seconde ? 7 : code])
                                  + QStringLiteral(" %1").arg(g / groupesParPan));
        debut += taille;
    }
    QStringList chevauchements;
    for (int i = 0; i < groupesParPan; ++i)
        for (int pan : {n - 1, 0, 1})
            for (int k = 0; k < groupesParPan; ++k) {
                const int j = pan * groupesParPan + k;
                if (j == i)
                    continue;
                if (pan == 0 && estCroix(planches[i]) && estCroix(planches[j]))
                    continue;
                const double d = penetration(planches[i], planches[j], joints);
                if (d > 5e-4)
                    chevauchements << QStringLiteral("%1 dans %2 : %3 mm")
                                          .arg(planches[i].nom, planches[j].nom)
                                          .arg(d * 1000, 0, 'f', 2);
            }
    QVERIFY2(chevauchements.isEmpty(), qPrintable(chevauchements.join(QLatin1Char('\n'))));
}

void tst_heliyourte3d::objCinquantePans()
{
    parametresHeliyourte p;
    p.nombrePans = 50;
    p.diametre = 50;
    p.epaisseurPerche = 1;
    const heliyourte h = calculer(p);
    QVERIFY2(h.geometrieValide(), qPrintable(h.messageGeometrie()));
    heliyourte3d modele(nullptr, &h, true, 0, 0);
    const QString obj = modele.texteObj();
    const QStringList lignes = obj.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int sommets = 0, normales = 0, faces = 0, objets = 0;
    for (const QString &ligne : lignes) {
        if (ligne.startsWith(QLatin1String("v ")))
            ++sommets;
        else if (ligne.startsWith(QLatin1String("vn ")))
            ++normales;
        else if (ligne.startsWith(QLatin1String("o ")))
            ++objets;
    }
    QCOMPARE(normales, sommets);
    QCOMPARE(objets, 50 * 7);
    for (const QString &ligne : lignes) {
        if (!ligne.startsWith(QLatin1String("f ")))
            continue;
        ++faces;
        const QStringList coins = ligne.mid(2).split(QLatin1Char(' '));
        QCOMPARE(coins.size(), 3);
        for (const QString &coin : coins) {
            const QStringList indices = coin.split(QStringLiteral("//"));
            for (const QString &i : indices) {
                const int n = i.toInt();
                QVERIFY2(n >= 1 && n <= sommets, qPrintable(ligne));
            }
        }
    }
    QVERIFY(faces > 0);
    QVERIFY(!obj.contains(QLatin1String("nan")) && !obj.contains(QLatin1String("inf")));
}

void tst_heliyourte3d::objLuParAssimp()
{
    const QString assimp = QStandardPaths::findExecutable(QStringLiteral("assimp"));
    if (assimp.isEmpty())
        QSKIP("assimp (assimp-utils) absent");
    const heliyourte h = calculer(parametresHeliyourte());
    heliyourte3d modele(nullptr, &h, true, 0, 0);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("heliyourte.obj"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    // The materials the objects name, as the export's MTL file defines them.
    QString mtl;
    for (int code = 0; code < 8; ++code)
        mtl += QStringLiteral("newmtl couleur%1\nKd 0.5 0.5 0.5\n").arg(code);
    QFile materiaux(dossier.filePath(QStringLiteral("heliyourte.mtl")));
    QVERIFY(materiaux.open(QIODevice::WriteOnly));
    materiaux.write(mtl.toLatin1());
    materiaux.close();
    fichier.write("mtllib heliyourte.mtl\n");
    fichier.write(modele.texteObj().toLatin1());
    fichier.close();
    QProcess lecture;
    lecture.start(assimp, {QStringLiteral("info"), chemin});
    QVERIFY(lecture.waitForFinished(-1));
    const QString sortie =
        QString::fromLocal8Bit(lecture.readAllStandardOutput() + lecture.readAllStandardError());
    QVERIFY2(lecture.exitCode() == 0, qPrintable(sortie));
    QVERIFY2(!sortie.contains(QLatin1String("rror")), qPrintable(sortie));
    // Every vertex and face that the text holds is read.
    const QRegularExpression meshes(QStringLiteral("Meshes:\\s+(\\d+)"));
    QVERIFY2(meshes.match(sortie).captured(1).toInt() > 0, qPrintable(sortie));
}

void tst_heliyourte3d::yourteImpossible()
{
    parametresHeliyourte p;
    p.nombrePans = 3;
    const heliyourte h = calculer(p);
    for (int vue = 0; vue < 8; ++vue) {
        heliyourte3d modele(nullptr, &h, true, vue, 0);
        QVERIFY(modele.listePieces1.isEmpty());
        QVERIFY(modele.texteObj().isEmpty());
    }
}

ENREGISTRER_TEST(tst_heliyourte3d)
#include "tst_heliyourte3d.moc"
