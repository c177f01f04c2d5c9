/*
 * Lists the offers as tiles and puts the chosen one into the entry panel, whose entered signal
 * writes it to Order::Ord through takeOffer() or dropOffer(). The tile list holds either offers
 * or, after a search, item rows, and the role functions tell them apart by ItemRow. A tile's
 * quantity and price come from the open order first, so the tiles are refreshed and the total is
 * computed again after each entry.
 */
#include "Offerview.h"

#include "Assortment.h"
#include "Database.h"
#include "Messages.h"
#include "OfferEntry.h"
#include "PictureProvider.h"
#include "PictureZoom.h"

namespace {

constexpr qsizetype shortestSearch = 4;

/// Unset for a code that is no number, and for the item rows of a search.
double codeOf(const Row &entry)
{
    return entry.isNull("Code") ? unsetNumber : entry.number("Code");
}

bool isItem(const Row &entry)
{
    return !entry.isNull("ItemRow");
}

RowModel::Role eitherRole(const char *offerColumn, const char *itemColumn)
{
    return {offerColumn,
            [=](const Row &entry) { return entry.text(isItem(entry) ? itemColumn : offerColumn); }};
}

QVariant tilePicture(const Row &entry)
{
    return isItem(entry) ? itemPicture(entry)
                         : PictureProvider::address(PictureProvider::OfferPicture, entry.value("OfferRow"));
}

QVariant tileQuantity(const Row &entry)
{
    const Offers *chosen = findOffer(Order::Ord, codeOf(entry));
    return numberText(chosen ? chosen->QTY : 0);
}

QVariant tilePrice(const Row &entry)
{
    // A taken offer shows the price held in the order; the others show the one in OfferHeader.
    const Offers *chosen = findOffer(Order::Ord, codeOf(entry));
    return numberText(chosen ? chosen->Price : entry.number("Price"));
}

} // namespace

Offerview::Offerview()
    : m_offers{eitherRole("Code", "ItemCode"), eitherRole("Name", "ItemName"), "ToDate",
               {"Picture", tilePicture},       {"Qty", tileQuantity},          {"Price", tilePrice}},
      m_contents{"ItemName", "QTY", "Price", "Discount", "Bons", {"Picture", itemPicture}}
{
    connect(&m_panel, &EntryPanel::entered, this, &Offerview::enterOffer);
}

void Offerview::activate()
{
    m_hasDocument = isBeingEntered(Order::Ord);
    emit hasDocumentChanged();
    m_panel.clear();
    m_panel.setTotal(offersTotal(Order::Ord));
    readOffers();
}

void Offerview::readOffers()
{
    m_offers.setRows(database().rows(
        "SELECT rowid AS OfferRow, Code, Name, ToDate, Price FROM OfferHeader ORDER BY Code"));
}

void Offerview::deactivate()
{
    m_offers.clear();
}

void Offerview::chooseOffer(int row)
{
    // Tapping the current tile again must not wipe what the panel shows.
    if (row == m_offers.currentRow())
        return;
    m_offers.setCurrentRow(row);
    // Cleared before the read, so that a failed or empty one does not leave the former offer in
    // the panel under the new tile.
    m_panel.clear();
    const double code = codeOf(m_offers.current());
    tryRead([&] { displayItem(code == 0 ? LastIndex : code); });
}

void Offerview::displayItem(double code)
{
    const Rows found = database().rows("SELECT Name, Price FROM OfferHeader WHERE Code = ?", {code});
    if (found.isEmpty())
        return;
    // Set only once the offer was found, so a code without an offer never becomes the one to fall
    // back on.
    LastIndex = code;
    const Offers *chosen = findOffer(Order::Ord, code);
    m_panel.show({.Offer = code,
                  .ItemName = found.last().text("Name"),
                  .QTY = chosen ? chosen->QTY : 0,
                  .Price = found.last().number("Price"),
                  .Remarks = chosen ? chosen->Remarks : ""});
}

void Offerview::enterOffer()
{
    const StockTrans entry = m_panel.entry();
    // Without an offer in the panel there is nothing to take or drop.
    if (entry.Offer == 0)
        return;
    try {
        // Stepping the quantity down to 0 is how an offer is taken back, together with all its
        // lines.
        if (entry.QTY == 0) {
            dropOffer(Order::Ord, entry.Offer);
        } else {
            // The item rows are read before takeOffer() starts, so a read that throws leaves the
            // order unchanged.
            takeOffer(Order::Ord,
                      {cut2(entry.QTY), cut2(entry.Price), entry.Offer, entry.ItemName, entry.Remarks},
                      offerItems(database(), entry.Offer));
        }
    } catch (const DatabaseError &error) {
        Messages::showFailure(tr("تعذّرت قراءة أصناف العرض."), error.message());
    }
    // What the offer took, cut to two decimals, so that the next step starts from it.
    const Offers *chosen = findOffer(Order::Ord, entry.Offer);
    // After a drop the quantity returns to 0, while the entered price and remarks stay for taking
    // the offer again.
    m_panel.showNumbers({.QTY = chosen ? chosen->QTY : 0,
                         .Price = chosen ? chosen->Price : entry.Price,
                         .Remarks = chosen ? chosen->Remarks : entry.Remarks});
    m_offers.refresh();
    m_panel.setTotal(offersTotal(Order::Ord));
}

void Offerview::showContents(int row)
{
    // If the read fails, the list opens empty and not with the rows of the offer looked at before.
    m_contents.clear();
    tryRead([&] { m_contents.setRows(offerItems(database(), m_offers.at(row).value("Code"))); });
    m_contentList.open();
}

void Offerview::Seacrh(const QString &text)
{
    // An emptied box brings the offers back.
    if (text.isEmpty())
        tryRead([this] { readOffers(); });
    // One to three characters leave the list as it is. An empty text also ends here, after the
    // offers were read again.
    if (text.size() < shortestSearch)
        return;
    tryRead([&] {
        // The percent sign is the LIKE wildcard for any ending: "abcd" is searched as "abcd%".
        m_offers.setRows(
            listItems(database(), ItemQuery::SearchLikeItemNameItemCode(text + '%'), Order::Ord.Hdr));
    });
}
