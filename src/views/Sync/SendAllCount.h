// Sending the stored counts.
#pragma once

#include "DocumentSendScreen.h"

// Fixes the document type to counts; listing, ticking, exporting and uploading all come from the
// base.
class SendAllCount : public DocumentSendScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendAllCountScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    SendAllCount() : DocumentSendScreen(DocumentType::Count) {}
};
