// The cart, the checkout with its signature pad, and the document shell.
#include "CartView.h"
#include "ChecoutView.h"
#include "Connection.h"
#include "OrderShell.h"
#include "Screen.h"
#include "StoredDocuments.h"
#include "TestApp.h"
#include "Visit.h"

#include <QQuickWindow>

namespace {

// Customer 7 belongs to warehouse 2, which is what Warehouse2 holds in the stored headers unless
// another is chosen at the checkout.
const QString company = R"(
    UPDATE Settings SET VAT = 16;
    INSERT INTO WareHouses VALUES (2, 'مستودع الزرقاء'), (3, 'مستودع إربد');
    INSERT INTO Remarks VALUES (1, 'التسليم صباحاً'), (2, 'الدفع عند الاستلام');
    INSERT INTO Customers (Code, Name, WareHouse) VALUES (7, 'بقالة النور', 2))";

// The signature is cut to five characters: they show that a PNG in base64 was stored, without
// tying the test to its strokes. The text ends with the table's name, so a WHERE can be added to
// it.
const QString headers = R"(
    SELECT Code, Type, Customer, Dat, Remarks, Tim, Status, Device, Curr, Rate, CustName, WareHouse, VAT,
        substr(Sign, 1, 5), Discount, nTime, OutTime, XGPS, YGPS, PayMethod, Warehouse2 FROM Header)";
// Takes the columns in table order, so a column added to StockTransactions changes every expected
// row in storedLines().
const QString lines = "SELECT * FROM StockTransactions";

/// Document 4 of customer 7, worth 116: sorted, its lines are tea (57), rice (56) and salt (3).
void startDocument(const QString &type, double discount = 0)
{
    Order::Ord = {.Hdr = startedHeader(type, 4, 7, "بقالة النور")};
    Order::Ord.Hdr.Discount = discount;
    // The lines are given out of order on purpose, and Serial sorts them. Tea is 3 boxes of 12 and
    // 2 pieces, 38 at 1.5, which makes 57. Salt's bonus of 2 costs nothing.
    Order::Ord.Stock = {
        {.ItemCode = 300, .ItemName = "ملح طعام", .QTY = 1, .Bonos = 2, .Price = 3, .Serial = 30},
        {.ItemCode = 100,
         .ItemName = "شاي سيلاني",
         .QTY = 2,
         .Price = 1.5,
         .Equivalance = 12,
         .Serial = 10,
         .QTY1 = 3},
        {.ItemCode = 200, .ItemName = "أرز بسمتي", .QTY = 8, .Price = 7, .Remarks = "عاجل", .Serial = 20},
    };
}

// The rows that startDocument()'s three lines must leave. The direction is InOut; after it come
// the boxes and the line's number, counted from 1 in sorted order. arg() fills the lowest marker
// first, so the document goes into all three rows before the direction does.
QString storedLines(const QString &document, int direction)
{
    return QStringLiteral("%1|100|2|0|1.5||%2|3|1|0|12|0|null|0\n"
                          "%1|200|8|0|7|عاجل|%2|0|2|0|0|0|null|0\n"
                          "%1|300|1|2|3||%2|0|3|0|0|0|null|0")
        .arg(document)
        .arg(direction);
}

// One role of the cart's rows, top to bottom, so that a single comparison covers both values and
// order.
QString shown(TestApp &app, const char *role)
{
    return app.column("Lst", role).join(' ');
}

} // namespace

