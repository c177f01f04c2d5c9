// Every list and grid at the smaller size, holding the longest values that the company's data carries.
#include "Errands.h"
#include "Order.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "TestApp.h"

namespace {

/// Amounts of seven digits with four decimals, codes of nine digits, dates with their time and zone, and the
/// cheque of long numbers that the company sends.
const QString longestValues = R"(
    INSERT INTO WareHouses VALUES ('123456789', 'مستودع الزرقاء');
    INSERT INTO Customers (Code, Name, Telephone, Balance, MAXBalance, CheqBalance, Discount, WareHouse, Cash, Cheque)
        VALUES (123456789, 'سوبرماركت النور', '0795551234', 1209876.5322, 9209876.5322, 1209876.5322, 0, 123456789, 1, 1);
    INSERT INTO SalesManCustomers VALUES (3, 123456789, 1, 1, 1, 1, 1, 1, 1);
    INSERT INTO CTransactions VALUES ('123456789', 'فاتورة مبيعات', 123456789, '', 1209876.5322,
        '2026-12-21T00:00:00+03:00', 1);
    INSERT INTO ChequeTrans VALUES ('بنك المدينة', '0012345678901', 'الزرقاء', '1234567890', '2026-12-28T00:00:00+03:00',
        '2026-12-21T00:00:00+03:00', 1209876.5322, '', 123456789);
    INSERT INTO Aging VALUES (123456789, '2026-12-21T00:00:00+03:00', '2026-12-28T00:00:00+03:00', 1, 1209876.5322,
        1209876.5322, 1209876.5322, 1209876.5322, 1209876.5322);
    INSERT INTO Categories (Code, Name, Parent) VALUES (123456789, 'مشروبات', -1);
    INSERT INTO Manifacturer VALUES (123456789, 'ينابيع الوادي', NULL, 1);
    INSERT INTO Item (ItemCode, ItemName, Price, Category, Parent1, Active, Manifacturer, Serial, ParentItem, Balance,
        OutofStock, Box, ConsumerPrice, BarCode) VALUES (123456789, 'عصير برتقال طبيعي 1 لتر', 1209876.5322, 123456789,
        123456789, 1, 123456789, 1, '-1', 1209876.5322, 0, 24, 1209876.5322, '2000123456789');
    INSERT INTO SalesManItemTarget (ItemCode, TargetAmount) VALUES (123456789, 1209876.5322);
    INSERT INTO ItemTargets VALUES (123456789, 1);
    INSERT INTO Bonses VALUES (123456789, 1209876.5322, 1209876.5322);
    INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status, Discount, Tim, Remarks, Warehouse2) VALUES
        (123456789, 'O', 123456789, 'سوبرماركت النور', '10/03/2026', 0, 0, '08:00:00', '', 1),
        (123456789, 'X', 123456789, 'سوبرماركت النور', '10/03/2026', 0, 0, '08:00:00', '', 1),
        (123456789, 'S', 123456789, 'سوبرماركت النور', '10/03/2026', 0, 0, '08:00:00', '', 1),
        (123456789, 'C', 123456789, 'سوبرماركت النور', '10/03/2026', 0, 0, '08:00:00', '', 1),
        (123456789, 'P', 123456789, 'سوبرماركت النور', '10/03/2026', 0, 0, '08:00:00', '', 1),
        (123456789, 'V', 123456789, 'سوبرماركت النور', '10/03/2026', 0, 0, '08:00:00', '', 1);
    INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, Equivalance, LiNumber, Remarks,
        InOut) VALUES (123456789, 'O', 123456789, 1, 1, 1209876.5322, 0, 24, 1, '', 0),
        (123456789, 'X', 123456789, 1, 0, 1209876.5322, 0, 24, 1, '', 1),
        (123456789, 'S', 123456789, 1, 0, 1209876.5322, 0, 24, 1, '', -1),
        (123456789, 'C', 123456789, 1, 0, 1209876.5322, 0, 24, 1, '', 0);
    INSERT INTO TblTransactions (Code, Type, Amount, PaymentType, CheqNo, DueDate, Bank, Branch, Remarks) VALUES
        (123456789, 'P', 1209876.5322, 1, 123456789, '28/12/2026', '123456789', '123456789', ''))";

} // namespace

