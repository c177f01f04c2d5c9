// Taking a receipt and depositing its cash.
#include "Order.h"
#include "Screen.h"
#include "TestApp.h"
#include "Uploader.h"

namespace {

// The customer's discount of 2.5 percent decides the amounts expected below, such as 97.5 stored
// for 100 paid.
struct ReceiptApp : TestApp {
    ReceiptApp() : TestApp("INSERT INTO Customers (Code, Name, Discount) VALUES (7, 'بقالة النور', 2.5)")
    {
        // Ord is shared beyond one app, so each new app sets it again.
        Order::Ord.Hdr.Warehouse2 = 3;
        push(Screen::PaymentsView, {.Cod = "بقالة النور", .value = 7});
    }

    // A test types TxtNoPayment only after this call, since the tap on chk sets the count back to
    // one. The number keyed as 0555 reads back as 555, and the year 27 is stored as 2027.
    void fillCheque()
    {
        tap("chk");
        for (const auto &[field, digits] : {std::pair{"TxtAmount", "200"},
                                            {"TxtCheckNo", "0555"},
                                            {"TxtBank", "12"},
                                            {"TxtBranch", "4"},
                                            {"TxtDays", "31"},
                                            {"TxtMonthes", "12"},
                                            {"TxtYears", "27"}})
            keyIn(field, digits);
    }
};

} // namespace

class ReceiptTest : public QObject {
    Q_OBJECT
private slots:
    void noMoneyIsTakenForNobody()
    {
        ReceiptApp app;
        app.push(Screen::PaymentsView, {.Cod = "بقالة النور", .value = 900});
        QCOMPARE(app.message(), "لا يوجد على الجهاز زبون لهذا السند.");
        app.keyIn("TxtAmount", "100");
        app.tap("CmdAdd");
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT count(*) FROM Header") + app.query("SELECT count(*) FROM TblTransactions"),
                 "00");

