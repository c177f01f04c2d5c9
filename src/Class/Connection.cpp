#include "Connection.h"

namespace {

// Stock and last price come from one grouped pass each: the tables have no index for a lookup per item.
QString itemSearch(const char *filter)
{
    return QStringLiteral(R"(
        SELECT T.*, ifnull(stock.Balance, 0) AS Balance, ifnull(sold.Price, T.Price) AS LastPrice,
               0 AS Qty, 0 AS Bonos
        FROM Item T
        LEFT JOIN (SELECT ItemCode, sum(QTY * InOut) AS Balance FROM StockTransactions GROUP BY ItemCode) stock
               ON stock.ItemCode = T.ItemCode
        LEFT JOIN (SELECT ItemCode, Price, max(Code) FROM StockTransactions
                   WHERE Type = :T3 AND Code IN (SELECT Code FROM Header WHERE Customer = :T2 AND Type = :T3)
                   GROUP BY ItemCode) sold
               ON sold.ItemCode = T.ItemCode
        WHERE %1 AND T.ItemCode IN (SELECT ItemCode FROM SalesManItemTarget)
        ORDER BY T.Serial)")
        .arg(filter);
}

} // namespace

const QString Connection::SearchLikeItemNameItemCode =
    itemSearch("(T.ItemName LIKE :T1 OR T.ItemCode LIKE :T1) AND T.Active <> -1");
const QString Connection::SeachAll = itemSearch("T.Category = :T1 AND T.Active <> -1");
const QString Connection::SearchLikeItemNameItemCodeEdit =
    itemSearch("(T.ItemName LIKE :T1 OR T.ItemCode LIKE :T1)");
const QString Connection::SeachAllEdit = itemSearch("T.Category = :T1");

void Connection::reset()
{
    Connection.clear();
    sqlConnection.reset();
    Categories.clear();
    Mani.clear();
    Litems.clear();
    StaticLoged = false;
    AllowOrders = false;
    ActiveIndex = CardEntry;
}
