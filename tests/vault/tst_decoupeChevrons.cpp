// Every lattice position of the vault whose rafter reaches into it holds one
// piece, the standard rafter cut by every plane it crosses: checked against
// a model of the cut pieces of its own over a grid of vaults.
#include "constructeursChevrons.h"
#include "formulaireVoute.h"
#include "lanceurTests.h"
#include "modeleDecoupe.h"
#include "vouteNidAbeille.h"

#include <QMap>
#include <QPoint>

using namespace essaisVoute;
using namespace modeleDecoupe;

namespace {

// The sections of the form in its order (rafter thickness and width, ridge
// thickness and depth, edge beam, sill, node offset, node distances to the
// ridge, the sill and the left edge beam), in centimetres.
using sections = std::array<double, 10>;
const sections sectionsDuFormulaire = {4, 20, 10, 20, 10, 4, 30, 5, 15, 5};
const sections sectionsFines = {4, 20, 20, 20, 10, 10, 10, 2, 5, 60};
const sections sectionsLarges = {4, 30, 10, 20, 10, 4, 30, 5, 15, 5};

formulaire formulaireDe(int type, double beta, double profondeur, double hauteur, double portee,
                        double rayon, int rangees, const sections &s)
{
    std::array<double, 17> v{double(type), beta,  profondeur,     hauteur,
                             portee,       rayon, double(rangees)};
    std::copy(s.begin(), s.end(), v.begin() + 7);
    return essaisVoute::formulaireDe(v);
}

// The vault's form values and its sections, for the messages.
QByteArray nom(const formulaire &f)
{
    return nomDuFormulaire(f).toUtf8()
           + QStringLiteral(", sections %1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                 .arg(f.epaisseurChevron)
                 .arg(f.retombeeChevron)
                 .arg(f.epaisseurFaitiere)
                 .arg(f.retombeeFaitiere)
                 .arg(f.epaisseurRive)
                 .arg(f.epaisseurSabliere)
                 .arg(f.decalageNoeud)
                 .arg(f.distanceNoeudFaitiere)
                 .arg(f.distanceNoeudSabliere)
                 .arg(f.distanceNoeudRiveGauche)
                 .toUtf8();
}

// The grid: the three types, beta 15 to 65 degrees, depths 0.5 to 10 m, 1
// to 12 rows and the three section sets, on three cross-sections.
QVector<formulaire> grilleDeVoutes()
{
    struct section
    {
        double hauteur, portee, rayon;
    };
    QVector<formulaire> r;
    for (int type : {0, 1, 2})
        for (const section &s : {section{4, 8, 7}, section{6, 12, 4}, section{4, 5, 7.03}})
            for (double beta : {15.0, 35.0, 65.0})
                for (double profondeur : {0.5, 4.0, 10.0})
                    for (int rangees : {1, 3, 5, 12})
                        for (const sections &bois :
                             {sectionsDuFormulaire, sectionsFines, sectionsLarges})
                            r << formulaireDe(type, beta, profondeur, s.hauteur, s.portee, s.rayon,
                                              rangees, bois);
    return r;
}

// The positions (row, column) where the 3D model places type t.
QVector<QPoint> positionsDuType(const typeChevronTronque &t)
{
    QVector<QPoint> r;
    for (const typeChevronTronque::position &q : t.positions)
        r << QPoint(q.rangee, q.colonne);
    return r;
}

// The corners of each face of type t in the standard rafter's frame: its
// eight corners and its fifth corners, these taken back from the board.
std::array<QVector<v3>, 2> coinsDuType(const vouteNidAbeille &v, const repere &rep,
                                       const typeChevronTronque &t)
{
    std::array<QVector<v3>, 2> r;
    for (int k = 0; k < 8; ++k)
        r[k < coinWA ? 0 : 1] << d3(t.coins[k]);
    const auto plan = t.coinsPlanche();
    const v3 b = rep.versPlanche(d3(t.coins[coinVA]));
    const double dx = b.x - plan[coinVA].x(), dy = b.y - plan[coinVA].y();
    for (const typeChevronTronque::faceParticuliere &f : t.facesParticulieres)
        if (!f.triangle) {
            const int face = f.a < coinWA ? 0 : 1;
            r[face] << rep.versEspace({f.point.x() + dx, f.point.y() + dy,
                                       (face == 0 ? 1 : -1) * v.demiEpaisseurChevron()});
        }
    return r;
}

// What the model finds wrong with the calculation's pieces of one vault.
struct bilan
{
    int sansPiece = 0, deuxPieces = 0, traversantes = 0, cinquiemesAbsents = 0;
    int positions = 0, pieces = 0;
    double pireCoin = 0, pireTraversee = 0, pireCoin3D = 0;
    double longueurPieces = 0, longueurReseau = 0;
    QByteArray premierSansPiece, premierDeux, premiereTraversante;
};

bool dansLaVoute(const vouteNidAbeille &v, bool gauche, int i, int j)
{
    const int a0 = gauche ? v.premierArcGauche() : v.premierArcDroite();
    const int na = gauche ? v.positionsArcGauche() : v.positionsArcDroite();
    const int p0 = gauche ? v.premiereProfondeurGauche() : v.premiereProfondeurDroite();
    const int np = gauche ? v.positionsProfondeurGauche() : v.positionsProfondeurDroite();
    return i >= a0 && i < a0 + na && j >= p0 && j < p0 + np;
}

// Length of the outer and inner arcs of a face polygon: its chords along
// the arcs, each measured along its arc.
double longueurArcs(const modeleDecoupe::voute &m, const polygone &p)
{
    double l = 0;
    for (int k = 0; k < p.size(); ++k) {
        if (p[k].arc == 0)
            continue;
        const double r = p[k].arc == 1 ? m.v->rayonExtrados() : m.v->rayonIntrados();
        const double corde = len(p[(k + 1) % p.size()].p - p[k].p);
        l += 2 * r * std::asin(std::min(1.0, 0.5 * corde / r));
    }
    return l;
}

// Length of the outer and inner arcs of the faces of type t, the mean of
// its two faces, from its corners: the angle between two corners about
// the centre of their face's arcs.
double longueurDuType(const vouteNidAbeille &v, const typeChevronTronque &t)
{
    double l = 0;
    for (int face : {0, 1}) {
        if (t.faceVide == face || t.faceVide == typeChevronTronque::deuxFacesVides)
            continue;
        const int b = face == 0 ? coinVA : coinWA;
        const v3 centre = d3(v.centresFaces()[face]);
        auto arc = [&](int de, int a, double r) {
            for (const typeChevronTronque::faceParticuliere &f : t.facesParticulieres)
                if (f.triangle && f.a == b + std::min(de, a) && f.b == b + std::max(de, a))
                    return 0.0;
            const v3 u = d3(t.coins[b + de]) - centre, w = d3(t.coins[b + a]) - centre;
            return r * std::atan2(len(cross(u, w)), dot(u, w));
        };
        l += arc(coinVA, coinVD, v.rayonExtrados()) + arc(coinVB, coinVC, v.rayonIntrados());
    }
    return 0.5 * l;
}

bilan examiner(const vouteNidAbeille &v)
{
    bilan b;
    const modeleDecoupe::voute m(v);
    const repere rep(v);
    const QVector<typeChevronTronque> &types = v.typesChevronsTronques();
    for (bool gauche : {false, true}) {
        QMap<QPair<int, int>, QVector<int>> places;
        for (int t = gauche ? v.nombreTypesDroite() : 0;
             t < (gauche ? types.size() : v.nombreTypesDroite()); ++t)
            for (const QPoint &q : positionsDuType(types[t]))
                places[{q.x(), q.y()}] << t;
        int i0, i1, j0, j1;
        m.bornes(gauche, i0, i1, j0, j1);
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                const QVector<int> ici = places.value({i, j});
                const bool entier = dansLaVoute(v, gauche, i, j);
                const int nombre = ici.size() + (entier ? 1 : 0);
                const std::array<polygone, 2> exact = m.piece(gauche, i, j);
                const bool atteint = m.atteint(gauche, i, j);
                const QByteArray ou = QByteArray(gauche ? "gauche" : "droite") + ", rangée "
                                      + QByteArray::number(i) + ", colonne "
                                      + QByteArray::number(j);
                if (atteint) {
                    ++b.positions;
                    b.longueurReseau +=
                        0.5 * (longueurArcs(m, exact[0]) + longueurArcs(m, exact[1]));
                }
                if (atteint && nombre == 0) {
                    ++b.sansPiece;
                    if (b.premierSansPiece.isEmpty())
                        b.premierSansPiece = ou;
                }
                if (nombre > 1) {
                    ++b.deuxPieces;
                    if (b.premierDeux.isEmpty())
                        b.premierDeux = ou;
                }
                if (entier) {
                    const double d = m.depassement(gauche, i, j);
                    b.pireTraversee = std::max(b.pireTraversee, d);
                    if (d > 0.0005) {
                        ++b.traversantes;
                        if (b.premiereTraversante.isEmpty())
                            b.premiereTraversante = ou + ", chevron entier";
                    }
                    b.longueurPieces +=
                        0.5 * (longueurArcs(m, m.faces[0]) + longueurArcs(m, m.faces[1]));
                }
                for (int t : ici) {
                    ++b.pieces;
                    const std::array<QVector<v3>, 2> coins = coinsDuType(v, rep, types[t]);
                    double d = 0;
                    for (const plan &q : m.plans(gauche, i, j))
                        for (const QVector<v3> &face : coins)
                            for (const v3 &c : face)
                                d = std::max(d, -valeur(q, c));
                    b.pireTraversee = std::max(b.pireTraversee, d);
                    if (d > 0.0005) {
                        ++b.traversantes;
                        if (b.premiereTraversante.isEmpty())
                            b.premiereTraversante =
                                ou + ", genre " + QByteArray::number(types[t].genre);
                    }
                    for (int f = 0; f < 2; ++f)
                        if (exact[f].size() >= 3)
                            b.pireCoin =
                                std::max({b.pireCoin, ecartCoins(coins[f], coinsDe(exact[f])),
                                          ecartCoins(coinsDe(exact[f]), coins[f])});
                    b.longueurPieces += longueurDuType(v, types[t]);
                }
            }
    }
    // The 3D piece of each type holds every corner of its faces, fifth
    // corners included, at its board place: the model's corners taken into
    // the standard rafter's board frame, mirrored for a left-leaning type.
    const vouteNidAbeille::standardExact standard = v.chevronExact();
    for (int t = 0; t < types.size(); ++t) {
        const typeChevronTronque &type = types[t];
        const bool gauche = proprietes(type.genre).pencheAGauche;
        const QVector<QPoint> ou = positionsDuType(type);
        if (ou.isEmpty())
            continue;
        const std::array<polygone, 2> exact = m.piece(gauche, ou[0].x(), ou[0].y());
        maillage3D maillage;
        construireChevronTronque constructeur(&maillage, standard, type);
        qDeleteAll(constructeur.pieces);
        QVector<v3> sommets;
        for (const QVector3D &s : maillage.sommets)
            sommets << d3(s);
        QVector<v3> attendus;
        for (const polygone &f : exact)
            for (const v3 &c : coinsDe(f)) {
                v3 p = rep.versPlanche(c);
                p.z = gauche ? -p.z : p.z;
                attendus << p;
            }
        const double ecart = ecartCoins(attendus, sommets);
        b.pireCoin3D = std::max(b.pireCoin3D, ecart);
        if (ecart > 0.001)
            ++b.cinquiemesAbsents;
    }
    return b;
}

// The bounds the model's checks allow: its arcs are drawn in chords, so
// that a cut crossing an arc at a slant finds its corner within a fraction
// of a millimetre.
constexpr double traverseeAdmise = 0.0005, ecartCoinAdmis = 0.001;

void verifier(const vouteNidAbeille &v, const bilan &b, const QByteArray &cas)
{
    QVERIFY2(v.geometrieValide(), cas + " : " + v.texteErreurGeometrie().toUtf8());
    QVERIFY2(b.sansPiece == 0, cas + " : sans pièce " + b.premierSansPiece);
    QVERIFY2(b.deuxPieces == 0, cas + " : deux pièces " + b.premierDeux);
    QVERIFY2(b.traversantes == 0 && b.pireTraversee <= traverseeAdmise,
             cas + " : traverse " + b.premiereTraversante);
    QVERIFY2(b.pireCoin <= ecartCoinAdmis, cas + " : coin à " + QByteArray::number(b.pireCoin));
    QVERIFY2(b.cinquiemesAbsents == 0,
             cas + " : coin absent du 3D à " + QByteArray::number(b.pireCoin3D));
    QVERIFY2(std::abs(b.longueurPieces - b.longueurReseau) <= 0.005 * b.longueurReseau,
             cas + " : longueurs " + QByteArray::number(b.longueurPieces) + " "
                 + QByteArray::number(b.longueurReseau));
}

} // namespace

