// Which lattice positions of the vault get a piece, checked against a model
// of its own: the standard rafter's faces drawn as polygons, turned and
// shifted to every position of the lattice's one turn round the arc's
// circle and cut face by face by the sill, ridge and edge planes. Every
// position holding wood has exactly one piece (a cut type or a whole
// rafter), no piece holds wood outside the vault, and a vault is refused
// for rafters coming round the arc exactly when some rafter holds wood
// beyond the seam opposite the arc's middle. Wood counts on the faces and
// between them, where the cuts take a wedge off both faces. The vaults include planks
// over a metre wide (up to 3.2 m) and arcs whose centre stands above the
// springing.
#include "formulaireVoute.h"
#include "issuesNommees.h"
#include "issuesVoute.h"
#include "lanceurTests.h"
#include "modeleDecoupe.h"
#include "modeleSolide.h"
#include "vouteNidAbeille.h"

#include <QMap>
#include <QRegularExpression>

using namespace essaisVoute;
using namespace modeleDecoupe;

namespace {

QByteArray nom(const formulaire &f)
{
    return nomDuFormulaire(f).toUtf8() + ", planches " + QByteArray::number(f.retombeeChevron)
           + " cm";
}

// The faces of the rafter at a position cut by the vault's planes, each
// moved toward the inside by `marge` (outward when negative).
std::array<polygone, 2> pieceAvecMarge(const modeleDecoupe::voute &m, bool gauche, int i, int j,
                                       double marge)
{
    std::array<polygone, 2> r = m.faces;
    for (plan q : m.plans(gauche, i, j)) {
        q.d -= marge;
        for (polygone &f : r)
            if (!f.isEmpty())
                f = couper(f, q);
    }
    return r;
}

bool tientDuBois(const modeleDecoupe::voute &m, const std::array<polygone, 2> &faces)
{
    for (const polygone &f : faces)
        if (f.size() >= 3 && aire(f, m.normale) > 1e-9)
            return true;
    return false;
}

// Whether the rafter at a position holds wood once the vault's planes are
// moved toward the inside by `marge` (outward when negative): on a face, or
// between its faces, where a wedge that the cuts take off both faces still
// has the vertices of a solid.
bool positionDeBois(const modeleDecoupe::voute &m, bool gauche, int i, int j, double marge)
{
    if (tientDuBois(m, pieceAvecMarge(m, gauche, i, j, marge)))
        return true;
    modeleSolide::solide s = modeleSolide::solideEn(m, gauche, i, j);
    for (int k = s.plans.size() - m.plans(gauche, i, j).size(); k < s.plans.size(); ++k)
        s.plans[k].d -= marge * len(s.plans[k].n);
    return s.sommets().size() >= 4;
}

// The model's lattice: for each lean, the rows whose node lies within half a
// turn of the arc's middle, and the columns whose rafters, within their
// reach of the node, can meet the depth between the edge beams.
struct reseau
{
    double milieu = 0, atteinte = 0;
    int i0 = 0, i1 = -1, j0 = 0, j1 = -1;

