#include "vouteNidAbeille.h"

#include "geometrie.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>

using geometrie::PI;
using geometrie::PI_SUR_2;

// Working table of the truncated types of one kind, rebuilt by every
// computation: the index of each type and the key it is found by (its
// column for the kinds cut by an edge beam, its row for the others).
struct vouteNidAbeille::groupeGenreTronque
{
    QVector<int> indicesTypes;
    QVector<int> cles;
};

namespace {

constexpr int nombreGenres = 16;

// Largest number of lattice positions scanned on one grid. A vault whose
// lattice would need more has steps so small next to its size that it is
// no buildable frame; refusing it keeps every computation short.
constexpr double positionsMaximales = 200000.0;
constexpr int indiceMaximal = 200000;

// A corner beyond a boundary or a board edge by no more than this is there
// by rounding.
constexpr double ecartArrondi = 0.00001;

bool estFini(double x)
{
    return std::isfinite(x);
}

bool estFini(const QVector3D &v)
{
    return estFini(v.x()) && estFini(v.y()) && estFini(v.z());
}

template <std::size_t N> bool sontFinis(const std::array<QVector3D, N> &points)
{
    return std::all_of(points.begin(), points.end(), [](const QVector3D &p) { return estFini(p); });
}

// Smallest index k >= 0 for which tient(k) holds, tient being false below
// some index and true from it on; estimation is where it should switch.
template <typename Condition> int plusPetitIndice(double estimation, Condition tient)
{
    int k = static_cast<int>(std::clamp(std::ceil(estimation), 0.0, double(indiceMaximal)));
    for (int pas = 0; pas < 8 && k > 0 && tient(k - 1); ++pas)
        --k;
    for (int pas = 0; pas < 8 && !tient(k); ++pas)
        ++k;
    return k;
}

// Board point of an outer-arc corner K on a face whose middle is M: the
// chord |M - K| turned into the central angle of the arc of radius r.
QVector3D pointPlancheArc(const QVector3D &coin, const QVector3D &milieu, double r, bool boutBas,
                          double z)
{
    const double rapport = std::clamp(double((milieu - coin).length()) / (2.0 * r), -1.0, 1.0);
    const double phi = 2.0 * std::asin(rapport);
    const double x = r * std::sin(phi);
    return QVector3D(float(boutBas ? -x : x), float(r * std::cos(phi) - r), float(z));
}

// An end cut leans outward when v lies between u and w, i.e. when u and w
// lie on opposite sides of v in their common plane.
bool penteVersExterieur(const QVector3D &v, const QVector3D &u, const QVector3D &w)
{
    return QVector3D::dotProduct(QVector3D::crossProduct(v, u), QVector3D::crossProduct(v, w)) < 0;
}

} // namespace

vouteNidAbeille::vouteNidAbeille() = default;

void vouteNidAbeille::setParametres(int type, double betaDegres, double profondeurVoute,
                                    double hauteurVoute, double porteeVoute, double rayonVoute,
                                    int nombreRangees, double epaisseurChevronCm,
                                    double retombeeChevronCm, double epaisseurFaitiereCm,
                                    double retombeeFaitiereCm, double epaisseurRiveCm,
                                    double epaisseurSabliereCm, double decalageNoeudCm,
                                    double distanceNoeudFaitiereCm, double distanceNoeudSabliereCm,
                                    double distanceNoeudRiveGaucheCm)
{
    setParametres(parametresVoute{type, betaDegres, profondeurVoute, hauteurVoute, porteeVoute,
                                  rayonVoute, nombreRangees, epaisseurChevronCm, retombeeChevronCm,
                                  epaisseurFaitiereCm, retombeeFaitiereCm, epaisseurRiveCm,
                                  epaisseurSabliereCm, decalageNoeudCm, distanceNoeudFaitiereCm,
                                  distanceNoeudSabliereCm, distanceNoeudRiveGaucheCm});
}

void vouteNidAbeille::setParametres(const parametresVoute &p)
{
    m_parametres = p;
    m_param.typeVoute = p.type;
    m_param.beta = degresVersRadians(p.beta);
    m_param.betaPrime = PI_SUR_2 - m_param.beta;
    m_param.profondeur = p.profondeur;
    m_param.hauteur = p.hauteur;
    m_param.portee = p.portee;
    m_param.rayon = p.rayon;
    m_param.rangees = p.rangees;
    m_param.epaisseurChevron = p.epaisseurChevron / 100;
    m_param.demiEpaisseurChevron = m_param.epaisseurChevron * 0.5;
    m_param.retombeeChevron = p.retombeeChevron / 100;
    m_param.epaisseurFaitiere = p.epaisseurFaitiere / 100;
    m_param.retombeeFaitiere = p.retombeeFaitiere / 100;
    m_param.epaisseurRive = p.epaisseurRive / 100;
    m_param.epaisseurSabliere = p.epaisseurSabliere / 100;
    m_param.decalageNoeud = p.decalageNoeud / 100;
    m_param.distanceNoeudFaitiere = p.distanceNoeudFaitiere / 100;
    m_param.distanceNoeudSabliere = p.distanceNoeudSabliere / 100;
    m_param.distanceNoeudRiveGauche = p.distanceNoeudRiveGauche / 100;
    if (m_param.typeVoute == 1)
        m_param.distanceNoeudFaitiere = m_param.distanceNoeudSabliere;
    calculer();
}

void vouteNidAbeille::calculer()
{
    effacerResultats();
    if (!calculerArcEtGrille())
        return;
    calculerChevronStandard();
    if (!calculerEtendues())
        return;
    calculerChevronsTronques();
    calculerPlanchesTronquees();
    calculerComptes();
    if (!resultatsFinis())
        echouer(QObject::tr("certains chevrons ne peuvent pas être tracés avec ces dimensions"));
}

void vouteNidAbeille::effacerResultats()
{
    const parametresVoute parametres = m_parametres;
    const grandeurs valeurs = m_param;
    *this = vouteNidAbeille();
    m_parametres = parametres;
    m_param = valeurs;
}

void vouteNidAbeille::echouer(const QString &raison)
{
    // The plank width that the standard rafter needs stays known: a plank
    // too narrow for it is the usual reason why the cut rafters fail, and
    // the tab widens the plank from this value.
    const double largeurNecessaire = m_largeurPlancheNecessaire;
    effacerResultats();
    m_largeurPlancheNecessaire = estFini(largeurNecessaire) ? largeurNecessaire : 0.0;
    if (!estFini(m_param.rayon))
        m_param.rayon = 0.0;
    m_texteErreur = QObject::tr("La voûte ne peut pas être construite") + QStringLiteral(" : ")
                    + raison + QStringLiteral(".");
}

QVector3D vouteNidAbeille::pointArc(double angle, double z) const
{
    return QVector3D(float(m_param.rayon * std::cos(angle) + m_centreArc.x()),
                     float(m_param.rayon * std::sin(angle) + m_centreArc.y()), float(z));
}

