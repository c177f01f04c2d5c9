// Finding items and entering lines, on each of the entry screens.
#include "CalloutComp.h"
#include "ChildItemView.h"
#include "Company.h"
#include "Connection.h"
#include "Documents.h"
#include "EntryFixture.h"
#include "Errands.h"
#include "ItemEntryScreen.h"
#include "ItemsView.h"
#include "LocalizedStrings.h"

#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {

// PNG is lossless, so a pixel of the drawn picture can be compared with the colour for equality.
// The buffer needs no open call, because the image writer opens a closed device itself.
QByteArray plainPicture(QColor colour)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer bytes;
    image.save(&bytes, "PNG");
    return bytes.data();
}

// Polls rather than checks once, since a picture can appear some frames after the list that holds
// it. The item is looked up afresh at each try, and only the pixel at its centre counts, so
// borders and corners play no part.
void waitForColour(TestApp &app, const QString &picture, QColor colour)
{
    app.waitUntil([&] {
        const QQuickItem *item = app.item(picture);
        return app.picture().pixelColor(item->mapToScene(item->boundingRect().center()).toPoint()) == colour;
    });
}

/// The stand-in's items, with their long names and their pictures.
void fillDemoItems()
{
    const Company company = Company::demo();
    database().transaction([&] {
        for (const Record &row : company.categories)
            database().execute("INSERT INTO Categories (Code, Name, Parent) VALUES (?, ?, ?)",
                               {row["Code"], row["Name"], row["Parent"]});
        for (const Record &row : company.manufacturers)
            database().insert("Manifacturer", {row["Code"], row["Name"], row["Logo"], 1});
        // The nine values must keep the order of the first nine columns; the tenth, Active, is the
        // constant 1, so every demo item is an active one.
        for (const Record &row : company.items) {
            database().execute(
                "INSERT INTO Item (ItemCode, ItemName, Price, Picture, Category, Manifacturer, Serial, Box, "
                "Parent1, Active) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                {row["Code"], row["Name"], row["Price"], row["Pic"], row["Category"], row["Mianifacturer"],
                 row["Serial"], row["Box"], row["Parent1"]});
        }
        // Must come after the items, whose codes it copies. An item without a row here is not
        // listed: when a test below empties this table, the cards screen shows nothing.
        TestData::sql("INSERT INTO SalesManItemTarget (ItemCode) SELECT ItemCode FROM Item");
    });
}

// Takes the way through the menus, customer first and then the entry, where most of the tests open
// a screen directly with startDocument.
void startFromDashboard(TestApp &app, const QString &entry)
{
    visitFirstCustomer(app);
    chooseFromMenu(app, entry);
}

// Rows 1 and 2 of the table are passed over, which leaves what the test itself has saved. The
// number of second units stands in the Price2 column: one tap on cmdPlus21 in the return below is
// stored as 1 there, with QTY still 0.
const QString storedLines =
    "SELECT Type, ItemCode, QTY, Bonos, Price, Price2, Equivalance FROM StockTransactions WHERE rowid > 2";

/// Makes a component of the module that no screen uses, inside the window.
std::unique_ptr<QObject> create(TestApp &app, const QString &type, QVariantMap properties)
{
    // The window's own engine is used, so that the object can live among the window's items. The
    // properties are set before creation completes, which lets required ones be met. The caller
    // owns the result and must pass a "parent" to have it drawn; if loading fails, the pointer is
    // null.
    QQmlComponent component(qmlEngine(&app.window()), QUrl("qrc:/qt/qml/Vendaro/ItemViews/" + type + ".qml"));
    return std::unique_ptr<QObject>(component.createWithInitialProperties(properties));
}

} // namespace

// Drives the entry screens by object name and checks three things: the items on show, the lines of
// the document in Order::Ord, and the rows stored on saving. listed() gives the codes of the items
// on show in their order, and lines() writes each line as code:quantity+bonus@price=total, with
// the total cut to two decimals. Each slot but the last builds its own TestApp with the data it
// needs, so the slots do not depend on each other's order. A path such as "Lstm/0" names a row
// within a list.
class ItemEntryTest : public QObject {
    Q_OBJECT
private slots:
    void anOrderCrossesTheThreeScreensAndIsStored()
    {
        // Clears the out-of-stock mark, without which 102 takes no entry; theGridEntersLines finds
        // its buttons disabled.
        TestApp app(smallCompany + "UPDATE Item SET OutofStock = 0");
        startFromDashboard(app, "طلبية جدول");
        app.tap("allitems");
        app.tap("Lstm/2");
        app.keyIn("TxtQty", "12");
        app.tap("CmdMuliView");
        app.tap("allitems");
        app.tap("Lstm/0");
        app.tap("cmdPlus");
        app.tap("CmdOneItem");
        // The cards open on the first item, so one step leads to 102, which gets a bonus of 1 and
        // no quantity. A line with a bonus alone is still kept and stored.
        app.tap("CmdNext");
        app.tap("cmdPlus1");
        app.tap("OpengridView");
        app.tap("allitems");
        // The grid shows what the two other screens entered: 1 of 101, none of 102, whose bonus is
        // not in this column, and 12 of 103.
        QCOMPARE(app.column("Lstm", "qty").join(' '), "1 0 12");
        app.tap("allitems0");
        app.back();
        QVERIFY(app.shows("FirstGroup"));

        // Cancelling the question that CmdBack raises keeps the document, which is why it can
        // still go through the cart and be saved.
        app.tap("CmdBack");
        app.tap("CmdCancel");
        app.tap("OpenCartView");
        app.tap("OpenChecoutView");
        app.tap("CmdSave");
        // 101 is stored at 1.25, the customer's last price, and not at its list price of 1.5. The
        // lines come out in item order, though 103 was entered first.
        QCOMPARE(app.query(storedLines), "O|101|1|0|1.25|0|6\nO|102|0|1|4|0|0\nO|103|12|0|1.15|0|0");
    }

    void aReturnIsStoredWithItsSecondUnit()
    {
        TestApp app(smallCompany);
        startFromDashboard(app, LocalizedStrings::text("ReturnedSales"));
        app.tap("Lst/0");
        app.tap("Lstm/0");
        app.tap("cmdPlus21");
        app.tap("OpenChecoutView");
        app.tap("CmdSave");
        // One tap on the second unit makes a line with no single pieces: QTY is 0, Price2 holds
        // the 1 box and Equivalance the 6 pieces in it.
        QCOMPARE(app.query(storedLines), "X|101|0|0|1.5|1|6");
    }

