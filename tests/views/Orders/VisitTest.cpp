// Finding a customer, the visit, the dashboard, and adding customers.
#include "Connection.h"
#include "CustomerDashBoardView.h"
#include "CustomerRows.h"
#include "DocumentExit.h"
#include "NewCompany.h"
#include "Order.h"
#include "Payment.h"
#include "Screen.h"
#include "TestApp.h"

#include <QInputMethodEvent>
#include <QQuickWindow>

namespace {

// The last statement has no closing semicolon, so a test that adds rows starts its own SQL with
// one. The rows are uneven on purpose of the checks below: 450 belongs to warehouse 99 and has no
// SalesManCustomers row, while 404 has such a row but no Customers row.
const QString company = R"(
    UPDATE DeviceInfo SET ID = 3;
    INSERT INTO WareHouses VALUES (2, 'مستودع الزرقاء');
    INSERT INTO Customers (Code, Name, Telephone, Balance, Email, X, Y, Cash, Cheque, MAXBalance, CheqBalance,
        Address, Discount, WareHouse) VALUES
        (120, 'سوبرماركت الأمل', '0795550120', 1250.755, 'amal@example.com', 31.95391, 35.91063, 1, 0, 5000, 320.5,
            'عمّان، شارع الجامعة', 5, 2),
        (7, 'بقالة النور', '', 0, '', 0, 0, 1, 1, 0, 0, '', NULL, 1),
        (9, 'Market 12', '', 18, '', 0, 0, 1, 1, 0, 0, '', 0, 1),
        (450, 'بلا مستودع', '', 0, '', 0, 0, 1, 1, 0, 0, '', 0, 99);
    INSERT INTO SalesManCustomers VALUES (3, 120, 1, 0, 0, 1, 0, 0, 0), (3, 7, 0, 2, 1, 1, 0, 0, 0),
        (3, 9, 0, 0, 0, 0, 0, 0, 0), (3, 404, 1, 1, 1, 1, 1, 1, 1);
    INSERT INTO Aging (CustomerCode, Balance6190, Balance91) VALUES (120, 10, 40), (7, 10, NULL))";

// Ordering by rowid shows the order of insertion, so a visit that is deleted and written anew
// moves behind the others even if its code is lower.
const QString visits = "SELECT Code, Customer FROM Header WHERE Type = 'V' ORDER BY rowid";

// Joins the codes in the order shown, so one comparison checks content, order and duplicates. An
// empty list gives an empty string.
QString listed(TestApp &app)
{
    return app.column("Lst", "code").join(' ');
}

// Looks the row up by its whole text, so "طلبية" does not hit "طلبية جدول". A text that is not in
// the menu gives row -1.
void choose(TestApp &app, const QString &entry)
{
    app.tap(QStringLiteral("LstItems/%1").arg(app.column("LstItems", "txt").indexOf(entry)));
}

// Rows count from 0 and the unfiltered list reads 7 9 120 450, so row 2 is customer 120. Opening
// him from the list also starts visit 1, which the tests on visits and documents rely on.
void visitAmal(TestApp &app)
{
    app.tap("OpenCustomerView");
    app.tap("Lst/2");
}

} // namespace

