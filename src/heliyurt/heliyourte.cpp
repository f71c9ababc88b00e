// The heli-yurt frame calculation: pans, crown and roof-pole section, post
// section, cross-bar plan, wall cross, post housings, cross plan angles and
// roof-pole outline, in that order, each stage reading only what the earlier
// ones computed.

#include "heliyourte.h"

#include "geometrie.h"
#include "rechercheIssue.h"

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using geometrie::DEUX_PI;
using geometrie::PI;
using geometrie::PI_SUR_2;

namespace {

double carre(double x)
{
    return x * x;
}

// Arc cosine of a computed ratio, which rounding may carry just past 1.
double arcCosinus(double rapport)
{
    return std::acos(std::clamp(rapport, -1.0, 1.0));
}

// The height at abscissa x of the line through p and q.
double hauteurSurDroite(QVector2D p, QVector2D q, double x)
{
    const double m = (double(p.y()) - q.y()) / (double(p.x()) - q.x());
    return p.y() + m * (x - p.x());
}

bool fini(double v)
{
    return std::isfinite(v);
}

bool finis(const QVector<QVector2D> &points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const QVector2D &p) { return fini(p.x()) && fini(p.y()); });
}

bool finis(const logementMontant &l)
{
    for (double v : {l.debut, l.fin, l.longueur, l.largeur, l.angleBiais, l.decalage})
        if (!fini(v))
            return false;
    return true;
}

void fixerLongueur(logementMontant &l)
{
    l.longueur = l.fin - l.debut;
}

// The openings of an upright of thickness t and depth w, from its foot up,
// lie inside the board on both faces and apart from each other: each
// starts above the end of the one below it, the first above the foot, the
// last below the top of the wall. A slanted opening lies t tan(angleBiais)
// further across on face W; a notch stays open on the long edge.
struct ouvertureMontant
{
    const logementMontant *logement;
    bool encoche;
};

bool ouverturesSeparees(std::initializer_list<ouvertureMontant> ouvertures, double t, double w,
                        double hauteur)
{
    double bas = 0;
    for (const ouvertureMontant &o : ouvertures) {
        const logementMontant &l = *o.logement;
        const double decalageW = t * std::tan(degresVersRadians(l.angleBiais));
        const double cotes[2] = {l.decalage, o.encoche ? l.decalage : l.decalage + decalageW};
        const double autresCotes[2] = {l.decalage + l.largeur, l.decalage + l.largeur + decalageW};
        for (int face = 0; face < 2; ++face)
            if (!(cotes[face] >= 0 && autresCotes[face] <= w))
                return false;
        if (!(l.debut > bas && l.fin > l.debut))
            return false;
        bas = l.fin;
    }
    return bas < hauteur;
}

} // namespace

void appliquerParametres(heliyourte &calcul, const parametresHeliyourte &p)
{
    calcul.setParametres(p.diametre, p.hauteurMur, p.nombrePans, p.penteToit, p.epaisseurPerche,
                         p.retombeePerches, p.depassementHautPerche, p.retombeeTonoo,
                         p.retombeeTraverse, p.epaisseurCroix, p.retombeeCroix);
}

int nombreMinimalPans()
{
    return 5;
}

avertissementSaisie verifierNombrePans(int nombrePans)
{
    avertissementSaisie a;
    if (nombrePans >= nombreMinimalPans())
        return a;
    a.corriger = true;
    a.titre = QObject::tr("Nombre de pans trop faible");
    a.texte = QObject::tr("L'héliyourte doit avoir au moins") + QStringLiteral(" ")
              + QString::number(nombreMinimalPans()) + QStringLiteral(" ")
              + QObject::tr("pans : avec moins de pans, le tonoo touche les poteaux et les perches "
                            "ne peuvent pas s'appuyer les unes sur les autres")
              + QStringLiteral(".");
    a.valeur = nombreMinimalPans();
    return a;
}

namespace {

// The plan and inclination of a roof pole, stage 1 of the calculation, on
// the diameter (m), the pan count, the slope (radians) and the pole
// thickness (m).
struct planPerche
{
    double R = 0, a = 0, b = 0;
    double l = 0; // crown radius
    double m = 0; // half chord
    double c = 0; // crown side
    double u = 0; // offset of the rest point
    double o = 0; // c/2 - m
    double L1 = 0, g = 0;
    double retombeeSieges = 0; // sin g (2u + c)
};

planPerche planDesPerches(double diametre, int nombrePans, double pente, double e)
{
    planPerche p;
    p.R = diametre * 0.5;
    p.a = DEUX_PI / nombrePans;
    p.b = p.a * 0.5;
    // The crown polygon left open when each pole starts at a post and
    // rests on the next one: its sides lie on the chords of the post circle
    // that miss the centre by R sin b, so its radius is R tan b (from five
    // pans on, the only ones computed).
    p.l = p.R * std::tan(p.b);
    p.m = std::sqrt(p.R * p.R - carre(p.l * std::cos(p.b)));
    p.c = 2 * p.l * std::sin(p.b);
    p.u = (e / std::tan(p.a) + e / std::sin(p.a)) * 0.5;
    p.o = p.c / 2 - p.m;
    // The pole rises (R - l) tan s over the run |o| from its post to the
    // crown corner.
    const double montee = (p.R - p.l) * std::tan(pente);
    p.L1 = std::hypot(montee, p.o);
    p.g = std::atan2(std::fabs(montee), std::fabs(p.o));
    p.retombeeSieges = std::sin(p.g) * (2 * p.u + p.c);
    return p;
}

// The cuts of a roof pole along its plan direction (x from the wall end
// toward the crown, metres, double precision) and the board depths they
// allow. The upper edge passes through the top of the wall at the post; a
// board of depth C has its lower edge C / cos g lower. The upper seat
// starts at X - u on the upper edge, the lower seat ends where the lower
// edge reaches the seat height, at X - u + C / sin g; the foot's step has
// its corner at xPas, `retenue` below the top of the wall (the cross-bar's
// depth: the pole rests on upright B).
struct coupesPerche
{
    bool valide = false;
    double sinG = 0, cosG = 0, T = 0;
    double X = 0, u = 0, c = 0;
    // Independent of the depth: the foot's step before the upper seat, the
    // upper seat's end before the lower seat's start on both faces.
    bool siegesSepares = false;
    double retombeeSieges = 0; // the seats, laid at one height
    double retombeePied = 0;   // the lower edge through the step's corner
    // The foot's cut on the lower edge reaches the lower seat on face V.
    double retombeeMaximale = 0;
    // Where the upper outline reaches the crown height: the upper edge, or
    // the upper seat's wall where it stops there.
    double xSommet = 0;
    double depassementMaximal = 0; // the top end's foot at the crown height

    // The depth below which the top end, `s` past the lower seat's end,
    // stands before xSommet.
    double retombeeBoutHaut(double s) const { return sinG * (xSommet - (X - u) - s); }
    // The least depth the foot and the top end need (bounds not reached).
    double retombeeBesoin(double s) const { return std::max(retombeePied, retombeeBoutHaut(s)); }
    // Never below zero: the top end stands past the lower seat's end.
    double depassementMinimal() const
    {
        return std::max(xSommet - (X - u) - retombeeMaximale / sinG, 0.0);
    }
};

coupesPerche coupesDe(const planPerche &p, double e, double retombeeTonoo, double retenue,
                      double xPas)
{
    coupesPerche k;
    k.sinG = std::sin(p.g);
    k.cosG = std::cos(p.g);
    k.T = std::tan(p.g);
    k.X = k.cosG * p.L1;
    k.u = p.u;
    k.c = p.c;
    const double X = k.X, u = p.u, c = p.c;
    k.siegesSepares = xPas < X - u && 2 * u < c && e / std::sin(p.a) - e / std::tan(p.a) < c;
    k.retombeeSieges = p.retombeeSieges;
    k.retombeePied = k.cosG * retenue + k.sinG * xPas;
    k.retombeeMaximale = k.cosG * retenue + k.sinG * (X + c - u);
    k.xSommet = std::max({X - u + retombeeTonoo / k.T, X + u, X - u + e / std::sin(p.a)});
    k.depassementMaximal = retombeeTonoo / k.T;
    k.valide = fini(k.T) && k.T > 0 && fini(k.X) && fini(k.retombeeSieges)
               && fini(k.retombeeMaximale) && fini(k.xSommet);
    return k;
}

} // namespace

bornesDepassementPerche::bornesDepassementPerche(double diametre, int nombrePans,
                                                 double penteDegres, double epaisseurPercheCm,
                                                 double retombeeTraverseCm)
{
    if (nombrePans < nombreMinimalPans())
        return;
    // The crown and the pole of the calculation's first stage, on the
    // tab's values.
    const double e = epaisseurPercheCm / 100;
    const planPerche p = planDesPerches(diametre, nombrePans, degresVersRadians(penteDegres), e);
    const coupesPerche k = coupesDe(p, e, 0, retombeeTraverseCm / 100, 0);
    pente = k.T;
    seuil = 100 * std::max(2 * k.u, e / std::sin(p.a));
    portee = 100 * k.retombeeMaximale / k.sinG;
    valide = k.valide && fini(seuil) && fini(portee);
}

