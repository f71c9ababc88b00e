#include "toileHeliyourte.h"

#include "geometrie.h"
#include "polygone.h"

#include <QLineF>
#include <QObject>

#include <algorithm>
#include <cmath>

using geometrie::DEUX_PI;
using geometrie::PI;

namespace {

// Two crossings closer than this are one point: the strip lines and the
// edge ends are computed along different paths and meet only up to rounding.
constexpr double TOLERANCE = 1e-5;
// Longest chord of an arc on a cut piece, and the largest gap between the
// chords and their arc.
constexpr double CORDE_MAX = 0.3;
constexpr double FLECHE_MAX = 0.003;
// The smallest piece worth cutting, one square centimetre.
constexpr double AIRE_MINIMALE = 1e-4;
// The slope box's largest value, whole degrees.
constexpr int PENTE_MAXIMALE = 80;

double borne(double v)
{
    return std::max(-1.0, std::min(1.0, v));
}

pointToile point(double x, double y, TypePoint type)
{
    return pointToile{x, y, int(type)};
}

bool estBout(int type)
{
    return type == int(TypePoint::BoutPremierBord) || type == int(TypePoint::BoutSecondBord);
}

// An end of a straight edge: one along which the line runs, or a corner.
bool estBoutDeBord(int type)
{
    return estBout(type) || type == int(TypePoint::Coin);
}

bool estBord(int type)
{
    return type == int(TypePoint::PremierBord) || type == int(TypePoint::SecondBord);
}

// Which of two crossings at one place stays: an edge end along which the
// line runs, then an arc crossing (found away from the arc's ends, so where
// the roof overlaps itself at the closing seam), then an edge crossing.
int rang(int type)
{
    return estBout(type) ? 2 : estBord(type) ? 0 : 1;
}

// The number of equal parts of an arc of this radius and sweep, each chord
// at most CORDE_MAX long and at most FLECHE_MAX away from its arc.
int nombreCordes(double rayon, double ouverture)
{
    if (!(ouverture > 0) || !(rayon > 0))
        return 0;
    // On a small circle the gap is kept to a thousandth of the radius, so
    // that the chords lose the same small share of area on every roof.
    const double fleche = std::min(FLECHE_MAX, 1e-3 * rayon);
    const double pasFleche = 2.0 * std::acos(borne(1.0 - fleche / rayon));
    const double pasCorde = 2.0 * std::asin(borne(CORDE_MAX / (2.0 * rayon)));
    const double pas = std::min(pasFleche, pasCorde);
    return std::max(1, int(std::ceil(ouverture / pas - 1e-9)));
}

// An arc from angle debut over ouverture (counter-clockwise, or clockwise)
// in parts that meet at the circle's top and bottom: the chords or tangents
// of each part then stay between the heights of its ends, so within the
// strip that holds the arc.
QVector<double> partiesArc(double debut, double ouverture, bool antihoraire)
{
    QVector<double> parties;
    const double sens = antihoraire ? 1.0 : -1.0;
    // The first top or bottom strictly after the start, in the arc's sense.
    double k = antihoraire ? std::floor((debut - geometrie::PI_SUR_2) / PI) + 1.0
                           : std::ceil((debut - geometrie::PI_SUR_2) / PI) - 1.0;
    double fait = 0.0;
    for (;;) {
        const double ecart = sens * (geometrie::PI_SUR_2 + k * PI - debut);
        if (!(ecart < ouverture - 1e-12) || parties.size() > 4)
            break;
        if (ecart > fait + 1e-12) {
            parties.append(ecart - fait);
            fait = ecart;
        }
        k += sens;
    }
    parties.append(ouverture - fait);
    return parties;
}

// The parts of an arc cut once more, ecart from its start along the arc,
// unless that lies within `marge` of a part's end.
void couperArc(QVector<double> &parties, double ecart, double marge)
{
    double fait = 0.0;
    for (int j = 0; j < parties.size(); ++j) {
        if (ecart > fait + marge && ecart < fait + parties[j] - marge) {
            parties.insert(j + 1, fait + parties[j] - ecart);
            parties[j] = ecart - fait;
            return;
        }
        fait += parties[j];
    }
}

// The parts of a simple counter-clockwise polygon on one side of the line
// y = ligne (above it, or below it), each a simple counter-clockwise
// polygon: the boundary is followed on that side, and where it crosses to
// the other side it goes on along the line to the next crossing, which
// closes the stretch of the line inside the polygon.
QVector<QVector<QPointF>> partiesDUnCote(const QVector<QPointF> &polygone, double ligne,
                                         bool dessus)
{
    // Below is above once the plane is turned by a half-turn.
    const double signe = dessus ? 1.0 : -1.0;
    const double h = signe * ligne;
    struct noeud
    {
        QPointF p;
        int croisement = 0; // 1 down across the line, -1 up across it, 0 a corner
        int partenaire = -1;
        bool vu = false;
    };
    QVector<noeud> noeuds;
    const int n = polygone.size();
    int dedans = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = signe * polygone[i], b = signe * polygone[(i + 1) % n];
        // A corner on the line belongs to neither side: an edge from it to
        // the kept side crosses the line there. So a corner that only
        // touches the line (a strip line through an end of a straight
        // edge) gives two crossings at one place, or none.
        const bool aDessus = a.y() > h, bDessus = b.y() > h;
        if (aDessus) {
            noeuds.append(noeud{a});
            ++dedans;
        }
        if (aDessus != bDessus) {
            const double x = a.x() + (h - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            noeuds.append(noeud{QPointF(x, h), aDessus ? 1 : -1});
        }
    }
    if (dedans == n)
        return {polygone};
    QVector<int> croisements;
    for (int i = 0; i < noeuds.size(); ++i)
        if (noeuds[i].croisement != 0)
            croisements.append(i);
    // Two crossings at one place are a corner touching the line from the
    // kept side: the stretch of line inside the polygon, of no length, runs
    // from the crossing going down to the one going up.
    std::sort(croisements.begin(), croisements.end(), [&noeuds](int a, int b) {
        const noeud &p = noeuds[a], &q = noeuds[b];
        return p.p.x() < q.p.x() || (p.p.x() == q.p.x() && p.croisement > q.croisement);
    });
    // Along the line the polygon's inside runs from each crossing going
    // down to the next crossing going up. Crossings that do not alternate
    // so (an outline that is not simple) keep nothing: the explanation's
    // check of the pieces' area against the roof's then says so.
    for (int k = 0; k + 1 < croisements.size(); k += 2) {
        if (noeuds[croisements[k]].croisement != 1 || noeuds[croisements[k + 1]].croisement != -1)
            return {};
        noeuds[croisements[k]].partenaire = croisements[k + 1];
    }
    QVector<QVector<QPointF>> parties;
    for (int depart = 0; depart < noeuds.size(); ++depart) {
        if (noeuds[depart].vu || noeuds[depart].croisement == 1)
            continue;
        QVector<QPointF> partie;
        int i = depart;
        for (int garde = 0; garde <= noeuds.size() && !noeuds[i].vu; ++garde) {
            noeuds[i].vu = true;
            partie.append(signe * noeuds[i].p);
            if (noeuds[i].croisement == 1) {
                i = noeuds[i].partenaire;
                noeuds[i].vu = true;
                partie.append(signe * noeuds[i].p);
            }
            i = (i + 1) % noeuds.size();
        }
        parties.append(partie);
    }
    return parties;
}

// Area of a chord outline, positive counter-clockwise (square metres).
double aireContour(const QVector<pointToile> &contour)
{
    double s = 0.0;
    const int n = contour.size();
    for (int i = 0; i < n; ++i) {
        const pointToile &p = contour[i];
        const pointToile &q = contour[(i + 1) % n];
        s += p.x * q.y - q.x * p.y;
    }
    return 0.5 * s;
}

} // namespace

