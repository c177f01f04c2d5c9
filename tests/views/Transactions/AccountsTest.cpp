// The customer's panes, the notes, the address book and the stored documents.
#include "Errands.h"
#include "StandInServer.h"
#include "TestApp.h"

namespace {

// The rows hold the awkward cases that the tests rely on: 1900 as an empty date, two cheques with
// one number, a balance for customer 99 who does not exist, an order of the deleted customer 55, a
// line for the unknown item 404, and a return that shares code 1 with an order.
const char *const company = R"(
    INSERT INTO Customers (Code, Name, Telephone, Balance, Sts, X, Y) VALUES
        (7, 'بقالة النور', '0795551234', 1250.5, 0, 31.95, 35.91), (12, 'سوبرماركت الأمل', '065551200', 80, 1, 0, 0);
    INSERT INTO WareHouses VALUES (2, 'مخزن الزرقاء');
    INSERT INTO SalesManCustomers (Customer) VALUES (7), (12);
    INSERT INTO CTransactions VALUES (31, 'سند قبض', 7, '', -200, '2026-02-20T00:00:00', 1), (30, 'فاتورة مبيعات', 7, '', 1450.5, '2026-01-05', 1),
        (1, 'رصيد افتتاحي', 7, '', 0, '01/01/1900 00:00', 1), (9, 'x', 12, '', 1, '', 1);
    INSERT INTO ChequeTrans VALUES ('العربي', '550012', '14', '8802', '2026-04-01', '2026-03-01', 300, '', 7),
        ('الإسكان', '550012', '14', '8801', '01/01/1900', '2026-02-01', 12.5, '', 7);
    INSERT INTO Aging VALUES (7, '20/02/2026', '05/01/2026', 1, 1000, 500, 0, 500, 0), (12, '', '', 1, 80, 0, 0, 0, 80), (99, '', '', 1, 1, 1, 1, 1, 1);
    INSERT INTO Item (ItemCode, ItemName, Serial, Active, Price) VALUES (1, 'زيت زيتون 1 لتر', 1, 1, 10);
    INSERT INTO SalesManItemTarget (ItemCode) VALUES (1);
    INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status, Discount, Tim, Remarks) VALUES
        (1, 'O', 7, 'النور', '10/03/2026', 0, 5, '08:00:00', 'التسليم صباحاً'), (2, 'O', 55, 'زبون محذوف', '10/03/2026', 1, 0, '', ''),
        (3, 'O', 7, 'النور', '09/03/2026', 0, 0, '', ''), (1, 'X', 7, 'النور', '10/03/2026', 0, 0, '', '');
    INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, Equivalance, LiNumber, Remarks) VALUES
        (1, 'O', 1, 2, 0, 10, 1, 12, 1, ''), (1, 'O', 404, 3, 1, 1.15, 0, 0, 2, ''), (1, 'X', 1, 1, 0, 10, 0, 0, 1, ''))";

// One column of a list on a single line. An empty cell leaves nothing between the bars, so
// "|144.6" means two rows, the first without a value.
QString shown(TestApp &app, const char *role, const char *list = "partiesGrid")
{
    return app.column(list, role).join('|');
}

/// From the list entry screen: one more of the item that has no row, then checkout.
void changeAndSave(TestApp &app)
{
    app.tap("OpenCartView");
    app.tap("CmdQTyPlus");
    app.tap("OpenChecoutView");
    app.tap("CmdSave");
}

} // namespace