// The document lives in the shared Order::Ord, which outlasts a TestApp, so each test begins with
// startDocument(). Screens are then driven by taps, and the result is read from the shown fields,
// from Order::Ord or from the stored rows.
class CheckoutTest : public QObject {
    Q_OBJECT
private slots:
    void theCartChangesTheShownLine()
    {
        TestApp app(company);
        startDocument("O");
        app.push(Screen::CartView);
        QCOMPARE(shown(app, "itemCode"), "100 200 300");
        // In the cart TxtTotal is the shown line's total and TxtTotal0 the document's. At the
        // checkout the same names hold the document's total and the figure before VAT.
        QCOMPARE(app.text("TxtTotal"), "57");
        QCOMPARE(app.text("TxtTotal0"), "116");
        app.look("CartView");

        app.tap("CmdBMin0");
        app.tap("CmdBMin");
        app.keyIn("TxtPrice", "2.349");
        app.tap("TxtQTY");
        // The keypad opens on the present 2, so typing 5 makes it 25.
        app.keys("5");
        app.look("CartView-keypad");
        app.tap("KeyOk");
        QCOMPARE(shown(app, "qty"), "25 8 1");
        QCOMPARE(shown(app, "bonos"), "0 0 2");
        // The price is cut to two decimals, not rounded: 2.349 becomes 2.34.
        QCOMPARE(shown(app, "price"), "2.34 7 3");
        // One of the minus taps took a box off the tea: 2 boxes of 12 and 25 pieces are 49, at
        // 2.34 that is 114.66, and rice and salt add 59. The bonus stays at 0 and does not go
        // below it.
        QCOMPARE(app.text("TxtTotal0"), "173.66");

        app.tap("CmdNext");
        // Rice has no box size, so there are no boxes to enter.
        QVERIFY(!app.isEnabled("TxtUnit2"));
        // A cancelled keypad leaves the field as it was, and the next stepper counts from there.
        app.keyIn("TxtQTY", "2.3", "KeyCancel");
        QCOMPARE(app.text("TxtQTY") + " " + shown(app, "qty"), "8 25 8 1");
        app.tap("TxtQTY");
        app.keys("9");
        // The back action closes the keypad as its cancel key does, and the typed 9 is dropped.
        app.back();
        QCOMPARE(app.text("TxtQTY"), "8");
        app.tap("CmdQTYMin");
        QCOMPARE(shown(app, "qty"), "25 7 1");
        // A sign or an exponent is no quantity or price: the keypad says so and stays open.
        for (const char *typed : {"-3", "1e3"}) {
            app.tap("TxtQTY");
            app.type("TxNumbers", QString(typed) + "\n");
            QVERIFY2(app.shows("Calculator") && app.message().contains(typed), typed);
            app.tap("KeyCancel");
        }
        // Rice is down to 7, so 114.66, 49 and 3 are left. The refused entries changed nothing.
        QCOMPARE(shown(app, "qty") + " " + app.text("TxtTotal0"), "25 7 1 166.66");

        // The permission is withdrawn while the cart is open. Coming back from the checkout must
        // read it again.
        app.sql("UPDATE SalesManGeneralSettings SET ModifyPrice = 0");
        app.tap("OpenChecoutView");
        app.back();
        QVERIFY(!app.isEnabled("TxtPrice") && !app.isEnabled("CmdPricdPlus"));
    }

