#include "fenPrincipale.h"
#include "ressources.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The embedded pictures are registered before anything reads one.
    initialiserRessources();
    QApplication application(argc, argv);
    fenPrincipale fenetre;
    fenetre.show();
    return application.exec();
}
