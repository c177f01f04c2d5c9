// The remarks pane of the document shell. It has a layout and no behaviour.
#pragma once

#include "View.h"

class OrdersComments : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(OrdersCommentsScreen)
    QML_UNCREATABLE("Made by the navigator")
};
