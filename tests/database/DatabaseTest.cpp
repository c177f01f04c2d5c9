// The connection, and the rules by which settings and cached lists are read.
#include "Assortment.h"
#include "Connection.h"
#include "DeviceSettings.h"
#include "ItemFilters.h"
#include "Numbers.h"
#include "ServiceAddress.h"
#include "TestData.h"

#include <QTest>

class DatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void valuesKeepTheirMeaningInATextColumn()
    {
        TestData data;
        // Whole numbers must lose their decimal part on the way into a text column: 123.0 has to
        // become '123', since a code stored as '123.0' would not match it as text. An unset number
        // becomes NULL, and true becomes '1'.
        for (const QVariant &value : Values{123.0, 2.5, unsetNumber, QString(), "", true})
            database().insert("Remarks", {value, "x"});
        // quote() puts text in quotation marks and writes NULL bare, so the two cannot be mistaken
        // for each other here.
        QCOMPARE(data.query("SELECT quote(Code) FROM Remarks"), "'123'\n'2.5'\nNULL\nNULL\n''\n'1'");
        QVERIFY(!database().rows("SELECT '' AS Code").first().text("Code").isNull());
    }

    void aFailedTransactionChangesNothing()
    {
        TestData data;
        // The first insert succeeds and the second has one value more than the table has columns,
        // so there is something to undo when the error comes.
        const auto failing = [] {
            database().insert("ItemQTY", {2});
            database().insert("ItemQTY", {3, "one too many"});
        };
        QVERIFY_THROWS_EXCEPTION(DatabaseError, database().transaction(failing));
        // The inner transaction takes back its own 2 and nothing else. The outer one catches the
        // error, goes on and commits its 1.
        database().transaction([&] {
            database().insert("ItemQTY", {1});
            QVERIFY_THROWS_EXCEPTION(DatabaseError, database().transaction(failing));
        });
        QCOMPARE(data.query("SELECT * FROM ItemQTY"), "1");
    }

    void readsTogetherLeaveNoTransactionOpen()
    {
        TestData data;
        // The second connection is the probe: a transaction left open on the first could block its
        // writes, or hide its rows from the query at the end.
        Database other(data.databasePath());
        database().reading([] { database().rows("SELECT * FROM Item"); });
        other.execute("INSERT INTO ItemQTY VALUES (1)");
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 database().reading([] { database().rows("SELECT * FROM Nowhere"); }));
        other.execute("INSERT INTO ItemQTY VALUES (2)");
        // Inside a transaction they are part of it, and do not end it.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, database().transaction([] {
            // If the reading ended the transaction it stands in, this 3 would be committed and
            // would outlive the error that follows.
            database().insert("ItemQTY", {3});
            database().reading([] { database().rows("SELECT * FROM ItemQTY"); });
            database().insert("ItemQTY", {4, "one too many"});
        }));
        QCOMPARE(data.query("SELECT * FROM ItemQTY"), "1\n2");
    }

    void valuesSortAsTheDatabaseSortsThem()
    {
        TestData data;
        // 9007199254740993 is 2^53 + 1, which a double cannot hold: compared as doubles, it and
        // its neighbour 9007199254740992.0 would tie. The INTEGER column turns '10' into a number,
        // while the other texts stay text and sort after the numbers, with the blobs last and NULL
        // first.
        data.sql(R"(CREATE TEMP TABLE Mixed (Number INTEGER);
            INSERT INTO Mixed VALUES (3), ('b'), (NULL), (2.5), (X'00'), (-1), ('é'), (9007199254740993),
                (9007199254740992.0), ('a'), ('ab'), (X''), (2), (NULL), (3.0), ('z'), ('10'), ('x'))");
        Rows stored = database().rows("SELECT rowid, Number FROM Mixed ORDER BY rowid");
        // The sort has to be stable, because equal values such as 3 and 3.0 or the two NULLs must
        // stay in rowid order, as the query below puts them.
        std::ranges::stable_sort(stored, sortsBefore, [](const Row &row) { return row.value("Number"); });
        QString sorted;
        for (const Row &row : stored)
            sorted += row.text("rowid") + ' ';
        QCOMPARE(sorted, data.query("SELECT group_concat(rowid, ' ') || ' ' FROM (SELECT rowid FROM Mixed "
                                    "ORDER BY Number, rowid)"));
    }

    void everyWriterMovesTheRevision()
    {
        TestData data;
        quint64 last = database().revision({"Item"});
        const auto moved = [&] { return std::exchange(last, database().revision({"Item"})) != last; };

        // The revision is asked for Item alone, so a write to another table must leave it as it
        // is.
        data.sql("INSERT INTO ItemQTY VALUES (1)");
        QVERIFY(!moved());
        // SQLite ignores case in table names, hence the small `item`. A DELETE without WHERE is a
        // case of its own, because SQLite may empty the table at once without reporting single
        // rows to an update hook.
        for (const char *write :
             {"INSERT INTO item (ItemCode) VALUES (1)", "UPDATE Item SET Price = 2", "DELETE FROM Item"}) {
            data.sql(write);
            QVERIFY2(moved(), write);
        }
        // A write by another connection to the file has to count as well.
        Database(data.databasePath()).execute("INSERT INTO Item (ItemCode) VALUES (2)");
        QVERIFY(moved());
        data.sql("DROP TABLE Item");
        QVERIFY(moved());
    }

    void switchesFollowTheirOwnReadingRules()
    {
        TestData data;
        // With 0 and then NULL in ModifyPrice, prices may be changed; with NULL and then 1 in
        // AddNewCustomers, customers may not be added. Once the table is empty both answers turn
        // round, so the two switches can share neither a reading rule nor a default.
        data.sql(
            R"(INSERT INTO SalesManGeneralSettings (ModifyPrice, AddNewCustomers) VALUES (0, NULL), (NULL, 1);
                    INSERT INTO Settings (ShowUnit2) VALUES (1), (0))");
        QVERIFY(mayModifyPrices(database()));
        QVERIFY(!mayAddCustomers(database()));
        QVERIFY(showsSecondUnit(database()));

        data.sql("DELETE FROM SalesManGeneralSettings");
        QVERIFY(!mayModifyPrices(database()));
        QVERIFY(mayAddCustomers(database()));
    }

    void theServiceAddressIsTheLastRows()
    {
        TestData data;
        // The cases run in order on one database, so rows added by one are still there in the next
        // until the DELETE. The blank at the end of 'B ' is kept, a NULL in the last row reads as
        // the text null, and a missing table gives the default instead of an error.
        const std::pair<QString, QString> cases[] = {
            {"INSERT INTO DeviceInfo (WSDl) VALUES ('A'), (''), ('B ')", "B "},
            {"INSERT INTO DeviceInfo (WSDl) VALUES ('')", defaultServiceAddress},
            {"INSERT INTO DeviceInfo (WSDl) VALUES (NULL)", "null"},
            {"DELETE FROM DeviceInfo", defaultServiceAddress},
            {"DROP TABLE DeviceInfo", defaultServiceAddress}};
        for (const auto &[change, address] : cases) {
            data.sql(change);
            QCOMPARE(serviceAddress(), address);
        }
    }

    void filtersCountTheItemsThatTheirListsShow()
    {
        TestData data;
        data.sql(
            R"(INSERT INTO Categories (Code, Name) VALUES (2, 'b'), (1, 'a'), (3, 'empty'), (4, 'deleted');
                    INSERT INTO Manifacturer (Code, Name) VALUES (9, 'm');
                    INSERT INTO Item (ItemCode, Category, Manifacturer, Active) VALUES
                        (1,1,9,1), (2,1,9,-1), (3,2,9,1), (4,1,9,1), (5,4,9,-1);
                    INSERT INTO SalesManItemTarget (ItemCode) VALUES (1), (1), (2), (4), (5))");
        // An item listed twice is counted once; a deleted one and another salesman's are not counted.
        cacheItemFilters(database());
        // Only category 1 is left: the item of category 2 is not among the salesman's, category 3
        // has none, and the item of category 4 is deleted. Category 1 counts items 1 and 4, since
        // item 2 is deleted, and the list for it must have the same length.
        QCOMPARE(Connection::Categories.size(), 1);
        QCOMPARE(Connection::Categories[0].integer("Cnt"), 2);
        QCOMPARE(Connection::Mani[0].integer("Cnt"), 2);
        QCOMPARE(listItems(database(), ItemQuery::SeachAll(1), {}).size(), 2);

        data.sql("UPDATE Item SET Active = -1 WHERE ItemCode = 4");
        cacheItemFilters(database());
        QCOMPARE(Connection::Categories[0].integer("Cnt"), 1);
    }
};

// Runs under a QCoreApplication, so the tests here cannot use windows. The moc file is included
// below because a class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(DatabaseTest)
#include "DatabaseTest.moc"
