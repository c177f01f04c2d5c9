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

#define VENDARO_ROUNDS UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)
#define VENDARO_BUDGET(function) BENCHMARK(function)->VENDARO_ROUNDS
/// For a function that also takes a control's name.
#define VENDARO_BUDGET_OF(function, control) BENCHMARK_CAPTURE(function, control, #control)->VENDARO_ROUNDS