double angleDuPoint(double x, double y)
{
    if (x == 0.0)
        return y > 0 ? geometrie::PI_SUR_2 : 4.712388975;
    if (y == 0.0)
        return x > 0 ? 0.0 : PI;
    const double t = std::atan(std::abs(y / x));
    if (x > 0)
        return y > 0 ? t : DEUX_PI - t;
    return y > 0 ? PI - t : PI + t;
}

toileHeliyourte::toileHeliyourte() = default;

void toileHeliyourte::setParametres(double hauteurMur_, int pente_, double diametre_,
                                    double diametreTonoo_, double largeurLaize_, int orientation_,
                                    double decalage_, int typeCouture_, double largeurCouture_)
{
    parametresToile p;
    p.hauteurMur = hauteurMur_;
    p.pente = pente_;
    p.diametre = diametre_;
    p.diametreTonoo = diametreTonoo_;
    p.largeurLaize = largeurLaize_;
    p.orientation = orientation_;
    p.decalage = decalage_;
    p.typeCouture = typeCouture_;
    p.largeurCouture = largeurCouture_;
    p.nombrePans = 0;
    setParametres(p);
}

void toileHeliyourte::setParametres(const parametresToile &p)
{
    hauteurMur = p.hauteurMur;
    pente = degresVersRadians(p.pente);
    diametre = p.diametre;
    diametreTonoo = p.diametreTonoo;
    largeurLaize = p.largeurLaize;
    orientation = degresVersRadians(p.orientation);
    decalage = p.decalage;
    typeCouture = p.typeCouture;
    largeurCouture = p.largeurCouture;
    nombrePans = p.nombrePans;
    nombrePansMinimal = p.nombrePansMinimal;
    refusOssature = p.refusOssature;
    tonooOssature = p.tonooOssature;
    calculer();
}

toileHeliyourte::EtatToile toileHeliyourte::etat() const
{
    return etatToile;
}

QString toileHeliyourte::messageToile() const
{
    switch (etatToile) {
    case LaizeTropEtroite:
        return QObject::tr("La laize de %1 m est trop étroite pour ses coutures : il ne reste "
                           "aucune largeur utile entre les deux surplus de couture de %2 cm. "
                           "Le toit est donné en un seul morceau, à découper dans une laize "
                           "plus large ou avec une couture plus étroite")
            .arg(QString::number(largeurLaize, 'f', 2),
                 QString::number(surplusCouture * 100.0, 'f', 1));
    case OssatureImpossible: {
        QString raison = refusOssature.trimmed();
        if (raison.endsWith(QLatin1Char('.')))
            raison.chop(1);
        return QObject::tr("La toile ne peut pas être découpée : l'ossature de l'héliyourte ne "
                           "peut pas être construite avec ces valeurs")
               + (raison.isEmpty() ? QString()
                                   : QStringLiteral(" (") + raison + QStringLiteral(")"))
               + QObject::tr(". Corrigez d'abord les valeurs de l'ossature");
    }
    case TonooTropPetit:
    case CoutureTropLarge:
        return messageRefus();
    case ToileValide:
        break;
    }
    return QString();
}

// Whether the same roof, with this slope (radians), diameter, crown and
// seam width, can be laid flat.
bool toileHeliyourte::contourDecoupable(double penteEssai, double diametreEssai,
                                        double diametreTonooEssai, double largeurCoutureEssai) const
{
    toileHeliyourte essai;
    essai.pente = penteEssai;
    essai.diametre = diametreEssai;
    essai.diametreTonoo = diametreTonooEssai;
    essai.typeCouture = typeCouture;
    essai.largeurCouture = largeurCoutureEssai;
    return essai.calculerContour() == ToileValide;
}

// The frame's crown with n pans, this slope and this diameter: the frame's
// own when its test was handed (0 when it is refused), else D tan(pi / n),
// the crown handed scaled by the ratio of the diameters and tangents.
double toileHeliyourte::diametreTonooPour(int n, int penteDegres, double diametreEssai) const
{
    if (tonooOssature)
        return tonooOssature(n, penteDegres, diametreEssai);
    if (nombrePans <= 0)
        return diametreTonoo * diametreEssai / diametre;
    return diametreTonoo * diametreEssai / diametre * std::tan(PI / n) / std::tan(PI / nombrePans);
}

// The boxes a way out of the cover may change, in this order: the seam
// width (narrower), the frame's pans (fewer: the crown D tan(pi / n) grows),
// the slope (steeper) and the diameter (larger); a trial builds the frame
// and lays the roof flat.
rechercheIssue toileHeliyourte::rechercheRemedes() const
{
    // Without the frame's number of pans its box holds still.
    const double pansMinimum = nombrePans > 0 ? double(std::max(3, nombrePansMinimal)) : 0.0;
    const QVector<boiteIssue> boites = {
        {0.0, 20.0, 1, [](const QString &v) { return QObject::tr("une couture de %1 cm").arg(v); },
         -1},
        {pansMinimum, nombrePans > 0 ? 50.0 : 0.0, 0,
         [](const QString &v) { return QObject::tr("%1 pans").arg(v); }, -1},
        {5.0, double(PENTE_MAXIMALE), 0,
         [](const QString &v) { return QObject::tr("une pente du toit de %1°").arg(v); }, 1},
        {1.0, 50.0, 2, [](const QString &v) { return QObject::tr("un diamètre de %1 m").arg(v); },
         1}};
    const QVector<double> valeurs = {largeurCouture, double(nombrePans),
                                     std::round(radiansVersDegres(pente)), diametre};
    const auto essai = [this](const QVector<double> &v) {
        const double tonoo = diametreTonooPour(int(v[1]), int(v[2]), v[3]);
        if (!(tonoo > 0) || !std::isfinite(tonoo))
            return QStringLiteral("ossature");
        return contourDecoupable(degresVersRadians(v[2]), v[3], tonoo, v[0])
                   ? QString()
                   : QStringLiteral("toile");
    };
    return rechercheIssue(boites, valeurs, essai, 1500);
}

