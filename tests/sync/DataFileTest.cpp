// Loading the master data from a file.
#include "Connection.h"
#include "FileDialogs.h"
#include "SmallDisk.h"
#include "StandInServer.h"
#include "SyncDataFile.h"
#include "TestApp.h"
#include "XmlElement.h"

#include <QQuickWindow>

namespace {

/// Device storage in a temporary folder.
struct Storage {
    QString put(const QString &name, const QByteArray &content) const
    {
        QFile file(dir.filePath(name));
        QDir().mkpath(QFileInfo(file).path());
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir dir;
};

const QByteArray insertItem = "<Insert>INSERT INTO Item (ItemCode, Picture) VALUES (9, :IMGC)</Insert>";

void openScreen(TestApp &app)
{
    app.tap("OpenSyncTab");
    app.tap("OpenSyncFromFile");
}

void tapEntry(TestApp &app, const QString &name)
{
    // The row is looked up by name, so the tests do not depend on the listing's order. Folders
    // carry a slash at the end, as in "old/".
    app.tap(QStringLiteral("fileListing/%1").arg(app.column("fileListing", "name").indexOf(name)));
}

} // namespace

// The first three tests call applyDataFile() on a bare database, where an error arrives as an
// exception. The later ones drive the screens, where it arrives as text.
class DataFileTest : public QObject {
    Q_OBJECT
private slots:
    void sectionsRunInTheirOwnOrderAndUnsentCustomersStay()
    {
        TestData data;
        // Customer 1 is known to the company, 2 and 3 wait for upload (Sync is 1), and 3 has an
        // order. The file will bring a customer 3 of its own.
        data.sql(
            "INSERT INTO Customers (Code, Name, Sync) VALUES (1, 'sent', 0), (2, 'new', 1), (3, 'twin', 1);\n"
            "INSERT INTO SalesManCustomers (Customer, Sat) VALUES (1, 1), (2, 1), (3, 1);\n"
            "INSERT INTO Header (Code, Type, Customer, Status) VALUES (1, 'O', 3, 0);\n"
            "INSERT INTO Aging (CustomerCode) VALUES (1)");
        const Storage storage;
        // Items stands first in the file but reads Balance from Customers, so its price comes out
        // as 5 only if Customers runs first, then AccountBalance, then Items. The bytes are UTF-8
        // with a byte order mark, whatever the declaration says. "Other" is no known section, and
        // its nonsense is not run.
        applyDataFile(database(),
                      storage.put("a.xml", "\xEF\xBB\xBF"
                                           R"(<?xml version="1.0" encoding="utf-16"?><Any>
            <Items><IMGC>QUJD</IMGC><Code>9</Code>
              <Insert>INSERT INTO Item (ItemCode, Picture, Price) SELECT 9, :IMGC, Balance FROM Customers</Insert></Items>
            <AccountBalance><Insert>UPDATE Customers SET Balance = 5 WHERE Code &lt; 4</Insert></AccountBalance>
            <Other><Insert>nonsense</Insert></Other>
            <Manifacturer><Insert>INSERT INTO Manifacturer VALUES (1, 'm', :IMGC, 1)</Insert><IMGC/></Manifacturer>
            <CustomersSettings><Insert>INSERT INTO SalesManCustomers (Customer, Sun) VALUES (3, 1)</Insert></CustomersSettings>
            <Customers><Insert>INSERT INTO Customers (Code, Name) VALUES (3, 'بقالة')</Insert></Customers></Any>)"),
                      7);

        // There is one row although the statement selects from Customers: the two who wait for
        // upload are out of that table while the sections run. QUJD is base64 for ABC.
        QCOMPARE(data.query("SELECT ItemCode, Picture, Price FROM Item"), "9|ABC|5");
        // The item gets a target row under 7, the last argument of applyDataFile(), without a
        // statement for it in the file.
        QCOMPARE(data.query("SELECT * FROM SalesManItemTarget"), "7|9|0|0|0|0|0|0|0|0");
        // The empty IMGC is bound as an empty blob, not as null, and it may follow the statement
        // that uses it.
        QCOMPARE(data.query("SELECT typeof(Logo), length(Logo) FROM Manifacturer"), "blob|0");
        // The company gave the code of one who waits for upload to its own: he takes the next, with his
        // order.
        QCOMPARE(data.query("SELECT Code, Name, Balance FROM Customers ORDER BY 1"),
                 "2|new|null\n3|بقالة|5\n100000|twin|null");
        QCOMPARE(data.query("SELECT Customer, Sat, Sun FROM SalesManCustomers ORDER BY 1"),
                 "2|1|null\n3|null|1\n100000|1|null");
        QCOMPARE(data.query("SELECT Customer FROM Header"), "100000");
        QCOMPARE(data.query("SELECT count(*) FROM Aging"), "1");
    }

