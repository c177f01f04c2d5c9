// Where an anchored pop-up goes.
#pragma once

#include <QQuickItem>

class Placement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// Beside the anchor without covering it, on the first side with room; centred when there is no anchor.
    Q_INVOKABLE QPointF beside(QQuickItem *anchor, QSizeF popup, QSizeF window) const;
    /// The control of that objectName within the item.
    Q_INVOKABLE QQuickItem *control(QQuickItem *within, const QString &name) const;
};
