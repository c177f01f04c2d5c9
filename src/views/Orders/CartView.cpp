#include "CartView.h"

#include "Database.h"
#include "DeviceSettings.h"
#include "Order.h"
#include "Screen.h"

#include <algorithm>
#include <cmath>

CartView::CartView()
{
    connect(&m_keypad, &Keypad::keyed, this, [this](const QString &entry) {
        m_panel.fields[m_keyedField] = entry;
        emit changed();
    });
    connect(&m_keypad, &Keypad::accepted, this, [this](double number) { enter(m_keyedField, number); });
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
    LstChange(Order::Ord.Stock.value(row).ItemCode);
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
    if (field == Quantity && by < 0 && number(Quantity) == 0) {
        m_panel.fields[Quantity] = "0";
        Remove();
    } else {
        enter(field, std::max(0.0, denoised(number(field) + by)));
    }
}

void CartView::edit(Field field, const QString &control)
{
    m_keyedField = field;
    m_keypad.edit(control, m_panel.fields[field]);
}

void CartView::Remove()
{
    if (const int line = std::exchange(m_panel.line, -1); line >= 0) {
        Order::Ord.Stock.removeAt(line);
        m_lines.remove(line);
    }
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

void CartView::LstChange(double itemCode)
{
    m_panel = {};
    if (const qsizetype position = findLine(Order::Ord, itemCode); position >= 0) {
        const StockTrans &line = Order::Ord.Stock.at(position);
        m_panel = {.name = line.ItemName,
                   .code = numberText(line.ItemCode),
                   .fields = {numberText(line.QTY), numberText(line.Bonos), numberText(line.Price),
                              numberText(line.QTY1)},
                   .equivalence = line.Equivalance,
                   .value = lineValue(line),
                   .line = static_cast<int>(position)};
    }
    emit changed();
}

void CartView::Change()
{
    if (number(Quantity) == 0 && number(Bonus) == 0 && number(SecondUnit) == 0)
        return Remove();

    if (m_panel.line >= 0) {
        StockTrans &line = Order::Ord.Stock[m_panel.line];
        line.QTY = number(Quantity);
        line.Bonos = number(Bonus);
        line.Price = cut2(number(Price));
        line.QTY1 = cut2(number(SecondUnit));
        line.Total = cut2(lineValue(line));
        m_lines.refresh(m_panel.line);
    }
    emit changed();
}

double CartView::number(Field field) const
{
    // A cancelled keypad can leave a lone point in the field.
    const double number = toNumber(m_panel.fields[field]);
    return std::isnan(number) ? 0 : number;
}

void CartView::enter(Field field, double number)
{
    m_panel.fields[field] = numberText(number);
    Change();
}
