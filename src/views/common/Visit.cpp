#include "Visit.h"

#include "Clock.h"
#include "Connection.h"
#include "Database.h"
#include "DocumentExit.h"
#include "Documents.h"
#include "Order.h"
#include "Screen.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr int closedVisitCode = 0;

/// The codes of the visits that were opened since the start. A closed one is no longer in the file, and a new
/// visit that takes its code again is opened here too.
QSet<int> openedVisits;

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

// The row is found by its code and its customer, so that a customer's new code takes his visit along.
std::optional<Header> CloseVisit(double customer, const QString &name)
{
    QList<int> codes = openedVisits.values();
    // The one opened last, where he was visited twice.
    std::ranges::sort(codes, std::greater());
    for (const int code : codes) {
        if (deleteOpenVisit(database(), customer, code))
            return storeVisit(closedVisitCode, customer, name);
    }
    return std::nullopt;
}

void forgetOpenVisits()
{
    openedVisits.clear();
}

void visitOpened(const Header &visit)
{
    openedVisits.insert(visit.Code);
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
    visitOpened(visit);
    Order::Ord = {.Hdr = visit};
    push(Screen::CustomerDashBoardView, customerRecord(visit.CustName, visit.Customer));
}

void VisitList::activate()
{
    Connection::AllowOrders = true;
}
