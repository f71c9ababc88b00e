#include "rechercheIssue.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double nonTrouve = std::numeric_limits<double>::quiet_NaN();

// The values of a box tried in the ways out of several boxes, on each
// side it may move to: these fractions of the way to the box's end, the
// first value at which the refusal has another cause, and one and two
// steps where the box holds no more than `pasPeuNombreux` values (a pan
// count, an angle in degrees).
constexpr double fractionsEchelle[] = {0.0625, 0.125, 0.25, 0.5, 0.75, 1.0};
constexpr int pasPeuNombreux = 100;
// The fractions of the way to their ends at which two boxes are moved
// together where no pair of their values near the typed ones builds: a
// way out far from the typed values is found so, then made nearer.
constexpr double fractionsDiagonales[] = {0.25, 0.5, 1.0};

// The share of the trials left after the ways out of one box that the
// search of two boxes may take, so that the search of three has some.
constexpr double partDeuxBoites = 0.5;
// The share of the trials left that the search of a way out in one box
// fewer may take, so that the exchanges have some.
constexpr double partReduire = 0.5;

// Pairs of values in the order of the size of their changes, nearest
// first (in their order where as near).
template <class P> QVector<P> lesPlusPresDAbord(QVector<P> points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const P &a, const P &b) { return a.ecart < b.ecart; });
    return points;
}

bool memeValeur(const boiteIssue &b, double x, double y)
{
    return std::fabs(x - y) < 0.5 * b.pas();
}

} // namespace

QString phraseAvecUnite(const char *debut, const QString &valeur, const char *unite)
{
    return QObject::tr(debut) + QStringLiteral(" ") + valeur + QString::fromUtf8(unite);
}

double boiteIssue::pas() const
{
    return std::pow(10.0, -decimales);
}

double boiteIssue::valeur(double v) const
{
    return QString::number(v, 'f', decimales).toDouble();
}

QString boiteIssue::texte(double v) const
{
    return QString::number(v, 'f', decimales);
}

rechercheIssue::rechercheIssue(QVector<boiteIssue> boites, QVector<double> valeurs, essai e,
                               int limite)
    : m_boites(std::move(boites)),
      m_valeurs(std::move(valeurs)),
      m_essai(std::move(e)),
      m_limite(limite)
{}

QString rechercheIssue::cause(const QVector<double> &v)
{
    const auto connue = m_causes.find(v);
    if (connue != m_causes.end())
        return connue->second;
    ++m_essais;
    return m_causes[v] = m_essai(v);
}

double rechercheIssue::chercher(int i, const QVector<double> &v, int sens,
                                const std::function<bool(double)> &tient, double ecartAuPlus)
{
    const boiteIssue &b = m_boites[i];
    const double pas = b.pas();
    const int dernier = int(std::lround((b.maximum - b.minimum) / pas));
    auto valeur = [&](int j) { return b.valeur(b.minimum + j * pas); };
    const double rang = (v[i] - b.minimum) / pas;
    if (!std::isfinite(rang))
        return nonTrouve;
    const int premier =
        sens > 0 ? int(std::floor(rang + 1e-9)) + 1 : int(std::ceil(rang - 1e-9)) - 1;
    if (premier < 0 || premier > dernier)
        return nonTrouve;
    int ecartMaximal = sens > 0 ? dernier - premier : premier;
    // Within `ecartAuPlus` of the box's range from v: the values whose
    // distance from v stays below it.
    if (ecartAuPlus < std::numeric_limits<double>::infinity()) {
        const double reste =
            (ecartAuPlus * (b.maximum - b.minimum) - std::fabs(valeur(premier) - v[i])) / pas;
        if (!(reste > 1e-6))
            return nonTrouve;
        ecartMaximal = std::min(ecartMaximal, int(std::ceil(std::min(reste, 1e9) - 1e-6)) - 1);
    }
    auto essaiA = [&](int ecart) { return tient(valeur(premier + sens * ecart)); };
    int echec = -1, ecart = 0;
    while (!essaiA(ecart)) {
        if (ecart == ecartMaximal)
            return nonTrouve;
        echec = ecart;
        ecart = std::min(ecart + std::min(ecart + 1, std::max(dernier / 64, 1)), ecartMaximal);
    }
    while (ecart - echec > 1) {
        const int milieu = (echec + ecart) / 2;
        (essaiA(milieu) ? ecart : echec) = milieu;
    }
    return valeur(premier + sens * ecart);
}

