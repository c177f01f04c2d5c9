// Stored documents and customers: each action checks, in its own transaction, what is stored now.
#include "Documents.h"
#include "CustomerRows.h"
#include "StoredDocuments.h"
#include "TestData.h"

#include <QTest>

namespace {

/// Order 1 of customer 7, with one line, in the state that the row asks for.
void storeOrder(const QString &state)
{
    // With nothing stored, the actions have to answer Gone.
    if (state == "gone")
        return;
    // Status is 1 for "sent" and 0 for "unsent".
    TestData::sql(QStringLiteral(R"(
        INSERT INTO Header (Code, Type, Customer, CustName, Status, Tim) VALUES (1, 'O', 7, 'x', %1, '09:00');
        INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price) VALUES (1, 'O', 5, 2, 10))")
                      .arg(state == "sent" ? 1 : 0));
}

// Gives "status|quantity" for each line. The left join keeps a header that has lost its lines, so
// a delete or a resave that did half its work would show.
const QString stored =
    "SELECT H.Status, L.QTY FROM Header H LEFT JOIN StockTransactions L USING (Code, Type)";

} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void eachActionFindsWhatIsStoredNow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("after");
        // Builds the row's name from action and state, and passes the result as an int because the
        // column was declared as one.
        const auto row = [](const char *state, const char *action, Stored result, const char *after) {
            QTest::addRow("%s, %s", action, state) << state << action << int(result) << after;
        };
        row("unsent", "reopen", Stored::Done, "0|2");
        // A sent order is refused by reopen, resave and delete, and stays "1|2". Only "mark"
        // changes it, by setting its status back to 0.
        row("sent", "reopen", Stored::Sent, "1|2");
        row("gone", "reopen", Stored::Gone, "");
        // The new line replaces the stored one: the quantity is 9, not 2 + 9, and there is no
        // second row.
        row("unsent", "resave", Stored::Done, "0|9");
        row("sent", "resave", Stored::Sent, "1|2");
        row("gone", "resave", Stored::Gone, "");
        row("unsent", "delete", Stored::Done, "");
        row("sent", "delete", Stored::Sent, "1|2");
        row("gone", "delete", Stored::Gone, "");
        row("sent", "mark", Stored::Done, "0|2");
        row("gone", "mark", Stored::Gone, "");
    }

    void eachActionFindsWhatIsStoredNow()
    {
        QFETCH(QString, state);
        QFETCH(QString, action);
        QFETCH(int, result);
        QFETCH(QString, after);
        TestData data;
        storeOrder(state);

        Stored done{};
        if (action == "reopen") {
            OrderClass opened;
            done = reopenDocument(database(), "O", 1, opened);
            // The order's line is handed over only when the document may be reopened; otherwise
            // `opened` stays empty.
            QCOMPARE(opened.Stock.size(), done == Stored::Done ? 1 : 0);
        } else if (action == "resave") {
            // `edit` says that the order is already stored under its code. Without it, the code is
            // taken as a proposal, as the next test shows.
            OrderClass changed{.edit = true, .Hdr = {.Code = 1, .Type = "O", .Customer = 7}};
            changed.Stock = {{.ItemCode = 5, .QTY = 9, .Price = 10}};
            done = storeDocument(database(), changed, changed.Hdr, "", "10:00");
        } else if (action == "delete") {
            done = deleteUnsent(database(), "O", 1);
        } else {
            done = markUnsent(database(), "O", 1);
        }
        QCOMPARE(int(done), result);
        QCOMPARE(data.query(stored), after);
    }

    void aNewDocumentDoesNotTakeAStoredOnesCode()
    {
        TestData data;
        storeOrder("unsent");
        // Proposes code 1, which customer 7's order already has. Storing must choose a free code
        // and write it back into this header, so that the caller goes on with 2.
        OrderClass second{.Hdr = {.Code = 1, .Type = "O", .Customer = 8}};
        second.Stock = {{.ItemCode = 6, .QTY = 3, .Price = 1}};
        QCOMPARE(int(storeDocument(database(), second, second.Hdr, "", "10:00")), int(Stored::Done));
        QCOMPARE(second.Hdr.Code, 2);
        QCOMPARE(data.query(
                     "SELECT Code, Customer, ItemCode FROM Header JOIN StockTransactions USING (Code, Type)"),
                 "1|7|5\n2|8|6");

        // Codes are counted by type: the first receipt gets 1 although orders 1 and 2 exist. The
        // same header stored again is a new document and gets 2.
        Header receipt{.Code = 1, .Type = "P", .Customer = 8};
        storeReceipt(database(), receipt, {{.Amount = 5}}, "10:00");
        storeReceipt(database(), receipt, {{.Amount = 6}}, "10:01");
        QCOMPARE(data.query("SELECT Code, Amount FROM TblTransactions"), "1|5\n2|6");
    }

    void aNewDocumentAdoptsNoLinesLeftWithoutAHeader()
    {
        // An earlier version's clearing of documents left lines behind.
        TestData data;
        data.sql(R"(INSERT INTO TblTransactions (Code, Type, Amount) VALUES (1, 'P', 300);
                    INSERT INTO StockTransactions (Code, Type, ItemCode, QTY) VALUES (3, 'O', 5, 9))");
        // The next code is one above the highest found for the type, and lines count even where no
        // header has their code: 1 gives 2 for 'P' and 3 gives 4 for 'O'. A type with nothing
        // stored starts at 1.
        QCOMPARE(NextDocumentCode(database(), "P"), 2);
        QCOMPARE(NextDocumentCode(database(), "O"), 4);
        QCOMPARE(NextDocumentCode(database(), "X"), 1);

        // Both documents propose exactly the codes that the leftover lines hold. Taking them would
        // add the old 300 to this receipt and the old 9 pieces to the order.
        Header receipt{.Code = 1, .Type = "P", .Customer = 8};
        storeReceipt(database(), receipt, {{.Amount = 50}}, "10:00");
        OrderClass order{.Hdr = {.Code = 3, .Type = "O", .Customer = 8}};
        order.Stock = {{.ItemCode = 6, .QTY = 3, .Price = 1}};
        storeDocument(database(), order, order.Hdr, "", "10:00");
        // The receipt has its own 50 alone. SQLite writes a real number into group_concat with its
        // decimal part, hence "50.0"; the order has no amounts and gives null.
        QCOMPARE(data.query("SELECT Code, Type, (SELECT group_concat(Amount) FROM TblTransactions T "
                            "WHERE T.Code = H.Code AND T.Type = H.Type) FROM Header H"),
                 "2|P|50.0\n4|O|null");
        // The old line stays under code 3, neither deleted nor moved.
        QCOMPARE(data.query("SELECT Code, ItemCode FROM StockTransactions ORDER BY rowid"), "3|5\n4|6");
    }

    void summariesGiveEachDocumentsCurrentCustomerAndValue()
    {
        TestData data;
        // Customer 7 has two rows and customer 8 a last row without a name, customer 9 has no row,
        // and order 4 has no customer at all. Order 6 has two headers, and the line of type 'X'
        // shares code 1 with an order to which it must not be added.
        data.sql(R"(
            INSERT INTO Customers (Code, Name) VALUES (7, 'قديم'), (7, 'الحالي'), (8, 'له اسم'), (8, NULL);
            INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status) VALUES
                (1, 'O', 7, 'مخزّن', '01/03/2026', 0), (2, 'O', 8, 'بلا اسم', '01/03/2026', 0),
                (3, 'O', 9, 'غائب', '01/03/2026', 0), (4, 'O', NULL, 'بلا رقم', '01/03/2026', 0),
                (5, 'O', 7, 'أُرسل', '01/03/2026', 1), (6, 'O', 7, 'قبل', '02/03/2026', 0),
                (6, 'O', 7, 'بعد', '02/03/2026', 0), (1, 'P', 7, 'قبض', '01/03/2026', 0);
            -- Second units count in both; a line without a price counts nothing; one document has none.
            INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, Price2, Equivalance) VALUES
                (1, 'O', 5, 2, 1.25, 1, 12), (1, 'O', 6, 1, NULL, 0, 0), (2, 'O', 5, 3, 0.5, NULL, NULL),
                (2, 'O', 6, 3, 0.25, NULL, NULL), (5, 'O', 5, 1, 1, 0, 0), (6, 'O', 5, 1, 4, 0, 0),
                (1, 'X', 5, 9, 9, 0, 0);
            INSERT INTO TblTransactions (Code, Type, Amount) VALUES (1, 'P', 50), (1, 'P', 25.5))");
        const auto summary = [](const Rows &documents) {
            QStringList shown;
            for (const Row &document : documents) {
                shown.append(QStringList{document.text("Code"), document.text("CustName"),
                                         document.text("CurrentName"), valueText(document.value("Total"))}
                                 .join('|'));
            }
            return shown.join('\n');
        };
        // Order 1 is worth (2 + 1 * 12) * 1.25 = 17.5, and order 2 is 1.5 + 0.75 = 2.25. The last
        // row of a customer gives the current name; if that is NULL or there is no row, the
        // header's own name serves. Order 5 is left out as sent, order 6 appears once by its later
        // header, and a document without lines has a null total, not 0.
        QCOMPARE(summary(unsentDocuments(database(), "O")), "1|مخزّن|الحالي|17.5\n"
                                                            "2|بلا اسم|بلا اسم|2.25\n"
                                                            "3|غائب|غائب|null\n"
                                                            "4|بلا رقم|بلا رقم|null\n"
                                                            "6|بعد|الحالي|4");
        // In first units alone, order 1 is worth 2 * 1.25 = 2.5. Sent documents belong to the day
        // as well, while order 6 is of the next day.
        QCOMPARE(summary(documentsOfDay(database(), "O", "01/03/2026", Units::First)),
                 "1|مخزّن|الحالي|2.5\n2|بلا اسم|بلا اسم|2.25\n3|غائب|غائب|null\n4|بلا رقم|بلا رقم|null\n"
                 "5|أُرسل|الحالي|1");
        // Here the newest comes first, sent or not.
        QCOMPARE(summary(documentsOfCustomer(database(), "O", 7, Units::Both)),
                 "6|بعد|الحالي|4\n5|أُرسل|الحالي|1\n1|مخزّن|الحالي|17.5");
        QCOMPARE(summary({documentSummary(database(), "O", 2, Units::Both)}), "2|بلا اسم|بلا اسم|2.25");
        // The value of a receipt comes from its amounts, 50 + 25.5 = 75.5, and not from stock
        // lines.
        QCOMPARE(summary(unsentDocuments(database(), "P")), "1|قبض|الحالي|75.5");
        QVERIFY(documentSummary(database(), "O", 10, Units::Both).isEmpty());
    }

    void aNewCustomersCodeIsUsedByNothingStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("code");
        const QString companys = "INSERT INTO Customers (Code, Sts) VALUES (101, 0), (102, 0);\n";
        QTest::newRow("nothing") << QString() << 700000.0;
        // Codes below the device's own range do not count, so 101 and 102 leave the first code at
        // 700000.
        QTest::newRow("the company's below the base") << companys << 700000.0;
        QTest::newRow("the company's above it") << "INSERT INTO Customers (Code) VALUES (700101)" << 700102.0;
        // Uploaded, then dropped by a data file, while his order waits.
        QTest::newRow("a document") << companys +
                                           "INSERT INTO Header (Code, Type, Customer) VALUES (1, 'O', 700000)"
                                    << 700001.0;
        // The highest code may stand in any of several tables, as text or as a number; the new
        // code is one above it.
        QTest::newRow("a receipt") << "INSERT INTO Header (Code, Type, Customer) VALUES (3, 'P', '700004')"
                                   << 700005.0;
        QTest::newRow("a photograph")
            << "INSERT INTO CustomerImages (CustomerCode) VALUES ('700005')" << 700006.0;
        QTest::newRow("a note") << "INSERT INTO MyCustomerNotes (Code, Customer) VALUES (1, '700007')"
                                << 700008.0;
        QTest::newRow("his aging") << "INSERT INTO Aging (CustomerCode) VALUES (700009)" << 700010.0;
        // Text codes are compared as numbers: '9' is not above 700101.
        QTest::newRow("codes as text") << "INSERT INTO Customers (Code) VALUES (700101);\n"
                                          "INSERT INTO Header (Code, Type, Customer) VALUES (2, 'O', '9')"
                                       << 700102.0;
    }

    void aNewCustomersCodeIsUsedByNothingStored()
    {
        // This local hides the query of the same name at the top of the file.
        QFETCH(QString, stored);
        QFETCH(double, code);
        TestData data;
        // Device number 7 puts the range for new customers at 700000.
        data.sql("UPDATE DeviceInfo SET ID = 7;\n" + stored);
        QCOMPARE(NewCustomerCode(database()), code);
    }

    void aCodeUnderWhichSomethingIsStoredIsTaken()
    {
        TestData data;
        data.sql("INSERT INTO Customers (Code, Name) VALUES (5, 'a');\n"
                 "INSERT INTO Header (Code, Type, Customer) VALUES (1, 'O', '700000');\n"
                 "INSERT INTO CustomerImages (CustomerCode) VALUES ('700001')");
        // Code 5 belongs to a customer. The other two have no customer row, but an order and a
        // photograph are stored under them, which a new customer would otherwise inherit.
        for (const double code : {5.0, 700000.0, 700001.0})
            QCOMPARE(addCustomer(database(), {{"Code", code}, {"Name", "b"}}), CustomerChange::CodeTaken);
        for (const double code : {700000.0, 700001.0})
            QCOMPARE(changeCustomer(database(), 5, {{"Code", code}}), CustomerChange::CodeTaken);
        // Code 9 is used by nothing, so the change goes through.
        QCOMPARE(changeCustomer(database(), 5, {{"Code", 9}}), CustomerChange::Done);
        QCOMPARE(addCustomer(database(), {{"Code", 700002}, {"Name", "b"}}), CustomerChange::Done);
        // The refused calls must have left no row behind, and the order must still carry its old
        // customer code.
        QCOMPARE(data.query("SELECT Code, Name FROM Customers ORDER BY Code"), "9|a\n700002|b");
        QCOMPARE(data.query("SELECT Customer FROM Header"), "700000");
    }

    void deletingACustomerKeepsOneMadeHereThatWaitsForUpload()
    {
        TestData data;
        // The company's row and one made on the device that has taken the same code.
        data.sql(
            R"(INSERT INTO Customers (Code, Name, Sts, Sync) VALUES (9, 'من الشركة', 0, 0), (9, 'جديد', 1, 1),
                        (9, 'أُرسل', 1, 0))");
        // Of the three rows with code 9, the one with Sts 1 and Sync 1 stays; the company's row
        // and the one already uploaded go.
        deleteCustomer(database(), 9);
        QCOMPARE(data.query("SELECT Name FROM Customers"), "جديد");
    }
};

QTEST_GUILESS_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
