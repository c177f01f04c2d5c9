#include "CustomerRows.h"

#include "Database.h"
#include "DeviceSettings.h"

#include <algorithm>

double NewCustomerCode(Database &db)
{
    constexpr double codesPerDevice = 100000;
    return std::max(deviceCode(db) * codesPerDevice,
                    db.value("SELECT max(Code) + 1 FROM Customers").toDouble());
}

Row customerRow(Database &db, double code)
{
    return db.rows("SELECT * FROM Customers WHERE Code = ? ORDER BY rowid DESC LIMIT 1", {code}).value(0);
}

void assignToSalesman(Database &db, double code)
{
    db.insert("SalesManCustomers", {deviceCode(db), code, 0, 0, 0, 0, 0, 0, 0});
}

Rows warehouseRows(Database &db)
{
    return db.rows("SELECT Code, Name FROM WareHouses");
}