QVector<int> rechercheIssue::sensDe(int i) const
{
    const int sens = m_boites[i].sens;
    return sens == 0 ? QVector<int>{-1, 1} : QVector<int>{sens > 0 ? 1 : -1};
}

double rechercheIssue::plusProche(int i, const QVector<double> &v, double ecartAuPlus)
{
    const double etendue = m_boites[i].maximum - m_boites[i].minimum;
    double trouvee = nonTrouve;
    for (int sens : sensDe(i)) {
        // The second side only nearer than the first's value: the lower
        // wins where both are as near.
        const double borne =
            std::isfinite(trouvee) ? std::fabs(trouvee - v[i]) / etendue : ecartAuPlus;
        const double x = chercher(
            i, v, sens,
            [&](double y) {
                QVector<double> w = v;
                w[i] = y;
                return construit(w);
            },
            borne);
        if (std::isfinite(x) && !(std::fabs(x - v[i]) >= std::fabs(trouvee - v[i])))
            trouvee = x;
    }
    return trouvee;
}

QVector<issueTrouvee> rechercheIssue::uneBoite(const QVector<int> &boites)
{
    QVector<int> ordre = boites;
    if (ordre.isEmpty())
        for (int i = 0; i < m_boites.size(); ++i)
            ordre << i;
    QVector<issueTrouvee> trouvees;
    for (int i : ordre) {
        const double x = plusProche(i, m_valeurs);
        if (std::isfinite(x))
            trouvees << issueTrouvee{{i, x}};
    }
    return trouvees;
}

QVector<double> rechercheIssue::valeursAvec(const issueTrouvee &issue) const
{
    QVector<double> v = m_valeurs;
    for (const changementIssue &c : issue)
        v[c.boite] = c.valeur;
    return v;
}

double rechercheIssue::ecart(const issueTrouvee &issue) const
{
    double somme = 0;
    for (const changementIssue &c : issue) {
        const boiteIssue &b = m_boites[c.boite];
        const double etendue = b.maximum - b.minimum;
        somme += etendue > 0 ? std::fabs(c.valeur - m_valeurs[c.boite]) / etendue : 0;
    }
    return somme;
}

bool rechercheIssue::plusPres(const issueTrouvee &a, const issueTrouvee &b) const
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return ecart(a) < ecart(b);
}

QStringList rechercheIssue::mots(const issueTrouvee &issue) const
{
    QStringList parties;
    for (const changementIssue &c : issue) {
        const boiteIssue &b = m_boites[c.boite];
        parties << b.phrase(b.texte(c.valeur));
    }
    return parties;
}

QString rechercheIssue::ensemble(const QStringList &parties)
{
    if (parties.size() < 2)
        return parties.join(QString());
    return QStringList(parties.mid(0, parties.size() - 1)).join(QStringLiteral(", "))
           + QStringLiteral(" ") + QObject::tr("et") + QStringLiteral(" ") + parties.last();
}

QString rechercheIssue::enumeration(const QStringList &termes)
{
    if (termes.size() < 2)
        return termes.join(QString());
    return QStringList(termes.mid(0, termes.size() - 1)).join(QStringLiteral(", "))
           + QStringLiteral(" ") + QObject::tr("ou") + QStringLiteral(" ") + termes.last();
}

issueTrouvee rechercheIssue::resserrer(issueTrouvee issue)
{
    QVector<double> q = valeursAvec(issue);
    for (int k = 0; k < issue.size();) {
        changementIssue &c = issue[k];
        const boiteIssue &b = m_boites[c.boite];
        const double typee = m_valeurs[c.boite];
        QVector<double> r = q;
        r[c.boite] = typee;
        if (construit(r)) {
            q = r;
            issue.remove(k);
            continue;
        }
        const int sens = c.valeur > typee ? 1 : -1;
        const double w = chercher(c.boite, r, sens, [&](double x) {
            QVector<double> s = r;
            s[c.boite] = x;
            return construit(s);
        });
        if (std::isfinite(w) && std::fabs(w - typee) < std::fabs(c.valeur - typee)
            && !memeValeur(b, w, c.valeur)) {
            c.valeur = w;
            q[c.boite] = w;
        }
        ++k;
    }
    return issue;
}

