/*
 * Turns names into taps, keystrokes and waits on the running window. find() follows a path to an
 * item, reach() scrolls it into view, checks that a finger could get to it and gives its centre,
 * and press() sends the events there. settle() runs between the steps, so that the next lookup
 * sees the screen as the last event left it. The last tap that counted is remembered, which lets
 * reach() and press() foresee when TapGuard would take a tap for a second one. What cannot be done
 * ends in fail(), which throws.
 */
#include "Driver.h"

#include "ItemTree.h"
#include "NavigatorPane.h"
#include "TapGuard.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QLineF>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

namespace {

[[noreturn]] void fail(const QString &problem)
{
    throw std::runtime_error(problem.toStdString());
}

QPointingDevice *touchScreen()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

/// A page comes before a control or list of the same name, since it is met first.
QQuickItem *firstNamed(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : visibleItems(root)) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // Views are taken from the inside out and the centre is measured anew in each, since
        // scrolling an inner view moves the item within the outer ones. A centre out of sight is
        // brought to the middle: in a view 400 high with contentY 100, a centre at 650 gives 100 +
        // 650 - 200 = 550.
        const QPointF centre = item->mapToItem(view, QRectF({}, item->size()).center());
        if (centre.y() < 0 || centre.y() >= view->height())
            view->setProperty("contentY",
                              view->property("contentY").toReal() + centre.y() - view->height() / 2);
        if (centre.x() < 0 || centre.x() >= view->width())
            view->setProperty("contentX",
                              view->property("contentX").toReal() + centre.x() - view->width() / 2);
    }
}

} // namespace

void Driver::useOffscreen()
{
    for (const auto &[name, value] :
         {std::pair{"QT_QPA_PLATFORM", "offscreen"}, {"QT_QUICK_BACKEND", "software"}}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, value);
    }
}

Driver::Driver(VendaroMobile &application) : m_application(application)
{
    if (!application.window() || !QTest::qWaitForWindowExposed(application.window()))
        fail("The application's window did not open");
    resize(largeScreen);
    if (qEnvironmentVariable("VENDARO_POINTER") == "mouse")
        m_pointer = Pointer::Mouse;
}

QString Driver::screen() const
{
    return m_application.navigator().current()->metaObject()->className();
}

QQuickItem *Driver::find(const QString &path)
{
    settle();
    const auto follow = [&](QQuickItem *item) {
        // Lst/2/TxtName finds the list, then its row 2 counted from 0, then the name within that
        // row. Once a step finds nothing, item stays null through the rest.
        for (const QString &step : path.split('/')) {
            bool isRow = false;
            const int row = step.toInt(&isRow);
            if (item)
                item = isRow ? rowOf(item, row) : firstNamed(item, step);
        }
        return item;
    };
    QQuickItem *inPopup = follow(topPopup(window()));
    // The window is searched even while a pop-up is open, so shows() can be true for a control
    // that tap() then refuses.
    return inPopup ? inPopup : follow(window().contentItem());
}

QQuickItem *Driver::rowOf(QQuickItem *list, int row)
{
    QQuickItem *delegate = nullptr;
    if (list->inherits("QQuickItemView")) {
        constexpr int contain = 4;
        // A view keeps delegates only for rows in or near sight, so the row is scrolled in and
        // settled before it is asked for. A row that does not exist gives null, which item() turns
        // into an exception.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
        settle();
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, row));
    } else if (list->inherits("QQuickRepeater")) {
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, row));
    }
    return delegate;
}

QQuickItem *Driver::item(const QString &path)
{
    QQuickItem *found = find(path);
    if (!found)
        fail(QStringLiteral("%1 does not show %2").arg(screen(), path));
    return found;
}

bool Driver::shows(const QString &path)
{
    return find(path) != nullptr;
}

QStringList Driver::column(const QString &list, const char *role)
{
    // Reads the model and not the delegates, so rows out of sight count too and nothing scrolls. A
    // list without such a model leaves key at -1 and fails before model is used.
    const auto *model = property(list, "model").value<QAbstractItemModel *>();
    const int key = model ? model->roleNames().key(role, -1) : -1;
    if (key < 0)
        fail(QStringLiteral("%1 has no role %2").arg(list, role));

    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row, 0).data(key).toString());
    return values;
}

QPoint Driver::reach(const QString &path)
{
    QQuickItem *target = item(path);
    scrollIntoView(target);
    settle();

    const QQuickItem *popup = topPopup(window());
    if (popup && !popup->isAncestorOf(target))
        fail(path + " is behind a pop-up");
    const QPointF centre = target->mapToScene(QRectF({}, target->size()).center());
    // drawnRect is what clipping parents and the window leave of the item, so a control may be
    // partly hidden as long as its centre shows.
    if (!drawnRect(target).contains(centre))
        fail(path + " is out of reach");
    // A finger that aims where its last tap changed the screen means the new screen only once it has seen it.
    if (mayBeSecondTap(centre.toPoint())) {
        const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // One millisecond more than the interval, because mayBeSecondTap still counts a tap at
        // exactly that age: with an interval of 400 ms and 150 gone by, it waits 251.
        QTest::qWait(static_cast<int>(interval + 1 - m_tappedAt.elapsed()));
    }
    return centre.toPoint();
}

void Driver::tap(const QString &path)
{
    tapAt(reach(path));
}

void Driver::doubleTap(const QString &path)
{
    // One reach() serves both presses, since a second one could wait out the interval that makes
    // them a double tap.
    const QPoint position = reach(path);
    press(position);
    press(position);
}

void Driver::tapAt(QPoint position)
{
    press(position);
}

