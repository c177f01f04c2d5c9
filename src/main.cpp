// The program's entry: chooses the data folder and the scale, then runs the application.
#include "BuildSettings.h"
#include "CustomRuntimeDPIProvider.h"
#include "VendaroMobile.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace {

// The default data folder contains the application's name, so this must run before
// dataDirFromCommandLine, for the probe as for the real application.
void nameApplication()
{
    QCoreApplication::setApplicationName("Vendaro");
    QCoreApplication::setApplicationVersion(BuildSettings::version);
}

QString dataDirFromCommandLine()
{
    const QCommandLineOption dataDir("data-dir", "The folder that holds Vendaro.db.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription("Orders, returns, counts and payments for travelling salesmen.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(dataDir);
    // Ends the program here after --help, --version or an unknown option.
    parser.process(*qApp);
    return parser.value(dataDir);
}

/// Qt fixes its scale before it knows the screen, so a short-lived application looks at the screen first.
void chooseScale(int argc, char *argv[])
{
    // Qt removes the options it recognises from the array it is given. The probe gets a copy, with
    // the closing null, so that the real application still finds them all.
    std::vector<char *> arguments(argv, argv + argc + 1);
    const QGuiApplication probe(argc, arguments.data());
    nameApplication();

    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    const CustomRuntimeDPIProvider density(VendaroMobile::databasePath(dataDirFromCommandLine()),
                                           screen->size() * ratio, ratio);
    // Qt multiplies this factor by the screen's own ratio: for a scale of 3 at ratio 1.5 it must
    // be 2.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(density.scale() / ratio));
}

} // namespace

int main(int argc, char *argv[])
{
    // A factor set from outside takes precedence, and no probe is made.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        chooseScale(argc, argv);

    const QGuiApplication application(argc, argv);
    nameApplication();
    const VendaroMobile vendaro({.dataDir = dataDirFromCommandLine()});
    return vendaro.window() ? QGuiApplication::exec() : EXIT_FAILURE;
}