    void charactersThatXmlCannotCarryAreLeftOut()
    {
        TestData data;
        const Storage storage;
        // Long enough to be read in several pieces, with references that straddle them.
        QByteArray customers;
        for (int code = 1; code <= 3000; ++code) {
            // Each address is a, vertical tab, b, form feed, vertical tab, c, and an A written as
            // a reference. What XML 1.0 forbids is dropped, whether it stands raw or as a
            // reference, and abcA is left.
            customers += "<Customers><Insert>INSERT INTO Customers (Code, Address) VALUES (" +
                         QByteArray::number(code) + ", 'a&#xB;b\x0C&#11;c&#x41;')</Insert></Customers>\n";
        }
        applyDataFile(database(), storage.put("a.xml", "<a>" + customers + "</a>"), 7);
        QCOMPARE(data.query("SELECT count(*), min(Address), max(Address) FROM Customers"), "3000|abcA|abcA");
    }

    void aBadFileChangesNothing()
    {
        TestData data;
        // An item and a signed order with Status 0 are what a failed load has to leave as they
        // were.
        data.sql("INSERT INTO Item (ItemCode) VALUES (1);\n"
                 "INSERT INTO Header (Code, Type, Status, Sign) VALUES (1, 'O', 0, 'signed')");
        const Storage storage;
        const auto apply = [&](const QByteArray &content) {
            applyDataFile(database(), storage.put("a.xml", content), 7);
        };

        // The Items entries show the rules of that section: the code must be there and be a
        // number, the picture element must be there even if empty, its content must be base64, and
        // a second Insert is refused.
        const QByteArrayList sections = {
            "<Customers><Insert>nonsense</Insert></Customers>",
            "<Customers/>",
            "<Customers><Insert> </Insert></Customers>",
            "<Remarks><Insert>commit</Insert></Remarks>",
            // Each would escape the transaction, so that a later failure would leave the tables empty.
            "<Remarks><Insert>/* x */ COMMIT</Insert></Remarks>",
            "<Remarks><Insert>SAVEPOINT x</Insert></Remarks><Remarks><Insert>RELEASE x</Insert></Remarks>",
            "<Remarks><Insert>ATTACH ':memory:' AS x</Insert></Remarks>",
            "<Remarks><Insert>PRAGMA journal_mode = OFF</Insert></Remarks>",
            "<Items><Code>9</Code>" + insertItem + "</Items>",
            "<Items><IMGC/>" + insertItem + "</Items>",
            "<Items><Code>x</Code><IMGC/>" + insertItem + "</Items>",
            "<Items><Code>9</Code><IMGC/>" + insertItem + insertItem + "</Items>",
            "<Items><Code>9</Code><IMGC>*</IMGC>" + insertItem + "</Items>",
            // Only the tables that the file fills may be written, and none reshaped.
            "<Customers><Insert>UPDATE Header SET Status = 1, Sign = ''</Insert></Customers>",
            "<Remarks><Insert>UPDATE DeviceInfo SET WSDl = 'http://elsewhere/'</Insert></Remarks>",
            "<Remarks><Insert>INSERT INTO Remarks SELECT Code, Msg FROM MyCustomerNotes; DELETE FROM "
            "Header</Insert>"
            "</Remarks><Remarks><Insert>DELETE FROM Header</Insert></Remarks>",
            "<Items><Code>9</Code><IMGC/><Insert>DROP TABLE Header</Insert></Items>",
            "<Remarks><Insert>CREATE TABLE Spare (a)</Insert></Remarks>",
            "<Remarks><Insert>CREATE TRIGGER t AFTER INSERT ON Remarks BEGIN DELETE FROM Header; END</Insert>"
            "</Remarks>",
        };
        // The sections go through the same database in turn, so what one of them left behind would
        // show in the checks at the end.
        for (const QByteArray &section : sections)
            QVERIFY_THROWS_EXCEPTION(DataFileError, apply("<a>" + section + "</a>"));
        // A file of another kind, or with no section, is no data file: it would only empty the tables.
        for (const char *text :
             {"", "text", "<a><Items>", "<!DOCTYPE html><html/>", "<a/>",
              "<PriceList><Item><Code>1</Code><Insert>DELETE FROM Item</Insert></Item></PriceList>"})
            QVERIFY_THROWS_EXCEPTION(FormatError, apply(text));
        QCOMPARE(data.query("SELECT ItemCode FROM Item"), "1");
        QCOMPARE(data.query("SELECT count(*) FROM Header WHERE Status = 0"), "1");
        // A refused load leaves no trace in the schema either: neither the table Spare nor the
        // trigger t may remain.
        QCOMPARE(data.query("SELECT count(*) FROM sqlite_master WHERE name IN ('Spare', 't')"), "0");
    }

