// The application is killed, or its disk fills up, in the middle of its work. VENDARO_KILLS sizes the round.
//
// The victim is this program, started again. It dies just before one of its writes, chosen at random: between
// two writes every moment leaves the same files, and a kill by the clock would seldom hit a commit.
#include "Connection.h"
#include "Device.h"
#include "DiskWatch.h"
#include "Round.h"
#include "Schema.h"
#include "StandInServer.h"

#include <QProcess>

#include <csignal>
#include <span>

namespace {

using Road = void (*)(Driver &);

struct Errand {
    QString name;
    /// Changes the stocked device beforehand.
    const char *statements;
    /// From the start screen to the last tap.
    Road approach;
    const char *lastTap;
    /// A query, and what it gives once the errand is done.
    const char *check;
    const char *expected;
};

template <Road road>
void fromHome(Driver &app)
{
    app.tap("CmdLog");
    road(app);
}

void openDownload(Driver &app)
{
    app.tap("OpenSyncTab");
}

void pickDataFile(Driver &app)
{
    app.tap("OpenSyncTab");
    app.tap("OpenSyncFromFile");
    app.tap(QStringLiteral("fileListing/%1").arg(app.column("fileListing", "name").indexOf(dataFileName)));
}

void openUpload(Driver &app)
{
    app.tap("OpenSendAll");
    app.tap("OpenSendAllOrdersView");
    app.waitUntil([&] { return app.count("WHL") > 0; });
    app.tap("WHL/0");
}

constexpr auto uploadAnswer =
    "<R><Order><Code>1</Code></Order><Order><Code>3</Code></Order><Order><Code>4</Code></Order></R>";
constexpr auto ordersAndTheirLines = R"(
    SELECT group_concat(Code || ':' || Status || ':' ||
        (SELECT count(*) FROM StockTransactions s WHERE s.Code = h.Code AND s.Type = 'O'), ' ')
    FROM (SELECT * FROM Header WHERE Type = 'O' ORDER BY Code) h)";
constexpr auto rowCounts = "SELECT (SELECT count(*) FROM Item), (SELECT count(*) FROM Customers), count(*) "
                           "FROM StockTransactions WHERE ShowInReport";

const Errand errands[] = {
    {"checkout", "", fromHome<fillOrder>, "CmdSave",
     "SELECT count(*) FROM Header JOIN StockTransactions USING (Code, Type) WHERE Code = 7", "3"},
    {"receipt", "", fromHome<fillReceipt>, "CmdSave",
     "SELECT count(*) FROM Header JOIN TblTransactions USING (Code, Type) WHERE Code = 7", "3"},
    {"download", "DELETE FROM Item", fromHome<openDownload>, "CmdSync", rowCounts, "20|6|72"},
    {"data file", "DELETE FROM Item WHERE ItemCode % 2", fromHome<pickDataFile>, "Cmd", rowCounts, "20|6|72"},
    {"rebuild",
     "ALTER TABLE StockTransactions DROP COLUMN ShowInReport;\n"
     "ALTER TABLE Customers DROP COLUMN PriceList;\n"
     "ALTER TABLE Item DROP COLUMN ExternalCode",
     [](Driver &) {}, "CmdLog", rowCounts, "20|6|72"},
    {"upload, marking", "", fromHome<openUpload>, "Cmd", ordersAndTheirLines,
     "1:1:3 2:0:3 3:1:3 4:1:3 5:0:3 6:0:3"},
    {"upload, deleting", "UPDATE DeviceInfo SET DeleteAfterSend = 1", fromHome<openUpload>, "Cmd",
     ordersAndTheirLines, "2:0:3 5:0:3 6:0:3"},
};

/// Does the errand and dies before its write number `fatalWrite`, or at its end. Prints a dot for each write.
void runVictim(const Errand &errand, const QString &dataDir, int fatalWrite)
{
    FixedClock clock;
    ManualGeolocation geolocation;
    PresetDialogs dialogs;
    dialogs.root = dataDir;
    VendaroMobile application({.dataDir = dataDir, .splashTime = {}});
    Driver app(application);
    errand.approach(app);

    const DiskWatch watch([&](bool) {
        if (fatalWrite-- == 0)
            std::raise(SIGKILL);
        return write(STDOUT_FILENO, ".", 1) == 1;
    });
    app.tap(errand.lastTap);
    app.waitUntil([&] { return !app.shows("bsy"); });
    std::raise(SIGKILL);
}

