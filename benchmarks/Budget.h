// Timing a touch, from the tap to the drawn frame, against its budget.
#pragma once

#include "TestApp.h"

#include <benchmark/benchmark.h>

/// What the application has just been through, after which a tap comes first.
enum class After { Start, Download, ItemSave };

/// Puts the application where it stands after that, and waits as long as a hand takes to the next tap.
void bringAbout(TestApp &app, After after);

/// Times `action`, `prepare` running untimed before each round: first, as the median of three rounds after
/// each of a start, a download and an item save, each followed by `setup`, which brings up the screen of the
/// rounds again; then warm, in rounds that follow each other. The label gives both beside the budget, which
/// holds only when the slowest of those medians does. It gives them as multiples of the reference work too,
/// each tap against the reference timed just after it.
void measure(benchmark::State &state, double budgetMs, TestApp &app, const std::function<void()> &prepare,
             const std::function<void()> &action, const std::function<void()> &setup = {});

/// Times a tap on the control, which `prepare` brings up.
void measureTap(benchmark::State &state, double budgetMs, TestApp &app, const QString &control,
                const std::function<void()> &prepare, const std::function<void()> &setup = {});

/// The reference work, on a database of its own: the fastest of three grouped passes over a fixed table of
/// 10,000 items.
double referenceMs();

/// For a figure that is not a time: says in the label whether it holds.
void judge(benchmark::State &state, bool met, const QString &figures);

double median(QList<double> values);
/// In milliseconds.
double timed(const std::function<void()> &action);

/// False once any budget has been missed.
bool everyBudgetMet();

#define VENDARO_ROUNDS UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)
#define VENDARO_BUDGET(function) BENCHMARK(function)->VENDARO_ROUNDS
/// For a function that also takes a control's name.
#define VENDARO_BUDGET_OF(function, control) BENCHMARK_CAPTURE(function, control, #control)->VENDARO_ROUNDS
