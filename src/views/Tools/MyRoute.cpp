/*
 * Lists the route's customers for one weekday or for all of them. The day picker is filled in the
 * order of routeDays, so a row number in it is also the index of its day there.
 */
#include "MyRoute.h"

#include "Clock.h"
#include "Database.h"
#include "RouteDays.h"

#include <algorithm>

MyRoute::MyRoute()
{
    for (const RouteDay &day : routeDays)
        m_days.append({{"Label", day.label}, {"Name", day.name}});
}

void MyRoute::showDay(int row)
{
    m_hasChosen = true;
    m_days.setCurrentRow(row);
    list(&routeDays.at(row));
}

void MyRoute::showAll()
{
    m_hasChosen = true;
    m_hasShownAll = true;
    m_days.setCurrentRow(-1);
    list(nullptr);
}

void MyRoute::activate()
{
    VisitList::activate();
    // The result is dereferenced below, so routeDays needs an entry for every weekday.
    const auto today = std::ranges::find(routeDays, Clock::instance().today().dayOfWeek(), &RouteDay::day);
    if (!m_hasChosen)
        m_days.setCurrentRow(static_cast<int>(today - routeDays.begin()));
    list(&*today);
}

void MyRoute::list(const RouteDay *day)
{
    // A column name cannot be bound as a query parameter, so it is put into the text; it comes
    // from routeDays, not from input.
    const QString condition = day ? QStringLiteral("WHERE %1 = 1").arg(day->column) : QString();
    Rows found;
    tryRead([&] {
        found = database().rows(QStringLiteral(R"(
            SELECT Code, Name, Balance FROM SalesManCustomers JOIN Customers ON Code = Customer
            %1 ORDER BY Code)")
                                    .arg(condition));
    });
    customers()->setRows(std::move(found));
    m_shownDay = day ? day->name : tr("كل الأيام");
    emit shownChanged();
}
