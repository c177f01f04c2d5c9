// The customer history's view of one stored document.
#pragma once

#include "StoredDocument.h"

class CustomerDetailedView : public StoredDocument {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomerDetailedViewScreen)
    QML_UNCREATABLE("Made by the navigator")
};
