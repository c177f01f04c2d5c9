/*
 * Lists the bonus steps by item and amount, after keepItemsCurrent() has run; steps whose item is
 * not in ItemFacts are left out.
 */
#include "BonosePolicies.h"

#include "Database.h"
#include "ItemFacts.h"

BonosePolicies::BonosePolicies() : RowsView({"ItemCode", "Name", "Amount", "Bonose"}) {}

Rows BonosePolicies::read() const
{
    keepItemsCurrent(database());
    return database().rows(
        "SELECT B.ItemCode, I.ItemName AS Name, B.Amount, B.Bonose "
        "FROM Bonses B JOIN ItemFacts I ON I.ItemCode = B.ItemCode ORDER BY B.ItemCode, B.Amount");
}
