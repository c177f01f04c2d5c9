#include "NavigatorPane.h"

#include "ScreenRegistry.h"
#include "TapGuard.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

/// The engine forgets a layout that nothing uses, and would load it again at the next push.
QQmlComponent &componentFor(const QUrl &layout, QQmlEngine *engine)
{
    auto *component = engine->findChild<QQmlComponent *>(layout.toString(), Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(engine, layout, engine);
        component->setObjectName(layout.toString());
    }
    return *component;
}

} // namespace

void NavigatorPane::setNavigator(Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    if (m_navigator)
        m_navigator->disconnect(this);
    m_navigator = navigator;
    if (m_navigator)
        connect(m_navigator, &Navigator::currentChanged, this, &NavigatorPane::showCurrent);
    showCurrent();
    emit navigatorChanged();
}

void NavigatorPane::componentComplete()
{
    QQuickItem::componentComplete();
    showCurrent();
}

void NavigatorPane::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_page)
        m_page->setSize(newGeometry.size());
}

void NavigatorPane::showCurrent()
{
    TapGuard::screenChanged();
    if (QQuickItem *covered = std::exchange(m_page, nullptr)) {
        // Later, because one of its controls is usually still handling the tap that led here.
        covered->setVisible(false);
        covered->deleteLater();
    }
    View *view = m_navigator ? m_navigator->current() : nullptr;
    if (!view || !isComponentComplete())
        return;

    QQmlComponent &component = componentFor(ScreenRegistry::layoutOf(*view), qmlEngine(this));
    m_page = qobject_cast<QQuickItem *>(component.createWithInitialProperties({
        {"view", QVariant::fromValue(view)},
        {"parent", QVariant::fromValue(this)},
        {"width", width()},
        {"height", height()},
    }));
    if (!m_page) {
        qWarning().noquote() << component.errorString();
        return;
    }
    m_page->setParent(this);
    m_page->setObjectName(view->metaObject()->className());
}
