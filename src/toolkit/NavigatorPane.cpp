#include "NavigatorPane.h"

#include "ScreenRegistry.h"
#include "TapGuard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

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

QVariantMap initialProperties(View *view, QQuickItem *pane)
{
    return {
        {"view", QVariant::fromValue(view)},
        {"parent", QVariant::fromValue(pane)},
        {"width", pane->width()},
        {"height", pane->height()},
    };
}

} // namespace

void NavigatorPane::Incubator::statusChanged(Status status)
{
    // Later: the incubator may not be deleted inside its own call.
    if (status == Ready || status == Error)
        QMetaObject::invokeMethod(
            &m_pane, [&pane = m_pane, this] { pane.spareMade(this, true); }, Qt::QueuedConnection);
}

NavigatorPane::~NavigatorPane()
{
    stopMakingAhead();
}

void NavigatorPane::stopMakingAhead()
{
    m_quiet.stop();
    // Finished rather than cleared: the engine would count a layout cleared half made as still being made.
    if (m_making && m_making->isLoading())
        m_making->forceCompletion();
    if (m_making)
        delete m_making->object();
    m_making.reset();
    qDeleteAll(std::exchange(m_spares, {}));
}

void NavigatorPane::setNavigator(Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    if (m_navigator)
        m_navigator->disconnect(this);
    stopMakingAhead();
    m_navigator = navigator;
    if (m_navigator)
        connect(m_navigator, &Navigator::currentChanged, this, &NavigatorPane::showCurrent);
    showCurrent();
    emit navigatorChanged();
}

void NavigatorPane::componentComplete()
{
    QQuickItem::componentComplete();
    m_quiet.setSingleShot(true);
    m_quiet.callOnTimeout(this, &NavigatorPane::makeNextSpare);
    showCurrent();
}

void NavigatorPane::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_page)
        m_page->setSize(newGeometry.size());
    for (QQuickItem *spare : std::as_const(m_spares))
        spare->setSize(newGeometry.size());
}

void NavigatorPane::showCurrent()
{
    TapGuard::screenChanged();
    if (QQuickItem *covered = std::exchange(m_page, nullptr)) {
        // Later, because one of its controls is usually still handling the tap that led here. Its lists let
        // go of their models now: a view shown again at once would otherwise fill them too.
        covered->setVisible(false);
        for (QQuickItem *item : covered->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickItemView"))
                item->setProperty("model", {});
        }
        covered->deleteLater();
    }
    View *view = m_navigator ? m_navigator->current() : nullptr;
    if (!view || !isComponentComplete())
        return;

    if (m_making && m_making->view() == view) {
        m_making->forceCompletion();
        spareMade(m_making.get(), false);
    }
    if (QQuickItem *spare = m_spares.take(view)) {
        m_page = spare;
        m_page->setSize(size());
        m_page->setVisible(true);
    } else {
        QQmlComponent &component = componentFor(ScreenRegistry::layoutOf(*view), qmlEngine(this));
        m_page =
            qobject_cast<QQuickItem *>(component.createWithInitialProperties(initialProperties(view, this)));
        if (!m_page) {
            qWarning().noquote() << component.errorString();
            return;
        }
        m_page->setParent(this);
        m_page->setObjectName(view->metaObject()->className());
    }
}

void NavigatorPane::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    if (m_window)
        m_window->disconnect(this);
    m_window = data.window;
    if (m_window)
        connect(m_window, &QQuickWindow::frameSwapped, this, &NavigatorPane::makeAheadWhenQuiet);
}

// Once the window has drawn nothing for a while: the layouts made ahead hold back no frame that a tap or an
// animation asks for.
void NavigatorPane::makeAheadWhenQuiet()
{
    if (m_making || !m_navigator || !m_navigator->lacksSpare())
        return;
    m_quiet.start(quietMs);
}

void NavigatorPane::makeNextSpare()
{
    if (m_making || !m_navigator || !isComponentComplete())
        return;
    View *view = m_navigator->makeSpare();
    if (!view)
        return;
    QQmlComponent &component = componentFor(ScreenRegistry::layoutOf(*view), qmlEngine(this));
    m_making = std::make_unique<Incubator>(*this, view);
    QVariantMap properties = initialProperties(view, this);
    properties.insert("visible", false);
    m_making->setInitialProperties(properties);
    component.create(*m_making);
}

void NavigatorPane::spareMade(const Incubator *incubator, bool andNext)
{
    // A finished incubator's call may come after another has taken its place.
    if (incubator != m_making.get() || m_making->isLoading())
        return;
    const std::unique_ptr<Incubator> made = std::move(m_making);
    View *view = made->view();
    if (auto *page = qobject_cast<QQuickItem *>(made->object())) {
        page->setObjectName(view->metaObject()->className());
        m_spares.insert(view, page);
        connect(view, &QObject::destroyed, page, [this, view] { delete m_spares.take(view); });
    } else {
        qWarning().noquote() << made->errors();
    }
    if (andNext)
        makeNextSpare();
}