// Why the roof cannot be laid flat, and the values, computed on the same
// roof and frame, at which the frame is built and the roof laid flat.
QString toileHeliyourte::messageRefus() const
{
    const QString couture = QString::number(largeurCouture, 'f', 1);
    const QString cause =
        etatToile == TonooTropPetit
            ? QObject::tr("La toile ne peut pas être découpée : le tonoo de %1 m est trop petit "
                          "pour la pente et la couture de %2 cm choisies (une fois retirés les "
                          "surplus de couture, l'ouverture du haut du toit développé n'existe "
                          "plus)")
                  .arg(QString::number(diametreTonoo, 'f', 2), couture)
            : QObject::tr("La toile ne peut pas être découpée : avec une pente de %1° le "
                          "surplus de la couture de fermeture (couture de %2 cm) est plus large "
                          "que l'ouverture du toit développé jusqu'au bas du toit, la toile se "
                          "recouvrirait sur toute la longueur de cette couture")
                  .arg(QString::number(radiansVersDegres(pente), 'f', 0), couture);
    rechercheIssue recherche = rechercheRemedes();
    // Fewer pans give a larger crown, which only helps a crown too small: at
    // the eave it widens the closing seam's overlap. Without the frame's
    // pans none is tried.
    const bool parLesPans = etatToile == TonooTropPetit && nombrePans > 0;
    const QVector<issueTrouvee> seules =
        recherche.uneBoite(parLesPans ? QVector<int>{0, 1, 2, 3} : QVector<int>{0, 2, 3});
    const auto valeurDe = [&seules](int boite) {
        for (const issueTrouvee &issue : seules)
            if (issue.size() == 1 && issue.first().boite == boite)
                return issue.first().valeur;
        return -1.0;
    };
    QStringList remedes;
    const double possible = valeurDe(0);
    if (possible >= 0)
        remedes << QObject::tr("Réduisez la largeur de couture : avec %1 cm la toile peut être "
                               "découpée")
                       .arg(QString::number(possible, 'f', 1));
    const int pans = int(valeurDe(1));
    if (pans > 0)
        remedes << QObject::tr("diminuez le nombre de pans de l'ossature pour agrandir le "
                               "tonoo : avec %1 pans (tonoo de %2 m) la toile peut être découpée")
                       .arg(pans)
                       .arg(QString::number(
                           diametreTonooPour(pans, int(std::round(radiansVersDegres(pente))),
                                             diametre),
                           'f', 2));
    const int degres = int(valeurDe(2));
    if (degres > 0)
        remedes << QObject::tr("choisissez une pente de toit plus forte : avec %1° la toile "
                               "peut être découpée")
                       .arg(degres);
    const double diametrePossible = valeurDe(3);
    if (diametrePossible > 0)
        remedes << QObject::tr("agrandissez l'héliyourte : avec un diamètre de %1 m la toile peut "
                               "être découpée")
                       .arg(QString::number(diametrePossible, 'f', 2));
    QString texte = cause + QStringLiteral(". ");
    if (possible < 0)
        texte += etatToile == TonooTropPetit
                     ? QObject::tr("Même sans couture le tonoo reste trop petit")
                     : QObject::tr("Même sans couture la toile se recouvrirait");
    // Where no number of pans builds the frame and lays the roof flat, it
    // is said, and what does is named.
    const QString sansPans =
        parLesPans && pans <= 0
            ? QObject::tr("Aucun nombre de pans ne permet à la fois de construire l'ossature et "
                          "de découper la toile")
            : QString();
    if (remedes.isEmpty()) {
        const issueTrouvee issue = recherche.laPlusProche(3);
        texte += (possible < 0 ? QStringLiteral(". ") : QString())
                 + (sansPans.isEmpty() ? QString() : sansPans + QStringLiteral(". "));
        if (issue.isEmpty())
            return texte
                   + QObject::tr("Aucun changement de la couture, du nombre de pans, de la pente "
                                 "ni du diamètre de l'héliyourte ne permet de la découper");
        return texte
               + QObject::tr("Il faut par exemple %1 pour que l'ossature soit construite et la "
                             "toile découpée")
                     .arg(recherche.phrase(issue));
    }
    if (possible < 0)
        texte += QStringLiteral(" : ");
    texte += remedes.join(QObject::tr(" ; ou bien "));
    return sansPans.isEmpty() ? texte : texte + QStringLiteral(". ") + sansPans;
}

bool toileHeliyourte::decoupable() const
{
    return etatToile == ToileValide || etatToile == LaizeTropEtroite;
}

int toileHeliyourte::nombreMorceaux() const
{
    return morceauxDecoupes.size();
}

void toileHeliyourte::reinitialiserResultats()
{
    morceaux.clear();
    morceauxDecoupes.clear();
    pointsIntersection.clear();
    lignes.clear();
    bandesSansDecoupe.clear();
    surfaceDeveloppee = 0.0;
    surfaceMorceaux = 0.0;
    surfaceChutes = 0.0;
    nombreChutes = 0;
}

void toileHeliyourte::calculer()
{
    reinitialiserResultats();
    etatToile = calculerContour();
    // A frame that cannot be built has no crown to lay the cover on.
    if (!refusOssature.isEmpty() || !(diametreTonoo > 0) || !std::isfinite(diametreTonoo))
        etatToile = OssatureImpossible;
    if (!decoupable())
        return;
    etatToile = aLargeurUtile() ? ToileValide : LaizeTropEtroite;
    calculerLignes();
    calculerMorceaux();
    decouperMorceaux();
    mesurerSurfaces();
}

void toileHeliyourte::mesurerSurfaces()
{
    // The outline's area by Green's formula: each arc adds its sector, each
    // straight edge its triangle with the origin.
    const auto triangle = [](QPointF a, QPointF b) {
        return 0.5 * (a.x() * b.y() - b.x() * a.y());
    };
    surfaceDeveloppee = 0.5 * rayonExterieur * rayonExterieur * ouvertureArcExterieur
                        + triangle(bord2Exterieur, bord2Interieur)
                        - 0.5 * rayonInterieur * rayonInterieur * ouvertureArcInterieur
                        + triangle(bord1Interieur, bord1Exterieur);
    surfaceMorceaux = 0.0;
    for (const morceauToile &m : qAsConst(morceauxDecoupes))
        surfaceMorceaux += aireContour(m.contourPlan);
}

toileHeliyourte::EtatToile toileHeliyourte::calculerContour()
{
    const double c = std::cos(pente);
    const double a = typeCouture == 0 ? largeurCouture * 1.5 / 100.0 : largeurCouture * 0.5 / 100.0;
    surplusCouture = a;
    doubleLargeurCouture = 2.0 * largeurCouture / 100.0;
    rayonExterieur = diametre / (2.0 * c) + 0.04 + a;
    rayonInterieur = diametreTonoo / (2.0 * c) - 0.02 - doubleLargeurCouture;
    largeurUtile = largeurLaize - 2.0 * a;
    perimetreExterieur = DEUX_PI * rayonExterieur;
    longueurArcExterieur = c * perimetreExterieur;
    perimetreInterieur = DEUX_PI * rayonInterieur;
    longueurArcInterieur = c * perimetreInterieur;
    bord1Interieur = bord1Exterieur = bord2Interieur = bord2Exterieur = QPointF();
    recouvrement = false;
    croisementBords = QPointF();
    debutArcInterieur = debutArcExterieur = ouvertureArcInterieur = ouvertureArcExterieur = 0.0;

    const double R1 = rayonExterieur;
    const double R2 = rayonInterieur;
    const double theta = degresVersRadians(60);
    hauteurBord = R2 * std::sin(theta);
    hauteurBord1 = hauteurBord - 2.0 * a;
    angleSecteur = DEUX_PI * c;
    // The first straight edge runs at the height of the second one lowered by
    // twice the allowance; it must still meet the inner circle.
    if (!(R2 > 0) || !(R1 > R2) || !(c > 0) || !std::isfinite(R1) || std::abs(hauteurBord1) > R2)
        return TonooTropPetit;

    const double alphaI = std::asin(borne(hauteurBord1 / R2));
    ouvertureArcInterieur = angleSecteur + theta - alphaI;
    const double betaI = alphaI + ouvertureArcInterieur;
    const double gamma = std::asin(borne(hauteurBord / R1));
    const double alphaE = std::asin(borne(hauteurBord1 / R1));
    ouvertureArcExterieur = angleSecteur + gamma - alphaE;
    const double betaE = alphaE + ouvertureArcExterieur;

    const double o = orientation;
    // The ends in double precision: where the two edges meet within a
    // micrometre of the crown circle their inner ends would otherwise round
    // to one point, and the crown's arc between them lose its whole turn.
    auto tourne = [o](double r, double angle) {
        return QPointF(r * std::cos(angle + o), r * std::sin(angle + o));
    };
    bord1Interieur = tourne(R2, alphaI);
    bord2Interieur = tourne(R2, betaI);
    bord1Exterieur = tourne(R1, alphaE);
    bord2Exterieur = tourne(R1, betaE);
    debutArcInterieur = alphaI + o;
    debutArcExterieur = alphaE + o;
    // Near a flat roof's crown the closing seam's allowance is wider than the
    // opening: the two straight edges cross between the circles. Whether
    // they do, and where, in double precision from the edges' definition:
    // the edges meet at a small angle, so their single-precision ends would
    // move the crossing along them by far more than their own rounding, and
    // put it on the wrong side of the crown circle where it lies within a
    // few micrometres of it. Edge 1 runs along y = hauteurBord1, edge 2
    // along the line at hauteurBord from the direction angleSecteur, each
    // from the inner circle outward.
    const double xCroisement =
        (hauteurBord1 * std::cos(angleSecteur) - hauteurBord) / std::sin(angleSecteur);
    const double uCroisement =
        xCroisement * std::cos(angleSecteur) + hauteurBord1 * std::sin(angleSecteur);
    auto surLeBord = [R1, R2](double u, double h) {
        return u >= std::sqrt(R2 * R2 - h * h) && u <= std::sqrt(R1 * R1 - h * h);
    };
    recouvrement = std::isfinite(xCroisement) && surLeBord(xCroisement, hauteurBord1)
                   && surLeBord(uCroisement, hauteurBord);
    if (recouvrement)
        croisementBords = QPointF(xCroisement * std::cos(o) - hauteurBord1 * std::sin(o),
                                  xCroisement * std::sin(o) + hauteurBord1 * std::cos(o));
    // Where the allowance is wider than the opening even at the eave, the
    // roof laid flat wraps over itself from the crown to the eave.
    return ouvertureArcExterieur < DEUX_PI ? ToileValide : CoutureTropLarge;
}

