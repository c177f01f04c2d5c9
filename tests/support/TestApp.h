// The real application, offscreen, on a temporary data folder. Any warning fails the test that runs it.
#pragma once

#include "Driver.h"
#include "TestData.h"

#include <QGuiApplication>
#include <QTest>

/// Holds the application, so that it is made after the data and before the driver.
struct RunningApplication {
    explicit RunningApplication(const VendaroMobile::Options &options);

    VendaroMobile application;
};

/// The application on a data folder of the test's choosing, at its start screen.
class AppOnFolder : public RunningApplication, public Driver {
public:
    explicit AppOnFolder(const QString &dataDir, std::chrono::milliseconds splashTime = {});

    /// The top screen's C++ object.
    template <typename Screen>
    Screen *view()
    {
        return qobject_cast<Screen *>(application.navigator().current());
    }

    /// Saves the screen's picture at both sizes under build/pictures, and fails the test on a layout fault.
    void look(const QString &name);
};

/// The application at its home screen, started on a file that holds what `statements` put there.
class TestApp : public TestData, public AppOnFolder {
public:
    explicit TestApp(const QString &statements = {});
    /// For data that is easier made in C++; `prepare` runs before the application starts.
    explicit TestApp(const std::function<void()> &prepare);
};

/// While it lives, reads that fail because the file is not a database, has no tables yet or had them dropped
/// are no fault.
class UnreadableFile {
public:
    UnreadableFile();
    ~UnreadableFile();
};

/// The main function of a test program.
#define VENDARO_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        Driver::useOffscreen();                                                                              \
        QGuiApplication application(argc, argv);                                                             \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