// One company of very long values is shown on every screen in three passes: through the customer's
// menu, by pushing each registered screen, and by typing a cheque. Only the cheque's amount is
// compared by value here; the other steps hand the screen to app.look() under a name of its own.
class LongestValuesTest : public QObject {
    Q_OBJECT
private slots:
    void everyListShowsThemWhole()
    {
        TestApp app(longestValues);
        // The customer's panes, and the screens that his menu opens.
        visitFirstCustomer(app);
        // Counted once while the menu is on show, since the loop leaves that screen on each turn.
        const int entries = app.count("LstItems");
        for (int entry = 0; entry < entries; ++entry) {
            // Each entry starts from the first screen and a new visit, so that nothing opened by
            // the entry before it lies underneath.
            app.application.navigator().popToFirst();
            visitFirstCustomer(app);
            app.tap(QStringLiteral("LstItems/%1").arg(entry));
            // Only some screens have this button. Where it is shown, it must be tapped for the
            // list to be filled before the look.
            if (app.shows("allitems"))
                app.tap("allitems");
            // The entry's number keeps the names apart when two entries open the same screen.
            app.look(QStringLiteral("longest-menu%1-%2").arg(entry).arg(app.screen()));
        }
        // Every screen, pushed for him.
        for (const ScreenId screen : ScreenRegistry::all()) {
            app.application.navigator().popToFirst();
            // Order::Ord is shared by all screens, and one of them may have changed it or left it.
            // It is filled anew on each turn so that every screen gets the same open order.
            Order::Ord = {};
            Order::Ord.Hdr = {.Code = 123456789,
                              .Type = "O",
                              .Customer = 123456789,
                              .Status = DocumentStatus::Open,
                              .CustName = "سوبرماركت النور"};
            StockTrans line;
            line.ItemCode = 123456789;
            line.ItemName = "عصير برتقال طبيعي 1 لتر";
            line.QTY = 1;
            line.Price = 1209876.5322;
            // Set by hand because the line does not come through the screens that work it out: one
            // piece at 1209876.5322, to two decimals.
            line.Total = 1209876.53;
            Order::Ord.Stock = {line};
            // Screens read different fields of this argument, so the name and the code are given
            // both ways, the code as text and as a number. PaymentsView, for one, is handed the
            // name in Cod further down.
            app.push(screen, {.Nam = "سوبرماركت النور", .Cod = "123456789", .value = 123456789});
            if (app.shows("allitems"))
                app.tap("allitems");
            app.look(QStringLiteral("longest-%1").arg(screen.name));
        }

        // A receipt's cheque line, as the salesman types it, less the customer's discount.
        app.sql("UPDATE Customers SET Discount = 2.5");
        // Changed only after both loops, so that the screens before this showed the customer with
        // a discount of 0.
        app.application.navigator().popToFirst();
        app.push(Screen::PaymentsView, {.Cod = "سوبرماركت النور", .value = 123456789});
        app.tap("chk");
        // The first pair is spelled out to fix the element type for the braces that follow. The
        // date is typed in three fields, each at two digits.
        for (const auto &[field, digits] : {std::pair{"TxtAmount", "1240899"},
                                            {"TxtCheckNo", "1234567890"},
                                            {"TxtBank", "123456789"},
                                            {"TxtBranch", "123456789"},
                                            {"TxtDays", "31"},
                                            {"TxtMonthes", "12"},
                                            {"TxtYears", "27"}})
            app.keyIn(field, digits);
        app.tap("CmdAdd");
        // 1240899 less 2.5 percent, which is 31022.475, leaves 1209876.525. The amount typed was
        // chosen so that the line still has seven digits before the point after the discount, and
        // three decimals.
        QCOMPARE(app.column("dataGrid", "amount").join(' '), "1209876.525");
        app.look("longest-PaymentsView-line");
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included after it.
VENDARO_TEST_MAIN(LongestValuesTest)
#include "LongestValuesTest.moc"
