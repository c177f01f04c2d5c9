/*
 * Adds a report to the driver: steps are printed, screens are saved at two sizes, and failed
 * expectations, layout faults and Qt warnings gather in one list. A fault does not stop the run;
 * finish prints the list and bases its result on it. Photographing also records the names seen,
 * which showUnseenScreens reads, so that has to follow the walk.
 */
#include "Tour.h"

#include "ItemTree.h"
#include "Messages.h"
#include "ScreenRegistry.h"

#include <QMutex>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

namespace {

// Qt may call the message handler from any thread. The mutex is not recursive, so nothing may add
// a fault or log a warning while holding it.
QMutex faultsMutex;
QStringList faults;

void addFault(const QString &fault)
{
    const QMutexLocker lock(&faultsMutex);
    faults.append(fault);
}

void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Qt's remark on a machine without a desktop session is none of ours.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith("QStandardPaths: "))
        addFault(message);
}

// The temporary stream flushes when the statement ends, so progress appears at once.
void print(const QString &line)
{
    QTextStream(stdout) << line << '\n';
}

} // namespace

bool Tour::MessageEraser::eventFilter(QObject *, QEvent *event)
{
    // A picture shows only what the last tap made the application say.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin ||
        event->type() == QEvent::KeyPress)
        Messages::clear();
    // False passes the event on, so the tap still takes effect.
    return false;
}

Tour::Tour(VendaroMobile &application, const QString &picturesDir)
    : Driver(application), m_navigator(application.navigator()), m_pictures(picturesDir)
{
    m_pictures.mkpath(".");
    qInstallMessageHandler(collectWarning);
    window().installEventFilter(&m_messageEraser);
}

Tour::~Tour()
{
    // Restores Qt's own handler, so main's message about a stopped tour is printed and not
    // collected.
    qInstallMessageHandler(nullptr);
}

void Tour::step(const QString &what)
{
    print("- " + what);
}

// Both sizes share one number: the second call, for "Home", gives two files starting with
// "02-Home-". The window stays at the large size afterwards.
void Tour::photograph(const QString &name)
{
    ++m_pictureCount;
    for (const QSize size : {smallScreen, largeScreen}) {
        resize(size);
        // Item pictures and map tiles arrive a moment after their screen.
        QTest::qWait(100);
        picture().save(m_pictures.filePath(QStringLiteral("%1-%2-%3.png")
                                               .arg(m_pictureCount, 2, 10, QChar(u'0'))
                                               .arg(name)
                                               .arg(size.width())));
        for (const QString &fault : layoutFaults(window()))
            addFault(QStringLiteral("%1 at %2: %3").arg(name).arg(size.width()).arg(fault));
    }
    for (const QQuickItem *item : visibleItems(window().contentItem()))
        m_seen.insert(item->objectName());
}

void Tour::expect(bool holds, const QString &what)
{
    print((holds ? "    ok: " : "    FAILED: ") + what);
    if (!holds)
        addFault(what);
}

void Tour::showUnseenScreens()
{
    step("The screens that no control opens");
    for (const ScreenId screen : ScreenRegistry::all()) {
        if (m_seen.contains(screen.name))
            continue;
        // Starts each screen from the same base, so pushed screens do not pile up.
        m_navigator.popToFirst();
        push(screen);
        photograph(screen.name);
    }
}

bool Tour::finish() const
{
    const QMutexLocker lock(&faultsMutex);
    for (const QString &fault : std::as_const(faults))
        print("FAULT: " + fault);
    print(QStringLiteral("%1 pictures of %2 screens, at both sizes, are in %3")
              .arg(m_pictureCount)
              .arg(ScreenRegistry::all().size())
              .arg(m_pictures.absolutePath()));
    return faults.isEmpty();
}
