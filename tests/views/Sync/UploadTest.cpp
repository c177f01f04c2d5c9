// Whatever happens to a send, exactly the documents that the server did not accept stay unsent.
#include "Errands.h"
#include "FileChooser.h"
#include "SmallDisk.h"
#include "StandInServer.h"
#include "TestApp.h"

namespace {

// A device with three unsent orders, one receipt and one invoice, connected to a server inside the
// test. The helpers split an upload into opening, sending, arrival of the call and end of the
// answer, so that a test can act between any two of these.
struct UploadApp : TestApp {
    explicit UploadApp(bool deleteAfterSend = false, bool exportOnSending = false)
    {
        server.attach(database());
        database().execute("UPDATE DeviceInfo SET DeleteAfterSend = ?, ExportFile = ?",
                           {deleteAfterSend, exportOnSending});
        // Customer 7 has two rows and customer 8 has none, so a list that joins Customers
        // carelessly would double orders 1 and 3 or lose order 2. Receipt and invoice share code 1
        // with an order, which shows up statements that forget the type. Orders and invoice get
        // one line each, the receipt two amounts.
        sql(R"(INSERT INTO Customers (Code, Name) VALUES (7, 'بقالة النور'), (7, 'بقالة النور');
               INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status, Sign) VALUES
                   (1, 'O', 7, 'بقالة النور', '10/03/2026', 0, 's'), (2, 'O', 8, 'سوبرماركت الأمل', '10/03/2026', 0, 's'),
                   (3, 'O', 7, 'بقالة النور', '10/03/2026', 0, 's'), (1, 'P', 7, 'بقالة النور', '10/03/2026', 0, ''),
                   (1, 'S', 7, 'بقالة النور', '10/03/2026', 0, 's');
               INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, Price2, Equivalance)
                   SELECT Code, Type, 1, 2, 10, 1, 12 FROM Header WHERE Type <> 'P';
               INSERT INTO TblTransactions (Code, Type, Amount) VALUES (1, 'P', 40), (1, 'P', 2.5))");
    }

    // The warehouses may arrive after the tab is shown, and a tap on a row that is not there yet
    // would fail. Tabs without a warehouse list pass the wait at once.
    void openHub(const char *tab = "OpenSendAllOrdersView")
    {
        tap("OpenSendAll");
        tap(tab);
        waitUntil([&] { return !shows("WHL") || count("WHL") > 0; });
    }

    // The warehouse comes first, because Cmd without one leads to a notice instead of an upload.
    void send()
    {
        tap("WHL/1");
        tap("Cmd");
    }

    // Returns once the request has reached the server. If the server stalls, the answer is still
    // held back then, and the test can change data before it calls release.
    void awaitCall(const char *operation = "SaveOrders")
    {
        waitUntil([&] { return !server.calls(operation).isEmpty(); });
    }
    void awaitAnswer()
    {
        waitUntil([&] { return !shows("bsy"); });
    }
    // Gives the codes on one line, such as "1 3", and an empty string when nothing of that type
    // waits.
    QString unsent(const char *type = "O")
    {
        return query(QStringLiteral("SELECT Code FROM Header WHERE Status = 0 AND Type = '%1'").arg(type))
            .replace('\n', ' ');
    }

    StandInServer server;
};

} // namespace

