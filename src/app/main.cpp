#include "ressources.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    initialiserRessources();
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Vizudiradi"));
    fenetre.show();
    return application.exec();
}