issueTrouvee rechercheIssue::reduire(const issueTrouvee &issue, int essaisAuPlus)
{
    if (issue.size() < 3)
        return {};
    // The value of a box of the way out moved on, away from its typed value,
    // the fraction f of the way to its end.
    const auto plusLoin = [this](const changementIssue &c, double f) {
        return versLeBout(c.boite, c.valeur, c.valeur > m_valeurs[c.boite], f);
    };
    struct candidat
    {
        issueTrouvee issue;
        double ecart;
    };
    QVector<candidat> candidats;
    for (int k = 0; k < issue.size(); ++k) {
        issueTrouvee reste = issue;
        reste.remove(k);
        // One, two or three of the boxes left moved on, the fractions of
        // the way of the values tried in the search of several boxes for one
        // or two, those of two boxes moved together for three.
        for (unsigned boites = 1; boites < (1u << reste.size()); ++boites) {
            QVector<int> bougees;
            for (int a = 0; a < reste.size(); ++a)
                if (boites & (1u << a))
                    bougees << a;
            if (bougees.size() > 3)
                continue;
            const bool trois = bougees.size() == 3;
            const int nombre =
                trois ? int(std::size(fractionsDiagonales)) : int(std::size(fractionsEchelle));
            QVector<int> rang(bougees.size(), 0);
            do {
                issueTrouvee t = reste;
                bool bouge = true;
                for (int x = 0; x < bougees.size(); ++x) {
                    const changementIssue &c = reste[bougees[x]];
                    t[bougees[x]] = plusLoin(c, trois ? fractionsDiagonales[rang[x]]
                                                      : fractionsEchelle[rang[x]]);
                    bouge = bouge && !memeValeur(m_boites[c.boite], t[bougees[x]].valeur, c.valeur);
                }
                if (bouge)
                    candidats << candidat{t, ecart(t)};
                int x = 0;
                while (x < rang.size() && ++rang[x] == nombre)
                    rang[x++] = 0;
                if (x == rang.size())
                    break;
            } while (true);
        }
    }
    for (const candidat &c : lesPlusPresDAbord(candidats)) {
        if (epuisee() || m_essais >= essaisAuPlus)
            return {};
        if (!construit(valeursAvec(c.issue)))
            continue;
        const issueTrouvee t = resserrer(c.issue);
        if (!t.isEmpty())
            return t;
    }
    return {};
}

issueTrouvee rechercheIssue::echanger(issueTrouvee issue)
{
    bool mieux = !issue.isEmpty();
    while (mieux && !epuisee()) {
        const issueTrouvee moins =
            reduire(issue, m_essais + int(partReduire * (m_limite - m_essais)));
        if (!moins.isEmpty()) {
            issue = moins;
            continue;
        }
        mieux = false;
        for (int k = 0; k < issue.size() && !mieux && !epuisee(); ++k) {
            issueTrouvee reste = issue;
            reste.remove(k);
            const QVector<double> base = valeursAvec(reste);
            for (int j = 0; j < m_boites.size() && !mieux && !epuisee(); ++j) {
                if (std::any_of(issue.begin(), issue.end(),
                                [j](const changementIssue &c) { return c.boite == j; }))
                    continue;
                const double w = plusProche(j, base);
                if (!std::isfinite(w))
                    continue;
                const issueTrouvee autre = resserrer(issueTrouvee(reste) << changementIssue{j, w});
                if (!autre.isEmpty() && plusPres(autre, issue)) {
                    issue = autre;
                    mieux = true;
                }
            }
        }
    }
    return issue;
}

double rechercheIssue::autreCause(int i, int sens)
{
    const QString typee = cause(m_valeurs);
    return chercher(i, m_valeurs, sens, [&](double x) {
        QVector<double> v = m_valeurs;
        v[i] = x;
        return cause(v) != typee;
    });
}

