// The item lists: the salesman's items with their local stock and a customer's last price.
#pragma once

#include "Header.h"
#include "Order.h"
#include "Row.h"

class Database;

/// Which of the salesman's items a list holds, in which order, and what its rows carry.
struct ItemQuery {
    /// Where a row's Balance comes from. The stock check trusts it, and lets 0 pass.
    enum Balance { StoredBalance, LocalStock, NoBalance };
    enum Order { BySerial, ByName, ByNameDescending, ByCode, ByCodeDescending, AsStored };

    /// The items of a category.
    static ItemQuery SeachAll(const QVariant &category);
    /// The items whose name or code is LIKE the pattern; a digit of either script, in the pattern or in a
    /// name, is the same digit. So it is for nameLike.
    static ItemQuery SearchLikeItemNameItemCode(const QString &pattern);
    /// Any form of alef in the pattern stands for every form.
    static ItemQuery nameLike(const QString &pattern);
    static ItemQuery ofManufacturer(const QVariant &manufacturer);
    static ItemQuery childrenOf(double parent);
    /// The items anywhere below a category that stands at this depth of the tree, 0 being the top.
    static ItemQuery below(const QVariant &category, qsizetype depth);

    /// SQL on the columns of Item, in which :T1 is `value`. Empty for all items.
    QString condition;
    QVariant value;
    Balance balance = StoredBalance;
    Order order = BySerial;
    /// Without it, LastPrice is 0.
    bool withLastPrice = true;
    bool withDeleted = false;
};

/// Rows of ItemRow (the rowid in Item), ItemCode, ItemName, Price, Serial, Balance and LastPrice: what the
/// document's customer paid in his latest document of its type, else the item's Price.
Rows listItems(Database &db, const ItemQuery &query, const Header &document);
/// The rows that listItems gives without a balance or a last price, whatever the query asks of those.
Rows listTiles(Database &db, const ItemQuery &query);
/// The codes of the items that the query lists, in its order; its balance and last price are left out.
QList<double> listItemCodes(Database &db, const ItemQuery &query);

/// Does a short slice of what the first item list after a start or a download would otherwise wait for: the
/// copy of the items, then the local stock and the rows of the lists. Says whether there is more to do.
bool prepareEntryLists(Database &db);

/// Such a row, with OutofStock and Box too, and with the local stock, for any item, in the assortment or not.
/// Empty for an unknown code.
Row findItem(Database &db, double code, const Header &document);

/// The LastPrice of a listed row, read for it alone: for a list read without it, whose drawn rows are few.
double lastPriceOf(Database &db, const Row &item, const Header &document);

/// The price that an entry screen proposes for an item without a line: its LastPrice, or its own Price when
/// the last was 0.
double proposedPrice(const Row &item);

/// The salesman's stock of the item, as the stock check holds entries to it: what the stored lines moved,
/// without the lines of the document itself when it is a stored one reopened.
double stockForEntry(Database &db, double itemCode, const OrderClass &document);

/// Rows of ItemRow, ItemCode, ItemName, QTY, Price, Discount and Bons: the known items of an offer.
Rows offerItems(Database &db, const QVariant &offerCode);
