// The truncated rafters as solids: every plank holds every vertex of its
// piece, those between the faces included, and the 3D piece is the cut
// solid, checked against a model of the cut solids of its own.
#include "constructeursChevrons.h"
#include "formulaireVoute.h"
#include "lanceurTests.h"
#include "modeleSolide.h"
#include "vouteNidAbeille.h"

using namespace essaisVoute;
using namespace modeleSolide;

namespace {

// The seventeen values of the vault, for the messages.
QByteArray nom(const formulaire &f)
{
    QStringList v;
    for (double x : {double(f.type), f.beta, f.profondeur, f.hauteur, f.portee, f.rayon,
                     double(f.rangees), f.epaisseurChevron, f.retombeeChevron, f.epaisseurFaitiere,
                     f.retombeeFaitiere, f.epaisseurRive, f.epaisseurSabliere, f.decalageNoeud,
                     f.distanceNoeudFaitiere, f.distanceNoeudSabliere, f.distanceNoeudRiveGauche})
        v << QString::number(x);
    return "[" + v.join(",").toUtf8() + "]";
}

// What the model finds wrong with the truncated types of one vault, the
// worst of each in metres.
struct bilan
{
    int types = 0, planchesCourtes = 0, sommetsAbsents = 0, maillagesHors = 0;
    double pirePlanche = 0, pireSommet = 0, pireMaillage = 0;
    QByteArray premier;
};

constexpr double ecartAdmis = 0.00002;

void noter(bilan &b, double ecart, int &compte, double &pire, const QByteArray &ou)
{
    if (ecart > ecartAdmis) {
        ++compte;
        if (b.premier.isEmpty())
            b.premier = ou + " : " + QByteArray::number(ecart * 1000, 'f', 3) + " mm";
    }
    pire = std::max(pire, ecart);
}

bilan examiner(const vouteNidAbeille &v)
{
    bilan b;
    const voute m(v, 1);
    const repere rep(v);
    const vouteNidAbeille::standardExact standard = v.chevronExact();
    const double ret = v.retombeeChevron();
    const auto &types = v.typesChevronsTronques();
    for (int t = 0; t < types.size(); ++t) {
        const typeChevronTronque &type = types[t];
        const bool gauche = proprietes(type.genre).pencheAGauche;
        const QByteArray nom = "type " + QByteArray::number(t);
        ++b.types;
        // The plank: every vertex of the piece at every position.
        double court = 0;
        for (const typeChevronTronque::position &q : type.positions)
            for (const v3 &s : solideEn(m, gauche, q.rangee, q.colonne).sommets()) {
                const v3 p = rep.versPlanche(s);
                const double x = p.x - type.debutPlanche, y = p.y + ret;
                court = std::max({court, -x, x - type.D.x(), -y, y - ret});
            }
        noter(b, court, b.planchesCourtes, b.pirePlanche, nom + ", planche courte");
        // The timber list counts a whole board for each truncated rafter:
        // it holds the type's plank.
        noter(b, type.D.x() - v.longueurPlanche(), b.planchesCourtes, b.pirePlanche,
              nom + ", planche plus longue que celles du débit");
        if (type.positions.isEmpty())
            continue;

        // The 3D piece, in the standard rafter's board frame, mirrored for a
        // left-leaning type.
        const solide s = solideEn(m, gauche, type.positions[0].rangee, type.positions[0].colonne);
        maillage3D maillage;
        construireChevronTronque constructeur(&maillage, standard, type);
        if (constructeur.pieces.size() != 6)
            noter(b, 1, b.maillagesHors, b.pireMaillage, nom + ", pas six parties");
        qDeleteAll(constructeur.pieces);
        QVector<v3> sommets;
        double hors = 0;
        for (const QVector3D &p : maillage.sommets) {
            v3 q = d3(p);
            q.z = gauche ? -q.z : q.z;
            sommets << q;
            const v3 x = rep.versEspace(q);
            hors = std::max({hors, s.depassement(x), s.distanceAuBord(x)});
        }
        noter(b, hors, b.maillagesHors, b.pireMaillage, nom + ", maillage hors du solide");
        QVector<v3> attendus;
        for (const v3 &x : s.sommets())
            attendus << rep.versPlanche(x);
        noter(b, ecartCoins(attendus, sommets), b.sommetsAbsents, b.pireSommet,
              nom + ", sommet absent du 3D");
    }
    return b;
}

void verifier(const vouteNidAbeille &v, const QByteArray &cas)
{
    QVERIFY2(v.geometrieValide(), cas + " : " + v.texteErreurGeometrie().toUtf8());
    const bilan b = examiner(v);
    QVERIFY2(b.planchesCourtes == 0 && b.sommetsAbsents == 0 && b.maillagesHors == 0,
             cas + " : " + b.premier);
}

// Ordinary and wide-span vaults (planks up to 6.6 m long), with ridge-cut
// and sill-cut corner pieces, wedges and pieces cut across.
QVector<formulaire> grille()
{
    struct coupe
    {
        double hauteur, portee, rayon;
    };
    QVector<formulaire> r;
    for (int type : {0, 1, 2})
        for (const coupe &c :
             {coupe{4, 8, 7}, coupe{6, 12, 4}, coupe{2.5, 5, 4}, coupe{4, 5, 7.03}})
            for (double beta : {15.0, 35.0, 55.0})
                for (double profondeur : {1.5, 10.0})
                    for (int rangees : {2, 5, 12})
                        for (const std::array<double, 10> &bois :
                             {std::array<double, 10>{4, 20, 10, 20, 10, 4, 30, 5, 15, 5},
                              std::array<double, 10>{6, 30, 20, 20, 10, 10, 30, 5, 15, 5},
                              std::array<double, 10>{6, 30, 10, 20, 5, 4, 50, 20, 30, 40}}) {
                            std::array<double, 17> a = {double(type),   beta,     profondeur,
                                                        c.hauteur,      c.portee, c.rayon,
                                                        double(rangees)};
                            std::copy(bois.begin(), bois.end(), a.begin() + 7);
                            r << formulaireDe(a);
                        }
    return r;
}

} // namespace

