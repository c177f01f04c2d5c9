/*
 * Calculates with the typed text, one stored operand and one pending sign. For 12 + 5 =,
 * do_operation() moves 12 into a and empties the display, and display_result() adds the 5 and
 * leaves "=" as the sign. That sign makes the next digit start afresh, while a further "=" changes
 * nothing.
 */
#include "View8.h"

#include "Numbers.h"

#include <cmath>

namespace {

constexpr qsizetype mostDigits = 8;

} // namespace

void View8::append_number(const QString &digit)
{
    if (cur_oper == u"=")
        clear_number();
    // Leading zeros are dropped: 0, 0, 7 shows 7.
    if (m_display.size() < mostDigits && !(m_display.isEmpty() && digit == u"0"))
        m_display += digit;
    emit changed();
}

void View8::do_operation(const QString &sign)
{
    if (m_display.isEmpty())
        return;
    cur_oper = sign;
    a = operand();
    m_display.clear();
    emit changed();
}

void View8::display_result()
{
    if (m_display.isEmpty())
        return;
    const double b = operand();
    if (cur_oper == u"+")
        m_display = numberText(a + b);
    else if (cur_oper == u"-")
        m_display = numberText(a - b);
    else if (cur_oper == u"*")
        m_display = numberText(a * b);
    else if (cur_oper == u"/")
        m_display = numberText(a / b);
    cur_oper = "=";
    emit changed();
}

void View8::delete_number()
{
    m_display.chop(1);
    emit changed();
}

void View8::clear_number()
{
    m_display.clear();
    a = 0;
    cur_oper = "0";
    emit changed();
}

// Cuts off fractions, so a displayed 2.5 enters the next operation as 2. Unreadable text counts as
// 0.
double View8::operand() const
{
    const double number = toNumber(m_display);
    return std::isnan(number) ? 0 : std::trunc(number);
}
