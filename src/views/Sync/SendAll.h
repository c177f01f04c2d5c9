// The upload hub: one tab for each thing that can be sent.
#pragma once

#include "TabbedNavigator.h"

// Gives QML the tabs of the upload hub and the address that the invoices tab sends to.
class SendAll : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendAllScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(TabbedNavigator *tabs READ tabs CONSTANT)
public:
    // Values count from 0 in the order of the constructor's screen list, so a new tab goes into
    // both.
    enum TabIndex {
        OrdersTab,
        ReturnsTab,
        InvoicesTab,
        PaymentsTab,
        CountsTab,
        CustomersTab,
        PhotographsTab
    };
    Q_ENUM(TabIndex)

    SendAll();

    QString address() const { return data().URL; }
    TabbedNavigator *tabs() { return &Tab; }

private:
    TabbedNavigator Tab;
};
