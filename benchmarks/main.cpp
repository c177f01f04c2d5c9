// Measures the application on the large company and prints each figure beside its budget.
#include "Budget.h"
#include "Driver.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int runToTheDrawnStartScreen(int argc, char *argv[]);

int main(int argc, char *argv[])
{
    Driver::useOffscreen();
    if (const int drawn = runToTheDrawnStartScreen(argc, argv); drawn >= 0)
        return drawn;
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return everyBudgetMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