    void theServersFileIsDownloadedThenPickedInTheBrowser()
    {
        StandInServer server;
        const Storage storage;
        storage.put("old/notes.txt", "");
        storage.put("old/bad.xml",
                    "<a><Items><Code>9</Code><IMGC/><Insert>INSERT INTO X VALUES (1)</Insert></Items></a>");
        TestApp app([&] { server.attach(database()); });
        app.dialogs.root = storage.dir.path();
        app.dialogs.savePath = storage.dir.filePath("1.xml");
        openScreen(app);
        QVERIFY(app.text("TxtUrl").endsWith("/HalvernWS/1.xml"));
        app.tap("CmdDownload");
        app.waitUntil([&] { return app.message().contains("1.xml"); });
        QCOMPARE(app.dialogs.proposedName, "1.xml");

        QVERIFY(!app.isEnabled("CmdUp"));
        tapEntry(app, "old/");
        QCOMPARE(app.text("currentDirLabel"), storage.dir.filePath("old"));
        tapEntry(app, "notes.txt");
        // Choosing a file that is not XML does not enable the button that loads it.
        QVERIFY(!app.isEnabled("Cmd"));
        tapEntry(app, "bad.xml");
        app.tap("Cmd");
        // The log gives the database's error, the item's code and the statement, which together
        // lead to the section at fault in a large file.
        QCOMPARE(app.text("Log"), "no such table: X\n9\nINSERT INTO X VALUES (1)");

        app.tap("CmdUp");
        tapEntry(app, "1.xml");
        app.look("SyncFromFile");
        app.tap("Cmd");
        QCOMPARE(app.text("Log"), "Done");
        QVERIFY(!app.isEnabled("Cmd"));
        // The join counts items that have a target row, so 193 vouches for the items and their
        // targets at once.
        QCOMPARE(app.query("SELECT count(*) FROM Item JOIN SalesManItemTarget USING (ItemCode)"), "193");
        QCOMPARE(app.query("SELECT Balance, CheqBalance FROM Customers WHERE Code = 101"), "140|275");
        QCOMPARE(Connection::Mani.size(), 6);

        app.type("TxtUrl", server.address().replace("Service.asmx?WSDL", "none/1.xml"));
        app.tap("CmdDownload");
        // This waits for the Arabic word for a failure, because the message of the earlier
        // download may still stand when the tap returns.
        app.waitUntil([&] { return app.message().contains("تعذّر"); });
        // The earlier download is still whole: a failed one must not truncate the file it would
        // have replaced.
        QVERIFY(QFileInfo(storage.dir.filePath("1.xml")).size() > 100000);
    }