    reseau(const modeleDecoupe::voute &m, bool gauche)
    {
        const vouteNidAbeille &v = *m.v;
        const v3 n0 = d3(v.noeudReference());
        for (const polygone &f : m.faces)
            for (const sommet &s : f)
                atteinte = std::max(atteinte, len(s.p - n0));
        milieu = 0.5 * (v.angleDepart() + v.angleFin());
        const double t0 = m.angleNoeud(gauche, 0), da = v.pasAngulaire();
        i0 = int(std::ceil((milieu - M_PI - t0) / da));
        i1 = int(std::ceil((milieu + M_PI - t0) / da)) - 1;
        const double p0 = m.profondeurNoeud(gauche, 0), pz = v.pasProfondeur();
        j0 = int(std::floor((-atteinte - p0) / pz)) - 1;
        j1 = int(std::ceil((m.W + atteinte - p0) / pz)) + 1;
    }
};

// Whether the rafter of row i holds wood above the sill (and on the vault's
// side of the ridge) beyond the seam opposite the arc's middle, on the side
// of its node: the quarter of space between the seam's half-plane through
// the arc axis and the square half-plane on its side.
bool boisAuDelaDeLaCouture(const modeleDecoupe::voute &m, const reseau &r, bool gauche, int i)
{
    const vouteNidAbeille &v = *m.v;
    const double t = m.angleNoeud(gauche, i);
    if (std::abs(t - r.milieu) <= M_PI_2)
        return false;
    const double phi = t - v.angleNoeudSabliere();
    const double a = r.milieu + M_PI - phi, sens = t > r.milieu ? 1.0 : -1.0;
    const v3 centre{v.centreArc().x(), v.centreArc().y(), 0};
    const v3 u{std::cos(a), std::sin(a), 0}, n{-sens * std::sin(a), sens * std::cos(a), 0};
    QVector<plan> plans = m.plans(gauche, i, 0).mid(2);
    plans << plan{u, -dot(u, centre) - 1e-4} << plan{n, -dot(n, centre) - 1e-4};
    std::array<polygone, 2> faces = m.faces;
    for (const plan &q : plans)
        for (polygone &f : faces)
            if (!f.isEmpty())
                f = couper(f, q);
    return tientDuBois(m, faces);
}

// What the model finds wrong with the positions of one vault.
struct bilan
{
    int positionsDeBois = 0;
    int sansPiece = 0, plusieurs = 0, horsDuBois = 0, dehors = 0;
    double pireDehors = 0;
    bool couture = false;
    QByteArray premiereFaute;

    void faute(int &compte, const QByteArray &quoi)
    {
        ++compte;
        if (premiereFaute.isEmpty())
            premiereFaute = quoi;
    }
};

bilan examiner(const vouteNidAbeille &v)
{
    bilan b;
    const modeleDecoupe::voute m(v);
    const QVector<typeChevronTronque> &types = v.typesChevronsTronques();
    for (bool gauche : {false, true}) {
        const reseau r(m, gauche);
        QMap<QPair<int, int>, QVector<int>> places;
        for (int t = gauche ? v.nombreTypesDroite() : 0;
             t < (gauche ? types.size() : v.nombreTypesDroite()); ++t)
            for (const typeChevronTronque::position &q : types[t].positions)
                places[{q.rangee, q.colonne}] << t;
        const int a0 = gauche ? v.premierArcGauche() : v.premierArcDroite();
        const int na = gauche ? v.positionsArcGauche() : v.positionsArcDroite();
        const int p0 = gauche ? v.premiereProfondeurGauche() : v.premiereProfondeurDroite();
        const int np = gauche ? v.positionsProfondeurGauche() : v.positionsProfondeurDroite();
        for (int i = r.i0; i <= r.i1; ++i) {
            b.couture = b.couture || boisAuDelaDeLaCouture(m, r, gauche, i);
            for (int j = r.j0; j <= r.j1; ++j) {
                const QVector<int> ici = places.take({i, j});
                const bool entier = i >= a0 && i < a0 + na && j >= p0 && j < p0 + np;
                const int nombre = ici.size() + (entier ? 1 : 0);
                const QByteArray ou = QByteArray(gauche ? "gauche" : "droite") + ", rangée "
                                      + QByteArray::number(i) + ", colonne "
                                      + QByteArray::number(j);
                const bool bois = positionDeBois(m, gauche, i, j, 1e-4);
                b.positionsDeBois += bois ? 1 : 0;
                if (bois && nombre == 0)
                    b.faute(b.sansPiece, ou + " : du bois sans pièce");
                if (nombre > 1)
                    b.faute(b.plusieurs, ou + " : plusieurs pièces");
                if (nombre > 0 && !positionDeBois(m, gauche, i, j, -1e-4))
                    b.faute(b.horsDuBois, ou + " : une pièce sans bois");
                // Every corner of the piece (of the whole rafter) within
                // every plane.
                QVector<v3> coins;
                if (entier)
                    for (const polygone &f : m.faces)
                        for (const sommet &s : f)
                            coins << s.p;
                for (int t : ici)
                    for (const QVector3D &c : types[t].coins)
                        coins << d3(c);
                double d = 0;
                for (const plan &q : m.plans(gauche, i, j))
                    for (const v3 &c : coins)
                        d = std::max(d, -valeur(q, c));
                b.pireDehors = std::max(b.pireDehors, d);
                if (d > 0.0005)
                    b.faute(b.dehors, ou + " : dehors de " + QByteArray::number(d));
            }
        }
        // A piece counted where the model's lattice has no position.
        for (auto p = places.begin(); p != places.end(); ++p)
            b.faute(b.plusieurs, QByteArray("pièce hors du réseau, rangée ")
                                     + QByteArray::number(p.key().first) + ", colonne "
                                     + QByteArray::number(p.key().second));
    }
    return b;
}

void verifier(const vouteNidAbeille &v, const bilan &b, const QByteArray &cas)
{
    QVERIFY2(v.geometrieValide(), cas + " : " + v.texteErreurGeometrie().toUtf8());
    QVERIFY2(!b.couture, cas + " : du bois au-delà de la couture");
    QVERIFY2(b.sansPiece == 0 && b.plusieurs == 0 && b.horsDuBois == 0 && b.dehors == 0,
             cas + " : " + b.premiereFaute);
}

// A refusal for rafters coming round the arc, or cut in several pieces,
// names a change of the form's boxes (often the plank width or the rows):
// entered as the tab does, it builds, and the vault then passes the model.
formulaire verifierChangement(const vouteNidAbeille &v, const formulaire &f, const QByteArray &cas)
{
    const QString texte = v.texteErreurGeometrie();
    const issueLue<formulaire> lue = lireIssue(boitesIssueVoute(f.type), f, texte);
    [&] {
        QVERIFY2(lue.fautes.isEmpty(),
                 cas + " : " + lue.fautes.join(QStringLiteral("\n")).toUtf8());
        QVERIFY2(causeRefusVoute(lue.valeurs, f.retombeeChevron).isEmpty(),
                 cas + " : " + texte.toUtf8());
        vouteNidAbeille w;
        appliquerCommeLOnglet(w, lue.valeurs);
        verifier(w, examiner(w), cas + ", changée");
    }();
    return lue.valeurs;
}

} // namespace

