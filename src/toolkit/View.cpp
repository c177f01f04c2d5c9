#include "View.h"

#include "Callout.h"
#include "Database.h"
#include "Messages.h"
#include "Navigator.h"

namespace {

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
    if (navigator()->current() == this)
        navigator()->pop();
}

void View::push(ScreenId screen, const ScreenData &data)
{
    navigator()->push(screen, data);
}

bool View::handleBack()
{
    Callout *topmost = nullptr;
    for (Callout *callout : ownedBy<Callout>(this)) {
        if (callout->isOpen() && (!topmost || callout->openedAfter(*topmost)))
            topmost = callout;
    }
    if (topmost) {
        topmost->dismiss();
        return true;
    }
    return std::ranges::any_of(ownedBy<Navigator>(this), &Navigator::back);
}

bool View::tryRead(const std::function<void()> &read)
{
    try {
        read();
        return true;
    } catch (const DatabaseError &) {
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
    if (!active)
        deactivate();
}
