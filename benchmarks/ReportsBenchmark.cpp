// The reports, and the lists of accounts and stored documents.
#include "Budget.h"
#include "LargeCompany.h"
#include "TestApp.h"

static void report(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    app.tap("OpenDashBoard");
    measureTap(state, 150, app, QStringLiteral("list/%1").arg(state.range()), [] {});
}
VENDARO_BUDGET(report)->DenseRange(0, 3);

static void openFromHome(benchmark::State &state, const char *control)
{
    TestApp app(fillLargeCompany);
    measureTap(state, 100, app, control, [&] { app.application.navigator().popToFirst(); });
}
VENDARO_BUDGET_OF(openFromHome, OpenAllOrders);
VENDARO_BUDGET_OF(openFromHome, OpenAllAging);
VENDARO_BUDGET_OF(openFromHome, OpenaddressBook);
VENDARO_BUDGET_OF(openFromHome, OpenMyNotes);
VENDARO_BUDGET_OF(openFromHome, OpenDeposit);
VENDARO_BUDGET_OF(openFromHome, OpenItems);

static void openStoredDocument(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    app.tap("OpenAllOrders");
    measureTap(state, 100, app, "partiesGrid/0", [&] { app.tap("OpenOrdersView"); });
}
VENDARO_BUDGET(openStoredDocument);