bool toileHeliyourte::dansToile(double x, double y) const
{
    const double co = std::cos(orientation);
    const double so = std::sin(orientation);
    const double qx = x * co + y * so;
    const double qy = -x * so + y * co;
    const double r = std::hypot(qx, qy);
    if (!(r > rayonInterieur) || !(r < rayonExterieur))
        return false;
    // At radius r the roof runs counter-clockwise from the first edge to the
    // second: the sweep may pass a whole turn where the seams overlap.
    const double debut = std::asin(borne(hauteurBord1 / r));
    const double ouverture = angleSecteur + std::asin(borne(hauteurBord / r)) - debut;
    if (ouverture >= DEUX_PI)
        return true;
    double ecart = std::fmod(std::atan2(qy, qx) - debut, DEUX_PI);
    if (ecart < 0)
        ecart += DEUX_PI;
    return ecart < ouverture;
}

pointToile toileHeliyourte::intersectionArc(int cote, double y, double rayon, double debut,
                                            double ouverture, TypePoint type) const
{
    pointToile p = point(0, y, TypePoint::Absent);
    if (!(y > -rayon && y < rayon))
        return p;
    double t = cote == 0 ? PI - std::asin(y / rayon) : std::asin(y / rayon);
    if (t < 0)
        t += DEUX_PI;
    p.x = rayon * std::cos(t);
    // A crossing within rounding of an end of the arc is that end, which the
    // straight edge holds.
    const double marge = TOLERANCE / rayon;
    const auto dedans = [debut, ouverture, marge](double u) {
        return debut + marge < u && u < debut + ouverture - marge;
    };
    if (dedans(t) || dedans(t + DEUX_PI) || dedans(t - DEUX_PI))
        p.type = int(type);
    return p;
}

pointToile toileHeliyourte::intersectionArcExterieur(int cote, double y) const
{
    return intersectionArc(cote, y, rayonExterieur, debutArcExterieur, ouvertureArcExterieur,
                           TypePoint::ArcExterieur);
}

pointToile toileHeliyourte::intersectionArcInterieur(int cote, double y) const
{
    return intersectionArc(cote, y, rayonInterieur, debutArcInterieur, ouvertureArcInterieur,
                           TypePoint::ArcInterieur);
}

pointToile toileHeliyourte::intersectionBord(double y, QPointF interieur, QPointF exterieur,
                                             TypePoint type) const
{
    const double x1 = interieur.x(), y1 = interieur.y();
    const double x2 = exterieur.x(), y2 = exterieur.y();
    pointToile p = point(0, y, TypePoint::Absent);
    if (y < std::min(y1, y2) - TOLERANCE || y > std::max(y1, y2) + TOLERANCE)
        return p;
    p.type = int(type);
    if (std::abs(y1 - y2) <= TOLERANCE)
        p.type = int(TypePoint::LeLongDuBord);
    else if (std::abs(y - y1) <= TOLERANCE)
        p.x = x1;
    else if (std::abs(y - y2) <= TOLERANCE)
        p.x = x2;
    else
        p.x = x1 + (y - y1) * (x2 - x1) / (y2 - y1);
    return p;
}

pointToile toileHeliyourte::intersectionPremierBord(double y) const
{
    return intersectionBord(y, bord1Interieur, bord1Exterieur, TypePoint::PremierBord);
}

pointToile toileHeliyourte::intersectionSecondBord(double y) const
{
    return intersectionBord(y, bord2Interieur, bord2Exterieur, TypePoint::SecondBord);
}

int toileHeliyourte::indicePlusPetitX() const
{
    int indice = 0;
    for (int i = 1; i < pointsIntersection.size(); ++i)
        if (pointsIntersection[i].x < pointsIntersection[indice].x)
            indice = i;
    return indice;
}

void toileHeliyourte::chercherCroisements(double y)
{
    pointsIntersection.clear();
    const auto garder = [this](const pointToile &p) {
        if (p.type != int(TypePoint::Absent))
            pointsIntersection.append(p);
    };
    // Each crossing with an arc is sought on its own: a line whose left
    // crossing falls in the opening may still cross the arc on its right.
    for (int cote = 0; cote < 2; ++cote)
        garder(intersectionArcExterieur(cote, y));
    for (int cote = 0; cote < 2; ++cote)
        garder(intersectionArcInterieur(cote, y));
    const auto bord = [this, y, &garder](const pointToile &p, QPointF bout1, QPointF bout2,
                                         TypePoint typeBout) {
        if (p.type == int(TypePoint::LeLongDuBord)) {
            pointsIntersection.append(point(bout1.x(), y, typeBout));
            pointsIntersection.append(point(bout2.x(), y, typeBout));
        } else {
            garder(p);
        }
    };
    bord(intersectionPremierBord(y), bord1Interieur, bord1Exterieur, TypePoint::BoutPremierBord);
    bord(intersectionSecondBord(y), bord2Interieur, bord2Exterieur, TypePoint::BoutSecondBord);
}

