/*
 * Filters the events of the number boxes before the boxes handle them, and only observes: each
 * event goes on to its box. A key press leads to a forecast of the resulting text, which the box's
 * own validator judges, and a refusal or a number still too small is explained in the one bubble
 * shared by all boxes. Enter or a loss of focus checks the finished text instead, and a warning is
 * queued so that it opens after the box has put its value back.
 */
#include "gardienSaisie.h"

#include "casesFormulaire.h"
#include "messagesFichier.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>

namespace {

// How long the bubble stays once the typing pauses.
constexpr int dureeBulle = 8000;

QString texteSaisi(const QAbstractSpinBox *boite)
{
    // The line edit is found as a child because QAbstractSpinBox::lineEdit() is protected.
    const QLineEdit *ligne = boite->findChild<QLineEdit *>();
    return ligne ? ligne->text() : boite->text();
}

// The number part of a box's text, without its prefix and unit.
QString partieNombre(const QAbstractSpinBox *boite, const QString &texte)
{
    // Prefix and suffix are read as properties because QAbstractSpinBox declares neither; a box
    // without them gives empty strings. With the suffix " m", "12 m" becomes "12".
    QString t = texte;
    const QString prefixe = boite->property("prefix").toString();
    const QString suffixe = boite->property("suffix").toString();
    if (!prefixe.isEmpty() && t.startsWith(prefixe))
        t.remove(0, prefixe.size());
    if (!suffixe.isEmpty() && t.endsWith(suffixe))
        t.chop(suffixe.size());
    return t.trimmed();
}

// The text is taken by value because validate() may rewrite the string and the position it
// receives.
QValidator::State etat(const QAbstractSpinBox *boite, QString texte)
{
    int position = texte.size();
    return boite->validate(texte, position);
}

// The text the box would hold once `saisi` replaced its selection.
QString texteApres(const QAbstractSpinBox *boite, const QString &saisi)
{
    const QLineEdit *ligne = boite->findChild<QLineEdit *>();
    if (!ligne)
        return saisi;
    // Works on a copy, the box being untouched: with "12" and the cursor after the 1, typing 7
    // gives "172"; with the 2 selected, it gives "17".
    QString texte = ligne->text();
    if (ligne->hasSelectedText())
        return texte.replace(ligne->selectionStart(), ligne->selectedText().size(), saisi);
    return texte.insert(ligne->cursorPosition(), saisi);
}

} // namespace

gardienSaisie::gardienSaisie(QWidget *fenetre)
    : QObject(fenetre),
      fenetre(fenetre),
      bulleLimite(new QLabel(fenetre, Qt::ToolTip))
{
    bulleLimite->setObjectName(QStringLiteral("bulleLimiteSaisie"));
    bulleLimite->setForegroundRole(QPalette::ToolTipText);
    bulleLimite->setBackgroundRole(QPalette::ToolTipBase);
    bulleLimite->setAutoFillBackground(true);
    bulleLimite->setFrameShape(QFrame::Box);
    bulleLimite->setMargin(4);
    bulleLimite->setWordWrap(true);
    bulleLimite->setMaximumWidth(420);
    extinction.setSingleShot(true);
    extinction.setInterval(dureeBulle);
    connect(&extinction, &QTimer::timeout, this, &gardienSaisie::cacherBulle);
    // Only the boxes that exist now are watched, so the form must be built before its guard.
    for (QAbstractSpinBox *boite : fenetre->findChildren<QAbstractSpinBox *>())
        boite->installEventFilter(this);
}

bool gardienSaisie::eventFilter(QObject *objet, QEvent *evenement)
{
    auto *boite = qobject_cast<QAbstractSpinBox *>(objet);
    if (!boite)
        return false;
    if (evenement->type() == QEvent::KeyPress) {
        const auto &touche = static_cast<const QKeyEvent &>(*evenement);
        if (touche.key() == Qt::Key_Return || touche.key() == Qt::Key_Enter) {
            cacherBulle();
            // The text has to be read here, while the box still holds what was typed.
            avertirSiRemplace(boite);
        } else {
            examinerTouche(boite, touche);
        }
    } else if (evenement->type() == QEvent::FocusOut) {
        cacherBulle();
        avertirSiRemplace(boite);
    }
    return false;
}

