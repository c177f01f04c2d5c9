// The local editors and the maintenance screen.
#include "Database.h"
#include "Errands.h"
#include "ItemTree.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "TestApp.h"

#include <QQuickWindow>

// Each test fills a fresh database with its own rows, works the screens by the names of their
// items and then reads the tables back. The expected rows often come from SELECT *, so a new
// column or another default in the schema changes them too.
class EditorsTest : public QObject {
    Q_OBJECT
private slots:
    void anItemIsAddedWithAPictureAndChanged()
    {
        // Item 2 carries what an edit could lose: a picture stored as a blob, and a Parent1 that
        // differs from its category.
        TestApp app(R"(INSERT INTO Categories (Code, Name) VALUES (1, 'مشروبات'), (4, 'زيوت');
                       INSERT INTO Item (ItemCode, ItemName, Price, Category, Parent1, Picture, Active)
                           VALUES (2, 'زيت ذرة', 3, 4, 9, x'0102', -1))");
        StillCamera camera(app.dataDir());
        app.tap("OpenItems");
        QCOMPARE(app.text("TxtCode"), "3");
        app.type("TxtName", "عصير برتقال");
        // A bar code typed on an Arabic keyboard is stored in the digits that scanners read.
        app.type("TxtBarCode", "\u0666\u0662\u0665\u0661");
        // Not a number, so the first save must be refused: the list keeps its one item, and the
        // form keeps the name, bar code and picture for the second try.
        app.type("txtPrice", "1x5");
        app.tap("CmdCamera");
        app.tap("CmdConfirm");
        app.look("Items");
        app.tap("CmdSave");
        QCOMPARE(app.count("LstItems"), 1);
        // The comma is a decimal point, as on an Arabic keyboard.
        app.type("txtPrice", "1,5");
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT * FROM Item WHERE ItemCode = 3"),
                 "3|عصير برتقال|1.5||" + camera.file.toString() +
                     "|1|1|1|0|3|0|0|-1|0|0|0|0|6251|0|0|0|0|0|0|1|-1|-1|-1|-1|-1|0|0|0|0|0|3");

        // A picture is either bytes in the row or the text of a file address. Writing the bytes as
        // hex lets one query show both.
        const QString changed = "SELECT Price, Category, Parent1, Active, iif(typeof(Picture) = 'blob', "
                                "hex(Picture), Picture) FROM Item WHERE ItemCode = 2";
        app.tap("LstItems/0");
        app.type("txtPrice", "4");
        app.tap("CmdSave");
        // Only the price was touched, so category, parent and picture bytes stay. Active goes from
        // -1 to 1, because saving makes the item active.
        QCOMPARE(app.query(changed), "4|4|9|1|0102");
        app.tap("LstItems/0");
        app.tap("Lst/0");
        app.dialogs.picturePath = camera.file.toLocalFile();
        app.tap("CmdBrawse");
        app.tap("CmdSave");
        // Choosing a category sets Category and Parent1 together, and the local path from the
        // dialog is stored as a file address in place of the bytes.
        QCOMPARE(app.query(changed), "4|1|1|1|" + camera.file.toString());

