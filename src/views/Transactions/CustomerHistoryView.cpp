/*
 * Lists the customer's stored documents of the type that the dashboard currently names. A tapped
 * row hands its code and that same type to the surrounding DocumentHost, since the code alone does
 * not say which document is meant. Without such a host, a tap does nothing.
 */
#include "CustomerHistoryView.h"

#include "CustomerHost.h"
#include "Database.h"
#include "DocumentHost.h"
#include "StoredDocuments.h"

CustomerHistoryView::CustomerHistoryView()
    : RowsView({"Code", "CustName", "Dat", {"Total", documentTotalText}, "Remarks"})
{
}

void CustomerHistoryView::choose(int row)
{
    if (auto *frame = hostAs<DocumentHost>())
        frame->showDocument(rows()->at(row).integer("Code"), type());
}

Rows CustomerHistoryView::read() const
{
    return documentsOfCustomer(database(), type(), dashboardCustomer(), Units::Both);
}

QString CustomerHistoryView::type() const
{
    const auto *dashboard = hostAs<CustomerHost>();
    return dashboard ? dashboard->historyType() : QString();
}
