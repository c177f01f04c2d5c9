// Sending the stored returns.
#pragma once

#include "DocumentSendScreen.h"

// Fixes the document type to returns, so the base lists, exports and uploads returns only.
class SendAllRetuenSalesView : public DocumentSendScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendAllRetuenSalesViewScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    SendAllRetuenSalesView() : DocumentSendScreen(DocumentType::Return) {}
};