    void aDownloadOntoAFullDiskKeepsTheEarlierFile()
    {
        // The disk holds the earlier file and a filler that takes the rest, so the download finds
        // no room. Afterwards the same two files must be there, with no partial one beside them.
        const SmallDisk disk("1.xml", "earlier");
        if (!disk.isMounted)
            QSKIP("Only root may mount the small disk that this needs.");
        StandInServer server;
        TestApp app([&] { server.attach(database()); });
        app.dialogs.savePath = disk.path("1.xml");
        openScreen(app);
        app.tap("CmdDownload");
        app.waitUntil([&] { return !app.message().isEmpty(); });
        QCOMPARE(app.message(), "تعذّر تنزيل الملف.");
        QCOMPARE(app.application.messages().detail(), "No space left on device");
        QCOMPARE(disk.contentOf("1.xml"), "earlier");
        QCOMPARE(disk.files(), "1.xml filler");
    }

    void thePackagedFileLoads()
    {
        // A customer made here waits for upload under a code that the file gives one of the company's.
        TestApp app("INSERT INTO Customers (Code, Name, Sts, Sync) VALUES (101, 'مخبز الريف', 1, 1);\n"
                    "INSERT INTO Header (Code, Type, Customer, Status) VALUES (1, 'O', 101, 0)");
        openScreen(app);
        // With this table gone, the load still has to end in "Done" below.
        app.sql("DROP TABLE Remarks");
        QCOMPARE(app.text("TxtIpad"), "");
        QVERIFY(!app.isEnabled("CmdLoadPackaged"));
        app.type("TxtIpad", "Demo");
        app.tap("CmdLoadPackaged");
        // The line after "Done" tells the user that the new customer has moved from 101 to 100000,
        // and his order has to follow him.
        QCOMPARE(app.text("Log"),
                 "Done\nأخذ الزبون الجديد «مخبز الريف» الرقم 100000، لأن الملف أعطى رقمه 101 لزبون للشركة.");
        QCOMPARE(app.query("SELECT Customer FROM Header"), "100000");
        app.look("SyncFromFile-moved");

        // No file has this name. The log gives the path made from it, and the six items loaded
        // before stay.
        app.type("TxtIpad", "missing");
        app.tap("CmdLoadPackaged");
        QVERIFY(app.text("Log").contains("assets/missing.xml"));
        QCOMPARE(app.query("SELECT count(*) FROM Item"), "6");
        app.back();
        QVERIFY(app.shows("CmdSync"));
    }

    void theChooserProposesANameAndOffersOnlyPictures()
    {
        const Storage storage;
        storage.put("Documents/0.xml", "");
        storage.put("Pictures/shop.jpg", "");
        storage.put("Pictures/notes.txt", "");
        // Qt finds the Documents and Pictures folders through HOME. The change holds for the whole
        // process, so the guard puts the old value back even when a check fails.
        const auto restore = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
        qputenv("HOME", storage.dir.path().toUtf8());
        TestApp app;
        QString path;
        // The tests' own dialogs are presets. native() is the real chooser, which stays open until
        // CmdSave is tapped and then joins the folder and the proposed name.
        FileDialogs::native().askWhereToSave("7.xml", [&](const QString &chosen) { path = chosen; });
        app.tap("CmdSave");
        QCOMPARE(path, storage.dir.filePath("Documents/7.xml"));

        FileDialogs::native().askForPicture([&](const QString &chosen) { path = chosen; });
        QCOMPARE(app.column("LstFiles", "name"), QStringList{"shop.jpg"});
        app.tap("LstFiles/0");
        QCOMPARE(path, storage.dir.filePath("Pictures/shop.jpg"));
        QVERIFY(!app.shows("FileChooser"));
    }
};

VENDARO_TEST_MAIN(DataFileTest)
#include "DataFileTest.moc"
