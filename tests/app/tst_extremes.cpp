#include "lanceurTests.h"

#include "GLWidget.h"
#include "boiteDialogue.h"
#include "fenPrincipale.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBox>
#include <memory>

namespace {

// A number that is no number, or an integer with a minus sign (a count
// below zero): measures and coordinates are written with their decimals and
// angles with their degree sign, so any other negative integer is a count.
const QRegularExpression &nombreInvalide()
{
    static const QRegularExpression motif(
        QStringLiteral("(?<![\\p{L}\\d_])(nan|[+-]?inf(inity)?)(?![\\p{L}\\d_])|(?<![\\p{L}\\d_.,])"
                       "-\\d+(?![\\d.,]|\\s?°)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return motif;
}

// A face line of an OBJ text whose vertex indices are not all positive.
const QRegularExpression &faceInvalide()
{
    static const QRegularExpression motif(QStringLiteral("^f .*(\\s[-0]|/-)"),
                                          QRegularExpression::MultilineOption);
    return motif;
}

QString textePlat(const QString &texte)
{
    return Qt::mightBeRichText(texte) ? QTextDocumentFragment::fromHtml(texte).toPlainText()
                                      : texte;
}

QString objet(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                     : o->objectName();
}

// A parameter box that the user can change.
bool modifiable(const QAbstractSpinBox *b)
{
    return b->isEnabled() && !b->isReadOnly();
}

double valeur(const QAbstractSpinBox *b)
{
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(b))
        return d->value();
    return qobject_cast<const QSpinBox *>(b)->value();
}

void donner(QAbstractSpinBox *b, double v)
{
    if (auto *d = qobject_cast<QDoubleSpinBox *>(b))
        d->setValue(v);
    else
        qobject_cast<QSpinBox *>(b)->setValue(int(v));
}

double minimum(const QAbstractSpinBox *b)
{
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(b))
        return d->minimum();
    return qobject_cast<const QSpinBox *>(b)->minimum();
}

double maximum(const QAbstractSpinBox *b)
{
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(b))
        return d->maximum();
    return qobject_cast<const QSpinBox *>(b)->maximum();
}

} // namespace

// Every tab of the real main window driven to its extremes: each parameter
// box set in turn to its minimum, its maximum and back to the value it had,
// each list to each of its entries (and, when an entry lets another set of
// boxes be changed, the boxes once more under it), every warning answered.
// After each step, no text of the tab holds a number that is no number or a
// negative count, no view's OBJ text either, and every view draws a frame.
// The widgets are found on each structure's tab, so every tab is covered.
class tst_extremes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onglets_data();
    void onglets();
    void cleanupTestCase();

private:
    QTabWidget *ongletsStructures();
    void montrerToutesLesPages(QWidget *page);
    void verifier(QWidget *page, const QString &etape);
    void parcourirBoites(QWidget *page, const QString &contexte);
    bool eleveEnSanitiseurs(const QAbstractSpinBox *b, double v) const;

    std::unique_ptr<fenPrincipale> fenetre;
    QTabWidget *structures = nullptr;
};

// The window, made by the first call: the rows name its tabs, and Qt Test
// may list the rows without setting the test case up.
QTabWidget *tst_extremes::ongletsStructures()
{
    if (!fenetre) {
        fenetre = std::make_unique<fenPrincipale>();
        structures = fenetre->findChild<QTabWidget *>(QStringLiteral("ongletsChoixStructure"));
    }
    return structures;
}

void tst_extremes::initTestCase()
{
    QVERIFY(ongletsStructures());
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
}

void tst_extremes::cleanupTestCase()
{
    fenetre.reset();
}

void tst_extremes::onglets_data()
{
    QTest::addColumn<int>("onglet");
    QTabWidget *onglets = ongletsStructures();
    for (int i = 0; i < onglets->count(); ++i)
        QTest::newRow(qPrintable(onglets->widget(i)->objectName())) << i;
}

