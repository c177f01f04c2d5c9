// vendaro-tour [DIR]: walks a salesman's day through the real application, and saves its pictures in DIR.
#include "Day.h"
#include "DemoDevice.h"

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    Driver::useOffscreen();
    const QGuiApplication application(argc, argv);
    const QTemporaryDir dataDir;
    StandInServer server;
    try {
        prepareDemoDevice(dataDir.path(), server.address());
        VendaroMobile vendaro({.dataDir = dataDir.path(), .splashTime = {}});
        Tour tour(vendaro, QCoreApplication::arguments().value(1, "tour"));
        walkTheDay(tour, server, dataDir.path());
        tour.showUnseenScreens();
        return tour.finish() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error &error) {
        qCritical("The tour stopped: %s", error.what());
        return EXIT_FAILURE;
    }
}
