#include "Visit.h"

#include "Clock.h"
#include "Connection.h"
#include "Database.h"
#include "DocumentExit.h"
#include "Documents.h"
#include "Order.h"
#include "Screen.h"

#include <QHash>

namespace {

constexpr int closedVisitCode = 0;

/// The code of each customer's visit that was opened since the start and is not closed yet.
QHash<double, int> openVisits;

Header storeVisit(int code, double customer, const QString &name)
{
    Header header = startedHeader(DocumentType::Visit, code, customer, name);
    header.Discount = 0;
    header.XGPS = 0;
    header.YGPS = 0;
    header.Warehouse2 = MainWarehouse;
    ::storeVisit(database(), header);
    return header;
}

} // namespace

Header startedHeader(const QString &type, int code, double customer, const QString &name)
{
    const Clock &clock = Clock::instance();
    return {.Code = code,
            .Type = type,
            .Customer = customer,
            .Dat = clock.todayText(),
            .Remarks = "",
            .Tim = clock.timeOfDayText(),
            .Status = DocumentStatus::Open,
            .Device = 1,
            .VAT = 0,
            .WareHouse = MainWarehouse,
            .CustName = name,
            .Rate = 1,
            .Curr = 1};
}

Header OpenVisit(double customer, const QString &name)
{
    return storeVisit(NextDocumentCode(database(), DocumentType::Visit), customer, name);
}

std::optional<Header> CloseVisit(double customer, const QString &name)
{
    const auto open = openVisits.constFind(customer);
    if (open == openVisits.cend() || !deleteOpenVisit(database(), customer, *open))
        return std::nullopt;
    return storeVisit(closedVisitCode, customer, name);
}

void visitRenumbered(double old, double now)
{
    if (openVisits.contains(old))
        openVisits.insert(now, openVisits.take(old));
}

void forgetOpenVisits()
{
    openVisits.clear();
}

void visitStored(const Header &visit)
{
    if (visit.Code == closedVisitCode)
        openVisits.remove(visit.Customer);
    else
        openVisits.insert(visit.Customer, visit.Code);
}

void VisitList::visit(int row)
{
    const Row customer = m_customers.at(row);
    if (customer.isEmpty())
        return;

    Header visit;
    if (!tryWrite(tr("تعذّر فتح الزيارة."),
                  [&] { visit = OpenVisit(customer.number("Code"), customer.text("Name")); }))
        return;
    visitStored(visit);
    Order::Ord = {.Hdr = visit};
    push(Screen::CustomerDashBoardView, customerRecord(visit.CustName, visit.Customer));
}

void VisitList::activate()
{
    Connection::AllowOrders = true;
}