// The tests reach each screen by taps, as a user would, and then compare the list with the stored
// rows. Where a change touches several tables, breakTable makes one statement fail to show that
// nothing was half done, and mend lets the same action succeed afterwards.
class AccountsTest : public QObject {
    Q_OBJECT
private slots:
    void theAccountPanesShowThisCustomersRows()
    {
        TestApp app(company);
        visitFirstCustomer(app);
        chooseFromMenu(app, "كشف حساب");
        // Oldest first, with dates in one form. The opening balance has the date 1900, which is
        // shown as empty, and the time of day is cut off.
        QCOMPARE(shown(app, "dat"), "|2026-01-05|2026-02-20");
        QCOMPARE(shown(app, "total"), "0|1450.5|-200");
        app.look("StatementOfAccount");
        chooseFromMenu(app, "كشف الشيكات");
        // The two columns are joined without a separator: "1|2", then "|2026-04-01", because the
        // first cheque's due date is 1900 and stays blank.
        QCOMPARE(shown(app, "psts") + shown(app, "dueDate"), "1|2|2026-04-01");
        app.look("ChequeTrans");
        chooseFromMenu(app, "رصيد التعمير");
        QCOMPARE(shown(app, "balance"), "1000");
        app.look("Agein");
        chooseFromMenu(app, "آلة حاسبة");
        app.look("View8");

        app.tap("Ext");
        app.tap("OpenAllAging");
        // The 1250.5 is the balance stored with the customer, not the 1000 of his Aging row. Code
        // 99 has no customer and is left out.
        QCOMPARE(shown(app, "balance"), "80|1250.5");
        app.look("AllAging");
        app.tap("CmdHome");
        app.tap("OpenaddressBook");
        app.look("addressBook");
        // A code typed on an Arabic keyboard finds the customer too.
        for (const char *code : {"2", "\u0662"}) {
            app.type("TxtName", code);
            // Code 12 followed by the count 1. Customer 7 has a 2 in his telephone number and is
            // still not found.
            QCOMPARE(shown(app, "code", "Lst") + app.text("LblCount"), "121");
        }
    }

    void notesBelongToTheirCustomer()
    {
        TestApp app(company);
        // Without the table the first note can be stored only if the application creates it again.
        app.sql("DROP TABLE MyCustomerNotes");
        app.tap("OpenMyNotes");
        app.type("TxtNote", "اجتماع المندوبين يوم الخميس\n");
        app.back();
        visitFirstCustomer(app);
        chooseFromMenu(app, "ملاحظات الزبون");
        app.type("TxtNote", "يفضّل التسليم صباحاً");
        // The double tap adds one note, not two. A text of blanks alone, further down, cannot be
        // added at all.
        app.doubleTap("CmdAdd");
        QCOMPARE(app.count("Lst"), 1);
        app.type("TxtNote", "  ");
        QVERIFY(!app.isEnabled("CmdAdd"));
        // The note from the home menu belongs to customer 0, the one written on the customer's
        // page to 7. The codes count up from 0 across both.
        QCOMPARE(app.query("SELECT Code, Dat, Customer FROM MyCustomerNotes"),
                 "0|10/03/2026|0\n1|10/03/2026|7");
        app.look("CustomerNotesView");
        app.tap("Ext");
        app.tap("OpenMyNotes");
        app.look("MyNotes");
        // The second tap of a double tap lands on the note that has moved into the deleted one's place.
        app.doubleTap("Lst/0/CmdDelete");
        QCOMPARE(shown(app, "code", "Lst"), "1");
    }

    void aNewCodeTakesEverythingOfTheCustomerAlong()
    {
        TestApp app(company);
        app.sql("INSERT INTO MyCustomerNotes VALUES (1, '', '', 7);\nINSERT INTO CustomerImages VALUES (7, "
                "'', 0);\nINSERT INTO CTransactions (Account, Amount) VALUES ('7', 77.25);\n"
                "INSERT INTO ChequeTrans (checkSource, Amount) VALUES ('7', 300);\n"
                "INSERT INTO Aging (CustomerCode, Balance91) VALUES (7, 10)");
        const QString account = "SELECT (SELECT count(*) FROM CTransactions WHERE Account = '%1'), "
                                "(SELECT count(*) FROM ChequeTrans WHERE checkSource = '%1'), "
                                "(SELECT count(*) FROM Aging WHERE CustomerCode = %1)";
        // Counted before the change, so that the same numbers can be demanded under the new code.
        const QString debt = app.query(account.arg(7));
        visitFirstCustomer(app);
        app.tap("CmdEdit");
        app.look("EditCustomersView");
        // In turn: empty, no number, a fraction, zero, too large, and the code of the other
        // customer. None of them may change a stored code.
        for (const char *refused : {"", "x", "7.5", "0", "1e20", "12"}) {
            app.type("TxtCode", refused);
            app.tap("CmdSave");
            QCOMPARE(app.query("SELECT Code FROM Customers"), "7\n12");
        }
        app.type("TxtCode", "70");
        app.tap("ClearTxtTelephone");
        app.tap("ClearTxtAddress0");
        app.tap("Lst2/1");
        // The save now fails at the photographs, one of several tables that carry the code. The
        // customer must keep code 7 then, or his rows would be split between two codes.
        app.breakTable("UPDATE", "CustomerImages");
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT Code FROM Customers"), "7\n12");
        app.mend();
        app.tap("CmdSave");

        QCOMPARE(app.text("LblCustomerCode"), "70");
        QCOMPARE(app.query("SELECT Code, WareHouse FROM Customers"), "70|2\n12|1");
        // Cleared boxes are stored empty, not as NULL, which would be uploaded as "null".
        QCOMPARE(app.query("SELECT typeof(Telephone), typeof(Address) FROM Customers WHERE Code = 70"),
                 "text|text");
        // Adding 0 turns codes stored as text into numbers, so that UNION merges equal ones. The 7
        // is gone from the four tables, while 12 and the deleted customer's 55 are untouched.
        QCOMPARE(
            app.query(
                "SELECT Customer + 0 FROM Header UNION SELECT Customer FROM SalesManCustomers UNION "
                "SELECT Customer + 0 FROM MyCustomerNotes UNION SELECT CustomerCode + 0 FROM CustomerImages"),
            "12\n55\n70");
        // His debt goes with him.
        QCOMPARE(app.query(account.arg(70)), debt);
        QCOMPARE(app.query(account.arg(7)), "0|0|0");
        app.tap("CmdEdit");
        app.tap("cmddelete");
        QCOMPARE(app.screen(), "VendaroHomeView");
        QCOMPARE(app.query("SELECT Code FROM Customers"), "12");
    }