bool vouteNidAbeille::calculerArcEtGrille()
{
    const double H = m_param.hauteur, P = m_param.portee, S = m_param.epaisseurSabliere,
                 F = m_param.epaisseurFaitiere;
    const double d = m_param.decalageNoeud;
    if (!(H > S)) {
        echouer(QObject::tr("le haut de la voûte n'est pas au-dessus des sablières"));
        return false;
    }
    if (!(F < P)) {
        echouer(QObject::tr("la faîtière est plus large que la portée"));
        return false;
    }
    if (!(m_param.profondeur - 2 * m_param.epaisseurRive > 0)) {
        echouer(QObject::tr("les rives sont plus épaisses que la profondeur de la voûte"));
        return false;
    }
    const QVector2D springingGauche(float(-P / 2), float(S));
    const QVector2D pointFaitiere(float(F / 2), float(H));
    const QVector2D springingDroit(float(P / 2), float(S));

    if (m_param.typeVoute == 2) {
        const QVector2D plus = centreArcRayonPlus(pointFaitiere, springingDroit, m_param.rayon);
        const QVector2D moins = centreArcRayonMoins(pointFaitiere, springingDroit, m_param.rayon);
        m_centreArc = plus.x() < moins.x() ? plus : moins;
    } else {
        m_param.rayon = rayonCercle3Points2D(springingGauche, pointFaitiere, springingDroit);
        m_centreArc = centreCercle3Points2D(springingGauche, pointFaitiere, springingDroit);
    }
    const double cx = m_centreArc.x(), cy = m_centreArc.y();
    m_angleDepart = std::atan((S - cy) / (P / 2 - cx));
    if (m_param.typeVoute == 1)
        m_angleFin = PI - m_angleDepart;
    else
        m_angleFin = angleDroite2D(m_centreArc, pointFaitiere);
    m_angleArc = m_angleFin - m_angleDepart;
    if (!estFini(m_param.rayon) || m_param.rayon <= 0 || !estFini(cx) || !estFini(cy)
        || !estFini(m_angleArc) || m_angleArc <= 0) {
        echouer(QObject::tr("aucun arc ne passe par les sablières et le haut de la voûte"));
        return false;
    }

    const double R = m_param.rayon;
    const double longueurUtile =
        m_angleArc * R - m_param.distanceNoeudFaitiere - m_param.distanceNoeudSabliere;
    m_pasArc = longueurUtile / (double(m_param.rangees + 1) * 0.5);
    m_pasAngulaire = m_pasArc / R;
    m_demiPasAngulaire = m_pasAngulaire * 0.5;
    const double bp = m_param.betaPrime;
    m_pasProfondeur = (d + (d * std::sin(bp) + m_pasArc) / std::sin(bp)) * std::cos(bp);
    m_demiPasProfondeur = 0.5 * m_pasProfondeur;
    m_angleNoeudSabliere = m_angleDepart + m_param.distanceNoeudSabliere / R;
    if (!estFini(m_pasArc) || m_pasArc <= 0) {
        echouer(QObject::tr("les distances des noeuds à la sablière et à la faîtière dépassent "
                            "la longueur de l'arc"));
        return false;
    }
    if (!estFini(m_pasAngulaire) || m_pasAngulaire <= 0 || !estFini(m_pasProfondeur)
        || m_pasProfondeur <= 0) {
        echouer(QObject::tr("le pas du réseau de losanges est inutilisable"));
        return false;
    }
    const double nombrePas =
        (m_param.profondeur - 2 * m_param.epaisseurRive - m_param.distanceNoeudRiveGauche)
        / m_pasProfondeur;
    if (nombrePas > positionsMaximales) {
        echouer(QObject::tr("le réseau de losanges compterait trop de chevrons"));
        return false;
    }
    // A depth that holds no step has no step, never a negative number of them.
    m_nombrePasProfondeur = nombrePas > 0 ? static_cast<int>(nombrePas) : 0;

    // Node points around the reference node N0 (numbered 1 to 15 in the
    // comments, index 0 to 14 here).
    const double t0 = m_angleNoeudSabliere, D = m_demiPasAngulaire, pz = m_pasProfondeur;
    const double delta = d * std::sin(bp) / (2 * R);
    const double h = d * std::cos(bp) / 2;
    auto &n = m_noeuds;
    n[0] = pointArc(t0, 0);                       // 1: N0
    n[1] = pointArc(t0 - delta, h);               // 2: lower end of N0
    n[2] = pointArc(t0 + delta, -h);              // 3: upper end of N0
    n[3] = pointArc(t0 + D, -pz / 2);             // 4
    n[4] = pointArc(t0 + D + delta, h - pz / 2);  // 5: upper end of 4
    n[5] = pointArc(t0 - delta, h - pz);          // 6
    n[6] = pointArc(t0 + 2 * D + delta, -h);      // 7
    n[7] = pointArc(t0 + D, pz / 2);              // 8
    n[8] = pointArc(t0 + 2 * D + delta, pz - h);  // 9
    n[9] = pointArc(t0 + delta, pz - h);          // 10
    n[10] = pointArc(t0 - D, pz / 2);             // 11
    n[11] = pointArc(t0 - D - delta, pz / 2 - h); // 12: lower end of 11
    n[12] = pointArc(t0 - 2 * D - delta, h);      // 13
    n[13] = pointArc(t0 - 2 * D - delta, h - pz); // 14
    n[14] = pointArc(t0 - D, -pz / 2);            // 15
    m_noeudReference = n[0];

    // The five rafters around N0, each the circle through three node
    // points; the order of the points fixes the orientation of the normals.
    struct chevronAutour
    {
        int premier, milieu, troisieme, normaleA, normaleB;
    };
    static const chevronAutour chevrons[5] = {
        {11, 0, 4, 0, 4},    // 1, the standard rafter: through N0
        {12, 10, 9, 10, 9},  // 2: through node 11
        {5, 3, 6, 3, 5},     // 3: through node 4
        {13, 14, 2, 14, 13}, // 4: through node 15, stops at N0's upper end
        {1, 7, 8, 7, 8},     // 5: through node 8, starts at N0's lower end
    };
    for (int k = 0; k < 5; ++k) {
        const chevronAutour &c = chevrons[k];
        m_centresChevrons[k] = centreCercle3Points(n[c.premier], n[c.milieu], n[c.troisieme]);
        m_rayonsChevrons[k] = rayonCercle3Points(n[c.premier], n[c.milieu], n[c.troisieme]);
        m_normalesChevrons[k] =
            normalePlan3Points(n[c.normaleA], m_centresChevrons[k], n[c.normaleB]);
    }
    return true;
}

