#include "lanceurTests.h"

#include <QApplication>

#include "ressources.h"

std::vector<ExecutionTest> &registreTests()
{
    static std::vector<ExecutionTest> registre;
    return registre;
}

int main(int argc, char **argv)
{
    initialiserRessources();
    QApplication application(argc, argv);
    if (registreTests().empty()) {
        qCritical("Aucun test enregistré.");
        return 1;
    }
    int echecs = 0;
    for (const ExecutionTest &execution : registreTests())
        echecs += execution(argc, argv);
    return echecs == 0 ? 0 : 1;
}
