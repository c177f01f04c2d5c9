// The reports, and the lists of accounts and stored documents.
#include "Budget.h"
#include "Errands.h"
#include "LargeCompany.h"
#include "TestApp.h"

static void report(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    const auto setup = [&] {
        app.application.navigator().popToFirst();
        app.tap("OpenDashBoard");
    };
    setup();
    // The argument, 0 to 3 from DenseRange, picks the entry. Nothing is prepared, so warm taps
    // repeat on the dashboard already open.
    measureTap(
        state, 150, app, QStringLiteral("list/%1").arg(state.range()), [] {}, setup);
}
VENDARO_BUDGET(report)->DenseRange(0, 3);

static void openFromHome(benchmark::State &state, const char *control)
{
    TestApp app(fillLargeCompany);
    // Going home is all that a round needs, so it is the preparation and there is no setup.
    measureTap(state, 100, app, control, [&] { app.application.navigator().popToFirst(); });
}
// The name serves twice, as the case's name in the results and, made a string, as the control to
// tap.
VENDARO_BUDGET_OF(openFromHome, OpenAllOrders);
VENDARO_BUDGET_OF(openFromHome, OpenAllAging);
VENDARO_BUDGET_OF(openFromHome, OpenaddressBook);
VENDARO_BUDGET_OF(openFromHome, OpenMyNotes);
VENDARO_BUDGET_OF(openFromHome, OpenDeposit);
VENDARO_BUDGET_OF(openFromHome, OpenItems);

static void openStoredDocument(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    const auto setup = [&] {
        app.application.navigator().popToFirst();
        app.tap("OpenAllOrders");
    };
    setup();
    // Warm rounds run without the setup, so this tap on OpenOrdersView alone has to bring
    // partiesGrid back after the document opened by the round before.
    measureTap(
        state, 100, app, "partiesGrid/0", [&] { app.tap("OpenOrdersView"); }, setup);
}
VENDARO_BUDGET(openStoredDocument);

static void accountPane(benchmark::State &state, const char *caption)
{
    TestApp app(fillLargeCompany);
    const auto setup = [&] {
        app.application.navigator().popToFirst();
        app.tap("OpenCustomerView");
        app.tap("Lst/1");
    };
    // The pane must be open before its captions can be read. The entry is found by its caption,
    // not by a fixed place, and the place found here serves all the rounds.
    setup();
    const QString entry = QStringLiteral("LstItems/%1").arg(app.column("LstItems", "txt").indexOf(caption));
    measureTap(
        state, 100, app, entry, [] {}, setup);
}
// VENDARO_BUDGET_OF would use one token as both name and argument; these captions need a separate
// name for the results.
BENCHMARK_CAPTURE(accountPane, statement, "كشف حساب")->VENDARO_ROUNDS;
BENCHMARK_CAPTURE(accountPane, cheques, "كشف الشيكات")->VENDARO_ROUNDS;
BENCHMARK_CAPTURE(accountPane, aging, "رصيد التعمير")->VENDARO_ROUNDS;
BENCHMARK_CAPTURE(accountPane, notes, "ملاحظات الزبون")->VENDARO_ROUNDS;
BENCHMARK_CAPTURE(accountPane, history, "سجل الطلبيات")->VENDARO_ROUNDS;

static void customerEdit(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    const auto setup = [&] {
        app.application.navigator().popToFirst();
        visitFirstCustomer(app);
    };
    setup();
    // The menu choice is repeated before each tap, as CmdEdit has to be in reach when its position
    // is taken. The setup visits the customer again after a start, a download or an item save.
    measureTap(
        state, 100, app, "CmdEdit", [&] { chooseFromMenu(app, "بطاقة الزبون"); }, setup);
}
VENDARO_BUDGET(customerEdit);
