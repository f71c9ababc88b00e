#ifndef LANCEURTESTS_H
#define LANCEURTESTS_H

#include <QtTest>
#include <functional>
#include <vector>

// Every test class of a folder registers itself here; the shared main runs
// them all in one executable and fails when any of them fails.
using ExecutionTest = std::function<int(int, char **)>;
std::vector<ExecutionTest> &registreTests();

#define ENREGISTRER_TEST(Classe)                                                  \
    static const bool enregistrement_##Classe = [] {                              \
        registreTests().push_back([](int argc, char **argv) {                     \
            Classe test;                                                          \
            return QTest::qExec(&test, argc, argv);                               \
        });                                                                       \
        return true;                                                              \
    }();

#endif
