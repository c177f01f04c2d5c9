// The download through its screen, from a stand-in in a process of its own.
#include "Budget.h"
#include "TestApp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

#include <sys/resource.h>

namespace {

/// Of a full download, counting only its item loop.
double millisecondsPerItem(int items)
{
    QProcess server;
    server.start(QCoreApplication::applicationDirPath() + "/vendaro-server",
                 {"--items", QString::number(items)});
    // Runs on each way out, the throw below included, so that no server process is left behind.
    // The app is declared later and so is destroyed first, while its server still runs.
    const auto stop = qScopeGuard([&] {
        server.kill();
        server.waitForFinished();
    });
    // The server's first line becomes the WSDl of DeviceInfo, so it must have arrived before the
    // app's data is set up.
    server.waitForReadyRead();
    TestApp app([&] {
        database().execute("UPDATE DeviceInfo SET WSDl = ?", {QString(server.readLine().trimmed())});
    });
    app.tap("OpenSyncTab");
    app.tap("CkSync");

    QEventLoop loop;
    QElapsedTimer timer;
    qint64 elapsedNs = 0;
    // The clock starts at the first GetAllItems call and later ones do not restart it. It is read
    // at GetSalesManSettings, so what the download does before and after stays out. A line that
    // has come only in part waits for its end.
    QObject::connect(&server, &QProcess::readyRead, &loop, [&] {
        while (server.canReadLine()) {
            const QByteArray call = server.readLine();
            if (call.startsWith("GetAllItems(") && !timer.isValid())
                timer.start();
            else if (call.startsWith("GetSalesManSettings("))
                elapsedNs = timer.nsecsElapsed();
        }
    });
    // Connected before the tap. A quit() has no effect on a loop not yet running, so a change
    // during the tap itself does not end the wait.
    QObject::connect(app.item("CmdSync"), &QQuickItem::enabledChanged, &loop, &QEventLoop::quit);
    app.tap("CmdSync");
    loop.exec();
    if (app.text("xx") != u"Done")
        throw std::runtime_error(app.text("Failure").toStdString());
    // For example, 2 s for 10,000 items is 2e9 / 1e6 / 10,000 = 0.2 ms an item.
    return static_cast<double>(elapsedNs) / 1e6 / items;
}

void downloadPerItem(benchmark::State &state)
{
    // Each ratio sets the cost of an item among 10,000 against one among 1,000. A loop of linear
    // cost gives about 1, a quadratic one about 10. The worst run decides: 0.26 ms against 0.20 ms
    // is 1.3 and holds.
    QList<double> ratios;
    QList<double> smalls;
    for ([[maybe_unused]] auto round : state) {
        const double small = millisecondsPerItem(1000);
        const double large = millisecondsPerItem(10000);
        state.SetIterationTime(large / 1e3);
        ratios.append(large / small);
        smalls.append(small);
    }
    // Linux gives ru_maxrss in kilobytes. It is this process's peak since it began, without the
    // server's.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto [fewest, most] = std::ranges::minmax(ratios);
    const auto [fastest, slowest] = std::ranges::minmax(smalls);
    judge(
        state, most <= 1.5,
        QStringLiteral("budget 1.5 times; %1 to %2 times over %3 runs, at %4 to %5 ms an item of 1,000; the "
                       "process has peaked at %6 MB")
            .arg(fewest, 0, 'f', 2)
            .arg(most, 0, 'f', 2)
            .arg(ratios.size())
            .arg(fastest, 0, 'f', 2)
            .arg(slowest, 0, 'f', 2)
            .arg(usage.ru_maxrss / 1024));
}
BENCHMARK(downloadPerItem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

/// The day's log after a full download of the large company.
void openDownloadLog(benchmark::State &state)
{
    TestApp app([] {
        for (int line = 0; line < 36000; ++line)
            database().insert(
                "SyncLog", {QStringLiteral("تحديث اعدادات صنف %1").arg(line), Clock::instance().todayText()});
    });
    measure(
        state, 100, app,
        [&] {
            app.application.navigator().popToFirst();
            app.settle();
        },
        [&] { app.push({"SyncLog"}); });
}
VENDARO_BUDGET(openDownloadLog);

} // namespace
