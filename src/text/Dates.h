// How the device writes days and times of day.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

/// "DD/MM/YYYY": stored, sent, and compared as text.
inline QString dateText(QDate day)
{
    return day.toString(u"dd/MM/yyyy");
}

inline QString timeText(QTime time)
{
    return time.toString(u"HH:mm:ss");
}
