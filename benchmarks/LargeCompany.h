// The company that the budgets are set for.
#pragma once

/// Fills the shared database: items 1 to 10,000 with pictures of 20 KB in 100 categories and 50
/// manufacturers, customers 1 to 2,000 with their accounts, and unsent orders 1 to 2,000 of 20 lines. Pass it
/// to a TestApp.
void fillLargeCompany();
