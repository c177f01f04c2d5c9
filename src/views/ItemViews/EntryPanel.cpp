/*
 * Keeps the shown item in m_shown and the numbers being edited in m_fields; entry() merges the
 * two. A finished entry leaves through entered(), and the screen answers with showNumbers() once
 * the line is written.
 */
#include "EntryPanel.h"

EntryPanel::EntryPanel(View *owner)
    : QObject(owner), m_fields(owner), m_remarkBox(owner), m_stockWarning(owner)
{
    clear();
    connect(&m_fields, &LineFields::changed, this, &EntryPanel::changed);
    connect(&m_fields, &LineFields::entered, this, &EntryPanel::entered);
}

void EntryPanel::show(const StockTrans &values, bool outOfStock)
{
    m_shown = values;
    m_outOfStock = outOfStock;
    m_fields.show(values);
}

void EntryPanel::showNumbers(const StockTrans &line)
{
    // Only the remark goes into m_shown, so the name, serial and box size stay those of the item
    // shown before.
    m_shown.Remarks = line.Remarks;
    m_fields.show(line);
}

void EntryPanel::clear()
{
    // These values carry no name, and an empty name is what isEmpty() tests, so no field can be
    // edited.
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
    return m_fields.applied(m_shown);
}

void EntryPanel::step(Field field, int by)
{
    if (allows(field))
        m_fields.step(static_cast<LineFields::Field>(field), by);
}

void EntryPanel::edit(Field field, const QString &control)
{
    if (allows(field))
        m_fields.edit(static_cast<LineFields::Field>(field), control);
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
    // Bonus follows the quantity's rule: an item out of stock bars both, but not its price.
    if (field == SecondUnit)
        return allowsSecondUnit();
    return field == Price ? allowsPrice() : allowsQuantity();
}
