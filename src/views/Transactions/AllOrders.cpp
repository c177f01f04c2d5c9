/*
 * Holds the day's lists and the document view as tabs. The constructor's order of screens must
 * match the Tab enum, whose values select them. Types other than invoice and return lead to the
 * orders tab.
 */
#include "AllOrders.h"

#include "DetailStockView.h"
#include "Screen.h"

AllOrders::AllOrders()
    : DocumentHost({Screen::OrdersView, Screen::InvoicesView, Screen::AllPaymentsView, Screen::AllReturnsView,
                    ScreenId::of<DetailStockView>()})
{
}

void AllOrders::showList()
{
    if (chosenType() == DocumentType::Invoice)
        TabV.setSelectedIndex(InvoicesTab);
    else
        TabV.setSelectedIndex(chosenType() == DocumentType::Return ? ReturnsTab : OrdersTab);
}

void AllOrders::CallMain(const ScreenData &data)
{
    TabV.push(Screen::ListViewTab, {.Nam = data.Nam, .Cod = data.Cod, .ShowMainTab = 1});
}
