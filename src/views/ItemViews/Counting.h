// Entry of a stock count at the customer.
#pragma once

#include "ItemEntryScreen.h"

class Counting : public ItemEntryScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(CountingScreen)
    QML_UNCREATABLE("Made by the navigator")

protected:
    /// A count's worth is written with all its digits.
    double shownTotal() const override { return orderTotal(Order::Ord); }
};