QVector<changementIssue> rechercheIssue::autresCauses()
{
    QVector<changementIssue> valeurs;
    for (int i = 0; i < m_boites.size(); ++i)
        for (int sens : sensDe(i)) {
            const double x = autreCause(i, sens);
            if (std::isfinite(x))
                valeurs << changementIssue{i, x};
        }
    std::stable_sort(valeurs.begin(), valeurs.end(),
                     [&](const changementIssue &a, const changementIssue &b) {
                         return ecart({a}) < ecart({b});
                     });
    return valeurs;
}

QVector<changementIssue> rechercheIssue::echelle(int i)
{
    const boiteIssue &b = m_boites[i];
    const double v = m_valeurs[i];
    const bool peuDeValeurs = (b.maximum - b.minimum) / b.pas() <= pasPeuNombreux + 0.5;
    QVector<double> x;
    for (int sens : sensDe(i)) {
        const double bout = sens > 0 ? b.maximum : b.minimum;
        for (double f : fractionsEchelle)
            x << b.valeur(v + f * (bout - v));
        const double autre = autreCause(i, sens);
        if (std::isfinite(autre))
            x << autre;
        if (peuDeValeurs)
            for (int n : {1, 2})
                x << b.valeur(v + sens * n * b.pas());
    }
    const auto distance = [v](double y) { return std::fabs(y - v); };
    std::sort(x.begin(), x.end(), [&](double p, double q) {
        return distance(p) < distance(q) || (distance(p) == distance(q) && p < q);
    });
    QVector<changementIssue> valeurs;
    for (double y : x)
        if (y > b.minimum - 0.5 * b.pas() && y < b.maximum + 0.5 * b.pas() && !memeValeur(b, y, v)
            && std::none_of(valeurs.begin(), valeurs.end(),
                            [&](const changementIssue &c) { return memeValeur(b, y, c.valeur); }))
            valeurs << changementIssue{i, y};
    return valeurs;
}

QVector<QVector<changementIssue>> rechercheIssue::echelles()
{
    QVector<QVector<changementIssue>> valeurs;
    for (int i = 0; i < m_boites.size(); ++i)
        valeurs << echelle(i);
    return valeurs;
}

QVector<rechercheIssue::paireIssue>
rechercheIssue::paires(const QVector<QVector<changementIssue>> &echelles) const
{
    QVector<paireIssue> points;
    for (int i = 0; i < echelles.size(); ++i)
        for (int j = i + 1; j < echelles.size(); ++j)
            for (const changementIssue &a : echelles[i])
                for (const changementIssue &b : echelles[j])
                    points << paireIssue{a, b, ecart({a, b})};
    return lesPlusPresDAbord(points);
}

QVector<rechercheIssue::paireIssue> rechercheIssue::diagonales() const
{
    QVector<paireIssue> points;
    const auto vers = [this](int i, int sens, double f) {
        return versLeBout(i, m_valeurs[i], sens > 0, f);
    };
    for (int i = 0; i < m_boites.size(); ++i)
        for (int j = i + 1; j < m_boites.size(); ++j)
            for (int si : sensDe(i))
                for (int sj : sensDe(j))
                    for (double f : fractionsDiagonales) {
                        const changementIssue a = vers(i, si, f), b = vers(j, sj, f);
                        if (!memeValeur(m_boites[i], a.valeur, m_valeurs[i])
                            && !memeValeur(m_boites[j], b.valeur, m_valeurs[j]))
                            points << paireIssue{a, b, ecart({a, b})};
                    }
    return lesPlusPresDAbord(points);
}