// Each slot builds its own TestApp from the company data, so the rows one test changes do not
// reach the next. Order::Ord, Payment::Pay and the Connection members are static and outlive a
// TestApp, so they are compared only after the test has opened something that sets them.
class VisitTest : public QObject {
    Q_OBJECT
private slots:
    void theListNarrowsByNameOrCode()
    {
        TestApp app(company);
        app.tap("OpenCustomerView");
        // Also the one whose warehouse the company does not list.
        QCOMPARE(listed(app), "7 9 120 450");
        app.look("CustomerView");
        // "12" finds 9 by its name, Market 12, and 120 by its code. "MARKET" shows that case does
        // not matter, and the text with a quote must be searched for literally and so finds
        // nothing.
        for (const auto &[text, codes] :
             {std::pair{"12", "9 120"}, {"MARKET", "9"}, {"' OR 1 --", ""}, {"النور", "7"}}) {
            app.type("TxtName", text);
            QCOMPARE(listed(app), codes);
        }
        // The count follows the filter: the last text tried leaves customer 7 alone.
        QCOMPARE(app.text("LblCount"), "1");

        // Nor twice where the company lists a warehouse twice.
        app.sql("INSERT INTO SalesManGeneralSettings (AddNewCustomers) VALUES (0), (1);\n"
                "INSERT INTO WareHouses VALUES (1, 'المخزن الرئيسي')");
        // The filter still holds, so row 0 is customer 7. Coming back shows the whole list again,
        // read with the rows just inserted.
        app.tap("Lst/0");
        app.back();
        QCOMPARE(listed(app), "7 9 120 450");
        QVERIFY(!app.shows("CmdAdd") && !app.shows("CmdAdd2"));
    }

    /// A name is found by its digits in either script, as typed on either keyboard.
    void digitsFindCustomersInEitherScript()
    {
        // 130 needs a SalesManCustomers row too, because the address book lists the salesman's own
        // customers and would leave him out as it does 450.
        TestApp app(company + R"(;
            INSERT INTO Customers (Code, Name, WareHouse) VALUES (130, 'بقالة ٥٥ الحديثة', 2);
            INSERT INTO SalesManCustomers (SalesMan, Customer) VALUES (3, 130))");
        for (const char *list : {"OpenCustomerView", "OpenaddressBook"}) {
            app.tap(list);
            // The stored name has the digits ٥٥ and is found by 55 as well. In the other
            // direction, ١٢ finds the stored "Market 12" and the code 120.
            for (const auto &[text, codes] :
                 {std::pair{"٥٥", "130"}, {"بقالة ٥٥", "130"}, {"بقالة 55", "130"}, {"١٢", "9 120"}}) {
                app.type("TxtName", text);
                QCOMPARE(listed(app), codes);
            }
            app.tap("CmdHome");
        }
    }

    // The seven flags of a SalesManCustomers row start with Saturday. The test clock stands at
    // 10/03/2026, a Tuesday, whose flag is 1 for 7 and 120, so these two are listed first. 404 is
    // flagged on all days but never appears, having no Customers row.
    void theRouteListsTheDaysFlaggedOne()
    {
        TestApp app(company);
        app.tap("OpenMyRoute");
        QCOMPARE(listed(app), "7 120");
        app.look("MyRoute");
        // Sunday stays empty although 7 has a 2 there, since only a 1 puts a customer on the
        // route. TxtFriday0 lists the salesman's customers whatever their flags; 9 has none set.
        // Saturday comes last because the colours and the tap below depend on it being chosen.
        for (const auto &[day, codes] :
             {std::pair{"TxtSun", ""}, {"TxtFriday0", "7 9 120"}, {"TxtMon", "7"}, {"TxtSat", "120"}}) {
            app.tap(day);
            QCOMPARE(listed(app), codes);
        }
        QCOMPARE(app.property("TxtSat", "color").value<QColor>(), QColor(0xF41E08));
        QCOMPARE(app.property("TxtMon", "color").value<QColor>(), QColor(0x6AEC54));
        app.look("MyRoute-chosen");

        // Row 0 of the Saturday list is 120. After going back the route shows the current day
        // again, not the day chosen before.
        app.tap("Lst/0");
        QCOMPARE(app.query(visits), "1|120");
        QVERIFY(Connection::AllowOrders);
        app.back();
        QCOMPARE(listed(app), "7 120");
    }

