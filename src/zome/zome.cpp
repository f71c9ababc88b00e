#include "zome.h"

#include "issuesZome.h"

#include "geometrie.h"
#include "rapport.h"

#include <QMatrix4x4>
#include <QObject>
#include <algorithm>
#include <cmath>

using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

bool estFini(double v)
{
    return std::isfinite(v);
}

bool estFini(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool estFini(const rangeeZome &r)
{
    for (double v : {r.diagonaleVerticale, r.diagonaleHorizontale, r.anglePointeHorizontale,
                     r.anglePointeVerticale, r.angleInclinaisonLame, r.longueurL1, r.longueurL2,
                     r.longueurL3, r.longueurBrute, r.angleBetaHaut, r.angleBetaBas, r.angleOmega})
        if (!estFini(v))
            return false;
    return estFini(r.centreFace) && estFini(r.normale) && estFini(r.orientation.vector())
           && estFini(double(r.orientation.scalar()));
}

double cotangente(double x)
{
    return 1.0 / std::tan(x);
}

// v divided by its length in double precision. The toolkit's own
// normalisation gives the zero vector below a squared length of 1e-12,
// which the cross product of the sides of a face a few millimetres across
// falls under; only a true zero vector gives no direction (not a number).
QVector3D unitaire(const QVector3D &v)
{
    const double longueur = std::hypot(double(v.x()), double(v.y()), double(v.z()));
    return QVector3D(float(v.x() / longueur), float(v.y() / longueur), float(v.z() / longueur));
}

// The vertex of ring `anneau` at azimuth `azimut`, at the ring's radius
// (sommet) or at the radius of its sides' midpoints (milieu), lowered by
// `abaissement`.
QVector3D pointAnneau(const anneauZome &anneau, double rayon, double azimut, double abaissement)
{
    return QVector3D(float(rayon * std::cos(azimut)), float(rayon * std::sin(azimut)),
                     float(anneau.z - abaissement));
}

QVector3D sommet(const anneauZome &anneau, double azimut, double abaissement)
{
    return pointAnneau(anneau, anneau.rayonCirconscrit, azimut, abaissement);
}

QVector3D milieu(const anneauZome &anneau, double azimut, double abaissement)
{
    return pointAnneau(anneau, anneau.rayonInscrit, azimut, abaissement);
}

} // namespace

proprietesMethodeZome proprietesMethode(int methode)
{
    switch (methode) {
    case methodeLosanges:
        return {true, "losanges", true};
    case methodeSimple:
        return {true, "simple", false};
    }
    return {false, "", false};
}

double borneNombreFormeZome(int nombreOrdre)
{
    return 1.0 / std::tan(PI / nombreOrdre) + 0.2;
}

correctionZome verifierOrdreZome(int nombreOrdre)
{
    correctionZome c;
    if (nombreOrdre >= 3)
        return c;
    c.necessaire = true;
    c.valeur = 3;
    c.titre = QObject::tr("Nombre d'ordre trop petit");
    c.texte =
        QObject::tr("Le nombre d'ordre, c'est à dire le nombre de losanges par rangée, doit être "
                    "au moins égal à 3.");
    return c;
}

correctionZome verifierRangeesZome(int rangees, int nombreOrdre)
{
    correctionZome c;
    if (rangees <= nombreOrdre)
        return c;
    c.necessaire = true;
    c.valeur = nombreOrdre;
    c.titre = QObject::tr("Nombre de rangées trop grandes");
    c.texte =
        QObject::tr("Le nombre de rangées ne peut être supérieur au nombre d'ordre, c'est à dire "
                    "dans notre cas")
        + QStringLiteral(" ") + rapport::nombre(nombreOrdre, 0) + QStringLiteral(".");
    return c;
}

double plusPetitNombreFormeZome(int nombreOrdre)
{
    // The box holds two decimals: the nearest two-decimal value may lie
    // below the bound, the next one up never does.
    const double borne = borneNombreFormeZome(nombreOrdre);
    double centiemes = std::round(borne * 100.0);
    if (centiemes / 100.0 < borne)
        centiemes += 1.0;
    return centiemes / 100.0;
}

QString texteBorneNombreFormeZome(int nombreOrdre)
{
    return QObject::tr("au moins égal à") + QStringLiteral(" ")
           + rapport::nombre(plusPetitNombreFormeZome(nombreOrdre), 2);
}

