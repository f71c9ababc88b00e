#ifndef LANCEURTESTS_H
#define LANCEURTESTS_H

#include <QtTest>
#include <functional>
#include <vector>

// Every test class of a folder registers itself here with the name of its
// file (tst_x for tst_x.cpp); the shared main runs them all in one
// executable and fails when any of them fails. "--fichier tst_x" as first
// arguments runs only the classes of that file: CTest runs each file as a
// test of its own, so that the files of one folder run side by side.
// "--fichier tst_x --tranche k/n" runs the k-th of n shares of that file's
// cases (each test function, each row of a data-driven one), dealt in turn:
// the n shares together run every case once, side by side under CTest.
// A wait for the toolkit (a window exposed, a repaint, the cursor back)
// ends as soon as it is met; the checked build on a loaded machine may take
// far longer than Qt Test's 5 seconds to get there, so every wait of the
// tests is given two minutes.
constexpr int delaiAttenteTests = 120000;
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, delaiAttenteTests)
#define qWaitForWindowExposed(fenetre) qWaitForWindowExposed(fenetre, delaiAttenteTests)

using ExecutionTest = std::function<int(int, char **)>;
struct ClasseTest
{
    QString fichier;
    const QMetaObject *meta;
    ExecutionTest execution;
};
std::vector<ClasseTest> &registreTests();

#define ENREGISTRER_TEST(Classe)                                                                   \
    static const bool enregistrement_##Classe = [] {                                               \
        registreTests().push_back({QFileInfo(QStringLiteral(__FILE__)).baseName(),                 \
                                   &Classe::staticMetaObject, [](int argc, char **argv) {          \
                                       Classe test;                                                \
                                       return QTest::qExec(&test, argc, argv);                     \
                                   }});                                                            \
        return true;                                                                               \
    }();

#endif
