#include "SyncLog.h"

#include "Database.h"

void SyncLog::step(int days)
{
    m_day.addDays(days);
    Display(m_day.text());
}

void SyncLog::Display(const QString &day)
{
    tryRead([&] { m_lines.setRows(database().rows("SELECT * FROM SyncLog WHERE Dat = :T1", {day})); });
}