bornesDepassementPerche::bornesDepassementPerche(const parametresHeliyourte &p)
    : bornesDepassementPerche(p.diametre, p.nombrePans, p.penteToit, p.epaisseurPerche,
                              p.retombeeTraverse)
{}

double bornesDepassementPerche::maximum(double retombeeTonooCm) const
{
    return retombeeTonooCm / pente;
}

double bornesDepassementPerche::minimum(double retombeeTonooCm) const
{
    return std::max(std::max(retombeeTonooCm / pente, seuil) - portee, 0.0);
}

heliyourte::heliyourte() = default;

void heliyourte::setParametres(double diametre, double hauteurMur, int nombrePans,
                               double penteToitDegres, double epaisseurPercheCm,
                               double retombeePerchesCm, double depassementHautPercheCm,
                               double retombeeTonooCm, double retombeeTraverseCm,
                               double epaisseurCroixCm, double retombeeCroixCm)
{
    saisie = {diametre,
              hauteurMur,
              nombrePans,
              penteToitDegres,
              epaisseurPercheCm,
              retombeePerchesCm,
              depassementHautPercheCm,
              retombeeTonooCm,
              retombeeTraverseCm,
              epaisseurCroixCm,
              retombeeCroixCm};
    this->diametre = diametre;
    this->hauteurMur = hauteurMur;
    this->nombrePans = nombrePans;
    penteToit = degresVersRadians(penteToitDegres);
    epaisseurPerche = epaisseurPercheCm / 100;
    retombeePerches = retombeePerchesCm / 100;
    depassementHautPerche = depassementHautPercheCm / 100;
    retombeeTonoo = retombeeTonooCm / 100;
    retombeeTraverse = retombeeTraverseCm / 100;
    epaisseurCroix = epaisseurCroixCm / 100;
    retombeeCroix = retombeeCroixCm / 100;
    calculer();
}

void heliyourte::reinitialiserResultats()
{
    heliyourte vierge;
    vierge.diametre = diametre;
    vierge.hauteurMur = hauteurMur;
    vierge.nombrePans = nombrePans;
    vierge.penteToit = penteToit;
    vierge.epaisseurPerche = epaisseurPerche;
    vierge.retombeePerches = retombeePerches;
    vierge.depassementHautPerche = depassementHautPerche;
    vierge.retombeeTonoo = retombeeTonoo;
    vierge.retombeeTraverse = retombeeTraverse;
    vierge.epaisseurCroix = epaisseurCroix;
    vierge.retombeeCroix = retombeeCroix;
    vierge.saisie = saisie;
    *this = vierge;
}

void heliyourte::abandonner(const refus &r)
{
    reinitialiserResultats();
    m_message = r.raison;
    m_chercherIssues = r.issues;
}

QString heliyourte::messageGeometrie() const
{
    if (m_chercherIssues) {
        m_issues = m_chercherIssues();
        m_chercherIssues = nullptr;
    }
    return m_message + m_issues;
}

void heliyourte::calculer()
{
    reinitialiserResultats();
    if (nombrePans < nombreMinimalPans()) {
        abandonner(
            {QObject::tr("L'héliyourte ne peut pas être construite avec moins de")
                 + QStringLiteral(" ") + QString::number(nombreMinimalPans()) + QStringLiteral(" ")
                 + QObject::tr("pans : le tonoo toucherait les poteaux") + QStringLiteral("."),
             {}});
        return;
    }
    calculerPansTonooPerches();
    calculerSectionPoteaux();
    calculerPlanTraverse();
    // The band of the cross fills the height under the cross-bar only when
    // the pan's diagonal is at least twice the cross depth.
    const double dL = hauteurMur - 0.1 - retombeeTraverse;
    const double S = longueurPan + epaisseurMontantB;
    if (dL <= 0 || S * S + dL * dL < 4 * retombeeCroix * retombeeCroix) {
        abandonner(refusBandeCroix());
        return;
    }
    calculerCroix();
    calculerPointsTravail();
    calculerLongueurCroix();
    calculerContourCroix();
    calculerAnglesPlanCroix();
    calculerLogements();
    ajusterLogementsCroix();
    calculerContourPerche();
    calculerCentrePerche();
    const refus defaut = defautPerches();
    if (!defaut.raison.isEmpty()) {
        abandonner(defaut);
        return;
    }
    if (!croixTaillable()) {
        abandonner(refusCroix());
        return;
    }
    if (!montantARealisable()) {
        abandonner(refusMontantA());
        return;
    }
    if (!montantBRealisable() || !montantCRealisable()) {
        abandonner(refusMontantsBC());
        return;
    }
    if (!resultatsFinis())
        abandonner({QObject::tr("Ces valeurs ne permettent pas de calculer l'héliyourte")
                        + QStringLiteral("."),
                    {}});
}

// The outline traced on the cross board is a simple polygon between the
// board's long edges.
bool heliyourte::croixTaillable() const
{
    const QVector<QVector2D> c = contourElementCroix();
    const int n = c.size();
    const double tol = 1e-6;
    for (const QVector2D &q : c)
        if (!(q.y() >= -tol && q.y() <= retombeeCroix + tol))
            return false;
    auto cote = [](QVector2D a, QVector2D b, QVector2D p) {
        return (double(b.x()) - a.x()) * (double(p.y()) - a.y())
               - (double(b.y()) - a.y()) * (double(p.x()) - a.x());
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const QVector2D a = c[i], b = c[(i + 1) % n], p = c[j], q = c[(j + 1) % n];
            const double d1 = cote(a, b, p), d2 = cote(a, b, q);
            const double d3 = cote(p, q, a), d4 = cote(p, q, b);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0))
                && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return false;
        }
    return true;
}

void heliyourte::calculerPansTonooPerches()
{
    const planPerche p = planDesPerches(diametre, nombrePans, penteToit, epaisseurPerche);
    rayon = p.R;
    anglePan = p.a;
    longueurPan = 2 * p.R * std::sin(p.b);
    rayonTonoo = p.l;
    diametreDuTonoo = 2 * rayonTonoo;
    coteTonoo = p.c;
    decalageAppui = p.u;
    longueurAppuiPerche = p.L1;
    inclinaisonPerche = p.g;
    // The seats' depth; the roof-pole stage deepens it where the foot or
    // the top end needs more.
    retombeePercheCalculee = p.retombeeSieges;
}

void heliyourte::calculerSectionPoteaux()
{
    retombeeMontants = (epaisseurCroix + 0.005) * 3;
    epaisseurMontantsAC = epaisseurCroix;
    epaisseurMontantB = epaisseurPerche;
    epaisseurTraverse = epaisseurPerche;
    angleComplementPan = PI_SUR_2 - anglePan;
}

// One pan seen from above: the left post's centre at the origin, its faces
// along x; the right post's centre at (longueurPan, 0), its faces turned by
// the pan angle; the cross-bar between them. Points in single precision.
void heliyourte::calculerPlanTraverse()
{
    const double w = retombeeMontants, t = epaisseurMontantsAC, tb = epaisseurMontantB;
    const double tt = epaisseurTraverse, k = angleComplementPan, a = anglePan;
    const QVector2D P6(float((t + tb) * 0.5), float(-w * 0.5));
    const QVector2D P5(milieuMontantSuivant());
    const double th = std::atan((double(P5.y()) - P6.y()) / (double(P5.x()) - P6.x()));
    angleTraverse = th;
    const double demi = tt * 0.5;
    const QVector2D P10(float(P6.x() - std::sin(th) * demi), float(std::cos(th) * demi + P6.y()));
    const QVector2D P11(float(tb * 0.5 + t), P10.y());
    // Where the bar's W face, parallel to its axis, meets the left post's
    // face.
    const QVector2D P9(P11.x(), float(std::tan(th) * (double(P11.x()) - P10.x()) + P10.y()));
    const QVector2D P18(float(std::sin(th) * demi + P6.x()), float(P6.y() - std::cos(th) * demi));
    const QVector2D P19(float(tb * 0.5 + t), P18.y());
    const QVector2D P12(P19.x(), float(std::tan(th) * (double(P19.x()) - P18.x()) + P18.y()));
    // The faces at the right end, offset from the axis square to it as at
    // the left end.
    const QVector2D P15(float(P5.x() + std::sin(th) * demi), float(P5.y() - std::cos(th) * demi));
    const QVector2D P16(float(longueurPan - std::cos(a) * (tb * 0.5 + t)),
                        float(std::sin(a) * (tb * 0.5 + t)));
    const QVector2D P17(float(P5.x() - std::sin(th) * demi), float(std::cos(th) * demi + P5.y()));
    // The right post's face: the line through P16 of slope tan k.
    const double j = P16.y() - std::tan(k) * P16.x();
    auto surFace = [&](QVector2D p) {
        const double i = p.y() - std::tan(th) * p.x();
        const double x = (j - i) / (std::tan(th) - std::tan(k));
        return QVector2D(float(x), float(i + std::tan(th) * x));
    };
    const QVector2D P14 = surFace(P15);
    const QVector2D P13 = surFace(P17);
    // The left end is cut square to the bar, where the later of its faces
    // meets the left post's face, so that neither face enters the post;
    // each face runs from there to the right post's face.
    const QVector2D axe(float(std::cos(th)), float(std::sin(th)));
    auto abscisse = [&](QVector2D p) { return double(QVector2D::dotProduct(p - P6, axe)); };
    debutTraverse = std::max(abscisse(P12), abscisse(P9));
    longueurTraverseV = abscisse(P14) - debutTraverse;
    longueurTraverseW = abscisse(P13) - debutTraverse;
    longueurTenonTraverse = t + tb * 0.5 - 0.002;
    hauteurTenonTraverse = retombeeTraverse * 0.5;
}

