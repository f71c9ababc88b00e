#ifndef DIALOGUEFICHIER_H
#define DIALOGUEFICHIER_H

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>

// Answers the modal file dialogs that open while it lives, like
// boiteDialogue does for message boxes: a short timer finds the active
// file dialog, records what it proposes, then types the next name of the
// list into it and accepts it, or cancels it when the name is empty or the
// list is used up.
//
//     dialogueFichier repondeur({dossier.filePath("projet")});
//     action->trigger();
//     QCOMPARE(repondeur.dialogues().first().titre, QString("Ouvrir"));
class dialogueFichier
{
public:
    struct Dialogue
    {
        QString titre;
        QStringList filtres;
        QString nomPropose; // the name already typed in its name field
        bool enregistrement;
    };

    explicit dialogueFichier(const QStringList &reponses = {})
        : reponses(reponses)
    {
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [this] { repondre(); });
        minuterie.start();
    }

    dialogueFichier(const dialogueFichier &) = delete;
    dialogueFichier &operator=(const dialogueFichier &) = delete;

    const QList<Dialogue> &dialogues() const { return vus; }

private:
    void repondre()
    {
        auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Answered once shown, so that closing it meets a mapped window.
        if (!dialogue || !dialogue->isVisible() || !dialogue->windowHandle()
            || !dialogue->windowHandle()->isExposed())
            return;
        auto *champ = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        vus.append({dialogue->windowTitle(), dialogue->nameFilters(),
                    champ ? champ->text() : QString(),
                    dialogue->acceptMode() == QFileDialog::AcceptSave});
        const QString nom = reponses.isEmpty() ? QString() : reponses.takeFirst();
        if (nom.isEmpty()) {
            dialogue->reject();
            return;
        }
        // Typed in its name field, as a user would.
        if (champ)
            champ->setText(nom);
        else
            dialogue->selectFile(nom);
        // accept() is protected: it is reached as the slot it is.
        QMetaObject::invokeMethod(dialogue, "accept");
    }

    QStringList reponses;
    QTimer minuterie;
    QList<Dialogue> vus;
};

#endif