/// A device and its server, before and after a victim has worked on it.
struct Scene : TestData {
    explicit Scene(const Errand &errand) : errand(errand)
    {
        stockDevice(*this, server.company);
        server.attach(database());
        server.answer("SaveOrders", uploadAnswer);
        sql(errand.statements);
    }

    /// Returns how many writes the victim made.
    qsizetype kill(int fatalWrite)
    {
        Connection::reset();
        QProcess victim;
        victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        victim.start(QCoreApplication::applicationFilePath(), {"--victim", QString::number(&errand - errands),
                                                               dataDir(), QString::number(fatalWrite)});
        if (!waitFor([&] { return victim.state() == QProcess::NotRunning; }, 120000) ||
            victim.exitStatus() != QProcess::CrashExit || victim.exitCode() != SIGKILL)
            throw std::runtime_error("The victim did not come to its kill");
        Connection::sqlConnection = std::make_shared<Database>(databasePath());
        return victim.readAllStandardOutput().size();
    }

    /// What the next start finds. A download keeps each reply as it comes, so its master data may be partial.
    QString restart() const
    {
        const QString report = BuildDB(database());
        return report + salesmansWork() + (errand.name == u"download" ? QString() : masterData());
    }

    const Errand &errand;
    static inline const Company company = smallCompany(20, 5);
    StandInServer server{company};
};

} // namespace

class KillTest : public QObject {
    Q_OBJECT
private slots:
    void aKillLeavesAllOrNothing_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; const Errand &errand : errands)
            QTest::newRow(qPrintable(errand.name)) << index++;
    }

    void aKillLeavesAllOrNothing()
    {
        QFETCH(int, index);
        const Errand &errand = errands[index];
        QString before;
        {
            Scene untouched(errand);
            untouched.kill(0);
            before = untouched.restart();
        }
        QString after;
        qsizetype writes = 0;
        {
            Scene undisturbed(errand);
            writes = undisturbed.kill(-1);
            after = undisturbed.restart();
            QCOMPARE(TestData::query(errand.check), errand.expected);
        }
        QVERIFY(writes > 0);

        const int count = std::size(errands);
        const int kills = (environmentNumber("VENDARO_KILLS", 14) + count - 1 - index) / count;
        for (int round = 0; round < kills; ++round) {
            const int fatalWrite = m_dice.below(writes + 1);
            const QByteArray moment = "killed before write " + QByteArray::number(fatalWrite);
            Scene scene(errand);
            scene.kill(fatalWrite);

            QVERIFY2(scene.query("PRAGMA integrity_check") == u"ok", moment);
            const QString found = scene.restart();
            QVERIFY2(found == before || found == after, moment);
            // The server never offers an acknowledged item again.
            for (const StandInServer::Call &call : scene.server.calls("LogItem"))
                QVERIFY2(
                    database().value("SELECT 1 FROM Item WHERE ItemCode = ?", {call.arguments[1]}).toBool(),
                    moment);
        }
        qInfo("%d kills among %lld writes", kills, writes);
    }

    /// The disk gets room for one more write at each try, until the save goes through.
    void aFullDiskKeepsTheDocument()
    {
        for (const Errand &errand : std::span(errands).first(2)) {
            const Scene scene(errand);
            AppOnFolder app(scene.dataDir());
            errand.approach(app);
            const QString screen = app.screen();
            const QString before = salesmansWork();

            for (int room = 0;; ++room) {
                int left = room;
                const DiskWatch watch([&](bool growsFile) { return !growsFile || left-- > 0; });
                Messages::showSuccess({});
                app.tap(errand.lastTap);
                if (left >= 0) {
                    QVERIFY(room > 0);
                    break;
                }
                QVERIFY(app.application.messages().isFailure() && !app.message().isEmpty());
                QCOMPARE(app.screen(), screen);
                QCOMPARE(salesmansWork(), before);
            }
            QCOMPARE(scene.query(errand.check), errand.expected);
            QCOMPARE(scene.query("PRAGMA integrity_check"), "ok");
        }
    }

private:
    Dice m_dice;
};

int main(int argc, char *argv[])
{
    Driver::useOffscreen();
    const QGuiApplication application(argc, argv);
    if (const QStringList arguments = application.arguments(); arguments.value(1) == u"--victim")
        runVictim(errands[arguments[2].toInt()], arguments[3], arguments[4].toInt());
    KillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KillTest.moc"