void vouteNidAbeille::calculerChevronStandard()
{
    const float e2 = float(m_param.demiEpaisseurChevron);
    const double ret = m_param.retombeeChevron;
    const double r1 = m_rayonsChevrons[0];
    const QVector3D N1 = m_normalesChevrons[0], N2 = m_normalesChevrons[1],
                    N3 = m_normalesChevrons[2], N4 = m_normalesChevrons[3];
    const QVector3D c1 = m_centresChevrons[0];

    // 1. Faces of the standard rafter and of its neighbours.
    const QVector3D F1p = m_noeudReference + N1 * e2, F1m = m_noeudReference - N1 * e2;
    const QVector3D c1p = c1 + N1 * e2, c1m = c1 - N1 * e2;
    m_facesMilieu = {F1p, F1m};
    m_centresFaces = {c1p, c1m};
    const QVector3D F2p = m_noeuds[10] + N2 * e2;
    const QVector3D F3p = m_noeuds[3] + N3 * e2;
    const QVector3D F4p = m_noeuds[14] + N4 * e2, F4m = m_noeuds[14] - N4 * e2;

    // 2. Outer-arc corners where the neighbours' faces cut the board.
    auto &coins = m_coinsChevron;
    coins[coinVD] = intersectionDroiteSphere(F1p, N1, F3p, N3, c1p, r1);
    coins[coinWD] = intersectionDroiteSphere(F1m, N1, F3p, N3, c1m, r1);
    coins[coinVA] = intersectionDroiteSphere(F1p, N1, F2p, N2, c1p, r1);
    coins[coinWA] = intersectionDroiteSphere(F1m, N1, F2p, N2, c1m, r1);
    const QVector3D croisementS = intersectionDroiteSphere(F1p, N1, F4p, N4, c1p, r1);
    const QVector3D croisementQ = intersectionDroiteSphere(F1p, N1, F4m, N4, c1p, r1);

    // 3. Their places in the board frame.
    m_pointVA = pointPlancheArc(coins[coinVA], F1p, r1, true, e2);
    m_pointVD = pointPlancheArc(coins[coinVD], F1p, r1, false, e2);
    m_pointWA = pointPlancheArc(coins[coinWA], F1m, r1, true, -e2);
    m_pointWD = pointPlancheArc(coins[coinWD], F1m, r1, false, -e2);

    // 4. First plank.
    const float xmin = std::min(m_pointVA.x(), m_pointWA.x());
    const float xmax = std::max(m_pointVD.x(), m_pointWD.x());
    m_longueurPlanche = double(xmax) - double(xmin);
    m_pointA = QVector3D(xmin, 0, e2);
    m_pointB = QVector3D(xmin, float(-ret), e2);
    m_pointC = QVector3D(xmax, float(-ret), e2);
    m_pointD = QVector3D(xmax, 0, e2);
    m_pointO1 = QVector3D(0, 0, e2);
    m_pointO3 = QVector3D(0, float(-ret), e2);
    m_centreDessus = QVector3D(0, float(-r1), e2);
    m_centreDessous = QVector3D(0, float(-r1), -e2);

    // 5. End cuts, along the lines where the neighbours' faces meet the
    // board; v points from the outer arc toward the centre (board -y).
    const QVector3D v = c1p - F1p;
    const QVector3D directionBas = QVector3D::crossProduct(N2, N1);
    const QVector3D directionHaut = QVector3D::crossProduct(N1, N3);
    const double alphaBas = angleEntreVecteurs(v, directionBas);
    const double alphaHaut = angleEntreVecteurs(v, directionHaut);
    const double sBas = penteVersExterieur(v, c1p - coins[coinVA], directionBas) ? -1.0 : 1.0;
    const double sHaut = penteVersExterieur(v, c1p - coins[coinVD], directionHaut) ? 1.0 : -1.0;

    // a. First ends on the plank bottom.
    auto surFond = [ret](const QVector3D &coin, double s, double alpha, float z) {
        return QVector3D(float(coin.x() + s * (ret + coin.y()) * std::tan(alpha)), float(-ret), z);
    };
    m_pointVB = surFond(m_pointVA, sBas, alphaBas, e2);
    m_pointWB = surFond(m_pointWA, sBas, alphaBas, -e2);
    m_pointVC = surFond(m_pointVD, sHaut, alphaHaut, e2);
    m_pointWC = surFond(m_pointWD, sHaut, alphaHaut, -e2);

    // b. Both cut lines of one end get the shorter length.
    auto egaliser = [](QVector3D &finV, const QVector3D &debutV, QVector3D &finW,
                       const QVector3D &debutW, double s, double alpha, float z) {
        const double LV = (finV - debutV).length();
        const double LW = (finW - debutW).length();
        if (LW > LV)
            finW = QVector3D(float(debutW.x() + s * LV * std::sin(alpha)),
                             float(debutW.y() - LV * std::cos(alpha)), -z);
        else
            finV = QVector3D(float(debutV.x() + s * LW * std::sin(alpha)),
                             float(debutV.y() - LW * std::cos(alpha)), z);
    };
    egaliser(m_pointVB, m_pointVA, m_pointWB, m_pointWA, sBas, alphaBas, e2);
    egaliser(m_pointVC, m_pointVD, m_pointWC, m_pointWD, sHaut, alphaHaut, e2);

    // c. Widening the plank where a cut leans outward.
    const float mBas = std::min(m_pointVB.x(), m_pointWB.x());
    if (m_pointA.x() > mBas) {
        m_longueurPlanche += double(m_pointA.x()) - double(mBas);
        m_pointA.setX(mBas);
        m_pointB.setX(mBas);
    }
    const float mHaut = std::max(m_pointVC.x(), m_pointWC.x());
    if (mHaut > m_pointD.x()) {
        m_longueurPlanche += double(mHaut) - double(m_pointD.x());
        m_pointD.setX(mHaut);
        m_pointC.setX(mHaut);
    }

    // 6. Inner arc.
    m_rayonIntrados = (m_centreDessus - m_pointVB).length();
    m_rayonExtrados = r1;
    m_pointO2 = QVector3D(0, float(m_rayonIntrados - r1), e2);

    // 7. Marks of the faces of rafter 4 on the top face.
    const QVector3D directionMarques = QVector3D::crossProduct(N1, N4);
    const double alphaMarques = angleEntreVecteurs(v, directionMarques);
    const double sMarques = penteVersExterieur(v, c1p - croisementS, directionMarques) ? 1.0 : -1.0;
    auto marques = [&](const QVector3D &croisement, std::array<QVector3D, 4> &points) {
        const double l2 = double((croisement - F1p).lengthSquared());
        const double phi =
            std::acos(std::clamp((r1 * r1 + r1 * r1 - l2) / (r1 * r1 + r1 * r1), -1.0, 1.0));
        const QVector3D p1(float(r1 * std::sin(phi)), float(-(r1 - r1 * std::cos(phi))), e2);
        const double tanAlpha = std::tan(alphaMarques);
        points[1] = p1;
        points[0] = QVector3D(float(p1.x() + sMarques * p1.y() * tanAlpha), 0, e2);
        points[3] =
            QVector3D(float(p1.x() + sMarques * (p1.y() + ret) * tanAlpha), float(-ret), e2);
        points[2] = intersectionDroiteCercle(points[0], points[3], m_centreDessus, m_rayonIntrados);
    };
    marques(croisementS, m_pointsS);
    marques(croisementQ, m_pointsQ);

    // 8. Plank-bottom corners in vault coordinates.
    const QVector3D sensBas = directionBas.normalized();
    const QVector3D sensHaut = directionHaut.normalized();
    coins[coinVB] = coins[coinVA] + (m_pointVB - m_pointVA).length() * sensBas;
    coins[coinWB] = coins[coinWA] + (m_pointWB - m_pointWA).length() * sensBas;
    coins[coinVC] = coins[coinVD] + (m_pointVC - m_pointVD).length() * sensHaut;
    coins[coinWC] = coins[coinWD] + (m_pointWC - m_pointWD).length() * sensHaut;
    const float creux = float(r1 - m_rayonIntrados);
    m_milieuIntradosDessus = F1p + creux * (c1p - F1p).normalized();
    m_milieuIntradosDessous = F1m + creux * (c1m - F1m).normalized();

    // Plank width: from the plank's top line down to the lowest end of the
    // outer arc.
    const double hautA = m_pointA.y(), hautD = m_pointD.y();
    m_largeurPlancheNecessaire =
        std::max({std::abs(hautA - m_pointVA.y()), std::abs(hautA - m_pointWA.y()),
                  std::abs(hautD - m_pointVD.y()), std::abs(hautD - m_pointWD.y())});
}