correctionZome verifierNombreFormeZome(double nombreForme, int nombreOrdre)
{
    correctionZome c;
    // Below three faces the bound means nothing: the order check raises
    // the order first.
    if (nombreOrdre < 3)
        return c;
    if (!(nombreForme < borneNombreFormeZome(nombreOrdre)))
        return c;
    c.necessaire = true;
    c.valeur = plusPetitNombreFormeZome(nombreOrdre);
    c.titre = QObject::tr("Nombre de forme trop petit");
    c.texte = QObject::tr("Le nombre de forme, dans notre cas, doit être") + QStringLiteral(" ")
              + texteBorneNombreFormeZome(nombreOrdre) + QStringLiteral(".");
    return c;
}

namespace {

bool construit(const parametresZome &p)
{
    return causeRefusZome(p).isEmpty();
}

// The check's correction `c` of a box (its range and decimals), replaced,
// when the zome from `p` with the check's value is refused once `suite`
// has run, by the value nearest it on the side `sens` with which it is
// built; the text then says so.
correctionZome corrigerVersConstruit(correctionZome c, const parametresZome &p,
                                     const boiteIssue &boite, int sens,
                                     const std::function<void(parametresZome &, double)> &ecrire,
                                     const std::function<parametresZome(parametresZome)> &suite)
{
    if (!c.necessaire)
        return c;
    auto tient = [&](double v) {
        parametresZome q = p;
        ecrire(q, v);
        return construit(suite(q));
    };
    if (tient(c.valeur))
        return c;
    rechercheIssue recherche({boite}, {c.valeur},
                             [](const QVector<double> &) { return QString(); });
    const double v = recherche.chercher(0, {c.valeur}, sens, tient);
    if (!std::isfinite(v))
        return c;
    c.texte += QStringLiteral(" ") + QObject::tr("Il est mis à") + QStringLiteral(" ")
               + boite.texte(v) + QStringLiteral(", ")
               + QObject::tr("la valeur la plus proche avec laquelle le zome se construit")
               + QStringLiteral(".");
    c.valeur = v;
    return c;
}

// The shape number that the tab's check sets from `p`, or p's own.
parametresZome apresForme(parametresZome p)
{
    const correctionZome c = verifierNombreFormeZome(p);
    if (c.necessaire)
        p.nombreForme = c.valeur;
    return p;
}

// The rows, then the shape number, that the tab's checks set from `p`.
parametresZome apresRangees(parametresZome p)
{
    const correctionZome c = verifierRangeesZome(p);
    if (c.necessaire)
        p.rangees = int(c.valeur);
    return apresForme(p);
}

} // namespace

correctionZome verifierOrdreZome(const parametresZome &p)
{
    return corrigerVersConstruit(
        verifierOrdreZome(p.nombreOrdre), p, {3, 99, 0, nullptr}, 1,
        [](parametresZome &q, double v) { q.nombreOrdre = int(v); }, apresRangees);
}

correctionZome verifierRangeesZome(const parametresZome &p)
{
    // The shape number's correction follows with the bound alone: the
    // search of a shape that builds is the shape check's own.
    return corrigerVersConstruit(
        verifierRangeesZome(p.rangees, p.nombreOrdre), p, {2, 50, 0, nullptr}, -1,
        [](parametresZome &q, double v) { q.rangees = int(v); },
        [](parametresZome q) {
            const correctionZome c = verifierNombreFormeZome(q.nombreForme, q.nombreOrdre);
            if (c.necessaire)
                q.nombreForme = c.valeur;
            return q;
        });
}

correctionZome verifierNombreFormeZome(const parametresZome &p)
{
    return corrigerVersConstruit(
        verifierNombreFormeZome(p.nombreForme, p.nombreOrdre), p, {0, 99.99, 2, nullptr}, 1,
        [](parametresZome &q, double v) { q.nombreForme = v; }, [](parametresZome q) { return q; });
}

zome::zome() = default;

void zome::setParametres(int methodeChoisie, int ordre, double forme, double echelleM,
                         int nombreRangees, double epaisseurCm, double retombeeCm)
{
    saisie = {methodeChoisie, ordre, forme, echelleM, nombreRangees, epaisseurCm, retombeeCm};
    methode = methodeChoisie;
    nombreOrdre = ordre;
    nombreForme = forme;
    echelle = echelleM;
    rangees = nombreRangees;
    epaisseur = epaisseurCm / 100.0;
    retombee = retombeeCm / 100.0;
    calculer();
}