    void closingReplacesOnlyThisCustomersOpenVisit()
    {
        TestApp app(company);
        visitAmal(app);
        QCOMPARE(app.query("SELECT * FROM Header"),
                 "1|V|120|10/03/2026||09:30:15|0|1|1|1|سوبرماركت الأمل|1|0|XC|0|0|09:30:15|0|0|1|1");
        // Two rows that closing must leave alone: an open visit of another customer, and an order
        // of the same customer with the same code 1 as his visit.
        app.sql("INSERT INTO Header (Code, Type, Customer) VALUES (2, 'V', 7), (1, 'O', 120)");

        // Closing removes the open visit and inserts the closed one. With the insert failing, the
        // removal must not last either: the visit is still there and the dashboard stays open for
        // another try.
        app.breakTable("INSERT", "Header");
        app.tap("Ext");
        QCOMPARE(app.screen(), "CustomerDashBoardView");
        QCOMPARE(app.query(visits), "1|120\n2|7");
        app.mend();

        // 600 seconds take 09:30:15 to 09:40:15. The closed visit has code 0 and carries the
        // closing time in both time columns.
        app.clock.time = app.clock.time.addSecs(600);
        app.tap("Ext");
        QCOMPARE(app.screen(), "VendaroHomeView");
        QCOMPARE(app.query("SELECT * FROM Header WHERE Code = 0"),
                 "0|V|120|10/03/2026||09:40:15|0|1|1|1|سوبرماركت الأمل|1|0|XC|0|0|09:40:15|0|0|1|1");

        // A dashboard that no visit opened, as after a change from the day browser, records none.
        app.push(Screen::CustomerDashBoardView, customerRecord("", 120));
        app.tap("Ext");
        QCOMPARE(app.screen(), "VendaroHomeView");
        QCOMPARE(app.query(visits), "2|7\n0|120");
        QCOMPARE(app.query("SELECT count(*) FROM Header WHERE Type = 'O'"), "1");

        // Nor does it touch a visit that a stopped process left open, on another day.
        app.sql("INSERT INTO Header (Code, Type, Customer, Dat) VALUES (3, 'V', 120, '09/03/2026')");
        // The date is part of what identifies the visit to close: the row of 09/03/2026 keeps its
        // code 3 while the clock stands at 10/03/2026.
        app.push(Screen::CustomerDashBoardView, customerRecord("", 120));
        app.tap("Ext");
        QCOMPARE(app.query(visits), "2|7\n0|120\n3|120");
    }

    // Compares customers whose data differ. 120 has 40 in Balance91 and gets the red flag; 7 has
    // only the 10 in Balance6190 and gets the yellow one. The last menu entry changes its picture
    // for 120, who has a note.
    void theDashboardShowsTheCustomer()
    {
        TestApp app(company + ";\nINSERT INTO MyCustomerNotes VALUES (1, 'x', '', 120)");
        visitAmal(app);
        app.look("CustomerDashBoardView");
        QCOMPARE(app.text("TXtBalance"), "1250.755");
        // The item name occurs twice, so the path picks the one inside TbDash, which shows
        // MAXBalance rather than Balance.
        QCOMPARE(app.text("TbDash/TXtBalance"), "5000");
        QCOMPARE(app.property("CmdAlert", "source"), "assets/flag_red.png");
        QCOMPARE(app.property("PicCheq", "source"), "assets/remove.png");
        QCOMPARE(app.column("LstItems", "img").last(), "assets/inbox_into.png");
        QVERIFY(app.isEnabled("TxtSat") && !app.isEnabled("CkSun"));

        app.back();
        app.tap("Lst/0");
        QCOMPARE(app.property("CmdAlert", "source"), "assets/flag_yellow.png");
        QCOMPARE(app.column("LstItems", "img").last(), "assets/inbox.png");
        // The Sunday flag of customer 7 is 2. That is enough to enable the box here, although the
        // route lists only customers flagged 1.
        QVERIFY(app.isEnabled("CkSun"));

        // 404 has no Customers row, so the name comes from the record handed over, the balance
        // falls back to 0.00 and there is nothing to edit.
        app.push(Screen::CustomerDashBoardView, customerRecord("غير مسجل", 404));
        QCOMPARE(app.text("LblCustomer"), "غير مسجل");
        QCOMPARE(app.text("TXtBalance"), "0.00");
        QVERIFY(!app.shows("CmdEdit"));
    }

