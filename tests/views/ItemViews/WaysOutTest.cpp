// Every way out of a document that is being entered, and the second tap that lands on the next screen.
#include "DocumentExit.h"
#include "EntryFixture.h"
#include "FileDialogs.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

void choose(TestApp &app, const QString &entry)
{
    app.tap(QStringLiteral("LstItems/%1").arg(app.column("LstItems", "txt").indexOf(entry)));
}

/// A visit of customer 7, and an order of 12 teas taken on the grid.
void enterOrder(TestApp &app)
{
    app.tap("OpenCustomerView");
    app.tap("Lst/0");
    choose(app, "طلبية جدول");
    app.tap("allitems");
    app.tap("Lstm/0");
    app.keyIn("TxtQty", "12");
    QCOMPARE(lines(), "101:12+0@1.25=15");
}

} // namespace

class WaysOutTest : public QObject {
    Q_OBJECT
private slots:
    void theBackActionAsksAsTheBackButtonDoes()
    {
        TestApp app(smallCompany);
        enterOrder(app);
        app.back();
        QVERIFY(app.shows("ConfirmExit"));
        app.back();
        QVERIFY(!app.shows("ConfirmExit"));
        app.tap("CmdBack");
        app.tap("CmdConfirm");
        for (const ScreenId screen : {Screen::gridView, Screen::ItemView, Screen::Counting,
                                      Screen::ListViewTab, Screen::CartView, Screen::ChecoutView}) {
            app.push(screen);
            const QString shown = app.screen();
            app.back();
            QVERIFY2(app.shows("ConfirmExit"), qPrintable(shown));
            app.back();
            QVERIFY(!app.shows("ConfirmExit"));
            QCOMPARE(app.screen(), shown);
            app.back();
            app.tap("CmdConfirm");
            QCOMPARE(app.screen(), "CustomerDashBoardView");
            QCOMPARE(lines(), "101:12+0@1.25=15");
        }

        // Back to another screen of the document loses nothing, and asks nothing.
        app.push(Screen::ChecoutView);
        app.tap("OpenCartView");
        app.tap("OpenListViewTab");
        app.back();
        app.back();
        QCOMPARE(app.screen(), "ChecoutView");

        // A tap after the back action is a tap of its own, however soon it comes.
        app.tap("OpenCartView");
        app.back();
        app.tap("OpenCartView");
        QCOMPARE(app.screen(), "CartView");
    }

    void aDashboardAsksBeforeItDropsEnteredLines()
    {
        TestApp app(smallCompany);
        enterOrder(app);
        // A dashboard over an order that nobody has left.
        app.push(Screen::CustomerDashBoardView, customerRecord("بقالة الأمل", 7));
        app.tap("Ext");
        QVERIFY(app.shows("ConfirmReplace"));
        app.look("CustomerDashBoardView-replace");
        app.tap("CmdCancel");
        choose(app, "تعداد");
        app.tap("CmdCancel");
        QCOMPARE(app.screen() + " " + Order::Ord.Hdr.Type + " " + lines(),
                 "CustomerDashBoardView O 101:12+0@1.25=15");
        choose(app, "دفعات");
        QCOMPARE(app.screen(), "PaymentsView");
        app.back();
        choose(app, "تعداد");
        app.tap("CmdConfirm");
        QCOMPARE(app.screen() + " " + Order::Ord.Hdr.Type + " " + lines(), "Counting C ");

        // What the salesman left when asked is not asked about again, and the offers say that it is gone.
        app.tap("allitems");
        app.tap("Lstm/0");
        app.keyIn("TxtQty", "3");
        app.tap("CmdBack");
        app.tap("CmdConfirm");
        app.push(Screen::Offerview);
        QVERIFY(app.shows("LblNoDocument"));
        app.back();
        app.tap("Ext");
        QCOMPARE(app.screen(), "VendaroHomeView");
        // Nor is the visit that its end leaves an order.
        app.push(Screen::Offerview);
        QVERIFY(app.shows("LblNoDocument"));
    }

    void aSecondTapStaysOnTheScreenItWasAimedAt()
    {
        TestApp app(smallCompany);
        enterOrder(app);
        app.tap("OpenCartView");
        app.tap("CmdBack");
        app.doubleTap("CmdConfirm");
        QCOMPARE(app.screen() + " " + lines(), "CustomerDashBoardView 101:12+0@1.25=15");
        app.doubleTap("Ext");
        QCOMPARE(app.screen(), "VendaroHomeView");
    }

    void aSecondTapStaysInTheFolderThatTheFirstOpened()
    {
        const QTemporaryDir home;
        QDir(home.path()).mkpath("Pictures/a");
        QFile(home.filePath("Pictures/a/b.jpg")).open(QIODevice::WriteOnly);
        const auto restore = qScopeGuard([was = qgetenv("HOME")] { qputenv("HOME", was); });
        qputenv("HOME", home.path().toUtf8());
        TestApp app;
        QString chosen;
        FileDialogs::native().askForPicture([&](const QString &path) { chosen = path; });
        QCOMPARE(app.column("LstFiles", "name"), QStringList{"a"});
        app.doubleTap("LstFiles/0");
        QCOMPARE(app.column("LstFiles", "name"), QStringList{"b.jpg"});
        QCOMPARE(chosen, "");
        app.tap("LstFiles/0");
        QCOMPARE(chosen, home.filePath("Pictures/a/b.jpg"));
    }
};

VENDARO_TEST_MAIN(WaysOutTest)
#include "WaysOutTest.moc"
