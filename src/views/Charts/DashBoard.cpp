#include "DashBoard.h"

#include "DailyReport.h"
#include "Screen.h"

void DashBoard::leave()
{
    push(Screen::VendaroHomeView);
}

void DashBoard::initialize()
{
    leftNav.push(ScreenId::of<DailyReport>());
}
