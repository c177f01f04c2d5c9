// Asking the server for stock, and the report that goes before it.
#include "Documents.h"
#include "EntryFixture.h"
#include "StandInServer.h"

namespace {

// The report gives one Item element for each line of a document. Order 1 holds 2.5 of item 101
// with a bonus of 1, and its stock leaves the warehouse, so InOut is -1.
const QString orderLine =
    "<Item><Code>101</Code><QTY>2.5</QTY><Bounce>1</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv></Item>";
// The return is reported with a null bonus and with InOut at -1 like the order. ItemQTY registers
// that null as 0, as the row "X 5:101=3+0" below shows.
const QString returnLine =
    "<Item><Code>101</Code><QTY>3</QTY><Bounce>null</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv></Item>";

// The company is loaded by the base class before the server is attached to its database, so a test
// can set answers or faults as soon as it holds a Connected.
struct Connected : TestApp {
    Connected() : TestApp(smallCompany) { server.attach(database()); }

    // Reports count from 0 in the order the server got them. value() yields an empty string past
    // the end, so a report that never came fails a comparison instead of stopping the run.
    QString report(int number) const { return server.calls("SaveItemQTY").value(number).arguments.value(0); }
    // Returns at once if the spinner is not shown yet. Where a request may still be on its way
    // out, wait for its call first and for the spinner afterwards.
    void waitFor(const QString &spinner)
    {
        waitUntil([&] { return !shows(spinner); });
    }

    StandInServer server;
};

} // namespace

class StockQueryTest : public QObject {
    Q_OBJECT
private slots:
    void theReportGoesFirstAndOrdersAreReportedOnce()
    {
        Connected app;
        app.server.answer("GetItemQTY", "<b>12</b>");
        app.push(Screen::Cataloge);
        app.tap("allitems");
        app.tap("Lstm/2");
        app.tap("CmdsORTm");
        app.waitFor("Bsy1");
        QCOMPARE(app.report(0), " <Header>" + orderLine + returnLine + "</Header>");
        // The question is the last call, so the report went out before it. Row 2 of the list is
        // item 103.
        QCOMPARE(app.server.calls().last().text(), "GetItemQTY(103)");
        QCOMPARE(app.text("LblAskedItem") + app.text("LblItemStock"), "Rice<b>12</b>");
        app.look("StockQuery");

        // Returns are registered as orders are, each document by its type and code.
        const QString longAnswer =
            "الكمية المتوفرة حالياً في مستودع عمّان الرئيسي بعد الحجوزات: 37 كرتونة و 5 حبات";
        app.server.answer("GetItemQTY", longAnswer);
        app.tap("CmdClose");
        app.tap("CmdsORTm");
        app.waitFor("Bsy1");
        // A second question still sends a report, but both documents are registered by now and it
        // is empty.
        QCOMPARE(app.report(1), " <Header></Header>");
        // An answer is shown whole, however long.
        QCOMPARE(app.text("LblItemStock"), longAnswer);
        QVERIFY(!app.property("LblItemStock", "truncated").toBool());
        app.look("StockQuery-long");
        // The order leaves two rows: its bare code, and a text of type, code, item, pieces and
        // bonus. The return leaves the text alone.
        QCOMPARE(app.query("SELECT * FROM ItemQTY"), "O 1:101=2.5+1\n1\nX 5:101=3+0");
    }