void zome::setParametres(const parametresZome &p)
{
    setParametres(p.methode, p.nombreOrdre, p.nombreForme, p.echelle, p.rangees, p.epaisseurCm,
                  p.retombeeCm);
}

bool zome::geometrieValide() const
{
    return etat == ZomeValide;
}

zome::EtatZome zome::etatZome() const
{
    return etat;
}

QString zome::messageZome() const
{
    const QString raison = raisonDuRefus();
    if (raison.isEmpty())
        return raison;
    if (!issueCherchee) {
        issue = chercherIssueZome(saisie).phrase;
        issueCherchee = true;
    }
    if (issue.isEmpty())
        return raison;
    return raison + QStringLiteral(" ") + QObject::tr("Le zome se construit par exemple avec")
           + QStringLiteral(" ") + issue + QStringLiteral(".");
}

QString zome::raisonDuRefus() const
{
    switch (etat) {
    case ZomeValide:
        return QString();
    case OrdreTropPetit:
        return QObject::tr(
            "Le zome ne peut pas être construit : il faut au moins 3 losanges par rangée.");
    case RangeesImpossibles:
        return QObject::tr(
            "Le zome ne peut pas être construit : il faut au moins 2 rangées, et pas plus "
            "que le nombre d'ordre.");
    case EchelleNulle:
        return QObject::tr(
            "Le zome ne peut pas être construit : l'échelle doit être supérieure à 0.");
    case FormeTropPetite:
        // The zome has no height at cot(PI / n) and below; the bound said
        // is the one the tab's check sets, in its warning's words.
        return QObject::tr(
                   "Le zome ne peut pas être construit : avec ce nombre d'ordre, le nombre de "
                   "forme doit être")
               + QStringLiteral(" ") + texteBorneNombreFormeZome(nombreOrdre)
               + QObject::tr(" pour que le zome ait une hauteur.");
    case ChevronsImpossibles:
        return QObject::tr(
            "Les losanges ne peuvent pas être construits : les planches sont trop épaisses "
            "ou trop larges pour ces losanges.");
    case ResultatsNonFinis:
        return QObject::tr("Le zome ne peut pas être calculé avec ces valeurs.");
    }
    return QString();
}

void zome::reinitialiserResultats()
{
    issueCherchee = false;
    issue.clear();
    hauteurTotale = 0.0;
    diametreInscrit = 0.0;
    diametreCirconscrit = 0.0;
    coteLosange = 0.0;
    montee = 0.0;
    coteLosangeInterieur = 0.0;
    monteeInterieure = 0.0;
    hauteurInterieure = 0.0;
    echelleInterieure = 0.0;
    profilExterieur.clear();
    profilInterieur.clear();
    rangeesInterieures.clear();
    rangeesExterieures.clear();
}

zome::EtatZome zome::verifierParametres() const
{
    if (nombreOrdre < 3)
        return OrdreTropPetit;
    if (rangees < 2 || rangees > nombreOrdre)
        return RangeesImpossibles;
    if (!(echelle > 0.0) || !estFini(echelle))
        return EchelleNulle;
    const double cot = cotangente(PI / nombreOrdre);
    if (!(nombreForme * nombreForme - cot * cot > 0.0) || !(nombreForme > 0.0))
        return FormeTropPetite;
    return ZomeValide;
}

void zome::calculer()
{
    reinitialiserResultats();
    etat = verifierParametres();
    if (etat != ZomeValide)
        return;

    const int n = nombreOrdre;
    const double k = nombreForme;
    const double l = echelle;
    const double cot = cotangente(PI / n);

    coteLosange = l * std::sqrt(k * k + 1) * 0.5;
    montee = l * std::sqrt(k * k - cot * cot) * 0.5;
    hauteurTotale = montee * rangees;
    calculerProfil(profilExterieur, hauteurTotale, l, montee);
    calculerFaces(rangeesExterieures, profilExterieur, 0.0, false);

    diametreInscrit = 2 * profilExterieur[rangees - 1].rayonInscrit;
    diametreCirconscrit = 2 * profilExterieur[rangees - 1].rayonCirconscrit;

    // Only the frames stand on the inner surface: the bar method neither
    // computes nor checks it.
    const bool cadres = proprietesMethode(methode).cadres;
    EtatZome final = ZomeValide;
    if (cadres)
        final = calculerSurfaceInterieure();

    // The last row of a zome closed at the bottom has no width: it
    // describes no face and no rafter, and nothing reads it.
    if (rangees == nombreOrdre) {
        rangeesExterieures.last() = rangeeZome();
        if (!rangeesInterieures.isEmpty())
            rangeesInterieures.last() = rangeeZome();
    }

    if (final == ZomeValide && !resultatsFinis())
        final = ResultatsNonFinis;
    if (final == ZomeValide && cadres && !chevronsConstructibles())
        final = ChevronsImpossibles;
    if (final != ZomeValide) {
        reinitialiserResultats();
        etat = final;
    }
}

