#include "ChildItemView.h"

#include "CalloutComp.h"

void ChildItemView::activate()
{
    ItemEntryScreen::activate();
    const auto *popup = host() ? host()->findChild<CalloutComp *>({}, Qt::FindDirectChildrenOnly) : nullptr;
    if (!popup)
        return;
    m_rules.parentOfNewLines = toNumber(popup->ItemCode);
    list(ItemQuery::childrenOf(m_rules.parentOfNewLines), Listing::Category);
}
