// Reading the three settings tables. The last row wins, unless a function says otherwise.
#pragma once

#include "Row.h"

class Database;

/// The row in force; an empty row when the table has none.
Row deviceInfo(Database &db);
Row displaySettings(Database &db);
Row salesmanSettings(Database &db);

/// Also the salesman's code towards the server; 0 without a row.
int deviceCode(Database &db);

/// Only a ModifyPrice of 0, or no row at all, forbids it.
bool mayModifyPrices(Database &db);

/// Forbidden as soon as any row forbids it.
bool mayAddCustomers(Database &db);

/// Shown as soon as any row asks for it.
bool showsSecondUnit(Database &db);