    void theMenuSelectsThePanes()
    {
        TestApp app(company);
        visitAmal(app);
        TabbedNavigator *panes = app.view<CustomerDashBoardView>()->panes();
        // Rows 0 to 6 start documents and rows 7 to 15 select panes. Pane numbers do not follow
        // the menu order: row 7 opens pane 3, row 8 pane 1 and row 15 pane 8. Moving a menu row or
        // a pane means changing this list.
        int row = 7;
        for (const int pane : {3, 1, 4, 9, 6, 0, 10, 11, 8}) {
            app.tap(QStringLiteral("LstItems/%1").arg(row++));
            QCOMPARE(panes->selectedIndex(), pane);
        }
        choose(app, "ردود المرجعات");
        QVERIFY(app.shows("LblEmptyPane"));

        choose(app, "بطاقة الزبون");
        app.tap("CmdEdit");
        QVERIFY(app.shows("EditCustomersView"));
        app.look("CustomerDashBoardView-edit");
        app.resize(Driver::smallScreen);
        QVERIFY(app.item("TbDash")->width() >= 690 && app.item("TbDash")->height() >= 380);
    }

    // Runs the document entries twice: on a dashboard pushed directly, where rows 0 to 6 are
    // disabled and tapping them leads nowhere, and on one reached through the customer list, where
    // each opens its screen.
    void theMenuStartsDocumentsOnceTheListWasShown()
    {
        TestApp app(company + ";\nINSERT INTO Header (Code, Type) VALUES (41, 'O'), (5, 'X')");
        app.push(Screen::CustomerDashBoardView, customerRecord("", 120));
        // They would do nothing, and say so by their look.
        QVERIFY(!app.isEnabled("LstItems/0") && app.isEnabled("LstItems/7"));
        app.look("CustomerDashBoardView-novisit");
        for (int row = 0; row < 7; ++row)
            app.tap(QStringLiteral("LstItems/%1").arg(row));
        QCOMPARE(app.screen(), "CustomerDashBoardView");
        app.back();

        visitAmal(app);
        const struct {
            const char *entry, *screen, *type;
            int code, entryMode;
        } cases[] = {
            {"طلبية جدول", "gridView", "O", 42, 2}, {"طلبية محاذاه", "ListViewTab", "O", 42, 1},
            {"طلبية", "ItemView", "O", 42, 0},      {"تعداد", "Counting", "C", 1, 4},
            {"العروض", "gridView", "O", 42, 3},     {"مردود مبيعات", "ListViewTab", "X", 6, 3},
            {"دفعات", "PaymentsView", "X", 6, 3},
        };
        // A new document takes the highest code of its type plus one: 41 gives 42 for O, 5 gives 6
        // for X, and C has no rows and starts at 1. The O code stays 42 because each order is left
        // unsaved. Payments fill Payment::Pay instead, so the last case expects the values of the
        // return before it; keep these two in this order.
        for (const auto &expected : cases) {
            choose(app, expected.entry);
            QCOMPARE(app.screen(), expected.screen);
            QCOMPARE(Order::Ord.Hdr.Type, expected.type);
            QCOMPARE(Order::Ord.Hdr.Code, expected.code);
            QCOMPARE(Order::Ord.Hdr.Discount, 5);
            QCOMPARE(Connection::ActiveIndex, expected.entryMode);
            // The back action asks of a document as the back button does.
            app.back();
            // Not each of these screens asks before it is left, so the question is confirmed only
            // where it appears.
            if (app.shows("ConfirmExit"))
                app.tap("CmdConfirm");
            QCOMPARE(app.screen(), "CustomerDashBoardView");
        }
    }

