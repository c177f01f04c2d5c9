#include "Budget.h"

#include <QElapsedTimer>

void measure(benchmark::State &state, double budgetMs, const std::function<void()> &prepare,
             const std::function<void()> &action)
{
    double totalMs = 0;
    double slowestMs = 0;
    for ([[maybe_unused]] auto round : state) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        action();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        totalMs += ms;
        slowestMs = std::max(slowestMs, ms);
    }
    const bool met = totalMs / static_cast<double>(state.iterations()) <= budgetMs;
    state.SetLabel(QStringLiteral("budget %1 ms: %2 (slowest %3 ms)")
                       .arg(budgetMs)
                       .arg(met ? "met" : "MISSED")
                       .arg(slowestMs, 0, 'f', 1)
                       .toStdString());
}

void measureTap(benchmark::State &state, double budgetMs, Driver &app, const QString &control,
                const std::function<void()> &prepare)
{
    QPoint position;
    const auto aim = [&] {
        prepare();
        position = app.reach(control);
    };
    measure(state, budgetMs, aim, [&] { app.tapAt(position); });
}