// The inner surface is the zome of the same n, k and r whose apex lies
// lower by the depth measured square to the first-row faces. A depth that
// leaves it no height leaves the frames no room.
zome::EtatZome zome::calculerSurfaceInterieure()
{
    const double k = nombreForme;
    const double cot = cotangente(PI / nombreOrdre);
    hauteurInterieure = hauteurTotale - retombee * k * std::tan(PI / nombreOrdre);
    if (!(hauteurInterieure > 0.0))
        return ChevronsImpossibles;
    echelleInterieure = 2 * hauteurInterieure / (rangees * std::sqrt(k * k - cot * cot));
    coteLosangeInterieur = std::sqrt(k * k + 1) * echelleInterieure * 0.5;
    monteeInterieure = std::sqrt(k * k - cot * cot) * echelleInterieure * 0.5;
    calculerProfil(profilInterieur, hauteurInterieure, echelleInterieure, monteeInterieure);
    calculerFaces(rangeesInterieures, profilInterieur, hauteurInterieure / 2, true);
    calculerChevrons();
    calculerAnglesBeta();
    return ZomeValide;
}

// Ring 0 is the apex; ring 1 is the regular n-gon whose side is the scale;
// each further ring follows from the rhombi's diagonals bisecting each
// other: the midpoint of a rhombus's horizontal diagonal (on ring i - 1)
// is that of its vertical one (rings i - 2 and i, same azimuth).
void zome::calculerProfil(QVector<anneauZome> &profil, double H, double l, double m) const
{
    const double c = std::cos(PI / nombreOrdre);
    profil.resize(rangees + 1);
    profil[0] = {0.0, 0.0, H};
    profil[1].z = H - m;
    profil[1].rayonInscrit = l / (2 * std::tan(PI / nombreOrdre));
    profil[1].rayonCirconscrit = profil[1].rayonInscrit / c;
    for (int i = 2; i <= rangees; ++i) {
        anneauZome &a = profil[i];
        a.z = H - i * m;
        a.rayonCirconscrit =
            i == 2 ? 2 * profil[1].rayonInscrit
                   : profil[i - 2].rayonCirconscrit
                         + 2 * (profil[i - 1].rayonInscrit - profil[i - 2].rayonCirconscrit);
        a.rayonInscrit = c * a.rayonCirconscrit;
    }
}

// The face of each row whose top vertex lies at azimuth PI / n (even rows)
// or 0 (odd rows), on the profile lowered by `abaissement`: diagonals, tip
// angles, reference point, normal, frame and angle with the vertical.
void zome::calculerFaces(QVector<rangeeZome> &resultat, const QVector<anneauZome> &profil,
                         double abaissement, bool interieure) const
{
    const double pas = PI / nombreOrdre;
    const int r = rangees;
    resultat.resize(r);
    for (int j = 0; j < r; ++j) {
        rangeeZome &f = resultat[j];
        const double a = estPair(j) ? pas : 0.0;
        const QVector3D p = milieu(profil[j + 1], a, abaissement);
        const QVector3D S = sommet(profil[j + 1], a + pas, abaissement);
        const QVector3D T = sommet(profil[j], a, abaissement);
        const QVector3D B =
            j + 1 < r ? sommet(profil[j + 2], a, abaissement) : milieu(profil[r], a, abaissement);
        const QVector3D versCote = S - p, versHaut = T - p;
        f.centreFace = p;
        f.normale = unitaire(QVector3D::crossProduct(versCote, versHaut));
        f.angleOmega = angleEntreVecteurs(f.normale, QVector3D(0, 0, -1));
        QMatrix4x4 repere;
        repere.setColumn(0, QVector4D(unitaire(versCote), 0));
        repere.setColumn(1, QVector4D(unitaire(versHaut), 0));
        repere.setColumn(2, QVector4D(f.normale, 0));
        f.orientation = quaternionDepuisMatrice(repere);
        f.diagonaleHorizontale = (sommet(profil[j + 1], a - pas, abaissement) - S).length();
        f.diagonaleVerticale = (T - B).length();
        f.anglePointeHorizontale = 2 * std::atan(f.diagonaleVerticale / f.diagonaleHorizontale);
        f.anglePointeVerticale = PI - f.anglePointeHorizontale;
    }
    // A triangle's tip angles: the outer record keeps its base angle and
    // its apex angle; the inner one keeps the corner angle of the rhombus
    // of which the triangle is the upper half, for the rafter cuts.
    if (estRangeeTriangles(r - 1)) {
        rangeeZome &t = resultat[r - 1];
        const double base = std::atan(2 * t.diagonaleVerticale / t.diagonaleHorizontale);
        t.anglePointeHorizontale = interieure ? 2 * base : base;
        t.anglePointeVerticale = interieure ? PI - 2 * base : (PI_SUR_2 - base) + (PI_SUR_2 - base);
    }
}

