#include "Assortment.h"

#include "Database.h"
#include "ItemFacts.h"
#include "Numbers.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

constexpr qsizetype deepestCategory = 6;

/// What a stored line moved: its quantity, its bonus and the pieces in its boxes (Price2), each way.
constexpr const char *movedGoods =
    "sum((ifnull(QTY, 0) + ifnull(Bonos, 0) + ifnull(Price2, 0) * ifnull(Equivalance, 0)) * InOut)";

void keepStockCurrent(Database &db)
{
    keepCurrent(db, "LocalStock", {db.revision({"StockTransactions"})},
                QStringLiteral("SELECT ItemCode, %1 AS Balance FROM StockTransactions WHERE InOut <> 0 "
                               "GROUP BY ItemCode")
                    .arg(movedGoods));
}

QString balanceColumn(Database &db, ItemQuery::Balance balance)
{
    if (balance != ItemQuery::LocalStock)
        return balance == ItemQuery::StoredBalance ? "T.Balance" : "0";
    keepStockCurrent(db);
    return "ifnull((SELECT Balance FROM LocalStock WHERE ItemCode = T.ItemCode), 0)";
}

QVariantList lastPricesVersion(Database &db, const Header &document)
{
    return {db.revision({"StockTransactions", "Header"}), numberText(document.Customer), document.Type};
}

void keepLastPricesCurrent(Database &db, const Header &document)
{
    // Beside max(), SQLite takes Price from the row that holds the maximum.
    keepCurrent(db, "LastPrices", lastPricesVersion(db, document),
                R"(SELECT ItemCode, Price, max(Code) FROM StockTransactions
                   WHERE Code IN (SELECT Code FROM Header WHERE Customer = :T2 AND Type = :T3) AND Type = :T3
                   GROUP BY ItemCode)",
                {document.Customer, document.Type});
}

QString lastPriceColumn(Database &db, const Header &document)
{
    keepLastPricesCurrent(db, document);
    return "ifnull((SELECT Price FROM LastPrices WHERE ItemCode = T.ItemCode), T.Price)";
}

/// What a list shows, and for one item also what its entry needs.
enum class Columns { Listed, ForEntry };

QString selectItems(Database &db, const ItemQuery &query, const Header &document, Columns columns)
{
    keepItemsCurrent(db);
    // A list reads thousands of rows at a keystroke: every column that it does not show costs.
    return QStringLiteral(
               "SELECT ItemRow, ItemCode, ItemName, Price, Serial, %1%2 AS Balance, %3 AS LastPrice "
               "FROM ItemFacts T ")
        .arg(columns == Columns::ForEntry ? "OutofStock, Box, " : "", balanceColumn(db, query.balance),
             query.withLastPrice ? lastPriceColumn(db, document) : "0");
}

} // namespace

ItemQuery ItemQuery::SeachAll(const QVariant &category)
{
    return {"Category = :T1", category, LocalStock};
}

ItemQuery ItemQuery::SearchLikeItemNameItemCode(const QString &pattern)
{
    // Digits typed on either keyboard find a code, and a name spelt with either.
    return {"(SearchName LIKE :T1 OR ItemCode LIKE :T1)", westernDigits(pattern), LocalStock};
}

