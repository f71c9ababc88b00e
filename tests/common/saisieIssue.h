#ifndef SAISIEISSUE_H
#define SAISIEISSUE_H

#include "issuesNommees.h"
#include "vuesFormulaire.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

// The boxes of a way-out search against the form's own: each of the
// widgets named (in the boxes' order) has the box's range and decimals.
template <class P>
void verifierBoitesDuFormulaire(const QWidget &f, const QVector<champIssue<P>> &champs,
                                const QStringList &noms)
{
    QCOMPARE(noms.size(), champs.size());
    for (int i = 0; i < champs.size(); ++i) {
        const boiteIssue &b = champs[i].boite;
        const QByteArray nom = noms[i].toLatin1();
        if (auto *d = f.findChild<QDoubleSpinBox *>(noms[i])) {
            QVERIFY2(d->minimum() == b.minimum && d->maximum() == b.maximum
                         && d->decimals() == b.decimales,
                     nom.constData());
        } else {
            auto *e = f.findChild<QSpinBox *>(noms[i]);
            QVERIFY2(e, nom.constData());
            QVERIFY2(e->minimum() == b.minimum && e->maximum() == b.maximum && b.decimales == 0,
                     nom.constData());
        }
    }
}

// Types, as a person does, each figure of the way out that `message`
// names into its box (the widgets `noms`, in the boxes' order), and
// presses Enter.
template <class P>
void saisirIssue(QWidget &f, const QVector<champIssue<P>> &champs, const QStringList &noms,
                 const P &typees, const QString &message)
{
    const issueLue<P> lue = lireIssue(champs, typees, message);
    QVERIFY2(lue.fautes.isEmpty(), qPrintable(lue.fautes.join(QStringLiteral("\n"))));
    for (int k = 0; k < lue.nommees.size(); ++k) {
        auto *b = f.findChild<QAbstractSpinBox *>(noms[lue.nommees[k]]);
        QVERIFY(b);
        essaisFormulaire::taper(b, lue.figures[k]);
        QTest::keyClick(b, Qt::Key_Enter);
        QTest::qWait(20);
        QCOMPARE(b->property("value").toDouble(), lue.figures[k].toDouble());
    }
}

#endif
