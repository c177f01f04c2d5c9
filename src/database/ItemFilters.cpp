#include "ItemFilters.h"

#include "Connection.h"
#include "Database.h"
#include "ItemFacts.h"

namespace {

CountedItems lastCounted = CountedItems::Assortment;
bool isCounted = false;

} // namespace

void cacheItemFilters(Database &db, CountedItems counted)
{
    lastCounted = counted;
    isCounted = false;
    // From the copy of Item, which the item lists need next anyway: Item itself lies behind its pictures.
    keepItemsCurrent(db);
    const QString filter = counted == CountedItems::Assortment ? "WHERE Assigned" : "";
    const QString sql = R"(
        SELECT F.Code, F.Name, %3 sum(I.Cnt) AS Cnt
        FROM %1 F JOIN (SELECT %2 AS Code, count(*) AS Cnt FROM ItemFacts %4 GROUP BY %2) I ON I.Code = F.Code
        GROUP BY F.Code, F.Name ORDER BY F.Code, F.Name)";

    Connection::Categories = db.rows(sql.arg("Categories", "Category", "", filter));
    Connection::Mani = db.rows(sql.arg("Manifacturer", "Manifacturer", "F.Logo,", filter));
    isCounted = true;
}

void cacheItemFiltersLater(CountedItems counted)
{
    lastCounted = counted;
    isCounted = false;
}

void keepItemFiltersCounted(Database &db)
{
    if (!isCounted)
        cacheItemFilters(db, lastCounted);
}

void refreshItemFilters(Database &db)
{
    cacheItemFilters(db, lastCounted);
}
