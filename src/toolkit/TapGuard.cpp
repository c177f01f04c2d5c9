#include "TapGuard.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointerEvent>
#include <QQuickItem>
#include <QStyleHints>

qreal TapGuard::doubleTapDistance()
{
    // A fingertip lands within half a touch target of where it landed before.
    return std::max<qreal>(24, QGuiApplication::styleHints()->touchDoubleTapDistance());
}

// The model of the list whose row holds the point: its delegate, or the handler in it, has grabbed the point.
QObject *TapGuard::rowsUnder(const QPointerEvent &event, const QEventPoint &point)
{
    QList<QObject *> grabbers{event.exclusiveGrabber(point)};
    for (const QPointer<QObject> &passive : event.passiveGrabbers(point))
        grabbers.append(passive.data());
    for (QObject *grabber : std::as_const(grabbers)) {
        auto *item = qobject_cast<QQuickItem *>(grabber);
        if (!item && grabber)
            item = grabber->property("parent").value<QQuickItem *>();
        for (; item; item = item->parentItem()) {
            if (item->inherits("QQuickItemView"))
                return item->property("model").value<QObject *>();
        }
    }
    return nullptr;
}

bool TapGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A key between two taps, such as the back action, makes them two taps of their own.
    if (type == QEvent::KeyPress)
        m_hasReleased = false;
    const bool press = type == QEvent::TouchBegin || type == QEvent::MouseButtonPress;
    const bool release = type == QEvent::TouchEnd || type == QEvent::MouseButtonRelease;
    // A mouse's second press comes with a double click, which belongs to it.
    const bool move =
        type == QEvent::TouchUpdate || type == QEvent::MouseMove || type == QEvent::MouseButtonDblClick;
    if (!press && !release && !move && type != QEvent::TouchCancel)
        return QObject::eventFilter(watched, event);

    auto *pointer = static_cast<QPointerEvent *>(event);
    if (press && m_hasReleased && s_changes != m_changesAtRelease && pointer->pointCount() > 0) {
        const QPointF at = pointer->point(0).scenePosition();
        const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        m_dropping = pointer->timestamp() - m_releasedAt < interval &&
                     QLineF(at, m_released).length() < doubleTapDistance();
    }
    const bool dropped = m_dropping;
    if (release || type == QEvent::TouchCancel) {
        m_dropping = false;
        if (!dropped && pointer->pointCount() > 0) {
            m_hasReleased = true;
            m_released = pointer->point(0).scenePosition();
            m_releasedAt = pointer->timestamp();
            m_changesAtRelease = s_changes;
            s_tappedRows = rowsUnder(*pointer, pointer->point(0));
        }
    }
    if (dropped)
        event->accept();
    return dropped;
}