class TestPositionsChevrons : public QObject
{
    Q_OBJECT

private slots:
    void exemples();
    void grille();
    void coinsEntreLesFaces();
};

void TestPositionsChevrons::exemples()
{
    // The form's vault.
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaire());
        verifier(v, examiner(v), "formulaire");
    }
    // A wide plank on a vault without ridge: the row past the far sill (right
    // row 2) lies beyond the lattice's turn and has no piece (it was one cut
    // at the left edge beam only, 2.71 m under the sill top).
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(
            v, formulaireDe({1, 15, 4, 6, 8, 4, 2, 4, 319.0, 20, 20, 10, 10, 10, 5, 15, 5}));
        verifier(v, examiner(v), "planche de 3.19 m");
        QVERIFY(typesEn(v, false, 2, 0).isEmpty());
    }
    // The arc's centre above the springing: rafters whose corners all lie
    // below the springing's angle hold wood above the sill with their inner
    // edge (16 positions had none), and right row -1, column 0 holds a piece
    // of 21 cm.
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(
            v, formulaireDe({0, 35, 10, 4, 5, 4, 12, 3, 15, 10, 20, 5, 4, 10, 20, 30, 40}));
        const bilan b = examiner(v);
        verifier(v, b, "centre au-dessus de la naissance");
        QVERIFY(!typesEn(v, false, -1, 13).isEmpty());
    }
    {
        vouteNidAbeille v;
        appliquerCommeLOnglet(
            v, formulaireDe({2, 25, 1.5, 6, 5, 3.55, 12, 6, 30, 20, 20, 10, 10, 50, 20, 30, 40}));
        verifier(v, examiner(v), "pièce de 21 cm");
        const QVector<int> ici = typesEn(v, false, -1, 0);
        QCOMPARE(ici.size(), 1);
        const typeChevronTronque &t = v.typesChevronsTronques()[ici[0]];
        QVERIFY2(std::abs(t.C.x() - 0.21) < 0.01, qPrintable(QString::number(t.C.x())));
    }
    // Wedges that the cuts take off both faces, between the sill and the
    // right edge beam (left row -2, column 5, 37 to 55 mm long) and on a
    // wide flat irregular vault (right row 0, column 0, 23 cm long): each
    // has its piece, a type whose corners are those of its highest and its
    // lowest sections, within the board's thickness.
    struct coin
    {
        std::array<double, 17> valeurs;
        bool gauche;
        int rangee, colonne;
    };
    for (const coin &c :
         {coin{{0, 25, 4, 2.5, 5, 4, 12, 6, 30, 20, 20, 10, 10, 50, 20, 30, 40}, true, -2, 5},
          coin{{0, 35, 3.97, 1.84, 17.61, 0.58, 27, 39.6, 39.3, 182.6, 5.9, 80.9, 0.1, 0.2, 0.1, 0,
                3.2},
               false,
               0,
               0}}) {
        vouteNidAbeille v;
        appliquer(v, formulaireDe(c.valeurs));
        const QByteArray cas =
            "coin " + QByteArray::number(c.rangee) + ", " + QByteArray::number(c.colonne);
        verifier(v, examiner(v), cas);
        const QVector<int> ici = typesEn(v, c.gauche, c.rangee, c.colonne);
        QCOMPARE(ici.size(), 1);
        const typeChevronTronque &t = v.typesChevronsTronques()[ici[0]];
        QCOMPARE(t.faceVide, typeChevronTronque::deuxFacesVides);
        const float e2 = float(v.demiEpaisseurChevron());
        for (const QVector3D &p : t.coinsPlanche())
            QVERIFY2(std::abs(p.z()) < e2, cas);
        QVERIFY2(t.D.x() > 0.03f, cas);
    }
    // Flat vaults whose rafters' radii reach kilometres: no piece lies
    // below the sill (by up to 93 mm when the standard rafter was worked out
    // in single precision).
    for (const auto &valeurs :
         {std::array<double, 17>{0, 36, 5, 0.04, 11.53, 31.68, 14, 0.2, 0.8, 2.1, 97.5, 4.8, 0.1, 0,
                                 0, 1.4, 13.4},
          std::array<double, 17>{0, 76, 4.28, 0.25, 30.65, 0.09, 26, 55.2, 12.4, 245.5, 10.4, 0.3,
                                 0.5, 0.1, 0.1, 12.4, 1.4}}) {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaireDe(valeurs));
        verifier(v, examiner(v), "voûte plate de " + QByteArray::number(valeurs[4]) + " m");
    }
    // Planks 3.2 m wide: the standard rafter's cut lines given one length
    // left its inner corners WB and VC 27 mm and 15 mm off the inner arc,
    // and a piece that kept such a corner lay 11 mm (left row 0, column 0)
    // and 1.9 mm (right row 1, column 2) outside the vault.
    for (const auto &valeurs :
         {std::array<double, 17>{0, 15, 4, 4, 8, 4, 2, 4, 320, 10, 20, 10, 4, 30, 5, 15, 5},
          std::array<double, 17>{1, 15, 4, 4, 8, 4, 2, 4, 320, 10, 20, 10, 4, 30, 5, 15, 5}}) {
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, formulaireDe(valeurs));
        verifier(v, examiner(v), "planches de 3.2 m, type " + QByteArray::number(valeurs[0]));
    }
    // Planks so wide that the rafters' inner edge passes above the sill
    // under the arc: the lattice would come round onto itself. The refusal
    // names the nearest change that builds: a step of its box back toward
    // the typed value is refused again.
    {
        const formulaire f =
            formulaireDe({1, 15, 0.5, 6, 5, 3.55, 12, 6, 320, 20, 20, 10, 10, 10, 5, 15, 5});
        vouteNidAbeille v;
        appliquerCommeLOnglet(v, f);
        QVERIFY(!v.geometrieValide());
        QVERIFY2(v.texteErreurGeometrie().contains(QStringLiteral("en feraient le tour")),
                 v.texteErreurGeometrie().toUtf8());
        const formulaire change = verifierChangement(v, f, "tour de l'arc");
        const QVector<champIssue<formulaire>> boites = boitesIssueVoute(f.type);
        int changees = 0;
        for (const champIssue<formulaire> &b : boites) {
            const double typee = b.lire(f), trouvee = b.lire(change);
            if (typee == trouvee)
                continue;
            ++changees;
            formulaire plusPres = change;
            b.ecrire(plusPres,
                     b.boite.valeur(trouvee + (typee > trouvee ? 1 : -1) * b.boite.pas()));
            QVERIFY2(!causeRefusVoute(plusPres, f.retombeeChevron).isEmpty(),
                     v.texteErreurGeometrie().toUtf8());
        }
        QCOMPARE(changees, 1);
    }
}

