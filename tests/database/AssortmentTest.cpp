// The fast item lists, held against plain queries per item.
#include "Assortment.h"
#include "Connection.h"
#include "ItemFacts.h"
#include "ItemFilters.h"
#include "TestApp.h"

namespace {

// Rows chosen for their edge cases: NULL names, prices and serials, two items of code 12, targets
// listed twice or NULL, item 6 without a target, order 2 with two headers and a line of order 99
// with none. Item 9 goes at once, to leave a gap at the start of the rowids. The lines give item 1
// a stock of (2.5 + 1) - 1 = 2.5, although its Balance column says 7, and item 12 one of -(6 + 2 *
// 6) = -18.
const QString awkwardCompany = R"(
    INSERT INTO Item (ItemCode, ItemName, Price, Category, Active, Manifacturer, Serial, ParentItem, Balance) VALUES
        (9, 'gone', 1, 1, 1, 1, 1, -1, 0), (1, 'apple', 2, 1, 1, 1, 5, -1, 7), (2, 'Apricot', NULL, 1, 1, 2, NULL, 1, 0),
        (3, NULL, 3, 2, 0, 1, 2, 1, NULL), (4, 'a_b', 4, 1, NULL, 1, 3, -1, 0), (5, 'ant', 5, 1, -1, 1, 4, 1, 0),
        (6, 'axe', 6, 1, 1, 1, 6, -1, 0), (12, 'twin', 7, NULL, 1, 2, 7, -1, 0), (12, 'twin too', 8, 2, 1, 2, 7, -1, 0);
    DELETE FROM Item WHERE ItemCode = 9;
    INSERT INTO SalesManItemTarget (ItemCode) VALUES (1), (1), (2), (3), (4), (5), (12), (NULL);
    INSERT INTO Header (Code, Type, Customer) VALUES (1, 'O', 7), (2, 'O', 7), (2, 'O', 7), (3, 'O', 8), (3, 'X', 7),
        (10, 'O', 7), (4, 'S', 7);
    INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, InOut) VALUES
        (10, 'O', 1, 1, 1.1, 0), (10, 'O', 1, 1, 1.2, 0), (2, 'O', 1, 1, 1.3, 0), (3, 'O', 2, 1, 1.4, 0),
        (1, 'O', 3, 1, 1.5, 0), (2, 'O', 3, 1, NULL, 0), (3, 'X', 1, 2.5, 1.6, 1), (4, 'S', 1, 1, 1.7, -1),
        (3, 'X', 2, NULL, 0, 1), (99, 'O', 12, 4, 1.8, NULL), (1, 'O', 12, 1, 0, 0), (4, 'S', 12, 6, 2, -1);
    -- A bonus and boxes move stock too.
    UPDATE StockTransactions SET Bonos = 1 WHERE Type = 'X' AND ItemCode = 1;
    UPDATE StockTransactions SET Price2 = 2, Equivalance = 6 WHERE Type = 'S' AND ItemCode = 12)";

// Puts the compared columns into one text in the order of the rows, so that a comparison covers
// the sorting as well as the values.
QString text(const Rows &rows)
{
    QStringList fields;
    for (const Row &row : rows) {
        for (const char *column : {"ItemRow", "ItemCode", "ItemName", "Price", "Balance", "LastPrice"})
            fields << valueText(row.value(column));
    }
    return fields.join('|');
}

Rows plainList(const QString &condition, const QString &order, bool localStock, const Header &document)
{
    // What the document's customer had of one item in documents of the same type. The join needs
    // code and type together: code 3 is an 'O' of customer 8 and also an 'X' of customer 7.
    const QString sold = "FROM StockTransactions S JOIN Header H ON H.Code = S.Code AND H.Type = S.Type "
                         "WHERE H.Customer = :T2 AND H.Type = :T3 AND S.ItemCode = T.ItemCode";
    // A line with a NULL InOut yields NULL, which sum skips. An item without lines has a NULL sum,
    // and the outer ifnull makes it 0.
    const QString stock = "ifnull((SELECT sum((ifnull(QTY, 0) + ifnull(Bonos, 0) + ifnull(Price2, 0) * "
                          "ifnull(Equivalance, 0)) * "
                          "InOut) FROM StockTransactions WHERE ItemCode = T.ItemCode), 0)";
    // One arg call fills all four places in a single pass; chained calls would take the %2 inside
    // LIKE '%2%' for a place too. LastPrice comes from the highest code: for customer 7's orders
    // of item 3 that is code 2 with a NULL price, so the item's own price, 3, stands. For item 12
    // it is 0, which is kept because 0 is not NULL.
    return database().rows(
        QStringLiteral(
            "SELECT rowid AS ItemRow, *, %1 AS Balance, ifnull((SELECT S.Price %2 AND S.Code = (SELECT "
            "max(S.Code) %2)), Price) AS LastPrice FROM Item T WHERE ItemCode IN (SELECT ItemCode FROM "
            "SalesManItemTarget) AND %3 ORDER BY %4")
            .arg(localStock ? stock : "Balance", sold, condition, order),
        {document.Customer, document.Type});
}

