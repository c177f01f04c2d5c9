#include "ItemFilters.h"

#include "Connection.h"
#include "Database.h"

namespace {

CountedItems lastCounted = CountedItems::Assortment;

} // namespace

void cacheItemFilters(Database &db, CountedItems counted)
{
    lastCounted = counted;
    const QString filter = counted == CountedItems::Assortment
                               ? "WHERE ItemCode IN (SELECT ItemCode FROM SalesManItemTarget)"
                               : "";
    // Counting before the join reads Item, and its pictures, only once per list.
    const QString sql = R"(
        SELECT F.Code, F.Name, %3 sum(I.Cnt) AS Cnt
        FROM %1 F JOIN (SELECT %2 AS Code, count(*) AS Cnt FROM Item %4 GROUP BY %2) I ON I.Code = F.Code
        GROUP BY F.Code, F.Name ORDER BY F.Code, F.Name)";

    Connection::Categories = db.rows(sql.arg("Categories", "Category", "", filter));
    Connection::Mani = db.rows(sql.arg("Manifacturer", "Manifacturer", "F.Logo,", filter));
}

void refreshItemFilters(Database &db)
{
    cacheItemFilters(db, lastCounted);
}