void rechercheIssue::ancrerPaires(const issueTrouvee &debut, const QVector<changementIssue> &ancres,
                                  int essaisAuPlus, issueTrouvee &meilleure)
{
    const auto dans = [](const issueTrouvee &issue, int boite) {
        return std::any_of(issue.begin(), issue.end(),
                           [boite](const changementIssue &c) { return c.boite == boite; });
    };
    QVector<paireIssue> points;
    for (const changementIssue &a : ancres)
        if (!dans(debut, a.boite))
            points << paireIssue{a, a, ecart({a})};
    points = lesPlusPresDAbord(points);
    const double ecartDebut = ecart(debut);
    const int boites = debut.size() + 2;
    const double infini = std::numeric_limits<double>::infinity();
    // The size below which a way out of these boxes is nearer than the best.
    const auto plafond = [&] {
        if (meilleure.isEmpty() || meilleure.size() > boites)
            return infini;
        return meilleure.size() < boites ? 0.0 : ecart(meilleure);
    };
    const auto garder = [&](const issueTrouvee &issue) {
        const issueTrouvee t = resserrer(issue);
        if (!t.isEmpty() && (meilleure.isEmpty() || plusPres(t, meilleure)))
            meilleure = t;
    };
    // Sizes growing fourfold up to the best, so that near ways out are met
    // before a far one takes the trials.
    QVector<double> niveaux;
    const double haut = std::isfinite(plafond()) ? plafond() : double(boites);
    for (double n = haut / 256; n < haut; n *= 4)
        niveaux << n;
    niveaux << infini;
    for (double niveau : niveaux)
        for (const paireIssue &p : points) {
            const double borne = std::min(niveau, plafond()) - ecartDebut - p.ecart;
            if (epuisee() || m_essais >= essaisAuPlus)
                return;
            if (!(borne > 0))
                break;
            const issueTrouvee base = issueTrouvee(debut) << p.a;
            const QVector<double> valeurs = valeursAvec(base);
            if (construit(valeurs)) {
                garder(base);
                continue;
            }
            for (int j = 0; j < m_boites.size() && !epuisee() && m_essais < essaisAuPlus; ++j) {
                const double reste = std::min(niveau, plafond()) - ecartDebut - p.ecart;
                if (j == p.a.boite || dans(debut, j) || !(reste > 0))
                    continue;
                const double w = plusProche(j, valeurs, reste);
                if (std::isfinite(w))
                    garder(issueTrouvee(base) << changementIssue{j, w});
            }
        }
}

issueTrouvee rechercheIssue::glisser(issueTrouvee issue, int essaisAuPlus)
{
    if (issue.size() < 2)
        return issue;
    for (double facteur = 2; facteur > 1.1 && !epuisee() && m_essais < essaisAuPlus;) {
        bool mieux = false;
        for (int k = 0; k < issue.size() && !mieux; ++k)
            for (double f : {facteur, 1 / facteur}) {
                if (epuisee() || m_essais >= essaisAuPlus)
                    return issue;
                const changementIssue &c = issue[k];
                const boiteIssue &b = m_boites[c.boite];
                const double typee = m_valeurs[c.boite];
                const double x = b.valeur(typee + f * (c.valeur - typee));
                if (!(x > b.minimum - 0.5 * b.pas() && x < b.maximum + 0.5 * b.pas())
                    || memeValeur(b, x, c.valeur) || memeValeur(b, x, typee))
                    continue;
                // The other boxes as they are but the last, which follows.
                issueTrouvee autre = issue;
                autre[k].valeur = x;
                const int dernier = k == issue.size() - 1 ? issue.size() - 2 : issue.size() - 1;
                const int j = autre[dernier].boite;
                autre.remove(dernier);
                const double reste = ecart(issue) - ecart(autre);
                if (!(reste > 0))
                    continue;
                const QVector<double> valeurs = valeursAvec(autre);
                issueTrouvee t;
                if (construit(valeurs))
                    t = resserrer(autre);
                else {
                    const double w = plusProche(j, valeurs, reste);
                    if (std::isfinite(w))
                        t = resserrer(autre << changementIssue{j, w});
                }
                if (!t.isEmpty() && plusPres(t, issue)) {
                    issue = t;
                    mieux = true;
                    break;
                }
            }
        if (!mieux)
            facteur = std::sqrt(facteur);
    }
    return issue;
}

changementIssue rechercheIssue::versLeBout(int i, double depuis, bool versLeMaximum, double f) const
{
    const boiteIssue &b = m_boites[i];
    return {i, b.valeur(depuis + f * ((versLeMaximum ? b.maximum : b.minimum) - depuis))};
}

