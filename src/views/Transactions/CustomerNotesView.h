// The notes on the dashboard's customer.
#pragma once

#include "Notes.h"

class CustomerNotesView : public Notes {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    std::optional<double> customer() const override { return dashboardCustomer(); }
};
