// The download, from its screen to the tables.
#include "Download.h"
#include "Connection.h"
#include "Errands.h"
#include "Http.h"
#include "Screen.h"
#include "StandInServer.h"
#include "TestApp.h"

#include <QPasswordDigestor>

namespace {

/// Device 7 on a stand-in with a few items and customers, and the download without its screen.
struct Device : TestData {
    // The test's own statements run after the common UPDATE and so may override it, as one test
    // does with Master = 1. Both come before readDevice(), which follows the attaching of the
    // server because the download is built only then.
    explicit Device(const QString &statements = {}, int items = 2, int customers = 2)
        : server(Company::large(items, customers))
    {
        sql("UPDATE DeviceInfo SET ID = 7, Master = 0;\n" + statements);
        server.attach(database());
        download.emplace();
        download->readDevice();
        // Lines arrive in batches and are appended, while logCleared empties the list. After a
        // run, `log` therefore holds what came since the last clearing, which need not be the
        // whole run.
        QObject::connect(&*download, &Download::logged, [this](const QStringList &lines) { log += lines; });
        QObject::connect(&*download, &Download::logCleared, [this] { log.clear(); });
    }

    /// Says whether the run came to its end.
    bool run()
    {
        // Calls and lines of an earlier run are dropped first, so that what a test reads
        // afterwards belongs to this run alone.
        server.forgetCalls();
        log.clear();
        download->start();
        // A run that fails also stops running, so stopping is not enough: the last line tells them
        // apart. A finished run closes with a line of asterisks, a failed one with its error. If
        // the 60000 ms pass first, the result is false and the log is not looked at.
        return waitFor([this] { return !download->isRunning(); }, 60000) && log.last().startsWith("***");
    }

    /// The calls from the first that starts with `first`, up to the next that starts with `end`.
    QString calls(const QString &first = {}, const QString &end = "-") const
    {
        // With the default arguments the first call matches at once, since every text starts with
        // an empty string, and no operation's name starts with "-", so the whole run is returned.
        QStringList texts;
        for (const auto &call : server.calls()) {
            // The end is looked for only once something has been taken, and before the call is
            // added. The closing call is thus left out, and an `end` that occurs ahead of `first`
            // does no harm.
            if (!texts.isEmpty() && call.text().startsWith(end))
                break;
            if (!texts.isEmpty() || call.text().startsWith(first))
                texts.append(call.text());
        }
        return texts.join(' ');
    }

