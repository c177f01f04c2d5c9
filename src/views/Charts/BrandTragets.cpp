/*
 * Adds up the achieved value by manufacturer, over the items listed in SalesManItemTarget.
 */
#include "BrandTragets.h"

#include "Achievement.h"
#include "Database.h"
#include "ItemFacts.h"

BrandTragets::BrandTragets() : RowsView({"Code", "Name", "Collect"}) {}

Rows BrandTragets::read() const
{
    // The query joins ItemFacts, so it has to be current first.
    keepItemsCurrent(database());
    // total() gives 0.0 for a manufacturer whose items have no sums, where sum() would give NULL.
    const QString sql = R"(
        SELECT M.Code, M.Name, round(total(A.Collect), 2) AS Collect
        FROM SalesManItemTarget T CROSS JOIN ItemFacts I ON I.ItemCode = T.ItemCode
        JOIN Manifacturer M ON M.Code = I.Manifacturer
        LEFT JOIN %1 A ON A.ItemCode = T.ItemCode
        GROUP BY M.Code, M.Name ORDER BY M.Code, M.Name)";
    return database().rows(sql.arg(achievedPerItem(database(), Achieved::Value)));
}
