#include "Budget.h"

#include "Database.h"
#include "ItemFacts.h"
#include "ItemFilters.h"

#include <QElapsedTimer>

#include <limits>

namespace {

constexpr int firstRounds = 3;
/// From a drawn frame to the next tap: a hand is not faster.
constexpr int handMs = 500;

bool missed = false;

QString figure(double ms)
{
    return QString::number(ms, 'f', 1);
}

} // namespace

double median(QList<double> values)
{
    std::ranges::sort(values);
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

double timed(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void bringAbout(TestApp &app, After after)
{
    switch (after) {
    case After::Start:
        // The start button opens a new connection, which has none of the old one's copies.
        app.application.navigator().popToFirst();
        app.push({"LogIn"});
        app.tap("CmdLog");
        break;
    case After::Download: {
        // A download rewrites the items, and whatever another connection writes leaves no copy standing.
        Database(app.databasePath()).execute("UPDATE Item SET Price = Price WHERE rowid = 1");
        cacheItemFilters(database());
        app.application.navigator().popToFirst();
        break;
    }
    case After::ItemSave:
        // What the item editor's save writes, finding the rows as it does.
        keepItemsCurrent(database());
        database().execute("UPDATE Item SET ItemName = ItemName, Price = Price + 0.25, BarCode = BarCode "
                           "WHERE rowid IN (SELECT ItemRow FROM ItemFacts WHERE ItemCode = 5)");
        break;
    }
    QTest::qWait(handMs);
}

double referenceMs()
{
    // A grouped pass over a fixed copy of 10,000 items' names, categories and prices, the kind of work that
    // most lists do. It has a database of its own, so that it is the same work whatever the screen measured
    // holds.
    static Database reference(":memory:");
    static const bool filled = [] {
        reference.execute(
            "CREATE TABLE Items AS WITH RECURSIVE counting(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
            "FROM counting WHERE n < 10000) SELECT n AS ItemCode, 'صنف رقم ' || n AS ItemName, "
            "n % 100 + 1 AS Category, 1 + n % 40 * 0.25 AS Price FROM counting");
        return true;
    }();
    benchmark::DoNotOptimize(filled);
    // The fastest of three, timed apart from timed(), which a profiler may follow.
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(reference.rows(
            "SELECT Category, count(*), sum(Price), max(ItemName) FROM Items GROUP BY Category"));
        fastest = std::min(fastest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

void measure(benchmark::State &state, double budgetMs, TestApp &app, const std::function<void()> &prepare,
             const std::function<void()> &action, const std::function<void()> &setup)
{
    // The machine's speed may change during a run, so each tap is also read against a reference work timed
    // just after it.
    QList<double> references;
    const auto tapped = [&](QList<double> &ms, QList<double> &multiples) {
        ms.append(timed(action));
        references.append(referenceMs());
        multiples.append(ms.last() / references.last());
    };

    QStringList firsts;
    double slowestFirst = 0;
    double slowestFirstMultiple = 0;
    for (const auto &[after, name] : {std::pair{After::Start, "a start"},
                                      {After::Download, "a download"},
                                      {After::ItemSave, "an item save"}}) {
        QList<double> rounds;
        QList<double> multiples;
        for (int round = 0; round < firstRounds; ++round) {
            bringAbout(app, after);
            if (setup)
                setup();
            prepare();
            // A hand comes after the screen has done with what went before, such as a popped page.
            app.rest();
            tapped(rounds, multiples);
        }
        slowestFirst = std::max(slowestFirst, median(rounds));
        slowestFirstMultiple = std::max(slowestFirstMultiple, median(multiples));
        firsts.append(QStringLiteral("after %1 %2").arg(name, figure(median(rounds))));
    }

    QList<double> warm;
    QList<double> warmMultiples;
    for ([[maybe_unused]] auto round : state) {
        prepare();
        app.rest();
        tapped(warm, warmMultiples);
        state.SetIterationTime(warm.last() / 1e3);
    }
    const double slowestWarm = *std::ranges::max_element(warm);
    const auto times = [](double multiple) { return QString::number(multiple, 'f', 1) + "x"; };
    const bool met = slowestFirst <= budgetMs && median(warm) <= budgetMs;
    judge(state, met,
          QStringLiteral(
              "budget %1 ms; first %2 ms (%3); warm %4 ms, slowest %5; as multiples of the reference "
              "work (%6 ms, the median of those timed after each tap): first %7, warm %8")
              .arg(budgetMs)
              .arg(figure(slowestFirst))
              .arg(firsts.join(", "))
              .arg(figure(median(warm)), figure(slowestWarm), figure(median(references)),
                   times(slowestFirstMultiple), times(median(warmMultiples))));
}

void measureTap(benchmark::State &state, double budgetMs, TestApp &app, const QString &control,
                const std::function<void()> &prepare, const std::function<void()> &setup)
{
    QPoint position;
    const auto aim = [&] {
        prepare();
        position = app.reach(control);
    };
    measure(
        state, budgetMs, app, aim, [&] { app.tapAt(position); }, setup);
}

void judge(benchmark::State &state, bool met, const QString &figures)
{
    missed = missed || !met;
    state.SetLabel(((met ? "met: " : "MISSED: ") + figures).toStdString());
}

bool everyBudgetMet()
{
    return !missed;
}
