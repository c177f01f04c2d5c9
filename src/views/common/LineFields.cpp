/*
 * Keeps a line's four numbers as texts and turns them back into numbers on demand. show() fills
 * them from a line, and applied() returns a copy of a line with them put in.
 */
#include "LineFields.h"

#include <cmath>

LineFields::LineFields(View *owner) : QObject(owner), m_keypad(owner)
{
    // A single key stores the text as typed, so an unfinished "1." survives. Only an accepted
    // number is rewritten by enter(), which also emits entered.
    connect(&m_keypad, &Keypad::keyed, this, [this](const QString &text) { setText(m_edited, text); });
    connect(&m_keypad, &Keypad::accepted, this, [this](double number) { enter(m_edited, number); });
}

double LineFields::number(Field field) const
{
    const double number = toNumber(m_texts[field]);
    return std::isnan(number) ? 0 : number;
}

void LineFields::show(const StockTrans &line)
{
    // The order must follow the Field enum, whose values index m_texts.
    m_texts = {numberText(line.QTY), numberText(line.Bonos), numberText(line.Price), numberText(line.QTY1)};
    emit changed();
}

StockTrans LineFields::applied(StockTrans line) const
{
    line.QTY = number(Quantity);
    line.Bonos = number(Bonus);
    line.Price = number(Price);
    line.QTY1 = number(SecondUnit);
    return line;
}

void LineFields::step(Field field, int by)
{
    // A step of -1 from 0.5 would give -0.5 and is held at 0.
    enter(field, std::max(denoised(number(field) + by), 0.0));
}

void LineFields::edit(Field field, const QString &control)
{
    m_edited = field;
    m_keypad.edit(control, m_texts[field]);
}

void LineFields::setText(Field field, const QString &text)
{
    m_texts[field] = text;
    emit changed();
}

void LineFields::enter(Field field, double number)
{
    setText(field, numberText(number));
    emit entered();
}