    void aRenameIsStoredOnlyWhenTicked()
    {
        TestApp app(company);
        visitAmal(app);
        app.tap("LblCustomer");
        QCOMPARE(app.property("TxtChangeName", "selectedText"), "سوبرماركت الأمل");
        app.look("CustomerDashBoardView-rename");
        app.tap("CmdOkName0");
        app.tap("CmdOkName");
        // Without the tick the new name applies to documents only: the next order carries it,
        // while the customer card keeps the stored name and the dashboard returns to it after the
        // order.
        app.type("TxtChangeName", "فرع 2");
        app.tap("CmdOkName");
        QCOMPARE(app.text("TbDash/TxtName"), "سوبرماركت الأمل");
        choose(app, "طلبية");
        QCOMPARE(Order::Ord.Hdr.CustName, "فرع 2");
        app.back();
        app.tap("CmdConfirm");
        QCOMPARE(app.text("LblCustomer"), "سوبرماركت الأمل");

        // Blanks are no name, whether stored or not.
        app.tap("LblCustomer");
        // The first pass runs unticked and the second ticked. The tap at the end of each pass
        // leaves the box unticked again, so the single tap before saving O'Neil ticks it.
        for (int ticked = 0; ticked < 2; ++ticked) {
            app.type("TxtChangeName", "   ");
            app.tap("CmdOkName");
            QCOMPARE(app.message(), "أدخل اسم الزبون.");
            QVERIFY(app.shows("TxtChangeName"));
            app.tap("ck");
        }
        // Neither pass may change the stored name or the name in the last order.
        QCOMPARE(app.query("SELECT Name FROM Customers WHERE Code = 120") + " " + Order::Ord.Hdr.CustName,
                 "سوبرماركت الأمل فرع 2");

        app.type("TxtChangeName", "O'Neil");
        app.tap("ck");
        app.tap("CmdOkName");
        QCOMPARE(app.text("TbDash/TxtName"), "O'Neil");
        QCOMPARE(app.query("SELECT Code FROM Customers WHERE Name = 'O''Neil'"), "120");
    }

    void theQuickAddStoresOnlyAFreeNumber()
    {
        TestApp app(company);
        app.tap("OpenCustomerView");
        app.tap("CmdAdd");
        QCOMPARE(app.text("TxtCustCode"), "300000");
        app.type("TxtCName", "دكان الحي");
        app.type("TxtTel", "079");
        // Picks the second warehouse, which is the 2 near the end of the stored row; the full
        // form, where none is picked, stores 1 there.
        app.tap("Lst1/1");
        // The customer edit's rule: a whole number from 1 up that a real can hold with its successor.
        for (const char *code : {"", "12x", "120", "0", "-4", "1.5", "12345678901234567"}) {
            app.type("TxtCustCode", code);
            app.tap("CmdSave");
            QVERIFY(app.shows("LblRefusal"));
        }
        app.type("TxtCustCode", "");
        app.tap("CmdSave");
        QCOMPARE(app.text("LblRefusal"), "أدخل رقم الزبون.");
        app.look("CustomerView-add");

        // These are the Arabic-Indic digits of 300005, which must be stored as that number.
        app.type("TxtCustCode", "\u0663\u0660\u0660\u0660\u0660\u0665");
        // A new customer needs rows in both Customers and SalesManCustomers. When the second
        // insert fails, the first must be undone, so the count stays at 4 and the same form can be
        // saved again.
        app.breakTable("INSERT", "SalesManCustomers");
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT count(*) FROM Customers"), "4");
        app.mend();

        app.tap("CmdSave");
        QCOMPARE(app.text("LblCustomerCode"), "300005");
        QCOMPARE(app.query("SELECT * FROM Customers WHERE Sts = 1"),
                 "300005|دكان الحي|079|0||0|0|1|1|XQza|1|0||1||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|0|2|0");
        QCOMPARE(app.query("SELECT * FROM SalesManCustomers WHERE Customer > 404"), "3|300005|0|0|0|0|0|0|0");
        // Saving opens the dashboard but starts no visit. That happens only when he is later
        // opened from the list, at the end of this test.
        QCOMPARE(app.query(visits), "");
        QCOMPARE(NewCustomerCode(database()), 300006);

        // Uploaded, and the company no longer lists his warehouse: he and the others of it stay listed.
        app.sql("UPDATE Customers SET Sync = 0 WHERE Code = 300005;\n"
                "DELETE FROM WareHouses WHERE Code = 2");
        app.back();
        QCOMPARE(app.screen(), "CustomerView");
        QCOMPARE(listed(app), "7 9 120 450 300005");
        app.look("CustomerView-warehouseDropped");
        app.tap("CmdHome");
        // Warehouse 1 is now listed twice, which must not double its customers. 450 is missing
        // from the address book for want of a SalesManCustomers row, not because of his warehouse:
        // 120 and 300005 have lost theirs and still appear.
        app.sql("INSERT INTO WareHouses VALUES (1, 'المخزن الرئيسي')");
        app.tap("OpenaddressBook");
        QCOMPARE(listed(app), "7 9 120 300005");
        app.tap("CmdHome");
        app.tap("OpenCustomerView");
        app.type("TxtName", "الحي");
        QCOMPARE(listed(app), "300005");
        app.tap("Lst/0");
        QCOMPARE(app.screen(), "CustomerDashBoardView");
        QCOMPARE(app.query(visits), "1|300005");
    }

