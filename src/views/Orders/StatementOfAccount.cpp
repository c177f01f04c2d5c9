/*
 * Reads the dashboard customer's transactions, oldest day first.
 */
#include "StatementOfAccount.h"

#include "Database.h"
#include "ServerDate.h"

StatementOfAccount::StatementOfAccount() : RowsView({"Code", "Type", "Total", serverDate("Dat")}) {}

Rows StatementOfAccount::read() const
{
    // Amount is renamed to match the Total role; rowid orders movements of one day.
    return database().rows("SELECT Code, Type, Amount AS Total, Dat FROM CTransactions WHERE Account = ? "
                           "ORDER BY date(Dat), rowid",
                           {dashboardCustomer()});
}