ItemQuery ItemQuery::nameLike(const QString &pattern)
{
    // Alef is written with or without its hamza or madda, and the article begins with the bare one: any
    // form of it finds every form.
    static const QRegularExpression alef(QStringLiteral("[\u0622\u0623\u0625]"));
    if (!pattern.contains(alef) && !pattern.contains(u'\u0627'))
        return {"SearchName LIKE :T1", westernDigits(pattern)};
    return {"replace(replace(replace(SearchName, 'أ', 'ا'), 'إ', 'ا'), 'آ', 'ا') LIKE :T1",
            westernDigits(pattern).replace(alef, QStringLiteral("\u0627"))};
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

namespace {

/// What follows the select of a listing: its condition and its order.
QString listing(const ItemQuery &query, Values &values)
{
    // By ItemQuery::Order.
    static constexpr std::array orders{"Serial",   "ItemName",      "ItemName DESC",
                                       "ItemCode", "ItemCode DESC", "ItemRow"};

    QString sql = QStringLiteral("WHERE ") + (query.withDeleted ? "Assigned" : listedItems);
    if (!query.condition.isEmpty()) {
        sql += " AND " + query.condition;
        values.append(query.value);
    }
    return sql + " ORDER BY " + orders[query.order] + ", ItemRow";
}

/// Every item's row as a tile shows it, by ItemRow. A keystroke lists thousands of rows: making a Row of
/// each, every time, was most of its cost.
QHash<qint64, Row> keptTiles(Database &db)
{
    const QString select =
        selectItems(db, {.balance = ItemQuery::NoBalance, .withLastPrice = false}, {}, Columns::Listed);
    Database::Kept &kept = db.kept("Tiles");
    const QVariantList version = {db.revision({"Item", "SalesManItemTarget"})};
    if (kept.version != version) {
        QHash<qint64, Row> tiles;
        db.forEach(select, {}, [&](const Row &row) { tiles.insert(row.value("ItemRow").toLongLong(), row); });
        kept = {version, QVariant::fromValue(tiles)};
    }
    return kept.value.value<QHash<qint64, Row>>();
}

} // namespace

Rows listItems(Database &db, const ItemQuery &query, const Header &document)
{
    Values values;
    const QString sql = selectItems(db, query, document, Columns::Listed) + listing(query, values);
    return db.rows(sql, values);
}

Rows listTiles(Database &db, const ItemQuery &query)
{
    const QHash<qint64, Row> tiles = keptTiles(db);
    Values values;
    Rows rows;
    db.forEachInPlace("SELECT ItemRow FROM ItemFacts T " + listing(query, values), values,
                      [&](const StatementRow &row) { rows.append(tiles.value(row.integer(0))); });
    return rows;
}

QList<double> listItemCodes(Database &db, const ItemQuery &query)
{
    keepItemsCurrent(db);
    Values values;
    const QString sql = "SELECT ItemCode FROM ItemFacts T " + listing(query, values);
    // The cards screen lists every item as it opens: that sorted listing is kept while the items stand.
    Database::Kept &all = db.kept("ItemCodes");
    const QVariantList version = {db.revision({"Item", "SalesManItemTarget"}), sql};
    if (query.condition.isEmpty() && all.version == version)
        return all.value.value<QList<double>>();
    QList<double> codes;
    for (const QVariant &code : db.column(sql, values))
        codes.append(valueNumber(code));
    if (query.condition.isEmpty())
        all = {version, QVariant::fromValue(codes)};
    return codes;
}

bool prepareEntryLists(Database &db)
{
    if (prepareItemLists(db))
        return true;
    keepStockCurrent(db);
    listItemCodes(db, {});
    keptTiles(db);
    return false;
}

Row findItem(Database &db, double code, const Header &document)
{
    const QString select = selectItems(db, {.balance = ItemQuery::LocalStock}, document, Columns::ForEntry);
    return db.rows(select + "WHERE ItemCode = ? ORDER BY ItemRow DESC", {code}).value(0);
}

double lastPriceOf(Database &db, const Row &item, const Header &document)
{
    // Each tile asks as it is drawn: a query of its own made most of a refill's cost.
    Database::Kept &kept = db.kept("LastPriceOf");
    if (const QVariantList version = lastPricesVersion(db, document); kept.version != version) {
        keepLastPricesCurrent(db, document);
        QHash<double, QVariant> prices;
        // Only a number equals an item's code, as in SQL.
        db.forEachInPlace(
            "SELECT ItemCode, Price FROM LastPrices WHERE typeof(ItemCode) IN ('integer', 'real')", {},
            [&](const StatementRow &row) { prices.insert(row.real(0), row.value(1)); });
        kept = {version, QVariant::fromValue(prices)};
    }
    const QVariant paid = kept.value.value<QHash<double, QVariant>>().value(item.number("ItemCode"));
    return paid.isNull() ? item.number("Price") : valueNumber(paid);
}

double proposedPrice(const Row &item)
{
    return item.number(item.number("LastPrice") == 0 ? "Price" : "LastPrice");
}

double stockForEntry(Database &db, double itemCode, const OrderClass &document)
{
    keepStockCurrent(db);
    double stock =
        db.rows("SELECT Balance FROM LocalStock WHERE ItemCode = ?", {itemCode}).value(0).number("Balance");
    stock = std::isnan(stock) ? 0 : stock;
    // A reopened document's stored lines are replaced when it is stored again, so they take nothing.
    if (document.edit) {
        const double own = db.rows(QStringLiteral("SELECT %1 AS Moved FROM StockTransactions "
                                                  "WHERE ItemCode = ? AND Code = ? AND Type = ?")
                                       .arg(movedGoods),
                                   {itemCode, document.Hdr.Code, document.Hdr.Type})
                               .value(0)
                               .number("Moved");
        stock -= std::isnan(own) ? 0 : own;
    }
    return denoised(stock);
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
