// Sending the stored orders.
#pragma once

#include "DocumentSendScreen.h"

// Fixes the document type to orders; remaining orders come back unticked after an upload.
class SendAllOrdersView : public DocumentSendScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendAllOrdersViewScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    SendAllOrdersView() : DocumentSendScreen(DocumentType::Order) {}
};