// The inclination at which a band of the cross depth, crossing the span,
// fills the height under the cross-bar less 10 cm; at most 45 degrees, the
// band then centred in the wall's height under the cross-bar.
void heliyourte::calculerCroix()
{
    const double h = hauteurMur, rT = retombeeTraverse, dc = retombeeCroix;
    const double dL = h - 0.1 - rT;
    const double S = longueurPan + epaisseurMontantB;
    const double P = S * S + dL * dL;
    const double M = -4 * dc * dL;
    const double Q = M * M - 4 * P * (4 * dc * dc - S * S);
    double th = arcCosinus((std::sqrt(Q) - M) / (2 * P));
    if (degresVersRadians(45) < th)
        th = degresVersRadians(45);
    angleCroix = th;
    margeCroix = (S * std::tan(th) + 2 * dc / std::cos(th) - h + rT) * -0.5;
}

// Both ends of a cross element in the wall plane, heights from margeCroix;
// the line y = -T x through the origin is the element's lower edge.
void heliyourte::calculerPointsTravail()
{
    const double T = std::tan(angleCroix), K = std::cos(angleCroix);
    const double t = epaisseurMontantsAC, tb = epaisseurMontantB, dc = retombeeCroix;
    const double ec = epaisseurCroix, k = angleComplementPan;
    auto rencontre = [T](QVector2D p, QVector2D q) {
        const double m = (double(p.y()) - q.y()) / (double(p.x()) - q.x());
        const double i = p.y() - m * p.x();
        const double x = i / (-T - m);
        return QVector2D(float(x), float(-T * x));
    };
    auto point = [](double x, double y) { return QVector2D(float(x), float(y)); };
    // The bevel under an end's tongue runs from its corner p at the face
    // toward B, through q at the upright's other face (at x = face), down to
    // the lower edge. Where that line meets the edge past the tongue's
    // corner or more than an upright's thickness into the pan (a flat cross,
    // whose edge the line hardly meets), the bevel ends on the lower edge at
    // the upright's face instead.
    auto debutBiseau = [&](QVector2D p, QVector2D q, double face, double epaisseur) {
        const QVector2D r = rencontre(p, q);
        if (fini(r.x()) && r.x() < p.x() && r.x() >= face - epaisseur)
            return r;
        return point(face, -T * face);
    };
    // The upper corner of a tongue's end in B's gap, above its lower corner
    // `bas`: 2.5 cm under the line of the tongue's top, or halfway down to
    // the lower corner where the tongue is not that high, and below the
    // element's upper edge, y = dc / K - T x.
    auto coinLanguette = [&](double haut, QVector2D bas) {
        const double y = std::max(haut - 0.025, (haut + bas.y()) / 2);
        return std::min(y, dc / K - T * bas.x());
    };
    QVector<QVector2D> W(28, QVector2D(0, 0));

    // End at the post whose faces are square to the pan.
    W[0] = point(-tb * 0.5, T * tb * 0.5 + 0.005);
    W[1] = point(-tb, W[0].y() + tb);
    W[6] = point(-tb - t, W[1].y());
    W[2] = point(W[6].x(), W[1].y() + 0.007);
    W[3] = debutBiseau(W[1], W[2], W[6].x(), t);
    W[12] = point(W[6].x(), dc / K + T * (t + tb));
    W[11] = point(W[1].x(), T * tb);
    W[4] = point(W[12].x(), double(W[12].y()) - (double(W[1].y()) - W[11].y()));
    W[5] = point(W[3].x(), dc / K + W[3].y());
    W[7] = point(-tb, W[4].y());
    W[8] = point(W[7].x(), double(W[7].y()) - (double(W[2].y()) - W[6].y()));
    W[10] = point(-0.002, W[1].y());
    W[9] = point(W[10].x(), coinLanguette(hauteurSurDroite(W[4], W[8], W[10].x()), W[10]));

    // End at the post whose faces are turned by the pan angle.
    const double v = ec / std::tan(k);
    const double z = t / std::sin(k) + v;
    const double q = tb / std::sin(k) - v;
    W[13] = point(-q * 0.5, W[0].y());
    W[14] = point(-q, W[1].y());
    W[19] = point(-q - z, W[14].y());
    W[15] = point(W[19].x(), W[2].y());
    W[16] = debutBiseau(W[14], W[15], W[19].x(), z);
    W[25] = point(W[19].x(), dc / K + T * (q + z));
    W[24] = point(W[14].x(), q * T);
    W[17] = point(W[19].x(), double(W[25].y()) - (double(W[14].y()) - W[24].y()));
    W[18] = point(W[16].x(), dc / K + W[16].y());
    W[20] = point(-q, W[17].y());
    W[21] = point(W[20].x(), double(W[20].y()) - (double(W[15].y()) - W[19].y()));
    W[23] = point(0, W[14].y());
    W[22] = point(0, coinLanguette(hauteurSurDroite(W[17], W[21], 0), W[23]));

    const double x26 = -t - tb - (longueurTraverseV + longueurTraverseW) * 0.25;
    W[26] = point(x26, -T * float(x26) + dc / (2 * K));
    pointsTravail = W;
}

// The distance along the element between the feet, on its lower edge, of
// the reference point of each end.
void heliyourte::calculerLongueurCroix()
{
    const double T = std::tan(angleCroix), K = std::cos(angleCroix);
    const double t = epaisseurMontantsAC, tb = epaisseurMontantB, w = retombeeMontants;
    const double k = angleComplementPan, a = anglePan, ec = epaisseurCroix, dc = retombeeCroix;
    const QVector<QVector2D> &W = pointsTravail;
    const double d =
        longueurPan - tb * 0.5
        - (std::cos(k) * (w - (std::tan(a) * t + ec / std::sin(k))) * 0.5 + tb * std::sin(k) * 0.5);
    const double f1 = (W[14].x() / T - W[14].y()) / (T + 1 / T);
    const double px = W[14].x() - d;
    hauteurReportee = (d - W[14].x()) * T + dc / K - (double(W[1].y()) - W[11].y());
    const double f2 = (px / T - hauteurReportee) / (T + 1 / T);
    longueurCroix = std::hypot(f1 - f2, -T * f1 + T * f2);
}

// The element in its board frame: the lower edge on y = 0, the first end
// mirrored about its reference point W1 to x = 0, the second end moved
// along the board by the element's length.
void heliyourte::calculerContourCroix()
{
    const double th = angleCroix, dc = retombeeCroix;
    QVector<QVector2D> X(28, QVector2D(0, 0));
    for (int i = 0; i <= 26; ++i) {
        const double x = pointsTravail[i].x(), y = pointsTravail[i].y();
        X[i] = QVector2D(float(std::cos(th) * x - std::sin(th) * y),
                         float(std::sin(th) * x + std::cos(th) * y));
    }
    X[27] = QVector2D(X[26].x(), 0);
    const float x1 = X[1].x();
    for (int i = 0; i <= 12; ++i)
        X[i] = QVector2D(x1 - X[i].x(), float(dc - X[i].y()));
    const float x14 = X[14].x();
    for (int i = 13; i <= 25; ++i)
        X[i].setX(float(double(X[i].x()) - x14 + longueurCroix));
    contourCroix = X;
}

QVector<QVector2D> heliyourte::contourElementCroix() const
{
    const QVector<QVector2D> &C = contourCroix;
    if (C.size() < 28)
        return {};
    QVector<QVector2D> contour;
    for (int k : {1, 3, 18, 17, 22, 23, 13, 14, 16, 5, 4, 9, 10, 0})
        contour << C[k];
    return contour;
}

QVector<QVector2D> heliyourte::contourTraceCroix() const
{
    const QVector<QVector2D> &C = contourCroix;
    if (C.size() < 28)
        return {};
    const QVector2D V2 = C[14], V3 = C[13], V4 = C[23], V9 = C[1], V10 = C[0], V11 = C[10];
    // Each bulge point is the midpoint of an edge at a tip, moved away from
    // the tip's other neighbour by a sixth of the vector between the tip's
    // two neighbours.
    const QVector2D R1 = (V3 + V4) / 2 + (V4 - V2) / 6;
    const QVector2D R2 = (V3 + V2) / 2 + (V2 - V4) / 6;
    const QVector2D R3 = (V10 + V11) / 2 + (V11 - V9) / 6;
    const QVector2D R4 = (V10 + V9) / 2 + (V9 - V11) / 6;
    return {V9, C[3],  C[18], C[17], C[22], V4,  R1, V3,  R2,
            V2, C[16], C[5],  C[4],  C[9],  V11, R3, V10, R4};
}

QPointF heliyourte::plancheCroix() const
{
    if (contourCroix.size() < 28)
        return QPointF(0, 0);
    double debut = contourCroix[10].x() - 0.02, fin = contourCroix[13].x() + 0.02;
    for (const QVector2D &q : contourElementCroix()) {
        debut = std::min(debut, double(q.x()));
        fin = std::max(fin, double(q.x()));
    }
    return QPointF(debut, fin);
}

