// A page of the day browser that has no content.
#pragma once

#include "View.h"

class AllPaymentsView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(AllPaymentsViewScreen)
    QML_UNCREATABLE("Made by the navigator")
};
