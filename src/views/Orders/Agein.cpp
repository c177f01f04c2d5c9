/*
 * Reads the Aging rows of the dashboard's customer, with the column names handed to RowsView.
 */
#include "Agein.h"

#include "Database.h"

Agein::Agein()
    : RowsView(
          {"LastPayment", "LastSell", "Balance", "Balance130", "Balance3160", "Balance6190", "Balance91"})
{
}

Rows Agein::read() const
{
    return database().rows("SELECT * FROM Aging WHERE CustomerCode = ?", {dashboardCustomer()});
}