// The rafters of each inner row's frame, e thick in the frame's plane,
// measured on their outer edge between their end cuts.
void zome::calculerChevrons()
{
    const double e = epaisseur;
    for (int j = 0; j < rangees; ++j) {
        rangeeZome &f = rangeesInterieures[j];
        const bool triangle = estRangeeTriangles(j);
        f.angleInclinaisonLame = std::abs(f.anglePointeHorizontale - PI_SUR_2);
        f.longueurL1 = coteLosangeInterieur - e / std::cos(f.anglePointeHorizontale - PI_SUR_2);
        f.longueurBrute = f.longueurL1 + e * std::tan(f.angleInclinaisonLame);
        f.longueurL3 = f.diagonaleHorizontale - 2 * e / std::sin(0.5 * f.anglePointeHorizontale);
        f.longueurL2 =
            f.diagonaleVerticale - (triangle ? 1 : 2) * e / std::sin(0.5 * f.anglePointeVerticale);
        if (triangle)
            calculerChevronsTriangle(f);
    }
}

// The two side rafters of a triangle differ: the left one (L1) stops under
// the apex against the right one's inner face, e / sin(apex) short of the
// side; the right one (L1') runs along the whole side to the apex, where
// its tip is cut along the left rafter's outer face, which reaches beyond
// the apex along the rafter by -e cot(apex) when that angle is obtuse. The
// right rafter is the longer board: both boards are cut to its raw length.
void zome::calculerChevronsTriangle(rangeeZome &f) const
{
    const double e = epaisseur;
    const double pointe = f.anglePointeVerticale;
    f.longueurL1Prime = coteLosangeInterieur;
    f.longueurBrute =
        coteLosangeInterieur + e * std::max(0.0, -std::cos(pointe) / std::sin(pointe));
}

// Angles between neighbouring frames across their shared edges: the first
// row's faces meet their neighbours in the same row along their upper
// edges; every other row meets the row above; the lowest rhombus row of a
// zome closed at the bottom meets its own neighbours below.
void zome::calculerAnglesBeta()
{
    QVector<rangeeZome> &f = rangeesInterieures;
    const int n = nombreOrdre, r = rangees;
    for (int j = 0; j < r; ++j) {
        if (j == 0) {
            f[0].angleBetaHaut =
                PI - angleEntreVecteurs(f[0].normale, tournerAutourZ(f[0].normale, DEUX_PI / n));
            continue;
        }
        if (r == n && j == n - 1)
            continue;
        f[j].angleBetaHaut = PI - angleEntreVecteurs(f[j - 1].normale, f[j].normale);
        f[j - 1].angleBetaBas = f[j].angleBetaHaut;
        if (r == n && j == n - 2)
            f[j].angleBetaBas =
                PI - angleEntreVecteurs(f[j].normale, tournerAutourZ(f[j].normale, DEUX_PI / n));
    }
}

