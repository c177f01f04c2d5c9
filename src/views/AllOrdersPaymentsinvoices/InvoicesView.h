// The day's sales invoices.
#pragma once

#include "DayDocuments.h"

// Lists documents of type Invoice through DayDocuments, naming customers by CurrentName, not
// CustName.
class InvoicesView : public DayDocuments {
    Q_OBJECT
    QML_NAMED_ELEMENT(InvoicesViewScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    InvoicesView() : DayDocuments(DocumentType::Invoice, CurrentNames) {}
};
