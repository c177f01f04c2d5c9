/*
 * Puts the server's stock texts beside the items stored on the device. initialize() hands
 * reportStock() the stock request as one continuation and stopWaiting() as the other. GetAllQTY()
 * turns the reply into m_stock, and Parse() then lists the items, with stockText() looking up each
 * one's text by code.
 */
#include "Stock.h"

#include "Assortment.h"
#include "DataSetReply.h"
#include "Database.h"
#include "Messages.h"
#include "StockReport.h"

Stock::Stock()
    : m_items{"ItemCode", "ItemName", {"Total", [this](const Row &item) { return stockText(item); }}}
{
}

void Stock::initialize()
{
    reportStock(
        m_service, this, [this] { getIAlltemQTY(); }, [this] { stopWaiting(); });
}

void Stock::getIAlltemQTY()
{
    m_service.GetIAlltemQTY().then(
        this, [this](const QString &reply) { GetAllQTY(reply); }, [this](const QString &) { stopWaiting(); });
}

void Stock::GetAllQTY(const QString &reply)
{
    try {
        const QList<DataSetRow> rows = DataSetReply(reply).rows("Table1");
        // The map must exist before Parse(), because stockText() dereferences m_stock unchecked.
        // Codes that are NaN are left out, since NaN equals nothing and could not be found again.
        m_stock.emplace();
        for (const DataSetRow &row : rows) {
            // Of two rows with one code, the first stays.
            if (const double code = row.real("Code"); !std::isnan(code))
                m_stock->try_emplace(code, row.text("QTY"));
        }
        Parse();
    } catch (const FormatError &error) {
        Messages::showFailure(tr("تعذّرت قراءة رد الخادم."), error.message());
    }
    stopWaiting();
}

void Stock::search(const QString &text)
{
    m_searchText = text;
    // Before the answer there is no stock to show, so the text is only kept. GetAllQTY() applies
    // it when it calls Parse().
    if (m_stock)
        Parse();
}

void Stock::Parse()
{
    ItemQuery query = ItemQuery::SearchLikeItemNameItemCode(m_searchText + '%');
    query.balance = ItemQuery::NoBalance;
    query.order = ItemQuery::AsStored;
    query.withLastPrice = false;
    tryRead([&] { m_items.setRows(listItems(database(), query, {})); });
}

QString Stock::stockText(const Row &item) const
{
    const auto found = m_stock->find(item.number("ItemCode"));
    return found == m_stock->end() ? tr("لا يوجد مخزون") : found->second;
}

void Stock::stopWaiting()
{
    m_busy = false;
    emit isBusyChanged();
}