void toileHeliyourte::garderEntreesSorties(ligneLaize &ligne) const
{
    // Crossings in increasing x; those that meet within rounding are one
    // point, an edge crossing standing for an arc crossing at the edge's end.
    QVector<pointToile> restants = pointsIntersection;
    QVector<pointToile> tries;
    while (!restants.isEmpty()) {
        int indice = 0;
        for (int i = 1; i < restants.size(); ++i)
            if (restants[i].x < restants[indice].x)
                indice = i;
        const pointToile p = restants.takeAt(indice);
        // The two edges' crossings stay apart however near: between them
        // lies the opening's narrow tip where the roof overlaps itself.
        const bool deuxBords = !tries.isEmpty() && estBord(p.type) && estBord(tries.last().type)
                               && p.type != tries.last().type;
        if (!tries.isEmpty() && p.x - tries.last().x <= TOLERANCE && !deuxBords) {
            if (rang(p.type) > rang(tries.last().type))
                tries.last() = p;
            continue;
        }
        tries.append(p);
    }
    // Between the two ends of an edge the line runs along it: crossings
    // there are the edge's own.
    for (int type : {int(TypePoint::BoutPremierBord), int(TypePoint::BoutSecondBord)}) {
        int premier = -1, dernier = -1;
        for (int k = 0; k < tries.size(); ++k)
            if (tries[k].type == type) {
                premier = premier < 0 ? k : premier;
                dernier = k;
            }
        for (int k = dernier - 1; k > premier; --k)
            if (tries[k].type != type)
                tries.remove(k);
    }
    // Only the points where the line enters or leaves the roof stay: a line
    // that touches a corner, or crosses an arc or edge beyond the roof, adds
    // nothing.
    const int n = tries.size();
    QVector<int> dedans(n + 1, 0); // dedans[k]: the stretch ending at point k
    for (int k = 1; k < n; ++k) {
        if (estBout(tries[k - 1].type) && tries[k].type == tries[k - 1].type)
            dedans[k] = -1;
        else
            dedans[k] = dansToile(0.5 * (tries[k - 1].x + tries[k].x), ligne.y) ? 1 : 0;
    }
    for (int k = 0; k < n; ++k) {
        if (estBout(tries[k].type) || dedans[k] != dedans[k + 1]) {
            pointToile p = tries[k];
            p.y = ligne.y;
            ligne.points.append(p);
            ligne.code += QString::number(p.type);
        }
    }
}

// A fabric width and its seams are whole millimetres: a useful width under
// a micrometre is a difference of equal values lost to rounding.
bool toileHeliyourte::aLargeurUtile() const
{
    return largeurUtile > 1e-6;
}

void toileHeliyourte::calculerLignes()
{
    if (!aLargeurUtile())
        return;
    // Lines one useful width apart, one of them through the first edge's
    // inner end shifted by decalage, over the whole height of the roof
    // (within the eave circle) wherever that line lies, so that the pieces
    // at both ends fit one width too.
    const double y0 = bord1Interieur.y() + decalage;
    const double premiere = std::floor((-rayonExterieur - y0) / largeurUtile);
    const double derniere = std::ceil((rayonExterieur - y0) / largeurUtile);
    if (!std::isfinite(premiere) || !std::isfinite(derniere))
        return;
    for (int k = int(premiere); k <= int(derniere); ++k) {
        ligneLaize ligne;
        ligne.y = k * largeurUtile + y0;
        chercherCroisements(ligne.y);
        if (pointsIntersection.isEmpty())
            continue;
        garderEntreesSorties(ligne);
        if (!ligne.points.isEmpty())
            lignes.append(ligne);
    }
    pointsIntersection.clear();
}

pointToile toileHeliyourte::coin(int indice) const
{
    const QPointF bouts[4] = {bord1Interieur, bord1Exterieur, bord2Interieur, bord2Exterieur};
    const QPointF b = bouts[std::max(0, std::min(3, indice - 1))];
    return point(b.x(), b.y(), TypePoint::Coin);
}

bool toileHeliyourte::construireMorceau(const pieceTable &piece, const ligneLaize *basse,
                                        const ligneLaize *haute, double ligneBasse,
                                        QVector<morceauToile> &resultat) const
{
    morceauToile m;
    m.ligneBasse = ligneBasse;
    for (const coinTable &c : piece.coins) {
        if (c.source == SourceCoin::Bord) {
            m.contour.append(coin(c.indice));
            continue;
        }
        // At an end of the cover the table's p corners name the one line.
        const ligneLaize *ligne = c.source == SourceCoin::LigneHaute ? haute
                                  : basse                            ? basse
                                                                     : haute;
        if (!ligne || c.indice >= ligne->points.size())
            return false;
        m.contour.append(ligne->points[c.indice]);
    }
    m.typesAretes = piece.typesAretes;
    resultat.append(m);
    return true;
}

// Area of a piece of the plan list, its arcs as arcs (Green's formula: a
// straight edge adds its triangle with the origin, an arc its sector).
double toileHeliyourte::aireMorceauPlan(const morceauToile &m) const
{
    double s = 0.0;
    const int n = m.contour.size();
    for (int i = 0; i < n; ++i) {
        const pointToile &a = m.contour[i];
        const pointToile &b = m.contour[(i + 1) % n];
        const int type = m.typesAretes.value(i, int(TypeArete::Droite));
        if (type == int(TypeArete::ArcExterieur))
            s += rayonExterieur * rayonExterieur * ouvertureSurLeToit(a, b, type);
        else if (type == int(TypeArete::ArcInterieur))
            s -= rayonInterieur * rayonInterieur * ouvertureSurLeToit(a, b, type);
        else
            s += a.x * b.y - b.x * a.y;
    }
    return 0.5 * s;
}

// The pieces of one band (a null line: the cover's end on that side). The
// table's row is used when it has one and it covers the band as its outline
// does; otherwise the band is traced along the outline, and said so.
void toileHeliyourte::poserBande(int indice, const ligneLaize *basse, const ligneLaize *haute,
                                 double ligneBasse, const QVector<pieceTable> *rangee)
{
    QVector<morceauToile> table;
    bool tableComplete = rangee != nullptr;
    if (rangee)
        for (const pieceTable &piece : *rangee)
            tableComplete =
                construireMorceau(piece, basse, haute, ligneBasse, table) && tableComplete;
    QVector<morceauToile> trace;
    const bool traceFerme = tracerBande(basse, haute, ligneBasse, trace);
    const auto aire = [this](const QVector<morceauToile> &pieces) {
        double s = 0.0;
        for (const morceauToile &m : pieces)
            s += aireMorceauPlan(m);
        return s;
    };
    const double tolerance = 1e-6 + 1e-9 * rayonExterieur * rayonExterieur;
    if (tableComplete && (!traceFerme || std::abs(aire(table) - aire(trace)) <= tolerance)) {
        morceaux += table;
        return;
    }
    if (traceFerme)
        morceaux += trace;
    if (recouvrement)
        poserDoubleCouche(basse, haute, ligneBasse);
    // A band that the roof does not reach needs no cut.
    if (!recouvrement && !(traceFerme && trace.isEmpty()))
        bandesSansDecoupe.append(bandeSansDecoupe{indice, basse ? basse->code : QString(),
                                                  haute ? haute->code : QString(), traceFerme});
}

// Where the roof overlaps itself near the crown, the part between the two
// straight edges beyond their crossing X is roof twice over: the end of the
// closing seam's allowance lies on the start of the roof. The pieces traced
// along the outline cover it once; its second layer is cut as pieces of its
// own, one per part of it in the band between the two lines (a null line:
// the cover's end on that side).
void toileHeliyourte::poserDoubleCouche(const ligneLaize *basse, const ligneLaize *haute,
                                        double ligneBasse)
{
    morceauToile zone;
    zone.contour = {coin(3), coin(1),
                    pointToile{croisementBords.x(), croisementBords.y(), int(TypePoint::Coin)}};
    zone.typesAretes = {int(TypeArete::ArcInterieur), int(TypeArete::Droite),
                        int(TypeArete::Droite)};
    QVector<QPointF> polygone;
    for (const pointToile &p : cordes(zone).contour)
        polygone.append(QPointF(p.x, p.y));
    QVector<QVector<QPointF>> parties = {polygone};
    const auto couper = [&parties](double ligne, bool dessus) {
        QVector<QVector<QPointF>> restes;
        for (const QVector<QPointF> &p : qAsConst(parties))
            restes += partiesDUnCote(p, ligne, dessus);
        parties = restes;
    };
    if (basse)
        couper(basse->y, true);
    if (haute)
        couper(haute->y, false);
    for (const QVector<QPointF> &partie : qAsConst(parties)) {
        morceauToile m;
        m.ligneBasse = ligneBasse;
        for (const QPointF &p : partie) {
            m.contour.append(pointToile{p.x(), p.y(), int(TypePoint::ArcExterieur)});
            m.typesAretes.append(int(TypeArete::Droite));
        }
        morceaux.append(m);
    }
}

