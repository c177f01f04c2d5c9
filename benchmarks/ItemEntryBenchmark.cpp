// The item-entry screens.
#include "Budget.h"
#include "LargeCompany.h"
#include "Order.h"
#include "Screen.h"
#include "TestApp.h"

#include <QFile>
#include <QQuickWindow>

namespace {

// Half of the design's budgets, kept as room for a slower tablet.
constexpr double keystrokeBudget = 25;
constexpr double entryScreenBudget = 50;

/// The large company with an open order of 200 lines.
struct Salesman : TestApp {
    Salesman() : TestApp(fillLargeCompany)
    {
        // The base class has filled the database by now. The lines take every third item, codes 3
        // to 600, which lie within its 10,000.
        Order::Ord.Hdr = {.Type = DocumentType::Order, .Customer = 7, .Status = DocumentStatus::Open};
        for (int code = 1; code <= 200; ++code)
            Order::Ord.Stock.append({.ItemCode = code * 3.0, .QTY = 2, .Price = 1.25});
    }

    void showAllItems(ScreenId screen)
    {
        // Popping first keeps repeated calls from piling page upon page.
        application.navigator().popToFirst();
        push(screen);
        tap("allitems");
    }
};

/// A figure of this process's status, such as "VmRSS".
double megabytes(const QByteArray &figure)
{
    // Linux writes such a line as "VmRSS:   204800 kB". The name and its colon are skipped and the
    // first word is taken, so 204800 / 1024 gives 200. The figure must be one that the file holds.
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.sliced(text.indexOf(figure) + figure.size() + 1).simplified().split(' ').first().toDouble() /
           1024;
}

void reportMemory(benchmark::State &state, double measured, double budget)
{
    // Only the label is rounded: 250.4 MB against 250 is a miss, though it reads as 250 MB.
    judge(state, measured <= budget, QStringLiteral("%1 MB, budget %2 MB").arg(qRound(measured)).arg(budget));
}

void openEntry(benchmark::State &state, ScreenId screen)
{
    Salesman app;
    app.showAllItems(screen);
    // Without a setup, the push timed after a start, a download or an item save is the first
    // opening of the screen since then.
    measure(
        state, entryScreenBudget, app, [&] { app.application.navigator().popToFirst(); },
        [&] { app.push(screen); });
}

void allItems(benchmark::State &state, ScreenId screen)
{
    Salesman app;
    app.showAllItems(screen);
    // Another choice is tapped before each round, so that the timed tap never follows itself.
    measureTap(
        state, 100, app, "allitems", [&] { app.tap("LstMani/0"); }, [&] { app.showAllItems(screen); });
}

void filter(benchmark::State &state, ScreenId screen, const char *control)
{
    Salesman app;
    app.showAllItems(screen);
    // Each round begins from all the items again, not from what the last filter left.
    measureTap(
        state, keystrokeBudget, app, control, [&] { app.tap("allitems"); },
        [&] { app.showAllItems(screen); });
}

/// The first category tap of a screen just opened, which leaves its first page for its work area.
void firstPageCategory(benchmark::State &state)
{
    Salesman app;
    app.showAllItems(Screen::gridView);
    // Only a newly opened screen still has its first page, so it is opened again before each tap,
    // warm rounds included, and the tap's position is looked up on the new page.
    measureTap(
        state, keystrokeBudget, app, "LstCateg0/1",
        [&] {
            app.application.navigator().popToFirst();
            app.push(Screen::gridView);
        },
        [&] { app.showAllItems(Screen::gridView); });
}

void searchKeystroke(benchmark::State &state)
{
    Salesman app;
    app.showAllItems(Screen::gridView);
    // The third letter finds every item.
    measure(
        state, keystrokeBudget, app, [&] { app.type("TxtSearch", "صن"); },
        [&] {
            // The letter travels as the event's text, so it needs no key code. With settle()
            // inside the action, the work that the keystroke sets off is timed too.
            QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_unknown, "ف", Qt::NoModifier);
            app.settle();
        },
        [&] { app.showAllItems(Screen::gridView); });
}

void entry(benchmark::State &state, ScreenId screen, const char *control)
{
    Salesman app;
    const auto setup = [&] {
        app.showAllItems(screen);
        app.tap("Lstm/0");
        // The keypad keys are tapped with TxtBonus chosen beforehand; the steppers need no such
        // step.
        if (QByteArrayView(control).startsWith("Key"))
            app.tap("TxtBonus");
    };
    setup();
    // Nothing is prepared, so the warm taps follow each other on the entry that the last setup
    // opened.
    measureTap(
        state, 16, app, control, [] {}, setup);
}

void scrollingTheCatalogue(benchmark::State &state)
{
    Salesman app;
    app.showAllItems(Screen::Cataloge);
    double peak = 0;
    for (auto _ : state) {
        for (int row = 0; row < app.count("Lstm"); row += 6) {
            const QQuickItem *picture = app.item(QStringLiteral("Lstm/%1/TheImg").arg(row));
            // A picture adds its decoded size only once it is loaded, so memory is read after its
            // progress reaches 1. Waiting for events sleeps between them instead of spinning.
            while (picture->property("progress") != 1)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // The highest reading of the scroll counts, as memory may be given back before the
            // end. VmRSS is the present size, so a peak of an earlier benchmark does not show in
            // it.
            peak = std::max(peak, megabytes("VmRSS"));
        }
    }
    reportMemory(state, peak, 250);
}

void growthOver300EntryScreens(benchmark::State &state)
{
    Salesman app;
    const auto switchModes = [&] {
        for (const ScreenId screen : {Screen::gridView, Screen::ListViewTab, Screen::ItemView})
            app.showAllItems(screen);
    };
    // One pass before the first reading, so that what the three screens load once and keep is not
    // taken for growth. The 100 rounds of three then make 300 screens, and 30 MB allows each about
    // 0.1 MB.
    switchModes();
    const double before = megabytes("VmRSS");
    for (auto _ : state) {
        for (int round = 0; round < 100; ++round)
            switchModes();
    }
    reportMemory(state, megabytes("VmRSS") - before, 30);
}

} // namespace

// Variadic, because openEntry and allItems take a screen alone, while filter and entry take a
// control too.
#define ENTRY_BUDGET(...) BENCHMARK_CAPTURE(__VA_ARGS__)->VENDARO_ROUNDS

ENTRY_BUDGET(openEntry, grid, Screen::gridView);
ENTRY_BUDGET(openEntry, list, Screen::ListViewTab);
ENTRY_BUDGET(openEntry, cards, Screen::ItemView);
ENTRY_BUDGET(allItems, grid, Screen::gridView);
ENTRY_BUDGET(allItems, list, Screen::ListViewTab);
ENTRY_BUDGET(filter, category, Screen::gridView, "Lst/1");
ENTRY_BUDGET(filter, letter, Screen::gridView, "Lett/3");
ENTRY_BUDGET(filter, listLetter, Screen::ListViewTab, "Lett/3");
ENTRY_BUDGET(entry, stepper, Screen::gridView, "cmdPlus");
ENTRY_BUDGET(entry, boxStepper, Screen::ListViewTab, "cmdPlus21");
ENTRY_BUDGET(entry, keypad, Screen::gridView, "Key1");
VENDARO_BUDGET(firstPageCategory);
VENDARO_BUDGET(searchKeystroke);
// The two memory figures need no repeats or manual time: their loops are long in themselves, and
// the verdict rests on megabytes.
BENCHMARK(scrollingTheCatalogue)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(growthOver300EntryScreens)->Unit(benchmark::kSecond)->Iterations(1);
