// The start button.
#include "Budget.h"
#include "LargeCompany.h"
#include "TestApp.h"

static void startButton(benchmark::State &state)
{
    TestApp app(fillLargeCompany);
    measureTap(state, 100, app, "CmdLog", [&] { app.back(); });
}
VENDARO_BUDGET(startButton);
