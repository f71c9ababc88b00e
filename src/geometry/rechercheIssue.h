#ifndef RECHERCHEISSUE_H
#define RECHERCHEISSUE_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <limits>
#include <map>

// The search of a way out of a refusal, shared by every structure: the
// form's boxes that a way out may change, each moved to values it can
// hold, and trial calculations of the structure, counted so that a search
// is bounded and its result the same on every machine.

// A box of the form that a way out may change: its range, its number of
// decimals (the value it holds is the one written with them), the words
// that name it with a value ("8 pans", "un diamètre de 7.78 m"), and the
// side on which it is tried (+1 above its value, -1 below, 0 either).
struct boiteIssue
{
    double minimum;
    double maximum;
    int decimales;
    std::function<QString(const QString &valeur)> phrase;
    int sens = 0;

    double pas() const;
    // The value the box holds once `v` is written in it.
    double valeur(double v) const;
    QString texte(double v) const;
};

// The words of a box with its value: the translated opening words (marked
// with QT_TR_NOOP), the value and its unit ("une portée de" 9.00 " m").
QString phraseAvecUnite(const char *debut, const QString &valeur, const char *unite);

// One box of a way out, with the value found for it.
struct changementIssue
{
    int boite;
    double valeur;
};
// A way out: the boxes changed and their values; empty when none is found.
using issueTrouvee = QVector<changementIssue>;

class rechercheIssue
{
public:
    // The cause of the refusal of the structure built from one value per
    // box, in the boxes' order: empty when it is built. Different causes
    // let the search of several boxes move one box until the cause
    // changes; a structure with one cause returns any fixed text.
    using essai = std::function<QString(const QVector<double> &valeurs)>;

    rechercheIssue(QVector<boiteIssue> boites, QVector<double> valeurs, essai e, int limite = 4000);

    const QVector<boiteIssue> &boites() const { return m_boites; }
    // The values typed in the boxes.
    const QVector<double> &valeurs() const { return m_valeurs; }
    // One trial calculation, counted; the values of a trial already made
    // give its cause again without a new trial.
    QString cause(const QVector<double> &v);
    bool construit(const QVector<double> &v) { return cause(v).isEmpty(); }
    int essais() const { return m_essais; }
    // Whether the trials have reached the limit given at construction: the
    // search of several boxes then stops.
    bool epuisee() const { return m_essais >= m_limite; }

    // The value of box i nearest its value in `v` on the side `sens` (+1
    // above, -1 below) for which `tient` holds: tried one, two, four ...
    // steps away, the step growing up to a sixty-fourth of the box, then
    // halved between the last that failed and the first that held; NaN
    // when none up to the box's end holds, or nearer v than `ecartAuPlus`
    // of the box's range.
    double chercher(int i, const QVector<double> &v, int sens,
                    const std::function<bool(double)> &tient,
                    double ecartAuPlus = std::numeric_limits<double>::infinity());
    // The value of box i nearest its value in `v`, on the box's sides,
    // with which the structure is built (the lower when both are as
    // near); NaN when there is none nearer v than `ecartAuPlus` of the
    // box's range.
    double plusProche(int i, const QVector<double> &v,
                      double ecartAuPlus = std::numeric_limits<double>::infinity());
    // The ways out of one box among `boites` (every box when empty), in
    // that order: each box at its nearest value that builds.
    QVector<issueTrouvee> uneBoite(const QVector<int> &boites = {});
    // The nearest way out found: of one box, else two, else three (up to
    // `boitesAuPlus`), within the limit of trials. Two boxes are tried at
    // a few values each (fractions of the way to their ends, the first
    // value at which the refusal has another cause, the next steps of a
    // box of few values), every pair of them nearest first, within a share
    // of the trials; where none builds in half of it, every two boxes moved
    // together the same fraction of the way to their ends. Then each box
    // at the first value at which the refusal has another cause, every
    // other box at its nearest value that then builds, nearer than the
    // nearest found (see ancrerPaires); the nearest found is made nearer
    // along the values that build (see glisser), and the pairs nearer than
    // it tried on. A way out of two boxes found takes the trials kept for
    // three; else three as one box moved to where the refusal has another
    // cause, nearest first, then two more as the pairs, the nearest made
    // nearer so. Each found is tightened; the nearest is the one of fewest
    // boxes, then of least change against the boxes' ranges.
    issueTrouvee laPlusProche(int boitesAuPlus = 3);
    // The way out of two boxes `issue` made nearer where a pair of the
    // values of the search of two boxes, nearer than it, builds: those
    // pairs tried on, nearest first, until the trials reach the limit, each
    // that builds tightened. Any other way out is returned as it is.
    issueTrouvee rapprocher(issueTrouvee issue);
    // Whether way out a is nearer than b.
    bool plusPres(const issueTrouvee &a, const issueTrouvee &b) const;
    // A way out from values `depart` that build (the form's starting
    // values, say): each typed value put back, box by box in the boxes'
    // order, where the structure is still built; then tightened. Empty
    // when `depart` does not build.
    issueTrouvee depuis(const QVector<double> &depart);
    // The same way out with each box moved back toward its typed value as
    // far as the structure is still built, and left out where its typed
    // value builds.
    issueTrouvee resserrer(issueTrouvee issue);
    // The same way out made nearer, where it can be: in one box fewer (see
    // reduire), else by exchanges: one of its boxes put back to its typed
    // value and another box, not changed yet, moved to its nearest value
    // that builds instead, the result tightened; each that gives a nearer
    // way out is kept, until none does or the trials reach the limit.
    issueTrouvee echanger(issueTrouvee issue);
    // The same way out of three boxes or more in one box fewer, where the
    // boxes left can build without the one put back to its typed value:
    // one, two or three of them moved on, away from their typed values, a
    // fraction of the way to their ends, nearest first; the first that
    // builds, tightened. Empty when none is found within `essaisAuPlus`
    // trials.
    issueTrouvee reduire(const issueTrouvee &issue, int essaisAuPlus);

