// The day browser's view of one stored document.
#pragma once

#include "StoredDocument.h"

class DetailStockView : public StoredDocument {
    Q_OBJECT
    QML_NAMED_ELEMENT(DetailStockViewScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    /// Puts a sent document back among those that the upload offers.
    Q_INVOKABLE void markUnsent();

protected:
    void activate() override;
};