bool vouteNidAbeille::calculerEtendues()
{
    const auto &c = m_coinsChevron;
    if (!sontFinis(c) || !estFini(m_longueurPlanche)) {
        echouer(QObject::tr("le chevron courbe ne peut pas être tracé"));
        return false;
    }
    // Angular reach: the angles about the arc axis from the node to the
    // lower-end corners; depth reach: how far the upper-end corners go
    // toward -z from the node.
    const QVector3D centre(m_centreArc.x(), m_centreArc.y(), 0);
    const QVector3D versNoeud(m_noeudReference.x() - centre.x(), m_noeudReference.y() - centre.y(),
                              0);
    auto angle = [&](int k) {
        return angleEntreVecteurs(QVector3D(c[k].x() - centre.x(), c[k].y() - centre.y(), 0),
                                  versNoeud);
    };
    auto profondeur = [&](int k) { return -double(c[k].z()) - double(m_noeudReference.z()); };
    const auto angles = std::minmax({angle(coinWA), angle(coinVA), angle(coinWB), angle(coinVB)});
    const auto profondeurs = std::minmax(
        {profondeur(coinVD), profondeur(coinWD), profondeur(coinVC), profondeur(coinWC)});
    m_etendueAngleMin = angles.first;
    m_etendueAngle = angles.second;
    m_etendueProfondeurMin = profondeurs.first;
    m_etendueProfondeur = profondeurs.second;
    if (!(m_etendueAngle > 0) || !(m_etendueProfondeur > 0) || !estFini(m_etendueAngleMin)
        || !estFini(m_etendueProfondeurMin)) {
        echouer(QObject::tr("le chevron courbe ne peut pas être tracé"));
        return false;
    }
    const double w = m_etendueAngle, m = m_etendueProfondeur;

    // Positions of one grid, the three extra rows and columns before the
    // first ones included; the left grid has no more than the right one.
    const double largeur = m_param.profondeur - 2 * m_param.epaisseurRive;
    const double rangees =
        std::max(0.0, (m_angleFin + w - m_angleNoeudSabliere) / m_pasAngulaire) + 4;
    const double colonnes =
        std::max(0.0, (largeur + m - m_param.distanceNoeudRiveGauche) / m_pasProfondeur) + 4;
    if (!estFini(rangees) || !estFini(colonnes) || rangees * colonnes > positionsMaximales) {
        echouer(QObject::tr("le réseau de losanges compterait trop de chevrons"));
        return false;
    }
    return true;
}

int vouteNidAbeille::chercherType(const QVector<groupeGenreTronque> &groupes, genreTronque genre,
                                  int cle) const
{
    const groupeGenreTronque &groupe = groupes[genre];
    for (int k = 0; k < groupe.cles.size(); ++k)
        if (groupe.cles[k] == cle)
            return groupe.indicesTypes[k];
    return -1;
}

void vouteNidAbeille::coinsBout(std::array<QVector3D, 8> &coins, bool boutBas, QVector3D pointPlan,
                                QVector3D normalePlan) const
{
    const QVector3D N1 = m_normalesChevrons[0];
    const QVector3D F1p = m_facesMilieu[0], F1m = m_facesMilieu[1];
    const QVector3D c1p = m_centresFaces[0], c1m = m_centresFaces[1];
    const int extradosV = boutBas ? coinVA : coinVD;
    const int extradosW = boutBas ? coinWA : coinWD;
    const int intradosV = boutBas ? coinVB : coinVC;
    const int intradosW = boutBas ? coinWB : coinWC;
    // Of the two crossings of a cut line with an arc's circle, the corner
    // is the one on the side of the end the plane cuts: the nearer to the
    // standard corner it replaces (the other may lie nearer the face's
    // middle when the cut runs far across the rafter).
    const auto &s = m_coinsChevron;
    coins[extradosV] = intersectionPlansSphere(F1p, N1, pointPlan, normalePlan, c1p,
                                               m_rayonExtrados, s[extradosV]);
    coins[extradosW] = intersectionPlansSphere(F1m, N1, pointPlan, normalePlan, c1m,
                                               m_rayonExtrados, s[extradosW]);
    coins[intradosV] = intersectionPlansSphere(F1p, N1, pointPlan, normalePlan, c1p,
                                               m_rayonIntrados, s[intradosV]);
    coins[intradosW] = intersectionPlansSphere(F1m, N1, pointPlan, normalePlan, c1m,
                                               m_rayonIntrados, s[intradosW]);
}

std::array<QVector3D, 8> vouteNidAbeille::coinsCoupes(genreTronque genre, double phi,
                                                      double p) const
{
    const double R = m_param.rayon, cx = m_centreArc.x(), cy = m_centreArc.y();
    const double W = m_param.profondeur - 2 * m_param.epaisseurRive;
    const float petit = 0.00001f;

    // Cut planes brought into the standard rafter's frame: the edge beams'
    // inner faces shifted by the node depth, the sill top and the ridge
    // face turned by -phi about the arc axis.
    struct plan
    {
        QVector3D point, normale;
    };
    const plan riveGaucheDroite{QVector3D(0, 0, float(p)), QVector3D(petit, petit, -1)};
    const plan riveGaucheGauche{QVector3D(0, 0, float(-p)), QVector3D(petit, petit, -1)};
    const plan riveDroiteDroite{QVector3D(0, 0, float(p - W)), QVector3D(petit, petit, 1)};
    const plan riveDroiteGauche{QVector3D(0, 0, float(W - p)), QVector3D(petit, petit, 1)};
    const double s = m_angleDepart, e = m_angleFin;
    const plan sabliere{
        QVector3D(float(R * std::cos(s - phi) + cx), float(R * std::sin(s - phi) + cy), 0),
        QVector3D(float(std::sin(phi)), float(std::cos(phi)), 0)};
    const double tour = m_param.typeVoute == 1 ? phi - PI_SUR_2 : phi;
    const plan faitiere{
        QVector3D(float(R * std::cos(e - phi) + cx), float(R * std::sin(e - phi) + cy), 0),
        QVector3D(float(std::cos(tour)), float(-std::sin(tour)), 0)};

    const bool gauche = proprietes(genre).pencheAGauche;
    auto planDe = [&](bordCoupe bord) -> const plan * {
        switch (bord) {
        case bordCoupe::riveGauche:
            return gauche ? &riveGaucheGauche : &riveGaucheDroite;
        case bordCoupe::riveDroite:
            return gauche ? &riveDroiteGauche : &riveDroiteDroite;
        case bordCoupe::sabliere:
            return &sabliere;
        case bordCoupe::faitiere:
            return &faitiere;
        case bordCoupe::aucun:
            break;
        }
        return nullptr;
    };
    const plan *bas = planDe(proprietes(genre).bas);
    const plan *haut = planDe(proprietes(genre).haut);
    std::array<QVector3D, 8> coins = m_coinsChevron;
    if (bas)
        coinsBout(coins, true, bas->point, bas->normale);
    if (haut)
        coinsBout(coins, false, haut->point, haut->normale);
    return coins;
}

void vouteNidAbeille::enregistrerPosition(QVector<groupeGenreTronque> &groupes, genreTronque genre,
                                          int rangee, int colonne, double phi, double p)
{
    const cleGenre sorte = proprietes(genre).cle;
    const int cle = sorte == cleGenre::rangee ? rangee : colonne;
    if (sorte != cleGenre::propre) {
        const int existant = chercherType(groupes, genre, cle);
        if (existant >= 0) {
            typeChevronTronque &type = m_typesChevronsTronques[existant];
            ++type.nombre;
            type.derniereColonne = colonne;
            type.derniereRangee = rangee;
            return;
        }
    }
    groupeGenreTronque &groupe = groupes[genre];
    groupe.indicesTypes.append(m_typesChevronsTronques.size());
    groupe.cles.append(cle);

    typeChevronTronque type;
    type.premiereColonne = type.derniereColonne = colonne;
    type.premiereRangee = type.derniereRangee = rangee;
    type.nombre = 1;
    type.genre = genre;
    type.coins = coinsCoupes(genre, phi, p);
    const auto &c = type.coins;
    if (genre == droiteBasSabliere) {
        m_largeurSabliere =
            std::max(c[coinVA].x(), c[coinWA].x()) - double(std::min(c[coinVB].x(), c[coinWB].x()));
        m_angleCoupeSabliere = angleEntreVecteurs(c[coinVB] - c[coinVA], QVector3D(0, 0, 1));
    } else if (genre == droiteHautFaitiere) {
        m_angleCoupeFaitiere = angleEntreVecteurs(c[coinVC] - c[coinVD], QVector3D(0, 0, 1));
    } else if (genre == droiteBasRiveGauche) {
        const QVector3D axe(m_centreArc.x(), m_centreArc.y(), c[coinVA].z());
        m_profondeurRive =
            m_param.rayon - std::min((axe - c[coinWB]).length(), (axe - c[coinVB]).length());
    }
    m_typesChevronsTronques.append(type);
}

