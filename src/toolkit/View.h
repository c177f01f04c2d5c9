// The base of every screen and pane: its state and behaviour, without its layout.
#pragma once

#include "ScreenId.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Navigator;

/// A view lives from its push until it is popped; its layout exists only while it is shown. A view that its
/// navigator makes ahead lives, with its layout, from then.
/// Navigators and callouts made with the view as their parent follow its activation and its back action.
class View : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible NOTIFY actionBarVisibleChanged)
public:
    const ScreenData &data() const { return m_data; }
    bool isActive() const { return m_active; }

    /// The navigator whose stack holds this view.
    Navigator *navigator() const;
    /// The view in whose pane or pop-up this one stands; null on the application's navigator.
    View *host() const;
    /// The navigator at the root of the hosts, which outlives every screen.
    Navigator &applicationNavigator() const;

    /// The nearest host, or host's host, that implements the interface; null when there is none.
    template <typename Interface>
    Interface *hostAs() const
    {
        for (View *view = host(); view; view = view->host()) {
            if (auto *found = dynamic_cast<Interface *>(view))
                return found;
        }
        return nullptr;
    }

    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);

    /// Pops to the application's first screen, also from inside a pane.
    Q_INVOKABLE void goHome();
    /// Pops this screen.
    Q_INVOKABLE void goBack();

    /// Says that the screen has done its work, with the screens under it down to the first of class
    /// `downTo`, if one is given: the back action leads past them, and they are popped as it does.
    void finish(const char *downTo = nullptr);
    bool isFinished() const { return m_finished; }

    /// Gives every screen of the application that is about this customer his new code, and so the open
    /// document and receipt.
    void renumberCustomer(double old, double now) { renumberCustomer(applicationNavigator(), old, now); }
    /// The same for work that may outlive the screen that started it.
    static void renumberCustomer(Navigator &application, double old, double now);

signals:
    void actionBarVisibleChanged();

protected:
    /// Runs once, before the first activation; the data record and the host are known by then.
    virtual void initialize() {}
    /// Runs once for a view that its navigator makes ahead of its push, before its layout is made ahead: it
    /// reads what no push changes, so that the layout is made with it. activate() reads all of it again.
    virtual void prepare() {}
    /// Runs each time the view is shown, before its layout is made. A database failure just ends it.
    virtual void activate() {}
    /// Runs each time the view is covered or popped. Drop long lists here: covered screens pile up.
    virtual void deactivate() {}
    /// The device's back action. Closes an open callout or pops a nested navigator, and says whether it did.
    virtual bool handleBack();
    /// The back action would pop this view for `next`: one of its callouts may ask first. Says whether one
    /// did.
    bool asksBeforeLeaving(const View &next);
    /// The customer's code in data(), or in a host's, has changed.
    virtual void customerRenumbered() {}

    void push(ScreenId screen, const ScreenData &data = {});

    /// Runs a read, and says whether it succeeded. A failure is logged; the screen says what it could not
    /// show.
    static bool tryRead(const std::function<void()> &read);
    /// Runs the writes as one transaction. If it fails nothing has changed, and the salesman is told
    /// `failure`. Change memory only after it has returned true.
    static bool tryWrite(const QString &failure, const std::function<void()> &writes);

private:
    friend class Navigator;
    void setActive(bool active);

    ScreenData m_data;
    bool m_initialized = false;
    bool m_active = false;
    bool m_finished = false;
    bool m_actionBarVisible = true;
};
