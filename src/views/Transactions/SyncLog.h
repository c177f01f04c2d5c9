// The stored lines of the download's log, one day at a time.
#pragma once

#include "DayPicker.h"
#include "RowModel.h"
#include "View.h"

// Display() replaces the rows with those whose Dat equals the picker's text. It runs on activation
// and whenever the day changes while the screen is active. Deactivation empties the list, so
// coming back reads it again.
class SyncLog : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(SyncLogScreen)
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(DayPicker *day READ day CONSTANT)
    Q_PROPERTY(RowModel *lines READ lines CONSTANT)
public:
    SyncLog();

    DayPicker *day() { return &m_day; }
    RowModel *lines() { return &m_lines; }

    Q_INVOKABLE void step(int days);

protected:
    void activate() override { Display(m_day.text()); }
    void deactivate() override { m_lines.clear(); }

private:
    void Display(const QString &day);

    DayPicker m_day;
    RowModel m_lines{"Log", "Dat"};
};