    void theDayBrowserDeletesAndMarksUnsent()
    {
        TestApp app(company);
        // A second row for customer 7, which must not make his return appear twice in the list.
        app.sql("INSERT INTO Customers (Code, Name) VALUES (7, 'بقالة النور')");
        app.tap("OpenAllOrders");
        // The spinner turned by hand lists the day that it shows.
        app.tap("CmdDayDown");
        QCOMPARE(app.text("TxtDate") + " " + shown(app, "code"), "09/03/2026 3");
        app.tap("CmdDayUp");
        QCOMPARE(shown(app, "name"), "النور|زبون محذوف");
        // Order 1 is 2 x 10 + 3 x 1.15 = 23.45, so this list leaves out boxes, bonus and discount.
        // Order 2 has no lines and shows an empty total.
        QCOMPARE(shown(app, "total"), "23.45|");
        app.look("AllOrders");
        app.tap("partiesGrid/1");
        // Order 2 has been sent, so it can be neither changed nor deleted until it is marked
        // unsent.
        QVERIFY(!app.shows("CmdEdit") && !app.shows("Cmdd"));
        app.tap("CmdMarkUnsent");
        QCOMPARE(app.query("SELECT Status FROM Header WHERE Code = 2"), "0");
        app.back();
        app.tap("CmdPreviousDay");

        app.tap("OpenAllReturnsView");
        QCOMPARE(shown(app, "name"), "بقالة النور");
        app.tap("partiesGrid/0");
        // Deleting a return removes its lines and its header together. When the lines cannot be
        // deleted, the header must stay.
        app.breakTable("DELETE", "StockTransactions");
        app.tap("Cmdd");
        app.tap("CmdConfirm");
        QCOMPARE(app.query("SELECT count(*) FROM Header WHERE Type = 'X'"), "1");
        app.mend();
        app.tap("Cmdd");
        app.tap("CmdConfirm");
        QCOMPARE(app.query("SELECT Type FROM Header UNION SELECT Type FROM StockTransactions"), "O");
        QCOMPARE(shown(app, "code"), "3");
    }

    void aStoredOrderLeftWithoutLinesIsDeletedOnlyWhenAsked()
    {
        TestApp app(company);
        const QString stored = "SELECT count(*) FROM Header WHERE Type = 'O' AND Code = 1";
        app.tap("OpenAllOrders");
        app.tap("partiesGrid/0");
        app.tap("CmdEdit");
        // Inside the day browser too, the back action asks before it leaves the change.
        app.back();
        QVERIFY(app.shows("ConfirmExit"));
        app.tap("CmdCancel");
        app.tap("OpenCartView");
        // The order has two lines, so two removals empty it.
        app.tap("CmdRemove");
        app.tap("Lst/0");
        app.tap("CmdRemove");
        app.tap("OpenChecoutView");
        // An order without lines cannot be saved. Deleting it is a separate action with its own
        // question, and cancelling that keeps the stored order.
        QVERIFY(!app.isEnabled("CmdSave"));
        QVERIFY(app.text("LblNotice").startsWith("لم يبق في الطلبية أصناف"));
        app.look("ChecoutView-nolines");
        app.tap("CmdDelete");
        app.tap("CmdCancel");
        QCOMPARE(app.query(stored), "1");
        app.tap("CmdDelete");
        app.tap("CmdConfirm");
        QCOMPARE(app.query(stored) +
                     app.query("SELECT count(*) FROM StockTransactions WHERE Type = 'O' AND Code = 1"),
                 "00");
        QCOMPARE(app.message(), "تم حذف الطلبية رقم 1.");
    }

