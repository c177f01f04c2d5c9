/*
 * Takes the keys and the finished entry for one receipt field at a time, with days, months and
 * years held to a fixed length. edit() sets the kind before the base keypad opens, since Bind()
 * and accept() both look up their limits by it through datePart(). A finished text leaves through
 * the entered signal together with its field's name.
 */
#include "ReceiptKeypad.h"

#include "Numbers.h"

namespace {

struct DatePart {
    qsizetype length;
    int lowest;
    int highest;
    /// Put before an entry that is too short.
    QString prefix;
};

std::optional<DatePart> datePart(ReceiptKeypad::Kind kind)
{
    switch (kind) {
    case ReceiptKeypad::Day:
        return DatePart{2, 1, 31, "0"};
    case ReceiptKeypad::Month:
        return DatePart{2, 1, 12, "0"};
    case ReceiptKeypad::Year:
        return DatePart{4, 2015, 2021, "20"};
    case ReceiptKeypad::Amount:
    case ReceiptKeypad::WholeNumber:
        break;
    }
    return {};
}

} // namespace

void ReceiptKeypad::edit(const QString &field, const QString &text, Kind kind)
{
    m_kind = kind;
    Keypad::edit(field, text);
}

void ReceiptKeypad::Bind(const QString &key)
{
    const std::optional<DatePart> part = datePart(m_kind);
    // A full date part takes no further key. With "31" as the day the next key closes the keypad,
    // while with "45" it empties the entry so that typing starts again.
    if (!part || entry().size() < part->length)
        Keypad::Bind(key);
    else if (toInt(entry()) >= part->lowest && toInt(entry()) <= part->highest)
        dismiss();
    else
        setEntry("");
}

void ReceiptKeypad::clear()
{
    setEntry("");
    emit entered(field(), "");
}

void ReceiptKeypad::accept()
{
    if (refusesEntry())
        return;
    // The device's keyboard can type a fraction that the keys cannot. Only an amount can have one.
    QString text = field() == u"TxtAmount" ? entry() : entry().section('.', 0, 0);
    // Numbers that are no date part are rewritten through numberText(). A short date part gets its
    // prefix instead: day "5" becomes "05" and year "19" becomes "2019".
    if (const std::optional<DatePart> part = datePart(m_kind); !part)
        text = numberText(typedNumber(text));
    else if (text.size() < part->length)
        text.prepend(part->prefix);
    finish();
    emit entered(field(), text);
}
