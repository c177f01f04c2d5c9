#include "Keypad.h"

#include "Messages.h"
#include "Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// More digits than a real can hold would be stored as another number than the one keyed.
constexpr qsizetype longestEntry = 15;

} // namespace

void Keypad::edit(const QString &field, const QString &text)
{
    m_field = field;
    m_before = text;
    emit fieldChanged();
    setEntry(text);
    open();
}

void Keypad::Bind(const QString &key)
{
    if ((key == u"." && m_entry.contains(key)) || m_entry.size() >= longestEntry)
        return;
    setEntry(m_entry == u"0" ? key : m_entry + key);
    emit keyed(m_entry);
}

void Keypad::type(const QString &text)
{
    // What is no number stays as typed, for OK to refuse: a dropped character would run the digits together.
    static const QRegularExpression number(R"(^([0-9]*)(\.[0-9]{0,2})?[0-9]*$)");
    QString entry = typedNumberText(text).trimmed();
    if (const QRegularExpressionMatch match = number.match(entry); match.hasMatch())
        entry = match.captured(1) + match.captured(2);
    setEntry(entry);
}

void Keypad::clear()
{
    setEntry("0");
}

bool Keypad::refusesEntry() const
{
    if (m_entry.size() > longestEntry) {
        Messages::showFailure(tr("«%1» أطول من %2 رقماً. صحّحه أو امسحه.").arg(m_entry).arg(longestEntry));
        return true;
    }
    if (!std::isnan(typedNumber(m_entry)))
        return false;
    Messages::showFailure(tr("«%1» لا يُقبل: اكتب أرقاماً ونقطة عشرية فقط. صحّحه أو امسحه.").arg(m_entry));
    return true;
}

void Keypad::accept()
{
    if (refusesEntry())
        return;
    const double number = typedNumber(m_entry);
    finish();
    emit accepted(std::isnan(number) ? 0 : number);
}

void Keypad::dismiss()
{
    const bool wasOpen = isOpen();
    finish();
    if (wasOpen)
        emit keyed(m_before);
}

void Keypad::finish()
{
    setEntry("0");
    close();
}

// Always notifies: the entry box may hold typed text that was cut away.
void Keypad::setEntry(const QString &entry)
{
    m_entry = entry;
    emit entryChanged();
}