namespace {

// A through opening for a board of thickness `epaisseur` that crosses an
// upright of thickness t at the plan angle `biais` to the upright's faces'
// normal, its middle plane at `milieu` from the long edge halfway through
// the upright: the opening's width along the faces, its slant, and its
// distance from the long edge on the outer face V (on face W it lies
// t tan(biais) further).
void percer(logementMontant &l, double epaisseur, double biais, double milieu, double t, double jeu)
{
    l.largeur = (jeu + epaisseur) / std::cos(biais);
    l.angleBiais = radiansVersDegres(biais);
    l.decalage = milieu - t / 2 * std::tan(biais) - l.largeur / 2;
}

} // namespace

// Each opening is cut for the board that passes through it: a cross
// element at its own plan angle, the cross-bar at its axis's. The faces of
// upright C are square to the pan, those of upright A turned by the pan
// angle.
void heliyourte::calculerLogements()
{
    const double w = retombeeMontants, t = epaisseurMontantsAC, a = anglePan;
    const double ec = epaisseurCroix, dc = retombeeCroix, tt = epaisseurTraverse;
    const double K = std::cos(angleCroix);
    const QVector<QVector2D> &W = pointsTravail;
    const double y1 = W[1].y(), y4 = W[4].y(), y13 = W[13].y(), y14 = W[14].y(), y17 = W[17].y();

    trouBasA.debut = margeCroix + y14;
    trouBasA.fin = jeu + margeCroix + y17;
    percer(trouBasA, ec, a + angleCroixPlan1, w / 2, t, jeu);

    trouBasC.debut = margeCroix + y14 + dc / K;
    trouBasC.fin = jeu + margeCroix + y4 + dc / K;
    percer(trouBasC, ec, angleCroixPlan2, w - milieuCroixC2, t, jeu);

    // The notch is open on the long edge: its width is that of its inner
    // wall on face V.
    encocheHautC.fin = jeu + hauteurReportee - y14 + trouBasA.debut;
    encocheHautC.debut = (encocheHautC.fin - jeu) - (y4 - y1);
    percer(encocheHautC, ec, angleCroixPlan1, w - milieuCroixC1, t, jeu);
    encocheHautC.largeur += encocheHautC.decalage;
    encocheHautC.decalage = 0;

    trouHautA.fin = hauteurReportee + jeu + trouBasC.debut - y14;
    trouHautA.debut = (trouHautA.fin - jeu) - (y17 - y14);
    percer(trouHautA, ec, a + angleCroixPlan2, w / 2, t, jeu);

    trouTraverseC.debut = hauteurMur - retombeeTraverse;
    trouTraverseC.fin = jeu + trouTraverseC.debut + hauteurTenonTraverse;
    percer(trouTraverseC, tt, angleTraverse, w / 2, t, jeu);

    trouTraverseA.debut = trouTraverseC.debut;
    trouTraverseA.fin = trouTraverseC.fin;
    percer(trouTraverseA, tt, a + angleTraverse, w / 2, t, jeu);

    // Where the 3D model rests each element: its reference point on the
    // face between B and C.
    hauteurCroix1 = encocheHautC.fin - jeu;
    hauteurCroix2 = trouBasC.debut;

    boutB1.debut = 0;
    boutB1.fin = trouBasA.debut - (y14 - y13) - 5 * jeu;
    boutB2.debut = trouBasC.fin;
    boutB2.fin = encocheHautC.debut;
    boutB3.debut = trouHautA.fin + (y14 - y13) + 5 * jeu;
    boutB3.fin = trouTraverseC.debut;

    for (logementMontant *l : {&trouBasA, &trouBasC, &encocheHautC, &trouHautA, &trouTraverseC,
                               &trouTraverseA, &boutB1, &boutB2, &boutB3})
        fixerLongueur(*l);
}

namespace {

// A polygon of board points (x along the board, y across it) cut to the
// band a <= n . p <= b.
QVector<QPointF> couperBande(const QVector<QPointF> &polygone, QPointF n, double a, double b)
{
    auto couper = [](const QVector<QPointF> &entree, QPointF m, double borne) {
        // Keeps the side where m . p <= borne.
        QVector<QPointF> sortie;
        for (int i = 0; i < entree.size(); ++i) {
            const QPointF p = entree[i], q = entree[(i + 1) % entree.size()];
            const double dp = m.x() * p.x() + m.y() * p.y() - borne;
            const double dq = m.x() * q.x() + m.y() * q.y() - borne;
            if (dp <= 0)
                sortie << p;
            if ((dp < 0) != (dq < 0) && dp != dq)
                sortie << p + (q - p) * (dp / (dp - dq));
        }
        return sortie;
    };
    return couper(couper(polygone, n, b), -n, -a);
}

} // namespace

// A cross element of a pan in the frame of that pan's post (x across the
// post from its short edge, z through its thickness, A on the +z side,
// y the height), as the 3D model places it: a board point X along the
// element from its first end's reference, Y across from its lower edge, u
// through its thickness, lies sigma = X cos th + (Y - y1) sin th along the
// element's plan direction from the face between B and C, at the height
// `hauteur` + sens ((Y - y1) cos th - X sin th), sens = 1 for the first
// element (going down to the next post), -1 for the second.
heliyourte::elementPlace heliyourte::placementCroix(bool premier) const
{
    elementPlace e;
    e.plan = premier ? angleCroixPlan1 : angleCroixPlan2;
    e.milieu = premier ? milieuCroixC1 : milieuCroixC2;
    e.hauteur = premier ? hauteurCroix1 : hauteurCroix2;
    e.sens = premier ? 1 : -1;
    return e;
}

// The heights that the element's part within the slab lo <= z <= hi of a
// post spans (of the pan's own post, or of the next one), x and y of the
// result; the slab is entered by the element's faces at u = +-e/2.
QPointF heliyourte::hauteursDansTranche(const elementPlace &e, bool poteauSuivant, double lo,
                                        double hi) const
{
    const double th = angleCroix, p = e.plan, tb = epaisseurMontantB;
    const double y1 = contourCroix[1].y();
    // z of the plan point at (sigma, u) in the post's frame: z0 + cs sigma + cu u.
    double z0 = -tb / 2, cs = -std::cos(p), cu = -std::sin(p);
    if (poteauSuivant) {
        // The next post: its frame is this one turned by the pan angle
        // about the yurt's axis.
        const double a = anglePan, R = rayon;
        const double Kx = -R * std::cos(a / 2), Kz = R * std::sin(a / 2);
        const double x0 = e.milieu + epaisseurMontantsAC / 2 * std::tan(p);
        const double dxs = -std::sin(p), dxu = std::cos(p);
        const double sa = std::sin(a), ca = std::cos(a);
        const double z0s = -(Kx + x0) * sa + (Kz + z0) * ca - Kz;
        const double css = -dxs * sa + cs * ca, cus = -dxu * sa + cu * ca;
        z0 = z0s;
        cs = css;
        cu = cus;
    }
    const double marge = std::fabs(cu) * epaisseurCroix / 2;
    double s1 = (lo - marge - z0) / cs, s2 = (hi + marge - z0) / cs;
    if (s1 > s2)
        std::swap(s1, s2);
    QVector<QPointF> contour;
    for (const QVector2D &q : contourTraceCroix())
        contour << QPointF(q.x(), double(q.y()) - y1);
    // sigma = X cos th + (Y - y1) sin th.
    const QVector<QPointF> partie =
        couperBande(contour, QPointF(std::cos(th), std::sin(th)), s1, s2);
    double bas = 1e30, haut = -1e30;
    for (const QPointF &q : partie) {
        const double y = e.hauteur + e.sens * (q.y() * std::cos(th) - q.x() * std::sin(th));
        bas = std::min(bas, y);
        haut = std::max(haut, y);
    }
    return QPointF(bas, haut);
}

// The openings that the crosses pass through and the pieces of B between
// them, sized from the elements as they stand: each opening spans the
// heights of its element's part within the upright, with the clearance
// above it; the pieces of B stop a clearance short of the element ends
// in B's gap, those of the pan's own crosses and of the next pan's.
void heliyourte::ajusterLogementsCroix()
{
    const double tb = epaisseurMontantB, t = epaisseurMontantsAC;
    const elementPlace e1 = placementCroix(true), e2 = placementCroix(false);
    auto ouvrir = [&](logementMontant &l, QPointF hauteurs) {
        l.debut = hauteurs.x();
        l.fin = hauteurs.y() + jeu;
        fixerLongueur(l);
    };
    ouvrir(encocheHautC, hauteursDansTranche(e1, false, -tb / 2 - t, -tb / 2));
    ouvrir(trouBasC, hauteursDansTranche(e2, false, -tb / 2 - t, -tb / 2));
    ouvrir(trouBasA, hauteursDansTranche(e1, true, tb / 2, tb / 2 + t));
    ouvrir(trouHautA, hauteursDansTranche(e2, true, tb / 2, tb / 2 + t));
    // In B's gap: the second element's end at C and the first's at the
    // next post's A are the low ones.
    const QPointF basC = hauteursDansTranche(e2, false, -tb / 2, tb / 2);
    const QPointF basA = hauteursDansTranche(e1, true, -tb / 2, tb / 2);
    const QPointF hautC = hauteursDansTranche(e1, false, -tb / 2, tb / 2);
    const QPointF hautA = hauteursDansTranche(e2, true, -tb / 2, tb / 2);
    boutB1.fin = std::min(basC.x(), basA.x()) - jeu;
    boutB2.debut = std::max(basC.y(), basA.y()) + jeu;
    boutB2.fin = std::min(hautC.x(), hautA.x()) - jeu;
    boutB3.debut = std::max(hautC.y(), hautA.y()) + jeu;
    for (logementMontant *l : {&boutB1, &boutB2, &boutB3})
        fixerLongueur(*l);
}

