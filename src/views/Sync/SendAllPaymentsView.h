// Sending the stored receipts.
#pragma once

#include "DocumentSendScreen.h"

// Fixes the document type to receipts, the one type whose remaining documents are ticked again
// after an upload.
class SendAllPaymentsView : public DocumentSendScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendAllPaymentsViewScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    SendAllPaymentsView() : DocumentSendScreen(DocumentType::Receipt) {}
};