    // Declared before the download, and so destroyed after it: the server outlives the object that
    // calls it.
    StandInServer server;
    std::optional<Download> download;
    /// Oldest first.
    QStringList log;
};

// Waits for the busy sign to go, so it must follow a tap that has already started a run. Before
// that the sign is not shown and the wait would end at once.
void awaitEnd(TestApp &app)
{
    app.waitUntil([&] { return !app.shows("bsy"); }, 120000);
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot whose name ends in _data
// supplies the rows for its namesake. Tests of calls, tables and log lines mostly use Device,
// which drives Download directly; those about buttons, leaving and open screens use TestApp.
// Because the class with Q_OBJECT stands in a .cpp file, the .moc include at the end is needed for
// it to link.
class DownloadTest : public QObject {
    Q_OBJECT
private slots:
    void aFullDownloadCallsAndLogsInOrder()
    {
        // One item and one customer keep the expected calls and lines short enough to be written
        // out in full.
        Device device("UPDATE DeviceInfo SET Master = 1", 1, 1);
        Company &company = device.server.company;
        company.categories = {{{"Code", 1}, {"Name", "c"}}};
        company.manufacturers = {{{"Code", 1}, {"Name", "m"}}};
        company.remarks = {{{"Code", 1}, {"Name", "r"}}};
        company.warehouses = {{{"Code", 2}, {"Name", "w"}}};
        company.customers[101].insert({{"Name", "shop"}, {"Balance", 0}});
        // In an incremental run a Psts of -1 has the item switched off without being fetched. A
        // full download takes no notice of it: GetAllItems(1001) is still called below and the log
        // reports an update.
        company.items[1001].insert({{"Name", "juice"}, {"Psts", -1}});
        device.download->options.full = true;
        QVERIFY(device.run());

        // This pins the order as well as the arguments. 42 is the company's publish mark, which
        // the calls that list changes and the Log calls carry; a full download puts 0 and -1 in
        // its place for the categories and manufacturers. SavePublish comes last, after all the
        // data.
        QCOMPARE(
            device.calls(),
            "GetMaxPublish(7) GetAllCategories(7, 0) GetAllManifacturers(7, -1) GetCustomerCount(-5, 42) "
            "GetAllCustomers(101, -5) LogCustomers(7, 101, 42) GetItemCountForbalances(7) "
            "GetStatementOfAccount(101) GetItemCount(7, 42) GetAllItems(1001) LogItem(7, 1001, 42) "
            "GetSalesManSettings(7) GetRemarks() GetWarehouseFormCustomers() GetTargets() GetAllNotese(7) "
            "GetBoneses() SavePublish(7)");

        // A leading "+" marks a line that is also stored.
        const QString rule(25, '*');
        QStringList expected = {"ربط مع " + device.server.address(),
                                "تنزيل العائلات",
                                "+تحديث: c",
                                "تم تحميل العائلات",
                                "فحص الشركات",
                                "+تحديث: m",
                                "تم تحميل الشركات",
                                "فحص الزبائن",
                                "عدد الزبائن--1",
                                "+تحديث على زبون shop /{ 1 / 1 } ",
                                "+تحديث حركات الزبائن",
                                " عدد الزبائن للحركات --1",
                                "+تحميل حركات زبون رقم :  101",
                                "+تحميل حركات زبون رقم :  101",
                                "+تحميل رصيد زبون رقم :  101",
                                "+تحميل  رصيد الشيكات  لزبون رقم :  101",
                                "+تحميل شيكات زبون رقم :  101",
                                "+تحميل  رصيد التعمير :  101",
                                "فحص الاصناف",
                                "عدد الاصناف--1",
                                "+تحديث البوم صور:1001",
                                "+تحديث البوم صور:1001",
                                "+تحديث:juice / 1001 /{ 0 / 1 } ",
                                "فحص الاعدادات",
                                "تعريف الاعدادات",
                                "+تحديث: الاعدادات العامة 7",
                                "+تحديث:اللاهداف 7",
                                "+تحديث اعدادات صنف 1001",
                                "تحديث الملاحظات",
                                "+تحديث: r",
                                "تم تحميل الملاحظات",
                                "تحديث المخازن",
                                "+تحديث: w",
                                "تم تحميل المخازن",
                                "  تحميل الاهداف",
                                "+تحديث: ملاحظات الزبائن",
                                "+تحديث: ملاحظات الزبائن",
                                "+تحديث: بوانص",
                                "+تحديث: بوانص",
                                "تم تحميل البوانص",
                                "تم تحديث الاصناف",
                                "تحديث إعدادات الجهاز ",
                                "تمت العملية بنجاح",
                                rule,
                                rule,
                                rule};
        // filter() picks the lines with the "+" and leaves the list as it is. It has to come
        // before the comparison below, because replaceInStrings() removes the marks from
        // `expected` itself.
        QCOMPARE(device.query("SELECT '+' || Log FROM SyncLog WHERE Dat = '10/03/2026'").split('\n'),
                 expected.filter("+"));
        QCOMPARE(device.log, expected.replaceInStrings("+", ""));
        // The customer list joins each customer to his warehouse, which for a downloaded one is 1.
        QCOMPARE(device.query("SELECT Code FROM WareHouses ORDER BY 1"), "1\n2");
    }

    void everyValueReachesItsColumn()
    {
        // The old picture with serial 9 is there to be replaced: after the run the item has just
        // the serials 1 and 2.
        Device device("INSERT INTO ItemImages VALUES (1001, 'old', 9)", 1, 1);
        Company &company = device.server.company;
        // The whole record is replaced, not added to, so a field left out here is absent from the
        // reply. Customer differs from Code on purpose: 101 is the key in Customers, while 102 is
        // what SalesManCustomers stores.
        company.customers[101] = {
            {"Code", 101},      {"Customer", 102},   {"Name", "n"},     {"Mobile", "079"}, {"Balance", 10},
            {"Latitude", 31.5}, {"Longitude", 35.5}, {"Cash", 2},       {"Cheq", 3},       {"Sts", 4},
            {"MaxBalance", 5},  {"Address", "a"},    {"Discount", 6.5}, {"Sun", -1},       {"Fri", 1}};
        company.items[1001].insert({{"Name", "n"},
                                    {"Pic", QByteArray("png")},
                                    {"Mianifacturer", 4},
                                    {"Serial", 5},
                                    {"Unit1", "u1"},
                                    {"Unit2", "u2"},
                                    {"Price1", 11},
                                    {"Price2", 12},
                                    {"Price3", 13},
                                    {"Price4", 14},
                                    {"Price5", 15}});
        QVERIFY(device.run());

        // SELECT * pins the number and order of the columns, so a column added to one of these
        // tables needs its value in the expected text. The 275 is not in the customer's record: it
        // is his cheque balance, the amount of the one cheque found in ChequeTrans below.
        QCOMPARE(device.query("SELECT * FROM Customers"),
                 "101|n|079|10|null|31.5|35.5|2|3|XQza|4|5||0|a|275|" + QString("0|").repeated(15) +
                     "6.5|1|0");
        // Sun came as -1 and Fri as 1, and both are stored as 1; the five days that the record
        // does not name become 0.
        QCOMPARE(device.query("SELECT * FROM SalesManCustomers"), "7|102|0|1|0|0|0|0|1");
        const QString item =
            "1001|n|0.45||png|111|1|1|4|5|0|1|-1|0|0.56|0.38|0|2000000001001|1440|24|0.59|u1|u2|12|"
            "1|11|111|-1|-1|-1|11|12|13|14|15|A-1001";
        QCOMPARE(device.query("SELECT * FROM Item"), item);
        QCOMPARE(device.query("SELECT ItemCode, typeof(Pic), Serial FROM ItemImages"),
                 "1001|blob|1\n1001|blob|2");
        QCOMPARE(device.query("SELECT * FROM Categories WHERE Code = 112"), "112|مياه|11|1|11|112|-1|-1|-1");
        // The amounts carry their sign and CRDB repeats it as 1 or -1. They add up to the
        // customer's balance: 279 - 275 + 6 = 10.
        QCOMPARE(device.query("SELECT Code, Account, Amount, CRDB FROM CTransactions"),
                 "1010|101|279|1\n1011|101|-275|-1\n1012|101|6|1");
        QCOMPARE(device.query("SELECT BankAccount, CheqNo, Amount, name, checkSource FROM ChequeTrans"),
                 "700101|5101|275|n|101");
        // The same 10 once more, split by age: 6 + 4 + 0.
        QCOMPARE(device.query("SELECT CustomerCode, Balance, Balance130, Balance3160, Balance91 FROM Aging"),
                 "101|10|6|4|0");
        QCOMPARE(device.query("SELECT * FROM SalesManGeneralSettings"), "7|0|0|0|1|0|1|1|1|1|0|1|1|1");
        QCOMPARE(device.query("SELECT * FROM SalesmanGeneral"), "7|18000|0|0|1");
        QCOMPARE(device.query("SELECT * FROM SalesManItemTarget"), "7|1001|100|0|0|1|1|0|0|0");
        QCOMPARE(device.query("SELECT * FROM ItemTargets"), "1001|1");
        QCOMPARE(device.query("SELECT * FROM Bonses"), "1001|12|1\n1001|48|5");
        QCOMPARE(Connection::Categories.size(), 1);

        const QString stored = device.query("SELECT Password FROM DeviceInfo");
        // The stored text has parts divided by "$": after the first come the number of rounds, the
        // salt in Base64 and the derived key in Base64. The key is derived again from the first
        // two, with SHA-256 and a length of 32 bytes, and compared with the third.
        const QList<QByteArray> parts = stored.toUtf8().split('$');
        QCOMPARE(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "demo",
                                                    QByteArray::fromBase64(parts.value(2)),
                                                    parts.value(1).toInt(), 32)
                     .toBase64(),
                 parts.value(3));

        // The update without a picture has a statement of its own, which must agree with the insert.
        device.sql("DELETE FROM Item;\nINSERT INTO Item (ItemCode, ItemDescription, Picture, Unit, "
                   "CostPrice, Equiv, Balance) "
                   "VALUES (1001, '', 'png', 1, 0, 1, 0)");
        // Raising the company's mark and giving the item the same mark makes it a change that the
        // next run picks up, and Psts 2 sends it down the road without a picture. The row was
        // emptied above except for its picture, so equality with `item` shows both that the update
        // fills the other columns and that it leaves Picture alone.
        company.items[1001].insert({{"Psts", 2}, {"Publish", ++company.publishMark}});
        QVERIFY(device.run());
        QCOMPARE(device.query("SELECT * FROM Item"), item);
        QCOMPARE(device.query("SELECT Code, Customer FROM MyCustomerNotes"), "0|0\n1|0\n2|0\n3|0");
        // The second run stores the password as a different text although the test has not changed
        // it. Two stored values therefore can't be compared for equality; the key has to be
        // derived, as above.
        QVERIFY(device.query("SELECT Password FROM DeviceInfo") != stored);
    }

    void anIncrementalDownloadFollowsThePublishStatus()
    {
        // Customer 700000 has Sts 1, the mark of one opened on the device. The company doesn't
        // know him, yet he must outlast both runs.
        Device device("INSERT INTO Customers (Code, Sts) VALUES (700000, 1)", 6);
        QVERIFY(device.run());
        Company &company = device.server.company;
        // The first run has filled the tables at the old mark. What changes from here on carries
        // 43, so the second run has just these items to deal with: one withdrawn, one changed and
        // one that the device has never had.
        company.publishMark = 43;
        company.items[1001].insert({{"Psts", -1}, {"Publish", 43}});
        company.items[1004].insert({{"Psts", 2}, {"Publish", 43}, {"Sts", -1}, {"Name", "n"}});
        company.items[2000] = {{"Code", 2000}, {"Psts", 2}, {"Sts", 1}, {"parentItem", -1}};
        company.categories = {{{"Code", 111}, {"Psts", -1}}};
        company.manufacturers = {{{"Code", 1}, {"Psts", -1}}};
        // With an empty reply to the settings, whatever settings item 2000 has after this run must
        // have been made by the device.
        device.server.answer("GetSalesManSettings", dataSet({}));
        QVERIFY(device.run());

        QCOMPARE(device.calls("GetAllCat", "GetCust"), "GetAllCategories(7, 43) GetAllManifacturers(7, 43)");
        // Each item takes its own road. 1001, with Psts -1, is not fetched at all, just reported
        // with LogItem. 1004 is on the device, so the update without a picture is enough. 2000 has
        // the same Psts, but there is no row to update, and it is fetched a second time with its
        // picture.
        QCOMPARE(device.calls("GetItemCount(", "GetSales"),
                 "GetItemCount(7, 43) LogItem(7, 1001, 43) GetAllItemsWithoutPic(1004) LogItem(7, 1004, 43) "
                 "GetAllItemsWithoutPic(2000) GetAllItems(2000) LogItem(7, 2000, 43)");
        // The counter in the item lines starts at 0, so the first of three reads 0 / 3 and the
        // second 1 / 3.
        QVERIFY(device.log.contains("تم حذف صنف 1001 /{ 0 / 3 } "));
        QVERIFY(device.log.contains("تحديث:n/  1004 /{ 1 / 3 } "));
        // Two causes lead to the same mark: 1001 was withdrawn by its Psts, 1004 came with a Sts
        // of -1. Both rows stay in the table, whereas the withdrawn category and manufacturer
        // below are deleted.
        QCOMPARE(device.query("SELECT ItemCode FROM Item WHERE Active = -1"), "1001\n1004");
        QCOMPARE(device.query("SELECT DISTINCT ParentItem FROM Item"), "-1");
        QCOMPARE(
            device.query(
                "SELECT 1 FROM Categories WHERE Code = 111 UNION SELECT 1 FROM Manifacturer WHERE Code = 1"),
            "");
        // Seven rows, one for each of the six first items and one for 2000, all of salesman 7: 7 x
        // 7 = 49.
        QCOMPARE(device.query("SELECT count(*), sum(SalesMan) FROM SalesManItemTarget"), "7|49");
        QCOMPARE(device.query("SELECT * FROM SalesManCustomers WHERE Customer = 700000"),
                 "7|700000|0|0|0|0|0|0|0");
        // The download leaves no index of its own behind.
        QCOMPARE(device.query("SELECT name FROM temp.sqlite_master WHERE name LIKE 'index%'"), "");
    }

    void anItemWithALongCodeReplacesItselfAndNoOther()
    {
        Device device;
        // 4294967296 + 1001 = 4294968297. Its lower 32 bits are exactly 1001, so a step that held
        // the code in a 32-bit integer would hit item 1001 instead.
        const qint64 code = 0x100000000 + 1001;
        device.server.company.items[code] = {{"Code", code}};
        device.download->options.full = true;
        // The first run inserts the item and the second has to find it again and replace it. A
        // code cut short or rounded on the way would leave a second row or take away that of 1001.
        QVERIFY(device.run() && device.run());
        QCOMPARE(device.query("SELECT ItemCode FROM Item"), "1001\n1002\n4294968297");
        QCOMPARE(device.query("SELECT ItemCode FROM Item JOIN SalesManItemTarget USING (ItemCode)"),
                 "1001\n1002\n4294968297");
    }

    void aControlCharacterIsLeftOutAndTheRunGoesOn()
    {
        Device device;
        // In the reply, as a reference that the envelope escapes; and raw, which the envelope carries as a
        // reference of its own.
        device.server.company.customers[101]["Address"] = "Amman\vNorth";
        // XML 1.0 allows neither of these characters, not even as a reference, so a strict parser
        // would refuse the whole reply. In the literal, \x01 and \x1F end where they do because
        // "i" and "<" are not hexadecimal digits; a letter from a to f in that place would be read
        // as part of the escape.
        device.server.answer(
            "GetAllCategories",
            "<NewDataSet><Table><Code>1</Code><Name>ma\x01ize\x1F</Name></Table></NewDataSet>");
        QVERIFY(device.run());
        QCOMPARE(device.query("SELECT Address FROM Customers WHERE Code = 101"), "AmmanNorth");
        QCOMPARE(device.query("SELECT Name FROM Categories"), "maize");
        // Items come after categories and customers, so their presence shows that the run went on
        // past both.
        QCOMPARE(device.query("SELECT count(*) FROM Item"), "2");
    }

    void aPictureThatCannotBeReadIsLeftOutAndTheRunGoesOn()
    {
        Device device;
        Company &company = device.server.company;
        // None of the three texts is strict Base64: "-", ".", ":", ";", "," and the space are
        // outside its alphabet. The second even ends in valid Base64 behind its prefix, and must
        // still be refused as a whole.
        company.manufacturers[3]["Logo"] = "logo-5.png";
        company.items[1002]["Pic"] = "data:image/png;base64,iVBORw0KGgo=";
        company.albums[1001][0]["Pic"] = "img 1.jpg";
        QVERIFY(device.run());
        // The index 3 in the company's list is the manufacturer with code 4. He keeps his row and
        // loses just the logo, as item 1002 loses just its picture.
        QCOMPARE(device.query("SELECT Code FROM Manifacturer WHERE Logo IS NULL"), "4");
        QCOMPARE(device.query("SELECT count(*) FROM Manifacturer WHERE length(Logo) > 0"), "5");
        QCOMPARE(device.query("SELECT ItemCode, Picture IS NULL FROM Item"), "1001|0\n1002|1");
        // An album entry is nothing but its picture, so here the whole row is left out. The other
        // one keeps serial 2 and does not move up.
        QCOMPARE(device.query("SELECT Serial FROM ItemImages WHERE ItemCode = 1001"), "2");
        QCOMPARE(device.query("SELECT (SELECT count(*) FROM Customers), (SELECT count(*) FROM Bonses)"),
                 "2|2");
        QCOMPARE(device.log.filter("Base64"),
                 (QStringList{"صورة المصنّع «" + company.manufacturers[3]["Name"].toString() +
                                  "» ليست بترميز Base64 سليم، فلم تُحفظ.",
                              "صورة ألبوم الصنف 1001 ليست بترميز Base64 سليم، فلم تُحفظ.",
                              "صورة الصنف 1002 ليست بترميز Base64 سليم، فلم تُحفظ."}));
    }

    void theBoxesChooseTheSteps_data()
    {
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<int>("customers");
        QTest::addColumn<QString>("steps");
        QTest::newRow("nothing") << "" << 1 << "";
        // Statements depend on the customers' box: with T ticked but not C, the step is skipped.
        QTest::newRow("no customers") << "TI" << 1 << "I";
        QTest::newRow("a fetched customer brings the items") << "C" << 1 << "CI";
        QTest::newRow("an empty customer list") << "C" << 0 << "C";
        // With no customers the items run although their box is empty, and it is T that brings
        // them: the row above, with C alone, stops after the customers.
        QTest::newRow("an empty statement list") << "CT" << 0 << "CTI";
    }
    void theBoxesChooseTheSteps()
    {
        QFETCH(QString, ticked);
        QFETCH(int, customers);
        Device device("INSERT INTO Customers (Code, Sts) VALUES (5, 0)", 1, customers);
        // The order of the fields matters here: full, customers, statements, items.
        device.download->options = {false, ticked.contains('C'), ticked.contains('T'), ticked.contains('I')};
        QVERIFY(device.run());
        // Each step is recognised by the call that opens it. The letter is repeated as often as
        // the call was made, so a step that ran twice would show as "CC" and not pass for one.
        const QString steps = QString(device.server.calls("GetCustomerCount").size(), 'C') +
                              QString(device.server.calls("GetItemCountForbalances").size(), 'T') +
                              QString(device.server.calls("GetItemCount").size(), 'I');
        QTEST(steps, "steps");
        // Customer 5 was on the device beforehand and is unknown to the company. He goes only if
        // the customer step ran and its list had somebody in it; an empty list deletes nobody.
        QCOMPARE(device.query("SELECT Code FROM Customers"), steps.contains('C') && customers ? "101" : "5");
    }

    void customersGoOnlyWhenTheirLoopHasFinished()
    {
        Device device("INSERT INTO Customers (Code, Sts) VALUES (5, 0), (102, 0), (103, 0), (700000, 1)");
        // The 1 lets one call through, so 101 is written and the call for 102 fails. Since the
        // loop did not finish, 5 and 103 must still be there, although the company did not list
        // them.
        device.server.spoil("GetAllCustomers", StandInServer::Fault, 1);
        QVERIFY(!device.run());
        QCOMPARE(device.query("SELECT Code FROM Customers ORDER BY 1"), "5\n101\n102\n103\n700000");

        // 103 is listed, but the company has no record of him, so his reply brings no customer and
        // he is removed like those not listed. That leaves 102, the one customer reported with
        // LogCustomers, and 700000, who is the device's own.
        device.server.answer("GetCustomerCount", dataSet({{"Table1", {{{"Code", 103}}, {{"Code", 102}}}}}));
        QVERIFY(device.run());
        QCOMPARE(device.query("SELECT Code FROM Customers ORDER BY 1"), "102\n700000");
        QCOMPARE(device.server.calls("LogCustomers").size(), 1);
    }

    void aCustomersAccountIsReplacedWhenHisReplyArrives()
    {
        Device device("INSERT INTO CTransactions (Type, Account) VALUES ('old', '101'), ('old', '102'), "
                      "('old', '5');\n"
                      "INSERT INTO ChequeTrans (name, checkSource) VALUES ('old', '101'), ('old', '102');\n"
                      "INSERT INTO Aging (CustomerCode, Balance) VALUES ('101', 'old'), ('102', 'old')");
        // The rows marked 'old' show whose data has been replaced so far. Account 5 belongs to no
        // customer of the company, so no reply will ever replace it.
        const QString old = "SELECT (SELECT group_concat(Account) FROM CTransactions WHERE Type = 'old'), "
                            "(SELECT group_concat(checkSource) FROM ChequeTrans WHERE name = 'old'), "
                            "(SELECT group_concat(CustomerCode) FROM Aging WHERE Balance = 'old')";
        device.server.spoil("GetStatementOfAccount", StandInServer::Fault, 1);
        QVERIFY(!device.run());
        // The first reply, for 101, has swapped his rows in all three tables. 102, whose reply
        // failed, keeps the old ones, and so does 5, because leftovers are cleared only by a run
        // that gets through.
        QCOMPARE(device.query(old), "102,5|102|102");
        QCOMPARE(device.query("SELECT count(*) FROM Aging WHERE CustomerCode = '101'"), "1");

        QVERIFY(device.run());
        // group_concat over no rows is NULL, which query() writes as "null": nothing old is left,
        // account 5 included.
        QCOMPARE(device.query(old), "null|null|null");
        QCOMPARE(device.query("SELECT group_concat(DISTINCT Account) FROM CTransactions"), "101,102");
        QCOMPARE(device.query("SELECT group_concat(CustomerCode) FROM Aging"), "101,102");
    }

    void aCustomerWhoWaitsForUploadGivesWayToTheCompanysOwn()
    {
        // The company has opened code 102 itself, which the device had given a customer of its own.
        Device device("INSERT INTO Customers (Code, Name, Sts, Sync) VALUES (102, 'جديد', 1, 1);\n"
                      "INSERT INTO SalesManCustomers (SalesMan, Customer, Sat) VALUES (7, 102, 1);\n"
                      "INSERT INTO Header (Code, Type, Customer, Status) VALUES (1, 'O', 102, 0);\n"
                      "INSERT INTO CustomerImages (CustomerCode, Img) VALUES (102, 'file:///a.jpg')");
        QVERIFY(device.run());
        // The device's customer moves out of the way, not the company's: the codes in his orders,
        // images and visiting days have to move with him, or they would fall to the stranger who
        // now has 102.
        QCOMPARE(device.query("SELECT Code, Name, Sts, Sync FROM Customers WHERE Sync = 1"),
                 "700000|جديد|1|1");
        QCOMPARE(
            device.query("SELECT Customer FROM Header UNION ALL SELECT CustomerCode FROM CustomerImages"),
            "700000\n700000");
        QCOMPARE(device.query("SELECT Sat FROM SalesManCustomers WHERE Customer = 700000"), "1");
        QCOMPARE(device.query("SELECT count(*) FROM Customers WHERE Code = 102 AND Sts = 0"), "1");
        const QString told = "أخذ الزبون الجديد «جديد» الرقم 700000، لأن الشركة أعطت رقمه 102 لزبون آخر.";
        QVERIFY(device.log.contains(told));
        QCOMPARE(device.query("SELECT count(*) FROM SyncLog WHERE Log = '" + told + "'"), "1");

        // Once he has taken another code, a second run leaves him be.
        QVERIFY(device.run());
        QCOMPARE(device.query("SELECT Code FROM Customers WHERE Sync = 1"), "700000");
    }

    void aCustomerListedTwiceHasHisAccountOnce()
    {
        Device device;
        device.server.answer("GetItemCountForbalances",
                             dataSet({{"Table1", {{{"Code", 102}}, {{"Code", 101}}, {{"Code", 102}}}}}));
        QVERIFY(device.run());
        const QString account = "SELECT (SELECT count(*) FROM CTransactions WHERE Account = '%1'), "
                                "(SELECT count(*) FROM ChequeTrans WHERE checkSource = '%1'), "
                                "(SELECT count(*) FROM Aging WHERE CustomerCode = '%1')";
        // arg() fills all three %1 at once. The first count is compared with itself and so left
        // open; what is pinned is that 102 has no cheques and a single Aging row, despite being
        // listed twice.
        QCOMPARE(device.query(account.arg(102)), device.query(account.arg(102)).section('|', 0, 0) + "|0|1");
        QCOMPARE(device.query("SELECT count(*) FROM Aging"), "2");
        QCOMPARE(device.query("SELECT count(DISTINCT Code) = count(*) FROM CTransactions"), "1");
    }

    void aCustomerWrittenAgainKeepsHisChequeBalanceUntilHisStatementComes()
    {
        Device device;
        QVERIFY(device.run());
        const QString card =
            "SELECT CheqBalance, (SELECT sum(Amount) FROM ChequeTrans WHERE checkSource = '101') "
            "FROM Customers WHERE Code = 101";
        // The card puts the balance stored with the customer beside the sum of his cheques. The
        // two must agree after a run, and the first must be above zero, or the later comparisons
        // would prove nothing.
        const QString balanced = device.query(card);
        QVERIFY(balanced.section('|', 0, 0).toDouble() > 0);
        QCOMPARE(balanced.section('|', 0, 0), balanced.section('|', 1, 1));

        // The line drops at the second customer: the first is written again, and his cheques stay.
        device.server.spoil("GetAllCustomers", StandInServer::Fault, 1);
        // The run ends before the statements, so nothing would restore a cheque balance that
        // writing the customer had set to 0.
        QVERIFY(!device.run());
        QCOMPARE(device.query(card), balanced);

        // A customer whose statement does not come keeps no cheques, and so no cheque balance.
        device.server.answer("GetItemCountForbalances", dataSet({{"Table1", {{{"Code", 102}}}}}));
        QVERIFY(device.run());
        // The sum over no cheques is NULL, while the stored balance is a plain 0.
        QCOMPARE(device.query(card), "0|null");
    }

    void aReplyThatFailsChangesNothingAndTheNextRunWorks()
    {
        Device device;
        QVERIFY(device.run());
        const QString everything =
            "SELECT (SELECT count(*) FROM Remarks), (SELECT count(*) FROM Manifacturer), "
            "(SELECT count(*) FROM SalesManItemTarget), (SELECT count(*) FROM SalesmanGeneral)";
        // The run comes first in the condition, so the log and the counts are read after it has
        // failed. The counts must be those of the good run before: 4 remarks, 6 manufacturers, 2
        // item targets and 1 general row.
        const auto failsWith = [&](const QString &text) {
            return !device.run() && device.log.last().contains(text) && device.query(everything) == "4|6|2|1";
        };

        device.breakTable("INSERT", "Remarks");
        QVERIFY(failsWith("broken"));
        device.mend();

        device.breakTable("INSERT", "SalesManItemTarget");
        QVERIFY(failsWith("broken"));
        // Here the lines logged before the failure are gone: logCleared has emptied the list, and
        // the error stands alone.
        QCOMPARE(device.log, QStringList{"broken1"});
        // The settings are fetched before the remarks. Were the table still broken, the next run
        // would stop there and not reach the spoiled reply.
        device.mend();

        device.server.spoil("GetRemarks", StandInServer::Fault);
        QVERIFY(failsWith("1002"));
        QCOMPARE(device.log.last(2).first(), StandInServer::faultText);

        // Neither element is closed, so the parser fails at the end of the text, on a reply that
        // arrived without a fault.
        device.server.answer("GetAllManifacturers", "<NewDataSet><Table1>");
        QVERIFY(failsWith("XML"));
        device.server.answer("GetAllManifacturers", dataSet({}));
        QVERIFY(device.run());
    }

    void theScreenRunsTheDownloadAndTheViewerShowsItsLog()
    {
        StandInServer server;
        TestApp app([&] { server.attach(database()); });
        app.tap("OpenSyncTab");
        QVERIFY(!app.shows("LblNewsync0"));
        app.tap("CkSync");
        QVERIFY(app.shows("LblNewsync0"));
        app.look("SyncView");

        // 70 calls are answered and the 71st is held back, which stops the run at a known place:
        // the counter must read 70 while 71 calls have been made.
        server.spoil("GetAllItems", StandInServer::Stall, 70);
        app.tap("CmdSync");
        app.waitUntil([&] { return server.calls("GetAllItems").size() == 71; }, 120000);
        QCOMPARE(app.text("LblCounter") + "/" + app.text("LblAllItems"), "70/193");
        for (const char *control :
             {"CmdSync", "LblSync", "LblNewsync", "CkSync", "CkTrans", "OpenSyncFromFile"})
            QVERIFY2(!app.isEnabled(control), control);
        // The items' box is the exception among the controls, and stays usable while the run goes
        // on.
        QVERIFY(app.isEnabled("CkItems") && !app.shows("LblNewsync0"));
        app.look("SyncView-running");

        server.release();
        awaitEnd(app);
        QCOMPARE(app.text("xx"), "Done");
        // The screen shows the newest line on top, the reverse of Device::log, so the closing
        // asterisks come first.
        QVERIFY(app.text("Log").startsWith("************************* \n"));
        QVERIFY(app.property("Log", "atYBeginning").toBool());
        // 0 is the mark with which a full download asks for the categories; an incremental one
        // would send the company's mark.
        QCOMPARE(server.calls("GetAllCategories").first().arguments.last(), "0");
        app.look("SyncView-done");

        server.setRefusing(true);
        app.tap("LblSync");
        awaitEnd(app);
        QVERIFY(app.text("Log").startsWith("987654321 \n" + app.text("Failure")));
        QVERIFY(app.isEnabled("CmdSync") && app.text("xx") != "Done");
        app.look("SyncView-failed");

        // As ASP.NET words a fault: its cause comes after a long first part, and a trace follows.
        const QString fault = "System.Web.Services.Protocols.SoapException: Server was unable to process "
                              "request. ---> System.Data.SqlClient.SqlException: Invalid column name "
                              "'Mobile2'.\n   at Service.GetAllCategories(Int32 aTablet, Double aPublish)\n"
                              "   --- End of inner exception stack trace ---";
        server.setRefusing(false);
        // An exception thrown by the answer reaches the device as a fault with that text.
        server.answerWith("GetAllCategories", [&](const QStringList &) -> QString {
            throw std::runtime_error(fault.toStdString());
        });
        app.tap("LblSync");
        awaitEnd(app);
        // The log keeps the fault whole, trace included, below the line on top. The failure
        // message takes the text up to the first line break, which still includes the cause after
        // "--->".
        QCOMPARE(app.text("Log/1"), fault);
        QVERIFY(!app.property("Log/1", "truncated").toBool());
        QCOMPARE(app.text("Failure"), fault.section('\n', 0, 0));
        QVERIFY(!app.property("Failure", "truncated").toBool());
        app.look("SyncView-fault");

        app.tap("CmdHome");
        app.push({"SyncLog"});
        QCOMPARE(app.column("Lst", "log").join('\n'), app.query("SELECT Log FROM SyncLog"));
        QCOMPARE(app.text("Lst/0/TxtName"), "تحديث: مشروبات");
        app.look("SyncLog");
        // The lines are those of the day shown, however it was turned.
        app.tap("CmdDayUp");
        QCOMPARE(app.count("Lst"), 0);
        app.tap("CmdPreviousDay");
        QVERIFY(app.count("Lst") > 0);
    }

    void nothingElseStartsWhileAnAnswerIsAwaited()
    {
        StandInServer server(Company::large(2, 3));
        TestApp app([&] { server.attach(database()); });
        app.sql("INSERT INTO Header (Code, Type, Customer, Status) VALUES (1, 'O', 101, 0)");
        // The call for the second customer hangs, and back() then leaves the screen with that
        // answer still on its way. Everything tried until release() must be refused.
        server.spoil("GetAllCustomers", StandInServer::Stall, 1);
        app.tap("OpenSyncTab");
        app.tap("CmdSync");
        app.waitUntil([&] { return server.calls("GetAllCustomers").size() == 2; });
        app.back();

        // Each would have the late answer about 102 write him again, or find its rows renumbered.
        const QString awaited = "ينتظر الجهاز رداً من الخادم";
        app.tap("OpenSyncTab");
        app.tap("CmdSync");
        QVERIFY2(app.text("Failure").contains(awaited), qPrintable(app.text("Failure")));
        app.look("SyncView-awaited");
        app.tap("OpenSyncFromFile");
        app.type("TxtIpad", "1");
        app.tap("CmdLoadPackaged");
        QVERIFY(app.text("Log").contains(awaited));
        app.tap("CmdHome");
        app.tap("OpenSendAll");
        app.tap("OpenSendAllOrdersView");
        app.tap("Cmd");
        QVERIFY(app.text("er").contains(awaited));
        app.look("SendAllOrdersView-awaited");
        app.tap("CmdBack");
        app.tap("OpenPassword");
        // The customer already written is taken away, so that his return in the list at the end
        // shows that the last run fetched him anew.
        app.sql("DELETE FROM Customers WHERE Code = 101");
        app.tap("CmdCompact");
        QVERIFY(app.message().contains(awaited));
        app.push(Screen::SqlOperations);
        for (const char *renumbering : {"CmdRebuild", "CmdCreate"}) {
            app.tap(renumbering);
            QVERIFY(app.text("TxtSQL").contains(awaited));
        }
        // Every download opens with GetMaxPublish, so a single call means that neither tap began a
        // second one. The waiting order has not been sent either.
        QCOMPARE(server.calls("GetMaxPublish").size(), 1);
        QCOMPARE(server.calls("SaveOrders").size(), 0);

        server.release();
        // Leaving this wait out would have the next tap refused like those above, since the late
        // answer has first to be dealt with.
        app.waitUntil([&] { return !Http::isBusy(); }, 60000);
        app.tap("CmdHome");
        app.tap("OpenSyncTab");
        app.tap("CmdSync");
        awaitEnd(app);
        QCOMPARE(app.text("xx"), "Done");
        QCOMPARE(app.query("SELECT group_concat(Code, ' ') FROM Customers"), "101 102 103");
        QCOMPARE(app.query("SELECT count(DISTINCT CustomerCode) FROM Aging"), "3");
        app.tap("CmdHome");
        app.tap("OpenPassword");
        app.tap("CmdCompact");
        QCOMPARE(app.message(), "تم ضغط قاعدة البيانات.");
    }

    void aCustomerMovedByALateAnswerIsMovedOnEveryScreen_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("order") << "order";
        QTest::newRow("receipt") << "receipt";
        QTest::newRow("telephone") << "telephone";
    }
    void aCustomerMovedByALateAnswerIsMovedOnEveryScreen()
    {
        QFETCH(QString, road);
        StandInServer server(Company::large(1, 2));
        // A copy of the company's first customer is filed under 700000, the very code that the
        // device has given to its own new customer. As the highest code he is asked for third.
        Record &companys = server.company.customers[700000] = server.company.customers.first();
        companys.insert({{"Code", 700000}, {"Name", "حساب الشركة"}});
        TestApp app([&] {
            server.attach(database());
            TestData::sql(R"(
                INSERT INTO Customers (Code, Name, Telephone, Sts, Sync) VALUES (700000, 'مخبز الريف', '0791', 1, 1);
                INSERT INTO SalesManCustomers (Customer) VALUES (700000);
                INSERT INTO Item (ItemCode, ItemName, Price, Active) VALUES (1001, 'عصير', 2, 0);
                INSERT INTO SalesManItemTarget (ItemCode) VALUES (1001))");
        });
        server.spoil("GetAllCustomers", StandInServer::Stall, 2);
        app.tap("OpenSyncTab");
        app.tap("CmdSync");
        // Two answers are let through, so the third call, the one for 700000, is pending while the
        // user opens a screen for the device's customer of that code.
        app.waitUntil([&] { return server.calls("GetAllCustomers").size() == 3; });
        app.tap("CmdHome");

        app.tap("OpenCustomerView");
        app.tap(QStringLiteral("Lst/%1").arg(app.column("Lst", "code").indexOf("700000")));
        if (road == "order") {
            chooseFromMenu(app, "طلبية جدول");
            app.tap("allitems");
            app.tap("Lstm/0");
            app.keyIn("TxtQty", "4");
        } else if (road == "receipt") {
            chooseFromMenu(app, "دفعات");
            app.keyIn("TxtAmount", "50");
            app.tap("CmdAdd");
        } else {
            app.tap("CmdEdit");
            app.type("TxtTelephone", "0795");
        }
        server.release();
        // The late answer gives 700000 to the company's customer, and the device's own moves to
        // the next free code. Saving has to wait for this, because the test is about a screen
        // opened under the old code and saved after the move.
        app.waitUntil([&] { return app.query("SELECT Code FROM Customers WHERE Sync = 1") == "700001"; });
        app.waitUntil([&] { return !Http::isBusy(); });

        if (road == "order") {
            app.tap("OpenChecoutView");
            app.tap("CmdSave");
        } else {
            app.tap("CmdSave");
        }
        // The new telephone number must be found at 700001 alone: at 700000 it would have
        // overwritten the company's customer. For the other two roads one query serves, as each
        // run saves a single document of either type.
        if (road == "telephone")
            QCOMPARE(app.query("SELECT group_concat(Code) FROM Customers WHERE Telephone = '0795'"),
                     "700001");
        else
            QCOMPARE(app.query("SELECT Customer FROM Header WHERE Type IN ('O', 'P')"), "700001");
    }

    void leavingEndsTheRunAfterTheReplyInHand()
    {
        // Without customers the run soon reaches the items, and three of them leave two still to
        // be fetched when the user goes.
        StandInServer server(Company::large(3, 0));
        TestApp app([&] { server.attach(database()); });
        server.spoil("GetAllItems", StandInServer::Stall);
        app.tap("OpenSyncTab");
        app.tap("LblNewsync");
        app.waitUntil([&] { return !server.calls("GetAllItems").isEmpty(); });
        app.tap("CmdHome");
        server.release();
        // The download stays alive after the screen has gone, until the reply in hand is dealt
        // with. Its disappearance from the application's children is the sign that it has ended.
        app.waitUntil([] { return !qApp->findChild<Download *>(); });
        QCOMPARE(app.query("SELECT ItemCode FROM Item"), "1001");
        // The reply for 1001 was stored, but nothing was sent after it, neither a LogItem for that
        // item nor a request for the next.
        QCOMPARE(server.calls().last().operation, "GetAllItems");
    }
};

VENDARO_TEST_MAIN(DownloadTest)
#include "DownloadTest.moc"