    void theCartRemovesOneLineAtATime()
    {
        TestApp app(company);
        startDocument("O");
        // A second line of item 300, told from the first only by its place and its Serial.
        Order::Ord.Stock.append({.ItemCode = 300, .QTY = 9, .Price = 1, .Serial = 40});
        app.push(Screen::CartView);
        // A tapped row changes its own line, not the first of its item.
        app.tap("Lst/3");
        app.tap("CmdQTYMin");
        QCOMPARE(shown(app, "qty"), "2 8 1 8");
        app.tap("Lst/2");
        app.tap("CmdQTYMin");
        // Salt stays at a quantity of 0 because it still has its bonus of 2.
        QCOMPARE(shown(app, "qty"), "2 8 0 8");
        // The first tap, on a quantity of 0, removes the line. The other three find no line shown
        // and must leave the remaining ones alone.
        for (const char *button : {"CmdQTYMin", "CmdQTYMin", "CmdQTyPlus", "CmdRemove"}) {
            app.tap(button);
            QCOMPARE(shown(app, "qty"), "2 8 8");
        }
        // The panel shows no line that is gone, and offers nothing to change.
        QCOMPARE(app.text("TxtName") + app.text("TxtCode"), "");
        QVERIFY(!app.isEnabled("CmdQTyPlus") && !app.isEnabled("CmdBPlus") && !app.isEnabled("CmdRemove"));
        app.look("CartView-removed");

        app.tap("CmdNext");
        // With no line shown, the next button goes to the second row, here and again after the
        // removal below.
        QCOMPARE(app.text("TxtCode"), "200");
        app.tap("CmdNext");
        // A point alone counts as 0, and a line without pieces or bonus is removed.
        app.keyIn("TxtQTY", ".");
        QCOMPARE(shown(app, "itemCode"), "100 200");
        app.tap("CmdNext");
        QCOMPARE(app.text("TxtCode"), "200");
        app.tap("CmdRemove");
        app.tap("cmdPrevious");
        app.tap("CmdRemove");
        // Stepping through an empty cart must do no harm.
        app.tap("CmdNext");
        QCOMPARE(app.text("TxtTotal0"), "0");
        QVERIFY(Order::Ord.Stock.isEmpty());

        app.tap("CmdBack");
        app.tap("CmdConfirm");
        QCOMPARE(app.text("LblCustomerCode"), "7");
    }

    void anOrderIsStoredWithWhatTheCheckoutTook()
    {
        // Orders 3 and 4 are marked as reported. Storing a new order 4 must clear its own mark and
        // leave that of 3.
        TestApp app(company + ";\nINSERT INTO ItemQTY VALUES (3), (4)");
        startDocument("O", 5);
        app.push(Screen::ChecoutView);
        app.tap("ckVat");
        // Prices include the VAT: 116 / 1.16 is 100.
        QCOMPARE(app.text("TxtTotal0"), "100");
        // Half the rice taken away in the cart and put back: the figure before VAT follows each time.
        for (const auto &[rice, shown] : {std::pair{"4", "88 75.86206896552"}, {"8", "116 100"}}) {
            app.tap("OpenCartView");
            app.tap("Lst/1");
            app.keyIn("TxtQTY", rice);
            app.back();
            QCOMPARE(app.text("TxtTotal") + " " + app.text("TxtTotal0"), shown);
        }
        // This takes the discount of 5 percent off: 116 becomes 110.2, and 95 before VAT. The trip
        // to the cart and back must keep it.
        app.tap("ckcash");
        app.tap("OpenCartView");
        app.back();
        // The figure before VAT follows the total and its discount.
        QCOMPARE(app.text("TxtTotal") + " " + app.text("TxtTotal0"), "110.2 95");

        app.tap("CmdFreeText");
        app.type("TxtRe", "هام");
        app.look("ChecoutView-text");
        app.tap("CmdConfirm");
        app.tap("CmdPhrases");
        app.look("ChecoutView-phrases");
        // A phrase is added on a new line under the typed text and does not replace it.
        app.tap("Lst1/1");
        QCOMPARE(app.text("TxtRemarks"), "هام\nالدفع عند الاستلام");
        app.tap("Lst2/2");
        app.tap("OpenCartView");
        app.back();
        // The chosen warehouse survives the trip to the cart, and is stored as the 3 at the end of
        // the header.
        QCOMPARE(app.property("Lst2", "chosenRow").toInt(), 2);
        app.drag("Sign", {{60, 120}, {120, 40}, {150, 130}, {280, 60}});
        app.geolocation.report({31.95, 35.91});
        app.look("ChecoutView");

        // A day and a minute pass before saving. The header then has the day of saving in Dat, the
        // time the document was started in Tim, and the time of saving in OutTime.
        app.clock.time = app.clock.time.addDays(1).addSecs(60);
        app.tap("CmdSave");
        QCOMPARE(app.query(headers),
                 "4|O|7|11/03/2026|هام\nالدفع عند الاستلام|09:30:15|0|1|1|1|بقالة النور|1|0|"
                 "iVBOR|5|0|09:31:15|31.95|35.91|1|3");
        QCOMPARE(app.query(lines), storedLines("4|O", 0));
        QCOMPARE(app.query("SELECT Code FROM ItemQTY"), "3");
        QCOMPARE(app.text("LblCustomerCode"), "7");
        // Positioning must not run on once the document is stored.
        QVERIFY(!app.geolocation.isRunning());
    }

