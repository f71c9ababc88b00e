#ifndef FENPRINCIPALE_H
#define FENPRINCIPALE_H

#include <QMainWindow>
#include <QString>

class Ui_fenPrincipale;

// The main window: the generated form (one tab per structure, menus), the
// about window and the menu actions of the window itself. Construction and
// menus are in fenPrincipale.cpp; each structure tab has its controller file
// (controleurVoute.cpp ...) holding that structure's refresh, result displays
// and slots, and the document commands are members defined in src/documents.
class fenPrincipale : public QMainWindow
{
    Q_OBJECT

public:
    explicit fenPrincipale(QWidget *parent = nullptr);
    ~fenPrincipale() override;

private slots:
    void on_actionA_propos_triggered();
    void on_actionCouleurs_distinctes_triggered();
    void on_actionQuitter_triggered();

private:
    void creerFenetreAPropos();
    void appliquerCouleursDistinctes();

    Ui_fenPrincipale *ui;
    QWidget *fenetreAPropos;
    bool couleursDistinctes;
    QString nomFichier;
};

#endif
