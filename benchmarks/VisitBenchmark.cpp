// The customer list, the route, the dashboard, the cart and the save.
#include "Budget.h"
#include "Documents.h"
#include "LargeCompany.h"
#include "Order.h"
#include "Screen.h"
#include "TestApp.h"
#include "Visit.h"

#include <QQuickWindow>

namespace {

void goHome(TestApp &app)
{
    app.application.navigator().popToFirst();
}

void showOrderOf200Lines(TestApp &app, ScreenId screen)
{
    goHome(app);
    // The code is asked for each time, because a round that saves uses one up. Assigning the whole
    // order drops the lines of the round before, so there are 200 again and not 400, and they are
    // in place before the screen opens.
    const int code = NextDocumentCode(database(), DocumentType::Order);
    Order::Ord = {.Hdr = startedHeader(DocumentType::Order, code, 7, "بقالة رقم 7")};
    for (int item = 1; item <= 200; ++item)
        addLine(Order::Ord,
                {.ItemCode = 1.0 * item, .ItemName = "صنف", .QTY = 3, .Price = 1.25, .Serial = item});
    app.push(screen);
}

void customerList(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    measureTap(state, 100, app, "OpenCustomerView", [&] { goHome(app); });
}
VENDARO_BUDGET(customerList);

void customerSearchKey(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    const auto setup = [&] {
        goHome(app);
        app.tap("OpenCustomerView");
    };
    setup();
    const auto keystroke = [&] {
        QTest::keyClick(&app.window(), '1');
        app.settle();
    };
    // The field is emptied before each key, so that each round searches for "1"; otherwise warm
    // rounds would go on to "11" and "111". The settle() after the key belongs to the timed part.
    measure(
        state, 50, app, [&] { app.type("TxtName", ""); }, keystroke, setup);
}
VENDARO_BUDGET(customerSearchKey);

void dayRoute(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    measureTap(state, 100, app, "OpenMyRoute", [&] { goHome(app); });
}
VENDARO_BUDGET(dayRoute);

void visitOpening(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    // The tap leaves the list for the visit, so each round opens the list again before aiming at
    // its fourth row.
    measureTap(state, 100, app, "Lst/3", [&] {
        goHome(app);
        app.tap("OpenCustomerView");
    });
}
VENDARO_BUDGET(visitOpening);

void cartStepper(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    const auto setup = [&] { showOrderOf200Lines(app, Screen::CartView); };
    setup();
    // Warm taps go on in the same cart. The setup builds a new one, since a start or a download
    // pops the cart's page.
    measureTap(
        state, 16, app, "CmdQTyPlus", [] {}, setup);
}
VENDARO_BUDGET(cartStepper);

void checkoutOpening(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    // Filling the cart is untimed; the tap pays only for going on from it.
    measureTap(state, 100, app, "OpenChecoutView", [&] { showOrderOf200Lines(app, Screen::CartView); });
}
VENDARO_BUDGET(checkoutOpening);

void saveOf200Lines(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    // Each save needs an order not yet saved, so a new one is made for every round. Its screen is
    // pushed directly, without passing through the cart.
    measureTap(state, 100, app, "CmdSave", [&] { showOrderOf200Lines(app, Screen::ChecoutView); });
}
VENDARO_BUDGET(saveOf200Lines);

} // namespace
