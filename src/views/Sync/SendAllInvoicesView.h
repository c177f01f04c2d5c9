// Sending every unsent invoice, to the address that the hub shows.
#pragma once

#include "SendScreen.h"

class SendAllInvoicesView : public SendScreen {
    Q_OBJECT
    QML_ANONYMOUS
public:
    SendAllInvoicesView();

protected:
    Rows read() const override;
    Upload build() const override;
    Service &service() override;
};
