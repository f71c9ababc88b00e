#include "fenPrincipale.h"
#include "ressources.h"
#include "traductionBoites.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // The embedded pictures are registered before anything reads one.
    initialiserRessources();
    QApplication application(argc, argv);
    installerTraductionBoites();
    // Every window of the program shows its icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icone")));
    fenPrincipale fenetre;
    fenetre.show();
    return application.exec();
}
