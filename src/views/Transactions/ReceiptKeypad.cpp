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

std::optional<DatePart> datePart(const QString &field)
{
    if (field == u"TxtDays")
        return DatePart{2, 1, 31, "0"};
    if (field == u"TxtMonthes")
        return DatePart{2, 1, 12, "0"};
    if (field == u"TxtYears")
        return DatePart{4, 2015, 2021, "20"};
    return {};
}

} // namespace

void ReceiptKeypad::Bind(const QString &key)
{
    const std::optional<DatePart> part = datePart(field());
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
    if (const std::optional<DatePart> part = datePart(field()); !part)
        text = numberText(text == u"." ? 0 : toNumber(text));
    else if (text.size() < part->length)
        text.prepend(part->prefix);
    finish();
    emit entered(field(), text);
}