void toileHeliyourte::calculerMorceaux()
{
    if (lignes.isEmpty() && recouvrement) {
        // One piece for a roof closing on itself: slit along the closing
        // seam from X to E1, once round the crown in two halves.
        const pointToile e1 = coin(1);
        const pointToile x{croisementBords.x(), croisementBords.y(), int(TypePoint::Coin)};
        const double oppose = angleDuPoint(e1.x, e1.y) + geometrie::PI;
        morceauToile m;
        m.contour = {
            coin(4),
            x,
            e1,
            pointToile{rayonInterieur * std::cos(oppose), rayonInterieur * std::sin(oppose), 0},
            e1,
            x,
            coin(2)};
        m.typesAretes = {int(TypeArete::Droite),       int(TypeArete::Droite),
                         int(TypeArete::ArcInterieur), int(TypeArete::ArcInterieur),
                         int(TypeArete::Droite),       int(TypeArete::Droite),
                         int(TypeArete::ArcExterieur)};
        morceaux.append(m);
        poserDoubleCouche(nullptr, nullptr, 0.0);
        return;
    }
    if (lignes.isEmpty()) {
        pieceTable seul;
        seul.coins = {{SourceCoin::Bord, 4},
                      {SourceCoin::Bord, 3},
                      {SourceCoin::Bord, 1},
                      {SourceCoin::Bord, 2}};
        seul.typesAretes = {int(TypeArete::Droite), int(TypeArete::ArcInterieur),
                            int(TypeArete::Droite), int(TypeArete::ArcExterieur)};
        construireMorceau(seul, nullptr, nullptr, 0.0, morceaux);
        return;
    }
    // The tables know a roof whose edges meet the crown; one that closes on
    // itself there is traced along its outline band by band.
    const auto rangeeDuBout = [this](const ligneLaize &ligne, bool avant) {
        const bool sousE4 = ligne.points.first().y < bord2Exterieur.y();
        const rangeeBout *r = rangeeBoutPour(
            avant ? tableAvantPremiereLigne() : tableApresDerniereLigne(), ligne.code, sousE4);
        return r && !recouvrement ? &r->pieces : nullptr;
    };
    // Below the lowest line the fabric width ends at that line; above the
    // highest one it starts there.
    const ligneLaize &premiere = lignes.first();
    poserBande(-1, nullptr, &premiere, premiere.y - largeurUtile, rangeeDuBout(premiere, true));
    for (int i = 0; i + 1 < lignes.size(); ++i) {
        const rangeeBande *r = rangeeBandePour(lignes[i].code, lignes[i + 1].code);
        poserBande(i, &lignes[i], &lignes[i + 1], lignes[i].y,
                   r && !recouvrement ? &r->pieces : nullptr);
    }
    const ligneLaize &derniere = lignes.last();
    poserBande(lignes.size() - 1, &derniere, nullptr, derniere.y, rangeeDuBout(derniere, false));
}

// The roof's outline, run with the roof on its left, as parameters: the
// outer arc from E2 to E4 (0 to 1), the second edge to E3 (1 to 2), the
// inner arc clockwise to E1 (2 to 3), the first edge back to E2 (3 to 4).
// Where the roof overlaps itself at the closing seam the two edges cross at
// X: the outline then runs from E2 to E4 (0 to 1), along the second edge to
// X (1 to 2) and the first edge back to E2 (2 to 3), and the inner circle is
// a loop of its own (3 to 4), run clockwise from the angle 0.
double toileHeliyourte::parametreContour(const pointToile &p) const
{
    const QPointF q(p.x, p.y);
    const auto fraction = [&q](QPointF debut, QPointF fin) {
        const double longueur = QLineF(debut, fin).length();
        if (!(longueur > 0))
            return 0.0;
        return std::min(1.0, QLineF(debut, q).length() / longueur);
    };
    const auto pres = [&q](QPointF b) { return QLineF(b, q).length(); };
    // Counter-clockwise turn from angle a to angle b, in [0, 2 pi).
    const auto tour = [](double a, double b) {
        const double d = std::fmod(b - a, DEUX_PI);
        return d < 0 ? d + DEUX_PI : d;
    };
    const double angle = angleDuPoint(p.x, p.y);
    const QPointF e1 = bord1Interieur, e2 = bord1Exterieur;
    const QPointF e3 = bord2Interieur, e4 = bord2Exterieur;
    switch (p.type) {
    case int(TypePoint::ArcExterieur):
        return std::min(1.0, tour(debutArcExterieur, angle) / ouvertureArcExterieur);
    case int(TypePoint::SecondBord):
        return 1.0 + fraction(e4, recouvrement ? croisementBords : e3);
    case int(TypePoint::ArcInterieur):
        if (recouvrement)
            return 3.0 + tour(angle, 0.0) / DEUX_PI;
        return 2.0
               + std::min(1.0, tour(angle, debutArcInterieur + ouvertureArcInterieur)
                                   / ouvertureArcInterieur);
    case int(TypePoint::PremierBord):
        return recouvrement ? 2.0 + fraction(croisementBords, e2) : 3.0 + fraction(e1, e2);
    case int(TypePoint::BoutSecondBord):
        return pres(bord2Exterieur) < pres(bord2Interieur) ? 1.0 : 2.0;
    case int(TypePoint::BoutPremierBord):
        return pres(bord1Interieur) < pres(bord1Exterieur) ? (recouvrement ? 2.0 : 3.0) : 0.0;
    default:
        return 0.0;
    }
}

