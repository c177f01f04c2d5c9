// The weekdays of a route, in the order of the working week.
#pragma once

#include <QString>

#include <array>

struct RouteDay {
    Qt::DayOfWeek day;
    /// Its flag in SalesManCustomers.
    const char *column;
    /// The objectNames of its label and of its mark.
    const char *label;
    const char *mark;
    const char *name;
};

inline constexpr std::array<RouteDay, 7> routeDays{{
    {Qt::Saturday, "Sat", "TxtSat", "CkSat", "السبت"},
    {Qt::Sunday, "Sun", "TxtSun", "CkSun", "الأحد"},
    {Qt::Monday, "Mon", "TxtMon", "CkMon", "الاثنين"},
    {Qt::Tuesday, "Tues", "TxtTue", "CkTue", "الثلاثاء"},
    {Qt::Wednesday, "Wed", "TxtWed", "CkWed", "الأربعاء"},
    {Qt::Thursday, "Thur", "TxtThur", "CkThur", "الخميس"},
    {Qt::Friday, "Fri", "TxtFriday", "CkFri", "الجمعة"},
}};