    // The typed values with the changes of `issue`.
    QVector<double> valeursAvec(const issueTrouvee &issue) const;
    // The size of a way out: the sum of its changes, each against its
    // box's range.
    double ecart(const issueTrouvee &issue) const;
    // The words of each box of a way out, with its value.
    QStringList mots(const issueTrouvee &issue) const;
    // The way out as one phrase: "a", "a et b", "a, b et c".
    QString phrase(const issueTrouvee &issue) const { return ensemble(mots(issue)); }

    static QString ensemble(const QStringList &parties);
    // Alternatives: "a", "a ou b", "a, b ou c".
    static QString enumeration(const QStringList &termes);

private:
    // Two boxes of a way out tried in the search of several boxes, with
    // the size of their changes.
    struct paireIssue
    {
        changementIssue a, b;
        double ecart = 0;
    };
    // The value of box i nearest its typed value on the side `sens` at
    // which the refusal of the typed values has another cause; NaN when
    // none has.
    double autreCause(int i, int sens);
    // Those of every box on each of its sides, nearest first.
    QVector<changementIssue> autresCauses();
    // The values of box i tried in the ways out of several boxes, nearest
    // its typed value first.
    QVector<changementIssue> echelle(int i);
    // Those of every box, in the boxes' order.
    QVector<QVector<changementIssue>> echelles();
    // Every pair of values of two boxes among `echelles`, nearest first.
    QVector<paireIssue> paires(const QVector<QVector<changementIssue>> &echelles) const;
    // Every two boxes moved together the same fraction of the way to their
    // ends, on each side they may move to, nearest first.
    QVector<paireIssue> diagonales() const;
    // The ways out of the boxes of `debut` and two more: one box at each of
    // its values among `ancres`, nearest first, and each other box at its
    // nearest value that then builds, nearer than the best way out so far,
    // `meilleure`, where each that builds, tightened, is kept when nearer;
    // until the trials reach `essaisAuPlus`.
    void ancrerPaires(const issueTrouvee &debut, const QVector<changementIssue> &ancres,
                      int essaisAuPlus, issueTrouvee &meilleure);
    // The way out `issue` made nearer along the values that build: one of
    // its boxes moved farther from or nearer to its typed value by a
    // factor, the last of its boxes at its nearest value that then builds,
    // tightened; each nearer way out kept, the factor narrowed where none
    // is, until the trials reach `essaisAuPlus`.
    issueTrouvee glisser(issueTrouvee issue, int essaisAuPlus);
    // Box i moved from `depuis` the fraction f of the way to its maximum, or
    // to its minimum.
    changementIssue versLeBout(int i, double depuis, bool versLeMaximum, double f) const;
    // The values `debut` with each pair of `points` in turn, until the
    // trials reach `essaisAuPlus` or the pairs are no nearer than the best
    // way out so far, `meilleure`: each that builds, tightened, is kept
    // there when nearer.
    void essayerPaires(const issueTrouvee &debut, const QVector<paireIssue> &points,
                       int essaisAuPlus, issueTrouvee &meilleure);
    QVector<int> sensDe(int i) const;

    QVector<boiteIssue> m_boites;
    QVector<double> m_valeurs;
    essai m_essai;
    int m_limite;
    int m_essais = 0;
    std::map<QVector<double>, QString> m_causes;
};

#endif
