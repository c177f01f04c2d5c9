// vendaro-server: prints its address, then each call that it is sent.
#include "Database.h"
#include "DemoDevice.h"
#include "StandInServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption port("port", "The port on loopback; a free one by default.", "N", "0");
    const QCommandLineOption items("items", "Serve a large company of N items and N/5 customers.", "N");
    const QCommandLineOption prepare("prepare", "Make DIR a demo data folder that points at this server.",
                                     "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the company's web service.");
    parser.addHelpOption();
    parser.addOptions({port, items, prepare});
    parser.process(application);

    bool isPort = false;
    // Text that is no number, or one above 65535 such as 70000, ends the program with the help
    // text.
    const quint16 portNumber = parser.value(port).toUShort(&isPort);
    if (!isPort)
        parser.showHelp(EXIT_FAILURE);

    // A missing or unreadable number gives 0 and so the demo company. With 500 items there are 100
    // customers; with fewer than 5 there are none.
    const int itemCount = parser.value(items).toInt();
    StandInServer server(itemCount > 0 ? Company::large(itemCount, itemCount / 5) : Company::demo(),
                         portNumber);
    if (!server.isListening())
        return EXIT_FAILURE;
    // Comes after the server has its port, since the stored address contains it, and before the
    // address is printed, so whoever waits for that line finds the folder ready.
    try {
        if (parser.isSet(prepare))
            prepareDemoDevice(parser.value(prepare), server.address());
    } catch (const DatabaseError &error) {
        qCritical("Cannot prepare the data folder: %s", error.what());
        return EXIT_FAILURE;
    }

    QTextStream out(stdout);
    out << server.address() << Qt::endl;
    // Qt::endl flushes, so a call shows up at once even when the output goes to a pipe.
    QObject::connect(&server, &StandInServer::called,
                     [&](const StandInServer::Call &call) { out << call.text() << Qt::endl; });
    return QCoreApplication::exec();
}
