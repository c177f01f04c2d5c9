// An offer taken into the open document. Only its item lines are ever stored.
#pragma once

#include "Numbers.h"

struct Offers {
    double QTY = unsetNumber;
    double Price = unsetNumber;
    double Code = unsetNumber;
    QString Name;
    QString Remarks;
};
