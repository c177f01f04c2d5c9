/*
 * Reads the system's local time through one static clock object.
 */
#include "Clock.h"

Clock &Clock::native()
{
    static struct : Clock {
        QDateTime now() const override { return QDateTime::currentDateTime(); }
    } systemClock;
    return systemClock;
}
