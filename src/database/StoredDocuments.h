// Reading stored goods documents back. Each is found once, whatever rows its customer and items have or lack.
#pragma once

#include "Order.h"
#include "Row.h"

#include <optional>

class Database;

/// Whether a document's value counts its second-unit quantities.
enum class Units { First, Both };

// These four give {Code, Status, CustName, CurrentName, Dat, Remarks, Total}. CurrentName is the customer's
// present name, or the stored one where he has no row; Total is NULL for a document without lines.

/// In the order in which they were stored.
Rows documentsOfDay(Database &db, const QString &type, const QString &day, Units units);
/// Highest code first.
Rows documentsOfCustomer(Database &db, const QString &type, double customer, Units units);
/// Goods documents with the value of both units, or receipts with the sum of their amounts.
Rows unsentDocuments(Database &db, const QString &type);
/// An empty row when there is no such document.
Row documentSummary(Database &db, const QString &type, int code, Units units);

/// Looks up the customer whose number each row holds in `numberColumn`, and sets the row's columns of the
/// names that `columns` selects from Customers to his (of a customer who stands twice the later row counts).
/// The number column is null afterwards unless one of those columns takes its place; a row without such a
/// customer keeps its other columns.
void takeCustomers(Database &db, Rows &rows, const char *numberColumn, const QString &columns);

/// The columns of StockTransactions with ItemName and Serial, by line number. An item without a row is named
/// by its code.
Rows documentLines(Database &db, const QString &type, int code);

/// The stored document as an open one, loaded for change; nothing when there is no such document.
std::optional<OrderClass> loadForChange(Database &db, const QString &type, int code);
