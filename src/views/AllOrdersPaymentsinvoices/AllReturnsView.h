// The day's sales returns.
#pragma once

#include "DayDocuments.h"

// Lists documents of type Return through DayDocuments, naming customers by CurrentName, not the
// stored CustName.
class AllReturnsView : public DayDocuments {
    Q_OBJECT
    QML_NAMED_ELEMENT(AllReturnsViewScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    AllReturnsView() : DayDocuments(DocumentType::Return, CurrentNames) {}
};