// In the pan's plan frame of the cross-bar: the middle of upright A of the
// right post, halfway through its thickness and its depth, where the holes
// of both crosses are centred.
QPointF heliyourte::milieuMontantSuivant() const
{
    const double c = (epaisseurMontantsAC + epaisseurMontantB) * 0.5, a = anglePan;
    const double k = angleComplementPan, w = retombeeMontants;
    return QPointF(longueurPan - std::cos(a) * c - std::cos(k) * w * 0.5,
                   std::sin(a) * c - std::sin(k) * w * 0.5);
}

// The plan angle of a cross element's middle plane, from the middle of
// upright C's thickness at the opening's mid-depth to the middle of the
// next post's upright A: a horizontal direction, as the element's faces
// stand upright.
double heliyourte::anglePlanDepuis(double profondeur) const
{
    const QPointF fin = milieuMontantSuivant();
    const double x = (epaisseurMontantsAC + epaisseurMontantB) * 0.5;
    return std::atan2(fin.y() + profondeur, fin.x() - x);
}

// The first element rests in the notch at C's long edge, its face a
// clearance's half from that edge on both faces of C; the second in the
// lower mortise at C's mid-depth; both end in holes of A at mid-depth. The
// notch element's depth and plan angle are found together: a few rounds
// of each from the other settle them well below a micrometre.
void heliyourte::calculerAnglesPlanCroix()
{
    const double w = retombeeMontants, t = epaisseurMontantsAC, ec = epaisseurCroix;
    jeu = 0.001;
    milieuCroixC2 = w / 2;
    angleCroixPlan2 = anglePlanDepuis(milieuCroixC2);
    angleCroixPlan1 = 0;
    for (int i = 0; i < 5; ++i) {
        const double p = angleCroixPlan1;
        milieuCroixC1 = w - (jeu / 2 + ec / (2 * std::cos(p)) + t / 2 * std::fabs(std::tan(p)));
        angleCroixPlan1 = anglePlanDepuis(milieuCroixC1);
    }
}

namespace {

// The cuts of the calculation's roof pole: its foot's step stands where
// the cross-bar's mortise in upright C ends, on the top of upright B.
coupesPerche coupesDe(const heliyourte &h)
{
    const planPerche p = planDesPerches(h.diametre, h.nombrePans, h.penteToit, h.epaisseurPerche);
    return coupesDe(p, h.epaisseurPerche, h.retombeeTonoo, h.hauteurMur - h.boutB3.fin,
                    h.retombeeMontants - h.trouTraverseC.decalage);
}

// The least depth for which every cut of the pole holds: the seats' own,
// or, where the foot's step or the top end needs a deeper board, that
// depth rounded up to the next whole millimetre (at least 0.05 mm more),
// so that the printed depth is the one the outline is drawn with; halfway
// to the deepest board the foot allows when that millimetre would reach
// it. Where no depth works, the seats' (the frame is then refused).
double retombeeMinimalePerche(const heliyourte &h)
{
    const coupesPerche k = coupesDe(h);
    const double besoin = k.retombeeBesoin(h.depassementHautPerche);
    if (!(besoin >= k.retombeeSieges) || !(besoin < k.retombeeMaximale))
        return k.retombeeSieges;
    const double millimetre = std::ceil(besoin * 1000 + 0.05) / 1000;
    return millimetre < k.retombeeMaximale ? millimetre : (besoin + k.retombeeMaximale) / 2;
}

} // namespace

// The roof pole in its section frame, then in its board frame. The upper
// edge is the line y = T x + h through the top of the wall at the post,
// the lower edge the parallel line y = T x + B at the board's depth below.
void heliyourte::calculerContourPerche()
{
    retombeePercheCalculee = retombeeMinimalePerche(*this);
    const double h = hauteurMur, g = inclinaisonPerche, T = std::tan(g);
    const double C = retombeePercheCalculee, u = decalageAppui, c = coteTonoo;
    const double e = epaisseurPerche, a = anglePan, w = retombeeMontants;
    const double s = depassementHautPerche, to = retombeeTonoo;
    const double B = (h - C * std::cos(g)) - T * C * std::sin(g);
    const float X = float(std::cos(g) * longueurAppuiPerche);
    auto point = [](double x, double y) { return QVector2D(float(x), float(y)); };
    const double haut = boutB3.fin;

    QVector<QVector2D> p(17);
    p[0] = point(0, h);
    p[1] = point(0, haut + hauteurTenonTraverse);
    p[2] = point(w - trouTraverseC.decalage, p[1].y());
    p[3] = point(p[2].x(), haut);
    p[4] = point((p[3].y() - B) / T, p[3].y());
    p[5] = point(p[2].x(), T * p[2].x() + h);
    p[6] = point(X - u, T * (X - u) + h);
    p[7] = point(p[6].x() + e / std::sin(a), p[6].y());
    p[8] = point(p[7].x(), T * p[7].x() + h);
    p[9] = point((p[7].y() + to - h) / T, double(p[7].y()) + to);
    // The wall of the upper seat stops at the crown height on each face.
    const bool plafonneW = p[8].x() > p[9].x();
    if (plafonneW)
        p[8].setY(p[9].y());
    p[10] = point(X + c - u + e / std::tan(a), p[7].y());
    p[11] = point(p[10].x(), T * p[10].x() + B);
    p[12] = point((p[10].y() - B) / T, p[10].y());
    p[13] = point(p[12].x() + s, T * (double(p[12].x()) + s) + B);
    p[14] = point(p[13].x(), p[9].y());
    p[15] = point(X, p[7].y());
    p[16] = point(X + c, p[7].y());
    hauteurDuTonoo = p[9].y();

    QVector<QVector2D> v = p;
    v[7].setX(float(X + u));
    v[8].setX(v[7].x());
    v[8].setY(float(T * v[8].x() + h));
    const bool plafonne = v[8].x() > v[9].x();
    if (plafonne)
        v[8].setY(v[9].y());
    v[10].setX(float(X + c - u));
    v[11].setX(v[10].x());
    v[11].setY(float(T * v[11].x() + B));

    // The 3D piece is built from the same section points.
    auto en3D = [](QVector2D q) { return QVector3D(q.x(), q.y(), 0); };
    sectionPerche &S = section;
    S.V10 = en3D(p[0]);
    S.V11 = en3D(p[1]);
    S.V12 = en3D(p[2]);
    S.V13 = en3D(p[3]);
    S.V0 = en3D(p[4]);
    S.H = en3D(p[5]);
    S.V9 = en3D(p[6]);
    S.W8 = en3D(p[7]);
    S.W7 = en3D(p[8]);
    S.V6 = en3D(p[9]);
    S.W2 = en3D(p[10]);
    S.W1 = en3D(p[11]);
    S.V3 = en3D(p[12]);
    S.V4 = en3D(p[13]);
    S.V5 = en3D(p[14]);
    S.V8 = en3D(v[7]);
    S.V7 = en3D(v[8]);
    S.V2 = en3D(v[10]);
    S.V1 = en3D(v[11]);
    S.plafonne = plafonne;
    S.plafonneW = plafonneW;
    S.zV6 = plafonne ? float(e * (double(S.W7.x()) - S.V6.x()) / (double(S.W7.x()) - S.V7.x()))
                     : float(e);
    S.xI = p[15].x();
    S.xJ = p[16].x();
    S.siege = p[7].y();

    // Board frame: V0 (point 4) at the origin, the edges turned level, the
    // board's start at x = 0.
    const QVector2D origine = p[4];
    auto versPlanche = [&](QVector<QVector2D> &liste) {
        for (QVector2D &q : liste) {
            const double x = double(q.x()) - origine.x(), y = double(q.y()) - origine.y();
            q = point(x * std::cos(g) + y * std::sin(g), -x * std::sin(g) + y * std::cos(g));
        }
    };
    versPlanche(p);
    versPlanche(v);
    // The board starts at the wall end's foot V11, or at the foot step's
    // corner V13 where the pole is steep enough to bring it further back.
    const float x1 = std::min(p[1].x(), p[3].x());
    for (QVector2D &q : p)
        q.setX(q.x() - x1);
    for (QVector2D &q : v)
        q.setX(q.x() - x1);
    contourPercheW = p;
    contourPercheV = v;
    longueurPerche = contourPercheW[14].x();
}

// The middle of the wall end V10 and the top end V5 in the section frame.
void heliyourte::calculerCentrePerche()
{
    centrePercheX = (double(section.V5.x()) - section.V10.x()) / 2;
    centrePercheY = hauteurMur + (double(section.V5.y()) - section.V10.y()) / 2;
}

