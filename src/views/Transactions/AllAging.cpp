/*
 * Joins the aging figures to customer names and balances, sorted by Balance91 descending; aging
 * rows without a matching customer are left out.
 */
#include "AllAging.h"

#include "Database.h"

AllAging::AllAging()
    : RowsView({"Name", "LastPayment", "LastSell", "Balance", "Balance130", "Balance3160", "Balance6190",
                "Balance91"})
{
}

Rows AllAging::read() const
{
    return database().rows(R"(
        SELECT C.Name, LastPayment, LastSell, C.Balance, Balance130, Balance3160, Balance6190, Balance91
        FROM Aging JOIN Customers C ON C.Code = CustomerCode ORDER BY Balance91 DESC)");
}