void TestPositionsChevrons::grille()
{
    // Sections (height, span, radius): two arcs whose centre stands above
    // the springing, and a flat irregular one (the ordinary vaults are
    // checked over a grid of their own).
    struct section
    {
        double hauteur, portee, rayon;
    };
    // Timber (rafter thickness and plank width, ridge, edge beam, sill,
    // node offset and distances), in centimetres.
    using bois = std::array<double, 10>;
    const bois ordinaire = {4, 20, 10, 20, 10, 4, 30, 5, 15, 5};
    const bois fin = {4, 20, 20, 20, 10, 10, 10, 2, 5, 60};
    const bois large = {4, 150, 10, 20, 10, 4, 30, 5, 15, 5};
    const bois tresLarge = {4, 320, 10, 20, 10, 4, 30, 5, 15, 5};
    int construites = 0, refusees = 0, positions = 0;
    double pire = 0;
    for (int type : {0, 1, 2})
        for (const section &s : {section{6, 8, 4}, section{6, 5, 3.55}, section{4, 5, 7.03}})
            for (double beta : {15.0, 45.0})
                for (int rangees : {2, 5, 12})
                    for (const bois &b : {ordinaire, fin, large, tresLarge}) {
                        const formulaire f = formulaireDe(
                            {double(type), beta, 4, s.hauteur, s.portee, s.rayon, double(rangees),
                             b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9]});
                        vouteNidAbeille v;
                        appliquerCommeLOnglet(v, f);
                        const QString raison = v.texteErreurGeometrie();
                        if (!v.geometrieValide()) {
                            ++refusees;
                            if (raison.contains(QStringLiteral("plusieurs morceaux"))
                                || raison.contains(QStringLiteral("feraient le tour")))
                                verifierChangement(v, v.parametres(), nom(f));
                            continue;
                        }
                        ++construites;
                        const bilan r = examiner(v);
                        verifier(v, r, nom(f));
                        positions += r.positionsDeBois;
                        pire = std::max(pire, r.pireDehors);
                    }
    qInfo("%d voûtes construites, %d refusées, %d positions de bois, pire dépassement %.3f mm",
          construites, refusees, positions, pire * 1000);
}

