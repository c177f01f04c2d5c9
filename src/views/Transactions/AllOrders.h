// The day browser: a day's orders, invoices and returns, and the document chosen from them.
#pragma once

#include "DocumentHost.h"

class AllOrders : public DocumentHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(AllOrdersScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    enum Tab { OrdersTab, InvoicesTab, PaymentsTab, ReturnsTab, DetailTab };
    Q_ENUM(Tab)

    AllOrders();

    void showList() override;
    /// The whole change, from item entry to checkout, runs inside the detail's tab.
    void CallMain(const ScreenData &data) override;
};