// The pieces of a band traced along the roof's outline, as every table row
// is built: along the lower line from left to right, then forward along the
// outline to the next stretch of line, along the upper line from right to
// left, and so on until the outline closes. False when it does not close.
bool toileHeliyourte::tracerBande(const ligneLaize *basse, const ligneLaize *haute,
                                  double ligneBasse, QVector<morceauToile> &traces) const
{
    struct troncon
    {
        pointToile debut, fin;
        double sDebut = 0, sFin = 0;
        bool vu = false;
        bool surHaute = false;
    };
    QVector<troncon> troncons;
    const auto lire = [&](const ligneLaize *ligne, bool versLaGauche) {
        if (!ligne)
            return;
        // The ends of an edge along which the line runs are outline, not line.
        QVector<pointToile> points;
        bool lePremierBord = false;
        for (const pointToile &p : ligne->points) {
            if (!estBout(p.type))
                points.append(p);
            lePremierBord = lePremierBord || p.type == int(TypePoint::BoutPremierBord);
        }
        if (lePremierBord && recouvrement) {
            // Along the first edge of a roof closing on itself the line leaves
            // the crown at E1 and runs inside the roof up to X; above the line
            // the roof goes on to E2, below it the second edge leaves at X.
            points.append(pointToile{bord1Interieur.x(), ligne->y, int(TypePoint::ArcInterieur)});
            points.append(
                versLaGauche
                    ? pointToile{croisementBords.x(), ligne->y, int(TypePoint::PremierBord)}
                    : pointToile{bord1Exterieur.x(), ligne->y, int(TypePoint::BoutPremierBord)});
        }
        for (int k = 0; k + 1 < points.size(); k += 2) {
            troncon t;
            t.debut = points[versLaGauche ? k + 1 : k];
            t.fin = points[versLaGauche ? k : k + 1];
            t.sDebut = parametreContour(t.debut);
            t.sFin = parametreContour(t.fin);
            t.surHaute = versLaGauche;
            troncons.append(t);
        }
    };
    lire(basse, false);
    lire(haute, true);
    // The outline's parts: where each starts, its corner there (none for the
    // inner circle on its own), the kind of edge it is.
    pointToile x = pointToile{croisementBords.x(), croisementBords.y(), int(TypePoint::Coin)};
    const QVector<pointToile> coins = recouvrement
                                          ? QVector<pointToile>{coin(2), coin(4), x}
                                          : QVector<pointToile>{coin(2), coin(4), coin(3), coin(1)};
    const QVector<int> typesContour =
        recouvrement ? QVector<int>{int(TypeArete::ArcExterieur), int(TypeArete::Droite),
                                    int(TypeArete::Droite), int(TypeArete::ArcInterieur)}
                     : QVector<int>{int(TypeArete::ArcExterieur), int(TypeArete::Droite),
                                    int(TypeArete::ArcInterieur), int(TypeArete::Droite)};
    const double longueurBoucle = recouvrement ? 3.0 : 4.0;
    // A crown that closes on itself and that no line of the band crosses
    // lies inside the band's piece: the piece is slit along the closing seam
    // from X to E1 and runs once round the crown (clockwise, in two halves).
    const bool tonooDansBande =
        (!basse || basse->y < -rayonInterieur) && (!haute || haute->y > rayonInterieur);
    const pointToile e1 = coin(1);
    const double oppose = angleDuPoint(e1.x, e1.y) + geometrie::PI;
    const QVector<pointToile> fente = {
        x, e1, pointToile{rayonInterieur * std::cos(oppose), rayonInterieur * std::sin(oppose), 0},
        e1};
    const QVector<int> typesFente = {int(TypeArete::Droite), int(TypeArete::ArcInterieur),
                                     int(TypeArete::ArcInterieur), int(TypeArete::Droite)};
    // When X lies beyond one of the band's lines, the outline does not pass
    // it: the slit then runs along the first edge from the crown to that
    // line, met at Y inside one of its stretches.
    const bool xDansBande = (!basse || double(croisementBords.y()) > basse->y)
                            && (!haute || double(croisementBords.y()) < haute->y);
    const ligneLaize *ligneFente =
        recouvrement && tonooDansBande && !xDansBande
            ? (haute && double(croisementBords.y()) >= haute->y ? haute : basse)
            : nullptr;
    pointToile y = x;
    if (ligneFente) {
        const pointToile e2 = coin(2);
        y.x = e1.x + (ligneFente->y - e1.y) * (e2.x - e1.x) / (e2.y - e1.y);
        y.y = ligneFente->y;
        y.type = int(TypePoint::PremierBord);
    }
    const auto boucle = [longueurBoucle](double s) { return s < longueurBoucle - 1e-12 ? 0 : 1; };
    const auto typeEn = [&typesContour](double s) {
        return typesContour[std::max(0, std::min(3, int(std::floor(s))))];
    };
    // Forward distance along the outline from a to b; none between loops.
    const auto avance = [&](double de, double a) {
        if (boucle(de) != boucle(a))
            return 1e9;
        const double l = boucle(de) == 0 ? longueurBoucle : 1.0;
        const double d = std::fmod(a - de + 2.0 * l, l);
        return d > l - 1e-9 ? 0.0 : d;
    };
    for (int premier = 0; premier < troncons.size(); ++premier) {
        if (troncons[premier].vu)
            continue;
        morceauToile m;
        m.ligneBasse = ligneBasse;
        int courant = premier;
        bool ferme = false;
        for (int garde = 0; garde <= troncons.size() && !ferme; ++garde) {
            troncon &t = troncons[courant];
            t.vu = true;
            m.contour.append(t.debut);
            m.typesAretes.append(int(TypeArete::Droite));
            if (ligneFente && t.surHaute == (ligneFente == haute)
                && std::min(t.debut.x, t.fin.x) < y.x && y.x < std::max(t.debut.x, t.fin.x)) {
                QVector<pointToile> fenteY = fente;
                fenteY[0] = y;
                m.contour += fenteY;
                m.typesAretes += typesFente;
                m.contour.append(y);
                m.typesAretes.append(int(TypeArete::Droite));
            }
            int suivant = -1;
            double meilleur = 1e8;
            for (int j = 0; j < troncons.size(); ++j) {
                const double d = avance(t.sFin, troncons[j].sDebut);
                if ((j == premier || !troncons[j].vu) && d < meilleur) {
                    meilleur = d;
                    suivant = j;
                }
            }
            if (suivant < 0)
                return false;
            m.contour.append(t.fin);
            m.typesAretes.append(typeEn(t.sFin + 1e-9));
            if (boucle(t.sFin) == 0) {
                for (int k = 1; k <= int(longueurBoucle); ++k) {
                    const double s = std::floor(t.sFin) + k;
                    const double d = avance(t.sFin, std::fmod(s, longueurBoucle));
                    if (d > 1e-9 && d < meilleur) {
                        const int c = int(s) % int(longueurBoucle);
                        if (recouvrement && c == 2 && tonooDansBande)
                            m.contour += fente, m.typesAretes += typesFente;
                        m.contour.append(coins[c]);
                        m.typesAretes.append(typesContour[c]);
                    }
                }
            }
            ferme = suivant == premier;
            courant = suivant;
        }
        if (!ferme)
            return false;
        traces.append(m);
    }
    return true;
}

double toileHeliyourte::ouvertureArete(QPointF centre, QPointF p, QPointF q, int type)
{
    if (QLineF(p, q).length() < TOLERANCE)
        return 0.0;
    const double a0 = angleDuPoint(p.x() - centre.x(), p.y() - centre.y());
    const double a1 = angleDuPoint(q.x() - centre.x(), q.y() - centre.y());
    return ecartAngulaire(a0, a1, type == int(TypeArete::ArcInterieur));
}

double toileHeliyourte::ouvertureSurLeToit(const pointToile &p, const pointToile &q, int type) const
{
    const bool exterieur = type == int(TypeArete::ArcExterieur);
    const double debut = exterieur ? debutArcExterieur : debutArcInterieur;
    const double ouverture = exterieur ? ouvertureArcExterieur : ouvertureArcInterieur;
    // Where the roof closes on itself the crown circle is roof twice over
    // near the seam: a place on it does not tell the layer, and the edge is
    // read from its two ends alone.
    if (recouvrement || !(ouverture < DEUX_PI))
        return ouvertureArete(QPointF(), QPointF(p.x, p.y), QPointF(q.x, q.y), type);
    // Where a point lies along the roof's arc, from its start; one that
    // rounding puts in the opening between the straight edges is at the
    // nearer end.
    const auto place = [debut, ouverture](const pointToile &a) {
        double u = std::fmod(angleDuPoint(a.x, a.y) - debut, DEUX_PI);
        if (u < 0)
            u += DEUX_PI;
        if (u > ouverture)
            u = u - ouverture < DEUX_PI - u ? ouverture : 0.0;
        return u;
    };
    return std::max(0.0, exterieur ? place(q) - place(p) : place(p) - place(q));
}

