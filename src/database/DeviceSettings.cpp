/*
 * Reads the whole settings table afresh on each call and answers either from its last row or from
 * all its rows together, so a change to a table shows at the next call.
 */
#include "DeviceSettings.h"

#include "Database.h"

#include <algorithm>

namespace {

Rows allRows(Database &db, const QString &table)
{
    return db.rows("SELECT * FROM " + table);
}

Row lastRow(Database &db, const QString &table)
{
    const Rows rows = allRows(db, table);
    // On an empty table the index is -1, which value() answers with a default-constructed Row.
    return rows.value(rows.size() - 1);
}

} // namespace

Row deviceInfo(Database &db)
{
    return lastRow(db, "DeviceInfo");
}

Row displaySettings(Database &db)
{
    return lastRow(db, "Settings");
}

Row salesmanSettings(Database &db)
{
    return lastRow(db, "SalesManGeneralSettings");
}

int deviceCode(Database &db)
{
    return deviceInfo(db).integer("ID");
}

bool mayModifyPrices(Database &db)
{
    const Row settings = salesmanSettings(db);
    return !settings.isEmpty() && (settings.isNull("ModifyPrice") || settings.number("ModifyPrice") != 0);
}

bool mayAddCustomers(Database &db)
{
    // none_of is true over no rows, so an empty table permits new customers, while
    // mayModifyPrices() refuses without a row.
    return std::ranges::none_of(allRows(db, "SalesManGeneralSettings"),
                                [](const Row &row) { return row.integer("AddNewCustomers") == 0; });
}

bool showsSecondUnit(Database &db)
{
    return std::ranges::any_of(allRows(db, "Settings"),
                               [](const Row &row) { return row.integer("ShowUnit2") == 1; });
}
