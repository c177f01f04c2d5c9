// The area in which a navigator's top screen is drawn.
#pragma once

#include "Navigator.h"

#include <QPointer>
#include <QQuickItem>

/// Makes the layout of the current view, and releases it when another view takes its place.
class NavigatorPane : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged REQUIRED)
public:
    using QQuickItem::QQuickItem;

    Navigator *navigator() const { return m_navigator; }
    void setNavigator(Navigator *navigator);

signals:
    void navigatorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void showCurrent();

    QPointer<Navigator> m_navigator;
    QQuickItem *m_page = nullptr;
};
