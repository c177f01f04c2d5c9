#include "ItemFilters.h"

#include "Connection.h"
#include "Database.h"
#include "ItemFacts.h"

namespace {

bool isCounted = false;

} // namespace

void cacheItemFilters(Database &db)
{
    isCounted = false;
    // From the copy of Item, which the item lists need next anyway: Item itself lies behind its pictures.
    keepItemsCurrent(db);
    const QString sql = R"(
        SELECT F.Code, F.Name, %3 sum(I.Cnt) AS Cnt
        FROM %1 F JOIN (SELECT %2 AS Code, count(*) AS Cnt FROM ItemFacts WHERE %4 GROUP BY %2) I ON I.Code = F.Code
        GROUP BY F.Code, F.Name ORDER BY F.Code, F.Name)";

    Connection::Categories = db.rows(sql.arg("Categories", "Category", "", listedItems));
    Connection::Mani = db.rows(sql.arg("Manifacturer", "Manifacturer", "F.Logo,", listedItems));
    isCounted = true;
}

void cacheItemFiltersLater()
{
    isCounted = false;
}

void keepItemFiltersCounted(Database &db)
{
    if (!isCounted)
        cacheItemFilters(db);
}