    void aWordBeingComposedIsStoredAsShown()
    {
        TestApp app(company);
        app.tap("OpenCustomerView");
        app.tap("CmdAdd");
        app.type("TxtCName", "بقالة ");
        // The event holds only preedit text, which the box shows but does not yet count as its
        // text. Saving has to commit it first, or only the typed word before it would be stored.
        QInputMethodEvent composing("السلام", {});
        QCoreApplication::sendEvent(app.window().focusObject(), &composing);
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT Name FROM Customers WHERE Sts = 1"), "بقالة السلام");
    }

    void theFormStoresTheFirmWithItsSignatures()
    {
        TestApp app(company);
        app.tap("OpenCustomerView");
        app.tap("CmdAdd2");
        // Each box receives its own name as text, so a value written to the wrong column shows up
        // in the row compared below.
        for (const QString box :
             {"CompanyName", "CompanyTel", "CompanyAddress", "CompanyType", "RegNo", "CompanyId",
              "ManagerName", "City", "Fax", "Mobile", "Auth1", "Id1", "Auth2", "Id2", "SignName"})
            app.type("Txt" + box, box);
        app.tap("ClearTxtFax");
        app.tap("OpCCWithDriver");
        // Only Sign0 is drawn on. Its picture ends up in Sign2, which is therefore longer than the
        // blank one in Sign1.
        app.drag("Sign0", {{20, 20}, {90, 70}, {160, 30}});
        app.look("NewCompany");

        app.breakTable("INSERT", "SalesManCustomers");
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT count(*) FROM Customers"), "4");
        app.mend();

        // The pointer is fetched while the form is still the current view. Saving a second time
        // through it must add nothing: the queries below still find a single customer and a single
        // assignment.
        auto *form = app.view<NewCompany>();
        app.tap("CmdSave");
        form->save();
        QCOMPARE(app.text("LblCustomer"), "CompanyName");
        QCOMPARE(
            app.query(
                "SELECT length(Sign2) > length(Sign1), substr(Sign1, 1, 5) FROM Customers WHERE Sts = 1"),
            "1|iVBOR");
        // The picture data is replaced with single letters so that the whole row can be compared.
        app.sql("UPDATE Customers SET Sign1 = 'a', Sign2 = 'b'");
        QCOMPARE(app.query("SELECT * FROM Customers WHERE Sts = 1"),
                 "300000|CompanyName|CompanyTel|0||0|0|0|0|0|1|0||1|CompanyAddress|0|CompanyType|RegNo|"
                 "CompanyId|ManagerName|City||Mobile|2|Auth1|Id1|Auth2|Id2|a|b|1|0|1|0");
        QCOMPARE(app.query("SELECT * FROM SalesManCustomers WHERE Customer > 404"), "3|300000|0|0|0|0|0|0|0");
    }