class TestSolidesTronques : public QObject
{
    Q_OBJECT

private slots:
    void exemples_data();
    void exemples();
    void grilleDeVoutes();
};

void TestSolidesTronques::exemples_data()
{
    QTest::addColumn<formulaire>("valeurs");
    // A plank 13.7 mm short of its piece (type 9) and one 12.1 mm short
    // (type 10), whose type 3 missed a vertex 69 mm off its drawn edge;
    // a wedge drawn up to 1.7 mm inside its inner arc (type 5); the form's
    // vault.
    QTest::newRow("irrégulière, 2 rangées")
        << formulaireDe({2, 55, 10, 4, 5, 7.03, 2, 6, 30, 10, 20, 5, 4, 50, 20, 30, 40});
    QTest::newRow("avec faîtière, 5 rangées")
        << formulaireDe({0, 15, 1.5, 2.5, 5, 4, 5, 6, 30, 20, 20, 10, 10, 30, 5, 15, 5});
    QTest::newRow("coin en biseau")
        << formulaireDe({0, 15, 10, 2.5, 5, 4, 12, 6, 30, 20, 20, 10, 10, 10, 20, 30, 40});
    // Wedges that the cuts take off both faces (left row -2, column 5;
    // right row 0, column 0).
    QTest::newRow("coin entre les faces")
        << formulaireDe({0, 25, 4, 2.5, 5, 4, 12, 6, 30, 20, 20, 10, 10, 50, 20, 30, 40});
    QTest::newRow("coin épais entre les faces") << formulaireDe(
        {0, 35, 3.97, 1.84, 17.61, 0.58, 27, 39.6, 39.3, 182.6, 5.9, 80.9, 0.1, 0.2, 0.1, 0, 3.2});
    // A flat vault: 4 cm of rise over 11.5 m.
    QTest::newRow("4 cm de montée sur 11.5 m") << formulaireDe(
        {0, 36, 55.09, 0.04, 11.53, 31.68, 14, 0.2, 0.8, 2.1, 97.5, 4.8, 0.1, 0, 0, 1.4, 13.4});
    // A flat vault on an arc of 390 m, its rafters' arcs of 8.1 km: drawn from
    // single precision radii, a piece lay 0.29 mm off its solid.
    QTest::newRow("25 cm de montée sur 30.65 m")
        << formulaireDe({0, 76, 4.28, 0.25, 30.65, 0.09, 26, 55.2, 12.4, 245.5, 10.4, 0.3, 0.5, 0.1,
                         0.1, 12.4, 1.4});
    QTest::newRow("formulaire") << formulaire();
}

void TestSolidesTronques::exemples()
{
    QFETCH(formulaire, valeurs);
    vouteNidAbeille v;
    appliquer(v, valeurs);
    QVERIFY(v.nombreTypesChevronsTronques() > 0);
    verifier(v, nom(valeurs));
}

void TestSolidesTronques::grilleDeVoutes()
{
    bilan total;
    int voutes = 0;
    double planchePlusLongue = 0;
    for (const formulaire &f : grille()) {
        // As the values are given: a plank too narrow for them is refused.
        vouteNidAbeille v;
        appliquer(v, f);
        if (!v.geometrieValide())
            continue;
        ++voutes;
        const QByteArray cas = nom(v.parametres());
        const bilan b = examiner(v);
        QVERIFY2(b.planchesCourtes == 0 && b.sommetsAbsents == 0 && b.maillagesHors == 0,
                 cas + " : " + b.premier);
        total.types += b.types;
        total.pirePlanche = std::max(total.pirePlanche, b.pirePlanche);
        total.pireSommet = std::max(total.pireSommet, b.pireSommet);
        total.pireMaillage = std::max(total.pireMaillage, b.pireMaillage);
        planchePlusLongue = std::max(planchePlusLongue, v.longueurPlanche());
    }
    qInfo("%d voûtes, %d types, planches jusqu'à %.2f m : pire planche %.4f mm, pire sommet "
          "%.4f mm, pire maillage %.4f mm",
          voutes, total.types, planchePlusLongue, total.pirePlanche * 1000, total.pireSommet * 1000,
          total.pireMaillage * 1000);
    QVERIFY(planchePlusLongue > 1);
}

ENREGISTRER_TEST(TestSolidesTronques)
#include "tst_solidesTronques.moc"
