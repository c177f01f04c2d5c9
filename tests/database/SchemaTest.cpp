// The file's format, and bringing older files up to date.
#include "Schema.h"
#include "TestData.h"

#include <QTest>

namespace {

// Gives one row for each schema object, sorted by name, so the order in which the tables were
// created does not matter. An INTEGER column Code with default 0 reads "Code INTEGER=0"; without a
// default, ifnull leaves out the "=" part instead of turning the whole column into null.
const char *const shapes = R"(
    SELECT m.name || ': ' || group_concat(c.name || ' ' || upper(c.type) || ifnull('=' || c.dflt_value, ''), ', ')
    FROM sqlite_master m LEFT JOIN pragma_table_info(m.name) c GROUP BY m.name ORDER BY m.name)";

// Trimmed because a final newline in the file has no counterpart in the query's result. A file
// that cannot be opened reads as empty, so the comparison fails.
QString expectedShapes()
{
    QFile file(TEST_FOLDER "/format.txt");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

// Each test brings a TestData database into some state, lets BuildDB work on it and then queries
// what is left. The states run from untouched, through missing columns and a leftover renamed
// table, to a table that cannot be converted.
class SchemaTest : public QObject {
    Q_OBJECT
private slots:
    void aNewFileHasTheFormatAndTheDefaultRows()
    {
        TestData data;
        QCOMPARE(BuildDB(database()), "Done");
        // Compared as lists, so that a failure names the first line that differs instead of
        // printing two long texts.
        QCOMPARE(data.query(shapes).split('\n'), expectedShapes().split('\n'));
        QCOMPARE(data.query("SELECT * FROM WareHouses"), "1|المحزن الرئيسي");
        QCOMPARE(data.query("SELECT * FROM Settings"), "0|2|0||0|0|0|0|0|3|0|0|0|160|null|0");
        QCOMPARE(data.query("SELECT * FROM SalesManGeneralSettings"), "1|0|0|0|0|0|0|1|0|0|0|0|0|1");
        QCOMPARE(data.query("SELECT * FROM DeviceInfo"), "1|||1|1|1|1|0|1");
    }

    void anOlderFileIsUpgradedWithItsRows()
    {
        TestData data;
        // The rows are chosen to be easy to lose: two identical items, a blob that starts with a
        // zero byte, and an explicit NULL that must not turn into a default.
        data.sql(R"(INSERT INTO Item (ItemCode, Picture) VALUES (7, x'00ff'), (7, x'00ff');
                    INSERT INTO Customers (Code, Discount, WareHouse) VALUES (3, 5, NULL);
                    INSERT INTO StockTransactions (Code, QTY) VALUES (1, 2.5);
                    UPDATE Settings SET VAT = 16)");
        // Every entry holds exactly one space, which is replaced: "Item SPrice1" gives "ALTER
        // TABLE Item DROP COLUMN SPrice1".
        for (const QString added : {"Item SPrice1", "Item SPrice2", "Item SPrice3", "Item SPrice4",
                                    "Item SPrice5", "Item ExternalCode", "Customers PriceList",
                                    "Settings ChooseItemsRep", "StockTransactions ShowInReport"})
            data.sql("ALTER TABLE " + QString(added).replace(" ", " DROP COLUMN "));

        QCOMPARE(BuildDB(database()), "Done");
        QCOMPARE(data.query(shapes), expectedShapes());
        // A restored ExternalCode takes the row's ItemCode, here 7, while a restored price starts
        // at 0.
        QCOMPARE(data.query("SELECT ItemCode, hex(Picture), SPrice5, ExternalCode FROM Item"),
                 "7|00FF|0|7\n7|00FF|0|7");
        QCOMPARE(data.query("SELECT Code, Discount, WareHouse, PriceList FROM Customers"), "3|5|null|0");
        QCOMPARE(data.query("SELECT QTY, ShowInReport FROM StockTransactions"), "2.5|1");
        QCOMPARE(data.query("SELECT VAT, ChooseItemsRep FROM Settings"), "16|0");
    }

    void aRebuildKeepsEveryValueAndAStartCopiesNothing()
    {
        TestData data;
        data.sql("INSERT INTO Item (ItemCode, SPrice1, ExternalCode) VALUES (1, 9.5, 'EXT'), (2, 0, '')");
        // SQLite raises this number with every change of the schema, so an equal number shows that
        // no table was created, renamed or dropped.
        const QString version = data.query("PRAGMA schema_version");
        BuildDB(database());
        QCOMPARE(data.query("PRAGMA schema_version"), version);

        UpdateDb(database(), Rebuild::Always);
        // 'EXT' survives the forced rebuild, but the empty ExternalCode of item 2 is filled with
        // its ItemCode.
        QCOMPARE(data.query("SELECT SPrice1, ExternalCode FROM Item"), "9.5|EXT\n0|2");
    }

    void aLeftoverTableGivesItsRowsBack_data()
    {
        QTest::addColumn<QString>("sinceThen");
        QTest::addColumn<QString>("codes");
        // Only two columns, so the table needs a rebuild as well as the leftover rows.
        const QString create = "CREATE TABLE Customers (Code INTEGER, Name TEXT);\n";
        // With no statement to follow, only the renamed table exists.
        QTest::newRow("stopped after the rename") << ""
                                                  << "1\n1\n2";
        // Both tables hold the same three rows. They must not be added up to six, yet the two
        // equal rows with code 1 must both stay.
        QTest::newRow("stopped after the copy")
            << create + "INSERT INTO Customers SELECT Code, Name FROM _Customers_old_20141209"
            << "1\n1\n2";
        QTest::newRow("worked on since") << create + "INSERT INTO Customers VALUES (3, 'c')"
                                         << "1\n1\n2\n3";
    }

    void aLeftoverTableGivesItsRowsBack()
    {
        QFETCH(QString, sinceThen);
        QFETCH(QString, codes);
        TestData data;
        // The NULL name matters because in SQL NULL = NULL is not true: rows matched with a plain
        // "=" would bring customer 2 back twice.
        data.sql(R"(INSERT INTO Customers (Code, Name) VALUES (1, 'a'), (1, 'a'), (2, NULL);
                    ALTER TABLE Customers RENAME TO _Customers_old_20141209)");
        data.sql(sinceThen);

        QCOMPARE(BuildDB(database()), "Done");
        QCOMPARE(data.query("SELECT Code FROM Customers"), codes);
        QCOMPARE(data.query(shapes), expectedShapes());
    }

    void aFailedRebuildIsReportedAndLeavesTheTableWhole()
    {
        TestData data;
        // The new Item shares no column with the expected one, so its row has nowhere to go.
        data.sql(R"(DELETE FROM DeviceInfo;
                    DROP TABLE Item;
                    CREATE TABLE Item (Unknown);
                    INSERT INTO Item VALUES ('kept'))");
        QVERIFY(BuildDB(database()).startsWith("-----"));
        QCOMPARE(data.query("SELECT * FROM Item"), "kept");
        // The default row is back although Item failed, so one bad table does not stop the rest of
        // the work.
        QCOMPARE(data.query("SELECT count(*) FROM DeviceInfo"), "1");
    }
};

QTEST_GUILESS_MAIN(SchemaTest)
#include "SchemaTest.moc"
