// One line of a sales document while it is in memory.
#pragma once

#include "Numbers.h"

struct StockTrans {
    double ParentItem = unsetNumber;
    /// The offer that brought the line.
    double Offer = unsetNumber;
    /// As the last screen to change the line worked it out; document totals never use it.
    double Total = unsetNumber;
    double ItemCode = unsetNumber;
    QString ItemName;
    double QTY = unsetNumber;
    /// The free quantity.
    double Bonos = 0;
    double Price = unsetNumber;
    QString Remarks = "";
    QString ExpDate;
    double Discount = 0;
    /// First units in one second unit; 0 when the item has none.
    double Equivalance = 0;
    int Unit = 0;
    int Serial = 0;
    /// The quantity in the second unit, stored in the column Price2.
    double QTY1 = 0;
};