    void aStoredOrderIsChangedUnderItsOwnCode()
    {
        TestApp app(company);
        const QString lines =
            "SELECT ItemCode, QTY, Price2 FROM StockTransactions WHERE Type = 'O' AND Code = 1";
        app.sql("UPDATE Settings SET ShowUnit2 = 1");
        app.tap("OpenAllOrders");
        app.tap("partiesGrid/0");
        // Here the boxes count: (1 x 12 + 2) x 10 = 140, and 3 x 1.15 = 3.45 for item 404. That
        // item is unknown, so its code stands in for the name.
        QCOMPARE(app.text("TxtTotal"), "143.45");
        QCOMPARE(shown(app, "itemName", "Lst"), "زيت زيتون 1 لتر|404");
        app.look("DetailStockView");
        app.tap("CmdEdit");
        QVERIFY(!app.shows("OpenOrdersView"));
        changeAndSave(app);
        QCOMPARE(app.screen(), "AllOrders");
        QCOMPARE(app.query(lines), "404|4|0\n1|2|1");
        app.tap("Ext");

        visitFirstCustomer(app);
        chooseFromMenu(app, "سجل الطلبيات");
        // The earlier save raised item 404 from 3 to 4 pieces, so the total is 140 + 4.60. Order 3
        // has no lines and comes first with an empty total.
        QCOMPARE(shown(app, "total"), "|144.6");
        app.look("CustomerHistoryView");
        app.tap("partiesGrid/1");
        // The document's own page counts its boxes, as the history lists it.
        QCOMPARE(app.text("TxtTotal"), "144.6");
        app.look("CustomerDetailedView");
        app.tap("TbDash/CmdEdit");
        QCOMPARE(app.screen(), "ListViewTab");
        changeAndSave(app);
        QCOMPARE(app.query(lines), "404|5|0\n1|2|1");
        // Two saves must not reset what the header already held: the discount, the time and the
        // unsent status.
        QCOMPARE(app.query("SELECT Discount, Tim, Status FROM Header WHERE Type = 'O' AND Code = 1"),
                 "5|08:00:00|0");
    }

    void theMapShowsTilesAndItsMarker()
    {
        TestApp app(company);
        visitFirstCustomer(app);
        app.tap("OpenLocationView");
        QTest::qWait(100);
        // No server is attached yet, so the map stays at its wide view and says nothing about it.
        QCOMPARE(app.property("Map", "zoom"), 3);
        QCOMPARE(app.message(), "");
        app.tap("OpenGPSImageView");
        app.look("GPSImageView");

        StandInServer server;
        server.attach(database());
        app.tap("OpenGPSView");
        app.waitUntil([&] { return app.property("Map", "markerCount") == 1; });
        QCOMPARE(app.property("Map", "zoom"), 18);

        const QPointF middle = QRectF({}, app.item("Map")->size()).center();
        // Takes a fresh picture at each call and reads the colour at a point given in the map's
        // own coordinates.
        const auto colourAt = [&](QPointF point) {
            return app.picture().pixelColor(app.item("Map")->mapToScene(point).toPoint());
        };
        const QColor marker = colourAt(middle);
        const QColor ground("#F1F5F5");
        // The marker is there before the tiles. Two points near opposite corners are watched, the
        // second at 95 percent of width and height, and the wait ends when both have lost the bare
        // ground colour.
        app.waitUntil([&] { return colourAt({5, 5}) != ground && colourAt(middle * 1.9) != ground; });
        app.drag("Map", {middle, middle + QPointF(50, 20), middle + QPointF(100, 40)});
        // The marker started in the middle and must have moved by the full drag of 100 by 40, in
        // step with the map.
        QCOMPARE(colourAt(middle + QPointF(100, 40)), marker);
        QTest::qWait(200);
        app.look("GPSView");
    }
};

VENDARO_TEST_MAIN(AccountsTest)
#include "AccountsTest.moc"