// The tests set the server's behaviour before they send, since the answer is decided when the call
// comes in. Where something happens during an upload, the order is spoil with Stall, send,
// awaitCall, the change, release, and then a wait for the message or the end of the busy sign.
// Results are read from the database and, in many tests, from the list on the screen too, because
// both must agree.
class UploadTest : public QObject {
    Q_OBJECT
private slots:
    void onlyAcceptedDocumentsLeave_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("mishap");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("isError");
        for (const bool deleting : {false, true}) {
            // Fills in the first column and hands back the row, so that each call below appends
            // the other four in the order of their declaration. The flag is part of the row name,
            // which keeps the two passes apart.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, deleting %d", name, deleting) << deleting;
            };
            row("all") << "" << -1 << "3" << false;
            // Order 3 is unticked before sending, so its code in the answer must not mark it. The
            // blanks around 2 must not keep that order from being recognised.
            row("some, and one that was not sent")
                << "<R><Order><Code> 2 </Code></Order><Order><Code>3</Code></Order></R>" << -1 << "1 3"
                << false;
            // Well-formed XML that names no order counts as a refusal and not as an error. An
            // answer that is no XML, in the next row, is an error.
            row("refused") << "<R/>" << -1 << "1 2 3" << false;
            row("no XML") << "Error 17" << -1 << "1 2 3" << true;
            row("fault") << "" << int(StandInServer::Fault) << "1 2 3" << true;
            row("hung up") << "" << int(StandInServer::HangUp) << "1 2 3" << true;
        }
    }

    void onlyAcceptedDocumentsLeave()
    {
        QFETCH(bool, deleting);
        QFETCH(QString, reply);
        QFETCH(int, mishap);
        QFETCH(QString, left);
        QFETCH(bool, isError);
        UploadApp app(deleting, true);
        app.dialogs.savePath = app.dataDir() + "/export.html";
        if (!reply.isEmpty())
            app.server.answer("SaveOrders", reply);
        if (mishap >= 0)
            app.server.spoil("SaveOrders", StandInServer::Mishap(mishap));
        app.openHub();
        // Unticks order 3, so orders 1 and 2 are sent.
        app.tap("partiesGrid/2");
        app.send();
        app.awaitAnswer();

        QCOMPARE(app.unsent(), left);
        QCOMPARE(app.column("partiesGrid", "code").join(' '), left);
        QCOMPARE(app.shows("er"), isError);
        // One call even after a fault or a hang-up, so a failed send is not repeated by itself.
        QCOMPARE(app.server.calls("SaveOrders").size(), 1);
        // The export that goes with sending is written once an answer has come back, even one that
        // accepts nothing or is no XML. A fault or a broken connection leaves no file.
        QCOMPARE(QFile::exists(app.dialogs.savePath), mishap < 0);
        // When deleting, just the orders left unsent remain, so "1 3" gives 2. Otherwise the
        // accepted ones stay as sent and the count is 3. As each order has one line, the same
        // number holds for both tables.
        const QString kept = deleting ? QString::number(left.split(' ').size()) : "3";
        QCOMPARE(app.query("SELECT count(*) FROM Header WHERE Type = 'O'"), kept);
        QCOMPARE(app.query("SELECT count(*) FROM StockTransactions WHERE Type = 'O'"), kept);
        // An accepted order that is kept loses its Sign together with its unsent status.
        QCOMPARE(app.query("SELECT count(*) FROM Header WHERE Status = 1 AND Sign <> ''"), "0");
        // Two results of "1" joined to "11": the receipt and the invoice still wait, although
        // order 1 has the same code.
        QCOMPARE(app.unsent("P") + app.unsent("S"), "11");
    }

    void anAnswerArrivesAfterTheHubWasLeft()
    {
        for (const bool deleting : {false, true}) {
            UploadApp app(deleting);
            app.server.spoil("SaveOrders", StandInServer::Stall);
            app.openHub();
            app.send();
            app.awaitCall();
            app.tap("CmdBack");
            app.openHub();
            // The reopened hub still shows the upload as running and hides Cmd, so the same orders
            // cannot be sent a second time before the answer is in.
            QVERIFY(app.shows("bsy") && !app.shows("Cmd"));
            app.tap("CmdBack");

            app.tap("OpenAllOrders");
            app.tap("partiesGrid/0");
            app.tap("CmdEdit");
            // While the answer is outstanding the edit is refused with a message and the detail
            // stays open.
            QVERIFY(app.shows("CmdMarkUnsent") && !app.message().isEmpty());

            // The server has not seen this change, so the order must stay.
            app.sql("UPDATE StockTransactions SET QTY = 9 WHERE Code = 2");
            app.server.release();
            // The result is reported on whichever screen is open, here the day browser. It counts
            // 2 of 3 because order 2 no longer matches what was sent.
            app.waitUntil([&] { return app.message().contains("2 من 3"); });
            QCOMPARE(app.unsent(), "2");
        }
    }

    // The detail page is opened before the answer and is still open when it arrives. It has to
    // follow the new state by itself, or it would go on offering changes to an order that the
    // server already holds.
    void anAcceptedOrderCannotBeChangedFromAStaleDetail()
    {
        UploadApp app;
        app.server.spoil("SaveOrders", StandInServer::Stall);
        app.openHub();
        app.send();
        app.awaitCall();
        app.tap("CmdBack");
        app.tap("OpenAllOrders");
        app.tap("partiesGrid/0");
        app.tap("CmdEdit");
        QCOMPARE(app.screen(), "AllOrders");

        // His code changes while the answer is awaited; the server holds the orders all the same.
        app.sql("UPDATE Header SET Customer = 900 WHERE Customer = 7");
        app.server.release();
        app.waitUntil([&] { return app.message().contains("3 من 3"); });
        QCOMPARE(app.unsent(), "");
        // The open page drops the actions for changing and deleting and keeps the one that marks
        // the order unsent.
        QVERIFY(!app.shows("CmdEdit") && !app.shows("Cmdd"));
        QVERIFY(app.shows("CmdMarkUnsent"));
        app.back();
        QCOMPARE(app.column("partiesGrid", "code").join(' '), "1 2 3");
    }

    void whatWasExportedMeanwhileCountsAsArrived()
    {
        UploadApp app;
        app.server.spoil("SaveOrders", StandInServer::Stall);
        app.openHub();
        app.send();
        app.awaitCall();
        // Sets the status that an export would have set while the answer is awaited. The order
        // then has no unsent row left to mark, yet it must count among the 3 that arrived.
        app.sql("UPDATE Header SET Status = 1 WHERE Code = 1 AND Type = 'O'");
        app.server.release();
        app.waitUntil([&] { return app.message().contains("3 من 3"); });
        QCOMPARE(app.unsent(), "");
    }

    void sendingNothingSaysSo()
    {
        UploadApp app;
        app.openHub();
        // The rows start out ticked, so one tap on each leaves nothing to send.
        for (const int row : {0, 1, 2})
            app.tap(QStringLiteral("partiesGrid/%1").arg(row));
        app.send();
        app.awaitAnswer();
        QCOMPARE(app.message(), "لم يكن هناك ما يُرسل.");
        QCOMPARE(app.unsent(), "1 2 3");
    }

    void aListThatCannotBeReadSaysSo()
    {
        UploadApp app;
        // The table stays and one column goes, so the statement that reads the waiting orders
        // fails as a whole. The user must be told, since an empty list would look like nothing
        // waiting.
        app.sql("ALTER TABLE StockTransactions RENAME COLUMN Price2 TO Second");
        // Has to stand before the taps that cause the warning. The test also fails if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^A read failed: .*Price2"));
        app.tap("OpenSendAll");
        app.tap("OpenSendAllOrdersView");
        QCOMPARE(app.text("er"), "تعذّرت قراءة ما ينتظر الإرسال.");
        app.look("SendAllOrdersView-unread");
    }

    void aWarehouseIsNeededAndReceiptsGoWithTheirLines()
    {
        UploadApp app(true);
        app.openHub();
        // Each order has one box of 12 and 2 single pieces at 10, which makes (1 x 12 + 2) x 10 =
        // 140.
        QCOMPARE(app.column("partiesGrid", "total").join(' '), "140 140 140");
        app.tap("Cmd");
        QCOMPARE(app.text("ww2"), "يجب اختيار مخزن للترحيل");
        app.look("SendAllOrdersView");

        app.tap("OpenSendAllPaymentsView");
        // The other tab fills its own warehouse list, so the wait in openHub does not cover it.
        app.waitUntil([&] { return app.count("WHL") > 0; });
        QCOMPARE(app.text("WHL/1/Code"), "2");
        QCOMPARE(app.text("partiesGrid/0/total"), "42.5");
        app.send();
        app.awaitAnswer();
        QVERIFY(app.server.calls("SaveOrders").first().arguments[0].contains("<WareHouse>2</WareHouse>"));
        // The receipt is deleted together with its two amounts. Nothing unsent gives an empty
        // string, which leaves the "0" of the count.
        QCOMPARE(app.unsent("P") + app.query("SELECT count(*) FROM TblTransactions"), "0");
    }

    void theExportMarksOnlyWhatWasWritten()
    {
        UploadApp app(true);
        app.openHub();
        app.tap("partiesGrid/0");
        // An empty path stands for a dialog left without a choice, the other one for a file that
        // cannot be created. Neither may mark a document, since nothing was written.
        for (const QString path : {"", "/no/such/folder/Orders.HTML"}) {
            app.dialogs.savePath = path;
            app.tap("CmdExport");
            QCOMPARE(app.unsent(), "1 2 3");
        }
        app.dialogs.savePath = app.dataDir() + "/Orders.HTML";
        app.tap("CmdExport");
        QVERIFY(QFileInfo(app.dialogs.savePath).size() > 1000);
        QCOMPARE(app.message(), "كُتب في الملف 2 من المستندات، وسُجّل 2 منها كمُرسل.");
        // Order 1 was unticked and keeps its status and Sign. The two exported ones are marked and
        // stay in the table although this device deletes after sending, so deletion belongs to the
        // upload and not to the export.
        QCOMPARE(app.query("SELECT Status, Sign FROM Header WHERE Type = 'O'"), "0|s\n1|\n1|");
        QCOMPARE(app.column("partiesGrid", "checked"), QStringList{"false"});
    }

    void aFullDiskKeepsTheEarlierExportAndMarksNothing()
    {
        const SmallDisk disk("Orders.HTML", "earlier");
        if (!disk.isMounted)
            QSKIP("Only root may mount the small disk that this needs.");

        UploadApp app;
        app.dialogs.savePath = disk.path("Orders.HTML");
        app.openHub();
        app.tap("CmdExport");
        QCOMPARE(app.message(), "تعذّرت كتابة ملف التصدير، ولم يُسجَّل شيء كمُرسل.");
        app.look("SendAllOrdersView-diskFull");
        QCOMPARE(app.unsent(), "1 2 3");
        // The three orders and the invoice were seeded with a Sign, so 4 means that none was
        // cleared.
        QCOMPARE(app.query("SELECT count(*) FROM Header WHERE Sign = 's'"), "4");
        QCOMPARE(disk.contentOf("Orders.HTML"), "earlier");
        // Beside the file that fills the disk there is just the earlier export, so the failed
        // attempt leaves no partly written file behind.
        QCOMPARE(disk.files(), "filler Orders.HTML");

        disk.makeRoom();
        // The orders are still listed and ticked, so the same tap succeeds once there is room, and
        // it replaces the earlier file.
        app.tap("CmdExport");
        QCOMPARE(app.unsent(), "");
        QVERIFY(disk.contentOf("Orders.HTML").size() > 1000);
    }

    void theExportReplacesNoFileUnasked()
    {
        const QTemporaryDir home;
        // The guard copies the old HOME before the next line changes it. It restores it on each
        // way out, also when a failed check returns early, so later tests do not inherit the
        // temporary folder.
        const auto restore = qScopeGuard([was = qgetenv("HOME")] { qputenv("HOME", was); });
        qputenv("HOME", home.path().toUtf8());
        const QDir documents(home.filePath("Documents"));
        QDir().mkpath(documents.filePath("Archive"));
        auto put = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("earlier") == 7;
        };
        QVERIFY(put(documents.filePath("Orders.HTML")) && put(documents.filePath("Archive/a.txt")));
        auto earlier = [&] {
            QFile file(documents.filePath("Orders.HTML"));
            return file.open(QIODevice::ReadOnly) && file.readAll() == "earlier";
        };

        UploadApp app;
        // Declared after the app and therefore destroyed before it, which ends the replacement
        // while the app still exists.
        const FileDialogs::Replacement chooser(FileChooser::shared());
        app.openHub();
        app.tap("CmdExport");
        QVERIFY(app.shows("FileChooser"));
        app.look("FileChooser");
        QCOMPARE(app.text("TxtFileName"), "Orders.HTML");

        // A tap beside the pop-up sends nothing, and another folder keeps the proposed name.
        QQuickItem *send = app.item("Cmd");
        app.tapAt(send->mapToScene(send->boundingRect().center()).toPoint());
        // The first entry is the folder Archive, and the one file in it gives the count of 1.
        app.tap("LstFiles/0");
        QCOMPARE(app.count("LstFiles"), 1);
        QCOMPARE(app.text("TxtFileName"), "Orders.HTML");
        app.tap("CmdUp");

        app.tap("CmdSave");
        QVERIFY(app.text("LblReplacing").contains("Orders.HTML"));
        app.look("FileChooserReplacing");
        // Cancel answers just the question about replacing and leads back to the chooser. The back
        // action then closes the chooser and leaves the hub open.
        app.tap("CmdCancel");
        QVERIFY(app.shows("FileChooser") && !app.shows("LblReplacing"));
        app.back();
        QVERIFY(!app.shows("FileChooser"));
        QVERIFY(app.screen() == "SendAll" && app.shows("partiesGrid"));
        QVERIFY(earlier());
        QVERIFY(app.server.calls("SaveOrders").isEmpty());
        QCOMPARE(app.unsent(), "1 2 3");

        // A name of his own is written at once; the proposed one only once he has said so.
        app.tap("CmdExport");
        app.type("TxtFileName", "الأحد.HTML");
        app.tap("CmdSave");
        QVERIFY(!app.shows("FileChooser"));
        QVERIFY(QFileInfo(documents.filePath("الأحد.HTML")).size() > 1000);
        QCOMPARE(app.unsent(), "");
        QVERIFY(earlier());

        // Makes the orders unsent again behind the application's back. Going to the other tab and
        // returning has the list read once more.
        app.sql("UPDATE Header SET Status = 0 WHERE Type = 'O'");
        app.tap("OpenSendAllPaymentsView");
        app.tap("OpenSendAllOrdersView");
        app.tap("CmdExport");
        app.tap("CmdSave");
        app.tap("CmdConfirm");
        QVERIFY(!earlier() && QFileInfo(documents.filePath("Orders.HTML")).size() > 1000);
        QCOMPARE(app.unsent(), "");
    }

    void invoicesAreMarkedOnlyByAnXmlAnswer()
    {
        UploadApp app(true);
        app.openHub();
        app.property("Tab", "navigator").value<QObject *>()->setProperty("selectedIndex", 2);
        app.look("SendAllInvoicesView");
        // The cases run on the same invoice, so the order matters: the first three must leave it
        // unsent for the next one, and the last marks it. Its code has to be named, as code 2 or
        // an answer without codes is not enough. The row and its Sign stay even though this device
        // deletes after sending.
        for (const auto &[reply, state] : {std::pair{"Error", "0|s"},
                                           {"<Done/>", "0|s"},
                                           {"<R><Order><Code>2</Code></Order></R>", "0|s"},
                                           {"<R><Order><Code>1</Code></Order></R>", "1|s"}}) {
            app.server.answer("SaveOrders", reply);
            app.tap("Cmd");
            app.awaitAnswer();
            QCOMPARE(app.query("SELECT Status, Sign FROM Header WHERE Type = 'S'"), state);
        }
    }

    void onlyUploadedCustomersAreMarked()
    {
        UploadApp app;
        app.sql(
            R"(INSERT INTO Customers (Code, Name, Sync, Sign1) VALUES (100, 'مخبز الريف', 1, 's'), (101, 'b', 1, 's');
                   INSERT INTO SalesManCustomers (Customer) VALUES (100))");
        app.server.spoil("SaveNewCustomers", StandInServer::Stall);
        app.openHub("OpenSendNewCustomers");
        // One made in the local editor is on no route, and waits all the same.
        QCOMPARE(app.column("Lst", "code").join(' '), "100 101");
        app.look("SendNewCustomers");
        app.tap("CmdAdd");
        app.awaitCall("SaveNewCustomers");
        // Customer 102 appears after the request has gone out. The answer cannot speak for him, so
        // he must keep waiting.
        app.sql("INSERT INTO Customers (Code, Sync, Sign1) VALUES (102, 1, 's')");
        app.server.release();
        app.awaitAnswer();
        QCOMPARE(app.query("SELECT Sync, Sign1 FROM Customers WHERE Code >= 100"), "0|\n0|\n1|s");
    }

    void onlyTheCustomersThatTheAnswerNamesAreMarked_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("left");
        // This answer has no customer element, so nobody counts as taken. The last row has one
        // that carries no code, and that counts as acceptance of the whole upload.
        QTest::addRow("none taken") << "<Saved />"
                                    << "700000 700001 700002";
        QTest::addRow("one named") << "<R><Customer><Code> 700000 </Code></Customer></R>"
                                   << "700001 700002";
        // The server may give a customer another code. Here 55 is unknown on the device, and
        // OldCode leads to 700002.
        QTest::addRow("named by their old codes")
            << "<R><Customer><Code>55</Code><OldCode>700002</OldCode></Customer>"
               "<Customer><Code>700001</Code></Customer></R>"
            << "700000";
        QTest::addRow("none named") << "<R><Customer/></R>"
                                    << "";
    }

    void onlyTheCustomersThatTheAnswerNamesAreMarked()
    {
        QFETCH(QString, reply);
        QFETCH(QString, left);
        UploadApp app;
        app.sql(R"(INSERT INTO Customers (Code, Name, Sync, Sign1, Sign2) VALUES
                       (700000, 'a', 1, 's', 's'), (700001, 'b', 1, 's', 's'), (700002, 'c', 1, 's', 's');
                   INSERT INTO SalesManCustomers (Customer) VALUES (700000), (700001), (700002))");
        app.server.answer("SaveNewCustomers", reply);
        app.openHub("OpenSendNewCustomers");
        app.tap("CmdAdd");
        app.awaitAnswer();
        const QString waiting = "SELECT Code FROM Customers WHERE Sync = 1 AND Sign1 = 's' AND Sign2 = 's'";
        QCOMPARE(app.query(waiting).replace('\n', ' '), left);
        QCOMPARE(app.column("Lst", "code").join(' '), left);
        // The customers that were taken are those not left over: "700001 700002" leaves 3 - 2 = 1.
        // Splitting an empty string would give one empty part, hence the separate case.
        QCOMPARE(app.query("SELECT count(*) FROM Customers WHERE Sync = 0 AND Sign1 = ''"),
                 QString::number(3 - (left.isEmpty() ? 0 : left.split(' ').size())));
        if (!left.isEmpty())
            QVERIFY(app.message().contains("من 3"));
    }

    void aCustomerChangedWhileHisUploadIsUnansweredStillWaits()
    {
        UploadApp app;
        app.sql(R"(INSERT INTO Customers (Code, Name, Telephone, Sync, Sts) VALUES
                       (700000, 'مخبز الريف', '0791', 1, 1), (700001, 'b', '0792', 1, 1);
                   INSERT INTO SalesManCustomers (Customer) VALUES (700000), (700001))");
        app.server.spoil("SaveNewCustomers", StandInServer::Stall);
        app.openHub("OpenSendNewCustomers");
        app.tap("CmdAdd");
        app.awaitCall("SaveNewCustomers");
        app.tap("CmdBack");
        app.tap("OpenCustomerView");
        // The row is looked up by code, so the test does not depend on how the list is sorted.
        app.tap(QStringLiteral("Lst/%1").arg(app.column("Lst", "code").indexOf("700000")));
        app.tap("CmdEdit");
        app.type("TxtTelephone", "0795");
        app.tap("CmdSave");
        app.server.release();
        app.waitUntil([&] { return app.message().contains("من 2"); });
        // The new telephone number is not in what was uploaded, so customer 700000 must go out
        // again although the server took him. Customer 700001 is unchanged and done.
        QCOMPARE(app.query("SELECT Code, Telephone FROM Customers WHERE Sync = 1"), "700000|0795");
        QCOMPARE(app.message(), "أُرسل 1 من 2، والباقي ما زال بانتظار الإرسال.");
        app.look("SendNewCustomers-partly");
    }

    void onlyThePhotographsThatTheAnswerNamesLeave_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("said");
        QTest::addRow("none taken") << "<Saved />"
                                    << "a b b"
                                    << "أُرسل 0 من 3، والباقي ما زال بانتظار الإرسال.";
        // Two stored rows have the name b, and one mention in the answer removes just one of them.
        QTest::addRow("one named") << "<R><Order><Img>b</Img></Order></R>"
                                   << "a b"
                                   << "أُرسل 1 من 3، والباقي ما زال بانتظار الإرسال.";
        // An Order element without an Img counts as acceptance of all three, unlike the first row,
        // whose answer has no Order at all.
        QTest::addRow("none named") << "<R><Order><Code/></Order></R>"
                                    << ""
                                    << "اكتمل الإرسال: 3 من 3.";
    }

    void onlyThePhotographsThatTheAnswerNamesLeave()
    {
        QFETCH(QString, reply);
        QFETCH(QString, left);
        QFETCH(QString, said);
        UploadApp app;
        app.sql("INSERT INTO CustomerImages VALUES (7, 'a', 0), (7, 'b', 0), (7, 'b', 0)");
        app.server.answer("SaveOrders", reply);
        app.openHub("OpenSendAttView");
        app.send();
        app.awaitAnswer();
        QCOMPARE(app.query("SELECT Img FROM CustomerImages").replace('\n', ' '), left);
        QCOMPARE(app.message(), said);
    }

    void aPhotographIsKeptAndUploaded()
    {
        UploadApp app;
        StillCamera camera(app.dataDir());
        app.tap("OpenAttachment");
        camera.available = false;
        app.tap("CmdCamera");
        QVERIFY(!app.shows("Viewfinder"));
        QCOMPARE(app.message(), "لم يُعثر على كاميرا في هذا الجهاز.");
        QVERIFY(!app.isEnabled("CmdSave"));
        camera.available = true;
        app.tap("CmdCamera");
        app.look("Viewfinder");
        app.tap("CmdConfirm");
        // Saved from the home menu, without a customer. The picture stays on the screen with a
        // message, and the single row found further down shows that this tap stored nothing.
        app.tap("CmdSave");
        QVERIFY(!app.message().isEmpty() && !app.property("theImage", "isBlank").toBool());
        app.back();

        visitFirstCustomer(app);
        chooseFromMenu(app, "تصوير");
        app.tap("CmdCamera");
        app.tap("CmdConfirm");
        app.look("Attachment");
        app.tap("CmdSave");
        // The second tap must not store the picture twice, as the query below finds one row.
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT * FROM CustomerImages"), "7|" + camera.file.toString() + "|0");
        app.tap("Ext");

        // The company takes it with an answer that names no photograph.
        app.server.answer("SaveOrders", "<R><Order><Code/></Order></R>");
        // Stall delays the answer set in the line above until release is called.
        app.server.spoil("SaveOrders", StandInServer::Stall);
        app.openHub("OpenSendAttView");
        app.look("SendAttView");
        app.send();
        app.awaitCall();
        app.tap("CmdBack");
        // Meanwhile its customer takes another code, and a second photograph is taken.
        visitFirstCustomer(app);
        app.tap("CmdEdit");
        app.type("TxtCode", "150");
        app.tap("CmdSave");
        app.sql("INSERT INTO CustomerImages VALUES (150, 'later', 0)");
        app.server.release();
        app.waitUntil([&] { return app.message().contains("من 1"); });
        QVERIFY(app.server.calls("SaveOrders").first().arguments[0].contains(camera.file.toString()));
        // The uploaded photograph is removed although its customer moved from 7 to 150 in the
        // meantime. The later one has the same code but was not in the request, so the code alone
        // cannot decide what leaves.
        QCOMPARE(app.query("SELECT CustomerCode, Img FROM CustomerImages"), "150|later");
        QCOMPARE(app.message(), "اكتمل الإرسال: 1 من 1.");
    }
};

VENDARO_TEST_MAIN(UploadTest)
#include "UploadTest.moc"
