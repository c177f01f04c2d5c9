/*
 * Works out where a pop-up goes next to an anchor, in scene coordinates, and finds items by their
 * objectName.
 */
#include "Placement.h"

QPointF Placement::beside(QQuickItem *anchor, QSizeF popup, QSizeF window) const
{
    constexpr qreal gap = 8;
    const QRectF room = QRectF({}, window).adjusted(gap, gap, -gap, -gap);
    QRectF place({}, popup);
    place.moveCenter(room.center());

    if (anchor) {
        const QRectF at = anchor->mapRectToScene(QRectF({}, anchor->size())).adjusted(-gap, -gap, gap, gap);
        place.moveCenter(at.center());
        // In a 400 x 600 window, a 100 x 50 pop-up below a 60 x 40 anchor at (20, 540) would end
        // at 638, past 592; it goes above, with its top at 482.
        if (at.bottom() + popup.height() <= room.bottom())
            place.moveTop(at.bottom());
        else if (at.top() - popup.height() >= room.top())
            place.moveBottom(at.top());
        else if (at.right() + popup.width() <= room.right())
            place.moveLeft(at.right());
        else
            place.moveRight(at.left());
    }
    // The left and top limits are applied last, so they win when the pop-up is larger than the
    // room.
    return QPointF(std::max(room.left(), std::min(place.left(), room.right() - popup.width())),
                   std::max(room.top(), std::min(place.top(), room.bottom() - popup.height())))
        .toPoint();
}

QQuickItem *Placement::control(QQuickItem *within, const QString &name) const
{
    if (!within || name.isEmpty())
        return nullptr;
    if (within->objectName() == name)
        return within;
    for (QQuickItem *child : within->childItems()) {
        if (QQuickItem *found = control(child, name))
            return found;
    }
    return nullptr;
}
