/*
 * Pairs the history list with the document view, and passes changes on to the dashboard if there
 * is one.
 */
#include "CustomerHistoryMain.h"

#include "CustomerDetailedView.h"
#include "CustomerHistoryView.h"
#include "CustomerHost.h"

CustomerHistoryMain::CustomerHistoryMain()
    : DocumentHost({ScreenId::of<CustomerHistoryView>(), ScreenId::of<CustomerDetailedView>()})
{
}

void CustomerHistoryMain::CallMain(const ScreenData &data)
{
    if (auto *dashboard = hostAs<CustomerHost>())
        dashboard->CallMain(data);
}
