// Asking the server for stock, and the report that goes before it.
#include "EntryFixture.h"
#include "StandInServer.h"

namespace {

const QString orderLine =
    "<Item><Code>101</Code><QTY>2.5</QTY><Bounce>1</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv></Item>";
const QString returnLine =
    "<Item><Code>101</Code><QTY>3</QTY><Bounce>null</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv></Item>";

struct Connected : TestApp {
    Connected() : TestApp(smallCompany) { server.attach(database()); }

    QString report(int number) const { return server.calls("SaveItemQTY").value(number).arguments.value(0); }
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
        QCOMPARE(app.server.calls().last().text(), "GetItemQTY(103)");
        QCOMPARE(app.text("LblAskedItem") + app.text("LblItemStock"), "Rice<b>12</b>");
        app.look("StockQuery");

        app.tap("CmdClose");
        app.tap("CmdsORTm");
        app.waitFor("Bsy1");
        QCOMPARE(app.report(1), " <Header>" + returnLine + "</Header>");
        QCOMPARE(app.query("SELECT * FROM ItemQTY"), "1");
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
        app.sql(R"(INSERT INTO Header (Code, Type) VALUES (2, 'O');
                   INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (2, 'O', 103, 7, 0))");

        startDocument(app, "O", Screen::ItemView);
        app.tap("CmdsORTm");
        app.tap("CmdClose");
        app.tap("CmdsORTm");
        QTest::qWait(100);
        QCOMPARE(app.server.calls().size(), 1);

        app.server.release();
        app.waitFor("Bsy1");
        QCOMPARE(app.server.calls("SaveItemQTY").size(), 2);
        QVERIFY(app.report(1).contains("<Code>103</Code><QTY>7</QTY>") && !app.report(1).contains(orderLine));
        QCOMPARE(app.query("SELECT * FROM ItemQTY"), "1\n2");
    }

    void anOrderStoredAnewUnderAReportedCodeIsReportedItself()
    {
        Connected app;
        app.server.spoil("SaveItemQTY", StandInServer::Stall);
        app.push(Screen::Stock);
        app.waitUntil([&] { return !app.server.calls().isEmpty(); });
        app.tap("CmdBack");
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
        QCOMPARE(stock(), "40|0.00|لا يوجد مخزون");
        app.look("Stock");
        for (const auto &[text, found] : {std::pair{"r", "40"},
                                          {"ice", ""},
                                          {"'", ""},
                                          {"101", "0.00"},
                                          {"\u0661\u0660\u0661", "0.00"}}) {
            app.type("TxtSearch", text);
            QCOMPARE(stock(), found);
        }
        QCOMPARE(app.server.calls().size(), 2);

        app.server.answer("GetIAlltemQTY", "not XML");
        app.push(Screen::Stock);
        app.waitFor("Bsy");
        QVERIFY(!app.message().isEmpty());
    }
};

VENDARO_TEST_MAIN(StockQueryTest)
#include "StockQueryTest.moc"
