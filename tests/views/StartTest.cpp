// From the splash to the home menu.
#include "Connection.h"
#include "CustomRuntimeDPIProvider.h"
#include "LocalizedStrings.h"
#include "Screen.h"
#include "TestApp.h"

using namespace std::chrono_literals;

namespace {

// Raw bytes, so that two snapshots of a database can be compared without SQLite taking part in the
// reading.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Each test first shapes the data folder and then starts the application on it, because the start
// itself is what is tested. Most checks read the screen name and the message that the user would
// see, and the bad-file test also compares the file's bytes.
class StartTest : public QObject {
    Q_OBJECT
private slots:
    // The hour keeps the splash up for the whole test, so the tap on CmdLog lands while it still
    // covers the start screen. The tap must not reach the button, so the screen stays LogIn.
    void theSplashTakesTheTouches()
    {
        const UnreadableFile beforeTheFirstStart;
        TestData data(TestData::Nothing);
        AppOnFolder app(data.dataDir(), 1h);
        app.picture();
        app.tap("CmdLog");
        QCOMPARE(app.screen(), "LogIn");
        app.look("Splash");
    }

    void aFirstStartLeadsToTheMenu()
    {
        const UnreadableFile beforeTheFirstStart;
        TestData data(TestData::Nothing);
        // The test makes neither of these two folder levels, so the start has to cope with a path
        // that is not there yet.
        AppOnFolder app(data.dataDir() + "/new/folder", 50ms);
        app.waitUntil([&] { return !app.shows("Splash"); });
        app.look("LogIn");
        app.tap("CmdLog");

        QCOMPARE(app.screen(), "VendaroHomeView");
        QCOMPARE(app.text("lblserver"), "1");
        QCOMPARE(app.text("lblserver0"), "1");
        QCOMPARE(Connection::Litems.size(), 66);
        QCOMPARE(LocalizedStrings::text("Card"), "بطاقة الزبون");
        app.look("VendaroHomeView");

        app.tap("OpenAbout");
        app.look("About");
        app.tap("CmdHome");
        // A depth of 1 shows that going home unwinds the stack instead of putting a second menu on
        // top of About.
        QCOMPARE(app.application.navigator().depth(), 1);
    }

    void aNewDeviceStartsWithoutAFailure()
    {
        const UnreadableFile beforeTheFirstStart;
        TestData data(TestData::Nothing);
        AppOnFolder app(data.dataDir(), 50ms);
        const Navigator &navigator = app.application.navigator();
        // Long enough idle for the screens made ahead, at the start screen and at a menu that skipped it.
        const auto idle = [&] {
            // qWait keeps the event loop running for the second, so timers and deferred work get
            // their turn, which a plain sleep would prevent.
            QTest::qWait(1000);
            app.rest();
        };
        idle();
        QCOMPARE(app.screen(), "LogIn");
        QCOMPARE(app.message(), "");
        app.back();
        idle();
        QCOMPARE(app.message(), "");

        // Going back has skipped the start screen, and pushing the menu now brings that screen up
        // again, which is why CmdLog can be tapped next.
        app.push(Screen::VendaroHomeView);
        app.tap("CmdLog");
        app.waitUntil([&] { return !navigator.lacksSpare(); });
        app.rest();
        QCOMPARE(app.message(), "");
        app.tap("OpenCustomerView");
        QCOMPARE(app.message(), "");
    }

    void aSkippedStartScreenComesBack()
    {
        const UnreadableFile beforeTheFirstStart;
        TestData data(TestData::Nothing);
        AppOnFolder app(data.dataDir());
        app.back();
        QCOMPARE(app.screen(), "VendaroHomeView");
        app.push(Screen::VendaroHomeView);
        QCOMPARE(app.screen(), "LogIn");
    }

