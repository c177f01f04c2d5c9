// The statements on customers that more than one screen needs.
#pragma once

#include "Row.h"

class Database;

/// The larger of the device code times 100000 and the largest customer code plus 1.
double NewCustomerCode(Database &db);

/// The last row of that code; an empty row when there is none.
Row customerRow(Database &db, double code);

/// Makes the customer one of this salesman's, on no day of the route.
void assignToSalesman(Database &db, double code);

/// {Code, Name} of every warehouse, in table order.
Rows warehouseRows(Database &db);
