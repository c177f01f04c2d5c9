#include "SyncLog.h"

#include "Database.h"

SyncLog::SyncLog()
{
    // The lines are always those of the day shown, however the day was turned.
    connect(&m_day, &DayPicker::changed, this, [this] {
        if (isActive())
            Display(m_day.text());
    });
}

void SyncLog::step(int days)
{
    m_day.addDays(days);
}

void SyncLog::Display(const QString &day)
{
    tryRead([&] { m_lines.setRows(database().rows("SELECT * FROM SyncLog WHERE Dat = :T1", {day})); });
}