        // Two receipts are open, the constructor's and the one for customer 900, so it takes two
        // steps back to reach the dashboard.
        app.tap("CmdBack");
        app.tap("CmdBack");
        app.tap("OpenDeposit");
        app.tap("Cmd");
        QCOMPARE(app.message(), "لا نقد ينتظر الإيداع.");
    }

    void cashAndChequesAreStoredOrNothingIs()
    {
        ReceiptApp app;
        // Neither an empty receipt nor an empty amount is taken, and each says why.
        app.tap("CmdSave");
        QCOMPARE(app.message(), "أضف دفعة إلى السند أولاً، ثم احفظه.");
        app.tap("CmdAdd");
        QCOMPARE(app.text("TxtError") + " " + QString::number(app.count("dataGrid")), "أدخل المبلغ أولاً. 0");
        app.keyIn("TxtAmount", "100");
        app.tap("CmdAdd");
        app.fillCheque();
        app.type("TxtNoPayment", "3");
        app.tap("CmdAdd");
        QVERIFY(!app.shows("Grp"));

        // The payments' table refuses the insert, and the 0 in Header shows that no receipt is
        // left there without its lines. The second CmdSave then stores the same receipt without
        // anything being entered again.
        app.breakTable("INSERT", "TblTransactions");
        app.tap("CmdSave");
        QCOMPARE(app.text("c1"), "broken");
        QCOMPARE(app.query("SELECT count(*) FROM Header"), "0");
        app.mend();
        app.tap("CmdSave");

        QCOMPARE(app.screen(), "VendaroHomeView");
        QCOMPARE(app.query("SELECT * FROM Header"),
                 QString("1|P|7|10/03/2026||%1|0|1|1|1|بقالة النور|1|0||0|0|09:30:15|0|0|1|3")
                     .arg(app.clock.time.toMSecsSinceEpoch()));
        // Each amount is stored less 2.5 percent, and a count of 3 repeats the full cheque: three
        // times 195, not three thirds of it. Due dates are 30 days apart rather than a calendar
        // month, so 31/12/2027 leads to 30/01/2028 and then 29/02/2028.
        QCOMPARE(app.query("SELECT * FROM TblTransactions"), "1|P|97.5|0|0||0|0||-1|1\n"
                                                             "1|P|195|1|555|31/12/2027|12|4||-1|1\n"
                                                             "1|P|195|1|555|30/01/2028|12|4||-1|1\n"
                                                             "1|P|195|1|555|29/02/2028|12|4||-1|1");
    }

    void aReceiptWithPaymentsIsLeftOnlyWhenAsked()
    {
        ReceiptApp app;
        // Without a payment there is nothing to lose, so back leaves at once.
        app.back();
        QCOMPARE(app.screen(), "VendaroHomeView");

        app.push(Screen::PaymentsView, {.Cod = "بقالة النور", .value = 7});
        app.keyIn("TxtAmount", "100");
        // A cancelled keypad gives the field back what it held, also after a clear.
        app.keyIn("TxtAmount", "", "KeyCancel");
        QCOMPARE(app.text("TxtAmount"), "100");
        app.fillCheque();
        app.type("TxtNoPayment", "3");
        app.tap("CmdAdd");
        QCOMPARE(app.count("dataGrid"), 3);
        app.back();
        QVERIFY(app.shows("ConfirmExit"));
        app.look("PaymentsView-leave");
        app.tap("CmdCancel");
        app.tap("CmdBack");
        QVERIFY(app.shows("ConfirmExit"));
        // With the question open, back only closes it: the screen stays, and its third line still
        // holds 195.
        app.back();
        QCOMPARE(app.screen() + " " + app.text("dataGrid/2/amount"), "PaymentsView 195");
        app.back();
        app.tap("CmdConfirm");
        QCOMPARE(app.screen(), "VendaroHomeView");
        QCOMPARE(app.query("SELECT count(*) FROM Header"), "0");
    }

    void aBadLineIsRefusedWithItsReason()
    {
        ReceiptApp app;
        app.fillCheque();
        // Each case spoils one field of a complete cheque and then puts in a good value, so the
        // next refusal can come only from its own field. The month 2 fails because the day is
        // still 31, and 2147483648 is one more than a 32-bit int holds. The good values stay in
        // the form and make the cheques added further down, which have no cheque number.
        const struct {
            QString field, bad, good, reason;
        } cases[] = {{"TxtAmount", "0", "5", "المبلغ"},         {"TxtMonthes", "2", "1", "تاريخ"},
                     {"TxtYears", "2013", "2222", "تاريخ"},     {"TxtDays", "32", "5", "تاريخ"},
                     {"TxtCheckNo", "2147483648", "", "الشيك"}, {"TxtBranch", "2147483648", "1", "الفرع"}};
        for (const auto &each : cases) {
            app.keyIn(each.field, each.bad);
            app.tap("CmdAdd");
            QVERIFY2(app.text("TxtError").contains(each.reason), qPrintable(each.field));
            app.keyIn(each.field, each.good);
        }
        app.type("TxtNoPayment", "121");
        app.tap("CmdAdd");
        QVERIFY(app.text("TxtError").contains("120"));
        QCOMPARE(app.count("dataGrid"), 0);

        app.tap("TxtDays");
        // No OK is tapped after the 9, yet no Calculator is left open, and the due dates below
        // show the day still at 5.
        app.keys("9");
        QVERIFY(!app.shows("Calculator"));
        app.type("TxtNoPayment", "2");
        // The two lines come from this tap on the message, as CmdAdd is not tapped again.
        app.tap("TxtError");
        QCOMPARE(app.column("dataGrid", "dueDate"), QStringList({"05/01/2222", "04/02/2222"}));
        app.fillCheque();
        app.tap("TxtAmount");
        app.type("TxNumbers", "12.50\n");
        QCOMPARE(app.text("TxtAmount"), "12.5");
        app.look("PaymentsView");
    }

    void aCountOrAmountThatAddsNothingKeepsTheForm()
    {
        ReceiptApp app;
        app.fillCheque();
        for (const char *count : {"", "0", "-1", "1.5", "1e1"}) {
            app.type("TxtNoPayment", count);
            app.tap("CmdAdd");
            QVERIFY2(app.text("TxtError").contains("عدد الدفعات"), count);
            // The cheque number 555, the day 31 and the amount 200, joined as text: a refused
            // count leaves the cheque as it was keyed.
            QCOMPARE(app.text("TxtCheckNo") + app.text("TxtDays") + app.text("TxtAmount"), "55531200");
        }
        app.tap("TxtAmount");
        for (const char *amount : {"-50", "1e3", "1e308"}) {
            app.type("TxNumbers", QString(amount) + "\n");
            // A refused amount keeps the keypad open, so the loop can type the next one without
            // opening it again.
            QVERIFY2(app.shows("Calculator") && app.message().contains(amount), amount);
        }
        app.tap("KeyCancel");
        QCOMPARE(app.text("TxtAmount"), "200");
        QCOMPARE(app.count("dataGrid"), 0);
    }

    void anArabicKeyboardTypesTheSameNumbers()
    {
        ReceiptApp app;
        // The count stands below the cheque box that sets it back to one, so the form fills from the top.
        QVERIFY(app.item("TxtNoPayment")->mapToScene({}).y() > app.item("chk")->mapToScene({}).y());
        app.fillCheque();
        app.type("TxtNoPayment", "x");
        app.tap("CmdAdd");
        QVERIFY(app.text("TxtError").contains("عدد الدفعات"));
        QCOMPARE(app.text("TxtCheckNo"), "555");

        app.tap("TxtAmount");
        // The escapes are the Arabic-Indic digits 1 and 2, the Arabic decimal separator, and the
        // digits 7 and 5.
        app.type("TxNumbers", "\u0661\u0662\u066B\u0667\u0665\n");
        QCOMPARE(app.text("TxtAmount"), "12.75");
        app.tap("TxtAmount");
        app.type("TxNumbers", "12,5\n");
        QCOMPARE(app.text("TxtAmount"), "12.5");
        app.type("TxtNoPayment", "\u0663");
        app.tap("CmdAdd");
        // The discount is taken without rounding: 12.5 less 2.5 percent is 12.1875.
        QCOMPARE(app.column("dataGrid", "amount"), QStringList({"12.1875", "12.1875", "12.1875"}));
    }

    void depositingMarksWholeReceipts()
    {
        // Code 1 stands once with type P and once with type O, to show that a deposit marks only
        // the receipt.
        TestApp app(
            R"(INSERT INTO Header (Code, Type, Status, CustName, Dat) VALUES (1, 'P', 0, 'بقالة النور', '10/03/2026'),
                           (2, 'P', 0, 'سوبرماركت الأمل', '10/03/2026'), (3, 'P', 0, 'c', ''), (4, 'P', 1, 'd', ''), (1, 'O', 0, '', '');
                       INSERT INTO TblTransactions (Code, Type, Amount, PaymentType)
                           VALUES (1, 'P', 10, 0), (1, 'P', 20, 0), (2, 'P', 30, 0), (3, 'P', 40, 1), (4, 'P', 50, 0))");
        app.tap("OpenDeposit");
        // The 40 of receipt 3 is left out for its PaymentType 1, and the 50 of receipt 4 for its
        // Status 1.
        QCOMPARE(app.column("partiesGrid", "amount"), QStringList({"10", "20", "30"}));
        app.tap("Cmd");
        QCOMPARE(app.message(), "علّم أولاً السندات التي تودع نقدها.");
        QVERIFY(app.shows("Cmd"));
        app.tap("partiesGrid/1");
        // An upload's answer reads the list again, and the tick stays where it was.
        app.sql("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType) VALUES (2, 'P', 5, 0)");
        emit Uploader::instance().finished("Payments", {.sent = 1, .accepted = 1});
        app.settle();
        QCOMPARE(app.column("partiesGrid", "amount"), QStringList({"10", "20", "30", "5"}));
        QCOMPARE(app.column("partiesGrid", "checked").join(' '), "false true false false");
        app.look("Deposit");
        app.breakTable("UPDATE", "Header");
        app.tap("Cmd");
        QVERIFY(app.text("er").contains("broken"));
        app.mend();
        app.tap("Cmd");

        // A tick on one of its two lines marked the whole of receipt 1. The tick also outlived the
        // failed update, as the second tap on Cmd needed no new one.
        QCOMPARE(app.query("SELECT group_concat(Status) FROM Header"), "1,0,0,1,0");
        QCOMPARE(app.column("partiesGrid", "code"), QStringList({"2", "2"}));
        QVERIFY(!app.shows("Cmd"));
    }
};

VENDARO_TEST_MAIN(ReceiptTest)
#include "ReceiptTest.moc"
