/*
 * Lists the cheques of the dashboard's customer, which read() numbers from 1 in date order under
 * the Psts role, rowid deciding between equal dates.
 */
#include "ChequeTrans.h"

#include "Database.h"
#include "ServerDate.h"

ChequeTrans::ChequeTrans()
    : RowsView({"Psts", "BankCode", "BankAccount", "bankBranch", "CheqNo", "Amount", serverDate("DueDate"),
                serverDate("dat")})
{
}

Rows ChequeTrans::read() const
{
    return database().rows("SELECT row_number() OVER (ORDER BY date(dat), rowid) AS Psts, * FROM ChequeTrans "
                           "WHERE checkSource = ? ORDER BY Psts",
                           {dashboardCustomer()});
}
