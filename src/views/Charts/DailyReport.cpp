/*
 * Fills the menu of reports and opens the chosen one in the DashBoard's report navigator.
 */
#include "DailyReport.h"

#include "BrandTragets.h"
#include "Chartmain.h"
#include "DashBoard.h"
#include "DashCust.h"
#include "Targets.h"
#include "TargetsAmount.h"

void DailyReport::choose(int row)
{
    // The order must match the entries appended in initialize(): row 2 opens TargetsAmount. A row
    // outside the list yields a default ScreenId.
    const QList<ScreenId> reports = {ScreenId::of<Chartmain>(), ScreenId::of<Targets>(),
                                     ScreenId::of<TargetsAmount>(), ScreenId::of<BrandTragets>()};
    m_entries.setCurrentRow(row);
    if (auto *board = hostAs<DashBoard>())
        board->report()->reset(reports.value(row));
}

void DailyReport::initialize()
{
    for (const DashCust &entry : {DashCust{"assets/chart_pie.png", tr("التقرير اليومي")},
                                  DashCust{"assets/target.png", tr("الاهداف كميات")},
                                  DashCust{"assets/package(2).png", tr("الاهداف مبالغ")},
                                  DashCust{"assets/report.png", tr("الاهداف المصانع")}})
        m_entries.append(entry.toRow());
    // Comes after the entries, so that row 0 exists when it is marked.
    choose(0);
}
