/*
 * Lists the children of the ItemCode held by the CalloutComp directly under its host; without one,
 * it lists nothing itself.
 */
#include "ChildItemView.h"

#include "CalloutComp.h"

void ChildItemView::activate()
{
    ItemEntryScreen::activate();
    const auto *popup = host() ? host()->findChild<CalloutComp *>({}, Qt::FindDirectChildrenOnly) : nullptr;
    if (!popup)
        return;
    list(ItemQuery::childrenOf(toNumber(popup->ItemCode)), Listing::Category);
}