    void aSavedFormIsFinished()
    {
        TestApp app(company);
        app.tap("OpenCustomerView");
        app.tap("CmdAdd2");
        // An empty form is left at once; one that holds a name only when the salesman says so.
        app.back();
        app.tap("CmdAdd2");
        app.tap("CmdSave");
        QCOMPARE(app.screen(), "NewCompany");
        app.type("TxtCompanyName", "مخبز الريف");
        app.back();
        QVERIFY(app.shows("ConfirmExit"));
        app.look("NewCompany-leave");
        app.tap("CmdCancel");
        // CmdBack brings up the question again, and the back action then closes the question
        // rather than the form, so the typed name is still there.
        app.tap("CmdBack");
        app.back();
        QCOMPARE(app.text("TxtCompanyName"), "مخبز الريف");
        app.tap("CmdSave");
        QCOMPARE(app.screen(), "CustomerDashBoardView");
        // Back from the dashboard leads to the customer list: the saved form is no longer on the
        // way and cannot be saved again.
        app.back();
        QCOMPARE(app.screen(), "CustomerView");
        QCOMPARE(app.query("SELECT Name FROM Customers WHERE Sts = 1"), "مخبز الريف");
    }

    // At 12345678901234568 doubles are 2 apart, so adding 1 gives the same number and the proposed
    // code is already taken. The save must then refuse, keep the form with its text and store
    // nothing.
    void aFormWithoutAFreeCodeIsKept()
    {
        // Beyond what a real counts exactly, the next code is the largest one itself.
        TestApp app(company + ";\nINSERT INTO Customers (Code, Name) VALUES (12345678901234568.0, 'بعيد')");
        app.tap("OpenCustomerView");
        app.tap("CmdAdd2");
        app.type("TxtCompanyName", "مخبز الريف");
        app.tap("CmdSave");
        QCOMPARE(app.screen(), "NewCompany");
        QVERIFY(app.message().contains("مستخدم"));
        app.look("NewCompany-codeTaken");
        QCOMPARE(app.text("TxtCompanyName"), "مخبز الريف");
        QCOMPARE(app.query("SELECT count(*) FROM Customers WHERE Sts = 1"), "0");
    }

    void everyScreenOfACustomerTakesHisNewCode()
    {
        TestApp app(company);
        visitAmal(app);
        // A second dashboard of the same customer lies on top of the first. The code is changed in
        // the upper one, and going back checks that the lower one has taken it over too.
        app.push(Screen::CustomerDashBoardView, customerRecord("سوبرماركت الأمل", 120));
        choose(app, "بطاقة الزبون");
        app.tap("CmdEdit");
        app.type("TxtCode", "900");
        app.tap("CmdSave");
        QCOMPARE(app.text("LblCustomerCode"), "900");
        app.back();
        QCOMPARE(app.screen(), "CustomerDashBoardView");
        QCOMPARE(app.text("LblCustomerCode"), "900");
        choose(app, "دفعات");
        QCOMPARE(Payment::Pay->Hdr.Customer, 900);
        app.back();
        choose(app, "طلبية");
        QCOMPARE(Order::Ord.Hdr.Customer, 900);
        app.back();
        app.tap("CmdConfirm");
        // His visit went along with him, and ends under his new code.
        app.tap("Ext");
        QCOMPARE(app.query("SELECT Code, Customer FROM Header WHERE Type = 'V'"), "0|900");
        app.push(Screen::CustomerDashBoardView, customerRecord("سوبرماركت الأمل", 900));

        // Deleted, he gets no new document.
        app.sql("DELETE FROM Customers WHERE Code = 900");
        choose(app, "طلبية");
        QCOMPARE(app.screen(), "CustomerDashBoardView");
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class, for its meta-object code to be built.
VENDARO_TEST_MAIN(VisitTest)
#include "VisitTest.moc"
