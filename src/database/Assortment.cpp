#include "Assortment.h"

#include "Database.h"

#include <array>

// The file has no index, and most columns of Item lie behind its picture. So the lists read indexed TEMP
// tables, each made again only when what it was made from has changed.
namespace {

constexpr qsizetype deepestCategory = 6;
/// Few enough not to hold up a frame.
constexpr int itemsPerSlice = 250;

/// `version` is whatever the table's content depends on.
void keepCurrent(Database &db, const QString &table, const QVariantList &version, const QString &select,
                 const Values &values = {})
{
    static QHash<QString, QVariantList> versions;
    if (versions.value(table) == version)
        return;
    versions.remove(table);
    db.execute("DROP TABLE IF EXISTS temp." + table);
    db.execute(QStringLiteral("CREATE TEMP TABLE %1 AS %2").arg(table, select), values);
    db.execute(QStringLiteral("CREATE INDEX temp.%1ByCode ON %1 (ItemCode)").arg(table));
    versions.insert(table, version);
}

/// Copies up to `limit` further rows of Item, without their pictures. Says whether any may be left.
bool copyItems(Database &db, int limit)
{
    static const QString facts = R"(
        SELECT rowid AS ItemRow, ItemCode, ItemName, Price, Category, Active, Manifacturer, Serial, ParentItem,
               Balance, OutofStock, Box, Parent1, Parent2, Parent3, Parent4, Parent5, Parent6,
               ItemCode IN (SELECT ItemCode FROM AssignedItems) AS Assigned
        FROM Item )";

    const QVariantList version{db.revision({"Item", "SalesManItemTarget"})};
    keepCurrent(db, "AssignedItems", version, "SELECT ItemCode FROM SalesManItemTarget");
    keepCurrent(db, "ItemFacts", version, facts + "LIMIT 0");
    const qint64 lastCopied =
        db.value("SELECT ItemRow FROM ItemFacts ORDER BY rowid DESC LIMIT 1").toLongLong();
    return db.execute("INSERT INTO ItemFacts " + facts + "WHERE rowid > ? ORDER BY rowid LIMIT ?",
                      {lastCopied, limit}) == limit;
}

void keepItemsCurrent(Database &db)
{
    copyItems(db, std::numeric_limits<int>::max());
}

QString balanceColumn(Database &db, ItemQuery::Balance balance)
{
    if (balance != ItemQuery::LocalStock)
        return balance == ItemQuery::StoredBalance ? "T.Balance" : "0";
    keepCurrent(db, "LocalStock", {db.revision({"StockTransactions"})},
                "SELECT ItemCode, sum(QTY * InOut) AS Balance FROM StockTransactions WHERE InOut <> 0 "
                "GROUP BY ItemCode");
    return "ifnull((SELECT Balance FROM LocalStock WHERE ItemCode = T.ItemCode), 0)";
}

QString lastPriceColumn(Database &db, const Header &document)
{
    // Beside max(), SQLite takes Price from the row that holds the maximum.
    keepCurrent(db, "LastPrices",
                {db.revision({"StockTransactions", "Header"}), numberText(document.Customer), document.Type},
                R"(SELECT ItemCode, Price, max(Code) FROM StockTransactions
                   WHERE Code IN (SELECT Code FROM Header WHERE Customer = :T2 AND Type = :T3) AND Type = :T3
                   GROUP BY ItemCode)",
                {document.Customer, document.Type});
    return "ifnull((SELECT Price FROM LastPrices WHERE ItemCode = T.ItemCode), T.Price)";
}

QString selectItems(Database &db, const ItemQuery &query, const Header &document)
{
    keepItemsCurrent(db);
    return QStringLiteral(
               "SELECT ItemRow, ItemCode, ItemName, Price, Serial, OutofStock, Box, %1 AS Balance, "
               "%2 AS LastPrice FROM ItemFacts T ")
        .arg(balanceColumn(db, query.balance), query.withLastPrice ? lastPriceColumn(db, document) : "0");
}

} // namespace

ItemQuery ItemQuery::SeachAll(const QVariant &category)
{
    return {"Category = :T1", category, LocalStock};
}

ItemQuery ItemQuery::SearchLikeItemNameItemCode(const QString &pattern)
{
    return {"(ItemName LIKE :T1 OR ItemCode LIKE :T1)", pattern, LocalStock};
}

ItemQuery ItemQuery::nameLike(const QString &pattern)
{
    return {"ItemName LIKE :T1", pattern};
}

ItemQuery ItemQuery::ofManufacturer(const QVariant &manufacturer)
{
    return {"Manifacturer = :T1", manufacturer};
}

ItemQuery ItemQuery::childrenOf(double parent)
{
    return {"ParentItem = :T1", parent, LocalStock};
}

ItemQuery ItemQuery::below(const QVariant &category, qsizetype depth)
{
    return {QStringLiteral("Parent%1 = :T1").arg(std::min(depth + 1, deepestCategory)), category, NoBalance};
}

bool prepareItemLists(Database &db)
{
    return copyItems(db, itemsPerSlice);
}

Rows listItems(Database &db, const ItemQuery &query, const Header &document)
{
    // By ItemQuery::Order.
    static constexpr std::array orders{"Serial",   "ItemName",      "ItemName DESC",
                                       "ItemCode", "ItemCode DESC", "ItemRow"};

    QString sql = selectItems(db, query, document) + "WHERE Assigned";
    if (!query.withDeleted)
        sql += " AND Active <> -1";
    Values values;
    if (!query.condition.isEmpty()) {
        sql += " AND " + query.condition;
        values.append(query.value);
    }
    return db.rows(sql + " ORDER BY " + orders[query.order] + ", ItemRow", values);
}

Row findItem(Database &db, double code, const Header &document)
{
    const QString select = selectItems(db, {.balance = ItemQuery::LocalStock}, document);
    return db.rows(select + "WHERE ItemCode = ? ORDER BY ItemRow DESC", {code}).value(0);
}

Rows offerItems(Database &db, const QVariant &offerCode)
{
    keepItemsCurrent(db);
    return db.rows(R"(
        SELECT T.ItemRow, T.ItemCode, T.ItemName, O.QTY, O.Price, O.Discount, O.Bons
        FROM OfferTrans O CROSS JOIN ItemFacts T ON T.ItemCode = O.ItemCode
        WHERE O.OfferCode = ? ORDER BY O.rowid)",
                   {offerCode});
}