// A printable key: the bubble says why the box refuses it, or that the
// number is still below the box's smallest value.
void gardienSaisie::examinerTouche(QAbstractSpinBox *boite, const QKeyEvent &touche)
{
    const QString saisi = touche.text();
    // Backspace, arrows and shortcuts add no character; they leave the bubble as it is.
    if (saisi.isEmpty() || !saisi.at(0).isPrint()
        || (touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    const QString apres = texteApres(boite, saisi);
    const QValidator::State e = etat(boite, apres);
    const QString nombre = partieNombre(boite, apres);
    bool ok = false;
    // The box's locale decides the decimal sign, so "12,5" reads as 12.5 in French.
    const double v = boite->locale().toDouble(nombre, &ok);
    const double minimum = boite->property("minimum").toDouble();
    const double maximum = boite->property("maximum").toDouble();
    const QString cas = QObject::tr("La case %1 va %2").arg(nomCase(boite), texteBornesCase(boite));
    QString texte;
    // The order decides the message. For a box from 5 to 20 with two decimals, 25 is too large, 3
    // is too small though more digits may follow, and 12.345 fits the range, so its decimals are
    // blamed. The last case is for text that is not yet a number, such as a lone "-".
    if (e == QValidator::Invalid && ok && v > maximum)
        texte = cas + QObject::tr(" : %1 n'y entre pas.").arg(nombre);
    else if (ok && v < minimum && e != QValidator::Acceptable)
        texte = cas + QObject::tr(" : %1 est trop petit.").arg(nombre);
    else if (e == QValidator::Invalid && ok)
        texte = QObject::tr("La case %1 garde %2 décimales : %3 n'y entre pas.")
                    .arg(nomCase(boite))
                    .arg(boite->property("decimals").toInt())
                    .arg(nombre);
    else if (e == QValidator::Invalid && nombre.startsWith(QLatin1Char('-')) && minimum >= 0)
        texte = cas + QObject::tr(" : une valeur négative n'y entre pas.");
    if (texte.isEmpty())
        cacherBulle();
    else
        montrerBulle(boite, espacesInsecables(texte));
}

void gardienSaisie::montrerBulle(QAbstractSpinBox *boite, const QString &texte)
{
    bulleLimite->setText(texte);
    // The size must follow the new text before the bubble is placed. It is a window of its own,
    // hence the screen coordinates.
    bulleLimite->adjustSize();
    bulleLimite->move(boite->mapToGlobal(QPoint(0, boite->height())));
    bulleLimite->show();
    bulleLimite->raise();
    extinction.start();
}

void gardienSaisie::cacherBulle()
{
    extinction.stop();
    bulleLimite->hide();
}

// The box is about to end the typing: a text it cannot take is replaced by
// its previous value, which the warning, shown once the box has done so,
// gives with what was typed.
void gardienSaisie::avertirSiRemplace(QAbstractSpinBox *boite)
{
    const QString texte = texteSaisi(boite);
    // Intermediate counts as a refusal too: an unfinished number is fine while typing, but not at
    // the end.
    if (etat(boite, texte) == QValidator::Acceptable)
        return;
    const QString nombre = partieNombre(boite, texte);
    // The box may be destroyed before the queued call runs; the pointer is then null and the
    // warning is dropped.
    QPointer<QAbstractSpinBox> suivie(boite);
    QMetaObject::invokeMethod(
        this,
        [this, suivie, nombre] {
            if (!suivie)
                return;
            // Read inside the queued call, so this is the value the box went back to.
            const QString gardee = texteValeurCase(suivie, suivie->property("value").toDouble());
            const QString message =
                nombre.isEmpty()
                    ? QObject::tr("La case %1 a été laissée vide : elle garde sa valeur, %2.")
                          .arg(nomCase(suivie), gardee)
                    : QObject::tr("La case %1 va %2 : la valeur tapée, %3, n'y entre pas. "
                                  "La case garde sa valeur, %4.")
                          .arg(nomCase(suivie), texteBornesCase(suivie), nombre, gardee);
            QMessageBox::warning(fenetre, QObject::tr("Valeur hors des limites de la case"),
                                 espacesInsecables(message), QMessageBox::Ok,
                                 QMessageBox::NoButton);
        },
        Qt::QueuedConnection);
}