// Rafters 40 cm thick and up to 6 cm thick with long node offsets, where
// the cuts of a sill, the ridge or an edge beam often take a wedge off both
// faces of a rafter: every position whose wood lies between the faces has
// its piece.
void TestPositionsChevrons::coinsEntreLesFaces()
{
    struct section
    {
        double hauteur, portee, rayon;
    };
    using bois = std::array<double, 10>;
    int construites = 0, entreLesFaces = 0;
    for (int type : {0, 1, 2})
        for (const section &s : {section{2.5, 5, 4}, section{4, 5, 7.03}, section{1.84, 17.61, 9}})
            for (double beta : {15.0, 25.0, 35.0})
                for (int rangees : {5, 12})
                    for (const bois &b :
                         {bois{6, 30, 20, 20, 10, 10, 50, 20, 30, 40},
                          bois{39.6, 39.3, 182.6, 5.9, 80.9, 0.1, 0.2, 0.1, 0, 3.2}}) {
                        const formulaire f = formulaireDe(
                            {double(type), beta, 4, s.hauteur, s.portee, s.rayon, double(rangees),
                             b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9]});
                        vouteNidAbeille v;
                        appliquer(v, f);
                        if (!v.geometrieValide())
                            continue;
                        ++construites;
                        verifier(v, examiner(v), nom(f));
                        for (const typeChevronTronque &t : v.typesChevronsTronques())
                            entreLesFaces += t.faceVide == typeChevronTronque::deuxFacesVides;
                    }
    qInfo("%d voûtes construites, %d types de coins entre les faces", construites, entreLesFaces);
    QVERIFY(entreLesFaces > 0);
}

ENREGISTRER_TEST(TestPositionsChevrons)
#include "tst_positionsChevrons.moc"
