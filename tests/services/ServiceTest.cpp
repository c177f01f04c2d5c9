// The web-service client, against the stand-in and against a SOAP stack that is not ours.
#include "Service.h"
#include "DataSetReply.h"
#include "StandInServer.h"
#include "TestApp.h"

#include <QProcess>

namespace {

/// The result as text, or "fault: " and the message.
template <typename Result>
QString outcome(const ServiceCall<Result> &call)
{
    // The callbacks below write to a local. The context dies with this function, so an answer that
    // comes after the wait has ended finds no receiver and cannot write to a text that is gone.
    QObject context;
    std::optional<QString> text;
    const auto onFault = [&](const QString &message) { text = "fault: " + message; };
    if constexpr (std::is_void_v<Result>)
        call.then(
            &context, [&] { text = "nothing"; }, onFault);
    else
        call.then(
            &context, [&](const Result &result) { text = valueText(result); }, onFault);
    return waitFor([&] { return text.has_value(); }, 30000) ? *text : "no answer";
}

/// Debian's own interpreter, which sees the packaged modules.
void startPython(QProcess &process, const QString &script, const QStringList &arguments = {})
{
    process.start("/usr/bin/python3", QStringList{TEST_FOLDER "/" + script} + arguments);
}

} // namespace

class ServiceTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test forgets the pattern when a test function ends, so it is set anew before each one.
    // The single dot matches any warning that has text.
    void init() { QTest::failOnWarning(QRegularExpression(".")); }

    void speaksToAServiceItHasNeverMet()
    {
        QProcess peer;
        startPython(peer, "spyne_service.py");
        // A failed check returns from the function at once, and the guard still ends the Python
        // process. Waiting for its end matters too: a QProcess destroyed while running prints a
        // warning, which init() makes a failure.
        const auto stop = qScopeGuard([&] {
            peer.kill();
            peer.waitForFinished();
        });
        // The peer's first line of output is its address, so nothing can be called before it has
        // come. If none comes, what the peer wrote to standard error tells why.
        QVERIFY2(peer.waitForReadyRead(), peer.readAllStandardError());
        Service service(peer.readLine().trimmed());

        // Twelve thousand million is beyond 32 bits and has to come through in full digits, not as
        // 1.2E10.
        QCOMPARE(outcome(service.GetAllCustomers(12000000000.0, -5)), "12000000000 for -5");
        QCOMPARE(outcome(service.GetItemQTY(0.0000001)), "1E-7");
        // The leading blank, the tags, the entity that is already escaped and the Arabic come back
        // as sent. Escaping once too often or trimming the text would show here.
        QCOMPARE(outcome(service.SaveOrders(" <a>زيت &amp; سمن</a>")), " <a>زيت &amp; سمن</a>");
        QCOMPARE(outcome(service.GenerateFile(3, true, false, false, true)), "3.5");
        QCOMPARE(outcome(service.LogItem(1, 2, 3)), "nothing");
        QCOMPARE(outcome(service.GetRemarks()), "fault: المخزن مغلق");
        QVERIFY(outcome(service.GetTargets()).contains("GetTargets"));
        QVERIFY(outcome(service.SavePublish(1)).contains("SavePublish"));
    }

    void onlyTheSoap11PortOfADescriptionCounts()
    {
        QFile file(TEST_FOLDER "/ports.wsdl");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto description =
            ServiceDescription::read(XmlElement::parse(file.readAll()), "Service", "ServiceSoap");
        QCOMPARE(description.endpoint, QUrl("http://erp.example.org/soap11"));

        const SoapOperation operation = description.operations.value("LogItem");
        QCOMPARE(operation.action, "urn:soap11");
        QVERIFY(operation.isOneWay);
        QStringList parameters;
        for (const SoapParameter &each : operation.parameters)
            parameters.append(each.namespaceUri + ' ' + each.name + ' ' + each.type);
        // Each entry joins namespace, name and type with blanks. Article has an empty namespace,
        // so its entry starts with the blank.
        QCOMPARE(parameters, QStringList({"urn:erp Rep int", " Article decimal"}));
    }

    void theStandInServesAClientItHasNeverMet()
    {
        StandInServer server;
        server.spoil("GetRemarks", StandInServer::Fault, 1);
        QProcess client;
        startPython(client, "zeep_client.py", {server.address()});
        // The wait keeps the event loop turning, for the server object lives in this process while
        // the client runs in another. A blocking waitForFinished() would not do that.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 60000);
        QVERIFY2(client.exitCode() == 0, client.readAllStandardError());
        QCOMPARE(server.calls("LogItem").last().text(), "LogItem(7, 1001, 42)");
    }

    void everyOperationReachesTheServer()
    {
        StandInServer server;
        Service service(server.address());
        const QString xml = "<a/>";
        // A braced list is evaluated from left to right and outcome() waits, so one call has ended
        // before the next begins.
        const QStringList outcomes = {
            outcome(service.GetIAlltemQTY()),
            outcome(service.SaveOrders(xml)),
            outcome(service.GetWarehouseFormCustomers()),
            outcome(service.SendMail(xml, xml)),
            outcome(service.GetCustomerBalance(2.5)),
            outcome(service.GetOffers(1)),
            outcome(service.GetItemCountForbalances(1)),
            outcome(service.SaveOffer(2.5, 1)),
            outcome(service.GetAllNotese(1)),
            outcome(service.GetBoneses()),
            outcome(service.GetItemQTY(2.5)),
            outcome(service.GetRemarks()),
            outcome(service.LogItem(1, 2.5, 2.5)),
            outcome(service.TestConnection()),
            outcome(service.LogCustomers(1, 2.5, 2.5)),
            outcome(service.GetStatementOfAccount(2.5)),
            outcome(service.GetAllCustomers(2.5, 1)),
            outcome(service.GetItemCount(1, 2.5)),
            outcome(service.SaveItemQTY(xml)),
            outcome(service.GetAllItemCount(1)),
            outcome(service.GetAllSalesManItems(2.5, 2.5)),
            outcome(service.GetCustomerCountForFile(1, 2.5)),
            outcome(service.GetTargets()),
            outcome(service.GetAllItemsWithoutPic(2.5)),
            outcome(service.GetCustomerCount(1, 2.5)),
            outcome(service.GetAllItems(2.5)),
            outcome(service.GetAllManifacturers(2.5, 2.5)),
            outcome(service.GetAllWarehouse()),
            outcome(service.GetAllCategories(1, 2.5)),
            outcome(service.SavePublish(2.5)),
            outcome(service.SaveNewCustomers(xml)),
            outcome(service.SaveHTML(xml, 1)),
            outcome(service.SaveImages(xml)),
            outcome(service.GetSalesManSettings(2.5)),
            outcome(service.GetOfferByCode(2.5)),
            outcome(service.GetStatementOfAccountForFile(2.5)),
            outcome(service.GenerateFile(1, true, true, true, true)),
            outcome(service.GetMaxPublish(1)),
        };
        QCOMPARE(outcomes.filter(QRegularExpression("^fault|^no answer")), QStringList());
        // A set holds distinct names: were two methods to send the same operation, the 38 calls
        // would leave 37 names.
        QSet<QString> reached;
        for (const auto &call : server.calls())
            reached.insert(call.operation);
        QCOMPARE(reached.size(), 38);
    }

    void aFailedCallIsToldOnceAndNeverRepeated_data()
    {
        QTest::addColumn<StandInServer::Mishap>("mishap");
        QTest::addColumn<QString>("message");
        QTest::newRow("fault") << StandInServer::Fault << StandInServer::faultText;
        QTest::newRow("hang-up") << StandInServer::HangUp << "انقطع الاتصال";
        QTest::newRow("cut off") << StandInServer::CutOff << "انقطع الاتصال";
        QTest::newRow("error page") << StandInServer::ErrorPage << "HTTP 503";
    }
    void aFailedCallIsToldOnceAndNeverRepeated()
    {
        QFETCH(StandInServer::Mishap, mishap);
        QFETCH(QString, message);
        StandInServer server;
        Service service(server.address());
        // A call that works first shows that the description is in hand, so the fault told below
        // comes from SaveOrders itself.
        QCOMPARE(outcome(service.GetMaxPublish(1)), "42");
        server.spoil("SaveOrders", mishap);
        const QString told = outcome(service.SaveOrders("<Header/>"));
        QVERIFY2(told.startsWith("fault: ") && told.contains(message), qPrintable(told));
        // An upload whose answer was lost may have been carried out, and repeating it could enter
        // the orders twice. So the server must have seen one request.
        QCOMPARE(server.calls("SaveOrders").size(), 1);
        QCOMPARE(outcome(service.GetMaxPublish(1)), "42");
    }

    void aLateAnswerIsWaitedFor()
    {
        StandInServer server;
        Service service(server.address());
        server.spoil("SaveOrders", StandInServer::Stall);
        // outcome() would give up after 30 seconds, so the callbacks are attached by hand.
        QObject context;
        QStringList told;
        service.SaveOrders("<Header/>")
            .then(
                &context, [&](const QString &answer) { told.append(answer); },
                [&](const QString &fault) { told.append("fault: " + fault); });
        // The company may be slow and still act on the upload: giving up would have it sent twice. A minute
        // and more, as a tablet's line may take.
        QTest::qWait(65000);
        // Still empty after 65 seconds: neither an answer nor a fault from a timeout of the
        // client's own.
        QCOMPARE(told, QStringList());
        server.release();
        QVERIFY(waitFor([&] { return !told.isEmpty(); }, 30000));
        QCOMPARE(told, QStringList{"<NewDataSet></NewDataSet>"});
    }

    void aDescriptionThatFailedIsAskedForAgain()
    {
        StandInServer server;
        const QString notADescription = server.address().replace("Service.asmx?WSDL", "1.xml");
        for (const QString &address : {QString("null"), QString("  "), notADescription})
            QVERIFY(outcome(Service(address).GetRemarks()).startsWith("fault: "));
        // What a new device holds.
        QVERIFY(outcome(Service("1").GetRemarks()).contains("أدخل في الإعدادات عنوان"));
        // The service's own page is no description: the salesman is pointed to the address and the settings.
        const QString told = outcome(Service(server.address().chopped(5)).GetRemarks());
        // chopped(5) takes "?WSDL" off the address. The closing quotation mark after it shows that
        // the message quotes the address as it was entered.
        QVERIFY2(told.contains("تحقّق منه في الإعدادات") && told.contains(server.address().chopped(5) + "»"),
                 qPrintable(told));
        QCOMPARE(outcome(Service(server.address() + " ").GetMaxPublish(1)), "42");

        server.setRefusing(true);
        // One Service object meets a refusing server and then a working one: a description that
        // failed to load must not be kept as the result for later calls.
        Service service(server.address());
        QVERIFY(outcome(service.GetMaxPublish(1)).startsWith("fault: "));
        server.setRefusing(false);
        QCOMPARE(outcome(service.GetMaxPublish(1)), "42");

        // Text where a number is expected has to be a fault, not a zero.
        server.answer("GetMaxPublish", "soon");
        QVERIFY(outcome(service.GetMaxPublish(1)).startsWith("fault: "));
    }

    void aCallOutlivesItsClientButNeverTouchesADeadContext()
    {
        StandInServer server;
        auto screen = std::make_unique<QObject>();
        bool touched = false;
        // The temporary Service is gone at the end of this statement, so the request has to live
        // on through the call alone.
        const auto call = Service(server.address()).GetItemQTY(1001);
        call.then(
            screen.get(), [&] { touched = true; }, [&](auto &) { touched = true; });
        // No event loop has run since then(), so the answer cannot have come before the screen
        // goes.
        screen.reset();
        // outcome() attaches a second receiver to the same call. Once it has its 120, the answer
        // has arrived, and the next check can tell whether the first pair of callbacks was left
        // alone.
        QCOMPARE(outcome(call), "120");
        QVERIFY(!touched);
    }

    void aColumnIsReadFromItsOwnRow()
    {
        const DataSetReply reply(R"(<?xml version="1.0" encoding="utf-16"?><Any>
            <Table1><Code>-7.9</Code><name>lower</name><Pic>QU
                JD</Pic></Table1>
            <Table><Code>x</Code><Pic>QU*D</Pic></Table>
            <Table1><Code>4294967298</Code><Name>زيت</Name><Price/></Table1></Any>)");
        const auto rows = reply.rows("Table1");
        QCOMPARE(rows.size(), 2);
        // Row 0 has "name" in lower case, which is another column, and the "Name" of row 1 must
        // not leak into it.
        QVERIFY(rows[0].text("Name").isNull());
        QCOMPARE(rows[1].text("Name"), "زيت");
        // Fractions are cut toward zero: -7.9 gives -7, where rounding would give -8.
        QCOMPARE(rows[0].integer("Code"), -7);
        // 4294967298 is 2^32 + 2, and its lower 32 bits are 2.
        QCOMPARE(rows[1].integer("Code"), 2);
        // An absent column reads as NaN, or as null text. An empty element, such as Price in row
        // 1, reads as 0 and as text that is empty but not null.
        QVERIFY(std::isnan(rows[0].real("Price")));
        QCOMPARE(rows[1].real("Price"), 0);
        QVERIFY(!rows[1].text("Price").isNull());
        // Without the line break and the blanks inside it the picture is QUJD, which is base64 for
        // ABC.
        QCOMPARE(rows[0].picture("Pic"), QByteArray("ABC"));
        QCOMPARE(reply.rows("Table").first().integer("Code"), 0);
        QVERIFY_THROWS_EXCEPTION(FormatError, reply.rows("Table").first().picture("Pic"));
    }

    void whatIsNotPlainXmlIsRefused()
    {
        // The last two cases are about cost: entities that multiply when expanded, and 100000
        // nested elements, which must end in an exception rather than exhaust the stack.
        for (const QString &text :
             {QString(), QString("Server busy"), QString("<a><Table>"), QString("<a/><b/>"),
              QString(R"(<!DOCTYPE a [<!ENTITY x "xx"><!ENTITY y "&x;&x;">]><a>&y;</a>)"),
              QString("<a>").repeated(100000) + QString("</a>").repeated(100000)})
            QVERIFY_THROWS_EXCEPTION(FormatError, DataSetReply{text});
    }
};

VENDARO_TEST_MAIN(ServiceTest)
#include "ServiceTest.moc"