// A failing QCOMPARE returns from this function only, so the caller has to ask
// QTest::currentTestFailed() itself.
void compareLists()
{
    // A query that names no order is expected by Serial. Active <> -1 also drops a NULL Active, as
    // item 4 has, while the 0 of item 3 passes.
    const struct {
        ItemQuery query;
        const char *condition;
        const char *order = "Serial";
    } lists[] = {
        // As the last: its listing, kept from before the change, is read first.
        {{.order = ItemQuery::ByCodeDescending}, "Active <> -1", "ItemCode DESC"},
        {{.balance = ItemQuery::LocalStock}, "Active <> -1"},
        {{.withDeleted = true}, "1"},
        {ItemQuery::SeachAll(1), "Active <> -1 AND Category = 1"},
        {ItemQuery::ofManufacturer(2), "Active <> -1 AND Manifacturer = 2"},
        {ItemQuery::childrenOf(1), "Active <> -1 AND ParentItem = 1"},
        {ItemQuery::nameLike("A%"), "Active <> -1 AND ItemName LIKE 'A%'"},
        {ItemQuery::SearchLikeItemNameItemCode("%2%"), "Active <> -1 AND ItemCode LIKE '%2%'"},
        {{.order = ItemQuery::ByNameDescending}, "Active <> -1", "ItemName DESC"},
        {{.order = ItemQuery::ByCodeDescending}, "Active <> -1", "ItemCode DESC"},
    };
    // The last price depends on customer and type. Customer 8's orders hold item 2 alone, at 1.4;
    // customer 7's 'X' holds item 1 at 1.6 and item 2 at 0; his orders bring in the repeated
    // headers and lines.
    for (const Header &document : {Header{},
                                   {.Type = "O", .Customer = 8},
                                   {.Type = "X", .Customer = 7},
                                   {.Type = "O", .Customer = 7}}) {
        for (const auto &[query, condition, order] : lists) {
            const Rows listed = listItems(database(), query, document);
            const Rows plain = plainList(condition, order, query.balance == ItemQuery::LocalStock, document);
            QCOMPARE(text(listed), text(plain));
            // The cards screen's listing, which is kept between two changes.
            QList<double> codes;
            for (const Row &item : plain)
                codes.append(item.number("ItemCode"));
            // The codes are taken row by row from the plain list, so 12 is expected twice where
            // both of its rows are listed.
            QCOMPARE(listItemCodes(database(), query), codes);
            // The tiles' list, whose rows are kept between two changes.
            ItemQuery plainQuery = query;
            // Tiles keep the filter and the order of the query but carry neither balance nor last
            // price, so both are switched off for the list they are held against.
            plainQuery.balance = ItemQuery::NoBalance;
            plainQuery.withLastPrice = false;
            QCOMPARE(text(listTiles(database(), query)), text(listItems(database(), plainQuery, document)));
            // A tile reads its last price alone, as the list would have.
            for (const Row &item : listed)
                QCOMPARE(lastPriceOf(database(), item, document), item.number("LastPrice"));
        }
    }
}

} // namespace

