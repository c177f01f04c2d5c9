// The start: of the process, of its start button, and every screen opened after it.
#include "Budget.h"
#include "LargeCompany.h"
#include "ScreenRegistry.h"

#include <QProcess>
#include <QQuickWindow>

namespace {

// Shared by both sides: processStart() passes it to its own executable, and
// runToTheDrawnStartScreen() knows the child by it.
constexpr auto drawnStartOption = "--to-the-drawn-start-screen";

void processStart(benchmark::State &state)
{
    // Makes the data directory that each child opens, so it has to outlive the rounds.
    TestApp app(fillLargeCompany);
    QList<double> rounds;
    for ([[maybe_unused]] auto round : state) {
        QProcess process;
        // The child's errors go to this process's own error output, which leaves only the expected
        // word to read from its standard output.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // From the launch until the child's first output arrives, or until 30 s have gone by.
        const double ms = timed([&] {
            process.start(QCoreApplication::applicationFilePath(), {drawnStartOption, app.dataDir()});
            process.waitForReadyRead(30000);
        });
        process.waitForFinished();
        // A child that failed or gave up leaves no such word, and its time must not pass for a
        // start.
        if (process.readAll().trimmed() != "drawn")
            throw std::runtime_error("the start screen was never drawn");
        state.SetIterationTime(ms / 1e3);
        rounds.append(ms);
    }
    judge(state, median(rounds) <= 500,
          QStringLiteral("budget 500 ms; median %1 ms, slowest %2")
              .arg(median(rounds), 0, 'f', 1)
              .arg(*std::ranges::max_element(rounds), 0, 'f', 1));
}
BENCHMARK(processStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void startButton(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    // The screen with the button is pushed anew for each round, even after bringAbout() has itself
    // gone through the button.
    measureTap(state, 100, app, "CmdLog", [&] {
        app.application.navigator().popToFirst();
        app.push({"LogIn"});
    });
}
VENDARO_BUDGET(startButton);

void itemSave(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    // Each round walks from the first page to the fifth item and types the price again, all
    // untimed; only the tap on CmdSave counts.
    measureTap(state, 100, app, "CmdSave", [&] {
        app.application.navigator().popToFirst();
        app.tap("OpenItems");
        app.tap("LstItems/4");
        app.type("txtPrice", "2.5");
    });
}
VENDARO_BUDGET(itemSave);

/// What the budget does not cover: no control opens these.
const QStringList unreached = {"AllPaymentsView", "ChildItemView",  "DetailPaymentView",   "ItemsView",
                               "OrderShell",      "OrdersComments", "SendAllInvoicesView", "Stock"};

/// The item entry screens, whose opening keeps half its budget as room.
const QStringList entryScreens = {"gridView", "ListViewTab", "ListView", "ItemView", "Counting", "Cataloge"};

/// Reports and send lists have a budget of their own.
double budgetOf(const QString &screen)
{
    const QStringList reports = {"Chartmain", "Targets", "TargetsAmount", "BrandTragets"};
    if (entryScreens.contains(screen))
        return 50;
    // The condition takes in both tests, so a listed report and a name beginning with SendAll get
    // 150 alike. Gridview's kind has returned already, and CartView, for one, gets 100.
    return reports.contains(screen) || screen.startsWith("SendAll") ? 150 : 100;
}

/// Each screen pushed as a control pushes it, for a customer where it takes one.
void everyScreen(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    // Customer 7 is among the 2,000 filled in. Each screen is handed the same data, whether it
    // uses it or not.
    const ScreenData customer{.Nam = "بقالة رقم 7", .Cod = "7"};
    QStringList misses;
    QStringList others;
    QStringList entries;
    std::pair<double, QString> worstFirst;
    std::pair<double, QString> worstWarm;
    int reached = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const ScreenId screen : ScreenRegistry::all()) {
            const auto open = [&] { app.push(screen, customer); };
            QList<double> first;
            // One opening after each event and the median of the three, where measure() takes
            // three rounds for each event and keeps the worst median. Openings of 40, 60 and 200
            // ms give 60 here, so one slow case does not decide.
            for (const After after : {After::Start, After::Download, After::ItemSave}) {
                bringAbout(app, after);
                // bringAbout() may leave another page open, as after the start button. Popping it
                // and resting keeps its end out of the timed opening.
                app.application.navigator().popToFirst();
                app.rest();
                first.append(timed(open));
            }
            QList<double> warm;
            for (int repeat = 0; repeat < 3; ++repeat) {
                app.application.navigator().popToFirst();
                app.rest();
                warm.append(timed(open));
            }
            const double firstMs = median(first);
            const double warmMs = median(warm);
            const QString figures =
                QStringLiteral("%1 %2/%3").arg(screen.name).arg(firstMs, 0, 'f', 0).arg(warmMs, 0, 'f', 0);
            if (entryScreens.contains(screen.name))
                entries.append(figures);
            // Such a screen is still timed and shown in the label, but it counts neither as
            // reached nor as a miss, nor among the slowest.
            if (unreached.contains(screen.name)) {
                others.append(figures);
                continue;
            }
            ++reached;
            // The slower of the two must fit: an entry screen at 90 ms first and 40 warm is over
            // its 50.
            if (std::max(firstMs, warmMs) > budgetOf(screen.name))
                misses.append(figures);
            // Pairs compare by time first, so the name always stays with its time and matters only
            // in a tie.
            worstFirst = std::max(worstFirst, {firstMs, screen.name});
            worstWarm = std::max(worstWarm, {warmMs, screen.name});
        }
        // The time reported is the slowest first opening in seconds, not the sum over the screens.
        state.SetIterationTime(worstFirst.first / 1e3);
    }
    // Each arg() fills the lowest number left, so the order of the calls matters, not that of the
    // text: the last call fills %7 with the screens no control opens and %8 with the entry
    // screens, though %8 is read first.
    judge(state, misses.isEmpty(),
          QStringLiteral("%1 screens that a control opens, budget 100 ms, entry screens 50, reports and send "
                         "lists 150; slowest "
                         "first %2 ms (%3), slowest warm %4 ms (%5)%6; first/warm of the entry screens: %8; "
                         "of those that no control opens: %7")
              .arg(reached)
              .arg(worstFirst.first, 0, 'f', 1)
              .arg(worstFirst.second)
              .arg(worstWarm.first, 0, 'f', 1)
              .arg(worstWarm.second)
              .arg(misses.isEmpty() ? QString() : "; over budget: " + misses.join(", "))
              .arg(others.join(", "), entries.join(", ")));
}
// A single iteration, as the counts and lists above would take in each screen again in a second
// one.
BENCHMARK(everyScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

/// The child of processStart(): as the product's main, the density probe aside, until its first frame shows
/// the start screen.
int runToTheDrawnStartScreen(int argc, char *argv[])
{
    // The count is checked before argv[1] is read. Arguments that are not the child's give -1,
    // which is neither of the two exit codes below.
    if (argc != 3 || QByteArrayView(argv[1]) != drawnStartOption)
        return -1;
    const QGuiApplication application(argc, argv);
    // The application object must exist before any window does. An empty splash time keeps a fixed
    // wait out of the measured start.
    VendaroMobile vendaro({.dataDir = QString::fromLocal8Bit(argv[2]), .splashTime = {}});
    Driver driver(vendaro);
    // Offscreen, a frame is drawn when it is asked for.
    if (!waitFor([&] {
            driver.settle();
            return driver.shows("CmdLog");
        }))
        return EXIT_FAILURE;
    std::puts("drawn");
    return EXIT_SUCCESS;
}