    // Qt Test runs the test of the same name once for each row. The direction is the stored InOut:
    // 1 for stock coming back, -1 for stock sold, 0 for a count.
    void eachTypeGoesOnItsOwnWay_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("next");
        QTest::newRow("return") << "X" << 1 << "CustomerDashBoardView";
        QTest::newRow("invoice") << "S" << -1 << "PaymentsView";
        QTest::newRow("count") << "C" << 0 << "CartView";
    }

    void eachTypeGoesOnItsOwnWay()
    {
        QFETCH(QString, type);
        QFETCH(int, direction);
        QFETCH(QString, next);
        TestApp app(company + ";\nINSERT INTO ItemQTY VALUES (4)");
        startDocument(type);
        app.push(Screen::ChecoutView);
        QVERIFY(!app.shows("ckcash") && !app.shows("TxtTotal0"));

        // Taken before saving, since the save moves on to another screen.
        auto *checkout = app.view<ChecoutView>();
        app.tap("CmdSave");
        // Called directly, as a second tap would do, past any disabled button. It must store
        // nothing more, not even the order that a count has just become.
        checkout->save();
        QCOMPARE(app.screen(), next);
        QCOMPARE(app.query(headers),
                 "4|" + type + "|7|10/03/2026||09:30:15|0|1|1|1|بقالة النور|1|0|iVBOR|0|0|09:30:15|0|0|1|2");
        QCOMPARE(app.query(lines), storedLines("4|" + type, direction));
        // A bare code in ItemQTY stands for an order, so storing another type under code 4 leaves
        // the mark alone.
        QCOMPARE(app.query("SELECT Code FROM ItemQTY"), "4");
        // Saving empties the shared document, except for a count, whose lines carry on as the next
        // order.
        QCOMPARE(Order::Ord.Stock.isEmpty(), type != "C");
    }

    void aCountBecomesTheNextOrder()
    {
        // With an order 8 in the table, the count's order gets number 9.
        TestApp app(company + ";\nINSERT INTO Header (Code, Type) VALUES (8, 'O')");
        startDocument("C", 5);
        app.push(Screen::ChecoutView);
        app.type("TxtRemarks", "رف");
        // A word that the keyboard is still composing belongs to the remarks as well.
        QInputMethodEvent composing(" علوي", {});
        QCoreApplication::sendEvent(app.window().focusObject(), &composing);
        QCOMPARE(app.text("CmdSave"), "حفظ التعداد");
        app.tap("CmdSave");
        QCOMPARE(Connection::ActiveIndex, Connection::ListEntry);
        // What the count became is named, so that a second save is not taken for the count's.
        QCOMPARE(app.view<CartView>()->kind(), "الطلبية");
        app.tap("OpenChecoutView");
        QCOMPARE(app.text("CmdSave"), "حفظ الطلبية");
        app.tap("CmdSave");
        QVERIFY(app.message().startsWith("تم حفظ الطلبية رقم 9"));
        // The remark passes from the count to the order. The count's discount of 5 does not: the
        // order is stored with 0.
        QCOMPARE(app.query(headers + " WHERE Code = 9"),
                 "9|O|7|10/03/2026|رف علوي|09:30:15|0|1|1|1|بقالة النور|1|0|iVBOR|0|0|09:30:15|0|0|1|2");
        QCOMPARE(app.query(lines), storedLines("4|C", 0) + '\n' + storedLines("9|O", 0));
    }

    void aCountsOrderTakesThePricesThatAnOrderProposes()
    {
        TestApp app(company + R"(;
            UPDATE SalesManGeneralSettings SET ModifyPrice = 0;
            INSERT INTO Item (ItemCode, ItemName, Price) VALUES (100, 'شاي سيلاني', 0.45), (200, 'أرز بسمتي', 7);
            INSERT INTO Header (Code, Type, Customer) VALUES (2, 'C', 7), (3, 'O', 7);
            INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, InOut) VALUES
                (2, 'C', 100, 1, 0.3, 0), (3, 'O', 200, 1, 6.5, 0))");
        startDocument("C");
        // Index 1 is the tea, since the lines are still in the order startDocument() gave them.
        Order::Ord.Stock[1].Price = 0.3;
        app.push(Screen::ChecoutView);
        app.tap("CmdSave");
        // Salt is no item on the device, and keeps its price.
        QString prices;
        // as_const keeps the loop from detaching the shared list.
        for (const StockTrans &line : std::as_const(Order::Ord.Stock))
            prices += QStringLiteral("%1@%2=%3 ").arg(line.ItemCode).arg(line.Price).arg(line.Total);
        // Tea takes the item's price, 38 at 0.45, because the customer's earlier 0.3 was only in a
        // count. Rice takes 6.5 from his last order, ahead of the item's 7.
        QCOMPARE(prices, "100@0.45=17.1 200@6.5=52 300@3=3 ");
        QCOMPARE(app.text("TxtTotal0"), "72.1");
    }

    void aChangedDocumentIsReplacedWholeOrNotAtAll()
    {
        TestApp app(company);
        startDocument("O", 5);
        app.push(Screen::ChecoutView);
        app.tap("CmdSave");
        // Warehouse 3 and the reported mark are set behind the app's back, to show that a changed
        // order keeps both.
        app.sql("UPDATE Header SET Warehouse2 = 3;\nINSERT INTO ItemQTY VALUES (4)");
        const QString before = app.query(headers) + app.query(lines);

        app.clock.time = app.clock.time.addDays(1).addSecs(60);
        Order::Ord = loadForChange(database(), "O", 4).value();
        app.push(Screen::CartView);
        app.tap("CmdRemove");
        app.tap("OpenChecoutView");
        // The lines can no longer be inserted, so the save fails partway through replacing the
        // document.
        app.breakTable("INSERT", "StockTransactions");
        app.tap("CmdSave");
        // The old header and all three old lines must still be there: the replacement is one
        // transaction.
        QCOMPARE(app.query(headers) + app.query(lines), before);
        QVERIFY(app.application.messages().isFailure());
        // The salesman's change is still in the cart, so he can save again without entering it
        // anew.
        QCOMPARE(shown(app, "itemCode"), "200 300");

        app.mend();
        app.tap("CmdSave");
        // Dat and OutTime follow the second save, while Tim, the discount and the warehouse stay
        // as they were.
        QCOMPARE(app.query(headers),
                 "4|O|7|11/03/2026||09:30:15|0|1|1|1|بقالة النور|1|0|iVBOR|5|0|09:31:15|0|0|1|3");
        // The two remaining lines are numbered anew from 1.
        QCOMPARE(app.query(lines),
                 "4|O|200|8|0|7|عاجل|0|0|1|0|0|0|null|0\n4|O|300|1|2|3||0|0|2|0|0|0|null|0");
        // The mark stays, unlike that of a new order: what was reported of order 4 still counts.
        QCOMPARE(app.query("SELECT Code FROM ItemQTY"), "4");
    }

    void onlyAStartedDocumentWithLinesIsStored()
    {
        TestApp app(company);
        startDocument("O");
        Order::Ord.Stock.clear();
        app.push(Screen::ChecoutView);
        QVERIFY(!app.isEnabled("CmdSave"));
        QCOMPARE(app.text("LblNotice"), "لا أصناف في الطلبية، فلا يُحفظ. أضف أصنافاً أولاً.");
        // Lines of nothing, such as a refused count leaves, make no document.
        startDocument("C");
        for (StockTrans &line : Order::Ord.Stock)
            line.QTY = line.Bonos = line.QTY1 = 0;
        app.push(Screen::ChecoutView);
        QVERIFY(!app.isEnabled("CmdSave"));
        QCOMPARE(app.text("LblNotice"), "لا أصناف في التعداد، فلا يُحفظ. أضف أصنافاً أولاً.");

        // A type V document is refused though it is open, and an order is refused when its status
        // is not Open.
        for (const auto &[type, status] : {std::pair{"V", DocumentStatus::Open}, {"O", 0}}) {
            startDocument(type);
            Order::Ord.Hdr.Status = status;
            app.push(Screen::ChecoutView);
            app.tap("CmdSave");
            QVERIFY(app.message().startsWith("لا يوجد مستند مفتوح"));
        }
        // Nor one that the salesman left without saving, however the checkout is reached again.
        startDocument("O");
        Order::Ord.left = true;
        app.push(Screen::ChecoutView);
        app.tap("CmdSave");
        QVERIFY(app.message().startsWith("لا يوجد مستند مفتوح"));
        // Nor a new one for a customer who is no longer on the device, as no money is taken for nobody.
        startDocument("O");
        Order::Ord.Hdr.Customer = 8;
        app.push(Screen::ChecoutView);
        app.tap("CmdSave");
        QCOMPARE(app.message(), "لا يوجد على الجهاز زبون لهذا المستند، فلم يُحفظ.");
        app.look("ChecoutView-nobody");
        // Not one of the attempts above has left a header or a line.
        QCOMPARE(app.query(headers) + app.query(lines), "");

        startDocument("O");
        Order::Ord.Stock[1].QTY = Order::Ord.Stock[1].QTY1 = 0;
        // Going to the cart and back makes the open checkout take up the document that was just
        // started.
        app.tap("OpenCartView");
        app.back();
        app.tap("CmdSave");
        // Tea has neither pieces, boxes nor bonus, so it is left out, and the numbers run on
        // without a gap.
        QCOMPARE(app.query("SELECT ItemCode, LiNumber FROM StockTransactions"), "200|1\n300|2");
    }

    void aSignatureIsForTheLinesItWasGivenFor()
    {
        TestApp app(company);
        startDocument("O");
        app.push(Screen::ChecoutView);
        auto *checkout = app.view<ChecoutView>();
        app.drag("Sign", {{60, 120}, {120, 40}, {150, 130}});
        app.tap("OpenCartView");
        app.keyIn("TxtQTY", "50");
        app.back();
        // The customer signed for 2 pieces of tea and not for 50, so the change clears the pad and
        // the notice asks for a new signature.
        QVERIFY(checkout->signature()->isEmpty());
        QVERIFY(app.text("LblNotice").contains("مُسح توقيعه"));
        app.look("ChecoutView-signagain");
        app.drag("Sign", {{60, 120}, {120, 40}});
        QVERIFY(!app.shows("LblNotice"));
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT QTY FROM StockTransactions WHERE ItemCode = 100"), "50");
    }

    void theStoredSignatureShowsTheStrokes()
    {
        TestApp app(company);
        startDocument("O");
        app.push(Screen::ChecoutView);
        app.drag("Sign", {{20, 100}, {200, 100}});
        // Clears the first stroke, which ran along y = 100. The last check looks for bare
        // background there.
        app.tap("CmdClearSign");
        // The stroke leaves the pad on the left and comes back lower down. Both parts inside must
        // be drawn up to the edge.
        app.drag("Sign", {{100, 30}, {-40, 30}, {-40, 60}, {100, 60}});
        app.tap("OpenCartView");
        app.back();

        const auto onPad = [&](qreal x, qreal y) { return app.item("Sign")->mapToScene({x, y}).toPoint(); };
        // Press and release with no move between them: the release point alone has to complete the
        // line.
        QTest::mousePress(&app.window(), Qt::LeftButton, {}, onPad(150, 20));
        QTest::mouseRelease(&app.window(), Qt::LeftButton, {}, onPad(150, 80));
        // A single point is a tap, and must leave a dot.
        app.drag("Sign", {{220, 50}});
        // Read before saving, because the save leaves the screen that holds the pad.
        const QSize padSize = app.item("Sign")->size().toSize();
        app.tap("CmdSave");

        const QString text = app.query("SELECT Sign FROM Header");
        // The base64 text is broken into lines of 76 characters. fromBase64() skips the breaks
        // when it is read back.
        QCOMPARE(text.indexOf('\n'), 76);
        const QImage picture = QImage::fromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
        QCOMPARE(picture.size(), padSize);
        for (const QPoint inked : {QPoint(50, 30), QPoint(50, 60), QPoint(150, 45), QPoint(220, 50)})
            QVERIFY(picture.pixelColor(inked).lightness() < 128);
        QCOMPARE(picture.pixelColor(50, 100), QColor(0xFFFEFE));
    }

    void theShellNamesTheDocumentAndLeavesByPopping()
    {
        TestApp app(company);
        startDocument("S");
        app.push(ScreenId::of<OrderShell>());
        QCOMPARE(app.text("LblSalesType"), "فاتورة مبيعات");
        for (const auto &[tab, pane] : {std::pair{"LblCustomer2", "ChecoutView"},
                                        {"LblCustomer1", "CartView"},
                                        {"LblCustomer0", "OrdersComments"}}) {
            app.tap(tab);
            QVERIFY(app.shows(pane));
            app.look(QStringLiteral("OrderShell-") + pane);
        }
        app.tap("CmdBack");
        app.tap("CmdConfirm");
        // The shell goes back to the screen beneath it, here the home screen, where the cart and
        // the checkout lead to the customer's dashboard.
        QCOMPARE(app.screen(), "VendaroHomeView");
    }

    void aSignatureStaysWithItsDocument()
    {
        TestApp app(company);
        startDocument("O");
        app.push(Screen::ChecoutView);
        auto *checkout = app.view<ChecoutView>();
        const QString blank = checkout->signature()->SignatureImageText();
        app.drag("Sign", {{60, 120}, {120, 40}, {150, 130}, {280, 60}});
        app.tap("OpenCartView");
        // Nothing was changed in the cart, so the signature stays.
        app.back();
        QVERIFY(checkout->signature()->SignatureImageText() != blank);

        // A second checkout is opened above the first for another document. Two steps back then
        // reach the first view, which still holds the order's strokes.
        app.push(Screen::CartView);
        startDocument("X");
        app.push(Screen::ChecoutView);
        app.back();
        app.back();
        QCOMPARE(app.view<ChecoutView>(), checkout);
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT Type FROM Header"), "X");
        // The return is stored with an empty pad: the strokes belonged to the order and must not
        // pass to the document that took its place.
        QCOMPARE(app.query("SELECT Sign FROM Header"), blank);
    }

    void aChangedDocumentThatWasSentMeanwhileIsNotStoredAgain()
    {
        TestApp app(company);
        startDocument("O");
        app.push(Screen::ChecoutView);
        app.tap("CmdSave");
        Order::Ord = *loadForChange(database(), "O", 4);
        app.push(Screen::ChecoutView);
        // The order is marked as sent while it stands open at the checkout, so the save has to
        // look at the stored status again and not rely on what was loaded.
        app.sql("UPDATE Header SET Status = 1");
        app.tap("CmdSave");
        QVERIFY(app.message().contains("أُرسل"));
        // Still one header with its sent status, neither replaced nor doubled.
        QCOMPARE(app.query("SELECT Status, count(*) FROM Header"), "1|1");
        QCOMPARE(app.screen(), "ChecoutView");
    }
};

VENDARO_TEST_MAIN(CheckoutTest)
#include "CheckoutTest.moc"
