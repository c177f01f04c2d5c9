// The day's sales orders.
#pragma once

#include "DayDocuments.h"

// Lists documents of type Order through DayDocuments, naming customers by the stored CustName.
class OrdersView : public DayDocuments {
    Q_OBJECT
    QML_NAMED_ELEMENT(OrdersViewScreen)
    QML_UNCREATABLE("Made by the navigator")
public:
    OrdersView() : DayDocuments(DocumentType::Order, StoredNames) {}
};