vouteNidAbeille::ecartsBouts vouteNidAbeille::ecartsAuxBouts(double phi) const
{
    const double R = m_param.rayon, cx = m_centreArc.x(), cy = m_centreArc.y();
    const double s = m_angleDepart, e = m_angleFin;
    // The sill top is the horizontal plane through the springing point; the
    // ridge face the vertical plane through the ridge edge, or for the vault
    // without ridge the far sill's top.
    const double hautSabliere = R * std::sin(s) + cy;
    const double xFaitiere = R * std::cos(e) + cx, yFaitiere = R * std::sin(e) + cy;
    const bool sansFaitiere = m_param.typeVoute == 1;
    const double c = std::cos(phi), sn = std::sin(phi);
    ecartsBouts ecarts{
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int k = 0; k < 8; ++k) {
        const double dx = double(m_coinsChevron[k].x()) - cx;
        const double dy = double(m_coinsChevron[k].y()) - cy;
        const double x = cx + dx * c - dy * sn, y = cy + dx * sn + dy * c;
        const double sabliere = y - hautSabliere;
        const double faitiere = sansFaitiere ? y - yFaitiere : x - xFaitiere;
        const bool bas = k == coinVA || k == coinVB || k == coinWA || k == coinWB;
        double &eS = bas ? ecarts.basSabliere : ecarts.hautSabliere;
        double &eF = bas ? ecarts.basFaitiere : ecarts.hautFaitiere;
        eS = std::min(eS, sabliere);
        eF = std::min(eF, faitiere);
    }
    return ecarts;
}

vouteNidAbeille::franchissements vouteNidAbeille::franchissementsBouts(double t) const
{
    const double s = m_angleDepart, e = m_angleFin;
    const double w = m_etendueAngle, w0 = m_etendueAngleMin;
    const double milieu = 0.5 * (s + e);
    const ecartsBouts c = ecartsAuxBouts(t - m_angleNoeudSabliere);
    const bool coteSabliere = t<milieu, coteFaitiere = t> milieu;
    return {t - w < s || (coteSabliere && c.basSabliere < -ecartArrondi),
            !(s < t + w0) || (coteSabliere && c.hautSabliere < -ecartArrondi),
            !(t - w0 < e) || (coteFaitiere && c.basFaitiere < -ecartArrondi),
            !(t + w < e) || (coteFaitiere && c.hautFaitiere < -ecartArrondi)};
}

void vouteNidAbeille::calculerChevronsTronques()
{
    const double s = m_angleDepart, e = m_angleFin;
    const double w = m_etendueAngle;
    const double m = m_etendueProfondeur, m0 = m_etendueProfondeurMin;
    const double g = m_param.epaisseurChevron / (2 * std::cos(m_param.betaPrime));
    const double W = m_param.profondeur - 2 * m_param.epaisseurRive;
    const double da = m_pasAngulaire, pz = m_pasProfondeur;
    const double pente = w / m;

    // Row i at node angle angle0 + i da, column j at node depth
    // profondeur0 + j pz, from three rows and columns before the first.
    struct grille
    {
        double angle0, profondeur0, phi0;
    };
    const grille droite{m_angleNoeudSabliere, m_param.distanceNoeudRiveGauche, 0.0};
    const grille gauche{m_angleNoeudSabliere + m_demiPasAngulaire,
                        m_param.distanceNoeudRiveGauche + m_demiPasProfondeur, m_demiPasAngulaire};
    auto parcourir = [&](const grille &gr, auto &&position) {
        for (int i = -3; i < indiceMaximal && gr.angle0 + i * da - w < e; ++i) {
            const double t = gr.angle0 + i * da;
            for (int j = -3; j < indiceMaximal && gr.profondeur0 + j * pz - m < W; ++j)
                position(i, j, t, gr.profondeur0 + j * pz, gr.phi0 + i * da);
        }
    };
    // The lower or upper end crosses the left edge beam's face, the right
    // one's, or stays clear of both; it crosses the sill or the ridge.
    auto bordGauche = [&](double p) { return p - m < 0 && p + m0 > 0; };
    auto bordDroit = [&](double p) { return p - m0 < W && W < p + m; };
    auto entreRives = [&](double p) { return p - m > 0 && p + m < W; };
    // A rafter crosses the sill or the ridge when its angular reach about
    // the arc axis passes it, and also when one of its corners lies beyond
    // the sill top's or the ridge face's plane by more than a rounding: its
    // inner corners, nearer the axis, can cross a plane that its reach
    // stays clear of. The planes are tested on their own half of the arc.
    auto loinDesBouts = [&](double t) {
        const franchissements b = franchissementsBouts(t);
        return !b.basSabliere && !b.hautSabliere && !b.basFaitiere && !b.hautFaitiere;
    };
    auto coupeSabliere = [&](double t) {
        const franchissements b = franchissementsBouts(t);
        return b.basSabliere && !b.hautSabliere;
    };
    auto coupeFaitiere = [&](double t) {
        const franchissements b = franchissementsBouts(t);
        return b.hautFaitiere && !b.basFaitiere;
    };

    QVector<groupeGenreTronque> groupes(nombreGenres);
    auto compter = [&](genreTronque genre, int cle) -> typeChevronTronque * {
        const int indice = chercherType(groupes, genre, cle);
        return indice >= 0 ? &m_typesChevronsTronques[indice] : nullptr;
    };

    parcourir(droite, [&](int i, int j, double t, double p, double phi) {
        if (bordGauche(p) && loinDesBouts(t))
            enregistrerPosition(groupes, droiteBasRiveGauche, i, j, phi, p);
        if (bordGauche(p) && coupeFaitiere(t) && t - e < pente * p - g)
            enregistrerPosition(groupes, droiteCoinHautGauche, i, j, phi, p);
        if (entreRives(p) && coupeSabliere(t))
            enregistrerPosition(groupes, droiteBasSabliere, i, j, phi, p);
        if (entreRives(p) && coupeFaitiere(t))
            enregistrerPosition(groupes, droiteHautFaitiere, i, j, phi, p);
        if (bordDroit(p) && loinDesBouts(t))
            enregistrerPosition(groupes, droiteHautRiveDroite, i, j, phi, p);
        if (bordDroit(p) && coupeSabliere(t) && t - s > pente * (p - W) + g)
            enregistrerPosition(groupes, droiteCoinBasDroit, i, j, phi, p);
    });
    // Corner rafters: counted with the edge type of their column or the
    // sill or ridge type of their row, whichever boundary is nearer.
    parcourir(droite, [&](int i, int j, double t, double p, double) {
        if (bordGauche(p) && coupeSabliere(t)) {
            if (t - s > pente * p) {
                if (typeChevronTronque *type = compter(droiteBasRiveGauche, j)) {
                    ++type->nombre;
                    type->premiereRangee = i;
                }
            } else if (typeChevronTronque *type = compter(droiteBasSabliere, i)) {
                ++type->nombre;
                type->premiereColonne = j;
            }
        }
        if (bordDroit(p) && coupeFaitiere(t)) {
            if (t - e > pente * (p - W)) {
                if (typeChevronTronque *type = compter(droiteHautFaitiere, i)) {
                    ++type->nombre;
                    type->derniereColonne = j;
                }
            } else if (typeChevronTronque *type = compter(droiteHautRiveDroite, j)) {
                ++type->nombre;
                type->derniereRangee = i;
            }
        }
    });
    m_nombreTypesDroite = m_typesChevronsTronques.size();

    parcourir(gauche, [&](int i, int j, double t, double p, double phi) {
        if (bordGauche(p) && loinDesBouts(t))
            enregistrerPosition(groupes, gaucheHautRiveGauche, i, j, phi, p);
        if (bordGauche(p) && coupeSabliere(t) && t - s > g - pente * p)
            enregistrerPosition(groupes, gaucheCoinBasGauche, i, j, phi, p);
        if (entreRives(p) && coupeSabliere(t))
            enregistrerPosition(groupes, gaucheBasSabliere, i, j, phi, p);
        if (entreRives(p) && coupeFaitiere(t))
            enregistrerPosition(groupes, gaucheHautFaitiere, i, j, phi, p);
        if (bordDroit(p) && loinDesBouts(t))
            enregistrerPosition(groupes, gaucheBasRiveDroite, i, j, phi, p);
        if (bordDroit(p) && coupeFaitiere(t) && t - e < -pente * (p - W) - g)
            enregistrerPosition(groupes, gaucheCoinHautDroit, i, j, phi, p);
    });
    parcourir(gauche, [&](int i, int j, double t, double p, double) {
        if (bordGauche(p) && coupeFaitiere(t)) {
            if (t - e < -pente * p) {
                if (typeChevronTronque *type = compter(gaucheHautRiveGauche, j)) {
                    ++type->nombre;
                    type->derniereRangee = i;
                }
            } else if (typeChevronTronque *type = compter(gaucheHautFaitiere, i)) {
                ++type->nombre;
                type->premiereColonne = j;
            }
        }
        if (bordDroit(p) && coupeSabliere(t)) {
            if (t - s > -pente * (p - W)) {
                if (typeChevronTronque *type = compter(gaucheBasRiveDroite, j)) {
                    ++type->nombre;
                    type->premiereRangee = i;
                }
            } else if (typeChevronTronque *type = compter(gaucheBasSabliere, i)) {
                ++type->nombre;
                type->derniereColonne = j;
            }
        }
    });
}

