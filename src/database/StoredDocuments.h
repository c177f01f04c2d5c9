// Reading stored goods documents back. Each is found once, whatever rows its customer and items have or lack.
#pragma once

#include "Order.h"
#include "Row.h"

#include <QHash>
#include <QSet>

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

/// Of a customer who stands twice the later row counts. By the customers' numbers: Code and the columns
/// named.
QHash<qint64, Row> latestCustomers(Database &db, const QSet<qint64> &numbers, const QString &columns);

/// The columns of StockTransactions with ItemName and Serial, by line number. An item without a row is named
/// by its code.
Rows documentLines(Database &db, const QString &type, int code);

/// The stored document as an open one, loaded for change; nothing when there is no such document.
std::optional<OrderClass> loadForChange(Database &db, const QString &type, int code);
