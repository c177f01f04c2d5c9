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
    /// Everyone who waits, on the route or not, as all of them are sent.
    Rows read() const override;
    Upload build() const override;
};
