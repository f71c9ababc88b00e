// The one entry of the benchmarks: the embedded resources and an
// application object first, since some benchmarks drive the real form.

#include "ressources.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    initialiserRessources();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
