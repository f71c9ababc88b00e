#include "lanceurTests.h"

#include <QApplication>

#include "ressources.h"

#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIZU_ADRESSES_VERIFIEES
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VIZU_ADRESSES_VERIFIEES
#endif
#ifdef VIZU_ADRESSES_VERIFIEES
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>
#endif

std::vector<ClasseTest> &registreTests()
{
    static std::vector<ClasseTest> registre;
    return registre;
}

namespace {

// Runs the test classes of `fichier` (all of them when empty) in an
// application of their own: 0 when every one passed.
int executer(int argc, char **argv, const QString &fichier)
{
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

#ifdef VIZU_ADRESSES_VERIFIEES
// The number of threads the process has now, as the kernel lists them.
long nombreDeFils()
{
    std::error_code erreur;
    std::filesystem::directory_iterator fils("/proc/self/task", erreur);
    return erreur ? -1 : long(std::distance(fils, std::filesystem::directory_iterator()));
}

// Waits until no thread has come or gone for half a second (ten seconds at
// most): the threads the toolkit and the GL driver stop as the application
// closes finish leaving only some time after they are told to, longer on a
// loaded machine, and the leak check must not suspend a thread that is
// half gone.
void attendreFilsStables()
{
    using namespace std::chrono;
    const auto limite = steady_clock::now() + seconds(10);
    long avant = nombreDeFils();
    auto depuis = steady_clock::now();
    while (steady_clock::now() < limite && steady_clock::now() - depuis < milliseconds(500)) {
        std::this_thread::sleep_for(milliseconds(20));
        const long maintenant = nombreDeFils();
        if (maintenant != avant) {
            avant = maintenant;
            depuis = steady_clock::now();
        }
    }
}
#endif

} // namespace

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
    const int resultat = executer(argc, argv, fichier);
#ifdef VIZU_ADRESSES_VERIFIEES
    // The leak check, here rather than at exit. The toolkit's threads (its
    // D-Bus connection ...) are detached: the static destructors that run
    // after main ask them to stop and go on without waiting for them to be
    // gone, and the check that exit starts at once would suspend and scan
    // threads whose stacks are being released (LeakSanitizer's tracer then
    // fails, "Tracer caught signal 11", on a machine of few cores). Once the
    // threads the closing application stopped are gone, every thread left
    // is alive and idle; the memory they and the static objects hold is
    // still reachable, and a leak still fails the test.
    attendreFilsStables();
    __lsan_do_leak_check();
#endif
    return resultat;
}