// A frame exists when its rafters leave an opening inside it: the rafter
// and both braces have a length, the depth leaves the inner surface a
// height, and the base rafter of a triangle stays below its inner apex.
bool zome::chevronsConstructibles() const
{
    if (!(hauteurInterieure > 0.0))
        return false;
    for (int j = 0; j < nombreRangeesReelles(); ++j) {
        const rangeeZome &f = rangeesInterieures[j];
        if (!(f.longueurL1 > 0.0) || !(f.longueurL2 > 0.0) || !(f.longueurL3 > 0.0)
            || !(f.longueurBrute > 0.0))
            return false;
        if (estRangeeTriangles(j) && !(f.longueurL2 > epaisseur))
            return false;
    }
    return true;
}

bool zome::resultatsFinis() const
{
    for (double v : {hauteurTotale, diametreInscrit, diametreCirconscrit, coteLosange, montee,
                     coteLosangeInterieur, monteeInterieure, hauteurInterieure, echelleInterieure})
        if (!estFini(v))
            return false;
    for (const QVector<anneauZome> *profil : {&profilExterieur, &profilInterieur})
        for (const anneauZome &a : *profil)
            if (!estFini(a.rayonCirconscrit) || !estFini(a.rayonInscrit) || !estFini(a.z))
                return false;
    for (const QVector<rangeeZome> *liste : {&rangeesExterieures, &rangeesInterieures})
        for (const rangeeZome &f : *liste)
            if (!estFini(f))
                return false;
    return true;
}

double zome::hauteur() const
{
    return hauteurTotale;
}

double zome::diametreSol() const
{
    return diametreCirconscrit;
}

// The ground polygon is ring r.
double zome::surfaceAuSol() const
{
    if (profilExterieur.isEmpty())
        return 0.0;
    const anneauZome &sol = profilExterieur.last();
    return nombreOrdre * sol.rayonInscrit
           * std::sqrt(std::max(0.0, sol.rayonCirconscrit * sol.rayonCirconscrit
                                         - sol.rayonInscrit * sol.rayonInscrit));
}

// Half the product of the diagonals: a rhombus's area, and a triangle's
// (half its base times its height).
double zome::surfaceDeToit() const
{
    double s = 0.0;
    for (int j = 0; j < nombreRangeesReelles(); ++j) {
        const rangeeZome &f = rangeesExterieures[j];
        s += nombreOrdre * f.diagonaleHorizontale * f.diagonaleVerticale * 0.5;
    }
    return s;
}

// The pyramids from the centre of the ground polygon to every face.
double zome::volume() const
{
    double v = 0.0;
    for (int j = 0; j < nombreRangeesReelles(); ++j) {
        const rangeeZome &f = rangeesExterieures[j];
        const double distance = QVector3D::dotProduct(QVector3D(0, 0, 0) - f.centreFace, f.normale);
        v += std::abs(distance) * nombreOrdre * f.diagonaleHorizontale * f.diagonaleVerticale / 6;
    }
    return v;
}

bool zome::estRangeeTriangles(int a) const
{
    return rangees == a + 1 && rangees != nombreOrdre;
}

int zome::nombreRangeesReelles() const
{
    if (rangeesExterieures.isEmpty())
        return 0;
    return rangees == nombreOrdre ? rangees - 1 : rangees;
}

QStringList zome::listeRangees() const
{
    QStringList liste;
    if (!geometrieValide() || !proprietesMethode(methode).cadres)
        return liste;
    const QString n = rapport::compte(nombreOrdre) + QStringLiteral(" ");
    for (int i = 1; i < rangees; ++i)
        liste << n + QObject::tr("losanges de la rangée n°") + rapport::compte(i);
    if (rangees != nombreOrdre)
        liste << n + QObject::tr("triangles de la rangée n°") + rapport::compte(rangees);
    return liste;
}

void zome::copierProfil(QVector<anneauZome> &resultat) const
{
    resultat = profilExterieur;
}

void zome::copierRangees(QVector<rangeeZome> &resultat) const
{
    resultat = rangeesInterieures;
}

void zome::parametres3D(QVector<QVector3D> &resultat) const
{
    resultat.append(QVector3D(float(nombreOrdre), float(rangees), float(methode)));
    resultat.append(QVector3D(float(retombee), float(epaisseur), 0.0f));
}

double zome::longueurBruteMaximale() const
{
    double maximum = 0.0;
    for (int j = 0; j < nombreRangeesReelles(); ++j)
        maximum = std::max(maximum, rangeesInterieures[j].longueurBrute);
    return maximum;
}
