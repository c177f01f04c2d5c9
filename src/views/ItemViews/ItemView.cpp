/*
 * Shows one item at a time as the single row of the items model. A listing fills BaseArry with
 * codes and returns to the first; step() and swipe() move ItemIndex, and DisplayNewItem() reads
 * the item there and loads the panel.
 */
#include "ItemView.h"

#include "Database.h"
#include "DeviceSettings.h"

namespace {

constexpr qreal shortestSwipe = 48;

} // namespace

void ItemView::activate()
{
    ItemEntryScreen::activate();
    // Read before showAll(), whose first card already asks proposedPrice(). An empty UseLastPrice
    // counts as yes, a missing device row as no.
    tryRead([this] {
        const Row device = deviceInfo(database());
        UserPrice =
            !device.isEmpty() && (device.isNull("UseLastPrice") || device.number("UseLastPrice") != 0);
    });
    showAll();
}

void ItemView::deactivate()
{
    ItemEntryScreen::deactivate();
    BaseArry = {};
}

void ItemView::display(ItemQuery query, Listing listing)
{
    m_showsSearch = listing == Listing::Search;
    // Stock and last price are worked out for the shown card alone.
    BaseArry = listItemCodes(database(), query);
    ItemIndex = 0;
    DisplayNewItem();
}

void ItemView::step(int by)
{
    // With 5 codes, a step of 1 from index 4 stays at 4; an empty list stays at 0.
    ItemIndex = std::clamp(ItemIndex + by, 0, std::max(count() - 1, 0));
    tryRead([this] { DisplayNewItem(); });
}

void ItemView::swipe(QPointF stroke)
{
    // A stroke of (-60, 20) goes one item on; (-60, 80) is too upright and (30, 0) too short.
    if (std::abs(stroke.x()) >= std::max(shortestSwipe, std::abs(stroke.y())))
        step(stroke.x() < 0 ? 1 : -1);
}

void ItemView::DisplayNewItem()
{
    emit positionChanged();
    if (BaseArry.isEmpty())
        return;
    const Row card = findItem(database(), BaseArry[ItemIndex], Order::Ord.Hdr);
    if (items()->count() == 0)
        items()->append(card);
    else
        items()->setRow(0, card);
    items()->setCurrentRow(0);
    displayItem(card, card);
    // The search's own result leaves the box alone, so that a longer code can still be typed.
    if (!std::exchange(m_showsSearch, false))
        setSearchText({});
}

double ItemView::proposedPrice(const Row &item) const
{
    return item.number(UserPrice ? "LastPrice" : "Price");
}