    void whatADocumentGainsAfterItsReportIsReportedOnce()
    {
        Connected app;
        const auto ask = [&] {
            // The count is taken before the screen opens, so it is also the index of the report
            // that this opening sends.
            const qsizetype asked = app.server.calls("SaveItemQTY").size();
            app.push(Screen::Stock);
            app.waitUntil([&] { return app.server.calls("SaveItemQTY").size() > asked; });
            app.waitFor("Bsy");
            return app.report(int(asked)).remove(" <Header>").remove("</Header>");
        };
        // An order that an older version registered counts as reported as it stands.
        app.sql(R"(INSERT INTO ItemQTY VALUES (1);
                   UPDATE Header SET Status = 0;
                   INSERT INTO Header (Code, Type, Customer) VALUES (2, 'C', 7);
                   INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (2, 'C', 103, 20, 0))");
        QCOMPARE(ask(), returnLine + "<Item><Code>103</Code><QTY>20</QTY><Bounce>0</Bounce><InOut>-1</InOut>"
                                     "<Eqiv>1</Eqiv></Item>");
        QCOMPARE(ask(), "");

        // Reopened and stored again: what it holds beyond the report is reported, and only that.
        const auto change = [&](const QList<StockTrans> &lines) {
            // The document is replaced under its own code, so what was registered for it stays the
            // measure for the next report.
            OrderClass order;
            QCOMPARE(reopenDocument(database(), "O", 1, order), Stored::Done);
            order.Stock = lines;
            QCOMPARE(storeDocument(database(), order, order.Hdr, "", ""), Stored::Done);
        };
        change({{.ItemCode = 101, .QTY = 5, .Bonos = 1, .Price = 1.25},
                {.ItemCode = 103, .QTY = 1, .Price = 1}});
        // Order 1 counted as 2.5 and 1. Now it holds 5 and 1, so 2.5 pieces of item 101 are new
        // and its bonus is not. Item 103 was not in it before and is reported whole.
        QCOMPARE(ask(),
                 "<Item><Code>101</Code><QTY>2.5</QTY><Bounce>0</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv>"
                 "</Item><Item><Code>103</Code><QTY>1</QTY><Bounce>0</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv>"
                 "</Item>");
        // Fewer pieces than reported give nothing to report, and the registered figures do not go
        // down with them.
        change({{.ItemCode = 101, .QTY = 2, .Price = 1.25}});
        QCOMPARE(ask(), "");
        change({{.ItemCode = 101, .QTY = 6, .Bonos = 2, .Price = 1.25}});
        // Measured against the 5 and 1 reported before the drop to 2, so 6 and 2 add one piece and
        // one bonus.
        QCOMPARE(ask(), "<Item><Code>101</Code><QTY>1</QTY><Bounce>1</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv>"
                        "</Item>");
        // Quantity and bonus take from one stock, and boxes take their pieces: only pieces beyond the report
        // are reported.
        change({{.ItemCode = 101, .QTY = 3, .Bonos = 5, .Price = 1.25}});
        // 3 and 5 make 8 pieces, as 6 and 2 did, though the bonus alone has grown.
        QCOMPARE(ask(), "");
        change({{.ItemCode = 101, .QTY = 0, .Bonos = 2, .Price = 1.25, .Equivalance = 6, .QTY1 = 2}});
        // Two boxes of 6 and a bonus of 2 make 14 pieces. 8 are reported, so 6 remain, given in
        // pieces with Eqiv 1.
        QCOMPARE(ask(), "<Item><Code>101</Code><QTY>6</QTY><Bounce>0</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv>"
                        "</Item>");

        // A new document under a reported code is reported whole.
        app.sql("DELETE FROM Header WHERE Type = 'C';\nDELETE FROM StockTransactions WHERE Type = 'C'");
        OrderClass count{.Hdr = {.Code = 2, .Type = "C", .Customer = 7}};
        count.Stock = {{.ItemCode = 103, .QTY = 4, .Price = 1},
                       {.ItemCode = 101, .QTY = 0, .Price = 1, .Equivalance = 24, .QTY1 = 2}};
        QCOMPARE(storeDocument(database(), count, count.Hdr, "", ""), Stored::Done);
        // The old count 2 had 20 of item 103 registered, yet the new one's 4 are reported. Its two
        // boxes of 24 go out as 48 pieces.
        QCOMPARE(ask(), "<Item><Code>103</Code><QTY>4</QTY><Bounce>0</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv>"
                        "</Item><Item><Code>101</Code><QTY>48</QTY><Bounce>0</Bounce><InOut>-1</InOut>"
                        "<Eqiv>1</Eqiv></Item>");
        QCOMPARE(ask(), "");
    }

    void aReopenedOrderThatTakesNoMoreReportsNothing()
    {
        Connected app;
        app.sql("UPDATE Header SET Dat = '10/03/2026', Status = 0 WHERE Type = 'O'");
        const auto ask = [&] {
            app.push(Screen::Stock);
            app.waitUntil([&] { return !app.server.calls("SaveItemQTY").isEmpty(); });
            app.waitFor("Bsy");
            app.tap("CmdBack");
        };
        ask();
        QVERIFY(app.report(0).contains(orderLine));

        // Reopened from the day browser, 2.5 and 1 of bonus become 1.5 and 2: the same pieces.
        app.tap("OpenAllOrders");
        app.tap("partiesGrid/0");
        app.tap("CmdEdit");
        app.tap("OpenCartView");
        app.tap("Lst/0");
        app.keyIn("TxtQTY", "1.5");
        app.keyIn("TxtBonos", "2");
        app.tap("OpenChecoutView");
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT QTY, Bonos FROM StockTransactions WHERE Type = 'O'"), "1.5|2");
        app.application.navigator().popToFirst();
        app.settle();
        ask();
        // 1.5 and 2 make the same 3.5 pieces as 2.5 and 1, so the changed order adds nothing.
        QCOMPARE(app.report(1), " <Header></Header>");
    }

