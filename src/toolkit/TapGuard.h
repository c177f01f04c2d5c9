// Keeps the second tap of a double tap on the screen that the first one was aimed at.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QEventPoint;
class QPointerEvent;

/// A hurried finger taps twice. When the first tap has replaced what was under the finger (a push, a pop, a
/// pane, a pop-up, or the rows of the list that it tapped), the second tap is dropped, instead of acting on
/// whatever the new screen has there.
class TapGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// A screen, a pane or a pop-up has been shown or taken away.
    static void screenChanged() { ++s_changes; }
    static quint64 changes() { return s_changes; }
    /// Whether the last tap was on a row of this list's: other rows there are a change of the screen.
    static bool wasTapped(const QObject *rows) { return rows && rows == s_tappedRows; }
    /// Taps nearer to each other than this, and sooner after each other than the double-tap interval, are one
    /// double tap.
    static qreal doubleTapDistance();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QObject *rowsUnder(const QPointerEvent &event, const QEventPoint &point);

    static inline quint64 s_changes = 0;
    static inline QPointer<QObject> s_tappedRows;

    QPointF m_released;
    quint64 m_releasedAt = 0;
    quint64 m_changesAtRelease = 0;
    bool m_hasReleased = false;
    bool m_dropping = false;
};
