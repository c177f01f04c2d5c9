#include "CartView.h"

#include "Assortment.h"
#include "Database.h"
#include "DeviceSettings.h"
#include "Messages.h"
#include "Order.h"
#include "Screen.h"

#include <algorithm>
#include <cmath>

CartView::CartView()
{
    connect(&m_fields, &LineFields::changed, this, &CartView::changed);
    connect(&m_fields, &LineFields::entered, this, &CartView::Change);
}

QStringList CartView::fields() const
{
    QStringList texts;
    for (const LineFields::Field field :
         {LineFields::Quantity, LineFields::Bonus, LineFields::Price, LineFields::SecondUnit})
        texts << m_fields.text(field);
    return texts;
}

QString CartView::customer() const
{
    return Order::Ord.Hdr.CustName;
}

QString CartView::Total() const
{
    return cutText(orderTotal(Order::Ord));
}

void CartView::showRow(int row)
{
    m_lines.setCurrentRow(row);
    LstChange(row);
}

void CartView::move(int rows)
{
    const int last = m_lines.count() - 1;
    const int wanted = m_position + rows;
    // Removals may have left the position past the last line; either step then leads to that line.
    if (last < 0 || wanted < 0 || (wanted > last && m_position == last))
        return;
    m_position = std::min(wanted, last);
    showRow(m_position);
}

void CartView::step(Field field, int by)
{
    if (!hasLine())
        return;
    // Quantity minus at 0 takes the line away, but boxes go only by their own stepper or the delete button.
    if (field == Quantity && by < 0 && m_fields.number(LineFields::Quantity) == 0) {
        if (m_fields.number(LineFields::SecondUnit) == 0)
            Remove();
        return;
    }
    m_fields.step(static_cast<LineFields::Field>(field), by);
}

void CartView::edit(Field field, const QString &control)
{
    if (!hasLine())
        return;
    m_fields.edit(static_cast<LineFields::Field>(field), control);
}

void CartView::Remove()
{
    if (const int line = std::exchange(m_panel.line, -1); line >= 0) {
        Order::Ord.Stock.removeAt(line);
        m_lines.remove(line);
    }
    // The panel does not go on showing a line that is gone; a second tap deletes nothing more.
    m_lines.setCurrentRow(-1);
    LstChange(-1);
    emit changed();
}

void CartView::openEntry()
{
    push(Screen::ListViewTab);
}

void CartView::openCheckout()
{
    push(Screen::ChecoutView);
}

void CartView::Fill()
{
    SetConstarints();
    m_lines.load();
    m_position = 0;
    showRow(m_position);
}

void CartView::SetConstarints()
{
    m_allowPrices = false;
    tryRead([this] { m_allowPrices = mayModifyPrices(database()); });
}

// The tapped row's own line: an offer's line of an item stands beside the item's line, and is not that line.
void CartView::LstChange(qsizetype position)
{
    m_panel = {};
    StockTrans shown{.QTY = 0, .Price = 0};
    if (position >= 0 && position < Order::Ord.Stock.size()) {
        shown = Order::Ord.Stock.at(position);
        m_panel = {.name = shown.ItemName,
                   .code = numberText(shown.ItemCode),
                   .equivalence = shown.Equivalance,
                   .value = lineValue(shown),
                   .line = static_cast<int>(position)};
    }
    m_fields.show(shown);
}

void CartView::Change()
{
    if (m_panel.line < 0)
        return;
    // The cart keeps a quantity's decimals, and cuts the price and the boxes.
    StockTrans entry = m_fields.applied(Order::Ord.Stock.at(m_panel.line));
    entry.Price = cut2(entry.Price);
    entry.QTY1 = cut2(entry.QTY1);
    // The stock check of the entry screens holds here too, for a line that grows; a refused change leaves
    // the line as it was.
    double stock = 0;
    if (checksStock(Order::Ord.Hdr) && goodsOf(entry) > goodsOf(Order::Ord.Stock.at(m_panel.line)) &&
        tryRead([&] { stock = stockForEntry(database(), entry.ItemCode, Order::Ord); }) &&
        !CheQTY(Order::Ord.Hdr, stock, entry)) {
        m_fields.show(Order::Ord.Stock.at(m_panel.line));
        return Messages::showFailure(
            tr("الكمية والبونص والعلب معاً أكثر من رصيد الصنف (%1)، فبقي السطر كما كان.")
                .arg(numberText(stock)));
    }
    if (!changeLine(Order::Ord, m_panel.line, entry)) {
        m_lines.remove(std::exchange(m_panel.line, -1));
        m_lines.setCurrentRow(-1);
        LstChange(-1);
        return emit changed();
    }
    m_lines.refresh(m_panel.line);
    m_fields.show(Order::Ord.Stock.at(m_panel.line));
}