    void aScreenMadeAheadShowsTheDocumentItIsOpenedFor()
    {
        // The entry screens are made while the window is idle, before any document is started; the first and
        // the second document each find one made ahead.
        TestApp app(smallCompany + "INSERT INTO Customers (Code, Name) VALUES (8, 'مخبز الفجر');");
        // The two documents differ in type, customer and heading, so anything left over from the
        // first would show in the second.
        const std::tuple<const char *, double, const char *, QString> documents[] = {
            {"O", 7, "بقالة الأمل", "طلبية"}, {"X", 8, "مخبز الفجر", "مرتجع"}};
        for (const auto &[type, customer, name, heading] : documents) {
            // Back at the first page the earlier document's screen is off the stack, and the rest
            // gives the idle window time to make the next one.
            app.application.navigator().popToFirst();
            app.rest();
            QList<QQuickItem *> ahead;
            // Searches the object tree by name, which also finds pages that are not visible; those
            // are the ones made ahead.
            for (QQuickItem *page : app.window().findChildren<QQuickItem *>("gridView"))
                if (!page->isVisible())
                    ahead.append(page);
            QCOMPARE(ahead.size(), 1);

            // The header is filled only after the page exists, so the page must read customer and
            // heading when it is pushed. Had it read them when it was made, the labels would be
            // empty or those of the document before.
            Order::Ord = {};
            Order::Ord.Hdr = {.Code = 9,
                              .Type = type,
                              .Customer = customer,
                              .Status = DocumentStatus::Open,
                              .CustName = name};
            app.push(Screen::gridView);
            // Comparing the pointers proves that the page made ahead is the one put to use, and
            // not a new one beside it.
            QCOMPARE(app.item("gridView"), ahead.first());
            QCOMPARE(app.text("LblCustomer"), name);
            QCOMPARE(ahead.first()->property("heading").toString(), heading);
            QCOMPARE(app.count("LstCateg0"), 2);
            app.tap("LstCateg0/0");
            QCOMPARE(listed(app), "101 102");
        }
    }

