// The shared controls, touched in the real window.
#include "DayPicker.h"
#include "ItemTree.h"
#include "Keypad.h"
#include "Numbers.h"
#include "RowModel.h"
#include "TestApp.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

/// Every control on one page, laid over the home screen.
struct Gallery : TestApp {
    // Runs after the members below are initialised, since the page is created with pointers to
    // rows, day and keypad. If the QML cannot be created, page is null and the constructor throws
    // the component's errors, so a broken page stops the test here and not at some later lookup.
    Gallery()
    {
        // The opening <b> shows whether a name is drawn as plain text, and the three decimals make
        // cutting differ from rounding: row 3 holds 3.015.
        for (int i = 0; i < 40; ++i)
            rows.append({{"Name", QString("<b>صنف %1").arg(i)}, {"QTY", i * 1.005}});
        QQmlComponent component(qmlEngine(&window()), QUrl::fromLocalFile(TEST_FOLDER "/Gallery.qml"));
        page.reset(
            component.createWithInitialProperties({{"parent", QVariant::fromValue(item("VendaroHomeView"))},
                                                   {"rows", QVariant::fromValue(&rows)},
                                                   {"day", QVariant::fromValue(&day)},
                                                   {"keypad", QVariant::fromValue(keypad)}}));
        if (!page)
            throw std::runtime_error(component.errorString().toStdString());
    }

