// The dashboard's history pane: the customer's documents, and the one chosen from them.
#pragma once

#include "DocumentHost.h"

class CustomerHistoryMain : public DocumentHost {
    Q_OBJECT
    QML_ANONYMOUS
public:
    CustomerHistoryMain();

    void CallMain(const ScreenData &data) override;

protected:
    void activate() override { showList(); }
};
