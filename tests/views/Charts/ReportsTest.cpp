// The report board, the bonus list and the calculator.
#include "TestApp.h"

namespace {

// Rows chosen to trip the reports: a customer stored as 9.0, an order from another warehouse, a
// payment of another day, a target and a bonus for items that do not exist, and a maker without
// items.
const char *const company = R"(
    INSERT INTO Customers (Code, Name) VALUES (9, 'بقالة النور'), (3, 'سوبرماركت الأمل');
    INSERT INTO Manifacturer (Code, Name) VALUES (2, 'مصانع الألبان'), (1, 'مطاحن الشمال'), (5, 'بلا أصناف');
    INSERT INTO Item (ItemCode, ItemName, Manifacturer) VALUES (9, 'طحين 1 كغ', 1), (10, 'سميد ناعم', 1), (11, 'لبنة', 2);
    INSERT INTO SalesManItemTarget (ItemCode, TargetAmount) VALUES (9, 10), (10, 4), (11, 6), (99, 1);
    INSERT INTO ItemTargets VALUES (9, 1), (10, 0);
    INSERT INTO Bonses VALUES (9, 5, 1), (10, 24, 3), (10, 6, 1), (77, 1, 1);
    INSERT INTO Header (Code, Type, Customer, Dat, Warehouse2, Remarks) VALUES (1, 'O', 9, '10/03/2026', 1, ''),
        (2, 'O', '9.0', '10/03/2026', 2, ''), (1, 'X', 9, '10/03/2026', 1, ''), (1, 'C', 9, '10/03/2026', 1, ''),
        (0, 'V', 9, '10/03/2026', 1, ''), (0, 'V', 9, '10/03/2026', 1, 'مغلق'), (0, 'V', 9, '10/03/2026', 1, 'ثانية'),
        (1, 'P', 9, '10/03/2026', 1, ''), (2, 'P', 3, '09/03/2026', 1, '');
    INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price) VALUES (1, 'O', 9, 2, 1, 1.5),
        (2, 'O', 10, 1, 0, 3.333), (1, 'X', 9, 7, 0, 1), (1, 'C', 11, 8, 0, 0.5);
    INSERT INTO TblTransactions (Code, Type, Amount) VALUES (1, 'P', 100), (1, 'P', 50), (2, 'P', 70))";

} // namespace

