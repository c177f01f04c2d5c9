// Works the real application as a finger or a mouse would, finding controls by objectName.
#pragma once

#include "VendaroMobile.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>

#include <functional>
#include <stdexcept>

class QPointingDevice;

/// Runs the event loop until the condition holds, and says whether it did. Unlike QTest::qWaitFor it does not
/// sleep between events, which would cost every HTTP call 40 ms.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000);

/// A control is named by its objectName, or by a path of them such as "AddNew/CmdSave"; in a path, a number
/// is the row of the list before it: "Lst/2/TxtName". What a finger could not do, such as tapping a control
/// that is missing, hidden, out of reach or behind a pop-up, throws std::runtime_error.
class Driver {
    Q_DISABLE_COPY_MOVE(Driver)
public:
    static constexpr QSize largeScreen{1280, 800};
    static constexpr QSize smallScreen{1024, 600};
    /// What taps: a finger on a tablet, a mouse on a desktop, where the window sees other events.
    enum class Pointer { Finger, Mouse };

    /// Draws offscreen with the software renderer, unless the environment says otherwise. Call before the
    /// QGuiApplication is made.
    static void useOffscreen();

    /// Taps with a finger, or with a mouse where VENDARO_POINTER is "mouse".
    explicit Driver(VendaroMobile &application);

    QQuickWindow &window() const { return *m_application.window(); }
    /// The class name of the application's top screen.
    QString screen() const;
    /// The short message now shown, or nothing.
    QString message() const { return m_application.messages().text(); }

    /// The visible control; one in an open pop-up comes first.
    QQuickItem *item(const QString &path);
    bool shows(const QString &path);
    bool isEnabled(const QString &path) { return item(path)->isEnabled(); }
    QVariant property(const QString &path, const char *name) { return item(path)->property(name); }
    QString text(const QString &path) { return property(path, "text").toString(); }
    int count(const QString &list) { return property(list, "count").toInt(); }
    /// One role of every row of the list's model.
    QStringList column(const QString &list, const char *role);

    /// Taps from now on with this pointer.
    void usePointer(Pointer pointer) { m_pointer = pointer; }

    /// A tap on a disabled control is made, and does nothing.
    void tap(const QString &path);
    /// Two taps at once, as a hurried finger makes them; with a mouse, a double click.
    void doubleTap(const QString &path);
    /// Scrolls the control into view and says where to tap it. Where the last tap has just changed the
    /// screen, it first waits as long as a double tap takes, as a finger that means the new screen does.
    QPoint reach(const QString &path);
    void tapAt(QPoint position);
    /// Taps the keypad's keys for these digits and points.
    void keys(const QString &characters);
    /// Opens the keypad on the field, clears it, taps the keys and ends with OK or the named key.
    void keyIn(const QString &field, const QString &characters, const QString &ending = "KeyOk");
    /// Replaces the text of a box by typing.
    void type(const QString &path, const QString &text);
    /// Draws a finger through the points, given in the control's own coordinates.
    void drag(const QString &path, const QList<QPointF> &points);
    /// The device's back action.
    void back();
    /// Pushes a screen as a control would.
    void push(ScreenId screen, const ScreenData &data = {});

    /// Lets pending events and layouts finish.
    void settle();
    /// And what the window makes ahead, in its idle time, once it has drawn: what a hand finds done.
    void rest();
    /// Runs the event loop until the condition holds; throws when it never does.
    void waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000);
    void resize(QSize size);
    QImage picture();

private:
    QQuickItem *find(const QString &path);
    QQuickItem *rowOf(QQuickItem *list, int row);

    bool mayBeSecondTap(QPoint position) const;
    void press(QPoint position);
    void mouseButton(QEvent::Type type, QPoint position);

    VendaroMobile &m_application;
    Pointer m_pointer = Pointer::Finger;
    QPoint m_tapped;
    QElapsedTimer m_tappedAt;
    quint64 m_changesAtTap = 0;
};
