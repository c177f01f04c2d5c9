#include "EntryPanel.h"

#include <cmath>

EntryPanel::EntryPanel(View *owner)
    : QObject(owner), m_keypad(owner), m_remarkBox(owner), m_stockWarning(owner)
{
    clear();
    connect(&m_keypad, &Keypad::keyed, this, [this](const QString &text) { setText(m_edited, text); });
    connect(&m_keypad, &Keypad::accepted, this, [this](double number) { enter(m_edited, number); });
}

void EntryPanel::show(const StockTrans &values, bool outOfStock)
{
    m_shown = values;
    m_texts = {numberText(values.QTY), numberText(values.Bonos), numberText(values.Price),
               numberText(values.QTY1)};
    m_outOfStock = outOfStock;
    emit changed();
}

void EntryPanel::clear()
{
    show({.QTY = 0, .Price = 0});
}

void EntryPanel::setAllowPrices(bool allowed)
{
    AllowPrices = allowed;
    emit changed();
}

void EntryPanel::setTotal(double total)
{
    m_total = numberText(total);
    emit totalChanged();
}

StockTrans EntryPanel::entry() const
{
    StockTrans entry = m_shown;
    entry.QTY = number(Quantity);
    entry.Bonos = number(Bonus);
    entry.Price = number(Price);
    entry.QTY1 = number(SecondUnit);
    return entry;
}

void EntryPanel::step(Field field, int by)
{
    if (allows(field))
        enter(field, std::max(denoised(number(field) + by), 0.0));
}

void EntryPanel::edit(Field field, const QString &control)
{
    if (!allows(field))
        return;
    m_edited = field;
    m_keypad.edit(control, m_texts[field]);
}

void EntryPanel::confirmRemark(const QString &remark)
{
    m_remarkBox.close();
    if (isEmpty())
        return;
    // A null text would be stored as NULL, and uploaded as "null".
    m_shown.Remarks = remark.isNull() ? "" : remark;
    emit changed();
    emit entered();
}

bool EntryPanel::allows(Field field) const
{
    if (field == SecondUnit)
        return allowsSecondUnit();
    return field == Price ? allowsPrice() : allowsQuantity();
}

// A cancelled keypad can leave a lone point behind.
double EntryPanel::number(Field field) const
{
    const double number = toNumber(m_texts[field]);
    return std::isnan(number) ? 0 : number;
}

void EntryPanel::setText(Field field, const QString &text)
{
    m_texts[field] = text;
    emit changed();
}

void EntryPanel::enter(Field field, double number)
{
    setText(field, numberText(number));
    emit entered();
}
