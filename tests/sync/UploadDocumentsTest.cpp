// The exact texts that leave the device.
#include "UploadDocuments.h"
#include "HtmlExport.h"
#include "TestData.h"
#include "Upload.h"

#include <QTest>

namespace {

/// Customer 7 and item 1 stand twice; customer 8 and item 2 have no row.
struct Stored : TestData {
    // Each repeated row puts the values to be written in its second copy: the address عمّان, the
    // bar code 625 and the item name ملح & فلفل. A lookup that took the first copy would show an
    // empty address or x, and one that joined both copies would write lines twice.
    Stored()
    {
        sql(R"(UPDATE DeviceInfo SET ID = 4;
            INSERT INTO Customers (Code, Name, Address) VALUES (7, 'قديم', ''), (7, 'الاسم الحالي', 'عمّان');
            INSERT INTO Item (ItemCode, ItemName, BarCode) VALUES (1, 'x', 'x'), (1, 'ملح & فلفل', '625');
            INSERT INTO WareHouses VALUES (2, 'الزرقاء'), (2, 'الزرقاء'))");
        for (const char *type : {"O", "X", "C", "S", "P"}) {
            database().insert("Header", {5,   type, 7,          "10/03/2026",    "a<b\x01", "09:00:00", 0,
                                         1,   1,    1,          "النور & شركاه", 1,         0,          "SIG",
                                         2.5, 0,    "09:10:00", 31.95,           35.9,      1,          2});
            database().insert("StockTransactions", {5, type, 2, 1, 0, 0.5, "", 0, 0, 2, 0, 0, 0, {}, 0});
            database().insert("StockTransactions", {5, type, 1, 2, 1, 1.5, "هش", 0, 3, 1, 0, 12, 0, {}, 0});
        }
        // The payment line that document P is written from; its values come back as Amount,
        // PaymentType, CheqNo, DueDate, Bank, Branch, Remarks and CRDB.
        database().insert("TblTransactions", {5, "P", 97.5, 1, 555, "31/12/2027", "12", 4, "", -1, 1});
    }

    static QString document(const QString &type)
    {
        // The "3" is the warehouse of the upload and returns in the WareHouse element, whatever
        // the stored rows say. Warehouse2 comes from the header row instead.
        return documentsUpload(database(), type, {5}, "3").document;
    }
    // The page that htmlExport() makes for document 5, as text. mid(3) drops the three bytes of
    // the UTF-8 byte order mark, which theExport() checks separately, so that expected pages can
    // begin at the table.
    static QString page(const QString &type)
    {
        return QString::fromUtf8(
            htmlExport(type, loadOutgoing(database(), type, {5}, ItemDetails::NamesAndBarCodes))
                .bytes.mid(3));
    }
};

/// As the device stores them: each document's lines after its header, in the order of their numbers. Item 1
/// stands twice and item 3 has no row; some values are of another kind than their column's.
struct InOrder : TestData {
    InOrder()
    {
        // Two lines of document 11 share the number 2, document 12 has no line at all, and the
        // line of 13 has no number. The price X'41263C' is a blob of the bytes A&<. The closing
        // statements copy it all to types X, C and S; ordering by T.key and then rowid keeps the
        // stored order within each type, which the comparison of read orders depends on.
        sql(R"(UPDATE DeviceInfo SET ID = 4;
            INSERT INTO Customers (Code, Name, Telephone, Address) VALUES (7, 'النور', '06', 'عمّان');
            INSERT INTO Item (ItemCode, ItemName) VALUES (1, 'x'), (2, 'ب'), (1, 'ملح & فلفل'), (1.5, 'نصف'),
                ('A1', 'حرف');
            INSERT INTO Header (Code, Type, Customer, CustName, Dat, Tim, Status, Sign, Discount)
                VALUES (11, 'O', '7', 'النور', '01/04/2026', '08:00:00', 0, 'S&1', 0);
            INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, Equivalance, Remarks,
                LiNumber) VALUES
                (11, 'O', 1, 2, 0, 1.25, 0, 0, '<ب>', 1), (11, 'O', 3, 0.1 + 0.2, 1, 1e15, 2, 12, NULL, 2),
                (11, 'O', NULL, '1x', NULL, X'41263C', 0, 0, '', 2), (11, 'O', 2, -0.5, 0, 3, 0, 0, 'ج', 3);
            INSERT INTO Header (Code, Type, Customer, CustName, Dat, Tim, Status, Sign, Discount)
                VALUES (12, 'O', '8', 'ب', '01/04/2026', '08:10:00', 0, '', 1.5),
                       (13, 'O', '7', 'النور', '02/04/2026', '09:00:00', 0, '', 0);
            INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, Equivalance, Remarks,
                LiNumber) VALUES (13, 'O', 2, 1, 0, 0.5, 0, 0, '', NULL);
            INSERT INTO Header (Code, Type, Customer, CustName, Dat, Tim, Status, Sign, Discount)
                SELECT Code, T.value, Customer, CustName, Dat, Tim, Status, Sign, Discount
                FROM Header, json_each('["X", "C", "S"]') T ORDER BY T.key, Header.rowid;
            INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Price2, Equivalance, Remarks,
                LiNumber)
                SELECT Code, T.value, ItemCode, QTY, Bonos, Price, Price2, Equivalance, Remarks, LiNumber
                FROM StockTransactions, json_each('["X", "C", "S"]') T ORDER BY T.key, StockTransactions.rowid)");
    }

    /// The documents of an upload, each from its Order element to its end.
    static QStringList orders(const QString &upload)
    {
        return upload.left(upload.lastIndexOf("</Order>") + QString("</Order>").size())
            .split("<Order>")
            .mid(1);
    }
};