namespace {

using pointPlanche = std::array<double, 2>;

// Signed distance of p from the line through a and b, positive on the side
// of `dedans`.
double coteLigne(const pointPlanche &a, const pointPlanche &b, const pointPlanche &dedans,
                 const pointPlanche &p)
{
    const double ux = b[0] - a[0], uy = b[1] - a[1];
    const double l = std::hypot(ux, uy);
    auto cote = [&](const pointPlanche &q) {
        return (ux * (q[1] - a[1]) - uy * (q[0] - a[0])) / l;
    };
    return cote(dedans) > 0 ? cote(p) : -cote(p);
}

// The corners of one cut end of one face of type t (`exterieur` on the
// outer arc, `interieurCoin` on the inner arc, laid on the board in `plan`),
// bounded by the standard rafter's board, whose end cuts are the lines
// through the standard corners of each end (`autreExterieur`,
// `autreInterieur` for the other end). `milieu` is a board point inside the
// standard board; `standard` the standard rafter's corners in the vault.
// - A cut corner beyond its own end's cut is no corner of the piece: the
//   standard corner stays there, and when only one of the two is beyond,
//   the point where the cut crosses that end cut is the face's fifth corner.
// - A cut that runs on beyond the other end's cut stops there: the corner
//   beyond it and the other end's corner that the cut removes become that
//   crossing, and the face is a triangle.
template <typename VersPlanche>
void bornerCoupe(typeChevronTronque &t, std::array<pointPlanche, 8> &plan, int exterieur,
                 int interieurCoin, int autreExterieur, int autreInterieur,
                 const pointPlanche &milieu, const std::array<QVector3D, 8> &standard,
                 VersPlanche versPlanche)
{
    const pointPlanche a = versPlanche(standard[exterieur]);
    const pointPlanche b = versPlanche(standard[interieurCoin]);
    auto cote = [&](const pointPlanche &p) { return coteLigne(a, b, milieu, p); };
    auto dehors = [&](int k) { return cote(plan[k]) < -ecartArrondi; };
    // The point of the cut line from corner i to corner j where the
    // signed distance f changes sign, on the board and in the vault.
    auto croisement = [&](int i, int j, double fi, double fj) {
        const double k = fi / (fi - fj);
        const pointPlanche p = {plan[i][0] + k * (plan[j][0] - plan[i][0]),
                                plan[i][1] + k * (plan[j][1] - plan[i][1])};
        const QVector3D q = t.coins[i] + float(k) * (t.coins[j] - t.coins[i]);
        return std::make_pair(p, q);
    };

    const bool exterieurDehors = dehors(exterieur), interieurDehors = dehors(interieurCoin);
    if (exterieurDehors != interieurDehors) {
        const int garde = exterieurDehors ? interieurCoin : exterieur;
        const int remplace = exterieurDehors ? exterieur : interieurCoin;
        const pointPlanche x =
            croisement(garde, remplace, cote(plan[garde]), cote(plan[remplace])).first;
        t.facesParticulieres.append({false, indiceCoin(garde), indiceCoin(remplace),
                                     QVector3D(float(x[0]), float(x[1]), 0)});
    }
    for (int k : {exterieur, interieurCoin})
        if (dehors(k)) {
            t.coins[k] = standard[k];
            plan[k] = versPlanche(t.coins[k]);
        }
    if (exterieurDehors || interieurDehors)
        return;

    // The other end's cut.
    const pointPlanche c = versPlanche(standard[autreExterieur]);
    const pointPlanche d = versPlanche(standard[autreInterieur]);
    auto coteAutre = [&](const pointPlanche &p) { return coteLigne(c, d, milieu, p); };
    for (int garde : {exterieur, interieurCoin}) {
        const int loin = garde == exterieur ? interieurCoin : exterieur;
        const double fg = coteAutre(plan[garde]), fl = coteAutre(plan[loin]);
        if (!(fl < -ecartArrondi) || !(fg > 0))
            continue;
        const auto x = croisement(garde, loin, fg, fl);
        // The other end's corner on the far side of the cut from the piece
        // (the side of the standard corner this cut removes) is cut away.
        const pointPlanche &o = plan[garde], &l = plan[loin];
        auto coteCoupe = [&](const pointPlanche &p) {
            return (l[0] - o[0]) * (p[1] - o[1]) - (l[1] - o[1]) * (p[0] - o[0]);
        };
        const double enleve = coteCoupe(versPlanche(standard[garde]));
        const int perdu = coteCoupe(c) * enleve > 0 ? autreExterieur : autreInterieur;
        for (int k : {loin, perdu}) {
            plan[k] = x.first;
            t.coins[k] = x.second;
        }
        t.facesParticulieres.append({true, indiceCoin(std::min(loin, perdu)),
                                     indiceCoin(std::max(loin, perdu)), QVector3D()});
        return;
    }
}

} // namespace

