// A page of the day browser that has no content.
#pragma once

#include "View.h"

class DetailPaymentView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(DetailPaymentViewScreen)
    QML_UNCREATABLE("Made by the navigator")
};