morceauToile toileHeliyourte::cordes(const morceauToile &plan) const
{
    morceauToile m;
    m.ligneBasse = plan.ligneBasse;
    const int n = plan.contour.size();
    for (int i = 0; i < n; ++i) {
        const pointToile &p = plan.contour[i];
        const pointToile &q = plan.contour[(i + 1) % n];
        const int type = plan.typesAretes.value(i, int(TypeArete::Droite));
        if (type != int(TypeArete::Droite) && type != int(TypeArete::ArcExterieur)
            && type != int(TypeArete::ArcInterieur))
            continue;
        m.contour.append(p);
        m.typesAretes.append(type);
        if (type == int(TypeArete::Droite))
            continue;
        const bool exterieur = type == int(TypeArete::ArcExterieur);
        const double rayon = exterieur ? rayonExterieur : rayonInterieur;
        const double ouverture = ouvertureSurLeToit(p, q, type);
        const double sens = exterieur ? 1.0 : -1.0;
        double debut = angleDuPoint(p.x, p.y);
        QVector<double> parties = partiesArc(debut, ouverture, exterieur);
        // Where the straight edges cross just off the crown circle, the
        // crown's tangents touch it under their crossing: a corner of the
        // tangents there would stand out across both edges. Near an end of
        // a part, the tangent at that end passes under the crossing already
        // (by half its height over the circle at least, so that the edges,
        // rising from the circle to the crossing, stay above it): a cut
        // there would only add a corner beside the end, as small as the
        // crossing is near the circle.
        if (!exterieur && recouvrement) {
            const double hauteur =
                std::hypot(croisementBords.x(), croisementBords.y()) - rayonInterieur;
            couperArc(
                parties,
                ecartAngulaire(debut, angleDuPoint(croisementBords.x(), croisementBords.y()), true),
                std::acos(1.0 / (1.0 + 0.5 * std::max(0.0, hauteur) / rayonInterieur)));
        }
        for (int j = 0; j < parties.size(); ++j) {
            const double partie = parties[j];
            const int v = nombreCordes(rayon, partie);
            const double pas = v > 0 ? partie / v : 0.0;
            if (exterieur) {
                // Points on the eave circle: the chords stay on the roof.
                for (int k = 1; k < v; ++k)
                    m.contour.append(pointToile{rayon * std::cos(debut + k * pas),
                                                rayon * std::sin(debut + k * pas), 0});
            } else {
                // Around the crown the outline is made of tangents to the
                // inner circle, so that no piece reaches over the opening.
                const double r = rayon / std::cos(0.5 * pas);
                for (int k = 1; k <= v; ++k)
                    m.contour.append(pointToile{r * std::cos(debut - (k - 0.5) * pas),
                                                r * std::sin(debut - (k - 0.5) * pas), 0});
            }
            debut += sens * partie;
            // The circle's top or bottom between two parts.
            if (exterieur && j + 1 < parties.size())
                m.contour.append(pointToile{rayon * std::cos(debut), rayon * std::sin(debut), 0});
        }
        while (m.typesAretes.size() < m.contour.size())
            m.typesAretes.append(type);
    }
    return m;
}

void toileHeliyourte::placerDansSonCadre(morceauToile &m) const
{
    double xmin = 3000, xmax = -3000, ymin = 3000;
    for (const pointToile &p : m.contour) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
    }
    m.contourPlan = m.contour;
    m.longueur = xmax - xmin;
    // The strip line under the piece's fabric width lies on the lower seam
    // band's edge, y = a; a cover without strip lines rests on its lowest point.
    const double bas = lignes.isEmpty() ? ymin : m.ligneBasse;
    const double dx = -xmin;
    const double dy = -bas + surplusCouture;
    m.decalageX = dx;
    m.decalageY = dy;
    for (pointToile &p : m.contour) {
        p.x += dx;
        p.y += dy;
    }
}

void toileHeliyourte::ajouterBandesCouture(morceauToile &m) const
{
    if (lignes.isEmpty())
        return;
    const double a = surplusCouture;
    const double bas = a;
    const double haut = a + largeurUtile;
    const auto sur = [](double y, double h) { return std::abs(y - h) <= 1e-6; };
    QVector<pointToile> contour;
    QVector<int> types;
    const int n = m.contour.size();
    for (int j = 0; j < n; ++j) {
        const pointToile &p = m.contour[j];
        const pointToile &q = m.contour[(j + 1) % n];
        contour.append(p);
        types.append(m.typesAretes[j]);
        if (m.typesAretes[j] != int(TypeArete::Droite))
            continue;
        // A stretch of strip line gets its seam band out to the fabric's
        // edge; a stretch of the roof's own straight edge (a line running
        // along it ends there, or a corner) does not: the closing seam's
        // allowance is already in the roof's outline.
        if (estBoutDeBord(p.type) || estBoutDeBord(q.type))
            continue;
        double bord = -1;
        if (sur(p.y, bas) && sur(q.y, bas))
            bord = 0.0;
        else if (sur(p.y, haut) && sur(q.y, haut))
            bord = largeurLaize;
        if (bord < 0)
            continue;
        contour.append(pointToile{p.x, bord, 0});
        contour.append(pointToile{q.x, bord, 0});
        types.append(int(TypeArete::Droite));
        types.append(int(TypeArete::Droite));
    }
    m.contour = contour;
    m.typesAretes = types;
}

namespace {

// Where a piece's letter stands: the mean of its outline's corners when it
// lies inside the piece, else (a curved or hooked piece) the point of the
// piece farthest from its outline.
QPointF placeDeLaLettre(const QVector<pointToile> &contour)
{
    QVector<QPointF> coins;
    QPointF moyenne;
    for (const pointToile &p : contour) {
        coins.append(QPointF(p.x, p.y));
        moyenne += coins.last();
    }
    if (coins.isEmpty())
        return QPointF();
    moyenne /= coins.size();
    if (polygone::contient(coins, moyenne))
        return moyenne;
    return polygone::poleInaccessibilite(coins, 0.5);
}

// Drops every point that lies on the next one within a micrometre (an edge
// of no length, where a line passes through a corner, the two found along
// different roads): the next point keeps its edge.
void retirerPointsConfondus(morceauToile &m)
{
    for (int i = m.contour.size() - 1; i >= 0 && m.contour.size() > 1; --i) {
        const pointToile &p = m.contour[i];
        const pointToile &q = m.contour[(i + 1) % m.contour.size()];
        if (std::hypot(q.x - p.x, q.y - p.y) <= 1e-6) {
            m.contour.remove(i);
            m.typesAretes.remove(i);
        }
    }
}

} // namespace

void toileHeliyourte::decouperMorceaux()
{
    QVector<morceauToile> gardes;
    for (const morceauToile &plan : qAsConst(morceaux)) {
        morceauToile m = cordes(plan);
        retirerPointsConfondus(m);
        // A sliver left where a line passes just off a corner or just under
        // the eave's top is no piece to cut: its area is counted apart.
        const double aire = aireContour(m.contour);
        if (!(aire >= AIRE_MINIMALE)) {
            surfaceChutes += std::max(0.0, aire);
            ++nombreChutes;
            continue;
        }
        placerDansSonCadre(m);
        m.lettre = placeDeLaLettre(m.contourPlan);
        ajouterBandesCouture(m);
        gardes.append(plan);
        morceauxDecoupes.append(m);
    }
    morceaux = gardes;
}

QPointF toileHeliyourte::centreMorceau(int i) const
{
    if (i < 0 || i >= morceauxDecoupes.size())
        return QPointF();
    const morceauToile &m = morceauxDecoupes[i];
    return m.lettre + QPointF(m.decalageX, m.decalageY);
}

QPointF toileHeliyourte::centreMorceauPlan(int i) const
{
    if (i < 0 || i >= morceauxDecoupes.size())
        return QPointF();
    return morceauxDecoupes[i].lettre;
}
