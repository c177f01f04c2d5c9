/*
 * Links a view to the navigator that is its QObject parent and to the view hosting that navigator,
 * and passes activation, back actions and customer renumbering along this tree. Walking up goes
 * through navigator() and host(); walking down uses the navigators and callouts that are direct
 * children. The database helpers turn a DatabaseError into a false result.
 */
#include "View.h"

#include "Callout.h"
#include "Database.h"
#include "Messages.h"
#include "Navigator.h"
#include "Numbers.h"
#include "Order.h"
#include "Payment.h"

namespace {

// Direct children only: what stands deeper belongs to a nested view, which is reached through its
// own navigator.
template <typename Child>
QList<Child *> ownedBy(const View *view)
{
    return view->findChildren<Child *>(Qt::FindDirectChildrenOnly);
}

} // namespace

Navigator *View::navigator() const
{
    return qobject_cast<Navigator *>(parent());
}

View *View::host() const
{
    return navigator() ? navigator()->host() : nullptr;
}

Navigator &View::applicationNavigator() const
{
    const View *root = this;
    while (root->host())
        root = root->host();
    return *root->navigator();
}

void View::setActionBarVisible(bool visible)
{
    if (std::exchange(m_actionBarVisible, visible) != visible)
        emit actionBarVisibleChanged();
}

void View::goHome()
{
    if (host())
        host()->goHome();
    else
        navigator()->popToFirst();
}

void View::goBack()
{
    // Once another view is current this does nothing, so a repeated call cannot pop the screen
    // underneath.
    if (navigator()->current() == this)
        navigator()->pop();
}

void View::finish(const char *downTo)
{
    m_finished = true;
    if (!downTo)
        return;
    const QList<View *> &stack = navigator()->m_stack;
    // With the stack [home, A, B, this] and `downTo` naming A, this marks B and stops at A. Index
    // 0 is never marked, and a subclass of `downTo` also ends the walk.
    for (qsizetype at = stack.indexOf(this) - 1; at > 0 && !stack[at]->inherits(downTo); --at)
        stack[at]->m_finished = true;
}

void View::renumberCustomer(Navigator &application, double old, double now)
{
    // The open document and receipt go on under the new code.
    if (Order::Ord.Hdr.Customer == old)
        Order::Ord.Hdr.Customer = now;
    if (Payment::Pay && Payment::Pay->Hdr.Customer == old)
        Payment::Pay->Hdr.Customer = now;
    // The receipt screen has his name in Cod.
    const auto holdsHim = [&](const View &view) {
        // A nonzero value decides alone; Cod counts only when the value is 0.
        return view.m_data.value ? view.m_data.value == old : view.m_data.Cod == numberText(old);
    };
    // A pane takes its customer from its host.
    QList<View *> his;
    // All views are collected before any is changed: once a host had its new code, its panes would
    // no longer match through it.
    for (View *view : application.findChildren<View *>()) {
        for (const View *about = view; about; about = about->host()) {
            if (holdsHim(*about)) {
                his.append(view);
                break;
            }
        }
    }
    for (View *view : std::as_const(his)) {
        ScreenData &data = view->m_data;
        // From 7 to 12, a view with value 7 gets 12 and keeps its Cod; one with value 0 and the
        // text of 7 in Cod gets the text of 12 there.
        if (!data.value && data.Cod == numberText(old))
            data.Cod = numberText(now);
        if (data.value == old)
            data.value = now;
    }
    // Told only after all the data is changed, so a pane that reads its host here finds the new
    // code.
    for (View *view : std::as_const(his))
        view->customerRenumbered();
}

void View::push(ScreenId screen, const ScreenData &data)
{
    navigator()->push(screen, data);
}

bool View::handleBack()
{
    Callout *topmost = nullptr;
    for (Callout *callout : ownedBy<Callout>(this)) {
        // Of several open callouts, one back action closes just the one opened last.
        if (callout->isOpen() && (!topmost || callout->openedAfter(*topmost)))
            topmost = callout;
    }
    if (topmost) {
        topmost->dismiss();
        return true;
    }
    // Stops at the first nested navigator that reports true; the later ones are not asked.
    return std::ranges::any_of(ownedBy<Navigator>(this), &Navigator::back);
}

bool View::asksBeforeLeaving(const View &next)
{
    return std::ranges::any_of(ownedBy<Callout>(this),
                               [&](Callout *callout) { return callout->asksBeforeLeaving(next); });
}

bool View::tryRead(const std::function<void()> &read)
{
    try {
        read();
        return true;
    } catch (const DatabaseError &error) {
        qWarning("A read failed: %s", qPrintable(error.message()));
        return false;
    }
}

bool View::tryWrite(const QString &failure, const std::function<void()> &writes)
{
    try {
        database().transaction(writes);
        return true;
    } catch (const DatabaseError &error) {
        Messages::showFailure(failure, error.message());
        return false;
    }
}

void View::setActive(bool active)
{
    m_active = active;
    if (active) {
        // The flag is set before the call, so an initialize() that fails is not tried again, and
        // activate() still runs.
        if (!std::exchange(m_initialized, true))
            tryRead([this] { initialize(); });
        tryRead([this] { activate(); });
    } else {
        for (Callout *callout : ownedBy<Callout>(this))
            callout->close();
    }

    // A pane reads its host when it is activated, so panes come second and go first.
    for (Navigator *nested : ownedBy<Navigator>(this))
        nested->settle();
    // Runs last, with the callouts closed and the nested navigators settled.
    if (!active)
        deactivate();
}