bool heliyourte::resultatsFinis() const
{
    for (double v : {rayon,
                     anglePan,
                     longueurPan,
                     hauteurDuTonoo,
                     rayonTonoo,
                     diametreDuTonoo,
                     coteTonoo,
                     decalageAppui,
                     inclinaisonPerche,
                     retombeePercheCalculee,
                     longueurAppuiPerche,
                     longueurPerche,
                     angleComplementPan,
                     retombeeMontants,
                     hauteurTenonTraverse,
                     longueurTenonTraverse,
                     margeCroix,
                     angleCroix,
                     longueurTraverseV,
                     longueurTraverseW,
                     angleTraverse,
                     centrePercheX,
                     centrePercheY,
                     longueurCroix,
                     angleCroixPlan1,
                     angleCroixPlan2,
                     surfaceAuSol(),
                     surfaceMur(),
                     surfaceDeToit(),
                     volume()})
        if (!fini(v))
            return false;
    for (const logementMontant *l : {&trouBasA, &trouBasC, &encocheHautC, &trouHautA,
                                     &trouTraverseC, &trouTraverseA, &boutB1, &boutB2, &boutB3})
        if (!finis(*l))
            return false;
    return finis(pointsTravail) && finis(contourCroix) && finis(contourPercheW)
           && finis(contourPercheV) && fini(section.zV6);
}

