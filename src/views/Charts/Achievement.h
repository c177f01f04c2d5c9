// What the stored documents hold of each item. Neither their type, their day nor their status matters.
#pragma once

#include <QString>

enum class CountedLines { MainWarehouse, All };

/// A query of {ItemCode, Collect}, where Collect sums `measure`, an expression over the lines' columns.
inline QString achievedPerItem(const char *measure, CountedLines counted)
{
    const char *filter = counted == CountedLines::All
                             ? ""
                             : "WHERE (Code, Type) IN (SELECT Code, Type FROM Header WHERE Warehouse2 = 1)";
    return QStringLiteral("SELECT ItemCode, sum(%1) AS Collect FROM StockTransactions %2 GROUP BY ItemCode")
        .arg(measure, filter);
}