class TestDecoupeChevrons : public QObject
{
    Q_OBJECT

private slots:
    void voutesDeReference();
    void grille();
};

void TestDecoupeChevrons::voutesDeReference()
{
    // The form's vault: 98 whole rafters and 102 cut ones, as the model
    // finds them.
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaire());
        verifier(v, examiner(v), "formulaire");
        int tronques = 0;
        for (int t = 0; t < v.nombreTypesChevronsTronques(); ++t)
            tronques += v.nombreChevronsDuType(t);
        QCOMPARE(v.nombreChevronsDroite() + v.nombreChevronsGauche(), 98);
        QCOMPARE(tronques, 102);
    }
    // A corner of 0.29 m of rafter at the left edge beam, in row 0 and
    // column 2 of the right grid, that had no piece.
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaireDe(0, 65, 10, 6, 12, 4, 8, sectionsFines));
        verifier(v, examiner(v), "coin à la rive gauche");
        const QVector<int> ici = typesEn(v, false, 0, 2);
        QCOMPARE(ici.size(), 1);
        const typeChevronTronque &t = v.typesChevronsTronques()[ici[0]];
        QVERIFY2(std::abs(t.D.x() - 0.29) < 0.01, qPrintable(QString::number(t.D.x())));
    }
    // A rafter across both edge beams: one piece cut at both ends, named so.
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(
            v, formulaireDe(2, 45, 1.5, 4, 5, 7.03, 3, {4, 20, 10, 20, 5, 4, 50, 2, 5, 60}));
        verifier(v, examiner(v), "entre les deux rives");
        const QVector<int> ici = typesEn(v, false, 1, 0);
        QCOMPARE(ici.size(), 1);
        const typeChevronTronque &t = v.typesChevronsTronques()[ici[0]];
        QCOMPARE(t.coupesBas | t.coupesHaut,
                 masqueBord(bordCoupe::riveGauche) | masqueBord(bordCoupe::riveDroite));
        const QString texte = v.texteChevronTronque(ici[0]);
        QVERIFY(texte.contains(QStringLiteral("la rive gauche")));
        QVERIFY(texte.contains(QStringLiteral("la rive droite")));
    }
    // The corner rafters of a deep vault are cut by the sill as well as by
    // the edge beam.
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaireDe(2, 25, 10, 4, 8, 7, 5, sectionsLarges));
        verifier(v, examiner(v), "coins à la sablière");
        bool coin = false;
        for (const typeChevronTronque &t : v.typesChevronsTronques())
            coin = coin
                   || (t.coupesBas
                       == (masqueBord(bordCoupe::riveGauche) | masqueBord(bordCoupe::sabliere)));
        QVERIFY(coin);
    }
}

