#include "lanceurTests.h"

#include <QApplication>

#include "ressources.h"

#include <cstring>

std::vector<ClasseTest> &registreTests()
{
    static std::vector<ClasseTest> registre;
    return registre;
}

int main(int argc, char **argv)
{
    // "--fichier <name>" is the launcher's own; Qt Test reads the rest.
    QString fichier;
    if (argc >= 3 && std::strcmp(argv[1], "--fichier") == 0) {
        fichier = QString::fromLocal8Bit(argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    initialiserRessources();
    QApplication application(argc, argv);
    int lancees = 0;
    int echecs = 0;
    for (const ClasseTest &classe : registreTests()) {
        if (!fichier.isEmpty() && classe.fichier != fichier)
            continue;
        ++lancees;
        echecs += classe.execution(argc, argv);
    }
    if (lancees == 0) {
        qCritical("Aucun test enregistré%s.",
                  fichier.isEmpty() ? "" : qPrintable(QStringLiteral(" pour ") + fichier));
        return 1;
    }
    return echecs == 0 ? 0 : 1;
}
