#include "lanceurTests.h"

#include <QApplication>
#include <QByteArrayList>
#include <QProcess>
#include <QProcessEnvironment>

#include "ressources.h"

#include <cstdio>
#include <cstring>
#include <vector>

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

// The k-th of n shares of a file's cases, k from 1; n 0 for the whole file.
struct tranche
{
    int k = 0, n = 0;
};

// The cases of the one test class of `fichier`, in the order Qt Test runs
// them, as Qt Test's own "-datatags" lists them: "fonction" for a function
// without data, "fonction:ligne" for each row of one with data. The listing
// ends its process at once, so it runs in a process of its own; empty when
// it failed.
QByteArrayList casDuFichier(const ClasseTest &classe)
{
    QProcess liste;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // That process ends with its application still open: no leak check.
    environnement.insert(QStringLiteral("ASAN_OPTIONS"),
                         environnement.value(QStringLiteral("ASAN_OPTIONS"))
                             + QStringLiteral(":detect_leaks=0"));
    liste.setProcessEnvironment(environnement);
    liste.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--fichier"), classe.fichier, QStringLiteral("-datatags")});
    if (!liste.waitForFinished(-1) || liste.exitStatus() != QProcess::NormalExit
        || liste.exitCode() != 0) {
        std::fputs(liste.readAllStandardError().constData(), stderr);
        return {};
    }
    // Each line: the class, the function, then the row's tag, which may
    // hold spaces.
    const QByteArray prefixe = QByteArray(classe.meta->className()) + ' ';
    QByteArrayList cas;
    for (const QByteArray &ligne : liste.readAllStandardOutput().split('\n')) {
        if (!ligne.startsWith(prefixe))
            continue;
        const QByteArray reste = ligne.mid(prefixe.size());
        const int espace = reste.indexOf(' ');
        cas << (espace < 0 ? reste : reste.left(espace) + ':' + reste.mid(espace + 1));
    }
    return cas;
}

// Runs `classe` on the cases of share `part` only, dealt in turn: case i
// goes to share i % n + 1. The user's arguments stay before the cases.
// -1 when its cases could not be listed, 0 when none falls to this share.
int executerTranche(const ClasseTest &classe, tranche part, int argc, char **argv)
{
    const QByteArrayList cas = casDuFichier(classe);
    if (cas.isEmpty()) {
        qCritical("Les cas de %s n'ont pu être listés.", qPrintable(classe.fichier));
        return -1;
    }
    QByteArrayList retenus;
    for (int i = part.k - 1; i < cas.size(); i += part.n)
        retenus << cas[i];
    if (retenus.isEmpty())
        return 0;
    std::vector<char *> arguments(argv, argv + argc);
    for (QByteArray &c : retenus)
        arguments.push_back(c.data());
    return classe.execution(int(arguments.size()), arguments.data()) == 0 ? 0 : 1;
}

// Runs the test classes of `fichier` (all of them when empty), or the share
// `part` of that file's cases, in an application of their own: 0 when
// every one passed.
int executer(int argc, char **argv, const QString &fichier, tranche part)
{
    QApplication application(argc, argv);
    int lancees = 0;
    int echecs = 0;
    for (const ClasseTest &classe : registreTests()) {
        if (!fichier.isEmpty() && classe.fichier != fichier)
            continue;
        ++lancees;
        if (part.n == 0) {
            echecs += classe.execution(argc, argv);
            continue;
        }
        const int resultat = executerTranche(classe, part, argc, argv);
        if (resultat < 0)
            return 1;
        echecs += resultat;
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
    // "--fichier <name>" and then "--tranche k/n" are the launcher's own;
    // Qt Test reads the rest.
    QString fichier;
    tranche part;
    if (argc >= 3 && std::strcmp(argv[1], "--fichier") == 0) {
        fichier = QString::fromLocal8Bit(argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
        if (argc >= 3 && std::strcmp(argv[1], "--tranche") == 0) {
            if (std::sscanf(argv[2], "%d/%d", &part.k, &part.n) != 2 || part.n < 1 || part.k < 1
                || part.k > part.n) {
                std::fprintf(stderr, "--tranche k/n attendu, 1 <= k <= n : %s\n", argv[2]);
                return 1;
            }
            argv[2] = argv[0];
            argv += 2;
            argc -= 2;
        }
    }
    initialiserRessources();
    const int resultat = executer(argc, argv, fichier, part);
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