    RowModel rows{
        "Name", {"QTY", cutText}, {"odd", [](const Row &row) { return row.integer("QTY") % 2 == 1; }}};
    DayPicker day;
    Keypad *keypad = new Keypad(application.navigator().current());
    // Declared last, so it is destroyed first, while the rows and the day it points to still
    // exist.
    std::unique_ptr<QObject> page;
};

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void theKeypadTakesOneNumber()
    {
        Gallery app;
        QSignalSpy accepted(app.keypad, &Keypad::accepted);
        const struct {
            QString before, keys;
            double number;
        } cases[] = {{"2", "55", 255}, {"0", ".1.25", 0.125}, {"0", ".", 0}, {"0", "007", 7}};
        // The keys continue the number given to edit(): 2 and then 55 make 255. The second point
        // of .1.25 is ignored, and a point alone counts as 0.
        for (const auto &each : cases) {
            app.keypad->edit("TxtQty", each.before);
            app.keys(each.keys);
            app.tap("KeyOk");
            // Taking the signal out also empties the spy, which the isEmpty() checks below rely
            // on.
            QCOMPARE(accepted.takeFirst().first().toDouble(), each.number);
        }

        // Typed text: the comma and the Arabic decimal sign are the point, and nothing is dropped in between.
        for (const auto &[typed, shown] : {std::pair{"1.239", "1.23"},
                                           {"12,5", "12.5"},
                                           {"\u0661\u0662\u066B\u0667\u0665", "12.75"},
                                           {"1.2.5", "1.2.5"},
                                           {"12a5", "12a5"}}) {
            app.keypad->edit("TxtQty", "0");
            app.type("TxNumbers", typed);
            QCOMPARE(app.text("TxNumbers"), shown);
        }
        // The field still holds 12a5 from the last case. OK must refuse it: the keypad stays open,
        // nothing is emitted and the message quotes the text.
        app.tap("KeyOk");
        QVERIFY(app.shows("Calculator") && accepted.isEmpty());
        QVERIFY(app.message().contains("12a5"));
        // A readable number is typed first, so the missing signal is due to going back and not to
        // bad text.
        app.type("TxNumbers", "12,5");
        app.look("Keypad");
        app.back();
        QVERIFY(!app.shows("Calculator") && accepted.isEmpty());
        QCOMPARE(app.screen(), "VendaroHomeView");
    }

    void quickMouseClicksAllCount()
    {
        Gallery app;
        app.keypad->edit("TxtQty", "0");
        // The second press of a double click reaches the window as a double-click event. A key
        // that handled single presses alone would show 1 and not 11.
        QTest::mouseDClick(&app.window(), Qt::LeftButton, {},
                           app.item("Key1")->mapToScene({20, 20}).toPoint());
        QCOMPARE(app.text("TxNumbers"), "11");
    }

    void theLayoutCheckRefusesACutNumberButNotACutName()
    {
        Gallery app;
        const auto truncated = [&] {
            // The layout must settle first, or the check would measure the text from before the
            // change.
            app.settle();
            return layoutFaults(app.window()).filter("is truncated");
        };
        app.rows.setRow(0, {{"Name", QString("صنف طويل الاسم جداً ").repeated(8)}, {"QTY", 1}});
        QCOMPARE(truncated(), QStringList());
        app.item("TxtQty")->setProperty("text", QString("1234567.25").repeated(8));
        // Eight copies of the number cannot fit, and that is one fault; the cut name in row 0 adds
        // none.
        QCOMPARE(truncated().size(), 1);
        app.item("TxtQty")->setProperty("text", "1234567.25");
        QCOMPARE(truncated(), QStringList());
    }

    void theGridShowsAndChoosesRows()
    {
        Gallery app;
        app.tap("Grid/35");
        QCOMPARE(app.rows.currentRow(), 35);
        app.tap("Grid/1");
        QCOMPARE(app.rows.currentRow(), 1);
        // Row 3 holds 3.015, so 3.01 proves that the quantity is cut and not rounded up to 3.02.
        QCOMPARE(app.text("Grid/3/qty"), "3.01");
        // Removing a row above the chosen one moves the choice from 1 to 0, so it stays on the
        // same record.
        app.rows.remove(0);
        QCOMPARE(app.rows.currentRow(), 0);
        QCOMPARE(app.text("Grid/0/name"), "<b>صنف 1");
        app.rows.clear();
        QCOMPARE(app.count("Grid"), 0);
    }

    /// Blank rows drawn ahead count nowhere, and the first list takes their delegates in place.
    void aListDrawnAheadIsTakenInPlace()
    {
        RowModel rows{"Name"};
        // Checks the model's signals against its contents through all the steps below, and reports
        // a breach as a test failure.
        const QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy counted(&rows, &RowModel::countChanged);

        rows.drawAhead(3);
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(rows.index(1).data(Qt::UserRole).toString(), QString());
        QCOMPARE(counted.size(), 0);
        // Drawing ahead may reset the model; what counts is that the refill does not, because a
        // reset would throw the delegates away.
        reset.clear();

        // Four rows meet three blank ones: rows 0 to 2 are changed in place, row 3 is inserted,
        // and the count goes from 0 to 4 with one signal.
        rows.refill({{{"Name", "أ"}}, {{"Name", "ب"}}, {{"Name", "ت"}}, {{"Name", "ث"}}});
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.takeFirst().at(1).toModelIndex().row(), 2);
        QCOMPARE(inserted.takeFirst().at(2).toInt(), 3);
        QCOMPARE(rows.count(), 4);
        QCOMPARE(counted.size(), 1);

        // Once filled, the list draws its own rows alone, also when it becomes empty.
        rows.refill({});
        QCOMPARE(rows.rowCount(), 0);
        rows.drawAhead(3);
        QCOMPARE(rows.rowCount(), 3);
        // Forgets the removal of the four real rows, so the next check counts the blank ones
        // alone.
        removed.clear();
        rows.refill({});
        QCOMPARE(removed.size(), 1);
        QCOMPARE(rows.rowCount(), 0);

        rows.drawAhead(2);
        // A real row replaces the blank ones and does not follow them, and drawing ahead again
        // does nothing while the list has a row.
        rows.append({{"Name", "ج"}});
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.index(0).data(Qt::UserRole).toString(), "ج");
        rows.drawAhead(2);
        QCOMPARE(rows.rowCount(), 1);
    }

    void theSpinnerFollowsTheCalendar()
    {
        Gallery app;
        // One day up gives 31 January. A month later there is no 31st, so the date falls back to
        // the last day of February.
        app.day.setDate({2026, 1, 30});
        app.tap("CmdDayUp");
        app.tap("CmdMonthUp");
        QCOMPARE(app.text("TxtDate"), "28/02/2026");
    }
};

VENDARO_TEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