// Shows every page of the tab's inner tabs and tool boxes once, so that
// every view has been drawn and can draw again.
void tst_extremes::montrerToutesLesPages(QWidget *page)
{
    for (QTabWidget *onglets : page->findChildren<QTabWidget *>()) {
        const int courant = onglets->currentIndex();
        for (int i = 0; i < onglets->count(); ++i) {
            onglets->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        onglets->setCurrentIndex(courant);
    }
    for (QToolBox *boite : page->findChildren<QToolBox *>()) {
        const int courant = boite->currentIndex();
        for (int i = 0; i < boite->count(); ++i) {
            boite->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        boite->setCurrentIndex(courant);
    }
    QCoreApplication::processEvents();
}

void tst_extremes::verifier(QWidget *page, const QString &etape)
{
    QCoreApplication::processEvents();
    QStringList fautes;
    const auto examiner = [&](const QObject *o, const QString &texte) {
        const QRegularExpressionMatch m = nombreInvalide().match(texte);
        if (m.hasMatch())
            fautes << objet(o) + " : « "
                          + texte.mid(qMax(0, m.capturedStart() - 30), 70).simplified() + " »";
    };
    for (QLabel *l : page->findChildren<QLabel *>())
        examiner(l, textePlat(l->text()));
    for (QTextEdit *t : page->findChildren<QTextEdit *>())
        examiner(t, t->toPlainText());
    for (QComboBox *c : page->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            examiner(c, c->itemText(i));
    for (GLWidget *v : page->findChildren<GLWidget *>()) {
        const QString obj = v->texteObj();
        for (const QString &motif : {QStringLiteral("nan"), QStringLiteral("inf")})
            if (obj.contains(motif, Qt::CaseInsensitive))
                fautes << objet(v) + " : OBJ avec " + motif;
        if (faceInvalide().match(obj).hasMatch())
            fautes << objet(v) + " : OBJ avec un indice de sommet non positif";
        const QImage image = v->capturerImage();
        if (image.isNull() || image.size() != v->size() * v->devicePixelRatioF())
            fautes << objet(v) + " : pas d'image";
    }
    if (!fautes.isEmpty())
        QFAIL(qPrintable(etape + " :\n  " + fautes.join("\n  ")));
}

// The boxes with the most calculation behind their largest value (the
// geodesic frequencies, whose work grows as their square) are left at a
// middle value under the sanitizers, whose checks make each step many
// times slower: the ordinary run covers their extremes.
bool tst_extremes::eleveEnSanitiseurs(const QAbstractSpinBox *b, double v) const
{
#if defined(__SANITIZE_ADDRESS__)
    return b->objectName().startsWith(QLatin1String("geoFrequence")) && v > 30;
#else
    Q_UNUSED(b);
    Q_UNUSED(v);
    return false;
#endif
}

void tst_extremes::parcourirBoites(QWidget *page, const QString &contexte)
{
    for (QAbstractSpinBox *b : page->findChildren<QAbstractSpinBox *>()) {
        if (!modifiable(b))
            continue;
        const double depart = valeur(b);
        for (const double v : {minimum(b), maximum(b), depart}) {
            if (!modifiable(b))
                break;
            const double cible = eleveEnSanitiseurs(b, v) ? 30 : v;
            donner(b, cible);
            verifier(page, contexte + objet(b) + " = " + QString::number(cible));
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void tst_extremes::onglets()
{
    QFETCH(int, onglet);
    boiteDialogue repondeur(QMessageBox::Ok);
    structures->setCurrentIndex(onglet);
    QWidget *page = structures->widget(onglet);
    montrerToutesLesPages(page);
    verifier(page, QStringLiteral("au départ"));
    if (QTest::currentTestFailed())
        return;

    parcourirBoites(page, QString());
    if (QTest::currentTestFailed())
        return;

    const auto boitesModifiables = [page] {
        QList<QAbstractSpinBox *> liste;
        for (QAbstractSpinBox *b : page->findChildren<QAbstractSpinBox *>())
            if (modifiable(b))
                liste << b;
        return liste;
    };
    QList<QList<QAbstractSpinBox *>> parcourues{boitesModifiables()};
    for (QComboBox *liste : page->findChildren<QComboBox *>()) {
        if (!liste->isEnabled())
            continue;
        const int depart = liste->currentIndex();
        for (int i = 0; i < liste->count(); ++i) {
            liste->setCurrentIndex(i);
            const QString contexte = objet(liste) + " = " + liste->itemText(i);
            verifier(page, contexte);
            if (QTest::currentTestFailed())
                return;
            if (!parcourues.contains(boitesModifiables())) {
                parcourues << boitesModifiables();
                montrerToutesLesPages(page);
                parcourirBoites(page, contexte + ", ");
                if (QTest::currentTestFailed())
                    return;
            }
        }
        liste->setCurrentIndex(qMin(depart, liste->count() - 1));
        verifier(page, objet(liste) + " rendue");
        if (QTest::currentTestFailed())
            return;
    }
}

ENREGISTRER_TEST(tst_extremes)
#include "tst_extremes.moc"