namespace {

// Whether the frame, every upright included, is built from the values `p`.
bool construit(const parametresHeliyourte &p)
{
    heliyourte h;
    appliquerParametres(h, p);
    return h.geometrieValide();
}

QString phrasePans(const QString &v)
{
    return v + QStringLiteral(" ") + QObject::tr("pans");
}
QString phraseAuMoinsPans(const QString &v)
{
    return QObject::tr("au moins") + QStringLiteral(" ") + phrasePans(v);
}
QString phraseDiametre(const QString &v)
{
    return QObject::tr("un diamètre de") + QStringLiteral(" ") + v + QStringLiteral(" m");
}
QString phraseEpaisseur(const QString &v)
{
    return QObject::tr("des perches de") + QStringLiteral(" ") + v + QStringLiteral(" cm ")
           + QObject::tr("d'épaisseur");
}
QString phrasePente(const QString &v)
{
    return QObject::tr("une pente du toit de") + QStringLiteral(" ") + v + QStringLiteral("°");
}
QString phraseDepassement(const QString &v)
{
    return QObject::tr("un dépassement haut de") + QStringLiteral(" ") + v + QStringLiteral(" cm");
}
QString phraseTonoo(const QString &v)
{
    return QObject::tr("une retombée du tonoo de") + QStringLiteral(" ") + v
           + QStringLiteral(" cm");
}
QString phraseEpaisseurCroix(const QString &v)
{
    return QObject::tr("une épaisseur des croix de") + QStringLiteral(" ") + v
           + QStringLiteral(" cm");
}
QString phraseRetombeeCroix(const QString &v)
{
    return QObject::tr("une retombée des croix de") + QStringLiteral(" ") + v
           + QStringLiteral(" cm");
}
QString phraseHauteurMur(const QString &v)
{
    return QObject::tr("une hauteur des murs de") + QStringLiteral(" ") + v + QStringLiteral(" m");
}
QString phraseRetombeeTraverse(const QString &v)
{
    return QObject::tr("une retombée des traverses de") + QStringLiteral(" ") + v
           + QStringLiteral(" cm");
}

// The form's boxes that a way out may change, in the order in which a way
// out from the form's starting values puts their typed values back: the
// size and shape of the yurt first, then the crown, the overhang and the
// sections. The pan count from the least the frame takes.
enum boite {
    Diametre,
    HauteurMur,
    Pans,
    Pente,
    Tonoo,
    Depassement,
    EpaisseurPerche,
    EpaisseurCroix,
    RetombeeCroix,
    RetombeeTraverse,
    NombreBoites
};

// The field of each box in the tab's values; none for the pan count.
double parametresHeliyourte::*const champs[NombreBoites] = {
    &parametresHeliyourte::diametre,
    &parametresHeliyourte::hauteurMur,
    nullptr,
    &parametresHeliyourte::penteToit,
    &parametresHeliyourte::retombeeTonoo,
    &parametresHeliyourte::depassementHautPerche,
    &parametresHeliyourte::epaisseurPerche,
    &parametresHeliyourte::epaisseurCroix,
    &parametresHeliyourte::retombeeCroix,
    &parametresHeliyourte::retombeeTraverse};

const boiteIssue boites[NombreBoites] = {
    {1, 50, 2, phraseDiametre},      {0.5, 10, 2, phraseHauteurMur},
    {5, 50, 0, phrasePans},          {5, 80, 0, phrasePente},
    {5, 500, 1, phraseTonoo},        {3, 40, 1, phraseDepassement},
    {1, 30, 1, phraseEpaisseur},     {1, 4, 1, phraseEpaisseurCroix},
    {7, 14, 1, phraseRetombeeCroix}, {10, 20, 1, phraseRetombeeTraverse}};

const boiteIssue &boiteDepassement = boites[Depassement];

QVector<double> valeursDe(const parametresHeliyourte &p)
{
    QVector<double> v;
    for (int i = 0; i < NombreBoites; ++i)
        v << (champs[i] ? p.*champs[i] : double(p.nombrePans));
    return v;
}

parametresHeliyourte avecValeurs(parametresHeliyourte p, const QVector<double> &v)
{
    for (int i = 0; i < NombreBoites; ++i) {
        if (champs[i])
            p.*champs[i] = v[i];
        else
            p.nombrePans = int(std::lround(v[i]));
    }
    return p;
}

QPointF plageDeLaBoite(double minimum, double maximum);
QPointF depassementsQuiConstruisent(const parametresHeliyourte &p, double minimum, double maximum);

// The overhang that the tab's check sets in its box for the frame refused
// with the values `p`: the end of the overhangs within its bounds nearer the
// one typed, where both ends build the frame; NaN where the check keeps the
// typed one.
double depassementCorrigeDuRefus(const parametresHeliyourte &p)
{
    const bornesDepassementPerche bornes(p);
    const double s = p.depassementHautPerche, to = p.retombeeTonoo;
    if (!bornes.applicable() || (s < bornes.maximum(to) && s > bornes.minimum(to)))
        return qQNaN();
    const QPointF plage = depassementsQuiConstruisent(p, bornes.minimum(to), bornes.maximum(to));
    if (!fini(plage.x()))
        return qQNaN();
    return s < bornes.maximum(to) ? plage.x() : plage.y();
}

// What refuses the frame built from `q`: the first words of its refusal,
// before the colon; empty when it is built. With `avecDepassement`, the
// frame is also built where the tab's check, run on these values, sets the
// overhang to one that builds it.
QString causeDuRefus(const parametresHeliyourte &q, bool avecDepassement)
{
    heliyourte h;
    appliquerParametres(h, q);
    if (h.geometrieValide() || (avecDepassement && fini(depassementCorrigeDuRefus(q))))
        return QString();
    return h.raisonDuRefus().section(QStringLiteral(" : "), 0, 0);
}

// The trials of a search stop at these counts, so that a refusal stays
// quick to show and its sentence is the same on every machine: the search
// of the nearest way out, and the exchanges that make it nearer.
constexpr int essaisAuPlus = 3500;
constexpr int essaisEchanges = 1000;

// The search of the ways out of the frame refused with the tab's values
// `p`, over the form's boxes; `sens` gives the side on which some boxes
// are tried (the others on either side), `phrases` other words for some.
rechercheIssue recherche(const parametresHeliyourte &p, bool avecDepassement,
                         const QVector<QPair<boite, int>> &sens = {},
                         const QVector<QPair<boite, QString (*)(const QString &)>> &phrases = {},
                         int limite = essaisAuPlus)
{
    QVector<boiteIssue> b(std::begin(boites), std::end(boites));
    for (const auto &s : sens)
        b[s.first].sens = s.second;
    for (const auto &f : phrases)
        b[f.first].phrase = f.second;
    return rechercheIssue(
        b, valeursDe(p),
        [p, avecDepassement](const QVector<double> &v) {
            return causeDuRefus(avecValeurs(p, v), avecDepassement);
        },
        limite);
}

// A way out as its words, with the overhang that the tab's check sets
// where the frame needs it: every box named, entered together, builds.
QString phraseIssue(const parametresHeliyourte &p, const rechercheIssue &r, issueTrouvee issue)
{
    const parametresHeliyourte q = avecValeurs(p, r.valeursAvec(issue));
    if (!construit(q)) {
        const double s = depassementCorrigeDuRefus(q);
        auto c = std::find_if(issue.begin(), issue.end(),
                              [](const changementIssue &x) { return x.boite == Depassement; });
        if (c != issue.end())
            c->valeur = s;
        else
            issue << changementIssue{Depassement, s};
    }
    return r.phrase(issue);
}

// The ways out of one box among `ordre`, each box at its nearest value
// that builds; where more than `auPlus` are found, the nearest against
// their boxes' ranges, in the order of `ordre`.
QStringList issuesDUneBoite(const parametresHeliyourte &p, rechercheIssue &r,
                            const QVector<int> &ordre, int auPlus = NombreBoites)
{
    QVector<issueTrouvee> trouvees = r.uneBoite(ordre);
    while (trouvees.size() > auPlus)
        trouvees.erase(std::max_element(
            trouvees.begin(), trouvees.end(),
            [&](const issueTrouvee &a, const issueTrouvee &b) { return r.ecart(a) < r.ecart(b); }));
    QStringList phrases;
    for (const issueTrouvee &t : trouvees)
        phrases << phraseIssue(p, r, t);
    return phrases;
}

// The nearest way out in the fewest boxes (one, two or three), each
// named, the pairs nearer than one of two boxes tried on with the trials
// the search of three did not take; or the one from the form's starting
// values where that is nearer (the search of three boxes, bounded, may
// miss one it finds); either then made nearer, in one box fewer or by
// exchanges of its boxes for others, with trials of their own.
QStringList issueEnPlusieursBoites(const parametresHeliyourte &p)
{
    rechercheIssue r = recherche(p, true);
    issueTrouvee issue = r.rapprocher(r.laPlusProche(3));
    const issueTrouvee depart = r.depuis(valeursDe(parametresHeliyourte()));
    if (issue.isEmpty() || (!depart.isEmpty() && r.plusPres(depart, issue)))
        issue = depart;
    rechercheIssue echanges = recherche(p, true, {}, {}, essaisEchanges);
    issue = echanges.echanger(issue);
    if (issue.isEmpty())
        return {};
    return {phraseIssue(p, echanges, issue)};
}

// The values of the overhang box (one decimal, 3 to 40 cm) within the open
// range (minimum, maximum), as the two ends of those values; the first
// above the second when there are none.
QPointF plageDeLaBoite(double minimum, double maximum)
{
    const boiteIssue &b = boiteDepassement;
    const double marge = 1e-7;
    const double bas = b.valeur(std::max(b.minimum, std::ceil((minimum + marge) * 10) / 10));
    const double haut = b.valeur(std::min(b.maximum, std::floor((maximum - marge) * 10) / 10));
    return QPointF(bas, haut);
}

// The same values, when the frame is built with each end; NaN otherwise.
QPointF depassementsQuiConstruisent(const parametresHeliyourte &p, double minimum, double maximum)
{
    const QPointF plage = plageDeLaBoite(minimum, maximum);
    auto essayer = [&](double s) {
        parametresHeliyourte q = p;
        q.depassementHautPerche = s;
        return construit(q);
    };
    if (!(plage.x() <= plage.y()) || !essayer(plage.x()) || !essayer(plage.y()))
        return QPointF(qQNaN(), qQNaN());
    return plage;
}

// The other changes that build a frame whose top end is refused, keeping
// its overhang: the crown drop and the slope, on the side that mends it.
QStringList issuesBoutHaut(const parametresHeliyourte &p, bool tropLong)
{
    const int sens = tropLong ? 1 : -1;
    rechercheIssue r = recherche(p, false, {{Tonoo, sens}, {Pente, -sens}});
    return issuesDUneBoite(p, r, {Tonoo, Pente});
}

// The changes of one box that build a frame whose top end no overhang of
// the box cuts, with the overhang that the tab's check then sets: the two
// nearest among the crown drop and the slope, on the side that mends it,
// and the other boxes the top end follows; else the nearest way out in
// several boxes.
QStringList issuesSansDepassement(const parametresHeliyourte &p, bool tropLong)
{
    const int sens = tropLong ? 1 : -1;
    rechercheIssue r = recherche(p, true, {{Tonoo, sens}, {Pente, -sens}});
    const QStringList issues =
        issuesDUneBoite(p, r, {Tonoo, Pente, Diametre, Pans, EpaisseurPerche, RetombeeTraverse}, 2);
    return issues.isEmpty() ? issueEnPlusieursBoites(p) : issues;
}

QString phraseIssues(const QStringList &issues)
{
    return QObject::tr("par exemple avec") + QStringLiteral(" ")
           + rechercheIssue::enumeration(issues);
}

// The sentence on a top end cut inside out.
QString raisonBoutHaut(bool tropLong)
{
    return QObject::tr("Le bout haut des perches serait taillé à l'envers") + QStringLiteral(" : ")
           + (tropLong ? QObject::tr("il monterait au-dessus de la hauteur du tonoo")
                       : QObject::tr("il s'arrêterait avant que le dessus de la perche atteigne "
                                     "la hauteur du tonoo, même sur la planche la plus profonde "
                                     "que permet leur pied"))
           + QStringLiteral(".");
}

// What follows that sentence: the overhangs of the box that build the
// frame, else or besides the other changes that do.
QString issuesDuBoutHaut(const parametresHeliyourte &p, bool tropLong, double minimum,
                         double maximum)
{
    QString texte;
    const QPointF plage = depassementsQuiConstruisent(p, minimum, maximum);
    if (fini(plage.x())) {
        const QStringList autres = issuesBoutHaut(p, tropLong);
        texte += QStringLiteral(" ") + QObject::tr("Leur dépassement haut doit rester entre")
                 + QStringLiteral(" ") + boiteDepassement.texte(plage.x()) + QStringLiteral(" ")
                 + QObject::tr("et") + QStringLiteral(" ") + boiteDepassement.texte(plage.y())
                 + QStringLiteral(" cm");
        if (!autres.isEmpty())
            texte += QStringLiteral(", ") + QObject::tr("ou les perches peuvent être taillées")
                     + QStringLiteral(" ") + phraseIssues(autres);
        return texte + QStringLiteral(".");
    }
    texte += QStringLiteral(" ")
             + QObject::tr("Aucun dépassement haut de la case (3 à 40 cm) ne convient");
    const QStringList autres = issuesSansDepassement(p, tropLong);
    if (!autres.isEmpty())
        texte += QStringLiteral(" ; ") + QObject::tr("les perches peuvent être taillées")
                 + QStringLiteral(" ") + phraseIssues(autres);
    return texte + QStringLiteral(".");
}

// The end of a refusal of the cross or of upright A: the two nearest
// changes of one box each that build the frame, among more pans (when
// `avecPans`), the cross thickness and depth, the poles' thickness and the
// wall height, each the nearest value of its box, named in that order;
// else the nearest way out in several boxes.
QString issuesCroixOuMontantA(const parametresHeliyourte &p, bool avecPans)
{
    rechercheIssue r = recherche(p, false, {{Pans, 1}}, {{Pans, phraseAuMoinsPans}});
    QVector<int> ordre{EpaisseurCroix, RetombeeCroix, EpaisseurPerche, HauteurMur};
    if (avecPans)
        ordre.prepend(Pans);
    QStringList choix = issuesDUneBoite(p, r, ordre, 2);
    if (choix.isEmpty())
        choix = issueEnPlusieursBoites(p);
    if (choix.isEmpty())
        return QString();
    return QStringLiteral(" ") + QObject::tr("Il faut par exemple") + QStringLiteral(" ")
           + choix.join(QStringLiteral(", ") + QObject::tr("ou") + QStringLiteral(" "))
           + QStringLiteral(".");
}

// What follows the refusal of uprights B or C: the two nearest changes of
// one box each that build the frame (with the overhang the tab's check
// then sets); else the nearest way out in several boxes. The wall height
// comes first: it gives the crosses of neighbouring pans room in the post.
QString issuesMontantsBC(const parametresHeliyourte &p)
{
    rechercheIssue r = recherche(p, true);
    QStringList choix = issuesDUneBoite(p, r,
                                        {HauteurMur, Pans, Diametre, RetombeeCroix, EpaisseurCroix,
                                         EpaisseurPerche, RetombeeTraverse},
                                        2);
    if (choix.isEmpty())
        choix = issueEnPlusieursBoites(p);
    if (choix.isEmpty())
        return QString();
    return QStringLiteral(" ") + QObject::tr("Il faut par exemple") + QStringLiteral(" ")
           + rechercheIssue::enumeration(choix) + QStringLiteral(".");
}

// What follows the refusal of the poles' seats: the changes of one box
// that build the frame (with the overhang the tab's check then sets):
// fewer pans, a larger diameter or thinner poles, else the slope; else the
// nearest way out in several boxes.
QString issuesDesSieges(const parametresHeliyourte &p)
{
    rechercheIssue r = recherche(p, true, {{Pans, -1}, {Diametre, 1}, {EpaisseurPerche, -1}});
    QStringList issues = issuesDUneBoite(p, r, {Pans, Diametre, EpaisseurPerche});
    if (issues.isEmpty())
        issues = issuesDUneBoite(p, r, {Pente});
    if (issues.isEmpty())
        issues = issueEnPlusieursBoites(p);
    if (issues.isEmpty())
        return QString();
    return QStringLiteral(" ") + QObject::tr("Elles peuvent l'être") + QStringLiteral(" ")
           + phraseIssues(issues) + QStringLiteral(".");
}

} // namespace

heliyourte::refus heliyourte::refusBandeCroix() const
{
    const parametresHeliyourte p = saisie;
    return {QObject::tr("Les croix ne tiennent pas dans les pans : la diagonale d'un pan sous la "
                        "traverse est plus courte que deux fois la retombée des croix")
                + QStringLiteral("."),
            [p] { return issuesCroixOuMontantA(p, false); }};
}

