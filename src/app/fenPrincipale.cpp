#include "fenPrincipale.h"

#include "ui_fenPrincipale.h"

#include <QCoreApplication>
#include <QMessageBox>

fenPrincipale::fenPrincipale(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_fenPrincipale),
      fenetreAPropos(nullptr),
      couleursDistinctes(false),
      nomFichier(QLatin1String(""))
{
    // The form binds the slots by name at the very end of its set-up, so
    // building it runs no slot.
    ui->setupUi(this);

    // Built last, once every structure tab is filled.
    creerFenetreAPropos();
}

fenPrincipale::~fenPrincipale()
{
    delete fenetreAPropos;
    delete ui;
}

void fenPrincipale::on_actionA_propos_triggered()
{
    fenetreAPropos->show();
}

void fenPrincipale::on_actionCouleurs_distinctes_triggered()
{
    couleursDistinctes = ui->actionCouleurs_distinctes->isChecked();
    appliquerCouleursDistinctes();
}

// Every 3D view of every structure, hidden tabs included, is rebuilt here in
// member order with the current colouring, keeping its selected piece (1000)
// and its camera (no recentring). No structure has a view yet.
void fenPrincipale::appliquerCouleursDistinctes()
{
}

void fenPrincipale::on_actionQuitter_triggered()
{
    const QMessageBox::StandardButton reponse = QMessageBox::question(
        this, QObject::tr("Fin"), QObject::tr("Etes-vous sûr(e) de vouloir quitter ?"),
        QMessageBox::Yes | QMessageBox::No);
    if (reponse == QMessageBox::Yes)
        QCoreApplication::quit();
}
