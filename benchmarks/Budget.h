// Timing a touch, from the tap to the drawn frame, against its budget.
#pragma once

#include "Driver.h"

#include <benchmark/benchmark.h>

/// Times `action` in every round; `prepare` runs before it, untimed. The label says whether the budget holds.
void measure(benchmark::State &state, double budgetMs, const std::function<void()> &prepare,
             const std::function<void()> &action);

/// Times a tap on the control, which `prepare` brings up.
void measureTap(benchmark::State &state, double budgetMs, Driver &app, const QString &control,
                const std::function<void()> &prepare);

#define VENDARO_BUDGET(function)                                                                             \
    BENCHMARK(function)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)
