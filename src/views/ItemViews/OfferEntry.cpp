/*
 * Keeps an offer and its item lines in step inside one order. Taking an offer for the first time
 * appends it with one line for each item row; taking it again overwrites the entry and rescales
 * the lines already there, and dropping it removes both. A line finds its offer by the offer's
 * code and its item row by its serial, so both must stay as they were set.
 */
#include "OfferEntry.h"

namespace {

void scaleLine(StockTrans &line, const Row &item, double times)
{
    // An item quantity of 2 in an offer taken 3 times gives 6, and at a price of 1.5 a total of 9.
    line.QTY = cut2(item.number("QTY") * times);
    line.Bonos = denoised(item.number("Bons") * times);
    line.Price = cut2(item.number("Price"));
    line.Total = denoised(line.QTY * line.Price);
}

} // namespace

const Offers *findOffer(const OrderClass &order, double code)
{
    const auto offer = std::ranges::find(order.Offer, code, &Offers::Code);
    return offer == order.Offer.end() ? nullptr : &*offer;
}

void takeOffer(OrderClass &order, const Offers &offer, const Rows &items)
{
    const auto chosen = std::ranges::find(order.Offer, offer.Code, &Offers::Code);
    if (chosen == order.Offer.end()) {
        order.Offer.append(offer);
        for (int serial = 0; serial < items.size(); ++serial) {
            StockTrans line{.Offer = offer.Code,
                            .ItemCode = items[serial].number("ItemCode"),
                            .ItemName = items[serial].text("ItemName"),
                            .Serial = serial};
            scaleLine(line, items[serial], offer.QTY);
            addLine(order, line);
        }
        return;
    }

    *chosen = offer;
    for (StockTrans &line : order.Stock) {
        // An offer line's serial is its position among the offer's items.
        const Row item = items.value(line.Serial);
        // The position alone could point at another item if the offer's rows have changed since,
        // so the item code must match too. Other lines keep their numbers.
        if (line.Offer == offer.Code && line.ItemCode == item.number("ItemCode")) {
            scaleLine(line, item, offer.QTY);
            line.Remarks = offer.Remarks;
        }
    }
}

void dropOffer(OrderClass &order, double code)
{
    order.Offer.removeIf([code](const Offers &offer) { return offer.Code == code; });
    order.Stock.removeIf([code](const StockTrans &line) { return line.Offer == code; });
}

double offersTotal(const OrderClass &order)
{
    Sum total;
    for (const Offers &offer : order.Offer)
        total += offer.QTY * offer.Price;
    return total.value();
}
