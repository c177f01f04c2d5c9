// The device's local date and time.
#pragma once

#include "Dates.h"
#include "Replaceable.h"

#include <QDateTime>

class Clock : public Replaceable<Clock> {
public:
    static Clock &native();

    // An implementation supplies only this; the date and both texts are derived from it, so they
    // follow a replaced clock.
    virtual QDateTime now() const = 0;

    QDate today() const { return now().date(); }
    QString todayText() const { return dateText(today()); }
    QString timeOfDayText() const { return timeText(now().time()); }
};