class ReportsTest : public QObject {
    Q_OBJECT
private slots:
    void theFourReportsGiveTheirFigures()
    {
        TestApp app(company);
        // The figures of one column, top to bottom. Empty cells stay as empty parts, so a missing
        // figure differs from a 0.
        const auto shown = [&](const char *role) { return app.column("Lst", role).join('|'); };
        app.tap("OpenDashBoard");
        // 2 x 1.5 + 1 x 3.333 = 6.333, cut to two decimals. The second order counts although its
        // customer is written 9.0.
        QCOMPARE(shown("orders"), "6.33|");
        // The two amounts of payment 1 add up to 150; the 70 dated 09/03 is left out.
        QCOMPARE(shown("payment"), "150|");
        QCOMPARE(shown("visit"), "3|0");
        QCOMPARE(shown("counting"), "1|0");
        // Of the three visits the first has no remark, so the first one that is not empty is
        // shown.
        QCOMPARE(shown("remrks"), "مغلق|");
        app.look("Chartmain");

        app.tap("list/1");
        // Item 9 has 2 ordered, 1 bonus and 7 from document X, which makes 10. Item 10 was ordered
        // from warehouse 2 and counts 0.
        QCOMPARE(shown("collect"), "10|0|8");
        // Target less collected, but not below 0: item 11 has a target of 6 and 8 collected.
        QCOMPARE(shown("amountLeft"), "0|4|0");
        // A line stored since, and a document moved to another warehouse, count at the next showing.
        app.sql("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (1, 'O', 10, 5, 0)");
        app.tap("list/1");
        QCOMPARE(shown("collect"), "10|5|8");
        app.sql("UPDATE Header SET Warehouse2 = 2 WHERE Code = 1 AND Type = 'O'");
        app.tap("list/1");
        QCOMPARE(shown("collect"), "7|0|8");
        // Undoes both changes, so the figures below start from the original rows again.
        app.sql("DELETE FROM StockTransactions WHERE ItemCode = 10 AND QTY = 5;\n"
                "UPDATE Header SET Warehouse2 = 1 WHERE Code = 1 AND Type = 'O'");
        app.tap("list/1");
        QCOMPARE(shown("collect"), "10|0|8");
        app.tap("Lst1/1");
        // Leaves items 9 and 10, and counts item 9 without its bonus: 2 + 7 = 9.
        QCOMPARE(shown("collect"), "9|0");
        app.look("Targets");
        app.tap("Lst0/0");
        // Item 9 alone, with its bonus counted again.
        QCOMPARE(shown("collect"), "10");
        // A seven-digit target and what is left of it stand whole.
        app.sql("UPDATE SalesManItemTarget SET TargetAmount = 1234567.5 WHERE ItemCode = 10");
        // Leaving the report and returning reads the new target and drops the choice made above,
        // so all three items are back.
        app.tap("list/0");
        app.tap("list/1");
        QCOMPARE(shown("amountLeft"), "0|1234567.5|0");
        app.look("Targets-seven-digits");

        app.tap("list/2");
        // Item 9 gives 2 x 1.5 + 7 x 1 = 10, and item 11 gives 8 x 0.5 = 4.
        QCOMPARE(shown("value"), "10|0|4");
        app.tap("Lst0/1");
        // After a choice, the order from warehouse 2 counts too: 1 x 3.333. It stays in when all
        // items are shown again.
        QCOMPARE(shown("value"), "3.33");
        app.tap("Lst0/2");
        QCOMPARE(shown("value"), "10|3.33|4");
        app.look("TargetsAmount");

        // Item 11 now has two targets. Its 8 must still count once for its maker and not become
        // 16.
        app.sql("INSERT INTO SalesManItemTarget (ItemCode) VALUES (11)");
        app.tap("list/3");
        QCOMPARE(shown("collect"), "10|8");
        app.look("BrandTragets");
        app.back();
        QCOMPARE(app.screen(), "VendaroHomeView");
    }

    void bonusPoliciesAreOrderedByCodeAsText()
    {
        TestApp app(company);
        app.tap("OpenBonosePolicies");
        // As text, 10 comes before 9. Within item 10 the smaller amount comes first, and the bonus
        // of the unknown item 77 is left out.
        QCOMPARE(app.column("partiesGrid", "amount").join('|'), "6|24|5");
        app.look("BonosePolicies");
    }

    void theCalculatorKeepsOneOperation()
    {
        TestApp app;
        app.tap("OpenNewCalc");
        const QHash<QChar, QString> keys = {{'+', "btnAdd"}, {'-', "btnSub"}, {'*', "BtnMul"},
                                            {'/', "btnDiv"}, {'=', "btnEql"}, {'<', "btnDel"}};
        // An entry stops at eight digits. A new operator after a second number drops the first
        // operation, so 2+3*4 gives 3*4 = 12. An operator or = without a second number is ignored:
        // 5+-=3= gives 8. A result used further counts as a whole number: 7/2 is 3.5 and goes on
        // as 3. Deleting from -2 leaves a bare minus, which counts as 0.
        const std::pair<QString, QString> cases[] = {{"0123456789", "12345678"},
                                                     {"2+3*4==", "12"},
                                                     {"5+-=3=", "8"},
                                                     {"7/2=+1=", "4"},
                                                     {"3-5=<+4=", "4"},
                                                     {"12=3", "3"},
                                                     {"1/99999999=", "1.00000001e-8"},
                                                     {"1/99999999=+1=", "1"},
                                                     {"50000*50000=+1=", "2500000001"}};
        for (const auto &[pressed, shown] : cases) {
            // Clears the entry and any pending operation, so no case depends on the one before.
            app.tap("btnClr");
            // Digits are not in the table and fall back to btn and the digit itself.
            for (const QChar key : pressed)
                app.tap(keys.value(key, QStringLiteral("btn") + key));
            QCOMPARE(app.text("txtResult"), shown);
        }
        app.look("NewCalc");
    }
};

VENDARO_TEST_MAIN(ReportsTest)
#include "ReportsTest.moc"
