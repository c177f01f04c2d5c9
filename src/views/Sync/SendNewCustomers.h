// Sending the customers that were made on the device.
#pragma once

#include "SendScreen.h"

class SendNewCustomers : public SendScreen {
    Q_OBJECT
    QML_ANONYMOUS
public:
    SendNewCustomers();

protected:
    void activate() override;
    /// Lists only those on the route, though all are sent.
    Rows read() const override;
    Upload build() const override;
};
