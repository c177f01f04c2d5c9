/*
 * Opening starts a fresh ChildItemView and closing removes it; dismiss() closes the pop-up only
 * when back() returns false.
 */
#include "CalloutComp.h"

#include "ChildItemView.h"

CalloutComp::CalloutComp(View *owner) : Callout(owner), m_viewNav(owner)
{
    connect(this, &Callout::isOpenChanged, this,
            [this] { m_viewNav.reset(isOpen() ? ScreenId::of<ChildItemView>() : ScreenId()); });
}

void CalloutComp::dismiss()
{
    if (!m_viewNav.back())
        close();
}
