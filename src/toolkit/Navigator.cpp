/*
 * Keeps a stack of views and brings the active view in line with its top. Changes are made to the
 * stack first and take effect in settle(), which deactivates the old view, activates the new one,
 * announces it and disposes of the popped ones. Views come from create(), which prefers one that
 * makeSpare() has made ahead.
 */
#include "Navigator.h"

#include "ScreenRegistry.h"

#include <QScopedValueRollback>

Navigator::Navigator(View *host) : QObject(host) {}

void Navigator::push(ScreenId screen, const ScreenData &data)
{
    View *view = create(screen, data);
    if (!view) {
        qWarning("No screen is registered as %s", screen.name);
        return;
    }
    m_stack.append(view);
    settle();
}

void Navigator::pop()
{
    truncate(keptByPop());
    settle();
}

// Finished screens are popped with the top one.
qsizetype Navigator::keptByPop() const
{
    // With A, a finished B and C on top, the count starts at 2 and drops to 1 for B, so A is shown
    // next. The lower bound of 1 also covers an empty stack, where the count starts at -1.
    qsizetype kept = depth() - 1;
    while (kept > 1 && m_stack[kept - 1]->isFinished())
        --kept;
    return std::max<qsizetype>(kept, 1);
}

void Navigator::popToFirst()
{
    truncate(1);
    settle();
}

void Navigator::reset(ScreenId first, const ScreenData &data)
{
    // Nothing settles between emptying and pushing, so the empty stack is not announced in
    // passing.
    truncate(0);
    if (first.name)
        push(first, data);
    else
        settle();
}

bool Navigator::back()
{
    if (current() && current()->handleBack())
        return true;
    if (depth() <= 1)
        return false;
    // The screen is told which view pop() would uncover, finished ones skipped. Opening a question
    // counts as handling the action too, hence true either way.
    if (!current()->asksBeforeLeaving(*m_stack[keptByPop() - 1]))
        pop();
    return true;
}

void Navigator::showStack(const QList<View *> &stack)
{
    m_stack = stack;
    settle();
}

View *Navigator::makeSpare()
{
    for (const ScreenId screen : std::as_const(m_madeAhead)) {
        if (m_spares.contains(screen.name))
            continue;
        View *view = ScreenRegistry::create(screen);
        if (!view)
            continue;
        view->setParent(this);
        view->prepare();
        // And the screens in its panes, which it has by now.
        for (const Navigator *pane : view->findChildren<Navigator *>(Qt::FindDirectChildrenOnly)) {
            if (pane->current())
                pane->current()->prepare();
        }
        m_spares.insert(screen.name, view);
        return view;
    }
    return nullptr;
}

View *Navigator::create(ScreenId screen, const ScreenData &data)
{
    // Taken out of the spares, so a second push of the same screen gets a view of its own.
    View *view = m_spares.take(screen.name);
    if (!view)
        view = ScreenRegistry::create(screen);
    if (view) {
        view->setParent(this);
        // A spare has already run prepare() by now, without this data.
        view->m_data = data;
    }
    return view;
}

void Navigator::truncate(qsizetype depth)
{
    while (m_stack.size() > depth)
        m_popped.append(m_stack.takeLast());
}

// A view may navigate while it is being activated; only the outermost call acts, until the stack is at rest.
void Navigator::settle()
{
    if (m_settling)
        return;
    {
        const QScopedValueRollback settling(m_settling, true);
        const auto wanted = [this] { return !host() || host()->isActive() ? current() : nullptr; };
        // Each turn takes one step and asks again what is wanted, since setActive() may have
        // changed the stack: from A to B, A is deactivated first, then whatever is on top by then
        // is activated.
        while (m_activeView != wanted()) {
            if (m_activeView) {
                std::exchange(m_activeView, nullptr)->setActive(false);
            } else {
                m_activeView = wanted();
                m_activeView->setActive(true);
            }
        }
    }
    // Compared with the view last announced, so a screen pushed and popped again during the loop
    // causes no signal.
    if (std::exchange(m_announced, current()) != current())
        emit currentChanged();

    // Later, because a popped view is usually still running the handler that popped it.
    for (View *view : std::exchange(m_popped, {}))
        view->deleteLater();
}