        app.push(Screen::ItemView);
        app.tap("allitems");
        // Item 2 is active and in the same category by now, yet only the item added here is
        // listed.
        QCOMPARE(app.column("Lstm", "itemName"), QStringList{"عصير برتقال"});
        // The entry screens' categories follow the editors without a restart.
        QCOMPARE(app.column("Lst", "name"), QStringList{"مشروبات"});
    }

    void theItemListFollowsEverySave()
    {
        TestApp app(R"(INSERT INTO Categories (Code, Name) VALUES (1, 'مشروبات'), (4, 'زيوت');
                       INSERT INTO Item (ItemCode, ItemName, Price, Category) VALUES (2, 'زيت ذرة', 3, 4),
                           (7, 'سكر', 1, 4), (2, 'زيت زيتون', 5, 4);
                       INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, 2), (1, 7))");
        // Codes and names in the order of the list, so a row that moves shows as well as one that
        // changes.
        const auto listed = [&] {
            return app.column("LstItems", "code").join(' ') + " | " +
                   app.column("LstItems", "name").join(' ');
        };
        app.tap("OpenItems");
        // The third row shares code 2 with the first. Saving goes by code, so the edit reaches
        // both.
        app.tap("LstItems/2");
        app.type("TxtName", "زيت");
        app.tap("CmdSave");
        // Both rows of the code are changed, in their places.
        QCOMPARE(listed(), "2 7 2 | زيت سكر زيت");
        QCOMPARE(app.query("SELECT group_concat(ItemName, ' ') FROM Item"), "زيت سكر زيت");
        // The code offered next is 4 although 7 is in use, so it is not simply one above the
        // highest.
        QCOMPARE(app.text("TxtCode"), "4");
        app.type("TxtName", "ملح");
        app.tap("CmdSave");
        QCOMPARE(listed(), "2 7 2 4 | زيت سكر زيت ملح");

        // What another writer changed since the list was read shows too.
        database().execute("UPDATE Item SET ItemName = 'أرز' WHERE ItemCode = 7");
        app.tap("LstItems/3");
        app.type("TxtName", "ملح خشن");
        app.tap("CmdSave");
        QCOMPARE(listed(), "2 7 2 4 | زيت أرز زيت ملح خشن");

        // Moving an item to another category counts it there on the entry screens; renaming it does not move
        // it.
        app.tap("LstItems/1");
        app.tap("Lst/0");
        app.tap("CmdSave");
        // Item 7 is now in category 1, and item 2 is renamed right after it. Had the form kept the
        // category chosen for item 7, item 2 would move too and its old category would disappear
        // from the entry screens.
        app.tap("LstItems/0");
        app.type("TxtName", "زيت ذرة");
        app.tap("CmdSave");
        app.push(Screen::ItemView);
        QCOMPARE(app.column("Lst", "name"), (QStringList{"مشروبات", "زيوت"}));
    }

    void aCustomerWithoutAFreeCodeIsNotTakenForSaved()
    {
        // Beyond what a real counts exactly, the next code is the largest one itself.
        TestApp app("INSERT INTO Customers (Code, Name) VALUES (12345678901234568.0, 'بعيد')");
        app.tap("OpenCustomers");
        app.type("TxtName", "مخبز الريف");
        app.tap("CmdSave");
        QVERIFY(app.message().contains("مستخدم"));
        // The refused form keeps its text, so the user can try again without retyping.
        QCOMPARE(app.text("TxtName"), "مخبز الريف");
        QCOMPARE(app.query("SELECT count(*) FROM Customers"), "1");
    }

    void customersAndCategoriesAreAddedAndChanged()
    {
        TestApp app("UPDATE DeviceInfo SET ID = 7;\nINSERT INTO Categories (Code, Name, Parent) VALUES (2, "
                    "'ألبان', 5)");
        app.tap("OpenCustomers");
        // The name is still empty, so the save must fail with a message.
        app.tap("CmdSave");
        QVERIFY(app.application.messages().isFailure());
        app.type("TxtName", "مخبز الريف");
        // The second tap of a double tap finds the form emptied for the next customer.
        app.tap("CmdSave");
        QCOMPARE(app.message(), "تم الحفظ.");
        // Without the emptied form this tap would store the same customer a second time.
        app.tap("CmdSave");
        QCOMPARE(app.query("SELECT count(*) FROM Customers"), "1");
        app.tap("Lst/0");
        app.type("TxtTelephone", "065550000");
        app.look("Customers");
        app.tap("CmdSave");
        // With device 7 the first customer gets code 700000.
        QCOMPARE(app.query("SELECT * FROM Customers"),
                 "700000|مخبز الريف|065550000|0||0|0|0|0||1|0||1||0|0|0|0|0|0|0|0|0|0|0|0|0|||1|0|1|0");
        // A cleared telephone is stored empty, not as NULL that would be uploaded as "null".
        app.tap("Lst/0");
        app.type("TxtTelephone", "");
        app.tap("CmdSave");
        // quote() writes an empty text as '' and NULL as NULL, which would look alike if printed
        // plainly.
        QCOMPARE(app.query("SELECT quote(Telephone) FROM Customers"), "''");

        app.tap("CmdHome");
        app.tap("OpenCategories");
        app.type("TxtName", "معلبات");
        app.tap("CmdSave");
        app.tap("Lst/0");
        app.type("TxtName", "أجبان");
        app.look("Categories");
        app.tap("CmdSave");
        // Renaming keeps the parent 5 that the form did not change, while a category added here
        // gets the next code and the parent -1.
        QCOMPARE(app.query("SELECT Code, Name, Parent FROM Categories"), "2|أجبان|5\n3|معلبات|-1");
    }

    void maintenance()
    {
        TestApp app(R"(INSERT INTO Header (Code) VALUES (1);
                       INSERT INTO TblTransactions (Code) VALUES (1);
                       INSERT INTO Item (ItemCode) VALUES (5);
                       INSERT INTO Customers (Code, Sts) VALUES (1, 0), (2, 1))");
        app.push(Screen::SqlOperations);
        // These buttons only put a script into the text box; CmdRun executes it and replaces it
        // with the outcome.
        for (const char *fill : {"CmdFillCustomers", "CmdFillAssortment"}) {
            app.tap(fill);
            app.look("SqlOperations");
            app.tap("CmdRun");
            QCOMPARE(app.text("TxtSQL"), "-----Done");
        }
        // The two tables are joined without a condition, so a single line means one row in each:
        // customer 2, with Sts 1, is gone and item 5 has been assigned.
        QCOMPARE(app.query("SELECT Code, ItemCode FROM Customers, SalesManItemTarget"), "1|5");
        // The second statement builds on the first: 1 and then 1 + 1 gives 2, so both ran, in
        // order, and the comment between them did no harm.
        app.type("TxtSQL", "UPDATE Item SET Price = 1;\n-- the second\nUPDATE Item SET Price = Price + 1;");
        app.tap("CmdRun");
        QCOMPARE(app.text("TxtSQL"), "-----Done");
        QCOMPARE(app.query("SELECT Price FROM Item"), "2");
        // Statements take effect one by one. The price 3 stays, the run stops at the bad
        // statement, and the 4 is not reached.
        app.type("TxtSQL", "UPDATE Item SET Price = 3; nonsense; UPDATE Item SET Price = 4");
        app.tap("CmdRun");
        QVERIFY(app.text("TxtSQL").contains("nonsense"));
        QCOMPARE(app.query("SELECT Price FROM Item"), "3");
        // A script without a statement must not be reported as done, and the box must say
        // something other than what was typed.
        for (const char *bad : {"", " -- nothing", "nonsense"}) {
            app.type("TxtSQL", bad);
            app.tap("CmdRun");
            QVERIFY(app.text("TxtSQL") != bad && app.text("TxtSQL") != "-----Done");
        }
        app.tap("CmdClearDocuments");
        QCOMPARE(app.query("SELECT Code FROM Header UNION ALL SELECT Code FROM TblTransactions"), "");
        app.tap("CmdRebuild");
        QCOMPARE(app.text("TxtSQL"), "Done");

        app.tap("CmdDrop");
        app.tap("CmdDrop");
        // The second drop finds the tables gone and goes on after each failure, so it reports them
        // all and not just the first.
        QCOMPARE(app.text("TxtSQL").count("no such table"), 19);
        // A table of the same name with the wrong columns stands in the way, so creating must not
        // claim success until it is dropped.
        app.sql("CREATE TABLE Item (Unknown)");
        app.tap("CmdCreate");
        QVERIFY(!app.text("TxtSQL").contains("Done"));
        app.sql("DROP TABLE Item");
        app.tap("CmdCreate");
        QCOMPARE(app.text("TxtSQL"), "---------Done New \n");
        // sqlite_master counts everything that was created, so a change to the schema changes the
        // 30. The single Settings row shows that the defaults are filled in too.
        QCOMPARE(app.query("SELECT count(*), (SELECT count(*) FROM Settings) FROM sqlite_master"), "30|1");
    }

    void everyScreenSurvivesDroppedTables()
    {
        TestApp app;
        StillCamera camera(app.dataDir());
        const UnreadableFile dropped;
        app.push(Screen::SqlOperations);
        app.tap("CmdDrop");

        const auto buttons = [&] {
            QList<QQuickItem *> found = visibleItems(app.window().contentItem());
            // The buttons in QML are subclasses of Qt's private button class, so they are
            // recognised by its name without its header.
            found.removeIf([](const QQuickItem *item) { return !item->inherits("QQuickAbstractButton"); });
            return found;
        };
        for (const ScreenId screen : ScreenRegistry::all()) {
            // These two would bring the tables back.
            if (QStringList{"LogIn", "SqlOperations"}.contains(screen.name))
                continue;
            // Opens the screen anew for each button, because a tap may leave it or change it. A
            // screen with three buttons is opened four times, and the fourth round finds no button
            // and ends the loop.
            for (int i = 0;; ++i) {
                app.application.navigator().popToFirst();
                app.push(screen);
                QCOMPARE(app.screen(), screen.name);
                // The list is collected again in each round, since the items of the round before
                // went with their screen. value() gives null past the end.
                const QQuickItem *button = buttons().value(i);
                if (!button)
                    break;
                app.tapAt(drawnRect(button).center().toPoint());
            }
        }
    }
};

VENDARO_TEST_MAIN(EditorsTest)
#include "EditorsTest.moc"
