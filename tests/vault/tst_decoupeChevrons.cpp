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

formulaire voute(int type, double beta, double profondeur, double hauteur, double portee,
                 double rayon, int rangees, const sections &s)
{
    formulaire f;
    f.type = type;
    f.beta = beta;
    f.profondeur = profondeur;
    f.hauteur = hauteur;
    f.portee = portee;
    f.rayon = rayon;
    f.rangees = rangees;
    f.epaisseurChevron = s[0];
    f.retombeeChevron = s[1];
    f.epaisseurFaitiere = s[2];
    f.retombeeFaitiere = s[3];
    f.epaisseurRive = s[4];
    f.epaisseurSabliere = s[5];
    f.decalageNoeud = s[6];
    f.distanceNoeudFaitiere = s[7];
    f.distanceNoeudSabliere = s[8];
    f.distanceNoeudRiveGauche = s[9];
    return f;
}

QByteArray nom(const formulaire &f)
{
    return QStringLiteral("type %1, beta %2, profondeur %3, H %4, P %5, R %6, %7 rangées, "
                          "sections %8 %9 %10 %11 %12 %13 %14 %15 %16 %17")
        .arg(f.type)
        .arg(f.beta)
        .arg(f.profondeur)
        .arg(f.hauteur)
        .arg(f.portee)
        .arg(f.rayon)
        .arg(f.rangees)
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
                            r << voute(type, beta, profondeur, s.hauteur, s.portee, s.rayon,
                                       rangees, bois);
    return r;
}

// The positions (row, column) where the 3D model places type t.
QVector<QPoint> positionsDuType(const typeChevronTronque &t)
{
    QVector<QPoint> r;
    for (int i = t.premiereRangee; i <= t.derniereRangee; ++i)
        for (int j = t.premiereColonne; j <= t.derniereColonne; ++j)
            r << QPoint(i, j);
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
    double pireCoin = 0, pireTraversee = 0;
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

// Length of the outer arc of a face polygon: the rafter length it holds.
double longueurArc(const polygone &f)
{
    double l = 0;
    for (int k = 0; k + 1 < f.size(); ++k)
        if (!f[k].coin || !f[k + 1].coin)
            l += len(f[k + 1].p - f[k].p);
    return l;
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
                    b.longueurReseau += 0.5 * (longueurArc(exact[0]) + longueurArc(exact[1]));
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
                    b.longueurPieces += 0.5 * (longueurArc(m.faces[0]) + longueurArc(m.faces[1]));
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
                    b.longueurPieces += 0.5 * (longueurArc(exact[0]) + longueurArc(exact[1]));
                }
            }
    }
    // The 3D piece of each type holds every corner of its faces, fifth
    // corners included, at its board place.
    const chevronStandard standard = v.chevronCourbe();
    for (int t = 0; t < types.size(); ++t) {
        const typeChevronTronque &type = types[t];
        const bool gauche = proprietes(type.genre).pencheAGauche;
        const QVector<QPoint> ou = positionsDuType(type);
        if (ou.isEmpty())
            continue;
        const std::array<polygone, 2> exact = m.piece(gauche, ou[0].x(), ou[0].y());
        bool cinquieme = false;
        for (const polygone &f : exact)
            cinquieme = cinquieme || coinsDe(f).size() > 4;
        if (!cinquieme)
            continue;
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
        if (ecartCoins(attendus, sommets) > 0.0005)
            ++b.cinquiemesAbsents;
    }
    return b;
}

} // namespace

class TestDecoupeChevrons : public QObject
{
    Q_OBJECT

private slots:
    void mesures();
};

void TestDecoupeChevrons::mesures()
{
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaire());
        const bilan b = examiner(v);
        qInfo("défaut : %d positions, sans %d, deux %d, trav %d (%.3f mm), coin %.3f mm, 5e %d, "
              "longueurs %.4f %.4f",
              b.positions, b.sansPiece, b.deuxPieces, b.traversantes, b.pireTraversee * 1000,
              b.pireCoin * 1000, b.cinquiemesAbsents, b.longueurPieces, b.longueurReseau);
    }
    bilan total;
    int voutes = 0, avecSansPiece = 0, avecDeux = 0, avecTraversante = 0, avecCinquieme = 0;
    for (const formulaire &f : grilleDeVoutes()) {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, f);
        if (!v.geometrieValide())
            continue;
        ++voutes;
        const bilan b = examiner(v);
        total.sansPiece += b.sansPiece;
        total.deuxPieces += b.deuxPieces;
        total.traversantes += b.traversantes;
        total.cinquiemesAbsents += b.cinquiemesAbsents;
        total.positions += b.positions;
        total.pireCoin = std::max(total.pireCoin, b.pireCoin);
        total.pireTraversee = std::max(total.pireTraversee, b.pireTraversee);
        avecSansPiece += b.sansPiece > 0;
        avecDeux += b.deuxPieces > 0;
        avecTraversante += b.traversantes > 0;
        avecCinquieme += b.cinquiemesAbsents > 0;
    }
    qInfo("%d voûtes, %d positions : sans pièce %d (%d voûtes), deux pièces %d (%d), "
          "traversantes %d (%d, pire %.1f mm), pire coin %.2f mm, cinquièmes coins absents %d (%d)",
          voutes, total.positions, total.sansPiece, avecSansPiece, total.deuxPieces, avecDeux,
          total.traversantes, avecTraversante, total.pireTraversee * 1000, total.pireCoin * 1000,
          total.cinquiemesAbsents, avecCinquieme);
}

ENREGISTRER_TEST(TestDecoupeChevrons)
#include "tst_decoupeChevrons.moc"