void rechercheIssue::essayerPaires(const issueTrouvee &debut, const QVector<paireIssue> &points,
                                   int essaisAuPlus, issueTrouvee &meilleure)
{
    const double ecartDebut = ecart(debut);
    for (const paireIssue &p : points) {
        if (epuisee() || m_essais >= essaisAuPlus
            || (!meilleure.isEmpty() && ecartDebut + p.ecart >= ecart(meilleure)))
            return;
        const issueTrouvee issue = issueTrouvee(debut) << p.a << p.b;
        if (!construit(valeursAvec(issue)))
            continue;
        const issueTrouvee t = resserrer(issue);
        if (!t.isEmpty() && (meilleure.isEmpty() || plusPres(t, meilleure)))
            meilleure = t;
    }
}

issueTrouvee rechercheIssue::laPlusProche(int boitesAuPlus)
{
    const QVector<issueTrouvee> seules = uneBoite();
    if (!seules.isEmpty())
        return *std::min_element(
            seules.begin(), seules.end(),
            [&](const issueTrouvee &a, const issueTrouvee &b) { return plusPres(a, b); });
    if (boitesAuPlus < 2)
        return {};
    const QVector<QVector<changementIssue>> echelles = this->echelles();
    issueTrouvee meilleure;
    const QVector<paireIssue> points = paires(echelles);
    const auto part = [this] { return m_essais + int(partDeuxBoites * (m_limite - m_essais)); };
    const int essaisDeuxBoites = boitesAuPlus > 2 ? part() : m_limite;
    // Half of them on the pairs nearest first.
    // Where none builds, the way out may lie far from the typed values: the
    // two boxes moved together; where that builds, the search of three is
    // not needed, and the search goes on within a share of the trials left.
    // Then every box at values spread from its typed one, every other at
    // its nearest value then, nearer than the nearest found; then the pairs
    // on.
    essayerPaires({}, points, (m_essais + essaisDeuxBoites) / 2, meilleure);
    const bool loin = meilleure.isEmpty();
    if (loin)
        essayerPaires({}, diagonales(), essaisDeuxBoites, meilleure);
    const int essaisPaires =
        loin && !meilleure.isEmpty() ? std::max(essaisDeuxBoites, part()) : essaisDeuxBoites;
    const QVector<changementIssue> premiers = autresCauses();
    ancrerPaires({}, premiers, essaisPaires, meilleure);
    // A way out of two boxes found needs no search of three: the trials
    // kept for it serve to make it nearer.
    const int essaisRapprocher = meilleure.isEmpty() ? essaisPaires : m_limite;
    meilleure = glisser(meilleure, essaisRapprocher);
    essayerPaires({}, points, essaisRapprocher, meilleure);
    if (!meilleure.isEmpty() || boitesAuPlus < 3)
        return meilleure;
    // Three boxes: one moved just so far that the refusal has another
    // cause, nearest first, then two more as above; the nearest found then
    // made nearer along the values that build.
    for (const changementIssue &premier : premiers) {
        if (epuisee() || (!meilleure.isEmpty() && ecart({premier}) >= ecart(meilleure)))
            break;
        QVector<QVector<changementIssue>> autres = echelles;
        autres[premier.boite].clear();
        essayerPaires({premier}, paires(autres), m_limite, meilleure);
    }
    return glisser(meilleure, m_limite);
}

issueTrouvee rechercheIssue::rapprocher(issueTrouvee issue)
{
    if (issue.size() != 2)
        return issue;
    essayerPaires({}, paires(echelles()), m_limite, issue);
    return issue;
}

issueTrouvee rechercheIssue::depuis(const QVector<double> &depart)
{
    QVector<double> q = depart;
    if (!construit(q))
        return {};
    for (int i = 0; i < m_boites.size(); ++i) {
        QVector<double> r = q;
        r[i] = m_valeurs[i];
        if (construit(r))
            q = r;
    }
    issueTrouvee issue;
    for (int i = 0; i < m_boites.size(); ++i)
        if (!memeValeur(m_boites[i], q[i], m_valeurs[i]))
            issue << changementIssue{i, q[i]};
    return resserrer(issue);
}