void vouteNidAbeille::calculerPlanchesTronquees()
{
    const double e2 = m_param.demiEpaisseurChevron;
    const double ret = m_param.retombeeChevron;

    // The board frame of the standard rafter in the vault: origin at the
    // node N0 (the board's x = 0 on the mid-plane between the faces), z
    // along N1 (the top face on its + side), y from the arc's centre out
    // through the middle of the outer arc, x square to both, toward the
    // upper end. Every corner of every type is taken into this frame by the
    // same rigid placement, so that each outline is the cut piece itself.
    using vecteur = std::array<double, 3>;
    auto enDouble = [](const QVector3D &v) {
        return vecteur{double(v.x()), double(v.y()), double(v.z())};
    };
    auto scalaire = [](const vecteur &a, const vecteur &b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    auto unitaire = [&](vecteur v) {
        const double l = std::sqrt(scalaire(v, v));
        return vecteur{v[0] / l, v[1] / l, v[2] / l};
    };
    const vecteur origine = enDouble(m_noeudReference);
    const vecteur ez = unitaire(enDouble(m_normalesChevrons[0]));
    vecteur ey = enDouble(m_facesMilieu[0] - m_centresFaces[0]);
    const double composante = scalaire(ey, ez);
    ey = unitaire(
        {ey[0] - composante * ez[0], ey[1] - composante * ez[1], ey[2] - composante * ez[2]});
    vecteur ex = {ey[1] * ez[2] - ey[2] * ez[1], ey[2] * ez[0] - ey[0] * ez[2],
                  ey[0] * ez[1] - ey[1] * ez[0]};
    auto relatif = [&](const QVector3D &p) {
        const vecteur q = enDouble(p);
        return vecteur{q[0] - origine[0], q[1] - origine[1], q[2] - origine[2]};
    };
    if (scalaire(relatif(m_coinsChevron[coinVD]), ex) < 0)
        ex = {-ex[0], -ex[1], -ex[2]};
    // Board y has its top line at y = 0, the outer arc's middle.
    const double hautPlanche = scalaire(relatif(m_facesMilieu[0]), ey);

    auto versPlanche = [&](const QVector3D &coin) {
        const vecteur q = relatif(coin);
        return pointPlanche{scalaire(q, ex), scalaire(q, ey) - hautPlanche};
    };
    // A point well inside the standard board: the middle between its arcs.
    const pointPlanche interieur = {0.0, 0.5 * (m_rayonIntrados - m_rayonExtrados)};

    for (typeChevronTronque &t : m_typesChevronsTronques) {
        std::array<pointPlanche, 8> plan;
        for (int k = 0; k < 8; ++k)
            plan[k] = versPlanche(t.coins[k]);
        const proprietesGenre &g = proprietes(t.genre);
        if (g.bas != bordCoupe::aucun)
            for (int face : {coinVA, coinWA})
                bornerCoupe(t, plan, face + coinVA, face + coinVB, face + coinVD, face + coinVC,
                            interieur, m_coinsChevron, versPlanche);
        if (g.haut != bordCoupe::aucun)
            for (int face : {coinVA, coinWA})
                bornerCoupe(t, plan, face + coinVD, face + coinVC, face + coinVA, face + coinVB,
                            interieur, m_coinsChevron, versPlanche);

        // The plank runs from the lowest x of the lower end to the highest
        // of the upper end, fifth corners included; it starts at x = 0 and
        // its bottom line is y = 0.
        double debut =
            std::min({plan[coinVA][0], plan[coinVB][0], plan[coinWA][0], plan[coinWB][0]});
        double fin = std::max({plan[coinVC][0], plan[coinVD][0], plan[coinWC][0], plan[coinWD][0]});
        for (const typeChevronTronque::faceParticuliere &f : t.facesParticulieres)
            if (!f.triangle) {
                debut = std::min(debut, double(f.point.x()));
                fin = std::max(fin, double(f.point.x()));
            }
        auto surPlanche = [&](const pointPlanche &p, bool dessus) {
            return QVector3D(float(p[0] - debut), float(p[1] + ret), float(dessus ? e2 : -e2));
        };
        std::array<QVector3D, 8> planche;
        for (int k = 0; k < 8; ++k)
            planche[k] = surPlanche(plan[k], k < coinWA);
        t.placerCoinsPlanche(planche);
        for (typeChevronTronque::faceParticuliere &f : t.facesParticulieres)
            f.point = f.triangle
                          ? planche[f.a]
                          : surPlanche({double(f.point.x()), double(f.point.y())}, f.a < coinWA);
        const float longueur = float(fin - debut);
        t.A = QVector3D(0, float(ret), float(e2));
        t.B = QVector3D(0, 0, float(e2));
        t.C = QVector3D(longueur, 0, float(e2));
        t.D = QVector3D(longueur, float(ret), float(e2));
    }
}

void vouteNidAbeille::calculerComptes()
{
    const double m = m_etendueProfondeur, w = m_etendueAngle;
    const double W = m_param.profondeur - 2 * m_param.epaisseurRive;
    const double nR = m_param.distanceNoeudRiveGauche, pz = m_pasProfondeur;
    const double t0 = m_angleNoeudSabliere, da = m_pasAngulaire;

    // First index and number of the whole-rafter positions of one lean;
    // a range where no rafter fits holds no position, never a negative
    // number of them.
    auto positions = [&](double profondeur0, double angle0, int &premiereProfondeur,
                         int &positionsProfondeur, int &premierArc, int &positionsArc) {
        premiereProfondeur = plusPetitIndice((m - profondeur0) / pz,
                                             [&](int j) { return profondeur0 + j * pz - m >= 0; });
        const int finProfondeur = plusPetitIndice(
            (W - m - profondeur0) / pz, [&](int j) { return profondeur0 + j * pz + m >= W; });
        positionsProfondeur = std::max(0, finProfondeur - premiereProfondeur);
        // Whole rafters stand clear of the sill and of the ridge.
        premierArc = plusPetitIndice((m_angleDepart - angle0 + w) / da, [&](int i) {
            const franchissements b = franchissementsBouts(angle0 + i * da);
            return !b.basSabliere && !b.hautSabliere;
        });
        const int finArc = plusPetitIndice((m_angleFin - angle0 - w) / da, [&](int i) {
            const franchissements b = franchissementsBouts(angle0 + i * da);
            return b.basFaitiere || b.hautFaitiere;
        });
        positionsArc = std::max(0, finArc - premierArc);
    };
    positions(nR, t0, m_premiereProfondeurDroite, m_positionsProfondeurDroite, m_premierArcDroite,
              m_positionsArcDroite);
    positions(nR + pz / 2, t0 + m_demiPasAngulaire, m_premiereProfondeurGauche,
              m_positionsProfondeurGauche, m_premierArcGauche, m_positionsArcGauche);
    m_totalChevronsDroite = m_positionsArcDroite * m_positionsProfondeurDroite;
    m_totalChevronsGauche = m_positionsArcGauche * m_positionsProfondeurGauche;
    // Types 0 and 2 compute one half of the vault; its mirror image stands
    // beyond the ridge.
    if (m_param.typeVoute != 1) {
        m_totalChevronsDroite *= 2;
        m_totalChevronsGauche *= 2;
    }
}

bool vouteNidAbeille::resultatsFinis() const
{
    const double scalaires[] = {m_param.rayon,
                                m_angleCoupeFaitiere,
                                m_angleCoupeSabliere,
                                m_largeurSabliere,
                                m_profondeurRive,
                                m_angleDepart,
                                m_angleFin,
                                m_angleArc,
                                m_pasArc,
                                m_pasAngulaire,
                                m_demiPasAngulaire,
                                m_pasProfondeur,
                                m_demiPasProfondeur,
                                m_angleNoeudSabliere,
                                m_rayonIntrados,
                                m_rayonExtrados,
                                m_longueurPlanche,
                                volume(),
                                surfaceDeToit(),
                                m_largeurPlancheNecessaire,
                                m_centreArc.x(),
                                m_centreArc.y()};
    if (!std::all_of(std::begin(scalaires), std::end(scalaires),
                     [](double x) { return estFini(x); }))
        return false;
    const std::array<QVector3D, 22> points = {m_noeudReference,
                                              m_milieuIntradosDessus,
                                              m_milieuIntradosDessous,
                                              m_pointA,
                                              m_pointB,
                                              m_pointC,
                                              m_pointD,
                                              m_pointO1,
                                              m_pointO2,
                                              m_pointO3,
                                              m_pointVA,
                                              m_pointVB,
                                              m_pointVC,
                                              m_pointVD,
                                              m_pointWA,
                                              m_pointWB,
                                              m_pointWC,
                                              m_pointWD,
                                              m_centreDessus,
                                              m_centreDessous,
                                              m_facesMilieu[0],
                                              m_facesMilieu[1]};
    if (!sontFinis(points) || !sontFinis(m_centresFaces) || !sontFinis(m_normalesChevrons)
        || !sontFinis(m_coinsChevron) || !sontFinis(m_pointsS) || !sontFinis(m_pointsQ))
        return false;
    return std::all_of(m_typesChevronsTronques.begin(), m_typesChevronsTronques.end(),
                       [](const typeChevronTronque &t) {
                           const std::array<QVector3D, 12> plan = {
                               t.VA, t.VB, t.VC, t.VD, t.WA, t.WB, t.WC, t.WD, t.A, t.B, t.C, t.D};
                           return sontFinis(t.coins) && sontFinis(plan)
                                  && std::all_of(t.facesParticulieres.begin(),
                                                 t.facesParticulieres.end(),
                                                 [](const typeChevronTronque::faceParticuliere &f) {
                                                     return estFini(f.point);
                                                 });
                       });
}

double vouteNidAbeille::volume() const
{
    if (!geometrieValide())
        return 0.0;
    const double H = m_param.hauteur, F = m_param.epaisseurFaitiere, P = m_param.portee,
                 S = m_param.epaisseurSabliere;
    const double R = m_param.rayon, a = m_angleArc;
    const double cx = m_centreArc.x(), cy = m_centreArc.y();
    double section;
    if (m_param.typeVoute == 1) {
        // One arc from springing to springing: the strip under the springing
        // line and the circular segment above it.
        section = S * P + R * R * 0.5 * (a - std::sin(a));
    } else {
        // The strip under the ridge, the rectangle under the springing
        // line, the two sectors of the halves and the triangles that join
        // them to the springing points and the ridge edge.
        section = H * F + S * (P - F) + R * R * a + (cx - F / 2) * (H - cy)
                  - 2 * (cx - F / 2) * (S - cy) - (P / 2 - cx) * (S - cy);
    }
    return section * m_param.profondeur;
}

double vouteNidAbeille::surfaceDeToit() const
{
    if (!geometrieValide())
        return 0.0;
    // Type 1's arc already spans the whole vault; the others' covers a half.
    const double moities = m_param.typeVoute == 1 ? 1.0 : 2.0;
    return m_angleArc * m_param.rayon * moities * m_param.profondeur;
}

int vouteNidAbeille::genreChevronTronque(int i) const
{
    return chevronTronque(i).genre;
}

typeChevronTronque vouteNidAbeille::chevronTronque(int i) const
{
    if (i < 0 || i >= m_typesChevronsTronques.size())
        return typeChevronTronque();
    return m_typesChevronsTronques.at(i);
}

void vouteNidAbeille::pointsGeneraux(QVector<QVector3D> &points) const
{
    const auto f = [](double x) { return float(x); };
    points << m_normalesChevrons[0] << m_coinsChevron[coinVD] - m_coinsChevron[coinVA]
           << m_coinsChevron[coinVD]
           << QVector3D(f(m_param.rangees), f(m_nombrePasProfondeur), f(m_pasProfondeur))
           << QVector3D(f(m_param.profondeur), f(m_param.epaisseurSabliere), f(m_largeurSabliere))
           << QVector3D(f(m_param.portee), f(m_param.epaisseurRive),
                        f(m_param.distanceNoeudRiveGauche))
           << QVector3D(f(m_param.epaisseurFaitiere * 0.5), f(m_param.retombeeFaitiere),
                        f(m_param.hauteur))
           << QVector3D(m_noeudReference.x(), m_noeudReference.y(),
                        f(m_param.profondeur * 0.5 - m_param.epaisseurRive
                          - m_param.distanceNoeudRiveGauche))
           << QVector3D(f(m_param.typeVoute), f(m_demiPasAngulaire), 0)
           << QVector3D(m_centreArc.x(), m_centreArc.y(), f(m_demiPasProfondeur))
           << QVector3D(f(m_param.rayon), f(m_pasAngulaire), f(m_angleNoeudSabliere)) << m_pointVD
           << m_pointVA;
}

void vouteNidAbeille::comptesBords(QVector<QVector3D> &points) const
{
    points << QVector3D(m_premiereProfondeurDroite, m_positionsProfondeurDroite, 0)
           << QVector3D(m_premiereProfondeurGauche, m_positionsProfondeurGauche, 0)
           << QVector3D(m_premierArcDroite, m_positionsArcDroite, 0)
           << QVector3D(m_premierArcGauche, m_positionsArcGauche, 0)
           << QVector3D(m_typesChevronsTronques.size(), m_nombreTypesDroite, 0);
}

void vouteNidAbeille::pointsRive(QVector<QVector3D> &points) const
{
    points << QVector3D(m_centreArc.x(), m_centreArc.y(), float(m_param.rayon))
           << QVector3D(float(m_param.epaisseurRive), float(m_profondeurRive), float(m_angleDepart))
           << QVector3D(float(m_angleFin), float(m_param.typeVoute), 0);
}

chevronStandard vouteNidAbeille::chevronCourbe() const
{
    chevronStandard c;
    c.coins = m_coinsChevron;
    c.planche = {m_pointVA, m_pointVB, m_pointVC, m_pointVD,
                 m_pointWA, m_pointWB, m_pointWC, m_pointWD};
    c.centreDessus = m_centreDessus;
    c.centreDessous = m_centreDessous;
    c.facesMilieu = m_facesMilieu;
    c.centresFaces = m_centresFaces;
    c.milieuIntradosDessus = m_milieuIntradosDessus;
    c.milieuIntradosDessous = m_milieuIntradosDessous;
    c.rayonExtrados = float(m_rayonExtrados);
    c.rayonIntrados = float(m_rayonIntrados);
    c.epaisseur = float(m_param.epaisseurChevron);
    return c;
}

void vouteNidAbeille::pointsChevronCourbe(QVector<QVector3D> &points) const
{
    const chevronStandard c = chevronCourbe();
    for (const QVector3D &coin : c.planche)
        points << coin;
    points << c.centreDessus << c.centreDessous;
}

void vouteNidAbeille::pointsChevronTronque(QVector<QVector3D> &points, int t) const
{
    const typeChevronTronque type = chevronTronque(t);
    const chevronStandard c = chevronCourbe();
    for (const QVector3D &coin : type.coins)
        points << coin;
    points << c.centreDessus << c.centreDessous << c.facesMilieu[0] << c.facesMilieu[1]
           << QVector3D(type.premiereColonne, type.derniereColonne, type.nombre)
           << QVector3D(type.premiereRangee, type.derniereRangee, c.epaisseur)
           << QVector3D(c.rayonExtrados, c.rayonIntrados, m_nombreTypesDroite)
           << c.milieuIntradosDessus << c.milieuIntradosDessous << c.centresFaces[0]
           << c.centresFaces[1] << QVector3D(type.genre, 0, 0);
    for (const QVector3D &p : {type.A, type.B, type.C, type.D})
        points << p;
    for (const QVector3D &p : type.coinsPlanche())
        points << p;
}