    void aBadFileIsReportedAndLeftAlone_data()
    {
        // A row is a patch for a good database: where to write, what to write, and a piece of the
        // expected error. The 17 bytes at offset 0 cover SQLite's 16-byte header string. With
        // pages of 4096 bytes the second row overwrites exactly the second page and leaves the
        // header readable.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("not a database") << 0 << QByteArray("Not SQLite at all") << "not a database";
        QTest::newRow("damaged table") << 4096 << QByteArray(4096, 'x') << "malformed";
        // A write version from the future makes the file read-only, even for root.
        QTest::newRow("read-only") << 18 << QByteArray(1, 3) << "readonly";
    }

    void aBadFileIsReportedAndLeftAlone()
    {
        const UnreadableFile bad;
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        TestData data;
        QFile file(data.databasePath());
        // ReadWrite does not truncate, so the bytes outside the patch stay as they were. WriteOnly
        // would empty the file first.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes));
        file.close();
        // Taken after the damage and before the start, so the comparison at the end shows whether
        // the application wrote to the file.
        const QByteArray before = contentOf(data.databasePath());

        AppOnFolder app(data.dataDir());
        app.tap("CmdLog");
        QCOMPARE(app.screen(), "LogIn");
        QVERIFY2(app.text("LblMessage").contains(error), qPrintable(app.text("LblMessage")));
        QCOMPARE(contentOf(data.databasePath()), before);
        app.look("LogIn-failed");
    }

    void theMenuShowsServerAndNotes()
    {
        TestApp app;
        QCOMPARE(app.property("LblNotes", "source"), "assets/Note1(1).png");
        app.sql("INSERT INTO MyCustomerNotes (Msg) VALUES ('x')");

        // The host is put directly before the path, the host localhost is dropped, and a trailing
        // /Service.asmx?WSDL is cut off. The last case has an upper-case scheme and no such
        // ending, so its whole path a/b remains.
        const std::pair<QString, QString> cases[] = {
            {"http://localhost/HalvernWS/Service.asmx?WSDL", "HalvernWS"},
            {"http://erp/HalvernWS/Service.asmx?WSDL", "erpHalvernWS"},
            {"HTTP://erp/a/b", "erpa/b"}};
        for (const auto &[address, shown] : cases) {
            database().execute("UPDATE DeviceInfo SET WSDl = ?", {address});
            app.push(Screen::VendaroHomeView);
            QCOMPARE(app.text("lblserver"), shown);
        }
        QCOMPARE(app.property("LblNotes", "source"), "assets/Note2(2).png");
        // The first menu, made long before, shows the address saved since.
        app.tap("OpenAbout");
        app.tap("CmdHome");
        QCOMPARE(app.application.navigator().depth(), 1);
        QCOMPARE(app.text("lblserver"), "erpa/b");
    }

    void densityAndScale()
    {
        TestData data;
        // A stored value other than 0 is taken as it is, even 1, while 0 leaves the density to the
        // resolution. The expected scale equals the smallest of width / 1024, height / 600 and the
        // larger of 1 and dpi / 160. For 960 x 540 at 240 these are 0.9375, 0.9 and 1.5, which
        // gives 0.9.
        const struct {
            int stored;
            QSize resolution;
            double dpi;
            double scale;
        } cases[] = {{160, {2560, 1600}, 160, 1},   {240, {1920, 1200}, 240, 1.5},
                     {1, {1280, 800}, 1, 1},        {0, {960, 540}, 240, 0.9},
                     {0, {800, 480}, 160, 0.78125}, {640, {1280, 800}, 640, 1.25}};
        for (const auto &each : cases) {
            database().execute("UPDATE DeviceInfo SET DPI = ?", {each.stored});
            const CustomRuntimeDPIProvider density(data.databasePath(), each.resolution, 1);
            QCOMPARE(density.runtimeDPI(), each.dpi);
            QCOMPARE(density.scale(), each.scale);
        }
        // Without a database file there is no stored density, and the provider must still come up
        // with one.
        QCOMPARE(CustomRuntimeDPIProvider(data.dataDir() + "/none.db", {2560, 1600}, 2).runtimeDPI(), 320);
    }
};

VENDARO_TEST_MAIN(StartTest)
#include "StartTest.moc"