// The start of the expected text that types O, X, C and P share, up to Discount, where the types
// begin to differ; the caller appends the rest and the closing tags. Invoices are not built on it,
// as they have no leading space and no Sign, WareHouse or Address.
QString header(const QString &type)
{
    // The values follow from Stored: the name is the one kept in the header row and not the
    // customer's current one, the address is from the second customer row, Tel is null because no
    // telephone was stored, and Device is the ID in DeviceInfo.
    return " <Header><Order><Code>5</Code><Type>" + type +
           "</Type><CustomerCode>7</CustomerCode><CustomerName>النور &amp; "
           "شركاه</CustomerName><Dat>10/03/2026</Dat>"
           "<Remarks>a&lt;b</Remarks><Device>4</Device><Tim>09:00:00</Tim><Sign>SIG</Sign><WareHouse>3</"
           "WareHouse>"
           "<Result>0</Result><Tel>null</Tel><Address>عمّان</Address><Discount>2.5</Discount>";
}

} // namespace

// Compares whole uploads and export pages with literal text, so a changed space, element order or
// number format fails a test. Each slot first makes its own Stored or InOrder, and the calls to
// database() then read the rows that fixture inserted; extra rows go in through sql() or insert()
// before the text is built. Expected values are therefore to be read together with the fixture:
// changing one of its rows changes several texts.
class UploadDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void documents()
    {
        Stored data;
        // An order keeps its quantity as stored, 2, and gives Price2 and Equivalance beside it.
        // Item 2 has no row in Item, so its name is null, yet the line is still written.
        QCOMPARE(data.document("O"),
                 header("O") + "<Edit>0</Edit><XLoc>31.95</XLoc><YLoc>35.9</YLoc><Warehouse2>2</Warehouse2>"
                               "<Item><Code>5</Code><Type>O</Type><ItemCode>1</ItemCode><ItemName>ملح &amp; "
                               "فلفل</ItemName><QTY>2</QTY>"
                               "<Bonos>1</Bonos><Price>1.5</Price><Price2>3</Price2><Equivalance>12</"
                               "Equivalance><Remarks>هش</Remarks></Item>"
                               "<Item><Code>5</Code><Type>O</Type><ItemCode>2</ItemCode><ItemName>null</"
                               "ItemName><QTY>1</QTY>"
                               "<Bonos>0</Bonos><Price>0.5</Price><Price2>0</Price2><Equivalance>0</"
                               "Equivalance><Remarks></Remarks></Item>"
                               "</Order> </Header>");
        for (const QString type : {"X", "C"}) {
            QCOMPARE(
                data.document(type),
                header(type) +
                    QString("<Item><Code>5</Code><Type>%1</Type><ItemCode>1</ItemCode><ItemName>ملح &amp; "
                            "فلفل</ItemName>"
                            "<QTY>38</QTY><Bonos>1</Bonos><Price>1.5</Price><Remarks>هش</Remarks></Item>"
                            "<Item><Code>5</Code><Type>%1</Type><ItemCode>2</ItemCode><ItemName>null</"
                            "ItemName><QTY>1</QTY>"
                            "<Bonos>0</Bonos><Price>0.5</Price><Remarks></Remarks></Item></Order> </Header>")
                        .arg(type));
        }
        // The lines of P come from TblTransactions; the two stock lines stored under the same code
        // and type must not show up.
        QCOMPARE(data.document("P"),
                 header("P") +
                     "<Item><Code>5</Code><Type>P</Type><Amount>97.5</Amount><PaymentType>1</PaymentType>"
                     "<CheqNo>555</CheqNo><DueDate>31/12/2027</DueDate><Bank>12</Bank><Branch>4</"
                     "Branch><Remarks></Remarks>"
                     "<CRDB>-1</CRDB></Item></Order> </Header>");
        // Here the customer's name is looked up in Customers, giving الاسم الحالي, while the other
        // types repeat the name kept in the header. The quantity is combined to 38 as for returns,
        // and the lines carry neither item names nor remarks.
        QCOMPARE(invoicesUpload(database()).document,
                 "<Header><Order><Code>5</Code><Type>S</Type><CustomerCode>7</"
                 "CustomerCode><CustomerName>الاسم الحالي</CustomerName>"
                 "<Dat>10/03/2026</Dat><Remarks>a&lt;b</Remarks><Device>4</Device><Tim>09:00:00</Tim>"
                 "<Item><Code>5</Code><Type>S</Type><ItemCode>1</ItemCode><QTY>38</QTY><Bonos>1</"
                 "Bonos><Price>1.5</Price></Item>"
                 "<Item><Code>5</Code><Type>S</Type><ItemCode>2</ItemCode><QTY>1</QTY><Bonos>0</"
                 "Bonos><Price>0.5</Price></Item>"
                 "</Order></Header>");

        // A customer without a row must not make the document vanish, as an inner join would; the
        // looked-up fields turn to null instead.
        data.sql("UPDATE Header SET Customer = 8");
        QVERIFY(data.document("O").contains("<Tel>null</Tel><Address>null</Address>"));
    }

    void severalDocumentsInTheOrderAsked()
    {
        // Lines are written by their number, whatever order they were stored in; documents in the order
        // asked.
        Stored data;
        // Taken before document 5 gets its third line, so the expected text below has to add that
        // line itself. The 9 characters cut off are " <Header>", which stands once at the head of
        // an upload and not before each document.
        const QString five = data.document("O").sliced(9);
        // Document 6 tries the less usual values: a customer without a row, a character outside
        // the basic plane in the remarks, a signature of 3000 characters and an empty second
        // warehouse, expected as null.
        database().insert("Header", {6,   "O", 8, "11/03/2026",       "ز😀", "10:00:00", 0,          1, 1, 1,
                                     "ب", 1,   0, QString(3000, 'F'), 0,    0,          "10:05:00", 0, 0, 1,
                                     {}});
        database().insert("StockTransactions",
                          {6, "O", 2, 1e15, 0.5, 0.1 + 0.2, {}, 0, 0, 2, 0, 0, 0, {}, 0});
        database().insert("StockTransactions", {5, "O", 1, 4, 0, 2, "بعد", 0, 0, 3, 0, 0, 0, {}, 0});
        database().insert("StockTransactions", {6, "O", 1, 7, 0, 1.25, "<😀>", 0, 0, 1, 0, 0, 0, {}, 0});
        QCOMPARE(
            documentsUpload(database(), "O", {6, 5}, "3").document,
            " <Header><Order><Code>6</Code><Type>O</Type><CustomerCode>8</CustomerCode><CustomerName>ب</"
            "CustomerName><Dat>11/03/2026</Dat><Remarks>ز😀</Remarks><Device>4</Device><Tim>10:00:00</Tim>"
            "<Sign>" +
                QString(3000, 'F') +
                "</Sign><WareHouse>3</WareHouse><Result>0</Result><Tel>null</Tel><Address>null</Address>"
                "<Discount>0</Discount><Edit>0</Edit><XLoc>0</XLoc><YLoc>0</YLoc><Warehouse2>null</"
                "Warehouse2>"
                "<Item><Code>6</Code><Type>O</Type><ItemCode>1</ItemCode><ItemName>ملح &amp; فلفل</"
                "ItemName><QTY>7</QTY><Bonos>0</Bonos><Price>1.25</Price><Price2>0</Price2><Equivalance>0</"
                "Equivalance><Remarks>&lt;😀&gt;</Remarks></Item>"
                "<Item><Code>6</Code><Type>O</Type><ItemCode>2</ItemCode><ItemName>null</ItemName>"
                "<QTY>1000000000000000</QTY><Bonos>0.5</Bonos><Price>0.30000000000000004</Price><Price2>0</"
                "Price2><Equivalance>0</Equivalance><Remarks>null</Remarks></Item></Order>" +
                QString(five).replace(
                    "</Item></Order>",
                    "</Item><Item><Code>5</Code><Type>O</Type><ItemCode>1</ItemCode><ItemName>ملح &amp; "
                    "فلفل</ItemName><QTY>4</QTY><Bonos>0</Bonos><Price>2</Price><Price2>0</Price2>"
                    "<Equivalance>0</Equivalance><Remarks>بعد</Remarks></Item></Order>"));
    }

    void linesStoredInOrderAreWrittenAsOthers()
    {
        // Lines are written as they are read when the file has them in the order asked, and otherwise kept
        // until all are read: both give the same text and the same content to tell changes by.
        InOrder data;
        const QString upload = documentsUpload(database(), "O", {11, 12, 13}, "3").document;
        // Three, because document 12 is written although it has no lines.
        QCOMPARE(upload.count("<Order>"), 3);
        // The two lines numbered 2 keep their stored order, item 3 before the one without a code.
        // Values of another kind pass through as text: 1x stays as it is, the blob is read as A&<
        // and then escaped, and a missing value becomes null, even as an item code.
        QVERIFY(upload.contains(
            "<Warehouse2>null</Warehouse2>"
            "<Item><Code>11</Code><Type>O</Type><ItemCode>1</ItemCode><ItemName>ملح &amp; "
            "فلفل</ItemName><QTY>2</QTY>"
            "<Bonos>0</Bonos><Price>1.25</Price><Price2>0</Price2><Equivalance>0</Equivalance>"
            "<Remarks>&lt;ب&gt;</Remarks></Item>"
            "<Item><Code>11</Code><Type>O</Type><ItemCode>3</ItemCode><ItemName>null</ItemName>"
            "<QTY>0.30000000000000004</QTY><Bonos>1</Bonos><Price>1000000000000000</Price><Price2>2</Price2>"
            "<Equivalance>12</Equivalance><Remarks>null</Remarks></Item>"
            "<Item><Code>11</Code><Type>O</Type><ItemCode>null</ItemCode><ItemName>null</ItemName><QTY>1x</"
            "QTY>"
            "<Bonos>null</Bonos><Price>A&amp;&lt;</Price><Price2>0</Price2><Equivalance>0</Equivalance>"
            "<Remarks></Remarks></Item>"
            "<Item><Code>11</Code><Type>O</Type><ItemCode>2</ItemCode><ItemName>ب</ItemName><QTY>-0.5</QTY>"
            "<Bonos>0</Bonos><Price>3</Price><Price2>0</Price2><Equivalance>0</Equivalance><Remarks>ج</"
            "Remarks>"
            "</Item></Order>"));

        // Then a line of 11 comes after those of 13.
        for (const bool lateLine : {false, true}) {
            if (lateLine) {
                data.sql(R"(INSERT INTO StockTransactions (Code, Type, ItemCode, LiNumber)
                            VALUES (11, 'O', 2, 4), (11, 'X', 2, 4), (11, 'C', 2, 4), (11, 'S', 2, 4))");
            }
            for (const QString type : {"O", "X", "C", "S"}) {
                const QStringList inOrder =
                    data.orders(documentsUpload(database(), type, {11, 12, 13}, "3").document);
                // Asking for 13, 12, 11 goes against the stored order, so the same documents are
                // built the other way round and must match piece by piece.
                const QStringList reversed =
                    data.orders(documentsUpload(database(), type, {13, 12, 11}, "3").document);
                QCOMPARE(reversed, QStringList({inOrder[2], inOrder[1], inOrder[0]}));
                // Element 0 is document 11, with four lines at first and five once the late one is
                // added; this shows that the late line was not lost from both texts alike.
                QCOMPARE(inOrder[0].count("<Item>"), lateLine ? 5 : 4);
                // Unlike the upload text, contents must not depend on the order in which the
                // documents are asked for, or the same documents would look changed.
                QCOMPARE(SaveOrdersDocument(database(), type, {11, 12, 13}, 4, "3").contents,
                         SaveOrdersDocument(database(), type, {13, 12, 11}, 4, "3").contents);
            }
        }
    }

    void itemsOfCodesThatAreNoWholeNumbersAreNamed()
    {
        InOrder data;
        // Both codes join document 13 in InOrder, where Item has rows for them. If 1.5 were cut to
        // a whole number on lookup, it would find item 1 and be named ملح & فلفل instead of نصف.
        data.sql(R"(INSERT INTO StockTransactions (Code, Type, ItemCode, LiNumber)
                    VALUES (13, 'O', 1.5, 2), (13, 'O', 'A1', 3))");
        const QString upload = documentsUpload(database(), "O", {11, 12, 13}, "3").document;
        QVERIFY(upload.contains("<ItemCode>1.5</ItemCode><ItemName>نصف</ItemName>"));
        QVERIFY(upload.contains("<ItemCode>A1</ItemCode><ItemName>حرف</ItemName>"));
    }

    void customersAndPhotographs()
    {
        Stored data;
        // The new customer leaves out Fax and gives Sign2 as an empty string, to tell null from an
        // empty element. The & in the file path and in the name has to be escaped in both uploads.
        data.sql(R"(INSERT INTO CustomerImages VALUES (7, 'file:///a&b.jpg', 0);
                    INSERT INTO Customers (Code, Name, Telephone, Address, CompanyType, RegNo, IdNo, Managername, City, Mobile,
                        PaymentType, Auth1, Auth1Id, Auth2, Auth2Id, Sign1, Sign2, Sync)
                    VALUES (400000, 'أ & ب', '06', 'إربد', 'ct', 'r', 'i', 'm', 'c', '079', 2, 'a1', '11', 'a2', '22', 'S1', '', 1))");
        // SalesMan is the ID in DeviceInfo, 4, here and in the customer upload.
        QCOMPARE(photographsUpload(database()).document,
                 " <Header><Order><SalesMan>4</SalesMan><Img>file:///a&amp;b.jpg</Img><Customer>7</"
                 "Customer></Order> </Header>");
        // Only customer 400000 is expected, although both rows of customer 7 are in the same
        // table. OldCode repeats Code.
        QCOMPARE(customersUpload(database()).document,
                 " <Customers><Customer><Code>400000</Code><CompanyType>ct</CompanyType><RegNo>r</"
                 "RegNo><IdNo>i</IdNo>"
                 "<Managername>m</Managername><City>c</City><Fax>null</Fax><Mobile>079</"
                 "Mobile><PaymentType>2</PaymentType>"
                 "<Auth1>a1</Auth1><Auth1Id>11</Auth1Id><Auth2>a2</Auth2><Auth2Id>22</Auth2Id><Sign1>S1</"
                 "Sign1><Sign2></Sign2>"
                 "<Result>0</Result><Name>أ &amp; "
                 "ب</Name><Address>إربد</Address><Telephone>06</Telephone><SalesMan>4</SalesMan>"
                 "<OldCode>400000</OldCode></Customer> </Customers>");
    }

    void theExport()
    {
        Stored data;
        const QString table = R"(<table width="100%" border="1">)";
        // For an order, the name of the second warehouse follows the customer's after "---", once
        // even though WareHouses holds it twice. Items are shown by bar code, 625 for item 1 and
        // null for item 2, and the quantity is the combined 38, not the 2 of the upload.
        QCOMPARE(
            data.page("O"),
            table + R"(<tr><td align="center">)" + table + R"(<tr><td colspan="4"> )" + QString(109, '-') +
                "</td></tr>"
                R"(<tr><td width="30%">Customer Name</td><td width="30%">النور &amp; شركاه---الزرقاء</td>)"
                R"(<td width="20%">Remarks</td><td width="20%"><font color="red">a&lt;b</font></td></tr>)"
                "<tr><td>Customer Code</td><td>7</td><td>Date</td><td>10/03/2026</td></tr></table>" +
                table +
                R"(<tr><td width="20%">Item Code</td><td width="49%">Item Name</td><td width="10%">QTY</td>)"
                R"(<td width="10%">Bonus</td><td width="10%">Remarks</td></tr>)"
                R"(<tr><td>625</td><td>ملح &amp; فلفل</td><td>38</td><td>1</td><td><font color="red">هش</font></td></tr>)"
                R"(<tr><td>null</td><td>null</td><td>1</td><td>0</td><td><font color="red"></font></td></tr></table>)"
                "</td></tr><tr><td><br><br></td></tr></table>");
        // A page of type X has no warehouse behind the customer's name and leaves both remarks
        // cells of the heading blank. Its lines show the item code 1 in place of the bar code, and
        // remarks without the red font.
        QVERIFY(data.page("X").contains(R"(شركاه</td><td width="20%"></td><td width="20%"></td>)"));
        QVERIFY(data.page("X").contains(
            "<tr><td>1</td><td>ملح &amp; فلفل</td><td>38</td><td>1</td><td>هش</td></tr>"));
        // Type C does show the remarks of the header, again without the red font.
        QVERIFY(data.page("C").contains(R"(<td width="20%">Remarks</td><td width="20%">a&lt;b</td>)"));
        // The payment type, stored as 1, is shown as the word Cheque.
        QVERIFY(data.page("P").contains(
            "<tr><td>97.5</td><td>Cheque</td><td>555</td><td>31/12/2027</td><td>12</td></tr>"));
        // With no documents there is still a byte order mark and a table, not an empty file. The
        // mark is the three bytes that page() skips.
        QVERIFY(htmlExport("X", {}).bytes.startsWith("\xEF\xBB\xBF<table"));
        QCOMPARE(htmlExport("X", {}).proposedName, "ReturedSales.HTML");
    }
};

// Makes a main() that runs the slots without a GUI application. The .moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(UploadDocumentsTest)
#include "UploadDocumentsTest.moc"
