// The statements on customers that more than one screen needs.
#pragma once

#include "Row.h"

#include <QVariantMap>

#include <optional>

class Database;

/// The larger of the device code times 100000 and the largest customer code plus 1, counting also the codes
/// that documents, photographs and notes are stored under.
double NewCustomerCode(Database &db);

/// A customer holds it, or something of a customer's is stored under it, which a new one would take.
bool isCustomerCodeTaken(Database &db, double code);

/// The last row of that code; an empty row when there is none.
Row customerRow(Database &db, double code);

/// Makes the customer one of this salesman's, on no day of the route.
void assignToSalesman(Database &db, double code);

/// {Code, Name} of every warehouse, in table order.
Rows warehouseRows(Database &db);

enum class CustomerChange { Done, Nameless, CodeTaken, Gone };

/// Adds a customer made on the device, to be uploaded, with these columns; the others are empty as they are
/// for the company's own. A name is needed, and a code that no one has; otherwise nothing is added.
CustomerChange addCustomer(Database &db, const QVariantMap &columns);

/// Changes a customer's details and, when `columns` gives another Code, his code wherever it is stored, his
/// account included. A WareHouse of NULL keeps his own.
CustomerChange changeCustomer(Database &db, double code, const QVariantMap &columns);

/// A customer made on the device who gave way to the company's own under his code.
struct CustomerMove {
    double old;
    double now;
};

/// A customer made on the device who waits for upload under a code that the company now gives another: he
/// takes the next free code, with everything that is his; the rows of the tables in `companys` already hold
/// the company's customer, and stay. Returns that code; nothing when no such customer holds this one.
std::optional<double> makeWayForCompanyCustomer(Database &db, double code, const QStringList &companys = {});

/// Deletes the customer's rows, but one made on the device that waits for upload; his documents stay.
void deleteCustomer(Database &db, double code);
