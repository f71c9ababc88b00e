#ifndef BOITEDIALOGUE_H
#define BOITEDIALOGUE_H

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// Answers the modal message boxes that open while it lives. A box opened by
// the code under test runs its own event loop; there a short timer finds the
// active modal box, records its title, text and icon, and closes it with the
// chosen button (or rejects it when the box has no such button).
//
//     boiteDialogue repondeur(QMessageBox::No);
//     action->trigger();
//     QCOMPARE(repondeur.boites().size(), 1);
//     QCOMPARE(repondeur.boites().first().titre, QString("Fin"));
class boiteDialogue
{
public:
    struct Boite
    {
        QString titre;
        QString texte; // as read: without the invisible word joiners
        QMessageBox::Icon icone;
        QString brut; // as given to the box
    };

    explicit boiteDialogue(QMessageBox::StandardButton reponse = QMessageBox::Ok)
        : reponse(reponse)
    {
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [this] { repondre(); });
        minuterie.start();
    }

    boiteDialogue(const boiteDialogue &) = delete;
    boiteDialogue &operator=(const boiteDialogue &) = delete;

    void repondreAvec(QMessageBox::StandardButton autreReponse) { reponse = autreReponse; }

    // Every box answered so far, in the order they opened.
    const QList<Boite> &boites() const { return vues; }

private:
    void repondre()
    {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        vues.append({boite->windowTitle(), QString(boite->text()).remove(QChar(0x2060)),
                     boite->icon(), boite->text()});
        if (QAbstractButton *bouton = boite->button(reponse))
            bouton->click();
        else
            boite->reject();
    }

    QMessageBox::StandardButton reponse;
    QTimer minuterie;
    QList<Boite> vues;
};

#endif