class AssortmentTest : public QObject {
    Q_OBJECT
private slots:
    // The changes pile up in one database, and the lists are read after each. What a comparison
    // has cached is therefore out of date at the next change, and a change that goes unnoticed
    // shows up as a difference.
    void listsEqualThePlainQueriesAfterEveryChange()
    {
        TestData data;
        // VACUUM may renumber the rowids, which the lists give out as ItemRow. The final change
        // puts a new table under the old name.
        for (const QString &change : QStringList{
                 awkwardCompany,
                 "VACUUM",
                 "UPDATE Item SET Price = 9 WHERE ItemCode = 2",
                 "INSERT INTO SalesManItemTarget (ItemCode) VALUES (6)",
                 "DELETE FROM Header WHERE Code = 10",
                 "DELETE FROM StockTransactions",
                 // Each of these the copy follows row by row.
                 "INSERT INTO Item (ItemCode, ItemName, Active, Serial) VALUES (13, 'new', 1, 8);\n"
                 "INSERT INTO SalesManItemTarget (ItemCode) VALUES (13)",
                 "UPDATE Item SET ItemName = 'renamed', Category = 2 WHERE ItemCode = 1",
                 "DELETE FROM Item WHERE ItemCode = 4",
                 "other: UPDATE Item SET Price = 10 WHERE ItemCode = 6",
                 "undone: UPDATE Item SET Price = 11 WHERE ItemCode = 6",
                 "DELETE FROM Item",
                 awkwardCompany,
                 "ALTER TABLE Item RENAME TO Old;\nCREATE TABLE Item AS SELECT * FROM Old WHERE ItemCode > "
                 "2;\n"
                 "DROP TABLE Old",
             }) {
            if (change.startsWith("other: ")) {
                // Writes through a second connection to the same file, so the change does not pass
                // through database().
                Database(data.databasePath()).execute(change.sliced(7));
            } else if (change.startsWith("undone: ")) {
                // The lists are read inside the transaction too, and so are cached with price 11
                // for item 6. After the rollback the comparison below must find 10 again, the
                // price that the other connection wrote.
                QVERIFY_THROWS_EXCEPTION(DatabaseError, database().transaction([&] {
                    data.sql(change.sliced(8));
                    compareLists();
                    throw DatabaseError("undone");
                }));
            } else {
                data.sql(change);
            }
            compareLists();
            // Stops at the first change that made the lists differ and names it; otherwise the
            // loop would run on after a failure.
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(change));
        }
    }

    void aChangedItemIsCopiedAloneAndTheCopyFeedsTheFilters()
    {
        TestData data;
        // Items 1 to 600 alternate between categories 1 and 0, and the first 500 are the
        // salesman's. That makes 250 in each category, and 251 in category 0 once item 7 has moved
        // there.
        data.sql(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
                INSERT INTO Item (ItemCode, Category, Active) SELECT i, i % 2, 1 FROM n;
            INSERT INTO SalesManItemTarget (ItemCode) SELECT ItemCode FROM Item WHERE ItemCode <= 500;
            INSERT INTO Categories (Code, Name) VALUES (0, 'even'), (1, 'odd'))");
        cacheItemFilters(database());
        QCOMPARE(Connection::Categories.value(1).number("Cnt"), 250);
        data.sql("UPDATE Item SET Category = 0 WHERE ItemCode = 7");
        cacheItemFilters(database());
        QCOMPARE(Connection::Categories.value(0).number("Cnt"), 251);
        // The other rows kept their place in the copy.
        QCOMPARE(data.query("SELECT min(rowid), max(rowid), count(*) FROM temp.ItemFacts"), "1|601|600");
        // Item 7 left its old row and was added after the 600 others. A copy made anew would end
        // at row 600.
        QCOMPARE(data.query("SELECT ItemCode FROM temp.ItemFacts WHERE rowid = 601"), "7");
    }

    void aListFinishesWhatWasPreparedAhead()
    {
        TestData data;
        data.sql(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
                INSERT INTO Item (ItemCode, Active) SELECT i, 1 FROM n;
            INSERT INTO SalesManItemTarget (ItemCode) SELECT ItemCode FROM Item;
            INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, InOut) VALUES (1, 'O', 5, 3, -1))");
        // True means that work is left. The delete between the two calls changes the items while
        // they are being prepared.
        QVERIFY(prepareEntryLists(database()));
        data.sql("DELETE FROM Item WHERE ItemCode = 1");
        QVERIFY(prepareEntryLists(database()));
        // 600 items less the deleted one: what was copied before the delete must not bring item 1
        // back.
        QCOMPARE(listItems(database(), {}, {}).size(), 599);
        // Once the items are copied, the stock is made too.
        QVERIFY(!prepareEntryLists(database()));
        // The single line of item 5 gives 3 * -1 = -3.
        QCOMPARE(data.query("SELECT Balance FROM temp.LocalStock WHERE ItemCode = 5"), "-3");
    }
};

VENDARO_TEST_MAIN(AssortmentTest)
#include "AssortmentTest.moc"
