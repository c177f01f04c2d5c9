#include "BonosePolicies.h"

#include "Database.h"

BonosePolicies::BonosePolicies() : RowsView({"ItemCode", "Name", "Amount", "Bonose"}) {}

Rows BonosePolicies::read() const
{
    return database().rows(
        "SELECT B.ItemCode, I.ItemName AS Name, B.Amount, B.Bonose "
        "FROM Bonses B JOIN Item I ON I.ItemCode = B.ItemCode ORDER BY B.ItemCode, B.Amount");
}
