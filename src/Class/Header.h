// The header of a document while it is in memory.
#pragma once

#include "Numbers.h"

struct Header {
    int Code = 0;
    QString Type;
    double Customer = unsetNumber;
    QString Dat;
    QString Remarks;
    QString Tim;
    int Status = 0;
    int Device = 0;
    double VAT = unsetNumber;
    int WareHouse = 0;
    QString CustName;
    double Rate = unsetNumber;
    int Curr = 0;
    /// The customer's discount percent.
    double Discount = unsetNumber;
    double XGPS = unsetNumber;
    double YGPS = unsetNumber;
    /// The warehouse that serves the document.
    double Warehouse2 = unsetNumber;
};
