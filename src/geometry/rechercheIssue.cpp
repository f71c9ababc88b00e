#include "rechercheIssue.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double nonTrouve = std::numeric_limits<double>::quiet_NaN();

// How many of the ways out found in several boxes are tightened before
// the nearest is chosen: the nearest before tightening come first.
constexpr int issuesResserrees = 8;

// The values tried for the first boxes of a way out in several boxes
// along a side where the cause of the refusal never changes: these
// fractions of the way to the box's end.
constexpr double fractionsEchantillon[] = {0.125, 0.25, 0.5, 1.0};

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
    ++m_essais;
    return m_essai(v);
}

double rechercheIssue::chercher(int i, const QVector<double> &v, int sens,
                                const std::function<bool(double)> &tient)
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
    const int ecartMaximal = sens > 0 ? dernier - premier : premier;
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

double rechercheIssue::plusProche(int i, const QVector<double> &v)
{
    double trouvee = nonTrouve;
    for (int sens : sensDe(i)) {
        const double x = chercher(i, v, sens, [&](double y) {
            QVector<double> w = v;
            w[i] = y;
            return construit(w);
        });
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

issueTrouvee rechercheIssue::echanger(issueTrouvee issue)
{
    bool mieux = !issue.isEmpty();
    while (mieux && !epuisee()) {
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

void rechercheIssue::enPlusieurs(const issueTrouvee &debut, int reste,
                                 QVector<issueTrouvee> &trouvees)
{
    auto changee = [&](int i) {
        return std::any_of(debut.begin(), debut.end(),
                           [i](const changementIssue &c) { return c.boite == i; });
    };
    const QVector<double> base = valeursAvec(debut);
    if (reste == 1) {
        for (int j = 0; j < m_boites.size() && !epuisee(); ++j) {
            if (changee(j))
                continue;
            const double w = plusProche(j, base);
            if (std::isfinite(w))
                trouvees << (issueTrouvee(debut) << changementIssue{j, w});
        }
        return;
    }
    const QString causeBase = cause(base);
    for (int i = 0; i < m_boites.size() && !epuisee(); ++i) {
        if (changee(i))
            continue;
        const boiteIssue &b = m_boites[i];
        for (int sens : sensDe(i)) {
            if (epuisee())
                return;
            // The first value of the box at which the refusal has another
            // cause; where it never has, values spread toward the box's end.
            QVector<double> premiers;
            const double v = chercher(i, base, sens, [&](double x) {
                QVector<double> w = base;
                w[i] = x;
                return cause(w) != causeBase;
            });
            if (std::isfinite(v))
                premiers << v;
            else {
                const double bout = sens > 0 ? b.maximum : b.minimum;
                for (double f : fractionsEchantillon) {
                    const double x = b.valeur(base[i] + f * (bout - base[i]));
                    if (!memeValeur(b, x, base[i])
                        && (premiers.isEmpty() || !memeValeur(b, x, premiers.last())))
                        premiers << x;
                }
            }
            for (double x : premiers) {
                if (epuisee())
                    return;
                const issueTrouvee avec = issueTrouvee(debut) << changementIssue{i, x};
                QVector<double> q = base;
                q[i] = x;
                if (construit(q))
                    trouvees << avec;
                else
                    enPlusieurs(avec, reste - 1, trouvees);
            }
        }
    }
}

issueTrouvee rechercheIssue::laPlusProche(int boitesAuPlus)
{
    const QVector<issueTrouvee> seules = uneBoite();
    if (!seules.isEmpty())
        return *std::min_element(
            seules.begin(), seules.end(),
            [&](const issueTrouvee &a, const issueTrouvee &b) { return plusPres(a, b); });
    issueTrouvee meilleure;
    for (int boites = 2; boites <= boitesAuPlus && meilleure.isEmpty() && !epuisee(); ++boites) {
        QVector<issueTrouvee> trouvees;
        enPlusieurs({}, boites, trouvees);
        std::stable_sort(
            trouvees.begin(), trouvees.end(),
            [&](const issueTrouvee &a, const issueTrouvee &b) { return plusPres(a, b); });
        trouvees.resize(std::min<int>(trouvees.size(), issuesResserrees));
        for (issueTrouvee &t : trouvees) {
            t = resserrer(t);
            if (!t.isEmpty() && (meilleure.isEmpty() || plusPres(t, meilleure)))
                meilleure = t;
        }
    }
    return meilleure;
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
