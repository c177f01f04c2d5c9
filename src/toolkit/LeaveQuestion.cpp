/*
 * Opens the question only if entries would be lost; otherwise ask() goes back itself, while
 * asksBeforeLeaving() returns false and leaves the going to its caller.
 */
#include "LeaveQuestion.h"

LeaveQuestion::LeaveQuestion(View *owner, std::function<bool()> hasEntries)
    : Callout(owner), m_owner(owner), m_hasEntries(std::move(hasEntries))
{
}

void LeaveQuestion::ask()
{
    if (!opensWhenNeeded())
        m_owner->goBack();
}

void LeaveQuestion::leave()
{
    close();
    m_owner->goBack();
}

bool LeaveQuestion::asksBeforeLeaving(const View &)
{
    return opensWhenNeeded();
}

bool LeaveQuestion::opensWhenNeeded()
{
    if (!m_hasEntries())
        return false;
    open();
    return true;
}
