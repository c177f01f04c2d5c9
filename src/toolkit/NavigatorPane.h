// The area in which a navigator's top screen is drawn.
#pragma once

#include "Navigator.h"

#include <QHash>
#include <QPointer>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

/// Makes the layout of the current view, and releases it when another view takes its place. The layouts of
/// the views that its navigator makes ahead are made hidden, while the window is idle.
class NavigatorPane : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged REQUIRED)
public:
    using QQuickItem::QQuickItem;
    ~NavigatorPane() override;

    Navigator *navigator() const { return m_navigator; }
    void setNavigator(Navigator *navigator);

    /// Whether a layout is to be made ahead, or being made.
    bool isMakingAhead() const { return m_quiet.isActive() || m_making; }
    /// Drops what is made ahead, and what it still makes: the engine warns of what is left at its end.
    void stopMakingAhead();

signals:
    void navigatorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    /// Makes a layout ahead, in the time slices that the window leaves it.
    class Incubator : public QQmlIncubator {
    public:
        Incubator(NavigatorPane &pane, View *view) : QQmlIncubator(Asynchronous), m_pane(pane), m_view(view)
        {
        }

        View *view() const { return m_view; }

    protected:
        void setInitialState(QObject *object) override { object->setParent(&m_pane); }
        void statusChanged(Status status) override;

    private:
        NavigatorPane &m_pane;
        View *m_view;
    };

    void showCurrent();
    void makeAheadWhenQuiet();
    void makeNextSpare();
    /// Keeps the layout that the incubator has made, and makes the next one if asked to.
    void spareMade(const Incubator *incubator, bool andNext);

    QPointer<Navigator> m_navigator;
    QQuickItem *m_page = nullptr;
    /// Made ahead and hidden, by their view.
    QHash<View *, QQuickItem *> m_spares;
    std::unique_ptr<Incubator> m_making;
    static constexpr int quietMs = 250;
    QTimer m_quiet;
    QPointer<QQuickWindow> m_window;
};
