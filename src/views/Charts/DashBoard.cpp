#include "DashBoard.h"

#include "Achievement.h"
#include "DailyReport.h"
#include "Database.h"
#include "Screen.h"

DashBoard::DashBoard()
{
    // One table at a time, so that a tap waits for one at most.
    m_idle.callOnTimeout(this, [this] {
        bool more = false;
        if (!tryRead([&] { more = prepareAchievements(database()); }) || !more)
            m_idle.stop();
    });
}

void DashBoard::leave()
{
    push(Screen::VendaroHomeView);
}

void DashBoard::drawn()
{
    if (isActive() && !m_idle.isActive())
        m_idle.start();
}

void DashBoard::initialize()
{
    leftNav.push(ScreenId::of<DailyReport>());
}