// As TapGuard judges it: the last tap that counted changed the screen, and this one comes soon at its place.
bool Driver::mayBeSecondTap(QPoint position) const
{
    return m_tappedAt.isValid() && TapGuard::changes() != m_changesAtTap &&
           m_tappedAt.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
           QLineF(position, m_tapped).length() < TapGuard::doubleTapDistance();
}

void Driver::press(QPoint position)
{
    // Judged before any event is sent, as the press may change the screen. A dropped tap leaves
    // the record alone, so later taps are still measured from the one that counted: if that was at
    // 0 ms and the interval is 400, a tap at 300 can be dropped while one at 600 counts.
    const bool dropped = mayBeSecondTap(position);
    if (m_pointer == Pointer::Finger)
        QTest::touchEvent(&window(), touchScreen()).press(0, position);
    else
        mouseButton(QEvent::MouseButtonPress, position);
    if (!dropped) {
        m_tapped = position;
        // Read between press and release, so that a change made by the release shows as a
        // difference at the next tap.
        m_changesAtTap = TapGuard::changes();
    }
    if (m_pointer == Pointer::Finger)
        QTest::touchEvent(&window(), touchScreen()).release(0, position);
    else
        mouseButton(QEvent::MouseButtonRelease, position);
    // The guard counts from the release's own time, which a loaded machine may put after any clock read
    // before it.
    if (!dropped)
        m_tappedAt.start();
    settle();
}

// QTest's mouse puts the double-click interval between clicks; a hand's clicks come on the clock, so that two
// quick ones make a double click, as the window system reports it.
void Driver::mouseButton(QEvent::Type type, QPoint position)
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(&window(), position, window().mapToGlobal(position), buttons, Qt::LeftButton, type,
                        {}, static_cast<int>(clock.elapsed()));
    QCoreApplication::processEvents();
}

void Driver::keys(const QString &characters)
{
    for (const QChar character : characters)
        tap(character == u'.' ? QStringLiteral("KeyPoint") : QStringLiteral("Key") + character);
}

void Driver::keyIn(const QString &field, const QString &characters, const QString &ending)
{
    tap(field);
    tap("KeyClear");
    keys(characters);
    tap(ending);
}

void Driver::type(const QString &path, const QString &text)
{
    tap(path);
    QQuickItem *box = item(path);
    // Keys go to whatever has the focus, so without this check the text could land in another
    // control.
    if (!box->hasActiveFocus())
        fail(path + " does not take the keyboard");

    QMetaObject::invokeMethod(box, "selectAll");
    QTest::keyClick(&window(), Qt::Key_Delete);
    for (const QChar character : text) {
        // Characters travel as text under an unknown key code, so Arabic digits arrive as they
        // are; only a line break is sent as a real key, Return.
        const Qt::Key key = character == u'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &window(), key, QString(character), Qt::NoModifier);
    }
    settle();
}

void Driver::drag(const QString &path, const QList<QPointF> &points)
{
    // Called for its scrolling and checks; the drag starts at the first point, not at the centre.
    // At least one point is needed, and a finger draws it even when taps use the mouse.
    reach(path);
    QList<QPoint> positions;
    // Every point is mapped before the press, as the drag itself may move the control.
    for (const QPointF &point : points)
        positions.append(item(path)->mapToScene(point).toPoint());

    QTest::touchEvent(&window(), touchScreen()).press(0, positions.first());
    for (const QPoint &position : positions.sliced(1)) {
        QTest::touchEvent(&window(), touchScreen()).move(0, position);
        // Moves are delivered once per frame.
        QTest::qWait(20);
    }
    QTest::touchEvent(&window(), touchScreen()).release(0, positions.last());
    settle();
}

void Driver::back()
{
    // As for TapGuard, a tap after a key is nobody's second tap.
    m_tappedAt.invalidate();
    QTest::keyClick(&window(), Qt::Key_Back);
    settle();
}

void Driver::push(ScreenId screen, const ScreenData &data)
{
    m_application.navigator().push(screen, data);
    settle();
}

void Driver::settle()
{
    QCoreApplication::processEvents();
    // processEvents does not carry out deleteLater, and without this a closed screen's items could
    // still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Layouts are worked out with the next frame, so that frame is asked for now.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &frame);
}

void Driver::rest()
{
    settle();
    const QQmlIncubationController *incubation = qmlEngine(&window())->incubationController();
    const auto makingAhead = [&] {
        return (incubation && incubation->incubatingObjectCount() > 0) ||
               std::ranges::any_of(window().findChildren<NavigatorPane *>(), &NavigatorPane::isMakingAhead);
    };
    const QDeadlineTimer deadline(30000);
    bool made = false;
    for (QCoreApplication::processEvents(); makingAhead(); QCoreApplication::processEvents()) {
        if (deadline.hasExpired())
            fail("The layouts made ahead were never finished");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        made = true;
    }
    // What the layouts made ahead make after their own first frames.
    if (made) {
        settle();
        settle();
    }
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wakeUp;
    // Nothing listens to this timer: its ticks wake WaitForMoreEvents, so the condition and the
    // deadline are looked at even when no other event comes.
    wakeUp.start(10);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void Driver::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (!waitFor(condition, timeoutMs))
        fail(QStringLiteral("Waited %1 ms in vain on %2").arg(timeoutMs).arg(screen()));
    settle();
}

void Driver::resize(QSize size)
{
    window().resize(size);
    // The window system may apply the new size later, so this waits until the content has taken
    // it.
    waitUntil([&] { return window().contentItem()->size().toSize() == size; });
}

QImage Driver::picture()
{
    settle();
    return window().grabWindow();
}
