// Sending the photographs taken at customers. They are not listed.
#pragma once

#include "Database.h"
#include "SendScreen.h"

class SendAttView : public SendScreen {
    Q_OBJECT
    QML_ANONYMOUS
public:
    SendAttView() : SendScreen("photographs", {}) {}

    bool needsWarehouse() const override { return true; }

protected:
    Rows read() const override { return {}; }
    Upload build() const override { return photographsUpload(database()); }
};
