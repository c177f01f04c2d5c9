/*
 * Holds one day for QML and emits changed() only when a call brings a different day, so setting
 * the same day again is silent.
 */
#include "DayPicker.h"

#include "Clock.h"

#include <QLocale>

DayPicker::DayPicker(QObject *parent) : QObject(parent), m_date(Clock::instance().today()) {}

void DayPicker::setDate(QDate date)
{
    if (std::exchange(m_date, date) != date)
        emit changed();
}

QString DayPicker::text() const
{
    return dateText(m_date);
}

QString DayPicker::weekday() const
{
    return QLocale(QLocale::Arabic, QLocale::Jordan).dayName(m_date.dayOfWeek());
}