    void theScreensHoldAFullAssortment()
    {
        // Last prices beside nine-digit codes, and four columns of tiles on the list.
        TestApp app([] {
            fillDemoItems();
            // An earlier order of customer 7 supplies the last prices. 98765.25 on a nine-digit
            // code is a wide pair of figures for one tile, and four columns make the tiles narrow.
            TestData::sql(R"(INSERT INTO Header (Code, Type, Customer) VALUES (1, 'O', 7);
                INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price) VALUES
                    (1, 'O', 987654321, 1, 98765.25), (1, 'O', 1001, 1, 11.25), (1, 'O', 1002, 1, 11.25);
                UPDATE Settings SET ListViewCount = 4)");
        });
        for (const ScreenId screen :
             {Screen::gridView, Screen::ListViewTab, Screen::ItemView, Screen::Cataloge}) {
            startDocument(app, "O", screen);
            // Not every one of these screens opens with a first page, so its look is taken only
            // where there is one.
            if (app.shows("FirstGroup"))
                app.look(screen.name + QStringLiteral("-first"));
            app.tap("allitems");
            app.tap("Lstm/0");
            // The catalogue has no steppers, and so no bonus to key in.
            if (app.shows("cmdPlus"))
                app.keyIn("TxtBonus", "120");
            // Waits until the placeholder has given way to the picture, so that the look does not
            // depend on how fast pictures load.
            app.waitUntil([&] { return !app.shows("Lstm/Placeholder"); });
            app.look(screen.name);
        }
    }

    void theGridFindsItems()
    {
        TestApp app(smallCompany);
        startDocument(app, "O", Screen::gridView);
        // A category counts what it lists, deleted items and another salesman's left out.
        QCOMPARE(app.column("LstCateg0", "cnt").join(' ') + " " + app.column("LstCateg1", "cnt").join(' '),
                 "2 1 2 1");
        app.tap("LstCateg0/0");
        QVERIFY(!app.shows("FirstGroup"));
        QCOMPARE(listed(app), "101 102");
        // A manufacturer replaces the category and does not narrow it: 103 was not in the list
        // before. The letter that follows replaces the manufacturer in the same way and brings
        // 102.
        app.tap("LstMani/1");
        QCOMPARE(listed(app), "103");
        tapLetter(app, "ق");
        QCOMPARE(listed(app), "102");
        // The # is tapped for the letter row itself, which then has 77 entries. Other tests tap it
        // before they choose a digit or a form of alef.
        tapLetter(app, "#");
        QCOMPARE(app.count("Lett"), 77);

        // After two characters the list is still what the letter left, 102. Three are enough to
        // search, as "ice" shows below.
        app.type("TxtSearch", "ri");
        QCOMPARE(listed(app), "102");
        // A code typed on an Arabic keyboard finds the item.
        app.type("TxtSearch", "\u0661\u0660\u0662");
        QCOMPARE(listed(app), "102");
        app.type("TxtSearch", "ice");
        QCOMPARE(listed(app), "103");
        // A tap on the label empties the box but leaves the last result standing, so clearing does
        // not bring back the full list.
        app.tap("LblSearch");
        QCOMPARE(app.text("TxtSearch"), "");
        QCOMPARE(listed(app), "103");

        // The buttons form two pairs, each order being the other reversed. The list was down to
        // 103, yet each sort shows all three items.
        for (const auto &[button, codes] : {std::pair{"Cmdsces", "103 101 102"},
                                            {"CmdAsc", "102 101 103"},
                                            {"CmdCodeDescending", "103 102 101"},
                                            {"CmdCodeAscending", "101 102 103"}}) {
            app.tap("CmdsORTm0");
            app.tap(button);
            QCOMPARE(listed(app), codes);
        }
    }

    /// The first page covers the work area's lists, where a mouse's click lands as well as a finger's.
    void theFirstPageTakesItsOwnTaps()
    {
        TestApp app(fillDemoItems);
        // Two pointers, two screens and two categories make eight fresh documents, each of which
        // opens on the first page again.
        for (const Driver::Pointer pointer : {Driver::Pointer::Finger, Driver::Pointer::Mouse}) {
            app.usePointer(pointer);
            for (const ScreenId screen : {Screen::gridView, Screen::Cataloge}) {
                for (const QString name : {"ألبان وأجبان", "عصائر"}) {
                    startDocument(app, "O", screen);
                    QVERIFY(app.shows("FirstGroup"));
                    // The row is found by the category's name, so the test does not depend on the
                    // order in which categories are listed.
                    app.tap(
                        QStringLiteral("LstCateg0/%1").arg(app.column("LstCateg0", "name").indexOf(name)));
                    QVERIFY(!app.shows("FirstGroup"));
                    // The expected codes come from the database, in the order of Serial, which is
                    // also the order of the list. A tap that fell through to the lists underneath
                    // would leave the first page up or show other items.
                    const QString chosen =
                        TestData::query("SELECT group_concat(ItemCode, ' ') FROM (SELECT ItemCode "
                                        "FROM Item, Categories WHERE Category = Code AND Name = '" +
                                        name + "' ORDER BY Serial)");
                    QCOMPARE(listed(app), chosen);
                }
            }
        }
    }

    /// Names and codes are found by their digits in either script, as typed on either keyboard.
    void digitsFindNamesInEitherScript()
    {
        // The three names write their digits in three ways: 106 with the Arabic ١, 107 with the
        // Latin 1 and 108 with the Persian ۱۰, whose characters are different ones from the Arabic
        // ١٠ even where they look alike.
        TestApp app(smallCompany + R"(
            INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial) VALUES (106, 'زيت ذرة ١ لتر', 1, 1, 6),
                (107, 'زيت زيتون 1 لتر', 1, 1, 7), (108, '۱۰ أكياس شاي', 1, 1, 8);
            INSERT INTO SalesManItemTarget (ItemCode) VALUES (106), (107), (108))");
        startDocument(app, "O", Screen::gridView);
        app.tap("allitems");
        // Text and name have to be brought to the same digits before they are compared. "1 لتر"
        // then finds both 106 and 107, "١٠ أ" finds the Persian digits of 108, and "١٠٧" matches
        // no name but the code 107.
        for (const auto &[text, codes] : {std::pair{"ذرة ١", "106"},
                                          {"ذرة 1", "106"},
                                          {"١ لتر", "106 107"},
                                          {"1 لتر", "106 107"},
                                          {"١٠ أ", "108"},
                                          {"١٠٧", "107"}}) {
            app.type("TxtSearch", text);
            QCOMPARE(listed(app), codes);
        }
        // A letter looks at the start of the name only. 106 and 107 have a 1 further in and stay
        // out; 108 begins with one.
        tapLetter(app, "#");
        tapLetter(app, "1");
        QCOMPARE(listed(app), "108");
    }

    void theLetterAlefFindsEveryFormOfIt()
    {
        // The first four names begin with a bare alef, a hamza below, a madda and a hamza above.
        // 110 begins with another letter, to show that the match is not simply everything.
        TestApp app(smallCompany + R"(
            INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial) VALUES (106, 'الأرز المصري', 1, 1, 6),
                (107, 'إبريق شاي', 1, 1, 7), (108, 'آنية', 1, 1, 8), (109, 'أكواب', 1, 1, 9), (110, 'بابونج', 1, 1, 10);
            INSERT INTO SalesManItemTarget (ItemCode) VALUES (106), (107), (108), (109), (110))");
        startDocument(app, "O", Screen::gridView);
        app.tap("allitems");
        tapLetter(app, "#");
        tapLetter(app, "أ");
        QCOMPARE(listed(app), "106 107 108 109");
        tapLetter(app, "ب");
        QCOMPARE(listed(app), "110");
    }

    void aSearchOnTheFirstPageOffersItsResults()
    {
        TestApp app(smallCompany + R"(
            INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial) VALUES (106, 'شاي بالنعناع', 1, 1, 6),
                (107, 'شاي بالهيل', 1, 1, 7);
            INSERT INTO SalesManItemTarget (ItemCode) VALUES (106), (107))");
        startDocument(app, "O", Screen::gridView);
        // What it finds stands under the first page, where a finger between the page's two lists reaches
        // none.
        app.type("TxtSearch", "شاي");
        // The three are 101, 106 and 107. They are read from the model because the list itself is
        // still covered by the first page.
        QCOMPARE(app.view<ItemEntryScreen>()->items()->count(), 3);
        // tapAt takes points of the window, so the rectangle is mapped from the list's own
        // coordinates to the scene.
        const auto sceneRect = [&](const char *list) {
            return app.item(list)->mapRectToScene(QRectF({}, app.item(list)->size()));
        };
        const QRectF companies = sceneRect("LstCateg1");
        const QRectF categories = sceneRect("LstCateg0");
        // The point lies halfway across the gap between the two lists, 20 below the top of the
        // categories. Neither list takes the tap there, so only the covered result could, and its
        // current row would then no longer be -1.
        app.tapAt(QPointF((companies.right() + categories.left()) / 2, categories.top() + 20).toPoint());
        QVERIFY(!app.shows("Lstm"));
        QCOMPARE(app.view<ItemEntryScreen>()->items()->currentRow(), -1);

        app.type("TxtSearch", "102");
        QVERIFY(app.shows("FirstGroup"));
        app.look("gridView-found");
        // The result comes into view only through this button; until then the first page stays up,
        // even when the search has found a single item.
        app.tap("CmdShowFound");
        QCOMPARE(listed(app), "102");

        // Here the question is confirmed, and the document is left for the page of customer 7. The
        // first test cancels the same question.
        app.tap("CmdBack");
        app.tap("CmdConfirm");
        QCOMPARE(app.text("LblCustomerCode"), "7");
    }

    void theGridEntersLines()
    {
        // The two bonus steps of 101 are inserted with 20 before 10, so the "10 20" read further
        // down proves that they are sorted.
        TestApp app(smallCompany + "INSERT INTO Bonses VALUES ('101', 20, 3), ('101', 10, 1), ('103', 5, 1)");
        startDocument(app, "O", Screen::gridView);
        app.tap("allitems");
        // With no tile chosen the stepper has no item to work on and must make no line.
        app.tap("cmdPlus");
        QCOMPARE(lines(), "");

        app.tap("Lstm/0");
        QCOMPARE(app.text("TxtPrice"), "1.25");
        // Raising the price from 1.25 to 2.25 makes no line either, but the panel keeps it for the
        // quantity that follows: 1.259 is cut to 1.25, and 1.25 × 2.25 = 2.8125 shows as 2.81.
        app.tap("cmdPlus0");
        QCOMPARE(lines(), "");
        app.keyIn("TxtQty", "1.259");
        QCOMPARE(lines(), "101:1.25+0@2.25=2.81");
        QCOMPARE(app.text("TxtQty"), "1.25");
        app.tap("cmdPlus1");
        QCOMPARE(lines(), "101:1.25+1@2.25=2.81");
        app.tap("Cmdddremark");
        // A remark is kept as typed, with its angle brackets, and is not read as formatting.
        app.type("TxtRe", "<b>urgent</b>");
        app.tap("CmdConfirm");
        QCOMPARE(Order::Ord.Stock[0].Remarks, "<b>urgent</b>");

        // 102 is marked out of stock here, so neither its stepper nor its bonus field can be used.
        app.tap("Lstm/1");
        QVERIFY(!app.isEnabled("cmdPlus") && !app.isEnabled("TxtBonus"));
        app.tap("Lstm/2");
        // What is cut away is not shown: 0.005 makes no line, and the panel says 0.
        app.keyIn("TxtQty", "0.005");
        QCOMPARE(app.text("TxtQty") + " " + lines(), "0 101:1.25+1@2.25=2.81");
        app.keyIn("TxtQty", "3");
        // The total runs over the whole document: 2.81 for 101 and 3 × 1.15 = 3.45 for 103.
        QCOMPARE(app.text("TxtTotal"), "6.26");
        // A cancelled keypad leaves the price as it was for the next stepper.
        app.keyIn("TxtPrice", "9", "KeyCancel");
        app.tap("cmdPlus");
        QCOMPARE(lines(), "101:1.25+1@2.25=2.81 103:4+0@1.15=4.6");
        app.tap("CmdMin");
        app.tap("Lstm/0");
        // On choosing the item again, the price comes from its line, 2.25, and not from the last
        // price of 1.25.
        QCOMPARE(app.text("TxtPrice"), "2.25");
        QCOMPARE(app.text("Lstm/2/LblQty"), "3");

        app.tap("Lstm/0/cmd0");
        QCOMPARE(app.column("partiesGrid", "amount").join(' '), "10 20");
        app.look("Grid-bonus");
        app.tap("CmdClose");
        app.tap("Ck");
        QVERIFY(!app.shows("LblPrice") && !app.shows("TxtPrice"));

        // A quantity of 0 does not end the line while its bonus of 1 remains. Only when that is
        // taken away too does 101 leave the document.
        app.keyIn("TxtQty", "0");
        app.tap("CmdMin1");
        QCOMPARE(lines(), "103:3+0@1.15=3.45");
        QCOMPARE(app.text("TxtTotal"), "3.45");
    }

    void aCountMeetsTheStockCheck()
    {
        TestApp app(smallCompany);
        startDocument(app, "C", Screen::Counting);
        QVERIFY(!app.shows("allitems0"));
        app.tap("allitems");
        app.tap("Lstm/0");
        // A count starts from the list price of 1.5, where an order for the same customer starts
        // from 1.25.
        QCOMPARE(app.text("TxtPrice"), "1.5");
        app.keyIn("TxtQty", "2.25");
        QCOMPARE(app.text("TxtTotal"), "3.375");
        // The bonus counts against the stock too: 2.25 + 1 = 3.25 is more than the 3 there are, so
        // the line is refused.
        app.tap("cmdPlus1");
        app.look("Counting-refused");
        app.tap("AlertMe/CmdClose");
        // The refused line is zeroed, and a line of nothing is not kept; panel and tile say so.
        QCOMPARE(lines(), "");
        QCOMPARE(app.text("TxtQty") + app.text("TxtBonus") + app.text("Lstm/0/LblQty"), "000");
        QCOMPARE(app.text("TxtTotal"), "0");

        app.tap("CmdOneItem");
        // 4 is refused and 3 passes, so a count may use up the stock exactly. The check holds on
        // the cards as it does on the first screen.
        app.keyIn("TxtQty", "4");
        app.tap("AlertMe/CmdClose");
        app.keyIn("TxtQty", "3");
        app.tap("OpenChecoutView");
        app.tap("CmdSave");
        QCOMPARE(app.query(storedLines), "C|101|3|0|1.5|0|0");
    }

    void theStockCheckHoldsOnEveryRoad()
    {
        TestApp app(smallCompany + R"(
            INSERT INTO Header (Code, Type, Customer, Status) VALUES (3, 'S', 7, 0);
            INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, InOut) VALUES
                (3, 'S', 101, 2, 0, 1.5, -1);)");
        // The stock of 101 is 3 taken in by a return, less 2 sold.
        const auto refused = [&] {
            // Reports whether the last step was refused and closes the message, which would
            // otherwise stand in the way of the next tap.
            const bool shown = app.shows("AlertMe");
            if (shown)
                app.tap("AlertMe/CmdClose");
            return shown;
        };
        startDocument(app, "C", Screen::Counting);
        // Lists that carry no computed balance, and a refill that leaves no tile chosen.
        app.tap("allitems");
        app.tap("LstMani/0");
        app.tap("Lstm/0");
        // One piece is in stock, so 2 are too many. Each road below reaches the same limit by
        // another list.
        app.keyIn("TxtQty", "2");
        QVERIFY(refused());
        tapLetter(app, "ش");
        app.tap("Lstm/0");
        app.tap("cmdPlus");
        QVERIFY(!refused());
        // Sorting refills the list and drops the chosen tile, but the panel still holds 101. The
        // tap would raise it from 1 to 2 and must be checked all the same.
        app.tap("CmdsORTm0");
        app.tap("Cmdsces");
        app.tap("cmdPlus");
        QVERIFY(refused());
        QCOMPARE(lines(), "");
        // Boxes count as the pieces in them, on the list screen as on the others.
        app.tap("CmdMuliView");
        app.tap("allitems");
        app.tap("Lstm/0");
        // One box stands for 6 pieces, against the 1 in stock.
        app.keyIn("TxtUnit2QTY2", "1");
        QVERIFY(refused());
        QCOMPARE(lines(), "");
        // The cart holds a count to the same stock, and keeps the line that it refuses to raise.
        app.keyIn("TxtQtyZ", "1");
        app.push(Screen::CartView);
        // The message names the stock, (1). Unlike the entry screens, which zero a refused line,
        // the cart leaves it at the 1 it had.
        app.tap("CmdQTyPlus");
        QVERIFY(app.message().contains("(1)"));
        QCOMPARE(lines(), "101:1+0@1.5=1.5");
        app.tap("CmdQTYMin");
        QCOMPARE(lines(), "");

        // A reopened invoice's own stored lines take nothing from the stock that it is held to.
        QCOMPARE(reopenDocument(database(), "S", 3, Order::Ord), Stored::Done);
        app.push(Screen::gridView);
        app.tap("allitems");
        app.tap("Lstm/0");
        QCOMPARE(app.text("TxtQty"), "2");
        app.tap("cmdPlus");
        QVERIFY(!refused());
        app.tap("cmdPlus");
        QVERIFY(refused());
    }

    /// A row or tile that its list lets go while a finger holds it, as when the screen is covered, chooses
    /// nothing when the finger lifts, and says nothing of it.
    void aRowLetGoUnderTheFingerChoosesNothing()
    {
        TestApp app(smallCompany);
        QPointingDevice *const finger = QTest::createTouchDevice();
        // Each touch sequence is sent as its temporary object is destroyed at the end of the
        // statement. The press has therefore arrived before the list is cleared, and the release
        // comes after.
        const auto holdWhileEmptied = [&](QPoint at, RowModel *list) {
            QTest::touchEvent(&app.window(), finger).press(0, at);
            list->clear();
            QTest::touchEvent(&app.window(), finger).release(0, at);
        };
        startDocument(app, "O", Screen::gridView);
        auto *screen = qobject_cast<ItemEntryScreen *>(app.application.navigator().current());
        // Had the lifted finger still counted as a tap, the first page would have closed and the
        // items been filled.
        holdWhileEmptied(app.reach("LstCateg0/0"), screen->categories());
        QVERIFY(app.shows("FirstGroup"));
        QCOMPARE(screen->items()->count(), 0);

        // The list screen's tile picture, which zooms at a double tap.
        app.tap("CmdMuliView");
        app.tap("allitems");
        QQuickItem *tile = app.item("Lstm/0");
        // Another screen is in front by now, so the screen is taken from the tile itself. All this
        // is read before the list is cleared, because the tile does not outlast its row.
        screen = tile->property("view").value<ItemEntryScreen *>();
        auto *picture = tile->property("image").value<QQuickItem *>();
        holdWhileEmptied(picture->mapToScene(picture->boundingRect().center()).toPoint(), screen->items());
        QVERIFY(!screen->zoom()->isOpen());
    }

    /// Blank tiles are drawn ahead only under a first page, which hides them until a list takes their place.
    void aScreenThatShowsItsListAtOnceDrawsNoBlankTiles()
    {
        TestApp app(smallCompany);
        startDocument(app, "O", Screen::gridView);
        QVERIFY(app.shows("FirstGroup"));
        auto *grid = qobject_cast<ItemEntryScreen *>(app.application.navigator().current());
        // The two counts differ on purpose: rowCount() includes the blank tiles, count() only real
        // items. Code that needs to know whether anything is listed must ask count().
        QVERIFY(grid->items()->rowCount() > 0 && grid->items()->count() == 0);
        app.tap("LstCateg0/0");
        QCOMPARE(listed(app), "101 102");
        // Counts the drawn tiles, not the model's items: two items, and no blank tile left over
        // beside them.
        QCOMPARE(app.count("Lstm"), 2);

        // The child-item screen without its pop-up lists nothing, and a cards screen without items shows
        // none.
        app.push(ScreenId::of<ChildItemView>());
        QCOMPARE(app.count("Lstm"), 0);
        // Without targets there is nothing to list, and a screen without a first page has nothing
        // to hide blank tiles under.
        app.sql("DELETE FROM SalesManItemTarget");
        startDocument(app, "O", Screen::ItemView);
        QCOMPARE(app.count("Lstm"), 0);
    }

    /// A tile reads the customer's last price as it is drawn, where its list asks for it.
    void aTileShowsTheCustomersLastPrice()
    {
        TestApp app(smallCompany);
        startDocument(app, "O", Screen::gridView);
        app.tap("allitems");
        QCOMPARE(app.text("Lstm/0/LblPrice0"), "آخر سعر للزبون 1.25");
        QVERIFY(!app.shows("Lstm/1/LblPrice0"));
        // Another document type of his holds no price of it.
        startDocument(app, "R", Screen::gridView);
        app.tap("allitems");
        QVERIFY(!app.shows("Lstm/0/LblPrice0"));

        // The list shows it for a search alone.
        startDocument(app, "O", Screen::ListViewTab);
        app.tap("Lst/0");
        QVERIFY(!app.shows("Lstm/0/LblPrice0"));
        app.type("TxtSearch", "شاي");
        QCOMPARE(app.text("Lstm/0/LblPrice0"), "آخر سعر للزبون 1.25");
    }

    void theListWalksTheCategoryTree()
    {
        TestApp app(smallCompany);
        startDocument(app, "O", Screen::ListViewTab);
        const auto level = [&] { return app.column("Lst", "code").join(' '); };
        // The top level holds 10 and 20. Choosing 10 shows its children 11 and 12, and the items
        // of the whole branch.
        QCOMPARE(level(), "10 20");
        app.tap("Lst/0");
        QCOMPARE(level() + '/' + listed(app), "11 12/101 102 103");
        // 12 has no children, so it stays as the only row of the level, and a tap on it again
        // changes nothing.
        app.tap("Lst/1");
        app.tap("Lst/0");
        QCOMPARE(level() + '/' + listed(app), "12/103");
        // One level up are 11 and 12 again. "allitems" changes the items and not the level, so the
        // first row after it is 11 and not 10.
        app.tap("CmdUpLevel");
        app.tap("allitems");
        app.tap("Lst/0");
        QCOMPARE(level() + '/' + listed(app), "11/101 102");
        app.tap("CmdTopLevel");
        app.tap("Lst/1");
        QCOMPARE(level() + '/' + listed(app), "20/101 102");
        // A letter takes the tree back to its top level and searches outside the branch: 103 is
        // not among the items of 20.
        tapLetter(app, "R");
        QCOMPARE(level() + '/' + listed(app), "10 20/103");

        // While a document is being edited, 104 is listed as well, an item that a new document
        // does not offer. The flag is set before the screen is pushed.
        Order::Ord.edit = true;
        app.push(Screen::ListViewTab);
        app.tap("allitems");
        QCOMPARE(listed(app), "101 102 103 104");
        QCOMPARE(app.text("LstMani/0/TxtCode"), "1");
        app.tap("LstMani/0");
        QCOMPARE(listed(app), "101 102");
    }

    /// A double tap on a category goes down one level, though the first tap puts a child under the finger.
    void aListRefilledUnderTheFingerDropsTheSecondTap()
    {
        TestApp app(fillDemoItems);
        for (const Driver::Pointer pointer : {Driver::Pointer::Finger, Driver::Pointer::Mouse}) {
            app.usePointer(pointer);
            startDocument(app, "O", Screen::ListViewTab);
            app.tap("allitems");
            // If the second tap counted, it would land on a child that has just moved under the
            // finger, and the list would be one level too deep.
            app.doubleTap(QStringLiteral("Lst/%1").arg(app.column("Lst", "name").indexOf("مشروبات")));
            QCOMPARE(app.column("Lst", "name").join(' '), "مشروبات باردة شاي وقهوة");
            QCOMPARE(listed(app),
                     TestData::query("SELECT group_concat(ItemCode, ' ') FROM (SELECT ItemCode FROM "
                                     "Item WHERE Parent1 = 1 ORDER BY Serial)"));
            // Once it has been seen, the child is for the finger.
            app.tap("Lst/0");
            QCOMPARE(app.column("Lst", "name").join(' '), "عصائر مياه");
        }
    }

    void theSecondUnitSurvivesTheOtherScreens()
    {
        TestApp app(smallCompany);
        startDocument(app, "X", Screen::gridView);
        app.tap("allitems");
        app.tap("Lstm/0");
        app.keyIn("TxtQty", "3");

        app.tap("CmdMuliView");
        app.tap("allitems");
        // 102 and 103 have no second unit, so the box fields are closed for them.
        for (const char *withoutBoxes : {"Lstm/1", "Lstm/2"}) {
            app.tap(withoutBoxes);
            QVERIFY(!app.isEnabled("theNewUnit"));
        }
        app.tap("Lstm/0");
        app.keyIn("TxtUnit2QTY2", "2");
        // lines() shows the 3 single pieces only, but the total includes the boxes: (3 + 2 × 6) ×
        // 1.5 = 22.5. Without the pieces, 12 × 1.5 = 18 remains.
        QCOMPARE(lines(), "101:3+0@1.5=22.5");
        QCOMPARE(app.text("Lstm/0/LblUnit2"), "2");
        app.keyIn("TxtQtyZ", "0");
        QCOMPARE(app.text("TxtTotal"), "18");

        // The card and the grid show the boxes and count them; + and then − leave them alone.
        app.tap("CmdOneItem");
        // The − brings the quantity back to 0. The line has to survive that, because its 2 boxes
        // are still there.
        app.tap("cmdPlus");
        app.tap("CmdMin");
        QCOMPARE(lines(), "101:0+0@1.5=18");
        QCOMPARE(app.text("TxtUnit2QTY2") + " " + app.text("TxtTotal"), "2 18");
        // One more on the price makes it 2.5, and the boxes follow: 12 × 2.5 = 30.
        app.tap("cmdPlus0");
        QCOMPARE(orderTotal(Order::Ord), 30);
        app.push(Screen::gridView);
        app.tap("allitems");
        app.tap("Lstm/0");
        app.tap("cmdPlus");
        app.tap("CmdMin");
        QCOMPARE(lines(), "101:0+0@2.5=30");
        QCOMPARE(app.text("TxtUnit2QTY2") + " " + app.text("TxtTotal") + " " + app.text("Lstm/0/LblUnit2"),
                 "2 30 2");
        QVERIFY(!app.shows("Lstm/1/LblUnit2"));
        app.look("gridView-boxes");
        app.push(Screen::CartView);
        // In the cart as well, − at a quantity of 0 neither goes below zero nor drops a line that
        // still has boxes.
        app.tap("CmdQTYMin");
        QCOMPARE(lines(), "101:0+0@2.5=30");
        app.back();
        app.back();
        app.back();
        app.tap("allitems");
        app.tap("Lstm/0");
        // Two taps take away the two boxes. With no pieces, bonus or boxes left, the line goes.
        app.tap("CmdMin21");
        app.tap("CmdMin21");
        QCOMPARE(lines(), "");
    }

    void fiveDigitFiguresStayWholeOnFourColumns()
    {
        TestApp app(smallCompany);
        app.sql("UPDATE Settings SET ListViewCount = 4");
        startDocument(app, "O", Screen::ListViewTab);
        app.tap("allitems");
        app.tap("Lstm/0");
        // An order is not held to the stock, so figures of this size can be entered without a
        // refusal.
        app.keyIn("TxtQtyZ", "12500");
        app.keyIn("TxtUnit2QTY2", "1250");
        app.keyIn("TxtBonus", "1250");
        QCOMPARE(app.text("Lstm/0/LblQty") + " " + app.text("Lstm/0/LblUnit2") + " " +
                     app.text("Lstm/0/LblBonos"),
                 "12500 1250 1250");
        app.look("ListView-four-columns");
    }

    void cardsStepByButtonAndSwipe()
    {
        TestApp app(smallCompany);
        startDocument(app, "O", Screen::ItemView);
        QCOMPARE(app.text("allitems"), "كل الأصناف (3)");
        QCOMPARE(app.text("TxtPrice"), "1.5");
        // At the first card there is no step back, and the first card stays.
        app.tap("CmdPrevious");
        QCOMPARE(listed(app), "101");
        // The finger moves 200 to the left and 10 down: a swipe to the next card. The next drag
        // goes 150 down and only 20 across, and must not turn the card.
        app.drag("Lstm", {{300, 100}, {250, 100}, {200, 100}, {100, 110}});
        QCOMPARE(listed(app), "102");
        app.drag("Lstm", {{300, 100}, {300, 150}, {290, 200}, {280, 250}});
        QCOMPARE(listed(app), "102");
        // From 102 the first step reaches 103, the last card, and the second stays on it.
        app.tap("CmdNext");
        app.tap("CmdNext");
        app.keyIn("TxtQty", "1.5");
        // 1.5 × 1.15 = 1.725, which is cut and not rounded up to 1.73.
        QCOMPARE(lines(), "103:1.5+0@1.15=1.72");
        app.drag("Lstm", {{100, 100}, {150, 100}, {200, 100}, {300, 100}});
        QCOMPARE(listed(app), "102");
        // A flick that arrives as one move goes its own way, not the last swipe's.
        app.drag("Lstm", {{300, 100}, {100, 100}});
        QCOMPARE(listed(app), "103");

        tapLetter(app, "C");
        QCOMPARE(listed(app), "103");
        // A search without a result shows (0) but leaves the card in place, and the step that
        // follows has nowhere to go.
        app.type("TxtSearch", "zzz");
        app.tap("CmdNext");
        QCOMPARE(app.text("allitems") + app.text("TxtSearch") + listed(app), "كل الأصناف (0)zzz103");
        // The search's result leaves the box as typed.
        app.type("TxtSearch", "قهو");
        QCOMPARE(app.text("TxtSearch") + listed(app), "قهو102");
        // The card changes from 102 to 103 although 1035 finds nothing: on the way there the box
        // holds 103, which is a code. The last character then leaves that card standing.
        app.type("TxtSearch", "1035");
        QCOMPARE(app.text("allitems") + app.text("TxtSearch") + listed(app), "كل الأصناف (0)1035103");

        // The cards showed 1.5 before. With this setting on, a newly opened screen starts from the
        // customer's last price.
        app.sql("UPDATE DeviceInfo SET UseLastPrice = 1");
        app.push(Screen::ItemView);
        QCOMPARE(app.text("TxtPrice"), "1.25");
    }

    void childItemsObeyThePriceRight()
    {
        TestApp app(smallCompany + "UPDATE SalesManGeneralSettings SET ModifyPrice = 0");
        // The callout is declared before the pop-up, so it is destroyed after it, and the pop-up's
        // host pointer stays valid to the end.
        CalloutComp callout(app.application.navigator().current());
        const auto popup = create(app, "CalloutCompPopup",
                                  {{"host", QVariant::fromValue(&callout)},
                                   {"parent", QVariant::fromValue(app.window().contentItem())}});
        // The item is set before opening, since the list is made of its children.
        callout.ItemCode = "101";
        callout.open();
        QCOMPARE(listed(app), "102 103");
        app.tap("Lstm/0");
        app.tap("cmdPlus");
        // Without the right to change prices this step does nothing, and 102 stays at 4.
        app.tap("cmdPlus0");
        app.tap("Lstm/1");
        app.tap("cmdPlus");
        app.keyIn("TxtQty", "1.25");
        QCOMPARE(lines(), "102:1+0@4=4 103:1.25+0@1.15=1.43");
        app.look("ChildItemView");

        // Going back closes the keypad that the tap has opened, and not the pop-up beneath it.
        app.tap("TxtQty");
        app.back();
        QVERIFY(callout.isOpen());
        app.tap("CmdClose");
        QVERIFY(!app.shows("Lstm"));
    }

    void anOffersLinesFollowItsQuantity()
    {
        // Each offer of 9 takes 2 of 101 at 1.2 with 1 bonus, and 0.5 of 103 at 1. Its item 999
        // makes no line, offer 10 has no items at all, and A has a code that is not a number.
        TestApp app(smallCompany + R"(
            INSERT INTO OfferHeader (Code, Name, Price, ToDate) VALUES ('9', 'عرض الشتاء', 10.5, '31/03/2026'),
                ('10', 'عرض فارغ', 3, NULL), ('A', 'بلا رقم', 1, NULL);
            INSERT INTO OfferTrans VALUES ('9', '101', 2, 1.2, 0, 1, 1), ('9', '999', 1, 1, 0, 2, 0),
                ('9', '103', 0.5, 1, 5, 3, 0))");
        // The document has its own line of 101 from the start, at price 2, to show below that
        // offers leave it alone.
        Order::Ord.Stock.append({.Total = 2, .ItemCode = 101, .QTY = 1, .Price = 2});
        app.push(Screen::Offerview);
        QVERIFY(app.shows("LblNoDocument"));
        app.look("Offerview-nodocument");
        Order::Ord.Hdr.Status = DocumentStatus::Open;
        Order::Ord.Hdr.Type = DocumentType::Order;
        app.back();
        app.push(Screen::Offerview);
        QVERIFY(!app.shows("LblNoDocument"));
        QCOMPARE(app.column("Lstm", "code").join(' '), "10 9 A");
        // An offer whose code is not a number is listed but cannot be taken.
        app.tap("Lstm/2");
        QVERIFY(!app.isEnabled("cmdPlus"));
        app.tap("Lstm/0");
        app.tap("cmdPlus");
        app.tap("Lstm/1");
        app.keyIn("TxtQty", "3");
        // Three of offer 9 give 3 × 2 = 6 of 101 with 3 bonus, and 3 × 0.5 = 1.5 of 103. They
        // stand as lines apart from the item's own.
        QCOMPARE(lines(), "101:1+0@2=2 101:6+3@1.2=7.2 103:1.5+0@1=1.5");
        app.tap("CmdMin");
        QCOMPARE(lines(), "101:1+0@2=2 101:4+2@1.2=4.8 103:1+0@1=1");
        // The total here is that of the offers at their own prices, not of the lines: 2 × 10.5 for
        // offer 9 and 1 × 3 for offer 10, which counts although it has no items.
        QCOMPARE(app.text("TxtTotal"), "24");
        app.look("Offerview");

        // An entry screen works on the item's own line, and leaves the offer's lines of the item alone.
        app.push(Screen::gridView);
        app.tap("allitems");
        app.tap("Lstm/2");
        // 103 is in the document only through the offer, so its own quantity reads 0 in the panel
        // and on the tile.
        QCOMPARE(app.text("TxtQty") + " " + app.text("Lstm/2/LblQty"), "0 0");
        app.tap("Lstm/0");
        app.keyIn("TxtQty", "5");
        QCOMPARE(lines(), "101:5+0@2=10 101:4+2@1.2=4.8 103:1+0@1=1");
        app.keyIn("TxtQty", "0");
        QCOMPARE(lines(), "101:4+2@1.2=4.8 103:1+0@1=1");
        app.keyIn("TxtQty", "1");
        // No control leads from the offers to the grid, nor back.
        app.application.navigator().pop();
        app.settle();
        app.tap("Lstm/1");

        app.tap("Lstm/1/cmd");
        // Two of the offer's three items are shown, the same two that make lines.
        QCOMPARE(app.count("LstX"), 2);
        app.look("Offerview-items");
        app.tap("LstX/0");
        // Taking no more of the offer removes both of its lines together; the item's own line
        // stays.
        app.keyIn("TxtQty", "0");
        QCOMPARE(lines(), "101:1+0@2=2");
        // The field shows what the offer took, and steps from it.
        app.keyIn("TxtQty", "1.555");
        QCOMPARE(app.text("TxtQty") + " " + app.text("Lstm/1/LblQty"), "1.55 1.55");
        app.tap("cmdPlus");
        // 2.55 × 10.5 = 26.775, and 3 for offer 10, make 29.775.
        QCOMPARE(app.text("TxtQty") + " " + app.text("Lstm/1/LblQty") + " " + app.text("TxtTotal"),
                 "2.55 2.55 29.775");
        app.keyIn("TxtQty", "0");

        // Here three characters still leave all three offers on show, and the fourth starts the
        // search. What it finds is an item by name, which this screen cannot enter.
        app.type("TxtSearch", "Ric");
        QCOMPARE(app.count("Lstm"), 3);
        app.type("TxtSearch", "Rice");
        app.tap("Lstm/0");
        QCOMPARE(app.text("Lstm/0/TxtName"), "Rice");
        QVERIFY(!app.isEnabled("cmdPlus"));
        app.type("TxtSearch", "");
        QCOMPARE(app.column("Lstm", "code").join(' '), "10 9 A");
    }

    void tilesShowTheirOwnItemHoweverFarTheListScrolls()
    {
        // Adds 100 items, 1000 to 1099, after the three others: 103 rows, far more than are drawn
        // at once.
        TestApp app(smallCompany + R"(
            WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 1099)
                INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial) SELECT i, 'x', 7, 1, i FROM n;
            INSERT INTO SalesManItemTarget (ItemCode) SELECT ItemCode FROM Item WHERE ItemCode >= 1000)");
        startDocument(app, "O", Screen::gridView);
        app.tap("allitems");
        app.tap("Lstm/0");
        app.tap("cmdPlus");
        for (int row = 3; row < 103; row += 3) {
            const QString tile = QStringLiteral("Lstm/%1/").arg(row);
            // Each row must read quantity 0 and price 7. A reused tile that kept the figures of
            // 101 would show its quantity of 1.
            QCOMPARE(app.text(tile + "LblQty") + app.text(tile + "LblPrice"), "07");
        }
        // The chosen tile has long scrolled away, yet the panel still works on 101 and raises it
        // to 2.
        app.tap("cmdPlus");
        QCOMPARE(app.text("Lstm/0/LblQty"), "2");

        // Another list takes the drawn tiles in place, starts at its top, and chooses none of them.
        app.text("Lstm/100/LblQty");
        QVERIFY(app.property("Lstm", "contentY").toDouble() > app.property("Lstm", "originY").toDouble());
        app.tap("CmdsORTm0");
        app.tap("CmdCodeDescending");
        QCOMPARE(app.property("Lstm", "contentY").toDouble(), app.property("Lstm", "originY").toDouble());
        // In descending order 1099 comes first and 101 last, in row 102. It brings its quantity
        // along but is no longer chosen.
        QCOMPARE(app.text("Lstm/0/TxtCode") + app.text("Lstm/102/TxtCode"), "1099101");
        QCOMPARE(app.text("Lstm/102/LblQty"), "2");
        QVERIFY(!app.property("Lstm/102", "selected").toBool());
        tapLetter(app, "ش");
        QCOMPARE(listed(app), "101");
    }

    void picturesComeFromBytesFilesAndTheAlbum()
    {
        TestApp app(smallCompany);
        QFile file(app.dataDir() + "/photo.png");
        // The file stays open during the test, so it is flushed; otherwise the app could read it
        // incomplete.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(plainPicture(Qt::blue)) && file.flush());
        const QString setPicture = "UPDATE Item SET Picture = ? WHERE ItemCode = 101";
        database().execute(setPicture, {plainPicture(Qt::red)});
        // The album gets black before green, and neither is the item's own red.
        for (const QColor colour : {Qt::black, Qt::green})
            database().insert("ItemImages", {101, plainPicture(colour), 1});

        startDocument(app, "O", Screen::ListViewTab);
        app.tap("allitems");
        waitForColour(app, "Lstm/0/TheImg", Qt::red);
        QVERIFY(!app.shows("Lstm/0/Placeholder"));
        for (const QString broken : {"Lstm/1/", "Lstm/2/"}) {
            // Waits for loading to finish before looking for the placeholder, which is also there
            // while a picture is still on its way.
            app.waitUntil([&] { return app.property(broken + "TheImg", "progress") == 1; });
            QVERIFY(app.shows(broken + "Placeholder"));
        }

        const QQuickItem *picture = app.item("Lstm/0/TheImg");
        // Two taps on the same point make the double tap that enlarges the picture.
        for (int tap = 0; tap < 2; ++tap)
            app.tapAt(picture->mapToScene({30, 30}).toPoint());
        waitForColour(app, "img", Qt::red);
        app.tap("CmdEnlarge");
        waitForColour(app, "img", Qt::green);
        app.look("ListView-album");
        app.tap("CmdClose");

        // The same column may hold a file's address as text instead of bytes, and the picture is
        // then read from the file.
        database().execute(setPicture, {QUrl::fromLocalFile(file.fileName()).toString()});
        app.push(Screen::Cataloge);
        app.tap("allitems");
        app.tap("Lstm/0/cmd");
        waitForColour(app, "img", Qt::blue);
        app.tap("img");
        QVERIFY(!app.shows("AlertMe"));
    }

    void theCatalogueTakesItsColumnsFromTheLastSettings()
    {
        TestApp app(smallCompany);
        // A setting of 4 gives four columns and 0 falls back to three. Each round adds a row to
        // Settings, and the last row is the one that counts.
        for (const auto &[setting, columns] : {std::pair{4, 4}, {0, 3}}) {
            database().execute("INSERT INTO Settings (CatalogLisyView) VALUES (?)", {setting});
            app.tap("OpenCataloge");
            app.tap("LstCateg1/0");
            // The number of columns follows from the widths, rounded because a tile need not be an
            // exact fraction of the list.
            QCOMPARE(qRound(app.item("Lstm")->width() / app.item("Lstm/0")->width()), columns);
            QVERIFY(!app.shows("LstMani") && !app.shows("cmdPlus"));
            app.tap("CmdHome");
        }
    }

    void theHostShowsTheLastWayOfEntry()
    {
        TestApp app(smallCompany);
        startDocument(app, "O", ScreenId::of<ItemsView>());
        QVERIFY(app.shows("ItemView"));
        app.push(Screen::About);
        // The way of entry changes while another page covers the host, so the host has to look at
        // it again on coming back.
        Connection::ActiveIndex = Connection::ListEntry;
        app.back();
        QVERIFY(app.shows("ListViewTab"));

        auto *host = app.view<ItemsView>();
        // ShowMainTab and the host's bar exclude each other: with 0 the bar is visible, with 1 it
        // is not.
        host->panes()->push(Screen::ListViewTab, {.ShowMainTab = 0});
        QVERIFY(host->actionBarVisible());
        host->panes()->push(Screen::ListViewTab, {.ShowMainTab = 1});
        QVERIFY(!host->actionBarVisible());

        // The row must be held in a variable, since it is destroyed with its pointer. Its object
        // name makes it reachable by path, and the angle brackets in its name must appear as plain
        // text.
        const auto row = create(app, "Item2",
                                {{"code", "7"},
                                 {"name", "<i>x</i>"},
                                 {"objectName", "Spare"},
                                 {"parent", QVariant::fromValue(app.window().contentItem())}});
        QCOMPARE(app.text("Spare/TxtCode") + app.text("Spare/TxtName"), "7<i>x</i>");
    }

    void theStockCheckBindsOnlyCountsAndInvoices()
    {
        // 0.1 + 0.2 is slightly more than 0.3 in floating point, so the case with a balance of 0.3
        // passes only if the comparison allows for that. The second line comes to 1 + 2 × 6 = 13
        // pieces.
        const StockTrans entry{.QTY = 0.1, .Bonos = 0.2};
        const StockTrans boxes{.QTY = 1, .Equivalance = 6, .QTY1 = 2};
        // Orders and returns pass at any of these balances, even at -1. A count passes at exactly
        // its balance, 13 of 13, and fails at 12. A balance of 0 lets a count through while -1
        // does not, so the two must not be treated alike.
        for (const auto &[type, balance, line, passes] : {std::tuple{"O", 0.2, entry, true},
                                                          {"X", -1, entry, true},
                                                          {"C", 0, entry, true},
                                                          {"C", 0.3, entry, true},
                                                          {"C", -1, entry, false},
                                                          {"S", 0.2, entry, false},
                                                          {"C", 13, boxes, true},
                                                          {"C", 12, boxes, false}})
            QCOMPARE(CheQTY({.Type = type}, balance, line), passes);

        // A refused line keeps no boxes either, and so is gone.
        OrderClass count{.Stock = {{.ItemCode = 101, .QTY = 4, .Equivalance = 6, .QTY1 = 10}}};
        refuseLine(count, 101);
        QVERIFY(count.Stock.isEmpty());
    }
};

VENDARO_TEST_MAIN(ItemEntryTest)
#include "ItemEntryTest.moc"