void TestDecoupeChevrons::grille()
{
    bilan total;
    int voutes = 0, refusees = 0, deuxCoinsDePlus = 0;
    for (const formulaire &f : grilleDeVoutes()) {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, f);
        if (!v.geometrieValide()) {
            // Only the vaults that cannot be built: no arc of that radius
            // through the sills and the crown, or one row of rafters each
            // over more than half the arc or wider than the widest plank.
            const QString raison = v.texteErreurGeometrie();
            QVERIFY2(raison.contains(QStringLiteral("aucun arc"))
                         || (f.rangees == 1
                             && (raison.contains(QStringLiteral("demi-tour"))
                                 || raison.contains(QStringLiteral("trop étroites")))),
                     nom(f) + " : " + v.texteErreurGeometrie().toUtf8());
            ++refusees;
            continue;
        }
        ++voutes;
        const bilan b = examiner(v);
        verifier(v, b, nom(f));
        // An end with two corners between its arcs says both.
        for (int t = 0; t < v.nombreTypesChevronsTronques(); ++t) {
            const auto &faces = v.typesChevronsTronques()[t].facesParticulieres;
            for (int k = 1; k < faces.size(); ++k)
                if (!faces[k].triangle && !faces[k - 1].triangle && faces[k].a == faces[k - 1].a) {
                    QVERIFY(v.texteChevronTronque(t).contains(
                        QStringLiteral("cette face a encore un coin entre")));
                    ++deuxCoinsDePlus;
                }
        }
        total.positions += b.positions;
        total.pieces += b.pieces;
        total.pireCoin = std::max(total.pireCoin, b.pireCoin);
        total.pireCoin3D = std::max(total.pireCoin3D, b.pireCoin3D);
        total.pireTraversee = std::max(total.pireTraversee, b.pireTraversee);
    }
    qInfo("%d voûtes (%d refusées), %d positions, %d pièces coupées : pire coin %.3f mm, "
          "pire coin du 3D %.3f mm, pire dépassement %.3f mm, %d bouts à deux coins de plus",
          voutes, refusees, total.positions, total.pieces, total.pireCoin * 1000,
          total.pireCoin3D * 1000, total.pireTraversee * 1000, deuxCoinsDePlus);
    QVERIFY(deuxCoinsDePlus > 0);
}

ENREGISTRER_TEST(TestDecoupeChevrons)
#include "tst_decoupeChevrons.moc"