heliyourte::refus heliyourte::refusCroix() const
{
    const parametresHeliyourte p = saisie;
    return {QObject::tr("Les éléments de croix ne peuvent pas être taillés : leurs bouts sortent "
                        "de la planche ou se recoupent dans les poteaux")
                + QStringLiteral("."),
            [p] { return issuesCroixOuMontantA(p, true); }};
}

// Whether the cross-bar's hole is what leaves the board or meets the hole
// below it: then thinner crosses would not help, the upright's depth
// following their thickness.
heliyourte::refus heliyourte::refusMontantA() const
{
    const bool traverse = !ouverturesSeparees({{&trouTraverseA, false}}, epaisseurMontantsAC,
                                              retombeeMontants, hauteurMur)
                          || !(trouTraverseA.debut > trouHautA.fin);
    const QString cause =
        traverse ? QObject::tr("le trou de la traverse, biaisé par l'angle du pan, est plus large "
                               "que la planche ou rejoint le trou de croix du haut")
                 : QObject::tr("les trous des croix, biaisés par l'angle du pan, dépassent le bord "
                               "de la planche ou se chevauchent");
    const parametresHeliyourte p = saisie;
    return {QObject::tr("L'héliyourte ne peut pas être montée sans ses montants A, qui ne peuvent "
                        "pas être taillés")
                + QStringLiteral(" : ") + cause + QStringLiteral("."),
            [p] { return issuesCroixOuMontantA(p, true); }};
}

// Upright B's pieces and upright C's openings lie between the crosses'
// holes: where the crosses of two neighbouring pans crowd the post, B has
// no room for its middle piece or C's openings overlap.
heliyourte::refus heliyourte::refusMontantsBC() const
{
    const bool b = !montantBRealisable(), c = !montantCRealisable();
    QStringList causes;
    if (b)
        causes << QObject::tr("les croix de deux pans voisins se chevauchent dans le poteau et ne "
                              "laissent pas de place à tous les bouts du montant B");
    if (c)
        causes << QObject::tr("les entailles du montant C se chevauchent ou dépassent le bord de "
                              "la planche");
    const QString montants = b && c ? QObject::tr("ses montants B et C")
                             : b    ? QObject::tr("ses montants B")
                                    : QObject::tr("ses montants C");
    const parametresHeliyourte p = saisie;
    return {QObject::tr("L'héliyourte ne peut pas être montée sans") + QStringLiteral(" ")
                + montants + QStringLiteral(", ") + QObject::tr("qui ne peuvent pas être taillés")
                + QStringLiteral(" : ") + causes.join(QStringLiteral(" ; ")) + QStringLiteral("."),
            [p] { return issuesMontantsBC(p); }};
}

// Why the roof poles cannot be cut, or no reason. Along the board, the
// wall end's step comes before the upper seat and the upper seat ends
// before the lower one starts on both faces (else the board is cut through
// its whole depth between them), whatever the depth. The board is then as
// deep as its seats need, or deeper where its foot's step must reach down
// to the top of upright B or its top end must stand past where the upper
// outline reaches the crown height; but not so deep that the foot's cut on
// the lower edge reaches the lower seat. The top end's foot stays below
// the crown height whatever the depth. Each refusal names changes of the
// form's boxes that build the frame, found by trying them.
heliyourte::refus heliyourte::defautPerches() const
{
    const coupesPerche k = coupesDe(*this);
    const parametresHeliyourte p = saisie;
    if (!k.siegesSepares || !(k.retombeeSieges < k.retombeeMaximale))
        return {QObject::tr("Les perches ne peuvent pas être taillées : leurs encoches se "
                            "chevauchent ou dépassent leur pied")
                    + QStringLiteral("."),
                [p] { return issuesDesSieges(p); }};
    const double s = depassementHautPerche;
    const bool tropLong = !(s < k.depassementMaximal);
    if (tropLong || !(k.retombeeBoutHaut(s) < k.retombeeMaximale) || !(s > 0)) {
        const double minimum = 100 * k.depassementMinimal(), maximum = 100 * k.depassementMaximal;
        return {raisonBoutHaut(tropLong), [p, tropLong, minimum, maximum] {
                    return issuesDuBoutHaut(p, tropLong, minimum, maximum);
                }};
    }
    return {};
}

avertissementSaisie verifierDepassementHaut(const parametresHeliyourte &p)
{
    avertissementSaisie a;
    const bornesDepassementPerche bornes(p);
    if (!bornes.applicable())
        return a;
    const double s = p.depassementHautPerche, to = p.retombeeTonoo;
    const double maximum = bornes.maximum(to), minimum = bornes.minimum(to);
    if (s < maximum && s > minimum)
        return a;
    heliyourte h;
    appliquerParametres(h, p);
    if (h.geometrieValide())
        return a;
    const QPointF plage = depassementsQuiConstruisent(p, minimum, maximum);
    if (!fini(plage.x())) {
        // No value of the box builds the frame: say so only when the top end
        // is what refuses it, as an overhang within its bounds shows.
        parametresHeliyourte q = p;
        q.depassementHautPerche = (minimum + maximum) / 2;
        if (!construit(q))
            return a;
    }
    const bool tropLong = !(s < maximum);
    a.corriger = true;
    a.titre = tropLong ? QObject::tr("Dépassement haut de perche trop important")
                       : QObject::tr("Dépassement haut de perche trop faible");
    const QString raison =
        tropLong ? QObject::tr("au-delà, le bout haut des perches monterait au-dessus du tonoo")
                 : QObject::tr("en deçà, le dessus de la perche n'atteindrait pas la hauteur du "
                               "tonoo avant son bout haut");
    if (fini(plage.x())) {
        const QStringList autres = issuesBoutHaut(p, tropLong);
        a.valeur = tropLong ? plage.y() : plage.x();
        a.texte = QObject::tr("Le dépassement horizontal haut de la perche doit rester entre")
                  + QStringLiteral(" ") + boiteDepassement.texte(plage.x()) + QStringLiteral(" ")
                  + QObject::tr("et") + QStringLiteral(" ") + boiteDepassement.texte(plage.y())
                  + QStringLiteral(" cm (") + raison + QStringLiteral(") : ")
                  + QObject::tr("il est ramené à") + QStringLiteral(" ")
                  + boiteDepassement.texte(a.valeur) + QStringLiteral(" cm.");
        if (!autres.isEmpty())
            a.texte += QStringLiteral(" ") + QObject::tr("Pour garder") + QStringLiteral(" ")
                       + boiteDepassement.texte(s) + QStringLiteral(" cm, ")
                       + QObject::tr("les perches peuvent être taillées") + QStringLiteral(" ")
                       + phraseIssues(autres) + QStringLiteral(".");
        return a;
    }
    a.valeur = s;
    a.texte = QObject::tr("Aucun dépassement horizontal haut de la perche de la case (3 à 40 cm) "
                          "ne convient")
              + QStringLiteral(" (") + raison + QStringLiteral(")");
    const QStringList autres = issuesSansDepassement(p, tropLong);
    if (autres.isEmpty())
        a.texte += QStringLiteral(".");
    else
        a.texte += QStringLiteral(" : ") + QObject::tr("les perches peuvent être taillées")
                   + QStringLiteral(" ") + phraseIssues(autres) + QStringLiteral(".");
    return a;
}

parametresHeliyourte valeursVerifiees(parametresHeliyourte p)
{
    p.nombrePans = std::max(p.nombrePans, nombreMinimalPans());
    const double s = depassementCorrigeDuRefus(p);
    if (fini(s) && !construit(p))
        p.depassementHautPerche = s;
    return p;
}

bool heliyourte::montantARealisable() const
{
    return ouverturesSeparees({{&trouBasA, false}, {&trouHautA, false}, {&trouTraverseA, false}},
                              epaisseurMontantsAC, retombeeMontants, hauteurMur);
}

bool heliyourte::montantBRealisable() const
{
    return boutB1.longueur > 0 && boutB2.longueur > 0 && boutB3.longueur > 0;
}

bool heliyourte::montantCRealisable() const
{
    return ouverturesSeparees({{&trouBasC, false}, {&encocheHautC, true}, {&trouTraverseC, false}},
                              epaisseurMontantsAC, retombeeMontants, hauteurMur);
}

double heliyourte::surfaceAuSol() const
{
    return std::cos(anglePan * 0.5) * (nombrePans * longueurPan * rayon) * 0.5;
}

double heliyourte::surfaceMur() const
{
    return nombrePans * longueurPan * hauteurMur;
}

double heliyourte::surfaceDeToit() const
{
    const double R = rayon, l = rayonTonoo, h = hauteurMur;
    const double L = std::sqrt(R * R + carre(R * std::tan(penteToit)));
    const double L2 = std::sqrt(l * l + carre(R * std::tan(penteToit) + h - hauteurDuTonoo));
    return PI * R * L - PI * l * L2;
}

double heliyourte::volume() const
{
    const double A = surfaceAuSol(), R = rayon, h = hauteurMur, l = rayonTonoo;
    const double s = std::tan(penteToit);
    return A * h + A * R * s / 3 - PI * l * l * (h + R * s - hauteurDuTonoo) / 3;
}
