/*
 * Fills and opens an item's list of bonus policies, cleared first so that a failed read shows
 * none.
 */
#include "gridView.h"

#include "Database.h"

void gridView::showPolicies(int row)
{
    m_policies.clear();
    tryRead([&] {
        m_policies.setRows(
            database().rows("SELECT Amount, Bonose FROM Bonses WHERE ItemCode = ? ORDER BY Amount",
                            {items()->at(row).value("ItemCode")}));
    });
    m_policyList.open();
}
