// Looking at what a window draws.
#pragma once

#include <QQuickItem>

/// The item and everything visible within it, parents first: not what an opaque sibling covers.
QList<QQuickItem *> visibleItems(QQuickItem *root);

/// The pop-up that takes the touches, or null.
QQuickItem *topPopup(const QQuickWindow &window);

/// The part of the item that clipping and the window's edges leave, in the window's coordinates.
QRectF drawnRect(const QQuickItem *item);

/// What a designer would refuse: controls that are too small, cut off or overlapping, and captions that do
/// not fit.
QStringList layoutFaults(const QQuickWindow &window);