    void aFaultedReportRegistersAndAsksNothing()
    {
        Connected app;
        app.server.spoil("SaveItemQTY", StandInServer::Fault);
        startDocument(app, "O", Screen::gridView);
        app.tap("CmdsORTm");
        app.waitFor("Bsy1");
        QVERIFY(!app.shows("LblItemStock") && app.shows("LblNoAnswer"));
        app.look("StockPopup-failed");
        // The one call is the failed report: the stock question is not sent after it. With nothing
        // registered, the same lines stay due for the next report.
        QCOMPARE(app.server.calls().size(), 1);
        QCOMPARE(app.query("SELECT * FROM ItemQTY"), "");
    }

    void aSecondQueryWaitsForTheUnansweredReport()
    {
        Connected app;
        app.server.spoil("SaveItemQTY", StandInServer::Stall);
        app.push(Screen::Stock);
        app.waitUntil([&] { return !app.server.calls().isEmpty(); });
        app.tap("CmdBack");
        // Order 2 comes after the first report was sent, so that report cannot hold it.
        app.sql(R"(INSERT INTO Header (Code, Type) VALUES (2, 'O');
                   INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (2, 'O', 103, 7, 0))");

        startDocument(app, "O", Screen::ItemView);
        app.tap("CmdsORTm");
        app.tap("CmdClose");
        app.tap("CmdsORTm");
        // Gives a second request the time to go out, if the reopened popup were to send one before
        // the first report is answered.
        QTest::qWait(100);
        QCOMPARE(app.server.calls().size(), 1);

        app.server.release();
        app.waitFor("Bsy1");
        QCOMPARE(app.server.calls("SaveItemQTY").size(), 2);
        // The second report is put together after the first is registered, so it holds order 2 and
        // not order 1 again.
        QVERIFY(app.report(1).contains("<Code>103</Code><QTY>7</QTY>") && !app.report(1).contains(orderLine));
        // Bare order codes are integers and the detailed rows are text, so this filter lists the
        // registered orders alone.
        QCOMPARE(app.query("SELECT * FROM ItemQTY WHERE typeof(Code) = 'integer'"), "1\n2");
    }

    void anOrderStoredAnewUnderAReportedCodeIsReportedItself()
    {
        Connected app;
        app.server.spoil("SaveItemQTY", StandInServer::Stall);
        app.push(Screen::Stock);
        app.waitUntil([&] { return !app.server.calls().isEmpty(); });
        app.tap("CmdBack");
        // The order changes between its report and the answer. The answer must register what was
        // sent, not what the table holds by then, or the 7 of item 103 would never be reported.
        app.sql(R"(DELETE FROM StockTransactions WHERE Code = 1;
                   INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (1, 'O', 103, 7, 0))");
        app.server.release();

        // The second report waits for the answer to the first.
        app.push(Screen::Stock);
        app.waitUntil([&] { return app.server.calls("SaveItemQTY").size() == 2; });
        QVERIFY(app.report(1).contains("<Code>103</Code><QTY>7</QTY>"));
    }

    void theWarehouseListLooksItemsUpInTheReply()
    {
        Connected app;
        app.server.answer("GetIAlltemQTY", dataSet({{"Table1",
                                                     {{{"Code", "0101"}, {"QTY", "0.00"}},
                                                      {{"Code", "101"}, {"QTY", "8"}},
                                                      {{"Code", "103"}, {"QTY", "40"}},
                                                      {{"Code", "105"}, {"QTY", "5"}}}}}));
        app.push(Screen::Stock);
        app.waitFor("Bsy");
        const auto stock = [&] { return app.column("partiesGrid", "total").join('|'); };
        // Codes are matched as numbers and the first match wins: "0101" gives item 101 its 0.00,
        // and the later "101" with 8 is passed over. An item that the reply does not name is shown
        // as having no stock.
        QCOMPARE(stock(), "40|0.00|لا يوجد مخزون");
        app.look("Stock");
        // A name is matched from its beginning and in either case, so "r" finds Rice and "ice"
        // does not. A quote mark is plain text, and Arabic-Indic digits find a code as Latin ones
        // do.
        for (const auto &[text, found] : {std::pair{"r", "40"},
                                          {"ice", ""},
                                          {"'", ""},
                                          {"101", "0.00"},
                                          {"\u0661\u0660\u0661", "0.00"}}) {
            app.type("TxtSearch", text);
            QCOMPARE(stock(), found);
        }
        // One report and one list: searching works on the reply already held and asks the server
        // nothing.
        QCOMPARE(app.server.calls().size(), 2);

        // A reply that cannot be read must still end the spinner, and leaves a message.
        app.server.answer("GetIAlltemQTY", "not XML");
        app.push(Screen::Stock);
        app.waitFor("Bsy");
        QVERIFY(!app.message().isEmpty());
    }
};

VENDARO_TEST_MAIN(StockQueryTest)
#include "StockQueryTest.moc"
