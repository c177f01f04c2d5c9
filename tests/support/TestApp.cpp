#include "TestApp.h"

#include "ItemTree.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const VendaroMobile::Options &failingOnWarnings(const VendaroMobile::Options &options)
{
    // Anything but Qt's remark on a machine without a desktop session.
    QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths: )"));
    return options;
}

QString preparedFolder(const TestData &data, const std::function<void()> &prepare)
{
    database().transaction(prepare);
    return data.dataDir();
}

QtMessageHandler outerHandler = nullptr;

void droppingUnreadableFile(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression missing("^A read failed: (no such table: |file is not a database)");
    if (!missing.match(message).hasMatch())
        outerHandler(type, context, message);
}

} // namespace

/// This compiler's leak checker takes the size of a dynamically loaded library's thread-local block from the
/// bytes before it, and when the block starts 16 bytes into a page it scans from a wrong address and crashes.
/// So thread-local storage is not scanned, and what only it holds is suppressed below.
extern "C" const char *__lsan_default_options()
{
    return "use_tls=0";
}

/// Qt's software renderer leaves some textures of its own unfreed, and what glib allocates for a thread only
/// thread-local storage holds. The application allocates neither.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QSGTexture::QSGTexture\n"
           "leak:g_malloc";
}

UnreadableFile::UnreadableFile()
{
    outerHandler = qInstallMessageHandler(droppingUnreadableFile);
}

UnreadableFile::~UnreadableFile()
{
    qInstallMessageHandler(outerHandler);
}

RunningApplication::RunningApplication(const VendaroMobile::Options &options)
    : application(failingOnWarnings(options))
{
}

AppOnFolder::AppOnFolder(const QString &dataDir, std::chrono::milliseconds splashTime)
    : RunningApplication({dataDir, splashTime}), Driver(application)
{
}

void AppOnFolder::look(const QString &name)
{
    QDir().mkpath(PICTURES_DIR);
    QStringList faults;
    for (const QSize size : {smallScreen, largeScreen}) {
        resize(size);
        picture().save(QStringLiteral(PICTURES_DIR "/%1-%2.png").arg(name).arg(size.width()));
        for (const QString &fault : layoutFaults(window()))
            faults.append(QStringLiteral("%1 at %2: %3").arg(name).arg(size.width()).arg(fault));
    }
    QVERIFY2(faults.isEmpty(), faults.join('\n').toUtf8());
}

TestApp::TestApp(const QString &statements) : TestApp([&] { sql(statements); }) {}

TestApp::TestApp(const std::function<void()> &prepare) : AppOnFolder(preparedFolder(*this, prepare))
{
    tap("CmdLog");
}
